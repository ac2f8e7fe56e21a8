// The camp rules over the main city, the houses, production and the strategy
// layer's opening.
#include <cmath>
#include <numbers>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBFactoryData.h"
#include "camp/buildings/SlgBMainCityData.h"
#include "camp/buildings/SlgBSumData.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampCityHouseLevelTable.h"
#include "config/CampCityLevelTable.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "config/rules/Camp.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "hero/data/HeroData.h"
#include "net/LoginHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/hero.pb.h"

namespace camp {

// One instance for the whole process, built on the first call. Its members are hooks that other
// code assigns, so callers test a hook before they call it.
CampServices& CampServices::Get() {
  static CampServices services;
  return services;
}

namespace {

// The agent for the calls below that take none. It can be null, so each user tests it before
// reading data from it.
core::GameAgentBase* CityAgent() { return core::GameAgentBase::Default(); }

// The list belongs to the agent's data and is lent out. Null means no agent, which is different
// from an agent whose list is empty.
const std::vector<pbproto::CampCityHouseInfo>* Houses() {
  core::GameAgentBase* agent = CityAgent();
  return agent ? &agent->Get<SlgBCityHouseData>().CampCityHouseInfos : nullptr;
}

const SlgBSumData* Sum() {
  core::GameAgentBase* agent = CityAgent();
  return agent ? &agent->Get<SlgBSumData>() : nullptr;
}

}  // namespace

// ---- City and houses ----

const pbproto::CampCityInfo* SlgBuildingHelper::GetCampCityInfo() {
  core::GameAgentBase* agent = CityAgent();
  // Null either without an agent or while no city record is held. The callers below turn both
  // cases into 0.
  return agent ? agent->Get<SlgBMainCityData>().CampCityInfo.get() : nullptr;
}

std::int32_t SlgBuildingHelper::GetMainCityCampID() {
  const pbproto::CampCityInfo* city = GetCampCityInfo();
  return city ? city->CampId : 0;
}

// The camp id is read from the default agent's city record, the level from the agent passed in.
// Without a city record the lookup runs with camp id 0.
std::int32_t SlgBuildingHelper::GetMainCityLevel(Agent& agent) { return GetCampLevel(agent, GetMainCityCampID()); }

std::int32_t SlgBuildingHelper::GetMainCityMaxLevel(std::int32_t seasonID) {
  return config::CampCityLevelTable::Instance().GetSeasonMaxLevel(seasonID);
}

std::int64_t SlgBuildingHelper::GetCampCityTemoPeople() {
  const pbproto::CampCityInfo* city = GetCampCityInfo();
  return city ? city->TempPeople : 0;
}

// Returns the first house with this camp id, as a pointer into the agent's list; do not keep it
// across a change of that list.
const pbproto::CampCityHouseInfo* SlgBuildingHelper::GetCityHouseInfo(std::int32_t campId) {
  const auto* houses = Houses();
  if (!houses) return nullptr;
  for (const pbproto::CampCityHouseInfo& house : *houses) {
    if (house.CampId == campId) return &house;
  }
  return nullptr;
}

std::int64_t SlgBuildingHelper::GetAllHousePeople() {
  std::int64_t sum = 0;
  if (const auto* houses = Houses()) {
    // People is a server number, so the sum is held at the int64's ends instead of overflowing.
    for (const pbproto::CampCityHouseInfo& house : *houses) sum = core::ServerNumber::HeldSum<std::int64_t>(sum, house.People);
  }
  return sum;
}

// Sums the table's capacity for each house at its present level. Unlike the sum of people above,
// it reads the houses of the agent passed in. A house whose camp and level have no row adds
// nothing.
std::int64_t SlgBuildingHelper::GetAllHouseMaxPeople(Agent& agent) {
  std::int64_t sum = 0;
  const config::CampCityHouseLevelTable& levels = config::CampCityHouseLevelTable::Instance();
  for (const pbproto::CampCityHouseInfo& house : agent.Get<SlgBCityHouseData>().CampCityHouseInfos) {
    if (const config::CampCityHouseLevel* row = levels.Get(house.CampId, GetCampLevel(agent, house.CampId))) {
      sum += row->TempMaxPeople;
    }
  }
  return sum;
}

// The parameter is a flat list of season and limit pairs, and its last number doubles as the
// fallback. With 1, 500, 2, 800, season 2 gives 800 and season 3, which is not listed, gives 800
// too. A single number after the pairs serves as the fallback alone.
std::int32_t SlgBuildingHelper::GetSeasonPeopleLimit(std::int32_t season) {
  const std::vector<std::int32_t>& limits = config::ParameterTable::CampCitySeasonPeopleLimit;
  // This test must come before the return of back(), which is undefined on an empty list. The
  // static flag keeps repeated calls from filling the log.
  if (limits.empty()) {
    static bool logged = false;
    if (!logged) core::Log::Error("[Camp] CampCitySeasonPeopleLimit is empty: no season population limit");
    logged = true;
    return 0;
  }
  // The bound on i + 1 keeps the read of the limit inside the list when its length is odd.
  for (std::size_t i = 0; i + 1 < limits.size(); i += 2) {
    if (limits[i] == season) return limits[i + 1];
  }
  return limits.back();
}

bool SlgBuildingHelper::IsCityDataDirty() {
  core::GameAgentBase* agent = CityAgent();
  return agent && agent->Get<SlgBMainCityData>().IsDirty();
}

// A camp without a house record counts as not dirty.
bool SlgBuildingHelper::IsCampCampCityHouseDirtById(std::int32_t campID) {
  const pbproto::CampCityHouseInfo* house = GetCityHouseInfo(campID);
  return house && house->IsDirty();
}

bool SlgBuildingHelper::IsCampCampCityHouseDirty() {
  if (const auto* houses = Houses()) {
    for (const pbproto::CampCityHouseInfo& house : *houses) {
      if (house.IsDirty()) return true;
    }
  }
  return false;
}

std::int64_t SlgBuildingHelper::GetTotalScore() {
  const SlgBSumData* sum = Sum();
  return sum ? sum->totalScore : 0;
}

// ---- Production ----

std::int64_t SlgBuildingHelper::GetProducePerMinute(std::int32_t campId) {
  core::GameAgentBase* agent = CityAgent();
  if (!agent) return 0;
  // The first record of the camp decides; a camp without one produces 0.
  for (const pbproto::CampFactoryChildInfo& child : agent->Get<SlgBFactorySubData>().CampFactoryChildInfos) {
    if (child.CampId == campId) return child.OutputPerMinute;
  }
  return 0;
}

std::int64_t SlgBuildingHelper::GetMainProducePerDay() {
  const pbproto::CampCityInfo* city = GetCampCityInfo();
  return city ? city->OutputPerDay : 0;
}

// Computes p4 * (atan(log10(force)^p0 / p1) * p2 / pi)^p3. With the parameters 1, 1, 4, 1, 0.5 and
// a force of 10, the logarithm is 1, atan(1) is pi/4, the inner value is 1 and the bonus 0.5. As
// atan stays below pi/2, with positive parameters the bonus levels off for large forces.
double SlgBuildingHelper::CalcHeroAddRate(std::int64_t force) {
  const std::vector<float>& p = config::ParameterTable::CampFactorySlotEfficientCalculateParams;
  // The five numbers are read by index below, so a shorter list has to end here.
  if (p.size() < 5) {
    static bool logged = false;
    if (!logged) core::Log::Error("[Camp] CampFactorySlotEfficientCalculateParams needs five numbers: no hero bonus");
    logged = true;
    return 0;
  }
  const double p0 = p[0], p1 = p[1], p2 = p[2], p3 = p[3], p4 = p[4];
  const double inner = std::atan(std::pow(std::log10(static_cast<double>(force)), p0) / p1) * p2 / std::numbers::pi;
  return p4 * std::pow(inner, p3);
}

// Adds the star bonus to the bonus for the hero's force. An empty uid, an unknown hero or a star
// without a matching row gives 0 for the whole rate, including the force part.
double SlgBuildingHelper::CalcHeroAddRate(Agent& agent, const std::string& heroUid) {
  if (heroUid.empty()) return 0;
  const pbproto::HeroInfo* hero = agent.Get<hero::HeroData>().Find(heroUid);
  if (!hero) return 0;
  const config::HeroStar* match = nullptr;
  // One star has several rows, told apart by SubStar. The loop runs to the end, so the last
  // matching row counts.
  for (const config::HeroStar* row : config::HeroStarTable::Instance().Get(hero->Star)) {
    if (row && row->SubStar == hero->SubStar()) match = row;
  }
  if (!match) return 0;
  const config::Hero* heroRow = config::HeroTable::Instance().Get(hero->HeroID);
  // A hero without a table row is treated as not rare and gets the camp column.
  const double star = heroRow && heroRow->IsRare == 1 ? match->RareOutputAddition : match->CampOutputAddition;
  return CalcHeroAddRate(hero->Force) + star;
}

// ---- Opening and actions ----

bool SlgBuildingHelper::IsSlgOpend() {
  // The season is tested first and needs no agent. After that an opening time must be set, it must
  // have been reached, and no temporary closure may be in force.
  if (net::LoginHelper::GetSeasonID() < config::ParameterTable::SlgSystemOpenSeason) return false;
  const SlgBSumData* sum = Sum();
  if (!sum) return false;
  const std::int64_t openTime = sum->GetSlgOpenTime();
  // 0 stands for no opening time. Without this test the clock comparison below would take it as
  // long past.
  if (openTime == 0) return false;
  // The opening second itself already counts as open.
  if (net::ServerTimeHelper::unixTime() < openTime) return false;
  return !sum->IsSlgTmpClose();
}

std::int64_t SlgBuildingHelper::GetSlgOpenTime(bool closeAsZero) {
  const SlgBSumData* sum = Sum();
  if (!sum) return 0;
  // With closeAsZero a time still in the future also gives 0, as the layer is not open yet;
  // without it the stored time is returned as it is.
  if (closeAsZero && !IsSlgOpend()) return 0;
  return sum->GetSlgOpenTime();
}

// The world needs the whole layer to be open and has a temporary closure of its own on top.
bool SlgBuildingHelper::IsSlgWorldOpened() {
  const SlgBSumData* sum = Sum();
  return IsSlgOpend() && sum && !sum->IsSlgWorldTmpClose();
}

void SlgBuildingHelper::JumpToBuilding(std::int32_t buildID) {
  const auto& focus = CampServices::Get().pointToBuilding;
  // The hook is tested before the call. An unset hook and one that returns false are logged alike.
  if (!focus || !focus(buildID)) core::Log::Error("Failed to get UI dialog");
}

// Brings the burn effect in line with the gate's record: stops it once the end has passed,
// otherwise plays it for the seconds that remain. With an end of 1000 and a clock of 940 it is
// asked to play for 60.
void SlgBuildingHelper::CheckGateBoiling() {
  core::GameAgentBase* agent = CityAgent();
  if (!agent) return;
  const SlgBTownGateData& gate = agent->Get<SlgBTownGateData>();
  // Without a gate record the effect is neither started nor stopped.
  if (!gate.info) return;
  // Stop and play must name the same effect, so both use this constant.
  static constexpr const char* kBurn = "M:vfx_ui_camp_burn_b";
  const std::int64_t burnEnd = gate.info->BurnEndTime();
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  const CampServices& services = CampServices::Get();
  // In the end second itself the effect is still requested, with a length of 0.
  if (burnEnd < now) {
    if (services.stopOneShot) services.stopOneShot(kBurn);
    return;
  }
  if (services.playOneShot) {
    services.playOneShot(kBurn, 5.5f, -8.2f, -1.0f, static_cast<float>(burnEnd - now), false, 0.3f);
  }
}

}  // namespace camp
