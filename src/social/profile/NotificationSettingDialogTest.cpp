/*
 * Runs the notification settings dialog against a local server and checks the grouping and order
 * of its rows, the requests its switches send, its behaviour when the push table is reloaded, and
 * its OK button. The fixture loads a four-row table, builds the package by hand and logs in; the
 * tests then read the drawn rows by position. The table is a singleton, so TearDown unloads it.
 */
#include <gtest/gtest.h>

#include "config/WechatPushTable.h"
#include "core/GameAgent.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerDetailData.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/NotificationSettingDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace social {
namespace notification_test {

// The url is passed for lists, where it names the component their items are built from.
platform::ObjectDesc NoticePart(std::string name, std::string type, std::string url = {}) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.url = std::move(url);
  return d;
}

using Cell = NotificationSettingDialog::SettingCell;

// The notification settings of a package built here against the local server (player.json
// answers any setting change with kind 1 closed and kind 2 open). The table lists group 2
// first: kinds 3 (sort 1) and 4 (sort 0); then group 1: kinds 1 (sort 2) and 2 (sort 1).
class NotificationSettingDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Group 2's rows stand on both sides of group 1's, so merging only neighbouring rows would
    // list group 2 twice. In both groups the Sort order is the reverse of the table order, so an
    // unsorted list would fail too.
    player::LoadCsvText(config::WechatPushTable::Instance(),
                        "Group,ID,Desc,GroupName,Sort\nint32,int32,string,string,int32\na,b,c,d,e\n,,,,\n"
                        "2,3,Mines,Battles,1\n1,1,Bread,Home,2\n1,2,Wall,Home,1\n2,4,Raids,Battles,0\n");
    auto pkg = platform::UIPackage::AddPackage("NotificationSetting");
    platform::ObjectDesc row;
    platform::ObjectDesc sw = NoticePart("switchBtn", "button");
    // SetSwitchOn needs both pages: with a single page it would skip page 1 and the switch could
    // not show on.
    sw.controllers = {{"on", {"0", "1"}}};
    row.children = {NoticePart("title", "text"), sw};
    pkg->AddComponentDesc("Row", row);
    platform::ObjectDesc cell;
    cell.children = {NoticePart("title", "text"), NoticePart("list", "list", "ui://NotificationSetting/Row")};
    pkg->AddComponentDesc("SettingCell", cell);
    platform::ObjectDesc widget = NoticePart("widget", "component");
    // The list and the OK button sit inside the widget and the back button outside it, so the
    // dialog's second binding is needed to find the first two.
    widget.children = {NoticePart("settingList", "list", Cell::ComponentUrl), NoticePart("okBtn", "button")};
    platform::ObjectDesc dialog;
    dialog.children = {NoticePart("backBtn", "button"), widget};
    pkg->AddComponentDesc("NotificationSettingDialog", dialog);
    // Has no children at all; the dialog's null check on its back button lets it open even so.
    pkg->AddComponentDesc("TurnNotificationsDialog", platform::ObjectDesc{});
    // Before any dialog opens, so that the list's items are built as SettingCell and CellAt's cast
    // succeeds.
    Cell::Register();
    for (const char* name : {"NotificationSettingDialog", "TurnNotificationsDialog"}) {
      ui::UITemplateRow& r = bed_.Rows()[name];
      r.Name = name;
      r.Package = {"NotificationSetting"};
      r.Component = name;
      r.Layer = ui::DialogLayer::Popop;
    }
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<NotificationSettingDialog>("NotificationSettingDialog"),
                                                       ui::MakeDialogType<TurnNotificationsDialog>("TurnNotificationsDialog")});
    bed_.LogIn("t-ann");
    player::UserLocalStorageHelper::Init("1001");
  }
  void TearDown() override { config::WechatPushTable::Instance().Unload(); }

  // Null when the item is not a SettingCell, so the tests assert on it before use.
  static Cell* CellAt(NotificationSettingDialog& d, int i) { return dynamic_cast<Cell*>(d._settingList->GetItemAt(i)); }
  static platform::GComponent* Row(Cell& cell, int i) { return cell._list->GetItemAt(i)->AsCom(); }
  // 1 is on and 0 is off; i is the position after sorting, not a kind's id.
  static int SwitchPage(Cell& cell, int i) {
    return Row(cell, i)->GetChild("switchBtn")->AsCom()->GetController("on")->SelectedIndex();
  }
  static std::string Desc(Cell& cell, int i) {
    return dynamic_cast<platform::GTextField*>(Row(cell, i)->GetChild("title"))->Text();
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }
  // Settles the loop, then returns the setting requests sent since the test began, so the count
  // grows from one call to the next.
  std::vector<pbproto::PushSettingRequest> Sent() {
    bed_.Loop().Settle();
    return net::SentOf<pbproto::PushSettingRequest>(bed_.Loop().Server(), "PushSettingRequest");
  }

  player::PlayerTestBed bed_;
};

TEST_F(NotificationSettingDialogTest, GroupsFollowTheTableAndSwitchesSendTheOppositeOfTheStoredState) {
  auto task = ui::UIHelper::OpenDialog<NotificationSettingDialog>("NotificationSettingDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto dialog = task.Result();
  ASSERT_NE(dialog, nullptr);
  // The rows' groups read 2, 1, 1, 2 in the table; each is kept once, where it first appears.
  EXPECT_EQ(dialog->_keyList, (std::vector<std::int32_t>{2, 1}));
  Cell* battles = CellAt(*dialog, 0);
  ASSERT_NE(battles, nullptr);
  EXPECT_EQ(battles->_title->Text(), "Battles");
  EXPECT_EQ(Desc(*battles, 0), "Raids");  // sort 0 before sort 1
  EXPECT_EQ(Desc(*battles, 1), "Mines");
  // No stored setting: on, and a tap turns it off.
  EXPECT_EQ(SwitchPage(*battles, 0), 1);
  // Row 0 is kind 4, which has no stored setting, so the request below must ask for it to be
  // closed.
  Tap(Row(*battles, 0)->GetChild("switchBtn"));
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].infoList.size(), 1u);
  EXPECT_EQ(sent[0].infoList[0].PushID, 4);
  EXPECT_TRUE(sent[0].infoList[0].Closed);

  // The answer stores kind 1 closed; the dialog follows the node in that frame.
  bed_.WatchFrames([] {
    // Calls OnUpdate inside each frame, so the dialog gets to see the node while it is still
    // dirty.
    if (auto d = ui::UIHelper::GetDialog<NotificationSettingDialog>()) d->OnUpdate();
  });
  // Two entries because the server answers with kinds 1 and 2, although the tap was on kind 4.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Agent().Get<player::PlayerDetailData>().pushSettingList.size() == 2; }));
  bed_.Loop().Settle();
  bed_.StopWatching();
  // Group 1 sorted by Sort is kind 2, then kind 1, so index 1 is Bread.
  Cell* home = CellAt(*dialog, 1);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(Desc(*home, 1), "Bread");
  EXPECT_EQ(SwitchPage(*home, 1), 0);  // kind 1: stored closed
  EXPECT_EQ(SwitchPage(*home, 0), 1);  // kind 2: stored open
  Tap(Row(*home, 1)->GetChild("switchBtn"));
  sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  // The list holds both requests by now; the second is for kind 1, which is stored closed, so the
  // tap asks to open it.
  EXPECT_EQ(sent[1].infoList[0].PushID, 1);
  EXPECT_FALSE(sent[1].infoList[0].Closed);
}

// The push table loaded again while the settings are open: a group's next drawing shows the new
// load's texts, and a kind the reload took away leaves its row as it is; the groups drawn again
// take the new load's kinds.
TEST_F(NotificationSettingDialogTest, TheRowsReadAReloadedPushTableAfresh) {
  auto task = ui::UIHelper::OpenDialog<NotificationSettingDialog>("NotificationSettingDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto dialog = task.Result();
  ASSERT_NE(dialog, nullptr);
  Cell* battles = CellAt(*dialog, 0);
  ASSERT_NE(battles, nullptr);
  ASSERT_EQ(Desc(*battles, 1), "Mines");
  // The new load drops kind 3, renames kind 4 and its group, and lists group 1 first.
  player::LoadCsvText(config::WechatPushTable::Instance(),
                      "Group,ID,Desc,GroupName,Sort\nint32,int32,string,string,int32\na,b,c,d,e\n,,,,\n"
                      "1,1,Bread,Home,2\n1,2,Wall,Home,1\n2,4,Sieges,Fights,0\n");
  // Redraws the inner list alone, which still holds ids 4 and 3: kind 4 is found with its new
  // text, kind 3 is not found and its row is skipped.
  battles->_list->RefreshVirtualList();
  EXPECT_EQ(Desc(*battles, 0), "Sieges");
  EXPECT_EQ(Desc(*battles, 1), "Mines") << "no row any more: the cell is left as it is";
  // Redraws the groups, which assigns their rows anew. _keyList was not rebuilt, so index 0 is
  // still group 2 although the table now begins with group 1.
  dialog->_settingList->RefreshVirtualList();
  // Fetched again, since the redraw may have put another cell object at this position.
  battles = CellAt(*dialog, 0);
  ASSERT_NE(battles, nullptr);
  EXPECT_EQ(battles->_title->Text(), "Fights");
  EXPECT_EQ(battles->_list->NumItems(), 1);
}

TEST_F(NotificationSettingDialogTest, OkMarksTodaysRequestAndOpensTheExplanation) {
  auto task = ui::UIHelper::OpenDialog<NotificationSettingDialog>("NotificationSettingDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  ASSERT_NE(task.Result(), nullptr);
  // 0 is the default passed in, so this shows that no mark from today exists before the tap.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("SubMessageKey", 0), 0);
  Tap(task.Result()->_okBtn);
  // Read without stepping the loop: the mark is written within the tap itself.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("SubMessageKey", 0), 1);
  // The explanation is opened by a task the click doesn't wait for, so the loop has to run before
  // it appears.
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<TurnNotificationsDialog>() != nullptr; }));
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("NotificationSettingDialog"));
}

}  // namespace notification_test
}  // namespace social
