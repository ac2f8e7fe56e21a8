// The dice board on the activity test bed: season 81 (activity 1081) with a ring of 24 cells on
// the board's package testdata/ui/MillionaireBoard.json (cells 1 to 7 the top row left to right,
// 8 to 12 down the right, 13 to 19 the bottom row right to left, 20 to 24 up the left), the local
// server's scenario script (testdata/server/diceboard*.json answering the wood throw) and stand-in
// screens under the names of the dice dialogs that record what the board hands them.
//
// Cells: 23 and 1 are point cells, 12 an NPC, the others award cells of quality 1 (cell 5 with a
// "ui://" picture, cell 9 with a model icon); dice items 3101 (wood), 3102 (silver), 3103 (gold).
//
//   DiceBoardBed bed("testdata/server/diceboard.json");
//   bed.Start();
//   bed.Summary(22);
//   auto board = bed.Open();
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/board/dice/MillionaireBoardModule.h"
#include "activity/board/dice/MillionaireData.h"
#include "activity/board/dice/MillionaireDialog.h"
#include "activity/board/dice/MillionaireDialogViews.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityMillionaireTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "config/rules/Activity.h"
#include "item/ItemSourceDialog.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {

// A stand-in for the dice dialogs: it takes what each kind is handed and records it by name.
class RecordingDiceBoardDialog : public ui::UIDialog,
                                 public IMillionaireDiceView,
                                 public IMillionaireAniView,
                                 public IMillionaireEventView,
                                 public IMillionaireGridView {
 public:
  struct Record {
    std::string name;
    std::vector<std::int32_t> args;
  };
  std::string BindClassName() const override { return dialogName; }
  void Assign(bool gold) override { Log().push_back({dialogName, {gold ? 1 : 0}}); }
  void Assign(std::int32_t diceID, std::int32_t num) override { Log().push_back({dialogName, {diceID, num}}); }
  void Assign(pbproto::MillionaireGridType gridType, const pbproto::MillionaireTriggerNotify& notify) override {
    Log().push_back(
        {dialogName, {static_cast<std::int32_t>(gridType), notify.ID, static_cast<std::int32_t>(notify.triggerType)}});
  }
  void Assign(std::int32_t gridID) override { Log().push_back({dialogName, {gridID}}); }
  static std::vector<Record>& Log() {
    static std::vector<Record> log;
    return log;
  }
};

class DiceBoardBed {
 public:
  static constexpr std::int64_t kNow = 1750003200;
  static constexpr std::int32_t kSeason = 81;
  static constexpr const char* kDialogs[] = {"MillionaireDiceDialog", "MillionaireAniDialog", "MillionaireEventDialog",
                                             "MillionaireInfoDialog", "MillionaireUpgradeDialog"};

  explicit DiceBoardBed(const std::string& script) : bed_({"testdata/server/activity.json", script}) {}
  ~DiceBoardBed() {
    ui::UIHelper::CloseDialog("MillionaireDialog", true);
    for (const char* name : kDialogs) ui::UIHelper::CloseDialog(name, true);
    ui::UIHelper::CloseDialog("ItemSourceDialog", true);
    bed_.Loop().StepFrames(2);
    config::ParameterTable::MillionaireDice1 = saved_[0];
    config::ParameterTable::MillionaireDice2 = saved_[1];
    config::ParameterTable::MillionaireDice3 = saved_[2];
    config::ItemTable::Instance().Unload();
    ActivityTemplateData::ActivitySeasonId = -1;
    MillionaireHelper::SetSettingOnOfSkipAni(false);
    MillionaireHelper::SetSettingOnOfSkipUpgrade(false);
  }

  // Tables, package, screens (the board and the stand-ins), login and the season push. Given
  // `boardTypes` (the start-up's), the board's screen comes from them and its components are taken
  // as already registered.
  void Start(std::int64_t endIn = 5 * 86400, std::vector<ui::DialogType> boardTypes = {}) {
    saved_ = {config::ParameterTable::MillionaireDice1, config::ParameterTable::MillionaireDice2,
              config::ParameterTable::MillionaireDice3};
    config::ParameterTable::MillionaireDice1 = 3101;
    config::ParameterTable::MillionaireDice2 = 3102;
    config::ParameterTable::MillionaireDice3 = 3103;
    const bool own = boardTypes.empty();
    std::vector<ui::DialogType> types = own ? MillionaireBoardTypes() : std::move(boardTypes);
    for (const char* name : kDialogs) types.push_back(ui::MakeDialogType<RecordingDiceBoardDialog>(name));
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    types.push_back(ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"));
    bed_.Home().UseDialogs(types);
    ui::UITemplateRow& row = bed_.Home().Row("MillionaireDialog");
    row.Package = {kMillionaireBoardPackage};
    row.Component = "MillionaireDialog";
    if (own) RegisterMillionaireBoardComponents();
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + kMillionaireBoardPackage + ".json"));
    RecordingDiceBoardDialog::Log().clear();
    item::RecordingTipDialog::Texts().clear();
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n"
                        "3101,1,wood\n3102,1,silver\n3103,1,gold\n5001,1,coin\n5002,1,gem\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n81,1081,1\n");
    bed_.Nested(kSeason, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nMillionaireSpeed,1000\nMillionaireMoveByStep,1\n");
    bed_.Nested(kSeason, &config::ActivitySeason::ActivityMillionaireTable, CellsCsv());
    ActivityTemplateData::ActivitySeasonId = kSeason;
    ASSERT_TRUE(bed_.LogIn());
    Data();
    bed_.SetNow(kNow);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = kSeason,
                                   .ActivityID = 1081,
                                   .StartTime = static_cast<std::uint32_t>(kNow - 100),
                                   .EndTime = static_cast<std::uint32_t>(kNow + endIn),
                                   .ClosedTime = static_cast<std::uint32_t>(kNow + endIn + 86400)}},
                                 true));
  }

  // The 24 cells: award cells of quality 1 (1 to 4 from 10, 20, 30 experience), points at 23 and 1,
  // an NPC at 12.
  static std::string CellsCsv() {
    std::string csv =
        "ID,Type,Name,AwardLevel,TipPivot,InitQuality,AwardExp,TriggerList,QualityUpgrade,Awards,Awards2,Awards3,Awards4,Icon,"
        "Audio\n"
        "int32,MillionaireGridType,string,int32,List<float>,int32,int32,List<int32>,List<int32>,List<int32>,List<int32>,"
        "List<int32>,List<int32>,string,string\na,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n";
    for (int id = 1; id <= 24; ++id) {
      const std::string n = std::to_string(id);
      if (id == 1 || id == 23) {
        csv += n + ",1,Point" + n + ",0,\"0.5,1\",1,0,,,,,,,,\n";
      } else if (id == 12) {
        csv += n + ",3,Elder,0,\"0.5,0\",1,0,,,,,,,SP:npc,\n";
      } else {
        const std::string icon = id == 5 ? "ui://Pkg/pic" : id == 9 ? "SP:chest" : "";
        csv += n + ",2,Award" + n + ",1,,1,5,,\"2,10,3,20,4,30\",\"5001,10\",\"5001,20\",\"5002,3\",\"5002,6\"," + icon +
               ",snd_chest\n";
      }
    }
    return csv;
  }

  ActivityTestBed& Bed() { return bed_; }
  MillionaireData& Data() { return bed_.Agent().Get<MillionaireData>(); }

  // The board summary: the hero's cell and the free throws.
  void Summary(int cell, int freeTimes = 0) {
    ASSERT_TRUE(bed_.Deliver("MillionaireNotify", R"({"ActivityID": 1081, "Turn": 1, "GameTurn": 1, "ID": )" +
                                                      std::to_string(cell) + R"(, "FreeTimes": )" + std::to_string(freeTimes) +
                                                      R"(, "DoubleTimes": 0})"));
  }
  // The cells' states: "Id, ExtraQuality, Exp" triples.
  void Slots(const std::vector<std::array<int, 3>>& cells, bool init = true) {
    std::string list;
    for (const auto& c : cells) {
      if (!list.empty()) list += ", ";
      list += R"({"Id": )" + std::to_string(c[0]) + R"(, "ExtraQuality": )" + std::to_string(c[1]) + R"(, "Exp": )" +
              std::to_string(c[2]) + "}";
    }
    ASSERT_TRUE(bed_.Deliver("MillionaireSlotNotify",
                             R"({"isInit": )" + std::string(init ? "true" : "false") + R"(, "infoLit": [)" + list + "]}"));
  }
  // What the player holds: (item id, count) pairs.
  void Hold(const std::vector<std::pair<int, int>>& items) {
    std::string list;
    int uid = 0;
    for (const auto& [id, num] : items) {
      if (!list.empty()) list += ", ";
      list += R"({"ItemUid": "u)" + std::to_string(++uid) + R"(", "ItemID": )" + std::to_string(id) + R"(, "Num": )" +
              std::to_string(num) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0})";
    }
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [)" + list + "]}"));
  }

  std::shared_ptr<MillionaireDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<MillionaireDialog>("MillionaireDialog", std::any(ActParam(kSeason)));
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    bed_.Loop().StepFrames(1);
    return task.Result();
  }
  std::vector<pbproto::MillionaireRequest> Throws() { return bed_.Sent<pbproto::MillionaireRequest>("MillionaireRequest"); }
  static void Tap(platform::GObject* object) {
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->FireClick()) << object->Name() << " took no tap";
  }
  // The stand-in of that name once it is open and shown (null after a wait).
  std::shared_ptr<RecordingDiceBoardDialog> Shown(const char* name) {
    std::shared_ptr<RecordingDiceBoardDialog> out;
    bed_.Loop().StepUntil(
        [&] {
          out = std::dynamic_pointer_cast<RecordingDiceBoardDialog>(ui::UIDialogManager::Instance().GetDialog(name));
          return out && out->state == ui::State::Visible;
        },
        std::chrono::milliseconds(2000));
    return out && out->state == ui::State::Visible ? out : nullptr;
  }
  bool Idle(MillionaireDialog& board) {
    return bed_.Loop().StepUntil([&] { return board.hero->TargetID == 0; }, std::chrono::milliseconds(8000));
  }

 private:
  ActivityTestBed bed_;
  std::vector<std::int32_t> saved_{0, 0, 0};
};

}  // namespace activity
