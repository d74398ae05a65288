// The input is the OIS calibration record.
#include "base/calibration/CameraParas.h"
#include "tests/fuzz/Dump.h"

std::vector<std::string> Fuzz::Seeds()
{
    // The type fills its field, so nothing terminates it.
    return {BytesOf(OisDumpRecord{{'O', 'T', '1', '2', '3', '4'}, {{-12, 34, 5}, {8000, 8100}}})};
}

bool Fuzz::Run(Kiv::ByteView input)
{
    const auto text = Dump(CameraParas::ParaseOisData, CopyOf<char>(input), "oisCalibData.txt");
    FUZZ_CHECK(!text || (text->find("]\n 3. gyro offset[") != std::string::npos && text->ends_with("]\n")));
    return text.has_value();
}
