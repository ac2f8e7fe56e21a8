/*
 * Builds the gem requests and answers questions about the gems in GemData: which are worn, how
 * they sort, how far experience carries a level, what attributes and star bonuses they give, and
 * when a red dot shows. No function here edits a gem record; requests leave through SendOnMain and
 * changes arrive in GemData's pushes. The stage-up functions do reorder the node's list in place
 * through SortDown, so a pointer into infolist may denote another gem afterwards. The red dot
 * checks share the node's cached facts, and the star bonus functions read the chosen hero from
 * curChoose_.
 */
#include "gear/gems/GemHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Gear2.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/GearGems.h"
#include "gear/GearRequests.h"
#include "gear/gems/GemData.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/ItemData.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace gear {

namespace detail_GemHelper {

const config::Gemstone* GemRow(std::int32_t id) { return config::GemstoneTable::Instance().Get(id); }
const config::GemstoneLevel* LevelRow(std::int32_t level) { return config::GemstoneLevelTable::Instance().Get(level); }
// Levels are used as row ids from 0 to count - 1, so a table of 31 rows has 30 as its top level.
std::int32_t LevelCount() { return static_cast<std::int32_t>(config::GemstoneLevelTable::Instance().RawData().size()); }

// Tuples compare from left to right, so an earlier field outweighs all later ones: Quality 3 with
// Stage 1 ranks above Quality 2 with Stage 5. GemstoneID only decides when everything before it is
// equal.
auto Keys(const config::Gemstone& row, const pbproto::GemstoneInfo& g) {
  return std::make_tuple(row.Quality, row.Stage, g.GradeQuality, g.InitAttrIndex, g.Level, g.GemstoneID);
}

// Rows first, in key order (ascending or descending); gems without a row after them by id.
bool Compare(const pbproto::GemstoneInfo& x, const pbproto::GemstoneInfo& y, bool descending) {
  const config::Gemstone* rx = GemRow(x.GemstoneID);
  const config::Gemstone* ry = GemRow(y.GemstoneID);
  if (rx && ry) return descending ? Keys(*ry, y) < Keys(*rx, x) : Keys(*rx, x) < Keys(*ry, y);
  // Does not depend on the direction. The answer for a pair stays consistent when x and y are
  // swapped, which the standard sorts require of a comparison.
  if (rx || ry) return rx != nullptr;
  return x.GemstoneID < y.GemstoneID;
}

// Reading past the end gives 0, so short configuration lists act as if padded with zeros.
double At(const std::vector<double>& list, std::size_t i) { return i < list.size() ? list[i] : 0.0; }

// The value of the first (key, value) pair with that key; nullopt when none.
std::optional<double> PairValue(const std::vector<double>& list, double key) {
  // The bound k + 1 < size skips a trailing key that has no value. The keys looked up are whole
  // star counts, which doubles hold exactly, so comparing with == works.
  for (std::size_t k = 0; k + 1 < list.size(); k += 2) {
    if (list[k] == key) return list[k + 1];
  }
  return std::nullopt;
}

// Entry 0 is the id of the item that pays for feeding and entry 1 the price of one experience
// point, as the callers below use them. A missing entry reads as 0.
std::int32_t CostItem(std::size_t i) {
  const auto& list = config::ParameterTable::GemStoneExpCostItem;
  return i < list.size() ? list[i] : 0;
}

std::int64_t ItemValue(std::int32_t itemId) {
  const config::Item* row = config::ItemTable::Instance().Get(itemId);
  return row ? row->Value1 : 0;
}

std::string Tip(config::SystemTipID id, std::span<const core::FormatArg> args) {
  return player::UITextHelper::GetStrArgs(player::UITextHelper::TipKey(id), args);
}

}  // namespace detail_GemHelper

using namespace detail_GemHelper;

// ---- Requests ----

void GemHelper::RequestGemStonePutOn(core::GameAgentBase& agent, const std::string& heroUid,
                                     const std::vector<pbproto::GemstoneActionInfo>& infoList) {
  pbproto::GemstonePutOnRequest req;
  req.HeroUid = heroUid;
  req.infoList = infoList;
  SendOnMain(agent, req);
}

void GemHelper::RequestGemStoneTakeOff(core::GameAgentBase& agent, const std::string& heroUid,
                                       const std::vector<pbproto::GemstoneActionInfo>& infoList) {
  pbproto::GemstoneTakeOffRequest req;
  req.HeroUid = heroUid;
  req.GemstoneUidList = infoList;
  SendOnMain(agent, req);
}

void GemHelper::RequestGemStoneForge(core::GameAgentBase& agent, const std::string& gemStoneUid,
                                     const std::vector<std::string>* toEatGemStoneList,
                                     const std::vector<pbproto::ToEatGemstoneInfo>* toEatItemList) {
  pbproto::GemstoneForgeRequest req;
  req.GemstoneUid = gemStoneUid;
  // A null list leaves its field empty, so a forge can use gems only, items only, or both.
  if (toEatGemStoneList) req.ToEatGemstoneList = *toEatGemStoneList;
  if (toEatItemList) req.ToEatItemList = *toEatItemList;
  SendOnMain(agent, req);
}

void GemHelper::RequestGemStoneGradeUp(core::GameAgentBase& agent, const std::string& gemStoneUid,
                                       const std::vector<std::string>& toEatGemStoneList, std::int32_t eatNum) {
  pbproto::GemstoneGradeUpRequest req;
  req.GemstoneUid = gemStoneUid;
  req.ToEatGemstoneList = toEatGemStoneList;
  req.Num = eatNum;
  SendOnMain(agent, req);
}

void GemHelper::RequestGemStoneInherit(core::GameAgentBase& agent, const std::string& gemStoneUid,
                                       const std::string& toEatGemStoneUid) {
  pbproto::GemstoneInheritRequest req;
  req.GemstoneUid = gemStoneUid;
  req.ToEatGemstoneUid = toEatGemStoneUid;
  SendOnMain(agent, req);
}

void GemHelper::RequestGemstoneRest(core::GameAgentBase& agent, const std::string& gemStoneUid) {
  pbproto::GemstoneResetRequest req;
  req.GemstoneUid = gemStoneUid;
  SendOnMain(agent, req);
}

void GemHelper::RequestGemStoneRead(core::GameAgentBase& agent, const std::string& gemStoneUid) {
  pbproto::GemstoneReadRequest req;
  req.GemstoneUid = gemStoneUid;
  SendOnMain(agent, req);
}

// Wraps one gem and its slot in a single-element list, the form the put-on and take-off requests
// take.
std::vector<pbproto::GemstoneActionInfo> GemHelper::GetGemstoneActionInfo(const GemWrapInfo& wrapInfo, std::int32_t slotIndex) {
  pbproto::GemstoneActionInfo info;
  info.Slot = slotIndex;
  info.GemstoneUid = wrapInfo.UID();
  return {info};
}

// ---- Lookups ----

bool GemHelper::IsWorn(const pbproto::GemstoneInfo& info) { return !info.Owner.empty() && info.Slot != 0; }

// Returns a pointer into the node's list. It stays good only until the next push or in-place sort,
// so copy what is needed beyond that.
const pbproto::GemstoneInfo* GemHelper::GetInfo(core::GameAgentBase& agent, const std::string& uid) {
  for (const pbproto::GemstoneInfo& info : agent.Get<GemData>().infolist) {
    if (info.StoneUid == uid) return &info;
  }
  return nullptr;
}

GemHelper::GemList GemHelper::GetWearGemInfos(core::GameAgentBase& agent, const std::string& heroUId) {
  GemList out;
  for (const pbproto::GemstoneInfo& info : agent.Get<GemData>().infolist) {
    // Matches the owner alone and does not look at the slot. An empty hero uid would therefore
    // match the gems that have no owner.
    if (info.Owner == heroUId) out.push_back(&info);
  }
  return out;
}

const pbproto::GemstoneInfo* GemHelper::GetWearGemBySlot(core::GameAgentBase& agent, const std::string& heroUId,
                                                         std::int32_t slotIndex) {
  const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(agent, heroUId);
  if (!hero) return nullptr;
  // For a hero in an altar cell the gems come from the altar's uid list, where slot 1 is index 0.
  // If that list is shorter than the slot number, the search falls through to the gems the hero
  // owns.
  if (hero->AltarCellID != 0 && slotIndex >= 1) {
    const std::vector<std::string> altar = hero::HomeHeroHelper::GetAltarGemStone();
    if (static_cast<std::int64_t>(altar.size()) >= slotIndex) return GetInfo(agent, altar[slotIndex - 1]);
  }
  for (const pbproto::GemstoneInfo* info : GetWearGemInfos(agent, heroUId)) {
    if (info->Slot == slotIndex) return info;
  }
  return nullptr;
}

GemHelper::GemList GemHelper::GetAllNotWearGemInfos(core::GameAgentBase& agent, bool isUp) {
  GemList out;
  for (const pbproto::GemstoneInfo& info : agent.Get<GemData>().infolist) {
    if (!IsWorn(info)) out.push_back(&info);
  }
  // Sorts only the pointers, so the node's own order is untouched. Gems with equal keys may come
  // out in any order.
  std::sort(out.begin(), out.end(), [isUp](const pbproto::GemstoneInfo* x, const pbproto::GemstoneInfo* y) {
    return isUp ? CompGemListUp(*x, *y) : CompGemListDown(*x, *y);
  });
  return out;
}

GemHelper::GemList GemHelper::GetAllNotWearGemInfosExpectMoreRed(core::GameAgentBase& agent, bool isUp) {
  GemList out = GetAllNotWearGemInfos(agent, isUp);
  std::erase_if(out, [](const pbproto::GemstoneInfo* info) {
    const config::Gemstone* row = GemRow(info->GemstoneID);
    // Drops gems without a row and those with a LuckyPer of 1 or more, leaving the ones that may
    // serve as experience food.
    return !row || row->LuckyPer >= 1;
  });
  return out;
}

namespace detail_GemHelperFacts {

// Stable-sorts the node's list in the stage-up order; a list sorted since its last push is
// left as it is (sorting it again would change nothing).
void SortDown(GemData& node) {
  GemData::Facts& facts = node.CurrentFacts();
  if (facts.sortedDown) return;
  // Sorting in place changes neither the address nor the size of the storage, so the cached facts
  // survive it and the flag set next lands on the same facts. Pointers taken earlier into the list
  // then address whichever gem has moved there.
  std::stable_sort(node.infolist.begin(), node.infolist.end(), GemHelper::CompGemListDown);
  node.CurrentFacts().sortedDown = true;
}

}  // namespace detail_GemHelperFacts

std::vector<GemWrapInfo> GemHelper::GetAllNotWearGemAndCanUpStageInfos(core::GameAgentBase& agent) {
  auto& list = agent.Get<GemData>().infolist;
  // Sorts the same vector that list refers to, so the loop below sees the sorted order.
  detail_GemHelperFacts::SortDown(agent.Get<GemData>());
  std::vector<GemWrapInfo> out;
  for (const pbproto::GemstoneInfo& info : list) {
    const config::Gemstone* row = GemRow(info.GemstoneID);
    if (!IsWorn(info) && row && row->IsGradeUp == 1) out.emplace_back(&info, std::nullopt);
  }
  return out;
}

std::vector<GemWrapInfo> GemHelper::GetAllWearGemAndCanUpStageInfos(core::GameAgentBase& agent) {
  auto& list = agent.Get<GemData>().infolist;
  detail_GemHelperFacts::SortDown(agent.Get<GemData>());
  std::vector<GemWrapInfo> out;
  for (const pbproto::GemstoneInfo& info : list) {
    const config::Gemstone* row = GemRow(info.GemstoneID);
    // Selects by LuckyPer alone, whether or not the gem is worn.
    if (row && row->LuckyPer >= 1) out.emplace_back(&info, std::nullopt);
  }
  return out;
}

// Passes false for descending, so the lowest keys come first.
bool GemHelper::CompGemListDown(const pbproto::GemstoneInfo& x, const pbproto::GemstoneInfo& y) { return Compare(x, y, false); }

// Passes true for descending, so the highest keys come first.
bool GemHelper::CompGemListUp(const pbproto::GemstoneInfo& x, const pbproto::GemstoneInfo& y) { return Compare(x, y, true); }

// ---- Experience ladder ----

std::int64_t GemHelper::GetLevelCostExp(std::int32_t curLevel) {
  const config::GemstoneLevel* row = LevelRow(curLevel);
  return row ? row->Exp : 0;
}

// The Exp column is cumulative, so the cost of a step is the difference of two rows. With rows 0,
// 100 and 300, level 1 needs 200 more, and level 2, the last one, is compared with itself and
// needs 0. A missing row also gives 0.
std::int64_t GemHelper::GetLevelUpNeedExp(std::int32_t curLevel) {
  // The server's level may be the int maximum: it has no next.
  const std::int32_t next =
      curLevel == LevelCount() - 1 || curLevel == std::numeric_limits<std::int32_t>::max() ? curLevel : curLevel + 1;
  const config::GemstoneLevel* cur = LevelRow(curLevel);
  const config::GemstoneLevel* up = LevelRow(next);
  if (!cur || !up) return 0;
  return static_cast<std::int64_t>(up->Exp) - cur->Exp;
}

// Tests against the table's last level, not the MaxLevel of a gem's row. The sum is done in 64
// bits because a level at the int maximum would overflow on + 1.
bool GemHelper::CheckGemIsMaxLevel(std::int32_t curLevel) { return std::int64_t{LevelCount()} == std::int64_t{curLevel} + 1; }

// Climbs from curLevel while the total experience covers the next row. With rows 0, 100 and 300
// and a total of 150, starting at 0, it passes levels 0 and 1, stops at 300 and returns 1. The
// last level is returned when its row is covered too; a level outside the table gives 0.
std::int32_t GemHelper::GetCanUpToLevel(std::int32_t curLevel, std::int64_t allExp) {
  const std::int32_t n = LevelCount();
  for (;;) {
    if (curLevel >= n) return 0;
    const config::GemstoneLevel* row = LevelRow(curLevel);
    if (!row) return 0;
    // The first row that is not covered ends the climb, so the level before it is the one reached.
    // If already the starting row costs too much, the result lies one below curLevel.
    if (row->Exp > allExp) return curLevel - 1;
    if (curLevel == n - 1) return curLevel;
    ++curLevel;
  }
}

// ---- Attributes ----

std::optional<std::vector<player::AttriAdd>> GemHelper::GetAttrDataList(const GemWrapInfo& item, std::int32_t canUpLevel) {
  // The list holds (attribute id, value) pairs, so fewer than two numbers means there is nothing
  // to show.
  const std::vector<double>* attrs = item.AttrList();
  if (!attrs || attrs->size() < 2) return std::nullopt;
  // Previews the attributes after canUpLevel further levels, capped at the table's top. In a table
  // of 5 rows, level 3 plus 2 is cut from 5 to 4. The sum is 64-bit so that it cannot overflow
  // before the cap.
  const std::int32_t level = static_cast<std::int32_t>(
      std::min<std::int64_t>(std::int64_t{item.HasRecord() ? item.Info().Level : 0} + canUpLevel, LevelCount() - 1));
  const config::GemstoneLevel* bonusRow = LevelRow(level);
  static const std::vector<double> kNone;
  const std::vector<double>& bonus = bonusRow ? bonusRow->AttrList : kNone;
  std::vector<player::AttriAdd> out;
  for (std::size_t i = 0; 2 * i + 1 < attrs->size(); ++i) {
    const auto id = static_cast<std::int32_t>((*attrs)[2 * i]);
    const auto base = static_cast<float>((*attrs)[2 * i + 1]);
    // A repeated id is added to its first entry, which keeps one result per attribute in the order
    // of first appearance.
    auto it = std::find_if(out.begin(), out.end(), [&](const player::AttriAdd& a) { return a.AdditionId == id; });
    if (it != out.end()) {
      it->AddititonVlaue += base;
    } else {
      // The level bonus is matched by position, not by id, and is given only to the first entry of
      // an id. With attributes {1, 10, 1, 5} and bonus {1, 2, 1, 3}, the first pair gives 10 + 2
      // and the second adds 5, which makes 17. Below level 1 there is no bonus.
      out.push_back({id, base + (level >= 1 ? static_cast<float>(At(bonus, 2 * i + 1)) : 0.0f)});
    }
  }
  return out;
}

std::optional<player::AttriAdd> GemHelper::GetStagAttrDataList(const GemWrapInfo& item, std::int32_t nAttrIndex) {
  // Indexes count from 1. An nAttrIndex below 1 means the gem's own InitAttrIndex, itself raised
  // to at least 1.
  const std::int32_t k = nAttrIndex >= 1 ? nAttrIndex - 1 : std::max(item.Info().InitAttrIndex, 1) - 1;
  return GetStagAttrDataList(item, item.Info().GradeQuality, k + 1);
}

std::optional<player::AttriAdd> GemHelper::GetStagAttrDataList(const GemWrapInfo& item, std::int32_t gQuality,
                                                               std::int32_t nAttrIndex) {
  const config::Gemstone* row = item.Config();
  if (!row || row->InitAttr.size() < 2) return std::nullopt;
  // Grade and attribute index both count from 1, and lower values are treated as 1.
  const std::size_t g = static_cast<std::size_t>(std::max(gQuality, 1));
  const std::size_t k = static_cast<std::size_t>(std::max(nAttrIndex, 1) - 1);
  // Takes the value half of the grade's pair. Grade 2 reads GradeQuality[3]; if that is 1.5 and
  // the chosen attribute's base is 20, the result is 30. A grade beyond the list gives factor 0.
  const double factor = At(row->GradeQuality, 2 * (g - 1) + 1);
  return player::AttriAdd{static_cast<std::int32_t>(At(row->InitAttr, 2 * k)),
                          static_cast<float>(factor * At(row->InitAttr, 2 * k + 1))};
}

// ---- Star bonus ----

double GemHelper::GetHeroStarAndRaceRate(const hero::HeroWrapInfo& heroWrapInfo, const GemWrapInfo& gemWrapInfo) {
  const config::Gemstone* row = gemWrapInfo.Config();
  const config::Hero* hero = heroWrapInfo.Config();
  if (!row || !hero) return 0;
  // QualityRate is read at its odd positions: 1 for heroes with IsRare 0, 3 for IsRare 1 with a
  // race up to 3, and 5 for IsRare 1 with a higher race. Any other IsRare value earns no bonus.
  if (hero->IsRare == 0) return At(row->QualityRate, 1);
  if (hero->IsRare == 1) return At(row->QualityRate, static_cast<std::int32_t>(hero->Race) <= 3 ? 3 : 5);
  return 0;
}

double GemHelper::GetCurChooseHeroStarsAddRate(const GemWrapInfo& gemWrapInfo) {
  const config::Gemstone* row = gemWrapInfo.Config();
  if (!row || row->HeroStarRate.size() < 2 || !curChoose_) return 0;
  const std::optional<double> value = PairValue(row->HeroStarRate, curChoose_->Star());
  // The result is a percentage: a hero rate of 0.5 and a star value of 0.2 make 10. A star count
  // without a pair gives 0.
  return value ? GetHeroStarAndRaceRate(*curChoose_, gemWrapInfo) * *value * 100 : 0;
}

std::string GemHelper::GetCurChooseHeroStarsAddProp(const GemWrapInfo& gemWrapInfo) {
  const config::Gemstone* row = gemWrapInfo.Config();
  if (!row || row->HeroStarRate.size() < 2) return {};
  // Without a chosen hero the text is still built, with star 0 and rate 0. Only a gem without star
  // rates gives an empty string.
  const std::int32_t star = curChoose_ ? curChoose_->Star() : 0;
  const double rate = GetCurChooseHeroStarsAddRate(gemWrapInfo);
  const core::FormatArg args[] = {core::FormatArg(star), core::FormatArg(rate), core::FormatArg(rate)};
  return Tip(config::SystemTipID::GemCurStarsProp, args);
}

std::string GemHelper::GetCurChooseHeroNextStarsAddProp(const GemWrapInfo& gemWrapInfo) {
  const config::Gemstone* row = gemWrapInfo.Config();
  if (!row || row->HeroStarRate.size() < 2) return {};
  // A held sum, so a star count at the int maximum does not wrap round.
  const std::int32_t star = core::ServerNumber::HeldSum(curChoose_ ? curChoose_->Star() : 0, 1);
  const std::optional<double> value = PairValue(row->HeroStarRate, star);
  // No pair for the next star means there is no further step to announce, so the text is empty.
  if (!value) return {};
  const double rate = (curChoose_ ? GetHeroStarAndRaceRate(*curChoose_, gemWrapInfo) : 0) * *value * 100;
  const core::FormatArg args[] = {core::FormatArg(star), core::FormatArg(rate), core::FormatArg(rate)};
  return Tip(config::SystemTipID::GemNextStarsProp, args);
}

std::string GemHelper::GetCurChooseHeroStarsAddPropTips(std::int32_t nStars, const GemWrapInfo& gemWrapInfo) {
  const config::Gemstone* row = gemWrapInfo.Config();
  if (!row || row->HeroStarRate.size() < 2) return {};
  const std::optional<double> value = PairValue(row->HeroStarRate, nStars);
  if (!value) return {};
  // Takes the star count from the caller but the race rate from the chosen hero; with none chosen
  // the rate is 0.
  const double rate = (curChoose_ ? GetHeroStarAndRaceRate(*curChoose_, gemWrapInfo) : 0) * *value * 100;
  const core::FormatArg args[] = {core::FormatArg(rate), core::FormatArg(rate)};
  return Tip(config::SystemTipID::GemSureStarsProp, args);
}

std::string GemHelper::GetCurChooseHeroStarsAddNotSurePropTips(std::int32_t nStars, const GemWrapInfo& gemWrapInfo) {
  const config::Gemstone* row = gemWrapInfo.Config();
  if (!row || row->HeroStarRate.size() < 2) return {};
  const std::optional<double> value = PairValue(row->HeroStarRate, nStars);
  if (!value) return {};
  const double base = *value * 100;
  // No hero is consulted here, so the text receives the figure for each of the three rates
  // GetHeroStarAndRaceRate can choose from. With a star value of 0.5 and rates 1, 2 and 3 these
  // are 50, 100 and 150.
  const core::FormatArg args[] = {core::FormatArg(base * At(row->QualityRate, 1)),
                                  core::FormatArg(base * At(row->QualityRate, 3)),
                                  core::FormatArg(base * At(row->QualityRate, 5))};
  return Tip(config::SystemTipID::GemNotSureStarsProp, args);
}

// ---- Checks and choices ----

bool GemHelper::CheckGemCanStageUp(core::GameAgentBase& agent, const pbproto::GemstoneInfo* gemstoneInfo) {
  if (!gemstoneInfo) return false;
  // Copied before SortDown, because gemstoneInfo may point into the list that is about to be
  // reordered.
  const std::int32_t targetId = gemstoneInfo->GemstoneID;
  // The stage-up candidates as GetAllNotWearGemAndCanUpStageInfos lists them (the list sorted
  // in place), read from the node's per-push facts.
  GemData& node = agent.Get<GemData>();
  detail_GemHelperFacts::SortDown(node);
  GemData::Facts& facts = node.CurrentFacts();
  if (!facts.stageableKnown) {
    facts.stageable.clear();
    for (const pbproto::GemstoneInfo& info : node.infolist) {
      // Filled once after each push and reused for every gem checked. Keep this condition the same
      // as in GetAllNotWearGemAndCanUpStageInfos.
      const config::Gemstone* row = GemRow(info.GemstoneID);
      if (!IsWorn(info) && row && row->IsGradeUp == 1) facts.stageable.emplace_back(info.GemstoneID, row->LuckyPer);
    }
    facts.stageableKnown = true;
  }
  const auto& stageable = facts.stageable;
  if (stageable.empty()) return false;
  const config::Gemstone* row = GemRow(targetId);
  if (!row || row->IsGradeUp == 0 || row->GradeItemID < 1) return false;
  const float v = static_cast<float>(ItemValue(row->GradeItemID));
  const float c = static_cast<float>(agent.Get<item::ItemData>().GetItemTotalCount(row->GradeItemID));
  float s = 0;
  for (const auto& [id, luckyPer] : stageable) {
    // Only candidates whose id does not exceed the target's add their LuckyPer.
    if (id <= targetId) s += static_cast<float>(luckyPer);
  }
  // Without a certainty total the eaten gems add no share.
  const float share = row->MaxLuckyPer > 0 ? s / static_cast<float>(row->MaxLuckyPer) : 0.0f;
  // Items and gems together must reach certainty, which is 1. Two items of value 250 give 0.25 * 2
  // = 0.5, and gems adding up to 30 of a MaxLuckyPer of 60 give another 0.5, which is just enough.
  return (v / 1000.0f) * c + share >= 1.0f;
}

// Estimates the price of feeding from the first entry of each list, so the order chosen by the
// caller decides the result. At 2 per point, a gem with EatExp 100 and Exp 50 costs 300 and an
// item worth 80 costs 160, so the answer is 160.
std::int64_t GemHelper::GetMiniGemNum(const GemList& selectGemStoneInfos, const std::vector<item::ItemWrapInfo>& itemWrapInfos) {
  const std::int64_t p = CostItem(1);
  std::int64_t g = 0;
  if (!selectGemStoneInfos.empty() && selectGemStoneInfos.front()) {
    const pbproto::GemstoneInfo& first = *selectGemStoneInfos.front();
    const config::Gemstone* row = GemRow(first.GemstoneID);
    g = core::ServerNumber::HeldProduct(p, core::ServerNumber::HeldSum<std::int64_t>(row ? row->EatExp : 0, first.Exp));
  }
  if (itemWrapInfos.empty()) return g;
  const std::int64_t i = core::ServerNumber::HeldProduct<std::int64_t>(ItemValue(itemWrapInfos.front().ID()), p);
  // A gem price of 0 counts as no gem, leaving the item's price.
  return g > 0 ? std::min(g, i) : i;
}

// True if the unworn gems and experience items can carry the gem to its next level. The checks run
// in turn: something to feed, a level below the row's MaxLevel, enough currency for the
// GetMiniGemNum price, and enough experience. A null gem, as passed for an empty slot, gives
// false.
bool GemHelper::CheckGemCanUpgrade(core::GameAgentBase& agent, const pbproto::GemstoneInfo* gemstoneInfo) {
  if (!gemstoneInfo) return false;
  std::vector<item::ItemWrapInfo> items;
  for (const pbproto::ItemInfo& info : agent.Get<item::ItemData>().itemInfos) {
    const config::Item* row = config::ItemTable::Instance().Get(info.ItemID);
    if (row && row->SubType == pbproto::ItemSubType::ItemSubGemstoneExp) items.emplace_back(info.ItemID, info.Num);
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const item::ItemWrapInfo& a, const item::ItemWrapInfo& b) { return a.ID() < b.ID(); });
  const GemList gems = GetAllNotWearGemInfosExpectMoreRed(agent, true);
  if (items.empty() && gems.empty()) return false;
  const config::Gemstone* row = GemRow(gemstoneInfo->GemstoneID);
  if (!row || gemstoneInfo->Level >= row->MaxLevel) return false;
  if (hero::HeroServices::MoneyNum(CostItem(0)) < GetMiniGemNum(gems, items)) return false;
  const std::int64_t need = GetLevelUpNeedExp(gemstoneInfo->Level);
  std::int64_t sum = 0;
  // Held sums: the server's counts may lie near the ends of the range.
  for (const item::ItemWrapInfo& it : items)
    sum = core::ServerNumber::HeldSum(sum, core::ServerNumber::HeldProduct<std::int64_t>(ItemValue(it.ID()), it.Num()));
  // Items are counted before gems, so the gem loop runs only if they fall short. With 200 needed,
  // three items of 50 give 150, and a gem with EatExp 60 then reaches 210.
  if (sum >= need) return true;
  for (const pbproto::GemstoneInfo* gem : gems) {
    const config::Gemstone* food = GemRow(gem->GemstoneID);
    if (!food || food->EatExp < 1) continue;
    // A gem with a higher id than the target is not counted as food.
    if (gem->GemstoneID <= gemstoneInfo->GemstoneID) sum += food->EatExp;
    if (sum >= need) return true;
  }
  return false;
}

std::vector<item::ItemWrapInfo> GemHelper::GetShouldAddItemInfos(const GemWrapInfo& wearGemWrapInfo,
                                                                 const std::vector<item::ItemWrapInfo>& itemWrapInfos) {
  std::vector<item::ItemWrapInfo> out;
  const config::Gemstone* row = wearGemWrapInfo.Config();
  const pbproto::GemstoneInfo& gem = wearGemWrapInfo.Info();
  if (!row || gem.Level >= row->MaxLevel) return out;
  // The goal is the row's MaxLevel, not the next level: the cumulative experience of that level
  // minus what the gem already has.
  const std::int64_t need = core::ServerNumber::HeldDifference(GetLevelCostExp(row->MaxLevel), gem.Exp);
  std::int64_t budget = hero::HeroServices::MoneyNum(CostItem(0));
  const std::int64_t perPoint = CostItem(1);
  std::int64_t got = 0;
  for (const item::ItemWrapInfo& it : itemWrapInfos) {
    if (got >= need) break;
    const std::int64_t unit = ItemValue(it.ID());
    if (unit < 1) continue;  // an item worth nothing is never picked
    // At no cost per point only the count held limits the pick.
    // Held arithmetic: the purse, the counts and the gem's experience come from the server.
    using N = core::ServerNumber;
    // The count the purse can pay for. A budget of 1000 at 2 per point buys 5 items worth 100
    // each. Unit is at least 1 at this point and perPoint is tested, so the divisor is not zero.
    const std::int64_t affordable = perPoint > 0 ? budget / N::HeldProduct(unit, perPoint) : it.Num();
    const std::int64_t usable = std::min(it.Num(), affordable);
    if (usable < 1) continue;
    const std::int64_t missing = N::HeldDifference(need, got);
    // Rounds up, so the last item may overshoot the need: 250 missing at 100 each takes 3.
    // Dividing first and adding 1 for a remainder avoids the overflow that adding unit - 1 could
    // cause near the end of the range.
    const std::int64_t k = std::min(usable, missing / unit + (missing % unit != 0 ? 1 : 0));
    got = N::HeldSum(got, N::HeldProduct(unit, k));
    budget = N::HeldDifference(budget, N::HeldProduct(N::HeldProduct(usable, unit), perPoint));
    out.emplace_back(it.ID(), k);
  }
  return out;
}

// ---- Red dots ----

bool GemHelper::CheckHeroGemstone(core::GameAgentBase& agent, const std::string& heroUID, bool withUpgrade) {
  const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(agent, heroUID);
  if (!hero) return false;
  // The hero in seat 1 shows the dot once gems are unlocked, until the locally stored
  // GemFirstCheck value reaches 1. An absent value reads as -1. This comes before the altar test,
  // so it applies to a hero in an altar cell as well.
  if (hero->Seat == 1 && unlock::SystemUnlockHelper::CheckUnlock(&agent, config::SystemUnlockID::Gemstone, false) &&
      player::UserLocalStorageHelper::GetInt(config::ClientParameterTable::GemFirstCheck, -1) < 1) {
    return true;
  }
  // Past the first-visit hint, only a seated hero outside the altar can have a dot.
  if (hero->AltarCellID != 0 || hero->Seat == 0) return false;
  // Only whether the bag holds a gem and its highest id matter here, not the bag's order.
  GemData::Facts& facts = agent.Get<GemData>().CurrentFacts();
  if (!facts.bagKnown) {
    for (const pbproto::GemstoneInfo& info : agent.Get<GemData>().infolist) {
      if (IsWorn(info)) continue;
      // The first unworn gem sets the maximum directly, so the initial 0 of bagMaxId never takes
      // part in the comparison.
      facts.bagMaxId = facts.anyBag ? std::max(facts.bagMaxId, info.GemstoneID) : info.GemstoneID;
      facts.anyBag = true;
    }
    facts.bagKnown = true;
  }
  const bool anyBag = facts.anyBag;
  const std::int32_t bagMaxId = facts.bagMaxId;
  for (std::int32_t slot = 1; slot <= 4; ++slot) {
    const pbproto::GemstoneInfo* worn = GetWearGemBySlot(agent, heroUID, slot);
    if (worn) {
      // A better gem here means a higher GemstoneID; the sort keys are not consulted.
      if (anyBag && bagMaxId > worn->GemstoneID) return true;
    } else if (anyBag) {
      return true;
    }
    // Reached with a null worn when both the slot and the bag are empty; both checks return false
    // for null. The upgrade check sorts items and gems anew for each slot, so it runs only on
    // request and after the stage-up check.
    if (CheckGemCanStageUp(agent, worn) || (withUpgrade && CheckGemCanUpgrade(agent, worn))) return true;
  }
  return false;
}

bool GemHelper::CheckGemstoneSlotRedDot(core::GameAgentBase& agent, const pbproto::GemstoneInfo* gemstoneInfo, const std::string&,
                                        bool withStageUp) {
  const GemList bag = GetAllNotWearGemInfos(agent, true);
  // Without an unworn gem there is nothing to put in and nothing to feed to a stage-up, so no dot
  // can show.
  if (bag.empty()) return false;
  // An empty slot with any gem in the bag is reason enough for the dot.
  if (!gemstoneInfo) return true;
  const std::int32_t id = gemstoneInfo->GemstoneID;
  if (std::any_of(bag.begin(), bag.end(), [id](const pbproto::GemstoneInfo* g) { return g->GemstoneID > id; })) {
    return true;
  }
  return withStageUp && CheckGemCanStageUp(agent, gemstoneInfo);
}

bool GemHelper::CheckSingleGemRedDot(core::GameAgentBase& agent, const std::string& heroUID,
                                     const pbproto::GemstoneInfo& gemstoneInfo) {
  if (heroUID.empty()) return false;
  const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(agent, heroUID);
  if (!hero || hero->AltarCellID != 0) return false;
  for (std::int32_t slot = 1; slot <= 4; ++slot) {
    const pbproto::GemstoneInfo* worn = GetWearGemBySlot(agent, heroUID, slot);
    // The dot shows as soon as one of the four slots is empty or holds a gem with a lower id.
    // Equal ids do not count: a gem of id 20 against slots holding 20, 20, 25 and 30 gives false.
    if (!worn || worn->GemstoneID < gemstoneInfo.GemstoneID) return true;
  }
  return false;
}

}  // namespace gear
