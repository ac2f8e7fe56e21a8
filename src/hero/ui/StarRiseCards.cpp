/*
 * Turns the need lists of an upgrade step into material cards, fills them with hero UIDs, and
 * hands them to the cells, the selection dialog and the request. A card's source decides its look,
 * its dialog mode and its request list. A screen builds the cards first, pre-fills the Role card,
 * keeps the chosen UIDs in shared lists, and merges those back with WithInputs before it renders
 * or sends. Nothing here keeps state between calls; hero and item data come from the caller, the
 * default GameAgent or HeroServices.
 */
#include "hero/ui/StarRiseCards.h"

#include <algorithm>

#include "config/Hero.h"
#include "config/HeroStar.h"
#include "core/GameAgent.h"
#include "data/params/HeroUi.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/UnitRole.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "platform/tasks/Task.h"
#include "player/UITextHelper.h"
#include "ui/UIDialog.h"

namespace hero {

std::vector<StarRiseCard> CardsOfStep(const config::HeroStar& row) {
  return CardsOfLists(row.NeedSameHero, row.NeedSameRace, row.NeedAllRace);
}

// Each list is flat, two numbers to a card: sameRace {4, 2, 5, 1} gives a card from 4 and 2, then
// one from 5 and 1. The Role card, when there is one, must stay at the front, because
// StarRisePage::SetCardList looks for it there.
std::vector<StarRiseCard> CardsOfLists(const std::vector<std::int32_t>& sameHero, const std::vector<std::int32_t>& sameRace,
                                       const std::vector<std::int32_t>& allRace) {
  std::vector<StarRiseCard> cards;
  // Numbers after the first pair are ignored here, unlike in the two lists below.
  if (sameHero.size() >= 2) cards.push_back(StarRiseCard{StarRiseSource::Role, sameHero[0], sameHero[1], {}});
  for (auto [list, source] : {std::pair{&sameRace, StarRiseSource::SameRare}, std::pair{&allRace, StarRiseSource::ALL}}) {
    // The loop bound alone would keep reads inside the list; this test drops the whole list
    // instead, so {4, 2, 5} gives no card rather than one.
    if (list->size() % 2 != 0) continue;
    for (std::size_t i = 0; i + 1 < list->size(); i += 2) {
      cards.push_back(StarRiseCard{source, (*list)[i], (*list)[i + 1], {}});
    }
  }
  return cards;
}

// Appends to card.inputs without clearing them, so it expects a card that has no inputs yet.
void AutoFillSameHero(StarRiseCard& card, const HeroWrapInfo& selected, const std::vector<HeroWrapInfo>& heroes,
                      FillFlagOf flagOf) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Pointers into `heroes`, valid because that vector does not change during the call.
  std::vector<const HeroWrapInfo*> candidates;
  for (const HeroWrapInfo& hero : heroes) {
    // A seat below 1 counts as unseated, and the UID test keeps the selected hero from becoming
    // its own material.
    if (hero.ID() == selected.ID() && hero.Seat() < 1 && hero.Star() == card.star && hero.UID() != selected.UID() &&
        (flagOf == FillFlagOf::Selected ? selected : hero).CanStarUpAndBreak2()) {
      candidates.push_back(&hero);
    }
  }
  // The lowest Force comes first, so the weakest copies are used up. Equal Force falls to
  // SortAsCandidate, and the stable sort keeps the order of `heroes` where that ties too.
  std::stable_sort(candidates.begin(), candidates.end(), [](const HeroWrapInfo* x, const HeroWrapInfo* y) {
    if (x->Force() != y->Force()) return x->Force() < y->Force();
    return HomeHeroHelper::SortAsCandidate(*x, *y) < 0;
  });
  // `i` counts places, not filled inputs. With num 2 and candidates A, B, C, where A has an
  // artifact, the loop visits A and B and adds B; C is not reached and the card holds 1 of 2.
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
    // Cards of one source are merged into one list, so the request no longer tells which card a
    // UID came from. The reference must bind to the list in `param`, since the insert has to
    // change that list and not a copy.
    auto& target = card.source == StarRiseSource::Role       ? param.sameHeroList
                   : card.source == StarRiseSource::SameRare ? param.sameRaceList
                                                             : param.allRaceList;
    target.insert(target.end(), card.inputs.begin(), card.inputs.end());
  }
  return param;
}

// A map is walked by ascending id, so the first lacking item here is the one with the lowest id.
// False also comes back when there is no agent.
bool OpenFirstLackingSource(const std::map<std::int32_t, std::int64_t>& needItems) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return false;
  // The owned amounts as the hero rules count them (BuyHelper.GetMoneyNum).
  for (const auto& [itemId, count] : needItems) {
    if (HeroServices::MoneyNum(itemId) < count) {
      // The dialog task is started and not awaited; the caller gets its answer at once.
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
      return true;
    }
  }
  return false;
}

// Ids and their order come from `listed`, the counts from `sums`. With listed {30, 5, 10, 2} and
// sums {10: 2, 30: 5} the result is (30, 5), (10, 2), where the map alone would put 10 first.
ListedCost CostInListedOrder(const std::vector<std::int32_t>& listed, const std::map<std::int32_t, std::int64_t>& sums) {
  ListedCost out;
  // Skips an id without a sum and an id already taken, so a repeated id gives one entry and the
  // second pass adds just the sums that `listed` does not name.
  const auto add = [&](std::int32_t id) {
    const auto it = sums.find(id);
    if (it == sums.end()) return;
    for (const auto& entry : out) {
      if (entry.first == id) return;
    }
    out.emplace_back(id, it->second);
  };
  for (std::size_t i = 0; i + 1 < listed.size(); i += 2) add(listed[i]);
  for (const auto& entry : sums) add(entry.first);
  return out;
}

// The same test in the order of the list, so the source that opens belongs to the item the step
// names first.
bool OpenFirstLackingSource(const ListedCost& needItems) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return false;
  for (const auto& [itemId, count] : needItems) {
    if (HeroServices::MoneyNum(itemId) < count) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
      return true;
    }
  }
  return false;
}

// Works on its own copy of the cards. A card without a list, or with a null one, keeps the inputs
// it came with.
std::vector<StarRiseCard> WithInputs(std::vector<StarRiseCard> cards, const CardInputLists& inputs) {
  for (std::size_t c = 0; c < cards.size() && c < inputs.size(); ++c) {
    if (inputs[c]) cards[c].inputs = *inputs[c];
  }
  return cards;
}

// The inputs of the card itself are left out of the result, so its present choice is not barred
// from its own selection. Barring the others keeps one hero from being spent on two cards.
std::vector<std::string> ExcludedForCard(const std::string& heroUid, const CardInputLists& inputs, std::size_t cardIndex) {
  std::vector<std::string> excluded{heroUid};
  for (std::size_t c = 0; c < inputs.size(); ++c) {
    if (c != cardIndex && inputs[c]) excluded.insert(excluded.end(), inputs[c]->begin(), inputs[c]->end());
  }
  return excluded;
}

std::int32_t RaceOfHero(const HeroWrapInfo& hero) {
  const config::Hero* row = hero.Config();
  return row ? static_cast<std::int32_t>(row->Race) : 0;
}

// SetInfo comes first; the calls after it put the card's own icon, count, star and name in place
// of the hero's.
void ShowMaterialCard(UnitRoleSelect& cell, const HeroWrapInfo& hero, const StarRiseCard& card) {
  const config::Hero* row = hero.Config();
  const bool full = static_cast<std::int32_t>(card.inputs.size()) >= card.num;
  cell.SetInfo(hero);
  cell.SetIcon(row ? row->Icon : std::string());
  cell.SetHasLevelTag(false);
  cell.SetNum(static_cast<std::int32_t>(card.inputs.size()), card.num);
  cell.SetSelected(full ? 1 : 0);
  cell.SetStar(card.star, 0, 0);
  cell.SetHasName(false);
  switch (card.source) {
    // A Role card keeps the hero's icon set above and is not greyed while it still lacks inputs.
    // The other sources replace that icon with a generic one and stay grey until full: 1 of 2 is
    // grey, 2 of 2 is not.
    case StarRiseSource::Role:
      cell.SetCustomName(player::UITextHelper::GetStr("SelfCard"));
      cell.SetBgIconGray(false);
      break;
    case StarRiseSource::SameRare:
      cell.SetCustomName(player::UITextHelper::GetRaceStarName(RaceOfHero(hero), card.star));
      cell.SetIcon(config::ClientParameterTable::StarUpIconHeroCard);
      cell.SetBgIconGray(!full);
      break;
    default:
      cell.SetCustomName(player::UITextHelper::GetStr("AllRareRoles", card.star));
      cell.SetIcon(config::ClientParameterTable::StarUpIconHeroCard);
      cell.SetBgIconGray(!full);
      break;
  }
}

// `inputs` is the list the page reads afterwards, so the dialog must get the shared pointer and
// not a copy of the UIDs.
void AssignMaterialCard(IHeroSelectDialog& select, const std::vector<std::string>& excluded, const StarRiseCard& card,
                        std::shared_ptr<std::vector<std::string>> inputs, std::int32_t heroId, std::int32_t race) {
  if (card.source == StarRiseSource::Role) {
    select.AssignSameHero(excluded, card.num, card.star, heroId, std::move(inputs));
  } else if (card.source == StarRiseSource::SameRare) {
    select.AssignSameRare(excluded, card.num, card.star, race, std::move(inputs));
  } else {
    select.AssignAllRare(excluded, card.num, card.star, std::move(inputs));
  }
}

namespace detail_StarRiseCards {
// Every argument is taken by value, because the coroutine goes on after its caller has returned
// and references could dangle by then.
platform::Task<> SelectMaterials(std::weak_ptr<int> alive, std::vector<std::string> excluded, StarRiseCard card,
                                 std::shared_ptr<std::vector<std::string>> inputs, std::int32_t heroId, std::int32_t race,
                                 std::function<void()> onFinish) {
  auto dialog = co_await OpenDialogByName("HeroSelectDialog");
  auto* select = dynamic_cast<IHeroSelectDialog*>(dialog.get());
  // The page can go away while the dialog loads, so `alive` is tested after the await and again
  // when the selection finishes.
  if (!select || alive.expired()) co_return;
  AssignMaterialCard(*select, excluded, card, std::move(inputs), heroId, race);
  select->AddOnFinish([alive, onFinish = std::move(onFinish)] {
    if (!alive.expired() && onFinish) onFinish();
  });
}
}  // namespace detail_StarRiseCards

void OpenMaterialSelection(std::weak_ptr<int> alive, std::vector<std::string> excluded, StarRiseCard card,
                           std::shared_ptr<std::vector<std::string>> inputs, std::int32_t heroId, std::int32_t race,
                           std::function<void()> onFinish) {
  detail_StarRiseCards::SelectMaterials(std::move(alive), std::move(excluded), std::move(card), std::move(inputs), heroId, race,
                                        std::move(onFinish))
      .Forget();
}

void ShowCostItemCell(UnitItemSelect& cell, std::int32_t itemId, std::int64_t need) {
  cell.SetItem(item::ItemWrapInfo(itemId, 1), false, true);
  core::GameAgent* agent = core::GameAgent::Default();
  // Without an agent the owned amount counts as 0, so the cell is selected just when nothing is
  // needed. Owning 3 of 5 shows "3/5", not selected.
  const std::int64_t have = agent ? item::ItemHelper::GetItemNumByID(*agent, itemId) : 0;
  cell.SetNum(static_cast<std::int32_t>(have), static_cast<std::int32_t>(need), false);
  cell.SetSelected(have >= need ? 1 : 0);
  cell.SetCustomName(std::to_string(have) + "/" + std::to_string(need));
}

}  // namespace hero
