// A three-minute stage battle on the real battle rules, from its start data
// to its result and end request, run twice from one seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/core/BattleEnums.h"
#include "battle/result/testing/WholeBattleHarness.h"
#include "devserver/GameServer.h"
#include "net/NetConnection.h"
#include "net/NetProtoBridge.h"
#include "net/Packet.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/battle.pb.h"
#include "net/testing/NetTestLoop.h"
#include "net/testing/SentRequests.h"

namespace battle {
namespace {

testkit::WholeBattleScript WholeBattleSeed(std::int32_t seed) {
  testkit::WholeBattleScript script;
  script.seed = seed;
  return script;
}

// The skills the stage's units hold (see the harness's rows).
constexpr std::int32_t kWholeBattleArrow = 1101;
constexpr std::int32_t kWholeBattleWallCannon = 1901;

TEST(WholeBattleTest, AStageBattleRunsToItsTimeOutAndRepeatsByteForByteFromOneSeed) {
  const testkit::WholeBattleRun first = testkit::RunWholeBattle(WholeBattleSeed(7));
  const testkit::WholeBattleRun second = testkit::RunWholeBattle(WholeBattleSeed(7));
  EXPECT_EQ(first.result, 1) << "a time-out on a plain map style is a win";
  EXPECT_GT(first.time, 180);
  ASSERT_EQ(first.endRequests.size(), 1u) << "exactly one end request";
  // The check runs on whole device seconds and fires once more than five have passed.
  EXPECT_GE(first.reports.size(), 25u);

  pbproto::BattleEndRequest end;
  ASSERT_TRUE(pbproto::Decode(first.endRequests[0], end));
  EXPECT_TRUE(end.passed);
  EXPECT_EQ(end.time, 180u);
  EXPECT_EQ(end.battleUid, "whole-battle");
  EXPECT_FALSE(end.reportWaveList.empty());
  EXPECT_FALSE(end.reportEnemyKillList.empty()) << "the heroes' skills killed enemies with loot";
  EXPECT_FALSE(end.dropList.empty()) << "experience orbs and map drops credit the real collection";

  ASSERT_EQ(first.digests.size(), second.digests.size());
  for (std::size_t i = 0; i < first.digests.size(); ++i) {
    ASSERT_EQ(first.digests[i], second.digests[i]) << "frame " << i;
  }
  EXPECT_EQ(first.reports, second.reports);
  EXPECT_EQ(first.endRequests, second.endRequests);

  const testkit::WholeBattleRun other = testkit::RunWholeBattle(WholeBattleSeed(8));
  EXPECT_NE(other.endRequests, first.endRequests) << "another seed gives another battle";

  // Without a display factory or audio (the benchmark's run) the server hears
  // of the same battle; the digests differ, as they cover the units' models.
  testkit::WholeBattleScript headless = WholeBattleSeed(7);
  headless.headless = true;
  const testkit::WholeBattleRun bare = testkit::RunWholeBattle(headless);
  EXPECT_EQ(bare.frames, first.frames);
  EXPECT_EQ(bare.reports, first.reports);
  EXPECT_EQ(bare.endRequests, first.endRequests);
}

// Levels bring card offers, each offer is reported with the card taken from it,
// and the cards change what the heroes hold.
TEST(WholeBattleTest, EveryCardOfferAndPickRidesInTheEndRequest) {
  const testkit::WholeBattleRun run = testkit::RunWholeBattle(WholeBattleSeed(7));
  EXPECT_GT(run.wallLevel, 1);
  ASSERT_GT(run.cardsOffered, 0);
  ASSERT_EQ(run.endRequests.size(), 1u);
  pbproto::BattleEndRequest end;
  ASSERT_TRUE(pbproto::Decode(run.endRequests[0], end));
  ASSERT_EQ(end.reportCardCandidateList.size(), static_cast<std::size_t>(run.cardsOffered));
  ASSERT_EQ(end.reportCardSelectedList.size(), static_cast<std::size_t>(run.cardsTaken));
  for (std::size_t i = 0; i < end.reportCardSelectedList.size(); ++i) {
    const auto& offered = end.reportCardCandidateList[i].skillIDList;
    ASSERT_EQ(end.reportCardSelectedList[i].skillID.size(), 1u);
    const std::int32_t taken = end.reportCardSelectedList[i].skillID[0];
    EXPECT_NE(std::find(offered.begin(), offered.end(), taken), offered.end()) << "offer " << i;
    EXPECT_FALSE(end.reportCardCandidateList[i].isAd);
    EXPECT_GE(end.reportCardSelectedList[i].gameTime, end.reportCardCandidateList[i].gameTime);
  }
  ASSERT_EQ(run.heroSkills.size(), 2u);
  EXPECT_GT(run.heroSkills[0].size() + run.heroSkills[1].size(), 3u) << "three skills at the start, cards add more";

  // Taking other cards from the same offers fights another battle.
  testkit::WholeBattleScript other = WholeBattleSeed(7);
  other.cardPick = 1;
  const testkit::WholeBattleRun second = testkit::RunWholeBattle(other);
  ASSERT_EQ(second.endRequests.size(), 1u);
  pbproto::BattleEndRequest secondEnd;
  ASSERT_TRUE(pbproto::Decode(second.endRequests[0], secondEnd));
  auto taken = [](const pbproto::BattleEndRequest& e) {
    std::vector<std::int32_t> ids;
    for (const auto& s : e.reportCardSelectedList) ids.insert(ids.end(), s.skillID.begin(), s.skillID.end());
    return ids;
  };
  EXPECT_NE(taken(secondEnd), taken(end));
  EXPECT_NE(second.endRequests, run.endRequests);
}

// The damage is the rules' own: heroes, the aura's bonus, the pet and the
// wall's skill hit the enemies through bullets and buffs, the enemies' graph
// skill sets the wall burning, and the verifier samples those hits.
TEST(WholeBattleTest, HeroesThePetAndTheWallFightEnemiesThatFightBack) {
  const testkit::WholeBattleRun run = testkit::RunWholeBattle(WholeBattleSeed(7));
  EXPECT_GT(run.totalDamage, 10000);
  EXPECT_GT(run.heroCasts, 100);
  EXPECT_GT(run.auraCasts, 5);
  EXPECT_GT(run.auraFrames, 0) << "the aura's graph gave its owner the attack bonus";
  EXPECT_GT(run.enemyBurnFrames, 0) << "the arrow's graph set enemies burning";
  EXPECT_GT(run.wallSkillCasts, 10);
  EXPECT_GT(run.petsSummoned, 0);
  EXPECT_GT(run.petCasts, 0);
  EXPECT_GT(run.wallBurnFrames, 0) << "the enemies' graph skill set the wall burning";
  EXPECT_LT(run.wallHP, run.wallHPMax);
  EXPECT_GT(run.wallHP, 0);

  std::set<std::int32_t> skills;
  bool wallHit = false;
  for (const auto& bytes : run.reports) {
    pbproto::BattleReportRequest report;
    ASSERT_TRUE(pbproto::Decode(bytes, report));
    for (const pbproto::ReportDamage& d : report.reportDamageList) {
      skills.insert(d.skillID);
      EXPECT_GT(d.damage, 0);
      EXPECT_EQ(d.targetUid & 0x7ff, 0) << "targets are reported without their slot";
      wallHit = wallHit || (d.targetType & FlagValue(config::UnitTag::Player)) != 0;
    }
  }
  EXPECT_TRUE(skills.count(kWholeBattleArrow));
  EXPECT_TRUE(skills.count(kWholeBattleWallCannon));
  EXPECT_TRUE(wallHit) << "the acid's ticks on the wall are sampled too";
}

// The battle's own figures count what the rules did, agree with the rules' other accounts, and
// repeat from one seed.
TEST(WholeBattleTest, TheBattlesFiguresCountWhatItDidAndRepeatFromOneSeed) {
  const testkit::WholeBattleRun run = testkit::RunWholeBattle(WholeBattleSeed(7));
  const StatsData& s = run.stats;
  EXPECT_EQ(s.wavesSpawned, 2);
  EXPECT_GT(s.enemiesSpawned, 0);
  EXPECT_GT(s.enemiesKilled, 0);
  EXPECT_LE(s.enemiesKilled, s.enemiesSpawned);
  EXPECT_GT(s.shots, 0);
  EXPECT_GT(s.hits, 0);
  EXPECT_GT(s.damageDealt, 0.9 * run.totalDamage) << "the landed hits on enemies, most of what the damage rules account";
  EXPECT_LE(s.damageDealt, run.totalDamage);
  EXPECT_NEAR(s.damageTaken, run.wallHPMax - run.wallHP, 1e-6 * run.wallHPMax) << "what the wall lost, no heal in this battle";
  std::int64_t casts = 0;
  for (const auto& [skill, n] : s.casts) casts += n;
  EXPECT_GE(casts, run.heroCasts + run.wallSkillCasts) << "the heroes' and the wall's casts (the pet's besides)";
  EXPECT_TRUE(s.casts.count(kWholeBattleArrow));
  EXPECT_TRUE(s.graphStarts.count(static_cast<std::int32_t>(GameSkillEvent::Shoot))) << "the graph shooter's shots";
  EXPECT_TRUE(s.graphStarts.count(static_cast<std::int32_t>(GameBulletEvent::Hit))) << "the arrow's hit graph";
  EXPECT_EQ(s.decided, StatsData::Decided::TimeOut);
  EXPECT_NE(run.statsLine.find("result 1 (time out)"), std::string::npos) << run.statsLine;
  EXPECT_EQ(testkit::RunWholeBattle(WholeBattleSeed(7)).statsLine, run.statsLine);
}

}  // namespace
}  // namespace battle

namespace battle {
namespace {

// The same battle against the local game server: the session's main
// connection carries the reports and the end request, and the server receives
// each one byte for byte as the battle encoded it.
TEST(WholeBattleTest, TheReportsAndTheEndRequestReachTheLocalGameServer) {
  net::NetTestLoop loop;
  net::NetConnection main("main");
  auto attempt = main.Connect(loop.Server().Address("t-ann"));
  ASSERT_TRUE(loop.StepUntil([&] { return attempt->IsCompleted(); }));
  ASSERT_TRUE(main.IsConnected());

  testkit::WholeBattleScript script = WholeBattleSeed(11);
  script.send = [&main](const pbproto::Message& msg) { net::NetProtoBridge::Send(main, msg); };
  const testkit::WholeBattleRun run = testkit::RunWholeBattle(script);
  ASSERT_EQ(run.endRequests.size(), 1u);

  ASSERT_TRUE(loop.StepUntil([&] { return loop.Server().ReceivedOf("BattleEndRequest").size() == 1; }));
  auto body = [](const devserver::ReceivedFrame& frame) {
    std::vector<std::uint8_t> bytes;
    net::SentBody(frame, bytes);
    return bytes;
  };
  const auto ends = loop.Server().ReceivedOf("BattleEndRequest");
  EXPECT_EQ(body(*ends[0]), run.endRequests[0]);
  const auto reports = loop.Server().ReceivedOf("BattleReportRequest");
  ASSERT_EQ(reports.size(), run.reports.size());
  for (std::size_t i = 0; i < reports.size(); ++i) EXPECT_EQ(body(*reports[i]), run.reports[i]) << i;
  main.Close();
}

}  // namespace
}  // namespace battle
