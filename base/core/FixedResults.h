// The half of the device interface that this platform answers without doing anything: no argument is read, no
// output written and no member touched.
#pragma once

#include "framework/DeviceBase.h"
#include "framework/records/LensShading.h"

namespace ZqCamera {

class FixedResults : public DeviceBase {
    static constexpr int kGtmBytes = 1040;

    // Nothing happens.
    void updateZqaExpoTimeIso(zq::ZqaIppFrame*, uint32_t, uint16_t) override {}
    void getBracketInfo(zq::ZqaIppFrame*, uint32_t*, uint32_t*) override {}
    void getCaptureIso(zq::ZqaIppFrame*, uint32_t*) override {}
    void getCaptureExpoTime(zq::ZqaIppFrame*, uint32_t*) override {}
    void getSensorExpoTime(zq::ZqaIppFrame*, int64_t*) override {}
    void setSaturation(zq::ZqaIppFrame*, int) override {}
    void setPdafMMIInfo(zq::ZqaIppFrame*, pdaf_mmi_info_t*) override {}
    void setFlashModeAndState(int, int) override {}
    void setYuvContrastResult(zq::ZqaIppFrame*, yuv_contrast_result_t*) override {}
    void setMotionInfoToIsp(void*) override {}
    void setTrackingInfo(TrackingInfo_t*) override {}
    void SetBdInfo(BdInfo*) override {}
    void SetDepthResults(DepthResults&) override {}
    void setAIQInfoToIsp(void*) override {}
    void notifyLaserFovCalibResult(int, float, float, float, float, float) override {}
    void sendMessage(void*, int) override {}
    void setYuvLumToFirmware(zq::ZqaIppFrame*, AeYuvInfo*) override {}
    void notifyDcHdcCalibResult(int) override {}
    void setDualCamSheltered(zq::ZqaIppFrame*, uint8_t) override {}
    void getOpticalZoomSupportedInfo(uint8_t&) override {}
    void setCropRegion(int, int, int, int) override {}
    void setMmi7cmInfo(zq::ZqaIppFrame*, mmi_7cm_info_t*) override {}
    void getBinningMap(int*, int*, int*, int) override {}
    void setLaserDirty(zq::ZqaIppFrame*, int) override {}
    void setAfDirectTransBase(zq::ZqaIppFrame*, af_direct_trans_base_t*) override {}
    void defineDDRLevel(int*, int) override {}
    void defineCPULevel(int*, int) override {}
    void defineGPULevel(int*, int) override {}
    void bindCores(int, int) override {}
    void requestCPUFreq(uint32_t) override {}
    void requestDDRFreq(uint32_t) override {}
    void requestIVPFreq(uint32_t) override {}
    void requestGPUFreq(uint32_t) override {}
    void disableCPUIdle(int) override {}
    void setAfOtpCalibData(zq::ZqaIppFrame*, af_otp_calib_data_t*) override {}
    void setManualOisPos(zq::ZqaIppFrame*, float, float) override {}
    void setOisMode(zq::ZqaIppFrame*, oisMode_e, oisMode_e, uint32_t) override {}
    void getOisIcType(zq::ZqaIppFrame*, uint8_t&, uint8_t&, uint8_t&) override {}
    void getTofFlickerCrossTalkData(std::vector<int>&) override {}
    void setAfSelfLearnData(zq::ZqaIppFrame*, _tag_af_self_learn_param*) override {}
    void getSeamlessMap(int*, int*, int*) override {}
    void setZSLMode(zsl_mode_e) override {}
    void setPreviewFps(zq::ZqaIppFrame*, int, int) override {}
    void SetPreviewFps(int, int, uint8_t) override {}
    void notifySuperVideoIntrPolationFinish() override {}
    void notifySuperVideoMotionDetected() override {}
    void notifySuperVideoMotionDetected(const timeval&, const timeval&) override {}
    void notifySuperVideoMotionFps(uint32_t) override {}
    void getSensorHdrResolution(int*, int*) override {}
    void SetIppMetadata(zq::ZqaIppFrame*, void*) override {}
    void ReleaseIppMetadata(void*) override {}
    void getPQSettingSupported(uint8_t*) override {}
    void notifyIrWarpXYUpdate() override {}
    void notifyDfRepairResult(float*) override {}
    void GetSuperISOValue(int*, uint32_t&) override {}
    void setManualIso(zq::ZqaIppFrame*, int, uint32_t) override {}
    void setManualExpo(zq::ZqaIppFrame*, int, uint32_t) override {}
    void SetShakeResult(std::shared_ptr<zq::ZqaIppFrame>, int) override {}
    void ConvertNormalizeIso(int*, int*, int) override {}

    // The answer is 0, or false.
    int getSensorNameByStage(char*, int, uint32_t) override { return 0; }
    int getSensorName(int, std::string&) override { return 0; }
    int getFlashStatus(zq::ZqaIppFrame*, int*) override { return 0; }
    int getProductName(zq::ZqaIppFrame*, char*, const int*) override { return 0; }
    int GetPreviewStablizationDelta(zq::ZqaIppFrame*, int&, int&) override { return 0; }
    int GetOverExpoRatio(zq::ZqaIppFrame*, int*) override { return 0; }
    int getAfBigDataNote(zq::ZqaIppFrame*, af_bigdata_note_t*) override { return 0; }
    int getExtraCoff(zq::ZqaIppFrame*, zqa_extra_coff*) override { return 0; }
    int getAwbParams(zq::ZqaIppFrame*, int16_t*) override { return 0; }
    int getAeDGain(zq::ZqaIppFrame*, uint32_t&, int&) override { return 0; }
    int getAeUnderExFactor(zq::ZqaIppFrame*, uint16_t&) override { return 0; }
    int GetHdrReferenceSwitch(zq::ZqaIppFrame&, uint8_t&) override { return 0; }
    int GetHdrActualExposure(zq::ZqaIppFrame&, int&) override { return 0; }
    int setAEIterativeExpo(zq::ZqaIppFrame*, int) override { return 0; }
    int getAETarget(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int setAETarget(zq::ZqaIppFrame*, int, int) override { return 0; }
    int getSystemDefAETarget(zq::ZqaIppFrame*, int*, int*) override { return 0; }
    int getAEStatus(zq::ZqaIppFrame*, int*, int*, int) override { return 0; }
    int getCoffSeq(zq::ZqaIppFrame*, zqa_seq_coffs*) override { return 0; }
    int setCoffSeq(zq::ZqaIppFrame*, zqa_seq_coffs*) override { return 0; }
    int getAwbColorTemperature(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int setSoft3AMode(zq::ZqaIppFrame*, int) override { return 0; }
    int setAWBMode2Driver(zq::ZqaIppFrame*, int) override { return 0; }
    int get3AConfigParam(zq::ZqaIppFrame*, zqa_3a_param_s*) override { return 0; }
    int getShadingValue(zq::ZqaIppFrame*, int*, int*) override { return 0; }
    int getLensShading(zq::ZqaIppFrame*, int*, int*) override { return 0; }
    int setLensShading(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int setAWBGain2Driver(zq::ZqaIppFrame*, zqa_awb_gain_s*) override { return 0; }
    int getCCMValueFromDriver(zq::ZqaIppFrame*, int*, int*) override { return 0; }
    int setCCMValue2Driver(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int getBandingThreshold(zq::ZqaIppFrame*, int*) override { return 0; }
    int getBandingType(zq::ZqaIppFrame*, int*) override { return 0; }
    int setBandingType(zq::ZqaIppFrame*, int*) override { return 0; }
    int setFlickerDetectInfo(void*) override { return 0; }
    int setBracketInfo(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int enhanceAeForLowNight(zq::ZqaIppFrame*, bool, int) override { return 0; }
    int getFrameCount(zq::ZqaIppFrame*, int*) override { return 0; }
    int getDualCamera(zq::ZqaIppFrame*, int*) override { return 0; }
    int getDepthOTP(zq::ZqaIppFrame*, uint8_t*, int) override { return 0; }
    int getOtpAlgo4Cell(algo4cell_otp_t&, uint32_t) override { return 0; }
    int getOtpQdLib(qdlib_otp_t&, uint32_t) override { return 0; }
    int getOtpFcell(fcell_otp_t&, uint32_t) override { return 0; }
    int getPdafSpcmOtp(uint8_t*, int) override { return 0; }
    int getPdafDccOtp(uint8_t*, int) override { return 0; }
    int getPdafSlopeOtp(uint8_t*, int) override { return 0; }
    int getPdafPdData(zq::ZqaIppFrame*, void*, int) override { return 0; }
    int getPdafOutput(uint16_t*, uint16_t*) override { return 0; }
    int getPdafSensorMode(uint64_t*) override { return 0; }
    int setPdafArea(int, int, int, int, uint16_t*) override { return 0; }
    int getContrastAfOtp(zq::ZqaIppFrame*, zqa_afOTP_tag__*) override { return 0; }
    int getFrameRate(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int getAwbRatio(zq::ZqaIppFrame*, int*) override { return 0; }
    int getAecStable(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int setAeLock(zq::ZqaIppFrame*, int) override { return 0; }
    int setBandingMsg(zq::ZqaIppFrame*, int, int) override { return 0; }
    int setDebugAE(zq::ZqaIppFrame*, int, int, int, int) override { return 0; }
    int setDebugAWB(zq::ZqaIppFrame*, int, int, int, int) override { return 0; }
    int setAlgoSceneToDriver(zq::ZqaIppFrame*, uint32_t*, int) override { return 0; }
    int setOverExpoToDriver(zq::ZqaIppFrame*, int) override { return 0; }
    int setDebugShading(zq::ZqaIppFrame*, int) override { return 0; }
    int setFlashAction(zq::ZqaIppFrame*, bool, int, int) override { return 0; }
    int controlIRLed(bool, zq::FlashMode) override { return 0; }
    int setFlashSoftLightAction(zq::ZqaIppFrame*, bool, int, int) override { return 0; }
    int setAwbMethodType(zq::ZqaIppFrame*, int) override { return 0; }
    int setFwAwbGain(zq::ZqaIppFrame*, int, zqa_awb_gain_s*) override { return 0; }
    int resetAwbMode(zq::ZqaIppFrame*) override { return 0; }
    int setFocusMode(zq::ZqaIppFrame*, int) override { return 0; }
    int setFocusArea(zq::ZqaIppFrame*, uint32_t, uint32_t, uint32_t, uint32_t) override { return 0; }
    int setS1Lock(zq::ZqaIppFrame*) override { return 0; }
    int setS1LockAbort(zq::ZqaIppFrame*) override { return 0; }
    int setAfLock(zq::ZqaIppFrame*, int) override { return 0; }
    int setAwbLock(zq::ZqaIppFrame*, int) override { return 0; }
    int setAeEnable(zq::ZqaIppFrame*, int) override { return 0; }
    int setAfEnable(zq::ZqaIppFrame*, int) override { return 0; }
    int getMiniAfEnable(uint8_t*) override { return 0; }
    int getExtIspInfo(zq::ZqaIppFrame*, int*) override { return 0; }
    int setFlashStatus(zq::ZqaIppFrame*, int) override { return 0; }
    int setEvCompensate(zq::ZqaIppFrame*, int) override { return 0; }
    int getAlgoAeCompensation(zq::ZqaIppFrame*, int16_t*, int) override { return 0; }
    int setAlgoAeCompensation(zq::ZqaIppFrame*, int, int, uint32_t) override { return 0; }
    int getSaturationComp(zq::ZqaIppFrame*, uint32_t*, uint32_t) override { return 0; }
    int setSaturationComp(zq::ZqaIppFrame*, uint32_t*) override { return 0; }
    int setGain(zq::ZqaIppFrame*, int) override { return 0; }
    int setIso(zq::ZqaIppFrame*, int, int, uint32_t) override { return 0; }
    int setExposure(zq::ZqaIppFrame*, int, int, uint32_t) override { return 0; }
    int setExposureGain(zq::ZqaIppFrame*, int, int) override { return 0; }
    int setFrameInterval(zq::ZqaIppFrame*, int) override { return 0; }
    int SetWbValue(zq::ZqaIppFrame*, uint32_t) override { return 0; }
    int getFpsAttribute(uint32_t*, uint32_t*, uint32_t*, uint32_t*, uint32_t*, uint32_t*) override
    {
        return 0;
    }
    int getLumMatrix(zq::ZqaIppFrame*, uint16_t*) override { return 0; }
    int getHistMatrix(zq::ZqaIppFrame*, uint8_t*) override { return 0; }
    int getZq3aStatRect(zq::ZqaIppFrame*, int*, int*, int*, int*) override { return 0; }
    int configZqaAeFlag(uint8_t) override { return 0; }
    int getBV(zq::ZqaIppFrame*, int16_t*, int) override { return 0; }
    int releaseMetaData() override { return 0; }
    int createMetaData(zq::ZqaIppFrame*) override { return 0; }
    int mergeMetaData(zq::ZqaIppFrame*) override { return 0; }
    int setIsoInExif(zq::ZqaIppFrame*, int) override { return 0; }
    int setExpoTimeInExif(zq::ZqaIppFrame*, int64_t) override { return 0; }
    int getFaceUICom(zq::ZqaIppFrame*, int16_t*) override { return 0; }
    int getOverUnderCom(zq::ZqaIppFrame*, int16_t*) override { return 0; }
    int setValidFrameExpoTimeGain(uint32_t, uint16_t) override { return 0; }
    int setDebugInfoInExif(zq::ZqaIppFrame*, algo_debug_info&) override { return 0; }
    int getDebugInfoInExif(zq::ZqaIppFrame*, algo_debug_info&) override { return 0; }
    int setObjectDetectionInfoInExif(zq::ZqaIppFrame*, od_debug_info&) override { return 0; }
    int getObjectDetectionInfoInExif(zq::ZqaIppFrame*, od_debug_info&) override { return 0; }
    int setSceneInfoInExif(zq::ZqaIppFrame*, algo_scene_info&) override { return 0; }
    int GetVideoMaintainInfo(zq::ZqaIppFrame*, VidPostProcInfo&) override { return 0; }
    int setTryAEParm(int, int) override { return 0; }
    int setBShutterFinish() override { return 0; }
    int getPreFlshStatus(zq::ZqaIppFrame*, int*) override { return 0; }
    int getRawMaxSize(zq::ZqaIppFrame*, uint32_t*, uint32_t*, uint8_t) override { return 0; }
    int getLcdFlashMode(zq::ZqaIppFrame*, uint8_t*) override { return 0; }
    int getFlashModeAndState(int*, int*) override { return 0; }
    int getFaceOrTouchEvComp(zq::ZqaIppFrame*, int*) override { return 0; }
    int getAeLockState(zq::ZqaIppFrame*, uint32_t*) override { return 0; }
    int getFwAfDetailedInfo(zq::ZqaIppFrame*, af_detailed_info_t*) override { return 0; }
    int getFwAfDetailedInfo(zq::ZqaIppFrame*, af_detailed_info_t*, int) override { return 0; }
    int getFwAfPdMapInfo(zq::ZqaIppFrame*, af_pd_info_for_motion_t*) override { return 0; }
    int setPublicMotionInfo(void*) override { return 0; }
    int GetAfDepthRectInfo(zq::ZqaIppFrame*, AfDepthRectInfo&) override { return 0; }
    int setDcMMIParam(uint8_t*, int) override { return 0; }
    int setDcMMIResult(bool) override { return 0; }
    int getPano2DCapIndex(zq::ZqaIppFrame*, int*) override { return 0; }
    int getLaserNV(laser_nv_info*) override { return 0; }
    int getLaserCaliConfig(int*, int*) override { return 0; }
    int getLaserExInfo(zq::ZqaIppFrame*, ZqExLaserInfo*) override { return 0; }
    int getLaserStatus() override { return 0; }
    int setLaserCmd(zq::ZqaIppFrame*, int, int, int, int, int) override { return 0; }
    int setLaserCtrlCmd(int) override { return 0; }
    int getLaserVersion(zq::ZqaIppFrame*, int*) override { return 0; }
    int setJpegAttachJpegName(zq::ZqaIppFrame*, const char*) override { return 0; }
    int setJpegAttachDepthBufferName(zq::ZqaIppFrame*, const char*) override { return 0; }
    int getVcmStableInfo(zq::ZqaIppFrame*, uint8_t*) override { return 0; }
    int writeAFCResultToNV(mmi_afc_result_t*, int, int16_t, uint32_t, int) override { return 0; }
    int writePDAFResultToNV(mmi_pdaf_result_t*, int) override { return 0; }
    int writePdOffsetCalibResultToNV(mmi_pd_offset_calib_result_t&, int) override { return 0; }
    int setManualCurve(zq::ZqaIppFrame*, uint8_t, float*, uint32_t) override { return 0; }
    int setManualRGB2YuvParam(zq::ZqaIppFrame*, uint8_t, int*, uint32_t) override { return 0; }
    int setManualSceParam(zq::ZqaIppFrame*, _sce_vivid_param_t*) override { return 0; }
    int setManualCcStatusParam(zq::ZqaIppFrame*, _cc_vivid_param_t*) override { return 0; }
    int setManual3DlutParam(zq::ZqaIppFrame*, _lut3d_vivid_param_t*) override { return 0; }
    int setManualShadingDecParam(zq::ZqaIppFrame*, lsc_ctrl_param*) override { return 0; }
    int setManualDrcAlphaParam(zq::ZqaIppFrame*, drc_alpha_param*) override { return 0; }
    int writeHallCodeCalibParas(zq::ZqaIppFrame*, const uint8_t*, uint32_t, uint32_t) override { return 0; }
    int getHallCodeCalibParas(void*, zqa_otp_size, uint32_t) override { return 0; }
    int readDMAPParams(zq::ZqaIppFrame*, dmap_warp_params*) override { return 0; }
    int getPlatformName(zq::ZqaIppFrame*, char*, const int*) override { return 0; }
    int getAeExpoValue(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int getSensorSetting(zq::ZqaIppFrame*, int*, int*, int*) override { return 0; }
    int getRawSize(zq::ZqaIppFrame*, int*, int*) override { return 0; }
    int getHDREnable(zq::ZqaIppFrame*, char*) override { return 0; }
    int getHDRFlicker(zq::ZqaIppFrame*, uint16_t*, uint32_t) override { return 0; }
    int getFps(zq::ZqaIppFrame*, int*) override { return 0; }
    int getGyroOisData(zq::ZqaIppFrame*, ZqGyroOisInfo_t*) override { return 0; }
    int getTofData(std::vector<int>&) override { return 0; }
    int getFlickerData(std::vector<int>&) override { return 0; }
    int getGyroData(zq::ZqaIppFrame*, ZqGyroInfo_t*) override { return 0; }
    int getExposureParamInfo(zq::ZqaIppFrame*, exposure_param_info_t*, int) override { return 0; }
    int getNVOISGyro(int16_t*, int16_t*, uint32_t*) override { return 0; }
    int getOisSupportFlag(bool*) override { return 0; }
    int getColorStatDisable(uint8_t*) override { return 0; }
    int GetAfBlurDetectFlag(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int getFocalLength(zq::ZqaIppFrame*, float*) override { return 0; }
    int getBinningFrame(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int setFovScaleRatio(zq::ZqaIppFrame*, float*, bool) override { return 0; }
    int get7cmResult(zq::ZqaIppFrame*, mmiTest_7cm_result_t*) override { return 0; }
    int setOfflineRemosaicProcessState(zq::ZqaIppFrame*, bool) override { return 0; }
    int setPdOffsetCalibMode(zq::ZqaIppFrame*, int) override { return 0; }
    int getOtpModuleID(modid_otp_t&, uint32_t) override { return 0; }
    int getColorModeSupported() override { return 0; }
    int getPortraitApertureAdjustingSupported() override { return 0; }
    int getVideoShapeModeSupported() override { return 0; }
    int getZSLFrameSkipSupported() override { return 0; }
    int setSelfLearnCalibParaDmap(zq::ZqaIppFrame*, CalibParaDMAP*) override { return 0; }
    int setORBCalibParaDmap(zq::ZqaIppFrame*, warp_matrix_t*) override { return 0; }
    int getAEContrast(zq::ZqaIppFrame*, int*) override { return 0; }
    int getHDRratio(zq::ZqaIppFrame*, float*) override { return 0; }
    int getIsFFCamera() override { return 0; }
    int setPpPerformanceInfo(zq::ZqaIppFrame*, pp_perfdata*) override { return 0; }
    int setAPAWBGain(zq::ZqaIppFrame*, uint16_t, uint16_t, uint16_t, uint16_t, uint32_t) override
    {
        return 0;
    }
    int setAPAWBLightPoint(zq::ZqaIppFrame*, uint16_t, uint16_t, uint32_t) override { return 0; }
    int setAPAWBColorZone(zq::ZqaIppFrame*, algo_awb_color_zone_t*, uint32_t) override { return 0; }
    int getPortraitNofaceBokehSupported() override { return 0; }
    int getVideoAutoZoomSupported() override { return 0; }
    int getDualIRSupported() override { return 0; }
    int getActualBaseExposure(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int getAeBaseGain(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int getAeExpoAdjust(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int getDCSubCropRegion(int*, uint32_t) override { return 0; }
    int getMain2TeleCropSupportSizes(int*, int*) override { return 0; }
    int getDCMMiCropRegion(int*, uint32_t, uint8_t) override { return 0; }
    int getSubCropSupportSizes(int*, int*) override { return 0; }
    int ifHHCFocusReady(zq::ZqaIppFrame*) override { return 0; }
    int getIspCropRegion(zq::ZqaIppFrame*, int*, uint32_t) override { return 0; }
    int GetBayerPatternOfDualStream(zq::ZqaIppFrame*, int*, int) override { return 0; }
    int getWideHexCapbility(zq::ZqaIppFrame*, bool&) override { return 0; }
    int GetEquivalFocus(zq::ZqaIppFrame*, float&) override { return 0; }
    int getGammaAIQ(zq::ZqaIppFrame*, uint32_t*, int, uint32_t*) override { return 0; }
    int getLut3dNum(zq::ZqaIppFrame*, uint32_t*) override { return 0; }
    int getLut3dAIQ(zq::ZqaIppFrame*, uint8_t*, int, uint8_t*) override { return 0; }
    int getAwbGrayRegionAIQ(zq::ZqaIppFrame*, int, _awb_gray_region_t*, uint16_t*, int*) override
    {
        return 0;
    }
    int getAwbPtInvParamAIQ(zq::ZqaIppFrame*, int, int*, int*) override { return 0; }
    int getSensorRemosaicMode(uint8_t*) override { return 0; }
    int getSensorHdrSupported(uint8_t*) override { return 0; }
    int getOfflineRemosaicMode(uint8_t*) override { return 0; }
    int getOfflineRemosaicNeedYuvnfdsBuf(uint8_t*) override { return 0; }
    int getOfflineRemosaicRawFormat(uint8_t*) override { return 0; }
    int setMasterAIMode(master_ai_mode_e) override { return 0; }
    int setJpegExifFakeISO(zq::ZqaIppFrame*, uint32_t) override { return 0; }
    int setJpegExifFakeEXPO(zq::ZqaIppFrame*, uint32_t) override { return 0; }
    int getIRSensorTemp(zq::ZqaIppFrame*, float*, int) override { return 0; }
    int getDOTTemp(zq::ZqaIppFrame*, float*, int) override { return 0; }
    int updateIROtpInfo(uint32_t, void*, uint32_t) override { return 0; }
    int getIrOtp(void*, int) override { return 0; }
    int updateIRWarpInfo(void*) override { return 0; }
    int getSingleReprocess() override { return 0; }
    int getAfObjectDistance(zq::ZqaIppFrame*, float*) override { return 0; }
    int getSensorFovRatioInfo(float*, uint32_t*) override { return 0; }
    int GetPysicalFovRatioInfo(float*, uint32_t*) override { return 0; }
    int GetSensorFovCropRatioInfo(float*, uint32_t*) override { return 0; }
    int getSensorMaxRawSizes(_tagZqaSensorMaxRawSizes*) override { return 0; }
    int getMaxZoomRatio(float*) override { return 0; }
    int getObjectDistance(zq::ZqaIppFrame*, int*) override { return 0; }
    int getQRSeamlessMap(int*, int*) override { return 0; }
    int getCaptureTimeout() override { return 0; }
    int configureTof(_tof_config_info_t&) override { return 0; }
    int ReadTofReg(_read_write_regs&) override { return 0; }
    int deliverTofAssistAF(const int16_t*, const int16_t*, const int16_t*, int, int, int, int64_t) override
    {
        return 0;
    }
    int writeTofCalibResult2Eeprom(void*, uint64_t, _tof_calib_type_e, uint32_t) override { return 0; }
    int writeTofCalibResult2Oeminfo(void*, uint64_t, int, bool) override { return 0; }
    int WriteTofCalibResult2Flash(void*, uint64_t, _tof_calib_type_e, uint32_t) override { return 0; }
    int WritePMDCalibResult2Oeminfo(const void*, uint64_t) override { return 0; }
    int ReadPMDCalibInOeminfo(void*, uint64_t) override { return 0; }
    int writeTofEyeSafeResult2Oeminfo(int*, int*, duvo_calib_skin_safe_t*) override { return 0; }
    int WriteTofEyeSafeResult2Oeminfo(TofEyeSafeAllOemInfo*, int) override { return 0; }
    int WritePMDEyeSafeResult2Oeminfo(PMDEyeSafeOemInfo*) override { return 0; }
    int ReadTofEyeSafeInOeminfo(zqa_otp_type, void*, uint64_t, int) override { return 0; }
    int ReadPMDEyeSafeInOeminfo(zqa_otp_type, void*, uint64_t) override { return 0; }
    int WriteBLCCalibResult2Oeminfo(BLCCalibAllOemInfoResult*) override { return 0; }
    int ReadBLCCalibInOeminfo(void*, uint64_t) override { return 0; }
    int WriteSpecCalibInfo2Oem(const SpecCalibOemInfoAll&, int) override { return 0; }
    int ReadSpecCalibInfoFromOem(SpecCalibOemInfoAll&, int) override { return 0; }
    int getTofProjectorName(uint8_t*, int) override { return 0; }
    int getLightSensorData(std::vector<int>&) override { return 0; }
    int sendFmdInfo(const std::vector<fmd_info_t>&) override { return 0; }
    int getManufactureMode() override { return 0; }
    int getRemosaicPostProcMode() override { return 0; }
    int getAwbSensorData(std::vector<int>&) override { return 0; }
    int GetAwbSensorLux4Antibanding(int&) override { return 0; }
    int GetIsSeamlessSupportScene(uint8_t) override { return 0; }
    int GetIsTeleEISSupportScene(const int&, uint8_t) override { return 0; }
    int GetIsSimplifiedPPalgoSupport() override { return 0; }
    int getScalerInfoSize() override { return 0; }
    int getScalerInfo(zq::ZqaIppFrame*, void*, int) override { return 0; }
    int getCCGridSize() override { return 0; }
    int getCCGrid(zq::ZqaIppFrame*, void*, int) override { return 0; }
    int getRYCRSize() override { return 0; }
    int getRYCRInfo(zq::ZqaIppFrame*, void*, int) override { return 0; }
    int getBlieSize(zq::ZqaIppFrame*, uint32_t*, uint32_t*) override { return 0; }
    int getOtpBySensorPosition(zqa_otp_type, void*, uint32_t, int) override { return 0; }
    int getBlcCalib(void*, uint8_t) override { return 0; }
    int GetAIPersonTrackingSupported(uint8_t&) override { return 0; }
    int ReadSpecSensorCropInfo(int, bool&, int&, int&) override { return 0; }
    int IsCameraInvalidStatus(uint8_t) override { return 0; }
    int GetIspnnEnableModelId(zq::ZqaIppFrame*) override { return 0; }
    int GetFaceInfo(int64_t, ZqaAlgoFaceInfos&, int64_t, int) const override { return 0; }
    int GetLineExpoTime(std::shared_ptr<zq::ZqaIppFrame>) override { return 0; }
    int IsPlatformSupportRawCrop() override { return 0; }

    // Other answers.
    void* GetIppMetadata(zq::ZqaIppFrame*) override { return nullptr; }
    void* getWidePreviewPackageSupportlists(uint32_t&) override { return nullptr; }
    int64_t GetSensorExpoTime(std::shared_ptr<zq::ZqaIppFrame>) override { return 0; }
    int getVidStrideAlignSupported() override { return 1; }
    int getRyybMode(int) override { return 1; }
    float getHdcZoomRatio() override { return 0.0F; }
    std::unique_ptr<ResourcePool> GetResourcePool() override { return nullptr; }
    int GetGTMSize() const override { return kGtmBytes; }
    int getLSCSize() const override { return sizeof(lsc_md_param_t_normalize); }

    // The answer is 0, or -1 for a null frame.
    int getAwbGain(zq::ZqaIppFrame* frame, int*, int) override;
    int getAeDynamicRange(zq::ZqaIppFrame* frame, uint32_t&, int) override;
    int getAeGain(zq::ZqaIppFrame* frame, int*, int, int) override;
    int setVideoMaintainInfo(zq::ZqaIppFrame* frame, const void*, int) override;
    int getAEHDRSceneStatus(zq::ZqaIppFrame* frame, uint8_t*) override;
    int SetAeDynamicRange(zq::ZqaIppFrame* frame, uint32_t) override;
    int SetAeHdrSceneStatus(zq::ZqaIppFrame* frame, uint8_t) override;
};

}  // namespace ZqCamera
