/*
 * Feeds relic pushes as JSON through the test bed and checks the records, the detected growth, the
 * tips, the wrapped values and the outgoing request. The small tables loaded in the fixture set
 * the cases up: one suit of two relics with three star levels, one relic whose multiplier is
 * checked and one whose is not. Each test pushes its own records, since the node starts empty
 * after login.
 */
#include "gear/relics/RelicData.h"

#include <gtest/gtest.h>

#include "config/RelicSuitTable.h"
#include "config/RelicTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "gear/relics/RelicHelper.h"
#include "gear/relics/RelicWrapInfo.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/relic.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace gear {
namespace detail_RelicDataTest {

// Level 3 and piece count 7 are fixed, so later tests can tell values read from a record from the
// defaults of an unowned relic.
std::string Relic(std::int32_t id, std::int32_t star, std::int32_t mul = 0) {
  return "{\"RelicID\": " + std::to_string(id) + ", \"Star\": " + std::to_string(star) +
         ", \"Level\": 3, \"Piece\": 7, \"Mul\": " + std::to_string(mul) + "}";
}

class RelicDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A().Get<RelicData>();
    bed_.LogIn();
    // Suit 5 is relics 1 and 2; relic 3 has a multiplier kept by the server, relic 4 none.
    player::LoadCsvText(config::RelicTable::Instance(),
                        "ID,Name,Quality,Suit,AdditionMulCheckType\nint32,string,int32,int32,int32\na,b,c,d,e\n,,,,\n"
                        "1,Axe,3,5,0\n2,Bow,3,5,0\n3,Cup,2,0,4\n4,Die,2,0,0\n");
    player::LoadCsvText(config::RelicSuitTable::Instance(), "ID,Star\nint32,int32\na,b\n,\n5,1\n5,3\n5,5\n");
  }
  // The tables are shared instances; left loaded, their rows would leak into other tests.
  void TearDown() override {
    config::RelicTable::Instance().Unload();
    config::RelicSuitTable::Instance().Unload();
  }
  void Push(bool init, const std::string& list) {
    bed_.Push("RelicNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list + "]}");
  }
  core::GameAgent& A() { return bed_.Agent(); }
  RelicData& Node() { return A().Get<RelicData>(); }

  hero::HeroTestBed bed_;
};

TEST_F(RelicDataTest, AnInitialPushTipsNothingAndAnUpdateRecordsTheHighestNewSuitLevel) {
  // Both suit members have 5 stars and relic 3 has a multiplier, so this push would record growth
  // if it were not an initial one.
  Push(true, Relic(1, 5) + ", " + Relic(2, 5) + ", " + Relic(3, 0, 2));
  EXPECT_TRUE(Node().SuitUpRelic.empty());
  EXPECT_TRUE(Node().MulUpRelic.empty());
  // A second initial push replaces the records and gives the update below its starting point:
  // stars 0 and 4, multiplier 2.
  Push(true, Relic(1, 0) + ", " + Relic(2, 4) + ", " + Relic(3, 0, 2) + ", " + Relic(4, 0, 1));
  // Relic 1 jumps from 0 to 5 stars: levels 1 and 3 complete at once, 5 does not (relic 2 has 4).
  Push(false, Relic(1, 5) + ", " + Relic(3, 0, 3) + ", " + Relic(4, 0, 9));
  EXPECT_EQ(Node().SuitUpRelic, (std::map<std::int32_t, std::int32_t>{{5, 3}}));
  EXPECT_EQ(Node().MulUpRelic, (std::map<std::int32_t, std::int32_t>{{3, 3}}));  // relic 4 keeps no multiplier
  // Nothing new: both maps empty again; an equal multiplier is no tip.
  Push(false, Relic(2, 4) + ", " + Relic(3, 0, 3));
  EXPECT_TRUE(Node().SuitUpRelic.empty());
  EXPECT_TRUE(Node().MulUpRelic.empty());
  ASSERT_TRUE(Node().GetInfo(1));
  EXPECT_EQ(Node().GetInfo(1)->Star, 5);
  // Relics were sent repeatedly, yet there are four records: a known id is updated, not added
  // again.
  EXPECT_EQ(Node().Infos().size(), 4u);
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(Node().GetInfo(1), nullptr);
}

TEST_F(RelicDataTest, TheTipsComeAFrameLaterAndAnEmptyMultiplierMapOpensNothing) {
  // The empty map returns before the first wait, so the task is already complete without stepping
  // the loop.
  auto none = RelicHelper::ShowRelicMulCompleteTip({});
  EXPECT_TRUE(none.IsCompleted());
  EXPECT_EQ(none.Result(), nullptr);
  core::LogCapture log;
  auto tip = RelicHelper::ShowRelicSuitCompleteTip(5, 3);
  EXPECT_FALSE(tip.IsCompleted());  // waits one frame
  bed_.Player().Loop().StepFrames(3);
  // The logged error shows that the screen was asked for after the wait, although it cannot open
  // here.
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "RelicCompleteTip"));  // no row here: none opens
}

TEST_F(RelicDataTest, WrapValuesOfOwnedAndUnownedRelics) {
  Push(true, Relic(1, 2));
  const RelicWrapInfo owned(A(), 1);
  EXPECT_TRUE(owned.HasHero());
  EXPECT_EQ(owned.Star(), 2);
  EXPECT_EQ(owned.Level(), 3);
  EXPECT_EQ(owned.Piece(), 7);
  EXPECT_EQ(owned.Name(), "Axe");
  // Relic 2 has a table row but no record. Its quality comes from the row and the rest are
  // defaults; star -1 keeps it apart from an owned relic with 0 stars.
  const RelicWrapInfo unowned(A(), 2);
  EXPECT_FALSE(unowned.HasHero());
  EXPECT_EQ(unowned.Level(), 1);
  EXPECT_EQ(unowned.Star(), -1);
  EXPECT_EQ(unowned.Piece(), 0);
  EXPECT_EQ(unowned.Qua(), 3);
  core::LogCapture log;
  // An id without a table row still builds a value, with a null config and a logged error.
  const RelicWrapInfo missing(A(), 99);
  EXPECT_EQ(missing.Config(), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[RelicWrapInfo] Not found RelicID Config 99"));
}

TEST_F(RelicDataTest, AWrapKeepsItsRecordWhenAPushReplacesTheNodesRecords) {
  Push(true, Relic(1, 2, 4));
  const RelicWrapInfo wrap(A(), 1);
  // Both ways of building a wrap are covered: by relic id through the agent, and straight from a
  // record.
  const RelicWrapInfo fromRecord(Node().GetInfo(1));
  // A new full list of many relics: the node's records, relic 1 among them, are freed and made again.
  std::string list = Relic(1, 5);
  // Forty more relics make the vector outgrow its old storage, so a wrap that only pointed at its
  // record would not keep the old values. Their ids need no table rows, since an initial push
  // skips detection.
  for (int id = 100; id < 140; ++id) list += ", " + Relic(id, 1);
  Push(true, list);
  for (const RelicWrapInfo* w : {&wrap, &fromRecord}) {
    ASSERT_TRUE(w->HasHero());
    ASSERT_NE(w->Info(), nullptr);
    EXPECT_EQ(w->Info()->RelicID(), 1);
    // Still the 2 stars from when the wrap was built, not the 5 of the new record.
    EXPECT_EQ(w->Star(), 2);
    EXPECT_EQ(w->Level(), 3);
    EXPECT_EQ(w->Piece(), 7);
    EXPECT_EQ(w->Info()->Mul(), 4);
  }
  // Made again, the value reads the new record.
  EXPECT_EQ(RelicWrapInfo(A(), 1).Star(), 5);
}

TEST_F(RelicDataTest, TheRequestCarriesItsTypeIdAndText) {
  RelicHelper::RelicCallSer(A(), 3, pbproto::RelicRequestType::RelicReqLevelUp, "1001|5");
  // RelicCallSer returns nothing to wait on, so the test waits for the request itself to appear.
  bed_.WaitRequests("RelicRequest", 1);
  auto sent = bed_.Requests<pbproto::RelicRequest>("RelicRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::RelicRequestType::RelicReqLevelUp);
  EXPECT_EQ(sent[0].relicID, 3);
  // The text, separator included, has to arrive exactly as it was passed in.
  EXPECT_EQ(sent[0].param1(), "1001|5");
}

}  // namespace detail_RelicDataTest
}  // namespace gear
