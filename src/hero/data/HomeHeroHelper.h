// The static rules of the player's heroes: lookups over HeroData, the altar, level, grade, star
// and awakening limits and costs, skill unlocks, the heroes seated for a battle type, what
// holds a hero (HeroHeldFlag), the comparers that order hero lists, the red dots of the hero
// entry, bag, handbook and altar, and the skin-aware icon and model lookups.
// Operations without an agent use the default agent. Scratch collections are shared: not
// re-entrant, and a caller that keeps a result copies it.
//
//   auto* copy = hero::HomeHeroHelper::GetHeroInfo(agent, uid);
//   std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return hero::HomeHeroHelper::Sort(a, b) < 0; });
//   bool held = hero::HomeHeroHelper::IsHoledBy(*copy, pbproto::HeroHeldFlag::Arena);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "net/messages/HeroRules.h"

namespace core {
class GameAgentBase;
}

namespace config {
class Skill;
class HeroStar;
}  // namespace config

namespace pbproto {
class AttributeInfo;
class HeroInfo;
class SlgPlanHeroInfo;
class IHeroInfo;
enum class PlanDefine : std::int32_t;
}  // namespace pbproto

namespace hero {

// The hero records a seat holds (as HeroServices.h spells it).
using HeroRecordList = std::vector<std::shared_ptr<pbproto::HeroInfo>>;

class HeroData;
struct StarRiseCard;

enum class HeroOwnRewardState : std::int32_t { None = 0, CanReward = 1, Rewarded = 2 };

// BattleType values the hero rules name.
namespace HeroBattleType {
inline constexpr std::int32_t BattleIdle = 0;
inline constexpr std::int32_t BattleSection = 1;
inline constexpr std::int32_t BattleHeroTest = 5;
inline constexpr std::int32_t BattleMiniGameHeroTest = 10;
}  // namespace HeroBattleType

// Line-up seats being edited (IGroupOperateData of the line-up screens).
class IGroupOperateData {
 public:
  virtual std::int32_t GetSeateID(const std::string& uid) const = 0;

 protected:
  ~IGroupOperateData() = default;
};

// HeroDetailTabHelper: the refresh hook of the hero detail tab bar.
class HeroDetailTabHelper {
 public:
  static void RefreshTab();
};

class HomeHeroHelper {
 public:
  using HeroPtr = std::shared_ptr<pbproto::HeroInfo>;
  using ItemCounts = std::map<std::int32_t, std::int64_t>;

  // The agent's hero node, or null without an agent.
  static HeroData* Data(core::GameAgentBase* agent);
  static HeroData* Data();

  // Lookups.
  static pbproto::HeroInfo* GetHeroInfo(const HeroData& heroData, const std::string& uid);
  static pbproto::HeroInfo* GetHeroInfo(core::GameAgentBase& agent, const std::string& uid);
  // A copy of hero id `heroId` with the lowest star, or null.
  static pbproto::HeroInfo* GetHeroInfoById(core::GameAgentBase& agent, std::int32_t heroId);
  // Sorts heroList by Star, SubStar, Awake (all descending) and gives the first copy of `id`.
  static pbproto::HeroInfo* GetBestStarHeroInfo(core::GameAgentBase& agent, std::int32_t id);
  // Sorts heroList by Force descending and gives the first hero of the race.
  static pbproto::HeroInfo* GetMaxRaceHeroInfo(core::GameAgentBase& agent, std::int32_t race);
  static std::vector<HeroPtr> GetHeroListByCareer(core::GameAgentBase& agent, std::int32_t career);
  // An owned hero by uid, or for "NPC#<row>" the robot hero of that BabelTowerRobotHero row.
  static HeroPtr GetHeroInfoHaveShadow(core::GameAgentBase& agent, const std::string& uid);
  static pbproto::HeroInfo* GetAltarSlotHeroInfo(core::GameAgentBase& agent, std::int32_t altarID);
  static std::int64_t GetSeatedForce(core::GameAgentBase& agent);
  static std::int32_t GetMaxFightIndex();
  static bool BeyondLevel(core::GameAgentBase& agent, std::int32_t level);
  static bool BeyondGrade(core::GameAgentBase& agent, std::int32_t grade);
  static std::int32_t GetHeroRace(core::GameAgentBase& agent, const std::string& heroUID);
  static std::int32_t GetHeroRace(std::int32_t heroID);
  static HeroOwnRewardState GetHereOwnedState(core::GameAgentBase& agent, std::int32_t heroID);
  static bool IsEverOwned(core::GameAgentBase& agent, std::int32_t heroID);

  // A fresh record of a march-team hero: uid "", the hero values it carries, everything else 0.
  static HeroPtr GetSlgPlanHeroInfo(const pbproto::SlgPlanHeroInfo& data);
  // The owned hero's attributes, or with `preview` those of hero `heroID` at its maximum; with
  // `considerFilter` one entry per type of HeroDetailShowAttr (0 for a type the list lacks).
  static std::vector<pbproto::AttributeInfo> GetHeroAttrs(core::GameAgentBase& agent, const std::string& heroUID,
                                                          std::int32_t heroID, bool preview, bool considerFilter);
  static std::vector<pbproto::AttributeInfo> FilterAttr(const std::vector<pbproto::AttributeInfo>& attributes);

  // Seated heroes by battle type.
  static HeroRecordList GetSeatedHeroes(core::GameAgentBase& agent, std::int32_t battleType, std::int32_t param);
  // The hero in seat `seatID`, or the seated hero of `heroId`, of the battle type's line-up; none
  // without one. The record comes shared: a mode's line-up may make its records for one call
  // alone, so the caller keeps the record alive for as long as it holds it.
  static HeroPtr GetHeroBySeatID(core::GameAgentBase& agent, std::int32_t seatID, std::int32_t battleType);
  static HeroPtr GetSeatedHero(core::GameAgentBase& agent, std::int32_t heroId, std::int32_t battleType);

  // Level and grade (a hero in an altar cell has the altar's).
  static std::int32_t GetLevel(const pbproto::IHeroInfo& hero);
  static std::int32_t GetGrade(const pbproto::IHeroInfo& hero);
  static std::int32_t GetHeroAltarLevel();
  static std::int32_t GetHeroAltarGrade();
  static std::int32_t GetMaxLevel();
  static std::int32_t GetGradeByLevel(std::int32_t level);
  static std::int32_t GetGradeMaxLevel(std::int32_t grade);
  static std::int32_t GetMaxGrade();
  static std::int32_t GetMaxStar();
  static std::int32_t GetMaxAwake();
  static std::int32_t GetSeatedTotalLevels();
  static std::int32_t GetNeedSumLevelForLVUp(std::int32_t nextLevel);
  static bool CanLvUpOfSeatedSumLevel(std::int32_t nextLevel);
  static bool CanLvUpOfSeatedSumLevel(std::int32_t sum, std::int32_t nextLevel);
  static bool CheckCanUp(const HeroWrapInfo& hero, std::int32_t totalSeatedLevel);
  static std::int32_t CalCanLevelUpCount(core::GameAgentBase& agent, std::int32_t grade, std::int32_t level,
                                         std::int32_t wantLvUp, ItemCounts& needItems);
  static std::int32_t CalCanGradeUpCount(core::GameAgentBase& agent, std::int32_t grade, ItemCounts& needItems);
  // The HeroStar row after (star, subStar), or null.
  static const config::HeroStar* NextStarRow(std::int32_t star, std::int32_t subStar);
  static std::int32_t CalCanStarUpCount(core::GameAgentBase& agent, std::int32_t star, std::int32_t subStar,
                                        ItemCounts& needItems);
  static std::int32_t CalCanStarUpCount(core::GameAgentBase& agent, std::int32_t start, std::int32_t subStar, std::int32_t end,
                                        ItemCounts& needItems);
  static std::int32_t CalCurCanStarUpCount(core::GameAgentBase& agent, std::int32_t star, std::int32_t subStar,
                                           ItemCounts& needItems);
  static std::int32_t CalCurCanAwakeUpCount(core::GameAgentBase& agent, std::int32_t awake, ItemCounts& needItems);
  static bool CalCanUpgrade(const HeroWrapInfo& hero);
  // item::ItemHelper::CalCanUp: sums the flat (id, count) pairs into needItems (by id) and checks
  // that each summed count is owned; an odd-length list is logged and never affordable.
  static bool CalCanUp(core::GameAgentBase& agent, const std::vector<std::int32_t>& cfgNeedItems, ItemCounts& needItems);

  // Altar.
  static bool HasHeroForAltar(core::GameAgentBase& agent);
  static std::int32_t GetHeroAltarSlotCnt();
  static std::int32_t GetNewClosetId();
  static std::vector<std::string> GetAltarEquips();
  static std::vector<std::string> GetAltarGemStone();

  // Skills.
  static bool IsUnlockSkill(core::GameAgentBase& agent, std::int32_t skillID, const std::string& heroUid);
  static bool IsUnlockSkill(std::int32_t skillID, std::int32_t heroStar, std::int32_t heroSubStar, std::int32_t heroGrade);
  static bool IsUnlockSkillPvp(core::GameAgentBase& agent, std::int32_t skillID, std::int32_t level,
                               const std::optional<std::string>& heroUid);
  static std::vector<const config::Skill*> GetUnlockGradeSills(std::int32_t heroID, std::int32_t grade);
  static std::int32_t GetUnlockStarBaseSkillID(std::int32_t heroID, std::int32_t star, std::int32_t subStar);
  static std::int32_t GetUnlockStarBaseSkillIDPvp(std::int32_t heroID, std::int32_t star, std::int32_t subStar);
  static std::int32_t GetStarSkillUpCount(std::int32_t heroID, std::int32_t baseID, std::int32_t unlockStar,
                                          std::int32_t subStar);
  static std::int32_t GetStarSkillUpCountByPvp(std::int32_t heroID, std::int32_t baseID, std::int32_t unlockStar,
                                               std::int32_t subStar);

  // Held-by flags: only the first set bit in the rule order decides.
  static bool IsHoledBy(const pbproto::IHeroInfo& info, pbproto::HeroHeldFlag flag);
  static bool IsHeldBy(const HeroWrapInfo& hero, pbproto::HeroHeldFlag flag);
  // Makes these rules the ones the hero records ask (pbproto::SetHeroRules).
  static void InstallRules();

  // Comparers (negative: x first).
  static std::int32_t Sort(const HeroWrapInfo& x, const HeroWrapInfo& y);
  static std::int32_t SortForStarHise(const HeroWrapInfo& x, const HeroWrapInfo& y);
  static std::int32_t OtherBattleSort(const IGroupOperateData* data, const HeroWrapInfo& x, const HeroWrapInfo& y);
  static std::int32_t SlgGroupSort(const IGroupOperateData* data, const HeroWrapInfo& x, const HeroWrapInfo& y,
                                   bool dontSortSeat);
  static std::int32_t SortAsCandidate(const HeroWrapInfo& x, const HeroWrapInfo& y);
  // HeroRaceSortMap[race]; races outside the map sort after every mapped race.
  static std::int32_t RaceSortRank(std::int32_t race);

  // Red dots.
  static bool CheckMainHeroRedPoint(core::GameAgentBase& agent);
  static bool CheckBagHeroRedPoint(core::GameAgentBase& agent, std::int32_t race);
  static bool CheckHandbookRedPoint(core::GameAgentBase& agent, std::int32_t race);
  static bool CheckAltarRedPoint(core::GameAgentBase& agent);
  static bool CheckCanGradeUpButBreakStone(core::GameAgentBase& agent);
  static bool CanStarUp(core::GameAgentBase& agent, const HeroWrapInfo& hero);

  // Star-up slot checks.
  static bool Contains(const std::vector<StarRiseCard>& cardList, const std::string& uid, const StarRiseCard* skipCard);
  static bool CanStarUpOfALLRace(const std::vector<StarRiseCard>& cardList, const StarRiseCard& card, const std::string& heroUID,
                                 const std::vector<HeroWrapInfo>& heroInfos);
  static bool CanStarUpOfSameRace(const std::vector<StarRiseCard>& cardList, const StarRiseCard& card, const std::string& heroUID,
                                  std::int32_t race, const std::vector<HeroWrapInfo>& heroInfos);
  static bool CanStarUpOfSelfCard(const std::vector<StarRiseCard>& cardList, const StarRiseCard& card, const std::string& heroUID,
                                  std::int32_t heroID, const std::vector<HeroWrapInfo>& heroInfos);

  // Skin-aware display lookups (a skin counts when its id is above 0 and it has a Skin row).
  static std::string GetIcon(const HeroWrapInfo& hero);
  static std::string GetHeadSkinIcon(const HeroWrapInfo& hero, std::int32_t skin);
  static std::string GetHeadSkinCardIcon(const HeroWrapInfo& hero, std::int32_t skin);
  static std::string GetHeadSkinIcon(std::int32_t heroID, std::int32_t skin);
  static std::string GetShowModel(std::int32_t heroID, std::int32_t skin);
  static std::string GetShowModel(const HeroWrapInfo& hero);
  static std::string GetShowModel2(const HeroWrapInfo& hero);
  static std::string GetModel(const pbproto::IHeroInfo& hero);
  static std::string GetModel(std::int32_t heroId, std::int32_t skin);
};

}  // namespace hero
