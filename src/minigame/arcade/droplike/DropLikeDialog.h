// The drop-and-multiply game: every 2 s a ball falls from the slider's spawn point, gates
// ("n1".."n8", "x {0}") add copies of a ball once per gate, a sloped platform ("plat1") lets it
// slide; a ball reaching the hero gives one shot and takes 0.05 s off the firing interval. Shots
// fly right into pig monsters walking in from the right in waves. `Gold` kills win, a monster on
// the hero loses; the result shows at once. All run state is static in `DropLikeHelper`.
//
//   minigame::droplike::DropLikeDialog::RegisterItems();
//   dialog->Assign(id, 0);          // the first DropLikeLevel row of key 1
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GProgressBar;
class GTextField;
}  // namespace platform

namespace minigame::droplike {

class DropLikeDialog;

enum class GameState { Win = 0, Lose = 1, Gaming = 2 };

class BulletBuilder final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame2_Knife/magComponent";
  void ConstructFromResource() override;
  void Assign(std::int32_t mag);
  std::int32_t GetMagNum() const { return _mag; }

 private:
  platform::GTextField* _text = nullptr;
  std::int32_t _mag = 0;
};

class Bullet final : public platform::GComponent {
 public:
  enum class BulletState { Common = 0, Attack = 1 };
  static constexpr const char* kUrl = "ui://MiniGame2_Knife/Unit_Bullet";
  static Bullet* SpawnBullet(platform::Vector2 initPos);
  void Update();
  void SetState(BulletState state) { _state = state; }
  BulletState State() const { return _state; }

  float _damage = 1;
  std::vector<platform::GObject*> _addation;
  platform::Vector2 _velocity;
  platform::Vector2 _gravity{0, -9.8f};
  platform::GObject* _curCollision = nullptr;
  float _creatTime = 0;
  float _destoryTime = 10;

 private:
  // False when the ball was removed.
  void CheckMove();
  bool CheckHero();
  void CheckAdd();
  void CheckAttakeMove();
  bool CheckAttakeMonstar();
  bool CheckDestory();
  BulletState _state = BulletState::Common;
};

class Monstar final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame2_Knife/Monster_piggy";
  static Monstar* SpawnMonstar(platform::Vector2 initPos);
  void ConstructFromResource() override;
  void Update();

  platform::Vector2 _velocity;
  float _maxHp = 3;
  float _curHp = 3;
  float _creatTime = 0;
  float _destoryTime = 10;

 private:
  platform::GProgressBar* _hpBar = nullptr;
};

class Hero final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame2_Knife/hero";
  Hero();
  void ConstructFromResource() override;
  void ContinueAttake();

  float _attakeTimes = 0;
  float _lastAttackTime = 0;
  float _attackCD = 0.5f;
  float _minAttakeCD = 0;

 private:
  platform::GObject* _spawner = nullptr;
};

struct DropLikeHelper {
  static inline std::vector<std::shared_ptr<Monstar>> monstarList;
  static inline std::vector<std::shared_ptr<Bullet>> bulletList;
  static inline std::vector<platform::GObject*> builderList;
  static inline std::vector<platform::GObject*> platList;
  static inline Hero* hero = nullptr;
  static inline platform::GComponent* resRoot = nullptr;
  static inline std::int32_t gameID = 0;
  static inline std::int32_t gameAwardID = 0;
  static inline std::int32_t curKill = 0;
  static inline std::int32_t targetKill = 20;
  static inline GameState gameState = GameState::Gaming;
  static inline std::int32_t curLevel = -1;
  static inline float bulletSpawnCD = 2;
  static inline float bulletLastSpawnTime = 0;
  static inline float attakeSpeedUpNum = 0.05f;
  static inline float bulletSpeed = 4;
  static inline float bulletAttackSpeed = 30;
  static inline float monstarSpawnCD = 2;
  static inline float monstarLastSpawnTime = 0;
  static inline float monstarDelaySpawn = 4;
  static inline float monstarSpeed = 0.4f;
  static inline float monstaCurSpawnSpeed = 1;
  static inline float attackCD = 0.5f;
  static inline float minAttakeCD = 0;
  // The playing dialog: it shows the result and reports a win.
  static inline DropLikeDialog* dialog = nullptr;

  // Boxes with touching edges colliding.
  static bool CheckCollision(const platform::GObject* a, const platform::GObject* b);
  static platform::GObject* CheckAllColl(const platform::GObject* comp, const std::vector<platform::GObject*>& list);
  static platform::Vector2 GetSlopeNormal(const platform::GObject* comp);
  static bool CheckTiltCollision(const platform::GObject* ball, const platform::GObject* plat);
  static platform::GObject* CheckAllTiltColl(const platform::GObject* comp, const std::vector<platform::GObject*>& list);
  // The object's origin in the root's coordinates (its and its parents' positions summed).
  static platform::Vector2 RootPosition(const platform::GObject* obj);
  static void DestroyBullet(Bullet* bullet);
  static void DestroyMonstar(Monstar* monstar);
  static void ClearAllBullets();
  static void ClearAllMonstar();
  static void SetResult(bool isWin);
};

class DropLikeDialog final : public ArcadeGameDialog {
 public:
  // The most monsters of a wave; a level row asking more is refused.
  static constexpr std::int32_t kMaxMonstersPerWave = 100;
  static void RegisterItems();

  ~DropLikeDialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "DropLikeDialog"; }
  void InitGame();
  bool Refused() const { return refused_; }
  // The end decided: the result at once, a win reported (the first decision stays).
  void Decide(bool isWin) { Finish(isWin, ResultDelay::None()); }

  platform::GComponent* _widget = nullptr;
  platform::GComponent* _resRoot = nullptr;
  Hero* _hero = nullptr;
  platform::GObject* _bulletSpawner = nullptr;
  platform::GObject* _tMonsterPig = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _bulletSpawnPoint = nullptr;

 private:
  void FindBuilders();
  void ContinueSpawnBullet();
  void ContinueSpawnMonstar();
  bool refused_ = false;
  bool playing_ = false;
};

}  // namespace minigame::droplike
