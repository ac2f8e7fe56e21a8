/*
 * Builds the preview of what each group of nine carrot rows awards. Creating the dialog stores the
 * season, and each show regroups that season's table and then sets the line count. The list's
 * renderer hands one group to a line, which unpacks it into item cells for its own two lists.
 * Groups hold raw pointers into the table, so they are usable only while that table stays loaded.
 */
#include "activity/board/goldencarrot/GoldenCarrotTrackingRewardPreviewDialog.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityGoldenCarrotTable.h"
#include "config/ActivitySeason.h"
#include "core/ServerNumber.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace activity {

namespace detail_GoldenCarrotTrackingRewardPreviewDialog {

// A preview line's height: the list keeps only the lines of its window.
constexpr float kRewardLineHeight = 200;

}  // namespace detail_GoldenCarrotTrackingRewardPreviewDialog

// ---- GoldenCarrotItem ----

void GoldenCarrotItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<GoldenCarrotItem>(); });
}

void GoldenCarrotItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitItem");
  f.Controller("_state", _state);
}

// The info's Param1 picks the page of _state here, so a caller wanting another page must call
// SetState afterwards, as both reward renderers do.
void GoldenCarrotItem::SetItem(const item::ItemWrapInfo& info, bool canClick) {
  if (_item) {
    _item->SetInfo(info);
    _item->SetClickDefault(canClick);
  }
  SetState(info.Param1());
}

void GoldenCarrotItem::SetState(std::int32_t value) {
  // A negative value leaves the current page as it is.
  if (value < 0) return;
  platform::uitk::SelectPage(_state, value);
}

void GoldenCarrotItem::SetIcon(const std::string& icon) {
  if (_item && _item->icon) _item->icon->SetUrl(icon);
}

// ---- GoldenCarrotTrackingReward ----

void GoldenCarrotTrackingReward::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<GoldenCarrotTrackingReward>(); });
}

void GoldenCarrotTrackingReward::ConstructFromResource() {
  // Binding has to come first: it fills the list pointers that receive the renderers below.
  ui::UIControlBinding::BindFields(this, this);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* obj) { RenderNormalItem(index, obj); });
  if (_list1) _list1->SetItemRenderer([this](int index, platform::GObject* obj) { RenderExtraItem(index, obj); });
}

void GoldenCarrotTrackingReward::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_list1", _list1, "GList");
  f.Controller("_type", _type);
  f.Control("_awardText", _awardText, "GTextField");
  f.Control("_extraAwardText", _extraAwardText, "GTextField");
}

// Refills the line from scratch, so one that showed another group keeps nothing of it. Both
// renderers read _data and _normalRewards by index, so these are ready before the item counts are
// set.
void GoldenCarrotTrackingReward::Assign(const CarrotRewardGroup& group) {
  _data = group;
  _normalRewards.clear();
  for (const config::ActivityGoldenCarrot* row : _data.NormalRewards) {
    // Only rows with a nonzero IsGold are listed; ordinary rows are skipped.
    if (!row || row->IsGold == 0) continue;
    // Award is a flat run of item and number pairs: 2002,50,2003,1 gives two entries. A last value
    // without a partner is dropped.
    for (std::size_t i = 0; i + 1 < row->Award.size(); i += 2)
      _normalRewards.emplace_back(row->Award[i], row->Award[i + 1], row->IsGold);
  }
  // Higher Param1 comes first; being stable, the sort keeps equal entries in table order.
  std::ranges::stable_sort(_normalRewards, std::ranges::greater{}, &item::ItemWrapInfo::Param1);
  // Level counts from 0 while the text counts from 1, so the group with Level 0 reads 1.
  if (_awardText)
    _awardText->SetText(
        player::UITextHelper::GetStr("GoldenCarrotTrackingLevelAward", core::ServerNumber::HeldSum(_data.Level, 1)));
  platform::uitk::SelectPage(_type, _data.HasExtraRewards() ? 1 : 0);
  if (_list) _list->SetNumItems(static_cast<int>(_normalRewards.size()));
  if (!_data.HasExtraRewards()) {
    // Empties the second list, which may still hold cells from the group shown before.
    if (_list1) _list1->SetNumItems(0);
    return;
  }
  // The extra list comes from the first row that has an extra award; further such rows in the
  // group add no cells.
  const config::ActivityGoldenCarrot* first = _data.ExtraRewardItems.front();
  // ExtraAward is stepped in threes, so six values make two cells and an incomplete three makes
  // none.
  if (_list1) _list1->SetNumItems(first ? static_cast<int>(first->ExtraAward.size() / 3) : 0);
  if (_extraAwardText) _extraAwardText->SetText(player::UITextHelper::GetStr("GoldenCarrotTrackingLevelExtraAward"));
}

void GoldenCarrotTrackingReward::RenderNormalItem(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<GoldenCarrotItem*>(obj);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _normalRewards.size()) return;
  cell->SetItem(_normalRewards[static_cast<std::size_t>(index)], true);
  // Replaces the page that SetItem has just chosen from Param1.
  cell->SetState(0);
}

void GoldenCarrotTrackingReward::RenderExtraItem(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<GoldenCarrotItem*>(obj);
  if (!cell || index < 0 || !_data.HasExtraRewards() || !_data.ExtraRewardItems.front()) return;
  const std::vector<std::int32_t>& extra = _data.ExtraRewardItems.front()->ExtraAward;
  // Index 1 starts at value 3 and reads values 3 and 4 as item and number; the third value of each
  // three is not read here.
  const auto at = static_cast<std::size_t>(index) * 3;
  if (at + 1 >= extra.size()) return;
  cell->SetItem(item::ItemWrapInfo(extra[at], extra[at + 1], 2), true);
  cell->SetState(0);
}

// ---- GoldenCarrotTrackingRewardPreviewDialog ----

void GoldenCarrotTrackingRewardPreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_closeBtn", _closeBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void GoldenCarrotTrackingRewardPreviewDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  _actParam = ActParam::Parse(args);
  _processedDataList.clear();
}

void GoldenCarrotTrackingRewardPreviewDialog::InitComponent() {
  UIDialog::InitComponent();
  // Binds again with _widget as the root, before the button and list are used below.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_closeBtn) _closeBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) {
    if (!_list->IsVirtual()) _list->SetVirtual(detail_GoldenCarrotTrackingRewardPreviewDialog::kRewardLineHeight);
    _list->SetItemRenderer([this](int index, platform::GObject* obj) { RenderItem(index, obj); });
  }
}

// Regroups on every show, before the count is set, because RenderItem looks its group up by index.
void GoldenCarrotTrackingRewardPreviewDialog::OnShow() {
  UIDialog::OnShow();
  PreProcessData();
  if (_list) _list->SetNumItems(static_cast<int>(_processedDataList.size()));
}

// Cuts the table by position, not by the rows' Floor, so rows must be stored floor by floor, nine
// to each. With 20 rows the groups start at 0, 9 and 18 with levels 0, 1 and 2, the last holding
// two rows. A missing season or table, or an empty one, leaves the list empty.
void GoldenCarrotTrackingRewardPreviewDialog::PreProcessData() {
  _processedDataList.clear();
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
  const config::ActivityGoldenCarrotTable* table = season ? season->ActivityGoldenCarrotTable() : nullptr;
  const int count = table ? table->Count() : 0;
  if (count == 0) return;
  for (int start = 0, level = 0; start < count; start += 9, ++level) {
    CarrotRewardGroup group;
    group.Level = level;
    for (int i = start; i < std::min(start + 9, count); ++i) {
      const config::ActivityGoldenCarrot& row = table->GetRecordAt(i);
      group.NormalRewards.push_back(&row);
      if (!row.ExtraAward.empty()) group.ExtraRewardItems.push_back(&row);
    }
    _processedDataList.push_back(std::move(group));
  }
  // Puts the highest level on top; each group carries its own Level, so the numbering survives the
  // reversal.
  std::ranges::reverse(_processedDataList);
}

void GoldenCarrotTrackingRewardPreviewDialog::RenderItem(int index, platform::GObject* obj) {
  auto* line = dynamic_cast<GoldenCarrotTrackingReward*>(obj);
  if (!line || index < 0 || static_cast<std::size_t>(index) >= _processedDataList.size()) return;
  line->Assign(_processedDataList[static_cast<std::size_t>(index)]);
}

void GoldenCarrotTrackingRewardPreviewDialog::OnClickMask() {
  UIDialog::OnClickMask();
  Close();
}

}  // namespace activity
