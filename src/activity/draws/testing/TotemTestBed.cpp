/*
 * Prepares the totem screens for tests in two stages. The constructor registers the dialogs,
 * points their rows at one shared package and loads it; Start then fills the tables of season 43,
 * logs in, asks for the nodes that react to pushes, and pushes the season last. Start is called
 * once the bed exists and before a screen is opened, as the screens read that season.
 */
#include "activity/draws/testing/TotemTestBed.h"

#include "activity/draws/CollectionData.h"
#include "activity/draws/CollectionRewardPresenter.h"
#include "activity/draws/DrawScreens.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityTotemCollectionTable.h"
#include "config/ActivityTotemDrawTable.h"
#include "config/ActivityTotemTable.h"
#include "platform/uitk/UIPackage.h"

namespace activity {

// Both vectors are taken by value because they are used up here: the types are moved out of
// `extra`, and `rows` grows by the three screens.
TotemTestBed::TotemTestBed(std::vector<ui::DialogType> extra, std::vector<std::string> rows)
    : bed_({"testdata/server/activity.json", "testdata/server/draws.json"}) {
  std::vector<ui::DialogType> types = DrawScreenTypes();
  types.push_back(ui::MakeDialogType<DreamTreeTipBox>("SystemTipDialog"));
  for (ui::DialogType& t : extra) types.push_back(std::move(t));
  bed_.Home().UseDialogs(std::move(types));
  for (const char* name : {"ActivityCollectionDialog", "ActivityCollectionAwardDialog", "ActivityCollectionSuitTipDialog"}) {
    rows.emplace_back(name);
  }
  for (const std::string& name : rows) {
    ui::UITemplateRow& row = bed_.Home().Row(name);
    row.Package = {"Activity1008_Collection"};
    // The row name doubles as the component name, so the package needs a component called exactly
    // like each row.
    row.Component = name;
  }
  RegisterDrawScreenComponents();
  platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1008_Collection.json");
  // The recorder is static and shared with the dream-tree bed, so texts from an earlier bed would
  // still be in it.
  DreamTreeTipBox::texts.clear();
}

// This body runs before bed_ is destroyed, so the package is unregistered while the activity bed
// still exists.
TotemTestBed::~TotemTestBed() { platform::UIPackage::RemovePackage("Activity1008_Collection"); }

// Returns false when the login fails, in which case neither the nodes nor the season push are
// reached; otherwise the result is that of the push.
bool TotemTestBed::Start(std::string_view parameterCsv) {
  bed_.Seasons("ID,ActivityID,Turn,Cost\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n43,1043,1,\"501,2,501,30\"\n");
  // The second numbers of DrawList, 60, 30 and 10, add up to 100, so they read directly as
  // percentages.
  bed_.Nested(43, &config::ActivitySeason::ActivityTotemDrawTable,
              "ID,DrawList,ScoreItemID,Cost,UpTimes,MaxNum,AdTimes\nint32,List<int32>,int32,List<int32>,int32,int32,int32\n"
              "a,b,c,d,e,f,g\n,,,,,,\n1,\"1,60,2,30,3,10\",777,\"501,2\",10,12,3\n");
  bed_.Nested(43, &config::ActivitySeason::ActivityTotemTable,
              "ID,Name,Qua,Score,Icon,Desc\nint32,string,int32,int32,string,string\na,b,c,d,e,f\n,,,,,\n"
              "1,Owl,6,5,ui://t/owl,o\n2,Fox,5,3,ui://t/fox,f\n3,Elk,1,1,ui://t/elk,e\n4,Yak,1,20000,ui://t/yak,y\n");
  bed_.Nested(43, &config::ActivitySeason::ActivityTotemCollectionTable,
              "ID,Name,CollectionList,Award\nint32,string,List<int32>,List<int32>\na,b,c,d\n,,,\n"
              "1,Sun,\"1,2,2,1\",\"2001,1\"\n2,Moon,\"3,1\",\"2001,2\"\n3,Star,\"2,1\",\"2001,3\"\n");
  bed_.Nested(43, &config::ActivitySeason::ActivityParameterTable, parameterCsv);
  if (!bed_.LogIn()) return false;
  // Both nodes are requested before the push, so they exist when the season arrives.
  bed_.Agent().Get<CollectionData>();
  bed_.Agent().Get<CollectionRewardPresenter>();  // opens the reveal of a draw
  bed_.SetNow(kStart + 60);
  // The season ends one day after kStart and closes a day later, so the clock set above falls in
  // the running part.
  return bed_.PushSeasons({{.ID = 43,
                            .ActivityID = 1043,
                            .StartTime = static_cast<std::uint32_t>(kStart),
                            .EndTime = static_cast<std::uint32_t>(kStart + 86400),
                            .ClosedTime = static_cast<std::uint32_t>(kStart + 2 * 86400)}},
                          true);
}

}  // namespace activity
