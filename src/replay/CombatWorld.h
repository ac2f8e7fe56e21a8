// The replay world on the combat scene: it takes one provider at a time, asks it
// for each round's frame, builds the round's systems over its entity context,
// runs a millisecond clock through five states (Preparing, Beginning, Combating,
// SlowMotion, GameOver) and at a round's end hands control back to the provider,
// which shows a result, starts the next round or leaves the scene.
//
//   auto* world = go.AddComponent<replay::CombatWorld>();   // with its CombatWorldReference
//   ... each frame: Update (clock and systems), LateUpdate (cleanup, the next provider)
//   world->Time().Pause(replay::CombatPauseTag::InfoDialog);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/DirtyData.h"
#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"
#include "replay/CombatEntities.h"
#include "replay/CombatRecords.h"
#include "replay/core/Context.h"
#include "replay/core/EntityIndex.h"
#include "replay/core/Systems.h"

namespace pbproto {
class CombatFrameInfo;
}

namespace platform {
class Camera;
class GComponent;
class GObject;
class Renderer;
}  // namespace platform

namespace view {
class HudNumberRenderer;
}

namespace replay {

class CombatProvider;
class CombatTime;
class ProcessFactory;

enum class CombatState : std::int32_t { Preparing = 0, Beginning = 1, Combating = 2, SlowMotion = 3, GameOver = 4 };

enum class CombatPauseTag : std::int32_t { None = 0, InfoDialog = 1, GameOver = 2 };
constexpr CombatPauseTag operator|(CombatPauseTag a, CombatPauseTag b) {
  return static_cast<CombatPauseTag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// What the combat screen is to the world: assigned the world once open, told to shut down at
// the round's end, and the holder of the wall-skill panel.
class ICombatDialogView {
 public:
  virtual ~ICombatDialogView() = default;
  virtual void Assign(class ICombatWorld& world) = 0;
  virtual void Shutdown() = 0;
  virtual platform::GComponent* WallSkillsPanel() { return nullptr; }
};

class ICombatWorld {
 public:
  virtual ~ICombatWorld() = default;
  virtual replay::Context& Context() = 0;
  virtual EntityIndex<IIdentity, std::int32_t>& UidEntityIndex() = 0;
  virtual replay::ProcessFactory& ProcessFactory() = 0;
  virtual CombatProvider* Provider() = 0;
  virtual const pbproto::CombatFrameInfo* FrameInfo() = 0;
  virtual const core::IReadonlyDirtyData<CombatState>& State() = 0;
  virtual CombatTime& Time() = 0;
  virtual void GameOver() = 0;
  virtual void SetState(CombatState state) = 0;
  // The round's copies of the table records its units read.
  virtual CombatRecords& Records() = 0;
};

class CombatTime {
 public:
  explicit CombatTime(ICombatWorld& world) : _world(&world) {}
  // Running, clock at 0, speed 1 (the engine's time scale is left as it is).
  void Reset();
  // The frame's time in ms; the replay clock moves only from Combating on.
  void Update(float deltaTime);
  bool IsPaused() const { return _pauseTag != 0; }
  // Adds the tag's reasons.
  void Pause(CombatPauseTag pauseTag);
  // Only when every reason of the tag is set: those reasons go.
  void Resume(CombatPauseTag pauseTag);
  CombatPauseTag PauseTag() const { return static_cast<CombatPauseTag>(_pauseTag); }
  void SetCombatSpeed();
  void SetNormalSpeed();
  void SetSlowSpeed();
  float TimeScale() const { return _timeScale; }

  float RealTime() const { return _realTime; }
  float Time() const { return _time; }
  float DeltaTime() const { return _deltaTime; }

 private:
  void SetScale(float scale);
  ICombatWorld* _world;
  float _realTime = 0;
  float _time = 0;
  float _deltaTime = 0;
  float _timeScale = 1;
  std::int32_t _pauseTag = 0;
};

// The scene's references: camera, map picture, floating numbers and the HUD panel.
class CombatWorldReference : public platform::Component {
 public:
  platform::Camera* mainCamera = nullptr;
  platform::Renderer* background = nullptr;
  view::HudNumberRenderer* hudNumberRenderer = nullptr;
  platform::GComponent* hudPanel = nullptr;
  // The combat screen's wall skill panel, held weakly: a scene switch or a login reset may take
  // the screen's controls down while the round still steps.
  std::weak_ptr<platform::GObject> skillPanel;
  bool IsHudReady = false;
  // Makes the HUD panel once its UI package is there (the combat screen's opening loads it, so the
  // scene's first round may find none yet); set by the scene's HUD host, true when a panel exists.
  std::function<bool()> attachHud;
};

// The systems of one round, in the order each phase runs them: the twelve replay systems, then
// those of the makers in `Makers()` (extra systems of tools and tests), in their order.
class CombatSystems : public Feature {
 public:
  using Maker = std::function<void(CombatSystems& systems, ICombatWorld& world, CombatWorldReference* reference,
                                   const pbproto::CombatFrameInfo& frameInfo)>;
  CombatSystems(ICombatWorld& world, CombatWorldReference* reference, const pbproto::CombatFrameInfo& frameInfo);
  static std::vector<Maker>& Makers();
};

class CombatWorld : public platform::Component, public ICombatWorld {
 public:
  CombatWorld();
  ~CombatWorld() override;

  // ---- the engine's steps ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // ---- ICombatWorld ----
  replay::Context& Context() override { return *_context; }
  EntityIndex<IIdentity, std::int32_t>& UidEntityIndex() override { return *_uidIndex; }
  replay::ProcessFactory& ProcessFactory() override { return *_processFactory; }
  CombatProvider* Provider() override { return _provider.get(); }
  const pbproto::CombatFrameInfo* FrameInfo() override { return _frameInfo.get(); }
  const core::IReadonlyDirtyData<CombatState>& State() override { return _state; }
  CombatTime& Time() override { return *_time; }
  void GameOver() override;
  void SetState(CombatState state) override;
  CombatRecords& Records() override { return _records; }

  // A round's start (not awaited): the provider's frame, the systems, then the screen.
  void Initialize();
  void NextRound();
  void Shutdown();
  void TryNextProvider();
  void Cleanup();
  std::int32_t RoundCount() const { return _round; }
  ICombatDialogView* Dialog() const { return _dialog.get(); }

 private:
  platform::Task<> InitializeAsync();
  platform::Task<> InitUI(std::int32_t round);
  void EnsureMade();

  CombatWorldReference* _reference = nullptr;
  std::unique_ptr<CombatSystems> _systems;
  // Systems of a round that ended while they ran (a provider chaining its next round from the
  // end-of-fight step): kept until the frame's step is over.
  std::vector<std::unique_ptr<CombatSystems>> _retired;
  core::MutableDirtyData<CombatState> _state;
  std::unique_ptr<replay::Context> _context;
  std::unique_ptr<EntityIndex<IIdentity, std::int32_t>> _uidIndex;
  std::unique_ptr<replay::ProcessFactory> _processFactory;
  std::shared_ptr<CombatProvider> _provider;
  std::shared_ptr<const pbproto::CombatFrameInfo> _frameInfo;
  std::unique_ptr<CombatTime> _time;
  CombatRecords _records;
  std::shared_ptr<ICombatDialogView> _dialog;
  std::shared_ptr<void> _dialogHolder;
  std::int32_t _round = 0;
  // Shared with the round's continuations, which do nothing once the world is gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace replay
