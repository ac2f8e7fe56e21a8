// The territory overlay: district geometry from the version's district rows,
// the faction colours, and the rebuilds of the mesh as the zoom crosses from
// the detail levels to the overview, through the entered world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SlgCastleTable.h"
#include "config/SlgCastlesMapTable.h"
#include "config/SlgDistrictsMapTable.h"
#include "data/ClientParameterFields.h"
#include "data/ReadStream.h"
#include "data/testing/LogCapture.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgDistrictsRenderer.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/TilePosHelper.h"

namespace {

using worldmap::DistrictCell;
using worldmap::TilePosHelper;

data::ReadStream Csv(const std::string& s) { return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end())); }
std::int32_t T(int x, int y) { return TilePosHelper::TileToIndex(x, y); }

TEST(DistrictCellTest, OneThreeByTwoRectangleGivesOnePieceAFourPointOutlineAndFourQuadsEach) {
  const DistrictCell cell(7, {T(0, 0), 0, T(2, 1), 0});
  EXPECT_EQ(cell.Pieces.size(), 1u);
  ASSERT_EQ(cell.OuterLines().size(), 4u);
  EXPECT_EQ(cell.InnerLines().size(), 4u);
  EXPECT_EQ(cell.OuterBorder.size(), 4u);
  EXPECT_EQ(cell.InnerBorder.size(), 4u);
  // The piece covers its corner tiles exactly: from (-0.5, -0.5) to (2.5, 1.5) in tile space.
  EXPECT_EQ(cell.Pieces[0].point1, DistrictCell::ToWorld({-0.5f, -0.5f}));
  EXPECT_EQ(cell.Pieces[0].point3, DistrictCell::ToWorld({2.5f, 1.5f}));
}

TEST(DistrictCellTest, RectanglesATileApartAreLinkedAndSharedCornersCancel) {
  const worldmap::TileRect a = DistrictCell::ExpandRect({0, 0, 0, 0}, 0.5f);
  const worldmap::TileRect b = DistrictCell::ExpandRect({2, 0, 0, 0}, 0.5f);
  const worldmap::TileRect link = DistrictCell::GetLinkRect(a, b);
  EXPECT_FLOAT_EQ(link.xMin(), 0.5f);
  EXPECT_FLOAT_EQ(link.width, 1.0f);
  EXPECT_FLOAT_EQ(link.height, 1.0f);
  // Touching rectangles need no link.
  const worldmap::TileRect c = DistrictCell::ExpandRect({1, 0, 0, 0}, 0.5f);
  EXPECT_EQ(DistrictCell::GetLinkRect(a, c).width, 0.0f);
  // The two tiles and their link make one rectangle's outline.
  const DistrictCell cell(8, {T(0, 0), 0, T(0, 0), 0, T(2, 0), 0, T(2, 0), 0});
  EXPECT_EQ(cell.OuterLines().size(), 4u);
  // An L of two rectangles sharing an edge keeps its six corners, in order around it.
  const DistrictCell ell(9, {T(0, 0), 0, T(2, 0), 0, T(0, 1), 0, T(0, 2), 0});
  EXPECT_EQ(ell.OuterLines().size(), 6u);
  EXPECT_EQ(ell.OuterBorder.size(), 6u);
}

TEST(DistrictCellTest, AShortRowIsLoggedAndDrawsNothing) {
  data::LogCapture log;
  const DistrictCell cell(5, {T(0, 0), 0});
  EXPECT_TRUE(cell.Pieces.empty());
  EXPECT_TRUE(log.Contains("District(5) build rect error"));
}

class SlgDistrictsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.Version().SlgDistrictsMapTable()->LoadCsv(Csv("Id,Cells\n\n\n\n1,\"" + std::to_string(T(0, 0)) + ",0," +
                                                        std::to_string(T(2, 1)) + ",0\"\n2,\"" + std::to_string(T(5, 5)) +
                                                        ",0," + std::to_string(T(6, 6)) + ",0\"\n"));
    view_.Version().SlgCastlesMapTable()->LoadCsv(
        Csv("Id,Res,Vfx,TilePos,Offset,Size,ExtendSize,ProtectSize,District\n\n\n\n11,m:c,,\"1,0\",\"0,0\",\"1,1\",\"0,0\",\"0,0\",1\n"));
    view_.Version().SlgCastleTable()->LoadCsv(
        Csv("ID,Name,Level,Icon,Vfx,VfxShielded,VfxBurn,ProsperityMax,DefenseValue,CombatGroupIds\n\n\n\n11,N,1,,,,,100,1,\n"));
    // The overlay was made with the view, before these rows: it reads them again.
    view_.View().districtsRenderer->InitCells();
    view_.Bed().Push("SlgCastleTinyInfoNotify",
                     R"({"TileIndex": 65536, "CastleId": 11, "OccupyClanUid": "", "OccupyClanName": "", "DefenseValue": 1, "FactionId": 0})");
    view_.Step(0.02f);
  }
  worldmap::SlgDistrictsRenderer& Renderer() { return *view_.View().districtsRenderer; }
  void Zoom(float size) {
    worldmap::CameraHelper::SetSize(view_.Camera(), size);
    view_.Step(0.02f);
  }

  worldmap::WorldViewTestBed view_;
};

TEST_F(SlgDistrictsTest, FactionZeroIsBlackAtTheDistrictAlphaAndNoCastleAtTheGroundAlpha) {
  ASSERT_NE(view_.View().districtsRenderer, nullptr);
  ASSERT_EQ(Renderer().Cells().size(), 2u);
  Zoom(35);  // the overview build reads the factions
  const platform::Color owned = Renderer().Cells()[0].Color;
  EXPECT_EQ(owned, platform::Color(0, 0, 0, data::ClientParameterFields::SlgDistrictAlpha));
  const platform::Color ground = Renderer().Cells()[1].Color;
  EXPECT_EQ(ground, platform::Color(0, 0, 0, data::ClientParameterFields::SlgDistrictGroundAlpha));
  // A faction takes the golden-ratio colour.
  Renderer().Cells()[0].Faction = 3;
  Renderer().Cells()[0].UpdateColor();
  const std::uint32_t h = 3u * 2654435761u;
  EXPECT_FLOAT_EQ(Renderer().Cells()[0].Color.r, static_cast<float>((h >> 16) & 0xFF) / 255.0f);
}

TEST_F(SlgDistrictsTest, TheMeshRebuildsOnceFromLevelThreeToFourAndNotFromOneToTwo) {
  const std::int32_t start = Renderer().Builds();
  EXPECT_TRUE(Renderer().ShowingDetail());
  Zoom(15);  // MidDetail
  EXPECT_EQ(Renderer().Builds(), start);
  Zoom(25);  // LowDetail
  EXPECT_EQ(Renderer().Builds(), start);
  Zoom(35);  // Overview
  EXPECT_EQ(Renderer().Builds(), start + 1);
  EXPECT_FALSE(Renderer().ShowingDetail());
  // Overview: pieces in the cells' colours and their outer borders: 2 cells x (1 + 4) quads.
  EXPECT_EQ(Renderer().Buffer().Vertices.size(), 2u * 5u * 4u);
  EXPECT_EQ(Renderer().Buffer().Triangles.size(), 2u * 5u * 6u);
  Zoom(38);
  EXPECT_EQ(Renderer().Builds(), start + 1);
  Zoom(10);
  EXPECT_EQ(Renderer().Builds(), start + 2);
  EXPECT_EQ(Renderer().Buffer().Vertices.size(), 2u * 4u * 4u);  // the inner borders only
}

}  // namespace
