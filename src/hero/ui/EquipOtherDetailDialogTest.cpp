/*
 * Loads small equipment and word tables, opens the detail dialog in a screen bed, and compares the
 * controllers, texts and list rows after an assignment with expected values. The word ids do not
 * come from the piece: a services hook hands over the fixture's word list, so a test fills that
 * list first and assigns the piece afterwards. The last test reaches the dialog by a tap in the
 * hero info panel instead of assigning it directly.
 */
#include <gtest/gtest.h>

#include "config/EquipTable.h"
#include "config/EquipWordCostTable.h"
#include "config/EquipWordPriorityTable.h"
#include "config/EquipWordTable.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/EquipOtherDetailDialog.h"
#include "hero/ui/HeroCollectionServices.h"
#include "hero/ui/HeroInfoDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"

namespace hero {
namespace {

class EquipOtherDetailTest : public ::testing::Test {
 protected:
  // The tables and the hook are in place before the login and the opening. A failed ASSERT here
  // makes the framework skip the test body, so the tests may use the dialog pointer unchecked.
  void SetUp() override {
    HeroTestBed::LoadHeroes("101,4,1,5,16,1,,Ann,,,\n");
    player::LoadCsvText(config::EquipTable::Instance(),
                        "ID,Type,Quality,Name\nint32,int32,int32,string\ni,t,q,n\n,,,\n501,1,4,Sword\n502,4,2,Boots\n");
    // Words: 1 water attribute, 2 light attribute, 3 any race but no attribute addition, 4 any race.
    player::LoadCsvText(config::EquipWordTable::Instance(),
                        "ID,Race,Desc,AdditionType\nint32,int32,string,int32\ni,r,d,a\n,,,\n"
                        "1,1,water,1\n2,4,light,1\n3,6,build,100\n4,6,all,1\n");
    player::LoadCsvText(config::EquipWordPriorityTable::Instance(), "ID\nint32\ni\n\n");
    player::LoadCsvText(config::EquipWordCostTable::Instance(), "ID\nint32\ni\n\n");
    // The hook ignores the piece and reads the fixture's list at the time of the call, so changing
    // the list between two assignments changes the words of the same piece.
    HeroCollectionServices::Get().equipWords = [this](const pbproto::EquipInfo&) { return words_; };
    bed_.LogIn();
    detail_ = bed_.Open<EquipOtherDetailDialog>();
    ASSERT_TRUE(detail_);
  }
  // The tables are singletons that outlive the fixture; without the unload their rows would still
  // be there for the next test in the process.
  void TearDown() override {
    config::EquipTable::Instance().Unload();
    config::EquipWordTable::Instance().Unload();
    config::EquipWordPriorityTable::Instance().Unload();
    config::EquipWordCostTable::Instance().Unload();
  }
  static pbproto::EquipInfo Equip(int id) {
    pbproto::EquipInfo e;
    e.EquipUid = "e" + std::to_string(id);
    e.EquipID = id;
    return e;
  }
  // The effect page of each word row in list order: 2 for a word that works for the wearer's race,
  // 1 for one that does not.
  std::vector<int> LineStates() {
    std::vector<int> out;
    for (int i = 0; i < detail_->_list_race->NumChildren(); ++i) {
      out.push_back(detail_->_list_race->GetChildAt(i)->AsCom()->GetController("activeEffect")->SelectedIndex());
    }
    return out;
  }

  HeroCollectionScreenBed bed_;
  std::shared_ptr<EquipOtherDetailDialog> detail_;
  std::vector<std::int32_t> words_;
};

TEST_F(EquipOtherDetailTest, WordsWorkForTheWearersRace) {
  words_ = {1, 2};  // only the second matches a light hero
  // Race 4 against words of races 1 and 4 gives the rows 1 and 2. One working word is enough to
  // put the whole piece on page 2.
  detail_->Assign(Equip(501), 4);
  EXPECT_EQ(detail_->_itemName->Text(), "Sword");
  EXPECT_EQ(detail_->_rank->SelectedIndex(), 4);
  EXPECT_EQ(detail_->_state->SelectedIndex(), 1);
  EXPECT_EQ(detail_->_activeEffect->SelectedIndex(), 2);
  EXPECT_EQ(detail_->_race->SelectedIndex(), 1);
  EXPECT_EQ(LineStates(), (std::vector<int>{1, 2}));
  EXPECT_EQ(detail_->_list_race->Height(), 190);
  EXPECT_EQ(detail_->_races->GetController("enchantment")->SelectedIndex(), 2);

  // The repeated id 1 keeps a line of its own, so five ids give five rows. Word 3 is for any race
  // but has addition type 100, hence its 1 where word 4 gets a 2.
  words_ = {1, 2, 3, 4, 1};
  detail_->Assign(Equip(501), 5);  // a dark hero: only the any-race attribute word works
  EXPECT_EQ(detail_->_list_race->Height(), 210);
  EXPECT_EQ(LineStates(), (std::vector<int>{1, 1, 1, 2, 1}));

  // A single word that does not work: the piece goes to page 1 and the race icon is that of the
  // word (6), not that of the hero (1).
  words_ = {3};
  detail_->Assign(Equip(502), 1);
  EXPECT_EQ(detail_->_activeEffect->SelectedIndex(), 1);
  EXPECT_EQ(detail_->_race->SelectedIndex(), 0);
  EXPECT_EQ(detail_->_effectRace->Url(), "ui://Common/icon_Race_06");

  words_.clear();
  detail_->Assign(Equip(502), 1);
  EXPECT_EQ(detail_->_activeEffect->SelectedIndex(), 0);
  EXPECT_EQ(detail_->_list_race->NumItems(), 0);
}

// The word table loaded again while the detail shows: the word list's next draw reads the new
// load's rows (word 1 now of the light race, so it works), and a word the reload took away keeps
// its line as drawn.
TEST_F(EquipOtherDetailTest, TheWordsDrawnAfterAReloadReadTheNewRows) {
  words_ = {1, 2};
  detail_->Assign(Equip(501), 4);
  ASSERT_EQ(LineStates(), (std::vector<int>{1, 2}));
  player::LoadCsvText(config::EquipWordTable::Instance(),
                      "ID,Race,Desc,AdditionType\nint32,int32,string,int32\ni,r,d,a\n,,,\n1,4,light water,1\n");
  detail_->_list_race->RefreshVirtualList();
  EXPECT_EQ(LineStates(), (std::vector<int>{2, 2}));
  auto* first = detail_->_list_race->GetChildAt(0)->AsCom();
  auto* desc = first ? dynamic_cast<platform::GTextField*>(first->GetChild("effectDesc")) : nullptr;
  ASSERT_TRUE(desc);
  EXPECT_EQ(desc->Text(), "light water");
}

TEST_F(EquipOtherDetailTest, AwakeningAttributesByIndex) {
  auto e = Equip(501);
  e.SetStep(3);
  pbproto::EquipAwakeAttr step;
  step.Step = 3;
  // The indexes go in as 2, 1 so that finding index 1 first proves the dialog sorts them.
  for (int index : {2, 1}) {
    pbproto::EquipAwakeAttrInfo a;
    a.Index = index;
    a.ID = 10 + index;
    a.Value = index;
    step.Attributes.push_back(a);
  }
  e.AwakeAttrList.push_back(step);
  detail_->Assign(e, 4);
  EXPECT_EQ(detail_->_awakening->SelectedIndex(), 1);
  ASSERT_EQ(detail_->equipAwakeAttrs.size(), 2u);
  EXPECT_EQ(detail_->equipAwakeAttrs[0].Index, 1);
  EXPECT_EQ(detail_->_list2->NumItems(), 2);
}

TEST_F(EquipOtherDetailTest, TheInfoPanelOpensItForTheWearersRace) {
  // The dialog opened in SetUp is closed first, so that the lookup below finds the one the tap
  // opens.
  detail_->Close();
  bed_.StepFrames(3);
  words_ = {2};
  auto info = bed_.Open<HeroInfoDialog>();
  ASSERT_TRUE(info);
  pbproto::HeroDetailInfo r;
  r.HeroUid = "x1";
  r.HeroID = 101;
  r.Equips = {Equip(502), Equip(501)};  // boots (type 4) and a sword (type 1)
  info->Assign(r);
  platform::GList& slots = *info->_infoPanel->_listEquips;
  ASSERT_EQ(slots.NumItems(), 4);
  // Slots go by equipment type, one place lower: type 2 is at index 1 and empty here, and the
  // boots of type 4 are at index 3.
  EXPECT_TRUE(slots.GetChildAt(1)->OnClick().IsEmpty());  // no clothes: the slot takes no tap
  bed_.Tap(slots.GetChildAt(3));
  std::shared_ptr<EquipOtherDetailDialog> opened;
  // The dialog exists before it is filled, so the wait also asks for the name that the assignment
  // sets.
  ASSERT_TRUE(bed_.StepUntil([&] {
    opened = ui::UIHelper::GetDialog<EquipOtherDetailDialog>();
    return opened && opened->_itemName && opened->_itemName->Text() == "Boots";
  }));
  EXPECT_EQ(opened->_activeEffect->SelectedIndex(), 2);  // the light word for the light hero
}

}  // namespace
}  // namespace hero
