/*
 * Keeps quest records in `_infos` and draws one common cell for each. Assign fills the records and
 * sets the item count, and the list then calls Render for its cells. Update repeats this while the
 * quest node is dirty, with Requery first: the type list fetches new records, the by-ids list
 * keeps its own.
 */
#include "quest/ui/QuestList.h"

#include "core/GameAgent.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/ui/QuestItem.h"

namespace quest {

void QuestListBase::Update() {
  UIObjectWrap::Update();
  auto* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<QuestData>().IsDirty()) return;
  Requery();
  ShowList();
}

void QuestListBase::ShowList() {
  if (Content()) Content()->SetNumItems(static_cast<int>(_infos.size()));
}

// Only the quest ID is passed on, so a cell never depends on the state stored in `_infos`.
void QuestListBase::Render(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _infos.size()) return;
  auto* item = dynamic_cast<CommonQuestItem*>(cell);
  if (!item) return;
  item->Assign(_infos[static_cast<std::size_t>(index)].QuestID, 0, pbproto::QuestSubType::QuestSubGameClubMain);
}

void QuestList::InitComponent() {
  if (!Content()) return;
  Content()->SetItemRenderer([this](int index, platform::GObject* cell) { Render(index, cell); });
  Content()->SetVirtual(kCellHeight);
}

void QuestList::Assign(config::QuestShowType showType) {
  _type = showType;
  Requery();
  ShowList();
}

void QuestList::Requery() { _infos = QuestHelper::GetQuestListByType(_type, true); }

void QuestListByIds::InitComponent() {
  if (Content()) Content()->SetItemRenderer([this](int index, platform::GObject* cell) { Render(index, cell); });
}

void QuestListByIds::Assign(std::vector<pbproto::QuestInfo> list) {
  _infos = std::move(list);
  ShowList();
}

}  // namespace quest
