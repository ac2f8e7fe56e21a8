// Small control helpers the camp and map screens share: the agent the screens act for, and the
// wrapper of a list cell made on its first drawing and kept with the screen. (A controller page
// chosen only when the controller has it is platform::uitk::SelectPage.)
//
//   camp::CellWrapper(cells_, item).Assign(...);
#pragma once

#include <map>
#include <memory>

#include "core/GameAgentBase.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GObject.h"
#include "ui/ListRows.h"

namespace camp {

inline core::GameAgentBase* ScreenAgent() { return core::GameAgentBase::Default(); }

template <class W>
W& CellWrapper(std::map<platform::GObject*, std::shared_ptr<W>>& cells, platform::GObject* cell) {
  return ui::ListRows::Of(cells, cell);  // a wrapper kept for a destroyed cell is made anew
}

}  // namespace camp
