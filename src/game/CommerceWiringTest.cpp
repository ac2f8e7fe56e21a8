#include "game/CommerceWiring.h"

#include <gtest/gtest.h>

#include "commerce/PayInfoData.h"
#include "commerce/TotalPayData.h"
#include "commerce/TotalPaySeasonData.h"
#include "config/TableServices.h"
#include "core/GameAgent.h"
#include "game/testing/BootTestBed.h"
#include "hero/testing/HeroTestBed.h"
#include "home/HomeServices.h"
#include "item/RedDotHelper.h"
#include "widget/SharedCells.h"

namespace game {
namespace {

TEST(CommerceWiringTest, TheStartUpFillsThePurchaseSlots) {
  BootTestBed bed;
  const item::RedDotSources& dots = item::RedDotSources::Get();
  EXPECT_TRUE(dots.payInfos && dots.totalPay && dots.totalPaySeason && dots.seasonTotalAwardGet);
  EXPECT_TRUE(config::TableServices::Get().totalRecharge);
  const home::HomeServices::Welfare& welfare = home::HomeServices::Get().welfare;
  EXPECT_TRUE(welfare.payInfoChanged && welfare.totalSeasonChanged);
  EXPECT_TRUE(widget::SharedCellServices::Get().showIdNumItems);
}

// The red dots and table conditions over a logged-in agent: what the local game server pushes.
TEST(CommerceWiringTest, TheSlotsReadThePushedPurchasesAndTotals) {
  hero::HeroTestBed bed;
  InstallCommerce();
  bed.Agent().Get<commerce::PayInfoData>();
  bed.Agent().Get<commerce::TotalPayData>();
  bed.Agent().Get<commerce::TotalPaySeasonData>();
  bed.LogIn();
  const item::RedDotSources& dots = item::RedDotSources::Get();
  EXPECT_EQ(dots.payInfos("gift_1"), std::nullopt);  // never bought: no record
  bool changed = false;
  const home::HomeServices::Welfare& welfare = home::HomeServices::Get().welfare;
  bed.Player().WatchFrames([&] { changed = changed || welfare.payInfoChanged(); });
  bed.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "gift_1", "Count": 2, "ADCount": 0}]})");
  bed.Player().StopWatching();
  EXPECT_TRUE(changed);
  EXPECT_EQ(dots.payInfos("gift_1"), 2);
  bed.Push("TotalPayNotify", R"({"PayCountToday": 1, "PayDay": 4, "DayAdd": false, "ExpireTime": 900,
                                 "PayCount": 30, "PayCountTotal": 330})");
  ASSERT_TRUE(dots.totalPay().has_value());
  EXPECT_EQ(dots.totalPay()->PayDay, 4);
  EXPECT_EQ(dots.totalPay()->PayCount, 30);
  EXPECT_EQ(dots.totalPay()->ExpireTime, 900);
  EXPECT_EQ(config::TableServices::Get().TotalRecharge(), 330);
  bed.Push("SeasonTotalPayInfoNotify", R"({"Total": 12, "ExpireTime": 800, "ReceivedList": [5]})");
  EXPECT_EQ(dots.totalPaySeason()->TotalPayCount, 12);
  EXPECT_TRUE(dots.seasonTotalAwardGet(5));
  EXPECT_FALSE(dots.seasonTotalAwardGet(6));
  item::RedDotSources::Reset();
  home::HomeServices::Reset();
  config::TableServices::Get().totalRecharge = nullptr;
}

}  // namespace
}  // namespace game
