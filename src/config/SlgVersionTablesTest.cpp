// The tables of a world-map version: castles and districts by tile (tiles at the ends of their
// 16-bit range included), castle footprints, stage awards, alliance grades, monster and search
// lookups, and the global map-mark and camp-skin star tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/SlgBoxTable.h"
#include "config/SlgCastle.h"
#include "config/SlgCastlesMapTable.h"
#include "config/SlgCentralCastleReward.h"
#include "config/SlgCombatGroup.h"
#include "config/SlgCombatGroupTable.h"
#include "config/SlgDistrictsMapTable.h"
#include "config/SlgExploitsQuestTable.h"
#include "config/SlgFinalizationAward.h"
#include "config/SlgMarkTagTable.h"
#include "config/SlgMonsterTable.h"
#include "config/SlgSeasonStageTable.h"
#include "config/SlgSkinStarTable.h"
#include "config/SlgStageAwardTable.h"
#include "config/SlgTileIndex.h"
#include "config/SlgUnionGradeTable.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgUnitResource.h"
#include "config/SlgUnitSearchTable.h"
#include "config/SlgVersion.h"
#include "config/SystemTipTable.h"
#include "config/TableServices.h"
#include "config/testing/CsvPacked.h"
#include "core/testing/LogCapture.h"
#include "data/ReadStream.h"
#include "net/messages/slgskin.pb.h"

namespace {

using Ids = std::vector<std::int32_t>;
using config::SlgTile;
using config::SlgTileIndex;

// Gives LoadCsv its byte stream, for tables that a test holds itself or shares through Instance().
data::ReadStream SlgText(const std::string& s) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end()));
}

class SlgTablesTest : public ::testing::Test {
 protected:
  // The services object is shared by the tests, and some callbacks capture test locals or the
  // fixture itself. Resetting it here keeps a callback from outliving what it captured and gives
  // the next test the defaults.
  void TearDown() override { config::TableServices::Get() = config::TableServices{}; }
};

TEST_F(SlgTablesTest, TileIndexPacksXHighAndYLowAsSigned16Bits) {
  struct Case {
    std::int32_t x, y;
    std::uint32_t packed;
  };
  // Each case is checked in both directions. Case{0, -1} shows that a negative y leaves the upper
  // half at 0, and Case{-1, 0} that a negative x leaves the lower half at 0.
  for (const Case& c : {Case{10, -3, (10u << 16) | 0xFFFDu}, Case{0, 0, 0u}, Case{32767, 32767, 0x7FFF7FFFu},
                        Case{-32768, -32768, 0x80008000u}, Case{-1, 0, 0xFFFF0000u}, Case{0, -1, 0x0000FFFFu}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // Compared as unsigned so that the expected bits can be written plainly: 0x80008000 is above
    // the int32 maximum.
    EXPECT_EQ(static_cast<std::uint32_t>(SlgTileIndex::ToTileIndex(c.x, c.y)), c.packed);
    EXPECT_EQ(SlgTileIndex::FromTileIndex(static_cast<std::int32_t>(c.packed)), (SlgTile{c.x, c.y}));
  }
  // The first two pairs step one past a limit, 32768 above Max and -32769 below Min, each with the
  // other coordinate valid, so both coordinates have to be checked.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{32768, 0}, {0, -32769}, {-32769, 5}}) {
    try {
      SlgTileIndex::ToTileIndex(x, y);
      // Without this line a call that does not throw would pass unnoticed. The try block is used
      // instead of EXPECT_THROW because the message text is compared too.
      ADD_FAILURE() << "no error for " << x << "," << y;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "cellPos(" + std::to_string(x) + ", " + std::to_string(y) +
                                           ") is out of range. Both x and y must be between -32768 and 32767.");
    }
  }
}

TEST_F(SlgTablesTest, CastlesByTileAndDistrict) {
  // Created before the table so that it is in place for lines logged from the load onward.
  core::LogCapture log;
  // In these CSV texts the column names are followed by three empty lines, and the data rows start
  // after them.
  auto t = config::CsvPacked<config::SlgCastlesMapTable>(
      "Id,TilePos,Size,ExtendSize,ProtectSize,District\n\n\n\n"
      "1,\"10,-3\",\"3,3\",\"2,2\",\"1,1\",4\n"
      "2,\"32767,-32768\",\"1,1\",,,5\n"
      "3,\"40000,0\",\"1,1\",,,6\n"
      "4,\"7\",,,,4\n");
  // The index is written out by hand, so this lookup also checks the packing and does not lean on
  // ToTileIndex.
  const config::SlgCastlesMap* c1 = t->GetByTileIndex(static_cast<std::int32_t>((10u << 16) | 0xFFFDu));
  ASSERT_NE(c1, nullptr);
  EXPECT_EQ(c1->Id, 1);
  ASSERT_NE(t->GetByTileIndex(SlgTileIndex::ToTileIndex(32767, -32768)), nullptr);
  EXPECT_EQ(t->GetByTileIndex(SlgTileIndex::ToTileIndex(32767, -32768))->Id, 2);
  EXPECT_TRUE(log.Contains("castle 3 stands off the map"));  // left out of the tile index
  // Castle 3 has x 40000, above 32767, so no tile index exists for it, yet its district still
  // finds it.
  EXPECT_EQ(t->GetByDistrict(6)->Id, 3);
  EXPECT_EQ(t->GetByDistrict(4)->Id, 4);                                 // a later row replaces an earlier one
  EXPECT_EQ(t->GetByTileIndex(SlgTileIndex::ToTileIndex(7, 0))->Id, 4);  // a short TilePos reads y as 0
  EXPECT_TRUE(log.Contains("TilePos holds 1 entries"));
  EXPECT_EQ(t->GetByTileIndex(12345), nullptr);
  EXPECT_EQ(t->GetByDistrict(99), nullptr);
}

TEST_F(SlgTablesTest, CastleFootprintTilesLandAndSize) {
  config::SlgCastlesMap c;
  c.TilePos = {10, 10};
  c.Size = {3, 3};
  c.ExtendSize = {2, 2};
  c.ProtectSize = {4, 4};
  std::vector<SlgTile> tiles;  // column by column: x outer, y inner, as the world map collects them
  // Size 3 around 10 starts (3 - 1) / 2 = 1 to the left, so both axes run from 9 to 11.
  for (int x = 9; x <= 11; ++x)
    for (int y = 9; y <= 11; ++y) tiles.push_back({x, y});
  EXPECT_EQ(c.Tiles(), tiles);
  // The land is Size plus ExtendSize, 3 + 2 = 5 on each axis, from 8 to 12, which makes 25 tiles.
  // ProtectSize adds none to this list.
  ASSERT_EQ(c.LandTiles().size(), 25u);
  EXPECT_EQ(c.LandTiles().front(), SlgTileIndex::ToTileIndex(8, 8));
  EXPECT_EQ(c.LandTiles()[1], SlgTileIndex::ToTileIndex(8, 9));
  EXPECT_EQ(c.LandTiles().back(), SlgTileIndex::ToTileIndex(12, 12));
  EXPECT_EQ(c.LandSize(), 9);

  config::SlgCastlesMap even;  // an even width starts (width - 1) / 2 to the left
  even.TilePos = {0, 0};
  even.Size = {2, 1};
  // (2 - 1) / 2 is 0 in integer division, so the extra column falls to the right, at x 1.
  EXPECT_EQ(even.Tiles(), (std::vector<SlgTile>{{0, 0}, {1, 0}}));

  config::SlgCastlesMap edge;  // the land reaches past the top of the tile range
  edge.TilePos = {32767, 0};
  edge.Size = {1, 1};
  edge.ExtendSize = {2, 0};
  EXPECT_EQ(edge.Tiles(), (std::vector<SlgTile>{{32767, 0}}));
  // The land is 1 + 2 = 3 wide and runs from 32766 to 32768, one past Max. The castle's own single
  // tile still fits, so only the land list throws.
  EXPECT_THROW(edge.LandTiles(), std::out_of_range);
  config::SlgCastlesMap huge;
  huge.TilePos = {0, 0};
  huge.Size = {1, 1};
  // The width of 2000000001 still fits an int32, but the land would start at x -1000000000. The
  // range error has to come up before a list of that size is built.
  huge.ExtendSize = {2000000000, 1};
  EXPECT_THROW(huge.LandTiles(), std::out_of_range);
}

TEST_F(SlgTablesTest, DistrictOfATileUsesItsCachedRectangles) {
  core::LogCapture log;
  // Each full group in Cells holds a lower corner tile, a 0, an upper corner tile and a 0.
  // District 8 ends with a second group of only two entries, which has no upper corner and must
  // match no tile.
  auto t = config::CsvPacked<config::SlgDistrictsMapTable>(
      "Id,Cells\n\n\n\n"
      "7,\"" +
      std::to_string(SlgTileIndex::ToTileIndex(0, 0)) + ",0," + std::to_string(SlgTileIndex::ToTileIndex(9, 9)) +
      ",0\"\n"
      "8,\"" +
      std::to_string(SlgTileIndex::ToTileIndex(-32768, -32768)) + ",0," + std::to_string(SlgTileIndex::ToTileIndex(-1, -1)) +
      ",0," + "1,2\"\n");
  struct Case {
    std::int32_t x, y;
    std::int32_t district;  // 0: none
  };
  // Both corners belong to the rectangle: x 9 is inside district 7 and x 10 is outside. Case{-1,
  // 0} fits district 8 by x but not by y, so both axes have to match.
  for (const Case& c : {Case{9, 0, 7}, Case{10, 0, 0}, Case{0, 9, 7}, Case{0, 10, 0}, Case{-1, -1, 8}, Case{-32768, -32768, 8},
                        Case{32767, 32767, 0}, Case{-1, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const config::SlgDistrictsMap* d = t->GetByTileIndex(SlgTileIndex::ToTileIndex(c.x, c.y));
    EXPECT_EQ(d == nullptr ? 0 : d->Id, c.district);
  }
  // One group of district 7 and two of district 8 make 3, however many of the eight lookups above
  // passed over them.
  EXPECT_EQ(t->CachedRects(), 3u);  // each group read once, the cut-short one included
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const core::LogCapture::Line& l) { return l.text.find("no upper corner") != std::string::npos; }),
            1);  // and logged once
}

TEST_F(SlgTablesTest, CastleRewardsAndCombatGroupsArePairs) {
  config::SlgCastle castle;
  // An odd number of entries leaves the last one without a partner, and its second value is then
  // expected as 0.
  castle.OccupyRewards = {5, 10, 6};
  castle.CombatGroupIds = {1, 2, 3};
  EXPECT_EQ(castle.GetOccupyRewards(), (std::vector<config::ItemEntity>{{5, 10}, {6, 0}}));
  EXPECT_TRUE(castle.GetParticipateRewards().empty());
  EXPECT_EQ(castle.GetCombatGroupAry(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 2}, {3, 0}}));
}

TEST_F(SlgTablesTest, CombatGroupMonstersComeFromTheCurrentVersion) {
  config::SlgVersion version;
  config::SlgMonsterTable* monsters = version.SlgMonsterTable();
  ASSERT_NE(monsters, nullptr);
  // The callback refers to the local version, which has to live for as long as the callback is
  // set; TearDown removes it before another test can call it.
  config::TableServices::Get().slgCurrentVersion = [&] { return &version; };
  monsters->LoadCsv(SlgText("ID,HeroId\n\n\n\n31,1\n32,2\n"));

  config::SlgCombatGroup group;
  // No row has ID 99. Its slot is kept as null rather than dropped, so positions in the result
  // still match Team, and callers have to check each entry.
  group.Team = {31, 99, 32};
  const auto& team = group.GetMonsters();
  ASSERT_EQ(team.size(), 3u);
  EXPECT_EQ(team[0]->HeroId, 1);
  EXPECT_EQ(team[1], nullptr);  // no such monster
  EXPECT_EQ(team[2]->HeroId, 2);

  config::TableServices::Get().slgCurrentVersion = nullptr;
  config::SlgCombatGroup early;  // asked before a version is current: nulls, kept
  early.Team = {31};
  EXPECT_EQ(early.GetMonsters(), (std::vector<const config::SlgMonster*>{nullptr}));
  config::TableServices::Get().slgCurrentVersion = [&] { return &version; };
  // Monster 31 can be found again by now, but the group keeps its first answer. GetMonsters
  // therefore has to be called only once the version is set, or the nulls stay with that object.
  EXPECT_EQ(early.GetMonsters()[0], nullptr);
}

TEST_F(SlgTablesTest, StageAwardsUnionGradesBoxesAndQuests) {
  // The ids are repeated and out of order on purpose: 5, 3, 5, 3 has to come back as 3, 5.
  auto awards = config::CsvPacked<config::SlgStageAwardTable>("ID,Grade\n\n\n\n5,1\n3,2\n5,2\n3,1\n");
  ASSERT_NE(awards->Get(5, 2), nullptr);
  EXPECT_EQ(awards->Get(5, 2)->Grade, 2);
  EXPECT_EQ(awards->Get(5, 3), nullptr);
  EXPECT_EQ(awards->GetAllAwardIds(), (Ids{3, 5}));
  awards->Unload();
  EXPECT_EQ(awards->Get(5, 2), nullptr);
  config::SlgStageAwardTable repeated;
  // The exception leaves LoadCsv itself, and the table must not count as loaded afterwards.
  EXPECT_THROW(repeated.LoadCsv(SlgText("ID,Grade\n\n\n\n5,1\n5,1\n")), std::runtime_error);
  EXPECT_FALSE(repeated.IsLoaded());

  auto four = config::CsvPacked<config::SlgUnionGradeTable>("ID\n\n\n\n1\n2\n3\n4\n");
  EXPECT_EQ(four->GradeMin(), 1);
  EXPECT_EQ(four->GradeMax(), 3);
  // Two rows are enough for the minimum but not for a next-to-last grade, so the maximum keeps its
  // initial 0.
  auto two = config::CsvPacked<config::SlgUnionGradeTable>("ID\n\n\n\n1\n2\n");
  EXPECT_EQ(two->GradeMin(), 1);
  EXPECT_EQ(two->GradeMax(), 0);

  auto boxes = config::CsvPacked<config::SlgBoxTable>("ID,Grade\n\n\n\n4,1\n2,1\n4,2\n");
  // Box ids keep the order of first appearance, 4 before 2, unlike the sorted award ids above.
  EXPECT_EQ(boxes->IDList(), (Ids{4, 2}));

  auto quests = config::CsvPacked<config::SlgExploitsQuestTable>("ID\n\n\n\n8\n9\n");
  ASSERT_EQ(quests->GetAllExploitsData().size(), 2u);
  EXPECT_EQ(quests->GetAllExploitsData()[1]->ID, 9);
}

TEST_F(SlgTablesTest, SeasonStageFollowsTheWorldMapsStage) {
  auto stages = config::CsvPacked<config::SlgSeasonStageTable>("ID,Name\n\n\n\n1,First\n2,Second\n");
  EXPECT_EQ(stages->GetCurrentStage(), nullptr);  // stage 0 before the world map says
  // Only the callback changes and the table is not reloaded, so the stage has to be read at each
  // call.
  config::TableServices::Get().slgCurrentStage = [] { return 2; };
  ASSERT_NE(stages->GetCurrentStage(), nullptr);
  EXPECT_EQ(stages->GetCurrentStage()->Name, "Second");
}

TEST_F(SlgTablesTest, MonstersByTagAndLevel) {
  // Rows 1 and 3 share tag 4 and level 3, which shows that table order decides. The highest level,
  // 7, stands between them, so taking the last row of the tag would fail.
  auto t = config::CsvPacked<config::SlgUnitMonsterTable>(
      "ID,Tag,Level,ShowFirstRewards\n\n\n\n1,4,3,\"9,1\"\n2,4,7,\n3,4,3,\n4,5,1,\n");
  EXPECT_EQ(t->Get(4, 3)->ID, 1);  // the first row of the pair
  EXPECT_EQ(t->GetMonsterConfigByTagLv(4, 7)->ID, 2);
  EXPECT_EQ(t->Get(4, 4), nullptr);
  EXPECT_EQ(t->GetMaxMonsterLvByTag(4), 7);
  EXPECT_EQ(t->GetMaxMonsterLvByTag(9), 1);
  EXPECT_EQ(t->Get(4, 3)->GetShowFirstRewards(), (std::vector<config::ItemEntity>{{9, 1}}));
}

TEST_F(SlgTablesTest, HudTitlesUseTheSystemTipOrItsKey) {
  config::SlgUnitResource resource;
  resource.Level = 12;
  // This has to run before the tip table is loaded below: it fixes the resource's title to the
  // bare key, which the later check finds unchanged.
  EXPECT_EQ(resource.HudTitle(), "SlgNpcUnitHudTitle");  // no tip loaded: the key
  config::SystemTipTable::Instance().LoadCsv(SlgText("Name,Content\n\n\n\nSlgNpcUnitHudTitle,Lv.{0}\n"));
  config::SlgUnitMonster monster;
  monster.Level = 7;
  EXPECT_EQ(monster.HudTitle(), "Lv.7");
  EXPECT_EQ(resource.HudTitle(), "SlgNpcUnitHudTitle");  // made once and kept
  // The tip table is a shared instance that TearDown does not touch, and the missing-tip check
  // above depends on it being empty.
  config::SystemTipTable::Instance().Unload();
}

TEST_F(SlgTablesTest, ResourceItemAndCollectSpeed) {
  config::SlgUnitResource r;
  // Only the item id is given, so the count is read as 0.
  r.Capacity = {77};
  r.CollectSpeed = 10;
  r.CollectSpeedAdd = 5;
  EXPECT_EQ(r.ResItem(), (config::ItemEntity{77, 0}));
  EXPECT_EQ(r.GetCollectSpeed(true), 15);
  EXPECT_EQ(r.GetCollectSpeed(false), 10);
}

TEST_F(SlgTablesTest, SearchLevelByStageAndAddition) {
  // Both rows have tag 4, and the first one has to supply both the levels and the name.
  auto t = config::CsvPacked<config::SlgUnitSearchTable>(
      "ID,Tag,Name,MaxLv,SeasonCardMaxLv\n\n\n\n1,4,Wolves,\"5,10,15\",\"8,16\"\n2,4,Later,\"1\",\n");
  struct Case {
    std::int32_t stage;
    double addition;
    std::int32_t level;
  };
  // Case{2, 1, 16} takes entry 1 of the season list 8, 16, while Case{3, 1, 0} runs past its two
  // entries. Case{2, 0.5, 10} stays with MaxLv, because an addition below 1 does not switch lists.
  for (const Case& c :
       {Case{0, 0, 5}, Case{1, 0, 5}, Case{3, 0, 15}, Case{4, 0, 0}, Case{2, 1, 16}, Case{3, 1, 0}, Case{2, 0.5, 10}}) {
    SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.addition));
    // The init capture copies the stage, so the callback still holds a valid value after the
    // loop's cases are gone.
    config::TableServices::Get().slgCurrentStage = [s = c.stage] { return s; };
    // Other addition types get 0, so asking for the wrong one would read MaxLv and give 10 instead
    // of 16 in Case{2, 1, 16}.
    config::TableServices::Get().additionValue = [a = c.addition](std::int32_t type) { return type == 429 ? a : 0.0; };
    EXPECT_EQ(t->GetMaxChallengeLevelByMonsterTag(4), c.level);
  }
  // Without a row the answer is 1, given before the stage or the addition is looked at.
  EXPECT_EQ(t->GetMaxChallengeLevelByMonsterTag(9), 1);
  EXPECT_EQ(t->GetMonsterNameByTag(4), "Wolves");
  EXPECT_EQ(t->GetMonsterNameByTag(9), "");
}

TEST_F(SlgTablesTest, RewardLinesAnswerTheirOwnColumns) {
  config::SlgFinalizationAward award;
  award.Class = 2;
  award.Num = 3;
  award.Title = "Gold";
  award.Award = {1, 5};
  // Read through the interface, the id comes from Class and the count from Num, so the shared
  // names hide different columns.
  const config::ISlgReward& line = award;
  EXPECT_EQ(line.GetID(), 2);
  EXPECT_EQ(line.GetCount(), 3);
  EXPECT_EQ(line.GetName(), "Gold");
  EXPECT_EQ(line.GetReward(), (Ids{1, 5}));
  // The setter works through a const reference, so the chosen number can change on a row that is
  // otherwise read-only.
  line.SetChooseNum(4);
  EXPECT_EQ(line.GetChooseNum(), 4);
  config::SlgCentralCastleReward central;
  central.ID = 9;
  central.Count = 1;
  EXPECT_EQ(static_cast<const config::ISlgReward&>(central).GetID(), 9);
}

TEST_F(SlgTablesTest, MarkTagsByPosition) {
  auto t = config::CsvPacked<config::SlgMarkTagTable>("ID,SubID,Title\n\n\n\n3,0,A\n3,1,B\n");
  EXPECT_EQ(t->Get(3, 0)->Title, "A");
  // The rows of ID 3 end at 1, so 2 and -1 are the nearest values outside them; both have to give
  // null, as does an ID without rows.
  EXPECT_EQ(t->Get(3, 1)->Title, "B");
  EXPECT_EQ(t->Get(3, 2), nullptr);
  EXPECT_EQ(t->Get(3, -1), nullptr);
  EXPECT_EQ(t->Get(4, 0), nullptr);
}

class SlgSkinStarTest : public SlgTablesTest {
 protected:
  // The callbacks look into owned_ and items_ when called, so a test changes ownership or stock by
  // editing the maps, with no reload. Skin 11 starts out owned at star 1.
  void SetUp() override {
    // Skin 9 (kind 1) has stars 0 to 2 but no row for star 2; skin 10 (kind 1) needs 500 recharge.
    config::SlgSkinStarTable::Instance().LoadCsv(
        SlgText("ID,SlgSkinType,Star,NeedItems,ItemId,LimitMoney\n\n\n\n"
                "9,1,0,\"70,3\",70,0\n9,1,1,\"70,5\",70,0\n10,1,0,\"71,1\",71,500\n11,2,0,,72,0\n11,2,1,\"72,2\",72,0\n"));
    owned_[11].Star = 1;
    // Returning null is what marks a skin as not owned; IsLock tests nothing else.
    config::TableServices::Get().ownedCampSkin = [this](std::int32_t id) -> const pbproto::SlgSkinInfo* {
      auto it = owned_.find(id);
      return it == owned_.end() ? nullptr : &it->second;
    };
    // Indexing the map adds a 0 for an item not set yet, so an item counts as none held until a
    // test says otherwise.
    config::TableServices::Get().itemTotal = [this](std::int32_t item) { return items_[item]; };
  }
  void TearDown() override {
    // The star table is a shared instance, so its rows are unloaded here. The base TearDown then
    // drops the callbacks that hold this fixture's address before the fixture is destroyed.
    config::SlgSkinStarTable::Instance().Unload();
    SlgTablesTest::TearDown();
  }

  static Ids SkinStarKeys(const std::vector<const config::SlgSkinStar*>& rows) {
    Ids out;
    // Packs a row into one readable number, 111 for skin 11 at star 1; it stays unambiguous while
    // stars are below 10.
    for (const config::SlgSkinStar* r : rows) out.push_back(r->ID * 10 + r->Star);
    return out;
  }

  std::map<std::int32_t, pbproto::SlgSkinInfo> owned_;
  std::map<std::int32_t, std::int64_t> items_;
};

TEST_F(SlgSkinStarTest, ListsFollowOwnershipAndRecharge) {
  const auto& t = config::SlgSkinStarTable::Instance();
  EXPECT_EQ(SkinStarKeys(t.SlgSkinStarDefaultAllCfgs()), (Ids{90, 100, 110}));
  EXPECT_EQ(SkinStarKeys(t.SlgSkinStarDefaultCfgsBySkinType(1)), (Ids{90}));  // skin 10 needs 500 recharge
  config::TableServices::Get().totalRecharge = [] { return std::int64_t{500}; };
  // A recharge of 500 equals skin 10's LimitMoney, so the limit itself counts as reached.
  EXPECT_EQ(SkinStarKeys(t.SlgSkinStarDefaultCfgsBySkinType(1)), (Ids{90, 100}));
  EXPECT_TRUE(t.SlgSkinStarDefaultCfgsBySkinType(3).empty());

  EXPECT_EQ(SkinStarKeys(t.SlgSkinStarCfgsBySkinType(2)), (Ids{111}));  // owned at star 1
  owned_[9].Star = 2;                                                   // owned at a star without a row: left out
  // Skin 9 drops out altogether and does not fall back to its star-0 row, while skin 10, not
  // owned, is listed by its star-0 row.
  EXPECT_EQ(SkinStarKeys(t.SlgSkinStarCfgsBySkinType(1)), (Ids{100}));
  EXPECT_EQ(SkinStarKeys(t.SlgSkinStarAllCfgs()), (Ids{100, 111}));
  EXPECT_EQ(t.GetSkinCfgBySkinIDAndLv(9, 1)->Star, 1);
  EXPECT_EQ(t.GetSkinCfgBySkinIDAndLv(9, 2), nullptr);
}

TEST_F(SlgSkinStarTest, UnlockAndUpgradeNeedTheItems) {
  const auto& t = config::SlgSkinStarTable::Instance();
  const config::SlgSkinStar* skin9 = t.GetSkinCfgBySkinIDAndLv(9, 0);
  EXPECT_TRUE(skin9->IsLock());
  // Nothing of item 70 is held yet, and star 0 asks for 3.
  EXPECT_FALSE(skin9->LockAndCanUnlock());
  items_[70] = 3;
  EXPECT_TRUE(skin9->LockAndCanUnlock());
  EXPECT_FALSE(skin9->CanUpgrade());  // not owned

  // A record at star 0 already counts as owned: having the record decides, not the star in it.
  // Unlocking is refused from here on although the 3 items are still there.
  owned_[9].Star = 0;
  EXPECT_FALSE(skin9->IsLock());
  EXPECT_FALSE(skin9->LockAndCanUnlock());
  EXPECT_FALSE(skin9->CanUpgrade());  // star 1 needs 5
  items_[70] = 5;
  EXPECT_TRUE(skin9->CanUpgrade());
  // The same star-0 row now answers for the step from star 1 to 2, since CanUpgrade goes by the
  // owned star.
  owned_[9].Star = 1;  // no star-2 row
  EXPECT_FALSE(skin9->CanUpgrade());

  const config::SlgSkinStar* skin11 = t.GetSkinCfgBySkinIDAndLv(11, 0);
  owned_.erase(11);
  // An empty price means the skin cannot be unlocked this way, not that it is free.
  EXPECT_FALSE(skin11->LockAndCanUnlock());  // no NeedItems pair
}

}  // namespace
