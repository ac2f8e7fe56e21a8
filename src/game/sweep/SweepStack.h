// What the sweeps read of the dialog stack: the dialogs standing on it (masks and closed ones left
// out) and their names, the stack the sweeps return to after each screen or game (the screens the
// main screen's pop-up queue opened left out: home is what stands without them).
//
//   const std::set<std::string> home = game::SweepStackNames();
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ui {
class UIDialog;
}

namespace game {

std::vector<std::shared_ptr<ui::UIDialog>> SweepStackDialogs();
std::set<std::string> SweepStackNames();

}  // namespace game
