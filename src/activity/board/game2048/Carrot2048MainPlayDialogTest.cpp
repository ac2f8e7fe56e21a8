// The 2048 play screen on the activity test bed against the local game server
// (testdata/server/game2048.json) over the package testdata/ui/Activity1027_Space2048.json, played
// as a player would: swipes on the board, taps on its buttons and carrots, the boxes it opens.
#include "activity/board/game2048/Carrot2048MainPlayDialog.h"

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "activity/board/game2048/Carrot2048Data.h"
#include "activity/board/game2048/Carrot2048Views.h"
#include "activity/board/game2048/Game2048Module.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/Activity2048InputTable.h"
#include "config/Activity2048Table.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "config/rules/Activity.h"
#include "core/testing/FrameSteps.h"
#include "item/testing/ItemTestBed.h"
#include "net/TimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/Finger.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace activity {
namespace carrot2048_main_play_dialog_test {

constexpr std::int32_t kSeason = 27;

class Carrot2048MainPlayDialogTest : public ::testing::Test {
 protected:
  Carrot2048MainPlayDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/game2048.json"}) {}
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n27,1027,1\n");
    std::string levels = "ID,Value,Icon,Name\nint32,int32,string,string\na,b,c,d\n,,,\n";
    for (int level = 1; level <= 11; ++level) {
      levels += std::to_string(level) + "," + std::to_string(1 << level) + ",ui://x/c" + std::to_string(level) + ",L\n";
    }
    bed_.NestedShared(kSeason, &config::ActivitySeason::Activity2048Table, levels);
    bed_.NestedShared(kSeason, &config::ActivitySeason::Acivity2048InputTable,
                      "ID,Cost,UnlockStamina\nint32,int32,int32\na,b,c\n,,\n1,1,0\n4,4,0\n");
    bed_.NestedShared(kSeason, &config::ActivitySeason::ActivityParameterTable,
                      "sName,sValue\nstring,string\na,b\n,\nGame2048CostItem,2514\nGame2048ReorderItem,2517\n"
                      "Game2048EraseItem,2518\nGame2048PowerLimitText,{0}/100\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,@Desc,Type\nint32,string,string,int32\na,b,c,d\n,,,\n"
                        "2515,Carrot juice,Five stamina,1\n2516,Big juice,All stamina,1\n");
    RegisterGame2048Components();
    std::vector<ui::DialogType> types = Game2048DialogTypes();
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    types.push_back(ui::MakeDialogType<item::RecordingMsgDialog>("MsgDialog"));
    bed_.Home().UseDialogs(types);
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1027_Space2048.json"));
    ui::UITemplateRow& row = bed_.Home().Row(Carrot2048MainPlayDialog::DialogName);
    row.Package = {kGame2048Package};
    row.Component = Carrot2048MainPlayDialog::DialogName;
    item::RecordingTipDialog::Texts().clear();
    item::RecordingMsgDialog::Contents().clear();
    ASSERT_TRUE(bed_.LogIn());
    bed_.Agent().Get<Carrot2048Data>();
    bed_.SetNow(1798509600);
    bed_.SetNow(net::TimeHelper::BJTimeHour(22) - 3 * 3600);
    Stamina(50);
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog(Carrot2048MainPlayDialog::DialogName, true);
    ui::UIHelper::CloseDialog("MsgDialog", true);
    bed_.Loop().StepFrames(2);
    item::RecordingMsgDialog::LastOk() = nullptr;
    item::RecordingMsgDialog::LastCancel() = nullptr;
    config::ItemTable::Instance().Unload();
  }
  void Stamina(int amount) {
    ASSERT_TRUE(bed_.Deliver("MoneyNotify",
                             R"({"isInit": true, "infoList": [{"MoneyID": 2514, "Amount": )" + std::to_string(amount) + "}]}"));
  }
  void Own(int itemId, int num) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "u)" + std::to_string(itemId) +
                                               R"(", "ItemID": )" + std::to_string(itemId) + R"(, "Num": )" +
                                               std::to_string(num) +
                                               R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  // A board push of one board: (row, column, level) tiles.
  void Board(int cost, bool over, const std::vector<std::array<int, 3>>& tiles) {
    std::string list;
    for (const auto& t : tiles) {
      list += (list.empty() ? "" : ", ") + std::string(R"({"ID": )") + std::to_string(t[2]) + R"(, "Row": )" +
              std::to_string(t[0]) + R"(, "Col": )" + std::to_string(t[1]) + R"(, "Value": 0})";
    }
    ASSERT_TRUE(
        bed_.Deliver("Game2048Notify", R"({"IsInit": false, "Info": {"CostStamina": 1, "InputID": )" + std::to_string(cost) +
                                           R"(, "board": [{"input": )" + std::to_string(cost) +
                                           R"(, "Score": 3, "MaxScore": 9, "TotalScore": 9, "IsNew": false, "GameOver": )" +
                                           (over ? "true" : "false") + R"(, "TileInfo": [)" + list + "]}]}}"));
  }
  // Opens the screen; its show asks for a new game and the server's boards arrive.
  std::shared_ptr<Carrot2048MainPlayDialog> Open(std::size_t carrots = 3) {
    auto task =
        ui::UIHelper::OpenDialog<Carrot2048MainPlayDialog>(Carrot2048MainPlayDialog::DialogName, std::any(ActParam(kSeason)));
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    std::shared_ptr<Carrot2048MainPlayDialog> screen = task.Result();
    if (!screen || !bed_.Loop().StepUntil([&] { return screen->_carrots.size() == carrots && screen->CheckCanMove(); }))
      return nullptr;
    return screen;
  }
  static void Swipe(Carrot2048MainPlayDialog& screen, float dx, float dy) {
    platform::finger::Down(screen._touch, 400, 300);
    platform::finger::MoveTo(screen._touch, 400 + dx, 300 + dy);
    platform::finger::Up(screen._touch, 400 + dx, 300 + dy);
  }
  std::vector<pbproto::Game2048OperationRequest> Operations() {
    return bed_.Sent<pbproto::Game2048OperationRequest>("Game2048OperationRequest");
  }
  std::vector<pbproto::Game2048OperationRequest> Operations(pbproto::Game2048Operation op) {
    std::vector<pbproto::Game2048OperationRequest> out;
    for (const auto& req : Operations()) {
      if (req.Operation == op) out.push_back(req);
    }
    return out;
  }
  static std::vector<std::string>& Tips() { return item::RecordingTipDialog::Texts(); }
  static std::vector<std::string>& Boxes() { return item::RecordingMsgDialog::Contents(); }

  ActivityTestBed bed_;
};

// Left on [1, -, 1, -]: one tile of the next level at column 0 goes to the server with the other
// carrots; the sliding carrot takes the other one's place and rises. The server's answer then adds
// its new carrot with the up effect and leaves the matching views alone.
TEST_F(Carrot2048MainPlayDialogTest, ASwipeSlidesMergesSendsAndTakesTheServersBoard) {
  auto screen = Open();
  ASSERT_TRUE(screen);
  Carrot2048* sliding = screen->GetLocalCarrotByIndex(2);
  Carrot2048* boxed = screen->GetLocalCarrotByIndex(11);
  ASSERT_TRUE(sliding && boxed);
  EXPECT_TRUE(boxed->Box);
  // The first board came with a push: its carrots appeared with the up effect.
  const int slidingPlays = sliding->Comp->_upVfxPlays;
  const int boxedPlays = boxed->Comp->_upVfxPlays;
  EXPECT_EQ(boxedPlays, 1);

  Swipe(*screen, -80, 10);
  ASSERT_TRUE(
      bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::Game2048DecorationRequest>("Game2048DecorationRequest").empty(); }));
  const auto moves = bed_.Sent<pbproto::Game2048DecorationRequest>("Game2048DecorationRequest");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].Decoration, pbproto::Game2048Decoration::Game2048DecorationLeft);
  EXPECT_EQ(moves[0].InputId, 1);
  EXPECT_EQ(moves[0].TplId, kSeason);
  ASSERT_EQ(moves[0].TileList.size(), 2u);
  EXPECT_EQ(moves[0].TileList[0].Value, 4);
  EXPECT_EQ(moves[0].TileList[0].Col, 0);
  EXPECT_EQ(moves[0].TileList[1].Value, 4);
  EXPECT_EQ(moves[0].TileList[1].Row, 2);
  EXPECT_EQ(moves[0].TileList[1].Col, 0);

  // Once the slides end and the answer is in: the risen carrot, the moved boxed one, a new one.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return screen->_carrots.size() == 3 && screen->GetLocalCarrotByIndex(15); }));
  EXPECT_EQ(screen->GetLocalCarrotByIndex(0), sliding);
  EXPECT_EQ(sliding->Id, 2);
  EXPECT_EQ(sliding->Comp->_upVfxPlays, slidingPlays + 1);
  EXPECT_EQ(screen->GetLocalCarrotByIndex(8), boxed);
  EXPECT_EQ(boxed->Comp->_upVfxPlays, boxedPlays);
  EXPECT_TRUE(screen->GetLocalCarrotByIndex(15)->Comp->_upVfx->Visible());
  EXPECT_FLOAT_EQ(boxed->Comp->X(), screen->_grids[8]->X());
  EXPECT_FLOAT_EQ(boxed->Comp->Y(), screen->_grids[8]->Y());
  EXPECT_EQ(screen->_score->Text(), "Game2048ScoreText");

  // A swipe that moves nothing sends nothing.
  Board(1, false, {{0, 0, 1}});
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return screen->_carrots.size() == 1 && screen->CheckCanMove(); }));
  Swipe(*screen, -50, 0);
  bed_.Loop().StepFrames(20);
  EXPECT_EQ(bed_.Sent<pbproto::Game2048DecorationRequest>("Game2048DecorationRequest").size(), 1u);
}

// The cost-4 board is over: switching rebuilds its views without the appear effect and asks at
// once; OK leaves the board shown with swipes refused, cancel ends the round and asks for a new one.
TEST_F(Carrot2048MainPlayDialogTest, SwitchingToAFinishedCostFourBoardAsksAtOnce) {
  auto screen = Open();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->_costX4Btn);
  screen->_costX4Btn->Content()->FireClick();
  EXPECT_TRUE(screen->_costX4Btn->isSelected);
  EXPECT_EQ(screen->_costX4Btn->_select->SelectedIndex(), 1);
  EXPECT_EQ(bed_.Agent().Get<Carrot2048Data>().SelectCost, 4);
  ASSERT_EQ(screen->_carrots.size(), 1u);
  EXPECT_EQ(screen->_carrots[0]->Index, 5);
  EXPECT_EQ(screen->_carrots[0]->Id, 3);
  const int plays = screen->_carrots[0]->Comp->_upVfxPlays;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Boxes().empty() && !Tips().empty(); }));
  EXPECT_EQ(Tips(), std::vector<std::string>{"Game2048ChangeCost4"});
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Game2048GameOverMsgText"});
  EXPECT_EQ(screen->_carrots[0]->Comp->_upVfxPlays, plays);

  item::RecordingMsgDialog::LastOk()();
  EXPECT_EQ(screen->_playMode, PlayMode::Final);
  EXPECT_EQ(screen->_stateController->SelectedIndex(), 2);
  Swipe(*screen, 0, 60);
  bed_.Loop().StepFrames(10);
  EXPECT_TRUE(bed_.Sent<pbproto::Game2048DecorationRequest>("Game2048DecorationRequest").empty());
  EXPECT_EQ(Tips().size(), 1u);

  item::RecordingMsgDialog::LastCancel()();
  ASSERT_TRUE(
      bed_.Loop().StepUntil([&] { return Operations(pbproto::Game2048Operation::Game2048OperationNewGame).size() == 2; }));
  const auto restart = Operations(pbproto::Game2048Operation::Game2048OperationResetGame);
  ASSERT_EQ(restart.size(), 1u);
  EXPECT_EQ(restart[0].Int32List, std::vector<std::int32_t>{4});
  EXPECT_EQ(Operations(pbproto::Game2048Operation::Game2048OperationNewGame)[1].Int32List, std::vector<std::int32_t>{4});
}

// The day's end box can outlive the screen: OK after the screen has closed and gone reaches
// nothing of it (it once wrote the game's end into the freed screen) and sends no restart.
TEST_F(Carrot2048MainPlayDialogTest, TheDaysEndBoxReachesNoScreenThatHasGone) {
  auto screen = Open();
  ASSERT_TRUE(screen);
  bed_.SetNow(net::TimeHelper::BJZeroTimeNextDay() + 60);
  ASSERT_TRUE(core::StepFramesUntil(
      bed_.Loop().Player(), [] { return !Boxes().empty(); }, 1.0 / 60, 30));
  EXPECT_EQ(Boxes().back(), "Game2048DaliyBlockText");
  ASSERT_TRUE(item::RecordingMsgDialog::LastOk());
  ui::UIDialogManager::Instance().Close(screen);
  std::weak_ptr<ui::UIDialog> gone = screen;
  screen.reset();
  ASSERT_TRUE(core::StepFramesUntil(
      bed_.Loop().Player(), [&] { return gone.expired(); }, 1.0 / 60, 30));
  item::RecordingMsgDialog::LastOk()();
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Operations(pbproto::Game2048Operation::Game2048OperationResetGame).empty());
}

// From 22:00 the screen asks for no new game and a finished board offers closing.
TEST_F(Carrot2048MainPlayDialogTest, FromTenInTheEveningAFinishedBoardOffersClosing) {
  bed_.SetNow(net::TimeHelper::BJTimeHour(22) + 60);
  Board(1, true, {{1, 2, 4}});
  auto screen = Open(1);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Boxes().empty(); }));
  EXPECT_TRUE(Operations(pbproto::Game2048Operation::Game2048OperationNewGame).empty());
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Game2048GameOver10MsgText"});
  item::RecordingMsgDialog::LastCancel()();
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog(Carrot2048MainPlayDialog::DialogName));
  EXPECT_TRUE(Operations(pbproto::Game2048Operation::Game2048OperationResetGame).empty());
}

// Stamina 3 is short of a cost-4 move; a swipe only says so.
TEST_F(Carrot2048MainPlayDialogTest, TooLittleStaminaForTheCostFourBoardRefusesTheSwipe) {
  auto screen = Open();
  ASSERT_TRUE(screen);
  Board(1, false, {{0, 0, 1}, {0, 2, 1}});
  Board(4, false, {{0, 0, 2}, {0, 3, 2}});
  screen->_costX4Btn->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return screen->_carrots.size() == 2 && screen->CheckCanMove(); }));
  Stamina(3);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Tips().empty(); }));
  Tips().clear();
  Swipe(*screen, 70, 0);
  bed_.Loop().StepUntil([&] { return !Tips().empty(); });
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"体力不够咯"});
  EXPECT_TRUE(bed_.Sent<pbproto::Game2048DecorationRequest>("Game2048DecorationRequest").empty());
  EXPECT_EQ(screen->GetLocalCarrotByIndex(0)->Type, Movement::Idle);
}

// The stamina countdown runs to the server's last recovery time plus one recovery step; a last
// time at the end of its field holds the countdown's end there instead of overflowing.
TEST_F(Carrot2048MainPlayDialogTest, TheStaminaCountdownHoldsAtTheEndOfTheServersTime) {
  const std::vector<std::int32_t> saved = config::ParameterTable::Game2048StaminaRecover;
  config::ParameterTable::Game2048StaminaRecover = {600, 1, 100};
  auto screen = Open();
  ASSERT_TRUE(screen);
  screen->_rechargeText->SetBaseFormat("{0}");  // the sample has no text row: the time alone
  auto countdown = [&](std::int64_t last) {
    EXPECT_TRUE(
        bed_.Deliver("PlayerValueNotify",
                     R"({"isInit": false, "infoList": [{"Type": "PlayerValueGame2048RecoverTime", "SubType": 0, "Value": )" +
                         std::to_string(last) + "}]}"));
    Stamina(40);
    Stamina(50);  // a stamina change redraws the countdown
    bed_.Loop().StepFrames(2);
    EXPECT_TRUE(screen->_rechargeText->visible());
    return screen->_rechargeText->Content() ? screen->_rechargeText->Content()->Text() : std::string("<none>");
  };
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  const std::string exact = countdown(kTop - 600);  // ends at the top exactly
  EXPECT_NE(exact, countdown(net::TimeHelper::BJTimeHour(22)));
  for (std::int64_t last : {kTop, kTop - 1, kTop - 599}) EXPECT_EQ(countdown(last), exact) << last;
  config::ParameterTable::Game2048StaminaRecover = saved;
}

// With the erase item: one carrot cannot be erased; with more, the mode lets one carrot go, which
// the server is told of by row and column, and the screen returns to play.
TEST_F(Carrot2048MainPlayDialogTest, EraseTakesOneCarrotButNeverTheLast) {
  Own(kGame2048RemoveTileItem, 2);
  auto screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->_eraseBtn->_num->Text(), "2");
  screen->_eraseBtn->Content()->FireClick();
  EXPECT_EQ(screen->_playMode, PlayMode::Erase);
  EXPECT_EQ(screen->_stateController->SelectedIndex(), 1);
  Carrot2048* boxed = screen->GetLocalCarrotByIndex(11);
  ASSERT_TRUE(boxed);
  EXPECT_EQ(boxed->Comp->_erase->SelectedIndex(), 1);
  EXPECT_TRUE(boxed->Comp->FireClick());
  EXPECT_TRUE(boxed->Comp->FireClick());  // a second tap while it vanishes erases nothing more
  ASSERT_TRUE(
      bed_.Loop().StepUntil([&] { return !Operations(pbproto::Game2048Operation::Game2048OperationRemoveTile).empty(); }));
  const auto erased = Operations(pbproto::Game2048Operation::Game2048OperationRemoveTile);
  ASSERT_EQ(erased.size(), 1u);
  EXPECT_EQ(erased[0].Int32List, (std::vector<std::int32_t>{1, 2, 3, 2}));
  EXPECT_EQ(screen->_playMode, PlayMode::Play);

  // The server's board after the erase holds two carrots; then a push leaves one.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return screen->_carrots.size() == 2 && screen->CheckCanMove(); }));
  Board(1, false, {{3, 3, 5}});
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return screen->_carrots.size() == 1 && screen->CheckCanMove(); }));
  Tips().clear();
  screen->_eraseBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Tips().empty(); }));
  EXPECT_EQ(Tips(), std::vector<std::string>{"Game2048EraseDenyByLastOne"});
  EXPECT_EQ(screen->_playMode, PlayMode::Play);
}

// A screen closed while the tapped carrot vanishes erases nothing.
TEST_F(Carrot2048MainPlayDialogTest, ClosingWhileACarrotVanishesErasesNothing) {
  Own(kGame2048RemoveTileItem, 1);
  auto screen = Open();
  ASSERT_TRUE(screen);
  screen->_eraseBtn->Content()->FireClick();
  std::shared_ptr<Carrot2048> view = screen->_carrots[0];
  EXPECT_TRUE(view->Comp->FireClick());
  ui::UIHelper::CloseDialog(Carrot2048MainPlayDialog::DialogName, true);
  bed_.Loop().StepFrames(120);
  EXPECT_FALSE(Operations(pbproto::Game2048Operation::Game2048OperationLoadInput).empty());
  EXPECT_TRUE(Operations(pbproto::Game2048Operation::Game2048OperationRemoveTile).empty());
  EXPECT_EQ(view->Index, -1);
}

// A carrot tapped for erasing that slides away before it vanished (the player left erase mode and
// swiped) is erased by nobody: it shows again and the erase is given back.
TEST_F(Carrot2048MainPlayDialogTest, ACarrotThatSlidWhileVanishingShowsAgain) {
  Own(kGame2048RemoveTileItem, 1);
  auto screen = Open();
  ASSERT_TRUE(screen);
  screen->_eraseBtn->Content()->FireClick();
  Carrot2048* boxed = screen->GetLocalCarrotByIndex(11);
  ASSERT_TRUE(boxed && boxed->Comp && boxed->Comp->_item);
  Carrot2048Data* node = Carrot2048Helper::Data();
  ASSERT_TRUE(node);
  const std::int32_t erases = node->EraseCount;
  EXPECT_TRUE(boxed->Comp->FireClick());
  EXPECT_FALSE(boxed->Comp->_item->Visible());
  screen->_quitEraseBtn->FireClick();
  Swipe(*screen, -80, 10);
  bed_.Loop().StepFrames(120);
  EXPECT_NE(boxed->Index, 11);
  EXPECT_TRUE(Operations(pbproto::Game2048Operation::Game2048OperationRemoveTile).empty());
  EXPECT_TRUE(boxed->Comp->_item->Visible());
  EXPECT_EQ(node->EraseCount, erases);
}

// The add button shows the stamina popup; each click on an owned item uses one of it.
TEST_F(Carrot2048MainPlayDialogTest, TheStaminaPopupUsesOneItemPerClick) {
  Own(kGame2048StaminaItem, 4);
  auto screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->_chargeText->Text(), "50/100");
  ASSERT_TRUE(screen->_powerTip);
  screen->_addBtn->FireClick();
  EXPECT_TRUE(screen->_powerTip->Visible());
  EXPECT_EQ(screen->_powerTip->_num->Text(), "50/100");
  auto* juice = dynamic_cast<PowerItem*>(screen->_powerTip->_list->GetItemAt(0));
  ASSERT_TRUE(juice);
  juice->_useBtn->FireClick();
  juice->_useBtn->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest").size() == 2; }));
  for (const auto& req : bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest")) {
    ASSERT_EQ(req.infoList.size(), 1u);
    EXPECT_EQ(req.infoList[0].Num, 1);
  }
}

// Hiding and closing the screen both tell the server the selected board.
TEST_F(Carrot2048MainPlayDialogTest, HidingAndClosingSendTheSelectedBoard) {
  auto screen = Open();
  ASSERT_TRUE(screen);
  bed_.Agent().Get<Carrot2048Data>().SelectCost = 4;
  screen->Hide();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Operations(pbproto::Game2048Operation::Game2048OperationLoadInput).empty(); }));
  EXPECT_EQ(Operations(pbproto::Game2048Operation::Game2048OperationLoadInput)[0].Int32List, std::vector<std::int32_t>{4});
  EXPECT_EQ(Operations(pbproto::Game2048Operation::Game2048OperationLoadInput)[0].TplId, kSeason);
  ui::UIHelper::CloseDialog(Carrot2048MainPlayDialog::DialogName, true);
  ASSERT_TRUE(
      bed_.Loop().StepUntil([&] { return Operations(pbproto::Game2048Operation::Game2048OperationLoadInput).size() >= 2; }));
  EXPECT_EQ(CarrotPool::Count(), 0u);
}

}  // namespace carrot2048_main_play_dialog_test
}  // namespace activity
