// The sample open arguments of the screens the player opens inside a scene he starts first, and
// leaves after: the heroes' sheet of a replay that plays (the sample arena record, replayed as the
// record screen replays it), the grid room's match (its scene entered as the matchmaking enters
// it), and the alliance's rally list, which a member opens (the demo account joins the sample
// alliance for it and leaves it again, as the server's alliance pushes say), and the season's stage
// rewards once the season was settled, as the leader of a clan or of an alliance sees them.
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/GameAgentBase.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "game/sweep/SampleOpenArgumentsParts.h"
#include "minigame/gridroom/EvilScreens.h"
#include "net/messages/combat.pb.h"
#include "net/messages/slgterritory.pb.h"
#include "platform/tasks/Delay.h"
#include "replay/CombatData.h"
#include "replay/CombatProviders.h"
#include "replay/CombatWorld.h"
#include "replay/ui/CombatDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"

namespace game::detail_SampleOpenArguments {

namespace {

// How long a step of leaving a scene may take: the result screen's open, the scene's unload.
constexpr int kLeaveStepFrames = 300;

// The sample arena record the replay plays (testdata/server/live-screens.json answers its replay
// request with one hero on each side).
constexpr const char* kReplay = "c500";

// The sample alliance the rally list is opened in (that of the rallies' leader, Cid), "Seven".
constexpr const char* kAlliance = "u-7";

// The replay's world while its combat screen shows it; null before the round's screen came.
replay::ICombatWorld* ReplayWorld() {
  auto dialog = std::dynamic_pointer_cast<replay::CombatDialog>(ui::UIDialogManager::Instance().GetDialog("CombatDialog"));
  return dialog && dialog->state == ui::State::Visible ? dialog->_world : nullptr;
}

platform::Task<> WaitFrames(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames && !done(); ++i) co_await platform::Yield();
}

// Leaves the replay as the player does: the sheet closed (the replay's clock runs again), the fight
// skipped to its end, and its result screen left, which leaves the replay's scene.
platform::Task<> LeaveReplay() {
  ui::UIHelper::CloseDialog("CombatInfoDialog");
  if (replay::ICombatWorld* world = ReplayWorld()) world->GameOver();
  auto& dialogs = ui::UIDialogManager::Instance();
  co_await WaitFrames([&] { return dialogs.GetDialog("ArenaGameOverDialog") != nullptr; }, kLeaveStepFrames);
  if (auto result = dialogs.GetDialog("ArenaGameOverDialog")) result->Close();
  co_await WaitFrames([] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); }, kLeaveStepFrames);
  if (view::SceneHelper::HasScene(core::SceneType::Combat, true)) core::Log::Warn("[Sweep] the sample replay did not end");
  // The replay's scene ended the tutorial overlay the home scene showed (it ends itself outside the
  // home scene): the home scene entered again shows home as the sweep found it.
  co_await view::SceneHelper::EnterHomeScene();
}

// Opens `entry`'s screen inside the sample replay: the arena record asked of the server and played,
// as the arena's record screen replays a tapped record, and left after.
void InReplay(SampleOpenArgument& entry) {
  entry.enter = [] {
    replay::CombatHelper::RequestReplay(pbproto::CombatType::Arena, kReplay,
                                        [](const pbproto::CombatFrameInfo& frame, const pbproto::CombatRecordInfo& record) {
                                          std::make_shared<replay::ArenaCombatProvider>(frame, record)->Enter().Forget();
                                        });
  };
  entry.scene = [] { return ReplayWorld() != nullptr; };
  entry.leave = &LeaveReplay;
}

// Leaves the grid room's match: its screen closed and the home scene entered again.
platform::Task<> LeaveGridRoom() {
  ui::UIHelper::CloseDialog("EvilDialog");
  co_await view::SceneHelper::EnterHomeScene();
}

}  // namespace

namespace {

// The cues (testdata/server/sweep-cues.json) of the clan the account leads, by its uid: the
// server's profile push naming the clan and its member push, the account leading two members
// without a class; and of its leaving, the member list emptied and the profile naming no clan.
std::string LedClanCue(const std::string& clanUid) {
  if (clanUid == "c-9") return "clan-nine-led";
  if (clanUid == "u-7") return "clan-seven-led";
  core::Log::Error("[Sweep] no cue of the local server joins the clan " + clanUid);
  return {};
}
constexpr const char* kClanLeft = "clan-left";

}  // namespace

void InClanAsLeader(SampleOpenArgument& entry, const std::string& clanUid) {
  if (const std::string cue = LedClanCue(clanUid); !cue.empty()) entry.cues.push_back(cue);
  entry.leaveCues.insert(entry.leaveCues.begin(), kClanLeft);
}

void AddLiveSampleArguments(SampleArgumentMap& e) {
  // The heroes of either side of a replay that plays, from the combat screen's info button: the
  // sample arena record replayed as the arena's record screen replays a tapped record.
  {
    SampleOpenArgument info = Through<replay::CombatInfoDialog>([](replay::CombatInfoDialog& d) {
      if (replay::ICombatWorld* world = ReplayWorld()) d.Assign(world);
    });
    InReplay(info);
    e["CombatInfoDialog"] = std::move(info);
  }
  // The combat screen itself, over that replay as its round set it up (the map's title, the clock
  // the fight runs): the open finds the round's screen and shows it again.
  {
    SampleOpenArgument combat;
    InReplay(combat);
    e["CombatDialog"] = std::move(combat);
  }
  // The grid room's match of the first level, as the matchmaking opens it once its search is over:
  // the mode's scene entered first, one skin for each of the six players.
  {
    SampleOpenArgument match = Given(minigame::EvilParam(1, {"y", "b", "p", "b", "p", "y"}));
    match.enter = [] { core::ISceneHelper::Current().SwitchScene(core::SceneType::Evil).Forget(); };
    match.scene = [] { return core::ISceneHelper::Current().InScene(core::SceneType::Evil); };
    match.leave = &LeaveGridRoom;
    e["EvilDialog"] = std::move(match);
  }
  // The alliance's rallies, from a rally link of the chat: a member of the sample alliance (or of
  // the clan of that id, in a season before the alliances) asks for them (the server answers two
  // waiting rallies); the account leaves both again after.
  {
    SampleOpenArgument rallies;
    rallies.cues = {"alliance-seven-member"};
    rallies.leaveCues = {"alliance-and-clan-left"};
    e["SlgAssembleDialog"] = std::move(rallies);
  }
  // The season's stage rewards once the season was settled, as the clan's leader sees them: the
  // account leads a clan of two other members (the screen asks the server for their cards) and
  // places them into a class; it leaves the clan and the settlement is gone again after.
  // The settlement: condition 1 reached a minute ago, its classes open for an hour, two members
  // placed (Cid in the first class, his award taken, Dov in the second), the leader not yet; after
  // it a settlement push of none, as before the season's end.
  {
    SampleOpenArgument stage;
    stage.cues = {"season-settled"};
    stage.leaveCues = {"season-settlement-gone"};
    InClanAsLeader(stage, kAlliance);
    e["SlgSeasonStageRewardDialog"] = std::move(stage);
  }
  // The same rewards in a season of alliances, as the alliance's leader sees them once the season
  // was settled: the account leads the sample alliance; it leaves it again after.
  {
    SampleOpenArgument stage;
    stage.cues = {"alliance-seven-led", "season-settled"};
    stage.leaveCues = {"season-settlement-gone", "alliance-left"};
    e["SlgSeasonStageRewardDialogUnion"] = std::move(stage);
  }
}

}  // namespace game::detail_SampleOpenArguments
