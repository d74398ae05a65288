// The types that the device interface names.
#pragma once

#include <cstdint>

#include "Attributes.h"

namespace ZqCamera {
class Frame;
}

namespace zq {
using ZqaIppFrame = ZqCamera::Frame;
struct DeviceCaliData;
enum FlashMode : int32_t {};
}  // namespace zq

class ResourcePoolLegacy;

// This platform has none to give.
class KIV_EXPORT ResourcePool {
public:
    virtual ~ResourcePool() = default;
};

// The adapter passes these on or compares them, and knows none of their values by name.
enum master_ai_mode_e : int32_t {};
enum oisMode_e : int32_t {};
enum _tof_calib_type_e : int32_t {};
enum zqa_camera_index : int32_t {};
enum zqa_otp_size : int32_t {};
enum zqa_otp_type : uint32_t {};
enum zqa_physical_camera_id : int32_t {};
enum zsl_mode_e : int32_t {};

struct PreviewEisOffsetInfo {
    double values[2];
};

// One item of a factory test. A null text counts as empty.
struct mmi_camera_info_t {
    const char* testName;
    const char* value;
    const char* minThreshold;
    const char* maxThreshold;
    const char* result;
    const char* cycle;
    const char* errorCode;
    int32_t itemId;
};

static_assert(sizeof(PreviewEisOffsetInfo) == 16 && sizeof(mmi_camera_info_t) == 64);

// Laid out in framework/records/, as far as the adapter reads or writes them.
struct _AE_AWB_Statistics;
struct af_accurate_data_t;
struct AfcData2Oem;
struct AwbGainParams;
struct bigData_AF_info;
struct debug_3A_AIAE_Output;
struct debug_3A_info;
struct debug_3A_infoPD;
struct EISOffset;
struct eulerAnglesInfoResult;
struct faceRollsInfoResult;
struct fDResultForPortraitInfo;
struct GammaParam;
struct HAECExifInfo;
struct MacroMultiLaserCondition;
struct McxZoomRegions;
struct NfAutoTrackApkInfo;
struct OISCalibData;
struct PreviewPerspectiveTransform;
struct RawCropInfo;
struct ScaleLutInfo;
struct vdh_normal_warp_info;
struct zqa_ae_coff;
struct _zqa_af_otp;
struct zqa_awb_gain_s;
struct ZqLaserInfo;
struct ZSLFrameMeta;
struct ZSLSelectedInfo;

// Records that the adapter never looks into.
struct AeYuvInfo;
struct af_bigdata_note_t;
struct af_detailed_info_t;
struct af_direct_trans_base_t;
struct af_otp_calib_data_t;
struct af_pd_info_for_motion_t;
struct AfDepthRectInfo;
struct algo4cell_otp_t;
struct algo_awb_color_zone_t;
struct algo_debug_info;
struct algo_scene_info;
struct _awb_gray_region_t;
struct BdInfo;
struct BLCCalibAllOemInfoResult;
struct CalibParaDMAP;
struct _cc_vivid_param_t;
struct DepthResults;
struct dmap_warp_params;
struct drc_alpha_param;
struct duvo_calib_skin_safe_t;
struct exposure_param_info_t;
struct fcell_otp_t;
struct fmd_info_t;
struct laser_nv_info;
struct lsc_ctrl_param;
struct _lut3d_vivid_param_t;
struct mmi_7cm_info_t;
struct mmi_afc_result_t;
struct mmi_pd_offset_calib_result_t;
struct mmi_pdaf_result_t;
struct mmiTest_7cm_result_t;
struct modid_otp_t;
struct od_debug_info;
struct pdaf_mmi_info_t;
struct PMDEyeSafeOemInfo;
struct pp_perfdata;
struct qdlib_otp_t;
struct _read_write_regs;
struct _sce_vivid_param_t;
struct SpecCalibOemInfoAll;
struct _tag_af_self_learn_param;
struct _tagZqaSensorMaxRawSizes;
struct timeval;
struct _tof_config_info_t;
struct TofEyeSafeAllOemInfo;
struct TrackingInfo_t;
struct VidPostProcInfo;
struct warp_matrix_t;
struct yuv_contrast_result_t;
struct zqa_3a_param_s;
struct zqa_afOTP_tag__;
struct zqa_extra_coff;
struct zqa_seq_coffs;
struct ZqaAlgoFaceInfos;
struct ZqExLaserInfo;
struct ZqGyroInfo_t;
struct ZqGyroOisInfo_t;
