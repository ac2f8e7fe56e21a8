/*
 * Works out the draw odds and fills the dialog with them. A tier weighs its free slots times its
 * weight per slot, and its chance is that product over the sum for the whole board; an item's
 * chance is its weight over the sum of its tier. OnCreate keeps the parameters, and OnOpen finds
 * the season and hands its tier table to the widget. The widget totals the board before it fills
 * the list, because each row divides by that total.
 */
#include "activity/draws/TreeProbabilityDialog.h"

#include <algorithm>
#include <set>

#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ButterflyDreamData.h"
#include "config/ActivityButterflyTable.h"
#include "config/ActivitySeason.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "item/UnitItem.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIControlBinding.h"

namespace activity {

namespace detail_TreeProbabilityDialog {

// The share in the percent form of the tables ("12.50%"); a share of nothing shows 0 %.
std::string Percent(double part, double whole) {
  // Without the test a fully taken board would divide 0 by 0 and format a NaN.
  const double share = whole > 0 ? part / whole : 0.0;
  return core::CompositeFormat::Format("{0:p}", share);
}

}  // namespace detail_TreeProbabilityDialog

// ---- TreeUnitInfo ----

void TreeUnitInfo::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TreeUnitInfo>(); });
}

void TreeUnitInfo::ConstructFromXML() {
  // Binding comes first: _itemList is null until then, and the renderer would not be attached.
  ui::UIControlBinding::BindFields(this, this);
  if (_itemList) _itemList->SetItemRenderer([this](int i, platform::GObject* item) { RenderItem(i, item); });
}

void TreeUnitInfo::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_itemList", _itemList, "GList");
}

void TreeUnitInfo::SetTitle(const std::string& name) {
  if (!_title) return;
  _title->SetVar("Qualify", name);
  _title->FlushVars();
}

void TreeUnitInfo::Assign(const std::vector<std::int32_t>& list) {
  _items.clear();
  _probability.clear();
  Count = 0;
  // The bound i + 2 keeps the reads inside the list and drops an incomplete triple. The seven
  // numbers 2001,2,30,2002,1,10,7 give two items of weights 30 and 10, so Count is 40 and the
  // shares are 75% and 25%.
  for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
    _items.emplace_back(list[i], list[i + 1]);
    _probability.push_back(static_cast<float>(list[i + 2]));
    Count += list[i + 2];
  }
  if (!_itemList) return;
  // Cells divide by Count when they are rendered, so the sum has to be complete before the list is
  // filled.
  _itemList->SetNumItems(static_cast<int>(_items.size()));
  _itemList->ResizeToFit();
}

void TreeUnitInfo::RenderItem(int index, platform::GObject* item) {
  platform::GComponent* cell = item ? item->AsCom() : nullptr;
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _items.size()) return;
  const auto i = static_cast<std::size_t>(index);
  if (auto* unit = dynamic_cast<item::UnitItem*>(cell->GetChild("item"))) {
    unit->SetInfo(_items[i]);
    unit->SetClickDefault(true);
  }
  if (auto* text = dynamic_cast<platform::GTextField*>(cell->GetChild("probability"))) {
    text->SetText(detail_TreeProbabilityDialog::Percent(_probability[i], static_cast<double>(Count)));
  }
}

// ---- TreeProbability ----

void TreeProbability::DescribeFields(ui::BindFieldList& f) { f.Control("_list", _list, "GList"); }

void TreeProbability::InitComponent() {
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderItem(i, item); });
}

std::int32_t TreeProbability::FreeSlots(std::int32_t qualifyId, std::int32_t gridNum) {
  const ButterflyDreamData* data = ButterflyDreamHelper::Data();
  // A set counts a repeated position once: with four slots and the positions 1, 1 and 9, just 1 is
  // kept and three slots stay free. Without the data node, or without an entry for the tier, all
  // slots are free.
  std::set<std::int32_t> taken;
  if (data) {
    auto it = data->getItems.find(qualifyId);
    if (it != data->getItems.end()) {
      // A position sent twice or past the tier's slots takes no further slot.
      for (std::int32_t pos : it->second) {
        if (pos >= 0 && pos < gridNum) taken.insert(pos);
      }
    }
  }
  // The set can't outgrow a positive gridNum, so the floor matters for a negative one.
  return std::max(0, gridNum - static_cast<std::int32_t>(taken.size()));
}

void TreeProbability::Assign(const config::ActivityButterflyTable* table) {
  _table = table;
  Count = 0;
  if (!_table) return;
  for (const config::ActivityButterfly& row : _table->RawData()) {
    // The cast precedes the multiplication, so the product is formed in 64 bits.
    Count += static_cast<std::int64_t>(row.Probability) * FreeSlots(row.QualifyID, row.GridNum);
  }
  if (_list) _list->SetNumItems(static_cast<int>(_table->Count()));
}

void TreeProbability::RenderItem(int index, platform::GObject* item) {
  auto* info = dynamic_cast<TreeUnitInfo*>(item);
  if (!info || !_table || index < 0 || index >= _table->Count()) return;
  const config::ActivityButterfly& row = _table->GetRecordAt(index);
  // The same product that Assign summed: three free slots of weight 5 on a board of 45 read
  // 33.33%.
  const double weight = static_cast<double>(FreeSlots(row.QualifyID, row.GridNum)) * row.Probability;
  info->SetTitle(row.Name);
  if (info->_num) info->_num->SetText(detail_TreeProbabilityDialog::Percent(weight, static_cast<double>(Count)));
  info->Assign(row.Drops);
}

// ---- TreeProbabilityDialog ----

void TreeProbabilityDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_widget", _widget);
  UIDialog::DescribeFields(f);
}

void TreeProbabilityDialog::OnCreate(const Args& args) {
  _actParam = ActParam::Parse(args);
  core::Log::Info(" Create " + std::to_string(_actParam.seasonID) + "," + std::to_string(_actParam.subID) + "," +
                  std::to_string(_actParam.extraID));
}

void TreeProbabilityDialog::OnOpen() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
  // An unknown season leaves the widget without rows.
  if (season && _widget) _widget->Assign(season->ActivityButterflyTable());
}

}  // namespace activity
