// Connects the session (net) and the SDK facades at start-up: the session's
// platform hook is answered by the login facade, the analytics and the funnel, and
// the SDK's session hook by the login facts of the session.
//
//   sdk::SessionBridge::Install();    // once, at start-up
//   sdk::SessionBridge::RemovePlayTimeHandler();  // when the session ends
#pragma once

namespace sdk {

class SessionBridge {
 public:
  // Fills net::SessionHooks::SetPlatform and sdk::SdkHooks::SetSession.
  static void Install();
  // Removes the play-time handler (SDKHelper::OnHeathPost) that the last game login
  // registered; the session's end calls it so that no logout fires outside a session.
  static void RemovePlayTimeHandler();
};

}  // namespace sdk
