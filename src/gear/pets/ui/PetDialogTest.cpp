#include "gear/pets/ui/PetDialog.h"

#include <gtest/gtest.h>

#include "gear/pets/PetData.h"
#include "gear/pets/ui/PetCells.h"
#include "gear/testing/PetScreenBed.h"
#include "item/ItemSourceDialog.h"
#include "net/SessionHooks.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "player/SessionPlayer.h"
#include "ui/UIHelper.h"

namespace gear {
namespace {

using ListBed = PetScreenBed;

// Kinds: 1 and 2 of quality 3, 3 of quality 5 (season 2, no item), 4 of season 3.
constexpr const char* kListRows =
    "1,3,0,Rare,500,10,1,0,7001,Puff,puff_model\n"
    "2,3,1,Rare,900,10,1,1,7001,Fang,fang_model\n"
    "3,5,2,Epic,700,10,2,0,0,Wing,wing_model\n"
    "4,5,3,Epic,990,10,2,0,7001,Horn,horn_model\n";

class PetDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn(); }
  PetListItem* Card(PetDialog& d, int i) { return dynamic_cast<PetListItem*>(d._list->GetItemAt(i)); }
  std::vector<std::string> Listed(PetDialog& d) {
    std::vector<std::string> ids;
    for (int i = 0; i < d._list->NumItems(); ++i) ids.push_back(Card(d, i)->_wrapInfo.Id());
    return ids;
  }

  ListBed bed_{kListRows, "1,\"6001,3\"\n"};
};

TEST_F(PetDialogTest, NoPetShowsTheEmptyPage) {
  auto d = bed_.Open<PetDialog>();
  ASSERT_TRUE(d && d->_list && d->_empty);
  EXPECT_EQ(d->_empty->SelectedIndex(), 1);
  EXPECT_EQ(d->_list->NumItems(), 0);
}

TEST_F(PetDialogTest, TheDropDownFiltersByQualityAndPushesResortTheCards) {
  bed_.Pets(ListBed::Pet("a", 1, 1, "", ListBed::Skill(1, 10)) + "," + ListBed::Pet("c", 3, 1, "", ListBed::Skill(2, 10)) + "," +
            ListBed::Pet("b", 2, 1, "", ListBed::Skill(3, 10)));
  auto d = bed_.Open<PetDialog>();
  ASSERT_TRUE(d && d->_comboBox);
  EXPECT_EQ(d->_comboBox->Items(), (std::vector<std::string>{"All", "Rare", "Epic"}));
  EXPECT_EQ(d->_comboBox->Values(), (std::vector<std::string>{"-1", "3", "5"}));
  EXPECT_EQ(d->_comboBox->SelectedIndex(), 0);
  EXPECT_EQ(d->_empty->SelectedIndex(), 0);
  // Highest aptitude first.
  EXPECT_EQ(Listed(*d), (std::vector<std::string>{"b", "c", "a"}));
  ASSERT_TRUE(d->_comboBox->Pick(1));
  EXPECT_EQ(Listed(*d), (std::vector<std::string>{"b", "a"}));
  // A new pet of that quality is listed in the frame of its push.
  bed_.Pets(ListBed::Pet("d", 1, 9, "", ListBed::Skill(4, 10)), false);
  ASSERT_TRUE(bed_.StepUntil([&] { return d->_list->NumItems() == 3; }));
  EXPECT_EQ(Listed(*d), (std::vector<std::string>{"b", "d", "a"}));
}

TEST_F(PetDialogTest, CardDotsPreferAnAffordableAwakening) {
  // b can awaken (kind 2 has one extra skill, the cost is 3 of 6001) and is new; a is only new.
  bed_.Owned(6001, 3);
  bed_.Pets(ListBed::Pet("a", 1, 1, "", ListBed::Skill(1, 10), {}, true) + "," +
            ListBed::Pet("b", 2, 1, "", ListBed::Skill(2, 10), {}, true) + "," +
            ListBed::Pet("c", 3, 1, "", ListBed::Skill(3, 10)));
  auto d = bed_.Open<PetDialog>();
  ASSERT_TRUE(d);
  ASSERT_EQ(Listed(*d), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(Card(*d, 0)->_redDot->SelectedIndex(), 2);
  EXPECT_EQ(Card(*d, 1)->_redDot->SelectedIndex(), 0);
  EXPECT_EQ(Card(*d, 2)->_redDot->SelectedIndex(), 1);
  // One short: the awakening dot gives way to the new-pet dot.
  bed_.Owned(6001, 2);
  d->UpdateList();
  EXPECT_EQ(Card(*d, 0)->_redDot->SelectedIndex(), 1);
}

TEST_F(PetDialogTest, TheHandbookButtonOpensTheHandbook) {
  auto d = bed_.Open<PetDialog>();
  ASSERT_TRUE(d);
  ListBed::Tap(d->_btnHandBook);
  EXPECT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<PetHandbookDialog>() != nullptr; }));
}

TEST_F(PetDialogTest, TheHandbookListsTheSeasonsKindsAndWrapsAround) {
  // The season as the session reads it from the player's record.
  net::SessionHooks::SetPlayer(std::make_shared<player::SessionPlayer>(bed_.Agent()));
  bed_.Push("PlayerInfoNotify", "{\"playerInfo\": {\"playerUid\": \"1001\", \"seasonID\": 2}}");
  bed_.StepFrames(1);
  bed_.Pets(ListBed::Pet("a", 1, 1, "", ListBed::Skill(1, 10)));
  auto d = bed_.Open<PetHandbookDialog>();
  ASSERT_TRUE(d && d->_pets && d->_list);
  // Seasons 0 to 2, highest aptitude first; kind 4 (season 3) is left out.
  std::vector<std::int32_t> kinds;
  for (const PetWrapInfo& pet : *d->_pets) kinds.push_back(pet.PetId());
  EXPECT_EQ(kinds, (std::vector<std::int32_t>{2, 3, 1}));
  ASSERT_EQ(d->_list->NumItems(), 3);
  auto head = [&](int i) { return dynamic_cast<PetHandbookListItem*>(d->_list->GetItemAt(i)); };
  EXPECT_EQ(head(0)->_unlock->SelectedIndex(), 1);
  EXPECT_EQ(head(2)->_unlock->SelectedIndex(), 0);

  // Entry 0: kind 2, not owned, with an item: the get button shows.
  EXPECT_EQ(d->_index, 0);
  EXPECT_EQ(d->_txtName->Text(), "Fang");
  EXPECT_EQ(d->_quality->SelectedIndex(), 3);
  EXPECT_EQ(d->_comSkill->_txtCount->Text(), "1");
  EXPECT_EQ(d->_comLevel->_txtCount->Text(), "-");
  EXPECT_TRUE(d->_btnGet->Visible());
  // Left from the first wraps to the last: kind 1, owned, so no get button.
  ListBed::Tap(d->_btnLeft);
  EXPECT_EQ(d->_index, 2);
  EXPECT_EQ(d->_txtName->Text(), "Puff");
  EXPECT_FALSE(d->_btnGet->Visible());
  // Right from the last wraps to the first.
  ListBed::Tap(d->_btnRight);
  EXPECT_EQ(d->_index, 0);
  // A tap on entry 1: kind 3, not owned but without an item.
  ListBed::Tap(head(1));
  EXPECT_EQ(d->_index, 1);
  EXPECT_EQ(d->_txtName->Text(), "Wing");
  EXPECT_EQ(d->_comSkill->_txtCount->Text(), "2");
  EXPECT_FALSE(d->_btnGet->Visible());
  // The get button of kind 2 opens where its item is found.
  ListBed::Tap(d->_btnRight);
  ListBed::Tap(d->_btnRight);
  ASSERT_EQ(d->_index, 0);
  ListBed::Tap(d->_btnGet);
  EXPECT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
  net::SessionHooks::SetPlayer(nullptr);
}

}  // namespace
}  // namespace gear
