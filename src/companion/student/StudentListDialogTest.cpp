/*
 * Drives the student list screen with hand-built records and checks its order, counters, row
 * states and sent requests. Records go into StudentData's handlers first, the dialog is then
 * opened through the dialog manager, and the tests read its public data and widgets after letting
 * some frames pass. The fixture's bed supplies the agent, the local server and the recording
 * screens. The student cap and the list of opened screens are static state that outlives a test,
 * so the fixture resets them around each one.
 */
#include "companion/student/StudentListDialog.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "companion/student/StudentCards.h"
#include "companion/student/StudentData.h"
#include "companion/testing/CompanionTestBed.h"
#include "config/rules/Companion.h"
#include "core/GameAgent.h"
#include "net/messages/student.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace companion {
namespace {

// The records are handed to the node's handlers as built here (the JSON path of the local server
// is checked in StudentDataTest).
pbproto::StudentInfo ListStudent(const std::string& uid, long long score, int marryType = 0, int askType = 0,
                                 long long backTime = 0, std::uint32_t graduateTime = 0) {
  pbproto::StudentInfo s;
  s.Uid = uid;
  s.StudentID = 1;
  s.Season = 1;
  s.GraduateTime = graduateTime;
  s.Score = score;
  s.Job = 1;
  s.MasterId = 1;
  s.Sex = 1;
  s.Quality = 1;
  // A marryType of 0 leaves the field untouched instead of setting it to zero, so unmarried
  // students carry whatever the message has by default.
  if (marryType) s.SetMarryType(static_cast<pbproto::StudentMarryType>(marryType));
  s.SetAskType(static_cast<pbproto::StudentMarryAskType>(askType));
  s.SetBackTime(static_cast<std::uint32_t>(backTime));
  // Added with TplID 2 ahead of TplID 1, so a test that finds attribute 1 first proves that the
  // order was changed after the record was built.
  for (auto [tpl, attr, value] : {std::tuple{2, 2, 1.0}, std::tuple{1, 1, 10.0}}) {
    pbproto::StudentAttrInfo a;
    a.TplID = tpl;
    a.AttrId = attr;
    a.Value = value;
    s.AttrList.push_back(a);
  }
  return s;
}

// Only the uid of the player's own student is stored, while the partner travels as a full record.
// The list therefore has to find the own student among those given to Students().
pbproto::StudentMarryInfo ListMarriage(const std::string& uid, const std::string& mine, pbproto::StudentInfo other) {
  pbproto::StudentMarryInfo m;
  m.Uid = uid;
  m.MyStudentUid = mine;
  m.OtherStudent = std::move(other);
  return m;
}

class StudentListDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept so that TearDown can put it back: the parameter is static and would otherwise leak the
    // cap of 20 into other tests.
    max_ = config::ParameterTable::StudentUnMarriedMax;
    config::ParameterTable::StudentUnMarriedMax = 20;
    bed_.AddStudentCards();
    // The row's ID is 1, the same number that ListStudent puts in MasterId.
    CompanionTestBed::LoadNamedBeauties("1,1,0,0,1,10,Ann,\n");
    bed_.LogIn("t-ann");
    RecordingOpenedScreen::Opened().clear();
  }
  void TearDown() override {
    // The dialog is closed and given frames to go away while the cap is still 20; only then is the
    // old value restored.
    ui::UIHelper::CloseDialog("StudentListDialog", true);
    bed_.Settle();
    config::ParameterTable::StudentUnMarriedMax = max_;
  }
  void Students(std::vector<pbproto::StudentInfo> list) {
    pbproto::StudentNotify msg;
    // Marks the message as the whole list. The first test relies on this: five students followed
    // by a second call with twenty give 20/20, not 25.
    msg.IsInit = true;
    msg.InfoList = std::move(list);
    bed_.Agent().Get<StudentData>().StudentEvent(msg);
  }
  std::shared_ptr<StudentListDialog> Open() {
    auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("StudentListDialog"), {});
    // Opening is asynchronous, so the loop is stepped until the task ends. A task that never
    // completes, or a result of another class, gives nullptr, which callers must check before
    // using the dialog.
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    bed_.Settle();
    return std::dynamic_pointer_cast<StudentListDialog>(task.Result());
  }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }

  CompanionTestBed bed_;
  std::int32_t max_ = 0;
};

TEST_F(StudentListDialogTest, UnmarriedStudentsGoByScoreThenLaterGraduationAndACapFillsTheCount) {
  // "a" and "b" tie at 50, so graduation time decides: 200 comes before 100. "p" and "f" both have
  // a request, but one ends at second 1 and the other at 4000000000, which lies decades ahead and
  // still fits an unsigned 32-bit field.
  Students({ListStudent("a", 50, 0, 0, 0, 100), ListStudent("b", 50, 0, 0, 0, 200), ListStudent("c", 80),
            ListStudent("p", 10, 0, 2, 1), ListStudent("f", 5, 0, 2, 4000000000LL)});
  auto d = Open();
  ASSERT_NE(d, nullptr);
  std::vector<std::string> order;
  for (const auto& s : d->showData) order.push_back(s.Uid);
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a", "p", "f"}));
  EXPECT_EQ(d->_studentNum->Text(), "5/20");
  EXPECT_EQ(d->_state2->SelectedIndex(), 0);
  ASSERT_EQ(d->_single->NumChildren(), 5);
  // Rows stand in the order of showData, so index 3 is "p" and index 4 is "f".
  auto* past = dynamic_cast<SingleItem*>(d->_single->GetChildAt(3));
  auto* future = dynamic_cast<SingleItem*>(d->_single->GetChildAt(4));
  ASSERT_NE(past, nullptr);
  EXPECT_EQ(past->_state->SelectedIndex(), 0);  // its request ended in the past
  EXPECT_EQ(future->_state->SelectedIndex(), 1);
  // The attributes by TplID: attribute 1 first.
  EXPECT_EQ(past->_info.AttrList[0].AttrId, 1);

  // The row's buttons: the matching screen with the region list, the withdrawal.
  Tap(future->_enter);
  Tap(future->_quit);
  // Requests reach the server over loopback, so each has to be waited for before its content can
  // be read.
  ASSERT_TRUE(bed_.WaitSent("StudentMarryListRequest", 1));
  ASSERT_TRUE(bed_.WaitSent("StudentMarryUnSetRequest", 1));
  const auto lists = bed_.Sent<pbproto::StudentMarryListRequest>("StudentMarryListRequest");
  EXPECT_EQ(lists[0].AskType, pbproto::StudentMarryAskType::StudentMarryAskRegion);
  EXPECT_EQ(lists[0].Uid, "f");
  EXPECT_EQ(bed_.Sent<pbproto::StudentMarryUnSetRequest>("StudentMarryUnSetRequest")[0].Uid, "f");
  bed_.Settle();
  EXPECT_EQ(RecordingOpenedScreen::Opened(), std::vector<std::string>({"ConnectedDialog"}));

  std::vector<pbproto::StudentInfo> twenty;
  // Scores 0 to 19 make exactly twenty students, which meets the cap and turns the second
  // controller to 1 while the dialog stays open.
  for (int i = 0; i < 20; ++i) twenty.push_back(ListStudent("s" + std::to_string(i), i));
  Students(twenty);
  bed_.Settle();
  EXPECT_EQ(d->_studentNum->Text(), "20/20");
  EXPECT_EQ(d->_state2->SelectedIndex(), 1);
}

TEST_F(StudentListDialogTest, TheMarriedTabCountsCouplesAndSumsAndLeavesOutCouplesWithoutTheirStudent) {
  Students({ListStudent("mine", 100, 2), ListStudent("mine2", 10, 2)});
  pbproto::StudentMarryNotify marries;
  marries.IsInit = true;
  // Couples rank by the sum of both scores: m1 has 10 + 5 = 15 and m2 has 100 + 500 = 600. The
  // partner in m3 alone has 900, but no student "gone" was given, so that couple must drop out
  // instead of leading the list.
  marries.InfoList = {ListMarriage("m1", "mine2", ListStudent("o1", 5, 2)), ListMarriage("m2", "mine", ListStudent("o2", 500, 2)),
                      ListMarriage("m3", "gone", ListStudent("o3", 900, 2))};
  bed_.Agent().Get<StudentData>().MarryEvent(marries);
  bed_.Push("StudentAttrSumNotify", R"({"IsInit": true, "InfoList": [{"Season": 1, "MarryType": 2, "Count": 3,
      "AttrList": [{"TplID": 1, "AttrId": 1, "Value": 100}], "SeasonAttrList": []}]})");
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // Page 1 is the married tab; the frames after it let the tab fill its list.
  d->_state->SetSelectedIndex(1);
  bed_.Settle();
  ASSERT_EQ(d->MarryData.size(), 2u);
  EXPECT_EQ(d->MarryData[0].Uid, "m2");    // 600 before 15
  EXPECT_EQ(d->_studentNum->Text(), "5");  // two couples and three merged
  auto* row = dynamic_cast<MarriedItem*>(d->_marry->GetChildAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ourStudentInfo.Uid, "mine");

  // The total: the two couples (four students, each 10 of attribute 1) and the sum's 100.
  Tap(d->_infoBtn);
  ASSERT_TRUE(d->_attrTip->Visible());
  // Stops the test before element 0 of an empty list is read.
  ASSERT_FALSE(d->_attrTip->sections.Attr.empty());
  EXPECT_EQ(d->_attrTip->sections.Attr[0].first, 1);
  EXPECT_EQ(d->_attrTip->sections.Attr[0].second, 140);
}

// Couples whose two scores pass the int64's ends are held there: sorted as the highest (or
// lowest) and shown at the end, instead of overflowing.
TEST_F(StudentListDialogTest, CoupleScoresPastTheInt64sEndsAreHeldThere) {
  using L = std::numeric_limits<std::int64_t>;
  // "top" and its partner add up to twice the maximum, "low" and its partner to one below the
  // minimum, and "mid" to 7 + 3 = 10. A wrapping sum would put "over" low and "under" high.
  Students({ListStudent("top", L::max(), 2), ListStudent("low", L::min(), 2), ListStudent("mid", 7, 2)});
  pbproto::StudentMarryNotify marries;
  marries.IsInit = true;
  // Given in the reverse of the expected order, so that a list left unsorted fails.
  marries.InfoList = {ListMarriage("under", "low", ListStudent("o1", -1, 2)), ListMarriage("mid", "mid", ListStudent("o2", 3, 2)),
                      ListMarriage("over", "top", ListStudent("o3", L::max(), 2))};
  bed_.Agent().Get<StudentData>().MarryEvent(marries);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  d->_state->SetSelectedIndex(1);
  bed_.Settle();
  std::vector<std::string> order;
  for (const auto& m : d->MarryData) order.push_back(m.Uid);
  EXPECT_EQ(order, (std::vector<std::string>{"over", "mid", "under"}));
  auto* first = dynamic_cast<MarriedItem*>(d->_marry->GetChildAt(0));
  auto* last = dynamic_cast<MarriedItem*>(d->_marry->GetChildAt(2));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  // Compared with the formatter's own text for the limit, so the check is about the held value and
  // not about how money is written.
  EXPECT_EQ(first->_score->Text(), player::UITextHelper::GetMoney(L::max()));
  EXPECT_EQ(last->_score->Text(), player::UITextHelper::GetMoney(L::min()));
}

}  // namespace
}  // namespace companion
