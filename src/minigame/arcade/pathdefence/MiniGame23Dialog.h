// Mini-game 23, the path defence: monsters of two kinds leave their spawn points every 0.8 s
// and walk, point by point, along their kind's path (7 s a leg for kind 1, 10 s for kind 2).
// The player drags the hero inside a corridor of twelve areas; the hero, and up to three towers
// that join 6 s apart, shoot at the nearest monster at the level's rhythm. A bamboo lying in
// the field is picked up once and grows on the hero for four seconds. Every monster out and
// none left wins; a monster at the end of its path or on the hero loses; the result shows a
// second later.
//
//   minigame::mg23::MiniGame23Dialog::RegisterItems();   // the package items' classes
//   dialog->Assign(23, 0);                               // MiniGame23Level row 1
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace platform {
class GLoader;
class GProgressBar;
class GTextField;
class GTweener;
}  // namespace platform

namespace config {
class MiniGame23Level;
}

namespace minigame::mg23 {

class MiniGame23Monster final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame23/Monster_piggy";
  static constexpr const char* kItem = "Monster_piggy";
  static constexpr const char* kAnimationUrl = "ui://MiniGame23/monster0107";
  void ConstructFromResource() override;
  // Full hit points, the first point of its kind's path (1 or 2), the walk started.
  void Assgin(std::int32_t hp, std::int32_t posType);
  // On to the next point of its path; past the last one the game is lost.
  void MoveTo();
  void Hurt(std::int32_t damage);
  // Freezes where it stands.
  void Stop();
  void Dispose() override;
  std::int32_t HP() const { return _hp; }
  std::int32_t PosIdx() const { return _posIdx; }
  std::int32_t PosType() const { return _posType; }
  platform::GProgressBar* Bar() const { return _hpBar; }
  platform::GLoader* Loader() const { return _loader; }

 private:
  platform::GProgressBar* _hpBar = nullptr;
  platform::GLoader* _loader = nullptr;
  std::shared_ptr<platform::GTweener> _tweener;
  std::int32_t _hp = 0;
  std::int32_t _posIdx = 0;
  std::int32_t _posType = 1;
};

class Minigame23Bullet final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame23/Unit_attack";
  static constexpr const char* kItem = "Unit_attack";
  // Flies to the target's position of now in 0.7 s; only that target can be hurt on the way.
  void Assgin(const std::shared_ptr<MiniGame23Monster>& target, std::int32_t atk);
  void Stop();
  void Dispose() override;

 private:
  // Out of the live bullets and disposed (kept until the next frame: it is called from its
  // own tween).
  void Remove();
  std::shared_ptr<platform::GTweener> _tweener;
  std::weak_ptr<MiniGame23Monster> _target;
  std::int32_t _atk = 0;
};

// The hero and the towers shoot alike: every `Map` seconds a bullet at the monster nearest to
// them, nothing without a level row or once the game is over. Their step is the toolkit's
// per-frame update of a bound control.
class Minigame23Shooter : public platform::GComponent, public ui::IUIUpdate {
 public:
  void Update() override;
  // The playfield the bullets fly in and the level row; none leaves the shooter idle.
  void Setup(platform::GComponent* widget, const config::MiniGame23Level* levelCfg);
  const config::MiniGame23Level* LevelCfg() const { return _levelCfg; }

 protected:
  virtual void AfterShot(float) {}
  float _timer = 0;
  platform::GComponent* _widget = nullptr;
  const config::MiniGame23Level* _levelCfg = nullptr;
};

class Minigame23Tower final : public Minigame23Shooter {
 public:
  static constexpr const char* kUrl = "ui://MiniGame23/td_tower";
};

class Minigame23Player final : public Minigame23Shooter {
 public:
  static constexpr const char* kUrl = "ui://MiniGame23/td_role";
  void ConstructFromResource() override;
  // Carries the bamboo: shown, and growing from now on.
  void SetCanBambooUp(bool on);
  bool CanBambooUp() const { return _canBambooUp; }
  platform::GObject* Bamboo() const { return _bamboo; }

 private:
  void AfterShot(float dt) override;
  platform::GObject* _bamboo = nullptr;
  float _bambooTimer = 0;
  float _bambooUpTime = 1;
  bool _canBambooUp = false;
};

class MiniGame23Dialog final : public ArcadeGameDialog {
 public:
  static void RegisterItems();
  // Strict overlap of the pivot-corrected boxes (touching edges do not count).
  static bool CheckCollision(const platform::GObject* gobj1, const platform::GObject* gobj2);
  // The live monster nearest to `pos`; of equal distances the later-spawned one.
  static std::shared_ptr<MiniGame23Monster> FindNearestMonster(platform::Vector2 pos);

  // The run state shared with the units; emptied on close, reset by the next Assign.
  static inline bool IsGameOver = false;
  static inline bool IsMoveEnd = false;
  static inline std::vector<platform::GObject*> SpawnLst;
  static inline std::vector<platform::GObject*> SpawnLst2;
  static inline std::vector<platform::GObject*> PosLst;
  static inline std::vector<platform::GObject*> Pos2Lst;
  static inline std::vector<platform::GObject*> MoveLst;
  static inline std::vector<std::shared_ptr<MiniGame23Monster>> MonsterLst;
  static inline std::vector<std::shared_ptr<Minigame23Bullet>> BullectLst;
  // Units taken out of the lists inside their own or another unit's tween: freed next frame.
  static inline std::vector<std::shared_ptr<platform::GObject>> Gone;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame23Dialog"; }

  // Whether the point (the playfield's) lies in an allowed area; the area found is kept.
  bool CheckIsCanMove(platform::Vector2 pos);
  void OnDragMove();
  void Finsih(bool isWin);

  std::int32_t CurMoveIdx() const { return _curMoveIdx; }
  std::int32_t SpawnedOfKind1() const { return _hasSpawnNum1; }
  std::int32_t SpawnedOfKind2() const { return _hasSpawnNum2; }
  std::int32_t TowersActive() const { return _towerSpawnCount; }
  bool HasGetBamboo() const { return _hasGetBamboo; }
  platform::Vector2 LastPos() const { return _lastPos; }

  platform::GComponent* _widget = nullptr;
  Minigame23Tower* _tower1 = nullptr;
  Minigame23Tower* _tower2 = nullptr;
  Minigame23Tower* _tower3 = nullptr;
  platform::GObject* _bamboo = nullptr;
  Minigame23Player* _hero = nullptr;
  platform::GTextField* _level = nullptr;

 private:
  void Spawn(std::int32_t kind);
  static void StopUnits();

  bool _hasGetBamboo = false;
  float _spawnTime = 0.8f;
  float _spawnTimer = 0;
  std::int32_t _curMoveIdx = 1;
  std::int32_t _hasSpawnNum1 = 0;
  std::int32_t _hasSpawnNum2 = 0;
  const config::MiniGame23Level* _cfg = nullptr;
  float _towerSpawnTime = 6;
  float _towerSpawnTimer = 0;
  std::int32_t _towerSpawnCount = 0;
  std::vector<Minigame23Tower*> _towers;
  platform::Vector2 _lastPos{0, 0};
};

}  // namespace minigame::mg23
