#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include <cutils/properties.h>

#include "host/Immortal.h"

namespace {

struct Properties {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace

int property_get(const char* key, char* value, const char* fallback)
{
    auto& properties = Host::Immortal<Properties>();
    const std::lock_guard lock(properties.mutex);
    std::string_view text = fallback != nullptr ? fallback : "";
    if (const auto found = properties.values.find(key);
        found != properties.values.end() && !found->second.empty()) {
        text = found->second;
    }
    const size_t length = text.copy(value, PROPERTY_VALUE_MAX - 1);
    value[length] = '\0';
    return static_cast<int>(length);
}

int8_t property_get_bool(const char* key, int8_t fallback)
{
    char value[PROPERTY_VALUE_MAX];
    const std::string_view text(value, property_get(key, value, ""));
    for (const std::string_view yes : {"1", "y", "yes", "on", "true"}) {
        if (text == yes) {
            return 1;
        }
    }
    for (const std::string_view no : {"0", "n", "no", "off", "false"}) {
        if (text == no) {
            return 0;
        }
    }
    return fallback;
}

int32_t property_get_int32(const char* key, int32_t fallback)
{
    char value[PROPERTY_VALUE_MAX];
    property_get(key, value, "");
    char* end = nullptr;
    const long long number = strtoll(value, &end, 0);
    return end != value && number >= INT32_MIN && number <= INT32_MAX ? static_cast<int32_t>(number)
                                                                      : fallback;
}

int property_set(const char* key, const char* value)
{
    auto& properties = Host::Immortal<Properties>();
    const std::lock_guard lock(properties.mutex);
    properties.values[key] = value;
    return 0;
}
