// What the framework's algorithms can ask of the platform. Slot order is binding.
//
// An `int` is 0 for success and -1 for failure unless its definition says otherwise, and a failed query
// leaves its outputs alone. Parameters have no names where this platform gives a fixed answer.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Attributes.h"
#include "Mutex.h"
#include "framework/CustomEntryTable.h"
#include "framework/DeviceTypes.h"
#include "framework/records/Faces.h"
#include "framework/records/Geometry.h"
#include "framework/records/Ois.h"
#include "framework/records/Statistics.h"
#include "framework/records/Zsl.h"

namespace ZqCamera {

// Every method is pure virtual, so a class that leaves one out stays abstract and cannot be
// created. Callers reach a method by its place in the virtual table: RgbLscProcess on a frame is
// slot 400, which is 3200 bytes into the table where a pointer has 8. A method put in, taken out
// or moved shifts all the slots after it, and callers that are already built would then run the
// wrong method.
class KIV_EXPORT DeviceBase {
public:
    // The Itanium C++ ABI gives a virtual destructor two entries, one that destroys and one that
    // also frees. They are slots 0 and 1, which is why the markers below begin at 2.
    virtual ~DeviceBase() = default;

    /* 2 */
    virtual int getLogModeEnable(zq::ZqaIppFrame* frame) = 0;
    // The markers stand at the first method of each group, and the rest are counted on from there.
    // This is slot 3 and GetFlashState is slot 9, so the next marker has to say 10.
    virtual int getLogModeVersion(zq::ZqaIppFrame* frame) = 0;
    // `unused` still takes up a place in the call. Without it, index and regions would move to
    // other argument positions and a built caller would pass them wrongly.
    virtual int GetSwicthPointZoomRegion(zq::ZqaIppFrame* frame, int unused, int index,
                                         McxZoomRegions& regions) = 0;
    virtual int getSensorNameByStage(char*, int, uint32_t) = 0;
    virtual int getSensorName(zq::ZqaIppFrame* frame, char* name, int length, uint32_t cameraId) = 0;
    // An overload of the method above with a slot of its own. The Itanium ABI places overloads in
    // the order of their declaration, so exchanging the two lines would exchange slots 6 and 7.
    virtual int getSensorName(int, std::string&) = 0;
    virtual int getFlashStatus(zq::ZqaIppFrame*, int*) = 0;
    // Easily taken for getFlashStatus above, which has unnamed parameters and so a fixed answer.
    // This one takes a reference, which lets the compiler tell a call to one from a call to the
    // other.
    virtual int GetFlashState(zq::ZqaIppFrame* frame, int& state) = 0;

    /* 10 */
    virtual int getProductName(zq::ZqaIppFrame*, char*, const int*) = 0;
    virtual int GetPreviewStablizationDelta(zq::ZqaIppFrame*, int&, int&) = 0;
    // count comes before cameraIndex, and both are int, so a call that exchanges them still
    // compiles. The setter below has no count: there, the camera index follows the value directly.
    virtual int getIso(zq::ZqaIppFrame* frame, int* iso, int count, int cameraIndex, uint32_t type) = 0;
    virtual int SetIso(zq::ZqaIppFrame* frame, int iso, int cameraIndex, uint32_t type) = 0;
    virtual int GetAECCGRatio(zq::ZqaIppFrame* frame, float* cgRatio) = 0;
    virtual int GetAECIsTripod(zq::ZqaIppFrame* frame, uint32_t& isTripod) = 0;
    // Has exactly the parameters of getIso, so the compiler cannot notice when one is called in
    // place of the other. GetWaterMarkIso, next, drops the last parameter.
    virtual int GetTotalGain(zq::ZqaIppFrame* frame, int* iso, int count, int cameraIndex, uint32_t type) = 0;
    virtual int GetWaterMarkIso(zq::ZqaIppFrame* frame, int* iso, int count, int cameraIndex) = 0;
    virtual int getDeviceEnvLuma(zq::ZqaIppFrame* frame, int* luma) = 0;
    virtual int GetOverExpoRatio(zq::ZqaIppFrame*, int*) = 0;

    /* 20 */
    virtual int getDeviceCurrentLuma(zq::ZqaIppFrame* frame, uint32_t* luma) = 0;
    // Has the same signature as getDeviceCurrentLuma in slot 20. GetSmartAECurLuma, next, differs
    // in that it writes a float.
    virtual int getCurrentLuma4Ovrin(zq::ZqaIppFrame* frame, uint32_t* luma) = 0;
    virtual int GetSmartAECurLuma(zq::ZqaIppFrame* frame, float* luma) = 0;
    virtual int getDeviceTargetLuma(zq::ZqaIppFrame* frame, uint32_t* target) = 0;
    virtual int getAfBigDataNote(zq::ZqaIppFrame*, af_bigdata_note_t*) = 0;
    virtual int getExtraCoff(zq::ZqaIppFrame*, zqa_extra_coff*) = 0;
    // Both outputs are uint32_t pointers, with the gain first, so exchanged arguments would
    // compile.
    virtual int getAeGainExpo(zq::ZqaIppFrame* frame, uint32_t* gain, uint32_t* exposureUs) = 0;
    virtual int getAeCoff(zq::ZqaIppFrame* frame, zqa_ae_coff* coff) = 0;
    virtual int getAFLensPosition(zq::ZqaIppFrame* frame, int* position, int count, uint32_t cameraIndex) = 0;
    // Without a count, unlike getVCMCode in the next slot. The host's table has both names too,
    // but there ObtainVCMCode takes the camera index first, and getVCMCode gives the code as its
    // return value.
    virtual int ObtainVCMCode(zq::ZqaIppFrame* frame, int* code, uint32_t cameraIndex) = 0;

    /* 30 */
    virtual int getVCMCode(zq::ZqaIppFrame* frame, int* code, int count, uint32_t cameraIndex) = 0;
    virtual int getActuatorAFStatus(zq::ZqaIppFrame* frame, int& status, uint32_t cameraIndex) = 0;
    // The output is an int reference here and a void pointer in the host's table, so an override
    // that calls the table's entry has to vouch for the type itself.
    virtual int getActuatorAFDefocus(zq::ZqaIppFrame* frame, int& defocus, uint32_t cameraIndex) = 0;
    virtual int getAfAccurate(zq::ZqaIppFrame* frame, af_accurate_data_t* afcode) = 0;
    virtual int GetSensorMinExposureTime(zq::ZqaIppFrame* frame, int64_t& exposureNs) = 0;
    virtual int getAwbGain(zq::ZqaIppFrame* frame, int*, int) = 0;
    // Differs from the overload above only in the type of the pointer. A literal nullptr for the
    // gains would fit both equally well and so does not compile.
    virtual int getAwbGain(zq::ZqaIppFrame* frame, AwbGainParams* gains, int count) = 0;
    // The frame comes as a reference, where the neighbouring methods take a pointer. A caller that
    // holds a pointer must know that it is not null before it dereferences it for this call.
    virtual int GetAwbGGain(zq::ZqaIppFrame& frame, int& gain, int count) = 0;
    virtual int getAwbParams(zq::ZqaIppFrame*, int16_t*) = 0;
    virtual int getAeDGain(zq::ZqaIppFrame*, uint32_t&, int&) = 0;

    /* 40 */
    virtual int getAeUnderExFactor(zq::ZqaIppFrame*, uint16_t&) = 0;
    virtual int getAeDynamicRange(zq::ZqaIppFrame* frame, uint32_t&, int) = 0;
    // Units vary between the exposure methods, and the parameter names tell them: microseconds
    // here, nanoseconds in the next two, and milliseconds in the float overload at slot 434. An
    // exposure of 10 ms is 10000 in the first, 10000000 in the second and 10.0 in the third.
    virtual int getActualExposure(zq::ZqaIppFrame* frame, int* exposureUs, int count, int cameraIndex,
                                  uint32_t type) = 0;
    // A 64-bit output, since 32 signed bits of nanoseconds end at about 2.1 seconds.
    virtual int GetActualSensorExpo(zq::ZqaIppFrame* frame, uint64_t& exposureNs, int count,
                                    int cameraIndex) = 0;
    // Signed, while the getter above writes an unsigned value; a caller that reads, changes and
    // writes back converts between the two.
    virtual int SetActualExposure(zq::ZqaIppFrame* frame, int64_t exposureNs, int cameraIndex,
                                  uint32_t type) = 0;
    virtual int GetHdrReferenceSwitch(zq::ZqaIppFrame&, uint8_t&) = 0;
    virtual int GetHdrActualExposure(zq::ZqaIppFrame&, int&) = 0;
    virtual int setAEIterativeExpo(zq::ZqaIppFrame*, int) = 0;
    virtual int getAETarget(zq::ZqaIppFrame*, int*, int) = 0;
    // The parameters are unnamed here and in getAETarget above, so by the rule at the top both
    // give a fixed answer. A target passed in here does not come back from the getter.
    virtual int setAETarget(zq::ZqaIppFrame*, int, int) = 0;

    /* 50 */
    virtual int getSystemDefAETarget(zq::ZqaIppFrame*, int*, int*) = 0;
    virtual int getAEStatus(zq::ZqaIppFrame*, int*, int*, int) = 0;
    virtual int getCoffSeq(zq::ZqaIppFrame*, zqa_seq_coffs*) = 0;
    virtual int setCoffSeq(zq::ZqaIppFrame*, zqa_seq_coffs*) = 0;
    virtual int getAwbColorTemperature(zq::ZqaIppFrame*, int*, int) = 0;
    virtual int setSoft3AMode(zq::ZqaIppFrame*, int) = 0;
    virtual int setAWBMode2Driver(zq::ZqaIppFrame*, int) = 0;
    virtual int get3AConfigParam(zq::ZqaIppFrame*, zqa_3a_param_s*) = 0;
    virtual int getShadingValue(zq::ZqaIppFrame*, int*, int*) = 0;
    virtual int getLensShading(zq::ZqaIppFrame*, int*, int*) = 0;

    /* 60 */
    virtual int setLensShading(zq::ZqaIppFrame*, int*, int) = 0;
    virtual int setAWBGain2Driver(zq::ZqaIppFrame*, zqa_awb_gain_s*) = 0;
    virtual int getCCMValueFromDriver(zq::ZqaIppFrame*, int*, int*) = 0;
    virtual int setCCMValue2Driver(zq::ZqaIppFrame*, int*, int) = 0;
    virtual int getBandingThreshold(zq::ZqaIppFrame*, int*) = 0;
    virtual int getBandingType(zq::ZqaIppFrame*, int*) = 0;
    virtual int setBandingType(zq::ZqaIppFrame*, int*) = 0;
    virtual int setFlickerDetectInfo(void*) = 0;
    virtual int setBracketInfo(zq::ZqaIppFrame*, int*, int) = 0;
    virtual int enhanceAeForLowNight(zq::ZqaIppFrame*, bool, int) = 0;

    /* 70 */
    virtual int getSensorPosition(zq::ZqaIppFrame* frame, int* position) = 0;
    // Takes no camera index, although the host's stopManualAe entry needs one. DisableManualAf in
    // slot 553 does take the index from its caller.
    virtual int stopManualAe() = 0;
    virtual int getFrameCount(zq::ZqaIppFrame*, int*) = 0;
    virtual int getDualCamera(zq::ZqaIppFrame*, int*) = 0;
    virtual int getDepthOTP(zq::ZqaIppFrame*, uint8_t*, int) = 0;
    virtual int getAFOTP(zq::ZqaIppFrame* frame, _zqa_af_otp* otp, int size, uint32_t cameraIndex) = 0;
    virtual int getOtpAlgo4Cell(algo4cell_otp_t&, uint32_t) = 0;
    virtual int getOtpQdLib(qdlib_otp_t&, uint32_t) = 0;
    virtual int getOtpFcell(fcell_otp_t&, uint32_t) = 0;
    virtual int getPdafSpcmOtp(uint8_t*, int) = 0;

    /* 80 */
    virtual int getPdafDccOtp(uint8_t*, int) = 0;
    virtual int getPdafSlopeOtp(uint8_t*, int) = 0;
    virtual int getPdafPdData(zq::ZqaIppFrame*, void*, int) = 0;
    virtual int getPdafOutput(uint16_t*, uint16_t*) = 0;
    virtual int getPdafSensorMode(uint64_t*) = 0;
    virtual int setPdafArea(int, int, int, int, uint16_t*) = 0;
    virtual int getContrastAfOtp(zq::ZqaIppFrame*, zqa_afOTP_tag__*) = 0;
    virtual int getFrameRate(zq::ZqaIppFrame*, int*, int) = 0;
    virtual int getAeGain(zq::ZqaIppFrame* frame, int*, int, int) = 0;
    virtual int getAwbRatio(zq::ZqaIppFrame*, int*) = 0;

    /* 90 */
    virtual int getControlAfMode(zq::ZqaIppFrame* frame, uint32_t* mode) = 0;
    virtual int SetAFMode(int mode, bool enable) = 0;
    // A bool does not follow the rule of 0 and -1. An override that returned -1 for failure here
    // would report true, because any number but 0 converts to true.
    virtual bool GetProperty() = 0;
    virtual int GetSensorTemperature(int sensor, _zqa_sensor_temp* temperature) = 0;
    virtual int getAecStable(zq::ZqaIppFrame*, int*, int) = 0;
    virtual int setAeLock(zq::ZqaIppFrame*, int) = 0;
    // The code comes before the camera index. The host's setVcmCode has them the other way round
    // and also wants a request id, so the arguments cannot be handed on in the order they came.
    virtual int setVcmCode(zq::ZqaIppFrame* frame, int code, uint32_t cameraIndex) = 0;
    virtual int getPixFmt(zq::ZqaIppFrame* frame, int* format, uint32_t index) = 0;
    virtual int setBandingMsg(zq::ZqaIppFrame*, int, int) = 0;
    virtual int setDebugAE(zq::ZqaIppFrame*, int, int, int, int) = 0;

    /* 100 */
    virtual int setDebugAWB(zq::ZqaIppFrame*, int, int, int, int) = 0;
    virtual int setAlgoSceneToDriver(zq::ZqaIppFrame*, uint32_t*, int) = 0;
    virtual int setOverExpoToDriver(zq::ZqaIppFrame*, int) = 0;
    virtual int setDebugShading(zq::ZqaIppFrame*, int) = 0;
    virtual int setFlashAction(zq::ZqaIppFrame*, bool, int, int) = 0;
    virtual int controlIRLed(bool, zq::FlashMode) = 0;
    virtual int setFlashSoftLightAction(zq::ZqaIppFrame*, bool, int, int) = 0;
    virtual int setAwbMethodType(zq::ZqaIppFrame*, int) = 0;
    virtual int setFwAwbGain(zq::ZqaIppFrame*, int, zqa_awb_gain_s*) = 0;
    virtual int resetAwbMode(zq::ZqaIppFrame*) = 0;

    /* 110 */
    virtual int getISPAwbGain(zq::ZqaIppFrame* frame, zqa_awb_gain_s* gain, int count) = 0;
    // `const` is part of the signature. A method without it in a derived class would be a new one
    // that leaves this slot unfilled; writing `override` turns that slip into an error.
    virtual int GetGTMSize() const = 0;
    virtual int GetIFEGtmInfo(zq::ZqaIppFrame* frame, void* out, int size) = 0;
    // Has the signature of GetIFEGtmInfo above. Both write through a void pointer, so the compiler
    // checks neither the type behind `out` nor which of the two methods was meant.
    virtual int GetIFEBGtmInfo(zq::ZqaIppFrame* frame, void* out, int size) = 0;
    virtual int setFocusMode(zq::ZqaIppFrame*, int) = 0;
    virtual int setFocusArea(zq::ZqaIppFrame*, uint32_t, uint32_t, uint32_t, uint32_t) = 0;
    virtual int setS1Lock(zq::ZqaIppFrame*) = 0;
    virtual int setS1LockAbort(zq::ZqaIppFrame*) = 0;
    virtual int setAfLock(zq::ZqaIppFrame*, int) = 0;
    virtual int setAwbLock(zq::ZqaIppFrame*, int) = 0;

    /* 120 */
    virtual int setAeEnable(zq::ZqaIppFrame*, int) = 0;
    virtual int setAfEnable(zq::ZqaIppFrame*, int) = 0;
    virtual int getAfStatus(zq::ZqaIppFrame* frame, uint8_t& state) = 0;
    virtual int getMiniAfEnable(uint8_t*) = 0;
    virtual int getExtIspInfo(zq::ZqaIppFrame*, int*) = 0;
    virtual int setFlashStatus(zq::ZqaIppFrame*, int) = 0;
    virtual int setEvCompensate(zq::ZqaIppFrame*, int) = 0;
    virtual int getAlgoAeCompensation(zq::ZqaIppFrame*, int16_t*, int) = 0;
    virtual int setAlgoAeCompensation(zq::ZqaIppFrame*, int, int, uint32_t) = 0;
    virtual int getSaturationComp(zq::ZqaIppFrame*, uint32_t*, uint32_t) = 0;

    /* 130 */
    virtual int setSaturationComp(zq::ZqaIppFrame*, uint32_t*) = 0;
    virtual int GetVeltoAESafeTarget(zq::ZqaIppFrame* frame, float& target) = 0;
    // Interchangeable with GetVeltoAESafeTarget as far as the compiler can tell; only the name
    // says which target is asked for.
    virtual int GetVeltoAEtarget(zq::ZqaIppFrame* frame, float& target) = 0;
    virtual int setGain(zq::ZqaIppFrame*, int) = 0;
    // Takes the same parameter types as SetIso in slot 13, and the names differ in one capital. A
    // call with the wrong one compiles and reaches this slot, whose unnamed parameters mark a
    // fixed answer.
    virtual int setIso(zq::ZqaIppFrame*, int, int, uint32_t) = 0;
    virtual int setExposure(zq::ZqaIppFrame*, int, int, uint32_t) = 0;
    virtual int setExposureGain(zq::ZqaIppFrame*, int, int) = 0;
    virtual int setFrameInterval(zq::ZqaIppFrame*, int) = 0;
    virtual int SetWbValue(zq::ZqaIppFrame*, uint32_t) = 0;
    virtual int getFpsAttribute(uint32_t*, uint32_t*, uint32_t*, uint32_t*, uint32_t*, uint32_t*) = 0;

    /* 140 */
    virtual int getLumMatrix(zq::ZqaIppFrame*, uint16_t*) = 0;
    virtual int GetAECMatrix(zq::ZqaIppFrame* frame, uint32_t& redCount, uint32_t& greenCount,
                             uint32_t& blueCount, uint32_t cells) = 0;
    virtual int getHistMatrix(zq::ZqaIppFrame*, uint8_t*) = 0;
    // An overload of getLumMatrix in slot 140, which writes 16-bit values and takes no length. The
    // element type of the caller's array and the number of arguments choose between them;
    // getHistMatrix below has the same kind of pair.
    virtual int getLumMatrix(zq::ZqaIppFrame* frame, uint32_t* lumMatrix, uint32_t length) = 0;
    virtual int getHistMatrix(zq::ZqaIppFrame* frame, uint32_t* histMatrix, uint32_t length) = 0;
    virtual int getYChanelHist(zq::ZqaIppFrame* frame, uint32_t* histogram, uint32_t length,
                               uint32_t index) = 0;
    // `data` is input, yet its pointer is not const, so a caller cannot pass a const array without
    // a cast.
    virtual int SetYuvHistData(zq::ZqaIppFrame* frame, uint32_t* data, uint32_t length) = 0;
    virtual int GetBitDepth(zq::ZqaIppFrame* frame, uint32_t& depth) = 0;
    virtual int getAIAEOutput(zq::ZqaIppFrame* frame, debug_3A_AIAE_Output* out) = 0;
    virtual int getZq3aStatRect(zq::ZqaIppFrame*, int*, int*, int*, int*) = 0;

    /* 150 */
    virtual int configZqaAeFlag(uint8_t) = 0;
    virtual void updateZqaExpoTimeIso(zq::ZqaIppFrame*, uint32_t, uint16_t) = 0;
    virtual int getBV(zq::ZqaIppFrame*, int16_t*, int) = 0;
    // Returns nothing, so a caller cannot learn whether its outputs were written. Give such
    // variables a value before the call; the same goes for the other void getters, such as
    // getCaptureIso below.
    virtual void getBracketInfo(zq::ZqaIppFrame*, uint32_t*, uint32_t*) = 0;
    virtual void getCaptureIso(zq::ZqaIppFrame*, uint32_t*) = 0;
    virtual int releaseMetaData() = 0;
    virtual int createMetaData(zq::ZqaIppFrame*) = 0;
    virtual int mergeMetaData(zq::ZqaIppFrame*) = 0;
    virtual int setIsoInExif(zq::ZqaIppFrame*, int) = 0;
    virtual int setExpoTimeInExif(zq::ZqaIppFrame*, int64_t) = 0;

    /* 160 */
    virtual int getFaceUICom(zq::ZqaIppFrame*, int16_t*) = 0;
    virtual int getOverUnderCom(zq::ZqaIppFrame*, int16_t*) = 0;
    virtual void getCaptureExpoTime(zq::ZqaIppFrame*, uint32_t*) = 0;
    virtual void getSensorExpoTime(zq::ZqaIppFrame*, int64_t*) = 0;
    virtual int setValidFrameExpoTimeGain(uint32_t, uint16_t) = 0;
    virtual int setDebugInfoInExif(zq::ZqaIppFrame*, algo_debug_info&) = 0;
    virtual int getDebugInfoInExif(zq::ZqaIppFrame*, algo_debug_info&) = 0;
    virtual int getAecHDRRecommdation(zq::ZqaIppFrame* frame, uint8_t& recommendation) = 0;
    virtual int GetFrameWaterMark(zq::ZqaIppFrame* frame, uint8_t& flag) = 0;
    // The order is width, then height, and the setter in the next slot keeps it. All the numbers
    // are int, so the compiler does not notice a change of order.
    virtual int GetJpegThumbnailSize(zq::ZqaIppFrame* frame, int& width, int& height, int cameraIndex) = 0;

    /* 170 */
    virtual int SetJpegThumbnailSize(zq::ZqaIppFrame* frame, int width, int height, int cameraIndex) = 0;
    // Reads the light value that the metadata holds under "aecLV" in the capture section:
    // PlainQuery stores 85 there and requires 85 back. On failure the caller's variable keeps its
    // value, so a loop that reuses one variable must look at the result to tell an old reading
    // from a new one.
    virtual int getLVvalue(zq::ZqaIppFrame* frame, int& lv) = 0;
    virtual int getAlsLVvalue(zq::ZqaIppFrame* frame, int& lv) = 0;
    virtual int getAIAELabel(zq::ZqaIppFrame* frame, int& label) = 0;
    virtual int getBeforeFreq1Filter(zq::ZqaIppFrame* frame, float& value) = 0;
    virtual int getAfterFreq1Filter(zq::ZqaIppFrame* frame, float& value) = 0;
    virtual int getWaveDepth(zq::ZqaIppFrame* frame, float& depth) = 0;
    virtual int getAecSpeed(zq::ZqaIppFrame* frame, float& speed) = 0;
    // An output by reference binds only to a variable of just this type, so an int for the scene
    // does not compile. Keep in mind that a stream prints an int8_t as a character and not as a
    // number.
    virtual int getAecFlickerScene(zq::ZqaIppFrame* frame, int8_t& scene) = 0;
    virtual int getAecRatio(zq::ZqaIppFrame* frame, float& ratio) = 0;

    /* 180 */
    virtual int getMotionSpeed(zq::ZqaIppFrame* frame, float& speed) = 0;
    virtual int getGyroSpeed(zq::ZqaIppFrame* frame, float& speed) = 0;
    // One letter longer than getMotionStat in slot 438. That one writes a uint8_t, so the type of
    // the caller's variable settles which of them compiles.
    virtual int getMotionState(zq::ZqaIppFrame* frame, int8_t& state) = 0;
    virtual int getFaceCount(zq::ZqaIppFrame* frame, int& count) = 0;
    virtual int getAECaptureIntent(zq::ZqaIppFrame* frame, uint8_t& intent) = 0;
    virtual int getAEAeState(zq::ZqaIppFrame* frame, uint8_t& state) = 0;
    virtual int getAEFlashState(zq::ZqaIppFrame* frame, uint8_t& state) = 0;
    virtual int getAEAeMode(zq::ZqaIppFrame* frame, uint8_t& mode) = 0;
    virtual int getAEAeLock(zq::ZqaIppFrame* frame, uint8_t& lock) = 0;
    virtual int getAEFlickerShutter(zq::ZqaIppFrame* frame, uint32_t& shutter) = 0;

    /* 190 */
    virtual int getAEFlickerGain(zq::ZqaIppFrame* frame, uint32_t& gain) = 0;
    virtual int getLightLux(zq::ZqaIppFrame* frame, float& lux) = 0;
    virtual int getHAECEnableFlag(zq::ZqaIppFrame* frame, uint8_t& enabled) = 0;
    virtual int getHAECHistEV(zq::ZqaIppFrame* frame, float& ev) = 0;
    virtual int getHAECTarget(zq::ZqaIppFrame* frame, float& target) = 0;
    virtual int getHAECFaceEV(zq::ZqaIppFrame* frame, float& ev) = 0;
    virtual int GetHaecFaceContrast(zq::ZqaIppFrame* frame, float& contrast) = 0;
    virtual int GetHaecDrLumaRatio(zq::ZqaIppFrame* frame, float& ratio) = 0;
    virtual int getHAECColorFrameRatio(zq::ZqaIppFrame* frame, float& ratio) = 0;
    virtual int getHAECFn(zq::ZqaIppFrame* frame, float& fNumber) = 0;

    /* 200 */
    virtual int GetHAECMaxChannelDiff(zq::ZqaIppFrame* frame, float& difference) = 0;
    virtual int GetHaecSafeShutter(zq::ZqaIppFrame* frame, float& shutter) = 0;
    virtual int GetHaecExif(zq::ZqaIppFrame* frame, HAECExifInfo& exif) = 0;
    // The adapter reports a 3A history from here. PreviewFrame calls this once a round and
    // requires the report count in the status control to have moved by the end, so an override
    // that returned 0 without a report would fail that benchmark.
    virtual int Save3AHistoryInfo(zq::ZqaIppFrame* frame, uint8_t afMark, int historyMark) = 0;
    // `value` and `first` are references that are not const, so the caller needs variables for
    // them and has to expect them to change.
    virtual int save3AHistoryInfoPD(zq::ZqaIppFrame* frame, uint8_t unused, debug_3A_infoPD& pd, int& value,
                                    bool& first) = 0;
    virtual int getAWBDebugInfo(zq::ZqaIppFrame* frame) = 0;
    virtual int GetCustom3ADebugInfo(zq::ZqaIppFrame* frame, debug_3A_info* out) = 0;
    // Despite its verb it writes into a record of the caller's, just as GetCustom3ADebugInfo above
    // does. The two signatures are the same.
    virtual int save3ADebugInfo(zq::ZqaIppFrame* frame, debug_3A_info* out) = 0;
    virtual int setObjectDetectionInfoInExif(zq::ZqaIppFrame*, od_debug_info&) = 0;
    virtual int getObjectDetectionInfoInExif(zq::ZqaIppFrame*, od_debug_info&) = 0;

    /* 210 */
    virtual int setSceneInfoInExif(zq::ZqaIppFrame*, algo_scene_info&) = 0;
    virtual int setVideoMaintainInfo(zq::ZqaIppFrame* frame, const void*, int) = 0;
    virtual int GetVideoMaintainInfo(zq::ZqaIppFrame*, VidPostProcInfo&) = 0;
    virtual int getLutInfo(zq::ZqaIppFrame* frame, ScaleLutInfo& info) = 0;
    virtual int getEisCostTime(zq::ZqaIppFrame* frame, uint64_t& cost) = 0;
    virtual int getTimeStampInfo(zq::ZqaIppFrame* frame, int64_t& interval) = 0;
    // A plain yes or no. There is no result that tells "not at the end" from "could not find out".
    virtual bool isVideoEnd(zq::ZqaIppFrame* frame) = 0;
    // PreviewFrame stores 3 faces under the OEMFDResults tag and requires faceCount to be 3 after
    // this call. No limit is passed, whereas getFaceParam in slot 238 takes maxFaces.
    virtual int getFaceInfo(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces) = 0;
    virtual int setTryAEParm(int, int) = 0;
    virtual int setBShutterFinish() = 0;

    /* 220 */
    virtual int getPreFlshStatus(zq::ZqaIppFrame*, int*) = 0;
    virtual void setSaturation(zq::ZqaIppFrame*, int) = 0;
    virtual void setPdafMMIInfo(zq::ZqaIppFrame*, pdaf_mmi_info_t*) = 0;
    virtual int getRawMaxSize(zq::ZqaIppFrame*, uint32_t*, uint32_t*, uint8_t) = 0;
    virtual int getLcdFlashMode(zq::ZqaIppFrame*, uint8_t*) = 0;
    virtual void setFlashModeAndState(int, int) = 0;
    virtual int getFlashModeAndState(int*, int*) = 0;
    // lumaHist may be null: PreviewFrame passes nullptr with index 0 and counts anything but 0 as
    // a failure. The statistics themselves go to the record that `stats` points to.
    virtual int GetAeAwbStatistics(zq::ZqaIppFrame* frame, _AE_AWB_Statistics* stats, uint32_t* lumaHist,
                                   uint32_t index) = 0;
    virtual int getFaceOrTouchEvComp(zq::ZqaIppFrame*, int*) = 0;
    virtual int getAeLockState(zq::ZqaIppFrame*, uint32_t*) = 0;

    /* 230 */
    virtual int getFwAfDetailedInfo(zq::ZqaIppFrame*, af_detailed_info_t*) = 0;
    virtual int getFwAfDetailedInfo(zq::ZqaIppFrame*, af_detailed_info_t*, int) = 0;
    virtual int getFwAfPdMapInfo(zq::ZqaIppFrame*, af_pd_info_for_motion_t*) = 0;
    virtual void setYuvContrastResult(zq::ZqaIppFrame*, yuv_contrast_result_t*) = 0;
    virtual void setMotionInfoToIsp(void*) = 0;
    virtual int setPublicMotionInfo(void*) = 0;
    virtual void setTrackingInfo(TrackingInfo_t*) = 0;
    virtual void SetBdInfo(BdInfo*) = 0;
    virtual int getFaceParam(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces, int maxFaces) = 0;
    virtual int GetAfDepthRectInfo(zq::ZqaIppFrame*, AfDepthRectInfo&) = 0;

    /* 240 */
    virtual void SetDepthResults(DepthResults&) = 0;
    virtual void setAIQInfoToIsp(void*) = 0;
    virtual int setDcMMIParam(uint8_t*, int) = 0;
    virtual int setDcMMIResult(bool) = 0;
    virtual void notifyLaserFovCalibResult(int, float, float, float, float, float) = 0;
    // The caller states the size of its memory, but the host's GetOtp entry takes none, so a size
    // can only be checked on this side. That entry also returns a bool, which cannot be passed
    // straight on: false would turn into 0, the value for success.
    virtual int getOtp(zqa_otp_type type, void* data, size_t size, uint32_t cameraIndex) = 0;
    virtual void sendMessage(void*, int) = 0;
    virtual void setYuvLumToFirmware(zq::ZqaIppFrame*, AeYuvInfo*) = 0;
    virtual void notifyDcHdcCalibResult(int) = 0;
    virtual void dumpCalibDataFromOEMInfo() = 0;

    /* 250 */
    virtual int DumpHdcOemInfo() = 0;
    // len, mode and slot are three uint32_t in a row, so only their order tells them apart.
    virtual int WriteHdcOemInfo(uint8_t* calib, uint32_t len, uint32_t mode, uint32_t slot) = 0;
    virtual int writeAFCCalibResult2OEMInfo(AfcData2Oem* calibInfo, uint32_t size, int index) = 0;
    // The record is passed by value, so its size is part of the call. A field added to it changes
    // the call for callers that are already built, though no slot moves.
    virtual void saveCameraMMIInfo(mmi_camera_info_t info) = 0;
    virtual void setDualCamSheltered(zq::ZqaIppFrame*, uint8_t) = 0;
    virtual void getOpticalZoomSupportedInfo(uint8_t&) = 0;
    virtual void setCropRegion(int, int, int, int) = 0;
    virtual int getPano2DCapIndex(zq::ZqaIppFrame*, int*) = 0;
    virtual void setMmi7cmInfo(zq::ZqaIppFrame*, mmi_7cm_info_t*) = 0;
    virtual void getBinningMap(int*, int*, int*, int) = 0;

    /* 260 */
    virtual int getLaserNV(laser_nv_info*) = 0;
    virtual int getLaserCaliConfig(int*, int*) = 0;
    virtual int getLaserInfo(zq::ZqaIppFrame* frame, ZqLaserInfo* info) = 0;
    virtual int getLaserExInfo(zq::ZqaIppFrame*, ZqExLaserInfo*) = 0;
    virtual int getLaserSuperMacroInfo(zq::ZqaIppFrame* frame, ZqLaserInfo* info,
                                       MacroMultiLaserCondition* condition) = 0;
    // Differs from GetLaserStatus in slot 274 only by a capital, and neither takes an argument.
    // They are two slots, each with an override of its own.
    virtual int getLaserStatus() = 0;
    virtual int setLaserCmd(zq::ZqaIppFrame*, int, int, int, int, int) = 0;
    virtual int setLaserCtrlCmd(int) = 0;
    virtual int getLaserVersion(zq::ZqaIppFrame*, int*) = 0;
    virtual int setJpegAttachJpegName(zq::ZqaIppFrame*, const char*) = 0;

    /* 270 */
    virtual int setJpegAttachDepthBufferName(zq::ZqaIppFrame*, const char*) = 0;
    virtual void setLaserDirty(zq::ZqaIppFrame*, int) = 0;
    // Closing comes before opening here, in slots 272 and 273, while the host's table has
    // OpenLaser at 14 and CloseLaser at 15. Sorting this pair to match the table would make a
    // built caller open the laser when it means to close it.
    virtual int CloseLaser() = 0;
    virtual int OpenLaser() = 0;
    virtual int GetLaserStatus() = 0;
    virtual int SetupTOFLink() = 0;
    virtual int TearDownTOFLink() = 0;
    // Fills a record of the caller's and reports no failure. The host's entry of this name returns
    // the same 12 bytes by value.
    virtual void GetSingleRanging(SingleLaserRangingData& data) = 0;
    virtual int GetMultiRanging(MultiLaserRangingData& data) = 0;
    // The name is a std::string by value, so each call makes its own copy or moves one in. Both
    // sides have to be built with the same layout of std::string.
    virtual int GetDepthEEPROM(std::string name, DepthEEPROMInfo& info) = 0;

    /* 280 */
    virtual int IsDepthSensor(int facing, char* name, int* out) = 0;
    virtual int ReadAndPrintOisNvData() = 0;
    virtual int GetOisICVendorType(uint32_t& vendor, uint8_t mode) = 0;
    virtual void SetGyroGainToDrv(uint32_t gain0, uint32_t gain1, uint8_t mode) = 0;
    virtual int GetOtpOisGain(uint32_t& gain0, uint32_t& gain1, uint8_t mode) = 0;
    virtual int GetOisResult4Calib(int type, OISCalibData& data, uint8_t mode) = 0;
    // Easily mistaken for SetOisCalibMode in slot 290: the same words in another order, the same
    // parameters and no result, so nothing shows when the wrong one is called.
    virtual void SetCalibOisMode(int value, uint8_t mode) = 0;
    virtual int WriteOisCalibResult(OISNvData data, uint8_t mode) = 0;
    // Has the signature of WriteOisCalibResult above, down to the record by value. Only the name
    // tells the two destinations apart.
    virtual int WriteOisCalibResult2OEMInfo(OISNvData data, uint8_t mode) = 0;
    // Not the setOisMode of slot 323, which takes a frame and two values of an enum. Its two int
    // parameters are those of the host's SetOisMode entry.
    virtual int SetOisMode(int first, int second) = 0;

    /* 290 */
    virtual void SetOisCalibMode(int value, uint8_t mode) = 0;
    virtual int GetOISICVendor(uint32_t id, int& vendor) = 0;
    virtual int GetOISICType(uint32_t id, int& type) = 0;
    virtual int GetOISActuatorType(uint32_t id, int& type) = 0;
    // This and the three methods above have one shape: an id goes in and an int comes out by
    // reference. The host's table lists them in the same order, at 37 to 40.
    virtual int GetGyroSensorType(uint32_t id, int& type) = 0;
    virtual void setAfDirectTransBase(zq::ZqaIppFrame*, af_direct_trans_base_t*) = 0;
    virtual void defineDDRLevel(int*, int) = 0;
    virtual void defineCPULevel(int*, int) = 0;
    virtual void defineGPULevel(int*, int) = 0;
    virtual void bindCores(int, int) = 0;

    /* 300 */
    virtual void requestCPUFreq(uint32_t) = 0;
    virtual void requestDDRFreq(uint32_t) = 0;
    virtual void requestIVPFreq(uint32_t) = 0;
    virtual void requestGPUFreq(uint32_t) = 0;
    virtual void disableCPUIdle(int) = 0;
    virtual int getVcmStableInfo(zq::ZqaIppFrame*, uint8_t*) = 0;
    virtual int writeAFCResultToNV(mmi_afc_result_t*, int, int16_t, uint32_t, int) = 0;
    virtual int writePDAFResultToNV(mmi_pdaf_result_t*, int) = 0;
    virtual int writePdOffsetCalibResultToNV(mmi_pd_offset_calib_result_t&, int) = 0;
    virtual int setManualCurve(zq::ZqaIppFrame*, uint8_t, float*, uint32_t) = 0;

    /* 310 */
    virtual int setManualRGB2YuvParam(zq::ZqaIppFrame*, uint8_t, int*, uint32_t) = 0;
    virtual int setManualSceParam(zq::ZqaIppFrame*, _sce_vivid_param_t*) = 0;
    virtual int setManualCcStatusParam(zq::ZqaIppFrame*, _cc_vivid_param_t*) = 0;
    virtual int setManual3DlutParam(zq::ZqaIppFrame*, _lut3d_vivid_param_t*) = 0;
    virtual int setManualShadingDecParam(zq::ZqaIppFrame*, lsc_ctrl_param*) = 0;
    virtual int setManualDrcAlphaParam(zq::ZqaIppFrame*, drc_alpha_param*) = 0;
    virtual void setAfOtpCalibData(zq::ZqaIppFrame*, af_otp_calib_data_t*) = 0;
    virtual void setManualOisPos(zq::ZqaIppFrame*, float, float) = 0;
    virtual int writeHallCodeCalibParas(zq::ZqaIppFrame*, const uint8_t*, uint32_t, uint32_t) = 0;
    virtual int getHallCodeCalibParas(void*, zqa_otp_size, uint32_t) = 0;

    /* 320 */
    virtual int readDMAPParams(zq::ZqaIppFrame*, dmap_warp_params*) = 0;
    virtual int getPlatformName(zq::ZqaIppFrame*, char*, const int*) = 0;
    virtual int getAeExpoValue(zq::ZqaIppFrame*, int*, int) = 0;
    virtual void setOisMode(zq::ZqaIppFrame*, oisMode_e, oisMode_e, uint32_t) = 0;
    virtual void getOisIcType(zq::ZqaIppFrame*, uint8_t&, uint8_t&, uint8_t&) = 0;
    virtual int getSensorSetting(zq::ZqaIppFrame*, int*, int*, int*) = 0;
    virtual int getRawSize(zq::ZqaIppFrame*, int*, int*) = 0;
    virtual int getHDREnable(zq::ZqaIppFrame*, char*) = 0;
    virtual int getHDRFlicker(zq::ZqaIppFrame*, uint16_t*, uint32_t) = 0;
    virtual int getFps(zq::ZqaIppFrame*, int*) = 0;

    /* 330 */
    virtual int getGyroOisData(zq::ZqaIppFrame*, ZqGyroOisInfo_t*) = 0;
    virtual int getTofData(std::vector<int>&) = 0;
    virtual int getFlickerData(std::vector<int>&) = 0;
    virtual void getTofFlickerCrossTalkData(std::vector<int>&) = 0;
    virtual int getGyroData(zq::ZqaIppFrame*, ZqGyroInfo_t*) = 0;
    virtual void setAfSelfLearnData(zq::ZqaIppFrame*, _tag_af_self_learn_param*) = 0;
    virtual int getExposureParamInfo(zq::ZqaIppFrame*, exposure_param_info_t*, int) = 0;
    virtual int getNVOISGyro(int16_t*, int16_t*, uint32_t*) = 0;
    virtual int getGyroType(uint32_t* type) = 0;
    virtual int getOisSupportFlag(bool*) = 0;

    /* 340 */
    virtual int getColorStatDisable(uint8_t*) = 0;
    virtual int getQtimeSofTimeStamp(zq::ZqaIppFrame* frame, uint64_t* timestamp, int count) = 0;
    virtual int getContrastValue(zq::ZqaIppFrame* frame, uint64_t* contrast, int count) = 0;
    virtual int GetCropRegionInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info, int count) = 0;
    // Writes the same kind of record as GetCropRegionInfo above and takes the same arguments. A
    // caller that uses both needs two records, or the second call writes over the first result.
    virtual int GetIFECropRegionInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info, int count) = 0;
    virtual int GetAfBlurDetectFlag(zq::ZqaIppFrame*, int*, int) = 0;
    virtual int getFocalLength(zq::ZqaIppFrame*, float*) = 0;
    virtual int getRollingShutter(zq::ZqaIppFrame* frame, int64_t* skewNs) = 0;
    virtual int getVidStrideAlignSupported() = 0;
    virtual int getBinningFrame(zq::ZqaIppFrame*, int*, int) = 0;

    /* 350 */
    virtual void getSeamlessMap(int*, int*, int*) = 0;
    virtual int setFovScaleRatio(zq::ZqaIppFrame*, float*, bool) = 0;
    virtual int get7cmResult(zq::ZqaIppFrame*, mmiTest_7cm_result_t*) = 0;
    virtual int setOfflineRemosaicProcessState(zq::ZqaIppFrame*, bool) = 0;
    virtual int setPdOffsetCalibMode(zq::ZqaIppFrame*, int) = 0;
    virtual int getOtpModuleID(modid_otp_t&, uint32_t) = 0;
    // Nothing in the call says how long `map` is. The caller has to bring enough room by
    // agreement, and `count` can only tell afterwards how much of it is in use.
    virtual void getQuadSensorResolutionMap(int* map, int* count) = 0;
    virtual int getColorModeSupported() = 0;
    virtual int getPortraitApertureAdjustingSupported() = 0;
    virtual int getVideoShapeModeSupported() = 0;

    /* 360 */
    virtual void setZSLMode(zsl_mode_e) = 0;
    virtual int getZSLFrameSkipSupported() = 0;
    virtual int setSelfLearnCalibParaDmap(zq::ZqaIppFrame*, CalibParaDMAP*) = 0;
    virtual int setORBCalibParaDmap(zq::ZqaIppFrame*, warp_matrix_t*) = 0;
    // The pointer form of getAELv; slot 437 has a form that takes a float reference.
    // `getAELv(frame, &x)` with an int reaches this one, and `getAELv(frame, x)` with a float
    // reaches the other.
    virtual int getAELv(zq::ZqaIppFrame* frame, int* lv) = 0;
    virtual int GetActualAEC(uint32_t cameraIndex, int& first, int& second) = 0;
    virtual int GetAFLensInfo(uint32_t cameraIndex, float& info) = 0;
    // Gives its answer as the return value, so there is no output variable to look at, and the
    // result must not be read as 0 for success.
    virtual int GetBitWidth(uint32_t cameraIndex) = 0;
    virtual int getAEContrast(zq::ZqaIppFrame*, int*) = 0;
    virtual int getHDRratio(zq::ZqaIppFrame*, float*) = 0;

    /* 370 */
    virtual int getAEHDRSceneStatus(zq::ZqaIppFrame* frame, uint8_t*) = 0;
    // Ownership moves to the caller with the unique_ptr, and the pool is destroyed when that
    // pointer goes. The method below returns a plain pointer, whose type says nothing about who
    // frees it.
    virtual std::unique_ptr<ResourcePool> GetResourcePool() = 0;
    virtual ResourcePoolLegacy* GetResourcePoolLegacy() = 0;
    virtual void setPreviewFps(zq::ZqaIppFrame*, int, int) = 0;
    // Differs from setPreviewFps above by a capital and by its parameters: no frame, and a byte at
    // the end.
    virtual void SetPreviewFps(int, int, uint8_t) = 0;
    virtual int getIsFFCamera() = 0;
    virtual int setPpPerformanceInfo(zq::ZqaIppFrame*, pp_perfdata*) = 0;
    virtual int setAPAWBGain(zq::ZqaIppFrame*, uint16_t, uint16_t, uint16_t, uint16_t, uint32_t) = 0;
    virtual int setAPAWBLightPoint(zq::ZqaIppFrame*, uint16_t, uint16_t, uint32_t) = 0;
    virtual int setAPAWBColorZone(zq::ZqaIppFrame*, algo_awb_color_zone_t*, uint32_t) = 0;

    /* 380 */
    virtual void notifySuperVideoIntrPolationFinish() = 0;
    virtual void notifySuperVideoMotionDetected() = 0;
    virtual void notifySuperVideoMotionDetected(const timeval&, const timeval&) = 0;
    virtual void notifySuperVideoMotionFps(uint32_t) = 0;
    virtual int getPortraitNofaceBokehSupported() = 0;
    virtual int getVideoAutoZoomSupported() = 0;
    virtual int getDualIRSupported() = 0;
    virtual int getActualBaseExposure(zq::ZqaIppFrame*, int*, int) = 0;
    virtual int getAeBaseGain(zq::ZqaIppFrame*, int*, int) = 0;
    virtual int getAeExpoAdjust(zq::ZqaIppFrame*, int*, int) = 0;

    /* 390 */
    virtual int getDCSubCropRegion(int*, uint32_t) = 0;
    virtual int getMain2TeleCropSupportSizes(int*, int*) = 0;
    virtual int getDCMMiCropRegion(int*, uint32_t, uint8_t) = 0;
    virtual int getSubCropSupportSizes(int*, int*) = 0;
    virtual int ifHHCFocusReady(zq::ZqaIppFrame*) = 0;
    // One of the few methods that return a float. The 0 and -1 of the int methods have no meaning
    // here.
    virtual float getHdcZoomRatio() = 0;
    virtual int getIspCropRegion(zq::ZqaIppFrame*, int*, uint32_t) = 0;
    virtual int getLSCSize() const = 0;
    // `mesh` is a void pointer, so the compiler accepts any record; the raw benchmarks pass an
    // lsc_md_param_t_normalize and a size of 0. The mesh is what InterpLscGain takes next, so this
    // call comes first.
    virtual int getLSCParam(zq::ZqaIppFrame* frame, void* mesh, int size, int cameraIndex) = 0;
    // One argument more than the overload above, which is what selects it. The benchmark writes
    // the crop in braces, which makes a temporary that is gone when the call returns, so an
    // override that needs the crop later has to copy it.
    virtual int getLSCParam(zq::ZqaIppFrame* frame, void* mesh, int size, const RawCropInfo& crop,
                            int cameraIndex) = 0;

    /* 400 */
    virtual int RgbLscProcess(zq::ZqaIppFrame* frame, void* gainMap, int cameraIndex) = 0;
    // Works on bare memory, so the geometry comes in `info`. The benchmark passes five entries:
    // width, height, width, 0 and the bit depth. Success is 1 here and in the overload on a frame,
    // so a test against 0 would take a good result for a failure.
    virtual int RgbLscProcess(void* image, void* gainMap, const int* info, int count, int cameraIndex) = 0;
    virtual void loadCropcfg(bool& key, float& zoom, float& ratio) = 0;
    // Both the return value and `id` carry an answer, so read `id` only together with the bool.
    virtual bool IsRawCropSnapshotId(int& id) = 0;
    // Returns 1 for success. The map needs more room than the frame has samples: it is written in
    // rows up to a multiple of 16. For a height of 1000 that is (1000 + 15) / 16 = 63 blocks, or
    // 1008 rows of the frame's width.
    virtual int InterpLscGain(zq::ZqaIppFrame* frame, void* mesh, void* gainMap, int cameraIndex) = 0;
    // Any object pointer converts to void*, so the types hardly help to choose between this and
    // the overload above. The number of arguments does: four with a frame, five without.
    virtual int InterpLscGain(void* mesh, void* gainMap, const int* info, int count, int cameraIndex) = 0;
    virtual int GetEepromOtpFactor(zq::ZqaIppFrame* frame, float* factors, int count) = 0;
    virtual int GetQawbFactor(zq::ZqaIppFrame* frame, float* factors, int count) = 0;
    virtual int getBayerPattern(zq::ZqaIppFrame* frame, int* code, int cameraIndex) = 0;
    virtual int GetColorFilterArrayType(zq::ZqaIppFrame* frame, int* type) = 0;

    /* 410 */
    virtual int GetSensorModeIndex(zq::ZqaIppFrame* frame, int* index) = 0;
    virtual int GetBayerPatternOfDualStream(zq::ZqaIppFrame*, int*, int) = 0;
    virtual int getWideHexCapbility(zq::ZqaIppFrame*, bool&) = 0;
    // Neither this nor the getter below takes a frame, so the pair cannot hold different depths
    // for different frames. getRawBitWidth, after them, does ask about one frame.
    virtual void SetSnapshotRawBpp(int bits) = 0;
    virtual int GetSnapshotRawBpp() = 0;
    virtual int getRawBitWidth(zq::ZqaIppFrame* frame, int* bits) = 0;
    // The overload in slot 420 writes floats. Whole numbers cannot hold a level such as 64.25, so
    // a caller that needs the fraction wants that one.
    virtual int getBlackLevel(zq::ZqaIppFrame* frame, int16_t* levels, int count, int cameraIndex) = 0;
    virtual int GetAutoHdrBlackLevel(zq::ZqaIppFrame* frame, float* levels, int count, int cameraIndex,
                                     uint32_t type) = 0;
    // An overload that differs from the one above only in the element type. The type of the
    // caller's array picks the slot, so changing that array from float to int16_t quietly changes
    // the method that runs.
    virtual int GetAutoHdrBlackLevel(zq::ZqaIppFrame* frame, int16_t* levels, int count, int cameraIndex,
                                     uint32_t type) = 0;
    virtual int GetSensorRawBitWidth(zq::ZqaIppFrame* frame, int* bits) = 0;

    /* 420 */
    virtual int getBlackLevel(zq::ZqaIppFrame* frame, float* levels, int count, int cameraIndex) = 0;
    virtual int getCCMatrix(zq::ZqaIppFrame* frame, int* ccm, int count, int cameraIndex) = 0;
    // The float form of the matrix; the int form is just above. Both take the count before the
    // camera index.
    virtual int getCCMatrix(zq::ZqaIppFrame* frame, float* ccm, int count, int cameraIndex) = 0;
    virtual int getIPECC13(zq::ZqaIppFrame* frame, float* ccm, int count) = 0;
    virtual int getGamma(zq::ZqaIppFrame* frame, uint32_t* table, int count, int cameraIndex) = 0;
    // Apart from its capital this differs from getGamma above in what it fills: one GammaParam
    // record in place of a table with a count.
    virtual int GetGamma(zq::ZqaIppFrame* frame, GammaParam* gamma, int cameraIndex) = 0;
    // The int after the pointer is the camera index and not a length. A count passed here out of
    // habit from getIPECC13 would compile and ask for the wrong camera.
    virtual int GetIPEGamma(zq::ZqaIppFrame* frame, float* gamma, int cameraIndex) = 0;
    virtual int GetEquivalFocus(zq::ZqaIppFrame*, float&) = 0;
    virtual int GetApertures(zq::ZqaIppFrame* frame, float& aperture) = 0;
    virtual int getGammaAIQ(zq::ZqaIppFrame*, uint32_t*, int, uint32_t*) = 0;

    /* 430 */
    virtual int getLut3dNum(zq::ZqaIppFrame*, uint32_t*) = 0;
    virtual int getLut3dAIQ(zq::ZqaIppFrame*, uint8_t*, int, uint8_t*) = 0;
    virtual int getDrcGain(zq::ZqaIppFrame* frame, float& gain) = 0;
    virtual int getColorTemperature(zq::ZqaIppFrame* frame, float& temperature) = 0;
    // Shares its name with slot 42, but takes three arguments and writes a single float in
    // milliseconds.
    virtual int getActualExposure(zq::ZqaIppFrame* frame, float& exposureMs, int cameraIndex) = 0;
    virtual int getEVType(zq::ZqaIppFrame* frame, int ev, int& type) = 0;
    // The overload in slot 88 takes an int pointer and two more numbers, so here the number of
    // arguments decides.
    virtual int getAeGain(zq::ZqaIppFrame* frame, float& gain) = 0;
    virtual int getAELv(zq::ZqaIppFrame* frame, float& lv) = 0;
    virtual int getMotionStat(zq::ZqaIppFrame* frame, uint8_t& state) = 0;
    // Reports no failure, and the call does not say how many floats `gain` must hold. Give the
    // memory a value first.
    virtual void GetAecSafeGain(zq::ZqaIppFrame* frame, float* gain) = 0;

    /* 440 */
    virtual int getAwbGrayRegionAIQ(zq::ZqaIppFrame*, int, _awb_gray_region_t*, uint16_t*, int*) = 0;
    virtual int getAwbPtInvParamAIQ(zq::ZqaIppFrame*, int, int*, int*) = 0;
    virtual int getSensorRemosaicMode(uint8_t*) = 0;
    virtual int getSensorHdrSupported(uint8_t*) = 0;
    virtual void getSensorHdrResolution(int*, int*) = 0;
    virtual int getOfflineRemosaicMode(uint8_t*) = 0;
    virtual int getOfflineRemosaicNeedYuvnfdsBuf(uint8_t*) = 0;
    virtual int getOfflineRemosaicRawFormat(uint8_t*) = 0;
    virtual int setMasterAIMode(master_ai_mode_e) = 0;
    virtual int setJpegExifFakeISO(zq::ZqaIppFrame*, uint32_t) = 0;

    /* 450 */
    virtual int setJpegExifFakeEXPO(zq::ZqaIppFrame*, uint32_t) = 0;
    virtual void* GetIppMetadata(zq::ZqaIppFrame*) = 0;
    virtual void SetIppMetadata(zq::ZqaIppFrame*, void*) = 0;
    virtual void ReleaseIppMetadata(void*) = 0;
    virtual int getIRSensorTemp(zq::ZqaIppFrame*, float*, int) = 0;
    virtual int getDOTTemp(zq::ZqaIppFrame*, float*, int) = 0;
    virtual int updateIROtpInfo(uint32_t, void*, uint32_t) = 0;
    virtual int getIrOtp(void*, int) = 0;
    virtual int updateIRWarpInfo(void*) = 0;
    virtual int getSingleReprocess() = 0;

    /* 460 */
    virtual int getPhysicalCameraId(zqa_camera_index index, zqa_physical_camera_id& id) = 0;
    virtual int getAfObjectDistance(zq::ZqaIppFrame*, float*) = 0;
    virtual int getSensorFovRatioInfo(float*, uint32_t*) = 0;
    virtual int GetPysicalFovRatioInfo(float*, uint32_t*) = 0;
    virtual int GetSensorFovCropRatioInfo(float*, uint32_t*) = 0;
    virtual int GetEnableDissolve(zq::ZqaIppFrame* frame, uint8_t& enabled) = 0;
    virtual int GetSlaveCameraId(zq::ZqaIppFrame* frame, int& cameraId) = 0;
    virtual int GetDissolveInfo(zq::ZqaIppFrame* frame, int& info) = 0;
    virtual int getSensorMaxRawSizes(_tagZqaSensorMaxRawSizes*) = 0;
    virtual int getMaxZoomRatio(float*) = 0;

    /* 470 */
    virtual int GetCameraMacroState() = 0;
    virtual int getObjectDistance(zq::ZqaIppFrame*, int*) = 0;
    virtual void getPQSettingSupported(uint8_t*) = 0;
    virtual void notifyIrWarpXYUpdate() = 0;
    virtual void notifyDfRepairResult(float*) = 0;
    virtual int getQRSeamlessMap(int*, int*) = 0;
    virtual int getRyybMode(int) = 0;
    // Takes a camera id where getSmartAEMaxAGainValue below takes a frame. Both give the value
    // itself as the result.
    virtual int getMaxAGainValue(int cameraId) = 0;
    virtual int getSmartAEMaxAGainValue(zq::ZqaIppFrame* frame) = 0;
    virtual int getMasterAiEnable(zq::ZqaIppFrame* frame) = 0;

    /* 480 */
    virtual int getAiSceneMode(zq::ZqaIppFrame* frame) = 0;
    virtual int getRecommDismiss(zq::ZqaIppFrame* frame) = 0;
    virtual int getCaptureTimeout() = 0;
    virtual int configureTof(_tof_config_info_t&) = 0;
    virtual int ReadTofReg(_read_write_regs&) = 0;
    virtual int deliverTofAssistAF(const int16_t*, const int16_t*, const int16_t*, int, int, int,
                                   int64_t) = 0;
    virtual int writeTofCalibResult2Eeprom(void*, uint64_t, _tof_calib_type_e, uint32_t) = 0;
    virtual int writeTofCalibResult2Oeminfo(void*, uint64_t, int, bool) = 0;
    virtual int WriteTofCalibResult2Flash(void*, uint64_t, _tof_calib_type_e, uint32_t) = 0;
    virtual int WritePMDCalibResult2Oeminfo(const void*, uint64_t) = 0;

    /* 490 */
    virtual int ReadPMDCalibInOeminfo(void*, uint64_t) = 0;
    virtual int writeTofEyeSafeResult2Oeminfo(int*, int*, duvo_calib_skin_safe_t*) = 0;
    virtual int WriteTofEyeSafeResult2Oeminfo(TofEyeSafeAllOemInfo*, int) = 0;
    virtual int WritePMDEyeSafeResult2Oeminfo(PMDEyeSafeOemInfo*) = 0;
    virtual int ReadTofEyeSafeInOeminfo(zqa_otp_type, void*, uint64_t, int) = 0;
    virtual int ReadPMDEyeSafeInOeminfo(zqa_otp_type, void*, uint64_t) = 0;
    virtual int WriteBLCCalibResult2Oeminfo(BLCCalibAllOemInfoResult*) = 0;
    virtual int ReadBLCCalibInOeminfo(void*, uint64_t) = 0;
    virtual int WriteSpecCalibInfo2Oem(const SpecCalibOemInfoAll&, int) = 0;
    virtual int ReadSpecCalibInfoFromOem(SpecCalibOemInfoAll&, int) = 0;

    /* 500 */
    virtual int getTofProjectorName(uint8_t*, int) = 0;
    virtual int getLightSensorData(std::vector<int>&) = 0;
    virtual int sendFmdInfo(const std::vector<fmd_info_t>&) = 0;
    virtual int getManufactureMode() = 0;
    virtual int getRemosaicPostProcMode() = 0;
    virtual int getAwbSensorData(std::vector<int>&) = 0;
    virtual int GetAwbSensorLux4Antibanding(int&) = 0;
    virtual int GetIsSeamlessSupportScene(uint8_t) = 0;
    virtual int GetIsTeleEISSupportScene(const int&, uint8_t) = 0;
    virtual int GetIsSimplifiedPPalgoSupport() = 0;

    /* 510 */
    virtual int getScalerInfoSize() = 0;
    virtual int getScalerInfo(zq::ZqaIppFrame*, void*, int) = 0;
    virtual int getCCGridSize() = 0;
    virtual int getCCGrid(zq::ZqaIppFrame*, void*, int) = 0;
    virtual int getRYCRSize() = 0;
    virtual int getRYCRInfo(zq::ZqaIppFrame*, void*, int) = 0;
    virtual void* getWidePreviewPackageSupportlists(uint32_t&) = 0;
    virtual int getBlieSize(zq::ZqaIppFrame*, uint32_t*, uint32_t*) = 0;
    virtual int getOtpBySensorPosition(zqa_otp_type, void*, uint32_t, int) = 0;
    virtual int getBlcCalib(void*, uint8_t) = 0;

    /* 520 */
    virtual int GetAIPersonTrackingSupported(uint8_t&) = 0;
    virtual int TransformLogicalId2PhysicalId(uint8_t logicalId, zqa_physical_camera_id& id) = 0;
    // Takes the same types as TransformLogicalId2PhysicalId above. Logical ids and sensor ids are
    // both plain uint8_t, so the compiler cannot notice an id of the wrong kind.
    virtual int TransformSensorId2PhysicalId(uint8_t sensorId, zqa_physical_camera_id& id) = 0;
    // Ends in a zqa_camera_index, which is the type that getPhysicalCameraId in slot 460 starts
    // from.
    virtual int TransformLogicalId2MaskId(uint8_t logicalId, zqa_camera_index& index) = 0;
    virtual int ReadSpecSensorCropInfo(int, bool&, int&, int&) = 0;
    virtual float GetFrameZoomRatio(zq::ZqaIppFrame* frame) = 0;
    virtual void GetSuperISOValue(int*, uint32_t&) = 0;
    virtual int IsCameraInvalidStatus(uint8_t) = 0;
    virtual int GetIspnnEnableModelId(zq::ZqaIppFrame*) = 0;
    // The third method of nearly this name, after getFaceInfo in slot 217 and GetVmFaceInfo in
    // slot 592 to come. It takes no frame, is const and fills another type.
    virtual int GetFaceInfo(int64_t, ZqaAlgoFaceInfos&, int64_t, int) const = 0;

    /* 530 */
    virtual void setManualIso(zq::ZqaIppFrame*, int, uint32_t) = 0;
    virtual void setManualExpo(zq::ZqaIppFrame*, int, uint32_t) = 0;
    virtual int GetDGain(zq::ZqaIppFrame* frame, float* gain) = 0;
    virtual int SetAeDynamicRange(zq::ZqaIppFrame* frame, uint32_t) = 0;
    virtual int SetAeHdrSceneStatus(zq::ZqaIppFrame* frame, uint8_t) = 0;
    virtual int GetAvgLum(zq::ZqaIppFrame* frame, uint32_t* avgLum) = 0;
    virtual int GetIsoValue(zq::ZqaIppFrame* frame, int* iso) = 0;
    virtual int saveAFBigDataInfo(zq::ZqaIppFrame* frame, uint8_t unused) = 0;
    virtual int setAFBigData(zq::ZqaIppFrame* frame, bigData_AF_info* out) = 0;
    // Takes the shared pointer by value, so the frame cannot be destroyed while the call runs.
    // Callers of the other methods pass the bare pointer and have to keep the frame alive
    // themselves.
    virtual int GetLineExpoTime(std::shared_ptr<zq::ZqaIppFrame>) = 0;

    /* 540 */
    virtual int64_t GetSensorExpoTime(std::shared_ptr<zq::ZqaIppFrame>) = 0;
    virtual void SetShakeResult(std::shared_ptr<zq::ZqaIppFrame>, int) = 0;
    virtual int EnableNCSLink(ZQSensorType type) = 0;
    virtual int DisableNCSLink(ZQSensorType type) = 0;
    virtual int GetGsensorData(gsensorData* data) = 0;
    virtual int GetSpectralData(float* data) = 0;
    // The count is an input by value. GetGyroVecSE in slot 599 takes it by reference along with a
    // start and an end, so there the caller needs a variable and has to read it again after the
    // call.
    virtual int GetGyroVec(gyroInfo_t* samples, uint32_t count) = 0;
    virtual int GetExposureSensitivity(zq::ZqaIppFrame* frame, int index, float& sensitivity) = 0;
    virtual int GetExposureLinearGain(zq::ZqaIppFrame* frame, int index, float& gain) = 0;
    virtual int GetExposureTime(zq::ZqaIppFrame* frame, int index, uint64_t& exposureNs) = 0;

    /* 550 */
    virtual int GetAECBandingType(zq::ZqaIppFrame* frame, uint8_t& type) = 0;
    virtual int GetWhiteLevel(zq::ZqaIppFrame* frame, int* levels, int count, int cameraIndex) = 0;
    virtual void ConvertNormalizeIso(int*, int*, int) = 0;
    virtual int DisableManualAf(uint32_t cameraIndex) = 0;
    // Has a frame in front of the three numbers, which the host's entry of the same name does not
    // take.
    virtual int SetManualAEParam(zq::ZqaIppFrame* frame, int first, int second, uint32_t third) = 0;
    virtual int GetCurrentSingleSensorCamIndex() = 0;
    virtual int IsPlatformSupportRawCrop() = 0;
    virtual int GetFocuspointInfo(zq::ZqaIppFrame* frame, _zqa_point& point) = 0;
    // Takes the same arguments as GetFocuspointInfo above and fills the same type of point, so a
    // mix-up of the two does not show when compiling.
    virtual int GetAFFaceROIForBokeh(zq::ZqaIppFrame* frame, _zqa_point& point) = 0;
    virtual bool GetAFBypassFaceFlag(zq::ZqaIppFrame* frame) = 0;

    /* 560 */
    virtual bool GetMultiSceneflagforMacro(zq::ZqaIppFrame* frame) = 0;
    virtual int GetAECFaceEV(zq::ZqaIppFrame* frame, int& ev) = 0;
    // Answers twice, through the bool and through `mode`, which must have a value before the call
    // in case the method does not write it.
    virtual bool GetMovieEffectMode(zq::ZqaIppFrame* frame, uint32_t& mode) = 0;
    virtual int GetSensorFocusLength(zq::ZqaIppFrame* frame, float& focalLength) = 0;
    virtual int SetExifFocusLength(zq::ZqaIppFrame* frame, float focalLength) = 0;
    virtual int SetExifBestMomentNumber(zq::ZqaIppFrame* frame, int number) = 0;
    virtual int SetExifWonderfulType(zq::ZqaIppFrame* frame, int type) = 0;
    virtual int SetExifAISceneResult(zq::ZqaIppFrame* frame, uint8_t* data, int size) = 0;
    virtual int SetExifFrontFlashMode(zq::ZqaIppFrame* frame, int mode) = 0;
    virtual int SetExifBackControlAEMode(zq::ZqaIppFrame* frame, int mode) = 0;

    /* 570 */
    virtual int SetExifLightPaitingFlashState(zq::ZqaIppFrame* frame, int state) = 0;
    virtual int GetScalerCropRegion(zq::ZqaIppFrame* frame, pp_crop_region_info_t& region,
                                    int cameraIndex) = 0;
    // The region is a const reference here and an output in the getter above. A caller that
    // changes one field reads the region, edits it and writes it back for the same camera index.
    virtual int SetScalerCropRegion(zq::ZqaIppFrame* frame, const pp_crop_region_info_t& region,
                                    int cameraIndex) = 0;
    virtual int SetCaptureTimestamp(zq::ZqaIppFrame* frame, int64_t timestamp) = 0;
    virtual int GetCaptureTimestamp(zq::ZqaIppFrame* frame, int64_t& timestamp) = 0;
    virtual uint8_t IsExtremeCaptureSupported() = 0;
    virtual int64_t GetAiCaptureTimeIndex(zq::ZqaIppFrame* frame) = 0;
    virtual uint8_t mapMultiMask2Idx(uint8_t mask) = 0;
    virtual int EnableNcsOisLink(int link) = 0;
    virtual int DisableNcsOisLink(int link) = 0;

    /* 580 */
    virtual int GetNCSOisData(int link, OISData* samples, int count) = 0;
    // Returns a bool, while GetIsInSensorZoom in slot 611 writes the same type of flag and returns
    // an int. True and 0 are opposite as conditions, so a test cannot be copied from one to the
    // other.
    virtual bool GetInsensorZoomFlag(zq::ZqaIppFrame* frame, uint8_t& flag) = 0;
    virtual int GetEisEnabled(zq::ZqaIppFrame* frame, bool& enabled) = 0;
    virtual int GetEisMarginRatio(zq::ZqaIppFrame* frame, float& ratioX, float& ratioY) = 0;
    virtual int GetMasterCamera(zq::ZqaIppFrame* frame, bool& isMaster) = 0;
    virtual int SetFakeIso(zq::ZqaIppFrame* frame, uint32_t iso, int boost, int cameraIndex) = 0;
    virtual int SetFakeExpo(zq::ZqaIppFrame* frame, int64_t exposureNs, int cameraIndex) = 0;
    virtual int OperIRMode(const char* text, uint8_t cameraId) = 0;
    virtual int CloseIRMode(const char* text, uint8_t cameraId) = 0;
    virtual int DumpDevicesMetadata(zq::ZqaIppFrame* frame, const char* fileName, int cameraIndex) = 0;

    /* 590 */
    virtual int ReadDevicesMetadata(zq::ZqaIppFrame* frame, const char* fileName, int cameraIndex) = 0;
    virtual int GetOriginalFaceCount(zq::ZqaIppFrame* frame, int& count) = 0;
    virtual int GetVmFaceInfo(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces) = 0;
    virtual int GetRealTimeUserCropInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info,
                                        int cameraId) = 0;
    virtual int GetRealTimeIspZoomInfo(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info,
                                       int cameraId) = 0;
    virtual int GetUserCropInfoByCameraIndex(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info,
                                             int index, int count) = 0;
    // index and count are neighbours of the same type, and so they are in
    // GetUserCropInfoByCameraIndex above.
    virtual int GetIFECropInfoByCameraIndex(zq::ZqaIppFrame* frame, pp_output_capture_info_t& info, int index,
                                            int count) = 0;
    virtual int getAIAEDeltaEV(zq::ZqaIppFrame* frame, float& deltaEv) = 0;
    virtual int getTline(zq::ZqaIppFrame* frame, int64_t* lineTime) = 0;
    virtual int GetGyroVecSE(gyroInfo_t* samples, int& count, uint64_t start, uint64_t end) = 0;

    /* 600 */
    virtual int GetNCSOisDataSE(int link, OISData* samples, int& count, uint64_t start, uint64_t end) = 0;
    virtual int setDisplayWarpInfoToDevice(zq::ZqaIppFrame* frame, vdh_normal_warp_info& warp) = 0;
    virtual int setVideoWarpInfoToDevice(zq::ZqaIppFrame* frame, vdh_normal_warp_info& warp) = 0;
    virtual int getICAWarpInfo(zq::ZqaIppFrame* frame, PreviewPerspectiveTransform* transform) = 0;
    virtual int getIFECCMatrix(zq::ZqaIppFrame* frame, float* ccm, int count, int cameraIndex) = 0;
    virtual int GetOisDataMember(OISDataPack& pack) = 0;
    // The argument is input but not const, so a caller cannot pass a temporary or a const record,
    // and has to allow for a change to it.
    virtual int SetOisDataMember(OISDataPack& pack) = 0;
    // The last two arguments are references to small values, which the ABI passes as addresses.
    // Changing them to plain values would leave the source of every caller compiling, but callers
    // that are already built would hand over addresses where numbers are expected.
    virtual int GetVisibleFaceInfoInPreviewFOV(zq::ZqaIppFrame* frame, _zqa_algo_faceinfos* faces,
                                               const uint8_t& cameraIndex, const float& fovRatio) = 0;
    virtual int GetFocusDistance(zq::ZqaIppFrame* frame, float& distance) = 0;
    // Has the very signature of GetSensorModeIndex in slot 410, with a small first letter. Both
    // slots have to be filled.
    virtual int getSensorModeIndex(zq::ZqaIppFrame* frame, int* index) = 0;

    /* 610 */
    virtual int GetWarpArray(zq::ZqaIppFrame* frame, float* matrix) = 0;
    virtual int GetIsInSensorZoom(zq::ZqaIppFrame* frame, uint8_t& flag) = 0;
    virtual int getSensorModeCaps(zq::ZqaIppFrame* frame, uint32_t* caps) = 0;
    virtual int GetAFObjectInfo(zq::ZqaIppFrame* frame, void* info) = 0;
    // Hands out pointers where most getters copy values: the caller passes the addresses of two
    // int64_t pointers and gets them pointed at data it did not provide. The signature gives
    // neither a length nor a lifetime.
    virtual void GetNexilFocusRequestInfo(zq::ZqaIppFrame* frame, int64_t** trackObject,
                                          int64_t** userRegions) = 0;
    virtual void GetafMotionTrackInfo(zq::ZqaIppFrame* frame, NfAutoTrackApkInfo& info) = 0;
    // Takes the same arguments as GetWarpArray in slot 610. How many floats `matrix` must hold is
    // not part of either call.
    virtual int GetFullWarpArray(zq::ZqaIppFrame* frame, float* matrix) = 0;
    virtual int GetEnableEIS(zq::ZqaIppFrame* frame) = 0;
    // The record is passed by value, as in the host's entry of this name, and the table's header
    // asserts its 24 bytes.
    virtual int EnableNCSDepthLink(DepthSensorInfo sensor) = 0;
    virtual int GetTarvikDtofStatus() = 0;

    /* 620 */
    virtual int DisableNCSDepthLink() = 0;
    virtual int GetLatestDepthSamples(DtofData* samples, uint32_t count) = 0;
    virtual int GetDepthSamplesByTimestamp(DtofData* samples, uint32_t count, uint64_t timestamp) = 0;
    virtual const zq::DeviceCaliData* GetVeltoCalidataToDevice() = 0;
    // Takes the pointer type that GetVeltoCalidataToDevice above returns. Both are const, so
    // neither side may write to the data through them.
    virtual int SetVeltoCalidataToPlugin(const zq::DeviceCaliData* data) = 0;
    virtual int getSensorTline(zq::ZqaIppFrame* frame, int64_t& lineTime) = 0;
    // Two results of different types, the gain first. Both keep their old values if the query
    // fails, so check the result once before using either.
    virtual int getRealGainAndLineCount(zq::ZqaIppFrame* frame, float& gain, uint32_t& lineCount) = 0;
    virtual int GetApertureVal(zq::ZqaIppFrame* frame, float& aperture) = 0;
    virtual int GetapertureLevel(zq::ZqaIppFrame* frame, int& level) = 0;
    virtual int SetVmMotionSpeed(zq::ZqaIppFrame* frame, float speed) = 0;

    /* 630 */
    virtual int GetUrgentCapSkipLp(zq::ZqaIppFrame* frame) = 0;
    virtual bool GainNeedCorrection(zq::ZqaIppFrame* frame) = 0;
    virtual int GetFaceEulerAngles(zq::ZqaIppFrame* frame, eulerAnglesInfoResult* angles) = 0;
    virtual int GetFaceFaceRolls(zq::ZqaIppFrame* frame, faceRollsInfoResult* rolls) = 0;
    virtual int GetFaceRectInfo(zq::ZqaIppFrame* frame, fDResultForPortraitInfo* info) = 0;
    virtual int GetFacePortraitInfo(zq::ZqaIppFrame* frame, fDResultForPortraitInfo* info,
                                    uint32_t* valueAt164, uint32_t* valueAt168) = 0;
    virtual float GetEISThresholdFix(zq::ZqaIppFrame* frame) = 0;
    // Here true goes with an answer, while GetCurCameraFullSize below fills the same type and
    // returns an int. The one asks about a frame, the other about a camera.
    virtual bool GetSensorDimension(zq::ZqaIppFrame* frame, SizeItem& size) = 0;
    virtual int GetCurCameraFullSize(uint32_t cameraIndex, SizeItem& size) = 0;
    // `full` and `out` have the same type, so an exchange of the two compiles and asks for a
    // different mapping.
    virtual bool GetCameraIfMap(const SizeItem& full, const SizeItem& out, ZqRectangle& map) = 0;

    /* 640 */
    virtual int GetMasterIDInPhysicalCamera() = 0;
    virtual int GetCropPixelShift(zq::ZqaIppFrame* frame, _zqa_point& shift) = 0;
    virtual int GetExposureCompValue(zq::ZqaIppFrame* frame, int& compensation) = 0;
    virtual int GetStreamCropInfo(zq::ZqaIppFrame* frame, ZqRectangle& crop, int count) = 0;
    virtual bool GetStreamCropEnable(zq::ZqaIppFrame* frame) = 0;
    virtual int GetIPECropInfo(zq::ZqaIppFrame* frame, ZqRectangle& crop, int count) = 0;
    // `buffer` may be null: the benchmark passes nullptr and gets 0 for success. It also runs this
    // pass and the two gain passes again and again on one frame, so none of them may refuse a
    // frame that was processed before.
    virtual int BlcProcess(zq::ZqaIppFrame* frame, void* buffer) = 0;
    virtual int DgainProcess(zq::ZqaIppFrame* frame, void* buffer) = 0;
    virtual int DgainForOvrinlite(zq::ZqaIppFrame* frame, void* buffer) = 0;
    virtual bool GetAFConvergeState(zq::ZqaIppFrame* frame) = 0;

    /* 650 */
    virtual bool GetAEConvergeState(zq::ZqaIppFrame* frame) = 0;
    virtual uint32_t GetAEFrameType(zq::ZqaIppFrame* frame) = 0;
    virtual int GetSensorStage(zq::ZqaIppFrame* frame, int* stage) = 0;
    virtual int GetFixedFOVCropRegion(zq::ZqaIppFrame* frame, pp_crop_region_info_t& region, int count) = 0;
    virtual void ConvertInputMetadata(zq::ZqaIppFrame* frame, void* satInput) = 0;
    virtual int GetFrameQtime(zq::ZqaIppFrame* frame, uint64_t& timestamp, int count) = 0;
    virtual int GetLensInfoFocalLength(zq::ZqaIppFrame* frame, float& focalLength, float& pixelSize) = 0;
    virtual int GetZSLSelectedInfo(zq::ZqaIppFrame* frame, ZSLSelectedInfo& info) = 0;
    virtual int GetZSLFrameMeta(zq::ZqaIppFrame* frame, ZSLFrameMeta& meta) = 0;
    // Takes the same record type that m_zslRecords stores. PickupSelectZSLData in the next slot is
    // the way back, with the record as an output.
    virtual int DepositSelectZSLData(zq::ZqaIppFrame* frame, const SELECTED_FRAMES_EXIF& record) = 0;

    /* 660 */
    virtual int PickupSelectZSLData(zq::ZqaIppFrame* frame, SELECTED_FRAMES_EXIF& record) = 0;
    // The caller passes the address of its pointer and gets that pointer set, so there is nothing
    // for it to allocate. The bool tells whether there is something to read.
    virtual bool GetMultiCameraInfoForVideoBokeh(uint8_t** info) = 0;
    virtual int GetEISPointOffset(zq::ZqaIppFrame* frame, EISOffset& offset) = 0;
    virtual void GetEISInputPortDimension(zq::ZqaIppFrame* frame, SizeItem& size) = 0;
    virtual bool GetSoptShapType(zq::ZqaIppFrame* frame, int& type) = 0;
    // The result record is passed by value, so its layout is part of the call, and so is that of
    // the offset record in the next method.
    virtual int SetVmFaceMaskResult(zq::ZqaIppFrame* frame, FaceMaskIppResult result) = 0;
    virtual int SetEisOffsetInfo(zq::ZqaIppFrame* frame, PreviewEisOffsetInfo offset) = 0;
    virtual void SetBeautyIppDelayOneFrame(zq::ZqaIppFrame* frame, uint8_t delay) = 0;
    virtual const void* GetWarpsCropTransform(zq::ZqaIppFrame* frame) = 0;
    virtual int SetVmStageSceneResult(zq::ZqaIppFrame* frame, uint32_t result) = 0;

    /* 670 */
    virtual void GetHFovAndVFovFromCalidata(std::vector<float>& hFov, std::vector<float>& vFov) = 0;
    // Four outputs of one type, in the order width, height, binX, binY. An exchange among them
    // compiles.
    virtual int GetSensorframe(zq::ZqaIppFrame* frame, uint32_t& width, uint32_t& height, uint32_t& binX,
                               uint32_t& binY) = 0;
    virtual void SetDMWPicSize(SizeItem size) = 0;
    virtual void GetDMWPicSize(SizeItem& size) = 0;
    // A second pair next to SetDMWPicSize and GetDMWPicSize, with the same parameter types. Read a
    // size back with the getter of the same pair.
    virtual void SetDMWForePpPicSize(SizeItem size) = 0;
    virtual void GetDMWForePpPicSize(SizeItem& size) = 0;
    virtual int GetAllSensorStages(zq::ZqaIppFrame* frame, int* stages, int count) = 0;
    virtual int GetSmoothCropRect(zq::ZqaIppFrame* frame, int* rect) = 0;
    virtual int GetInstanceId(zq::ZqaIppFrame* frame) = 0;
    virtual void SetLPWaterMarkFrameStatus(bool status) = 0;

    /* 680 */
    virtual bool GetLPWaterMarkFrameStatus() = 0;
    // Slot 681 is the last, so the table has 682 entries with the destructor's two. A method added
    // below this one leaves the slots above alone, but it moves the virtual methods that a derived
    // class adds of its own.
    virtual bool GetFrameSceneMode(zq::ZqaIppFrame* frame, int& mode) = 0;

protected:
    // The framework's declaration has these too, in this order.
    _zqa_algo_faceinfos m_faceStaging{};
    // Each of the two ratios is atomic, the pair is not. A reader that loads X and then Y may get
    // an X from before an update and a Y from after it. Both start at -1.
    std::atomic<float> m_eisMarginRatioX = -1.0F;
    std::atomic<float> m_eisMarginRatioY = -1.0F;
    // The braces zero the record, so it starts with a face count of 0.
    OemFaceResult m_lastOemFaces{};
    // Has no initialiser here and relies on the defaults of its own type.
    HistogramState m_histograms;
    // Declared ahead of the map it guards: members are destroyed in reverse order, so the mutex
    // outlives the map.
    Kiv::Mutex m_zslMutex;
    // Hold m_zslMutex for every look-up and change, and until a found record has been copied: an
    // insertion may rehash the map, which makes iterators invalid, and an erased record takes its
    // references with it. As the last member, it can change size without moving the others, though
    // the start of a derived class's own members would still move.
    std::unordered_map<std::string, SELECTED_FRAMES_EXIF>
        m_zslRecords KIV_GUARDED_BY(m_zslMutex);  // by JPEG name
};

}  // namespace ZqCamera
