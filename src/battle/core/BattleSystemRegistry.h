// Makers of the battle systems by class name. BattleSystems asks it for each
// name of its fixed running order; a name without a maker is left out, so a
// system runs from the day its part registers it. Installed() holds the
// systems built so far; tests register their own in a registry of their own.
//
//   battle::BattleSystemRegistry& r = battle::BattleSystemRegistry::Installed();
//   r.Register<EnemyMoveSystem2>("EnemyMoveSystem2");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/ISystem.h"

namespace battle {

class BattleWorld;

class BattleSystemRegistry {
 public:
  using Factory = std::function<std::shared_ptr<core::ISystem>(BattleWorld&)>;

  // A later registration of a name replaces the earlier one.
  void Register(std::string name, Factory make);
  template <class T>
  void Register(std::string name) {
    Register(std::move(name), [](BattleWorld& world) -> std::shared_ptr<core::ISystem> { return std::make_shared<T>(world); });
  }
  // None for a name without a maker.
  const Factory* Find(std::string_view name) const;

  static BattleSystemRegistry& Installed();

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// Registers the systems built so far (called once by Installed()).
void InstallBuiltInBattleSystems(BattleSystemRegistry& registry);

}  // namespace battle
