// The camp buildings' levels and the builder queues as the server last pushed them.
// SlgBLevelData keeps one CampInfo per built camp (a camp without a record is not
// built), watches running level-ups each frame and marks a record once when its
// time runs out; SlgBBuilderInfoData keeps the builder queues and the wait slots.
//
//   const auto& levels = agent.Get<camp::SlgBLevelData>();
//   if (const pbproto::CampInfo* info = levels.Find(10101)) Show(info->Level);
//   if (agent.Get<camp::SlgBBuilderInfoData>().IsDirty()) RefreshQueues();
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campcity.pb.h"

namespace camp {

class SlgBLevelData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The AutoComplete value of the last camp whose level rose by an update; read and
  // reset by the level-up tip.
  bool IsAutoComplete = false;
  // Set by the attribute panel just before it asks to open a camp's attribute; run
  // once when an update reports that opening, cleared in any case.
  std::function<void()> ActiveVfxOn;

  const std::unordered_map<std::int32_t, pbproto::CampInfo>& CampInfos() const { return _campInfos; }
  // The same records in the order their camp ids were first added since the last snapshot.
  const std::vector<const pbproto::CampInfo*>& CampInfosList() const { return _campInfosList; }
  const pbproto::CampInfo* Find(std::int32_t campId) const;

  void OnCampNotify(const pbproto::CampNotify& msg);
  void OnReset() override;
  // The level-up watch: runs once per frame.
  void Update() override;

 protected:
  void OnClearDirty() override;

 private:
  void RebuildList();

  // Looked up by every rule each frame; the first-added order is kept in _order.
  std::unordered_map<std::int32_t, pbproto::CampInfo> _campInfos;
  // Camp ids in their first-added order; the list of records follows it.
  std::vector<std::int32_t> _order;
  std::vector<const pbproto::CampInfo*> _campInfosList;
};

class SlgBBuilderInfoData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The builder queues (from the city record) and the wait slots (from the camp list push).
  std::vector<pbproto::CampBuilderInfo> CampBuilderInfos;
  std::vector<pbproto::CampBuildQueue> CampWaitInfos;

  void OnCampCityInfoNotify(const pbproto::CampCityNotify& msg);
  void OnWaitCampNotify(const pbproto::CampNotify& msg);
  void OnReset() override;

 protected:
  void OnClearDirty() override;
};

}  // namespace camp
