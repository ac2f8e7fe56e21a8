/*
 * Runs the betting screens and the bet history dialog against a development server inside the test
 * process. The fixture's helpers push server messages that set the times, the pairing and the
 * owned coins; a test then opens a dialog by name, fires clicks and reads controller pages, texts
 * and sent requests. Data and dialogs arrive through the loop, so a push or click is followed by
 * steps or a wait before the check. Parameter tables, tip texts and hooks are static and shared,
 * which is why SetUp and TearDown set and clear them around the tests.
 */
#include "contest/champ/ChampGuessScreens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/rules/Contest.h"
#include "contest/champ/ChampGuessRecordDialog.h"
#include "contest/testing/ChampTestBed.h"
#include "core/GameAgentBase.h"
#include "devserver/GameServer.h"
#include "home/DialogByName.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/champ.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "replay/CombatProvider.h"
#include "social/chat/ChatData.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/IntSlider.h"

namespace contest {
namespace detail_ChampGuessScreensTest {

// The clock each test starts from. The championship times are written as offsets from it, so the
// expected pages depend on the offsets and not on this value.
constexpr std::int64_t kNow = 1798509600;
constexpr std::int32_t kCoin = 2003;  // a bag item of the fixture table

class ChampGuessScreensTest : public ::testing::Test {
 protected:
  // Packages, components and dialog types are all registered before the login, so that every
  // dialog can be built once a test asks for it by name.
  void SetUp() override {
    for (const char* name : {"ChampGuess", "IconHead"}) {
      // A package loaded by an earlier test is reused; the file is read only when the lookup by
      // name finds nothing.
      ASSERT_TRUE(platform::UIPackage::GetByName(name) ||
                  platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"));
    }
    social::UnitHead::Register();
    RegisterChampGuessRecordComponents();
    for (const char* name :
         {"ChampGuessDialog", "GuessDialog", "ChampGuessResultDialog", "ChampGuessADDialog", "ChampGuessRecordDialog"}) {
      ui::UITemplateRow& row = bed_.Items().Player().Rows()[name];
      row.Name = name;
      row.Package = {"ChampGuess", "IconHead"};
      row.Component = name;
      row.Layer = ui::DialogLayer::Popop;
    }
    bed_.Items().AddDialogTypes({ui::MakeDialogType<ChampGuessDialog>("ChampGuessDialog"),
                                 ui::MakeDialogType<GuessDialog>("GuessDialog"),
                                 ui::MakeDialogType<ChampGuessResultDialog>("ChampGuessResultDialog"),
                                 ui::MakeDialogType<ChampGuessADDialog>("ChampGuessADDialog"),
                                 ui::MakeDialogType<ChampGuessRecordDialog>("ChampGuessRecordDialog")});
    // These parameters are static and outlive the fixture, so the old values are kept for TearDown
    // to put back.
    savedCoin_ = config::ParameterTable::ChampBetCoinId;
    savedMax_ = config::ParameterTable::ChampBetMaxNum;
    config::ParameterTable::ChampBetCoinId = kCoin;
    config::ParameterTable::ChampBetMaxNum = 200;
    // Stands in for the link between the chat helper and the bet dialog: ChampGuessDialog::Support
    // calls the helper, and this hook turns the call into GuessDialog::Open. Without it a tap on a
    // side would open no bet dialog here.
    social::ChatViewHelper::guessDialog = [](const pbproto::ChampPlayerInfo& info, bool isRedTeam) {
      GuessDialog::Open(info, isRedTeam).Forget();
    };
    bed_.LogIn("t-ann");
    bed_.SetNow(kNow);
    // With the default finish of kNow + 100000 this puts the closing of the bets at kNow + 99700.
    config::ParameterTable::ChampCombatDuration = 300;
    // The recorded tips are shared by all tests, and Tipped would otherwise find a key left by an
    // earlier one.
    item::RecordingTipDialog::Texts().clear();
  }
  void TearDown() override {
    // The replay count is static as well, and the replay test expects it to start at 0.
    replay::CombatTransition::Clear();
    social::ChatViewHelper::guessDialog = nullptr;
    config::ParameterTable::ChampBetCoinId = savedCoin_;
    config::ParameterTable::ChampBetMaxNum = savedMax_;
  }
  // The qualifier ended 100 s ago, the rounds run; the player bet `bet` on `betPid`.
  void Info(const std::string& betPid = "", std::int32_t bet = 0, std::int64_t finished = kNow + 100000) {
    // PrepareStartTime acts as the end of the qualifier for the screens: the page changes exactly
    // at kNow - 100. Calling Info again without arguments takes the own bet back to none.
    bed_.PushInfo("{\"PrepareStartTime\": " + std::to_string(kNow - 100) + ", \"RoundStartTime\": " + std::to_string(kNow - 50) +
                  ", \"RoundCombatTime\": " + std::to_string(kNow + 600) + ", \"FinishedTime\": " + std::to_string(finished) +
                  ", \"RoundBetPid\": \"" + betPid + "\", \"RoundBetNum\": " + std::to_string(bet) + "}");
  }
  // Round8, group 1: Ann (region 4, a name with mark-up) against Bob.
  void Schedule() {
    // The pids 2001 (left) and 2002 (right) are the ones that the bets, hot data and results in
    // the tests refer to.
    bed_.Push("ChampScheduleNotify",
              R"({"ChampStage": "Round8Betting", "GroupInfo": {"Round8": [{"GroupId": 1, "Id": 1, "RoundType": "Round8",
                 "IsBetRound": true, "PlayerInfo1": {"Pid": "2001", "Name": "[b]Ann[/b]", "RegionId": 4, "Force": 1200},
                 "PlayerInfo2": {"Pid": "2002", "Name": "Bob", "RegionId": 7}}]}})");
  }
  void Coins(std::int64_t num) {
    // The item keeps the same uid on each call, so a later call changes the owned number, as in
    // Coins(500) followed by Coins(0).
    bed_.Push("ItemNotify", R"({"isInit": false, "infoList": [{"ItemUid": "coin1", "ItemID": 2003, "Num": )" +
                                std::to_string(num) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  }
  template <class D>
  std::shared_ptr<D> Wait(const char* name) {
    auto& dialogs = ui::UIDialogManager::Instance();
    // Gives null when the dialog does not appear in time or, through the cast below, has another
    // type. Tests therefore assert the pointer before using it.
    if (!bed_.Loop().StepUntil([&] { return dialogs.GetDialog(name) != nullptr; })) return nullptr;
    // One more step after the dialog is listed, so that it has run through a loop step before a
    // test looks at it.
    bed_.Step();
    return std::dynamic_pointer_cast<D>(dialogs.GetDialog(name));
  }
  std::shared_ptr<ChampGuessDialog> Open() {
    home::DialogByName::Open("ChampGuessDialog").Forget();
    return Wait<ChampGuessDialog>("ChampGuessDialog");
  }
  // A missing controller gives -1 and a missing text field gives "?", so an unbound control fails
  // the comparison instead of crashing the test.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  static std::string Text(platform::GTextField* t) { return t ? t->Text() : "?"; }
  static bool Tipped(const std::string& key) {
    // Searches all tips since SetUp, not just the latest. The recorder holds the text key itself,
    // so keys are compared directly.
    const auto& texts = item::RecordingTipDialog::Texts();
    return std::find(texts.begin(), texts.end(), key) != texts.end();
  }
  bool IsOpen(const char* name) { return ui::UIDialogManager::Instance().GetDialog(name) != nullptr; }

  ChampTestBed bed_;
  std::int32_t savedCoin_ = 0;
  std::int32_t savedMax_ = 0;
};

TEST_F(ChampGuessScreensTest, TheShareBarFollowsTheBetsOnEachSide) {
  // The times and the pairing are pushed before the dialog opens, because OnOpen draws at once
  // from the round known at that moment.
  Info();
  Schedule();
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_supportBar && dialog->_leftPlayerInfo);
  EXPECT_EQ(Page(dialog->_state), 0);
  EXPECT_EQ(dialog->_supportBar->Value(), 0.0) << "no bets: the bar is empty";
  EXPECT_EQ(Text(dialog->_leftSupport), "0%");
  EXPECT_EQ(Text(dialog->_rightSupport), "0%");
  // The other player's name is plain text in the rich name field.
  EXPECT_EQ(Text(dialog->_leftPlayerInfo->_playerName).find("[b]Ann"), std::string::npos);
  // Paired with the check above: the mark-up must not appear as written, yet the name itself must
  // still be there.
  EXPECT_NE(Text(dialog->_leftPlayerInfo->_playerName).find("Ann"), std::string::npos);
  EXPECT_EQ(Text(dialog->_rightPlayerInfo->_playerName), "Bob");

  bed_.Push("ChampPlayerHotDataNotify", R"({"HotDataList": [{"Pid": "2001", "BetNum": 1}, {"Pid": "2002", "BetNum": 2}]})");
  // The step lets OnUpdate see the changed hot data and redraw the bar without a full Show.
  bed_.Step();
  EXPECT_DOUBLE_EQ(dialog->_supportBar->Max(), 1.0);
  // 1 bet of 1 + 2 gives the left share. The texts round the same shares times 100, hence 33% and
  // 67%.
  EXPECT_DOUBLE_EQ(dialog->_supportBar->Value(), 1.0 / 3.0);
  EXPECT_EQ(Text(dialog->_leftSupport), "33%");
  EXPECT_EQ(Text(dialog->_rightSupport), "67%");

  // Counts whose sum no int64 holds: the total is held at the largest value, no overflow.
  bed_.Push(
      "ChampPlayerHotDataNotify",
      R"({"HotDataList": [{"Pid": "2001", "BetNum": 9223372036854775807}, {"Pid": "2002", "BetNum": 9223372036854775807}]})");
  bed_.Step();
  // The total equals the left count once it is held at the largest int64, so the left share comes
  // out as exactly 1.
  EXPECT_DOUBLE_EQ(dialog->_supportBar->Value(), 1.0);
}

// Not open before the qualifier's end; closed from the finish less one fight's duration on.
TEST_F(ChampGuessScreensTest, ThePageFollowsTheBettingWindow) {
  Info();
  Schedule();
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  // Two pairs around the two limits, each one second apart. The window opens at kNow - 100, which
  // already counts as open, and closes at kNow + 99700, which already counts as closed.
  const struct {
    std::int64_t now;
    int page;
  } cases[] = {{kNow - 101, 1}, {kNow - 100, 0}, {kNow + 100000 - 301, 0}, {kNow + 100000 - 300, 2}};
  for (const auto& c : cases) {
    bed_.SetNow(c.now);
    // Moving the clock marks no data as dirty, so OnUpdate would not redraw; Show is called
    // directly.
    dialog->Show();
    EXPECT_EQ(Page(dialog->_state), c.page) << c.now;
  }
}

// Owned 500, cap 200, 150 already bet: the slider runs from 1 to 50; OK sends the chosen amount.
TEST_F(ChampGuessScreensTest, TheSliderStopsAtWhatTheCapLeavesAndOkSendsTheBet) {
  Coins(500);
  Info("2001", 150);
  Schedule();
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_btnSL && dialog->_btnSR);
  // The left button uses page 2 for the backed side and the right one uses page 1, so the numbers
  // checked differ between this test and the next.
  EXPECT_EQ(Page(dialog->_btnSL->GetController("support")), 2) << "the backed side";
  EXPECT_EQ(Page(dialog->_btnSR->GetController("support")), 0);
  // A tap on the side already backed is allowed and raises the bet.
  dialog->_btnSL->FireClick();
  auto guess = Wait<GuessDialog>("GuessDialog");
  ASSERT_TRUE(guess && guess->_slider && guess->_slider->_bar && guess->_okBtn);
  // The smaller of 500 owned and 200 - 150 left under the cap.
  EXPECT_EQ(guess->_slider->_bar->Max(), 50);
  EXPECT_EQ(guess->_slider->GetNum(), 1);
  EXPECT_EQ(Page(guess->_page), 0);
  guess->_slider->SetNum(7);
  guess->_slider->ShowText();
  guess->_okBtn->FireClick();
  // The request travels through the loop, so the test waits for the server side to have it before
  // reading it.
  ASSERT_TRUE(bed_.WaitSent("ChampBetRequest", 1));
  const auto sent = bed_.Sent<pbproto::ChampBetRequest>("ChampBetRequest");
  EXPECT_EQ(sent[0].TargetPid, "2001");
  // The name goes out unchanged, mark-up included; it is made plain for display and not for the
  // message.
  EXPECT_EQ(sent[0].TargetName, "[b]Ann[/b]");
  // Shows that the slider's change handler carried 7 into the dialog's own amount, which starts at
  // 1 and is what OnOk sends.
  EXPECT_EQ(sent[0].Num, 7);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !IsOpen("GuessDialog"); }));
}

// All is bet: the slider is fixed at 1 and the bet is still sent (the server decides).
TEST_F(ChampGuessScreensTest, WhenAllIsBetOneIsStillSent) {
  Coins(500);
  Info("2002", 200);
  Schedule();
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_btnSR);
  EXPECT_EQ(Page(dialog->_btnSR->GetController("support")), 1);
  dialog->_btnSR->FireClick();
  auto guess = Wait<GuessDialog>("GuessDialog");
  ASSERT_TRUE(guess && guess->_slider && guess->_okBtn);
  EXPECT_EQ(Page(guess->_page), 1) << "the right side";
  // 200 - 200 leaves a maximum of 0, yet the slider still reports its lower end of 1.
  EXPECT_EQ(guess->_slider->GetNum(), 1);
  guess->_okBtn->FireClick();
  ASSERT_TRUE(bed_.WaitSent("ChampBetRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::ChampBetRequest>("ChampBetRequest")[0].Num, 1);
}

// The other side after a bet, or no betting currency: a tip and no bet dialog.
TEST_F(ChampGuessScreensTest, TheOtherSideOrNoCoinGivesATipAndNoDialog) {
  Coins(500);
  Info("2001", 10);
  Schedule();
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_btnSL && dialog->_btnSR);
  // The own bet is on 2001 and the right side is 2002, so Support stops before any dialog is asked
  // for.
  dialog->_btnSR->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return Tipped("ChampNoBetTwo"); }));

  // The coins go to 0 and the own bet is cleared together. With a bet still in place, the first
  // tip could be the reason for the refusal instead of the missing coins.
  Coins(0);
  Info();
  bed_.Step();
  dialog->_btnSL->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return Tipped("ChampBetNotEnoughCost"); }));
  // A dialog would open some frames later, so the loop is run to rest before its absence is
  // checked. Checking straight away would pass even if one were on its way.
  bed_.Loop().Settle();
  EXPECT_FALSE(IsOpen("GuessDialog"));
}

// A settled bet opens its dialog only over a top betting screen; 0 shows "+0", a loss its own sign.
TEST_F(ChampGuessScreensTest, ASettledBetOpensItsDialogOnlyOverTheTopBettingScreen) {
  Coins(500);
  Info();
  Schedule();
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_btnSL);
  // Puts the bet dialog above the betting screen, which makes the topmost check in OnUpdate fail.
  dialog->_btnSL->FireClick();
  auto guess = Wait<GuessDialog>("GuessDialog");
  ASSERT_TRUE(guess);
  bed_.Push("ChampBetResultNotify", R"({"BetSuccess": true, "WinnerPid": "2001", "ValueDelta": 0,
                                       "PlayerInfoList": [{"Pid": "2001", "Name": "Ann"}, {"Pid": "2002", "Name": "Bob"}]})");
  bed_.Loop().Settle();
  EXPECT_FALSE(IsOpen("ChampGuessResultDialog")) << "the bet dialog is on top";
  guess->Close();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !IsOpen("GuessDialog"); }));

  // The same result is pushed once more, because the first one was passed over while the bet
  // dialog was on top.
  bed_.Push("ChampBetResultNotify", R"({"BetSuccess": true, "WinnerPid": "2001", "ValueDelta": 0,
                                       "PlayerInfoList": [{"Pid": "2001", "Name": "Ann"}, {"Pid": "2002", "Name": "Bob"}]})");
  auto result = Wait<ChampGuessResultDialog>("ChampGuessResultDialog");
  ASSERT_TRUE(result && result->_leftPlayerInfo && result->_rightPlayerInfo);
  EXPECT_EQ(Text(result->_num), "+0");
  // A win even though the amount is 0: the page comes from BetSuccess and not from the sign of the
  // amount.
  EXPECT_EQ(Page(result->_state), 0);
  EXPECT_EQ(Page(result->_leftPlayerInfo->Content()->GetController("state")), 0) << "the winner";
  EXPECT_EQ(Page(result->_rightPlayerInfo->Content()->GetController("state")), 1);

  // A loss with one player: one cell, the amount with its own minus sign.
  bed_.Bet().betSuccess = false;
  // The stored bet is edited in place and Show is called by hand, which checks the drawing alone
  // without another message. Cutting the players to one also makes the loop over the cells stop
  // after the left one.
  bed_.Bet().valueDelta = -5;
  bed_.Bet().playerInfos.resize(1);
  result->Show();
  EXPECT_EQ(Text(result->_num), "-5");
  EXPECT_EQ(Page(result->_state), 1);
}

// The pop-up names both players only once the qualifier is over; go opens the betting screen.
TEST_F(ChampGuessScreensTest, TheAdvertShowsThePairingAfterTheQualifierAndGoOpensTheBettingScreen) {
  Info();
  Schedule();
  // One second before the qualifier ends at kNow - 100. The round is already known then, but the
  // names are still held back.
  bed_.SetNow(kNow - 101);
  home::DialogByName::Open("ChampGuessADDialog").Forget();
  auto ad = Wait<ChampGuessADDialog>("ChampGuessADDialog");
  ASSERT_TRUE(ad && ad->_leftPlayerInfo && ad->_rightPlayerInfo && ad->_goBtn);
  EXPECT_TRUE(ad->_betRoundInfo.has_value());
  EXPECT_EQ(Text(ad->_rightPlayerInfo->_playerName), "") << "the qualifier still runs";
  bed_.SetNow(kNow);
  // The pop-up has no OnUpdate, so the later time takes effect through a new Show.
  ad->Show();
  EXPECT_EQ(Text(ad->_rightPlayerInfo->_playerName), "Bob");
  EXPECT_EQ(Text(ad->_leftPlayerInfo->_playerName).find("[b]"), std::string::npos);
  ad->_goBtn->FireClick();
  ASSERT_TRUE(Wait<ChampGuessDialog>("ChampGuessDialog"));
  // Closing takes further steps of the loop, hence the wait instead of a direct check.
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !IsOpen("ChampGuessADDialog"); }));
}

// The server's history in any order: the newest bet first; a bet with one player fills one cell.
TEST_F(ChampGuessScreensTest, TheHistoryShowsTheNewestBetFirstAndAOnePlayerBetInOneCell) {
  // The creation times run 100, 300, 200, so neither the given order nor its reverse matches the
  // expected 300, 200, 100. Only real sorting puts the rewards in the order 30, 20, 5.
  const nlohmann::json history = {
      {"HistoryList",
       {{{"CombatRoundType", "Round8"},
         {"BetSuccess", false},
         {"WinnerPid", "2002"},
         {"RewardNum", 5},
         {"PlayerList", {{{"Pid", "2001"}, {"Name", "Cid"}}, {{"Pid", "2002"}, {"Name", "<b>Dee</b>"}}}},
         {"CombatIdList", {"b1"}},
         {"CreateTime", 100}},
        {{"CombatRoundType", "Round4"},
         {"BetSuccess", true},
         {"WinnerPid", "2003"},
         {"RewardNum", 30},
         {"PlayerList", {{{"Pid", "2003"}, {"Name", "Eve"}, {"RegionId", 9}}}},
         {"CreateTime", 300}},
        {{"CombatRoundType", "Round8"},
         {"BetSuccess", true},
         {"WinnerPid", "2001"},
         {"RewardNum", 20},
         {"PlayerList", {{{"Pid", "2001"}, {"Name", "Cid"}}, {{"Pid", "2004"}, {"Name", "Fay"}}}},
         {"CreateTime", 200}}}}};
  bed_.Items().Game().AddFeed([history](devserver::GameSessionId, std::string_view request, const nlohmann::json&,
                                        std::vector<devserver::FeedPush>& pushes) {
    // Returning false leaves other requests to the server's usual handling; true claims this one,
    // and the answer goes out as a push.
    if (request != "ChampFetchBetHistoryRequest") return false;
    pushes.push_back({"ChampBetHistoryNotify", history});
    return true;
  });
  home::DialogByName::Open("ChampGuessRecordDialog").Forget();
  auto dialog = Wait<ChampGuessRecordDialog>("ChampGuessRecordDialog");
  ASSERT_TRUE(dialog && dialog->_list);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_list->NumItems() == 3; }));
  EXPECT_EQ(Page(dialog->_state), 0);
  // Gives null if the list item is not a GuessRecordItem, which the loop below asserts.
  const auto row = [&](int i) { return dynamic_cast<GuessRecordItem*>(dialog->_list->GetItemAt(i)); };
  // The expected rows from newest to oldest. The first bet has one player, so its right cell is
  // hidden. The last was lost: state page 1, and since 2002 won, the left cell shows the loser's
  // page.
  const struct {
    const char* num;
    int state;
    const char* left;
    bool leftWon;
    bool right;
  } rows[] = {{"30", 0, "Eve", true, false}, {"20", 0, "Cid", true, true}, {"5", 1, "Cid", false, true}};
  for (int i = 0; i < 3; ++i) {
    GuessRecordItem* item = row(i);
    ASSERT_TRUE(item) << i;
    ASSERT_TRUE(item->_left && item->_right) << i;
    ASSERT_TRUE(item->_left->_result) << i;
    EXPECT_EQ(Text(item->_num), rows[i].num) << i;
    EXPECT_EQ(Page(item->_state), rows[i].state) << i;
    EXPECT_EQ(Text(item->_left->_name), rows[i].left) << i;
    EXPECT_EQ(Page(item->_left->_result->GetController("state")), rows[i].leftWon ? 0 : 1) << i;
    EXPECT_EQ(item->_right->Visible(), rows[i].right) << i;
  }
  // Row 2 is the oldest bet, whose right player carries mark-up in the name and is also the
  // winner.
  EXPECT_EQ(Text(row(2)->_right->_name).find("<b>"), std::string::npos) << "a name is plain text";
  EXPECT_EQ(Page(row(2)->_right->_result->GetController("state")), 0) << "the winner";
}

TEST_F(ChampGuessScreensTest, WithoutBetsTheHistoryShowsItsEmptyPage) {
  bed_.Items().Game().AddFeed(
      [](devserver::GameSessionId, std::string_view request, const nlohmann::json&, std::vector<devserver::FeedPush>& pushes) {
        if (request != "ChampFetchBetHistoryRequest") return false;
        // The answer is an object without any HistoryList, so a missing list has to be taken as an
        // empty one.
        pushes.push_back({"ChampBetHistoryNotify", nlohmann::json::object()});
        return true;
      });
  home::DialogByName::Open("ChampGuessRecordDialog").Forget();
  auto dialog = Wait<ChampGuessRecordDialog>("ChampGuessRecordDialog");
  ASSERT_TRUE(dialog && dialog->_list);
  // Waiting for the request and then settling makes sure the answer has been handled. The list is
  // empty before that too, so an earlier check would prove nothing.
  ASSERT_TRUE(bed_.WaitSent("ChampFetchBetHistoryRequest", 1));
  bed_.Loop().Settle();
  EXPECT_EQ(dialog->_list->NumItems(), 0);
  EXPECT_EQ(Page(dialog->_state), 1);
}

// A history closed before its answer and still held leaves its gone list alone when the answer
// comes (the push storm met a freed list here).
TEST_F(ChampGuessScreensTest, AHistoryClosedBeforeItsAnswerLeavesTheGoneListAlone) {
  // Holds the answer back, so that the request is still open when the dialog closes.
  bed_.Loop().Server().StallAnswers(true);
  home::DialogByName::Open("ChampGuessRecordDialog").Forget();
  auto dialog = Wait<ChampGuessRecordDialog>("ChampGuessRecordDialog");
  ASSERT_TRUE(dialog && dialog->_btnClose);
  ASSERT_TRUE(bed_.WaitSent("ChampFetchBetHistoryRequest", 1));
  EXPECT_TRUE(dialog->_btnClose->FireClick());
  // The test's own shared pointer keeps the dialog object alive after its content has been
  // disposed, which is the state the late answer has to meet.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->Content && dialog->Content->IsDisposed(); }));
  EXPECT_FALSE(IsOpen("ChampGuessRecordDialog"));
  bed_.Loop().Server().StallAnswers(false);
  bed_.Push("ChampBetHistoryNotify", R"({"HistoryList": [{"CombatRoundType": "Round8", "CreateTime": 100}]})");
  // Gives the late message enough frames to reach any handler still listening. The stored history
  // must stay empty, showing that the closed dialog took nothing from it.
  bed_.Loop().StepFrames(30);
  EXPECT_TRUE(dialog->_champGuessHistoryInfos.empty());
}

// The replay button asks for the match's fights and, once they came, replays them.
TEST_F(ChampGuessScreensTest, AHistoryRowReplaysItsMatchOnceItsFightsCame) {
  home::DialogByName::Open("ChampGuessRecordDialog").Forget();
  auto dialog = Wait<ChampGuessRecordDialog>("ChampGuessRecordDialog");
  ASSERT_TRUE(dialog && dialog->_list);
  // No feed is added in this test, so the single row with a reward of 40 comes from the
  // development server's own history.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_list->NumItems() == 1; }));
  auto* row = dynamic_cast<GuessRecordItem*>(dialog->_list->GetItemAt(0));
  ASSERT_TRUE(row && row->_btnReplay);
  EXPECT_EQ(Text(row->_num), "40");
  // Checked before the click, so that the count of 1 at the end belongs to this replay.
  EXPECT_EQ(replay::CombatTransition::Count(), 0u);
  row->_btnReplay->FireClick();
  // The click first leads to a request for the fights. The replay starts after they have arrived,
  // so the two are waited for in turn.
  ASSERT_TRUE(bed_.WaitSent("CombatRePlayRequest", 1));
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return replay::CombatTransition::Count() == 1; }));
}

}  // namespace detail_ChampGuessScreensTest
}  // namespace contest
