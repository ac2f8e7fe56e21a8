// A test bed for the championship: the item test bed (the local game server on loopback with the
// player, money and bag nodes and the recording tip and message boxes) with the championship
// script (testdata/server/champ.json: sign-up, a qualifier fight with its reward and counters, a
// degree claim, the bet history, the worship list, the regions and a schedule that pairs the
// player), the four championship nodes made before the login, and the degree rows from a CSV text.
//
//   contest::ChampTestBed bed;
//   bed.LogIn("t-ann");
//   bed.SetNow(1000);
//   bed.PushInfo(R"({"StartTime": 900, "QualifyStartTime": 2000})");
//   EXPECT_EQ(bed.Champ().signUpEndTime, 2000);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contest/champ/ChampData.h"
#include "item/testing/ItemTestBed.h"
#include "ui/UIConfig.h"

namespace contest {

class ChampTestBed {
 public:
  ChampTestBed();
  ~ChampTestBed();

  item::ItemTestBed& Items() { return items_; }
  core::GameAgent& Agent() { return items_.Agent(); }
  net::NetTestLoop& Loop() { return items_.Loop(); }
  ChampData& Champ();
  ChampPlayerData& Bracket();
  ChampHotData& Hot();
  ChampBetData& Bet();
  void LogIn(const std::string& token) { items_.LogIn(token); }
  void Push(std::string_view message, std::string_view fieldsJson) { items_.Push(message, fieldsJson); }
  // A ChampInfoNotify with the given fields; the required ones not given are 0 or empty.
  void PushInfo(std::string_view fields);
  // The server's clock and the client's server time, in Unix seconds.
  void SetNow(std::int64_t seconds);
  void Step();
  template <class M>
  std::vector<M> Sent(std::string_view requestName) {
    return items_.Sent<M>(requestName);
  }
  bool WaitSent(std::string_view requestName, std::size_t count) { return items_.WaitSent(requestName, count); }

  // The championship screens' packages (Champ, Common, IconHead) with their component classes
  // (hero and head cells, the result and match screens' items) and a Popop row per name on them.
  void UseScreens(const std::vector<std::string>& rows, const std::vector<ui::DialogType>& types);

  // ChampDegreeReward rows "ID,\"first,last\",Title,Icon,Score,\"id,count,...\"" (one per line).
  static void LoadDegrees(std::string_view rows);

 private:
  item::ItemTestBed items_;
  std::int32_t combatDuration_;
};

}  // namespace contest
