/*
 * Builds a running player state for tests: a game agent with the net and player nodes, texts and
 * UI descriptions made in memory, and a local server whose pushes drive them. The constructor sets
 * up process-wide state (agents, packages, the template look-up, the text table, the user storage)
 * and the destructor takes it down again, so only one bed can exist at a time. A test calls LogIn
 * first, because Push and Send address the server's last session.
 */
#include "player/testing/PlayerTestBed.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "config/SystemTipTable.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "data/ReadStream.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoDispatcherNode.h"
#include "net/messages/player.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "player/AdditionData.h"
#include "player/FightTipDialog.h"
#include "player/FightTipPresenter.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/PlayerDetailData.h"
#include "player/PlayerValueData.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace player {

namespace detail_PlayerTestBed {
// Calls f in the late step of each frame. An empty f makes it idle, which is how StopWatching
// switches a watcher off without destroying its object.
class FrameWatch : public platform::Component {
 public:
  std::function<void()> f;
  void LateUpdate() override {
    if (f) f();
  }
};
}  // namespace detail_PlayerTestBed

// Each call makes its own object, so several watchers can run side by side. The pointer is kept
// only so that StopWatching can reach the function later.
void PlayerTestBed::WatchFrames(std::function<void()> f) {
  auto* go = platform::GameObject::Create("PlayerTestBedWatch");
  auto* watch = go->AddComponent<detail_PlayerTestBed::FrameWatch>();
  watch->f = std::move(f);
  watches_.push_back(watch);
}

void PlayerTestBed::StopWatching() {
  // The cast holds because WatchFrames is the one place that fills watches_, and it adds nothing
  // but FrameWatch components.
  for (auto* w : watches_) static_cast<detail_PlayerTestBed::FrameWatch*>(w)->f = nullptr;
  watches_.clear();
}

void PlayerTestBed::LoadTexts(std::string_view extraRows) {
  // The first line is the header and the next three are the rows the loader skips, so the texts
  // start at FightFormat_0. Removing one of the three would lose that first text.
  std::string csv =
      "Name,Content\nstring,string\nname,content\n,\n"
      "FightFormat_0,{0}万\nFightFormat_1,{0}亿\nTipFightFormat_0,{0}W\nTipFightFormat_1,{0}Y\n"
      "BigMoneyFormat1,{0}万\nBigMoneyFormat2,{0}万\nBigMoneyFormat3,{0}亿\nBigMoneyFormat4,{0}亿\n"
      "BigMoneyFormat5,{0}兆\nBigMoneyFormat6,{0}京\nBigItemFormat,{0}w\nBigItemFormat2,{0}y\n"
      "TimeStampOneMinute,just now\nTimeStampMinutes,{0} min ago\nTimeStampHours,{0} h ago\n"
      "TimeStampDays,{0} d ago\nTimeStampSevenDays,long ago\nSpeedMin,{0}m\nSpeedHour,{0}h{1}m\nSpeedDay,{0}d{1}h\n"
      "TextMinute,{0}分\nTexHour,{0}时\nTexDay,{0}天\nExpiredTimeStampOneMinute,<1m\nExpiredTimeStampMinutes,{0}m left\n"
      "ExpiredTimeStampHours,{0}h left\nExpiredTimeStampDays,{0}d left\nLevelText,Lv.{0}\nBroken,{0:zz9}x{9}\n";
  // The built-in rows end with a line break, so extraRows starts directly with its first row, such
  // as "MyText,Hello\n".
  csv += extraRows;
  LoadCsvText(config::SystemTipTable::Instance(), csv);
}

PlayerTestBed::PlayerTestBed(std::vector<std::string> scripts) : loop_(std::move(scripts)) {
  net::RegisterNetModule();
  module_.AddNode<PlayerData>()
      .AddNode<PlayerValueData>()
      .AddNode<MoneyData>()
      .AddNode<AdditionData>()
      .AddNode<PlayerDetailData>();
  // The power pop-up the profile's power changes open.
  module_.AddNode<FightTipPresenter>();
  // Agents left by an earlier test go before the new one is made. The new agent gets the address
  // of module_, which is why the destructor destroys the agents in its body, while the members
  // still exist.
  core::GameAgentBase::DestroyAll();
  agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
  agent_->SetDefault();
  UserLocalStorageHelper::Clear();
  LoadTexts();

  // The power pop-up's package and row.
  platform::UIPackage::RemoveAllPackages();
  platform::UIPackageManager::Inst().Reset();
  // The names "Tips" and "FightTip" used here are the ones the row below refers to, so they change
  // together.
  auto pkg = platform::UIPackage::AddPackage("Tips");
  auto child = [](std::string name, std::string type) {
    platform::ObjectDesc d;
    d.name = std::move(name);
    d.type = std::move(type);
    return d;
  };
  platform::ObjectDesc tip;
  tip.controllers.push_back({"state", {"up", "down"}});
  tip.transitions = {{"in", 0.1}, {"up", 0.1}, {"out", 0.1}};
  platform::ObjectDesc widget = child("widget", "component");
  widget.children = {child("num1", "text"), child("num2", "text"), child("num3", "text")};
  tip.children = {widget};
  pkg->AddComponentDesc("FightTip", tip);
  ui::UITemplateRow& row = rows_["FightTipDialog"];
  row.Name = "FightTipDialog";
  row.Package = {"Tips"};
  row.Component = "FightTip";
  row.Layer = ui::DialogLayer::Popop;
  // The look-up hands out pointers into rows_. A std::map keeps its elements in place, so rows a
  // test adds later do not move those already handed out. It also captures this, so the destructor
  // must remove it before rows_ is gone.
  ui::UITemplateSource::SetLookup([this](std::string_view n) -> const ui::UITemplateRow* {
    auto it = rows_.find(n);
    return it == rows_.end() ? nullptr : &it->second;
  });
  ui::UIHelper::InstallHooks();
  ui::UIDialogManager::Instance().Init({ui::MakeDialogType<FightTipDialog>("FightTipDialog")}, {});
}

PlayerTestBed::~PlayerTestBed() {
  StopWatching();  // the watchers' captures belong to a test body that has ended
  ui::UITemplateSource::SetLookup(nullptr);
  core::GameAgentBase::DestroyAll();
  loop_.StepFrames(1);
  UserLocalStorageHelper::Clear();
  platform::UIPackage::RemoveAllPackages();
  platform::UIPackageManager::Inst().Reset();
  config::SystemTipTable::Instance().Unload();
}

// The ASSERT macros return from this method only: after a failure the test body goes on unless it
// checks for it. The request is sent once the connection stands, and the profile's arrival marks
// the login as answered.
void PlayerTestBed::LogIn(const std::string& token) {
  auto& net = agent_->Get<net::NetClientNode>();
  loop_.StepFrames(1);
  auto task = net::NetProtoBridge::ConnectAsync(net.mainConn, loop_.Server().Address(token));
  ASSERT_TRUE(loop_.StepUntil([&] { return task.IsCompleted(); }));
  ASSERT_TRUE(task.Result());
  net::NetProtoBridge::Send(net.mainConn, pbproto::GameLoginRequest());
  ASSERT_TRUE(loop_.StepUntil([&] { return agent_->Get<PlayerData>().HasProfile(); }));
  loop_.Settle();
}

void PlayerTestBed::Push(std::string_view message, std::string_view fieldsJson) {
  ASSERT_TRUE(loop_.Server().PushJson(loop_.LastSession(), message, fieldsJson)) << message;
  loop_.Settle();
}

void PlayerTestBed::Send(std::string_view message, std::string_view fieldsJson) {
  ASSERT_TRUE(loop_.Server().PushJson(loop_.LastSession(), message, fieldsJson)) << message;
}

}  // namespace player
