/*
 * Runs one tutorial step at a time on top of the screen. Assign stores the step, places the
 * frames, hand and bubble, and connects the taps; OnUpdate then measures the target each frame and
 * moves everything along. A tap arrives at TargetClick or NormalGuideClick, which undo the
 * connections before FinishGuide hands control back to GuideUIHelper. _isPreview is true while a
 * step waits for its tap and gates both the following and the clean-up on close. Widgets are held
 * weakly, so a target may vanish at any moment. GuideDialog at the end is independent of all this.
 */
#include "quest/guide/GuideStrong.h"

#include <algorithm>
#include <cmath>

#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "data/params/QuestGuide.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "ui/UIHelper.h"

namespace quest {

namespace detail_GuideStrong {

constexpr float kSameSquared = 9.9999994e-11f;

// Compares squared lengths, which saves the root: the limit matches a distance of about 0.00001,
// so float noise does not count as movement.
bool Differs(platform::Vector2 a, platform::Vector2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy >= kSameSquared;
}

// An exact test, because a cached size or position of exactly zero serves as the mark for "nothing
// cached".
bool IsZero(platform::Vector2 v) { return v.x == 0 && v.y == 0; }

// Pages out of range and the page already selected are ignored, which lets NeedShow run every
// frame without setting the controller again.
void ShowPage(platform::Controller* controller, int page) {
  if (controller && page >= 0 && page < controller->PageCount() && controller->SelectedIndex() != page) {
    controller->SetSelectedIndex(page);
  }
}

// A point of `obj`'s local space in stage coordinates (positions and scales of the chain).
platform::Vector2 ToStage(const platform::GObject& obj, platform::Vector2 local) {
  platform::Vector2 p = local;
  // Walks from the inside out, scaling before adding the position. Local x 10 in an object at 100
  // with scale 2 gives 120; a parent at 50 with scale 1 makes that 170.
  for (const platform::GObject* o = &obj; o; o = o->Parent()) {
    p = {o->X() + p.x * o->ScaleX(), o->Y() + p.y * o->ScaleY()};
  }
  return p;
}

float StageScaleX(const platform::GObject& obj) {
  float s = 1;
  for (const platform::GObject* o = &obj; o; o = o->Parent()) s *= o->ScaleX();
  return s;
}
float StageScaleY(const platform::GObject& obj) {
  float s = 1;
  for (const platform::GObject* o = &obj; o; o = o->Parent()) s *= o->ScaleY();
  return s;
}

// A tap on the widget as the player makes it: a button through its own click, any other
// widget through its click listeners.
void FireClick(platform::GObject& target) {
  if (auto* button = dynamic_cast<platform::GButton*>(&target)) {
    button->FireClick();
    return;
  }
  // Listeners get the widget as both sender and initiator, since no real touch stands behind this
  // event.
  platform::EventContext context;
  context.sender = context.initiator = &target;
  target.OnClick().Call(context);
}

}  // namespace detail_GuideStrong

using namespace detail_GuideStrong;

void GuideStrong::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_strong", _strong);
  f.Control("_windows", _windows);
  f.Control("_windows2", _windows2);
  f.Control("_background", _background);
  f.Control("_background3", _background3);
  f.Control("_back2Mask", _back2Mask);
  f.Control("_hand", _hand);
  f.Wrap("_guideContent", _guideContent);
  f.Wrap("_guideTip1", _guideTip1);
  UIDialog::DescribeFields(f);
}

void GuideStrong::InitComponent() {
  if (_hand) ui::UIHelper::LoadSpineModel(_hand, config::ClientParameterTable::GuideHandSpine, 0).Forget();
  // The box's resting place, taken before SetText first shifts it. Offsets are added to this and
  // not to the current position, so repeated steps do not drift.
  if (_guideContent && _guideContent->Content()) {
    _contentPos = {_guideContent->Content()->X(), _guideContent->Content()->Y()};
  }
}

void GuideStrong::Assign(const std::shared_ptr<platform::GObject>& target, const std::shared_ptr<platform::GObject>& sourceTarget,
                         std::int32_t isStrong, float tweenTime, config::GuideOpenActionType type) {
  // A target left from a step that ended another way gives up its tap handler first.
  DropTargetClick();
  // The fields must be set before ShowTween and SetClick, which read them. isStrong picks the
  // style: 1 passes a mask tap on to the target, 2 hides the hand, 3 frames the full rectangle.
  _target = target;
  _sourceTarget = sourceTarget;
  _isStrong = isStrong;
  _tweenTime = tweenTime;
  _type = type;
  _isPreview = true;
  ShowPage(_state, 0);
  ShowTween();
  SetClick();
}

// With no target even isStrong 1 ends on a mask tap, because SetClick has nothing to pass the tap
// on to.
void GuideStrong::AssignEmpty(std::int32_t isStrong, float tweenTime, config::GuideOpenActionType type) {
  Assign(nullptr, nullptr, isStrong, tweenTime, type);
}

void GuideStrong::SetStrongType(std::int32_t strong) { ShowPage(_strong, strong); }

void GuideStrong::SetText(const std::string& content, std::int32_t guideType, const std::vector<float>& pos) {
  // Both texts are hidden first, so nothing from the previous step stays and empty content shows
  // neither. Type 2 uses the fixed box, any other type the bubble, whose position comes from
  // PlaceAt.
  if (_guideContent) _guideContent->SetVisible(false);
  if (_guideTip1) _guideTip1->SetVisible(false);
  if (guideType != 2) {
    if (_guideTip1 && !content.empty()) {
      _guideTip1->SetVisible(true);
      _guideTip1->ShowContent(content);
    }
    return;
  }
  if (!_guideContent || content.empty()) return;
  _guideContent->SetVisible(true);
  _guideContent->ShowContent(content);
  if (auto* box = _guideContent->Content()) {
    if (pos.size() >= 2) {
      box->SetXY(_contentPos.x + pos[0], _contentPos.y + pos[1]);
    } else {
      box->SetXY(_contentPos.x, _contentPos.y);
    }
  }
}

int GuideStrong::MaskAlpha(float transparency) {
  // Zero or less becomes 0.01, so the mask keeps a trace of colour: 2.55 rounds to 3. In the
  // default rounding mode halves go to the even number, hence 127.5 gives 128 but 178.5 gives 178.
  const float t = transparency <= 0 ? 0.01f : transparency;
  return static_cast<int>(std::nearbyint(std::min(t, 1.0f) * 255.0f));
}

void GuideStrong::SetTransparency(float transparency) {
  // The opacity passes through a whole byte and back, so 0.7 is drawn as 178/255.
  const platform::UIColor fill{0, 0, 0, static_cast<float>(MaskAlpha(transparency)) / 255.0f};
  for (platform::GGraph* graph : {_background, _background3}) {
    if (graph) graph->DrawRect(graph->Width(), graph->Height(), 0, platform::UIColor{}, fill);
  }
}

void GuideStrong::NeedShow(bool show) { ShowPage(_state, show ? 0 : 1); }

GuideStrong::Rect GuideStrong::TargetRect(const platform::GObject& target, bool building) const {
  const float w = target.Width(), h = target.Height();
  // When the pivot is the anchor, the widget's position marks its pivot and the top left corner
  // lies before it: a 200 x 80 widget with pivot 0.5, 0.5 starts at (-100, -40).
  const platform::Vector2 origin =
      target.PivotAsAnchor() ? platform::Vector2{-target.PivotX() * w, -target.PivotY() * h} : platform::Vector2{};
  const platform::GObject* content = Content.get();
  const platform::Vector2 contentAt = content ? ToStage(*content, {}) : platform::Vector2{};
  const float csx = content ? StageScaleX(*content) : 1, csy = content ? StageScaleY(*content) : 1;
  // Goes up to the stage and down into the overlay's content, dividing by the content's total
  // scale. Converting two opposite corners below thus gives a size with the scales of both chains
  // applied, unlike the building case, which keeps the raw width and height.
  auto toContent = [&](platform::Vector2 p) {
    const platform::Vector2 s = ToStage(target, p);
    return platform::Vector2{(s.x - contentAt.x) / csx, (s.y - contentAt.y) / csy};
  };
  Rect rect;
  if (building) {
    // HUD items of the base screen already stand where the base camera shows their building.
    rect.centre = toContent({w / 2, h / 2});
    rect.size = {w, h};
    return rect;
  }
  const platform::Vector2 a = toContent(origin);
  const platform::Vector2 b = toContent({origin.x + w, origin.y + h});
  rect.size = {b.x - a.x, b.y - a.y};
  rect.centre = {(a.x + b.x) / 2, (a.y + b.y) / 2};
  return rect;
}

void GuideStrong::SizeFrames(platform::Vector2 size) {
  // Outside style 3 the frame is a square of the shorter side: 200 x 80 gives 80 x 80.
  const platform::Vector2 frame = _isStrong == 3 ? size : platform::Vector2{std::min(size.x, size.y), std::min(size.x, size.y)};
  for (platform::GComponent* w : {_windows, _windows2}) {
    if (w) w->SetSize(frame.x, frame.y);
  }
}

void GuideStrong::PlaceAt(platform::Vector2 at, float height) {
  if (_hand) _hand->SetXY(at.x, at.y);
  for (platform::GComponent* w : {_windows, _windows2}) {
    if (w) w->SetXY(at.x, at.y);
  }
  // Half the target's height plus a gap of 20 puts the bubble above it: centre 240 and height 80
  // give 180.
  if (_guideTip1 && _guideTip1->Content()) _guideTip1->Content()->SetXY(at.x, at.y - height / 2 - 20);
}

void GuideStrong::ShowTween() {
  // An earlier flight must end first, or its updates would keep dragging the frames towards the
  // old target.
  if (move_) {
    move_->Kill();
    move_.reset();
  }
  auto target = _target.lock();
  if (!target || target->IsDisposed()) {
    // No target: the frames shrink to nothing and the hand goes. The zero size also switches off
    // the size check in OnUpdate.
    for (platform::GComponent* w : {_windows, _windows2}) {
      if (w) {
        w->SetSize(0, 0);
        w->SetXY(_cachePos.x, _cachePos.y);
      }
    }
    _cacheSize = {};
    if (_hand) _hand->SetVisible(false);
    return;
  }
  if (_hand) _hand->SetVisible(_isStrong != 2);
  const bool building = _type == config::GuideOpenActionType::SlgCamp;
  const Rect rect = TargetRect(*target, building);
  // The building rule returns an unscaled size, so the height for the bubble is measured again by
  // the normal rule.
  rectHeight_ = building ? TargetRect(*target, false).size.y : rect.size.y;
  _cacheSize = rect.size;
  SizeFrames(rect.size);
  auto source = _sourceTarget.lock();
  if (!source || source->IsDisposed()) {
    _cachePos = rect.centre;
    PlaceAt(rect.centre, rectHeight_);
    return;
  }
  // With a source the frames start on it and fly to the target. _cachePos is not written here;
  // while it is zero, OnUpdate's position check does not cut the flight short.
  const platform::Vector2 start = TargetRect(*source, false).centre;
  PlaceAt(start, rectHeight_);
  const float height = rectHeight_;
  move_ = platform::GTween::To(start, rect.centre, _tweenTime);
  // The tween's callback holds the overlay weakly, so an update that comes after the overlay is
  // gone does nothing. The height is captured once and stays the same for the whole flight.
  std::weak_ptr<UIDialog> weak = weak_from_this();
  move_->OnUpdate([weak, height](platform::Vector2 p) {
    if (auto self = std::dynamic_pointer_cast<GuideStrong>(weak.lock())) self->PlaceAt(p, height);
  });
}

// Clears every click listener on these graphs, not just the ones added by SetClick.
void GuideStrong::ClearMaskClicks(bool withThird) {
  if (_background) _background->OnClick().Clear();
  if (_back2Mask) _back2Mask->OnClick().Clear();
  if (withThird && _background3) _background3->OnClick().Clear();
}

void GuideStrong::SetClick() {
  auto target = _target.lock();
  if (target) {
    // Owner and id are kept together so that DropTargetClick can remove exactly this handler, even
    // after _target has been reset or replaced.
    targetClickOwner_ = target;
    targetClickId_ = target->OnClick().Add([this](platform::EventContext&) { TargetClick(); });
  }
  ClearMaskClicks(true);
  // In a strong step the other two graphs stay without a handler, so taps there do nothing. A
  // strong step without a target falls through to the weak wiring.
  if (_isStrong == 1 && target) {
    if (_background) _background->OnClick().Add([this](platform::EventContext&) { StrongGuideClick(); });
    return;
  }
  for (platform::GGraph* graph : {_background, _back2Mask, _background3}) {
    if (graph) graph->OnClick().Add([this](platform::EventContext&) { NormalGuideClick(); });
  }
}

void GuideStrong::DropTargetClick() {
  // Id 0 means nothing is registered. The fields are reset afterwards, so calling this several
  // times does no harm.
  if (auto owner = targetClickOwner_.lock(); owner && targetClickId_ != 0) owner->OnClick().Remove(targetClickId_);
  targetClickOwner_.reset();
  targetClickId_ = 0;
}

void GuideStrong::StrongGuideClick() {
  // The simulated tap runs the widget's own action and also the handler from SetClick, so the step
  // ends through TargetClick.
  if (auto target = _target.lock()) FireClick(*target);
}

void GuideStrong::TargetClick() {
  if (!_target.lock()) return;
  // All of the step's state goes before FinishGuide, so whatever the runner assigns from there is
  // not wiped afterwards.
  _isPreview = false;
  DropTargetClick();
  ClearMaskClicks(false);
  _target.reset();
  _sourceTarget.reset();
  FinishGuide();
}

// Ends the step without firing the target's click, so the widget's own action does not run.
void GuideStrong::NormalGuideClick() {
  _isPreview = false;
  // The target's tap handler goes too, or that widget's next tap would end a later step.
  DropTargetClick();
  ClearMaskClicks(true);
  _target.reset();
  _sourceTarget.reset();
  FinishGuide();
}

void GuideStrong::FinishGuide() {
  // Zeroed caches tell OnUpdate that there is no placement to compare with; page 1 hides the
  // overlay before the runner takes over.
  _cacheSize = {};
  _cachePos = {};
  ShowPage(_state, 1);
  GuideUIHelper::FinishGuide();
}

void GuideStrong::OnUpdate() {
  if (!_isPreview) return;
  if (core::ISceneHelper::Current().GetCurSceneType() != core::SceneType::Home) {
    // Cleared before Close, so that OnClose does not reset the runner as well.
    _isPreview = false;
    DropTargetClick();
    Close();
    GuideUIHelper::ResetGuide();
    return;
  }
  NeedShow(GuideUIHelper::IsGuideDialogTop());
  auto target = _target.lock();
  if (!target || !Content) return;
  const bool building = _type == config::GuideOpenActionType::SlgCamp;
  if (!building) {
    const platform::GComponent* root = &platform::Stage::Inst().Root();
    const platform::GObject* o = target.get();
    // A target that is hidden, disposed or under such a parent keeps its last frame position.
    // Reaching null before the root means it is not on the stage at all. Targets of type SlgCamp
    // skip this test.
    for (; o && o != root; o = o->Parent()) {
      if (!o->Visible() || o->IsDisposed()) return;
    }
    if (!o) return;
  }
  const Rect rect = TargetRect(*target, false);
  if (Differs(rect.size, _cacheSize) && !IsZero(_cacheSize)) ResetPos();
  const platform::Vector2 centre = TargetRect(*target, building).centre;
  // A button moved to (500, 300) with size 200 x 80 has its centre at (600, 340), and the frames
  // jump there in this frame.
  if (Differs(centre, _cachePos) && !IsZero(_cachePos)) ResetPos();
}

void GuideStrong::ResetPos() {
  auto target = _target.lock();
  if (!target) return;
  const bool building = _type == config::GuideOpenActionType::SlgCamp;
  const Rect rect = TargetRect(*target, building);
  rectHeight_ = building ? TargetRect(*target, false).size.y : rect.size.y;
  // Storing the new values stops the next frame from seeing the same change again. The move is
  // immediate, without a tween.
  _cacheSize = rect.size;
  _cachePos = rect.centre;
  SizeFrames(rect.size);
  PlaceAt(_cachePos, rectHeight_);
}

void GuideStrong::OnClose() {
  // Closed while a step is shown (a scene load closing every dialog): that step can no longer
  // be tapped, so the runner goes idle and the group can start again.
  if (_isPreview) {
    _isPreview = false;
    GuideUIHelper::ResetGuide();
  }
  // The handler captures a bare this, and the widget can outlive the overlay, so it has to be
  // removed here.
  DropTargetClick();
  if (move_) move_->Kill();
}

void GuideDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_mask", _mask);
  f.Control("_skipBtn", _skipBtn);
  f.Control("_hand", _hand);
  f.Controller("_showTip", _showTip);
  UIDialog::DescribeFields(f);
}

void GuideDialog::InitComponent() {
  if (_skipBtn) _skipBtn->OnClick().Add([this](platform::EventContext&) { OnSkip(); });
}

// Position and size are applied as given, with no conversion between coordinate spaces. The text
// argument is ignored.
void GuideDialog::ShowTip(platform::Vector2 pt, platform::Vector2 size, const std::string&) {
  if (_mask) {
    _mask->SetXY(pt.x, pt.y);
    _mask->SetSize(size.x, size.y);
  }
  if (_hand) _hand->SetXY(pt.x, pt.y);
  // Page 1 is selected only if the controller has at least two pages; HideTip goes back to page 0.
  if (_showTip && _showTip->PageCount() > 1) _showTip->SetSelectedIndex(1);
}

void GuideDialog::HideTip() {
  if (_showTip && _showTip->PageCount() > 0) _showTip->SetSelectedIndex(0);
}

}  // namespace quest
