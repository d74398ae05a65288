// The device of one camera. The framework calls it from several threads at once, and itself serialises the
// operations that share a member without a lock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "Log.h"
#include "Mutex.h"
#include "ProxyAccess.h"
#include "base/core/FixedResults.h"
#include "base/core/FrameQuery.h"
#include "base/core/RawCropConfig.h"
#include "framework/CustomEntryTable.h"
#include "framework/EventAgency.h"
#include "framework/base/data_table_mgr/data_table/DataTableManager.h"
#include "framework/records/Debug3A.h"
#include "framework/records/Focus.h"

// In an operation of the device: the result of the host's function `entry`, or a warning and `failure` when
// the host has left that entry empty.
#define KIV_CALL_ENTRY(entry, failure, ...)                                                                  \
    (m_customEntry.entry != nullptr                                                                          \
         ? m_customEntry.entry(__VA_ARGS__)                                                                  \
         : (KIV_LOG_GUARD("m_customEntry." #entry " == nullptr", #failure), (failure)))

namespace ZqCamera {

// A forward declaration is enough here, because the class appears only in the return type of a
// function that is declared and not defined. A source file that defines or calls FindPreviewWindow
// has to see the full class first, since std::optional cannot hold an incomplete type.
class PreviewWindow;

// Reached through DeviceBase only, so each topic's operations and helpers can stand together.
class DeviceBaseImpl final : public FixedResults {
public:
    // The shared pointer is copied into a member, so the device keeps the client alive for its own
    // lifetime. The id is copied too, so the referenced variable need not outlive the call. The
    // body then loads the host's function table; if that fails it logs a warning and goes on, so a
    // constructed device is no proof that the entries are filled.
    DeviceBaseImpl(const std::shared_ptr<Kiv::IEventClient>& eventClient, const int32_t& deviceId);
    // The base destructor is virtual, so this one also runs when the device is deleted through a
    // DeviceBase pointer. Its body runs before the members are destroyed and closes the library
    // handle if there is one.
    ~DeviceBaseImpl() override;

private:
    // Ties a frame to the host's tag lookup, so that operations need not pass the lookup
    // themselves. A default argument is evaluated at each call and not at this declaration, which
    // lets the site stand for the operation that asks. A helper that wraps Query should take a
    // site of its own and pass it on, or the site will be the helper's.
    FrameQuery Query(zq::ZqaIppFrame* frame, Guards guards = {},
                     Kiv::LogSite site = Kiv::LogSite::Caller()) const
    {
        // GetTagEnum is handed over here and not called, so this line does not go through
        // KIV_CALL_ENTRY. If the host left the entry empty, the query is still built, with an
        // empty lookup and without a warning from this place.
        return {frame, m_customEntry.GetTagEnum, guards, site};
    }

    // The capability table of this device's camera, or null. A device id of -1 follows the current camera.
    Kiv::DataTablePtr Capabilities() const { return Kiv::ProxyAccess::CapabilityTable(m_deviceId); }

    // These have overloads among the fixed results.
    using DeviceBase::getAeGain;
    using DeviceBase::getAwbGain;
    using DeviceBase::getHistMatrix;
    using DeviceBase::getLumMatrix;
    using DeviceBase::getSensorName;

    // Forwarders.cpp: calls that go straight to the host's function table.
    int EnableNCSLink(ZQSensorType type) override;
    int DisableNCSLink(ZQSensorType type) override;
    int GetGsensorData(gsensorData* data) override;
    int GetSpectralData(float* data) override;
    int GetGyroVec(gyroInfo_t* samples, uint32_t count) override;
    // The first two values are both plain ints, so a call that swaps them still compiles. The
    // order has to match what the host's function expects.
    int SetManualAEParam(zq::ZqaIppFrame* frame, int first, int second, uint32_t third) override;
    int GetCurrentSingleSensorCamIndex() override;
    int stopManualAe() override;
    int DisableManualAf(uint32_t cameraIndex) override;
    int GetActualAEC(uint32_t cameraIndex, int& first, int& second) override;
    int GetAFLensInfo(uint32_t cameraIndex, float& info) override;
    int GetBitWidth(uint32_t cameraIndex) override;
    int SetAFMode(int mode, bool enable) override;
    int GetSensorTemperature(int sensor, _zqa_sensor_temp* temperature) override;

    // Ranging.cpp: the laser and the depth sensor.
    int OpenLaser() override;
    int CloseLaser() override;
    int GetLaserStatus() override;
    int SetupTOFLink() override;
    int TearDownTOFLink() override;
    void GetSingleRanging(SingleLaserRangingData& data) override;
    int GetMultiRanging(MultiLaserRangingData& data) override;
    int EnableNCSDepthLink(DepthSensorInfo sensor) override;
    // Unlike EnableNCSDepthLink this takes no sensor, so the caller cannot say here which sensor's
    // link is meant.
    int DisableNCSDepthLink() override;
    int GetLatestDepthSamples(DtofData* samples, uint32_t count) override;
    // Both count and timestamp are integers, so swapping them compiles and cuts the timestamp to
    // its low 32 bits: 4294967297 would arrive as a count of 1.
    int GetDepthSamplesByTimestamp(DtofData* samples, uint32_t count, uint64_t timestamp) override;
    int GetTarvikDtofStatus() override;
    // The name is taken by value as a std::string, so the callee has its own copy. A caller that
    // holds a char pointer must test it first, because building a std::string from null is
    // undefined.
    int GetDepthEEPROM(std::string name, DepthEEPROMInfo& info) override;
    int IsDepthSensor(int facing, char* name, int* out) override;
    int getLaserInfo(zq::ZqaIppFrame* frame, ZqLaserInfo* info) override;
    int getLaserSuperMacroInfo(zq::ZqaIppFrame* frame, ZqLaserInfo* info,
                               MacroMultiLaserCondition* condition) override;

    // Identity.cpp: camera ids and sensor names.
    int getSensorName(zq::ZqaIppFrame* frame, char* name, int length, uint32_t cameraId) override;
    int getSensorPosition(zq::ZqaIppFrame* frame, int* position) override;
    int getPhysicalCameraId(zqa_camera_index index, zqa_physical_camera_id& id) override;
    // The id is a single byte. The device id -1, which Capabilities reads as the current camera,
    // would arrive here as 255, and 256 would arrive as 0. Check that an id lies between 0 and 255
    // before it is narrowed.
    int TransformLogicalId2PhysicalId(uint8_t logicalId, zqa_physical_camera_id& id) override;
    // Takes the same byte type as TransformLogicalId2PhysicalId, so the compiler cannot tell when
    // a logical id is passed where a sensor id is wanted.
    int TransformSensorId2PhysicalId(uint8_t sensorId, zqa_physical_camera_id& id) override;
    int TransformLogicalId2MaskId(uint8_t logicalId, zqa_camera_index& index) override;
    // Without override the compiler does not compare this signature with the base, and callers
    // that hold a DeviceBase cannot reach it. It is private, so it can be changed by looking at
    // this class alone.
    int GetActiveArraySize(uint8_t logicalId, SizeItem& size);  // has no slot
    // The mask has room for eight bits. A wider mask loses its upper part on the way in: 0x104
    // arrives as 0x04, and 0x100 as 0.
    uint8_t mapMultiMask2Idx(uint8_t mask) override;
    int GetInstanceId(zq::ZqaIppFrame* frame) override;

    // Capabilities.cpp: what the camera, its session and the phone offer.
    int getLogModeEnable(zq::ZqaIppFrame* frame) override;
    int getLogModeVersion(zq::ZqaIppFrame* frame) override;
    bool GetProperty() override;
    void getQuadSensorResolutionMap(int* map, int* count) override;
    int GetApertures(zq::ZqaIppFrame* frame, float& aperture) override;
    int getMaxAGainValue(int cameraId) override;
    uint8_t IsExtremeCaptureSupported() override;
    int GetCameraMacroState() override;
    // The double pointer lets the call replace the caller's pointer. No length comes with it, so
    // the reader has to know the layout from elsewhere.
    bool GetMultiCameraInfoForVideoBokeh(uint8_t** info) override;
    // The destructor closes m_resourcePoolLibrary, so an object whose code lives in that library
    // must not be used after the device is gone.
    ResourcePoolLegacy* GetResourcePoolLegacy() override;

    // Controls.cpp: controls and EXIF values that go into a frame, and the IR light.
    int GetJpegThumbnailSize(zq::ZqaIppFrame* frame, int& width, int& height, int cameraIndex) override;
    // Width, height and camera index are three ints in a row, told apart by position alone.
    // GetJpegThumbnailSize keeps the same order but takes the first two by reference, as results.
    int SetJpegThumbnailSize(zq::ZqaIppFrame* frame, int width, int height, int cameraIndex) override;
    int SetExifFocusLength(zq::ZqaIppFrame* frame, float focalLength) override;
    int SetExifBestMomentNumber(zq::ZqaIppFrame* frame, int number) override;
    int SetExifWonderfulType(zq::ZqaIppFrame* frame, int type) override;
    int SetExifAISceneResult(zq::ZqaIppFrame* frame, uint8_t* data, int size) override;
    int SetExifFrontFlashMode(zq::ZqaIppFrame* frame, int mode) override;
    int SetExifBackControlAEMode(zq::ZqaIppFrame* frame, int mode) override;
    int SetExifLightPaitingFlashState(zq::ZqaIppFrame* frame, int state) override;
    int SetCaptureTimestamp(zq::ZqaIppFrame* frame, int64_t timestamp) override;
    int GetCaptureTimestamp(zq::ZqaIppFrame* frame, int64_t& timestamp) override;
    int SetFakeIso(zq::ZqaIppFrame* frame, uint32_t iso, int boost, int cameraIndex) override;
    // Nanoseconds need the 64-bit type: an exposure of 4 s is 4,000,000,000 ns, beyond the
    // 2,147,483,647 that a 32-bit int can hold. Do the multiplication in 64 bits as well, or it
    // overflows before it gets here.
    int SetFakeExpo(zq::ZqaIppFrame* frame, int64_t exposureNs, int cameraIndex) override;
    int SetVmMotionSpeed(zq::ZqaIppFrame* frame, float speed) override;
    int SetEisOffsetInfo(zq::ZqaIppFrame* frame, PreviewEisOffsetInfo offset) override;
    int SetVmStageSceneResult(zq::ZqaIppFrame* frame, uint32_t result) override;
    void SetBeautyIppDelayOneFrame(zq::ZqaIppFrame* frame, uint8_t delay) override;
    int OperIRMode(const char* text, uint8_t cameraId) override;
    int CloseIRMode(const char* text, uint8_t cameraId) override;
    int DumpDevicesMetadata(zq::ZqaIppFrame* frame, const char* fileName, int cameraIndex) override;
    int ReadDevicesMetadata(zq::ZqaIppFrame* frame, const char* fileName, int cameraIndex) override;

    // DeviceBaseImpl.cpp: values that the device holds for the framework.
    int GetMasterIDInPhysicalCamera() override;
    void SetDMWPicSize(SizeItem size) override;
    void GetDMWPicSize(SizeItem& size) override;
    void SetDMWForePpPicSize(SizeItem size) override;
    void GetDMWForePpPicSize(SizeItem& size) override;
    void SetSnapshotRawBpp(int bits) override;
    // Gives 0 until SetSnapshotRawBpp has been called. The setter accepts any int, so a 0 does not
    // prove that nothing was stored.
    int GetSnapshotRawBpp() override;
    // Stores the status in the member first and then passes it to ProxyAccess.
    // GetLPWaterMarkFrameStatus returns the member, so a change made directly at the proxy does
    // not show up in this device.
    void SetLPWaterMarkFrameStatus(bool status) override;
    bool GetLPWaterMarkFrameStatus() override;

    // Statistics.cpp: the luma grid, histograms and exposure statistics.
    int GetAeAwbStatistics(zq::ZqaIppFrame* frame, _AE_AWB_Statistics* stats, uint32_t* lumaHist,
                           uint32_t index) override;
    int GetAECMatrix(zq::ZqaIppFrame* frame, uint32_t& redCount, uint32_t& greenCount, uint32_t& blueCount,
                     uint32_t cells) override;
    // Declaring this name here hides the base's overloads of it from lookup in this class. The
    // using-declaration near the top brings them back; without it, a call from inside the class
    // with the arguments of another overload would not compile.
    int getLumMatrix(zq::ZqaIppFrame* frame, uint32_t* lumMatrix, uint32_t length) override;
    int getHistMatrix(zq::ZqaIppFrame* frame, uint32_t* histMatrix, uint32_t length) override;
    int getYChanelHist(zq::ZqaIppFrame* frame, uint32_t* histogram, uint32_t length, uint32_t index) override;
    int SetYuvHistData(zq::ZqaIppFrame* frame, uint32_t* data, uint32_t length) override;
    int GetBitDepth(zq::ZqaIppFrame* frame, uint32_t& depth) override;
    int getAIAEOutput(zq::ZqaIppFrame* frame, debug_3A_AIAE_Output* out) override;

    // Zsl.cpp: frame selection from the zero-shutter-lag queue.
    int GetZSLSelectedInfo(zq::ZqaIppFrame* frame, ZSLSelectedInfo& info) override;
    int GetZSLFrameMeta(zq::ZqaIppFrame* frame, ZSLFrameMeta& meta) override;
    // The record is const here and writable in PickupSelectZSLData: the pair uses one record type
    // in opposite directions, this one as input.
    int DepositSelectZSLData(zq::ZqaIppFrame* frame, const SELECTED_FRAMES_EXIF& record) override;
    int PickupSelectZSLData(zq::ZqaIppFrame* frame, SELECTED_FRAMES_EXIF& record) override;

    // RawCrop.cpp: the raw-crop configuration.
    void loadCropcfg(bool& key, float& zoom, float& ratio) override;
    // The id is a non-const reference, so a literal cannot be passed and the call is able to
    // change the caller's variable. Pass a copy where the original value is still needed
    // afterwards.
    bool IsRawCropSnapshotId(int& id) override;

    // History3A.cpp: 3A history and debug records.
    int Save3AHistoryInfo(zq::ZqaIppFrame* frame, uint8_t afMark, int historyMark) override;
    // The references pd, value and first are the caller's own variables and can be changed by the
    // call. The parameter named unused stays in the list because an override has to repeat the
    // base's parameter types exactly.
    int save3AHistoryInfoPD(zq::ZqaIppFrame* frame, uint8_t unused, debug_3A_infoPD& pd, int& value,
                            bool& first) override;
    int getAWBDebugInfo(zq::ZqaIppFrame* frame) override;
    int GetCustom3ADebugInfo(zq::ZqaIppFrame* frame, debug_3A_info* out) override;
    int save3ADebugInfo(zq::ZqaIppFrame* frame, debug_3A_info* out) override;

    // Exposure.cpp: sensitivity, gains and exposure time.
    int getIso(zq::ZqaIppFrame* frame, int* iso, int count, int cameraIndex, uint32_t type) override;
    // Has no count, unlike getIso, which takes a pointer and a count before the camera index. When
    // turning a read into a write, drop the count; leaving it in gives one argument too many and
    // does not compile.
    int SetIso(zq::ZqaIppFrame* frame, int iso, int cameraIndex, uint32_t type) override;
    int GetWaterMarkIso(zq::ZqaIppFrame* frame, int* iso, int count, int cameraIndex) override;
    // The parameter list is the same as getIso's, down to the pointer named iso, so one can be put
    // in place of the other without a compile error.
    int GetTotalGain(zq::ZqaIppFrame* frame, int* iso, int count, int cameraIndex, uint32_t type) override;
    int GetAECCGRatio(zq::ZqaIppFrame* frame, float* cgRatio) override;
    int getAeGain(zq::ZqaIppFrame* frame, float& gain) override;
    // The exposure here is named in microseconds, while GetExposureTime names nanoseconds. For
    // 1/50 s the two numbers are 20,000 and 20,000,000, a factor of 1000 to apply when values from
    // both are compared.
    int getAeGainExpo(zq::ZqaIppFrame* frame, uint32_t* gain, uint32_t* exposureUs) override;
    int GetIsoValue(zq::ZqaIppFrame* frame, int* iso) override;
    int GetExposureSensitivity(zq::ZqaIppFrame* frame, int index, float& sensitivity) override;
    int GetExposureLinearGain(zq::ZqaIppFrame* frame, int index, float& gain) override;
    int GetExposureTime(zq::ZqaIppFrame* frame, int index, uint64_t& exposureNs) override;
    void GetAecSafeGain(zq::ZqaIppFrame* frame, float* gain) override;
    int getDrcGain(zq::ZqaIppFrame* frame, float& gain) override;
    int getRealGainAndLineCount(zq::ZqaIppFrame* frame, float& gain, uint32_t& lineCount) override;
    int getSmartAEMaxAGainValue(zq::ZqaIppFrame* frame) override;
    // The overloads of this name differ in unit as well as in shape: this one names microseconds
    // in an int, the other milliseconds in a float. An exposure of 1/50 s would be 20,000 here and
    // 20.0 there. The number of arguments, five against three, decides which is called.
    int getActualExposure(zq::ZqaIppFrame* frame, int* exposureUs, int count, int cameraIndex,
                          uint32_t type) override;
    int getActualExposure(zq::ZqaIppFrame* frame, float& exposureMs, int cameraIndex) override;
    int GetActualSensorExpo(zq::ZqaIppFrame* frame, uint64_t& exposureNs, int count,
                            int cameraIndex) override;
    // Takes nanoseconds, although both getActualExposure overloads name larger units. A value read
    // as 20,000 microseconds has to be multiplied by 1000 before it is written back, and 20.0
    // milliseconds by 1,000,000.
    int SetActualExposure(zq::ZqaIppFrame* frame, int64_t exposureNs, int cameraIndex,
                          uint32_t type) override;
    int GetSensorMinExposureTime(zq::ZqaIppFrame* frame, int64_t& exposureNs) override;
    int getAeCoff(zq::ZqaIppFrame* frame, zqa_ae_coff* coff) override;
    int getTline(zq::ZqaIppFrame* frame, int64_t* lineTime) override;
    int getSensorTline(zq::ZqaIppFrame* frame, int64_t& lineTime) override;

    // Luma.cpp: luma, its targets and the light value.
    int getDeviceEnvLuma(zq::ZqaIppFrame* frame, int* luma) override;
    int getDeviceCurrentLuma(zq::ZqaIppFrame* frame, uint32_t* luma) override;
    int getCurrentLuma4Ovrin(zq::ZqaIppFrame* frame, uint32_t* luma) override;
    int GetSmartAECurLuma(zq::ZqaIppFrame* frame, float* luma) override;
    int getDeviceTargetLuma(zq::ZqaIppFrame* frame, uint32_t* target) override;
    int GetVeltoAEtarget(zq::ZqaIppFrame* frame, float& target) override;
    int GetVeltoAESafeTarget(zq::ZqaIppFrame* frame, float& target) override;
    int GetAvgLum(zq::ZqaIppFrame* frame, uint32_t* avgLum) override;
    int getLVvalue(zq::ZqaIppFrame* frame, int& lv) override;
    int getAlsLVvalue(zq::ZqaIppFrame* frame, int& lv) override;
    int getAELv(zq::ZqaIppFrame* frame, float& lv) override;
    // The argument picks the overload: a float variable binds to the reference version, the
    // address of an int to this one. An int variable passed without its address matches neither
    // and does not compile.
    int getAELv(zq::ZqaIppFrame* frame, int* lv) override;
    int getLightLux(zq::ZqaIppFrame* frame, float& lux) override;

    // AeState.cpp: the state of auto-exposure, and exposure compensation.
    int getAECaptureIntent(zq::ZqaIppFrame* frame, uint8_t& intent) override;
    int getAEAeState(zq::ZqaIppFrame* frame, uint8_t& state) override;
    int getAEFlashState(zq::ZqaIppFrame* frame, uint8_t& state) override;
    int getAEAeMode(zq::ZqaIppFrame* frame, uint8_t& mode) override;
    int getAEAeLock(zq::ZqaIppFrame* frame, uint8_t& lock) override;
    // The bool is the answer itself, so the signature leaves no separate way to report that the
    // state could not be read.
    bool GetAEConvergeState(zq::ZqaIppFrame* frame) override;
    uint32_t GetAEFrameType(zq::ZqaIppFrame* frame) override;
    int getAIAELabel(zq::ZqaIppFrame* frame, int& label) override;
    int getAIAEDeltaEV(zq::ZqaIppFrame* frame, float& deltaEv) override;
    int getAecSpeed(zq::ZqaIppFrame* frame, float& speed) override;
    int getAecRatio(zq::ZqaIppFrame* frame, float& ratio) override;
    int GetAECFaceEV(zq::ZqaIppFrame* frame, int& ev) override;
    int GetAECIsTripod(zq::ZqaIppFrame* frame, uint32_t& isTripod) override;
    int GetExposureCompValue(zq::ZqaIppFrame* frame, int& compensation) override;
    // Here ev goes in by value and type comes out by reference. Both are ints, so swapping two
    // variables compiles and would let the call overwrite the input.
    int getEVType(zq::ZqaIppFrame* frame, int ev, int& type) override;

    // Flicker.cpp: flickering light.
    int getBeforeFreq1Filter(zq::ZqaIppFrame* frame, float& value) override;
    int getAfterFreq1Filter(zq::ZqaIppFrame* frame, float& value) override;
    int getWaveDepth(zq::ZqaIppFrame* frame, float& depth) override;
    int getAecFlickerScene(zq::ZqaIppFrame* frame, int8_t& scene) override;
    int getAEFlickerShutter(zq::ZqaIppFrame* frame, uint32_t& shutter) override;
    int getAEFlickerGain(zq::ZqaIppFrame* frame, uint32_t& gain) override;
    int GetAECBandingType(zq::ZqaIppFrame* frame, uint8_t& type) override;

    // HdrExposure.cpp: high-dynamic-range auto-exposure.
    int getHAECEnableFlag(zq::ZqaIppFrame* frame, uint8_t& enabled) override;
    int getHAECHistEV(zq::ZqaIppFrame* frame, float& ev) override;
    int getHAECTarget(zq::ZqaIppFrame* frame, float& target) override;
    int getHAECFaceEV(zq::ZqaIppFrame* frame, float& ev) override;
    int GetHaecFaceContrast(zq::ZqaIppFrame* frame, float& contrast) override;
    int GetHaecDrLumaRatio(zq::ZqaIppFrame* frame, float& ratio) override;
    int getHAECColorFrameRatio(zq::ZqaIppFrame* frame, float& ratio) override;
    int getHAECFn(zq::ZqaIppFrame* frame, float& fNumber) override;
    int GetHAECMaxChannelDiff(zq::ZqaIppFrame* frame, float& difference) override;
    int GetHaecSafeShutter(zq::ZqaIppFrame* frame, float& shutter) override;
    int GetHaecExif(zq::ZqaIppFrame* frame, HAECExifInfo& exif) override;

    // Focus.cpp: the state of auto-focus and what it has focused on.
    int getAfStatus(zq::ZqaIppFrame* frame, uint8_t& state) override;
    bool GetAFConvergeState(zq::ZqaIppFrame* frame) override;
    int getControlAfMode(zq::ZqaIppFrame* frame, uint32_t* mode) override;
    int getContrastValue(zq::ZqaIppFrame* frame, uint64_t* contrast, int count) override;
    int GetFocuspointInfo(zq::ZqaIppFrame* frame, _zqa_point& point) override;
    int GetAFFaceROIForBokeh(zq::ZqaIppFrame* frame, _zqa_point& point) override;
    bool GetAFBypassFaceFlag(zq::ZqaIppFrame* frame) override;
    int GetFocusDistance(zq::ZqaIppFrame* frame, float& distance) override;
    int GetSensorFocusLength(zq::ZqaIppFrame* frame, float& focalLength) override;
    int GetLensInfoFocalLength(zq::ZqaIppFrame* frame, float& focalLength, float& pixelSize) override;
    int GetAFObjectInfo(zq::ZqaIppFrame* frame, void* info) override;
    // The double pointers let the call replace the caller's pointers. There is neither a length
    // nor a return value, so a caller should set both pointers to null beforehand to be able to
    // see whether they were filled.
    void GetNexilFocusRequestInfo(zq::ZqaIppFrame* frame, int64_t** trackObject,
                                  int64_t** userRegions) override;
    void GetafMotionTrackInfo(zq::ZqaIppFrame* frame, NfAutoTrackApkInfo& info) override;
    int saveAFBigDataInfo(zq::ZqaIppFrame* frame, uint8_t unused) override;
    int setAFBigData(zq::ZqaIppFrame* frame, bigData_AF_info* out) override;

    // Actuator.cpp: the motor that moves the lens.
    int getAFLensPosition(zq::ZqaIppFrame* frame, int* position, int count, uint32_t cameraIndex) override;
    int getVCMCode(zq::ZqaIppFrame* frame, int* code, int count, uint32_t cameraIndex) override;
    int ObtainVCMCode(zq::ZqaIppFrame* frame, int* code, uint32_t cameraIndex) override;
    // The camera index is unsigned: a -1 becomes 4294967295 and matches no small index. The code
    // before it is an int, so exchanging the two arguments compiles.
    int setVcmCode(zq::ZqaIppFrame* frame, int code, uint32_t cameraIndex) override;
    int getActuatorAFStatus(zq::ZqaIppFrame* frame, int& status, uint32_t cameraIndex) override;
    int getActuatorAFDefocus(zq::ZqaIppFrame* frame, int& defocus, uint32_t cameraIndex) override;
    int getAfAccurate(zq::ZqaIppFrame* frame, af_accurate_data_t* afcode) override;

    // WhiteBalance.cpp: the results of automatic white balance.
    int getAwbGain(zq::ZqaIppFrame* frame, AwbGainParams* gains, int count) override;
    // Takes the frame by reference, unlike its neighbours. A caller that holds a pointer has to
    // test it before dereferencing, because a null check inside the operation would come too late.
    int GetAwbGGain(zq::ZqaIppFrame& frame, int& gain, int count) override;
    int getColorTemperature(zq::ZqaIppFrame* frame, float& temperature) override;

    // Crop.cpp: the windows that the pipeline's stages cut from a frame.
    int GetCropRegionInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info, int count) override;
    int GetIFECropRegionInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info, int count) override;
    int GetScalerCropRegion(zq::ZqaIppFrame* frame, pp_crop_region_info_t& region, int cameraIndex) override;
    // The region is const because it is input here; GetScalerCropRegion has the same parameter
    // order with a writable region. A temporary can be passed to this one and not to the getter.
    int SetScalerCropRegion(zq::ZqaIppFrame* frame, const pp_crop_region_info_t& region,
                            int cameraIndex) override;
    int GetFixedFOVCropRegion(zq::ZqaIppFrame* frame, pp_crop_region_info_t& region, int count) override;
    // The camera index comes before the count, both as ints, so a swapped pair compiles.
    // GetCropRegionInfo has the count alone in that place; when moving a call from one to the
    // other, insert the index and do not append it.
    int GetUserCropInfoByCameraIndex(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info, int index,
                                     int count) override;
    int GetIFECropInfoByCameraIndex(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info, int index,
                                    int count) override;
    int GetStreamCropInfo(zq::ZqaIppFrame* frame, ZqRectangle& crop, int count) override;
    bool GetStreamCropEnable(zq::ZqaIppFrame* frame) override;
    int GetIPECropInfo(zq::ZqaIppFrame* frame, ZqRectangle& crop, int count) override;
    int GetSmoothCropRect(zq::ZqaIppFrame* frame, int* rect) override;
    int GetCropPixelShift(zq::ZqaIppFrame* frame, _zqa_point& shift) override;
    bool GetSensorDimension(zq::ZqaIppFrame* frame, SizeItem& size) override;
    // Works from two sizes and without a frame, unlike the other crop operations here. The sizes
    // have the same type, so the compiler does not notice when full and out are exchanged.
    bool GetCameraIfMap(const SizeItem& full, const SizeItem& out, ZqRectangle& map) override;

    // Zoom.cpp: the zoom ratio and the switch between cameras.
    float GetFrameZoomRatio(zq::ZqaIppFrame* frame) override;
    int GetSwicthPointZoomRegion(zq::ZqaIppFrame* frame, int unused, int index,
                                 McxZoomRegions& regions) override;
    bool GetInsensorZoomFlag(zq::ZqaIppFrame* frame, uint8_t& flag) override;
    // Fills the same kind of flag as GetInsensorZoomFlag but returns an int where that one returns
    // a bool. Look up what each returns on success before replacing one by the other, as a plain
    // truth test need not mean the same for both.
    int GetIsInSensorZoom(zq::ZqaIppFrame* frame, uint8_t& flag) override;
    int GetEnableDissolve(zq::ZqaIppFrame* frame, uint8_t& enabled) override;
    int GetSlaveCameraId(zq::ZqaIppFrame* frame, int& cameraId) override;
    int GetDissolveInfo(zq::ZqaIppFrame* frame, int& info) override;
    int GetMasterCamera(zq::ZqaIppFrame* frame, bool& isMaster) override;

    // OpticalZoom.cpp: the input metadata of optical zoom.
    int GetRealTimeUserCropInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info,
                                int cameraId) override;
    int GetRealTimeIspZoomInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info, int cameraId) override;
    // The target is a void pointer, so the compiler cannot check that the caller passes the right
    // structure, and with no return value a caller gets no status.
    void ConvertInputMetadata(zq::ZqaIppFrame* frame, void* satInput) override;

    // Scene.cpp: the scene and the modes chosen for it.
    int getAecHDRRecommdation(zq::ZqaIppFrame* frame, uint8_t& recommendation) override;
    int GetFrameWaterMark(zq::ZqaIppFrame* frame, uint8_t& flag) override;
    int getMasterAiEnable(zq::ZqaIppFrame* frame) override;
    int getAiSceneMode(zq::ZqaIppFrame* frame) override;
    int getRecommDismiss(zq::ZqaIppFrame* frame) override;
    bool GetMultiSceneflagforMacro(zq::ZqaIppFrame* frame) override;
    bool GetMovieEffectMode(zq::ZqaIppFrame* frame, uint32_t& mode) override;
    bool GetFrameSceneMode(zq::ZqaIppFrame* frame, int& mode) override;
    bool GetSoptShapType(zq::ZqaIppFrame* frame, int& type) override;
    // The result has 64 bits. Storing it in an int loses the upper half of anything above
    // 2,147,483,647.
    int64_t GetAiCaptureTimeIndex(zq::ZqaIppFrame* frame) override;

    // Sensor.cpp: the sensor's mode, the flash, the aperture and motion.
    int getSensorModeIndex(zq::ZqaIppFrame* frame, int* index) override;
    int getSensorModeCaps(zq::ZqaIppFrame* frame, uint32_t* caps) override;
    int GetSensorStage(zq::ZqaIppFrame* frame, int* stage) override;
    int GetAllSensorStages(zq::ZqaIppFrame* frame, int* stages, int count) override;
    int GetSensorframe(zq::ZqaIppFrame* frame, uint32_t& width, uint32_t& height, uint32_t& binX,
                       uint32_t& binY) override;
    int GetCurCameraFullSize(uint32_t cameraIndex, SizeItem& size) override;
    int getPixFmt(zq::ZqaIppFrame* frame, int* format, uint32_t index) override;
    int GetFlashState(zq::ZqaIppFrame* frame, int& state) override;
    int GetApertureVal(zq::ZqaIppFrame* frame, float& aperture) override;
    int GetapertureLevel(zq::ZqaIppFrame* frame, int& level) override;
    int getMotionSpeed(zq::ZqaIppFrame* frame, float& speed) override;
    int getGyroSpeed(zq::ZqaIppFrame* frame, float& speed) override;
    int getMotionState(zq::ZqaIppFrame* frame, int8_t& state) override;
    int getMotionStat(zq::ZqaIppFrame* frame, uint8_t& state) override;

    // Timing.cpp: when a frame was taken, and where it stands in its stream.
    int getQtimeSofTimeStamp(zq::ZqaIppFrame* frame, uint64_t* timestamp, int count) override;
    int GetFrameQtime(zq::ZqaIppFrame* frame, uint64_t& timestamp, int count) override;
    int getTimeStampInfo(zq::ZqaIppFrame* frame, int64_t& interval) override;
    int getRollingShutter(zq::ZqaIppFrame* frame, int64_t* skewNs) override;
    int getEisCostTime(zq::ZqaIppFrame* frame, uint64_t& cost) override;
    bool isVideoEnd(zq::ZqaIppFrame* frame) override;
    int GetUrgentCapSkipLp(zq::ZqaIppFrame* frame) override;
    int getLutInfo(zq::ZqaIppFrame* frame, ScaleLutInfo& info) override;

    // Eis.cpp: electronic stabilisation.
    int GetEisEnabled(zq::ZqaIppFrame* frame, bool& enabled) override;
    int GetEisMarginRatio(zq::ZqaIppFrame* frame, float& ratioX, float& ratioY) override;
    void GetEISInputPortDimension(zq::ZqaIppFrame* frame, SizeItem& size) override;
    int GetEISPointOffset(zq::ZqaIppFrame* frame, EISOffset& offset) override;
    // Returns the threshold itself, so the signature has no separate status by which a caller
    // could tell a real value from a fallback.
    float GetEISThresholdFix(zq::ZqaIppFrame* frame) override;
    int GetEnableEIS(zq::ZqaIppFrame* frame) override;

    // Warp.cpp: the warps of camera switching and image correction.
    int GetWarpArray(zq::ZqaIppFrame* frame, float* matrix) override;
    int GetFullWarpArray(zq::ZqaIppFrame* frame, float* matrix) override;
    // The pointer is const and untyped: the caller must know the structure to cast to and may not
    // write through it. Nothing in the signature says how long the memory lasts, so do not keep
    // the pointer without checking the implementation.
    const void* GetWarpsCropTransform(zq::ZqaIppFrame* frame) override;
    int setDisplayWarpInfoToDevice(zq::ZqaIppFrame* frame, vdh_normal_warp_info& warp) override;
    int setVideoWarpInfoToDevice(zq::ZqaIppFrame* frame, vdh_normal_warp_info& warp) override;
    int getICAWarpInfo(zq::ZqaIppFrame* frame, PreviewPerspectiveTransform* transform) override;

    // RawParameters.cpp: filter pattern, bit widths, levels and gain of the raw image.
    int getBayerPattern(zq::ZqaIppFrame* frame, int* code, int cameraIndex) override;
    int GetColorFilterArrayType(zq::ZqaIppFrame* frame, int* type) override;
    // Differs from getSensorModeIndex in the sensor group only by its first letter. The two have
    // the same parameters but are separate virtual functions with separate bodies, so a slip in
    // the case of the letter compiles and calls the other one.
    int GetSensorModeIndex(zq::ZqaIppFrame* frame, int* index) override;
    int getRawBitWidth(zq::ZqaIppFrame* frame, int* bits) override;
    int GetSensorRawBitWidth(zq::ZqaIppFrame* frame, int* bits) override;
    int getBlackLevel(zq::ZqaIppFrame* frame, int16_t* levels, int count, int cameraIndex) override;
    // The element type of the array chooses between the two overloads. A bare nullptr for levels
    // fits both pointers equally well and is rejected as ambiguous, so it has to be cast.
    int getBlackLevel(zq::ZqaIppFrame* frame, float* levels, int count, int cameraIndex) override;
    int GetAutoHdrBlackLevel(zq::ZqaIppFrame* frame, float* levels, int count, int cameraIndex,
                             uint32_t type) override;
    int GetAutoHdrBlackLevel(zq::ZqaIppFrame* frame, int16_t* levels, int count, int cameraIndex,
                             uint32_t type) override;
    int GetWhiteLevel(zq::ZqaIppFrame* frame, int* levels, int count, int cameraIndex) override;
    int GetDGain(zq::ZqaIppFrame* frame, float* gain) override;
    bool GainNeedCorrection(zq::ZqaIppFrame* frame) override;

    // ColorParameters.cpp: white-balance gains, colour matrices and tone curves.
    int getCCMatrix(zq::ZqaIppFrame* frame, int* ccm, int count, int cameraIndex) override;
    // As with the int version above, count is a number the caller states about its own array. The
    // overload follows from the pointer's type, so changing a buffer from int to float silently
    // moves the call to the other body.
    int getCCMatrix(zq::ZqaIppFrame* frame, float* ccm, int count, int cameraIndex) override;
    int getIFECCMatrix(zq::ZqaIppFrame* frame, float* ccm, int count, int cameraIndex) override;
    int getIPECC13(zq::ZqaIppFrame* frame, float* ccm, int count) override;
    int getGamma(zq::ZqaIppFrame* frame, uint32_t* table, int count, int cameraIndex) override;
    // Differs from getGamma by the case of one letter, but takes a GammaParam and no count, so
    // here the compiler catches a mix-up.
    int GetGamma(zq::ZqaIppFrame* frame, GammaParam* gamma, int cameraIndex) override;
    int GetIPEGamma(zq::ZqaIppFrame* frame, float* gamma, int cameraIndex) override;
    int GetIFEGtmInfo(zq::ZqaIppFrame* frame, void* out, int size) override;
    // One letter apart from GetIFEGtmInfo, with identical parameters. The void pointer accepts
    // either structure, so a mix-up is not caught at compile time.
    int GetIFEBGtmInfo(zq::ZqaIppFrame* frame, void* out, int size) override;
    int GetEepromOtpFactor(zq::ZqaIppFrame* frame, float* factors, int count) override;
    int GetQawbFactor(zq::ZqaIppFrame* frame, float* factors, int count) override;
    int getISPAwbGain(zq::ZqaIppFrame* frame, zqa_awb_gain_s* gain, int count) override;

    // LensShading.cpp: meshes, gain maps and their application.
    int getLSCParam(zq::ZqaIppFrame* frame, void* mesh, int size, int cameraIndex) override;
    // The crop stands before the camera index, so this is not the shorter overload with an
    // argument appended. Adding a crop to an existing call means inserting it in fourth place
    // after the frame's mesh and size.
    int getLSCParam(zq::ZqaIppFrame* frame, void* mesh, int size, const RawCropInfo& crop,
                    int cameraIndex) override;
    int InterpLscGain(zq::ZqaIppFrame* frame, void* mesh, void* gainMap, int cameraIndex) override;
    // A frame pointer converts silently to void*, so the first argument does not separate this
    // from the overload that takes a frame. The number of arguments does: five here, four there.
    int InterpLscGain(void* mesh, void* gainMap, const int* info, int count, int cameraIndex) override;
    int RgbLscProcess(zq::ZqaIppFrame* frame, void* gainMap, int cameraIndex) override;
    int RgbLscProcess(void* image, void* gainMap, const int* info, int count, int cameraIndex) override;

    // RawCorrection.cpp: black level and digital gain on raw buffers.
    int BlcProcess(zq::ZqaIppFrame* frame, void* buffer) override;
    // The order of black level and gain changes the result, because a gain also scales the black
    // level. With a pixel of 100, a black level of 64 and a gain of 2, subtracting first gives
    // (100 - 64) * 2 = 72, while gaining first gives 200 - 64 = 136.
    int DgainProcess(zq::ZqaIppFrame* frame, void* buffer) override;
    int DgainForOvrinlite(zq::ZqaIppFrame* frame, void* buffer) override;

    // Faces.cpp: the faces of a frame.
    int getFaceCount(zq::ZqaIppFrame* frame, int& count) override;
    int getFaceInfo(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces) override;
    int getFaceParam(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces, int maxFaces) override;
    int GetVmFaceInfo(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces) override;
    // The camera index and ratio are const references, so temporaries can be passed and the
    // caller's variables are not changed. FindPreviewWindow takes the same two values by copy.
    int GetVisibleFaceInfoInPreviewFOV(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces,
                                       const uint8_t& cameraIndex, const float& fovRatio) override;
    int GetOriginalFaceCount(zq::ZqaIppFrame* frame, int& count) override;
    int GetFacePortraitInfo(zq::ZqaIppFrame* frame, fDResultForPortraitInfo* info, uint32_t* valueAt164,
                            uint32_t* valueAt168) override;
    int GetFaceRectInfo(zq::ZqaIppFrame* frame, fDResultForPortraitInfo* info) override;
    int GetFaceEulerAngles(zq::ZqaIppFrame* frame, eulerAnglesInfoResult* angles) override;
    int GetFaceFaceRolls(zq::ZqaIppFrame* frame, faceRollsInfoResult* rolls) override;
    int SetVmFaceMaskResult(zq::ZqaIppFrame* frame, FaceMaskIppResult result) override;
    // An empty result is possible, and dereferencing an empty std::optional is undefined, so test
    // it first. This is a helper of the class and not an override, so its signature can change
    // without touching the base.
    std::optional<PreviewWindow> FindPreviewWindow(zq::ZqaIppFrame* frame, uint8_t cameraIndex,
                                                   float fovRatio);

    // Ois.cpp: optical stabilisation and the gyro.
    int GetOisICVendorType(uint32_t& vendor, uint8_t mode) override;
    int GetOtpOisGain(uint32_t& gain0, uint32_t& gain1, uint8_t mode) override;
    int GetOisResult4Calib(int type, OISCalibData& data, uint8_t mode) override;
    void SetGyroGainToDrv(uint32_t gain0, uint32_t gain1, uint8_t mode) override;
    void SetCalibOisMode(int value, uint8_t mode) override;
    // Has the same parameters as SetCalibOisMode and nearly the same name, with two words
    // exchanged. They are separate virtual functions, and calling the wrong one compiles.
    void SetOisCalibMode(int value, uint8_t mode) override;
    int ReadAndPrintOisNvData() override;
    int WriteOisCalibResult(OISNvData data, uint8_t mode) override;
    int getGyroType(uint32_t* type) override;
    int GetOisDataMember(OISDataPack& pack) override;
    // The pack is a non-const reference even though it is being set, so a temporary or a const
    // pack cannot be passed. Make a named copy in that case.
    int SetOisDataMember(OISDataPack& pack) override;
    int SetOisMode(int first, int second) override;
    int GetOISICVendor(uint32_t id, int& vendor) override;
    int GetOISICType(uint32_t id, int& type) override;
    int GetOISActuatorType(uint32_t id, int& type) override;
    int GetGyroSensorType(uint32_t id, int& type) override;
    // Here count is a reference, so the call can write to the caller's variable; GetGyroVec takes
    // it by value. Set it again before every call in a loop, or a changed count carries over to
    // the next round.
    int GetGyroVecSE(gyroInfo_t* samples, int& count, uint64_t start, uint64_t end) override;
    int EnableNcsOisLink(int link) override;
    int DisableNcsOisLink(int link) override;
    int GetNCSOisData(int link, OISData* samples, int count) override;
    // Treats count as GetGyroVecSE does, by reference, while GetNCSOisData takes it by value. The
    // start and end are both 64-bit, so nothing but their position tells them apart.
    int GetNCSOisDataSE(int link, OISData* samples, int& count, uint64_t start, uint64_t end) override;

    // base/calibration/DeviceCalidata.cpp: the product's calibration record and the modules' OTP memory.
    int SetVeltoCalidataToPlugin(const zq::DeviceCaliData* data) override;
    const zq::DeviceCaliData* GetVeltoCalidataToDevice() override;
    void GetHFovAndVFovFromCalidata(std::vector<float>& hFov, std::vector<float>& vFov) override;
    int getAFOTP(zq::ZqaIppFrame* frame, _zqa_af_otp* otp, int size, uint32_t cameraIndex) override;
    // Here size is a size_t, whereas getAFOTP takes an int. A negative int passed to this one
    // turns into a huge positive size, so check the sign before converting.
    int getOtp(zqa_otp_type type, void* data, size_t size, uint32_t cameraIndex) override;

    // base/calibration/: dumps and writes of the OEM-information records.
    void dumpCalibDataFromOEMInfo() override;
    int DumpHdcOemInfo() override;
    // The length, mode and slot are three numbers of one type in a row. A call with two of them
    // exchanged compiles, and since this is a write, the order deserves a second look.
    int WriteHdcOemInfo(uint8_t* calib, uint32_t len, uint32_t mode, uint32_t slot) override;
    int writeAFCCalibResult2OEMInfo(AfcData2Oem* calibInfo, uint32_t size, int index) override;
    int WriteOisCalibResult2OEMInfo(OISNvData data, uint8_t mode) override;
    void saveCameraMMIInfo(mmi_camera_info_t info) override;

    // Keeps its initial value until SetDMWPicSize replaces it, and is independent of the next
    // size: after storing 4000 by 3000 here, GetDMWForePpPicSize still gives what was there
    // before. Neither has a lock, so both rely on the framework's serialising.
    SizeItem m_dmwPicSize{};
    SizeItem m_dmwForePpPicSize{};
    bool m_lpWaterMarkFrameStatus = false;
    int32_t m_snapshotRawBpp = 0;
    // The pointer is const, so it is set once in the constructor and can be read from several
    // threads without a lock. That covers the pointer and not the client behind it, whose own
    // calls have to cope with threads.
    const std::shared_ptr<Kiv::IEventClient> m_eventClient;
    // A handle to be given to dlclose, and owned by the device: the destructor closes it once if
    // it is not null. Code that closes it earlier must set it back to null, or it will be closed
    // twice.
    void* m_resourcePoolLibrary = nullptr;
    // Fixed at construction and therefore readable without a lock. It may be -1, and
    // GetMasterIDInPhysicalCamera returns that value as it stands.
    const int32_t m_deviceId;
    // A borrowed pointer that is null at first. The destructor does not free it, so test it before
    // use and do not delete it here.
    const zq::DeviceCaliData* m_deviceCaliData = nullptr;  // owned by the calibration holder
    // Has the type that GetCustom3ADebugInfo and save3ADebugInfo write through their out pointer.
    // It has no lock annotation, so a new operation that touches it must fall under the
    // framework's serialising or bring a lock.
    debug_3A_info m3AInfo{};
    bigData_AF_info m_afBigData{};
    // Needed because the framework calls in from several threads and an insertion into an
    // unordered_map may rehash it while another thread is searching.
    Kiv::Mutex m_sensorNameMutex;
    // Filled by the load in the constructor. KIV_CALL_ENTRY tests an entry before calling it and
    // evaluates the arguments only if it is there, so an argument with a side effect is skipped
    // when the entry is empty.
    CustomEntryTable m_customEntry{};
    // Hold the mutex for lookups as well as insertions, and copy a name out before releasing it,
    // because a reference into the map is unprotected afterwards. Keys are unsigned, so an id of
    // -1 would be stored under 4294967295.
    std::unordered_map<uint32_t, std::string> m_sensorNames KIV_GUARDED_BY(m_sensorNameMutex);
    RawCropConfig m_rawCrop;
    OISDataPack m_oisData{};
};

}  // namespace ZqCamera
