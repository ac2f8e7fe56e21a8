// A hero's attributes from the growth tables (star, level, grade, quality,
// awakening) and the power ("force") of a set of attributes: the sum of each
// attribute times its AttributeText ForceFactor, after percentages are merged
// into their bases, truncated toward zero. The hero comes in through IForceHero,
// which the hero data implements.
//
//   auto attrs = item::ForceHelper::GetHeroAttrs(hero, item::ForceHelper::MergeFlag::None);
//   std::int64_t power = item::ForceHelper::GetForce(attrs);   // merges attrs in place
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "player/AttrConfigHelper.h"

namespace config {
class HeroLevel;
class HeroQuality;
class HeroStar;
class HeroGrade;
class HeroAwake;
}  // namespace config
namespace pbproto {
class AttributeInfo;
}

namespace item {

// What the power rules read of a hero (HeroWrapInfo of the hero data implements it).
class IForceHero {
 public:
  virtual ~IForceHero() = default;
  virtual std::int32_t HeroID() const = 0;
  virtual std::int32_t Star() const = 0;
  virtual std::int32_t SubStar() const = 0;  // the 0-based position among the star's rows
  virtual std::int32_t Level() const = 0;
  virtual std::int32_t Grade() const = 0;
  virtual std::int32_t Quality() const = 0;
  virtual std::int32_t AwakeLevel() const = 0;
};

// The roster's maxima (HomeHeroHelper.GetMaxLevel, GetMaxGrade, GetMaxAwake).
struct ForceHeroLimits {
  std::int32_t maxLevel = 0;
  std::int32_t maxGrade = 0;
  std::int32_t maxAwake = 0;
};

class ForceHelper {
 public:
  enum class MergeFlag { None = 0, Merge = 1, MergeDontRM = 2 };
  using AttrDict = player::AttrConfigHelper::AttrDict;

  static AttrDict CalHeroAttrs(const config::HeroLevel* lvcfg, const config::HeroQuality* qualityCfg,
                               const config::HeroStar* starcfg, const config::HeroGrade* gradecfg,
                               const config::HeroAwake* awakeCfg, MergeFlag flag);
  static AttrDict GetHeroAttrs(const IForceHero& wrapInfo, MergeFlag flag);
  static AttrDict GetHeroAttrs(const IForceHero& wrapInfo, const config::HeroGrade* gradecfg, MergeFlag flag);
  static AttrDict GetHeroAttrs(const IForceHero& wrapInfo, const config::HeroStar* starcfg, MergeFlag flag);
  static AttrDict GetHeroMaxAttrs(const IForceHero& info);

  static void MultiplyFactor(AttrDict& dict, AttrDict& factorDict, bool cleanFactorDict);
  static void MultiplyAddOneFactor(AttrDict& dict, AttrDict& factorDict, bool cleanFactorDict);
  static void MergeAttr(AttrDict& dict, bool remove);

  // Merges the dictionary in place, then weighs it.
  static std::int64_t GetForce(AttrDict& dict);
  static std::int64_t GetMaxForce(const IForceHero& info);

  static std::vector<pbproto::AttributeInfo> ToAttrInfos(AttrDict& dict);
  static std::vector<pbproto::AttributeInfo> FilterAttr(const std::vector<pbproto::AttributeInfo>& infoAttrs);

  static std::vector<player::AttrCell> CalHeroDiffStarAttrs(const IForceHero& wrapInfo, const config::HeroStar* nextcfg);
  static std::vector<player::AttrCell> CalHeroDiffAwakAttrs(const IForceHero& wrapInfo, const config::HeroAwake* nextcfg);
  static std::vector<player::AttrCell> CalHeroDiffGradeAttrs(const IForceHero& wrapInfo, const config::HeroGrade* nextcfg);

  // The roster's maxima GetHeroMaxAttrs uses: those of `limitsSource` (the hero rules, set at
  // start-up), else these fixed values.
  static ForceHeroLimits& Limits();
  static inline std::function<ForceHeroLimits()> limitsSource;
};

}  // namespace item
