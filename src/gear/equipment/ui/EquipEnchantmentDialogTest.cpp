/*
 * Drives the enchantment dialog against a test bed with small config tables, pushing pieces and
 * items as server messages and reading back the dialog's lists, controllers and sent requests.
 * SetUp must run first, since the expected word order, costs and slot limit come from the rows it
 * loads. The tests follow a word from the list, through the cost check and the request, to the
 * push that puts it on the piece. They also cover the red dot on opening, a piece with full slots
 * and a piece that takes no words.
 */
#include "core/GameAgent.h"
#include "gear/equipment/ui/EquipEnchantmentDialog.h"

#include <gtest/gtest.h>

#include "config/EquipTable.h"
#include "config/EquipWordCostTable.h"
#include "config/EquipWordPriorityTable.h"
#include "config/EquipWordTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear2.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/testing/EquipScreenBed.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/equip.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {
namespace {

using HT = hero::HeroTestBed;
using Bed = EquipScreenBed;

// Builds the WordList member of a piece's JSON, numbering slots from 1 in argument order.
// Words({1, 2}) gives word 1 at Index 1 and word 2 at Index 2, so the argument order is the slot
// order.
std::string Words(std::initializer_list<std::int32_t> ids) {
  std::string s = "\"WordList\": [";
  int index = 1;
  for (std::int32_t id : ids) {
    if (index > 1) s += ", ";
    s += "{\"Word\": " + std::to_string(id) + ", \"Index\": " + std::to_string(index++) + "}";
  }
  return s + "]";
}

class EquipEnchantmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stored value outlives a single test, so it is reset here and again in TearDown. With 1
    // left over from an earlier opening, the red dot expected before the dialog opens would be
    // missing.
    player::UserLocalStorageHelper::SetInt("EnterEquipEnchantmentNum", 0, core::DataValidityType::Permanent);
    // Three words fill a piece; the full-slots test depends on this limit.
    config::ParameterTable::EquipWordLen = 3;
    HT::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n");
    // 10 takes words (quality 7, star 1); 11 does not (quality 6).
    player::LoadCsvText(config::EquipTable::Instance(),
                        "ID,Type,Quality,Star,Name\nint32,int32,int32,int32,string\na,b,c,d,e\n,,,,\n"
                        "10,1,7,1,Blade\n11,1,6,1,Knife\n");
    player::LoadCsvText(config::EquipWordTable::Instance(),
                        "ID,Race,Desc,AdditionType\nint32,int32,string,int32\na,b,c,d\n,,,\n"
                        "1,1,water,1\n2,2,fire,1\n3,3,wind,1\n5,1,tide,1\n");
    // ShowWordList names what is displayed and WordList what may be chosen. Word 5 is in the first
    // only, so it is listed but not choosable. The ids stand in descending order here, so an
    // ascending result proves the dialog sorts them.
    player::LoadCsvText(config::EquipWordPriorityTable::Instance(),
                        "ID,RaceOne,RaceTwo,ShowWordList,WordList,RepeatWordList,Priority\n"
                        "int32,int32,int32,list<int32>,list<int32>,list<int32>,int32\na,b,c,d,e,f,g\n,,,,,,\n"
                        "1,6,6,\"5,3,2,1\",\"1,2,3\",,1\n");
    // Word 2 costs three numbers (one pair read); word 3 two pairs.
    player::LoadCsvText(config::EquipWordCostTable::Instance(),
                        "ID,RaceOne,RaceTwo,Word,NeedItems\nint32,int32,int32,int32,list<int32>\na,b,c,d,e\n,,,,\n"
                        "1,6,6,2,\"901,5,902\"\n2,6,6,3,\"901,5,903,1\"\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n901,1,dust\n902,1,gem\n903,1,orb\n");
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("h1", 101, 3) + "]}");
    // The player owns 9 of item 901 and none of 902 or 903. That covers the 5 of 901 both costs
    // ask for, while a cost that needs 903 is blocked.
    bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "i1", "ItemID": 901, "Num": 9,
        "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  }
  void TearDown() override {
    // The tables are shared instances, so rows left loaded would leak into later tests.
    for (auto* t : std::initializer_list<data::Table<>*>{
             &config::EquipTable::Instance(), &config::EquipWordTable::Instance(), &config::EquipWordPriorityTable::Instance(),
             &config::EquipWordCostTable::Instance(), &config::ItemTable::Instance()}) {
      t->Unload();
    }
    player::UserLocalStorageHelper::SetInt("EnterEquipEnchantmentNum", 0, core::DataValidityType::Permanent);
  }
  ButtonEnchantmentRender* Cell(const EquipEnchantmentDialog& d, int i) {
    return dynamic_cast<ButtonEnchantmentRender*>(d.list->GetChildAt(i));
  }

  Bed bed_;
};

TEST_F(EquipEnchantmentTest, OpeningClearsEveryEnchantmentDotInItsFrameAndListsWordsInOrder) {
  bed_.Pieces(Bed::Piece("p", 10, "h1", Words({1})) + "," + Bed::Piece("q", 10, "h1"));
  // Piece q has no words and shows a dot before the opening. Without this check the later absence
  // of the dot would prove nothing.
  ASSERT_TRUE(EquipHelper::CheckEnchantmentRedNum(bed_.Agent(), bed_.Record("q")));
  bool cleared = false;
  bed_.Hero().Player().WatchFrames([&] {
    // The flag limits the checks to the first frame in which the dialog exists; a dot cleared one
    // frame later would fail here.
    if (!cleared && ui::UIHelper::GetDialog<EquipEnchantmentDialog>()) {
      cleared = true;
      EXPECT_TRUE(bed_.Agent().Get<EquipData>().IsDirty());  // the watching screens refresh this frame
      EXPECT_FALSE(EquipHelper::CheckEnchantmentRedNum(bed_.Agent(), bed_.Record("q")));
    }
  });
  auto d = bed_.Open<EquipEnchantmentDialog>();
  ASSERT_TRUE(d);
  // The watcher captures locals of this test by reference, so it is removed before they go out of
  // scope.
  bed_.Hero().Player().StopWatching();
  EXPECT_TRUE(cleared);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("EnterEquipEnchantmentNum", 0), 1);
  d->Assign("p");
  // Choosable 2 and 3, then 5 (not choosable), then 1 (on the piece).
  EXPECT_EQ(d->showWordList, (std::vector<std::int32_t>{2, 3, 5, 1}));
  EXPECT_EQ(Cell(*d, 0)->state->SelectedIndex(), 0);
  EXPECT_TRUE(Cell(*d, 0)->Touchable());
  EXPECT_EQ(Cell(*d, 2)->state->SelectedIndex(), 1);
  EXPECT_FALSE(Cell(*d, 2)->Touchable());
  EXPECT_EQ(Cell(*d, 3)->state->SelectedIndex(), 2);
  EXPECT_EQ(Cell(*d, 3)->Title(), "water");
  // c1 follows the number of words on the piece, here 1. The cost box stays hidden because no word
  // has been chosen yet.
  EXPECT_EQ(d->c1->SelectedIndex(), 1);
  EXPECT_FALSE(d->box_up->Visible());
  // Opening on a piece that already has words opens no success dialog.
  bed_.StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::GetDialog<EquipEnchantmentSussDialog>());
}

TEST_F(EquipEnchantmentTest, ThreeNumberCostTestsItsFirstPairAndTwoWordsAskForSlotThree) {
  bed_.Pieces(Bed::Piece("p", 10, "h1", Words({1, 2})));
  auto d = bed_.Open<EquipEnchantmentDialog>();
  ASSERT_TRUE(d);
  d->Assign("p");
  // Word 2 is on the piece now: 3 is the one choosable word, the piece's own come last.
  EXPECT_EQ(d->showWordList, (std::vector<std::int32_t>{3, 5, 1, 2}));
  // Word 3 needs 5 of 901 (owned 9) and 1 of 903 (none): the second pair blocks it.
  Bed::Tap(Cell(*d, 0));
  EXPECT_TRUE(d->box_up->Visible());
  EXPECT_TRUE(d->asset2->visible());
  Bed::Tap(d->upBtn);
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
  // The missing item leads to the source dialog instead of a request, so nothing was sent.
  EXPECT_EQ(bed_.RequestCount("EquipWordRequest"), 0u);

  // A piece with one word choosing word 2: the cost is "901,5,902", only 901 counts.
  bed_.Pieces(Bed::Piece("p", 10, "h1", Words({1})));
  // One frame lets the dialog pick up the pushed piece before its list is read.
  bed_.StepFrames(1);
  EXPECT_EQ(d->showWordList, (std::vector<std::int32_t>{2, 3, 5, 1}));
  Bed::Tap(Cell(*d, 0));
  EXPECT_TRUE(d->asset1->visible());
  // From "901,5,902" only the pair 901 × 5 is complete, so the second cost item is hidden. The
  // player has no 902, and the request still goes out because 9 of 901 cover the 5.
  EXPECT_FALSE(d->asset2->visible());
  Bed::Tap(d->upBtn);
  ASSERT_TRUE(bed_.WaitRequests("EquipWordRequest", 1));
  auto sent = bed_.Requests<pbproto::EquipWordRequest>("EquipWordRequest");
  EXPECT_EQ(sent[0].EquipUid, "p");
  // The requested slot is the one after the last filled: one word on the piece gives Index 2.
  EXPECT_EQ(sent[0].Index, 2);
  EXPECT_EQ(sent[0].Word, 2);

  // The push that adds the word opens the success dialog with the newest word marked.
  bed_.Update(Bed::Piece("p", 10, "h1", Words({1, 2})));
  std::shared_ptr<EquipEnchantmentSussDialog> suss;
  ASSERT_TRUE(bed_.StepUntil([&] {
    suss = ui::UIHelper::GetDialog<EquipEnchantmentSussDialog>();
    // Waiting for two words as well as for the dialog makes sure it has been assigned the piece
    // before its rows are read.
    return suss && suss->wordList.size() == 2;
  }));
  EXPECT_EQ(suss->list->GetChildAt(1)->AsCom()->GetController("state")->SelectedIndex(), 1);
  EXPECT_EQ(suss->list->GetChildAt(0)->AsCom()->GetController("state")->SelectedIndex(), 0);
  // Two words now: with the second cost pair owned, word 3 goes to slot 3.
  EXPECT_EQ(d->c1->SelectedIndex(), 2);
  // This push adds one 903 and leaves the 9 of 901 in place, so both pairs of word 3, 901 × 5 and
  // 903 × 1, are now covered.
  bed_.Push("ItemNotify", R"({"isInit": false, "infoList": [{"ItemUid": "i3", "ItemID": 903, "Num": 1,
      "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  Bed::Tap(Cell(*d, 0));
  Bed::Tap(d->upBtn);
  ASSERT_TRUE(bed_.WaitRequests("EquipWordRequest", 2));
  // The bed returns all requests of this type so far, so the second one is at position 1.
  sent = bed_.Requests<pbproto::EquipWordRequest>("EquipWordRequest");
  EXPECT_EQ(sent[1].Index, 3);
  EXPECT_EQ(sent[1].Word, 3);
}

TEST_F(EquipEnchantmentTest, FullSlotsListThePiecesOwnWordsAndAPieceWithoutWordsListsNothing) {
  bed_.Pieces(Bed::Piece("full", 10, "h1", Words({1, 2, 3})) + "," + Bed::Piece("low", 11, "h1"));
  auto d = bed_.Open<EquipEnchantmentDialog>();
  ASSERT_TRUE(d);
  d->Assign("full");
  EXPECT_TRUE(d->isMax);
  EXPECT_EQ(d->c2->SelectedIndex(), 1);
  EXPECT_FALSE(d->list->Touchable());
  // Three rows, not the four of ShowWordList: a full piece lists its own words and leaves out word
  // 5.
  ASSERT_EQ(d->list->NumItems(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(*d, i)->state->SelectedIndex(), 2);
  EXPECT_EQ(Cell(*d, 1)->Title(), "fire");

  auto low = d;
  // The same dialog is assigned again, so this also checks that nothing of the full piece's state
  // stays behind.
  low->Assign("low");  // quality 6 takes no words: nothing listed, no cost box
  EXPECT_EQ(low->equipWordPriorityIdId, 0);
  EXPECT_FALSE(low->box_up->Visible());
}

}  // namespace
}  // namespace gear
