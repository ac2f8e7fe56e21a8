/*
 * Feeds JSON pushes into a logged-in test bed and checks what StudentData stores, queues and
 * announces, then what StudentHelper derives from that data. Many tests send a list with IsInit
 * true as the starting state and then one with IsInit false as the change under test. Opened
 * screens and tips are recorded by name, so an announcement can be checked as a list of strings.
 * StudentHelperTest extends the first fixture with fixed parameters and small tables, and restores
 * the parameters afterwards because they are static and outlive a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/student/StudentData.h"
#include "companion/student/StudentHelper.h"
#include "companion/testing/CompanionTestBed.h"
#include "config/ItemTable.h"
#include "config/StudentJobTable.h"
#include "config/rules/Companion.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "data/params/CompanionStudent.h"
#include "item/ItemUseDialog.h"
#include "net/messages/item.pb.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace companion {
namespace {

// An empty uid makes an empty slot. The text is joined without escaping, so a uid holding a quote
// or a backslash would break the JSON.
std::string Slot(int slot, const std::string& uid, int energy = 0) {
  return "{\"Slot\": " + std::to_string(slot) + ", \"Uid\": \"" + uid +
         "\", \"Unlock\": true, \"Energy\": " + std::to_string(energy) + ", \"UpdateTime\": 0}";
}

// askType and marryType are the enum numbers as sent, with 0 for no published request. The other
// fields are fixed, so two records of the same uid differ in these two alone and an update can be
// judged by them.
std::string Student(const std::string& uid, int askType = 0, int marryType = 0) {
  return "{\"Uid\": \"" + uid +
         "\", \"StudentID\": 1, \"Season\": 2, \"GraduateTime\": 0, \"Score\": 10, \"Job\": 1, "
         "\"MasterId\": 1, \"Sex\": 1, \"Quality\": 1, \"AskType\": " +
         std::to_string(askType) + ", \"MarryType\": " + std::to_string(marryType) + "}";
}

// A negative minScore leaves MinScore out of the record, which is how the tests get a request with
// an absent minimum instead of one of 0.
std::string Ask(const std::string& uid, long long minScore = -1) {
  return "{\"Uid\": \"" + uid +
         "\", \"BackTime\": 0, \"Pid\": \"p\", \"RegionID\": 1, \"RegionName\": \"r\", "
         "\"PlayerName\": \"n\", \"Decoration\": \"\"" +
         (minScore >= 0 ? ", \"MinScore\": " + std::to_string(minScore) : std::string()) + "}";
}

class StudentDataTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn("t-ann"); }
  StudentData& Students() { return bed_.Agent().Get<StudentData>(); }
  core::GameAgent& A() { return bed_.Agent(); }
  // Pushes a comma-joined row of Slot() texts and lets the bed settle before returning, so that
  // the caller can compare Opened() on its next line.
  void Slots(bool init, const std::string& list) {
    bed_.Push("StudentLearningSlotNotify",
              std::string("{\"IsInit\": ") + (init ? "true" : "false") + ", \"InfoList\": [" + list + "]}");
    bed_.Settle();
  }
  // The same for graduated students; init true sets up known students without queuing them for the
  // graduation screen.
  void Graduates(bool init, const std::string& list) {
    bed_.Push("StudentNotify", std::string("{\"IsInit\": ") + (init ? "true" : "false") + ", \"InfoList\": [" + list + "]}");
    bed_.Settle();
  }
  static std::vector<std::string>& Opened() { return RecordingOpenedScreen::Opened(); }

  CompanionTestBed bed_;
};

TEST_F(StudentDataTest, AStudentPushedAsJsonKeepsItsGraduationScoreAndMarriage) {
  // Job, MasterId, Sex and Quality carry different numbers, so two fields read from each other's
  // place would show up in the checks below.
  Graduates(true, R"({"Uid": "g", "StudentID": 1, "Season": 2, "MarryType": 2, "GraduateTime": 1700000000, "Score": 5000,
                      "BackTime": 1700000100, "AskType": 1, "Job": 4, "MasterId": 5, "Sex": 2, "Quality": 6,
                      "AttrList": [{"TplID": 1, "AttrId": 3, "Value": 10}]})");
  const auto& list = Students().GetStudentList();
  ASSERT_EQ(list.count("g"), 1u);
  const pbproto::StudentInfo& s = list.at("g");
  EXPECT_EQ(s.GraduateTime, 1700000000u);
  EXPECT_EQ(s.Score, 5000);
  EXPECT_EQ(s.MarryType(), pbproto::StudentMarryType::StudentMarryMarry);
  EXPECT_EQ(s.BackTime(), 1700000100u);
  EXPECT_EQ(s.AskType(), pbproto::StudentMarryAskType::StudentMarryAskClan);
  EXPECT_EQ(s.Job, 4);
  EXPECT_EQ(s.Sex, 2);
  EXPECT_EQ(s.Quality, 6);
  ASSERT_EQ(s.AttrList.size(), 1u);
  EXPECT_EQ(s.AttrList[0].Value, 10);

  // The same record inside a marriage and inside a request.
  const std::string other = R"({"Uid": "o", "StudentID": 1, "Season": 2, "MarryType": 2, "GraduateTime": 1700000000,
      "Score": 700, "Job": 4, "MasterId": 5, "Sex": 1, "Quality": 6})";
  bed_.Push("StudentMarryNotify", R"({"IsInit": true, "InfoList": [{"Uid": "m", "MarryTime": 1700000200, "Pid": "p",
      "RegionID": 3, "RegionName": "r", "MyStudentUid": "g", "PlayerName": "Bo", "Decoration": "", "OtherStudent": )" +
                                      other + "}]}");
  // AskType 2 files the request under the region channel, the key that the query below uses. The
  // MinScore of 9000000000 is above 4294967295, so a 32-bit field could not hold it.
  bed_.Push("StudentMarryAskNotify", R"({"IsInit": true, "AskType": 2, "InfoList": [{"Uid": "a", "BackTime": 1700000300,
      "Pid": "p", "RegionID": 3, "RegionName": "r", "PlayerName": "Bo", "Decoration": "", "MinScore": 9000000000,
      "OtherStudent": )" + other + "}]}");
  bed_.Settle();
  ASSERT_EQ(Students().GetMarryList().size(), 1u);
  const pbproto::StudentMarryInfo& m = Students().GetMarryList()[0];
  EXPECT_EQ(m.MarryTime, 1700000200u);
  ASSERT_TRUE(m.OtherStudent);
  EXPECT_EQ(m.OtherStudent->GraduateTime, 1700000000u);
  EXPECT_EQ(m.OtherStudent->Score, 700);
  EXPECT_EQ(m.OtherStudent->MarryType(), pbproto::StudentMarryType::StudentMarryMarry);
  EXPECT_EQ(m.OtherStudent->Quality, 6);
  // A FilterPower of 0 switches the minimum off; a power from 1 up to 8999999999 would drop this
  // request.
  const auto asks = Students().GetShowMarryList(pbproto::StudentMarryAskType::StudentMarryAskRegion, 0);
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0].MinScore(), 9000000000LL);
  EXPECT_EQ(asks[0].BackTime, 1700000300u);
  ASSERT_TRUE(asks[0].OtherStudent);
  EXPECT_EQ(asks[0].OtherStudent->Score, 700);
  EXPECT_EQ(asks[0].OtherStudent->GraduateTime, 1700000000u);
}

// A slot that is already stored with an empty Uid and then receives one is queued. Slot 1 is taken
// from the start and slot 9 is unknown before the update, so neither is announced.
TEST_F(StudentDataTest, ANewLearningInAKnownEmptySlotIsAnnounced) {
  Slots(true, Slot(1, "L1") + "," + Slot(2, "") + "," + Slot(3, ""));
  EXPECT_TRUE(Students().ShowSlotUids.empty());
  EXPECT_TRUE(Opened().empty());
  Slots(false, Slot(2, "L2") + "," + Slot(9, "L9"));  // slot 9 is not known yet
  EXPECT_EQ(Students().ShowSlotUids, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(Opened(), (std::vector<std::string>{"NewStudentDialog"}));
  // Nothing drains the queue here, so 3 is appended behind 2, and the second update opens the
  // screen a second time.
  Slots(false, Slot(3, "L3"));
  EXPECT_EQ(Students().ShowSlotUids, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(Opened().size(), 2u);
  // Slot 9 was not announced, but its record is stored all the same.
  EXPECT_EQ(Students().SlotInfo.at(9).Uid, "L9");
}

TEST_F(StudentDataTest, NewGraduatesQueueAndAPublishedRequestShowsItsTip) {
  Graduates(true, Student("s1") + "," + Student("s2", 1));
  EXPECT_TRUE(Students().graduateUids.empty());
  // Drops tips left from the first push, so the comparison below sees those of the update alone.
  CompanionTestBed::Tips().clear();
  // Three cases in one update: s1 goes from AskType 0 to 2 and gives a tip, s2 goes from 1 to 0
  // and gives none, and s3 is unknown and enters the graduation queue.
  Graduates(false, Student("s1", 2) + "," + Student("s2", 0) + "," + Student("s3"));
  EXPECT_EQ(Students().graduateUids, (std::vector<std::string>{"s3"}));
  EXPECT_EQ(CompanionTestBed::Tips(), (std::vector<std::string>{"MarrySuccess"}));  // s1 only; s2 went back to none
}

// A queued graduate has to stay readable, since the queue holds just its uid. The delete of s2 is
// therefore put off and noted in waitDelUIds, while s1 came with an init push, is not queued and
// is erased at once. The unknown uid is passed over.
TEST_F(StudentDataTest, ADeleteOfAQueuedGraduateKeepsItsRecord) {
  Graduates(true, Student("s1"));
  Graduates(false, Student("s2"));
  // The containers are read without a Settle, so the test relies on Push having applied the
  // message when it returns.
  bed_.Push("StudentDelNotify", R"({"delList": ["s1", "s2", "nobody"]})");
  EXPECT_EQ(Students().StudentListInfo.count("s1"), 0u);
  EXPECT_EQ(Students().StudentListInfo.count("s2"), 1u);
  EXPECT_EQ(Students().waitDelUIds, (std::vector<std::string>{"s2"}));
}

TEST_F(StudentDataTest, EveryMarriageOfAnUpdateIsAnnouncedAndDeletesApply) {
  const auto marry = [](const std::string& uid) {
    return "{\"Uid\": \"" + uid +
           "\", \"MarryTime\": 0, \"Pid\": \"p\", \"RegionID\": 1, \"RegionName\": \"r\", "
           "\"MyStudentUid\": \"s1\", \"PlayerName\": \"n\", \"Decoration\": \"\"}";
  };
  bed_.Push("StudentMarryNotify", "{\"IsInit\": true, \"InfoList\": [" + marry("m1") + "]}");
  bed_.Settle();
  EXPECT_TRUE(Students().showMarryInfo.empty());
  // m1 is already known and also stands in DelList, yet both marriages land in showMarryInfo: the
  // announcement takes InfoList as sent, and the delete reaches MarryInfo but not the waiting
  // announcements. One message with two marriages opens the screen once.
  bed_.Push("StudentMarryNotify",
            "{\"IsInit\": false, \"InfoList\": [" + marry("m1") + "," + marry("m2") + "], \"DelList\": [\"m1\"]}");
  bed_.Settle();
  EXPECT_EQ(Students().showMarryInfo.size(), 2u);
  EXPECT_EQ(Opened(), (std::vector<std::string>{"ConnectedSuccessDialog"}));
  ASSERT_EQ(Students().MarryInfo.size(), 1u);
  EXPECT_EQ(Students().MarryInfo[0].Uid, "m2");
}

TEST_F(StudentDataTest, MarriageRequestsFilterByTheirMinimumScore) {
  // The minimums are absent, 6000 and 5000. At a power of 5000 the first passes as 0, the third
  // passes because reaching the minimum is enough, and the second is held back.
  bed_.Push("StudentMarryAskNotify", "{\"AskType\": 1, \"Uid\": \"s1\", \"IsInit\": true, \"InfoList\": [" + Ask("a") + "," +
                                         Ask("b", 6000) + "," + Ask("c", 5000) + "]}");
  const auto ids = [](const std::vector<pbproto::StudentMarryAskInfo>& list) {
    std::vector<std::string> out;
    for (const auto& ask : list) out.push_back(ask.Uid);
    return out;
  };
  const auto clan = pbproto::StudentMarryAskType::StudentMarryAskClan;
  EXPECT_EQ(ids(Students().GetShowMarryList(clan, 0)), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ids(Students().GetShowMarryList(clan, 5000)), (std::vector<std::string>{"a", "c"}));
  // A channel that has received no requests gives an empty list.
  EXPECT_TRUE(Students().GetShowMarryList(pbproto::StudentMarryAskType::StudentMarryAskRegion, 0).empty());
  // Requests in the clan channel do not count for ShowMarryStudent; the push with AskType 3 below
  // is what turns it true.
  EXPECT_FALSE(StudentHelper::ShowMarryStudent(A()));
  bed_.Push("StudentMarryAskNotify",
            "{\"AskType\": 3, \"Uid\": \"\", \"IsInit\": false, \"InfoList\": [" + Ask("p1") + "," + Ask("p2") + "]}");
  EXPECT_TRUE(StudentHelper::ShowMarryStudent(A()));
  // p1 and p2 are the last two requests with AskType 3. The uid a belongs to the clan channel, so
  // naming it here must leave that list at three.
  bed_.Push("StudentMarryAskDelNotify", R"({"InfoList": ["p1", "p2", "a"]})");
  EXPECT_FALSE(StudentHelper::ShowMarryStudent(A()));
  EXPECT_EQ(Students().GetShowMarryList(clan, 0).size(), 3u);  // the player channel only
}

TEST_F(StudentDataTest, TheAttributeSumPushRaisesTheRequestListFlag) {
  std::vector<bool> seen;
  // Samples the flags inside the frames and adds one entry per frame in which the data is dirty.
  // The entry is true when MarryList is raised without Student, so a push that raised both would
  // record false.
  bed_.Items().Player().WatchFrames([&] {
    if (Students().IsDirty()) {
      seen.push_back(Students().IsDirty(StudentDataFlag::MarryList) && !Students().IsDirty(StudentDataFlag::Student));
    }
  });
  bed_.Push("StudentAttrSumNotify", R"({"IsInit": true, "InfoList": [
      {"Season": 1, "MarryType": 1, "Count": 3}, {"Season": 1, "MarryType": 2, "Count": 4}]})");
  // Season 1 with MarryType 1 is already stored, so the update replaces its 3 with 5 instead of
  // adding up to 8, and the entry with MarryType 2 keeps its 4.
  bed_.Push("StudentAttrSumNotify", R"({"IsInit": false, "InfoList": [{"Season": 1, "MarryType": 1, "Count": 5}]})");
  // The watcher holds seen by reference, so it has to stop before that local goes out of scope.
  bed_.Items().Player().StopWatching();
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
  EXPECT_EQ(StudentHelper::GetAttrSumCount(A(), pbproto::StudentMarryType::StudentMarryLonely), 5);
  EXPECT_EQ(StudentHelper::GetAttrSumCount(A(), pbproto::StudentMarryType::StudentMarryMarry), 4);
}

TEST_F(StudentDataTest, TheLoginResetEmptiesEveryContainer) {
  // Slot 1 is first known as empty and then filled, because that is what puts an entry into
  // ShowSlotUids; otherwise the check of that queue would prove nothing. For the same reason s1 is
  // pushed with init false.
  Slots(true, Slot(1, ""));
  Slots(false, Slot(1, "L1"));
  Graduates(false, Student("s1"));
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Students().SlotInfo.empty());
  EXPECT_TRUE(Students().StudentListInfo.empty());
  EXPECT_TRUE(Students().ShowSlotUids.empty());
  EXPECT_TRUE(Students().graduateUids.empty());
}

class StudentHelperTest : public StudentDataTest {
 protected:
  void SetUp() override {
    StudentDataTest::SetUp();
    // Taken before the values are overwritten. The order here is the order of the indexes in
    // TearDown, so a parameter added in one place needs the same position in the other.
    saved_ = {config::ParameterTable::StudentExpMax, config::ParameterTable::StudentEnergyMax,
              config::ParameterTable::StudentUnMarriedMax, config::ClientParameterTable::StudentsPsItem};
    config::ParameterTable::StudentExpMax = 10000;
    config::ParameterTable::StudentEnergyMax = 10;
    config::ParameterTable::StudentUnMarriedMax = 20;
    config::ClientParameterTable::StudentsPsItem = 4001;  // the bag holds 35 of it
    // The last column is the progress that one energy point brings: 100 at title level 1 and none
    // at level 2.
    CompanionTestBed::LoadGoodLevels("1,0,0,0,100\n2,0,0,0,0\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Quality\nint32,string,ItemType,int32\nid,name,type,quality\n,,,\n4001,Ps,1,1\n");
  }
  void TearDown() override {
    config::ParameterTable::StudentExpMax = saved_[0];
    config::ParameterTable::StudentEnergyMax = saved_[1];
    config::ParameterTable::StudentUnMarriedMax = saved_[2];
    config::ClientParameterTable::StudentsPsItem = saved_[3];
    // The job table is filled by the picture test; unloading it here keeps those rows out of the
    // tests that follow.
    config::StudentJobTable::Instance().Unload();
  }
  // IsInit is false, so a call adds or replaces one learning and leaves the others: the energy
  // test pushes L1, then L2, and still reads L1.
  void Learning(const std::string& uid, int progress, int quality, bool isNew = false) {
    bed_.Push("StudentLearningNotify", "{\"IsInit\": false, \"InfoList\": [{\"Uid\": \"" + uid + "\", \"Progress\": " +
                                           std::to_string(progress) + ", \"Quality\": " + std::to_string(quality) +
                                           ", \"MasterId\": 1, \"IsNew\": " + (isNew ? "true" : "false") + "}]}");
  }
  // With isInit true the message is the whole bag, so count becomes the total and is not added to
  // that of an earlier call.
  void Items(int count) {
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [{\"ItemUid\": \"C\", \"ItemID\": 4001, \"Num\": " +
                                std::to_string(count) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
  }
  // A loose slot that is not stored in StudentData; NeedItem gets the slot as an argument and
  // needs just the learning of that Uid to be known.
  pbproto::StudentLearnSlotInfo SlotOf(const std::string& uid, int energy) {
    pbproto::StudentLearnSlotInfo slot;
    slot.Uid = uid;
    slot.Energy = energy;
    return slot;
  }
  std::vector<std::int32_t> saved_;
};

TEST_F(StudentHelperTest, EnergyItemsFillTheMissingProgress) {
  Learning("L1", 9000, 1);
  Learning("L2", 0, 2);  // a title level without progress per energy point
  struct Case {
    int items;
    int energy;
    int need;
  };
  // At 9000 of 10000 with 100 progress per point, ten points are missing. An energy of 4 leaves 6
  // to cover, a bag of 3 caps that at 3, an energy of 10 already covers it, and an empty bag gives
  // 0.
  for (const Case c : {Case{10, 4, 6}, Case{3, 4, 3}, Case{10, 10, 0}, Case{0, 4, 0}}) {
    if (c.items > 0) {
      Items(c.items);
    } else {
      bed_.Push("ItemNotify", R"({"isInit": true, "infoList": []})");
    }
    EXPECT_EQ(StudentHelper::NeedItem(A(), SlotOf("L1", c.energy)), c.need) << c.items << " " << c.energy;
  }
  Items(10);
  // L2 gains nothing per point, so the helper has to answer 0 instead of dividing by zero.
  EXPECT_EQ(StudentHelper::NeedItem(A(), SlotOf("L2", 0)), 0);
  EXPECT_EQ(StudentHelper::NeedItem(A(), SlotOf("nothing", 0)), 0);
}

TEST_F(StudentHelperTest, TheEnergyRefillOpensTheSourcesOrUsesTheItemsOnTheSlot) {
  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": []})");
  int used = -1;
  // With nothing in the bag the refill leads to the item sources, and the item use dialog stays
  // shut.
  StudentHelper::OnClickPsAdd(A(), 1, [&used](std::int32_t num) { used = num; });
  bed_.Settle();
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ItemUseDialog"));
  // Closed so that the second half starts without a dialog left from the first.
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);

  Items(7);
  StudentHelper::OnClickPsAdd(A(), 1, [&used](std::int32_t num) { used = num; });
  bed_.Settle();
  auto use = ui::UIHelper::GetDialog<item::ItemUseDialog>();
  ASSERT_NE(use, nullptr);
  use->ClickGet();  // the dialog's count starts at 1
  ASSERT_TRUE(bed_.WaitSent("ItemUseRequest", 1));
  const auto sent = bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest");
  ASSERT_EQ(sent[0].infoList.size(), 1u);
  EXPECT_EQ(sent[0].infoList[0].ItemUid, "C");
  EXPECT_EQ(sent[0].infoList[0].Num, 1);
  EXPECT_EQ(sent[0].infoList[0].Param1(), 2);  // the second slot, counted from 1
  // The callback receives the amount used, which StudentDialog shows as the number of its fly-out.
  EXPECT_EQ(used, 1);
  ui::UIHelper::CloseDialog("ItemUseDialog", true);
  bed_.Settle();
}

TEST_F(StudentHelperTest, TheCapAddsTheTruncatedBonus) {
  // The bonus of 5.9 is cut to 5 and added to the StudentUnMarriedMax of 20; rounding would give
  // 26.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 501, "additionID": 0, "value": 5.9}]})");
  EXPECT_EQ(StudentHelper::GetStudentMax(A()), 25);
  // A bonus no count holds adds nothing.
  for (const char* huge : {"1e300", "3e9"}) {
    // Both values lie above 2147483647, the top of a signed 32-bit count, so the cap stays at the
    // plain 20. The init push also replaces the 5.9 from before.
    bed_.Push("AdditionNotify",
              std::string(R"({"isInit": true, "infoList": [{"additionType": 501, "additionID": 0, "value": )") + huge + "}]}");
    EXPECT_EQ(StudentHelper::GetStudentMax(A()), 20) << huge;
  }
}

TEST_F(StudentHelperTest, PicturesBySexAndAge) {
  // A row lists child and adult for sex 1, then child and adult for sex 2, so the position is (sex
  // - 1) * 2 + age. Sex 2 with age 1 gives 3, which is a2.
  player::LoadCsvText(config::StudentJobTable::Instance(),
                      "ID,Icon,Model\nint32,list<string>,list<string>\na,b,c\n,,\n"
                      "7,\"y1,a1,y2,a2\",\"my1,ma1,my2,ma2\"\n");
  EXPECT_EQ(StudentHelper::GetStudentIcon(7, 1, 0), "y1");
  EXPECT_EQ(StudentHelper::GetStudentIcon(7, 2, 1), "a2");
  EXPECT_EQ(StudentHelper::GetStudentModel(7, 1, 1), "ma1");
  EXPECT_EQ(StudentHelper::GetStudentIcon(8, 1, 0), "");
}

TEST_F(StudentHelperTest, SlotsAndTheStudentDot) {
  EXPECT_TRUE(StudentHelper::CheckStudentSlotFull(A()));  // no slots
  // Slot 2 is at the energy cap of 10 but has no learner, and slot 1 has a learner but just 3
  // energy, so neither raises the dot.
  Slots(true, Slot(1, "L1", 3) + "," + Slot(2, "", 10));
  Learning("L1", 0, 1);
  EXPECT_FALSE(StudentHelper::CheckStudentSlotFull(A()));
  EXPECT_FALSE(StudentHelper::ShowStudentRed(A()));  // only the empty slot is full of energy
  Slots(false, Slot(1, "L1", 10));
  EXPECT_TRUE(StudentHelper::ShowStudentRed(A()));
  // Both slots are now taken and neither is at the energy cap, which shows that a full slot list
  // does not raise the dot.
  Slots(false, Slot(1, "L1", 3) + "," + Slot(2, "L2", 0));
  EXPECT_TRUE(StudentHelper::CheckStudentSlotFull(A()));
  EXPECT_FALSE(StudentHelper::ShowStudentRed(A()));
  // A learning marked new raises the dot by itself, here with an energy of 0.
  Learning("L2", 0, 1, true);
  EXPECT_TRUE(StudentHelper::ShowStudentRed(A()));
}

TEST_F(StudentHelperTest, SeasonAttributesSplitByTheCurrentSeason) {
  Graduates(true, Student("s1") + "," + Student("s2"));
  auto& list = Students().StudentListInfo;
  list.at("s1").Season = 1;  // the season before any login season answer
  list.at("s2").Season = 1;
  // Copied before the attributes are set. Its season of 99 is not the current one, so its values
  // end up in the lose list.
  pbproto::StudentInfo old = list.at("s1");
  old.Season = 99;
  const auto attr = [](int tpl, int id, double v) {
    pbproto::StudentAttrInfo a;
    a.TplID = tpl;
    a.AttrId = id;
    a.Value = v;
    return a;
  };
  list.at("s1").SeasonAttrList = {attr(2, 5, 1.0), attr(1, 6, 2.0)};
  list.at("s2").SeasonAttrList = {attr(1, 5, 0.5)};
  old.SeasonAttrList = {attr(1, 5, 7.0)};
  std::vector<std::pair<std::int32_t, double>> lose;
  // Attribute 5 occurs in both current students and adds up to 1.0 + 0.5 = 1.5. Attribute 6 has
  // TplID 1 and so comes ahead of attribute 5, which s1 brings in with TplID 2.
  const auto current = StudentHelper::MergeSeasonAttr(&lose, {&list.at("s1"), &list.at("s2"), &old});
  EXPECT_EQ(current, (std::vector<std::pair<std::int32_t, double>>{{6, 2.0}, {5, 1.5}}));  // sorted by TplID first
  EXPECT_EQ(lose, (std::vector<std::pair<std::int32_t, double>>{{5, 7.0}}));
}

TEST_F(StudentHelperTest, MarriageRequestsGoOutAndOneWithoutItsStudentDoesNot) {
  Graduates(true, Student("s1"));
  pbproto::StudentMarryAskInfo ask;
  ask.Uid = "a1";
  ask.Pid = "p9";
  // The capture has to exist before the calls whose log lines are checked.
  core::LogCapture log;
  EXPECT_FALSE(StudentHelper::CallMarry(A(), ask, "s1", pbproto::StudentMarryAskType::StudentMarryAskClan));
  EXPECT_TRUE(log.Contains("has no student"));
  pbproto::StudentInfo other;
  other.Uid = "o1";
  // With a student attached, the two calls below are refused for the uid not-mine alone.
  ask.OtherStudent = other;
  // Only the player's own students are named.
  EXPECT_FALSE(StudentHelper::CallMarry(A(), ask, "not-mine", pbproto::StudentMarryAskType::StudentMarryAskClan));
  EXPECT_FALSE(StudentHelper::CallMarry(A(), "", "not-mine", pbproto::StudentMarryAskType::StudentMarryAskRegion, 1));
  EXPECT_TRUE(log.Contains("not-mine is not one of the player's students"));
  EXPECT_TRUE(StudentHelper::CallMarry(A(), ask, "s1", pbproto::StudentMarryAskType::StudentMarryAskClan));
  // A minimum score beyond 32 bits goes out whole.
  EXPECT_TRUE(StudentHelper::CallMarry(A(), "", "s1", pbproto::StudentMarryAskType::StudentMarryAskRegion, 6000000000LL));
  ASSERT_TRUE(bed_.WaitSent("StudentMarryRequest", 1));
  ASSERT_TRUE(bed_.WaitSent("StudentMarrySetRequest", 1));
  const auto marry = bed_.Sent<pbproto::StudentMarryRequest>("StudentMarryRequest");
  // A single entry shows that the refused calls sent nothing. The Uid sent is the other student's
  // o1, not the a1 of the request.
  ASSERT_EQ(marry.size(), 1u);
  EXPECT_EQ(marry[0].Pid, "p9");
  EXPECT_EQ(marry[0].Uid, "o1");
  EXPECT_EQ(marry[0].MyUid, "s1");
  const auto set = bed_.Sent<pbproto::StudentMarrySetRequest>("StudentMarrySetRequest");
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].MinScore(), 6000000000LL);
  EXPECT_EQ(set[0].AskType, pbproto::StudentMarryAskType::StudentMarryAskRegion);
}

}  // namespace
}  // namespace companion
