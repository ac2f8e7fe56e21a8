/*
 * Takes in the pushed score and opening records, keeps the last of each and marks the matching
 * dirty flag, so that a reader can refresh just the part that changed. A score update also leaves
 * a before/after pair when the total rises. The two opening records share one flag, and the
 * arrival of either logs the opening state afresh. The getters answer from the stored records.
 */
#include "camp/buildings/SlgBSumData.h"

#include <string>

#include "camp/buildings/SlgBuildingHelper.h"
#include "config/rules/Camp.h"
#include "core/Log.h"
#include "core/StringHelper.h"
#include "net/LoginHelper.h"
#include "net/ProtoEvent.h"
#include "net/ServerTimeHelper.h"

namespace camp {

std::int64_t SlgBSumData::GetSlgOpenTime() const { return openNotify ? openNotify->OpenTimestamp : 0; }

bool SlgBSumData::IsSlgTmpClose() const { return unlockNotify && unlockNotify->IsAllClose; }

bool SlgBSumData::IsSlgWorldTmpClose() const { return unlockNotify && unlockNotify->IsWorldClose; }

void SlgBSumData::OnScoreNotify(const pbproto::CampScoreUpdateNotify& msg) {
  const std::int64_t before = totalScore;
  // Must run before totalScore is overwritten below. The login snapshot is no rise: going from 0
  // to 5000 with isInit records nothing, a later 5000 to 5200 records {5000, 5200}, and an equal
  // or lower total records nothing.
  if (!msg.isInit && before < msg.totalScore) ScoreRises.emplace_back(before, msg.totalScore);
  totalScore = msg.totalScore;
  totalLearnScore = msg.totalLearnScore;
  totalBuildScore = msg.totalBuildScore;
  HistoryMaxCoachPower = msg.historyMaxCoachScore();
  SetDirty(DirFlag::Score);
}

void SlgBSumData::LogOpen() const {
  const std::int64_t openTime = GetSlgOpenTime();
  const bool reached = net::ServerTimeHelper::unixTime() >= openTime;
  core::Log::Info(core::StringHelper::Format("[SlgOpen] Result:{0}   当前赛季：{1}/{2} Time {3}  BiggerThenNow {4}",
                                             std::vector<std::string>{SlgBuildingHelper::IsSlgOpend() ? "True" : "False",
                                                                      std::to_string(net::LoginHelper::GetSeasonID()),
                                                                      std::to_string(config::ParameterTable::SlgSystemOpenSeason),
                                                                      std::to_string(openTime), reached ? "True" : "False"}));
}

void SlgBSumData::OnSlgNotify(const pbproto::SlgOpenInfoNotify& msg) {
  openNotify = msg;
  SetDirty(DirFlag::OpenInfo);
  // Logs after the record is stored, because the logged time is read back from it.
  LogOpen();
}

void SlgBSumData::OnSlgUnlockNotify(const pbproto::SlgUnlockNotify& msg) {
  unlockNotify = msg;
  SetDirty(DirFlag::OpenInfo);
  LogOpen();
  core::Log::Info(std::string("[SlgOpen] Unlock ") + (msg.IsAllClose ? "True" : "False") +
                  "  World:" + (msg.IsWorldClose ? "True" : "False"));
}

void SlgBSumData::OnReset() {
  GameDataNode::OnReset();
  totalScore = 0;
  openNotify.reset();
  unlockNotify.reset();
  // Per-account state: another player's scores must not survive the login.
  totalLearnScore = 0;
  totalBuildScore = 0;
  HistoryMaxCoachPower = 0;
  ScoreRises.clear();
}

}  // namespace camp

NET_PROTO_EVENTS(camp::SlgBSumData, &camp::SlgBSumData::OnScoreNotify, &camp::SlgBSumData::OnSlgNotify,
                 &camp::SlgBSumData::OnSlgUnlockNotify)
