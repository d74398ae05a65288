// The unit of image data: camera buffers, the platform metadata of their request, and per-frame attributes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Attributes.h"
#include "framework/CameraBuffer.h"
#include "framework/MetadataView.h"
#include "framework/records/FrameRecords.h"
#include "framework/records/Geometry.h"
#include "framework/records/Portrait.h"
#include "framework/records/Warp.h"

namespace ZqCamera {

class Frame;
using FramePtr = std::shared_ptr<Frame>;
using CustomBuffers = std::map<std::string, CameraBufferPtr>;

// Slot order is binding. A parameter without a name is one that the adapter does not read.
class KIV_EXPORT Frame {
public:
    virtual ~Frame() = default;

    /* 2 */
    virtual int getType() = 0;
    virtual int getBufferCount() = 0;
    virtual void* getBuffer(int index) = 0;
    virtual int getFrameSizeInfo(uint32_t* width, uint32_t* height, uint32_t* size, int index) = 0;
    virtual CameraBuffers getCameraBuffers() const = 0;
    virtual int getFrameNum(int) = 0;
    virtual uint64_t GetChiFrameNum(int) = 0;
    virtual void SetChiFrameNumber(uint64_t number) = 0;

    /* 10 */
    virtual void SetFrameNumber(int number) = 0;
    virtual int getFormat(int* format, int index) = 0;
    virtual int64_t getTimestamp(int camera) = 0;
    virtual int64_t getRealTimestamp(int camera) = 0;
    virtual int64_t GetImageTimestamp() = 0;
    virtual int SetImageTimestamp(const int64_t&) = 0;
    virtual int64_t getMultiTimestamp(int) = 0;
    virtual int64_t GetTimeIndex(int) = 0;
    virtual int getFrameIndex() = 0;
    virtual void* getMetadata() = 0;

    /* 20 */
    virtual void* getExParamsData(int index) = 0;
    virtual void setExParamsData(int index, void* data) = 0;
    virtual void setSatChangeCameraId(uint32_t cameraId) = 0;
    virtual uint32_t getSatChangeCameraId() = 0;
    virtual void setSatOutputBufferNum(uint32_t count) = 0;
    virtual uint32_t getSatOutputBufferNum() = 0;
    virtual int getCurRequestState() = 0;
    virtual void setCurRequestState(int state) = 0;
    virtual void SetPrecaptureFlag(int flag) = 0;
    virtual int GetPrecaptureFlag() = 0;

    /* 30 */
    virtual void SetStreamId(uint64_t streamId) = 0;
    virtual uint64_t GetStreamId() const = 0;
    virtual void SetPreCaptureCropRegion(int* region) = 0;
    virtual int* GetPreCaptureCropRegion() = 0;
    virtual int addRef(const char*) = 0;
    virtual void release(const char*) = 0;
    virtual Frame* clone(const char*) = 0;
    virtual void attachDepthBuffer(void* data, int length) = 0;
    virtual void detachDepthBuffer() = 0;
    virtual void getDepthBuffer(void** address, int* size) = 0;

    /* 40 */
    virtual void attachRGBDBuffer(CameraBufferPtr first, CameraBufferPtr second, int size) = 0;
    virtual void detachRGBDBuffer() = 0;
    virtual void getRGBDBuffer(void** first, void** second, int* size) = 0;
    virtual void attachWaterMarkBuffer(void*, int, const char*) = 0;
    virtual void detachWaterMarkBuffer() = 0;
    virtual void attachJpegHdrBuffer(void*, int, const char*) = 0;
    virtual void detachJpegHdrBuffer() = 0;
    virtual void attachGraphicBuffer(Frame*) = 0;
    virtual void detachGraphicBuffer() = 0;
    virtual FramePtr GetAttachedGraphicBuffer() = 0;

    /* 50 */
    virtual void attachBuffers(Frame* source, bool withOis) = 0;
    virtual void addBuffer(CameraBufferPtr buffer) = 0;
    virtual int InsertBuffer(uint32_t index, CameraBufferPtr buffer) = 0;
    virtual void setGrade(int grade) = 0;
    virtual void GetGrade(int& grade) = 0;
    virtual void setPpMemStatListener(zq::ZqaPpMemStatListenerInterface*) = 0;
    virtual void setRefMonitor(zq::BufferRefMonitorInterface*, const char*) = 0;
    virtual void setSnapShotTag(const char*, int) = 0;
    virtual void setSnapShotHiddenTag(const char*, int) = 0;
    virtual void copyMetaData(Frame*) = 0;

    /* 60 */
    virtual void* getMdBufferAddr(int* unwritten, int camera) = 0;
    virtual void updateMdBufferInfo() = 0;
    virtual void attachAllFocusFrameInfoBuffer(Frame*) = 0;
    virtual void detachAllFocusFrameInfoBuffer() = 0;
    virtual void setDropFlagForJpeg(bool drop) = 0;
    virtual void getDropFlagForJpeg(bool* drop) = 0;
    virtual void setDualMatchFlag(bool match) = 0;
    virtual void getDualMatchFlag(bool* match) = 0;
    virtual ICameraBuffer* getGraphicBuffer(int index) = 0;
    virtual void SetSensorModeIndex(uint32_t index) = 0;

    /* 70 */
    virtual void GetSensorModeIndex(uint32_t* index) = 0;
    virtual void SetColorFilterArrayType(uint32_t type) = 0;
    virtual void GetColorFilterArrayType(uint32_t* type) = 0;
    virtual void SetSensorStageMode(int mode) = 0;
    virtual void GetSensorStageMode(int* mode) = 0;
    virtual void SetidcgDgainType(bool type) = 0;
    virtual void GetidcgDgainType(bool* type) = 0;
    virtual void SetJitterData(void* data) = 0;
    virtual void GetJitterData(void* data) = 0;
    virtual void SetBpp(uint32_t bpp) = 0;

    /* 80 */
    virtual void GetBpp(uint32_t* bpp) = 0;
    virtual void cacheSync() = 0;
    virtual int getPHYS(int) = 0;
    virtual int getIOVA(int) = 0;
    virtual int getStride(int index) = 0;
    virtual int getSliceHeight(int index) = 0;
    virtual int getBufferSize(int) = 0;
    virtual int getShareFd(int index) = 0;
    virtual void SetVideoInsensorzoomType(bool type) = 0;
    virtual void GetVideoInsensorzoomType(bool* type) = 0;

    /* 90 */
    virtual void* getDepthAddr(int) = 0;
    virtual void* getDeptIOVA(int) = 0;
    virtual int getDeptBufferSizeInfo(uint32_t*, uint32_t*, uint32_t*, uint32_t*, int*, int) = 0;
    virtual int getDeptTimestamp(int64_t*, int) = 0;
    virtual void* getDepthGraphicBuffer(int) = 0;
    virtual void getGraphicBufferAddressAndSize(void**, uint32_t*, uint32_t*, uint32_t*, int*) = 0;
    virtual int getRawType(int*, int) = 0;
    virtual int getBufferSensorId(int* sensorId, int index) = 0;
    virtual int getBufferLogicalId(int* logicalId, int) = 0;
    virtual int getBufferSensorPosition(int*, int) = 0;

    /* 100 */
    virtual int getBufferOptMask(uint32_t*) = 0;
    virtual void setBufferOptMask(const uint32_t&) = 0;
    virtual int getCaptureInfo(void*, int, int) = 0;
    virtual int GetRaw2YuvOutYuvCropRegion(void*, int, int) = 0;
    virtual int getCaptureCropRegionInfo(void*, int, int) = 0;
    virtual void insertCustomBuffer(CustomBuffers buffers) = 0;
    virtual CustomBuffers GetCustomBuffer() = 0;
    virtual void attachCustomBuffer(void* data, int length, const char* name) = 0;
    virtual void detachCustomBuffer() = 0;
    virtual std::vector<std::string> GetCustomBufferNames() = 0;

    /* 110 */
    virtual void getCustomBufferByName(const char*, void**) = 0;
    virtual void GetCustomBufferByName(const char* name, void** address, int& size) = 0;
    virtual size_t GetCustomBufferSize() = 0;
    virtual void setFlag(uint32_t dropFlag) = 0;
    virtual int getDropFlag(uint32_t* dropFlag) = 0;
    virtual int getPQSettingMode(std::string&, int) = 0;
    virtual int getJpegName(std::string& name) const = 0;
    virtual void SetJpegName(std::string name) = 0;
    virtual int getRefindexSeqId(int& id) = 0;
    virtual void SetRefindexSeqId(int id) = 0;

    /* 120 */
    virtual int getSeqId(int& id) = 0;
    virtual void SetSeqId(int id) = 0;
    virtual void setCaptureIntent(uint8_t intent) = 0;
    virtual void getCaptureIntent(uint8_t& intent) const = 0;
    virtual void setCropValidSizeInfo(int, int, int) = 0;
    virtual void setCropRoiInfo(int, int, int, int) = 0;
    virtual void setActualSize(uint32_t, uint32_t) = 0;
    virtual void getActualSize(uint32_t* width, uint32_t* height) = 0;
    virtual void setFixSizeMask() = 0;
    virtual void SetEISWorkModes(zq::HardwareModulesWorkMode& modes) = 0;

    /* 130 */
    virtual int GetEISWorkModes(zq::HardwareModulesWorkMode& modes) = 0;
    virtual void SetZoomRatio(float ratio) = 0;
    virtual int GetZoomRatio(float& ratio) = 0;
    virtual void getInterpolateFlag(bool*) = 0;
    virtual int GetDownScaleBufferOffset(uint32_t&) = 0;
    virtual void GetSensorCropROI(eis_sensor_crop_region&) = 0;
    virtual int GetDevIOVA(zq::CameraBufDevType, int) = 0;
    virtual void AttachWarpInfo(std::shared_ptr<vdh_warp_info> info, std::shared_ptr<vdh_warp_roi> region,
                                int) = 0;
    virtual void DetachWarpInfo(int) = 0;
    virtual void GetWarpInfo(std::shared_ptr<vdh_warp_info>& info, std::shared_ptr<vdh_warp_roi>& region,
                             int) = 0;

    /* 140 */
    virtual int GetVideoStatus() = 0;
    virtual void SetTnrMatrix(HMatrixBetweenFrames matrix) = 0;
    virtual void GetTnrMatrix(HMatrixBetweenFrames& matrix) const = 0;
    virtual std::map<std::string, capture_exif_info> GetRawCaptureExifs() = 0;
    virtual void SetCaptureExifs(capture_exif_info exif) = 0;
    virtual void GetCaptureExifs(uint8_t** data, uint32_t& size) = 0;
    virtual void GetDumpExifJpgName(std::string&) = 0;
    virtual void SetPipelineId(uint32_t) = 0;
    virtual int GetBufferPhySensorId(int) = 0;
    virtual uint32_t GetCameraID() = 0;

    /* 150 */
    virtual uint64_t GetRequestID() = 0;
    virtual uint32_t GetPhysicalCameraID(int index) = 0;
    virtual void SetPhysicalCameraMask(std::vector<uint32_t> mask) = 0;
    virtual bool IsCaptureTimerMode() = 0;
    virtual void AttachLumBuffer(CameraBufferPtr buffer, int jpegSize) = 0;
    virtual void DetachLumBuffer() = 0;
    virtual int GetAttachLumaJpegSize() = 0;
    virtual void GetLumBuffer(void** address, int* jpegSize) = 0;
    virtual CameraBufferPtr GetLumPtr() = 0;
    virtual void DumpChiMetadata(const char* fileName, uint32_t camera) = 0;

    /* 160 */
    virtual void ReadChiMetadata(const char* fileName, uint32_t camera) = 0;
    virtual FramePtr KivCreateFrame(CameraBufferPtr buffer) = 0;
    virtual void SetSelectThumbNailTime(uint64_t time) = 0;
    virtual uint64_t GetSelectThumbNailTime() = 0;
    virtual void AttachRefYuvBuffer(CameraBufferPtr buffer) = 0;
    virtual CameraBufferPtr GetRefYuvBuffer() = 0;
    virtual void AttachRefRawBuffer(CameraBufferPtr buffer) = 0;
    virtual CameraBufferPtr GetRefRawBuffer() = 0;
    virtual void AttachRefBodyMaskBuffer(CameraBufferPtr buffer) = 0;
    virtual void SetMotionSpeed(float speed) = 0;

    /* 170 */
    virtual float GetMotionSpeed() = 0;
    virtual CameraBufferPtr GetRefBodyMaskBuffer() = 0;
    virtual void SetDzWindowCropRegion(RectItem region) = 0;
    virtual void SetSensorTimeIndex(uint64_t index) = 0;
    virtual void SetStabFlag(bool stabilised) = 0;
    virtual bool GetStabFlag() = 0;
    virtual RectItem GetDzWindowCropRegion() = 0;
    virtual uint64_t GetSensorTimeIndex() = 0;
    virtual bool HoldFrame() = 0;
    virtual bool ReleaseFrame() = 0;

    /* 180 */
    virtual bool InvalidateFrame() = 0;
    virtual bool ValidateFrame() = 0;
    virtual ORBDataPack* GetORBData() = 0;
    virtual void SetORBData(ORBDataPack* data) = 0;
    virtual void SetSnapshotType(std::string type) = 0;
    virtual std::string GetSnapshotType() const = 0;
    virtual void SetZorlaMomentTime(int64_t time) = 0;
    virtual int64_t GetZorlaMomentTime() const = 0;
    virtual void SetZorlaMomentDeleteTime(int64_t time) = 0;
    virtual int64_t GetZorlaMomentDeleteTime() const = 0;

    /* 190 */
    virtual void SetZorlaCaptureTime(int64_t time) = 0;
    virtual int64_t GetZorlaCaptureTime() const = 0;
    virtual void SetPicSize(uint32_t size) = 0;
    virtual uint32_t GetPicSize() const = 0;
    virtual void SetAEFrameType(int type) = 0;
    virtual int GetAEFrameType() = 0;
    virtual void SetLivePhotoTimeStamp(int64_t time) = 0;
    virtual int64_t GetLivePhotoTimeStamp() = 0;
    virtual void SetFrameOffset(int offset) = 0;
    virtual int GetFrameOffset() = 0;

    /* 200 */
    virtual uint32_t GetStreamType() const = 0;
    virtual void SetStreamType(uint32_t type) = 0;
    virtual int GetsensorsetModeId(int* id) = 0;
    virtual int GetframeDimension(uint32_t* left, uint32_t* top, uint32_t* width, uint32_t* height) = 0;
    virtual int GetcropInfo(uint32_t* left, uint32_t* top, uint32_t* width, uint32_t* height) = 0;
    virtual void deleteBuffer(FramePtr frame, int index) = 0;
    virtual void SetCurrentVideoState(uint32_t state) = 0;
    virtual uint32_t GetCurrentVideoState() = 0;
    virtual zq::FRAME_BUFFER_STATE GetOnOffStreamState() = 0;
    virtual void SetOnOffStreamState(zq::FRAME_BUFFER_STATE state) = 0;

    /* 210 */
    virtual void SetFrameCaptureType(uint32_t type) = 0;
    virtual uint32_t GetFrameCaptureType() = 0;
    virtual void SetCaptureTimestamp() = 0;
    virtual int64_t GetCaptureTimestamp() = 0;
    virtual void SetOISData(void* samples, int count) = 0;
    virtual void GetOISData(void** samples, int& count) = 0;
    virtual void SetBshutterCapintent(uint32_t intent) = 0;
    virtual void GetBshutterCapintent(uint32_t* intent) = 0;
    virtual void SetFacePortraitInfo(fDResultForPortraitInfoN info) = 0;
    virtual fDResultForPortraitInfoN GetFacePortraitInfo() = 0;

    /* 220 */
    virtual bool GetFacePortraitInfoStatus() = 0;
    virtual void SetStreamGetOisDataStatus(bool status) = 0;
    virtual bool GetStreamGetOisDataStatus() = 0;
    virtual void* GetDataList(uint32_t tag, ChiMetadataType type, uint32_t selector, uint32_t) = 0;
    virtual void* GetMetaData(uint32_t tag, ChiMetadataType type, uint32_t selector, uint32_t camera,
                              bool input) = 0;
    virtual void* GetRealtimeMetaData(uint32_t tag, ChiMetadataType type, uint32_t selector) = 0;
    virtual void* GetDynamicMetaByCamId(uint32_t tag, ChiMetadataType type, uint32_t selector,
                                        uint32_t camera) = 0;
    virtual int SetMetaData(uint32_t tag, void* data, uint32_t count) = 0;
    virtual void SetMetaTagValue(uint32_t tag, const void* data, uint32_t count, uint32_t selector,
                                 uint32_t camera) = 0;
    virtual int GetVendorTagBase(ChiVendorTagBaseInfo* info) = 0;

    /* 230 */
    virtual void SetDeleteCallback(std::function<void(Frame&)> callback) = 0;
    virtual void SetInstanceId(uint32_t id) = 0;
    virtual uint32_t GetInstanceId() const = 0;
    virtual void SetCaptureTimerMode(bool timerMode) = 0;
    virtual void SetsensorsetModeId(int id) = 0;
    virtual void SetframeDimension(ChiRect dimension) = 0;
    virtual void SetcropInfo(ChiRect crop) = 0;
    virtual void SetPostInstanceId(std::vector<uint32_t> ids) = 0;
    virtual std::vector<uint32_t>& GetPostInstanceId() = 0;
    virtual void SetDeleteBuffer(std::function<void(Frame&, int)> callback) = 0;

    /* 240 */
    virtual void SetRemosaicFlag(bool remosaic) = 0;
    virtual bool GetRemosaicFlag() = 0;
    virtual void* GetPSMetaData(uint32_t tag, uint32_t streamId, uint32_t) = 0;
};

}  // namespace ZqCamera

namespace zq {
// The name under which devices, routing and the event callback take a frame.
using ZqaIppFrame = ZqCamera::Frame;
}  // namespace zq
