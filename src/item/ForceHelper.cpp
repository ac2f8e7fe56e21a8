/*
 * Adds up a hero's attributes from five growth rows and turns a set of attributes into one power
 * number. GetHeroAttrs and GetHeroMaxAttrs choose the rows; CalHeroAttrs sums their base columns,
 * applies their factor columns and merges percentages if asked. GetForce and ToAttrInfos merge the
 * dictionary they are given, so the caller's copy changes. The previews at the end compare either
 * two raw rows or two full totals. Limits and limitsSource are the only state kept between calls.
 */
#include "item/ForceHelper.h"

#include <cmath>
#include <limits>

#include "config/AttributeTextTable.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroQualityTable.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "core/Log.h"
#include "data/ClientParameterFields.h"
#include "data/params/HeroData.h"
#include "net/messages/hero.pb.h"

namespace item {

using Suffix = player::AttrConfigHelper::AttrSuffix;

namespace detail_ForceHelper {

constexpr std::int32_t Of(config::AttributeType t) { return static_cast<std::int32_t>(t); }

// (base, percentage) pairs merged in this order.
const std::pair<std::int32_t, std::int32_t> kMergeTypes[] = {
    {Of(config::AttributeType::Attack), Of(config::AttributeType::AttackPct)},
    {Of(config::AttributeType::HPMax), Of(config::AttributeType::HPMaxPct)},
};

// The sub-star is an index into the star's rows, not a value looked up in a column. A negative or
// too large one gives null instead of reading outside the list.
const config::HeroStar* StarRow(std::int32_t star, std::int32_t subStar) {
  const auto& rows = config::HeroStarTable::Instance().Get(star);
  if (subStar < 0 || static_cast<std::size_t>(subStar) >= rows.size()) return nullptr;
  return rows[static_cast<std::size_t>(subStar)];
}

// The quality table is keyed by quality and rarity, and rarity is known only from the Hero row, so
// without that row there is no quality row either.
const config::HeroQuality* QualityRow(const IForceHero& hero) {
  const config::Hero* row = config::HeroTable::Instance().Get(hero.HeroID());
  if (!row) {
    core::Log::Error("[ForceHelper] no Hero row for " + std::to_string(hero.HeroID()));
    return nullptr;
  }
  return config::HeroQualityTable::Instance().Get(hero.Quality(), row->IsRare);
}

// Scales only types already in dict. A factor of 0 or less means no factor, and it is tested
// before `add` goes in: with add 1, a factor of 0.5 turns 100 into 150, while 0 leaves 100.
void Multiply(ForceHelper::AttrDict& dict, ForceHelper::AttrDict& factorDict, bool clean, double add) {
  for (const auto& [type, f] : factorDict) {
    auto it = dict.find(type);
    if (it != dict.end() && f > 0) it->second = (f + add) * it->second;
  }
  if (clean) factorDict.clear();
}

}  // namespace detail_ForceHelper

// Returns the live object, so a write through it changes later GetHeroMaxAttrs results while
// limitsSource is empty.
ForceHeroLimits& ForceHelper::Limits() {
  static ForceHeroLimits limits;
  return limits;
}

// All base columns are summed before any factor is applied, so a factor in one row scales what
// every row gave: Attack 100 + 50 + 0 with a quality factor of 1.2 gives 180.
ForceHelper::AttrDict ForceHelper::CalHeroAttrs(const config::HeroLevel* lvcfg, const config::HeroQuality* qualityCfg,
                                                const config::HeroStar* starcfg, const config::HeroGrade* gradecfg,
                                                const config::HeroAwake* awakeCfg, MergeFlag flag) {
  using H = player::AttrConfigHelper;
  AttrDict dict;
  H::CombinAttrs(starcfg, &dict, Suffix::None, false);
  H::CombinAttrs(lvcfg, &dict, Suffix::None, false);
  H::CombinAttrs(gradecfg, &dict, Suffix::None, false);
  H::CombinAttrs(qualityCfg, &dict, Suffix::None, false);
  H::CombinAttrs(awakeCfg, &dict, Suffix::None, false);
  // Each row's factors are applied on their own and so compound: 1.2 and 1.5 give 1.8. The
  // dictionary is emptied after each step; otherwise an earlier row's factor would be applied
  // again with the next.
  AttrDict factors;
  H::CombinAttrs(starcfg, &factors, Suffix::Factor, false);
  MultiplyFactor(dict, factors, true);
  H::CombinAttrs(lvcfg, &factors, Suffix::Factor, false);
  MultiplyFactor(dict, factors, true);
  H::CombinAttrs(gradecfg, &factors, Suffix::Factor, false);
  MultiplyFactor(dict, factors, true);
  H::CombinAttrs(qualityCfg, &factors, Suffix::Factor, false);
  MultiplyFactor(dict, factors, true);
  H::CombinAttrs(awakeCfg, &factors, Suffix::Factor, false);
  MultiplyFactor(dict, factors, true);
  // Bit 2 is set only in MergeDontRM, so Merge drops the merged percentages and MergeDontRM keeps
  // them.
  if (flag != MergeFlag::None) MergeAttr(dict, (static_cast<int>(flag) & 2) == 0);
  return dict;
}

ForceHelper::AttrDict ForceHelper::GetHeroAttrs(const IForceHero& wrapInfo, MergeFlag flag) {
  return CalHeroAttrs(config::HeroLevelTable::Instance().Get(wrapInfo.Level()), detail_ForceHelper::QualityRow(wrapInfo),
                      detail_ForceHelper::StarRow(wrapInfo.Star(), wrapInfo.SubStar()),
                      config::HeroGradeTable::Instance().Get(wrapInfo.Grade()),
                      config::HeroAwakeTable::Instance().Get(wrapInfo.AwakeLevel()), flag);
}

// Takes the grade row from the caller, to see the hero at another grade. The star overload differs
// only in that pointer's type, so a bare nullptr would be ambiguous.
ForceHelper::AttrDict ForceHelper::GetHeroAttrs(const IForceHero& wrapInfo, const config::HeroGrade* gradecfg, MergeFlag flag) {
  return CalHeroAttrs(config::HeroLevelTable::Instance().Get(wrapInfo.Level()), detail_ForceHelper::QualityRow(wrapInfo),
                      detail_ForceHelper::StarRow(wrapInfo.Star(), wrapInfo.SubStar()), gradecfg,
                      config::HeroAwakeTable::Instance().Get(wrapInfo.AwakeLevel()), flag);
}

ForceHelper::AttrDict ForceHelper::GetHeroAttrs(const IForceHero& wrapInfo, const config::HeroStar* starcfg, MergeFlag flag) {
  return CalHeroAttrs(config::HeroLevelTable::Instance().Get(wrapInfo.Level()), detail_ForceHelper::QualityRow(wrapInfo), starcfg,
                      config::HeroGradeTable::Instance().Get(wrapInfo.Grade()),
                      config::HeroAwakeTable::Instance().Get(wrapInfo.AwakeLevel()), flag);
}

// Quality stays the hero's own; star, level, grade and awakening go to their maxima. Percentages
// are left unmerged, which GetMaxForce relies on, since GetForce merges them itself.
ForceHelper::AttrDict ForceHelper::GetHeroMaxAttrs(const IForceHero& info) {
  const ForceHeroLimits limits = limitsSource ? limitsSource() : Limits();
  const config::HeroStar* star = nullptr;
  if (const config::Hero* row = config::HeroTable::Instance().Get(info.HeroID())) {
    const auto& rows = config::HeroStarTable::Instance().Get(row->MaxStar);
    // The last row counts as the highest sub-star, so the rows of a star must be in ascending
    // order.
    if (!rows.empty()) star = rows.back();
  }
  return CalHeroAttrs(config::HeroLevelTable::Instance().Get(limits.maxLevel), detail_ForceHelper::QualityRow(info), star,
                      config::HeroGradeTable::Instance().Get(limits.maxGrade),
                      config::HeroAwakeTable::Instance().Get(limits.maxAwake), MergeFlag::None);
}

// The factor is the whole multiplier: 1.2 turns 150 into 180.
void ForceHelper::MultiplyFactor(AttrDict& dict, AttrDict& factorDict, bool cleanFactorDict) {
  detail_ForceHelper::Multiply(dict, factorDict, cleanFactorDict, 0.0);
}

// The factor is an increase on top of 1: 0.5 turns 100 into 150.
void ForceHelper::MultiplyAddOneFactor(AttrDict& dict, AttrDict& factorDict, bool cleanFactorDict) {
  detail_ForceHelper::Multiply(dict, factorDict, cleanFactorDict, 1.0);
}

// Needs both the base and a percentage above 0; otherwise the pair stays as it is, even with
// remove set. 200 with 0.5 becomes 300. If the percentage is kept, another merge applies it again
// and gives 450.
void ForceHelper::MergeAttr(AttrDict& dict, bool remove) {
  for (const auto& [base, pct] : detail_ForceHelper::kMergeTypes) {
    auto b = dict.find(base);
    auto p = dict.find(pct);
    if (b == dict.end() || p == dict.end() || p->second <= 0) continue;
    b->second = (p->second + 1) * b->second;
    if (remove) dict.erase(p);
  }
}

// Merging first lets a percentage count through its base. Types without an AttributeText row add
// nothing. Attack 180 at weight 2 and HPMax 800 at 0.3 give 600.
std::int64_t ForceHelper::GetForce(AttrDict& dict) {
  MergeAttr(dict, true);
  double sum = 0;
  for (const auto& [type, v] : dict) {
    if (const config::AttributeText* text = config::AttributeTextTable::Instance().GetByType(type)) {
      sum += v * text->ForceFactor;
    }
  }
  // Out-of-range and not-a-number sums are corrupt data: the power saturates (0 for NaN).
  if (std::isnan(sum)) return 0;
  // The bound is 2 to the 63rd, one above the largest int64, which a double cannot hold exactly.
  // Casting a double outside the range is undefined, so both ends are caught before the cast.
  if (sum >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
  if (sum <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(sum);
}

std::int64_t ForceHelper::GetMaxForce(const IForceHero& info) {
  AttrDict dict = GetHeroMaxAttrs(info);
  return GetForce(dict);
}

// The list follows the dictionary's order, and merged percentages are gone from it.
std::vector<pbproto::AttributeInfo> ForceHelper::ToAttrInfos(AttrDict& dict) {
  MergeAttr(dict, true);
  std::vector<pbproto::AttributeInfo> list;
  for (const auto& [type, v] : dict) {
    pbproto::AttributeInfo info;
    info.Type = type;
    info.Value = v;
    list.push_back(info);
  }
  return list;
}

// The configured list sets both order and length: a type missing from the input appears with 0, an
// unlisted one is dropped, and the first of duplicates wins.
std::vector<pbproto::AttributeInfo> ForceHelper::FilterAttr(const std::vector<pbproto::AttributeInfo>& infoAttrs) {
  std::vector<pbproto::AttributeInfo> list;
  for (std::int32_t type : config::ClientParameterTable::HeroDetailShowAttr) {
    pbproto::AttributeInfo found;
    found.Type = type;
    found.Value = 0;
    for (const auto& info : infoAttrs) {
      if (info.Type == type) {
        found = info;
        break;
      }
    }
    list.push_back(found);
  }
  return list;
}

// Compares the star rows' own columns, without factors or other rows. A missing current row is
// allowed; a missing next row gives an empty list.
std::vector<player::AttrCell> ForceHelper::CalHeroDiffStarAttrs(const IForceHero& wrapInfo, const config::HeroStar* nextcfg) {
  if (!nextcfg) return {};
  const config::HeroStar* current = detail_ForceHelper::StarRow(wrapInfo.Star(), wrapInfo.SubStar());
  return player::AttrConfigHelper::GenDiffAttrs(config::HeroStar::StaticClass(), current ? data::RootOf(*current) : nullptr,
                                                data::RootOf(*nextcfg), nullptr, true, false);
}

// Here the current row is the required one, so a hero whose awakening level has no row gets an
// empty list.
std::vector<player::AttrCell> ForceHelper::CalHeroDiffAwakAttrs(const IForceHero& wrapInfo, const config::HeroAwake* nextcfg) {
  const config::HeroAwake* current = config::HeroAwakeTable::Instance().Get(wrapInfo.AwakeLevel());
  if (!current) return {};
  return player::AttrConfigHelper::GenDiffAttrs(config::HeroAwake::StaticClass(), data::RootOf(*current),
                                                nextcfg ? data::RootOf(*nextcfg) : nullptr, nullptr, true, false);
}

// Compares full totals, because factors also scale what a grade adds: 30 more Attack under a
// factor of 1.2 shows as 36.
std::vector<player::AttrCell> ForceHelper::CalHeroDiffGradeAttrs(const IForceHero& wrapInfo, const config::HeroGrade* nextcfg) {
  return player::AttrConfigHelper::GenDiffAttrs<config::HeroGrade>(
      GetHeroAttrs(wrapInfo, MergeFlag::None), GetHeroAttrs(wrapInfo, nextcfg, MergeFlag::None), nextcfg, false);
}

}  // namespace item
