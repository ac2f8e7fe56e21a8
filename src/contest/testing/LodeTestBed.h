// A test bed for the mining contest's state and rules: the item test bed (the local game server on
// loopback with the player, money and bag nodes and the recording tip and message boxes) with the
// mining script (testdata/server/lode.json: the contest's state with one mine slot of four pits,
// a fight with its reward and record, a recall, a scouting, an occupation, a renewal, a gift
// purchase and the clan's mine marks), the contest, hero, plan and clan nodes made before the login.
//
//   contest::LodeTestBed bed;
//   bed.LogIn("t-ann");
//   bed.SetNow(1798509600);
//   bed.Push("MiningSlotNotify", R"({"isInit": true, "infoList": [...]})");
//   EXPECT_EQ(bed.Lode().Infos.size(), 1u);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contest/mining/LodeData.h"
#include "core/TimeSpan.h"
#include "item/testing/ItemTestBed.h"

namespace contest {

class LodeTestBed {
 public:
  LodeTestBed();
  ~LodeTestBed();

  item::ItemTestBed& Items() { return items_; }
  core::GameAgent& Agent() { return items_.Agent(); }
  net::NetTestLoop& Loop() { return items_.Loop(); }
  LodeData& Lode();
  void LogIn(const std::string& token) { items_.LogIn(token); }
  void Push(std::string_view message, std::string_view fieldsJson) { items_.Push(message, fieldsJson); }
  // The server's clock, the client's server time and the server-corrected clock, in Unix seconds
  // (the server's time zone is UTC while the bed lives).
  void SetNow(std::int64_t seconds);
  void Step() { Loop().StepFrames(1); }
  template <class M>
  std::vector<M> Sent(std::string_view requestName) {
    return items_.Sent<M>(requestName);
  }
  bool WaitSent(std::string_view requestName, std::size_t count) { return items_.WaitSent(requestName, count); }

  // One pit of a MiningSlotNotify as push JSON: mine, slot, pit, occupant, clan and extra
  // MiningPlayerInfo fields ("\"StartTime\": 10, ..."); required fields filled.
  static std::string Pit(std::int32_t id, std::int32_t slot, std::int32_t index, std::string_view player,
                         std::string_view clan = {}, std::string_view extra = {});
  // A MiningSlotNotify of the pits.
  void PushPits(bool isInit, const std::vector<std::string>& pits);
  // The tips shown since the last call (steps a few frames for them to open), then forgets them.
  std::vector<std::string> TakeTips();
  // Mining rows "ID,\"season\",Name,Quality,ShowType,Num,\"produces\"" (one per line).
  static void LoadMines(std::string_view rows);

 private:
  core::TimeSpan zone_;
  item::ItemTestBed items_;
};

}  // namespace contest
