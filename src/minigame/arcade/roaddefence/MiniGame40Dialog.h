// Mini-game 40, the road defence: the player's people walk a six-waypoint road from its first
// point to its last, enemies walk it back, more often. A person and an enemy that meet both
// die (one pair a frame). The dragged hero throws a shot at the oldest enemy every 2 s, and
// standing on an unbuilt house for 1.5 s (progress kept) builds it: people come 0.75 s sooner.
// A person past the last waypoint wins, an enemy past the first loses. People, enemies and
// shots come from process-wide pools that hand out only units of the current playfield and
// are emptied when the game closes.
//
//   minigame::mg40::MiniGame40Dialog::RegisterItems();
//   dialog->Assign(40, 0);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace platform {
class Controller;
class GLoader;
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame::mg40 {

class MiniGame40Unit final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame40/Unit_People";
  static constexpr std::int32_t kPerson = 0;
  static constexpr std::int32_t kEnemy = 1;
  void ConstructFromResource() override;
  void Assign(std::int32_t type);
  // On to the next waypoint, or past the road's end: the game is over.
  void MoveTo();
  // Back to its rest: hidden, its walk stopped.
  void Release();
  // Back into the pool.
  void Die();
  std::int32_t Type() const { return _type; }
  std::int32_t PosIdx() const { return _posIdx; }

 private:
  std::int32_t _type = 0;
  std::int32_t _posIdx = 0;
  std::shared_ptr<platform::GTweener> _tweener;
  float _speed = 200;
  platform::Controller* _state = nullptr;
};

class MiniGame40HouseUnit final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame40/Unit_House";
  void ConstructFromResource() override;
  void SetBuild();
  void UpdateBuild(float dt);
  bool IsBuild() const;
  // The building progress the fill image shows, 0 to 1 (the stand-in's images keep no fill).
  float FillAmount() const { return _fillAmount; }

 private:
  platform::Controller* _state = nullptr;
  float _buildTimer = 0;
  float _buildTime = 1.5f;
  float _fillAmount = 0;
};

class Minigame40Bullet final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame40/Unit_attack";
  static constexpr float kSpeed = 500;
  void Assgin(MiniGame40Unit* target);
  void Release();
  // One frame of flight; false once it went back to the pool.
  bool Step(float dt);
  MiniGame40Unit* Target() const { return _target; }
  platform::Vector2 EndPos() const { return _endPos; }

 private:
  platform::Vector2 _dir;
  platform::Vector2 _endPos;
  MiniGame40Unit* _target = nullptr;
};

class MiniGame40Dialog final : public ArcadeGameDialog {
 public:
  static void RegisterItems();

  static inline std::vector<platform::GObject*> RoadLst1;
  static inline std::vector<platform::GObject*> RoadLst2;
  static inline bool IsGameOver = false;
  static inline bool IsWin = false;
  static inline std::vector<std::shared_ptr<MiniGame40Unit>> MyTeamList;
  static inline std::vector<std::shared_ptr<MiniGame40Unit>> EnemyList;
  static core::ObjectPool<std::shared_ptr<MiniGame40Unit>>& UnitPool();
  static core::ObjectPool<std::shared_ptr<Minigame40Bullet>>& BulletUnitPool();
  // The playfield of the running game, where pooled units are put; null once it closed.
  static inline platform::GComponent* Field = nullptr;
  static bool CheckCollision(const platform::GObject* a, const platform::GObject* b);

  ~MiniGame40Dialog() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void Close() override;
  // However the dialog closes (its back button, or the stack closing it): the field is cleared, so
  // that no walk of a pooled unit runs on over the closed playfield's road.
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame40Dialog"; }

  float TeamSpawnTime() const { return _teamSpawnTime; }
  const std::vector<MiniGame40HouseUnit*>& Houses() const { return _houseLst; }
  const std::vector<std::shared_ptr<Minigame40Bullet>>& Shots() const { return _shots; }
  void CheckState();

  platform::GComponent* _widget = nullptr;
  platform::GLoader* _hero = nullptr;
  platform::GTextField* _levelLabel = nullptr;

 private:
  void OnHeroDrag();
  void SetGameResult(bool isWin);
  std::shared_ptr<MiniGame40Unit> Spawn(std::int32_t type);
  void ClearField();

  std::vector<MiniGame40HouseUnit*> _houseLst;
  std::vector<std::shared_ptr<Minigame40Bullet>> _shots;
  float _teamSpawnTime = 2.5f;
  float _teamSpawnTimer = 0;
  float _enemySpawnTime = 1.25f;
  float _enemySpawnTimer = 0;
  float _bulletSpawnTime = 2;
  float _bulletSpawnTimer = 0;
  bool _resultDone = false;
  bool _dragWired = false;
};

}  // namespace minigame::mg40
