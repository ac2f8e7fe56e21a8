// World components and entities: what a recycled entity looks like, HUD
// slots, occupied tiles, tile conversions and the shared matchers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/testing/LogCapture.h"
#include "net/messages/slgaoi.pb.h"
#include "platform/engine/Screen.h"
#include "platform/engine/testing/TestPlayer.h"
#include "replay/core/Context.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/TilePosHelper.h"

namespace {

using worldmap::HudPartIndex;

// Counts its Release calls, so the HUD test can tell that a slot lets its part go exactly once.
struct IconPart : worldmap::HudPart {
  int released = 0;
  void Release() override { ++released; }
};
// A second part type with nothing added, needed to show that removal by type leaves a part of
// another type in its slot.
struct LabelPart : worldmap::HudPart {};

// Changes fields on several components, destroys the unit and takes one again. The context hands
// back the same object, so a field that was not cleared would leak into the next unit. Only the
// unit info is expected to survive.
TEST(SlgComponentsTest, RecycledAreaUnitComesBackClearedButKeepsItsUnitInfo) {
  replay::Context context;
  auto* unit = context.CreateEntity<worldmap::AoiUnitEntity>();
  auto info = std::make_shared<pbproto::SlgAoiMonsterUnitInfoNotify>();
  unit->Init(12);
  unit->Model().Res = "m:x";
  unit->Model().DisplayLevel = worldmap::EnumAoiDetailLevel::FullDetail;
  unit->Transform().WorldPos = platform::Vector2(3, 4);
  unit->Transform().Scale = 2;
  unit->Hud().SetScale(3);
  EXPECT_TRUE(unit->Unit().SetInfo(info));
  unit->SetDirty();
  unit->Destroy();
  auto* again = context.CreateEntity<worldmap::AoiUnitEntity>();
  ASSERT_EQ(again, unit);
  EXPECT_EQ(again->TileIndex, 0);
  EXPECT_TRUE(again->Model().Res.empty());
  EXPECT_EQ(again->Model().DisplayLevel, worldmap::EnumAoiDetailLevel::LowDetail);
  EXPECT_EQ(again->Transform().WorldPos.x, 0);
  EXPECT_EQ(again->Transform().Scale, 1);
  EXPECT_EQ(again->Transform().Facing, 0);
  EXPECT_EQ(again->Hud().GetScale(), 0);
  EXPECT_EQ(again->Unit().Info, info);
  EXPECT_FALSE(again->Unit().SetInfo(info));  // the same object: no change
  // An equal copy still counts as new info: SetInfo goes by which object it holds, not by the
  // contents.
  EXPECT_TRUE(again->Unit().SetInfo(std::make_shared<pbproto::SlgAoiMonsterUnitInfoNotify>(*info)));
}

// The position flag and the orthographic size return to their defaults on recycling, while the
// aspect is expected at its fixed value and not at 0.
TEST(SlgComponentsTest, RecycledCameraKeepsItsFixedAspect) {
  replay::Context context;
  auto* camera = context.CreateEntity<worldmap::CameraEntity>();
  camera->InitPosAndSize = true;
  camera->Size().OrthographicSize = 9;
  camera->Destroy();
  auto* again = context.CreateEntity<worldmap::CameraEntity>();
  EXPECT_FALSE(again->InitPosAndSize);
  EXPECT_EQ(again->Camera, nullptr);
  EXPECT_EQ(again->Size().OrthographicSize, 0);
  EXPECT_EQ(again->Size().Aspect, 0.46145833f);
}

TEST(SlgComponentsTest, ScreenRatioIsTheVisibleHeightPerScreenPixel) {
  platform::TestPlayer player;
  // The settings are reached through a static accessor and outlive this test, so they are copied
  // here and put back at the end. The loop checks with EXPECT, which does not leave the function,
  // so the restore is reached after a failed case too.
  const platform::ScreenSettings saved = platform::Screen::Settings();
  struct Case {
    float orthographicSize;
    int screenHeight;
    float ratio;
  };
  // A screen without a height gives 0, not a division by zero.
  const Case cases[] = {{10, 1334, 20.0f / 1334}, {7.5f, 750, 0.02f}, {0, 1334, 0}, {10, 0, 0}};
  // The ratio is twice the orthographic size over the screen height: 7.5 on 750 pixels gives 15 /
  // 750 = 0.02.
  for (const Case& c : cases) {
    platform::Screen::Settings().height = c.screenHeight;
    worldmap::CameraSize size;
    size.OrthographicSize = c.orthographicSize;
    EXPECT_FLOAT_EQ(size.ScreenRatio(), c.ratio) << c.orthographicSize << " " << c.screenHeight;
  }
  platform::Screen::Settings() = saved;
}

TEST(SlgComponentsTest, HudSlotsReplaceMirrorAndRemoveByType) {
  worldmap::Hud hud;
  IconPart first, second;
  hud.AddPart(&first, HudPartIndex::Icon);
  // Capturing starts after the first part went in, so the message can only come from the second
  // AddPart, which finds the slot taken.
  core::LogCapture log;
  hud.AddPart(&second, HudPartIndex::Icon);
  EXPECT_TRUE(log.Contains("HudPart already exist at index 0"));
  EXPECT_EQ(first.released, 1);
  EXPECT_EQ(hud.GetPart(HudPartIndex::Icon), &second);

  LabelPart mirrored, flat;
  mirrored.SetScale(-1, 1);
  flat.SetScale(0, 1);
  hud.AddPart(&mirrored, HudPartIndex::Label);
  hud.AddPart(&flat, HudPartIndex::Title);
  // Set again after AddPart, so the hud's scale meets known values whatever adding did to them.
  // The side of x is kept: -1 becomes -2, and 0 counts as mirrored and becomes -2 as well, while y
  // becomes 2.
  mirrored.SetScale(-1, 1);
  flat.SetScale(0, 1);
  hud.SetScale(2);
  EXPECT_EQ(mirrored.Scale().x, -2);
  EXPECT_EQ(mirrored.Scale().y, 2);
  EXPECT_EQ(flat.Scale().x, -2);
  EXPECT_EQ(flat.Scale().y, 2);

  EXPECT_FALSE(hud.RemovePart<IconPart>(HudPartIndex::Label));  // another type stays
  EXPECT_TRUE(hud.HasPart(HudPartIndex::Label));
  EXPECT_TRUE(hud.RemovePart<IconPart>(HudPartIndex::Icon));
  EXPECT_EQ(second.released, 1);
  EXPECT_FALSE(hud.RemovePart(HudPartIndex::StateIcon));
  // The hud is declared before the parts and so is destroyed after them; Clear makes it drop the
  // label while that part still exists.
  hud.Clear();
  EXPECT_FALSE(hud.HasPart(HudPartIndex::Label));
  EXPECT_TRUE(mirrored.IsReleased());
}

TEST(SlgComponentsTest, OccupantCoversItsRectangleXMajor) {
  worldmap::Occupant occupant;
  // An odd size is centred on the tile: 3 by 3 at (10, 20) covers x 9 to 11 and y 19 to 21, with y
  // running fastest.
  occupant.Update(worldmap::TilePosHelper::TileToIndex(10, 20), {3, 3});
  std::vector<std::int32_t> want;
  for (int x = 9; x <= 11; ++x) {
    for (int y = 19; y <= 21; ++y) want.push_back(worldmap::TilePosHelper::TileToIndex(x, y));
  }
  EXPECT_EQ(occupant.Tiles, want);
  // An even size has no middle tile: 2 by 2 starts at the tile itself and grows towards higher x
  // and y. The new tiles replace the earlier nine.
  occupant.Update(worldmap::TilePosHelper::TileToIndex(10, 20), {2, 2});
  EXPECT_EQ(occupant.Tiles, (std::vector<std::int32_t>{
                                worldmap::TilePosHelper::TileToIndex(10, 20), worldmap::TilePosHelper::TileToIndex(10, 21),
                                worldmap::TilePosHelper::TileToIndex(11, 20), worldmap::TilePosHelper::TileToIndex(11, 21)}));
  // One zero side is enough to leave no tiles.
  occupant.Update(0, {0, 3});
  EXPECT_TRUE(occupant.Tiles.empty());
}

TEST(SlgComponentsTest, TileConversionsAndTheirRange) {
  // x takes the upper 16 bits and y the lower: 1 * 65536 + 2 = 65538. Both halves are signed, so
  // -1, with all its bits set, reads as (-1, -1).
  EXPECT_EQ(worldmap::TilePosHelper::TileToIndex(worldmap::SlgTilePos{1, 2}), 65538);
  EXPECT_EQ(worldmap::TilePosHelper::IndexToTile(65538), (worldmap::SlgTilePos{1, 2}));
  EXPECT_EQ(worldmap::TilePosHelper::IndexToTile(-1), (worldmap::SlgTilePos{-1, -1}));
  core::LogCapture log;
  // 32768 is one above the largest signed 16-bit value. The 0 that comes back is also the index of
  // tile (0, 0), so only the log tells the two apart.
  EXPECT_EQ(worldmap::TilePosHelper::TileToIndex(worldmap::SlgTilePos{32768, 0}), 0);
  EXPECT_TRUE(log.Contains("is out of range"));
  const platform::Vector2 centre = worldmap::TilePosHelper::TileToWorld(1, 2);
  EXPECT_FLOAT_EQ(centre.x, -1.3125f);
  EXPECT_FLOAT_EQ(centre.y, 3.5f);
  EXPECT_EQ(worldmap::TilePosHelper::WorldToTile(centre.x, centre.y), (worldmap::SlgTilePos{1, 2}));
}

TEST(SlgComponentsTest, SharedMatchersTestTheUnitAndTheTile) {
  replay::Context context;
  // Both groups are fetched before an entity exists, so the checks below show that membership
  // follows later changes.
  auto& camps = context.GetGroup(worldmap::AoiUnitMatcher::Camp());
  auto& empty = context.GetGroup(worldmap::TileMatcher::Empty());
  auto* unit = context.CreateEntity<worldmap::AoiUnitEntity>();
  unit->SetDirty();
  EXPECT_FALSE(camps.Contains(unit));  // no info
  unit->Unit().SetInfo(std::make_shared<pbproto::SlgAoiCampUnitInfoNotify>());
  unit->Unit().SetDirty();
  EXPECT_TRUE(camps.Contains(unit));
  EXPECT_FALSE(context.GetGroup(worldmap::AoiUnitMatcher::TempCamp()).Contains(unit));

  auto* tile = context.CreateEntity<worldmap::TileEntity>();
  tile->Init(65538);
  EXPECT_EQ(tile->TilePos, (worldmap::SlgTilePos{1, 2}));
  tile->Units().List.push_back(1);
  tile->SetDirty();
  EXPECT_FALSE(empty.Contains(tile));
  // The list is edited in place, so SetDirty follows to announce the change before the group is
  // asked again.
  tile->Units().List.clear();
  tile->Units().SetDirty();
  EXPECT_TRUE(empty.Contains(tile));
}

}  // namespace
