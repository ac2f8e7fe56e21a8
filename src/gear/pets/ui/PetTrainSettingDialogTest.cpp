/*
 * Drives both dialogs through taps, typing and list picks in a logged-in test bed, then checks the
 * static settings of PetHelper that result. The first test follows the whole path from the
 * training screen through the settings to the request the loop sends. The second leaves without
 * starting, then opens the overview and checks what closing it clears. The settings and config
 * tables are shared by the whole process, so the fixture resets what it touches before and after
 * each test.
 */
#include "gear/pets/ui/PetTrainSettingDialog.h"

#include <gtest/gtest.h>

#include "config/HeroTable.h"
#include "config/rules/Gear.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetTrainDialog.h"
#include "gear/testing/PetScreenBed.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/GComboBox.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/IntSlider.h"

namespace gear {
namespace detail_PetTrainSettingDialogTest {

using Bed = PetScreenBed;

class PetTrainSettingDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cost item is a global parameter, so its old value is kept for TearDown. Item 6001 is
    // also the one stocked below, which gives the training step something to pay with.
    savedItem_ = config::ParameterTable::PetBaseTrainCostItemId;
    config::ParameterTable::PetBaseTrainCostItemId = 6001;
    PetHelper::ResetTrainParam();
    bed_.LogIn();
    player::LoadCsvText(config::HeroTable::Instance(),
                        "ID,Race,Career,Name,Icon\nint32,int32,int32,string,string\n"
                        "a,b,c,d,e\n,,,,\n101,1,1,Ann,ann_icon\n");
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("ann", 101, 5, 1) + "]}");
    bed_.Pets(Bed::Pet("p", 1, 1, "ann", Bed::Skill(1, 10, 1) + "," + Bed::Skill(2, 10, 1)));
    bed_.Owned(6001, 100);
  }
  void TearDown() override {
    PetHelper::ResetTrainParam();
    config::ParameterTable::PetBaseTrainCostItemId = savedItem_;
    config::HeroTable::Instance().Unload();
  }
  // Steps the loop until the dialog is both found and visible. When the wait runs out, the last
  // lookup is returned, which may be null, so callers assert on it first.
  template <class T>
  std::shared_ptr<T> WaitOpen() {
    std::shared_ptr<T> d;
    bed_.StepUntil([&] {
      d = ui::UIHelper::GetDialog<T>();
      return d && d->state == ui::State::Visible;
    });
    return d;
  }

  Bed bed_{"1,3,0,Rare,500,10,2,0,7001,Puff,puff_model\n"};
  std::int32_t savedItem_ = 0;
};

TEST_F(PetTrainSettingDialogTest, TheTypedLimitFollowsItsUnitAndTheStartRunsTheTrainingLoop) {
  PetHelper::OpenPetTrainDialog("p", {});
  auto train = WaitOpen<PetTrainDialog>();
  ASSERT_TRUE(train && train->_btnOneKeyTrain && train->_list);
  EXPECT_TRUE(train->_btnOneKeyTrain->Visible());  // a worn pet
  // Position 1 is the second skill of the pet, which is why the index below is 1.
  Bed::Tap(train->_list->GetItemAt(1));
  Bed::Tap(train->_btnOneKeyTrain);
  auto d = WaitOpen<PetTrainSettingDialog>();
  ASSERT_TRUE(d && d->_input && d->_dropList && d->_slider && d->_btnUpgrade);
  EXPECT_EQ(PetHelper::TrainSkillIndex, 1);
  EXPECT_EQ(PetHelper::TrainPetId, "p");
  // The unit list is filled by hand so that there are entries to pick.
  d->_dropList->SetItems({"Items", "Ten thousands"});
  // Only digits, at most four of them.
  d->_input->Type("12a345");
  EXPECT_EQ(d->_input->Text(), "1234");
  d->_input->Type("5");
  // Changing the unit alone recomputes the limit from the number already typed: 5 × 10000, then
  // plain 5 again.
  ASSERT_TRUE(d->_dropList->Pick(1));
  EXPECT_EQ(PetHelper::UseItemCountLimit, 50000);
  ASSERT_TRUE(d->_dropList->Pick(0));
  EXPECT_EQ(PetHelper::UseItemCountLimit, 5);
  // Empty text keeps the limit.
  d->_input->Type("");
  EXPECT_EQ(PetHelper::UseItemCountLimit, 5);
  EXPECT_EQ(PetHelper::InputNum, 5);
  // The slider stops at the highest skill level of the table (5).
  ASSERT_TRUE(d->_slider->_bar);
  EXPECT_EQ(d->_slider->_bar->Max(), 5);
  d->_slider->SetNum(3);
  d->_slider->ShowText();
  EXPECT_EQ(PetHelper::TrainSkillLevel, 3);
  // Start: the training screen runs its first step on the chosen skill (cost 5 within the limit).
  Bed::Tap(d->_btnUpgrade);
  ASSERT_TRUE(bed_.WaitRequests("PetTrainRequest", 1));
  // The setting holds a zero-based position while the request carries the skill's own ID, so index
  // 1 becomes skill 2.
  EXPECT_EQ(bed_.Requests<pbproto::PetTrainRequest>("PetTrainRequest")[0].SkillID, 2);
  EXPECT_TRUE(PetHelper::EnableAutoTrain);
  EXPECT_TRUE(train->AutoTraining());
}

TEST_F(PetTrainSettingDialogTest, ClosingWithoutStartLeavesTheLoopOffAndTheOverviewClearsItsSettings) {
  PetHelper::OpenPetTrainSettingDialog("p", 0);
  auto d = WaitOpen<PetTrainSettingDialog>();
  ASSERT_TRUE(d && d->_btnBack);
  Bed::Tap(d->_btnBack);
  // A few frames pass first, so that anything the close sets off has run before the flag is
  // checked.
  bed_.StepFrames(3);
  EXPECT_FALSE(PetHelper::EnableAutoTrain);
  PetHelper::UseItemCountLimit = 50000;
  PetHelper::UpgradeAll = true;
  // The two costs differ, so swapped fields would show up: the high-level cost 7 belongs in the
  // first field.
  PetHelper::OpenPetTrainOverviewDialog(12345, 7);
  auto overview = WaitOpen<PetTrainOverviewDialog>();
  ASSERT_TRUE(overview && overview->_showCount1 && overview->_showCount2);
  EXPECT_EQ(overview->_showCount1->Text(), "-" + player::UITextHelper::GetMoney(std::int64_t{7}));
  EXPECT_EQ(overview->_showCount2->Text(), "-" + player::UITextHelper::GetMoney(std::int64_t{12345}));
  Bed::Tap(overview->_backBtn);
  // Closing may take several frames. The limit was set to 50000 above so that its fall to 0 proves
  // the clearing ran.
  ASSERT_TRUE(bed_.StepUntil([&] { return PetHelper::UseItemCountLimit == 0; }));
  EXPECT_TRUE(PetHelper::UpgradeAll);  // kept
}

}  // namespace detail_PetTrainSettingDialogTest
}  // namespace gear
