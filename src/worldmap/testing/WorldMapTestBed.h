// A test bed for the world-map model: the local game server on loopback with
// the world-map script (testdata/server/worldmap.json), a game agent with the
// player, alliance and world-map nodes, and readers of what the client sent.
//
//   worldmap::WorldMapTestBed bed;
//   bed.LogIn("t-ann");                                        // profile, world-map info, march teams
//   bed.Push("SlgAoiMonsterUnitInfoNotify", R"({"TileIndex": 7, "UnitId": 3})");
//   auto sweeps = bed.Sent<pbproto::SlgSweepMonstersRequest>("SlgSweepMonstersRequest");
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/AgentModule.h"
#include "devserver/GameServer.h"
#include "net/messages/Codec.h"
#include "net/testing/NetTestLoop.h"
#include "net/testing/SentRequests.h"

namespace core {
class GameAgent;
}

namespace worldmap {

class SlgData;

class WorldMapTestBed {
 public:
  explicit WorldMapTestBed(std::vector<std::string> scripts = {"testdata/server/worldmap.json"});
  ~WorldMapTestBed();

  net::NetTestLoop& Loop() { return loop_; }
  core::GameAgent& Agent() { return *agent_; }
  SlgData& Slg();
  // Connects the main connection with the token, logs in and lets the answer land.
  void LogIn(const std::string& token);
  // A push from the server to the last session; steps until it has arrived.
  void Push(std::string_view message, std::string_view fieldsJson);
  // Steps until the server has received `count` requests of the class.
  bool WaitFor(std::string_view requestName, std::size_t count);
  // The requests of one class the server received, decoded, in order.
  template <class M>
  std::vector<M> Sent(std::string_view requestName) {
    return net::SentOf<M>(loop_.Server(), requestName);
  }

 private:
  net::NetTestLoop loop_;
  core::AgentModule module_{"WorldMapTestBed"};
  core::GameAgent* agent_ = nullptr;
};

}  // namespace worldmap
