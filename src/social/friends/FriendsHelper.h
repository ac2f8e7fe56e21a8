// The relation requests: search, friend requests and their answers, removal, the
// blacklist, friendship points and reports. Each sends one message on the main connection
// and waits for nothing; the pushes that follow change FriendsData.
//
//   social::FriendsHelper::AddFriend(agent, uid);
//   if (social::FriendsHelper::HadFriend(agent)) AskForHelp();
#pragma once

#include <string>
#include <vector>

namespace core {
class GameAgentBase;
}

namespace social {

class FriendsHelper {
 public:
  using Agent = core::GameAgentBase;

  static void SearchNormal(Agent& agent);
  static void SearchPlayer(Agent& agent, const std::string& uidOrName);
  static void AddFriend(Agent& agent, const std::string& uid);
  static void AcceptFriend(Agent& agent, const std::string& uid);
  static void RefuseFriend(Agent& agent, const std::string& uid);
  static void DeleteFriend(Agent& agent, const std::string& uid);
  static void AcceptAll(Agent& agent);
  static void RefuseAll(Agent& agent);
  static void AddBlacklist(Agent& agent, const std::string& uid);
  static void RemoveBlackllist(Agent& agent, const std::string& uid);
  static void SendFriendlyPoint(Agent& agent, const std::string& uid);
  static void ReceiveFriendlyPoint(Agent& agent, const std::string& uid);
  static void SendOrReceiveAllFriendlyPoint(Agent& agent);
  static void AddAllFriend(Agent& agent, const std::vector<std::string>& uids);
  static void ReportPlayer(Agent& agent, const std::string& uid, const std::string& name, const std::string& reason,
                           const std::string& message);
  static bool HadFriend(Agent& agent);
};

}  // namespace social
