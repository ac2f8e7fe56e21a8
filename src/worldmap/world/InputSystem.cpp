/*
 * Turns pointer and zoom events into camera motion, clicks and tile selection. Update pumps the
 * input manager, whose callbacks both act at once on the camera and note the event on the single
 * InputEntity, which Cleanup wipes again. A pointer down decides whether the gesture belongs to
 * the map and resets the flags that later events build on. Move and zoom events set those flags,
 * and the pointer up reads them to choose between nothing, a fling and a tap. A tap is then
 * offered in turn to the HUD, the player's own team and the tile below.
 */
#include "worldmap/world/InputSystem.h"

#include "config/SlgSkin.h"
#include "config/SlgSkinTable.h"
#include "core/GameAgentBase.h"
#include "net/messages/slgcoach.pb.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace worldmap {

namespace detail_InputSystem {
using Pointer = core::Delegate<void(const core::PointerInputData&)>;
using Zoom = core::Delegate<void(const core::ZoomInputData&)>;
float Sqr(platform::Vector2 v) { return v.x * v.x + v.y * v.y; }
// Whether a touch target stands on the UI layers: the screens hang from the UI stage's root, which
// the UI camera draws; the world's HUD (labels, titles, the march's option buttons) stands on the
// world's view, outside the stage, and a gesture begun on it still drives the map (whose tap then
// asks the HUD under the finger).
bool OnUiLayer(const platform::GObject* target) {
  // The walk ends at the topmost ancestor, which is compared by address with the stage's root. A
  // null target gives false, so a touch that hits no widget drives the map.
  const platform::GObject* top = target;
  while (top && top->Parent()) top = top->Parent();
  return top && top == &platform::Stage::Inst().Root();
}
}  // namespace detail_InputSystem

InputSystem::InputSystem(ISlgWorld& world) : _world(world) {}

InputSystem::~InputSystem() { _inputMgr.Dispose(); }

void InputSystem::Initialize() {
  auto& inputs = _world.Context().GetGroup<InputEntity>();
  // Created only when absent, so a repeated Initialize keeps the one entity that Record and
  // Cleanup look up.
  if (!inputs.GetSingleEntity()) _world.Context().CreateEntity<InputEntity>()->SetDirty();
  using detail_InputSystem::Pointer;
  _inputMgr.OnPointerDown().Add(Pointer::Bind<&InputSystem::OnPointerDown>(this));
  _inputMgr.OnPointerUp().Add(Pointer::Bind<&InputSystem::OnPointerUp>(this));
  _inputMgr.OnPointerMove().Add(Pointer::Bind<&InputSystem::OnPointerMove>(this));
  _inputMgr.OnPointerCanceled().Add(Pointer::Bind<&InputSystem::OnPointerCanceled>(this));
  _inputMgr.OnZooming().Add(detail_InputSystem::Zoom::Bind<&InputSystem::OnZooming>(this));
}

void InputSystem::Shutdown() { _inputMgr.Clear(); }

// The pointer kept here only gates taps in OnPointerUp; positions are worked out from the world's
// CameraEntity instead. A null view reference therefore leaves drags and zooms working but drops
// taps.
void InputSystem::OnEnterWorld(SlgViewReference* viewReference) { _camera = viewReference ? viewReference->mainCamera : nullptr; }

void InputSystem::OnExitWorld() { _camera = nullptr; }

void InputSystem::Update(float) { _inputMgr.Update(); }

void InputSystem::Cleanup(float) {
  if (InputEntity* input = _world.Context().GetGroup<InputEntity>().GetSingleEntity()) {
    input->PointerType = PointerType::None;
    input->PointerInputData = {};
    input->Zoom = {};
  }
}

// Holds one event at a time: when a down and a move arrive within the same frame, the move
// overwrites the down. Without the InputEntity nothing is noted, yet the calling handler still
// goes on to move the camera.
void InputSystem::Record(PointerType type, const core::PointerInputData& data) {
  InputEntity* input = _world.Context().GetGroup<InputEntity>().GetSingleEntity();
  if (!input) return;
  input->PointerType = type;
  input->PointerInputData.Position = data.Position;
  input->PointerInputData.Delta = data.Delta;
  input->SetDirty();
}

IClickableHud* InputSystem::GetClickableHud() {
  // Touches usually land on a child such as an image or text, so the search climbs the parents and
  // stops at the nearest one that is clickable.
  for (platform::GObject* o = platform::Stage::Inst().TouchTarget(); o; o = o->Parent()) {
    if (auto* hud = dynamic_cast<IClickableHud*>(o)) return hud;
  }
  return nullptr;
}

std::shared_ptr<const pbproto::SlgCoachInfoNotify> InputSystem::GetClickableCoach(platform::Vector2 worldPos) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return nullptr;
  const std::string self = agent->Get<SlgData>().GetSelfPlayerUid();
  for (MovableUnitEntity* e : _world.Context().GetGroup<MovableUnitEntity>().GetEntities()) {
    auto coach = std::dynamic_pointer_cast<const pbproto::SlgCoachInfoNotify>(e->Unit().Info);
    if (!coach || coach->PlayerUid != self) continue;
    const config::SlgSkin* skin = config::SlgSkinTable::Instance().Get(coach->SkinId);
    if (!skin) continue;
    // The box is centred on the unit and its edges count as hits. With a size of 2 by 1 and a unit
    // at (10, 5), x from 9 to 11 and y from 4.5 to 5.5 match. A missing size entry counts as 0,
    // which shrinks that axis to the centre line.
    const float w = skin->Size.size() > 0 ? skin->Size[0] : 0.0f, h = skin->Size.size() > 1 ? skin->Size[1] : 0.0f;
    const platform::Vector2 c = e->Transform().WorldPos;
    if (worldPos.x >= c.x - w / 2 && worldPos.x <= c.x + w / 2 && worldPos.y >= c.y - h / 2 && worldPos.y <= c.y + h / 2) {
      return coach;
    }
  }
  return nullptr;
}

bool InputSystem::ClearOperationDialog() {
  // Dropping the selection does not affect the result, which speaks for the dialogs alone.
  // OnPointerUp relies on this: a tap with just a tile selected and no dialog open goes on to
  // select the new tile.
  if (SelectedTileEntity* selected = _world.Context().GetGroup<SelectedTileEntity>().GetSingleEntity()) selected->Destroy();
  return SlgViewHelper::CloseAllOperation();
}

platform::Vector2 InputSystem::ScreenToWorld(platform::Vector2 screenPos) {
  CameraEntity* camera = _world.Camera();
  if (!camera) return {};
  const float height = static_cast<float>(platform::Screen::Height());
  const float width = static_cast<float>(platform::Screen::Width());
  // One factor serves both axes, since the visible height fixes the scale. With a view 10 units
  // high on a 2000 by 1000 screen it is 0.01, so a touch at x 1500 lies 5 units right of the
  // camera's centre. A screen height of 0 gives factor 0, and so the centre itself.
  const float unitsPerPixel = height > 0 ? camera->Size().Height() / height : 0.0f;
  const platform::Vector2 centre = camera->Transform().WorldPos;
  return platform::Vector2(centre.x + (screenPos.x - width / 2) * unitsPerPixel,
                           centre.y + (screenPos.y - height / 2) * unitsPerPixel);
}

void InputSystem::OnPointerDown(const core::PointerInputData& data) {
  // A gesture that starts on the UI belongs to it.
  _touch = !detail_InputSystem::OnUiLayer(platform::Stage::Inst().TouchTarget());
  // The verdict holds until the next pointer down; the other handlers test the same flag, so a
  // gesture begun on the UI stays ignored even after it slides onto the map.
  if (!_touch) return;
  Record(PointerType::Down, data);
  _moved = false;
  _zoomed = false;
  _moveVelocity = platform::Vector2();
  // Touching the map halts a fling or a smooth move still running, before the new gesture adds its
  // own motion.
  CameraHelper::ClearVelocity(_world.Camera());
  CameraHelper::ClearSmoothMove(_world.Camera());
}

void InputSystem::OnPointerMove(const core::PointerInputData& data) {
  if (!_touch) return;
  Record(PointerType::Move, data);
  CameraEntity* camera = _world.Camera();
  if (detail_InputSystem::Sqr(data.Delta) > 0) {
    // Done on the first real movement of the gesture only; later moves have no dialog or followed
    // team left to deal with from before the drag.
    if (!_moved) {
      ClearOperationDialog();
      if (camera && camera->Follow().UnitInfo) CameraHelper::Unfollow(camera, camera->Follow().UnitInfo.get());
    }
    // Zero deltas are skipped, so a short rest of the finger keeps the last real movement for the
    // fling.
    _moveVelocity = data.Delta;
    _moved = true;
  }
  CameraHelper::DragCamera(camera, data.Delta);
}

void InputSystem::OnPointerUp(const core::PointerInputData& data) {
  if (!_touch) return;
  Record(PointerType::Up, data);
  // While building, the release is still recorded for readers of the InputEntity, but it neither
  // flings the camera nor counts as a tap.
  if (_world.IsBuilding()) return;
  if (detail_InputSystem::Sqr(data.Delta) > 0) {
    _moved = true;
    // The larger of the last move and the release wins, compared by squared length. After a move
    // of (3, 4), squared 25, a release of (1, 0), squared 1, leaves (3, 4) as the fling.
    if (detail_InputSystem::Sqr(data.Delta) > detail_InputSystem::Sqr(_moveVelocity)) _moveVelocity = data.Delta;
  }
  // Tested before the movement flag, so a pinch whose fingers also moved does not end in a fling.
  if (_zoomed) return;
  CameraEntity* camera = _world.Camera();
  if (_moved) {
    ClearOperationDialog();
    CameraHelper::SetVelocity(camera, _moveVelocity, _world.Time().DeltaTime());
    return;
  }
  if (!_camera || !camera) return;
  const platform::Vector2 worldPos = ScreenToWorld(data.Position);
  const SlgTilePos tilePos = TilePosHelper::WorldToTile(worldPos);
  AoiEntity* aoi = _world.Aoi();
  // Without an area-of-interest entity the tap is treated as fully zoomed in, so every kind of
  // target stays available.
  const auto level = static_cast<std::int32_t>(aoi ? aoi->DetailLevel().Value : EnumAoiDetailLevel::FullDetail);
  // Remembered here but used only further down: a tap that closes a dialog can still click a
  // widget or follow a team, and is just kept from selecting a tile.
  const bool closed = ClearOperationDialog();
  if (camera->Follow().UnitInfo) CameraHelper::Unfollow(camera, camera->Follow().UnitInfo.get());
  if (level >= 2) CameraHelper::MoveTo(camera, TilePosHelper::WorldToView(worldPos));
  if (IClickableHud* hud = GetClickableHud()) {
    // OnClick stands first so that the widget hears the tap at every level. When it returns false,
    // the tap passes through to the team and tile below, provided the level is 3 or less.
    if (hud->OnClick() || level > 3) return;
  } else if (level > 3) {
    return;
  }
  if (auto coach = GetClickableCoach(worldPos)) {
    CameraHelper::Follow(camera, std::move(coach));
    return;
  }
  if (closed) return;
  if (!CameraHelper::InMapBounds(tilePos)) {
    ui::UIHelper::ShowTipWithKey("SlgClickOutsideTheMapBounds");
    return;
  }
  // An existing selection entity is moved rather than joined by a second one, because readers look
  // it up as a single entity.
  auto& group = _world.Context().GetGroup<SelectedTileEntity>();
  SelectedTileEntity* selected = group.GetSingleEntity();
  if (!selected) selected = _world.Context().CreateEntity<SelectedTileEntity>();
  selected->TileIndex = TilePosHelper::TileToIndex(tilePos);
  selected->SetDirty();
}

void InputSystem::OnPointerCanceled(const core::PointerInputData& data) {
  if (!_touch) return;
  Record(PointerType::Cancel, data);
  // A cancelled gesture leaves the camera where it is: the speed gathered while dragging is not
  // handed on as it is on release.
  CameraHelper::ClearVelocity(_world.Camera());
  CameraHelper::ClearSmoothMove(_world.Camera());
  ClearOperationDialog();
}

void InputSystem::OnZooming(const core::ZoomInputData& data) {
  if (!_touch) return;
  CameraEntity* camera = _world.Camera();
  CameraHelper::ClearVelocity(camera);
  CameraHelper::ClearSmoothMove(camera);
  if (InputEntity* input = _world.Context().GetGroup<InputEntity>().GetSingleEntity()) {
    input->Zoom.Type = static_cast<ZoomType>(data.Type);
    input->Zoom.Value = data.Value;
  }
  // The camera gets its own copy of the event and zooms at once, whether or not an InputEntity
  // exists.
  ZoomInputData zoom;
  zoom.Type = static_cast<ZoomType>(data.Type);
  zoom.Value = data.Value;
  CameraHelper::ZoomingCamera(camera, zoom);
  ClearOperationDialog();
  // Stays set until the next pointer down, so lifting the fingers after a pinch does nothing more.
  _zoomed = true;
}

}  // namespace worldmap
