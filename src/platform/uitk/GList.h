// A list of items made from package items: each item is created from the
// provider's address for its index (or the default item), filled by the item
// renderer, and a click on an item raises OnClickItem with the item's index in
// the context's data. A virtual list keeps only the items of its view window
// (list height / item height, plus one) and renders them again as it scrolls.
//
//   list->SetDefaultItem("ui://Bag/Cell");
//   list->SetItemRenderer([&](int i, platform::GObject* cell) { Fill(cell, items[i]); });
//   list->SetVirtual(100);  // item height
//   list->SetNumItems(500); // 500 items, a handful of cells
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/uitk/GObject.h"

namespace platform {

class GList : public GComponent {
 public:
  using ItemRenderer = std::function<void(int index, GObject* item)>;
  using ItemProvider = std::function<std::string(int index)>;
  using GComponent::GComponent;

  void SetDefaultItem(std::string url) { defaultItem_ = std::move(url); }
  const std::string& DefaultItem() const { return defaultItem_; }
  void SetItemRenderer(ItemRenderer r) { renderer_ = std::move(r); }
  void SetItemProvider(ItemProvider p) { provider_ = std::move(p); }

  void SetVirtual(float itemHeight);
  bool IsVirtual() const { return itemHeight_ > 0; }
  int NumItems() const { return numItems_; }
  // Creates, drops and renders items to fit. An address that makes nothing
  // leaves that slot out, with the creation's logged error.
  void SetNumItems(int n);
  // Renders every shown item again.
  void RefreshVirtualList() { Render(); }
  // The index of the first item shown (0 for a plain list).
  int FirstIndex() const { return first_; }
  // Scrolls a virtual list so that the item is in the window (with `setFirst`, the first
  // item of the window). Headless: an animated scroll lands at once and is only recorded.
  // A scroll that moves the window raises OnScroll.
  void ScrollToView(int index) { ScrollToView(index, false, false); }
  void ScrollToView(int index, bool animated, bool setFirst = false);
  // The player drags the list so that `index` is the first item shown; raises OnScroll.
  void SetFirstIndex(int index);
  // Whether the last scroll asked for an animation.
  bool LastScrollAnimated() const { return lastScrollAnimated_; }
  EventListener& OnScroll() { return onScroll_; }
  // The item index a child shows, or -1.
  int ChildIndexToItemIndex(int childIndex) const;
  // The shown item of an index, or null when it is outside the window.
  GObject* GetItemAt(int index) const;
  // The list takes the height of its shown items stacked in one column, a line gap between
  // each two; with itemCount, of its first itemCount shown items only (the rest scroll).
  void ResizeToFit();
  void ResizeToFit(int itemCount);
  // The space between two lines of items, and between two columns, in pixels: a virtual list
  // places item i at i x (item height + line gap), ResizeToFit counts the line gap; the column
  // gap is kept as a value (the items stand in one column).
  int LineGap() const { return lineGap_; }
  void SetLineGap(int gap) { lineGap_ = gap; }
  int ColumnGap() const { return columnGap_; }
  void SetColumnGap(int gap) { columnGap_ = gap; }
  // The selected item index, -1 for none (kept as a value; the items draw no selection here).
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);
  void ClearSelection();
  // Multiple selection: a click on an item adds its index to the selection or takes it out
  // (before OnClickItem is raised); the selection keeps the order the indices were added in.
  enum class SelectionMode { Single, Multiple };
  void SetSelectionMode(SelectionMode mode) { selectionMode_ = mode; }
  SelectionMode GetSelectionMode() const { return selectionMode_; }
  const std::vector<int>& GetSelection() const { return selection_; }
  // Adds an index inside the list (once); with scrollItToView the list scrolls to it.
  void AddSelection(int index, bool scrollItToView);
  void RemoveSelection(int index);

  EventListener& OnClickItem() { return onClickItem_; }
  const char* TypeName() const override;

  // How the items sit in the list's width and height (kept as values; headless lists lay out
  // nothing).
  enum class Align { Left, Center, Right };
  enum class VertAlign { Top, Middle, Bottom };
  void SetAlign(Align a) { align_ = a; }
  Align GetAlign() const { return align_; }
  void SetVerticalAlign(VertAlign a) { verticalAlign_ = a; }
  VertAlign GetVerticalAlign() const { return verticalAlign_; }

 private:
  int WindowSize() const;
  // The distance between the tops of two neighbouring items of a virtual list (at least 1).
  float LineStep() const;
  void Render();

  std::string defaultItem_;
  ItemRenderer renderer_;
  ItemProvider provider_;
  EventListener onClickItem_;
  EventListener onScroll_;
  bool lastScrollAnimated_ = false;
  float itemHeight_ = 0;
  int numItems_ = 0;
  int first_ = 0;
  int selectedIndex_ = -1;
  int lineGap_ = 0;
  int columnGap_ = 0;
  SelectionMode selectionMode_ = SelectionMode::Single;
  std::vector<int> selection_;
  Align align_ = Align::Left;
  VertAlign verticalAlign_ = VertAlign::Top;
};

}  // namespace platform
