// The player's relations with other players as the server last pushed them: friends,
// requests received and sent, the blacklist, the last player search, and the friendship
// points of the last relation reward push waiting for the friends screen. The client
// never changes a relation itself: every change arrives as a RelationNotify.
//
//   const auto& friends = agent.Get<social::FriendsData>();
//   if (friends.InBlackList(senderUid)) return;            // the chat drops the line
//   std::vector<const pbproto::RelationInfo*> list;
//   friends.GetList(list, pbproto::RelationType::RelationFriend);
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameDataNode.h"
#include "net/messages/item.pb.h"
#include "net/messages/relation.pb.h"

namespace social {

// What a push changed, beyond the node's dirty mark: read in the frame it came.
enum class FriendsFlag : std::int32_t {
  SearchFoundNobody = 1,  // a player search came back empty (its tip: FriendsTipPresenter)
};

class FriendsData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // The per-user storage key of the read mark of received requests.
  static constexpr const char* ReadApplicantsKey = "friends_applicants_read";

  std::int32_t GetFriendsNum() const { return static_cast<std::int32_t>(_friends.size()); }
  bool IsFriendsFull() const;
  bool IsFriend(const std::string& uid) const { return _friends.contains(uid); }
  bool InBlackList(const std::string& uid) const { return _blackList.contains(uid); }
  bool HasApplied(const std::string& uid) const { return _appliedList.contains(uid); }
  std::int32_t GetBlackListNum() const { return static_cast<std::int32_t>(_blackList.size()); }
  std::int32_t GetApplicantsNum() const { return static_cast<std::int32_t>(_applicants.size()); }
  const std::map<std::string, pbproto::RelationInfo>& GetBlackList() const { return _blackList; }
  void GetBlackList(std::vector<std::string>& uids) const;
  // Appends the records of one relation type in uid order; any other type adds nothing.
  void GetList(std::vector<const pbproto::RelationInfo*>& list, pbproto::RelationType type) const;
  void GetList(std::vector<const pbproto::RelationInfo*>& list, std::int32_t type) const;

  std::int32_t GetFriendlyPointToday(core::GameAgentBase& agent) const;
  std::int64_t GetFriendlyPointTotal(core::GameAgentBase& agent) const;
  bool IsFriendlyPointFullToday(core::GameAgentBase& agent) const;

  // A received request the read mark does not name.
  bool HasNewApplicants();
  // Marks every current request read (the friends screen's requests page).
  void ReadApplicants();
  // A friend can still be given a point, or has given one that can still be drawn today.
  bool HasAnyFriendlyPointToReceiveOrGive(core::GameAgentBase& agent) const;

  bool HasItemList() const { return _itemList.has_value(); }
  std::optional<std::vector<pbproto::ItemShowInfo>> TakeItemList();
  void ClearSearchList();
  const std::optional<std::vector<pbproto::PlayerBriefInfo>>& searchList() const { return _searchList; }

  void HandleRelationNotify(const pbproto::RelationNotify& msg);
  void HandleSearchInfoNotify(const pbproto::SearchInfoNotify& msg);
  void ItemShowNotifyEvent(const pbproto::ItemShowNotify& msg);
  void OnReset() override;

 private:
  const std::string& ReadMark();
  std::map<std::string, pbproto::RelationInfo>* MapOf(std::int32_t type);
  const std::map<std::string, pbproto::RelationInfo>* MapOf(std::int32_t type) const;

  std::map<std::string, pbproto::RelationInfo> _friends;
  std::map<std::string, pbproto::RelationInfo> _applicants;
  std::map<std::string, pbproto::RelationInfo> _blackList;
  std::map<std::string, pbproto::RelationInfo> _appliedList;
  std::optional<std::string> _readApplicants;
  std::optional<std::vector<pbproto::PlayerBriefInfo>> _searchList;
  std::optional<std::vector<pbproto::ItemShowInfo>> _itemList;
};

// Adds the social nodes (relations, decorations, chat) to a module (the game's module at start-up).
void RegisterSocialNodes(core::AgentModule& module);

}  // namespace social
