/*
 * Drives the three quest cells and the two list widgets against a logged-in test bed, with a UI
 * package built in code and table rows read from CSV fixtures. Quest states arrive as pushed
 * notifies; a cell shows them only when it is assigned again, so the tests push first and assign
 * after. Claims are read back from the requests the test connection has sent, and dialog and list
 * effects from the widgets themselves.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "config/ItemTable.h"
#include "config/QuestTable.h"
#include "core/GameAgent.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/testing/GuideTestBed.h"
#include "quest/ui/QuestItem.h"
#include "quest/ui/QuestList.h"
#include "ui/UIHelper.h"

namespace quest {
namespace {

// A missing fixture is reported but does not stop the test: the caller then gets an empty string.
std::string CellFixture(const std::string& name) {
  std::ifstream in("testdata/guide/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using platform::testkit::Node;

// All three cells share one description, so any difference the tests see comes from the classes
// and not from the layout. Child and controller names are the bound field names without the
// leading underscore. Registration has to come before the first CreateObject, or the package items
// would not be built as these classes.
void AddCellPackage() {
  auto pkg = platform::UIPackage::AddPackage("QuestCellTest");
  platform::ObjectDesc cell;
  cell.controllers = {{"state", {"go", "get", "got", "locked"}}, {"hadBtn", {"none", "go"}}};
  cell.children = {Node("num", "text"),     Node("icon", "loader"),   Node("title", "text"),
                   Node("barNum", "text"),  Node("bar", "progress"),  Node("item", "component"),
                   Node("goBtn", "button"), Node("getBtn", "button"), Node("chapterGetBtn", "button"),
                   Node("list", "list")};
  for (const char* name : {"QuestCell", "CommonCell", "FriendCell"}) pkg->AddComponentDesc(name, cell);
  platform::ObjectDesc list;
  platform::ObjectDesc quests = Node("quests", "list");
  // The list makes its items from this url. It has to name the common cell, because the list
  // widgets' Render ignores anything that is not a CommonQuestItem.
  quests.url = "ui://QuestCellTest/CommonCell";
  list.children = {quests};
  pkg->AddComponentDesc("Lists", list);
  QuestItem::Register("ui://QuestCellTest/QuestCell");
  CommonQuestItem::Register("ui://QuestCellTest/CommonCell");
  FriendQuest::Register("ui://QuestCellTest/FriendCell");
}

class QuestCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Agent().Get<QuestData>();
    ASSERT_TRUE(bed_.LogInToHome());
    player::LoadCsvText(config::QuestTable::Instance(), CellFixture("QuestCells.csv"));
    player::LoadCsvText(config::ItemTable::Instance(), CellFixture("Item.csv"));
    AddCellPackage();
  }
  // The table is a process-wide instance, so its rows would otherwise stay loaded for later tests.
  void TearDown() override { config::QuestTable::Instance().Unload(); }

  // Returns null after a recorded failure when the item was not built as T, so callers that go on
  // to use the cell assert on it first.
  template <class T>
  std::shared_ptr<T> Make(const char* name) {
    auto cell = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("QuestCellTest", name));
    EXPECT_NE(cell, nullptr) << name;
    return cell;
  }
  // Holds every quest request sent so far in the test, so the expected counts add up from one
  // click to the next.
  std::vector<pbproto::QuestRequest> Claims() { return net::SentOf<pbproto::QuestRequest>(bed_.Home().Game(), "QuestRequest"); }
  // Takes the JSON array of records and wraps it in a QuestNotify. Cells already on show do not
  // change by this alone.
  void Records(const char* infoList) {
    bed_.Push("QuestNotify", std::string(R"({"isInit": false, "infoList": )") + infoList + "}");
  }
  home::HomeTestCell* Extra(QuestItem& cell) { return bed_.Home().CellOf(cell._item); }

  GuideTestBed bed_;
};

TEST_F(QuestCellTest, TheThreeCellsShowRewardsTheirWayAndThePageOfTheState) {
  auto plain = Make<QuestItem>("QuestCell");
  auto common = Make<CommonQuestItem>("CommonCell");
  auto friendCell = Make<FriendQuest>("FriendCell");
  ASSERT_TRUE(plain && common && friendCell);

  // One reward pair: the first reward, and again as the plain cell's extra reward.
  plain->Assign(301, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  EXPECT_EQ(plain->_icon->Url(), "ui://Icons/herb");
  EXPECT_EQ(plain->_num->Text(), "5");
  EXPECT_EQ(plain->_title->Text(), "Daily single");
  EXPECT_EQ(plain->_barNum->Text(), "0/10");
  EXPECT_TRUE(plain->_item->Visible());
  EXPECT_EQ(Extra(*plain)->shownId, 2001);
  // Award is a flat list of id and amount. One pair has size 2, which is not above 3, so
  // ExtraRewardAt gives -1 and the extra cell hides.
  common->Assign(301, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  EXPECT_FALSE(common->_item->Visible());
  friendCell->Assign(301, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  EXPECT_FALSE(friendCell->_item->Visible());

  // Three pairs: the plain cell shows the last, the others the second.
  plain->Assign(303, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  EXPECT_EQ(Extra(*plain)->shownId, 2003);
  EXPECT_EQ(Extra(*plain)->shownNum, 9);
  // Three pairs make six numbers, so ExtraRewardAt gives index 2, where the second pair starts:
  // item 2002.
  common->Assign(303, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  EXPECT_TRUE(common->_item->Visible());
  EXPECT_EQ(Extra(*common)->shownId, 2002);
  // The whole reward list: every quest in the common cell, only invite and activity quests in the plain one.
  EXPECT_EQ(common->_list->NumItems(), 3);
  EXPECT_EQ(plain->_list->NumItems(), 0);
  plain->Assign(305, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  EXPECT_EQ(plain->_list->NumItems(), 2);

  // The friend cell: a go mark for quests with a jump, the invite captions.
  friendCell->Assign(304, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  // Quest 304 has a jump and 305 has none; the same cell takes both in turn, so the mark has to be
  // reset as well as set.
  EXPECT_EQ(friendCell->_hadBtn->SelectedIndex(), 1);
  EXPECT_EQ(friendCell->_goBtn->Title(), "InviteGo");
  friendCell->Assign(305, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  EXPECT_EQ(friendCell->_hadBtn->SelectedIndex(), 0);
  EXPECT_EQ(friendCell->_goBtn->Title(), "Invite");

  // State pages: complete 1, locked 3, a state outside the list 0.
  Records(R"([{"QuestID": 301, "State": 3, "Progress": 10}, {"QuestID": 306, "State": 1, "Progress": 0},
              {"QuestID": 303, "State": 7, "Progress": 4}])");
  // Record states and page indexes are different scales: state 3 gives page 1, state 1 gives page
  // 3, and the unlisted state 7 falls back to page 0.
  plain->Assign(301, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  EXPECT_EQ(plain->_state->SelectedIndex(), 1);
  EXPECT_EQ(plain->_barNum->Text(), "10/10");
  // The text shows the raw counts while the bar holds a fraction, so 10 of 10 is 1.0.
  EXPECT_FLOAT_EQ(static_cast<float>(plain->_bar->Value()), 1.0f);
  plain->Assign(306, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  EXPECT_EQ(plain->_state->SelectedIndex(), 3);
  plain->Assign(303, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  EXPECT_EQ(plain->_state->SelectedIndex(), 0);

  // A quest without a row keeps the cell's texts.
  plain->Assign(4242, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  // This is the title quest 303 left in the cell one step earlier.
  EXPECT_EQ(plain->_title->Text(), "Daily three pairs");
  EXPECT_EQ(plain->_state->SelectedIndex(), 0);
}

TEST_F(QuestCellTest, OneTapClaimsEveryCompleteQuestOfTheTypeOnceAndGoClosesTheQuestDialog) {
  Records(R"([{"QuestID": 301, "State": 3, "Progress": 10}, {"QuestID": 302, "State": 3, "Progress": 10},
              {"QuestID": 303, "State": 2, "Progress": 1}])");
  auto cell = Make<QuestItem>("QuestCell");
  // Repeated assigns imitate a reused cell. If each one attached the claim handler again, the
  // single click below would send three requests.
  for (int i = 0; i < 3; ++i) cell->Assign(301, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  cell->_getBtn->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return Claims().size() == 1; }));
  // The extra frames give a surplus request time to show up before the count is checked again.
  bed_.StepFrames(3);
  ASSERT_EQ(Claims().size(), 1u);
  // Quest 303 is in state 2, not complete, so it stays out of the request.
  EXPECT_EQ(Claims()[0].questIDList, (std::vector<std::int32_t>{301, 302}));

  // The friend cell claims by the row's group.
  Records(R"([{"QuestID": 304, "State": 3, "Progress": 1}, {"QuestID": 307, "State": 3, "Progress": 1}])");
  auto friendCell = Make<FriendQuest>("FriendCell");
  friendCell->Assign(304, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  friendCell->_getBtn->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return Claims().size() == 2; }));
  // Quest 307 is complete too but is not claimed along with 304, which shows the narrower choice
  // by group.
  EXPECT_EQ(Claims()[1].questIDList, (std::vector<std::int32_t>{304}));

  // The chapter button sends nothing while no chapter quest is complete.
  auto common = Make<CommonQuestItem>("CommonCell");
  common->Assign(301, 0, pbproto::QuestSubType::QuestSubGameClubMain);
  common->_chapterGetBtn->FireClick();
  bed_.StepFrames(3);
  // The count stays at the two claims made by the earlier clicks.
  EXPECT_EQ(Claims().size(), 2u);

  // Go: the quest dialog behind the cell closes.
  ui::UITemplateRow row;
  row.Name = "QuestDialog";
  row.Package = {"GuideTest"};
  row.Component = "Box";
  row.Layer = ui::DialogLayer::Popop;
  login::LoginTestBed::AddRow(row);
  ui::UIHelper::OpenDialog<home::HomeTestTabScreen>("QuestDialog").Forget();
  // Opening is asynchronous, so the dialog must be up before the click; otherwise the later wait
  // for its absence would pass at once.
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Dialog<ui::UIDialog>("QuestDialog") != nullptr; }));
  // The cell was created on its own and is not a child of the dialog, so the go button has to find
  // the dialog without going through its parents.
  cell->_goBtn->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Dialog<ui::UIDialog>("QuestDialog") == nullptr; }));
}

TEST_F(QuestCellTest, TheListOfChosenRecordsShowsThemAgainWhenTheQuestsChange) {
  auto lists = platform::UIPackage::CreateObject("QuestCellTest", "Lists");
  ASSERT_NE(lists, nullptr);
  auto* list = lists->AsCom()->GetChild("quests");
  auto byIds = ui::UIObjectWrap<platform::GList>::Create<QuestListByIds>(list);
  Records(R"([{"QuestID": 301, "State": 2, "Progress": 1}, {"QuestID": 302, "State": 2, "Progress": 1}])");
  // No record was pushed for 999, so three ids give two list items.
  const std::vector<std::int32_t> ids = {301, 302, 999};
  byIds->Assign(QuestHelper::GetQuestListByIds(&ids));
  auto* glist = dynamic_cast<platform::GList*>(list);
  ASSERT_EQ(glist->NumItems(), 2);
  auto* first = dynamic_cast<CommonQuestItem*>(glist->GetItemAt(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_id, 301);
  EXPECT_EQ(first->_state->SelectedIndex(), 0);

  Records(R"([{"QuestID": 301, "State": 3, "Progress": 10}])");
  // Without a change this frame the list is left alone; with one, its cells show the new states.
  byIds->Update();
  EXPECT_EQ(first->_state->SelectedIndex(), 0);
  // The flag is set by hand because Update returns early unless the quest node is dirty.
  bed_.Agent().Get<QuestData>().SetDirty();
  byIds->Update();
  // The cell is fetched again because setting the item count may put another object at index 0.
  // QuestListByIds does not requery, so its stored record still has state 2; page 1 appears
  // because the cell reads the current state by quest ID.
  first = dynamic_cast<CommonQuestItem*>(glist->GetItemAt(0));
  EXPECT_EQ(first->_state->SelectedIndex(), 1);

  // The show-type list: the records of its quests, complete first.
  auto byType = ui::UIObjectWrap<platform::GList>::Create<QuestList>(list);
  // Wrapping the same list again replaces its renderer and makes it virtual, so this part comes
  // after the checks on the chosen records.
  byType->Assign(config::QuestShowType::ClanRename);
  ASSERT_EQ(byType->_infos.size(), 2u);
  // Quest 301 leads because it is in state 3, complete, while 302 is still in state 2.
  EXPECT_EQ(byType->_infos[0].QuestID, 301);
  EXPECT_TRUE(glist->IsVirtual());
  EXPECT_EQ(glist->NumItems(), 2);
}

}  // namespace
}  // namespace quest
