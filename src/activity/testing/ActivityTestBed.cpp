#include "activity/testing/ActivityTestBed.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "activity/ActivitySpringMonsterData.h"
#include "activity/ActivityTabData.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateRankData.h"
#include "activity/ServerListPresenter.h"
#include "activity/events/DiamondReturnData.h"
#include "activity/events/ParadiseData.h"
#include "activity/events/RechargeData.h"
#include "commerce/PayInfoData.h"
#include "config/ActivitySeasonTable.h"
#include "core/GameAgent.h"
#include "data/TableManager.h"
#include "net/ServerTimeHelper.h"
#include "quest/model/QuestData.h"

namespace activity {

namespace detail_ActivityTestBed {
// The server zone before each living bed, restored when it goes.
std::vector<int>& SavedServerZones() {
  static std::vector<int> zones;
  return zones;
}
}  // namespace detail_ActivityTestBed

ActivityTestBed::ActivityTestBed(std::vector<std::string> scripts) : home_(std::move(scripts)) {
  ActivityTemplateData::ActivitySeasonId = -1;
  // The activity scripts' login carries no zone: the server zone is UTC, whatever an earlier
  // test's login left.
  detail_ActivityTestBed::SavedServerZones().push_back(net::ServerTimeHelper::SerTzong);
  net::ServerTimeHelper::SerTzong = 0;
  // The nest cache is process-wide: a season path that an earlier test's screens loaded would
  // hand this test's pages that test's nested tables instead of the season rows built here.
  data::TableManager::Instance().Clear();
  // The nodes join the agent before the login, so that its pushes reach them.
  Agent().Get<ActivityTemplateData>();
  Agent().Get<ServerListPresenter>();
  Agent().Get<ActivityTabData>();
  Agent().Get<ActivityTemplateRankData>();
  Agent().Get<ActivitySpringMonsterData>();
  Agent().Get<ActivityDropsData>();
  Agent().Get<ActivityRandomShopData>();
  Agent().Get<RechargeData>();
  Agent().Get<DiamondReturnData>();
  Agent().Get<ParadiseData>();
  Agent().Get<ParadiseSignInData>();
  Agent().Get<quest::QuestData>();
  Agent().Get<commerce::PayInfoData>();
}

ActivityTestBed::~ActivityTestBed() {
  config::ActivitySeasonTable::Instance().Unload();
  ActivityTemplateData::ActivitySeasonId = -1;
  auto& zones = detail_ActivityTestBed::SavedServerZones();
  if (!zones.empty()) {
    net::ServerTimeHelper::SerTzong = zones.back();
    zones.pop_back();
  }
}

void ActivityTestBed::Seasons(std::string_view csv) { player::LoadCsvText(config::ActivitySeasonTable::Instance(), csv); }

config::ActivitySeason& ActivityTestBed::Season(std::int32_t seasonId) {
  const config::ActivitySeason* row = config::ActivitySeasonTable::Instance().Get(seasonId);
  if (!row) throw std::logic_error("no ActivitySeason row " + std::to_string(seasonId));
  return const_cast<config::ActivitySeason&>(*row);
}

bool ActivityTestBed::PushQuests(const std::vector<std::tuple<int, int, long long>>& quests) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [id, state, progress] : quests) list.push_back({{"QuestID", id}, {"State", state}, {"Progress", progress}});
  return Deliver("QuestNotify", nlohmann::json{{"isInit", true}, {"infoList", list}}.dump());
}

std::string ActivityTestBed::LoopJson(const std::vector<SeasonRecord>& records, bool isInit) {
  nlohmann::json list = nlohmann::json::array();
  for (const SeasonRecord& r : records) {
    list.push_back({{"ActivityID", r.ActivityID},
                    {"Turn", r.Turn},
                    {"StartTime", r.StartTime},
                    {"ClosedTime", r.ClosedTime},
                    {"EndTime", r.EndTime},
                    {"IsDraw", r.IsDraw},
                    {"ID", r.ID},
                    {"Value", r.Value},
                    {"Value2", r.Value2},
                    {"DrawList", r.DrawList},
                    {"IsClanPay", r.IsClanPay}});
  }
  return nlohmann::json{{"infoList", list}, {"isInit", isInit}}.dump();
}

}  // namespace activity
