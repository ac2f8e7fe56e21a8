// A test bed for the home base's state nodes: the local game server on the given
// scripts, a game agent with the player, bag, hero and clan nodes plus the home base's
// nodes and the relation nodes, and the player's session; LogIn connects and logs in as a player would.
//
//   home::HomeStateTestBed bed({"testdata/server/talent.json"});
//   bed.LogIn("t-ann");
//   bed.Push("TalentNotify", R"({"isInit": true, "infoList": [{"ID": 1, "Level": 2}]})");
//   auto sent = bed.Sent<pbproto::TalentRequest>("TalentRequest");
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "devserver/GameServer.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/testing/NetTestLoop.h"
#include "net/testing/SentRequests.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UITemplate.h"

namespace home {

class HomeStateTestBed {
 public:
  explicit HomeStateTestBed(std::vector<std::string> scripts);
  ~HomeStateTestBed();

  net::NetTestLoop& Loop() { return loop_; }
  core::GameAgent& Agent() { return *agent_; }
  core::AgentModule& Module() { return module_; }

  // Connects the main connection with the token, logs in (to the region) and lets the login pushes land.
  bool LogIn(const std::string& token, std::int32_t region = 0);
  // A push from the server to the last session; steps until it has arrived.
  bool Push(std::string_view message, std::string_view fieldsJson);
  // The push handed to the dispatch at once, so the caller sees the marks of its frame.
  bool Deliver(std::string_view message, std::string_view fieldsJson);
  // Runs the reset before a login on every node.
  void ResetForLogin();
  // The dialog framework with these dialogs, each under its row name on an empty component.
  void UseDialogs(std::vector<ui::DialogType> types);
  // The UITemplate row of a dialog of UseDialogs (created empty for another name), to set its
  // package, component or widgets.
  ui::UITemplateRow& Row(std::string_view name) {
    auto it = rows_.find(name);
    if (it == rows_.end()) it = rows_.emplace(std::string(name), ui::UITemplateRow{}).first;
    return it->second;
  }
  // Runs `f` in the late step of every frame, after the frame's pushes and before the
  // nodes forget their change marks; the bed drops it when it goes.
  void WatchFrames(std::function<void()> f);
  // Sets the server clock (Unix seconds), the game server's and the client's view of it.
  void SetNow(std::int64_t seconds);

  // Every request of that name the server has received, decoded.
  template <class T>
  std::vector<T> Sent(std::string_view name) {
    return net::SentOf<T>(loop_.Server(), name);
  }

 private:
  net::NetTestLoop loop_;
  core::AgentModule module_{"HomeStateTestBed"};
  core::GameAgent* agent_ = nullptr;
  std::map<std::string, ui::UITemplateRow, std::less<>> rows_;
  std::vector<std::shared_ptr<std::function<void()>>> watches_;
};

}  // namespace home
