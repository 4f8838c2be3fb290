/*
 * Pays for a rewarded ad through ShopPurchase with a fake reward service, a fake shop component
 * and a recording sound service. One loop takes the payment through three situations: everything
 * present, no reward service, and a shop destroyed before the ad ended. The passes share one
 * world, so the records are emptied at the start of each.
 */
#include "ui/Common/ShopPurchase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "ui/Common/UiCommonFixture.h"

namespace {

// Counts the ads paid, as IDataCharacter and IDataRod do.
struct FakeRewards {
    std::vector<std::pair<int, int>> added;
    void AddReward(int id, int number) { added.emplace_back(id, number); }
};

// A real component, so that a Ref to it goes dead when its object is destroyed.
class FakeShop : public engine::Component {
public:
    int inits = 0;
    void Init() { ++inits; }
};

class ShopPurchaseTest : public uitest::UiCommonFixture {
protected:
    // The base constructor has just cleared the locator, so the sound can be registered only from
    // here on.
    ShopPurchaseTest() { ServiceLocator::Register<ISoundService>(&sound); }

    testing_support::FakeSound sound;
    FakeRewards rewards;
};

TEST_F(ShopPurchaseTest, ARewardedAdCountsOnePlaysTheBuySoundAndRefreshesTheShopStillOpen) {
    struct Case {
        const char* name;
        bool service;
        bool shopAlive;
    };
    for (const Case& c : {Case{"all there", true, true}, Case{"no data service", false, true},
                          Case{"shop gone", true, false}}) {
        SCOPED_TRACE(c.name);
        log().Clear();
        sound.sfx.clear();
        rewards.added.clear();
        // Both branches are needed: the first pass leaves the service registered, and the third
        // needs it back after the second.
        if (c.service)
            ServiceLocator::Register<FakeRewards>(&rewards);
        else
            ServiceLocator::Unregister<FakeRewards>();
        engine::GameObject* object = engine::GameObject::Create("Shop");
        auto* shop = object->AddComponent<FakeShop>();
        const engine::Ref<FakeShop> ref(shop);
        if (!c.shopAlive) {
            engine::Destroy(object);
            // The frame lets the destruction go through, so the payment meets a dead Ref.
            StepFrames(1);
        }

        ShopPurchase::PayRewardedUnlock<FakeRewards>("[Test]", "item", 7, ref);

        // The parentheses keep the commas inside the template arguments from splitting the macro's
        // arguments.
        EXPECT_EQ(rewards.added, (c.service ? std::vector<std::pair<int, int>>{{7, 1}}
                                            : std::vector<std::pair<int, int>>{}));
        EXPECT_EQ(log().Contains(engine::LogLevel::Error,
                                 "[Test] No FakeRewards service: the ad for item 7 is not counted"),
                  !c.service);
        EXPECT_EQ(sound.sfx, std::vector<AudioKey>{AudioKey::Sfx_Buy});
        // The raw pointer may be read only while the shop lives.
        if (c.shopAlive) {
            EXPECT_EQ(shop->inits, 1);
            engine::Destroy(object);
        }
    }
}

}  // namespace
