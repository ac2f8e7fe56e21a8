/*
 * Drives the companion hub end to end through the test bed: server pushes go in as JSON, the
 * dialog is opened, and the checks read its bound controls, the requests it sent and the screens
 * it opened. The fixture loads two companions and three talk lines before logging in, and each
 * test adds only the records, energy or slots it needs. Talk lines, the ten-talk choice and the
 * recorders are static and outlive a test, so the fixture resets them around each one.
 */
#include "companion/beauty/BeautyMainDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/beauty/BeautyHelper.h"
#include "companion/beauty/BeautyWidgets.h"
#include "companion/testing/CompanionTestBed.h"
#include "config/BeautyTable.h"
#include "core/GameAgent.h"
#include "data/RetiredRows.h"
#include "data/params/CompanionBeauty.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/ButtonWithRedDot.h"

namespace companion {
namespace {

class BeautyMainDialogTest : public ::testing::Test {
 protected:
  // The talk lines live in a static table, so the old ones are kept here and put back in TearDown.
  void SetUp() override {
    talkLines_ = config::ClientParameterTable::BeautyHeartTalkDesc;
    config::ClientParameterTable::BeautyHeartTalkDesc = {"Moon", "Kannon", "Other"};
    // One test ticks this static choice and another expects a request without it, so it is cleared
    // both before and after each test.
    BeautyHelper::ChooseTenTalk = false;
    bed_.AddBeautyScreens();
    // Each line is a lowest aptitude and its quality: companion 2 with 50 gets quality 2,
    // companion 1 with 150 gets quality 3.
    CompanionTestBed::LoadAptitudeQualities("0,2\n100,3\n");
    // ID,SeasonLimit,Season,Aptitude,UnlockType,UnlockValue,Name,Icon
    CompanionTestBed::LoadNamedBeauties("1,1,0,150,1,10,Ann,\n2,1,0,50,2,80,Bea,\n");
    bed_.LogIn("t-ann");
    // The recorders are compared as whole lists, so entries left from an earlier test would fail
    // the checks.
    RecordingBeautyScreen::Assigned().clear();
    RecordingOpenedScreen::Opened().clear();
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("BeautyMainDialog", true);
    // Settled before the lines are restored, so work still queued by the close runs against the
    // test's own table.
    bed_.Settle();
    config::ClientParameterTable::BeautyHeartTalkDesc = talkLines_;
    BeautyHelper::ChooseTenTalk = false;
  }
  // Settles before returning, so a test can read list cells and texts straight away.
  std::shared_ptr<BeautyMainDialog> Open() {
    auto dialog = bed_.Items().Open<BeautyMainDialog>();
    bed_.Settle();
    return dialog;
  }
  // An incremental push: companions not in the list keep their earlier record. It doesn't settle,
  // so a test with the hub already open must settle before it reads the redraw.
  void Records(const std::string& list) { bed_.Push("BeautyNotify", "{\"isInit\": false, \"infoList\": [" + list + "]}"); }
  static std::string Rec(int id, bool unlock, int intimacy, bool redPoint) {
    return "{\"ID\": " + std::to_string(id) + ", \"Knowledge\": 3, \"Intimacy\": " + std::to_string(intimacy) +
           ", \"GoodLevel\": 1, \"Unlock\": " + (unlock ? "true" : "false") +
           ", \"EncounterValue\": 0, \"HaveFunCount\": 0, \"UnlockTime\": 0, \"RedPoint\": " + (redPoint ? "true" : "false") +
           ", \"ExAptitude\": 0}";
  }
  // Money 8715 is the currency the hub counts as talk energy. Unlike the record and slot pushes,
  // this one settles itself.
  void Energy(long long amount) {
    bed_.Push("MoneyNotify",
              "{\"isInit\": false, \"infoList\": [{\"MoneyID\": 8715, \"Amount\": " + std::to_string(amount) + "}]}");
    bed_.Settle();
  }
  // The moon-elder count always belongs to companion 1, while the Kannon count stands beside the
  // list and belongs to no companion.
  void MoonElders(int count, int kannon) {
    bed_.Push("TravelNotify",
              "{\"isInit\": false, \"info\": {\"CurID\": 1, \"LastDicePoint\": 0, \"CurEvent\": 0, "
              "\"CurEventType\": 0, \"Done\": true, \"MoonElder\": [{\"BeautyId\": 1, \"Count\": " +
                  std::to_string(count) + "}], \"Kannon\": " + std::to_string(kannon) +
                  ", \"Additions\": [], \"IsPassByEvent\": false, \"TriggerByPassByEvent\": false}}");
    bed_.Settle();
  }
  // There is a single unlocked slot, so one seated Uid fills them all and an empty Uid leaves one
  // free.
  void Slots(bool full) {
    bed_.Push("StudentLearningSlotNotify", std::string("{\"IsInit\": true, \"InfoList\": [{\"Slot\": 1, \"Uid\": \"") +
                                               (full ? "L1" : "") + "\", \"Unlock\": true, \"Energy\": 0, \"UpdateTime\": 0}]}");
  }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }
  std::vector<pbproto::BeautyRequest> Requests() { return bed_.Sent<pbproto::BeautyRequest>("BeautyRequest"); }

  CompanionTestBed bed_;
  std::vector<std::string> talkLines_;
};

TEST_F(BeautyMainDialogTest, TheEnergyAreaFollowsTheTalkEnergy) {
  // Pushed before opening, so the first draw is checked; the later push to 3 checks the redraw of
  // an open hub.
  Energy(5);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_showTime->SelectedIndex(), 0);  // full: no countdown
  EXPECT_EQ(d->_showCount->Text(), "5/5");
  EXPECT_EQ(d->_btnTalk->redDot->SelectedIndex(), 1);
  Energy(3);
  EXPECT_EQ(d->_showTime->SelectedIndex(), 1);
  EXPECT_EQ(d->_showCount->Text(), "3/5");
  EXPECT_EQ(d->_btnTalk->redDot->SelectedIndex(), 0);

  // The talk effect shows with energy and a moon-elder or Kannon count.
  MoonElders(2, 0);
  // The moon-elder count is still 2 here, so the missing energy alone hides the effect.
  Energy(0);
  EXPECT_FALSE(d->_talkVfx->Visible());
  Energy(1);
  EXPECT_TRUE(d->_talkVfx->Visible());
  MoonElders(0, 0);
  // The reverse case: energy 2 with both counts at 0 keeps the effect hidden, which proves that
  // both conditions are needed.
  Energy(2);
  EXPECT_FALSE(d->_talkVfx->Visible());
}

TEST_F(BeautyMainDialogTest, TheListShowsTheCompanionsAndTheirTapsOpenTheCultivation) {
  // Both records carry a red point, so the different requests after the two taps can come only
  // from the obtained state.
  Records(Rec(1, true, 40, true) + "," + Rec(2, false, 25, true));
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->beautyIds.size(), 2u);
  EXPECT_EQ(d->beautyIds[0], 1);  // obtained first
  ASSERT_EQ(d->_showList->NumChildren(), 2);
  auto* owned = dynamic_cast<UnitBeautyShowItem*>(d->_showList->GetChildAt(0));
  auto* locked = dynamic_cast<UnitBeautyShowItem*>(d->_showList->GetChildAt(1));
  ASSERT_NE(owned, nullptr);
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(owned->_loveCount->Text(), "40");
  // A locked cell shows its intimacy against the row's UnlockValue: 25 of 80.
  EXPECT_EQ(locked->_unlockComponent->_barNum->Text(), "25/80");
  // Totals: obtained, intimacy, knowledge.
  auto* intimacy = dynamic_cast<UnitBeautyAllValueItem*>(d->_valueList->GetChildAt(1));
  ASSERT_NE(intimacy, nullptr);
  // Only obtained companions count: 40, not the 65 that adding the locked companion's 25 would
  // give.
  EXPECT_EQ(intimacy->_showCount->Text(), "40");

  // A not obtained companion opens its cultivation without a red-point request.
  Tap(locked);
  bed_.Settle();
  // The recorder writes the screen's name and the companion id it was given.
  EXPECT_EQ(RecordingBeautyScreen::Assigned(), std::vector<std::string>({"BeautyCultivateDialog|2"}));
  EXPECT_TRUE(Requests().empty());
  ui::UIHelper::CloseDialog("BeautyCultivateDialog", true);
  Tap(owned);
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  EXPECT_EQ(Requests()[0].reqType, pbproto::BeautyRequestType::BeautyReqCancelRedPoint);
  EXPECT_EQ(Requests()[0].beautyID(), 1);

  // An info push redraws the totals.
  Records(Rec(1, true, 55, false));
  // The hub redraws in its per-frame step, so the push shows only after settling.
  bed_.Settle();
  // Fetched again because a redraw may put another object at this index.
  intimacy = dynamic_cast<UnitBeautyAllValueItem*>(d->_valueList->GetChildAt(1));
  EXPECT_EQ(intimacy->_showCount->Text(), "55");
}

TEST_F(BeautyMainDialogTest, FullSlotsAskBeforeATalkUntilTheBoxIsTicked) {
  Slots(true);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // The ten-talk box is ticked first, so the flag has to survive the wait for the notice and reach
  // the request.
  Tap(d->_btnChoose);
  EXPECT_TRUE(BeautyHelper::ChooseTenTalk);
  Tap(d->_btnTalk->Content());
  bed_.Settle();
  EXPECT_EQ(RecordingNoticeDialog::Contents(), std::vector<std::string>({"StudentHaveNoBodyToSitTalkTips"}));
  // While the notice is open, nothing may have been sent.
  EXPECT_TRUE(Requests().empty());
  ASSERT_TRUE(RecordingNoticeDialog::LastSelect());
  // The tick box reports through its own callback, before the confirmation. Confirming alone would
  // send this talk but leave the next one asking again.
  RecordingNoticeDialog::LastSelect()(true);
  RecordingNoticeDialog::LastOk()();
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  ui::UIHelper::CloseDialog("NoticeDialog", true);
  bed_.Settle();
  // Ticked once: later talks go out at once.
  Tap(d->_btnTalk->Content());
  // The count covers the whole test: one request from the confirmed notice and one from this tap.
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 2));
  EXPECT_EQ(RecordingNoticeDialog::Contents().size(), 1u);
  for (const auto& req : Requests()) {
    EXPECT_EQ(req.reqType, pbproto::BeautyRequestType::BeautyReqConspire);
    EXPECT_TRUE(req.boolParam());
  }
}

TEST_F(BeautyMainDialogTest, AFreeSlotTalksAtOnceAndThePopupsShowTheirLines) {
  Slots(false);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // Gives the first talk line something to show, while Kannon stays at 0.
  MoonElders(2, 0);
  Tap(d->_btnTalk->Content());
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 1));
  EXPECT_FALSE(Requests()[0].boolParam());
  EXPECT_TRUE(RecordingNoticeDialog::Contents().empty());

  Tap(d->_btnTips);
  EXPECT_TRUE(d->_talkEffect->Visible());
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  ASSERT_EQ(d->_talkEffect->_textList->NumChildren(), 3);
  std::vector<int> pages;
  for (int i = 0; i < 3; ++i) {
    pages.push_back(dynamic_cast<UnitBeautyTalkEffectItem*>(d->_talkEffect->_textList->GetChildAt(i))->_state->SelectedIndex());
  }
  // Page 1 marks a line in effect: moon elder has a count of 2, so only the first line is lit.
  EXPECT_EQ(pages, std::vector<int>({1, 0, 0}));
  EXPECT_EQ(dynamic_cast<UnitBeautyTalkEffectItem*>(d->_talkEffect->_textList->GetChildAt(1))->_name->Text(), "Kannon");
  Tap(d->_btnSkill);
  EXPECT_TRUE(d->_addValueShow->Visible());
  EXPECT_EQ(d->_tips->SelectedIndex(), 1);
  // No companion record was pushed in this test, so no skill is active.
  EXPECT_EQ(d->_addValueShow->_activeCount->Text(), "0");

  // The red-dot button is a wrapper, so the tap goes to its content; plain buttons are tapped
  // directly.
  Tap(d->_btnTravel->Content());
  Tap(d->_btnHandBook);
  bed_.Settle();
  EXPECT_EQ(RecordingOpenedScreen::Opened(), std::vector<std::string>({"TravelDialog", "BeautyHandbookDialog"}));
}

// The companion table loaded again, and the old load's rows freed, between the drawing of the
// list and its next drawing: each cell is drawn from the new load's row of its companion.
TEST_F(BeautyMainDialogTest, ACellDrawnAfterAReloadReadsTheNewRow) {
  Records(Rec(1, true, 40, true) + "," + Rec(2, false, 25, true));
  auto d = Open();
  ASSERT_NE(d, nullptr);
  auto* owned = dynamic_cast<UnitBeautyShowItem*>(d->_showList->GetChildAt(0));
  ASSERT_TRUE(owned && owned->_aptitude);
  ASSERT_EQ(owned->_aptitude->Text(), "150");
  CompanionTestBed::LoadNamedBeauties("1,1,0,175,1,10,Ann,\n2,1,0,50,2,80,Bea,\n");
  // Frees the rows of the first load, so a cell or list still holding a pointer to one would read
  // freed memory.
  data::RetiredRows::FreeAll();
  // Redraws the cells without rebuilding the id list, so the ids alone must lead each cell to its
  // new row, 175 instead of 150.
  d->_showList->RefreshVirtualList();
  owned = dynamic_cast<UnitBeautyShowItem*>(d->_showList->GetChildAt(0));
  ASSERT_TRUE(owned && owned->_aptitude);
  EXPECT_EQ(owned->_aptitude->Text(), "175");
  // The hub's sorted list is taken again from the live rows.
  BeautyHelper::GetSortedBeautyTableInfos(bed_.Agent(), 0);
}

}  // namespace
}  // namespace companion
