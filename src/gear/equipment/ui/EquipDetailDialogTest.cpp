/*
 * Runs the detail dialog, the tab that hosts forging and awakening, and the dialogs opened from
 * them against small tables and pushed pieces. SetUp fills the tables before it logs in and pushes
 * hero h1; each test then pushes its own pieces, opens a dialog through the bed and steps frames
 * until the expected state appears. Tables, stored settings and the jump hook are shared by the
 * whole process, so TearDown resets the ones that would carry over into the next test.
 */
#include "core/GameAgent.h"
#include "gear/equipment/ui/EquipDetailDialog.h"

#include <gtest/gtest.h>

#include "battle/units/HeroHelper.h"
#include "config/AttributeTextTable.h"
#include "config/EquipAwakeTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear2.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/ui/EquipAwakeningDialog.h"
#include "gear/equipment/ui/EquipEnchantmentDialog.h"
#include "gear/equipment/ui/EquipExchangeDialog.h"
#include "gear/equipment/ui/EquipForgeDialog.h"
#include "gear/equipment/ui/EquipTabWidget.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "gear/testing/EquipScreenBed.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace {

using Bed = EquipScreenBed;
using HT = hero::HeroTestBed;

// Builds the WordList part of a piece's JSON from n copies of word 1 with Index counting from 1.
// Words(2) gives two entries with Index 1 and 2, and Words(0) an empty array.
std::string Words(int n) {
  std::string s = "\"WordList\": [";
  for (int i = 1; i <= n; ++i) s += (i > 1 ? ", " : "") + std::string("{\"Word\": 1, \"Index\": ") + std::to_string(i) + "}";
  return s + "]";
}

class EquipDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // EquipEnchantmentDialog sizes its slots from this value in its constructor, so it must be set
    // before a test opens that dialog.
    config::ParameterTable::EquipWordLen = 5;
    HT::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n");
    // Each table text begins with four heading rows, the first two holding column names and types;
    // data starts in the fifth.
    player::LoadCsvText(config::AttributeTextTable::Instance(),
                        "Attr,Index,ForceFactor\nstring,int32,double\na,i,f\n,,\nAttack,0,1\n");
    // 30 (7/14) forges into 31 (7/15, which may awaken); 40 (7/1) takes words; 41 (5/1) is an item's piece.
    player::LoadCsvText(config::EquipTable::Instance(),
                        "ID,Type,Quality,Star,Attack,Word,EatExp,ForgeNeedExp,ForgeID,Name\n"
                        "int32,int32,int32,int32,double,int32,int32,int32,int32,string\na,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                        "30,1,7,14,100,0,10,100,31,Blade\n31,1,7,15,200,0,10,100,0,Blade+\n40,2,7,1,50,0,10,100,0,Coat\n"
                        "41,1,5,1,10,0,10,100,0,Dagger\n");
    // The single word is for race 2. The test that expects activeEffect page 2 relies on this word
    // working for h1.
    player::LoadCsvText(
        config::EquipWordTable::Instance(),
        "ID,Race,Desc,AdditionType,AdditionValue\nint32,int32,string,int32,double\na,b,c,d,e\n,,,,\n1,2,fire,1,0.1\n");
    player::LoadCsvText(config::EquipAwakeTable::Instance(),
                        "Step,Level,Type,NeedExp,InitAttr,IsKeyPoint,BreakNeedItems,AllAttr\n"
                        "int32,int32,int32,int32,list<double>,int32,list<int32>,list<double>\na,b,c,d,e,f,g,h\n,,,,,,,\n"
                        "0,0,1,100,\"0,10\",0,,\n");
    // Value1 is 41, so assigning item 5041 leads to the Dagger row above.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Value1,Icon\nint32,int32,int32,string\na,b,c,d\n,,,\n5041,102,41,dagger\n");
    // EquipEnchantmentDialog writes the same key and value when it initialises, so the tests start
    // as if it had been entered before. TearDown puts back 0.
    player::UserLocalStorageHelper::SetInt("EnterEquipEnchantmentNum", 1, core::DataValidityType::Permanent);
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h1", 101, 3) + "]}");
  }
  void TearDown() override {
    for (auto* t : std::initializer_list<data::Table<>*>{&config::AttributeTextTable::Instance(), &config::EquipTable::Instance(),
                                                         &config::EquipWordTable::Instance(),
                                                         &config::EquipAwakeTable::Instance(), &config::ItemTable::Instance()}) {
      t->Unload();
    }
    player::UserLocalStorageHelper::SetInt("EnterEquipEnchantmentNum", 0, core::DataValidityType::Permanent);
    battle::HeroHelper::jumpToHeroUpgradeDialog = nullptr;
  }
  std::shared_ptr<EquipDetailDialog> Detail(const std::string& uid, bool altar = false) {
    auto d = bed_.Open<EquipDetailDialog>();
    if (d) d->Assign(uid, altar);
    return d;
  }
  // Both states count as closed, since the dialog may have gone past Close by the time a step
  // looks at it.
  bool Closed(const std::shared_ptr<EquipDetailDialog>& d) {
    return bed_.StepUntil([&] { return d->state == ui::State::Close || d->state == ui::State::None; });
  }

  Bed bed_;
};

TEST_F(EquipDetailTest, TheHostOpensForgeThenAwakeningInThePushFrameAndClosesBoth) {
  bed_.Pieces(Bed::Piece("p", 30, "h1"));
  auto tab = bed_.Open<EquipTabWidget>();
  ASSERT_TRUE(tab);
  tab->Assign("p");
  std::shared_ptr<EquipForgeDialog> forge;
  // Waits for the record as well as the dialog, because the dialog can be found before its piece
  // has been assigned.
  ASSERT_TRUE(bed_.StepUntil([&] { return (forge = ui::UIHelper::GetDialog<EquipForgeDialog>()) && forge->_held; }));
  EXPECT_FALSE(tab->canAwake);
  EXPECT_FALSE(ui::UIHelper::GetDialog<EquipAwakeningDialog>());

  bool switched = false;
  // The dirty flag may be gone once the frame is over, so canAwake is sampled inside the frame.
  // This proves that the tab switched in the very frame of the push and not in a later one. Once
  // seen, the result is kept.
  bed_.Hero().Player().WatchFrames([&] {
    if (!switched && bed_.Agent().Get<EquipData>().IsDirty()) switched = tab->canAwake;
  });
  bed_.Update(Bed::Piece("p", 31, "h1"));  // the forge made it star 15
  bed_.StepFrames(1);
  bed_.Hero().Player().StopWatching();
  EXPECT_TRUE(switched);
  std::shared_ptr<EquipAwakeningDialog> awakening;
  ASSERT_TRUE(bed_.StepUntil([&] { return (awakening = ui::UIHelper::GetDialog<EquipAwakeningDialog>()) && awakening->held; }));
  EXPECT_EQ(awakening->equipUID, "p");

  // Only the tab's back button is tapped, yet the forge and awakening dialogs have to disappear
  // with it.
  Bed::Tap(tab->backBtn);
  ASSERT_TRUE(bed_.StepUntil([&] {
    return !ui::UIHelper::IsDialogVisible("EquipForgeDialog") && !ui::UIHelper::IsDialogVisible("EquipAwakeningDialog") &&
           !ui::UIHelper::IsDialogVisible("EquipTabWidget");
  }));
}

TEST_F(EquipDetailTest, APieceThatTakesWordsTurnsTheBubbleToItsEnchantmentPageAndWordsSetTheHeight) {
  bed_.Pieces(Bed::Piece("c", 40, "h1", Words(2)) + "," + Bed::Piece("c5", 40, "h1", Words(5)) + "," + Bed::Piece("d", 41));
  auto d = Detail("c");
  ASSERT_TRUE(d);
  // The dialog was not opened as a bubble, so its type starts at 0 and Refresh turns it into 3 for
  // a piece that takes words.
  EXPECT_EQ(d->isBubble->SelectedIndex(), 3);
  // Two words at 95 each.
  EXPECT_EQ(d->list_race->Height(), 190);
  EXPECT_EQ(d->race->SelectedIndex(), 1);
  EXPECT_EQ(d->activeEffect->SelectedIndex(), 2);  // a fire word on a fire hero
  d->Assign("c5", false);
  // Five words would need 5 * 95 = 475, so the limit of 210 applies.
  EXPECT_EQ(d->list_race->Height(), 210);
  // The item form: the row's piece without words.
  d->Assign(5041, false);
  EXPECT_EQ(d->itemName->Text(), "Dagger");
  EXPECT_EQ(d->activeEffect->SelectedIndex(), 0);
  // Also shows that the five rows of the piece shown before were cleared.
  EXPECT_EQ(d->list_race->NumItems(), 0);
}

TEST_F(EquipDetailTest, APieceRemovedMeanwhileChangesNothing) {
  bed_.Pieces(Bed::Piece("c", 40, "h1", Words(2)));
  auto d = Detail("c");
  ASSERT_TRUE(d);
  // The second argument lists the removed uids. The push makes the equipment data dirty, so
  // Refresh runs, finds no record and returns before writing anything; name, rows and visibility
  // therefore stay.
  bed_.Update("", "[\"c\"]");
  bed_.StepFrames(2);
  EXPECT_EQ(d->itemName->Text(), "Coat");
  EXPECT_EQ(d->list_race->NumItems(), 2);
  EXPECT_EQ(d->state, ui::State::Visible);
}

TEST_F(EquipDetailTest, EachButtonActsThenClosesTheDetail) {
  bed_.Pieces(Bed::Piece("c", 40, "h1") + "," + Bed::Piece("p", 30, "h1"));
  auto d = Detail("c");
  ASSERT_TRUE(d);
  // The take-off is only requested here. The data still has h1 as the owner of c, which the altar
  // step at the end relies on.
  Bed::Tap(d->takeOffBtn);
  ASSERT_TRUE(bed_.WaitRequests("EquipTakeOffRequest", 1));
  auto off = bed_.Requests<pbproto::EquipTakeOffRequest>("EquipTakeOffRequest");
  EXPECT_EQ(off[0].HeroUid, "h1");
  EXPECT_EQ(off[0].EquipUidList, (std::vector<std::string>{"c"}));
  EXPECT_TRUE(Closed(d));

  d = Detail("p");
  Bed::Tap(d->exchangeBtn->Content());
  std::shared_ptr<EquipExchangeDialog> exchange;
  // The type is set by the opening callback, so finding the dialog alone is not enough. The
  // expected 1 is the Type column of piece 30.
  ASSERT_TRUE(
      bed_.StepUntil([&] { return (exchange = ui::UIHelper::GetDialog<EquipExchangeDialog>()) && exchange->equipType == 1; }));
  EXPECT_EQ(exchange->heroUid, "h1");
  EXPECT_TRUE(Closed(d));

  d = Detail("c");
  Bed::Tap(d->enchantmentBtn->Content());
  std::shared_ptr<EquipEnchantmentDialog> enchant;
  ASSERT_TRUE(
      bed_.StepUntil([&] { return (enchant = ui::UIHelper::GetDialog<EquipEnchantmentDialog>()) && enchant->equipUID == "c"; }));
  EXPECT_TRUE(Closed(d));

  d = Detail("p");
  Bed::Tap(d->forgeBtn->Content());
  std::shared_ptr<EquipTabWidget> tab;
  // The forge button leads to the host tab, which receives the uid, and not directly to the forge
  // dialog.
  ASSERT_TRUE(bed_.StepUntil([&] { return (tab = ui::UIHelper::GetDialog<EquipTabWidget>()) && tab->equipUID == "p"; }));
  EXPECT_TRUE(Closed(d));

  // In the altar view the exchange button jumps to the wearer's growth screen.
  std::string jumped;
  // The hook is static and holds a reference to a local variable, so it must not outlive this
  // test; TearDown clears it.
  battle::HeroHelper::jumpToHeroUpgradeDialog = [&](const std::string& uid) { jumped = uid; };
  d = Detail("c", true);
  EXPECT_EQ(d->stateCtrl->SelectedIndex(), 2);
  Bed::Tap(d->exchangeBtn->Content());
  EXPECT_EQ(jumped, "h1");
  EXPECT_TRUE(Closed(d));
}

}  // namespace
}  // namespace gear
