/*
 * Exercises the resources that KIVProxy's adapter resource keeps for filters and devices: counted
 * devices and event callbacks, frame returns and buffer allocator factories. Tests hold what they
 * create through weak pointers where they need to see when the resource itself lets go. The
 * journal of agency calls shows when something new was really made, and the log shows refusals and
 * failed lookups. The last test repeats the creating, looking up and destroying on several threads
 * at once.
 */
#include <thread>

#include "base/platform/proxy/KIVProxy.h"
#include "framework/DeviceBase.h"
#include "framework/EventCallback.h"
#include "host/core/Core.h"
#include "tests/support/Testing.h"

namespace {

using namespace Testing;
using Kiv::Adapter::Common::KIVProxy;
using testing::ElementsAre;
using VmKiv::IAdapterResource;
using VmKiv::BridgeName::kLivePhoto;

class ResourceFactory : public testing::Test {
protected:
    // Devices and event callbacks follow one set of rules.
    template <typename Create, typename Destroy>
    void ExpectSharedAndCounted(Create create, Destroy destroy, const std::string& client,
                                const std::string& notCreated)
    {
        (resource.*destroy)(12, "PostPp");
        EXPECT_EQ(CountLogged(notCreated + " deviceId=12, filterId=PostPp"), 1U);
        EXPECT_EQ((resource.*create)(12, "PostPp", nullptr), nullptr);
        EXPECT_TRUE(Logged("eventAgency is null! deviceId=12, filterId=PostPp"));

        // The returned shared pointer dies with this statement, so from here on `first` lives just
        // as long as the resource keeps it. The next create logs a count of 2, which shows that
        // neither the early destroy nor the refused create was counted.
        const std::weak_ptr first = (resource.*create)(12, "PostPp", agency);
        EXPECT_EQ((resource.*create)(12, "ForePp", agency), first.lock());
        EXPECT_TRUE(Logged("deviceId=12, filterId=ForePp, count=2"));
        // Device 0 has an object and a count of its own, and it is not destroyed here.
        EXPECT_NE((resource.*create)(0, "PostPp", agency), first.lock());

        (resource.*destroy)(12, "ForePp");
        EXPECT_FALSE(first.expired());
        (resource.*destroy)(12, "PostPp");
        EXPECT_TRUE(first.expired());

        // One destroy too many does not wrap the count around.
        (resource.*destroy)(12, "PostPp");
        // One complaint is from the destroy at the start and one from this one; the two valid
        // destroys between them add none.
        EXPECT_EQ(CountLogged(notCreated), 2U);
        EXPECT_NE((resource.*create)(12, "PostPp", agency), nullptr);

        const std::string note = "Events.CreateClient(" + client;
        // Four creates succeeded but three clients were made: 12 for the first filter, 0, and 12
        // again after its object had gone. The second filter on 12 shared the first one's client.
        EXPECT_THAT(Calls("Events."), ElementsAre(note + "12)", note + "0)", note + "12)"));
    }

    // The live-photo registrations are the host's way to the factory's lookups.
    bool RegisterReturn(int32_t deviceId)
    {
        // Returns whether a frame return exists for the live-photo filter of this device.
        return proxy.InitLivePhotoFrameCB(std::make_shared<Host::Core::Bridge>(kLivePhoto, deviceId),
                                          [](auto) {});
    }

    bool RegisterGetBuffer(int32_t deviceId, VmKiv::GetBufferCallBack getBuffer)
    {
        // Returns whether an allocator proxy exists for the live-photo filter of this device.
        return proxy.InitLivePhotoGetOutputBufferCB(
            std::make_shared<Host::Core::Bridge>(kLivePhoto, deviceId), VmKiv::kLivePhotoOutput, deviceId,
            std::move(getBuffer));
    }

    KIVProxy& proxy = KIVProxy::GetInstance();
    IAdapterResource& resource = *proxy.GetAdapterResource();
    const std::shared_ptr<Host::Core::EventAgency> agency = std::make_shared<Host::Core::EventAgency>();
};

TEST_F(ResourceFactory, FiltersShareADeviceUntilTheLastLetsGo)
{
    ExpectSharedAndCounted(&IAdapterResource::CreateDevice, &IAdapterResource::DestroyDevice, "Device",
                           "E AdapterResource: DestroyDevice: haven't created device yet!");
}

TEST_F(ResourceFactory, FiltersShareAnEventCallbackUntilTheLastLetsGo)
{
    ExpectSharedAndCounted(&IAdapterResource::CreateEventCallback, &IAdapterResource::DestroyEventCallback,
                           "EventCallback",
                           "E AdapterResource: DestroyEventCallback: haven't created eventCallback yet!");

    // Device 0 still has the callback made by the shared checks, so this create returns that one,
    // and the event goes out through client EventCallback0.
    resource.CreateEventCallback(0, "ForePp", agency)->NotifySinkComplete(5, 7);
    EXPECT_THAT(Calls("Events.Send"), ElementsAre("Events.Send(EventCallback0, 0x2005)"));
}

TEST_F(ResourceFactory, EachFilterOfEachDeviceHasOneFrameReturnUntilItIsDestroyed)
{
    const std::weak_ptr first = resource.CreateFrameCallback(0, "PostPp");
    EXPECT_EQ(resource.CreateFrameCallback(0, "PostPp"), first.lock());
    EXPECT_NE(resource.CreateFrameCallback(1, "PostPp"), first.lock());
    EXPECT_NE(resource.CreateFrameCallback(0, "ForePp"), first.lock());

    // Frame returns are not counted: two creates for this key are undone by a single destroy,
    // unlike with devices.
    resource.DestroyFrameCallback(0, "PostPp");
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(Logged("haven't created!"));
    resource.DestroyFrameCallback(0, "PostPp");
    EXPECT_TRUE(
        Logged("E AdapterResource: DestroyFrameCallback: haven't created! deviceId=0, filterId=PostPp"));
    EXPECT_NE(resource.CreateFrameCallback(0, "PostPp"), nullptr);
}

TEST_F(ResourceFactory, TheAllocatorFactoriesOfAFilterShareAProxyAndKeepIt)
{
    const auto first = resource.CreateBufferAllocatorFactory(2, kLivePhoto);
    const auto second = resource.CreateBufferAllocatorFactory(2, kLivePhoto);
    EXPECT_NE(first, second);

    int asked = 0;
    // Registered once, after both factories were made; both must reach it, because they share the
    // proxy that holds the callback.
    ASSERT_TRUE(RegisterGetBuffer(2, [&] {
        ++asked;
        return nullptr;
    }));
    // The two factories keep the old proxy and its callback alive. `later` gets a new proxy
    // without a callback, so its GetFrame() leaves `asked` at 2.
    resource.DestroyBufferAllocatorFactory(2, kLivePhoto);
    const auto later = resource.CreateBufferAllocatorFactory(2, kLivePhoto);

    first->CreateAllocator(VmKiv::kLivePhotoOutput)->GetFrame();
    second->CreateAllocator(VmKiv::kLivePhotoOutput)->GetFrame();
    EXPECT_EQ(asked, 2);
    later->CreateAllocator(VmKiv::kLivePhotoOutput)->GetFrame();
    EXPECT_EQ(asked, 2);
}

TEST_F(ResourceFactory, ALookupComplainsOnlyOfAKeyThatNeverExisted)
{
    // While the map is empty, a failed lookup logs nothing about its contents.
    EXPECT_FALSE(RegisterReturn(1));
    EXPECT_FALSE(Logged("contains"));

    resource.CreateFrameCallback(0, kLivePhoto);
    resource.CreateFrameCallback(12, "ForePp");
    resource.CreateBufferAllocatorFactory(0, "PostPp");
    // Destroying an unknown key must not make it known: the lookup below still complains, and the
    // map size stays 2. The listing is sorted by filter, not by order of creation.
    resource.DestroyFrameCallback(1, kLivePhoto);
    EXPECT_FALSE(RegisterReturn(1));
    EXPECT_TRUE(Logged(
        "E AdapterResource: GetFrameCallbackProxy: find filterId=LivePhotoOffline deviceId=1 in map failed, map size=2"));
    EXPECT_TRUE(Logged(
        "D AdapterResource: GetFrameCallbackProxy: m_frameCallbackProxys contains ForePp12 LivePhotoOffline0 "));
    EXPECT_FALSE(RegisterGetBuffer(0, nullptr));
    EXPECT_TRUE(Logged("GetBufferAllocatorProxy: m_bufferAllocatorProxys contains PostPp0 "));

    // Clears the complaints from above. A key that once existed stays known after its destruction,
    // so the last lookup fails without a new one.
    ForgetHistory();
    EXPECT_TRUE(RegisterReturn(0));
    resource.DestroyFrameCallback(0, kLivePhoto);
    EXPECT_FALSE(RegisterReturn(0));
    EXPECT_FALSE(Logged("in map failed"));
}

TEST_F(ResourceFactory, CountsHoldWhenFiltersComeAndGoOnManyThreads)
{
    // This holds one count for the whole test. Each thread adds and removes one per round, so 1
    // must remain after 3 x 200 rounds.
    const std::weak_ptr device = resource.CreateDevice(0, "PostPp", agency);
    std::vector<std::thread> filters;
    for (const char* filter : {"ForePp", "StreamingForeIpp", kLivePhoto}) {
        filters.emplace_back([&, filter] {
            for (int i = 0; i < 200; ++i) {
                resource.CreateDevice(0, filter, agency);
                resource.CreateFrameCallback(i, filter);
                // Whether this finds anything depends on timing, so the result is ignored; the
                // call is here to read the map while the other threads change it.
                RegisterReturn(0);
                resource.DestroyFrameCallback(i, filter);
                resource.DestroyDevice(0, filter);
            }
        });
    }
    for (auto& filter : filters) {
        filter.join();
    }

    // A lost increment could have freed the device by now, and a lost decrement would keep it
    // alive past the last destroy.
    EXPECT_FALSE(device.expired());
    resource.DestroyDevice(0, "PostPp");
    EXPECT_TRUE(device.expired());
}

}  // namespace
