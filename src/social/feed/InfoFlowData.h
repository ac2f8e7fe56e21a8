// The event feed: one entry per kind of thing that wants the player's attention (unread
// private chats, a scout or an attack on the camp, the hospital, finished buildings,
// research and training, a full city or full product boxes). MessageReadNotify sets the
// read state of each kind; InfoFlowHelper picks the entries to show, runs the jumps behind
// the feed buttons and tells the server what the player has looked at.
//
//   for (const auto& entry : agent.Get<social::InfoFlowData>().GetInfosList()) AddButton(*entry);
//   social::InfoFlowHelper::ChatOp(agent);          // after private messages arrived or were read
//   social::InfoFlowHelper::ViewHospital(agent);    // the hospital screen opened
//
// Entries are shared: the feed button advances a building entry's idx in place.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "camp/buildings/CampServices.h"
#include "core/AgentModule.h"
#include "core/GameAgentNode.h"
#include "core/GameDataNode.h"
#include "net/messages/infoflow.pb.h"
#include "platform/tasks/Task.h"

namespace core {
class GameAgentBase;
}

namespace social {

// Number for number the wire's MessageType.
enum class InfoFlowType : std::int32_t {
  Chat = 0,
  Scouted = 1,
  Attack = 2,
  hospital = 3,
  Building = 4,
  Academy = 5,
  Researsh = 6,
  Training = 7,
  MainCityFull = 8,
  BuildingBubbleFull = 9,
};

// The type's name ("Chat", "hospital"); the number for a value outside the list.
std::string InfoFlowTypeName(InfoFlowType type);

struct InfoFlowInfo {
  InfoFlowType Type = InfoFlowType::Chat;
  // Chat: the unread count; Building: the finished building ids (or none); others: the message's ID.
  std::variant<std::monostate, std::int32_t, std::vector<std::int32_t>> Param;
  bool IsDirty = false;
  bool UnRead = false;
  // The position in the building list of the next building jump.
  std::int32_t idx = 0;

  // The number in Param (0 when it holds none).
  std::int32_t ParamValue() const;
  // The building ids in Param, or null.
  const std::vector<std::int32_t>* ParamList() const;
  // Param as the feed's log writes it.
  std::string ParamText() const;
};

using InfoFlowInfoPtr = std::shared_ptr<InfoFlowInfo>;

class InfoFlowData : public core::GameDataNode, public core::IPreloadNode {
 public:
  void OnInfoFlowNotify(const pbproto::MessageReadNotify& notify);
  void SetInfoFlowDirty(InfoFlowType type, decltype(InfoFlowInfo::Param) param, bool state, bool UnRead);
  InfoFlowInfoPtr GetInfoFlow(InfoFlowType type) const;
  bool IsEventDirty(InfoFlowType type) const;
  void HandleData();
  // The entries to show, by InfoFlow Order (a type without a row last), at most InfoFlowMaxCount.
  std::vector<InfoFlowInfoPtr> GetInfosList() const;
  void SendReq(InfoFlowType type);

  // Before every game login: the next account starts with an empty feed.
  void OnReset() override;

 private:
  void HandleBuildingUpData();
  void HandleOtherData();

  std::map<InfoFlowType, InfoFlowInfoPtr> _infos;
  // The last message of each kind but MessageBuildingEnd, in order of first arrival.
  std::vector<pbproto::MessageInfo> _messageInfosDict;
  std::vector<std::int32_t> _buildingUpDict;
};

// The camp screen's own view for the feed's camp jump.
using camp::IBuildingPointer;

class InfoFlowHelper {
 public:
  // The building the last camp jump asked the camp to point at; the camp HUD sets -1 once done.
  static inline std::int32_t PointToID = 0;
  // Enters the world map; the task ends when it is shown. Empty: the jump ends there.
  static inline std::function<platform::Task<void>()> goToWorld;
  // Refreshes the open feed widget at once. Empty: nothing to refresh.
  static inline std::function<void()> refreshFeed;

  static bool CanShow(const InfoFlowInfo& info);
  // The building a building entry's button jumps to next, cycling through its list
  // (idx advances); 0 for an entry without buildings.
  static std::int32_t NextBuildingTarget(InfoFlowInfo& info);
  // Sets the chat entry to the unread private-message count.
  static void ChatOp(core::GameAgentBase& agent);
  // Loads the stored private chats before the count is taken.
  static void InitChatData(core::GameAgentBase& agent);
  static std::int32_t GetPointToID() { return PointToID; }
  static void JumpToSlB(std::int32_t pointTo);
  static void JumpToWarning();
  static platform::Task<void> JumpToSlBAsync(std::int32_t pointTo);
  static platform::Task<void> JumpToWarningAsync();
  // Seconds since a server timestamp.
  static std::int64_t ProducedTime(std::int64_t time);
  static void ViewHospital(core::GameAgentBase& agent);
  static void ViewWarning(core::GameAgentBase& agent);
  static void ViewWarning2Scouted(core::GameAgentBase& agent);
  static void ViewWarning2Attack(core::GameAgentBase& agent);
};

void RegisterFeedNodes(core::AgentModule& module);

}  // namespace social
