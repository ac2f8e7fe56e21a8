// The team adventure's main page on the activity test bed against the local game server: the
// phase pages and countdown texts, the enter-exploration button by phase and team, the side
// buttons, the team notices when a team is created, joined or left, and the ranking-row taps.
#include "activity/adventure/team/BambooSwordDialog.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "activity/ActivityPages.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/TemplateRankItem.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/BambooSwordTeamScreens.h"
#include "activity/adventure/team/testing/TeamAdventureTestBed.h"
#include "data/params/ActivityAdventure.h"
#include "net/messages/rank.pb.h"
#include "net/messages/teamadv.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace activity {
namespace bamboo_sword_dialog_test {

using Bed = TeamAdventureTestBed;

// The main page, noting what it holds when it is first shown, before any frame of it has run.
class NotingPage : public BambooSwordDialog {
 public:
  void OnShow() override {
    BambooSwordDialog::OnShow();
    if (shows++ > 0) return;
    openAtShow = _isOpen;
    pageAtShow = _state ? _state->SelectedIndex() : -1;
  }
  int shows = 0;
  bool openAtShow = false;
  int pageAtShow = -1;
};

class BambooSwordDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = {config::ClientParameterTable::BambooSwordTeamTimeFormat, config::ClientParameterTable::BambooSwordOpenTimeFormat,
              config::ClientParameterTable::BambooSwordOpenTimeFormat2, config::ClientParameterTable::BambooSwordShowTimeFormat};
    config::ClientParameterTable::BambooSwordTeamTimeFormat = "team {0}";
    config::ClientParameterTable::BambooSwordOpenTimeFormat = "open {0}";
    config::ClientParameterTable::BambooSwordOpenTimeFormat2 = "opens {0}";
    config::ClientParameterTable::BambooSwordShowTimeFormat = "show {0}";
  }
  void TearDown() override {
    config::ClientParameterTable::BambooSwordTeamTimeFormat = saved_[0];
    config::ClientParameterTable::BambooSwordOpenTimeFormat = saved_[1];
    config::ClientParameterTable::BambooSwordOpenTimeFormat2 = saved_[2];
    config::ClientParameterTable::BambooSwordShowTimeFormat = saved_[3];
  }
  std::shared_ptr<BambooSwordDialog> OpenPage() { return bed_.Open<BambooSwordDialog>("BambooSwordDialog"); }
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  static int Red(const std::shared_ptr<widget::ButtonWithRedDot>& b) { return b && b->redDot ? b->redDot->SelectedIndex() : -1; }
  std::string CountdownText(const BambooSwordDialog& page) { return page._stateTime->Content()->Text(); }
  void AddMark() {
    ASSERT_TRUE(bed_.Deliver("TeamAdvMarkNotify", R"({"IsInit": true, "MarkList": [{"MarkPid": "1002", "MarkPlayerName": "Bob",
      "KillerPid": "", "KillerName": "", "Score": 0, "ScoreMax": 10, "EventId": 3, "Type": "TeamAdvEventMonster",
      "Monster": {"HP": 5, "Power": 9, "NextAttackTime": 0}}], "DelList": []})"));
  }

  Bed bed_{{"BambooSwordExploreDialog", "BambooSwordHandbookDialog", "BambooSwordTreasureChestDialog", "PopGiftDialog"}};
  std::vector<std::string> saved_;
};

TEST_F(BambooSwordDialogTest, EachPhaseShowsItsPageAndCountdown) {
  struct Case {
    std::int64_t now;
    int page;
    std::string prefix;  // of the countdown text; empty: hidden
  };
  const Case cases[] = {
      {Bed::kStart + 10, 3, ""},                  // not yet begun
      {Bed::kStart + 3600, 1, "team "},           // team phase
      {Bed::kNoon, 0, "open "},                   // exploring, window open
      {Bed::kMidnight + 23 * 3600, 2, "opens "},  // exploring, window closed
      {Bed::kStart + 500000, 2, "show "},         // results on show
      {Bed::kClose, 3, ""},                       // over
  };
  for (const Case& c : cases) {
    bed_.SetNow(c.now);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(Page(page->_state), c.page) << c.now;
    EXPECT_EQ(page->_stateTime->visible(), !c.prefix.empty()) << c.now;
    EXPECT_EQ(page->_stateTimeBg->Visible(), !c.prefix.empty()) << c.now;
    if (!c.prefix.empty()) {
      EXPECT_EQ(CountdownText(*page).rfind(c.prefix, 0), 0u) << CountdownText(*page);
    }
    page->Close();
    bed_.StepUntilClosed("BambooSwordDialog");
  }
}

TEST_F(BambooSwordDialogTest, TheClosingWindowEmptiesTheMarksAndCountsToTomorrowsOpening) {
  // Ten minutes before the window closes: the clock runs on with the frames that the team and mark
  // pushes and the page's opening take, more of them on a busy machine.
  bed_.SetNow(Bed::kMidnight + 22 * 3600 - 600);
  bed_.Team(5, "1001", {"1001"});
  AddMark();
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Page(page->_state), 0);
  ASSERT_EQ(bed_.Data().Marks.size(), 1u);
  ASSERT_TRUE(page->_isOpen) << "the page takes the window's state at its open";
  bed_.SetNow(Bed::kMidnight + 22 * 3600);
  bed_.Loop().StepUntil([&] { return Page(page->_state) == 2; });
  EXPECT_EQ(Page(page->_state), 2);
  EXPECT_TRUE(bed_.Data().Marks.empty());
  const std::string text = CountdownText(*page);
  ASSERT_EQ(text.rfind("opens ", 0), 0u) << text;
  // Tomorrow's 08:00 is ten hours away, less the seconds the frames took to get here (the clock
  // runs on with them, a few on a busy machine).
  int h = 0, m = 0, sec = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + 6, "%d:%d:%d", &h, &m, &sec), 3) << text;
  const int left = h * 3600 + m * 60 + sec;
  EXPECT_LE(left, 10 * 3600) << text;
  EXPECT_GE(left, 10 * 3600 - 10) << text;
  EXPECT_TRUE(bed_.IsOpen("BambooSwordDialog")) << "the main page never closes by itself";
}

TEST_F(BambooSwordDialogTest, ThePageTakesTheWindowsStateAtItsOpen) {
  // Held and shown from the page's first show, before its first time check: a page opened in the
  // window's last second sees it close at the next check.
  struct Case {
    std::int64_t now;
    bool open;
    int page;
  };
  const Case cases[] = {
      {Bed::kMidnight + 22 * 3600 - 1, true, 0},  // the window's last second
      {Bed::kMidnight + 23 * 3600, false, 2},     // an hour after it closed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    bed_.SetNow(c.now);
    auto page = bed_.Open<NotingPage>("BambooSwordDialog");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->openAtShow, c.open);
    EXPECT_EQ(page->pageAtShow, c.page);
    EXPECT_EQ(page->_isOpen, c.open);
    if (c.open) {
      bed_.SetNow(Bed::kMidnight + 22 * 3600);
      EXPECT_TRUE(bed_.Loop().StepUntil([&] { return Page(page->_state) == 2; })) << "the close is seen";
      EXPECT_FALSE(page->_isOpen);
    }
    page->Close();
    bed_.StepUntilClosed("BambooSwordDialog");
  }
}

TEST_F(BambooSwordDialogTest, EnterExplorationByPhaseAndTeam) {
  struct Case {
    std::int64_t now;
    bool team;
    std::string opens;  // the screen opened; empty: none
    std::string tip;
    bool storesTime;
  };
  const Case cases[] = {
      {Bed::kStart + 10, false, "", "", false},
      {Bed::kNoon, false, "BambooSwordTeamTipsDialog", "", true},
      {Bed::kNoon, true, "BambooSwordExploreDialog", "", true},
      {Bed::kMidnight + 23 * 3600, true, "", "BambooSwordExploreTips", false},
      {Bed::kStart + 500000, true, "", "ActivityFinish", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    bed_.SetNow(c.now);
    bed_.Brief(c.team ? 5 : 0, {"1001"});
    player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kCreatedKey, c.team ? 5 : 0, core::DataValidityType::Permanent);
    player::UserLocalStorageHelper::DeleteKey(BambooSwordHelper::kExploreTimeKey);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    bed_.Loop().StepFrames(3);
    ui::UIHelper::CloseDialog("BambooSwordTeamTipsDialog", true);  // the opening's own prompt in the team phase
    bed_.Tips().clear();
    bed_.Tap(page->_refreshBtn->Content());
    if (!c.opens.empty()) {
      EXPECT_TRUE(bed_.WaitDialog(c.opens)) << c.opens;
      ui::UIHelper::CloseDialog(c.opens, true);
    }
    EXPECT_EQ(bed_.Tips(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
    EXPECT_EQ(player::UserLocalStorageHelper::GetString(BambooSwordHelper::kExploreTimeKey, "none"),
              c.storesTime ? std::to_string(c.now) : "none");
    page->Close();
    bed_.StepUntilClosed("BambooSwordDialog");
  }
}

TEST_F(BambooSwordDialogTest, TheSideButtonsOpenTheirScreensOrTipByPhase) {
  struct Case {
    std::int64_t now;
    std::vector<std::string> results;  // handbook, chests, team: the screen opened or the tip
  };
  const Case cases[] = {
      {Bed::kStart + 10, {"ActivityFinish", "", ""}},
      {Bed::kNoon, {"BambooSwordHandbookDialog", "BambooSwordTreasureChestDialog", "BambooSwordMyTeamDialog"}},
      {Bed::kStart + 500000, {"ActivityFinish", "BambooSwordTreasureChestDialog", "ActivityFinish"}},
      {Bed::kClose, {"ActivityFinish", "ActivityFinish", "ActivityFinish"}},
  };
  bed_.Team(5, "1001", {"1001"});
  player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kCreatedKey, 5, core::DataValidityType::Permanent);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    bed_.SetNow(c.now);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    ASSERT_EQ(page->_rightBtns.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      bed_.Tips().clear();
      bed_.Tap(page->_rightBtns[i]->Content());
      const std::string& r = c.results[i];
      if (r.rfind("BambooSword", 0) == 0) {
        EXPECT_TRUE(bed_.WaitDialog(r)) << r;
        ui::UIHelper::CloseDialog(r, true);
        EXPECT_TRUE(bed_.Tips().empty());
      } else {
        EXPECT_EQ(bed_.Tips(), r.empty() ? std::vector<std::string>{} : std::vector<std::string>{r}) << i;
      }
    }
    page->Close();
    bed_.StepUntilClosed("BambooSwordDialog");
  }
}

TEST_F(BambooSwordDialogTest, TheNoticeShowsOncePerTeam) {
  bed_.SetNow(Bed::kNoon);
  bed_.Team(12, "1002", {"1002", "1001"});
  bed_.Loop().StepFrames(1);  // the join's own frame is over
  player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kCreatedKey, 12, core::DataValidityType::Permanent);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  bed_.Loop().StepFrames(5);
  EXPECT_FALSE(bed_.IsOpen("BambooSwordCreatedSuccessfullyDialog"));
  page->Close();
  bed_.StepUntilClosed("BambooSwordDialog");
  // Not yet seen: shown as joined, and the team id is stored.
  player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kCreatedKey, 0, core::DataValidityType::Permanent);
  page = OpenPage();
  auto notice = bed_.WaitDialog<BambooSwordCreatedSuccessfullyDialog>("BambooSwordCreatedSuccessfullyDialog");
  ASSERT_TRUE(notice);
  EXPECT_EQ(Page(notice->_state), 1);
  EXPECT_EQ(notice->_teamName->Text(), "Reeds");
  EXPECT_EQ(notice->_teamId->Text(), "12");
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(BambooSwordHelper::kCreatedKey, 0), 12);
  EXPECT_EQ(bed_.Sent<pbproto::TeamAdvTeamDetailRequest>("TeamAdvTeamDetailRequest").size(), 1u);
}

TEST_F(BambooSwordDialogTest, CreatingJoiningAndLeavingATeamWhileThePageIsOpen) {
  bed_.SetNow(Bed::kNoon);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(bed_.IsOpen("BambooSwordTeamTipsDialog")) << "the prompt opens by itself only in the team phase";
  auto hall = bed_.Open<BambooSwordTeamHallDialog>("BambooSwordTeamHallDialog");
  ASSERT_TRUE(hall);
  // The creation is answered by the local server with the brief of team 5.
  BambooSwordHelper::SendCreateTeam("Reeds", Bed::kSeason);
  auto notice = bed_.WaitDialog<BambooSwordCreatedSuccessfullyDialog>("BambooSwordCreatedSuccessfullyDialog");
  ASSERT_TRUE(notice);
  EXPECT_EQ(Page(notice->_state), 0) << "created";
  EXPECT_FALSE(bed_.IsOpen("BambooSwordTeamHallDialog"));
  notice->Close();
  bed_.StepUntilClosed("BambooSwordCreatedSuccessfullyDialog");
  // Removed from the team: the own-team screen closes.
  bed_.Team(5, "1001", {"1001"});
  auto mine = bed_.Open<BambooSwordMyTeamDialog>("BambooSwordMyTeamDialog");
  ASSERT_TRUE(mine);
  bed_.Brief(0, {});
  bed_.StepUntilClosed("BambooSwordMyTeamDialog");
  EXPECT_FALSE(bed_.IsOpen("BambooSwordMyTeamDialog"));
  // Accepted into another team: shown as joined.
  bed_.Brief(8, {"1002", "1001"});
  notice = bed_.WaitDialog<BambooSwordCreatedSuccessfullyDialog>("BambooSwordCreatedSuccessfullyDialog");
  ASSERT_TRUE(notice);
  EXPECT_EQ(Page(notice->_state), 1) << "joined";
}

TEST_F(BambooSwordDialogTest, RankingRowsOpenTheirTeamsMembers) {
  bed_.SetNow(Bed::kNoon);
  bed_.Team(5, "1001", {"1001"});
  player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kCreatedKey, 5, core::DataValidityType::Permanent);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_TRUE(ActivityTemplateHelper::OnClickRankTips);
  // The ranking's rows as the rank page's list makes them: its package's row, whose tips button
  // the player taps.
  activity::RegisterPageComponents();
  ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/ActivityCommon.json"));
  struct Case {
    std::string uid;
    int param3;
    int asked;  // the team whose members are asked; 0: nothing opens
  };
  const Case cases[] = {{"1002", 0, 0}, {"1002", 7, 7}, {"1001", 0, 5}};
  for (const Case& c : cases) {
    pbproto::RankInfo row;
    row.PlayerUid = c.uid;
    row.SetParam3(c.param3);
    const std::size_t before = bed_.Sent<pbproto::TeamAdvTeamMemberListRequest>("TeamAdvTeamMemberListRequest").size();
    auto item = std::dynamic_pointer_cast<TemplateRankItem>(platform::UIPackage::CreateObject("ActivityCommon", "Unit_RankItem"));
    ASSERT_TRUE(item && item->_btnTips);
    item->Assign(pbproto::RankType::RankTeamAdvTeam, &row, -1);
    ASSERT_TRUE(item->_btnTips->FireClick()) << c.uid;
    bed_.Loop().StepFrames(5);
    const auto sent = bed_.Sent<pbproto::TeamAdvTeamMemberListRequest>("TeamAdvTeamMemberListRequest");
    if (c.asked == 0) {
      EXPECT_EQ(sent.size(), before) << c.uid;
      EXPECT_FALSE(bed_.IsOpen("BambooSwordTipsDialog"));
      continue;
    }
    ASSERT_EQ(sent.size(), before + 1) << c.uid;
    EXPECT_EQ(sent.back().TeamId, c.asked);
    EXPECT_EQ(sent.back().TplID, Bed::kSeason);
    ui::UIHelper::CloseDialog("BambooSwordTipsDialog", true);
  }
  page->Close();
  bed_.StepUntilClosed("BambooSwordDialog");
  EXPECT_FALSE(ActivityTemplateHelper::OnClickRankTips) << "detached on closing";
  platform::UIPackage::RemovePackage("ActivityCommon");
}

TEST_F(BambooSwordDialogTest, TheFourRedDotsFollowThePushes) {
  bed_.SetNow(Bed::kNoon);
  bed_.Team(5, "1001", {"1001"});
  player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kCreatedKey, 5, core::DataValidityType::Permanent);
  player::UserLocalStorageHelper::SetString(BambooSwordHelper::kExploreTimeKey, std::to_string(Bed::kNoon),
                                            core::DataValidityType::Permanent);
  bed_.PlayerPush(3);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(Red(page->_refreshBtn), 0);
  EXPECT_EQ(Red(page->_rightBtns[0]), 0);
  EXPECT_EQ(Red(page->_rightBtns[2]), 0);
  // Another member's mark to help with, and full strength.
  AddMark();
  bed_.PlayerPush(10);
  bed_.Deliver("TeamAdvEventNotify", R"({"Type": "TeamAdvEventNone"})");
  bed_.Deliver("TeamAdvBoxNotify", R"({"Boxes": []})");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Red(page->_rightBtns[0]), 1) << "a mark to help with";
  EXPECT_EQ(Red(page->_refreshBtn), 1) << "full strength";
  // An application arrives at the captain's team with room left.
  bed_.Deliver("TeamAdvApplyUpdateNotify", R"({"Add": ["1003"]})");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Red(page->_rightBtns[2]), 1);
}

TEST_F(BambooSwordDialogTest, TheGiftButtonOpensTheAdventuresPopUpGift) {
  bed_.SetNow(Bed::kNoon);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Page(page->_pack), 0) << "no offer";
  ASSERT_TRUE(page->_btnGift);
  bed_.Tap(page->_btnGift->Content());
  EXPECT_TRUE(bed_.WaitDialog("PopGiftDialog"));
}

}  // namespace bamboo_sword_dialog_test
}  // namespace activity
