/*
 * Checks the student views on real package items: which section page each attribute row gets, how
 * a couple's attributes are summed, what a tap on a head opens and which sex page it picks.
 * Records are mostly built in memory by MakeStudent and handed straight to the views; only the
 * couple test pushes one, since the own student is looked up in StudentData. Seasons are set
 * relative to the one read after login, so the same record can be made current or past.
 */
#include "companion/student/StudentCards.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "companion/testing/CompanionTestBed.h"
#include "core/GameAgent.h"
#include "net/LoginHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace companion {
namespace {

// A student with attributes "id:value" (permanent) and season attributes, of the given season.
pbproto::StudentInfo MakeStudent(const std::string& uid, int season, std::vector<std::pair<int, double>> attrs,
                                 std::vector<std::pair<int, double>> seasonAttrs) {
  pbproto::StudentInfo s;
  s.Uid = uid;
  s.StudentID = 1;
  s.Season = season;
  s.Sex = 2;
  s.Quality = 1;
  s.Job = 1;
  s.MasterId = 1;
  s.Score = 1234;
  // The counter runs on across both lists, so each attribute of the student has its own TplID: one
  // permanent and one season attribute get 1 and 2.
  int tpl = 0;
  for (const auto& [id, value] : attrs) {
    pbproto::StudentAttrInfo a;
    a.TplID = ++tpl;
    a.AttrId = id;
    a.Value = value;
    s.AttrList.push_back(a);
  }
  for (const auto& [id, value] : seasonAttrs) {
    pbproto::StudentAttrInfo a;
    a.TplID = ++tpl;
    a.AttrId = id;
    a.Value = value;
    s.SeasonAttrList.push_back(a);
  }
  return s;
}

class StudentCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddStudentCards();
    CompanionTestBed::LoadNamedBeauties("1,1,0,0,1,10,Ann,\n");
    bed_.LogIn("t-ann");
    // Read after the login, and used by the tests as the current season; season_ - 1 stands for
    // one that is over.
    season_ = net::LoginHelper::GetSeasonID();
  }
  template <class T>
  std::shared_ptr<T> Make(const char* item) {
    std::shared_ptr<platform::GObject> object = platform::UIPackage::CreateObject("Student", item);
    // The fixture holds on to each created object, so it outlives the test body's own pointer.
    held_.push_back(object);
    return std::dynamic_pointer_cast<T>(object);
  }
  // Reads each row's section back from the page that RenderRow selected, in list order.
  static std::vector<int> Pages(platform::GList* list) {
    std::vector<int> pages;
    for (int i = 0; i < list->NumChildren(); ++i) {
      pages.push_back(dynamic_cast<platform::GComponent*>(list->GetChildAt(i))->GetController("season")->SelectedIndex());
    }
    return pages;
  }

  CompanionTestBed bed_;
  // Declared after bed_, so the views are destroyed before the test bed.
  std::vector<std::shared_ptr<platform::GObject>> held_;
  int season_ = 1;
};

TEST_F(StudentCardsTest, PermanentAndSeasonAttributesGoOnTheirPagesAndPastSeasonsOnTheirOwn) {
  auto tips = Make<StudentSingleAttrTips>("StudentSingleAttrTips");
  ASSERT_NE(tips, nullptr);
  tips->Assgin(MakeStudent("a", season_, {{1, 10}}, {{2, 5}}));
  EXPECT_EQ(Pages(tips->_list), (std::vector<int>{2, 0}));
  // The same student once its season is over: the season attribute is a past one.
  tips->Assgin(MakeStudent("a", season_ - 1, {{1, 10}}, {{2, 5}}));
  EXPECT_EQ(Pages(tips->_list), (std::vector<int>{2, 1}));
  // Two ready sections list no past season.
  tips->Assgin({{1, 3.0}}, {{2, 4.0}, {3, 1.0}});
  // The previous call left a past-season sum in the sections. It would show up as a fourth row on
  // page 1 if ready sections listed it.
  EXPECT_EQ(Pages(tips->_list), (std::vector<int>{2, 0, 0}));
}

TEST_F(StudentCardsTest, ACoupleSumsTheSameAttributeAndAGoneOwnStudentLeavesThePartnerAlone) {
  // The marriage names the own student only by uid, so the record has to be in StudentData first.
  // A full push puts it there without queueing a graduation.
  bed_.Push("StudentNotify", R"({"IsInit": true, "InfoList": [{"Uid": "mine", "StudentID": 1, "Season": 1,
      "GraduateTime": 0, "Score": 10, "Job": 1, "MasterId": 1, "Sex": 1, "Quality": 1,
      "AttrList": [{"TplID": 1, "AttrId": 1, "Value": 10}]}]})");
  bed_.Settle();
  auto tips = Make<StudentSingleAttrTips>("StudentSingleAttrTips");
  ASSERT_NE(tips, nullptr);
  pbproto::StudentMarryInfo marry;
  marry.Uid = "m1";
  marry.MyStudentUid = "mine";
  marry.OtherStudent = MakeStudent("theirs", season_, {{1, 15}}, {});
  tips->Assgin(marry);
  // Both students have attribute 1, so 10 and 15 end up in a single entry of 25 instead of two
  // rows.
  ASSERT_EQ(tips->sections.Attr.size(), 1u);
  EXPECT_EQ(tips->sections.Attr[0].second, 25);
  EXPECT_EQ(tips->_list->NumChildren(), 1);
  marry.MyStudentUid = "gone";
  tips->Assgin(marry);
  ASSERT_EQ(tips->sections.Attr.size(), 1u);
  // Only the partner's 15 is left. A result of 40 would mean that the new sum was added to the old
  // 25 instead of replacing it.
  EXPECT_EQ(tips->sections.Attr[0].second, 15);
}

TEST_F(StudentCardsTest, AStudentHeadOpensTheDetailAndACompanionHeadDoesNothing) {
  auto component = Make<platform::GComponent>("StudentHead");
  ASSERT_NE(component, nullptr);
  auto head = ui::UIObjectWrap<platform::GComponent>::Create<StudentHead>(component.get());
  ASSERT_NE(head, nullptr);
  // The integer picks the companion overload. This new head has been given no student, so the
  // click handler finds _info empty and opens nothing.
  head->Assgin(1);
  EXPECT_TRUE(component->FireClick());
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("StudentInfoDialog"));

  head->Assgin(MakeStudent("a", season_, {{1, 10}}, {{2, 5}}));
  // MakeStudent sets sex 2, which is page 1.
  EXPECT_EQ(head->_sex->SelectedIndex(), 1);
  EXPECT_TRUE(component->FireClick());
  // The tap only starts the opening, so the loop must settle before the dialog can be found.
  bed_.Settle();
  auto dialog = std::dynamic_pointer_cast<StudentInfoDialog>(ui::UIDialogManager::Instance().GetDialog("StudentInfoDialog"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_widget, nullptr);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(dialog->_widget->_master->GetChild("content"))->Text(), "Ann");
  // One permanent and one current-season attribute make two rows.
  EXPECT_EQ(dialog->_widget->_list->NumChildren(), 2);
  ui::UIHelper::CloseDialog("StudentInfoDialog", true);
  bed_.Settle();
}

TEST_F(StudentCardsTest, AStudentHeadPicksTheSexPageOnlyForASexWithOne) {
  auto component = Make<platform::GComponent>("StudentHead");
  ASSERT_NE(component, nullptr);
  auto head = ui::UIObjectWrap<platform::GComponent>::Create<StudentHead>(component.get());
  ASSERT_NE(head, nullptr);
  ASSERT_NE(head->_sex, nullptr);
  struct Case {
    std::int32_t sex;
    int page;  // after a first head of sex 2 (page 1)
  };
  // Every case starts from page 1, so a value that picks no page shows as an unchanged 1. Sex 1 is
  // the one that moves the page, to 0. The int minimum would overflow if 1 were subtracted, and
  // the maximum asks for page 2147483646, after which page 1 is still expected.
  for (const Case& c : std::vector<Case>{{1, 0},
                                         {2, 1},
                                         {0, 1},
                                         {-1, 1},
                                         {std::numeric_limits<std::int32_t>::min(), 1},
                                         {std::numeric_limits<std::int32_t>::max(), 1}}) {
    head->Assgin(MakeStudent("a", season_, {}, {}));
    pbproto::StudentInfo student = MakeStudent("a", season_, {}, {});
    student.Sex = c.sex;
    head->Assgin(student);
    EXPECT_EQ(head->_sex->SelectedIndex(), c.page) << c.sex;
  }
}

}  // namespace
}  // namespace companion
