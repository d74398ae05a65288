// The only implementation of the frame interface. Its operations lie in the Frame*.cpp files, by topic.
#pragma once

#include <array>
#include <condition_variable>

#include "Attributes.h"
#include "Mutex.h"
#include "framework/CustomEntryTable.h"
#include "framework/Frame.h"
#include "framework/InnerBuffer.h"

namespace ZqCamera {

// Make one with std::make_shared. Only the state flags and the custom buffers are locked: threads that share
// a frame must not write anything else while another reads it.
class KIV_EXPORT FrameImpl : public Frame, public std::enable_shared_from_this<FrameImpl> {
public:
    explicit FrameImpl(const CameraBuffers& buffers);
    explicit FrameImpl(const std::shared_ptr<VmKiv::KivInnerBuffer>& innerBuffer);
    // For the host. The adapter's own frames get their metadata from such a frame, through attachBuffers.
    FrameImpl(const CameraBuffers& buffers, std::shared_ptr<MetadataView> metadata,
              std::vector<uint32_t> physicalCameraIds);
    ~FrameImpl() override;

    /* 2 */
    int getType() override;
    int getBufferCount() override;
    void* getBuffer(int index) override;
    int getFrameSizeInfo(uint32_t* width, uint32_t* height, uint32_t* size, int index) override;
    CameraBuffers getCameraBuffers() const override;
    int getFrameNum(int) override;
    uint64_t GetChiFrameNum(int) override;
    void SetChiFrameNumber(uint64_t number) override;

    /* 10 */
    void SetFrameNumber(int number) override;
    int getFormat(int* format, int index) override;
    int64_t getTimestamp(int camera) override;
    int64_t getRealTimestamp(int camera) override;
    int64_t GetImageTimestamp() override;
    int SetImageTimestamp(const int64_t&) override;
    int64_t getMultiTimestamp(int) override;
    int64_t GetTimeIndex(int) override;
    int getFrameIndex() override;
    void* getMetadata() override;

    /* 20 */
    void* getExParamsData(int index) override;
    void setExParamsData(int index, void* data) override;
    void setSatChangeCameraId(uint32_t cameraId) override;
    uint32_t getSatChangeCameraId() override;
    void setSatOutputBufferNum(uint32_t count) override;
    uint32_t getSatOutputBufferNum() override;
    int getCurRequestState() override;
    void setCurRequestState(int state) override;
    void SetPrecaptureFlag(int flag) override;
    int GetPrecaptureFlag() override;

    /* 30 */
    void SetStreamId(uint64_t streamId) override;
    uint64_t GetStreamId() const override;
    void SetPreCaptureCropRegion(int* region) override;
    int* GetPreCaptureCropRegion() override;
    int addRef(const char*) override;
    void release(const char*) override;
    Frame* clone(const char*) override;
    void attachDepthBuffer(void* data, int length) override;
    void detachDepthBuffer() override;
    void getDepthBuffer(void** address, int* size) override;

    /* 40 */
    void attachRGBDBuffer(CameraBufferPtr first, CameraBufferPtr second, int size) override;
    void detachRGBDBuffer() override;
    void getRGBDBuffer(void** first, void** second, int* size) override;
    void attachWaterMarkBuffer(void*, int, const char*) override;
    void detachWaterMarkBuffer() override;
    void attachJpegHdrBuffer(void*, int, const char*) override;
    void detachJpegHdrBuffer() override;
    void attachGraphicBuffer(Frame*) override;
    void detachGraphicBuffer() override;
    FramePtr GetAttachedGraphicBuffer() override;

    /* 50 */
    void attachBuffers(Frame* source, bool withOis) override;
    void addBuffer(CameraBufferPtr buffer) override;
    int InsertBuffer(uint32_t index, CameraBufferPtr buffer) override;
    void setGrade(int grade) override;
    void GetGrade(int& grade) override;
    void setPpMemStatListener(zq::ZqaPpMemStatListenerInterface*) override;
    void setRefMonitor(zq::BufferRefMonitorInterface*, const char*) override;
    void setSnapShotTag(const char*, int) override;
    void setSnapShotHiddenTag(const char*, int) override;
    void copyMetaData(Frame*) override;

    /* 60 */
    void* getMdBufferAddr(int* unwritten, int camera) override;
    void updateMdBufferInfo() override;
    void attachAllFocusFrameInfoBuffer(Frame*) override;
    void detachAllFocusFrameInfoBuffer() override;
    void setDropFlagForJpeg(bool drop) override;
    void getDropFlagForJpeg(bool* drop) override;
    void setDualMatchFlag(bool match) override;
    void getDualMatchFlag(bool* match) override;
    ICameraBuffer* getGraphicBuffer(int index) override;
    void SetSensorModeIndex(uint32_t index) override;

    /* 70 */
    void GetSensorModeIndex(uint32_t* index) override;
    void SetColorFilterArrayType(uint32_t type) override;
    void GetColorFilterArrayType(uint32_t* type) override;
    void SetSensorStageMode(int mode) override;
    void GetSensorStageMode(int* mode) override;
    void SetidcgDgainType(bool type) override;
    void GetidcgDgainType(bool* type) override;
    void SetJitterData(void* data) override;
    void GetJitterData(void* data) override;
    void SetBpp(uint32_t bpp) override;

    /* 80 */
    void GetBpp(uint32_t* bpp) override;
    void cacheSync() override;
    int getPHYS(int) override;
    int getIOVA(int) override;
    int getStride(int index) override;
    int getSliceHeight(int index) override;
    int getBufferSize(int) override;
    int getShareFd(int index) override;
    void SetVideoInsensorzoomType(bool type) override;
    void GetVideoInsensorzoomType(bool* type) override;

    /* 90 */
    void* getDepthAddr(int) override;
    void* getDeptIOVA(int) override;
    int getDeptBufferSizeInfo(uint32_t*, uint32_t*, uint32_t*, uint32_t*, int*, int) override;
    int getDeptTimestamp(int64_t*, int) override;
    void* getDepthGraphicBuffer(int) override;
    void getGraphicBufferAddressAndSize(void**, uint32_t*, uint32_t*, uint32_t*, int*) override;
    int getRawType(int*, int) override;
    int getBufferSensorId(int* sensorId, int index) override;
    int getBufferLogicalId(int* logicalId, int) override;
    int getBufferSensorPosition(int*, int) override;

    /* 100 */
    int getBufferOptMask(uint32_t*) override;
    void setBufferOptMask(const uint32_t&) override;
    int getCaptureInfo(void*, int, int) override;
    int GetRaw2YuvOutYuvCropRegion(void*, int, int) override;
    int getCaptureCropRegionInfo(void*, int, int) override;
    void insertCustomBuffer(CustomBuffers buffers) override;
    CustomBuffers GetCustomBuffer() override;
    void attachCustomBuffer(void* data, int length, const char* name) override;
    void detachCustomBuffer() override;
    std::vector<std::string> GetCustomBufferNames() override;

    /* 110 */
    void getCustomBufferByName(const char*, void**) override;
    void GetCustomBufferByName(const char* name, void** address, int& size) override;
    size_t GetCustomBufferSize() override;
    void setFlag(uint32_t dropFlag) override;
    int getDropFlag(uint32_t* dropFlag) override;
    int getPQSettingMode(std::string&, int) override;
    int getJpegName(std::string& name) const override;
    void SetJpegName(std::string name) override;
    int getRefindexSeqId(int& id) override;
    void SetRefindexSeqId(int id) override;

    /* 120 */
    int getSeqId(int& id) override;
    void SetSeqId(int id) override;
    void setCaptureIntent(uint8_t intent) override;
    void getCaptureIntent(uint8_t& intent) const override;
    void setCropValidSizeInfo(int, int, int) override;
    void setCropRoiInfo(int, int, int, int) override;
    void setActualSize(uint32_t, uint32_t) override;
    void getActualSize(uint32_t* width, uint32_t* height) override;
    void setFixSizeMask() override;
    void SetEISWorkModes(zq::HardwareModulesWorkMode& modes) override;

    /* 130 */
    int GetEISWorkModes(zq::HardwareModulesWorkMode& modes) override;
    void SetZoomRatio(float ratio) override;
    int GetZoomRatio(float& ratio) override;
    void getInterpolateFlag(bool*) override;
    int GetDownScaleBufferOffset(uint32_t&) override;
    void GetSensorCropROI(eis_sensor_crop_region&) override;
    int GetDevIOVA(zq::CameraBufDevType, int) override;
    void AttachWarpInfo(std::shared_ptr<vdh_warp_info> info, std::shared_ptr<vdh_warp_roi> region,
                        int) override;
    void DetachWarpInfo(int) override;
    void GetWarpInfo(std::shared_ptr<vdh_warp_info>& info, std::shared_ptr<vdh_warp_roi>& region,
                     int) override;

    /* 140 */
    int GetVideoStatus() override;
    void SetTnrMatrix(HMatrixBetweenFrames matrix) override;
    void GetTnrMatrix(HMatrixBetweenFrames& matrix) const override;
    std::map<std::string, capture_exif_info> GetRawCaptureExifs() override;
    void SetCaptureExifs(capture_exif_info exif) override;
    void GetCaptureExifs(uint8_t** data, uint32_t& size) override;
    void GetDumpExifJpgName(std::string&) override;
    void SetPipelineId(uint32_t) override;
    int GetBufferPhySensorId(int) override;
    uint32_t GetCameraID() override;

    /* 150 */
    uint64_t GetRequestID() override;
    uint32_t GetPhysicalCameraID(int index) override;
    void SetPhysicalCameraMask(std::vector<uint32_t> mask) override;
    bool IsCaptureTimerMode() override;
    void AttachLumBuffer(CameraBufferPtr buffer, int jpegSize) override;
    void DetachLumBuffer() override;
    int GetAttachLumaJpegSize() override;
    void GetLumBuffer(void** address, int* jpegSize) override;
    CameraBufferPtr GetLumPtr() override;
    void DumpChiMetadata(const char* fileName, uint32_t camera) override;

    /* 160 */
    void ReadChiMetadata(const char* fileName, uint32_t camera) override;
    FramePtr KivCreateFrame(CameraBufferPtr buffer) override;
    void SetSelectThumbNailTime(uint64_t time) override;
    uint64_t GetSelectThumbNailTime() override;
    void AttachRefYuvBuffer(CameraBufferPtr buffer) override;
    CameraBufferPtr GetRefYuvBuffer() override;
    void AttachRefRawBuffer(CameraBufferPtr buffer) override;
    CameraBufferPtr GetRefRawBuffer() override;
    void AttachRefBodyMaskBuffer(CameraBufferPtr buffer) override;
    void SetMotionSpeed(float speed) override;

    /* 170 */
    float GetMotionSpeed() override;
    CameraBufferPtr GetRefBodyMaskBuffer() override;
    void SetDzWindowCropRegion(RectItem region) override;
    void SetSensorTimeIndex(uint64_t index) override;
    void SetStabFlag(bool stabilised) override;
    bool GetStabFlag() override;
    RectItem GetDzWindowCropRegion() override;
    uint64_t GetSensorTimeIndex() override;
    bool HoldFrame() override;
    bool ReleaseFrame() override;

    /* 180 */
    bool InvalidateFrame() override;
    bool ValidateFrame() override;
    ORBDataPack* GetORBData() override;
    void SetORBData(ORBDataPack* data) override;
    void SetSnapshotType(std::string type) override;
    std::string GetSnapshotType() const override;
    void SetZorlaMomentTime(int64_t time) override;
    int64_t GetZorlaMomentTime() const override;
    void SetZorlaMomentDeleteTime(int64_t time) override;
    int64_t GetZorlaMomentDeleteTime() const override;

    /* 190 */
    void SetZorlaCaptureTime(int64_t time) override;
    int64_t GetZorlaCaptureTime() const override;
    void SetPicSize(uint32_t size) override;
    uint32_t GetPicSize() const override;
    void SetAEFrameType(int type) override;
    int GetAEFrameType() override;
    void SetLivePhotoTimeStamp(int64_t time) override;
    int64_t GetLivePhotoTimeStamp() override;
    void SetFrameOffset(int offset) override;
    int GetFrameOffset() override;

    /* 200 */
    uint32_t GetStreamType() const override;
    void SetStreamType(uint32_t type) override;
    int GetsensorsetModeId(int* id) override;
    int GetframeDimension(uint32_t* left, uint32_t* top, uint32_t* width, uint32_t* height) override;
    int GetcropInfo(uint32_t* left, uint32_t* top, uint32_t* width, uint32_t* height) override;
    void deleteBuffer(FramePtr frame, int index) override;
    void SetCurrentVideoState(uint32_t state) override;
    uint32_t GetCurrentVideoState() override;
    zq::FRAME_BUFFER_STATE GetOnOffStreamState() override;
    void SetOnOffStreamState(zq::FRAME_BUFFER_STATE state) override;

    /* 210 */
    void SetFrameCaptureType(uint32_t type) override;
    uint32_t GetFrameCaptureType() override;
    void SetCaptureTimestamp() override;
    int64_t GetCaptureTimestamp() override;
    void SetOISData(void* samples, int count) override;
    void GetOISData(void** samples, int& count) override;
    void SetBshutterCapintent(uint32_t intent) override;
    void GetBshutterCapintent(uint32_t* intent) override;
    void SetFacePortraitInfo(fDResultForPortraitInfoN info) override;
    fDResultForPortraitInfoN GetFacePortraitInfo() override;

    /* 220 */
    bool GetFacePortraitInfoStatus() override;
    void SetStreamGetOisDataStatus(bool status) override;
    bool GetStreamGetOisDataStatus() override;
    void* GetDataList(uint32_t tag, ChiMetadataType type, uint32_t selector, uint32_t) override;
    void* GetMetaData(uint32_t tag, ChiMetadataType type, uint32_t selector, uint32_t camera,
                      bool input) override;
    void* GetRealtimeMetaData(uint32_t tag, ChiMetadataType type, uint32_t selector) override;
    void* GetDynamicMetaByCamId(uint32_t tag, ChiMetadataType type, uint32_t selector,
                                uint32_t camera) override;
    int SetMetaData(uint32_t tag, void* data, uint32_t count) override;
    void SetMetaTagValue(uint32_t tag, const void* data, uint32_t count, uint32_t selector,
                         uint32_t camera) override;
    int GetVendorTagBase(ChiVendorTagBaseInfo* info) override;

    /* 230 */
    void SetDeleteCallback(std::function<void(Frame&)> callback) override;
    void SetInstanceId(uint32_t id) override;
    uint32_t GetInstanceId() const override;
    void SetCaptureTimerMode(bool timerMode) override;
    void SetsensorsetModeId(int id) override;
    void SetframeDimension(ChiRect dimension) override;
    void SetcropInfo(ChiRect crop) override;
    void SetPostInstanceId(std::vector<uint32_t> ids) override;
    std::vector<uint32_t>& GetPostInstanceId() override;
    void SetDeleteBuffer(std::function<void(Frame&, int)> callback) override;

    /* 240 */
    void SetRemosaicFlag(bool remosaic) override;
    bool GetRemosaicFlag() override;
    void* GetPSMetaData(uint32_t tag, uint32_t streamId, uint32_t) override;

private:
    static constexpr size_t kMaxOisRecords = 256;

    void ReturnBuffers();
    void InheritRequest(FrameImpl& source);
    void InheritCaptureState(FrameImpl& source, bool withOis);

    // attachBuffers reads the members of frames that other binaries made, so their order and widths are
    // binding.
    std::shared_ptr<VmKiv::KivInnerBuffer> m_innerBuffer;
    CameraBuffers m_buffers;
    std::shared_ptr<vdh_warp_info> m_warpInfo;
    std::shared_ptr<vdh_warp_roi> m_warpRegion;
    uint32_t m_streamType = 0;
    uint32_t m_dropFlag = 0;
    bool m_jpegDropFlag = false;
    bool m_dualMatchFlag = false;
    std::string m_jpegName;
    int32_t m_frameNumber = 0;
    uint64_t m_chiFrameNumber = 0;

    int32_t m_lumaJpegSize = 0;
    CameraBufferPtr m_depthBuffer;
    CameraBufferPtr m_lumaBuffer;
    CameraBufferPtr m_firstRgbdBuffer;
    CameraBufferPtr m_secondRgbdBuffer;
    CameraBufferPtr m_refYuvBuffer;
    CameraBufferPtr m_refBodyMaskBuffer;
    CameraBufferPtr m_refRawBuffer;
    Kiv::Mutex m_customBufferMutex;
    CustomBuffers m_customBuffers KIV_GUARDED_BY(m_customBufferMutex);

    zq::HardwareModulesWorkMode m_eisWorkModes{};
    float m_zoomRatio = 0.0F;
    HMatrixBetweenFrames m_tnrMatrix{};
    capture_exif_info m_exif{};  // owns its bytes, which came from new[]
    uint64_t m_streamId = 0;
    std::function<void(Frame&)> m_deleteCallback;
    int32_t m_grade = 0;

    std::shared_ptr<MetadataView> m_halMeta;
    std::vector<uint32_t> m_physicalCameraIds;
    std::vector<uint32_t> m_physicalCameraMask;
    uint32_t m_instanceId = 0;
    uint32_t m_colorFilterArrayType = 0;
    int32_t m_sensorStageMode = -1;
    uint32_t m_sensorModeIndex = 0;
    bool m_idcgDgainType = false;
    uint32_t m_bitsPerPixel = 0;
    bool m_videoInSensorZoomType = false;
    uint32_t m_bShutterCaptureIntent = 0;

    Kiv::Mutex m_stateMutex;
    std::condition_variable m_becameIdle;
    bool m_valid KIV_GUARDED_BY(m_stateMutex) = true;
    bool m_busy KIV_GUARDED_BY(m_stateMutex) = false;

    CustomEntryTable m_customEntry{};
    ORBDataPack* m_orbData = nullptr;
    void* m_exParams1 = nullptr;
    void* m_exParams0 = nullptr;
    int32_t m_curRequestState = -1;
    uint32_t m_satChangeCameraId = 0;
    uint32_t m_satOutputBufferNum = 0;
    std::string m_snapshotType;
    int64_t m_zorlaMomentDeleteTime = -1;
    int64_t m_zorlaCaptureTime = -1;
    int64_t m_zorlaMomentTime = -1;
    uint32_t m_picSize = 0;
    int32_t m_precaptureFlag = 0;
    int* m_precaptureCropRegion = nullptr;
    int32_t m_aeFrameType = 0;
    bool m_captureTimerMode = false;
    std::array<FrameOisRecord, kMaxOisRecords> m_oisRecords{};
    int32_t m_oisRecordCount = 0;
    FrameJitterData m_jitterData{};
    int64_t m_livePhotoTimestamp = 0;
    int32_t m_sensorSetModeId = 0;
    ChiRect m_frameDimension{};
    ChiRect m_cropInfo{};
    std::vector<uint32_t> m_postInstanceIds;
    std::function<void(Frame&, int)> m_deleteBufferCallback;
    uint32_t m_currentVideoState = 0;
    zq::FRAME_BUFFER_STATE m_onOffStreamState{};
    uint32_t m_frameCaptureType = UINT32_MAX;
    int64_t m_captureTimestamp = -1;
    bool m_remosaicFlag = false;
    uint64_t m_selectedThumbnailTime = 0;
    uint8_t m_captureIntent = 0;
    int32_t m_refIndexSeqId = -1;
    int32_t m_seqId = -1;
    bool m_hasFacePortraitInfo = false;
    bool m_streamGetOisDataStatus = false;
    float m_motionSpeed = -1.0F;
    fDResultForPortraitInfoN m_facePortraitInfo{};
    bool m_stabFlag = false;
    RectItem m_dzWindowCropRegion{};
    uint64_t m_sensorTimeIndex = 0;
    int32_t m_frameOffset = 0;
};

}  // namespace ZqCamera
