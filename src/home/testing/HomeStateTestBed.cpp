/*
 * Runs the home base's data nodes against a local game server without playing the login screens.
 * The constructor lists the nodes in module_ and builds the agent from it, LogIn opens the
 * session, and Push or Deliver then feeds messages to the nodes. Push takes the way through the
 * server and steps frames, while Deliver dispatches within the call. Agent, per-user storage and
 * dialog lookup are process-wide, so the destructor takes them down again.
 */
#include "home/testing/HomeStateTestBed.h"

#include <nlohmann/json.hpp>

#include "clan/ClanHelper.h"
#include "commerce/MonthCardData.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "devserver/MessageJson.h"
#include "hero/data/HeroData.h"
#include "home/building/BuildingData.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/idle/TrainingData.h"
#include "home/wall/WallData.h"
#include "item/ItemData.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ServerTime.h"
#include "net/SessionHooks.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/player.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/SessionPlayer.h"
#include "player/UserLocalStorageHelper.h"
#include "social/friends/FriendsData.h"
#include "ui/UIHelper.h"

namespace home {

namespace detail_HomeStateTestBed {
// The component may outlive the test body, so it holds the callback weakly: once the bed clears
// watches_, lock gives null and the late step does nothing. The locked pointer keeps the function
// alive during its own call, and testing *call skips an empty function, which would throw when
// called.
class FrameWatch : public platform::Component {
 public:
  std::weak_ptr<std::function<void()>> f;
  void LateUpdate() override {
    if (auto call = f.lock(); call && *call) (*call)();
  }
};
}  // namespace detail_HomeStateTestBed

HomeStateTestBed::HomeStateTestBed(std::vector<std::string> scripts) : loop_(std::move(scripts)) {
  // Input locks are process-wide: a screen of an earlier bed may have left one with its recovery
  // still pending, which would swallow every tap of this one.
  ui::UIHelper::Reset();
  net::RegisterNetModule();
  module_.AddNode<player::PlayerData>()
      .AddNode<player::PlayerValueData>()
      .AddNode<player::AdditionData>()
      .AddNode<player::MoneyData>()
      .AddNode<item::ItemData>()
      .AddNode<hero::HeroData>()
      .AddNode<commerce::MonthCardData>();  // preloaded with the rest, so that its pushes find it
  clan::RegisterClanModule(module_);
  RegisterBuildingNodes(module_);
  RegisterWallNodes(module_);
  RegisterIdleNodes(module_);
  RegisterHouseKeeperNodes(module_);
  social::RegisterSocialNodes(module_);
  // Agents left by an earlier bed go before the new one is created. The nodes are listed above
  // because Create takes the finished module.
  core::GameAgentBase::DestroyAll();
  agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
  agent_->SetDefault();
  player::UserLocalStorageHelper::Clear();
  player::SessionPlayer::Install();
}

HomeStateTestBed::~HomeStateTestBed() {
  watches_.clear();  // the watchers' captures belong to a test body that has ended
  // Rows exist once UseDialogs or Row has been called. The lookup installed by UseDialogs captures
  // this bed, so it must be removed before rows_ is destroyed.
  if (!rows_.empty()) {
    ui::UITemplateSource::SetLookup(nullptr);
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
  }
  net::SessionHooks::SetPlayer(nullptr);
  // agent_ does not own the agent, so it is destroyed here, while module_ and loop_, which are
  // members, still exist.
  core::GameAgentBase::DestroyAll();
  loop_.StepFrames(1);
  player::UserLocalStorageHelper::Clear();
}

// Gives false when the connection does not complete in time, when it completes without success, or
// when no profile arrives after the login request.
bool HomeStateTestBed::LogIn(const std::string& token, std::int32_t region) {
  auto& net = agent_->Get<net::NetClientNode>();
  loop_.StepFrames(1);
  auto task = net::NetProtoBridge::ConnectAsync(net.mainConn, loop_.Server().Address(token));
  // The order of the tests matters: Result is read only once the task has completed.
  if (!loop_.StepUntil([&] { return task.IsCompleted(); }) || !task.Result()) return false;
  pbproto::GameLoginRequest login;
  login.regionID = region;
  net::NetProtoBridge::Send(net.mainConn, login);
  if (!loop_.StepUntil([&] { return agent_->Get<player::PlayerData>().HasProfile(); })) return false;
  // The profile is just the sign that the login worked; settling lets the other login pushes land
  // before the test goes on.
  loop_.Settle();
  return true;
}

// Frames have passed when this returns true, so change marks that last one frame may be gone; use
// Deliver to see those. False means that the server did not send the push, and then no frame is
// stepped.
bool HomeStateTestBed::Push(std::string_view message, std::string_view fieldsJson) {
  if (!loop_.Server().PushJson(loop_.LastSession(), message, fieldsJson)) return false;
  loop_.Settle();
  return true;
}

// Encodes the JSON and hands the bytes to the dispatcher under the message's id, with no session
// and no frame involved. An unknown message name or fields that cannot be encoded give false, but
// text that is not valid JSON throws from parse.
bool HomeStateTestBed::Deliver(std::string_view message, std::string_view fieldsJson) {
  std::string error;
  const auto bytes = devserver::MessageJson::Encode(
      message, nlohmann::json::parse(fieldsJson), [](std::string_view) { return std::optional<nlohmann::json>(); }, &error);
  const pbproto::MessageDescriptor* descriptor = pbproto::MessageRegistry::Schema().FindByName(message);
  if (!bytes || !descriptor) return false;
  agent_->Get<net::ProtoDispatcherNode>().dispatcher->Dispatch(descriptor->id, *bytes);
  return true;
}

void HomeStateTestBed::UseDialogs(std::vector<ui::DialogType> types) {
  platform::UIPackage::RemoveAllPackages();
  platform::UIPackageManager::Inst().Reset();
  auto pkg = platform::UIPackage::AddPackage("HomeState");
  for (const ui::DialogType& type : types) {
    pkg->AddComponentDesc(type.name, platform::ObjectDesc{});
    // A row made earlier through Row is reused: its widgets stay, but the fields set below are
    // overwritten. Change package or component after UseDialogs, not before.
    ui::UITemplateRow& row = rows_[type.name];
    row.Name = type.name;
    row.Package = {"HomeState"};
    row.Component = type.name;
    row.Layer = ui::DialogLayer::Popop;
    row.MaskType = 1;  // over the stack's modal mask, whose tap reaches its mask handler
  }
  // The returned pointers stay valid while rows are added, since map nodes do not move. An unknown
  // name gives null.
  ui::UITemplateSource::SetLookup([this](std::string_view n) -> const ui::UITemplateRow* {
    auto it = rows_.find(n);
    return it == rows_.end() ? nullptr : &it->second;
  });
  ui::UIHelper::InstallHooks();
  ui::UIDialogManager::Instance().Init(std::move(types), {});
}

// The bed's watches_ holds the lasting owner of the callback and the component just a weak
// reference, so clearing watches_ is enough to stop it.
void HomeStateTestBed::WatchFrames(std::function<void()> f) {
  auto call = std::make_shared<std::function<void()>>(std::move(f));
  auto* go = platform::GameObject::Create("HomeStateTestBedWatch");
  go->AddComponent<detail_HomeStateTestBed::FrameWatch>()->f = call;
  watches_.push_back(std::move(call));
}

void HomeStateTestBed::ResetForLogin() { core::GameAgentBase::ResetDatas(); }

void HomeStateTestBed::SetNow(std::int64_t seconds) {
  // Seconds become nanoseconds: 100 gives 100000000000. The product fits 64 bits up to about 9.2
  // billion seconds. The server's clock then stands still at this value until the next SetNow.
  const std::int64_t ns = seconds * 1000000000LL;
  // The game server's clock too: its heartbeat answers set the client's server time back to it.
  loop_.Server().SetClock([ns] { return ns; });
  agent_->Get<net::ServerTime>().SetServerTime(ns);
}

}  // namespace home
