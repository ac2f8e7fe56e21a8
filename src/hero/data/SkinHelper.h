// The hero skin rules (Game.Home.SkinHelper): ownership of skins and skin items, a hero's skin red
// dot, which model, background and card component a skin shows, and the summed skin attributes.
//
//   if (hero::SkinHelper::CheckHeroRedpoint(agent, heroId, -1)) ShowDot();
//   std::string model = hero::SkinHelper::GetShowModelBySkinType(skinId, hero::SkinStyle::Mature, heroId);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hero/data/HeroServices.h"
#include "platform/tasks/Task.h"
#include "player/AttrConfigHelper.h"

namespace core {
class GameAgentBase;
}

namespace pbproto {
class SkinInfo;
}

namespace hero {

enum class SkinStyle : std::int32_t { Mature = 0, Cute = 1, Auto = 2 };
enum class SkinUseScene : std::int32_t { None = 0, Rank = 1 };

class SkinHelper {
 public:
  // The first owned skin item whose Value1 is the skin id.
  static bool HasSkinItem(core::GameAgentBase& agent, std::int32_t skinID, std::optional<HeroOwnedItem>* itemInfo);
  static bool HasNewSkinItem(core::GameAgentBase& agent, std::int32_t skinID);
  static bool HeroHasSkinItem(core::GameAgentBase& agent, std::int32_t heroID);
  static bool HasSkin(core::GameAgentBase& agent, std::int32_t skinID);
  static const pbproto::SkinInfo* GetSkinInfo(core::GameAgentBase& agent, std::int32_t skinID);
  static bool IsNewSkin(core::GameAgentBase& agent, std::int32_t skinID);
  static bool HeroHasSkin(core::GameAgentBase& agent, std::int32_t heroID);
  static const pbproto::SkinInfo* GetHeroSkinInfo(core::GameAgentBase& agent, std::int32_t heroID);
  static bool IsHeroConfiguredSkin(std::int32_t heroID);
  static std::vector<std::int32_t> GetConfiguredHeroIDs();
  static std::vector<std::int32_t> GetHeroSkinIDs(std::int32_t heroID);
  // inputSkinID 0: no skin (false); below 0: every skin of the hero; above 0: that skin.
  static bool CheckHeroRedpoint(core::GameAgentBase& agent, std::int32_t heroID, std::int32_t inputSkinID);
  static std::int32_t GetSkinStar(core::GameAgentBase& agent, std::int32_t skinID);
  static std::int32_t GetSkinMaxStar(std::int32_t skinID);
  // Empty for Auto: the caller resolves it first.
  static std::optional<std::string> GetShowModelBySkinType(std::int32_t skinID, SkinStyle skinType, std::int32_t heroId);
  static bool SkinCanShowAdult(std::int32_t skinID);
  static std::string GetShowAdultBgRes(std::int32_t skinID);
  static std::string GetShowQBgRes(std::int32_t skinID);
  static std::string GetShowCareerBgRes(std::int32_t heroID) { return "ui://Role/bg8"; }
  static std::string GetSkinPrefabUrl(std::int32_t heroID, std::int32_t skinID, SkinUseScene useScene);
  static void SendSkinInvertReq(core::GameAgentBase& agent, std::int32_t skinId);
  // The SkinStar attributes of every owned skin at its star, summed per attribute.
  static std::vector<player::AttrCell> GetAllSkinAttr(core::GameAgentBase& agent);
  // Announces the new skins among reward item ids, one pop-up after another, in reward order.
  static void CheckHasNewSkin(core::GameAgentBase& agent, const std::vector<std::int32_t>& rewardItemIds);
  static void ShowAllNewSkinDialog(std::vector<NewSkinPair> ids);
  // Waits 200 ms of game time, then opens the pop-up of `skinInfo`.
  static platform::Task<> ShowNewSkinDialog(NewSkinPair skinInfo, std::function<void(std::vector<NewSkinPair>)> onFinish,
                                            std::vector<NewSkinPair> ids);
  static void OpenSkinInvertDialog(std::int32_t skinId);

 private:
  // The owned skin items (Type ItemBag, SubType ItemSubSkin) with their Value1 and Value4.
  struct SkinItem {
    HeroOwnedItem item;
    std::int32_t skinId = 0;
    std::int32_t heroId = 0;
  };
  static std::vector<SkinItem> SkinItems();
};

}  // namespace hero
