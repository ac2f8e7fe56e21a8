// A test bed for the quest model and its dialogs: the local game server with the quest script
// (testdata/server/quest.json: a login whose answer sends the counters, the initial QuestNotify,
// the seven-day goal and the region milestones), the quest nodes, the quest fixture tables
// (testdata/quest/*.csv), and a way to read back the requests the client sent.
//
//   quest::QuestTestBed bed;
//   bed.LogIn();
//   bed.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 12, "State": 3, "Progress": 1}]})");
//   auto claims = bed.Sent<pbproto::QuestRequest>("QuestRequest");
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/GameServer.h"
#include "net/messages/Codec.h"
#include "net/testing/SentRequests.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialog.h"

namespace quest {

// Loads the quest fixture tables; UnloadQuestTables drops them.
void LoadQuestTables();
void UnloadQuestTables();
// The "QuestTest" UI package: "Box" (empty), "Tips" with its "TipItem" list, "CompleteTip",
// "RelicTip" with its "RelicItem" list, "MsgBox", "InputBox" and "NoticeBox".
void AddQuestPackage();

class QuestTestBed {
 public:
  QuestTestBed();
  ~QuestTestBed();

  player::PlayerTestBed& Player() { return bed_; }
  core::GameAgent& Agent() { return bed_.Agent(); }
  net::NetTestLoop& Loop() { return bed_.Loop(); }
  devserver::GameServer& Game() { return bed_.Loop().Server(); }
  void LogIn() { bed_.LogIn("t-ann"); }
  void Push(std::string_view message, std::string_view fieldsJson) { bed_.Push(message, fieldsJson); }
  // Adds a UITemplate row for a dialog on a component of the "QuestTest" package.
  void AddRow(const std::string& name, const std::string& component);
  void AddDialogTypes(const std::vector<ui::DialogType>& types);

  template <class M>
  std::vector<M> Sent(std::string_view requestName) {
    return net::SentOf<M>(Game(), requestName);
  }
  // Steps until the server holds `count` requests of the class.
  bool WaitSent(std::string_view requestName, std::size_t count);

 private:
  player::PlayerTestBed bed_;
};

}  // namespace quest
