// The upgrade checks and marks of EquipHelper: forge and awakening payability,
// food walks, the stronger-piece search, the enchantment mark.
#include <algorithm>
#include <cmath>
#include <limits>

#include "config/EquipAwakeTable.h"
#include "config/EquipTable.h"
#include "config/ItemTable.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Gear.h"
#include "config/rules/Gear2.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/GearEquipment.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/EquipRows.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/messages/equip.pb.h"
#include "net/messages/hero.pb.h"
#include "player/UserLocalStorageHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace gear {

namespace detail_EquipChecks {

constexpr std::int32_t kGold = 2;
constexpr std::int32_t kIron = 23;
constexpr std::int32_t kAwakeExpSubType = 8001;

// Whether the money or item balance pays the cost of n points at the multiplier.
bool Pays(std::int32_t moneyId, float mul, std::int64_t n) {
  // A cost that ExpCost cannot express as a finite number counts as not payable.
  const std::optional<double> cost = EquipHelper::ExpCost(mul, n);
  return cost && static_cast<double>(hero::HeroServices::MoneyNum(moneyId)) >= *cost;
}

// Whether a bag record (unworn, with a row of the needed type) may be eaten by a piece of that rank.
bool IsFood(const pbproto::EquipInfo& info, const EquipData::RowFacts& row, std::int32_t quality, std::int32_t star,
            const std::string& butUID) {
  // Quality outranks star: for a piece of quality 7 star 5, food of quality 6 star 9 passes, 7
  // star 5 passes and 7 star 6 does not. Locked records and the piece butUID names are refused as
  // well.
  if (row.quality > quality || (row.quality == quality && row.star > star)) return false;
  return !info.Lock() && info.EquipUid != butUID;
}

// A record's power with its own words; a record of the node is computed once per push.
std::int64_t OwnForce(core::GameAgentBase& agent, const pbproto::EquipInfo* info, std::int32_t race) {
  // An empty slot counts as power 0, so any piece with positive power beats it.
  if (!info) return 0;
  const auto compute = [&] { return EquipHelper::GetForce(info->EquipID, EquipHelper::GetWordList(info), race); };
  EquipData& node = agent.Get<EquipData>();
  // The cache is keyed by position in infolist, so a record that lies outside that array is
  // computed directly. Without this test the subtraction below would produce a meaningless index.
  if (node.infolist.empty() || info < node.infolist.data() || info >= node.infolist.data() + node.infolist.size()) {
    return compute();
  }
  return node.CachedForce(static_cast<std::size_t>(info - node.infolist.data()), race, compute);
}

}  // namespace detail_EquipChecks

using namespace detail_EquipChecks;
using namespace detail_EquipRows;

// The product is taken in single precision and only then widened and cut towards zero: 0.5 times 5
// costs 2. An infinite or NaN product gives nullopt instead of a number.
std::optional<double> EquipHelper::ExpCost(float mul, std::int64_t n) {
  const float product = mul * static_cast<float>(n);
  if (!std::isfinite(product)) return std::nullopt;
  return std::trunc(static_cast<double>(product));
}

// Returns 1 when one upgrade is payable and 0 otherwise, not how many are. needItems is refilled
// on each call and holds the full needs even when the answer is 0, unless the row lists none.
std::int32_t EquipHelper::CalCanQualityUpCount(core::GameAgentBase&, const config::Equip& config,
                                               std::map<std::int32_t, std::int64_t>& needItems) {
  needItems.clear();
  if (config.ForgeNeedItems.empty()) return 0;
  const std::vector<std::int32_t>& list = config.ForgeNeedItems;
  // Repeated ids are added up before the balance is compared: {5, 10, 5, 20} needs 30 of item 5,
  // so a balance of 25 fails although it covers each entry alone.
  for (std::size_t k = 0; k + 1 < list.size(); k += 2) needItems[list[k]] += list[k + 1];
  for (const auto& [id, count] : needItems) {
    if (hero::HeroServices::MoneyNum(id) < count) return 0;
  }
  return 1;
}

bool EquipHelper::CheckCosumeItems(std::int64_t consumeExp) {
  return Pays(kGold, config::ParameterTable::EquipStarUpNeedGoldMul, consumeExp) &&
         Pays(kIron, config::ParameterTable::EquipStarUpNeedIronMul, consumeExp);
}

bool EquipHelper::CheckHasEnoughExp(core::GameAgentBase& agent, std::int64_t needNum, std::int32_t equipType,
                                    std::int32_t quality, std::int32_t star, const std::string& butUID) {
  EquipData& node = agent.Get<EquipData>();
  EquipData::Index& index = node.GetIndex();
  const std::vector<std::size_t>& bag = index.Bag(equipType);
  // The walk stops once the running total reaches the need: the answer is whether the highest
  // running total does. Without the excluded piece among the candidates that total depends on
  // the type and rank alone and is kept for the push.
  const auto walk = [&](const std::string& but) {
    // The peak starts at the lowest value, so a bag with no usable food fails for any ordinary
    // need, while food worth 30 and 50 peaks at 80 and meets a need of 60.
    std::int64_t sum = 0, peak = std::numeric_limits<std::int64_t>::min();
    for (std::size_t i : bag) {
      const pbproto::EquipInfo& info = node.infolist[i];
      const EquipData::RowFacts& row = index.rows[i];
      if (!IsFood(info, row, quality, star, but)) continue;
      sum += static_cast<std::int64_t>(row.eatExp) * info.Num;
      peak = std::max(peak, sum);
    }
    return peak;
  };
  // A piece that is itself in the bag changes the total by being left out, so its result is walked
  // afresh and never stored under the shared key.
  if (index.bagUids.contains(butUID)) return walk(butUID) >= needNum;
  // The stored value is the peak, not a yes or no, so later calls with the same type and rank but
  // another needNum can reuse it. The key must hold everything IsFood depends on besides the bag
  // records.
  auto [it, added] = index.forgeFoodPeak.try_emplace(std::make_tuple(equipType, quality, star), 0);
  if (added) it->second = walk(butUID);
  return it->second >= needNum;
}

bool EquipHelper::CheckCanUpEquip(core::GameAgentBase& agent, const pbproto::EquipInfo* equipInfo) {
  if (!equipInfo) return false;
  const EquipWrapInfo wrap(equipInfo, std::nullopt);
  const config::Equip* row = wrap.Config();
  if (!row) return false;
  // A row that needs no experience is upgraded with items alone, so neither money for experience
  // nor food is looked at.
  if (row->ForgeNeedExp < 1) {
    std::map<std::int32_t, std::int64_t> need;
    return CalCanQualityUpCount(agent, *row, need) != 0;
  }
  if (!CheckCosumeItems(row->ForgeNeedExp)) return false;
  // Food only has to cover what is still missing, while the money check above uses the whole
  // ForgeNeedExp. With 100 needed and 40 held, food must give 60.
  const std::int64_t need = core::ServerNumber::HeldDifference<std::int64_t>(row->ForgeNeedExp, equipInfo->Exp);
  if (need < 1) return true;
  return CheckHasEnoughExp(agent, need, static_cast<std::int32_t>(row->Type), row->Quality, row->Star, equipInfo->EquipUid);
}

// Tells whether awakening is open for the piece at all: the system is unlocked and its row has at
// least quality 7 and star 15. Cost and the awakening limit are left to
// CheckCurEquipCanAwakeUpgrade.
bool EquipHelper::CheckCurEquipCanAwake(core::GameAgentBase& agent, const pbproto::EquipInfo* equipInfo) {
  if (!equipInfo || !UnlockOpen(agent, config::SystemUnlockID::EquipAwaken)) return false;
  const config::Equip* row = Row(equipInfo->EquipID);
  return row && row->Quality >= 7 && row->Star >= 15;
}

bool EquipHelper::CheckAwakeCosumeItems(std::int64_t consumeExp) {
  if (consumeExp <= 0) return true;
  return Pays(kGold, config::ParameterTable::EquipAwakeUpNeedGoldMul, consumeExp);
}

// Adds up bag pieces first and then owned items in one running sum, stopping as soon as the need
// is met. For a need of 100, pieces worth 70 and three items of Value1 10 are just enough. With
// nothing to count it returns false even for a need of 0, so the caller settles needs below 1
// itself.
bool EquipHelper::CheckHasEnoughAwakeExp(core::GameAgentBase& agent, std::int64_t needNum, std::int32_t equipType,
                                         std::int32_t quality, std::int32_t star, const std::string& butUID) {
  std::int64_t sum = 0;
  EquipData& node = agent.Get<EquipData>();
  const EquipData::Index& index = node.GetIndex();
  for (std::size_t i : index.Bag(equipType)) {
    const pbproto::EquipInfo& info = node.infolist[i];
    const EquipData::RowFacts& row = index.rows[i];
    // Only pieces that have not been awakened count as food; one with any step or level is passed
    // over.
    if (info.Step() != 0 || info.Level() != 0 || !IsFood(info, row, quality, star, butUID)) continue;
    sum += static_cast<std::int64_t>(row.awakeExp) * info.Num;
    if (sum >= needNum) return true;
  }
  for (const hero::HeroOwnedItem& item : hero::HeroServices::OwnedItems()) {
    const config::Item* row = config::ItemTable::Instance().Get(item.id);
    if (!row || static_cast<std::int32_t>(row->SubType) != kAwakeExpSubType) continue;
    sum += static_cast<std::int64_t>(row->Value1) * item.num;
    if (sum >= needNum) return true;
  }
  return false;
}

bool EquipHelper::CheckCurEquipCanAwakeUpgrade(core::GameAgentBase& agent, const pbproto::EquipInfo* equipInfo) {
  if (!equipInfo || equipInfo->Step() >= config::ClientParameterTable::EquipAwakenMaxStep) return false;
  if (!CheckCurEquipCanAwake(agent, equipInfo)) return false;
  const EquipWrapInfo wrap(equipInfo, std::nullopt);
  const config::EquipAwake* awake = wrap.AwakeConfig();
  const config::Equip* row = wrap.Config();
  if (!awake || !row) return false;
  // A key point is passed with the break items alone, so experience and gold are not checked; an
  // empty item list passes.
  if (awake->IsKeyPoint >= 1) {
    const std::vector<std::int32_t>& items = awake->BreakNeedItems;
    for (std::size_t k = 0; k + 1 < items.size(); k += 2) {
      if (hero::HeroServices::MoneyNum(items[k]) < items[k + 1]) return false;
    }
    return true;
  }
  // Both gold and food are measured on the remainder: with NeedExp 200 and 150 held, each has to
  // cover 50. A remainder below 1 needs neither.
  const std::int64_t need = static_cast<std::int64_t>(awake->NeedExp) - equipInfo->AwakeExp();
  if (!CheckAwakeCosumeItems(need)) return false;
  if (need < 1) return true;
  return CheckHasEnoughAwakeExp(agent, need, static_cast<std::int32_t>(row->Type), row->Quality, row->Star, equipInfo->EquipUid);
}

bool EquipHelper::CheckEnchantmentRedNum(core::GameAgentBase& agent, const pbproto::EquipInfo* equip) {
  if (!equip || equip->Owner.empty()) return false;
  // A stored number above 0 turns the mark off for every piece, since the key carries no piece or
  // hero id.
  if (player::UserLocalStorageHelper::GetInt("EnterEquipEnchantmentNum", 0) > 0) return false;
  return ShowEnchantmentEnter(agent, equip);
}

bool EquipHelper::CheckCanUpHeroEquips(core::GameAgentBase& agent, const std::string& heroUID) {
  const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(agent, heroUID);
  // A hero with an AltarCellID gets no mark here, whatever pieces are recorded under its uid.
  if (!hero || hero->AltarCellID != 0) return false;
  EquipData& node = agent.Get<EquipData>();
  for (std::size_t i : node.GetIndex().Owned(heroUID)) {
    const pbproto::EquipInfo& info = node.infolist[i];
    if (CheckCanUpEquip(agent, &info) || CheckEnchantmentRedNum(agent, &info)) return true;
  }
  return false;
}

bool EquipHelper::CheckHasHighEquip(core::GameAgentBase& agent, const std::string& heroUID) {
  const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(agent, heroUID);
  if (!hero || hero->AltarCellID != 0) return false;
  // Runs the search for types 1 to 4 and stops at the first with a stronger piece. Which piece it
  // was does not matter here, so found is discarded and maxOnly is false to allow the early stop.
  for (std::int32_t type = 1; type <= 4; ++type) {
    const pbproto::EquipInfo* found = nullptr;
    if (CheckHasHighEquip(agent, heroUID, type, found, false)) return true;
  }
  return false;
}

// Compares the worn piece with the bag at the hero's race. With worn power 60 and bag powers 50,
// 80 and 120 in that order, info becomes the 80 piece, or the 120 piece with maxOnly. info is
// written even when the answer is false, so read it as a stronger piece only after true.
bool EquipHelper::CheckHasHighEquip(core::GameAgentBase& agent, const std::string& heroUID, std::int32_t equipType,
                                    const pbproto::EquipInfo*& info, bool maxOnly) {
  const std::int32_t race = hero::HomeHeroHelper::GetHeroRace(agent, heroUID);
  const std::int64_t current = OwnForce(agent, GetOwned(agent, heroUID, equipType), race);
  std::int64_t max = 0;
  // Passing -1 switches off the early stop in GetHigherUnowned, which forces the full walk. An
  // empty slot has power 0 and also gets the full walk.
  info = GetHigherUnowned(agent, equipType, race, max, maxOnly ? -1 : current);
  return info && current < max;
}

// Returns a pointer into infolist, so it must not be kept across a change to that list. The result
// is null, with maxForce 0, when no bag piece has positive power.
const pbproto::EquipInfo* EquipHelper::GetHigherUnowned(core::GameAgentBase& agent, std::int32_t equipType, std::int32_t raceType,
                                                        std::int64_t& maxForce, std::int64_t inputForce) {
  maxForce = 0;
  const pbproto::EquipInfo* best = nullptr;
  EquipData& node = agent.Get<EquipData>();
  for (std::size_t i : node.GetIndex().Bag(equipType)) {
    const pbproto::EquipInfo& info = node.infolist[i];
    const std::int64_t force = OwnForce(agent, &info, raceType);
    // Equal power does not replace the piece found, so the earliest in bag order wins a tie.
    if (force <= maxForce) continue;
    best = &info;
    maxForce = force;
    if (inputForce > 0 && inputForce < force) break;
  }
  return best;
}

// True as soon as one listed piece is stronger than what one seated hero has in the slot of that
// type. The caller must pass uids of that type, as the pieces' own types are not checked.
bool EquipHelper::CheckHaveSeatHeroEquip(core::GameAgentBase& agent, const std::vector<std::string>& EquipUid,
                                         std::int32_t type) {
  for (const auto& hero : hero::HomeHeroHelper::GetSeatedHeroes(agent, hero::HeroBattleType::BattleSection, 0)) {
    if (!hero) continue;
    const std::int32_t race = hero::HomeHeroHelper::GetHeroRace(hero->HeroID);
    // For a hero with an AltarCellID the comparison uses the altar's piece of that type instead of
    // one owned by the hero.
    const pbproto::EquipInfo* worn = hero->AltarCellID != 0 ? GetAltarEquip(agent, type) : GetOwned(agent, hero->HeroUid, type);
    const std::int64_t wornForce = OwnForce(agent, worn, race);
    for (const std::string& uid : EquipUid) {
      // Power depends on race, so each listed piece is measured again for each hero; a uid without
      // a record counts 0 and cannot win against a power of 0 or more.
      if (OwnForce(agent, GetInfo(agent, uid), race) > wornForce) return true;
    }
  }
  return false;
}

}  // namespace gear
