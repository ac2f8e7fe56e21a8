// The season hub's rank operations: the pushed lists, the rank request and award, the rank
// types of a page and the rank-award red dots.
#include "activity/ActivitySend.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateRankData.h"
#include "config/ActivityLoop.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivityRankRouteTable.h"
#include "config/ActivitySeason.h"
#include "core/GameAgent.h"
#include "net/ServerTimeHelper.h"

namespace activity {

namespace {

// Null while there is no default agent; the two getters below turn that into no list and no own
// rank.
const ActivityTemplateRankData* Ranks() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<ActivityTemplateRankData>() : nullptr;
}

// Opens just after EndTime and closes after ClosedTime. With 5000 and 9000, a clock at 5000 is too
// early, 5001 and 9000 are inside, and 9001 is too late. Both bounds are widened to the clock's
// signed 64-bit type before comparing.
bool InClaimWindow(const pbproto::ActivityLoopInfo& info) {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  return static_cast<std::int64_t>(info.EndTime) < now && now <= static_cast<std::int64_t>(info.ClosedTime);
}

// An own rank above 0 is enough. Without one, the season still qualifies if its award config also
// pays participants, whatever the rank type.
bool Qualifies(pbproto::RankType type, std::int32_t seasonID) {
  const pbproto::RankInfo* mine = ActivityTemplateHelper::GetMyRank(type);
  return (mine && mine->Rank > 0) || ActivityTemplateHelper::HasRankTakeInAwardCfg(seasonID);
}

}  // namespace

// Refills the member vector on each call, so begin() has to run before the end of the range is
// read, as a range-for does. A second begin() invalidates iterators taken earlier.
std::vector<pbproto::RankType>::const_iterator ActivityTemplateHelper::RankTypes::begin() {
  types_.clear();
  const config::ActivitySeason* season = GetSeasonConfig(seasonID_);
  if (season) {
    const config::ActivityRankRouteTable* routes = season->ActivityRankRoute();
    if (routes && !routes->RawData().empty()) {
      // Once route rows exist the loop's rank type is not used as a fallback, so extra id 0 or an
      // id without a row gives an empty range.
      if (extraID_ > 0) {
        if (const config::ActivityRankRoute* route = routes->Get(extraID_)) types_.push_back(route->RankType);
      }
    } else if (const config::ActivityLoop* loop = GetLoopConfig(seasonID_)) {
      types_.push_back(loop->RankType);
    }
  }
  return types_.begin();
}

const std::vector<pbproto::RankInfo>* ActivityTemplateHelper::GetRankList(pbproto::RankType rankType) {
  const ActivityTemplateRankData* ranks = Ranks();
  return ranks ? ranks->GetRankInfos(rankType) : nullptr;
}

const pbproto::RankInfo* ActivityTemplateHelper::GetMyRank(pbproto::RankType rankType) {
  const ActivityTemplateRankData* ranks = Ranks();
  return ranks ? ranks->GetMyRankInfo(rankType) : nullptr;
}

// The loop row supplies the rank type and the season row the activity and turn, so both must
// exist. The loop's type is asked for even when the season has route rows.
void ActivityTemplateHelper::CallSerRank(std::int32_t id) {
  const config::ActivitySeason* season = GetSeasonConfig(id);
  const config::ActivityLoop* loop = GetLoopConfig(id);
  if (!season || !loop) return;
  if (const auto& req = ActivityServices::Get().rank.reqList) req(loop->RankType, season->ActivityID, season->Turn);
}

void ActivityTemplateHelper::RankAwardGet(std::int32_t activityId, std::int32_t rankType) {
  pbproto::ActivityLoopRequest req;
  req.reqType = pbproto::ActivityLoopRequestType::ActivityLoopRequestDraw;
  req.ActivityID = activityId;
  // Only the first parameter is set; the second stays unset and is left out of the bytes.
  req.SetParam1(rankType);
  SendOnMain(req);
}

pbproto::RankType ActivityTemplateHelper::GetRankType(std::int32_t seasonID, std::int32_t, std::int32_t extraID, bool& isDay) {
  // Written before the first return, so a value left over from an earlier call cannot survive a
  // failed lookup.
  isDay = false;
  const config::ActivitySeason* season = GetSeasonConfig(seasonID);
  if (!season) return pbproto::RankType{};
  const config::ActivityRankRouteTable* routes = season->ActivityRankRoute();
  if (!routes || routes->RawData().empty()) {
    const config::ActivityLoop* loop = GetLoopConfig(seasonID);
    return loop ? loop->RankType : pbproto::RankType{};
  }
  const config::ActivityRankRoute* route = routes->Get(extraID);
  if (!route) return pbproto::RankType{};
  isDay = route->isDay == 1;
  return route->RankType;
}

bool ActivityTemplateHelper::HasRankTakeInAwardCfg(std::int32_t seasonID) {
  const config::ActivitySeason* season = GetSeasonConfig(seasonID);
  if (!season || !season->ActivityLoopTable() || season->ActivityLoopTable()->RawData().empty()) return false;
  // Judges by the first loop row alone: an Award of "1,2" counts as a participation award, a
  // single entry does not.
  return season->ActivityLoopTable()->RawData().front().Award.size() > 1;
}

// Goes by the season-wide IsDraw flag and needs every rank type of the page to qualify; one that
// does not turns the dot off.
bool ActivityTemplateHelper::HadRankAward(std::int32_t seasonID, std::int32_t extraID) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(seasonID);
  if (!info || info->IsDraw || !InClaimWindow(*info)) return false;
  bool any = false;
  for (pbproto::RankType type : GetRankTypes(seasonID, extraID)) {
    any = true;
    if (!Qualifies(type, seasonID)) return false;
  }
  // An empty range reaches this line without a failed check, so the flag keeps a page with no rank
  // type from showing a dot.
  return any;
}

// Resolves one rank type and checks whether that type was taken, so other types of the same season
// can still show their dot.
bool ActivityTemplateHelper::HadRankAward(std::int32_t seasonID, std::int32_t subID, std::int32_t extraID) {
  const pbproto::ActivityLoopInfo* info = GetLoopInfo(seasonID);
  if (!info) return false;
  bool isDay = false;
  const pbproto::RankType type = GetRankType(seasonID, subID, extraID, isDay);
  if (IsDraw(info, static_cast<std::int32_t>(type))) return false;
  return InClaimWindow(*info) && Qualifies(type, seasonID);
}

}  // namespace activity
