#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "contest/champ/ChampRankDialog.h"
#include "contest/champ/ChampViewHelper.h"
#include "contest/testing/ChampTestBed.h"
#include "home/DialogByName.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"
#include "social/rank/ClanRankItem.h"
#include "social/rank/RankData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapListItem.h"

namespace contest {
namespace detail_ChampRankDialogTest {

using RT = pbproto::RankType;

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// The ranking screen over its packages (ChampRank, ClanRank) against the local server's
// championship script: the score ranking answers five entries (900, 400, 120, 50 and Ann's own
// 10 at rank 5), the win-rate ranking one entry (75%, 3 of 4) with Ann unranked.
class ChampRankDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"IconHead", "ClanRank", "ChampRank"}) {
      ASSERT_TRUE(platform::UIPackage::GetByName(name) ||
                  platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"));
    }
    social::UnitHead::Register();
    social::RegisterClanRankWidgets();
    ui::UITemplateRow& row = bed_.Items().Player().Rows()["ChampRankDialog"];
    row.Name = "ChampRankDialog";
    row.Package = {"ChampRank", "ClanRank", "IconHead"};
    row.Component = "ChampRankDialog";
    row.Layer = ui::DialogLayer::Popop;
    bed_.Items().AddDialogTypes({ui::MakeDialogType<ChampRankDialog>("ChampRankDialog")});
    player::PlayerTestBed::LoadTexts("MaxNum,{0}/{1}\nServerName,S{0}\n");
    // Season 2's degrees start at 100; season 1's rows (from 0) must not be read.
    ChampTestBed::LoadDegrees(
        "1,\"1,1\",Old,old.png,0,\n11,\"2,2\",Bronze,bronze.png,100,\n12,\"2,2\",Silver,silver.png,300,\n"
        "13,\"2,2\",Gold,gold.png,800,\n");
    bed_.LogIn("t-ann");
    bed_.PushInfo(R"({"Season": 2})");
    bed_.Step();
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("ChampRankDialog", true);
    bed_.Loop().StepFrames(2);
  }
  std::shared_ptr<ChampRankDialog> Open() {
    auto task = ChampViewHelper::OpenRankDialog();
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return std::dynamic_pointer_cast<ChampRankDialog>(ui::UIDialogManager::Instance().GetDialog("ChampRankDialog"));
  }
  std::size_t Asked() { return bed_.Loop().Server().ReceivedOf("RankRequest").size(); }
  void TapTab(ChampRankDialog& d, int index) { ASSERT_TRUE(ui::testkit::TapListItem(d._btnList, index)) << "tab " << index; }

  ChampTestBed bed_;
};

// The score page: the first three on crowns with their degree icons, the rest as rows, the own
// row ranked; a score below the season's lowest degree has no icon.
TEST_F(ChampRankDialogTest, TheScorePageShowsCrownsRowsAndTheSeasonsDegreeIcons) {
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_btnList->NumItems(), 2);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->myInfo != nullptr; }));
  EXPECT_EQ(Page(d->_style), 0);
  EXPECT_EQ(Page(d->_state), 0);
  EXPECT_EQ(d->_player1->_degreeIcon->Url(), "gold.png");
  EXPECT_EQ(d->_player2->_degreeIcon->Url(), "silver.png");
  EXPECT_EQ(d->_player3->_degreeIcon->Url(), "bronze.png");
  EXPECT_TRUE(d->_player1->isChampData);
  ASSERT_EQ(d->_rankList->NumItems(), 2);
  auto* fourth = dynamic_cast<social::ClanRankItem*>(d->_rankList->GetItemAt(0));
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->_name->Text(), "Fay");
  EXPECT_EQ(fourth->_degreeIcon->Url(), "");  // 50: below season 2's lowest degree
  EXPECT_EQ(d->_self->_rank->Text(), "5");
  EXPECT_EQ(Page(d->_self->_state), 1);
  EXPECT_EQ(Page(d->_self->_style2), 0);
  EXPECT_EQ(d->CheckDegreeIconUrl(300), "silver.png");
  EXPECT_EQ(d->CheckDegreeIconUrl(99), "");
}

// The bet page lists every entry with its win rate; an unranked own row takes the second style.
TEST_F(ChampRankDialogTest, TheBetPageListsEveryEntryWithItsWinRate) {
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->myInfo != nullptr; }));
  TapTab(*d, 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->myInfo && d->myInfo->Rank == 0; }));
  EXPECT_EQ(Page(d->_style), 1);
  ASSERT_EQ(d->_rankList->NumItems(), 1);
  auto* row = dynamic_cast<social::ClanRankItem*>(d->_rankList->GetItemAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_value->Text(), "75%");
  EXPECT_EQ(row->_value2->Text(), "3/4");
  EXPECT_EQ(d->_self->_value->Text(), "0%");
  EXPECT_EQ(Page(d->_self->_state), 0);
  // A second tap on the bet page: its own record is held at rank 0.
  TapTab(*d, 1);
  EXPECT_EQ(Page(d->_self->_style2), 1);
}

// The feature entry opens the screen by row name with the two rank types: it shows the
// championship's two pages and asks the first page's ranking once.
TEST_F(ChampRankDialogTest, TheFeatureEntryOpensTheTwoPages) {
  auto task = home::DialogByName::Open("ChampRankDialog",
                                       ui::UIDialog::Args(std::vector<RT>{RT::RankChampScore, RT::RankChampBetWinRate}));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto d = std::dynamic_pointer_cast<ChampRankDialog>(task.Result());
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_pages.size(), 2u);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->myInfo != nullptr; }));
  EXPECT_EQ(Asked(), 1u);
}

// A tab switch before the answer fires the pending callback at once: the newly selected page is
// drawn from what is held for its ranking, and its own request follows.
TEST_F(ChampRankDialogTest, ATabSwitchBeforeTheAnswerDrawsTheHeldRankingAndAsksAgain) {
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->myInfo != nullptr; }));
  TapTab(*d, 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->myInfo && d->myInfo->Rank == 0; }));
  const std::size_t asked = Asked();
  TapTab(*d, 0);  // the score page's request is pending ...
  TapTab(*d, 1);  // ... and fires at once, drawing the bet page from its held list
  EXPECT_EQ(d->list->size(), 1u);
  EXPECT_EQ(d->myInfo->Rank, 0);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Asked() == asked + 2; }));
}

}  // namespace detail_ChampRankDialogTest
}  // namespace contest
