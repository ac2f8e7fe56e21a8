/*
 * Exercises the quest model through the same pushes a server sends: QuestData stores records and
 * prerequisites, QuestHelper answers lists, states, red dots and claims from them, and a recording
 * dialog shows which completion banners appear. Each test logs in to a scripted session, pushes
 * JSON changes, and reads either the helpers' answers or the requests that were sent. Banners and
 * requests need frames to arrive, so a test must settle or wait before checking them. Expected
 * values build on the login's records, and on earlier pushes in the same test, so the order of
 * steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "config/QuestTable.h"
#include "config/SevenDayQuestTable.h"
#include "core/GameAgent.h"
#include "data/params/QuestModel.h"
#include "net/ServerTimeHelper.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/RecordingAttribution.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestFilter.h"
#include "quest/model/QuestHelper.h"
#include "quest/model/QuestServices.h"
#include "quest/model/RegionQuestData.h"
#include "quest/testing/QuestTestBed.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace quest {

// Records the ids the completion banner is given.
class RecordingQuestTip : public ui::UIDialog, public IQuestCompleteTip {
 public:
  void SetQuestId(std::int32_t questId) override { Ids().push_back(questId); }
  // The list is shared by all instances because the dialog manager creates the dialogs itself and
  // a test holds no pointer to them. It outlives a test, so it must be cleared before each one.
  static std::vector<std::int32_t>& Ids() {
    static std::vector<std::int32_t> ids;
    return ids;
  }
};

// Adds no behaviour of its own; it lets a dialog registered as BattleDialog become visible, which
// is what suppresses banners.
class BattleDialogStandIn : public ui::UIDialog {};

namespace {

using pbproto::QuestStateType;
using pbproto::QuestSubType;
using pbproto::QuestType;

// Keeps the order and the duplicates, so comparing its result checks the sorting as well as the
// membership.
std::vector<std::int32_t> IdsOf(const QuestHelper::Infos& infos) {
  std::vector<std::int32_t> ids;
  for (const auto& i : infos) ids.push_back(i.QuestID);
  return ids;
}

pbproto::QuestInfo Info(std::int32_t id, QuestStateType state, std::int64_t progress = 0) {
  pbproto::QuestInfo info;
  info.QuestID = id;
  info.State = state;
  info.Progress = progress;
  return info;
}

class QuestModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordingQuestTip::Ids().clear();
    // Global parameter, kept so that TearDown can restore it. With weekly as the one listed type,
    // a weekly quest gives a banner while in progress and a daily one does not.
    savedShowType_ = config::ClientParameterTable::QuestShowType;
    config::ClientParameterTable::QuestShowType = {static_cast<std::int32_t>(QuestType::QuestWeekly)};
    // The dialog rows and types are registered before the login, so a banner started by the
    // login's own push could open and would be recorded.
    bed_.AddRow("QuestCompleteTip", "Box");
    bed_.AddRow("BattleDialog", "Box");
    bed_.AddDialogTypes(
        {ui::MakeDialogType<RecordingQuestTip>("QuestCompleteTip"), ui::MakeDialogType<BattleDialogStandIn>("BattleDialog")});
    bed_.LogIn();
  }
  void TearDown() override { config::ClientParameterTable::QuestShowType = savedShowType_; }

  QuestData& Quests() { return bed_.Agent().Get<QuestData>(); }
  // Steps a few frames so that started banners reach the dialog.
  void Settle() { bed_.Loop().StepFrames(6); }
  // Sends an incremental push with one record. The state is a plain int so that a test can send
  // values the enum does not know, such as 9.
  void PushQuest(std::int32_t id, int state, std::int64_t progress = 0) {
    bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": )" + std::to_string(id) + R"(, "State": )" +
                                 std::to_string(state) + R"(, "Progress": )" + std::to_string(progress) + "}]}");
  }

  QuestTestBed bed_;
  std::vector<std::int32_t> savedShowType_;
};

TEST_F(QuestModelTest, InitialPushReplacesRecordsIgnoresDeletionsAndShowsNoBanner) {
  QuestData& q = Quests();
  // The login's push carried 17 records; the replacement pushes below are measured against this
  // number.
  EXPECT_EQ(q.InfoDict.size(), 17u);
  // The initial push's delList named 101: it stays.
  ASSERT_NE(QuestHelper::GetInfo(bed_.Agent(), 101), nullptr);
  EXPECT_EQ(QuestHelper::GetInfo(bed_.Agent(), 101)->Progress, 150);
  // Prerequisites: 1, 2 (main chain), 104, 601, 611 are some quest's PreQuest.
  std::vector<std::int32_t> pre;
  for (const auto& [id, info] : q.PreInfos) pre.push_back(id);
  // The map's order is not relied on, so the ids are sorted before they are compared.
  std::sort(pre.begin(), pre.end());
  EXPECT_EQ(pre, (std::vector<std::int32_t>{1, 2, 104, 601, 611}));
  // Banners open some frames after a push; without settling, the empty list would prove nothing.
  Settle();
  EXPECT_TRUE(RecordingQuestTip::Ids().empty());

  // A second initial push drops what it does not name, but PreInfos keeps its records.
  bed_.Push("QuestNotify", R"({"isInit": true, "infoList": [{"QuestID": 102, "State": 3, "Progress": 5}]})");
  EXPECT_EQ(q.InfoDict.size(), 1u);
  EXPECT_EQ(q.PreInfos.size(), 5u);

  // Out of id order, an id named twice (the later record counts) and more records than there are
  // prerequisites.
  bed_.Push("QuestNotify", R"({"isInit": true, "infoList": [{"QuestID": 104, "State": 3, "Progress": 7},
      {"QuestID": 102, "State": 3, "Progress": 5}, {"QuestID": 104, "State": 2, "Progress": 8},
      {"QuestID": 5000, "State": 2, "Progress": 1}, {"QuestID": 5001, "State": 2, "Progress": 1},
      {"QuestID": 5002, "State": 2, "Progress": 1}, {"QuestID": 1, "State": 3, "Progress": 4}]})");
  std::vector<std::int32_t> ids;
  for (const auto& [id, info] : q.InfoDict) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  // Seven records with 104 named twice leave six ids. 5000 to 5002 are kept although no quest
  // names them as a prerequisite.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 102, 104, 5000, 5001, 5002}));
  EXPECT_EQ(q.InfoDict.at(104).Progress, 8);
  // Both maps must hold the later 104, progress 8 and not 7. PreInfos stays at five entries
  // because records that are nobody's prerequisite do not enter it.
  EXPECT_EQ(q.PreInfos.at(104).Progress, 8);
  EXPECT_EQ(q.PreInfos.at(1).Progress, 4);
  EXPECT_EQ(q.PreInfos.size(), 5u);
}

TEST_F(QuestModelTest, UpdatesDeleteFromBothMapsAndPrerequisitesTakeTheNewestRecord) {
  QuestData& q = Quests();
  bool dirty = false;
  // The flag is sampled on the frames and gathered with or, so a dirty flag that is set and
  // cleared again before Push returns still counts.
  bed_.Player().WatchFrames([&] { dirty = dirty || q.IsDirty(); });
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 104, "State": 4, "Progress": 5}]})");
  EXPECT_EQ(q.PreInfos.at(104).State, QuestStateType::QuestStateAward);
  EXPECT_TRUE(dirty);
  bed_.Player().StopWatching();
  // Back in progress (a daily that gives no banner): the newest record still counts, so 103 waits.
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 104, "State": 2, "Progress": 1}]})");
  EXPECT_EQ(q.PreInfos.at(104).State, QuestStateType::QuestStateInProcess);
  // 4242 has no record: deleting an unknown id must be harmless and must not stop 601 from being
  // removed.
  bed_.Push("QuestNotify", R"({"isInit": false, "delList": [601, 4242]})");
  EXPECT_FALSE(q.InfoDict.contains(601));
  EXPECT_FALSE(q.PreInfos.contains(601));
  // 602 waited for 601; with 601 gone it shows.
  EXPECT_EQ(IdsOf(QuestHelper::GetQuestListByType(QuestType::QuestAchievement, 1, false)), (std::vector<std::int32_t>{602}));
}

TEST_F(QuestModelTest, BannerRules) {
  struct Case {
    const char* what;
    std::int32_t id;
    int state;
    bool banner;
  };
  // State 3 gives a banner unless the quest is a liveness chest, belongs to a later day, has no
  // running activity or has no row. State 2 needs its type in QuestShowType, and state 4 gives
  // none.
  const Case cases[] = {
      {"claimable daily", 102, 3, true},
      {"liveness chest", 304, 3, false},
      {"in progress, type not listed", 101, 2, false},
      {"in progress, weekly listed", 202, 2, true},
      {"seven-day of day 3 on day 2", 903, 3, false},
      {"seven-day of day 2", 901, 3, true},
      {"activity not running", 1101, 3, false},
      {"no row", 77777, 3, false},
      {"claimed", 201, 4, false},
  };
  for (const Case& c : cases) {
    // The cases share one session, so the recorded ids are cleared each time; otherwise one banner
    // would satisfy all later cases.
    RecordingQuestTip::Ids().clear();
    PushQuest(c.id, c.state);
    Settle();
    EXPECT_EQ(!RecordingQuestTip::Ids().empty(), c.banner) << c.what;
    if (c.banner && !RecordingQuestTip::Ids().empty()) {
      EXPECT_EQ(RecordingQuestTip::Ids().back(), c.id) << c.what;
    }
  }
}

TEST_F(QuestModelTest, ActivityQuestBannerOnlyInsideTheActivityWindow) {
  // The server clock runs from the frames after the login.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return net::ServerTimeHelper::unixTime() > 0; }));
  const auto now = static_cast<std::uint32_t>(net::ServerTimeHelper::unixTime());
  // The window is captured by reference below, so assigning a new one changes what the service
  // answers on the next push. Margins of 100 seconds keep the few frames of the test from crossing
  // a boundary.
  ActivityTime window{now + 100, now + 200};
  QuestServices::Get().activityTime = [&](std::int32_t id) -> std::optional<ActivityTime> {
    // 50 is the activity quest 1101 belongs to; any other id answers that there is no window.
    if (id == 50) return window;
    return std::nullopt;
  };
  PushQuest(1101, 3);
  Settle();
  EXPECT_TRUE(RecordingQuestTip::Ids().empty()) << "not started";
  window = {now - 200, now - 100};
  // The same record is pushed again for each window, so the window alone decides whether the
  // banner shows.
  PushQuest(1101, 3);
  Settle();
  EXPECT_TRUE(RecordingQuestTip::Ids().empty()) << "ended";
  window = {now - 100, now + 100};
  PushQuest(1101, 3);
  Settle();
  EXPECT_EQ(RecordingQuestTip::Ids(), (std::vector<std::int32_t>{1101}));
}

TEST_F(QuestModelTest, OnePushWithTwoCompletionsShowsTheLastIdTwice) {
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [
      {"QuestID": 202, "State": 3, "Progress": 5}, {"QuestID": 102, "State": 3, "Progress": 5}]})");
  Settle();
  // Both completions raise a banner, but both show 202, the higher id, although the push names it
  // first. An expectation of 102 and 202 would not match this behaviour.
  EXPECT_EQ(RecordingQuestTip::Ids(), (std::vector<std::int32_t>{202, 202}));
}

TEST_F(QuestModelTest, NoBannerWhileTheBattleDialogIsVisible) {
  auto battle = ui::UIHelper::OpenDialog<BattleDialogStandIn>("BattleDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return battle.IsCompleted(); }));
  // Confirms that the dialog is really up; an open that had failed would make the test fail for
  // the wrong reason.
  ASSERT_TRUE(ui::UIHelper::IsDialogVisible("BattleDialog"));
  // The same record gives a banner in BannerRules, so an empty list here is due to the battle
  // dialog.
  PushQuest(102, 3);
  Settle();
  EXPECT_TRUE(RecordingQuestTip::Ids().empty());
}

TEST_F(QuestModelTest, ListsOrderAndPrerequisiteRule) {
  // States 3, 2, 4, 1 with ids 5, 1, 2, 9 sort 5, 1, 9, 2.
  QuestHelper::Infos infos{Info(5, QuestStateType::QuestStateComplete), Info(1, QuestStateType::QuestStateInProcess),
                           Info(2, QuestStateType::QuestStateAward), Info(9, QuestStateType::QuestStateLocked)};
  // Claimable quests come first and claimed ones last, with in progress and locked between them.
  // That is why 2, the claimed one, ends up behind 9.
  QuestHelper::Sort(infos);
  EXPECT_EQ(IdsOf(infos), (std::vector<std::int32_t>{5, 1, 9, 2}));
  // A null side compares as equal, so the comparison does not read through it.
  EXPECT_EQ(QuestHelper::CompareQuestInfo(nullptr, &infos[0]), 0);

  // 103 waits for 104, which is only in progress; 102 is out of season (season 2, listed 3 to 4).
  EXPECT_EQ(IdsOf(QuestHelper::GetQuestListByType(QuestType::QuestDaily, 0, true)), (std::vector<std::int32_t>{101, 102, 104}));
  EXPECT_EQ(IdsOf(QuestHelper::GetQuestListByType(QuestType::QuestDaily, true)), (std::vector<std::int32_t>{101, 104}));
  // With an explicit selection the prerequisite rule does not apply: 103 is listed although 104 is
  // still in progress.
  const QuestHelper::Ids select{101, 103, 104};
  EXPECT_EQ(IdsOf(QuestHelper::GetQuestListByTypeAndGroup(QuestType::QuestDaily, false, &select, 0)),
            (std::vector<std::int32_t>{101, 103, 104}));
  // A claimed prerequisite shows its follower; one never sent does too (602's 601 deleted above is
  // the other case; main 3's prerequisite 2 is claimed).
  PushQuest(104, 4);
  EXPECT_EQ(IdsOf(QuestHelper::GetQuestListByType(QuestType::QuestDaily, 0, false)),
            (std::vector<std::int32_t>{101, 102, 103, 104}));
  // Without a record a quest is in no list, also the show-type one.
  EXPECT_TRUE(QuestHelper::GetQuestListByType(config::QuestShowType::ClanRename, false).empty());
  // The ids are looked up one by one: a repeated id gives its record twice, and one without a
  // record is skipped.
  const QuestHelper::Ids twice{102, 102, 4242};
  EXPECT_EQ(IdsOf(QuestHelper::GetQuestListByIds(&twice)), (std::vector<std::int32_t>{102, 102}));
  // 903 belongs to day 3 and is listed on day 2 as well, so this list does not look at the
  // server's day.
  EXPECT_EQ(IdsOf(QuestHelper::GetQuestListBySubType(QuestSubType::QuestSubSevenDayNormal, false)),
            (std::vector<std::int32_t>{901, 903}));

  // A quest must pass both filters: 101 fails on its type and 611 on its group. The survivors keep
  // their input order, 602 before 601, so filtering does not sort.
  AddFilter both({std::make_shared<QuestTypeFilter>(QuestType::QuestAchievement), std::make_shared<QuestGroupFilter>(1)});
  const std::vector<pbproto::QuestInfo> mixed{
      Info(602, QuestStateType::QuestStateNone), Info(101, QuestStateType::QuestStateNone),
      Info(611, QuestStateType::QuestStateNone), Info(601, QuestStateType::QuestStateNone)};
  EXPECT_EQ(IdsOf(both.Filter(mixed)), (std::vector<std::int32_t>{602, 601}));
}

TEST_F(QuestModelTest, StatesProgressAchievementsAndMainQuest) {
  // These codes are the page's own and differ from the wire states: 1 is claimable, 2 claimed, 3
  // locked, and 0 covers the rest, including a quest without a record.
  EXPECT_EQ(QuestHelper::GetStateById(101), 1);
  EXPECT_EQ(QuestHelper::GetStateById(1), 2);
  EXPECT_EQ(QuestHelper::GetStateById(4242), 0);
  PushQuest(202, 1);
  EXPECT_EQ(QuestHelper::GetStateById(202), 3);
  // A state the wire list does not know reads as the page that offers to go.
  PushQuest(201, 9);
  EXPECT_EQ(QuestHelper::GetStateById(201), 0);
  // Progress 150 over a target of 100 is passed on uncapped, in the bar as well as in the text.
  EXPECT_FLOAT_EQ(QuestHelper::GetBarNum(101), 1.5f);
  EXPECT_EQ(QuestHelper::GetBarNumText(101), "150/100");
  EXPECT_EQ(QuestHelper::GetBarNumText(305), "0/100");
  // A target of 0 gives an empty bar, not a division by zero.
  PushQuest(120, 2, 5);
  EXPECT_EQ(QuestHelper::GetBarNum(120), 0.0f);
  // The chain runs through PreQuest: 103 names 104, so 103 is next after 104 and 104 is the one
  // before 103.
  ASSERT_NE(QuestHelper::GetNext(bed_.Agent(), 104), nullptr);
  EXPECT_EQ(QuestHelper::GetNext(bed_.Agent(), 104)->QuestID, 103);
  EXPECT_EQ(QuestHelper::GetPrevious(bed_.Agent(), 103)->QuestID, 104);
  EXPECT_TRUE(QuestHelper::HadQuestType(QuestType::QuestWeekly));
  EXPECT_FALSE(QuestHelper::HadQuestType(QuestType::QuestClan));

  // Group 1: 601 open (lowest); group 2: 611 claimed, 612 never sent: the group's last, full.
  const auto achievements = QuestHelper::GetAchievementList(false);
  ASSERT_EQ(achievements.size(), 2u);
  EXPECT_EQ(achievements[0].QuestID, 601);
  EXPECT_EQ(achievements[1].QuestID, 612);
  EXPECT_EQ(achievements[1].State, QuestStateType::QuestStateAward);
  EXPECT_EQ(achievements[1].Progress, 40);

  // Mains 1 and 2 claimed, 3 without record but with a prerequisite: the fallback, 3.
  EXPECT_EQ(QuestHelper::GetCurrentMainId(), 3);
  // Moving 2 back to in progress makes it the current main quest, ahead of the fallback.
  PushQuest(2, 2);
  EXPECT_EQ(QuestHelper::GetCurrentMainId(), 2);
  // With 1's record deleted the answer goes back to 1, although 2 is still in progress.
  bed_.Push("QuestNotify", R"({"isInit": false, "delList": [1]})");
  EXPECT_EQ(QuestHelper::GetCurrentMainId(), 1);
}

TEST_F(QuestModelTest, RedDots) {
  EXPECT_TRUE(QuestHelper::HasReward(QuestType::QuestDaily));
  // 103 waits for 104, which is in progress, and still lights the daily dot. The achievement dot
  // stays off for 602, which waits for 601, so the two types treat prerequisites differently.
  const QuestHelper::Ids chainedAchievement{602}, chainedDaily{103};
  EXPECT_FALSE(QuestHelper::HasReward(QuestType::QuestAchievement, &chainedAchievement));
  EXPECT_TRUE(QuestHelper::HasReward(QuestType::QuestDaily, &chainedDaily));
  // The int overload narrows by group: group 1 has something to claim, while group 2's 611 is
  // already claimed.
  EXPECT_TRUE(QuestHelper::HasReward(QuestType::QuestAchievement, 1));
  EXPECT_FALSE(QuestHelper::HasReward(QuestType::QuestAchievement, 2));
  EXPECT_FALSE(QuestHelper::HasReward(config::QuestShowType::ClanRename));
  EXPECT_FALSE(QuestHelper::HasReward(QuestType::QuestDaily, pbproto::QuestCheckType::QuestCheckHeroLevelUp));
  EXPECT_TRUE(QuestHelper::HasReward(QuestSubType::QuestSubSevenDayChallenge));
  EXPECT_FALSE(QuestHelper::AllAward(QuestSubType::QuestSubSevenDayChallenge));
  EXPECT_TRUE(QuestHelper::AllAward(QuestSubType::QuestSubSeasonRise));
  EXPECT_FALSE(QuestHelper::NoFinish(QuestSubType::QuestSubSevenDayNormal));
  EXPECT_TRUE(QuestHelper::NoFinish(QuestSubType::QuestSubSeasonRise));
  // Points 60, chest 1 drawn: chest 2 needs 120.
  EXPECT_EQ(QuestHelper::GetCurrentAchievementAwardId(), 1);
  EXPECT_FALSE(QuestHelper::HasAchievementPointAward());
  // Counter 116 holds the achievement points. Raising it from 60 to exactly 120 meets chest 2's
  // requirement, so reaching the value is enough.
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 116, "SubType": 0, "Value": 120}]})");
  EXPECT_TRUE(QuestHelper::HasAchievementPointAward());
  // A chest drawn at the int maximum (the server's) has no next chest: no dot, not an overflow.
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 117, "SubType": 0, "Value": 2147483647}]})");
  EXPECT_FALSE(QuestHelper::HasAchievementPointAward());
}

TEST_F(QuestModelTest, ClaimsSendOneRequestEach) {
  // The test keeps its own pointer to the recorder so that it can read the calls after handing it
  // to the service.
  auto attribution = std::make_shared<platform::RecordingAttribution>();
  platform::AttributionService::Install(attribution);
  QuestHelper::SendQuestRequest(QuestType::QuestDaily, 0, QuestSubType::QuestSubGameClubMain);
  // One report per claimed daily quest; weekly claims report nothing.
  EXPECT_EQ(attribution->CallsOf("Track").size(), 3u);
  QuestHelper::SendQuestRequest(QuestType::QuestWeekly, 0, QuestSubType::QuestSubGameClubMain);
  EXPECT_EQ(attribution->CallsOf("Track").size(), 3u);
  // The service is global, so the recorder is taken out again before the other requests and the
  // next tests.
  platform::AttributionService::Install(nullptr);
  ASSERT_TRUE(bed_.WaitSent("QuestRequest", 1));
  auto sent = bed_.Sent<pbproto::QuestRequest>("QuestRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::QuestRequestType::QuestRequestAward);
  // One request carries all claimable dailies, including 103, whose prerequisite is not claimed
  // yet.
  EXPECT_EQ(sent[0].questIDList, (std::vector<std::int32_t>{101, 102, 103}));
  // The claim travels in the list, so the single id field must stay absent and not be written as
  // 0.
  EXPECT_FALSE(sent[0].ShouldSerializequestID());

  // For seven-day quests the second argument is the day: day 2's challenge list yields 902.
  QuestHelper::SendQuestRequest(QuestType::QuestSevenDay, 2, QuestSubType::QuestSubSevenDayChallenge);
  QuestHelper::SendQuestRequest(QuestType::QuestClan, 0);  // nothing claimable: still sent
  QuestHelper::SendQuestRequest(QuestHelper::Ids{});
  // The count includes the requests before it: one daily, one weekly and the three just sent. The
  // indexes below follow that order.
  ASSERT_TRUE(bed_.WaitSent("QuestRequest", 5));
  sent = bed_.Sent<pbproto::QuestRequest>("QuestRequest");
  EXPECT_EQ(sent[1].questIDList, (std::vector<std::int32_t>{201}));
  EXPECT_EQ(sent[2].questIDList, (std::vector<std::int32_t>{902}));
  EXPECT_TRUE(sent[3].questIDList.empty());
  EXPECT_TRUE(sent[4].questIDList.empty());
  // A missing day is logged and claims nothing.
  EXPECT_TRUE(QuestHelper::GetCompleteListByType(QuestType::QuestSevenDay, 9, QuestSubType::QuestSubSevenDayNormal).empty());

  QuestHelper::SendAchievementAwardRequest(2);
  ASSERT_TRUE(bed_.WaitSent("AchievementAwardRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::AchievementAwardRequest>("AchievementAwardRequest")[0].achievementID, 2);
}

// The client does not claim ahead of the server: records change through pushes alone, so a request
// that fails leaves the dot lit and the claim can be repeated.
TEST_F(QuestModelTest, AClaimMovesTheRedDotOnlyWithTheServersAnswer) {
  // Without a lit dot beforehand the expectations after the request would not show that sending
  // leaves it alone.
  ASSERT_TRUE(QuestHelper::HasReward(QuestType::QuestDaily));
  QuestHelper::SendQuestRequest(QuestType::QuestDaily, 0, QuestSubType::QuestSubGameClubMain);
  // Sent, not yet answered: the records and the dot are as they were.
  EXPECT_TRUE(QuestHelper::HasReward(QuestType::QuestDaily));
  EXPECT_EQ(QuestHelper::GetStateById(101), 1);
  // The script answers the claim of 101, 102 and 103 with their claimed records.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return QuestHelper::GetStateById(101) == 2; }));
  EXPECT_FALSE(QuestHelper::HasReward(QuestType::QuestDaily));
  EXPECT_EQ(QuestHelper::GetStateById(103), 2);
}

TEST_F(QuestModelTest, PointChestTracks) {
  // Daily liveness 50 of chests 20..100.
  EXPECT_EQ(QuestHelper::GetNumByQuestType(UIQuestType::Daily), 50);
  // 50 points over the last chest's 100 give 0.5; the chests in between do not affect a liveness
  // bar.
  EXPECT_FLOAT_EQ(QuestHelper::GetTopBarByType(UIQuestType::Daily), 0.5f);
  // Indexes start at 0, so 2 is the third chest, 303. The track has five chests, which makes 5 the
  // first index out of range.
  EXPECT_EQ(QuestHelper::GetIdByIndex(2, UIQuestType::Daily), 303);
  EXPECT_EQ(QuestHelper::GetIdByIndex(5, UIQuestType::Daily), 0);
  EXPECT_EQ(QuestHelper::GetNumById_Type(303, UIQuestType::Daily), 60);
  // The three answers side by side: 301 is claimed, 302 is reached and open, and 303 asks for 60
  // points while the player has 50.
  EXPECT_EQ(QuestHelper::IsGetById_Type(301, UIQuestType::Daily), 2);
  EXPECT_EQ(QuestHelper::IsGetById_Type(302, UIQuestType::Daily), 1);
  EXPECT_EQ(QuestHelper::IsGetById_Type(303, UIQuestType::Daily), 0);
  EXPECT_EQ(QuestHelper::GetTopBarByType(UIQuestType::Week), 0.0f);

  struct Case {
    int point;
    float fill;
  };
  // The chests ask for 10, 30 and 60 points and each fills a third of the bar. At 5 points half of
  // the first third gives 0.1667; 20 points give a third plus half of the next, 0.5. 90 points add
  // nothing beyond the full bar.
  for (const Case c : {Case{20, 0.5f}, Case{5, 0.16666667f}, Case{60, 1.0f}, Case{90, 1.0f}, Case{0, 0.0f}}) {
    bed_.Push("SevenDayNotify", R"({"point": )" + std::to_string(c.point) + R"(, "day": 2, "ExpireTime": 0, "drawList": [1]})");
    EXPECT_NEAR(QuestHelper::GetTopBarByType(UIQuestType::SevenDayQuest), c.fill, 1e-4) << c.point;
  }
  // Drawn reads 2 even below its value.
  EXPECT_EQ(QuestHelper::IsGetById_Type(1, UIQuestType::SevenDayQuest), 2);
  EXPECT_EQ(QuestHelper::GetIdByIndex(0, UIQuestType::SevenDayQuest), 1);
  EXPECT_EQ(QuestHelper::GetNumById_Type(3, UIQuestType::SevenDayQuest), 60);

  // At 25 points chest 1 is already drawn and chest 2 still needs 30, so there is nothing to
  // claim.
  bed_.Push("SevenDayNotify", R"({"point": 25, "day": 2, "ExpireTime": 0, "drawList": [1]})");
  EXPECT_EQ(QuestHelper::IsGetById_Type(2, UIQuestType::SevenDayQuest), 0);
  Day7QuestHelper::SendTopBarClick();
  // 302 stands for its quest type here. The request lists 302 because it is the claimable chest of
  // the daily track; 301 is already claimed.
  QuestHelper::SendTopBarClick(302);
  ASSERT_TRUE(bed_.WaitSent("SevenDayRequest", 1));
  ASSERT_TRUE(bed_.WaitSent("QuestRequest", 1));
  const auto chests = bed_.Sent<pbproto::SevenDayRequest>("SevenDayRequest");
  EXPECT_EQ(chests[0].reqType, pbproto::SevenDayType::SevenDayAward);
  // prama1 was set to 0 explicitly, so it must be written to the message; presence is tracked
  // apart from the value.
  EXPECT_TRUE(chests[0].ShouldSerializeprama1());
  EXPECT_EQ(chests[0].prama1(), 0);
  // The request goes out even though no chest can be drawn, so the caller has to decide whether a
  // click makes sense.
  EXPECT_TRUE(chests[0].pramaList.empty());
  EXPECT_EQ(bed_.Sent<pbproto::QuestRequest>("QuestRequest")[0].questIDList, (std::vector<std::int32_t>{302}));
}

TEST_F(QuestModelTest, RegionMilestones) {
  using pbproto::RankType;
  // Counter 1003; 1001 to 1004 finished: only 1004 is claimable.
  EXPECT_EQ(QuestHelper::GetQuestListByType(RankType::RankForce), (std::vector<std::int32_t>{1001, 1002, 1003, 1004, 1005}));
  EXPECT_EQ(QuestHelper::GetAwardList(RankType::RankForce), (std::vector<std::int32_t>{1004}));
  EXPECT_TRUE(QuestHelper::HasAward(RankType::RankForce));
  EXPECT_FALSE(QuestHelper::HasAward(RankType::RankTrial));
  // A push without isInit keeps what it does not name.
  bed_.Push("RegionQuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 1004, "IsFinished": false}]})");
  EXPECT_EQ(bed_.Agent().Get<RegionQuestData>().RegionQuestInfos.size(), 5u);
  EXPECT_FALSE(QuestHelper::HasAward(RankType::RankForce));
  ASSERT_NE(QuestHelper::GetRegionQuestInfo(1001), nullptr);
  EXPECT_EQ(QuestHelper::GetRegionQuestInfo(4242), nullptr);

  QuestHelper::SendRegionQuestAwardRequest(1004, RankType::RankForce);
  // The request holds no quest id to compare: passing 1004 has no influence on what is sent.
  ASSERT_TRUE(bed_.WaitSent("RegionQuestAwardRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::RegionQuestAwardRequest>("RegionQuestAwardRequest")[0].rankType, RankType::RankForce);

  const auto& table = config::QuestTable::Instance();
  // Fire and water races are separate rankings, so a milestone of one must not answer for the
  // other.
  EXPECT_TRUE(QuestHelper::CheckQuestType(*table.Get(1011), RankType::RankRaceFire));
  EXPECT_FALSE(QuestHelper::CheckQuestType(*table.Get(1011), RankType::RankRaceWater));
  // The student and pet milestones are listed under their rankings, but the check does not know them.
  EXPECT_EQ(QuestHelper::GetQuestListByType(RankType::RankStudent), QuestHelper::Ids{1021});
  EXPECT_FALSE(QuestHelper::CheckQuestType(*table.Get(1021), RankType::RankStudent));
  EXPECT_FALSE(QuestHelper::CheckQuestType(*table.Get(1022), RankType::RankPet));
  // A daily quest belongs to no ranking, and the check answers false for it.
  EXPECT_FALSE(QuestHelper::CheckQuestType(*table.Get(101), RankType::RankForce));
}

// A seven-day quest counts once the server's day has reached a day that lists it; a day at the
// int's end takes one pass over the table.
TEST_F(QuestModelTest, ASevenDayQuestCountsFromItsDayOnToADayAtTheIntsEnd) {
  // The first three lines and the empty row are the table's header; the data is day 1 with quest
  // 701 and day 3 with quest 703. Day 2 is left out on purpose, so the check has to cope with a
  // gap.
  player::LoadCsvText(config::SevenDayQuestTable::Instance(),
                      "Day,NormalQuest,ChallengeQuest\nint32,list<int32>,list<int32>\na,b,c\n,,\n1,701,\n3,,703\n");
  config::Quest quest;
  quest.ID = 703;
  // A reference into the node, so each assignment in the loop is what CheckSevenDay reads, without
  // a push in between.
  std::int32_t& day = bed_.Agent().Get<Day7QuestData>().sevenDayNotify.day;
  const QuestData& quests = Quests();
  struct Case {
    std::int32_t day;
    bool counts;
  };
  // Quest 703 is listed on day 3: day 2 is too early, and day 3 and every later day count. At the
  // int maximum, code that counted through the days would run for billions of steps or overflow,
  // while the lowest value must read as not reached.
  for (const Case& c : {Case{0, false}, Case{2, false}, Case{3, true}, Case{std::numeric_limits<std::int32_t>::max(), true},
                        Case{std::numeric_limits<std::int32_t>::lowest(), false}}) {
    day = c.day;
    EXPECT_EQ(quests.CheckSevenDay(quest), c.counts) << c.day;
  }
  // The day is set back and the table emptied because the table instance is shared with the tests
  // that run afterwards.
  day = 0;
  config::SevenDayQuestTable::Instance().Unload();
}

TEST_F(QuestModelTest, ResetsEmptyTheNodes) {
  // The nodes are reset directly, each on its own; both of QuestData's maps must be emptied, since
  // a prerequisite left behind would still hold back its follower.
  bed_.Agent().Get<QuestData>().OnReset();
  bed_.Agent().Get<Day7QuestData>().OnReset();
  bed_.Agent().Get<RegionQuestData>().OnReset();
  EXPECT_TRUE(Quests().InfoDict.empty());
  EXPECT_TRUE(Quests().PreInfos.empty());
  EXPECT_EQ(bed_.Agent().Get<Day7QuestData>().sevenDayNotify.day, 0);
  EXPECT_TRUE(bed_.Agent().Get<RegionQuestData>().RegionQuestInfos.empty());
}

}  // namespace
}  // namespace quest
