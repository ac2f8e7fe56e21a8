/*
 * Drives the championship helper through a test bed that logs a player in, sets the clock and
 * pushes server messages written as JSON. Most cases put the clock just before, on and just after
 * a stamp, since the helper's answers turn on whole seconds. A push is read back straight away,
 * while requests and dialogs are waited for by stepping the loop. Screen tests give each dialog a
 * row and a type under the same name before logging in. The helper's refresh stamp is static and
 * so outlives a single test bed.
 */
#include "contest/champ/ChampViewHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/rules/Contest.h"
#include "contest/champ/ChampHelper.h"
#include "contest/testing/ChampTestBed.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "data/params/ContestChamp.h"
#include "hero/data/HeroPlanData.h"
#include "home/DialogByName.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace contest {
namespace detail_ChampViewHelperTest {

// Anchor for both the clock and the pushed stamps, in whole seconds. Cases are offsets from it, so
// no result depends on the real date.
constexpr std::int64_t kNow = 1798509600;

// Adds the braces last, so a test can extend a shared run of fields, as with times plus IsSignUp,
// before the object is closed.
std::string Info(const std::string& fields) { return "{" + fields + "}"; }

// Signing up is open strictly between the two stamps, so with 0 and 100 as offsets the seconds 1
// to 99 light the dot and both ends do not.
TEST(ChampViewHelperTest, TheSignUpDotHoldsStrictlyInsideTheSignUpForAPlayerNotSignedUp) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  const std::string times = "\"StartTime\": " + std::to_string(kNow) + ", \"QualifyStartTime\": " + std::to_string(kNow + 100);
  bed.SetNow(kNow + 50);
  // The clock already stands at offset 50, which would be inside the sign-up, so the false here
  // comes from the missing season data and not from the time.
  EXPECT_FALSE(ChampViewHelper::CheckSignUp()) << "no season";
  bed.PushInfo(Info(times));
  const struct {
    std::int64_t now;
    bool signUp;
    bool battleOpen;
  } cases[] = {{kNow, false, false}, {kNow + 1, true, false}, {kNow + 99, true, false}, {kNow + 100, false, false}};
  for (const auto& c : cases) {
    bed.SetNow(c.now);
    EXPECT_EQ(ChampViewHelper::CheckSignUp(), c.signUp) << c.now - kNow;
    // At offset 100 the time condition is met, yet the battle stays locked because the player has
    // not signed up.
    EXPECT_FALSE(ChampViewHelper::BattleCampUnlock()) << "not signed up";
  }
  bed.PushInfo(Info(times + ", \"IsSignUp\": true"));
  bed.SetNow(kNow + 50);
  EXPECT_FALSE(ChampViewHelper::CheckSignUp()) << "signed up";
  EXPECT_FALSE(ChampViewHelper::BattleCampUnlock());
  // The end second belongs to the battle: the sign-up excludes offset 100 and the unlock includes
  // it, so the two phases meet without a gap.
  bed.SetNow(kNow + 100);
  EXPECT_TRUE(ChampViewHelper::BattleCampUnlock()) << "from the sign-up end";
}

TEST(ChampViewHelperTest, TheWorshipDotWaitsForTheFinishAndAWorshipLeft) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  // Fixes the daily limit so that the cases below can sit just under it, with 2 worships, and
  // exactly on it, with 3.
  config::ParameterTable::ChampTodayWorshipMaxNum = 3;
  bed.SetNow(kNow);
  // A finish time of 0 means none is set. The clock is far past 0, so comparing the two times
  // alone would light the dot.
  bed.PushInfo(Info("\"FinishedTime\": 0"));
  EXPECT_FALSE(ChampViewHelper::CheckWorshipRedDot()) << "no finish time";
  const struct {
    std::int64_t now;
    int worships;
    bool dot;
  } cases[] = {{kNow, 0, false}, {kNow + 1, 0, true}, {kNow + 1, 2, true}, {kNow + 1, 3, false}};
  // The finish second itself gives no dot and the next one does. With 3 worships used the dot
  // stays off although the finish has passed.
  for (const auto& c : cases) {
    bed.PushInfo(Info("\"FinishedTime\": " + std::to_string(kNow) + ", \"TodayWorshipNum\": " + std::to_string(c.worships)));
    bed.SetNow(c.now);
    EXPECT_EQ(ChampViewHelper::CheckWorshipRedDot(), c.dot) << c.now - kNow << " " << c.worships;
  }
}

// The knock-out takes the score ranks 1 .. InChampBattle; no rank answer is no rank.
TEST(ChampViewHelperTest, InBattleTakesTheRanksUpToInChampBattle) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  // Pins the configured limit first, because the ranks 64 and 65 below are chosen to lie on either
  // side of it.
  EXPECT_EQ(config::ClientParameterTable::InChampBattle, 64);
  EXPECT_FALSE(ChampViewHelper::InBattle()) << "no rank yet";
  // Rank 0 is below the limit but means unranked, so an upper bound alone would wrongly let it in.
  for (const auto& [rank, in] : std::vector<std::pair<int, bool>>{{1, true}, {64, true}, {65, false}, {0, false}}) {
    bed.Push("RankPlayerRankNotify",
             "{\"rankType\": \"RankChampScore\", \"selfInfo\": {\"Rank\": " + std::to_string(rank) +
                 ", \"PlayerUid\": \"1001\", \"PlayerName\": \"Ann\", \"Decoration\": \"\", \"Value\": 1}}");
    // Confirms that the pushed rank arrived, so a false for 65 or 0 is a decision about that rank
    // and not the result of an ignored message.
    EXPECT_EQ(ChampHelper::GetRank(), rank);
    EXPECT_EQ(ChampViewHelper::InBattle(), in) << rank;
  }
}

TEST(ChampViewHelperTest, TheBattleStateTurnsAtTheQualifierEnd) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  // PrepareStartTime is the stamp the state turns on: one second earlier is NoStart, and the
  // second itself already counts as Battle.
  bed.PushInfo(Info("\"PrepareStartTime\": " + std::to_string(kNow)));
  bed.SetNow(kNow - 1);
  EXPECT_EQ(ChampViewHelper::GetBattleState(), EScheduleState::NoStart);
  EXPECT_FALSE(ChampViewHelper::CheckQualityGroupRedDot());
  bed.SetNow(kNow);
  EXPECT_EQ(ChampViewHelper::GetBattleState(), EScheduleState::Battle);
  // The Battle state alone does not light this dot; the player here has neither a sign-up nor a
  // rank.
  EXPECT_FALSE(ChampViewHelper::CheckQualityGroupRedDot()) << "not signed up, no rank";
}

// A tab bar that stamped the time before the sign-up ended is told to rebuild in exactly one frame.
TEST(ChampViewHelperTest, NeedRefreshTabIsTrueInExactlyOneFrameAfterTheSignUpEnds) {
  ChampTestBed bed;
  bed.LogIn("t-ann");
  bed.PushInfo(Info("\"QualifyStartTime\": " + std::to_string(kNow)));
  bed.SetNow(kNow - 5);
  // Stamps offset -5, before the end. This also replaces any stamp left in the static by an
  // earlier call, so the loop starts from a known point.
  EXPECT_FALSE(ChampViewHelper::NeedRefreshTab(true));
  int trues = 0;
  // Walks the offsets -4 to 5 one second at a time. The end is reached at 0, which gives the
  // single true; the later calls find the crossing already reported.
  for (std::int64_t t = kNow - 4; t < kNow + 6; ++t) {
    bed.SetNow(t);
    if (ChampViewHelper::NeedRefreshTab(false)) {
      ++trues;
      EXPECT_EQ(t, kNow);
    }
  }
  EXPECT_EQ(trues, 1);
  bed.SetNow(kNow + 10);
  // With reset the stamp moves to now before the check, so an end that already lies behind it is
  // not reported.
  EXPECT_FALSE(ChampViewHelper::NeedRefreshTab(true)) << "stamped after the end";
}

// Before the qualifier ends an empty qualifier line-up is seeded from the arena's; a filled one is
// left alone; after it the first knock-out line-up is seeded from the qualifier's.
TEST(ChampViewHelperTest, AutoSetGroupSeedsTheEmptyLineUpOfThePhaseFromThePreviousOne) {
  ChampTestBed bed;
  // The result is dropped; the call is there to touch the plan data before the login and the plan
  // pushes below.
  bed.Agent().Get<hero::HeroPlanData>();
  bed.LogIn("t-ann");
  bed.PushInfo(Info("\"PrepareStartTime\": " + std::to_string(kNow)));
  bed.SetNow(kNow - 10);
  // Plan 5 is the source and plan 7 has not been pushed, so it counts as empty. The 7 in
  // WallSkillList is a skill id that happens to equal the target plan's number.
  bed.Push("PlanNotify", R"({"isInit": false, "infoList": [{"PlanID": 5, "HeroUidList": ["h1", "h2"], "WallSkillList": [7]}]})");
  ChampViewHelper::AutoSetGroup();
  ASSERT_TRUE(bed.WaitSent("PlanSaveRequest", 1));
  auto saves = bed.Sent<pbproto::PlanSaveRequest>("PlanSaveRequest");
  EXPECT_EQ(saves[0].PlanID, 7);
  EXPECT_EQ(saves[0].HeroUidList, (std::vector<std::string>{"h1", "h2"}));
  EXPECT_EQ(saves[0].WallSkillList, (std::vector<std::int32_t>{7}));

  // Plan 7 now holds h3, a hero the arena line-up lacks, so the later save shows which plan it was
  // copied from.
  bed.Push("PlanNotify", R"({"isInit": false, "infoList": [{"PlanID": 7, "HeroUidList": ["h3"]}]})");
  ChampViewHelper::AutoSetGroup();
  // Moves onto PrepareStartTime, where the phase changes: the same call now fills plan 8 from plan
  // 7 and uses a different request.
  bed.SetNow(kNow);
  ChampViewHelper::AutoSetGroup();
  ASSERT_TRUE(bed.WaitSent("ChampRoundPlanSaveRequest", 1));
  // Lets pending work finish before counting, so that an unwanted second save would show up.
  bed.Loop().Settle();
  EXPECT_EQ(bed.Sent<pbproto::PlanSaveRequest>("PlanSaveRequest").size(), 1u) << "the filled qualifier line-up stays";
  const auto rounds = bed.Sent<pbproto::ChampRoundPlanSaveRequest>("ChampRoundPlanSaveRequest");
  ASSERT_EQ(rounds.size(), 1u);
  ASSERT_FALSE(rounds[0].PlanInfList.empty());
  EXPECT_EQ(rounds[0].PlanInfList[0].PlanID, 8);
  EXPECT_EQ(rounds[0].PlanInfList[0].HeroUidList, (std::vector<std::string>{"h3"}));
}

TEST(ChampViewHelperTest, TextsOfTitlesAndScoreChanges) {
  ChampTestBed bed;
  // No texts are loaded in this test, so the expected title is the key itself: the round's name
  // followed by Title.
  EXPECT_EQ(ChampViewHelper::GetTitleName(pbproto::ChampCombatRoundType::Round32), "Round32Title");
  EXPECT_EQ(ChampViewHelper::GetTitleName(pbproto::ChampCombatRoundType::Champ), "ChampTitle");
  // Zero is treated as a gain and gets the plus sign.
  EXPECT_EQ(ChampViewHelper::FormatScoreDelta(0), "(+" + player::UITextHelper::GetFight(std::int64_t{0}) + ")");
  EXPECT_EQ(ChampViewHelper::FormatScoreDelta(25), "(+" + player::UITextHelper::GetFight(std::int64_t{25}) + ")");
  // The minus sign comes from the power format itself, so the helper adds just the brackets.
  // Building the expected text with the same formatter keeps the test independent of how numbers
  // are shortened.
  const std::string minus = player::UITextHelper::GetFight(std::int64_t{-5});
  EXPECT_EQ(ChampViewHelper::FormatScoreDelta(-5), "(" + minus + ")");
  EXPECT_EQ(minus.find('+'), std::string::npos);
}

TEST(ChampViewHelperTest, AScoreRowShowsTheScoreAndItsChangeOnTheThirdStylePage) {
  // Packages are looked up by name first, so a package that is already registered is used again.
  auto package = platform::UIPackage::GetByName("ChampTest");
  if (!package) package = platform::UIPackage::AddPackage("ChampTest");
  // The two rows differ just in their style pages: the first has a page 2 to select, the second
  // ends at page 1.
  for (const auto& [name, pages] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{{"RowThree", {"0", "1", "2"}}, {"RowTwo", {"0", "1"}}}) {
    platform::ObjectDesc row;
    row.controllers = {{"style", pages}};
    // The rows have num4 but no num5, so rendering must also cope with a row that has no place for
    // the change of -30.
    platform::ObjectDesc num4;
    num4.name = "num4";
    num4.type = "text";
    row.children = {num4};
    package->AddComponentDesc(name, row);
  }
  pbproto::CombatRecordPlayerInfo info;
  info.Value = 1200;
  info.ValueDelta = -30;
  auto three = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("ChampTest", "RowThree"));
  ASSERT_TRUE(three);
  ChampViewHelper::OnScoreValueRender(info, *three);
  EXPECT_EQ(three->GetController("style")->SelectedIndex(), 2);
  auto* num4 = dynamic_cast<platform::GTextField*>(three->GetChild("num4"));
  ASSERT_NE(num4, nullptr);
  EXPECT_EQ(num4->Text(), player::UITextHelper::GetFight(std::int64_t{1200}));
  auto two = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("ChampTest", "RowTwo"));
  ASSERT_TRUE(two);
  ChampViewHelper::OnScoreValueRender(info, *two);
  EXPECT_EQ(two->GetController("style")->SelectedIndex(), 0) << "two pages: the style stays";
}

// The rank pages: the score ranking and the bet win-rate ranking, titles by key.
TEST(ChampViewHelperTest, TheRankPagesAreTheScoreAndTheBetWinRate) {
  ChampTestBed bed;
  const auto pages = ChampViewHelper::RankPages();
  ASSERT_EQ(pages.size(), 2u);
  // The first page leaves its button title unset, which is distinct from an empty title.
  EXPECT_FALSE(pages[0].BtnTitle.has_value());
  EXPECT_EQ(pages[0].Style, 0);
  EXPECT_EQ(pages[0].ValueTitle, "RankValueTitle_Mining");
  EXPECT_EQ(pages[0].RankType, pbproto::RankType::RankChampScore);
  EXPECT_EQ(pages[1].Style, 1);
  EXPECT_EQ(pages[1].ValueTitle, "BetWinRate");
  EXPECT_EQ(pages[1].RankType, pbproto::RankType::RankChampBetWinRate);
  // Comparing whole vectors also pins the order of the knock-out rounds.
  EXPECT_EQ(ChampViewHelper::ChampPlanDefine(), (std::vector<pbproto::PlanDefine>{pbproto::PlanDefine::PlaneDefineChampRound1,
                                                                                  pbproto::PlanDefine::PlaneDefineChampRound2,
                                                                                  pbproto::PlanDefine::PlaneDefineChampRound3}));
}

// A tab bar that records the tab it was sent to.
class RecordingTabWidget : public ui::UIDialog, public IChampTabWidget {
 public:
  // Keeps each call in order instead of the latest index, so a repeated selection would be
  // noticed.
  void RefreshIndex(int index) override { indexes.push_back(index); }
  std::vector<int> indexes;
};

TEST(ChampViewHelperTest, JumpToBattleOpensTheQualifierOnceUnlockedSelectsTabZeroAndCloseAllClosesThem) {
  ChampTestBed bed;
  for (const char* name : {"ChampBattleDialog", "ChampSignUpDialog", "ChampTabWidget"}) bed.Items().AddRow(name);
  bed.Items().AddDialogTypes({ui::MakeDialogType<ui::UIDialog>("ChampBattleDialog"),
                              ui::MakeDialogType<ui::UIDialog>("ChampSignUpDialog"),
                              ui::MakeDialogType<RecordingTabWidget>("ChampTabWidget")});
  bed.LogIn("t-ann");
  auto& dialogs = ui::UIDialogManager::Instance();
  // The tab bar has to be open before the jump, which selects a tab on an existing bar and does
  // not open one.
  home::DialogByName::Open("ChampTabWidget").Forget();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return dialogs.GetDialog("ChampTabWidget") != nullptr; }));
  auto tabs = std::dynamic_pointer_cast<RecordingTabWidget>(dialogs.GetDialog("ChampTabWidget"));
  ASSERT_TRUE(tabs);
  bed.SetNow(kNow);
  // The sign-up ends 100 seconds from now, so the battle is still locked and the jump leads to the
  // sign-up screen.
  bed.PushInfo(Info("\"QualifyStartTime\": " + std::to_string(kNow + 100)));
  ChampViewHelper::JumpToBattleDialog();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return dialogs.GetDialog("ChampSignUpDialog") != nullptr; }));
  EXPECT_EQ(tabs->indexes, (std::vector<int>{0}));
  // Both unlock conditions now hold, the end having passed and the player being signed up, so the
  // same call opens the qualifier.
  bed.PushInfo(Info("\"QualifyStartTime\": " + std::to_string(kNow - 100) + ", \"IsSignUp\": true"));
  ChampViewHelper::JumpToBattleDialog();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return dialogs.GetDialog("ChampBattleDialog") != nullptr; }));
  ChampViewHelper::CloseAllDialog();
  // Waits for all three to be gone, the tab bar included, as closing may take some frames.
  ASSERT_TRUE(bed.Loop().StepUntil([&] {
    return !dialogs.GetDialog("ChampBattleDialog") && !dialogs.GetDialog("ChampSignUpDialog") &&
           !dialogs.GetDialog("ChampTabWidget");
  }));
}

// The ranking screen as it will take its pages.
class RecordingRankDialog : public ui::UIDialog, public clan::IRankPagesDialog {
 public:
  // Copies the pages, so they can be checked after the opening call has finished with its own
  // list.
  void Assign(const std::vector<clan::RankPageSetting>& pages, int index) override {
    shownPages = pages;
    shownIndex = index;
  }
  std::vector<clan::RankPageSetting> shownPages;
  // Starts at a value no page has, so a dialog that was not given its pages cannot pass the check
  // for index 0.
  int shownIndex = -1;
};

TEST(ChampViewHelperTest, TheRankAndAwardScreensOpenByRowTheRankOneWithItsTwoPages) {
  ChampTestBed bed;
  for (const char* name : {"ChampRankDialog", "ChampAwardPreviewDialog"}) bed.Items().AddRow(name);
  bed.Items().AddDialogTypes(
      {ui::MakeDialogType<RecordingRankDialog>("ChampRankDialog"), ui::MakeDialogType<ui::UIDialog>("ChampAwardPreviewDialog")});
  bed.LogIn("t-ann");
  auto rank = ChampViewHelper::OpenRankDialog();
  // The task's result is read after completion; true means that the screen opened.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return rank.IsCompleted(); }));
  EXPECT_TRUE(rank.Result());
  auto dialog = std::dynamic_pointer_cast<RecordingRankDialog>(ui::UIDialogManager::Instance().GetDialog("ChampRankDialog"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->shownIndex, 0);
  ASSERT_EQ(dialog->shownPages.size(), 2u);
  EXPECT_EQ(dialog->shownPages[1].RankType, pbproto::RankType::RankChampBetWinRate);
  auto award = ChampViewHelper::OpenAwardPreviewDialog();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return award.IsCompleted(); }));
  EXPECT_TRUE(award.Result());
  EXPECT_NE(ui::UIDialogManager::Instance().GetDialog("ChampAwardPreviewDialog"), nullptr);
}

}  // namespace detail_ChampViewHelperTest
}  // namespace contest
