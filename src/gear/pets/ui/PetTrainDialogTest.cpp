#include "gear/pets/ui/PetTrainDialog.h"

#include <gtest/gtest.h>

#include "config/HeroTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/testing/PetScreenBed.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/pet.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace detail_PetTrainDialogTest {

using Bed = PetScreenBed;
using pbproto::PetTrainType;

// Kind 1: three base skills, no awakening.
constexpr const char* kTrainRows = "1,3,0,Rare,500,10,3,0,7001,Puff,puff_model\n";

// A skill of group 10 (career 1) with a pending result of `trainedGroup` at `trainedLevel`.
std::string Trained(std::int32_t id, std::int32_t level, std::int32_t trainedGroup, std::int32_t trainedLevel) {
  return "{\"ID\": " + std::to_string(id) + ", \"SkillGroupId\": 10, \"SkillLevel\": " + std::to_string(level) +
         ", \"TrainedSkillGroupId\": " + std::to_string(trainedGroup) +
         ", \"TrainedSkillLevel\": " + std::to_string(trainedLevel) + ", \"BaseTrainCostNum\": 5}";
}

class PetTrainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("PetAutoTrainStop,Nothing trained\n");
    savedItem_ = config::ParameterTable::PetBaseTrainCostItemId;
    savedHigh_ = config::ParameterTable::PetHighLevelTrainCost;
    config::ParameterTable::PetBaseTrainCostItemId = 6001;
    config::ParameterTable::PetHighLevelTrainCost = {6002, 1};
    PetHelper::ResetTrainParam();
    bed_.LogIn();
    player::LoadCsvText(config::HeroTable::Instance(),
                        "ID,Race,Career,Name,Icon\nint32,int32,int32,string,string\n"
                        "a,b,c,d,e\n,,,,\n101,1,1,Ann,ann_icon\n");
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("ann", 101, 5, 1) + "]}");
    bed_.Owned(6001, 100);
    bed_.Owned(6002, 3);
  }
  void TearDown() override {
    PetHelper::ResetTrainParam();
    config::ParameterTable::PetBaseTrainCostItemId = savedItem_;
    config::ParameterTable::PetHighLevelTrainCost = savedHigh_;
    config::HeroTable::Instance().Unload();
  }
  // Ann's pet with three skills of group 10 at the given levels (skill ids 1, 2, 3).
  void PetOf(const std::string& s1, const std::string& s2, const std::string& s3, bool init = true) {
    bed_.Pets(Bed::Pet("p", 1, 1, "ann", s1 + "," + s2 + "," + s3), init);
  }
  std::shared_ptr<PetTrainDialog> Open() {
    PetHelper::OpenPetTrainDialog("p", {});
    std::shared_ptr<PetTrainDialog> d;
    bed_.StepUntil([&] {
      d = ui::UIHelper::GetDialog<PetTrainDialog>();
      return d && d->state == ui::State::Visible && d->_wrap.Id() == "p";
    });
    return d;
  }
  // The settings dialog's start: the loop's settings and the pet node's AutoTrain mark.
  void Start(std::int32_t skillIndex, std::int32_t level, std::int32_t limit, bool high, bool all) {
    PetHelper::TrainSkillIndex = skillIndex;
    PetHelper::TrainSkillLevel = level;
    PetHelper::UseItemCountLimit = limit;
    PetHelper::UseHighTrain = high;
    PetHelper::UpgradeAll = all;
    PetHelper::EnableAutoTrain = true;
    bed_.Agent().Get<PetData>().SetDirty(PetData::PetFlag::AutoTrain);
  }
  std::vector<pbproto::PetTrainRequest> Sent() { return bed_.Requests<pbproto::PetTrainRequest>("PetTrainRequest"); }

  Bed bed_{kTrainRows};
  std::int32_t savedItem_ = 0;
  std::vector<std::int32_t> savedHigh_;
};

// Each level the server reports plays the level effect once: shown on the next frame, gone one
// second of game time later, and played again at the next level. The pet record goes straight to
// the pet node's handler, so that no frames pass while it travels.
TEST_F(PetTrainDialogTest, EachLevelPlaysTheLevelEffectForOneSecond) {
  PetOf(Bed::Skill(1, 10, 1), Bed::Skill(2, 10, 1), Bed::Skill(3, 10, 1));
  auto d = Open();
  ASSERT_TRUE(d && d->_levelVfx);
  platform::GLoader3D* vfx = d->_levelVfx;
  PetData& pets = bed_.Agent().Get<PetData>();
  for (std::int32_t level : {2, 3}) {
    SCOPED_TRACE(level);
    ASSERT_NE(pets.GetPetByStrId("p"), nullptr);
    pbproto::PetNotify push;
    pbproto::PetInfo pet = *pets.GetPetByStrId("p");
    pet.Level = level;
    push.Pets.push_back(pet);
    pets.OnPetNotify(push);
    bed_.StepFrames(1);
    ASSERT_TRUE(vfx->Visible());
    const double shown = platform::Time::CurrentTimeAsDouble();
    ASSERT_TRUE(bed_.StepUntil([&] { return !vfx->Visible(); })) << "the effect never ends";
    EXPECT_NEAR(platform::Time::CurrentTimeAsDouble() - shown, 1.0, 0.1);
  }
}

TEST_F(PetTrainDialogTest, AutoTrainingStopsAfterTheFirstAcceptedImprovement) {
  PetOf(Bed::Skill(1, 10, 1), Bed::Skill(2, 10, 1), Bed::Skill(3, 10, 1));
  auto d = Open();
  ASSERT_TRUE(d && d->_autoState);
  Start(0, 3, 10, false, false);
  ASSERT_TRUE(bed_.WaitRequests("PetTrainRequest", 1));
  EXPECT_EQ(Sent()[0].SkillID, 1);
  EXPECT_EQ(Sent()[0].Type, PetTrainType::PetTrainTypeBase);
  EXPECT_EQ(d->_autoState->SelectedIndex(), 1);
  EXPECT_EQ(PetHelper::UseBaseItemCount, 5);
  // The server rolls a better result of Ann's career: the loop accepts it and stops.
  PetOf(Trained(1, 1, 10, 2), Bed::Skill(2, 10, 1), Bed::Skill(3, 10, 1), false);
  ASSERT_TRUE(bed_.WaitRequests("PetTrainRequest", 2));
  EXPECT_EQ(Sent()[1].Type, PetTrainType::PetTrainTypeAccept);
  EXPECT_TRUE(bed_.StepUntil([&] { return !PetHelper::EnableAutoTrain; }));
  EXPECT_EQ(d->_autoState->SelectedIndex(), 0);
  EXPECT_FALSE(d->AutoTraining());
}

TEST_F(PetTrainDialogTest, WithUpgradeAllTheLoopGoesRoundTheSkillsAndStopsAtItsStart) {
  PetOf(Bed::Skill(1, 10, 3), Bed::Skill(2, 10, 3), Bed::Skill(3, 10, 1));
  auto d = Open();
  ASSERT_TRUE(d);
  Start(0, 3, 10, false, true);
  // Skills 0 and 1 are at the target: the third is trained.
  ASSERT_TRUE(bed_.WaitRequests("PetTrainRequest", 1));
  EXPECT_EQ(Sent()[0].SkillID, 3);
  EXPECT_EQ(d->_skillIndex, 2);
  PetOf(Bed::Skill(1, 10, 3), Bed::Skill(2, 10, 3), Bed::Skill(3, 10, 3), false);
  // Back at the skill it started on: the loop stops.
  ASSERT_TRUE(bed_.StepUntil([&] { return !PetHelper::EnableAutoTrain; }));
  bed_.StepFrames(3);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(PetTrainDialogTest, ACostAboveTheLimitTurnsToHighTrainingAndNothingSpentTipsTheStop) {
  PetOf(Bed::Skill(1, 10, 1), Bed::Skill(2, 10, 1), Bed::Skill(3, 10, 1));
  auto d = Open();
  ASSERT_TRUE(d);
  Start(0, 3, 4, true, false);  // the normal cost of 5 is above the limit of 4
  ASSERT_TRUE(bed_.WaitRequests("PetTrainRequest", 1));
  EXPECT_EQ(Sent()[0].Type, PetTrainType::PetTrainTypeHighLevel);
  EXPECT_EQ(PetHelper::UseHighItemCount, 1);
  EXPECT_EQ(PetHelper::UseBaseItemCount, 0);
  d->StopTrain();
  // Without high training allowed and nothing spent the stop is a tip.
  PetHelper::UseHighItemCount = 0;
  Start(0, 3, 4, false, false);
  ASSERT_TRUE(bed_.StepUntil([&] { return !PetHelper::EnableAutoTrain; }));
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Equip().Tips().empty() && bed_.Equip().Tips().back() == "Nothing trained"; }));
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(PetTrainDialogTest, ABetterPendingResultAsksFirstAndAnotherCareersDoesNot) {
  // Skill 1's pending result is of Ann's career and better; skill 2's is of career 2.
  PetOf(Trained(1, 1, 10, 3), Trained(2, 1, 11, 5), Bed::Skill(3, 10, 1));
  auto d = Open();
  ASSERT_TRUE(d && d->_btnTrain && d->_list);
  EXPECT_EQ(d->_trainState->SelectedIndex(), 1);
  Bed::Tap(d->_btnTrain);
  std::shared_ptr<hero::CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.Equip().Screens().MsgBox()) != nullptr; }));
  EXPECT_EQ(box->content, "PetSkillReplaceTips1");
  EXPECT_EQ(bed_.RequestCount("PetTrainRequest"), 0u);
  box->ClickCancel();
  bed_.Tap(d->_list->GetItemAt(1));
  ASSERT_EQ(d->_skillIndex, 1);
  Bed::Tap(d->_btnTrain);
  ASSERT_TRUE(bed_.WaitRequests("PetTrainRequest", 1));
  EXPECT_EQ(Sent()[0].SkillID, 2);
}

}  // namespace detail_PetTrainDialogTest
}  // namespace gear
