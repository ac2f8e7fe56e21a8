// The world-map requests and the costs of world-map actions. Each request
// fills one message and sends it on the default agent's main connection:
// fire-and-forget, nothing is awaited or retried, and it is dropped while the
// connection is closed; the effect comes back as notifications.
//
//   worldmap::SlgDataHelper::Attack(tileIndex, coachIndex);
//   config::ItemEntity cost = worldmap::SlgDataHelper::GetScoutCost();
//   if (!worldmap::SlgDataHelper::IsUnlock()) ShowLocked();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ItemEntity.h"

namespace pbproto {
enum class SlgMigrateCampType : std::int32_t;
enum class CoachBehaviorCostType : std::int32_t;
enum class ChatChannelType : std::int32_t;
class CampCoachSlot;
}  // namespace pbproto

namespace worldmap {

class AoiEntity;

// A rectangle of the world plane, in world units.
struct SlgRect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool operator==(const SlgRect&) const = default;
};

// What the share tip of the tile screen shares.
struct SlgSareParameter {
  std::int32_t TileIndex = 0;
  std::string Message;
};

class SlgDataHelper {
 public:
  static void EnterWorld();
  static void ReportAoi(const AoiEntity& entity);
  static void ReportAoi(const SlgRect& bounds);
  static void ReportEmptyAoi();
  static void RequestUnitDetailInfo(std::int32_t tileIndex);
  static void Scout(std::int32_t tileIndex);
  // Times: the ordinal of this sweep.
  static void Sweep(std::int32_t coachIndex, std::int32_t tileIndex, std::int32_t times, std::int32_t tag, std::int32_t level);
  static void Attack(std::int32_t tileIndex, std::int32_t coachIndex);
  static void Stationed(std::int32_t tileIndex, std::int32_t coachIndex);
  static void Collect(std::int32_t tileIndex, std::int32_t coachIndex);
  static void CancelCollect(std::int32_t tileIndex);
  static void Migrate(std::int32_t tileIndex, pbproto::SlgMigrateCampType type);
  static void CancelMigrate(std::int32_t tileIndex);
  static void ConfirmMigrate(std::int32_t tileIndex);
  static void ReqFixBeastCar(std::int32_t beastId);
  static void Replenish(std::int32_t campId);
  static void ReqAdjustCar(std::int32_t campId, const std::vector<pbproto::CampCoachSlot>& slots);
  static void RequestCost(pbproto::CoachBehaviorCostType type, std::int32_t tileindex);
  static void Search(std::int32_t searchId, std::int32_t level, bool depleted);
  static void CoachBack(std::int32_t coachIndex);
  static void CoachImmediatelyBack(std::int32_t coachIndex);
  static void StrongholdBack(std::int32_t tileIndex);
  static void Share(const SlgSareParameter& parameter, pbproto::ChatChannelType type);
  static void RequestCastlePlanShowInfo(std::int32_t tileIndex);

  // Item costs from the two-number rule constants (id, count; 0 for a missing number).
  static config::ItemEntity GetScoutCost();
  static config::ItemEntity GetAttackCastleCost();
  static config::ItemEntity GetAssitantCastleCost();
  static config::ItemEntity GetAdventureMigrateCost();
  static config::ItemEntity GetImmediatelyBackCost();
  // Stamina costs scaled by the player's stamina-cost addition.
  static double GetCoachStaminaCost();
  static double GetAttackResCost(bool isProtected);
  static double GetAssembleMonsterCost(std::int32_t tag);
  // The camp building SlgWorldUnlockCamp names has reached its required level.
  static bool IsUnlock();
};

}  // namespace worldmap
