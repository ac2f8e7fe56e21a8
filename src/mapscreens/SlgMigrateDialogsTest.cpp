// Camp migration over the local server's world-map login: the ways of the list, and the placement
// whose building follows the camera's centre tile, checked against the own camp, the castle
// districts, the tiles' units and the map bounds.
#include "mapscreens/SlgMigrateDialogs.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/SlgCastlesMapTable.h"
#include "config/SlgDistrictsMapTable.h"
#include "config/SlgMapParameterTable.h"
#include "config/SlgVersion.h"
#include "config/rules/WorldMap2.h"
#include "data/ReadStream.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgorder.pb.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {
namespace migrate_test {

using worldmap::TilePosHelper;

// Turns literal text into the stream the tables load from, so the rows a test relies on stand in
// the code.
data::ReadStream Csv(const std::string& s) { return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end())); }

// The tests start with the own camp on tile (0, 0), a distance limit of 5 and three random
// migrations a day, so expected distances and counts can be worked out by hand. The helpers that
// push, move or open something step frames before returning.
class MigrateTest : public MapScreenTest {
 protected:
  void SetUp() override {
    // The cells are registered before a list is built: Cell casts to the concrete classes and
    // would yield null for plain components.
    SlgMigrateListDialog::RegisterItems();
    camp::CampTestBed::AddPackageFile("SlgMigrate.json");
    Install({{"SlgMigrateListDialog", "SlgMigrate", "SlgMigrateListDialog"},
             {"SlgMigrateConfirmDialog", "SlgMigrate", "SlgMigrateConfirmDialog"}},
            {ui::MakeDialogType<SlgMigrateListDialog>("SlgMigrateListDialog"),
             ui::MakeDialogType<SlgMigrateConfirmDialog>("SlgMigrateConfirmDialog")});
    // Castle 12 owns district 2, from (-8, -8) to (8, 8): the tiles there are no ground.
    view_.Version().SlgCastlesMapTable()->LoadCsv(
        Csv("Id,Res,Vfx,TilePos,Offset,Size,ExtendSize,ProtectSize,District\n\n\n\n"
            "12,m:castle12,,\"-2,-2\",\"0,0\",\"3,3\",\"2,2\",\"1,1\",2\n"));
    view_.Version().SlgDistrictsMapTable()->LoadCsv(Csv("Id,Cells\n\n\n\n2,\"" +
                                                        std::to_string(TilePosHelper::TileToIndex(-8, -8)) + ",0," +
                                                        std::to_string(TilePosHelper::TileToIndex(8, 8)) + ",0\"\n"));
    bed_.Push("SlgCastleTinyInfoNotify",
              R"({"TileIndex": 0, "CastleId": 12, "OccupyClanUid": "", "OccupyClanName": "", "DefenseValue": 0})");
    // These parameters are static and outlive the test, so the old values are kept for TearDown to
    // put back.
    maxDistance_ = config::ParameterTable::SlgMigrateCampNormalMaxDistance;
    dailyTimes_ = config::ParameterTable::SlgMigrateCampRandomDailyTimes;
    // With the camp on (0, 0), a limit of 5 puts tile (3, 4) exactly on the edge and (4, 4), which
    // rounds up to 6, just past it.
    config::ParameterTable::SlgMigrateCampNormalMaxDistance = 5;
    config::ParameterTable::SlgMigrateCampRandomDailyTimes = 3;
    bounds_ = view_.Version().SlgMapParameterTable()->MapBounds;
    PushCamp(0, 0);
  }
  // GoogleTest calls this even after a failed ASSERT has ended the test body, so the placement may
  // still be open here. The base class's teardown comes last because the bounds are restored
  // through view_.
  void TearDown() override {
    config::ParameterTable::SlgMigrateCampNormalMaxDistance = maxDistance_;
    config::ParameterTable::SlgMigrateCampRandomDailyTimes = dailyTimes_;
    view_.Version().SlgMapParameterTable()->MapBounds = bounds_;
    ui::UIHelper::CloseDialog("SlgMigrateConfirmDialog", true);
    MapScreenTest::TearDown();
  }
  void PushCamp(int x, int y) {
    bed_.Push("SlgSelfCampInfoNotify", R"({"TileIndex": )" + std::to_string(TilePosHelper::TileToIndex(x, y)) + "}");
    bed_.Loop().StepFrames(1);
  }
  // Steps the view as well, so that the centre tile and a placement building following it are up
  // to date on return.
  void MoveTo(int x, int y) {
    worldmap::CameraHelper::SetPosition(view_.Camera(), TilePosHelper::TileToWorld(worldmap::SlgTilePos{x, y}));
    view_.Step(0.02f);
    view_.Step(0.02f);
  }
  // Opens the placement without the list, so a test picks the way directly. Opening is
  // asynchronous, hence the wait before the dialog is fetched, and Assign has to be called here.
  // The result is null when the dialog did not open.
  std::shared_ptr<SlgMigrateConfirmDialog> Place(pbproto::SlgMigrateCampType type) {
    ui::UIHelper::OpenDialog<SlgMigrateConfirmDialog>("SlgMigrateConfirmDialog").Forget();
    bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgMigrateConfirmDialog"); });
    auto d = ui::UIHelper::GetDialog<SlgMigrateConfirmDialog>();
    if (d) d->Assign(view_.World(), type);
    view_.Step(0.02f);
    return d;
  }
  std::shared_ptr<SlgMigrateListDialog> List() {
    worldmap::SlgViewHelper::OpenMigrateList(view_.World(), nullptr, std::make_shared<pbproto::SlgCampDetailNotify>());
    bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgMigrateListDialog"); });
    bed_.Loop().StepFrames(1);
    return ui::UIHelper::GetDialog<SlgMigrateListDialog>();
  }
  // Null when the list has no child of that name as well as when the child is of another class,
  // because dynamic_cast passes null through. The cell belongs to its list, so fetch it again
  // after reopening.
  template <class T>
  T* Cell(SlgMigrateListDialog& d, const char* name) {
    return dynamic_cast<T*>(d._list->GetChild(name));
  }
  std::vector<pbproto::SlgMigrateCampRequest> Sent() {
    return bed_.Sent<pbproto::SlgMigrateCampRequest>("SlgMigrateCampRequest");
  }

  std::int32_t maxDistance_ = 0, dailyTimes_ = 0;
  std::vector<std::int32_t> bounds_;
};

// (1, 1) is 1.41 away and gives 2, (4, 4) is 5.66 and gives 6, while (3, 4) is exactly 5 and must
// not become 6. (-3, 0) shows that the direction does not count.
TEST(MigrateDistanceTest, TheStraightLineIsRoundedUp) {
  struct Case {
    int x, y, want;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 2}, Case{3, 4, 5}, Case{4, 4, 6}, Case{-3, 0, 3}}) {
    EXPECT_EQ(MigrateDistance(TilePosHelper::TileToIndex(0, 0), TilePosHelper::TileToIndex(c.x, c.y)), c.want)
        << c.x << "," << c.y;
  }
}

TEST_F(MigrateTest, NormalPlacementAtTheMaximumDistanceIsAcceptedAndOneFartherIsRefused) {
  // The distance is 6 here against the limit of 5. The refusal must leave the dialog open, since
  // the same one is used for the second try.
  MoveTo(4, 4);
  auto d = Place(pbproto::SlgMigrateCampType::SLGMigrateCampNormal);
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->Building(), nullptr);
  EXPECT_EQ(d->_distance->Text(), "SlgMigrateConfirmDistance");
  EXPECT_EQ(NextTip([&] { Tap(d->_btnConfirm); }), "SlgMigrateCampDistanceOverMax");
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("SlgMigrateConfirmDialog"));
  MoveTo(3, 4);
  ASSERT_EQ(d->Building()->Transform().TileIndex(), TilePosHelper::TileToIndex(3, 4));
  Tap(d->_btnConfirm);
  ASSERT_TRUE(bed_.WaitFor("SlgMigrateCampRequest", 1));
  EXPECT_EQ(Sent()[0].TileIndex, TilePosHelper::TileToIndex(3, 4));
  EXPECT_EQ(Sent()[0].MigrateType, pbproto::SlgMigrateCampType::SLGMigrateCampNormal);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("SlgMigrateConfirmDialog"));
  EXPECT_FALSE(view_.World().IsBuilding());  // closing destroys the placement
}

// When several checks fail at once, the tip tells which ran first; so the test makes two fail
// together and then takes one away.
TEST_F(MigrateTest, OccupancyIsTestedOverTheFootprintBeforeTheMapBounds) {
  MoveTo(3, 4);
  auto d = Place(pbproto::SlgMigrateCampType::SLGMigrateCampHighLevel);
  ASSERT_NE(d, nullptr);
  // Every tile now lies outside the bounds; one also holds a unit.
  view_.Version().SlgMapParameterTable()->MapBounds = {-100, -50, -100, -50};
  // Taken from the building's own footprint, so the unit is sure to stand in its way.
  const std::int32_t tile = d->Building()->Occupant().Tiles.front();
  worldmap::TileHelper::GetOrCreateTile(view_.World(), tile)->Units().List.push_back(7);
  EXPECT_EQ(NextTip([&] { Tap(d->_btnConfirm); }), "SlgMigrateCampTileOccupied");
  worldmap::TileHelper::GetOrCreateTile(view_.World(), tile)->Units().List.clear();
  EXPECT_EQ(NextTip([&] { Tap(d->_btnConfirm); }), "SlgMigrateCampOutsideMapBounds");
  // Off the castle districts is ground, refused as occupied.
  view_.Version().SlgMapParameterTable()->MapBounds = bounds_;
  // This is 29 tiles from the camp, far past the limit of 5, yet the tip speaks of occupancy: the
  // high-level way is not held to the distance.
  MoveTo(20, 20);
  EXPECT_EQ(NextTip([&] { Tap(d->_btnConfirm); }), "SlgMigrateCampTileOccupied");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Received("SlgMigrateCampRequest"), 0u);
}

TEST_F(MigrateTest, RandomMigrationShowsTheTimesLeftSendsNothingWhenUsedUpAndClosesOnTheNewPosition) {
  // Every march team at home, without a march on the map.
  for (int i = 1; i <= 3; ++i) {
    pbproto::SlgPlayerCoachInfoNotify home;
    home.Index = i;
    home.CoachUid = "home-" + std::to_string(i);
    home.State = pbproto::SlgCoachState::SlgCoachStateIdle;
    if (auto team = bed_.Slg().CoachStore.GetElement(i)) {
      team->SetData(home);
      team->SetData(std::shared_ptr<pbproto::SlgCoachInfoNotify>());
    }
  }
  // A precondition of the rest: with the teams at home, the tips and requests below depend on the
  // times used.
  ASSERT_FALSE(bed_.Slg().CoachStore.AnyCoachOutCamp());
  // The model counts the times used and the cell shows those left: 3 - 3 gives 0/3.
  bed_.Slg().PlayerInfo.RandomMigrateCampTimes.SetValue(3);
  auto d = List();
  ASSERT_NE(d, nullptr);
  auto* random = Cell<MigrateItemRandom>(*d, "random");
  ASSERT_NE(random, nullptr);
  EXPECT_EQ(random->_times->Text(), "0/3");
  EXPECT_EQ(NextTip([&] { Tap(random->_btnUse); }), "SlgMigrateRandomNoMoreTimes");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Received("SlgMigrateCampRequest"), 0u);
  // Used counts pushed at the int's ends: what is left is shown without overflowing, never below none.
  for (const auto& [used, shown] :
       {std::pair<std::int32_t, std::string>{std::numeric_limits<std::int32_t>::lowest(), "2147483651/3"},
        std::pair<std::int32_t, std::string>{std::numeric_limits<std::int32_t>::max(), "0/3"},
        std::pair<std::int32_t, std::string>{4, "0/3"}}) {
    // 3 - (-2147483648) is 2147483651, more than an int32 holds, so the subtraction has to be
    // wider. The largest count and 4 would both leave less than nothing and show 0.
    bed_.Slg().PlayerInfo.RandomMigrateCampTimes.SetValue(used);
    ui::UIHelper::CloseDialog("SlgMigrateListDialog", true);
    bed_.Loop().StepFrames(2);
    d = List();
    ASSERT_NE(d, nullptr);
    random = Cell<MigrateItemRandom>(*d, "random");
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->_times->Text(), shown) << used;
  }
  bed_.Slg().PlayerInfo.RandomMigrateCampTimes.SetValue(1);
  ui::UIHelper::CloseDialog("SlgMigrateListDialog", true);
  bed_.Loop().StepFrames(2);
  MoveTo(2, 1);
  d = List();
  random = Cell<MigrateItemRandom>(*d, "random");
  EXPECT_EQ(random->_times->Text(), "2/3");
  Tap(random->_btnUse);
  ASSERT_TRUE(bed_.WaitFor("SlgMigrateCampRequest", 1));
  EXPECT_EQ(Sent()[0].TileIndex, TilePosHelper::TileToIndex(2, 1));
  EXPECT_EQ(Sent()[0].MigrateType, pbproto::SlgMigrateCampType::SLGMigrateCampRandom);
  // Sending does not close the list, the camp's new position does; so the dialog must still be
  // there before the push.
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("SlgMigrateListDialog"));
  // A tile other than the requested (2, 1), so the camera check below proves that the pushed
  // position is followed and not the one asked for.
  PushCamp(-6, 5);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("SlgMigrateListDialog"));
  EXPECT_EQ(view_.Camera().Transform().TileIndex(), TilePosHelper::TileToIndex(-6, 5));
}

TEST_F(MigrateTest, NormalMigrationOpensThePlacementAndClosesTheList) {
  auto d = List();
  ASSERT_NE(d, nullptr);
  auto* normal = Cell<MigrateItemNormal>(*d, "normal");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->_state->SelectedIndex(), 0);
  EXPECT_EQ(normal->_distance->Text(), "SlgMigrateNormalDistance");
  Tap(normal->_btnUse);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgMigrateConfirmDialog"); }));
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("SlgMigrateListDialog"));
  // The world is in building mode, so the confirm dialog opened from the list was also assigned,
  // not just shown.
  EXPECT_TRUE(view_.World().IsBuilding());
}

}  // namespace migrate_test
}  // namespace mapscreens
