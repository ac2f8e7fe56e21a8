// The temple's sweep and drop-rate dialogs over their package against the local game server:
// the drops of the passed level and the sweep request, the locked qualities before a pass with
// their progress, the rates as percentages with three decimals, the top stage, and the tabs.
#include <gtest/gtest.h>

#include "config/TempleLevelTable.h"
#include "config/TempleTable.h"
#include "core/GameAgent.h"
#include "data/params/ModesTemple.h"
#include "modes/temple/TempleData.h"
#include "modes/temple/TempleDialogs.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/enums.pb.h"
#include "net/messages/temple.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"

namespace modes {
namespace {

using Race = pbproto::HeroRaceType;

class TempleDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::TempleTable::Instance(), "Race,Order,TempleName\n\n\n\n1,3,Water\n2,5,Fire\n");
    // Water: levels 1 to 4 (stages 1, 1, 2, 3); fire: one level.
    player::LoadCsvText(config::TempleLevelTable::Instance(),
                        "ID,TempleRace,Level,ShowAward,ShowDropProb,ProbabilityStage,Season\n\n\n\n"
                        "1,1,1,\"50,51\",\"0.5,0.1,0\",1,1\n2,1,2,\"60,61\",\"0.4,0.0125,0\",1,1\n"
                        "3,1,3,\"70\",\"0.3,0.2,0.05\",2,1\n4,1,4,\"80\",\"0.2,0.3,0.1\",3,1\n5,2,1,\"90\",\"1,0,0\",1,1\n");
    saved_ = {config::ClientParameterTable::TempleDropQualitySeason, config::ClientParameterTable::TempleDropQualityUnlockLevel};
    config::ClientParameterTable::TempleDropQualitySeason = {1, 1, 1};
    config::ClientParameterTable::TempleDropQualityUnlockLevel = {0, 2, 5};
    bed_.LogIn();
    bed_.Modes().Push("TempleBaseNotify", R"({"PassedTimes": 0, "SweepTimes": 0, "TodayOrder": 3})");
    bed_.Step(2);
  }
  void TearDown() override {
    config::ClientParameterTable::TempleDropQualitySeason = saved_.first;
    config::ClientParameterTable::TempleDropQualityUnlockLevel = saved_.second;
    config::TempleTable::Instance().Unload();
    config::TempleLevelTable::Instance().Unload();
  }
  void Passed(const std::string& race, std::int32_t level) {
    bed_.Modes().Push("TempleRaceNotify", "{\"IsInit\": false, \"Race\": [{\"Race\": \"" + race +
                                              "\", \"PassedLevel\": " + std::to_string(level) + "}]}");
    bed_.Step(2);
  }
  TempleProbabilityItem* Row(TempleProbabilityDialog& d, int i) {
    return dynamic_cast<TempleProbabilityItem*>(d._list->GetChildAt(i));
  }
  ModeScreensBed bed_;
  std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>> saved_;
};

TEST_F(TempleDialogsTest, TheSweepShowsThePassedLevelsDropsAndSendsTheRequest) {
  auto dialog = bed_.Open<TempleMopUpDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(Race::HeroRaceWater);
  EXPECT_TRUE(dialog->_drops.empty());  // nothing passed yet
  Passed("HeroRaceWater", 2);
  // The counts' push (flag Base) redraws the dialog.
  bed_.Modes().Push("TempleBaseNotify", R"({"PassedTimes": 1, "SweepTimes": 0, "TodayOrder": 3})");
  bed_.Step(2);
  EXPECT_EQ(dialog->_drops, (std::vector<std::int32_t>{60, 61}));
  EXPECT_EQ(dialog->_list->NumChildren(), 2);
  ModeScreensBed::Tap(dialog->_btnStart);
  bed_.Modes().Hero().WaitRequests("TempleSweepRequest", 1);
  const auto sent = bed_.Modes().Hero().Requests<pbproto::TempleSweepRequest>("TempleSweepRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Race, Race::HeroRaceWater);
}

TEST_F(TempleDialogsTest, DropRatesLockedBeforeAPassThenAsPercentagesAndAtTheTopStage) {
  auto dialog = bed_.Open<TempleProbabilityDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(Race::HeroRaceWater);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 2);
  ASSERT_EQ(dialog->_list->NumChildren(), 3);
  for (int i = 0; i < 3; ++i) {
    TempleProbabilityItem* row = Row(*dialog, i);
    ASSERT_NE(row, nullptr);
    if (i == 0) continue;  // unlock level 0: open even before a pass
    EXPECT_EQ(row->_state->SelectedIndex(), 0) << i;
    EXPECT_EQ(row->_bar->Value(), 0) << i;
  }
  EXPECT_EQ(Row(*dialog, 2)->_bar->Max(), 5);

  Passed("HeroRaceWater", 2);
  dialog->Assign(Race::HeroRaceWater);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  EXPECT_EQ(Row(*dialog, 1)->_state->SelectedIndex(), 1);
  EXPECT_EQ(Row(*dialog, 1)->_value1->Text(), "1.250%");
  EXPECT_EQ(Row(*dialog, 1)->_value2->Text(), "20.000%");  // the first row of stage 2: level 3
  EXPECT_EQ(Row(*dialog, 2)->_state->SelectedIndex(), 0);
  EXPECT_EQ(Row(*dialog, 2)->_bar->Value(), 2);
  EXPECT_EQ(dialog->_nextLabel->Text(), "TempleProbabilityChange");

  Passed("HeroRaceWater", 4);
  dialog->_nextLabel->SetText("");
  dialog->Assign(Race::HeroRaceWater);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_nextLabel->Text(), "");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Row(*dialog, i)->_state->SelectedIndex(), 2) << i;

  // The fire tab (the first) recomputes for fire without closing.
  ModeScreensBed::Tap(dialog->_tabList->GetChildAt(0));
  EXPECT_EQ(dialog->_curTempleType, Race::HeroRaceFire);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 2);
  EXPECT_TRUE(dynamic_cast<platform::GButton*>(dialog->_tabList->GetChildAt(0))->Selected());
  EXPECT_FALSE(dynamic_cast<platform::GButton*>(dialog->_tabList->GetChildAt(1))->Selected());
}

// The level table loaded again while the rates are shown: the list's next drawing reads the new
// load's rates of the current level and of the next stage's first level; levels the reload took
// away show no rate.
TEST_F(TempleDialogsTest, TheRatesReadAReloadedLevelTableAfresh) {
  auto dialog = bed_.Open<TempleProbabilityDialog>();
  ASSERT_NE(dialog, nullptr);
  Passed("HeroRaceWater", 2);
  dialog->Assign(Race::HeroRaceWater);
  ASSERT_EQ(Row(*dialog, 1)->_value1->Text(), "1.250%");
  player::LoadCsvText(config::TempleLevelTable::Instance(),
                      "ID,TempleRace,Level,ShowAward,ShowDropProb,ProbabilityStage,Season\n\n\n\n"
                      "1,1,1,\"50,51\",\"0.5,0.1,0\",1,1\n2,1,2,\"60,61\",\"0.4,0.025,0\",1,1\n"
                      "3,1,3,\"70\",\"0.3,0.4,0.05\",2,1\n5,2,1,\"90\",\"1,0,0\",1,1\n");
  dialog->_list->RefreshVirtualList();
  EXPECT_EQ(Row(*dialog, 1)->_value1->Text(), "2.500%");
  EXPECT_EQ(Row(*dialog, 1)->_value2->Text(), "40.000%");
  player::LoadCsvText(config::TempleLevelTable::Instance(),
                      "ID,TempleRace,Level,ShowAward,ShowDropProb,ProbabilityStage,Season\n\n\n\n5,2,1,\"90\",\"1,0,0\",1,1\n");
  dialog->_list->RefreshVirtualList();
  EXPECT_EQ(Row(*dialog, 1)->_value1->Text(), "0.000%");
  EXPECT_EQ(Row(*dialog, 1)->_value2->Text(), "0.000%");
}

}  // namespace
}  // namespace modes
