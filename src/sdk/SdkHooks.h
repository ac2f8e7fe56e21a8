// What the SDK facades need of the rest of the client: the build's settings, the
// session (login facts, the main connection), the game (agent, player, tables, remote
// log) and the screens (tips, scene switching). The session, the start-up and the UI
// fill these at start-up; until then each answers neutrally (nothing logged in, no
// player record, no connection to wait for, the engine's active scene, the agent as
// core::GameAgentBase::Default says).
//
//   sdk::SdkHooks::Settings().codeName = "Release";
//   sdk::SdkHooks::SetSession(std::make_shared<MySessionFacts>());
//   if (sdk::SdkHooks::Session().IsLogined()) ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tasks/Task.h"

namespace sdk {

// Bits of the build's boot flags.
enum BootFlag : std::uint32_t {
  BootFlagNone = 0,
  WechatAndroid = 1,
  AndroidApp = 2,
  BattleExperience = 4,
  BattleVerify = 8,
};
// "None", or the set names joined by ", " ("WechatAndroid, AndroidApp").
std::string BootFlagsText(std::uint32_t flags);

// The build's settings. Keys and tokens have no built-in value: the deployment sets
// them, and nothing logs them.
struct SdkSettings {
  // The build's code name: "Dev", "Audit", "Sandbox", "Release" or "Tempz".
  std::string codeName = "Dev";
  std::uint32_t bootFlags = BootFlagNone;
  // The application's build version text; empty: the engine's application version.
  std::string appBuildVersion;
  // The event-tracking project key and receiver address, the attribution access token.
  std::string analyticsProjectKey;
  std::string analyticsServerUrl;
  std::string attributionAccessToken;
  // Client parameters: failed adverts after which an owner of the permanent month card
  // is rewarded anyway; the game name before the privacy agreements' titles.
  int failAdCount = 3;
  std::string quillomarGameName;
};

// The session's facts and actions (LoginHelper, LoginNode, NetNode).
class ISdkSession {
 public:
  virtual ~ISdkSession() = default;
  // LoginHelper.IsLogined: an account identity exists.
  virtual bool IsLogined() { return false; }
  virtual bool IsFirstLogin() { return false; }
  // LoginHelper.GetChannelId / GetCodeID; by default the login facade's.
  virtual std::string GetChannelId();
  virtual std::string GetCodeID();
  virtual std::string GetSDKOpenIDOrAccount() { return {}; }
  virtual std::string GetWechatOpenIdOrAccount() { return {}; }
  // The login node's server id; none without a login node.
  virtual std::optional<int> LoginServerId() { return std::nullopt; }
  // NetNode.IsMainConnected2; none without a NetNode.
  virtual std::optional<bool> IsMainConnected2() { return std::nullopt; }
  // LoginNode.ResetSDKInfos: forget the platform identity, keep the account name.
  virtual void ResetSDKInfos() {}
};

// The player's record, as the analytics' common properties read it.
struct SdkPlayerFacts {
  std::uint32_t createTime = 0;
  std::string clanUid;
  std::int64_t power = 0;
};

// The game's facts and services (the agent and its nodes, tables, the remote error log).
class ISdkGame {
 public:
  virtual ~ISdkGame() = default;
  // The game agent exists (created and not destroyed).
  virtual bool AgentExists();
  // The player's record; none when it is missing.
  virtual std::optional<SdkPlayerFacts> Player() { return std::nullopt; }
  // TotalPayData.PayCount; none without the node.
  virtual std::optional<std::int32_t> TotalPayCount() { return std::nullopt; }
  // The advert mini-game id of the mini-game framework.
  virtual int AdMiniGameId() { return 0; }
  // The permanent month card is owned and active.
  virtual bool InActiveBuyForeverCard() { return false; }
  // Loads the table WechatAdToDY and gives the QuillomarAd of the row for `adUnitId`; none without a row.
  virtual platform::Task<std::optional<std::string>> QuillomarAdFor(std::string adUnitId);
  // The remote error log: a debug line, and the channel sent with later lines.
  virtual void RemoteLogDebug(std::string_view text);
  virtual void SetRemoteLogChannel(std::string_view channel) {}
};

// The screens: tips and the scene switch.
class ISdkUi {
 public:
  virtual ~ISdkUi() = default;
  // A short tip, not awaited.
  virtual void ShowTip(std::string_view text) {}
  // The current scene type's name; by default the engine's active scene name.
  virtual std::string CurrentSceneType();
  virtual bool IsBootScene() { return CurrentSceneType() == "Boot"; }
  // Loads the boot scene alone, which restarts the start-up chain.
  virtual void SwitchToBootScene();
};

class SdkHooks {
 public:
  static SdkSettings& Settings();
  static ISdkSession& Session();
  static ISdkGame& Game();
  static ISdkUi& Ui();
  // Null goes back to the neutral answers.
  static void SetSession(std::shared_ptr<ISdkSession> session);
  static void SetGame(std::shared_ptr<ISdkGame> game);
  static void SetUi(std::shared_ptr<ISdkUi> ui);
  // Settings back to their defaults, every hook neutral.
  static void Reset();

  // The build version text the SDKs are started with.
  static std::string AppVersion();
  // The code name in lower-case letters ("dev").
  static std::string Domain();
  static bool HasBootFlag(std::uint32_t flag) { return (Settings().bootFlags & flag) != 0; }
};

}  // namespace sdk
