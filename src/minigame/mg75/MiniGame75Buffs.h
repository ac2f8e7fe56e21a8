// The buffs that the weapons of mini-game 75 put on its chain: a slow-down and a speed-up that
// change the speed of the whole chain (each application multiplies the current speed; the end of
// either sets the normal speed back), and a burn that hurts one segment once a second. The chain
// panel owns one MiniGame75BuffManager and steps it each frame while the game runs; the manager
// never holds two active buffs of one kind, so a second application stacks the first.
//
//   MiniGame75BuffEffectManager::ApplySkillBuffs(segment, bullet.BuffTypes, damage);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace config {
class MiniGame75CardProp;
}  // namespace config

namespace minigame {

class Snake75Part;

enum class MiniGame75EffectType : std::int32_t { None = 0, SnakeSlowDown = 1, SnakeBurn = 2, SnakeSpeedUp = 3 };

// The kind of reward a treasure segment carries.
enum class MiniGame75TreasureType : std::int32_t {
  BulletCount = 0,
  BulletSpeed = 1,
  BulletDamage = 2,
  BulletTower = 3,
  WeaponBox = 10
};
struct MiniGame75TreasureTypeExtensions {
  static bool IsWeaponBox(MiniGame75TreasureType type) { return type == MiniGame75TreasureType::WeaponBox; }
  static bool IsEnhanceBox(MiniGame75TreasureType type) { return type != MiniGame75TreasureType::WeaponBox; }
};

// The configuration of one buff kind, from the negative-buff columns of a card.
struct BuffConfig {
  std::int32_t BuffType = 0;
  float DamagePercent = 0;  // slow-down: fraction per stack; burn: percent of the hit; speed-up: percent per stack
  float Duration = 0;       // seconds after the last application
  std::int32_t MaxStacks = 0;

  bool IsValid() const { return BuffType >= 1 && Duration > 0; }
  float CalcTickDamage(float baseDamage) const {
    return baseDamage <= 0 || DamagePercent <= 0 ? 0.0f : DamagePercent / 100.0f * baseDamage;
  }
  static BuffConfig FromCard(const config::MiniGame75CardProp& card);
};

class MiniGame75BuffBase {
 public:
  virtual ~MiniGame75BuffBase() = default;
  // Counts the remaining time down while active; at 0 the buff ends (OnRemove).
  virtual void Update();
  virtual void OnApply() {}
  virtual void OnRemove() {}
  virtual void Init(std::int32_t id, float duration, float effectValue, std::int32_t maxStacks);
  // Below the limit one more stack (OnStackAdded); at the limit only the time restarts.
  virtual void TryAddStack(float refreshDuration);
  virtual void OnStackAdded() {}
  virtual float GetTotalEffect() const { return EffectValue * static_cast<float>(CurrentStacks); }

  std::int32_t BuffId = 0;
  float RemainingTime = 0;
  bool IsActive = true;
  std::int32_t CurrentStacks = 1;
  std::int32_t MaxStacks = 1;
  float EffectValue = 0;
};

class MiniGame75SlowDownBuff : public MiniGame75BuffBase {
 public:
  // `duration` is not used: the config's own duration is.
  static std::shared_ptr<MiniGame75SlowDownBuff> Create(const BuffConfig& config, float duration = 0);
  void OnApply() override { Slow(); }
  void OnStackAdded() override { Slow(); }
  void OnRemove() override;

 private:
  void Slow();
};

class MiniGame75SpeedUpBuff : public MiniGame75BuffBase {
 public:
  static std::shared_ptr<MiniGame75SpeedUpBuff> Create(const BuffConfig& config);
  void OnApply() override { Speed(); }
  void OnStackAdded() override { Speed(); }
  void OnRemove() override;

 private:
  void Speed();
};

// Hurts its segment by EffectValue × stacks once a second of real time. The segment is held, so a
// burn whose segment left the chain with its dead group ticks on, safely, to its end.
class MiniGame75BurnBuff : public MiniGame75BuffBase {
 public:
  static std::shared_ptr<MiniGame75BurnBuff> Create(const BuffConfig& config, std::shared_ptr<Snake75Part> part,
                                                    float tickDamage);
  void Update() override;
  void OnApply() override;
  void OnStackAdded() override { BurnLook(); }
  void OnRemove() override;

  float lastTickTime = 0;
  std::shared_ptr<Snake75Part> target;

 private:
  void Tick();
  void BurnLook();
};

class MiniGame75BuffManager {
 public:
  // A null buff is ignored; an active buff of the same id stacks with the new one's time instead.
  void AddBuff(std::shared_ptr<MiniGame75BuffBase> newBuff);
  template <class T>
  std::shared_ptr<T> GetBuff(std::int32_t buffId) const {
    for (const auto& b : buffs)
      if (b && b->IsActive && b->BuffId == buffId)
        if (auto t = std::dynamic_pointer_cast<T>(b)) return t;
    return nullptr;
  }
  // Every buff from the last to the first; the ended ones leave the list.
  void Update();
  void ClearAllBuffs();

  std::vector<std::shared_ptr<MiniGame75BuffBase>> buffs;
};

// Turns a hit into buff applications on the chain's manager.
class MiniGame75BuffEffectManager {
 public:
  static MiniGame75BuffManager* GetBuffManager();
  static void ApplySkillBuffs(const std::shared_ptr<Snake75Part>& enemy, const std::vector<std::int32_t>& buffTypes,
                              std::int32_t damage);
  static void ApplyBuffToEnemy(const std::shared_ptr<Snake75Part>& enemy, std::int32_t buffType, std::int32_t damage);
  static void ApplySlowDownBuff();
  static void ApplySpeedUpBuff();
  static void ApplyBurnBuff(const std::shared_ptr<Snake75Part>& enemy, std::int32_t damage);
};

}  // namespace minigame
