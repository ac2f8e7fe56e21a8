// A test bed for the season frame over the home base's state bed: the local game server on
// the activity script (testdata/server/activity.json: a login, the season pushes, answers to
// the season requests), the activity nodes on the game agent, season fixtures built from CSV
// text (the ActivitySeason rows and each season's nested tables) and the server clock.
//
//   activity::ActivityTestBed bed;
//   bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n11,100,1\n");
//   bed.Nested(11, &config::ActivitySeason::ActivityQuestTable, "ID,ShowType\n...");
//   bed.LogIn();
//   bed.PushSeason({.ID = 11, .ActivityID = 100, .Turn = 1, .StartTime = 0, .EndTime = 500, .ClosedTime = 900});
//   bed.SetNow(499);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "config/ActivitySeason.h"
#include "data/TableManager.h"
#include "home/testing/HomeStateTestBed.h"
#include "net/messages/activity.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {

// One season record as the server pushes it.
struct SeasonRecord {
  std::int32_t ID = 0;
  std::int32_t ActivityID = 0;
  std::int32_t Turn = 1;
  std::uint32_t StartTime = 0;
  std::uint32_t EndTime = 0;
  std::uint32_t ClosedTime = 0;
  std::int32_t Value = 0;
  std::int32_t Value2 = 0;
  bool IsDraw = false;
  std::vector<std::int32_t> DrawList{};
  bool IsClanPay = false;
};

class ActivityTestBed {
 public:
  explicit ActivityTestBed(std::vector<std::string> scripts = {"testdata/server/activity.json"});
  ~ActivityTestBed();

  home::HomeStateTestBed& Home() { return home_; }
  core::GameAgent& Agent() { return home_.Agent(); }
  net::NetTestLoop& Loop() { return home_.Loop(); }

  bool LogIn(const std::string& token = "t-ann") { return home_.LogIn(token); }
  bool Push(std::string_view message, std::string_view fieldsJson) { return home_.Push(message, fieldsJson); }
  // Handed to the dispatch at once: the caller sees the marks of the push's frame.
  bool Deliver(std::string_view message, std::string_view fieldsJson) { return home_.Deliver(message, fieldsJson); }
  void SetNow(std::int64_t seconds) { home_.SetNow(seconds); }

  // Loads the ActivitySeason rows from CSV text (header, three skipped rows, rows).
  void Seasons(std::string_view csv);
  // Loads one nested table of a loaded season row from CSV text.
  template <class Table>
  void Nested(std::int32_t seasonId, Table* (config::ActivitySeasonGen::*table)() const, std::string_view csv) {
    player::LoadCsvText(*(Season(seasonId).*table)(), csv);
  }
  // As Nested, and where the process already remembers nested tables for the season's path (an
  // earlier test left them; the screens' nest load hands those out), the remembered table of the
  // same name gets the rows too; else the season's own tables are remembered.
  template <class Table>
  void NestedShared(std::int32_t seasonId, Table* (config::ActivitySeasonGen::*table)() const, std::string_view csv) {
    Nested(seasonId, table, csv);
    config::ActivitySeason& season = Season(seasonId);
    data::TableManager& tables = data::TableManager::Instance();
    std::vector<std::shared_ptr<data::Table<>>> cached;
    if (!tables.TryGetNestTables(season.GetNestPath(), cached)) {
      tables.SetNestTables(season.GetNestPath(), season.GetNestTables());
      return;
    }
    Table* mine = (season.*table)();
    for (const auto& t : cached) {
      if (t && t.get() != mine && t->GetName() == mine->GetName()) player::LoadCsvText(*t, csv);
    }
  }
  config::ActivitySeason& Season(std::int32_t seasonId);

  // The season records as an ActivityLoopNotify (fields JSON), and their push.
  static std::string LoopJson(const std::vector<SeasonRecord>& records, bool isInit);
  bool PushSeasons(const std::vector<SeasonRecord>& records, bool isInit = false) {
    return Deliver("ActivityLoopNotify", LoopJson(records, isInit));
  }

  // QuestNotify isInit with (quest id, state, progress) records, handed to the dispatch at once.
  bool PushQuests(const std::vector<std::tuple<int, int, long long>>& quests);

  template <class T>
  std::vector<T> Sent(std::string_view name) {
    return home_.Sent<T>(name);
  }

 private:
  home::HomeStateTestBed home_;
};

}  // namespace activity
