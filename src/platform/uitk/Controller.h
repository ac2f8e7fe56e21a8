// A controller of a component: a list of named pages and the selected one.
// Selecting through SetSelectedIndex raises OnChanged; the Silently forms
// select without it (a screen restoring its state).
//
//   auto* tab = com->GetController("tab");
//   tab->OnChanged().Add([&](platform::EventContext&) { Refresh(tab->SelectedIndex()); });
//   tab->SetSelectedPage("bag");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/uitk/UIEvent.h"

namespace platform {

class GComponent;

class Controller {
 public:
  Controller(GComponent* owner, std::string name, std::vector<std::string> pages)
      : owner_(owner), name_(std::move(name)), pages_(std::move(pages)) {}

  const std::string& Name() const { return name_; }
  GComponent* Owner() const { return owner_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const std::vector<std::string>& Pages() const { return pages_; }
  // -1 without pages.
  int SelectedIndex() const { return selected_; }
  int PreviousIndex() const { return previous_; }
  // The selected page's name, or the empty text.
  std::string SelectedPage() const;

  // An index outside the pages is ignored; the same index raises nothing.
  void SetSelectedIndex(int index);
  void SetSelectedIndexSilently(int index);
  // Unknown page names are ignored.
  void SetSelectedPage(std::string_view page);
  void SetSelectedPageSilently(std::string_view page);
  int PageIndex(std::string_view page) const;

  EventListener& OnChanged() { return onChanged_; }

 private:
  bool Select(int index);

  GComponent* owner_;
  std::string name_;
  std::vector<std::string> pages_;
  int selected_ = pages_.empty() ? -1 : 0;
  int previous_ = -1;
  EventListener onChanged_;
};

}  // namespace platform
