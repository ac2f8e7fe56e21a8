/*
 * Checks the unlock rules and dots of the clan entries against service slots that read local
 * variables. Each test installs the slots once, loads the handlers and then changes the locals
 * from case to case, so the handlers see new answers without being reloaded. The first two tests
 * call the check or the forced refresh directly, while the last one looks at the stored unlock
 * state and at what makes it update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/GameTime.h"
#include "home/HomeServices.h"
#include "home/sysfunc/ClanSysFuncs.h"
#include "home/testing/EntryTestBed.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/testing/TapFuncButton.h"

namespace home {
namespace {

using config::SystemUnlockID;

TEST(ClanSysFuncTest, TheBattleRecordAndTheWeekGateTheBattleEntryAndItsPages) {
  EntryTestBed bed;
  HomeServices::Clan& clan = HomeServices::Get().clan;
  std::optional<std::int64_t> start;
  std::int32_t week = 1;
  bool inClan = true;
  // The three slots refer to the locals above, so the loop only has to assign new values.
  clan.battleStartTime = [&] { return start; };
  clan.battleState = [&] { return week; };
  clan.hadClan = [&] { return inClan; };
  auto battle = bed.Loaded(SystemUnlockID::ClanBattle);
  auto person = bed.Loaded(SystemUnlockID::ClanBattlePerson);
  auto rank = bed.Loaded(SystemUnlockID::ClanBattleRank);
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(person, nullptr);
  ASSERT_NE(rank, nullptr);
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  struct Case {
    const char* what;
    std::optional<std::int64_t> start;
    std::int32_t week;
    bool inClan;
    bool battle, person, rank;
  };
  // The first three rows vary the start time alone: the battle entry stays shut while the personal
  // and rank pages stay open, so those pages do not depend on the start. The last row shows the
  // reverse for membership, which closes the pages but not the battle entry.
  const std::vector<Case> cases = {
      {"no record", std::nullopt, 2, true, false, true, true},
      {"a record with StartTime 0", 0, 2, true, false, true, true},
      {"a record not started yet", now + 60, 2, true, false, true, true},
      {"started, in the battle week", now - 60, 2, true, true, true, true},
      {"not started this week", now - 60, 1, true, true, false, false},
      {"Sunday: ended", now - 60, 3, true, true, false, true},
      {"without a clan", now - 60, 2, false, true, false, false},
  };
  for (const Case& c : cases) {
    start = c.start, week = c.week, inClan = c.inClan;
    EXPECT_EQ(battle->CheckUnlock(), c.battle) << c.what;
    EXPECT_EQ(person->CheckUnlock(), c.person) << c.what;
    EXPECT_EQ(rank->CheckUnlock(), c.rank) << c.what;
  }
}

TEST(ClanSysFuncTest, TheBossDotFallsBackToItsLineUpCheck) {
  EntryTestBed bed;
  HomeServices::Clan& clan = HomeServices::Get().clan;
  bool free = false, award = false, plan = false;
  clan.bossHasFreeChallengeTimes = [&] { return free; };
  clan.bossHasAwardToReceive = [&] { return award; };
  clan.bossPlanWanted = [&] { return plan; };
  auto boss = bed.Loaded(SystemUnlockID::ClanBoss);
  ASSERT_NE(boss, nullptr);
  struct Case {
    bool free, award, plan, dot;
  };
  // After the dark row, each row turns on one source alone, so each of the three must be able to
  // light the dot by itself.
  for (const Case& c : std::vector<Case>{
           {false, false, false, false}, {true, false, false, true}, {false, true, false, true}, {false, false, true, true}}) {
    free = c.free, award = c.award, plan = c.plan;
    // Forced, because no change is reported for the boss in this test.
    boss->UpdateRedPoint(true);
    EXPECT_EQ(boss->RDValueSelf, c.dot) << c.free << c.award << c.plan;
  }
}

TEST(ClanSysFuncTest, ManagementButtonsFollowTheTitlesPermissionsAtTheNextFullRefresh) {
  EntryTestBed bed;
  HomeServices::Clan& clan = HomeServices::Get().clan;
  bool inClan = false;
  std::set<std::int32_t> clanRights, unionRights;
  clan.hadClan = [&] { return inClan; };
  clan.meHadPermission = [&](std::int32_t p) { return clanRights.contains(p); };
  clan.unionMeHadPermission = [&](std::int32_t p) { return unionRights.contains(p); };
  struct Case {
    SystemUnlockID id;
    std::int32_t permission;
    bool isUnion;
  };
  const std::vector<Case> cases = {{SystemUnlockID::ClanNoticeEdit, 1, false},  {SystemUnlockID::ClanRename, 4, false},
                                   {SystemUnlockID::ClanFlag, 5, false},        {SystemUnlockID::ClanPermissionEdit, 6, false},
                                   {SystemUnlockID::ClanContactEdit, 9, false}, {SystemUnlockID::UnionNoticeEdit, 1, true}};
  // The title holds all the clan permissions from the outset, so the refusals below come from the
  // missing clan alone. The union button is refused because unionRights is still empty.
  clanRights = {1, 4, 5, 6, 9};
  std::vector<std::shared_ptr<unlock::DefaultSysFunc>> buttons;
  for (const Case& c : cases) {
    auto button = bed.Loaded(c.id);
    buttons.push_back(button);
    ASSERT_NE(button, nullptr) << static_cast<int>(c.id);
    // Without a clan every clan permission is refused, whatever the title says.
    EXPECT_EQ(button->IsUnlock(), false) << static_cast<int>(c.id);
    // A tap on a locked button must be turned down as well.
    EXPECT_FALSE(widget::testkit::TapFuncButton(button));
  }
  // The refreshes that binding the tapped buttons asked for run while still outside the clan.
  bed.StepFrames(2);
  // Running these frames now keeps a pending refresh from firing after the promotion, where it
  // would unlock the buttons early and spoil the next check.
  for (const auto& button : buttons) EXPECT_FALSE(button->IsUnlock());
  // Promoted: the buttons change at their next full refresh, not before.
  inClan = true;
  unionRights = {1};
  // The slots already answer yes, but stepping frames does not re-run the check, so IsUnlock keeps
  // the stored refusal.
  bed.StepFrames(2);
  for (const auto& button : buttons) EXPECT_FALSE(button->IsUnlock()) << "no trigger yet";
  for (const Case& c : cases) {
    auto button = bed.Handler(c.id);  // a look-up of a loaded handler re-runs its unlock
    EXPECT_TRUE(button->IsUnlock()) << static_cast<int>(c.id);
  }
  // Only permission 4 is left, so the rename button stays open and the other clan buttons close.
  // The union button stays open too, since unionRights still holds 1.
  clanRights = {4};
  for (const Case& c : cases) {
    auto button = bed.Handler(c.id);
    EXPECT_EQ(button->IsUnlock(), c.isUnion || c.permission == 4) << static_cast<int>(c.id);
  }
}

}  // namespace
}  // namespace home
