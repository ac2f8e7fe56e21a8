// The 2048 book, score board and stamina popup on the activity test bed against the local game
// server (testdata/server/game2048.json) over the package testdata/ui/Activity1027_Space2048.json:
// the book's lines, the rounds of each board as a new game brings them, and the item use.
#include "activity/board/game2048/Carrot2048Views.h"
#include "ui/testing/TapMask.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "activity/ActivityTemplateData.h"
#include "activity/board/game2048/Carrot2048Data.h"
#include "activity/board/game2048/Game2048Module.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/MonthCardAwardItem.h"
#include "config/Activity2048Table.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace activity {
namespace carrot2048_views_test {

// The ID of the season row that SetUp loads. The nested tables, the arguments of both dialogs and
// the new game request use the same number, so it has to match the first cell of that row.
constexpr std::int32_t kSeason = 27;

// Each test gets its own fixture, so the tables, the login and the opened dialogs are set up
// afresh every time. A fatal assertion in SetUp keeps the test body from running, so the tests can
// rely on the package and the login.
class Carrot2048ViewsTest : public ::testing::Test {
 protected:
  Carrot2048ViewsTest() : bed_({"testdata/server/activity.json", "testdata/server/game2048.json"}) {}
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n27,1027,1\n");
    // The two Desc cells differ on purpose: "grows;;soon" has three parts with an empty one in the
    // middle, while "only" has a single part. The book test needs both an empty line and lines
    // past the end.
    bed_.NestedShared(kSeason, &config::ActivitySeason::Activity2048Table,
                      "ID,Value,Icon,Name,Desc\nint32,int32,string,string,List<string>\na,b,c,d,e\n,,,,\n"
                      "1,2,ui://x/c1,Seed,\"grows;;soon\"\n2,4,ui://x/c2,Sprout,only\n");
    bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityParameterTable,
                      "sName,sValue\nstring,string\na,b\n,\nGame2048ScoreName,Round {0}\n");
    // Both items have a row here, but the popup test puts only 2515 in the bag. So 2516 has a name
    // and a description without a record.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,@Desc,Type\nint32,string,string,int32\na,b,c,d\n,,,\n"
                        "2515,Carrot juice,Five stamina,1\n2516,Big juice,All stamina,1\n");
    RegisterGame2048Components();
    bed_.Home().UseDialogs(Game2048DialogTypes());
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1027_Space2048.json"));
    for (const char* name : {Carrot2048BookDialog::DialogName, Carrot2048ScoreBoardDialog::DialogName}) {
      // The row is taken by reference, so the assignments change the bed's own row; a copy would
      // leave the dialogs without their package and component. This has to be done before a test
      // opens either dialog.
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {kGame2048Package};
      row.Component = name;
      row.MaskType = 1;  // over the modal mask, as the sample table's row has it
    }
    ASSERT_TRUE(bed_.LogIn());
    bed_.Agent().Get<Carrot2048Data>();
  }
  // The item table is reached through a shared Instance, not through the bed, so its rows would
  // otherwise outlive the fixture.
  void TearDown() override { config::ItemTable::Instance().Unload(); }
  template <class T>
  std::shared_ptr<T> Open(const char* name, ui::UIDialog::Args args) {
    // Opening is asynchronous: the loop is stepped until the task completes. Null means it did not
    // complete while stepping, so callers assert on the result before they use it.
    auto task = ui::UIHelper::OpenDialog<T>(name, std::move(args));
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  // The finished rounds, as the server pushes them with a new game.
  void NewGame() {
    Carrot2048Helper::SendNewGame(kSeason);
    // The wait is for exactly three entries, so the server's data has to bring that number. A
    // failure here ends only this helper, not the test that called it.
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Agent().Get<Carrot2048Data>().Scores().size() == 3; }));
  }
  static std::string Text(platform::GObject* cell, const char* child) {
    auto* com = cell ? cell->AsCom() : nullptr;
    auto* text = com ? dynamic_cast<platform::GTextField*>(com->GetChild(child)) : nullptr;
    return text ? text->Text() : "<none>";
  }

  ActivityTestBed bed_;
};

TEST_F(Carrot2048ViewsTest, TheBookListsEveryLevelAndAnEmptyLineShowsNone) {
  auto book = Open<Carrot2048BookDialog>(Carrot2048BookDialog::DialogName, std::any(ActParam(kSeason)));
  ASSERT_NE(book, nullptr);
  ASSERT_NE(book->_list, nullptr);
  ASSERT_EQ(book->_list->NumItems(), 2);
  platform::GObject* seed = book->_list->GetItemAt(0);
  EXPECT_EQ(Text(seed, "name"), "Seed");
  EXPECT_EQ(Text(seed, "desc0"), "grows");
  // The empty middle part keeps its place: "soon" stays in desc2 and does not move up to desc1.
  EXPECT_EQ(Text(seed, "desc1"), "无");
  EXPECT_EQ(Text(seed, "desc2"), "soon");
  platform::GObject* sprout = book->_list->GetItemAt(1);
  EXPECT_EQ(Text(sprout, "desc0"), "only");
  EXPECT_EQ(Text(sprout, "desc1"), "无");
  EXPECT_EQ(Text(sprout, "desc2"), "无");
  ASSERT_NE(book->_closeBtn, nullptr);
  book->_closeBtn->FireClick();
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog(Carrot2048BookDialog::DialogName));
}

// The board opens on the board the player is on; each button shows that board's rounds, a
// negative score as 0, and a board without rounds the empty page.
TEST_F(Carrot2048ViewsTest, TheScoreBoardShowsTheRoundsOfTheChosenBoard) {
  NewGame();
  // Set before the dialog opens, because the first page shown follows from it: 4 gives page 1 with
  // one round, and the click on _btn1 below gives page 0 with two.
  bed_.Agent().Get<Carrot2048Data>().SelectCost = 4;
  auto dialog = Open<Carrot2048ScoreBoardDialog>(Carrot2048ScoreBoardDialog::DialogName, std::int32_t{kSeason});
  ASSERT_NE(dialog, nullptr);
  Carrot2048ScoreBoard* board = dialog->_widget;
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->Visible());
  ASSERT_EQ(board->_list->NumItems(), 1);
  EXPECT_EQ(board->_page->SelectedIndex(), 1);
  EXPECT_EQ(board->_state->SelectedIndex(), 0);
  EXPECT_EQ(Text(board->_list->GetItemAt(0), "score"), "0");
  // The number put into "Round {0}" is not the row's place counted from one: the first row here is
  // Round 2, and the second row of the other board is Round 3.
  EXPECT_EQ(Text(board->_list->GetItemAt(0), "name"), "Round 2");

  board->_btn1->FireClick();
  ASSERT_EQ(board->_list->NumItems(), 2);
  EXPECT_EQ(board->_page->SelectedIndex(), 0);
  EXPECT_EQ(Text(board->_list->GetItemAt(0), "score"), "30");
  EXPECT_EQ(Text(board->_list->GetItemAt(1), "name"), "Round 3");

  // The log is replaced while the dialog is open. Its only round has input 1, so the round seen
  // earlier under 4 is gone and the click has to draw from the new list: no rows, and state 1.
  ASSERT_TRUE(bed_.Deliver("Game2048LogNotify", R"({"IsInit": true, "LogList": [{"Index": 1, "Score": 9, "input": 1}]})"));
  board->_btn4->FireClick();
  EXPECT_EQ(board->_list->NumItems(), 0);
  EXPECT_EQ(board->_state->SelectedIndex(), 1);
  EXPECT_TRUE(ui::testkit::TapMask());
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog(Carrot2048ScoreBoardDialog::DialogName));
}

// The popup shows the stamina through its format and the two items; each click uses one item,
// whatever the count.
TEST_F(Carrot2048ViewsTest, TheStaminaPopupUsesOneItemPerClick) {
  // Created straight from the package, without UIHelper. The cast gives null unless the component
  // was registered with this type, which SetUp does before adding the package.
  auto tip = std::dynamic_pointer_cast<Unit_PowerTip>(platform::UIPackage::CreateObject(kGame2048Package, "Unit_PowerTip"));
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(tip->Visible());
  // The amount of money 2514 is the stamina: 7 put into "Stamina {0}/100" gives "Stamina 7/100".
  // Both pushes come before Refresh, which fills the popup from them.
  ASSERT_TRUE(bed_.Deliver("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 2514, "Amount": 7}]})"));
  ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "j1", "ItemID": 2515, "Num": 3,
                                             "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  tip->Assign("Stamina {0}/100");
  tip->Refresh();
  tip->SetVisible(true);  // as the play screen's add button shows it
  EXPECT_EQ(tip->_num->Text(), "Stamina 7/100");
  ASSERT_EQ(tip->_list->NumItems(), 2);
  auto* juice = dynamic_cast<PowerItem*>(tip->_list->GetItemAt(0));
  auto* big = dynamic_cast<PowerItem*>(tip->_list->GetItemAt(1));
  ASSERT_TRUE(juice && big);
  EXPECT_EQ(juice->_name->Text(), "Carrot juice");
  EXPECT_EQ(juice->_desc->Text(), "Five stamina");
  EXPECT_EQ(juice->_num->Text(), "3");
  EXPECT_EQ(big->_num->Text(), "0");
  // An item that is not in the bag has no record at all, so the row has to show "0" without one.
  EXPECT_EQ(item::ItemHelper::GetInfo(bed_.Agent(), big->_itemId), nullptr);

  ASSERT_TRUE(juice->_useBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest").empty(); }));
  const auto sent = bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].UseType, pbproto::ItemUseType::ItemUseOpen);
  ASSERT_EQ(sent[0].infoList.size(), 1u);
  EXPECT_EQ(sent[0].infoList[0].ItemUid, "j1");
  // One is sent although the bag holds three.
  EXPECT_EQ(sent[0].infoList[0].Num, 1);
  ASSERT_TRUE(juice->_useBtn->FireClick());
  // The bed keeps every request sent, so the count grows with each click: the second is awaited as
  // size 2 and read at index 1.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest").size() == 2; }));
  EXPECT_EQ(bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest")[1].infoList[0].Num, 1);

  // A bag push replaces the records after the rows were drawn: the tap uses the new record
  // (AddressSanitizer shows a read of the freed one).
  ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "k9", "ItemID": 7, "Num": 1,
                                             "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0},
                                            {"ItemUid": "j2", "ItemID": 2515, "Num": 2, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  // The same row is clicked without another Refresh call from the test. Item 2515 is now the
  // second record and has a new uid, so the expected "j2" is met only by finding the record by
  // item ID at the click, not by a kept pointer or position.
  ASSERT_TRUE(juice->_useBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest").size() == 3; }));
  EXPECT_EQ(bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest")[2].infoList[0].ItemUid, "j2");
}

}  // namespace carrot2048_views_test
}  // namespace activity
