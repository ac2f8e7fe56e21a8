#include <gtest/gtest.h>

#include "commerce/DrawCardHelper.h"
#include "commerce/GachaScreens.h"
#include "commerce/TenGoodsDialog.h"
#include "commerce/testing/SummonTestBed.h"
#include "config/HeroTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicTable.h"
#include "config/rules/Commerce.h"
#include "core/GameAgent.h"
#include "data/params/Commerce.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/ui/NewRelicDialog.h"
#include "gear/relics/ui/RelicItem.h"
#include "hero/ui/PreviewDialog.h"
#include "item/BuyHelper.h"
#include "item/ItemCells.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemShowData.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/draw.pb.h"
#include "net/messages/relic.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/testing/WidgetTestPackages.h"

namespace commerce {
namespace {

namespace P = config::ClientParameterTable;

platform::Task<> OpenResults(std::int32_t count, std::int32_t poolCount) {
  auto dialog = co_await ui::UIHelper::OpenDialog<TenGoodsDialog>();
  if (dialog) dialog->Assign(count, poolCount);
}

class TenGoodsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("DrawMaxDesc,No more draws\nJewelryCount,{0}\n");
    savedTitles_ = P::DrawTitle;
    P::DrawTitle = {"Summon ", "Relic ", "Event "};
    savedHeroMax_ = config::ParameterTable::HeroCountMax;
    config::ParameterTable::HeroCountMax = 100;
    item::LoadFixtureTable(config::HeroTable::Instance(), "tables/Hero.csv");
    platform::UIPackage::AddPackageFromFile(widget::WidgetTestPackages::DataDir() + "Gacha.json");
    bed_.AddRow("TenGoodsDialog", "Gacha");
    bed_.AddRow("GachaCombineDialog", "Gacha");
    bed_.Items().AddRow("NewHeroDialog");
    bed_.Items().AddDialogTypes({ui::MakeDialogType<TenGoodsDialog>("TenGoodsDialog"),
                                 ui::MakeDialogType<GachaCombineDialog>("GachaCombineDialog"),
                                 ui::MakeDialogType<hero::NewHeroDialog>("NewHeroDialog")});
    // The reward road as the start-up wires it.
    item::ItemShowServices& shown = item::ItemShowServices::Get();
    shown.currentPool = [] { return DrawCardHelper::CurrentPool; };
    shown.poolCount = [] { return DrawCardHelper::PoolCount; };
    shown.openTenGoodsDialog = [](std::int32_t count, std::int32_t poolCount) { OpenResults(count, poolCount).Forget(); };
    bed_.LogIn();
    bed_.SetBag(24, 100);
    bed_.SetDraw(1, 0, net::ServerTimeHelper::unixTime() + 3600);
    DrawCardHelper::CurrentPool = 1;
    DrawCardHelper::PoolCount = 10;
  }
  void TearDown() override {
    P::DrawTitle = savedTitles_;
    config::ParameterTable::HeroCountMax = savedHeroMax_;
    config::HeroTable::Instance().Unload();
    item::ItemShowServices::Reset();
    platform::UIPackage::RemovePackage("Gacha");
  }
  // A draw push of ten results, a never-owned five-star hero at `heroAt` (and `heroAt2`).
  void PushTen(int heroAt, int heroAt2 = -1) {
    std::string list;
    for (int i = 0; i < 10; ++i) {
      if (i) list += ",";
      list += R"({"ItemID": )" + std::to_string(i == heroAt || i == heroAt2 ? 4001 : 2001) + R"(, "Num": 1})";
    }
    // Sent without the push's settle, whose real-time stretch of frames would reveal cells
    // before the test looks; WaitResults steps until the results show.
    ASSERT_TRUE(bed_.Loop().Server().PushJson(bed_.Loop().LastSession(), "ItemShowNotify",
                                              R"({"showType": 3, "infoList": [)" + list + "]}"));
  }
  std::shared_ptr<TenGoodsDialog> WaitResults() {
    std::shared_ptr<TenGoodsDialog> d;
    EXPECT_TRUE(bed_.Loop().StepUntil([&] {
      d = std::dynamic_pointer_cast<TenGoodsDialog>(ui::UIDialogManager::Instance().GetDialog("TenGoodsDialog"));
      return d && !d->revealed.empty();  // shown (its open transition may still run)
    }));
    return d;
  }
  std::shared_ptr<hero::NewHeroDialog> NewHero() {
    return std::dynamic_pointer_cast<hero::NewHeroDialog>(ui::UIDialogManager::Instance().GetDialog("NewHeroDialog"));
  }
  bool NewHeroOpen() {
    auto d = NewHero();
    return d && d->state == ui::State::Visible;
  }
  // Frames of 1/60 s until the cell is revealed; -1 when it is not within `limit` frames.
  int FramesUntilRevealed(TenGoodsDialog& d, int cell, int limit = 120) {
    for (int f = 0; f <= limit; ++f) {
      if (std::find(d.revealed.begin(), d.revealed.end(), cell) != d.revealed.end()) return f;
      bed_.Loop().StepFrames(1);
    }
    return -1;
  }

  SummonTestBed bed_;
  std::vector<std::string> savedTitles_;
  std::int32_t savedHeroMax_ = 0;
};

// Cells come 0.6 s apart; a never-owned five-star hero stops the reveal, its notice opens
// 500 ms later, and the reveal goes on once the notice is closed.
TEST_F(TenGoodsDialogTest, TheRevealStopsForANewHeroAndGoesOnWhenItsNoticeCloses) {
  PushTen(4);
  auto d = WaitResults();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_showNum, 10);
  EXPECT_EQ(d->_showNum2, 10);
  // The frames between successive cells, from the first cell seen on.
  const std::size_t first = d->revealed.size();
  ASSERT_LT(first, 4u);
  int last = -1;
  for (std::size_t cell = first; cell <= 4; ++cell) {
    const int frames = FramesUntilRevealed(*d, static_cast<int>(cell));
    ASSERT_GE(frames, 0) << cell;
    if (last >= 0 || cell > first) {
      EXPECT_GE(frames, 34) << cell;
      EXPECT_LE(frames, 38) << cell;
    }
    last = frames;
  }
  EXPECT_EQ(d->revealed, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(d->_isPause);
  EXPECT_FALSE(NewHeroOpen());
  bed_.Loop().StepFrames(20);  // 333 ms
  EXPECT_FALSE(NewHeroOpen());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return NewHeroOpen(); }));
  EXPECT_EQ(NewHero()->_heroItemID, 4001);
  bed_.Loop().StepFrames(60);  // paused while the notice shows
  EXPECT_EQ(d->revealed.size(), 5u);
  NewHero()->DoClose();
  EXPECT_FALSE(d->_isPause);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->revealed.size(), 6u);  // the time gathered while paused shows the next at once
}

// A skip fills every cell and keeps the marks; draw again then shows the skipped new results
// one after another without drawing; pressed after the reveal it shows them and draws.
TEST_F(TenGoodsDialogTest, DrawAgainShowsTheSkippedNewResultsFirst) {
  PushTen(5, 8);
  auto d = WaitResults();
  ASSERT_NE(d, nullptr);
  d->_skipBtn->FireClick();
  EXPECT_EQ(d->_showIndex, 9);
  EXPECT_EQ(d->_list->NumItems(), 10);
  EXPECT_EQ(d->revealed.back(), 9);
  ASSERT_EQ(d->_data->IsNew.size(), 10u);
  EXPECT_TRUE(d->_data->IsNew[5]);
  EXPECT_TRUE(d->_data->IsNew[8]);
  auto cell = [&](int i) { return d->_list->GetItemAt(i)->AsCom()->GetController("state")->SelectedIndex(); };
  EXPECT_EQ(cell(5), 1);
  EXPECT_EQ(cell(8), 1);
  EXPECT_EQ(cell(4), 0);

  // Mid-reveal: back to the start of a fresh ten.
  d->Reset();
  d->_showIndex = 1;
  d->_moreBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return NewHeroOpen(); }));
  EXPECT_EQ(d->_showIndex, 9);  // the reveal completed
  NewHero()->DoClose();
  bed_.Loop().StepFrames(3);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return NewHeroOpen(); }));  // the second one
  NewHero()->DoClose();
  bed_.Step();
  EXPECT_TRUE(bed_.Game().ReceivedOf("DrawRequest").empty());

  PushTen(3);
  bed_.Loop().Settle();  // the new ten land before the skip
  d->_skipBtn->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_showIndex >= 9; }));
  d->_moreBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return NewHeroOpen(); }));
  ASSERT_TRUE(bed_.Items().WaitSent("DrawRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::DrawRequest>("DrawRequest")[0].times, 10);
}

// Draw again shows the first skipped new hero; the reveal closes and goes while its notice is up.
// The notice's follow-up, two frames after the notice closes, opens no second notice (it once ran
// through the freed reveal).
TEST_F(TenGoodsDialogTest, TheNextNewResultWaitsForALiveReveal) {
  PushTen(5, 8);
  auto d = WaitResults();
  ASSERT_NE(d, nullptr);
  d->_skipBtn->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_showIndex >= 9; }));
  d->_moreBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return NewHeroOpen(); }));
  ui::UIDialogManager::Instance().Close(d);
  std::weak_ptr<ui::UIDialog> gone = d;
  d.reset();
  bed_.Loop().StepFrames(2);
  NewHero()->DoClose();
  for (int f = 0; f < 30 && !gone.expired(); ++f) bed_.Loop().StepFrames(1);
  EXPECT_TRUE(gone.expired());
  bed_.Loop().StepFrames(10);
  EXPECT_FALSE(NewHeroOpen());
}

// Several results fill the list from its top left; a single one sits in its middle.
TEST_F(TenGoodsDialogTest, ASingleResultIsCentredAndSeveralStartTopLeft) {
  PushTen(-1);
  auto d = WaitResults();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_list->GetAlign(), platform::GList::Align::Left);
  EXPECT_EQ(d->_list->GetVerticalAlign(), platform::GList::VertAlign::Top);
  d->_skipBtn->FireClick();
  d->_skipBtn->FireClick();
  bed_.Loop().StepFrames(3);

  DrawCardHelper::PoolCount = 1;
  ASSERT_TRUE(bed_.Loop().Server().PushJson(bed_.Loop().LastSession(), "ItemShowNotify",
                                            R"({"showType": 3, "infoList": [{"ItemID": 2001, "Num": 1}]})"));
  d = WaitResults();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_list->GetAlign(), platform::GList::Align::Center);
  EXPECT_EQ(d->_list->GetVerticalAlign(), platform::GList::VertAlign::Middle);
  d->_skipBtn->FireClick();  // one result: the first skip closes
  bed_.Loop().StepFrames(3);
  EXPECT_NE(d->state, ui::State::Visible);
}

// Results of a season activity's pool (no DrawPool row): the draw again shows and charges the
// season's first pool, with the activity title, and sends the season's own draw within its limit.
TEST_F(TenGoodsDialogTest, DrawAgainOnAnActivityPoolUsesTheSeasonsPool) {
  constexpr std::int32_t kPool = 7001;
  struct Case {
    const char* name;
    std::int32_t used;   // draws already made in the pool
    std::int64_t owned;  // of the cost item 24
    bool drawn;
    const char* tip;
  };
  const Case cases[] = {
      {"room and money", 0, 100, true, nullptr},
      {"the limit would be passed", 15, 100, false, "No more draws"},
      {"short of the cost", 0, 5, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<std::int32_t>> draws;
    std::vector<std::int32_t> charged;
    TenGoodsServices& services = TenGoodsServices::Get();
    services.activityPool = [] { return std::optional<TenGoodsServices::ActivityPool>({1203, {24, 1}, 20}); };
    services.activityEnoughBuy = [&](const std::vector<std::int32_t>& cost, std::int32_t count) {
      charged.push_back(count);
      return item::BuyHelper::GetMoneyNum(bed_.Agent(), cost[0]) >= count * cost[1];
    };
    services.activityDrawCard = [&](std::int32_t activityId, std::int32_t pool, std::int32_t count) {
      draws.push_back({activityId, pool, count});
    };
    bed_.SetBag(24, c.owned);
    bed_.SetDraw(kPool, c.used, 0);
    bed_.Tips().clear();
    DrawCardHelper::CurrentPool = kPool;
    DrawCardHelper::PoolCount = 10;
    PushTen(-1);
    auto d = WaitResults();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->_moreBtn->_num->Text(), "x10");
    EXPECT_EQ(d->_moreBtn->_title->Text().rfind("Event ", 0), 0u) << d->_moreBtn->_title->Text();
    EXPECT_EQ(d->_moreBtn->_enough->SelectedIndex(), c.owned >= 10 ? 1 : 0);
    EXPECT_EQ(d->_moreBtn->_redDot->SelectedIndex(), c.owned >= 10 && c.used + 10 <= 20 ? 1 : 0);
    d->_skipBtn->FireClick();
    d->_moreBtn->Content()->FireClick();
    EXPECT_EQ(charged, (std::vector<std::int32_t>{10}));
    if (c.drawn) {
      EXPECT_EQ(draws, (std::vector<std::vector<std::int32_t>>{{1203, kPool, 10}}));
      EXPECT_TRUE(d->_data->LastShowInfos.empty());
    } else {
      EXPECT_TRUE(draws.empty());
    }
    bed_.Step();
    if (c.tip) {
      EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{c.tip}));
    }
    EXPECT_TRUE(bed_.Game().ReceivedOf("DrawRequest").empty());
    d->Close();
    bed_.Loop().StepFrames(3);
    TenGoodsServices::Reset();
  }
}

TEST_F(TenGoodsDialogTest, TheSecondSkipClosesAndStartsTheFlyEffect) {
  auto screen = bed_.Open<GachaCombineDialog>();
  ASSERT_NE(screen, nullptr);
  PushTen(-1);
  auto d = WaitResults();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_moreBtn->_num->Text(), "x10");  // the package's "x{count}"
  EXPECT_EQ(d->_moreBtn->_enough->SelectedIndex(), 1);
  d->_skipBtn->FireClick();
  EXPECT_FALSE(screen->_startMove);
  d->_skipBtn->FireClick();
  EXPECT_TRUE(screen->_startMove);
  EXPECT_TRUE(screen->_vfx->Visible());
  bed_.Loop().StepFrames(3);
  EXPECT_NE(d->state, ui::State::Visible);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !screen->_startMove; }));
  EXPECT_FALSE(screen->_vfx->Visible());
  EXPECT_EQ(screen->_vfx->X(), screen->_start->X());
}

}  // namespace
}  // namespace commerce

namespace commerce {
namespace {

// A drawn relic the player already holds shows as its pieces, the count of its first star row;
// one not held shows as the relic.
TEST_F(TenGoodsDialogTest, AHeldRelicShowsAsItsPieces) {
  item::LoadFixtureTable(config::RelicTable::Instance(), "commerce/Relic.csv");
  item::LoadFixtureTable(config::RelicStarTable::Instance(), "commerce/RelicStar.csv");
  item::UnitItem::Register("ui://Gacha/Unit_GachaItem");  // the plain item cell
  item::UnitItem::InstallItemCells();
  for (auto& [kind, url] : item::ItemCells::Get().urls) url = "ui://Gacha/Unit_GachaItem";
  item::ItemCells::Get().urls[item::ItemCellKind::Item] = "ui://Gacha/Unit_GachaItem";
  auto component = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Gacha", "Unit_RoleCamp"));
  ASSERT_NE(component, nullptr);
  auto cell = ui::UIObjectWrap<platform::GComponent>::Create<TenGoodItem>(component.get());
  auto icon = [&] {
    platform::GComponent* shown = cell->_item ? cell->_item->Component() : nullptr;
    auto* loader = shown ? dynamic_cast<platform::GLoader*>(shown->GetChild("icon")) : nullptr;
    return loader ? loader->Url() : std::string("(none)");
  };
  cell->SetItem(item::ItemWrapInfo(5001, 1), false, true);
  EXPECT_EQ(icon(), "icon/relic77");
  bed_.Agent().Get<gear::RelicData>();
  bed_.Push("RelicNotify", R"({"isInit": true, "infoList": [{"RelicID": 77, "Star": 0, "Level": 1, "Piece": 0, "Mul": 0}]})");
  cell->SetItem(item::ItemWrapInfo(5001, 1), false, true);
  EXPECT_EQ(icon(), "icon/shard77");
  EXPECT_EQ(cell->_itemId, 5001);
  config::RelicTable::Instance().Unload();
  config::RelicStarTable::Instance().Unload();
  item::ItemCells::Reset();
  platform::UIObjectFactory::Clear();
}

// The result cell by kind: a relic cell marks a drawn relic on its second page and lets its inner
// cell open the tip; a plain item cell opens the tip unless it is a hero card; a hero opens none.
TEST_F(TenGoodsDialogTest, EachResultCellKindGetsItsMarksAndItsDefaultClick) {
  item::LoadFixtureTable(config::RelicTable::Instance(), "commerce/Relic.csv");
  item::LoadFixtureTable(config::RelicStarTable::Instance(), "commerce/RelicStar.csv");
  item::UnitItem::Register("ui://Gacha/Unit_GachaItem");
  gear::RelicItem::Register("ui://Gacha/Unit_GachaRelic");
  item::UnitItem::InstallItemCells();
  auto component = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Gacha", "Unit_RoleCamp"));
  ASSERT_NE(component, nullptr);
  auto cell = ui::UIObjectWrap<platform::GComponent>::Create<TenGoodItem>(component.get());
  struct Case {
    const char* what;
    std::int32_t itemId;
    const char* cellUrl;
    int state2;       // -1: no relic cell
    bool innerClick;  // the relic cell's inner cell opens the tip
    bool click;       // the shown cell itself opens the tip
  };
  const Case cases[] = {
      {"a relic in a relic cell", 5001, "ui://Gacha/Unit_GachaRelic", 1, true, false},
      {"relic pieces in a relic cell", 5101, "ui://Gacha/Unit_GachaRelic", 0, true, false},
      {"a plain item", 2001, "ui://Gacha/Unit_GachaItem", -1, false, true},
      {"a hero", 4001, "ui://Gacha/Unit_GachaItem", -1, false, false},
  };
  for (const Case& c : cases) {
    for (auto& [kind, url] : item::ItemCells::Get().urls) url = c.cellUrl;
    item::ItemCells::Get().urls[item::ItemCellKind::Item] = c.cellUrl;
    cell->_item->SetUrl("");
    cell->SetItem(item::ItemWrapInfo(c.itemId, 1), false, true);
    auto* shown = dynamic_cast<item::UnitItem*>(cell->_item->Component());
    ASSERT_NE(shown, nullptr) << c.what;
    EXPECT_EQ(shown->_customClickAction != nullptr, c.click) << c.what;
    auto* relic = dynamic_cast<gear::RelicItem*>(shown);
    EXPECT_EQ(relic ? relic->_state2->SelectedIndex() : -1, c.state2) << c.what;
    auto* inner = relic ? dynamic_cast<item::UnitItem*>(relic->item) : nullptr;
    EXPECT_EQ(inner && inner->_customClickAction != nullptr, c.innerClick) << c.what;
  }
  config::RelicTable::Instance().Unload();
  config::RelicStarTable::Instance().Unload();
  item::ItemCells::Reset();
  platform::UIObjectFactory::Clear();
}

// A tap on the result cell itself opens the tip of its item; a cell its filler gave no item (the
// totem collection's reveal fills only the look) opens none.
TEST_F(TenGoodsDialogTest, ATapOnTheResultCellOpensTheTipOfItsItemOnly) {
  bed_.Items().AddRow("ItemDetailTipDialog");
  bed_.Items().AddDialogTypes({ui::MakeDialogType<item::ItemDetailTipDialog>("ItemDetailTipDialog")});
  auto tipOpen = [] { return ui::UIDialogManager::Instance().GetDialog("ItemDetailTipDialog") != nullptr; };
  for (const bool withItem : {false, true}) {
    auto component = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Gacha", "Unit_RoleCamp"));
    ASSERT_NE(component, nullptr);
    auto cell = ui::UIObjectWrap<platform::GComponent>::Create<TenGoodItem>(component.get());
    if (withItem) cell->SetItem(item::ItemWrapInfo(2001, 1), false, true);
    component->FireClick();
    bed_.Loop().StepFrames(10);
    EXPECT_EQ(tipOpen(), withItem) << (withItem ? "an item's cell" : "a cell without an item");
  }
  ui::UIHelper::CloseDialog("ItemDetailTipDialog", true);
}

// A relic the player has only collected pieces of stops the reveal as a new hero does: its
// notice opens after the wait, and the reveal goes on once the notice is confirmed.
TEST_F(TenGoodsDialogTest, TheRevealStopsForANewRelicAndGoesOnWhenItsNoticeCloses) {
  item::LoadFixtureTable(config::RelicTable::Instance(), "commerce/Relic.csv");
  item::LoadFixtureTable(config::RelicStarTable::Instance(), "commerce/RelicStar.csv");
  bed_.Items().AddRow("NewRelicDialog");
  bed_.Items().AddDialogTypes({ui::MakeDialogType<gear::NewRelicDialog>("NewRelicDialog")});
  // As the start-up wires it: a relic record below star 0 is not obtained yet.
  item::ItemShowServices::Get().relicNotObtained = [](std::int32_t relicId) {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::RelicInfo* info = agent ? agent->Get<gear::RelicData>().GetInfo(relicId) : nullptr;
    return info && info->Star < 0;
  };
  bed_.Agent().Get<gear::RelicData>();
  bed_.Push("RelicNotify", R"({"isInit": true, "infoList": [{"RelicID": 77, "Star": -1, "Level": 1, "Piece": 3, "Mul": 0}]})");
  std::string list;
  for (int i = 0; i < 10; ++i)
    list += std::string(i ? "," : "") + R"({"ItemID": )" + (i == 2 ? "5001" : "2001") + R"(, "Num": 1})";
  bed_.Push("ItemShowNotify", R"({"showType": 3, "infoList": [)" + list + "]}");
  auto d = WaitResults();
  ASSERT_NE(d, nullptr);
  ASSERT_GE(FramesUntilRevealed(*d, 2), 0);
  EXPECT_TRUE(d->_isPause);
  std::shared_ptr<gear::NewRelicDialog> notice;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    notice = ui::UIHelper::GetDialog<gear::NewRelicDialog>();
    return notice && notice->state == ui::State::Visible;
  }));
  EXPECT_EQ(notice->_RelicItemID, 5001);
  bed_.Loop().StepFrames(60);  // paused while the notice shows
  EXPECT_EQ(d->revealed.size(), 3u);
  notice->Confirm();
  EXPECT_FALSE(d->_isPause);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->revealed.size(), 4u);
  config::RelicTable::Instance().Unload();
  config::RelicStarTable::Instance().Unload();
}

}  // namespace
}  // namespace commerce
