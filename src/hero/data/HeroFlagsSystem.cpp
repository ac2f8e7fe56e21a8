/*
 * Copies onto the hero records which plans and feature stores hold them, then derives the two
 * star-up flags from that. Step first applies dirty plans and changed stores and marks the heroes
 * it touches in UpdateMask. It then walks the owned heroes, rebuilds the marks of those the hero
 * node reports dirty, so that a hero pushed anew regains them, and computes the star-up flags
 * last, because they depend on the marks.
 */
#include "hero/data/HeroFlagsSystem.h"

#include <algorithm>

#include "core/GameAgentBase.h"
#include "core/HomeHeroSystem.h"
#include "hero/data/HeroBondData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/UIDStore.h"

namespace hero {

namespace detail_HeroFlagsSystem {

bool In(const std::vector<std::string>& list, const std::string& uid) {
  return std::find(list.begin(), list.end(), uid) != list.end();
}

const UIDStore* BondStore(core::GameAgentBase& agent) { return &agent.Get<HeroBondData>().bondRelationUId; }

const UIDStore* BondChanged(core::GameAgentBase& agent) {
  HeroBondData& bonds = agent.Get<HeroBondData>();
  return bonds.IsDirty() ? &bonds.bondRelationUId : nullptr;
}

// Clears the member on the previous pass's heroes and sets it on the current pass's.
void Apply(HeroData& heroes, const UIDStore& store, bool pbproto::HeroInfoExt::*member) {
  // The previous pass goes first so that a hero in both lists ends up set: with olds a, b and uids
  // b, c, a is cleared and b and c are set.
  for (const std::string& uid : store.olds) {
    if (pbproto::HeroInfo* hero = heroes.Find(uid)) {
      hero->*member = false;
      hero->UpdateMask = 1;
    }
  }
  for (const std::string& uid : store.uids) {
    if (pbproto::HeroInfo* hero = heroes.Find(uid)) {
      hero->*member = true;
      hero->UpdateMask = 1;
    }
  }
}

}  // namespace detail_HeroFlagsSystem

// Created at the first call and shared by all agents, so sources can be added before an agent
// exists.
std::vector<HeroFlagSource>& HeroFlagsSystem::Sources() {
  static std::vector<HeroFlagSource> sources;
  return sources;
}

void HeroFlagsSystem::Install() {
  core::HomeHeroSystem::SetStep([](core::HomeHeroSystem& system) {
    if (core::GameAgentBase* agent = system.agent.Get()) Step(*agent);
  });
}

void HeroFlagsSystem::AddSource(HeroFlagSource source) { Sources().push_back(std::move(source)); }

void HeroFlagsSystem::ResetSources() { Sources().clear(); }

void HeroFlagsSystem::Step(core::GameAgentBase& agent) {
  using namespace detail_HeroFlagsSystem;
  HeroData& heroData = agent.Get<HeroData>();
  HeroPlanData& plans = agent.Get<HeroPlanData>();
  bool isDirty = false;

  if (plans.IsDirty()) {
    for (auto& [id, plan] : plans.otherHeroList) {
      if (!plan.IsDirty()) continue;
      const auto define = static_cast<pbproto::PlanDefine>(plan.PlanID);
      // Old bits go before new ones are added: when plan 5 changes from a, b to b, a loses its bit
      // and b gets it back.
      for (const std::string& uid : plan.oldHeroList) {
        if (pbproto::HeroInfo* hero = heroData.Find(uid)) {
          hero->RemovePlanFromMask(define);
          hero->UpdateMask = 1;
        }
      }
      for (const std::string& uid : plan.HeroUidList) {
        if (pbproto::HeroInfo* hero = heroData.Find(uid)) {
          hero->AddPlanToMask(define);
          hero->UpdateMask = 1;
        }
      }
      isDirty = true;
    }
  }

  static const HeroFlagSource bondSource{"HeroBondData", &BondChanged, &BondStore, &pbproto::HeroInfoExt::IsBondRelation};
  const std::vector<HeroFlagSource>& added = Sources();
  const auto forEachSource = [&](auto&& f) {
    for (const HeroFlagSource& source : added) f(source);
    f(bondSource);
  };
  forEachSource([&](const HeroFlagSource& source) {
    // Asked once per step for each source, since a source may drop its change flag inside this
    // call.
    const UIDStore* store = source.changed ? source.changed(agent) : nullptr;
    if (!store) return;
    isDirty = true;
    Apply(heroData, *store, source.member);
  });
  // A bond that ended takes the hero out of the store without listing it as previous: clear the
  // mark of every hero the store no longer holds, so that it counts as material again at once.
  if (const UIDStore* bonds = BondChanged(agent)) {
    for (const auto& hero : heroData.heroList) {
      if (hero->IsBondRelation && !bonds->Contains(hero->HeroUid)) {
        hero->IsBondRelation = false;
        hero->UpdateMask = 1;
      }
    }
  }

  if (!heroData.IsDirty() && !isDirty) return;

  for (const auto& hero : heroData.heroList) {
    // A dirty record gets its whole mask anew from the current lists, not from changes alone. Plan
    // 5 contributes 1 << 5 = 32, and SetMask replaces what was there.
    if (hero->IsDirty()) {
      std::int32_t mask = 0;
      for (const auto& [id, plan] : plans.otherHeroList) {
        if (In(plan.HeroUidList, hero->HeroUid)) mask |= 1 << (plan.PlanID & 31);
      }
      hero->SetMask(mask);
      forEachSource([&](const HeroFlagSource& source) {
        const UIDStore* store = source.store ? source.store(agent) : nullptr;
        if (!store) return;
        // A hero in neither list keeps the value its record already has.
        if (In(store->olds, hero->HeroUid)) (*hero).*source.member = false;
        if (In(store->uids, hero->HeroUid)) (*hero).*source.member = true;
      });
    }
    // UpdateMask serves as a mark that this hero needs its star-up flags recomputed, and it is
    // used up here.
    if (hero->UpdateMask != 0 || hero->IsDirty()) {
      hero->UpdateMask = 0;
      hero->CanStarUpAndBreak = hero->CallCanStarUpAndBreak();
      hero->CanStarUpAndBreak2 = hero->CallCanStarUpAndBreak2();
    }
  }
}

}  // namespace hero
