// The chain of mini-game 75 ("MiniGame75"): a chain of MonsterLength groups of
// MonstetGroupMaxCount skeletal bodies behind a head, each body followed by an explosion marker.
// The panel grows it at the start of the path while the game runs, one segment a frame, each
// group's hit points one table value on its first segment and its label on the middle one; once
// the chain is complete it runs on at full speed with only the gaps closing from the front. A
// segment reaching the end plays the hero's death and, one second later, ends the panel: the next
// life check of any segment loses the level.
//
// A segment's per-frame step (run by the dialog on every listed segment) ticks its poison and
// checks its group: a group at 0 dies, asks for a card offer when it carries a treasure, and 200 ms
// later leaves the chain with its markers; the last group's removal wins.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "minigame/chain/SnakeMovePanel.h"
#include "minigame/mg75/MiniGame75Buffs.h"

namespace platform {
class Controller;
class GLoader3D;
class GTextField;
class SkeletonAnimation;
}  // namespace platform

namespace minigame {

class MiniGame75Helper;

// One explosion marker ("SnakeBoom"), moved like the segment it follows.
class Snake75Boom : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  void PlayBoomVfx();

  platform::GLoader3D* _vfxBoom = nullptr;
  std::int32_t nGroup = 0;
  float value = 0;
};

// A group's label ("SnakeHp"): the number and the box page of its treasure type.
class Snake75Hp : public SnakeHp {
 public:
  void ConstructFromResource() override;
  void SetBoxType(std::int32_t type);

  platform::Controller* _showBox = nullptr;
};

// The poison marker of a group ("SnakeDebuff").
class Snake75Debuff : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  void ShowPoison(float duration);
  void HidePoison();
  void UpdatePosition(platform::Vector2 pos) { SetXY(pos.x, pos.y); }
  void UpdateTime(float dt);

  platform::GLoader3D* _vfxDebuff = nullptr;
  std::int32_t nGroup = 0;
  bool isAlive = false;
  float remainingTime = 0;
};

// A drop item of the package; the game itself creates none.
class Snake75Treasure : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  void SetId(std::int32_t id) { nId = id; }
  void SetTrasure(MiniGame75TreasureType type);
  // Its y tweens over one second to 100 above the first hero.
  void DoDrop();

  std::int32_t nId = 0;
  bool isTreasure = false;
  platform::Controller* _buff = nullptr;
  MiniGame75TreasureType addType = MiniGame75TreasureType::BulletCount;
};

class Snake75Part : public SnakePart {
 public:
  Snake75Part() { _curHp = 0; }
  void ConstructFromResource() override;
  // The head's hit points (monsterHeadHp); a body keeps what the panel gave it.
  void InitMonsterHp() override;
  // The body or head model of the level's chain skin into `_part`.
  void InitSnakeType();
  // The skeletal model of the level's skin for a head or a body; empty for a skin out of range.
  std::string SkinRes() const;
  void Hurt(std::int32_t damage) override { Hurt(damage, 0); }
  void Hurt(std::int32_t damage, std::int32_t skillId);
  void RefreshBloodShow(std::int32_t group) override;
  // The poison tick, then the life check.
  void Step() override;
  void DoHitSameGroup();
  // "hit" for 300 ms on the segment's skeleton, then "idle".
  void DoPartAnimation(const std::shared_ptr<Snake75Part>& monster);
  void PlayBoomVfx();
  void ApplyPoison(float damagePerSecond, float duration);
  void RandomlyCallFunction() override {}
  // The skeleton shown in `_part`, or null while none has loaded.
  platform::SkeletonAnimation* Skeleton() const;

  platform::Controller* _showBox = nullptr;
  platform::Controller* _color = nullptr;
  platform::GLoader3D* _vfxHurt = nullptr;
  platform::GLoader3D* _vfxBoom = nullptr;
  platform::GLoader3D* _part = nullptr;
  std::int32_t buffType = 0;
  bool isDead = false;
  bool isHead = false;
  bool isPoisoned = false;
  float poisonTimeRemaining = 0;
  float poisonDamagePerSecond = 20;
  float lastPoisonTickTime = 0;

 private:
  void PoisonTick();
  void LifeCheck();
};

class Snake75MovePanel : public SnakeMovePanel {
 public:
  void ConstructFromResource() override;
  void Reset() override;
  ChainGameState& State() const override;
  // The frame hook: the chain's buffs, the poison markers, creation and movement while the game runs.
  void Frame();
  void NextGroup();
  // The treasure type of the group from the level's pairs; 0 for none.
  std::int32_t CheckGroupIsTreasure(std::int32_t group) const;
  void RemoveParts(std::int32_t group) override;
  // The group's markers explode one by one, 30 ms apart, then leave the panel.
  void RemoveBooms(std::int32_t group);
  // One second later the panel ends (_gameOver).
  void PlayDeadAnim();

  const std::vector<std::shared_ptr<Snake75Boom>>& Booms() const { return _snakeBooms; }
  MiniGame75BuffManager& BuffMgr() { return *buffMgr_; }

  std::vector<std::shared_ptr<Snake75Boom>> _snakeBooms;
  bool _deathAnimPlayed = false;
  std::int32_t GroupCountMax = 0;
  std::int32_t DisplayHpPartIndex = 0;

 protected:
  std::shared_ptr<SnakeBuildData> MakeBuildData() override;
  std::string PackageName() const override { return "MiniGame75"; }
  std::string HeadItem() const override { return "SnakeHead"; }
  std::string PartItem(std::int32_t) const override { return "SnakePart"; }
  std::int32_t LabelIndex() const override { return DisplayHpPartIndex; }
  void CreateStep() override;

 private:
  void Move75();
  std::shared_ptr<Snake75Boom> MakeBoom(float value, std::int32_t group);
  std::shared_ptr<MiniGame75BuffManager> buffMgr_ = std::make_shared<MiniGame75BuffManager>();
};

void RegisterSnake75Items();

}  // namespace minigame
