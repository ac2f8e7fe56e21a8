// The housekeeper skin rules every skin screen uses: ownership and stars from the skin node,
// costs and additions from the HousekeeperSkinStar rows (star 0 activates, star s + 1 costs the
// step from s), the model and background resources of a skin, the wear and upgrade requests,
// and the chain of new-skin notices after a reward (each 200 ms after the last one closed).
//
//   if (home::HouseKeeperSkinViewHelper::CanSkinUp(agent, id)) home::HouseKeeperSkinViewHelper::SkinSendReq(agent, id, 2);
//   home::HouseKeeperSkinViewHelper::CheckHasNewHouseKeeperSkin(agent, rewards);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hero/data/HeroServices.h"
#include "hero/data/SkinHelper.h"
#include "platform/tasks/Task.h"
#include "player/AttrConfigHelper.h"

namespace config {
class HousekeeperSkin;
class HousekeeperSkinStar;
}  // namespace config
namespace core {
class GameAgentBase;
}
namespace item {
class ItemWrapInfo;
}
namespace pbproto {
class HousekeeperSkinInfo;
}

namespace home {

// A skin to announce and the reward item that brought it.
using HouseKeeperNewSkin = hero::NewSkinPair;

class HouseKeeperSkinViewHelper {
 public:
  static std::vector<const config::HousekeeperSkin*> GetSkinList();
  static int SkinIdToListIndex(std::int32_t skinId);
  // The worn skin's id (an id, despite the name).
  static std::int32_t GetSkinWearIndex(core::GameAgentBase& agent);
  static int GetSkinWearListIndex(core::GameAgentBase& agent);
  static const config::HousekeeperSkin* GetCurSkinCfg(core::GameAgentBase& agent);
  static const config::HousekeeperSkin* GetSkinCfg(std::int32_t skinId);
  static const config::HousekeeperSkinStar* GetStarCfg(std::int32_t skinId, std::int32_t star);
  static bool GetSkinActive(core::GameAgentBase& agent, std::int32_t skinId);
  static std::int32_t GetSkinStar(core::GameAgentBase& agent, std::int32_t skinId);
  static const pbproto::HousekeeperSkinInfo* GetSkinInfo(core::GameAgentBase& agent, std::int32_t skinId);
  static std::int32_t GetSkinMaxStar(std::int32_t skinId);
  static bool IsSkinDefault(std::int32_t skinId);
  static bool IsDataDirty(core::GameAgentBase& agent);
  static bool SkinCanShowAdult(std::int32_t skinId);
  static std::string GetSkinPrefabUrl(std::int32_t skinId);
  static std::string GetShowModelBySkinType(std::int32_t skinId, hero::SkinStyle skinStyle);
  static std::string GetShowAdultBgRes(std::int32_t skinId);
  static std::string GetShowQBgRes(std::int32_t skinId);
  // Item id -> count of row (skinId, star + add), in the row's order of first appearance.
  static std::vector<std::pair<std::int32_t, std::int32_t>> GetNeedItems(core::GameAgentBase& agent, std::int32_t skinId,
                                                                         std::int32_t add);
  static bool CanSkinUp(core::GameAgentBase& agent, std::int32_t skinId);
  static bool HaveSkinCanUp(core::GameAgentBase& agent);
  static std::vector<player::AttrCell> GetSkinAdditionText(core::GameAgentBase& agent, std::int32_t skinId);
  static std::vector<player::AttrCell> CalculateTotalAddition(core::GameAgentBase& agent);

  // reqType 1 wears, 2 activates or raises one star.
  static void SkinSendReq(core::GameAgentBase& agent, std::int32_t skinID, std::int32_t type);
  static void OpenHouseKeeperSkinDetailDialog(std::int32_t skinId);

  // The reward's housekeeper skin items whose skins are new, announced one after another.
  static void CheckHasNewHouseKeeperSkin(core::GameAgentBase& agent, const std::vector<item::ItemWrapInfo>& itemInfos);
  static bool IsNewSkin(core::GameAgentBase& agent, std::int32_t skinID);
  // The first bag item of the skin is marked new (just received, not yet looked at).
  static bool HasHouseKeeperNewSkinItem(core::GameAgentBase& agent, std::int32_t skinID);
  static void ShowAllNewSkinDialog(std::vector<HouseKeeperNewSkin> ids);
  static platform::Task<> ShowHouseKeeperNewSkinDialog(HouseKeeperNewSkin skinInfo,
                                                       std::function<void(std::vector<HouseKeeperNewSkin>)> callback,
                                                       std::vector<HouseKeeperNewSkin> ids);
};

}  // namespace home
