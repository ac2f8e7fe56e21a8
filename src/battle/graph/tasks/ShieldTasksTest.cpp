// Shields given, topped up, removed and read by graph tasks.
#include <gtest/gtest.h>

#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ShieldHelper.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Shield::flag is a plain integer of bits, so the enum value is cast once here to be ORed with it
// and compared to it.
const std::int32_t kShieldAdd = static_cast<std::int32_t>(ShieldFlag::Add);

// Binds both unit fields to graph variables, because the units are added to the graph's world
// after the graph is built. Both variables start at 0, and a block that never sets "c" therefore
// runs without a giver.
std::unique_ptr<GraphRunner> ShieldAddGraph(Json fields) {
  fields["inUID"] = Var("u");
  fields["inCaster"] = Var("c");
  return ActionGraph(GameTask("AddShield", std::move(fields)), {{"u", VarDecl("int", 0)}, {"c", VarDecl("int", 0)}});
}

// Each block builds its own graph and world, so no shield or status carries over from one block to
// the next.
TEST(ShieldTasksTest, AddShieldScalesMergesAndHonoursForbidShield) {
  {  // no giver: unscaled, capacity = amount
    auto run = ShieldAddGraph({{"inBuffID", 7}, {"inValue", 100.0}, {"inShieldFlag", 1}});
    ASSERT_TRUE(run->Read()) << run->error;
    const UID u = AddUnit(run->world(), IDType::Enemy, 1);
    run->Set<int>("u", u);
    run->Start(1);
    const auto& shields = run->world().GetActor(u).hp.shields;
    ASSERT_EQ(shields.size(), 1u);
    EXPECT_EQ(shields[0].id, 7);
    EXPECT_EQ(shields[0].value, 100);
    // With inMax left at its default 0 the task raises the capacity to the amount: 0 < 100 gives
    // 100.
    EXPECT_EQ(shields[0].max, 100);
    // The graph's own bit 1 stays, and a newly made shield gets the Add bit on top of it.
    EXPECT_EQ(shields[0].flag, 1 | kShieldAdd);
  }
  {  // giver bonus 0.2, holder bonus 0.5: 100 * 1.2 * 1.5 = 180 beats inMax 150
    auto run = ShieldAddGraph({{"inBuffID", 7}, {"inValue", 100.0}, {"inMax", 150.0}});
    BattleWorld& w = run->world();
    const UID u = AddUnit(w, IDType::Enemy, 1);
    const UID c = AddHero(w, 0, 100);
    // The attribute record is held by pointer and dereferenced below, so both units need one
    // first. The task itself reads a missing record as a bonus of 0.
    w.GetActor(u).attribute = std::make_shared<Attribute>();
    w.GetActor(c).attribute = std::make_shared<Attribute>();
    (*w.GetActor(u).attribute)[AttributeType::BeShieldEffect] = 0.5;
    (*w.GetActor(c).attribute)[AttributeType::ShieldEffect] = 0.2;
    run->Set<int>("u", u);
    run->Set<int>("c", c);
    run->Start(1);
    const auto& shields = w.GetActor(u).hp.shields;
    ASSERT_EQ(shields.size(), 1u);
    EXPECT_NEAR(shields[0].value, 180, 1e-9);
    // The capacity is compared after scaling: 150 is not below the plain 100, but it is below 180,
    // so it is raised to 180.
    EXPECT_NEAR(shields[0].max, 180, 1e-9);
  }
  {  // a top-up of an existing id, and ForbidShield
    auto run = ShieldAddGraph({{"inBuffID", 7}, {"inValue", 50.0}});
    BattleWorld& w = run->world();
    const UID u = AddUnit(w, IDType::Enemy, 1);
    Actor& a = w.GetActor(u);
    // The shield goes straight into the list with flag 0, so an Add bit found later could come
    // only from the task.
    Shield s;
    s.id = 7;
    s.value = 30;
    s.max = 100;
    a.hp.shields.push_back(s);
    run->Set<int>("u", u);
    run->Start(1);
    ASSERT_EQ(a.hp.shields.size(), 1u);
    // The stored 30 plus 50 gives 80. The task passes a capacity of 50 (inMax 0 raised to the
    // amount), and the larger stored 100 is not lowered to it.
    EXPECT_EQ(a.hp.shields[0].value, 80);
    EXPECT_EQ(a.hp.shields[0].max, 100);
    EXPECT_EQ(a.hp.shields[0].flag, 0) << "a top-up is not announced again";

    // The list is emptied first, so that one still empty after the run proves the ban kept the
    // shield out.
    a.hp.shields.clear();
    a.status.Add(config::StatusTag::ForbidShield, 1);
    run->Start(1);
    EXPECT_TRUE(a.hp.shields.empty());
    a.status.Remove(config::StatusTag::ForbidShield, 1);
    // The same graph run once more without the status shows that the ban caused the refusal, not
    // the repeated start.
    run->Start(1);
    EXPECT_EQ(a.hp.shields.size(), 1u);
  }
}

// One start runs all four reading tasks. Their outputs are preset to -7, a value no case expects,
// so an output that was not written would show up.
TEST(ShieldTasksTest, ReadsRemovalAndClearing) {
  auto run =
      ActionsGraph({GameTask("GetShieldCost", {{"inUID", Var("u")}, {"inBuffID", Var("id")}, {"outCostVal", Var("cost")}}),
                    GameTask("GetShieldRemain", {{"inUID", Var("u")}, {"inBuffID", Var("id")}, {"outRemain", Var("remain")}}),
                    GameTask("GetShieldMax", {{"inUID", Var("u")}, {"inBuffID", Var("id")}, {"outMax", Var("max")}}),
                    GameTask("GetPostShield", {{"inUID", Var("u")}, {"outShieldID", Var("pid")}, {"outFlag", Var("pflag")}})},
                   {{"u", VarDecl("int", 0)},
                    {"id", VarDecl("int", 0)},
                    {"cost", VarDecl("double", -7.0)},
                    {"remain", VarDecl("double", -7.0)},
                    {"max", VarDecl("double", -7.0)},
                    {"pid", VarDecl("int", -7)},
                    {"pflag", VarDecl("int", -7)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID u = AddUnit(w, IDType::Enemy, 1);
  Actor& a = w.GetActor(u);
  auto shield = [](std::int32_t id, double value, double max, std::int32_t flag) {
    Shield s;
    s.id = id;
    s.value = value;
    s.max = max;
    s.flag = flag;
    return s;
  };
  a.hp.shields = {shield(3, 40, 100, 0), shield(4, 10, 20, static_cast<std::int32_t>(ShieldFlag::HideUIShow))};
  // Id 9 is not in the shield list, so reading it back proves that GetPostShield takes the
  // announced record and not a list entry.
  a.hp.postShield = shield(9, 0, 0, kShieldAdd);
  struct Case {
    const char* what;
    std::int32_t id;
    double cost, remain, max;
  };
  // Cost is max - value: 100 - 40 = 60 and 20 - 10 = 10. For id 0 the capacities add up to 100 +
  // 20 = 120, while remain counts just the shown 40.
  const Case cases[] = {
      {"one shield", 3, 60, 40, 100},
      {"hidden shield by id: remain skips it", 4, 10, 0, 20},
      {"id 0: sums, hidden left out of remain; cost looks for id 0", 0, 0, 40, 120},
      {"unknown id", 5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    run->Set<int>("u", u);
    run->Set<int>("id", c.id);
    run->Start(1);
    EXPECT_EQ(run->Get<double>("cost"), c.cost) << c.what;
    EXPECT_EQ(run->Get<double>("remain"), c.remain) << c.what;
    EXPECT_EQ(run->Get<double>("max"), c.max) << c.what;
    EXPECT_EQ(run->Get<int>("pid"), 9) << c.what;
    EXPECT_EQ(run->Get<int>("pflag"), kShieldAdd) << c.what;
  }

  // Every graph here has its own world, so the unit is made anew in each and its uid is set as
  // that graph's "u".
  auto remove = ActionGraph(GameTask("RemoveShield", {{"inUID", Var("u")}, {"inBuffID", 3}}), {{"u", VarDecl("int", 0)}});
  auto clear = ActionGraph(GameTask("ClearAllShields", {{"inCaster", -1}, {"inTarget", Var("u")}}), {{"u", VarDecl("int", 0)}});
  // The same units in the other graphs' worlds: copy the record's shields over.
  const UID r = AddUnit(remove->world(), IDType::Enemy, 1);
  remove->world().GetActor(r).hp.shields = a.hp.shields;
  remove->Set<int>("u", r);
  remove->Start(1);
  const HP& removed = remove->world().GetActor(r).hp;
  // Removal marks the entry and leaves it in the list, so the size stays 2; code that walks the
  // list has to look at the Remove bit.
  ASSERT_EQ(removed.shields.size(), 2u);
  EXPECT_NE(removed.shields[0].flag & static_cast<std::int32_t>(ShieldFlag::Remove), 0);
  // The three reads below pass over a marked entry, although it is still stored under id 3.
  EXPECT_EQ(ShieldHelper::GetShieldRemain(removed, false, 3), 0);
  EXPECT_EQ(ShieldHelper::GetShieldMax(removed, 3), 0);
  EXPECT_EQ(ShieldHelper::GetShieldCost(removed, 3), 0);

  const UID k = AddUnit(clear->world(), IDType::Enemy, 1);
  clear->world().GetActor(k).hp.shields = a.hp.shields;
  // The announced record is copied too, so that the last check can show that clearing the list
  // leaves it as it was.
  clear->world().GetActor(k).hp.postShield = a.hp.postShield;
  clear->Set<int>("u", k);
  clear->Start(1);
  EXPECT_TRUE(clear->world().GetActor(k).hp.shields.empty());
  EXPECT_EQ(clear->world().GetActor(k).hp.postShield.id, 9);

  run->Set<int>("u", -1);
  // The last case left 0 in "max", so -7 is put back; it survives because a task that finds no
  // unit skips its output and just ends.
  run->Set<double>("max", -7.0);
  run->Start(1);
  EXPECT_EQ(run->Get<double>("max"), -7.0) << "missing unit";
}

}  // namespace
}  // namespace battle
