/*
 * Answers season questions from three sources: the season config tables, the player and pass data
 * nodes, and the callbacks in SeasonServices. A missing table, record or callback gives a neutral
 * answer, such as false, zero or an empty string, though IsBPOver and IsDuringSeason then answer
 * true. Red dots look for quests whose reward waits to be claimed, while progress also counts
 * those already rewarded. The two claim methods only send a request on the main connection and
 * change no local state. The pre-order season is the one value stored here, written by the
 * server's push and read by IsPreverBuy.
 */
#include "commerce/SeasonData.h"

#include <algorithm>

#include "commerce/BattlePassData.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivityLivenessTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonPreviewRewardTable.h"
#include "config/ActivitySeasonTable.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/params/Commerce.h"
#include "data/params/Commerce2.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"
#include "player/PlayerData.h"

namespace commerce {

namespace detail_SeasonData {

// Gives null both for an unloaded table and for an unknown id, so callers need a single check
// before they use the season's own tables.
const config::ActivitySeason* Season(std::int32_t seasonId) {
  const config::ActivitySeasonTable& table = config::ActivitySeasonTable::Instance();
  return table.IsLoaded() ? table.Get(seasonId) : nullptr;
}

// Calling an empty std::function throws, so an unset callback is turned into an empty list here.
std::vector<pbproto::QuestInfo> Quests(std::int32_t type, std::int32_t seasonId, std::int32_t questSub, bool includePreQuest) {
  const auto& list = SeasonServices::Get().questList;
  return list ? list(type, seasonId, questSub, includePreQuest) : std::vector<pbproto::QuestInfo>{};
}

// Counts a quest whose reward was already taken, so progress does not drop after a claim.
// Claimable below turns false at that point, which puts the red dot out.
bool Done(const pbproto::QuestInfo& quest) {
  return quest.State == pbproto::QuestStateType::QuestStateComplete || quest.State == pbproto::QuestStateType::QuestStateAward;
}
bool Claimable(const pbproto::QuestInfo& quest) { return quest.State == pbproto::QuestStateType::QuestStateComplete; }

constexpr std::int32_t kTargetQuests = 1;
constexpr std::int32_t kLivenessQuests = 2;
constexpr auto kSeasonRise = static_cast<std::int32_t>(pbproto::QuestSubType::QuestSubSeasonRise);

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace detail_SeasonData

namespace sdh = detail_SeasonData;

// Created on the first call and shared by the whole process. Reset assigns over this same object,
// so references to it stay valid.
SeasonServices& SeasonServices::Get() {
  static SeasonServices services;
  return services;
}

// The pushed season replaces the stored one as it is; a pushed 0 therefore makes IsPreverBuy false
// again.
void SeasonData::OnBattlePassPreOrderNotify(const pbproto::BattlePassPreOrderNotify& notify) {
  SetDirty();
  season = notify.Season;
}

std::int32_t SeasonHelper::GetSeason(core::GameAgentBase& agent) { return agent.Get<player::PlayerData>().GetSeasonID(); }

// The threshold season itself counts, as it does in CheckIsMoreThanBeautySeason.
bool SeasonHelper::CheckIsMoreThanSlgSeason(core::GameAgentBase& agent) {
  return GetSeason(agent) >= config::ClientParameterTable::SlgSeasonTargetShow;
}

bool SeasonHelper::CheckIsMoreThanBeautySeason(core::GameAgentBase& agent) {
  return GetSeason(agent) >= config::ClientParameterTable::BeautySeasonTargetShow;
}

std::int64_t SeasonHelper::GetSeasonLivenessValue(core::GameAgentBase& agent) {
  const player::PlayerData& player = agent.Get<player::PlayerData>();
  return player.HasProfile() ? player.info.SeasonLiveness() : 0;
}

std::string SeasonHelper::GetSeasonLivenessIconByValue(std::int64_t value, std::int32_t seasonId) {
  const config::ActivitySeason* season = sdh::Season(seasonId);
  if (!season || !season->ActivityLivenessTable() || !season->ActivityLivenessTable()->IsLoaded()) return {};
  std::string icon;
  // The last row reached wins, so the rows must be in ascending order of Value. With thresholds 0,
  // 100 and 300, a value of 150 passes the first two and keeps the icon of 100.
  for (const config::ActivityLiveness& row : season->ActivityLivenessTable()->RawData()) {
    if (row.Value <= value) icon = row.Icon;
  }
  return icon;
}

std::string SeasonHelper::GetShowSeasonLivenessIcon(core::GameAgentBase& agent, std::int32_t seasonId) {
  return GetSeasonLivenessIconByValue(GetSeasonLivenessValue(agent), seasonId);
}

float SeasonHelper::GetSeasonTaskProgressByIndex(std::int32_t group, std::int32_t seasonId) {
  const std::vector<pbproto::QuestInfo> quests = sdh::Quests(sdh::kTargetQuests, seasonId, group, true);
  // Avoids dividing zero by zero for a tab without quests. Otherwise two done quests out of four
  // give 0.5.
  if (quests.empty()) return 0.0f;
  return static_cast<float>(GetCompleteTaskCount(quests)) / static_cast<float>(quests.size());
}

bool SeasonHelper::CheckSeasonTaskRedDot(std::int32_t group, std::int32_t seasonId) {
  // Prerequisite quests are left out here, unlike in the progress above, so a claimable
  // prerequisite does not light the tab.
  const std::vector<pbproto::QuestInfo> quests = sdh::Quests(sdh::kTargetQuests, seasonId, group, false);
  return std::any_of(quests.begin(), quests.end(), sdh::Claimable);
}

bool SeasonHelper::CheckSeasonButtonRedDot(std::int32_t nStart, std::int32_t nEnd, std::int32_t seasonId) {
  const std::vector<pbproto::QuestInfo> quests = sdh::Quests(sdh::kLivenessQuests, seasonId, sdh::kSeasonRise, false);
  // The caller's page bounds come from the same list; a range past it is cut to the list.
  const auto end = std::min<std::int64_t>(nEnd, static_cast<std::int64_t>(quests.size()));
  // A negative start is raised to 0, so the range -2 to 10 over four quests visits positions 0 to
  // 3. An empty or reversed range gives false.
  for (std::int64_t i = std::max<std::int32_t>(nStart, 0); i < end; ++i) {
    if (sdh::Claimable(quests[static_cast<std::size_t>(i)])) return true;
  }
  return false;
}

bool SeasonHelper::CheckSeasonTargetRedDot(core::GameAgentBase& agent, std::int32_t seasonId) {
  // The tab count and the sub type list switch at separate season thresholds, so each combination
  // of the two can occur.
  std::int32_t count = config::ClientParameterTable::SeasonTargetTabCount;
  const auto* subTypes = &config::ClientParameterTable::SeasonTargetQuestSubType;
  if (CheckIsMoreThanSlgSeason(agent)) count = config::ClientParameterTable::SeasonTargetTabCountS4;
  if (CheckIsMoreThanBeautySeason(agent)) subTypes = &config::ClientParameterTable::SeasonS8TargetQuestSubType;
  // A negative count is raised to 0 before the cast, as it would otherwise become a huge unsigned
  // number. The list size is the other limit: a count of 5 with four sub types checks four tabs.
  const std::size_t tabs = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), subTypes->size());
  for (std::size_t i = 0; i < tabs; ++i) {
    if (CheckSeasonTaskRedDot(static_cast<std::int32_t>((*subTypes)[i]), seasonId)) return true;
  }
  const std::vector<pbproto::QuestInfo> liveness = sdh::Quests(sdh::kLivenessQuests, seasonId, sdh::kSeasonRise, false);
  return std::any_of(liveness.begin(), liveness.end(), sdh::Claimable);
}

std::int32_t SeasonHelper::GetCompleteTaskCount(const std::vector<pbproto::QuestInfo>& questInfos) {
  return static_cast<std::int32_t>(std::count_if(questInfos.begin(), questInfos.end(), sdh::Done));
}

bool SeasonHelper::IsDuringSeason(std::int32_t seasonId) {
  const auto& start = SeasonServices::Get().startTime;
  // Without a callback or a loop the start is 0, which any current time exceeds, so the answer is
  // true. The comparison is strict, so the starting second itself still gives false, and the
  // loop's end plays no part.
  const auto startTime = static_cast<std::uint32_t>(start ? start(seasonId) : 0);
  return static_cast<std::uint32_t>(net::ServerTimeHelper::unixTime()) > startTime;
}

bool SeasonHelper::IsPreverBuy(core::GameAgentBase& agent) { return agent.Get<SeasonData>().season != 0; }

void SeasonHelper::GetSeasonPreviewDailyAward(core::GameAgentBase& agent, std::int32_t activityId, std::int32_t Turn,
                                              std::int32_t DayId) {
  pbproto::ActivitySeasonPreviewReceiveRequest req;
  req.ActivityID = activityId;
  req.Turn = Turn;
  req.DayID = DayId;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

std::optional<std::int32_t> SeasonHelper::GetSeasonPreviewDay(std::int32_t seasonId) {
  const auto& loop = SeasonServices::Get().loopInfo;
  const pbproto::ActivityLoopInfo* info = loop ? loop(seasonId) : nullptr;
  if (!info) return std::nullopt;
  return PreviewDayOf(core::GameTime::UnixTimeSeconds(), info->StartTime);
}

std::int32_t SeasonHelper::PreviewDayOf(std::int64_t now, std::uint32_t startTime) {
  // Days are counted in blocks of 86400 seconds from the start, not from midnight: 86399 seconds
  // elapsed is still day 1, and 86400 is day 2.
  const auto elapsed = static_cast<std::int32_t>(now - static_cast<std::int64_t>(startTime));
  return elapsed / 86400 + 1;
}

bool SeasonHelper::GetSeasonPreviewDailyAwardRedDot(std::int32_t seasonId) {
  const config::ActivitySeason* season = sdh::Season(seasonId);
  if (!season) return false;
  const std::optional<std::int32_t> day = GetSeasonPreviewDay(seasonId);
  if (!day) return false;
  const auto& received = SeasonServices::Get().previewReceivedDays;
  const std::optional<std::vector<std::int32_t>> days = received ? received() : std::nullopt;
  // An absent list of claimed days counts as nothing claimed, so the check goes on to the reward
  // table.
  if (days && sdh::Contains(*days, *day)) return false;
  const config::ActivitySeasonPreviewRewardTable* rewards = season->ActivitySeasonPreviewRewardTable();
  // A day without a reward row, such as one after the last configured day, shows no dot.
  return rewards && rewards->IsLoaded() && rewards->Get(*day) != nullptr;
}

// The id is the season's row id, while the request carries the pass id from the player's record.
// For a record at level 2 with free level 1 claimed, reqType 1 skips level 1, takes level 2 and
// leaves the higher ones, so it sends the list 2.
void SeasonHelper::GetBPAward(core::GameAgentBase& agent, std::int32_t reqType, std::int32_t id, std::int32_t type) {
  const config::ActivitySeason* season = sdh::Season(id);
  if (!season || !season->ActivityBattlePassTable() || !season->ActivityBattlePassTable()->IsLoaded()) return;
  // The season pass's levels are the table's rows of its kind, as the pass component lists them:
  // a row of another pass in the same table is neither this pass's record nor one of its levels.
  const std::vector<config::BattlePass>& rows = season->ActivityBattlePassTable()->SeasonBattlePass();
  if (rows.empty()) return;
  // The first row's ID finds the record for the whole pass, so the empty check above has to come
  // first.
  const pbproto::BattlePassInfo* info = agent.Get<BattlePassData>().GetInfo(rows.front().ID);
  if (!info) return;
  std::vector<std::int32_t> levels;
  for (const config::BattlePass& row : rows) {
    if (type != static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassSeason)) continue;
    if (reqType == 1) {
      if (sdh::Contains(info->DrawLevel, row.Index)) continue;
    } else if (reqType == 2) {
      // The paid line has its own claimed list and yields no level until it is unlocked.
      if (!info->Level2Unlock) continue;
      if (sdh::Contains(info->DrawLevel2, row.Index)) continue;
    } else {
      continue;
    }
    if (row.Index <= info->Index) levels.push_back(row.Index);
  }
  pbproto::BattlePassRequest req;
  req.reqType = static_cast<pbproto::BattlePassReqType>(reqType);
  req.Id = info->Id;
  req.level = std::move(levels);
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

bool SeasonHelper::IsBPOver(core::GameAgentBase& agent) {
  const auto& seasonPassId = BattlePassServices::Get().seasonBattlePassId;
  const std::int32_t id = seasonPassId ? seasonPassId() : 0;
  if (id < 1) return true;
  const pbproto::BattlePassInfo* info = agent.Get<BattlePassData>().GetInfo(id);
  if (!info) return true;
  // Widening to 64 bits before the subtraction lets a past expiry come out negative instead of
  // wrapping. The expiry second itself gives 0 and counts as over; one second earlier gives 1 and
  // does not.
  return static_cast<std::int64_t>(info->ExpireTime) - net::ServerTimeHelper::GetUnixTime(&agent) < 1;
}

config::BattlePass SeasonHelper::CellActPBToBP(std::int32_t id, std::int32_t type, std::int32_t index, std::int32_t value,
                                               const std::string& title, const std::vector<std::int32_t>& award1,
                                               const std::vector<std::int32_t>& award2, std::int32_t phaseAward) {
  // Fields of the record not set below keep their defaults, and the type number is cast without a
  // range check.
  config::BattlePass pass;
  pass.ID = id;
  pass.Type = static_cast<pbproto::BattlePassType>(type);
  pass.Index = index;
  pass.Value = value;
  pass.Title = title;
  pass.Award1 = award1;
  pass.Award2 = award2;
  pass.PhaseAward = phaseAward;
  return pass;
}

}  // namespace commerce

// Binds the push to its handler. It stands outside the namespace, hence the qualified names;
// without it the pre-order season would stay 0.
NET_PROTO_EVENTS(commerce::SeasonData, &commerce::SeasonData::OnBattlePassPreOrderNotify)
