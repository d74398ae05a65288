// Optical stabilisation and the gyro: the drivers' nodes, the NV items, and the host's functions.
#include <cctype>
#include <cerrno>
#include <cstring>

#include <NvItems.h>
#include <securec.h>

#include "File.h"
#include "base/core/DeviceBaseImpl.h"
#include "base/core/OisCamera.h"

namespace ZqCamera {

namespace {

// Moves calibration data between the caller, the text nodes of two stabilisation drivers and two
// NV items, and passes the remaining requests to functions of the host. A mode number picks the
// camera through OisCameraOf, and NodePath turns that into a driver directory. Reads go through
// VmOisRead and ReadValues, which parse a node's text, and writes through VmOisWriteStr. Node
// reads and WriteOisCalibResult report failure as kOisFailed, which is positive, whereas other
// methods here use -1, so a test for a negative result would miss some failures. The setters for
// the nodes return nothing and only log.
constexpr auto kLogTag = LogTag::kDevice;

constexpr char kMainNodes[] = "/sys/devices/platform/soc/ois-main/ois/";
constexpr char kTeleNodes[] = "/sys/devices/platform/soc/ois-tele/ois/";
constexpr char kGyroGainNode[] = "gyro_gain";
constexpr char kGyroOffsetNode[] = "gyro_offset";
constexpr char kMagnetCheckNode[] = "mag_check";
constexpr char kFactoryModeNode[] = "ois_fac_mode";
constexpr char kVendorNode[] = "ois_vendor";
constexpr char kCalibrationControlNode[] = "calib_ctrl_flag";
// A node is read once into a buffer of this size, so longer text is cut off.
constexpr size_t kNodeBytes = 128;

// What GetOisResult4Calib is asked for.
constexpr int kMagnetCheckResult = 1;
constexpr int kGyroOffsetResult = 2;

// The number and the name address the item in NV; the other two strings only appear in log lines.
struct NvItem {
    uint32_t number;
    const char* name;
    const char* shortName;
    const char* camera;
};
constexpr NvItem kMainItem{358, "OISOT1", "OT1", "OT main"};
constexpr NvItem kTeleItem{359, "OISOT2", "OT2", "COT tele"};

constexpr char kAccelerometerInfo[] = "/sys/devices/platform/velto_sensor/acc_info";

// These numbers leave through getGyroType, so their order is part of its contract: kLsm6ds3 is 1
// and kNewGyro is 7. A new entry in the middle would shift the later ones.
enum GyroType : uint32_t { kLsm6ds3 = 1, kOtherLsm6ds, kBmi160, kIcm20690, kLsm6dsm, kBmi260, kNewGyro };

// The first match wins, so the general names come last.
constexpr std::pair<const char*, GyroType> kGyroNames[] = {
    {"velto,st-lsm6ds3", kLsm6ds3},
    {"acc_s001_002", kLsm6ds3},
    {"velto,st-lsm6dsm", kLsm6dsm},
    {"acc_s001_001", kLsm6dsm},
    {"velto,invensense-icm20690", kIcm20690},
    {"acc_s003_001", kIcm20690},
    {"velto,bosch-bmi160", kBmi160},
    {"acc_s002_002", kBmi160},
    {"velto,bosch-bmi260", kBmi260},
    {"acc_s002_001", kBmi260},
    {"lsm6ds", kOtherLsm6ds},
    {"velto,", kNewGyro},
};

// A mode that names no camera gets the main camera's node.
std::string NodePath(const char* node, uint8_t mode)
{
    return std::string(OisCameraOf(mode) == OisCamera::kTele ? kTeleNodes : kMainNodes) + node;
}

// The default argument is evaluated at the call, so the log line names the method that was asked
// and not this helper.
void LogMode(uint8_t mode, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "%s OisCalibIpp: multiCameraMode = %d", site.function, mode);
}

std::optional<std::string> VmOisRead(const std::string& path)
{
    const Kiv::Descriptor node(path.c_str(), O_RDONLY);
    if (!node) {
        KIV_LOGW("%s open: %s err\n", KIV_FUNC, path.c_str());
        return std::nullopt;
    }
    char text[kNodeBytes];
    // read() adds no terminator, so the string is built from the length. An empty node gives an
    // empty string rather than no value, and it is the parse in ReadValues that then fails.
    const ssize_t length = read(node.get(), text, sizeof(text));
    if (length < 0) {
        KIV_LOGW("%s read: %s err\n", KIV_FUNC, path.c_str());
        return std::nullopt;
    }
    return std::string(text, length);
}

// `scan` parses the node's text and answers how many values it found. Those stay where it put them, also when
// they are too few.
template <typename Scan>
int ReadValues(const char* node, uint8_t mode, int count, Scan scan,
               Kiv::LogSite site = Kiv::LogSite::Caller())
{
    const auto text = VmOisRead(NodePath(node, mode));
    if (!text) {
        return kOisFailed;
    }
    // sscanf_s answers a negative number for empty text, so comparing with the exact count catches
    // both that and too few values.
    if (scan(text->c_str()) != count) {
        KIV_LOG_AT(site, ANDROID_LOG_WARN, "%s invalid input value %s\n", site.function, text->c_str());
        return kOisFailed;
    }
    return 0;
}

bool VmOisWriteStr(const std::string& path, const std::string& text)
{
    // SetOisCalibMode relies on this refusal: it passes an empty path for a mode without a camera.
    if (path.empty()) {
        KIV_LOGW("%s: parameters path null\n", KIV_FUNC);
        return false;
    }
    const Kiv::Descriptor node(path.c_str(), O_WRONLY);
    if (!node) {
        KIV_LOGW("%s open: %s err; %x\n", KIV_FUNC, path.c_str(), static_cast<unsigned>(node.get()));
        return false;
    }
    if (const ssize_t result = write(node.get(), text.data(), text.size()); result < 0) {
        KIV_LOGW("%s write: %s err; %x\n", KIV_FUNC, path.c_str(), static_cast<unsigned>(result));
        return false;
    }
    return true;
}

bool Transfer(NvOperation operation, const NvItem& item, OISNvData& data)
{
    // `data` is a reference, so sizeof gives the size of the whole record. The same call serves
    // both directions: a read fills `data`, a write takes from it.
    return zqvoOperaNVWR(operation, item.number, item.name, sizeof(data), &data) == 0;
}

void LogNvData(const std::string& title, const OISNvData& data, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "%s:GyroGain from Nv: gyro offset[%d,%d,%d], gyro gain[%f,%f]",
               title.c_str(), data.gyroOffset[0], data.gyroOffset[1], data.gyroOffset[2],
               static_cast<double>(data.gyroGain[0]), static_cast<double>(data.gyroGain[1]));
}

std::string FirstWord(FILE* file)
{
    std::string word;
    // The character stays an int so that EOF differs from every byte and isspace gets a valid
    // argument. Leading white space is skipped, and the first one after the word ends it. A file
    // without a word gives an empty string.
    for (int character = fgetc(file); character != EOF; character = fgetc(file)) {
        if (isspace(character) == 0) {
            word += static_cast<char>(character);
        } else if (!word.empty()) {
            break;
        }
    }
    return word;
}

}  // namespace

int DeviceBaseImpl::GetOisICVendorType(uint32_t& vendor, uint8_t mode)
{
    LogMode(mode);
    // Parses straight into `vendor`. With a single value there is no partial result, so a failed
    // parse leaves it unchanged.
    return ReadValues(kVendorNode, mode, 1, [&](const char* text) { return sscanf_s(text, "%u", &vendor); });
}

int DeviceBaseImpl::GetOtpOisGain(uint32_t& gain0, uint32_t& gain1, uint8_t mode)
{
    LogMode(mode);
    // ReadValues keeps what was parsed even when it fails, so the gains go through a local array.
    // The caller gets both or neither.
    uint32_t gains[2] = {};
    const int result = ReadValues(kGyroGainNode, mode, 2, [&](const char* text) {
        return sscanf_s(text, "%u %u", &gains[0], &gains[1]);
    });
    if (result == 0) {
        gain0 = gains[0];
        gain1 = gains[1];
    }
    return result;
}

int DeviceBaseImpl::GetOisResult4Calib(int type, OISCalibData& data, uint8_t mode)
{
    LogMode(mode);
    // Parses directly into `data`, so a node with only two numbers changes the first two fields
    // and still answers kOisFailed. An unknown `type` reads nothing and answers 0.
    switch (type) {
    case kMagnetCheckResult:
        return ReadValues(kMagnetCheckNode, mode, 4, [&check = data.magnetCheck](const char* text) {
            return sscanf_s(text, "%u %u %u %u", &check[0], &check[1], &check[2], &check[3]);
        });
    case kGyroOffsetResult:
        return ReadValues(kGyroOffsetNode, mode, 4, [&data](const char* text) {
            auto& offset = data.gyroOffset;
            return sscanf_s(text, "%d %d %d %d", &offset[0], &offset[1], &offset[2], &data.fourthGyroOffset);
        });
    default: return 0;
    }
}

void DeviceBaseImpl::SetGyroGainToDrv(uint32_t gain0, uint32_t gain1, uint8_t mode)
{
    LogMode(mode);
    const std::string path = NodePath(kGyroGainNode, mode);
    // Two decimal numbers with a space between them, the form in which GetOtpOisGain reads the
    // same node: gains 100 and 200 are written as "100 200".
    if (!VmOisWriteStr(path, std::to_string(gain0) + " " + std::to_string(gain1))) {
        KIV_LOGW("write calibgyrogain multiCameraMode %d to %s fail\n", mode, path.c_str());
        return;
    }
    KIV_LOGD("%s ois gyro gain is set, multiCameraMode is [%d] !", KIV_FUNC, mode);
}

void DeviceBaseImpl::SetCalibOisMode(int value, uint8_t mode)
{
    LogMode(mode);
    if (!VmOisWriteStr(NodePath(kFactoryModeNode, mode), std::to_string(value))) {
        KIV_LOGW("write calibmode fail\n");
        return;
    }
    KIV_LOGD("%s ois mode is set, multiCameraMode is [%d] !", KIV_FUNC, mode);
}

// Unlike the other nodes, this one does not fall back on the main camera's.
void DeviceBaseImpl::SetOisCalibMode(int value, uint8_t mode)
{
    const bool hasNode = OisCameraOf(mode) != OisCamera::kNone;
    // For a mode without a camera the path is empty, so nothing is written and the call ends in a
    // warning.
    if (!VmOisWriteStr(hasNode ? NodePath(kCalibrationControlNode, mode) : "", std::to_string(value))) {
        KIV_LOGW("write oisstatus fail\n");
        return;
    }
    KIV_LOGD("%s ois status is set, camera id is [%d] !", KIV_FUNC, mode);
}

int DeviceBaseImpl::ReadAndPrintOisNvData()
{
    KIV_LOGD("%s Misc: PrintOisNvData start read and print Ois calib data in NV", KIV_FUNC);
    // The first failed read ends the loop, so when the main camera's item cannot be read, the tele
    // item is not tried.
    for (const NvItem& item : {kMainItem, kTeleItem}) {
        const std::string title = std::string(item.camera) + " OIS Calib Data";
        OISNvData data{};
        if (!Transfer(NV_READ, item, data)) {
            KIV_LOGW("%s %s read from NV failed!", KIV_FUNC, title.c_str());
            return -1;
        }
        LogNvData(title, data);
    }
    return 0;
}

int DeviceBaseImpl::WriteOisCalibResult(OISNvData data, uint8_t mode)
{
    KIV_LOGD("%s OisCalibIpp: WriteOisCalibResult,multiCameraMode = %d", KIV_FUNC, mode);
    const OisCamera camera = OisCameraOf(mode);
    // A mode without a camera has no NV item. The answer is 0 although nothing was stored.
    if (camera == OisCamera::kNone) {
        return 0;
    }
    const NvItem& item = camera == OisCamera::kMain ? kMainItem : kTeleItem;
    if (!Transfer(NV_WRITE, item, data)) {
        KIV_LOGW("%s OisCalibIpp: OIS %s Result write to NV failed", KIV_FUNC, item.shortName);
        return kOisFailed;
    }
    // Reads the item back into a fresh record, so the log shows what NV holds and not what was
    // sent. The two are not compared; only a failed read makes this step fail.
    OISNvData stored{};
    if (!Transfer(NV_READ, item, stored)) {
        KIV_LOGW("%s OisCalibIpp: OIS %s Result read from NV failed!", KIV_FUNC, item.shortName);
        return kOisFailed;
    }
    LogNvData("OisCalibIpp", stored);
    return 0;
}

// The gyro shares a chip with the accelerometer. An unknown name leaves `type` as it is.
int DeviceBaseImpl::getGyroType(uint32_t* type)
{
    KIV_RETURN_IF(type == nullptr, -1);
    const Kiv::File file = Kiv::OpenFile(kAccelerometerInfo, "r");
    if (file == nullptr) {
        KIV_LOGW("%s: read Gyro Vendor fail, error: %s", KIV_FUNC, strerror(errno));
        return -1;
    }
    const std::string word = FirstWord(file.get());
    // Searches for each name anywhere in the word, in table order. "velto,st-lsm6dsl" matches
    // neither of the two longer lsm6ds names, so it ends at "lsm6ds" with type 2. Were "velto,"
    // listed earlier, it would claim every name with that prefix.
    for (const auto& [name, gyro] : kGyroNames) {
        if (word.find(name) != std::string::npos) {
            *type = gyro;
            if (gyro == kNewGyro) {
                // Only the general prefix matched, so the type is set to 7 and the name is logged.
                // The result is still 0.
                KIV_LOGW("%s: new gyro type %s", KIV_FUNC, word.c_str());
            }
            break;
        }
    }
    return 0;
}

int DeviceBaseImpl::GetOisDataMember(OISDataPack& pack)
{
    pack.first = m_oisData.first;
    pack.second = m_oisData.second;
    return 0;
}

int DeviceBaseImpl::SetOisDataMember(OISDataPack& pack)
{
    // Only the two fields are taken over; `pack` itself is not changed.
    m_oisData.first = pack.first;
    m_oisData.second = pack.second;
    return 0;
}

int DeviceBaseImpl::SetOisMode(int first, int second)
{
    return KIV_CALL_ENTRY(SetOisMode, -1, first, second);
}

int DeviceBaseImpl::GetOISICVendor(uint32_t id, int& vendor)
{
    return KIV_CALL_ENTRY(GetOISICVendor, -1, id, vendor);
}

int DeviceBaseImpl::GetOISICType(uint32_t id, int& type)
{
    return KIV_CALL_ENTRY(GetOISICType, -1, id, type);
}

int DeviceBaseImpl::GetOISActuatorType(uint32_t id, int& type)
{
    return KIV_CALL_ENTRY(GetOISActuatorType, -1, id, type);
}

int DeviceBaseImpl::GetGyroSensorType(uint32_t id, int& type)
{
    return KIV_CALL_ENTRY(GetGyroSensorType, -1, id, type);
}

int DeviceBaseImpl::GetGyroVecSE(gyroInfo_t* samples, int& count, uint64_t start, uint64_t end)
{
    return KIV_CALL_ENTRY(GetGyroVecSE, -1, samples, count, start, end);
}

// A host without the OIS link leaves the entries of the next four empty, and that is no failure.
int DeviceBaseImpl::EnableNcsOisLink(int link)
{
    return m_customEntry.EnableNcsOisLink != nullptr ? m_customEntry.EnableNcsOisLink(link) : 0;
}

int DeviceBaseImpl::DisableNcsOisLink(int link)
{
    return m_customEntry.DisableNcsOisLink != nullptr ? m_customEntry.DisableNcsOisLink(link) : 0;
}

int DeviceBaseImpl::GetNCSOisData(int link, OISData* samples, int count)
{
    // With an empty entry `samples` stays unwritten, though the answer is 0 as well.
    return m_customEntry.GetNCSOisData != nullptr ? m_customEntry.GetNCSOisData(link, samples, count) : 0;
}

int DeviceBaseImpl::GetNCSOisDataSE(int link, OISData* samples, int& count, uint64_t start, uint64_t end)
{
    // With an empty entry `count` keeps the value it came in with, so a caller that reads it after
    // a 0 must have set it beforehand.
    const auto entry = m_customEntry.GetNCSOisDataSE;
    return entry != nullptr ? entry(link, samples, count, start, end) : 0;
}

}  // namespace ZqCamera
