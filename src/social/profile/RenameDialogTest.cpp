/*
 * Tests the rename dialog through taps on its buttons, against a local server and a UI package
 * assembled in code. SetUp replaces the cost rule, builds the templates, registers the dialogs and
 * logs in. Each test then sets the number of free renames before Open, because the dialog works
 * out its cost while opening. Outcomes are read from the recorded tips, the requests the server
 * received and the dialog's public fields.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/rules/Social.h"
#include "core/GameAgent.h"
#include "item/ItemSourceDialog.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/RenameDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/testing/TapControl.h"

namespace social {
namespace {

// Takes the place of the system tip dialog and keeps each text it is given. The list is static
// because the dialog manager creates the instance and the tests hold no pointer to it; it outlives
// the dialogs, so SetUp clears it for each test.
class RenameTipDialog : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  std::string BindClassName() const override { return "RenameTipDialog"; }
  static inline std::vector<std::string> texts;
};

platform::ObjectDesc RenamePart(std::string name, std::string type) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

// The rename screen of a package built here against the local server (rename.json: a
// change request answers the player's information with the new name). Ann has made no
// rename; renames after the free ones cost item 9001 x 2 and 9002 x 1, which she lacks.
class RenameDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RenameTipDialog::texts.clear();
    // These rules are static and shared by the whole process, so TearDown has to put both back for
    // the tests that follow.
    savedFree_ = config::ParameterTable::PlayerChangeNameFreeTimes;
    savedCost_ = config::ParameterTable::PlayerChangeNameNeedItems;
    // Item ids and counts alternate in one flat list. 9001 appears twice with 1 each, so the
    // dialog has to sum it to 2 and keep it ahead of 9002.
    config::ParameterTable::PlayerChangeNameNeedItems = {9001, 1, 9002, 1, 9001, 1};
    auto pkg = platform::UIPackage::AddPackage("Rename");
    platform::ObjectDesc rename;
    // The input, the OK button and the cost cells sit inside the widget while the back button sits
    // on the root, so both binding steps of the dialog are exercised.
    platform::ObjectDesc widget = RenamePart("widget", "component");
    widget.controllers.push_back({"numItem", {"0", "1", "2"}});
    widget.children = {RenamePart("input", "input"), RenamePart("okBtn", "button"), RenamePart("cost1", "component"),
                       RenamePart("cost2", "component")};
    rename.children = {RenamePart("backBtn", "button"), widget};
    pkg->AddComponentDesc("Rename", rename);
    pkg->AddComponentDesc("Empty", platform::ObjectDesc{});
    for (auto [name, component] :
         {std::pair{"RenameDialog", "Rename"}, {"SystemTipDialog", "Empty"}, {"ItemSourceDialog", "Empty"}}) {
      ui::UITemplateRow& row = bed_.Rows()[name];
      row.Name = name;
      row.Package = {"Rename"};
      row.Component = component;
      row.Layer = ui::DialogLayer::Popop;
    }
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<RenameDialog>("RenameDialog"),
                                                       ui::MakeDialogType<RenameTipDialog>("SystemTipDialog"),
                                                       ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
    player::PlayerTestBed::LoadTexts("NameMustNoEmpty,Empty name\nRenameSameName,Same name\n");
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    config::ParameterTable::PlayerChangeNameFreeTimes = savedFree_;
    config::ParameterTable::PlayerChangeNameNeedItems = savedCost_;
  }

  // Steps the loop until the open task completes. If it does not, the failure is recorded and null
  // comes back, so callers assert on the pointer before using it.
  std::shared_ptr<RenameDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<RenameDialog>("RenameDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Settles the loop before reading, so that an empty result means no tap led to a request rather
  // than that one was still under way.
  std::vector<std::string> SentNames() {
    bed_.Loop().Settle();
    std::vector<std::string> out;
    for (const auto& msg : net::SentOf<pbproto::PlayerInfoChangeRequest>(bed_.Loop().Server(), "PlayerInfoChangeRequest"))
      out.push_back(msg.param2());
    return out;
  }
  // Steps the loop because a tip appears some time after the tap. Earlier texts match too, so each
  // step of a test needs a text of its own.
  bool Tipped(const std::string& text) {
    return bed_.Loop().StepUntil([&] {
      return std::find(RenameTipDialog::texts.begin(), RenameTipDialog::texts.end(), text) != RenameTipDialog::texts.end();
    });
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }

  player::PlayerTestBed bed_{{"testdata/server/rename.json"}};
  std::int32_t savedFree_ = 0;
  std::vector<std::int32_t> savedCost_;
};

TEST_F(RenameDialogTest, AFreeRenameChecksTheNameSendsItAndClosesOnTheNewName) {
  // Ann has made 0 renames, and 0 is below 1, so no cost is worked out and the cost page stays 0.
  config::ParameterTable::PlayerChangeNameFreeTimes = 1;
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_input, nullptr);
  EXPECT_EQ(dialog->_numItem->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_oldName, "Ann");

  Tap(dialog->_okBtn);
  EXPECT_TRUE(Tipped("Empty name"));
  dialog->SetName("Ann");
  Tap(dialog->_okBtn);
  EXPECT_TRUE(Tipped("Same name"));
  // "A#n" is neither empty nor the old name, so it gets past the first two checks and only the
  // character check can stop it.
  dialog->_input->SetValidator([](const std::string& text) { return text.find('#') == std::string::npos; });
  dialog->SetName("A#n");
  Tap(dialog->_okBtn);
  EXPECT_TRUE(Tipped("InvalidChar"));
  EXPECT_TRUE(SentNames().empty());

  dialog->SetName(" Ann Two ");  // spaces pass; sent as typed
  Tap(dialog->_okBtn);
  // The test never closes the dialog itself: the server's answer changes the stored name, and
  // OnUpdate reacts to that.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::ContainsDialog("RenameDialog", true); }));
  EXPECT_EQ(SentNames(), (std::vector<std::string>{" Ann Two "}));
  EXPECT_EQ(bed_.Agent().Get<player::PlayerData>().info.playerName, " Ann Two ");
}

TEST_F(RenameDialogTest, AnUnpaidRenameShowsTheSummedCostAndOpensTheMissingItemsSource) {
  // With no free renames, 0 >= 0 already holds and the first rename has to be paid for.
  config::ParameterTable::PlayerChangeNameFreeTimes = 0;
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->_checkItemsOK);
  // One item named twice is summed into one cell: two cells.
  EXPECT_EQ(dialog->_needItems, (std::vector<std::pair<std::int32_t, std::int64_t>>{{9001, 2}, {9002, 1}}));
  EXPECT_EQ(dialog->_numItem->SelectedIndex(), 2);
  // The name is valid and new, so only the unpaid cost can hold back the request.
  dialog->SetName("Bea");
  Tap(dialog->_okBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
  EXPECT_TRUE(SentNames().empty());
}

}  // namespace
}  // namespace social
