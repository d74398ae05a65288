#pragma once

#include <utils/Thread.h>

namespace zq::os {

class Thread : public android::Thread {
public:
    using android::Thread::Thread;
};

}  // namespace zq::os
