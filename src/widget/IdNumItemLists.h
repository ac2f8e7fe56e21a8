// Reward previews from a compact description: wrappers over a toolkit list that show one item
// cell per entry. IdNumItemList takes flat (item id, count) pairs, IdNumItemWrapList item
// values; both pick each entry's cell by the item's Style (UnitItemHelper). IdNumItemBoxList
// takes item values (or pairs) and draws them into the list's default component: an item cell,
// or a component whose image loader "item" shows the item.
//
//   auto rewards = ui::UIObjectWrap<platform::GList>::Create<widget::IdNumItemList>(list);
//   rewards->Update(row.Award, /*hasNum=*/true);          // 5 numbers: 2 entries
//   box->Update(items, false, [](platform::GObject& cell, const item::ItemWrapInfo& info) { Mark(cell); });
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "platform/uitk/GList.h"
#include "ui/UIObjectWrap.h"

namespace widget {

// What the three wrappers share: the list's set-up calls. SetVirtual takes the item cells'
// height (100).
class IdNumItemListBase : public ui::UIObjectWrap<platform::GList> {
 public:
  static constexpr float kCellHeight = 100;

  void SetVirtual();
  void ResizeToFit();
  std::string BindClassName() const override { return "IdNumItemList"; }
};

class IdNumItemList : public IdNumItemListBase {
 public:
  using IUIUpdate::Update;
  void InitComponent() override;
  // Entry count = list length / 2: a trailing odd number is ignored.
  void Update(const std::vector<std::int32_t>& list, bool hasNum);
  void Update(const std::vector<std::int64_t>& list, bool hasNum);
  void Clear();
  // The same drawing on a list that has no wrapper: the renderer and provider keep their own
  // copy of the pairs.
  static void Show(platform::GList& list, const std::vector<std::int32_t>& pairs, bool hasNum);
  static void Show(platform::GList& list, const std::vector<std::int64_t>& pairs, bool hasNum);

  // The list's item provider: the entry's cell by its item's Style, the list's default item
  // without an Item row, none outside the data.
  std::string ItemUrl(int index) const;

  std::vector<std::int64_t> dataList;
  bool hasNum = false;

 private:
  void Render(int index, platform::GObject* cell);
};

class IdNumItemWrapList : public IdNumItemListBase {
 public:
  using IUIUpdate::Update;
  void InitComponent() override;
  void Update(const std::vector<item::ItemWrapInfo>& list, bool hasNum);
  void Clear();

  // As IdNumItemList's.
  std::string ItemUrl(int index) const;

  std::vector<item::ItemWrapInfo> dataList;
  bool hasNum = false;

 private:
  void Render(int index, platform::GObject* cell);
};

class IdNumItemBoxList : public IdNumItemListBase {
 public:
  using ReRender = std::function<void(platform::GObject& cell, const item::ItemWrapInfo& info)>;
  using IUIUpdate::Update;
  void InitComponent() override;
  void Update(const std::vector<item::ItemWrapInfo>& list, bool hasNum, ReRender reRenderItem = {});
  // Pairs converted to item values; the int form sets no callback.
  void Update(const std::vector<std::int32_t>& list, bool hasNum);
  void Update(const std::vector<std::int64_t>& list, bool hasNum, ReRender reRenderItem);
  void Clear();

  std::vector<item::ItemWrapInfo> dataList;
  // Kept, not applied: the box list always shows counts.
  bool hasNum = false;
  ReRender ReRenderItem;

 private:
  void Render(int index, platform::GObject* cell);
};

}  // namespace widget
