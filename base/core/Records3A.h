// Builds the 3A history and debug records. What comes from an absent source stays as it was.
#pragma once

#include <cstdint>

#include "ByteView.h"
#include "framework/records/Debug3A.h"
#include "framework/records/Exposure.h"
#include "framework/records/Laser.h"

namespace ZqCamera {

// The platform's 3A results of one frame, laid out as Platform3A.h says. Null where the frame has none.
struct Sources3A {
    Kiv::ByteView aecControl;
    Kiv::ByteView aecInfo;
    Kiv::ByteView awbControl;
    Kiv::ByteView awbExif;
    Kiv::ByteView afInfo;
    Kiv::ByteView afdInfo;
    Kiv::ByteView afExif;
};

// What the device's own queries answer for one frame, and the two marks that the framework gives it.
struct Answers3A {
    uint8_t afMark;
    int historyMark;
    HAECExifInfo haec;
    uint8_t haecEnabled;
    int lightValue;
    float lightLux;
    int faceCount;
    uint8_t captureIntent;
    uint8_t aeState;
    uint8_t flashState;
    uint8_t aeMode;
    uint8_t aeLock;
    float aecSpeed;
    float aecRatio;
    float motionSpeed;
    int8_t flickerScene;
    uint32_t flickerShutter;
    uint32_t flickerGain;
    float waveDepth;
    float beforeFilter;
    float afterFilter;
    int sensorModeIndex = -1;
    char sensorName[40];
    ZqLaserInfo laser;
};

// Writes the next entry of every ring.
void AppendToRings(debug_3A_info& info, const Sources3A& sources, const Answers3A& answers);

Mcs3AHistoryRecord BuildMcsRecord(const Sources3A& sources, const Answers3A& answers);

void FillPhaseDetectionSlot(debug_3A_infoPD& record, size_t slot, const Sources3A& sources);

void FillAwbDebugBlock(AwbDebugBlock& block, const Sources3A& sources);

}  // namespace ZqCamera
