// A clean SDK layer for one test: the native test bed (its own engine and a desktop
// module as the Java bridge), recording analytics back ends, every facade back to its
// process-start state, and hooks whose facts the test sets (what the session, the game
// and the screens will answer once those parts fill them).
//
//   sdk::SdkTestBed bed;
//   bed.game->agentExists = true;
//   sdk::SdkStartup::StartSDKs();
//   bed.Frame();
//   EXPECT_EQ(bed.tracking->EventsNamed("active_log").size(), 1u);
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/RecordingAttribution.h"
#include "platform/analytics/RecordingEventTracking.h"
#include "platform/native/testing/NativeTestBed.h"
#include "sdk/SdkHooks.h"

namespace sdk {

struct TestSdkSession : ISdkSession {
  bool IsLogined() override { return logined; }
  bool IsFirstLogin() override { return firstLogin; }
  std::string GetSDKOpenIDOrAccount() override { return sdkOpenIdOrAccount; }
  std::string GetWechatOpenIdOrAccount() override { return wechatOpenIdOrAccount; }
  std::optional<int> LoginServerId() override { return serverId; }
  std::optional<bool> IsMainConnected2() override { return mainConnected; }
  void ResetSDKInfos() override { ++resetSdkInfos; }

  bool logined = false;
  bool firstLogin = false;
  std::string sdkOpenIdOrAccount;
  std::string wechatOpenIdOrAccount;
  std::optional<int> serverId;
  std::optional<bool> mainConnected;
  int resetSdkInfos = 0;
};

struct TestSdkGame : ISdkGame {
  bool AgentExists() override { return agentExists ? *agentExists : ISdkGame::AgentExists(); }
  std::optional<SdkPlayerFacts> Player() override { return player; }
  std::optional<std::int32_t> TotalPayCount() override { return totalPay; }
  int AdMiniGameId() override { return miniGameId; }
  bool InActiveBuyForeverCard() override { return foreverCard; }
  platform::Task<std::optional<std::string>> QuillomarAdFor(std::string adUnitId) override;
  void RemoteLogDebug(std::string_view text) override { remoteDebug.emplace_back(text); }
  void SetRemoteLogChannel(std::string_view channel) override { remoteChannel = std::string(channel); }

  // None: the real agent's existence.
  std::optional<bool> agentExists;
  std::optional<SdkPlayerFacts> player;
  std::optional<std::int32_t> totalPay;
  int miniGameId = 0;
  bool foreverCard = false;
  // Rows of WechatAdToDY: ad unit id -> QuillomarAd.
  std::map<std::string, std::string> adUnits;
  std::vector<std::string> remoteDebug;
  std::string remoteChannel;
};

// Tips are recorded; scenes are the engine's.
struct TestSdkUi : ISdkUi {
  void ShowTip(std::string_view text) override { tips.emplace_back(text); }
  std::vector<std::string> tips;
};

class SdkTestBed {
 public:
  SdkTestBed();
  ~SdkTestBed();
  SdkTestBed(const SdkTestBed&) = delete;
  SdkTestBed& operator=(const SdkTestBed&) = delete;

  platform::TestPlayer& Player() { return native_.Player(); }
  platform::DesktopNativeSdk& Desktop() { return native_.Desktop(); }
  void Frame(int frames = 1) { native_.Frame(frames); }
  // The JSON texts of one native function's calls ("" for a module's init entry).
  std::vector<std::string> JsonOf(const char* sdkName, const char* funcName);

  // Every facade and hook back to its process-start state.
  static void ResetSdk();

  std::shared_ptr<platform::RecordingEventTracking> tracking = std::make_shared<platform::RecordingEventTracking>();
  std::shared_ptr<platform::RecordingAttribution> attribution = std::make_shared<platform::RecordingAttribution>();
  std::shared_ptr<TestSdkSession> session = std::make_shared<TestSdkSession>();
  std::shared_ptr<TestSdkGame> game = std::make_shared<TestSdkGame>();
  std::shared_ptr<TestSdkUi> ui = std::make_shared<TestSdkUi>();

 private:
  platform::NativeTestBed native_;
};

}  // namespace sdk
