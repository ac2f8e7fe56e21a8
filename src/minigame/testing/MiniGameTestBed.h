// A test bed for the mini-game framework: the local game server on the mini-game script
// (testdata/server/minigame.json: a login with the progress push, answers to MiniGameRequest),
// the progress node, the analytics recorder, MiniGame rows from CSV text, and a small test game
// ("TwoTapsGame": two taps on "_btnTap" win) whose dialog rows share one UI package, registered
// under the names the tests give.
//
//   minigame::MiniGameTestBed bed;
//   bed.Games("1,500,TapGameA,0,\n");      // ID,AwardId,UIName,IsMixed,MixGameIds
//   bed.AddGame("TapGameA");
//   bed.LogIn();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameAgent.h"
#include "devserver/GameServer.h"
#include "minigame/testing/MiniGameTestKit.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/testing/SentRequests.h"
#include "player/testing/PlayerTestBed.h"
#include "sdk/testing/SdkTestBed.h"

namespace minigame {

class MiniGameTestBed {
 public:
  explicit MiniGameTestBed(std::vector<std::string> scripts = {"testdata/server/minigame.json"});
  ~MiniGameTestBed();

  player::PlayerTestBed& Player() { return player_; }
  core::GameAgent& Agent() { return player_.Agent(); }
  net::NetTestLoop& Loop() { return player_.Loop(); }
  void LogIn(const std::string& token = "t-ann") { player_.LogIn(token); }
  void Push(std::string_view message, std::string_view fieldsJson) { player_.Push(message, fieldsJson); }

  // Loads MiniGame rows: each line "ID,AwardId,UIName,IsMixed,MixGameIds".
  void Games(std::string_view rows);
  // Loads MiniGame rows from a whole CSV text (header, types, names, skipped row, rows).
  void GamesCsv(std::string_view csv);
  // A dialog row and type named `name` for the test game.
  void AddGame(const std::string& name);
  // MiniGameAward rows: each line "ID,Level,Award,Section".
  void Awards(std::string_view rows);
  // The level choice's row and type ("MiniGameChooseTemplateDialog").
  void AddChoose();
  // The entrance's row and type ("MiniGameEntrance").
  void AddEntrance();
  // The open test game of that name, or null.
  std::shared_ptr<TwoTapsGame> Game(std::string_view name) const;
  // Clicks a button of the dialog's component by child path; false when absent or not clickable.
  static bool Click(ui::UIDialog& dialog, std::string_view path);

  // The analytics recorder and the other platform stand-ins of the SDK.
  sdk::SdkTestBed& Sdk() { return sdk_; }
  // The "mini_game" events as "game_id,level,state".
  std::vector<std::string> MiniGameEvents() const;
  // The "mini_game_evil" events as their operate_state values, in order.
  std::vector<int> EvilStates() const;

  template <class T>
  std::vector<T> Sent(std::string_view name) {
    return net::SentOf<T>(Loop().Server(), name);
  }

 private:
  sdk::SdkTestBed sdk_;
  player::PlayerTestBed player_;
  std::vector<ui::DialogType> types_;
};

}  // namespace minigame
