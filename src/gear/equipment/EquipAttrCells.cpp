// The attribute cells of EquipHelper: a piece's base lines and its awakening totals.
#include <algorithm>

#include "config/AttributeType.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/EquipRows.h"
#include "net/LoginHelper.h"
#include "net/messages/equip.pb.h"

namespace gear {

using namespace detail_EquipRows;

// An id without a row gives nullopt, which callers can tell from an empty list. On a server listed
// in TestServerIDs the result is two cells built from the Spec columns, and skipZero has no effect
// there; elsewhere AttrConfigHelper builds the cells from the row.
std::optional<std::vector<player::AttrCell>> EquipHelper::GetEquipAttrCell(std::int32_t id, bool skipZero) {
  const config::Equip* row = Row(id);
  if (!row) return std::nullopt;
  const auto& testServers = config::ClientParameterTable::TestServerIDs;
  if (std::find(testServers.begin(), testServers.end(), net::LoginHelper::GetServerID()) != testServers.end()) {
    return std::vector<player::AttrCell>{
        player::AttrCell::CreateNoAttr("Attack", player::AttrValue::Double(row->AttackSpec), player::AttrValue::Int(0)),
        player::AttrCell::CreateNoAttr("HPMax", player::AttrValue::Double(row->HPMaxSpec), player::AttrValue::Int(0))};
  }
  return player::AttrConfigHelper::GetAttrs(*row, skipZero);
}

// The sum comes back as a Double even when both inputs were created as Int.
player::AttrValue EquipHelper::AddObjects(const player::AttrValue& obj1, const player::AttrValue& obj2) {
  return player::AttrValue::Double(obj1.value + obj2.value);
}

// Reads attrList as flat pairs of id and value, and adds each value to the first cell with the
// matching name, in before or after as isChangeBefore says. A pair whose name has no cell is
// dropped, no cell is created, and an odd last element is ignored.
void EquipHelper::HandleAttrList(std::vector<player::AttrCell>& attrCellList, const std::vector<double>& attrList,
                                 bool isChangeAttrId, bool isChangeBefore) {
  for (std::size_t k = 0; k + 1 < attrList.size(); k += 2) {
    const auto id = static_cast<std::int32_t>(attrList[k]);
    // With isChangeAttrId the ids are not attribute types: 0 means AllAttack and anything else
    // AllHp. So {0, 5, 1, 3} adds 5 to the AllAttack cell and 3 to the AllHp cell.
    const std::int32_t type =
        isChangeAttrId ? static_cast<std::int32_t>(id == 0 ? config::AttributeType::AllAttack : config::AttributeType::AllHp)
                       : id;
    const std::string name = player::AttrConfigHelper::AttrName(type);
    for (player::AttrCell& cell : attrCellList) {
      if (cell.name != name) continue;
      player::AttrValue& slot = isChangeBefore ? cell.before : cell.after;
      slot = AddObjects(slot, player::AttrValue::Double(attrList[k + 1]));
      break;
    }
  }
}

// Adds the awakening values for the current step and level into before only; after is left as
// GetEquipAttrCell made it. An unknown id gives an empty list.
std::vector<player::AttrCell> EquipHelper::GetEquipAllAttrCell(const EquipWrapInfo& wrapInfo) {
  std::vector<player::AttrCell> cells = GetEquipAttrCell(wrapInfo.ID(), true).value_or(std::vector<player::AttrCell>{});
  if (const pbproto::EquipInfo* info = wrapInfo.Info()) {
    const std::int32_t type = wrapInfo.EquipType();
    HandleAttrList(cells, GetEquipAwakeInitAttrList(info->Step(), info->Level(), type), false, true);
    HandleAttrList(cells, GetEquipAwakeAllAttrList(info->Step(), info->Level(), type), true, true);
  }
  return cells;
}

std::vector<player::AttrCell> EquipHelper::GetEquipCurAttrCell(const EquipWrapInfo& wrapInfo) {
  std::vector<player::AttrCell> cells = GetEquipAttrCell(wrapInfo.ID(), true).value_or(std::vector<player::AttrCell>{});
  const pbproto::EquipInfo* info = wrapInfo.Info();
  if (!info) return cells;
  // The copy must come before any awakening value is added, since after has to start from the bare
  // base. With base 100, current awakening 20 and next 30, before ends at 120 and after at 130;
  // copying later would give 150.
  for (player::AttrCell& cell : cells) cell.after = cell.before;
  const std::int32_t type = wrapInfo.EquipType();
  const std::int32_t step = info->Step();
  const std::int32_t level = info->Level();
  HandleAttrList(cells, GetEquipAwakeInitAttrList(step, level, type), false, true);
  HandleAttrList(cells, GetEquipAwakeAllAttrList(step, level, type), true, true);
  const bool pastTop = level + 1 > config::ClientParameterTable::EquipAwakeMaxLevel;
  const std::int32_t nextStep = pastTop ? step + 1 : step;
  // With a top level of 10, step 2 level 4 looks ahead to step 2 level 5, and step 2 level 10 to
  // step 3 level 0. At the last step the level looked up is 0.
  const std::int32_t nextLevel = (step >= config::ClientParameterTable::EquipAwakenMaxStep || pastTop) ? 0 : level + 1;
  HandleAttrList(cells, GetEquipAwakeInitAttrList(nextStep, nextLevel, type), false, false);
  HandleAttrList(cells, GetEquipAwakeAllAttrList(nextStep, nextLevel, type), true, false);
  return cells;
}

}  // namespace gear
