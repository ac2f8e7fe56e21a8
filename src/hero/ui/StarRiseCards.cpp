#include "hero/ui/StarRiseCards.h"

#include <algorithm>

#include "config/HeroStar.h"
#include "core/GameAgent.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"

namespace hero {

std::vector<StarRiseCard> CardsOfStep(const config::HeroStar& row) {
  std::vector<StarRiseCard> cards;
  if (row.NeedSameHero.size() >= 2) {
    cards.push_back(StarRiseCard{StarRiseSource::Role, row.NeedSameHero[0], row.NeedSameHero[1], {}});
  }
  for (auto [list, source] : {std::pair{&row.NeedSameRace, StarRiseSource::SameRare},
                              std::pair{&row.NeedAllRace, StarRiseSource::ALL}}) {
    if (list->size() % 2 != 0) continue;
    for (std::size_t i = 0; i + 1 < list->size(); i += 2) {
      cards.push_back(StarRiseCard{source, (*list)[i], (*list)[i + 1], {}});
    }
  }
  return cards;
}

void AutoFillSameHero(StarRiseCard& card, const HeroWrapInfo& selected, const std::vector<HeroWrapInfo>& heroes,
                      FillFlagOf flagOf) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  std::vector<const HeroWrapInfo*> candidates;
  for (const HeroWrapInfo& hero : heroes) {
    if (hero.ID() == selected.ID() && hero.Seat() < 1 && hero.Star() == card.star && hero.UID() != selected.UID() &&
        (flagOf == FillFlagOf::Selected ? selected : hero).CanStarUpAndBreak2()) {
      candidates.push_back(&hero);
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(), [](const HeroWrapInfo* x, const HeroWrapInfo* y) {
    if (x->Force() != y->Force()) return x->Force() < y->Force();
    return HomeHeroHelper::SortAsCandidate(*x, *y) < 0;
  });
  for (std::int32_t i = 0; i < card.num && static_cast<std::size_t>(i) < candidates.size(); ++i) {
    const HeroWrapInfo& hero = *candidates[static_cast<std::size_t>(i)];
    // A skipped candidate leaves its place empty: later ones do not move up.
    if (StarRiseHelper::HaveArtifact(*agent, hero.UID()) || hero.IsBondRelation()) continue;
    card.inputs.push_back(hero.UID());
  }
}

pbproto::HeroStarUpParam MaterialParam(const std::string& heroUid, const std::vector<StarRiseCard>& cards) {
  pbproto::HeroStarUpParam param;
  param.heroUid = heroUid;
  for (const StarRiseCard& card : cards) {
    auto& target = card.source == StarRiseSource::Role       ? param.sameHeroList
                   : card.source == StarRiseSource::SameRare ? param.sameRaceList
                                                             : param.allRaceList;
    target.insert(target.end(), card.inputs.begin(), card.inputs.end());
  }
  return param;
}

bool OpenFirstLackingSource(const std::map<std::int32_t, std::int64_t>& needItems) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return false;
  // The owned amounts as the hero rules count them (BuyHelper.GetMoneyNum).
  for (const auto& [itemId, count] : needItems) {
    if (HeroServices::MoneyNum(itemId) < count) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
      return true;
    }
  }
  return false;
}

}  // namespace hero
