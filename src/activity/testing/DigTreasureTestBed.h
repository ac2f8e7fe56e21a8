// The treasure-digging screens' bed: the activity test bed on a digging script, season 31 with
// seven floors (3, 4, 5, 6, 3, 3 and 65537 cells wide; floors 5 and 6 offer auto-dig), its grand treasures
// 101 to 103 (103 from floor 6 on) and finds 201 and 202, the digging package and dialogs, a
// recording reward box and message box, and the reward road's hand-over of auto-dig rewards as
// the start-up wires it. Boards are set up by an initial TreasureNotify.
//
//   activity::DigTreasureBed d("testdata/server/digtreasure.json");
//   d.Board(1, 101, {{0, 201}});
//   auto page = d.Open();
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/board/digging/DigTreasureData.h"
#include "activity/board/digging/DigTreasureModule.h"
#include "activity/board/digging/DigTreasureTemplate.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityTreasureItemTable.h"
#include "config/ActivityTreasureTable.h"
#include "config/ItemTable.h"
#include "item/ItemShowData.h"
#include "item/ItemShowPresenter.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace activity {

constexpr std::int32_t kSeason = 31;
constexpr std::int32_t kCostItem = 3001;

// The shared reward box: every hand-over it got, and the close action of the last one.
class DigRewardBox : public ui::UIDialog, public ui::IGetRewardDialog {
 public:
  void Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()> onClose) override {
    assigned.push_back(rewards);
    boxes.push_back(this);
    duringAutoDig.push_back(item::ItemShowData::treasureAutoDig && item::ItemShowData::treasureAutoDig());
    close = std::move(onClose);
  }
  // One box that is handed the gathered rewards again is still one dialog.
  static bool OneBox() {
    return !boxes.empty() && std::ranges::all_of(boxes, [](const DigRewardBox* b) { return b == boxes.front(); });
  }
  static inline std::vector<std::vector<pbproto::ItemShowInfo>> assigned;
  static inline std::vector<const DigRewardBox*> boxes;
  static inline std::vector<bool> duringAutoDig;
  static inline std::function<void()> close;
};

class DigTreasureBed {
 public:
  explicit DigTreasureBed(const char* script) : bed({"testdata/server/activity.json", script}) {
    RegisterDigTreasureComponents();
    std::vector<ui::DialogType> types = DigTreasureTypes();
    types.push_back(ui::MakeDialogType<DigRewardBox>("GetRewardDialog"));
    types.push_back(ui::MakeDialogType<item::RecordingMsgDialog>("MsgDialog"));
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    bed.Home().UseDialogs(types);
    for (const char* name : {"DigTreasureTemplate", "DigTreasureChooseTemplate", "DigTreasureRewardDialog"}) {
      ui::UITemplateRow& row = bed.Home().Row(name);
      row.Package = {kDigTreasurePackage};
      row.Component = name;
    }
    // As the game's rows: the boxes open on the page's layer, above it.
    for (const char* name :
         {"DigTreasureTemplate", "DigTreasureChooseTemplate", "DigTreasureRewardDialog", "GetRewardDialog", "MsgDialog"}) {
      bed.Home().Row(name).Layer = ui::DialogLayer::Popop;
    }
    bed.Home().Row("GetRewardDialog").MaskType = 1;
    // The item sources need no controls of their own here.
    ui::UITemplateRow& sources = bed.Home().Row("ItemSourceDialog");
    sources.Package = {kDigTreasurePackage};
    sources.Component = "DigTreasureRewardDialog";
    platform::UIPackage::AddPackageFromFile("testdata/ui/Activity_DigTreasure.json");
    DigRewardBox::assigned.clear();
    DigRewardBox::boxes.clear();
    DigRewardBox::duringAutoDig.clear();
    DigRewardBox::close = nullptr;
    item::RecordingMsgDialog::Contents().clear();
    item::RecordingMsgDialog::LastOk() = nullptr;
    item::RecordingMsgDialog::LastCancel() = nullptr;
    player::PlayerTestBed::LoadTexts(
        "TemplateTurn,Turn {0}\nDigSuccess,Found it\nDigFinally,Board cleared\nCommonTip,Tip\nStopAutoDigFirst,Stop first\n"
        "TemplateNum,left {0}\nTemplateLock,from floor {0}\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n3001,1,ui://Icons/shovel\n"
                        "5001,1,ui://Icons/crown\n5002,1,ui://Icons/ring\n5003,1,ui://Icons/orb\n6001,1,ui://Icons/"
                        "coin\n6002,1,ui://Icons/gem\n");
    bed.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,1031,1\n");
    // Floors 1 to 4 are 3, 4, 5 and 6 cells wide (the last has no layout page); 5 and 6 offer auto-dig;
    // floor 7's side is past any board (its square wraps to 131073 in 32 bits).
    bed.Nested(kSeason, &config::ActivitySeason::ActivityTreasureTable,
               "ID,Next,Drop,RareID,Cost,GridNum\nint32,int32,List<int32>,List<int32>,List<int32>,int32\na,b,c,d,e,f\n,,,,,\n"
               "1,2,\"201,202\",\"101,102,103\",\"3001,1\",3\n2,3,\"201,202\",\"101,102\",\"3001,1\",4\n"
               "3,4,\"201\",\"101\",\"3001,1\",5\n4,5,\"201\",\"101\",\"3001,1\",6\n5,6,\"201,202\",\"101,103\",\"3001,1\",3\n"
               "6,7,\"201,202\",\"101,103\",\"3001,1\",3\n7,8,\"201\",\"101\",\"3001,1\",65537\n");
    bed.Nested(kSeason, &config::ActivitySeason::ActivityTreasureItemTable,
               "ID,NeedIndex,Num,Weight,Award\nint32,int32,int32,int32,List<int32>\na,b,c,d,e\n,,,,\n"
               "101,0,2,1,\"5001,1\"\n102,0,1,1,\"5002,1\"\n103,6,1,1,\"5003,1\"\n201,0,3,1,\"6001,10\"\n202,0,2,1,\"6002,5\"\n");
    savedSeason_ = ActivityTemplateData::ActivitySeasonId;
    ActivityTemplateData::ActivitySeasonId = kSeason;
    Data();
    bed.Agent().Get<item::ItemShowData>();
    bed.Agent().Get<item::ItemShowPresenter>();  // opens what the reward pushes ask to show
    // What the start-up's board wiring fills: the reward road hands the auto-dig's rewards to the node.
    item::ItemShowData::treasureAutoDig = [this] { return Data().DigTreasureOnAutoDig; };
    item::ItemShowServices& show = item::ItemShowServices::Get();
    show.addAutoDigItems = [this](const std::vector<pbproto::ItemShowInfo>& infos) { Data().AddAutoDigItemInfo(infos); };
    show.autoDigItems = [this] { return Data().GetAutoDigItemInfos(); };
    show.clearAutoDigItems = [this] { Data().ClearAutoDigItemInfo(); };
    ok = bed.LogIn();
  }
  ~DigTreasureBed() {
    for (const char* name : {"DigTreasureTemplate", "DigTreasureChooseTemplate", "DigTreasureRewardDialog", "GetRewardDialog",
                             "MsgDialog", "ItemSourceDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed.Loop().StepFrames(2);
    item::ItemShowData::treasureAutoDig = nullptr;
    item::ItemShowServices::Reset();
    ActivityTemplateData::ActivitySeasonId = savedSeason_;
    player::PlayerTestBed::LoadTexts();
  }

  DigTreasureData& Data() { return bed.Agent().Get<DigTreasureData>(); }
  // An initial board: floor, chosen treasure, dug cells (cell, find id), turns.
  // `selectEnd` and `openInfo` are the pushed count lists as JSON array items.
  bool Board(int floor, int select, const std::vector<std::pair<int, int>>& cells, int nextTimes = 0,
             const std::string& selectEnd = "", const std::string& openInfo = "") {
    std::string infos;
    for (const auto& [cell, id] : cells) {
      infos += (infos.empty() ? "" : ", ") + std::string(R"({"Index": )") + std::to_string(cell) + R"(, "ID": )" +
               std::to_string(id) + "}";
    }
    return bed.Deliver("TreasureNotify", R"({"Index": )" + std::to_string(floor) + R"(, "SelectId": )" + std::to_string(select) +
                                             R"(, "infoList": [)" + infos + R"(], "selectEnd": [)" + selectEnd +
                                             R"(], "isInit": true, "openInfo": [)" + openInfo + R"(], "NextTimes": )" +
                                             std::to_string(nextTimes) + "}");
  }
  bool Hold(long long n) {
    return bed.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "s", "ItemID": 3001, "Num": )" +
                                         std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  }
  std::shared_ptr<DigTreasureTemplate> Open() {
    auto task = ui::UIHelper::OpenDialog<DigTreasureTemplate>("DigTreasureTemplate");
    if (!bed.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  std::vector<pbproto::TreasureRequest> Sent(pbproto::TreasureReqType type) {
    std::vector<pbproto::TreasureRequest> sent = bed.Sent<pbproto::TreasureRequest>("TreasureRequest");
    std::erase_if(sent, [&](const auto& r) { return r.reqType != type; });
    return sent;
  }
  std::vector<pbproto::TreasureRequest> Digs() { return Sent(pbproto::TreasureReqType::TreasureReqOpen); }
  static DigTreasureItem* Cell(DigTreasureTemplate& page, int index) {
    return dynamic_cast<DigTreasureItem*>(page._list->GetChildAt(index));
  }
  static void Tap(DigTreasureTemplate& page, int index) {
    platform::GObject* cell = page._list->GetChildAt(index);
    ASSERT_NE(cell, nullptr) << "no cell " << index;
    EXPECT_TRUE(cell->FireClick()) << "cell " << index << " took no tap";
  }
  static bool Shown(const char* name) { return ui::UIHelper::IsDialogVisible(name); }

  ActivityTestBed bed;
  bool ok = false;

 private:
  std::int32_t savedSeason_ = -1;
};

}  // namespace activity
