/*
 * Turns each friend operation into one request message and passes it to the main connection of the
 * agent's NetClientNode. A public method picks the request type, Relation or Search fills the
 * message, and Send passes it on; AddAllFriend and ReportPlayer fill their own messages and join
 * at Send. No state is kept between calls, so nothing here remembers a request or matches an
 * answer to it. HadFriend sends nothing: it reads FriendsData, and so reflects a request only
 * after that node has changed.
 */
#include "social/friends/FriendsHelper.h"

#include "core/GameAgentBase.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/player.pb.h"
#include "net/messages/relation.pb.h"
#include "social/friends/FriendsData.h"

namespace social {

namespace detail_FriendsHelper {

void Send(core::GameAgentBase& agent, const pbproto::Message& msg) {
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, msg);
}

// A null uid leaves the target field unset, which is how the one-key types go out: AcceptAll sends
// a message with nothing but reqType filled in. The test is on the pointer, so an empty uid string
// is still passed to the setter.
void Relation(core::GameAgentBase& agent, pbproto::RelationRequestType type, const std::string* uid = nullptr) {
  pbproto::RelationRequest req;
  req.reqType = type;
  if (uid) req.SettargetPlayerUid(*uid);
  Send(agent, req);
}

// The text is read before the call returns, so a pointer to the caller's string is enough.
// SearchNormal passes null and leaves param1 unset.
void Search(core::GameAgentBase& agent, pbproto::SearchType type, const std::string* text) {
  pbproto::RelationSearchRequest req;
  req.searchType = type;
  if (text) req.Setparam1(*text);
  req.regionID = 0;
  Send(agent, req);
}

}  // namespace detail_FriendsHelper

using namespace detail_FriendsHelper;

using pbproto::RelationRequestType;

void FriendsHelper::SearchNormal(Agent& agent) { Search(agent, pbproto::SearchType::SearchNormal, nullptr); }
void FriendsHelper::SearchPlayer(Agent& agent, const std::string& uidOrName) {
  Search(agent, pbproto::SearchType::SearchPlayer, &uidOrName);
}
void FriendsHelper::AddFriend(Agent& agent, const std::string& uid) {
  Relation(agent, RelationRequestType::RelationRequestRequest, &uid);
}
void FriendsHelper::AcceptFriend(Agent& agent, const std::string& uid) {
  Relation(agent, RelationRequestType::RelationRequestAccept, &uid);
}
void FriendsHelper::RefuseFriend(Agent& agent, const std::string& uid) {
  Relation(agent, RelationRequestType::RelationRequestRefuse, &uid);
}
void FriendsHelper::DeleteFriend(Agent& agent, const std::string& uid) {
  Relation(agent, RelationRequestType::RelationRequestDel, &uid);
}
void FriendsHelper::AcceptAll(Agent& agent) { Relation(agent, RelationRequestType::RelationRequestAcceptOneKey); }
void FriendsHelper::RefuseAll(Agent& agent) { Relation(agent, RelationRequestType::RelationRequestRefuseOneKey); }
void FriendsHelper::AddBlacklist(Agent& agent, const std::string& uid) {
  Relation(agent, RelationRequestType::RelationRequestBlackList, &uid);
}
void FriendsHelper::RemoveBlackllist(Agent& agent, const std::string& uid) {
  Relation(agent, RelationRequestType::RelationRequestDelBlackList, &uid);
}
void FriendsHelper::SendFriendlyPoint(Agent& agent, const std::string& uid) {
  Relation(agent, RelationRequestType::RelationRequestSendPoint, &uid);
}
void FriendsHelper::ReceiveFriendlyPoint(Agent& agent, const std::string& uid) {
  Relation(agent, RelationRequestType::RelationRequestReceivePoint, &uid);
}
void FriendsHelper::SendOrReceiveAllFriendlyPoint(Agent& agent) {
  Relation(agent, RelationRequestType::RelationRequestPointOneKey);
}

// The uids travel in playerUidList and the single target field stays unset, so this cannot go
// through Relation. An empty list is still sent.
void FriendsHelper::AddAllFriend(Agent& agent, const std::vector<std::string>& uids) {
  pbproto::RelationRequest req;
  req.reqType = RelationRequestType::RelationRequestRequestOneKey;
  req.playerUidList = uids;
  Send(agent, req);
}

void FriendsHelper::ReportPlayer(Agent& agent, const std::string& uid, const std::string& name, const std::string& reason,
                                 const std::string& message) {
  pbproto::PlayerTipOffRequest req;
  req.playerUid = uid;
  req.playerName = name;
  req.Setreason(reason);
  req.Setmessage(message);
  Send(agent, req);
}

// A count of 0 gives false, 1 or more gives true.
bool FriendsHelper::HadFriend(Agent& agent) { return agent.Get<FriendsData>().GetFriendsNum() > 0; }

}  // namespace social
