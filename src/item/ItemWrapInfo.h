// One item as shown: the value behind item cells, reward and cost lines and gift
// lists. Made from a server record (bag item, equipment, camp part, relic, jewel,
// gemstone, companion) or from a bare item id and count taken from a table. A
// small value: copied freely; the record it came from is shared, never changed.
//
//   item::ItemWrapInfo reward(1001, 2, 0, 5);      // the range 2~5 of item 1001
//   if (const config::Item* row = reward.ItemConfig()) ShowName(row->Name);
//   if (auto bag = info.GetInfo<pbproto::ItemInfo>()) ShowNew(bag->IsNew);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace config {
class Item;
}
namespace pbproto {
class ItemInfo;
class AccessoryInfo;
class EquipInfo;
class RelicInfo;
class JewelryInfo;
class GemstoneInfo;
class BeautyInfo;
}  // namespace pbproto

namespace item {

class ItemWrapInfo {
 public:
  ItemWrapInfo() = default;
  // maxNum 0 means a plain count (the maximum is the count).
  ItemWrapInfo(std::int32_t id, std::int64_t num, std::int32_t param = 0, std::int64_t maxNum = 0);
  explicit ItemWrapInfo(std::shared_ptr<const pbproto::ItemInfo> itemInfo, std::int64_t maxNum = 0);
  explicit ItemWrapInfo(std::shared_ptr<const pbproto::AccessoryInfo> itemInfo, std::int64_t maxNum = 0);
  explicit ItemWrapInfo(std::shared_ptr<const pbproto::EquipInfo> info, std::int64_t maxNum = 0);
  // A relic whose relic id has no Relic row is logged and gives the empty value.
  explicit ItemWrapInfo(std::shared_ptr<const pbproto::RelicInfo> info, std::int64_t maxNum = 0);
  explicit ItemWrapInfo(std::shared_ptr<const pbproto::JewelryInfo> info);
  explicit ItemWrapInfo(std::shared_ptr<const pbproto::GemstoneInfo> info);
  explicit ItemWrapInfo(std::shared_ptr<const pbproto::BeautyInfo> info);

  bool IsEmpty() const { return _id == 0; }
  std::int32_t ID() const { return _id; }
  const std::string& UID() const { return _uid; }
  std::int64_t Num() const { return _num; }
  std::int64_t MaxNum() const { return _maxNum; }
  std::int32_t Param1() const { return _param1; }

  // The item's Item row, cached in this copy once found; none for id 0 (silently)
  // and for an id without a row (logged on every read).
  const config::Item* ItemConfig() const;
  // Name and icon of the row; the empty text without a row (logged by ItemConfig).
  std::string Name() const;
  std::string Icon() const;
  // 0 without a row or for a quality below 1.
  std::int32_t Rank() const;
  std::int32_t SubRank() const;

  // The value stops being a range.
  void SetNum(std::int64_t val) {
    _num = val;
    _maxNum = val;
  }

  // The record the value was made from, as given; null for a value made from an id.
  const std::shared_ptr<const void>& GetRawInfo() const { return _info; }
  // The record when it is of type T, else null (T must be complete where this is called).
  template <class T>
  std::shared_ptr<const T> GetInfo() const {
    if (!_info || !_infoType || *_infoType != typeid(T)) return nullptr;
    return std::static_pointer_cast<const T>(_info);
  }

 private:
  std::shared_ptr<const void> _info;
  const std::type_info* _infoType = nullptr;
  mutable const config::Item* _itemConfig = nullptr;
  std::int32_t _id = 0;
  std::string _uid;
  std::int64_t _num = 0;
  std::int64_t _maxNum = 0;
  std::int32_t _param1 = 0;
};

}  // namespace item
