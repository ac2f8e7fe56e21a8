// The march-unit parts the player owns (by uid and in push order) and the march
// units' skins and skin skills, as the server last pushed them.
//
//   const auto& parts = agent.Get<camp::SlgBPartData>();
//   auto it = parts.AccessoryInfoMaps.find(uid);
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/accessory.pb.h"
#include "net/messages/slgskin.pb.h"

namespace camp {

class SlgBPartData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::unordered_map<std::string, pbproto::AccessoryInfo> AccessoryInfoMaps;
  // Written by the node only: it keeps an index of it.
  std::vector<pbproto::AccessoryInfo> AccessoryInfoLst;

  void OnPartNotify(const pbproto::AccessoryNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override;

 private:
  void RebuildIndex();

  // Each uid to its first position in AccessoryInfoLst, so that an update of a few
  // records into a long list does not scan the list once per record.
  std::unordered_map<std::string, std::size_t> _listIndex;
};

class SlgBCustomizationData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::SlgSkinInfo> SkinInfos;
  std::vector<pbproto::SlgSkillInfo> SkillInfos;

  void OnCampSkinNotify(const pbproto::SlgSkinNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

}  // namespace camp
