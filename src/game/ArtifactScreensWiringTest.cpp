#include "game/ArtifactScreensWiring.h"

#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/ArtifactContractDialog.h"
#include "gear/artifacts/ui/HeroArtifactDialog.h"
#include "gear/artifacts/ui/HeroArtifactRiseDialog.h"
#include "gear/artifacts/ui/Unit_ArtifacSkill.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/artifact.pb.h"
#include "ui/UIHelper.h"
#include "widget/SharedCells.h"

namespace game {
namespace {

class ArtifactScreensWiringTest : public BootedGameTest {};

// Through the real start-up: the server's skill offer opens the skill choice by its row name
// with the offered skills in the normal list; the shared cells' skill icon is filled.
TEST_F(ArtifactScreensWiringTest, TheSkillOfferOpensTheChoiceByRowName) {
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

// The hero detail tab opens its artifact page by row name, and the page's star buttons the
// rise screen the same way, both from the real start-up's dialog rows and packages.
TEST_F(ArtifactScreensWiringTest, TheDetailTabsArtifactPageAndTheRiseScreenOpenByRowName) {
  bool opened = false;
  hero::OpenDialogByName("HeroArtifactDialog", [&](ui::UIDialog&) { opened = true; }).Forget();
  ASSERT_TRUE(bed.StepUntil([&] { return opened; }));
  auto page = ui::UIHelper::GetDialog<gear::HeroArtifactDialog>();
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->_Att, nullptr);
  std::string assigned;
  hero::OpenDialogAs<hero::IUidAssignDialog>("HeroArtifactRiseDialog", [&](hero::IUidAssignDialog&) { assigned = "yes"; });
  ASSERT_TRUE(bed.StepUntil([&] { return !assigned.empty(); }));
  auto rise = ui::UIHelper::GetDialog<gear::HeroArtifactRiseDialog>();
  ASSERT_NE(rise, nullptr);
  EXPECT_EQ(rise->_starObj.size(), 10u);

  // The contract feature entry's screen, with its seven slot cells.
  opened = false;
  hero::OpenDialogByName("ArtifactContractDialog", [&](ui::UIDialog&) { opened = true; }).Forget();
  ASSERT_TRUE(bed.StepUntil([&] { return opened; }));
  auto contracts = ui::UIHelper::GetDialog<gear::ArtifactContractDialog>();
  ASSERT_NE(contracts, nullptr);
  EXPECT_EQ(contracts->_artifContList.size(), 7u);
  EXPECT_TRUE(gear::ArtifactScreenServices::Get().payInfoChanged);
}

}  // namespace
}  // namespace game
