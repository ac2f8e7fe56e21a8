/*
 * Registers the component classes of the node-path screens first, then moves their dialog types
 * into the dialog registry.
 */
#include "game/NodePathScreensWiring.h"

#include <utility>

#include "activity/adventure/nodepath/NodePathScreens.h"
#include "game/DialogRegistry.h"

namespace game {

void NodePathScreensWiring::Install() {
  activity::RegisterNodePathScreenComponents();
  for (ui::DialogType& type : activity::NodePathScreenTypes()) DialogRegistry::Add(std::move(type));
}

}  // namespace game
