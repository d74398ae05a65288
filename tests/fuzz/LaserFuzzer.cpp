// The input is the laser's calibration record, whose length tells the kind of module.
#include "base/calibration/CameraParas.h"
#include "tests/fuzz/Dump.h"

std::vector<std::string> Fuzz::Seeds()
{
    return {BytesOf(_tag_zqlaser_calibration_data{.planeOffsetKcps = 1200, .serialNumber = {1, 2, 3, 4}}),
            BytesOf(_tag_ams_calibration_data{.serialNumber = 0x8820, .xtalk3x3 = {{1, 2, 3, 255}}})};
}

bool Fuzz::Run(Kiv::ByteView input)
{
    constexpr size_t kStLines = 20;
    constexpr size_t kAmsLines = 26;

    const auto text = Dump(CameraParas::ParaseLaserData, CopyOf<char>(input), "laserCalibData.txt");
    // An input at least as long as the AMS record counts as AMS, extra bytes included, and must
    // give 26 lines if it parses. A shorter one that parses must give 20. A refused input has no
    // text to count.
    const bool isAms = input.size() >= sizeof(_tag_ams_calibration_data);
    FUZZ_CHECK(!text || CountLines(*text) == (isAms ? kAmsLines : kStLines));
    return text.has_value();
}
