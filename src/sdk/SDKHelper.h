// Small game-layer helpers over platform features of this Android build: the reaction
// to a platform logout and to the play-time pop-up, the device kind, and the hooks that
// other builds fill (sharing, game clubs, app updates, a platform file store), which do
// nothing here or run their continuation at once.
//
//   sdk::LoginSDKHelper::AddLogoutCallback(&sdk::SDKHelper::OnLogout);        // at SDK start
//   sdk::HealthSDKHelper::AddMsgDialogCallback(&sdk::SDKHelper::OnHeathPost); // after the game login
//   sdk::SceneObjectExtensions::SetLayer(go, "UI");
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}

namespace sdk {

enum class SDKReportKey {
  Launch = 0,
  BeginLoading = 1,
  EndLoading = 2,
  login = 3,
  Register = 4,
  BeginGuideMap = 5,
  EndGuideMap = 6,
  EnterHome = 7,
  EnterGamePlay = 8,
  FirstPayNode = 9,
  SkillUp_1 = 10,
  PassSession_1 = 11,
  PassChapter_1 = 12,
  GaoJiXuYuan_1 = 13,
};

class SDKHelper {
 public:
  // Texts per report key; this build never fills it.
  static std::map<SDKReportKey, std::string> SDKReportType;

  // The platform logged the player out: on the login screen (boot scene) only the
  // login node's platform facts are reset; anywhere else the game goes back to the boot scene.
  static void OnLogout();
  // The play-time pop-up's answer: false while logged in logs the player out.
  static void OnHeathPost(bool isPass);
  static void CheckAppUpdate(const std::function<void()>& action);
  static void GetWXGameClubData(const std::function<void()>& action);
  // False: this build never quits through the platform.
  static bool ExitApp() { return false; }
  static bool IsAliIOSPay() { return false; }
  static void SDKReport(SDKReportKey actionKey, std::string_view playerInfo) {}
  static void ReportGameStart() {}
  static void WXOnAddToFavorites() {}
  static void WXOnShareTimeline() {}
  static void VuzudaSDKShare(std::string_view messageCardId) {}
  static void WechatShare(std::string_view imageUrlId, std::string_view imageUrl) {}
  static void WechatOnShare() {}
  // Never runs `callback`.
  static void CreatWXGameClub(float pos_x, float pos_y, float pos_z, float size_x, float size_y,
                              const std::function<void()>& callback) {}
  static void HideWXGameClubBtn() {}
  static void DestroyWXGameClubBtn() {}
  static void WxInviteShare(std::int32_t activityId) {}
  // The platform's private-message authorisation: hands an accepted invitation's encrypted
  // data and initialisation vector to `action`. This build never calls it.
  using WxInviteAuthAction = std::function<void(const std::string& encryptedData, const std::string& iv)>;
  static void WxAuthPrivateMessage(const WxInviteAuthAction& action) {}
  // What receives an accepted invitation; registered with WxAuthPrivateMessage after every
  // game login. Empty: the invitation is dropped.
  static inline WxInviteAuthAction OnWxInviteAuth;
};

enum class DeviceInfo { Default = 0, IOS = 1, Android = 2 };

class DeviceInfoHelper {
 public:
  static DeviceInfo Device() { return _device; }
  static DeviceInfo DeviceTrue() { return _device; }
  // This build runs on Android.
  static void FindDevice() { _device = DeviceInfo::Android; }
  static void Reset() { _device = DeviceInfo::Default; }

 private:
  static DeviceInfo _device;
};

// A per-player file store of other builds: nothing is stored here.
class WxFileHelper {
 public:
  template <class T>
  static std::optional<std::vector<T>> GetLocalFileData(std::string_view name) {
    return std::nullopt;
  }
  template <class T>
  static void WriteLocalFileData(const std::vector<T>& value, std::string_view name) {}
  static void RemoveLocalFile(std::string_view name) {}
};

class AppUpdateHelper {
 public:
  static void ListenAppUpdate() {}
};

class SceneObjectExtensions {
 public:
  // The engine's layer of that name (an unknown name is refused by the engine, logged).
  static void SetLayer(platform::GameObject* go, std::string_view layer);
  // The object and every descendant, depth first in child order.
  static void SetLayer(platform::GameObject* go, int layerId);
};

}  // namespace sdk
