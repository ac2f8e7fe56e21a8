/*
 * Works out the advertised mini-game, reads stored progress, sends requests, opens games and moves
 * a mixed row on from game to game. Progress comes from MiniGameData and is not written here:
 * requests leave through the main connection. MixedGameId links launching and chaining:
 * InMiniGameAsync sets it, MixedRow resolves it to a row, and without such a row IsMixedLastGame
 * returns false and the jump does nothing. InMiniGame and JumpToNextMiniGame start their Async
 * versions without waiting for them.
 */
#include "minigame/framework/MiniGameHelper.h"

#include <algorithm>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>
#include "config/MiniGameTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/Game.h"
#include "data/params/MinigameFramework.h"
#include "minigame/framework/MiniGameData.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/playervalue.pb.h"
#include "platform/tasks/Delay.h"
#include "player/UserLocalStorageHelper.h"
#include "quest/model/MiniGameViews.h"
#include "sdk/TrackHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"

namespace minigame {

namespace {

void SendOnMain(const pbproto::Message& msg) {
  core::GameAgent* agent = core::GameAgent::Default();
  // Without a default agent there is no connection to use, and the message is dropped silently.
  if (!agent) return;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, msg);
}

// The position of `id` in the list, -1 when absent.
std::int32_t IndexOf(const std::vector<std::int32_t>& list, std::int32_t id) {
  auto it = std::find(list.begin(), list.end(), id);
  return it == list.end() ? -1 : static_cast<std::int32_t>(it - list.begin());
}

// The running mixed row, or null (none running, no row, or not a mixed row).
const config::MiniGame* MixedRow() {
  if (MiniGameHelper::MixedGameId <= 0) return nullptr;
  const config::MiniGame* row = MiniGameHelper::Row(MiniGameHelper::MixedGameId);
  if (!row) {
    core::Log::Warn("[MiniGame] mixed game " + std::to_string(MiniGameHelper::MixedGameId) + " has no MiniGame row");
    return nullptr;
  }
  return row->IsMixed == 1 ? row : nullptr;
}

// Opens the dialog the registry knows under `name` (an unknown name is logged and refused by the
// dialog manager) and assigns it when it is a game.
platform::Task<std::shared_ptr<ui::UIDialog>> OpenGame(const std::string& name) {
  // Assign is left to the callers, which know the id and level. An empty name gives them a null
  // dialog, and their casts let that pass.
  if (name.empty()) co_return nullptr;
  co_return co_await ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig(name));
}

}  // namespace

std::int32_t MiniGameHelper::AdMiniGameId(bool needSave) {
  if (!config::ClientParameterTable::EnableMiniGameGuide) return 0;
  if (needSave) {
    // The fallback -1 stands for a missing key. Only a positive stored id wins: a stored 7 beats
    // the default, while 0 or a negative value falls through to it.
    const std::int32_t stored = player::UserLocalStorageHelper::GetInt(config::ClientParameterTable::MiniGameAutoKeySave, -1);
    if (stored > 0) return stored;
  }
  return config::ClientParameterTable::DefaultMiniGameId;
}

const config::MiniGame* MiniGameHelper::Row(std::int32_t id) {
  const config::MiniGameTable& table = config::MiniGameTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

std::int32_t MiniGameHelper::GetInt(pbproto::MiniGameReqType reqType, std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return 0;
  // The id is an award id, the key of the progress records, and not a game id.
  const pbproto::MiniInfo* info = agent->Get<MiniGameData>().Find(id);
  if (!info) return 0;
  switch (reqType) {
    case pbproto::MiniGameReqType::MiniGameReqPass:
      return info->Level;
    case pbproto::MiniGameReqType::MiniGameReqDraw:
      return info->DrawLevel;
    default:
      return 0;
  }
}

void MiniGameHelper::CallSer(pbproto::MiniGameReqType reqType, std::int32_t id, std::int32_t level) {
  // The comparison is strict: with 3 stored, level 3 sends nothing and level 4 is sent. A missing
  // record counts as 0, so level 1 is the first that can go out.
  if (GetInt(reqType, id) < level) BaseCallSer(reqType, id, level);
}

// Sends without comparing with the stored progress; CallSer is the variant that compares.
void MiniGameHelper::BaseCallSer(pbproto::MiniGameReqType reqType, std::int32_t id, std::int32_t level) {
  pbproto::MiniGameRequest req;
  req.reqType = reqType;
  req.ID = id;
  req.Level = level;
  core::Log::Info("[MiniGame] MiniGameRequest reqType " + std::to_string(static_cast<std::int32_t>(reqType)) + " ID " +
                  std::to_string(id) + " Level " + std::to_string(level));
  SendOnMain(req);
}

void MiniGameHelper::InMiniGame(std::int32_t id, std::int32_t level) { InMiniGameAsync(id, level).Forget(); }

platform::Task<> MiniGameHelper::InMiniGameAsync(std::int32_t id, std::int32_t level) {
  // A registered opening takes over completely: it receives neither id nor level, and MixedGameId
  // stays as it was.
  if (auto mode = ModeOpenings.find(id); mode != ModeOpenings.end() && mode->second.atLogin) {
    mode->second.atLogin();
    co_return;
  }
  // The scene of game 1 has no client here yet; the grid room (65) opens only through its mode's
  // opening.
  if (id == 1 || id == 65) {
    core::Log::Warn("[MiniGame] InMiniGame " + std::to_string(id) + ": its mode is not available, nothing opened");
    co_return;
  }
  const config::MiniGame* row = Row(id);
  if (!row) {
    core::Log::Warn("[MiniGame] InMiniGame " + std::to_string(id) + ": no MiniGame row");
    co_return;
  }
  // Holds a copy of the dialog name, so nothing after the wait below has to read the table row
  // again.
  std::string name;
  if (row->IsMixed == 1) {
    MixedGameId = id;
    const config::MiniGame* first = row->MixGameIds.empty() ? nullptr : Row(row->MixGameIds.front());
    if (!first) {
      core::Log::Warn("[MiniGame] InMiniGame " + std::to_string(id) + ": the mixed row has no first game");
      co_return;
    }
    name = first->UIName;
  } else {
    // Ends the mark of an earlier sequence, so that this game's win is not chained to it.
    MixedGameId = 0;
    name = row->UIName;
  }
  auto dialog = co_await OpenGame(name);
  // For a mixed row the dialog belongs to the first game but the id passed is the row's: row 8
  // with games 2 and 3 opens game 2's dialog and assigns 8. A null dialog, or one that is not a
  // game, is left unassigned.
  if (auto* game = dynamic_cast<quest::IMiniGameIn*>(dialog.get())) game->Assign(id, level);
}

void MiniGameHelper::SendSetPlayerValue() {
  const std::int32_t id = MiniGameId();
  // The id can be 0 or negative when nothing is advertised; requiring a row stops such an id
  // before the unsigned cast below, as long as the table holds no such row.
  if (!Row(id)) {
    core::Log::Warn("[MiniGame] SendSetPlayerValue: " + std::to_string(id) + " is no mini-game, not sent");
    return;
  }
  pbproto::PlayerValueSetRequest req;
  req.type = pbproto::PlayerValueType::PlayerValuePlayerModel;
  req.subType = 0;
  req.value = static_cast<std::uint64_t>(id);
  SendOnMain(req);
}

void MiniGameHelper::TrackMiniGameEvent(std::int32_t miniGameId, std::int32_t level, MiniGameState state) {
  platform::AnalyticsProps props = platform::AnalyticsProps::object();
  props["game_id"] = miniGameId;
  props["level"] = level;
  props["state"] = static_cast<std::int32_t>(state);
  sdk::TrackHelper::TrackEvent("mini_game", std::move(props));
}

void MiniGameHelper::TrackEvilEvent(std::int32_t level, EvilState state, std::int32_t wave) {
  platform::AnalyticsProps props = platform::AnalyticsProps::object();
  props["operate_state"] = static_cast<std::int32_t>(state);
  props["level"] = level;
  props["wave"] = wave;
  sdk::TrackHelper::TrackEvent("mini_game_evil", std::move(props));
}

bool MiniGameHelper::IsMixedLastGame(std::int32_t gameId) {
  const config::MiniGame* row = MixedRow();
  if (!row) return false;
  // For games 2 and 3, game 2 gives 0 + 1 >= 2, false, and game 3 gives 1 + 1 >= 2, true. An id
  // outside this list has index -1 and gives false.
  return IndexOf(row->MixGameIds, gameId) + 1 >= static_cast<std::int32_t>(row->MixGameIds.size());
}

void MiniGameHelper::JumpToNextMiniGame(std::int32_t gameId, std::int32_t curLevel) {
  JumpToNextMiniGameAsync(gameId, curLevel).Forget();
}

platform::Task<> MiniGameHelper::JumpToNextMiniGameAsync(std::int32_t gameId, std::int32_t curLevel) {
  const config::MiniGame* row = MixedRow();
  if (!row) co_return;
  const std::int32_t i = IndexOf(row->MixGameIds, gameId);
  if (i + 1 >= static_cast<std::int32_t>(row->MixGameIds.size())) {
    // Only the end of the sequence is reported, under the row's award id; the earlier games move
    // on without a report. CallSer still drops a level that is not above the stored one.
    CallSer(pbproto::MiniGameReqType::MiniGameReqPass, row->AwardId, curLevel);
    co_return;
  }
  if (const config::MiniGame* current = Row(gameId)) {
    // The finished game's dialog is closed before the next one opens; if it is no longer open
    // there is nothing to do.
    if (auto open = ui::UIDialogManager::Instance().GetDialog(current->UIName)) open->Close();
  }
  const std::int32_t nextId = row->MixGameIds[static_cast<std::size_t>(i + 1)];
  const config::MiniGame* next = Row(nextId);
  if (!next) {
    core::Log::Warn("[MiniGame] mixed game " + std::to_string(row->ID) + ": game " + std::to_string(nextId) +
                    " has no MiniGame row");
    co_return;
  }
  // Copied because it is needed again after the wait.
  const std::string name = next->UIName;
  co_await OpenGame(name);
  // Looked up again by name, so Assign reaches the dialog the manager holds once opening has
  // finished.
  auto dialog = ui::UIDialogManager::Instance().GetDialog(name);
  // curLevel is a level number and Assign takes an index: a win at level 4 passes 3, so the next
  // game plays level 4 too. Here the game's own id is passed, not the mixed row's.
  if (auto* game = dynamic_cast<quest::IMiniGameIn*>(dialog.get())) game->Assign(nextId, curLevel - 1);
}

platform::Task<> MiniGameHelper::ChangeToOtherGame(platform::GLoader3D* changeVfx, std::int32_t miniGameId,
                                                   std::int32_t miniGameLevel, platform::CancellationToken token) {
  // The effect is started and not awaited; the delay of the same length covers it. A null loader
  // skips the visuals but keeps the delay.
  if (changeVfx) ui::PlayVFXOneShot(changeVfx, static_cast<float>(kChangeSeconds));
  try {
    co_await platform::Delay(kChangeSeconds, token);
  } catch (const std::exception&) {
    // The game closed during the effect: its chain ends with it.
    co_return;
  }
  // The token may be cancelled without the delay throwing, so it is checked once more before
  // another game is opened.
  if (token.IsCancellationRequested()) co_return;
  // Not awaited, so this task ends before the next game has opened.
  JumpToNextMiniGame(miniGameId, miniGameLevel);
}

}  // namespace minigame
