// Mini-game 9, a vertical shooter: the hero is dragged sideways near the bottom and fires
// volleys straight up on a cool-down; one monster a spawn tick comes down from one of three
// markers (the last wave is the boss); between them pairs of pick-ups slide down two side lanes
// and change the hero's damage, cool-down or bullets per volley. A monster touching the hero
// loses; every wave released and none left wins and reports the level number.
//
//   minigame::MiniGame9Dialog::RegisterItems();                 // the package items' classes
//   dialog->Assign(9, 0);                                       // level row 1
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GTweener;
}

namespace config {
class MiniGame9Buff;
class MiniGame9Level;
}  // namespace config

namespace minigame {

class MiniGame9Dialog;

class MiniGame9Hero final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame9/Unit_Hero";
  void ConstructFromResource() override;
  void Init(const config::MiniGame9Level* cfg, float minX, float maxX);
  // Never below the level's BulletDamageMin (1 without a level).
  std::int32_t Damage() const;
  // Within [1, BulletLimitCount] (1 without a level).
  std::int32_t BulletCount() const;
  void SetDamage(std::int32_t damage) { _damage = damage; }
  void SetBullet(std::int32_t num) { _bulletCount = num; }
  float cdAddPercent() const { return _cdAddPercent; }
  void SetCdAddPercent(float addValue) { _cdAddPercent += addValue; }
  // HeroAttackCD scaled by the percentage, within [HeroAtkCDMin, HeroAtkCDTop].
  float CoolDown() const;
  // A volley once the cool-down has passed (real time).
  void ContinueAttake();
  // Keeps the dragged hero within its limits, on its own line.
  void FollowDrag();

  float _lastAttackTime = 0;
  float _minX = 0;
  float _maxX = 700;
  float originalY = 1530;

 private:
  std::int32_t _damage = 1;
  float _cdAddPercent = 100;
  std::int32_t _bulletCount = 1;
  const config::MiniGame9Level* _levelCfg = nullptr;
};

class MiniGame9Monster final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame9/Unit_Monster";
  static constexpr float kInvincibleTime = 0.5f;
  // The boss (BossHp) at the last wave, else MonsterHP plus a drawn step per earlier wave; at least 1.
  void Init(std::shared_ptr<platform::GTweener> gt, const config::MiniGame9Level& cfg, std::int32_t wave);
  bool IsCanDamage() const;
  void Damage(std::int32_t damage);
  std::int32_t hp = 5;
  std::shared_ptr<platform::GTweener> gt;
  float _createTime = 0;
};

class MiniGame9Bullet final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame9/Unit_Bullet";
  // Hits the first monster past its protection that it overlaps.
  void CheckAttakeMonstar();
  std::int32_t _damage = 1;
  std::shared_ptr<platform::GTweener> gt;
};

class MiniGame9BuffComp final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame9/Unit_Buff";
  // False (nothing shown) for an effect outside 1 to 3.
  bool Init(const config::MiniGame9Buff* buffcfg, std::shared_ptr<platform::GTweener> gt);
  // Applies the record once when it first overlaps the hero.
  void CheckTriggerHero();
  void Clear();
  std::shared_ptr<platform::GTweener> gt;
  bool isTrigger = false;
  const config::MiniGame9Buff* buffcfg = nullptr;
};

struct MiniGame9Helper {
  static inline std::int32_t level = 0;
  static inline const config::MiniGame9Level* levelConfig = nullptr;
  static inline float bulletSpawnLimitLen = 200;
  static inline float moveLimitLeft = -10;
  static inline float moveLimitRight = -10;
  static inline float bulletMoveEndY = -100;
  static inline MiniGame9Dialog* miniGame9Dialog = nullptr;
  static inline MiniGame9Hero* _hero = nullptr;
  static inline bool gameStarted = false;
  static inline std::vector<std::shared_ptr<MiniGame9Bullet>> bullets;

  // Strict overlap of the two rectangles (position, width, height).
  static bool CheckCollision(const platform::GObject* a, const platform::GObject* b);
  static void ClearAllBullets();
  // A bullet at the point flying to the top line in the level's BulletSpeed seconds.
  static void SpawnBullet(float x, float y, std::int32_t damage);
  static void DestroyBullet(MiniGame9Bullet* bullet);
};

class MiniGame9Dialog final : public ArcadeGameDialog {
 public:
  static constexpr float kBuffMoveTime = 3.5f;
  static constexpr float kTimeOffset = 1.4f;

  static void RegisterItems();
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;
  std::string BindClassName() const override { return "MiniGame9Dialog"; }

  void OnHeroDragMove();
  void SpwanMonster(bool isboss);
  void SpwanBuff();
  void SetBuffState(platform::GObject* startPos, platform::GObject* endPos, const config::MiniGame9Buff* buffcfg);
  void CheckHeroDie();
  // Into the layout above its first child.
  void AddChildToWidget(const std::shared_ptr<platform::GObject>& child);
  void DestoryMonster(MiniGame9Monster* monster);
  void DestoryBuff(MiniGame9BuffComp* buff);
  const std::vector<std::shared_ptr<MiniGame9Monster>>& GetMonsterLst() const { return _monsters; }
  const std::vector<std::shared_ptr<MiniGame9BuffComp>>& Buffs() const { return _buffsfs; }
  std::int32_t WaveNum() const { return _waveNum; }

  platform::GComponent* _widget = nullptr;
  platform::GObject* _buffLleftUp = nullptr;
  platform::GObject* _buffLleftDown = nullptr;
  platform::GObject* _buffRightUp = nullptr;
  platform::GObject* _buffRightDown = nullptr;
  platform::GObject* _leftLimit = nullptr;
  platform::GObject* _rightLimit = nullptr;
  platform::GObject* _monster1 = nullptr;
  platform::GObject* _monster2 = nullptr;
  platform::GObject* _monster3 = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GObject* _bulletLimitLeft = nullptr;
  platform::GObject* _bulletLimitRight = nullptr;
  platform::GObject* _bullectPosYEnd = nullptr;
  platform::GObject* _monsterEndPosY = nullptr;
  MiniGame9Hero* _hero = nullptr;
  float _timer = 0;

 private:
  const config::MiniGame9Level* _levelTable = nullptr;
  std::int32_t _waveNum = 0;
  std::vector<std::shared_ptr<MiniGame9BuffComp>> _buffsfs;
  std::vector<platform::GObject*> _monsterPosLst;
  std::vector<std::shared_ptr<MiniGame9Monster>> _monsters;
  std::vector<const config::MiniGame9Buff*> _goodBuffLst;
  std::vector<const config::MiniGame9Buff*> _deBuffLst;
  bool bound_ = false;
};

}  // namespace minigame
