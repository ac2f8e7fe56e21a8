// Area units, marks, decorations, overview units, tiles and the clan entity
// through the entered world: the local server's area feed and pushes fill the
// model, frames are stepped, and the entities are read from the world.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/SlgDecorationsMapTable.h"
#include "data/ReadStream.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgmark.pb.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/HudProcess.h"

namespace {

using worldmap::EnumAoiDetailLevel;
using worldmap::TilePosHelper;

// Turns the text into an in-memory byte stream, so a test can load a table from a string literal
// instead of a file.
data::ReadStream UnitsCsv(const std::string& s) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end()));
}

class SlgWorldUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.Rest(1.5f);  // the first report is answered: the fixture's units near the centre
  }
  worldmap::SlgWorld& World() { return view_.World(); }
  worldmap::AoiUnitEntity* UnitAt(std::int32_t tileIndex) { return World().AoiUnitsIndex().GetEntity(tileIndex); }
  // Sets the camera size and runs one frame, so the world has reacted to the new detail level
  // before the caller reads it.
  void Zoom(float size) {
    worldmap::CameraHelper::SetSize(view_.Camera(), size);
    view_.Step(0.02f);
  }
  // Centres the camera on the tile and runs two frames: the long one lets the area report go out,
  // the short one gives the systems another frame before entities are read. Callers can assert
  // straight after it.
  void MoveTo(std::int32_t tileIndex) {
    worldmap::CameraHelper::SetPosition(view_.Camera(), TilePosHelper::TileToWorld(tileIndex));
    view_.Step(0.2f);  // past SlgAoiInterval: the area follows
    view_.Step(0.02f);
  }
  // Builds a separate record object on each call. The tests rely on that, since a new object in
  // the store counts as a change even when the tile stays the same.
  static std::shared_ptr<pbproto::SlgAoiMonsterUnitInfoNotify> Monster(std::int32_t tileIndex, std::int32_t id) {
    auto m = std::make_shared<pbproto::SlgAoiMonsterUnitInfoNotify>();
    m->TileIndex = tileIndex;
    m->UnitId = id;
    return m;
  }

  worldmap::WorldViewTestBed view_;
  // Bound to view_, so it has to be declared after it: members are initialised in declaration
  // order.
  worldmap::WorldMapTestBed& bed_ = view_.Bed();
};

// A tile index holds x in the upper 16 bits and y in the lower 16, so 1 * 65536 + 2 = 65538. The
// literal indexes in the pushed JSON read the same way.
constexpr std::int32_t kUnitsMonsterTile = 65538;  // (1, 2), in view
constexpr std::int32_t kResourceTile = 196611;     // (3, 3), in view
constexpr std::int32_t kFarTile = 1900574;         // (29, 30), off the area

TEST_F(SlgWorldUnitsTest, TheFeedsUnitsInViewBecomeEntitiesOnTheirTiles) {
  worldmap::AoiUnitEntity* monster = UnitAt(kUnitsMonsterTile);
  ASSERT_NE(monster, nullptr);
  // Compares addresses, not contents: the entity must hold the very record that the store holds.
  EXPECT_EQ(monster->Unit().Info.get(), bed_.Slg().AoiUnitsStore.Get(kUnitsMonsterTile).get());
  EXPECT_EQ(monster->Transform().WorldPos, TilePosHelper::TileToWorld(kUnitsMonsterTile));
  EXPECT_EQ(monster->Model().DisplayLevel, EnumAoiDetailLevel::FullDetail);
  EXPECT_EQ(monster->Model().LayerName, "SlgAoiUnit");
  // The HUD process is chosen by the kind of record, so its dynamic type shows that the unit was
  // recognised as a monster.
  EXPECT_NE(dynamic_cast<worldmap::MonsterUnitHudProcess*>(monster->Hud().Process), nullptr);
  // Goes through the tile's unit list, so it also proves that the unit was registered on its tile
  // and not just created.
  EXPECT_EQ(worldmap::TileHelper::GetOccupant(World(), kUnitsMonsterTile), monster);
  EXPECT_NE(UnitAt(kResourceTile), nullptr);
  EXPECT_EQ(UnitAt(1966110), nullptr);  // the fixture's (30, 30) is not in view
}

TEST_F(SlgWorldUnitsTest, AUnitAddedAndRemovedInOneFrameNeverShowsAndOneReplacedIsRecreated) {
  const std::int32_t tile = TilePosHelper::TileToIndex(0, 1);
  // Without this precondition the null checks below would prove nothing, because a tile outside
  // the area shows no unit anyway.
  ASSERT_TRUE(view_.Aoi().Tiles().Existing.count(tile));
  worldmap::SlgData& slg = bed_.Slg();
  // Both store changes happen before the next Step, so the world meets them together and must act
  // on the final state, which is an empty tile.
  slg.AoiUnitsStore.AddOrUpdate(tile, Monster(tile, 5));
  slg.AoiUnitsStore.Remove(tile);
  view_.Step(0.02f);
  EXPECT_EQ(UnitAt(tile), nullptr);
  EXPECT_EQ(worldmap::TileHelper::GetTile(World(), tile), nullptr);  // no tile entity left behind

  // Removed and added again (a new object) within one frame: destroyed and made anew.
  worldmap::AoiUnitEntity* before = UnitAt(kUnitsMonsterTile);
  ASSERT_NE(before, nullptr);
  // The index is copied out now because the entity behind `before` is due to be destroyed in the
  // next Step, and the pointer must not be read after that.
  const std::uint32_t oldCreation = before->CreationIndex();
  slg.AoiUnitsStore.Remove(kUnitsMonsterTile);
  auto again = Monster(kUnitsMonsterTile, 6);
  slg.AoiUnitsStore.AddOrUpdate(kUnitsMonsterTile, again);
  view_.Step(0.02f);
  worldmap::AoiUnitEntity* after = UnitAt(kUnitsMonsterTile);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->Unit().Info, again);
  // Identity is checked by creation index rather than by pointer, since a new entity may be given
  // the address of the old one.
  EXPECT_NE(after->CreationIndex(), oldCreation);
}

TEST_F(SlgWorldUnitsTest, AChangeOffTheAreaIsDroppedAndShowsWhenItsTileEnters) {
  bed_.Push("SlgAoiMonsterUnitInfoNotify", R"({"TileIndex": 1900574, "UnitId": 9})");
  view_.Step(0.02f);
  // Shows that the record did arrive, so the missing entity below is due to the tile being off the
  // area and not to a lost push.
  ASSERT_TRUE(bed_.Slg().AoiUnitsStore.Contains(kFarTile));
  EXPECT_EQ(UnitAt(kFarTile), nullptr);
  MoveTo(kFarTile);
  worldmap::AoiUnitEntity* far = UnitAt(kFarTile);
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(far->Unit().Info.get(), bed_.Slg().AoiUnitsStore.Get(kFarTile).get());
  // Leaving the area takes it away; the store keeps it.
  MoveTo(0);
  EXPECT_EQ(UnitAt(kFarTile), nullptr);
  EXPECT_TRUE(bed_.Slg().AoiUnitsStore.Contains(kFarTile));
}

TEST_F(SlgWorldUnitsTest, AMonsterTurnedResourceIsReplacedAndTheTileListsOnlyTheNewUnit) {
  worldmap::AoiUnitEntity* monster = UnitAt(kUnitsMonsterTile);
  ASSERT_NE(monster, nullptr);
  const std::uint32_t oldCreation = monster->CreationIndex();
  // Same tile as the monster but another record type. The type change forces a new entity, while
  // the second push further down keeps the type and so keeps the entity.
  bed_.Push("SlgAoiResourceUnitInfoNotify", R"({"TileIndex": 65538, "UnitId": 8, "IsCollecting": false, "IsProtecting": false})");
  view_.Step(0.02f);
  worldmap::AoiUnitEntity* resource = UnitAt(kUnitsMonsterTile);
  ASSERT_NE(resource, nullptr);
  EXPECT_NE(resource->CreationIndex(), oldCreation);
  EXPECT_NE(dynamic_cast<const pbproto::SlgAoiResourceUnitInfoNotify*>(resource->Unit().Info.get()), nullptr);
  EXPECT_NE(dynamic_cast<worldmap::ResUnitHudProcess*>(resource->Hud().Process), nullptr);
  worldmap::TileEntity* tile = worldmap::TileHelper::GetTile(World(), kUnitsMonsterTile);
  ASSERT_NE(tile, nullptr);
  // The list must hold exactly one id. A leftover monster id would sit ahead of the resource's, as
  // ids are appended in the order they are added.
  EXPECT_EQ(tile->Units().List, std::vector<std::uint32_t>{resource->CreationIndex()});

  // The same kind again: the entity stays and takes the new record (a new object is a change).
  const std::uint32_t kept = resource->CreationIndex();
  bed_.Push("SlgAoiResourceUnitInfoNotify", R"({"TileIndex": 65538, "UnitId": 8, "IsCollecting": true, "IsProtecting": false})");
  view_.Step(0.02f);
  ASSERT_NE(UnitAt(kUnitsMonsterTile), nullptr);
  EXPECT_EQ(UnitAt(kUnitsMonsterTile)->CreationIndex(), kept);
  // Again an address comparison: the kept entity must have switched to the record object of the
  // second push, which is the one now in the store.
  EXPECT_EQ(UnitAt(kUnitsMonsterTile)->Unit().Info.get(), bed_.Slg().AoiUnitsStore.Get(kUnitsMonsterTile).get());

  // The server's removal takes entity and tile away.
  bed_.Push("SlgDestroyAoiUnitNotify", R"({"TileIndex": 65538})");
  view_.Step(0.02f);
  EXPECT_EQ(UnitAt(kUnitsMonsterTile), nullptr);
  EXPECT_EQ(worldmap::TileHelper::GetTile(World(), kUnitsMonsterTile), nullptr);
}

TEST_F(SlgWorldUnitsTest, OverviewShowsAnOverviewUnitPerOwnerCampPlusTheOwnAndLowDetailRemovesThem) {
  // Places the own camp at 327685, which is 5 * 65536 + 5 or tile (5, 5). It is not an owner camp
  // record, yet the overview must show it too.
  bed_.Push("SlgSelfCampInfoNotify", R"({"TileIndex": 327685, "SkinId": 0})");
  bed_.Push("SlgOwnerCampTinyInfoNotify", R"({"TileIndex": 200})");
  auto& index = World().OwnerCampUnitsIndex();
  Zoom(35);  // Overview
  // The three are the camp at 100, which the fixture supplies, the one pushed at 200 and the own
  // camp at 327685. The count rules out extra entities that the lookups by index would not reveal.
  ASSERT_EQ(World().Context().GetGroup<worldmap::TinyUintEntity>().Count(), 3);
  EXPECT_NE(index.GetEntity(100), nullptr);
  EXPECT_NE(index.GetEntity(200), nullptr);
  worldmap::TinyUintEntity* own = index.GetEntity(327685);
  ASSERT_NE(own, nullptr);
  EXPECT_NE(dynamic_cast<worldmap::OwnerCampUnitHudProcess*>(own->Hud().Process), nullptr);
  // An owner camp gone from the store goes at the next rebuild.
  bed_.Push("SlgRemoveCampTinyInfoNotify", R"({"TileIndex": 200})");
  // The push only changes the store; the overview units are rebuilt in a frame, so one has to run
  // before the lookup.
  view_.Step(0.02f);
  EXPECT_EQ(index.GetEntity(200), nullptr);
  EXPECT_NE(index.GetEntity(100), nullptr);
  Zoom(25);  // LowDetail
  EXPECT_EQ(World().Context().GetGroup<worldmap::TinyUintEntity>().Count(), 0);
}

TEST_F(SlgWorldUnitsTest, ClanMarksInViewShowAndFollowTheirRecords) {
  // Two marks in one message: 131075 is tile (2, 3), in view, and 1900574 is the far tile. Only
  // the first may get an entity.
  bed_.Push("ClanSlgMarkNotify",
            R"({"infoList": [{"TileIndex": 131075, "IsTop": false, "Tag": 1, "Desc": "here", "UpdateTime": 1},
                             {"TileIndex": 1900574, "IsTop": false, "Tag": 1, "Desc": "far", "UpdateTime": 1}],
                "isInit": true})");
  view_.Step(0.02f);
  worldmap::MarkEntity* mark = World().MarksIndex().GetEntity(131075);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->Model().Res, "m:vfx_ui_slg_zhishiguang");
  EXPECT_EQ(mark->Model().LayerName, "SlgMovableUnit");
  EXPECT_NE(dynamic_cast<worldmap::MarkHudProcess*>(mark->Hud().Process), nullptr);
  EXPECT_EQ(World().MarksIndex().GetEntity(kFarTile), nullptr);
  bed_.Push("ClanSlgMarkNotify", R"({"delList": [131075], "isInit": false})");
  view_.Step(0.02f);
  EXPECT_EQ(World().MarksIndex().GetEntity(131075), nullptr);
}

TEST_F(SlgWorldUnitsTest, DecorationsComeWithTheAreaWhereTheTableHasARow) {
  // Tile (28, 30) is the left neighbour of kFarTile, so it comes into the area when the camera
  // moves there.
  const std::int32_t far = TilePosHelper::TileToIndex(28, 30);
  // The header is followed by three blank lines, which puts the data row on the fifth line. The
  // table is loaded before the move so that the row is there when the tile enters the area.
  view_.Version().SlgDecorationsMapTable()->LoadCsv(UnitsCsv("TileIndex,Res\n\n\n\n" + std::to_string(far) + ",m:tree\n"));
  MoveTo(kFarTile);
  worldmap::DecorationEntity* tree = World().DecorationsIndex().GetEntity(far);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->Model().Res, "m:tree");
  EXPECT_EQ(tree->Model().DisplayLevel, EnumAoiDetailLevel::MidDetail);
  // Many tiles enter with the move but the table has a single row, so exactly one decoration may
  // exist.
  EXPECT_EQ(World().Context().GetGroup<worldmap::DecorationEntity>().Count(), 1);
  MoveTo(0);
  EXPECT_EQ(World().DecorationsIndex().GetEntity(far), nullptr);
}

TEST_F(SlgWorldUnitsTest, TheClanEntityIsDirtyForTheFrameTheClanChanges) {
  worldmap::ClanEntity* clan = World().Clan();
  ASSERT_NE(clan, nullptr);
  EXPECT_EQ(clan->ClanUid, "");
  // Runs a full frame first, so that a mark left from the entity's creation cannot be mistaken for
  // a clan change.
  view_.Step(0.02f);
  EXPECT_FALSE(clan->isDirty());
  bool dirtySeen = false;
  // Sees the entity after the clan system's update, before the end of the frame clears the mark.
  struct Probe : replay::IUpdateSystem {
    worldmap::ClanEntity* clan;
    bool* seen;
    // Latches the result: once a dirty frame has been seen, later clean frames cannot reset it.
    // The test therefore need not know which frame carries the change.
    void Update(float) override { *seen = *seen || clan->isDirty(); }
  };
  auto probe = std::make_shared<Probe>();
  probe->clan = clan;
  probe->seen = &dirtySeen;
  // Added after the world's own systems, which is what places its update behind the clan system's.
  World().Systems().Add(probe);
  // Control run without a clan change: the probe must stay quiet, or the later positive result
  // would mean nothing.
  view_.Step(0.02f);
  EXPECT_FALSE(dirtySeen);
  bed_.Push("ClanInfoNotify", R"({"clanInfo": {"Uid": "clan-7", "Name": "Seven"}})");
  // There is no Step between the push and this check, so it holds only if the push itself runs a
  // frame of the world.
  EXPECT_TRUE(dirtySeen);
  EXPECT_EQ(clan->ClanUid, "clan-7");
  // Clears the latch by hand; otherwise the value from the push would still be true after the next
  // frame.
  dirtySeen = false;
  view_.Step(0.02f);
  EXPECT_FALSE(dirtySeen);
}

}  // namespace
