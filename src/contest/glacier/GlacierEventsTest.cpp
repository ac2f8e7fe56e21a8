// The glacier cell taps and event dialogs on the home test bed against the local game server
// (testdata/server/glacier.json), played as a player taps: the tap rule and its tips, the buff
// choice with its refreshes and adverts, the single buff, the gift, the recover icon and a random
// cell that the server turns into a battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/modes/BattleSettingServices.h"
#include "config/BuffTable.h"
#include "config/GlacierEvent.h"
#include "config/GlacierEventRandomTable.h"
#include "contest/glacier/GlacierData.h"
#include "contest/glacier/GlacierEventDialogs.h"
#include "contest/glacier/GlacierEventHandler.h"
#include "contest/glacier/GlacierHelper.h"
#include "contest/glacier/GlacierScreens.h"
#include "contest/testing/GlacierTestBed.h"
#include "data/params/ContestGlacier.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroTestBed.h"
#include "modes/ModesModule.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/AdditionData.h"
#include "player/testing/PlayerTestBed.h"
#include "sdk/ADSDKHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapMask.h"

namespace contest {
namespace detail_GlacierEventsTest {

// A rewarded video that ends at once: earned, not earned, or refused before it starts.
class GlacierTestVideoAd : public sdk::VideoAd {
 public:
  void Init() override {}
  sdk::AdStatus status() const override { return sdk::AdStatus::Close; }
  const std::string& Error() const override { return error_; }
  // Read once the advert is over, so a test sets earned before it clicks.
  bool result() const override { return earned; }
  bool IsShow() const override { return false; }
  bool Show(std::string_view) override {
    // Counted before the refusal, so shows also includes adverts that did not start.
    ++shows;
    return accepts;
  }
  void Destroy() override {}
  bool earned = true;
  bool accepts = true;
  int shows = 0;

 private:
  std::string error_;
};

}  // namespace detail_GlacierEventsTest

namespace {

using detail_GlacierEventsTest::GlacierTestVideoAd;
using EvReq = pbproto::GlacierRequestType;
// State numbers for PushState: 1 is an open event, so only its own cell answers; 2 is a finished
// event, whose cell stays the current one.
constexpr std::int32_t kEventsSelected = 1;
constexpr std::int32_t kEventsDone = 2;

class GlacierEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The SDK object is shared by the whole process, so its advert is kept here and put back in
    // TearDown.
    savedAd_ = sdk::AdSDK::Instance().videoAd;
    sdk::AdSDK::Instance().videoAd = ad_;
    RegisterGlacierScreens();
    std::vector<ui::DialogType> types = GlacierDialogTypes();
    // The battle handler opens this line-up dialog when no hero is seated, so it is registered
    // beside the glacier ones.
    types.push_back(ui::MakeDialogType<modes::GlacierGroupDialog>("GlacierGroupDialog"));
    ui::UIDialogManager::Instance().RegisterAllDialog(types);
    // This text forms the button titles: refreshes left, then the season's total, as in "1/1".
    player::PlayerTestBed::LoadTexts("AdRefreshWithCount,{0}/{1}\n");
    // 503 is the third buff that cell 10002 offers. 504 arrives with the refresh together with
    // 505, which has no row here on purpose of no other test, so its item is built without a
    // config row.
    player::LoadCsvText(
        config::BuffTable::Instance(),
        "ID,Icon,@Name,@Desc\nint32,string,string,string\na,b,c,d\n,,,\n"
        "501,ui://b/501,Frost,Cold\n502,ui://b/502,Fire,Hot\n503,ui://b/503,Wind,Fast\n504,ui://b/504,Rock,Hard\n");
    // Option 901 has an empty cost and can be taken; 902 asks for more than the test player owns.
    player::LoadCsvText(config::GlacierEventRandomTable::Instance(),
                        "ID,Cost,EventID,@Desc,@Tip\nint32,list<int32>,int32,string,string\na,b,c,d,e\n,,,,\n"
                        "901,,101,Free way,Nothing\n902,\"1001,500\",101,Paid way,500 gold\n");
    effectId_ =
        GlacierEventHandler::SubscribePlayEffect([this](const std::string& name, pbproto::GlacierCellPos pos, float, bool) {
          effects_.push_back({name, pos});
        });
    // Placed last because a failed assertion ends SetUp while TearDown still runs; by now the
    // saved advert and the subscription id it needs are set.
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(bed_.LoadSeason());
  }
  void TearDown() override {
    // The callback captures this fixture, so it must leave the static subscriber map before the
    // fixture is destroyed.
    GlacierEventHandler::UnsubscribePlayEffect(effectId_);
    sdk::AdSDK::Instance().videoAd = savedAd_;
    config::BuffTable::Instance().Unload();
    config::GlacierEventRandomTable::Instance().Unload();
  }
  GlacierData& Data() { return bed_.Glacier(); }
  // In this season's data an index is the row times 10000 plus the column: 10002 is at {2, 1} and
  // 20001 at {1, 2}. The tap goes straight to the tap rule, without the board panel.
  void Tap(std::int32_t index) { GlacierEventHandler::TryHandle(Data().SeasonInfo.GetCell(index)); }
  // The cell requests after the season's own, as (type, index, param1).
  std::vector<std::tuple<EvReq, std::int32_t, std::int32_t>> Requests() {
    std::vector<std::tuple<EvReq, std::int32_t, std::int32_t>> out;
    for (const auto& r : bed_.SentCells()) {
      if (r.reqType != EvReq::GlacierRequestRest) out.emplace_back(r.reqType, r.index, r.param1());
    }
    return out;
  }
  // Waits for at least n requests, so a test that must rule out an extra one steps more frames and
  // then compares the exact count.
  bool WaitRequests(std::size_t n) {
    return bed_.StepUntil([&] { return Requests().size() >= n; });
  }
  std::string LastTip() {
    // Tips pile up in a static list, and an old one would end this wait at once, so tests clear
    // the list before expecting the next. If none comes the result is an empty string.
    bed_.StepUntil([] { return !GlacierTestBed::Tips().empty(); });
    return GlacierTestBed::Tips().empty() ? std::string() : GlacierTestBed::Tips().back();
  }
  // Taps the confirmation's button once it shows.
  void Confirm() {
    // A fatal assertion here ends only this helper, not the calling test, which goes on to its own
    // checks.
    auto confirm = bed_.Visible<GlacierConfirmDialog>(GlacierConfirmDialog::DialogName);
    ASSERT_TRUE(confirm);
    ASSERT_TRUE(confirm->_btnConfirm);
    confirm->_btnConfirm->FireClick();
  }
  // Opens the buff choice of cell 10002 as a player does: tap, confirm, the server opens it.
  std::shared_ptr<GlacierBuffDialog> OpenBuffChoice() {
    Tap(10002);
    Confirm();
    // May be null if the choice did not open, so callers assert on it before use.
    return bed_.Visible<GlacierBuffDialog>(GlacierBuffDialog::DialogName);
  }

  GlacierTestBed bed_;
  // Shared with the SDK, so a test can change the advert's outcome or read its count while it is
  // installed.
  std::shared_ptr<GlacierTestVideoAd> ad_ = std::make_shared<GlacierTestVideoAd>();
  std::shared_ptr<sdk::VideoAd> savedAd_;
  std::int32_t effectId_ = 0;
  std::vector<std::pair<std::string, pbproto::GlacierCellPos>> effects_;
};

TEST_F(GlacierEventsTest, AnOpenEventAnswersOnlyItsOwnCellAndResumesWithoutConfirmation) {
  bed_.PushState(10002, kEventsSelected, {});
  Tap(10001);
  EXPECT_EQ(LastTip(), "GlacierEventNotFinishTip");
  // Without this, the tip from the refused tap would still be in the list for later checks.
  GlacierTestBed::Tips().clear();
  Tap(10002);
  auto buffs = bed_.Visible<GlacierBuffDialog>(GlacierBuffDialog::DialogName);
  ASSERT_TRUE(buffs) << "resumed straight into the choice";
  EXPECT_TRUE(bed_.Closed(GlacierConfirmDialog::DialogName));
  EXPECT_EQ(buffs->_list->NumItems(), 3);
  // The selection belongs to the confirmation, which a resume skips, and the done request waits
  // for a choice, so nothing has been sent yet.
  EXPECT_TRUE(Requests().empty());
}

TEST_F(GlacierEventsTest, RowsAtOrBelowAreIgnoredAndAFarCellIsRefused) {
  // With 10002 finished and current, both cells of row 1 fail the check for a higher row and are
  // dropped before any tip.
  bed_.PushState(10002, kEventsDone, {10002});
  Tap(10001);
  Tap(10002);
  // Gives a wrongly raised tip or dialog a few frames to appear before its absence is checked.
  bed_.StepFrames(5);
  EXPECT_TRUE(GlacierTestBed::Tips().empty()) << "silently ignored";
  EXPECT_TRUE(bed_.Closed(GlacierConfirmDialog::DialogName));
  // Row 3 is above the current row, so the tap passes the row check and is refused by the access
  // check, this time with a tip.
  Tap(30001);
  EXPECT_EQ(LastTip(), "GlacierInaccessibleTip");
  EXPECT_TRUE(bed_.Closed(GlacierConfirmDialog::DialogName));
  // A neighbour of the next row opens its confirmation; the mask closes it and sends nothing.
  Tap(20002);
  auto confirm = bed_.Visible<GlacierConfirmDialog>(GlacierConfirmDialog::DialogName);
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->_title->Text(), "Try?");
  EXPECT_EQ(confirm->_btnConfirm->Title(), "Go");
  ASSERT_TRUE(ui::testkit::TapMask());
  EXPECT_TRUE(bed_.Closed(GlacierConfirmDialog::DialogName));
  bed_.StepFrames(5);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(GlacierEventsTest, OneBuffIsTakenAtOnceAndAGiftOnlyOpens) {
  bed_.PushState(10002, kEventsDone, {10002});
  Tap(20001);
  Confirm();
  ASSERT_TRUE(WaitRequests(2));
  // The order matters: the confirmation sends the selection first, and only then does its step
  // send the done request, with position 0 for the single buff.
  EXPECT_EQ(Requests(), (std::vector<std::tuple<EvReq, std::int32_t, std::int32_t>>{{EvReq::GlacierRequestSelected, 20001, 0},
                                                                                    {EvReq::GlacierRequestDone, 20001, 0}}));
  // Its row shows the award notice, whose closing plays the buff effect.
  auto award = bed_.Visible<GlacierAwardDialog>(GlacierAwardDialog::DialogName);
  ASSERT_TRUE(award);
  EXPECT_TRUE(bed_.Closed(GlacierBuffDialog::DialogName)) << "no list for one buff";
  EXPECT_EQ(award->_icon->Url(), "ui://b/501");
  // The request is already out, but this row shows a notice, so the effect has to wait for the
  // notice to close.
  EXPECT_TRUE(effects_.empty());
  ASSERT_TRUE(ui::testkit::TapMask());
  ASSERT_TRUE(bed_.StepUntil([&] { return !effects_.empty(); }));
  EXPECT_EQ(effects_.front().first, config::ClientParameterTable::GlacierBuffEffect);
  EXPECT_EQ(effects_.front().second, (pbproto::GlacierCellPos{1, 2}));

  // A gift before the first choice: its confirmation sends only the selection; once open, a tap
  // on it does nothing.
  bed_.PushState(0, 0, {});
  Tap(10003);
  Confirm();
  ASSERT_TRUE(WaitRequests(3));
  EXPECT_EQ(Requests().back(), (std::tuple<EvReq, std::int32_t, std::int32_t>{EvReq::GlacierRequestSelected, 10003, 0}));
  bed_.PushState(10003, kEventsSelected, {});
  Tap(10003);
  EXPECT_TRUE(bed_.Closed(GlacierConfirmDialog::DialogName));
  bed_.StepFrames(5);
  // Still the three requests from before: a resumed gift neither confirms nor sends.
  EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(GlacierEventsTest, TheBuffChoiceRefreshesOnceByAdvertAndThenRefusesWithItsTip) {
  auto buffs = OpenBuffChoice();
  ASSERT_TRUE(buffs);
  EXPECT_EQ(Requests().front(), (std::tuple<EvReq, std::int32_t, std::int32_t>{EvReq::GlacierRequestSelected, 10002, 0}));
  // No extra allowance and nothing used gives 0 + 1 - 0 = 1 refresh left out of 0 + 1 = 1.
  EXPECT_EQ(buffs->_adBtn->Title(), "1/1");
  EXPECT_EQ(buffs->_refreshBtn->Title(), "1/1");
  EXPECT_EQ(buffs->_adState->SelectedIndex(), 2) << "an advert pays";
  EXPECT_EQ(buffs->_adTip->SelectedIndex(), 4);
  ASSERT_TRUE(ui::testkit::TapMask());
  bed_.StepFrames(3);
  EXPECT_EQ(buffs->state, ui::State::Visible) << "only a choice closes it";

  // The advert is watched: the refresh is asked and the server's new buffs are shown.
  buffs->_adBtn->FireClick();
  // The list shrinks from three buffs to two only when the server's answer arrives, so this waits
  // for the whole round trip.
  ASSERT_TRUE(bed_.StepUntil([&] { return buffs->_list->NumItems() == 2; }));
  EXPECT_EQ(ad_->shows, 1);
  EXPECT_EQ(Requests().back(), (std::tuple<EvReq, std::int32_t, std::int32_t>{EvReq::GlacierRequestRefrsh, 10002, 0}));
  // 505 is kept although the buff table has no row for it: the ids come from the server and are
  // not filtered by the table.
  EXPECT_EQ(buffs->buffIds, (std::vector<std::int32_t>{504, 505}));
  // One refresh is now used: 0 + 1 - 1 = 0 left, and the total stays 1.
  EXPECT_EQ(buffs->_adBtn->Title(), "0/1");
  EXPECT_EQ(buffs->_adState->SelectedIndex(), 3);
  EXPECT_EQ(buffs->_adTip->SelectedIndex(), 2);
  // The other button follows the same rule, so it shows the tip too instead of starting an advert.
  buffs->_refreshBtn->FireClick();
  EXPECT_EQ(LastTip(), "AdExtraCntTip");
  EXPECT_EQ(ad_->shows, 1) << "no second advert";
}

TEST_F(GlacierEventsTest, AFailedAdvertShowsItsTipAndARefusedOneSendsNothing) {
  auto buffs = OpenBuffChoice();
  ASSERT_TRUE(buffs);
  const std::size_t before = Requests().size();
  // The advert plays to its end but earns nothing, which is answered with a tip.
  ad_->earned = false;
  buffs->_adBtn->FireClick();
  EXPECT_EQ(LastTip(), "AdLookFailture");
  GlacierTestBed::Tips().clear();
  // The advert now refuses to start, which must stay silent, unlike the unearned one above.
  ad_->accepts = false;
  buffs->_refreshBtn->FireClick();
  bed_.StepFrames(10);
  // One advert played and one refused; both tries are counted.
  EXPECT_EQ(ad_->shows, 2);
  EXPECT_TRUE(GlacierTestBed::Tips().empty());
  EXPECT_EQ(Requests().size(), before) << "no refresh asked";
}

TEST_F(GlacierEventsTest, AdFreeRefreshesSkipTheAdvertAndAnUsedUpExtraAllowanceDoesNothing) {
  // Getting the node creates it, so it exists before the push that fills it.
  bed_.Agent().Get<player::AdditionData>();
  bed_.Push("AdditionNotify",
            R"({"isInit": true, "infoList": [{"additionType": "AdditionAdFree", "additionID": 0, "value": 1}]})");
  auto buffs = OpenBuffChoice();
  ASSERT_TRUE(buffs);
  EXPECT_EQ(buffs->_adState->SelectedIndex(), 1) << "free";
  EXPECT_EQ(buffs->_adTip->SelectedIndex(), 1);
  buffs->_refreshBtn->FireClick();
  ASSERT_TRUE(WaitRequests(2));
  EXPECT_EQ(Requests().back(), (std::tuple<EvReq, std::int32_t, std::int32_t>{EvReq::GlacierRequestRefrsh, 10002, 0}));
  EXPECT_EQ(ad_->shows, 0) << "no advert";

  // Two extra refreshes, three used: none left, and a tap neither plays nor tips.
  bed_.Push("AdditionNotify",
            R"({"isInit": true, "infoList": [{"additionType": "AdditionADExtra", "additionID": 0, "value": 2}]})");
  bed_.Push("GlacierSeasonNotify", R"({"season": 3, "endTime": 1798600000, "adTimes": 3, "isInit": false})");
  // Both pushes must have arrived for this title: 2 + 1 - 3 = 0 left out of 2 + 1 = 3. Waiting for
  // it makes the checks below read settled state.
  ASSERT_TRUE(bed_.StepUntil([&] { return buffs->_adBtn->Title() == "0/3"; }));
  EXPECT_EQ(buffs->_adState->SelectedIndex(), 0);
  EXPECT_EQ(buffs->_adTip->SelectedIndex(), 0);
  GlacierTestBed::Tips().clear();
  const std::size_t before = Requests().size();
  buffs->_adBtn->FireClick();
  bed_.StepFrames(5);
  // Silence is particular to a player with an extra allowance; without one, the same tap shows
  // AdExtraCntTip.
  EXPECT_TRUE(GlacierTestBed::Tips().empty());
  EXPECT_EQ(Requests().size(), before);
  EXPECT_EQ(ad_->shows, 0);
}

TEST_F(GlacierEventsTest, TheRefreshCountHoldsServerCountsAtTheEndsOfTheRange) {
  // The extra allowance and the watched adverts may be any int32: the refreshes left are held to
  // the int32 range instead of overflowing.
  struct Case {
    const char* what;
    const char* extra;
    const char* adTimes;
    const char* title;
  } cases[] = {
      {"the largest allowance, none used", "2147483647", "0", "2147483647/2147483647"},
      {"the largest allowance, a negative count used", "2147483647", "-2147483648", "2147483647/2147483647"},
      {"none, the largest count used", "0", "2147483647", "0/1"},
  };
  bed_.Agent().Get<player::AdditionData>();
  // One dialog stays open through the cases, so the title has to follow each push without being
  // reopened.
  auto buffs = OpenBuffChoice();
  ASSERT_TRUE(buffs);
  // The sums behind the titles: 2147483647 + 1 - 0 is one over the int32 maximum and is held to
  // 2147483647; with -2147483648 used it would be 4294967296 and is held too; 0 + 1 - 2147483647
  // is negative and becomes 0. The total on the right is held the same way.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bed_.Push("AdditionNotify",
              std::string(R"({"isInit": true, "infoList": [{"additionType": "AdditionADExtra", "additionID": 0, "value": )") +
                  c.extra + "}]}");
    bed_.Push("GlacierSeasonNotify",
              std::string(R"({"season": 3, "endTime": 1798600000, "adTimes": )") + c.adTimes + R"(, "isInit": false})");
    EXPECT_TRUE(bed_.StepUntil([&] { return buffs->_adBtn->Title() == c.title; })) << buffs->_adBtn->Title();
  }
}

TEST_F(GlacierEventsTest, ChoosingTheThirdBuffSendsItsPositionClosesAndPlaysTheEffectTwice) {
  auto buffs = OpenBuffChoice();
  ASSERT_TRUE(buffs);
  auto* third = dynamic_cast<GlacierBuffItem*>(buffs->_list->GetItemAt(2));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->_name->Text(), "Wind");
  EXPECT_TRUE(third->FireClick());
  ASSERT_TRUE(WaitRequests(2));
  // The last value is the position, 2, not the buff id 503.
  EXPECT_EQ(Requests().back(), (std::tuple<EvReq, std::int32_t, std::int32_t>{EvReq::GlacierRequestDone, 10002, 2}));
  EXPECT_TRUE(bed_.Closed(GlacierBuffDialog::DialogName));
  ASSERT_EQ(effects_.size(), 2u) << "once from the choice, once from the close action";
  for (const auto& e : effects_) EXPECT_EQ(e.second, (pbproto::GlacierCellPos{2, 1}));
}

TEST_F(GlacierEventsTest, ARecoverRowBelowOneCostsHealth) {
  GlacierEventHandler* recover = GlacierEventHandler::Get(pbproto::GlacierEventType::GlacierEventRecover);
  ASSERT_NE(recover, nullptr);
  // The row of this cell has Param1 below 1, so both the icon and the effect must be the loss
  // ones.
  GlacierCellRef cell = Data().SeasonInfo.GetCell(30001);
  ASSERT_TRUE(cell && cell->GetEventConfig());
  EXPECT_EQ(recover->GetAwardIcon(*cell, *cell->GetEventConfig()), config::ClientParameterTable::GlacierAwardIconBloodLoss);
  // Called directly as a resume, past the tap rule and the confirmation. The effect plays before
  // the call returns, so no frames are stepped.
  recover->HandleEvent(cell, false);
  ASSERT_EQ(effects_.size(), 1u);
  EXPECT_EQ(effects_.front().first, config::ClientParameterTable::GlacierBloodLossEffect);
  // Kinds 1 to 7 each need a handler that reports its own kind, and 8 must have none; a new kind
  // means changing this range and the check after it.
  for (std::int32_t kind = 1; kind <= 7; ++kind) {
    ASSERT_NE(GlacierEventHandler::Get(static_cast<pbproto::GlacierEventType>(kind)), nullptr) << kind;
    EXPECT_EQ(static_cast<std::int32_t>(GlacierEventHandler::Get(static_cast<pbproto::GlacierEventType>(kind))->GetEventType()),
              kind);
  }
  EXPECT_EQ(GlacierEventHandler::Get(static_cast<pbproto::GlacierEventType>(8)), nullptr);
}

TEST_F(GlacierEventsTest, ARandomCellTurnedIntoABattleOpensThePreview) {
  modes::InstallModeSlots();
  bed_.Agent().Get<hero::HeroPlanData>();  // the plan node, made at the game's preload
  // Seats one hero in the plan; with nobody seated the battle handler would open the line-up
  // instead of the preview.
  bed_.Push("PlanNotify", "{\"isInit\": true, \"infoList\": [{\"PlanID\": 2, \"HeroUidList\": [\"a\"], \"heroList\": [" +
                              hero::HeroTestBed::Hero("a", 101, 5, 1) + "]}]}");
  bed_.PushState(10002, kEventsDone, {10002});
  Tap(20002);
  Confirm();
  auto random = bed_.Visible<GlacierRandomDialog>(GlacierRandomDialog::DialogName);
  ASSERT_TRUE(random);
  EXPECT_EQ(random->_title->Text(), "Chance");
  ASSERT_EQ(random->_list->NumItems(), 2);
  // The paid option is out of reach: the item's sources open instead of a request.
  auto* paid = dynamic_cast<GlacierRandomItem*>(random->_list->GetItemAt(1));
  ASSERT_NE(paid, nullptr);
  EXPECT_EQ(paid->_tip->Text(), "500 gold");
  paid->_btnSelect->FireClick();
  bed_.StepFrames(5);
  // The one request is the selection from the confirmation; the unpaid option added none.
  EXPECT_EQ(Requests().size(), 1u);
  auto* free = dynamic_cast<GlacierRandomItem*>(random->_list->GetItemAt(0));
  ASSERT_NE(free, nullptr);
  // The server answers this choice by changing the cell's record into a battle, which is what
  // brings up the preview below.
  free->_btnSelect->FireClick();
  ASSERT_TRUE(WaitRequests(2));
  EXPECT_EQ(Requests().back(), (std::tuple<EvReq, std::int32_t, std::int32_t>{EvReq::GlacierRequestDone, 20002, 0}));
  auto preview = bed_.Visible<GlacierChallengeDialog>(GlacierChallengeDialog::DialogName);
  ASSERT_TRUE(preview) << "the battle's step takes over";
  EXPECT_TRUE(bed_.Closed(GlacierRandomDialog::DialogName));
  EXPECT_EQ(preview->awards.size(), 1u);
  EXPECT_EQ(preview->cellInfo->index, 20002);
  // The installed mode and hero services outlive the fixture, so they are reset here for the tests
  // that follow.
  battle::BattleSettingServices::Install(nullptr);
  hero::HeroServices::Reset();
}

// A second tap while a dialog closes (its closing takes at least a frame, longer with its "out"
// transition) finds the record already handed on: the selection, the buff choice and the battle
// start are each sent once.
TEST_F(GlacierEventsTest, ASecondTapWhileTheDialogClosesSendsNothingMore) {
  bed_.PushState(10002, kEventsDone, {10002});
  Tap(20002);
  auto confirm = bed_.Visible<GlacierConfirmDialog>(GlacierConfirmDialog::DialogName);
  ASSERT_TRUE(confirm && confirm->_btnConfirm);
  confirm->_btnConfirm->FireClick();
  // No frame passes between the two clicks, so the dialog is still there to receive the second.
  confirm->_btnConfirm->FireClick();
  bed_.StepFrames(5);
  EXPECT_EQ(Requests(), (std::vector<std::tuple<EvReq, std::int32_t, std::int32_t>>{{EvReq::GlacierRequestSelected, 20002, 0}}));

  // The confirmed cell has no bearing on the next part: with no current cell, row 1 can be entered
  // again.
  bed_.PushState(0, 0, {});
  auto buffs = OpenBuffChoice();
  ASSERT_TRUE(buffs);
  auto* first = dynamic_cast<GlacierBuffItem*>(buffs->_list->GetItemAt(0));
  auto* second = dynamic_cast<GlacierBuffItem*>(buffs->_list->GetItemAt(1));
  ASSERT_TRUE(first && second);
  // The effects are counted from here on, for this choice alone.
  effects_.clear();
  EXPECT_TRUE(first->FireClick());
  // A different buff on purpose: if the second tap got through, a request with position 1 would
  // show it.
  EXPECT_TRUE(second->FireClick());
  // The three are the selection of 20002, the selection of 10002 and the done request of 10002.
  ASSERT_TRUE(WaitRequests(3));
  bed_.StepFrames(5);
  EXPECT_EQ(Requests().size(), 3u);
  EXPECT_EQ(Requests().back(), (std::tuple<EvReq, std::int32_t, std::int32_t>{EvReq::GlacierRequestDone, 10002, 0}));
  EXPECT_EQ(effects_.size(), 2u) << "the choice's effect and the close action's, once each";

  modes::InstallModeSlots();
  bed_.Agent().Get<hero::HeroPlanData>();
  bed_.Push("PlanNotify", "{\"isInit\": true, \"infoList\": [{\"PlanID\": 2, \"HeroUidList\": [\"a\"], \"heroList\": [" +
                              hero::HeroTestBed::Hero("a", 101, 5, 1) + "]}]}");
  // Makes 20002 the current cell, so 30002 in the next row can be entered; being a battle, it
  // opens the preview with no confirmation.
  bed_.PushState(20002, kEventsDone, {10002, 20002});
  Tap(30002);
  auto preview = bed_.Visible<GlacierChallengeDialog>(GlacierChallengeDialog::DialogName);
  ASSERT_TRUE(preview && preview->_btnChallenge);
  preview->_btnChallenge->FireClick();
  preview->_btnChallenge->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Home().Game().ReceivedOf("BattleStartRequest").empty(); }));
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.Home().Game().ReceivedOf("BattleStartRequest").size(), 1u) << "one battle";
  EXPECT_EQ(Requests().back(), (std::tuple<EvReq, std::int32_t, std::int32_t>{EvReq::GlacierRequestSelected, 30002, 0}));
  // The three from before and the battle cell's selection, which the second click did not repeat.
  EXPECT_EQ(Requests().size(), 4u);
  battle::BattleSettingServices::Install(nullptr);
  hero::HeroServices::Reset();
}

}  // namespace
}  // namespace contest
