// The comparers, red dots and star-up slot checks of HomeHeroHelper.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/Hero.h"
#include "config/HeroGradeTable.h"
#include "config/HeroTable.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/HeroData.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroRecommendHelper.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/data/SkinHelper.h"
#include "hero/data/StarRiseHelper.h"
#include "net/LoginHelper.h"

namespace hero {

namespace detail_HomeHeroHelperSort {

// Descending on a, b: negative when a is larger.
template <class T>
std::int32_t Desc(T a, T b) {
  // Equal values give 0, so a caller can test the result and fall through to its next key. With
  // bools, true counts as larger: Desc(true, false) is -1 and puts the true side first.
  return a > b ? -1 : (a < b ? 1 : 0);
}
template <class T>
std::int32_t Asc(T a, T b) {
  return a < b ? -1 : (a > b ? 1 : 0);
}

// The zero defaults are the keys of a hero that has no config row.
struct Keys {
  std::int32_t initStar = 0;
  std::int32_t isRare = 0;
  std::int32_t race = 0;
};

// Reads the table-based sort keys in one go. A hero without a row gets zeros, so it falls behind
// any positive initStar or isRare, and its race is ranked as race 0.
Keys KeysOf(const HeroWrapInfo& w) {
  const config::Hero* row = w.Config();
  if (!row) return {};
  return Keys{row->InitStar, row->IsRare, static_cast<std::int32_t>(row->Race)};
}

std::int32_t Uid(const HeroWrapInfo& x, const HeroWrapInfo& y) {
  // compare() may give any positive or negative number, so the sign is reduced to -1, 0 or 1. The
  // order is by text, not by number: "10" comes before "9".
  const int c = x.UID().compare(y.UID());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::int32_t RaceOrder(const Keys& a, const Keys& b) {
  return Asc(HomeHeroHelper::RaceSortRank(a.race), HomeHeroHelper::RaceSortRank(b.race));
}

}  // namespace detail_HomeHeroHelperSort

std::int32_t HomeHeroHelper::RaceSortRank(std::int32_t race) {
  const auto& map = config::ClientParameterTable::HeroRaceSortMap;
  // The negative test comes before the cast, which would otherwise turn -1 into a huge index.
  // INT32_MAX puts unmapped races behind smaller ranks in an ascending sort, and two unmapped
  // races tie with each other.
  if (race < 0 || static_cast<std::size_t>(race) >= map.size()) return INT32_MAX;
  return map[static_cast<std::size_t>(race)];
}

std::int32_t HomeHeroHelper::Sort(const HeroWrapInfo& x, const HeroWrapInfo& y) {
  using namespace detail_HomeHeroHelperSort;
  // The star-rise order, then race and uid so that no two heroes tie.
  if (std::int32_t c = SortForStarHise(x, y)) return c;
  if (std::int32_t c = RaceOrder(KeysOf(x), KeysOf(y))) return c;
  return Uid(x, y);
}

// Orders by seated first, seat number, star, initial star, rarity, force and level. Heroes equal
// in all of these give 0, so callers that need a fixed order must add further keys, as Sort does.
std::int32_t HomeHeroHelper::SortForStarHise(const HeroWrapInfo& x, const HeroWrapInfo& y) {
  using namespace detail_HomeHeroHelperSort;
  // Seat 0 means not seated and would lead a plain ascending sort, so seated heroes are split off
  // first. Seats 0, 3, 1 therefore come out as 1, 3, 0.
  if (std::int32_t c = Desc(x.Seat() != 0, y.Seat() != 0)) return c;
  if (std::int32_t c = Asc(x.Seat(), y.Seat())) return c;
  if (std::int32_t c = Desc(x.Star(), y.Star())) return c;
  const Keys kx = KeysOf(x);
  const Keys ky = KeysOf(y);
  if (std::int32_t c = Desc(kx.initStar, ky.initStar)) return c;
  if (std::int32_t c = Desc(kx.isRare, ky.isRare)) return c;
  if (std::int32_t c = Desc(x.Force(), y.Force())) return c;
  return Desc(x.Level(), y.Level());
}

// Seats come from the line-up being edited, not from the hero's own Seat(). Unlike
// SortForStarHise, force and level weigh more than star here, and race and uid settle what is
// left.
std::int32_t HomeHeroHelper::OtherBattleSort(const IGroupOperateData* data, const HeroWrapInfo& x, const HeroWrapInfo& y) {
  using namespace detail_HomeHeroHelperSort;
  // Without a line-up each pair ties, so the resulting order is whatever the sort algorithm
  // leaves.
  if (!data) return 0;
  const std::int32_t sx = data->GetSeateID(x.UID());
  const std::int32_t sy = data->GetSeateID(y.UID());
  if (std::int32_t c = Desc(sx != 0, sy != 0)) return c;
  if (std::int32_t c = Asc(sx, sy)) return c;
  if (std::int32_t c = Desc(x.Force(), y.Force())) return c;
  if (std::int32_t c = Desc(x.Level(), y.Level())) return c;
  if (std::int32_t c = Desc(x.Star(), y.Star())) return c;
  const Keys kx = KeysOf(x);
  const Keys ky = KeysOf(y);
  if (std::int32_t c = Desc(kx.initStar, ky.initStar)) return c;
  if (std::int32_t c = Desc(kx.isRare, ky.isRare)) return c;
  if (std::int32_t c = RaceOrder(kx, ky)) return c;
  return Uid(x, y);
}

// Uses the same keys as OtherBattleSort after the seat, but treats seats differently and still
// sorts when there is no line-up.
std::int32_t HomeHeroHelper::SlgGroupSort(const IGroupOperateData* data, const HeroWrapInfo& x, const HeroWrapInfo& y,
                                          bool dontSortSeat) {
  using namespace detail_HomeHeroHelperSort;
  // With dontSortSeat or a null line-up both sides read as seat 0, so the two seat comparisons tie
  // and force decides first.
  const std::int32_t sx = (dontSortSeat || !data) ? 0 : data->GetSeateID(x.UID());
  const std::int32_t sy = (dontSortSeat || !data) ? 0 : data->GetSeateID(y.UID());
  // Here heroes without a seat lead, the reverse of OtherBattleSort: seats 2, 0, 1 come out as 0,
  // 1, 2.
  if (std::int32_t c = Desc(sx == 0, sy == 0)) return c;
  if (std::int32_t c = Asc(sx, sy)) return c;
  if (std::int32_t c = Desc(x.Force(), y.Force())) return c;
  if (std::int32_t c = Desc(x.Level(), y.Level())) return c;
  if (std::int32_t c = Desc(x.Star(), y.Star())) return c;
  const Keys kx = KeysOf(x);
  const Keys ky = KeysOf(y);
  if (std::int32_t c = Desc(kx.initStar, ky.initStar)) return c;
  if (std::int32_t c = Desc(kx.isRare, ky.isRare)) return c;
  if (std::int32_t c = RaceOrder(kx, ky)) return c;
  return Uid(x, y);
}

// Ascending throughout, so the lowest initial star, then the lowest level, then the earliest
// created hero comes first. There is no uid key, so heroes alike in all three tie.
std::int32_t HomeHeroHelper::SortAsCandidate(const HeroWrapInfo& x, const HeroWrapInfo& y) {
  using namespace detail_HomeHeroHelperSort;
  if (std::int32_t c = Asc(KeysOf(x).initStar, KeysOf(y).initStar)) return c;
  if (std::int32_t c = Asc(x.Level(), y.Level())) return c;
  return Asc(x.CreateTime(), y.CreateTime());
}

bool HomeHeroHelper::CanStarUp(core::GameAgentBase& agent, const HeroWrapInfo& hero) {
  return StarRiseHelper::CanStarUp(agent, hero, CardStack::Default(), nullptr);
}

bool HomeHeroHelper::CalCanUpgrade(const HeroWrapInfo& hero) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  // Asked before the altar test, so a hero in an altar cell can still report a skin.
  if (SkinHelper::CheckHeroRedpoint(*agent, hero.ID(), -1)) return true;
  // A hero in an altar cell takes its level and grade from the altar, so it has no upgrade of its
  // own to offer. This also skips the equipment checks below.
  if (hero.HasAltar()) return false;
  // One map is enough for both calls below, because a level cannot be under the grade's limit and
  // equal to it at once.
  ItemCounts need;
  if (hero.Level() < GetMaxLevel()) {
    // The conditions run from the level limit through the seated level sum to the item cost. With
    // a grade limit of 40, a level 39 hero is tested here for level 40, while a level 40 hero goes
    // to the grade test below.
    if (hero.Level() < hero.GradeMaxLevel() && CanLvUpOfSeatedSumLevel(hero.Level() + 1) &&
        CalCanLevelUpCount(*agent, hero.Grade(), hero.Level(), 1, need) > 0) {
      return true;
    }
    if (hero.Level() == hero.GradeMaxLevel() && CalCanGradeUpCount(*agent, hero.Grade(), need) == 1) return true;
  }
  const HeroServices& s = HeroServices::Get();
  // A service hook may be unset. Each is tested before its call, and an unset one counts as no.
  return (s.hasHighEquip && s.hasHighEquip(*agent, hero.UID())) || (s.canUpHeroEquips && s.canUpHeroEquips(*agent, hero.UID()));
}

// Answers true at the first hit. Race 0 asks the handbook about all races, then two passes go over
// the heroes seated for BattleSection: level, grade and better equipment first, the remaining dots
// second.
bool HomeHeroHelper::CheckMainHeroRedPoint(core::GameAgentBase& agent) {
  if (CheckHandbookRedPoint(agent, 0) || HeroRecommendHelper::CheckRedPoint()) return true;
  const HeroServices& s = HeroServices::Get();
  // Held by value, so both passes see the same shared records and keep them alive even if a check
  // rebuilds a shared scratch list.
  const HeroRecordList seated = GetSeatedHeroes(agent, HeroBattleType::BattleSection, 0);
  const std::int32_t cap = GetMaxLevel();
  // The sum over the seated heroes is the same for each of them, so it is worked out once and
  // handed to CheckCanUp.
  const std::int32_t total = GetSeatedTotalLevels();
  for (const auto& record : seated) {
    if (!record) continue;
    const HeroWrapInfo hero(record);
    const bool highEquip = s.hasHighEquip && s.hasHighEquip(agent, hero.UID());
    if (hero.Level() < cap) {
      // A fresh map for each hero, so costs collected for one cannot carry over to the next.
      ItemCounts need;
      if (CheckCanUp(hero, total)) return true;
      if (hero.Level() == hero.GradeMaxLevel() && CalCanGradeUpCount(agent, hero.Grade(), need) == 1) return true;
    }
    if (highEquip) return true;
  }
  for (const auto& record : seated) {
    if (!record) continue;
    const HeroWrapInfo hero(record);
    if (s.canUpHeroEquips && s.canUpHeroEquips(agent, hero.UID())) return true;
    if (SkinHelper::CheckHeroRedpoint(agent, hero.ID(), -1)) return true;
    if (s.gemRedDot && s.gemRedDot(agent, hero.UID())) return true;
    if (CanStarUp(agent, hero)) return true;
    if (s.petRedDot && s.petRedDot(agent, hero.UID())) return true;
  }
  return false;
}

bool HomeHeroHelper::CheckBagHeroRedPoint(core::GameAgentBase& agent, std::int32_t race) {
  const auto list = agent.Get<HeroData>().heroList;  // a copy: the checks below may reorder the node's list
  for (const auto& record : list) {
    if (race != 0 && GetHeroRace(record->HeroID) != race) continue;
    const HeroWrapInfo hero(record);
    if (SkinHelper::CheckHeroRedpoint(agent, hero.ID(), -1)) return true;
    // Star-up and bond dots need a seated hero, while the skin dot above also counts for heroes on
    // the bench. Race 0 lets all races through.
    if (record->Seat >= 1 && (CanStarUp(agent, hero) || HeroBondHelper::CheckShowBondRedDot(agent, hero))) return true;
  }
  return false;
}

// Walks the hero table rather than the owned heroes, so a hero the player lacks can also raise the
// dot through its skins.
bool HomeHeroHelper::CheckHandbookRedPoint(core::GameAgentBase& agent, std::int32_t race) {
  const config::HeroTable& table = config::HeroTable::Instance();
  if (!table.IsLoaded()) return false;
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  for (const config::Hero& row : table.RawData()) {
    // Rows of a later season stay silent: in season 3 a row with season 4 is skipped and one with
    // season 3 is checked.
    if (row.SeaonId > season) continue;
    if (race != 0 && static_cast<std::int32_t>(row.Race) != race) continue;
    if (GetHereOwnedState(agent, row.ID) == HeroOwnRewardState::CanReward) return true;
    if (SkinHelper::CheckHeroRedpoint(agent, row.ID, -1)) return true;
  }
  return false;
}

bool HomeHeroHelper::CheckAltarRedPoint(core::GameAgentBase& agent) {
  const HeroData& data = agent.Get<HeroData>();
  if (!data.altarInfo) return false;
  // Asked once before the loop, since the answer does not depend on the cell.
  const bool free = HasHeroForAltar(agent);
  bool unlocking = false;
  for (const pbproto::AltarCellInfo& cell : data.altarSlots) {
    if (cell.State == pbproto::AltarCellStateType::AltarCellStateUnlocked) return true;
    // A valid cell raises the dot only when it is empty and some hero is available to fill it.
    if (cell.State == pbproto::AltarCellStateType::AltarCellStateValid && free && !GetAltarSlotHeroInfo(agent, cell.CellID)) {
      return true;
    }
    if (cell.State == pbproto::AltarCellStateType::AltarCellStateUnlocking) unlocking = true;
  }
  // With no cell asking for action, the dot shows if another cell could be opened and none is
  // being unlocked. With 3 cells of 5 the answer is true, but one cell in the Unlocking state
  // makes it false.
  return static_cast<std::int32_t>(data.altarSlots.size()) < GetHeroAltarSlotCnt() && !unlocking;
}

// True when a seated hero stands at its grade's level limit, below the overall limit, and the
// player owns less of item 7 than the next grade costs. Other missing items are not looked at.
bool HomeHeroHelper::CheckCanGradeUpButBreakStone(core::GameAgentBase& agent) {
  const std::int32_t cap = GetMaxLevel();
  for (const auto& record : GetSeatedHeroes(agent, HeroBattleType::BattleSection, 0)) {
    if (!record) continue;
    const HeroWrapInfo hero(record);
    if (hero.Level() >= cap || hero.Level() != hero.GradeMaxLevel()) continue;
    if (hero.Grade() == std::numeric_limits<std::int32_t>::max()) continue;  // no grade above the server's
    const config::HeroGrade* next = config::HeroGradeTable::Instance().Get(core::ServerNumber::HeldSum(hero.Grade(), 1));
    if (!next) continue;
    std::int32_t need = 0;
    // NeedItems is a flat list of id and count pairs, and the i + 1 bound ignores a trailing id
    // without a count. For 12, 3, 7, 50 the second pair matches and need becomes 50.
    for (std::size_t i = 0; i + 1 < next->NeedItems.size(); i += 2) {
      if (next->NeedItems[i] == 7) {
        need = next->NeedItems[i + 1];
        break;
      }
    }
    // A need of 0 means the next grade does not ask for item 7, so that hero cannot raise the dot.
    if (need >= 1 && HeroServices::MoneyNum(7) < need) return true;
  }
  return false;
}

bool HomeHeroHelper::Contains(const std::vector<StarRiseCard>& cardList, const std::string& uid, const StarRiseCard* skipCard) {
  for (const StarRiseCard& card : cardList) {
    // The skipped card is recognised by address, not by content. Callers must pass a pointer to
    // the element inside cardList, because a copy would not be skipped. Null skips nothing.
    if (&card == skipCard) continue;
    if (std::find(card.inputs.begin(), card.inputs.end(), uid) != card.inputs.end()) return true;
  }
  return false;
}

namespace detail_HomeHeroHelperSort {

// Counts the heroes that could fill this card. A negative race and a heroID of 0 or less switch
// those filters off; race 0 is a real filter value here, unlike in the red dot checks.
std::int64_t CountHeroes(const std::vector<StarRiseCard>& cardList, const StarRiseCard& card, const std::string& heroUID,
                         const std::vector<HeroWrapInfo>& heroInfos, std::int32_t race, std::int32_t heroID) {
  std::int64_t n = 0;
  for (const HeroWrapInfo& h : heroInfos) {
    // A hero already placed in another card is spoken for. One placed in this card still counts,
    // since it helps to fill it.
    if (HomeHeroHelper::Contains(cardList, h.UID(), &card)) continue;
    // Material must be unseated, of exactly the card's star, free of bonds and allowed by
    // CanStarUpAndBreak2, and must not be the hero being raised.
    if (h.Seat() >= 1 || h.Star() != card.star || h.UID() == heroUID || !h.CanStarUpAndBreak2() || h.IsBondRelation()) {
      continue;
    }
    if (race >= 0 && HomeHeroHelper::GetHeroRace(h.ID()) != race) continue;
    if (heroID > 0 && h.ID() != heroID) continue;
    ++n;
  }
  return n;
}

// Counts units of hero card items that match the card's star and, unless race is negative, its
// race. With skipUsed, an item whose uid sits in another card is left out.
std::int64_t CountItems(const std::vector<StarRiseCard>& cardList, const StarRiseCard& card, std::int32_t race, bool skipUsed) {
  std::int64_t n = 0;
  const config::ItemTable& table = config::ItemTable::Instance();
  if (!table.IsLoaded()) return 0;
  for (const HeroOwnedItem& item : HeroServices::OwnedItems()) {
    if (skipUsed && HomeHeroHelper::Contains(cardList, item.uid, &card)) continue;
    const config::Item* row = table.Get(item.id);
    // For hero card items Value2 is compared with the star and Value1 with the race.
    if (!row || row->SubType != pbproto::ItemSubType::ItemSubHeroCard || row->Value2 != card.star) continue;
    if (race >= 0 && row->Value1 != race) continue;
    // Adds units rather than stacks: an item with num 5 adds 5, plus what GetItemNum gives for
    // this card.
    n += item.num + StarRiseHelper::GetItemNum(card, item.uid);
  }
  return n;
}

}  // namespace detail_HomeHeroHelperSort

bool HomeHeroHelper::CanStarUpOfALLRace(const std::vector<StarRiseCard>& cardList, const StarRiseCard& card,
                                        const std::string& heroUID, const std::vector<HeroWrapInfo>& heroInfos) {
  const std::int64_t heroes = detail_HomeHeroHelperSort::CountHeroes(cardList, card, heroUID, heroInfos, -1, 0);
  // Items are looked up only when heroes fall short. If the card needs 4 and 3 heroes fit, a
  // single matching item unit is enough.
  if (heroes >= card.num) return true;
  return heroes + detail_HomeHeroHelperSort::CountItems(cardList, card, -1, true) >= card.num;
}

bool HomeHeroHelper::CanStarUpOfSameRace(const std::vector<StarRiseCard>& cardList, const StarRiseCard& card,
                                         const std::string& heroUID, std::int32_t race,
                                         const std::vector<HeroWrapInfo>& heroInfos) {
  const std::int64_t heroes = detail_HomeHeroHelperSort::CountHeroes(cardList, card, heroUID, heroInfos, race, 0);
  if (heroes >= card.num) return true;
  return heroes + detail_HomeHeroHelperSort::CountItems(cardList, card, race, false) >= card.num;
}

bool HomeHeroHelper::CanStarUpOfSelfCard(const std::vector<StarRiseCard>& cardList, const StarRiseCard& card,
                                         const std::string& heroUID, std::int32_t heroID,
                                         const std::vector<HeroWrapInfo>& heroInfos) {
  // Items do not count here, only copies of heroID. The id must be above 0, or the filter drops
  // out and other heroes of the right star would count.
  return detail_HomeHeroHelperSort::CountHeroes(cardList, card, heroUID, heroInfos, -1, heroID) >= card.num;
}

}  // namespace hero
