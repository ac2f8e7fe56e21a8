/*
 * Fills toolkit lists with item cells through callbacks: an Update stores the entries and then
 * sets the list's entry count, and the list comes back through the renderer, and where one is
 * installed the provider, with an index into the stored data. The data must therefore be in place
 * before the count is set. Pairs and item values share the helpers that find an entry's cell and
 * choose its address, while the box list draws into the list's default component and can hand each
 * entry to a callback.
 */
#include "widget/IdNumItemLists.h"

#include "config/ItemTable.h"
#include "item/ItemCells.h"
#include "item/ItemUIHelper.h"
#include "item/ListTool.h"
#include "item/UnitItem.h"
#include "platform/uitk/GBasicControls.h"

namespace widget {

namespace detail_IdNumItemLists {

// The cell behind a list entry: the installed look-up first, else the entry itself.
item::IItemCell* CellOf(platform::GObject* object) {
  // An object that is null or not a component reaches the look-up as null. If neither the look-up
  // nor the entry itself offers a cell, the result is null and callers have to check it.
  auto* component = dynamic_cast<platform::GComponent*>(object);
  if (item::IItemCell* cell = item::ItemCells::Get().CellOf(component)) return cell;
  return dynamic_cast<item::IItemCell*>(object);
}

// The entry's cell by its item's Style; the list's default item without an Item row.
std::string UrlOf(const platform::GList* list, std::int32_t itemId) {
  const config::ItemTable& items = config::ItemTable::Instance();
  // An unloaded table counts like a missing row, so both fall back to the list's default item, or
  // to an empty address when there is no list.
  const config::Item* row = items.IsLoaded() ? items.Get(itemId) : nullptr;
  if (!row) return list ? list->DefaultItem() : std::string();
  return item::UnitItemHelper::GetItemComponentUrl(row->Style);
}

void Show(platform::GObject* object, const item::ItemWrapInfo& info, bool hasNum) {
  item::IItemCell* cell = CellOf(object);
  if (!cell) return;
  cell->SetInfo(info);
  cell->SetClickDefault(true);
  cell->SetHasNum(hasNum);
}

}  // namespace detail_IdNumItemLists

void IdNumItemListBase::SetVirtual() {
  if (Content()) Content()->SetVirtual(kCellHeight);
}

void IdNumItemListBase::ResizeToFit() {
  if (Content()) Content()->ResizeToFit();
}

// ---- IdNumItemList ----

void IdNumItemList::InitComponent() {
  platform::GList* list = Content();
  if (!list) return;
  // Both callbacks capture the bare wrapper, so it must live for as long as the list can call
  // them.
  list->SetItemRenderer([this](int index, platform::GObject* cell) { Render(index, cell); });
  list->SetItemProvider([this](int index) { return ItemUrl(index); });
}

void IdNumItemList::Update(const std::vector<std::int32_t>& list, bool num) {
  // Widens the numbers to 64 bits so that both forms share one storage and one drawing path.
  Update(std::vector<std::int64_t>(list.begin(), list.end()), num);
}

void IdNumItemList::Update(const std::vector<std::int64_t>& list, bool num) {
  // Stored before the count is set, because Render and ItemUrl read these fields for each index
  // the list asks about.
  dataList = list;
  hasNum = num;
  if (Content()) Content()->SetNumItems(static_cast<int>(dataList.size() / 2));
}

void IdNumItemList::Clear() {
  dataList.clear();
  if (Content()) Content()->SetNumItems(0);
}

void IdNumItemList::Show(platform::GList& list, const std::vector<std::int32_t>& pairs, bool hasNum) {
  Show(list, std::vector<std::int64_t>(pairs.begin(), pairs.end()), hasNum);
}

void IdNumItemList::Show(platform::GList& list, const std::vector<std::int64_t>& pairs, bool hasNum) {
  auto wrap = std::make_shared<IdNumItemList>();
  wrap->SetContent(&list);
  wrap->dataList = pairs;
  wrap->hasNum = hasNum;
  // The list's callbacks hold the wrapper; the content is the list itself, which outlives them.
  list.SetItemRenderer([wrap](int index, platform::GObject* cell) { wrap->Render(index, cell); });
  list.SetItemProvider([wrap](int index) { return wrap->ItemUrl(index); });
  // Comes after the renderer and provider are installed, since the entries are made and drawn
  // through them.
  list.SetNumItems(static_cast<int>(wrap->dataList.size() / 2));
}

std::string IdNumItemList::ItemUrl(int index) const {
  // Needs the whole pair, not just the id. With five numbers, index 1 reads up to position 3 and
  // passes, while index 2 would need position 5 and gets an empty address. Negative indices are
  // turned away before the cast, which would make them huge.
  if (index < 0 || static_cast<std::size_t>(index) * 2 + 1 >= dataList.size()) return {};
  return detail_IdNumItemLists::UrlOf(Content(), static_cast<std::int32_t>(dataList[static_cast<std::size_t>(index) * 2]));
}

void IdNumItemList::Render(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) * 2 + 1 >= dataList.size()) return;
  const std::size_t at = static_cast<std::size_t>(index) * 2;
  const std::int64_t count = dataList[at + 1];
  detail_IdNumItemLists::Show(cell, item::ItemWrapInfo(static_cast<std::int32_t>(dataList[at]), count, 0, count), hasNum);
}

// ---- IdNumItemWrapList ----

void IdNumItemWrapList::InitComponent() {
  platform::GList* list = Content();
  if (!list) return;
  list->SetItemRenderer([this](int index, platform::GObject* cell) { Render(index, cell); });
  list->SetItemProvider([this](int index) { return ItemUrl(index); });
}

void IdNumItemWrapList::Update(const std::vector<item::ItemWrapInfo>& list, bool num) {
  dataList = list;
  hasNum = num;
  if (Content()) Content()->SetNumItems(static_cast<int>(dataList.size()));
}

void IdNumItemWrapList::Clear() {
  dataList.clear();
  if (Content()) Content()->SetNumItems(0);
}

std::string IdNumItemWrapList::ItemUrl(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= dataList.size()) return {};
  return detail_IdNumItemLists::UrlOf(Content(), dataList[static_cast<std::size_t>(index)].ID());
}

void IdNumItemWrapList::Render(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= dataList.size()) return;
  detail_IdNumItemLists::Show(cell, dataList[static_cast<std::size_t>(index)], hasNum);
}

// ---- IdNumItemBoxList ----

void IdNumItemBoxList::InitComponent() {
  // No provider is installed here, so the cell is not chosen by the item's Style as in the other
  // two lists.
  if (Content()) Content()->SetItemRenderer([this](int index, platform::GObject* cell) { Render(index, cell); });
}

void IdNumItemBoxList::Update(const std::vector<item::ItemWrapInfo>& list, bool num, ReRender reRenderItem) {
  dataList = list;
  hasNum = num;
  // Replaced on every call, so an Update without a callback also drops the one from before. It has
  // to be set ahead of the count because Render calls it.
  ReRenderItem = std::move(reRenderItem);
  if (Content()) Content()->SetNumItems(static_cast<int>(dataList.size()));
}

void IdNumItemBoxList::Update(const std::vector<std::int32_t>& list, bool num) {
  Update(item::ListTool::GetItemList(list), num, {});
}

void IdNumItemBoxList::Update(const std::vector<std::int64_t>& list, bool num, ReRender reRenderItem) {
  Update(item::ListTool::GetItemList(list), num, std::move(reRenderItem));
}

void IdNumItemBoxList::Clear() {
  // Only the entries go; the callback and hasNum stay until the next Update.
  dataList.clear();
  if (Content()) Content()->SetNumItems(0);
}

void IdNumItemBoxList::Render(int index, platform::GObject* cell) {
  // The null check matters here because the callback below receives the cell by reference.
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= dataList.size()) return;
  const item::ItemWrapInfo& info = dataList[static_cast<std::size_t>(index)];
  // An entry that is an item cell takes the item itself; any other component needs an image loader
  // named "item" to show it. Without either, nothing is drawn, but the callback still runs.
  if (item::IItemCell* itemCell = detail_IdNumItemLists::CellOf(cell)) {
    itemCell->SetInfo(info);
    itemCell->SetClickDefault(true);
  } else if (auto* component = dynamic_cast<platform::GComponent*>(cell)) {
    if (auto* loader = dynamic_cast<platform::GLoader*>(component->GetChild("item")))
      item::ItemUIHelper::SetGLoaderInfo_Draw(loader, info, true, true, false);
  }
  // Runs last, so the callback can change what was just drawn. The info refers into dataList, so a
  // callback that calls Update or Clear on this list would leave that reference dangling.
  if (ReRenderItem) ReRenderItem(*cell, info);
}

}  // namespace widget
