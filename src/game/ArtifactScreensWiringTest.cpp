#include "game/ArtifactScreensWiring.h"

#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "game/testing/BootTestBed.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/Unit_ArtifacSkill.h"
#include "net/messages/artifact.pb.h"
#include "platform/engine/testing/LogCapture.h"
#include "ui/UIHelper.h"
#include "widget/SharedCells.h"

namespace game {
namespace {

// Through the real start-up: the server's skill offer opens the skill choice by its row name
// with the offered skills in the normal list; the shared cells' skill icon is filled.
TEST(ArtifactScreensWiringTest, TheSkillOfferOpensTheChoiceByRowName) {
  platform::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(widget::SharedCellServices::Get().showSkillIcon);
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  pbproto::ArtifactToSelectSkillNotify offer;
  offer.heroUid = "h1";
  offer.index = 0;
  offer.skillIDList = {11, 12};
  agent->Get<gear::ArtifactData>().OnArtifactSkillNotify(offer);
  std::shared_ptr<gear::Unit_ArtifacSkill> choice;
  ASSERT_TRUE(bed.StepUntil([&] {
    choice = ui::UIHelper::GetDialog<gear::Unit_ArtifacSkill>();
    return choice && choice->_skillIds.size() == 2;
  }));
  EXPECT_EQ(choice->_heroUId, "h1");
  ASSERT_NE(choice->list1, nullptr);
  EXPECT_EQ(choice->list1->NumItems(), 2);
}

}  // namespace
}  // namespace game
