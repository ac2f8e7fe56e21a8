// The relic completion tips, the relic request and the relic rules: level-up and star-up
// checks with the optional conversion of lower materials (per-user "RelicUpgrade" 1), the
// level-up cost text, halo attribute keys, the active suit skills, the pieces still needed
// and the red dots. The tips open the "RelicCompleteTip" screen by row name (or take the open
// one) a frame after the push and hand it the suit or the multipliers through IRelicCompleteTip.
//
//   gear::RelicHelper::RelicCallSer(agent, relicId, pbproto::RelicRequestType::RelicReqStarUp, "");
//   bool dot = gear::RelicHelper::GetRelicRed(agent);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gear/relics/RelicWrapInfo.h"
#include "platform/tasks/Task.h"
#include "player/AttrConfigHelper.h"

namespace core {
class GameAgentBase;
}
namespace config {
class Relic;
class RelicLevel;
}  // namespace config
namespace pbproto {
class IRelicInfo;
enum class RelicRequestType : std::int32_t;
}  // namespace pbproto
namespace ui {
class UIDialog;
}

namespace gear {

// The completion tip screen (RelicCompleteTip).
class IRelicCompleteTip {
 public:
  virtual ~IRelicCompleteTip() = default;
  virtual void SetSuit(std::int32_t suitId, std::int32_t level) = 0;
  virtual void SetMul(const std::map<std::int32_t, std::int32_t>& mul) = 0;
};

class RelicHelper {
 public:
  // One suit tip per entry, each started without waiting.
  static void ShowSuitTip(const std::map<std::int32_t, std::int32_t>& suits);
  static platform::Task<std::shared_ptr<ui::UIDialog>> ShowRelicSuitCompleteTip(std::int32_t suitId, std::int32_t level);
  // Null at once for an empty map. The map is a copy: a later push does not change what it shows.
  static platform::Task<std::shared_ptr<ui::UIDialog>> ShowRelicMulCompleteTip(std::map<std::int32_t, std::int32_t> mul);
  static void RelicCallSer(core::GameAgentBase& agent, std::int32_t relicId, pbproto::RelicRequestType type,
                           const std::string& param);

  // Item counts in the order items were first named.
  using ItemCounts = std::vector<std::pair<std::int32_t, std::int64_t>>;
  using AttrMap = std::map<std::int32_t, double>;

  // The draws already made in a draw pool (DrawCardHelper.GetHadDrawNum). Empty: 0.
  static inline std::function<std::int64_t(core::GameAgentBase&, std::int32_t poolId)> HadDrawNum;
  // Relic id → pieces still missing for the top star (SetRelicPiece).
  static inline std::map<std::int32_t, std::int64_t> RelicMaxNeedPiece;

  static void SetRelicPiece(core::GameAgentBase& agent);
  // The available stock: each item of RelicMoneyList with the count held.
  static ItemCounts AvailableItems(core::GameAgentBase& agent);
  // Whether every required entry can be paid, converting a shortage into the next lower
  // material of RelicMoneyList (Compose of it per missing unit); each material used is taken
  // from the stock, so two needs never count one stock twice.
  static bool CanUpgrade(const ItemCounts& requiredItems, ItemCounts availableItems, ItemCounts& consumedItems);
  static bool TryCombine(ItemCounts& availableItems, std::int32_t id, std::int64_t num, ItemCounts& consumedItems,
                         const std::map<std::int32_t, std::int32_t>& combineRule);
  static bool CanStarUp(core::GameAgentBase& agent, const pbproto::IRelicInfo* info);
  static bool CanLevelUp(core::GameAgentBase& agent, const pbproto::IRelicInfo* info);
  // The level-up panel: star reached, items payable, the cost text of the request ("id;count"
  // entries joined by "|") and the summed needs; `paid`, when given, gets the pairs the cost text
  // names.
  static void RelicCanUp(core::GameAgentBase& agent, const config::RelicLevel& lvConfig, const pbproto::IRelicInfo& relic,
                         bool& checkOK, bool& checkItemsOK, std::string& LvCost, ItemCounts& needItems,
                         ItemCounts* paid = nullptr);
  // The halo attribute of a relic at a star: its AdditionID, plus career × 1000 or race × 10000.
  // A relic's attributes at (quality, level, star): the level row's pairs of its AttrType, each
  // raised by the star row's factor (Attack by AttackFactor, HPMax by HPMaxFactor); empty below star 0.
  static AttrMap GetAttrCell(std::int32_t id, std::int32_t qua, std::int32_t level, std::int32_t star);
  // The cells of GetAttrCell with a value above 0.
  static std::vector<player::AttrCell> GetRelicAttrCell(std::int32_t id, std::int32_t qua, std::int32_t level, std::int32_t star);
  // Adds the flat (type, value) pairs whose type is in filterIds into dict (a trailing entry is ignored).
  static void CombinAttrs(const std::vector<double>& attr, AttrMap& dict, const std::vector<std::int32_t>& filterIds,
                          bool skipZero);
  // The total relic bonus: group 0 the base attributes (RelicAttList first, at 0), group 1 the
  // others; every owned relic's attributes and halo, and every suit's highest completed level.
  static std::map<std::int32_t, AttrMap> SortAllAdditon(core::GameAgentBase& agent);
  // Before/after cells of GetAttrCell for the next level, or the next star (zeros left out).
  static std::vector<player::AttrCell> GetRelicLvUpBaseAttrCell(const RelicWrapInfo& info);
  static std::vector<player::AttrCell> GetRelicStarUpBaseAttrCell(const RelicWrapInfo& info);
  // The suit's Relic rows; none for suit 0.
  static std::vector<const config::Relic*> GetSuit(std::int32_t suitId);

  // ---- Groupings of the relic screens (season filter 0: every relic); groups in the stated
  // order, relics in the order of their source ----
  using RelicGroups = std::vector<std::pair<std::int32_t, std::vector<RelicWrapInfo>>>;
  // Owned relics whose quality has RelicLevel rows, by quality, highest first.
  static RelicGroups GetHaveRelicData(core::GameAgentBase& agent, std::int32_t type);
  // Every relic of the season's quality groups, by quality, highest first.
  static RelicGroups GetHandbookRelicData(core::GameAgentBase& agent, std::int32_t type);
  // Owned relics that can star up (level up), by relic type + 6, ascending.
  static RelicGroups GetStarUpRelicData(core::GameAgentBase& agent, std::int32_t type);
  static RelicGroups GetLevelUpRelicData(core::GameAgentBase& agent, std::int32_t type);

  static AttrMap GetHaloAtt(std::int32_t id, std::int32_t star, std::int32_t mul);
  // Adds an attribute map into the total (group 0 base attributes, 1 the others); a key
  // without an AttributeText row is skipped.
  static void MultiplyDic(std::map<std::int32_t, AttrMap>& allAttDaa, const AttrMap& attr);
  // Suit id (descending) → the suit's relics that exist in the player's season.
  static std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> GetSuitRelicData(core::GameAgentBase& agent,
                                                                                          std::int32_t type);
  static std::vector<std::int32_t> GetSuitSkill(core::GameAgentBase& agent);
  // 0 none, 1 a star-up can be paid, 2 a level-up can.
  static std::int32_t RelicRedCanUp(core::GameAgentBase& agent, bool checkStarUp, bool checkLevelUp);
  // Both dots of the relic tabs in one pass over the records: some relic can pay its star-up
  // (RelicRedCanUp(agent, true, false) == 1) and some relic can pay its level-up
  // (RelicRedCanUp(agent, false, true) == 2).
  struct RelicUpDots {
    bool starUp = false;
    bool levelUp = false;
  };
  static RelicUpDots RelicRedDots(core::GameAgentBase& agent);
  // The relic draw pool of the player's season: RelicDrawId[0] below season 1, else
  // RelicDrawId[min(season, count) - 1]; none while the list is empty.
  static std::optional<std::int32_t> SeasonDrawPool(core::GameAgentBase& agent);
  static bool GetRelicDrawRed(core::GameAgentBase& agent);
  static bool GetRelicRed(core::GameAgentBase& agent);
};

}  // namespace gear
