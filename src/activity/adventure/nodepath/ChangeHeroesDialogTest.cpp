// The stronghold's hero change screen on the node-path test bed against the local game server:
// the race tabs, the cells' power, free fights and stamina looks, the confirm with and without a
// selected cell, and the rule change that closes the screen only once the server's player-value
// push has come back.
#include "activity/adventure/nodepath/ChangeHeroesDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activity/adventure/nodepath/testing/SaveAQiuScreensBed.h"
#include "config/ActivityAQiuHeroStaminaCostTable.h"
#include "devserver/GameServer.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "player/PlayerValueData.h"
#include "ui/testing/TapListItem.h"

namespace activity {
namespace change_heroes_dialog_test {

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

class ChangeHeroesDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Path().SetBag(601, 0);
    // 103 fought three times: its free fights (two) are used up and the fourth costs a key.
    bed_.ReportedHeroes({{101, 500, 0, "u1"}, {102, 900, 1, "u2"}, {103, 700, 3, "u3"}, {104, 800, 0, ""}, {109, 950, 0, ""}},
                        {{12, 102}});
    bed_.OwnHeroes({{"u1", 101, 500}, {"u2", 102, 900}, {"u3", 103, 700}});
    dialog_ = bed_.Path().Open<ChangeHeroesDialog>("ChangeHeroesDialog");
    ASSERT_TRUE(dialog_);
  }
  std::vector<std::int32_t> Shown() const {
    std::vector<std::int32_t> ids;
    for (const auto& h : dialog_->ShowHeroList) ids.push_back(h.HeroID);
    return ids;
  }
  SaveAQiuHero* Cell(int i) const { return dynamic_cast<SaveAQiuHero*>(dialog_->_list->GetItemAt(i)); }
  void TapTab(int race) { ASSERT_TRUE(ui::testkit::TapListItem(dialog_->_tabList, race)); }

  SaveAQiuScreensBed bed_{{"ItemSourceDialog"}};
  std::shared_ptr<ChangeHeroesDialog> dialog_;
};

// Tab 0 lists every reported hero by adventure power (102's reduce buff of 0.1 puts it below
// 109); a race tab keeps its race only, and a hero without a Hero row only under tab 0.
TEST_F(ChangeHeroesDialogTest, RaceTabsFilterTheReportedHeroesSortedByAdventurePower) {
  std::vector<const pbproto::SaveAQiuHeroInfo*> picked;
  dialog_->Assgin([&](const pbproto::SaveAQiuHeroInfo* h) { picked.push_back(h); }, nullptr);
  EXPECT_EQ(Shown(), (std::vector<std::int32_t>{109, 102, 104, 103, 101}));
  EXPECT_EQ(dialog_->_list->NumItems(), 5);
  TapTab(1);
  EXPECT_EQ(Shown(), (std::vector<std::int32_t>{102, 101}));
  TapTab(2);
  EXPECT_EQ(Shown(), (std::vector<std::int32_t>{103}));
  TapTab(0);
  EXPECT_EQ(Shown().size(), 5u);
  EXPECT_TRUE(picked.empty());
}

// A cell: the owned hero's name, the power with buffs, free fights left (negative once used
// up), the next fight's cost and the stamina look; the stronghold's hero is marked.
TEST_F(ChangeHeroesDialogTest, CellsShowFreeFightsCostsAndTheStrongholdsHero) {
  const pbproto::SaveAQiuHeroInfo current = bed_.Data().HeroDic.at(103);
  dialog_->Assgin(nullptr, &current);
  TapTab(0);
  // Order: 109, 102, 104, 103, 101.
  SaveAQiuHero* ben = Cell(1);
  SaveAQiuHero* cat = Cell(3);
  SaveAQiuHero* ann = Cell(4);
  ASSERT_TRUE(ben && cat && ann);
  EXPECT_EQ(ben->_title->Text(), "Ben");
  EXPECT_EQ(ben->_force->Text(), "810");
  EXPECT_EQ(ann->_txtCostNum->Text(), "2");
  EXPECT_EQ(Page(ann->_needPs), 0);
  EXPECT_EQ(Page(ann->_state), 0);
  EXPECT_EQ(cat->_txtCostNum->Text(), "-1");
  EXPECT_EQ(cat->_psNum->Text(), "1");
  EXPECT_EQ(Page(cat->_needPs), 2) << "no key held";
  EXPECT_EQ(Page(cat->_state), 1);
  EXPECT_EQ(dialog_->_psNum->Text(), "0");

  bed_.Path().SetBag(601, 3);
  dialog_->Refresh();
  EXPECT_EQ(Page(Cell(3)->_needPs), 1) << "the key is held";
  EXPECT_EQ(dialog_->_psNum->Text(), "3");

  bed_.Path().Tap(dialog_->_add);
  bed_.Loop().StepUntil([] { return NodePathTestBed::IsOpen("ItemSourceDialog"); });
  EXPECT_TRUE(NodePathTestBed::IsOpen("ItemSourceDialog"));
}

// Fights counted at the int's ends: the free fights left and the next fight's cost row are held
// at the ends instead of overflowing.
TEST_F(ChangeHeroesDialogTest, FightCountsAtTheIntsEndsAreHeld) {
  struct Case {
    int battleTimes;
    std::string freeLeft;
  };
  for (const Case& c : {Case{-2147483647 - 1, "2147483647"}, Case{2147483647, "-2147483645"}}) {
    SCOPED_TRACE(c.battleTimes);
    bed_.ReportedHeroes({{101, 500, c.battleTimes, "u1"}});
    dialog_->Refresh();
    TapTab(0);
    SaveAQiuHero* ann = Cell(0);
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->_txtCostNum->Text(), c.freeLeft);
  }
}

// The season table loaded again while the screen shows, with a stamina cost table of the new load:
// the next render of the list shows the new load's cost of the next fight.
TEST_F(ChangeHeroesDialogTest, ARenderAfterAReloadOfTheSeasonTableShowsTheNewLoadsCost) {
  dialog_->Assgin(nullptr, nullptr);
  TapTab(0);
  ASSERT_TRUE(Cell(3));
  ASSERT_EQ(Cell(3)->_psNum->Text(), "1");
  bed_.Path().ReloadSeasons();
  bed_.Path().Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityAQiuHeroStaminaCostTable,
                           "ID,CostTimes,Cost,Award\nint32,List<int32>,List<int32>,List<int32>\na,b,c,d\n,,,\n"
                           "1,\"0,2\",,\n2,\"3,5\",\"601,4\",\n");
  dialog_->_list->RefreshVirtualList();
  ASSERT_TRUE(Cell(3));
  EXPECT_EQ(Cell(3)->_psNum->Text(), "4");
}

// Confirming without a selected cell neither calls back nor closes; with one it hands on that
// hero and closes.
TEST_F(ChangeHeroesDialogTest, ConfirmHandsOnTheSelectedHeroOnly) {
  std::vector<std::int32_t> picked;
  dialog_->Assgin([&](const pbproto::SaveAQiuHeroInfo* h) { picked.push_back(h ? h->HeroID : -1); }, nullptr);
  bed_.Path().Tap(dialog_->_refreshBtn);
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(picked.empty());
  EXPECT_TRUE(NodePathTestBed::IsOpen("ChangeHeroesDialog"));

  TapTab(1);
  bed_.Path().Tap(Cell(1));
  bed_.Path().Tap(dialog_->_refreshBtn);
  EXPECT_EQ(picked, (std::vector<std::int32_t>{101}));
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(NodePathTestBed::IsOpen("ChangeHeroesDialog"));
}

// A rule change is sent as the player value of the season; the screen stays open until the
// server's push comes back, then calls back with no hero, tips and closes.
TEST_F(ChangeHeroesDialogTest, ARuleChangeClosesOnlyOnThePlayerValuePush) {
  std::vector<std::int32_t> picked;
  dialog_->Assgin([&](const pbproto::SaveAQiuHeroInfo* h) { picked.push_back(h ? h->HeroID : -1); }, nullptr);
  ASSERT_TRUE(dialog_->_combox);
  dialog_->_combox->SetItems({"strongest", "freest", "cheapest"});  // the package's texts
  dialog_->OnShow();
  EXPECT_EQ(dialog_->_combox->SelectedIndex(), 0) << "no stored rule";
  bed_.Loop().Server().StallAnswers(true);
  ASSERT_TRUE(dialog_->_combox->Pick(2));
  EXPECT_TRUE(dialog_->WaitPlayValueDirty);
  bed_.Loop().StepFrames(5);
  EXPECT_TRUE(NodePathTestBed::IsOpen("ChangeHeroesDialog"));
  EXPECT_TRUE(picked.empty());
  auto sent = bed_.Path().Sent<pbproto::PlayerValueSetRequest>("PlayerValueSetRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, pbproto::PlayerValueType::PlayerValueSaveAQiuChooseHeroRules);
  EXPECT_EQ(sent[0].subType, 23);
  EXPECT_EQ(sent[0].value, 2u);

  bed_.Loop().Server().StallAnswers(false);
  bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen("ChangeHeroesDialog"); });
  EXPECT_FALSE(NodePathTestBed::IsOpen("ChangeHeroesDialog"));
  EXPECT_EQ(picked, (std::vector<std::int32_t>{-1}));
  EXPECT_EQ(bed_.Path().Bed().Agent().Get<player::PlayerValueData>().GetIntValue(
                pbproto::PlayerValueType::PlayerValueSaveAQiuChooseHeroRules, 23),
            2);
  const auto& tips = bed_.Path().Tips();
  EXPECT_NE(std::find(tips.begin(), tips.end(), "SaveAQiuChallengeCount"), tips.end());

  // Shown again, the screen reads the stored rule.
  auto again = bed_.Path().Open<ChangeHeroesDialog>("ChangeHeroesDialog");
  ASSERT_TRUE(again);
  again->_combox->SetItems({"strongest", "freest", "cheapest"});
  again->OnShow();
  EXPECT_EQ(again->_combox->SelectedIndex(), 2);
}

}  // namespace change_heroes_dialog_test
}  // namespace activity
