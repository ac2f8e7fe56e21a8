// The tour's connection loop: the local game server loses the player's connection three ways
// (a dropped socket, a dropped socket while it refuses new connections, a kick because another
// device logged in to the account) and the client comes back each time through its own session
// keeper: the silent relogin, the relogin offer's retry button, and the login screens.
#include <functional>
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "commerce/PayHelper.h"
#include "commerce/PayNode.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "devserver/GameServer.h"
#include "home/HomeTabWidget.h"
#include "mapscreens/SlgWorldDialog.h"
#include "net/LoginHelper.h"
#include "net/NetNode.h"
#include "net/ProtoDispatcher.h"
#include "net/ProtoDispatcherNode.h"
#include "net/messages/pay.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GObject.h"
#include "quest/MsgDialog.h"
#include "ui/UIServiceDialogs.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptNet {
using detail_DemoScript::Click;
using detail_DemoScript::WaitFor;

net::NetNode* Keeper() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<net::NetNode>() : nullptr;
}

// The server's logged-in session of the demo player; 0 when it has none.
devserver::GameSessionId PlayerSession(const devserver::GameServer& server) {
  return server.SessionOfPlayer(net::LoginHelper::GetPlayerUID());
}

// Waits until the client is logged in again on a session other than `lost` and its relogin
// window has ended; the new session, or 0 (with the wait's Error line) when it never comes.
platform::Task<devserver::GameSessionId> WaitRelogged(const devserver::GameServer& server, devserver::GameSessionId lost,
                                                      const char* what) {
  devserver::GameSessionId now = 0;
  const auto relogged = [&] {
    now = PlayerSession(server);
    net::NetNode* keeper = Keeper();
    return now != 0 && now != lost && keeper && !keeper->IsRetrying() && net::NetNode::IsMainConnected2();
  };
  const auto state = [&] {
    net::NetNode* keeper = Keeper();
    return std::string("the server's session ") + std::to_string(PlayerSession(server)) +
           (net::NetNode::IsMainConnected() ? ", connected" : ", not connected") +
           (keeper && keeper->IsRetrying() ? ", retrying" : "") + (keeper && keeper->askRelogin ? ", asking" : "");
  };
  if (!co_await WaitFor(relogged, what, state)) co_return 0;
  co_return now;
}

// The message box when it is visible with the text of the tip `key`.
std::shared_ptr<quest::MsgDialog> BoxWith(const std::string& key) {
  auto box = DemoScript::Visible<quest::MsgDialog>("MsgDialog");
  return box && box->content() == ui::UITextSource::GetStr(key) ? box : nullptr;
}

platform::GObject* BoxButton(const quest::MsgDialog& box, const char* name) {
  platform::GObject* widget = box.Content ? box.Content->GetChild("widget") : nullptr;
  return widget && widget->AsCom() ? widget->AsCom()->GetChild(name) : nullptr;
}

platform::GObject* OkButton(const quest::MsgDialog& box) { return BoxButton(box, "okBtn"); }

std::string Seconds(double seconds) { return std::to_string(static_cast<int>(seconds + 0.5)); }

// Drops the session `lost` while the server refuses every new connection, and waits for the
// relogin offer the attempts end in; the server takes connections again once the offer has come
// (or the wait has failed). The offer, or null (with the wait's Error line) when it never comes.
platform::Task<std::shared_ptr<quest::MsgDialog>> OfferAfterRefusedDrop(devserver::GameServer& server,
                                                                        devserver::GameSessionId lost, const char* what) {
  server.SetConnectFault(devserver::ConnectFault::Refuse);
  server.Drop(lost);
  std::shared_ptr<quest::MsgDialog> offer;
  const auto offered = [&] { return (offer = BoxWith("ReloginGameError")) != nullptr; };
  const bool came = co_await WaitFor(offered, what, {});
  server.SetConnectFault(devserver::ConnectFault::None);
  co_return came ? offer : nullptr;
}

// Logs in again through the login screens after the game went back to them; the new session, or
// 0 (with an Error line naming `after`) when the login does not end on a session other than `lost`.
platform::Task<devserver::GameSessionId> LogInAgain(const devserver::GameServer& server, devserver::GameSessionId lost,
                                                    const char* after) {
  if (!co_await DemoScript::LogIn()) co_return 0;
  const devserver::GameSessionId now = PlayerSession(server);
  if (now == 0 || now == lost) {
    core::Log::Error(std::string("[Demo] the login after ") + after + " has no new session on the local server");
    co_return 0;
  }
  co_return now;
}

// Two priced goods of the sample pay store: the one whose start is lost, and the next purchase
// (another goods, so that the repeat-tap window of the pay buttons does not take it).
constexpr const char* kPricedGoods = "gift_1";
constexpr const char* kNextPricedGoods = "521";

// Counts the world snapshots (`SlgWorldInfosNotify`) the client takes while it lives: a handler of
// the tour's own on the agent's dispatcher, beside the world's node, removed when it goes (the
// local server inside the client keeps no received frames to count the requests by).
struct SnapshotCount {
  SnapshotCount() {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return;
    const std::shared_ptr<net::ProtoDispatcher>& held = agent->Get<net::ProtoDispatcherNode>().dispatcher;
    if (held) held->Add(this, &SnapshotCount::On);
    dispatcher = held;
  }
  ~SnapshotCount() {
    // A login reset may have replaced the agent and its dispatcher meanwhile.
    if (auto held = dispatcher.lock()) held->RemoveByTarget(this);
  }
  SnapshotCount(const SnapshotCount&) = delete;
  SnapshotCount& operator=(const SnapshotCount&) = delete;
  void On(const pbproto::SlgWorldInfosNotify&) { ++count; }
  std::weak_ptr<net::ProtoDispatcher> dispatcher;
  int count = 0;
};
}  // namespace detail_DemoScriptNet

platform::Task<bool> DemoScript::LoseConnection() {
  using namespace detail_DemoScriptNet;
  devserver::GameServer* server = Server;
  if (!server) {
    core::Log::Error("[Demo] the connection loop needs the local server inside the client (--peers)");
    co_return false;
  }
  const devserver::GameSessionId first = PlayerSession(*server);
  if (first == 0) {
    core::Log::Error("[Demo] the local server holds no logged-in session of the demo player");
    co_return false;
  }

  // The socket drops: the session keeper logs in again on its own, behind the network mask.
  const int connectionsBefore = server->ConnectionCount();
  server->Drop(first);
  const devserver::GameSessionId second = co_await WaitRelogged(*server, first, "the silent relogin after a dropped socket");
  if (second == 0) co_return false;
  core::Log::Info("[Demo] the dropped socket was logged in again silently on session " + std::to_string(second) + " (" +
                  std::to_string(server->ConnectionCount() - connectionsBefore) + " connection)");

  // That relogin was made while the world map was off screen: the next visit asks for the world's
  // snapshot again, so castles, camps and marches are the new session's.
  {
    // The counter goes before the later login resets replace the agent's dispatcher.
    SnapshotCount snapshots;
    std::shared_ptr<mapscreens::SlgWorldDialog> world = co_await detail_DemoScript::OpenWorldWithTeams(0);
    if (!world) co_return false;
    const auto askedAgain = [&] { return snapshots.count > 0; };
    if (!co_await WaitFor(askedAgain, "the world snapshot asked for again after the relogin", {})) co_return false;
    world->Close();
    world.reset();
    if (auto bar = Visible<home::HomeTabWidget>("HomeTabWidget")) Click(bar->mainBtn, "the main tab");
    // The task is made before the wait (GCC 12 mishandles a braced list inside a co_await).
    platform::Task<bool> home = detail_DemoScript::WaitHome(
        {"SlgWorldDialog"}, "the world screen", detail_DemoScript::OutOfTheWorld, "the world visit after the relogin");
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] the world map shown after the silent relogin asked for its snapshot again");

  // A priced purchase whose pay start is lost with the connection: after the silent relogin the
  // next priced purchase goes out, not refused until a full login.
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return false;
  commerce::PayNode& pay = agent->Get<commerce::PayNode>();
  server->StallAnswers(true);
  if (!commerce::PayHelper::MakeDirectPay(*agent, kPricedGoods, pbproto::PayType::PayDefault, "") || pay.goodsId.empty()) {
    server->StallAnswers(false);
    core::Log::Error("[Demo] the priced purchase before the drop did not start");
    co_return false;
  }
  const devserver::GameSessionId paying = PlayerSession(*server);
  server->Drop(paying);
  server->StallAnswers(false);
  const devserver::GameSessionId repaid = co_await WaitRelogged(*server, paying, "the silent relogin after a lost pay start");
  if (repaid == 0) co_return false;
  // The lost start's mark went with the connection; the next priced purchase goes out.
  const bool markGone = pay.goodsId.empty();
  if (!markGone || !commerce::PayHelper::MakeDirectPay(*agent, kNextPricedGoods, pbproto::PayType::PayDefault, "")) {
    core::Log::Error("[Demo] the priced purchase after a lost pay start was refused");
    co_return false;
  }
  core::Log::Info("[Demo] a pay start lost with the connection left the next priced purchase free: it went out on session " +
                  std::to_string(repaid));
  const devserver::GameSessionId paidAgain = repaid;

  // The socket drops while the server refuses every new connection: the attempts use up the
  // relogin window and the client offers a retry, whose button logs in once the server takes
  // connections again.
  const double droppedAt = platform::Time::RealtimeSinceStartupAsDouble();
  std::shared_ptr<quest::MsgDialog> offer =
      co_await OfferAfterRefusedDrop(*server, paidAgain, "the relogin offer after refused connections");
  if (!offer) co_return false;
  const double offeredAfter = platform::Time::RealtimeSinceStartupAsDouble() - droppedAt;
  const std::string offerText = offer->content();
  const std::string retryCaption = offer->okText();
  if (!Click(OkButton(*offer), "the relogin offer's retry button")) co_return false;
  offer.reset();
  const devserver::GameSessionId third = co_await WaitRelogged(*server, paidAgain, "the relogin after the retry button");
  if (third == 0) co_return false;

  // Another device logs in to the account: the server takes the session over, the client shows
  // why and goes back to the login screens, where the player logs in again.
  server->Kick(third, pbproto::PlayerLoginKickType::PlayerLoginKickReplace);
  std::shared_ptr<quest::MsgDialog> kicked;
  const auto told = [&] { return (kicked = BoxWith("PlayerLoginKickReplace")) != nullptr; };
  if (!co_await WaitFor(told, "the box of the login taken over", {})) co_return false;
  const std::string kickText = kicked->content();
  if (!Click(OkButton(*kicked), "the OK button of the login taken over")) co_return false;
  kicked.reset();
  const devserver::GameSessionId fourth = co_await LogInAgain(*server, third, "the kick");
  if (fourth == 0) co_return false;

  // Refused connections again, and the relogin offer's cancel: the player leaves the game for the
  // login screens and logs in from there once the server takes connections again.
  offer = co_await OfferAfterRefusedDrop(*server, fourth, "the second relogin offer after refused connections");
  if (!offer) co_return false;
  const std::string cancelCaption = offer->cancelText();
  if (!Click(BoxButton(*offer, "cancelBtn"), "the relogin offer's cancel button")) co_return false;
  offer.reset();
  const devserver::GameSessionId fifth = co_await LogInAgain(*server, fourth, "the relogin offer's cancel");
  if (fifth == 0) co_return false;
  core::Log::Info("[Demo] reach: the relogin offer's \"" + cancelCaption +
                  "\" button went back to the login screens, whose login made session " + std::to_string(fifth));
  core::Log::Info(
      "[Demo] reach: the connection lost three ways and back each time: a dropped socket logged in again "
      "silently, refused connections ended in the relogin offer \"" +
      offerText + "\" after " + Seconds(offeredAfter) + " s whose \"" + retryCaption +
      "\" button logged in again, and the login taken over from another device (\"" + kickText +
      "\") back through the login screens to the main screen; sessions " + std::to_string(first) + ", " + std::to_string(second) +
      ", " + std::to_string(third) + " and " + std::to_string(fourth));
  co_return true;
}

}  // namespace client
