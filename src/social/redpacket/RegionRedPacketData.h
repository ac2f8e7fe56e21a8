// Server-wide red packets: the regions connected with the player's region (RegionData),
// the live packets (RegionRedPacketData), and RegionRedPacketHelper's rules, requests
// and the automatic pop-up that drops a grabbable packet onto the screen.
//
//   auto packets = social::RegionRedPacketHelper::GetHandleRegionRedPacketInfo(agent);  // normal ones left to grab
//   social::RegionRedPacketHelper::RequestRegionPacket(agent, pbproto::RegionRedPacketReqType::RegionRedPacketReqDraw, uid);
//   social::RegionRedPacketHelper::CheckOpenRegionRedPacketDialog(agent);   // when the node changed
//
// The packet screens belong to later features: they open by their row names and take
// what they show through the two small views below.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameAgentNode.h"
#include "core/GameDataNode.h"
#include "net/messages/player.pb.h"
#include "net/messages/regionredpacket.pb.h"
#include "platform/tasks/Task.h"

namespace config {
class RegionRedPacket;
}
namespace core {
class GameAgentBase;
}

namespace social {

// A packet screen that shows one packet (the falling-packet screens).
class IRedPacketInfoView {
 public:
  virtual ~IRedPacketInfoView() = default;
  virtual void SetInfo(const pbproto::RegionRedPacketInfo& info) = 0;
};

// A grab-result screen that shows the packet of a uid.
class IRedPacketUidView {
 public:
  virtual ~IRedPacketUidView() = default;
  virtual void SetRedPacketUID(const std::string& uid) = 0;
};

class RegionData : public core::GameDataNode, public core::IPreloadNode {
 public:
  const std::vector<std::int32_t>& RegionList() const { return _regionList; }
  // Lowest and highest connected region; 0 for an empty list.
  std::int32_t GetMin() const;
  std::int32_t GetMax() const;
  bool Contains(std::int32_t regionId) const;

  void HandleNotify(const pbproto::PlayerRegionListNotify& msg);
  // Before every game login: the next account does not see this one's regions.
  void OnReset() override;

 private:
  std::vector<std::int32_t> _regionList;
};

class RegionRedPacketData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::RegionRedPacketInfo> infolist;
  // The grab results since RegionRedPacketPresenter last looked; it opens their screens and takes them.
  std::vector<pbproto::RedPacketDrawNotify> draws;

  void OnRegionRedPacketNotify(const pbproto::RegionRedPacketNotify& msg);
  void OnRegionRedPacketDrawNotify(const pbproto::RedPacketDrawNotify& msg);
  void OnReset() override;
};

class RegionRedPacketHelper {
 public:
  // Set while a grab-result screen opened here is up; it holds back the automatic pop-up.
  static inline bool lockDialog = false;

  // NewYearGetRedPacketLimit of a season's activity parameters. Empty: 0.
  static inline std::function<std::int32_t(std::int32_t seasonId)> newYearGetRedPacketLimit;

  static const pbproto::RegionRedPacketInfo* GetRegionRedPacketInfoByUid(core::GameAgentBase& agent, const std::string& uid);
  static const config::RegionRedPacket* GetRegionRedPacketConfig(std::int32_t redPacketItemId);
  static void RequestRegionPacket(core::GameAgentBase& agent, pbproto::RegionRedPacketReqType reqType, const std::string& uid);
  static std::int32_t GetSelfGettedRedPacketCount(core::GameAgentBase& agent, const std::string& uid);
  static std::int32_t GetSelfGettedRedPacketDiamondCount(core::GameAgentBase& agent, const std::string& uid);
  static std::int32_t GetAllGettedRedPacketDiamondCount(core::GameAgentBase& agent, const std::string& uid);
  // The server hour lies in [RegionRedPacketStartTime, RegionRedPacketEndTime).
  static bool CheckRegionRedPacketIsInTime();
  static bool IsInTime(std::int32_t hour);
  // The normal packets the player can still grab, in CompGemListDown order.
  static std::vector<pbproto::RegionRedPacketInfo> GetHandleRegionRedPacketInfo(core::GameAgentBase& agent);
  // Next wave first, then the larger packet id, then the uid.
  static std::int32_t CompGemListDown(const pbproto::RegionRedPacketInfo& x, const pbproto::RegionRedPacketInfo& y);

  static platform::Task<void> OpenRegionGetRedPacketDialogAsync(std::string uid);
  static platform::Task<void> OpenNewYearGetRedPacketDialogAsync(std::string uid);
  // Drops at most one grabbable packet onto the screen (not while a grab result is up).
  static void CheckOpenRegionRedPacketDialog(core::GameAgentBase& agent);
  // For a closing grab-result screen: lifts the lock, then checks.
  static void CheckOpenRegionRedPacketDialogAfter(core::GameAgentBase& agent);

  // The falling-packet screen the check would open and its packet; nothing when none.
  struct PopUp {
    std::string dialogName;
    pbproto::RegionRedPacketInfo info;
  };
  static std::optional<PopUp> FindPopUp(core::GameAgentBase& agent, bool after);
};

void RegisterRedPacketNodes(core::AgentModule& module);

}  // namespace social
