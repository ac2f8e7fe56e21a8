/*
 * Checks the purchase wiring from two sides. The first two tests build a BootTestBed and look at
 * the slots, dialogs and cell classes the start-up left behind; the last two call InstallCommerce
 * themselves on a HeroTestBed and drive the slots with pushes or a purchase. Slots, hooks,
 * packages and tables are process-wide, so a test that fills them by hand has to empty them before
 * it ends, or the next test would read its leftovers.
 */
#include "game/CommerceWiring.h"

#include <gtest/gtest.h>

#include "commerce/PayInfoData.h"
#include "commerce/PayNode.h"
#include "commerce/TotalPayData.h"
#include "commerce/TotalPaySeasonData.h"
#include "config/PayStoreTable.h"
#include "config/TableServices.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "gear/artifacts/ArtifactContractHelper.h"
#include "gear/relics/ui/RelicItem.h"
#include "hero/testing/HeroTestBed.h"
#include "home/HomeServices.h"
#include "item/FragmentCells.h"
#include "item/ItemCells.h"
#include "item/ItemShowData.h"
#include "item/RedDotHelper.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "sdk/SdkHooks.h"
#include "widget/SharedCells.h"

namespace game {
namespace {

TEST(CommerceWiringTest, TheStartUpFillsThePurchaseSlots) {
  // Building the bed is the whole set-up: no install call follows, so the slots must already be
  // filled when the bed is ready.
  BootTestBed bed;
  const item::RedDotSources& dots = item::RedDotSources::Get();
  // These checks ask only whether a slot is set. What the slots answer is covered by the pushed
  // purchases test further down.
  EXPECT_TRUE(dots.payInfos && dots.totalPay && dots.totalPaySeason && dots.seasonTotalAwardGet);
  EXPECT_TRUE(config::TableServices::Get().totalRecharge);
  const home::HomeServices::Welfare& welfare = home::HomeServices::Get().welfare;
  EXPECT_TRUE(welfare.payInfoChanged && welfare.totalSeasonChanged);
  EXPECT_TRUE(widget::SharedCellServices::Get().showIdNumItems);
  EXPECT_TRUE(DialogRegistry::Has("PropsUseDialog"));
  EXPECT_TRUE(item::ItemShowServices::Get().heroEverOwned && item::ItemShowServices::Get().relicNotObtained);
  // The item cell's kin are built for their package items.
  EXPECT_EQ(item::ItemCells::Get().Url(item::ItemCellKind::Piece), "ui://Common/Unit_Piece");
  // getenv gives null when the variable is unset, and a std::string must not be built from null,
  // so the current directory stands in.
  platform::UIPackage::AddPackageFromFile(std::string(std::getenv("CLIENT_SOURCE_DIR") ? std::getenv("CLIENT_SOURCE_DIR") : ".") +
                                          "/testdata/ui/Common.json");
  // Created by package and item name, as a layout would do it. The cast shows that the registered
  // class was built and not a plain component.
  auto relic = platform::UIPackage::CreateObject("Common", "Unit_TreasureItem");
  EXPECT_TRUE(std::dynamic_pointer_cast<gear::RelicItem>(relic));
  platform::UIPackage::RemovePackage("Common");
}

// The selection box panel's piece page, as the sample packages lay it out, makes the hero piece
// cell the start-up registers, with its progress bar: the item tip package's cell.
TEST(CommerceWiringTest, TheSelectionBoxPiecePageMakesTheRegisteredPieceCell) {
  BootTestBed bed;
  const std::string dir =
      std::string(std::getenv("CLIENT_SOURCE_DIR") ? std::getenv("CLIENT_SOURCE_DIR") : ".") + "/testdata/ui/";
  // The panel comes from Treasure, but its list names a cell of another package, so the packages
  // are loaded before anything is created.
  for (const char* package : {"Common", "Treasure", "ItemTip"}) platform::UIPackage::AddPackageFromFile(dir + package + ".json");
  auto panel = platform::UIPackage::CreateObject("Treasure", "Unit_treasureSelect");
  // A missing panel, a panel that is no component or a child of another type all end as null,
  // which the ASSERT reports instead of a crash.
  auto* pieces = panel && panel->AsCom() ? dynamic_cast<platform::GList*>(panel->AsCom()->GetChild("list3")) : nullptr;
  ASSERT_TRUE(pieces);
  // The URL is taken from the list itself, so a layout that names another cell fails the cast, and
  // the message shows which URL it was.
  auto cell = platform::UIPackage::CreateObjectFromURL(pieces->DefaultItem());
  auto* chip = dynamic_cast<item::UnitRoleChip*>(cell.get());
  ASSERT_TRUE(chip) << pieces->DefaultItem();
  EXPECT_TRUE(chip->_bar && chip->_barNum && chip->_hasBar && chip->_haveCount);
  // With 3 of 10 the bar's value is the plain count 3, not a share such as 30, and the controller
  // moves to page 1.
  chip->SetProgress(3, 10);
  EXPECT_EQ(chip->_bar->Value(), 3);
  EXPECT_EQ(chip->_hasBar->SelectedIndex(), 1);
  for (const char* package : {"Common", "Treasure", "ItemTip"}) platform::UIPackage::RemovePackage(package);
}

// The red dots and table conditions over a logged-in agent: what the local game server pushes.
TEST(CommerceWiringTest, TheSlotsReadThePushedPurchasesAndTotals) {
  hero::HeroTestBed bed;
  // Drops a game hook left by an earlier test, so it cannot answer the TotalPayCount read below.
  sdk::SdkHooks::SetGame(nullptr);
  InstallCommerce();
  bed.Agent().Get<commerce::PayInfoData>();
  bed.Agent().Get<commerce::TotalPayData>();
  bed.Agent().Get<commerce::TotalPaySeasonData>();
  bed.LogIn();
  const item::RedDotSources& dots = item::RedDotSources::Get();
  EXPECT_EQ(dots.payInfos("gift_1"), std::nullopt);  // never bought: no record
  bool changed = false;
  const home::HomeServices::Welfare& welfare = home::HomeServices::Get().welfare;
  // The mark is sampled on frames while the push is handled and kept in a local, so it is caught
  // even if it is cleared again before Push returns.
  bed.Player().WatchFrames([&] { changed = changed || welfare.payInfoChanged(); });
  bed.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "gift_1", "Count": 2, "ADCount": 0}]})");
  bed.Player().StopWatching();
  EXPECT_TRUE(changed);
  EXPECT_EQ(dots.payInfos("gift_1"), 2);
  // PayCount 30 and PayCountTotal 330 differ on purpose of telling the readers apart: the table
  // condition answers 330, the SDK hook 30.
  bed.Push("TotalPayNotify", R"({"PayCountToday": 1, "PayDay": 4, "DayAdd": false, "ExpireTime": 900,
                                 "PayCount": 30, "PayCountTotal": 330})");
  ASSERT_TRUE(dots.totalPay().has_value());
  EXPECT_EQ(dots.totalPay()->PayDay, 4);
  EXPECT_EQ(dots.totalPay()->PayCount, 30);
  EXPECT_EQ(dots.totalPay()->ExpireTime, 900);
  EXPECT_EQ(config::TableServices::Get().TotalRecharge(), 330);
  EXPECT_EQ(sdk::SdkHooks::Game().TotalPayCount(), 30);
  // Only id 5 is in the received list, so the claim slot is true for 5 and false for 6.
  bed.Push("SeasonTotalPayInfoNotify", R"({"Total": 12, "ExpireTime": 800, "ReceivedList": [5]})");
  EXPECT_EQ(dots.totalPaySeason()->TotalPayCount, 12);
  EXPECT_TRUE(dots.seasonTotalAwardGet(5));
  EXPECT_FALSE(dots.seasonTotalAwardGet(6));
  item::RedDotSources::Reset();
  home::HomeServices::Reset();
  config::TableServices::Get().totalRecharge = nullptr;
  sdk::SdkHooks::SetGame(nullptr);
}

// A contract slot bought through the gear rules reaches the server as a cash purchase start.
TEST(CommerceWiringTest, AContractSlotPurchaseStartsTheCashPurchase) {
  hero::HeroTestBed bed;
  InstallCommerce();
  ASSERT_TRUE(gear::ArtifactContractHelper::MakePay);
  item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/PayStore.csv");
  bed.LogIn();
  gear::ArtifactContractHelper::MakePay(bed.Agent(), "gem_648", 1, "");
  // The request is not there as soon as MakePay returns, hence the wait. The size check after it
  // also fails on a second start.
  bed.WaitRequests("PayStartRequest", 1);
  const auto sent = bed.Requests<pbproto::PayStartRequest>("PayStartRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].goodsID, "gem_648");
  EXPECT_EQ(bed.Agent().Get<commerce::PayNode>().goodsId, "gem_648");  // a priced order waits for its answer
  config::PayStoreTable::Instance().Unload();
  gear::ArtifactContractHelper::MakePay = nullptr;
}

}  // namespace
}  // namespace game
