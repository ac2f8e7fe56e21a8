/*
 * Checks the team-screen slots against camp data delivered as the server's notifications would
 * deliver it. The test first sees an unknown camp answer nothing, then feeds one coach and the
 * trainer's ready soldiers, and reads both back through the slots. The order matters, since the
 * empty answer holds only before the coach arrives.
 */
#include "game/TeamScreensWiring.h"

#include <gtest/gtest.h>

#include "camp/buildings/SlgBBeastTrainingData.h"
#include "camp/buildings/SlgBCoachData.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "modes/lineup/TeamScreenServices.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/camptrainer.pb.h"

namespace game {
namespace {

class TeamScreensWiringTest : public BootedGameTest {};

// Through the real start-up: a seat's soldier rows come from the camp's coach and its ready soldiers,
// and the screen's copy of a coach leaves the camp's record as it is.
TEST_F(TeamScreensWiringTest, TheSoldierRowsReadTheCampNodes) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const modes::TeamScreenServices& s = modes::TeamScreenServices::Get();
  ASSERT_TRUE(s.coachInfo && s.soldierSumInfo && s.beastTrainCount && s.adjustCar && s.formatDuration);
  // No notification has named this camp yet, so the slot must give nullopt and not an empty coach.
  EXPECT_FALSE(s.CoachInfo(10901).has_value());

  pbproto::CampCoachListNotify coaches;
  coaches.isInit = true;
  pbproto::CampCoachInfo& coach = coaches.info.emplace_back();
  coach.CampId = 10901;
  coach.SoldierLimit = 500;
  pbproto::CampCoachSlot& slot = coach.CampCoachSlots.emplace_back();
  slot.Idx = 1;
  slot.HeroUid = "a";
  // Seat 1 holds 20 soldiers of level 1 and 20 of level 2.
  for (std::int32_t lv : {1, 2}) {
    pbproto::CampCoachSoldier& soldier = slot.Soldiers.emplace_back();
    soldier.Lv = lv;
    soldier.Count = 20;
  }
  agent->Get<camp::SlgBCoachData>().OnCampCoachLstNotify(coaches);
  pbproto::CampTrainerNotify trainer;
  trainer.isInit = true;
  for (auto [lv, count] : {std::pair{1, 500}, std::pair{2, 30}}) {
    pbproto::CampTrainerSoldier& ready = trainer.info.mutable_value().SoldierList.emplace_back();
    ready.Lv = lv;
    ready.Count = count;
  }
  agent->Get<camp::SlgBBeastTrainingData>().OnCampTrainerNotify(trainer);

  // The third argument caps a row's maximum. Level 1 could reach 500 + 20 = 520 and is held at
  // 100; level 2 reaches 30 + 20 = 50 and stays under the cap.
  const std::vector<modes::SoldierSumInfo> rows = s.soldierSumInfo(10901, 1, 100);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].CurNum, 20);
  EXPECT_EQ(rows[0].MaxNum, 100);  // 500 ready and 20 seated
  EXPECT_EQ(rows[1].MaxNum, 50);   // 30 ready and 20 seated
  auto copy = s.CoachInfo(10901);
  ASSERT_TRUE(copy.has_value());
  // The write goes to the copy alone: the camp's own record must still say 20 afterwards.
  copy->CampCoachSlots[0].Soldiers[0].Count = 70;
  EXPECT_EQ(agent->Get<camp::SlgBCoachData>().Find(10901)->CampCoachSlots[0].Soldiers[0].Count, 20);
}

}  // namespace
}  // namespace game
