// What the item rules need of subsystems built after them, filled at start-up by
// those that own it: the hero roster's size and its roster-full box, the hero
// preview, the detail tips of other features, and region red-packet hours. An
// empty slot answers the neutral value: no heroes, nothing opens, closed.
//
//   item::ItemServices::Get().heroCount = [&agent] { return hero::HeroMaxData::GetHeroCount(agent); };
//   item::ItemServices::Get().openTip = [](item::ItemTipKind kind, std::int32_t id) { ... };
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "player/AttrConfigHelper.h"

namespace platform {
class GComponent;
}

namespace item {

// The detail tips that belong to other features, opened by ItemHelper's tip chooser.
enum class ItemTipKind {
  Gemstone,   // GemShopDetailDialog (id: the item id; the tip reads Value1 to Value3 of its row)
  Accessory,  // PartDetailDialog (id: the item id, its Accessory row)
  Equip,      // EquipDetailDialog as a bubble (id: the row ID)
  Jewelry,    // JewelryPreviewDetailTip
  HeroSkin,   // HeroSkinDetailDialog
  CampSkin,   // CampSkinDetailDialog
  WallSkin,   // WallDetailDialog
  SlgSkin,    // SlgSkinPreviewDialog
  SlgFlag,    // SlgFlagPreviewDialog
};

class ItemWrapInfo;

struct ItemServices {
  // HeroMaxData.GetHeroCount: the heroes the player owns.
  std::function<std::int64_t()> heroCount;
  // Opens HeroBagMaxDialog (not awaited).
  std::function<void()> openHeroBagMaxDialog;
  // Opens PreviewDialog for the hero id (not awaited).
  std::function<void(std::int32_t heroId)> openHeroPreview;
  // Opens another feature's detail tip.
  std::function<void(ItemTipKind kind, std::int32_t id)> openTip;
  // RegionRedPacketHelper.CheckRegionRedPacketIsInTime.
  std::function<bool()> regionRedPacketInTime;
  // RelicData.GetInfo(relicId).Piece; 0 when the relic is not owned.
  std::function<std::int64_t(std::int32_t relicId)> relicPieces;
  // RelicHelper.RelicMaxNeedPiece (not owned): relic id -> pieces still needed;
  // the draw results lower an entry by the pieces they show.
  std::map<std::int32_t, std::int64_t>* relicMaxNeedPiece = nullptr;
  // EquipHelper.GetEquipAttrCell(equipId, level): the attribute lines of an equipment piece.
  std::function<std::vector<player::AttrCell>(std::int32_t equipId, std::int32_t level)> equipAttrCells;
  // TowerHelper.GetHeartNum: the trial tower's lives.
  std::function<std::int64_t()> towerHeartNum;
  // ClanHelper.GetShowRedPacketData(1, 0).Count: the player's own clan red packets.
  std::function<std::int64_t()> ownRedPacketCount;
  // TreasureSelectTopList.AssignUI of a dialog's select box panel (the panel's component).
  std::function<void(platform::GComponent* panel, const std::vector<ItemWrapInfo>& gifts, std::int32_t boxType)>
      assignTreasureList;

  static ItemServices& Get();
  // Empties every slot (tests).
  static void Reset() { Get() = ItemServices{}; }

  std::int64_t HeroCount() const { return heroCount ? heroCount() : 0; }
  bool RegionRedPacketInTime() const { return regionRedPacketInTime && regionRedPacketInTime(); }
  std::int64_t RelicPieces(std::int32_t relicId) const { return relicPieces ? relicPieces(relicId) : 0; }
};

}  // namespace item
