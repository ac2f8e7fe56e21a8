// The mining contest in the start-up: its state node in the game's module, its screens' rows and
// package items, and what other libraries read of it: the contest entry's times, slot count, red
// dots and change (HomeServices.lode), the hero mark of the heroes defending a pit
// (HeroFlagsSystem source "LodeData", HeroScreenServices.nodeChanged(Lode)), the line-up screen's
// free-plan question (TeamScreenServices.lodePlanFree), the mining result dialog's rewards and
// score plate (GameOverServices) and the world tab's show end (WorldTabServices.lodeShowEndTime).
//
//   game::LodeWiring::Install();   // from GameStartup::Install
#pragma once

#include "hero/data/HeroFlagsSystem.h"

namespace game {

struct LodeWiring {
  static void Install();
  // The hero-mark source Install adds once: the heroes of LodeData.ourUpHeroUIDs carry IsLodeUp.
  static hero::HeroFlagSource HeroSource();
};

}  // namespace game
