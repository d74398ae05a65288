// Exits in the middle of a session. Unlike the other tests, this program does not link the framework core, so
// the core really is unloaded on the way out: too early, and the proxy's objects would call into nothing.
#include "base/platform/proxy/KIVProxy.h"
#include "host/system/Phone.h"
#include "host/vendor/data_table/TableBuilder.h"

int main()
{
    using namespace Kiv;
    Host::Phone::Boot();

    auto& proxy = Adapter::Common::KIVProxy::GetInstance();
    auto capability = Host::TableBuilder().Set(CapabilityId::kLensFacing, LensFacing::kBack).Build();
    proxy.QueryCapability(capability, 0);
    proxy.InitPostProc(0);
    const bool started = proxy.GetPostProcMgr()->Start(0, 1 << 20) == 0;
    proxy.LoadRequest(Host::TableBuilder()
                          .Set(RequestId::kFullRouting, uint8_t{1})
                          .Set(RequestId::kCaptureIntent, CaptureIntent::kStillCapture)
                          .Build(),
                      0, 0);
    return started ? 0 : 1;
}
