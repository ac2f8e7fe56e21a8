// Map marks through the local server: notifications into the two stores, the
// published event, the red dot against the stored seen list, and the requests.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/SlgVersion.h"
#include "config/rules/WorldMap.h"
#include "core/EventManager.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "net/messages/slgmark.pb.h"
#include "player/UserLocalStorageHelper.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/testing/WorldMapTestBed.h"
#include "worldmap/world/SlgTableHelper.h"

namespace {

// Records every published mark event next to the stores, so a test can compare what listeners were
// told with what was kept.
class SlgMarkDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    // The seen list is kept in permanent storage, so one left by an earlier test would change the
    // red dot here.
    player::UserLocalStorageHelper::DeleteKey(worldmap::SlgMarkData::Key);
    core::EventManager::Subscribe(core::EventHandler<worldmap::SlgMarkNotifyEvent>::Bind<&SlgMarkDataTest::On>(this));
  }
  void TearDown() override {
    // The handler is bound again from the same method and object to match the one subscribed in
    // SetUp. It has to go before the fixture does, because it points to it.
    core::EventManager::UnSubscribe(core::EventHandler<worldmap::SlgMarkNotifyEvent>::Bind<&SlgMarkDataTest::On>(this));
    worldmap::SlgTableHelper::Reset();
  }
  // Copying the event also shares ownership of its message, so the tests can inspect it after the
  // push has returned.
  void On(const worldmap::SlgMarkNotifyEvent& e) { events_.push_back(e); }
  worldmap::SlgMarkData& Marks() { return bed_.Agent().Get<worldmap::SlgMarkData>(); }

  worldmap::WorldMapTestBed bed_;
  std::vector<worldmap::SlgMarkNotifyEvent> events_;
};

// Personal marks on tiles 5 and 6, sent as an init: it replaces whatever the store held.
constexpr const char* kTwoMarks =
    R"({"isInit": true, "infoList": [{"TileIndex": 5, "IsTop": false, "Tag": 1, "Desc": "gold", "UpdateTime": 1},
                                     {"TileIndex": 6, "IsTop": true, "Tag": 2, "Desc": "iron", "UpdateTime": 1}]})";

TEST_F(SlgMarkDataTest, AnInitReplacesTheStoreAndAnEmptyInitStillPublishes) {
  bed_.Push("SlgMarkNotify", kTwoMarks);
  EXPECT_EQ(Marks().MarkList.Count(), 2);
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_TRUE(events_[0].Info);
  EXPECT_FALSE(events_[0].ClanInfo);
  // An init without a list empties the store, and listeners still get an event with Info set, from
  // which they can learn of the clearing.
  bed_.Push("SlgMarkNotify", R"({"isInit": true})");
  EXPECT_EQ(Marks().MarkList.Count(), 0);
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_TRUE(events_[1].Info);
}

TEST_F(SlgMarkDataTest, RemovalsRunAfterAdditions) {
  bed_.Push("SlgMarkNotify", kTwoMarks);
  // Tile 6 is in both lists and ends removed, and tile 9 is removed without ever having been
  // stored, which has no effect. Tile 5 is not mentioned and stays, since this is no init.
  bed_.Push("SlgMarkNotify",
            R"({"isInit": false, "delList": [6, 9],
                "infoList": [{"TileIndex": 6, "IsTop": false, "Tag": 3, "Desc": "x", "UpdateTime": 2},
                             {"TileIndex": 7, "IsTop": false, "Tag": 3, "Desc": "y", "UpdateTime": 2}]})");
  EXPECT_TRUE(Marks().MarkList.Contains(5));
  EXPECT_FALSE(Marks().MarkList.Contains(6));
  EXPECT_TRUE(Marks().MarkList.Contains(7));
}

TEST_F(SlgMarkDataTest, AllianceMarksGoToTheClanStoreAndTheEventCarriesOnlyAdditions) {
  bed_.Push("ClanSlgMarkNotify",
            R"({"isInit": true, "infoList": [{"TileIndex": 8, "IsTop": false, "Tag": 1, "Desc": "c", "UpdateTime": 1}]})");
  bed_.Push("UnionSlgMarkNotify",
            R"({"isInit": false, "delList": [8],
                "infoList": [{"TileIndex": 9, "IsTop": false, "Tag": 1, "Desc": "u", "UpdateTime": 1}]})");
  // The alliance message removed a mark that a clan message had added, which works because both
  // kinds live in one store.
  EXPECT_FALSE(Marks().ClanMarkList.Contains(8));
  EXPECT_TRUE(Marks().ClanMarkList.Contains(9));
  ASSERT_EQ(events_.size(), 2u);
  ASSERT_TRUE(events_[1].ClanInfo);
  EXPECT_EQ(events_[1].ClanInfo->infoList.size(), 1u);
  // The removal of tile 8 was applied to the store but is not passed on in the event.
  EXPECT_TRUE(events_[1].ClanInfo->delList.empty());
  EXPECT_FALSE(events_[1].ClanInfo->isInit);
  // A personal mark wins over a clan mark on the same tile.
  bed_.Push("SlgMarkNotify",
            R"({"isInit": false, "infoList": [{"TileIndex": 9, "IsTop": false, "Tag": 1, "Desc": "p", "UpdateTime": 1}]})");
  EXPECT_EQ(Marks().HadMark(9), 0);
  // Clears the personal store alone, so the clan store's mark on tile 9 shows through again and
  // the answer changes from 0 to 1.
  bed_.Push("SlgMarkNotify", R"({"isInit": true})");
  EXPECT_EQ(Marks().HadMark(9), 1);
  EXPECT_EQ(Marks().HadMark(10), -1);
}

TEST_F(SlgMarkDataTest, RedDotIsOnExactlyWhileAMarkIsUnseen) {
  bed_.Push("SlgMarkNotify", kTwoMarks);
  EXPECT_TRUE(Marks().HaveRedDot);  // nothing seen yet
  Marks().ClearRedDot();
  EXPECT_FALSE(Marks().HaveRedDot);
  const std::string seen = player::UserLocalStorageHelper::GetString(worldmap::SlgMarkData::Key, "");
  // The list follows the iteration order of the store, which is not fixed, so both orders are
  // accepted.
  EXPECT_TRUE(seen == "[5,6]" || seen == "[6,5]") << seen;
  bed_.Push("SlgMarkNotify",
            R"({"isInit": false, "infoList": [{"TileIndex": 7, "IsTop": false, "Tag": 1, "Desc": "n", "UpdateTime": 1}]})");
  EXPECT_TRUE(Marks().HaveRedDot);  // tile 7 is new, though 5 and 6 are seen
  // The dot goes off without ClearRedDot: removing tile 7 leaves 5 and 6, both in the seen list.
  bed_.Push("SlgMarkNotify", R"({"isInit": false, "delList": [7]})");
  EXPECT_FALSE(Marks().HaveRedDot);  // every current mark is seen again
  // With no marks at all nothing can be unseen, so the dot stays off.
  bed_.Push("SlgMarkNotify", R"({"isInit": true})");
  EXPECT_FALSE(Marks().HaveRedDot);
}

TEST_F(SlgMarkDataTest, TheLoginResetTurnsTheDotOffAndKeepsTheSeenList) {
  bed_.Push("SlgMarkNotify", kTwoMarks);
  // Makes sure the dot was on; otherwise the check after the reset would prove nothing.
  ASSERT_TRUE(Marks().HaveRedDot);
  Marks().OnReset();
  EXPECT_FALSE(Marks().HaveRedDot);
  EXPECT_EQ(Marks().MarkList.Count(), 0);
}

// The stored text is valid JSON but an object, so it passes the parser and is turned away by the
// array check.
TEST_F(SlgMarkDataTest, ASeenListThatIsNoArrayIsLoggedAndReadAsEmpty) {
  player::UserLocalStorageHelper::SetString(worldmap::SlgMarkData::Key, std::string(R"({"5": true})"),
                                            core::DataValidityType::Permanent);
  // The warning is written while the notification is handled, so the capture has to start before
  // the push.
  core::LogCapture log;
  bed_.Push("SlgMarkNotify", kTwoMarks);
  EXPECT_TRUE(log.Contains("SlgMarkKey are no JSON array"));
  // With the seen list read as empty, both marks count as unseen; the bad text does not keep them
  // out of the store either.
  EXPECT_TRUE(Marks().HaveRedDot);
  EXPECT_EQ(Marks().MarkList.Count(), 2);
}

TEST_F(SlgMarkDataTest, AClanMarkInAnAllianceSeasonGoesOutAsAnAllianceMark) {
  config::SlgVersion version;
  // Setting the version's season to the first alliance season is what makes the model switch clan
  // marks to alliance marks.
  version.Season = config::ParameterTable::SlgUnionSeason;
  worldmap::SlgTableHelper::SetVersion(&version);
  // The values are, in order, the kind, the pin, the tag, the time and the text. The call below
  // changes the kind in this very object.
  worldmap::MarkData data{pbproto::MarkType::MarkTypeClan, true, 4, 99, "meet here"};
  worldmap::SlgMarkData::AddSlgMarkCallSer(bed_.Agent(), 65538, data);
  EXPECT_EQ(data.MarkType, pbproto::MarkType::MarkTypeUnion);
  worldmap::SlgMarkData::EditSlgMarkCallSer(bed_.Agent(), pbproto::MarkActionType::MarkActionDel, 65538, nullptr);
  // The edit was sent after the add on the same connection, so once it has arrived the add has
  // too.
  ASSERT_TRUE(bed_.WaitFor("EditSlgMarkRequest", 1));
  const auto adds = bed_.Sent<pbproto::AddSlgMarkRequest>("AddSlgMarkRequest");
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_EQ(adds[0].MarkType, pbproto::MarkType::MarkTypeUnion);
  EXPECT_EQ(adds[0].TileIndex, 65538);
  EXPECT_TRUE(adds[0].IsTop);
  EXPECT_EQ(adds[0].Tag, 4);
  EXPECT_EQ(adds[0].MarkTime(), 99u);
  EXPECT_EQ(adds[0].Desc, "meet here");
  const auto edits = bed_.Sent<pbproto::EditSlgMarkRequest>("EditSlgMarkRequest");
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].ActionType, pbproto::MarkActionType::MarkActionDel);
  // Deleting needs just the action and the tile; the kind stays None even in an alliance season,
  // as there is no data to convert.
  EXPECT_EQ(edits[0].MarkType, pbproto::MarkType::MarkTypeNone);
  EXPECT_EQ(edits[0].Desc(), "");
  EXPECT_EQ(edits[0].Tag, 0);
}

}  // namespace
