/*
 * Answers the travel screens' questions from the agent's TravelData node and turns the player's
 * answers into TravelRequest messages that go out through that node's SendReq. House checks
 * combine the node's house record with the level and event tables, where a missing next-level row
 * marks the top level. The two display settings bypass the node and live in local storage. Buff
 * texts are formatted from a config row, but only after its placeholders have been checked against
 * the number of values supplied.
 */
#include "companion/travel/TravelHelper.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "companion/CompanionServices.h"
#include "companion/travel/TravelData.h"
#include "config/ActivitySeasonTable.h"
#include "config/TravelAdditionTable.h"
#include "config/TravelEventTable.h"
#include "config/TravelHouseLevelTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "item/ItemHelper.h"
#include "net/ServerTime.h"
#include "player/UserLocalStorageHelper.h"

namespace companion {

namespace detail_TravelHelper {

constexpr const char* kSpeedKey = "TravelSpeed";
constexpr const char* kSkipKey = "TravelSkip";

TravelData& TravelNode(core::GameAgentBase& agent) { return agent.Get<TravelData>(); }

// Every placeholder of the composite format text parses and names one of `count` values.
bool FitsArguments(std::string_view text, std::size_t count) {
  // One pass from left to right, with doubled braces skipped as literal text. With two values "{0}
  // of {1}" passes and "{2}" fails, while "{{0}}" holds no placeholder and passes for any count.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '}') {
      if (i + 1 < text.size() && text[i + 1] == '}') {
        ++i;
        continue;
      }
      return false;
    }
    if (c != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    std::size_t index = 0;
    bool digits = false;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      index = index * 10 + static_cast<std::size_t>(text[j] - '0');
      digits = true;
      ++j;
      // Checked after each digit, so a long run of digits is rejected before index can overflow.
      if (index > 1000000) return false;
    }
    // Whatever stands between the digits and the closing brace, such as ":F1" in "{0:F1}", is
    // accepted unless it contains another opening brace.
    const std::size_t close = text.find('}', j);
    if (!digits || close == std::string_view::npos) return false;
    if (text.substr(j, close - j).find('{') != std::string_view::npos) return false;
    if (index >= count) return false;
    // Resumes on the closing brace, which the loop's increment then steps over; otherwise it would
    // be taken for a stray one.
    i = close;
  }
  return true;
}

std::string JoinValues(const std::vector<double>& values) {
  std::string out;
  for (double v : values) out += (out.empty() ? "" : ",") + core::CompositeFormat::Format("{0}", v);
  return out;
}

// Whole days since the epoch for a Unix time in seconds: 86399 gives 0 and 86400 gives 1.
std::int64_t DayOf(double seconds) { return static_cast<std::int64_t>(std::trunc(seconds / 60.0 / 60.0 / 24.0)); }

}  // namespace detail_TravelHelper

using namespace detail_TravelHelper;

std::int32_t TravelHelper::SeasonID() { return CompanionServices::Get().ActivitySeasonId(); }

const config::ActivitySeason* TravelHelper::SeasonConfig() { return config::ActivitySeasonTable::Instance().Get(SeasonID()); }

std::int32_t TravelHelper::GetCurGridID(core::GameAgentBase& agent) { return TravelNode(agent).StepID; }

std::int32_t TravelHelper::GetLastDicePoint(core::GameAgentBase& agent) { return TravelNode(agent).LastDicePoint(); }

pbproto::TravelType TravelHelper::GetCurEventType(core::GameAgentBase& agent) { return TravelNode(agent).CurEventType(); }

std::int32_t TravelHelper::GetCurEventID(core::GameAgentBase& agent) { return TravelNode(agent).CurEventID(); }

pbproto::TravelHouseInfo& TravelHelper::GetTravelHouseInfo(core::GameAgentBase& agent, std::int32_t id) {
  return TravelNode(agent).GetHouseInfo(id);
}

bool TravelHelper::IsHouseFullMaxLv(core::GameAgentBase& agent, std::int32_t id) {
  // By the header's contract this lookup adds an unseen house, so even this query can change the
  // travel data. A house at level 3 is full when the table has no row for level 4; an id without
  // any rows therefore also counts as full.
  const pbproto::TravelHouseInfo& house = GetTravelHouseInfo(agent, id);
  return config::TravelHouseLevelTable::Instance().Get(id, core::ServerNumber::HeldSum(house.Lv, 1)) == nullptr;
}

bool TravelHelper::IsEventHouseFullMaxLv(core::GameAgentBase& agent, std::int32_t eventID, pbproto::TravelType eventType,
                                         std::int32_t* houseID) {
  std::int32_t ignored = 0;
  std::int32_t& house = houseID ? *houseID : ignored;
  // Cleared before the early returns, so the caller never reads a stale id after a false result.
  // False can mean another event type, a missing event row or a house that can still rise.
  house = 0;
  if (eventType != pbproto::TravelType::TravelHouse) return false;
  const config::TravelEvent* row = config::TravelEventTable::Instance().Get(eventID);
  if (row == nullptr) return false;
  house = row->ParamList.empty() ? 0 : core::ServerNumber::Or<std::int32_t>(row->ParamList.front(), 0, "travel house id");
  return IsHouseFullMaxLv(agent, house);
}

bool TravelHelper::CanHouseUpgradeShow(core::GameAgentBase& agent, std::int32_t houseId) {
  const pbproto::TravelHouseInfo& house = GetTravelHouseInfo(agent, houseId);
  const config::TravelHouseLevel* next =
      config::TravelHouseLevelTable::Instance().Get(houseId, core::ServerNumber::HeldSum(house.Lv, 1));
  if (next == nullptr) return false;  // no next level: no offer
  item::ItemHelper::NeedItems missing;
  const bool affordable = item::ItemHelper::CalCanUp(agent, next->UpgradeCost, &missing);
  // Calendar days are compared, not elapsed time: a popup at 86390 and a present time of 86410 are
  // twenty seconds apart but fall on days 0 and 1, so the offer may show again.
  const double now = static_cast<double>(agent.Get<net::ServerTime>().unixTime);
  const double popup = static_cast<double>(house.PopupTime());
  return affordable && DayOf(now) != DayOf(popup);
}

void TravelHelper::SendSelectReq(core::GameAgentBase& agent, bool agree) {
  pbproto::TravelRequest req;
  req.reqType = pbproto::TravelRequestType::TravelReqChoice;
  // Agreeing builds the same request as SendSelectIntParam with the single id 1, since both use
  // TravelReqChoice.
  req.intParam = {agree ? 1 : 0};
  TravelNode(agent).SendReq(req);
}

void TravelHelper::SendSelectIntParam(core::GameAgentBase& agent, const std::vector<std::int32_t>& ids) {
  pbproto::TravelRequest req;
  req.reqType = pbproto::TravelRequestType::TravelReqChoice;
  req.intParam = ids;
  TravelNode(agent).SendReq(req);
}

void TravelHelper::SendNoMentionToday(core::GameAgentBase& agent, std::int32_t buildingId) {
  pbproto::TravelRequest req;
  // No popup time is set here; CanHouseUpgradeShow turns false through this only once the house's
  // PopupTime falls on the current day.
  req.reqType = pbproto::TravelRequestType::TravelReqNoPopup;
  req.intParam = {buildingId};
  TravelNode(agent).SendReq(req);
}

std::int32_t TravelHelper::GetSettingOnOfSpeed() { return player::UserLocalStorageHelper::GetInt(kSpeedKey, 0); }

void TravelHelper::SetSettingOnOfSpeed(std::int32_t value) {
  // Stored as Permanent, whereas the skip setting below is stored as Temporary.
  player::UserLocalStorageHelper::SetInt(kSpeedKey, value, core::DataValidityType::Permanent);
}

// Any stored value other than 0 reads as true, while the speed getter hands back the raw integer.
bool TravelHelper::GetSettingOnOfSkipAni() { return player::UserLocalStorageHelper::GetInt(kSkipKey, 0) != 0; }

void TravelHelper::SetSettingOnOfSkipAni(std::int32_t value) {
  player::UserLocalStorageHelper::SetInt(kSkipKey, value, core::DataValidityType::Temporary);
}

std::string TravelHelper::GetAdditionDesc(const config::TravelAddition& cfg, const std::vector<double>& param) {
  // Only the indexes used by the text matter, so surplus values are fine: "+{0}" accepts two
  // values but not an empty list.
  if (!FitsArguments(cfg.AwardTip, param.size())) {
    core::Log::Error("[TravelDialog]  AwardTip 参数不匹配  Config_AddtionID: " + std::to_string(cfg.ID) + " " +
                     std::string(pbproto::EnumName(cfg.Type)) + " AwardTip : " + cfg.AwardTip + "  Param :" + JoinValues(param));
    return std::string();
  }
  // Owns the arguments that the span views, so it has to outlive the Format call.
  std::vector<core::FormatArg> args(param.begin(), param.end());
  return core::CompositeFormat::Format(cfg.AwardTip, std::span<const core::FormatArg>(args.data(), args.size()));
}

}  // namespace companion
