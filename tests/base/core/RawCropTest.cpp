/*
 * Writes crop configurations to the path the device reads, then checks the ratio chosen for a zoom
 * and the snapshot ids that crop. The first query on a device loads the file, and a complete read
 * is kept for that device's lifetime. A read that stops early is repeated on the next query, so
 * one device can recover once the file is whole.
 */
#include "host/system/Phone.h"
#include "tests/support/DeviceTest.h"

namespace {

using namespace Testing;

constexpr char kPath[] = "/odm/etc/camera/RawCrop/rawcrop.xml";

const std::string kEnabled = "<enable>1</enable>";
// Only the ids 2 and 259 count: an enum without an id adds nothing, and neither does an element of
// another name.
const std::string kSnapshots = "<snapshot><enum id='2'/><enum/><other id='4'/><enum id='259'/></snapshot>";

std::string Type(const std::string& name, const std::string& count, const std::string& min,
                 const std::string& max, const std::string& ratio)
{
    return "<type name='" + name + "'><count>" + count + "</count><zoom_ratio_min>" + min +
           "</zoom_ratio_min><zoom_ratio_max>" + max + "</zoom_ratio_max><recommend_crop_ratio>" + ratio +
           "</recommend_crop_ratio></type>";
}

const std::string kNormal = Type("normal", "0", "1.0", "3.0", "0.8");

std::string Document(const std::string& children)
{
    return "<?xml version='1.0'?>\n<any>" + children + "</any>";
}

float RatioAt(ZqCamera::DeviceBase& device, bool key, float zoom)
{
    // Starts at a value no case expects, so a query that leaves the ratio unset fails the
    // comparison.
    float ratio = -1;
    device.loadCropcfg(key, zoom, ratio);
    return ratio;
}

bool Crops(ZqCamera::DeviceBase& device, int id)
{
    return device.IsRawCropSnapshotId(id);
}

using RawCrop = DeviceTest;

TEST_F(RawCrop, AnswersFromTheFirstTypeByNameWhoseRangeHoldsTheZoom)
{
    // The second "normal" is dropped as a duplicate, and the junk count and minimum read as 0.
    Host::Phone::WriteFile(kPath, Document(kEnabled + kNormal + Type("normal", "1", "1", "3", "0.1") +
                                           Type("far", "junk", "2.5", "2.9", "0.6") +
                                           Type("night", "1", "junk", "0.9", "0.5") + kSnapshots));
    EXPECT_EQ(RatioAt(Device(), false, 2.0F), 0.8F);
    // Both "far" and "normal" hold 2.7, and "far" wins because it sorts first, although it comes
    // later in the file.
    EXPECT_EQ(RatioAt(Device(), false, 2.7F), 0.6F);
    // Both ends of a range are exclusive, so 1.0 and 3.0 fall outside "normal" and give the
    // default ratio of 1.0.
    EXPECT_EQ(RatioAt(Device(), false, 1.0F), 1.0F);
    EXPECT_EQ(RatioAt(Device(), false, 3.0F), 1.0F);
    // The key selects types whose count is 1. Had the duplicate "normal" been kept, this would
    // give 0.1.
    EXPECT_EQ(RatioAt(Device(), true, 2.0F), 1.0F);
    EXPECT_EQ(RatioAt(Device(), true, 0.1F), 0.5F);
    EXPECT_TRUE(Logged("typeName = normal, count 0, min = 1.0, max = 3.0, recomment = 0.8"));

    // A file that has been read to its end is not read again.
    Host::Phone::WriteFile(kPath, Document("<enable>0</enable>" + kNormal + kSnapshots));
    // Ids are compared by their low byte: 259 in the file matches 3, and a query for 258 matches
    // 2.
    for (const auto& [id, crops] : {std::pair{2, true}, {3, true}, {258, true}, {4, false}, {0, false}}) {
        EXPECT_EQ(Crops(Device(), id), crops) << id;
    }

    // A new device reads the rewritten file. Its enable of 0 turns off the snapshot ids but not
    // the zoom ratios.
    const auto disabled = MakeDevice();
    EXPECT_FALSE(Crops(*disabled, 2));
    EXPECT_EQ(RatioAt(*disabled, false, 2.0F), 0.8F);
}

TEST_F(RawCrop, ABrokenFileIsReportedOnEveryQueryAndKeepsWhatCameBeforeTheFault)
{
    const std::string whole = Document(kEnabled + kNormal + kSnapshots);
    const std::string loadFailed = std::string("xml ") + kPath + " LoadFile failed! Error code ";
    // The case without a file must stay first, since every later round leaves one behind. Cutting
    // 20 characters ends the text inside the last enum tag, so the document fails to load and not
    // even the valid type before the cut is used.
    const struct {
        std::optional<std::string> content;
        std::string message;
        float ratio;
    } cases[] = {
        {std::nullopt, loadFailed + "3", 1.0F},
        {"", loadFailed + "13", 1.0F},
        {whole.substr(0, whole.size() - 20), loadFailed, 1.0F},
        {"<!-- nothing -->", "xml find RootElement failed!", 1.0F},
        {Document(kNormal + kSnapshots), "param[", 1.0F},
        {Document(kEnabled + kSnapshots), "] tag[type]", 1.0F},
        {Document(kEnabled + kNormal + "<type/>" + kSnapshots), "Attribute type name = ", 0.8F},
        {Document(kEnabled + kNormal + "<type name='x'><count>0</count></type>" + kSnapshots), "", 0.8F},
        {Document(kEnabled + kNormal), "param[", 0.8F},
        {Document(kEnabled + kNormal + "<snapshot/>"), "param[", 0.8F},
    };
    for (const auto& [content, message, ratio] : cases) {
        SCOPED_TRACE(content.value_or("no file"));
        if (content) {
            Host::Phone::WriteFile(kPath, *content);
        }
        const auto fresh = MakeDevice();
        ForgetHistory();
        EXPECT_EQ(RatioAt(*fresh, false, 2.0F), ratio);
        EXPECT_FALSE(Crops(*fresh, 2));
        // Both queries above read the file again, and each logs one error. The type that lacks its
        // range stops the read just as early, but without a message.
        EXPECT_EQ(CountLogged("E DeviceBase: parser: RawCropConfig.cpp"), message.empty() ? 0U : 2U);
        EXPECT_TRUE(Logged(message));

        // The same device now succeeds, which shows that a failed read is not remembered as final.
        Host::Phone::WriteFile(kPath, whole);
        EXPECT_TRUE(Crops(*fresh, 2));
    }
}

}  // namespace
