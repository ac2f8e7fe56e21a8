// The factories (workers and dispatched heroes, with the hero uid to factory map)
// and the sub-factories (output per minute, efficiency, last collection) as the
// server last pushed them; both come in one CampFactoryNotify.
//
//   std::int32_t where = agent.Get<camp::SlgBFactoryData>().heroUid2Build["h-7"];   // 0: not dispatched
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/campfactory.pb.h"

namespace camp {

class SlgBFactoryData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::CampFactoryInfo> CampFactoryInfos;
  // Each dispatched hero's uid to the camp id of its factory; a uid met twice keeps the later factory.
  std::map<std::string, std::int32_t> heroUid2Build;

  void OnCampFactoryNotify(const pbproto::CampFactoryNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

class SlgBFactorySubData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::CampFactoryChildInfo> CampFactoryChildInfos;

  void OnCampFactoryChildNotify(const pbproto::CampFactoryNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

}  // namespace camp
