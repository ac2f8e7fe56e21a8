// The territory and march-line overlays: district geometry from the version's
// district rows, the faction colours, the rebuilds of the district mesh as the
// zoom crosses from the detail levels to the overview, and the line quads of
// the marches in view, through the entered world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SlgCastleTable.h"
#include "config/SlgCastlesMapTable.h"
#include "config/SlgDistrictsMapTable.h"
#include "core/GameTime.h"
#include "core/testing/LogCapture.h"
#include "data/ReadStream.h"
#include "data/params/WorldmapWorld.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Texture.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgDistrictsRenderer.h"
#include "worldmap/world/SlgLineRenderer.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/TilePosHelper.h"

namespace {

using worldmap::DistrictCell;
using worldmap::TilePosHelper;

data::ReadStream DistrictsCsv(const std::string& s) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end()));
}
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
  core::LogCapture log;
  const DistrictCell cell(5, {T(0, 0), 0});
  EXPECT_TRUE(cell.Pieces.empty());
  EXPECT_TRUE(log.Contains("District(5) build rect error"));
}

class SlgDistrictsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.Version().SlgDistrictsMapTable()->LoadCsv(
        DistrictsCsv("Id,Cells\n\n\n\n1,\"" + std::to_string(T(0, 0)) + ",0," + std::to_string(T(2, 1)) + ",0\"\n2,\"" +
                     std::to_string(T(5, 5)) + ",0," + std::to_string(T(6, 6)) + ",0\"\n"));
    view_.Version().SlgCastlesMapTable()->LoadCsv(
        DistrictsCsv("Id,Res,Vfx,TilePos,Offset,Size,ExtendSize,ProtectSize,District\n\n\n\n11,m:c,,\"1,0\",\"0,0\",\"1,1\",\"0,"
                     "0\",\"0,0\",1\n"));
    view_.Version().SlgCastleTable()->LoadCsv(DistrictsCsv(
        "ID,Name,Level,Icon,Vfx,VfxShielded,VfxBurn,ProsperityMax,DefenseValue,CombatGroupIds\n\n\n\n11,N,1,,,,,100,1,\n"));
    // The overlay was made with the view, before these rows: it reads them again.
    view_.View().districtsRenderer->InitCells();
    view_.Bed().Push(
        "SlgCastleTinyInfoNotify",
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

TEST_F(SlgDistrictsTest, BothOverlaysStandAtTheCameraHeightAndAViewsOwnOverlayIsKept) {
  ASSERT_TRUE(worldmap::CameraHelper::SetPosition(view_.Camera(), platform::Vector2(4, -7)));
  view_.Step(0.02f);
  EXPECT_EQ(Renderer().Position, platform::Vector3(0, 0, -7));
  EXPECT_EQ(view_.View().lineRenderer->Position, platform::Vector3(0, 0, -7));

  // A view that brings its own overlays keeps them: the systems draw on those.
  worldmap::SlgDistrictsRenderer districts;
  worldmap::SlgLineRenderer lines;
  worldmap::SlgViewReference& ref = view_.View();
  worldmap::SlgDistrictsRenderer* const madeDistricts = ref.districtsRenderer;
  worldmap::SlgLineRenderer* const madeLines = ref.lineRenderer;
  ref.districtsRenderer = &districts;
  ref.lineRenderer = &lines;
  worldmap::RenderDistrictsSystem districtSystem(view_.World());
  worldmap::RenderLineSystem lineSystem(view_.World());
  districtSystem.OnEnterWorld(&ref);
  lineSystem.OnEnterWorld(&ref);
  EXPECT_EQ(ref.districtsRenderer, &districts);
  EXPECT_EQ(ref.lineRenderer, &lines);
  EXPECT_EQ(districtSystem.Renderer(), &districts);
  EXPECT_EQ(lineSystem.Renderer(), &lines);
  ASSERT_TRUE(worldmap::CameraHelper::SetPosition(view_.Camera(), platform::Vector2(4, 3)));
  districtSystem.Update(0.02f);
  lineSystem.Update(0.02f);
  EXPECT_EQ(districts.Position, platform::Vector3(0, 0, 3));
  EXPECT_EQ(lines.Position, platform::Vector3(0, 0, 3));
  // Leaving the world lets the view's overlays go with the view.
  districtSystem.OnExitWorld();
  lineSystem.OnExitWorld();
  EXPECT_EQ(districtSystem.Renderer(), nullptr);
  EXPECT_EQ(lineSystem.Renderer(), nullptr);
  ref.districtsRenderer = madeDistricts;
  ref.lineRenderer = madeLines;
}

}  // namespace

namespace {

class SlgLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::AssetManager::Current().RegisterAsset("mat_slgline", std::make_shared<platform::Texture>("mat_slgline", 192, 64));
    // The overlay was made with the view, before the texture was there: it loads again.
    view_.View().lineRenderer->LoadMaterial();
    view_.Rest(0.5f);
    // The world login's marches and scouts (on their way from the login on) leave the store: the
    // lines drawn below are the pushed march's.
    for (const char* id : {"m-1", "m-3", "m-4", "s-1", "s-2"}) ASSERT_TRUE(view_.Bed().Slg().MovableUnitsStore.Remove(id)) << id;
    PushMarch();
  }
  void PushMarch() {
    const std::int64_t now = core::GameTime::UnixTimeSeconds();
    view_.Bed().Push(
        "SlgCoachInfoNotify",
        R"({"Id": "l-1", "PlayerUid": "2002", "ClanUid": "c", "PlayerName": "", "ClanName": "", "StartTileIndex": 65536,
                         "TargetTileIndex": 131074, "MoveStartTime": )" +
            std::to_string(now) + R"(, "MoveEndTime": )" + std::to_string(now + 600) +
            R"(, "SoliderNum": 1, "SkinId": 0, "PlanId": 0, "Power": 1, "CoachIndex": 0, "SoliderNumMax": 1})");
  }
  worldmap::SlgLineRenderer& Renderer() { return *view_.View().lineRenderer; }
  void Zoom(float size) {
    worldmap::CameraHelper::SetSize(view_.Camera(), size);
    view_.Step(0.02f);
  }

  worldmap::WorldViewTestBed view_;
};

TEST_F(SlgLinesTest, LinesVanishAtTheOverviewAndComeBackAtLowDetail) {
  ASSERT_TRUE(Renderer().IsValid());
  view_.Step(0.02f);
  // One quad for the one line in view, on the third sprite (another player's march).
  ASSERT_EQ(Renderer().Buffer().Vertices.size(), 4u);
  EXPECT_FLOAT_EQ(Renderer().Buffer().UV[0].x, 1.0f);
  EXPECT_FLOAT_EQ(Renderer().Buffer().UV[1].x, 2.0f / 3.0f);
  Zoom(35);
  EXPECT_TRUE(Renderer().Buffer().Vertices.empty());
  Zoom(25);
  view_.Step(0.02f);  // the march system makes the line again
  EXPECT_EQ(Renderer().Buffer().Vertices.size(), 4u);
}

// A second load of the line texture keeps one handle: the earlier one is released, so the
// texture's use count stays at one and falls to none with the renderer.
TEST_F(SlgLinesTest, LoadingTheTextureAgainKeepsOneHandle) {
  auto& assets = platform::AssetManager::Current();
  EXPECT_EQ(assets.LoadCount("mat_slgline"), 1);
  {
    worldmap::SlgLineRenderer own;
    own.LoadMaterial();
    view_.Rest(0.5f);
    EXPECT_EQ(assets.LoadCount("mat_slgline"), 2);
  }
  EXPECT_EQ(assets.LoadCount("mat_slgline"), 1);
}

TEST_F(SlgLinesTest, TheScrollOffsetStaysBetweenZeroAndAHundred) {
  for (int i = 0; i < 40; ++i) {
    Renderer().UpdateStartV(1.7f);
    EXPECT_GE(Renderer().StartV(), 0.0f);
    EXPECT_LT(Renderer().StartV(), 100.0f);
  }
  EXPECT_EQ(worldmap::SlgLineRenderer::GetSpriteIndex(worldmap::EnumAlignment::Self), 0);
  EXPECT_EQ(worldmap::SlgLineRenderer::GetSpriteIndex(worldmap::EnumAlignment::Ally), 1);
  EXPECT_EQ(worldmap::SlgLineRenderer::GetSpriteIndex(worldmap::EnumAlignment::Neutral), 2);
}

}  // namespace
