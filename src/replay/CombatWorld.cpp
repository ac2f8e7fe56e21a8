/*
 * Runs the replay of a fight round by round: it takes a provider, awaits its frame, builds the
 * systems for it and drives them with a clock in milliseconds. The state goes from Preparing
 * through Beginning, Combating and SlowMotion to GameOver, and the fight time stands still until
 * Combating. Awake must come before Start and Update, as it makes the clock and context they use.
 * Awaited work and provider callbacks can come back late, so they check a shared alive flag, and
 * the round number or state before they move the round on.
 */
#include "replay/CombatWorld.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Log.h"
#include "data/params/Replay.h"
#include "net/messages/combat.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GObject.h"
#include "replay/ClassPoolHelper.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatProvider.h"
#include "replay/CombatSystemsList.h"
#include "replay/CombatViews.h"
#include "replay/HUDHelper.h"
#include "replay/LogHelper.h"
#include "replay/ProcessFactory.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"

namespace replay {

namespace detail_CombatWorld {

std::int32_t UidOf(IIdentity& entity) { return entity.Identity().Uid; }

// The replay clock adds each frame's milliseconds to a float: whole milliseconds stay exact up to
// 2^24 ms (4 h 39 min), and far past it a frame's step is lost below the float's precision, so an
// event timed there (a server's int maximum, 24 days) is never reached and its round never ends.
constexpr std::int32_t kLastReachableEventMs = 1 << 24;

// The frame as the round plays it: events timed past the clock's reach are refused with an error
// line, and the rest of the round plays; a frame without such events is used as it came.
std::shared_ptr<const pbproto::CombatFrameInfo> WithReachableEvents(std::shared_ptr<const pbproto::CombatFrameInfo> frame,
                                                                    const std::string& provider) {
  // A null frame passes through, and InitializeAsync then reports the failed request.
  if (!frame) return frame;
  // The limit itself is still played: an event at 16777216 ms is kept, one at 16777217 is refused.
  auto past = [](const pbproto::CombatEvent& e) { return e.Time > kLastReachableEventMs; };
  const auto first = std::find_if(frame->Events.begin(), frame->Events.end(), past);
  if (first == frame->Events.end()) return frame;
  const auto count = std::count_if(first, frame->Events.end(), past);
  core::Log::Error("[Combat] " + provider + ": " + std::to_string(count) + " events timed past the replay clock's reach (" +
                   std::to_string(kLastReachableEventMs) + " ms), the first at " + std::to_string(first->Time) +
                   " ms, are refused");
  // The frame is shared and const, so the events are removed from a copy.
  auto kept = std::make_shared<pbproto::CombatFrameInfo>(*frame);
  std::erase_if(kept->Events, past);
  return kept;
}

}  // namespace detail_CombatWorld

// ---- CombatTime ----

void CombatTime::Reset() {
  // Clears the pause that GameOver set; with it left in place the next round would never update.
  _pauseTag = 0;
  _realTime = _time = _deltaTime = 0;
  _timeScale = 1;
}

// Takes milliseconds. A step of 16 during Beginning adds 16 to the real time and nothing to the
// fight time, so events wait for Combating.
void CombatTime::Update(float deltaTime) {
  _deltaTime = deltaTime;
  _realTime += deltaTime;
  if (static_cast<std::int32_t>(_world->State().Value()) > static_cast<std::int32_t>(CombatState::Beginning)) {
    _time += deltaTime;
  }
}

void CombatTime::Pause(CombatPauseTag pauseTag) { _pauseTag |= static_cast<std::int32_t>(pauseTag); }

// Tags are kept as bits, so resuming one reason leaves a pause set for another in place.
void CombatTime::Resume(CombatPauseTag pauseTag) {
  const auto tag = static_cast<std::int32_t>(pauseTag);
  if ((_pauseTag & tag) == tag) _pauseTag &= ~tag;
}

void CombatTime::SetScale(float scale) {
  _timeScale = scale;
  platform::Time::SetTimeScale(scale);
}

void CombatTime::SetCombatSpeed() { SetScale(config::ClientParameterTable::CombatTimeScale); }
void CombatTime::SetNormalSpeed() { SetScale(1); }
void CombatTime::SetSlowSpeed() { SetScale(config::ClientParameterTable::CombatSlowMotionScale); }

// ---- CombatSystems ----

CombatSystems::CombatSystems(ICombatWorld& world, CombatWorldReference* reference, const pbproto::CombatFrameInfo& frameInfo) {
  AddCombatSystems(*this, world, reference, frameInfo);
  // The registered makers run after the fixed systems, so what they add comes behind those in the
  // order.
  for (const Maker& make : Makers()) make(*this, world, reference, frameInfo);
}

std::vector<CombatSystems::Maker>& CombatSystems::Makers() {
  // Made on first use, so a maker can be registered during static initialisation, whatever order
  // the files are initialised in.
  static std::vector<Maker> makers;
  return makers;
}

// ---- CombatWorld ----

CombatWorld::CombatWorld() { _state.SetValue(CombatState::Preparing); }

CombatWorld::~CombatWorld() { *_alive = false; }

void CombatWorld::EnsureMade() {
  // The context marks the work as done, so a second call changes nothing; the uid index is made
  // last because it needs the context's group.
  if (_context) return;
  _time = std::make_unique<CombatTime>(*this);
  _processFactory = std::make_unique<replay::ProcessFactory>(*this);
  _context = std::make_unique<replay::Context>();
  _uidIndex = std::make_unique<EntityIndex<IIdentity, std::int32_t>>(_context->GetGroup<IIdentity>(), &detail_CombatWorld::UidOf);
}

void CombatWorld::Awake() {
  EnsureMade();
  _reference = GetGameObject().GetComponent<CombatWorldReference>();
}

void CombatWorld::Start() {
  // The scene's display factory (when start-up gave one; a world set up by hand keeps the
  // factory it was given) and the scene's floating numbers.
  if (battle::IModelObjectFactory* factory = ModelHelper::SceneFactory()) ModelHelper::SetFactory(factory);
  HUDHelper::SetRenderer(_reference ? _reference->hudNumberRenderer : nullptr);
  _provider = CombatTransition::TakeProvider();
  Initialize();
}

void CombatWorld::Update() {
  if (_time->IsPaused() || !_systems) return;
  // The platform gives seconds and the clock takes milliseconds: 0.016 becomes 16.
  _time->Update(platform::Time::DeltaTime() * 1000.0f);
  _systems->Update(_time->DeltaTime());
}

// Retired systems are freed last, at the end of the frame. A new round can be started from a call
// made by one of the old systems, which must not be destroyed while it is still running.
void CombatWorld::LateUpdate() {
  Cleanup();
  TryNextProvider();
  _retired.clear();
}

void CombatWorld::Cleanup() {
  if (_time->IsPaused() || !_systems) return;
  // The systems clean up while the dirty marks are still set; the marks are cleared after them.
  _systems->Cleanup(_time->DeltaTime());
  _context->ClearDirty();
}

void CombatWorld::TryNextProvider() {
  // A provider handed over in mid-fight is not taken until the running round is over.
  if (_state.Value() != CombatState::GameOver) return;
  std::shared_ptr<CombatProvider> next = CombatTransition::TakeProvider();
  if (!next) return;
  Shutdown();
  _provider = std::move(next);
  Initialize();
}

void CombatWorld::Initialize() { InitializeAsync().Forget(); }

platform::Task<> CombatWorld::InitializeAsync() {
  // Numbers this start. If round 1 still awaits its frame when round 2 begins, it finds 2 in
  // _round and stops.
  const std::int32_t round = ++_round;
  SetState(CombatState::Preparing);
  if (!_provider) {
    // Nothing to replay: the world ends at once, with no provider to call.
    core::Log::Error("[Combat] the combat world started without a provider");
    GameOver();
    co_return;
  }
  // The local copy keeps the provider alive through the await, even if _provider is replaced
  // meanwhile.
  std::shared_ptr<CombatProvider> provider = _provider;
  std::shared_ptr<bool> alive = _alive;
  std::shared_ptr<const pbproto::CombatFrameInfo> frame = co_await provider->Preparing();
  // The alive flag is tested first, because the other two checks read members of the world.
  if (!*alive || _state.Value() != CombatState::Preparing || round != _round) co_return;
  _frameInfo = detail_CombatWorld::WithReachableEvents(std::move(frame), provider->Name());
  if (!_frameInfo) {
    core::Log::Error("[Combat] " + provider->Name() + " RequestFrameInfo failed");
    GameOver();
    co_return;
  }
  _time->Reset();
  _time->SetCombatSpeed();
  // The old systems are set aside, not destroyed, until LateUpdate.
  if (_systems) _retired.push_back(std::move(_systems));
  _systems = std::make_unique<CombatSystems>(*this, _reference, *_frameInfo);
  _systems->Initialize();
  // Not awaited: the systems already update while the screen opens, with the fight time at 0.
  InitUI(round).Forget();
}

platform::Task<> CombatWorld::InitUI(std::int32_t round) {
  std::shared_ptr<bool> alive = _alive;
  std::shared_ptr<ui::UIDialog> dialog = co_await OpenCombatView("CombatDialog");
  if (!*alive) co_return;
  auto* view = dynamic_cast<ICombatDialogView*>(dialog.get());
  if (view) {
    // Points at the view but shares ownership of the dialog, so the dialog object lives as long as
    // _dialog holds it.
    _dialog = std::shared_ptr<ICombatDialogView>(dialog, view);
    if (_reference) {
      platform::GComponent* panel = view->WallSkillsPanel();
      _reference->skillPanel = panel ? panel->weak_from_this() : std::weak_ptr<platform::GObject>();
    }
  } else {
    // The round plays on without its screen.
    core::Log::Warn("[Combat] the combat screen did not open");
  }
  // The screen's opening has loaded the HUD's package: a scene made before it gets its panel now.
  if (_reference && !_reference->hudPanel && _reference->attachHud) _reference->attachHud();
  if (_reference && _reference->hudPanel) {
    const platform::Vector2 center = ModelHelper::WorldCenter();
    _reference->hudPanel->SetVisible(true);
    _reference->hudPanel->SetXY(center.x, center.y);
  }
  if (view) view->Assign(*this);
  if (_reference) _reference->IsHudReady = true;
  // The round may have ended or been replaced while the screen was opening; it must not be moved
  // to Beginning then.
  if (_state.Value() != CombatState::Preparing || round != _round) co_return;
  SetState(CombatState::Beginning);
  std::shared_ptr<bool> stillAlive = _alive;
  _provider->Beginning([this, round, stillAlive] {
    if (*stillAlive && round == _round) SetState(CombatState::Combating);
  });
}

// Beginning, Combating and SlowMotion are accepted from the state just before them and otherwise
// ignored; Preparing and GameOver are accepted from any state.
void CombatWorld::SetState(CombatState state) {
  const CombatState now = _state.Value();
  switch (state) {
    case CombatState::Beginning:
      if (now != CombatState::Preparing) return;
      break;
    case CombatState::Combating:
      if (now != CombatState::Beginning) return;
      break;
    case CombatState::SlowMotion:
      if (now != CombatState::Combating) return;
      break;
    default:
      break;
  }
  if (_state.SetValue(state)) {
    // Indexed by the state's value, so the names must keep the order of CombatState.
    static const char* const kNames[] = {"Preparing", "Beginning", "Combating", "SlowMotion", "GameOver"};
    LogHelper::Info(std::string("state ") + kNames[static_cast<int>(state)] + " at " +
                    std::to_string(static_cast<int>(_time->Time())));
  }
}

void CombatWorld::GameOver() {
  // A second call does nothing, so the provider hears of the end once per round.
  if (_state.Value() == CombatState::GameOver) return;
  _time->SetNormalSpeed();
  // The pause stops Update and Cleanup, while LateUpdate still looks for a next provider.
  _time->Pause(CombatPauseTag::GameOver);
  SetState(CombatState::GameOver);
  if (!_provider) return;
  std::shared_ptr<CombatProvider> provider = _provider;
  std::shared_ptr<bool> alive = _alive;
  provider->GameOver([this, alive] {
    if (*alive) NextRound();
  });
}

void CombatWorld::NextRound() {
  // Drops a callback that comes after another provider's round has already begun. Otherwise the
  // same provider is asked for its next frame.
  if (_state.Value() != CombatState::GameOver) return;
  Shutdown();
  Initialize();
}

void CombatWorld::Shutdown() {
  ui::UIHelper::CloseDialog("BattleNoticeDialog");
  if (_dialog) _dialog->Shutdown();
  _time->SetNormalSpeed();
  // The systems shut down while their entities still exist; the entities go next, and the records
  // they read after them.
  if (_systems) _systems->Shutdown();
  _context->DestroyAllEntities();
  _records.Clear();
  _frameInfo = nullptr;
}

void CombatWorld::OnDestroy() {
  if (_reference) _reference->IsHudReady = false;
  Shutdown();
  *_alive = false;
  HUDHelper::UnsetRenderer();
  ModelHelper::UnsetFactory();
  ClassPoolHelper::Pool().Clear();
  // Disposed after Shutdown has destroyed the entities it indexes.
  _uidIndex->Dispose();
}

}  // namespace replay
