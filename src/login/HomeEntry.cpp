/*
 * Runs the home scene's entry and exit. The registered scene setup attaches the component, whose
 * Start launches the screen, data node and music, while slow table loading runs on unawaited.
 * Opening the tab already reads HomeData and so creates the node; StartHomeNode then finds it in
 * place.
 */
#include "login/HomeEntry.h"

#include <exception>
#include <string>

#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/NodeIns.h"
#include "data/TableManager.h"
#include "data/params/Login.h"
#include "login/HomeData.h"
#include "login/HomeTabHelper.h"
#include "login/LoginServices.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "sdk/SDKHelper.h"
#include "sdk/TrackHelper.h"

namespace login {

void HomeEntry::StartHomeNode() {
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<HomeData>();
}

void HomeEntry::DestroyHomeNode() {
  if (!core::GameAgent::Default()) return;
  // Looks the node up through NodeIns, because Get on the agent would create one just to destroy
  // it.
  if (HomeData* node = core::NodeIns<HomeData>::node.Get()) platform::Object::Destroy(node);
}

platform::Task<> HomeEntry::LoadEnteredHomeTables() {
  const auto& names = data::ClientParameterFields::EnteredHomeTables;
  if (names.empty()) co_return;
  // The coroutine owns this copy, so the names stay valid while the load is suspended.
  std::vector<std::string> list(names.begin(), names.end());
  // The caller forgets the task, so a failure has to be logged here.
  try {
    co_await data::TableManager::Instance().LoadTables(list);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[HomeEntry] EnteredHomeTables load failed: ") + e.what());
  }
}

void HomeEntry::RegisterHomeScene() {
  platform::AssetManager::Current().RegisterScene(
      "Home", [](platform::Scene) { platform::GameObject::Create("HomeEntry")->AddComponent<HomeEntry>(); });
}

void HomeEntry::Start() {
  HomeTabHelper::OpenDialog();
  sdk::ReportHelper::ReportEnterHome();
  StartHomeNode();
  const std::string& music = data::ClientParameterFields::HomeBgm;
  if (LoginServices::Get().playMusic) {
    LoginServices::Get().playMusic(music);
  } else {
    core::Log::Info("[HomeEntry] music " + music);
  }
  if (IsFirst) {
    // Cleared before the load begins, so a failed load is not tried again on the next entry.
    IsFirst = false;
    LoadEnteredHomeTables().Forget();
  }
  if (LoginServices::Get().createMemoryWatcher) LoginServices::Get().createMemoryWatcher();
  sdk::SDKHelper::WechatOnShare();
}

void HomeEntry::OnDestroy() { DestroyHomeNode(); }

}  // namespace login
