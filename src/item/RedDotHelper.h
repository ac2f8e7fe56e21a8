// The red-dot predicates that feature entries and their screens share: first
// bonus days, the thousand-draw pass, sign-ins and their paid daily gifts, daily
// offers, online rewards, recharge totals and artifact levels, stars and skill slots. Each is a pure
// test of the player's state, the tables and the server clock; true means
// something can be claimed, bought or upgraded.
// The records of features built after this library come in through RedDotSources,
// filled at start-up; an empty slot reads as "no record".
//
//   if (item::RedDotHelper::CheckTotalPayRedDot(agent, 1)) entry.SetRedDot(true, false);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class GameAgentBase;
}

namespace item {

// A sign-in record (SignInData.GetValue).
struct SignInRecord {
  std::int64_t StartTime = 0;
  std::vector<std::int32_t> DrawList;
  bool IsUnlock = false;
};

// The recharge totals (TotalPayData, TotalPaySeasonData).
struct TotalPayRecord {
  std::int64_t PayDay = 0;
  std::int64_t PayCount = 0;
  std::int64_t ExpireTime = 0;
  std::int64_t TotalPayCount = 0;  // the accumulated pay total of every recharge
};
struct TotalPaySeasonRecord {
  std::int64_t TotalPayCount = 0;
  std::int64_t ExpireTime = 0;
};

// An artifact record of a hero (ArtifactData.HeroArtifact).
struct ArtifactRecord {
  std::int32_t Star = 0;
  std::int32_t SkillCount = 0;  // skills chosen
  std::int32_t Level = 0;
};

// The seven-day quest state (Day7QuestData.sevenDayNotify).
struct Day7QuestRecord {
  std::optional<std::vector<std::int32_t>> drawList;  // award rows already drawn; none when not sent
  std::int64_t point = 0;
  std::int32_t day = 0;  // the player's current day
};

// The purchases (PayInfoData.PayInfos): the Count of the record of a goods id,
// none without a record. A null lookup stands for absent PayInfos.
using PayCountLookup = std::function<std::optional<std::int32_t>(std::string_view goodsId)>;

struct RedDotSources {
  std::function<std::optional<SignInRecord>(std::int32_t type)> signIn;
  PayCountLookup payInfos;
  std::function<std::optional<TotalPayRecord>()> totalPay;
  std::function<std::optional<TotalPaySeasonRecord>()> totalPaySeason;
  // PayHelper.SeasonTotalAwardGet: the season reward row was claimed.
  std::function<bool(std::int32_t id)> seasonTotalAwardGet;
  // BattlePassHelper.GetRewardState: 1 reached and not claimed.
  std::function<std::int32_t(std::int32_t id, std::int32_t index, std::int32_t value, std::int32_t type)> passRewardState;
  // DailyOfferHelper.DailyOfferIds and HadBuy.
  std::function<std::vector<std::string>()> dailyOfferIds;
  std::function<bool(std::string_view goodsId)> dailyOfferHadBuy;
  std::function<std::optional<ArtifactRecord>(std::string_view heroUid)> artifact;
  // The agent holds ArtifactData.
  std::function<bool()> hasArtifactData;
  // HomeHeroHelper.GetHeroInfo(uid).HeroID; none without the hero.
  std::function<std::optional<std::int32_t>(std::string_view heroUid)> heroId;
  // ArtifactContractHelper.IsFollowerHero.
  std::function<bool(std::string_view heroUid)> isFollowerHero;
  // ArtifactHelper.CanLvUp / CanStarUp: at least needNum artifacts of level (star) needLv or more.
  std::function<bool(std::int32_t needLv, std::int32_t needNum)> canLvUp;
  std::function<bool(std::int32_t needStar, std::int32_t needNum)> canStarUp;
  // ArtifactAwakeHelper.CheckShowArtifactRedDot.
  std::function<bool(std::string_view heroUid)> showArtifactRedDot;
  std::function<std::optional<Day7QuestRecord>()> day7Quest;
  // QuestHelper.CheckDay7QuestHaveAward(day, realDay) and Day7QuestGiftRedTime(day).
  std::function<bool(std::int32_t day, std::int32_t realDay)> day7QuestHaveAward;
  std::function<bool(std::int32_t day)> day7QuestGiftRedTime;
  // HomeHeroHelper.GetSeatedHeroes(agent, BattleSection, 0): the uids in seat order.
  std::function<std::vector<std::string>()> seatedHeroes;

  static RedDotSources& Get();
  static void Reset() { Get() = RedDotSources{}; }
};

class RedDotHelper {
 public:
  // Midnight of the zone eight hours ahead of UTC that begins the day of t.
  static std::int64_t DayStart(std::int64_t t);

  static bool CheckFirstBonusRedDot(core::GameAgentBase& agent, const std::vector<std::string>& GoodIds);
  static bool CheckKiolRedDot(core::GameAgentBase& agent);
  static bool CheckDay7SignInRedDot();
  static bool CheckSignHighInRedDot(core::GameAgentBase& agent, std::int32_t startType, std::int32_t endType);
  static bool CheckSignDailyGift(std::int32_t _type, const PayCountLookup& data);
  static bool CheckActivitySignDailyGift(std::string_view goodId, const PayCountLookup& data);
  static bool CheckALLDailyOfferRedDot();
  static bool CheckDailyOfferRedDot();
  static bool CheckOnlineRewardsRedDot(core::GameAgentBase& agent);
  // The daily total (PayTotalDay) asks the DayPay unlock, the others TotalPay.
  static bool CheckTotalPayRedDot(core::GameAgentBase& agent, std::int32_t type);
  static bool CheckTotalPaySeasonRedDot(core::GameAgentBase& agent);
  static bool CheckDay7QuestRedDot();
  static bool CheckAllSeatHeroArtifact(core::GameAgentBase& agent);
  static bool CheckHeroArtifact(core::GameAgentBase& agent, const std::string& heroUID, bool checkSkill);
  static bool CheckHeroArtifactLevel(core::GameAgentBase& agent, const std::string& heroUID);
  static bool CheckHeroArtifactStar(core::GameAgentBase& agent, const std::string& heroUID, bool checkSkill);
  static bool CheckSkillRedDot(const std::string& heroUID);
};

}  // namespace item
