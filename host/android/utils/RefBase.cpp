/*
 * Counts owners atomically and deletes the object when the last one goes.
 */
#include <utils/RefBase.h>

namespace android {

RefBase::~RefBase() = default;

void RefBase::incStrong(const void*) const
{
    ++m_owners;
}

void RefBase::decStrong(const void*) const
{
    if (--m_owners == 0) {
        delete this;
    }
}

}  // namespace android
