// The operations that answer a constant for what this platform does not support, called as the framework
// might: each four times, with two sets of arguments, once with its outputs filled with a pattern and once
// with every pointer null. Each call must give the row's answer, of its kind and width, log no line, hand
// nothing to a neighbour (the journal of the stand-ins stays empty) and change nothing that it was given or
// that the table watches.
//
//     const FixedGroup<ZqCamera::Frame> groups[] = {
//         {kNothing, {FIXED(cacheSync()), FIXED(setActualSize(in.n, in.n))}},
//         {Int32(0), {FIXED(getPHYS(in.index)), FIXED(getRawType(in.out, in.index))}},
//     };
//     ExpectFixedAnswers(*frame, groups, [&] { return Snapshot{{"attributes", Image(*frame)}}; });
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/Frame.h"
#include "tests/support/TestFrame.h"

namespace Testing {

// Patterned bytes that stand for an output or a record of any type, by pointer or by reference, and show how
// far they were written. A null one hands out null pointers, and still its bytes where a reference is asked.
class Output {
public:
    explicit Output(bool null = false) : m_null(null) {}

    template <typename T>
    T& As()
    {
        static_assert(sizeof(T) <= kBytes);
        return *reinterpret_cast<T*>(m_bytes.data());
    }
    template <typename T, typename = std::enable_if_t<!std::is_pointer_v<T>>>
    operator T&()
    {
        return *reinterpret_cast<T*>(m_bytes.data());
    }
    template <typename T>
    operator T*()
    {
        return m_null ? nullptr : static_cast<T*>(static_cast<void*>(m_bytes.data()));
    }

    // The offset behind the last byte that has changed.
    size_t WrittenBytes() const;
    const std::string& Bytes() const { return m_bytes; }

private:
    static constexpr size_t kBytes = 128 << 10;
    static constexpr char kUnwritten = '\xA5';
    std::string m_bytes = std::string(kBytes, kUnwritten);
    bool m_null;
};

// A number for a parameter of any arithmetic or enumeration type.
struct Number {
    int value;

    template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    operator T() const { return static_cast<T>(value); }
};

// A frame of its own with a buffer and a timestamp, so that a copy from it would show: by pointer (null in
// the null call), by reference, or shared without an owner.
class GivenFrame {
public:
    explicit GivenFrame(bool null);

    operator ZqCamera::Frame*() const { return m_null ? nullptr : static_cast<ZqCamera::Frame*>(m_frame); }
    operator ZqCamera::Frame&() const { return *static_cast<ZqCamera::Frame*>(m_frame); }
    operator std::shared_ptr<ZqCamera::Frame>() const { return {std::shared_ptr<void>(), *this}; }

    // What a getter shows of it, and how often its metadata was written.
    std::string Image() const;

private:
    TestFrame m_frame;
    bool m_null;
};

enum class ArgumentSet { kFirst, kSecond };

// What a row is given in one of its four calls. Rows take their arguments from here, so that the second set
// differs from the first in each number and index.
struct Given {
    Given(ArgumentSet set, bool null);

    GivenFrame frame;
    Output out;
    Number n;      // 1, then 2
    Number index;  // 0, then 1: a frame or record that is indexed has two
    // Outputs that only a real object can stand for.
    std::string text = "kept";
    std::vector<int> samples = {7, 8};
    std::vector<uint8_t> bytes = {9, 8, 7};
};

enum class AnswerKind {
    kNothing,
    kInteger,
    kFloatingPoint,
    kPointer,
    kSharedPointer,
    kUniquePointer,
    kCollection
};

// What an operation gives back: its kind, the width of its declared type in bytes, and the number that it
// stands for (the value, the address held, or the count of elements).
struct Answer {
    AnswerKind kind;
    size_t width = 0;
    long double value = 0;
};
void PrintTo(AnswerKind kind, std::ostream* out);
void PrintTo(const Answer& answer, std::ostream* out);

inline constexpr Answer kNothing{AnswerKind::kNothing};
inline constexpr Answer kNullPointer{AnswerKind::kPointer, 8, 0};
inline constexpr Answer kEmptySharedPointer{AnswerKind::kSharedPointer, 16, 0};
inline constexpr Answer kEmptyUniquePointer{AnswerKind::kUniquePointer, 8, 0};
constexpr Answer Int32(long double value)
{
    return {AnswerKind::kInteger, 4, value};
}
constexpr Answer Int64(long double value)
{
    return {AnswerKind::kInteger, 8, value};
}
constexpr Answer Float32(long double value)
{
    return {AnswerKind::kFloatingPoint, 4, value};
}
// The width is that of the collection's own type, which differs between standard libraries.
constexpr Answer EmptyCollection(size_t width)
{
    return {AnswerKind::kCollection, width, 0};
}

template <typename T>
inline constexpr bool kIsShared = false;
template <typename T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;
template <typename T>
inline constexpr bool kIsUnique = false;
template <typename T, typename D>
inline constexpr bool kIsUnique<std::unique_ptr<T, D>> = true;

template <typename Call>
Answer AnswerOf(Call call)
{
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        call();
        return kNothing;
    } else {
        constexpr size_t width = sizeof(Result);
        const auto address = [](const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); };
        Result result = call();
        if constexpr (std::is_integral_v<Result>) {
            return {AnswerKind::kInteger, width, static_cast<long double>(result)};
        } else if constexpr (std::is_floating_point_v<Result>) {
            return {AnswerKind::kFloatingPoint, width, result};
        } else if constexpr (std::is_pointer_v<Result>) {
            return {AnswerKind::kPointer, width, static_cast<long double>(address(result))};
        } else if constexpr (kIsShared<Result>) {
            return {AnswerKind::kSharedPointer, width, static_cast<long double>(address(result.get()))};
        } else if constexpr (kIsUnique<Result>) {
            return {AnswerKind::kUniquePointer, width, static_cast<long double>(address(result.get()))};
        } else {
            return {AnswerKind::kCollection, width, static_cast<long double>(result.size())};
        }
    }
}

// One operation of a table, as the table writes it, called on the target with what it is given.
template <typename Target>
struct Fixed {
    const char* operation;
    std::function<Answer(Target&, Given&)> call;
    // For one that checks its frame, and nothing else: the line that it logs without one.
    const char* withoutFrame = nullptr;
};

// clang-format off
#define KIV_FIXED_CALL(...)                                                                                  \
    [](auto& target, [[maybe_unused]] ::Testing::Given& in) {                                                \
        return ::Testing::AnswerOf([&] { return target.__VA_ARGS__; });                                      \
    }
#define FIXED(...) {#__VA_ARGS__, KIV_FIXED_CALL(__VA_ARGS__)}
// An operation that checks its frame and logs the line without one.
#define FIXED_BUT_FOR_THE_FRAME(line, ...) {#__VA_ARGS__, KIV_FIXED_CALL(__VA_ARGS__), line}
// clang-format on

// The operations that give one answer, and the one that those of them that check their frame give without
// one.
template <typename Target>
struct FixedGroup {
    Answer answer;
    std::vector<Fixed<Target>> operations;
    Answer withoutFrame = answer;
};

// What a table watches beside what each call is given: named parts, each compared whole.
using Snapshot = std::vector<std::pair<std::string, std::string>>;
using Watch = std::function<Snapshot()>;

// What one row must give: its answer, and in the null calls, where it checks its frame, the answer and the
// line without one.
struct FixedExpectation {
    Answer answer;
    Answer withoutFrame;
    const char* lineWithoutFrame;
};

// Makes the four calls of one row. A failure names the row, the set, whether the outputs were patterned or
// null, and the check.
void ExpectFixedAnswer(const char* operation, const FixedExpectation& expected,
                       const std::function<Answer(Given&)>& call, const Watch& watch);

template <typename Target, size_t kGroups>
void ExpectFixedAnswers(std::type_identity_t<Target>& target, const FixedGroup<Target> (&groups)[kGroups],
                        const Watch& watch = {})
{
    for (const FixedGroup<Target>& group : groups) {
        for (const Fixed<Target>& row : group.operations) {
            ExpectFixedAnswer(
                row.operation, {group.answer, group.withoutFrame, row.withoutFrame},
                [&](Given& given) { return row.call(target, given); }, watch);
        }
    }
}

}  // namespace Testing
