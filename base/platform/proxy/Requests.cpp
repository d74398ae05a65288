#include "Log.h"
#include "base/platform/proxy/KIVProxy.h"

namespace Kiv::Adapter::Common {

namespace {

constexpr auto kLogTag = LogTag::kProxy;

}  // namespace

int32_t KIVProxy::GetPhysicalCameraId()
{
    return m_physicalCameraId;
}

uint8_t KIVProxy::GetLensFacing()
{
    return m_lensFacing;
}

bool KIVProxy::GetMoonMode()
{
    const MutexLock lock(m_moonModeLock);
    return m_moonMode;
}

void KIVProxy::SetMoonMode(DataTablePtr request)
{
    KIV_RETURN_VOID_IF(request == nullptr);
    const bool moonMode = request->GetOr<int32_t>(RequestId::kMoonMode, 0) != 0;
    const MutexLock lock(m_moonModeLock);
    m_moonMode = moonMode;
}

void KIVProxy::SetFirstAppFrameNumber(uint32_t frameNumber)
{
    m_firstAppFrameNumber = frameNumber;
}

uint32_t KIVProxy::GetFirstAppFrameNumber()
{
    return m_firstAppFrameNumber;
}

}  // namespace Kiv::Adapter::Common
