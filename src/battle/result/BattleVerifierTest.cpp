// The verifier's records, its sampling of damage and the periodic report.
#include <gtest/gtest.h>

#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/StateDigest.h"
#include "battle/loot/LootHelper.h"
#include "battle/result/BattleResultServices.h"
#include "battle/result/BattleVerifier.h"
#include "battle/result/CheckGameResultSystem.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/testing/UnitTestKit.h"
#include "net/messages/Codec.h"

namespace battle {
namespace {

class VerifierTest : public ::testing::Test {
 protected:
  VerifierTest() {
    builder_.Tables().Add(testkit::EnemyRow(9001, 100, 1));
    // The slot captures this fixture, and services_ puts the earlier set back when the fixture is
    // destroyed.
    services_->SendReport = [this](BattleWorld&, const pbproto::BattleReportRequest& r) { sent_.push_back(r); };
  }
  testkit::BattleHarness Build(std::function<void(BattleClientParameters&)> params = {}) {
    if (params) builder_.Parameters(std::move(params));
    return builder_.Build();
  }
  NpcEntity& Enemy(BattleWorld& w) {
    NpcHelper::CreateNpc(w, 9001, {0, 10, 0}, {}, 0);
    // Relies on CreateNpc appending to enemyList at once, so that the last entry is the new enemy.
    return w.enemyList.Ref(w.enemyList.Count() - 1);
  }

  testkit::BattleWorldBuilder builder_ = testkit::UnitBuilder();
  ScopedBattleResultServices services_;
  std::vector<pbproto::BattleReportRequest> sent_;
};

TEST_F(VerifierTest, KillsWithLootAndNonEmptyWavesAreRecordedWithTheServersLootKeys) {
  testkit::BattleHarness h = Build();
  BattleWorld& w = *h.world;
  // The verifier has to sit on the world, because MakeBattleEndRequest below is given only the
  // world and must find these records through it.
  w.verifier = std::make_shared<BattleVerifier>(w);
  BattleVerifier& v = *w.verifier;
  // Chosen to tell truncation from rounding: the record must say 12345, not 12346.
  w.time = 12.3456f;

  NpcEntity& plain = Enemy(w);
  v.ReportEnemyKill(plain, {});
  EXPECT_TRUE(v.Kills().empty()) << "an enemy without loot ids adds no record";
  v.ReportWave({});
  EXPECT_TRUE(v.Waves().empty());

  pbproto::BattleDropRule rule;
  rule.ID = 4001;
  rule.Weight = 10000;
  rule.Num = 1;
  rule.Ratio = 1;
  const std::vector<std::int64_t> keys = LootHelper::ParseMapDropStr(w, {rule}, 3, 2);
  NpcEntity& boss = Enemy(w);
  // One battle-local handle and one number the loot code did not hand out. The first must come
  // back as the server key 3 * 100000 + 2 * 10000 = 320000, the second unchanged as 77.
  boss.lootList = {keys[0], 77};
  std::vector<pbproto::ReportDropItem> drops(2);
  drops[0].produceID = 4001;
  drops[0].num = 2;
  drops[1].produceID = 4001;
  drops[1].num = 3;
  v.ReportEnemyKill(boss, drops);
  ASSERT_EQ(v.Kills().size(), 1u);
  const pbproto::ReportEnemyKill& kill = v.Kills()[0];
  EXPECT_EQ(kill.gameTime, 12345);
  EXPECT_EQ(kill.npcID, 9001);
  EXPECT_EQ(kill.npcUid, boss.uid.RealUid());
  EXPECT_EQ(kill.lootIDList, (std::vector<std::int64_t>{3 * 100000 + 2 * 10000, 77}));
  EXPECT_EQ(v.collectDict.at(4001), 5);

  pbproto::ReportWaveNpc n;
  n.npcID = 9001;
  v.ReportWave({n});
  ASSERT_EQ(v.Waves().size(), 1u);
  EXPECT_EQ(v.Waves()[0].realTime, w.UnixTimeMS());

  v.ReportCardCandidate({1, 2, 3}, true);
  v.ReportCardSelected({2});
  // Building the end request empties the verifier's four record lists, which the checks below
  // confirm.
  pbproto::BattleEndRequest end = MakeBattleEndRequest(w, true, 12, {{5, 6}});
  EXPECT_EQ(end.reportCardCandidateList.size(), 1u);
  EXPECT_EQ(end.reportCardSelectedList.size(), 1u);
  EXPECT_EQ(end.reportWaveList.size(), 1u);
  EXPECT_EQ(end.reportEnemyKillList.size(), 1u);
  EXPECT_TRUE(v.Kills().empty() && v.Waves().empty() && v.CardCandidates().empty() && v.CardsSelected().empty());
  EXPECT_EQ(v.collectDict.at(4001), 5) << "the collect counts stay";
  ASSERT_EQ(end.dropList.size(), 1u);
  EXPECT_EQ(end.dropList[0].itemNum, 6);
}

TEST_F(VerifierTest, DamageIsSampledPerSkillAfterItsFirstHit) {
  struct Case {
    double rate;
    // At rate 0 only the unrolled first hit stays. At rate 1 the capacity of 3 sets the limit, and
    // since the size is checked before adding, four samples stay.
    std::size_t perSkill;
  } cases[] = {{0.0, 1}, {1.0, 4}};
  for (const Case& c : cases) {
    // sent_ belongs to the fixture and would otherwise still hold the previous case's reports.
    sent_.clear();
    testkit::BattleHarness h = Build([&](BattleClientParameters& p) {
      p.BattleDamageReport = c.rate;
      p.BattleDamageSkillCapacity = 3;
    });
    BattleWorld& w = *h.world;
    BattleVerifier v(w);
    for (int i = 0; i < 20; ++i) {
      // Damage rises by one per hit and crit is set on even hits, so a sample shows which hit it
      // came from.
      v.CollectDamage(w, 11, 100 + i, i % 2 == 0, 5, 4);
      v.CollectDamage(w, 12, 7, false, 6, 4);
    }
    v.SendDamageReport();
    ASSERT_EQ(sent_.size(), 1u);
    std::map<std::int32_t, std::size_t> bySkill;
    for (const auto& d : sent_[0].reportDamageList) ++bySkill[d.skillID];
    EXPECT_EQ(bySkill, (std::map<std::int32_t, std::size_t>{{11, c.perSkill}, {12, c.perSkill}})) << c.rate;
    // Samples leave in skill id order, so the first is skill 11's opening hit: damage 100 and, as
    // i is 0, a crit.
    EXPECT_EQ(sent_[0].reportDamageList[0].damage, 100);
    EXPECT_TRUE(sent_[0].reportDamageList[0].crit);
    // The entries stay and start empty: the next period keeps a first hit again.
    v.CollectDamage(w, 11, 1, false, 5, 4);
    v.SendDamageReport();
    ASSERT_EQ(sent_.size(), 2u);
    // Skill 12 still has an entry but no samples, so it adds nothing to the second report.
    EXPECT_EQ(sent_[1].reportDamageList.size(), 1u);
  }
}

// The report leaves on the device clock, at any moment of the fight (a pause included): two worlds
// from one seed that take the same hits, one sending its report after each, end with their
// generators alike.
TEST_F(VerifierTest, AReportSentMidFightLeavesTheFightsGeneratorsAsTheyWere) {
  std::uint64_t ends[2] = {};
  for (int sends = 0; sends < 2; ++sends) {
    testkit::BattleHarness h = Build([](BattleClientParameters& p) {
      // At this rate the two runs use the verifier's own generator differently. Without sends,
      // hits two to six each roll; with a send after each hit, the list is empty again and no hit
      // rolls, but each report picks an enemy.
      p.BattleDamageReport = 0.5;
      p.BattleDamageSkillCapacity = 100;
    });
    BattleWorld& w = *h.world;
    BattleVerifier v(w);
    // An enemy is needed for the report to reach its random pick; without one a send would draw
    // nothing and the comparison would prove little.
    Enemy(w);
    for (int i = 0; i < 6; ++i) {
      v.CollectDamage(w, 11, 10, false, 5, 4);
      if (sends == 1) v.SendDamageReport();
    }
    EXPECT_EQ(sent_.size(), sends == 1 ? 6u : 0u);
    StateDigest d;
    // The digest covers the world's three generators and leaves out the verifier's, which may
    // differ between the runs.
    w.random->Digest(d);
    w.EngineRandom().Digest(d);
    w.GlobalRandom().Digest(d);
    ends[sends] = d.Value();
  }
  EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(VerifierTest, TheReportCarriesAttributesAndExtrasAndLeavesOnItsInterval) {
  testkit::BattleHarness h = Build([](BattleClientParameters& p) {
    // Asks for more values than the buffer gives: the check below expects 64, not 100.
    p.ReportAttrCount = 100;
    p.BattleDamageReportInterval = 5;
  });
  BattleWorld& w = *h.world;
  BattleVerifier v(w);
  // Without an attribute set the wall's entry would carry an empty list and the size check below
  // would fail.
  if (!w.player().actor.attribute) w.player().actor.attribute = std::make_shared<Attribute>();

  pbproto::BattleReportRequest quiet;
  EXPECT_FALSE(v.BuildDamageReport(quiet)) << "no skill has dealt damage yet";

  v.CollectDamage(w, 11, 1, false, 5, 4);
  pbproto::BattleReportRequest alone;
  ASSERT_TRUE(v.BuildDamageReport(alone));
  // Five fixed values and the refresh count, as no enemy has been created yet.
  EXPECT_EQ(alone.extraList.size(), 6u);
  ASSERT_FALSE(alone.reportHeroAttrList.empty());
  EXPECT_EQ(alone.reportHeroAttrList.back().heroID, 0);
  EXPECT_EQ(alone.reportHeroAttrList.back().attributes.size(), 64u);

  Enemy(w);
  pbproto::BattleReportRequest withEnemy;
  // No damage was collected since the last build; it succeeds because skill 11 keeps its entry
  // after being drained.
  ASSERT_TRUE(v.BuildDamageReport(withEnemy));
  ASSERT_EQ(withEnemy.extraList.size(), 12u);
  // Index 5 is the first place after the five fixed values, where the enemy's config id goes.
  EXPECT_EQ(withEnemy.extraList[5], 9001);

  // The first update fires; the next only after the interval on the device clock.
  v.CollectDamage(w, 11, 1, false, 5, 4);
  v.Update(0.1f);
  EXPECT_EQ(sent_.size(), 1u);
  v.CollectDamage(w, 11, 1, false, 5, 4);
  // Three seconds are within the interval of 5; the second step brings the gap to six, and the
  // report leaves.
  h.clock->Step(3);
  v.Update(0.1f);
  EXPECT_EQ(sent_.size(), 1u);
  h.clock->Step(3);
  v.Update(0.1f);
  EXPECT_EQ(sent_.size(), 2u);
}

TEST_F(VerifierTest, EvilWavesAloneAreTracked) {
  int tracked = 0;
  services_->TrackEvent = [&](BattleWorld&, const std::string& name, const std::map<std::string, std::string>& p) {
    EXPECT_EQ(name, "mini_game_evil");
    EXPECT_EQ(p.at("operate_state"), "8");
    ++tracked;
  };
  for (auto type : {pbproto::BattleType::BattleSection, pbproto::BattleType::BattleEvil}) {
    builder_.Type(type);
    testkit::BattleHarness h = Build();
    // The section battle returns before reading the slot, so of the two worlds only the evil one
    // raises the count.
    BattleVerifier(*h.world).ReportWaveID();
  }
  EXPECT_EQ(tracked, 1);
}

}  // namespace
}  // namespace battle
