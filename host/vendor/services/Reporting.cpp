#include <cinttypes>
#include <cstdarg>
#include <cstdio>

#include <BootPerfMonitor.h>
#include <CamCipher.h>
#include <TMORPlatformImpl.h>

#include "host/Immortal.h"
#include "host/system/Journal.h"

using Host::Journal::Note;

namespace {

__attribute__((format(printf, 3, 0))) void NoteData(const char* call, const char* kind, const char* format,
                                                    va_list arguments)
{
    if (Host::Journal::HasSink()) {
        char text[512];
        vsnprintf(text, sizeof(text), format, arguments);
        Note("TMOR.%s(%s, %s)", call, kind, text);
    }
}

}  // namespace

void TMOR_AddData(const char* level, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    NoteData("AddData", level, format, arguments);
    va_end(arguments);
}

namespace Kiv::Adapter::TMOR {

TMORPlatformImpl* TMORPlatformImpl::GetInstance()
{
    return &Host::Immortal<TMORPlatformImpl>();
}

void TMORPlatformImpl::Init()
{
    Note("TMOR.Init()");
}

void TMORPlatformImpl::SetupCDSPListener()
{
    Note("TMOR.SetupCDSPListener()");
}

void TMORPlatformImpl::CdspLeakDetctStart()
{
    Note("TMOR.CdspLeakDetctStart()");
}

void TMORPlatformImpl::CdspLeakDetctStop()
{
    Note("TMOR.CdspLeakDetctStop()");
}

void TMORPlatformImpl::SetEndCostTime(int64_t nanoseconds)
{
    Note("TMOR.SetEndCostTime(%" PRId64 ")", nanoseconds);
}

void TMORPlatformImpl::SetCameraStatus(int32_t status)
{
    Note("TMOR.SetCameraStatus(%d)", status);
}

void TMORPlatformImpl::AddDataInfo(const char* category, const char*, const char*, int, const char* format,
                                   ...)
{
    va_list arguments;
    va_start(arguments, format);
    NoteData("AddDataInfo", category, format, arguments);
    va_end(arguments);
}

}  // namespace Kiv::Adapter::TMOR

zq::BootPerfMonitor* zq::BootPerfMonitor::GetInstance()
{
    return &Host::Immortal<BootPerfMonitor>();
}

void zq::BootPerfMonitor::setSensorPosition(int32_t lensFacing, const char* caller)
{
    Note("BootPerfMonitor.setSensorPosition(%d, %s)", lensFacing, caller);
}

void Kiv::CamCipher::DeInit()
{
    Note("CamCipher.DeInit()");
}
