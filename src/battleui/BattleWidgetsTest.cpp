/*
 * Drives the battle HUD's small widgets through a real battle dialog opened over a test world:
 * boss bar, snake bar, round notice, level bar and damage statistics. The fixture pins three
 * global client parameters before the dialog opens and puts them back afterwards. Each test takes
 * its widget from the dialog, feeds it values and reads the controllers, texts and bars back.
 * Tweens and periodic refreshes advance through the bed's steps, so a check after a tween has to
 * step first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "platform/uitk/GImage.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/skill/DamageHelper.h"
#include "battle/units/UnitServices.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleWidgets.h"
#include "battleui/testing/BattleScreensBed.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "data/params/BattleUi.h"
#include "net/ServerTime.h"
#include "net/messages/battle.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "player/testing/PlayerTestBed.h"

namespace battle {
namespace {

namespace CP = config::ClientParameterTable;

class BattleWidgetsTest : public ::testing::Test {
 protected:
  // The parameters are set before the dialog opens, so the widgets start under known values. A bar
  // time of 0 is the default here, and the one test that wants a tween raises it itself.
  void SetUp() override {
    savedStages_ = CP::BattleBossHPStageNum;
    savedTime_ = CP::BattleBossHPTime;
    savedNotice_ = CP::BattleRoundNoticeTime;
    CP::BattleBossHPStageNum = 4;  // five stages of 0.2
    CP::BattleBossHPTime = 0;
    CP::BattleRoundNoticeTime = 3;
    bed_.LogIn();
    h_ = bed_.World(pbproto::BattleType::BattleSection, 101);
    // The statistics test writes straight into this record, so it has to exist even if the built
    // world came without one.
    if (!h_.world->damage) h_.world->damage = std::make_shared<DamageData>();
    dialog_ = bed_.OpenBattleDialog(*h_.world);
    // A fatal failure here skips the test body but still runs TearDown, which is why TearDown
    // checks the dialog for null.
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override {
    // The dialog lets go of the world first, while the harness that owns it is still alive.
    if (dialog_) dialog_->SetWorld(nullptr);
    CP::BattleBossHPStageNum = savedStages_;
    CP::BattleBossHPTime = savedTime_;
    CP::BattleRoundNoticeTime = savedNotice_;
    config::SkillTable::Instance().Unload();
  }
  BattleWorld& world() { return *h_.world; }

  BattleScreensBed bed_;
  testkit::BattleHarness h_;
  std::shared_ptr<BattleDialog> dialog_;
  std::int32_t savedStages_ = 0;
  float savedTime_ = 0, savedNotice_ = 0;
};

TEST_F(BattleWidgetsTest, TheBossBarCountsStagesAndColoursTheLastOne) {
  ASSERT_NE(dialog_->_bossBar, nullptr);
  BossBar& bar = *dialog_->_bossBar;
  bar.Reset();
  // With stages of 0.2, a share of 0.5 is 2.5 stages: two whole stages are left under the current
  // one, hence "x2".
  bar.SetValue(0.5f);
  EXPECT_EQ(bar.num->Text(), "x2");
  EXPECT_NEAR(bar.bar->Value(), 0.5, 1e-4);
  EXPECT_EQ(bar.color->SelectedIndex(), 2);
  EXPECT_TRUE(bar.bgColor.empty());
  // Crossing into the second-to-last stage: the last stage's colour lies beneath.
  auto* bg = dynamic_cast<platform::GImage*>(bar.bg);
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->Color(), (platform::UIColor{1, 1, 1, 1}));
  // 0.3 is 1.5 stages, so the count falls from 2 to 1 and the colour beneath becomes that of the
  // last stage.
  bar.SetValue(0.3f);
  EXPECT_EQ(bar.bgColor, CP::BattleBossHPLastStageColor);
  EXPECT_EQ(bg->Color(), (platform::UIColor{0xBA / 255.0f, 0x19 / 255.0f, 0x19 / 255.0f, 1}));  // "#BA1919"
  // Emptying the field makes it a probe: 0.25 is 1.25 stages, still count 1, so a bar that
  // coloured itself again would fill it.
  bar.bgColor.clear();
  bar.SetValue(0.25f);  // the same stage: nothing again
  EXPECT_TRUE(bar.bgColor.empty());
  // 0.1 is half a stage: none is left beneath, and the colour controller goes to its page for the
  // last one.
  bar.SetValue(0.1f);
  EXPECT_EQ(bar.num->Text(), "x0");
  EXPECT_EQ(bar.color->SelectedIndex(), 5);
  // A share no stage count holds (NaN, the infinities, past the int32) shows a held stage.
  for (const auto& [share, shown] :
       std::initializer_list<std::pair<float, const char*>>{{std::nanf(""), "x0"},
                                                            {std::numeric_limits<float>::infinity(), "x2147483647"},
                                                            {-std::numeric_limits<float>::infinity(), "x-2147483648"},
                                                            {1e30f, "x2147483647"},
                                                            {-1e30f, "x-2147483648"}}) {
    SCOPED_TRACE(share);
    bar.SetValue(share);
    EXPECT_EQ(bar.num->Text(), shown);
  }

  // SetProgress tweens from the value last shown.
  bar.Reset();
  // Raised only after Reset, so the move to 0.5 is a tween; the 30 steps let it finish before the
  // text is read.
  CP::BattleBossHPTime = 0.2f;
  bar.SetProgress(0.5f, true);
  bed_.Step(30);
  EXPECT_EQ(bar.num->Text(), "x2");
  EXPECT_FLOAT_EQ(bar._lastValue, 0.5f);
}

TEST_F(BattleWidgetsTest, TheSnakeBarJumpsBackAndTweensForward) {
  ASSERT_NE(dialog_->_bossBarSnake, nullptr);
  BossBarSnake& bar = *dialog_->_bossBarSnake;
  EXPECT_EQ(bar.color->SelectedIndex(), 5);
  bar.SetProgress(0.6f);
  bed_.Step(30);
  EXPECT_NEAR(bar.bar->Value(), 0.6, 1e-4);
  // 0.1 lies below the 0.6 already shown, and the value is read without a step in between, which
  // proves that it was set at once.
  bar.SetProgress(0.1f);  // a new award target: no tween
  EXPECT_NEAR(bar.bar->Value(), 0.1, 1e-6);
  EXPECT_EQ(bar.change->SelectedIndex(), 1);
}

TEST_F(BattleWidgetsTest, TheRoundNoticeShowsTheLastSecondsAndResetsAtZero) {
  ASSERT_NE(dialog_->_roundNotice, nullptr);
  RoundNotice& notice = *dialog_->_roundNotice;
  EXPECT_FALSE(notice.visible());
  // The notice time is 3 in this fixture, so 5 seconds left is still too early and 3 is the first
  // count shown. The state page equals the seconds left.
  notice.Show(5);
  EXPECT_FALSE(notice.visible());
  notice.Show(3);
  EXPECT_TRUE(notice.visible());
  EXPECT_EQ(notice.state->SelectedIndex(), 3);
  notice.Show(2);
  EXPECT_EQ(notice.state->SelectedIndex(), 2);
  notice.Show(0);
  EXPECT_FALSE(notice.visible());
  EXPECT_EQ(notice.lastCountDown, 0);
}

TEST_F(BattleWidgetsTest, TheLevelBarFillsAndRestarts) {
  ASSERT_NE(dialog_->_levelBar, nullptr);
  LevelBar& bar = *dialog_->_levelBar;
  bar.SetFull();
  EXPECT_DOUBLE_EQ(bar.Content()->Value(), 1);
  EXPECT_EQ(bar.state->SelectedIndex(), 1);
  // Coming from a full bar, the new share must be there without any step, with the state back on
  // page 0 and the full animation stopped.
  bar.SetProgress(0.3f, true);
  EXPECT_NEAR(bar.Content()->Value(), 0.3, 1e-6);
  EXPECT_EQ(bar.state->SelectedIndex(), 0);
  EXPECT_FALSE(bar.full->Playing());
}

TEST_F(BattleWidgetsTest, DamageStatsCountEnemyDamageByHeroAtMostEveryThreeSeconds) {
  // The first four lines are the table's head and the data starts at skill 11. Skills 11 and 12
  // belong to the two heroes in battle, 13 to no hero and 14 to a hero who is absent, so the last
  // two must not count.
  player::LoadCsvText(config::SkillTable::Instance(), "ID,HeroID\nint32,int32\na,b\n,\n11,1201\n12,1202\n13,0\n14,1999\n");
  for (std::int32_t id : {1201, 1202}) world().heroList.AddRef().heroId = id;
  DamageStats* stats = dialog_->_damageStats;
  ASSERT_NE(stats, nullptr);
  const std::int32_t enemy = static_cast<std::int32_t>(config::UnitTag::Enemy);

  // No damage yet: every hero at 0 with shares of 0.
  bed_.Agent().Get<net::ServerTime>().unixTime = 1000;
  stats->Show();
  bed_.Step(1);
  ASSERT_EQ(stats->_infos.size(), 2u);
  EXPECT_DOUBLE_EQ(std::get<1>(stats->_infos[0]), 0);
  EXPECT_EQ(stats->_list->NumItems(), 2);

  // A reference to the world's own record, so the later change to skill 11 is seen by the widget
  // as well.
  auto& record = world().damage->skillDamages;
  record[11] = SkillDamageItem{11, enemy, 100};
  record[12] = SkillDamageItem{12, enemy, 300};
  record[13] = SkillDamageItem{13, enemy, 5000};  // no hero
  record[14] = SkillDamageItem{14, enemy, 5000};  // a hero not in this battle
  bed_.Step(1);
  EXPECT_DOUBLE_EQ(std::get<3>(stats->_infos[0]), 0);  // within 3 s of the server clock: not refreshed
  // Moving the last refresh back has the effect of three seconds passing without touching the
  // server clock.
  stats->_lastRefreshTime -= 3;                        // 3 s later
  bed_.Step(1);
  ASSERT_EQ(stats->_infos.size(), 2u);
  EXPECT_EQ(std::get<0>(stats->_infos[0]), 1202);
  // The counted damage is 100 + 300 = 400, so hero 1202 has 300 / 400 = 0.75 of it. The next value
  // compares with the top hero instead: 100 / 300 for hero 1201. The 5000s of skills 13 and 14
  // would spoil both.
  EXPECT_DOUBLE_EQ(std::get<1>(stats->_infos[0]), 0.75);
  EXPECT_DOUBLE_EQ(std::get<2>(stats->_infos[1]), 100.0 / 300.0);
  auto* cell = dynamic_cast<UnitRoleInjury*>(stats->_list->GetChildAt(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->_percent->Text(), "75.00%");
  EXPECT_DOUBLE_EQ(cell->_bar->Value(), 100);

  stats->Hide();
  stats->_lastRefreshTime -= 10;
  // 900 would put hero 1201 on top if the list were refreshed, and the refresh is long due, so
  // only being hidden can hold it back.
  record[11].damage = 900;
  bed_.Step(1);
  EXPECT_EQ(std::get<0>(stats->_infos[0]), 1202);  // hidden: no refresh
}

}  // namespace
}  // namespace battle
