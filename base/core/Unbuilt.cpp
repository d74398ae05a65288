// Operations that are not built yet. Each says so and fails, until a definition elsewhere takes its place.
#include "base/core/DeviceBaseImpl.h"

// Gives the listed DeviceBaseImpl operations a weak body, so the program links whether or not
// another object file defines them. At link time an ordinary definition replaces the weak one
// without a duplicate-symbol error, as those in Statistics.cpp and Timing.cpp do. Each body
// ignores its arguments, calls Unavailable to log an error, and returns the failure value written
// beside it, or nothing if it is void. Output parameters are never written, so callers keep
// whatever they put there. The choice is made per function: replacing one leaves its neighbours as
// they are.
#define KIV_FALLBACK __attribute__((weak))

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

// Result is deduced from the argument, and the calling function's return then converts it: -1 is
// an int, false a bool, nullptr a std::nullptr_t that fits any pointer type. The default for site
// is evaluated where the call is written, so the log points at the operation and not at this
// helper. A wrapper put between the two would have to pass its own caller's site along.
template <typename Result>
Result Unavailable(Result failure, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    // Logged on every call, with no limit in this function, so an operation that is called once
    // per frame adds an error line per frame.
    KIV_LOG_AT(site, ANDROID_LOG_ERROR, "this operation is unavailable");
    return failure;
}

}  // namespace

// clang-format off
KIV_FALLBACK int DeviceBaseImpl::EnableNCSLink(ZQSensorType) { return Unavailable(-1); }
// A separate symbol from EnableNCSLink. If just one of the pair is defined elsewhere, the other
// still lands here and returns -1, so add such definitions in pairs.
KIV_FALLBACK int DeviceBaseImpl::DisableNCSLink(ZQSensorType) { return Unavailable(-1); }
// Gives 0 where most neighbours give -1. A caller that tests for nonzero therefore carries on,
// with the gsensorData it passed still holding its earlier contents.
KIV_FALLBACK int DeviceBaseImpl::GetGsensorData(gsensorData*) { return Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::GetSpectralData(float*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetGyroVec(gyroInfo_t*, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetManualAEParam(zq::ZqaIppFrame*, int, int, uint32_t) { return Unavailable(-1); }
// With no parameters, the index can only arrive as the return value, so test for -1 before using
// it. Passed to Tag::OfCamera, -1 would be cast to uint32_t and select camera 4294967295.
KIV_FALLBACK int DeviceBaseImpl::GetCurrentSingleSensorCamIndex() { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::stopManualAe() { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::DisableManualAf(uint32_t) { return Unavailable(-1); }
// Also 0, with both int references unwritten. A caller that set them to 5 and 7 reads 5 and 7
// afterwards and sees a result of 0, so the starting values matter.
KIV_FALLBACK int DeviceBaseImpl::GetActualAEC(uint32_t, int&, int&) { return Unavailable(0); }
// Follows GetActualAEC in returning 0: the float keeps the caller's value, and the log line is the
// one sign that nothing was read.
KIV_FALLBACK int DeviceBaseImpl::GetAFLensInfo(uint32_t, float&) { return Unavailable(0); }
// Has no output parameter, so -1 arrives where a width is expected. Check the sign before shifting
// by it, because shifting by a negative count is undefined in C++.
KIV_FALLBACK int DeviceBaseImpl::GetBitWidth(uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetAFMode(int, bool) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetSensorTemperature(int, _zqa_sensor_temp*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::OpenLaser() { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::CloseLaser() { return Unavailable(-1); }
// As a bare condition -1 counts as true. Compare the status with the value wanted instead of
// testing it for nonzero.
KIV_FALLBACK int DeviceBaseImpl::GetLaserStatus() { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetupTOFLink() { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::TearDownTOFLink() { return Unavailable(-1); }
// The 0 is there only to give the template a type to deduce, and the result is dropped. A void
// operation cannot report failure to its caller, so the log is the only trace and the caller's
// data stays as it was.
KIV_FALLBACK void DeviceBaseImpl::GetSingleRanging(SingleLaserRangingData&) { Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::GetMultiRanging(MultiLaserRangingData&) { return Unavailable(-1); }
// Taking DepthSensorInfo by value requires its complete type at this definition, so
// DeviceBaseImpl.h must bring in the full struct and not just a forward declaration. The same
// holds for the other class parameters passed by value below.
KIV_FALLBACK int DeviceBaseImpl::EnableNCSDepthLink(DepthSensorInfo) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::DisableNCSDepthLink() { return Unavailable(-1); }
// Neither the count nor the buffer is looked at. After -1 the samples are whatever the caller had
// there, so they must not be walked up to the requested count.
KIV_FALLBACK int DeviceBaseImpl::GetLatestDepthSamples(DtofData*, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetDepthSamplesByTimestamp(DtofData*, uint32_t, uint64_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetTarvikDtofStatus() { return Unavailable(-1); }
// The string is passed by value, so the caller's copy is still made and destroyed although this
// body ignores it.
KIV_FALLBACK int DeviceBaseImpl::GetDepthEEPROM(std::string, DepthEEPROMInfo&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::IsDepthSensor(int, char*, int*) { return Unavailable(-1); }
// Neither pointer is read, so a null frame and a valid one give the same -1. The null checks and
// their messages belong to the definitions that replace these bodies.
KIV_FALLBACK int DeviceBaseImpl::getLaserInfo(zq::ZqaIppFrame*, ZqLaserInfo*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getLaserSuperMacroInfo(zq::ZqaIppFrame*, ZqLaserInfo*, MacroMultiLaserCondition*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getSensorName(zq::ZqaIppFrame*, char*, int, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getSensorPosition(zq::ZqaIppFrame*, int*) { return Unavailable(-1); }
// The id is handed out by reference and not set here. An uninitialised variable passed in remains
// uninitialised, so look at the result before the id.
KIV_FALLBACK int DeviceBaseImpl::getPhysicalCameraId(zqa_camera_index, zqa_physical_camera_id&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::TransformLogicalId2PhysicalId(uint8_t, zqa_physical_camera_id&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::TransformSensorId2PhysicalId(uint8_t, zqa_physical_camera_id&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::TransformLogicalId2MaskId(uint8_t, zqa_camera_index&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetActiveArraySize(uint8_t, SizeItem&) { return Unavailable(-1); }
// The return type is uint8_t, in which -1 would turn into 255. The 0 used instead can also be read
// as the first index, so the result alone does not show that the mapping failed.
KIV_FALLBACK uint8_t DeviceBaseImpl::mapMultiMask2Idx(uint8_t) { return Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::GetInstanceId(zq::ZqaIppFrame*) { return Unavailable(-1); }
// The answer is an int and not a bool, so `if (getLogModeEnable(frame))` takes its branch on -1.
// Compare with the expected value.
KIV_FALLBACK int DeviceBaseImpl::getLogModeEnable(zq::ZqaIppFrame*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getLogModeVersion(zq::ZqaIppFrame*) { return Unavailable(-1); }
// False is both the failure value and an ordinary answer. Callers take the branch for "no", and
// only the log tells the two cases apart.
KIV_FALLBACK bool DeviceBaseImpl::GetProperty() { return Unavailable(false); }
// Two output pointers and no result: set both integers before the call, since afterwards nothing
// shows that they were left alone.
KIV_FALLBACK void DeviceBaseImpl::getQuadSensorResolutionMap(int*, int*) { Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::GetApertures(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
// The limit comes back as the return value, so -1 must be caught before it is used as a bound:
// std::min(800, -1) is -1, which would replace every usable gain.
KIV_FALLBACK int DeviceBaseImpl::getMaxAGainValue(int) { return Unavailable(-1); }
// 0 reads as "not supported", which keeps callers off the feature. A -1 here would become 255 in
// uint8_t and count as true.
KIV_FALLBACK uint8_t DeviceBaseImpl::IsExtremeCaptureSupported() { return Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::GetCameraMacroState() { return Unavailable(-1); }
// The pointer behind the uint8_t** is not set, not even to null. Start it at nullptr, and use it
// only after a true result.
KIV_FALLBACK bool DeviceBaseImpl::GetMultiCameraInfoForVideoBokeh(uint8_t**) { return Unavailable(false); }
// The nullptr literal deduces std::nullptr_t, which converts to the pointer type on return.
// Callers have to test the pool before they dereference it.
KIV_FALLBACK ResourcePoolLegacy* DeviceBaseImpl::GetResourcePoolLegacy() { return Unavailable(nullptr); }
KIV_FALLBACK int DeviceBaseImpl::GetJpegThumbnailSize(zq::ZqaIppFrame*, int&, int&, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetJpegThumbnailSize(zq::ZqaIppFrame*, int, int, int) { return Unavailable(-1); }
// Nothing is recorded in the frame: the value is dropped and -1 returned. This goes for the
// SetExif operations that follow too, so a caller that ignores the result loses the value with no
// trace but the log.
KIV_FALLBACK int DeviceBaseImpl::SetExifFocusLength(zq::ZqaIppFrame*, float) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetExifBestMomentNumber(zq::ZqaIppFrame*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetExifWonderfulType(zq::ZqaIppFrame*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetExifAISceneResult(zq::ZqaIppFrame*, uint8_t*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetExifFrontFlashMode(zq::ZqaIppFrame*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetExifBackControlAEMode(zq::ZqaIppFrame*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetExifLightPaitingFlashState(zq::ZqaIppFrame*, int) { return Unavailable(-1); }
// Stores nothing, so it has to be replaced together with GetCaptureTimestamp. With only the setter
// defined elsewhere, reading the time back would still return -1.
KIV_FALLBACK int DeviceBaseImpl::SetCaptureTimestamp(zq::ZqaIppFrame*, int64_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetCaptureTimestamp(zq::ZqaIppFrame*, int64_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetFakeIso(zq::ZqaIppFrame*, uint32_t, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetFakeExpo(zq::ZqaIppFrame*, int64_t, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetVmMotionSpeed(zq::ZqaIppFrame*, float) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetEisOffsetInfo(zq::ZqaIppFrame*, PreviewEisOffsetInfo) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetVmStageSceneResult(zq::ZqaIppFrame*, uint32_t) { return Unavailable(-1); }
// Unlike the setters above, this one has no result, so the caller cannot learn that its setting
// was dropped.
KIV_FALLBACK void DeviceBaseImpl::SetBeautyIppDelayOneFrame(zq::ZqaIppFrame*, uint8_t) { Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::OperIRMode(const char*, uint8_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::CloseIRMode(const char*, uint8_t) { return Unavailable(-1); }
// The path is not opened and no file is created. A later ReadDevicesMetadata on the same path does
// not depend on this call.
KIV_FALLBACK int DeviceBaseImpl::DumpDevicesMetadata(zq::ZqaIppFrame*, const char*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::ReadDevicesMetadata(zq::ZqaIppFrame*, const char*, int) { return Unavailable(-1); }
// Statistics.cpp defines this and the seven operations after it, so these bodies take effect only
// in a link without those definitions. The -1 agrees with what the full version returns when it
// cannot produce statistics.
KIV_FALLBACK int DeviceBaseImpl::GetAeAwbStatistics(zq::ZqaIppFrame*, _AE_AWB_Statistics*, uint32_t*, uint32_t) { return Unavailable(-1); }
// The three counts stay unassigned, as they do on the failing paths of the full version, so
// callers need a single rule: read them only after 0.
KIV_FALLBACK int DeviceBaseImpl::GetAECMatrix(zq::ZqaIppFrame*, uint32_t&, uint32_t&, uint32_t&, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getLumMatrix(zq::ZqaIppFrame*, uint32_t*, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getHistMatrix(zq::ZqaIppFrame*, uint32_t*, uint32_t) { return Unavailable(-1); }
// GetAeAwbStatistics ignores this result. With this body in force it would go on with its
// zero-filled arrays, and both luma histograms would count as empty.
KIV_FALLBACK int DeviceBaseImpl::getYChanelHist(zq::ZqaIppFrame*, uint32_t*, uint32_t, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetYuvHistData(zq::ZqaIppFrame*, uint32_t*, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetBitDepth(zq::ZqaIppFrame*, uint32_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAIAEOutput(zq::ZqaIppFrame*, debug_3A_AIAE_Output*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetZSLSelectedInfo(zq::ZqaIppFrame*, ZSLSelectedInfo&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetZSLFrameMeta(zq::ZqaIppFrame*, ZSLFrameMeta&) { return Unavailable(-1); }
// Takes its record as const and keeps no copy, so PickupSelectZSLData has nothing to give back.
// The two exchange data through the frame or the object and should be defined as a pair.
KIV_FALLBACK int DeviceBaseImpl::DepositSelectZSLData(zq::ZqaIppFrame*, const SELECTED_FRAMES_EXIF&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::PickupSelectZSLData(zq::ZqaIppFrame*, SELECTED_FRAMES_EXIF&) { return Unavailable(-1); }
// Three references and no result. Give the flag and both floats their defaults before the call,
// because those are exactly the values that will be used after it.
KIV_FALLBACK void DeviceBaseImpl::loadCropcfg(bool&, float&, float&) { Unavailable(0); }
// False with the int reference untouched: the id means something only after a true result.
KIV_FALLBACK bool DeviceBaseImpl::IsRawCropSnapshotId(int&) { return Unavailable(false); }
KIV_FALLBACK int DeviceBaseImpl::Save3AHistoryInfo(zq::ZqaIppFrame*, uint8_t, int) { return Unavailable(-1); }
// Three outputs hang on one result: the record, the int and the bool all keep their old contents
// on -1, so none of them can serve as a sign of success.
KIV_FALLBACK int DeviceBaseImpl::save3AHistoryInfoPD(zq::ZqaIppFrame*, uint8_t, debug_3A_infoPD&, int&, bool&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAWBDebugInfo(zq::ZqaIppFrame*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetCustom3ADebugInfo(zq::ZqaIppFrame*, debug_3A_info*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::save3ADebugInfo(zq::ZqaIppFrame*, debug_3A_info*) { return Unavailable(-1); }
// Getter and setter are independent symbols here. SetIso returns -1 without storing anything, so a
// value passed to it cannot be read back through getIso.
KIV_FALLBACK int DeviceBaseImpl::getIso(zq::ZqaIppFrame*, int*, int, int, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetIso(zq::ZqaIppFrame*, int, int, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetWaterMarkIso(zq::ZqaIppFrame*, int*, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetTotalGain(zq::ZqaIppFrame*, int*, int, int, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetAECCGRatio(zq::ZqaIppFrame*, float*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAeGain(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAeGainExpo(zq::ZqaIppFrame*, uint32_t*, uint32_t*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetIsoValue(zq::ZqaIppFrame*, int*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetExposureSensitivity(zq::ZqaIppFrame*, int, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetExposureLinearGain(zq::ZqaIppFrame*, int, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetExposureTime(zq::ZqaIppFrame*, int, uint64_t&) { return Unavailable(-1); }
// Void with a pointer output. A gain left at 0 by the caller stays 0, so start from a value that
// the later arithmetic can bear.
KIV_FALLBACK void DeviceBaseImpl::GetAecSafeGain(zq::ZqaIppFrame*, float*) { Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::getDrcGain(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getRealGainAndLineCount(zq::ZqaIppFrame*, float&, uint32_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getSmartAEMaxAGainValue(zq::ZqaIppFrame*) { return Unavailable(-1); }
// Two overloads share this name, and their parameter lists give them different symbols. Defining
// the one with int* elsewhere leaves the one with float& below in force, and calls to that one
// still return -1.
KIV_FALLBACK int DeviceBaseImpl::getActualExposure(zq::ZqaIppFrame*, int*, int, int, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getActualExposure(zq::ZqaIppFrame*, float&, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetActualSensorExpo(zq::ZqaIppFrame*, uint64_t&, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetActualExposure(zq::ZqaIppFrame*, int64_t, int, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetSensorMinExposureTime(zq::ZqaIppFrame*, int64_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAeCoff(zq::ZqaIppFrame*, zqa_ae_coff*) { return Unavailable(-1); }
// Takes a pointer where getSensorTline takes a reference. Both leave the caller's int64_t
// unchanged.
KIV_FALLBACK int DeviceBaseImpl::getTline(zq::ZqaIppFrame*, int64_t*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getSensorTline(zq::ZqaIppFrame*, int64_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getDeviceEnvLuma(zq::ZqaIppFrame*, int*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getDeviceCurrentLuma(zq::ZqaIppFrame*, uint32_t*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getCurrentLuma4Ovrin(zq::ZqaIppFrame*, uint32_t*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetSmartAECurLuma(zq::ZqaIppFrame*, float*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getDeviceTargetLuma(zq::ZqaIppFrame*, uint32_t*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetVeltoAEtarget(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetVeltoAESafeTarget(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetAvgLum(zq::ZqaIppFrame*, uint32_t*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getLVvalue(zq::ZqaIppFrame*, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAlsLVvalue(zq::ZqaIppFrame*, int&) { return Unavailable(-1); }
// This overload writes to a float reference and the next one to an int pointer, so the argument
// alone decides which is called: `lv` for a float, `&lv` for an int. Each needs its own
// definition.
KIV_FALLBACK int DeviceBaseImpl::getAELv(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAELv(zq::ZqaIppFrame*, int*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getLightLux(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAECaptureIntent(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAEAeState(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAEFlashState(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAEAeMode(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAEAeLock(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
// False also means "not converged yet". A loop that waits for true would never end on this body,
// so such waits need a limit of their own.
KIV_FALLBACK bool DeviceBaseImpl::GetAEConvergeState(zq::ZqaIppFrame*) { return Unavailable(false); }
// The unsigned return type has no -1, so failure is UINT32_MAX, which is 4294967295. Compare with
// that constant: a test for less than 0 is never true for an unsigned value.
KIV_FALLBACK uint32_t DeviceBaseImpl::GetAEFrameType(zq::ZqaIppFrame*) { return Unavailable(UINT32_MAX); }
KIV_FALLBACK int DeviceBaseImpl::getBeforeFreq1Filter(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAfterFreq1Filter(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getWaveDepth(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAecFlickerScene(zq::ZqaIppFrame*, int8_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAEFlickerShutter(zq::ZqaIppFrame*, uint32_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAEFlickerGain(zq::ZqaIppFrame*, uint32_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetAECBandingType(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
// Not covered by getAIAEOutput in Statistics.cpp, which fills a whole record under a symbol of its
// own. Defining that one does not change what this one returns.
KIV_FALLBACK int DeviceBaseImpl::getAIAELabel(zq::ZqaIppFrame*, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAIAEDeltaEV(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAecSpeed(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAecRatio(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetAECFaceEV(zq::ZqaIppFrame*, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetAECIsTripod(zq::ZqaIppFrame*, uint32_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetExposureCompValue(zq::ZqaIppFrame*, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getEVType(zq::ZqaIppFrame*, int, int&) { return Unavailable(-1); }
// The status and the flag travel separately: the return value says whether the flag was read, the
// reference carries the flag. On -1 the flag is still the caller's own.
KIV_FALLBACK int DeviceBaseImpl::getHAECEnableFlag(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getHAECHistEV(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getHAECTarget(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getHAECFaceEV(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetHaecFaceContrast(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetHaecDrLumaRatio(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getHAECColorFrameRatio(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getHAECFn(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetHAECMaxChannelDiff(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetHaecSafeShutter(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetHaecExif(zq::ZqaIppFrame*, HAECExifInfo&) { return Unavailable(-1); }
// The int behind the pointer is not written. A position left over from an earlier frame would look
// current, so drop it when the result is -1.
KIV_FALLBACK int DeviceBaseImpl::getAFLensPosition(zq::ZqaIppFrame*, int*, int, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getVCMCode(zq::ZqaIppFrame*, int*, int, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::ObtainVCMCode(zq::ZqaIppFrame*, int*, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::setVcmCode(zq::ZqaIppFrame*, int, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getActuatorAFStatus(zq::ZqaIppFrame*, int&, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getActuatorAFDefocus(zq::ZqaIppFrame*, int&, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAfAccurate(zq::ZqaIppFrame*, af_accurate_data_t*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAfStatus(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
// Behaves like GetAEConvergeState: false for every frame, with no way to tell failure from a lens
// that is still moving.
KIV_FALLBACK bool DeviceBaseImpl::GetAFConvergeState(zq::ZqaIppFrame*) { return Unavailable(false); }
KIV_FALLBACK int DeviceBaseImpl::getControlAfMode(zq::ZqaIppFrame*, uint32_t*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getContrastValue(zq::ZqaIppFrame*, uint64_t*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetFocuspointInfo(zq::ZqaIppFrame*, _zqa_point&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetAFFaceROIForBokeh(zq::ZqaIppFrame*, _zqa_point&) { return Unavailable(-1); }
KIV_FALLBACK bool DeviceBaseImpl::GetAFBypassFaceFlag(zq::ZqaIppFrame*) { return Unavailable(false); }
KIV_FALLBACK int DeviceBaseImpl::GetFocusDistance(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetSensorFocusLength(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetLensInfoFocalLength(zq::ZqaIppFrame*, float&, float&) { return Unavailable(-1); }
// The void pointer comes with no size, so the type behind it is an agreement between the caller
// and the replacing definition that the compiler cannot check.
KIV_FALLBACK int DeviceBaseImpl::GetAFObjectInfo(zq::ZqaIppFrame*, void*) { return Unavailable(-1); }
// Both pointers to pointers are left as passed, and there is no result to test. Set the two
// int64_t pointers to null first, then check them for null afterwards.
KIV_FALLBACK void DeviceBaseImpl::GetNexilFocusRequestInfo(zq::ZqaIppFrame*, int64_t**, int64_t**) { Unavailable(0); }
KIV_FALLBACK void DeviceBaseImpl::GetafMotionTrackInfo(zq::ZqaIppFrame*, NfAutoTrackApkInfo&) { Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::saveAFBigDataInfo(zq::ZqaIppFrame*, uint8_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::setAFBigData(zq::ZqaIppFrame*, bigData_AF_info*) { return Unavailable(-1); }
// When FiniteGains reaches this body, the -1 makes it log its own warning and return an empty
// optional. GetAeAwbStatistics and GetAECMatrix then both fail, so those two depend on this
// operation being replaced.
KIV_FALLBACK int DeviceBaseImpl::getAwbGain(zq::ZqaIppFrame*, AwbGainParams*, int) { return Unavailable(-1); }
// Takes the frame by reference, unlike its neighbours, so a null frame has to be ruled out before
// the call and not inside.
KIV_FALLBACK int DeviceBaseImpl::GetAwbGGain(zq::ZqaIppFrame&, int&, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getColorTemperature(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetCropRegionInfo(zq::ZqaIppFrame*, pp_output_capture_info_t&, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetIFECropRegionInfo(zq::ZqaIppFrame*, pp_output_capture_info_t&, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetScalerCropRegion(zq::ZqaIppFrame*, pp_crop_region_info_t&, int) { return Unavailable(-1); }
// The region is const and simply ignored. The frame keeps the crop region it had, and the caller
// learns this only from the -1.
KIV_FALLBACK int DeviceBaseImpl::SetScalerCropRegion(zq::ZqaIppFrame*, const pp_crop_region_info_t&, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetFixedFOVCropRegion(zq::ZqaIppFrame*, pp_crop_region_info_t&, int) { return Unavailable(-1); }
// The two trailing ints have the same type, so swapping them compiles without a warning. Check
// their order against the declaration when adding a definition.
KIV_FALLBACK int DeviceBaseImpl::GetUserCropInfoByCameraIndex(zq::ZqaIppFrame*, pp_output_capture_info_t&, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetIFECropInfoByCameraIndex(zq::ZqaIppFrame*, pp_output_capture_info_t&, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetRealTimeUserCropInfo(zq::ZqaIppFrame*, pp_output_capture_info_t&, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetRealTimeIspZoomInfo(zq::ZqaIppFrame*, pp_output_capture_info_t&, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetStreamCropInfo(zq::ZqaIppFrame*, ZqRectangle&, int) { return Unavailable(-1); }
KIV_FALLBACK bool DeviceBaseImpl::GetStreamCropEnable(zq::ZqaIppFrame*) { return Unavailable(false); }
KIV_FALLBACK int DeviceBaseImpl::GetIPECropInfo(zq::ZqaIppFrame*, ZqRectangle&, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetSmoothCropRect(zq::ZqaIppFrame*, int*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetCropPixelShift(zq::ZqaIppFrame*, _zqa_point&) { return Unavailable(-1); }
// The ratio is the return value, and 0.0F marks failure. Test for it before dividing: with IEEE
// floats, 1.0F / 0.0F is infinity, which then runs on through any crop computed from it.
KIV_FALLBACK float DeviceBaseImpl::GetFrameZoomRatio(zq::ZqaIppFrame*) { return Unavailable(0.0F); }
KIV_FALLBACK int DeviceBaseImpl::GetSwicthPointZoomRegion(zq::ZqaIppFrame*, int, int, McxZoomRegions&) { return Unavailable(-1); }
// Fails with false, whereas GetIsInSensorZoom on the next line fails with -1, which is true as a
// condition. The two tests are opposite: nonzero means success here and failure there.
KIV_FALLBACK bool DeviceBaseImpl::GetInsensorZoomFlag(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(false); }
KIV_FALLBACK int DeviceBaseImpl::GetIsInSensorZoom(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetEnableDissolve(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetSlaveCameraId(zq::ZqaIppFrame*, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetDissolveInfo(zq::ZqaIppFrame*, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetMasterCamera(zq::ZqaIppFrame*, bool&) { return Unavailable(-1); }
// Leaves the target buffer as it was and reports nothing, so a caller that needs converted
// metadata must fill in defaults beforehand.
KIV_FALLBACK void DeviceBaseImpl::ConvertInputMetadata(zq::ZqaIppFrame*, void*) { Unavailable(0); }
// All four references stay unwritten. Initialise them together, or a size computed from them after
// an ignored -1 uses indeterminate values.
KIV_FALLBACK int DeviceBaseImpl::GetSensorframe(zq::ZqaIppFrame*, uint32_t&, uint32_t&, uint32_t&, uint32_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetCurCameraFullSize(uint32_t, SizeItem&) { return Unavailable(-1); }
KIV_FALLBACK bool DeviceBaseImpl::GetSensorDimension(zq::ZqaIppFrame*, SizeItem&) { return Unavailable(false); }
KIV_FALLBACK bool DeviceBaseImpl::GetCameraIfMap(const SizeItem&, const SizeItem&, ZqRectangle&) { return Unavailable(false); }
KIV_FALLBACK int DeviceBaseImpl::getAecHDRRecommdation(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetFrameWaterMark(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
// Returns its answer as an int, so -1 passes a plain truth test as if the mode were on.
// getAiSceneMode and getRecommDismiss below need the same explicit comparison.
KIV_FALLBACK int DeviceBaseImpl::getMasterAiEnable(zq::ZqaIppFrame*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getAiSceneMode(zq::ZqaIppFrame*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getRecommDismiss(zq::ZqaIppFrame*) { return Unavailable(-1); }
KIV_FALLBACK bool DeviceBaseImpl::GetMultiSceneflagforMacro(zq::ZqaIppFrame*) { return Unavailable(false); }
// A false result covers two cases, no such mode and no answer at all. The uint32_t keeps its old
// value in both.
KIV_FALLBACK bool DeviceBaseImpl::GetMovieEffectMode(zq::ZqaIppFrame*, uint32_t&) { return Unavailable(false); }
KIV_FALLBACK bool DeviceBaseImpl::GetFrameSceneMode(zq::ZqaIppFrame*, int&) { return Unavailable(false); }
KIV_FALLBACK bool DeviceBaseImpl::GetSoptShapType(zq::ZqaIppFrame*, int&) { return Unavailable(false); }
// The int -1 is widened to int64_t with its sign, so callers compare with -1 and not with
// 4294967295.
KIV_FALLBACK int64_t DeviceBaseImpl::GetAiCaptureTimeIndex(zq::ZqaIppFrame*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetFlashState(zq::ZqaIppFrame*, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getPixFmt(zq::ZqaIppFrame*, int*, uint32_t) { return Unavailable(-1); }
// GetSensorModeIndex further down differs only in its first letter and has the same parameters.
// They are two symbols, so defining one has no effect on calls to the other.
KIV_FALLBACK int DeviceBaseImpl::getSensorModeIndex(zq::ZqaIppFrame*, int*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getSensorModeCaps(zq::ZqaIppFrame*, uint32_t*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetSensorStage(zq::ZqaIppFrame*, int*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetAllSensorStages(zq::ZqaIppFrame*, int*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetApertureVal(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetapertureLevel(zq::ZqaIppFrame*, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getMotionSpeed(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getGyroSpeed(zq::ZqaIppFrame*, float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getMotionState(zq::ZqaIppFrame*, int8_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getMotionStat(zq::ZqaIppFrame*, uint8_t&) { return Unavailable(-1); }
// This and the seven operations after it are defined in Timing.cpp, whose bodies win in a link
// that includes them.
KIV_FALLBACK int DeviceBaseImpl::getQtimeSofTimeStamp(zq::ZqaIppFrame*, uint64_t*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetFrameQtime(zq::ZqaIppFrame*, uint64_t&, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getTimeStampInfo(zq::ZqaIppFrame*, int64_t&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getRollingShutter(zq::ZqaIppFrame*, int64_t*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getEisCostTime(zq::ZqaIppFrame*, uint64_t&) { return Unavailable(-1); }
// Answers false for a null frame, while the definition in Timing.cpp answers true, which its
// callers rely on. That rule holds only while the definition there is the one linked.
KIV_FALLBACK bool DeviceBaseImpl::isVideoEnd(zq::ZqaIppFrame*) { return Unavailable(false); }
// By the convention in Timing.cpp, -1 tells the caller to skip the frame. With this body in force,
// that is the answer for every frame.
KIV_FALLBACK int DeviceBaseImpl::GetUrgentCapSkipLp(zq::ZqaIppFrame*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getLutInfo(zq::ZqaIppFrame*, ScaleLutInfo&) { return Unavailable(-1); }
// Reports failure as -1 and leaves the bool alone. GetEnableEIS below has no output parameter and
// returns 0, which reads as "off", so the two need different checks.
KIV_FALLBACK int DeviceBaseImpl::GetEisEnabled(zq::ZqaIppFrame*, bool&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetEisMarginRatio(zq::ZqaIppFrame*, float&, float&) { return Unavailable(-1); }
// The caller's SizeItem is neither filled nor cleared, and there is no result, so give it a usable
// size before the call.
KIV_FALLBACK void DeviceBaseImpl::GetEISInputPortDimension(zq::ZqaIppFrame*, SizeItem&) { Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::GetEISPointOffset(zq::ZqaIppFrame*, EISOffset&) { return Unavailable(-1); }
// A threshold of 0.0F lets any positive value count as above it, so a caller that compares
// directly gets the "exceeded" branch.
KIV_FALLBACK float DeviceBaseImpl::GetEISThresholdFix(zq::ZqaIppFrame*) { return Unavailable(0.0F); }
KIV_FALLBACK int DeviceBaseImpl::GetEnableEIS(zq::ZqaIppFrame*) { return Unavailable(0); }
// The float pointer comes without a length. The caller and the replacing definition must agree on
// the array size, because nothing in the signature states it.
KIV_FALLBACK int DeviceBaseImpl::GetWarpArray(zq::ZqaIppFrame*, float*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetFullWarpArray(zq::ZqaIppFrame*, float*) { return Unavailable(-1); }
// Returns a bare address with no size or type. Null is the only value a caller can test for before
// casting it.
KIV_FALLBACK const void* DeviceBaseImpl::GetWarpsCropTransform(zq::ZqaIppFrame*) { return Unavailable(nullptr); }
KIV_FALLBACK int DeviceBaseImpl::setDisplayWarpInfoToDevice(zq::ZqaIppFrame*, vdh_normal_warp_info&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::setVideoWarpInfoToDevice(zq::ZqaIppFrame*, vdh_normal_warp_info&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getICAWarpInfo(zq::ZqaIppFrame*, PreviewPerspectiveTransform*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getBayerPattern(zq::ZqaIppFrame*, int*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetColorFilterArrayType(zq::ZqaIppFrame*, int*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetSensorModeIndex(zq::ZqaIppFrame*, int*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getRawBitWidth(zq::ZqaIppFrame*, int*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetSensorRawBitWidth(zq::ZqaIppFrame*, int*) { return Unavailable(-1); }
// One overload for int16_t and one for float, as with GetAutoHdrBlackLevel below. The pointer type
// selects the symbol, so a definition for one element type leaves the other returning -1.
KIV_FALLBACK int DeviceBaseImpl::getBlackLevel(zq::ZqaIppFrame*, int16_t*, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getBlackLevel(zq::ZqaIppFrame*, float*, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetAutoHdrBlackLevel(zq::ZqaIppFrame*, float*, int, int, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetAutoHdrBlackLevel(zq::ZqaIppFrame*, int16_t*, int, int, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetWhiteLevel(zq::ZqaIppFrame*, int*, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetDGain(zq::ZqaIppFrame*, float*) { return Unavailable(-1); }
// False tells callers that no correction is needed, so on this body they go on with uncorrected
// gains.
KIV_FALLBACK bool DeviceBaseImpl::GainNeedCorrection(zq::ZqaIppFrame*) { return Unavailable(false); }
KIV_FALLBACK int DeviceBaseImpl::getCCMatrix(zq::ZqaIppFrame*, int*, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getCCMatrix(zq::ZqaIppFrame*, float*, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getIFECCMatrix(zq::ZqaIppFrame*, float*, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getIPECC13(zq::ZqaIppFrame*, float*, int) { return Unavailable(-1); }
// getGamma and GetGamma are different functions: the case differs, and so does the output type,
// uint32_t* against GammaParam*. A definition under the wrong spelling does not match the
// declaration and will not compile.
KIV_FALLBACK int DeviceBaseImpl::getGamma(zq::ZqaIppFrame*, uint32_t*, int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetGamma(zq::ZqaIppFrame*, GammaParam*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetIPEGamma(zq::ZqaIppFrame*, float*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetIFEGtmInfo(zq::ZqaIppFrame*, void*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetIFEBGtmInfo(zq::ZqaIppFrame*, void*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetEepromOtpFactor(zq::ZqaIppFrame*, float*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetQawbFactor(zq::ZqaIppFrame*, float*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getISPAwbGain(zq::ZqaIppFrame*, zqa_awb_gain_s*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getLSCParam(zq::ZqaIppFrame*, void*, int, int) { return Unavailable(-1); }
// The overload with RawCropInfo has its own symbol. Calls that pass a crop still end here when
// only the shorter form is defined elsewhere.
KIV_FALLBACK int DeviceBaseImpl::getLSCParam(zq::ZqaIppFrame*, void*, int, const RawCropInfo&, int) { return Unavailable(-1); }
// The InterpLscGain and RgbLscProcess overloads return 0 and leave their buffers unchanged. A
// caller that checks for nonzero goes on with the data exactly as it passed it in.
KIV_FALLBACK int DeviceBaseImpl::InterpLscGain(zq::ZqaIppFrame*, void*, void*, int) { return Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::InterpLscGain(void*, void*, const int*, int, int) { return Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::RgbLscProcess(zq::ZqaIppFrame*, void*, int) { return Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::RgbLscProcess(void*, void*, const int*, int, int) { return Unavailable(0); }
// Returns -1, unlike the four functions just above, so here a caller can see that the buffer was
// not processed.
KIV_FALLBACK int DeviceBaseImpl::BlcProcess(zq::ZqaIppFrame*, void*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::DgainProcess(zq::ZqaIppFrame*, void*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::DgainForOvrinlite(zq::ZqaIppFrame*, void*) { return Unavailable(-1); }
// The count is not reset to 0. A loop over faces must check the result first, or it runs as many
// times as the variable happened to say.
KIV_FALLBACK int DeviceBaseImpl::getFaceCount(zq::ZqaIppFrame*, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getFaceInfo(zq::ZqaIppFrame*, _zqa_algo_faceinfos*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getFaceParam(zq::ZqaIppFrame*, _zqa_algo_faceinfos*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetVmFaceInfo(zq::ZqaIppFrame*, _zqa_algo_faceinfos*) { return Unavailable(-1); }
// The last two parameters are const references, so literals can be passed, but they are inputs
// only; the face record is the one output.
KIV_FALLBACK int DeviceBaseImpl::GetVisibleFaceInfoInPreviewFOV(zq::ZqaIppFrame*, _zqa_algo_faceinfos*, const uint8_t&, const float&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetOriginalFaceCount(zq::ZqaIppFrame*, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetFacePortraitInfo(zq::ZqaIppFrame*, fDResultForPortraitInfo*, uint32_t*, uint32_t*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetFaceRectInfo(zq::ZqaIppFrame*, fDResultForPortraitInfo*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetFaceEulerAngles(zq::ZqaIppFrame*, eulerAnglesInfoResult*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetFaceFaceRolls(zq::ZqaIppFrame*, faceRollsInfoResult*) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetVmFaceMaskResult(zq::ZqaIppFrame*, FaceMaskIppResult) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetOisICVendorType(uint32_t&, uint8_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetOtpOisGain(uint32_t&, uint32_t&, uint8_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetOisResult4Calib(int, OISCalibData&, uint8_t) { return Unavailable(-1); }
KIV_FALLBACK void DeviceBaseImpl::SetGyroGainToDrv(uint32_t, uint32_t, uint8_t) { Unavailable(0); }
// SetCalibOisMode and SetOisCalibMode take the same parameters and both return nothing, so a
// mix-up compiles without notice. Check the word order at each call.
KIV_FALLBACK void DeviceBaseImpl::SetCalibOisMode(int, uint8_t) { Unavailable(0); }
KIV_FALLBACK void DeviceBaseImpl::SetOisCalibMode(int, uint8_t) { Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::ReadAndPrintOisNvData() { return Unavailable(-1); }
// Takes the same arguments as WriteOisCalibResult2OEMInfo further down, yet each is its own
// symbol. Neither writes anything here, so calibration data exists only in the caller's copy after
// -1.
KIV_FALLBACK int DeviceBaseImpl::WriteOisCalibResult(OISNvData, uint8_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::getGyroType(uint32_t*) { return Unavailable(-1); }
// Getter and setter both take a non-const reference, so the signature does not show the direction
// of the copy. Here neither one changes the pack.
KIV_FALLBACK int DeviceBaseImpl::GetOisDataMember(OISDataPack&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetOisDataMember(OISDataPack&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::SetOisMode(int, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetOISICVendor(uint32_t, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetOISICType(uint32_t, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetOISActuatorType(uint32_t, int&) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetGyroSensorType(uint32_t, int&) { return Unavailable(-1); }
// The int reference is left alone as well as the buffer. Set the count to 0 before the call, so
// that a loop over it does nothing after a failure.
KIV_FALLBACK int DeviceBaseImpl::GetGyroVecSE(gyroInfo_t*, int&, uint64_t, uint64_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::EnableNcsOisLink(int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::DisableNcsOisLink(int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetNCSOisData(int, OISData*, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::GetNCSOisDataSE(int, OISData*, int&, uint64_t, uint64_t) { return Unavailable(-1); }
// The pointer is not kept, so calling this first does not change what GetVeltoCalidataToDevice
// returns, which is null.
KIV_FALLBACK int DeviceBaseImpl::SetVeltoCalidataToPlugin(const zq::DeviceCaliData*) { return Unavailable(-1); }
KIV_FALLBACK const zq::DeviceCaliData* DeviceBaseImpl::GetVeltoCalidataToDevice() { return Unavailable(nullptr); }
// The vectors are neither cleared nor resized. Entries from an earlier call stay in them, so pass
// empty vectors and test empty() afterwards in place of a result.
KIV_FALLBACK void DeviceBaseImpl::GetHFovAndVFovFromCalidata(std::vector<float>&, std::vector<float>&) { Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::getAFOTP(zq::ZqaIppFrame*, _zqa_af_otp*, int, uint32_t) { return Unavailable(-1); }
// The size is ignored and no byte of the buffer is written, so on -1 the contents must not be
// parsed.
KIV_FALLBACK int DeviceBaseImpl::getOtp(zqa_otp_type, void*, size_t, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK void DeviceBaseImpl::dumpCalibDataFromOEMInfo() { Unavailable(0); }
KIV_FALLBACK int DeviceBaseImpl::DumpHdcOemInfo() { return Unavailable(-1); }
// No storage is touched, so the -1 means that the bytes were not saved. The caller still owns the
// buffer and may retry or free it.
KIV_FALLBACK int DeviceBaseImpl::WriteHdcOemInfo(uint8_t*, uint32_t, uint32_t, uint32_t) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::writeAFCCalibResult2OEMInfo(AfcData2Oem*, uint32_t, int) { return Unavailable(-1); }
KIV_FALLBACK int DeviceBaseImpl::WriteOisCalibResult2OEMInfo(OISNvData, uint8_t) { return Unavailable(-1); }
// The struct is copied for the call and then discarded. With no result to return, the error in the
// log is all that shows it was not saved.
KIV_FALLBACK void DeviceBaseImpl::saveCameraMMIInfo(mmi_camera_info_t) { Unavailable(0); }
// clang-format on

}  // namespace ZqCamera
