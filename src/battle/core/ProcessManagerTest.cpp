/*
 * Checks the process registry, the manager built from it, the config and blackboard setup of
 * records, and the shared object pool. The fixture attaches factories to five names of the game's
 * class list and builds a world with them, so lookups, counts and warnings run against that
 * world's own manager. Config tests get a process from the manager first and then let it fill
 * records from hand-made rows. Tests that expect log output open a capture before the calls they
 * observe.
 */
#include "battle/core/ProcessManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/core/ProcessOf.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/StatsData.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "core/testing/LogCapture.h"

namespace battle {
namespace {

struct BurnConfigForProcessTest : IProcessConfig {
  float rate = 1;
  int ticks = 3;
};
// Keys absent from the JSON keep the member defaults, so {"rate": 2.5} still gives ticks 3. It has
// to stand in the struct's own namespace for the JSON library to find it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BurnConfigForProcessTest, rate, ticks)

struct BurnBoardForProcessTest : IProcessBlackboard {
  int hits = 0;
};

class BuffBurningForProcessTest final : public BuffProcessOf<BurnConfigForProcessTest, BurnBoardForProcessTest> {
 public:
  using BuffProcessOf::BuffProcessOf;
};
class BulletBounceForProcessTest final : public BulletProcessOf<EmptyProcessConfig> {
 public:
  using BulletProcessOf::BulletProcessOf;
};
class SkillShootForProcessTest final : public SkillProcessOf<BurnConfigForProcessTest, BurnBoardForProcessTest> {
 public:
  using SkillProcessOf::SkillProcessOf;
};
class NpcItemForProcessTest final : public NpcProcessOf<BurnConfigForProcessTest, BurnBoardForProcessTest> {
 public:
  using NpcProcessOf::NpcProcessOf;
  void OnStart(NpcEntity& npc) override { ++starts; }
  // Counts OnStart calls on this instance, so that a test can see a restart.
  int starts = 0;
};

// Begins with the full game list because Set accepts only names already in it. The names not set
// here stay without a factory, and the manager makes nothing for them.
ProcessRegistry TestProcessClasses() {
  ProcessRegistry r = ProcessRegistry::GameClasses();
  r.Set<BuffBurningForProcessTest>("BuffBurning");
  // One C++ class goes under two names, which shows that instances belong to registry entries and
  // not to types.
  r.Set<BulletBounceForProcessTest>("BulletBounceOnHit");
  r.Set<BulletBounceForProcessTest>("BulletDamageOnHit");
  r.Set<SkillShootForProcessTest>("SkillShootProcess");
  r.Set<NpcItemForProcessTest>("ItemGoldProcess");
  return r;
}

class ProcessManagerTest : public ::testing::Test {
 protected:
  ProcessManagerTest()
      : harness_(testkit::BattleWorldBuilder().Processes(TestProcessClasses()).Build()), pm_(*harness_.world->processManager) {}
  // Must stay declared before pm_: members initialise in declaration order, and pm_ refers to the
  // manager inside this harness's world.
  testkit::BattleHarness harness_;
  ProcessManager& pm_;
};

TEST(ProcessRegistryTest, ListsTheGamesProcessClassesByFamily) {
  const ProcessRegistry r = ProcessRegistry::GameClasses();
  std::map<ProcessFamily, int> perFamily;
  for (const ProcessClass& c : r.Classes()) {
    ++perFamily[c.family];
    EXPECT_FALSE(c.make) << c.name << " has no factory until its part attaches one";
  }
  // The five families below add up to this total, 24 + 35 + 31 + 12 + 12 = 114, so no class falls
  // outside them.
  EXPECT_EQ(r.Classes().size(), 114u);
  EXPECT_EQ(perFamily[ProcessFamily::Buff], 24);
  EXPECT_EQ(perFamily[ProcessFamily::Bullet], 35);
  EXPECT_EQ(perFamily[ProcessFamily::Skill], 31);
  EXPECT_EQ(perFamily[ProcessFamily::Npc], 12);
  EXPECT_EQ(perFamily[ProcessFamily::Global], 12);
  ASSERT_TRUE(r.Find("BuffBurning"));
  EXPECT_EQ(r.Find("BuffBurning")->FullName(), "Game.Battle.Process.BuffBurning");
  // The full name's prefix differs between classes: this one has no Process part, unlike
  // BuffBurning. Find takes either the short or the full form.
  EXPECT_EQ(r.Find("FSMBuff")->FullName(), "Game.Battle.FSMBuff");
  EXPECT_EQ(r.Find("Game.Battle.Global3012")->name, "Global3012");
  ProcessRegistry copy = r;
  EXPECT_THROW(copy.Set<BulletBounceForProcessTest>("NoSuchProcess"), std::logic_error);
}

TEST_F(ProcessManagerTest, OneInstancePerClassFoundByShortAndFullName) {
  BuffProcess* byShort = pm_.Get<BuffProcess>("BuffBurning");
  ASSERT_NE(byShort, nullptr);
  EXPECT_EQ(pm_.Get<BuffProcess>("Game.Battle.Process.BuffBurning"), byShort);
  EXPECT_EQ(&byShort->GetWorld(), harness_.world.get());
  // Two names, two instances, even of one C++ class.
  EXPECT_NE(pm_.Get<BulletProcess>("BulletBounceOnHit"), pm_.Get<BulletProcess>("BulletDamageOnHit"));
  // One for each Set call in TestProcessClasses; the other listed classes have no factory and were
  // skipped.
  EXPECT_EQ(pm_.Instances().size(), 5u);
}

TEST_F(ProcessManagerTest, TheFiguresCountEachLookupThatFindsAClassOfTheAskedFamilyByItsShortName) {
  core::LogCapture log;
  StatsData& stats = *harness_.world->stats;
  // The comparison below covers the whole map, so counts from before this point would break it.
  stats.processes.clear();
  pm_.Get<BuffProcess>("BuffBurning");
  pm_.Get<BuffProcess>("Game.Battle.Process.BuffBurning");
  // Find succeeds here, but the cast to the asked family fails before Count is reached.
  EXPECT_EQ(pm_.Get<BuffProcess>("BulletBounceOnHit"), nullptr) << "another family";
  EXPECT_EQ(pm_.Get<SkillProcess>("NoSuchSkill"), nullptr);
  std::vector<BulletProcess*> list;
  const std::vector<std::string> names{"BulletDamageOnHit", "NoSuchBullet", "BulletDamageOnHit"};
  // GetAll looks up name by name, so the repeated bullet counts twice and the unknown one adds
  // nothing.
  pm_.GetAll(list, &names);
  EXPECT_EQ(stats.processes, (std::map<std::string, std::int32_t, std::less<>>{{"BuffBurning", 2}, {"BulletDamageOnHit", 2}}));
  EXPECT_NE(stats.Line(*harness_.world).find("processes {BuffBurning=2 BulletDamageOnHit=2}"), std::string::npos)
      << stats.Line(*harness_.world);
}

TEST_F(ProcessManagerTest, WrongFamilyEmptyAndUnknownNamesGiveNoProcessAndUnknownOnesAreLoggedOnce) {
  core::LogCapture log;
  EXPECT_EQ(pm_.Get<BuffProcess>("BulletBounceOnHit"), nullptr);
  EXPECT_EQ(pm_.Get<BuffProcess>(""), nullptr);
  EXPECT_EQ(pm_.Get<BuffProcess>("BuffXBubble"), nullptr) << "a listed class not built yet";
  EXPECT_EQ(pm_.Get<SkillProcess>("NoSuchSkill"), nullptr);
  EXPECT_EQ(pm_.Get<SkillProcess>("NoSuchSkill"), nullptr);
  // Five lookups give two warnings: the wrong family and the empty name are silent, and the second
  // NoSuchSkill is already in the reported set.
  EXPECT_EQ(log.Count(platform::LogType::Warning), 2u);
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[ProcessManager] no process class named NoSuchSkill"));
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[ProcessManager] no process class named BuffXBubble"));
}

TEST_F(ProcessManagerTest, ABulletsProcessListKeepsAnEntryPerName) {
  std::vector<BulletProcess*> list;
  const std::vector<std::string> names = {"BulletDamageOnHit", "NoSuchBullet", "BulletBounceOnHit"};
  pm_.GetAll(list, &names);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], pm_.Get<BulletProcess>("BulletDamageOnHit"));
  EXPECT_EQ(list[1], nullptr);
  EXPECT_NE(list[2], nullptr);
  std::vector<BulletProcess*> untouched;
  // A null list and an empty one both return before anything is appended.
  pm_.GetAll(untouched, nullptr);
  const std::vector<std::string> none;
  pm_.GetAll(untouched, &none);
  EXPECT_TRUE(untouched.empty());
}

TEST_F(ProcessManagerTest, RecordsOfOneRowShareItsConfigAndHaveTheirOwnBlackboards) {
  config::Npc row;
  row.ID = 42;
  row.Name = "coin";
  row.CanvasParam = R"({"rate": 2.5})";
  auto* process = pm_.Get<NpcProcess>("ItemGoldProcess");
  ASSERT_NE(process, nullptr);
  NpcEntity a, b;
  // The first call parses the text and keeps the result in the row's ConfigIns; the second record
  // takes that same object, while each gets a new blackboard.
  process->GenConfigBlackboard(a, row);
  process->GenConfigBlackboard(b, row);
  ASSERT_TRUE(a.processConfig);
  EXPECT_EQ(a.processConfig, b.processConfig);
  EXPECT_EQ(a.processConfig, row.ConfigIns);
  EXPECT_NE(a.processBlackboard, b.processBlackboard);
  const auto* config = NpcItemForProcessTest::Config(a);
  EXPECT_FLOAT_EQ(config->rate, 2.5f);
  EXPECT_EQ(config->ticks, 3) << "a missing key keeps its default";

  // SetConfig replaces the configuration and starts the NPC's process again.
  a.process = process;
  auto replaced = std::make_shared<BurnConfigForProcessTest>();
  process->SetConfig(a, replaced);
  EXPECT_EQ(a.processConfig, replaced);
  // Exactly one start also shows that the two GenConfigBlackboard calls did not call OnStart. The
  // fixture makes a new manager for each test, so the counter began at 0.
  EXPECT_EQ(static_cast<NpcItemForProcessTest*>(process)->starts, 1);
}

TEST_F(ProcessManagerTest, EmptyParametersGiveSkillsADefaultConfigAndBadJsonIsLogged) {
  core::LogCapture log;
  config::Skill skill;
  skill.ID = 7;
  SkillData s;
  // The skill's parameter text is empty, yet it gets a config with the defaults; the empty buff
  // further down gets none.
  pm_.Get<SkillProcess>("SkillShootProcess")->GenConfigBlackboard(s, skill);
  ASSERT_TRUE(s.processConfig);
  EXPECT_FLOAT_EQ(SkillShootForProcessTest::Config(s)->rate, 1);

  config::Buff buff;
  buff.ID = 9;
  buff.Name = "burn";
  // The unquoted key makes this invalid JSON.
  buff.CanvasParam = "{rate: oops";
  BuffData d;
  auto* burning = pm_.Get<BuffProcess>("BuffBurning");
  burning->GenConfigBlackboard(d, buff);
  EXPECT_FALSE(d.processConfig);
  EXPECT_TRUE(d.processBlackboard) << "the record goes on with a blackboard";
  EXPECT_TRUE(log.Contains(platform::LogType::Error,
                           "[BuffProcess] GenConfigBlackboard fail Buff表CanvasParam错误：9 burn  ErrorJson :{rate: oops ex:"));
  // The row is read again the next time; an empty buff text is an error too.
  buff.CanvasParam = R"({"ticks": 8})";
  // The failed attempt left no config behind in the row, so the corrected text is parsed and the
  // same record now gets one.
  burning->GenConfigBlackboard(d, buff);
  ASSERT_TRUE(d.processConfig);
  EXPECT_EQ(BuffBurningForProcessTest::Config(d)->ticks, 8);
  config::Buff empty;
  empty.ID = 10;
  BuffData e;
  burning->GenConfigBlackboard(e, empty);
  EXPECT_FALSE(e.processConfig);

  config::Bullet bullet;
  bullet.ID = 11;
  // The array is never closed, so parsing fails and the bullet is left without a config too.
  bullet.CanvasParam = "[1, 2";
  BulletEntity be;
  pm_.Get<BulletProcess>("BulletDamageOnHit")->GenConfigBlackboard(be, bullet);
  EXPECT_FALSE(be.processConfig);
  EXPECT_TRUE(log.Contains(platform::LogType::Error,
                           "[BulletProcess] GenConfigBlackboard fail Buff表CanvasParam错误：11  ErrorJson :[1, 2 ex:"));
}

}  // namespace
}  // namespace battle

#include "battle/core/PoolHelper.h"

namespace battle {
namespace {

// A type used by this test alone: the pool is shared by the whole process, and other users of the
// same type could change which object comes back.
struct PooledRecordForProcessTest {
  int value = 0;
};

TEST(PoolHelperTest, GivesBackWhatWasReleased) {
  EXPECT_EQ(PoolHelper::Pool().Name, "BattleClassPool");
  EXPECT_EQ(PoolHelper::Pool().Capacity(), 30);
  auto a = PoolHelper::Get<PooledRecordForProcessTest>();
  // Remembered before the release takes ownership; afterwards it is only compared, never
  // dereferenced.
  PooledRecordForProcessTest* raw = a.get();
  PoolHelper::Release(std::move(a));
  // Releasing null must leave the pool as it was, or the next Get could return something other
  // than the object just released.
  PoolHelper::Release(std::unique_ptr<PooledRecordForProcessTest>());
  EXPECT_EQ(PoolHelper::Get<PooledRecordForProcessTest>().get(), raw);
}

}  // namespace
}  // namespace battle
