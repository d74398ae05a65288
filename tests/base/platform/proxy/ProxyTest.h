#pragma once

#include "base/platform/proxy/KIVProxy.h"
#include "host/core/Core.h"
#include "host/vendor/data_table/TableBuilder.h"
#include "tests/support/Testing.h"

namespace Testing {

using Kiv::Adapter::Common::KIVProxy;

inline constexpr char kProductNameFile[] = "/proc/device-tree/product_name_camera/product-name";

class ProxyTest : public testing::Test {
protected:
    // Queries a camera that can pre-capture, which starts the proxy and makes that camera the current one.
    Kiv::DataTablePtr AddCamera(int32_t id, uint8_t lensFacing = 1)
    {
        auto capability = Host::TableBuilder()
                              .Set(28, lensFacing)
                              .Set(0xC0080096, uint8_t{1})
                              .Set(0xC0080097, uint8_t{1})
                              .Build();
        proxy.QueryCapability(capability, id);
        return capability;
    }

    static Host::Core::Session& Session(int32_t id) { return *Host::Core::FindSession(id); }

    KIVProxy& proxy = KIVProxy::GetInstance();
};

}  // namespace Testing
