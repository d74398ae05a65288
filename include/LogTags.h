#pragma once

namespace LogTag {

inline constexpr const char* kProxy = "KIVMid";
inline constexpr const char* kLoader = "KIV-Common";
inline constexpr const char* kDataTable = "DataTable";
inline constexpr const char* kAdapterResource = "AdapterResource";
inline constexpr const char* kProductUtils = "CameraProductUtils";
inline constexpr const char* kPostProcMgr = "PostProcMgr";
inline constexpr const char* kPostProc = "PostProc";
inline constexpr const char* kCaptureNumCalc = "CaptureNumCalc";
inline constexpr const char* kMsgHandler = "PostProcMsgHandler";
inline constexpr const char* kBufferPool = "PostProcBufferPool";
inline constexpr const char* kDevice = "DeviceBase";
inline constexpr const char* kFrame = "KivFrame";
inline constexpr const char* kEventCallback = "EventCallbackImpl";
inline constexpr const char* kFrameCallbackProxy = "FrameCallbackProxy";
inline constexpr const char* kBufferAllocatorProxy = "BufferAllocatorProxy";
inline constexpr const char* kBufferAllocator = "KIV BufferAllocator";
inline constexpr const char* kBufferAllocatorFactory = "KIV BufferAllocatorFactory";
inline constexpr const char* kCalidata = "VeltoCalidata";

// The log service files these lines under the name of the process.
inline constexpr const char* kNone = nullptr;

}  // namespace LogTag
