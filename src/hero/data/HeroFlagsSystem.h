// The frame step of the agent's HomeHeroSystem: mirrors onto each owned hero record which
// features hold it (plan bits, mining pits, artifact contracts, artifacts, bonds) and derives
// from them whether the hero may be consumed as star-up material. It touches records only in
// frames in which a source node or the hero node changed.
//
//   hero::HeroFlagsSystem::Install();     // at start-up: core::HomeHeroSystem runs Step
//   hero::HeroFlagsSystem::AddSource({"LodeData", changedLode, lodeStore, &pbproto::HeroInfoExt::IsLodeUp});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/messages/HeroInfoExt.h"

namespace core {
class GameAgentBase;
}

namespace hero {

class UIDStore;

// A feature that reports the heroes it holds through a UIDStore.
struct HeroFlagSource {
  std::string name;
  // The store when its node reports a change in this frame, else null.
  std::function<const UIDStore*(core::GameAgentBase&)> changed;
  // The store, changed or not; null when the feature has none.
  std::function<const UIDStore*(core::GameAgentBase&)> store;
  bool pbproto::HeroInfoExt::*member = nullptr;
};

class HeroFlagsSystem {
 public:
  static void Install();
  // Adds a source of a later subsystem (mining pits, artifact contracts, artifacts).
  static void AddSource(HeroFlagSource source);
  // Drops the added sources (tests); the bond source stays.
  static void ResetSources();
  static void Step(core::GameAgentBase& agent);

 private:
  static std::vector<HeroFlagSource>& Sources();
};

}  // namespace hero
