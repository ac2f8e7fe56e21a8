/*
 * Decides whether a hero can gain a star or awaken, and plans such rises for many heroes at once.
 * CanStarUp finds the next config step and draws its cards from an ICardStack: same hero first,
 * then same race, then any race. Picks are noted in a shared scratch list so that no hero pays
 * twice. CalCanRiseHero runs this over a StarRiseData, which serves as the card pool and also
 * holds a StarRiseCell per planned hero. Each cell collects its picks as the report, is finished
 * by Init, and can then be turned into a server request.
 */
#include "hero/data/StarRiseHelper.h"

#include <algorithm>
#include <unordered_set>

#include "config/Hero.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/HeroData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"

namespace hero {

namespace detail_StarRiseHelper {

// Buffers reused between calls. CacheSelectUID lives through one CanStarUp call and CacheHeroInfos
// through one FillPair call, while Caches belongs to CalCanRiseHero.
struct Scratch {
  std::vector<std::string> Caches;
  std::vector<std::string> CacheSelectUID;
  std::map<std::int32_t, std::int64_t> CacheItems;
  std::vector<HeroWrapInfo> CacheHeroInfos;
};

// There is one instance for the whole process, so a nested or concurrent CanStarUp would overwrite
// the picks of the one under way.
Scratch& S() {
  static Scratch scratch;
  return scratch;
}

const config::Hero* HeroRow(std::int32_t id) {
  const config::HeroTable& table = config::HeroTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

bool Selected(const std::string& uid) {
  const auto& sel = S().CacheSelectUID;
  return std::find(sel.begin(), sel.end(), uid) != sel.end();
}

StarUpData FromRow(const std::vector<std::int32_t>& items, const std::vector<std::int32_t>& same,
                   const std::vector<std::int32_t>& race, const std::vector<std::int32_t>& all) {
  return StarUpData{items, same, race, all};
}

// Fills one (star, n) requirement of the same-race (race >= 0) or any-race (race < 0) kind.
// Returns false when, without a report, the pool cannot pay it.
bool FillPair(const HeroWrapInfo& target, std::int32_t star, std::int32_t n, std::int32_t race, StarRiseSource source,
              const std::vector<HeroWrapInfo>& heroes, const std::vector<StarRiseItem>& items, ICardStack& stack,
              ICardReport* report, std::int32_t& total) {
  auto& sel = S().CacheSelectUID;
  // Picks of earlier requirements are already in the list, so this one measures its own progress
  // from here.
  const std::size_t base = sel.size();
  auto& candidates = S().CacheHeroInfos;
  candidates.clear();
  for (const HeroWrapInfo& h : heroes) {
    // Left out are seated heroes, other stars, the target itself, heroes already picked and heroes
    // in a bond relation.
    if (h.Seat() >= 1 || h.Star() != star || h.UID() == target.UID() || Selected(h.UID()) || h.IsBondRelation()) {
      continue;
    }
    if (race >= 0) {
      const config::Hero* row = HeroRow(h.ID());
      if (!row || static_cast<std::int32_t>(row->Race) != race) continue;
    }
    candidates.push_back(h);
  }
  std::vector<const StarRiseItem*> itemCandidates;
  std::int64_t itemCount = 0;
  for (const StarRiseItem& item : items) {
    // An item stack drawn on by an earlier requirement of the same target is skipped as a whole,
    // even if some of it is left. The counts in items are a copy and would be out of date for it.
    if (item.star != star || (race >= 0 && item.race != race) || Selected(item.uid)) continue;
    itemCandidates.push_back(&item);
    itemCount += static_cast<std::int32_t>(item.num);
  }
  // Only a plain yes-or-no call stops here. With a report, filling goes on with whatever exists so
  // the report can show partial progress.
  if (!report && static_cast<std::int64_t>(candidates.size()) + itemCount < n) return false;
  total += n;
  const auto grown = [&] { return static_cast<std::int64_t>(sel.size() - base); };
  // Items are spent before heroes. For n = 3 and a stack of 5, k is 3: the uid is pushed three
  // times, the stack is set to 2 and no hero is taken.
  for (const StarRiseItem* item : itemCandidates) {
    if (grown() >= n) break;
    // The outer max keeps a negative item count from producing a negative k.
    const std::int64_t k = std::max<std::int64_t>(0, std::min<std::int64_t>(n - grown(), item->num));
    const std::string uid = item->uid;
    const std::int64_t count = item->num;
    for (std::int64_t i = 0; i < k; ++i) {
      sel.push_back(uid);
      if (report) report->AddCard(source, star, n, uid);
    }
    stack.SetItemNum(uid, count - k);
  }
  for (const HeroWrapInfo& h : candidates) {
    if (grown() >= n) break;
    sel.push_back(h.UID());
    if (report) report->AddCard(source, star, n, h.UID());
  }
  return true;
}

}  // namespace detail_StarRiseHelper

CardStack& CardStack::Default() {
  static CardStack stack;
  return stack;
}

// Copies only the heroes whose CanStarUpAndBreak is set; no agent gives an empty pool.
std::vector<HeroWrapInfo> CardStack::FreeHeroes(core::GameAgentBase* agent) {
  std::vector<HeroWrapInfo> out;
  if (!agent) return out;
  for (const auto& hero : agent->Get<HeroData>().heroList) {
    if (hero->CanStarUpAndBreak) out.emplace_back(hero);
  }
  return out;
}

std::vector<StarRiseItem> CardStack::CardItems() {
  std::vector<StarRiseItem> out;
  const config::ItemTable& table = config::ItemTable::Instance();
  if (!table.IsLoaded()) return out;
  for (const HeroOwnedItem& item : HeroServices::OwnedItems()) {
    const config::Item* row = table.Get(item.id);
    if (!row || row->SubType != pbproto::ItemSubType::ItemSubHeroCard) continue;
    out.push_back(StarRiseItem{item.uid, item.id, item.num, item.num, row->Value1, row->Value2});
  }
  return out;
}

// Read anew on each call, and the returned reference shows the new content after the next call.
// Copy it to keep a snapshot.
const std::vector<HeroWrapInfo>& CardStack::HeroInfos() {
  heroes_ = FreeHeroes(core::GameAgentBase::Default());
  return heroes_;
}

const std::vector<StarRiseItem>& CardStack::ItemInfos() {
  items_ = CardItems();
  return items_;
}

// Read on the first call and then kept, so changes to the hero list after that are not seen by
// this stack.
const std::vector<HeroWrapInfo>& CardStackTemp::HeroInfos() {
  if (!heroesRead_) {
    heroes_ = FreeHeroes(core::GameAgentBase::Default());
    heroesRead_ = true;
  }
  return heroes_;
}

const std::vector<StarRiseItem>& CardStackTemp::ItemInfos() {
  if (!itemsRead_) {
    items_ = CardItems();
    itemsRead_ = true;
  }
  return items_;
}

// Call once the cards have been added: it moves them out of _dict into the sorted list that
// Request reads. A second call without new cards would leave cards empty.
void StarRiseCell::Init(core::GameAgentBase& agent) {
  auto& dict = agent.Get<HeroData>().heroDict;
  if (auto it = dict.find(heroUID); it != dict.end()) heroWrapInfo = HeroWrapInfo(it->second);
  cards.clear();
  for (auto& [key, card] : _dict) cards.push_back(std::move(card));
  // Cards are ordered by source, and within a source from the highest star down.
  std::stable_sort(cards.begin(), cards.end(), [](const StarRiseCard& a, const StarRiseCard& b) {
    if (a.source != b.source) return a.source < b.source;
    return a.star > b.star;
  });
  _dict.clear();
}

bool StarRiseCell::Contains(const std::string& uid) const {
  return std::find(selecteds.begin(), selecteds.end(), uid) != selecteds.end();
}

void StarRiseCell::AddCard(StarRiseSource source, std::int32_t star, std::int32_t num, const std::string& uid) {
  // One card per source and star, with the star in the hundreds: star 5 gives 500 plus the source
  // value. Picks with the same key gather in the same card.
  const std::int32_t key = static_cast<std::int32_t>(source) + star * 100;
  auto [it, made] = _dict.try_emplace(key);
  if (made) it->second = StarRiseCard{source, star, num, {}};
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    // A hero in a bond relation is not taken as input. The card was created before this check, so
    // it can exist with no inputs.
    const pbproto::HeroInfo* owned = HomeHeroHelper::GetHeroInfo(*agent, uid);
    if (owned && owned->IsBondRelation) return;
  }
  it->second.inputs.push_back(uid);
  selecteds.push_back(uid);
}

// Sorts the picks into the three request lists by source. It reads cards, so Init must have run,
// and it yields nothing unless willRise is set.
std::optional<pbproto::HeroStarUpParam> StarRiseCell::Request() const {
  if (!willRise) return std::nullopt;
  pbproto::HeroStarUpParam param;
  param.heroUid = heroUID;
  for (const StarRiseCard& card : cards) {
    auto& list = card.source == StarRiseSource::Role       ? param.sameHeroList
                 : card.source == StarRiseSource::SameRare ? param.sameRaceList
                                                           : param.allRaceList;
    if (card.source == StarRiseSource::Item) continue;
    list.insert(list.end(), card.inputs.begin(), card.inputs.end());
  }
  return param;
}

// Takes its own copy of the free heroes and card items, so planning can use them up without
// touching what the player holds.
StarRiseData::StarRiseData(std::int32_t raceType, std::int32_t star)
    : RaceType(raceType),
      Star(star),
      heroInfos_(CardStack::FreeHeroes(core::GameAgentBase::Default())),
      itemInfos_(CardStack::CardItems()) {}

void StarRiseData::SetItemNum(const std::string& itemUid, std::int64_t num) {
  for (StarRiseItem& item : itemInfos_) {
    if (item.uid == itemUid) {
      item.num = num;
      item.MaxNum = num;
      return;
    }
  }
}

// Cells are held by pointer, so a returned reference stays valid while other cells are added.
// order records each uid once, at creation.
StarRiseCell& StarRiseData::GetCell(const std::string& heroUid) {
  auto& slot = dict[heroUid];
  if (!slot) {
    slot = std::make_unique<StarRiseCell>(heroUid);
    order.push_back(heroUid);
  }
  return *slot;
}

// Both containers must lose the uid together: ToList looks up each entry of order in dict and
// would otherwise dereference an empty pointer.
void StarRiseData::RemoveCell(const std::string& heroUid) {
  dict.erase(heroUid);
  std::erase(order, heroUid);
}

std::vector<StarRiseCell*> StarRiseData::ToList() {
  std::vector<StarRiseCell*> cells;
  for (const std::string& uid : order) cells.push_back(dict[uid].get());
  std::stable_sort(cells.begin(), cells.end(), [](const StarRiseCell* a, const StarRiseCell* b) {
    return HomeHeroHelper::SortForStarHise(a->heroWrapInfo, b->heroWrapInfo) < 0;
  });
  return cells;
}

// The list may also contain item uids, as StarRiseCell::selecteds does; those simply match no
// hero.
void StarRiseData::RemoveHeroUIDs(const std::vector<std::string>& uids) {
  const std::unordered_set<std::string> gone(uids.begin(), uids.end());
  std::erase_if(heroInfos_, [&](const HeroWrapInfo& h) { return gone.contains(h.UID()); });
}

// A next star row takes precedence. The awake row is consulted only when there is none and
// checkAwake is set, and nullopt means there is no further step.
std::optional<StarUpData> StarRiseHelper::GetHeroStarConfig(const HeroWrapInfo& wrapInfo, bool checkAwake) {
  if (const config::HeroStar* next = HomeHeroHelper::NextStarRow(wrapInfo.Star(), wrapInfo.SubStar())) {
    return detail_StarRiseHelper::FromRow(next->NeedItems, next->NeedSameHero, next->NeedSameRace, next->NeedAllRace);
  }
  if (!checkAwake) return std::nullopt;
  const config::HeroAwake* awake = config::HeroAwakeTable::Instance().Get(wrapInfo.Awake() + 1);
  if (!awake) return std::nullopt;
  return detail_StarRiseHelper::FromRow(awake->NeedItems, awake->NeedSameHero, awake->NeedSameRace, awake->NeedAllRace);
}

// Without a report this returns at the first shortfall. With one it fills as much as it can and
// compares the totals at the end.
bool StarRiseHelper::CanStarUp(core::GameAgentBase& agent, const HeroWrapInfo& wrapInfo, ICardStack& cardStack,
                               ICardReport* cardReport) {
  using namespace detail_StarRiseHelper;
  // Zeroed first, so the early returns below do not leave progress from a previous call.
  if (cardReport) cardReport->SetValueAndMax(0, 0);
  const config::Hero* row = HeroRow(wrapInfo.ID());
  if (!row) {
    core::Log::Error("[StarRiseHelper] no Hero row for hero id " + std::to_string(wrapInfo.ID()));
    return false;
  }
  auto& cost = S().CacheItems;
  bool affordable = false;
  bool awakening = false;
  // The lower of the global and the hero's own star limit decides between a star rise and an
  // awakening.
  if (wrapInfo.Star() < std::min(HomeHeroHelper::GetMaxStar(), row->MaxStar)) {
    affordable = HomeHeroHelper::CalCanStarUpCount(agent, wrapInfo.Star(), wrapInfo.SubStar(), cost) > 0;
  } else {
    const std::int32_t maxAwake = HomeHeroHelper::GetMaxAwake();
    if (wrapInfo.Star() <= config::ClientParameterTable::StarUpHL || maxAwake < 1 || wrapInfo.Awake() >= maxAwake) {
      return false;
    }
    affordable = HomeHeroHelper::CalCurCanAwakeUpCount(agent, wrapInfo.Awake() + 1, cost) > 0;
    awakening = true;
  }
  if (!cardReport && !affordable) return false;
  // The cost is reported even when it cannot be paid; with a report, the result at the end rests
  // on the card counts.
  if (cardReport) cardReport->AddCostItems(cost);

  // Copies are needed because FillPair calls SetItemNum on the stack while it holds pointers into
  // this item list.
  const std::vector<StarRiseItem> items = cardStack.ItemInfos();
  const std::vector<HeroWrapInfo> heroes = cardStack.HeroInfos();
  const std::optional<StarUpData> step = GetHeroStarConfig(wrapInfo, awakening);
  if (!step) return false;

  auto& sel = S().CacheSelectUID;
  sel.clear();
  std::int32_t total = 0;

  if (!step->NeedSameHero.empty()) {
    if (step->NeedSameHero.size() < 2) {
      core::Log::Error("[StarRiseHelper] NeedSameHero without a count for hero id " + std::to_string(wrapInfo.ID()));
      return false;
    }
    // The list is a star and a count: {5, 2} asks for two other copies of this hero at star 5.
    const std::int32_t star = step->NeedSameHero[0];
    total = step->NeedSameHero[1];
    std::vector<const HeroWrapInfo*> candidates;
    for (const HeroWrapInfo& h : heroes) {
      if (h.Seat() < 1 && h.Star() == star && h.ID() == wrapInfo.ID() && h.UID() != wrapInfo.UID() && !h.IsBondRelation()) {
        candidates.push_back(&h);
      }
    }
    if (!cardReport && static_cast<std::int32_t>(candidates.size()) < total) return false;
    for (const HeroWrapInfo* h : candidates) {
      if (static_cast<std::int32_t>(sel.size()) >= total) break;
      sel.push_back(h->UID());
      if (cardReport) cardReport->AddCard(StarRiseSource::Role, star, total, h->UID());
    }
  }

  // Requirement lists are flat pairs of star and count: {5, 2, 6, 1} means two cards of star 5 and
  // one of star 6. An empty list is met; an odd length is logged and refused.
  const auto pairs = [&](const std::vector<std::int32_t>& list, std::int32_t race, StarRiseSource source) {
    if (list.empty()) return true;
    if (list.size() % 2 != 0) {
      core::Log::Error("[StarRiseHelper] requirement list of odd length " + std::to_string(list.size()) + " for hero id " +
                       std::to_string(wrapInfo.ID()));
      return false;
    }
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
      if (!FillPair(wrapInfo, list[i], list[i + 1], race, source, heroes, items, cardStack, cardReport, total)) {
        return false;
      }
    }
    return true;
  };
  if (!pairs(step->NeedSameRace, static_cast<std::int32_t>(row->Race), StarRiseSource::SameRare)) return false;
  // Race -1 switches the race filter off in FillPair.
  if (!pairs(step->NeedAllRace, -1, StarRiseSource::ALL)) return false;

  if (cardReport) {
    // Each requirement takes no more than its own count, so a surplus in one cannot hide a
    // shortage in another: 3 picks against a total of 4 is reported as 3 of 4 and returns false.
    cardReport->SetValueAndMax(static_cast<std::int32_t>(sel.size()), total);
    return static_cast<std::int32_t>(sel.size()) >= total;
  }
  return true;
}

// A star or raceType of 0 means no filter. Without heroInfo the whole hero list is considered.
std::vector<HeroWrapInfo> StarRiseHelper::GetShouldRiseHeros(core::GameAgentBase& agent, std::int32_t raceType, std::int32_t star,
                                                             const std::vector<HeroWrapInfo>* heroInfo) {
  std::vector<HeroWrapInfo> source;
  if (heroInfo) {
    source = *heroInfo;
  } else {
    for (const auto& hero : agent.Get<HeroData>().heroList) source.emplace_back(hero);
  }
  const std::int32_t maxStar = HomeHeroHelper::GetMaxStar();
  std::unordered_set<std::string> seated;
  for (const auto& hero : HomeHeroHelper::GetSeatedHeroes(agent, HeroBattleType::BattleSection, 0)) {
    if (hero) seated.insert(hero->HeroUid);
  }
  std::vector<HeroWrapInfo> kept;
  for (const HeroWrapInfo& h : source) {
    const config::Hero* row = detail_StarRiseHelper::HeroRow(h.ID());
    if (!row) continue;
    if (star != 0 && star != h.Star()) continue;
    if (h.Star() >= row->MaxStar || h.Star() >= maxStar) continue;
    // Only heroes at one of the two configured stars qualify for this kind of rise.
    if (h.Star() != config::ClientParameterTable::StarHRiseStar2 && h.Star() != config::ClientParameterTable::StarHRiseStar1) {
      continue;
    }
    if (h.Seat() != 0) continue;
    if (raceType != 0 && static_cast<std::int32_t>(row->Race) != raceType) continue;
    if (seated.contains(h.UID())) continue;
    kept.push_back(h);
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const HeroWrapInfo& a, const HeroWrapInfo& b) { return HomeHeroHelper::SortForStarHise(a, b) < 0; });
  std::vector<HeroWrapInfo> out;
  // Keeps one hero per id and star, the first in sort order. The spare copies stay out of the
  // targets and so remain available as cards.
  for (const HeroWrapInfo& h : kept) {
    const bool dup =
        std::any_of(out.begin(), out.end(), [&](const HeroWrapInfo& o) { return o.ID() == h.ID() && o.Star() == h.Star(); });
    if (!dup) out.push_back(h);
  }
  return out;
}

// Works in rounds, because copies left out as duplicates in one round may become targets in the
// next. Targets leave the pool for good, so the rounds run out; the loop ends when one adds no
// cell.
bool StarRiseHelper::CalCanRiseHero(core::GameAgentBase& agent, StarRiseData& data) {
  auto& caches = detail_StarRiseHelper::S().Caches;
  while (true) {
    const std::size_t before = data.dict.size();
    const std::vector<HeroWrapInfo> pool = data.HeroInfos();
    const std::vector<HeroWrapInfo> targets = GetShouldRiseHeros(agent, data.RaceType, data.Star, &pool);
    caches.clear();
    for (const HeroWrapInfo& t : targets) caches.push_back(t.UID());
    // All targets leave the pool before any is filled, so none is consumed as a card for another.
    data.RemoveHeroUIDs(caches);
    for (const HeroWrapInfo& target : targets) {
      StarRiseCell& cell = data.GetCell(target.UID());
      if (CanStarUp(agent, target, data, &cell)) {
        // Spent heroes are withdrawn at once, so the next target cannot use them again.
        data.RemoveHeroUIDs(cell.selecteds);
        cell.Init(agent);
      } else {
        data.RemoveCell(target.UID());
      }
    }
    if (data.dict.size() == before) break;
  }
  return !data.dict.empty();
}

std::int32_t StarRiseHelper::GetUpgradeCostSameHeroCount(const HeroWrapInfo& wrapInfo) {
  const config::Hero* row = detail_StarRiseHelper::HeroRow(wrapInfo.ID());
  // A missing row counts as a limit of 0, which leaves the StarUpHL check to decide on awakening.
  const std::int32_t rowMax = row ? row->MaxStar : 0;
  const bool awakening = wrapInfo.Star() >= std::min(HomeHeroHelper::GetMaxStar(), rowMax) &&
                         wrapInfo.Star() > config::ClientParameterTable::StarUpHL && HomeHeroHelper::GetMaxAwake() > 0;
  const std::optional<StarUpData> step = GetHeroStarConfig(wrapInfo, awakening);
  if (!step || step->NeedSameHero.size() < 2) return 0;
  return step->NeedSameHero[1];
}

std::vector<HeroWrapInfo> StarRiseHelper::GetResourceHeroInfo(core::GameAgentBase& agent, std::int32_t id,
                                                              const std::string& exceptUid, std::int32_t needStar) {
  auto& list = agent.Get<HeroData>().heroList;
  // The list is a reference, so this reorders the agent's own heroList by falling star; heroes of
  // equal star keep their order.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->Star > b->Star; });
  std::vector<HeroWrapInfo> out;
  for (const auto& hero : list) {
    if (hero->HeroID == id && hero->HeroUid != exceptUid && hero->Star == needStar && !HaveArtifact(agent, hero->HeroUid)) {
      out.emplace_back(hero);
    }
  }
  return out;
}

bool StarRiseHelper::HaveArtifact(core::GameAgentBase& agent, const std::string& heroUid) {
  if (!HeroServices::Get().heroArtifact) return false;
  const auto entry = HeroServices::Get().heroArtifact(agent, heroUid);
  // An entry of {1, -1} means no artifact; {2, -1} and {1, 0} both count as having one.
  return entry && (entry->first > 1 || entry->second >= 0);
}

// Inputs mix hero and item uids, so only those found among the owned items count. A stack used
// twice appears twice and adds 2.
std::int32_t StarRiseHelper::GetItemNum(const StarRiseCard& card, const std::string&) {
  std::int32_t n = 0;
  for (const std::string& uid : card.inputs) {
    if (HeroServices::FindItem(uid)) ++n;
  }
  return n;
}

bool HeroStarCell::CanStarUp(core::GameAgentBase& agent, ICardStack& cardStack) {
  // 0 means not worked out yet, 1 yes and -1 no. Once set, the stored answer is returned whatever
  // cardStack is passed, and report stays as it was.
  if (_canStarUpCode != 0) return _canStarUpCode > 0;
  report = CardProgressReport();
  _canStarUpCode = StarRiseHelper::CanStarUp(agent, HeroInfo, cardStack, &report) ? 1 : -1;
  return _canStarUpCode > 0;
}

}  // namespace hero
