// A test bed for the player state: the local game server on loopback with the
// player script (testdata/server/player.json), a game agent with the net and
// player nodes, small text tables loaded from CSV text, and the power pop-up's
// UI package and row, so that pushes from the server reach the nodes and the
// screens they open.
//
//   player::PlayerTestBed bed;
//   bed.LogIn("t-ann");                                  // login answer: profile, money, additions, counters
//   bed.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 2, "Amount": 7}]})");
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/AgentModule.h"
#include "data/ReadStream.h"
#include "net/testing/NetTestLoop.h"
#include "platform/engine/Component.h"
#include "ui/UITemplate.h"

namespace core {
class GameAgent;
}

namespace player {

// Loads CSV text (header, three skipped rows, then rows) into a registered table.
template <class Table>
void LoadCsvText(Table& table, std::string_view csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

class PlayerTestBed {
 public:
  explicit PlayerTestBed(std::vector<std::string> scripts = {"testdata/server/player.json"});
  ~PlayerTestBed();

  net::NetTestLoop& Loop() { return loop_; }
  core::GameAgent& Agent() { return *agent_; }
  // Connects the main connection with the token, logs in and lets the answer land.
  void LogIn(const std::string& token);
  // A push from the server to the last session; steps until it has arrived, then settles for a
  // stretch of real time, so that game time moves on by as many frames as the machine steps in
  // it (well over a second on a fast one). A test of something that lasts a set game time (a
  // banner, a tip, a countdown) sends with Send and steps until it looks.
  void Push(std::string_view message, std::string_view fieldsJson);
  // The same without waiting: the test steps until what it looks for.
  void Send(std::string_view message, std::string_view fieldsJson);
  // Runs `f` in the late step of every frame, after the pushes of the frame are
  // handled and before the nodes forget their change flags.
  void WatchFrames(std::function<void()> f);
  // Drops every watcher.
  void StopWatching();
  // The UITemplate rows the look-up serves (tests add their own).
  std::map<std::string, ui::UITemplateRow, std::less<>>& Rows() { return rows_; }

  // The SystemTip texts the fixtures use.
  static void LoadTexts(std::string_view extraRows = {});

 private:
  net::NetTestLoop loop_;
  core::AgentModule module_{"PlayerTestBed"};
  core::GameAgent* agent_ = nullptr;
  std::map<std::string, ui::UITemplateRow, std::less<>> rows_;
  std::vector<platform::Component*> watches_;
};

}  // namespace player
