/*
 * Tests the friend-invite dialog on a package, template row and quest table built here, so the
 * layout and quest ids are known exactly. Quest records arrive as server pushes, pass through the
 * slots filled by the social wiring and show up as rows and red dots, which the helpers Rows and
 * Red read back. One separate test boots the real start-up and checks just the registration and
 * the slots.
 */
#include <gtest/gtest.h>

#include "config/QuestTable.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "game/SocialWiring.h"
#include "game/testing/BootTestBed.h"
#include "hero/testing/HeroTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/QuestData.h"
#include "quest/ui/QuestItem.h"
#include "social/friends/FriendInviteData.h"
#include "social/friends/FriendInviteDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace game {
namespace invite_screen_test {

// Invite quests: one per group of the new-player type, two old-player quests.
constexpr const char* kQuests =
    "ID,ShowType,Type,Group,Name,CheckType,CheckTarget,SysJump,Award\n"
    "int32,QuestShowType,QuestType,int32,string,QuestCheckType,int64,int32,list<int32>\n"
    "id,show type,type,group,name,check,target,jump,award pairs\n"
    ",,,,,,,,\n"
    "901,0,103,0,Log in,0,1,0,\"2001,1\"\n"
    "902,0,103,1,Clear a stage,0,1,0,\"2001,1\"\n"
    "903,0,103,2,Buy once,0,1,0,\"2001,1\"\n"
    "911,0,104,0,Invite one,0,1,56,\"2001,1\"\n"
    "912,0,104,0,Invite three,0,3,56,\"2001,1\"\n";

platform::ObjectDesc Child(std::string name, std::string type, std::string src = {}, std::string url = {}) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.src = std::move(src);
  d.url = std::move(url);
  return d;
}

// The invite screen's package built here: the quest cell, red-dot buttons and the dialog.
void AddInvitePackage(player::PlayerTestBed& player) {
  auto pkg = platform::UIPackage::AddPackage("FriendInvite");
  platform::ObjectDesc cell;
  cell.controllers = {{"state", {"go", "get", "got", "locked"}}, {"hadBtn", {"none", "go"}}};
  cell.children = {Child("num", "text"),     Child("icon", "loader"),   Child("title", "text"),
                   Child("barNum", "text"),  Child("bar", "progress"),  Child("item", "component"),
                   Child("goBtn", "button"), Child("getBtn", "button"), Child("list", "list")};
  pkg->AddComponentDesc("FriendQuest", cell);
  platform::ObjectDesc dot;
  dot.type = "button";
  // Page index 1 is the lit dot, which is what Red looks for.
  dot.controllers = {{"redDot", {"0", "1"}}};
  pkg->AddComponentDesc("DotButton", dot);
  platform::ObjectDesc dialog;
  // The order of the pages matters, as the tests use their indexes: page 0 is login, 1 section and
  // 2 pay, while state 0 shows both tabs and 1 the old-player quests alone.
  dialog.controllers = {{"page", {"login", "section", "pay"}}, {"state", {"both", "old"}}};
  platform::ObjectDesc quests = Child("questList", "list", {}, social::FriendInviteDialog::QuestCellUrl);
  // Rows of 100 in a list of 1000 leave room for ten, more than the two these tests show, so no
  // row falls out of view.
  quests.itemHeight = 100;
  quests.height = 1000;
  // The two tabs are the items of the tab list's design.
  platform::ObjectDesc tabs = Child("btnList", "list");
  for (const char* b : {"btnNew", "btnOld"}) tabs.children.push_back(Child(b, "button", "ui://FriendInvite/DotButton"));
  dialog.children = {Child("widget", "component"), tabs, quests, Child("helpBtn", "button"), Child("backBtn", "button")};
  for (const char* b : {"btnLogin", "btnSection", "btnPay"}) {
    dialog.children.push_back(Child(b, "button", "ui://FriendInvite/DotButton"));
  }
  pkg->AddComponentDesc("FriendInviteDialog", dialog);
  // Opening by name goes through this row, so Package and Component have to repeat the names added
  // to the package above.
  ui::UITemplateRow& row = player.Rows()["FriendInviteDialog"];
  row.Name = "FriendInviteDialog";
  row.Package = {"FriendInvite"};
  row.Component = "FriendInviteDialog";
  row.Layer = ui::DialogLayer::Popop;
}

// A missing button or controller counts as unlit, so a lit result also proves that the button was
// bound.
bool Red(const std::shared_ptr<widget::ButtonWithRedDot>& button) {
  return button && button->redDot && button->redDot->SelectedIndex() == 1;
}

// The invite screen through the start-up's fills, on the quest records of the local server's
// pushes; the id request reaches the server.
class FriendInviteScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The slots are filled and both nodes requested before the login, so they are in place when
    // the server starts pushing.
    InstallSocial();
    bed_.Agent().Get<quest::QuestData>();
    bed_.Agent().Get<social::FriendInviteData>();
    bed_.LogIn();
    player::LoadCsvText(config::QuestTable::Instance(), kQuests);
    AddInvitePackage(bed_.Player());
    // No entry runs in this fixture, so the dialog manager gets its one dialog class directly.
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<social::FriendInviteDialog>("FriendInviteDialog")});
  }
  void TearDown() override {
    // The dialog goes first, while the table and the test bed it draws on still exist; the table
    // is a singleton and would otherwise keep these quests for later tests.
    if (auto open = ui::UIHelper::GetDialog<social::FriendInviteDialog>()) open->Close();
    config::QuestTable::Instance().Unload();
  }

  // infoList is a JSON array as text. With isInit false a push adds to or updates the known
  // records: after a push of 902 alone, 901 and 903 are still listed.
  void Records(const std::string& infoList) { bed_.Push("QuestNotify", R"({"isInit": false, "infoList": )" + infoList + "}"); }
  // Returns null when the dialog didn't open in time, so callers check the result first.
  std::shared_ptr<social::FriendInviteDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<social::FriendInviteDialog>("FriendInviteDialog");
    EXPECT_TRUE(bed_.Player().Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.IsCompleted() ? task.Result() : nullptr;
    if (dialog) {
      // The test drives the dialog's OnUpdate itself. It looks the dialog up anew in each frame
      // instead of holding it, so a closed one is simply skipped.
      bed_.Player().WatchFrames([] {
        if (auto d = ui::UIHelper::GetDialog<social::FriendInviteDialog>()) d->OnUpdate();
      });
    }
    return dialog;
  }
  std::vector<std::int32_t> Rows(social::FriendInviteDialog& dialog) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < dialog._questList->NumItems(); ++i) {
      auto* cell = dynamic_cast<quest::FriendQuest*>(dialog._questList->GetItemAt(i));
      // -1 marks a cell that isn't a FriendQuest, so a wrong cell class shows up as a mismatch in
      // the compared ids.
      ids.push_back(cell ? cell->_id : -1);
    }
    return ids;
  }
  // A running total, not the number since the last call: the second opening is expected to bring
  // it to 2.
  std::size_t Sent(std::string_view message) { return bed_.Player().Loop().Server().ReceivedOf(message).size(); }

  hero::HeroTestBed bed_;
};

TEST(FriendInviteWiringTest, TheStartUpRegistersTheScreenAndFillsItsQuestSlots) {
  BootTestBed boot;
  EXPECT_TRUE(DialogRegistry::Has("FriendInviteDialog"));
  const auto& s = social::FriendInviteQuests::Get();
  // True only when all seven slots are filled.
  EXPECT_TRUE(s.hadQuestType && s.questsOfGroup && s.questsOfType && s.groupHasReward && s.typeHasReward && s.questsChanged &&
              s.assignQuestCell);
}

TEST_F(FriendInviteScreenTest, WithoutNewPlayerQuestsOnlyTheOldOnesShowAndTheIdIsAskedWhileEmpty) {
  // Both ids are of type 104 in the table and no quest of type 103 is sent, so the dialog has
  // nothing for the new-player tab.
  Records(R"([{"QuestID": 911, "State": 1, "Progress": 0}, {"QuestID": 912, "State": 1, "Progress": 1}])");
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->_onlyOld);
  EXPECT_EQ(dialog->_type, pbproto::QuestType::QuestInviteOld);
  EXPECT_FALSE(dialog->_btnList->Visible());
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(Rows(*dialog), (std::vector<std::int32_t>{911, 912}));
  EXPECT_FALSE(Red(dialog->_btnOld));
  bed_.WaitRequests("WxInviteRequest", 1);

  // Each opening asks again while the id is empty; once it is known the screen does not ask.
  dialog->Close();
  // Lets the closing finish before the dialog is opened again.
  bed_.Player().Loop().Settle();
  ASSERT_NE(Open(), nullptr);
  bed_.WaitRequests("WxInviteRequest", 2);
  bed_.Push("WxInviteNotify", R"({"ActivityID": "4711"})");
  ui::UIHelper::GetDialog<social::FriendInviteDialog>()->Close();
  bed_.Player().Loop().Settle();
  ASSERT_NE(Open(), nullptr);
  // Gives an unwanted third request time to reach the server; without this the count could still
  // read 2 merely because it was taken too early.
  bed_.Player().Loop().Settle();
  EXPECT_EQ(Sent("WxInviteRequest"), 2u);
}

TEST_F(FriendInviteScreenTest, GroupsAndTabsChooseTheRowsAndAQuestPushRefreshesRowsAndDots) {
  // 912 is left out on purpose, so the old-player tab starts with 911 alone and can grow later.
  Records(R"([{"QuestID": 901, "State": 1, "Progress": 0}, {"QuestID": 902, "State": 1, "Progress": 0},
              {"QuestID": 903, "State": 1, "Progress": 0}, {"QuestID": 911, "State": 1, "Progress": 0}])");
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->_onlyOld);
  EXPECT_TRUE(dialog->_btnList->Visible());
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  EXPECT_EQ(Rows(*dialog), (std::vector<std::int32_t>{901}));
  for (const auto* b : {&dialog->_btnNew, &dialog->_btnOld, &dialog->_btnLogin, &dialog->_btnSection, &dialog->_btnPay}) {
    EXPECT_FALSE(Red(*b));
  }

  // The stage quest becomes claimable: its group and the new tab light in that frame.
  Records(R"([{"QuestID": 902, "State": 3, "Progress": 1}])");
  // 902 is in group 1 of the new-player type, and state 3 makes it claimable. Its section button
  // and the new tab light up, while the other groups and the old tab stay dark.
  EXPECT_TRUE(Red(dialog->_btnSection));
  EXPECT_TRUE(Red(dialog->_btnNew));
  EXPECT_FALSE(Red(dialog->_btnLogin));
  EXPECT_FALSE(Red(dialog->_btnPay));
  EXPECT_FALSE(Red(dialog->_btnOld));

  // Pages 1 and 2 pick their groups; a page outside the groups keeps the group.
  struct Case {
    int page;
    std::int32_t group;
    std::int32_t row;
  };
  // Page 0 comes last because group 0 is the starting group: coming from group 2, the case passes
  // only if the page really sets the group back.
  for (const Case& c : {Case{1, 1, 902}, Case{2, 2, 903}, Case{0, 0, 901}}) {
    dialog->_page->SetSelectedIndex(c.page);
    EXPECT_EQ(dialog->_group, c.group) << c.page;
    EXPECT_EQ(Rows(*dialog), (std::vector<std::int32_t>{c.row})) << c.page;
  }

  // Tab 1 shows the old-player quests, tab 0 the first group again: each tapped as a finger taps
  // the list's item.
  ASSERT_EQ(dialog->_btnList->NumChildren(), 2);
  platform::GObject* tabNew = dialog->_btnList->GetChildAt(0);
  platform::GObject* tabOld = dialog->_btnList->GetChildAt(1);
  ASSERT_TRUE(dialog->_btnNew && dialog->_btnOld);
  // The tapped list items have to be the very objects the dialog bound as buttons, or the clicks
  // below would test something else.
  ASSERT_EQ(tabNew, dialog->_btnNew->Content());
  ASSERT_EQ(tabOld, dialog->_btnOld->Content());
  // Leaves the page on 2, so that returning to the new tab has a group and a page to reset to 0.
  dialog->_page->SetSelectedIndex(2);
  ASSERT_TRUE(tabOld->FireClick());
  EXPECT_EQ(dialog->_type, pbproto::QuestType::QuestInviteOld);
  EXPECT_EQ(Rows(*dialog), (std::vector<std::int32_t>{911}));
  Records(R"([{"QuestID": 911, "State": 3, "Progress": 1}, {"QuestID": 912, "State": 1, "Progress": 0}])");
  // The open tab picks up 912 without being reopened, and 911, now in state 3, lights the old tab.
  EXPECT_EQ(Rows(*dialog), (std::vector<std::int32_t>{911, 912}));
  EXPECT_TRUE(Red(dialog->_btnOld));
  ASSERT_TRUE(tabNew->FireClick());
  EXPECT_EQ(dialog->_type, pbproto::QuestType::QuestInviteNew);
  EXPECT_EQ(dialog->_group, 0);
  EXPECT_EQ(dialog->_page->SelectedIndex(), 0);
  EXPECT_EQ(Rows(*dialog), (std::vector<std::int32_t>{901}));
}

}  // namespace invite_screen_test
}  // namespace game
