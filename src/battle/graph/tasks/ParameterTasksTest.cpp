// Client and map parameters read by name.
#include <gtest/gtest.h>

#include "battle/core/StatsData.h"

#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/ReflectExt.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "config/ClientParameterRows.h"
#include "config/MapParameterTable.h"
#include "core/testing/LogCapture.h"
#include "data/params/BattleGraph.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Reads parameters by name, through the graph tasks and through ReflectExt directly, and checks
// the value, the failure and the log. Lookup builds a graph of one typed task that writes to v;
// the value v starts with shows whether the task wrote at all. Since the value itself is fetched
// on each run, a test can install map parameters or change a client static after Read and before
// Start. Client parameters are statics shared by the whole process, so tests that change one save
// it first and put it back at the end.
template <class T>
std::unique_ptr<GraphRunner> Lookup(const std::string& task, const std::string& type, const std::string& name, Json unset) {
  return ActionGraph(GameTask(task + "<" + type + ">", {{"inName", name}, {"outValue", Var("v")}}),
                     {{"v", VarDecl(type, std::move(unset))}});
}

TEST(ParameterTasksTest, MapParametersKeepTheirBuiltInValuesWithoutRows) {
  auto run = Lookup<float>("GetMapParameter", "float", "BattleStartActTime", -1);
  ASSERT_TRUE(run->Read()) << run->error;
  // Only WallEnergySpeed gets a row. Names are looked up among the table's settings, not among the
  // rows, so BattleStartActTime is still found and gives its built-in 5.
  run->world().map.mapParameter =
      battle::testkit::MapParametersOf(std::map<std::string, std::string, std::less<>>{{"WallEnergySpeed", "12.5"}});
  run->Start(1);
  EXPECT_FLOAT_EQ(run->Get<float>("v"), 5.0f);

  auto max = Lookup<float>("GetMapParameter", "float", "WallEnergyMaxValue", -1);
  ASSERT_TRUE(max->Read());
  // A row wins over the built-in value: 80 here, where a table without this row gives 100.
  max->world().map.mapParameter =
      battle::testkit::MapParametersOf(std::map<std::string, std::string, std::less<>>{{"WallEnergyMaxValue", "80"}});
  max->Start(1);
  EXPECT_FLOAT_EQ(max->Get<float>("v"), 80.0f);
  EXPECT_EQ(max->world().stats->tasks,
            (std::map<std::string, std::int32_t, std::less<>>{{"Game.Battle.FSM.Tasks.GetMapParameter<float>", 1}}))
      << "the battle's figures count the run under the class's graph name";

  auto none = Lookup<float>("GetMapParameter", "float", "WallEnergySpeed", -1);
  ASSERT_TRUE(none->Read());
  core::LogCapture log;
  // This world has no map parameters, yet the name resolves because the settings list does not
  // depend on the map. The task therefore runs, logs the error and overwrites -1 with 0.
  none->Start(1);
  EXPECT_FLOAT_EQ(none->Get<float>("v"), 0.0f) << "a map without parameters gives the default";
  EXPECT_EQ(log.Count(platform::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "Cannot find mapParameter"));
}

TEST(ParameterTasksTest, UnknownNamesAndOtherTypesFailInitialisation) {
  struct Case {
    const char* task;
    const char* type;
    const char* name;
    const char* error;
  };
  // The names fail while the task initialises, either because the case of a letter differs or
  // because the member has another type. No conversion is tried between int and float.
  const Case cases[] = {
      {"GetMapParameter", "float", "battleStartActTime", "Game.Config.MapParameterTable并没有该battleStartActTime成员"},
      {"GetMapParameter", "float", "", "Game.Config.MapParameterTable并没有该成员"},
      {"GetMapParameter", "int", "BattleStartActTime", "not of the task's value type"},
      {"GetClientParameter", "int", "battleLuckySkillMaxMSDura",
       "Game.Config.ClientParameterTable并没有该battleLuckySkillMaxMSDura成员"},
      {"GetClientParameter", "float", "BattleLuckySkillMaxMSDura", "not of the task's value type"},
  };
  for (const Case& c : cases) {
    auto run = ActionGraph(GameTask(std::string(c.task) + "<" + c.type + ">", {{"inName", c.name}, {"outValue", Var("v")}}),
                           {{"v", VarDecl(c.type, 7)}});
    ASSERT_TRUE(run->Read()) << run->error;
    // With a table in place, a failure can only come from the name or the type, not from a map
    // without parameters.
    run->world().map.mapParameter = battle::testkit::MapParametersOf({});
    core::LogCapture log;
    run->Start(1);
    // The variable is declared with the type of the case and has to be read as that type. 7 is
    // exact as a float, so one comparison serves both.
    const float v = std::string(c.type) == "float" ? run->Get<float>("v") : static_cast<float>(run->Get<int>("v"));
    EXPECT_EQ(v, 7.0f) << "nothing written: " << c.name;
    EXPECT_TRUE(run->world().stats->tasks.empty()) << "a task that cannot initialise does not count as run: " << c.name;
    bool logged = false;
    for (const auto& line : log.Lines()) logged = logged || line.message.find(c.error) != std::string::npos;
    EXPECT_TRUE(logged) << c.task << " " << c.name;
  }
}

TEST(ParameterTasksTest, ClientParametersReadTheCurrentValue) {
  auto run = Lookup<int>("GetClientParameter", "int", "BattleLuckySkillMaxMSDura", -1);
  ASSERT_TRUE(run->Read()) << run->error;
  const std::int32_t saved = data::ClientParameterFields::BattleLuckySkillMaxMSDura;
  run->Start(1);
  EXPECT_EQ(run->Get<int>("v"), saved);
  data::ClientParameterFields::BattleLuckySkillMaxMSDura = 1234;
  // A second start without another Read sees 1234, since the task keeps the member's address and
  // not a copy of its value.
  run->Start(1);
  EXPECT_EQ(run->Get<int>("v"), 1234);
  // Reached even when a check above fails after the change, because EXPECT carries on where ASSERT
  // would leave the test.
  data::ClientParameterFields::BattleLuckySkillMaxMSDura = saved;
}

// The by-name read the lookups share: a member of the asked type by its exact name, else false
// with the value type's default.
TEST(ParameterTasksTest, ReflectExtReadsAMemberOfItsTypeByItsExactNameElseGivesTheDefault) {
  const auto map = battle::testkit::MapParametersOf(std::map<std::string, std::string, std::less<>>{{"WallEnergySpeed", "12.5"}});
  struct Case {
    const char* name;
    bool found;
    float value;
  } cases[] = {{"WallEnergySpeed", true, 12.5f},
               {"BattleStartActTime", true, 5.0f},
               {"WallEnergyMaxValue", true, 100.0f},
               {"wallEnergySpeed", false, 0.0f},
               {"", false, 0.0f},
               {"Nothing", false, 0.0f}};
  for (const Case& c : cases) {
    // -1 is none of the expected values, so a 0 after a miss shows that GetParameter writes the
    // default even when it returns false.
    float value = -1;
    EXPECT_EQ(tasks::ReflectExt::GetParameter(*map, c.name, value), c.found) << c.name;
    EXPECT_FLOAT_EQ(value, c.value) << c.name;
  }
  std::int32_t asInt = -1;
  // The types have to be equal: 12.5 is not cut down to 12, and the output is reset to 0 instead.
  EXPECT_FALSE(tasks::ReflectExt::GetParameter(*map, "WallEnergySpeed", asInt)) << "a float member read as int";
  EXPECT_EQ(asInt, 0);

  // For client parameters the instance only selects the directory by its type; the value is read
  // from the static, which is why the 4321 set next is seen.
  const config::ClientParameterRows rows;
  const std::int32_t saved = data::ClientParameterFields::BattleLuckySkillMaxMSDura;
  data::ClientParameterFields::BattleLuckySkillMaxMSDura = 4321;
  std::int32_t dura = -1;
  EXPECT_TRUE(tasks::ReflectExt::GetParameter(rows, "BattleLuckySkillMaxMSDura", dura));
  EXPECT_EQ(dura, 4321);
  // Starts non-empty to show that a lookup of the wrong type replaces the old text.
  std::string text = "x";
  EXPECT_FALSE(tasks::ReflectExt::GetParameter(rows, "BattleLuckySkillMaxMSDura", text));
  EXPECT_EQ(text, "");
  data::ClientParameterFields::BattleLuckySkillMaxMSDura = saved;
}

}  // namespace
}  // namespace battle
