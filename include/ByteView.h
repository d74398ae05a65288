// Bounded views of records that belong to someone else. Every access is a memcpy, so nothing needs to be
// aligned, and nothing outside the view is ever read or written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace Kiv {

// A named word of a record: `constexpr Field<float> kAverageLuma{196};`
template <typename T>
struct Field {
    static_assert(std::is_trivially_copyable_v<T>);

    size_t offset;

    constexpr size_t End() const { return offset + sizeof(T); }
    // The same word in element `index` of an array that starts with this one.
    constexpr Field At(size_t index, size_t stride = sizeof(T)) const { return {offset + index * stride}; }
};

class ByteView {
public:
    constexpr ByteView() = default;
    ByteView(const void* data, size_t size)
        : m_data(static_cast<const uint8_t*>(data)), m_size(data != nullptr ? size : 0)
    {}

    template <typename Record>
    static ByteView Of(const Record& record)
    {
        static_assert(std::is_trivially_copyable_v<Record> && !std::is_pointer_v<Record>);
        return {&record, sizeof(record)};
    }

    const uint8_t* data() const { return m_data; }
    size_t size() const { return m_size; }
    explicit operator bool() const { return m_data != nullptr; }

    bool Holds(size_t offset, size_t length) const
    {
        return m_data != nullptr && offset <= m_size && length <= m_size - offset;
    }

    // A null view unless the whole range lies inside this one.
    ByteView Sub(size_t offset, size_t length) const
    {
        return Holds(offset, length) ? ByteView(m_data + offset, length) : ByteView();
    }

    // Zero unless the whole value lies inside the view.
    template <typename T>
    T Get(Field<T> field) const
    {
        T value{};
        if (Holds(field.offset, sizeof(T))) {
            std::memcpy(&value, m_data + field.offset, sizeof(T));
        }
        return value;
    }

    template <typename T>
    T Get(size_t offset) const
    {
        return Get(Field<T>{offset});
    }

    // The characters before the first NUL, or the whole view when it has none.
    std::string_view Text() const
    {
        const auto* text = reinterpret_cast<const char*>(m_data);
        return m_data != nullptr ? std::string_view(text, strnlen(text, m_size)) : std::string_view();
    }

private:
    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
};

class MutableByteView : public ByteView {
public:
    constexpr MutableByteView() = default;
    MutableByteView(void* data, size_t size) : ByteView(data, size) {}

    template <typename Record>
    static MutableByteView Of(Record& record)
    {
        static_assert(std::is_trivially_copyable_v<Record> && !std::is_pointer_v<Record>);
        return {&record, sizeof(record)};
    }

    uint8_t* data() const { return const_cast<uint8_t*>(ByteView::data()); }

    MutableByteView Sub(size_t offset, size_t length) const
    {
        return Holds(offset, length) ? MutableByteView(data() + offset, length) : MutableByteView();
    }

    // Writes all of the bytes, or none of them and answers false.
    bool Put(size_t offset, ByteView bytes) const
    {
        if (!bytes || !Holds(offset, bytes.size())) {
            return false;
        }
        std::memcpy(data() + offset, bytes.data(), bytes.size());
        return true;
    }

    template <typename T>
    bool Set(Field<T> field, const std::type_identity_t<T>& value) const
    {
        return Put(field.offset, ByteView(&value, sizeof(T)));
    }
};

// An array whose elements may lie at any address. Elements past its end read as zero.
template <typename T>
class PackedArray {
public:
    constexpr PackedArray() = default;
    PackedArray(const void* first, size_t count) : m_bytes(first, count * sizeof(T)) {}
    // The whole elements that the bytes hold.
    explicit PackedArray(ByteView bytes) : PackedArray(bytes.data(), bytes.size() / sizeof(T)) {}

    explicit operator bool() const { return static_cast<bool>(m_bytes); }
    size_t size() const { return m_bytes.size() / sizeof(T); }
    bool empty() const { return size() == 0; }
    ByteView Bytes() const { return m_bytes; }

    T operator[](size_t index) const { return index < size() ? m_bytes.Get<T>(index * sizeof(T)) : T{}; }

private:
    ByteView m_bytes;
};

}  // namespace Kiv
