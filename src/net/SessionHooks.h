// What the session needs of later parts of the client, as small interfaces filled
// at start-up: the platform login (the SDK's login facade), analytics, the screens
// (message boxes, tips, the network mask), the scenes and the player's record
// (PlayerData, filled by the player library).
// Until filled each answers neutrally and logs what it was asked to show, so the
// session runs headless; tests install recording implementations.
//
//   net::SessionHooks::SetUi(std::make_shared<MyUi>());
//   net::SessionHooks::Ui().ShowMessageBox({.text = tip, .onOk = [] { ... }});
//   net::SessionHooks::SetPlayer(std::make_shared<PlayerDataFacts>());  // the player library
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/tasks/Task.h"

namespace pbproto {
class GameLoginNotify;
class PlayerInfo;
class RegionInfo;
class SystemTipNotify;
}  // namespace pbproto

namespace net {

// A platform login result, as the login facade reports it.
struct LoginResult {
  std::string status;  // "success" on success
  int code = 0;
  std::string error;
  std::string sdkOpenID;
  std::string token;  // never logged
  std::string nativeOpenID;
  bool firstLogin = false;
};

// The platform SDK's login facade. Without one the session behaves as a build without the SDK.
class ISessionPlatform {
 public:
  virtual ~ISessionPlatform() = default;
  virtual bool IsInited() { return false; }
  virtual void Login() {}
  virtual std::uint64_t AddLoginListener(std::function<void(const LoginResult&)> listener) { return 0; }
  virtual void RemoveLoginListener(std::uint64_t id) {}
  virtual bool HasUserCenter() { return false; }
  virtual std::string ChannelId() { return {}; }
  virtual std::string CodeId() { return {}; }
  // The event-tracking service's distinct id of the device.
  virtual std::string DistinctId() { return {}; }
  // Finds the device kind of the build (the platform's device facts) and answers its name in
  // lower case, the "os" of the game login.
  virtual std::string FindDevice() { return "android"; }
  // The game event "net_log" with its text properties and its yes/no properties (the token is
  // never among them).
  virtual void TrackNetLog(std::string_view tag, const std::map<std::string, std::string>& props,
                           const std::map<std::string, bool>& flags = {}) {}
  // The open ids for the remote error log.
  virtual void SetRemoteLogOpenIds(std::string_view sdkOpenUid, std::string_view nativeOpenUid) {}
  // The player logged in to the game: the registration report when `isRegister`, the
  // event-tracking login and the login report.
  virtual void OnPlayerLogined(std::string_view playerUid, std::string_view playerName, bool isRegister) {}
  // After every successful game login: the play-time pop-up handler and the invite glue.
  virtual void OnGameLogined() {}
  // The attribution service's binding of the player to the device ("delayBind" after the login).
  virtual void BindThirdPlatform(std::string_view playerUid, std::string_view way) {}
};

struct MessageBoxRequest {
  std::string titleStyle;  // a SystemTip text used as the title style; empty: none
  std::string text;
  bool topLayer = false;
  std::function<void()> onOk;
  std::function<void()> onCancel;  // none: the box has no cancel button
};

// The dialog services and texts.
class ISessionUi {
 public:
  virtual ~ISessionUi() = default;
  virtual void ShowMessageBox(MessageBoxRequest request);
  virtual void ShowTip(std::string_view text);
  virtual void ShowRollingTip(const pbproto::SystemTipNotify& notify);
  virtual void OpenNetworkMask() {}
  virtual void CloseNetworkMask() {}
  virtual bool IsDialogOpen(std::string_view name) { return false; }
  virtual void OpenDialog(std::string_view name) {}
  // The stage input switch of the UI toolkit.
  virtual void EnableStageInput() {}
  // The SystemTip text of a key; the key itself when there is no row.
  virtual std::string SystemTip(std::string_view key) { return std::string(key); }
  // Loads the common UI assets (UIHelper::LoadCommons); the game login asks for those
  // outside the boot stage.
  virtual platform::Task<> LoadCommons(bool isBootStage);
  // Drops the dialog framework's UI package replacements (a new user logs in).
  virtual void ClearPackageReplacements() {}
};

// The scenes.
class ISessionGame {
 public:
  virtual ~ISessionGame() = default;
  virtual bool IsBootScene() { return true; }
  // The boot scene, in single scene mode.
  virtual void SwitchToBootScene();
  // After a successful first login: the home scene, or in the tutorial game mode the
  // tutorial battle or the current mini-game (with the session keeper made for it).
  virtual void EnterHome();
};

// The player's record (PlayerData), which the player library keeps from the pushes.
// Until it is filled there is no record: every read is null or 0. The pointers are
// the record's own and are read at once, never kept.
class ISessionPlayer {
 public:
  virtual ~ISessionPlayer() = default;
  // PlayerData.info: null before the first PlayerInfoNotify after the game login.
  virtual const pbproto::PlayerInfo* Info() { return nullptr; }
  // PlayerData.seasonStartTime (Unix seconds).
  virtual std::int64_t SeasonStartTime() { return 0; }
  // PlayerData.regionInfo, the merged-server record of the login answer; null before it.
  virtual const pbproto::RegionInfo* RegionInfo() { return nullptr; }
  // A successful login answer: PlayerData.serverOpenTime := serverOpenTime and
  // PlayerData.regionInfo := info (null when the answer has none).
  virtual void OnGameLoginNotify(const pbproto::GameLoginNotify& notify) {}
  // Drops the cached per-user local values, so that the next read loads the new user's.
  virtual void ClearUserLocalStorage() {}
};

class SessionHooks {
 public:
  static ISessionPlatform& Platform();
  static ISessionUi& Ui();
  static ISessionGame& Game();
  static ISessionPlayer& Player();
  // Null goes back to the neutral implementation.
  static void SetPlatform(std::shared_ptr<ISessionPlatform> platform);
  static void SetUi(std::shared_ptr<ISessionUi> ui);
  static void SetGame(std::shared_ptr<ISessionGame> game);
  static void SetPlayer(std::shared_ptr<ISessionPlayer> player);
  static void Reset();
};

}  // namespace net
