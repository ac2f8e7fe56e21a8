/*
 * Turns the current season's hero gift rows into a list with one cell per group, and scrolls to a
 * target tier on the first filled showing. Opening and reopening both clear _init and run Assign,
 * which rebuilds _groups, sizes the list and then scrolls. The list's renderer reads _groups by
 * cell index and keeps one wrapper per cell in _cells, which OnUpdate passes on for refreshing.
 * WaitReady has the pay goods table loaded before the base dialog's own wait.
 */
#include "activity/draws/NewHeroGiftTemplate.h"

#include <algorithm>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/pages/TemplateHeroGiftItem.h"
#include "config/ActivityHeroGiftTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/PayStoreTable.h"
#include "data/TableHelper.h"
#include "platform/uitk/GList.h"
#include "ui/ListRows.h"

namespace activity {

void NewHeroGiftTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  TemplateDialog::DescribeFields(f);
}

platform::Task<bool> NewHeroGiftTemplate::WaitReady() {
  if (!config::PayStoreTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::PayStoreTable>();
  platform::Task<bool> host = TemplateDialog::WaitReady();
  const bool ready = co_await std::move(host);
  co_return ready;
}

void NewHeroGiftTemplate::InitComponent() {
  TemplateDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderGroup(index, cell); });
}

void NewHeroGiftTemplate::OnOpen() {
  TemplateDialog::OnOpen();
  _init = false;
  Assign();
}

void NewHeroGiftTemplate::ReOpen(const Args& args) {
  TemplateDialog::ReOpen(args);
  _init = false;
  Assign();
}

void NewHeroGiftTemplate::OnUpdate() {
  TemplateDialog::OnUpdate();
  // Each cell shows again in a frame in which the pay counts changed.
  ui::ListRows::UpdateEach(_cells);
}

void NewHeroGiftTemplate::Assign() {
  _groups.clear();
  // The tiers are those of the current season, not of the page argument's.
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  const config::ActivitySeason* season = seasons.IsLoaded() ? seasons.Get(ActivityTemplateData::ActivitySeasonId) : nullptr;
  if (season && season->ActivityHeroGiftTable()) {
    // order[i] holds the Group number of _groups[i], so rows of one group need not be adjacent:
    // Groups 3, 3, 1, 3 give a first cell with three rows and a second with one.
    std::vector<std::int32_t> order;
    for (const config::ActivityHeroGift& row : season->ActivityHeroGiftTable()->RawData()) {
      auto at = std::ranges::find(order, row.Group);
      if (at == order.end()) {
        order.push_back(row.Group);
        _groups.emplace_back();
        // push_back may have moved the vector's storage, so the iterator is taken again before the
        // index is computed from it.
        at = order.end() - 1;
      }
      _groups[static_cast<std::size_t>(at - order.begin())].push_back(row);
    }
  }
  // A shorter table (a reload before a reopening) destroys the last cells: their wrappers go with them.
  ui::ListRows::SetNumItems(_list, _cells, static_cast<int>(_groups.size()));
  // An empty table leaves _init false, so a later Assign that finds rows can still do the first
  // scroll.
  if (_init || _groups.empty()) return;
  // Only the first showing after an opening scrolls; purchases later redraw in place.
  const int target = TargetTier(_groups, ActivityTemplateHelper::GetValue2(0), [](const config::ActivityHeroGift& row) {
    return TemplateHeroGiftItem::CountOf(TemplateHeroGiftItem::StoreOf(row));
  });
  if (_list) _list->ScrollToView(std::min(target, static_cast<int>(_groups.size()) - 1));
  _init = true;
}

int NewHeroGiftTemplate::TargetTier(const std::vector<std::vector<config::ActivityHeroGift>>& groups, std::int32_t heroStar,
                                    const std::function<std::int32_t(const config::ActivityHeroGift&)>& bought) {
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // A group with a single row has no paid gift at index 1 to read.
    if (groups[i].size() < 2) continue;
    const config::ActivityHeroGift& paid = groups[i][1];
    // An unreached tier does not end the search, so the groups need not be sorted by star.
    if (bought(paid) < 1 && heroStar >= paid.HeroStar) return static_cast<int>(i);
  }
  return 0;
}

void NewHeroGiftTemplate::RenderGroup(int index, platform::GObject* cell) {
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _groups.size()) return;
  std::shared_ptr<TemplateHeroGiftItem>& wrap = _cells[cell];
  // wrap refers to the map's entry, so a wrapper made here is the one OnUpdate later reaches.
  if (!ui::ListRows::BoundTo(wrap, cell)) wrap = ui::ListRows::Bound<TemplateHeroGiftItem>(cell);
  if (wrap) wrap->Assign(_groups[static_cast<std::size_t>(index)]);
}

}  // namespace activity
