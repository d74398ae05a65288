/*
 * Writes each call into the journal and then lets the current judge, if there is one, choose its
 * result.
 */
#include "host/system/Faults.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "host/Immortal.h"
#include "host/system/Journal.h"

namespace Host::Faults {

namespace {

struct State {
    std::mutex mutex;
    Judge judge;
};

Judge CurrentJudge()
{
    auto& state = Immortal<State>();
    const std::lock_guard lock(state.mutex);
    return state.judge;
}

}  // namespace

int Call(const char* format, ...)
{
    char call[128];
    va_list arguments;
    va_start(arguments, format);
    // Longer calls are cut to 127 characters, for the journal and the judge alike.
    vsnprintf(call, sizeof(call), format, arguments);
    va_end(arguments);

    Journal::Note("%s", call);
    // A copy, so another thread may replace the judge while this one runs.
    const Judge judge = CurrentJudge();
    return judge ? judge(call) : 0;
}

void SetJudge(Judge judge)
{
    auto& state = Immortal<State>();
    const std::lock_guard lock(state.mutex);
    state.judge = std::move(judge);
}

}  // namespace Host::Faults
