/*
 * Runs the awakening screen against pushed pets and item counts, reading its widgets and the
 * requests it sends. Each test pushes its pets first, opens the screen through OpenFor, and steps
 * the bed until a condition holds, because screens and pushes take effect over later frames. The
 * number of extra skills in a pushed pet gives its awakening level, so the tests move a pet along
 * by changing the argument of Extra.
 */
#include "gear/pets/ui/PetAwakeDialog.h"

#include <gtest/gtest.h>

#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetCells.h"
#include "gear/testing/PetScreenBed.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {
namespace {

using AwakeBed = PetScreenBed;

// Kind 1 awakens three times; kind 2 never.
constexpr const char* kAwakeRows =
    "1,3,0,Rare,500,10,1,3,7001,Puff,puff_model\n"
    "2,3,0,Rare,500,10,1,0,7001,Fang,fang_model\n";

class PetAwakeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn(); }
  // Waits for the pet id as well as visibility, so a dialog still showing an earlier pet does not
  // end the wait. Null comes back when no dialog is found, which the callers assert against.
  std::shared_ptr<PetAwakeDialog> OpenFor(const std::string& petId) {
    PetHelper::OpenPetAwakeDialog(petId);
    std::shared_ptr<PetAwakeDialog> d;
    bed_.StepUntil([&] {
      d = ui::UIHelper::GetDialog<PetAwakeDialog>();
      return d && d->state == ui::State::Visible && d->_petId == petId;
    });
    return d;
  }
  // Ids count up from 50, so Extra(2) gives skills 50 and 51 and the newest one can be told by its
  // id.
  static std::string Extra(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + AwakeBed::Skill(50 + i, 10);
    return s;
  }

  // Each cost row lists item and count pairs: row 1 takes three of 6001 and one of 6002, and is
  // the row a pet without awakenings shows.
  AwakeBed bed_{kAwakeRows, "1,\"6001,3,6002,1\"\n2,\"6001,5\"\n3,\"6001,9\"\n4,\"6001,1\"\n"};
};

TEST_F(PetAwakeDialogTest, TheCostShowsTheFirstPairAndItsShortage) {
  bed_.Owned(6001, 2);
  bed_.Pets(AwakeBed::Pet("p", 1, 1, "", AwakeBed::Skill(1, 10)));
  auto d = OpenFor("p");
  ASSERT_TRUE(d && d->_awakeCost && d->_awakeCost->Content());
  EXPECT_EQ(d->_awakeState->SelectedIndex(), 0);
  EXPECT_EQ(d->_txtMaxAwake->Text(), "3");
  EXPECT_TRUE(d->_awakeCost->Content()->Visible());
  EXPECT_EQ(d->_awakeCost->_title->Text(), "3");
  EXPECT_EQ(d->_awakeCost->_icon->Url(), "stone");
  // Two owned against three needed puts the cost on its short page, 1.
  EXPECT_EQ(d->_awakeCost->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_petAfter->_wrapInfo.Id(), "p");
  // Short: the awaken button opens where the stone is found and sends nothing.
  AwakeBed::Tap(d->_btnAwake);
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIHelper::GetDialog<item::ItemSourceDialog>() != nullptr; }));
  EXPECT_EQ(bed_.RequestCount("PetSkillUnlockRequest"), 0u);
  // Enough once the bag fills: the cost turns and the awakening is sent.
  bed_.Owned(6001, 3);
  EXPECT_TRUE(bed_.StepUntil([&] { return d->_awakeCost->_state->SelectedIndex() == 0; }));
  // The cost widget shows 6001 alone, but row 1 also names 6002, so the bag gets both before the
  // tap.
  bed_.Owned(6002, 1);
  AwakeBed::Tap(d->_btnAwake);
  ASSERT_TRUE(bed_.WaitRequests("PetSkillUnlockRequest", 1));
  EXPECT_EQ(bed_.Requests<pbproto::PetSkillUnlockRequest>("PetSkillUnlockRequest")[0].PetID, "p");
}

TEST_F(PetAwakeDialogTest, AtTheHighestAwakeningNoCostOrNextCardShows) {
  bed_.Pets(AwakeBed::Pet("full", 1, 1, "", AwakeBed::Skill(1, 10), Extra(3)) + "," +
            AwakeBed::Pet("never", 2, 1, "", AwakeBed::Skill(2, 10)));
  // The first pet has three extra skills out of three, the second none out of none; both are at
  // their limit.
  for (const char* id : {"full", "never"}) {
    auto d = OpenFor(id);
    ASSERT_TRUE(d) << id;
    EXPECT_EQ(d->_awakeState->SelectedIndex(), 1) << id;
    EXPECT_FALSE(d->_awakeCost->Content()->Visible()) << id;
    EXPECT_TRUE(d->_petAfter->_wrapInfo.Id().empty()) << id;
    d->Close();
    bed_.StepFrames(2);
  }
}

TEST_F(PetAwakeDialogTest, PushesRefreshOpenTheSuccessScreenOrClose) {
  bed_.Pets(AwakeBed::Pet("p", 1, 1, "", AwakeBed::Skill(1, 10), Extra(1)));
  auto d = OpenFor("p");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_petInfo.AwakeLevel(), 1);
  // A level-only push redraws the screen and keeps it.
  bed_.Pets(AwakeBed::Pet("p", 1, 4, "", AwakeBed::Skill(1, 10), Extra(1)), false);
  ASSERT_TRUE(bed_.StepUntil([&] { return d->_petInfo.Level() == 4; }));
  EXPECT_EQ(d->state, ui::State::Visible);
  // The awakening's push: the success screen with the new skill, this screen closed.
  bed_.Pets(AwakeBed::Pet("p", 1, 4, "", AwakeBed::Skill(1, 10), Extra(2)), false);
  std::shared_ptr<PetAwakeSuccessDialog> success;
  ASSERT_TRUE(bed_.StepUntil([&] {
    success = ui::UIHelper::GetDialog<PetAwakeSuccessDialog>();
    return success && success->state == ui::State::Visible && success->_newSkillId > 0;
  }));
  EXPECT_NE(d->state, ui::State::Visible);
  EXPECT_EQ(success->_newSkillId, 51);
  EXPECT_EQ(success->_attrValue->Text(), "1");
  EXPECT_EQ(success->_nextValue->Text(), "+2");
  // Slot 0 is the base skill and slots 1 and 2 the extras, so the new skill sits at 2.
  EXPECT_EQ(success->_skillItem->_skillIndex, 2);
  EXPECT_EQ(success->_skillItem->_state->SelectedIndex(), 0);
  EXPECT_FALSE(success->_skillItem->Touchable());

  // The pet released while its screen is open closes it.
  auto again = OpenFor("p");
  ASSERT_TRUE(again);
  // The list no longer holds p and, unlike the two pushes above, this call does not pass false.
  bed_.Pets(AwakeBed::Pet("q", 1, 1, "", AwakeBed::Skill(1, 10)));
  EXPECT_TRUE(bed_.StepUntil([&] { return again->state != ui::State::Visible; }));
}

}  // namespace
}  // namespace gear
