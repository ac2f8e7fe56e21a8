/*
 * Checks the HUD quads from sprite lookup through mesh building to recorded draw commands, and the
 * list type beneath them. The fixture installs a small atlas and pins the screen scale to 1,
 * because the registry, the scale and the quad pool are process-wide and would otherwise carry
 * over between tests. Quads are made by the fixture's helper, pushed by hand into meshes, and
 * given back to the pool at teardown. Expected values are worked out from the quad formula, so a
 * change to scaling, corner order or padding shows up here.
 */
#include "view/hud/HUDMesh.h"

#include <gtest/gtest.h>

#include <vector>

#include "view/hud/CAtlasMng.h"
#include "view/hud/testing/HudAtlasFixture.h"

namespace view {
namespace {

class HUDMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::InstallHudTestAtlas();
    HUD::Instance().ScreenScaleX = 1.0f;
    HUD::Instance().ScreenScaleY = 1.0f;
  }
  void TearDown() override {
    // The meshes are local to the test bodies and already gone here, so the quads can return to
    // the pool without being erased first.
    for (HUDVertex* v : taken_) HUDVertex::ReleaseVertex(v);
    CAtlasMng::instance().Clear();
  }
  // Size 0, 0 makes InitSprite take the sprite's own size. It also resets Scale to 1, so a test
  // sets its own Scale after this call.
  HUDVertex* Quad(std::int32_t spriteId, platform::Vector3 world, platform::Vector2 offset) {
    HUDVertex* v = HUDVertex::QueryVertex();
    taken_.push_back(v);
    v->SpriteID = spriteId;
    v->InitSprite(platform::Color::White(), 0, 0);
    v->WorldPos = world;
    v->Offset = offset;
    return v;
  }
  std::vector<HUDVertex*> taken_;
};

TEST_F(HUDMeshTest, InitSpriteComputesSizeTextureCoordinatesAndColour) {
  HUDVertex* v = Quad(testing::kHudDigit0 + 1, {}, {});
  EXPECT_EQ(v->AtlasID, 1);
  EXPECT_EQ(v->width, 10);
  EXPECT_EQ(v->height, 16);
  // Digit 1 lies at x 10..20, y 0..16 of the 256 x 128 atlas.
  EXPECT_FLOAT_EQ(v->uvLU.x, 10.0f / 256.0f);
  EXPECT_FLOAT_EQ(v->uvRU.x, 20.0f / 256.0f);
  // The flip puts the sprite's lower pixel edge, 16 of 128, at 0.875 and its upper edge at 1.
  EXPECT_FLOAT_EQ(v->uvLU.y, 1.0f - 16.0f / 128.0f);
  EXPECT_FLOAT_EQ(v->uvLD.y, 1.0f);
  EXPECT_EQ(v->vecRU, (platform::Vector2{10, 0}));
  EXPECT_EQ(v->vecRD, (platform::Vector2{10, 16}));
  EXPECT_EQ(v->vecLD, (platform::Vector2{0, 16}));
  EXPECT_EQ(v->vecLU, (platform::Vector2{0, 0}));

  const HudRect r = HUDVertex::ConvertToTexCoords({0, 0, 32, 16}, 256, 128);
  EXPECT_EQ(r, (HudRect{0.0f, 0.875f, 0.125f, 1.0f}));
  // A zero width must hand the rectangle back untouched, not divide by it.
  EXPECT_EQ(HUDVertex::ConvertToTexCoords({1, 2, 3, 4}, 0, 128), (HudRect{1, 2, 3, 4}));

  // Size rounds half up from the outer rectangle; an explicit size wins.
  UISpriteInfo* s = CAtlasMng::instance().AllSprite().find("head");
  // Adding 0.5 gives 32.1, 31.9 and 0.9, which truncate to 32, 31 and 0.
  for (auto [w, expected] : {std::pair{31.6f, 32}, std::pair{31.4f, 31}, std::pair{0.4f, 0}}) {
    // The sprite is edited in the registry itself, so the next InitSprite reads the new rectangle.
    s->outer = {0, 0, w, 8};
    v->SpriteID = testing::kHudHead;
    v->InitSprite(platform::Color::White(), 0, 0);
    EXPECT_EQ(v->width, expected) << w;
  }
  v->InitSprite(platform::Color::White(), 7, 9);
  EXPECT_EQ(v->width, 7);
  EXPECT_EQ(v->height, 9);

  // Channels clamp to 0..1 and round to nearest, ties to even.
  v->InitSprite(platform::Color(0.5f, 1.5f, -1.0f, 0.2f), 0, 0);
  // 0.5 x 255 is 127.5 and goes to the even 128; 0.2 x 255 is 51.
  EXPECT_EQ(v->clrLU, (platform::Color32{128, 255, 0, 51}));
  EXPECT_EQ(v->clrRD, v->clrLU);

  // A texture-coordinate atlas uses the rectangle as it is.
  CAtlasMng::instance().TexAtlas().find("hud_atlas")->m_Coordinates = Coordinates::TexCoords;
  s->outer = {0.25f, 0.5f, 0.75f, 1.0f};
  v->InitSprite(platform::Color::White(), 0, 0);
  EXPECT_EQ(v->uvRU, (platform::Vector2{0.75f, 0.5f}));

  // An unknown sprite keeps atlas 0 and the previous geometry.
  v->SpriteID = 999;
  // Red must not arrive either: the lookup fails before colours are written.
  v->InitSprite(platform::Color::Red(), 0, 0);
  EXPECT_EQ(v->AtlasID, 0);
  EXPECT_EQ(v->uvRU, (platform::Vector2{0.75f, 0.5f}));
}

TEST_F(HUDMeshTest, RebuildWritesFourVerticesPerQuadAndCollapsesTheTail) {
  HUD::Instance().ScreenScaleX = 2.0f;
  HUD::Instance().ScreenScaleY = 1.5f;  // k = min(1.6, 1.2) = 1.2
  HUDRender render;
  HUDMesh* mesh = render.QueryMesh(1, 0);
  HUDVertex* a = Quad(testing::kHudDigit0, {1, 2, 3}, {0, 0});
  HUDVertex* b = Quad(testing::kHudDigit0 + 1, {1, 2, 3}, {12, 0});
  HUDVertex* c = Quad(testing::kHudDigit0 + 2, {1, 2, 3}, {24, 0});
  // b alone gets a Move and a Scale, so its offsets show which terms are scaled and which are not.
  b->Move = {5, -5};
  b->Scale = 0.5f;
  for (HUDVertex* v : {a, b, c}) mesh->PushHUDVertex(v);
  render.FillMesh();
  // The reference stays good across later fills because UpdateLogic reuses the engine mesh it
  // made.
  const platform::Mesh& m = *mesh->EngineMesh();
  // Three quads need 12 vertices and the arrays grow to exactly that, so there is no padding yet.
  ASSERT_EQ(m.Vertices().size(), 12u);
  EXPECT_EQ(m.name, "hud_mesh");
  EXPECT_TRUE(m.dynamic);
  for (const auto& p : m.Vertices()) EXPECT_EQ(p, (platform::Vector3{1, 2, 3}));
  // Second channel of b: Move + (corner + Offset) x k x Scale, corners RU, RD, LD, LU.
  const auto& off = m.UVs(1);
  const float f = 1.2f * 0.5f;
  // 5 + 22 x 0.6 = 18.2; scaling Move as well would give 16.2.
  EXPECT_FLOAT_EQ(off[4].x, 5 + (10 + 12) * f);
  EXPECT_FLOAT_EQ(off[4].y, -5 + 0 * f);
  EXPECT_FLOAT_EQ(off[5].y, -5 + 16 * f);
  EXPECT_FLOAT_EQ(off[6].x, 5 + 12 * f);
  EXPECT_FLOAT_EQ(off[7].x, 5 + 12 * f);
  EXPECT_FLOAT_EQ(off[7].y, -5.0f);
  EXPECT_EQ(m.UVs(0)[4], b->uvRU);
  EXPECT_EQ(m.UVs(0)[5], b->uvRD);
  EXPECT_EQ(m.UVs(0)[6], b->uvLD);
  EXPECT_EQ(m.UVs(0)[7], b->uvLU);
  EXPECT_EQ(m.Colors32().size(), 12u);
  EXPECT_EQ(m.Colors32()[0], (platform::Color32{255, 255, 255, 255}));
  // Two triangles per quad, RU-RD-LD and LD-LU-RU, with each quad starting four vertices later.
  const std::vector<int> indices = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8};
  EXPECT_EQ(m.Triangles(), indices);

  // Down to one quad: still 12 vertices, 4..11 equal vertex 3, indices unchanged.
  mesh->EraseHUDVertex(a);
  mesh->EraseHUDVertex(b);
  // Taken before the refill, to show below that a rebuild at unchanged capacity does not clear the
  // engine mesh.
  const int clears = m.ClearCount();
  render.FillMesh();
  EXPECT_EQ(mesh->SpriteNumb(), 1);
  ASSERT_EQ(m.Vertices().size(), 12u);
  for (int i = 4; i < 12; ++i) {
    EXPECT_EQ(m.UVs(1)[i], m.UVs(1)[3]) << i;
    EXPECT_EQ(m.UVs(0)[i], m.UVs(0)[3]) << i;
  }
  // Only c is left and has moved to the front: corner 10 plus Offset 24, times 1.2, is 40.8.
  EXPECT_FLOAT_EQ(m.UVs(1)[0].x, (10 + 24) * 1.2f);
  EXPECT_EQ(m.Triangles(), indices);
  EXPECT_EQ(m.ClearCount(), clears);
  // The fill renewed the hint from 2 to 0 after the erased slots were compacted.
  EXPECT_EQ(c->m_hudVertexIndex, 0);
}

TEST_F(HUDMeshTest, EraseFindsStaleHintsAndIgnoresStrangers) {
  HUDMesh mesh;
  mesh.SetAtlasID(1);
  HUDVertex* a = Quad(testing::kHudDigit0, {}, {});
  HUDVertex* b = Quad(testing::kHudDigit0, {}, {});
  HUDVertex* stranger = Quad(testing::kHudDigit0, {}, {});
  mesh.PushHUDVertex(a);
  mesh.PushHUDVertex(b);
  b->m_hudVertexIndex = 0;  // stale: slot 0 holds a
  // Trusting the hint would remove a; the ID check sends the search on to slot 1.
  mesh.EraseHUDVertex(b);
  mesh.UpdateLogic();
  EXPECT_EQ(mesh.SpriteNumb(), 1);
  // Slot 0 is a valid index but holds another ID, and the full scan finds nothing, so the mesh
  // must stay clean.
  stranger->m_hudVertexIndex = 0;
  mesh.EraseHUDVertex(stranger);
  EXPECT_FALSE(mesh.IsDirty());
  mesh.UpdateLogic();
  EXPECT_EQ(mesh.SpriteNumb(), 1);
}

TEST_F(HUDMeshTest, MeshesLeaveAndRejoinTheDrawnListAndRecordInTwoPasses) {
  auto texture = std::make_shared<platform::Texture>("hud_atlas", 256, 128);
  HUDRender render;
  // The layers arrive as 0, 2, 0, so the last mesh has to move ahead of top but stay behind glyph.
  HUDMesh* glyph = render.QueryMesh(0, 0);
  HUDMesh* top = render.QueryMesh(1, 2);
  HUDMesh* base = render.QueryMesh(1, 0);
  EXPECT_EQ(render.MeshCount(), 3);
  ASSERT_EQ(render.DrawnCount(), 3);
  EXPECT_EQ(render.Drawn(0), glyph);  // sorted by layer, stable
  EXPECT_EQ(render.Drawn(1), base);
  EXPECT_EQ(render.Drawn(2), top);
  EXPECT_EQ(base->Mat()->MainTexture(), nullptr);  // bound before the texture arrived

  HUDVertex* g = Quad(testing::kHudDigit0, {}, {});
  HUDVertex* t = Quad(testing::kHudDigit0, {}, {});
  HUDVertex* b = Quad(testing::kHudDigit0, {}, {});
  // This quad belongs to atlas 1, yet a mesh accepts it: pushing does not compare atlas IDs.
  glyph->PushHUDVertex(g);
  top->PushHUDVertex(t);
  base->PushHUDVertex(b);
  render.FillMesh();
  platform::CommandBuffer cmd;
  render.RenderTo(cmd);
  ASSERT_EQ(cmd.Commands().size(), 3u);
  EXPECT_EQ(cmd.Commands()[0].mesh, base->EngineMesh());  // atlas meshes first, in layer order
  EXPECT_EQ(cmd.Commands()[1].mesh, top->EngineMesh());
  EXPECT_EQ(cmd.Commands()[2].mesh, glyph->EngineMesh());
  // Recording lowers the flag, which lets the check after the next fill detect a new change.
  EXPECT_FALSE(render.MeshDirty());

  // The last quad goes: the mesh leaves the drawn list at the next fill...
  base->EraseHUDVertex(b);
  render.FillMesh();
  EXPECT_TRUE(render.MeshDirty());
  EXPECT_EQ(render.DrawnCount(), 2);
  // ...and comes back, rebound to the texture that has loaded meanwhile.
  CAtlasMng::instance().TexAtlas().find("hud_atlas")->m_MainTex = texture;
  // The same pointer and an unchanged mesh count show that the emptied mesh was reused rather than
  // made again.
  EXPECT_EQ(render.QueryMesh(1, 0), base);
  EXPECT_EQ(render.MeshCount(), 3);
  EXPECT_EQ(base->Mat()->MainTexture(), texture);
  EXPECT_FLOAT_EQ(base->Mat()->GetFloat(platform::Shader::PropertyToID("_ReverseY")), 1.0f);

  // A fast clear empties the drawn list but keeps the meshes; Release drops both.
  render.FastClearVertex();
  EXPECT_EQ(render.DrawnCount(), 0);
  EXPECT_EQ(render.MeshCount(), 3);
  render.Release();
  EXPECT_EQ(render.MeshCount(), 0);
}

TEST(HUDMeshBetterListTest, GrowthSortAndCompaction) {
  BetterList<int> list;
  list.Add(5);
  EXPECT_EQ(list.Capacity(), 32);
  // 41 items in all pass the first 32 slots, so the capacity doubles once.
  for (int i = 0; i < 40; ++i) list.Add(i % 3);
  EXPECT_EQ(list.Capacity(), 64);
  list.Clear();
  EXPECT_EQ(list[0], 5);  // slots keep their contents
  list.CleanPreWrite(100);
  // CleanPreWrite grows to the exact request and does not double to 128.
  EXPECT_EQ(list.Capacity(), 100);
  for (int v : {3, 0, 2, 0, 1}) list.Add(v);
  list.ClearNullItem();
  // For int the null item is 0, so two of the five values go.
  EXPECT_EQ(list.size, 3);
  EXPECT_TRUE(list.Sort([](int a, int b) { return a < b; }));
  EXPECT_EQ((std::vector<int>{list[0], list[1], list[2]}), (std::vector<int>{1, 2, 3}));
  // Already in order, so nothing moves and the result is false.
  EXPECT_FALSE(list.Sort([](int a, int b) { return a < b; }));
  list.RemoveAt(0);
  // Index 7 is beyond size, though within capacity, and must be ignored.
  list.RemoveAt(7);
  EXPECT_EQ(list.size, 2);
  EXPECT_EQ(list[0], 2);
  // The slot vacated by the removal is reset to 0.
  EXPECT_EQ(list[2], 0);
}

}  // namespace
}  // namespace view
