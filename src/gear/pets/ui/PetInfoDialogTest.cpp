/*
 * Opens the dialog through PetHelper against a scripted session and reads back its texts, its
 * pages and the request it sends. SetUp provides two heroes and two pets, "worn" on Ann and "free"
 * on nobody, so a test can open the dialog for a hero who is not the wearer. OpenFor steps frames
 * until the dialog is visible and holds the requested pet id.
 */
#include "gear/pets/ui/PetInfoDialog.h"

#include <gtest/gtest.h>

#include "config/HeroTable.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetCells.h"
#include "gear/testing/PetScreenBed.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace detail_PetInfoDialogTest {

using Bed = PetScreenBed;

// Kind 1: 3 base skills, up to 3 awakenings.
constexpr const char* kInfoRows = "1,3,0,Rare,500,10,3,3,7001,Puff,puff_model\n";

class PetInfoDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    // The heroes need table rows because the career checks depend on Career: Ann has 1 and Bob has
    // 2.
    player::LoadCsvText(config::HeroTable::Instance(),
                        "ID,Race,Career,Name,Icon\nint32,int32,int32,string,string\n"
                        "a,b,c,d,e\n,,,,\n101,1,1,Ann,ann_icon\n102,1,2,Bob,bob_icon\n");
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("ann", 101, 5, 1) + "," +
                                   hero::HeroTestBed::Hero("bob", 102, 5, 2) + "]}");
    // "worn" is of kind 1 at level 4, with three base skills and one extra; "free" has a single
    // base skill and no hero.
    bed_.Pets(
        Bed::Pet("worn", 1, 4, "ann", Bed::Skill(1, 10) + "," + Bed::Skill(2, 10) + "," + Bed::Skill(3, 11), Bed::Skill(4, 10)) +
        "," + Bed::Pet("free", 1, 1, "", Bed::Skill(5, 10)));
  }
  // The hero table is a shared instance, so rows left in it would carry over into later tests.
  void TearDown() override { config::HeroTable::Instance().Unload(); }
  std::shared_ptr<PetInfoDialog> OpenFor(const std::string& heroUid, const std::string& petId) {
    PetHelper::OpenPetInfoDialog(heroUid, petId);
    std::shared_ptr<PetInfoDialog> d;
    bed_.StepUntil([&] {
      d = ui::UIHelper::GetDialog<PetInfoDialog>();
      // Visibility alone is not enough: the id matches only once Assign has run, and the texts are
      // filled there.
      return d && d->state == ui::State::Visible && d->_petId == petId;
    });
    // This is the result of the last lookup and may be null, so the tests assert it before use.
    return d;
  }

  Bed bed_{kInfoRows};
};

TEST_F(PetInfoDialogTest, ThePetShowsItsSkillCountsAndItsHerosCareer) {
  auto d = OpenFor("ann", "worn");
  ASSERT_TRUE(d && d->_txtSkillCount && d->_comSkill && d->_comCareer && d->_quality);
  EXPECT_EQ(d->_txtName->Text(), "Puff");
  EXPECT_EQ(d->_txtLevel->Text(), "4");
  // 3 base and 1 extra skill; the skill count is the base skills plus the awakening level.
  EXPECT_EQ(d->_txtSkillCount->Text(), "4/4");
  EXPECT_EQ(d->_comLevel->_txtCount->Text(), "4");
  EXPECT_EQ(d->_quality->SelectedIndex(), 3);
  // Three of the four skills suit Ann's career.
  EXPECT_EQ(d->_comSkill->_txtCount->Text(), "3/4");
  EXPECT_NE(d->_comCareer->_txtCount->Text(), "-");
  // A pet on no hero names no career.
  d->Assign("ann", "free");
  EXPECT_EQ(d->_comCareer->_txtCount->Text(), "-");
}

TEST_F(PetInfoDialogTest, RemoveSendsTheHeroOfThePetRecord) {
  // Opening for "bob" while "ann" wears the pet tells the two possible sources of the hero id
  // apart.
  auto d = OpenFor("bob", "worn");
  ASSERT_TRUE(d && d->_btnRemove);
  Bed::Tap(d->_btnRemove);
  ASSERT_TRUE(bed_.WaitRequests("PetEquipRequest", 1));
  auto sent = bed_.Requests<pbproto::PetEquipRequest>("PetEquipRequest");
  EXPECT_EQ(sent[0].HeroID, "ann");
  EXPECT_EQ(sent[0].PetID, "");
  EXPECT_TRUE(bed_.StepUntil([&] { return d->state != ui::State::Visible; }));
}

TEST_F(PetInfoDialogTest, AReleasedPetLeavesTheDialogEmpty) {
  auto d = OpenFor("ann", "worn");
  ASSERT_TRUE(d);
  // This push replaces the whole pet list, so leaving "worn" out of it removes that pet.
  bed_.Pets(Bed::Pet("free", 1, 1, "", Bed::Skill(5, 10)));
  // The dialog repaints in its own frame update, so the test steps until the level falls from 4 to
  // 0.
  ASSERT_TRUE(bed_.StepUntil([&] { return d->_txtLevel->Text() == "0"; }));
  EXPECT_EQ(d->_txtSkillCount->Text(), "/0");
  EXPECT_EQ(d->_quality->SelectedIndex(), 0);
}

}  // namespace detail_PetInfoDialogTest
}  // namespace gear
