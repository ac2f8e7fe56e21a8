// Every service slot of the libraries: the hooks through which a lower library reaches
// a higher one, each with whether it is filled now. The start-up wiring (GameStartup)
// fills a slot wherever its provider exists; docs/wiring.md names the feature each
// empty one waits for, and the slot test holds the two together.
//
//   game::GameStartup::Install();
//   for (const game::ServiceSlot& slot : game::ServiceSlots::List())
//     if (!slot.filled) core::Log::Info("[Wiring] waiting: " + slot.name);
#pragma once

#include <string>
#include <vector>

namespace game {

struct ServiceSlot {
  // "<namespace>::<set>.<member>" for a member of a slot set ("hero::HeroServices.moneyNum",
  // "home::HomeServices.idle.refresh", "battle::BattleManager::Setup.services.audio" for a struct
  // nested in a class), "<namespace>::<class>::<member>" for a static hook and
  // "<namespace>::<class>::<Setter>" for an implementation installed through a setter.
  std::string name;
  bool filled = false;
  // For an implementation installed through a setter: the member that holds it, as a scan of the
  // sources names it ("sdk::Hooks.ui" for "sdk::SdkHooks::SetUi"); empty otherwise.
  std::string heldIn;
};

class ServiceSlots {
 public:
  // In the order of the libraries; one entry per slot.
  static std::vector<ServiceSlot> List();
};

}  // namespace game
