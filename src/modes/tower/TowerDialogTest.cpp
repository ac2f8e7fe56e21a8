// The trial tower screen over the tower package against the local game server: the climb after
// a cleared floor, the top reached, the floors' reward cells, the auto-challenge countdown, its
// break on a tap and its survival of a start on its way.
#include <gtest/gtest.h>

#include "config/SystemUnlockTable.h"
#include "config/TrialAwardTable.h"
#include "config/TrialTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "data/params/ModesChapter.h"
#include "hero/testing/HeroTestBed.h"
#include "item/UnitRewardItem.h"
#include "modes/testing/ModeScreensBed.h"
#include "modes/tower/TowerData.h"
#include "modes/tower/TowerDialog.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/battle.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/CountDownButton.h"
#include "widget/SysFuncButton.h"
#include "widget/TimeFields.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;

class TowerDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TowerDialog::_currentAwardId = -1;
    HT::LoadHeroes("101,1,0,3,6,1,,A,,,\n102,2,0,3,6,1,,B,,,\n103,2,0,3,6,1,,C,,,\n104,3,0,3,6,1,,D,,,\n105,4,0,3,6,1,,E,,,\n");
    std::string trials = "ID,MapId,SkipForce,PassAwardShow\nint32,int32,int64,list<int32>\ni,m,f,p\n,,,\n";
    for (int id = 1; id <= 10; ++id) {
      trials +=
          std::to_string(id) + "," + std::to_string(500 + id) + ",100000," + (id % 2 ? "\"2,1,3,2,4,3\"" : "\"2,5\"") + "\n";
    }
    player::LoadCsvText(config::TrialTable::Instance(), trials);
    config::TrialTable::Instance().SetMaxTrail(2);
    player::LoadCsvText(config::TrialAwardTable::Instance(),
                        "ID,Num,Group,PassAward,Name\nint32,int32,int32,list<int32>,string\ni,n,g,p,m\n,,,,\n"
                        "1,5,1,,A\n2,10,1,,B\n");
    player::PlayerTestBed::LoadTexts("AutoBattleTimeTip,Next in {0}\nAutoBattleTip,Auto\nTowerName,Floor {0}\n");
    bed_.LogIn();
    bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1, 100) + ", " +
                                   HT::Hero("b", 102, 5, 2, 100) + ", " + HT::Hero("c", 103, 5, 3, 100) + ", " +
                                   HT::Hero("d", 104, 5, 4, 100) + ", " + HT::Hero("e", 105, 5, 5, 100) + "]}");
    bed_.Modes().Push("PlanNotify", R"({"isInit": true, "infoList": [
        {"PlanID": 1, "HeroUidList": ["a", "b", "c", "d", "e"], "WallSkillList": [0, 0, 0]}]})");
  }
  void TearDown() override {
    config::TrialTable::Instance().Unload();
    config::TrialAwardTable::Instance().Unload();
    TowerDialog::_currentAwardId = -1;
  }
  void Tower(std::int32_t trialId, std::int32_t hearts = 3) {
    bed_.Modes().Push("TrialNotify", "{\"TrialID\": " + std::to_string(trialId) + ", \"BattleNum\": 0, \"Lifte\": " +
                                         std::to_string(hearts) + ", \"StartTime\": 0, \"isAward\": false}");
  }
  TowerData& Data() { return bed_.Agent().Get<TowerData>(); }
  void Countdown(std::int64_t leftMs) {
    Data().autoChallenge = true;
    Data().autoChallengeStartTime =
        core::GameTime::UnixTimeMilliseconds() - config::ClientParameterTable::DailyDungeonAutoChallengeTime * 1000 + leftMs;
  }
  TowerItem* Floor(TowerDialog& d, std::int32_t id) {
    for (int i = 0; i < d._list->NumItems(); ++i) {
      auto* item = dynamic_cast<TowerItem*>(d._list->GetItemAt(i));
      if (item && item->_id == id) return item;
    }
    return nullptr;
  }
  ModeScreensBed bed_;
};

TEST_F(TowerDialogTest, TheTowerClimbsOnceAfterAFloorIsClearedAndNeverAtTheFirstRefresh) {
  Tower(3);
  auto dialog = bed_.Open<TowerDialog>();
  ASSERT_NE(dialog, nullptr);
  bed_.Step(2);
  EXPECT_EQ(dialog->_moveTower->PlayCount(), 0);
  EXPECT_EQ(dialog->Levels(), (std::vector<std::int32_t>{7, 6, 5, 4, 3}));
  // Floor 4 cleared while the screen is open: drawn one floor lower, then it climbs.
  Tower(4);
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->_moveTower->PlayCount() == 1; }));
  EXPECT_EQ(dialog->Levels(), (std::vector<std::int32_t>{7, 6, 5, 4, 3}));  // the window before the climb
  EXPECT_EQ(TowerDialog::_currentAwardId, 4);
  dialog->Close();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("TowerDialog"); }));
  // Opened again: the new window, no climb.
  auto again = bed_.Open<TowerDialog>();
  ASSERT_NE(again, nullptr);
  bed_.Step(2);
  EXPECT_FALSE(again->_moveTower->Playing());
  EXPECT_EQ(again->Levels(), (std::vector<std::int32_t>{8, 7, 6, 5, 4}));
  again->Close();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("TowerDialog"); }));
  // At the top without a pending climb the top transition plays.
  TowerDialog::_currentAwardId = 10;
  Tower(10);
  auto top = bed_.Open<TowerDialog>();
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(bed_.StepUntil([&] { return top->_final->PlayCount() == 1; }));
}

TEST_F(TowerDialogTest, FloorsShowAtMostTwoRewardsAndTheirState) {
  Tower(3);
  auto dialog = bed_.Open<TowerDialog>();
  ASSERT_NE(dialog, nullptr);
  TowerItem* odd = Floor(*dialog, 5);
  TowerItem* even = Floor(*dialog, 4);
  TowerItem* cleared = Floor(*dialog, 3);
  ASSERT_TRUE(odd && even && cleared);
  EXPECT_EQ(odd->_list->NumItems(), 2);  // six numbers: two cells
  EXPECT_EQ(even->_list->NumItems(), 1);
  // Each reward is the tower's reward cell: the item without its count, marked once cleared.
  for (TowerItem* floor : {even, cleared}) {
    auto* reward = dynamic_cast<item::UnitRewardItem*>(floor->_list->GetItemAt(0));
    ASSERT_NE(reward, nullptr) << floor->_id;
    const RecordedItemCell* shown = ModeScreensBed::CellOf(reward->_item);
    ASSERT_NE(shown, nullptr) << floor->_id;
    EXPECT_EQ(shown->id, 2) << floor->_id;
    EXPECT_FALSE(shown->hasNum) << floor->_id;
    EXPECT_EQ(reward->_state->SelectedIndex(), floor == cleared ? 1 : 0) << floor->_id;
  }
  EXPECT_EQ(ModeScreensBed::CellOf(dynamic_cast<item::UnitRewardItem*>(even->_list->GetItemAt(0))->_item)->num, 5);
  EXPECT_EQ(odd->_pos->SelectedIndex(), 1);
  EXPECT_EQ(even->_state->SelectedIndex(), 1);  // the next floor
  EXPECT_EQ(odd->_state->SelectedIndex(), 0);
  EXPECT_EQ(cleared->_state->SelectedIndex(), 2);
  EXPECT_EQ(even->_buildName->Text(), "Floor 4");
  ModeScreensBed::Tap(odd->_icon);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"TowerNoFight"}));
}

TEST_F(TowerDialogTest, TheCountdownRoundsHalfUpFiresOnceAndATapBreaksIt) {
  Tower(3);
  auto dialog = bed_.Open<TowerDialog>();
  ASSERT_NE(dialog, nullptr);
  Countdown(600);
  bed_.Step(1);
  EXPECT_EQ(dialog->_autoTime->Text(), "Next in 1");
  Countdown(350);
  ASSERT_TRUE(bed_.StepUntil([&] { return TowerHelper::isClickBattle; }));
  EXPECT_EQ(dialog->_autoTime->Text(), "Auto");
  bed_.Modes().Hero().WaitRequests("BattleStartRequest", 1);
  bed_.Step(5);
  EXPECT_EQ(bed_.Modes().Hero().Requests<pbproto::BattleStartRequest>("BattleStartRequest").size(), 1u);
  // Closing while the start is on its way keeps the loop on.
  dialog->Close();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("TowerDialog"); }));
  EXPECT_TRUE(Data().autoChallenge);
  // A tap on the toggle is no break; a tap elsewhere is.
  auto again = bed_.Open<TowerDialog>();
  ASSERT_NE(again, nullptr);
  Countdown(4000);
  ModeScreensBed::Touch(again->_btnAuto);
  EXPECT_TRUE(Data().autoChallenge);
  ModeScreensBed::Touch(again->Content->GetChild("empty"));
  EXPECT_FALSE(Data().autoChallenge);
  EXPECT_FALSE(again->_btnAuto->Selected());
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"BreakTowerAutoBattleTips"}));
  // Closing without a pending start turns the loop off.
  Countdown(4000);
  TowerHelper::isClickBattle = false;
  again->Close();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("TowerDialog"); }));
  EXPECT_FALSE(Data().autoChallenge);
}

// The gift button counts down to the earliest running offer, unlocked, and looks again for the
// next offer when that one runs out; without an offer it hides.
TEST_F(TowerDialogTest, TheGiftButtonCountsDownToTheEarliestOfferAndMovesOnWhenItEnds) {
  std::int64_t now = 1'800'000'000;
  widget::TimeFieldClock::Set([&now] { return now; });
  std::int64_t end = now + 90;
  ModeServices& services = ModeServices::Get();
  auto savedMin = services.giftMinTime;
  services.giftMinTime = [&end] { return end; };
  Tower(3);
  auto dialog = bed_.Open<TowerDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_giftBtn, nullptr);
  ASSERT_NE(dialog->_giftBtn->_title, nullptr);
  platform::GTextField* title = dialog->_giftBtn->_title->Content();
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(dialog->_giftBtn->visible());
  EXPECT_EQ(title->Text(), "00:01:30");
  ASSERT_NE(dialog->_giftBtn->_unlock, nullptr);
  EXPECT_EQ(dialog->_giftBtn->_unlock->SelectedIndex(), 1);

  // The first offer ends; the next one ends an hour later.
  end = now + 3690;
  now += 90;
  bed_.Step(2);
  EXPECT_TRUE(dialog->_giftBtn->visible());
  EXPECT_EQ(title->Text(), "01:00:00");

  end = 0;
  now += 3600;
  bed_.Step(2);
  EXPECT_FALSE(dialog->_giftBtn->visible());
  dialog->Close();
  bed_.StepUntil([&] { return !bed_.IsOpen("TowerDialog"); });
  services.giftMinTime = savedMin;
  widget::TimeFieldClock::Set(nullptr);
}

// The pass's free level arrives while the screen is open: a change of the pass node alone (no
// tower or player-value change) redraws the pass button's red dot; so does a month-card change.
TEST_F(TowerDialogTest, APassOrCardChangeRedrawsThePassButton) {
  ModeServices& services = ModeServices::Get();
  auto savedFree = services.passHadFreeItem;
  auto savedPass = services.passChanged;
  auto savedCard = services.monthCardChanged;
  bool free = false;
  bool passChanged = false;
  bool cardChanged = false;
  services.passHadFreeItem = [&free](std::int32_t) { return free; };
  services.passChanged = [&passChanged] { return passChanged; };
  services.monthCardChanged = [&cardChanged] { return cardChanged; };
  Tower(3);
  auto dialog = bed_.Open<TowerDialog>();
  ASSERT_NE(dialog, nullptr);
  bed_.Step(2);
  ASSERT_NE(dialog->_TowerPrivilege, nullptr);
  platform::Controller* dot = dialog->_TowerPrivilege->GetController("redDot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->SelectedIndex(), 0);
  free = true;
  bed_.Step(2);
  EXPECT_EQ(dot->SelectedIndex(), 0);  // nothing changed that the screen watches
  passChanged = true;
  bed_.Step(1);
  passChanged = false;
  EXPECT_EQ(dot->SelectedIndex(), 1);
  free = false;
  cardChanged = true;
  bed_.Step(1);
  cardChanged = false;
  EXPECT_EQ(dot->SelectedIndex(), 0);
  dialog->Close();
  bed_.StepUntil([&] { return !bed_.IsOpen("TowerDialog"); });
  services.passHadFreeItem = savedFree;
  services.passChanged = savedPass;
  services.monthCardChanged = savedCard;
}

// The card button is the tower card's feature entry: a tap opens the entry's purchase dialog.
TEST_F(TowerDialogTest, TheCardButtonOpensTheTowerCardEntry) {
  player::LoadCsvText(config::SystemUnlockTable::Instance(),
                      "Name,PlatformTags,Section,Dialog\nstring,List<PlatformFlag>,int32,string\nname,tags,section,dialog\n,,,\n"
                      "TowerVIPCard,All,0,TowerVIPBuyDialog\n");
  Tower(3);
  auto dialog = bed_.Open<TowerDialog>();
  ASSERT_NE(dialog, nullptr);
  bed_.Step(2);
  auto* card = dynamic_cast<widget::SysFuncButton*>(dialog->_TowerVIPCard);
  ASSERT_NE(card, nullptr) << "the package's card button is a feature button";
  EXPECT_EQ(card->SysID, config::SystemUnlockID::TowerVIPCard);
  ModeScreensBed::Tap(card);
  EXPECT_NE(bed_.WaitOpen("TowerVIPBuyDialog"), nullptr);
  config::SystemUnlockTable::Instance().Unload();
}

TEST_F(TowerDialogTest, AHeartCellShowsItsFlag) {
  auto obj = platform::UIPackage::CreateObjectFromURL("ui://Tower/Unit_Hp");
  auto* heart = dynamic_cast<TowerHeart*>(obj.get());
  ASSERT_NE(heart, nullptr);
  heart->Assign(true);
  EXPECT_EQ(heart->_state->SelectedIndex(), 1);
  heart->_state->SetSelectedIndex(0);
  heart->Show();
  EXPECT_EQ(heart->_state->SelectedIndex(), 1);
  heart->Assign(false);
  EXPECT_EQ(heart->_state->SelectedIndex(), 0);
}

}  // namespace
}  // namespace modes
