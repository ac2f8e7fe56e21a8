// The building board on the activity test bed: season 41 (activity 1017) with three building
// levels, three rounds a day (10, 15 and 21 o'clock; the last is the god's), the board's package
// testdata/ui/Activity1017_ChoiSanDau.json and the local server's answers in
// testdata/server/buildingboard.json. Stand-in screens record what the cells hand to the details
// and quick build screens (those screens are features of their own).
//
//   BuildingBoardBed bed;
//   bed.Start();
//   bed.Buildings(R"({"Pos": 1, "ID": 7, "Level": 1, "EndTime": 0, "Round": 2})");
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/board/building/BuildingBoardModule.h"
#include "activity/board/building/ChoiSanDauData.h"
#include "activity/board/building/ChoiSanDauGrid.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityWealthBuildingTable.h"
#include "config/ActivityWealthRoundTable.h"
#include "config/ItemTable.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace activity {

// A screen that takes a building the way the details and quick build screens do.
class RecordingInfoDialog : public ui::UIDialog, public IChoiSanDauInfoView {
 public:
  std::string BindClassName() const override { return "RecordingInfoDialog"; }
  void ShowBuildingInfo(const pbproto::WealthBuildingInfo& data, const config::ActivityWealthBuilding* table) override {
    shown.push_back(data.Pos);
    tables.push_back(table);
  }
  void ShowShopInfo(const pbproto::WealthBuildingBuyInfo& data, const config::ActivityWealthBuilding* table) override {
    shop.push_back(data.Index);
    tables.push_back(table);
  }
  std::vector<std::int32_t> shown;
  std::vector<std::int32_t> shop;
  std::vector<const config::ActivityWealthBuilding*> tables;
};

class BuildingBoardBed {
 public:
  static constexpr std::int64_t kDayStart = 1749945600;  // a midnight of the server zone (UTC here)
  static constexpr std::int32_t kSeason = 41;
  static constexpr const char* kPackage = "Activity1017_ChoiSanDau";

  BuildingBoardBed() : bed_({"testdata/server/activity.json", "testdata/server/buildingboard.json"}) {}
  ~BuildingBoardBed() {
    ChoiSanDauHelper::MainCells = nullptr;
    ChoiSanDauHelper::RouteCells = nullptr;
    ChoiSanDauHelper::ShowScore = true;
    ActivityTemplateData::ActivitySeasonId = -1;
    config::ItemTable::Instance().Unload();
    DreamTreeTipBox::texts.clear();
  }

  // Tables, package, screens (the board's own and the stand-ins), login and the season push;
  // the clock at 01:00 of activity day 1.
  void Start(std::vector<ui::DialogType> types = {}) {
    for (const char* name : {"ActChoiSanDetailsDialog", "ActChoiSanQuickBuildDialog", "ActChoiSanHandbookDialog",
                             "ActChoiSanSettlementDialog", "ExplainDialog"}) {
      types.push_back(ui::MakeDialogType<RecordingInfoDialog>(name));
    }
    types.push_back(ui::MakeDialogType<DreamTreeTipBox>("SystemTipDialog"));
    DreamTreeTipBox::texts.clear();
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Value1,Name\nint32,int32,int32,string\na,b,c,d\n,,,\n"
                        "5001,1,0,Coin\n5002,1,0,Gem\n5003,1,0,Point\n5004,1,0,Ticket\n");
    bed_.Home().UseDialogs(types);
    for (const ui::DialogType& t : types) {
      ui::UITemplateRow& row = bed_.Home().Row(t.name);
      if (t.name == "ActChoiSanDauDialog" || t.name == "ActChoiSanRouteDialog") {
        row.Package = {kPackage};
        row.Component = t.name;
      }
    }
    RegisterBuildingBoardComponents();
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + kPackage + ".json"));
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1017,3\n");
    // Kind 7 has two levels; kind 8 one, with neighbour factors.
    bed_.Nested(kSeason, &config::ActivitySeason::ActivityWealthBuildingTable,
                "ID,BuildingID,Name,Level,Produce,Add,Add2,WealthScore,TurnRate,BuyScore,Sold,QuaId,Icon,UnlockDay,BuildTime\n"
                "int32,int32,string,int32,int32,float,float,float,float,List<int32>,List<int32>,int32,string,int32,int32\n"
                "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n"
                "1,7,Farm,1,100,0,0,0.5,0.1,\"5001,10\",\"5001,5\",1,farm1,1,60\n"
                "2,7,Farm,2,200,0,0,0,0,\"5001,20\",\"5001,10\",2,farm2,1,60\n"
                "3,8,Mill,1,50,0.2,0.1,0,0,\"5001,30\",\"5001,15\",1,mill1,1,60\n");
    bed_.Nested(kSeason, &config::ActivitySeason::ActivityWealthRoundTable,
                "Day,Round,RoundTime,RoundEndTime,Award,ExtraAward,RefreshCost,BuildingRate\n"
                "int32,int32,int32,int32,List<int32>,List<int32>,List<int32>,float\na,b,c,d,e,f,g,h\n,,,,,,,\n"
                "1,1,10,15,\"5001,2\",\"5002,3\",\"5001,20\",1\n1,2,15,21,,\"5002,4\",\"5001,20\",1\n"
                "1,3,21,24,\"5001,5\",,\"5001,20\",2\n"
                "2,1,10,15,\"5001,2\",,\"5001,20\",1\n2,2,21,24,\"5001,5\",,\"5001,20\",2\n");
    bed_.Nested(kSeason, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nMillionaireSpeed,200\nChoiSanItemId,5001\nChoiSanScoreItem,5003\n"
                "WealthBuildingRefreshItem,5004\nChoiSanDauTimeTitle,{0}\n");
    AtHour(1);
    ASSERT_TRUE(bed_.LogIn());
    ActivityTemplateData::ActivitySeasonId = kSeason;
    ASSERT_TRUE(bed_.PushSeasons({{.ID = kSeason,
                                   .ActivityID = 1017,
                                   .Turn = 3,
                                   .StartTime = static_cast<std::uint32_t>(kDayStart),
                                   .EndTime = static_cast<std::uint32_t>(kDayStart + 5 * 86400),
                                   .ClosedTime = static_cast<std::uint32_t>(kDayStart + 6 * 86400)}},
                                 true));
    Data();
  }

  ActivityTestBed& Bed() { return bed_; }
  ChoiSanDauData& Data() { return bed_.Agent().Get<ChoiSanDauData>(); }
  static std::int64_t At(int hour, int day = 1) { return kDayStart + (day - 1) * 86400LL + hour * 3600LL + 60; }
  void AtHour(int hour, int day = 1) { bed_.SetNow(At(hour, day)); }

  // The board as the server pushes it (a whole board with init).
  void Buildings(const std::string& list, bool init = true) {
    ASSERT_TRUE(bed_.Deliver("WealthBuildingNotify",
                             R"({"infoList": [)" + list + R"(], "delList": [], "isInit": )" + (init ? "true" : "false") + "}"));
  }
  static std::string Building(int pos, int id, int level, long long endTime = 0, int round = 0) {
    return R"({"Pos": )" + std::to_string(pos) + R"(, "ID": )" + std::to_string(id) + R"(, "Level": )" + std::to_string(level) +
           R"(, "EndTime": )" + std::to_string(endTime) + R"(, "Round": )" + std::to_string(round) + "}";
  }
  // One day's visit (WealthComeNotify) or announced route (WealthComeStartNotify).
  void Come(int day, const std::string& route, const std::string& buildings = "", long long updateTime = 0,
            const char* message = "WealthComeNotify") {
    ASSERT_TRUE(bed_.Deliver(message, R"({"infoList": [{"Day": )" + std::to_string(day) + R"(, "PosList": [)" + route +
                                          R"(], "infoList": [)" + buildings + R"(], "UpdateTime": )" +
                                          std::to_string(updateTime) + R"(}], "isInit": false})"));
  }
  // What the player owns: (item id, count) pairs.
  void Hold(const std::vector<std::pair<int, int>>& items) {
    std::string list;
    for (const auto& [id, num] : items) {
      list += (list.empty() ? "" : ", ") + std::string(R"({"ItemUid": "u)") + std::to_string(id) + R"(", "ItemID": )" +
              std::to_string(id) + R"(, "Num": )" + std::to_string(num) +
              R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0})";
    }
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [)" + list + "]}"));
  }
  // The last tip shown (its key when no text is loaded).
  static bool Tipped(const std::string& key) { return !DreamTreeTipBox::texts.empty() && DreamTreeTipBox::texts.back() == key; }
  std::vector<pbproto::WealthRequest> Sent() { return bed_.Sent<pbproto::WealthRequest>("WealthRequest"); }
  // The open stand-in screen of that row name, or null.
  RecordingInfoDialog* Stand(const std::string& name) {
    return dynamic_cast<RecordingInfoDialog*>(ui::UIDialogManager::Instance().GetDialog(name).get());
  }

 private:
  ActivityTestBed bed_;
};

}  // namespace activity
