/*
 * Drives both release screens as a player would, by tapping cards and buttons, and checks the
 * selection, the texts, the tips and the request sent. SetUp pushes one hero and three pets:
 * "worn" on Ann, and "a" and "b" free. The helpers translate between list rows and pet ids through
 * _displayPetIds, so no test depends on where the sort puts a pet. Effects that arrive in a later
 * frame are awaited with StepUntil.
 */
#include "gear/pets/ui/PetReleaseDialog.h"

#include <gtest/gtest.h>

#include "config/HeroTable.h"
#include "gear/testing/PetScreenBed.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace detail_PetReleaseDialogTest {

using Bed = PetScreenBed;

// Kinds of qualities 3, 1 and 3 in table order.
constexpr const char* kReleaseRows =
    "1,3,0,Rare,500,10,1,0,7001,Puff,puff_model\n"
    "2,1,0,Plain,300,10,1,0,7001,Mop,mop_model\n"
    "3,3,0,Rare too,700,10,1,0,7001,Fang,fang_model\n";

class PetReleaseDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texts are set here so that the tests can recognise the first filter entry and the tip
    // for a carried pet.
    player::PlayerTestBed::LoadTexts("All,All\nPetRelease,Carried pets stay\n");
    bed_.LogIn();
    player::LoadCsvText(config::HeroTable::Instance(),
                        "ID,Race,Career,Name,Icon\nint32,int32,int32,string,string\n"
                        "a,b,c,d,e\n,,,,\n101,1,1,Ann,ann_icon\n");
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("ann", 101, 5, 1) + "]}");
    // "worn" is on Ann; the others are free.
    bed_.Pets(Bed::Pet("worn", 1, 1, "ann", Bed::Skill(1, 10)) + "," + Bed::Pet("a", 2, 1, "", Bed::Skill(2, 10)) + "," +
              Bed::Pet("b", 3, 1, "", Bed::Skill(3, 10)));
  }
  void TearDown() override { config::HeroTable::Instance().Unload(); }
  std::shared_ptr<PetReleaseDialog> Open() {
    auto d = bed_.Open<PetReleaseDialog>();
    // Any missing widget turns the result into null, so the single assertion in each test covers
    // the pointers checked here.
    if (!d || !d->_list || !d->_comboBox || !d->_btnAll || !d->_btnConfirm || !d->_txtSelectedCount) return nullptr;
    return d;
  }
  // Taps the listed pet as a player would (the list toggles it in or out of the selection).
  static void TapPet(PetReleaseDialog& d, const std::string& id) {
    auto it = std::find(d._displayPetIds.begin(), d._displayPetIds.end(), id);
    // A fatal assertion leaves only this helper, not the calling test, which then carries on
    // without the tap.
    ASSERT_NE(it, d._displayPetIds.end());
    Bed::Tap(d._list->GetItemAt(static_cast<int>(it - d._displayPetIds.begin())));
  }
  std::vector<std::string> Selected(PetReleaseDialog& d) {
    std::vector<std::string> ids;
    // The ids come in selection order, which is the order of picking, so the comparisons below
    // also check that order.
    for (int i : d._list->GetSelection()) ids.push_back(d._displayPetIds[static_cast<std::size_t>(i)]);
    return ids;
  }

  Bed bed_{kReleaseRows};
};

TEST_F(PetReleaseDialogTest, TheFilterOffersEachQualityOnceInTableOrder) {
  auto d = Open();
  ASSERT_TRUE(d);
  // The third row repeats quality 3 and adds no entry, so its name "Rare too" does not appear
  // among the items.
  EXPECT_EQ(d->_comboBox->Values(), (std::vector<std::string>{"-1", "3", "1"}));
  EXPECT_EQ(d->_comboBox->Items(), (std::vector<std::string>{"All", "Rare", "Plain"}));
  EXPECT_EQ(d->_displayPetIds.size(), 3u);
  // Entry 2 is quality 1, which only kind 2 has, and "a" is the only pet of that kind.
  ASSERT_TRUE(d->_comboBox->Pick(2));
  EXPECT_EQ(d->_displayPetIds, (std::vector<std::string>{"a"}));
  EXPECT_EQ(d->_empty->SelectedIndex(), 0);
}

TEST_F(PetReleaseDialogTest, ACarriedPetLeavesTheSelectionAndSelectAllTakesFreePetsOnly) {
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->_btnConfirm->Grayed());
  EXPECT_FALSE(d->_btnConfirm->Touchable());
  TapPet(*d, "a");
  // The list picks "worn" first and the click handler takes it out again, leaving the earlier pick
  // of "a" alone.
  TapPet(*d, "worn");
  EXPECT_EQ(Selected(*d), (std::vector<std::string>{"a"}));
  // The tip is shown asynchronously, so it may take some frames to arrive.
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Equip().Tips().empty(); }));
  EXPECT_EQ(bed_.Equip().Tips().back(), "Carried pets stay");
  EXPECT_EQ(d->_txtSelectedCount->Text(), "已选择: 1");
  EXPECT_FALSE(d->_btnConfirm->Grayed());
  // Select all adds the free pets; turning it off clears every selection, manual ones too.
  Bed::Tap(d->_btnAll);
  ASSERT_TRUE(d->_btnAll->Selected());
  // "a" was already picked by hand and is not listed twice; select-all only appends "b".
  EXPECT_EQ(Selected(*d), (std::vector<std::string>{"a", "b"}));
  Bed::Tap(d->_btnAll);
  EXPECT_TRUE(Selected(*d).empty());
  EXPECT_EQ(d->_txtSelectedCount->Text(), "已选择: 0");
  // A confirmation that still arrives with nothing selected only tips.
  d->OnConfirm();
  // The list already holds the earlier tip, so the wait is for the newest one to match.
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Equip().Tips().back() == PetReleaseDialog::kNothingSelected; }));
}

// A tap looks at the tapped pet alone, not at the whole selection: a carried pet put into the
// selection by other means stays while another pet is tapped.
TEST_F(PetReleaseDialogTest, ATapChecksOnlyTheTappedPet) {
  auto d = Open();
  ASSERT_TRUE(d);
  const auto worn = std::find(d->_displayPetIds.begin(), d->_displayPetIds.end(), "worn");
  ASSERT_NE(worn, d->_displayPetIds.end());
  // Selecting through the list does not run the click handler, so the carried pet gets in
  // unchecked.
  d->_list->AddSelection(static_cast<int>(worn - d->_displayPetIds.begin()), false);
  TapPet(*d, "a");
  EXPECT_EQ(Selected(*d), (std::vector<std::string>{"worn", "a"}));
  EXPECT_EQ(d->_txtSelectedCount->Text(), "已选择: 2");
  // Two frames give a tip time to show up before the test asserts that there is none.
  bed_.StepFrames(2);
  EXPECT_TRUE(bed_.Equip().Tips().empty());
}

TEST_F(PetReleaseDialogTest, APetPushClearsTheSelection) {
  auto d = Open();
  ASSERT_TRUE(d);
  TapPet(*d, "a");
  ASSERT_EQ(Selected(*d).size(), 1u);
  // With false the push updates "b" and keeps the other pets. The selected "a" is not in it, yet
  // its selection goes too, because any pet change rebuilds the list.
  bed_.Pets(Bed::Pet("b", 3, 2, "", Bed::Skill(3, 10)), false);
  ASSERT_TRUE(bed_.StepUntil([&] { return Selected(*d).empty(); }));
}

TEST_F(PetReleaseDialogTest, TheOverviewReleasesTheSelectedPetsAndClosesBothScreens) {
  auto d = Open();
  ASSERT_TRUE(d);
  // "b" is tapped before "a" so that the expected order differs from the alphabetical one and
  // shows that tap order reaches the request.
  TapPet(*d, "b");
  TapPet(*d, "a");
  Bed::Tap(d->_btnConfirm);
  std::shared_ptr<PetReleaseOverviewDialog> overview;
  ASSERT_TRUE(bed_.StepUntil([&] {
    overview = ui::UIHelper::GetDialog<PetReleaseOverviewDialog>();
    // The dialog can be found before its ids are assigned, so the wait also checks their number.
    return overview && overview->_ids.size() == 2;
  }));
  EXPECT_EQ(overview->_ids, (std::vector<std::string>{"b", "a"}));
  Bed::Tap(overview->_btnConfirm);
  ASSERT_TRUE(bed_.WaitRequests("PetFreeRequest", 1));
  EXPECT_EQ(bed_.Requests<pbproto::PetFreeRequest>("PetFreeRequest")[0].PetID, (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(bed_.StepUntil([&] { return d->state != ui::State::Visible && overview->state != ui::State::Visible; }));
}

}  // namespace detail_PetReleaseDialogTest
}  // namespace gear
