/*
 * Carries out the game's reaction to a platform logout and to the play-time answer, and sets
 * layers on whole object trees. A play-time refusal asks LoginSDKHelper to log out; OnLogout,
 * registered there as a listener at SDK start, then picks between a session reset and a scene
 * change.
 */
#include "sdk/SDKHelper.h"

#include "core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/SdkHooks.h"

namespace sdk {

std::map<SDKReportKey, std::string> SDKHelper::SDKReportType;
DeviceInfo DeviceInfoHelper::_device = DeviceInfo::Default;

void SDKHelper::OnLogout() {
  ISdkUi& ui = SdkHooks::Ui();
  core::Log::Info("[SDKHelper] OnLogout " + ui.CurrentSceneType());
  if (ui.IsBootScene()) {
    SdkHooks::Session().ResetSDKInfos();
  } else {
    ui.SwitchToBootScene();
  }
}

void SDKHelper::OnHeathPost(bool isPass) {
  core::Log::Info(std::string("[SDKHelper] OnHeathPost ") + (isPass ? "True" : "False"));
  if (!isPass && SdkHooks::Session().IsLogined()) LoginSDKHelper::Logout();
}

void SDKHelper::CheckAppUpdate(const std::function<void()>& action) {
  // Runs the continuation before returning, so a caller waiting on it goes on; an empty function
  // is skipped.
  if (action) action();
}

void SDKHelper::GetWXGameClubData(const std::function<void()>& action) {
  if (action) action();
}

void SceneObjectExtensions::SetLayer(platform::GameObject* go, std::string_view layer) {
  // The name is resolved once here, and the recursion below passes only the number.
  SetLayer(go, platform::LayerMask::NameToLayer(layer));
}

void SceneObjectExtensions::SetLayer(platform::GameObject* go, int layerId) {
  if (go == nullptr) return;
  go->SetLayer(layerId);
  platform::Transform& t = go->GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) SetLayer(&t.GetChild(i)->GetGameObject(), layerId);
}

}  // namespace sdk
