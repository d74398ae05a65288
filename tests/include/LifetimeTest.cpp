#include "Lifetime.h"

#include <atomic>
#include <future>

#include "tests/support/Testing.h"

namespace {

using Kiv::Lifetime;

TEST(Lifetime, AFunctionThatOutlivesItsOwnerDoesNothing)
{
    auto lifetime = std::make_unique<Lifetime>();
    const std::function<int(int&)> increment = lifetime->Guard([](int& value) { return ++value; });
    int value = 6;
    EXPECT_EQ(increment(value), 7);

    lifetime.reset();
    EXPECT_EQ(increment(value), 0);
    EXPECT_EQ(value, 7);
}

TEST(Lifetime, EndingWaitsForTheCallOfAnotherThread)
{
    Lifetime lifetime;
    const auto isAlive = lifetime.Guard([] { return true; });
    std::promise<void> entered;
    std::atomic<bool> finished{false};
    std::thread caller(lifetime.Guard([&] {
        entered.set_value();
        // Stays inside until the owner has begun to end.
        EXPECT_TRUE(Testing::Eventually([&] { return !isAlive(); }));
        finished = true;
    }));

    const auto inside = entered.get_future();
    ASSERT_TRUE(Testing::Eventually(Testing::Ready(inside)));
    lifetime.End();
    EXPECT_TRUE(finished);
    caller.join();
}

TEST(Lifetime, ACallMayDestroyItsOwnerAndItsOwnFunction)
{
    struct Owner {
        std::function<void()> callback;
        Lifetime lifetime;
    };
    auto owner = std::make_unique<Owner>();
    owner->callback = owner->lifetime.Guard([&owner] { owner.reset(); });

    owner->callback();
    EXPECT_EQ(owner, nullptr);
}

}  // namespace
