/*
 * Drives the community dialog and its neighbouring entry handlers through a test home server, with
 * quest lists, quest states and reward drawing replaced by in-memory tables. A fixture installs
 * those replacements as service slots before a dialog opens, and the tests change the tables in
 * mid-test and then refresh or switch tabs to make the dialog read them again. Results are checked
 * on the dialog's controls, on the requests the server received, on the recorded click events and
 * on the list of opened URLs. Requests travel asynchronously, so a test steps frames until one
 * arrives before reading its content.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemUnlockID.h"
#include "data/params/Home.h"
#include "hero/data/HeroData.h"
#include "home/CommunityDialog.h"
#include "home/testing/SharedDialogsTestBed.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/quest.pb.h"
#include "platform/analytics/RecordingEventTracking.h"
#include "platform/engine/Application.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/testing/TapMask.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SharedCells.h"

namespace home {
namespace {

// Holds the quest tables and recorders the slots write to. The slot functions capture the fixture
// itself, so they answer from its current tables: a test edits quests_ or states_ and the next
// page refresh sees the change.
class CommunityDialogTest : public ::testing::Test {
 protected:
  // A fatal assertion here, such as a failed log-in, keeps the test body from running.
  void SetUp() override {
    platform::EventTrackingService::Install(tracking_);
    bed_.Agent().Get<hero::HeroData>();
    ASSERT_NE(bed_.Home().LogInToHome(), nullptr);
    auto& slots = widget::SharedCellServices::Get();
    slots.questsBySubType = [this](std::int32_t sub) { return quests_[sub]; };
    // A quest missing from states_ is created with state 0, which the pages treat as in progress.
    // State 1 is claimable and 2 is claimed, so a test writes just the states that differ from 0.
    slots.questState = [this](std::int32_t id) { return states_[id]; };
    // A null id list means that every quest in states_ counts; otherwise the claimable quest must
    // be in the list. Type 7 alone can yield true, so a dialog asking for another type shows no
    // dot.
    slots.hasReward = [this](std::int32_t type, const std::vector<std::int32_t>* ids) {
      for (const auto& [id, state] : states_) {
        if (state == 1 && (!ids || std::find(ids->begin(), ids->end(), id) != ids->end())) return type == 7;
      }
      return false;
    };
    // Notes the sub-type asked for, even if nothing is claimable, so a test can tell which page's
    // quests a claim covered. With states_[3004] = 1, type 7 and sub-type 2 give {3004}.
    slots.completedQuests = [this](std::int32_t type, std::int32_t, std::int32_t sub) {
      claimedSubTypes_.push_back(sub);
      std::vector<std::int32_t> out;
      for (std::int32_t id : quests_[sub]) {
        if (states_[id] == 1 && type == 7) out.push_back(id);
      }
      return out;
    };
    // Records the reward instead of drawing it. An empty shown_ therefore proves that a page
    // passed no reward to the cell.
    CommunityServices::Get().showBonus = [this](platform::GObject&, const item::ItemWrapInfo& reward, int state) {
      shown_.push_back({reward.ID(), reward.Num(), state});
    };
    config::ClientParameterTable::SurveyURL = "https://survey.example.com/q?id=5";
  }
  // SurveyURL and the tracking service are global, so they are put back to empty here to keep one
  // test's values out of the next.
  void TearDown() override {
    config::ClientParameterTable::SurveyURL.clear();
    platform::EventTrackingService::Install(nullptr);
  }
  // Reduces the event record to the good_id of this dialog's clicks, in the order they happened. A
  // missing property reads as an empty string, so events without a ui_name are filtered out.
  std::vector<std::string> GoodIds() const {
    std::vector<std::string> out;
    for (const auto& e : tracking_->Events()) {
      if (e.name == "click" && e.properties.value("ui_name", "") == "CommunityDialog")
        out.push_back(e.properties.value("good_id", ""));
    }
    return out;
  }
  // Uses EXPECT because fatal ASSERT macros need a function returning void. Callers must therefore
  // check the result for null themselves before using it.
  std::shared_ptr<CommunityDialog> OpenDialog() {
    auto dialog = bed_.Open<CommunityDialog>("CommunityDialog");
    EXPECT_TRUE(dialog && dialog->_page && dialog->_get && dialog->_clubbtn && dialog->_getRedDot);
    return dialog;
  }
  // The player's tap on a tab button.
  static void TapTab(const std::shared_ptr<widget::ButtonWithRedDot>& tab) {
    ASSERT_TRUE(tab && tab->Content());
    EXPECT_TRUE(tab->Content()->FireClick());
  }
  // A tab without a redDot object counts as having no dot.
  bool ClubDot(const CommunityDialog& d) const { return d._clubbtn->redDot && d._clubbtn->redDot->SelectedIndex() == 1; }

  struct Shown {
    std::int32_t id;
    std::int64_t num;
    int state;
  };
  std::shared_ptr<platform::RecordingEventTracking> tracking_ = std::make_shared<platform::RecordingEventTracking>();
  std::map<std::int32_t, std::vector<std::int32_t>> quests_ = {{1, {3001, 3002}}, {2, {3004}}, {3, {3005}}};
  std::map<std::int32_t, int> states_;
  std::vector<std::int32_t> claimedSubTypes_;
  std::vector<Shown> shown_;
  // Declared last and so destroyed first, while the tables and recorders that the slots refer to
  // still exist.
  SharedDialogsTestBed bed_;
};

// Follows the club dot through its two causes: no visit today, and a claimable club quest. The
// visit removes the first, and setting quest 3001 to state 1 supplies the second.
TEST_F(CommunityDialogTest, TheClubPageListsItsQuestsTracksTheOpeningAndTheVisitClearsTheDot) {
  auto dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_page->SelectedIndex(), 0);
  EXPECT_EQ(GoodIds(), std::vector<std::string>{"shequ"});
  ASSERT_NE(dialog->_clublist, nullptr);
  ASSERT_EQ(dialog->_clublist->NumItems(), 2);
  auto* first = dynamic_cast<widget::PlaycircleCampItem*>(dialog->_clublist->GetItemAt(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_id, 3001);
  EXPECT_EQ(first->_title->Text(), "Join the club");
  // Not visited today: the claim button and the club tab carry a dot.
  EXPECT_EQ(dialog->_getRedDot->SelectedIndex(), 1);
  EXPECT_TRUE(ClubDot(*dialog));

  TapTab(dialog->_quesbtn);
  TapTab(dialog->_clubbtn);  // back to the club page
  EXPECT_EQ(dialog->_page->SelectedIndex(), 0);
  dialog->OnClubVisited();  // the platform's club button reports a visit
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(CommunityDialog::Key, 0), 1);
  EXPECT_EQ(dialog->_getRedDot->SelectedIndex(), 0);
  EXPECT_FALSE(ClubDot(*dialog));
  // A claimable club quest brings the dot back.
  states_[3001] = 1;
  dialog->Refresh();
  EXPECT_TRUE(ClubDot(*dialog));

  // On the club page the button claims nothing and opens nothing.
  states_.clear();
  dialog->ClickGet();
  // Nothing is expected to arrive, so there is no condition to wait for; a fixed run of frames
  // gives an unwanted request time to show up.
  bed_.StepFrames(10);
  EXPECT_EQ(bed_.Home().Received("QuestRequest"), 0);
  EXPECT_TRUE(platform::Application::OpenedURLs().empty());
}

// Page 3 is entered three times in the sequence 3, 1, 3, 0, 3 but adds one event, and returning to
// page 0 adds none.
TEST_F(CommunityDialogTest, TheOfficialGroupPageIsReportedOncePerDialogObject) {
  auto dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  for (int page : {3, 1, 3, 0, 3}) dialog->_page->SetSelectedIndex(page);
  EXPECT_EQ(GoodIds(), (std::vector<std::string>{"shequ", "guanfangqun"}));
  dialog->Close();
  // The close takes frames to complete. Waiting until the dialog is gone ensures that the next
  // open builds a new object, whose reports start afresh.
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Dialog<CommunityDialog>("CommunityDialog"); }));
  dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->_page->SetSelectedIndex(3);
  // The recorder outlives both dialogs, so the second pair of events follows the first.
  EXPECT_EQ(GoodIds(), (std::vector<std::string>{"shequ", "guanfangqun", "shequ", "guanfangqun"}));
}

// Walks the claim button through its outcomes in one dialog, so request and URL counts add up: the
// claim is request 1, the survey is request 2 with the first URL, the empty subscription page is
// request 3 with the second URL, and the last tap is request 4 with no new URL.
TEST_F(CommunityDialogTest, AClaimableSubscriptionClaimsItsOwnSubTypeAndNothingToClaimOpensTheSurvey) {
  states_[3004] = 1;
  auto dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  TapTab(dialog->_subbtn);
  EXPECT_EQ(dialog->_page->SelectedIndex(), 1);
  EXPECT_TRUE(dialog->_canGet);
  ASSERT_FALSE(shown_.empty());
  EXPECT_EQ(shown_.back().id, 1002);
  EXPECT_EQ(shown_.back().num, 3);
  // Quest state 1 (claimable) reaches the reward cell as state 2; the two numberings differ.
  EXPECT_EQ(shown_.back().state, 2);
  dialog->ClickGet();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("QuestRequest") == 1; }));
  EXPECT_EQ(claimedSubTypes_, std::vector<std::int32_t>{2});
  auto sent = bed_.Requests<pbproto::QuestRequest>("QuestRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::QuestRequestType::QuestRequestAward);
  EXPECT_EQ(sent[0].questIDList, std::vector<std::int32_t>{3004});

  // The survey page with its quest in progress: the button tells the server and opens the survey.
  TapTab(dialog->_quesbtn);
  EXPECT_EQ(dialog->_page->SelectedIndex(), 2);
  // Quest 3005 has no entry in states_, so it reads as 0 and leaves nothing to claim.
  EXPECT_FALSE(dialog->_canGet);
  EXPECT_EQ(dialog->_get->Title(), player::UITextHelper::GetStr("CommunityDialog_2"));
  dialog->ClickGet();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("QuestRequest") == 2; }));
  sent = bed_.Requests<pbproto::QuestRequest>("QuestRequest");
  // The list of requests accumulates: index 0 is still the earlier claim, index 1 is this one.
  EXPECT_EQ(sent[1].reqType, pbproto::QuestRequestType::QuestRequestGameClub);
  EXPECT_EQ(sent[1].param1(), 5);
  EXPECT_EQ(platform::Application::OpenedURLs(), std::vector<std::string>{"https://survey.example.com/q?id=5"});

  // No subscription quest at all: the page shows nothing new and the button opens the survey.
  quests_[2].clear();
  // Selecting the tab makes the page read its quest list again, which is now empty.
  TapTab(dialog->_subbtn);
  EXPECT_FALSE(dialog->_canGet);
  dialog->ClickGet();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("QuestRequest") == 3; }));
  EXPECT_EQ(platform::Application::OpenedURLs().size(), 2u);

  // An address that is not a web page is not handed to the browser; the server is still told.
  config::ClientParameterTable::SurveyURL = "file:///etc/passwd";
  dialog->ClickGet();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("QuestRequest") == 4; }));
  EXPECT_EQ(platform::Application::OpenedURLs().size(), 2u);
}

// Covers the claimed survey first, then swaps in quest 3006, whose reward row lacks a full pair.
// The missing reward affects the drawing alone: the quest can still be claimed, from its cell.
TEST_F(CommunityDialogTest, TheSurveyPageShowsItsStateAndARewardListWithoutACountShowsNoReward) {
  states_[3005] = 2;
  auto dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  TapTab(dialog->_quesbtn);
  EXPECT_EQ(dialog->_page->SelectedIndex(), 2);
  EXPECT_TRUE(dialog->_getedimg->Visible());
  EXPECT_FALSE(dialog->_get->Visible());
  ASSERT_EQ(dialog->_questlist->NumItems(), 1);
  ASSERT_FALSE(shown_.empty());
  EXPECT_EQ(shown_.back().id, 1001);
  // The claimed quest state 2 arrives at the cell as reward state 1, the mirror of the claimable
  // case.
  EXPECT_EQ(shown_.back().state, 1);

  quests_[3] = {3006};
  states_[3006] = 1;
  // Drops the rewards recorded so far, so that the emptiness check below speaks for this refresh
  // alone.
  shown_.clear();
  dialog->Refresh();
  EXPECT_TRUE(dialog->_canGet);
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(dialog->_get->Title(), player::UITextHelper::GetStr("CommunityDialog_3"));
  // A tap on the claimable reward cell claims the survey's quests.
  platform::GObject* cell = dialog->_questlist->GetItemAt(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->FireClick());
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("QuestRequest") == 1; }));
  EXPECT_EQ(claimedSubTypes_, std::vector<std::int32_t>{3});
  EXPECT_EQ(bed_.Requests<pbproto::QuestRequest>("QuestRequest")[0].questIDList, std::vector<std::int32_t>{3006});

  // A tap outside the dialog must close it, again over several frames.
  ASSERT_TRUE(ui::testkit::TapMask());
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Dialog<CommunityDialog>("CommunityDialog"); }));
}

// Checks the online awards, the altar's dot and the contract's lock in turn, each driven by
// messages pushed from the test server.
TEST_F(CommunityDialogTest, OnlineAwardsAltarDotAndContractSeason) {
  core::GameAgent& agent = bed_.Agent();
  EXPECT_TRUE(OnlineRewardHelper::CanShowOnlineAward(agent));
  bed_.Home().Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 125, "SubType": 1, "Value": 1}]})");
  // One of the two day-1 counters is now 1, yet the other still reads 0, so an award remains to be
  // claimed.
  EXPECT_TRUE(OnlineRewardHelper::CanShowOnlineAward(agent));
  bed_.Home().Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 125, "SubType": 2, "Value": 1}]})");
  EXPECT_FALSE(OnlineRewardHelper::CanShowOnlineAward(agent));  // day 2's award does not count
  OnlineRewardHelper::SendOnlineRewardRequest(agent, 2);
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("OnlineAwardRequest") == 1; }));
  EXPECT_EQ(bed_.Requests<pbproto::OnlineAwardRequest>("OnlineAwardRequest")[0].Id, 2);

  auto altar = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::HeroAltar, 0);
  ASSERT_NE(altar, nullptr);
  ASSERT_TRUE(bed_.StepUntil([&] { return altar->IsUnlock(); }));
  EXPECT_FALSE(altar->RDValueSelf);
  bed_.Home().Push("AltarNotify", R"({"Level": 100, "Grade": 3, "Weapon": "", "Clothes": "", "Pants": "", "Shoe": ""})");
  bed_.Home().Push("AltarCellNotify",
                   R"({"isInit": true, "infoList": [{"CellID": 1, "State": "AltarCellStateUnlocked", "StateEndTime": 0}]})");
  // An unlocked cell raises the altar's dot; the same cell pushed as unlocking takes it down
  // again.
  ASSERT_TRUE(bed_.StepUntil([&] { return altar->RDValueSelf; }));
  bed_.Home().Push("AltarCellNotify",
                   R"({"isInit": true, "infoList": [{"CellID": 1, "State": "AltarCellStateUnlocking", "StateEndTime": 0}]})");
  ASSERT_TRUE(bed_.StepUntil([&] { return !altar->RDValueSelf; }));

  // The contract's row asks for chapter 99; only the season counts.
  auto contract = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::ArtifactContract, 0);
  ASSERT_NE(contract, nullptr);
  // Lets the entry update for some frames first, so that the locked result isn't just its initial
  // value.
  bed_.StepFrames(10);
  EXPECT_FALSE(contract->IsUnlock());
  bed_.Home().Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "level": 12,
      "seasonID": 2, "vipLevel": 3}})");
  ASSERT_TRUE(bed_.StepUntil([&] { return contract->IsUnlock(); }));
}

}  // namespace
}  // namespace home
