// The speed-up of a running camp queue (a research, a building level-up, the beast
// training, the hospital's cure): one strategy per queue kind behind ISpeedUpStrategy
// says when the queue ends, which items fit it and how the speed-up is sent;
// SlgSpeedHelper is the one door the screens and the camp rules use.
//
//   auto own = camp::SlgSpeedHelper::GetSpeedNormalItemList(camp::SpeedUpType::Hospital);
//   camp::SlgSpeedHelper::ReqByType(items, camp::SpeedUpType::Building, 10101);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pbproto {
class AccelerateItem;
}

namespace camp {

enum class SpeedUpType : std::int32_t { Academy = 1, Building = 2, Beast = 3, Hospital = 4 };

class ISpeedUpStrategy {
 public:
  virtual ~ISpeedUpStrategy() = default;
  // Unix seconds at which the queue ends (0 or below: none runs).
  virtual std::int64_t GetResearchTime(std::int32_t talentId) = 0;
  virtual void RequestSpeedUpList(std::int32_t talentId, const std::vector<pbproto::AccelerateItem>& items) = 0;
  virtual void RequestSpeedUpSingle(std::int32_t talentId, const pbproto::AccelerateItem& item) = 0;
  // The kind's own items, then the general ones.
  virtual std::vector<std::int32_t> GetSpeedItemList() = 0;
  // The kind's own items.
  virtual std::vector<std::int32_t> GetSpeedNormalItemList() = 0;
  virtual std::string Icon(std::int32_t talentId) = 0;
  virtual std::string Name(std::int32_t talentId) = 0;
  virtual std::int32_t TalentLevel(std::int32_t talentId) = 0;
};

class SpeedUpStrategyFactory {
 public:
  // The strategy of the kind; null for a value outside 1 to 4.
  static ISpeedUpStrategy* GetStrategy(SpeedUpType type);
};

class SlgSpeedHelper {
 public:
  static std::optional<std::vector<std::int32_t>> GetSpeedItemList(SpeedUpType type);
  static std::optional<std::vector<std::int32_t>> GetSpeedNormalItemList(SpeedUpType type);
  static std::int64_t GetResearchTime(SpeedUpType type, std::int32_t talentId);
  static std::string GetIcon(SpeedUpType type, std::int32_t talentId);
  static std::string GetName(SpeedUpType type, std::int32_t talentId);
  static std::int32_t GetTalentLevel(SpeedUpType type, std::int32_t talentId);
  static void ReqByType(const std::vector<pbproto::AccelerateItem>& items, SpeedUpType type, std::int32_t talentId);
  static void ReqByType(const pbproto::AccelerateItem& item, SpeedUpType type, std::int32_t talentId);
};

}  // namespace camp
