// The material cards of one star step as the star-rise screens build, pre-fill and send them:
// the cards of a HeroStar row, the same-hero pre-fill, the request block of the chosen
// inputs, and the cost check that opens the source of the first lacking item.
//
//   std::vector<hero::StarRiseCard> cards = hero::CardsOfStep(*row);
//   hero::AutoFillSameHero(cards[0], selected, heroes);
//   if (!hero::OpenFirstLackingSource(needItems)) Send(hero::MaterialParam(uid, cards));
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <functional>

#include "hero/data/StarRiseHelper.h"

namespace config {
class HeroStar;
}

namespace hero {

class IHeroSelectDialog;
class UnitItemSelect;
class UnitRoleSelect;

// One Role card for NeedSameHero (when set), then a SameRare and an ALL card per pair of
// NeedSameRace and NeedAllRace (a list of odd length gives none).
std::vector<StarRiseCard> CardsOfStep(const config::HeroStar& row);
// The same cards from the three need lists of any step (star or awakening).
std::vector<StarRiseCard> CardsOfLists(const std::vector<std::int32_t>& sameHero, const std::vector<std::int32_t>& sameRace,
                                       const std::vector<std::int32_t>& allRace);
// Whose CanStarUpAndBreak2 lets a copy in: the selected hero's (all or none) or each copy's own.
enum class FillFlagOf { Selected, Candidate };
// The weakest unseated copies of the selected hero at the card's star, up to the card's count;
// a copy with an artifact or a bond keeps its place empty.
void AutoFillSameHero(StarRiseCard& card, const HeroWrapInfo& selected, const std::vector<HeroWrapInfo>& heroes,
                      FillFlagOf flagOf);
// The inputs of the cards by source, in card and input order.
pbproto::HeroStarUpParam MaterialParam(const std::string& heroUid, const std::vector<StarRiseCard>& cards);
// Opens the item source of the first cost entry not owned in full; true when one was short.
bool OpenFirstLackingSource(const std::map<std::int32_t, std::int64_t>& needItems);

// A step's cost as item id and summed count, in the order the step's item list first names
// each item (the sums come ordered by id).
using ListedCost = std::vector<std::pair<std::int32_t, std::int64_t>>;
// `listed` is the row's flat (id, count, id, count ...) list; ids summed but not listed follow.
ListedCost CostInListedOrder(const std::vector<std::int32_t>& listed, const std::map<std::int32_t, std::int64_t>& sums);
bool OpenFirstLackingSource(const ListedCost& needItems);

// The screens keep each card's chosen inputs in a list of its own, shared with the selection
// dialog that edits it in place.
using CardInputLists = std::vector<std::shared_ptr<std::vector<std::string>>>;
// The cards with the inputs chosen so far.
std::vector<StarRiseCard> WithInputs(std::vector<StarRiseCard> cards, const CardInputLists& inputs);
// What the selection of card `cardIndex` may not offer: the hero itself and every other card's inputs.
std::vector<std::string> ExcludedForCard(const std::string& heroUid, const CardInputLists& inputs, std::size_t cardIndex);
// The material card's cell: the hero's look, "n/m", the star, and the name and icon of its source.
void ShowMaterialCard(UnitRoleSelect& cell, const HeroWrapInfo& hero, const StarRiseCard& card);
// Starts the selection dialog on the card's source (copies of `heroId`, heroes of `race`, any hero).
void AssignMaterialCard(IHeroSelectDialog& select, const std::vector<std::string>& excluded, const StarRiseCard& card,
                        std::shared_ptr<std::vector<std::string>> inputs, std::int32_t heroId, std::int32_t race);
// Opens the "HeroSelectDialog" row on the card (AssignMaterialCard); `onFinish` runs when it is
// done, unless `alive` expired by then.
void OpenMaterialSelection(std::weak_ptr<int> alive, std::vector<std::string> excluded, StarRiseCard card,
                           std::shared_ptr<std::vector<std::string>> inputs, std::int32_t heroId, std::int32_t race,
                           std::function<void()> onFinish);
// A cost item's cell: the item, "owned/needed", selected once enough is owned.
void ShowCostItemCell(UnitItemSelect& cell, std::int32_t itemId, std::int64_t need);
// The hero's race from its row (0 without one).
std::int32_t RaceOfHero(const HeroWrapInfo& hero);

}  // namespace hero
