/*
 * Sets up a whole adventure season for the node-path tests: config tables from inline CSV, dialogs
 * that record instead of draw, a logged-in player and a pushed season. Tests then move the
 * adventure along with methods that build a server push as JSON and deliver it, and read the
 * result from the screens or the recorders. The recorders, the helper's fields and several tables
 * are process-wide, so the constructor resets what an earlier test may have left and the
 * destructor puts back what other tests would trip over. Within the constructor the order counts:
 * data nodes, dialogs and tables come before the login and the season push.
 */
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "activity/adventure/nodepath/NodePathModule.h"
#include "activity/adventure/nodepath/SaveAQiuCongratulationsPresenter.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "config/ActivityAQiuBossTable.h"
#include "config/ActivityAQiuBoxTable.h"
#include "config/ActivityAQiuBuffTable.h"
#include "config/ActivityAQiuHeroStaminaCostTable.h"
#include "config/ActivityAQiuMonsterTable.h"
#include "config/ActivityAQiuNodeTable.h"
#include "config/ActivityAQiuPrepareForTheWarTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "config/rules/Activity.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapControl.h"

namespace activity {

namespace detail_NodePathTestBed {
// Names the package in the dialogs' template rows, its test file and its removal, which have to
// agree.
constexpr const char* kNodePathPackage = "Activity1023_SaveAQiu";
}

// Keeps the number of rewards, not the rewards themselves. The list is static, so a test can read
// it without holding the dialog.
void NodePathCongratulations::Assign(std::vector<pbproto::ItemShowInfo> rewards, pbproto::ItemShowType showType,
                                     std::int32_t monsterId, std::int64_t damage) {
  shown.push_back({rewards.size(), showType, monsterId, damage});
}

// Clears `hook`, so a test that finds it set knows that the latest box was one with a hook option,
// and cannot run the hook of an earlier box.
void NodePathMsgBox::Setup(const std::string& title, const std::string& content, std::function<void()> onOk,
                           std::function<void()> onCancel) {
  titles.push_back(title);
  contents.push_back(content);
  ok = std::move(onOk);
  cancel = std::move(onCancel);
  hook = nullptr;
}

// The plain content goes unrecorded: such a box adds to `titles` and `hooks` but not to
// `contents`, so the indexes of the three lists need not match.
void NodePathMsgBox::SetupWithHook(const std::string& title, const std::string&, const std::string& hookContent,
                                   std::function<void()> onOk, std::function<void()> onCancel, std::function<void(bool)> onHook) {
  titles.push_back(title);
  hooks.push_back(hookContent);
  ok = std::move(onOk);
  cancel = std::move(onCancel);
  hook = std::move(onHook);
}

NodePathTestBed::NodePathTestBed(std::vector<std::string> standIns, std::vector<ui::DialogType> screens)
    : bed_({"testdata/server/activity.json", "testdata/server/saveaqiu.json"}) {
  // The nodes join the agent before the login, so that the pushes reach them.
  bed_.Agent().Get<SaveAQiuData>();
  bed_.Agent().Get<SaveAQiuRareTreasureData>();
  bed_.Agent().Get<SaveAQiuShopData>();
  bed_.Agent().Get<SaveAQiuCongratulationsPresenter>();
  SaveAQiuHelper::isInit();
  SaveAQiuHelper::TodayZeroTime = 0;
  SaveAQiuHelper::actParam = ActParam(kSeason);
  // The play window is a process-wide parameter: the old value is kept for the destructor, and
  // every test starts with 10 to 22.
  savedPlayTime_ = config::ParameterTable::AQiuPlayerTime;
  config::ParameterTable::AQiuPlayerTime = {10, 22};
  // The records are static and would otherwise still hold the last test's entries; the callbacks
  // may also have captured objects that ended with it.
  NodePathCongratulations::shown.clear();
  NodePathMsgBox::titles.clear();
  NodePathMsgBox::contents.clear();
  NodePathMsgBox::hooks.clear();
  NodePathMsgBox::ok = nullptr;
  NodePathMsgBox::cancel = nullptr;
  NodePathMsgBox::hook = nullptr;

  std::vector<ui::DialogType> types = screens.empty() ? NodePathPageTypes() : std::move(screens);
  // Takes the tip dialog's place and collects the texts that Tips() returns.
  types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
  types.push_back(ui::MakeDialogType<NodePathMsgBox>("MsgDialog"));
  types.push_back(ui::MakeDialogType<NodePathCongratulations>(SaveAQiuData::kCongratulationsDialog));
  // The gift screen's stand-in, unless the bed is given the screen itself.
  const bool giftStandIn =
      std::none_of(types.begin(), types.end(), [](const ui::DialogType& t) { return t.name == "SaveAQiuSupervalueGiftDialog"; });
  if (giftStandIn) types.push_back(ui::MakeDialogType<NodePathSupervalueGift>("SaveAQiuSupervalueGiftDialog"));
  NodePathSupervalueGift::ids.clear();
  for (const std::string& name : standIns) types.push_back(ui::MakeDialogType<NodePathStandIn>(name));
  // The names come from the default pages even when `screens` replaced them. A given screen that
  // is not one of those pages keeps the template row the home bed has for it.
  std::vector<std::string> names;
  for (const ui::DialogType& t : NodePathPageTypes()) names.push_back(t.name);
  // Takes the list over, so all types, and the look for the gift screen, have to come before.
  bed_.Home().UseDialogs(std::move(types));
  for (const std::string& name : names) {
    ui::UITemplateRow& row = bed_.Home().Row(name);
    row.Package = {detail_NodePathTestBed::kNodePathPackage};
    row.Component = name;
  }
  standIns.push_back("MsgDialog");
  standIns.push_back(SaveAQiuData::kCongratulationsDialog);
  if (giftStandIn) standIns.push_back("SaveAQiuSupervalueGiftDialog");
  for (const std::string& name : standIns) {
    ui::UITemplateRow& row = bed_.Home().Row(name);
    row.Package = {detail_NodePathTestBed::kNodePathPackage};
    row.Component = "SaveAQiuStandIn";
  }
  RegisterNodePathComponents();
  platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + detail_NodePathTestBed::kNodePathPackage + ".json");
  item::RecordingTipDialog::Texts().clear();
  // Sends tips through the UI helper, where the recording dialog can catch them. The task is not
  // awaited, which is why Tips() steps some frames before it reads.
  player::SystemTipHelper::ShowTip = [](const std::string& text) { ui::UIHelper::ShowTip(text).Forget(); };
  // Every inline table starts with four header lines (names, types, a line of labels, an empty
  // one) before its rows. Items 601 and 2519 are the ones the costs and awards further down refer
  // to.
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Type,GroupType,@Name,Icon\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                      "601,1,0,Key,icon/key\n2519,1,0,Bun,icon/bun\n");
  ReloadSeasons();
  // Shared: the screens' nest load hands out the tables the process remembers for the season's
  // path, which an earlier test of another activity 1023 season may have filled.
  bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityParameterTable,
                    "sName,sValue\nstring,string\na,b\n,\nSaveAQiuPreparePayId,77\nSaveAQiuNeedStory,1\nSaveAQiuStoryTime,2\n"
                    "SuperAQiu,model/super\nAQiuModel,model/plain\nLightningFastTitle,Skip\nLightningFastContent,Skip ahead?\n"
                    "LightningFastTitle1,Super skip\nLightningFastContent1,Super skip ahead?\nMainRule,Rules\n"
                    "SaveAQiuBossStageDesc1,Stage {1} {2} passed{0}\nSaveAQiuBossStageDesc2,Stage {1} {2} ends in {0}\n"
                    "SaveAQiuBossStageDesc3,Stage {1} {2} later{0}\nSaveAQiuText1,d1\nSaveAQiuText2,d2\nSaveAQiuText6,d6\n");
  // MonsterID points into the monster table below: the first stage's boss is 8, the Dragon, the
  // second's is 7, the Wolf.
  bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityAQiuBossTable,
                    "ID,StartDay,OpenDay,MonsterID\nint32,int32,int32,int32\na,b,c,d\n,,,\n1,1,2,8\n2,3,2,7\n");
  // Node 0 is the boss; 1 a monster, 2 a buff reachable from column 1, 3 a treasure box
  // reachable from columns 1 and 2, 4 a chest 35 ahead, 5 a shop, 6 a row without a screen, 7 an
  // elite monster.
  bed_.NestedShared(
      kSeason, &config::ActivitySeason::ActivityAQiuNodeTable,
      "ID,GroupID,Type,ParamList,Distance,Line,PreCol,Col,Icon,Dialog,Desc\n"
      "int32,int32,NodeType,List<int32>,int32,int32,List<int32>,int32,string,string,string\na,b,c,d,e,f,g,h,i,j,k\n,,,,,,,,,,\n"
      "0,1,8,,10,0,,1,boss.png,MonsterStrongholdDialog,Boss\n"
      "1,1,1,,10,0,,1,wolf.png,MonsterStrongholdDialog,Wolf\n"
      "2,1,4,,10,0,1,2,buff.png,SaveAQiuChooseBuffDialog,Blessing\n"
      "3,1,3,,10,0,\"1,2\",1,box.png,SaveAQiuTreasureDialog,Treasure\n"
      "4,1,6,,35,0,,1,chest.png,SaveAQiuRareTreasureDialog,Chest\n"
      "5,1,5,,10,0,,1,shop.png,SaveAQiuShopDialog,Shop\n"
      "6,1,7,,10,0,,1,gift.png,,Gift\n"
      "7,1,2,,10,0,,1,elite.png,MonsterStrongholdDialog,Elite\n");
  // Two buffs share type 2 with values on either side of 1, 0.1 and 1.5; type 1 has a single row.
  bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityAQiuBuffTable,
                    "ID,Type,Value,Desc\nint32,AQiuBuffType,double,string\na,b,c,d\n,,,\n"
                    "11,1,0.2,Up\n12,2,0.1,Down\n13,2,1.5,Crush\n");
  // Cost and award are pairs of item id and count: box 1 takes two of item 601 and gives one of
  // 2519, while box 2 has an empty cost and is free.
  bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityAQiuBoxTable,
                    "ID,Cost,Award,Style,Icon,Name\nint32,List<int32>,List<int32>,int32,string,string\na,b,c,d,e,f\n,,,,,\n"
                    "1,\"601,2\",\"2519,1\",0,b.png,Small\n2,,\"2519,1\",0,f.png,Free\n");
  // The two rows cover both icon cases of a node slot: monster 7 has an icon, so a slot shows
  // wolfm.png, while monster 8 has none and the slot keeps the icon of its node row. Their
  // qualities, 2 and 4, pick the slot's quality page.
  bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityAQiuMonsterTable,
                    "ID,Hp,Icon,Head,Name,Desc,Qua,Score,AwardDrop,RankCount\n"
                    "int32,string,string,string,string,string,int32,int32,int32,int32\na,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                    "7,100,wolfm.png,,Wolf,,2,0,0,0\n8,100,,,Dragon,,4,0,0,0\n");
  // Row 1 has no cost, row 2 costs one of item 601, so both a free and a paid case are at hand.
  bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityAQiuHeroStaminaCostTable,
                    "ID,CostTimes,Cost,Award\nint32,List<int32>,List<int32>,List<int32>\na,b,c,d\n,,,\n"
                    "1,\"0,2\",,\n2,\"3,5\",\"601,1\",\n");
  // Type is the switch that Activity() can report as open. Rows 3 and 4 share node type 4 and the
  // class name and differ only in their switch, 4 or 5, so a lookup by node type alone finds both;
  // row 1 serves two node types, 1 and 2.
  bed_.NestedShared(
      kSeason, &config::ActivitySeason::ActivityAQiuPrepareForTheWarTable,
      "ID,NodeType,ClassName,Title,Content,Type\nint32,List<NodeType>,string,string,string,AQiuSwitchType\na,b,c,d,e,f\n,,,,,\n"
      "1,\"1,2\",AQiuMonster,Monsters,Pass beaten monsters,2\n2,3,AQiuBox,Boxes,Tip only,3\n"
      "3,4,AQiuBuff,Add buffs,To the strongest,4\n4,4,AQiuBuff,Reduce buffs,To the weakest,5\n"
      "5,6,AQiuChest,Chests,Take a slot,6\n");
  // Comes after the tables and dialogs, so that whatever the login sets off finds them in place.
  bed_.LogIn();
  // The season is pushed separately, after the login, with the bed's own start, end and close
  // times. The message holds them as unsigned 32-bit seconds, hence the casts.
  bed_.PushSeasons({{.ID = kSeason,
                     .ActivityID = 1023,
                     .StartTime = static_cast<std::uint32_t>(kStart),
                     .EndTime = static_cast<std::uint32_t>(kEnd),
                     .ClosedTime = static_cast<std::uint32_t>(kClose)}});
  // The story counts as seen; a test of the story deletes the key.
  player::UserLocalStorageHelper::SetInt(std::to_string(kSeason), 1, core::DataValidityType::Permanent);
}

// Loads the table with the adventure's single season row. Its id 23 and activity 1023 also stand
// as literals in Activity(), so a change has to be made in both.
void NodePathTestBed::ReloadSeasons() {
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n23,1023,1\n");
}

// Undoes the process-wide changes while `bed_` is still alive, since members are destroyed only
// after this body.
NodePathTestBed::~NodePathTestBed() {
  config::ParameterTable::AQiuPlayerTime = savedPlayTime_;
  config::ItemTable::Instance().Unload();
  // The next test may run without this bed's dialogs, so tips must not go on being sent to them.
  player::SystemTipHelper::ShowTip = nullptr;
  platform::UIPackage::RemovePackage(detail_NodePathTestBed::kNodePathPackage);
  SaveAQiuHelper::isInit();
  SaveAQiuHelper::TodayZeroTime = 0;
}

// Tips open asynchronously, so three frames pass before the read. The result refers to the live
// list, which grows with later tips; copy it to compare before and after.
std::vector<std::string>& NodePathTestBed::Tips() {
  Loop().StepFrames(3);
  return item::RecordingTipDialog::Texts();
}

void NodePathTestBed::Tap(platform::GObject* target) { ui::testkit::Tap(target); }

// Builds one entry for the `nodes` argument of Path(). Node(1, 2, 3, 0) is step 1, column 2, row 3
// of the node table (the treasure box) with Param 0. For monster types `param` is the monster's
// id, 7 or 8 here.
std::string NodePathTestBed::Node(std::int32_t step, std::int32_t col, std::int32_t tplId, std::int32_t param) {
  return R"({"Step": )" + std::to_string(step) + R"(, "Col": )" + std::to_string(col) + R"(, "TplID": )" + std::to_string(tplId) +
         R"(, "Distance": 0, "Param": )" + std::to_string(param) + "}";
}

// `nodes` is the inside of the JSON array: Node() results joined by commas, or an empty string for
// no nodes. The column before is sent as 0 in every push; only the step before can be chosen.
void NodePathTestBed::Path(std::int32_t step, std::int32_t col, std::int32_t totalDistance, bool finished, bool init,
                           const std::string& nodes, std::int32_t beforeStep) {
  Deliver("NodeNotify", R"({"Step": )" + std::to_string(step) + R"(, "Col": )" + std::to_string(col) + R"(, "BeforeStep": )" +
                            std::to_string(beforeStep) + R"(, "BeforeCol": 0, "TotalDistance": )" +
                            std::to_string(totalDistance) + R"(, "NodeList": [)" + nodes + R"(], "IsFinish": )" +
                            (finished ? "true" : "false") + R"(, "IsInit": )" + (init ? "true" : "false") + "}");
}

// Lists just the switches in `on`, each as open. A switch left out is missing from the push rather
// than sent as closed.
void NodePathTestBed::Activity(bool vip, const std::vector<pbproto::AQiuSwitchType>& on, bool report) {
  std::string list;
  for (pbproto::AQiuSwitchType t : on) {
    if (!list.empty()) list += ",";
    list += R"({"type": )" + std::to_string(static_cast<int>(t)) + R"(, "IsOpen": true})";
  }
  Deliver("ActivitySaveAQiuNotify", R"({"TplID": 23, "ActivityId": 1023, "Turn": 1, "StartTime": 0, "EndTime": 0, "IsReport": )" +
                                        std::string(report ? "true" : "false") + R"(, "SwitchList": [)" + list +
                                        R"(], "IsVipUnlock": )" + (vip ? "true" : "false") + "}");
}

// The boss is fixed to 8, the Dragon of the monster table, and the stage ends one hour after
// kNoon. `nearPid` and `nearName` go into the JSON as they are, so they must not contain quotes or
// backslashes.
void NodePathTestBed::Boss(std::int32_t totalDistance, const std::string& nearPid, const std::string& nearName,
                           std::int32_t nearDistance, std::int32_t stage) {
  Deliver("ActivityBossNotify", R"({"TotalDistance": )" + std::to_string(totalDistance) +
                                    R"(, "BossID": 8, "NearAttackInfo": {"Pid": ")" + nearPid +
                                    R"(", "Decoration": "", "RegionID": 1, "Name": ")" + nearName + R"("}, "NearDistance": )" +
                                    std::to_string(nearDistance) + R"(, "Stage": )" + std::to_string(stage) + R"(, "EndTime": )" +
                                    std::to_string(kNoon + 3600) + "}");
}

// The entry's uid is made from the item id, bag-601 for the key, so repeated calls for an item
// name the same bag entry with a new count, while different items get entries of their own.
void NodePathTestBed::SetBag(std::int32_t itemId, std::int64_t num) {
  Deliver("ItemNotify", R"({"isInit": false, "infoList": [{"ItemUid": "bag-)" + std::to_string(itemId) + R"(", "ItemID": )" +
                            std::to_string(itemId) + R"(, "Num": )" + std::to_string(num) +
                            R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
}

}  // namespace activity
