/*
 * Drives the learning screen through a test bed that pushes server messages as JSON, runs the
 * frame loop and records the requests sent. A test pushes slots, learnings and items first, opens
 * the screen, taps its buttons and then checks the sent requests, the controllers and the texts.
 * The count-up is stepped by hand rather than by waiting for its interval. The tests change
 * process-wide config values, so the fixture puts them back after each one.
 */
#include "companion/student/StudentDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/testing/CompanionTestBed.h"
#include "config/ItemTable.h"
#include "config/rules/Companion.h"
#include "core/GameAgent.h"
#include "core/LocalStorage.h"
#include "data/params/CompanionStudent.h"
#include "item/ItemUseDialog.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "view/model/TimeContral.h"

namespace companion {
namespace {

class StudentDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order here is the order in which TearDown reads the values back by index; a new
    // parameter has to be added in both places.
    saved_ = {config::ParameterTable::StudentExpMax, config::ParameterTable::StudentEnergyMax,
              config::ParameterTable::StudentUnMarriedMax, config::ClientParameterTable::StudentsPsItem};
    // These round numbers carry the arithmetic of the tests: with the 100 progress a point of the
    // level row below, a full learning of 10000 takes 100 points of energy.
    config::ParameterTable::StudentExpMax = 10000;
    config::ParameterTable::StudentEnergyMax = 10;
    config::ParameterTable::StudentUnMarriedMax = 20;
    config::ClientParameterTable::StudentsPsItem = 4001;
    bed_.AddStudentCards();
    CompanionTestBed::LoadNamedBeauties("1,1,0,0,1,10,Ann,\n");
    // ID,Knowledge,Intimacy,NeedUnlockBeauty,ProgressNum
    CompanionTestBed::LoadGoodLevels("1,0,0,0,100\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Quality\nint32,string,ItemType,int32\nid,name,type,quality\n,,,\n4001,Ps,1,1\n");
    bed_.LogIn("t-ann");
    // The quick learning switch is remembered under this key, so each test starts with it off; a
    // test that wants it on stores 1 before it opens the screen.
    player::UserLocalStorageHelper::SetInt("StudentDialog", 0, core::DataValidityType::Permanent);
    RecordingOpenedScreen::Opened().clear();
  }
  void TearDown() override {
    for (const char* name : {"StudentDialog", "ItemUseDialog", "MsgDialog", "ItemSourceDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    // The closed screens finish their pending work here, while the test's config values still
    // hold; restoring them earlier would let that work see other limits.
    bed_.Settle();
    config::ParameterTable::StudentExpMax = saved_[0];
    config::ParameterTable::StudentEnergyMax = saved_[1];
    config::ParameterTable::StudentUnMarriedMax = saved_[2];
    config::ClientParameterTable::StudentsPsItem = saved_[3];
  }
  // One slot as JSON. The slot number counts from 1 and an empty uid makes the slot free.
  static std::string Slot(int slot, const std::string& uid, int energy) {
    return "{\"Slot\": " + std::to_string(slot) + ", \"Uid\": \"" + uid +
           "\", \"Unlock\": true, \"Energy\": " + std::to_string(energy) + ", \"UpdateTime\": 0}";
  }
  void Slots(const std::string& list) {
    bed_.Push("StudentLearningSlotNotify", "{\"IsInit\": true, \"InfoList\": [" + list + "]}");
  }
  // A learning of one student (two for twins) at the progress.
  void Learning(const std::string& uid, int progress, bool twins = false) {
    // Twins are the same student listed twice, since only the number of entries in StudentIds
    // differs. The push is an update and not an initial list, so a test can call this again to add
    // another learning or to raise the progress of the same one.
    const std::string student = R"({"StudentID": 1, "JobId": 1, "Sex": 1, "Score": 500})";
    bed_.Push("StudentLearningNotify", "{\"IsInit\": false, \"InfoList\": [{\"Uid\": \"" + uid + "\", \"StudentIds\": [" +
                                           student + (twins ? "," + student : std::string()) + "], \"Progress\": " +
                                           std::to_string(progress) + ", \"Quality\": 1, \"MasterId\": 1}]}");
  }
  void Items(int count) {
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [{\"ItemUid\": \"C\", \"ItemID\": 4001, \"Num\": " +
                                std::to_string(count) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
  }
  // Runs frames until the screen is ready, then lets the remaining work settle. Null means that
  // the opening did not complete in time or gave another type, so callers assert on it before
  // using the screen. Without a uid the arguments stay empty, which leaves the choice of slot to
  // the screen.
  std::shared_ptr<StudentDialog> Open(std::optional<std::string> uid = std::nullopt) {
    ui::UIDialog::Args args;
    if (uid) args = *uid;
    auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("StudentDialog"), args);
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    bed_.Settle();
    return std::dynamic_pointer_cast<StudentDialog>(task.Result());
  }
  std::vector<pbproto::StudentLearningRequest> Learns() {
    return bed_.Sent<pbproto::StudentLearningRequest>("StudentLearningRequest");
  }
  // Lets the count-up's next tick fire in the next frame.
  void Tick(StudentDialog& d) {
    // A last tick at time 0 lies further back than the interval, so one frame is enough even for
    // the 2000 ms plan. The timer is null until a count-up has been planned.
    if (d.time) d.time->lastTime = 0;
    bed_.Items().Loop().StepFrames(1);
  }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }

  CompanionTestBed bed_;
  std::vector<std::int32_t> saved_;
};

// The first slot is free on purpose: with no uid given, index 1 can only come from skipping it,
// and index 2 only from the uid.
TEST_F(StudentDialogTest, OpeningSelectsTheGivenLearningElseTheFirstFilledSlotElseTheFirst) {
  Slots(Slot(1, "", 0) + "," + Slot(2, "L2", 1) + "," + Slot(3, "L3", 1));
  Learning("L2", 100);
  Learning("L3", 200, true);
  struct Case {
    std::optional<std::string> uid;
    int index;
  };
  for (const Case& c : std::vector<Case>{{std::string("L3"), 2}, {std::nullopt, 1}}) {
    auto d = Open(c.uid);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->CurIndex, c.index);
    EXPECT_EQ(d->_tabList->NumChildren(), 3);
    // The slot is chosen while opening, so the screen must be gone before the next case opens it
    // afresh.
    ui::UIHelper::CloseDialog("StudentDialog", true);
    bed_.Settle();
  }
  auto d = Open(std::string("L3"));
  EXPECT_EQ(d->_countState->SelectedIndex(), 2);  // twins
  EXPECT_EQ(d->_expNum->Text(), "200/10000");
  EXPECT_EQ(d->_masterName->Text(), "Ann");
  ui::UIHelper::CloseDialog("StudentDialog", true);
  bed_.Settle();
  // No slot holds a learning now, so the selection falls back to index 0 and the button shows its
  // third state.
  Slots(Slot(1, "", 0) + "," + Slot(2, "", 0));
  d = Open();
  EXPECT_EQ(d->CurIndex, 0);
  EXPECT_EQ(d->_btnState->SelectedIndex(), 2);
}

// The slot has no energy and 1000 of 10000 progress is missing, which takes 10 items; the 35 owned
// leave the stock out of the result.
TEST_F(StudentDialogTest, WithoutEnergyQuickLearningUsesTheNeededItemsAndOtherwiseOpensTheRefill) {
  Slots(Slot(1, "L1", 0));
  Learning("L1", 9000);
  Items(35);
  // Stored before opening, because the screen takes the state of its switch from here.
  player::UserLocalStorageHelper::SetInt("StudentDialog", 1, core::DataValidityType::Permanent);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->_oneQuick->Selected());
  Tap(d->_okBtn);
  ASSERT_TRUE(bed_.WaitSent("StudentLearningRequest", 1));
  ASSERT_TRUE(bed_.WaitSent("ItemUseRequest", 1));
  const auto uses = bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest");
  ASSERT_EQ(uses[0].infoList.size(), 1u);
  EXPECT_EQ(uses[0].infoList[0].Num, 10);  // 1000 progress missing, 100 a point
  EXPECT_EQ(d->CostNum, 10);
  EXPECT_EQ(Learns()[0].reqType, pbproto::StudentRequestType::StudentRequestLearning);
  EXPECT_TRUE(Learns()[0].isOneKey());
  EXPECT_EQ(d->expVfxPlays, 1);

  // Quick learning off: the refill opens instead, and nothing is learned.
  ASSERT_TRUE(d->_oneQuick->FireClick());
  // The click both turns the switch off and stores that, so the next opening would start with it
  // off.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("StudentDialog", -1), 0);
  Tap(d->_okBtn);
  bed_.Settle();
  EXPECT_NE(ui::UIHelper::GetDialog<item::ItemUseDialog>(), nullptr);
  // Still the one request from the quick learning above.
  EXPECT_EQ(Learns().size(), 1u);
}

TEST_F(StudentDialogTest, ACountUpPlansItsTicksFromTheRiseAndPlaysTheCrossingEffectOncePerCrossing) {
  Slots(Slot(1, "L1", 10));
  Learning("L1", 0);
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // The slot holds 10 energy, so the learning goes out without any item.
  Tap(d->_okBtn);
  ASSERT_TRUE(bed_.WaitSent("StudentLearningRequest", 1));
  EXPECT_TRUE(d->isOpenOneKey());
  Tap(d->_okBtn);  // refused while the run is active
  bed_.Settle();
  EXPECT_EQ(Learns().size(), 1u);

  Learning("L1", 1000);
  ASSERT_NE(d->time, nullptr);
  // A rise of 1000 at 100 a tick makes 10 ticks.
  EXPECT_EQ(d->Times, 10);
  EXPECT_EQ(d->time->interval, 111);
  // Two frames more than the 10 ticks need; the loop ends as soon as the run is over, and the
  // check after it fails if the run never ends.
  for (int i = 0; i < 12 && d->isOpenOneKey(); ++i) Tick(*d);
  EXPECT_FALSE(d->isOpenOneKey());
  EXPECT_EQ(d->_expNum->Text(), "1000/10000");
  // Ten ticks went by, yet the effect was started once for the whole run.
  EXPECT_EQ(d->expVfx1Plays, 1);

  struct Case {
    int rise;
    int times;
    std::int32_t interval;
    bool running;
  };
  // 150: one tick over 2000 ms; 100: one tick over the whole time; 50: no whole step, stopped.
  int progress = 1000;
  // The ticks are whole hundreds of the rise, so 150 and 100 both give one and 50 gives none. The
  // interval of the last row is not compared, as nothing runs there.
  for (const Case& c : std::vector<Case>{{150, 1, 2000, true}, {100, 1, 1000, true}, {50, 0, -1, false}}) {
    Tap(d->_okBtn);
    progress += c.rise;
    Learning("L1", progress);
    // The plan stays readable after its ticks (the local server's push may take a while).
    EXPECT_EQ(d->Times, c.times) << c.rise;
    if (c.running) {
      EXPECT_EQ(d->time->interval, c.interval) << c.rise;
    } else {
      EXPECT_FALSE(d->isOpenOneKey());
    }
    for (int i = 0; i < 4 && d->isOpenOneKey(); ++i) Tick(*d);
    // The text ends on the pushed progress and not on a multiple of the step: 1150, then 1250,
    // then 1300, even when no tick ran.
    EXPECT_EQ(d->_expNum->Text(), std::to_string(progress) + "/10000");
  }
}

// With 19 students held, twins would make 21 against a cap of 20, while a single student would
// still fit. Raising the cap to 21 shows that reaching it exactly is allowed.
TEST_F(StudentDialogTest, GraduatingTwinsPastTheCapShowsStudentMaxAndAFullLearningGraduates) {
  Slots(Slot(1, "L1", 0));
  Learning("L1", 10000, true);
  std::string students;
  for (int i = 0; i < 19; ++i) {
    students += std::string(i ? "," : "") + "{\"Uid\": \"s" + std::to_string(i) +
                "\", \"StudentID\": 1, \"Season\": 1, \"GraduateTime\": 0, \"Score\": 10, \"Job\": 1, \"MasterId\": 1, "
                "\"Sex\": 1, \"Quality\": 1}";
  }
  bed_.Push("StudentNotify", "{\"IsInit\": true, \"InfoList\": [" + students + "]}");
  item::RecordingMsgDialog::Contents().clear();
  auto d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_btnState->SelectedIndex(), 1);
  Tap(d->_foster);
  bed_.Settle();
  EXPECT_EQ(item::RecordingMsgDialog::Contents(), std::vector<std::string>({"StudentMax"}));
  // The refusal happens on the client, before any request is sent.
  EXPECT_TRUE(Learns().empty());
  ui::UIHelper::CloseDialog("MsgDialog", true);
  config::ParameterTable::StudentUnMarriedMax = 21;
  Tap(d->_foster);
  ASSERT_TRUE(bed_.WaitSent("StudentLearningRequest", 1));
  EXPECT_EQ(Learns()[0].reqType, pbproto::StudentRequestType::StudentRequestSet);
  // A new graduate opens the graduation screen.
  bed_.Push("StudentNotify", R"({"IsInit": false, "InfoList": [{"Uid": "g1", "StudentID": 1, "Season": 1,
      "GraduateTime": 0, "Score": 10, "Job": 1, "MasterId": 1, "Sex": 1, "Quality": 1}]})");
  bed_.Settle();
  // The whole list is compared, so it also shows that the 19 students of the initial push opened
  // no graduation screen.
  EXPECT_EQ(RecordingOpenedScreen::Opened(), std::vector<std::string>({"GraduationDialog"}));
}

// The energy button's refill, as the player taps it: the item's sources without the item, else
// its use on the selected slot.
TEST_F(StudentDialogTest, TheEnergyButtonOpensTheSourcesWithoutTheItemElseItsUseOnTheSlot) {
  Slots(Slot(1, "L1", 0));
  Learning("L1", 0);
  // An explicit empty bag, so the first click cannot find an item.
  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": []})");
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->_addPsBtn, nullptr);
  ASSERT_TRUE(d->_addPsBtn->FireClick());
  bed_.Settle();
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ItemUseDialog"));
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  bed_.Settle();

  // Pushed while the screen stays open: the second click has to look at the bag again and not at
  // what it held on opening.
  Items(7);
  ASSERT_TRUE(d->_addPsBtn->FireClick());
  bed_.Settle();
  auto use = ui::UIHelper::GetDialog<item::ItemUseDialog>();
  ASSERT_NE(use, nullptr);
  ASSERT_TRUE(use->_okBtn && use->_okBtn->FireClick());
  // The use goes to the screen's selected slot (the request itself: the helper's tests).
  ASSERT_TRUE(bed_.WaitSent("ItemUseRequest", 1));
  const auto sent = bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest");
  ASSERT_FALSE(sent[0].infoList.empty());
  EXPECT_EQ(sent[0].infoList[0].Param1(), 1);  // the first slot, counted from 1
}

}  // namespace
}  // namespace companion
