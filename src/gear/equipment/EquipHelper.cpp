/*
 * Answers questions about equipment by joining the records in EquipData with the config tables,
 * and builds the requests that change them. No state is kept here, and sending a request leaves
 * infolist as it is until a push arrives. Power is the sum of a base part and an awakening part,
 * each raised by the enchantment words that count for it. The enchantment choices form a chain:
 * unlock and quality, a free word slot, the priority row, then the words on offer.
 */
#include "gear/equipment/EquipHelper.h"
#include "gear/equipment/EquipRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/EquipAwakeRefineAttrTable.h"
#include "config/EquipAwakeRefineCostTable.h"
#include "config/EquipAwakeTable.h"
#include "config/EquipTable.h"
#include "config/EquipWordCostTable.h"
#include "config/EquipWordPriorityTable.h"
#include "config/EquipWordTable.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Gear2.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/params/GearEquipment.h"
#include "data/params/HeroRaceIconFormat.h"
#include "gear/equipment/EquipData.h"
#include "hero/data/HeroData.h"
#include "item/ForceHelper.h"
#include "net/messages/altar.pb.h"
#include "net/messages/equip.pb.h"
#include "player/AttrConfigHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace gear {

namespace detail_EquipHelper {

EquipData* Node(core::GameAgentBase& agent) { return &agent.Get<EquipData>(); }

// Round to the nearest integer, halves to the even neighbour; saturates outside int64.
std::int64_t Round(double x) {
  // The cast at the end is undefined for NaN and for values outside int64, so those are settled
  // first. The bounds sit just inside the type's limits of about 9.22e18. With the default
  // rounding mode 2.5 gives 2 and 3.5 gives 4.
  if (std::isnan(x)) return 0;
  if (x >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (x <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::nearbyint(x));
}

// Inserts at min(length, index − 1), as the word slots are numbered from 1.
template <class T>
void InsertAtSlot(std::vector<T>& list, std::int32_t index, T value) {
  // The subtraction is done in 64 bits, so the lowest index cannot overflow, and the clamp keeps
  // the position inside the list. Slots arriving as 1, 3, 2 give [a], then [a, c] as 3 is cut to
  // the end, then [a, b, c].
  const std::int64_t at =
      std::clamp<std::int64_t>(static_cast<std::int64_t>(index) - 1, 0, static_cast<std::int64_t>(list.size()));
  list.insert(list.begin() + at, std::move(value));
}

// Adds each (id, value) pair of `from` into the flat list `into`, matching ids only at id positions.
void MergePairs(std::vector<double>& into, const std::vector<double>& from) {
  // A trailing id without a value is ignored. Merging [1, 5, 2, 7] into [1, 10] gives [1, 15, 2,
  // 7]: id 1 is found and summed, id 2 is appended. The value 10 is not compared with an id, since
  // j moves in twos.
  for (std::size_t k = 0; k + 1 < from.size(); k += 2) {
    bool found = false;
    for (std::size_t j = 0; j + 1 < into.size(); j += 2) {
      if (into[j] == from[k]) {
        into[j + 1] += from[k + 1];
        found = true;
        break;
      }
    }
    if (!found) {
      into.push_back(from[k]);
      into.push_back(from[k + 1]);
    }
  }
}

template <class Column>
std::vector<double> AwakeAttrList(std::int32_t step, std::int32_t level, std::int32_t type, Column column) {
  std::vector<double> out;
  if (step < 0) return out;
  // The type's rows up to (step, level), from the highest step and level down: the walk is over
  // the table's rows, so a step or level far past them (a server number) costs nothing more.
  std::vector<const config::EquipAwake*> rows;
  for (const config::EquipAwake& row : config::EquipAwakeTable::Instance().RawData()) {
    if (row.Type != static_cast<pbproto::EquipType>(type) || row.Step < 0 || row.Step > step || row.Level < 0) continue;
    // Earlier steps count with their levels up to the maximum, the requested step only up to
    // `level`. For step 2, level 3 that takes steps 0 and 1 up to the maximum level and levels 0
    // to 3 of step 2.
    const std::int32_t top = row.Step == step ? level : config::ClientParameterTable::EquipAwakeMaxLevel;
    if (row.Level <= top) rows.push_back(&row);
  }
  // The order does not decide which attributes are summed but where they stand in the result:
  // MergePairs appends an id when first met, so those of the highest row come first.
  std::sort(rows.begin(), rows.end(), [](const config::EquipAwake* a, const config::EquipAwake* b) {
    return a->Step != b->Step ? a->Step > b->Step : a->Level > b->Level;
  });
  for (const config::EquipAwake* row : rows) {
    const std::vector<double>& list = column(*row);
    if (list.size() < 2) continue;
    MergePairs(out, list);
  }
  return out;
}

template <class Req>
void SendByUid(core::GameAgentBase& agent, const std::string& heroUid, const std::string& equipUid) {
  Req req;
  req.HeroUid = heroUid;
  req.EquipUidList.push_back(equipUid);
  if (EquipData* node = Node(agent)) node->SendReq(req);
}

}  // namespace detail_EquipHelper

using namespace detail_EquipHelper;
using namespace detail_EquipRows;

// ---- Lookups ----

const pbproto::EquipInfo* EquipHelper::GetInfo(core::GameAgentBase& agent, const std::string& uid) {
  EquipData* node = Node(agent);
  if (!node) return nullptr;
  for (const pbproto::EquipInfo& info : node->infolist) {
    if (info.EquipUid == uid) return &info;
  }
  return nullptr;
}

const pbproto::EquipInfo* EquipHelper::GetOwned(core::GameAgentBase& agent, const std::string& heroUID, std::int32_t equipType) {
  EquipData* node = Node(agent);
  if (!node) return nullptr;
  // byOwner has no entry for an empty owner, so an empty heroUID has to be answered from the bag
  // lists. Both kinds hold positions in list order, and the earliest matching record wins.
  const EquipData::Index& index = node->GetIndex();
  // No wearer: the first unworn piece of the type, as a walk comparing owners would find.
  if (heroUID.empty()) {
    const std::vector<std::size_t>& bag = index.Bag(equipType);
    return bag.empty() ? nullptr : &node->infolist[bag.front()];
  }
  for (std::size_t i : index.Owned(heroUID)) {
    if (index.rows[i].found && index.rows[i].type == equipType) return &node->infolist[i];
  }
  return nullptr;
}

// Owners are compared as plain strings, so an empty heroUId returns the unworn pieces. Unlike in
// GetOwned, records without a config row are included.
std::vector<const pbproto::EquipInfo*> EquipHelper::GetOwnedInfos(core::GameAgentBase& agent, const std::string& heroUId) {
  std::vector<const pbproto::EquipInfo*> out;
  if (EquipData* node = Node(agent)) {
    for (const pbproto::EquipInfo& info : node->infolist) {
      if (info.Owner == heroUId) out.push_back(&info);
    }
  }
  return out;
}

const pbproto::EquipInfo* EquipHelper::GetAltarEquip(core::GameAgentBase& agent, std::int32_t equipType) {
  const hero::HeroData* heroes = &agent.Get<hero::HeroData>();
  if (!heroes || !heroes->altarInfo) return nullptr;
  const pbproto::AltarNotify& altar = *heroes->altarInfo;
  switch (equipType) {
    case 1:
      return GetInfo(agent, altar.Weapon);
    case 2:
      return GetInfo(agent, altar.Clothes);
    case 3:
      return GetInfo(agent, altar.Pants);
    case 4:
      return GetInfo(agent, altar.Shoe);
    default:
      return nullptr;
  }
}

std::vector<const pbproto::EquipInfo*> EquipHelper::GetEquipByType(core::GameAgentBase& agent, std::int32_t type,
                                                                   const std::string& skipHeroUId) {
  std::vector<const pbproto::EquipInfo*> out;
  if (EquipData* node = Node(agent)) {
    for (const pbproto::EquipInfo& info : node->infolist) {
      // Unworn pieces have an empty Owner, so an empty skipHeroUId leaves them out and returns
      // only pieces someone wears.
      if (info.Owner == skipHeroUId) continue;
      const config::Equip* row = Row(info.EquipID);
      if (row && static_cast<std::int32_t>(row->Type) == type) out.push_back(&info);
    }
  }
  return out;
}

bool EquipHelper::HasEquipByType(core::GameAgentBase& agent, std::int32_t type, bool skipOwned, const std::string& skipHeroUId) {
  EquipData* node = Node(agent);
  if (!node) return false;
  for (const pbproto::EquipInfo& info : node->infolist) {
    if (skipOwned && !info.Owner.empty()) continue;
    if (info.Owner == skipHeroUId) continue;
    const config::Equip* row = Row(info.EquipID);
    if (row && static_cast<std::int32_t>(row->Type) == type) return true;
  }
  return false;
}

// Returns copies, so the result outlives the next push. The held piece is skipped in the walk and
// its spare copies come back as one separate entry: with Num 5 that entry has Num 4, and with Num
// 1 there is none.
std::vector<pbproto::EquipInfo> EquipHelper::FoodOf(core::GameAgentBase& agent, const pbproto::EquipInfo& held, std::int32_t type,
                                                    std::int64_t (*exp)(const pbproto::EquipInfo& info)) {
  std::vector<pbproto::EquipInfo> out;
  for (const pbproto::EquipInfo& info : agent.Get<EquipData>().infolist) {
    if (info.EquipUid == held.EquipUid || !info.Owner.empty() || GetEquipType(info.EquipID) != type) continue;
    out.push_back(info);
  }
  if (held.Num > 1) {
    // Only uid, id and count are set on this entry, so `exp` sees default values in its other
    // fields.
    pbproto::EquipInfo copies;
    copies.EquipUid = held.EquipUid;
    copies.EquipID = held.EquipID;
    copies.Num = held.Num - 1;
    out.push_back(copies);
  }
  auto row = [](std::int32_t id) {
    const config::EquipTable& t = config::EquipTable::Instance();
    return t.IsLoaded() ? t.Get(id) : nullptr;
  };
  // Ids without a row sort as quality 0, star 0. The stable sort leaves the spare copies behind
  // equal pieces from the bag. `exp` runs inside the comparison, so it must give the same answer
  // for the same record throughout the sort.
  std::stable_sort(out.begin(), out.end(), [&row, exp](const pbproto::EquipInfo& a, const pbproto::EquipInfo& b) {
    const config::Equip* ra = row(a.EquipID);
    const config::Equip* rb = row(b.EquipID);
    const int qa = ra ? ra->Quality : 0, qb = rb ? rb->Quality : 0;
    if (qa != qb) return qa < qb;
    const int sa = ra ? ra->Star : 0, sb = rb ? rb->Star : 0;
    if (sa != sb) return sa < sb;
    return exp(a) < exp(b);
  });
  return out;
}

std::int32_t EquipHelper::GetEquipType(std::int32_t id) {
  const config::Equip* row = Row(id);
  return row ? static_cast<std::int32_t>(row->Type) : 0;
}

std::int32_t EquipHelper::GetEquipStar(std::int32_t id) {
  const config::Equip* row = Row(id);
  return row ? row->Star : 0;
}

// ---- Words ----

std::optional<EquipWordList> EquipHelper::GetWordList(const pbproto::EquipInfo* info) {
  if (!info || info->WordList.empty()) return std::nullopt;
  EquipWordList out;
  for (const pbproto::EquipWordInfo& slot : info->WordList) {
    if (slot.Word <= 0) continue;
    InsertAtSlot(out, slot.Index, config::EquipWordTable::Instance().Get(slot.Word));
  }
  return out;
}

std::optional<std::vector<std::int32_t>> EquipHelper::GetWordIds(const pbproto::EquipInfo* info) {
  if (!info) return std::nullopt;
  std::vector<std::int32_t> out;
  for (const pbproto::EquipWordInfo& slot : info->WordList) {
    if (slot.Word > 0) InsertAtSlot(out, slot.Index, slot.Word);
  }
  return out;
}

// A word without a row is left out, so the result can be shorter than that of GetWordIds and
// positions need not agree.
std::optional<std::vector<std::int32_t>> EquipHelper::GetWordRaces(const pbproto::EquipInfo* info) {
  if (!info) return std::nullopt;
  std::vector<std::int32_t> out;
  for (const pbproto::EquipWordInfo& slot : info->WordList) {
    if (slot.Word <= 0) continue;
    const config::EquipWord* word = config::EquipWordTable::Instance().Get(slot.Word);
    if (word) InsertAtSlot(out, slot.Index, static_cast<std::int32_t>(word->Race));
  }
  return out;
}

std::int32_t EquipHelper::GetWordRace(std::int32_t wordID) {
  if (wordID == 0) return -1;
  const config::EquipWord* word = config::EquipWordTable::Instance().Get(wordID);
  return word ? static_cast<std::int32_t>(word->Race) : -1;
}

// Keeps the order and duplicates of the ids and drops unknown ids, so unlike GetWordList it yields
// no null entries.
std::optional<EquipWordList> EquipHelper::GetWords(const std::vector<std::int32_t>* words) {
  if (!words) return std::nullopt;
  EquipWordList out;
  for (std::int32_t id : *words) {
    if (const config::EquipWord* word = config::EquipWordTable::Instance().Get(id)) out.push_back(word);
  }
  return out;
}

// ---- Requests ----

void EquipHelper::EquipPutOn(core::GameAgentBase& agent, const std::string& heroUid, const std::string& equipUid) {
  SendByUid<pbproto::EquipPutOnRequest>(agent, heroUid, equipUid);
}

void EquipHelper::EquipTakeOff(core::GameAgentBase& agent, const std::string& heroUid, const std::string& equipUid) {
  SendByUid<pbproto::EquipTakeOffRequest>(agent, heroUid, equipUid);
}

void EquipHelper::RequestEquipLock(core::GameAgentBase& agent, const std::vector<std::string>& equipUidList, bool isLock) {
  pbproto::EquipSetLockRequest req;
  req.EquipUidList = equipUidList;
  req.Lock = isLock;
  if (EquipData* node = Node(agent)) node->SendReq(req);
}

void EquipHelper::RequestEquipAwakeEat(core::GameAgentBase& agent, const std::string& equipUid,
                                       const std::vector<pbproto::ToEatEquipInfo>& eatEquipInfos,
                                       const std::vector<pbproto::ToEatItemInfo>& eatItemInfos) {
  pbproto::EquipAwakeEatRequest req;
  req.EquipUid = equipUid;
  req.EquipUidList = eatEquipInfos;
  req.ItemList = eatItemInfos;
  if (EquipData* node = Node(agent)) node->SendReq(req);
}

void EquipHelper::RequestEquipAwakening(core::GameAgentBase& agent, const std::string& equipUid, std::int32_t step,
                                        pbproto::EquipAwakeType type) {
  pbproto::EquipAwakeRequest req;
  req.EquipUid = equipUid;
  req.Step = step;
  req.Type = type;
  if (EquipData* node = Node(agent)) node->SendReq(req);
}

// ---- Power ----

std::int64_t EquipHelper::GetForce(std::int32_t id) {
  const config::Equip* row = Row(id);
  if (!row) return 0;
  AttrDict dict;
  return GetForce(*row, dict, 0.0);
}

// `dict` is an output as well: it is emptied, then left holding the row's plain attributes,
// without the factor. The factor acts on the power: 1000 with 0.1 becomes 1000 + 100 = 1100.
std::int64_t EquipHelper::GetForce(const config::Equip& config, AttrDict& dict, double baseAttrFactor) {
  dict.clear();
  player::AttrConfigHelper::CombinAttrs(&config, &dict, player::AttrConfigHelper::AttrSuffix::None, false);
  const std::int64_t force = item::ForceHelper::GetForce(dict);
  return baseAttrFactor > 0 ? force + GetExtraBaseAttrForce(force, baseAttrFactor) : force;
}

// Words of no race raise the base first, then those of the wearer's race raise the result. A base
// of 1000 with factors 0.1 and 0.2 gives 1100, then 1320. Rounding happens after each step, so
// swapping them can change the result.
std::int64_t EquipHelper::GetForce(std::int32_t equipID, const std::optional<EquipWordList>& wordList,
                                   std::int32_t heroRaceType) {
  const config::Equip* row = Row(equipID);
  if (!row) return 0;
  double additionValue = 0;
  double baseAttrFactor = 0;
  if (!IsActiveWord(wordList, heroRaceType, additionValue, baseAttrFactor)) return GetForce(equipID);
  AttrDict dict;
  const std::int64_t f1 = GetForce(*row, dict, baseAttrFactor);
  return additionValue > 0 ? AddActiveWordForce(f1, additionValue) : f1;
}

// Both awakening lists go into one dictionary, so power is computed once over their sum. Only
// words of the wearer's race count here: a power of 500 with 0.2 becomes 600, while the factor
// from words of no race is not applied to this part.
std::int64_t EquipHelper::GetAwakeForce(const EquipWrapInfo& info, const std::optional<EquipWordList>& wordList,
                                        std::int32_t heroRaceType) {
  const pbproto::EquipInfo* record = info.Info();
  if (!record) return 0;
  const std::int32_t type = info.EquipType();
  const std::vector<double> init = GetEquipAwakeInitAttrList(record->Step(), record->Level(), type);
  const std::vector<double> all = GetEquipAwakeAllAttrList(record->Step(), record->Level(), type);
  AttrDict dict;
  for (std::size_t k = 0; k + 1 < init.size(); k += 2) dict[static_cast<std::int32_t>(init[k])] += init[k + 1];
  for (std::size_t k = 0; k + 1 < all.size(); k += 2) {
    // The ids in this list are not attribute types: 0 means AllAttack and every other id AllHp, so
    // they have to be mapped before they are added.
    const auto id = static_cast<std::int32_t>(all[k]) == 0 ? config::AttributeType::AllAttack : config::AttributeType::AllHp;
    dict[static_cast<std::int32_t>(id)] += all[k + 1];
  }
  const std::int64_t power = item::ForceHelper::GetForce(dict);
  double additionValue = 0;
  double baseAttrFactor = 0;
  if (IsActiveWord(wordList, heroRaceType, additionValue, baseAttrFactor) && additionValue > 0) {
    return AddActiveWordForce(power, additionValue);
  }
  return power;
}

std::int64_t EquipHelper::GetEquipAllForce(const EquipWrapInfo& info, const std::optional<EquipWordList>& wordList,
                                           std::int32_t heroRaceType) {
  return GetForce(info.ID(), wordList, heroRaceType) + GetAwakeForce(info, wordList, heroRaceType);
}

bool EquipHelper::IsActiveWord(const std::optional<EquipWordList>& wordList, std::int32_t heroRaceType, double& additionValue,
                               double& baseAttrFactor) {
  additionValue = 0;
  baseAttrFactor = 0;
  if (!wordList) return false;
  bool counted = false;
  for (const config::EquipWord* word : *wordList) {
    if (!word || word->AdditionType != pbproto::AdditionType::AdditionEquipAttrPct) continue;
    // The race-less case is tested first, so such a word is counted once, even when heroRaceType
    // has the value of HeroRaceNone.
    if (word->Race == pbproto::HeroRaceType::HeroRaceNone) {
      baseAttrFactor += word->AdditionValue;
      counted = true;
    } else if (static_cast<std::int32_t>(word->Race) == heroRaceType) {
      additionValue += word->AdditionValue;
      counted = true;
    }
  }
  // True means that a fitting word was found, not that a value is above zero; the callers test
  // additionValue for that.
  return counted;
}

bool EquipHelper::IsActiveWord(const config::EquipWord* word, std::int32_t heroRaceType) {
  return word && word->AdditionType == pbproto::AdditionType::AdditionEquipAttrPct &&
         (static_cast<std::int32_t>(word->Race) == heroRaceType || word->Race == pbproto::HeroRaceType::HeroRaceNone);
}

bool EquipHelper::IsActiveWordById(std::int32_t wordId, std::int32_t heroRaceType) {
  // Without this test a negative race would still accept words of no race.
  if (heroRaceType < 0) return false;
  return IsActiveWord(config::EquipWordTable::Instance().Get(wordId), heroRaceType);
}

// The percentage is a fraction and the result is the full new power: 1000 at 0.25 gives 1250.
// GetExtraBaseAttrForce returns only the increase, 250, which its caller adds.
std::int64_t EquipHelper::AddActiveWordForce(std::int64_t force, double pctValue) {
  return Round((pctValue + 1) * static_cast<double>(force));
}

std::int64_t EquipHelper::GetExtraBaseAttrForce(std::int64_t force, double baseAttrFactor) {
  return Round(static_cast<double>(force) * baseAttrFactor);
}

std::vector<double> EquipHelper::GetEquipAwakeInitAttrList(std::int32_t step, std::int32_t level, std::int32_t type) {
  return AwakeAttrList(step, level, type,
                       [](const config::EquipAwake& row) -> const std::vector<double>& { return row.InitAttr; });
}

std::vector<double> EquipHelper::GetEquipAwakeAllAttrList(std::int32_t step, std::int32_t level, std::int32_t type) {
  return AwakeAttrList(step, level, type,
                       [](const config::EquipAwake& row) -> const std::vector<double>& { return row.AllAttr; });
}

// ---- Awakening attributes ----

std::vector<std::int32_t> EquipHelper::GetCanGetEquipSkillSteps(std::int32_t type) {
  std::vector<std::int32_t> out;
  const auto& table = config::EquipAwakeRefineCostTable::Instance();
  for (std::int32_t step = 0; step <= config::ClientParameterTable::EquipAwakenMaxStep; ++step) {
    if (table.Get(step, static_cast<pbproto::EquipType>(type))) out.push_back(step);
  }
  return out;
}

bool EquipHelper::CheckEquipCanGetSkill(std::int32_t step, std::int32_t type) {
  const std::vector<std::int32_t> steps = GetCanGetEquipSkillSteps(type);
  return std::find(steps.begin(), steps.end(), step) != steps.end();
}

float EquipHelper::GetEquipAwakenAttrMaxValue(std::int32_t attrIdx) {
  const config::EquipAwakeRefineAttr* row = config::EquipAwakeRefineAttrTable::Instance().Get(attrIdx);
  return row ? static_cast<float>(row->MaxValue) : 0.0f;
}

std::vector<pbproto::EquipAwakeAttrInfo> EquipHelper::GetAllEquipAwakeSkillInfo(core::GameAgentBase& agent,
                                                                                const std::string& equipUID) {
  EquipData* node = Node(agent);
  if (!node) return {};
  auto it = std::find_if(node->infolist.begin(), node->infolist.end(),
                         [&](const pbproto::EquipInfo& info) { return info.EquipUid == equipUID; });
  if (it == node->infolist.end()) return {};
  // Reorders the node's own list, so a reference held to one of its elements may show another step
  // afterwards. Entries with the same Step have no fixed order among themselves.
  std::sort(it->AwakeAttrList.begin(), it->AwakeAttrList.end(),
            [](const pbproto::EquipAwakeAttr& a, const pbproto::EquipAwakeAttr& b) { return a.Step < b.Step; });
  return GetOtherEquipAwakeSkillInfo(&*it);
}

// Takes the steps in the order the record has them; a caller that needs them ascending must sort
// first, as GetAllEquipAwakeSkillInfo does.
std::vector<pbproto::EquipAwakeAttrInfo> EquipHelper::GetOtherEquipAwakeSkillInfo(const pbproto::EquipInfo* equipInfo) {
  std::vector<pbproto::EquipAwakeAttrInfo> out;
  if (!equipInfo) return out;
  for (const pbproto::EquipAwakeAttr& step : equipInfo->AwakeAttrList) {
    out.insert(out.end(), step.Attributes.begin(), step.Attributes.end());
  }
  return out;
}

// ---- Enchantment ----

bool EquipHelper::ShowEnchantmentEnter(core::GameAgentBase& agent, const pbproto::EquipInfo* equip) {
  if (!equip || !UnlockOpen(agent, config::SystemUnlockID::EquipEnchantment)) return false;
  const config::Equip* row = Row(equip->EquipID);
  return row && row->Quality >= 7 && row->Star >= 1;
}

bool EquipHelper::CanAddWord(core::GameAgentBase& agent, const pbproto::EquipInfo* equip) {
  if (!ShowEnchantmentEnter(agent, equip)) return false;
  // Counts all entries of WordList, including slots whose Word is 0, which the word getters skip.
  return static_cast<std::int64_t>(equip->WordList.size()) < config::ParameterTable::EquipWordLen;
}

// A row qualifies when each of its two races is either HeroRaceNone or already on the piece. With
// races [2], a row for (2, none) fits and one for (2, 3) does not. The lowest Priority wins, the
// earlier row on a tie; 0 means that no row fits or the piece can take no word.
std::int32_t EquipHelper::GetEquipWordPriorityId(core::GameAgentBase& agent, const pbproto::EquipInfo* info) {
  if (!CanAddWord(agent, info)) return 0;
  const std::vector<std::int32_t> races = GetWordRaces(info).value_or(std::vector<std::int32_t>{});
  const auto has = [&](pbproto::HeroRaceType race) {
    return race == pbproto::HeroRaceType::HeroRaceNone ||
           std::find(races.begin(), races.end(), static_cast<std::int32_t>(race)) != races.end();
  };
  const config::EquipWordPriority* best = nullptr;
  for (const config::EquipWordPriority& row : config::EquipWordPriorityTable::Instance().RawData()) {
    if (!has(row.RaceOne) || !has(row.RaceTwo)) continue;
    if (!best || row.Priority < best->Priority) best = &row;
  }
  return best ? best->ID : 0;
}

std::optional<std::vector<std::int32_t>> EquipHelper::GetEquipSelectWordList(core::GameAgentBase& agent,
                                                                             const pbproto::EquipInfo* info) {
  const std::int32_t id = GetEquipWordPriorityId(agent, info);
  if (id < 1) return std::nullopt;
  const config::EquipWordPriority* row = config::EquipWordPriorityTable::Instance().Get(id);
  if (!row) return std::nullopt;
  const std::vector<std::int32_t> races = GetWordRaces(info).value_or(std::vector<std::int32_t>{});
  std::vector<std::int32_t> out;
  const auto listed = [&](std::int32_t w) { return std::find(out.begin(), out.end(), w) != out.end(); };
  // Words of a race the piece already has are dropped from WordList, but RepeatWordList may bring
  // them back. With races [2], WordList 11 (race 2) and 12 (race 3) leaves 12; RepeatWordList 11,
  // 12 then adds 11 and skips 12 as listed, giving 12, 11.
  for (std::int32_t w : row->WordList) {
    const std::int32_t race = GetWordRace(w);
    if (std::find(races.begin(), races.end(), race) == races.end() && !listed(w)) out.push_back(w);
  }
  for (std::int32_t w : row->RepeatWordList) {
    if (!listed(w)) out.push_back(w);
  }
  return out;
}

// The two races are compared in order, so a row for (1, 2) is not found with (2, 1). The first
// matching row wins and 0 means none.
std::int32_t EquipHelper::GetEquipEnchantmentCostId(std::int32_t raceOne, std::int32_t raceTwo, std::int32_t targetWordId) {
  for (const config::EquipWordCost& row : config::EquipWordCostTable::Instance().RawData()) {
    if (static_cast<std::int32_t>(row.RaceOne) == raceOne && static_cast<std::int32_t>(row.RaceTwo) == raceTwo &&
        row.Word == targetWordId) {
      return row.ID;
    }
  }
  return 0;
}

std::string EquipHelper::GetEquipHeroRaceIconUrl(std::int32_t raceType) {
  return core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, raceType);
}

}  // namespace gear
