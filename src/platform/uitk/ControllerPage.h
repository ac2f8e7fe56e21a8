// Selects a page of a controller that may be missing: a screen's package need not hold every
// controller the screen knows, and a page index outside the controller's pages is ignored. Raises
// OnChanged as SetSelectedIndex does.
//
//   platform::uitk::SelectPage(_state, locked ? 1 : 0);
#pragma once

#include "platform/uitk/Controller.h"

namespace platform::uitk {

inline void SelectPage(Controller* c, int page) {
  if (c && page >= 0 && page < c->PageCount()) c->SetSelectedIndex(page);
}

}  // namespace platform::uitk
