#include "base/platform/proxy/CameraProductUtils.h"

#include <array>

#include "File.h"
#include "Log.h"

namespace CamX {

namespace {

constexpr char kProductNameFile[] = "/proc/device-tree/product_name_camera/product-name";

using ProductName = std::array<char, 128>;

ProductName ReadProductName()
{
    constexpr ProductName kDefault{"TEM"};

    const Kiv::File file = Kiv::OpenFile(kProductNameFile, "re");
    if (file == nullptr) {
        __android_log_write(ANDROID_LOG_ERROR, LogTag::kProductUtils, " Camx: failed to read device tree");
        return kDefault;
    }
    ProductName name{};
    if (fgets(name.data(), name.size(), file.get()) == nullptr) {
        __android_log_write(ANDROID_LOG_ERROR, LogTag::kProductUtils, " Camx: failed to get product name");
        return kDefault;
    }
    return name;
}

}  // namespace

std::string CameraProductUtils::GetProductName()
{
    static const ProductName name = ReadProductName();
    return name.data();
}

}  // namespace CamX
