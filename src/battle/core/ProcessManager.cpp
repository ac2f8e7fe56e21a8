/*
 * Builds one process per registry class that has a factory and resolves names to them through a
 * single map. Entries hold plain pointers into objects that instances_ owns, so neither may
 * outlive the other.
 */
#include "battle/core/ProcessManager.h"

#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/core/StatsData.h"
#include "core/Log.h"

namespace battle {

ProcessManager::ProcessManager(BattleWorld& world, const ProcessRegistry& registry) : world_(&world) {
  for (const ProcessClass& c : registry.Classes()) {
    if (!c.make) continue;
    std::unique_ptr<ProcessBase> instance = c.make(world);
    if (!instance) continue;
    ProcessBase* p = instance.get();
    // Moving the owner leaves the object where it is, so p stays valid.
    instances_.push_back(std::move(instance));
    // A later class with the same key replaces the earlier entry.
    lookup_[c.name] = Entry{p, c.name};
    lookup_[c.FullName()] = Entry{p, c.name};
  }
}

ProcessManager::~ProcessManager() = default;

const ProcessManager::Entry* ProcessManager::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  const auto it = lookup_.find(name);
  if (it != lookup_.end()) return &it->second;
  // The insert succeeds only the first time a name is missed, which limits the warning to one.
  if (reported_.emplace(name).second) {
    core::Log::Warn([&] { return "[ProcessManager] no process class named " + std::string(name); });
  }
  return nullptr;
}

void ProcessManager::Count(const Entry& entry) {
  if (world_->stats) world_->stats->CountProcess(entry.name);
}

}  // namespace battle
