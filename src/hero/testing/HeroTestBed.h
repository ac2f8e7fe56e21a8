// A test bed for the hero state: the player test bed (the local game server on loopback with the
// player and hero scripts, a game agent) plus the hero nodes, the agent's HomeHeroSystem with
// its frame step, the hero rules, small hero tables from CSV text, and the hero pushes and the
// requests the server recorded.
//
//   hero::HeroTestBed bed;
//   bed.LogIn();
//   bed.PushHeroes(R"({"isInit": true, "infoList": [...]})");
//   auto saves = bed.Requests<pbproto::PlanSaveRequest>("PlanSaveRequest");
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/AgentModule.h"
#include "devserver/GameServer.h"
#include "hero/data/HeroServices.h"
#include "net/messages/Codec.h"
#include "net/testing/SentRequests.h"
#include "player/testing/PlayerTestBed.h"

namespace hero {

class HeroTestBed {
 public:
  HeroTestBed();
  ~HeroTestBed();

  player::PlayerTestBed& Player() { return player_; }
  core::GameAgent& Agent() { return player_.Agent(); }
  void LogIn() { player_.LogIn("t-ann"); }
  void Push(std::string_view message, std::string_view fieldsJson) { player_.Push(message, fieldsJson); }
  void PushHeroes(std::string_view fieldsJson) { Push("HeroNotify", fieldsJson); }
  // One hero record as push JSON: uid, id, star, seat, force; other required fields 0.
  static std::string Hero(std::string_view uid, std::int32_t id, std::int32_t star, std::int32_t seat = 0, std::int64_t force = 0,
                          std::string_view extra = {});
  // Steps frames until the server has recorded `count` requests of the class.
  void WaitRequests(std::string_view name, std::size_t count);
  // The recorded requests of one class, decoded.
  template <class M>
  std::vector<M> Requests(std::string_view name) {
    return net::SentOf<M>(player_.Loop().Server(), name);
  }
  // Puts the owned items in the item node by an initial ItemNotify, where the item rules count
  // them (an id counts only with an Item row whose type is not money).
  void SetItems(const std::vector<HeroOwnedItem>& items);
  // Tip keys shown.
  std::vector<std::string> tips;

  // Hero rows: "ID,Race,IsRare,InitStar,MaxStar,SeaonId,Mutex" lines.
  static void LoadHeroes(std::string_view rows);
  // Unloads every table the hero tests load.
  static void UnloadTables();

 private:
  player::PlayerTestBed player_;
  core::AgentModule module_{"HeroTestBed"};
};

}  // namespace hero
