#include "base/calibration/DumpFiles.h"

#include <algorithm>
#include <cstdarg>

#include "File.h"

namespace ZqCamera {

namespace {

// Unbuffered, so that the count says what has reached the file.
size_t Write(const Kiv::File& file, Kiv::ByteView bytes)
{
    setvbuf(file.get(), nullptr, _IONBF, 0);
    return fwrite(bytes.data(), 1, bytes.size(), file.get());
}

}  // namespace

std::string Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text(std::max(vsnprintf(nullptr, 0, format, arguments), 0), '\0');
    va_end(arguments);

    va_start(arguments, format);
    vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

bool saveBuffToFile(const char* name, Kiv::ByteView bytes)
{
    constexpr auto kLogTag = LogTag::kDevice;
    const int size = static_cast<int>(bytes.size());
    if (name == nullptr || !bytes) {
        KIV_LOGW("%s() Bad Parameter! n=%p b=%p s=%d", KIV_FUNC, name, bytes.data(), size);
        return false;
    }
    const Kiv::File file = Kiv::OpenFile(name, "w");
    if (file == nullptr) {
        KIV_LOGW("%s() Can't Open file: %s", KIV_FUNC, name);
        return false;
    }
    if (const size_t written = Write(file, bytes); written != bytes.size()) {
        KIV_LOGW("%s() write buffer failed: size=%d, real=%d", KIV_FUNC, size, static_cast<int>(written));
        return false;
    }
    return true;
}

bool SaveDumpText(std::string_view name, const std::string& text, Kiv::LogSite site)
{
    constexpr auto kLogTag = LogTag::kNone;
    const Kiv::File file = Kiv::OpenFile(DumpPath(name).c_str(), "w");
    if (file == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s: write_file open file failed for write error", site.function);
        return false;
    }
    if (Write(file, {text.data(), text.size()}) != text.size()) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s: write_file write error", site.function);
        return false;
    }
    return true;
}

}  // namespace ZqCamera
