#include "game/CampScreensWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/HelpData.h"
#include "net/messages/camp.pb.h"
#include "core/testing/LogCapture.h"
#include "widget/SharedCells.h"

namespace game {
namespace {

// Through the real start-up: the speed-up screen opens by its row name and the shared tip
// dialog's panel shows a choice through the camp's speed-up tip.
TEST(CampScreensWiringTest, TheSpeedUpScreenAndTipAreWired) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(DialogRegistry::Has("SlgItemSpeedDetailDialog"));
  EXPECT_TRUE(DialogRegistry::Has("TimeEffectDialog"));
  const auto& assign = widget::SharedCellServices::Get().assignSpeedTip;
  ASSERT_TRUE(assign);
  pbproto::AccelerateItem item;
  item.ItemId = 611;
  item.Num = 3;
  auto tip = std::make_shared<camp::SlgItemSpeedTip>();
  assign(*tip, {item});
  ASSERT_EQ(tip->_speedUpList.size(), 1u);
  EXPECT_EQ(tip->_speedUpList[0].Num, 3);
  platform::GComponent other;  // another panel is left alone
  assign(other, {item});
}

// Through the real start-up: the first-aid screen and the upgrade confirmation and result open by
// their row names, and the camp screens see the help node's changes.
TEST(CampScreensWiringTest, TheUpgradeScreensAndTheHelpChangesAreWired) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"SlgFirstAidDialog", "SlgUpgradeDialog", "SlgUpgradeTipDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& changed = camp::CampServices::Get().helpDataChanged;
  ASSERT_TRUE(changed);
  auto& help = agent->Get<home::HelpData>();
  help.ClearDirty();
  EXPECT_FALSE(changed());
  pbproto::AskHelpDataNotify ask;
  help.OnAskHelpDataNotify(ask);
  EXPECT_TRUE(changed());
}

// Through the real start-up: the home research's speed-up screen opens by its row name and reads
// the home research node through the camp services.
TEST(CampScreensWiringTest, TheHomeResearchSpeedUpIsWired) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(DialogRegistry::Has("ItemSpeedDetailDialog"));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& s = camp::CampServices::Get();
  ASSERT_TRUE(s.homeSpeedItemList && s.homeResearchEndTime && s.homeAutoSpeedUp && s.homeSpeedUpMinutes &&
              s.reqHomeTalentSpeedUp && s.homeResearchChanged);
  EXPECT_EQ(s.homeResearchEndTime(5), -1);  // nothing in research
  EXPECT_EQ(s.homeSpeedUpMinutes({}), 0);
  auto& talents = agent->Get<home::BuildingTalentData>();
  talents.ClearDirty();
  agent->Get<home::BuildingData>().ClearDirty();
  EXPECT_FALSE(s.homeResearchChanged());
  talents.SetDirty();
  EXPECT_TRUE(s.homeResearchChanged());
}

}  // namespace
}  // namespace game
