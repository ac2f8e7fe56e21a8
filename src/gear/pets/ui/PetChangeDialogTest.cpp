/*
 * Runs the pet change screen on a test bed with two heroes and four pets, checking list order,
 * texts, equip requests and the closing on a pet push. SetUp loads the hero rows before pushing
 * the heroes and pets, and each test opens the screen through PetHelper and steps the bed until it
 * is visible. Results are read from the rendered cells, so the renderer is tested together with
 * the id list.
 */
#include "gear/pets/ui/PetChangeDialog.h"

#include <gtest/gtest.h>

#include "config/HeroTable.h"
#include "gear/GearTextVars.h"
#include "gear/pets/PetHelper.h"
#include "gear/testing/PetScreenBed.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace {

using ChangeBed = PetScreenBed;
using ChangeHeroes = hero::HeroTestBed;

// Kind 1 of aptitude 500, kind 2 of aptitude 900.
constexpr const char* kChangeRows =
    "1,3,0,Rare,500,10,1,2,7001,Puff,puff_model\n"
    "2,3,0,Rare,900,10,1,2,7001,Fang,fang_model\n";

// Each test gets its own bed_ and starts from the same four pets.
class PetChangeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    // Ann is of career 1 (skill group 10 suits her), Bob of career 2 (group 11).
    player::LoadCsvText(config::HeroTable::Instance(),
                        "ID,Race,Career,Name,Icon\nint32,int32,int32,string,string\n"
                        "a,b,c,d,e\n,,,,\n101,1,1,Ann,ann_icon\n102,1,2,Bob,bob_icon\n");
    // 101 and 102 match the IDs of the rows loaded above, through which a cell finds the hero's
    // career.
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + ChangeHeroes::Hero("ann", 101, 5, 1) + "," +
                                   ChangeHeroes::Hero("bob", 102, 5, 2) + "]}");
    // mine is Ann's; two suits her twice (on Bob); one once (free); none never (free, highest aptitude).
    bed_.Pets(ChangeBed::Pet("mine", 1, 1, "ann", ChangeBed::Skill(1, 10)) + "," +
              ChangeBed::Pet("two", 1, 1, "bob", ChangeBed::Skill(2, 10), ChangeBed::Skill(3, 10)) + "," +
              ChangeBed::Pet("one", 1, 1, "", ChangeBed::Skill(4, 10)) + "," +
              ChangeBed::Pet("none", 2, 1, "", ChangeBed::Skill(5, 11)));
  }
  // The table is a singleton that outlives the fixture, so Ann and Bob are unloaded before the
  // next test.
  void TearDown() override { config::HeroTable::Instance().Unload(); }
  // Opening takes several steps of the bed. The hero id is compared too, so a dialog that does not
  // yet hold the wanted hero is not accepted as open.
  std::shared_ptr<PetChangeDialog> OpenFor(const std::string& heroUid, const std::string& petId) {
    PetHelper::OpenPetChangeDialog(heroUid, petId);
    std::shared_ptr<PetChangeDialog> d;
    bed_.StepUntil([&] {
      d = ui::UIHelper::GetDialog<PetChangeDialog>();
      return d && d->state == ui::State::Visible && d->_heroUid == heroUid;
    });
    return d;
  }
  static PetChangeListItem* Cell(PetChangeDialog& d, int i) { return dynamic_cast<PetChangeListItem*>(d._list->GetItemAt(i)); }
  // Reads the pet held by each cell instead of _petIds, so a cell filled with the wrong pet shows
  // up as a wrong order.
  static std::vector<std::string> Listed(PetChangeDialog& d) {
    std::vector<std::string> ids;
    for (int i = 0; i < d._list->NumItems(); ++i) ids.push_back(Cell(d, i)->_info.Id());
    return ids;
  }

  ChangeBed bed_{kChangeRows};
};

TEST_F(PetChangeDialogTest, AHeroWithoutPetListsEveryPetFreeFirst) {
  auto d = OpenFor("ann", "");
  ASSERT_TRUE(d && d->_list);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_empty->SelectedIndex(), 0);
  // With an empty pet id nothing is left out, so Ann's own pet is listed as well. Of the two free
  // pets, the one of aptitude 900 comes before the one of 500.
  EXPECT_EQ(Listed(*d), (std::vector<std::string>{"none", "one", "two", "mine"}));
  // A pet on another hero names that hero and offers to take it.
  PetChangeListItem* two = Cell(*d, 2);
  EXPECT_EQ(two->_use->SelectedIndex(), 1);
  EXPECT_EQ(two->_txtHeroName->Text(), "Bob");
  // Counted for Ann, the hero being equipped, and not for Bob who wears it: both skills are of
  // group 10, hence 2 of 2.
  EXPECT_EQ(two->_txtSkillCount->Text(), "2/2");
  ChangeBed::Tap(two->_btnReplace);
  ASSERT_TRUE(bed_.WaitRequests("PetEquipRequest", 1));
  auto sent = bed_.Requests<pbproto::PetEquipRequest>("PetEquipRequest");
  // The request names Ann although the pet is on Bob.
  EXPECT_EQ(sent[0].HeroID, "ann");
  EXPECT_EQ(sent[0].PetID, "two");
}

TEST_F(PetChangeDialogTest, AHerosOwnPetIsShownAboveAndLeftOutOfTheList) {
  auto d = OpenFor("ann", "mine");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_txtName->Text(), "Puff");
  EXPECT_EQ(d->_txtSkillCount->Text(), "1/1");
  EXPECT_EQ(Listed(*d), (std::vector<std::string>{"none", "one", "two"}));
  // The package lists the drop-down's two entries; entry 1 sorts by the skills that suit Ann,
  // whatever the aptitude.
  EXPECT_EQ(d->_comboBox->Items(), (std::vector<std::string>{"Free first", "Suits the hero"}));
  ASSERT_TRUE(d->_comboBox->Pick(1));
  // The counts of skills that suit Ann are 2, 1 and 0, so the pet of aptitude 900 drops to the
  // end.
  EXPECT_EQ(Listed(*d), (std::vector<std::string>{"two", "one", "none"}));
  // A pet none of whose skills suits her gives attack and hp 0.
  PetChangeListItem* none = Cell(*d, 2);
  EXPECT_EQ(none->_use->SelectedIndex(), 0);
  EXPECT_EQ(none->_txtSkillCount->Text(), "0/1");
  EXPECT_EQ(*TextVars::Var(none->_txtAdd1, "value"), player::UITextHelper::GetAttrValue(0, 0.0));
  EXPECT_EQ(*TextVars::Var(none->_txtAdd2, "attr"), player::UITextHelper::GetAttrName(1, false));
  // The one suiting skill gives a single attribute of value 7, so the second field is hidden,
  // whereas the default attributes of the pet above fill both fields.
  EXPECT_EQ(*TextVars::Var(Cell(*d, 1)->_txtAdd1, "value"), player::UITextHelper::GetAttrValue(0, 7.0));
  EXPECT_FALSE(Cell(*d, 1)->_txtAdd2->Visible());
  ChangeBed::Tap(Cell(*d, 1)->_btnUse);
  ASSERT_TRUE(bed_.WaitRequests("PetEquipRequest", 1));
  EXPECT_EQ(bed_.Requests<pbproto::PetEquipRequest>("PetEquipRequest")[0].PetID, "one");
}

TEST_F(PetChangeDialogTest, AnyPetPushClosesTheScreen) {
  auto d = OpenFor("ann", "mine");
  ASSERT_TRUE(d);
  // A push about another pet only.
  bed_.Pets(ChangeBed::Pet("one", 1, 2, "", ChangeBed::Skill(4, 10)), false);
  // Neither Ann nor her own pet is touched by the push, so the closing rests on OnUpdate checking
  // the whole pet node.
  EXPECT_TRUE(bed_.StepUntil([&] { return d->state != ui::State::Visible; }));
}

}  // namespace
}  // namespace gear
