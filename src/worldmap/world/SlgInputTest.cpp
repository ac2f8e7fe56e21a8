// Gestures on the entered world through its input manager: touches injected
// into the engine's input, frames stepped, and the camera, the selection and
// the input record read back.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/SlgSkinTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/UITemplate.h"

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgHud.h"

namespace {

using platform::Touch;
using platform::TouchPhase;

class InputTipBox : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { Texts().push_back(text); }
  static std::vector<std::string>& Texts() {
    static std::vector<std::string> texts;
    return texts;
  }
};

class SlgInputTest : public ::testing::Test {
 protected:
  void SetUp() override { view_.Rest(0.5f); }
  void TearDown() override { platform::Stage::Inst().SetTouchTarget(nullptr); }
  static Touch At(platform::Vector2 p, TouchPhase phase, platform::Vector2 delta = {}, int finger = 0) {
    Touch t;
    t.fingerId = finger;
    t.position = p;
    t.deltaPosition = delta;
    t.phase = phase;
    return t;
  }
  void Frame(std::vector<Touch> touches) {
    platform::Input::Inject(platform::InputEvent::Touches(std::move(touches)));
    view_.Step(0.02f);
  }
  platform::Vector2 Centre() const {
    return platform::Vector2(static_cast<float>(platform::Screen::Width()) / 2,
                             static_cast<float>(platform::Screen::Height()) / 2);
  }
  void Tap(platform::Vector2 p) {
    Frame({At(p, TouchPhase::Began)});
    Frame({At(p, TouchPhase::Ended)});
    Frame({});
  }
  // A finger down in the middle, moved 50 pixels right and lifted there.
  void DragRight50() {
    Frame({At(Centre(), TouchPhase::Began)});
    Frame({At(Centre() + platform::Vector2(50, 0), TouchPhase::Moved, {50, 0})});
    Frame({At(Centre() + platform::Vector2(50, 0), TouchPhase::Ended)});
    Frame({});
  }
  worldmap::SelectedTileEntity* Selected() {
    return view_.World().Context().GetGroup<worldmap::SelectedTileEntity>().GetSingleEntity();
  }
  void Zoom(float size) {
    worldmap::CameraHelper::SetSize(view_.Camera(), size);
    view_.Step(0.02f);
  }

  worldmap::WorldViewTestBed view_;
};

TEST_F(SlgInputTest, ATapSelectsTheTileUnderItAndRecentresOnlyFromMidDetailOn) {
  Tap(Centre());
  ASSERT_NE(Selected(), nullptr);
  EXPECT_EQ(Selected()->TileIndex, view_.Camera().Transform().TileIndex());
  EXPECT_EQ(view_.Camera().Smooth().Factor, 0.0f);  // FullDetail: no recentring
  Zoom(15);
  Tap(Centre() + platform::Vector2(200, 0));
  EXPECT_NE(view_.Camera().Smooth().Factor, 0.0f);  // MidDetail: recentred
  ASSERT_NE(Selected(), nullptr);
  // Overview: recentred, nothing selected.
  Selected()->Destroy();
  Zoom(35);
  worldmap::CameraHelper::ClearSmoothMove(&view_.Camera());
  Tap(Centre() + platform::Vector2(100, 0));
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_NE(view_.Camera().Smooth().Factor, 0.0f);
}

TEST_F(SlgInputTest, AOnePixelDragClearsTheSelectionAndFlings) {
  Tap(Centre());
  ASSERT_NE(Selected(), nullptr);
  Frame({At(Centre(), TouchPhase::Began)});
  Frame({At(Centre() + platform::Vector2(1, 0), TouchPhase::Moved, {1, 0})});
  EXPECT_EQ(Selected(), nullptr);
  // Released with a larger delta: that one is the fling (a one-pixel fling dies out in its frame).
  Frame({At(Centre() + platform::Vector2(31, 0), TouchPhase::Ended, {30, 0})});
  EXPECT_LT(view_.Camera().Velocity().Value.x, 0.0f);  // the map follows the finger
  EXPECT_EQ(Selected(), nullptr);                      // a drag, not a tap
}

TEST_F(SlgInputTest, APinchNeitherFlingsNorSelects) {
  const platform::Vector2 a = Centre() - platform::Vector2(100, 0), b = Centre() + platform::Vector2(100, 0);
  Frame({At(a, TouchPhase::Began, {}, 0), At(b, TouchPhase::Began, {}, 1)});
  Frame({At(a - platform::Vector2(20, 0), TouchPhase::Moved, {-20, 0}, 0),
         At(b + platform::Vector2(20, 0), TouchPhase::Moved, {20, 0}, 1)});
  Frame({At(a - platform::Vector2(20, 0), TouchPhase::Ended, {}, 0), At(b + platform::Vector2(20, 0), TouchPhase::Ended, {}, 1)});
  Frame({});
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(SlgInputTest, AGestureBegunOnTheUiMovesNothing) {
  // A screen's control: it stands under the UI stage's root.
  auto screen = std::make_shared<platform::GComponent>();
  auto button = std::make_shared<platform::GObject>();
  screen->AddChild(button);
  platform::Stage::Inst().Root().AddChild(screen);
  platform::Stage::Inst().SetTouchTarget(button);
  const platform::Vector2 before = view_.Camera().Transform().WorldPos;
  DragRight50();
  EXPECT_EQ(view_.Camera().Transform().WorldPos, before);
  EXPECT_EQ(Selected(), nullptr);
  screen->RemoveFromParent();
}

// A clickable HUD part for the taps on the world's HUD: it counts its clicks and says whether it
// took the tap.
class CountingHudButton : public platform::GObject, public worldmap::IClickableHud {
 public:
  bool OnClick() override {
    ++clicks;
    return takes;
  }
  int clicks = 0;
  bool takes = true;
};

TEST_F(SlgInputTest, ATapOnTheWorldsHudReachesTheMapWhichAsksTheHudUnderTheFinger) {
  // The HUD stands on the world's view, not under the UI stage's root: the gesture is the map's.
  auto hudRoot = std::make_shared<platform::GComponent>();
  auto button = std::make_shared<CountingHudButton>();
  hudRoot->AddChild(button);
  platform::Stage::Inst().SetTouchTarget(button);
  Tap(Centre());
  EXPECT_EQ(button->clicks, 1);
  EXPECT_EQ(Selected(), nullptr) << "the HUD took the tap";
  // A HUD part that does not take the tap leaves it to the map: the tile is selected.
  button->takes = false;
  Tap(Centre());
  EXPECT_EQ(button->clicks, 2);
  EXPECT_NE(Selected(), nullptr);
  // A drag begun on the HUD moves the map.
  const platform::Vector2 before = view_.Camera().Transform().WorldPos;
  DragRight50();
  EXPECT_NE(view_.Camera().Transform().WorldPos, before);
  EXPECT_EQ(button->clicks, 2) << "a drag is no tap";
}

// Taps that do something else than selecting: tips, operation dialogs and the own marches.
class SlgInputTapTest : public SlgInputTest {
 protected:
  void SetUp() override {
    SlgInputTest::SetUp();
    InputTipBox::Texts().clear();
    platform::UIPackage::AddPackage("SlgInputTest")->AddComponentDesc("Box", platform::ObjectDesc{});
    AddRow("SystemTipDialog", {});
    AddRow("SlgCoachOperationDialog", {"SlgOperation"});
    ui::UITemplateSource::SetLookup([this](std::string_view n) -> const ui::UITemplateRow* {
      auto it = rows_.find(n);
      return it == rows_.end() ? nullptr : &it->second;
    });
    ui::UIHelper::InstallHooks();
    const std::vector<ui::DialogType> types = {ui::MakeDialogType<InputTipBox>("SystemTipDialog"),
                                               ui::MakeDialogType<InputTipBox>("SlgCoachOperationDialog")};
    ui::UIDialogManager::Instance().Init(types, {});
    ui::UIDialogManager::Instance().RegisterAllDialog(types);
  }
  void TearDown() override {
    ui::UITemplateSource::SetLookup(nullptr);
    config::SlgSkinTable::Instance().Unload();
    SlgInputTest::TearDown();
  }
  void AddRow(const std::string& name, std::vector<std::string> tags) {
    ui::UITemplateRow& row = rows_[name];
    row.Name = name;
    row.Package = {"SlgInputTest"};
    row.Component = "Box";
    row.Layer = ui::DialogLayer::Popop;
    row.Tag = std::move(tags);
  }
  bool Open(const std::string& name) {
    auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig(name), ui::UIDialog::Args{});
    return view_.Bed().Loop().StepUntil([&] { return task.IsCompleted(); }) && task.Result() != nullptr;
  }
  // Where a world point shows on the screen.
  platform::Vector2 ScreenOf(platform::Vector2 worldPos) {
    const float height = static_cast<float>(platform::Screen::Height());
    const float perPixel = view_.Camera().Size().Height() / height;
    const platform::Vector2 c = view_.Camera().Transform().WorldPos;
    return Centre() + platform::Vector2((worldPos.x - c.x) / perPixel, (worldPos.y - c.y) / perPixel);
  }

  std::map<std::string, ui::UITemplateRow, std::less<>> rows_;
};

TEST_F(SlgInputTapTest, ATapWithAnOperationDialogOpenOnlyClosesIt) {
  ASSERT_TRUE(Open("SlgCoachOperationDialog"));
  Tap(Centre());
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("SlgCoachOperationDialog"));
  EXPECT_EQ(Selected(), nullptr);
  Tap(Centre());  // nothing open any more: the tile is selected
  EXPECT_NE(Selected(), nullptr);
}

TEST_F(SlgInputTapTest, ATapOutsideTheMapBoundsShowsATipAndSelectsNothing) {
  // The view at the map's right edge (bounds ±100 tiles), the tap far right of the centre.
  worldmap::CameraHelper::SetPosition(view_.Camera(), worldmap::TilePosHelper::TileToWorld(worldmap::SlgTilePos{99, 0}));
  view_.Step(0.02f);
  const platform::Vector2 outside = ScreenOf(worldmap::TilePosHelper::TileToWorld(worldmap::SlgTilePos{104, 0}));
  Tap(outside);
  ASSERT_TRUE(view_.Bed().Loop().StepUntil([] { return !InputTipBox::Texts().empty(); }));
  EXPECT_EQ(InputTipBox::Texts().back(), "SlgClickOutsideTheMapBounds");
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(SlgInputTapTest, ATapOnTheOwnMarchFollowsItAndSelectsNothing) {
  player::LoadCsvText(config::SlgSkinTable::Instance(), "ID,Size\nint32,float[]\na,b\n,\n7,\"4,4\"\n");
  const std::string self = view_.Bed().Agent().Get<player::PlayerData>().info.playerUid;
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  const std::int32_t tile = view_.Camera().Transform().TileIndex();
  worldmap::SlgTilePos far = worldmap::TilePosHelper::IndexToTile(tile);
  far.x += 2;
  view_.Bed().Push("SlgCoachInfoNotify",
                   R"({"Id": "own-1", "PlayerUid": ")" + self +
                       R"(", "ClanUid": "", "PlayerName": "Me", "ClanName": "", "StartTileIndex": )" + std::to_string(tile) +
                       R"(, "TargetTileIndex": )" + std::to_string(worldmap::TilePosHelper::TileToIndex(far)) +
                       R"(, "MoveStartTime": )" + std::to_string(now - 10) + R"(, "MoveEndTime": )" + std::to_string(now + 600) +
                       R"(, "SoliderNum": 5, "SkinId": 7, "PlanId": 0, "Power": 1, "CoachIndex": 1, "SoliderNumMax": 5})");
  view_.Rest(0.5f);
  worldmap::MovableUnitEntity* march = view_.World().MovableUnitsIndex().GetEntity("own-1");
  ASSERT_NE(march, nullptr);
  Tap(ScreenOf(march->Transform().WorldPos));
  EXPECT_NE(view_.Camera().Follow().UnitInfo, nullptr);
  EXPECT_EQ(Selected(), nullptr);
}

}  // namespace
