// Every per-frame query that reads one value: where it finds it, what it makes of it, and what it answers and
// logs when something is missing. In the expected lines the first letter is the priority, and "%s" is the
// operation's name.
#include <array>
#include <cstring>
#include <numeric>

#include "framework/records/WhiteBalance.h"
#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

constexpr char kStats[] = "org.quic.camera2.statsconfigs";
constexpr char kSensor[] = "org.codeaurora.qcamera3.sensor_meta_data";
constexpr char kEis[] = "org.quic.camera.eisrealtime";
// Source::Id() combines one of these with the id that a key resolves to. A query that looks up the
// key without its bit does not find the stored value.
constexpr uint32_t kInput = 0x08000000;
constexpr uint32_t kUsecase = 0x04000000;

// Says where a row's value is stored: under a number, or under a section and key. The constructors
// are implicit, so a row can simply write 0xE0002, \"aecLV\" or a braced list. Two leading strings
// are section and key; a single string is a key in the capture metadata section.
struct Source {
    Source(uint32_t number, Place place = {}) : bits(number), place(place) {}
    Source(const char* key, Place place = {}, uint32_t bits = 0)
        : Source("com.zerdani.capture.metadata", key, place, bits)
    {}
    Source(const char* section, const char* key, Place place = {}, uint32_t bits = 0)
        : section(section), key(key), bits(bits), place(place)
    {}

    // key decides the form. With a key, bits is merged into the resolved id; without one, bits is
    // the whole id.
    TagId Id() const { return key != nullptr ? TagId(section, key) | bits : TagId(bits); }

    const char* section = nullptr;
    const char* key = nullptr;
    uint32_t bits;
    Place place;
};

// What the frame holds, and the output and result that it leads to.
struct Reading {
    Bytes stored;
    Bytes output;
    // A double holds UINT32_MAX, 5000000000 and 0.25 exactly, so results of different types can be
    // compared without rounding.
    double result = 0;
};

// The buffer ends right behind the value: a float at offset 96 makes 100 bytes.
template <typename T>
Bytes BytesOf(const T& value, size_t offset = 0)
{
    return Bytes(offset + sizeof(T)).Put(offset, value);
}

// For queries that convert what they read. The argument types fix the sizes on both sides:
// Gives(2.519F, 251, 8) stores a float at byte 8 and expects an int, 2.519 * 100 cut to 251. A
// result other than 0 needs the offset to be given too.
template <typename Stored, typename Out>
Reading Gives(Stored stored, Out output, size_t offset = 0, double result = 0)
{
    return {BytesOf(stored, offset), BytesOf(output), result};
}

// The type of the literal matters: Copies(400) stands for a four-byte int and Copies(u8{2}) for a
// single byte, and ExpectReading() rejects a write that goes beyond it.
template <typename T>
Reading Copies(T value, size_t offset = 0)
{
    return Gives(value, value, offset);
}

// The empty output means that the query answers through its return value alone and must leave out
// untouched.
template <typename T>
Reading Returns(T stored, double result)
{
    return {BytesOf(stored), Bytes(0), result};
}

// The bytes count up from 1, so a shifted or shortened copy is noticed. They wrap from 255 to 0 in
// long records, such as the 260 bytes of GetHaecExif.
Reading CopiesRecord(size_t size, size_t offset = 0)
{
    Bytes stored(offset + size);
    Bytes output(size);
    std::iota(output.begin(), output.end(), uint8_t{1});
    return {stored.PutBytes(offset, {output.data(), size}), output};
}

// What a query must log and return when something is missing. Giving() and AsError() return
// changed copies, so the shared constants below can be adapted within a row and keep their own
// values.
struct Outcome {
    std::string line;  // empty when there is neither a warning nor an error
    double result = -1;

    Outcome Giving(double other) const { return {line, other}; }
    // Replaces the priority letter: \"W x\" becomes \"E x\". The line must not be empty, because
    // substr(1) throws on an empty string, so this cannot be used on kQuiet.
    Outcome AsError() const { return {"E" + line.substr(1), result}; }
};

// result goes into the text only. The expected return value stays -1 until Giving() changes it, as
// in the guards that print \"false\" or \"0.0\" and answer 0.
Outcome Null(const std::string& name, const std::string& result = "-1")
{
    return {"W " + name + " == nullptr is true, return " + result + "!"};
}

// Allows neither a warning nor an error. The result is still -1, and rows whose query answers 0 in
// silence add Giving(0).
const Outcome kQuiet{""};
// These strings are built at start-up, in the order written. The tables are functions that run
// during the tests, so they find them complete; a static table placed above this point would not.
const Outcome kFrameGuard = Null("frame");
const Outcome kFrameGuardFalse = Null("frame", "false").Giving(0);
const Outcome kFrameIsNull{"W %s()  frame is NULL frame !"};
// The spelling of these lines differs from query to query, down to double blanks and brackets, and
// the texts are compared as they stand. Two constants that look alike must therefore not be
// merged.
const Outcome kFramePointer{"W %s: frame(0x0) is nullptr!"};
const Outcome kResolverGuard = Null("m_customEntry.GetTagEnum");
const Outcome kResolverIsNull{"W %s()  getTagEnum is NULL frame !"};
const Outcome kResolverIsNullptr{"W %s() GetTagEnum is nullptr!"};
// For queries that get along without GetTagEnum. On a device without functions they must deliver
// the normal reading, not an outcome.
constexpr auto kNeedsNoResolver = std::nullopt;

// One query with its expected behaviour in four situations: the value is there, it is absent, the
// frame is null, and the device has no functions. The members are filled in by position, so a row
// that sets noResolver must spell out noFrame as well, even when that is the default.
struct Row {
    Operation operation;
    Source source;
    Reading reading;
    Outcome absent;
    Outcome noFrame = kFrameGuard;
    std::optional<Outcome> noResolver = kResolverIsNull;
};

using Words2 = std::array<uint32_t, 2>;
using Words4 = std::array<uint32_t, 4>;
using u8 = uint8_t;

// The macro keeps the call as text too. ExpectOutcome() cuts the operation's name out of it, up to
// the first parenthesis, so the argument has to begin with the bare method name.
#define OP OPERATION

// clang-format off
std::vector<Row> ExposureRows()
{
    // The offsets in the rows fit three entries of 32 bytes, with the time at 0, the linear gain
    // at 8 and the sensitivity at 12. Entry 1 thus has its time at 32 and its gain at 40, and
    // entry 2 its sensitivity at 64 + 12 = 76. GetAecSafeGain reads the gain of entry 2 at 72, and
    // getAELv reads byte 96, just behind the entries.
    const Source control{kStats, "AECFrameControl"};
    // The same missing record is reported in different words: some queries put their name in
    // front, others do not, and GetIsoValue has a text of its own.
    const Outcome noControl{"W %s() pAECFrameControl is NULL!"};
    const Outcome noEntry{"W pAECFrameControl is NULL!"};
    // The luma rows start from nearly the same float and differ in the conversion. -57.9 is cut to
    // -57 for a signed output but becomes 0 in getDeviceCurrentLuma, 57.9 is cut to 57, and
    // GetSmartAECurLuma hands the float on as it is.
    const Outcome noLuma{"W %s() pAECFrameLuma is NULL!"};
    // For getIso and the five-argument getActualExposure the last two arguments pick camera and
    // selector, and the value lies there and nowhere else. 5033333999 / 1000 is cut to 5033333,
    // and 12500000 / 1000000 gives 12.5. Times such as 5000000000 do not fit 32 bits, so a narrow
    // read is noticed. GetAEFrameType reports a failure as UINT32_MAX, since -1 would not compare
    // equal to its unsigned result.
    return {
        {OP(getIso(frame, out, 1, 2, 3)), {0xE0002, {.camera = 2, .selector = 3}}, Copies(400),
         Null("SensorIso"), kFrameGuard, kNeedsNoResolver},
        {OP(GetWaterMarkIso(frame, out, 1, 2)), {0xE0002, {.camera = 2}}, Copies(400),
         Null("pSensorIso"), kFrameGuard, kNeedsNoResolver},
        {OP(GetAECCGRatio(frame, out)), "aecPopulateSensitivity", CopiesRecord(8), Null("pCgRatio"),
         kFrameGuard, kResolverIsNullptr},
        {OP(getAeGain(frame, out)), "sensorAnalogRealGain", Copies(2.5F), Null("pSensorAnalogRealGain")},
        {OP(GetIsoValue(frame, out)), control, Gives(2.519F, 251, 8), {"W pAECFrameinfo is NULL!"},
         kFrameGuard, kResolverIsNullptr},
        {OP(GetExposureSensitivity(frame, 2, out)), control, Copies(7.5F, 76), noEntry, kFrameGuard,
         kResolverIsNullptr},
        {OP(GetExposureLinearGain(frame, 1, out)), control, Copies(7.5F, 40), noEntry, kFrameGuard,
         kResolverIsNullptr},
        {OP(GetExposureTime(frame, 1, out)), control, Copies(5000000000, 32), noEntry, kFrameGuard,
         kResolverIsNullptr},
        {OP(GetAecSafeGain(frame, out)), control, Copies(3.5F, 72), noEntry.AsError().Giving(0),
         {"E frame is NULL!", 0}, kResolverIsNullptr.Giving(0)},
        {OP(getDrcGain(frame, out)), {kStats, "AECCompenADRCGain"}, Copies(1.5F), noControl},
        {OP(getRealGainAndLineCount(frame, out, out.As<Words2>()[1])), "sensorCustomMetaData",
         CopiesRecord(8), Null("pGain")},
        {OP(getSmartAEMaxAGainValue(frame)), "MaxAGain", Returns(6400, 6400), {"W %s(), MaxAGain is NULL!"},
         kFrameGuard, kResolverGuard},
        {OP(getActualExposure(frame, out, 1, 2, 3)), {0xE0000, {.camera = 2, .selector = 3}},
         Gives(5033333999, 5033333), {"W %s()  exposureTime is NULL!"}, kFrameIsNull, kNeedsNoResolver},
        {OP(getActualExposure(frame, out, 2)), {kStats, "AECFrameControl", {.camera = 2}},
         Gives(uint64_t{12500000}, 12.5F), noControl},
        {OP(GetActualSensorExpo(frame, out, 1, 2)), {0xE0000, {.camera = 2}}, Copies(5000000000),
         {"W %s() exposureTime is NULL!"}, kFrameIsNull, kNeedsNoResolver},
        {OP(GetSensorMinExposureTime(frame, out)), "sensorMinExposureTime", CopiesRecord(8),
         {"W %s(), sensorMinExpoTime is NULL!", 0}, kFrameGuard, kResolverIsNullptr},
        {OP(getTline(frame, out)), "sensorTline", CopiesRecord(8), Null("sensorTline"), kFrameGuard,
         kResolverIsNullptr},
        {OP(getSensorTline(frame, out)), "sensorTline", CopiesRecord(8), Null("sensorTline")},

        {OP(getDeviceEnvLuma(frame, out)), "aecFrameLuma", Gives(-57.9F, -57), noLuma, kFrameGuard,
         kNeedsNoResolver},
        {OP(getDeviceCurrentLuma(frame, out)), "aecFrameLuma", Gives(-57.9F, 0U), noLuma, kFrameGuard,
         kNeedsNoResolver},
        {OP(getCurrentLuma4Ovrin(frame, out)), "aecFrameLuma", Gives(57.9F, 57U), noLuma},
        {OP(GetSmartAECurLuma(frame, out)), "aecFrameLuma", Copies(57.9F), noLuma},
        {OP(getDeviceTargetLuma(frame, out)), "EV0Target", Copies(46U), {"W %s() pFlag is NULL!"}},
        {OP(GetVeltoAEtarget(frame, out)), "VELTOEV0Target", Copies(4.5F), {"E %s() VeltoAEtarget is NULL!"}},
        {OP(GetVeltoAESafeTarget(frame, out)), "VeltoSafeTarget", Copies(4.5F), {"W %s() safeTarget is NULL!"}},
        {OP(GetAvgLum(frame, out)), 0x30000001, Gives(57.9F, 57U, 196), {"W %s() pAECFrameinfo is NULL!"},
         kFrameGuard, kNeedsNoResolver},
        {OP(getLVvalue(frame, out)), "aecLV", Copies(-85), Null("AECLV")},
        {OP(getAlsLVvalue(frame, out)), "alsLV", Copies(-85), Null("AlsLV")},
        {OP(getAELv(frame, out.As<float>())), control, Copies(8.5F, 96), noControl},
        {OP(getLightLux(frame, out)), "aecLightLuxValue", Copies(300.5F), Null("lightLuxValue")},

        {OP(getAECaptureIntent(frame, out)), "aecCaptureIntent", Copies(u8{2}), Null("capIntent")},
        {OP(getAEAeState(frame, out)), "aecAEState", Copies(u8{2}), Null("aeState")},
        {OP(getAEFlashState(frame, out)), "aecFlashState", Copies(u8{2}), Null("flashState")},
        {OP(getAEAeMode(frame, out)), "aecAEMode", Copies(u8{2}), Null("aeMode")},
        {OP(getAEAeLock(frame, out)), "aecAELock", Copies(u8{1}), Null("aeLock")},
        {OP(GetAEFrameType(frame)), "FrameType", Returns(70000U, 70000), {"W AeState.cpp:", UINT32_MAX},
         kFrameGuard.Giving(UINT32_MAX), kResolverIsNull.Giving(UINT32_MAX)},
        {OP(getAIAELabel(frame, out)), "AIAELabel", Copies(-3), Null("pAIAELabel")},
        {OP(getAIAEDeltaEV(frame, out)), "aecAIAEDeltaEV", Copies(0.3F), Null("AecAIAEDeltaEV")},
        {OP(getAecSpeed(frame, out)), "aecSpeed", Copies(0.3F), Null("speed")},
        {OP(getAecRatio(frame, out)), "aecRatio", Copies(0.3F), Null("ratio")},
        {OP(GetAECFaceEV(frame, out)), "aecFaceEv", Copies(-3), {"W %s() pAECFaceEV is NULL!"}},
        {OP(GetAECIsTripod(frame, out)), "isTripod", Copies(1U), Null("pIsTripod"), kFrameGuard,
         kResolverIsNullptr},
        {OP(GetExposureCompValue(frame, out)), 0x10001, Copies(-3), {"D %s() exposureCompValue is null.", 0}},
        {OP(getEVType(frame, -3, out)), 0x10016, Gives(Words2{1, 3}, 5), Null("evStep"), kFrameGuard,
         kNeedsNoResolver},

        {OP(getBeforeFreq1Filter(frame, out)), "BeforeFreq1Filter", Copies(0.3F), Null("beforeFreq1Filter")},
        {OP(getAfterFreq1Filter(frame, out)), "AfterFreq1Filter", Copies(0.3F), Null("afterFreq1Filter")},
        {OP(getWaveDepth(frame, out)), "WaveDepth", Copies(0.3F), Null("waveDepth")},
        {OP(getAecFlickerScene(frame, out)), "aecFlickerScene", Copies(int8_t{-2}), Null("flickerScene")},
        {OP(getAEFlickerShutter(frame, out)), "aecFlickerShutter", Copies(9U), Null("flickerShutter")},
        {OP(getAEFlickerGain(frame, out)), "aecFlickerGain", Copies(9U), Null("flickerGain")},
        {OP(GetAECBandingType(frame, out)), "bandingType", Copies(u8{2}), {"W %s() bandingType is NULL!"}},

        {OP(getHAECEnableFlag(frame, out)), "aecHAECEnable", Copies(u8{1}), Null("hAECEnable")},
        {OP(getHAECHistEV(frame, out)), "aecHAECHistEV", Copies(0.3F), Null("pHistEVCmp")},
        {OP(getHAECTarget(frame, out)), "aecHAECTarget", Copies(0.3F), Null("pAeTarget")},
        {OP(getHAECFaceEV(frame, out)), "aecHAECFaceEV", Copies(0.3F), Null("pFaceEV")},
        {OP(GetHaecFaceContrast(frame, out)), "aecHAECFaceContrast", Copies(0.3F), Null("pFaceContrast")},
        {OP(GetHaecDrLumaRatio(frame, out)), "aecDrLumaRatio", Copies(0.3F), Null("pDrLumaRatio"),
         kFrameGuard, kResolverIsNull.AsError()},
        {OP(getHAECColorFrameRatio(frame, out)), "aecHAECColorFrameRatio", Copies(0.3F),
         Null("pColorFrameRatio")},
        {OP(getHAECFn(frame, out)), "AECApertureInfo", Copies(1.8F, 4), Null("aPertureInfo")},
        {OP(GetHAECMaxChannelDiff(frame, out)), "maxChannelDiff", Copies(0.3F), Null("pMaxChannelDiffInfo")},
        {OP(GetHaecSafeShutter(frame, out)), "aecSafeShutter", Copies(0.3F), Null("safeExpo")},
        {OP(GetHaecExif(frame, out)), "AECCoreExif", CopiesRecord(260), Null("aecExif")},
    };
}

// Focus, lens and white balance queries. Several of them answer 0 when their value is missing, so
// the result alone does not tell a caller whether the output was filled.
std::vector<Row> FocusAndColorRows()
{
    // One record serves both white balance queries: twelve bytes of gains come first, and the
    // colour temperature follows at byte 12 as an integer, which is handed out as a float.
    const Source awb{kStats, "AWBFrameControl"};
    const Outcome noAwb{"W %s() pAWBFrameControl is NULL!"};
    const Outcome noRoi{"W %s() pROICoordinate is NULL!"};
    // The region is left, top, width and height, and the output its centre. The halves are cut to
    // integers: 100 + 41 / 2 = 120 and 50 + 21 / 2 = 60.
    const Reading centre = Gives(Words4{100, 50, 41, 21}, Words2{120, 60});
    using Floats2 = std::array<float, 2>;
    // getAFLensPosition and GetFocusDistance read the same tag at bytes 48 and 12. 1e10F is exact
    // as a float and too large for 32 bits, so the contrast value must be widened.
    // GetAFBypassFaceFlag turns any stored 2 into 1 and also answers 1 for a null frame.
    // GetLensInfoFocalLength takes the first and third float and skips the 9.0 between them.
    // GetAFObjectInfo finds its byte and answers 0, but writes nothing.
    return {
        {OP(getAFLensPosition(frame, out, 1, 2)), 0x30000005, Copies(300, 48),
         {"W %s() pAFFrameinfo is NULL!"}, kFrameIsNull, kNeedsNoResolver},
        {OP(getAfStatus(frame, out)), 0x10020, Copies(u8{4}), {"D %s()  getAfStatus is error !", 0},
         kFrameGuard, kNeedsNoResolver},
        {OP(getControlAfMode(frame, out)), 0x08010007, Gives(u8{4}, 4U), {"W %s()  afMode is NULL!"},
         kFrameIsNull, kNeedsNoResolver},
        {OP(getContrastValue(frame, out, 1)), {"org.quic.camera.focusvalue", "FocusValue"},
         Gives(1e10F, 10000000000), {"W %s() focusValue ptr is NULL!"}, kFrameGuard, kResolverIsNullptr},
        {OP(GetFocuspointInfo(frame, out)), {"org.quic.camera2.statsconfigs.AFFrameInfo", "ROICoordinate"},
         centre, noRoi, kFrameGuard, kResolverIsNullptr},
        {OP(GetAFFaceROIForBokeh(frame, out)), "affaceroiforbroke", centre, noRoi, kFrameGuard,
         kResolverIsNullptr},
        {OP(GetAFBypassFaceFlag(frame)), "afbypassface", Returns(u8{2}, 1),
         {"W %s() plogModeEnable is nullptr!", 0}, kFrameGuard.Giving(1), kResolverIsNullptr.Giving(0)},
        {OP(GetFocusDistance(frame, out)), 0x30000005, Copies(2.5F, 12),
         {"D GetFocusDistance AFFrameInformation nullptr"}, kFrameGuard, kNeedsNoResolver},
        {OP(GetSensorFocusLength(frame, out)), "sensorFocusLength", Copies(23.5F),
         {"W %s(), sensorfocalLength is NULL!"}, kFrameGuard, kResolverGuard},
        {OP(GetLensInfoFocalLength(frame, out, out.As<Floats2>()[1])), 0x50000003,
         Gives(std::array{6.5F, 9.0F, 1.4F}, Floats2{6.5F, 1.4F}), {"D %s() pLensInfo is nullptr!", 0},
         kFrameGuard, kNeedsNoResolver},
        {OP(GetAFObjectInfo(frame, &out.As<u8>())), "afobjectinfo", Returns(u8{1}, 0),
         {"W %s()  get afobjectinfo fail!"}, kFramePointer},
        {OP(GetafMotionTrackInfo(frame, out)), "autoTrackInfos", CopiesRecord(11544),
         {"E %s() pNfAutoTrackApkInfo is NULL!", 0}, {"E Focus.cpp:", 0}, kResolverIsNull.AsError().Giving(0)},

        {OP(getAwbGain(frame, &out.As<AwbGainParams>(), 1)), awb, CopiesRecord(12), noAwb},
        {OP(getColorTemperature(frame, out)), awb, Gives(5200U, 5200.0F, 12), noAwb},
    };
}

// Crop, zoom and multi-camera queries. Their values are spread over more sections than those of
// the other tables, and some lie at a special place or carry an extra id bit, so the source of a
// row matters as much as its offset.
std::vector<Row> GeometryRows()
{
    // A result of 0 next to a warning is what these crop queries return for a missing value, while
    // a null frame gives -1.
    const Outcome noIfeCrop{"W %s() get cropinfo fail", 0};
    const Outcome noStreamCrop{"W %s() get StreamCropInfo fail", 0};
    const Outcome noData{"W %s() pData is nullptr!"};
    // A single record describes the cameras, one entry each, and both real-time queries search it
    // for the id they are given.
    const Source zoomInput{"com.qti.chi.multicamerainputmetadata", "InputMetadataOpticalZoom"};
    const Outcome noZoomInput{"W %s() InputMetadataOpticalZoom is null."};
    // Camera 3 is in entries 5 and 6.
    const auto cropOfCamera3 = [](size_t offset) {
        // The words differ from one another, so swapped members are noticed.
        const Words4 crop = {1, 2, 3, 4};
        // An entry has 456 bytes with the camera id at byte 12, which puts the id of entry 5 at
        // 2292. Both entries name camera 3 but only entry 5 gets the crop, so the search must stop
        // at the first match. The rows ask for offset 128 and for 144, the 16 bytes behind it.
        return Reading{Bytes(4376).Put(456 * 5 + 12, 3).Put(456 * 6 + 12, 3).Put(456 * 5 + offset, crop),
                       BytesOf(crop)};
    };
    // Where a row asks for an element, its offset is index times size: window 2 at 2 * 16 = 32,
    // window 3 at 48, and switch point 2 at 2 * 416 = 832. The flag queries differ in what they
    // make of a stored 2: GetStreamCropEnable returns 1 and GetMasterCamera writes true, but
    // GetInsensorZoomFlag writes the 2 and returns 1. Camera id 200 must not turn negative when it
    // is widened. GetSensorframe gathers its four words from bytes 20 and 80.
    return {
        {OP(GetCropRegionInfo(frame, out, 1)), {"org.quic.camera.ifecropinfo", "AppliedCrop"},
         CopiesRecord(16, 32), noIfeCrop, kFramePointer},
        {OP(GetIFECropRegionInfo(frame, out, 1)), {"org.quic.camera.ifecropinfo", "SensorIFEAppliedCrop"},
         CopiesRecord(16, 32), noIfeCrop, kFramePointer},
        {OP(GetScalerCropRegion(frame, out, 2)), {0xD0000, {.camera = 2}}, CopiesRecord(16),
         Null("cropRegion"), kFrameGuard, kNeedsNoResolver},
        {OP(GetFixedFOVCropRegion(frame, out, 1)), "FixedFOVCropRegion", CopiesRecord(16), kQuiet.Giving(0),
         kFrameGuard, kResolverIsNullptr},
        {OP(GetUserCropInfoByCameraIndex(frame, out, 2, 1)), "allDzWindow", CopiesRecord(16, 32),
         kQuiet.Giving(0), kFramePointer},
        {OP(GetIFECropInfoByCameraIndex(frame, out, 3, 1)), "allISPCropWindow", CopiesRecord(16, 48),
         kQuiet.Giving(0), kFramePointer},
        {OP(GetRealTimeUserCropInfo(frame, out, 3)), zoomInput, cropOfCamera3(128), noZoomInput, kFrameGuard,
         kResolverIsNullptr},
        {OP(GetRealTimeIspZoomInfo(frame, out, 3)), zoomInput, cropOfCamera3(144), noZoomInput, kFrameGuard,
         kResolverIsNullptr},
        {OP(GetStreamCropInfo(frame, out, 1)), {"com.qti.camera.streamCropInfo", "StreamCropInfo", kPerStream},
         CopiesRecord(16, 16), noStreamCrop, kFramePointer},
        {OP(GetStreamCropEnable(frame)), {"com.qti.camera.streamCropInfo", "EnableStreamCrop", {}, kUsecase},
         Returns(u8{2}, 1), kQuiet.Giving(0), kFramePointer.Giving(0), kResolverIsNull.Giving(0)},
        {OP(GetIPECropInfo(frame, out, 1)), {"com.qti.cropregions", "ChiNodeResidualCrop", kRealtime},
         CopiesRecord(16), noStreamCrop, kFramePointer},
        {OP(GetSmoothCropRect(frame, out)), {"com.qti.cropregions", "SmoothNodeResidualCrop", kDataList},
         CopiesRecord(16), {"E %s() pChiRect is NULL!"}, {"E %s()  frame is NULL!"}, kResolverIsNull.AsError()},
        {OP(GetCropPixelShift(frame, out)), {"com.qti.chi.pixelshift", "PixelShift"}, CopiesRecord(8),
         kQuiet.Giving(0), kFramePointer},

        {OP(GetFrameZoomRatio(frame)), 0x1002F, Returns(2.5F, 2.5), {"W %s error !", 0},
         Null("frame", "0.0").Giving(0), kNeedsNoResolver},
        {OP(GetSwicthPointZoomRegion(frame, 1, 2, out)), "switchPointdzWindow", CopiesRecord(416, 832),
         {"W pdata == null"}, kFrameGuard, kResolverIsNullptr},
        {OP(GetInsensorZoomFlag(frame, out)), "InSensorZoomFlag", Gives(u8{2}, u8{2}, 0, 1),
         {"W %s() pFlag is NULL!", 0}, kFrameGuardFalse, kNeedsNoResolver},
        {OP(GetIsInSensorZoom(frame, out)), "isInSensorZoom", Copies(u8{2}), kQuiet, kFrameGuard,
         kResolverIsNullptr},
        {OP(GetEnableDissolve(frame, out)), {"enableDissolve", kRealtime, kInput}, Copies(u8{2}), noData,
         kFrameGuard, kResolverIsNullptr},
        {OP(GetSlaveCameraId(frame, out)), {"slaveCameraId", kRealtime, kInput}, Gives(u8{200}, 200), noData,
         kFrameGuard, kResolverIsNullptr},
        {OP(GetDissolveInfo(frame, out)), {"dissolveInfo", kRealtime}, Copies(-7), noData, kFrameGuard,
         kResolverIsNullptr},
        {OP(GetMasterCamera(frame, out)), {"com.qti.chi.multicamerainfo", "MasterCamera"}, Gives(u8{2}, true),
         {"W %s() MasterCamera is NULL!"}, kFrameIsNull},
        {OP(GetSensorframe(frame, out, out.As<Words4>()[1], out.As<Words4>()[2], out.As<Words4>()[3])),
         {kSensor, "sensor_mode_info", {}, kInput},
         {Bytes(88).Put(20, Words2{4000, 3000}).Put(80, Words2{2, 4}), BytesOf(Words4{4000, 3000, 2, 4})},
         {"W %s() pChiSensorModeInfo is nullptr!"}, kFrameGuard, kResolverIsNullptr},
    };
}

// Scene, flash, aperture and motion queries. In this table a result of 1 often means success and 0
// a missing value, the reverse of the queries that answer 0 and -1, so results cannot be carried
// over from one row to the next.
std::vector<Row> SceneAndSensorRows()
{
    // 700 does not fit a byte and 5000000000 does not fit 32 bits, so reads that are too narrow
    // fail. getMotionState and getMotionStat share a tag, but one takes the byte as signed, -2,
    // and the other as unsigned, 200. GetSensorStage reads byte 508 of the record whose word at 64
    // getSensorModeCaps copies. GetAllSensorStages writes four bytes per stage: 3 give 12 bytes,
    // 15 are limited to 40 bytes, and -1 writes nothing and answers 0.
    return {
        {OP(getAecHDRRecommdation(frame, out)), "aecHDRRecommendation", Copies(u8{2}),
         Null("pAecHDRRecommdation"), kFrameGuard, kResolverIsNull.AsError()},
        {OP(GetFrameWaterMark(frame, out)), "templateWaterMarkEnable", Gives(u8{2}, u8{1}), kQuiet},
        {OP(getMasterAiEnable(frame)), "masterAIEnable", Returns(700, 700),
         {"W %s(), MasterAiEnable is NULL!"}, kFrameGuard, kResolverGuard},
        {OP(getAiSceneMode(frame)), "aiSceneHintValue", Returns(700, 700), {"W %s(), AiSceneMode is NULL!"},
         kFrameGuard, kResolverGuard},
        {OP(getRecommDismiss(frame)), "smartSuggestDismiss", Returns(700, 700),
         {"W %s(), RecommDismiss is NULL!"}, kFrameGuard, kResolverGuard},
        {OP(GetMultiSceneflagforMacro(frame)), "multiscene", Returns(u8{2}, 1), kQuiet.Giving(0),
         kFrameGuard.Giving(1), kResolverIsNullptr.AsError().Giving(0)},
        {OP(GetMovieEffectMode(frame, out)), "movieEffectMode", Gives(700U, 700U, 0, 1),
         {"W %s() pFlag is NULL!", 0}, kFrameGuardFalse, kNeedsNoResolver},
        {OP(GetFrameSceneMode(frame, out)), "cameraSceneMode", Gives(-7, -7, 0, 1), kQuiet.Giving(0),
         kFrameGuardFalse, kResolverIsNullptr.Giving(0)},
        {OP(GetSoptShapType(frame, out)), {"com.zerdani.device.capabilities", "videoSpotShapeType"},
         Gives(u8{200}, 200, 0, 1), {"W %s() pShapType is nullptr!", 0}, kFrameGuard.Giving(1),
         kResolverIsNullptr.Giving(0)},
        {OP(GetAiCaptureTimeIndex(frame)), {"timeIndex", {}, kInput}, Returns(5000000000, 5e9),
         Null("pTimeIndex")},

        {OP(GetFlashState(frame, out)), 0x40005, Gives(u8{3}, 3), Null("pFlashState"), kFrameGuard,
         kNeedsNoResolver},
        {OP(getSensorModeIndex(frame, out)), {kSensor, "sensor_mode_index"}, Copies(700),
         {"W %s() pData is nullptr!"}, kFrameGuard, kResolverIsNullptr},
        {OP(getSensorModeCaps(frame, out)), {kSensor, "sensor_mode_info"}, Copies(0x140U, 64),
         {"W %s() plogModeEnable is nullptr!"}, kFrameGuard, kResolverIsNullptr},
        {OP(GetSensorStage(frame, out)), {kSensor, "sensor_mode_info", {}, kInput},
         {Bytes(512).Put(64, 0x40).Put(508, 5), BytesOf(5)}, {"W %s ChiSensorModeInfo is nullptr!"},
         kFrameGuard, {{"W %s GetTagEnum is nullptr!"}}},
        {OP(GetAllSensorStages(frame, out, 15)), "sensorStages", CopiesRecord(40), kQuiet, kFrameGuardFalse,
         kNeedsNoResolver},
        {OP(GetAllSensorStages(frame, out, 3)), "sensorStages", CopiesRecord(12), kQuiet, kFrameGuardFalse,
         kNeedsNoResolver},
        {OP(GetAllSensorStages(frame, out, -1)), "sensorStages", Returns(1, 0), kQuiet, kFrameGuardFalse,
         kNeedsNoResolver},
        {OP(GetApertureVal(frame, out)), 0x08080000, Copies(1.8F), Null("pGain"), kFrameGuard,
         kNeedsNoResolver},
        {OP(GetapertureLevel(frame, out)), "apertureValue", Copies(700), {"W %s() apertureValue is NULL!"}},
        {OP(getMotionSpeed(frame, out)), "motionSpeedValue", Copies(0.3F), Null("motionSpeed")},
        {OP(getGyroSpeed(frame, out)), "aecGyroSpeed", Copies(0.3F), Null("gyroSpeed")},
        {OP(getMotionState(frame, out)), "motionStat", Copies(int8_t{-2}), Null("motionState")},
        {OP(getMotionStat(frame, out)), "motionStat", Copies(u8{200}), {"W %s() motionStat is NULL!"}},
    };
}

// Timestamps, video state and stabilisation queries. Many are silent about an absent value and
// return 0, so kQuiet.Giving(0) is the expectation for a frame that simply does not have the
// feature's tag.
std::vector<Row> TimingAndEisRows()
{
    // Two queries read this one timestamp. They hand out the same eight bytes but log different
    // lines when it is missing.
    const Source qtimer{"org.quic.camera.qtimer", "timestamp"};
    // GetUrgentCapSkipLp has two rows, as a stored 1 gives -1 and a stored 0 gives 0.
    // GetEISPointOffset divides two members of the matrix by a third: 12 / 2 = 6 and -6 / 2 = -3.
    // GetWarpsCropTransform answers 1 though the stored byte is 0, and its line for an absent
    // value has priority I, which does not count as a complaint. GetEnableEIS returns the 200
    // unchanged, whereas isVideoEnd makes 1 out of 2.
    return {
        {OP(getQtimeSofTimeStamp(frame, out, 1)), qtimer, CopiesRecord(8), {"W %s() timestamp ptr is NULL!"},
         kFrameGuard, kResolverIsNullptr},
        {OP(GetFrameQtime(frame, out, 1)), qtimer, CopiesRecord(8),
         {"W %s() qtimer timestampInfo is nullptr!"}, {"W %s("}, kResolverIsNullptr},
        {OP(getTimeStampInfo(frame, out)), {"timeInterval", kRealtime}, CopiesRecord(8),
         {"W %s() timestamp interval is null.", 0}, kFrameGuard, kResolverIsNullptr},
        {OP(getRollingShutter(frame, out)), 0xE001A, CopiesRecord(8),
         {"W %s: nullptr RollingShutterSkew get error!"}, {"W %s: frame is nullptr!"}, kNeedsNoResolver},
        {OP(getEisCostTime(frame, out)), {"com.qti.node.eisv3", "EISv3Sequence3TimeCost", kRealtime},
         CopiesRecord(8, 8), {"W %s() eis cost time tag is null", 0}, kFrameGuard, kResolverIsNullptr},
        {OP(isVideoEnd(frame)), {"org.quic.camera.recording", "endOfStream"}, Returns(u8{2}, 1),
         kQuiet.Giving(0), kFrameGuard.Giving(1), kResolverIsNullptr.Giving(0)},
        {OP(GetUrgentCapSkipLp(frame)), "urgentcap-skip", Returns(u8{1}, -1), kQuiet.Giving(0), kFrameGuard,
         kResolverIsNull.AsError()},
        {OP(GetUrgentCapSkipLp(frame)), "urgentcap-skip", Returns(u8{0}, 0), kQuiet.Giving(0), kFrameGuard,
         kResolverIsNull.AsError()},
        {OP(getLutInfo(frame, out)), {"scaleLutInfo", kRealtime}, CopiesRecord(40),
         {"W %s() get scale lut tag fail"}},

        {OP(GetEisEnabled(frame, out)), {kEis, "Enabled", kRealtime, kUsecase}, Gives(u8{2}, true), kQuiet,
         kFrameIsNull},
        {OP(GetEISInputPortDimension(frame, out)), {kEis, "StabilizationMargins", kRealtime, kUsecase},
         CopiesRecord(8, 8), kQuiet.Giving(0), kFrameIsNull.Giving(0), kResolverIsNull.Giving(0)},
        {OP(GetEISPointOffset(frame, out)),
         {"org.quic.camera2.ipeicaconfigs", "ICAInPerspectiveTransform", kDataList},
         {Bytes(360).Put(24, 12.0F).Put(36, -6.0F).Put(48, 2.0F), BytesOf(std::array{6.0F, -3.0F})},
         {"W %s() get GetEISPointOffset fail", 0}, kFramePointer, {{"W %s() getTagEnum is NULL frame !"}}},
        {OP(GetEISThresholdFix(frame)), "EISThresholdFix", Returns(0.25F, 0.25), kQuiet.Giving(0),
         kFramePointer.Giving(0), kResolverIsNull.Giving(0)},
        {OP(GetEnableEIS(frame)), "SATBypassIPECrop", Returns(u8{200}, 200), kQuiet.Giving(0),
         kFramePointer.Giving(0), kResolverIsNull.Giving(0)},
        {OP(GetWarpArray(frame, out)), {"mainSATWarp", kRealtime}, CopiesRecord(36), kQuiet, kFrameGuard,
         kResolverIsNullptr},
        {OP(GetFullWarpArray(frame, out)), {"fullSATWarp", kRealtime}, CopiesRecord(36), kQuiet, kFrameGuard,
         kResolverIsNullptr},
        {OP(GetWarpsCropTransform(frame)), {"com.qti.chi.warpsTransform", "warpsCropTransform", kDataList},
         Returns(u8{0}, 1), {"I %s: pData(", 0}, kFramePointer.Giving(0), kResolverIsNull.Giving(0)},
        {OP(getICAWarpInfo(frame, out)),
         {"org.quic.camera2.normalipeicaconfigs", "NormalICAInPerspectiveTransform"},
         // The three bytes of padding after 12 and after 344 stay as they were.
         {CopiesRecord(360).stored, CopiesRecord(360).output.Put(13, std::array<u8, 3>{0xA5, 0xA5, 0xA5})
                                                            .Put(345, std::array<u8, 3>{0xA5, 0xA5, 0xA5})},
         {"W %s() pPerspectiveTransform is NULL!"}, kFrameGuard, kResolverGuard},
    };
}
// clang-format on

class QueriesTest : public DeviceTest {
protected:
    // Builds each table anew and passes its rows to check one by one. A row lives only until its
    // table has been walked, so check must not keep a reference to it. A table that is not listed
    // here is not tested at all.
    template <typename Check>
    static void ForEachRow(Check check)
    {
        for (const auto rows :
             {ExposureRows, FocusAndColorRows, GeometryRows, SceneAndSensorRows, TimingAndEisRows}) {
            for (const Row& row : rows()) {
                // Adds the call's text to a failure message, which would otherwise point to the
                // shared helper and not tell which row went wrong.
                SCOPED_TRACE(row.operation.text);
                check(row);
            }
        }
    }

    // The frame holds the row's value and nothing else, so a query that depends on some other tag
    // fails its row.
    static TestFrame FrameWith(const Row& row)
    {
        return TestFrame().Set(row.source.Id(), row.reading.stored, row.source.place);
    }

    // Runs the query on a frame of its own and compares the return value and the output bytes. The
    // device is a parameter because rows without a resolver must pass on the bare device too.
    static void ExpectReading(const Row& row, DeviceBase& device)
    {
        Output out;
        EXPECT_EQ(row.operation.call(device, FrameWith(row), out), row.reading.result);
        const uint8_t* written = out;
        EXPECT_THAT(row.reading.output, testing::ElementsAreArray(written, row.reading.output.size()));
        // The comparison above covers the expected bytes only. This one catches a query that
        // writes past them, or one that writes at all where the expected output is empty.
        EXPECT_LE(out.WrittenBytes(), row.reading.output.size());
    }

    // Compares the result, the number of complaints and the wording. For getControlAfMode and a
    // null frame, kFrameIsNull becomes \"W DeviceBase: getControlAfMode: getControlAfMode()  frame
    // is NULL frame !\".
    void ExpectOutcome(const Operation& operation, DeviceBase& device, ZqCamera::Frame* frame,
                       const Outcome& outcome)
    {
        const std::string name(operation.text, std::strcspn(operation.text, "("));
        const std::string origin = " DeviceBase: " + name + ": ";
        // The operation runs in here, so the log can be counted only after this call.
        ExpectAnswer(operation, device, frame, {outcome.result});

        const size_t complaints = CountLogged("W" + origin) + CountLogged("E" + origin);
        EXPECT_EQ(complaints, outcome.line.starts_with('W') || outcome.line.starts_with('E') ? 1U : 0U);
        if (!outcome.line.empty()) {
            // Skips the priority letter and the blank after it. The origin has to go between the
            // letter and the text.
            std::string text = outcome.line.substr(2);
            // Only the first \"%s\" is replaced, which is enough for the lines in this file.
            if (const size_t at = text.find("%s"); at != std::string::npos) {
                text.replace(at, 2, name);
            }
            EXPECT_TRUE(Logged(outcome.line[0] + origin + text));
        }
    }
};

TEST_F(QueriesTest, EachHandsOutItsValueAndNothingMore)
{
    ForEachRow([&](const Row& row) { ExpectReading(row, Device()); });
}

// Runs each query on the fixture's empty frame, on a null frame and on a device without functions.
// In the last case the frame does hold the value, so a complaint can only come from the missing
// GetTagEnum.
TEST_F(QueriesTest, EachSaysWhatIsMissingAndWritesNothing)
{
    const auto bareDevice = MakeDeviceWithoutFunctions();
    ForEachRow([&](const Row& row) {
        ExpectOutcome(row.operation, Device(), frame, row.absent);
        ExpectOutcome(row.operation, Device(), nullptr, row.noFrame);
        if (row.noResolver) {
            ExpectOutcome(row.operation, *bareDevice, FrameWith(row), *row.noResolver);
        } else {
            // Without a listed outcome the row claims to need no resolver, and is held to that: it
            // must deliver its value here as well.
            ExpectReading(row, *bareDevice);
        }
    });
}

// A key that cannot be resolved may leave the id at 0. A query that went on regardless would look
// up tag 0, or just its extra bit, and could hand out what is stored there.
TEST_F(QueriesTest, AKeyThatDoesNotResolveIsAbsentAndNotTagZero)
{
    ForEachRow([&](const Row& row) {
        // Rows with a number have nothing to resolve and are skipped.
        if (const Source& source = row.source; source.key != nullptr) {
            Host::Hal::HideTag(source.section, source.key);
            TagId zero = source.Id();
            // Stores the row's own value under the id that an unresolved key would end up with: 0
            // for most sources without extra bits, 0x08000000 for enableDissolve. The query must
            // still report the value as absent.
            zero.id = source.bits;
            ExpectOutcome(row.operation, Device(), FrameWith(row).Set(zero, row.reading.stored, source.place),
                          row.absent);
        }
    });
}

TEST_F(QueriesTest, NoneAllocates)
{
    // Fetched once in advance, so that the counted code contains nothing but the query.
    DeviceBase& device = Device();
    // The HAL builds its tag registry on first use.
    uint32_t id = 0;
    // Without this first lookup the registry would be built during the first counted query that
    // resolves a key, and be charged to it.
    Host::Hal::GetTagEnum(kStats, "AECFrameControl", &id);

    ForEachRow([&](const Row& row) {
        // Frame and output are made outside the lambda, because building a frame allocates and
        // only the query itself is to be counted.
        const TestFrame source = FrameWith(row);
        Output out;
        const auto query = [&] {
            // One query logs its value as an error, and recording a line allocates.
            __android_log_set_minimum_priority(ANDROID_LOG_FATAL);
            row.operation.call(device, source, out);
        };
        EXPECT_EQ(CountAllocations(query), 0U);
    });
}

TEST_F(QueriesTest, AMissingOutputOrAnIndexOutOfRangeIsRefused)
{
    // Puts 5000 bytes under the tags of all rows, so that the refusals below cannot come from a
    // missing value. Rows that share a tag and place simply overwrite each other.
    ForEachRow([&](const Row& row) { frame.Set(row.source.Id(), Bytes(5000), row.source.place); });
    // An entry index of 3 or -1 is reported just like a missing record, although the record is in
    // the frame.
    const Outcome noEntry{"W pAECFrameControl is NULL!"};
    const Outcome negative{"W index < 0 is true, return -1!"};
    // Null outputs come first and bad indices last. The answers are not uniform: many return -1
    // with a guard line, some return 0 with a warning, and getActualExposure returns 0 without a
    // word. The three entries of the exposure record have the indices 0 to 2, which makes 3 the
    // first one out of range.
    const std::pair<Operation, Outcome> cases[] = {
        {OP(getIso(frame, nullptr, 1, 2, 3)), Null("iso")},
        {OP(GetWaterMarkIso(frame, nullptr, 1, 2)), Null("iso")},
        {OP(GetTotalGain(frame, nullptr, 1, 2, 3)), Null("iso")},
        {OP(GetAECCGRatio(frame, nullptr)), Null("cgRatioOut")},
        {OP(GetIsoValue(frame, nullptr)), Null("isoValue")},
        {OP(getActualExposure(frame, nullptr, 1, 2, 3)), kQuiet.Giving(0)},
        {OP(getAeCoff(frame, nullptr)), Null("coff")},
        {OP(getTline(frame, nullptr)), Null("out")},
        {OP(GetAvgLum(frame, nullptr)), Null("avgLum")},
        {OP(GetAecSafeGain(frame, nullptr)), {"W out == nullptr is true!", 0}},
        {OP(getAELv(frame, nullptr)), {"W %s: input is nullptr!"}},
        {OP(getVCMCode(frame, nullptr, 1, 0)), Null("code")},
        {OP(ObtainVCMCode(frame, nullptr, 0)), Null("code")},
        {OP(getAfAccurate(frame, nullptr)), Null("afcode")},
        {OP(getContrastValue(frame, nullptr, 1)), Null("disableStat")},
        {OP(GetNexilFocusRequestInfo(frame, out, nullptr)), {"W trackObject == nullptr", 0}},
        {OP(setAFBigData(frame, nullptr)), {"E memcpy_s error in deviceBase: fun:%s", 0}},
        {OP(GetSmoothCropRect(frame, nullptr)), {"W %s(", 0}},
        {OP(ConvertInputMetadata(frame, nullptr)), {"W satInput == nullptr is true!", 0}},
        {OP(getPixFmt(frame, nullptr, 0)), {"W %s()  fmt is NULL !"}},
        {OP(getSensorModeIndex(frame, nullptr)), Null("mSensorModeCaps")},
        {OP(getSensorModeCaps(frame, nullptr)), Null("sensorModeCaps")},
        {OP(GetSensorStage(frame, nullptr)), Null("sensorStage")},
        {OP(GetAllSensorStages(frame, nullptr, 1)), Null("out")},
        {OP(getQtimeSofTimeStamp(frame, nullptr, 1)), Null("softimestamp")},
        {OP(GetWarpArray(frame, nullptr)), Null("out")},
        {OP(getICAWarpInfo(frame, nullptr)), Null("transform")},

        {OP(GetExposureTime(frame, 3, out)), noEntry},
        {OP(GetExposureLinearGain(frame, -1, out)), noEntry},
        {OP(GetUserCropInfoByCameraIndex(frame, out, -1, 1)), negative},
        {OP(GetSwicthPointZoomRegion(frame, 1, -1, out)), negative},
    };
    for (const auto& [operation, outcome] : cases) {
        SCOPED_TRACE(operation.text);
        ExpectOutcome(operation, Device(), frame, outcome);
    }
}

// The operations that write, call the host, or read several values. The test HAL lends no focus functions.
TEST_F(QueriesTest, TheOthersSurviveWhateverIsMissing)
{
    // no and done are equal and only read differently: no is the answer of a query, done that of
    // an operation that has nothing to report.
    const Response no{0};
    const Response done{0};
    // The output is written although the value is missing, so the caller's old content does not
    // survive such a call.
    const Response filled{.result = 0, .writesOutput = true};
    const Response zeroed{.writesOutput = true};

    // The answers stand in the order null frame, device without functions, frame without the
    // value. Setting a value needs no earlier one, so the last two succeed here.
    Sweep(OP(SetIso(frame, 100, 0, 0)), {{-1, "frame == nullptr"}, done, done});
    Sweep(OP(SetActualExposure(frame, 100, 0, 0)), {{-1, "frame == nullptr"}, done, done});
    // Without a list the default answer is expected in all three situations.
    Sweep(OP(GetTotalGain(frame, out, 1, 0, 0)));
    Sweep(OP(getAeGainExpo(frame, out, out)), {done, done, done});
    // Of the three situations only the frame without the value touches the output here; the two
    // guards return before it is written.
    Sweep(OP(getAeCoff(frame, out)), {{}, {-1, "m_customEntry.GetTagEnum == nullptr"}, zeroed});
    Sweep(OP(getAELv(frame, &out.As<int>())));
    Sweep(OP(GetAEConvergeState(frame)), {no, no, no});

    // getVCMCode and setVcmCode name the null frame in their line, while ObtainVCMCode has no line
    // of its own to check.
    Sweep(OP(getVCMCode(frame, out, 1, 0)),
          {{-1, "frame is NULL frame !"}, {}, {-1, "pAFFrameinfo is NULL!"}});
    Sweep(OP(ObtainVCMCode(frame, out, 0)));
    Sweep(OP(setVcmCode(frame, 1, 0)), {{-1, "frame is NULL frame !"}});
    Sweep(OP(getActuatorAFStatus(frame, out, 0)));
    Sweep(OP(getActuatorAFDefocus(frame, out, 0)));
    Sweep(OP(getAfAccurate(frame, out)), {{}, filled, filled});
    Sweep(OP(GetAFConvergeState(frame)), {no, no, no});
    // All three answers are 0, so a caller cannot tell them apart by the result. The log line, or
    // the output that is written in the last case, makes the difference.
    Sweep(OP(GetNexilFocusRequestInfo(frame, out, out)),
          {{0, "AutoTrack-ConvertBack: GetNexilFocusRequestInfo() frame is NULL frame!"},
           {0, "AutoTrack-ConvertBack: GetNexilFocusRequestInfo() getTagEnum is nullptr!"},
           filled});
    Sweep(OP(saveAFBigDataInfo(frame, 0)), {{}, done, done});
    Sweep(OP(setAFBigData(frame, out)), {{}, filled, filled});

    Sweep(OP(SetScalerCropRegion(frame, {}, 0)), {{}, done, done});
    Sweep(OP(ConvertInputMetadata(frame, &out.As<u8>())),
          {{0, "frame == nullptr is true!"}, done, {0, "InputMetadataOpticalZoom is null."}});
    // GetSensorDimension answers 1 and writes its output even when the frame has no value, unlike
    // on a device without functions, where it answers 0 and writes nothing.
    Sweep(OP(GetSensorDimension(frame, out)), {{0, "get crop region info error!"}, no, {1, nullptr, true}});
    // This call takes no frame, so the null frame changes nothing and the first and last answers
    // agree. Only the missing host function is reported.
    Sweep(OP(GetCurCameraFullSize(0, out)), {no, {0, "GetSensorFullSize is NULL !"}, no});
    Sweep(OP(GetEisMarginRatio(frame, out, out)), {{-1, "frame is NULL frame !"}, {}, filled});
    Sweep(OP(setDisplayWarpInfoToDevice(frame, out)), {{-1, "frame point is NUll return"}, {}, done});
    Sweep(OP(setVideoWarpInfoToDevice(frame, out)), {{-1, "frame point is NUll return"}, {}, done});
    // Only the null frame is checked, as an outcome and not in a sweep, which also pins the number
    // of complaints to one.
    ExpectOutcome(OP(getPixFmt(frame, out, 0)), Device(), nullptr, kFrameIsNull);
}

}  // namespace
}  // namespace Testing
