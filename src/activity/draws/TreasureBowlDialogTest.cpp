// The treasure pot's board as a player uses it, on the activity test bed against the local game
// server (season 73 of testdata/server/draws.json: pots 1 to 5 open with their own row, pot 6 is
// refused): the bowl's stages, opening a pot with its sequence and fly effect, settling and its
// show, auto mode's stops and its wait after a refusal, and the play window's countdown.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "activity/draws/TreasureBowlData.h"
#include "activity/draws/TreasureBowlDialog.h"
#include "activity/draws/TreasureBowlRecordDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ActivityTreasurePotTable.h"
#include "config/ItemTable.h"
#include "platform/engine/Random.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/testing/EffectProbe.h"
#include "ui/testing/TapControl.h"
#include "widget/TimeFields.h"

namespace activity {
namespace treasure_bowl_dialog_test {

constexpr const char* kPackage = "Activity1029_TreasureBowl";
constexpr std::int64_t kStart = 1750003200;
// Ten days of 86400 seconds make this 1750867200, so play ends at 1750867200 - 3600 = 1750863600,
// the moment from which the countdown test counts back.
constexpr std::int64_t kEnd = kStart + 10 * 86400;
constexpr std::int64_t kDuration = 3600;  // play stops an hour before the season's end

// The confirmation box, recording what it was given.
class NoticeBoxStandIn : public ui::UIDialog, public ui::INoticeDialog {
 public:
  // Keeps the OK and the select callbacks so that a test can press them by calling onOk or
  // onSelect; the other flag and callback are dropped. Calling onOk runs only the callback and
  // leaves this box open, so TearDown closes it.
  void Setup(const std::string& title, const std::string& content, bool, std::function<void()> ok, std::function<void()>,
             std::function<void(bool)> select) override {
    lastTitle = title;
    lastContent = content;
    onOk = std::move(ok);
    onSelect = std::move(select);
  }
  // Static, because the tests read them without a pointer to the box. They outlive the dialog and
  // the test: SetUp clears only onOk, so a non-null onOk proves that a box was set up in the
  // running test, while the other values may stem from an earlier one.
  static inline std::string lastTitle, lastContent;
  static inline std::function<void()> onOk;
  static inline std::function<void(bool)> onSelect;
};

// Each test gets a new fixture and so its own bed, while the dialog manager, the helper's skip
// flags, the tip texts and the UI package are shared by the whole process. SetUp and TearDown
// therefore reset that shared part by hand.
class TreasureBowlDialogTest : public ::testing::Test {
 protected:
  TreasureBowlDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/draws.json"}) {}
  void SetUp() override {
    std::vector<ui::DialogType> types = TreasureBowlScreenTypes();
    for (ui::DialogType& t : TreasureBowlListTypes()) types.push_back(std::move(t));
    types.push_back(ui::MakeDialogType<DreamTreeTipBox>("SystemTipDialog"));
    types.push_back(ui::MakeDialogType<NoticeBoxStandIn>("NoticeDialog"));
    bed_.Home().UseDialogs(std::move(types));
    // Points each dialog's template row at the one test package, where the component bears the
    // dialog's own name.
    for (const char* name : {"TreasureBowlDialog", "TreasureBowlProbabilityFormulaDialog", "TreasureBowlRecordDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {kPackage};
      row.Component = name;
    }
    DreamTreeTipBox::texts.clear();
    NoticeBoxStandIn::onOk = nullptr;
    RegisterTreasureBowlListComponents();
    RegisterTreasureBowlScreenComponents();
    platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + kPackage + ".json");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n73,1073,1\n");
    // Prize pots 1 to 3, multiplier pots 4 (×2), 5 (×3) and 6 (×1).
    bed_.Nested(73, &config::ActivitySeason::ActivityTreasurePotTable,
                "ID,Multiplier,Award,Weight,IsItem\nint32,int32,List<int32>,int32,int32\na,b,c,d,e\n,,,,\n"
                "1,0,\"2001,1\",10,1\n2,0,\"2002,1\",10,1\n3,0,\"2003,2\",10,1\n4,2,,20,0\n5,3,,20,0\n6,1,,20,0\n");
    // The cost is 10 of item 1, which is why a purse of 100 reads "100/10". The stage limits 3 and
    // 6 and the play duration come from the same table.
    bed_.Nested(
        73, &config::ActivitySeason::ActivityParameterTable,
        "sName,sValue\nstring,string\na,b\n,\nTreasurePotItem,\"1,10\"\nTreasureBowlShowFull,\"3,6\"\nTreasurePotDuration," +
            std::to_string(kDuration) + "\n");
    bed_.Nested(73, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,SysTag,Dialog\nstring,int32,List<ActivitySysTag>,string\na,b,c,d\n,,,\n"
                "ActTreasureBowl,0,Main,TreasureBowlDialog\n");
    ASSERT_TRUE(bed_.LogIn());
    // Item 1 is the cost currency that Hold fills, and 2001 to 2003 are the prizes named in the
    // Award column above.
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,ItemType\na,b\n,\n1,100\n2001,1\n2002,1\n2003,1\n");
    bed_.Agent().Get<TreasureBowlData>();
    // A fixed seed makes the draws from platform::Random the same in each run.
    platform::Random::InitState(116);
    // These flags last for the whole process, so a test that ticked "do not ask again" would
    // otherwise take the confirmation box away from the tests after it.
    TreasureBowlHelper::SkipTip = TreasureBowlHelper::SkipAutoTip = false;
    // The clock is set a minute into the season before the season is pushed, so the push arrives
    // while the season is already running.
    bed_.SetNow(kStart + 60);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 73,
                                   .ActivityID = 1073,
                                   .StartTime = static_cast<std::uint32_t>(kStart),
                                   .EndTime = static_cast<std::uint32_t>(kEnd),
                                   .ClosedTime = static_cast<std::uint32_t>(kEnd + 86400)}},
                                 true));
  }
  // Closes the boxes that open over the board before the board itself, then runs two frames, and
  // removes the package last, once the dialogs built from it have been told to close.
  void TearDown() override {
    for (const char* name :
         {"NoticeDialog", "TreasureBowlRecordDialog", "TreasureBowlProbabilityFormulaDialog", "TreasureBowlDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed_.Loop().StepFrames(2);
    TreasureBowlHelper::SkipTip = TreasureBowlHelper::SkipAutoTip = false;
    platform::UIPackage::RemovePackage(kPackage);
  }

  // Sets the owned amount of currency 1 and does not add to it: Hold(100) followed by Hold(5)
  // leaves the board showing "5/10".
  bool Hold(std::int64_t amount) {
    return bed_.Deliver("MoneyNotify",
                        R"({"isInit": true, "infoList": [{"MoneyID": 1, "Amount": )" + std::to_string(amount) + "}]}");
  }
  // The board's opened pots as the server's full list: (grid index, pot row) pairs, or indices
  // holding the row of the same id.
  bool BoardOf(const std::vector<std::pair<int, int>>& pots) {
    std::string info;
    for (const auto& [i, id] : pots) {
      info += (info.empty() ? "" : ", ") + std::string(R"({"Index": )") + std::to_string(i) + R"(, "TreasurePotID": )" +
              std::to_string(id) + "}";
    }
    // Multiplier is sent as 0 on purpose: the rate on the board must come from the pots. Board({4,
    // 6}) shows 1 + 2 + 1 = x4. With IsInit the list replaces the former one, so a following
    // Board({5, 6}) shows 1 + 3 + 1 = x5.
    return bed_.Deliver("ActivityTreasurePotNotify", R"({"TplID": 73, "Multiplier": 0, "History": [], "InfoList": [)" + info +
                                                         R"(], "ExtraAward": [], "IsInit": true})");
  }
  bool Board(const std::vector<int>& pots) {
    std::vector<std::pair<int, int>> pairs;
    for (int i : pots) pairs.emplace_back(i, i);
    return BoardOf(pairs);
  }
  // Waits for the opening task first and then for the dialog to become visible. The result is null
  // if it does not get there, so callers assert on it before use.
  std::shared_ptr<TreasureBowlDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<TreasureBowlDialog>("TreasureBowlDialog", std::any(ActParam(73, 0, 0)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return Shown<TreasureBowlDialog>("TreasureBowlDialog");
  }
  // Looks the dialog up again on each step, since it may be registered later than the call. The
  // state is tested once more after the wait, because the wait can also run out while d holds a
  // dialog that is not yet visible, or one of another type as null.
  template <class T>
  std::shared_ptr<T> Shown(const std::string& name) {
    std::shared_ptr<T> d;
    bed_.Loop().StepUntil([&] {
      d = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
      return d && d->state == ui::State::Visible;
    });
    return d && d->state == ui::State::Visible ? d : nullptr;
  }
  // The list grows over the whole test and is not emptied by reading, so the tests compare running
  // totals.
  std::vector<pbproto::ActivityTreasurePotRequest> Sent() {
    return bed_.Sent<pbproto::ActivityTreasurePotRequest>("ActivityTreasurePotRequest");
  }
  static void Tap(platform::GObject* o) { ui::testkit::Tap(o); }
  // Looks only at the latest tip, so an earlier tip with the same key does not count once another
  // has followed it.
  bool Tipped(const std::string& key) { return !DreamTreeTipBox::texts.empty() && DreamTreeTipBox::texts.back() == key; }

  ActivityTestBed bed_;
};

// Pushes one board after another and compares the rate text, the bowl's page and the change
// effect. The cases depend on their order, since the effect is expected only where the stage
// differs from the case before.
TEST_F(TreasureBowlDialogTest, TheBowlsStageFollowsTheTotalMultiplier) {
  ASSERT_TRUE(Hold(100));
  auto d = Open();
  ASSERT_TRUE(d);
  // One cell for each of the six pot rows, and one prize for each of the three rows with IsItem 1.
  EXPECT_EQ(d->_boxList->NumItems(), 6);
  EXPECT_EQ(d->_itemList->NumItems(), 3);
  EXPECT_EQ(d->_cornucopia->SelectedIndex(), 0);
  EXPECT_FALSE(d->_changVfx->Visible()) << "the first refresh plays no change";
  EXPECT_EQ(d->_chargeText->Text(), "100/10");
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  struct Case {
    std::vector<int> pots;
    std::string rate;
    int stage;
  };
  // With TreasureBowlShowFull (3, 6): 1 to 3 stage 0, 4 and 5 stage 1, 6 and more stage 2.
  const Case cases[] = {{{4}, "x3", 0},    {{4, 6}, "x4", 1},    {{5, 6}, "x5", 1},
                        {{4, 5}, "x6", 2}, {{4, 5, 6}, "x7", 2}, {{}, "x1", 0}};
  // Zero is the stage the board opened with, so the first case (x3, still stage 0) expects no
  // effect. The later changes 0 to 1, 1 to 2 and 2 to 0 bring the count of starts to 3.
  int last = 0;
  int starts = 0;
  const ui::testkit::EffectProbe fx(d->_changVfx);
  for (const Case& c : cases) {
    ASSERT_TRUE(Board(c.pots));
    bed_.Loop().StepFrames(1);
    EXPECT_EQ(d->_timesText->Text(), c.rate);
    EXPECT_EQ(d->_cornucopia->SelectedIndex(), c.stage) << c.rate;
    EXPECT_EQ(d->_changVfx->Visible(), c.stage != last) << c.rate;
    if (c.stage != last) ++starts;
    EXPECT_EQ(fx.Starts(), starts) << c.rate << ": the change effect plays from its start";
    bed_.Loop().StepFrames(90);  // the change effect ends after a second
    EXPECT_FALSE(fx.On()) << c.rate;
    last = c.stage;
  }
  // A prize found is marked among the prizes; a short purse shows the short state.
  ASSERT_TRUE(Board(std::vector<int>{2}));
  ASSERT_TRUE(Hold(5));
  bed_.Loop().StepFrames(1);
  // The prizes stand in the order of their rows, so child 1 is pot row 2, the one just found, and
  // child 0 is row 1, still missing.
  auto* second = dynamic_cast<TreasureBowlChooseItem*>(d->_itemList->GetChildAt(1));
  auto* first = dynamic_cast<TreasureBowlChooseItem*>(d->_itemList->GetChildAt(0));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->_state->SelectedIndex(), 1);
  EXPECT_EQ(first->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_chargeText->Text(), "5/10");
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
}

// The change effect's end, a second later, finds the dialog closed and gone: it does nothing.
TEST_F(TreasureBowlDialogTest, AnEffectStillPlayingWhenTheDialogGoesEndsWithIt) {
  ASSERT_TRUE(Hold(100));
  // Only a weak pointer leaves the inner block. A strong one held here would keep the dialog alive
  // and the wait for its end below would fail.
  std::weak_ptr<TreasureBowlDialog> weak;
  {
    auto d = Open();
    ASSERT_TRUE(d);
    weak = d;
    // Pots 4 and 6 give 1 + 2 + 1 = x4, which lifts the bowl from stage 0 to 1 and so starts the
    // effect that must still be running at the close.
    ASSERT_TRUE(Board({4, 6}));
    bed_.Loop().StepFrames(1);
    ASSERT_TRUE(d->_changVfx->Visible());
  }
  ui::UIHelper::CloseDialog("TreasureBowlDialog", true);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return weak.expired(); }));
  // Ninety frames go past the effect's one second, so a delayed call that had outlived the dialog
  // would run here.
  bed_.Loop().StepFrames(90);
}

TEST_F(TreasureBowlDialogTest, OpeningAPotSendsItAndOnlyAMultiplierFlies) {
  ASSERT_TRUE(Hold(100));
  auto d = Open();
  ASSERT_TRUE(d);
  TreasureBowlItem* multiplier = d->CellAt(4);
  TreasureBowlItem* prize = d->CellAt(1);
  ASSERT_TRUE(multiplier && prize);
  Tap(multiplier);
  EXPECT_TRUE(multiplier->_hammer->Visible());
  EXPECT_FALSE(multiplier->canClick);
  Tap(multiplier);  // a running sequence ignores taps
  // The pot counts as opened only after the server's push, so this wait covers the opening
  // sequence, the request and the answer. The single request found afterwards shows that the
  // second tap sent nothing.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return TreasureBowlHelper::CheckIndexIsOpened(4); }));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].TplID, 73);
  EXPECT_EQ(Sent()[0].Index(), 4);
  EXPECT_EQ(Sent()[0].ReqType, pbproto::TreasurePotReqType::TreasurePotReqOpen);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->curIndex, 4);
  // The cell's pages are 0 for closed, 1 for a prize and 2 for a multiplier; pot 4 holds the
  // multiplier 2.
  EXPECT_EQ(multiplier->_state->SelectedIndex(), 2);
  EXPECT_EQ(multiplier->_times->Text(), "x2");
  EXPECT_FALSE(multiplier->_hammer->Visible());
  EXPECT_TRUE(multiplier->_flyVfx->Visible()) << "a multiplier flies to the bowl";
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !multiplier->_flyVfx->Visible(); }));
  EXPECT_FLOAT_EQ(multiplier->_flyVfx->X(), multiplier->initPos.x) << "back at its start";
  Tap(multiplier);  // opened: ignored
  Tap(prize);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return TreasureBowlHelper::CheckIndexIsOpened(1); }));
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_EQ(prize->_state->SelectedIndex(), 1);
  EXPECT_FALSE(prize->_flyVfx->Visible()) << "a prize does not fly";
  // Short of the cost, a tap sends nothing.
  ASSERT_TRUE(Hold(9));
  // Pot 2 is still closed, so the purse of 9 against a cost of 10 is the only thing that stops
  // this tap. The 60 frames leave time for a request that would be sent after a delay.
  Tap(d->CellAt(2));
  bed_.Loop().StepFrames(60);
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(TreasureBowlDialogTest, SettlingNeedsAPrizeAndPlaysTheClearedBowlsShow) {
  ASSERT_TRUE(Hold(100));
  // Pots 4 and 5 give 1 + 2 + 3 = x6, the top stage, yet neither row is a prize, so settling must
  // be refused with a tip.
  ASSERT_TRUE(Board(std::vector<int>{4, 5}));
  auto d = Open();
  ASSERT_TRUE(d);
  Tap(d->_btnOver);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(Tipped("TreasureBowlNoOpenAwardBox")) << "multipliers only";
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(Board(std::vector<int>{4, 5, 1}));
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->_cornucopia->SelectedIndex(), 2);
  Tap(d->_btnOver);
  auto box = Shown<NoticeBoxStandIn>("NoticeDialog");
  ASSERT_TRUE(box && NoticeBoxStandIn::onOk);
  EXPECT_EQ(NoticeBoxStandIn::lastContent, "TreasureBowlTips");
  EXPECT_TRUE(Sent().empty()) << "nothing before OK";
  // The tick and OK are separate callbacks: this one only sets SkipTip, and the request goes out
  // with onOk.
  NoticeBoxStandIn::onSelect(true);
  EXPECT_TRUE(TreasureBowlHelper::SkipTip);
  NoticeBoxStandIn::onOk();
  // The settlement has arrived once the list of opened pots is empty; the checks on the show are
  // valid only after that.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return TreasureBowlHelper::GeTreasurePotInfos().empty(); }));
  bed_.Loop().StepFrames(1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].ReqType, pbproto::TreasurePotReqType::TreasurePotReqSettle);
  EXPECT_EQ(Sent()[0].Index(), 0);
  // The effect is that of the stage the settlement's refresh computes: the cleared bowl's.
  EXPECT_EQ(d->_endVfx->Url(), TreasureBowlDialog::EndVfxList[0]);
  EXPECT_TRUE(d->_endVfx->Visible());
  EXPECT_TRUE(d->_mask->Visible());
  // Grid indices start at 1, and each of the six cells must be closed again with its effect
  // playing, including those that had not been opened.
  for (int i = 1; i <= 6; ++i) {
    ASSERT_TRUE(d->CellAt(i));
    EXPECT_EQ(d->CellAt(i)->_state->SelectedIndex(), 0) << i;
    EXPECT_TRUE(d->CellAt(i)->_vfx->Visible()) << i;
  }
  EXPECT_EQ(d->_cornucopia->SelectedIndex(), 0);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !d->_mask->Visible(); }));
  EXPECT_FALSE(d->_endVfx->Visible());
  // The next settlement skips the box for the rest of the process.
  ASSERT_TRUE(Board(std::vector<int>{2}));
  bed_.Loop().StepFrames(1);
  // SkipTip is now set, so this tap sends the settlement without a box and the total rises to 2.
  Tap(d->_btnOver);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(TreasureBowlDialogTest, AutoModeStopsAtTheThirdPrize) {
  ASSERT_TRUE(Hold(1000));
  ASSERT_TRUE(Board(std::vector<int>{6}));  // pot 6 is refused by the server: keep it out of the picks
  auto d = Open();
  ASSERT_TRUE(d);
  Tap(d->_autoBtn);
  auto box = Shown<NoticeBoxStandIn>("NoticeDialog");
  ASSERT_TRUE(box && NoticeBoxStandIn::onOk);
  EXPECT_EQ(NoticeBoxStandIn::lastContent, "TreasureBowlAutoTips");
  EXPECT_EQ(NoticeBoxStandIn::lastTitle, "GlacierGroupConfirmTitle");
  EXPECT_FALSE(d->isAuto) << "nothing before OK";
  NoticeBoxStandIn::onOk();
  EXPECT_TRUE(d->isAuto);
  EXPECT_EQ(d->_autoNow->SelectedIndex(), 1);
  EXPECT_EQ(d->_autoBtn->GetController("state")->SelectedIndex(), 1);
  // Auto mode opens one pot at a time and waits for each answer, so the whole run is given up to
  // 30 seconds.
  ASSERT_TRUE(
      bed_.Loop().StepUntil([&] { return TreasureBowlHelper::CheckIsGetAllAward(d->treasureTable); }, std::chrono::seconds(30)));
  bed_.Loop().StepFrames(120);
  EXPECT_FALSE(d->isAuto) << "all three prizes found";
  EXPECT_EQ(d->_autoNow->SelectedIndex(), 0);
  EXPECT_EQ(d->_autoBtn->GetController("state")->SelectedIndex(), 0);
  const std::size_t sent = Sent().size();
  // With pot 6 already open, five closed pots remain. Three openings are enough if the prizes come
  // first, and five are needed if the multipliers 4 and 5 are drawn before the last prize.
  EXPECT_GE(sent, 3u);
  EXPECT_LE(sent, 5u);
  bed_.Loop().StepFrames(120);
  EXPECT_EQ(Sent().size(), sent) << "no further pot is chosen";
  // Short of the cost, auto mode does not start.
  ASSERT_TRUE(Hold(0));
  // Skips the box, so that the tap reaches the check of the cost directly.
  TreasureBowlHelper::SkipAutoTip = true;
  Tap(d->_autoBtn);
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(Tipped("TreasureBowlItemNotEnough"));
  EXPECT_FALSE(d->isAuto);
}

TEST_F(TreasureBowlDialogTest, ARefusedPotLeavesAutoModeWaitingUntilItsButtonStopsIt) {
  ASSERT_TRUE(Hold(1000));
  // Two prizes found and only pot 6 closed, which the server refuses.
  ASSERT_TRUE(BoardOf({{1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 4}}));
  TreasureBowlHelper::SkipAutoTip = true;
  auto d = Open();
  ASSERT_TRUE(d);
  Tap(d->_autoBtn);
  EXPECT_TRUE(d->isAuto) << "started at once without the box";
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 1; }));
  EXPECT_EQ(Sent()[0].Index(), 6);
  // Long enough for a second attempt to show: a refusal brings no push, and the push is what leads
  // to the next opening.
  bed_.Loop().StepFrames(180);
  EXPECT_EQ(Sent().size(), 1u) << "no push: no next opening";
  EXPECT_TRUE(d->isAuto) << "the mode waits";
  EXPECT_EQ(d->_autoNow->SelectedIndex(), 1);
  EXPECT_FALSE(TreasureBowlHelper::CheckIndexIsOpened(6));
  EXPECT_EQ(d->CellAt(6)->_state->SelectedIndex(), 0);
  Tap(d->_autoBtn);
  EXPECT_FALSE(d->isAuto);
  EXPECT_EQ(d->_autoNow->SelectedIndex(), 0);
}

TEST_F(TreasureBowlDialogTest, TheCountdownFormatAndThePlayWindow) {
  struct Case {
    std::int64_t left;  // seconds to the end of play at opening
    bool hourFormat;
  };
  // The two cases lie on both sides of one day: 86399 seconds read "23:59:59", and 86400 must use
  // the other format.
  for (const Case c : {Case{86399, true}, Case{86400, false}}) {
    // Play ends kDuration before the season does, so the clock is set back from that moment and
    // not from kEnd.
    bed_.SetNow(kEnd - kDuration - c.left);
    auto d = Open();
    ASSERT_TRUE(d) << c.left;
    bed_.Loop().StepFrames(1);
    const std::string text = d->_time->Content()->Text();
    EXPECT_EQ(text == "23:59:59", c.hourFormat) << c.left << " " << text;
    ui::UIHelper::CloseDialog("TreasureBowlDialog", true);
    bed_.Loop().StepFrames(2);
  }
  // Past the end of play the screen closes with the season's pages.
  bed_.SetNow(kEnd - kDuration);
  // Open() would wait for a visible dialog, which is not expected here, so the test opens it
  // directly and accepts either a dialog already gone or one in the Close state.
  auto task = ui::UIHelper::OpenDialog<TreasureBowlDialog>("TreasureBowlDialog", std::any(ActParam(73, 0, 0)));
  bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
  bed_.Loop().StepFrames(5);
  auto d = std::dynamic_pointer_cast<TreasureBowlDialog>(ui::UIDialogManager::Instance().GetDialog("TreasureBowlDialog"));
  EXPECT_TRUE(!d || d->state == ui::State::Close);
}

}  // namespace treasure_bowl_dialog_test
}  // namespace activity
