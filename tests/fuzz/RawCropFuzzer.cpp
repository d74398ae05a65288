// The input is the raw-crop file.
#include "base/core/RawCropConfig.h"
#include "host/system/Phone.h"
#include "tests/fuzz/Fuzzer.h"

std::vector<std::string> Fuzz::Seeds()
{
    return {R"(<?xml version="1.0"?>
<rawcrop>
  <enable>1</enable>
  <type name="normal">
    <count>0</count>
    <zoom_ratio_min>1.0</zoom_ratio_min>
    <zoom_ratio_max>3.0</zoom_ratio_max>
    <recommend_crop_ratio>0.8</recommend_crop_ratio>
  </type>
  <!-- Entities and character data take other paths through the reader. -->
  <type name="night &amp; &#x64;usk">
    <count>0x1</count>
    <zoom_ratio_min>1e0</zoom_ratio_min>
    <zoom_ratio_max><![CDATA[10]]></zoom_ratio_max>
    <recommend_crop_ratio>.5</recommend_crop_ratio>
  </type>
  <snapshot><enum id="2"/><enum/><enum id="259"/></snapshot>
</rawcrop>
)"};
}

bool Fuzz::Run(Kiv::ByteView input)
{
    constexpr char kPath[] = "/rawcrop.xml";
    std::filesystem::remove(Host::Phone::PathOf(kPath));  // overwriting would wait for the disk
    Host::Phone::WriteFile(kPath, TextOf(input));

    ZqCamera::RawCropConfig config;
    config.Load(kPath);
    const float ratio = config.CropRatio(0, 2.0F);
    const bool crops = config.CropsSnapshot(2);

    // A broken file is read again by every query, on top of what it gave before.
    config.Load(kPath);
    FUZZ_CHECK(BytesOf(config.CropRatio(0, 2.0F)) == BytesOf(ratio));
    FUZZ_CHECK(config.CropsSnapshot(2) == crops);
    return crops && ratio != 1.0F;
}
