/*
 * Funnels each selection, by index or page name, through Select, which validates it and reports
 * whether anything changed.
 */
#include "platform/uitk/Controller.h"

namespace platform {

std::string Controller::SelectedPage() const {
  return selected_ >= 0 && selected_ < PageCount() ? pages_[static_cast<std::size_t>(selected_)] : std::string();
}

bool Controller::Select(int index) {
  if (index < 0 || index >= PageCount() || index == selected_) return false;
  previous_ = selected_;
  selected_ = index;
  return true;
}

// Listeners run after both indices are updated, so they see the new selection.
void Controller::SetSelectedIndex(int index) {
  if (!Select(index)) return;
  EventContext ctx;
  onChanged_.Call(ctx);
}

void Controller::SetSelectedIndexSilently(int index) { Select(index); }

// The first of duplicate names wins; -1 for an unknown name is then rejected by Select.
int Controller::PageIndex(std::string_view page) const {
  for (int i = 0; i < PageCount(); ++i) {
    if (pages_[static_cast<std::size_t>(i)] == page) return i;
  }
  return -1;
}

void Controller::SetSelectedPage(std::string_view page) { SetSelectedIndex(PageIndex(page)); }
void Controller::SetSelectedPageSilently(std::string_view page) { SetSelectedIndexSilently(PageIndex(page)); }

}  // namespace platform
