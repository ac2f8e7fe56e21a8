// Skill graph events reach only graph-driven shooting skills, and a skill's
// linked buff and bullet graphs are preloaded into the graph pool once.
#include <gtest/gtest.h>

#include "battle/core/SkillData.h"
#include "battle/graph/BatFSMMapping.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/FSMManager.h"
#include "battle/graph/FSMProcesses.h"
#include "battle/graph/testing/GraphDocs.h"
#include "battle/skill/SkillHelper.h"
#include "battle/units/UnitServices.h"

namespace battle {
namespace {

using namespace battle::testkit;

// A skill process that is not graph-driven.
class SkillGraphDispatchPlain final : public SkillProcess {
 public:
  using SkillProcess::SkillProcess;
};

// PushResult (109) adds 1 to "n".
Json SkillGraphDispatchDoc() {
  // Event 109 is the graph's one entry, so other events find nothing to run. As "n" starts at 0,
  // its value is the number of runs.
  return GraphDoc(
      {ActionState("push", {Task("Taskweave.Tasks.Actions.SetInt", {{"valueA", Var("n")}, {"Operation", 1}, {"valueB", 1}})})},
      {}, {{"n", VarDecl("int", 0)}, {"self", VarDecl("int", 0)}}, {{109, "push"}});
}

TEST(SkillGraphDispatchTest, GraphEventsStartOnlyGraphDrivenShootingSkills) {
  // Graph state is reached through static calls and outlives a test, so each test clears it before
  // loading its own bundle.
  FSMHelper::ResetProcessState();
  GraphBundles bundles;
  bundles.Add("Common", "Push", SkillGraphDispatchDoc(), false);
  ASSERT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));
  BattleHarness h = BattleWorldBuilder().Hooks([](BattleHooks& hooks) { InstallGraphHooks(hooks); }).Build();
  FSMSkillShoot shoot(*h.world);
  SkillGraphDispatchPlain plain(*h.world);

  Actor owner;
  owner.skilList = std::make_shared<SkillHelper::SkillList>(4, &SkillData::Reset, &SkillData::Reindex);
  // Both records get the same graph and differ in their process, so a difference in the outcome
  // can only come from the process.
  for (SkillProcess* process : {static_cast<SkillProcess*>(&shoot), static_cast<SkillProcess*>(&plain)}) {
    SkillData& skill = owner.skilList->AddRef();
    skill.id = owner.skilList->Count();
    skill.process = process;
    skill.graphOwner = FSMHelper::SetupAsTemplate("Common/Push", h.world.get(), &h.world->fsmManager->GetSystem());
  }
  // The opposite case: a graph-driven process on a record that has no graph.
  SkillData& noGraph = owner.skilList->AddRef();
  noGraph.id = 3;
  noGraph.process = &shoot;

  SkillHelper::PostEvent(owner.skilList.get(), owner, GameSkillEvent::PushResult);
  // Taken after the last AddRef, so the list no longer grows while the reference is in use.
  SkillData& graphDriven = owner.skilList->Ref(0);
  // A record has no mapping until its graph has started, which makes the mapping the proof of a
  // start.
  ASSERT_TRUE(graphDriven.mapping);
  EXPECT_EQ(graphDriven.mapping->GetValue<int>("n"), 1);
  EXPECT_FALSE(owner.skilList->Ref(1).mapping) << "a plain process never starts its graph";
  EXPECT_FALSE(owner.skilList->Ref(2).mapping) << "no graph: skipped";

  // The units' push-result walk reaches the same start through its installed slot.
  UnitServices::Installed().StartSkillGraph(*h.world, graphDriven, owner, GameSkillEvent::PushResult);
  // The second start goes on with the same variables: "n" grows from 1 to 2 instead of starting
  // again at 0.
  EXPECT_EQ(graphDriven.mapping->GetValue<int>("n"), 2);
  SkillHelper::PostEvent(graphDriven, GameSkillEvent::Begin);
  EXPECT_EQ(graphDriven.mapping->GetValue<int>("n"), 2) << "no entry for the event: nothing runs";
}

// Skill 5 is linked to buff 10 (graph A), to buff 11, which has no graph, and to bullet 20 (graph
// B). Bullet 21 (graph C) belongs to skill 6 alone.
TEST(SkillGraphDispatchTest, PreloadingPoolsTheLinkedBuffAndBulletGraphsOnce) {
  FSMHelper::ResetProcessState();
  GraphBundles bundles;
  for (const char* name : {"A", "B", "C"}) bundles.Add("Common", name, SkillGraphDispatchDoc(), false);
  ASSERT_TRUE(FSMBundleHelper::LoadBundle("Common", bundles.files(), bundles));
  BattleWorldBuilder builder;
  config::Skill skill;
  skill.ID = 5;
  config::Buff linkedBuff;
  linkedBuff.ID = 10;
  linkedBuff.Blueprint = "Common/A";
  linkedBuff.LinkSkills = {5};
  config::Buff noBlueprint;
  noBlueprint.ID = 11;
  noBlueprint.LinkSkills = {5};
  config::Bullet linkedBullet;
  linkedBullet.ID = 20;
  linkedBullet.Blueprint = "Common/B";
  // Skill 5 stands second here, so a match on the first link alone would miss this bullet.
  linkedBullet.LinkSkills = {6, 5};
  config::Bullet otherSkill;
  otherSkill.ID = 21;
  otherSkill.Blueprint = "Common/C";
  otherSkill.LinkSkills = {6};
  builder.Tables().Add(skill).Add(linkedBuff).Add(noBlueprint).Add(linkedBullet).Add(otherSkill);
  BattleHarness h = builder.Build();

  // A null row is accepted and pools nothing, so the result of a failed row lookup can be passed
  // straight in.
  SkillHelper::PreloadBulletAndBuffBySkillGraphToPool(*h.world, nullptr);
  EXPECT_EQ(FSMHelper::PreLoadCount(), 0);
  // The second round asks for graphs that are already pooled, and the counts must stay at 1.
  for (int round = 0; round < 2; ++round) {
    SkillHelper::PreloadBulletAndBuffBySkillGraphToPool(*h.world, h.world->Tables().GetSkill(5));
    EXPECT_EQ(FSMHelper::PoolCount("Common/A"), 1u);
    EXPECT_EQ(FSMHelper::PoolCount("Common/B"), 1u);
    EXPECT_EQ(FSMHelper::PoolCount("Common/C"), 0u) << "linked to another skill";
  }
}

}  // namespace
}  // namespace battle
