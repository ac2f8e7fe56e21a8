/*
 * Runs the travel board against a local game server and checks what the player would see and what
 * the client sends. The fixture loads small tables, registers the dialogs and logs in; a test then
 * pushes a travel state, opens the board and taps its controls or calls its event handlers
 * directly. Pushes and dialog loading take frames, so a test steps the loop until the expected
 * state shows up or settles it before claiming that nothing happened. Tables, settings and the
 * reward recorder are shared by the whole process, so SetUp and TearDown reset them.
 */
#include "activity/travel/TravelDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "activity/travel/BoardWidgets.h"
#include "activity/travel/TravelCompanionDialogs.h"
#include "activity/travel/TravelEventDialogs.h"
#include "companion/testing/CompanionTestBed.h"
#include "companion/travel/TravelData.h"
#include "companion/travel/TravelHelper.h"
#include "config/ParameterRows.h"
#include "config/TravelAdditionTable.h"
#include "config/TravelEventTable.h"
#include "config/TravelHouseLevelTable.h"
#include "config/TravelHouseTable.h"
#include "config/TravelTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/travel.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GScrollComponent.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/ModelRes.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/UITemplate.h"
#include "ui/testing/TapControl.h"

namespace activity {
namespace {

// The shared reward box: keeps the rewards and the close action so that a test can close it.
class RecordingRewardDialog : public ui::UIDialog, public ui::IGetRewardDialog {
 public:
  // Stores the close action without running it. The box thus stays open as far as the board can
  // tell, until a test calls LastClose.
  void Assign(const std::vector<pbproto::ItemShowInfo>& rewards, std::function<void()> onCloseClick) override {
    Shown().push_back(rewards.size());
    LastClose() = std::move(onCloseClick);
  }
  // The UI creates the dialog itself, so the record is static and can be read without the
  // instance. It holds one reward count per box shown and outlives a test, which is why SetUp
  // clears it.
  static std::vector<std::size_t>& Shown() {
    static std::vector<std::size_t> shown;
    return shown;
  }
  static std::function<void()>& LastClose() {
    static std::function<void()> close;
    return close;
  }
};

// Used twice: SetUp registers a template row under each name, and TearDown closes each of them.
constexpr const char* kBoardScreens[] = {"TravelDialog",         "TravelChatDialog",           "TravelDiceAniDialog",
                                         "TravelHouseDialog",    "TravelSelectDialog",         "TravelGirlsDialog",
                                         "TravelIntimacyDialog", "TravelBeautyGridInfoDialog", "GetRewardDialog"};

// The board of six grids on the companion bed (the local game server): grids 1 to 4 run right
// 150 units apart, 5 stands above 4 and 6 back to the left; grid 3 has a house, grid 2 an overlay.
// Events: 11 score, 12 house 3, 13 Kannon, 14 choice, 15 moon elder, 16 companion 1, 17 whorehouse.
class TravelDialogTest : public ::testing::Test {
 protected:
  // Sets up the package, widgets, templates, dialog types and tables before the login at the end,
  // so that whatever the login brings in finds them in place.
  void SetUp() override {
    // Without the variable the test data is looked for under the working directory.
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Travel.json");
    RegisterTravelWidgets();
    RegisterTravelCompanionItems();
    RegisterTravelBoardWidgets();
    for (const char* name : kBoardScreens) {
      ui::UITemplateRow& row = bed_.Items().Player().Rows()[name];
      row.Name = name;
      row.Package = {"Travel"};
      // The recorder draws nothing of its own, so it borrows the component of the intimacy popup
      // to have some content to open with.
      row.Component = std::string(name) == "GetRewardDialog" ? "TravelIntimacyDialog" : name;
    }
    bed_.Items().AddDialogTypes(
        {ui::MakeDialogType<TravelDialog>("TravelDialog"), ui::MakeDialogType<TravelChatDialog>("TravelChatDialog"),
         ui::MakeDialogType<TravelDiceAniDialog>("TravelDiceAniDialog"),
         ui::MakeDialogType<TravelHouseDialog>("TravelHouseDialog"), ui::MakeDialogType<TravelSelectDialog>("TravelSelectDialog"),
         ui::MakeDialogType<TravelGirlsDialog>("TravelGirlsDialog"),
         ui::MakeDialogType<TravelIntimacyDialog>("TravelIntimacyDialog"),
         ui::MakeDialogType<TravelBeautyGridInfoDialog>("TravelBeautyGridInfoDialog"),
         ui::MakeDialogType<RecordingRewardDialog>("GetRewardDialog")});
    // The lengths matter to the speed test: it expects one run cycle of 0.5 seconds to be fitted
    // to the time spent on one grid.
    platform::AssetManager::Current().RegisterText(
        "Travel/hero_SkeletonData", R"({"skins":["default"],"animations":{"run":{"duration":0.5},"idle":{"duration":1.0}}})");
    // Whatever model text the hero asks for, the answer is the skeleton registered above.
    ui::ModelResSource::SetParser([](std::string_view raw, int) -> std::optional<ui::ModelRes> {
      ui::ModelRes r;
      r.rawRes = std::string(raw);
      r.provider = ui::ModelRes::SpineSpriteObjectProvider;
      r.res = "Travel/hero";
      r.scale = 1;
      return r;
    });
    // Four header lines come first (names, types, a letter row and an empty row), then the data.
    // Grid 2 lists companions 1 and 2, and grid 3 carries house 3.
    player::LoadCsvText(config::TravelTable::Instance(),
                        "ID,@Name,Weight,HouseId,Events,Type,ShowIDs,Audio\n"
                        "int32,string,int32,int32,list<int32>,TravelType,list<int32>,string\na,b,c,d,e,f,g,h\n,,,,,,,\n"
                        "1,a,1,0,,1,,\n2,b,1,0,,4,\"1,2\",\n3,c,1,3,,3,,\n4,d,1,0,,2,,\n5,e,1,0,,8,,\n6,f,1,0,,6,,\n");
    // Event 14 has three closing texts for yes and one for no, which lets the tests run past the
    // end of both lists. Events 18 and 19 hold numbers that do not fit a 32-bit id.
    player::LoadCsvText(
        config::TravelEventTable::Instance(),
        "ID,@Name,Type,SeasonLimit,ParamList,ChoiceEventParam,ChoiceCost,Award,WholeIcon,@Chat,@BtnStyle,@ChatYes,@ChatNo\n"
        "int32,string,TravelType,int32,list<double>,list<double>,list<int32>,list<array<int32>>,string,string,string,"
        "string,string\na,b,c,d,e,f,g,h,i,j,k,l,m\n,,,,,,,,,,,,\n"
        "11,Score,1,0,,,,,,,,,\n12,Inn,3,0,3,,,,,,,,\n13,Kannon,6,0,,,,,k.png,Pray?,Pray,,\n"
        "14,Crossroad,8,0,,,\"1,1\",,c.png,Which way?,Left|Right,won1|won2|won3,lost\n"
        "15,Elder,5,0,,,,,,Pick one,Pick,,\n16,Meet,4,0,1,,,,,Hello,Hi,,\n17,Night,7,0,\"1,0,2,1\",,,,,Stay?,Go,,\n"
        "18,Far night,7,0,\"1,4294967296.5,2,-3e40\",,,,,Stay?,Go,,\n19,Far meet,4,0,1e12,,,,,Hello,Hi,,\n");
    // The one buff: its award text has a placeholder that the result's parameter fills.
    player::LoadCsvText(config::TravelAdditionTable::Instance(),
                        "ID,Type,@AwardTip,@RemainTip,@BuffTip\nint32,TravelAdditionType,string,string,string\n"
                        "a,b,c,d,e\n,,,,\n5,1,Luck {0},,\n");
    player::LoadCsvText(config::TravelHouseTable::Instance(),
                        "ID,@Name,@Desc,Icon,UIIcon\nint32,string,string,string,string\na,b,c,d,e\n,,,,\n3,Inn,Rooms,i,u\n");
    // House 3 has level 1 and no other, so it already stands at its top level.
    player::LoadCsvText(config::TravelHouseLevelTable::Instance(),
                        "ID,Level,UpgradeCost,Award,Icon\nint32,int32,list<int32>,list<int32>,string\na,b,c,d,e\n,,,,\n"
                        "3,1,,,l1\n");
    companion::CompanionTestBed::LoadNamedBeauties("1,1,0,0,1,10,Ann,\n2,1,0,0,1,10,Bea,\n");
    // The ring size and the two settings are not part of the fixture, so values left by an earlier
    // test would otherwise carry over.
    TravelDialog::MaxGridID = 0;
    companion::TravelHelper::SetSettingOnOfSkipAni(0);
    companion::TravelHelper::SetSettingOnOfSpeed(0);
    RecordingRewardDialog::Shown().clear();
    RecordingRewardDialog::LastClose() = nullptr;
    bed_.LogIn("t-ann");
  }
  // Dialogs are closed and the loop settled before the tables go, so that no open screen is left
  // reading rows that have been unloaded.
  void TearDown() override {
    for (const char* name : kBoardScreens) ui::UIHelper::CloseDialog(name, true);
    // The box sources dialog is not one of the board's own screens, so the loop above does not
    // cover it.
    ui::UIHelper::CloseDialog("ItemSourceDialog", true);
    bed_.Settle();
    ui::ModelResSource::SetParser(nullptr);
    for (data::Table<>* table : std::vector<data::Table<>*>{
             &config::TravelTable::Instance(), &config::TravelEventTable::Instance(), &config::TravelAdditionTable::Instance(),
             &config::TravelHouseTable::Instance(), &config::TravelHouseLevelTable::Instance()}) {
      table->Unload();
    }
  }

  // The travel state: the hero on `grid`, the last throw, the event and whether it is done.
  // StateNow leaves the frames to the test.
  void State(int grid, int dice, int eventId, int type, bool done, bool passBy = false, bool trigger = false) {
    StateNow(grid, dice, eventId, type, done, passBy, trigger);
    bed_.Settle();
  }
  // Sends the push and runs no frame. Tests use it when they must watch the very frame in which
  // the state lands, or need another push to arrive together with it.
  void StateNow(int grid, int dice, int eventId, int type, bool done, bool passBy = false, bool trigger = false) {
    bed_.Items().Player().Send(
        "TravelNotify", "{\"info\": {\"CurID\": " + std::to_string(grid) + ", \"LastDicePoint\": " + std::to_string(dice) +
                            ", \"CurEvent\": " + std::to_string(eventId) + ", \"CurEventType\": " + std::to_string(type) +
                            ", \"Done\": " + (done ? "true" : "false") + ", \"Kannon\": 0, \"IsPassByEvent\": " +
                            (passBy ? "true" : "false") + ", \"TriggerByPassByEvent\": " + (trigger ? "true" : "false") + "}}");
  }
  // A pending event of the type at the grid, and the hero's arrival there.
  void ArriveAt(TravelDialog& board, int grid, int eventId, int type, bool final) {
    // The state goes first because OnArrive reads the event from the travel data. The arrival is
    // called directly, so no walk is needed to reach the grid.
    State(grid, 0, eventId, type, false);
    board.OnArrive(grid, final);
  }
  void Money(int id, int count) {
    // Sets the amount held of one kind of money; it does not add to it.
    bed_.Push("MoneyNotify", "{\"isInit\": false, \"infoList\": [{\"MoneyID\": " + std::to_string(id) +
                                 ", \"Amount\": " + std::to_string(count) + "}]}");
  }
  // The board's dice are held as money 8714.
  void Dice(int count) { Money(8714, count); }
  // Takes the reward records without the enclosing brackets, for example {"ItemID": 1, "Num": 30}.
  void Rewards(const std::string& list) { bed_.Push("ItemShowNotify", "{\"showType\": 24, \"infoList\": [" + list + "]}"); }
  // Returns null when the dialog does not open in time, so callers assert on the result. The
  // settle lets whatever the opening set off finish before the test goes on.
  std::shared_ptr<TravelDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<TravelDialog>("TravelDialog");
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    bed_.Settle();
    return task.Result();
  }
  // The board opened with the hero on `grid` (no event), `dice` travel dice and the skip setting on.
  std::shared_ptr<TravelDialog> OpenSkipping(int grid, int dice) {
    // State, dice and setting are all in place before the board opens, so it builds itself from
    // them.
    State(grid, 0, 0, 0, true);
    Dice(dice);
    companion::TravelHelper::SetSettingOnOfSkipAni(1);
    bed_.Settle();
    return Open();
  }
  template <class T>
  std::shared_ptr<T> Shown(const char* name) {
    // Looks for a dialog of type T for up to two seconds and returns null if none appears. A
    // dialog already open matches at once, so a test that expects a new one closes the old one
    // first.
    std::shared_ptr<T> out;
    bed_.Items().Loop().StepUntil([&] { return (out = ui::UIHelper::GetDialog<T>()) != nullptr; },
                                  std::chrono::milliseconds(2000));
    return out;
  }
  bool Walked(TravelDialog& board) {
    // Target 0 marks a finished walk. A walk halted at a pass-by event keeps its target, so it is
    // not mistaken for the end.
    return bed_.Items().Loop().StepUntil([&] { return board._hero->TargetID == 0; }, std::chrono::milliseconds(8000));
  }
  // The list grows over the whole test, so counts checked against it are running totals.
  std::vector<pbproto::TravelRequest> Requests() { return bed_.Sent<pbproto::TravelRequest>("TravelRequest"); }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }
  companion::TravelData& Travel() { return bed_.Agent().Get<companion::TravelData>(); }

  companion::CompanionTestBed bed_;
};

// The hero's place comes from the pushed state, which is sent before the board opens.
TEST_F(TravelDialogTest, TheBoardBuildsItsRingAndStandsTheHeroOnTheServerGrid) {
  State(4, 0, 0, 0, true);
  Dice(3);
  bed_.Settle();
  auto board = Open();
  ASSERT_NE(board, nullptr);
  // The table has six grid rows, and the ring size is taken from it.
  EXPECT_EQ(TravelDialog::MaxGridID, 6);
  ASSERT_EQ(board->_grids.size(), 6u);
  ASSERT_EQ(board->_housees.size(), 1u);
  EXPECT_EQ(board->_housees[0]->_title->Text(), "Inn");
  EXPECT_EQ(board->_grids[1]->GetLayerGrid()->Name(), "grid2_beauty");
  EXPECT_EQ(board->_grids[0]->_gridNum->Text(), "1");
  // Slots are indexed by grid id, and ids start at 1, so six grids need seven slots.
  EXPECT_EQ(MillionaireEventTip::PlayingSlots.size(), 7u);
  EXPECT_EQ(board->_hero->GridID, 4);
  // Grid 1 is at 0 and the grids are 150 apart, so grid 4 is at 3 * 150 = 450.
  EXPECT_EQ(board->_hero->X(), 450);
  // Directly above the grid in the draw order; facing: grid 5 stands above 4, grid 6 lies left.
  EXPECT_EQ(board->dragContent->GetChildIndex(board->_hero), board->dragContent->GetChildIndex(board->_grids[3]) + 1);
  EXPECT_TRUE(board->_hero->_flipX);
  // Three dice held, out of a cap of ten.
  EXPECT_EQ(board->_num->Text(), "3/10");
  EXPECT_EQ(board->_btnDice->state->SelectedIndex(), 0);
  EXPECT_EQ(board->_btnDice->redDot->SelectedIndex(), 1);
  EXPECT_EQ(board->_showtime->SelectedIndex(), 1);
  // The view centres the hero at once; the background follows at a quarter.
  EXPECT_FLOAT_EQ(board->scrollPane->PosX(), 450 - 360);
  // The view stands at 450 - 360 = 90, so the background is expected at 22.5.
  auto* bg = dynamic_cast<platform::GScrollComponent*>(board->bg);
  EXPECT_FLOAT_EQ(bg->GetScrollPane()->PosX(), (450 - 360) * 0.25f);

  Dice(10);  // at the cap: page 0
  bed_.Settle();
  EXPECT_EQ(board->_showtime->SelectedIndex(), 0);
}

// The server's throw and grids at the int's ends: the path lit is at most one ring of the board,
// and the grids wrap round without overflow.
TEST_F(TravelDialogTest, AThrowAtTheIntsEndLightsOneRingAtMost) {
  auto board = OpenSkipping(5, 2);
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->MaxGridID, 6);
  // Ids wrap in a ring of six: -2147483648 is 4 more than a multiple of 6, and 2147483647 is 1
  // more, which gives grids 4 and 1.
  EXPECT_EQ(board->ClampGridID(-2147483647 - 1), 4);
  EXPECT_EQ(board->ClampGridID(2147483647), 1);
  State(3, 2147483647, 0, 0, false);
  // Called directly, so the path is lit from the pushed throw without running the die.
  board->OnDiceAniFinish();
  std::vector<int> lit;
  for (TravelGrid* grid : board->_grids) lit.push_back(grid->_step->SelectedIndex());
  EXPECT_EQ(lit, std::vector<int>({1, 1, 1, 1, 1, 1}));
}

// From grid 5 a throw of 3 passes 6 and 1 and ends on 2, so grids 6, 1 and 2 light up and 3, 4 and
// 5 stay dark.
TEST_F(TravelDialogTest, ARollAcrossTheLastGridGoesOnAtGridOneWithItsPathLit) {
  auto board = OpenSkipping(5, 2);
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->_skipBtn->Selected());
  Tap(board->_btnDice->Content());
  ASSERT_TRUE(bed_.WaitSent("TravelRequest", 1));
  EXPECT_EQ(Requests()[0].reqType, pbproto::TravelRequestType::TravelReqWalk);
  // The walk request carries no number: the throw comes back with the server's push.
  EXPECT_TRUE(Requests()[0].intParam.empty());

  // Skip on: the walk starts in the frame of the push, without the die.
  StateNow(2, 3, 11, 1, true);
  bool sameFrame = false;
  // Steps single frames so that the hero can be checked in the same frame in which the state
  // lands; a longer wait would hide a late start. The short sleep gives the push real time to
  // arrive.
  for (int frame = 0; frame < 300 && Travel().StepID != 2; ++frame) {
    bed_.Items().Loop().Player().Step(1.0 / 60);
    if (Travel().StepID == 2) sameFrame = board->_hero->TargetID == 2;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(sameFrame);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelDiceAniDialog"));
  std::vector<int> lit;
  for (TravelGrid* grid : board->_grids) lit.push_back(grid->_step->SelectedIndex());
  EXPECT_EQ(lit, std::vector<int>({1, 1, 0, 0, 0, 1}));
  // Taps while walking send nothing.
  Tap(board->_btnDice->Content());
  ASSERT_TRUE(Walked(*board));
  EXPECT_EQ(board->_hero->GridID, 2);
  EXPECT_EQ(board->_hero->X(), 150);
  // The path goes dark again by the time the hero has arrived.
  for (TravelGrid* grid : board->_grids) EXPECT_EQ(grid->_step->SelectedIndex(), 0) << grid->Name();
  EXPECT_TRUE(board->_grids[1]->goalArrived);
  bed_.Settle();
  // Still the one request from the first tap: the tap made during the walk was dropped.
  EXPECT_EQ(Requests().size(), 1u);
}

// Index 1 means 400 units a second and index 0 means 200. The run animation is scaled to the walk:
// a grid takes 150 / 400 = 0.375 seconds, so the 0.5 second cycle has to play about 1.33 times as
// fast.
TEST_F(TravelDialogTest, SpeedIndexOneWalksFourHundredUnitsASecondOneRunCyclePerGrid) {
  State(1, 0, 0, 0, true);
  companion::TravelHelper::SetSettingOnOfSkipAni(1);
  companion::TravelHelper::SetSettingOnOfSpeed(3);  // taken modulo the two speeds
  bed_.Settle();
  auto board = Open();
  ASSERT_NE(board, nullptr);
  // The model loads over several frames, and the animation checks below need it.
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return board->_hero->_loader->Animation() != nullptr; }));
  EXPECT_EQ(board->_speedBtn->state->SelectedIndex(), 1);
  EXPECT_FLOAT_EQ(board->FinalSpeed(), 400);
  Tap(board->_speedBtn->Content());  // back to 1x, stored
  EXPECT_FLOAT_EQ(board->FinalSpeed(), 200);
  EXPECT_EQ(companion::TravelHelper::GetSettingOnOfSpeed(), 0);
  Tap(board->_speedBtn->Content());
  EXPECT_EQ(companion::TravelHelper::GetSettingOnOfSpeed(), 1);

  StateNow(3, 2, 0, 0, true);
  // Waits for the walk to begin, so that the position taken next is that of a hero already on the
  // move.
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return board->_hero->TargetID == 3; }));
  const float before = board->_hero->X();
  bed_.Items().Loop().Player().Step(0.1);
  // A tenth of a second at 400 is 40 units, well inside the 150 of the first grid, so no corner
  // disturbs the measure.
  EXPECT_NEAR(board->_hero->X() - before, 40, 0.01);
  platform::SkeletonAnimation* model = board->_hero->_loader->Animation();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->state().GetCurrent(0)->Name(), "run");
  // One 0.5 s run cycle over the 150 units of one grid at 400 a second.
  EXPECT_NEAR(model->state().timeScale, 0.5f / (150.0f / 400.0f), 0.05f);
  ASSERT_TRUE(Walked(*board));
  EXPECT_EQ(model->state().GetCurrent(0)->Name(), "idle");
}

// One pending or finished event type, and whether a tap on the dice button should then send a walk
// request.
struct BlockCase {
  int type;
  bool done;
  bool sends;
};

TEST_F(TravelDialogTest, TheDiceButtonWaitsForAPendingEventAndWithoutDiceOffersTheBoxSources) {
  Dice(5);
  bed_.Settle();
  auto board = Open();
  ASSERT_NE(board, nullptr);
  // House, moon elder, Kannon, whorehouse and choice pending block; done, or score/item/companion, do not.
  const BlockCase cases[] = {{3, false, false}, {5, false, false}, {6, false, false}, {7, false, false}, {8, false, false},
                             {8, true, true},   {1, false, true},  {2, false, true},  {4, false, true},  {9, false, true}};
  // Requests from earlier cases stay in the list, so the expected count goes up by one for each
  // case that sends.
  std::size_t sent = 0;
  for (const BlockCase& c : cases) {
    // Event id 0 has no row in the table: the button is judged by the type and the done flag
    // alone.
    State(0, 0, 0, c.type, c.done);
    bed_.Settle();
    Tap(board->_btnDice->Content());
    if (c.sends) {
      ASSERT_TRUE(bed_.WaitSent("TravelRequest", ++sent)) << c.type;
    }
    // Settles before counting, so that an unwanted request has time to show up in the cases that
    // should send nothing.
    bed_.Settle();
    EXPECT_EQ(Requests().size(), sent) << c.type;
  }
  Dice(0);
  bed_.Settle();
  // With no dice left the button changes its page, and a tap opens the sources instead of asking
  // for a walk.
  EXPECT_EQ(board->_btnDice->state->SelectedIndex(), 1);
  Tap(board->_btnDice->Content());
  bed_.Settle();
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  EXPECT_EQ(Requests().size(), sent);
}

// A pass-by event stops the hero short of the end of the walk. Until a push with the trigger flag
// arrives, the dice button stays dead, although the event itself is marked done.
TEST_F(TravelDialogTest, AWalkHaltedAtAPassByEventBlocksUntilTheServerLetsItGoOn) {
  auto board = OpenSkipping(1, 5);
  ASSERT_NE(board, nullptr);
  // One step from grid 1 to grid 2, where the pass-by flag halts the walk.
  State(2, 1, 0, 0, true, /*passBy=*/true);
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return board->_hero->GridID == 2; }));
  bed_.Settle();
  EXPECT_EQ(board->_hero->TargetID, 2);  // halted, not final
  Tap(board->_btnDice->Content());
  bed_.Settle();
  EXPECT_TRUE(Requests().empty());
  // The walk is taken up from grid 2 and goes two grids on, to 4.
  State(4, 2, 0, 0, true, false, /*trigger=*/true);
  ASSERT_TRUE(Walked(*board));
  EXPECT_EQ(board->_hero->GridID, 4);
}

// Opening the board on a pending event brings up its chat, and so does hiding and showing it
// again, so a player who left without answering can still do so.
TEST_F(TravelDialogTest, ShowingTheBoardAgainOffersThePendingEvent) {
  State(6, 0, 13, 6, false);
  bed_.Settle();
  auto board = Open();
  ASSERT_NE(board, nullptr);
  auto chat = Shown<TravelChatDialog>("TravelChatDialog");
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->_text->Text(), "Pray?");
  // The first chat has to be gone, or the wait after Show would find it and prove nothing.
  ui::UIHelper::CloseDialog("TravelChatDialog", true);
  bed_.Settle();
  board->Hide();
  board->Show();
  chat = Shown<TravelChatDialog>("TravelChatDialog");
  ASSERT_NE(chat, nullptr);
  Tap(chat->Content.get());  // confirming the Kannon sends [1]
  ASSERT_TRUE(bed_.WaitSent("TravelRequest", 1));
  EXPECT_EQ(Requests()[0].reqType, pbproto::TravelRequestType::TravelReqChoice);
  EXPECT_EQ(Requests()[0].intParam, std::vector<std::int32_t>({1}));
}

// Grid 2 is a companion grid with an overlay lying on it, so the tap is made on the overlay and
// must still reach the grid.
TEST_F(TravelDialogTest, TappingACompanionGridShowsItsCompanions) {
  bed_.Settle();
  auto board = Open();
  ASSERT_NE(board, nullptr);
  Tap(board->_grids[0]);  // a score grid: nothing
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelBeautyGridInfoDialog"));
  Tap(board->_grids[1]->GetLayerGrid());  // the overlay passes the tap on
  EXPECT_TRUE(bed_.Items().Loop().StepUntil([] { return ui::UIHelper::ContainsDialog("TravelBeautyGridInfoDialog"); }));
}

// ---- Events ----

TEST_F(TravelDialogTest, AScoreEventTipsTheFirstPendingRewardOnly) {
  auto board = OpenSkipping(1, 5);
  ASSERT_NE(board, nullptr);
  // The rewards are pushed before the state, because the tip is made on arrival from what is
  // pending at that moment.
  Rewards(R"({"ItemID": 1, "Num": 30}, {"ItemID": 8714, "Num": 2})");
  State(2, 1, 11, 1, true);
  ASSERT_TRUE(Walked(*board));
  MillionaireEventTip* tip = nullptr;
  // The tip is added to the board's content and not kept in a field, so it is searched for among
  // the children.
  for (int i = 0; i < board->Content->NumChildren(); ++i) {
    if (auto* t = dynamic_cast<MillionaireEventTip*>(board->Content->GetChildAt(i))) tip = t;
  }
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->num->Text(), "+30");
  EXPECT_EQ(tip->id, 2);
  // One tip is playing in the slot of grid 2.
  EXPECT_EQ(MillionaireEventTip::PlayingSlots[2], 1);
  ASSERT_TRUE(Travel().LastShowInfos);
  EXPECT_EQ(Travel().LastShowInfos->size(), 2u);  // still pending
  // A little over a second is enough for the tip to run out and give its slot back.
  bed_.Items().Loop().Player().Step(1.1);
  bed_.Settle();
  EXPECT_EQ(MillionaireEventTip::PlayingSlots[2], 0);
}

// House 3 has no next level, so the client declines by itself. With rewards pending it does so
// after their box is closed; without, at once.
TEST_F(TravelDialogTest, AHouseAtItsTopLevelDeclinesAfterTheRewardsAndAtOnceWithout) {
  Dice(5);
  companion::TravelHelper::SetSettingOnOfSkipAni(1);
  bed_.Settle();
  auto board = Open();
  ASSERT_NE(board, nullptr);
  Rewards(R"({"ItemID": 1, "Num": 30})");
  bed_.Settle();
  board->OnArrive(3, true);  // house 3 has no level 2
  ArriveAt(*board, 3, 12, 3, true);
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([] { return !RecordingRewardDialog::Shown().empty(); }));
  bed_.Settle();
  EXPECT_TRUE(Requests().empty());  // waits for the reward box
  // The first pair of brackets fetches the stored action, the second runs it, as a player closing
  // the box would.
  RecordingRewardDialog::LastClose()();
  ASSERT_TRUE(bed_.WaitSent("TravelRequest", 1));
  EXPECT_EQ(Requests()[0].intParam, std::vector<std::int32_t>({0}));
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelHouseDialog"));
  // The first arrival used up the rewards, which is what sends the next one down the path without
  // a box.
  EXPECT_FALSE(Travel().LastShowInfos && !Travel().LastShowInfos->empty());
  board->OnArrive(3, true);  // no rewards: declined at once
  ASSERT_TRUE(bed_.WaitSent("TravelRequest", 2));
  // The second arrival opened no box of its own.
  EXPECT_EQ(RecordingRewardDialog::Shown().size(), 1u);
}

// An answer, a rolled point and the closing text the two should lead to.
struct ClosingCase {
  bool yes;
  int point;
  const char* text;
};

TEST_F(TravelDialogTest, TheChoiceSendsItsAnswerAndItsClosingTextFollowsTheAnswerAndThePoint) {
  Dice(5);
  Money(1, 0);
  bed_.Settle();
  auto board = Open();
  ASSERT_NE(board, nullptr);
  ArriveAt(*board, 5, 14, 8, true);
  auto chat = Shown<TravelChatDialog>("TravelChatDialog");
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->_okBtn->Title(), "Left");
  EXPECT_EQ(chat->_param.cost, std::vector<std::int32_t>({1, 1}));
  // The no button answers 0 and also records the answer in the travel data, which the closing text
  // depends on.
  Tap(chat->_cancelBtn);
  ASSERT_TRUE(bed_.WaitSent("TravelRequest", 1));
  EXPECT_EQ(Requests()[0].intParam, std::vector<std::int32_t>({0}));
  EXPECT_FALSE(Travel().lastChoice);
  ui::UIHelper::CloseDialog("TravelChatDialog", true);
  bed_.Settle();

  // With three texts for yes, point 5 takes the last, point 0 the first and point 2 the second. No
  // has a single text, so point 3 falls back to it.
  const ClosingCase cases[] = {{true, 5, "won3"}, {true, 0, "won1"}, {true, 2, "won2"}, {false, 3, "lost"}};
  for (const ClosingCase& c : cases) {
    Travel().lastChoice = c.yes;
    // Cleared so that the wait below sees the new result and not the one left by the previous
    // case.
    Travel().choiceNotify.reset();
    bed_.Push("TravelChoiceResultNotify", "{\"Id\": 5, \"DicePoint\": " + std::to_string(c.point) + ", \"Param\": [2]}");
    // Waits for this push itself: a loaded machine can take longer than a settle.
    ASSERT_TRUE(bed_.Items().Loop().StepUntil([this] { return Travel().ChoiceResult().has_value(); })) << c.point;
    // A rolled choice may bring the die, whose end opens a closing text on its own: it is run out and
    // what it opened closed, so that a late one never stands in for the text asked for below.
    bed_.Settle();
    ASSERT_TRUE(bed_.Items().Loop().StepUntil([] { return !ui::UIHelper::ContainsDialog("TravelDiceAniDialog"); },
                                              std::chrono::milliseconds(8000)))
        << c.point;
    bed_.Settle();
    ui::UIHelper::CloseDialog("TravelChatDialog", true);
    bed_.Settle();
    // Called directly, so the text checked is the one for this answer and point.
    board->HandleEndChoice();
    chat = Shown<TravelChatDialog>("TravelChatDialog");
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->_text->Text(), c.text) << c.point;
    EXPECT_EQ(chat->_title->Text(), "Crossroad");
    ui::UIHelper::CloseDialog("TravelChatDialog", true);
    bed_.Settle();
  }
}

// The skip setting drops the die for walks but not for choices. Once the die has closed, the
// closing text, the rewards and the buff tip follow without any tap.
TEST_F(TravelDialogTest, AChoiceRollShowsItsDieEvenWhenSkippingThenTheTextTheRewardsAndTheBuff) {
  Dice(5);
  companion::TravelHelper::SetSettingOnOfSkipAni(1);
  // The choice is already answered and done, so what is left to show is its result.
  State(5, 0, 14, 8, true);
  bed_.Settle();
  auto board = Open();
  ASSERT_NE(board, nullptr);
  Travel().lastChoice = true;
  Rewards(R"({"ItemID": 1, "Num": 7})");
  bed_.Items().Player().Send("TravelChoiceResultNotify", R"({"Id": 0, "DicePoint": 2})");
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([] { return ui::UIHelper::ContainsDialog("TravelDiceAniDialog"); }));
  // Cleared while the die is still running, so that the tip counted below comes from what follows
  // it.
  companion::CompanionTestBed::Tips().clear();
  // The die closes on its own; then the closing text, the rewards and the "no buff" tip.
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([] { return !RecordingRewardDialog::Shown().empty(); }));
  auto chat = Shown<TravelChatDialog>("TravelChatDialog");
  ASSERT_NE(chat, nullptr);
  // Yes with point 2 picks the second of the three texts.
  EXPECT_EQ(chat->_text->Text(), "won2");
  bed_.Settle();
  ASSERT_EQ(companion::CompanionTestBed::Tips().size(), 1u);
  EXPECT_NE(companion::CompanionTestBed::Tips()[0].find("TravelChoiceNoneEvent"), std::string::npos);

  // A buff won: its award text.
  board->OnChoiceResult();
  bed_.Push("TravelChoiceResultNotify", R"({"Id": 5, "DicePoint": 1, "Param": [3]})");
  bed_.Settle();
  // Called by hand with the new result in place, so the test need not wait for the second die.
  board->OnChoiceResult();
  bed_.Settle();
  EXPECT_EQ(companion::CompanionTestBed::Tips().back(), "Luck 3");
}

// Neither event is answered by its chat: confirming it leads to the picker for the moon elder and
// to the list of companions for the whorehouse.
TEST_F(TravelDialogTest, TheMoonElderAndTheWhorehouseOpenTheirCompanionScreensAfterTheChat) {
  Dice(5);
  bed_.Settle();
  auto board = Open();
  ASSERT_NE(board, nullptr);
  ArriveAt(*board, 1, 15, 5, false);
  auto chat = Shown<TravelChatDialog>("TravelChatDialog");
  ASSERT_NE(chat, nullptr);
  Tap(chat->Content.get());
  EXPECT_NE(Shown<TravelSelectDialog>("TravelSelectDialog"), nullptr);
  EXPECT_FALSE(board->_grids[0]->goalArrived);  // not a final arrival

  ArriveAt(*board, 1, 17, 7, true);
  chat = Shown<TravelChatDialog>("TravelChatDialog");
  ASSERT_NE(chat, nullptr);
  Tap(chat->Content.get());
  auto girls = Shown<TravelGirlsDialog>("TravelGirlsDialog");
  ASSERT_NE(girls, nullptr);
  // The event's parameters arrive unchanged, including the zero and the repeated 1.
  EXPECT_EQ(girls->_beautyIDs, std::vector<std::int32_t>({1, 0, 2, 1}));
}

// Intimacy gains come from companion pushes but are presented by the travel push that follows. A
// meeting keeps its gain for the chat, while the whorehouse opens a popup right away.
TEST_F(TravelDialogTest, CompanionPushesKeepOrClearTheIntimacyPopup) {
  Dice(5);
  bed_.Settle();
  auto board = Open();
  ASSERT_NE(board, nullptr);
  // Builds one companion record as JSON; the fields that play no part in this test are fixed.
  const auto record = [](int id, bool unlock, int intimacy) {
    return "{\"ID\": " + std::to_string(id) + ", \"Knowledge\": 0, \"Intimacy\": " + std::to_string(intimacy) +
           ", \"GoodLevel\": 1, \"Unlock\": " + (unlock ? "true" : "false") +
           ", \"EncounterValue\": 0, \"HaveFunCount\": 0, \"UnlockTime\": 0, \"RedPoint\": false, \"ExAptitude\": 0}";
  };
  // The starting intimacy of 10, against which the next push is measured.
  bed_.Push("BeautyNotify", "{\"isInit\": true, \"infoList\": [" + record(1, true, 10) + "]}");
  bed_.Settle();
  // Companion 1 gains 5 in the frame of the travel push: the pair waits for the chat.
  bed_.Items().Player().Send("BeautyNotify", "{\"isInit\": false, \"infoList\": [" + record(1, true, 15) + "]}");
  StateNow(2, 0, 16, 4, true);
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return board->_addIntimacyData.first != 0; }));
  // 15 against the earlier 10 is a gain of 5 for companion 1.
  EXPECT_EQ(board->_addIntimacyData, std::make_pair(1, 5));
  // Unlocked without a gain: cleared.
  StateNow(2, 0, 16, 4, true);
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return board->_addIntimacyData.first == 0; }));

  // The whorehouse: companion 2 has no record, so only the popup of companion 1 (position 0).
  bed_.Items().Player().Send("BeautyNotify", "{\"isInit\": false, \"infoList\": [" + record(1, true, 20) + "]}");
  // The gain is again 5, from 15 to 20. The event is not done, yet the popup comes with the push
  // and needs no chat to be confirmed.
  StateNow(2, 0, 17, 7, false);
  auto popup = Shown<TravelIntimacyDialog>("TravelIntimacyDialog");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->num->Text().find("5") != std::string::npos, true);
}

TEST_F(TravelDialogTest, EventParametersThatAreNoIdAreLeftOutWithALoggedRefusal) {
  // Created first, so that it catches the refusals from the very first handler on.
  core::LogCapture log;
  Dice(5);
  bed_.Settle();
  auto board = Open();
  ASSERT_NE(board, nullptr);
  ArriveAt(*board, 1, 18, 7, true);
  auto chat = Shown<TravelChatDialog>("TravelChatDialog");
  ASSERT_NE(chat, nullptr);
  Tap(chat->Content.get());
  auto girls = Shown<TravelGirlsDialog>("TravelGirlsDialog");
  ASSERT_NE(girls, nullptr);
  // The whole part of 4294967296.5 is beyond a 32-bit int, and so is -3e40. Both are dropped, and
  // 1 and 2 keep their order.
  EXPECT_EQ(girls->_beautyIDs, std::vector<std::int32_t>({1, 2}));

  // The meeting's companion id out of range leaves the intimacy pair as it was.
  board->_addIntimacyData = {7, 3};
  StateNow(2, 0, 19, 4, true);
  // The expected outcome is no change, so there is no condition to wait for; a few frames are run
  // instead.
  bed_.Items().Loop().StepFrames(3);
  EXPECT_EQ(board->_addIntimacyData, std::make_pair(7, 3));
  std::size_t refused = 0;
  for (const auto& line : log.Lines()) refused += line.message.find("travel event companion id") != std::string::npos;
  // At least one refusal each for 4294967296.5, -3e40 and 1e12. More are allowed, since the same
  // parameters can be read by more than one handler.
  EXPECT_GE(refused, 3u);
}

}  // namespace
}  // namespace activity
