#include "base/core/Complaint.h"

#include <string_view>

namespace ZqCamera {

namespace {
constexpr auto kLogTag = LogTag::kDevice;
}

void Complaint::Log(Complaint complaint, Kiv::LogSite site)
{
    if (complaint.m_text == nullptr) {
        return;
    }
    if (complaint.m_result != nullptr) {
        KIV_LOG_AT(site, complaint.m_priority, "%s is true, return %s!", complaint.m_text,
                   complaint.m_result);
        return;
    }

    constexpr std::string_view kName = "%s";
    const std::string_view text = complaint.m_text;
    const size_t nameAt = text.find(kName);
    const bool named = nameAt != std::string_view::npos;
    const auto headLength = static_cast<int>(named ? nameAt : text.size());
    const char* name = named ? site.function : "";
    const char* tail = named ? text.data() + nameAt + kName.size() : "";
    if (complaint.m_withFile) {
        KIV_FILE_LOG_AT(site, complaint.m_priority, "%.*s%s%s", headLength, text.data(), name, tail);
    } else {
        KIV_LOG_AT(site, complaint.m_priority, "%.*s%s%s", headLength, text.data(), name, tail);
    }
}

}  // namespace ZqCamera
