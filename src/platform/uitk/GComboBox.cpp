/*
 * Keeps the selection as an index into the shown texts, with −1 for none, and looks up title and
 * value from it on demand. Texts and values are separate lists that may differ in length, so each
 * lookup checks its own list's bounds.
 */
#include "platform/uitk/GComboBox.h"

#include "platform/uitk/Stage.h"

namespace platform {

void GComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (selected_ >= static_cast<int>(items_.size())) selected_ = -1;
}

void GComboBox::SetSelectedIndex(int index) { selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1; }

std::string GComboBox::Value() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(values_.size())) return {};
  return values_[static_cast<std::size_t>(selected_)];
}

void GComboBox::SetValue(const std::string& value) {
  // Stops at the shorter list, so a value without a shown text can't be selected.
  for (std::size_t i = 0; i < values_.size() && i < items_.size(); ++i) {
    if (values_[i] == value) {
      selected_ = static_cast<int>(i);
      return;
    }
  }
  selected_ = -1;
}

std::string GComboBox::Text() const {
  return selected_ >= 0 && selected_ < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(selected_)]
                                                                       : std::string();
}

bool GComboBox::Pick(int index) {
  if (IsDisposed() || !Stage::Inst().Touchable()) return false;
  for (const GObject* o = this; o; o = o->Parent()) {
    if (!o->Visible() || !o->Touchable()) return false;
  }
  // Picking the entry already selected raises nothing.
  if (index < 0 || index >= static_cast<int>(items_.size()) || index == selected_) return false;
  selected_ = index;
  // Holds the box while listeners run, in case one releases it.
  auto keep = weak_from_this().lock();
  EventContext ctx;
  ctx.sender = ctx.initiator = this;
  ctx.data = index;
  onChanged_.Call(ctx);
  return true;
}

}  // namespace platform
