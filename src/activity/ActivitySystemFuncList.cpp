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

std::int32_t ActivitySystemFuncList::RowSeason(const config::ActivitySystemUnlock& row) const {
  return row.LinkActivityId >= 1 ? ActivityTemplateHelper::FindSeasonId(row.LinkActivityId) : _seasonID;
}

void ActivitySystemFuncList::Refresh() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonID);
  if (!season || !season->ActivitySystemUnlockTable()) return;
  const bool outTime = ActivityTemplateHelper::IsOutTime(_seasonID);
  std::vector<const config::ActivitySystemUnlock*> rows;
  for (const config::ActivitySystemUnlock& row : season->ActivitySystemUnlockTable()->RawData()) {
    if (std::find(row.LayoutGroup.begin(), row.LayoutGroup.end(), _groupID) == row.LayoutGroup.end()) continue;
    if (ListRowHas(row, config::ActivitySysTag::HideInTab)) continue;
    if (outTime && ListRowHas(row, config::ActivitySysTag::ShowOnlyInDuration)) continue;
    rows.push_back(&row);
  }
  // Equal sorts keep their table order, so the bar does not reshuffle between rebuilds.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->LayoutSort < b->LayoutSort; });
  _data.clear();
  for (const auto& handler : _finals) {
    if (handler) handler->BindButton(nullptr);
  }
  _finals.clear();
  _finalCfgs.clear();
  for (const config::ActivitySystemUnlock* row : rows) {
    std::shared_ptr<unlock::DefaultSysFunc> handler = unlock::SysFuncHelper::GetFuncImplt(*row, RowSeason(*row));
    if (!handler) continue;
    _data.push_back(handler);
    if (handler->IsHide()) continue;
    _finalCfgs.push_back(row);
    _finals.push_back(std::move(handler));
  }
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
  const config::ActivitySystemUnlock& row = *_finalCfgs[static_cast<std::size_t>(index)];
  if (auto* act = dynamic_cast<ActBaseSysFunc*>(handler.get())) act->SetActParam(RowSeason(row), _subID, row.ExtraID);
  adapter->Assign(handler);
}

bool ActivitySystemFuncList::IsDirty() const {
  return std::any_of(_data.begin(), _data.end(), [](const auto& h) { return h && h->IsDirty; });
}

void ActivitySystemFuncList::Update() {
  UIObjectWrap::Update();
  if (IsDirty()) Refresh();
}

}  // namespace activity
