// The main city and its houses as the server last pushed them: the city record
// (population, temporary population, builder queues, efficiency, daily output;
// null until the first push) and one record per built house.
//
//   const pbproto::CampCityInfo* city = agent.Get<camp::SlgBMainCityData>().CampCityInfo.get();
//   for (const auto& house : agent.Get<camp::SlgBCityHouseData>().CampCityHouseInfos) sum += house.People;
#pragma once

#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/campcity.pb.h"

namespace camp {

class SlgBMainCityData : public core::GameDataNode, public core::IPreloadNode {
 public:
  pbproto::Ref<pbproto::CampCityInfo> CampCityInfo;

  void OnCampCityInfoNotify(const pbproto::CampCityNotify& msg);
  void OnReset() override;
};

class SlgBCityHouseData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::CampCityHouseInfo> CampCityHouseInfos;

  void OnCampCityHouseNotify(const pbproto::CampCityHouseNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

}  // namespace camp
