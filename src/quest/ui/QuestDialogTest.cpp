/*
 * Runs the quest screen against a package built in memory: server pushes go in as JSON, taps go in
 * through the controls, and the checks read the drawn cells and the requests sent back. The
 * fixture logs in, loads both config tables, builds the package and adds the dialog's row; after
 * that a test can push quests or counters and call the opening helper. Tests keep one dialog open
 * through later pushes, so they also check that the screen redraws itself. The tables are
 * process-wide, so each test loads them on the way in and unloads them on the way out.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "config/AchievementAwardTable.h"
#include "config/QuestTable.h"
#include "core/GameAgent.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "player/PlayerValueData.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/QuestData.h"
#include "quest/testing/GuideTestBed.h"
#include "quest/ui/QuestDialog.h"
#include "quest/ui/QuestItem.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/ButtonWithRedDot.h"

namespace quest {
namespace {

// The path is relative, so it depends on the directory the test is run from. A file that can't be
// opened fails the expectation with its name, yet the test goes on with an empty string.
std::string DialogFixture(const std::string& name) {
  std::ifstream in("testdata/guide/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using platform::testkit::Node;

// Node names have to match the fields that the screen's classes bind, with the leading underscore
// left off. The cell has no num, icon, item or list node, which QuestItem allows for by testing
// those fields for null.
void AddQuestDialogPackage() {
  auto pkg = platform::UIPackage::AddPackage("QuestDialogTest");
  platform::ObjectDesc cell;
  // Page order matters, because the tests compare indexes: a quest pushed with State 3 is expected
  // on index 1, "get".
  cell.controllers = {{"state", {"go", "get", "got", "locked"}}};
  cell.children = {Node("title", "text"), Node("barNum", "text"), Node("bar", "progress"), Node("goBtn", "button"),
                   Node("getBtn", "button")};
  pkg->AddComponentDesc("Cell", cell);
  pkg->AddComponentDesc("Reward", platform::ObjectDesc{});
  platform::ObjectDesc chest;
  chest.type = "button";
  chest.controllers = {{"button", {"up", "down"}}, {"state", {"go", "get", "got", "locked"}}, {"show", {"closed", "open"}}};
  chest.children = {Node("list", "list", "ui://QuestDialogTest/Reward"), Node("num", "text")};
  pkg->AddComponentDesc("Chest", chest);
  platform::ObjectDesc achievementBar;
  achievementBar.controllers = {{"state", {"going", "reached"}}, {"bubble", {"closed", "open"}}};
  achievementBar.children = {Node("num", "text"),       Node("pointNum", "text"),
                             Node("bar", "progress"),   Node("getBtn", "button"),
                             Node("showBtn", "button"), Node("list", "list", "ui://QuestDialogTest/Reward")};
  pkg->AddComponentDesc("AchievementBar", achievementBar);

  // Daily and weekly share one shape. "bar" appears twice in it: the outer one is the component
  // that QuestTop wraps, the inner one is the progress bar inside it.
  auto panel = [](std::string name) {
    platform::ObjectDesc top = Node("bar", "component");
    top.controllers = {{"state", {"daily", "weekly"}}};
    top.children = {Node("numText", "text"), Node("bar", "progress"), Node("list", "list", "ui://QuestDialogTest/Chest")};
    platform::ObjectDesc p = Node(std::move(name), "component");
    p.children = {top, Node("list", "list", "ui://QuestDialogTest/Cell")};
    return p;
  };
  platform::ObjectDesc achievement = Node("achievement", "component");
  platform::ObjectDesc bar = Node("bar", "component");
  // Unlike the bars of the two sign panels, this one is created from a package item, so the class
  // registered for that URL is what gets built and AchievementPanel can hold it as an
  // AchievementTopBar.
  bar.src = "ui://QuestDialogTest/AchievementBar";
  achievement.children = {Node("list", "list", "ui://QuestDialogTest/Cell"), bar};
  platform::ObjectDesc widget = Node("widget", "component");
  widget.children = {panel("daily"), panel("weekly"), achievement};
  platform::ObjectDesc dialog;
  dialog.controllers = {{"state", {"daily", "weekly", "achievement"}}};
  dialog.children = {Node("backBtn", "button"), Node("dailyBtn", "button"), Node("weeklyBtn", "button"),
                     Node("achievementBtn", "button"), widget};
  pkg->AddComponentDesc("QuestDialog", dialog);
  // Must come before a dialog is opened: cells built from an unregistered URL would not be
  // QuestItem or QuestTopItem, and the casts in the fixture's helpers would give null.
  RegisterQuestScreenCells("ui://QuestDialogTest/Cell", "ui://QuestDialogTest/Chest", "ui://QuestDialogTest/AchievementBar");
}

class QuestDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Agent().Get<QuestData>();
    ASSERT_TRUE(bed_.LogInToHome());
    player::LoadCsvText(config::QuestTable::Instance(), DialogFixture("QuestDialog.csv"));
    player::LoadCsvText(config::AchievementAwardTable::Instance(), DialogFixture("AchievementAward.csv"));
    AddQuestDialogPackage();
    ui::UITemplateRow row;
    // This name is the key that Open passes to OpenDialog; Component is the package item to build,
    // which happens to be spelled the same.
    row.Name = "QuestDialog";
    row.Package = {"QuestDialogTest"};
    row.Component = "QuestDialog";
    row.Layer = ui::DialogLayer::Popop;
    login::LoginTestBed::AddRow(row);
  }
  // Both tables are singletons that outlive the fixture, so rows left here would be seen by the
  // next test.
  void TearDown() override {
    config::QuestTable::Instance().Unload();
    config::AchievementAwardTable::Instance().Unload();
  }
  // Opening is asynchronous: the task is dropped and the bed is stepped until the dialog is found
  // and Visible. On a timeout the expectation fails and the result may be null, so callers assert
  // on it before use.
  std::shared_ptr<QuestDialog> Open() {
    ui::UIHelper::OpenDialog<QuestDialog>("QuestDialog").Forget();
    std::shared_ptr<QuestDialog> dialog;
    EXPECT_TRUE(bed_.StepUntil([&] {
      dialog = bed_.Home().Dialog<QuestDialog>("QuestDialog");
      return dialog && dialog->state == ui::State::Visible;
    }));
    return dialog;
  }
  QuestItem* Row(platform::GList* list, int i) { return dynamic_cast<QuestItem*>(list->GetItemAt(i)); }
  QuestTopItem* Chest(const std::shared_ptr<SignQuestPanel>& panel, int i) {
    return dynamic_cast<QuestTopItem*>(panel->_bar->_list->GetItemAt(i));
  }
  // The screen over the two daily chests (501 not yet complete, 502 complete); none when it fails
  // to open.
  std::shared_ptr<QuestDialog> OpenOnChests() {
    // Pushed before Open so that the first draw already has both states. Chest 0 is then 501 and
    // chest 1 is 502.
    bed_.Push("QuestNotify", R"({"isInit": true, "infoList": [{"QuestID": 501, "State": 2, "Progress": 0},
        {"QuestID": 502, "State": 3, "Progress": 40}]})");
    auto dialog = Open();
    return dialog && Chest(dialog->_daily, 0) ? dialog : nullptr;
  }
  // The items a chest's reward cells show.
  std::vector<std::int32_t> Shown(QuestTopItem& chest) {
    // Reads the ids from the drawn cells, not from ShownAward, so a reward list that was computed
    // but never rendered would fail.
    std::vector<std::int32_t> ids;
    for (int i = 0; i < chest._list->NumItems(); ++i) ids.push_back(bed_.Home().CellOf(chest._list->GetItemAt(i))->shownId);
    return ids;
  }
  void Tap(platform::GObject* o) { ui::testkit::Tap(o); }
  template <class M>
  std::vector<M> Sent(const char* name) {
    return net::SentOf<M>(bed_.Home().Game(), name);
  }

  GuideTestBed bed_;
};

TEST_F(QuestDialogTest, TheDailyTabListsClaimableQuestsFirstAndRedrawsOnAPush) {
  // Five quests go in but the list gets three rows, since 501 and 502 are chests and belong to the
  // bar. 401 and 402 share a state and keep their id order, while 403, with State 4, goes last.
  bed_.Push("QuestNotify", R"({"isInit": true, "infoList": [{"QuestID": 401, "State": 2, "Progress": 1},
      {"QuestID": 402, "State": 2, "Progress": 2}, {"QuestID": 403, "State": 4, "Progress": 5},
      {"QuestID": 501, "State": 2, "Progress": 0}, {"QuestID": 502, "State": 2, "Progress": 0}]})");
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  auto* list = dialog->_daily->_list;
  ASSERT_EQ(list->NumItems(), 3);
  EXPECT_EQ(Row(list, 0)->_id, 401);
  EXPECT_EQ(Row(list, 2)->_id, 403);

  // Only 402 is sent. Its new State 3 makes it claimable, so it moves from the second row to the
  // first.
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 402, "State": 3, "Progress": 5}]})");
  EXPECT_EQ(Row(list, 0)->_id, 402);
  EXPECT_EQ(Row(list, 0)->_state->SelectedIndex(), 1);
  // The liveness bar: two chests, the one holding items 28 and 99 shows one cell less.
  ASSERT_EQ(dialog->_daily->_bar->_list->NumItems(), 2);
  EXPECT_EQ(Chest(dialog->_daily, 0)->_list->NumItems(), 2);
  EXPECT_EQ(Chest(dialog->_daily, 0)->_num->Text(), "20");

  // The weekly tab button picks the weekly tab, which has a single chest: the chest row is empty.
  Tap(dialog->_weeklyBtn->Content());
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_weekly->_bar->_list->NumItems(), 0);
  EXPECT_EQ(dialog->_weekly->_bar->_state->SelectedIndex(), 1);

  dialog->_backBtn->FireClick();
  // The dialog isn't gone as soon as the click returns, so the bed is stepped until the lookup
  // finds nothing.
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Dialog<QuestDialog>("QuestDialog") == nullptr; }));
}

TEST_F(QuestDialogTest, ChestRewardsFollowTheSeasonAndATapClaimsOrTogglesTheBubble) {
  auto dialog = OpenOnChests();
  ASSERT_NE(dialog, nullptr);
  QuestTopItem* chest = Chest(dialog->_daily, 0);
  auto shown = [&] { return Shown(*chest); };
  // Season 1 (the home script's profile): item 28 and not 99.
  chest->Assign(chest->Row());
  EXPECT_EQ(shown(), (std::vector<std::int32_t>{28, 2001}));
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 2}})");
  // Assigned again so that the rewards are drawn under the season just pushed. In season 2 item 99
  // takes the place of 28, and 2001 stays.
  chest->Assign(chest->Row());
  EXPECT_EQ(shown(), (std::vector<std::int32_t>{99, 2001}));
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 0}})");
  chest->Assign(chest->Row());
  // Still two cells: season 0 keeps both 28 and 99, and 2001 is the one absent.
  EXPECT_EQ(shown(), (std::vector<std::int32_t>{28, 99}));

  // A chest not yet complete toggles its bubble; a complete one claims its period.
  Tap(chest);
  EXPECT_EQ(chest->_show->SelectedIndex(), 1);
  Tap(chest);
  EXPECT_EQ(chest->_show->SelectedIndex(), 0);
  Tap(chest);
  // The third tap has opened the bubble again (0, 1, 0, 1). Sending the button controller to
  // "down" and back to "up" must close it without another tap.
  chest->_button->SetSelectedIndex(1);
  chest->_button->SetSelectedIndex(0);
  EXPECT_EQ(chest->_show->SelectedIndex(), 0);
  Tap(Chest(dialog->_daily, 1));
  // A total of one request also proves that the three taps on the incomplete chest sent nothing.
  ASSERT_TRUE(bed_.StepUntil([&] { return Sent<pbproto::QuestRequest>("QuestRequest").size() == 1; }));
  // The claim covers the period's complete chests, so 501, still at State 2, is not in the list.
  EXPECT_EQ(Sent<pbproto::QuestRequest>("QuestRequest")[0].questIDList, (std::vector<std::int32_t>{502}));
}

// The quest table loaded again while the chests show: a chest's rewards drawn again come from the
// new load's row, and a chest whose quest the reload took away keeps its rewards as drawn and takes
// no tap.
TEST_F(QuestDialogTest, AChestsRewardsDrawnAfterAReloadReadTheNewRow) {
  auto dialog = OpenOnChests();
  ASSERT_NE(dialog, nullptr);
  QuestTopItem* chest = Chest(dialog->_daily, 0);
  auto shown = [&] { return Shown(*chest); };
  ASSERT_EQ(shown(), (std::vector<std::int32_t>{28, 2001}));
  // Data rows start after four header lines. Awards are quoted in the rows below because their id
  // and count pairs contain commas.
  const std::string head =
      "ID,Type,Name,CheckType,CheckTarget,SysJump,Award\n"
      "int32,QuestType,string,QuestCheckType,int64,int32,list<int32>\na,b,c,d,e,f,g\n,,,,,,\n";
  player::LoadCsvText(config::QuestTable::Instance(),
                      head + "501,3,Daily chest one,0,20,0,\"28,1,2002,5\"\n502,3,Daily chest two,0,40,0,\"2001,1\"\n");
  // Draws the cells again without Assign, so the new item 2002 can only come from looking the row
  // up by quest id. The new award has no 99, so season 1 has nothing to drop and both pairs show.
  chest->_list->RefreshVirtualList();
  EXPECT_EQ(shown(), (std::vector<std::int32_t>{28, 2002}));
  player::LoadCsvText(config::QuestTable::Instance(), head + "502,3,Daily chest two,0,40,0,\"2001,1\"\n");
  chest->_list->RefreshVirtualList();
  EXPECT_EQ(shown(), (std::vector<std::int32_t>{28, 2002})) << "no row any more: the rewards stay as drawn";
  // An incomplete chest would normally toggle its bubble on a tap, so an unchanged page shows that
  // the tap was ignored.
  const int bubble = chest->_show->SelectedIndex();
  Tap(chest);
  EXPECT_EQ(chest->_show->SelectedIndex(), bubble);
  player::LoadCsvText(config::QuestTable::Instance(), DialogFixture("QuestDialog.csv"));
}

TEST_F(QuestDialogTest, TheAchievementClaimWalksToTheHighestLevelThePointsReach) {
  // The expectations below tie 116 to the points and 117 to the level reached: a 117 value of 1 is
  // drawn as "Lv.1", and raising 116 raises the level that can be claimed.
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 116, "SubType": 0, "Value": 20},
      {"Type": 117, "SubType": 0, "Value": 1}]})");
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Tap(dialog->_achievementBtn->Content());
  EXPECT_EQ(dialog->_state->SelectedIndex(), 2);
  AchievementTopBar* bar = dialog->_achievement->_bar;
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->_num->Text(), "Lv.1");
  // Points exactly at the next level: reached, nothing missing, the next level's rewards.
  EXPECT_EQ(bar->_pointNum->Text(), "0");
  EXPECT_EQ(bar->_state->SelectedIndex(), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(bar->_bar->Value()), 1.0f);
  EXPECT_EQ(bar->_list->NumItems(), 2);
  bar->_showBtn->FireClick();
  EXPECT_EQ(bar->_bubble->SelectedIndex(), 1);

  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 116, "SubType": 0, "Value": 35}]})");
  // A refresh closes the bubble.
  EXPECT_EQ(bar->_bubble->SelectedIndex(), 0);
  // The level is still 1, but 35 points reach level 3, so one tap asks for 3 directly and doesn't
  // stop at 2.
  EXPECT_EQ(bar->ClaimLevel(), 3);
  bar->_getBtn->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return Sent<pbproto::AchievementAwardRequest>("AchievementAwardRequest").size() == 1; }));
  EXPECT_EQ(Sent<pbproto::AchievementAwardRequest>("AchievementAwardRequest")[0].achievementID, 3);

  // The last level: no next row, a bar of 0, nothing missing, and the claim asks for the level again.
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 117, "SubType": 0, "Value": 3}]})");
  EXPECT_EQ(bar->_num->Text(), "Lv.3");
  // The bar drops from full to 0 here because there is no next level to measure against, yet the
  // state stays on "reached".
  EXPECT_FLOAT_EQ(static_cast<float>(bar->_bar->Value()), 0.0f);
  EXPECT_EQ(bar->_pointNum->Text(), "0");
  EXPECT_EQ(bar->_state->SelectedIndex(), 1);
  EXPECT_EQ(bar->ClaimLevel(), 3);
}

}  // namespace
}  // namespace quest
