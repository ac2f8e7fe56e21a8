// The items (Item rows by ID, block form; registered as Tables::Item), with the stored lists of
// speed-up and buff items by kind, the VIP item, the items standing for equipment, gems and
// companions, and the common items.
//
//   for (std::int32_t id : config::ItemTable::Instance().BuildCdIds()) { ... }   // by Value1
//   const config::Item* forEquip = table.GetEqupiItem(3001);                     // null when none
#pragma once

#include <cstdint>
#include <vector>

#include "config/Item.h"
#include "config/gen/ItemTableGen.h"

namespace config {

class ItemTable : public ItemTableGen {
 public:
  const std::vector<std::int32_t>& TechCdIds() const { return _techCdIds; }
  const std::vector<std::int32_t>& BuildCdIds() const { return _buildCdIds; }
  const std::vector<std::int32_t>& AcademyCdIds() const { return _academyCdIds; }
  const std::vector<std::int32_t>& BeastCdIds() const { return _beastCdIds; }
  const std::vector<std::int32_t>& HospitalCdIds() const { return _hospitalCdIds; }
  const std::vector<std::int32_t>& MiningBuffIds() const { return _miningBuffIds; }
  std::vector<std::int32_t>& CommandItemIds() { return _commandItemIds; }
  const std::vector<std::int32_t>& CommandItemIds() const { return _commandItemIds; }

  const Item* GetEqupiItem(std::int32_t equipID) const { return _equipDict.GetValue(*this, equipID); }
  const Item* GetGemstoneItem(std::int32_t gemstoneID) const { return _gemstoneDict.GetValue(*this, gemstoneID); }
  const Item* GetBeautyItem(std::int32_t beautyID) const { return _beautyDict.GetValue(*this, beautyID); }

 protected:
  void OnLoaded() override;
};

}  // namespace config
