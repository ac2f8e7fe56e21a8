// The own territory: its limits in the current world-map season stage (whether the clan, or the
// alliance, already holds as many castles as the stage allows, and as many temporary ones; the
// caller hands in the territory's castles, which the world map keeps, and the current stage), and
// its requests. In alliance mode (UnionServices.useUnion) a territory request goes out as the
// alliance's SlgUnionTerritoryRequest of the same operation, otherwise as SlgTerritoryRequest.
//
//   if (clan::ClanPowerHelper::OccupyFull(castles.size(), stage)) AskFirst();
//   clan::ClanPowerHelper::RequestSlgTerritoryRequest(agent, StageBox, {awardId, grade});  // a stage award
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace config {
class SlgSeasonStage;
}
namespace core {
class GameAgentBase;
}
namespace pbproto {
enum class SLGTerritorialOperationType : std::int32_t;  // slgterritory.pb.h
}

namespace clan {

class ClanPowerHelper {
 public:
  // The territory holds at least the stage's CastleLimit castles; true without a stage.
  static bool OccupyFull(std::size_t ownCastles, const config::SlgSeasonStage* stage);
  // The castles whose temporary end time is set (not 0) number at least the stage's
  // TempCastleLimit; true without a stage.
  static bool TempOccupyFull(std::span<const std::uint32_t> tempEndTimes, const config::SlgSeasonStage* stage);

  // One territory operation with its integer parameters (none: no element is sent; the string
  // list stays empty) on the main connection. In alliance mode the operation goes out in its
  // alliance form (Info as UnionInfo, StageBox as StageAward, DrawProduce as the alliance's
  // DrawProduce 6); an operation without one (the prosperity quest query) always goes out as
  // SlgTerritoryRequest.
  static void RequestSlgTerritoryRequest(core::GameAgentBase& agent, pbproto::SLGTerritorialOperationType type,
                                         std::vector<std::int32_t> intParams = {});
  // Gives up the castle on the tile; in alliance mode through GiveupCastle.
  static void GiveUp(core::GameAgentBase& agent, std::int32_t tileIndex);
  // The alliance's give-up (SlgUnionOperationType_GiveUp [tile]); nothing outside alliance mode.
  static void GiveupCastle(core::GameAgentBase& agent, std::int32_t tileIndex);
  // Makes the castle on the tile the main castle; in alliance mode through UnionHelper::SetMainCity.
  static void SetMainCity(core::GameAgentBase& agent, std::int32_t tileIndex);
  // A stage award the server lists for the territory (the current stage's awards of the clan's
  // grade, as the territory state and the alliance pushes give them) is not yet taken. The caller
  // adds the unlock of ClanPowerAward.
  static bool CheckCanGetAwardRedDot(core::GameAgentBase& agent);
  // Takes today's day box; collects the castles' produce.
  static void RewardGetReq(core::GameAgentBase& agent);
  static void ProduceGetReq(core::GameAgentBase& agent);
};

}  // namespace clan
