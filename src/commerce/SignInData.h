// The sign-in tracks (seven-day, free and paid tracks, the holiday sign-in) as the server
// pushes them, one record per track; SignInHelper claims days, and the claimed days come
// back in the next push.
//
//   if (const pbproto::SignInInfo* seven = agent.Get<commerce::SignInData>().GetValue(1)) Show(*seven);
//   commerce::SignInHelper::SendSignInRequest(agent, pbproto::SignInAwardType::SignInAwardSeven, 3);
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameDataNode.h"
#include "net/messages/enums.pb.h"
#include "net/messages/signin.pb.h"

namespace core {
class GameAgentBase;
}

namespace commerce {

class SignInData : public core::GameDataNode, public core::IPreloadNode {
 public:
  // isInit replaces the list; otherwise each record replaces the one of its SignID or is appended.
  void HandleNotify(const pbproto::SignInNotify& notify);
  // The first record of the track; null without one.
  const pbproto::SignInInfo* GetValue(std::int32_t type) const;
  void OnReset() override;

  std::vector<pbproto::SignInInfo> Infos;
};

class SignInHelper {
 public:
  // SignInRequest { SignIn, type, params = [day] } / the given days.
  static void SendSignInRequest(core::GameAgentBase& agent, pbproto::SignInAwardType type, std::int32_t day);
  static void SendSignInRequest(core::GameAgentBase& agent, pbproto::SignInAwardType type, const std::vector<std::int32_t>& days);
};

}  // namespace commerce
