/*
 * Prepares the dream-tree dialogs for tests on top of an activity test bed and turns short calls
 * into the JSON pushes the dialogs live on. The constructor registers dialog types, template rows,
 * the UI package, sounds and items, and the destructor takes back shared state. StartSeason loads
 * the tables, logs in and announces the season; a test that needs no season push can call
 * LoadSeason and log in itself. Hold, Board, Result and Reward then deliver pushes, while
 * Requests, Playing and IsOpen read back what happened.
 */
#include "activity/draws/testing/DreamTreeTestBed.h"

#include "activity/draws/ActivityButterflyDreamTreeDialog.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/DrawsModule.h"
#include "activity/draws/DreamTreeSkin.h"
#include "config/ActivityButterflyTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "net/messages/butterfly.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "view/audio/AudioHelper.h"
#include "view/audio/EngineAudioPlayer.h"

namespace activity {

namespace detail_DreamTreeTestBed {
constexpr const char* kPackage = "Activity1015_AliceButterflyDreamTree";
}

DreamTreeTestBed::DreamTreeTestBed() : bed_({"testdata/server/activity.json", "testdata/server/draws.json"}) {
  std::vector<ui::DialogType> types = DrawPageTypes();
  types.push_back(ui::MakeDialogType<DreamTreeTipBox>("SystemTipDialog"));
  bed_.Home().UseDialogs(std::move(types));
  // The texts belong to the class and outlive a bed, so tips from an earlier test are dropped
  // here.
  DreamTreeTipBox::texts.clear();
  for (const char* name :
       {"AliceGetRewardDialog", "GachaAwardDialog", "TreeProbabilityDialog", "ActivityButterflyDreamTreeDialog",
        "ActivityGalaxyButterflyDreamTreeDialog", "ActivityFishDreamTreeDialog", "ActivityArcherDreamTreeDialog",
        "ActivitySpaceTravelDreamTreeDialog"}) {
    ui::UITemplateRow& row = bed_.Home().Row(name);
    row.Package = {detail_DreamTreeTestBed::kPackage};
    // GachaAwardDialog borrows the component of AliceGetRewardDialog; the others use the one of
    // their own name.
    row.Component = std::string(name) == "GachaAwardDialog" ? "AliceGetRewardDialog" : name;
    // As the game's rows of the pop-ups: a mask under each takes the taps beside it.
    const std::string_view popup = name;
    // Compared through a string_view because == on the raw pointers would compare addresses, not
    // letters.
    if (popup == "AliceGetRewardDialog" || popup == "GachaAwardDialog" || popup == "TreeProbabilityDialog") row.MaskType = 1;
  }
  RegisterDrawComponents();
  platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + detail_DreamTreeTestBed::kPackage + ".json");
  auto& assets = platform::AssetManager::Current();
  for (const char* key : {"uisnd_danchou", "uisnd_shilian"}) {
    assets.RegisterAsset(key, std::make_shared<platform::AudioClip>(key, 5.0f));
  }
  // Reset goes before Init so that the audio starts afresh whatever ran earlier in the process.
  view::AudioHelper::Reset();
  view::AudioHelper::Init();
  // The draw cost 501 and the prizes 2001 (a bag item) and 2002 (currency).
  player::LoadCsvText(
      config::ItemTable::Instance(),
      "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n501,1,ui://Icons/ticket\n2001,1,ui://Icons/gem\n2002,100,ui://Icons/gold\n");
  // Makes the data node now, so that it is there for the first push.
  Agent().Get<ButterflyDreamData>();
}

DreamTreeTestBed::~DreamTreeTestBed() {
  // The body runs before bed_ is destroyed. The item table and the package are shared by the
  // process and would otherwise reach the next test.
  view::AudioHelper::Reset();
  config::ItemTable::Instance().Unload();
  platform::UIPackage::RemovePackage(detail_DreamTreeTestBed::kPackage);
}

bool DreamTreeTestBed::StartSeason(std::string_view tierRows, std::string_view parameterRows) {
  LoadSeason(tierRows, parameterRows);
  // The fixed seed makes random choices repeat from run to run, and the two flags are static, so
  // an earlier test's values are cleared.
  platform::Random::InitState(7);
  ButterflyDreamHelper::isBig = false;
  ButterflyDreamHelper::IsFive = false;
  if (!LogIn()) return false;
  // The clock stands a minute after the start, so the season pushed next is already running; it
  // closes a day after its end.
  bed_.SetNow(kStart + 60);
  return bed_.PushSeasons({{.ID = 15,
                            .ActivityID = 1015,
                            .StartTime = static_cast<std::uint32_t>(kStart),
                            .EndTime = static_cast<std::uint32_t>(kEnd),
                            .ClosedTime = static_cast<std::uint32_t>(kEnd + 86400)}},
                          true);
}

bool DreamTreeTestBed::Hold(std::int64_t n) {
  // The ItemUid is the same on each call, so a second Hold names the same entry with another Num.
  return bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "t", "ItemID": 501, "Num": )" +
                                        std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
}

bool DreamTreeTestBed::Board(const std::string& balls) {
  // The argument is the inside of the array, for example {"QualityId": 1, "Pos": 0}; an empty
  // string sends a board with no slot taken.
  return bed_.Deliver("ActivityButterflyInfoNotify",
                      R"({"ActivityID": 1015, "Turn": 1, "isInit": true, "ReceivedBallList": [)" + balls + "]}");
}

bool DreamTreeTestBed::Result(const std::string& balls) {
  return bed_.Deliver("ActivityButterflyDrawBallInfoNotify", R"({"ActivityID": 1015, "Turn": 1, "BallInfo": [)" + balls + "]}");
}

bool DreamTreeTestBed::Reward(const std::string& entries) {
  return bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowButterfly", "infoList": [)" + entries + "]}");
}

std::size_t DreamTreeTestBed::Requests() {
  // Counts the draw requests sent, so a test can tell whether a tap asked the server for a draw.
  return bed_.Sent<pbproto::ActivityButterflyDrawRequest>("ActivityButterflyDrawRequest").size();
}

void DreamTreeTestBed::LoadSeason(std::string_view tierRows, std::string_view parameterRows) {
  // Season 15 is turn 1 of activity 1015, the same ids that Board and Result put in their pushes.
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n15,1015,1\n");
  // The tier rows are appended right after the four header lines. Drops is a list with commas of
  // its own, so it has to be quoted in a row, as in 1,Grand,"2001,1,1",1,10,m,d,e,s.
  bed_.Nested(15, &config::ActivitySeason::ActivityButterflyTable,
              std::string("QualifyID,Name,Drops,GridNum,Probability,Model,DieEffect,DrawEffect,SpineAni\n"
                          "int32,string,List<int32>,int32,int32,string,string,string,string\n"
                          "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n") +
                  std::string(tierRows));
  // A draw costs one of item 501.
  bed_.Nested(15, &config::ActivitySeason::ActivityParameterTable,
              std::string("sName,sValue\nstring,string\na,b\n,\nButterflyDrawCost,\"501,1\"\nCollectionDrawTitle,Draw \n") +
                  std::string(parameterRows));
}

bool DreamTreeTestBed::Playing(const std::string& sound) {
  return view::EngineAudioPlayer::Instance().GetPlayingAudioSource(view::AudioType::Sound, sound) != nullptr;
}

bool DreamTreeTestBed::IsOpen(const std::string& name) {
  auto d = ui::UIDialogManager::Instance().GetDialog(name);
  // A dialog that exists but is not in the visible state counts as not open.
  return d && d->state == ui::State::Visible;
}

}  // namespace activity
