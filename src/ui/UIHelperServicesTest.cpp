/*
 * Exercises the UIHelper calls that block stage input, open dialogs by row name, show help and
 * check typed characters. The fixture answers template and text lookups from its own maps and
 * registers two dialog types with the shared dialog manager. Timers and asynchronous opens move on
 * when a test steps the TestPlayer, so results are read after a few frames. Packages, lookups,
 * stage and helper state are process-wide, which is why they are reset both before and after a
 * test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "ui/TextDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace ui {

class ServicesPlainDialog : public UIDialog {
 public:
  std::string BindClassName() const override { return "ServicesPlainDialog"; }
};

namespace {

class UIHelperServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
    UIHelper::Reset();
    platform::Stage::Inst().SetTouchable(true);
    auto pkg = platform::UIPackage::AddPackage("Services");
    platform::ObjectDesc panel;
    platform::ObjectDesc title;
    title.name = "title";
    title.type = "text";
    // Copying the title gives the second child the same "text" type; only its name changes. The
    // help test later finds the first child by the name "title".
    platform::ObjectDesc content = title;
    content.name = "content";
    panel.children = {title, content};
    pkg->AddComponentDesc("Panel", panel);
    AddRow("ServicesPlainDialog", "");
    AddRow("TextDialog", "");
    rows_["ServicesPlainDialog"].HelpKey = "Plain";
    // The lookup returns a pointer into the map. Map nodes stay put when other rows are added, so
    // such a pointer outlives later inserts.
    UITemplateSource::SetLookup([this](std::string_view n) -> const UITemplateRow* {
      auto it = rows_.find(std::string(n));
      return it == rows_.end() ? nullptr : &it->second;
    });
    UITextSource::SetLookup([this](std::string_view key) -> const std::string* {
      auto it = texts_.find(std::string(key));
      return it == texts_.end() ? nullptr : &it->second;
    });
    UIHelper::InstallHooks();
    UIDialogManager::Instance().Init(
        {MakeDialogType<ServicesPlainDialog>("ServicesPlainDialog"), MakeDialogType<TextDialog>("TextDialog")}, {});
  }
  void TearDown() override {
    // Both lookups capture the fixture by pointer, so they must be unset before the fixture and
    // its maps are destroyed.
    UITemplateSource::SetLookup(nullptr);
    UITextSource::SetLookup(nullptr);
    UIHelper::Reset();
    platform::Stage::Inst().SetTouchable(true);
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
  }
  // Creates the row or overwrites an existing one. The rows share the component "Panel" and the
  // Popop layer and differ in name and help key.
  void AddRow(const std::string& name, const std::string& helpKey) {
    UITemplateRow& r = rows_[name];
    r.Name = name;
    r.Package = {"Services"};
    r.Component = "Panel";
    r.Layer = DialogLayer::Popop;
    r.HelpKey = helpKey;
  }

  platform::TestPlayer player_;
  std::map<std::string, UITemplateRow> rows_;
  std::map<std::string, std::string> texts_;
};

TEST_F(UIHelperServicesTest, ANewTimedDisableSupersedesThePendingRecovery) {
  std::vector<std::string> ran;
  UIHelper::SetDisableInput(true, 2.0f, [&] { ran.push_back("first"); });
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  // Ten steps of 0.1 put the second call at 1 s, halfway through the first 2 s timer.
  player_.StepFrames(10, 0.1);  // one second later
  UIHelper::SetDisableInput(true, 5.0f, [&] { ran.push_back("second"); });
  // The superseded timer's work runs now, once; input stays blocked.
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  EXPECT_FALSE(platform::Stage::Inst().Touchable());

  // The clock reaches 3 s: past the first timer's end at 2 s, short of the second's at 1 + 5 = 6
  // s.
  player_.StepFrames(20, 0.1);  // past the first timer's end: the stale timer stays silent
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  EXPECT_EQ(ran.size(), 1u);

  // With 3.5 s more the clock stands at 6.5 s, which leaves half a second of margin over the
  // second timer's end.
  player_.StepFrames(35, 0.1);  // five seconds after the second call
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  // Three further seconds show that neither callback runs a second time.
  player_.StepFrames(30, 0.1);
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(UIHelperServicesTest, AnUntimedSwitchLeavesTheRunningTimer) {
  int recovered = 0;
  UIHelper::SetDisableInput(true, 1.0f, [&] { ++recovered; });
  // A call without a duration changes touchability at once but neither runs nor cancels the
  // pending recovery, so the count is still 0 below.
  UIHelper::SetDisableInput(false);
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  UIHelper::SetDisableInput(true);
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  EXPECT_EQ(recovered, 0);
  player_.StepFrames(15, 0.1);  // the timer still fires later
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  EXPECT_EQ(recovered, 1);
}

TEST_F(UIHelperServicesTest, AResetGivesInputBackWhateverDisabledIt) {
  int recovered = 0;
  UIHelper::SetDisableInput(true, 1.5f, [&] { ++recovered; });
  UIHelper::Reset();  // drops the pending recovery
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  // Two seconds go past the dropped 1.5 s timer, so a surviving callback would have been counted.
  player_.StepFrames(20, 0.1);
  EXPECT_EQ(recovered, 0);
  UIHelper::SetDisableInput(true);  // no recovery at all
  UIHelper::Reset();
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
}

TEST_F(UIHelperServicesTest, DialogsByRowName) {
  EXPECT_FALSE(UIHelper::ContainsDialog("ServicesPlainDialog"));
  EXPECT_FALSE(UIHelper::ContainsDialog("NoSuchRow"));
  EXPECT_EQ(UIHelper::GetActiveTopDialogName(), "");
  auto task = UIHelper::OpenDialog<ServicesPlainDialog>("ServicesPlainDialog");
  EXPECT_TRUE(UIHelper::IsOpeningUI());
  // The open finishes over frames. The loop allows five, so a stuck open fails the next assertion
  // instead of hanging the test.
  for (int i = 0; i < 5 && !task.IsCompleted(); ++i) player_.Step(0.02);
  ASSERT_TRUE(task.IsCompleted());
  ASSERT_NE(task.Result(), nullptr);
  EXPECT_FALSE(UIHelper::IsOpeningUI());
  EXPECT_TRUE(UIHelper::IsDialogVisible("ServicesPlainDialog"));
  EXPECT_TRUE(UIHelper::ContainsDialog("ServicesPlainDialog", true));
  EXPECT_EQ(UIHelper::GetActiveTopDialogName(), "ServicesPlainDialog");
  UIHelper::CloseALLPopop();
  player_.StepFrames(3, 0.02);
  EXPECT_FALSE(UIHelper::ContainsDialog("ServicesPlainDialog"));
}

TEST_F(UIHelperServicesTest, HelpTakesTheRowsKeyAndFallsBackToTheDefaultTitle) {
  texts_["Plain_Help"] = "How the plain screen works";
  texts_["DefaultHelpTitle"] = "Help";
  // This dialog is never opened; ShowHelp needs its row name. The row's key "Plain" leads to the
  // text "Plain_Help", and as no "Plain_Title" exists the title comes from "DefaultHelpTitle".
  ServicesPlainDialog owner;
  owner.Params.DialogName = "ServicesPlainDialog";
  UIHelper::ShowHelp(owner);
  player_.StepFrames(5, 0.02);
  auto help = std::dynamic_pointer_cast<TextDialog>(UIDialogManager::Instance().GetDialog("TextDialog"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->title(), "Help");
  EXPECT_EQ(help->content(), "How the plain screen works");
  EXPECT_EQ(help->footer(), "");
  ASSERT_NE(help->Content, nullptr);
  EXPECT_EQ(static_cast<platform::GTextField*>(help->Content->GetChild("title"))->Text(), "Help");

  // A key of its own title; a missing help text shows its key.
  texts_["Bag_Title"] = "Bag";
  UIHelper::ShowHelp("Bag");
  player_.StepFrames(5, 0.02);
  // The pointer fetched earlier now shows the new text, so the second call reused the open
  // TextDialog.
  EXPECT_EQ(help->title(), "Bag");
  EXPECT_EQ(help->content(), "Bag_Help");

  // A dialog without a row: nothing.
  ServicesPlainDialog stray;
  stray.Params.DialogName = "NoSuchRow";
  UIHelper::ShowHelp(stray);
  player_.StepFrames(5, 0.02);
  // The title left by the previous call is the evidence: had the stray dialog produced help, "Bag"
  // would have been replaced.
  EXPECT_EQ(help->title(), "Bag");
}

TEST_F(UIHelperServicesTest, CharValidityWithTip) {
  platform::GTextInput input;
  // The validator refuses text containing '<', so "hero" passes and typing "<b>" fails both with
  // and without the tip.
  input.SetValidator([](const std::string& t) { return t.find('<') == std::string::npos; });
  input.Type("hero");
  EXPECT_TRUE(UIHelper::CheckCharValidityWithTip(input));
  input.Type("<b>");
  EXPECT_FALSE(UIHelper::CheckCharValidity(input));
  EXPECT_FALSE(UIHelper::CheckCharValidityWithTip(input));
}

}  // namespace
}  // namespace ui
