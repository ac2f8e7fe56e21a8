/*
 * Decides anew on each call whether something can be claimed, bought or upgraded, from the config
 * tables, the agent's counters and player info, and the callbacks in the process-wide
 * RedDotSources. A check first passes its gates (unlock, callback present, record found), then
 * scans rows or days and returns true at the first hit. A missing callback mostly ends in false,
 * but a missing purchase lookup counts a paid daily gift as unbought. The artifact checks are
 * layered: the seated-hero check asks the per-hero one, which joins the level and star checks, and
 * the star check can ask for skill slots.
 */
#include "item/RedDotHelper.h"

#include <algorithm>
#include <cmath>

#include "config/ArtifactLevelTable.h"
#include "config/ArtifactStarTable.h"
#include "config/ArtifactTable.h"
#include "config/BattlePassTable.h"
#include "config/OnlineAwardTable.h"
#include "config/PayStoreTable.h"
#include "config/SevenDayAwardTable.h"
#include "config/SignInTable.h"
#include "config/SystemUnlockID.h"
#include "config/TimeGiftTable.h"
#include "config/TotalPayTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityEvents.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/UserLocalStorageHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace item {

namespace detail_RedDotHelper {

// Seconds in a day; the clock and the record times compared below are in seconds too.
constexpr std::int64_t kDay = 86400;

bool Unlocked(core::GameAgentBase& agent, config::SystemUnlockID id) {
  return unlock::SystemUnlockHelper::CheckUnlock(&agent, id, false);
}

// The value comes back as a signed 32-bit number. Callers that read a time or a number of seconds
// widen it through uint32, so a stored 2147483648 does not turn negative.
std::int32_t Counter(core::GameAgentBase& agent, pbproto::PlayerValueType type, std::int32_t sub) {
  return agent.Get<player::PlayerValueData>().GetIntValue(type, sub);
}

// DrawList holds day numbers counted from 1, so a caller with a zero-based index passes i + 1.
bool Drawn(const SignInRecord& record, std::int32_t day) {
  return std::find(record.DrawList.begin(), record.DrawList.end(), day) != record.DrawList.end();
}

// A goods id of the tables is a number in text; one that is not is logged.
std::optional<std::int32_t> GoodsNumber(const std::string& goodsId) {
  // std::stoll throws on text without a number (the empty string too) and on one out of range;
  // both land in the catch and go on to the log line.
  try {
    std::size_t used = 0;
    const long long v = std::stoll(goodsId, &used);
    // Comparing used with the length refuses trailing text such as "7x". The upper limit keeps the
    // counter ids built from the number inside int32: 214748 * 10000 is 2147480000, which leaves
    // 3647 for the day.
    if (used == goodsId.size() && v >= 0 && v <= 214748) return static_cast<std::int32_t>(v);
  } catch (const std::exception&) {
  }
  core::Log::Error("[RedDotHelper] a first-bonus goods id that is no small number: " + goodsId);
  return std::nullopt;
}

}  // namespace detail_RedDotHelper

using detail_RedDotHelper::kDay;

// Created on the first call and shared by the whole process. Reset assigns to this same object, so
// references taken earlier stay valid and see the emptied slots.
RedDotSources& RedDotSources::Get() {
  static RedDotSources sources;
  return sources;
}

std::int64_t RedDotHelper::DayStart(std::int64_t t) { return net::TimeHelper::GetStartOfDayTimestamp(t); }

// The state of goods n lives in counters numbered n * 10000 + day. The day 1 counter holds the
// purchase time and the later ones the claims: for goods 7, 70001 is when it was bought and 70002
// is above 0 once day 2 is claimed.
bool RedDotHelper::CheckFirstBonusRedDot(core::GameAgentBase& agent, const std::vector<std::string>& GoodIds) {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  for (const std::string& goodsId : GoodIds) {
    const config::PayStore* row = config::PayStoreTable::Instance().Get(goodsId);
    if (!row) {
      core::Log::Error("[RedDotHelper] CheckFirstBonusRedDot: no PayStore row for " + goodsId);
      // A bad id is skipped instead of ending the check, so the ids after it still count.
      continue;
    }
    const auto number = detail_RedDotHelper::GoodsNumber(goodsId);
    if (!number) continue;
    const std::int32_t n = static_cast<std::int32_t>(config::TimeGiftTable::Instance().Get(row->Param1).size());
    const std::int64_t bought = static_cast<std::uint32_t>(
        detail_RedDotHelper::Counter(agent, pbproto::PlayerValueType::PlayerValueFirstSpec, *number * 10000 + 1));
    // 0 means not bought. Without this stop the opening times would be counted from 1970 and every
    // unclaimed day would look open.
    if (bought == 0) continue;
    // The scan covers one day more than there are gift rows. Day 1 is normally passed over, since
    // its counter holds the purchase time and so is not below 1.
    for (std::int32_t d = 1; d <= n + 1; ++d) {
      const std::int32_t state =
          detail_RedDotHelper::Counter(agent, pbproto::PlayerValueType::PlayerValueFirstSpec, *number * 10000 + d);
      // Days open at full 24-hour steps from the purchase, not at midnight: day 2 at bought +
      // 86400, day 3 at bought + 172800, the opening second included.
      if (state < 1 && now >= bought + (d - 1) * kDay) return true;
    }
  }
  return false;
}

bool RedDotHelper::CheckKiolRedDot(core::GameAgentBase& agent) {
  if (!detail_RedDotHelper::Unlocked(agent, config::SystemUnlockID::KiloRaked)) return false;
  const auto& ids = config::BattlePassTable::Instance().GetListIdByType(
      static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassThousandDraw));
  // Both tests guard what follows: front() needs a non-empty list, and calling an empty
  // std::function throws.
  if (ids.empty() || !RedDotSources::Get().passRewardState) return false;
  // Only the rows of the first pass id are asked; further ids of the same type do not count.
  for (const config::BattlePass* row : config::BattlePassTable::Instance().Get(ids.front())) {
    if (RedDotSources::Get().passRewardState(row->ID, row->Index, row->Value,
                                             static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassThousandDraw)) == 1) {
      return true;
    }
  }
  return false;
}

bool RedDotHelper::CheckDay7SignInRedDot() {
  auto& sources = RedDotSources::Get();
  if (!sources.signIn) return false;
  const std::optional<SignInRecord> record = sources.signIn(1);
  if (!record) return false;
  const std::vector<std::int32_t>* ids = config::SignInTable::Instance().GetIdsByKey(1);
  // Without rows for the key there is no list, days is 0 and the loop does not run.
  const std::int32_t days = ids ? static_cast<std::int32_t>(ids->size()) : 0;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  for (std::int32_t a = 1; a <= days; ++a) {
    // Day a opens just after the midnight that begins the (a - 1)th day after the start. Started
    // at 10:00, day 1 is open at once and day 2 opens 14 hours later; at midnight itself it is
    // still closed.
    if (!detail_RedDotHelper::Drawn(*record, a) && now > DayStart(record->StartTime + (a - 1) * kDay)) return true;
  }
  return false;
}

// The range excludes endType: 2 and 5 check types 2, 3 and 4. Type 2 needs no purchase, while the
// other types need a bought count above 0 and an unlocked record before their days are looked at.
bool RedDotHelper::CheckSignHighInRedDot(core::GameAgentBase& agent, std::int32_t startType, std::int32_t endType) {
  if (!detail_RedDotHelper::Unlocked(agent, config::SystemUnlockID::FreeSignIn)) return false;
  auto& sources = RedDotSources::Get();
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  for (std::int32_t type = startType; type < endType; ++type) {
    // Types other than 3 take the high id. Type 2 gets it too, but its count has no influence on
    // the test below.
    const std::string& goodsId =
        type == 3 ? config::ClientParameterTable::SignInAwardPayId : config::ClientParameterTable::SignInAwardPayHighId;
    const std::optional<std::int32_t> count = sources.payInfos ? sources.payInfos(goodsId) : std::nullopt;
    if (type == 2 || (count && *count > 0)) {
      const std::optional<SignInRecord> record = sources.signIn ? sources.signIn(type) : std::nullopt;
      // Going on to the next type here also leaves out the daily gift check of this one.
      if (!record || (type != 2 && !record->IsUnlock)) continue;
      const std::vector<std::int32_t>* ids = config::SignInTable::Instance().GetIdsByKey(type);
      const std::int32_t days = ids ? static_cast<std::int32_t>(ids->size()) : 0;
      for (std::int32_t i = 0; i < days; ++i) {
        // A StartTime of 0 counts as not started; otherwise its days would date from 1970 and all
        // be open.
        if (!detail_RedDotHelper::Drawn(*record, i + 1) && record->StartTime != 0 &&
            now > DayStart(record->StartTime + i * kDay)) {
          return true;
        }
      }
    }
    // Reached for a paid type that was not bought as well, so such a type can be red through its
    // daily gift alone.
    if (CheckSignDailyGift(type, sources.payInfos)) return true;
  }
  return false;
}

bool RedDotHelper::CheckSignDailyGift(std::int32_t _type, const PayCountLookup& data) {
  // Type 2 has no paid gift, so the answer does not depend on the purchases.
  if (_type == 2) return false;
  return CheckActivitySignDailyGift(
      _type == 3 ? config::ClientParameterTable::DailySignInAwardPayId : config::ClientParameterTable::DailySignInAwardPayHighId,
      data);
}

bool RedDotHelper::CheckActivitySignDailyGift(std::string_view goodId, const PayCountLookup& data) {
  // No lookup means no purchases, hence the gift is still to be had. A missing record and a count
  // of 0 give the same answer below.
  if (!data) return true;
  const std::optional<std::int32_t> count = data(goodId);
  return !count || *count < 1;
}

bool RedDotHelper::CheckALLDailyOfferRedDot() {
  auto& sources = RedDotSources::Get();
  if (!sources.dailyOfferIds || !sources.dailyOfferHadBuy) return false;
  for (const std::string& id : sources.dailyOfferIds()) {
    // An offer without a PayStore row is passed over, so an unknown id cannot keep the dot lit.
    if (config::PayStoreTable::Instance().Get(id) && !sources.dailyOfferHadBuy(id)) return true;
  }
  return false;
}

bool RedDotHelper::CheckDailyOfferRedDot() {
  auto& sources = RedDotSources::Get();
  if (!sources.dailyOfferIds || !sources.dailyOfferHadBuy) return false;
  const std::vector<std::string> ids = sources.dailyOfferIds();
  // Only the first offer decides: when it has no row the answer is false, whatever the later
  // offers are.
  if (ids.empty() || !config::PayStoreTable::Instance().Get(ids.front())) return false;
  return !sources.dailyOfferHadBuy(ids.front());
}

bool RedDotHelper::CheckOnlineRewardsRedDot(core::GameAgentBase& agent) {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const std::int64_t login = agent.Get<player::PlayerData>().info.todayLastLoginTime();
  // Online seconds already credited today's wait; they bring each reward forward.
  const std::int64_t credited =
      static_cast<std::uint32_t>(detail_RedDotHelper::Counter(agent, pbproto::PlayerValueType::PlayerValueOnlineTotal, 0));
  for (const config::OnlineAward* row : config::OnlineAwardTable::Instance().Get(1)) {
    // A counter of 1 under the row's id marks the reward as claimed.
    if (detail_RedDotHelper::Counter(agent, pbproto::PlayerValueType::PlayerValueOnlineAward, row->ID) == 1) continue;
    // Time is in minutes. A 10-minute row with 120 seconds credited turns red 600 - 120 = 480
    // seconds after the login.
    if (now >= login + static_cast<std::int64_t>(row->Time) * 60 - credited) return true;
  }
  return false;
}

bool RedDotHelper::CheckTotalPayRedDot(core::GameAgentBase& agent, std::int32_t type) {
  const bool daily = type == static_cast<std::int32_t>(pbproto::PayTotalType::PayTotalDay);
  // Each total opens with its own feature: the daily one with DayPay, the others with TotalPay.
  if (!detail_RedDotHelper::Unlocked(agent, daily ? config::SystemUnlockID::DayPay : config::SystemUnlockID::TotalPay)) {
    return false;
  }
  const std::vector<std::int32_t>* ids = config::TotalPayTable::Instance().GetIdsByKey(type);
  if (!ids || ids->empty()) return false;
  auto& sources = RedDotSources::Get();
  const std::optional<TotalPayRecord> record = sources.totalPay ? sources.totalPay() : std::nullopt;
  if (!record) return false;
  // The daily type is measured by the day's amount, every other type by PayCount.
  const std::int64_t amount = daily ? record->PayDay : record->PayCount;
  // Only PayTotalTotal ends with ExpireTime, and the end second itself is already too late; the
  // other types ignore that field.
  if (type == static_cast<std::int32_t>(pbproto::PayTotalType::PayTotalTotal) &&
      net::ServerTimeHelper::unixTime() >= record->ExpireTime) {
    return false;
  }
  const auto counter = daily ? pbproto::PlayerValueType::PlayerValuePayDay : pbproto::PlayerValueType::PlayerValueTotalPay;
  for (std::int32_t id : *ids) {
    const config::TotalPay* row = config::TotalPayTable::Instance().Get(id);
    if (!row) {
      core::Log::Error("[RedDotHelper] CheckTotalPayRedDot: no TotalPay row for " + std::to_string(id));
      continue;
    }
    // Row ids serve as sub-ids of the counter chosen above, so a claim of the daily total and one
    // of another total are kept apart.
    if (detail_RedDotHelper::Counter(agent, counter, id) != 1 && amount >= row->Value) return true;
  }
  return false;
}

bool RedDotHelper::CheckTotalPaySeasonRedDot(core::GameAgentBase& agent) {
  if (!detail_RedDotHelper::Unlocked(agent, config::SystemUnlockID::TotalPaySeason)) return false;
  const std::vector<std::int32_t>* ids =
      config::TotalPayTable::Instance().GetIdsBySeason(agent.Get<player::PlayerData>().GetSeasonID());
  if (!ids || ids->empty()) return false;
  auto& sources = RedDotSources::Get();
  const std::optional<TotalPaySeasonRecord> record = sources.totalPaySeason ? sources.totalPaySeason() : std::nullopt;
  // The season total has no daily variant: its expiry applies to every row, so it is tested once
  // before the scan.
  if (!record || net::ServerTimeHelper::unixTime() >= record->ExpireTime) return false;
  for (std::int32_t id : *ids) {
    const config::TotalPay* row = config::TotalPayTable::Instance().Get(id);
    if (!row) continue;
    // Without the callback no row counts as claimed, and any row in reach turns the dot on.
    const bool claimed = sources.seasonTotalAwardGet && sources.seasonTotalAwardGet(id);
    if (!claimed && record->TotalPayCount >= row->Value) return true;
  }
  return false;
}

bool RedDotHelper::CheckDay7QuestRedDot() {
  auto& sources = RedDotSources::Get();
  const std::optional<Day7QuestRecord> quest = sources.day7Quest ? sources.day7Quest() : std::nullopt;
  if (!quest) return false;
  for (const config::SevenDayAward& row : config::SevenDayAwardTable::Instance().RawData()) {
    // An absent list means that nothing is drawn yet, so each row is then judged by points alone.
    if (quest->drawList && std::find(quest->drawList->begin(), quest->drawList->end(), row.ID) != quest->drawList->end()) {
      continue;
    }
    if (quest->point >= row.Value) return true;
  }
  // Awards are asked for all seven days, with the current day passed along, but gifts only for
  // days already reached: on day 2 the gift callback sees 1 and 2.
  for (std::int32_t day = 1; day <= 7; ++day) {
    if (sources.day7QuestHaveAward && sources.day7QuestHaveAward(day, quest->day)) return true;
    if (day <= quest->day && sources.day7QuestGiftRedTime && sources.day7QuestGiftRedTime(day)) return true;
  }
  return false;
}

bool RedDotHelper::CheckAllSeatHeroArtifact(core::GameAgentBase& agent) {
  auto& sources = RedDotSources::Get();
  if (!sources.seatedHeroes) return false;
  for (const std::string& uid : sources.seatedHeroes()) {
    // False leaves the skill slots out; the first hero with a dot ends the scan.
    if (CheckHeroArtifact(agent, uid, false)) return true;
  }
  return false;
}

bool RedDotHelper::CheckHeroArtifact(core::GameAgentBase& agent, const std::string& heroUID, bool checkSkill) {
  auto& sources = RedDotSources::Get();
  if (!sources.hasArtifactData || !sources.hasArtifactData()) return false;
  if (CheckHeroArtifactLevel(agent, heroUID) || CheckHeroArtifactStar(agent, heroUID, checkSkill)) return true;
  // Asked only when neither a level nor a star can be bought; an empty slot gives false.
  return sources.showArtifactRedDot && sources.showArtifactRedDot(heroUID);
}

bool RedDotHelper::CheckHeroArtifactLevel(core::GameAgentBase& agent, const std::string& heroUID) {
  auto& sources = RedDotSources::Get();
  if (!detail_RedDotHelper::Unlocked(agent, config::SystemUnlockID::Artifact)) return false;
  if (sources.isFollowerHero && sources.isFollowerHero(heroUID)) return false;
  if (!sources.hasArtifactData || !sources.hasArtifactData()) return false;
  const std::optional<std::int32_t> heroId = sources.heroId ? sources.heroId(heroUID) : std::nullopt;
  if (!heroId || !config::ArtifactTable::Instance().Get(*heroId)) return false;
  const std::optional<ArtifactRecord> record = sources.artifact ? sources.artifact(heroUID) : std::nullopt;
  // A hero without a record is judged by the cost of level 1, one at level 4 by level 5. HeldSum
  // adds the one without overflowing at the largest int.
  const config::ArtifactLevel* next =
      config::ArtifactLevelTable::Instance().Get(record ? core::ServerNumber::HeldSum(record->Level, 1) : 1);
  if (!next) return false;
  if (!next->NeedMinLevel.empty()) {
    if (next->NeedMinLevel.size() < 2) {
      core::Log::Error("[RedDotHelper] ArtifactLevel " + std::to_string(next->Level) + ": NeedMinLevel needs two numbers");
      return false;
    }
    // The row stores the number first and the level second, the callback takes them the other way
    // round: "1,2" asks for one artifact of level 2 as canLvUp(2, 1). An empty slot fails the
    // rule.
    if (!sources.canLvUp || !sources.canLvUp(next->NeedMinLevel[1], next->NeedMinLevel[0])) return false;
  }
  // CalCanUp takes this as an argument, but only its yes or no is used here.
  ItemHelper::NeedItems need;
  return ItemHelper::CalCanUp(agent, next->NeedItems, &need);
}

bool RedDotHelper::CheckHeroArtifactStar(core::GameAgentBase& agent, const std::string& heroUID, bool checkSkill) {
  auto& sources = RedDotSources::Get();
  const bool follower = sources.isFollowerHero && sources.isFollowerHero(heroUID);
  if (follower || !detail_RedDotHelper::Unlocked(agent, config::SystemUnlockID::Artifact)) {
    // For a follower the skill slots are the only possible dot, and only when the caller wants
    // them. A locked hero that is no follower gets false from the same expression.
    return checkSkill && follower && CheckSkillRedDot(heroUID);
  }
  if (!sources.hasArtifactData || !sources.hasArtifactData()) return false;
  const std::optional<std::int32_t> heroId = sources.heroId ? sources.heroId(heroUID) : std::nullopt;
  if (!heroId || !config::ArtifactTable::Instance().Get(*heroId)) return false;
  const std::optional<ArtifactRecord> record = sources.artifact ? sources.artifact(heroUID) : std::nullopt;
  // Unlike the level check, a hero without a record has no star dot.
  if (!record) return false;
  const std::int32_t nextStar = core::ServerNumber::HeldSum(record->Star, 1);
  const config::ArtifactStar* next = config::ArtifactStarTable::Instance().Get(nextStar);
  // Both limits must hold, so a table row above MaxStar does not light the dot.
  if (!next || nextStar > config::ArtifactStarTable::Instance().MaxStar) return false;
  // Tested before the star's rule and cost, so an open skill slot shows even when the next star
  // cannot be paid.
  if (checkSkill && CheckSkillRedDot(heroUID)) return true;
  if (!next->NeedMinStar.empty()) {
    if (next->NeedMinStar.size() < 2) {
      core::Log::Error("[RedDotHelper] ArtifactStar " + std::to_string(nextStar) + ": NeedMinStar needs two numbers");
      return false;
    }
    // Number first, star second, swapped for the callback just as in the level check.
    if (!sources.canStarUp || !sources.canStarUp(next->NeedMinStar[1], next->NeedMinStar[0])) return false;
  }
  ItemHelper::NeedItems need;
  return ItemHelper::CalCanUp(agent, next->NeedItems, &need);
}

bool RedDotHelper::CheckSkillRedDot(const std::string& heroUID) {
  auto& sources = RedDotSources::Get();
  const std::optional<ArtifactRecord> record = sources.artifact ? sources.artifact(heroUID) : std::nullopt;
  if (!record) return false;
  const std::int32_t s = record->Star;
  // Every ten stars give one slot. At 20 stars with one skill chosen, 1 < 2 holds and an unset
  // mark reads -1, so the dot shows; storing the mark 2 hides it until 30 stars make it 3. The key
  // ends in the uid, so each hero has its own mark.
  return s >= 10 && record->SkillCount < s / 10 &&
         player::UserLocalStorageHelper::GetInt("HeroArtifactStarBase" + heroUID, -1) < s / 10;
}

}  // namespace item
