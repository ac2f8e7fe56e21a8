/*
 * Rebuilds the item lists and lookup maps in one pass over the rows, then orders six of the lists
 * by Value1. SubType and Type are judged independently, so one row can enter both a list and a
 * map. Everything is emptied first, since a reload would otherwise add to the old contents.
 */
#include "config/ItemTable.h"

#include <algorithm>

namespace config {

void ItemTable::OnLoaded() {
  ItemTableGen::OnLoaded();
  VipId = 0;
  for (auto* list :
       {&_techCdIds, &_miningBuffIds, &_buildCdIds, &_academyCdIds, &_beastCdIds, &_hospitalCdIds, &_commandItemIds}) {
    list->clear();
  }
  _equipDict.clear();
  _gemstoneDict.clear();
  _beautyDict.clear();
  // The lists hold only ids, so the sort at the end needs Value1 by id.
  std::unordered_map<std::int32_t, std::int32_t> value1;
  for (const Item& row : _data) {
    value1[row.ID] = row.Value1;
    switch (row.SubType) {
      case pbproto::ItemSubType::ItemSubTechCD:
        _techCdIds.push_back(row.ID);
        break;
      case pbproto::ItemSubType::ItemSubMiningBuff:
        _miningBuffIds.push_back(row.ID);
        break;
      case pbproto::ItemSubType::ItemSubBuildCD:
        _buildCdIds.push_back(row.ID);
        break;
      case pbproto::ItemSubType::ItemSubAcademyCD:
        _academyCdIds.push_back(row.ID);
        break;
      case pbproto::ItemSubType::ItemSubTrainCD:
        _beastCdIds.push_back(row.ID);
        break;
      case pbproto::ItemSubType::ItemSubHealCD:
        _hospitalCdIds.push_back(row.ID);
        break;
      default:
        break;
    }
    switch (row.Type) {
      case pbproto::ItemType::ItemVIP:
        // The last VIP row wins, while the maps below keep the first row for each Value1.
        VipId = row.ID;
        break;
      case pbproto::ItemType::ItemEquip:
        _equipDict.try_emplace(row.Value1, row.ID);
        break;
      case pbproto::ItemType::ItemGemstone:
        _gemstoneDict.try_emplace(row.Value1, row.ID);
        break;
      case pbproto::ItemType::ItemBeauty:
        _beautyDict.try_emplace(row.Value1, row.ID);
        break;
      default:
        break;
    }
    const bool common = row.Type == pbproto::ItemType::ItemBattlePassSeason ||
                        row.Type == pbproto::ItemType::ItemSeasonLiveness || row.Type == pbproto::ItemType::ItemMoney ||
                        (row.Type == pbproto::ItemType::ItemBag && static_cast<std::int32_t>(row.SubType) == 0);
    if (common) _commandItemIds.push_back(row.ID);
  }
  for (auto* list : {&_techCdIds, &_miningBuffIds, &_buildCdIds, &_academyCdIds, &_beastCdIds, &_hospitalCdIds}) {
    // Stable, so equal values keep row order: ids 1, 2, 3 with Value1 60, 5, 60 become 2, 1, 3.
    // _commandItemIds is not sorted.
    std::ranges::stable_sort(*list, {}, [&value1](std::int32_t id) { return value1[id]; });
  }
}

}  // namespace config
