// A test bed for the camp: the local game server on loopback with the camp script
// (testdata/server/camp.json), a game agent with the player, bag, hero and camp
// nodes, small camp tables loaded from CSV text, the rows of the camp's tip
// dialogs, and readers of what the client sent.
//
//   camp::CampTestBed bed;
//   bed.LogIn("t-ann");                                   // profile, camp snapshot, city and houses
//   bed.Push("CampNotify", R"({"isInit": false, "infos": [...]})");
//   auto sent = bed.Sent<pbproto::CampRequest>("CampRequest");
#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AgentModule.h"
#include "devserver/GameServer.h"
#include "net/messages/Codec.h"
#include "net/testing/NetTestLoop.h"
#include "net/testing/SentRequests.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/UITemplate.h"

namespace core {
class GameAgent;
}

namespace camp {

// The level-up tip as its screen will be built: it writes down the camp id it opens with.
class CampTestUpgradeTip : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SlgUpgradeTipDialog"; }
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override { OnCreate(args); }
  static inline std::vector<std::int32_t> opened;
};

// The message box as the camp screens' tests press it: what it asked and its OK action.
class CampTestMsgBox : public ui::UIDialog, public ui::IMsgDialog {
 public:
  std::string BindClassName() const override { return "MsgDialog"; }
  void Setup(const std::string&, const std::string& content, std::function<void()> ok, std::function<void()>) override {
    contents.push_back(content);
    onOk = std::move(ok);
  }
  void SetupWithHook(const std::string&, const std::string& content, const std::string&, std::function<void()> ok,
                     std::function<void()>, std::function<void(bool)>) override {
    contents.push_back(content);
    onOk = std::move(ok);
  }
  void SetSilenceCountDown(std::int64_t) override {}
  static inline std::vector<std::string> contents;
  static inline std::function<void()> onOk;
};

// The notice box as the camp screens' tests press it: its title, text and OK action.
class CampTestNoticeBox : public ui::UIDialog, public ui::INoticeDialog {
 public:
  std::string BindClassName() const override { return "NoticeDialog"; }
  void Setup(const std::string& title, const std::string& content, bool, std::function<void()> ok, std::function<void()>,
             std::function<void(bool)>) override {
    titles.push_back(title);
    contents.push_back(content);
    onOk = std::move(ok);
  }
  static inline std::vector<std::string> titles;
  static inline std::vector<std::string> contents;
  static inline std::function<void()> onOk;
};

class CampTestBed {
 public:
  explicit CampTestBed(std::vector<std::string> scripts = {"testdata/server/camp.json"});
  ~CampTestBed();

  net::NetTestLoop& Loop() { return loop_; }
  core::GameAgent& Agent() { return *agent_; }
  // Connects the main connection with the token, logs in and lets the answer land.
  void LogIn(const std::string& token);
  // A push from the server to the last session; steps until it has arrived.
  void Push(std::string_view message, std::string_view fieldsJson);
  // The same push handed to the agent's dispatch at once, without a frame, so that a
  // test sees the marks of the frame the push arrives in.
  void Deliver(std::string_view message, std::string_view fieldsJson);
  // Sets the server clock (Unix seconds) of the agent.
  void SetNow(std::int64_t unixSeconds);
  // Steps until the server has received `count` requests of the class.
  bool WaitFor(std::string_view requestName, std::size_t count);
  template <class M>
  std::vector<M> Sent(std::string_view requestName) {
    return net::SentOf<M>(loop_.Server(), requestName);
  }
  // The raw body bytes of the requests of one class, in order.
  std::vector<std::vector<std::uint8_t>> SentBodies(std::string_view requestName);
  // A full bag push: (item id, count) entries, each with the uid "i" + id.
  void Bag(const std::vector<std::pair<std::int32_t, std::int64_t>>& items);
  // Opens a dialog by its row name and lets it settle; null when it does not open.
  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    loop_.StepUntil([&] { return task.IsCompleted(); });
    loop_.StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // The open dialog of the row, after waiting up to `wait` for it to open.
  template <class T>
  std::shared_ptr<T> Shown(const std::string& name, std::chrono::milliseconds wait = std::chrono::milliseconds(500)) {
    loop_.StepUntil([&] { return ui::UIDialogManager::Instance().GetDialog(name) != nullptr; }, wait);
    loop_.StepFrames(2);
    return std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
  }

  // The HUD package "Slb_Entrance": the panel "SLBHudPanel", the plain item "Unit_Hud" (controllers
  // state, point, canLvUp; the plate "name" with its redDot and "buildName"), and "NotAnItem".
  static void AddHudPackage();
  // The camp building screens' components in "CampTest": "UpHead" (a head item's name, level and
  // production texts, controller type), "UpAttrCell", "UpLimit" (a limit widget with its eight
  // pages), "UpScreen" (name, help and back buttons, mainItem, attrList, limit), "UpScreenBare"
  // (the same without limit), "UpConfirm" (controller state; widget with the buttons, mainItem,
  // attrList, costList), "UpPanel" (widget with mainItem and attrList, widget2 with limit) and
  // "UpTip" (controller wait; widget with mainItem and attrList).
  static void AddUpgradeScreenPackage();
  // The default asset package "main" with the base map (BaseMapFile) as "data_SlbMap"; with
  // bytes, those (none: the package has no map).
  void WriteBaseMap();
  void WriteBaseMap(const std::vector<std::uint8_t>& grid);
  // The base's map file (testdata/gridlib/base.grid, the demo package's "data_SlbMap"): the grid
  // library's sample grid, placed by its centre cell on the origin.
  static std::vector<std::uint8_t> BaseMapFile();
  // Loads a package description of testdata/ui/ (for example "Slb_MainCity.json").
  static void AddPackageFile(const std::string& file);
  // A UITemplate row for a dialog of the "CampTest" package (its component is added by the caller).
  ui::UITemplateRow& AddDialogRow(const std::string& name, const std::string& component,
                                  ui::DialogLayer layer = ui::DialogLayer::Popop);

  // The texts of the short tips shown since the bed was made, in order.
  static std::vector<std::string>& Tips();

  // The camp tables of the fixtures: camps, levels, city and house levels, builder queues, goods.
  static void LoadTables();
  static void UnloadTables();

 private:
  net::NetTestLoop loop_;
  core::AgentModule module_{"CampTestBed"};
  core::GameAgent* agent_ = nullptr;
  std::map<std::string, ui::UITemplateRow, std::less<>> rows_;
};

}  // namespace camp
