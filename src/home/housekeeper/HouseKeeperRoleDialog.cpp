/*
 * Runs the small home-screen figure and the big animated one that stands in for it while it moves.
 * A drag start hides the small figure, marks it as playing and shows the big one, which the move
 * handlers keep inside the scene. The drag end tests the drop point against the area loaders, then
 * docks, returns at once or starts a chain of tweens home. SetBackToBornPos and SetAdsorptionState
 * end a drag: they show the small figure again and clear its play flag. A single tweener slot
 * holds the running stage of the trip, so stopping that one stops it all.
 */
#include "home/housekeeper/HouseKeeperRoleDialog.h"

#include <algorithm>
#include <any>

#include "config/HousekeeperSkin.h"
#include "config/HousekeeperSkinTable.h"
#include "config/HousekeeperTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/housekeeper/HouseKeeperDialog.h"
#include "home/housekeeper/HouseKeeperSkinViewHelper.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"
#include "widget/GTweenerTool.h"

namespace home {

namespace detail_HouseKeeperRoleDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

std::shared_ptr<unlock::DefaultSysFunc> Entrance() { return unlock::SysFuncHelper::GetFuncImplt("HouseKeeperEntrance"); }

bool EntranceOpen() {
  auto entrance = Entrance();
  return entrance && entrance->GetIsUnlock();
}

// Does nothing while the loader has no skeleton animation, and the request is not kept for later.
void Loop(platform::GLoader3D* loader, const std::string& animation) {
  if (loader && loader->Animation()) loader->Animation()->state().SetAnimation(0, animation, true);
}

// Mirrored (-1) or as drawn (1), keeping the vertical scale.
void Face(platform::GObject* object, float x) {
  if (object) object->SetScale(x, object->ScaleY());
}

// Unlike std::clamp this has no precondition that lo is at most hi. With a range of 80 to 1840, a
// value of 5 gives 80 and 1000 stays 1000.
float ClampAxis(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace detail_HouseKeeperRoleDialog

using namespace detail_HouseKeeperRoleDialog;

// ---- HouseKeeperDragItem ----

void HouseKeeperDragItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperDragItem>(); });
}

// The item is both the object that holds the fields and the root they are looked up in.
void HouseKeeperDragItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([this](platform::EventContext&) { OnClickRole(); });
}

void HouseKeeperDragItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("redDot", redDot);
  f.Controller("_state", _state);
  f.Control("_smallRole", _smallRole, "GComponent");
  f.Control("_tipsLeft", _tipsLeft, "GComponent");
  f.Control("_tipsRight", _tipsRight, "GComponent");
  f.Controller("_tipsState", _tipsState);
  f.Control("_name", _name, "GTextField");
}

// While the entrance is locked nothing is redrawn, so a figure that OnShow hid stays hidden.
void HouseKeeperDragItem::Refresh() {
  if (EntranceOpen()) Assign();
}

void HouseKeeperDragItem::SetRedDot(bool value) { platform::uitk::SelectPage(redDot, value ? 1 : 0); }

void HouseKeeperDragItem::FireAction() { core::Log::Error("[HouseKeeperDragItem] FireAction is not supported"); }

platform::GLoader3D* HouseKeeperDragItem::SmallRole() const {
  return _smallRole ? dynamic_cast<platform::GLoader3D*>(_smallRole->GetChild("smallRole")) : nullptr;
}

bool HouseKeeperDragItem::IsMirrored() const { return _smallRole && _smallRole->ScaleX() < 0; }

void HouseKeeperDragItem::Assign() {
  // During a drag or a trip home the big figure is on screen instead. Showing the small one here
  // would put two on screen, so the play flag holds it back until the trip ends.
  if (!_isPlay) SetVisible(true);
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  if (const config::HousekeeperSkin* skin = HouseKeeperSkinViewHelper::GetCurSkinCfg(*agent)) {
    if (platform::GLoader3D* role = SmallRole()) ui::UIHelper::LoadSpineModel(role, skin->QModel1, 1).Forget();
    if (_name) _name->SetText(skin->Name);
    CheckIsFirstUnlock();
  }
  // Runs after the greeting on purpose: when records are held, the report text and page replace
  // whatever the greeting has just set.
  const auto& records = agent->Get<HouseKeeperReportData>().GetRecords();
  if (records && !records->empty()) Report();
}

// Both side bubbles get the text, so a later switch of the bubble page needs no new text.
void HouseKeeperDragItem::SetTips(const std::string& text) {
  for (platform::GComponent* tips : {_tipsLeft, _tipsRight}) {
    if (auto* desc = tips ? dynamic_cast<platform::GTextField*>(tips->GetChild("desc")) : nullptr) desc->SetText(text);
  }
}

void HouseKeeperDragItem::CheckIsFirstUnlock() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  const auto seen = agent->Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueHouseKeeperSeeTime, 0);
  if (seen >= 1) return;
  // Opens the bubble only from the closed page 0; one that is already open keeps its page and just
  // gets the new text.
  if (_tipsState && _tipsState->PageCount() > 1 && _tipsState->SelectedIndex() == 0) _tipsState->SetSelectedIndex(1);
  SetTips(player::UITextHelper::GetStr("HouseKeeperFirstSee"));
  // Sent on every redraw until the value comes back in a push.
  player::PlayerValueDataHelper::SendPlayerValueSetRequest(*agent, pbproto::PlayerValueType::PlayerValueHouseKeeperSeeTime, 0, 1);
}

void HouseKeeperDragItem::Report() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  const auto& records = agent->Get<HouseKeeperReportData>().GetRecords();
  if (!records || records->empty()) return;
  SetTips(core::CompositeFormat::Format(player::UITextHelper::GetStr("HouseKeeperCoachTips"), records->back().coachIdx()));
  // The mirrored test comes first because a figure docked on the right is both mirrored and
  // docked: it needs page 4, not 3. Docked on the left gives 3, undocked gives 1.
  platform::uitk::SelectPage(_tipsState, IsMirrored() ? 4 : (_isAdsorption ? 3 : 1));
}

void HouseKeeperDragItem::SetNormalState() {
  // Cleared before SetRoleLeft, which reads the flag to choose between bubble pages 1 and 3.
  _isAdsorption = false;
  SetRoleLeft();
  platform::uitk::SelectPage(_state, 0);
  SetSpine("idle");
}

// Leaves the facing and the bubble page to the caller, who follows with SetRoleLeft or
// SetRoleRight. SetRoleLeft must come after this, as it reads the docked flag set here.
void HouseKeeperDragItem::SetAdsorptionState() {
  platform::uitk::SelectPage(_state, 1);
  SetSpine("idle02");
  _isAdsorption = true;
}

void HouseKeeperDragItem::SetRoleLeft() {
  if (_smallRole) _smallRole->SetScale(1, _smallRole->ScaleY());
  // Page 0 is the closed bubble; turning the figure moves an open bubble to the matching side but
  // does not open a closed one.
  if (_tipsState && _tipsState->SelectedIndex() != 0) platform::uitk::SelectPage(_tipsState, _isAdsorption ? 3 : 1);
}

void HouseKeeperDragItem::SetRoleRight() {
  if (_smallRole) _smallRole->SetScale(-1, _smallRole->ScaleY());
  if (_tipsState && _tipsState->SelectedIndex() != 0 && _tipsState->PageCount() > 4) _tipsState->SetSelectedIndex(4);
}

void HouseKeeperDragItem::SetSpine(const std::string& animation) {
  platform::GLoader3D* role = SmallRole();
  platform::SkeletonAnimation* skeleton = role ? role->Animation() : nullptr;
  if (!skeleton) return;
  skeleton->state().ClearTracks();
  skeleton->state().SetAnimation(0, animation, true);
  skeleton->Update(platform::Time::DeltaTime());  // the new pose shows at once
}

void HouseKeeperDragItem::OnClickRole() {
  core::GameAgentBase* agent = Agent();
  // Asks whether a report list is held, not whether it has entries: an empty list already selects
  // the second good, although it shows no bubble.
  const bool reports = agent && agent->Get<HouseKeeperReportData>().GetRecords().has_value();
  const std::string goods = reports ? config::ClientParameterTable::HouseKeeperPayStoreGoodId2
                                    : config::ClientParameterTable::HouseKeeperPayStoreGoodId1;
  ui::UIHelper::OpenDialog<HouseKeeperDialog>("HouseKeeperDialog", std::any(goods)).Forget();
  platform::uitk::SelectPage(_tipsState, 0);
}

// ---- HouseKeeperRoleDialog ----

void HouseKeeperRoleDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_houseKeeper", _houseKeeper, "HouseKeeperDragItem");
  f.Control("_left", _left, "GLoader");
  f.Control("_right", _right, "GLoader");
  f.Control("_bottom", _bottom, "GLoader");
  f.Control("_bornPos", _bornPos, "GLoader");
  f.Control("_role", _role, "GLoader3D");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> HouseKeeperRoleDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::HousekeeperTable, config::HousekeeperSkinTable>();
  co_return true;
}

void HouseKeeperRoleDialog::InitComponent() {
  UIDialog::InitComponent();
  // The controls are children of the widget, so the fields are looked up with it as root. The drag
  // handlers below are attached to the pointers this fills in.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // Both figures can be grabbed, the big one also in the middle of its trip home. They share the
  // start and end handlers but not the move handler, since each gets its position from a different
  // source.
  for (platform::GObject* dragged : {static_cast<platform::GObject*>(_houseKeeper), static_cast<platform::GObject*>(_role)}) {
    if (!dragged) continue;
    dragged->SetDraggable(true);
    dragged->OnDragStart().Add([this](platform::EventContext&) { OnDragStart(); });
    dragged->OnDragEnd().Add([this](platform::EventContext&) { OnDragEnd(); });
  }
  if (_houseKeeper) _houseKeeper->OnDragMove().Add([this](platform::EventContext&) { OnDragMove(); });
  if (_role) _role->OnDragMove().Add([this](platform::EventContext&) { OnDragMove1(); });
}

void HouseKeeperRoleDialog::OnShow() {
  UIDialog::OnShow();
  core::GameAgentBase* agent = Agent();
  const config::HousekeeperSkin* skin = agent ? HouseKeeperSkinViewHelper::GetCurSkinCfg(*agent) : nullptr;
  if (_role && skin) ui::UIHelper::LoadSpineModel(_role, skin->QModel1, 1).Forget();
  if (!_houseKeeper) return;
  _houseKeeper->SetVisible(EntranceOpen());
  auto entrance = Entrance();
  // BindButton is given a shared_ptr, which the raw field can only supply through
  // shared_from_this.
  auto self = std::dynamic_pointer_cast<HouseKeeperDragItem>(_houseKeeper->shared_from_this());
  if (entrance && self) entrance->BindButton(self);
}

void HouseKeeperRoleDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = Agent();
  // Polled on each update, and only the bubble is redrawn; the model and the name stay as Assign
  // left them.
  if (agent && _houseKeeper && agent->Get<HouseKeeperReportData>().IsDirty()) _houseKeeper->Report();
}

void HouseKeeperRoleDialog::OnClickMask() {
  UIDialog::OnClickMask();
  Close();
}

void HouseKeeperRoleDialog::OnClose() {
  // The tween callbacks capture a bare this, so the tween is killed before the dialog goes away.
  StopTween();
  UIDialog::OnClose();
}

void HouseKeeperRoleDialog::StopTween() {
  if (_tweener) _tweener->Kill();
  _tweener.reset();
}

void HouseKeeperRoleDialog::PlayRole(const std::string& animation) { Loop(_role, animation); }

// Keeps a centre point at least half the small figure's size from each scene border. With a 100 ×
// 160 figure in the 886 × 1920 scene, x stays within 50 to 836 and y within 80 to 1840. The max
// keeps the upper bound from going negative.
platform::Vector2 HouseKeeperRoleDialog::Clamp(platform::Vector2 p) const {
  const float w = _houseKeeper ? _houseKeeper->Width() : 0;
  const float h = _houseKeeper ? _houseKeeper->Height() : 0;
  return {ClampAxis(p.x, w / 2, std::max(0.0f, _sceneX - w / 2)), ClampAxis(p.y, h / 2, std::max(0.0f, _sceney - h / 2))};
}

platform::Vector2 HouseKeeperRoleDialog::Pointer(const platform::GObject* space) const {
  // Follows the finger that holds the small figure, else the one that holds the big figure, else
  // touch 0. With a null space the result stays in stage coordinates.
  const int touch = _houseKeeper && _houseKeeper->IsDragging() ? _houseKeeper->DragTouchId()
                    : _role && _role->IsDragging()             ? _role->DragTouchId()
                                                               : 0;
  auto [x, y] = platform::Stage::Inst().TouchPosition(touch);
  return space ? widget::GTweenerTool::GlobalToLocal(space, {x, y}) : platform::Vector2{x, y};
}

void HouseKeeperRoleDialog::OnDragStart() {
  // Comes first, so that a running trip home no longer moves the big figure against the finger.
  StopTween();
  if (_role) {
    PlayRole("shift_loop");
    _role->SetVisible(true);
  }
  if (_houseKeeper) {
    _houseKeeper->SetSpine("idle");
    _houseKeeper->SetVisible(false);
    // From here until the drop is settled, Assign must not show the small figure again.
    _houseKeeper->SetPlayState(true);
  }
}

void HouseKeeperRoleDialog::OnDragMove() {
  if (!_role || !_houseKeeper) return;
  // The walk home leaves the big figure mirrored, so its facing is reset here.
  Face(_role, 1);
  // The toolkit drags the hidden small figure; the big one copies its position, held inside the
  // scene.
  const platform::Vector2 p = Clamp({_houseKeeper->X(), _houseKeeper->Y()});
  _role->SetXY(p.x, p.y);
}

void HouseKeeperRoleDialog::OnDragMove1() {
  if (!_role) return;
  const platform::Vector2 p = Clamp(Pointer(_widget));
  _role->SetXY(p.x, p.y);
}

bool HouseKeeperRoleDialog::CheckCollision(const platform::GObject* area, const platform::GObject* role, platform::Vector2 p) {
  if (!area || !role) return false;
  // Positions refer to the pivot, so the top left corner is worked out first. A role 100 wide with
  // pivot 0.5 at x 300 spans 250 to 350.
  const float rx = p.x - role->Width() * role->PivotX(), ry = p.y - role->Height() * role->PivotY();
  const float ax = area->X() - area->Width() * area->PivotX(), ay = area->Y() - area->Height() * area->PivotY();
  return rx < ax + area->Width() && ax < rx + role->Width() && ry < ay + area->Height() && ay < ry + role->Height();
}

void HouseKeeperRoleDialog::OnDragEnd() {
  StopTween();
  const platform::Vector2 p = Pointer(Content.get());
  // Tested before the side areas, so a drop that touches both the bottom and an edge goes home
  // instead of docking.
  if (CheckCollision(_bornPos, _role, p) || CheckCollision(_bottom, _role, p)) {
    SetBackToBornPos();
    return;
  }
  const float h = _houseKeeper ? _houseKeeper->Height() : 0;
  // Only the height is needed, as docking sets x itself.
  const float y = ClampAxis(p.y, h / 2, _sceney - h / 2);
  if (CheckCollision(_left, _role, p)) {
    SetAdsorptionState(true, y);
    return;
  }
  if (CheckCollision(_right, _role, p)) {
    SetAdsorptionState(false, y);
    return;
  }
  if (!_role || !_bornPos) {
    SetBackToBornPos();
    return;
  }
  // Home by air: up or down to the home spot's height, a landing, then the walk home.
  Face(_role, 1);
  PlayRole("shift_fly");
  _tweener = platform::GTween::To(_role->Y(), _bornPos->Y(), kFlySeconds);
  // A tween of a single number delivers it in v.x, so v.x is a height here and the figure's own x
  // stays unchanged.
  _tweener->OnUpdate([this](platform::Vector2 v) {
    if (_role) _role->SetXY(_role->X(), v.x);
  });
  _tweener->OnComplete([this] {
    PlayRole("shift_end");
    // Each stage stores its tween in the same slot, so StopTween reaches whichever one is running.
    // The whole trip takes 1.5 + 0.67 + 1.5 = 3.67 seconds.
    _tweener = platform::GTween::DelayedCall(kLandSeconds, [this] {
      if (!_role || !_bornPos) return;
      Face(_role, -1);
      PlayRole("walk");
      _tweener = platform::GTween::To(platform::Vector2{_role->X(), _role->Y()}, platform::Vector2{_bornPos->X(), _bornPos->Y()},
                                      kWalkSeconds);
      _tweener->OnUpdate([this](platform::Vector2 v) {
        if (_role) _role->SetXY(v.x, v.y);
      });
      _tweener->OnComplete([this] { SetBackToBornPos(); });
    });
  });
}

// Ends both the immediate return and the walk home. Without a home spot the small figure reappears
// where it was.
void HouseKeeperRoleDialog::SetBackToBornPos() {
  if (_role) _role->SetVisible(false);
  if (!_houseKeeper) return;
  _houseKeeper->SetVisible(true);
  if (_bornPos) _houseKeeper->SetXY(_bornPos->X(), _bornPos->Y());
  _houseKeeper->SetNormalState();
  _houseKeeper->SetPlayState(false);
}

void HouseKeeperRoleDialog::SetAdsorptionState(bool isLeft, float y) {
  if (_houseKeeper) {
    _houseKeeper->SetVisible(true);
    // Must precede SetRoleLeft, which picks the docked bubble page from the flag this sets.
    _houseKeeper->SetAdsorptionState();
    if (isLeft) {
      _houseKeeper->SetXY(0, y);
      _houseKeeper->SetRoleLeft();
    } else {
      _houseKeeper->SetXY(static_cast<float>(_sceneX), y);
      _houseKeeper->SetRoleRight();
    }
    _houseKeeper->SetPlayState(false);
  }
  if (_role) _role->SetVisible(false);
}

}  // namespace home
