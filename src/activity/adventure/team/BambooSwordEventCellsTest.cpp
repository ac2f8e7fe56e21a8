// The event widgets on the activity test bed: the event cell's views by event type, its attack
// cooldown, the mark effect, a second hit while the bar moves, the marked enemy rows and the
// buff popup's checked text.
#include "activity/adventure/team/BambooSwordEventCells.h"

#include <gtest/gtest.h>

#include "activity/adventure/team/BambooSwordExploreDialog.h"
#include "activity/adventure/team/testing/TeamAdventureTestBed.h"
#include "net/messages/teamadv.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/ModelRes.h"
#include "widget/TimeFields.h"

namespace activity {
namespace bamboo_sword_event_cells_test {

using Bed = TeamAdventureTestBed;

// Drives the cells through the real dialog: server messages go in as JSON through the bed, a frame
// is stepped, and the tests read the controllers and texts that result. The clock stands at
// Bed::kNoon until a test moves it, so cooldowns are written as offsets from it. The player's own
// id is 1001, which is what makes a mark with that MarkPid the player's own.
class BambooSwordEventCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.SetNow(Bed::kNoon);
    bed_.Team(5, "1001", {"1001"});
  }
  // Gives -1 for a missing controller, which equals no expected page, so the check fails instead
  // of the test crashing.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  // Opens the dialog on first use and then hands out the same cell, so successive events within a
  // test act on one cell and its earlier state. It can be null if the dialog did not open, hence
  // the ASSERT_TRUE(Cell()) at the start of the tests.
  BambooSwordEventItem* Cell() {
    if (!screen_) screen_ = bed_.Open<BambooSwordExploreDialog>("BambooSwordExploreDialog");
    return screen_ ? screen_->_comEvent : nullptr;
  }
  // The frame after the delivery is needed because the dialog picks up changed data in its
  // per-frame update, not at the moment the message arrives. The ASSERT leaves only this helper;
  // the calling test goes on.
  void Event(const std::string& fields) {
    ASSERT_TRUE(bed_.Deliver("TeamAdvEventNotify", fields));
    bed_.Loop().StepFrames(1);
  }
  // Builds one mark with a score of 3/10 and 50 HP out of 80. An empty killer stands for a mark
  // nobody has defeated yet; nextAttack is in the same seconds as the bed's clock.
  static std::string Mark(const std::string& pid, const std::string& killer, std::int64_t nextAttack) {
    return R"({"MarkPid": ")" + pid + R"(", "MarkPlayerName": "n)" + pid + R"(", "KillerPid": ")" + killer +
           R"(", "KillerName": "Kim",
      "Score": 3, "ScoreMax": 10, "EventId": 3, "Type": "TeamAdvEventMonster", "Monster": {"HP": 50, "Power": 80, "NextAttackTime": )" +
           std::to_string(nextAttack) + "}}";
  }
  // Sends a list holding just this mark with IsInit set, so Marks.at(0) is the mark passed in even
  // when a test calls this twice. The row is created straight from the package, without a dialog
  // around it.
  std::shared_ptr<BamBooSwordEnemyItem> EnemyRow(const std::string& markJson) {
    EXPECT_TRUE(bed_.Deliver("TeamAdvMarkNotify", R"({"IsInit": true, "MarkList": [)" + markJson + R"(], "DelList": []})"));
    auto row = std::dynamic_pointer_cast<BamBooSwordEnemyItem>(platform::UIPackage::CreateObject("BambooSword", "EnemyItem"));
    if (row) row->Assign(bed_.Data().Marks.at(0), Bed::kSeason);
    return row;
  }

  // Declared before screen_ so that it is destroyed after it: the dialog is released while the bed
  // still exists.
  Bed bed_{{"BambooSwordCongratulationsDialog"}};
  std::shared_ptr<BambooSwordExploreDialog> screen_;
};

TEST_F(BambooSwordEventCellsTest, EachEventTypeShowsItsPage) {
  struct Case {
    std::string fields;
    int state;
    int iconType;
    std::string name;
  };
  // The expected pages: state 0 for an award, 1 for an opponent to fight, 2 for something ready to
  // collect, which a chest and a completed monster share. iconType is 1 only for the player image.
  // Herbs, Chest and Wolf do not occur in the messages and so must be found by EventId, while Zed
  // is the name sent with the player.
  const Case cases[] = {
      {R"({"Type": "TeamAdvEventAward", "EventId": 6})", 0, 0, "Herbs"},
      {R"({"Type": "TeamAdvEventBox", "EventId": 4})", 2, 0, "Chest"},
      {R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Monster": {"HP": 10, "Power": 20, "NextAttackTime": 0}})", 1, 0, "Wolf"},
      {R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Complete": true, "Monster": {"HP": 0, "Power": 20, "NextAttackTime": 0}})",
       2, 0, "Wolf"},
      {R"({"Type": "TeamAdvEventPlayer", "EventId": 5, "Player": {"PlayerInfo": {"PlayerUid": "7", "PlayerName": "Zed"}, "HP": 9,
          "Power": 30, "NextAttackTime": 0}})",
       1, 1, "Zed"},
  };
  ASSERT_TRUE(Cell());
  for (const Case& c : cases) {
    Event(c.fields);
    EXPECT_EQ(Page(Cell()->state), c.state) << c.fields;
    EXPECT_EQ(Page(Cell()->iconType), c.iconType) << c.fields;
    EXPECT_EQ(Cell()->txtBoxName->Text(), c.name);
  }
  // The last case is still shown: its Power of 30 is the bar's maximum and its HP of 9 the value.
  EXPECT_EQ(Cell()->hpBar->Max(), 30);
  EXPECT_EQ(Cell()->hpBar->Value(), 9);
}

TEST_F(BambooSwordEventCellsTest, TheCooldownShowsUntilTheAttackTimeAndGoesWithinAFrame) {
  ASSERT_TRUE(Cell());
  Event(R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Monster": {"HP": 10, "Power": 20, "NextAttackTime": )" +
        std::to_string(Bed::kNoon + 30) + "}}");
  EXPECT_EQ(Page(Cell()->cd), 1);
  EXPECT_TRUE(Cell()->txtTime->visible());
  // No new message is sent here. One second past the attack time, the cell's own update has to
  // notice the change within the single frame stepped.
  bed_.SetNow(Bed::kNoon + 31);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(Cell()->cd), 0);
  EXPECT_FALSE(Cell()->txtTime->visible());
  // An attack time already past hides the countdown at once.
  Event(R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Monster": {"HP": 10, "Power": 20, "NextAttackTime": 5}})");
  EXPECT_EQ(Page(Cell()->cd), 0);
  EXPECT_FALSE(Cell()->txtTime->visible());
}

TEST_F(BambooSwordEventCellsTest, AMonstersMarkPlaysItsEffectOnceAndAPlayerImagesNone) {
  ASSERT_TRUE(Cell());
  // An unmarked monster comes first, so the next message is a change to marked, which plays the
  // effect. The third message changes only the HP from 10 to 9 and must refresh the cell without
  // playing it again.
  Event(R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Monster": {"HP": 10, "Power": 20, "NextAttackTime": 0}})");
  Event(
      R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Marked": true, "Monster": {"HP": 10, "Power": 20, "NextAttackTime": 0}})");
  Event(
      R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Marked": true, "Monster": {"HP": 9, "Power": 20, "NextAttackTime": 0}})");
  EXPECT_EQ(Page(Cell()->mark), 1);
  EXPECT_EQ(Cell()->markEffects, 1);
  // The same step from unmarked to marked for a player image: the mark page still turns to 1, but
  // the counter stays at the 1 left by the monster.
  Event(
      R"({"Type": "TeamAdvEventPlayer", "EventId": 5, "Player": {"PlayerInfo": {"PlayerUid": "7"}, "HP": 9, "Power": 30, "NextAttackTime": 0}})");
  Event(
      R"({"Type": "TeamAdvEventPlayer", "EventId": 5, "Marked": true, "Player": {"PlayerInfo": {"PlayerUid": "7"}, "HP": 9, "Power": 30,
          "NextAttackTime": 0}})");
  EXPECT_EQ(Page(Cell()->mark), 1);
  EXPECT_EQ(Cell()->markEffects, 1);
}

TEST_F(BambooSwordEventCellsTest, ASecondHitWaitsForTheBar) {
  ASSERT_TRUE(Cell());
  Event(R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Monster": {"HP": 100, "Power": 100, "NextAttackTime": 0}})");
  int played = 0;
  Event(R"({"Type": "TeamAdvEventMonster", "EventId": 3, "Monster": {"HP": 50, "Power": 100, "NextAttackTime": 0}})");
  // The callbacks add different amounts so that the sum tells which ones ran: 1 means the first
  // ran once and the second was dropped, 11 would mean both ran.
  Cell()->PlayHit([&] { ++played; });
  Cell()->PlayHit([&] { played += 10; });
  bed_.Loop().StepUntil([&] { return !Cell()->HpAnimating(); });
  EXPECT_EQ(played, 1);
  EXPECT_EQ(Cell()->hpBar->Value(), 50);
}

TEST_F(BambooSwordEventCellsTest, EnemyRowsOfOthersAndOfTheOwnDefeatedMark) {
  // Someone else's undefeated mark whose next attack is 60 seconds away: the row offers help, but
  // a tap during the cooldown must send nothing.
  auto other = EnemyRow(Mark("1002", "", Bed::kNoon + 60));
  ASSERT_TRUE(other);
  EXPECT_EQ(Page(other->state), 0);
  EXPECT_EQ(other->scoreCount->Text(), "3/10");
  EXPECT_EQ(Page(other->cd), 1);
  // The row's hpBar is a component around the real progress bar, which is its child named "bar".
  auto* bar = dynamic_cast<platform::GProgressBar*>(other->hpBar->GetChild("bar"));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->Max(), 80);
  EXPECT_EQ(bar->Value(), 50);
  bed_.Tap(other->btnHelp);
  EXPECT_EQ(bed_.Sent<pbproto::TeamAdvAttackRequest>("TeamAdvAttackRequest").size(), 0u) << "cooling down";
  // The own mark, defeated by another player, turns the row to state 1, where the button collects
  // the reward.
  auto own = EnemyRow(Mark("1001", "1003", 0));
  EXPECT_EQ(Page(own->state), 1);
  EXPECT_EQ(own->helpName->Text(), "Kim");
  EXPECT_EQ(own->scoreCount->Text(), "") << "only the defeater's name";
  bed_.Tap(own->btnGet);
  const auto claims = bed_.Sent<pbproto::TeamAdvReceiveRequest>("TeamAdvReceiveRequest");
  ASSERT_EQ(claims.size(), 1u);
  // IsMark tells a claim for a mark apart from one for the current event, as both use the same
  // request.
  EXPECT_TRUE(claims[0].IsMark);
}

// The model loading of the event cells: the resource the loader already holds is not loaded
// again (its running animation stays), and the delayed reshow of a loaded model is dropped once
// the cell that asked for it has gone.
TEST_F(BambooSwordEventCellsTest, AHeldModelIsNotLoadedAgainAndItsReshowEndsWithItsCell) {
  platform::AssetManager::Current().RegisterText(
      "wolf_SkeletonData", R"({"skins":["default"],"animations":{"idle":{"duration":1.0},"attack":{"duration":1.0}}})");
  // Replaces the parser for the whole process. This one takes what follows the first colon as the
  // resource, so "SP:wolf" gives "wolf", and a text without a colon is used whole.
  ui::ModelResSource::SetParser([](std::string_view raw, int) -> std::optional<ui::ModelRes> {
    ui::ModelRes r;
    r.rawRes = std::string(raw);
    r.provider = ui::ModelRes::SpineSpriteObjectProvider;
    r.res = std::string(raw.substr(raw.find(':') == std::string_view::npos ? 0 : raw.find(':') + 1));
    r.scale = 1;
    return r;
  });
  auto loader = std::make_shared<platform::GLoader3D>("model");
  platform::Controller iconType(nullptr, "iconType", {"0", "1"});
  iconType.SetSelectedIndex(1);
  BambooSwordLoadModel(loader.get(), "SP:wolf", &iconType, false);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return loader->State() == platform::GLoader3D::LoadState::Loaded; }));
  ASSERT_NE(loader->Animation(), nullptr);
  EXPECT_EQ(loader->Resource(), "wolf");
  bed_.Loop().StepFrames(3);  // the load's own "idle" has started
  // Serves as a marker: a fresh load would start "idle" again, so finding "attack" still on track
  // 0 shows that the held model was kept.
  loader->Animation()->state().SetAnimation(0, "attack", true);
  for (bool reshow : {false, true}) {
    BambooSwordLoadModel(loader.get(), "SP:wolf", &iconType, reshow, std::make_shared<bool>(true));
    bed_.Loop().StepFrames(3);
    ASSERT_NE(loader->Animation()->state().GetCurrent(0), nullptr);
    EXPECT_EQ(loader->Animation()->state().GetCurrent(0)->Name(), "attack") << "loaded again, reshow " << reshow;
  }
  // The reshow two frames later shows the loader again while its cell lives, and leaves it alone
  // once the cell has gone.
  auto alive = std::make_shared<bool>(true);
  BambooSwordLoadModel(loader.get(), "SP:wolf", &iconType, true, alive);
  // Hidden after the call, so only the delayed reshow can make it visible again. Three frames are
  // enough to get past the two-frame delay.
  loader->SetVisible(false);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(loader->Visible());
  BambooSwordLoadModel(loader.get(), "SP:wolf", &iconType, true, alive);
  // The flag is cleared before the delay is over, so the pending reshow finds its cell gone and
  // the loader stays hidden.
  loader->SetVisible(false);
  *alive = false;
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(loader->Visible());
  // The parser is static and would otherwise stay in place for the tests that run after this one.
  ui::ModelResSource::SetParser(nullptr);
}

TEST_F(BambooSwordEventCellsTest, TheBuffPopupNamesTheBuffAndFormatsItsValueChecked) {
  ASSERT_TRUE(bed_.Deliver("TeamAdvPlayerFightInfoNotify", R"({"Power": 10, "HP": 10, "Lives": 1,
    "buff": [{"ID": 11, "Count": 2, "Value": 1200}, {"ID": 12, "Count": 1, "Value": 7}]})"));
  auto tips = bed_.Open<BambooSwordBuffTipsDialog>("BambooSwordBuffTipsDialog");
  ASSERT_TRUE(tips);
  tips->Assign(11, nullptr, 10, 10);
  EXPECT_EQ(tips->_txtName->Text(), "Fury");
  // The expected number goes through the same formatter as the popup, so the check does not depend
  // on how 1200 is abbreviated.
  EXPECT_EQ(tips->_txtDesc->Text(), "Attack up by " + player::UITextHelper::GetFight(std::int64_t{1200}));
  tips->Assign(12, nullptr, 10, 10);
  EXPECT_EQ(tips->_txtDesc->Text(), "Broken {1} text") << "a placeholder without its argument stays as written";
}

}  // namespace bamboo_sword_event_cells_test
}  // namespace activity
