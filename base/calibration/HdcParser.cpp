// The dual-camera calibration OTP: a header, then one record for each calibrated distance.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <optional>

#include "base/calibration/CameraParas.h"
#include "base/calibration/DumpFiles.h"

using Kiv::ByteView;
using Kiv::Field;
using ZqCamera::Format;

namespace {

constexpr auto kLogTag = LogTag::kNone;

enum Version : uint8_t { kCompact, kWithSplines, kWithoutSplines };

struct PixelSize {
    int32_t width;
    int32_t height;
};

// Of the header.
constexpr Field<uint8_t> kRecordCount{1};
constexpr Field<uint8_t> kVersion{3};
constexpr Field<PixelSize> kPixelSize{6};

// Each covers all the bytes before it.
constexpr Field<uint8_t> kCompactChecksum{599};
constexpr Field<uint8_t> kOneRecordChecksum{4967};
constexpr Field<uint8_t> kTwoRecordChecksum{9917};

struct Layout {
    size_t firstRecord;
    size_t recordBytes;
    // Within a record.
    size_t leftCamera;
    size_t rightCamera;
    Field<float> rotation;
    Field<float> shift;
};
constexpr Layout kCompactLayout{4, 196, 1, 86, {171}, {183}};
constexpr Layout kFullLayout{14, 4950, 1, 2463, {4925}, {4937}};
constexpr Field<uint8_t> kDistance{0};

struct Region {
    int32_t left, top, width, height, fullWidth, fullHeight;
};

struct Spline {
    uint8_t degreeX, degreeY, spansX, spansY;

    bool IsComplete() const { return degreeX != 0 && degreeY != 0 && spansX != 0 && spansY != 0; }
    size_t KnotsX() const { return spansX + 2 * degreeX - 1; }
    size_t KnotsY() const { return spansY + 2 * degreeY - 1; }
    size_t Coefficients() const { return (degreeX + spansX - 1) * (degreeY + spansY - 1); }
};

// Of a camera's part of a record. All but the first exist only with splines.
constexpr Field<float> kIntrinsics{0};
constexpr Field<int32_t> kSensorId{44};
constexpr Field<Region> kRegion{48};
constexpr Field<float> kDistortion{80};
constexpr Field<Spline> kSpline{97};
constexpr Field<float> kKnotsX{101};
constexpr Field<float> kKnotsY{201};
constexpr Field<float> kCoefficientsX{301};
constexpr Field<float> kCoefficientsY{1381};
constexpr size_t kDistortionValues = 4;
constexpr size_t kMostKnots = 25;
constexpr size_t kMostCoefficients = 270;

struct HeadInfo {
    uint8_t version;
    size_t recordCount;
    Layout layout;
    PixelSize pixels;
    // Those of record 0 hold for every record.
    Spline leftSpline;
    Spline rightSpline;
};

// In the order of the OTP.
enum Intrinsic { kFx, kFy, kU, kV, kK1, kK2, kP1, kP2, kK3, kIntrinsicCount };

struct Camera {
    int32_t sensorId;
    std::array<float, kIntrinsicCount> intrinsics;
};

// What the dump shows of a record.
struct Calibration {
    uint8_t distance;
    PixelSize pixels;
    Camera left;
    Camera right;
    std::array<float, 3> rotation;
    std::array<float, 3> shift;
};

// Reads a NaN as 0, and remembers that it met one.
class FloatReader {
public:
    template <size_t kCount>
    std::array<float, kCount> Read(ByteView bytes, Field<float> first)
    {
        std::array<float, kCount> values{};
        for (size_t i = 0; i < kCount; ++i) {
            values[i] = GetFloatValue(bytes, first.At(i));
        }
        return values;
    }

    void Check(ByteView bytes, Field<float> first, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            GetFloatValue(bytes, first.At(i));
        }
    }

    bool MetNan() const { return m_metNan; }

private:
    float GetFloatValue(ByteView bytes, Field<float> field)
    {
        const float value = bytes.Get(field);
        if (!std::isnan(value)) {
            return value;
        }
        KIV_LOGE("%s: is nan value!", KIV_FUNC);
        m_metNan = true;
        return 0;
    }

    bool m_metNan = false;
};

ByteView From(ByteView bytes, size_t offset)
{
    return bytes.Sub(offset, bytes.size() - std::min(offset, bytes.size()));
}

bool Matches(ByteView otp, Field<uint8_t> checksum)
{
    return otp.Holds(0, checksum.End()) &&
           std::accumulate(otp.data(), otp.data() + checksum.offset, 0U) % 255 + 1 == otp.Get(checksum);
}

bool PCP_IsValidOTP(ByteView otp)
{
    if (otp.size() < kCompactChecksum.End()) {
        return false;
    }
    const bool compact = otp.Get(kVersion) == kCompact;
    if (!compact && otp.size() >= kTwoRecordChecksum.End()) {
        return Matches(otp, kTwoRecordChecksum) || Matches(otp, kOneRecordChecksum);
    }
    if (!compact && otp.size() < kOneRecordChecksum.End()) {
        KIV_LOGE("%s: Check otp buffer length failed", KIV_FUNC);
    }
    if (!Matches(otp, compact ? kCompactChecksum : kOneRecordChecksum)) {
        KIV_LOGE("%s: Check otp buffer failed", KIV_FUNC);
        return false;
    }
    return true;
}

bool FitsItsTables(const Spline& spline)
{
    return spline.IsComplete() && spline.KnotsX() <= kMostKnots && spline.KnotsY() <= kMostKnots &&
           spline.Coefficients() <= kMostCoefficients;
}

std::optional<HeadInfo> PCP_GetHeadInfo(ByteView otp)
{
    constexpr PixelSize kUnknownSize{-1, -1};

    HeadInfo head{.version = otp.Get(kVersion), .recordCount = otp.Get(kRecordCount)};
    head.layout = head.version == kCompact ? kCompactLayout : kFullLayout;
    head.pixels = head.version == kCompact ? kUnknownSize : otp.Get(kPixelSize);
    const ByteView records = otp.Sub(head.layout.firstRecord, head.recordCount * head.layout.recordBytes);
    if (head.version > kWithoutSplines || records.size() == 0) {
        KIV_LOGE("%s: wrong version %d or record count %zu", KIV_FUNC, head.version, head.recordCount);
        return std::nullopt;
    }
    if (head.version == kWithSplines) {
        head.leftSpline = From(records, head.layout.leftCamera).Get(kSpline);
        head.rightSpline = From(records, head.layout.rightCamera).Get(kSpline);
        if (!FitsItsTables(head.leftSpline) || !FitsItsTables(head.rightSpline)) {
            KIV_LOGE("%s: wrong bspline param", KIV_FUNC);
            return std::nullopt;
        }
    }
    return head;
}

bool HasValidRegion(ByteView camera)
{
    constexpr int32_t kLongestSide = 6527;
    constexpr int32_t kLastSensorId = 8;
    const auto within = [](int32_t value, int32_t low, int32_t high) {
        return value >= low && value <= high;
    };
    const auto fits = [&](int32_t start, int32_t length, int32_t full) {
        return within(full, 1, kLongestSide) && within(start, 0, full - 1) && within(length, 1, full);
    };

    const Region region = camera.Get(kRegion);
    return fits(region.left, region.width, region.fullWidth) &&
           fits(region.top, region.height, region.fullHeight) &&
           within(camera.Get(kSensorId), 1, kLastSensorId);
}

void CheckDistortion(ByteView camera, const Spline& spline, FloatReader& reader)
{
    reader.Check(camera, kDistortion, kDistortionValues);
    reader.Check(camera, kKnotsX, spline.KnotsX());
    reader.Check(camera, kKnotsY, spline.KnotsY());
    reader.Check(camera, kCoefficientsX, spline.Coefficients());
    reader.Check(camera, kCoefficientsY, spline.Coefficients());
}

Calibration DecodeRecord(ByteView record, const HeadInfo& head, FloatReader& intrinsic,
                         FloatReader& distortion)
{
    const ByteView left = From(record, head.layout.leftCamera);
    const ByteView right = From(record, head.layout.rightCamera);
    Calibration calibration{
        .distance = record.Get(kDistance),
        .pixels = head.pixels,
        .left = {.intrinsics = intrinsic.Read<kIntrinsicCount>(left, kIntrinsics)},
        .right = {.intrinsics = intrinsic.Read<kIntrinsicCount>(right, kIntrinsics)},
        .rotation = intrinsic.Read<3>(record, head.layout.rotation),
        .shift = intrinsic.Read<3>(record, head.layout.shift),
    };
    if (head.version == kWithSplines) {
        CheckDistortion(left, head.leftSpline, distortion);
        CheckDistortion(right, head.rightSpline, distortion);
        if (HasValidRegion(left) && HasValidRegion(right)) {
            calibration.left.sensorId = left.Get(kSensorId);
            calibration.right.sensorId = right.Get(kSensorId);
        }
    }
    return calibration;
}

// Only the first record is dumped, but a NaN among the intrinsics of any makes the OTP invalid.
std::optional<Calibration> PCP_AlogProcess(ByteView otp, const HeadInfo& head)
{
    FloatReader intrinsic;
    FloatReader distortion;
    std::optional<Calibration> first;
    for (size_t i = 0; i < head.recordCount; ++i) {
        const ByteView record =
            otp.Sub(head.layout.firstRecord + i * head.layout.recordBytes, head.layout.recordBytes);
        const Calibration calibration = DecodeRecord(record, head, intrinsic, distortion);
        if (i == 0) {
            first = calibration;
        }
    }
    if (distortion.MetNan()) {
        KIV_LOGE("%s: distortion param has nan value", KIV_FUNC);
    }
    if (intrinsic.MetNan()) {
        KIV_LOGE("%s: intrinsic param has nan value", KIV_FUNC);
        return std::nullopt;
    }
    return first;
}

std::optional<Calibration> PCP_GetHDCParams(ByteView otp)
{
    if (!PCP_IsValidOTP(otp)) {
        KIV_LOGE("%s: invalid otp", KIV_FUNC);
        return std::nullopt;
    }
    const auto head = PCP_GetHeadInfo(otp);
    if (!head) {
        KIV_LOGE("%s: invalid headInfo", KIV_FUNC);
        return std::nullopt;
    }
    const auto calibration = PCP_AlogProcess(otp, *head);
    if (!calibration) {
        KIV_LOGE("%s: PCP_AlogProcess Failed %d", KIV_FUNC, -1);
    }
    return calibration;
}

// The dump's numbered lines.
class Lines {
public:
    void Add(const std::string& name, int32_t value) { m_text += Start(name) + Format("%d\n", value); }
    void Add(const std::string& name, float value) { m_text += Start(name) + Format("%f\n", value); }
    const std::string& Text() const { return m_text; }

private:
    std::string Start(const std::string& name) { return Format("%2d. %s = ", ++m_count, name.c_str()); }

    int m_count = 0;
    std::string m_text;
};

void AddCamera(Lines& lines, const std::string& side, const Camera& camera, const Calibration& calibration)
{
    lines.Add(side + "Sensor", camera.sensorId);
    lines.Add(side + "fx", camera.intrinsics[kFx]);
    lines.Add(side + "fy", camera.intrinsics[kFy]);
    lines.Add(side + "u", camera.intrinsics[kU]);
    lines.Add(side + "V", camera.intrinsics[kV]);
    lines.Add(side + "Skew", 0.0F);
    lines.Add(side + "k1", camera.intrinsics[kK1]);
    lines.Add(side + "k2", camera.intrinsics[kK2]);
    lines.Add(side + "k3", camera.intrinsics[kK3]);
    lines.Add(side + "p1", camera.intrinsics[kP1]);
    lines.Add(side + "p2", camera.intrinsics[kP2]);
    lines.Add(side + "distance", static_cast<float>(calibration.distance));
    lines.Add(side + "PixeSize", 0.0F);
    lines.Add(side + "Pixels[0]", static_cast<float>(calibration.pixels.width));
    lines.Add(side + "Pixels[1]", static_cast<float>(calibration.pixels.height));
}

std::string SetBinInfo(const Calibration& calibration)
{
    constexpr int32_t kCustomer = 5279;
    constexpr int32_t kDumpVersion = 1004;

    Lines lines;
    lines.Add("custom", kCustomer);
    lines.Add("version", kDumpVersion);
    AddCamera(lines, "left", calibration.left, calibration);
    AddCamera(lines, "Right", calibration.right, calibration);
    for (size_t i = 0; i < calibration.rotation.size(); ++i) {
        lines.Add(Format("Rotation[%zu]", i), calibration.rotation[i]);
    }
    for (size_t i = 0; i < calibration.shift.size(); ++i) {
        lines.Add(Format("shift[%zu]", i), calibration.shift[i]);
    }
    return lines.Text();
}

}  // namespace

int CameraParas::ParaseHdcData(int len, const char* otp, int index)
{
    KIV_LOGD("%s: enter", KIV_FUNC);
    const auto calibration = PCP_GetHDCParams(ByteView(otp, std::max(len, 0)));
    KIV_LOGD("%s: ParaseOtpData", KIV_FUNC);
    if (!calibration) {
        printf("%s: No valid data", KIV_FUNC);
        return kInvalidOtp;
    }
    const std::string text = SetBinInfo(*calibration);
    KIV_LOGD("%s: SetBinInfo", KIV_FUNC);
    ZqCamera::SaveDumpText(Format("hdcCalibData%d.txt", index), text);
    KIV_LOGD("%s: Exit", KIV_FUNC);
    return 0;
}
