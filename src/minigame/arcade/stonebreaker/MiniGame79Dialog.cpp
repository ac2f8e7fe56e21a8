/*
 * Keeps the running game in a queue of layer states whose front is the layer being hit, and
 * mirrors it in a list where child i shows layer i. The frame update drains the front layer's
 * time, while the button lowers its hit count. The last hit starts a chain of transition callbacks
 * that ends by erasing the front state and redrawing the list. A breaking flag holds back both
 * clock and taps during that chain, and a game-over flag stops them for good once a result is
 * decided.
 */
#include "minigame/arcade/stonebreaker/MiniGame79Dialog.h"

#include <algorithm>

#include "config/MiniGameAwardTable.h"
#include "core/CompositeFormat.h"
#include "data/TableHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace minigame::mg79 {

namespace detail_MiniGame79Dialog {
// Plays the transition and runs `then` at its end; a missing transition runs nothing.
void PlayOrStop(platform::Transition* transition, std::function<void()> then) {
  if (transition) transition->Play(std::move(then));
}
}  // namespace detail_MiniGame79Dialog

// ---- MiniGame79Stone ----

MiniGame79Stone::~MiniGame79Stone() { StopHitFx(); }

void MiniGame79Stone::DescribeFields(ui::BindFieldList& f) {
  f.Control("_stone", _stone, "GLoader");
  f.Controller("state", _state);
  f.Controller("state2", _state2);
}

void MiniGame79Stone::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void MiniGame79Stone::Dispose() {
  StopHitFx();
  platform::GComponent::Dispose();
}

// Page 1 serves for cracked and broken alike. A controller without that page keeps the page it
// has.
void MiniGame79Stone::SetBroken(bool broken) {
  const int page = broken ? 1 : 0;
  if (_state2 && page < _state2->PageCount()) _state2->SetSelectedIndex(page);
}

void MiniGame79Stone::SetLayerState(int layerIndex) {
  if (_state && layerIndex >= 0 && layerIndex < _state->PageCount()) _state->SetSelectedIndex(layerIndex);
}

void MiniGame79Stone::BindProgress(int totalHits) {
  TotalRequiredHits = RemainingHits = totalHits;
  SetBroken(false);
}

// The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when its
// bounds are reversed.
void MiniGame79Stone::SetRemainingHits(int remainingHits) {
  RemainingHits = std::clamp(remainingHits, 0, std::max(TotalRequiredHits, 0));
}

// Needed before the stone goes away, because the tween's completion callbacks write to this
// object. The null pointer is also what HitFxRunning reads as idle.
void MiniGame79Stone::StopHitFx() {
  if (_hitFxTweener) _hitFxTweener->Kill(false);
  _hitFxTweener = nullptr;
}

// Shrinks the loader to 0.95 and returns it to 1, each half taking 0.1 s. The start is the current
// scale, so a hit during a running effect goes on from there without a jump.
void MiniGame79Stone::PlayHitFx() {
  StopHitFx();
  if (!_stone) return;
  const double half = HitFxDuration / 2;
  const std::weak_ptr<platform::GObject> weak = _stone->weak_from_this();
  auto apply = [weak](platform::Vector2 s) {
    if (auto stone = weak.lock()) stone->SetScale(s.x, s.y);
  };
  _hitFxTweener =
      platform::GTween::To(platform::Vector2(_stone->ScaleX(), _stone->ScaleY()), platform::Vector2(0.95f, 0.95f), half);
  _hitFxTweener->SetEase(platform::EaseType::QuadOut).OnUpdate(apply);
  // The second half takes over the same member, so StopHitFx reaches whichever half is running.
  _hitFxTweener->OnComplete([this, apply, half] {
    _hitFxTweener = platform::GTween::To(platform::Vector2(0.95f, 0.95f), platform::Vector2(1, 1), half);
    _hitFxTweener->SetEase(platform::EaseType::QuadIn).OnUpdate(apply);
    _hitFxTweener->OnComplete([this] { _hitFxTweener = nullptr; });
  });
}

void MiniGame79Stone::PlayBreakAnimation(std::function<void()> onComplete) {
  platform::Transition* second = GetTransition("t1");
  detail_MiniGame79Dialog::PlayOrStop(GetTransition("t0"), [second, onComplete = std::move(onComplete)] {
    detail_MiniGame79Dialog::PlayOrStop(second, [onComplete] {
      if (onComplete) onComplete();
    });
  });
}

// ---- MiniGame79Dialog ----

MiniGame79Dialog::MiniGame79Dialog() : _layerConfigs{{5, 5.0f}, {6, 5.0f}, {7, 5.0f}, {8, 6.0f}, {10, 7.0f}} {}

platform::Task<bool> MiniGame79Dialog::WaitReady() {
  if (!config::MiniGameAwardTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::MiniGameAwardTable>();
  co_return true;
}

void MiniGame79Dialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_level", _level, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_btnHit", _btnHit, "GButton");
  ArcadeGameDialog::DescribeFields(f);
}

void MiniGame79Dialog::InitComponent() {
  ArcadeGameDialog::InitComponent();
  // Must come before the code below, which works on _list and _btnHit.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetDefaultItem(MiniGame79Stone::kUrl);
    _list->SetItemRenderer([this](int index, platform::GObject* obj) { OnRenderStone(index, obj); });
  }
  if (_btnHit) hitClickId_ = _btnHit->OnClick().Add([this](platform::EventContext&) { OnStoneClicked(); });
}

// The level comes in counted from zero: 2 gives _curLevel 3.
void MiniGame79Dialog::Assign(std::int32_t gameId, std::int32_t level) {
  AssignLevel(gameId, level, _level);
  _curLevel = level + 1;
  StartLevel();
}

// Each layer starts with its full hits and time, 5 hits in 5 s for the first and 36 hits over all
// five.
void MiniGame79Dialog::StartLevel() {
  _isGameOver = false;
  _isLayerBreaking = false;
  _hitCooldownTimer = 0;
  _layers.clear();
  for (const MiniGame79LayerConfig& cfg : _layerConfigs) _layers.push_back({cfg, cfg.RequiredHits, cfg.TimeLimit});
  RedrawList();
  SetCurrentLayer();
}

void MiniGame79Dialog::RedrawList() {
  if (!_list) return;
  _list->SetNumItems(static_cast<int>(_layers.size()));
  _list->RefreshVirtualList();
}

// Clearing the flag is what lets the clock and the taps run again after a break.
void MiniGame79Dialog::SetCurrentLayer() {
  _isLayerBreaking = false;
  if (!_layers.empty()) UpdateText(_layers[0].RemainingTime, _layers[0].RemainingHits);
}

void MiniGame79Dialog::UpdateText(float time, int count) {
  if (!_text) return;
  _text->SetVar("time", core::CompositeFormat::Format("{0:0.0}", time));
  _text->SetVar("count", std::to_string(count));
  _text->FlushVars();
}

MiniGame79Stone* MiniGame79Dialog::StoneAt(int index) const {
  if (!_list || index < 0 || index >= _list->NumChildren()) return nullptr;
  return dynamic_cast<MiniGame79Stone*>(_list->GetChildAt(index));
}

// A stone may have shown another layer before, so its whole look is set again, including the alpha
// that BreakLayer turned to 0. BindProgress has to precede SetRemainingHits, which clamps to the
// total: a stone still bound to 5 would cut a layer of 6 hits down to 5.
void MiniGame79Dialog::OnRenderStone(int index, platform::GObject* obj) {
  auto* stone = dynamic_cast<MiniGame79Stone*>(obj);
  if (!stone || index < 0 || index >= static_cast<int>(_layers.size())) return;
  const MiniGame79LayerState& layer = _layers[static_cast<std::size_t>(index)];
  if (stone->TotalRequiredHits != layer.Config.RequiredHits) stone->BindProgress(layer.Config.RequiredHits);
  stone->SetAlpha(1);
  stone->SetScale(1, 1);
  stone->SetBroken(false);
  stone->SetLayerState(index);
  stone->SetRemainingHits(layer.RemainingHits);
}

// The cool-down drains even while a layer breaks, though the layer's clock stands. With 20 ms
// frames it goes 0.05, 0.03, 0.01, 0, so the third frame after a hit frees the button.
void MiniGame79Dialog::OnUpdate() {
  ArcadeGameDialog::OnUpdate();
  if (_isGameOver || IsClosed()) return;
  const float dt = platform::Time::DeltaTime();
  _hitCooldownTimer = std::max(0.0f, _hitCooldownTimer - dt);
  CheckGameResult(dt);
}

void MiniGame79Dialog::CheckGameResult(float dt) {
  if (_isLayerBreaking || _layers.empty()) return;
  MiniGame79LayerState& layer = _layers[0];
  layer.RemainingTime -= dt;
  UpdateText(layer.RemainingTime, layer.RemainingHits);
  if (layer.RemainingTime <= 0) {
    // The time is pinned to 0 and the text shows 0 hits, but the layer keeps its real count.
    layer.RemainingTime = 0;
    UpdateText(0, 0);
    ShowResultPanel(false);
  }
}

void MiniGame79Dialog::OnStoneClicked() {
  if (_isGameOver || _isLayerBreaking || _hitCooldownTimer > 0) return;
  HandleHit();
  _hitCooldownTimer = HitCooldownSeconds;
}

// The layer state decides and the stone only shows it. For 5 hits, the fourth leaves 1 and shows
// the crack; the fifth leaves 0, which selects the whole page until BreakLayer sets the broken one
// again in the same call.
void MiniGame79Dialog::HandleHit() {
  if (_layers.empty() || _layers[0].RemainingHits <= 0) return;
  MiniGame79LayerState& layer = _layers[0];
  layer.RemainingHits -= 1;
  if (MiniGame79Stone* stone = StoneAt(0)) {
    stone->SetRemainingHits(layer.RemainingHits);
    stone->SetBroken(layer.RemainingHits == 1);
    stone->PlayHitFx();
  }
  if (_widget)
    if (platform::Transition* hammer = _widget->GetTransition("Hammer")) hammer->Play();
  if (layer.RemainingHits <= 0) BreakLayer();
}

void MiniGame79Dialog::BreakLayer() {
  // Set before any animation, so a layer whose last hit has landed can't run out of time.
  _isLayerBreaking = true;
  MiniGame79Stone* stone = StoneAt(0);
  if (!stone) return;  // nothing to animate: the layer stays breaking
  stone->SetBroken(true);
  stone->PlayBreakAnimation([this] {
    // The dialog may have closed while the break was playing.
    if (_isGameOver || IsClosed()) return;
    if (MiniGame79Stone* top = StoneAt(0)) top->SetAlpha(0);
    // The old top stone is still child 0, only hidden, so the others take the look of the place
    // they are about to move into: child 1 gets page 0.
    for (int i = 1; _list && i < _list->NumChildren(); ++i)
      if (MiniGame79Stone* s = StoneAt(i)) s->SetLayerState(i - 1);
    platform::Transition* move = _widget ? _widget->GetTransition("Move") : nullptr;
    detail_MiniGame79Dialog::PlayOrStop(move, [this] {
      if (!IsClosed()) RemoveLayer();
    });
  });
}

// Erasing the front shifts the rest down by one, which makes the next layer index 0 for the list,
// the clock and the hits.
void MiniGame79Dialog::RemoveLayer() {
  if (_layers.empty()) return;
  _layers.erase(_layers.begin());
  if (_layers.empty()) {
    ShowResultPanel(true);
    return;
  }
  RedrawList();
  SetCurrentLayer();
  if (_widget)
    if (platform::Transition* t1 = _widget->GetTransition("t1")) t1->Play();
}

void MiniGame79Dialog::ShowResultPanel(bool isWin) {
  // Set ahead of the delayed panel, so taps and clock stop at once and not 0.6 s later.
  _isGameOver = true;
  Finish(isWin, ResultDelay::Tween(ResultDelaySeconds));
}

void MiniGame79Dialog::OnClose() {
  ArcadeGameDialog::OnClose();
  if (_btnHit && hitClickId_) _btnHit->OnClick().Remove(hitClickId_);
  hitClickId_ = 0;
}

// OnRenderStone skips items of another class, so this has to run before the list creates its
// stones.
void RegisterMiniGame79Items() {
  platform::UIObjectFactory::SetPackageItemExtension(MiniGame79Stone::kUrl, [] { return std::make_shared<MiniGame79Stone>(); });
}

}  // namespace minigame::mg79
