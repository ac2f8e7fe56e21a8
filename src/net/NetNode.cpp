/*
 * Keeps the main connection logged in: it sends heartbeats, notices a lost connection and logs in
 * again until that succeeds or a time window runs out, then asks the player in a message box.
 * Start, regained focus, a disconnect and a periodic check all call TriggerSilentRelogin, which
 * only sets a flag and the window; the next Update acts on them. The state is shared:
 * silentDuraTime is what remains of the window, retrying_ admits one chain of attempts at a time,
 * and askRelogin holds off silent triggers while the player's answer is awaited.
 */
#include "net/NetNode.h"

#include "core/EventManager.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/RealTime.h"
#include "net/LoginHelper.h"
#include "net/LoginSuccessEvent.h"
#include "net/NetClientNode.h"
#include "net/NetDisconnect.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoEvent.h"
#include "net/SessionHooks.h"
#include "net/SessionSettings.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"

namespace net {

namespace detail_NetNode {
NetConnection* MainConnection() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<NetClientNode>().mainConn : nullptr;
}
double Now() { return platform::Time::RealtimeSinceStartupAsDouble(); }
// A connect of main is under way (the first login's, or a login's again): no relogin races it.
bool MainConnecting() {
  NetConnection* main = MainConnection();
  return main && main->IsConnecting();
}
}  // namespace detail_NetNode

bool NetNode::IsMainConnected() {
  NetConnection* main = detail_NetNode::MainConnection();
  return main && main->IsConnected();
}

// Stricter than IsMainConnected: an open socket does not count while a relogin window is running,
// which covers the time between the socket's opening and the login's success. Without a NetNode
// the open socket is enough.
bool NetNode::IsMainConnected2() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || !IsMainConnected()) return false;
  NetNode* node = core::NodeIns<NetNode>::node.Get();
  return !node || node->silentDuraTime <= 0;
}

void NetNode::Start() {
  TriggerSilentRelogin("start");
  HeartbeatLoop().Forget();
}

platform::Task<> NetNode::HeartbeatLoop() {
  platform::Ref<NetNode> self(this);
  while (self) {
    NetConnection* main = detail_NetNode::MainConnection();
    if (main && main->IsConnected() && !SessionHooks::Game().IsBootScene()) {
      askRelogin = false;
      pbproto::HeartbeatRequest beat;
      beat.timestamp = core::RealTime::unixTime();
      NetProtoBridge::Send(*main, beat);
    }
    co_await platform::Delay(HeartbeatSeconds);
  }
}

void NetNode::Update() {
  if (triggerSilentRelogin) {
    ReloginIfDisconnection(silentReloginText);
    triggerSilentRelogin = false;
  }
  // The periodic check runs on every 30th frame, twice a second at 60 frames per second, and holds
  // back while a window is still running.
  if (platform::Time::FrameCount() % 30 == 0 && !SessionHooks::Game().IsBootScene() && !IsMainConnected() &&
      !detail_NetNode::MainConnecting() && silentDuraTime <= 0) {
    TriggerSilentRelogin("updateCheck");
  }
}

void NetNode::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) TriggerSilentRelogin("focus");
}

void NetNode::TriggerSilentRelogin(const std::string& causeText) {
  if (askRelogin) return;
  silentReloginText = causeText;
  triggerSilentRelogin = true;
  silentDuraTime = SessionSettings::Current().silentLoopTime;
}

bool NetNode::ReloginIfDisconnection(const std::string& tag) {
  // A relogin follows a connect that failed or a socket that dropped: while a connect is still
  // under way (a slow first connect) its outcome decides, and the periodic check comes back after.
  if (IsMainConnected() || (!retrying_ && detail_NetNode::MainConnecting())) {
    // Closes the window, so that the periodic check in Update can trigger again should this
    // connect fail. During a chain a pending connect is the chain's own and does not lead here.
    silentDuraTime = 0;
    return false;
  }
  SessionHooks::Platform().TrackNetLog(tag, {});
  core::Log::Info("[NetNode] ReloginIfDisconnection " + tag);
  // One chain of attempts at a time: a trigger during a running chain only restarts its window.
  if (!retrying_) Retry().Forget();
  return true;
}

// Tries to log in until it succeeds or the window is used up. With a window of 10 seconds, a
// minimum interval of 3 and attempts that fail after 1, each round waits 2 more and takes at least
// 3 off: 7, 4, 1, then -2, so the box appears after the fourth failure.
platform::Task<> NetNode::Retry() {
  platform::Ref<NetNode> self(this);
  retrying_ = true;
  while (true) {
    SessionHooks::Ui().EnableStageInput();
    silentTryTime = detail_NetNode::Now();
    const std::string error = co_await LoginHelper::GameLoginReq(true);
    // The node may be destroyed during any wait, so no member may be touched after a co_await
    // before this test.
    if (!self) co_return;
    if (error.empty()) {
      SessionHooks::Ui().CloseNetworkMask();
      retrying_ = false;
      co_return;
    }
    const double minInterval = SessionSettings::Current().silentMinInterval;
    const double spent = detail_NetNode::Now() - silentTryTime;
    if (spent < minInterval) {
      co_await platform::Delay(minInterval - spent);
      if (!self) co_return;
    }
    // Measured again so that the added delay counts too. A trigger during the waits may have set
    // the window back to its full length, and the time is then taken from that.
    silentDuraTime -= detail_NetNode::Now() - silentTryTime;
    if (silentDuraTime > 0) {
      SessionHooks::Ui().OpenNetworkMask();
      continue;
    }
    SessionHooks::Ui().CloseNetworkMask();
    // Stops the periodic check and other triggers from starting a new chain behind the open box;
    // both of its buttons clear the flag.
    askRelogin = true;
    retrying_ = false;
    ISessionUi& ui = SessionHooks::Ui();
    MessageBoxRequest box;
    box.titleStyle = ui.SystemTip("NetRetryMsgStyle");
    box.text = ui.SystemTip("ReloginGameError");
    box.topLayer = true;
    box.onOk = [self] {
      if (self) self->ManualRetry();
    };
    box.onCancel = [self] {
      if (self) self->BackToLoginScene();
    };
    ui.ShowMessageBox(std::move(box));
    co_return;
  }
}

void NetNode::ManualRetry() {
  // Has to come first: TriggerSilentRelogin returns at once while the flag is set.
  askRelogin = false;
  TriggerSilentRelogin("manualRetry");
  SessionHooks::Ui().OpenNetworkMask();
}

void NetNode::BackToLoginScene() {
  askRelogin = false;
  // The login screens take taps: an input lock of the game left behind (a draw's or an animation's,
  // whose recovery may be long or never come once its screen is gone) does not follow them there.
  SessionHooks::Ui().EnableStageInput();
  SessionHooks::Game().SwitchToBootScene();
}

void NetNode::HandleDisconnect(const NetDisconnect& msg) {
  if (NetClientNodeUtils::IsMainConnection(msg.connection) && !askRelogin) {
    TriggerSilentRelogin("disconnect");
  }
}

void NetNode::OnLoginNotify(const pbproto::GameLoginNotify& notify) {
  SessionHooks::Ui().EnableStageInput();
  if (notify.isSuccess) {
    // Cleared before the event is fired, so that its listeners no longer find a relogin window
    // running.
    silentDuraTime = 0;
    core::EventManager::Fire(LoginSuccessEvent{});
    return;
  }
  core::Log::Info("[NetNode] isSuccess False " + notify.tip() + " ");
  askRelogin = true;
  ISessionUi& ui = SessionHooks::Ui();
  ui.CloseNetworkMask();
  platform::Ref<NetNode> self(this);
  MessageBoxRequest box;
  box.text = notify.tip();
  box.topLayer = true;
  box.onOk = [self] {
    SessionHooks::Ui().EnableStageInput();
    SessionHooks::Game().SwitchToBootScene();
    // The scene switch goes ahead even if the node is gone by the time the box is answered; only
    // this flag needs it.
    if (self) self->askRelogin = false;
  };
  ui.ShowMessageBox(std::move(box));
}

void NetNode::OnGameLoginReplaceNotify(const pbproto::GameLoginKickNotify& notify) {
  core::Log::Info("[NetNode] GameLoginReplaceNotify");
  if (SessionHooks::Game().IsBootScene()) return;
  // Keeps a disconnect that follows the kick from silently logging in again.
  askRelogin = true;
  ISessionUi& ui = SessionHooks::Ui();
  ui.CloseNetworkMask();
  platform::Ref<NetNode> self(this);
  MessageBoxRequest box;
  box.text = ui.SystemTip(pbproto::EnumName(notify.kickType));
  box.topLayer = true;
  box.onOk = [self] {
    if (!self) return;
    self->BackToLoginScene();
    self->askRelogin = false;
  };
  ui.ShowMessageBox(std::move(box));
}

void NetNode::OnSystemTipNotify(const pbproto::SystemTipNotify& notify) {
  using pbproto::SystemTipType;
  ISessionUi& ui = SessionHooks::Ui();
  switch (notify.type) {
    case SystemTipType::SystemTipHint:
      ui.ShowTip(notify.content);
      break;
    case SystemTipType::SystemTipRollingNotice:
    case SystemTipType::SystemTipLordLoginRollingNotice:
    case SystemTipType::SystemTipServerNaming:
      ui.ShowRollingTip(notify);
      break;
    case SystemTipType::SystemTipTeamAdvDefeat:
      // This notice is shown only while the dialog is open and is dropped otherwise, as are the
      // types not listed.
      if (ui.IsDialogOpen("BambooSwordDialog")) ui.ShowRollingTip(notify);
      break;
    default:
      break;
  }
}

}  // namespace net

// HandleDisconnect is listed with the server messages because NetDisconnect, a local event, is
// dispatched the same way.
NET_PROTO_EVENTS(net::NetNode, &net::NetNode::HandleDisconnect, &net::NetNode::OnLoginNotify,
                 &net::NetNode::OnGameLoginReplaceNotify, &net::NetNode::OnSystemTipNotify, &net::NetNode::OnHeartbeatNotify)
