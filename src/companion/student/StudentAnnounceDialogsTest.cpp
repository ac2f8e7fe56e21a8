/*
 * Drives the two announcement screens with server pushes and button taps, then checks the widgets
 * together with the StudentData queues behind them. Something counts as news only against state
 * already known, so a full push (IsInit true) sets the starting point before the partial push that
 * fills a queue. The new-student screen opens from the slot push itself, while the tests open the
 * graduation screen by hand. Opening is asynchronous, so the loop has to be stepped or settled
 * before a dialog is read.
 */
#include "companion/student/StudentAnnounceDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/student/StudentData.h"
#include "companion/student/StudentDialog.h"
#include "companion/testing/CompanionTestBed.h"
#include "core/GameAgent.h"
#include "platform/uitk/Controller.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace companion {
namespace {

class StudentAnnounceDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddBeautyScreens();
    bed_.AddStudentCards();
    bed_.AddAnnouncementScreens();
    // The pushed students and learnings carry MasterId 1, the companion named Ann here, which is
    // why the tests look for that text on both screens.
    CompanionTestBed::LoadNamedBeauties("1,1,0,0,1,10,Ann,\n");
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    // The dialog manager is reached through a global instance, so a screen left open by a failed
    // assertion could otherwise still be there for the next test.
    for (const char* name : {"NewStudentDialog", "GraduationDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Settle();
  }
  StudentData& Data() { return bed_.Agent().Get<StudentData>(); }
  // An empty uid describes a free slot. A slot must be known as free before a later push can fill
  // it and queue it.
  static std::string Slot(int slot, const std::string& uid) {
    return "{\"Slot\": " + std::to_string(slot) + ", \"Uid\": \"" + uid +
           "\", \"Unlock\": true, \"Energy\": 0, \"UpdateTime\": 0}";
  }
  static std::string Student(const std::string& uid) {
    return "{\"Uid\": \"" + uid +
           "\", \"StudentID\": 1, \"Season\": 1, \"GraduateTime\": 0, \"Score\": 10, \"Job\": 1, \"MasterId\": 1, "
           "\"Sex\": 1, \"Quality\": 1, \"AttrList\": [{\"TplID\": 1, \"AttrId\": 1, \"Value\": 3}]}";
  }
  template <class T>
  std::shared_ptr<T> Shown(const char* name) {
    // The cast gives null when the dialog is of another type, so callers assert on the result
    // before using it.
    return std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
  }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }

  CompanionTestBed bed_;
};

TEST_F(StudentAnnounceDialogsTest, TwoNewLearningsAreShownInTurnAndTwinsFillBothCards) {
  // L1 holds two students and L2 one, hence twin page 1 for the first entry and page 0 for the
  // second.
  bed_.Push("StudentLearningNotify", R"({"IsInit": false, "InfoList": [
      {"Uid": "L1", "StudentIds": [{"StudentID": 1, "JobId": 1, "Sex": 1}, {"StudentID": 1, "JobId": 1, "Sex": 2}],
       "Progress": 0, "Quality": 1, "MasterId": 1},
      {"Uid": "L2", "StudentIds": [{"StudentID": 1, "JobId": 1, "Sex": 1}], "Progress": 0, "Quality": 1, "MasterId": 1}]})");
  bed_.Push("StudentLearningSlotNotify", "{\"IsInit\": true, \"InfoList\": [" + Slot(1, "") + "," + Slot(2, "") + "]}");
  // Both slots go from known and empty to taken, so slots 1 and 2 are queued in that order and the
  // screen is asked for.
  bed_.Push("StudentLearningSlotNotify", "{\"IsInit\": false, \"InfoList\": [" + Slot(1, "L1") + "," + Slot(2, "L2") + "]}");
  bed_.Settle();
  auto d = Shown<NewStudentDialog>("NewStudentDialog");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_CurStudentUid, "L1");
  EXPECT_EQ(d->_isTwin->SelectedIndex(), 1);
  EXPECT_EQ(d->_isTwin1->SelectedIndex(), 1);
  EXPECT_EQ(d->_masterName->Text(), "Ann");
  Tap(d->_okBtn);
  EXPECT_EQ(d->_CurStudentUid, "L2");
  EXPECT_EQ(d->_isTwin->SelectedIndex(), 0);
  // L2 was the last entry, so this confirm closes the screen instead of moving on.
  Tap(d->_okBtn);
  bed_.Settle();
  EXPECT_TRUE(Data().GetShowSlotUIDs().empty());
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("NewStudentDialog"));
}

TEST_F(StudentAnnounceDialogsTest, AGraduateDeletedWhileQueuedIsShownOnceAndLeavesOnConfirm) {
  // The empty full push queues nobody; g1 and g2 are then unknown uids in a partial push, which is
  // what makes them graduates.
  bed_.Push("StudentNotify", R"({"IsInit": true, "InfoList": []})");
  bed_.Push("StudentNotify", "{\"IsInit\": false, \"InfoList\": [" + Student("g1") + "," + Student("g2") + "]}");
  // g1 is still queued, so its deletion is put off: the queue keeps both entries and the record
  // stays readable for the screen.
  bed_.Push("StudentDelNotify", R"({"delList": ["g1"]})");
  ASSERT_EQ(Data().GetGraduateUIDs().size(), 2u);
  auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("GraduationDialog"), {});
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto d = std::dynamic_pointer_cast<GraduationDialog>(task.Result());
  ASSERT_NE(d, nullptr);
  bed_.Settle();
  EXPECT_EQ(d->_BeautyText->Text(), "Ann");
  EXPECT_EQ(d->_AttrList->NumChildren(), 1);
  EXPECT_TRUE(Data().GetStudentList().count("g1"));
  // Confirming g1 drops it from the queue and carries out the postponed deletion; g2 becomes the
  // head.
  Tap(d->_okBtn);
  EXPECT_FALSE(Data().GetStudentList().count("g1"));
  EXPECT_TRUE(Data().GetWaitUIDs().empty());
  ASSERT_EQ(Data().GetGraduateUIDs(), std::vector<std::string>({"g2"}));
  // The second button drops what is left of the queue.
  Tap(d->_goBtn);
  bed_.Settle();
  EXPECT_TRUE(Data().GetGraduateUIDs().empty());
  EXPECT_TRUE(Data().GetStudentList().count("g2"));
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("GraduationDialog"));
}

// The second button drops the whole queue: a queued student the server deleted meanwhile leaves
// the student map with it, as it does on confirm, instead of staying behind as a live student.
TEST_F(StudentAnnounceDialogsTest, TheSecondButtonAlsoRemovesTheDeletedGraduatesItDrops) {
  bed_.Push("StudentNotify", R"({"IsInit": true, "InfoList": []})");
  bed_.Push("StudentNotify",
            "{\"IsInit\": false, \"InfoList\": [" + Student("g1") + "," + Student("g2") + "," + Student("g3") + "]}");
  bed_.Push("StudentDelNotify", R"({"delList": ["g2", "g3"]})");
  auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("GraduationDialog"), {});
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto d = std::dynamic_pointer_cast<GraduationDialog>(task.Result());
  ASSERT_NE(d, nullptr);
  bed_.Settle();
  // One tap empties the queue of g1, g2 and g3. Only g2 and g3 had a deletion waiting, so g1 must
  // remain in the student map.
  Tap(d->_goBtn);
  bed_.Settle();
  EXPECT_TRUE(Data().GetGraduateUIDs().empty());
  EXPECT_TRUE(Data().GetWaitUIDs().empty());
  EXPECT_TRUE(Data().GetStudentList().count("g1"));
  EXPECT_FALSE(Data().GetStudentList().count("g2"));
  EXPECT_FALSE(Data().GetStudentList().count("g3"));
}

}  // namespace
}  // namespace companion
