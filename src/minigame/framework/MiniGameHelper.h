// The operations every mini-game shares outside its dialog: the advertised mini-game id, the
// stored progress and its report (sent only when a level beats it), the launch without a level
// choice, the chaining of a mixed row's games, and the two analytics events.
//
//   if (minigame::MiniGameHelper::MixedGameId < 1) minigame::MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass,
//   award, 3); minigame::MiniGameHelper::InMiniGame(minigame::MiniGameHelper::MiniGameId(), 0);
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "net/messages/minigame.pb.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace platform {
class GLoader3D;
}

namespace config {
struct MiniGame;
}

namespace minigame {

// The "state" of the "mini_game" event.
enum class MiniGameState : std::int32_t { Join = 0, Exit = 1 };

// The "operate_state" of the "mini_game_evil" event (sent by the grid room mode).
enum class EvilState : std::int32_t {
  Join = 0,
  Exit = 1,
  Group = 2,
  Match = 3,
  AdJoin = 4,
  FindRoomStart = 5,
  FindRoomEnd = 6,
  BattleJoin = 7,
  BattleWave = 8,
  BattleExit = 9,
};

class MiniGameHelper {
 public:
  // The mixed MiniGame row whose games are played in sequence; 0 when none. Written only by the
  // launch flows (level choice, the tutorial back button, InMiniGame); never cleared at a
  // sequence's end.
  static inline std::int32_t MixedGameId = 0;

  // A game that is a mode with screens of its own (the grid room, 65) opens through these
  // instead of its dialog row: filled by the mode at start-up; a game without them is refused.
  struct ModeOpening {
    std::function<void()> fromEntrance;  // MiniGameEntrance::GoMiniGame
    std::function<void()> atLogin;       // InMiniGame (the tutorial's launch by id)
  };
  static inline std::map<std::int32_t, ModeOpening> ModeOpenings;

  // AdMiniGameId(true) and AdMiniGameId(false).
  static std::int32_t MiniGameId() { return AdMiniGameId(true); }
  static std::int32_t MiniGameIdNoSave() { return AdMiniGameId(false); }
  // 0 with EnableMiniGameGuide off; with needSave a positive per-user device value under the
  // key MiniGameAutoKeySave wins; otherwise DefaultMiniGameId (any value, negative included).
  static std::int32_t AdMiniGameId(bool needSave);

  // The row of the id, or null (table not loaded or no row).
  static const config::MiniGame* Row(std::int32_t id);

  // The stored Level (Pass) or DrawLevel (Draw) of the award id; 0 for another type or no record.
  static std::int32_t GetInt(pbproto::MiniGameReqType reqType, std::int32_t id);
  // Sends the report only when `level` is above the stored value. The stored value changes only
  // with the server's push, so a repeat before it is sent again.
  static void CallSer(pbproto::MiniGameReqType reqType, std::int32_t id, std::int32_t level);
  static void BaseCallSer(pbproto::MiniGameReqType reqType, std::int32_t id, std::int32_t level);

  // Opens mini-game `id` at the zero-based level index without the level choice, fire and
  // forget. A mixed row opens its first game under the mixed row's id. No row: nothing opens.
  static void InMiniGame(std::int32_t id, std::int32_t level);
  static platform::Task<> InMiniGameAsync(std::int32_t id, std::int32_t level);
  // The level choice calls it whenever it is shown; nothing to do.
  static void CheckOpenReward() {}
  // PlayerValueSetRequest{157, 0, MiniGameId}: the mini-game the player came in with. Sent only
  // when that id has a MiniGame row (the id comes from a device value).
  static void SendSetPlayerValue();

  // "mini_game" with "game_id", "level", "state", in that order.
  static void TrackMiniGameEvent(std::int32_t miniGameId, std::int32_t level, MiniGameState state);
  // "mini_game_evil" with "operate_state", "level", "wave".
  static void TrackEvilEvent(std::int32_t level, EvilState state, std::int32_t wave);

  // Whether `gameId` is the last game of the running mixed row (false without one).
  static bool IsMixedLastGame(std::int32_t gameId);
  // After game `gameId` of a mixed row was won at level number `curLevel`: closes it and opens
  // the next game at the same level index, or after the last one reports the row's pass under
  // the mixed row's AwardId. Fire and forget.
  static void JumpToNextMiniGame(std::int32_t gameId, std::int32_t curLevel);
  static platform::Task<> JumpToNextMiniGameAsync(std::int32_t gameId, std::int32_t curLevel);
  // Plays the change effect for 1.5 s, waits 1.5 s of game time, then JumpToNextMiniGame. A
  // cancelled token (the game dialog closed meanwhile) ends the wait without the jump.
  static platform::Task<> ChangeToOtherGame(platform::GLoader3D* changeVfx, std::int32_t miniGameId, std::int32_t miniGameLevel,
                                            platform::CancellationToken token = {});

  static constexpr double kChangeSeconds = 1.5;
};

}  // namespace minigame
