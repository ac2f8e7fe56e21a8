// Selecting tiles through the entered world: the detail request for a tile a
// castle owns, the detail dialog (a recording view on the dialog framework)
// and the marker when the detail arrives, late details, a detail saying the
// unit is gone, and plain ground.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/SlgCastleTable.h"
#include "config/SlgCastlesMapTable.h"
#include "config/SlgDistrictsMapTable.h"
#include "data/ReadStream.h"
#include "net/messages/slgorder.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SelectedTileSystem.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/TilePosHelper.h"

namespace {

using worldmap::TilePosHelper;

// Copies the text's bytes into a stream, so the config tables can be filled from literals in the
// test instead of files.
data::ReadStream SelectionCsv(const std::string& s) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end()));
}

// Stands in for the real detail dialog: it draws nothing and records which overload was called and
// for which tile.
class DetailView : public ui::UIDialog, public worldmap::ISlgTileDetailView {
 public:
  void Assign(worldmap::ISlgWorld&, const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& info) override {
    // A null detail is recorded as -1, so it can't be mistaken for the tiles the tests use.
    Tiles().push_back(info ? info->TileIndex() : -1);
  }
  // The overload without a detail records 0, which is what the plain-ground test looks for.
  void Assign(worldmap::ISlgWorld&) override { Tiles().push_back(0); }
  // The dialog manager creates the view from its type, so a test has no instance to ask; the
  // record is static for that reason. It outlives each test, and SetUp has to clear it.
  static std::vector<std::int32_t>& Tiles() {
    static std::vector<std::int32_t> tiles;
    return tiles;
  }
};

class SlgSelectionTest : public ::testing::Test {
 protected:
  // Fills the tables, then registers the dialog, and only then rests the view and pushes the
  // castle, so a later selection finds the district, its owner and a dialog to open.
  void SetUp() override {
    DetailView::Tiles().clear();
    // Castle 12 owns district 2, from (-8, -8) to (8, 8).
    view_.Version().SlgCastlesMapTable()->LoadCsv(
        SelectionCsv("Id,Res,Vfx,TilePos,Offset,Size,ExtendSize,ProtectSize,District\n\n\n\n"
                     "12,m:castle12,,\"-2,-2\",\"0,0\",\"3,3\",\"2,2\",\"1,1\",2\n"));
    view_.Version().SlgCastleTable()->LoadCsv(SelectionCsv(
        "ID,Name,Level,Icon,Vfx,VfxShielded,VfxBurn,ProsperityMax,DefenseValue,CombatGroupIds\n\n\n\n12,S,1,,,,,100,50,\n"));
    view_.Version().SlgDistrictsMapTable()->LoadCsv(SelectionCsv("Id,Cells\n\n\n\n2,\"" +
                                                                 std::to_string(TilePosHelper::TileToIndex(-8, -8)) + ",0," +
                                                                 std::to_string(TilePosHelper::TileToIndex(8, 8)) + ",0\"\n"));
    platform::UIPackage::AddPackage("SlgSelectionTest")->AddComponentDesc("Box", platform::ObjectDesc{});
    ui::UITemplateRow& row = rows_["SlgTileDetailDialog"];
    row.Name = "SlgTileDetailDialog";
    row.Package = {"SlgSelectionTest"};
    row.Component = "Box";
    row.Layer = ui::DialogLayer::Popop;
    // The lookup captures this fixture and returns pointers into rows_. Map nodes stay put when
    // others are added, so the pointers hold for as long as the fixture does.
    ui::UITemplateSource::SetLookup([this](std::string_view n) -> const ui::UITemplateRow* {
      auto it = rows_.find(n);
      return it == rows_.end() ? nullptr : &it->second;
    });
    ui::UIHelper::InstallHooks();
    ui::UIDialogManager::Instance().Init({ui::MakeDialogType<DetailView>("SlgTileDetailDialog")}, {});
    view_.Rest(1.0f);
    // Seen as 32 bits, -65538 is 0xFFFEFFFE, two 16-bit halves of -2 each: the TilePos "-2,-2"
    // given to castle 12 above.
    bed_.Push("SlgCastleTinyInfoNotify",
              R"({"TileIndex": -65538, "CastleId": 12, "OccupyClanUid": "", "OccupyClanName": "", "DefenseValue": 50})");
  }
  // Drops the lookup, because it points at a fixture that is about to be destroyed.
  void TearDown() override { ui::UITemplateSource::SetLookup(nullptr); }
  // Replaces the selection as a whole: the old entity is destroyed first, so at most one exists,
  // and a pointer from an earlier call must not be used again. The single 0.02 s step lets the
  // systems react to the dirty entity before the test goes on.
  worldmap::SelectedTileEntity* Select(std::int32_t tileIndex) {
    auto& group = view_.World().Context().GetGroup<worldmap::SelectedTileEntity>();
    if (auto* old = group.GetSingleEntity()) old->Destroy();
    auto* selected = view_.World().Context().CreateEntity<worldmap::SelectedTileEntity>();
    selected->TileIndex = tileIndex;
    selected->SetDirty();
    view_.Step(0.02f);
    return selected;
  }
  // Counts since the server started, so a test compares two readings instead of expecting an
  // absolute number.
  std::size_t Requests() { return bed_.Loop().Server().ReceivedOf("SlgUnitDetailRequest").size(); }

  // The transparent comparator std::less<> lets the lookup search with a string_view without
  // building a string.
  std::map<std::string, ui::UITemplateRow, std::less<>> rows_;
  worldmap::WorldViewTestBed view_;
  // Refers into view_ and so must stay declared after it, since members are initialised in
  // declaration order.
  worldmap::WorldMapTestBed& bed_ = view_.Bed();
};

constexpr std::int32_t kMonsterTile = 65538;  // (1, 2): the feed's monster, in castle 12's district

TEST_F(SlgSelectionTest, ASelectedTileACastleOwnsAsksForItsDetailAndTheDetailPlacesTheMarker) {
  worldmap::SelectedTileEntity* selected = Select(kMonsterTile);
  // The request has to be seen before the detail is pushed, so the push plays the part of its
  // answer.
  ASSERT_TRUE(bed_.WaitFor("SlgUnitDetailRequest", 1));
  const auto sent = bed_.Sent<pbproto::SlgUnitDetailRequest>("SlgUnitDetailRequest");
  EXPECT_EQ(sent.back().TileIndex, kMonsterTile);
  bed_.Push("SlgMonsterDetailNotify", R"({"TileIndex": 65538, "UnitId": 3})");
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !DetailView::Tiles().empty(); }));
  EXPECT_EQ(DetailView::Tiles().back(), kMonsterTile);
  EXPECT_EQ(selected->Model().Res, "slgselected");
  EXPECT_EQ(selected->Transform().WorldPos, TilePosHelper::TileToWorld(kMonsterTile));
  EXPECT_FLOAT_EQ(selected->Transform().Scale, 1.0f / 3.0f);  // a one-tile monster
}

// The second Select destroys the entity for (1, 2), so the detail pushed afterwards matches no
// current selection.
TEST_F(SlgSelectionTest, ALateDetailForAnEarlierSelectionReopensNothing) {
  Select(kMonsterTile);
  Select(TilePosHelper::TileToIndex(4, 4));
  bed_.Push("SlgMonsterDetailNotify", R"({"TileIndex": 65538, "UnitId": 3})");
  // There is no event to wait for when nothing should happen, so the loop is run until it settles
  // and the record is searched.
  bed_.Loop().Settle();
  // Only the current selection's answer (the local server's invalid detail for (4, 4)) reached the dialog.
  for (std::int32_t tile : DetailView::Tiles()) EXPECT_NE(tile, kMonsterTile);
}

TEST_F(SlgSelectionTest, ADetailSayingTheUnitIsGoneRemovesItAndMarksTheEmptyTile) {
  // Makes sure the monster is there at the start; otherwise the checks for its removal would pass
  // without proving anything.
  ASSERT_NE(view_.World().AoiUnitsIndex().GetEntity(kMonsterTile), nullptr);
  worldmap::SelectedTileEntity* selected = Select(kMonsterTile);
  bed_.Push("SlgDetailInvalidNotify", R"({"TileIndex": 65538})");
  // Checked straight after the push with no step in between: store, index and occupant must all be
  // updated by the time Push returns.
  EXPECT_FALSE(bed_.Slg().AoiUnitsStore.Contains(kMonsterTile));
  EXPECT_EQ(view_.World().AoiUnitsIndex().GetEntity(kMonsterTile), nullptr);
  EXPECT_EQ(worldmap::TileHelper::GetOccupant(view_.World(), kMonsterTile), nullptr);
  EXPECT_EQ(selected->Transform().WorldPos, TilePosHelper::TileToWorld(kMonsterTile));
  EXPECT_FLOAT_EQ(selected->Transform().Scale, 1.0f / 3.0f);
}

// Tile (20, 20) lies outside the district, which ends at (8, 8), so no castle owns it and there is
// no detail to ask for.
TEST_F(SlgSelectionTest, PlainGroundOpensItsDetailAtOnceWithoutARequest) {
  const std::size_t before = Requests();
  worldmap::SelectedTileEntity* selected = Select(TilePosHelper::TileToIndex(20, 20));
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !DetailView::Tiles().empty(); }));
  EXPECT_EQ(DetailView::Tiles().back(), 0);
  // Compared after the dialog has opened, so a request sent on the way there would be counted.
  EXPECT_EQ(Requests(), before);
  EXPECT_EQ(selected->Transform().WorldPos, TilePosHelper::TileToWorld(TilePosHelper::TileToIndex(20, 20)));
}

}  // namespace
