/*
 * Fills the three outcome pop-ups from the values handed to their Assign methods. The two list
 * screens store those values in fields and then set the item count, and their renderers read the
 * fields back by index, so the fields must be complete before the count is set. The reveal screen
 * has no list and writes straight to its controls. Rows are looked up by companion id at the time
 * of the call and aren't kept.
 */
#include "companion/beauty/BeautyResultDialogs.h"

#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyWidgets.h"
#include "config/BeautyTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"

namespace companion {

// ---- BeautyPromoteDialog ----

void BeautyPromoteDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_showList", _showList, "GList");
  UIDialog::DescribeFields(f);
}

void BeautyPromoteDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_showList == nullptr) return;
  _showList->SetItemRenderer([this](int index, platform::GObject* item) {
    auto* cell = dynamic_cast<UnitBeautyIconHeadItem*>(item);
    // The cast and the bounds check leave a cell untouched if it has another type or its index is
    // outside the stored results.
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= info.size()) return;
    const pbproto::BeautyGivingGiftResult& result = info[static_cast<std::size_t>(index)];
    cell->Assign(result.ID, result.Value, static_cast<std::int32_t>(result.ValueType));
  });
}

void BeautyPromoteDialog::Assign(const std::vector<pbproto::BeautyGivingGiftResult>& results) {
  // Copied first, because the renderer reads this member and not the argument. An empty result
  // list gives an empty screen.
  info = results;
  if (_showList) _showList->SetNumItems(static_cast<int>(info.size()));
}

// ---- BeautyQualityImprovementDialog ----

void BeautyQualityImprovementDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_attrValue", _attrValue, "GTextField");
  f.Control("_nextValue", _nextValue, "GTextField");
  UIDialog::DescribeFields(f);
}

void BeautyQualityImprovementDialog::InitComponent() {
  UIDialog::InitComponent();
  BindBeautyScreenWidget(*this, Content.get());
  if (_list == nullptr) return;
  _list->SetItemRenderer([this](int index, platform::GObject* item) {
    auto* cell = dynamic_cast<UnitBeautyShowItem*>(item);
    if (!cell || index < 0 || index > 1) return;
    // Cell 0 is the state before the rise, cell 1 the state after it.
    const std::int32_t total = index == 0 ? lastValue : currentValue;
    // The info call comes first because the next three replace the red dot, quality and aptitude
    // with this screen's own. Otherwise both cells could show the companion's present state.
    cell->SetBeautyInfo(beautyId);
    cell->SetShowRedDot(false);
    cell->SetQuality(BeautyHelper::GetBeautyQualityByAptitude(total));
    cell->SetAptitudeValue(total);
  });
}

void BeautyQualityImprovementDialog::Assign(std::int32_t id, std::int32_t last, std::int32_t current) {
  beautyId = id;
  const config::Beauty* row = BeautyHelper::GetBeautyConfig(beautyId);
  // Without a row the base counts as 0, so the screen still opens and shows the bare extra values.
  const std::int32_t base = row ? row->Aptitude : 0;
  if (row == nullptr) core::Log::Error("[Beauty] the quality screen has no Beauty row for " + std::to_string(id));
  // The sum stops at the int's limit instead of wrapping: 3 with base 40 gives 43, while
  // 2147483647 with base 40 stays 2147483647.
  lastValue = core::ServerNumber::HeldSum(last, base);
  currentValue = core::ServerNumber::HeldSum(current, base);
  if (_attrValue) _attrValue->SetText(std::to_string(lastValue));
  if (_nextValue) _nextValue->SetText(std::to_string(currentValue));
  // Set last, since both cells read the totals computed above.
  if (_list) _list->SetNumItems(2);
}

// ---- BeautyRevealDialog ----

void BeautyRevealDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_wholeShow", _wholeShow);
  f.Control("_showText", _showText, "GTextField");
  f.Control("_beautyLoader", _beautyLoader, "GLoader");
  f.Control("_beautySpine", _beautySpine, "GLoader3D");
  f.Control("_heartVfx", _heartVfx);
  f.Control("_click", _click);
  f.Control("_beautyName", _beautyName, "UnitBeautyQualityItem");
  UIDialog::DescribeFields(f);
}

void BeautyRevealDialog::InitComponent() {
  UIDialog::InitComponent();
  BindBeautyScreenWidget(*this, Content.get());
  if (_click) _click->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void BeautyRevealDialog::Assign(const std::vector<pbproto::BeautyConspireResult>& list) {
  // An empty list leaves the controls as they were.
  if (list.empty()) return;
  const pbproto::BeautyConspireResult& entry = list.front();
  const config::Beauty* row = BeautyHelper::GetBeautyConfig(entry.ID);
  if (row == nullptr) {
    core::Log::Error("[Beauty] the reveal screen has no Beauty row for " + std::to_string(entry.ID));
    return;
  }
  // The icon name decides between flat picture and model: whole_ann goes to the loader on page 0,
  // bea_withSPmodel selects page 1.
  ShowBeautyFigure(_wholeShow, _beautyLoader, _beautySpine, row->WholeIcon);
  if (_showText) _showText->SetText(std::to_string(entry.Knowledge));
  PlayBeautyEffectOnce(_heartVfx);
  if (_beautyName) {
    _beautyName->SetName(row->Name);
    // The quality lookup needs a logged-in agent; without one the name is still set and the
    // quality is left alone.
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      _beautyName->SetQuality(BeautyHelper::GetBeautyQualityByBeautyId(*agent, entry.ID));
    }
  }
}

}  // namespace companion
