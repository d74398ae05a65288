#include "tests/support/FixedAnswers.h"

#include "framework/AndroidTags.h"
#include "tests/support/Testing.h"

namespace Testing {

namespace {

std::string Image(const std::vector<int>& values)
{
    return testing::PrintToString(values);
}

std::string Image(const std::vector<uint8_t>& values)
{
    return {values.begin(), values.end()};
}

// What a call is given that it could change, and what the table watches.
Snapshot Everything(const Given& given, const Watch& watch)
{
    Snapshot parts = {
        {"output", given.out.Bytes()},
        {"text", given.text},
        {"samples", Image(given.samples)},
        {"bytes", Image(given.bytes)},
        {"the given frame", given.frame.Image()},
    };
    if (watch) {
        const Snapshot watched = watch();
        parts.insert(parts.end(), watched.begin(), watched.end());
    }
    return parts;
}

std::vector<std::string> Changed(const Snapshot& before, const Snapshot& after)
{
    std::vector<std::string> changed;
    for (size_t i = 0; i < before.size(); ++i) {
        if (i >= after.size() || after[i] != before[i]) {
            changed.push_back(before[i].first);
        }
    }
    return changed;
}

}  // namespace

size_t Output::WrittenBytes() const
{
    const size_t last = m_bytes.find_last_not_of(kUnwritten);
    return last != std::string::npos ? last + 1 : 0;
}

GivenFrame::GivenFrame(bool null) : m_frame({Host::Buffers::Make({8})}), m_null(null)
{
    m_frame.Set(Kiv::AndroidTag::kSensorTimestamp, int64_t{888});
}

std::string GivenFrame::Image() const
{
    ZqCamera::Frame& frame = *this;
    uint32_t width = 0;
    uint32_t height = 0;
    frame.getActualSize(&width, &height);
    return testing::PrintToString(std::vector<int64_t>{
        frame.getBufferCount(), frame.getTimestamp(0), width, height,
        static_cast<int64_t>(frame.GetCustomBufferSize()), static_cast<int64_t>(m_frame.Writes().size())});
}

Given::Given(ArgumentSet set, bool null)
    : frame(null), out(null), n{set == ArgumentSet::kFirst ? 1 : 2}, index{set == ArgumentSet::kFirst ? 0 : 1}
{}

void PrintTo(AnswerKind kind, std::ostream* out)
{
    constexpr const char* kKinds[] = {"nothing",        "integer",        "floating point", "pointer",
                                      "shared pointer", "unique pointer", "collection"};
    *out << kKinds[static_cast<int>(kind)];
}

void PrintTo(const Answer& answer, std::ostream* out)
{
    PrintTo(answer.kind, out);
    if (answer.kind != AnswerKind::kNothing) {
        *out << " of " << answer.width << " bytes, " << answer.value;
    }
}

void ExpectFixedAnswer(const char* operation, const FixedExpectation& expected,
                       const std::function<Answer(Given&)>& call, const Watch& watch)
{
    for (const ArgumentSet set : {ArgumentSet::kFirst, ArgumentSet::kSecond}) {
        for (const bool null : {false, true}) {
            const std::string where = std::string(operation) +
                                      (set == ArgumentSet::kFirst ? ", first set" : ", second set") +
                                      (null ? ", null outputs: " : ", patterned outputs: ");
            const bool checksTheFrame = null && expected.lineWithoutFrame != nullptr;
            const Answer& answer = checksTheFrame ? expected.withoutFrame : expected.answer;
            const std::vector<std::string> logged = checksTheFrame
                                                        ? std::vector<std::string>{expected.lineWithoutFrame}
                                                        : std::vector<std::string>{};
            Given given(set, null);
            const Snapshot before = Everything(given, watch);
            ForgetHistory();
            const Answer answered = call(given);
            const std::vector<std::string> lines = LogLines();
            const std::vector<std::string> handed = Calls();
            EXPECT_EQ(answered.kind, answer.kind) << where << "kind";
            EXPECT_EQ(answered.width, answer.width) << where << "width";
            EXPECT_EQ(answered.value, answer.value) << where << "value";
            EXPECT_EQ(lines, logged) << where << "logged";
            EXPECT_THAT(handed, testing::IsEmpty()) << where << "handed to a neighbour";
            EXPECT_THAT(Changed(before, Everything(given, watch)), testing::IsEmpty()) << where << "changed";
        }
    }
}

}  // namespace Testing
