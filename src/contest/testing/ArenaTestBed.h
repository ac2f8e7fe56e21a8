// A test bed for the arena: the item test bed (the local game server on loopback with the
// player, money and bag nodes and the recording tip and message boxes) with the arena script
// (testdata/server/arena.json: a challenge list of two opponents, a fight with its reward and
// counters, the daily claim), the arena node made before the login, the free challenges per
// day and the daily milestones from small CSV texts.
//
//   contest::ArenaTestBed bed;
//   bed.LogIn("t-ann");
//   bed.SetNow(1000);
//   bed.PushArena(R"({"TodayChallengeNum": 1, "StartTime": 900, "EndTime": 2000})");
//   EXPECT_EQ(bed.Arena().GetChallengeState(), 1);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contest/arena/ArenaData.h"
#include "item/testing/ItemTestBed.h"

namespace contest {

class ArenaTestBed {
 public:
  explicit ArenaTestBed(std::int32_t freePerDay = 2);
  ~ArenaTestBed();

  item::ItemTestBed& Items() { return items_; }
  core::GameAgent& Agent() { return items_.Agent(); }
  net::NetTestLoop& Loop() { return items_.Loop(); }
  ArenaData& Arena();
  void LogIn(const std::string& token) { items_.LogIn(token); }
  void Push(std::string_view message, std::string_view fieldsJson) { items_.Push(message, fieldsJson); }
  // An ArenaInfoNotify with the given ArenaInfo fields (the required ones default to 0).
  void PushArena(std::string_view arenaInfoFields);
  // The server's clock and the client's server time, in Unix seconds.
  void SetNow(std::int64_t seconds);
  // Steps one frame: pushes are handled and the nodes' dirty flags cleared at its end.
  void Step();
  template <class M>
  std::vector<M> Sent(std::string_view requestName) {
    return items_.Sent<M>(requestName);
  }
  bool WaitSent(std::string_view requestName, std::size_t count) { return items_.WaitSent(requestName, count); }

  // ArenaDailyChallenge rows "ChallengeNum,\"id,count,...\"" (one per line).
  static void LoadDailyChallenges(std::string_view rows);

 private:
  item::ItemTestBed items_;
  std::int32_t freePerDay_;
};

}  // namespace contest
