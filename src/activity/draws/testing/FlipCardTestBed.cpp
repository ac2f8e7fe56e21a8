/*
 * Builds a card-flip world for tests and feeds it server pushes written as JSON. The constructor
 * sets up dialogs, package and tables first, then logs in, asks for the data node, sets the clock
 * and pushes the season, so that each step finds what it needs in place. Tests then drive the
 * screens through helpers that each deliver one notify message, and the destructor takes the
 * dialogs down before the tables and package they draw on.
 */
#include "activity/draws/testing/FlipCardTestBed.h"

#include "activity/draws/FlipCardData.h"
#include "activity/draws/FlipCardDialog.h"
#include "config/ActivityPainterBoxTable.h"
#include "config/ActivityPainterFinalItemTable.h"
#include "config/ActivityPainterTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "net/messages/spring.pb.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {

namespace detail_FlipCardTestBed {
constexpr const char* kPackage = "ActivityFlipCard";
}

FlipCardTestBed::FlipCardTestBed() : bed_({"testdata/server/activity.json", "testdata/server/draws.json"}) {
  std::vector<ui::DialogType> types = FlipCardScreenTypes();
  // Registered under the name GetRewardDialog, so opening a dialog of that name yields the
  // recorder.
  types.push_back(ui::MakeDialogType<FlipCardRewardBox>("GetRewardDialog"));
  bed_.Home().UseDialogs(std::move(types));
  for (const char* name :
       {"FlipCardDialog", "FlipCardChooseDialog", "FlipCardProbabilityDialog", "GetRewardDialog", "ItemSourceDialog"}) {
    ui::UITemplateRow& row = bed_.Home().Row(name);
    row.Package = {detail_FlipCardTestBed::kPackage};
    // The reward box and the item sources need no controls of their own here.
    const std::string n = name;
    // Comparing through the std::string compares text; two const char pointers would compare
    // addresses.
    row.Component = n == "GetRewardDialog" || n == "ItemSourceDialog" ? "FlipCardProbabilityDialog" : n;
    // As the game's row of the odds pop-up: a mask under it takes the taps beside it.
    if (n == "FlipCardProbabilityDialog") row.MaskType = 1;
  }
  // The recorder's fields are static and outlive a bed, so without this reset a test would see the
  // rewards of the one before it.
  FlipCardRewardBox::shown.clear();
  FlipCardRewardBox::lastClose = nullptr;
  RegisterFlipCardComponents();
  platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + detail_FlipCardTestBed::kPackage + ".json");
  // Each CSV text has four lines before its data: names, types, names again and blanks.
  player::LoadCsvText(
      config::ItemTable::Instance(),
      "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n3001,1,ui://Icons/card\n2001,1,ui://Icons/gem\n2002,1,ui://Icons/gold\n");
  player::LoadCsvText(config::SystemTipTable::Instance(),
                      "Name,Content\nstring,string\nn,c\n,\nTemplateNum,left {0}\nTemplateLock,from level {0}\n"
                      "FormatTimeDayHourMinute,d\\d\nFormatTimeHourMinuteSecond,hh\\:mm\\:ss\n");
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n51,1051,1\n");
  // Level 1 offers the prizes 11, 12, 13 and 99 (no row); each line gives item 2001 times its number.
  bed_.Nested(
      kSeason, &config::ActivitySeason::ActivityPainterTable,
      "ID,RareID,RowAward,ColumnAward,Cost,Bg\nint32,List<int32>,List<int32>,List<int32>,List<int32>,string\na,b,c,d,e,f\n,,,,,\n"
      "1,\"11,12,99,13\",\"2001,1,2001,2,2001,3,2001,4,2001,5,2001,6\",\"2002,1,2002,2,2002,3,2002,4,2002,5,2002,6\",\"3001,2\","
      "bg1\n"
      "2,\"11,12,13\",\"2001,1,2001,2,2001,3,2001,4,2001,5,2001,6\",\"2002,1,2002,2,2002,3,2002,4,2002,5,2002,6\",\"3001,2\","
      "bg2\n");
  // Prize 12 asks for level 3 while the level table stops at 2, so no level here meets its
  // NeedLevel; 11 and 13 ask for 0.
  bed_.Nested(kSeason, &config::ActivitySeason::ActivityPainterFinalItemTable,
              "ID,NeedLevel,Num,Award\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n"
              "11,0,2,\"2001,5\"\n12,3,1,\"2002,6\"\n13,0,1,\"2001,7\"\n");
  // The weights 1, 1 and 2 add up to 4, which makes the shares 25, 25 and 50 percent.
  bed_.Nested(kSeason, &config::ActivitySeason::ActivityPainterBoxTable,
              "ID,Weight,Award\nint32,int32,List<int32>\na,b,c\n,,\n1,1,\"2001,1\"\n2,1,\"2001,2\"\n3,2,\"2002,3\"\n");
  bed_.LogIn();
  // Asked for before the season push, so the node is on the agent when the push arrives.
  bed_.Agent().Get<FlipCardData>();
  // One minute past the start, well inside the day the season is open.
  bed_.SetNow(kStart + 60);
  bed_.PushSeasons({{.ID = kSeason,
                     .ActivityID = 1051,
                     .StartTime = static_cast<std::uint32_t>(kStart),
                     .EndTime = static_cast<std::uint32_t>(kEnd),
                     .ClosedTime = static_cast<std::uint32_t>(kEnd + 86400)}},
                   true);
}

FlipCardTestBed::~FlipCardTestBed() {
  for (const char* name :
       {"FlipCardDialog", "FlipCardChooseDialog", "FlipCardProbabilityDialog", "GetRewardDialog", "ItemSourceDialog"}) {
    ui::UIHelper::CloseDialog(name, true);
  }
  // Gives the closing dialogs two frames to finish while the tables and the package are still
  // loaded.
  bed_.Loop().StepFrames(2);
  // Drops whatever the stored close action has captured; otherwise it would live on in the static
  // until the next bed.
  FlipCardRewardBox::lastClose = nullptr;
  config::ItemTable::Instance().Unload();
  config::SystemTipTable::Instance().Unload();
  platform::UIPackage::RemovePackage(detail_FlipCardTestBed::kPackage);
}

// `extra` has to start with a comma, since it lands straight after the TplID value; an empty
// string still leaves a valid object.
bool FlipCardTestBed::Board(const std::string& extra) {
  return bed_.Deliver("ActivitySpringPainterInfoNotify", R"({"ActivityID": 1051, "Turn": 1, "TplID": 51)" + extra + "}");
}

bool FlipCardTestBed::Reward() {
  return bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowSpringPainter", "infoList": [{"ItemID": 2001, "Num": 3}]})");
}

// The literal 3001 has to stay equal to kCostItem. The push is an isInit list with this single
// entry.
bool FlipCardTestBed::Hold(std::int64_t n) {
  return bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "c", "ItemID": 3001, "Num": )" +
                                        std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
}

// Cards(1, 11, 5) gives {"Pos": 1}, {"Pos": 6}, {"Pos": 11}, without the enclosing brackets. An
// empty range (from above to) gives an empty string; `step` must be positive or the loop does not
// end.
std::string FlipCardTestBed::Cards(int from, int to, int step) {
  std::string out;
  for (int p = from; p <= to; p += step) out += (out.empty() ? "" : ", ") + std::string(R"({"Pos": )") + std::to_string(p) + "}";
  return out;
}

std::size_t FlipCardTestBed::Requests() {
  return bed_.Sent<pbproto::ActivitySpringPainterDrawRequest>("ActivitySpringPainterDrawRequest").size();
}

}  // namespace activity
