// The input is one slot's dual-camera calibration. No mutation would get past its checksums, so they are
// repaired.
#include <numeric>

#include "base/calibration/CameraParas.h"
#include "tests/fuzz/Dump.h"

namespace {

using Kiv::Field;
using Kiv::MutableByteView;

enum Version : uint8_t { kCompact, kWithSplines, kWithoutSplines };

// The parser ignores the first byte. Here each of its low bits leaves one checksum as it is.
constexpr Field<uint8_t> kUnrepaired{0};
constexpr Field<uint8_t> kRecordCount{1};
constexpr Field<uint8_t> kVersion{3};
constexpr Field<uint8_t> kChecksums[] = {{599}, {4967}, {9917}};

// Where the two cameras of the first record start, and some of their words, in the layout with splines.
constexpr size_t kCameras[] = {15, 2477};
constexpr size_t kFocalLengths = 0;
constexpr size_t kSensorAndRegion = 44;
constexpr size_t kSplineDimensions = 97;

void RepairChecksums(MutableByteView otp)
{
    unsigned unrepaired = otp.Get(kUnrepaired);
    for (const Field<uint8_t> checksum : kChecksums) {
        if (unrepaired % 2 == 0 && otp.Holds(0, checksum.End())) {
            otp.Set(checksum, std::accumulate(otp.data(), otp.data() + checksum.offset, 0U) % 255 + 1);
        }
        unrepaired /= 2;
    }
}

std::string Seed(Version version, uint8_t recordCount, size_t size)
{
    constexpr float kFocal[] = {3000.5F, 3001.25F};
    constexpr int32_t kRegion[] = {1, 0, 0, 4000, 3000, 4080, 3072};
    constexpr uint8_t kSpline[] = {3, 3, 16, 13};  // fills the coefficient grids

    std::string seed(size, '\0');
    const MutableByteView otp(seed.data(), seed.size());
    otp.Set(kRecordCount, recordCount);
    otp.Set(kVersion, version);
    for (const size_t camera : kCameras) {
        otp.Put(camera + kFocalLengths, Kiv::ByteView::Of(kFocal));
        otp.Put(camera + kSensorAndRegion, Kiv::ByteView::Of(kRegion));
        otp.Put(camera + kSplineDimensions, Kiv::ByteView::Of(kSpline));
    }
    return seed;
}

}  // namespace

std::vector<std::string> Fuzz::Seeds()
{
    return {Seed(kCompact, 3, 600), Seed(kWithSplines, 1, 4968), Seed(kWithSplines, 2, 10000),
            Seed(kWithoutSplines, 2, 10000)};
}

bool Fuzz::Run(Kiv::ByteView input)
{
    constexpr size_t kDumpLines = 38;

    auto otp = CopyOf<char>(input);
    RepairChecksums({otp.data(), otp.size()});
    const auto parse = [](int size, const char* bytes) { return CameraParas::ParaseHdcData(size, bytes, 0); };
    const auto text = Dump(parse, otp, "hdcCalibData0.txt");
    FUZZ_CHECK(!text || (CountLines(*text) == kDumpLines && text->find("nan") == std::string::npos));
    return text.has_value();
}
