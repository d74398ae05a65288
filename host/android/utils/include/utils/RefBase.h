// Objects that count their own strong pointers.
#pragma once

#include <atomic>
#include <cstddef>
#include <utility>

namespace android {

class RefBase {
public:
    void incStrong(const void* owner) const;
    void decStrong(const void* owner) const;

protected:
    RefBase() = default;
    virtual ~RefBase();

private:
    // Starts at zero: the first sp makes it one, and the object goes when it returns to zero.
    // Mutable, so that the const counting methods can change it.
    mutable std::atomic<int> m_owners{0};
};

template <typename T>
class sp {
public:
    sp() = default;
    sp(T* object) : m_object(object)
    {
        if (m_object != nullptr) {
            m_object->incStrong(this);
        }
    }
    sp(const sp& other) : sp(other.get()) {}
    template <typename Derived>
    sp(const sp<Derived>& other) : sp(other.get())
    {}
    // Takes over the other pointer's share, so the count stays as it is.
    sp(sp&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~sp()
    {
        if (m_object != nullptr) {
            m_object->decStrong(this);
        }
    }
    // The parameter holds its own share and, after the swap, releases the old object as it dies.
    // Copying a sole pointer onto itself thus takes the count from 1 to 2 and back, not to zero.
    sp& operator=(sp other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    template <typename... Arguments>
    static sp make(Arguments&&... arguments)
    {
        return sp(new T(std::forward<Arguments>(arguments)...));
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    bool operator==(std::nullptr_t) const { return m_object == nullptr; }

private:
    T* m_object = nullptr;
};

}  // namespace android
