// The host's platform functions. Its CustomEntry loader fills one table for each device and each frame; any
// entry may stay null. The order is binding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/records/Geometry.h"

// Records that the adapter only passes on.
struct _zqa_sensor_temp;
// Declarations are enough for these types, because the table handles them only through pointers
// and references. Their layout matters to the two ends of a call and not to the table.
struct DepthEEPROMInfo;
struct DtofData;
struct gsensorData;
struct gyroInfo_t;
struct MultiLaserRangingData;
struct OISData;

struct ChiMetadataInfo;

// Has no enumerators, but its fixed underlying type makes every int32_t a valid value, and it is
// passed as a 32-bit integer.
enum ZQSensorType : int32_t {};

// GetSingleRanging returns this by value, so its 12 bytes are part of the calling convention. A
// fourth word or a wider type would change what the caller reads back.
struct SingleLaserRangingData {
    int32_t words[3];
};

// Passed by value to EnableNCSDepthLink, so both sides must agree on all 24 bytes.
struct DepthSensorInfo {
    uint32_t words[6];
};

// Callers have to test an entry for null before they call through it. The Unused members hold the
// places of entries without a known signature: five of them cover 9 to 13, which puts OpenLaser at
// 14. GetOtp returns a bool, unlike its neighbours, and GetEEPROMOTPData takes a std::string by
// value, so both sides need the same string layout.
struct CustomEntryTable {
    using Unused = void (*)();

    /* 0 */ bool (*GetOtp)(int type, void* destination, uint32_t cameraIndex);
    /* 1 */ int (*EnableNCSLink)(ZQSensorType type);
    /* 2 */ int (*DisableNCSLink)(ZQSensorType type);
    /* 3 */ int (*GetGsensorData)(gsensorData* data);
    /* 4 */ int (*GetTagEnum)(const char* section, const char* key, uint32_t* tagId);
    /* 5 */ Unused unused5;
    /* 6 */ int (*GetSpectralData)(float* data);
    /* 7 */ int (*GetGyroVec)(gyroInfo_t* samples, uint32_t count);
    /* 8 */ int (*GetFrameMetadata)(void* metadataHandle, ChiMetadataInfo* request, int cameraId);
    /* 9 */ Unused unused9To13[5];
    /* 14 */ int (*OpenLaser)();
    /* 15 */ int (*CloseLaser)();
    /* 16 */ int (*GetLaserStatus)();
    /* 17 */ int (*SetupTOFLink)();
    /* 18 */ int (*TearDownTOFLink)();
    /* 19 */ SingleLaserRangingData (*GetSingleRanging)();
    /* 20 */ int (*GetMultiRanging)(MultiLaserRangingData& data);
    /* 21 */ int (*GetEEPROMOTPData)(std::string name, DepthEEPROMInfo& info);
    /* 22 */ int (*IsDepthSensorEnable)(int facing, char* name, int* out);
    /* 23 */ int (*setVcmCode)(uint32_t cameraIndex, int code, uint64_t requestId);
    /* 24 */ int (*SetManualAEParam)(int first, int second, uint32_t third);
    /* 25 */ int (*GetCurrentSingleSensorCamIndex)();
    /* 26 */ int (*stopManualAe)(uint32_t cameraIndex);
    /* 27 */ int (*DisableManualAf)(uint32_t cameraIndex);
    /* 28 */ int (*EnableNcsOisLink)(int link);
    /* 29 */ int (*DisableNcsOisLink)(int link);
    /* 30 */ int (*GetNCSOisData)(int link, OISData* samples, int count);
    /* 31 */ int (*GetActualAEC)(uint32_t cameraIndex, int& first, int& second);
    /* 32 */ int (*GetAFLensInfo)(uint32_t cameraIndex, float& info);
    /* 33 */ int (*GetBitWidth)(uint32_t cameraIndex);
    /* 34 */ int (*ObtainVCMCode)(uint32_t cameraIndex, int* code);
    /* 35 */ int (*SetAFMode)(int mode, bool enable);
    /* 36 */ int (*SetOisMode)(int first, int second);
    /* 37 */ int (*GetOISICVendor)(uint32_t id, int& vendor);
    /* 38 */ int (*GetOISICType)(uint32_t id, int& type);
    /* 39 */ int (*GetOISActuatorType)(uint32_t id, int& type);
    /* 40 */ int (*GetGyroSensorType)(uint32_t id, int& type);
    /* 41 */ int (*getVCMCode)(uint32_t cameraIndex);
    /* 42 */ int (*GetSensorTemperature)(int sensor, _zqa_sensor_temp* temperature);
    /* 43 */ Unused unused43;
    /* 44 */ int (*GetSensorTestPatternMode)(int* mode);
    /* 45 */ int (*GetGyroVecSE)(gyroInfo_t* samples, int& count, uint64_t start, uint64_t end);
    /* 46 */ int (*GetNCSOisDataSE)(int link, OISData* samples, int& count, uint64_t start, uint64_t end);
    /* 47 */ Unused unused47To49[3];
    /* 50 */ int (*getActuatorAFStatus)(uint32_t cameraIndex, int& status);
    /* 51 */ int (*getActuatorAFDefocus)(uint32_t cameraIndex, void* defocus);
    /* 52 */ int (*GetSensorFullSize)(uint32_t cameraIndex, SizeItem& size);
    /* 53 */ int (*EnableNCSDepthLink)(DepthSensorInfo sensor);
    /* 54 */ int (*DisableNCSDepthLink)();
    /* 55 */ int (*GetLatestDepthSamples)(DtofData* samples, uint32_t count);
    /* 56 */ int (*GetDepthSamplesByTimestamp)(DtofData* samples, uint32_t count, uint64_t timestamp);
    /* 57 */ int (*GetCustomAecDebugSize)();
    /* 58 */ int (*GetCustomAwbDebugSize)();
    /* 59 */ int (*GetCustomAfDebugSize)();
    /* 60 */ int (*GetTarvikDtofStatus)();
};

// Entries 0 to 60 make 61 pointers, or 488 bytes where a pointer has 8.
static_assert(sizeof(CustomEntryTable) == 61 * sizeof(void*));
// The three offset checks each follow a gap, so they catch a wrong count of placeholders near the
// place where it was made. This one guards the five entries at 9 to 13.
static_assert(offsetof(CustomEntryTable, OpenLaser) == 14 * sizeof(void*));
// Guards the single placeholder at 43.
static_assert(offsetof(CustomEntryTable, GetSensorTestPatternMode) == 44 * sizeof(void*));
// Guards the three placeholders at 47 to 49.
static_assert(offsetof(CustomEntryTable, getActuatorAFStatus) == 50 * sizeof(void*));
// These two cross the boundary by value: 3 words of 4 bytes, and 6 words of 4 bytes.
static_assert(sizeof(SingleLaserRangingData) == 12 && sizeof(DepthSensorInfo) == 24);
