/*
 * Runs the championship and babel tower providers in a test replay world and checks how their
 * rounds proceed and end: frames played in order, one round dialog per round, and a game over
 * without a frame when there is no uid or the request is dropped. The first four tests start a
 * provider in a ReplayWorldBed, step it, and read the outcome from the provider, the bed and the
 * captured log. The last starts no replay and asks StateId directly for a table of tower
 * situations. Tests that change shared statics, such as the template lookup or the parameter
 * table, put them back at their end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/BabelTowerTable.h"
#include "config/rules/Modes.h"
#include "config/rules/Replay.h"
#include "core/AgentModule.h"
#include "core/testing/LogCapture.h"
#include "hero/data/HeroServices.h"
#include "modes/ModesModule.h"
#include "modes/babel/BabelTowerData.h"
#include "net/messages/combat.pb.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "replay/CombatProviders.h"
#include "replay/testing/ReplayTestKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace replay {
namespace {

// Gives consecutive frames different map ids, so a test can tell from the map which round is
// playing: Frames(3) yields maps 10, 11 and 12.
std::vector<pbproto::CombatFrameInfo> Frames(int n) {
  std::vector<pbproto::CombatFrameInfo> out;
  for (int i = 0; i < n; ++i) out.push_back(*testkit::QuietFrame(10 + i, 100));
  return out;
}

TEST(CombatProvidersTest, ChampRoundsPlayEveryFrameThenTheRoundsEnd) {
  testkit::ReplayWorldBed bed;
  std::vector<pbproto::CombatRecordInfo> records(3);
  auto provider = std::make_shared<ChampRoundsProvider>(Frames(3), records);
  core::LogCapture log;
  CombatWorld& world = bed.Start(provider);
  std::vector<std::int32_t> maps;
  ASSERT_TRUE(bed.StepUntil(
      [&] {
        // The predicate runs many times within a round, so a map is noted only when it differs
        // from the last one noted. This gives one entry per round because neighbouring frames
        // never share a map id.
        if (world.FrameInfo() && (maps.empty() || maps.back() != world.FrameInfo()->MapId))
          maps.push_back(world.FrameInfo()->MapId);
        return provider->RoundIndex() == 3;
      },
      4000, 0.05));
  EXPECT_EQ(maps, (std::vector<std::int32_t>{10, 11, 12}));
  EXPECT_EQ(world.RoundCount(), 3);
  EXPECT_EQ(provider->GetDisplayedPlayerInfo(), nullptr);  // past the list
  // Without its round dialog each round played on; without the rounds' result the replay was left.
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[Combat] ChampRoundsGameOverDialog did not open"));
}

// The championship's round dialog as the rounds open it: what each opening was given.
class RoundStartDialog final : public ui::UIDialog, public ICombatRoundStartView {
 public:
  std::string BindClassName() const override { return "RoundStartDialog"; }
  void Assign(std::int32_t round, const pbproto::CombatFrameInfo& frame, const pbproto::CombatRecordInfo&) override {
    shown.push_back({round, frame.MapId});
  }
  // Static because the dialog manager makes the dialog itself from its type, so the test holds no
  // instance to ask. It outlives a test and is therefore cleared before use.
  static inline std::vector<std::pair<std::int32_t, std::int32_t>> shown;  // round, map
};

TEST(CombatProvidersTest, ChampRoundsShowTheRoundDialogOnceForEachRound) {
  testkit::ReplayWorldBed bed;
  platform::UIPackage::AddPackage("RoundStart")->AddComponentDesc("RoundStart", platform::ObjectDesc{});
  ui::UITemplateRow row;
  row.Name = "CombatRoundStartDialog";
  row.Package = {"RoundStart"};
  row.Component = "RoundStart";
  row.Layer = ui::DialogLayer::Popop;
  // The lookup refers to the local row, so it is taken out again below before row goes out of
  // scope. Other names get null, which leaves the rounds' result dialog without a template.
  ui::UITemplateSource::SetLookup([&row](std::string_view n) { return n == row.Name ? &row : nullptr; });
  ui::UIHelper::InstallHooks();
  ui::UIDialogManager::Instance().Init({ui::MakeDialogType<RoundStartDialog>("CombatRoundStartDialog")}, {});
  RoundStartDialog::shown.clear();

  auto provider = std::make_shared<ChampRoundsProvider>(Frames(3), std::vector<pbproto::CombatRecordInfo>(3));
  bed.Start(provider);
  // The player closes each round's dialog once it is shown; the round then plays.
  ASSERT_TRUE(bed.StepUntil(
      [&] {
        auto dialog = ui::UIDialogManager::Instance().GetDialog("CombatRoundStartDialog");
        // The round waits for its dialog to close, so without this step the round index would stay
        // where it is and StepUntil would run out.
        if (dialog && dialog->state == ui::State::Visible) dialog->Close();
        return provider->RoundIndex() == 3;
      },
      6000, 0.05));
  // Rounds count from 0 and maps from 10, so round 1 must have been shown with map 11. A dialog
  // opened twice for a round would add a pair and fail the comparison.
  const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {{0, 10}, {1, 11}, {2, 12}};
  EXPECT_EQ(RoundStartDialog::shown, expected);
  ui::UIDialogManager::Instance().CloseAllPop();
  ui::UITemplateSource::SetLookup(nullptr);
  platform::UIPackage::RemoveAllPackages();
}

// With no uid the first Preparing already yields no frame; the world logs the failed request and
// goes straight to GameOver, where the missing result dialog is logged as well.
TEST(CombatProvidersTest, ALazyProviderOverNoUidGivesNoFrame) {
  testkit::ReplayWorldBed bed;
  auto provider = std::make_shared<BabelTowerCombatProvider>(std::vector<std::string>{});
  core::LogCapture log;
  bed.Start(provider);
  bed.StepFrames(3);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Combat] replay::BabelTowerCombatProvider RequestFrameInfo failed"));
  EXPECT_EQ(bed.State(), CombatState::GameOver);
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[Combat] BabelTowerGameOverDialog did not open"));
  EXPECT_EQ(provider->GetFrameInfo(0), nullptr);
}

// A round whose request is dropped unanswered (here: no combat node keeps it; in play, the next
// request replaces it) ends without a frame instead of waiting for good with its provider.
TEST(CombatProvidersTest, ALazyRoundWhoseRequestIsDroppedEndsWithoutAFrame) {
  testkit::ReplayWorldBed bed;
  auto provider = std::make_shared<BabelTowerCombatProvider>(std::vector<std::string>{"u-1"});
  core::LogCapture log;
  bed.Start(provider);
  ASSERT_TRUE(bed.StepUntil([&] { return bed.State() == CombatState::GameOver; }, 10));
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Combat] replay::BabelTowerCombatProvider RequestFrameInfo failed"));
  EXPECT_EQ(provider->GetFrameInfo(0), nullptr);
}

TEST(CombatProvidersTest, TheTowersStateIds) {
  core::AgentModule module{"CombatProvidersTest"};
  modes::RegisterModesModule(module);
  player::PlayerTestBed bed;
  bed.Agent().Get<modes::BabelTowerData>();
  bed.LogIn("t-ann");
  // Three floors follow the header and its blank lines: 1 and 3 have Type 1, 2 has Type 2. Floor
  // 4, used by the last case, has no row.
  player::LoadCsvText(config::BabelTowerTable::Instance(), "ID,Season,Type,PreSectionID\n\n\n\n1,1,1,0\n2,1,2,0\n3,1,1,0\n");
  const auto savedFree = config::ParameterTable::BabelTowerFreeNumPerDay;
  const auto savedCost = config::ParameterTable::BabelTowerCombatCost;
  config::ParameterTable::BabelTowerFreeNumPerDay = 1;
  config::ParameterTable::BabelTowerCombatCost = {9, 2};
  std::int64_t tickets = 0;
  // Reads tickets by reference, so each case sets its own amount by assigning the local. Money id
  // 9 matches the first number of the combat cost {9, 2}.
  hero::HeroServices::Get().moneyNum = [&](std::int32_t id) -> std::int64_t { return id == 9 ? tickets : 0; };
  auto& tower = bed.Agent().Get<modes::BabelTowerData>();
  const struct {
    bool win;
    std::int32_t floor, made;
    std::int64_t tickets;
    std::int32_t state;
  } cases[] = {{false, 1, 0, 0, 1}, {true, 1, 0, 0, 0}, {true, 2, 0, 0, 2},
               {true, 3, 1, 0, 2},  {true, 3, 1, 2, 0}, {true, 4, 0, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.floor) + " " + std::to_string(c.made));
    tower.isWin = c.win;
    tower.BabelTowerID = c.floor;
    tower.TodayChallengeNum = c.made;
    tickets = c.tickets;
    EXPECT_EQ(BabelTowerCombatProvider::StateId(), c.state);
  }
  // The function refers to the local tickets and must not outlive this test.
  hero::HeroServices::Get().moneyNum = nullptr;
  config::ParameterTable::BabelTowerFreeNumPerDay = savedFree;
  config::ParameterTable::BabelTowerCombatCost = savedCost;
  config::BabelTowerTable::Instance().Unload();
}

}  // namespace
}  // namespace replay
