#include "game/SampleOpenArguments.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "clan/UnionData.h"
#include "config/MiniGameTable.h"
#include "core/GameAgentBase.h"
#include "config/Tables.h"
#include "config/testing/PackedTables.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "quest/model/MiniGameViews.h"

namespace game {
namespace {

// A mini-game screen as the entry button sees it.
class FakeGame : public ui::UIDialog, public quest::IMiniGameIn {
 public:
  void Assign(std::int32_t gameId, std::int32_t level) override { assigned.emplace_back(gameId, level); }
  std::vector<std::pair<std::int32_t, std::int32_t>> assigned;
};

// Every written entry is a screen the real start-up registers, and its call reaches that screen's
// class: an entry left behind by a renamed screen, or written for the wrong kind, is named.
TEST(SampleOpenArgumentsTest, EveryEntryNamesARegisteredScreenItsCallReaches) {
  BootTestBed bed;
  std::map<std::string, ui::DialogType> registered;
  for (const ui::DialogType& t : DialogRegistry::Types()) registered.emplace(t.name, t);
  const std::vector<std::string> names = SampleOpenArguments::Names();
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    const auto it = registered.find(name);
    if (it == registered.end()) {
      ADD_FAILURE() << name << " is no registered screen";
      continue;
    }
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample) << name;
    if (!sample->host.empty()) EXPECT_TRUE(registered.count(sample->host)) << name << ": its host " << sample->host;
    if (!sample->fits) continue;  // given at the open
    const std::shared_ptr<ui::UIDialog> screen = it->second.create();
    ASSERT_TRUE(screen) << name;
    EXPECT_TRUE(sample->fits(*screen)) << name << ": the entry's call does not reach the screen's class";
  }
}

// A mini-game dialog gets its sample MiniGame row's id at the first level; a name that no row and
// no entry gives gets nothing, and the call reaches only the screen kind it was written for.
TEST(SampleOpenArgumentsTest, AMiniGameIsGivenItsRowsIdAtTheFirstLevel) {
  config::PackedTables packed;
  EXPECT_FALSE(SampleOpenArguments::Find("MiniGame10Dialog")) << "no rule without the MiniGame rows";
  packed.Load(typeid(config::MiniGameTable));
  const struct {
    const char* name;
    std::optional<std::int32_t> id;
  } cases[] = {{"MiniGame10Dialog", 10}, {"MiniGame13Dialog", 13}, {"MiniGame79Dialog", 79}, {"NoSuchDialog", std::nullopt}};
  for (const auto& c : cases) {
    const auto sample = SampleOpenArguments::Find(c.name);
    ASSERT_EQ(sample.has_value(), c.id.has_value()) << c.name;
    if (!sample) continue;
    FakeGame game;
    game.dialogName = c.name;
    SampleOpenArguments::Give(*sample, game);
    ASSERT_EQ(game.assigned.size(), 1u) << c.name;
    EXPECT_EQ(game.assigned[0], std::make_pair(*c.id, 0)) << c.name;
  }
  // A written entry handed a screen of another kind does nothing.
  const auto pet = SampleOpenArguments::Find("PetInfoDialog");
  ASSERT_TRUE(pet);
  FakeGame other;
  SampleOpenArguments::Give(*pet, other);
  EXPECT_TRUE(other.assigned.empty());
}

// The tables an entry says its host has loaded are tables of the catalogue, by the file name the
// sweep loads them under: a misspelt or renamed table is named with its entry.
TEST(SampleOpenArgumentsTest, TheHostTablesOfAnEntryAreTablesOfTheCatalogue) {
  std::set<std::string> tables;
  for (const data::Table<>* t : config::Tables::Get().AllTables) tables.insert(t->GetName());
  for (const std::string& name : SampleOpenArguments::Names()) {
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample) << name;
    for (const std::string& table : sample->hostTables) EXPECT_TRUE(tables.count(table)) << name << ": " << table;
  }
  const auto confirm = SampleOpenArguments::Find("GlacierConfirmDialog");
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->hostTables, std::vector<std::string>{"GlacierEvent"});
}

// The screens of a live scene say which: the world-map tools open over the world screen and wait
// for the entered map, the battle screens for a running battle. Before the scene is up the sweep's
// wait has not ended and the call, handed a fresh screen, leaves it as it is (no world to give it).
TEST(SampleOpenArgumentsTest, AScreenOfALiveSceneWaitsForItsSceneAndIsLeftAloneBeforeIt) {
  BootTestBed bed;
  std::map<std::string, ui::DialogType> registered;
  for (const ui::DialogType& t : DialogRegistry::Types()) registered.emplace(t.name, t);
  const struct {
    const char* name;
    const char* host;
  } cases[] = {{"SlgTileDetailDialog", "SlgWorldDialog"}, {"SlgMigrateListDialog", "SlgWorldDialog"},
               {"SlgCoachOperationDialog", "SlgWorldDialog"}, {"SlgOtherSoldierListDialog", "SlgWorldDialog"},
               {"SlgAssitantDialog", "SlgWorldDialog"}, {"AutoBattleDialog", ""}, {"GameOverDamageDialog", ""}};
  for (const auto& c : cases) {
    const auto sample = SampleOpenArguments::Find(c.name);
    ASSERT_TRUE(sample) << c.name;
    EXPECT_EQ(sample->host, c.host) << c.name;
    ASSERT_TRUE(sample->scene) << c.name << " names no scene";
    EXPECT_FALSE(sample->scene()) << c.name << ": no world map entered and no battle running yet";
    const auto it = registered.find(c.name);
    ASSERT_NE(it, registered.end()) << c.name;
    const std::shared_ptr<ui::UIDialog> screen = it->second.create();
    ASSERT_TRUE(screen) << c.name;
    SampleOpenArguments::Give(*sample, *screen);
  }
}

// The screens of a scene the sweep starts itself say how the player starts it and how he leaves it
// again, and wait for it; the alliance's rally list is opened by a member of the sample alliance,
// who leaves it again after, so that no later screen finds the account in an alliance.
class SampleOpenArgumentsBootedTest : public BootedGameTest {};

TEST_F(SampleOpenArgumentsBootedTest, AScreenOfAStartedSceneStartsItAndLeavesItAgain) {
  for (const char* name : {"CombatInfoDialog", "EvilDialog"}) {
    const auto sample = SampleOpenArguments::Find(name);
    ASSERT_TRUE(sample) << name;
    EXPECT_TRUE(sample->enter) << name << " starts no scene";
    EXPECT_TRUE(sample->leave) << name << " leaves no scene";
    ASSERT_TRUE(sample->scene) << name << " names no scene";
    EXPECT_FALSE(sample->scene()) << name << ": no replay plays and no grid room runs yet";
  }
  const auto rallies = SampleOpenArguments::Find("SlgAssembleDialog");
  ASSERT_TRUE(rallies);
  ASSERT_TRUE(rallies->before);
  ASSERT_TRUE(rallies->leave);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  clan::UnionData& alliance = agent->Get<clan::UnionData>();
  EXPECT_FALSE(alliance.HaveUnion());
  rallies->before();
  EXPECT_TRUE(alliance.HaveUnion()) << "a member of the sample alliance opens the rally list";
  auto leave = rallies->leave();
  ASSERT_TRUE(bed.StepUntil([&] { return leave.IsCompleted(); }));
  EXPECT_FALSE(alliance.HaveUnion()) << "the account is out of the alliance again";
}

}  // namespace
}  // namespace game
