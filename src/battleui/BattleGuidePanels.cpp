/*
 * Runs the battle dialog's guide widgets by moving bound UI controls between controller pages and
 * timing the changes with tweens. The two panels are built by factories registered for their URLs,
 * so RegisterAll has to run before a loader is given those URLs. Each widget takes its world
 * through SetWorld first; Assgin, Assign and Update then read from it. GuideKunPanel holds one
 * pause on the world from Assign until DoneAll or its destructor. Tween callbacks hold weak
 * references, because a widget can be destroyed while its timer still runs.
 */
#include "battleui/BattleGuidePanels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/core/BattleWorld.h"
#include "battle/loot/GuideProcesses.h"
#include "battle/units/CameraSystem.h"
#include "battle/units/NpcSpawnHelper.h"
#include "battleui/BattleHudDialog.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "data/params/BattleUi.h"
#include "modes/ModeServices.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"

namespace battle {

namespace detail_BattleGuidePanels {

// Ignores a null controller and a page outside the range: with two pages, page 2 is dropped. A
// page that is already selected is not set again, so GuideKunItem::Update can call this on each
// update without reselecting.
void GuidePage(platform::Controller* c, std::int32_t page) {
  if (c && page >= 0 && page < c->PageCount() && c->SelectedIndex() != page) c->SetSelectedIndex(page);
}

// Quadratic ease-in-out of t in [0, 1].
float QuadInOut(float t) { return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2; }

// The object's origin in root coordinates.
platform::Vector2 GlobalOrigin(const platform::GObject& o) {
  // Starts from the object's own position and adds that of each ancestor. An object at x 10 in a
  // parent at x 100 under a root at 0 gives 110. Only positions are summed, not scale.
  platform::Vector2 p{o.X(), o.Y()};
  for (const platform::GComponent* c = o.Parent(); c; c = c->Parent()) {
    p.x += c->X();
    p.y += c->Y();
  }
  return p;
}

}  // namespace detail_BattleGuidePanels

using detail_BattleGuidePanels::GuidePage;

// ---- the guide hero's card -------------------------------------------------------------------------

void GuideHeroAppearPanel::RegisterAll() {
  // Registers both panels, so a single call covers either URL.
  platform::UIObjectFactory::SetPackageItemExtension(kUrl, [] { return std::make_shared<GuideHeroAppearPanel>(); });
  platform::UIObjectFactory::SetPackageItemExtension(GuideKunPanel::kUrl, [] { return std::make_shared<GuideKunPanel>(); });
}

void GuideHeroAppearPanel::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([this](platform::EventContext&) { OnClicked(); });
}

void GuideHeroAppearPanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon);
  f.Control("_desc", _desc);
  f.Control("_name", _name);
}

// Keeps a shared reference to the message the world holds at this moment, so a later change of
// guideMsg is not seen until the next call. Without a world the panel and its loader stay as they
// were.
void GuideHeroAppearPanel::Assgin(platform::GLoader* loader) {
  if (!_world) return;
  _data = _world->guideMsg;
  _loader = loader;
  DoOpen();
}

void GuideHeroAppearPanel::DoOpen() {
  if (_loader) _loader->SetVisible(true);
  if (!_data) return;
  if (_name) _name->SetText(_data->title);
  if (_desc) _desc->SetText(_data->desc);
  if (_icon) _icon->SetUrl(_data->icon);
  // Arms the tap: OnClicked ignores the card until the status is Opened.
  _data->status = GuideHeroAppearMsg::Status::Opened;
}

// Works once per opening, since a second tap finds the status at Close and returns before OnClose
// could run again.
void GuideHeroAppearPanel::OnClicked() {
  if (!_data || _data->status != GuideHeroAppearMsg::Status::Opened) return;
  _data->status = GuideHeroAppearMsg::Status::Close;
  // The battle may have ended while the card was up.
  if (_world && !_data->battleLifetime.IsCancellationRequested()) _data->OnClose(*_world.Get());
  if (_loader) _loader->SetVisible(false);
}

// ---- the flying reward -----------------------------------------------------------------------------

GuideKunPanel::~GuideKunPanel() {
  KillTweens();
  // Gives back the pause when the panel is destroyed before DoneAll, which would otherwise leave
  // the battle stopped.
  if (_paused && _world) _world->Resume();
}

// Forwards to the shared registration, so callers may use either class.
void GuideKunPanel::RegisterAll() { GuideHeroAppearPanel::RegisterAll(); }

void GuideKunPanel::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([this](platform::EventContext&) { BeginFly(); });
}

void GuideKunPanel::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_item", _item);
}

void GuideKunPanel::KillTweens() {
  if (_delay) _delay->Kill();
  if (_fly) _fly->Kill();
  _delay.reset();
  _fly.reset();
}

// The pointers to the target and the loader are kept without ownership until DoneAll, so both must
// outlive the flight.
void GuideKunPanel::Assign(platform::GObject* targetObj, float time, float flytime, platform::GLoader* loader) {
  _flytime = flytime;
  _canClicked = true;
  _target = targetObj;
  _loader = loader;
  // Pauses at most once per flight: a repeated Assign while _paused is set adds no second pause,
  // which the single Resume could not balance.
  if (_world && !_paused) {
    _world->Pause();
    _paused = true;
  }
  if (_loader) _loader->SetVisible(true);
  GuidePage(_state, 0);
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  _delay = platform::GTween::DelayedCall(time, [weak] {
    if (auto self = std::dynamic_pointer_cast<GuideKunPanel>(weak.lock())) self->BeginFly();
  });
}

// Reached from both the tap and the delay timer. The first to arrive clears _canClicked, and the
// other returns at once.
void GuideKunPanel::BeginFly() {
  if (!_canClicked) return;
  _canClicked = false;
  // After an early tap the timer is still pending, so it is cancelled here.
  if (_delay) _delay->Kill();
  _delay.reset();
  GuidePage(_state, 1);
  // With nothing to move, the sequence still has to finish, because DoneAll is what resumes the
  // battle and hides the loader.
  if (!_item) {
    DoneAll();
    return;
  }
  const platform::Vector2 from{_item->X(), _item->Y()};
  platform::Vector2 to = from;
  if (_target) {
    const platform::Vector2 target = detail_BattleGuidePanels::GlobalOrigin(*_target);
    const platform::Vector2 self = detail_BattleGuidePanels::GlobalOrigin(*this);
    // Turns the target's root position into one relative to this panel, the space the item is
    // moved in. A target at 500 with the panel at 120 gives 380. Without a target the item stays
    // in place and only shrinks.
    to = {target.x - self.x, target.y - self.y};
  }
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  platform::GObject* item = _item;
  _fly = platform::GTween::To(0.0f, 1.0f, _flytime);
  _fly->OnUpdate([weak, item, from, to](platform::Vector2 v) {
    // The item pointer is raw, so the panel's existence is checked before the item is touched.
    if (!weak.lock()) return;
    const float e = detail_BattleGuidePanels::QuadInOut(std::clamp(v.x, 0.0f, 1.0f));
    item->SetXY(from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e);
    // Shrinks from full size to 0.8 along the same easing as the path. Halfway through, e is 0.5
    // and the scale is 0.9.
    const float s = 1.0f - 0.2f * e;
    item->SetScale(s, s);
  });
  _fly->OnComplete([weak] {
    if (auto self = std::dynamic_pointer_cast<GuideKunPanel>(weak.lock())) self->DoneAll();
  });
}

void GuideKunPanel::DoneAll() {
  KillTweens();
  if (_target) _target->SetVisible(true);
  if (_loader) _loader->SetVisible(false);
  if (_paused && _world) _world->Resume();
  // Cleared so that the destructor does not resume a second time.
  _paused = false;
}

// ---- the reward's slot -----------------------------------------------------------------------------

void GuideKunItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_text", _text);
  f.Control("_time", _time);
  f.Controller("_state", _state);
}

void GuideKunItem::InitComponent() {
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OnClicked(); });
}

// Negative input counts as zero. For 65.237 the whole part is 65 and the rest, 0.237 times 100,
// floors to 23, giving 65'23". Seconds are not split into minutes, so 125 gives 125'00".
std::string GuideKunItem::FormatRemain(float seconds) {
  const auto whole = static_cast<std::int64_t>(std::floor(std::max(seconds, 0.0f)));
  const auto hundredths = static_cast<std::int64_t>(std::floor((std::max(seconds, 0.0f) - static_cast<float>(whole)) * 100.0f));
  char text[48];
  std::snprintf(text, sizeof text, "%02lld'%02lld\"", static_cast<long long>(whole),
                static_cast<long long>(std::min<std::int64_t>(hundredths, 99)));
  return text;
}

// Selects page 1 of the outer controller while the slot is visible and page 0 otherwise.
void GuideKunItem::Update() {
  ui::UIObjectWrap<platform::GComponent>::Update();
  if (!_world || !Content() || !Content()->Visible()) {
    GuidePage(_otherPosCtrl, 0);
    return;
  }
  GuidePage(_otherPosCtrl, 1);
  const float remaining = std::max(NpcSpawnHelper::GetFinalWaveTime(*_world.Get()) - _world->time, 0.0f);
  const std::int32_t page = _state ? _state->SelectedIndex() : 0;
  // Once the time has run out, page 1 is selected and the waiting text written. From then on
  // neither branch applies, so the text stays. A missing controller counts as page 0.
  if (page != 1 && remaining <= 0) {
    GuidePage(_state, 1);
    if (_time) _time->SetText(player::UITextHelper::GetStr("WaitGet"));
  } else if (page == 0 && _time) {
    _time->SetText(FormatRemain(remaining));
  }
}

void GuideKunItem::OnClicked() {
  const std::int32_t page = _state ? _state->SelectedIndex() : 0;
  // The page number is part of the text key: page 1 shows KunItemCanGetTip_1.
  modes::ModeServices::ShowTip("KunItemCanGetTip_" + std::to_string(page));
}

// ---- the speech bubble -----------------------------------------------------------------------------

std::shared_ptr<HeroTalkTip> HeroTalkTip::Create(bool left) {
  std::shared_ptr<platform::GObject> object =
      platform::UIPackage::CreateObject("BattleGuide", left ? "Unit_HeroTalkLeft" : "Unit_HeroTalk");
  auto* component = object ? object->AsCom() : nullptr;
  if (!component) {
    core::Log::Warn(std::string("[HeroTalkTip] no UI component BattleGuide/") + (left ? "Unit_HeroTalkLeft" : "Unit_HeroTalk"));
    return nullptr;
  }
  // The pivot also serves as the anchor, so the position set in Assign is a point on the bubble's
  // bottom edge, 32% or 55% of the way across.
  component->SetPivot(left ? 0.32f : 0.55f, 1.0f, true);
  auto tip = std::make_shared<HeroTalkTip>();
  // The tip shares ownership of the UI object, which keeps it alive even without a parent.
  tip->_holder = object;
  tip->SetPayload(component);
  return tip;
}

void HeroTalkTip::DescribeFields(ui::BindFieldList& f) { f.Control("_desc", _desc); }

platform::Vector2 HeroTalkTip::WorldToLocal(float x, float y) const {
  const platform::GComponent* content = Content();
  const BattleCamera* camera = _world && _world->camera ? _world->camera->mainCamera.get() : nullptr;
  // Without content or a camera the point is returned unconverted.
  if (!content || !camera) return {x, y};
  return BattlePointToLocal(*camera, {x, y}, content->Parent());
}

// The bubble must already have its parent, because the position is converted into that parent's
// coordinates and nothing here attaches it.
void HeroTalkTip::Assign(const std::string& descKey, float posX, float posY, float time) {
  platform::GComponent* content = Content();
  if (!content) return;
  content->SetVisible(true);
  const platform::Vector2 local = WorldToLocal(posX, posY);
  content->SetXY(local.x, local.y);
  if (_desc) _desc->SetText(player::UITextHelper::GetStr(descKey));
  // The timer watches the UI object rather than the tip, so the bubble is still removed if the tip
  // is released while a parent holds the object.
  std::weak_ptr<platform::GObject> weak = _holder;
  platform::GTween::DelayedCall(time, [weak] {
    if (auto object = weak.lock()) {
      object->SetVisible(false);
      object->RemoveFromParent();
    }
  });
}

// ---- the limited drop ------------------------------------------------------------------------------

void LimitDropBtn::DescribeFields(ui::BindFieldList& f) { f.Control("_num", _num); }

void LimitDropBtn::InitComponent() {
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OnClicked(); });
}

// The bonus flag and both delays are read here, so they must be set beforehand. A null world or
// one without the bonus starts no timers.
void LimitDropBtn::SetWorld(BattleWorld* world) {
  _world = WorldRef(world);
  if (!_world || !_world->limitDrop) return;
  if (_num) _num->SetText(core::CompositeFormat::Format("{0:p0}", config::ClientParameterTable::LimitDropRatio));
  // The button is the sole owner of _alive, so lock() fails once the button is gone. The second
  // callback tests it before using the captured this.
  std::weak_ptr<bool> alive = _alive;
  platform::GTween::DelayedCall(config::ClientParameterTable::BattleLimitDropTipDelay, [alive] {
    if (alive.lock()) modes::ModeServices::ShowTip("BattleLimitDrop");
  });
  platform::GTween::DelayedCall(config::ClientParameterTable::BattleLimitDropBtnDelay, [this, alive] {
    if (alive.lock() && Content()) Content()->SetVisible(true);
  });
}

void LimitDropBtn::OnClicked() { modes::ModeServices::ShowTip("BattleLimitDrop"); }

}  // namespace battle
