/*
 * Opens the notice, animation and bond tip dialogs through their helpers on a BattleScreensBed and
 * steps it until they close. The fixture registers the UI rows the dialogs need and puts back the
 * sound parameters, which are static and would otherwise leak into other tests. Callbacks are
 * checked with a counter, which shows both that they ran and how often.
 */
#include <gtest/gtest.h>

#include "battleui/BattleNotices.h"
#include "battleui/testing/BattleScreensBed.h"
#include "core/SettingHelper.h"
#include "data/params/BattleUi.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace battle {
namespace notices_test {

// Logs in and registers the three dialogs before each test, so a test can go straight to the
// helpers.
class BattleNoticesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    auto& rows = bed_.Modes().Hero().Player().Rows();
    for (const char* name : {"BattleNoticeDialog", "Battle3DAniDialog", "BattleUltimateTipDialog"}) {
      // The row key, the row's name and the component name are the same string, matching what each
      // dialog returns from BindClassName.
      ui::UITemplateRow& r = rows[name];
      r.Name = name;
      r.Package = {"Battle"};
      r.Component = name;
      r.Layer = ui::DialogLayer::Popop;
    }
    // Saved in the order TearDown reads them: start at 0, boss at 1, enemy at 2. The two lists
    // must change together.
    saved_ = {config::ClientParameterTable::SoundStart, config::ClientParameterTable::SoundAlertBoss,
              config::ClientParameterTable::SoundAlertEnemy};
  }
  void TearDown() override {
    config::ClientParameterTable::SoundStart = saved_[0];
    config::ClientParameterTable::SoundAlertBoss = saved_[1];
    config::ClientParameterTable::SoundAlertEnemy = saved_[2];
  }
  // Starts from the current settings and changes one field, so the others are applied with the
  // values they had.
  static void SetSkillTip(bool on) {
    core::SettingData data = core::SettingHelper::GetSavedData();
    data.skillTip = on;
    core::SettingHelper::Apply(data, true);
  }

  BattleScreensBed bed_;
  std::vector<std::string> saved_;
};

TEST_F(BattleNoticesTest, TheAlertAndBothRoundBannersShareTheEnemySound) {
  // Three distinct names, so a type mapped to the wrong parameter cannot pass by accident.
  config::ClientParameterTable::SoundStart = "snd_start";
  config::ClientParameterTable::SoundAlertBoss = "snd_boss";
  config::ClientParameterTable::SoundAlertEnemy = "snd_enemy";
  struct Case {
    BattleNoticeType type;
    const char* sound;
  } cases[] = {{BattleNoticeType::BattleStart, "snd_start"},
               {BattleNoticeType::Warning, "snd_boss"},
               {BattleNoticeType::ALERT, "snd_enemy"},
               {BattleNoticeType::Round1, "snd_enemy"},
               {BattleNoticeType::Round2, "snd_enemy"}};
  for (const Case& c : cases) EXPECT_EQ(BattleNoticeDialog::SoundOf(c.type), c.sound) << static_cast<int>(c.type);
}

TEST_F(BattleNoticesTest, ANoticeShowsItsPageAndTellsItsCallerOnceItHasClosed) {
  int finished = 0;
  BattleNoticeHelper::OpenDialog(BattleNoticeType::Warning, [&] { ++finished; }).Forget();
  auto notice = bed_.WaitOpen<BattleNoticeDialog>("BattleNoticeDialog");
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(notice->state, nullptr);
  // Warning has the value 1, which is also its page.
  EXPECT_EQ(notice->state->SelectedIndex(), 1);
  // Still zero while the notice is open: the callback belongs to the disposal, not to the opening.
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return finished == 1; }));
  EXPECT_FALSE(bed_.IsOpen("BattleNoticeDialog"));
  // Further steps after the close show that the callback does not run a second time.
  bed_.Step(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(BattleNoticesTest, AnAnimationWithoutMaskCloseIgnoresTapsAndEndsAfterItsTime) {
  int finished = 0;
  BattleUIAniHelper::OpenDialog("fx_boss_in", 0.5f, 1, false, [&] { ++finished; });
  auto ani = bed_.WaitOpen<Battle3DAniDialog>("Battle3DAniDialog");
  ASSERT_NE(ani, nullptr);
  ui::testkit::TapMask();  // taken or not, the animation stays
  // One step is far shorter than the half second given above, so the dialog must still be open if
  // the tap was ignored.
  bed_.Step(1);
  EXPECT_TRUE(bed_.IsOpen("Battle3DAniDialog"));
  ASSERT_TRUE(bed_.StepUntil([&] { return finished == 1; }));
  EXPECT_FALSE(bed_.IsOpen("Battle3DAniDialog"));

  // With mask close a tap ends it at once.
  BattleUIAniHelper::OpenDialog("fx_boss_in", 100.0f, 1, true, [&] { ++finished; });
  ani = bed_.WaitOpen<Battle3DAniDialog>("Battle3DAniDialog");
  ASSERT_NE(ani, nullptr);
  // The 100 seconds given to this animation keep its timer out of the way, so the close that
  // follows comes from the tap.
  EXPECT_TRUE(ui::testkit::TapMask());
  // The counter carries on from the first animation, so 2 means one finish for each.
  ASSERT_TRUE(bed_.StepUntil([&] { return finished == 2; }));
}

TEST_F(BattleNoticesTest, TheBondTipFollowsTheSkillTipSettingAndNeedsABondPartner) {
  SetSkillTip(false);
  BattleUIAniHelper::OpenBondAniDialog("h-1", true, "Blaze", "attack,idle").Forget();
  // The setting is checked before the dialog is requested, so several steps pass without one
  // appearing.
  bed_.Step(5);
  EXPECT_FALSE(bed_.IsOpen("BattleUltimateTipDialog"));

  SetSkillTip(true);
  // A simulated battle shows the demonstration hero; without its portrait item the common one.
  BattleUIAniHelper::OpenBondAniDialog("h-1", true, "Blaze", "attack,idle").Forget();
  auto tip = bed_.WaitOpen<BattleUltimateTipDialog>("BattleUltimateTipDialog");
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->_name, nullptr);
  EXPECT_EQ(tip->_name->Text(), "Blaze");
  // Nothing closes the tip from here; it goes when its own transition ends.
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("BattleUltimateTipDialog"); }));

  // A hero the player does not own has no partner: the tip closes at once.
  BattleUIAniHelper::OpenBondAniDialog("not-owned", false, "Blaze", "").Forget();
  // The dialog does open here, but Assign finds no caster and closes it before any transition
  // starts.
  bed_.Step(3);
  EXPECT_FALSE(bed_.IsOpen("BattleUltimateTipDialog"));
}

}  // namespace notices_test
}  // namespace battle
