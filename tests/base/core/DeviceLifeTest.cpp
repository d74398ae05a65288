// The device object itself: construction, fixed results and held values.
#include "tests/support/DeviceTest.h"

// The framework's factory-test item. The device never looks into one, so a list of them needs no fields.
struct fmd_info_t {};

namespace Testing {
namespace {

using DeviceLife = DeviceTest;

TEST_F(DeviceLife, TakesTheFunctionTableOnceAndSaysWhenThereIsNone)
{
    frame.Set("logModeEnable", uint8_t{200});
    EXPECT_EQ(Device().getLogModeEnable(frame), 200);
    EXPECT_FALSE(Logged("can not load"));

    // The loader is back in place by the time this one is asked.
    const auto bare = MakeDeviceWithoutFunctions();
    EXPECT_TRUE(Logged("W DeviceBase: DeviceBaseImpl: can not load CustomEntry"));
    EXPECT_EQ(bare->getLogModeEnable(frame), -1);
}

// The sweep's frame, shared without an owner.
std::shared_ptr<ZqCamera::Frame> Unowned(ZqCamera::Frame* frame)
{
    return {std::shared_ptr<void>(), frame};
}

// The sweep's frame for an operation that takes one by reference, or a frame of its own for a null one.
class FrameReference {
public:
    explicit FrameReference(ZqCamera::Frame* frame) : m_frame(frame) {}
    operator ZqCamera::Frame&() const { return m_frame != nullptr ? *m_frame : *m_spare; }

private:
    ZqCamera::Frame* m_frame;
    TestFrame m_spare;
};

TEST_F(DeviceLife, FixedResultsNeedNothingAndWriteNothing)
{
    // Outputs that only a real object can stand for.
    static std::string name = "kept";
    static std::vector<int> samples = {7, 8};

    const std::pair<Operation, double> cases[] = {
        // No result.
        {OPERATION(updateZqaExpoTimeIso(frame, 1, 1)), 0},
        {OPERATION(getBracketInfo(frame, out, out)), 0},
        {OPERATION(getCaptureIso(frame, out)), 0},
        {OPERATION(getCaptureExpoTime(frame, out)), 0},
        {OPERATION(getSensorExpoTime(frame, out)), 0},
        {OPERATION(setSaturation(frame, 1)), 0},
        {OPERATION(setPdafMMIInfo(frame, out)), 0},
        {OPERATION(setFlashModeAndState(1, 1)), 0},
        {OPERATION(setYuvContrastResult(frame, out)), 0},
        {OPERATION(setMotionInfoToIsp(out)), 0},
        {OPERATION(setTrackingInfo(out)), 0},
        {OPERATION(SetBdInfo(out)), 0},
        {OPERATION(SetDepthResults(out)), 0},
        {OPERATION(setAIQInfoToIsp(out)), 0},
        {OPERATION(notifyLaserFovCalibResult(1, 1.0F, 1.0F, 1.0F, 1.0F, 1.0F)), 0},
        {OPERATION(sendMessage(out, 1)), 0},
        {OPERATION(setYuvLumToFirmware(frame, out)), 0},
        {OPERATION(notifyDcHdcCalibResult(1)), 0},
        {OPERATION(setDualCamSheltered(frame, 1)), 0},
        {OPERATION(getOpticalZoomSupportedInfo(out)), 0},
        {OPERATION(setCropRegion(1, 1, 1, 1)), 0},
        {OPERATION(setMmi7cmInfo(frame, out)), 0},
        {OPERATION(getBinningMap(out, out, out, 1)), 0},
        {OPERATION(setLaserDirty(frame, 1)), 0},
        {OPERATION(setAfDirectTransBase(frame, out)), 0},
        {OPERATION(defineDDRLevel(out, 1)), 0},
        {OPERATION(defineCPULevel(out, 1)), 0},
        {OPERATION(defineGPULevel(out, 1)), 0},
        {OPERATION(bindCores(1, 1)), 0},
        {OPERATION(requestCPUFreq(1)), 0},
        {OPERATION(requestDDRFreq(1)), 0},
        {OPERATION(requestIVPFreq(1)), 0},
        {OPERATION(requestGPUFreq(1)), 0},
        {OPERATION(disableCPUIdle(1)), 0},
        {OPERATION(setAfOtpCalibData(frame, out)), 0},
        {OPERATION(setManualOisPos(frame, 1.0F, 1.0F)), 0},
        {OPERATION(setOisMode(frame, oisMode_e{1}, oisMode_e{1}, 1)), 0},
        {OPERATION(getOisIcType(frame, out, out, out)), 0},
        {OPERATION(getTofFlickerCrossTalkData(samples)), 0},
        {OPERATION(setAfSelfLearnData(frame, out)), 0},
        {OPERATION(getSeamlessMap(out, out, out)), 0},
        {OPERATION(setZSLMode(zsl_mode_e{1})), 0},
        {OPERATION(setPreviewFps(frame, 1, 1)), 0},
        {OPERATION(SetPreviewFps(1, 1, 1)), 0},
        {OPERATION(notifySuperVideoIntrPolationFinish()), 0},
        {OPERATION(notifySuperVideoMotionDetected()), 0},
        {OPERATION(notifySuperVideoMotionDetected(timeval{1, 2}, timeval{1, 2})), 0},
        {OPERATION(notifySuperVideoMotionFps(1)), 0},
        {OPERATION(getSensorHdrResolution(out, out)), 0},
        {OPERATION(SetIppMetadata(frame, out)), 0},
        {OPERATION(ReleaseIppMetadata(out)), 0},
        {OPERATION(getPQSettingSupported(out)), 0},
        {OPERATION(notifyIrWarpXYUpdate()), 0},
        {OPERATION(notifyDfRepairResult(out)), 0},
        {OPERATION(GetSuperISOValue(out, out)), 0},
        {OPERATION(setManualIso(frame, 1, 1)), 0},
        {OPERATION(setManualExpo(frame, 1, 1)), 0},
        {OPERATION(SetShakeResult(Unowned(frame), 1)), 0},
        {OPERATION(ConvertNormalizeIso(out, out, 1)), 0},

        // 0, or false.
        {OPERATION(getSensorNameByStage(out, 1, 1)), 0},
        {OPERATION(getSensorName(1, name)), 0},
        {OPERATION(getFlashStatus(frame, out)), 0},
        {OPERATION(getProductName(frame, out, out)), 0},
        {OPERATION(GetPreviewStablizationDelta(frame, out, out)), 0},
        {OPERATION(GetOverExpoRatio(frame, out)), 0},
        {OPERATION(getAfBigDataNote(frame, out)), 0},
        {OPERATION(getExtraCoff(frame, out)), 0},
        {OPERATION(getAwbParams(frame, out)), 0},
        {OPERATION(getAeDGain(frame, out, out)), 0},
        {OPERATION(getAeUnderExFactor(frame, out)), 0},
        {OPERATION(GetHdrReferenceSwitch(FrameReference(frame), out)), 0},
        {OPERATION(GetHdrActualExposure(FrameReference(frame), out)), 0},
        {OPERATION(setAEIterativeExpo(frame, 1)), 0},
        {OPERATION(getAETarget(frame, out, 1)), 0},
        {OPERATION(setAETarget(frame, 1, 1)), 0},
        {OPERATION(getSystemDefAETarget(frame, out, out)), 0},
        {OPERATION(getAEStatus(frame, out, out, 1)), 0},
        {OPERATION(getCoffSeq(frame, out)), 0},
        {OPERATION(setCoffSeq(frame, out)), 0},
        {OPERATION(getAwbColorTemperature(frame, out, 1)), 0},
        {OPERATION(setSoft3AMode(frame, 1)), 0},
        {OPERATION(setAWBMode2Driver(frame, 1)), 0},
        {OPERATION(get3AConfigParam(frame, out)), 0},
        {OPERATION(getShadingValue(frame, out, out)), 0},
        {OPERATION(getLensShading(frame, out, out)), 0},
        {OPERATION(setLensShading(frame, out, 1)), 0},
        {OPERATION(setAWBGain2Driver(frame, out)), 0},
        {OPERATION(getCCMValueFromDriver(frame, out, out)), 0},
        {OPERATION(setCCMValue2Driver(frame, out, 1)), 0},
        {OPERATION(getBandingThreshold(frame, out)), 0},
        {OPERATION(getBandingType(frame, out)), 0},
        {OPERATION(setBandingType(frame, out)), 0},
        {OPERATION(setFlickerDetectInfo(out)), 0},
        {OPERATION(setBracketInfo(frame, out, 1)), 0},
        {OPERATION(enhanceAeForLowNight(frame, true, 1)), 0},
        {OPERATION(getFrameCount(frame, out)), 0},
        {OPERATION(getDualCamera(frame, out)), 0},
        {OPERATION(getDepthOTP(frame, out, 1)), 0},
        {OPERATION(getOtpAlgo4Cell(out, 1)), 0},
        {OPERATION(getOtpQdLib(out, 1)), 0},
        {OPERATION(getOtpFcell(out, 1)), 0},
        {OPERATION(getPdafSpcmOtp(out, 1)), 0},
        {OPERATION(getPdafDccOtp(out, 1)), 0},
        {OPERATION(getPdafSlopeOtp(out, 1)), 0},
        {OPERATION(getPdafPdData(frame, out, 1)), 0},
        {OPERATION(getPdafOutput(out, out)), 0},
        {OPERATION(getPdafSensorMode(out)), 0},
        {OPERATION(setPdafArea(1, 1, 1, 1, out)), 0},
        {OPERATION(getContrastAfOtp(frame, out)), 0},
        {OPERATION(getFrameRate(frame, out, 1)), 0},
        {OPERATION(getAwbRatio(frame, out)), 0},
        {OPERATION(getAecStable(frame, out, 1)), 0},
        {OPERATION(setAeLock(frame, 1)), 0},
        {OPERATION(setBandingMsg(frame, 1, 1)), 0},
        {OPERATION(setDebugAE(frame, 1, 1, 1, 1)), 0},
        {OPERATION(setDebugAWB(frame, 1, 1, 1, 1)), 0},
        {OPERATION(setAlgoSceneToDriver(frame, out, 1)), 0},
        {OPERATION(setOverExpoToDriver(frame, 1)), 0},
        {OPERATION(setDebugShading(frame, 1)), 0},
        {OPERATION(setFlashAction(frame, true, 1, 1)), 0},
        {OPERATION(controlIRLed(true, zq::FlashMode{1})), 0},
        {OPERATION(setFlashSoftLightAction(frame, true, 1, 1)), 0},
        {OPERATION(setAwbMethodType(frame, 1)), 0},
        {OPERATION(setFwAwbGain(frame, 1, out)), 0},
        {OPERATION(resetAwbMode(frame)), 0},
        {OPERATION(setFocusMode(frame, 1)), 0},
        {OPERATION(setFocusArea(frame, 1, 1, 1, 1)), 0},
        {OPERATION(setS1Lock(frame)), 0},
        {OPERATION(setS1LockAbort(frame)), 0},
        {OPERATION(setAfLock(frame, 1)), 0},
        {OPERATION(setAwbLock(frame, 1)), 0},
        {OPERATION(setAeEnable(frame, 1)), 0},
        {OPERATION(setAfEnable(frame, 1)), 0},
        {OPERATION(getMiniAfEnable(out)), 0},
        {OPERATION(getExtIspInfo(frame, out)), 0},
        {OPERATION(setFlashStatus(frame, 1)), 0},
        {OPERATION(setEvCompensate(frame, 1)), 0},
        {OPERATION(getAlgoAeCompensation(frame, out, 1)), 0},
        {OPERATION(setAlgoAeCompensation(frame, 1, 1, 1)), 0},
        {OPERATION(getSaturationComp(frame, out, 1)), 0},
        {OPERATION(setSaturationComp(frame, out)), 0},
        {OPERATION(setGain(frame, 1)), 0},
        {OPERATION(setIso(frame, 1, 1, 1)), 0},
        {OPERATION(setExposure(frame, 1, 1, 1)), 0},
        {OPERATION(setExposureGain(frame, 1, 1)), 0},
        {OPERATION(setFrameInterval(frame, 1)), 0},
        {OPERATION(SetWbValue(frame, 1)), 0},
        {OPERATION(getFpsAttribute(out, out, out, out, out, out)), 0},
        {OPERATION(getLumMatrix(frame, out)), 0},
        {OPERATION(getHistMatrix(frame, out)), 0},
        {OPERATION(getZq3aStatRect(frame, out, out, out, out)), 0},
        {OPERATION(configZqaAeFlag(1)), 0},
        {OPERATION(getBV(frame, out, 1)), 0},
        {OPERATION(releaseMetaData()), 0},
        {OPERATION(createMetaData(frame)), 0},
        {OPERATION(mergeMetaData(frame)), 0},
        {OPERATION(setIsoInExif(frame, 1)), 0},
        {OPERATION(setExpoTimeInExif(frame, 1)), 0},
        {OPERATION(getFaceUICom(frame, out)), 0},
        {OPERATION(getOverUnderCom(frame, out)), 0},
        {OPERATION(setValidFrameExpoTimeGain(1, 1)), 0},
        {OPERATION(setDebugInfoInExif(frame, out)), 0},
        {OPERATION(getDebugInfoInExif(frame, out)), 0},
        {OPERATION(setObjectDetectionInfoInExif(frame, out)), 0},
        {OPERATION(getObjectDetectionInfoInExif(frame, out)), 0},
        {OPERATION(setSceneInfoInExif(frame, out)), 0},
        {OPERATION(GetVideoMaintainInfo(frame, out)), 0},
        {OPERATION(setTryAEParm(1, 1)), 0},
        {OPERATION(setBShutterFinish()), 0},
        {OPERATION(getPreFlshStatus(frame, out)), 0},
        {OPERATION(getRawMaxSize(frame, out, out, 1)), 0},
        {OPERATION(getLcdFlashMode(frame, out)), 0},
        {OPERATION(getFlashModeAndState(out, out)), 0},
        {OPERATION(getFaceOrTouchEvComp(frame, out)), 0},
        {OPERATION(getAeLockState(frame, out)), 0},
        {OPERATION(getFwAfDetailedInfo(frame, out)), 0},
        {OPERATION(getFwAfDetailedInfo(frame, out, 1)), 0},
        {OPERATION(getFwAfPdMapInfo(frame, out)), 0},
        {OPERATION(setPublicMotionInfo(out)), 0},
        {OPERATION(GetAfDepthRectInfo(frame, out)), 0},
        {OPERATION(setDcMMIParam(out, 1)), 0},
        {OPERATION(setDcMMIResult(true)), 0},
        {OPERATION(getPano2DCapIndex(frame, out)), 0},
        {OPERATION(getLaserNV(out)), 0},
        {OPERATION(getLaserCaliConfig(out, out)), 0},
        {OPERATION(getLaserExInfo(frame, out)), 0},
        {OPERATION(getLaserStatus()), 0},
        {OPERATION(setLaserCmd(frame, 1, 1, 1, 1, 1)), 0},
        {OPERATION(setLaserCtrlCmd(1)), 0},
        {OPERATION(getLaserVersion(frame, out)), 0},
        {OPERATION(setJpegAttachJpegName(frame, out)), 0},
        {OPERATION(setJpegAttachDepthBufferName(frame, out)), 0},
        {OPERATION(getVcmStableInfo(frame, out)), 0},
        {OPERATION(writeAFCResultToNV(out, 1, 1, 1, 1)), 0},
        {OPERATION(writePDAFResultToNV(out, 1)), 0},
        {OPERATION(writePdOffsetCalibResultToNV(out, 1)), 0},
        {OPERATION(setManualCurve(frame, 1, out, 1)), 0},
        {OPERATION(setManualRGB2YuvParam(frame, 1, out, 1)), 0},
        {OPERATION(setManualSceParam(frame, out)), 0},
        {OPERATION(setManualCcStatusParam(frame, out)), 0},
        {OPERATION(setManual3DlutParam(frame, out)), 0},
        {OPERATION(setManualShadingDecParam(frame, out)), 0},
        {OPERATION(setManualDrcAlphaParam(frame, out)), 0},
        {OPERATION(writeHallCodeCalibParas(frame, out, 1, 1)), 0},
        {OPERATION(getHallCodeCalibParas(out, zqa_otp_size{1}, 1)), 0},
        {OPERATION(readDMAPParams(frame, out)), 0},
        {OPERATION(getPlatformName(frame, out, out)), 0},
        {OPERATION(getAeExpoValue(frame, out, 1)), 0},
        {OPERATION(getSensorSetting(frame, out, out, out)), 0},
        {OPERATION(getRawSize(frame, out, out)), 0},
        {OPERATION(getHDREnable(frame, out)), 0},
        {OPERATION(getHDRFlicker(frame, out, 1)), 0},
        {OPERATION(getFps(frame, out)), 0},
        {OPERATION(getGyroOisData(frame, out)), 0},
        {OPERATION(getTofData(samples)), 0},
        {OPERATION(getFlickerData(samples)), 0},
        {OPERATION(getGyroData(frame, out)), 0},
        {OPERATION(getExposureParamInfo(frame, out, 1)), 0},
        {OPERATION(getNVOISGyro(out, out, out)), 0},
        {OPERATION(getOisSupportFlag(out)), 0},
        {OPERATION(getColorStatDisable(out)), 0},
        {OPERATION(GetAfBlurDetectFlag(frame, out, 1)), 0},
        {OPERATION(getFocalLength(frame, out)), 0},
        {OPERATION(getBinningFrame(frame, out, 1)), 0},
        {OPERATION(setFovScaleRatio(frame, out, true)), 0},
        {OPERATION(get7cmResult(frame, out)), 0},
        {OPERATION(setOfflineRemosaicProcessState(frame, true)), 0},
        {OPERATION(setPdOffsetCalibMode(frame, 1)), 0},
        {OPERATION(getOtpModuleID(out, 1)), 0},
        {OPERATION(getColorModeSupported()), 0},
        {OPERATION(getPortraitApertureAdjustingSupported()), 0},
        {OPERATION(getVideoShapeModeSupported()), 0},
        {OPERATION(getZSLFrameSkipSupported()), 0},
        {OPERATION(setSelfLearnCalibParaDmap(frame, out)), 0},
        {OPERATION(setORBCalibParaDmap(frame, out)), 0},
        {OPERATION(getAEContrast(frame, out)), 0},
        {OPERATION(getHDRratio(frame, out)), 0},
        {OPERATION(getIsFFCamera()), 0},
        {OPERATION(setPpPerformanceInfo(frame, out)), 0},
        {OPERATION(setAPAWBGain(frame, 1, 1, 1, 1, 1)), 0},
        {OPERATION(setAPAWBLightPoint(frame, 1, 1, 1)), 0},
        {OPERATION(setAPAWBColorZone(frame, out, 1)), 0},
        {OPERATION(getPortraitNofaceBokehSupported()), 0},
        {OPERATION(getVideoAutoZoomSupported()), 0},
        {OPERATION(getDualIRSupported()), 0},
        {OPERATION(getActualBaseExposure(frame, out, 1)), 0},
        {OPERATION(getAeBaseGain(frame, out, 1)), 0},
        {OPERATION(getAeExpoAdjust(frame, out, 1)), 0},
        {OPERATION(getDCSubCropRegion(out, 1)), 0},
        {OPERATION(getMain2TeleCropSupportSizes(out, out)), 0},
        {OPERATION(getDCMMiCropRegion(out, 1, 1)), 0},
        {OPERATION(getSubCropSupportSizes(out, out)), 0},
        {OPERATION(ifHHCFocusReady(frame)), 0},
        {OPERATION(getIspCropRegion(frame, out, 1)), 0},
        {OPERATION(GetBayerPatternOfDualStream(frame, out, 1)), 0},
        {OPERATION(getWideHexCapbility(frame, out)), 0},
        {OPERATION(GetEquivalFocus(frame, out)), 0},
        {OPERATION(getGammaAIQ(frame, out, 1, out)), 0},
        {OPERATION(getLut3dNum(frame, out)), 0},
        {OPERATION(getLut3dAIQ(frame, out, 1, out)), 0},
        {OPERATION(getAwbGrayRegionAIQ(frame, 1, out, out, out)), 0},
        {OPERATION(getAwbPtInvParamAIQ(frame, 1, out, out)), 0},
        {OPERATION(getSensorRemosaicMode(out)), 0},
        {OPERATION(getSensorHdrSupported(out)), 0},
        {OPERATION(getOfflineRemosaicMode(out)), 0},
        {OPERATION(getOfflineRemosaicNeedYuvnfdsBuf(out)), 0},
        {OPERATION(getOfflineRemosaicRawFormat(out)), 0},
        {OPERATION(setMasterAIMode(master_ai_mode_e{1})), 0},
        {OPERATION(setJpegExifFakeISO(frame, 1)), 0},
        {OPERATION(setJpegExifFakeEXPO(frame, 1)), 0},
        {OPERATION(getIRSensorTemp(frame, out, 1)), 0},
        {OPERATION(getDOTTemp(frame, out, 1)), 0},
        {OPERATION(updateIROtpInfo(1, out, 1)), 0},
        {OPERATION(getIrOtp(out, 1)), 0},
        {OPERATION(updateIRWarpInfo(out)), 0},
        {OPERATION(getSingleReprocess()), 0},
        {OPERATION(getAfObjectDistance(frame, out)), 0},
        {OPERATION(getSensorFovRatioInfo(out, out)), 0},
        {OPERATION(GetPysicalFovRatioInfo(out, out)), 0},
        {OPERATION(GetSensorFovCropRatioInfo(out, out)), 0},
        {OPERATION(getSensorMaxRawSizes(out)), 0},
        {OPERATION(getMaxZoomRatio(out)), 0},
        {OPERATION(getObjectDistance(frame, out)), 0},
        {OPERATION(getQRSeamlessMap(out, out)), 0},
        {OPERATION(getCaptureTimeout()), 0},
        {OPERATION(configureTof(out)), 0},
        {OPERATION(ReadTofReg(out)), 0},
        {OPERATION(deliverTofAssistAF(out, out, out, 1, 1, 1, 1)), 0},
        {OPERATION(writeTofCalibResult2Eeprom(out, 1, _tof_calib_type_e{1}, 1)), 0},
        {OPERATION(writeTofCalibResult2Oeminfo(out, 1, 1, true)), 0},
        {OPERATION(WriteTofCalibResult2Flash(out, 1, _tof_calib_type_e{1}, 1)), 0},
        {OPERATION(WritePMDCalibResult2Oeminfo(out, 1)), 0},
        {OPERATION(ReadPMDCalibInOeminfo(out, 1)), 0},
        {OPERATION(writeTofEyeSafeResult2Oeminfo(out, out, out)), 0},
        {OPERATION(WriteTofEyeSafeResult2Oeminfo(out, 1)), 0},
        {OPERATION(WritePMDEyeSafeResult2Oeminfo(out)), 0},
        {OPERATION(ReadTofEyeSafeInOeminfo(zqa_otp_type{1}, out, 1, 1)), 0},
        {OPERATION(ReadPMDEyeSafeInOeminfo(zqa_otp_type{1}, out, 1)), 0},
        {OPERATION(WriteBLCCalibResult2Oeminfo(out)), 0},
        {OPERATION(ReadBLCCalibInOeminfo(out, 1)), 0},
        {OPERATION(WriteSpecCalibInfo2Oem(out, 1)), 0},
        {OPERATION(ReadSpecCalibInfoFromOem(out, 1)), 0},
        {OPERATION(getTofProjectorName(out, 1)), 0},
        {OPERATION(getLightSensorData(samples)), 0},
        {OPERATION(sendFmdInfo(std::vector<fmd_info_t>(2))), 0},
        {OPERATION(getManufactureMode()), 0},
        {OPERATION(getRemosaicPostProcMode()), 0},
        {OPERATION(getAwbSensorData(samples)), 0},
        {OPERATION(GetAwbSensorLux4Antibanding(out)), 0},
        {OPERATION(GetIsSeamlessSupportScene(1)), 0},
        {OPERATION(GetIsTeleEISSupportScene(1, 1)), 0},
        {OPERATION(GetIsSimplifiedPPalgoSupport()), 0},
        {OPERATION(getScalerInfoSize()), 0},
        {OPERATION(getScalerInfo(frame, out, 1)), 0},
        {OPERATION(getCCGridSize()), 0},
        {OPERATION(getCCGrid(frame, out, 1)), 0},
        {OPERATION(getRYCRSize()), 0},
        {OPERATION(getRYCRInfo(frame, out, 1)), 0},
        {OPERATION(getBlieSize(frame, out, out)), 0},
        {OPERATION(getOtpBySensorPosition(zqa_otp_type{1}, out, 1, 1)), 0},
        {OPERATION(getBlcCalib(out, 1)), 0},
        {OPERATION(GetAIPersonTrackingSupported(out)), 0},
        {OPERATION(ReadSpecSensorCropInfo(1, out, out, out)), 0},
        {OPERATION(IsCameraInvalidStatus(1)), 0},
        {OPERATION(GetIspnnEnableModelId(frame)), 0},
        {OPERATION(GetFaceInfo(1, out, 1, 1)), 0},
        {OPERATION(GetLineExpoTime(Unowned(frame))), 0},
        {OPERATION(IsPlatformSupportRawCrop()), 0},

        // A 64-bit zero: a null pointer where the result is a pointer.
        {OPERATION(GetIppMetadata(frame)), 0},
        {OPERATION(getWidePreviewPackageSupportlists(out)), 0},
        {OPERATION(GetSensorExpoTime(Unowned(frame))), 0},

        // 1.
        {OPERATION(getVidStrideAlignSupported()), 1},
        {OPERATION(getRyybMode(1)), 1},

        // 0.0.
        {OPERATION(getHdcZoomRatio()), 0.0},

        // An empty resource-pool handle.
        {OPERATION(GetResourcePool() != nullptr), false},

        // Fixed sizes.
        {OPERATION(GetGTMSize()), 1040},
        {OPERATION(getLSCSize()), 50288},
    };
    for (const auto& [operation, result] : cases) {
        const Answer quietly{.result = result, .quiet = true};
        Sweep(operation, {quietly, quietly, quietly});
    }
    EXPECT_EQ(name, "kept");
    EXPECT_THAT(samples, testing::ElementsAre(7, 8));
}

TEST_F(DeviceLife, SomeOperationsOnlyCheckTheFrame)
{
    const std::pair<Operation, const char*> cases[] = {
        {OPERATION(getAwbGain(frame, &out.As<int>(), 3)),
         "W DeviceBase: getAwbGain: frame == nullptr is true, return -1!"},
        {OPERATION(getAeDynamicRange(frame, out, 0)),
         "W DeviceBase: getAeDynamicRange: getAeDynamicRange()  frame is NULL frame !"},
        {OPERATION(getAeGain(frame, out, 1, 0)),
         "W DeviceBase: getAeGain: getAeGain()  frame is NULL frame !"},
        {OPERATION(setVideoMaintainInfo(frame, out, 1)),
         "W DeviceBase: setVideoMaintainInfo: setVideoMaintainInfo()  frame is NULL frame !"},
        {OPERATION(getAEHDRSceneStatus(frame, out)),
         "W DeviceBase: getAEHDRSceneStatus: getAEHDRSceneStatus()  frame is NULL frame !"},
        {OPERATION(SetAeDynamicRange(frame, 1)),
         "W DeviceBase: SetAeDynamicRange: SetAeDynamicRange()  frame is NULL frame !"},
        {OPERATION(SetAeHdrSceneStatus(frame, 1)),
         "W DeviceBase: SetAeHdrSceneStatus: SetAeHdrSceneStatus()  frame is NULL frame !"},
    };
    for (const auto& [operation, logged] : cases) {
        const Answer quietly{.result = 0, .quiet = true};
        Sweep(operation, {{-1, logged}, quietly, quietly});
    }
}

TEST_F(DeviceLife, EachDeviceHoldsItsOwnValues)
{
    Device().SetDMWPicSize({4000, 3000});
    Device().SetDMWForePpPicSize({1920, 1080});
    Device().SetSnapshotRawBpp(14);
    Device().SetLPWaterMarkFrameStatus(true);

    const auto held = [](DeviceBase& device) {
        SizeItem picture{1, 1};
        SizeItem fore{1, 1};
        device.GetDMWPicSize(picture);
        device.GetDMWForePpPicSize(fore);
        return std::tuple(picture.width, picture.height, fore.width, fore.height, device.GetSnapshotRawBpp(),
                          device.GetLPWaterMarkFrameStatus(), device.GetMasterIDInPhysicalCamera());
    };
    EXPECT_THAT(held(Device()), testing::FieldsAre(4000, 3000, 1920, 1080, 14, true, 0));
    EXPECT_THAT(held(*MakeDevice(-1)), testing::FieldsAre(0, 0, 0, 0, 0, false, -1));
}

}  // namespace
}  // namespace Testing
