/*
 * Fills the awaken attribute widgets from a step's set and from the refine tables. For the pool
 * tip, control runs downwards: UnitEquipAttrTip passes the set, step and type to its two slot
 * entries, each entry reads its pool from EquipAwakeRefineTable, and each pool row looks up its
 * own range. The list widgets copy what they show into a vector before setting the item count,
 * because the renderers read that vector by index. The set pointers passed in are used only during
 * the call, so the caller may drop the set afterwards.
 */
#include "gear/equipment/ui/EquipAwakenRefineWidgets.h"

#include <algorithm>

#include "config/EquipAwakeRefineAttrTable.h"
#include "config/EquipAwakeRefineTable.h"
#include "gear/equipment/EquipHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace gear {

namespace detail_EquipAwakenRefineWidgets {
// Unbound controllers and indexes past the last page are ignored, and the page stays as it was.
void Page(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
template <class T>
void At(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
}  // namespace detail_EquipAwakenRefineWidgets

// The renderers and typed fields expect exactly these classes, so the registrations must precede
// the creation of the objects from their urls.
void RegisterEquipRefineWidgets() {
  namespace d = detail_EquipAwakenRefineWidgets;
  d::At<UnitEquipAttributeEntry>("ui://Equip/UnitEquipAttributeEntry");
  d::At<UnitEquipAwakenRefineCamp>("ui://Equip/UnitEquipAwakenRefineCamp");
  d::At<UnitEquipAttrTipPropCurItem>("ui://Equip/UnitEquipAttrTipPropCurItem");
  d::At<UnitEquipAttrTipPropItem>("ui://Equip/UnitEquipAttrTipPropItem");
  d::At<UnitEquipAttrTipProp>("ui://Equip/UnitEquipAttrTipProp");
  d::At<UnitEquipAttrTip>("ui://Equip/UnitEquipAttrTip");
}

void UnitEquipAttributeEntry::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_maxValue", _maxValue);
  f.Control("_attrName", _attrName, "GTextField");
  f.Control("_attrValue", _attrValue, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
}

void UnitEquipAttributeEntry::SetAttr(std::int32_t attrId, double attrValue) {
  if (_attrName) _attrName->SetText(player::UITextHelper::GetEquipAwakenAttrName(attrId, false));
  if (_attrValue) _attrValue->SetText(player::UITextHelper::GetEquipAwakenAttrValue(attrId, attrValue));
}

// Reaching the maximum counts as full: 30 of 30 selects page 1, 29 of 30 page 0. The page is
// switched even when the layout has no bar.
void UnitEquipAttributeEntry::SetProgress(float value, float max) {
  if (_bar) {
    // The maximum goes in before the value, so the new value is never set against the range of the
    // attribute shown before.
    _bar->SetMax(max);
    _bar->SetValue(value);
  }
  SetMaxValue(value >= max);
}

void UnitEquipAttributeEntry::SetMaxValue(bool isMax) { detail_EquipAwakenRefineWidgets::Page(_maxValue, isMax ? 1 : 0); }

void UnitEquipAwakenRefineCamp::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* obj) {
    auto* entry = dynamic_cast<UnitEquipAttributeEntry*>(obj);
    if (!entry || i < 0 || static_cast<std::size_t>(i) >= attributes.size()) return;
    const pbproto::EquipAwakeAttrInfo& a = attributes[static_cast<std::size_t>(i)];
    entry->SetAttr(a.ID, a.Value);
    // The bar is measured against the attribute's own maximum, so two entries of one set can have
    // different scales.
    entry->SetProgress(static_cast<float>(a.Value), EquipHelper::GetEquipAwakenAttrMaxValue(a.ID));
  });
}

// Keeps a copy, since the renderer may run after the caller has reset the optional that attr
// points into.
void UnitEquipAwakenRefineCamp::Assign(const pbproto::EquipAwakeAttr* attr) {
  attributes = attr ? attr->Attributes : std::vector<pbproto::EquipAwakeAttrInfo>{};
  if (_list) _list->SetNumItems(static_cast<int>(attributes.size()));
}

void UnitEquipAttrTipPropCurItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_isAwaken", _isAwaken);
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
}

// index is the slot number compared with the attribute's Index, not a position in the list. For
// index 2 the loop passes over an entry with Index 1 and shows the one with Index 2.
void UnitEquipAttrTipPropCurItem::Assign(const pbproto::EquipAwakeAttr* curAttr, std::int32_t index) {
  // With no set gained only the page changes; the text fields are left untouched.
  if (!curAttr) {
    detail_EquipAwakenRefineWidgets::Page(_isAwaken, 0);
    return;
  }
  detail_EquipAwakenRefineWidgets::Page(_isAwaken, 1);
  for (const pbproto::EquipAwakeAttrInfo& a : curAttr->Attributes) {
    if (a.Index != index) continue;
    if (_name) _name->SetText(player::UITextHelper::GetEquipAwakenAttrName(a.ID, false));
    if (_num) _num->SetText(player::UITextHelper::GetEquipAwakenAttrValue(a.ID, a.Value));
    break;
  }
}

void UnitEquipAttrTipPropItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
}

void UnitEquipAttrTipPropItem::Assign(std::int32_t attrId) {
  if (_name) _name->SetText(player::UITextHelper::GetEquipAwakenAttrName(attrId, false));
  const auto& table = config::EquipAwakeRefineAttrTable::Instance();
  // Reading the range depends on the table being loaded; until then the name is still shown.
  const config::EquipAwakeRefineAttr* row = table.IsLoaded() ? table.Get(attrId) : nullptr;
  // The range needs both ends: without the row it stays empty.
  if (_num) {
    // Both ends go through the same formatter as a rolled value, so they can be compared with it
    // directly.
    _num->SetText(row ? player::UITextHelper::GetEquipAwakenAttrValue(attrId, row->MinValue) + "~" +
                            player::UITextHelper::GetEquipAwakenAttrValue(attrId, row->MaxValue)
                      : std::string());
  }
}

void UnitEquipAttrTipProp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_curProp", _curProp, "UnitEquipAttrTipPropCurItem");
}

void UnitEquipAttrTipProp::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* obj) {
    auto* item = dynamic_cast<UnitEquipAttrTipPropItem*>(obj);
    if (item && i >= 0 && static_cast<std::size_t>(i) < showPropList.size())
      item->Assign(showPropList[static_cast<std::size_t>(i)]);
  });
}

// The pool depends on step, type and slot, while curAttr feeds only the current attribute line. A
// slot can therefore list its pool before anything is gained.
void UnitEquipAttrTipProp::Assign(const pbproto::EquipAwakeAttr* curAttr, std::int32_t showStep, std::int32_t equipType,
                                  std::int32_t index) {
  // Cleared before the lookup, so a missing row or an unloaded table gives an empty list and not
  // the previous pool.
  showPropList.clear();
  const auto& table = config::EquipAwakeRefineTable::Instance();
  if (const config::EquipAwakeRefine* row =
          table.IsLoaded() ? table.Get(showStep, static_cast<pbproto::EquipType>(equipType), index) : nullptr) {
    // AttrWeight is a flat list of pairs with the attribute id first; the second value is not
    // needed here. {7, 50, 0, 0, 3, 20} gives three pairs, the zero id is skipped, and the sorted
    // result is 3, 7. Halving the size drops an unpaired last value.
    for (std::size_t i = 0; i < row->AttrWeight.size() / 2; ++i) {
      const auto id = static_cast<std::int32_t>(row->AttrWeight[2 * i]);
      if (id != 0) showPropList.push_back(id);
    }
  }
  if (_curProp) _curProp->Assign(curAttr, index);
  // Must precede SetNumItems, because the renderer takes ids by position.
  std::sort(showPropList.begin(), showPropList.end());
  if (_list) _list->SetNumItems(static_cast<int>(showPropList.size()));
}

void UnitEquipAttrTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_tipEntry1", _tipEntry1, "UnitEquipAttrTipProp");
  f.Control("_tipEntry2", _tipEntry2, "UnitEquipAttrTipProp");
}

// The slots are numbered from 1, and the number serves both as table key and as the Index looked
// for in the set.
void UnitEquipAttrTip::Assign(const pbproto::EquipAwakeAttr* curAttr, std::int32_t showStep, std::int32_t equipType) {
  if (_tipEntry1) _tipEntry1->Assign(curAttr, showStep, equipType, 1);
  if (_tipEntry2) _tipEntry2->Assign(curAttr, showStep, equipType, 2);
}

}  // namespace gear
