#pragma once

#include <optional>
#include <type_traits>

#include "ByteView.h"
#include "Convert.h"
#include "base/core/Complaint.h"
#include "base/core/Tag.h"
#include "framework/CustomEntryTable.h"
#include "framework/Frame.h"

namespace ZqCamera {

// What a query logs when it has no frame, and when it needs the host's tag resolver and has none.
struct Guards {
    Complaint noFrame = kFrameGuard;
    Complaint noResolver = kResolverIsNullptr;
};

// The pairs that many operations share, each named for the wording that sets it apart from the usual pair.
// The older "getTagEnum is NULL frame" line goes with both of the first three.
inline constexpr Guards kNullFrameGuards{.noFrame = kFrameIsNull, .noResolver = kResolverIsNull};
inline constexpr Guards kNullResolverGuards{.noResolver = kResolverIsNull};
inline constexpr Guards kFramePointerGuards{.noFrame = kFramePointerIsNull, .noResolver = kResolverIsNull};
inline constexpr Guards kReturnFalseGuards{.noFrame = kFrameGuardFalse};
inline constexpr Guards kCustomEntryGuards{.noResolver = kResolverGuard};

// One device operation's access to a frame's metadata: check the frame, resolve the tag, read or write it.
//
//     return Query(frame).CopyOut(CaptureTag("aecLV"), lv, "AECLV == nullptr");
//
// It logs under the operation's name and line. The first guard that fails is logged; from then on the query
// is false, finds nothing, writes nothing and says nothing more. A tag that does not resolve counts as
// absent. Nothing here allocates or locks.
class FrameQuery {
public:
    using Resolver = decltype(CustomEntryTable::GetTagEnum);

    FrameQuery(zq::ZqaIppFrame* frame, Resolver resolver, Guards guards, Kiv::LogSite site)
        : m_frame(frame), m_resolver(resolver), m_noResolver(guards.noResolver), m_site(site)
    {
        if (frame == nullptr) {
            Complaint::Log(guards.noFrame, site);
        }
    }

    // Whether every guard so far has passed.
    explicit operator bool() const { return m_frame != nullptr; }
    // The same as the result of an operation to which an absent value is no failure.
    int GuardResult() const { return *this ? 0 : -1; }

    // Further guards, checked in the order in which they are chained.
    FrameQuery& Requires(bool condition, Complaint failed)
    {
        if (!condition && m_frame != nullptr) {
            Complaint::Log(failed, m_site);
            m_frame = nullptr;
        }
        return *this;
    }
    FrameQuery& Needs(const void* pointer, Complaint missing)
    {
        return Requires(pointer != nullptr, missing);
    }
    // Only where it has to come first: the resolver is checked anyway when a tag needs it.
    FrameQuery& NeedsResolver() { return Requires(m_resolver != nullptr, m_noResolver); }

    // The tag's id, which passes for a Tag of camera 0.
    std::optional<uint32_t> Resolve(const Tag& tag)
    {
        ChiVendorTagBaseInfo info{.section = tag.section, .key = tag.key};
        m_resolveResult = -1;
        if (!Requires(tag.lookup != Tag::Lookup::kFunctionTable || m_resolver != nullptr, m_noResolver)) {
            return std::nullopt;
        }
        switch (tag.lookup) {
        case Tag::Lookup::kNone: m_resolveResult = 0; break;
        case Tag::Lookup::kFunctionTable:
            m_resolveResult = m_resolver(tag.section, tag.key, &info.tagId);
            break;
        case Tag::Lookup::kFrame: m_resolveResult = m_frame->GetVendorTagBase(&info); break;
        }
        return m_resolveResult == 0 ? std::optional(info.tagId | tag.bits) : std::nullopt;
    }

    // What the resolver answered for the last tag.
    int ResolveResult() const { return m_resolveResult; }

    // The address of the value in the platform's memory, or null.
    void* Find(const Tag& tag, Complaint absent = kSilent)
    {
        const auto id = Resolve(tag);
        void* value = id ? Read(tag, *id) : nullptr;
        if (value == nullptr && *this) {
            Complaint::Log(absent, m_site);
        }
        return value;
    }

    // The platform does not say how long a value is, so the caller says how much of it the tag's type has.
    Kiv::MutableByteView View(const Tag& tag, size_t size, Complaint absent = kSilent)
    {
        return {Find(tag, absent), size};
    }

    template <typename T>
    std::optional<T> Get(const Tag& tag, Kiv::Field<T> field, Complaint absent = kSilent)
    {
        const Kiv::ByteView value = View(tag, field.End(), absent);
        return value ? std::optional(value.Get(field)) : std::nullopt;
    }

    template <typename T>
    std::optional<T> Get(const Tag& tag, Complaint absent = kSilent)
    {
        return Get(tag, Kiv::Field<T>{0}, absent);
    }

    // Whether a one-byte flag is present and not 0.
    bool IsSet(const Tag& tag, Complaint absent = kSilent)
    {
        return Get<uint8_t>(tag, absent).value_or(0) != 0;
    }

    // These answer 0, or -1 with `out` untouched.
    template <typename T>
    int CopyOut(const Tag& tag, Kiv::Field<T> field, T& out, Complaint absent = kSilent)
    {
        const Kiv::ByteView value = View(tag, field.End(), absent).Sub(field.offset, sizeof(T));
        return Kiv::MutableByteView::Of(out).Put(0, value) ? 0 : -1;
    }

    template <typename T>
    int CopyOut(const Tag& tag, T& out, Complaint absent = kSilent)
    {
        return CopyOut(tag, Kiv::Field<T>{0}, out, absent);
    }

    // The first `count` elements. The tag's type must have that many.
    template <typename T>
    int CopyArray(const Tag& tag, T* out, size_t count, Complaint absent = kSilent)
    {
        Needs(out, kNoOutput);
        const size_t size = count * sizeof(T);
        return Kiv::MutableByteView(out, size).Put(0, View(tag, size, absent)) ? 0 : -1;
    }

    // For an output that may be null, or has another type than the value. A float is truncated to an integer.
    template <typename T, typename Out>
    int ConvertOut(const Tag& tag, Kiv::Field<T> field, Out* out, Complaint absent = kSilent)
    {
        if (!Needs(out, kNoOutput)) {
            return -1;
        }
        const std::optional<T> value = Get(tag, field, absent);
        if (!value) {
            return -1;
        }
        if constexpr (std::is_floating_point_v<T> && std::is_integral_v<Out>) {
            *out = Kiv::Truncate<Out>(*value);
        } else {
            *out = static_cast<Out>(*value);
        }
        return 0;
    }

    template <typename T, typename Out>
    int ConvertOut(const Tag& tag, Out* out, Complaint absent = kSilent)
    {
        return ConvertOut(tag, Kiv::Field<T>{0}, out, absent);
    }

    // These answer 0 also when the value is absent.
    template <typename T>
    int CopyIfPresent(const Tag& tag, Kiv::Field<T> field, T& out, Complaint absent = kSilent)
    {
        CopyOut(tag, field, out, absent);
        return GuardResult();
    }

    template <typename T>
    int CopyIfPresent(const Tag& tag, T& out, Complaint absent = kSilent)
    {
        return CopyIfPresent(tag, Kiv::Field<T>{0}, out, absent);
    }

    // Writes `count` elements into the metadata of the tag's camera. The frame does not say whether it could,
    // so -1 means only that a guard failed or that the tag did not resolve.
    int Write(const Tag& tag, const void* elements, uint32_t count = 1)
    {
        const auto id = Resolve(tag);
        if (id) {
            m_frame->SetMetaTagValue(*id, elements, count, tag.selector, tag.camera);
        }
        return id ? 0 : -1;
    }

    // The same through the node interface, as CamX properties are written.
    int Publish(const Tag& tag, void* elements, uint32_t count = 1)
    {
        const auto id = Resolve(tag);
        if (id) {
            m_frame->SetMetaData(*id, elements, count);
        }
        return id ? 0 : -1;
    }

private:
    static constexpr Complaint kNoOutput = "out == nullptr";

    void* Read(const Tag& tag, uint32_t id) const
    {
        switch (tag.route) {
        case Tag::Route::kInput: return m_frame->GetMetaData(id, tag.type, tag.selector, tag.camera, true);
        case Tag::Route::kResult: return m_frame->GetMetaData(id, tag.type, tag.selector, tag.camera, false);
        case Tag::Route::kRealtime: return m_frame->GetRealtimeMetaData(id, tag.type, tag.selector);
        case Tag::Route::kDataList: return m_frame->GetDataList(id, tag.type, tag.selector, 0);
        case Tag::Route::kPerStream: return m_frame->GetPSMetaData(id, 0, 0);
        case Tag::Route::kByCameraId:
            return m_frame->GetDynamicMetaByCamId(id, tag.type, tag.selector, tag.camera);
        }
        return nullptr;
    }

    zq::ZqaIppFrame* m_frame;  // null once a guard has failed
    Resolver m_resolver;
    Complaint m_noResolver;
    Kiv::LogSite m_site;
    int m_resolveResult = -1;
};

}  // namespace ZqCamera
