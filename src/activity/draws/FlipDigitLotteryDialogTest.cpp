// The digit-slot lottery screens on the draw test bed against the local game server: the stake,
// draws and recharge panels, the draw's gates, the slots stopping one by one on the payout's
// digits, the payout sequence, the advert dot seen on close, the win ticker, the history fetched
// once per draw and the season's end.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ads/AdComponent.h"
#include "activity/draws/FlipDigitLotteryData.h"
#include "activity/draws/FlipDigitLotteryDialog.h"
#include "activity/draws/FlipDigitLotteryHistoryDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "config/ActivityDiamondDoublingTable.h"
#include "config/ActivityDiamondDoublingTotalPayTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "core/GameTime.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace flip_digit_lottery_dialog_test {

// Names the UI file, the package in the dialog rows and the package removed at the end, so the
// three stay in step.
constexpr const char* kPackage = "Activity1010_FlipDigitLottery";
constexpr std::int64_t kStart = 1750003200;
constexpr std::int64_t kEnd = kStart + 86400;
// Lies a day after the end, so a test can tell which of the two times EndTime returned.
constexpr std::int64_t kClosed = kEnd + 86400;

// Each test starts logged in, one minute into season 61, with both dialog rows and the UI package
// registered. Info and Hold set the player's state through server notifies, stepping the loop
// drives the screen, and the requests the bed recorded show what was sent.
class FlipDigitLotteryDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"FlipDigitLotteryDialog", "FlipDigitLotteryHistoryDialog"}) {
      ui::UITemplateRow& row = bed_.Bed().Home().Row(name);
      row.Package = {kPackage};
      row.Component = name;
    }
    platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + kPackage + ".json");
    player::UserLocalStorageHelper::Init("t-flipdigit-screen");
    // Cleared before and after each test, because the ticker test expects to find no stored
    // message at first.
    player::UserLocalStorageHelper::DeleteKey(FlipDigitLotteryData::kTipKey);
    Season("Main");
    ASSERT_TRUE(bed_.LogIn());
    // The stake 1 is a currency, the ticket 3002 a bag item.
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,ItemType\na,b\n,\n1,100\n3002,1\n");
    Data();
    // A minute after the start, so the season is already running when it is pushed.
    bed_.Bed().SetNow(kStart + 60);
    ASSERT_TRUE(bed_.Bed().PushSeasons({{.ID = 61,
                                         .ActivityID = 1061,
                                         .StartTime = static_cast<std::uint32_t>(kStart),
                                         .EndTime = static_cast<std::uint32_t>(kEnd),
                                         .ClosedTime = static_cast<std::uint32_t>(kClosed)}},
                                       true));
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("FlipDigitLotteryHistoryDialog", true);
    ui::UIHelper::CloseDialog("FlipDigitLotteryDialog", true);
    // Gives the closed dialogs frames to finish before the package they were built from is
    // removed.
    bed_.Loop().StepFrames(2);
    player::UserLocalStorageHelper::DeleteKey(FlipDigitLotteryData::kTipKey);
    platform::UIPackage::RemovePackage(kPackage);
    // Touch is a setting of the shared stage, so it is put back for the next test.
    platform::Stage::Inst().SetTouchable(true);
  }
  // Season 61 of activity 1061: draw n stakes 100 n diamonds and a ticket (row 2 repeats), one
  // free draw, two advert draws, a daily goal of 6 and cumulative goals of 6 and 30.
  void Season(const std::string& mainTags) {
    bed_.Bed().Seasons("ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n61,1061,1\n");
    // Need packs the stake and the ticket as pairs of id and count: 1,200,3002,1 means 200 of item
    // 1 and one of item 3002.
    bed_.Bed().Nested(61, &config::ActivitySeason::ActivityDiamondDoubling,
                      "ID,Need,Min,Max\nint32,List<int32>,float,float\na,b,c,d\n,,,\n"
                      "1,\"1,100,3002,1\",1,2\n2,\"1,200,3002,1\",1,2\n");
    bed_.Bed().Nested(61, &config::ActivitySeason::ActivityDiamondDoublingTotalPayTable,
                      "ID,Need,Award\nint32,int32,List<int32>\na,b,c\n,,\n1,6,\"1,50\"\n2,30,\"1,100\"\n");
    bed_.Bed().Nested(61, &config::ActivitySeason::ActivityParameterTable,
                      "sName,sValue\nstring,string\na,b\n,\nFreeNum,1\nAdsFreeNum,2\nAdUnitId,lottery_ad\n"
                      "DailyTotalPayNeedNum,6\nDailyTotalPayReward,\"1,20\"\n");
    // The tags are quoted because they may hold a comma; Main,DurationTime has to stay one list
    // cell.
    bed_.Bed().Nested(61, &config::ActivitySeason::ActivitySystemUnlockTable,
                      "Name,SubID,SysTag,Dialog\nstring,int32,List<ActivitySysTag>,string\na,b,c,d\n,,,\n"
                      "ActFlipDigitLottery,1,\"" +
                          mainTags + "\",FlipDigitLotteryDialog\n");
  }
  FlipDigitLotteryData& Data() { return bed_.Agent().Get<FlipDigitLotteryData>(); }
  // Delivers the counts behind the draw, advert and recharge panels in one notify. freeUsed counts
  // free draws used, not left, so with FreeNum 1 a value of 1 means none remain. times counts
  // draws made: 1 makes the next draw the second.
  void Info(int times, int freeUsed, int ads, int today, int total, std::int64_t disappear) {
    ASSERT_TRUE(bed_.Bed().Deliver("ActivityDiamondDoublingInfoNotify",
                                   R"({"ActivityID": 1061, "Turn": 1, "Times": )" + std::to_string(times) + R"(, "FreeCount": )" +
                                       std::to_string(freeUsed) + R"(, "AdsCount": )" + std::to_string(ads) +
                                       R"(, "TodayPayCount": )" + std::to_string(today) + R"(, "TotalPayCount": )" +
                                       std::to_string(total) + R"(, "DisappearTimestamp": )" + std::to_string(disappear) + "}"));
  }
  // Diamonds arrive as money and tickets as a bag item, matching the types loaded in SetUp. Both
  // count in SetMoney and in the gates of ClickDraw.
  void Hold(long long diamonds, int tickets) {
    ASSERT_TRUE(bed_.Bed().Deliver(
        "MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 1, "Amount": )" + std::to_string(diamonds) + "}]}"));
    ASSERT_TRUE(bed_.Bed().Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "k", "ItemID": 3002, "Num": )" +
                                                     std::to_string(tickets) +
                                                     R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  // Gives null when the open fails or does not complete, so callers check the result before using
  // the dialog.
  std::shared_ptr<FlipDigitLotteryDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<FlipDigitLotteryDialog>("FlipDigitLotteryDialog", std::any(ActParam(61, 1, 0)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() && task.Result() ? bed_.WaitDialog<FlipDigitLotteryDialog>("FlipDigitLotteryDialog") : nullptr;
  }
  // Counts requests sent, not replies, so a refused tap leaves the number unchanged.
  std::size_t Draws() {
    return bed_.Bed().Sent<pbproto::ActivityDiamondDoublingRunRequest>("ActivityDiamondDoublingRunRequest").size();
  }
  static void Tap(platform::GObject* o) { ui::testkit::Tap(o); }
  // Reads the texts on screen rather than the digits array, units first. A missing slot or field
  // gives "?", so the list keeps its length and the comparison shows where it failed.
  static std::vector<std::string> Digits(const FlipDigitLotteryDialog& d) {
    std::vector<std::string> out;
    for (FlipDigitLotterySlotItem* slot : d._slots->_slotItems) out.push_back(slot && slot->_digit ? slot->_digit->Text() : "?");
    return out;
  }

  DreamTreeTestBed bed_;
};

TEST_F(FlipDigitLotteryDialogTest, TheScreenShowsStakeDrawsAndRechargePanels) {
  // One draw made puts the next on row 2, and the free draw is used. Today's 4 is short of the
  // goal of 6, and the total of 10 is past the first cumulative goal but not the second.
  Info(1, 1, 0, 4, 10, kStart + 3600);
  // 250 covers the stake of 200, so the draw dot is on; the 150 held later does not.
  Hold(250, 2);
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->_costDiamond && d->_costDiamond->_title);
  EXPECT_EQ(d->_costDiamond->_title->Text(), "200") << "draw 2's stake";
  EXPECT_EQ(d->_times->Text(), "Draws 2") << "two tickets, no free draw left";
  EXPECT_EQ(d->_drawRedDot->SelectedIndex(), 1);
  EXPECT_EQ(d->_adRedDot->SelectedIndex(), 1) << "two advert draws left, never seen";
  EXPECT_TRUE(d->_dailyCharge->Visible());
  EXPECT_EQ(d->_dailyChargeState->SelectedIndex(), 0);
  EXPECT_EQ(d->_txtDailyCharge->Text(), "4/6");
  EXPECT_EQ(d->_progressDailyCharge->Value(), 4);
  EXPECT_EQ(d->_dailyChargeTip->Text(), "+20");
  EXPECT_EQ(d->_chargeCtrl->SelectedIndex(), 0);
  // The goal of 30 less the 10 paid leaves 20, and the 100 is that goal's award.
  EXPECT_EQ(d->_txtTotalCharge->Text(), "Pay 20 more for 100");
  // The daily goal reached shows its page; the stake short turns the draw dot off.
  Hold(150, 2);
  // Nine is past the goal of 6, which shows that the text is capped while the page still changes.
  Info(1, 1, 0, 9, 10, kStart + 3600);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->_dailyChargeState->SelectedIndex(), 1);
  EXPECT_EQ(d->_txtDailyCharge->Text(), "6/6");
  EXPECT_EQ(d->_drawRedDot->SelectedIndex(), 0);
  // Past DisappearTimestamp the daily panel hides, goal reached or not; every cumulative goal
  // reached shows page 1 and leaves the text as it was.
  bed_.Bed().SetNow(kStart + 3600);
  // The clock stands exactly on the timestamp, which tests that the moment itself already counts
  // as past. A total of 30 meets the last cumulative goal, so no pay task is left.
  Info(1, 1, 0, 9, 30, kStart + 3600);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(d->_dailyCharge->Visible());
  EXPECT_EQ(d->_chargeCtrl->SelectedIndex(), 1);
  EXPECT_EQ(d->_txtTotalCharge->Text(), "Pay 20 more for 100");
}

TEST_F(FlipDigitLotteryDialogTest, SlotsShowTheLowestDigitsFirstAndSaturate) {
  auto d = Open();
  ASSERT_TRUE(d);
  struct Case {
    std::int64_t payout;
    std::vector<std::int32_t> digits;
  };
  // The cases lie on both sides of the clamp: 9999999 is the largest number that fits, 12345678
  // has one digit too many, and -5 ends as zero. 5000000000 is also beyond 32 bits, so a payout
  // narrowed on the way would show up here.
  for (const Case& c : std::vector<Case>{{1234, {4, 3, 2, 1, 0, 0, 0}},
                                         {12345678, {9, 9, 9, 9, 9, 9, 9}},
                                         {9999999, {9, 9, 9, 9, 9, 9, 9}},
                                         {5000000000LL, {9, 9, 9, 9, 9, 9, 9}},
                                         {0, {0, 0, 0, 0, 0, 0, 0}},
                                         {-5, {0, 0, 0, 0, 0, 0, 0}}}) {
    // Play fills the digits at once, so they can be compared without stepping a frame.
    d->_slots->Play(c.payout);
    EXPECT_TRUE(d->_slots->IsPlaying());
    EXPECT_EQ(std::vector<std::int32_t>(d->_slots->digits.begin(), d->_slots->digits.end()), c.digits) << c.payout;
    // Set idle by hand because Stop would raise OnAnimationEnd and start the dialog's payout.
    d->_slots->_currentSlotIndex = -1;
  }
  // Play left the slots rolling with no frame to stop them, so the zeros have to come from Reset.
  d->_slots->Reset();
  EXPECT_EQ(Digits(*d), (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(FlipDigitLotteryDialogTest, ADrawRollsTheSlotsOneByOneThenPaysOut) {
  // With nothing used the free draw is open, and the 100 held below is exactly the first stake, so
  // the draw needs no ticket.
  Info(0, 0, 0, 0, 0, 0);
  Hold(100, 0);
  auto d = Open();
  ASSERT_TRUE(d);
  Tap(d->_btnDraw);  // the free draw
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_slots->IsPlaying(); }));
  EXPECT_FALSE(d->_btnDraw->Touchable()) << "untouchable from the payout";
  EXPECT_EQ(d->_slots->_slotItems[0]->_state->SelectedIndex(), 1) << "rolling";
  EXPECT_FALSE(d->_btnDraw->FireClick());  // refused while the slots roll: the button takes no tap
  // One slot stops every 0.5 s, the units first.
  std::vector<int> stoppedAt;
  int frames = 0;
  int stopped = 0;
  // The frame limit keeps a stuck roll from hanging the test; seven slots at about 30 frames each
  // need some 210.
  while (d->_slots->IsPlaying() && frames < 600) {
    bed_.Loop().StepFrames(1);
    ++frames;
    int now = 0;
    for (FlipDigitLotterySlotItem* slot : d->_slots->_slotItems) now += slot->_state->SelectedIndex() == 0 ? 1 : 0;
    // At most one entry is added per frame, so two slots stopping together would leave fewer than
    // the seven entries expected below.
    if (now > stopped) stoppedAt.push_back(frames);
    stopped = now;
  }
  ASSERT_EQ(stoppedAt.size(), 7u);
  // Half a second is 30 frames here; the tolerance of 2 leaves room for rounding in the frame
  // times.
  for (std::size_t i = 1; i < stoppedAt.size(); ++i) EXPECT_NEAR(stoppedAt[i] - stoppedAt[i - 1], 30, 2) << i;
  // Units first, so this reads as a payout of 1234.
  EXPECT_EQ(Digits(*d), (std::vector<std::string>{"4", "3", "2", "1", "0", "0", "0"}));
  // The payout sequence: the burst, the rewards taken, the button back after 0.5 s.
  EXPECT_TRUE(d->_playingVfx);
  EXPECT_TRUE(d->_awardsVfx->Visible());
  EXPECT_FALSE(Data()._rewards) << "taken by the payout";
  EXPECT_FALSE(d->_btnDraw->Touchable());
  // Twenty frames are a third of a second, still inside the payout's delay of 0.5 s.
  bed_.Loop().StepFrames(20);
  EXPECT_TRUE(d->_playingVfx);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !d->_playingVfx; }));
  EXPECT_TRUE(d->_btnDraw->Touchable());
  // One request in all, so the click fired during the roll sent nothing.
  EXPECT_EQ(Draws(), 1u);
}

TEST_F(FlipDigitLotteryDialogTest, DrawGatesSendNothingWithoutADrawOrTheStake) {
  struct Case {
    int freeUsed;
    long long diamonds;
    int tickets;
    bool tip;
  };
  for (const Case& c : std::vector<Case>{{1, 100000, 0, true},  // no free draw, no ticket: the tip, whatever the stake
                                         {1, 0, 0, true},
                                         {0, 50, 0, false},  // a free draw but the stake short: the item source
                                         {1, 50, 3, false}}) {
    // The texts are static and outlive a case; without clearing, the tip from the first case would
    // count for the later ones.
    DreamTreeTipBox::texts.clear();
    Info(0, c.freeUsed, 0, 0, 0, 0);
    Hold(c.diamonds, c.tickets);
    auto d = Open();
    ASSERT_TRUE(d);
    Tap(d->_btnDraw);
    bed_.Loop().StepFrames(3);
    EXPECT_EQ(Draws(), 0u) << c.freeUsed << " " << c.diamonds << " " << c.tickets;
    // No tip at all and a different tip both count as false, so only the message about missing
    // draws matches.
    EXPECT_EQ(!DreamTreeTipBox::texts.empty() && DreamTreeTipBox::texts.back() == "FlipDigitLotteryNoMoreDrawTimes", c.tip)
        << c.freeUsed << " " << c.diamonds << " " << c.tickets;
    // Closed after each case so that the next one opens a new screen on its own counts.
    ui::UIHelper::CloseDialog("FlipDigitLotteryDialog", true);
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(FlipDigitLotteryDialogTest, ClosingMarksTheAdvertDotSeenForTheProcess) {
  Info(0, 0, 0, 0, 0, 0);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_adRedDot->SelectedIndex(), 1);
  d->Close();
  // The frames let the close run through to OnClose, which is where the dot is marked as seen.
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Data().CheckedAd);
  auto again = Open();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->_adRedDot->SelectedIndex(), 0);
  EXPECT_EQ(FlipDigitLotteryActivityWrap(61, &Data()).GetRemainAdCount(), 2) << "the draws stay; only the dot is seen";
}

TEST_F(FlipDigitLotteryDialogTest, AFinishedVideoAsksTheServerAndTheEffectFliesToTheDrawCount) {
  Info(0, 0, 0, 0, 0, 0);
  auto d = Open();
  ASSERT_TRUE(d && d->_adComp && d->_adComp->_awardAction);
  EXPECT_EQ(d->_adComp->_totalCount, 2);
  EXPECT_EQ(d->_adComp->_adUnitId, "lottery_ad");
  EXPECT_EQ(d->_adComp->_onMoreTips->Text(), "FlipDigitLotteryOnMoreTips");
  // Called directly in place of a finished video, so the test begins where the advert widget would
  // hand over to OnAdFinished.
  d->_adComp->_awardAction();
  // The server grants within its allowance; the screen shows the new count.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().AdCount == 1; }));
  EXPECT_EQ(bed_.Bed()
                .Sent<pbproto::ActivityDiamondDoublingAddTimesWithAdsRequest>("ActivityDiamondDoublingAddTimesWithAdsRequest")
                .size(),
            1u);
  // The effect appears 0.2 s after the award and flies for 0.3 s, so the test waits first for it
  // to show and then for it to hide.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_adVfx->Visible(); }));
  ASSERT_TRUE(d->_adTweener);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !d->_adVfx->Visible(); }));
  EXPECT_FALSE(d->_adTweener);
  // Compares with the X of _times itself, which relies on _times sitting directly in the dialog's
  // Content.
  EXPECT_NEAR(d->_adVfx->X(), d->_times->X(), 1.0f) << "it ended on the draw count";
  EXPECT_EQ(d->_adComp->_curCount, 1);
  EXPECT_EQ(d->_adRedDot->SelectedIndex(), 1) << "one advert draw left";
}

TEST_F(FlipDigitLotteryDialogTest, TheTickerShowsTheStoredMessageThenEachPushInTurn) {
  auto d = Open();
  ASSERT_TRUE(d && d->_broadcast);
  UnitBroadcast& ticker = *d->_broadcast;
  EXPECT_FALSE(ticker._icon->Visible()) << "nothing stored: hidden until the first message";
  EXPECT_FALSE(ticker._content->Visible());
  // Both messages are delivered before a frame is stepped, so the second has to wait in the queue.
  ASSERT_TRUE(bed_.Bed().Deliver("ActivityDiamondDoublingTipNotify", R"({"msg": "Ann won 5000"})"));
  ASSERT_TRUE(bed_.Bed().Deliver("ActivityDiamondDoublingTipNotify", R"({"msg": "Bob won 70"})"));
  std::vector<std::string> shown;
  for (int i = 0; i < 300 && shown.size() < 2; ++i) {
    bed_.Loop().StepFrames(1);
    // In lasts several frames, so a text is noted only when it differs from the last one noted.
    // Two equal messages in a row would count as one, which is why the two texts differ.
    if (ticker._state == BroadcastState::In && (shown.empty() || shown.back() != ticker._content->Text())) {
      shown.push_back(ticker._content->Text());
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Ann won 5000", "Bob won 70"}));
  EXPECT_TRUE(ticker._icon->Visible());
  // With the queue empty the ticker goes from In to Show and no Out follows, so the text stays.
  bed_.Loop().StepFrames(120);
  EXPECT_EQ(ticker._state, BroadcastState::Show) << "rests on the last message";
  EXPECT_EQ(ticker._content->Text(), "Bob won 70");
  // A new screen starts from the stored message.
  d->Close();
  bed_.Loop().StepFrames(3);
  auto again = Open();
  ASSERT_TRUE(again && again->_broadcast);
  // Nothing was pushed since the reopen, so this text can only come from the latest message read
  // while the ticker was built.
  EXPECT_TRUE(again->_broadcast->_content->Visible());
  EXPECT_EQ(again->_broadcast->_content->Text(), "Bob won 70");
}

TEST_F(FlipDigitLotteryDialogTest, TheHistoryIsFetchedOncePerDraw) {
  // Fixed so that the expected time does not depend on the machine: 28800 s is eight hours, so
  // timestamp 300, five minutes past midnight UTC, reads 08:05:00 below.
  core::GameTime::SetTimeZone(core::TimeSpan::FromSeconds(28800));
  Info(0, 0, 0, 0, 0, 0);
  auto d = Open();
  ASSERT_TRUE(d);
  auto his = [&] {
    return bed_.Bed().Sent<pbproto::ActivityDiamondDoublingHisRequest>("ActivityDiamondDoublingHisRequest").size();
  };
  Tap(d->_btnHistory);
  auto h = bed_.WaitDialog<FlipDigitLotteryHistoryDialog>("FlipDigitLotteryHistoryDialog");
  ASSERT_TRUE(h);
  // The rows come with the server's reply, so the dialog can be open before they are there.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return h->_historyList.size() == 3; }));
  EXPECT_EQ(h->_historyList[0].Timestamp, 300u) << "newest first";
  auto* row = dynamic_cast<FlipDigitLotteryHistoryItem*>(h->_list->GetChildAt(0));
  ASSERT_NE(row, nullptr);
  // The literal is split because a hex escape takes in every hex digit after it; joined to the 2,
  // the last escape would be read as one longer number.
  EXPECT_EQ(row->_cost->Text(),
            "200\xC3\x97"
            "2");
  // The stake of 200 at a rate of 2 gives 400.
  EXPECT_EQ(row->_reward->Text(), "400");
  EXPECT_EQ(row->_time->Text(),
            "01\xE6\x9C\x88"
            "01\xE6\x97\xA5\n08:05:00");
  auto* older = dynamic_cast<FlipDigitLotteryHistoryItem*>(h->_list->GetChildAt(2));
  ASSERT_NE(older, nullptr);
  EXPECT_EQ(older->_cost->Text(),
            "100\xC3\x97"
            "1.5");
  h->Close();
  bed_.Loop().StepFrames(3);
  // Reopened without a draw: the held list, no request.
  Tap(d->_btnHistory);
  h = bed_.WaitDialog<FlipDigitLotteryHistoryDialog>("FlipDigitLotteryHistoryDialog");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->_historyList.size(), 3u);
  // Gives an unwanted request time to go out before the count is checked.
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(his(), 1u);
  h->Close();
  bed_.Loop().StepFrames(3);
  // After a draw the history is fetched again.
  FlipDigitLotteryHelper::RequestDraw(1061, 1, nullptr);
  Tap(d->_btnHistory);
  h = bed_.WaitDialog<FlipDigitLotteryHistoryDialog>("FlipDigitLotteryHistoryDialog");
  ASSERT_TRUE(h);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return his() == 2u; }));
}

TEST_F(FlipDigitLotteryDialogTest, TheSeasonsEndClosesTheScreen) {
  // Opened after the closing time: the tip and closed.
  bed_.Bed().SetNow(kClosed + 5);
  DreamTreeTipBox::texts.clear();
  // The result is not asserted: the screen closes itself during OnOpen, so Open may give null
  // here.
  auto late = Open();
  bed_.Loop().StepFrames(5);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("FlipDigitLotteryDialog"));
  ASSERT_FALSE(DreamTreeTipBox::texts.empty());
  EXPECT_EQ(DreamTreeTipBox::texts.back(), "ActivityFinish");
  // A main entry row with DurationTime counts down to the end time instead of the close.
  bed_.Bed().SetNow(kStart + 60);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->EndTime(), kClosed);
  d->Close();
  bed_.Loop().StepFrames(3);
  // The row is replaced while the screen is closed, so the next open sets its countdown from the
  // new tags.
  Season("Main,DurationTime");
  auto timed = Open();
  ASSERT_TRUE(timed);
  EXPECT_EQ(timed->EndTime(), kEnd);
  DreamTreeTipBox::texts.clear();
  // One second past the end but almost a day before the closing time, so a countdown to the
  // closing time would leave the screen open and fail the test.
  bed_.Bed().SetNow(kEnd + 1);
  bed_.Loop().StepFrames(5);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("FlipDigitLotteryDialog")) << "the countdown reached the end time";
  ASSERT_FALSE(DreamTreeTipBox::texts.empty());
  EXPECT_EQ(DreamTreeTipBox::texts.back(), "ActivityFinish");
}

}  // namespace flip_digit_lottery_dialog_test
}  // namespace activity
