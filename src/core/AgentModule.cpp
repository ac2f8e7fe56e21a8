/*
 * Keeps a process-wide list of modules, each holding pointers to type descriptions, and looks
 * descriptions up by type. Constructing a module enters it in the list and destroying it takes it
 * out, so creation order decides which module a search meets first.
 */
#include "core/AgentModule.h"

#include <algorithm>

#include "core/HomeHeroSystem.h"

namespace core {

namespace detail_AgentModule {

// Allocated once and never freed, so a module destroyed during process exit can still take itself
// out.
std::vector<AgentModule*>& Modules() {
  static auto* modules = new std::vector<AgentModule*>();
  return *modules;
}

const AgentTypeInfo* g_dispatchNode = nullptr;

}  // namespace detail_AgentModule

AgentModule::AgentModule(std::string name) : name_(std::move(name)) { detail_AgentModule::Modules().push_back(this); }

AgentModule::~AgentModule() { std::erase(detail_AgentModule::Modules(), this); }

AgentModule& AgentModule::Add(const AgentTypeInfo& info) {
  // Comparing addresses is enough because AgentTypeInfo::Of keeps one static description per type.
  if (std::find(types_.begin(), types_.end(), &info) == types_.end()) types_.push_back(&info);
  return *this;
}

AgentModule& AgentModule::Game() {
  static AgentModule* game = [] {
    auto* module = new AgentModule("Game");
    module->AddSystem<HomeHeroSystem>();
    return module;
  }();
  return *game;
}

AgentModule& AgentModule::Framework() {
  static AgentModule* framework = new AgentModule("Framework");
  return *framework;
}

std::vector<AgentModule*> AgentModule::All() {
  // The two process-wide modules exist from the first question on.
  Framework();
  Game();
  return detail_AgentModule::Modules();
}

const AgentTypeInfo* AgentModule::Find(std::type_index type) {
  for (AgentModule* module : All()) {
    for (const AgentTypeInfo* info : module->types_) {
      if (info->type == type) return info;
    }
  }
  // The dispatch node is kept apart from the modules' lists, so it needs its own check.
  if (detail_AgentModule::g_dispatchNode && detail_AgentModule::g_dispatchNode->type == type) {
    return detail_AgentModule::g_dispatchNode;
  }
  return nullptr;
}

void AgentModule::SetDispatchNode(const AgentTypeInfo* info) { detail_AgentModule::g_dispatchNode = info; }

const AgentTypeInfo* AgentModule::DispatchNode() { return detail_AgentModule::g_dispatchNode; }

}  // namespace core
