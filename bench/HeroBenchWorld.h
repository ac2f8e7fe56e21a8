// The world the hero and gear benchmarks run in: a player on a manual clock with an in-memory
// device store, the hero module in a home agent made the default, and tables loaded from CSV
// text. A benchmark's world derives from it and loads its own rows and pushes.
//
//   struct GearWorld : bench::HeroBenchWorld {
//     GearWorld() : HeroBenchWorld("GearBench") { bench::LoadCsv(config::EquipTable::Instance(), csv); }
//   };
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "data/ReadStream.h"
#include "hero/data/HeroModule.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"

namespace bench {

template <class Table>
void LoadCsv(Table& table, const std::string& csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

struct HeroBenchWorld {
  std::unique_ptr<platform::Player> player;
  core::AgentModule module;
  core::GameAgent* agent = nullptr;

  explicit HeroBenchWorld(const char* moduleName) : module(moduleName) {
    platform::PlayerOptions options;
    options.clock = std::make_unique<platform::ManualDeviceClock>();
    options.store = platform::MakeMemoryKeyValueStore();
    player = std::make_unique<platform::Player>(std::move(options));
    hero::RegisterHeroModule(module);
    agent = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
    agent->SetDefault();
  }
};

}  // namespace bench
