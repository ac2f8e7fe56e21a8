/*
 * Carries one login from loading the home data to entering home, split between a coroutine that
 * waits and a handler that the network layer runs. Begin loads tables and assets, clears the old
 * state, sends the request through LoginHelper and then polls two flags. CanEnterHome sets those
 * flags when the server's answer arrives and does the actual switch to home. The node can be
 * destroyed during any wait, so Begin checks its handle before touching members again.
 */
#include "net/LoginGameNode.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "data/TableManager.h"
#include "data/params/Net.h"
#include "net/LoginHelper.h"
#include "net/LoginNode.h"
#include "net/OnEnterGameNode.h"
#include "net/ProtoEvent.h"
#include "net/ServerTime.h"
#include "net/ServerTimeHelper.h"
#include "net/SessionHooks.h"
#include "net/SessionSettings.h"
#include "net/messages/player.pb.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"

namespace net {

platform::Task<std::string> LoginGameNode::Begin() {
  platform::Ref<LoginGameNode> self(this);
  co_await LoadToHomeTable();
  if (!self) co_return std::string(TimeoutError);
  // Old state and both flags are cleared before the request goes out. Done later, this could wipe
  // an answer that had already arrived, and a flag left from an earlier attempt would end the wait
  // at once.
  core::GameAgentBase::ResetDatas();
  isEntered = false;
  refused_ = false;
  // An empty error does not prove that a request was sent: without an agent or a game address
  // GameLoginReq also returns empty, and the loop below then runs into its time limit.
  std::string error = co_await LoginHelper::GameLoginReq(isRelogin);
  if (!error.empty()) co_return error;
  if (!self) co_return std::string(TimeoutError);
  // The limit counts from here, so table loading and connecting do not use it up. With a limit of
  // 10 and a start at 100.0, the first poll after 110.0 gives TimeoutError.
  const double started = platform::Time::RealtimeSinceStartupAsDouble();
  const double maxDelay = SessionSettings::Current().gameLoginMaxDelay;
  // The node is destroyed after a successful answer: the answer is kept in locals.
  bool* entered = &isEntered;
  bool* refused = &refused_;
  bool enteredSeen = false;
  bool refusedSeen = false;
  while (true) {
    // The pointers lead into the node and are read only while it lives. A node that has gone
    // counts as entered, because a successful login destroys it.
    if (self) {
      enteredSeen = *entered;
      refusedSeen = *refused;
    } else {
      enteredSeen = true;
    }
    // Refusal is tested first because CanEnterHome sets isEntered for a refused login too.
    if (refusedSeen) co_return std::string(RefusedError);
    // Being in the boot scene also ends the wait with an empty string, so for the caller empty
    // means no error rather than home entered.
    if (enteredSeen || !SessionHooks::Game().IsBootScene()) co_return std::string();
    if (platform::Time::RealtimeSinceStartupAsDouble() - started > maxDelay) co_return std::string(TimeoutError);
    co_await platform::Yield();
  }
}

platform::Task<> LoginGameNode::LoadToHomeTable() {
  data::TableManager& tables = data::TableManager::Instance();
  std::vector<std::string> names;
  for (const std::string& name : data::ClientParameterFields::ToHomeTables) {
    // Unknown names are dropped here, so one bad entry does not stop the other tables from
    // loading.
    if (tables.GetTableType(name)) {
      names.push_back(name);
    } else {
      core::Log::Error("[LoginGameNode] ToHomeTables names no table: " + name);
    }
  }
  try {
    co_await tables.LoadTables(names);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[LoginGameNode] ToHomeTables load failed: ") + e.what());
  }
  co_await SessionHooks::Ui().LoadCommons(false);
  co_await PreloadAssetBundles();
}

namespace detail_LoginGameNode {
// The preloaded assets, kept for the process.
std::map<std::string, std::shared_ptr<platform::AssetHandle>>& Preloaded() {
  static std::map<std::string, std::shared_ptr<platform::AssetHandle>> handles;
  return handles;
}
}  // namespace detail_LoginGameNode

// Loads one bundle at a time, each awaited before the next starts. An exception ends the remaining
// preloads but not the login, since it is caught and logged here.
platform::Task<> LoginGameNode::PreloadAssetBundles() {
  try {
    const std::shared_ptr<platform::AssetPackage> package = platform::AssetPackageSystem::Current().GetDefaultPackage();
    for (const std::string& name : data::ClientParameterFields::ToHomeABBundles) {
      // Without a package no load can be started.
      std::shared_ptr<platform::RawFileOperation> load = package ? package->LoadRawFileAsync(name) : nullptr;
      if (!load) continue;
      co_await platform::WaitFor(load);
      if (load->Status() == platform::EOperationStatus::Succeed && load->Handle()) {
        core::Log::Info("[Preload] Bundle loaded: " + name);
        detail_LoginGameNode::Preloaded()[name] = load->Handle();
      } else if (load->Handle()) {
        load->Handle()->Release();
      }
    }
    core::Log::Info("[Preload] All preload bundles processed.");
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[Preload] Exception: ") + e.what());
  }
}

// offSet is in seconds, so 28800 means UTC+8. Without an agent the ServerTime node is skipped,
// while the zone and GameTime are still set.
void LoginGameNode::AdjustTime(std::int32_t offSet, std::int64_t timestamp) {
  ServerTimeHelper::SerTzong = offSet;
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) agent->Get<ServerTime>().SetServerTime(timestamp);
  core::GameTime::CorrectionByUnixTimeNs(timestamp);
  core::GameTime::SetTimeZone(core::TimeSpan::FromSeconds(offSet));
}

void LoginGameNode::CanEnterHome(const pbproto::GameLoginNotify& notify) {
  isEntered = true;
  core::Log::Info([&] {
    return std::string("[GameLoginNotify] isSuccess ") + (notify.isSuccess ? "True" : "False") + " " + notify.tip() + " ";
  });
  // Runs before the success check, so a refused login corrects the clocks as well.
  AdjustTime(notify.offSet(), notify.timestamp());
  ISessionUi& ui = SessionHooks::Ui();
  if (!notify.isSuccess) {
    refused_ = true;
    if (ui.IsDialogOpen("LoginDialog")) {
      // The button callback runs after this handler has returned, so it holds its own copy of the
      // tip and a checked handle instead of references to the message and the node.
      const std::string tip = notify.tip();
      platform::Ref<LoginGameNode> self(this);
      MessageBoxRequest box;
      box.text = tip;
      box.onOk = [self, tip] {
        if (self && self->OnLoginTipResp) self->OnLoginTipResp(tip);
      };
      ui.ShowMessageBox(std::move(box));
    } else {
      ui.OpenDialog("LoginDialog");
    }
    return;
  }
  // The player record has to take in the answer first, because the lines below read the uid and
  // name from it.
  SessionHooks::Player().OnGameLoginNotify(notify);
  if (const pbproto::PlayerInfo* info = SessionHooks::Player().Info(); info && !info->playerUid.empty()) {
    SessionHooks::Platform().OnPlayerLogined(info->playerUid, info->playerName, info->isRegister());
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) agent->Get<OnEnterGameNode>().OnEnter();
  }
  SessionHooks::Game().EnterHome();
  // Stops the login node's watch for account changes and starts its delayed third-party binding.
  if (LoginNode* login = LoginHelper::Node()) login->OnGameLogined();
  platform::Object::Destroy(this);
  SessionHooks::Platform().OnGameLogined();
  OnLoginTipResp = nullptr;
}

}  // namespace net

NET_PROTO_EVENTS(net::LoginGameNode, &net::LoginGameNode::CanEnterHome)
