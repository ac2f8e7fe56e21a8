/*
 * Drives the forge screen through a test bed with small in-memory tables: records are pushed as a
 * server would, cells and buttons are tapped, and the sent requests, tips and public fields of the
 * dialog are checked. The fixture loads tables, logs in and grants money before each test, and the
 * tests then push their pieces before opening the dialog. Between them they cover a star-up with
 * its cost, a cost that is not met, the confirmations and the refusals.
 */
#include "core/GameAgent.h"
#include "gear/equipment/ui/EquipForgeDialog.h"

#include <gtest/gtest.h>

#include "config/EquipTable.h"
#include "config/EquipWordTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear.h"
#include "gear/equipment/EquipData.h"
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

class EquipForgeTest : public ::testing::Test {
 protected:
  // Tables are loaded before the login and the money push, so the ids in pushed data already have
  // rows when a dialog opens.
  void SetUp() override {
    // This text has a real template, which lets a test check the number in it. The other texts are
    // expected to come back as their bare keys.
    player::PlayerTestBed::LoadTexts("EquipForgeSucess,+{0} forged\n");
    // Unequal multipliers keep the gold and iron costs apart: 30 points give 60 and 30, so a
    // mix-up of the two would fail.
    config::ParameterTable::EquipStarUpNeedGoldMul = 2;
    config::ParameterTable::EquipStarUpNeedIronMul = 1;
    // 20 star-up to 21; 23 quality-up (905 × 2) to 24; 25 ends the line; 22 food; 26 food of quality 9.
    player::LoadCsvText(config::EquipTable::Instance(),
                        "ID,Type,Quality,Star,EatExp,ForgeNeedExp,ForgeNeedItems,ForgeID,Name\n"
                        "int32,int32,int32,int32,int32,int32,list<int32>,int32,string\na,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
                        "20,1,5,3,10,100,,21,Blade\n21,1,5,4,10,200,,0,Blade+\n22,1,4,1,10,100,,0,Club\n"
                        "23,1,6,5,10,0,\"905,2\",24,Saber\n24,1,7,1,10,100,,0,Saber+\n25,1,5,9,10,100,,0,Last\n"
                        "26,1,9,1,10,100,,0,Star\n");
    // Word 1 exists so that a piece can carry a word and trigger the question about worded food.
    player::LoadCsvText(config::EquipWordTable::Instance(),
                        "ID,Race,AdditionType,AdditionValue\nint32,int32,int32,double\na,b,c,d\n,,,\n1,2,1,0.1\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n2,100,gold\n23,100,iron\n905,1,stone\n");
    bed_.LogIn();
    Money(1000, 1000);
  }
  // The tables are process-wide instances, so their rows would otherwise carry over into other
  // tests.
  void TearDown() override {
    for (auto* t : std::initializer_list<data::Table<>*>{&config::EquipTable::Instance(), &config::EquipWordTable::Instance(),
                                                         &config::ItemTable::Instance()}) {
      t->Unload();
    }
  }
  // Pushes both balances in one notification and steps a frame for the open dialog to pick them
  // up.
  void Money(int gold, int iron) {
    bed_.Push("MoneyNotify", "{\"isInit\": true, \"infoList\": [{\"MoneyID\": 2, \"Amount\": " + std::to_string(gold) +
                                 "}, {\"MoneyID\": 23, \"Amount\": " + std::to_string(iron) + "}]}");
    bed_.StepFrames(1);
  }
  std::shared_ptr<EquipForgeDialog> Open(const std::string& uid) {
    auto d = bed_.Open<EquipForgeDialog>();
    if (d) d->Assign(uid);
    return d;
  }
  // Looks the piece up by uid because its position in the food list need not match the order in
  // which pieces were pushed. A uid that is not listed fails the test instead of tapping another
  // cell.
  void PlusUid(EquipForgeDialog& d, const std::string& uid) {
    for (std::size_t i = 0; i < d._wrapInfos.size(); ++i) {
      if (d._wrapInfos[i].EquipUid == uid) return Plus(d, static_cast<int>(i));
    }
    ADD_FAILURE() << uid;
  }
  // Taps the inner equip control of the cell, so the path through the list renderer and its
  // callback is tested too.
  void Plus(EquipForgeDialog& d, int index) { Bed::Tap(dynamic_cast<UnitEquipSelect*>(d._list->GetChildAt(index))->equip); }

  Bed bed_;
};

// Follows one piece through feeding and then through its change into the successor, with the
// answers pushed by hand.
TEST_F(EquipForgeTest, AStarUpFedThirtyTipsThirtyAndTheCostFollowsTheFood) {
  bed_.Pieces(Bed::Piece("p", 20) + "," + Bed::Stack("f", 22, 5));
  auto d = Open("p");
  ASSERT_TRUE(d);
  // Nothing chosen, no experience: no gold, no iron, the "none" page.
  EXPECT_TRUE(d->_needItems.empty());
  EXPECT_EQ(d->_numItem->SelectedIndex(), 2);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_barNum->Text(), "0/100");
  // Three taps on the stack of 5 choose three units of EatExp 10, so the bar reads 30 and the cost
  // is 60 gold and 30 iron.
  for (int i = 0; i < 3; ++i) Plus(*d, 0);
  EXPECT_EQ(d->_needItems, (std::map<std::int32_t, std::int64_t>{{2, 60}, {23, 30}}));
  EXPECT_EQ(d->_numItem->SelectedIndex(), 1);
  EXPECT_EQ(d->_barNum->Text(), "30/100");
  Bed::Tap(d->_forgeBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("EquipForgeRequest", 1));
  auto sent = bed_.Requests<pbproto::EquipForgeRequest>("EquipForgeRequest");
  EXPECT_EQ(sent[0].EquipUid, "p");
  ASSERT_EQ(sent[0].ToEatEquipList.size(), 1u);
  EXPECT_EQ(sent[0].ToEatEquipList[0].Num, 3);
  EXPECT_FALSE(sent[0].IsQualityUp);

  // Plays the answer: the same EquipID with Exp 30 and the stack down to 2. The changed experience
  // makes the dialog tip the amount from its kept choice and then clear it.
  bed_.Update(Bed::Piece("p", 20, "", "\"Exp\": 30") + "," + Bed::Stack("f", 22, 2));
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "+30 forged");
  EXPECT_TRUE(d->_selects.Empty());
  EXPECT_EQ(d->_wrapInfo.ID(), 20);
  // The push that makes the successor: the star-up tip, by the old row.
  bed_.Update(Bed::Piece("p", 21));
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Tips().size() >= 2; }));
  EXPECT_EQ(bed_.Tips().back(), "EquipForgeUpStarSucess");
}

// Iron alone would cover the cost here, so the flag can be false just because of the gold. The tap
// must then open the source dialog and send nothing.
TEST_F(EquipForgeTest, TheCostFlagCoversGoldAsWellAsIron) {
  bed_.Pieces(Bed::Piece("p", 20) + "," + Bed::Stack("f", 22, 5));
  Money(10, 1000);  // iron enough, gold short of 60
  auto d = Open("p");
  ASSERT_TRUE(d);
  for (int i = 0; i < 3; ++i) Plus(*d, 0);
  EXPECT_FALSE(d->_itemFullCanUp);
  // Page 0 is the button's plain mode, which Refresh selects when the cost is not covered.
  EXPECT_EQ(d->_forgeBtn->redDot->SelectedIndex(), 0);
  Bed::Tap(d->_forgeBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
  EXPECT_EQ(bed_.RequestCount("EquipForgeRequest"), 0u);
}

TEST_F(EquipForgeTest, WordedFoodAsksWithEatRaceEquipAndAQualityUpConfirmsItsCost) {
  bed_.Pieces(Bed::Piece("p", 20) + "," + Bed::Piece("w", 22, "", "\"WordList\": [{\"Word\": 1, \"Index\": 1}]") + "," +
              Bed::Piece("q", 23));
  auto d = Open("p");
  ASSERT_TRUE(d);
  // Relies on the worded piece being the first entry of the food list.
  Plus(*d, 0);
  Bed::Tap(d->_forgeBtn->Content());
  std::shared_ptr<hero::CollectionTestMsgBox> box;
  // Waiting for onOk as well as the box makes sure the click below has a handler to run.
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Screens().MsgBox()) != nullptr && box->onOk; }));
  EXPECT_EQ(box->content, "EatRaceEquip");
  box->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("EquipForgeRequest", 1));
  bed_.StepFrames(2);

  d->Assign("q");  // quality-up: no food, the bar is full, the cost is the row's items
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_barNum->Text(), "EquipForgeMax");
  EXPECT_EQ(d->_needItems, (std::map<std::int32_t, std::int64_t>{{905, 2}}));
  // Two of item 905 are exactly what row 23 asks for, so this checks the boundary at which the
  // quality-up becomes possible.
  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "s", "ItemID": 905, "Num": 2, "IsNew": false,
      "ExtarParam": 0, "ExtraParam2": 0}]})");
  bed_.StepFrames(1);
  EXPECT_TRUE(d->_itemFullCanUp);
  Bed::Tap(d->_upBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Screens().MsgBox()) != nullptr && box->onOk; }));
  box->ClickOk();
  // Requests are counted over the whole test. The star-up was the first, so the quality-up is the
  // second and sits at index 1.
  ASSERT_TRUE(bed_.WaitRequests("EquipForgeRequest", 2));
  EXPECT_TRUE(bed_.Requests<pbproto::EquipForgeRequest>("EquipForgeRequest")[1].IsQualityUp);
}

// Each case changes one condition: locked food, a piece without successor, a piece due for a
// quality-up, and food of quality 9 for a piece of quality 5.
TEST_F(EquipForgeTest, TheFourRefusalTips) {
  struct Case {
    const char* piece;
    int foodId;
    const char* extra;
    const char* tip;
  } cases[] = {
      {"p", 22, "\"Lock\": true", "EquipLock"},
      {"end", 22, "", "EquipForgeMaxTip"},
      {"q", 22, "", "EquipUpQualityDontNeedItems"},
      {"p", 26, "", "EquipHighQualityAsItems"},
  };
  for (const Case& c : cases) {
    bed_.Pieces(Bed::Piece("p", 20) + "," + Bed::Piece("end", 25) + "," + Bed::Piece("q", 23) + "," +
                Bed::Piece("food", c.foodId, "", c.extra));
    auto d = Open(c.piece);
    ASSERT_TRUE(d);
    // Tips pile up across the cases, so the wait is for one more than before and not for any tip
    // at all.
    const std::size_t before = bed_.Tips().size();
    PlusUid(*d, "food");
    ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Tips().size() > before; })) << c.tip;
    EXPECT_EQ(bed_.Tips().back(), c.tip);
    EXPECT_TRUE(d->_selects.Empty());
    // Closes the dialog and steps a few frames so that the next case starts with a fresh one.
    d->Close();
    bed_.StepFrames(3);
  }
}

}  // namespace
}  // namespace gear
