/*
 * Runs the student marriage screens against a simulated server: JSON records are pushed in,
 * dialogs are opened and tapped, and the requests they send and the tips they raise are compared
 * with expected values. Small builders write the records, and the fixture wraps pushing, opening
 * and tapping around one CompanionTestBed. Much of the work finishes in later frames, so the tests
 * call Settle or WaitSent before most checks. Parameter tables, tips and recorded screens are
 * static state shared between tests, so the fixture saves and restores the first and clears the
 * others.
 */
#include "companion/student/MarriageDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "companion/student/StudentCards.h"
#include "companion/student/StudentData.h"
#include "companion/testing/CompanionTestBed.h"
#include "config/rules/Companion.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/CompanionStudent.h"
#include "net/ServerTime.h"
#include "net/messages/player.pb.h"
#include "net/messages/relation.pb.h"
#include "net/messages/student.pb.h"
#include "platform/uitk/Controller.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "social/friends/FriendsData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace companion {
namespace {

// A student record as the server pushes it; StudentID 1 is a boy, 2 a girl.
std::string StudentJson(const std::string& uid, long long score, int studentId = 1, int marryType = 0) {
  // studentId also fills Sex, so one argument settles both. The attribute list is the same for
  // every student; tests vary only uid, score, sex and marriage state.
  return "{\"Uid\": \"" + uid + "\", \"StudentID\": " + std::to_string(studentId) +
         ", \"Season\": 1, \"GraduateTime\": 100, \"Score\": " + std::to_string(score) +
         ", \"Job\": 1, \"MasterId\": 1, \"Sex\": " + std::to_string(studentId) +
         ", \"Quality\": 1, \"MarryType\": " + std::to_string(marryType) +
         ", \"AttrList\": [{\"TplID\": 2, \"AttrId\": 2, \"Value\": 1}, {\"TplID\": 1, \"AttrId\": 1, \"Value\": 10}]}";
}

// A request of another player; an asker score below 0 leaves its student out.
std::string AskJson(const std::string& uid, const std::string& pid, long long askerScore, long long minScore = -1,
                    int askerId = 2) {
  // The asking student's uid is "s-" plus the request's own, so a1 brings s-a1. Since the two
  // differ, a check on a sent message can tell which of them it carries.
  std::string ask = "{\"Uid\": \"" + uid + "\", \"BackTime\": 0, \"Pid\": \"" + pid +
                    "\", \"RegionID\": 3, \"RegionName\": \"r\", \"PlayerName\": \"P-" + pid + "\", \"Decoration\": \"\"";
  // MinScore is optional in the message: the default of -1 leaves the key out, which makes a
  // request without a condition, while 0 would still write it.
  if (minScore >= 0) ask += ", \"MinScore\": " + std::to_string(minScore);
  if (askerScore >= 0) ask += ", \"OtherStudent\": " + StudentJson("s-" + uid, askerScore, askerId);
  return ask + "}";
}

// A player's brief as search results and relation pushes carry it. With marriages at 0 the
// MarryCount key is missing altogether.
std::string BriefJson(const std::string& uid, long long force, int lastOnline, const std::string& marriedWith = "",
                      int marriages = 0) {
  std::string brief = "{\"PlayerUid\": \"" + uid + "\", \"PlayerName\": \"N-" + uid +
                      "\", \"decoration\": \"\", \"LastOnlineTime\": " + std::to_string(lastOnline) +
                      ", \"Force\": " + std::to_string(force) +
                      ", \"SectionID\": 1, \"ClanUid\": \"\", \"RegionID\": 7, \"seasonID\": 1, \"SeasonLiveness\": 0";
  if (marriages) {
    // The second entry belongs to another Pid and has the larger count. With marriages = 2 the row
    // has to show 2; 50 or 52 would mean that the Pid was not looked at.
    brief += ", \"MarryCount\": [{\"Pid\": \"" + marriedWith + "\", \"Count\": " + std::to_string(marriages) +
             "}, {\"Pid\": \"someone\", \"Count\": 50}]";
  }
  return brief + "}";
}

// gtest builds a new fixture object for each test, so bed_ starts fresh, while the static
// parameters outlive it and have to be put back by hand.
class MarriageDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: TearDown reads index 0 as the list maximum and index 1 as the search
    // cooldown.
    saved_ = {config::ParameterTable::StudentMarryListPlayerMax, config::ParameterTable::SearchCD};
    limits_ = config::ClientParameterTable::StudentScoreLimit;
    // The tests' "3/20" and similar counters rest on this value.
    config::ParameterTable::StudentMarryListPlayerMax = 20;
    bed_.AddStudentCards();
    bed_.AddMarriageScreens();
    CompanionTestBed::LoadNamedBeauties("1,1,0,0,1,10,Ann,\n");
    CompanionTestBed::LoadStudents("1,Boy,1\n2,Girl,2\n");
    bed_.Agent().Get<social::FriendsData>();
    bed_.LogIn("t-ann");
    // Both records are static, so entries of an earlier test would otherwise show up in this
    // test's exact comparisons.
    RecordingOpenedScreen::Opened().clear();
    CompanionTestBed::Tips().clear();
  }
  // Runs after a failed ASSERT too, when a test has stopped with dialogs still open. They are
  // closed and settled first, and only then do the parameters they were opened with change back.
  void TearDown() override {
    for (const char* name :
         {"ConnectedDialog", "RuleDialog", "AskMarrigeDialog", "ChooseMarrigeDialog", "ConnectedSuccessDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed_.Settle();
    config::ParameterTable::StudentMarryListPlayerMax = saved_[0];
    config::ParameterTable::SearchCD = saved_[1];
    config::ClientParameterTable::StudentScoreLimit = limits_;
  }
  // IsInit makes this a full list, not an addition.
  void Students(const std::string& list) { bed_.Push("StudentNotify", "{\"IsInit\": true, \"InfoList\": [" + list + "]}"); }
  // Replaces the whole list of one channel. The tests use 2 for the region's requests and 3 for
  // those addressed to the player, as the AskType of the answers they check shows.
  void Asks(int channel, const std::string& list) {
    bed_.Push("StudentMarryAskNotify",
              "{\"IsInit\": true, \"AskType\": " + std::to_string(channel) + ", \"Uid\": \"\", \"InfoList\": [" + list + "]}");
  }
  // Steps the loop until the open task completes, then lets the dialog settle. Null means that the
  // task did not complete or that the dialog is not a T, so callers assert on it.
  template <class T>
  std::shared_ptr<T> Open(const char* name, ui::UIDialog::Args args = {}) {
    auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig(name), std::move(args));
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    bed_.Settle();
    return std::dynamic_pointer_cast<T>(task.Result());
  }
  // The student must have been pushed before: at() throws for an unknown uid. The dialog gets the
  // student's record as its argument, not the uid.
  std::shared_ptr<ConnectedDialog> OpenMatching(const std::string& uid) {
    return Open<ConnectedDialog>("ConnectedDialog", bed_.Agent().Get<StudentData>().GetStudentList().at(uid));
  }
  // Finds a dialog that the code under test opened itself, where Open would start a new one. A
  // dialog of another type also gives null.
  template <class T>
  std::shared_ptr<T> Shown(const char* name) {
    return std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
  }
  // The assertion inside returns from this helper only. After a null object the failure is
  // recorded, but the calling test runs on.
  static void Tap(platform::GObject* object) {
    ASSERT_NE(object, nullptr);
    // A check button toggles before its click handlers run (the toolkit's tap does it).
    EXPECT_TRUE(object->FireClick()) << object->Name();
  }
  // Null for a missing list, an index past the end or a row of another class. The index must not
  // be negative.
  template <class Row>
  static Row* RowAt(platform::GList* list, int index) {
    return list && index < list->NumChildren() ? dynamic_cast<Row*>(list->GetChildAt(index)) : nullptr;
  }
  std::string MyUid() { return bed_.Agent().Get<player::PlayerData>().GetPlayerUID(); }

  CompanionTestBed bed_;
  // Copies of the static parameters as they were before the test, for TearDown.
  std::vector<std::int32_t> saved_;
  std::vector<float> limits_;
};

// The own student has 5000. Request a2 wants 6000 and is out of reach, a3 wants 4000 and is met,
// a1 sets no minimum, and a4 brings no student.
TEST_F(MarriageDialogsTest, TheRequestListFiltersByTheOwnScoreAndRefusesARequestTheStudentFallsShortOf) {
  Students(StudentJson("mine", 5000));
  Asks(2, AskJson("a1", "p1", 3000) + "," + AskJson("a2", "p2", 9000, 6000) + "," + AskJson("a3", "p3", 7000, 4000) + "," +
              AskJson("a4", "p4", -1));
  auto d = OpenMatching("mine");
  ASSERT_NE(d, nullptr);
  // By the asking student's score; the request without its student is left out.
  std::vector<std::string> order;
  // Falling by the asker's score: 9000, 7000, 3000.
  for (const auto& ask : d->_ShowData) order.push_back(ask.Uid);
  EXPECT_EQ(order, (std::vector<std::string>{"a2", "a3", "a1"}));
  // The counter covers listed requests only: four were pushed, but a4 does not count.
  EXPECT_EQ(d->_num->Text(), "3/20");
  EXPECT_EQ(d->_empty->SelectedIndex(), 0);
  auto* short_ = RowAt<AskMarriedItem>(d->_List, 0);
  ASSERT_NE(short_, nullptr);
  // Page 1 because 5000 is below the 6000 that a2 asks for.
  EXPECT_EQ(short_->_notEnough->SelectedIndex(), 1);
  // This controller tells whether the request has a minimum at all. Row 2 below is a1, which has
  // none, and stays on page 0.
  EXPECT_EQ(short_->_limitState->SelectedIndex(), 1);
  EXPECT_EQ(short_->_name->Text(), "P-p2");
  EXPECT_EQ(short_->_studentName->Text(), "Girl");
  EXPECT_EQ(short_->_minScore->Text(), player::UITextHelper::GetFight(std::int64_t{6000}));
  EXPECT_EQ(RowAt<AskMarriedItem>(d->_List, 2)->_limitState->SelectedIndex(), 0);
  // A request out of reach can still be tapped: it raises the tip, and the dialog stays open.
  Tap(short_->_marry);
  bed_.Settle();
  EXPECT_EQ(CompanionTestBed::Tips(), (std::vector<std::string>{"StudentMinScore"}));
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ConnectedDialog"));

  // A request pushed while the screen is open is listed in that frame.
  bed_.Push("StudentMarryAskNotify",
            "{\"IsInit\": false, \"AskType\": 2, \"Uid\": \"\", \"InfoList\": [" + AskJson("a5", "p5", 1) + "]}");
  bed_.Settle();
  EXPECT_EQ(d->_num->Text(), "4/20");
  // A full push takes a5 out again. It has no minimum, so the filter below would keep it and
  // change the expected order.
  Asks(2, AskJson("a1", "p1", 3000) + "," + AskJson("a2", "p2", 9000, 6000) + "," + AskJson("a3", "p3", 7000, 4000));
  bed_.Settle();

  // The filter hides the stricter request and is remembered.
  Tap(d->_filterBtn);
  order.clear();
  for (const auto& ask : d->_ShowData) order.push_back(ask.Uid);
  EXPECT_EQ(order, (std::vector<std::string>{"a3", "a1"}));
  // The filter's threshold is the own student's score, which is why a2 with 6000 disappears and a3
  // with 4000 stays.
  EXPECT_EQ(d->FilterPower, 5000);
  // With a2 hidden, row 0 is now a3.
  Tap(RowAt<AskMarriedItem>(d->_List, 0)->_marry);
  ASSERT_TRUE(bed_.WaitSent("StudentMarryRequest", 1));
  const auto sent = bed_.Sent<pbproto::StudentMarryRequest>("StudentMarryRequest");
  EXPECT_EQ(sent[0].Pid, "p3");
  // Uid names the asking student, not the request a3 itself; MyUid names the own one.
  EXPECT_EQ(sent[0].Uid, "s-a3");
  EXPECT_EQ(sent[0].MyUid, "mine");
  EXPECT_EQ(sent[0].AskType, pbproto::StudentMarryAskType::StudentMarryAskRegion);
  bed_.Settle();
  // Unlike the refused tap above, a sent request closes the dialog.
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ConnectedDialog"));
  auto again = OpenMatching("mine");
  ASSERT_NE(again, nullptr);
  // A new dialog object starts with the button selected and two rows, so the filter's state is
  // kept outside the dialog.
  EXPECT_TRUE(again->_filterBtn->Selected());
  EXPECT_EQ(again->_ShowData.size(), 2u);
  Tap(again->_filterBtn);  // leaves the stored state off for the other tests
}

TEST_F(MarriageDialogsTest, TheTabsAskForTheirListsAndTheSearchIsThrottled) {
  Students(StudentJson("mine", 5000));
  auto d = OpenMatching("mine");
  ASSERT_NE(d, nullptr);
  // Choosing a tab is enough to send its list request, for this student and this channel.
  d->_page->SetSelectedIndex(1);
  ASSERT_TRUE(bed_.WaitSent("StudentMarryListRequest", 1));
  const auto lists = bed_.Sent<pbproto::StudentMarryListRequest>("StudentMarryListRequest");
  EXPECT_EQ(lists[0].AskType, pbproto::StudentMarryAskType::StudentMarryAskClan);
  EXPECT_EQ(lists[0].Uid, "mine");

  config::ParameterTable::SearchCD = 30;
  net::ServerTime& clock = bed_.Agent().Get<net::ServerTime>();
  // The product is 1.7e18 and fits a signed 64-bit integer, whose top is about 9.22e18.
  clock.SetServerTime(1700000000LL * 1000000000LL);
  // Opening this tab searches on its own and stamps _lastSearchTime, so the cooldown of 30 already
  // runs when the button is tapped.
  d->_page->SetSelectedIndex(2);
  EXPECT_EQ(d->_lastSearchTime, clock.unixTime);
  ASSERT_TRUE(bed_.WaitSent("RelationSearchRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::RelationSearchRequest>("RelationSearchRequest")[0].searchType, pbproto::SearchType::SearchNormal);
  // The input is still empty. That is checked before the cooldown, so this tap gives the empty tip
  // although the cooldown runs too.
  Tap(d->_btnSearch);
  bed_.Settle();
  d->_input->SetText("Bo");
  Tap(d->_btnSearch);
  // Taken right after the tap, before Settle steps further frames, because the tip's text contains
  // the remaining time and must match it exactly.
  const std::int64_t left = d->_lastSearchTime + 30 - clock.unixTime;
  bed_.Settle();
  EXPECT_GE(left, 1);
  EXPECT_EQ(CompanionTestBed::Tips(),
            (std::vector<std::string>{"FriendsSearchEmpty", player::UITextHelper::GetStr("FriendsSearchCD", left)}));
  // Without a cooldown the same text goes out, now as a search for a player instead of the general
  // one.
  config::ParameterTable::SearchCD = 0;
  Tap(d->_btnSearch);
  ASSERT_TRUE(bed_.WaitSent("RelationSearchRequest", 2));
  const auto searches = bed_.Sent<pbproto::RelationSearchRequest>("RelationSearchRequest");
  EXPECT_EQ(searches[1].searchType, pbproto::SearchType::SearchPlayer);

  // The results: most marriages with the player first, then force, then the earlier last login.
  bed_.Push("SearchInfoNotify", "{\"searchType\": 2, \"infoList\": [" + BriefJson("b", 100, 50) + "," + BriefJson("c", 900, 10) +
                                    "," + BriefJson("d", 100, 20) + "," + BriefJson("e", 1, 0, MyUid(), 2) + "]}");
  // Sub-tab 2 holds the search results.
  d->_page2->SetSelectedIndex(2);
  bed_.Settle();
  std::vector<std::string> order;
  for (const auto& brief : d->_players) order.push_back(brief.PlayerUid);
  // e leads with 2 marriages despite a force of 1, then c with force 900. d and b tie at 100, and
  // d's last login of 20 comes before b's 50.
  EXPECT_EQ(order, (std::vector<std::string>{"e", "c", "d", "b"}));
  auto* first = RowAt<StudentFriendItem>(d->_playList, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_marryCount->Text(), player::UITextHelper::GetMoney(std::int64_t{2}));
  // A LastOnlineTime of 0 gives page 0, while c with 10 gives page 1.
  EXPECT_EQ(first->_online->SelectedIndex(), 0);
  EXPECT_EQ(RowAt<StudentFriendItem>(d->_playList, 1)->_online->SelectedIndex(), 1);
  EXPECT_EQ(first->_regionUID, 7);

  // The friends sub-tab lists the friends' briefs, and follows a relation push in its frame.
  d->_page2->SetSelectedIndex(0);
  // No friends have been pushed yet, so the search results must not linger here.
  EXPECT_TRUE(d->_players.empty());
  EXPECT_EQ(d->_empty->SelectedIndex(), 1);
  bed_.Push("RelationNotify",
            "{\"isInit\": true, \"infoList\": [{\"RelationType\": \"RelationFriend\", \"info\": " + BriefJson("f", 5, 0) + "}]}");
  bed_.Settle();
  ASSERT_EQ(d->_players.size(), 1u);
  EXPECT_EQ(d->_players[0].PlayerUid, "f");
  d->_page2->SetSelectedIndex(2);
  // The list has shown other rows since, so the row is fetched again instead of reusing the old
  // pointer.
  first = RowAt<StudentFriendItem>(d->_playList, 0);
  ASSERT_NE(first, nullptr);

  // Aimed at a player: the condition dialog, then the request addressed to him.
  config::ClientParameterTable::StudentScoreLimit = {0.5f, 1.0f};
  Tap(first->_marryBtn);
  bed_.Settle();
  auto rule = Shown<RuleDialog>("RuleDialog");
  ASSERT_NE(rule, nullptr);
  ASSERT_TRUE(rule->_callback);
  // One step down from the last ratio, 1.0, to 0.5. Of the score 5000 that makes the 2500 expected
  // below.
  Tap(rule->_minusBtn);
  Tap(rule->_okBtn);
  ASSERT_TRUE(bed_.WaitSent("StudentMarrySetRequest", 1));
  const auto set = bed_.Sent<pbproto::StudentMarrySetRequest>("StudentMarrySetRequest");
  EXPECT_EQ(set[0].Pid(), "e");
  EXPECT_EQ(set[0].Uid, "mine");
  EXPECT_EQ(set[0].AskType, pbproto::StudentMarryAskType::StudentMarryAskPlayer);
  EXPECT_EQ(set[0].MinScore(), 2500);
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ConnectedDialog"));
}

// Covers the buttons' limits, the rounding and what is remembered between openings.
TEST_F(MarriageDialogsTest, TheConditionStartsAtTheLastRatioAndSendsTheChosenShareOfTheScore) {
  config::ClientParameterTable::StudentScoreLimit = {0.5f, 0.8f, 1.0f};
  std::int64_t got = -1;
  auto rule = Open<RuleDialog>("RuleDialog", std::int64_t{1001});
  ASSERT_NE(rule, nullptr);
  // The callback is handed over after opening; the OK button reports the chosen score through it.
  rule->Assgin([&got](std::int64_t score) { got = score; });
  EXPECT_EQ(rule->CurLimitIndex, 2);
  // _disable follows the position: 2 at the last ratio, 0 in between and 1 at the first.
  EXPECT_EQ(rule->_disable->SelectedIndex(), 2);
  EXPECT_EQ(rule->_score->Text(), player::UITextHelper::GetFight(1001.0, "{0:f0}"));
  Tap(rule->_addBtn);  // already at the top
  EXPECT_EQ(rule->CurLimitIndex, 2);
  Tap(rule->_minusBtn);
  EXPECT_EQ(rule->_disable->SelectedIndex(), 0);
  Tap(rule->_minusBtn);
  EXPECT_EQ(rule->_disable->SelectedIndex(), 1);
  EXPECT_TRUE(rule->_choose->Selected());
  Tap(rule->_okBtn);
  bed_.Settle();
  // Half of 1001 is 500.5, and the fraction is cut off.
  EXPECT_EQ(got, 500);

  // The position is remembered; with _choose off the minimum is 0.
  rule = Open<RuleDialog>("RuleDialog", std::int64_t{1001});
  ASSERT_NE(rule, nullptr);
  rule->Assgin([&got](std::int64_t score) { got = score; });
  // The last dialog was left at the first ratio, and a new one starts there instead of at the end.
  EXPECT_EQ(rule->CurLimitIndex, 0);
  EXPECT_TRUE(rule->_choose->Selected());
  Tap(rule->_choose);
  Tap(rule->_okBtn);
  bed_.Settle();
  EXPECT_EQ(got, 0);

  // Shares of large scores and of ratios a float holds just below their value.
  const struct {
    // One ratio per case, so position 0, which the openings above left behind, is valid in each of
    // them.
    std::vector<float> limits;
    std::int64_t score;
    std::int64_t want;
  } cases[] = {{{1.0f}, 10000000000LL, 10000000000LL}, {{0.7f}, 1000, 700}, {{0.3f}, 90000000001LL, 27000000000LL}};
  // 10000000000 does not fit 32 bits. The float 0.7 is about 0.69999999, so cutting its raw
  // product with 1000 gives 699, not 700. The float 0.3 lies slightly above 0.3, and its raw
  // product with 90000000001 would be some 1073 too high.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    config::ClientParameterTable::StudentScoreLimit = c.limits;
    rule = Open<RuleDialog>("RuleDialog", c.score);
    ASSERT_NE(rule, nullptr);
    // Set directly, so the result does not depend on what earlier openings left selected.
    rule->_choose->SetSelected(true);
    EXPECT_EQ(rule->ChosenScore(), c.want);
    Tap(rule->_backBtn);
    bed_.Settle();
  }
}

// Of the four own students only b1 and b2 can answer a girl: g1 is a girl herself and wed is
// married. The request x1 wants 5000, which b2 reaches and b1 does not.
TEST_F(MarriageDialogsTest, RequestsToThePlayerAreRefusedOneByOneOrAllAndAnsweredByAStudentOfTheOtherSex) {
  Students(StudentJson("b1", 100) + "," + StudentJson("b2", 9000) + "," + StudentJson("g1", 9000, 2) + "," +
           StudentJson("wed", 9000, 1, 2));
  bed_.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 173, "SubType": 0, "Value": 1}]})");
  Asks(3, AskJson("x1", "p-x", 800, 5000) + "," + AskJson("x2", "12345", 700) + "," + AskJson("x3", "p3", -1));
  auto d = Open<AskMarrigeDialog>("AskMarrigeDialog");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_num->Text(), "2/20");
  // Starts selected, so the tap below switches it off and sends Value 0.
  EXPECT_TRUE(d->_refuseBtn->Selected());
  Tap(d->_OnekeyBtn);
  Tap(d->_refuseBtn);
  // Row 1 is x2, since 700 sorts after the 800 of x1.
  Tap(RowAt<AskMarriedItem>(d->_List, 1)->_quit);
  ASSERT_TRUE(bed_.WaitSent("StudentMarryRefuseRequest", 2));
  ASSERT_TRUE(bed_.WaitSent("SetStudentMarryRefuseAutoRequest", 1));
  const auto refused = bed_.Sent<pbproto::StudentMarryRefuseRequest>("StudentMarryRefuseRequest");
  EXPECT_TRUE(refused[0].IsOneKey);
  // Refusing all names no request: the uid stays empty and IsOneKey alone tells the two forms
  // apart.
  EXPECT_EQ(refused[0].Uid(), "");
  EXPECT_FALSE(refused[1].IsOneKey);
  EXPECT_EQ(refused[1].Uid(), "x2");
  EXPECT_EQ(bed_.Sent<pbproto::SetStudentMarryRefuseAutoRequest>("SetStudentMarryRefuseAutoRequest")[0].Value, 0);

  // A robot's name opens nothing; a player's asks for his profile.
  Tap(RowAt<AskMarriedItem>(d->_List, 1)->_clickName);
  Tap(RowAt<AskMarriedItem>(d->_List, 0)->_clickName);
  ASSERT_TRUE(bed_.WaitSent("PlayerDetailInfoRequest", 1));
  bed_.Settle();
  // Checked again after settling, so a late second request would be noticed. Of the two taps only
  // the one on p-x, row 0, sent anything.
  EXPECT_EQ(bed_.Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest").size(), 1u);

  // The girl's request is answered by an unmarried boy who reaches its minimum score.
  Tap(RowAt<AskMarriedItem>(d->_List, 0)->_marry);
  bed_.Settle();
  auto choose = Shown<ChooseMarrigeDialog>("ChooseMarrigeDialog");
  ASSERT_NE(choose, nullptr);
  std::vector<std::string> offered;
  for (const auto& s : choose->_ShowData) offered.push_back(s.Uid);
  // Sorted because this check concerns who is offered, not in which order.
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{"b1", "b2"}));
  // The row of b1 is looked up rather than assumed; with two rows, 1 - low is then b2.
  const int low = choose->_ShowData[0].Uid == "b1" ? 0 : 1;
  auto* lowRow = RowAt<AskMarriedItem>(choose->_List, low);
  ASSERT_NE(lowRow, nullptr);
  EXPECT_EQ(lowRow->_name->Text(), bed_.Agent().Get<player::PlayerData>().info.playerName);
  Tap(lowRow->_quit);  // the own-student form refuses nothing
  Tap(lowRow->_marry);
  bed_.Settle();
  // b1 has 100 against the required 5000, so the tip appears and the dialog stays for the next
  // choice.
  EXPECT_EQ(CompanionTestBed::Tips(), (std::vector<std::string>{"StudentMinScore"}));
  Tap(RowAt<AskMarriedItem>(choose->_List, 1 - low)->_marry);
  ASSERT_TRUE(bed_.WaitSent("StudentMarryRequest", 1));
  const auto marry = bed_.Sent<pbproto::StudentMarryRequest>("StudentMarryRequest");
  EXPECT_EQ(marry[0].Pid, "p-x");
  EXPECT_EQ(marry[0].Uid, "s-x1");
  EXPECT_EQ(marry[0].MyUid, "b2");
  EXPECT_EQ(marry[0].AskType, pbproto::StudentMarryAskType::StudentMarryAskPlayer);
  // Still the two refusals from before: the tap on _quit in the choice added none.
  EXPECT_EQ(bed_.Sent<pbproto::StudentMarryRefuseRequest>("StudentMarryRefuseRequest").size(), 2u);
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ChooseMarrigeDialog"));
}

// Opened by name without the request it answers, the choice shows nothing, logs one refusal and closes.
TEST_F(MarriageDialogsTest, TheChoiceWithoutItsRequestIsRefused) {
  // Has to exist before the dialog is opened, or the warning would be missed.
  core::LogCapture log;
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("ChooseMarrigeDialog"), ui::UIDialog::Args{}).Forget();
  bed_.Settle();
  EXPECT_EQ(log.ErrorCount(), 0u);
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "ChooseMarrigeDialog needs an open argument and got none"), 1u);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ChooseMarrigeDialog"));
}

// The screen works through a queue: each tap on the mask moves to the next marriage, and the last
// one closes it.
TEST_F(MarriageDialogsTest, TwoMarriagesPushedTogetherAreAnnouncedInTurn) {
  Students(StudentJson("b1", 100) + "," + StudentJson("b2", 200));
  bed_.Push("StudentMarryNotify", R"({"IsInit": true, "InfoList": []})");
  // Each marriage joins an own student to a girl who is already marked as married.
  const auto marriage = [](const std::string& uid, const std::string& mine, long long otherScore) {
    return "{\"Uid\": \"" + uid +
           "\", \"MarryTime\": 1700000000, \"Pid\": \"p\", \"RegionID\": 1, \"RegionName\": \"r\", "
           "\"MyStudentUid\": \"" +
           mine + "\", \"PlayerName\": \"<b>Bo</b>\", \"Decoration\": \"\", \"OtherStudent\": " +
           StudentJson("o-" + uid, otherScore, 2, 2) + "}";
  };
  bed_.Push("StudentMarryNotify",
            "{\"IsInit\": false, \"InfoList\": [" + marriage("m1", "b1", 5) + "," + marriage("m2", "b2", 7) + "]}");
  bed_.Settle();
  auto d = Shown<ConnectedSuccessDialog>("ConnectedSuccessDialog");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_shownUid, "m1");
  EXPECT_EQ(d->_name1->Text(), "<b>Bo</b>");  // a plain text field shows the name as written
  // The sum of both scores: 100 of b1 and 5 of the other student.
  EXPECT_EQ(d->_score->Text(), player::UITextHelper::GetFight(std::int64_t{105}));
  ASSERT_NE(d->_head2->_info, nullptr);
  EXPECT_EQ(d->_head2->_info->Uid, "b1");
  ASSERT_TRUE(ui::testkit::TapMask());
  // Checked without settling first, so the second marriage has to appear within the tap itself.
  EXPECT_EQ(d->_shownUid, "m2");
  EXPECT_EQ(d->_score->Text(), player::UITextHelper::GetFight(std::int64_t{207}));
  ASSERT_TRUE(ui::testkit::TapMask());
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ConnectedSuccessDialog"));
  // An announced marriage must leave the data's queue as well, not just the screen.
  EXPECT_TRUE(bed_.Agent().Get<StudentData>().showMarryInfo.empty());
}

// Two scores as large as the server can send: the shown sum holds at the largest instead of
// overflowing.
TEST_F(MarriageDialogsTest, TheSumOfTwoLargestScoresHoldsAtTheTop) {
  // Adding two of these overflows a signed 64-bit integer, which is undefined behaviour in C++, so
  // the limit has to be tested before the addition.
  constexpr long long kMax = std::numeric_limits<std::int64_t>::max();
  Students(StudentJson("b1", kMax));
  bed_.Push("StudentMarryNotify", R"({"IsInit": true, "InfoList": []})");
  bed_.Push("StudentMarryNotify",
            "{\"IsInit\": false, \"InfoList\": [{\"Uid\": \"m1\", \"MarryTime\": 1700000000, \"MyStudentUid\": \"b1\", "
            "\"PlayerName\": \"Bo\", \"OtherStudent\": " +
                StudentJson("o-m1", kMax, 2, 2) + "}]}");
  bed_.Settle();
  auto d = Shown<ConnectedSuccessDialog>("ConnectedSuccessDialog");
  ASSERT_NE(d, nullptr);
  // Also needs the JSON number to be read as an integer: a double would round this value up to
  // 2^63.
  EXPECT_EQ(d->_score->Text(), player::UITextHelper::GetFight(std::int64_t{kMax}));
}

}  // namespace
}  // namespace companion
