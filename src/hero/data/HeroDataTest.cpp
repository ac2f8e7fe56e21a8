/*
 * Checks the hero node from outside: the test bed logs an agent in and delivers pushes as JSON
 * text, and the tests read the lists, wrappers, callbacks and requests that result. The fixture
 * loads rows 101 and 102 before log-in, and the pushed heroes refer to them. State carries over
 * between the pushes of one test, so their order matters, while the fixture and its bed are built
 * anew for each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "core/HomeHeroSystem.h"
#include "core/testing/LogCapture.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Keeps heroList order, so that one comparison checks both who is in the list and where.
std::vector<std::string> HeroDataTestUids(const HeroData& data) {
  std::vector<std::string> uids;
  for (const auto& h : data.heroList) uids.push_back(h->HeroUid);
  return uids;
}

class HeroDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeroTestBed::LoadHeroes("101,4,0,3,6,1,,Ann,a.png,a2.png,m101\n102,5,0,3,6,1,,Bo,b.png,b2.png,m102\n");
    bed_.LogIn();
  }
  // Returns the agent's own node and not a copy, so writes to selectIndex or OnStarReturnNotify
  // reach the state that the pushes work on.
  HeroData& Data() { return bed_.Agent().Get<HeroData>(); }
  HeroTestBed bed_;
};

TEST_F(HeroDataTest, FullAndPartialMergesKeepListAndDictionaryInStep) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 3) + ", " + HT::Hero("b", 102, 4) + ", " +
                  HT::Hero("c", 101, 5) + "]}");
  EXPECT_EQ(HeroDataTestUids(Data()), (std::vector<std::string>{"a", "b", "c"}));

  // An update keeps its place, a new hero goes last, a deleted one leaves both; an unknown uid
  // in delList is ignored.
  bed_.PushHeroes("{\"isInit\": false, \"delList\": [\"b\", \"nobody\"], \"infoList\": [" + HT::Hero("a", 101, 4) + ", " +
                  HT::Hero("d", 102, 3) + "]}");
  // From a, b, c the push removes b, updates a at its place in front and appends d.
  EXPECT_EQ(HeroDataTestUids(Data()), (std::vector<std::string>{"a", "c", "d"}));
  ASSERT_EQ(Data().heroDict.size(), 3u);
  EXPECT_EQ(Data().Find("a")->Star, 4);
  EXPECT_EQ(Data().Find("a"), Data().heroList.front().get());  // one record object behind both
  EXPECT_EQ(Data().Find("b"), nullptr);

  // A uid both pushed and deleted in one push ends deleted (deletion runs after the merge).
  bed_.PushHeroes("{\"isInit\": false, \"delList\": [\"e\"], \"infoList\": [" + HT::Hero("e", 101, 3) + "]}");
  // The push carries a full record for e, so deleting before merging would have left it in the
  // list.
  EXPECT_EQ(Data().Find("e"), nullptr);
  EXPECT_EQ(HeroDataTestUids(Data()), (std::vector<std::string>{"a", "c", "d"}));

  // A full push with an empty list empties both.
  bed_.PushHeroes(R"({"isInit": true})");
  EXPECT_TRUE(Data().heroList.empty());
  EXPECT_TRUE(Data().heroDict.empty());
}

TEST_F(HeroDataTest, RedFlagUnlessPropertyChangeAndRecordMarksClearAtFrameEnd) {
  // Collected while the frames run, since dirty marks are dropped at the end of a frame and a look
  // after the push would come too late.
  std::vector<std::pair<bool, bool>> seen;  // (dirty, red) in the frame of each push
  bed_.Player().WatchFrames([&] {
    if (Data().IsDirty()) seen.emplace_back(true, Data().IsDirty(HeroDataDirtyFlag::Red));
  });
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 3) + "]}");
  bed_.PushHeroes("{\"isInit\": false, \"IsPropertyChange\": true, \"infoList\": [" + HT::Hero("a", 101, 3) + "]}");
  bed_.Player().StopWatching();
  // Two entries mean one dirty frame for each push: the full one with Red, the property change
  // without. ASSERT stops the test here because the lines below index both.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].second);
  EXPECT_FALSE(seen[1].second);
  EXPECT_FALSE(Data().Find("a")->IsDirty());
}

TEST_F(HeroDataTest, HeroInfoRequestIsAnsweredByThePushItAsksFor) {
  pbproto::HeroInfoRequest req;
  req.heroUid = {"h1"};
  Data().SendReq(req);
  // The answer comes in later steps of the loop, not within SendReq, and ASSERT guards the pointer
  // used on the next line.
  ASSERT_TRUE(bed_.Player().Loop().StepUntil([&] { return Data().Find("h1") != nullptr; }));
  EXPECT_EQ(Data().Find("h1")->Level, 31);
  const auto sent = bed_.Requests<pbproto::HeroInfoRequest>("HeroInfoRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].heroUid, std::vector<std::string>{"h1"});
}

TEST_F(HeroDataTest, AltarCellsSortOccupiedThenByStateThenId) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 3, 0, 0, "\"AltarCellID\": 5") + "]}");
  bed_.Push("AltarCellNotify", R"({"isInit": true, "infoList": [
      {"CellID": 1, "State": "AltarCellStateUnlocking", "StateEndTime": 0},
      {"CellID": 2, "State": "AltarCellStateUnlocked", "StateEndTime": 0},
      {"CellID": 3, "State": "AltarCellStateValid", "StateEndTime": 0},
      {"CellID": 4, "State": "AltarCellStateCoolDown", "StateEndTime": 0},
      {"CellID": 5, "State": "AltarCellStateValid", "StateEndTime": 0},
      {"CellID": 6, "State": "AltarCellStateValid", "StateEndTime": 0},
      {"CellID": 10001, "State": "AltarCellStateValid", "StateEndTime": 0}]})");
  std::vector<std::int32_t> order;
  for (const auto& c : Data().altarSlots) order.push_back(c.CellID);
  // Cell 5 holds hero a and leads. The Valid cells 3, 6 and 10001 follow by id, then CoolDown 4,
  // Unlocked 2 and Unlocking 1.
  EXPECT_EQ(order, (std::vector<std::int32_t>{5, 3, 6, 10001, 4, 2, 1}));
  EXPECT_EQ(HomeHeroHelper::GetNewClosetId(), 7);  // cells from 10000 up are left out

  // A partial push updates in place and deletes by id.
  bed_.Push("AltarCellNotify", R"({"isInit": false, "Del": [6, 10001],
      "infoList": [{"CellID": 1, "State": "AltarCellStateValid", "StateEndTime": 0}]})");
  order.clear();
  for (const auto& c : Data().altarSlots) order.push_back(c.CellID);
  // Cell 1 is Valid now and moves from the last place to just behind the occupied 5, so a partial
  // push sorts the list again.
  EXPECT_EQ(order, (std::vector<std::int32_t>{5, 1, 3, 4, 2}));
}

TEST_F(HeroDataTest, AHeroInAnAltarCellHasTheAltarsLevelAndGrade) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" +
                  HT::Hero("a", 101, 3, 0, 0, "\"AltarCellID\": 3, \"Level\": 20, \"Grade\": 1") + ", " +
                  HT::Hero("b", 102, 3, 0, 0, "\"Level\": 20, \"Grade\": 1") + "]}");
  // This wrapper is built before the altar push and kept, so the values checked later show that it
  // looks the altar up at each read.
  const HeroWrapInfo inAltar(Data().heroDict.at("a"));
  // The hero's own level is 20, but in a cell the altar's level counts, and that is 0 so far.
  EXPECT_EQ(inAltar.Level(), 0);  // no altar push yet
  bed_.Push("AltarNotify", R"({"Level": 150, "Grade": 6, "Weapon": "w1", "Clothes": "", "Pants": "p1",
                              "Shoe": "", "GemstoneSlot2": "g2"})");
  EXPECT_EQ(inAltar.Level(), 150);
  EXPECT_EQ(inAltar.Grade(), 6);
  EXPECT_TRUE(inAltar.HasAltar());
  EXPECT_EQ(HeroWrapInfo(Data().heroDict.at("b")).Level(), 20);
  // Empty slots are left out rather than returned as empty strings: Clothes and Shoe are empty, so
  // two of four remain.
  EXPECT_EQ(HomeHeroHelper::GetAltarEquips(), (std::vector<std::string>{"w1", "p1"}));
  EXPECT_EQ(HomeHeroHelper::GetAltarGemStone(), std::vector<std::string>{"g2"});
  EXPECT_TRUE(HomeHeroHelper::IsHoledBy(*Data().Find("a"), pbproto::HeroHeldFlag::AltarCell));
  EXPECT_TRUE(HomeHeroHelper::IsHoledBy(*Data().Find("a"), pbproto::HeroHeldFlag::All));
  EXPECT_FALSE(HomeHeroHelper::IsHoledBy(*Data().Find("b"), pbproto::HeroHeldFlag::All));
}

TEST_F(HeroDataTest, BrowseListIndexRules) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 3) + ", " + HT::Hero("b", 102, 3) + ", " +
                  HT::Hero("c", 101, 4) + "]}");
  auto list = std::make_shared<std::vector<HeroWrapInfo>>();
  for (const auto& h : Data().heroList) list->emplace_back(h);
  HeroData& d = Data();
  d.SetUID(list, 7);
  EXPECT_EQ(d.selectIndex, 2);
  EXPECT_EQ(d.ShowDeatilList.get(), list.get());  // the same list object
  d.selectIndex = -1;
  // With the index at -1 this getter picks the last entry and also stores 2, so reading changes
  // state.
  EXPECT_EQ(d.GetSelectWrapInfo()->UID(), "c");
  EXPECT_EQ(d.selectIndex, 2);
  d.SelectIndexAdd();  // from the last entry: starts at 0
  EXPECT_EQ(d.selectIndex, 0);
  d.SelectIndexReduce();  // from 0: starts at the last entry
  EXPECT_EQ(d.selectIndex, 2);
  // An entry whose hero is gone is stepped over; walking down stops at 0.
  bed_.PushHeroes(R"({"isInit": false, "delList": ["b"]})");
  // From 2 the walk passes index 1, whose hero b is gone, and rests at 0; the list itself keeps
  // its three entries.
  d.SelectIndexReduce();
  EXPECT_EQ(d.selectIndex, 0);
  // This jump deselects with -1 when the list lacks the uid, whereas JumpTo appends the hero, as
  // the end of this test shows.
  d.HeroDetailJumpTo("zz");
  EXPECT_EQ(d.selectIndex, -1);
  d.JumpTo("c");
  EXPECT_EQ(d.selectIndex, 2);

  // Bad input: an empty browse list gives nothing and steps nowhere.
  d.SetUID(std::make_shared<std::vector<HeroWrapInfo>>(), 0);
  EXPECT_EQ(d.selectIndex, -1);
  EXPECT_FALSE(d.GetSelectWrapInfo().has_value());
  d.SelectIndexAdd();
  d.SelectIndexReduce();
  EXPECT_EQ(d.selectIndex, -1);
  d.JumpTo("c");  // not in the list: appended and selected
  EXPECT_EQ(d.selectIndex, 0);
}

TEST_F(HeroDataTest, StarReturnCallbackFiresOnceAndItsExceptionIsLogged) {
  int calls = 0;
  // A failed ASSERT in here leaves the lambda and not the test; it guards the index two lines
  // down.
  Data().OnStarReturnNotify = [&](const pbproto::HeroResetReturnNotify& msg) {
    ++calls;
    ASSERT_EQ(msg.starResetReturn.size(), 1u);
    EXPECT_EQ(msg.starResetReturn[0].ItemNum, 40);
  };
  bed_.Push("HeroResetReturnNotify", R"({"starResetReturn": [{"ItemID": 3, "ItemNum": 40}]})");
  bed_.Push("HeroResetReturnNotify", R"({"starResetReturn": [{"ItemID": 3, "ItemNum": 40}]})");
  EXPECT_EQ(calls, 1);

  core::LogCapture log;
  Data().OnStarReturnNotify = [](const pbproto::HeroResetReturnNotify&) { throw std::runtime_error("boom"); };
  bed_.Push("HeroResetReturnNotify", "{}");
  // The callback is dropped even though it threw, so a later push does not run into it again.
  EXPECT_FALSE(Data().OnStarReturnNotify);
  bool logged = false;
  for (const auto& line : log.Lines()) logged = logged || line.message.find("boom") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(HeroDataTest, RequestsReachThePeerAsBuilt) {
  pbproto::HeroRequest level;
  level.reqType = pbproto::HeroRequestType::HeroReqLevelUp;
  level.heroUid = "a";
  level.Setparam1(5);
  Data().SendReq(level);
  pbproto::AltarCellRequest open;
  open.reqType = pbproto::AltarCellRequestType::AltarCellRequestUnlock;
  open.cellID = HomeHeroHelper::GetNewClosetId();
  Data().SendReq(open);
  // Waits for the request sent last; the test counts on the level-up request having arrived by
  // then.
  bed_.WaitRequests("AltarCellRequest", 1);
  const auto levels = bed_.Requests<pbproto::HeroRequest>("HeroRequest");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].heroUid, "a");
  EXPECT_EQ(levels[0].param1(), 5);
  const auto cells = bed_.Requests<pbproto::AltarCellRequest>("AltarCellRequest");
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].cellID, 1);  // no cell yet
}

TEST_F(HeroDataTest, TheBlackboardAndTheAgentSystemReachTheHeroState) {
  auto* context = bed_.Agent().GetBlackboard<core::Game::Home::Context>();
  ASSERT_NE(context, nullptr);
  // Compares addresses, because the context must lead to the very node that receives the pushes
  // and not to a second one.
  EXPECT_EQ(context->HeroData.As<HeroData>().Get(), &Data());
  auto* system = bed_.Agent().GetSystem<core::HomeHeroSystem>();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->Name(), "HomeHeroSystem");
}

TEST_F(HeroDataTest, AHeroIdWithoutAHeroRowLogsAndFallsBack) {
  core::LogCapture log;
  const HeroWrapInfo ghost(999);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[HeroWrapInfo] Not found HeroID Config 999"));
  EXPECT_EQ(ghost.Config(), nullptr);
  EXPECT_FALSE(ghost.HasHero());
  EXPECT_EQ(ghost.Star(), 0);
  EXPECT_EQ(ghost.Name(), "");
  // The empty wrapper of a cell without a hero asks for no row and logs nothing.
  const HeroWrapInfo empty;
  EXPECT_EQ(empty.Star(), 0);
  EXPECT_EQ(empty.Config(), nullptr);
  EXPECT_FALSE(log.Contains(platform::LogType::Error, "[HeroWrapInfo] Not found HeroID Config 0"));

  // With a row but no owned hero, star, icon and name come from the row, while level, seat and uid
  // stay 0 or empty.
  const HeroWrapInfo configured(101);
  EXPECT_EQ(configured.Star(), 3);  // InitStar
  EXPECT_EQ(configured.Level(), 0);
  EXPECT_EQ(configured.Seat(), 0);
  EXPECT_EQ(configured.UID(), "");
  EXPECT_EQ(configured.Icon(), "a.png");
  EXPECT_EQ(configured.NameWithGrade(), "Ann");  // empty grade table: grade 0
}

}  // namespace
}  // namespace hero
