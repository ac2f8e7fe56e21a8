// The per-battle registry of process instances: one instance of every process
// class that has a factory, made with the world, entered under its short and
// its full name. Get<T> finds the one a row names; an empty name, an unknown
// one or one of another family gives none. A name that no class has is logged
// once per battle. Each record's lookup that finds a class is counted in the
// world's figures under the class's short name (StatsData::processes).
//
//   battle::BuffProcess* p = world.processManager->Get<battle::BuffProcess>(row.Canvas);
//   world.processManager->GetAll(bullet.processList, &row.Canvas);
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/ProcessBase.h"

namespace battle {

class ProcessRegistry;

class ProcessManager {
 public:
  ProcessManager(BattleWorld& world, const ProcessRegistry& registry);
  ~ProcessManager();
  ProcessManager(const ProcessManager&) = delete;
  ProcessManager& operator=(const ProcessManager&) = delete;

  BattleWorld& GetWorld() const { return *world_; }

  template <class T>
  T* Get(std::string_view name) {
    const Entry* entry = Find(name);
    T* process = entry ? dynamic_cast<T*>(entry->process) : nullptr;
    if (process) Count(*entry);
    return process;
  }
  // Appends, for each name in order, Get<T> of it: an unknown name appends an
  // empty entry, so that positions match the names. Nothing for no names.
  template <class T>
  void GetAll(std::vector<T*>& processList, const std::vector<std::string>* names) {
    if (names == nullptr || names->empty()) return;
    for (const std::string& name : *names) processList.push_back(Get<T>(name));
  }

  // Every instance, in the order it was made.
  const std::vector<std::unique_ptr<ProcessBase>>& Instances() const { return instances_; }

 private:
  struct Entry {
    ProcessBase* process = nullptr;
    // The class's short name, under which the world's figures count it.
    std::string name;
  };
  const Entry* Find(std::string_view name);
  void Count(const Entry& entry);

  BattleWorld* world_;
  std::vector<std::unique_ptr<ProcessBase>> instances_;
  std::map<std::string, Entry, std::less<>> lookup_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace battle
