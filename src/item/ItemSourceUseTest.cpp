/*
 * Opens the item source box and the resource-use dialog for real on components, tables and texts
 * built in memory, with a logged-in test agent behind them. The fixture's SetUp lays down that
 * ground; a test then pushes a bag, opens a dialog, fires clicks and steps the loop until the
 * awaited change shows. Results are read back from the controls, the recorded tips and message
 * boxes, the captured log and the sent requests. One test calls the proposal function directly and
 * another opens the use dialog without the source box. The expected numbers depend on the table
 * rows and the 50 gold the player starts with, so changing either shifts them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemTable.h"
#include "config/ResourceItemTable.h"
#include "config/SystemJumpTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "item/ItemSourceDialog.h"
#include "item/PropsUseDialog.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace item {
namespace {

using ::testing::ElementsAre;

// A component child carries its url in src, any other type in url; a list's url thus names the
// component of its rows. The branch reads d.type because the parameter has already been moved
// from.
platform::ObjectDesc Child(std::string name, std::string type, std::string url = {}) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  if (d.type == "component")
    d.src = url;
  else
    d.url = std::move(url);
  return d;
}

// The source box and the resource-use dialog on components of the item test package, with
// item cells; the resource is money 1 (50 owned), made from packs 2101 (10 each), 2102 (100
// each), 2103 (300 each) and a pack 2104 that yields another resource.
class ItemSourceUseTest : public ::testing::Test {
 protected:
  // Components come first, then the dialog rows that name them, then tables and texts, and the
  // login last, when all of it is in place.
  void SetUp() override {
    auto pkg = platform::UIPackage::GetByName("ItemTest");
    ASSERT_NE(pkg, nullptr);
    // Ties the cell's url to the UnitItem class; the first test casts the box's item child to
    // UnitItem to read its number and needs this.
    UnitItem::Register("ui://ItemTest/SourceCell");
    platform::ObjectDesc cell;
    cell.controllers = {{"hasNum", {"0", "1"}}};
    cell.children = {Child("icon", "loader"), Child("num", "text")};
    pkg->AddComponentDesc("SourceCell", cell);
    platform::ObjectDesc row;
    row.children = {Child("title", "text"), Child("desc", "text"), Child("goBtn", "button")};
    pkg->AddComponentDesc("SourceRow", row);
    platform::ObjectDesc source;
    platform::ObjectDesc widget = Child("widget", "component");
    widget.children = {
        Child("item", "component", "ui://ItemTest/SourceCell"), Child("name", "text"),      Child("desc", "text"),
        Child("list", "list", "ui://ItemTest/SourceRow"),       Child("backBtn", "button"), Child("backBgBtn", "button")};
    source.children = {widget};
    pkg->AddComponentDesc("Source", source);

    platform::ObjectDesc useRow;
    // The use dialog's test expects page 0 of this controller on the one-key entry at the head of
    // the list.
    useRow.controllers = {{"state", {"0", "1"}}};
    useRow.children = {Child("item", "component", "ui://ItemTest/SourceCell"),
                       Child("name", "text"),
                       Child("desc", "text"),
                       Child("useBtn", "button"),
                       Child("oneKeyBtn", "button"),
                       Child("peekBtn", "button")};
    pkg->AddComponentDesc("PropRow", useRow);
    platform::ObjectDesc popRow;
    popRow.children = {Child("item", "component", "ui://ItemTest/SourceCell"), Child("name", "text"), Child("num", "text")};
    pkg->AddComponentDesc("PropUseRow", popRow);
    platform::ObjectDesc props;
    platform::ObjectDesc propsWidget = Child("widget", "component");
    // The popup child further down names this same url, which is how it becomes a
    // PropCombinationPopup with the _ids, _num and _list the test reads.
    PropCombinationPopup::Register("ui://ItemTest/PropCombination");
    platform::ObjectDesc combination;
    combination.children = {Child("num", "text"), Child("list", "list", "ui://ItemTest/PropUseRow"), Child("icon", "loader")};
    pkg->AddComponentDesc("PropCombination", combination);
    platform::ObjectDesc popup = Child("popup", "component", "ui://ItemTest/PropCombination");
    propsWidget.children = {Child("name", "text"),
                            Child("item", "component", "ui://ItemTest/SourceCell"),
                            Child("bar", "progress"),
                            Child("ownResLabel", "text"),
                            Child("targetResLabel", "text"),
                            Child("list", "list", "ui://ItemTest/PropRow"),
                            popup,
                            Child("backBtn", "button")};
    props.children = {propsWidget};
    pkg->AddComponentDesc("PropsUse", props);
    // Pairs a dialog's name with the component added above under the second name.
    bed_.AddRow("ItemSourceDialog", "Source");
    bed_.AddRow("PropsUseDialog", "PropsUse");
    bed_.AddDialogTypes({ui::MakeDialogType<PropsUseDialog>("PropsUseDialog")});

    // A pack's Values hold the resource id and the amount per pack: "1,10" on 2101 is ten of item
    // 1. 2104 yields item 2, and 2105 has no amount, so neither can serve gold. Gold's Source
    // names jumps 97, 1, 8 and 404, the last of which gets no jump row below.
    config::ItemTable::Instance().Unload();
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,@Desc,Type,Quality,Values,Source,Icon\n"
                        "int32,string,string,ItemType,int32,List<int32>,List<int32>,string\n"
                        "id,name,desc,type,quality,values,source,icon\n,,,,,,,\n"
                        "1,Gold,Shiny gold,100,3,,\"97,1,8,404\",icon/gold\n"
                        "2,Silver,Dull,100,2,,,icon/silver\n"
                        "2101,Small purse,Ten gold,1,1,\"1,10\",,icon/p1\n"
                        "2102,Purse,A hundred gold,1,2,\"1,100\",,icon/p2\n"
                        "2103,Chest,Three hundred gold,1,3,\"1,300\",,icon/p3\n"
                        "2104,Silver purse,Silver,1,1,\"2,10\",,icon/p4\n"
                        "2105,Odd purse,Broken,1,1,\"1\",,icon/p5\n");
    config::SystemJumpTable::Instance().Unload();
    // Jump 8 names no dialog, which is the case that hides a row's go button.
    player::LoadCsvText(config::SystemJumpTable::Instance(),
                        "ID,@Name,@Desc,JumpDialog,JumpSystemID\nint32,string,string,List<string>,SystemUnlockID\n"
                        "id,name,desc,jumpdialog,jumpsystemid\n,,,,\n"
                        "97,Use items,Open purses,PropsUseDialog,None\n1,Shop,Buy gold,ItemJumpPlainDialog,None\n"
                        "8,Quests,Earn it,,None\n");
    // The two unusable packs stand first, so the usable ones are reached only if a bad candidate
    // is skipped and does not end the scan. The chest 2103 yields gold but is left out on purpose:
    // the test with nothing to use owns just that.
    config::ResourceItemTable::Instance().Unload();
    player::LoadCsvText(config::ResourceItemTable::Instance(),
                        "ID,Items\nint32,List<int32>\nid,items\n,\n1,\"2104,2105,2101,2102\"\n");
    // The message checks are these patterns filled in: "Get {0} {1}" becomes "Get 250 Gold", and
    // "x{0}" becomes "x2" in the popup.
    player::PlayerTestBed::LoadTexts(
        "NoneItemCanUse,Nothing to use\nOneKeyGet,Get {0} {1}\nPeekDetail,Peek\nSkillBuildBoxTitle,x{0}\n"
        "CommonTip,Note\nOneKeyGetResTip,Use for {0} {1} of the {2} {3} missing?\nOneKeyGetResGLTip,Use for {0} {1}?\n");
    // The recorded texts are static and outlive a test. Left uncleared, an old entry would end a
    // wait for "not empty" at once.
    RecordingMsgDialog::Contents().clear();
    RecordingTipDialog::Texts().clear();
    bed_.LogIn("t-ann");
  }
  // Sends the stacks as one initial ItemNotify. The text goes straight into the JSON list, so a
  // caller with several stacks joins them with commas, and an empty string is an empty bag.
  void Bag(const std::string& stacks) { bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [)" + stacks + "]}"); }
  // One stack as a JSON object; the uid is pasted in without escaping, so it must hold no quotes
  // or backslashes.
  static std::string Stack(const char* uid, int id, int num) {
    return std::string(R"({"ItemUid": ")") + uid + R"(", "ItemID": )" + std::to_string(id) + R"(, "Num": )" +
           std::to_string(num) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0})";
  }
  // Opens the box the way the game does, through SystemJumpHelper, so the target is set as well.
  // Null when the task does not complete within the loop's steps or yields another kind of dialog.
  std::shared_ptr<ItemSourceDialog> OpenSource(std::int32_t id, std::int64_t target) {
    auto task = SystemJumpHelper::OpenItemSourceDialog(bed_.Agent(), id, target);
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return std::dynamic_pointer_cast<ItemSourceDialog>(task.Result());
  }
  // Asks the manager anew on each call and gives null while the dialog is not there, so it can
  // serve as the condition of a wait.
  std::shared_ptr<PropsUseDialog> Props() {
    return std::dynamic_pointer_cast<PropsUseDialog>(ui::UIDialogManager::Instance().GetDialog("PropsUseDialog"));
  }
  platform::GComponent* RowOf(platform::GList* list, int i) { return dynamic_cast<platform::GComponent*>(list->GetItemAt(i)); }
  platform::GButton* Button(platform::GComponent* row, const char* name) {
    return dynamic_cast<platform::GButton*>(row->GetChild(name));
  }
  std::string Text(platform::GComponent* row, const char* name) {
    auto* t = dynamic_cast<platform::GTextField*>(row->GetChild(name));
    return t ? t->Text() : "<none>";
  }

  ItemTestBed bed_;
};

TEST_F(ItemSourceUseTest, TheSourceBoxShowsTheOwnedAmountAndOneRowPerSource) {
  auto box = OpenSource(1, 500);
  ASSERT_TRUE(box && box->_list && box->_item);
  EXPECT_EQ(box->_name->Text(), "Gold");
  EXPECT_EQ(box->_desc->Text(), "Shiny gold");
  EXPECT_EQ(dynamic_cast<UnitItem*>(box->_item)->num->Text(), "50");  // owned, not the value's 0
  // Four rows for 97, 1, 8 and 404: a source without a jump row still counts as a row.
  ASSERT_EQ(box->_list->NumItems(), 4);
  EXPECT_EQ(Text(RowOf(box->_list, 0), "title"), "Use items");
  EXPECT_EQ(Text(RowOf(box->_list, 1), "desc"), "Buy gold");
  EXPECT_TRUE(Button(RowOf(box->_list, 1), "goBtn")->Visible());
  EXPECT_FALSE(Button(RowOf(box->_list, 2), "goBtn")->Visible());  // a jump to no dialog
  // An item without sources: an empty list.
  auto plain = OpenSource(2, 0);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->_list->NumItems(), 0);
}

TEST_F(ItemSourceUseTest, UsingResourceItemsWithNoneOwnedSaysSoAndStays) {
  Bag(Stack("s", 2103, 3));  // only a chest, which the resource's list does not name
  auto box = OpenSource(1, 500);
  ASSERT_TRUE(box);
  ASSERT_TRUE(Button(RowOf(box->_list, 0), "goBtn")->FireClick());
  // The tip may come some frames after the tap, so the loop is stepped until it is recorded.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !RecordingTipDialog::Texts().empty(); }));
  // The dialog services read SystemTip through their text source; without one, the key itself.
  EXPECT_THAT(RecordingTipDialog::Texts(), ElementsAre("NoneItemCanUse"));
  // Gives a late close or a late opening of the use dialog the time to happen before the two
  // checks that neither did.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(box->state, ui::State::Visible);
  EXPECT_EQ(Props(), nullptr);
  // Another source jumps and closes the box.
  ASSERT_TRUE(Button(RowOf(box->_list, 1), "goBtn")->FireClick());
  // The box goes away only after the jump has run, not within the click itself.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return box->state != ui::State::Visible; }));
}

// The jump table loaded again between the drawing of the sources and a go tap: a jump the reload
// took away does nothing (the box stays), and the other follows the new load's row.
TEST_F(ItemSourceUseTest, AGoTapAfterAReloadOfTheJumpsReadsTheNewRows) {
  auto box = OpenSource(1, 500);
  ASSERT_TRUE(box && box->_list && box->_list->NumItems() == 4);
  // The new text holds jump 97 alone, so jumps 1, 8 and 404 have no row from here on, while the
  // list still shows the four rows drawn before.
  player::LoadCsvText(config::SystemJumpTable::Instance(),
                      "ID,@Name,@Desc,JumpDialog,JumpSystemID\nint32,string,string,List<string>,SystemUnlockID\n"
                      "id,name,desc,jumpdialog,jumpsystemid\n,,,,\n97,Use items,Open purses,PropsUseDialog,None\n");
  ASSERT_TRUE(Button(RowOf(box->_list, 1), "goBtn")->FireClick());
  // Nothing is expected to happen, so there is no condition to wait for; a few frames are let pass
  // instead.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(box->state, ui::State::Visible) << "jump 1 has no row any more";
  // This test pushes no bag, so the surviving jump 97 answers with the tip and opens no dialog.
  ASSERT_TRUE(Button(RowOf(box->_list, 0), "goBtn")->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !RecordingTipDialog::Texts().empty(); }));
  EXPECT_THAT(RecordingTipDialog::Texts(), ElementsAre("NoneItemCanUse"));
}

TEST_F(ItemSourceUseTest, TheResourceSourceOpensTheUseDialogTowardTheTargetAndCloses) {
  // 30 packs of 10 and 5 of 100 make 800 gold. The silver pack and the broken one are owned too,
  // so that they fail on their Values and not on a missing stack.
  Bag(Stack("p1", 2101, 30) + "," + Stack("p2", 2102, 5) + "," + Stack("w", 2104, 2) + "," + Stack("o", 2105, 1));
  // The capture has to begin before the tap, since the candidates are checked, and the bad ones
  // logged, while the use dialog opens.
  core::LogCapture log;
  auto box = OpenSource(1, 300);
  ASSERT_TRUE(box);
  ASSERT_TRUE(Button(RowOf(box->_list, 0), "goBtn")->FireClick());
  // Props() is null until the dialog exists, hence the test before its state is read. The source
  // box is awaited separately because it closes on its own time.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Props() && Props()->state == ui::State::Visible; }));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return box->state != ui::State::Visible; }));
  auto use = Props();
  // Two candidates name other resources or broken values: logged and skipped.
  int converts = 0;
  // The comparison adds 1 for a matching line and 0 for any other; 2104 and 2105 should give one
  // each.
  for (const auto& line : log.OfType(platform::LogType::Log))
    converts += line.message.find("Item Convert Error,Check Item Config Values") != std::string::npos;
  EXPECT_EQ(converts, 2);
  // The candidates keep the order of the resource's list, 2101 before 2102, and unit is the gold
  // that one pack gives.
  ASSERT_EQ(use->_itemConverts.size(), 2u);
  EXPECT_EQ(use->_itemConverts[0].id, 2101);
  EXPECT_EQ(use->_itemConverts[1].unit, 100);
  // Need 250 (300 - 50): 2 purses of 100, then 5 small purses of 10.
  EXPECT_EQ(use->_combinationValue, 250);
  EXPECT_EQ(use->_combinations, (ItemCombination{{2101, 5}, {2102, 2}}));
  EXPECT_EQ(use->_ownResLabel->Text(), "50");
  EXPECT_EQ(use->_targetResLabel->Text(), "/300");
  // One entry for the one-key use, then one per candidate, so the purse 2102 is at index 2.
  ASSERT_EQ(use->_list->NumItems(), 3);
  platform::GComponent* oneKey = RowOf(use->_list, 0);
  EXPECT_EQ(oneKey->GetController("state")->SelectedIndex(), 0);
  EXPECT_EQ(Text(oneKey, "name"), "Get 250 Gold");
  EXPECT_EQ(Text(RowOf(use->_list, 2), "name"), "Purse");
  // Peek: the popup lists the proposal.
  ASSERT_TRUE(Button(oneKey, "peekBtn")->FireClick());
  ASSERT_NE(use->_popup, nullptr);
  ASSERT_TRUE(use->_popup->Visible());
  EXPECT_EQ(use->_popup->_ids, (std::vector<std::int32_t>{2101, 2102}));
  EXPECT_EQ(use->_popup->_num->Text(), "250");
  EXPECT_EQ(Text(RowOf(use->_popup->_list, 1), "num"), "x2");
  // A tap inside keeps it; a tap outside hides it.
  bed_.Loop().StepFrames(2);
  // The number label is a child of the popup and so counts as inside it; the owned-amount label
  // touched next belongs to the dialog around it.
  platform::Stage::Inst().Touch(use->_popup->_num->shared_from_this());
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(use->_popup->Visible());
  platform::Stage::Inst().Touch(use->_ownResLabel->shared_from_this());
  EXPECT_FALSE(use->_popup->Visible());
  // One key: the box, whose OK sends the combination in one request.
  ASSERT_TRUE(Button(oneKey, "oneKeyBtn")->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !RecordingMsgDialog::Contents().empty(); }));
  EXPECT_EQ(RecordingMsgDialog::Contents().back(), "Use for 250 Gold?");
  // The recorded box is not answered here. The combination is sent by a direct call, which makes
  // it the first request.
  PropsUseDialog::SendCombination(use->_combinations);
  // The one-key entry's use button names the resource, of which the bag holds no stack: nothing
  // is sent. A single use sends one of the item's first stack.
  ASSERT_TRUE(Button(oneKey, "useBtn")->FireClick());
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[PropsUseDialog] no stack of item 1 to use"));
  ASSERT_TRUE(Button(RowOf(use->_list, 1), "useBtn")->FireClick());
  // Waiting for exactly two requests and finding the single use as the second shows that the tap
  // on the one-key entry's use button sent none.
  ASSERT_TRUE(bed_.WaitSent("ItemUseRequest", 2));
  auto sent = bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest");
  // Both packs travel in one request, with one entry per stack: 5 from p1 and 2 from p2.
  ASSERT_EQ(sent[0].infoList.size(), 2u);
  EXPECT_EQ(sent[0].UseType, pbproto::ItemUseType::ItemUseOpen);
  EXPECT_EQ(sent[0].infoList[0].ItemUid, "p1");
  EXPECT_EQ(sent[0].infoList[0].Num, 5);
  EXPECT_EQ(sent[0].infoList[1].ItemUid, "p2");
  EXPECT_EQ(sent[0].infoList[1].Num, 2);
  ASSERT_EQ(sent[1].infoList.size(), 1u);
  EXPECT_EQ(sent[1].infoList[0].ItemUid, "p1");
  EXPECT_EQ(sent[1].infoList[0].Num, 1);
  // The server's answer: enough gold. The next refresh closes the dialog.
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 1, "Amount": 300}]})");
  // 300 owned now equals the target of 300, so nothing is left to gather.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return use->state != ui::State::Visible; }));
}

// Calls the proposal function alone, with made-up packs, to pin down which packs it takes and the
// total it reports.
TEST_F(ItemSourceUseTest, TheProposalFollowsTheItemListWithoutSearchingForTheSmallestExcess) {
  // A convert reads as id, number owned and units per pack: {10, 30, 10} is thirty packs of item
  // 10 worth 10 each.
  struct Case {
    std::int64_t need;
    std::vector<ItemConvert> converts;
    ItemCombination combination;
    std::int64_t value;
  };
  // A need of 250 takes two 100s and five 10s in the first case. With 100s and one 300 it takes
  // three 100s, worth 300 and 50 above the need. A need of 1000 exceeds the 5 * 100 + 300 = 800 on
  // hand, so all of it is taken.
  const Case cases[] = {
      {250, {{10, 30, 10}, {11, 5, 100}}, {{10, 5}, {11, 2}}, 250},
      {250, {{11, 5, 100}, {12, 1, 300}}, {{11, 3}}, 300},
      {1000, {{11, 5, 100}, {12, 1, 300}}, {{11, 5}, {12, 1}}, 800},
      {800, {{11, 5, 100}, {12, 1, 300}}, {{11, 5}, {12, 1}}, 800},  // a need of the whole total takes all
  };
  for (const Case& c : cases) {
    // Starts at a value that no case expects, so a call that leaves the output untouched fails.
    std::int64_t value = -1;
    EXPECT_EQ(PropsUseDialog::FindClosestCombinationAboveTarget(c.need, c.converts, value), c.combination) << c.need;
    EXPECT_EQ(value, c.value) << c.need;
  }
}

// Covers the longer question, which is asked when the owned packs cannot reach the target.
TEST_F(ItemSourceUseTest, AShortProposalWarnsOfWhatStaysMissing) {
  Bag(Stack("p1", 2101, 30) + "," + Stack("p2", 2102, 5));
  // Goes to the use dialog without a source box. The need is 1050 - 50 = 1000, against 30 * 10 + 5
  // * 100 = 800 in the bag.
  auto task = SystemJumpHelper::OpenPropsUseDialog(1, 1050);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto use = Props();
  ASSERT_TRUE(use);
  EXPECT_EQ(use->_combinationValue, 800);
  ASSERT_TRUE(Button(RowOf(use->_list, 0), "oneKeyBtn")->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !RecordingMsgDialog::Contents().empty(); }));
  // The text names the proposal and the full need of 1000, not the 200 that would remain. Where
  // the proposal covers the need, as in the 250 case, the shorter question is asked.
  EXPECT_EQ(RecordingMsgDialog::Contents().back(), "Use for 800 Gold of the 1000 Gold missing?");
}

}  // namespace
}  // namespace item
