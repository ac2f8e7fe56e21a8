// The camp skins the player owns (never dropped by a push) with their activation,
// and the summed additions of the active skins and of the complete collections.
//
//   double bonus = agent.Get<camp::SlgCampSkinData>().SlgCampSkinTotalAdditionDict[3];
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/campskin.pb.h"

namespace camp {

class SlgCampSkinData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::CampSkinInfo> SlgCampSkinDatas;
  std::map<std::int32_t, bool> SlgCampSkinActiveDict;
  std::map<std::int32_t, double> SlgCampSkinTotalAdditionDict;

  // Recomputes the addition sums from the stored skins and the CampSkin and
  // CampSkinCollect rows.
  void AdditionRefresh();
  // Sends a camp-skin request on the main connection.
  void SendReq(const pbproto::CampSkinRequest& request);

  void CampSkinNotify(const pbproto::CampSkinNotify& msg);
  void OnReset() override;
};

}  // namespace camp
