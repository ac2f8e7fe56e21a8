// A drop-down choice: shown texts with optional values, one selected entry and the shown title.
// A player's pick (Pick, as the drop-down's tap does) raises OnChanged; setting the selection
// from code does not. Built by packages as type "combobox"; the entries come from code.
//
//   combo->SetItems({"All", "Rare"});
//   combo->OnChanged().Add([&](platform::EventContext&) { Filter(combo->SelectedIndex()); });
#pragma once

#include <string>
#include <vector>

#include "platform/uitk/GObject.h"
#include "platform/uitk/UIColor.h"

namespace platform {

class GComboBox : public GComponent, public IColorGear {
 public:
  using GComponent::GComponent;
  // The tint colour of the title; white shows it as designed.
  const UIColor& Color() const override { return titleColor_; }
  void SetColor(const UIColor& color) override { titleColor_ = color; }

  // The shown texts; a selection beyond the new list is cleared (−1), else kept.
  void SetItems(std::vector<std::string> items);
  const std::vector<std::string>& Items() const { return items_; }
  // Values by entry (missing ones read as empty).
  void SetValues(std::vector<std::string> values) { values_ = std::move(values); }
  const std::vector<std::string>& Values() const { return values_; }

  int SelectedIndex() const { return selected_; }
  // An index outside the entries clears the selection (−1). Raises nothing.
  void SetSelectedIndex(int index);
  // The value of the selected entry, or empty.
  std::string Value() const;
  // Selects the first entry of that value; an unknown value clears the selection.
  void SetValue(const std::string& value);
  // The selected entry's text (the title), or empty.
  std::string Text() const;
  int VisibleItemCount() const { return visibleItemCount_; }
  void SetVisibleItemCount(int count) { visibleItemCount_ = count > 0 ? count : 1; }

  // The player picks an entry from the drop-down: ignored while the stage input is off, the box
  // is hidden, not touchable or disposed, or for an index outside the entries; otherwise selects
  // it and raises OnChanged when the selection changed. True when it raised.
  bool Pick(int index);
  EventListener& OnChanged() { return onChanged_; }

  const char* TypeName() const override { return "GComboBox"; }

 private:
  std::vector<std::string> items_;
  std::vector<std::string> values_;
  UIColor titleColor_{1, 1, 1, 1};
  int selected_ = -1;
  int visibleItemCount_ = 10;
  EventListener onChanged_;
};

}  // namespace platform
