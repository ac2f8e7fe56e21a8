// Other players' details as the server answers detail requests (the last few,
// one per player), the player's own push-notification switches and the players
// the player has liked. The switches belong to an account: they are kept over
// a relogin of the same player and dropped when another player's profile
// arrives. PlayerDetailHelper holds the requests and look-ups.
//
//   player::PlayerDetailHelper::ReqPlayerDetail(agent, uid, regionId, pbproto::PlanDefine::PlanDefineArena,
//                                               pbproto::SystemModuleType::SystemModuleSeason);
//   if (details.IsDirty()) Show(player::PlayerDetailHelper::GetDetailInfo(agent, uid));   // a screen, each frame
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/player.pb.h"

namespace core {
class GameAgentBase;
}

namespace player {

class PlayerDetailData : public core::GameDataNode, public core::IPreloadNode {
 public:
  static constexpr std::int32_t CacheSize = 10;
  enum class DirtyFlag : std::int32_t { None = 0, Liked = 2 };
  using GameDataNode::SetDirty;

  std::vector<pbproto::PlayerDetailInfo> infolist;
  std::map<std::int32_t, pbproto::PushSettingInfo> pushSettingList;
  pbproto::RegionInfo regionInfo;
  std::vector<std::string> liked;

  void HandleEvent(const pbproto::PlayerDetailInfoNotify& notify);
  void HandlePushSettingEvent(const pbproto::PushSettingNotify& notify);
  void HandleLiked(const pbproto::PlayerLikeSendNotify& notify);

  void SendReq(const pbproto::PlayerDetailInfoRequest& req);
  void SendReq(const pbproto::PlayerLikeRequest& req);
  void RemoveDetailInfo(std::string_view uid);
  // Copies the details into the message board's player cache, when one is installed.
  void UpdatePlayerPopCache();
  // The profile of `uid` arrived: push switches of another account are dropped.
  void BindPlayer(const std::string& uid);

  // The message board's cache of players (a later feature fills it at start-up).
  static inline std::function<void(const pbproto::PlayerDetailInfo&)> CachePlayerInfo;

  // Empties the details and the likes; the push switches and the region stay.
  void OnReset() override;

 private:
  std::string settingsUid_;  // the account the push switches belong to
  bool settingsOwned_ = false;
};

class PlayerDetailHelper {
 public:
  static void ReqPlayerDetail(core::GameAgentBase& agent, const std::string& uid, std::int32_t regionID,
                              pbproto::PlanDefine planID, pbproto::SystemModuleType moduleType);
  static const pbproto::PlayerDetailInfo* GetDetailInfo(core::GameAgentBase& agent, std::string_view playerUID);
  static const pbproto::RegionInfo& GetRegionInfo(core::GameAgentBase& agent);
  static bool IsMe(core::GameAgentBase& agent, std::string_view uid);
  static bool SameClan(core::GameAgentBase& agent, std::string_view uid);
  static bool IsLiked(core::GameAgentBase& agent, std::string_view uid);
  static void SendLike(core::GameAgentBase& agent, const std::string& uid, pbproto::PlanDefine planDefine);
  // The detail's name, safe for rich text.
  static std::string RichName(const pbproto::PlayerDetailInfo& info);
};

}  // namespace player
