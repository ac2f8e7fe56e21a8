// The central castle's policies in alliance seasons: the list of award and
// buff policies (sorted by id after every list notification) and the current
// lord's player id. UnionPolicyHelper sends the policy requests and answers
// the screens' questions (a buff in effect, a reward to collect, the lord's
// red dot). The login reset empties both, so no account sees another's.
//
//   if (worldmap::UnionPolicyHelper::HavePolicyReward(agent)) ShowRedDot();
//   worldmap::UnionPolicyHelper::RequestSlgPolicyReward(policy.Id);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/slgcentralcastle.pb.h"

namespace core {
class GameAgentBase;
}

namespace worldmap {

class UnionPolicyData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::SlgPolicyInfo> SlgPolicies;

  void OnSlgPolicyNotify(const pbproto::SlgPolicyNotify& message);
  void OnSlgCentraCastleLordPopupNotify(const pbproto::SlgCentraCastleLordPopupNotify& message);
  void OnSlgCentralLordNotify(const pbproto::SlgCentralLordNotify& message);

  // The lord is this player.
  bool IamKing() const;
  bool HaveKing() const { return !_kingID.empty(); }
  const std::string& KingID() const { return _kingID; }
  void Reset() { SlgPolicies.clear(); }
  void OnReset() override;

 private:
  std::string _kingID;
};

class UnionPolicyHelper {
 public:
  static void RequestSlgPolicyUseRequest(pbproto::PolicyType type, std::int32_t id);
  static void RequestSlgPolicyReward(std::int32_t id);
  // Only in alliance seasons.
  static void RequestInfo();

  // A buff policy with now < ExpireAt.
  static bool HavePolicyEffect(core::GameAgentBase& agent);
  // An award policy with ExpireAt >= now not yet collected.
  static bool HavePolicyReward(core::GameAgentBase& agent);
  // Only for the lord: an award policy that can be enacted again, or a buff one while no buff is in effect.
  static bool ShowRedDot(core::GameAgentBase& agent);
  // The first policy with the id, of any type; null when none.
  static const pbproto::SlgPolicyInfo* GetPolicyInfo(core::GameAgentBase& agent, std::int32_t id);
  static std::vector<pbproto::SlgPolicyInfo> GetPolicyByType(core::GameAgentBase& agent, pbproto::PolicyType type);
};

}  // namespace worldmap
