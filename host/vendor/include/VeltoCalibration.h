// The maker's calibration library: the calibration blobs of a product's cameras.
#pragma once

#include <cstdint>
#include <string>

enum CAMERAPARAS_TYPE : int32_t {};

struct CaliSize {
    struct Size {
        int32_t width;
        int32_t height;
    };
    Size image;       // the picture whose field of view is wanted
    Size calibrated;  // the picture in whose pixels the focal lengths are given
    Size full;        // what `image` would measure if it showed all of `calibrated`
};

// Comes before any read.
int LoadVeltoProductName(std::string& productName);

// Writes at most 280 bytes. 0 is success.
int ReadVeltoCalidata(CAMERAPARAS_TYPE type, void* blob, int* length);
int ReadVeltoCaliSize(CaliSize& first, CaliSize& second, CAMERAPARAS_TYPE type);
