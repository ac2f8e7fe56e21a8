/*
 * Drives the auto-battle dialog from outside, through taps on a real battle dialog, and checks
 * what reaches the world, the static on/off switch and the stored settings. The fixture builds a
 * section battle with three delays and opens its battle dialog; the tests then open the
 * auto-battle dialog with the auto button. One test leaves by tapping the mask and expects nothing
 * to be kept, the other starts auto battle, turns it off and reverts. The pause count is compared
 * with its value before opening, so a pause level left behind shows up.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/modes/BattleSettingServices.h"
#include "battleui/AutoBattleDialog.h"
#include "battleui/BattleDialog.h"
#include "battleui/testing/BattleScreensBed.h"
#include "net/messages/battle.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapMask.h"

namespace battle {
namespace {

// The per-user storage of the auto-battle choices.
class StoringSettings : public BattleSettingServices {
 public:
  // A missing key gives back the caller's default and adds no entry, so a count of 0 in `stored`
  // proves that nothing was written.
  std::int32_t GetUserInt(const std::string& key, std::int32_t d) override {
    auto it = stored.find(key);
    return it == stored.end() ? d : it->second;
  }
  void SetUserInt(const std::string& key, std::int32_t value) override { stored[key] = value; }
  std::map<std::string, std::int32_t> stored;
};

std::string TextOf(platform::GList* list, int index) {
  auto* cell = list ? list->GetItemAt(index) : nullptr;
  auto* text = cell ? dynamic_cast<platform::GTextField*>(cell->AsCom()->GetChild("text")) : nullptr;
  return text ? text->Text() : "<none>";
}

// The list must not be null here; a cell that is not a button counts as not selected.
bool IsSelected(platform::GList* list, int index) {
  auto* button = dynamic_cast<platform::GButton*>(list->GetItemAt(index));
  return button && button->Selected();
}

class AutoBattleDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings_ = std::make_shared<StoringSettings>();
    BattleSettingServices::Install(settings_);
    // IsOn is static and outlives a test, so it is cleared both here and in TearDown.
    AutoBattleData::IsOn = false;
    bed_.LogIn();
    // The default mode gets no text row on purpose of the lookup check: its cell must then show
    // the key.
    player::PlayerTestBed::LoadTexts("AutoBattleSeconds,{0} s\nAutoBattleSelectModePower,Power first\n");
    testkit::BattleWorldBuilder builder;
    builder.Type(pbproto::BattleType::BattleSection)
        .Init([](BattleInitData& d) {
          d.param1 = 101;
          d.battleUid = "b-77";
        })
        .Parameters([](BattleClientParameters& p) {
          // Three delays make three cells; 5.9 must come out as "5 s", which tells truncation from
          // rounding.
          p.AutoBattleSeconds = {0.0f, 3.0f, 5.9f};
        });
    h_ = builder.Build();
    // This must stand before the dialog opens: without autoBattleData a click on the auto button
    // returns at once.
    world().autoBattleData = std::make_shared<AutoBattleData>(world());
    dialog_ = bed_.OpenBattleDialog(world());
    ASSERT_NE(dialog_, nullptr);
    ASSERT_NE(dialog_->_auto, nullptr);
  }
  void TearDown() override {
    // `bed_` is declared before `h_` and so destroyed after it; letting go of the world here keeps
    // a dialog still held by the bed from outliving its battle with a pointer to it.
    if (dialog_) dialog_->SetWorld(nullptr);
    BattleSettingServices::Install(nullptr);
    AutoBattleData::IsOn = false;
  }
  BattleWorld& world() { return *h_.world; }
  // Auto battle must be off when this is called, since with it on the same tap turns it off and
  // opens no dialog.
  std::shared_ptr<AutoBattleDialog> OpenByAutoButton() {
    BattleScreensBed::Tap(dialog_->_auto);
    return bed_.WaitOpen<AutoBattleDialog>("AutoBattleDialog");
  }

  BattleScreensBed bed_;
  std::shared_ptr<StoringSettings> settings_;
  testkit::BattleHarness h_;
  std::shared_ptr<BattleDialog> dialog_;
};

TEST_F(AutoBattleDialogTest, TheAutoButtonOpensTheDialogPausingOnceAndAnOutsideTapChangesNothing) {
  const std::int32_t before = world().pauseCount;
  auto dialog = OpenByAutoButton();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(AutoBattleData::IsOn);
  EXPECT_EQ(world().pauseCount, before + 1);
  dialog->SetBattleWorld(&world());  // a second hand-over adds no pause level
  EXPECT_EQ(world().pauseCount, before + 1);

  // The cells: mode texts by key (the key itself without a row), delays truncated, the first by name.
  ASSERT_EQ(dialog->_listSelectMode->NumItems(), 2);
  ASSERT_EQ(dialog->_listSecond->NumItems(), 3);
  EXPECT_EQ(TextOf(dialog->_listSelectMode, 0), "AutoBattleSelectModeDefault");
  EXPECT_EQ(TextOf(dialog->_listSelectMode, 1), "Power first");
  EXPECT_EQ(TextOf(dialog->_listSecond, 0), "AutoBattleSecondsFirst");
  EXPECT_EQ(TextOf(dialog->_listSecond, 2), "5 s");
  EXPECT_TRUE(IsSelected(dialog->_listSelectMode, 0));
  EXPECT_TRUE(IsSelected(dialog->_listSecond, AutoBattleData::DefaultSecondsIndex));

  BattleScreensBed::Tap(dialog->_listSelectMode->GetItemAt(1));
  BattleScreensBed::Tap(dialog->_listSecond->GetItemAt(2));
  // The taps change the dialog's own fields; the checks after the close show that neither the
  // world's data nor the storage followed.
  EXPECT_EQ(dialog->_selectMode, AutoBattleSelectMode::Power);
  EXPECT_EQ(dialog->_secondIndex, 2);
  EXPECT_TRUE(IsSelected(dialog->_listSecond, 2));
  EXPECT_FALSE(IsSelected(dialog->_listSecond, 1));

  EXPECT_TRUE(ui::testkit::TapMask());
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("AutoBattleDialog"); }));
  bed_.Step(1);
  EXPECT_EQ(world().pauseCount, before);
  EXPECT_FALSE(AutoBattleData::IsOn);
  EXPECT_EQ(world().autoBattleData->selectMode, AutoBattleSelectMode::Default);
  EXPECT_EQ(settings_->stored.count("AutoBattleSelectMode"), 0u);
  EXPECT_EQ(settings_->stored.count("AutoBattleSeconds"), 0u);
}

TEST_F(AutoBattleDialogTest, StartTurnsAutoBattleOnWithTheChoicesAndRevertRestoresTheDefaults) {
  const std::int32_t before = world().pauseCount;
  auto dialog = OpenByAutoButton();
  ASSERT_NE(dialog, nullptr);
  BattleScreensBed::Tap(dialog->_listSelectMode->GetItemAt(1));
  BattleScreensBed::Tap(dialog->_listSecond->GetItemAt(0));
  BattleScreensBed::Tap(dialog->_btnStart);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("AutoBattleDialog"); }));
  bed_.Step(1);
  EXPECT_TRUE(AutoBattleData::IsOn);
  EXPECT_EQ(world().pauseCount, before);
  EXPECT_EQ(world().autoBattleData->selectMode, AutoBattleSelectMode::Power);
  EXPECT_EQ(world().autoBattleData->secondIndex, 0);
  EXPECT_EQ(settings_->stored.at("AutoBattleSelectMode"), 1);
  EXPECT_EQ(settings_->stored.at("AutoBattleSeconds"), 0);

  // With auto battle on the button turns it off and opens nothing.
  BattleScreensBed::Tap(dialog_->_auto);
  bed_.Step(2);
  EXPECT_FALSE(AutoBattleData::IsOn);
  EXPECT_FALSE(bed_.IsOpen("AutoBattleDialog"));

  dialog = OpenByAutoButton();
  ASSERT_NE(dialog, nullptr);
  // Turning auto battle off kept the saved mode, so the reopened dialog starts on Power.
  EXPECT_TRUE(IsSelected(dialog->_listSelectMode, 1));
  BattleScreensBed::Tap(dialog->_btnRevert);
  EXPECT_EQ(dialog->_selectMode, AutoBattleSelectMode::Default);
  EXPECT_EQ(dialog->_secondIndex, AutoBattleData::DefaultSecondsIndex);
  EXPECT_TRUE(IsSelected(dialog->_listSelectMode, 0));
  // Revert writes the defaults to storage at once, without a tap on Start.
  EXPECT_EQ(settings_->stored.at("AutoBattleSelectMode"), 0);
  EXPECT_EQ(settings_->stored.at("AutoBattleSeconds"), AutoBattleData::DefaultSecondsIndex);
  BattleScreensBed::Tap(dialog->_backBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("AutoBattleDialog"); }));
  bed_.Step(1);
  EXPECT_FALSE(AutoBattleData::IsOn);
  EXPECT_EQ(world().pauseCount, before);
}

}  // namespace
}  // namespace battle
