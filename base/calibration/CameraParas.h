#pragma once

#include "framework/records/Calibration.h"

// Turns calibration records into text files under data/vendor/camera/. Each parser takes any `len` bytes, at
// any address, and reads no others. The text is built before its file is opened.
class CameraParas {
public:
    static constexpr int kInvalidOtp = -3;

    // One slot's dual-camera calibration. `index` only names the file. Answers 0 for a valid OTP, also when
    // the file cannot be written.
    static int ParaseHdcData(int len, const char* otp, int index);

    // The length tells the kind of module. Answers -1 for a record too short for either.
    static int ParaseLaserData(int len, const char* data);
    static void PrintSTL1CalibResult(_tag_zqlaser_calibration_data record);
    static void PrintAMS8820CalibResult(_tag_ams_calibration_data record);

    // Answers -1 for a short record, and when the file cannot be written.
    static int ParaseOisData(int len, const char* data);
};
