/*
 * Answers questions about a player's heroes: which copy to use, who is seated, which level, grade
 * or star step can be paid for, which skills are open and which icon or model to show. The queries
 * combine the agent's HeroData with the configuration tables and give a neutral value such as 0,
 * 1, -1 or null when a needed row, record or agent is absent. Methods that need player data but
 * take no agent use GameAgentBase::Default(), and so do the altar level and grade. HeroServices
 * hooks, where set, are asked before the seat data here. The best-star and race queries reorder
 * the shared heroList.
 */
#include "hero/data/HomeHeroHelper.h"

#include <algorithm>
#include <limits>

#include <algorithm>
#include <charconv>

#include "config/AltarCellTable.h"
#include "config/CombatSkillTable.h"
#include "config/Hero.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/Skill.h"
#include "config/SkillTable.h"
#include "config/Skin.h"
#include "config/SkinTable.h"
#include "config/rules/Hero.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/HeroData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "item/ItemHelper.h"
#include "net/messages/DataExtensions.h"
#include "net/messages/hero.pb.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/slgworld.pb.h"
#include "player/AdditionData.h"
#include "player/PlayerValueData.h"

namespace hero {

namespace detail_HomeHeroHelper {

// One static buffer serves the GetHeroInfoById calls and keeps its capacity between them. The
// pointers in it are not owned, and the sharing rules out calls from several threads at once.
std::vector<pbproto::HeroInfo*>& CacheGetHeroInfo() {
  static std::vector<pbproto::HeroInfo*> cache;
  return cache;
}

// Unlike the lookup in HeroWrapInfo, a missing row is not logged here, so callers must handle null
// themselves.
const config::Hero* HeroRow(std::int32_t id) {
  const config::HeroTable& table = config::HeroTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

const config::Skin* SkinRow(std::int32_t skin) {
  if (skin <= 0) return nullptr;
  const config::SkinTable& table = config::SkinTable::Instance();
  return table.IsLoaded() ? table.Get(skin) : nullptr;
}

// The rules that the hero records ask (HeroInfo::CallCanStarUpAndBreak, IHeroInfo::GetLevel).
class InstalledRules final : public pbproto::IHeroRules {
 public:
  bool IsHoledBy(const pbproto::IHeroInfo& hero, pbproto::HeroHeldFlag flag) const override {
    return HomeHeroHelper::IsHoledBy(hero, flag);
  }
  std::int32_t AltarLevel() const override { return HomeHeroHelper::GetHeroAltarLevel(); }
  std::int32_t AltarGrade() const override { return HomeHeroHelper::GetHeroAltarGrade(); }
};

}  // namespace detail_HomeHeroHelper

HeroData* HomeHeroHelper::Data(core::GameAgentBase* agent) { return agent ? &agent->Get<HeroData>() : nullptr; }
HeroData* HomeHeroHelper::Data() { return Data(core::GameAgentBase::Default()); }

pbproto::HeroInfo* HomeHeroHelper::GetHeroInfo(const HeroData& heroData, const std::string& uid) { return heroData.Find(uid); }

pbproto::HeroInfo* HomeHeroHelper::GetHeroInfo(core::GameAgentBase& agent, const std::string& uid) {
  if (uid.empty()) return nullptr;
  return agent.Get<HeroData>().Find(uid);
}

// Collects the owned copies of this hero id and returns the one with the lowest Star;
// GetBestStarHeroInfo gives the highest. With copies at stars 5, 3 and 4 the answer is the one at
// 3. On equal stars the first in heroDict order wins.
pbproto::HeroInfo* HomeHeroHelper::GetHeroInfoById(core::GameAgentBase& agent, std::int32_t heroId) {
  auto& cache = detail_HomeHeroHelper::CacheGetHeroInfo();
  cache.clear();
  for (auto& [uid, hero] : agent.Get<HeroData>().heroDict) {
    if (hero->HeroID == heroId) cache.push_back(hero.get());
  }
  if (cache.empty()) return nullptr;
  return *std::min_element(cache.begin(), cache.end(),
                           [](const pbproto::HeroInfo* a, const pbproto::HeroInfo* b) { return a->Star < b->Star; });
}

// Sorts by Star, then SubStar, then Awake, all descending, and takes the first entry with the id:
// 5/0/2 ranks ahead of 4/3/9. The sort runs on the agent's own heroList, so the new order remains
// afterwards; do not call this while walking that list.
pbproto::HeroInfo* HomeHeroHelper::GetBestStarHeroInfo(core::GameAgentBase& agent, std::int32_t id) {
  auto& list = agent.Get<HeroData>().heroList;
  std::stable_sort(list.begin(), list.end(), [](const HeroPtr& a, const HeroPtr& b) {
    if (a->Star != b->Star) return a->Star > b->Star;
    if (a->SubStar() != b->SubStar()) return a->SubStar() > b->SubStar();
    return a->Awake() > b->Awake();
  });
  for (const HeroPtr& hero : list) {
    if (hero->HeroID == id) return hero.get();
  }
  return nullptr;
}

// Puts the greatest Force first, so the first race match is also the strongest. Like
// GetBestStarHeroInfo it leaves heroList in the new order. Heroes without a configuration row are
// passed over.
pbproto::HeroInfo* HomeHeroHelper::GetMaxRaceHeroInfo(core::GameAgentBase& agent, std::int32_t race) {
  auto& list = agent.Get<HeroData>().heroList;
  std::stable_sort(list.begin(), list.end(), [](const HeroPtr& a, const HeroPtr& b) { return a->Force > b->Force; });
  for (const HeroPtr& hero : list) {
    const config::Hero* row = detail_HomeHeroHelper::HeroRow(hero->HeroID);
    if (row && static_cast<std::int32_t>(row->Race) == race) return hero.get();
  }
  return nullptr;
}

// Keeps one copy for each HeroID of the career. A seated copy replaces the one kept so far, while
// an unseated copy replaces only an unseated one of lower Star. For one id, the sequence unseated
// star 3, unseated star 5, seated star 2, unseated star 6 ends with the seated star 2 copy.
std::vector<HomeHeroHelper::HeroPtr> HomeHeroHelper::GetHeroListByCareer(core::GameAgentBase& agent, std::int32_t career) {
  std::vector<HeroPtr> chosen;
  for (const HeroPtr& hero : agent.Get<HeroData>().heroList) {
    const config::Hero* row = detail_HomeHeroHelper::HeroRow(hero->HeroID);
    if (!row || static_cast<std::int32_t>(row->Career) != career) continue;
    auto it = std::find_if(chosen.begin(), chosen.end(), [&](const HeroPtr& c) { return c->HeroID == hero->HeroID; });
    if (hero->Seat != 0) {
      if (it != chosen.end()) {
        *it = hero;
      } else {
        chosen.push_back(hero);
      }
    } else if (it == chosen.end()) {
      chosen.push_back(hero);
    } else if ((*it)->Star < hero->Star && (*it)->Seat < 1) {
      *it = hero;
    }
  }
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const HeroPtr& a, const HeroPtr& b) { return Sort(HeroWrapInfo(a), HeroWrapInfo(b)) < 0; });
  return chosen;
}

// Builds a new record on each call, so changing it touches no owned hero. Fields not copied here,
// such as Seat and Force, keep their defaults.
HomeHeroHelper::HeroPtr HomeHeroHelper::GetSlgPlanHeroInfo(const pbproto::SlgPlanHeroInfo& data) {
  auto hero = std::make_shared<pbproto::HeroInfo>();
  hero->HeroID = data.HeroID();
  hero->Level = data.Level();
  hero->Star = data.Star();
  hero->SetSubStar(data.SubStar());
  hero->SetSkin(data.Skin());
  hero->SetAwake(data.Awake());
  return hero;
}

void HeroDetailTabHelper::RefreshTab() {
  if (HeroServices::Get().refreshDetailTab) HeroServices::Get().refreshDetailTab();
}

std::vector<pbproto::AttributeInfo> HomeHeroHelper::GetHeroAttrs(core::GameAgentBase& agent, const std::string& heroUID,
                                                                 std::int32_t heroID, bool preview, bool considerFilter) {
  std::vector<pbproto::AttributeInfo> attrs;
  // A preview depends on heroID and ignores heroUID; otherwise heroUID picks the owned hero and
  // heroID is unused. With no hook or no such hero the list is empty, which FilterAttr still
  // expands to its full set of types.
  if (preview) {
    if (HeroServices::Get().heroMaxAttrs) {
      for (const auto& [type, value] : HeroServices::Get().heroMaxAttrs(heroID)) {
        pbproto::AttributeInfo a;
        a.Type = type;
        a.Value = value;
        attrs.push_back(a);
      }
    }
  } else if (const pbproto::HeroInfo* hero = GetHeroInfo(agent, heroUID)) {
    attrs = hero->Attributes;
  }
  return considerFilter ? FilterAttr(attrs) : attrs;
}

// The output follows the order and length of HeroDetailShowAttr, not those of the input. A type
// the hero lacks still gets an entry with just its Type set, and types outside the list are
// dropped.
std::vector<pbproto::AttributeInfo> HomeHeroHelper::FilterAttr(const std::vector<pbproto::AttributeInfo>& attributes) {
  std::vector<pbproto::AttributeInfo> out;
  for (std::int32_t type : config::ClientParameterTable::HeroDetailShowAttr) {
    if (const pbproto::AttributeInfo* a = pbproto::DataExtensions::GetAttrByType(attributes, type)) {
      out.push_back(*a);
    } else {
      pbproto::AttributeInfo zero;
      zero.Type = type;
      out.push_back(zero);
    }
  }
  return out;
}

// Finds an owned hero by uid, or asks the robotHero hook when the uid starts with NPC#. The row id
// is the text up to the next # or the end: NPC#12#3 gives 12, and so does NPC#12. Without the hook
// a robot uid gives null.
HomeHeroHelper::HeroPtr HomeHeroHelper::GetHeroInfoHaveShadow(core::GameAgentBase& agent, const std::string& uid) {
  if (uid.empty()) return nullptr;
  if (uid.starts_with("NPC#")) {
    const std::string_view rest = std::string_view(uid).substr(4);
    const std::string_view field = rest.substr(0, rest.find('#'));
    std::int32_t rowId = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), rowId);
    // Both tests are needed: ec catches an empty, non-numeric or overflowing field, while the end
    // check catches digits followed by other text, such as 12x.
    if (ec != std::errc() || end != field.data() + field.size()) {
      core::Log::Error("[HomeHeroHelper] robot hero uid without a row id: " + uid);
      return nullptr;
    }
    return HeroServices::Get().robotHero ? HeroServices::Get().robotHero(rowId) : nullptr;
  }
  const auto& dict = agent.Get<HeroData>().heroDict;
  auto it = dict.find(uid);
  return it == dict.end() ? nullptr : it->second;
}

// Expects a nonzero id. AltarCellID 0 marks a hero outside the altar, so 0 would match the first
// such hero.
pbproto::HeroInfo* HomeHeroHelper::GetAltarSlotHeroInfo(core::GameAgentBase& agent, std::int32_t altarID) {
  for (const HeroPtr& hero : agent.Get<HeroData>().heroList) {
    if (hero->AltarCellID == altarID) return hero.get();
  }
  return nullptr;
}

std::int64_t HomeHeroHelper::GetSeatedForce(core::GameAgentBase& agent) {
  std::int64_t sum = 0;
  for (const HeroPtr& hero : agent.Get<HeroData>().heroList) {
    if (hero->Seat > 0) sum = core::ServerNumber::HeldSum<std::int64_t>(sum, hero->Force);
  }
  return sum;
}

// Picks the seated hero with the greatest positive Force and returns its seat. The answer is at
// least 1, which also stands for no data and no seated hero; on equal Force the earlier entry in
// heroList stays.
std::int32_t HomeHeroHelper::GetMaxFightIndex() {
  HeroData* data = Data();
  if (!data) return 1;
  const pbproto::HeroInfo* best = nullptr;
  for (const HeroPtr& hero : data->heroList) {
    if (hero->Seat > 0 && hero->Force > 0 && (!best || hero->Force > best->Force)) best = hero.get();
  }
  if (!best || best->Seat < 2) return 1;
  return best->Seat;
}

bool HomeHeroHelper::BeyondLevel(core::GameAgentBase& agent, std::int32_t level) {
  for (const HeroPtr& hero : agent.Get<HeroData>().heroList) {
    if (GetLevel(*hero) >= level) return true;
  }
  return false;
}

bool HomeHeroHelper::BeyondGrade(core::GameAgentBase& agent, std::int32_t grade) {
  for (const HeroPtr& hero : agent.Get<HeroData>().heroList) {
    if (hero->Grade >= grade) return true;
  }
  return false;
}

std::int32_t HomeHeroHelper::GetHeroRace(core::GameAgentBase& agent, const std::string& heroUID) {
  const pbproto::HeroInfo* hero = GetHeroInfo(agent, heroUID);
  return hero ? GetHeroRace(hero->HeroID) : -1;
}

std::int32_t HomeHeroHelper::GetHeroRace(std::int32_t heroID) {
  const config::Hero* row = detail_HomeHeroHelper::HeroRow(heroID);
  return row ? static_cast<std::int32_t>(row->Race) : -1;
}

// The state comes from the player values, not from heroList, so it does not depend on the player
// holding the hero now.
HeroOwnRewardState HomeHeroHelper::GetHereOwnedState(core::GameAgentBase& agent, std::int32_t heroID) {
  return static_cast<HeroOwnRewardState>(
      agent.Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueHeroHandbook, heroID));
}

bool HomeHeroHelper::IsEverOwned(core::GameAgentBase& agent, std::int32_t heroID) {
  return GetHereOwnedState(agent, heroID) != HeroOwnRewardState::None;
}

// The seatedHeroes hook is asked first, and a list it returns is final even when empty. With no
// hook, or no answer from it, heroes with a nonzero Seat are gathered here in ascending seat
// order, and battleType and param play no further part.
HeroRecordList HomeHeroHelper::GetSeatedHeroes(core::GameAgentBase& agent, std::int32_t battleType, std::int32_t param) {
  if (HeroServices::Get().seatedHeroes) {
    if (auto list = HeroServices::Get().seatedHeroes(agent, battleType, param)) return *list;
  }
  HeroRecordList seated;
  for (const HeroPtr& hero : agent.Get<HeroData>().heroList) {
    if (hero->Seat != 0) seated.push_back(hero);
  }
  std::stable_sort(seated.begin(), seated.end(), [](const HeroPtr& a, const HeroPtr& b) { return a->Seat < b->Seat; });
  return seated;
}

HomeHeroHelper::HeroPtr HomeHeroHelper::GetHeroBySeatID(core::GameAgentBase& agent, std::int32_t seatID,
                                                        std::int32_t battleType) {
  if (const auto& bySetting = HeroServices::Get().heroBySeatID) {
    // The answer may itself hold a null hero and is returned as it is; only the lack of an answer
    // leads on to the search below.
    if (auto hero = bySetting(agent, battleType, seatID)) return *hero;
  }
  for (const HeroPtr& hero : GetSeatedHeroes(agent, battleType, 0)) {
    if (hero && hero->Seat == seatID) return hero;
  }
  return nullptr;
}

HomeHeroHelper::HeroPtr HomeHeroHelper::GetSeatedHero(core::GameAgentBase& agent, std::int32_t heroId, std::int32_t battleType) {
  if (const auto& bySetting = HeroServices::Get().seatedHero) {
    if (auto hero = bySetting(agent, battleType, heroId)) return *hero;
  }
  for (const HeroPtr& hero : GetSeatedHeroes(agent, battleType, 0)) {
    if (hero && hero->Seat > 0 && hero->HeroID == heroId) return hero;
  }
  return nullptr;
}

// A nonzero AltarCellID gives the hero the altar's level. That level is read from the default
// agent's HeroData, whichever agent the hero came from, and is 0 when there is no altar data.
std::int32_t HomeHeroHelper::GetLevel(const pbproto::IHeroInfo& hero) {
  return hero.AltarCellID() != 0 ? GetHeroAltarLevel() : hero.Level();
}

std::int32_t HomeHeroHelper::GetGrade(const pbproto::IHeroInfo& hero) {
  return hero.AltarCellID() != 0 ? GetHeroAltarGrade() : hero.Grade();
}

std::int32_t HomeHeroHelper::GetHeroAltarLevel() {
  HeroData* data = Data();
  return data && data->altarInfo ? data->altarInfo->Level : 0;
}

std::int32_t HomeHeroHelper::GetHeroAltarGrade() {
  HeroData* data = Data();
  return data && data->altarInfo ? data->altarInfo->Grade : 0;
}

std::int32_t HomeHeroHelper::GetMaxLevel() {
  std::int32_t extra = 0;
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    extra = agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueHeroMaxLevel, 0);
  }
  return core::ServerNumber::HeldSum(config::ParameterTable::HeroLevelMax, extra);  // the server's extra may be at the int ends
}

// Returns the first row whose MaxLevel reaches the level, which relies on rows in ascending
// MaxLevel. With caps of 20 and 40, level 20 gives the first grade and level 21 the second; a
// level above the last cap gives 0.
std::int32_t HomeHeroHelper::GetGradeByLevel(std::int32_t level) {
  for (const config::HeroGrade& row : config::HeroGradeTable::Instance().RawData()) {
    if (row.MaxLevel >= level) return row.Grade;
  }
  return 0;
}

// The smaller of two caps applies: a grade cap of 100 with a player maximum of 80 gives 80. An
// unknown grade gives 0, so CheckCanUp refuses a hero of that grade at level 0 or above.
std::int32_t HomeHeroHelper::GetGradeMaxLevel(std::int32_t grade) {
  const config::HeroGrade* row = config::HeroGradeTable::Instance().Get(grade);
  return row ? std::min(row->MaxLevel, GetMaxLevel()) : 0;
}

// Takes the last row as the highest grade, so the table must be in ascending order.
std::int32_t HomeHeroHelper::GetMaxGrade() {
  const auto& rows = config::HeroGradeTable::Instance().RawData();
  return rows.empty() ? 1 : rows.back().Grade;
}

std::int32_t HomeHeroHelper::GetMaxStar() {
  const config::HeroStarTable& table = config::HeroStarTable::Instance();
  return table.RawData().empty() ? 1 : table.MaxStar;
}

std::int32_t HomeHeroHelper::GetMaxAwake() {
  const config::HeroAwakeTable& table = config::HeroAwakeTable::Instance();
  return table.RawData().empty() ? 1 : table.MaxAwake;
}

std::int32_t HomeHeroHelper::GetSeatedTotalLevels() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return 0;
  // Summed wide and held at the int range: the server's levels are not bounded.
  std::int64_t sum = 0;
  for (const HeroPtr& hero : GetSeatedHeroes(*agent, HeroBattleType::BattleSection, 0)) {
    if (hero) sum += GetLevel(*hero);
  }
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A level without a row asks for a total of 0, so it puts no real demand on the seated heroes.
std::int32_t HomeHeroHelper::GetNeedSumLevelForLVUp(std::int32_t nextLevel) {
  const config::HeroLevelTable& table = config::HeroLevelTable::Instance();
  const config::HeroLevel* row = table.IsLoaded() ? table.Get(nextLevel) : nullptr;
  return row ? row->NeedSumLevel : 0;
}

bool HomeHeroHelper::CanLvUpOfSeatedSumLevel(std::int32_t nextLevel) {
  return GetSeatedTotalLevels() >= GetNeedSumLevelForLVUp(nextLevel);
}

// A negative sum asks for the total to be worked out here. A caller with many heroes to test can
// pass a total it already has and avoid gathering the seated heroes each time.
bool HomeHeroHelper::CanLvUpOfSeatedSumLevel(std::int32_t sum, std::int32_t nextLevel) {
  if (sum < 0) sum = GetSeatedTotalLevels();
  return sum >= GetNeedSumLevelForLVUp(nextLevel);
}

// True when one more level is possible right now: below the grade cap, outside the altar, with
// enough seated levels and enough items. A negative totalSeatedLevel has the total computed.
bool HomeHeroHelper::CheckCanUp(const HeroWrapInfo& hero, std::int32_t totalSeatedLevel) {
  if (hero.Level() >= hero.GradeMaxLevel() || hero.HasAltar()) return false;
  if (!CanLvUpOfSeatedSumLevel(totalSeatedLevel, core::ServerNumber::HeldSum(hero.Level(), 1))) return false;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  ItemCounts need;
  return CalCanLevelUpCount(*agent, hero.Grade(), hero.Level(), 1, need) > 0;
}

// The sums from the item helper are copied to needItems even when the result is false, so a caller
// must go by the return value and not by the map.
bool HomeHeroHelper::CalCanUp(core::GameAgentBase& agent, const std::vector<std::int32_t>& cfgNeedItems, ItemCounts& needItems) {
  needItems.clear();
  item::ItemHelper::NeedItems summed;
  const bool can = item::ItemHelper::CalCanUp(agent, cfgNeedItems, &summed);
  for (const auto& [id, count] : summed) needItems[id] = count;
  return can;
}

// Counts how many of the wanted levels can be paid for. From level 10 with a cap of 12 and 3
// wanted, the target is min(12, 13) = 12. If levels 11 and 12 cost 100 of one item each and 150
// are held, 11 passes, 12 brings the need to 200 and the result is 1. needItems then holds 200,
// including the level that failed.
std::int32_t HomeHeroHelper::CalCanLevelUpCount(core::GameAgentBase&, std::int32_t grade, std::int32_t level,
                                                std::int32_t wantLvUp, ItemCounts& needItems) {
  needItems.clear();
  // In 64 bits: the server's level may lie at either end of the int range. The count is held
  // at the int range.
  const auto whole = [](std::int64_t v) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  };
  const std::int64_t from = level;
  const std::int64_t target = std::min<std::int64_t>(GetGradeMaxLevel(grade), from + wantLvUp);
  // No level to gain. The difference is returned as it is and can be negative: level 15 under a
  // cap of 12 gives -3, so callers must test for greater than 0.
  if (target < from + 1) return whole(target - from);
  const config::HeroLevelTable& table = config::HeroLevelTable::Instance();
  for (std::int64_t n = from + 1; n <= target; ++n) {
    const config::HeroLevel* row = table.IsLoaded() ? table.Get(static_cast<std::int32_t>(n)) : nullptr;
    if (row) {
      // NeedItems is a flat list of id and count pairs; the i + 1 bound keeps an unpaired last
      // value from being read as a pair. A level without a row adds no cost.
      for (std::size_t i = 0; i + 1 < row->NeedItems.size(); i += 2) needItems[row->NeedItems[i]] += row->NeedItems[i + 1];
    }
    // The running total is compared, not just this level's share, because earlier levels draw on
    // the same stock.
    for (const auto& [id, count] : needItems) {
      if (HeroServices::MoneyNum(id) < count) return whole((n - 1) - from);
    }
  }
  return whole(target - from);
}

std::int32_t HomeHeroHelper::CalCanGradeUpCount(core::GameAgentBase& agent, std::int32_t grade, ItemCounts& needItems) {
  needItems.clear();
  if (grade == std::numeric_limits<std::int32_t>::max()) return 0;  // no grade above the server's
  // The price of a grade is stored in the row of the grade being reached, hence grade + 1.
  const config::HeroGrade* row = config::HeroGradeTable::Instance().Get(grade + 1);
  if (!row) return 0;
  return CalCanUp(agent, row->NeedItems, needItems) ? 1 : 0;
}

// Finds the row of the next star step. For a star with rows 0 to 2, sub-star 1 leads to row 2, and
// sub-star 2 leads to the first row of the next star. A star with a single row has no sub-steps
// and goes straight on. Callers take null as no further step.
const config::HeroStar* HomeHeroHelper::NextStarRow(std::int32_t star, std::int32_t subStar) {
  const config::HeroStarTable& table = config::HeroStarTable::Instance();
  const auto& rows = table.Get(star);
  // In 64 bits: the server's star and sub-star may lie at the end of the int range.
  const std::int64_t nextSub = std::int64_t{subStar} + 1;
  if (rows.size() > 1 && nextSub >= 0 && static_cast<std::uint64_t>(nextSub) < rows.size()) {
    return rows[static_cast<std::size_t>(nextSub)];
  }
  if (star == std::numeric_limits<std::int32_t>::max()) return nullptr;
  return table.GetFirst(star + 1);
}

std::int32_t HomeHeroHelper::CalCanStarUpCount(core::GameAgentBase& agent, std::int32_t star, std::int32_t subStar,
                                               ItemCounts& needItems) {
  needItems.clear();
  const config::HeroStar* next = NextStarRow(star, subStar);
  if (!next) return 0;
  return CalCanUp(agent, next->NeedItems, needItems) ? 1 : 0;
}

// Gathers the costs of the whole range and checks them in a single CalCanUp call, so the same
// stock is not counted again for each star. A star without a next row makes the range fail with 0
// and an empty needItems.
std::int32_t HomeHeroHelper::CalCanStarUpCount(core::GameAgentBase& agent, std::int32_t start, std::int32_t subStar,
                                               std::int32_t end, ItemCounts& needItems) {
  needItems.clear();
  std::vector<std::int32_t> all;
  for (std::int32_t s = start; s < end; ++s) {
    const config::HeroStar* next = NextStarRow(s, subStar);
    if (!next) return 0;
    all.insert(all.end(), next->NeedItems.begin(), next->NeedItems.end());
  }
  return CalCanUp(agent, all, needItems) ? 1 : 0;
}

// Prices the row of the given star and sub-star itself, where CalCanStarUpCount looks at the row
// after it. A sub-star outside the star's rows gives 0.
std::int32_t HomeHeroHelper::CalCurCanStarUpCount(core::GameAgentBase& agent, std::int32_t star, std::int32_t subStar,
                                                  ItemCounts& needItems) {
  needItems.clear();
  const auto& rows = config::HeroStarTable::Instance().Get(star);
  if (subStar < 0 || static_cast<std::size_t>(subStar) >= rows.size()) return 0;
  return CalCanUp(agent, rows[static_cast<std::size_t>(subStar)]->NeedItems, needItems) ? 1 : 0;
}

std::int32_t HomeHeroHelper::CalCurCanAwakeUpCount(core::GameAgentBase& agent, std::int32_t awake, ItemCounts& needItems) {
  needItems.clear();
  const config::HeroAwake* row = config::HeroAwakeTable::Instance().Get(awake);
  if (!row) return 0;
  return CalCanUp(agent, row->NeedItems, needItems) ? 1 : 0;
}

// A candidate is unseated, in no altar cell, and has a level of its own no higher than the
// altar's.
bool HomeHeroHelper::HasHeroForAltar(core::GameAgentBase& agent) {
  const std::int32_t altarLevel = GetHeroAltarLevel();
  for (const HeroPtr& hero : agent.Get<HeroData>().heroList) {
    if (hero->Seat == 0 && hero->AltarCellID == 0 && hero->Level <= altarLevel) return true;
  }
  return false;
}

std::int32_t HomeHeroHelper::GetHeroAltarSlotCnt() {
  const auto& rows = config::AltarCellTable::Instance().RawData();
  // The ID of the last row serves as the base count, which relies on cell IDs running from 1 in
  // ascending order without gaps.
  std::int32_t count = rows.empty() ? 0 : rows.back().ID;
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    // A value no count can hold adds nothing.
    count = core::ServerNumber::HeldSum(
        count, player::AdditionHelper::GetAdditionCount(*agent, pbproto::AdditionType::AdditionAltarCell, 0));
  }
  return count;
}

// Returns one more than the highest CellID below AltarCellIdByAddition; cells at or above that
// bound are ignored. With a bound of 100, cells 1, 2 and 101 give 3. No cell below the bound gives
// 1.
std::int32_t HomeHeroHelper::GetNewClosetId() {
  HeroData* data = Data();
  if (!data) return 1;
  std::int32_t best = 0;
  bool any = false;
  for (const pbproto::AltarCellInfo& cell : data->altarSlots) {
    if (cell.CellID < data->AltarCellIdByAddition && (!any || cell.CellID > best)) {
      best = cell.CellID;
      any = true;
    }
  }
  return any ? best + 1 : 1;
}

// Empty slots are left out, so a position in the result does not tell which slot it came from.
std::vector<std::string> HomeHeroHelper::GetAltarEquips() {
  std::vector<std::string> out;
  HeroData* data = Data();
  if (!data || !data->altarInfo) return out;
  for (const std::string* s :
       {&data->altarInfo->Weapon, &data->altarInfo->Clothes, &data->altarInfo->Pants, &data->altarInfo->Shoe}) {
    if (!s->empty()) out.push_back(*s);
  }
  return out;
}

std::vector<std::string> HomeHeroHelper::GetAltarGemStone() {
  std::vector<std::string> out;
  HeroData* data = Data();
  if (!data || !data->altarInfo) return out;
  const pbproto::AltarNotify& a = *data->altarInfo;
  for (const std::string& s : {a.GemstoneSlot1(), a.GemstoneSlot2(), a.GemstoneSlot3(), a.GemstoneSlot4()}) {
    if (!s.empty()) out.push_back(s);
  }
  return out;
}

// A given heroUid is tried first. If it is empty or unknown, the check falls back to
// GetHeroInfoById and so judges by the copy with the lowest Star. The grade used is the altar's
// for a hero in an altar cell.
bool HomeHeroHelper::IsUnlockSkill(core::GameAgentBase& agent, std::int32_t skillID, const std::string& heroUid) {
  const config::SkillTable& table = config::SkillTable::Instance();
  const config::Skill* row = table.IsLoaded() ? table.Get(skillID) : nullptr;
  if (!row || row->HeroID == 0) return false;
  const pbproto::HeroInfo* hero = heroUid.empty() ? nullptr : GetHeroInfo(agent, heroUid);
  if (!hero) hero = GetHeroInfoById(agent, row->HeroID);
  if (!hero) return false;
  return IsUnlockSkill(skillID, hero->Star, hero->SubStar(), GetGrade(*hero));
}

// A star condition takes precedence: with UnlockStar at 1 or more, the grade is not looked at. For
// UnlockStar 3 and UnlockSubStar 2, star 3 sub-star 1 is locked, while star 3 sub-star 2 and star
// 4 sub-star 0 are open. Without a star condition, an UnlockGrade below 1 opens the skill at any
// grade.
bool HomeHeroHelper::IsUnlockSkill(std::int32_t skillID, std::int32_t heroStar, std::int32_t heroSubStar,
                                   std::int32_t heroGrade) {
  const config::SkillTable& table = config::SkillTable::Instance();
  const config::Skill* row = table.IsLoaded() ? table.Get(skillID) : nullptr;
  if (!row || row->HeroID == 0) return false;
  if (row->UnlockStar >= 1) {
    return heroStar > row->UnlockStar || (heroStar == row->UnlockStar && heroSubStar >= row->UnlockSubStar);
  }
  return row->UnlockGrade < 1 || heroGrade >= row->UnlockGrade;
}

bool HomeHeroHelper::IsUnlockSkillPvp(core::GameAgentBase& agent, std::int32_t skillID, std::int32_t,
                                      const std::optional<std::string>& heroUid) {
  const config::CombatSkillTable& table = config::CombatSkillTable::Instance();
  const config::CombatSkill* row = table.IsLoaded() ? table.Get(skillID) : nullptr;
  if (!row || row->HeroID == 0) return false;
  const pbproto::HeroInfo* hero = GetHeroInfoById(agent, row->HeroID);
  // A heroUid that holds a value decides alone. If that hero is not found the result is false,
  // with no return to the copy found by id, unlike IsUnlockSkill.
  if (heroUid) hero = GetHeroInfo(agent, *heroUid);
  if (!hero) return false;
  return row->UnlockStar <= 0 || hero->Star > row->UnlockStar ||
         (hero->Star == row->UnlockStar && hero->SubStar() >= row->UnlockSubStar);
}

// The list holds at most one skill, the first match in the order of GetHeroSkills.
std::vector<const config::Skill*> HomeHeroHelper::GetUnlockGradeSills(std::int32_t heroID, std::int32_t grade) {
  std::vector<const config::Skill*> out;
  const config::SkillTable& table = config::SkillTable::Instance();
  if (!table.IsLoaded()) return out;
  if (auto skills = table.GetHeroSkills(heroID)) {
    for (const config::Skill* s : *skills) {
      if (s->UnlockGrade == grade) {
        out.push_back(s);
        break;
      }
    }
  }
  return out;
}

// Wants an exact match of star and sub-star, so it names the skill group that opens at precisely
// this step; 0 means no match.
std::int32_t HomeHeroHelper::GetUnlockStarBaseSkillID(std::int32_t heroID, std::int32_t star, std::int32_t subStar) {
  const config::SkillTable& table = config::SkillTable::Instance();
  if (!table.IsLoaded()) return 0;
  if (auto skills = table.GetHeroSkills(heroID)) {
    for (const config::Skill* s : *skills) {
      if (s->UnlockStar == star && s->UnlockSubStar == subStar) return s->ShowGroup;
    }
  }
  return 0;
}

std::int32_t HomeHeroHelper::GetUnlockStarBaseSkillIDPvp(std::int32_t heroID, std::int32_t star, std::int32_t subStar) {
  for (const config::CombatSkill& s : config::CombatSkillTable::Instance().RawData()) {
    if (s.HeroID == heroID && s.UnlockStar == star && s.UnlockSubStar == subStar) return s.BaseID;
  }
  return 0;
}

// Counts the rows of one ShowGroup already reached at the given step, leaving out rows with
// UnlockStar 0. With rows at 0, 2/0 and 4/1, star 4 sub-star 0 counts 1 and star 4 sub-star 1
// counts 2.
std::int32_t HomeHeroHelper::GetStarSkillUpCount(std::int32_t heroID, std::int32_t baseID, std::int32_t unlockStar,
                                                 std::int32_t subStar) {
  const config::SkillTable& table = config::SkillTable::Instance();
  if (!table.IsLoaded()) return 0;
  std::int32_t count = 0;
  if (auto skills = table.GetHeroSkills(heroID)) {
    for (const config::Skill* s : *skills) {
      if (s->ShowGroup != baseID || s->UnlockStar == 0) continue;
      if (s->UnlockStar < unlockStar || (s->UnlockStar == unlockStar && subStar >= s->UnlockSubStar)) ++count;
    }
  }
  return count;
}

// Applies the counting rule of GetStarSkillUpCount to the combat skills, grouped by BaseID. It
// scans the full table, so its cost grows with all rows and not just this hero's.
std::int32_t HomeHeroHelper::GetStarSkillUpCountByPvp(std::int32_t heroID, std::int32_t baseID, std::int32_t unlockStar,
                                                      std::int32_t subStar) {
  std::int32_t count = 0;
  for (const config::CombatSkill& s : config::CombatSkillTable::Instance().RawData()) {
    if (s.HeroID != heroID || s.BaseID != baseID || s.UnlockStar == 0) continue;
    if (s.UnlockStar < unlockStar || (s.UnlockStar == unlockStar && subStar >= s.UnlockSubStar)) ++count;
  }
  return count;
}

// Flags are tried in a fixed order and the first one present decides. With AltarCell and Arena
// both set, a hero in no cell gives false without a look at the arena plan, so pass one flag at a
// time.
bool HomeHeroHelper::IsHoledBy(const pbproto::IHeroInfo& info, pbproto::HeroHeldFlag flag) {
  using F = pbproto::HeroHeldFlag;
  const auto bits = static_cast<std::int32_t>(flag);
  auto has = [bits](F f) { return (bits & static_cast<std::int32_t>(f)) != 0; };
  // This test and the next are answered from the record passed in, so they also work for a hero
  // the player does not own and without a default agent.
  if (has(F::AltarCell)) return info.AltarCellID() > 0;
  if (has(F::Main)) return info.Seat() > 0;
  HeroData* data = Data();
  // The remaining holds are read from the owned record, so the uid must lead to one; otherwise the
  // hero counts as not held.
  const pbproto::HeroInfo* owned = data ? data->Find(info.HeroUid()) : nullptr;
  if (!owned) return false;
  using P = pbproto::PlanDefine;
  if (has(F::Trail)) return owned->IsInPlan(P::PlanDefineTrial);
  if (has(F::Arena)) return owned->IsInPlan(P::PlanDefineArena);
  if (has(F::Champ)) return owned->IsInPlan(std::int32_t{1920});
  if (has(F::Lode)) return owned->IsLodeNoUp();
  if (has(F::LodeUp)) return owned->IsLodeUp;
  if (has(F::ArtifactContract)) return owned->IsArtifactCaptain || owned->IsArtifactFollower;
  if (has(F::Rampart)) return owned->IsInPlan(std::int32_t{0x44000});
  if (has(F::Coach)) return owned->IsInPlan(std::int32_t{0x38000});
  if (has(F::Artifact)) return owned->IsHasArtifact;
  return false;
}

bool HomeHeroHelper::IsHeldBy(const HeroWrapInfo& hero, pbproto::HeroHeldFlag flag) {
  return hero.Info() && IsHoledBy(*hero.Info(), flag);
}

void HomeHeroHelper::InstallRules() {
  // SetHeroRules receives a pointer, so the object is static and lives until the program ends.
  // Calling again passes the same object.
  static const detail_HomeHeroHelper::InstalledRules rules;
  pbproto::SetHeroRules(&rules);
}

std::string HomeHeroHelper::GetIcon(const HeroWrapInfo& hero) { return GetHeadSkinIcon(hero, hero.Skin()); }

// A skin row wins outright, even if its icon text is empty. Otherwise hero.Config() supplies the
// row, caching it in the wrapper and logging a missing one.
std::string HomeHeroHelper::GetHeadSkinIcon(const HeroWrapInfo& hero, std::int32_t skin) {
  if (const config::Skin* s = detail_HomeHeroHelper::SkinRow(skin)) return s->HeroIcon;
  const config::Hero* row = hero.Config();
  return row ? row->Icon : std::string();
}

std::string HomeHeroHelper::GetHeadSkinCardIcon(const HeroWrapInfo& hero, std::int32_t skin) {
  if (const config::Skin* s = detail_HomeHeroHelper::SkinRow(skin)) return s->CardIcon;
  const config::Hero* row = hero.Config();
  return row ? row->Icon2 : std::string();
}

// Goes through HeroRow instead of a wrapper, so a missing hero gives an empty string with no log
// entry.
std::string HomeHeroHelper::GetHeadSkinIcon(std::int32_t heroID, std::int32_t skin) {
  if (const config::Skin* s = detail_HomeHeroHelper::SkinRow(skin)) return s->HeroIcon;
  const config::Hero* row = detail_HomeHeroHelper::HeroRow(heroID);
  return row ? row->Icon : std::string();
}

std::string HomeHeroHelper::GetShowModel(std::int32_t heroID, std::int32_t skin) { return GetModel(heroID, skin); }

std::string HomeHeroHelper::GetShowModel(const HeroWrapInfo& hero) {
  if (const config::Skin* s = detail_HomeHeroHelper::SkinRow(hero.Skin())) return s->ShowModel;
  const config::Hero* row = hero.Config();
  return row ? row->ShowModel : std::string();
}

std::string HomeHeroHelper::GetShowModel2(const HeroWrapInfo& hero) {
  if (const config::Skin* s = detail_HomeHeroHelper::SkinRow(hero.Skin())) return s->ShowModel2;
  const config::Hero* row = hero.Config();
  return row ? row->ShowModel : std::string();
}

std::string HomeHeroHelper::GetModel(const pbproto::IHeroInfo& hero) { return GetModel(hero.HeroID(), hero.Skin()); }

// Skin 0, or a skin without a row, falls back to the hero's own ShowModel; an unknown hero gives
// an empty string.
std::string HomeHeroHelper::GetModel(std::int32_t heroId, std::int32_t skin) {
  if (const config::Skin* s = detail_HomeHeroHelper::SkinRow(skin)) return s->ShowModel;
  const config::Hero* row = detail_HomeHeroHelper::HeroRow(heroId);
  return row ? row->ShowModel : std::string();
}

}  // namespace hero
