/*
 * Drives the awakening screen as a player and the server would, through taps and pushes, and
 * checks the drawn text, the chosen food and the requests sent. The fixture loads small config
 * tables and a bag of items; each test then pushes its own pieces and opens the screen on piece
 * "p". Taps address food by list index, so a test depends on the order in which the screen sorts
 * its candidates. Where a result needs frames to appear, a test steps until it does; where nothing
 * may happen, it steps a fixed number of frames and then counts requests.
 */
#include "core/GameAgent.h"
#include "gear/equipment/ui/EquipAwakeningDialog.h"

#include <gtest/gtest.h>

#include <limits>

#include "config/EquipAwakeTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear2.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/ui/EquipAwakenSuccessDialog.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "gear/testing/EquipScreenBed.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace {

using Bed = EquipScreenBed;

// Builds one record for an ItemNotify push. The count is an int, so the test with a stack past the
// int range has to spell out its own JSON.
std::string Item(const char* uid, int id, int num) {
  return std::string("{\"ItemUid\": \"") + uid + "\", \"ItemID\": " + std::to_string(id) + ", \"Num\": " + std::to_string(num) +
         ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
}

// Holds the tables and the bag that the tests share; the numbers in their expectations come from
// the rows loaded here.
class EquipAwakeningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gold per point of experience fed: 60 experience costs 120.
    config::ParameterTable::EquipAwakeUpNeedGoldMul = 2;
    // Gives the screen two stars and makes level 2 the last of a step, which is why only the level
    // 2 row below is a key point.
    config::ClientParameterTable::EquipAwakeMaxLevel = 2;
    config::ClientParameterTable::EquipAwakenMaxStep = 3;
    // 10: the piece (quality 7, star 15); 11 food of quality 5; 12 quality 8; 13 another type; 14 quality 5 star 20.
    player::LoadCsvText(config::EquipTable::Instance(),
                        "ID,Type,Quality,Star,AwakeExp,Name\nint32,int32,int32,int32,int32,string\na,b,c,d,e,f\n,,,,,\n"
                        "10,1,7,15,50,Blade\n11,1,5,2,30,Club\n12,1,8,1,30,Star\n13,2,5,1,30,Coat\n14,1,7,20,30,Spear\n");
    // Backs the Word 1 carried by the worded food in the asks-first test.
    player::LoadCsvText(config::EquipWordTable::Instance(),
                        "ID,Race,AdditionType,AdditionValue\nint32,int32,int32,double\na,b,c,d\n,,,\n1,2,1,0.1\n");
    // BreakNeedItems is a flat list of id and count pairs: "903,1,904,2" asks for one 903 and two
    // 904. Levels 0 and 1 of step 0 each need 100 experience, and the row for step 1, level 0 is
    // what the success screen reads after a break-through.
    player::LoadCsvText(config::EquipAwakeTable::Instance(),
                        "Step,Level,Type,NeedExp,InitAttr,IsKeyPoint,BreakNeedItems,AllAttr\n"
                        "int32,int32,int32,int32,list<double>,int32,list<int32>,list<double>\n"
                        "a,b,c,d,e,f,g,h\n,,,,,,,\n"
                        "0,0,1,100,\"0,10\",0,,\"0,1\"\n0,1,1,100,\"0,20\",0,,\"1,2\"\n"
                        "0,2,1,100,\"0,30\",1,\"903,1,904,2\",\n1,0,1,100,\"0,40\",0,,\n");
    // 801 and 802 are awakening experience (802 worth nothing); 803 is not.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Value1,Icon\nint32,int32,int32,int32,string\na,b,c,d,e\n,,,,\n"
                        "2,100,0,0,gold\n801,1,8001,40,exp\n802,1,8001,0,dud\n803,1,1,40,other\n903,1,0,0,a\n904,1,0,0,b\n");
    bed_.LogIn();
    // Far above the 200 gold that the dearest feed here costs, so gold never decides a result.
    bed_.Push("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 2, "Amount": 100000}]})");
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + Item("i1", 801, 5) + "," + Item("i2", 802, 3) + "," +
                                Item("i3", 803, 4) + "]}");
  }
  // The tables are process-wide instances that outlive the fixture, so their rows are unloaded to
  // keep them from reaching other tests.
  void TearDown() override {
    // The element type is spelled out because the four tables are of different classes, and a bare
    // braced list could not deduce their common base.
    for (auto* t : std::initializer_list<data::Table<>*>{&config::EquipTable::Instance(), &config::EquipWordTable::Instance(),
                                                         &config::EquipAwakeTable::Instance(), &config::ItemTable::Instance()}) {
      t->Unload();
    }
  }
  // Returns null when the screen did not open, so callers assert on the result before using it.
  std::shared_ptr<EquipAwakeningDialog> Open(const std::string& uid) {
    auto d = bed_.Open<EquipAwakeningDialog>();
    if (d) d->Assign(uid);
    return d;
  }
  // Lists the candidates in display order, pieces as uid:count and then items by uid alone. A
  // position in this result is the index that Plus and Minus take.
  static std::vector<std::string> Food(const EquipAwakeningDialog& d) {
    std::vector<std::string> out;
    for (const auto& e : d.equipWrapItems) out.push_back(e.EquipUid + ":" + std::to_string(e.Num));
    for (const auto& i : d.itemWrapItems) out.push_back(i.ItemUid);
    return out;
  }
  // Joins both choice maps, pieces first. Within each map the order is that of the first choice,
  // not that of the list.
  static std::vector<std::pair<std::string, std::int32_t>> Chosen(const EquipAwakeningDialog& d) {
    auto out = d.selectEquipItems.Entries();
    for (const auto& e : d.selectItemItems.Entries()) out.push_back(e);
    return out;
  }
  // Taps the food's icon, which adds one copy. The cast is not checked, so the index must belong
  // to a drawn food cell.
  void Plus(EquipAwakeningDialog& d, int index) {
    Bed::Tap(dynamic_cast<UnitEquipSelect*>(d._itemList->GetChildAt(index))->equip);
  }
  // Taps the cell's reduce button, under the same condition on the index.
  void Minus(EquipAwakeningDialog& d, int index) {
    Bed::Tap(dynamic_cast<UnitEquipSelect*>(d._itemList->GetChildAt(index))->reduceBtn);
  }

  // gtest builds a new fixture for each test, so pieces and items pushed in one test do not carry
  // over to the next.
  Bed bed_;
};

// Left out are the coat (type 2 against the piece's 1), the piece worn by h1, and i3, whose
// SubType is not 8001. Of the stack of three, one copy is the piece being fed, which leaves "p:2".
TEST_F(EquipAwakeningTest, FoodListsTheStacksOtherCopiesAndOnlyAwakeningExperienceItems) {
  bed_.Pieces(Bed::Stack("p", 10, 3) + "," + Bed::Stack("f1", 11, 2) + "," + Bed::Piece("f2", 12) + "," + Bed::Piece("coat", 13) +
              "," + Bed::Piece("worn", 11, "h1"));
  auto d = Open("p");
  ASSERT_TRUE(d);
  // By quality: f1 (5), the stack's other two copies under the piece's uid (7), f2 (8); then items by id.
  EXPECT_EQ(Food(*d), (std::vector<std::string>{"f1:2", "p:2", "f2:1", "i1", "i2"}));
  EXPECT_EQ(d->_itemList->NumItems(), 5);
  // Nothing chosen: gold 0, and shown.
  EXPECT_EQ(d->needItems, (std::map<std::int32_t, std::int64_t>{{2, 0}}));
  // The 100 is NeedExp of the row for step 0, level 0, type 1.
  EXPECT_EQ(d->_barNum->Text(), "0/100");
  // State 0 is the feeding view; a break-through point shows state 1.
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_starList->NumItems(), 2);
}

// A food's limit is the experience still missing without its own share, divided by what one unit
// gives and rounded up. For f1 that is 100 ÷ 30, so four copies.
TEST_F(EquipAwakeningTest, PlusMinusAndOneKeyFillFollowTheRemainingExperience) {
  bed_.Pieces(Bed::Piece("p", 10) + "," + Bed::Stack("f1", 11, 5) + "," + Bed::Piece("f2", 12) + "," +
              Bed::Piece("lk", 11, "", "\"Lock\": true") + "," + Bed::Piece("aw", 11, "", "\"Step\": 1") + "," +
              Bed::Piece("hi", 14));
  auto d = Open("p");
  ASSERT_TRUE(d);
  // These positions are the indexes tapped below: 1 is the locked piece, 4 the quality 8 one and 6
  // the item worth nothing. Among equal qualities the awakened piece comes after the plain ones.
  ASSERT_EQ(Food(*d), (std::vector<std::string>{"f1:5", "lk:1", "aw:1", "hi:1", "f2:1", "i1", "i2"}));
  Plus(*d, 0);
  Plus(*d, 0);
  EXPECT_EQ(Chosen(*d), (std::vector<std::pair<std::string, std::int32_t>>{{"f1", 2}}));
  EXPECT_EQ(d->needItems.at(2), 120);  // 60 experience × 2 gold
  EXPECT_EQ(d->_barNum->Text(), "60/100");
  Plus(*d, 0);
  Plus(*d, 0);  // four copies fill the level; a fifth is not needed
  Plus(*d, 0);
  EXPECT_EQ(d->selectEquipItems.Get("f1"), 4);
  // Four copies give 120 experience, but only the 100 needed is charged, at 2 gold each.
  EXPECT_EQ(d->needItems.at(2), 200);  // capped at the level's need
  EXPECT_EQ(d->_forgeBtn->redDot->SelectedIndex(), 1);
  // Back to 90 of 100, so the level has room and the two refusals that follow come from the lock
  // and the quality, not from a full bar.
  Minus(*d, 0);
  EXPECT_EQ(d->selectEquipItems.Get("f1"), 3);
  Plus(*d, 1);  // locked
  Plus(*d, 4);  // quality 8 above the piece's 7
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Tips().size() >= 2; }));
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"EquipLock", "EquipHighQualityAsItems"}));
  // Food worth nothing: the first tap takes one, the next one drops it (it is never needed).
  Plus(*d, 6);
  EXPECT_EQ(d->selectItemItems.Get("i2"), 1);
  Plus(*d, 6);
  EXPECT_FALSE(d->selectItemItems.Contains("i2"));

  // One key: the locked, awakened and higher-star pieces are left; f1 fills the level.
  Minus(*d, 0);
  Minus(*d, 0);
  Minus(*d, 0);
  // Taking the count from 3 down to 0 removes the entry itself, so the map is empty and does not
  // hold a zero.
  EXPECT_TRUE(d->selectEquipItems.Empty());
  Bed::Tap(d->_fastBtn->Content());
  // The fifth copy and the experience item i1 stay unused, since 4 × 30 already covers the 100.
  EXPECT_EQ(Chosen(*d), (std::vector<std::pair<std::string, std::int32_t>>{{"f1", 4}}));
}

// The piece starts with 100 of the 100 needed, so no food has a remaining need, yet the forge
// button still sends its request.
TEST_F(EquipAwakeningTest, AFullLevelFedWithNothingSendsTwoEmptyListsAndAPushClearsTheChoice) {
  bed_.Pieces(Bed::Piece("p", 10, "", "\"AwakeExp\": 100") + "," + Bed::Stack("f1", 11, 2));
  auto d = Open("p");
  ASSERT_TRUE(d);
  // The first plus chooses one copy even with the level full; the next drops it.
  Plus(*d, 0);
  EXPECT_EQ(d->selectEquipItems.Get("f1"), 1);
  Plus(*d, 0);
  EXPECT_TRUE(d->selectEquipItems.Empty());
  Bed::Tap(d->_forgeBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("EquipAwakeEatRequest", 1));
  auto eat = bed_.Requests<pbproto::EquipAwakeEatRequest>("EquipAwakeEatRequest");
  EXPECT_EQ(eat[0].EquipUid, "p");
  EXPECT_TRUE(eat[0].EquipUidList.empty());
  EXPECT_TRUE(eat[0].ItemList.empty());

  // A push changing the gathered experience empties the choice.
  Plus(*d, 0);
  // Level 1 has its own row, also needing 100, so the bar reads 20/100 after the push.
  bed_.Update(Bed::Piece("p", 10, "", "\"AwakeExp\": 20, \"Level\": 1"));
  bed_.StepFrames(1);
  EXPECT_TRUE(d->selectEquipItems.Empty());
  EXPECT_EQ(d->_barNum->Text(), "20/100");
}

// Worded food and food with gathered experience each open their own question, and cancelling must
// send nothing.
TEST_F(EquipAwakeningTest, FeedingWordedOrAwakenedFoodAsksFirst) {
  bed_.Pieces(Bed::Piece("p", 10) + "," + Bed::Piece("w", 11, "", "\"WordList\": [{\"Word\": 1, \"Index\": 1}]") + "," +
              Bed::Piece("s", 11, "", "\"AwakeExp\": 5") + "," + Bed::Stack("f", 11, 2));
  auto d = Open("p");
  ASSERT_TRUE(d);
  struct Case {
    int index;
    const char* content;
  } cases[] = {{0, "EatRaceEquipAwaking"}, {2, "EatRaceEquipAwakingStep"}};  // w, then s (by gathered experience)
  for (const Case& c : cases) {
    // Empties the map directly, so that the food of the previous round cannot decide which
    // question opens.
    d->selectEquipItems.Clear();
    Plus(*d, c.index);
    Bed::Tap(d->_forgeBtn->Content());
    std::shared_ptr<hero::CollectionTestMsgBox> box;
    // Waits for the OK handler as well as the box, so the box is fully set up before it is read
    // and cancelled.
    ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Screens().MsgBox()) != nullptr && box->onOk; }));
    EXPECT_EQ(box->content, c.content);
    box->ClickCancel();
    bed_.StepFrames(2);
  }
  EXPECT_EQ(bed_.RequestCount("EquipAwakeEatRequest"), 0u);
  d->selectEquipItems.Clear();
  // Index 1 is f: s was pushed earlier but sorts last because of its gathered experience.
  Plus(*d, 1);  // plain food feeds at once
  Bed::Tap(d->_forgeBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("EquipAwakeEatRequest", 1));
  auto eat = bed_.Requests<pbproto::EquipAwakeEatRequest>("EquipAwakeEatRequest");
  ASSERT_EQ(eat[0].EquipUidList.size(), 1u);
  EXPECT_EQ(eat[0].EquipUidList[0].EquipUid, "f");
  EXPECT_EQ(eat[0].EquipUidList[0].Num, 1);
}

// Holding the first cost is not enough: with 903 present and 904 missing, the tap opens the item
// source screen instead of sending.
TEST_F(EquipAwakeningTest, ABreakThroughPointTestsEveryCostPair) {
  bed_.Pieces(Bed::Piece("p", 10, "", "\"Level\": 2"));
  auto d = Open("p");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_barNum->Text(), "EquipForgeMax");
  bed_.Push("ItemNotify", "{\"isInit\": false, \"infoList\": [" + Item("b1", 903, 1) + "]}");
  Bed::Tap(d->_awakeBtn->Content());  // 904 is short
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
  // With isInit false the push adds to the bag, so the 903 from before still counts and both pairs
  // are now met.
  bed_.Push("ItemNotify", "{\"isInit\": false, \"infoList\": [" + Item("b2", 904, 2) + "]}");
  bed_.StepFrames(1);
  Bed::Tap(d->_awakeBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("EquipAwakeRequest", 1));
  auto sent = bed_.Requests<pbproto::EquipAwakeRequest>("EquipAwakeRequest");
  EXPECT_EQ(sent[0].Type, pbproto::EquipAwakeType::EquipAwakeBreak);
  // The request carries the step the piece is on, not the one it will reach.
  EXPECT_EQ(sent[0].Step, 0);
}

// The awakening table loaded again between the drawing and the break-through tap: the tap weighs
// the new load's costs (903 dearer, so its source opens and nothing is sent), and once a reload took
// the row away the tap does nothing.
TEST_F(EquipAwakeningTest, ABreakThroughTapAfterAReloadWeighsTheNewRowsCosts) {
  bed_.Pieces(Bed::Piece("p", 10, "", "\"Level\": 2"));
  bed_.Push("ItemNotify", "{\"isInit\": false, \"infoList\": [" + Item("b1", 903, 1) + ", " + Item("b2", 904, 2) + "]}");
  auto d = Open("p");
  ASSERT_TRUE(d);
  ASSERT_EQ(d->_state->SelectedIndex(), 1);
  const std::string head =
      "Step,Level,Type,NeedExp,InitAttr,IsKeyPoint,BreakNeedItems,AllAttr\n"
      "int32,int32,int32,int32,list<double>,int32,list<int32>,list<double>\na,b,c,d,e,f,g,h\n,,,,,,,\n";
  // The bag holds one 903 against the new cost of five. No push follows the load, so the screen is
  // still drawn from the old row when the tap comes.
  player::LoadCsvText(config::EquipAwakeTable::Instance(), head + "0,2,1,100,\"0,30\",1,\"903,5,904,2\",\n");
  Bed::Tap(d->_awakeBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
  ui::UIHelper::GetDialog<item::ItemSourceDialog>()->Close();
  bed_.StepFrames(2);
  // This load holds only step 1, level 0, so the lookup for step 0, level 2 finds no row.
  player::LoadCsvText(config::EquipAwakeTable::Instance(), head + "1,0,1,100,\"0,40\",0,,\n");
  Bed::Tap(d->_awakeBtn->Content());
  // There is no event to wait for when nothing should happen, so a few frames give a wrong dialog
  // or request time to show up.
  bed_.StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<item::ItemSourceDialog>(), nullptr);
  EXPECT_EQ(bed_.RequestCount("EquipAwakeRequest"), 0u);
}

// The success screen must compare two states: step 0, level 2 from the copy kept before the push,
// and step 1 from the new record.
TEST_F(EquipAwakeningTest, AStepChangeOpensTheSuccessScreenWithThePieceAsItWas) {
  bed_.Pieces(Bed::Piece("p", 10, "", "\"Level\": 2, \"AwakeExp\": 0"));
  auto d = Open("p");
  ASSERT_TRUE(d);
  // The break-through's push: step 1, level 0, three awaken attributes gained at step 1.
  bed_.Update(Bed::Piece("p", 10, "",
                         "\"Step\": 1, \"Level\": 0, \"AwakeAttrList\": [{\"Step\": 1, \"Attributes\": ["
                         "{\"Index\": 3, \"ID\": 73, \"Value\": 3}, {\"Index\": 1, \"ID\": 71, \"Value\": 1}, "
                         "{\"Index\": 2, \"ID\": 72, \"Value\": 2}]}]"));
  std::shared_ptr<EquipAwakenSuccessDialog> success;
  // Also waits for the earlier piece to be assigned, since the checks below read values derived
  // from it.
  ASSERT_TRUE(bed_.StepUntil([&] { return (success = ui::UIHelper::GetDialog<EquipAwakenSuccessDialog>()) && success->before; }));
  EXPECT_EQ(success->curStep, 0);
  EXPECT_EQ(success->curLevel, 2);
  EXPECT_EQ(success->nextStep, 1);
  EXPECT_EQ(success->_next->degree->SelectedIndex(), 1);
  EXPECT_EQ(success->_haveSkill->SelectedIndex(), 0);
  EXPECT_EQ(success->_skillText1->Text(), "71+1");  // by slot, the third not shown
  EXPECT_EQ(success->_skillText2->Text(), "72+2");
  EXPECT_EQ(success->curBaseAttrNamesList, (std::vector<std::int32_t>{0}));  // step 1 level 0's attributes
  // The awakening screen itself has moved on to the new record, while the success screen keeps the
  // old one.
  EXPECT_EQ(d->curStep, 1);
}

// A stack of food past the int range: the chosen count shows against the int maximum, not
// against the count wrapped round (4,294,967,301 would read as 5).
TEST_F(EquipAwakeningTest, AFoodStackPastTheIntRangeShowsTheIntMaximum) {
  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "i1", "ItemID": 801, "Num": 4294967301,
                             "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  bed_.Pieces(Bed::Piece("p", 10));
  auto d = Open("p");
  ASSERT_TRUE(d);
  // With isInit true the push replaced the whole bag, so i2 from the set-up is gone and i1 is the
  // only food, at index 0.
  ASSERT_EQ(Food(*d), (std::vector<std::string>{"i1"}));
  Plus(*d, 0);
  EXPECT_EQ(d->selectItemItems.Get("i1"), 1);
  auto* cell = dynamic_cast<UnitEquipSelect*>(d->_itemList->GetChildAt(0));
  ASSERT_TRUE(cell && cell->_equipNum);
  EXPECT_EQ(cell->_equipNum->Text(), "1/2147483647");
}

}  // namespace
}  // namespace gear
