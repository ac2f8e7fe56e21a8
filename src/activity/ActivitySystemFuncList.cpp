/*
 * Turns a season's entry table into a row of live buttons. Refresh filters and sorts the rows,
 * gets a handler for each and sets the list's item count, upon which the list calls OnRenderItem
 * to bind handler and button. _finals, _finalKeys and _btns share one index per shown button, so
 * they must change together. Rows are remembered by key and looked up again at each use, while
 * Update polls the handlers and rebuilds when one is dirty. Setup has to come first, since it
 * supplies the group, the season and the renderer.
 */
#include "activity/ActivitySystemFuncList.h"

#include <algorithm>

#include "activity/ActBaseSysFunc.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "platform/uitk/GBasicControls.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SysFuncActButton.h"

namespace activity {

namespace {
// Tags are tested as bits, so a row may carry several at once and still match one.
bool ListRowHas(const config::ActivitySystemUnlock& row, config::ActivitySysTag tag) {
  return (static_cast<std::int32_t>(row.Tags()) & static_cast<std::int32_t>(tag)) != 0;
}
}  // namespace

void ActivitySystemFuncList::Setup(std::int32_t groupID, std::int32_t seasonID, std::int32_t subID,
                                   std::function<void(ActivitySystemFuncList&)> onRefresh) {
  _groupID = groupID;
  _seasonID = seasonID;
  _subID = subID;
  OnRefresh = std::move(onRefresh);
  if (platform::GList* list = Content()) {
    list->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderItem(index, item); });
  }
}

// In a list of season 31, a row linked to activity 700 gives 32 while that season runs, and a row
// with link 0 gives 31.
std::int32_t ActivitySystemFuncList::RowSeason(const config::ActivitySystemUnlock& row) const {
  return row.LinkActivityId >= 1 ? ActivityTemplateHelper::FindSeasonId(row.LinkActivityId) : _seasonID;
}

void ActivitySystemFuncList::Refresh() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonID);
  // Leaving before anything is cleared keeps the old buttons on screen, and OnRefresh is not
  // called.
  if (!season || !season->ActivitySystemUnlockTable()) return;
  const bool outTime = ActivityTemplateHelper::IsOutTime(_seasonID);
  std::vector<const config::ActivitySystemUnlock*> rows;
  for (const config::ActivitySystemUnlock& row : season->ActivitySystemUnlockTable()->RawData()) {
    // A row can belong to several groups: one with "3,15" shows up in the lists of both.
    if (std::find(row.LayoutGroup.begin(), row.LayoutGroup.end(), _groupID) == row.LayoutGroup.end()) continue;
    if (ListRowHas(row, config::ActivitySysTag::HideInTab)) continue;
    if (outTime && ListRowHas(row, config::ActivitySysTag::ShowOnlyInDuration)) continue;
    rows.push_back(&row);
  }
  // Equal sorts keep their table order, so the bar does not reshuffle between rebuilds.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->LayoutSort < b->LayoutSort; });
  _data.clear();
  // Old handlers let go of their buttons before the lists are emptied, because the adapters in
  // _btns are reused by index for whichever entry comes next.
  for (const auto& handler : _finals) {
    if (handler) handler->BindButton(nullptr);
  }
  _finals.clear();
  _finalKeys.clear();
  for (const config::ActivitySystemUnlock* row : rows) {
    std::shared_ptr<unlock::DefaultSysFunc> handler = unlock::SysFuncHelper::GetFuncImplt(*row, RowSeason(*row));
    if (!handler) continue;
    // Hidden handlers are kept in _data as well, so that IsDirty notices when one changes and the
    // rebuild can then show it.
    _data.push_back(handler);
    if (handler->IsHide()) continue;
    // The key is pushed together with the handler, after the hide check, to keep both vectors at
    // the same index.
    _finalKeys.push_back({row->Name, row->SubID, row->ExtraID});
    _finals.push_back(std::move(handler));
  }
  // Must precede SetNumItems, since drawing indexes _btns; new places start null and are filled in
  // OnRenderItem.
  _btns.resize(_finals.size());
  if (platform::GList* list = Content()) list->SetNumItems(Count());
  if (OnRefresh) OnRefresh(*this);
}

void ActivitySystemFuncList::OnRenderItem(int index, platform::GObject* item) {
  if (index < 0 || index >= Count()) return;
  auto* button = dynamic_cast<platform::GButton*>(item);
  if (!button) return;
  const std::shared_ptr<unlock::DefaultSysFunc>& handler = _finals[static_cast<std::size_t>(index)];
  std::shared_ptr<widget::SysFuncActButton>& adapter = _btns[static_cast<std::size_t>(index)];
  if (!adapter) adapter = std::make_shared<widget::SysFuncActButton>();
  adapter->Init(button);
  handler->BindButton(adapter);
  // A row a reload took away keeps the handler's last season and extra id.
  const config::ActivitySystemUnlock* row = Row(static_cast<std::size_t>(index));
  auto* act = dynamic_cast<ActBaseSysFunc*>(handler.get());
  // Season and extra id come from the row as it is now: the linked row above with sub id 2 and
  // extra id 5 yields (32, 2, 5).
  if (act && row) act->SetActParam(RowSeason(*row), _subID, row->ExtraID);
  adapter->Assign(handler);
}

// The pointer is meant for immediate use, as a table reload can take the row away. If several rows
// share the key, the first is returned.
const config::ActivitySystemUnlock* ActivitySystemFuncList::Row(std::size_t index) const {
  if (index >= _finalKeys.size()) return nullptr;
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonID);
  const config::ActivitySystemUnlockTable* table = season ? season->ActivitySystemUnlockTable() : nullptr;
  if (!table || !table->IsLoaded()) return nullptr;
  const EntryKey& key = _finalKeys[index];
  for (const config::ActivitySystemUnlock& row : table->RawData()) {
    if (row.Name == key.name && row.SubID == key.subID && row.ExtraID == key.extraID) return &row;
  }
  return nullptr;
}

// Null rows are left in place so that position i still belongs to button i.
std::vector<const config::ActivitySystemUnlock*> ActivitySystemFuncList::CfgList() const {
  std::vector<const config::ActivitySystemUnlock*> rows;
  rows.reserve(_finalKeys.size());
  for (std::size_t i = 0; i < _finalKeys.size(); ++i) rows.push_back(Row(i));
  return rows;
}

bool ActivitySystemFuncList::IsDirty() const {
  return std::any_of(_data.begin(), _data.end(), [](const auto& h) { return h && h->IsDirty; });
}

void ActivitySystemFuncList::Update() {
  UIObjectWrap::Update();
  if (IsDirty()) Refresh();
}

}  // namespace activity
