// The units of mini-game 1: heroes in the fifteen slots (summoned, dragged onto each other to
// merge, shooting the nearest monster in range), monsters walking the four route points in a
// loop until killed, and homing bullets kept in a pool of at most 50. Each class keeps its live
// ones in a static list and has a per-frame step the dialog calls: bullets, heroes, monsters.
//
//   MiniGameHero* hero = minigame::MiniGameHero::GetNewHero();
//   hero->SetRandomHeroModel();
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "minigame/merge/MiniGame1Dialog.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GLoader;
class GProgressBar;
class GTextField;
}  // namespace platform

namespace minigame {

enum class HeroType : std::int32_t { Practiser = 0, WildKid = 1, YukiOnna = 2 };

class Monster : public platform::GComponent {
 public:
  static constexpr float Speed = 100;
  static constexpr float SpeedRandom = 20;
  static inline std::vector<std::shared_ptr<Monster>> list;

  Monster();
  void ConstructFromResource() override;
  virtual void InitMaxHP() {}
  void UpdateHP(float newHP);
  // True when the monster is dead (already, or by this damage).
  bool Hurt(std::int32_t damage);
  void Move();
  void Die();
  bool isDead() const;
  bool isBoss() const { return type == MonsterType::Boss; }
  float hp() const;

  // The live monster nearest (origin to origin) to `com`; null when none lives.
  static std::shared_ptr<Monster> GetClosestOne(const platform::GObject* com);
  // Alive: still in `list`.
  static bool IsAlive(const std::weak_ptr<Monster>& monster);
  static void ClearAll();
  static void UpdateAll();

  platform::GProgressBar* hpBar = nullptr;
  MonsterType type = MonsterType::Common;
  float maxHp = 0;
  float speed = Speed;
  std::size_t movingTowards = 0;

 protected:
  void SetMaxHP(float value);
};

class MonsCommon final : public Monster {
 public:
  static constexpr const char* kUrl = "ui://MiniGame1/Monster_piggy";
  void InitMaxHP() override;
};

class MonsBoss final : public Monster {
 public:
  static constexpr const char* kUrl = "ui://MiniGame1/Monster_Boss";
  void InitMaxHP() override;
};

class Bullet final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame1/Unit_Bullet";
  static constexpr float DEFAULT_SPEED = 600;
  static constexpr std::size_t CACHED_LIMIT_NUM = 50;
  static constexpr std::int32_t DEFAULT_DAMAGE = 0;
  static inline std::deque<std::shared_ptr<Bullet>> unuse;
  static inline std::vector<std::shared_ptr<Bullet>> list;

  void Move();
  bool HasTarget() const;
  bool IsHitTarget() const;
  // A pooled bullet, or a new one on the bullet layer; live, shown, damage 0.
  static Bullet* GetBullet();
  static void Recycle(const std::shared_ptr<Bullet>& item);
  static void ClearAll();
  static void UpdateAll();

  std::weak_ptr<Monster> target;
  std::int32_t damage = DEFAULT_DAMAGE;
  float speed = DEFAULT_SPEED;
};

class MiniGameHero final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame1/td_role";
  static constexpr std::int32_t DEFAULT_POWER = 0;
  static constexpr std::int32_t DEFAULT_LEVEL = 1;
  static inline std::vector<MiniGameHero*> inventory;
  static inline std::vector<MiniGameHero*> list;
  static inline MiniGameHero* draggingHero = nullptr;
  static inline MiniGameHero* hoveringHero = nullptr;
  static inline MiniGameHero* followMouseGuy = nullptr;
  static inline float maxAtkSqrtRange = 0;
  static inline std::vector<std::int32_t> isUsing;

  void ConstructFromResource() override;
  void Init();
  void SetLevel(std::int32_t value);
  void SetPower(std::int32_t value) { power = value; }
  void LevelUp() { SetLevel(level + 1); }
  void SetHovering(bool isHover);
  void RefreshAlpha();
  void SetHeroModel(HeroType value);
  void SetRandomHeroModel();
  void Attack();
  bool isTopLevel() const;
  bool isDragging() const { return draggingHero == this; }

  static MiniGameHero* GetHoverHero();
  // Shows the refusal tip when the two cannot merge (a dropped on, b dragged).
  static bool CanCombine(MiniGameHero* a, MiniGameHero* b);
  static void CombineBToA(MiniGameHero* a, MiniGameHero* b);
  // A free slot drawn with the whole seconds of the clock as seed, its hero on the board; null
  // when every slot is taken.
  static MiniGameHero* GetNewHero();
  static bool IsPosInUse(std::int32_t pos);
  static void Recycle(MiniGameHero* hero);
  // The next hero's price (-1 for a full board, and, logged, with no prices set).
  static std::int32_t GetCost();
  static void ClearAll();
  static void UpdateAll();
  static std::string PictureOf(HeroType type);

  std::weak_ptr<Monster> target;
  std::int32_t index = 0;
  std::int32_t power = DEFAULT_POWER;
  std::int32_t level = DEFAULT_LEVEL;
  HeroType type = HeroType::Practiser;
  platform::GLoader* loader = nullptr;
  platform::GTextField* starNum = nullptr;
  platform::GObject* highLight = nullptr;
  double lastAtkTime = 0;
};

}  // namespace minigame
