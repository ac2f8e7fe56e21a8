/*
 * Shows a hero skin or pet through a loader's content and drives its animation. An Assign sets the
 * content's address, BindFields then takes the model loaders and the style controller from the
 * component built there, and Done selects the style page and starts the relax loop. That loop is a
 * chain of tasks, each waiting, playing one clip and starting the next, until StopRelax cancels
 * the shared token source. Taps play a one-off clip on the same loaders, and on the model of the
 * non-cute style also a voice and a pooled effect.
 */
#include "hero/ui/HeroSkinLoader.h"

#include "config/SkinTable.h"
#include "data/params/HeroUi.h"
#include "data/params/HomeHousekeeper.h"
#include "hero/ui/HeroSpineViewHelper.h"
#include "platform/engine/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIEvent.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"
#include "view/model/ModelRes.h"

namespace hero {

namespace detail_HeroSkinLoader {
// One hook shared by all loaders; while it is empty, Pick draws from the platform's generator.
std::function<std::size_t(std::size_t)>& Random() {
  static std::function<std::size_t(std::size_t)> random;
  return random;
}
std::size_t Pick(std::size_t count) {
  // The remainder keeps any hook result a valid index: 7 with a count of 3 gives 1. The count must
  // not be 0.
  if (Random()) return Random()(count) % count;
  return static_cast<std::size_t>(platform::Random::Range(0, static_cast<std::int32_t>(count)));
}
const config::Skin* SkinRow(std::int32_t id) {
  const auto& table = config::SkinTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

// One clip of the "#"-separated `clips`; nothing for an empty pick.
void PlayVoice(const std::string& clips) {
  if (clips.empty()) return;
  // Starting with one empty entry means the list is never empty when Pick gets its size. "a#b"
  // gives two clips; "a#" gives "a" and an empty one, so that draw is silent.
  std::vector<std::string> sounds(1);
  for (char c : clips) {
    if (c == '#') {
      sounds.emplace_back();
    } else {
      sounds.back() += c;
    }
  }
  const std::string& sound = sounds[Pick(sounds.size())];
  if (!sound.empty()) view::AudioHelper::PlayImpl(sound, view::AudioType::Sound, 0);
}

// The animation once on track 0 with "idle" looping behind it; its length in seconds.
float PlayOnce(platform::GLoader3D* model, const std::string& name) {
  if (!model || !model->Animation()) return 0;
  platform::AnimationState& state = model->Animation()->state();
  platform::TrackEntry* entry = state.SetAnimation(0, name, false);
  const float length = entry && entry->animation ? entry->animation->duration : 0;
  // Queued behind the first clip rather than set, which would replace it at once.
  state.AddAnimation(0, "idle", true, 0);
  return length;
}

// The effect model in a 50 × 50 loader of `pool` (a new one when it is empty) at (x, y) in the
// host for one second, then back into the pool, unless `alive` has expired by then.
void ShowEffect(platform::GComponent* host, const std::string& effect, float x, float y,
                std::deque<std::shared_ptr<platform::GLoader3D>>& pool, std::weak_ptr<int> alive) {
  if (!host || effect.empty()) return;
  std::shared_ptr<platform::GLoader3D> loader;
  // A loader is out of the pool while it shows, so a second tap within the second gets another
  // loader instead of moving the first.
  if (!pool.empty()) {
    loader = std::move(pool.front());
    pool.pop_front();
  } else {
    loader = std::make_shared<platform::GLoader3D>();
  }
  loader->SetSize(50, 50);
  host->AddChild(loader);
  loader->SetVisible(true);
  ui::UIHelper::LoadModelObject(loader.get(), effect, 0);
  loader->SetXY(x, y);
  platform::Timers::CallLater(1.0, [back = &pool, alive, loader] {
    // `back` points into the owner, so this test has to come before the pool is touched. The
    // captured shared pointer keeps the loader itself alive until then.
    if (alive.expired()) return;
    loader->RemoveFromParent();
    loader->SetVisible(false);
    back->push_back(loader);
  });
}
}  // namespace detail_HeroSkinLoader

using detail_HeroSkinLoader::PlayOnce;

void HeroSkinLoaderBase::DescribeFields(ui::BindFieldList& f) {
  f.Control("model", _model, "GLoader3D");
  f.Control("modelQ", _modelQ, "GLoader3D");
  f.Controller("skinType", _skinType);
}

// The address is set before BindFields because the fields live in the component it brings. A
// repeated call does not restart a running relax loop; the loop picks up the new style and model
// at its next clip.
void HeroSkinLoaderBase::Assign(std::int32_t skinId, SkinStyle style, std::int32_t heroId, SkinUseScene useScene) {
  _skinStyle = style;
  _skinID = skinId;
  _heroID = heroId;
  if (style == SkinStyle::Auto) _skinStyle = CanShowAdult(skinId) ? SkinStyle::Mature : SkinStyle::Cute;
  if (Content()) Content()->SetUrl(PrefabUrl(skinId, heroId, useScene));
  BindFields();
  if (_skinStyle == SkinStyle::Cute && _modelQ) ui::UIHelper::LoadSpineModel(_modelQ, CuteModel(skinId, heroId), 1).Forget();
  Done();
}

bool HeroSkinLoaderBase::CanShowAdult(std::int32_t skinId) const { return SkinHelper::SkinCanShowAdult(skinId); }

std::string HeroSkinLoaderBase::PrefabUrl(std::int32_t skinId, std::int32_t heroId, SkinUseScene useScene) const {
  return SkinHelper::GetSkinPrefabUrl(heroId, skinId, useScene);
}

std::string HeroSkinLoaderBase::CuteModel(std::int32_t skinId, std::int32_t heroId) const {
  return SkinHelper::GetShowModelBySkinType(skinId, SkinStyle::Cute, heroId).value_or("");
}

std::optional<HeroSkinLoaderBase::TapRow> HeroSkinLoaderBase::FindTapRow(std::int32_t skinId) const {
  const config::Skin* row = detail_HeroSkinLoader::SkinRow(skinId);
  if (!row) return std::nullopt;
  return TapRow{row->ShowModel3Sound, row->ClickEff};
}

void HeroSkinLoaderBase::Assign(const std::string& componentUrl, const std::string& cuteModel) {
  if (Content()) Content()->SetUrl(componentUrl);
  BindFields();
  // Here the component's own page decides the style; without a controller the previous style
  // stays.
  if (_skinType) _skinStyle = static_cast<SkinStyle>(_skinType->SelectedIndex());
  if (_skinStyle == SkinStyle::Cute && _modelQ) {
    ui::UIHelper::LoadSpineModel(_modelQ, cuteModel, 1, {}, _birthAction.value_or(std::vector<std::string>{})).Forget();
  }
  Done();
}

// Does not go through Done, so no relax loop starts for a pet and the style page has to be chosen
// here.
void HeroSkinLoaderBase::AssignPet(const std::string& petShowModel) {
  if (Content()) Content()->SetUrl(config::ClientParameterTable::HeroDefaultSkinPrefab);
  BindFields();
  if (_skinType) {
    // Page 1 exists only with two pages or more; otherwise the current page stands.
    if (_skinType->PageCount() > 1) _skinType->SetSelectedIndex(1);
    _skinStyle = static_cast<SkinStyle>(_skinType->SelectedIndex());
  }
  if (_skinStyle != SkinStyle::Cute || !_modelQ) return;
  // The parsed name at the parsed scale: the loader would apply the string's own scale (and its
  // actions) a second time to the whole string.
  const view::ModelResPtr parsed = view::ModelResHelper::ParseRes(petShowModel);
  if (!parsed || parsed->res.empty()) return;
  ui::UIHelper::LoadSpineModel(_modelQ, parsed->res, parsed->scale, {}, {"idle"}).Forget();
}

void HeroSkinLoaderBase::Clear() {
  if (Content()) Content()->SetUrl("");
  // The display component is gone with the address: so are its loaders and controller.
  _model = nullptr;
  _modelQ = nullptr;
  _skinType = nullptr;
  StopRelax();
}

// Cancelling ends a pending wait in ShowRelax; dropping the source and the flag lets the next Done
// begin a new loop with a fresh token.
void HeroSkinLoaderBase::StopRelax() {
  if (_cts) _cts->Cancel();
  _cts.reset();
  _isPlaying = false;
}

void HeroSkinLoaderBase::Dispose() {
  StopRelax();
  ui::UIObjectWrap<platform::GLoader>::Dispose();
  _model = nullptr;
  _modelQ = nullptr;
  _skinType = nullptr;
}

// Call it before Assign: the actions are read while the model loads, and only by the overload
// taking an address. It also keeps Done from starting the relax loop, but does not stop one
// already running.
void HeroSkinLoaderBase::SetBirthAction(std::vector<std::string> action) {
  _birthAction = std::move(action);
  _actionLoop = false;
}

void HeroSkinLoaderBase::BindFields() {
  _model = nullptr;
  _modelQ = nullptr;
  _skinType = nullptr;
  platform::GComponent* shown = Content() ? Content()->Component() : nullptr;
  if (shown) ui::UIControlBinding::BindFields(this, shown);
  // Old click handlers go first, so binding the same component again does not make one tap react
  // twice. OnBindFields runs afterwards, and handlers added there survive.
  for (platform::GLoader3D* loader : {_model, _modelQ}) {
    if (loader) loader->OnClick().Clear();
  }
  OnBindFields();
}

void HeroSkinLoaderBase::Done() {
  if (!_cts) _cts.emplace();
  const auto style = static_cast<int>(_skinStyle);
  // A style without a page leaves the controller alone: with two pages only 0 and 1 are selected.
  if (_skinType && style >= 0 && style <= _skinType->PageCount() - 1) _skinType->SetSelectedIndex(style);
  if (_isPlaying) return;
  _isPlaying = true;
  if (!_actionLoop) return;
  std::weak_ptr<platform::GObject> shown;
  if (Content()) shown = Content()->weak_from_this();
  ShowRelax(this, alive_, std::move(shown), _cts->Token()).Forget();
}

platform::Task<> HeroSkinLoaderBase::ShowRelax(HeroSkinLoaderBase* self, std::weak_ptr<int> alive,
                                               std::weak_ptr<platform::GObject> shown, platform::CancellationToken token) {
  // A display component that a screen owns can be disposed while the loop waits; one that no
  // shared owner held when the loop began (no weak reference to take) is not watched.
  const bool watched = !shown.expired();
  // Checks `alive` first and is called after each wait before `self` is used, since `self` is a
  // plain pointer that may dangle by then.
  auto gone = [&] {
    if (alive.expired()) return true;
    if (!watched) return false;
    const std::shared_ptr<platform::GObject> content = shown.lock();
    return !content || content->IsDisposed();
  };
  try {
    co_await platform::Delay(HeroSpineViewHelper::DrawRelaxWaitMs() / 1000.0, token);
    if (gone()) co_return;
    // Chosen after the wait, so an Assign made meanwhile takes effect.
    platform::GLoader3D* model = self->_skinStyle == SkinStyle::Cute ? self->_modelQ : self->_model;
    if (!model) co_return;  // no model to relax: the loop ends until Clear and a new Assign
    const float length = PlayOnce(model, "relax");
    // Cut to whole milliseconds: a clip of 1.2345 s waits 1.234 s. A missing clip has length 0 and
    // the chain just goes on.
    co_await platform::Delay(static_cast<std::int32_t>(length * 1000) / 1000.0, token);
  } catch (const platform::OperationCanceledError&) {
    co_return;
  }
  if (gone() || !self->_cts) co_return;
  ShowRelax(self, alive, std::move(shown), self->_cts->Token()).Forget();
}

// ---- the tap reactions ----

void HeroSkinLoaderBase::SetRandom(std::function<std::size_t(std::size_t)> random) {
  detail_HeroSkinLoader::Random() = std::move(random);
}

// Adds handlers without removing any, so run it once per binding, after BindFields has cleared the
// old ones.
void HeroSkinLoaderBase::WireTaps() {
  if (_model) _model->OnClick().Add([this](platform::EventContext& e) { OnClickModel(&e); });
  if (_modelQ) _modelQ->OnClick().Add([this](platform::EventContext& e) { OnClickModelQ(&e); });
}

void HeroSkinLoaderBase::DisposeEffects() {
  for (auto& loader : _effLoaders) {
    if (loader) loader->Dispose();
  }
  _effLoaders.clear();
}

// Passes no event, so the clip and voice play but ShowClickEff, having no tap position, shows
// nothing.
void HeroSkinLoaderBase::OnInteract() {
  if (_skinStyle == SkinStyle::Cute) {
    OnClickModelQ(nullptr);
  } else {
    OnClickModel(nullptr);
  }
}

void HeroSkinLoaderBase::OnClickModelQ(platform::EventContext*) { PlayOnce(_modelQ, "attack"); }

void HeroSkinLoaderBase::OnClickModel(platform::EventContext* e) {
  if (const std::optional<TapRow> row = FindTapRow(_skinID)) {
    detail_HeroSkinLoader::PlayVoice(row->sounds);
    _clickEffect = row->clickEffect;
    ShowClickEff(e);
  }
  // Played even when the skin has no row; only the voice and effect depend on it.
  PlayOnce(_model, config::ClientParameterTable::AdultSkinClickSpine);
}

void HeroSkinLoaderBase::ShowClickEff(platform::EventContext* e) {
  platform::GComponent* host = Content() ? Content()->Component() : nullptr;
  if (!e || !host) return;
  // The tap's stage position in the host's coordinates.
  auto [x, y] = platform::Stage::Inst().TouchPosition(0);
  // Takes off the offset of the host and of each ancestor: a touch at (300, 500) with the host at
  // (20, 40) in a parent at (100, 60) becomes (180, 400).
  for (const platform::GObject* at = host; at; at = at->Parent()) {
    x -= at->X();
    y -= at->Y();
  }
  detail_HeroSkinLoader::ShowEffect(host, _clickEffect, x, y, _effLoaders, alive_);
}

// ---- HeroSkinLoader ----

void HeroSkinLoader::Dispose() {
  HeroSkinLoaderBase::Dispose();
  // Pooled loaders were removed from their parent, so disposing the content does not reach them.
  DisposeEffects();
}

}  // namespace hero
