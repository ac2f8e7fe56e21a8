/*
 * Checks the exchange dialog's ranking, its comparison with the worn piece and its refresh after a
 * push. SetUp loads three weapons, one word and two heroes, and each test pushes its own pieces
 * before opening the dialog. Expected orders follow from the attack values and the word bonus in
 * those tables, so changing a row there changes the results below.
 */
#include "core/GameAgent.h"
#include "gear/equipment/ui/EquipExchangeDialog.h"

#include <gtest/gtest.h>

#include "config/AttributeTextTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordTable.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/ui/UnitEquip.h"
#include "gear/testing/EquipScreenBed.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {
namespace {

using HT = hero::HeroTestBed;
using Bed = EquipScreenBed;

class EquipExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("EquipExSlotEmpty,no {0} worn\nEquipTypeNameFormat,EquipType{0}\nEquipType2,clothes\n");
    HT::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n102,1,0,1,5,0,,Bob,bob_icon,,\n");
    // With attack as the one attribute and a factor of 1, a piece's force equals its attack, apart
    // from word bonuses: Club 1000, Sword 2000, Axe 1500.
    player::LoadCsvText(config::AttributeTextTable::Instance(),
                        "Attr,Index,ForceFactor\nstring,int32,double\na,i,f\n,,\nAttack,0,1\n");
    player::LoadCsvText(config::EquipTable::Instance(),
                        "ID,Type,Quality,Star,Attack,Name\nint32,int32,int32,int32,double,string\n"
                        "a,b,c,d,e,f\n,,,,,\n1,1,3,1,1000,Club\n2,1,4,1,2000,Sword\n3,1,4,2,1500,Axe\n");
    // Word 1 works for race 2 (+50 %).
    player::LoadCsvText(config::EquipWordTable::Instance(),
                        "ID,Race,AdditionType,AdditionValue\nint32,int32,int32,double\na,b,c,d\n,,,\n1,2,1,0.5\n");
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h1", 101, 3) + ", " + HT::Hero("h2", 102, 3) + "]}");
  }
  void TearDown() override {
    config::AttributeTextTable::Instance().Unload();
    config::EquipTable::Instance().Unload();
    config::EquipWordTable::Instance().Unload();
  }
  // Gives the candidates' uids in the dialog's data order, independent of which rows the list has
  // rendered.
  std::vector<std::string> Rows(const EquipExchangeDialog& d) {
    std::vector<std::string> out;
    for (const auto& info : d.equipInfos) out.push_back(info.EquipUid);
    return out;
  }
  UnitEquipCamp* Row(const EquipExchangeDialog& d, int index) { return dynamic_cast<UnitEquipCamp*>(d.list->GetItemAt(index)); }

  Bed bed_;
};

TEST_F(EquipExchangeTest, CandidatesByPowerWithOwnWordsThenExpAndAPutOnReordersInItsFrame) {
  bed_.Pieces(Bed::Piece("a", 1, "h1") + "," + Bed::Piece("b", 2) + "," + Bed::Piece("c", 2, "", "\"Exp\": 5") + "," +
              Bed::Piece("d", 3, "h2", "\"WordList\": [{\"Word\": 1, \"Index\": 1}]"));
  auto d = bed_.Open<EquipExchangeDialog>();
  ASSERT_TRUE(d);
  d->Assign("h1", 1);
  // d: 1500 × 1.5 for the hero's race; c and b 2000 each, c has more forging experience.
  EXPECT_EQ(Rows(*d), (std::vector<std::string>{"d", "c", "b"}));
  EXPECT_EQ(d->force, 1000);
  ASSERT_TRUE(Row(*d, 0));
  EXPECT_EQ(Row(*d, 0)->heroName->Text(), "Bob");  // worn by another hero
  EXPECT_EQ(Row(*d, 0)->own->SelectedIndex(), 1);
  EXPECT_EQ(Row(*d, 2)->exchangeBtn->redDot->SelectedIndex(), 1);  // 2000 beats the worn 1000
  EXPECT_EQ(d->camp->type->SelectedIndex(), 2);

  // The put-on request reaches the server; its push reorders the list in the push's frame.
  bool seen = false;
  // Registered before the tap so that the frame of the push can't be missed; the flag keeps the
  // checks to the first dirty frame.
  bed_.Hero().Player().WatchFrames([&] {
    if (seen || !bed_.Agent().Get<EquipData>().IsDirty()) return;
    seen = true;
    // Now b is worn and gone from the list, while a returns as a candidate and comes last with
    // 1000.
    EXPECT_EQ(Rows(*d), (std::vector<std::string>{"d", "c", "a"}));
    EXPECT_EQ(d->force, 2000);
  });
  // Row 2 is b, the weakest candidate, yet still stronger than the worn piece.
  Bed::Tap(Row(*d, 2)->exchangeBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("EquipPutOnRequest", 1));
  auto put = bed_.Requests<pbproto::EquipPutOnRequest>("EquipPutOnRequest");
  ASSERT_EQ(put.size(), 1u);
  EXPECT_EQ(put[0].HeroUid, "h1");
  EXPECT_EQ(put[0].EquipUidList, (std::vector<std::string>{"b"}));
  ASSERT_TRUE(bed_.StepUntil([&] { return seen; }));
  // The watcher refers to locals of this test, so it must go before they do.
  bed_.Hero().Player().StopWatching();
  EXPECT_EQ(d->camp->equipInfo->EquipUid, "b");
}

TEST_F(EquipExchangeTest, AnEmptySlotNamesTheTypeAndEveryStrongerCandidateCarriesADot) {
  bed_.Pieces(Bed::Piece("a", 1, "h1") + "," + Bed::Piece("e", 2, "", "\"Exp\": 1"));
  auto d = bed_.Open<EquipExchangeDialog>();
  ASSERT_TRUE(d);
  d->Assign("h2", 2);  // no clothes anywhere
  // Type 2 fills EquipTypeNameFormat to give the key EquipType2, whose text "clothes" then fills
  // the empty-slot message.
  EXPECT_EQ(d->camp->emptyDesc->Text(), "no clothes worn");
  EXPECT_EQ(d->camp->state->SelectedIndex(), 0);
  EXPECT_TRUE(d->equipInfos.empty());
  d->Assign("h2", 1);  // the weapon slot is empty too: both weapons are candidates with a dot
  EXPECT_EQ(Rows(*d), (std::vector<std::string>{"e", "a"}));
  // Nothing is worn, so the force to beat is 0 and both 2000 and 1000 earn a dot.
  EXPECT_EQ(d->force, 0);
  EXPECT_EQ(Row(*d, 0)->exchangeBtn->redDot->SelectedIndex(), 1);
  EXPECT_EQ(Row(*d, 1)->exchangeBtn->redDot->SelectedIndex(), 1);
  // Row 1 is a, which h1 wears: a piece on another hero remains a candidate for h2.
  EXPECT_EQ(Row(*d, 1)->type->SelectedIndex(), 1);  // worn by another
}

}  // namespace
}  // namespace gear
