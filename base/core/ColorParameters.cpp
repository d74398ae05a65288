// How the ISP renders colour and tone: white-balance gains, colour matrices, gamma and tone-mapping curves.
#include <algorithm>
#include <array>
#include <cmath>

#include "Convert.h"
#include "base/core/DeviceBaseImpl.h"
#include "base/core/Platform3A.h"
#include "framework/records/Color.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr Complaint kFactorsGuard = "factor == nullptr";

constexpr int kMatrixSize = 9;
using Matrix = std::array<float, kMatrixSize>;
constexpr Complaint kMatrixGuard = "ccm == nullptr";
constexpr Complaint kNoMatrix = Says("%s chirationalCCM is nullptr.");

constexpr size_t kCurveSize = 256;
using Curve = std::array<uint32_t, kCurveSize>;

constexpr Tag kIfeGamma{"org.quic.camera.GammaData", "IFEGammaOutput"};
constexpr Kiv::Field<uint32_t> kGammaValid{0};
constexpr Kiv::Field<Curve> kGammaCurve{4};

struct Rational {
    int32_t numerator;
    int32_t denominator;
};

struct ChannelRatios {
    float redToGreen;
    float blueToGreen;
};

// The first `count` entries of the colour correction transform.
std::optional<Matrix> ReadTransform(FrameQuery query, int count, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    const Kiv::PackedArray<Rational> entries(query.View(
        Tag(Kiv::AndroidTag::kColorCorrectionTransform).Result(), kMatrixSize * sizeof(Rational), kNoMatrix));
    if (!entries) {
        return std::nullopt;
    }
    Matrix matrix{};
    for (int i = 0; i < count; ++i) {
        const Rational entry = entries[i];
        if (entry.denominator == 0) {
            Complaint::Log("denominator == 0", site);
            return std::nullopt;
        }
        matrix[i] = static_cast<float>(entry.numerator) / static_cast<float>(entry.denominator);
    }
    return matrix;
}

// Answers 0 when there was something to copy.
template <typename Array, typename Element>
int CopyTo(const std::optional<Array>& values, Element* out)
{
    if (values) {
        std::copy(values->begin(), values->end(), out);
    }
    return values ? 0 : -1;
}

int CopyIspMatrix(FrameQuery query, const char* key, float* ccm)
{
    constexpr Kiv::Field<Matrix> kMatrix{8 * sizeof(uint32_t)};
    return CopyTo(query.Get({"org.quic.camera.cc13info", key}, kMatrix, kNoMatrix), ccm);
}

// The caller's memory is untyped, and need not be aligned.
int StoreCurve(const std::optional<Curve>& curve, void* out)
{
    return curve && Kiv::MutableByteView(out, sizeof(Curve)).Set(Kiv::Field<Curve>{0}, *curve) ? 0 : -1;
}

int CopyRatios(FrameQuery query, const Tag& tag, float* factors, const char* source, Complaint absent,
               Kiv::LogSite site = Kiv::LogSite::Caller())
{
    const auto id = query.Resolve(tag);
    if (!query) {
        return -1;
    }
    KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "%s() tagId is %x", site.function, id.value_or(0));
    const auto ratios = id ? query.Get<ChannelRatios>(*id) : std::nullopt;
    if (!ratios) {
        return Fail(absent, site);
    }
    factors[0] = ratios->redToGreen;
    factors[1] = ratios->blueToGreen;
    KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "%s() %s rg %f, bg %f", site.function, source, factors[0],
               factors[1]);
    return 0;
}

}  // namespace

int DeviceBaseImpl::getISPAwbGain(zq::ZqaIppFrame* frame, zqa_awb_gain_s* gain, int)
{
    constexpr float kIspUnitGain = 1092.0F;
    constexpr int kTestPatternRunning = 5;

    const Kiv::ByteView control = Query(frame)
                                      .Needs(gain, "gain == nullptr")
                                      .View(AwbFrameControl::kTag, AwbFrameControl::kBlueGain.End(),
                                            Says("%s() pAWBFrameControl is nullptr!"));
    if (!control) {
        return -1;
    }
    KIV_RETURN_IF(m_customEntry.GetSensorTestPatternMode == nullptr, -1);

    gain->red = control.Get(AwbFrameControl::kRedGain) * kIspUnitGain;
    gain->green = control.Get(AwbFrameControl::kGreenGain) * kIspUnitGain;
    gain->blue = control.Get(AwbFrameControl::kBlueGain) * kIspUnitGain;

    int testPatternMode = 0;
    m_customEntry.GetSensorTestPatternMode(&testPatternMode);
    if (testPatternMode == kTestPatternRunning) {
        gain->red = gain->green = gain->blue = 0.0F;
        KIV_LOGD("%s() sensorTestPatternMode=%d", KIV_FUNC, testPatternMode);
    }
    return 0;
}

int DeviceBaseImpl::GetEepromOtpFactor(zq::ZqaIppFrame* frame, float* factors, int)
{
    return CopyRatios(Query(frame, kNullResolverGuards).Needs(factors, kFactorsGuard),
                      {"org.quic.camera.eepromOtpFactor", "AwbOtp"}, factors, "AIAWB otp",
                      Says("%s() peepromOtpFactor is NULL!"));
}

int DeviceBaseImpl::GetQawbFactor(zq::ZqaIppFrame* frame, float* factors, int)
{
    return CopyRatios(Query(frame, kNullResolverGuards).Needs(factors, kFactorsGuard),
                      {"org.quic.camera.qawbFactor", "Qawb"}, factors, "qcom AIAWB",
                      Says("%s() pQawbFactor is NULL!"));
}

int DeviceBaseImpl::getCCMatrix(zq::ZqaIppFrame* frame, int* ccm, int count, int)
{
    constexpr float kUnit = 1024.0F;

    count = std::clamp(count, 0, kMatrixSize);
    const auto matrix = ReadTransform(Query(frame).Needs(ccm, kMatrixGuard), count);
    if (!matrix) {
        return -1;
    }
    std::transform(matrix->begin(), matrix->begin() + count, ccm,
                   [](float entry) { return Kiv::Truncate<int>(std::round(entry * kUnit)); });
    return 0;
}

int DeviceBaseImpl::getIPECC13(zq::ZqaIppFrame* frame, float* ccm, int)
{
    return CopyTo(ReadTransform(Query(frame).Needs(ccm, kMatrixGuard), kMatrixSize), ccm);
}

int DeviceBaseImpl::getCCMatrix(zq::ZqaIppFrame* frame, float* ccm, int, int)
{
    return CopyIspMatrix(Query(frame, kNullResolverGuards).Needs(ccm, kMatrixGuard), "CC13Info", ccm);
}

int DeviceBaseImpl::getIFECCMatrix(zq::ZqaIppFrame* frame, float* ccm, int, int)
{
    return CopyIspMatrix(Query(frame, kNullResolverGuards).Needs(ccm, kMatrixGuard), "IFE_CC13Info", ccm);
}

int DeviceBaseImpl::getGamma(zq::ZqaIppFrame* frame, uint32_t* table, int, int)
{
    if (frame == nullptr || table == nullptr) {
        KIV_LOGW("%s(%d) null ptr!", KIV_FUNC, __LINE__);
        return -1;
    }
    auto query = Query(frame);
    const Kiv::ByteView record = query.View(kIfeGamma, kGammaCurve.End());
    if (!query) {
        return -1;
    }
    if (record.Get(kGammaValid) == 0) {
        KIV_LOGW("%s() GammaTagInfo is nullptr(%p) or GammaInValid!", KIV_FUNC,
                 static_cast<const void*>(record.data()));
        return -1;
    }
    return StoreCurve(record.Get(kGammaCurve), table);
}

int DeviceBaseImpl::GetGamma(zq::ZqaIppFrame* frame, GammaParam* gamma, int cameraIndex)
{
    constexpr uint32_t kFullScale = 1023;

    auto query = Query(frame, kNullResolverGuards).Needs(gamma, "gamma == nullptr");
    const Kiv::ByteView record = query.View(kIfeGamma.OfCamera(cameraIndex), kGammaCurve.End());
    if (!record) {
        return query.GuardResult();
    }
    gamma->count = kCurveSize;
    if (record.Get(kGammaValid) == 0) {
        return 0;
    }
    Curve curve = record.Get(kGammaCurve);
    if (curve.back() == 0) {
        curve.back() = kFullScale;
    }
    return StoreCurve(curve, gamma->entries);
}

int DeviceBaseImpl::GetIPEGamma(zq::ZqaIppFrame* frame, float* gamma, int cameraIndex)
{
    struct Point {
        float input;
        float output;
    };

    const Kiv::PackedArray<Point> curve(
        Query(frame)
            .Needs(gamma, "gamma == nullptr")
            .View(Tag(Kiv::AndroidTag::kTonemapCurveRed).ByCameraId().OfCamera(cameraIndex),
                  kCurveSize * sizeof(Point),
                  Says("%s() IPEGammaPreOutput is nullptr(0x0) or GammaInValid!")));
    for (size_t i = 0; i < curve.size(); ++i) {
        gamma[i] = curve[i].output;
    }
    return curve ? 0 : -1;
}

int DeviceBaseImpl::GetIFEGtmInfo(zq::ZqaIppFrame* frame, void* out, int)
{
    constexpr Kiv::Field<Curve> kGtmCurve{512 * sizeof(uint32_t)};

    const auto curve =
        Query(frame)
            .Needs(out, "gtmResult == nullptr")
            .Get({"org.quic.camera.ifegtminfo", "IFEGTMInfo"}, kGtmCurve, Says("%s() gtmInfo is nullptr"));
    return StoreCurve(curve, out);
}

int DeviceBaseImpl::GetIFEBGtmInfo(zq::ZqaIppFrame* frame, void* out, int)
{
    constexpr int kDroppedBits = 4;

    auto curve =
        Query(frame)
            .Needs(out, "bgtmResult == nullptr")
            .Get<Curve>({"org.quic.camera.ifebgtminfo", "IFEBGTMInfo"}, Says("%s() bgtmInfo is nullptr"));
    if (curve) {
        for (uint32_t& value : *curve) {
            value >>= kDroppedBits;
        }
    }
    return StoreCurve(curve, out);
}

}  // namespace ZqCamera
