// The golden-carrot search board on the activity test bed against the local game server
// (testdata/server/goldencarrot.json: each season id is a scenario), over the package
// testdata/ui/Activity1023_GoldenCarrotTracking.json, played as a player would: taps on the cells
// and the auto button, the reward dialog dismissed. Every opening and reward is the server's push.
#include "activity/board/goldencarrot/GoldenCarrotTrackingDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "activity/board/goldencarrot/GoldenCarrotModule.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingData.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingRewardPreviewDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityGoldenCarrotFloorTable.h"
#include "config/ActivityGoldenCarrotTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "core/testing/LogCapture.h"
#include "home/GetRewardDialog.h"
#include "item/ItemSourceDialog.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {
namespace golden_carrot_tracking_dialog_test {

// Scenarios of the server script, by season id.
constexpr int kFloorOne = 71;   // cell 0 ordinary, cell 4 the golden carrot, then floor 2
constexpr int kFloorNine = 72;  // the golden carrot in cell 2; the extra award comes by itself
constexpr int kNineExtra = 73;  // the extra award follows the golden carrot in the same answer
constexpr int kAutoFloor = 74;  // every cell answered, the golden carrot in cell 8
constexpr int kSilent = 75;     // no opening is ever answered
constexpr int kCostItem = 3001;

// Rows of floors 1, 2 and 9: row n awards item 3100 + n, n times; the golden rows (5, 14, 77)
// award two pairs.
std::string CarrotRows() {
  std::string csv =
      "ID,Floor,Award,Weight,IsGold,ExtraAward\nint32,int32,List<int32>,int32,int32,List<int32>\na,b,c,d,e,f\n,,,,,\n";
  for (int floor : {1, 2, 9}) {
    for (int i = 1; i <= 9; ++i) {
      const int id = (floor - 1) * 9 + i;
      const bool gold = i == 5;
      const std::string award = gold ? "\"2002,50,2003,1\"" : "\"" + std::to_string(3100 + id) + "," + std::to_string(id) + "\"";
      csv += std::to_string(id) + "," + std::to_string(floor) + "," + award + ",1," + (gold ? "1" : "0") + ",\n";
    }
  }
  return csv;
}

class GoldenCarrotTrackingDialogTest : public ::testing::Test {
 protected:
  GoldenCarrotTrackingDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/goldencarrot.json"}) {}
  void SetUp() override {
    RegisterGoldenCarrotTrackingComponents();
    std::vector<ui::DialogType> types = GoldenCarrotTrackingTypes();
    types.push_back(ui::MakeDialogType<home::GetRewardDialog>("GetRewardDialog"));
    types.push_back(ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"));
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    bed_.Home().UseDialogs(types);
    for (const char* name : {"GoldenCarrotTrackingDialog", "GoldenCarrotTrackingRewardPreviewDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {kGoldenCarrotPackage};
      row.Component = name;
    }
    ui::UITemplateRow& reward = bed_.Home().Row("GetRewardDialog");
    reward.Package = {"Main"};
    reward.Component = "GetRewardDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1023_GoldenCarrotTracking.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Main.json"));
    std::string seasons = "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n";
    // An activity id of the search's own: the table manager keeps nested tables by activity and turn
    // for the whole process, and another season of the same pair would see these rows.
    for (int season = kFloorOne; season <= kSilent; ++season) seasons += std::to_string(season) + ",1123,1\n";
    bed_.Seasons(seasons);
    std::string floors = "ID,Cost\nint32,List<int32>\na,b\n,\n";
    for (int floor = 1; floor <= 9; ++floor) floors += std::to_string(floor) + ",\"3001,2\"\n";
    for (int season = kFloorOne; season <= kSilent; ++season) {
      bed_.NestedShared(season, &config::ActivitySeason::ActivityGoldenCarrotTable, CarrotRows());
      bed_.NestedShared(season, &config::ActivitySeason::ActivityGoldenCarrotFloorTable, floors);
      bed_.NestedShared(
          season, &config::ActivitySeason::ActivityParameterTable,
          "sName,sValue\nstring,string\na,b\n,\nGoldenCarrotTrackingOpenDuration,1.5\nGoldenCarrotTrackingUnlockAuto,1\n");
    }
    std::string items = "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n3001,1,ui://i/spade\n3102,1,ui://i/radish\n";
    for (int id : {2001, 2002, 2003, 3101, 3103, 3104, 3105, 3106, 3107, 3108, 3109, 3173, 3174}) {
      items += std::to_string(id) + ",1,ui://i/" + std::to_string(id) + "\n";
    }
    player::LoadCsvText(config::ItemTable::Instance(), items);
    player::PlayerTestBed::LoadTexts(
        "GoldenCarrotTrackingCostText,{0}/{1}\nGoldenCarrotTrackingFloorText,Floor "
        "{0}\nGoldenCarrotTrackingGainRewardTips,[img]{0}[/img]x{1}\n");
    item::RecordingTipDialog::Texts().clear();
    ASSERT_TRUE(bed_.LogIn());
    Data();
    Hold(10);
  }
  void TearDown() override {
    bed_.Loop().Server().StallAnswers(false);
    for (const char* name :
         {"GoldenCarrotTrackingDialog", "GoldenCarrotTrackingRewardPreviewDialog", "GetRewardDialog", "ItemSourceDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed_.Loop().StepFrames(2);
    config::ItemTable::Instance().Unload();
    player::PlayerTestBed::LoadTexts();
  }

  GoldenCarrotTrackingData& Data() { return bed_.Agent().Get<GoldenCarrotTrackingData>(); }
  void Hold(int num) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "u1", "ItemID": 3001, "Num": )" +
                                               std::to_string(num) +
                                               R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  static std::string Notify(int season, int floor, int finished, bool isInit, const std::vector<std::pair<int, int>>& cells,
                            const std::string& extra = "") {
    std::string list;
    for (const auto& [index, carrot] : cells) {
      list += (list.empty() ? "" : ", ") + std::string(R"({"Index": )") + std::to_string(index) + R"(, "CarrotID": )" +
              std::to_string(carrot) + "}";
    }
    return R"({"TplID": )" + std::to_string(season) + R"(, "Floor": )" + std::to_string(floor) + R"(, "FinishFloor": )" +
           std::to_string(finished) + R"(, "IsInit": )" + (isInit ? "true" : "false") + R"(, "InfoList": [)" + list + "]" +
           extra + "}";
  }
  // The floor as the server's full board push gives it.
  void Board(int season, int floor, int finished, const std::vector<std::pair<int, int>>& cells = {}) {
    ASSERT_TRUE(bed_.Deliver("ActivityGoldenCarrotNotify", Notify(season, floor, finished, true, cells)));
  }
  std::shared_ptr<GoldenCarrotTrackingDialog> Open(int season) {
    auto task = ui::UIHelper::OpenDialog<GoldenCarrotTrackingDialog>("GoldenCarrotTrackingDialog", std::any(ActParam(season)));
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    std::shared_ptr<GoldenCarrotTrackingDialog> page = task.Result();
    if (!page || !bed_.Loop().StepUntil([&] { return page->state == ui::State::Visible; })) return nullptr;
    return page;
  }
  static bool Tap(GoldenCarrotTrackingDialog& page, int cell) {
    GoldenCarrotGrid* grid = page.Grid(cell);
    return grid && grid->FireClick();
  }
  std::vector<pbproto::ActivityGoldenCarrotRequest> Sent(pbproto::GoldenCarrotReqType type) {
    std::vector<pbproto::ActivityGoldenCarrotRequest> sent =
        bed_.Sent<pbproto::ActivityGoldenCarrotRequest>("ActivityGoldenCarrotRequest");
    std::erase_if(sent, [&](const auto& r) { return r.ReqType != type; });
    return sent;
  }
  static std::shared_ptr<home::GetRewardDialog> Reward() {
    auto dialog = std::dynamic_pointer_cast<home::GetRewardDialog>(ui::UIDialogManager::Instance().GetDialog("GetRewardDialog"));
    return dialog && dialog->state == ui::State::Visible ? dialog : nullptr;
  }
  // The (item, kind) pairs the reward dialog's cells were given.
  static std::vector<std::pair<int, int>> Shown(const home::GetRewardDialog& dialog) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < dialog._list->NumItems(); ++i) {
      auto* cell = dynamic_cast<GoldenCarrotItem*>(dialog._list->GetItemAt(i));
      if (!cell) return {};
      out.emplace_back(cell->_item->itemId, cell->_state->SelectedIndex());
    }
    return out;
  }
  static int Page(const platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

  ActivityTestBed bed_;
};

TEST_F(GoldenCarrotTrackingDialogTest, TheFloorShowsItsCellsCostAndAutoOffer) {
  Board(kFloorOne, 1, 8, {{3, 4}});
  auto page = Open(kFloorOne);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->_list->NumItems(), 9);
  EXPECT_EQ(Page(page->Grid(3)->_state), 1);
  EXPECT_EQ(page->Grid(3)->_item->itemId, 3104);
  EXPECT_EQ(page->_infos[3].State, GoldenCarrotGridType::Open);
  EXPECT_EQ(Page(page->Grid(0)->_state), 0);
  EXPECT_EQ(page->Grid(0)->modelActions.back(), "idle");
  EXPECT_EQ(page->_costNum->Text(), "10/2");
  EXPECT_EQ(Page(page->_color), 0);
  EXPECT_EQ(page->_content->Text(), "Floor 1");
  EXPECT_EQ(Page(page->_showAuto), 0) << "no cycle of nine floors finished yet";
  Hold(1);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(page->_costNum->Text(), "1/2");
  EXPECT_EQ(Page(page->_color), 1);
  Board(kFloorOne, 1, 9);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(page->_showAuto), 1);
  EXPECT_EQ(Page(page->Grid(3)->_state), 0) << "the full board push shows the floor again";
  EXPECT_TRUE(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqNext).empty());
  // A pushed cell outside the floor is logged and dropped; the others still show.
  core::LogCapture log;
  Board(kFloorOne, 1, 9, {{12, 4}, {-1, 4}, {6, 7}});
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Golden Carrot] pushed cell 12 is outside the floor"));
  EXPECT_EQ(Page(page->Grid(6)->_state), 1);
  EXPECT_EQ(page->_infos.size(), 9u);
}

// The push comes at once, yet the cell opens only after the opening time and the effect; the
// golden carrot holds the board one second more, then its floor's reward dialog opens.
// A floor whose rows would lie past the ids (at either end of the int range) lists no golden
// rows among its rewards; floor 2 lists its own (row 14).
TEST_F(GoldenCarrotTrackingDialogTest, AFloorPastTheRowIdsListsNoGoldenRewards) {
  Board(kFloorOne, 2, 8);
  auto page = Open(kFloorOne);
  ASSERT_TRUE(page);
  auto golden = [&] {
    int n = 0;
    for (const auto& [item, kind] : page->FloorRewards()) n += kind == 1 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(golden(), 2);
  for (const int floor : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 238609296}) {
    Board(kFloorOne, floor, 8);
    bed_.Loop().StepFrames(1);
    EXPECT_EQ(golden(), 0) << floor;
  }
}

TEST_F(GoldenCarrotTrackingDialogTest, AnOpeningLastsTheOpenTimeThenTheEffectThenOneSecondForTheGoldenCarrot) {
  Board(kFloorOne, 1, 0);
  auto page = Open(kFloorOne);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Tap(*page, 0));
  EXPECT_TRUE(page->_mutex);
  EXPECT_EQ(page->Grid(0)->modelActions.back(), "attack");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    auto it = Data().DigResponseCompletionSources.find(0);
    return it != Data().DigResponseCompletionSources.end() && it->second.Status() == platform::TaskStatus::Succeeded;
  }));
  ASSERT_EQ(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen).size(), 1u);
  EXPECT_EQ(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen)[0].Index(), 0);
  // A second tap while the first cell opens is refused without a request.
  EXPECT_TRUE(Tap(*page, 1));
  bed_.Loop().StepFrames(80);  // about 1.4 s since the tap
  EXPECT_EQ(page->_normalVfxPlays, 0) << "the push came early; the opening time is not over";
  bed_.Loop().StepFrames(10);  // about 1.55 s
  EXPECT_EQ(page->_normalVfxPlays, 1);
  EXPECT_EQ(Page(page->Grid(0)->_state), 0) << "the effect plays first";
  bed_.Loop().StepFrames(40);  // about 2.2 s
  EXPECT_EQ(Page(page->Grid(0)->_state), 0);
  bed_.Loop().StepFrames(12);  // about 2.4 s
  EXPECT_EQ(Page(page->Grid(0)->_state), 1);
  EXPECT_EQ(page->Grid(0)->_content->Text(), "[img]ui://i/radish[/img]x2");
  EXPECT_EQ(page->Grid(0)->_itemGain->PlayCount(), 1);
  EXPECT_EQ(page->_infos[0].State, GoldenCarrotGridType::Open);
  EXPECT_EQ(page->_infos[0].Id, 2);
  EXPECT_FALSE(page->_mutex);
  EXPECT_EQ(page->_normalVfx->X(), -999) << "parked after its effect";
  EXPECT_TRUE(Data().DigResponseCompletionSources.empty());
  EXPECT_EQ(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen).size(), 1u);
  // A tap on an open cell is refused too.
  EXPECT_TRUE(Tap(*page, 0));
  bed_.Loop().Settle();
  EXPECT_EQ(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen).size(), 1u);

  ASSERT_TRUE(Tap(*page, 4));
  bed_.Loop().StepFrames(144);  // about 2.4 s: the golden cell is shown, the board still held
  EXPECT_EQ(page->_goldenCarrotVfxPlays, 1);
  EXPECT_EQ(Page(page->Grid(4)->_state), 1);
  EXPECT_EQ(Page(page->Grid(4)->_isGolden), 1);
  EXPECT_EQ(page->Grid(4)->goldenActions, std::vector<std::string>{"attack"});
  EXPECT_EQ(page->Grid(4)->_itemGain->PlayCount(), 0) << "the golden carrot has no gain line";
  EXPECT_TRUE(page->_mutex);
  EXPECT_EQ(Page(page->Grid(7)->_state), 0) << "the other cells wait for the golden carrot's second";
  EXPECT_FALSE(Reward());
  bed_.Loop().StepFrames(50);  // about 3.25 s
  EXPECT_TRUE(page->_mutex);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_mutex; }));
  for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(Page(page->Grid(cell)->_state), 1) << cell;
  EXPECT_EQ(page->Grid(7)->_itemGain->PlayCount(), 1) << "the cells the golden carrot opened show their gain too";
  EXPECT_EQ(page->_normalVfxPlays, 1) << "without effects";
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Reward() != nullptr; }));
  auto reward = Reward();
  // The golden carrot's awards from the table (kind 1), then the other cells' in cell order (kind 0).
  EXPECT_EQ(Shown(*reward),
            (std::vector<std::pair<int, int>>{
                {2002, 1}, {2003, 1}, {3103, 0}, {3104, 0}, {3101, 0}, {3106, 0}, {3107, 0}, {3108, 0}, {3109, 0}}));
  EXPECT_TRUE(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqNext).empty());
  reward->ClickBack();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().curFloor == 2; }));
  EXPECT_EQ(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqNext).size(), 1u);
  bed_.Loop().StepFrames(1);
  for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(Page(page->Grid(cell)->_state), 0) << cell;
  EXPECT_EQ(page->_content->Text(), "Floor 2");
}

TEST_F(GoldenCarrotTrackingDialogTest, APushThatComesLateStartsTheEffectWhenItArrives) {
  Board(kFloorOne, 1, 0);
  auto page = Open(kFloorOne);
  ASSERT_TRUE(page);
  bed_.Loop().Server().StallAnswers(true);
  ASSERT_TRUE(Tap(*page, 0));
  bed_.Loop().StepFrames(150);  // 2.5 s: well past the opening time
  EXPECT_EQ(page->_normalVfxPlays, 0);
  EXPECT_TRUE(page->_mutex);
  bed_.Loop().Server().StallAnswers(false);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_normalVfxPlays == 1; }));
  EXPECT_EQ(Page(page->Grid(0)->_state), 0);
  bed_.Loop().StepFrames(42);
  EXPECT_EQ(Page(page->Grid(0)->_state), 0) << "0.7 s of the effect";
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_mutex; }));
  EXPECT_EQ(Page(page->Grid(0)->_state), 1);
}

// On floor 9 the golden carrot's opening ends without a reward dialog: it opens once the extra
// award arrives, the extra award first.
TEST_F(GoldenCarrotTrackingDialogTest, OnFloorNineTheRewardDialogWaitsForTheExtraAward) {
  Board(kFloorNine, 9, 8);
  auto page = Open(kFloorNine);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Tap(*page, 2));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen).size() == 1; }));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_mutex; }));
  EXPECT_EQ(Page(page->Grid(8)->_state), 1);
  bed_.Loop().StepFrames(60);
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("GetRewardDialog"));
  ASSERT_TRUE(
      bed_.Loop().Server().PushJson(bed_.Loop().LastSession(), "ActivityGoldenCarrotNotify",
                                    Notify(kFloorNine, 9, 9, false, {}, R"(, "ExtraAward": {"ItemID": 2001, "Num": 3})")));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Reward() != nullptr; }));
  std::vector<std::pair<int, int>> shown = Shown(*Reward());
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], (std::pair<int, int>{2001, 2}));
  EXPECT_EQ(shown[1], (std::pair<int, int>{2002, 1}));
  EXPECT_EQ(shown[2], (std::pair<int, int>{2003, 1}));
  EXPECT_EQ(shown.size(), 3u + 8u) << "and the eight cells the golden carrot opened";
  Reward()->ClickBack();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().curFloor == 1; }));
}

// Reward dialogs opened one after another by the screen's wait for the end of an opening: the
// screen's object lives on through every wait and stays the stack's top (each wait once released
// the screen's count an extra time, and the second freed the screen while the stack still held it).
TEST_F(GoldenCarrotTrackingDialogTest, RewardWaitsOneAfterAnotherLeaveTheScreenAlive) {
  Board(kFloorNine, 9, 8);
  auto page = Open(kFloorNine);
  ASSERT_TRUE(page);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    page->FindGoldenCarrotOper(true);
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Reward() != nullptr; }));
    Reward()->ClickBack();
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Reward() == nullptr; }));
    bed_.Loop().StepFrames(2);
  }
  EXPECT_EQ(ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog(), page);
  EXPECT_EQ(page->state, ui::State::Visible);
}

// The extra award arrives while the golden carrot still opens: the dialog waits for the opening's
// end and opens once.
TEST_F(GoldenCarrotTrackingDialogTest, AnExtraAwardDuringTheOpeningWaitsForItsEnd) {
  Board(kNineExtra, 9, 8);
  auto page = Open(kNineExtra);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Tap(*page, 2));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().ExtraGainInfo.has_value(); }));
  EXPECT_TRUE(page->_mutex);
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("GetRewardDialog"));
  bool openedWhileHeld = false;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    if (Reward() && page->_mutex) openedWhileHeld = true;
    return Reward() != nullptr;
  }));
  EXPECT_FALSE(openedWhileHeld);
  EXPECT_EQ(Shown(*Reward()), (std::vector<std::pair<int, int>>{{2001, 2}, {2002, 1}, {2003, 1}, {3173, 0}, {3174, 0}}));
  bed_.Loop().StepFrames(30);
  EXPECT_EQ(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqNext).size(), 0u);
  Reward()->ClickBack();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().curFloor == 1; }));
  EXPECT_EQ(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqNext).size(), 1u);
}

TEST_F(GoldenCarrotTrackingDialogTest, HidingCancelsTheOpeningAndTheRewardDialogsWait) {
  core::LogCapture log;
  Board(kSilent, 1, 0);
  auto page = Open(kSilent);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Tap(*page, 0));
  bed_.Loop().StepFrames(200);
  EXPECT_TRUE(page->_mutex) << "an opening the server never answers waits";
  // An extra award meanwhile waits for the opening.
  ASSERT_TRUE(bed_.Deliver("ActivityGoldenCarrotNotify",
                           Notify(kSilent, 1, 0, false, {}, R"(, "ExtraAward": {"ItemID": 2001, "Num": 1})")));
  bed_.Loop().StepFrames(2);
  page->Hide();
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(page->_mutex);
  EXPECT_TRUE(Data().DigResponseCompletionSources.empty());
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Golden Carrot] OpenItem for index 0 was cancelled."));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Golden Carrot] Waiting for ExtraGain was cancelled."));
  EXPECT_EQ(Page(page->Grid(0)->_state), 0);
  bed_.Loop().StepFrames(60);
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("GetRewardDialog"));
  // Shown again, the board takes taps again.
  page->Show();
  ASSERT_TRUE(Tap(*page, 1));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen).size() == 2; }));
  EXPECT_TRUE(page->_mutex);
}

// A reopen while an opening waits keeps it within reach: a hide afterwards still ends it and
// frees the board.
TEST_F(GoldenCarrotTrackingDialogTest, AReopenDuringAnOpeningLeavesItToTheNextHide) {
  Board(kSilent, 1, 0);
  auto page = Open(kSilent);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Tap(*page, 0));
  bed_.Loop().StepFrames(20);
  ASSERT_TRUE(page->_mutex);
  page->ReOpen(ui::UIDialog::Args{});
  bed_.Loop().StepFrames(2);
  page->Hide();
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(page->_mutex);
  EXPECT_TRUE(Data().DigResponseCompletionSources.empty());
}

// An awaited cell whose wait fails (not cancelled) frees the board too, and is logged.
TEST_F(GoldenCarrotTrackingDialogTest, AFailedWaitFreesTheBoard) {
  core::LogCapture log;
  Board(kSilent, 1, 0);
  auto page = Open(kSilent);
  ASSERT_TRUE(page);
  ASSERT_TRUE(Tap(*page, 3));
  ASSERT_EQ(Data().DigResponseCompletionSources.count(3), 1u);
  Data().DigResponseCompletionSources.at(3).TrySetException(std::make_exception_ptr(std::runtime_error("lost")));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_mutex; }));
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Golden Carrot] OpenItem for index 3 failed: lost"));
  EXPECT_TRUE(Data().DigResponseCompletionSources.empty());
  EXPECT_EQ(page->_infos[3].State, GoldenCarrotGridType::Hide);
}

TEST_F(GoldenCarrotTrackingDialogTest, ACellTheCostCannotPayForIsRefusedAndTheSourceDialogOpens) {
  Board(kFloorOne, 1, 0);
  auto page = Open(kFloorOne);
  ASSERT_TRUE(page);
  Hold(1);
  ASSERT_TRUE(Tap(*page, 0));
  EXPECT_FALSE(page->_mutex);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("ItemSourceDialog") != nullptr; }));
  bed_.Loop().Settle();
  EXPECT_TRUE(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen).empty());
  EXPECT_TRUE(Data().DigResponseCompletionSources.empty());
  EXPECT_EQ(page->_infos[0].State, GoldenCarrotGridType::Hide);
}

TEST_F(GoldenCarrotTrackingDialogTest, ShowingAFloorWhoseGoldenCarrotIsOpenAsksForTheNextFloor) {
  Board(kFloorOne, 1, 0, {{4, 5}, {0, 2}});
  auto page = Open(kFloorOne);
  ASSERT_TRUE(page);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().curFloor == 2; }));
  EXPECT_EQ(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqNext).size(), 1u);
  bed_.Loop().StepFrames(1);
  for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(Page(page->Grid(cell)->_state), 0) << cell;
}

// The auto run opens the closed cells one by one in a shuffled order and stops on the golden carrot.
TEST_F(GoldenCarrotTrackingDialogTest, AnAutoRunStopsOnTheGoldenCarrot) {
  core::LogCapture log;
  Board(kAutoFloor, 1, 9, {{0, 1}});
  auto page = Open(kAutoFloor);
  ASSERT_TRUE(page);
  EXPECT_EQ(Page(page->_showAuto), 1);
  ASSERT_TRUE(page->_autoBtn->FireClick());
  EXPECT_TRUE(page->_auto);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_auto; }, std::chrono::milliseconds(30000)));
  std::vector<pbproto::ActivityGoldenCarrotRequest> opens = Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen);
  ASSERT_FALSE(opens.empty());
  EXPECT_EQ(opens.back().Index(), 8);
  std::set<int> cells;
  for (const auto& r : opens) {
    EXPECT_NE(r.Index(), 0) << "the open cell is skipped";
    cells.insert(r.Index());
  }
  EXPECT_EQ(cells.size(), opens.size()) << "each cell once";
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Golden Carrot] Find Golden Carrot in 8"));
  EXPECT_EQ(Page(page->_autoBtn->_button), 0);
  bed_.Loop().StepFrames(120);
  EXPECT_EQ(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen).size(), opens.size()) << "nothing after the golden carrot";
}

TEST_F(GoldenCarrotTrackingDialogTest, SwitchingAutoOffLetsTheRunningOpeningFinishAndEndsTheRun) {
  Board(kAutoFloor, 1, 9);
  auto page = Open(kAutoFloor);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->_autoBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return page->_mutex; }));
  ASSERT_TRUE(page->_autoBtn->FireClick());
  EXPECT_FALSE(page->_auto);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->_mutex; }));
  const std::size_t sent = Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen).size();
  EXPECT_EQ(sent, 1u);
  const int opened = Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen)[0].Index();
  EXPECT_EQ(page->_infos[static_cast<std::size_t>(opened)].State, GoldenCarrotGridType::Open) << "the opening finished";
  bed_.Loop().StepFrames(150);
  EXPECT_EQ(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen).size(), sent);
}

TEST_F(GoldenCarrotTrackingDialogTest, AnAutoRunOnAFloorWithoutClosedCellsEndsAtOnce) {
  std::vector<std::pair<int, int>> all;
  for (int cell = 0; cell < 9; ++cell) all.emplace_back(cell, cell == 4 ? 6 : cell + 1);
  Board(kAutoFloor, 1, 9, all);
  auto page = Open(kAutoFloor);
  ASSERT_TRUE(page);
  platform::uitk::SelectPage(page->_autoBtn->_button, 1);
  ASSERT_TRUE(page->_autoBtn->FireClick());
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(page->_auto);
  EXPECT_EQ(Page(page->_autoBtn->_button), 0);
  EXPECT_TRUE(Sent(pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen).empty());
}

}  // namespace golden_carrot_tracking_dialog_test
}  // namespace activity
