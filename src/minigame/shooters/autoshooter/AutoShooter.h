// The auto-shooter engine of mini-games 3, 12 and 20: heroes shoot at the nearest monster on
// their own cool-down, waves of monsters spawn in the level's areas and walk at the nearest hero,
// bullets fly straight and hurt the first monster they touch, kills pay money that buys bullet
// levels on a row of upgrade buttons. Killing `Gold` monsters wins, a monster touching a hero
// loses. One engine serves the three games; each game keeps its own run state (its helper), its
// own unit classes bound to its own package and its own level table, and its rules differ only
// where AutoShooterRules says.
//
//   Mini3Helper::Get().CheckCollision(*bullet, *monster);   // the state of game 3 alone
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gridlib/BoxGrid.h"
#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GButton;
class GList;
class GLoader;
class GProgressBar;
class GTextField;
}  // namespace platform

namespace minigame {

class AutoShooterHero;
class AutoShooterMonster;
class AutoShooterBullet;
class MiniGameResult;

// Where the three games differ.
struct AutoShooterRules {
  std::string package;      // the units' package, "MiniGame3"
  std::string levelTable;   // the level table's name, for the log
  float bulletSpeed = 200;  // units per second
  // Game 3: two fixed heroes "hero1" and "hero2" showing HeroUrl, two spawn areas "bound1" and
  // "bound2", a shot only while a monster lives, one bullet a shot. Games 12 and 20: one dragged
  // hero "hero", one spawn area "bound", shots while visible, volleys, straight up without a target.
  bool twoFixedHeroes = true;
  bool turret = false;  // game 12: the hidden "turret" joins after 10 s
};

// A spawn area of the playfield.
struct AutoShooterRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// The level row of the three level tables, which share their columns.
struct AutoShooterLevel {
  std::int32_t MonsterHP = 0;
  std::int32_t MonsterNum = 0;
  float HeroAttackCD = 0;
  std::int32_t Gold = 0;
  std::vector<std::int32_t> BulletDamageInfo;
  std::vector<std::int32_t> BulletUpCost;
  std::string HeroUrl;
  std::string MonsterUrl;
  std::vector<std::string> BulletUrl;

  template <class Row>
  static AutoShooterLevel From(const Row& row) {
    AutoShooterLevel l;
    l.MonsterHP = row.MonsterHP;
    l.MonsterNum = row.MonsterNum;
    l.HeroAttackCD = row.HeroAttackCD;
    l.Gold = row.Gold;
    l.BulletDamageInfo = row.BulletDamageInfo;
    l.BulletUpCost = row.BulletUpCost;
    l.HeroUrl = row.HeroUrl;
    l.MonsterUrl = row.MonsterUrl;
    l.BulletUrl = row.BulletUrl;
    return l;
  }
};

// The monsters of one bullet pass filed in the grid library's box grid (gridlib::BoxGrid) of
// square cells, so that a bullet tries only the monsters of the cells its box covers: the answer
// is the same first listed monster that trying every monster gives (touching edges count), at a
// cost that grows with the bullets and monsters rather than with their product. A monster or
// bullet whose box is no finite number is tried against everything.
class AutoShooterMonsterCells {
 public:
  void Build(const std::vector<std::shared_ptr<AutoShooterMonster>>& monsters);
  // The list index of the first monster the box touches; -1 for none.
  int FirstHit(const platform::GObject& bullet) const;

 private:
  const std::vector<std::shared_ptr<AutoShooterMonster>>* monsters_ = nullptr;
  gridlib::BoxGrid grid_;
  std::vector<gridlib::Box> boxes_;
};

// The run state of one game, shared by its dialog and units; it outlives the dialog.
class AutoShooterHelper {
 public:
  explicit AutoShooterHelper(AutoShooterRules rules);

  const AutoShooterRules& Rules() const { return rules_; }

  // Edges touching count as a hit.
  static bool CheckCollision(const platform::GObject& a, const platform::GObject& b);
  // x uniform in [x, x + width], y in [y, y + height], from the mini-games' random source.
  static platform::Vector2 GetRandomPointInRect(const AutoShooterRect& rect);

  std::shared_ptr<AutoShooterBullet> SpawnBullet(float x, float y);
  std::shared_ptr<AutoShooterMonster> SpawnMonster(float x, float y);
  // A second removal of the same unit changes nothing.
  void DestroyBullet(const std::shared_ptr<AutoShooterBullet>& bullet);
  void DestroyMonster(const std::shared_ptr<AutoShooterMonster>& monster);
  void ClearAllBullets() { bulletList.clear(); }
  void ClearAllMonster() { monsterList.clear(); }

  // The damage of the selected kind at its level: element level × 2 - 1; 0 (one error line a
  // play) when the list is shorter.
  float SelectedDamage();
  // The picture URL of the selected kind; empty without one.
  std::string SelectedBulletUrl() const;

  platform::GComponent* resRoot = nullptr;
  std::vector<std::shared_ptr<AutoShooterHero>> heroList;
  std::vector<std::shared_ptr<AutoShooterBullet>> bulletList;
  std::vector<std::shared_ptr<AutoShooterMonster>> monsterList;
  std::int32_t gameAwardID = 0;  // game 3's name of the award id
  std::int32_t curKill = 0;
  std::int32_t targetKill = 20;
  std::int32_t curLevel = -1;
  std::int32_t curMoney = 0;
  std::shared_ptr<MiniGameResult> resultPanel;
  bool isGaming = true;
  float bulletSpeed = 200;
  std::int32_t bulletCount = 1;  // games 12 and 20: bullets a shot
  std::int32_t curBulletsLevel[3] = {1, 1, 1};
  std::int32_t curBulletIndex = 0;
  std::vector<std::int32_t> bulletDamageInfo;
  std::vector<std::int32_t> bulletUpCost;
  float monsterSpawnCD = 4;
  float monsterLastSpawnTime = 0;
  float monsterDelaySpawn = 2;
  float monsterSpeed = 20;
  std::int32_t monsterWorth = 10;
  float monsterHP = 3;
  float attackCD = 1;
  std::vector<std::string> bulletResUrl;
  std::string heroResUrl;
  std::string monsterResUrl;
  bool damageListReported = false;
  AutoShooterMonsterCells monsterCells;  // the bullet pass's scratch

 private:
  AutoShooterRules rules_;
};

// A hero: shoots on its own cool-down. Game 3's hero shows the level's HeroUrl; the others are
// dragged inside the drag bounds.
class AutoShooterHero : public platform::GComponent {
 public:
  static constexpr float kDragX = 230, kDragY = 800, kDragWidth = 650, kDragHeight = 380;

  explicit AutoShooterHero(AutoShooterHelper& helper) : helper_(helper) {}
  void ConstructFromResource() override;
  // Shows heroResUrl when it is set, resolvable and not shown yet (game 3).
  void ShowHeroImage();
  // A shot when the cool-down has passed and the game's condition holds.
  void ContinueAttack();

  float _lastAttackTime = 0;
  float spacing = 20;
  platform::GLoader* _loader = nullptr;

 private:
  AutoShooterHelper& helper_;
};

class AutoShooterMonster : public platform::GComponent {
 public:
  static constexpr float kLifeSeconds = 30;
  explicit AutoShooterMonster(AutoShooterHelper& helper) : helper_(helper) {}
  void ConstructFromResource() override;
  void Hurt(float damage) { _curHp -= damage; }

  platform::GProgressBar* _hpBar = nullptr;
  platform::GLoader* _loader = nullptr;
  platform::Vector2 _dir{0, 0};
  float _maxHp = 0;
  float _curHp = 0;
  float _creatTime = 0;
  float _destoryTime = kLifeSeconds;

 private:
  AutoShooterHelper& helper_;
};

class AutoShooterBullet : public platform::GComponent {
 public:
  static constexpr float kLifeSeconds = 10;
  explicit AutoShooterBullet(AutoShooterHelper& helper) : helper_(helper) {}
  void ConstructFromResource() override;
  // Aims at the nearest monster for good; straight up without one in games 12 and 20.
  void SetTarget();

  platform::GLoader* _loader = nullptr;
  float _damage = 1;
  float _creatTime = 0;
  float _destoryTime = kLifeSeconds;
  platform::Vector2 _dir{0, 0};

 private:
  AutoShooterHelper& helper_;
};

// One upgrade button of the list.
class AutoShooterUpComp : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  void Assign(const std::string& resUrl, const std::string& text, std::int32_t index, std::function<void(std::int32_t)> handler);

  platform::GButton* _upBtn = nullptr;
  platform::GTextField* _money = nullptr;
  platform::GLoader* _loader = nullptr;
  std::int32_t _index = 0;
  std::function<void(std::int32_t)> OnBtnClick;
};

// The dialog of the three games, on the arcade frame.
class AutoShooterDialog : public ArcadeGameDialog {
 public:
  // The most monsters one spawn area makes in a wave; a level row asking more is refused.
  static constexpr std::int32_t kMaxMonstersPerWave = 100;

  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void OnClose() override;

  void RendererItem(int index, platform::GObject* item);
  void OnClickUp(std::int32_t index);
  void RefreshUpComp();
  void RefreshMoney();

  AutoShooterHelper& Helper() { return helper_; }

  platform::GComponent* _widget = nullptr;
  platform::GComponent* _resRoot = nullptr;
  platform::GTextField* _money = nullptr;
  platform::GList* _upBtnList = nullptr;
  platform::GTextField* _level = nullptr;
  std::vector<AutoShooterRect> _monsterCreatBound;
  std::int32_t _monsteSpawnNum = 2;
  float _monsterDelaySpawn = 0;
  std::int32_t _lastMoney = 0;
  AutoShooterHero* _turret = nullptr;
  float _turretDelaySpawn = 0;

 protected:
  explicit AutoShooterDialog(AutoShooterHelper& helper) : helper_(helper) {}
  // The first row of the level's id; false without one.
  virtual bool ReadLevel(std::int32_t id, AutoShooterLevel& out) const = 0;

 private:
  void ContinueSpawnMonstar();
  void StepBullets();
  void StepMonsters();
  AutoShooterHelper& helper_;
};

}  // namespace minigame
