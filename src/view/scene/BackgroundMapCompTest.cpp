/*
 * Checks the corners, texture scale, buffer handling and texture lifetime of the map against a
 * small orthographic camera. Rendering happens at once, while the texture load finishes only when
 * the player is stepped, so the tests can look at the state before and after its arrival. Load
 * counts show whether the handle was released.
 */
#include "view/scene/BackgroundMapComp.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/testing/TestPlayer.h"

namespace view {
namespace {

// Gives each test a registered texture and a camera at half-height 5 and aspect 0.5, so the view
// is 5 wide and 10 high.
class BackgroundMapCompTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::AssetManager::Current().RegisterAsset("tex/ground", std::make_shared<platform::Texture>("ground", 64, 64));
    cam_ = platform::GameObject::Create("Cam")->AddComponent<platform::Camera>();
    cam_->orthographic = true;
    cam_->orthographicSize = 5;
    cam_->aspect = 0.5f;
  }
  // Reads only the coordinates that fix the four edges, relying on the order top left, top right,
  // bottom left, bottom right.
  static void ExpectQuad(const BackgroundMapComp& map, float xMin, float xMax, float yMin, float yMax) {
    const auto& v = map.Verts();
    EXPECT_FLOAT_EQ(v[0].x, xMin);
    EXPECT_FLOAT_EQ(v[0].y, yMax);
    EXPECT_FLOAT_EQ(v[1].x, xMax);
    EXPECT_FLOAT_EQ(v[2].y, yMin);
    EXPECT_FLOAT_EQ(v[3].x, xMax);
    EXPECT_FLOAT_EQ(v[3].y, yMin);
  }

  platform::TestPlayer player;
  platform::Camera* cam_ = nullptr;
};

TEST_F(BackgroundMapCompTest, TheEndlessQuadCoversTheViewInWholeCellsAndMovesByCells) {
  BackgroundMapComp map({5, 5}, {0, 0, 0}, "tex/ground", MapType::Endless, {});
  map.MapParamInit();
  EXPECT_EQ(map.MapMesh()->name, "Map_Mesh");
  EXPECT_TRUE(map.MapMesh()->dynamic);
  map.RenderMap(cam_);
  // The view spans -2.5 to 2.5 across and -5 to 5 up; with cells of 5 the width snaps out to -5
  // and 5, while the height already lies on borders.
  ExpectQuad(map, -5, 5, -5, 5);
  EXPECT_EQ(map.MapMat()->GetTextureScale(platform::Shader::MainTex()), platform::Vector2(2, 2));
  EXPECT_FLOAT_EQ(map.Verts()[0].z, 10.0f);
  EXPECT_EQ(map.MapMesh()->Triangles(), (std::vector<int>{0, 1, 2, 1, 3, 2}));
  EXPECT_EQ(map.MapMesh()->UVs(0)[0], platform::Vector2(0, 1));

  // Inside a cell border nothing changes; past it the quad grows by one cell.
  cam_->GetTransform().SetPosition({2.4f, 0, 0});
  map.RenderMap(cam_);
  ExpectQuad(map, -5, 5, -5, 5);
  cam_->GetTransform().SetPosition({2.6f, 0, 0});
  map.RenderMap(cam_);
  // At x = 2.4 the view was -0.1 to 4.9, still within -5 to 5. At 2.6 it is 0.1 to 5.1, so both
  // edges move one cell and the width stays 10.
  ExpectQuad(map, 0, 10, -5, 5);
  cam_->GetTransform().SetPosition({2.6f + 0.1f, 0, 0});
  map.RenderMap(cam_);
  ExpectQuad(map, 0, 10, -5, 5);

  // One buffer, drawn before opaque geometry, re-recorded rather than added twice.
  const auto buffers = cam_->GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque);
  // An assertion that stops the test, because the following lines index the first element.
  ASSERT_EQ(buffers.size(), 1u);
  ASSERT_EQ(buffers[0]->Commands().size(), 1u);
  EXPECT_EQ(buffers[0]->Commands()[0].mesh, map.MapMesh());

  // The texture arrives a frame later and is held until disposal.
  EXPECT_EQ(map.MapMat()->MainTexture(), nullptr);
  player.Step(0.02);
  ASSERT_NE(map.MapMat()->MainTexture(), nullptr);
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("tex/ground"), 1);
  map.ClearCmdBuffer(cam_);
  EXPECT_TRUE(cam_->GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque).empty());
  map.Dispose();
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("tex/ground"), 0);
}

TEST_F(BackgroundMapCompTest, TheFixedPictureIsCentredOnItsOffsetAndAFailedTextureLeavesNone) {
  BackgroundMapComp map({20, 30}, {0, 0, 0}, "tex/missing", MapType::None, {0, 2});
  map.MapParamInit();
  map.RenderMap(cam_);
  // Half of 20 by 30 around (0, 2): x runs from -10 to 10, y from 2 - 15 = -13 to 2 + 15 = 17.
  ExpectQuad(map, -10, 10, -13, 17);
  EXPECT_FLOAT_EQ(map.Verts()[0].z, 0.0f);
  // The fixed branch never sets a scale, so this is the material's own.
  EXPECT_EQ(map.MapMat()->GetTextureScale(platform::Shader::MainTex()), platform::Vector2(1, 1));
  player.Step(0.02);
  EXPECT_EQ(map.MapMat()->MainTexture(), nullptr);
  EXPECT_EQ(map.CacheOp(), nullptr);
}

TEST_F(BackgroundMapCompTest, ADisposedMapDropsATextureThatArrivesLater) {
  {
    // The inner block ends with the load still pending, so the destructor alone has to cancel it.
    BackgroundMapComp map({5, 5}, {0, 0, 0}, "tex/ground", MapType::Endless, {});
    map.MapParamInit();
  }
  player.Step(0.02);
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("tex/ground"), 0);
}

}  // namespace
}  // namespace view
