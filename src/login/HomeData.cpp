#include "login/HomeData.h"

#include <exception>
#include <string>

#include "config/SystemUnlock.h"
#include "config/SystemUnlockTable.h"
#include "core/EventManager.h"
#include "core/Log.h"
#include "login/HomeTabHelper.h"
#include "login/LoginServices.h"
#include "platform/tasks/Delay.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace login {

void HomeData::TouchAllFuncs() {
  config::SystemUnlockTable& table = HomeTabHelper::UnlockTable();
  if (table.IsLoaded()) {
    for (const config::SystemUnlock& row : table.RawData()) unlock::SysFuncHelper::GetFuncImplt(&row);
  }
  for (int id = 0; id < static_cast<int>(config::SystemUnlockID::MAX); ++id)
    unlock::SysFuncHelper::GetFuncImplt(static_cast<config::SystemUnlockID>(id), 0);
}

platform::Task<> HomeData::LoadCfgs() {
  while (LoginServices::Get().isMapLoaded && !LoginServices::Get().isMapLoaded()) co_await platform::Yield();
  co_await platform::Yield();
  // One handler per frame; the list may grow meanwhile, and a scene switch may clear it.
  for (std::size_t i = 0; i < unlock::SysFuncHelper::List().size(); ++i) {
    std::shared_ptr<unlock::DefaultSysFunc> handler = unlock::SysFuncHelper::List()[i];
    if (!handler) continue;
    handler->LoadConfig(true);
    co_await platform::Yield();
    handler->bootTryLoadedCfg = true;
  }
}

void HomeData::Start() {
  TouchAllFuncs();
  LoadCfgs().Forget();
  subscribed_ = core::EventManager::Subscribe(core::EventHandler<core::AssetUnloadEvent>::Bind<&HomeData::OnUnloadEvent>(this));
}

void HomeData::OnDestroy() {
  if (subscribed_)
    core::EventManager::UnSubscribe(core::EventHandler<core::AssetUnloadEvent>::Bind<&HomeData::OnUnloadEvent>(this));
  subscribed_ = false;
  GameDataNode::OnDestroy();
}

void HomeData::OnUnloadEvent(const core::AssetUnloadEvent& e) {
  if (e.force) HomeTabHelper::TrimDialogs();
}

void HomeData::Update() {
  // By index, re-reading the list: a handler's step may create others (appended, stepped this
  // frame) and a scene switch may clear the registry.
  for (std::size_t i = 0; i < unlock::SysFuncHelper::List().size(); ++i) {
    const unlock::SysFuncHelper::Handler handler = unlock::SysFuncHelper::List()[i];
    if (!handler) continue;
    // A failing handler costs only its own step: the others still update this frame.
    std::string failure;
    try {
      handler->Update();
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown exception";
    }
    if (!failure.empty()) {
      core::Log::Error("[HomeData] " + (handler->Config() ? handler->Config()->Name : std::string("?")) +
                       " Update failed: " + failure);
    }
  }
}

}  // namespace login
