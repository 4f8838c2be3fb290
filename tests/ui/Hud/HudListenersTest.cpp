// The counters listen to the data services only while they live: a destroyed counter leaves no listener
// behind, and a change after it is gone touches nothing of it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/Hud/CurrencyUI.h"
#include "ui/Hud/HudFixture.h"
#include "ui/Hud/UserInfoUI.h"
#include "ui/Hud/UserShopButtonGroupUI.h"

namespace {

using hud_test::HudFixture;

using HudListenersTest = HudFixture;

TEST_F(HudListenersTest, EveryListenerGoesWithItsCounter) {
    const size_t coin = dataCoin->OnGetCoin.Count();
    const size_t xp = dataUser->OnGetXp.Count();
    const size_t stamina = dataUser->OnChangeStamina.Count();
    const size_t fish = dataGame->OnChangeFish.Count();

    auto* currency = Place<CurrencyUI>(CurrencyUI::CreateTemplate());
    auto* info = Place<UserInfoUI>(UserInfoUI::CreateTemplate());
    auto* shops = Place<UserShopButtonGroupUI>(UserShopButtonGroupUI::CreateTemplate());
    EXPECT_EQ(dataCoin->OnGetCoin.Count(), coin + 1);
    EXPECT_EQ(dataUser->OnGetXp.Count(), xp + 1);
    EXPECT_EQ(dataUser->OnChangeStamina.Count(), stamina + 1);
    EXPECT_EQ(dataGame->OnChangeFish.Count(), fish + 2);
    engine::Ref<engine::Button> add = currency->addCurrencyBtn;
    engine::Ref<engine::Button> rod = shops->fishingRodBtn;

    // A count-up in flight dies with the counter.
    dataCoin->AddCoin(500);
    StepFrames(2);
    engine::Destroy(currency->GetGameObject());
    engine::Destroy(info->GetGameObject());
    engine::Destroy(shops->GetGameObject());
    StepFrames(1);
    EXPECT_EQ(dataCoin->OnGetCoin.Count(), coin);
    EXPECT_EQ(dataUser->OnGetXp.Count(), xp);
    EXPECT_EQ(dataUser->OnChangeStamina.Count(), stamina);
    EXPECT_EQ(dataGame->OnChangeFish.Count(), fish);
    EXPECT_FALSE(add.IsAlive());
    EXPECT_FALSE(rod.IsAlive());

    dataCoin->AddCoin(100);
    dataUser->AddXp(10);
    Catch(0, 1);
    StepSeconds(1);
    EXPECT_FALSE(HasErrors());
}

}  // namespace
