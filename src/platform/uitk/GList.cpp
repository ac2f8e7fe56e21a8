/*
 * Maps a range of item indices onto a small run of child cells. SetNumItems and SetFirstIndex
 * settle the count and the first shown index, then Render makes, reuses or drops cells to match.
 * The child at position c stands for item first_ + c, which the click and lookup code relies on. A
 * plain list has a window as large as its item count, so first_ stays 0.
 */
#include "platform/uitk/GList.h"

#include <algorithm>
#include <cmath>

#include "platform/uitk/UIPackage.h"

namespace platform {

const char* GList::TypeName() const { return "GList"; }

void GList::SetSelectedIndex(int index) { selectedIndex_ = index < 0 || index >= numItems_ ? -1 : index; }

void GList::ClearSelection() {
  selectedIndex_ = -1;
  selection_.clear();
}

void GList::SetVirtual(float itemHeight) { itemHeight_ = itemHeight > 0 ? itemHeight : 1; }

float GList::LineStep() const { return std::max(itemHeight_ + static_cast<float>(lineGap_), 1.0f); }

// With height 250 and a line step of 100 this is 3 + 1 = 4 cells; the extra one covers a partly
// scrolled line. A list of 3 items gets 3.
int GList::WindowSize() const {
  if (!IsVirtual()) return numItems_;
  const int view = static_cast<int>(std::ceil(Height() / LineStep())) + 1;
  return std::min(numItems_, std::max(view, 1));
}

void GList::SetNumItems(int n) {
  numItems_ = std::max(n, 0);
  if (selectedIndex_ >= numItems_) selectedIndex_ = -1;
  std::erase_if(selection_, [this](int i) { return i >= numItems_; });
  // The count must be stored before this, since WindowSize reads it; a shorter list pulls the
  // window back without raising OnScroll.
  first_ = std::clamp(first_, 0, std::max(numItems_ - WindowSize(), 0));
  Render();
}

void GList::AddSelection(int index, bool scrollItToView) {
  if (index < 0 || index >= numItems_) return;
  if (std::find(selection_.begin(), selection_.end(), index) == selection_.end()) selection_.push_back(index);
  if (scrollItToView) ScrollToView(index);
}

void GList::RemoveSelection(int index) { std::erase(selection_, index); }

// Moves the window only as far as needed: with 4 cells from item 0, asking for item 6 makes 6 - 4
// + 1 = 3 the first.
void GList::ScrollToView(int index, bool animated, bool setFirst) {
  if (!IsVirtual() || index < 0 || index >= numItems_) return;
  lastScrollAnimated_ = animated;
  const int window = WindowSize();
  if (setFirst)
    SetFirstIndex(index);
  else if (index < first_)
    SetFirstIndex(index);
  else if (index >= first_ + window)
    SetFirstIndex(index - window + 1);
}

void GList::SetFirstIndex(int index) {
  const int first = std::clamp(index, 0, std::max(numItems_ - WindowSize(), 0));
  if (first == first_) return;
  first_ = first;
  // Cells are rendered before the event, so a listener finds the new window in place.
  Render();
  EventContext ctx;
  ctx.sender = this;
  ctx.initiator = this;
  onScroll_.Call(ctx);
}

int GList::ChildIndexToItemIndex(int childIndex) const {
  if (childIndex < 0 || childIndex >= NumChildren()) return -1;
  return first_ + childIndex;
}

GObject* GList::GetItemAt(int index) const { return GetChildAt(index - first_); }

void GList::ResizeToFit() { ResizeToFit(NumChildren()); }

void GList::ResizeToFit(int itemCount) {
  const int count = std::clamp(itemCount, 0, NumChildren());
  float height = 0;
  for (int i = 0; i < count; ++i) height += GetChildAt(i)->Height() + (i > 0 ? lineGap_ : 0);
  SetSize(Width(), height);
}

void GList::Render() {
  const int window = WindowSize();
  while (NumChildren() > window) RemoveChild(GetChildAt(NumChildren() - 1), true);
  int slot = 0;
  for (int i = 0; i < window; ++i) {
    const int index = first_ + i;
    const std::string url = provider_ ? provider_(index) : defaultItem_;
    GObject* cell = GetChildAt(slot);
    // A cell is reused while its address matches, so the renderer must set everything that differs
    // between items.
    if (!cell || cell->ResourceURL() != url) {
      auto made = UIPackage::CreateObjectFromURL(url);
      if (!made) continue;
      if (cell) RemoveChild(cell, true);
      AddChild(made);
      // AddChild appends at the end; the new cell is moved to the slot of the one it replaces.
      SetChildIndex(made.get(), slot);
      cell = made.get();
    }
    cell->SetXY(0, IsVirtual() ? static_cast<float>(index) * LineStep() : cell->Y());
    if (renderer_) renderer_(index, cell);
    ++slot;
  }
}

}  // namespace platform
