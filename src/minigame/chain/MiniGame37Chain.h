// Mini-game 37's chain and gates, and the game's static state as they use it. The chain is built
// of groups of three in alternating colours whose hit points grow pair by pair; its head is group
// 0, listed and destructible, and destroying it wins. A destroyed group dies 200 ms after its sum
// drops to 0, then drops one item: a treasure from a treasure group's middle segment (a shooting
// upgrade for the hero who catches it), otherwise a sun that fills the skill bar. The panel also
// takes the level's two number gates ("addBuff1", "addBuff2": dropping upgrades whose number the
// player raises by shooting them) and two effect gates ("changeBuff1", "changeBuff2": ice and
// fire for the bullets passing them) out of its layout.
//
// A layout with fewer than two path points or without one of the four gates, and a level with no
// treasure gaps, is logged and refused (IsPlayable false): nothing grows or moves.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/chain/ChainGameState.h"
#include "minigame/chain/SnakeMovePanel.h"

namespace platform {
class GLoader3D;
class GTweener;
class Transition;
}  // namespace platform

namespace minigame {

enum class AddBulletBuffType { BulletCount = 0, BulletSpeed = 1, BulletDamage = 2, BulletTower = 3 };
enum class BulletType { None = 0, Ice = 1, Fire = 2 };

class BulletAddBuff;
class BulletChangeBuff;
class Snake37Treasure;
// The group label of mini-game 37 ("ui://MiniGame37/SnakeHp"): the number only, shown not below 0.
using Snake37Hp = SnakeHp;

// The heroes, bullets, towers and dialog of mini-game 37 as its chain and gates call them.
class IMiniGame37Hero : public platform::GComponent {
 public:
  virtual void PlayGetThingsVfx() = 0;
};
class IMiniGame37Bullet : public platform::GComponent {
 public:
  virtual void RefreshBulletDamage() = 0;
};
class IMiniGame37Tower : public platform::GComponent {
 public:
  bool canShow = false;
  virtual void SetCanShow(bool show) = 0;
};
class IMiniGame37Dialog {
 public:
  virtual ~IMiniGame37Dialog() = default;
  virtual void RefreshProgressBar() = 0;
};

class MiniGame37Helper : public ChainGameState {
 public:
  static MiniGame37Helper& Get();
  void Close() override;

  // The sum of (hit points - damage) over the first three listed segments of the group.
  std::int32_t GetGroupBlood(std::int32_t group) const override;
  // The item's position plus half its size lies within 100 of the other's position.
  static bool CheckBuffCollision(const platform::GObject& item, const platform::GObject& other);
  // The two positions lie within 200.
  static bool CheckAddBuffCollision(const platform::GObject& gate, const platform::GObject& other);
  // attackTime = attackCD / (attackCDSpeed + attackCDExtraSpeed + 1).
  void RefreshHeroAttackTime();
  // The sound, when it has a name.
  static void PlaySound(const std::string& name);

  static inline std::int32_t RowCount = 6;

  std::vector<std::shared_ptr<Snake37Treasure>> sunList;
  std::vector<std::shared_ptr<BulletAddBuff>> addBuffList;
  std::vector<std::shared_ptr<BulletChangeBuff>> changeBuffList;
  std::vector<std::shared_ptr<IMiniGame37Hero>> heroList;
  std::vector<std::shared_ptr<IMiniGame37Bullet>> bulletList;
  std::vector<std::shared_ptr<IMiniGame37Tower>> towerList;
  IMiniGame37Dialog* gameDialog = nullptr;  // the open dialog, for its progress bar
  std::vector<std::int32_t> nPathList;
  std::int32_t nSnakeMoveInitDir = 0;
  float snakeMoveSpeed = 0.02f;
  std::int32_t monsterHeadHp = 1;
  std::vector<std::int32_t> monsterFixedHpList;
  std::vector<std::int32_t> monsterRandomHpList;  // triples: min, max, weight
  std::vector<std::int32_t> buffRefreshGroup;     // gaps between treasure groups
  std::int32_t speedUpRate = 0, bulletAddRate = 0, levelUpAddAttackRate = 0, towerRate = 0;
  std::int32_t maxAttackUpValue = 0, attackUpValue = 0;
  // The fire-rate bonus and its steps are fractions (the level row's SpeedUpValue and MaxSpeed).
  float attackCDExtraSpeed = 0, maxSpeedUpValue = 0, speedUpValue = 0;
  float attackCD = 1, attackCDSpeed = 0, attackTime = 1;
  float towerExtraAddTime = 0, towerLastTime = 0;
  std::int32_t mySkillNeedCount = 0, mySkillHaveCount = 0;
  std::vector<float> numberGateBornTime, numberGateExistTime;
  std::int32_t numberGateMoveTime = 0;
  std::vector<std::int32_t> numberGateType, numberGateInit, numberGateMax;
  std::vector<float> effectGateBornTime, effectGateExistTime;
  std::string knifeHitSound, levelUpSound, getSunSound;

  // What the game's hero, tower and bullets add (src/minigame/shooters/MiniGame37Dialog).
  // Positions at most 100 apart (bullet against segment).
  static bool CheckCollision(const platform::GObject& a, const platform::GObject& b);
  // Positions at most 150 apart (bullet against number gate).
  static bool CheckBffAttackCollision(const platform::GObject& a, const platform::GObject& b);
  float extraDamage = 2;  // the fire multiplier
  float bulletSpeed = 200;
  float snakeMoveNormalSpeed = 0.06f;
  float snakeMoveSlowSpeed = 0.03f;
  float iceGateSlowSpeed = 0, iceGateSlowTime = 0;
  float bigSkillLastTime = 0;
  bool isInBigSkillMode = false;
  bool isInSlowSpeedMode = false;
  float towerAttackCD = 1;
  std::int32_t towerBulletCount = 9;
  std::string knifeShootSound = "uisnd_minigame37_knifeShoot";
};

// A number gate: drops on its timetable to just above the first hero, lies there until a hero
// catches it, then applies its upgrade by its number (which shots raise up to its maximum).
class BulletAddBuff : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  void Step();
  void AddBuffCount();
  void PlayHit();
  void PlayVfxGetHurt();
  void ChooseBuffType(std::int32_t id);
  void DoDrop();
  void DoHeroGetTreasure(AddBulletBuffType type);
  void RefreshShowCount(std::int32_t count, bool isInit);
  void SetBuffType(AddBulletBuffType type);
  void SetBuffController(std::int32_t type);
  AddBulletBuffType GetBuffType() const { return curType; }
  bool CheckIsDropping() const { return isDropping; }
  void SetId(std::int32_t id) { nId = id; }
  void SetRestY(float y) { restY_ = y; }
  void ResetToRestY() { SetXY(X(), restY_); }

  platform::Controller* _buff = nullptr;
  platform::GTextField* _showNum = nullptr;
  platform::Transition* _hit = nullptr;
  platform::GLoader3D* _vfxGetHurt = nullptr;
  std::int32_t nId = 0;
  AddBulletBuffType curType = AddBulletBuffType::BulletCount;
  std::int32_t addCount = 0;
  std::int32_t bloodMax = 0;
  bool isDropping = false;
  bool isEnd = false;
  float curTime = 0;
  std::int32_t numGateCount = 0;
  std::shared_ptr<platform::GTweener> tweener;

 private:
  float restY_ = 0;
};

// An effect gate: shown and hidden on its timetable; a bullet passing a shown gate takes its type.
class BulletChangeBuff : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  void Step();
  void SetBulletType(BulletType type);
  void SetBuffType(BulletType type);
  BulletType GetBulletType() const { return curType; }
  bool CheckCanShow() const { return isShow; }

  platform::Controller* _state = nullptr;
  BulletType curType = BulletType::None;
  float curTime = 0;
  bool isShow = false;
  std::int32_t effectGateCount = 0;
};

class Snake37Part : public SnakePart {
 public:
  Snake37Part() { _curHp = 0; }
  void ConstructFromResource() override;
  // Group 0: the head's hit points; a group within the fixed list: its entry; beyond it the last
  // entry plus a weighted random addition.
  void InitMonsterHp() override;
  void Hurt(std::int32_t damage) override;
  void RefreshBloodShow(std::int32_t group) override;
  // The life check: a group at 0 or below dies 200 ms later and drops its item; the head's
  // group dying wins; the panel's end loses.
  void Step() override;
  void DoHitSameGroup();
  void SetDiffColor(bool isRed);
  void InitPartTreasure();
  void DoDropSun();
  void DoDropTreasure();
  void PlayHurtVfx();
  void PlayBoomVfx();
  void RandomlyCallFunction() override {}

  platform::Controller* _buff = nullptr;
  platform::Controller* _color = nullptr;
  platform::Transition* _hit = nullptr;
  platform::GLoader3D* _vfxHurt = nullptr;
  platform::GLoader3D* _vfxBoom = nullptr;
  AddBulletBuffType addBuff = AddBulletBuffType::BulletCount;
  bool isDead = false;

 private:
  void AfterDeath();
  void Drop(const std::shared_ptr<Snake37Treasure>& item);
};

// A sun or a treasure dropped by a destroyed group.
class Snake37Treasure : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  void SetId(std::int32_t id) { nId = id; }
  void SetTrasure(AddBulletBuffType type);
  void DoDrop();
  void Step();
  void DoHeroGetTreasure(AddBulletBuffType type);

  std::int32_t nId = 0;
  bool isTreasure = false;
  platform::Controller* _buff = nullptr;
  AddBulletBuffType addType = AddBulletBuffType::BulletCount;

 private:
  std::shared_ptr<platform::GTweener> drop_;
};

class Snake37MovePanel : public SnakeMovePanel {
 public:
  static constexpr std::int32_t GroupCountMax = 3;
  static constexpr std::int32_t DisplayHpPartIndex = 1;

  void ConstructFromResource() override;
  void Reset() override;
  ChainGameState& State() const override;
  bool IsPlayable() const { return !refused_; }
  bool CheckGroupIsTreasure(std::int32_t group, std::int32_t groupIndex);
  // The upgrade of a new treasure group by the open upgrades and their weights.
  AddBulletBuffType GetGroupBuffType() const;
  void RemoveSuns(std::int32_t id);

  std::map<std::int32_t, std::int32_t> hpRecord;
  std::int32_t treasureCount = 1;
  std::int32_t showCount = 0;

 protected:
  std::shared_ptr<SnakeBuildData> MakeBuildData() override;
  std::string PackageName() const override { return "MiniGame37"; }
  std::string HeadItem() const override { return "SnakeHead"; }
  std::string PartItem(std::int32_t) const override { return "SnakePart"; }
  float Interval() const override { return Snake37BuildData::Interval; }
  float ForwardSpeed() const override;
  float BackwardSpeed() const override { return SnakeBuildData::BackSpeed; }
  std::int32_t LabelIndex() const override { return DisplayHpPartIndex; }
  void CreateStep() override;
};

// The treasure type of mini-game 37 for the roll r (0 to 100), by the open upgrades; with two open
// a second roll `roll2(max)` (0 to max) decides among them and the tower.
struct GateRates {
  std::int32_t speed = 0, bullet = 0, damage = 0, tower = 0;
};
AddBulletBuffType ChooseGroupBuffType(std::int32_t r, const std::function<std::int32_t(std::int32_t)>& roll2, bool speedOpen,
                                      bool bulletOpen, bool damageOpen, GateRates rates);

void RegisterMiniGame37Items();

}  // namespace minigame
