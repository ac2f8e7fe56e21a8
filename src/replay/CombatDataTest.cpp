/*
 * Drives the replay's request and answer path through a test bed with a scripted server. A request
 * goes out through CombatHelper or CombatData, is answered by the server's data files or by a
 * message the test pushes, and the test checks which callbacks ran, in what order and with what
 * content. Answers from the data files need the loop stepped until they arrive, while several
 * checks read the outcome of a Push directly after it. The tests share the static request timeout,
 * which the fixture saves and restores around each of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/Replay.h"
#include "net/messages/CombatEventPayload.h"
#include "net/messages/combat.pb.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "replay/CombatData.h"

namespace replay {
namespace {

using CT = pbproto::CombatType;

class CombatDataTest : public ::testing::Test {
 protected:
  // The order matters: CombatData is registered before the bed is built, and it is fetched once
  // before the login so that the object already exists when the login runs.
  void SetUp() override {
    module_.AddNode<CombatData>();
    bed_ = std::make_unique<player::PlayerTestBed>(
        std::vector<std::string>{"testdata/server/player.json", "testdata/server/combat.json"});
    bed_->Agent().Get<CombatData>();
    bed_->LogIn("t-ann");
    savedTimeout_ = config::ClientParameterTable::CombatRequestTimeout;
  }
  // The timeout is a static parameter, so a value left by one test would otherwise carry over into
  // the next one in the same process.
  void TearDown() override { config::ClientParameterTable::CombatRequestTimeout = savedTimeout_; }
  bool StepUntil(const std::function<bool()>& done) { return bed_->Loop().StepUntil(done); }
  // Looked up on each call instead of kept, so a test that resets the agent's data does not go on
  // using an old reference.
  CombatData& Data() { return bed_->Agent().Get<CombatData>(); }
  // The smallest result message for a uid, which goes into both the frame and the record part.
  // MapId 9 marks a pushed result: the batch test uses it to tell this message from the server's
  // own c2 answer, whose map is 2. The uid is pasted into the JSON as it is, so it must not
  // contain quotes or backslashes.
  std::string Result(const std::string& uid) {
    return R"({"FrameInfo": {"Type": "ChampQualify", "MapId": 9, "CombatUid": ")" + uid +
           R"(", "CostSecond": 1}, "RecordInfo": {"CombatUid": ")" + uid +
           R"(", "CombatType": "ChampQualify", "CreatedTime": 1}})";
  }

  // Declared before bed_, so it is destroyed after it: the registration outlives the bed that uses
  // it.
  core::AgentModule module_{"CombatDataTest"};
  std::unique_ptr<player::PlayerTestBed> bed_;
  float savedTimeout_ = 0;
};

// Two replay requests in a row: the second takes the place of the first, whose callback never
// runs.
TEST_F(CombatDataTest, AReplayAnswersItsOwnCallbackAndASecondRequestWarns) {
  config::ClientParameterTable::CombatRequestTimeout = 30;
  std::vector<std::string> got;
  std::int32_t health = 0;
  CombatHelper::RequestReplay(CT::BabelTower, "c2",
                              [&](const auto&, const auto& record) { got.push_back("first " + record.CombatUid); });
  // Capturing starts after the first request, so the warning checked below can come only from the
  // second.
  core::LogCapture log;
  CombatHelper::RequestReplay(CT::BabelTower, "c1", [&](const pbproto::CombatFrameInfo& info, const auto& record) {
    got.push_back(record.CombatUid);
    // The event's body arrives as the server wrote it.
    const auto payload = pbproto::DecodeCombatEventPayload(info.Events.at(0));
    // As gives null for another kind of event; health would then stay 0 and the check for 500
    // would fail.
    if (const auto* h = payload.As<pbproto::CombatEventUpdateHealthData>()) health = static_cast<std::int32_t>(h->Value);
  });
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[CombatNotifyEvent] There are unhandled events that will be replaced."));
  EXPECT_TRUE(CombatHelper::IsRequestingCombat());
  ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
  // Had the c2 callback survived, "first c2" could show up here.
  EXPECT_EQ(got, (std::vector<std::string>{"c1"}));
  EXPECT_EQ(health, 500);
  EXPECT_FALSE(CombatHelper::IsRequestingCombat());

  // A result for another uid does not reach a one-uid callback; a result nobody waits for changes nothing.
  Data().RequestCombat([&](const auto&, const auto& record) { got.push_back("again " + record.CombatUid); }, "c5");
  // One callback is waiting, for c5. The result for zz leaves the count at 1, and the one for c5
  // raises it to 2.
  bed_->Push("CombatResultNotify", Result("zz"));
  EXPECT_EQ(got.size(), 1u);
  bed_->Push("CombatResultNotify", Result("c5"));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got.back(), "again c5");
  config::ClientParameterTable::CombatRequestTimeout = 0;
  Data().RequestCombat([](const auto&, const auto&) {});
  // The c5 request has been answered, so only the new request could be pending. With a timeout of
  // 30 the same check was true.
  EXPECT_FALSE(CombatHelper::IsRequestingCombat());  // no timeout set
}

TEST_F(CombatDataTest, ABatchAnswersOnceInUidOrderAndARepeatRefillsItsSlot) {
  std::vector<std::vector<std::string>> calls;
  auto batch = std::make_shared<BatchCombatRequester>(
      std::vector<std::string>{"c3", "c2", "c9"}, [&](const auto& infos, const auto& records) {
        std::vector<std::string> uids;
        // The two lists run in parallel: infos[i] and records[i] belong to the same fight.
        for (std::size_t i = 0; i < records.size(); ++i)
          uids.push_back(records[i]->CombatUid + "/" + std::to_string(infos[i]->MapId));
        calls.push_back(uids);
      });
  batch->Send();  // the server answers c3 and c2; c9 comes by hand
  // One request for each uid, three in all.
  ASSERT_TRUE(StepUntil([&] { return bed_->Loop().Server().ReceivedOf("CombatRePlayRequest").size() == 3; }));
  bed_->Push("CombatResultNotify", Result("c3"));  // a repeat of c3: refills, does not count
  // If the repeat were counted as a third answer, the batch would finish here with nothing in the
  // slot of c9.
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(batch->IsComplete());
  bed_->Push("CombatResultNotify", Result("c9"));
  ASSERT_EQ(calls.size(), 1u);
  // The order is that of the uid list given to the batch, not of arrival. c3/9 shows that the
  // pushed repeat replaced the server's answer, and c2/2 is the server's own.
  EXPECT_EQ(calls[0], (std::vector<std::string>{"c3/9", "c2/2", "c9/9"}));
  bed_->Push("CombatResultNotify", Result("c9"));
  EXPECT_EQ(calls.size(), 1u);  // the batch went with its completion
}

TEST_F(CombatDataTest, RecordListsGoToTheHandlersOfTheirTypeAndTheLoginResetEmptiesEverything) {
  std::vector<std::string> arena, mining;
  pbproto::CombatRecordRequest req;
  req.CombatType = CT::Arena;
  CombatHelper::RequestCombatRecord(req, [&](const auto& list) { arena.push_back("a:" + list.at(0).CombatUid); });
  CombatHelper::RequestCombatRecord(req, [&](const auto& list) { arena.push_back("b:" + list.at(0).CombatUid); });
  // Only a handler is added and no request is sent, so it stays registered until the reset further
  // down.
  Data().AddRecordHandler(CT::Mining, [&](const auto&) { mining.push_back("mining"); });
  ASSERT_TRUE(StepUntil([&] { return arena.size() == 2; }));
  // Both handlers of one type receive the list, in the order they were added.
  EXPECT_EQ(arena, (std::vector<std::string>{"a:a1", "b:a1"}));
  EXPECT_TRUE(mining.empty());  // another type's list never reaches it
  bed_->Push("CombatRecordsNotify", R"({"CombatType": "Arena", "isInit": true, "RecordList": []})");
  EXPECT_EQ(arena.size(), 2u);  // one-shot

  bool called = false;
  // A timeout above 0 is needed here: with 0 the check after the reset would be false even if the
  // requests were still pending.
  config::ClientParameterTable::CombatRequestTimeout = 30;
  Data().RequestCombat([&](const auto&, const auto&) { called = true; });
  Data().RequestCombat(
      std::make_shared<BatchCombatRequester>(std::vector<std::string>{"c2"}, [&](const auto&, const auto&) { called = true; }));
  // At this point a single request, a batch and the mining handler are all waiting, and the reset
  // has to drop all three.
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(Data().IsRequestingCombat());
  // These two messages fit the batch's uid and the mining handler's type, so anything that
  // outlived the reset would run now.
  bed_->Push("CombatResultNotify", Result("c2"));
  bed_->Push("CombatRecordsNotify", R"({"CombatType": "Mining", "isInit": true, "RecordList": []})");
  EXPECT_FALSE(called);
  EXPECT_TRUE(mining.empty());
}

// The readers the replay screens use on a fight the server sent: the heroes and walls of one camp
// in list order, and which side of the record is the logged-in player's, in both seats.
TEST_F(CombatDataTest, TheReadersFindTheCampsUnitsAndThePlayersSideOfARecord) {
  const std::string me = bed_->Agent().Get<player::PlayerData>().info.playerUid;
  // An empty uid could not tell the player's side from the other one, and the comparisons below
  // would prove nothing.
  ASSERT_FALSE(me.empty());
  // The camps are mixed on purpose. Hero 21 of camp 2 stands between 11 and 12 of camp 1, so
  // reading camp 1 must skip it and keep the order; of the walls, only 91 is in camp 2.
  auto result = [&](const std::string& uid, const std::string& attacker, const std::string& defender) {
    return R"({"FrameInfo": {"Type": "Arena", "MapId": 9, "CombatUid": ")" + uid + R"(", "CostSecond": 1, "Heroes": [)" +
           R"({"Camp": 1, "Uid": 11}, {"Camp": 2, "Uid": 21}, {"Camp": 1, "Uid": 12}], "Walls": [)" +
           R"({"Camp": 2, "Uid": 91}, {"Camp": 1, "Uid": 81}]}, "RecordInfo": {"CombatUid": ")" + uid +
           R"(", "CombatType": "Arena", "CreatedTime": 1, "AttackPlayerInfo": {"PlayerUid": ")" + attacker +
           R"(", "PlayerName": "attacker"}, "DefensePlayerInfo": {"PlayerUid": ")" + defender +
           R"(", "PlayerName": "defender"}}})";
  };
  std::vector<std::string> seen;
  auto read = [&](const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) {
    std::string line;
    for (const auto* hero : CombatHelper::GetCombatHeroesByCamp(&info, 1)) line += "h" + std::to_string(hero->Uid) + " ";
    for (const auto* wall : CombatHelper::GetCombatWall(&info, 2)) line += "w" + std::to_string(wall->Uid) + " ";
    line += "self:" + CombatHelper::GetSelfInfoFromRecord(&record)->PlayerName;
    line += " opponent:" + CombatHelper::GetOpponentInfoFromRecord(&record)->PlayerName;
    line += " camp:" + std::to_string(CombatHelper::GetCampFromRecord(&record));
    line += " 1:" + CombatHelper::GetPlayerInfoByCamp(&record, 1)->PlayerName;
    line += " 2:" + CombatHelper::GetPlayerInfoByCamp(&record, 2)->PlayerName;
    // Camp 5 belongs to neither side and is answered with the defender.
    line += " 5:" + CombatHelper::GetPlayerInfoByCamp(&record, 5)->PlayerName;
    seen.push_back(line);
  };
  Data().RequestCombat(read, "r1");
  bed_->Push("CombatResultNotify", result("r1", me, "someone"));
  // Requested only after the first result has been pushed, so that the two requests do not wait at
  // the same time.
  Data().RequestCombat(read, "r2");
  bed_->Push("CombatResultNotify", result("r2", "someone", me));
  ASSERT_TRUE(StepUntil([&] { return seen.size() == 2; }));
  EXPECT_EQ(seen[0], "h11 h12 w91 self:attacker opponent:defender camp:1 1:attacker 2:defender 5:defender");
  // With the player in the defending seat, self, opponent and camp swap, while the lookups by camp
  // number stay the same because they depend on the seat alone.
  EXPECT_EQ(seen[1], "h11 h12 w91 self:defender opponent:attacker camp:2 1:attacker 2:defender 5:defender");
  // Nothing to read: no units, no side, and the defending camp.
  EXPECT_TRUE(CombatHelper::GetCombatHeroesByCamp(nullptr, 1).empty());
  EXPECT_TRUE(CombatHelper::GetCombatWall(nullptr, 1).empty());
  EXPECT_EQ(CombatHelper::GetSelfInfoFromRecord(nullptr), nullptr);
  EXPECT_EQ(CombatHelper::GetOpponentInfoFromRecord(nullptr), nullptr);
  EXPECT_EQ(CombatHelper::GetPlayerInfoByCamp(nullptr, 1), nullptr);
  // Camp 2 is also the answer for a real defender, so the camp alone does not tell a caller that
  // the record was null.
  EXPECT_EQ(CombatHelper::GetCampFromRecord(nullptr), 2);
}

}  // namespace
}  // namespace replay
