/*
 * Builds one item value from several kinds of server record, or from a plain id and count, and
 * reads display data from its Item row. A constructor copies what it needs out of the record and
 * moves the shared pointer into _info last, because the fields are read through that pointer. Some
 * constructors fetch the row themselves; for the others ItemConfig finds it by _id at first use
 * and keeps it. Name, Icon, Rank and SubRank go through ItemConfig, so they share its cache and
 * its null result.
 */
#include "item/ItemWrapInfo.h"

#include "config/ItemTable.h"
#include "config/RelicTable.h"
#include "core/Log.h"
#include "item/ItemHelper.h"
#include "net/messages/accessory.pb.h"
#include "net/messages/beauty.pb.h"
#include "net/messages/equip.pb.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/jewelry.pb.h"
#include "net/messages/relic.pb.h"
#include "platform/engine/Debug.h"

namespace item {

namespace detail_ItemWrapInfo {
// A maximum of 0 stands for "none given" and falls back to the count: (5, 2) gives 5, a range 2~5,
// while (0, 2) gives 2.
std::int64_t MaxOrCount(std::int64_t maxNum, std::int64_t num) { return maxNum != 0 ? maxNum : num; }
}  // namespace detail_ItemWrapInfo

ItemWrapInfo::ItemWrapInfo(std::int32_t id, std::int64_t num, std::int32_t param, std::int64_t maxNum)
    : _id(id), _num(num), _maxNum(detail_ItemWrapInfo::MaxOrCount(maxNum, num)), _param1(param) {}

ItemWrapInfo::ItemWrapInfo(std::shared_ptr<const pbproto::ItemInfo> itemInfo, std::int64_t maxNum) {
  // A null record leaves the member defaults from the header, so the value has id 0 and no raw
  // info.
  if (!itemInfo) return;
  _id = itemInfo->ItemID;
  _uid = itemInfo->ItemUid;
  _num = itemInfo->Num;
  _maxNum = detail_ItemWrapInfo::MaxOrCount(maxNum, _num);
  // _info is stored as a void pointer, so GetInfo relies on this type to decide whether its cast
  // is allowed; the two must be set together.
  _infoType = &typeid(pbproto::ItemInfo);
  _info = std::move(itemInfo);
}

ItemWrapInfo::ItemWrapInfo(std::shared_ptr<const pbproto::AccessoryInfo> itemInfo, std::int64_t) {
  if (!itemInfo) return;
  _id = itemInfo->AccessoryID;
  _uid = itemInfo->AccessoryUid;
  _num = 1;
  _maxNum = 1;  // a camp part is one piece whatever maximum is asked
  _infoType = &typeid(pbproto::AccessoryInfo);
  _info = std::move(itemInfo);
}

ItemWrapInfo::ItemWrapInfo(std::shared_ptr<const pbproto::EquipInfo> info, std::int64_t maxNum) {
  if (!info) return;
  _id = info->EquipID;
  _uid = info->EquipUid;
  _num = info->Num;
  _maxNum = detail_ItemWrapInfo::MaxOrCount(maxNum, _num);
  _itemConfig = config::ItemTable::Instance().GetEqupiItem(info->EquipID);
  _infoType = &typeid(pbproto::EquipInfo);
  _info = std::move(info);
}

ItemWrapInfo::ItemWrapInfo(std::shared_ptr<const pbproto::RelicInfo> info, std::int64_t maxNum) {
  if (!info) return;
  const config::Relic* relic = config::RelicTable::Instance().Get(info->RelicID);
  if (!relic) {
    // A relic id without its row is corrupt data: the value stays empty.
    core::Log::Error("[ItemWrapInfo] Not found Relic Config :" + std::to_string(info->RelicID));
    return;
  }
  // The value stands for the relic's pieces, not the relic: the id is the piece item of the Relic
  // row and the count is the pieces held.
  _id = relic->PieceID;
  _num = info->Piece;
  _maxNum = detail_ItemWrapInfo::MaxOrCount(maxNum, _num);
  _itemConfig = config::ItemTable::Instance().Get(_id);
  _infoType = &typeid(pbproto::RelicInfo);
  _info = std::move(info);
}

ItemWrapInfo::ItemWrapInfo(std::shared_ptr<const pbproto::JewelryInfo> info) {
  if (!info) return;
  _id = info->ItemID;
  _uid = info->JewelryUid;
  _num = 1;
  _maxNum = 0;
  _itemConfig = config::ItemTable::Instance().Get(_id);
  _infoType = &typeid(pbproto::JewelryInfo);
  _info = std::move(info);
}

ItemWrapInfo::ItemWrapInfo(std::shared_ptr<const pbproto::GemstoneInfo> info) {
  if (!info) return;
  _uid = info->StoneUid;
  _num = 1;
  _maxNum = 1;
  // The row comes from the gemstone id and _id stays 0, so ItemConfig can answer only from this
  // cached row.
  _itemConfig = config::ItemTable::Instance().GetGemstoneItem(info->GemstoneID);
  _infoType = &typeid(pbproto::GemstoneInfo);
  _info = std::move(info);
}

ItemWrapInfo::ItemWrapInfo(std::shared_ptr<const pbproto::BeautyInfo> info) {
  if (!info) return;
  _num = 1;
  _maxNum = 1;
  _itemConfig = config::ItemTable::Instance().GetBeautyItem(info->ID);
  // Unlike a relic without its row, a missing row here still keeps the record and a count of 1;
  // only the id stays 0.
  if (_itemConfig) {
    _id = _itemConfig->ID;
  } else {
    core::Log::Error("[ItemWrapInfo]  Error not found Item Config Of Beauty " + std::to_string(info->ID));
  }
  _infoType = &typeid(pbproto::BeautyInfo);
  _info = std::move(info);
}

const config::Item* ItemWrapInfo::ItemConfig() const {
  // The cache is tested before the id because a gemstone value has a row but id 0. A failed lookup
  // is not remembered, so the next call searches again.
  if (_itemConfig) return _itemConfig;
  if (_id == 0) return nullptr;
  _itemConfig = config::ItemTable::Instance().Get(_id);
  if (!_itemConfig) platform::Debug::LogError("[ItemWrapInfo] Not found ItemTable Config :" + std::to_string(_id) + " ");
  return _itemConfig;
}

std::string ItemWrapInfo::Name() const {
  const config::Item* row = ItemConfig();
  return row ? row->Name : std::string();
}

std::string ItemWrapInfo::Icon() const {
  const config::Item* row = ItemConfig();
  return row ? row->Icon : std::string();
}

std::int32_t ItemWrapInfo::Rank() const {
  const config::Item* row = ItemConfig();
  // Qualities below 1 stop here and never reach the helper's conversion.
  if (!row || row->Quality < 1) return 0;
  return ItemHelper::GetQualityToRank(row->Quality);
}

std::int32_t ItemWrapInfo::SubRank() const {
  const config::Item* row = ItemConfig();
  if (!row || row->Quality < 1) return 0;
  return ItemHelper::GetQualityToSubRank(row->Quality);
}

}  // namespace item
