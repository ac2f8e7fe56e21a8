// The explicit list of the process classes that table rows name by text, by
// family, with the factory of each class that has been built. A world's
// ProcessManager makes one instance of every class that has a factory; a name
// whose class has none yet yields no process. Installed() holds the game's
// classes; each part of the battle attaches its factories at start-up.
//
//   battle::ProcessRegistry& r = battle::ProcessRegistry::Installed();
//   r.Set<BuffBurning>("BuffBurning");
//   for (const battle::ProcessClass& c : r.Classes()) ...
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace battle {

class BattleWorld;
class ProcessBase;

enum class ProcessFamily { Buff, Bullet, Skill, Npc, Global };

struct ProcessClass {
  // The short name ("BuffBurning") and the namespace ("Game.Battle.Process").
  std::string name;
  std::string space;
  ProcessFamily family = ProcessFamily::Global;
  // Makes the instance; empty while the class is not built.
  std::function<std::unique_ptr<ProcessBase>(BattleWorld&)> make;

  // "Game.Battle.Process.BuffBurning".
  std::string FullName() const { return space + "." + name; }
};

class ProcessRegistry {
 public:
  // Empty; tests list their own classes.
  ProcessRegistry() = default;

  // The game's classes (114) without factories, in family order.
  static ProcessRegistry GameClasses();
  // The process-wide registry: the game's classes and the factories attached at start-up.
  static ProcessRegistry& Installed();

  // Lists a class, or gives a listed class (same short name and namespace) this factory.
  void Add(std::string name, std::string space, ProcessFamily family,
           std::function<std::unique_ptr<ProcessBase>(BattleWorld&)> make = {});
  // Attaches T's factory to the listed class of that short name; a name that is
  // not listed is a programming error (std::logic_error).
  template <class T>
  void Set(std::string_view name) {
    SetFactory(name, [](BattleWorld& world) -> std::unique_ptr<ProcessBase> { return std::make_unique<T>(world); });
  }
  void SetFactory(std::string_view name, std::function<std::unique_ptr<ProcessBase>(BattleWorld&)> make);

  const std::vector<ProcessClass>& Classes() const { return classes_; }
  const ProcessClass* Find(std::string_view name) const;

 private:
  std::vector<ProcessClass> classes_;
};

// Attaches the factories of the process classes that have been built (called once by Installed()).
void InstallBuiltInProcesses(ProcessRegistry& registry);

}  // namespace battle
