// The chain of enemy segments and its panel. The panel grows the chain one segment a frame at the
// start of its path, in groups of ten that share their hit points, moves every segment 0.007 of
// the path behind the one ahead of it, slides the front back when a group in the middle is gone
// (0.2 a second, against 0.05 forward), carries each group's hit-point label on the group's sixth
// segment, and stops for good when a segment reaches the end of the path.
//
// A segment's per-frame step (run by its game's dialog on every listed segment) removes its group
// once the group's hit points are gone, counts the kill, grants a treasure group's reward and
// ends the game on the last kill; the panel's end loses it.
//
// SnakeMovePanel / SnakePart are mini-game 4's ("MiniGame4"); SnakeMovePanel8 / SnakePart8
// mini-game 8's (a path through the panel's "n1", "n2", ... markers) and Snake44MovePanel /
// Snake44Part mini-game 44's (one hit point each, no labels, no rewards).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigame/chain/SnakeBuildData.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace platform {
class GTextField;
class Controller;
}  // namespace platform

namespace minigame {

class ChainGameState;
class SnakeMovePanel;

// A group's hit-point label: "blood" shows the number, "chest" page 0 marks a treasure group.
class SnakeHp : public platform::GComponent {
 public:
  void ConstructFromResource() override;
  void ShowBlood(std::int32_t blood);
  void ShowWithBox(std::int32_t show);

  platform::GTextField* _blood = nullptr;
  platform::Controller* _chest = nullptr;
};
using SnakeHp8 = SnakeHp;

class SnakePart : public platform::GComponent {
 public:
  // Mini-game 4: hit points from the level's MonsterHp by group (group 1 the first entry, group
  // n + 1 the first again).
  virtual void InitMonsterHp();
  // The damage of a shot; the label shows what is left.
  virtual void Hurt(std::int32_t damage);
  virtual void RefreshBloodShow(std::int32_t group);
  // The life check of every frame.
  virtual void Step();

  // Mini-game 4's treasure: one of the open rewards, by the level's weights.
  virtual void RandomlyCallFunction();
  void DoBulletSpeedUp();
  void DoAddBullet();
  void DoHeroLevelUp();

  ChainGameState* state = nullptr;  // the game the segment belongs to, set by its panel
  std::int32_t _curHp = 1;
  std::int32_t hurtDamage = 0;
  std::int32_t nGroup = 0;
  float value = 0;
  std::int32_t partCount = 0;
  bool isTreasure = false;
};

// Mini-game 8's segment: MiniGame8Helper's monsterHP; a treasure group adds a bullet up to the limit.
class SnakePart8 : public SnakePart {
 public:
  void ConstructFromResource() override;
  void InitMonsterHp() override {}
  void RandomlyCallFunction() override;
};

// Mini-game 44's segment: one hit point; no reward.
class Snake44Part : public SnakePart {
 public:
  void InitMonsterHp() override { _curHp = 1; }
  void RandomlyCallFunction() override {}
};

// Which of the three rewards a treasure of mini-game 4 grants for the roll r (1 to 100).
struct TreasureRates {
  std::int32_t levelUp = 0, speedUp = 0, bulletAdd = 0;
};
enum class TreasureReward { None, SpeedUp, AddBullet, LevelUp };
TreasureReward ChooseTreasureReward(std::int32_t r, bool canSpeedUp, bool canAddBullet, bool canLevelUp, TreasureRates rates);

class SnakeMovePanel : public platform::GComponent {
 public:
  static constexpr std::int32_t GroupCountMax = 10;
  static constexpr std::int32_t DisplayHpPartIndex = 5;

  void ConstructFromResource() override;
  virtual void Reset();
  // The per-frame step while the panel is on the stage: a new segment, then the moves.
  void Frame();
  void NextGroup();
  virtual void RemoveParts(std::int32_t group);
  void RebuildGroups() {}
  // The signed angle in degrees between (0, 1) and dir: negative for dir.x ≥ 0; 0 for a zero vector.
  static float GetRotation(platform::Vector2 dir);

  virtual ChainGameState& State() const;
  const SnakeBuildData* BuildData() const { return _buildData.get(); }
  const std::vector<std::shared_ptr<SnakePart>>& Parts() const { return _snakeParts; }
  SnakeHp* Label(std::int32_t group) const;

  std::shared_ptr<SnakeBuildData> _buildData;
  std::vector<std::shared_ptr<SnakePart>> _snakeParts;
  std::map<std::int32_t, std::shared_ptr<SnakeHp>> _hpDic;
  bool _gameOver = false;
  std::int32_t _group = 1;
  std::int32_t _groupCount = 0;

 protected:
  virtual std::shared_ptr<SnakeBuildData> MakeBuildData();
  virtual std::string PackageName() const { return "MiniGame4"; }
  virtual std::string HeadItem() const;
  virtual std::string PartItem(std::int32_t group) const;
  virtual bool HasLabels() const { return true; }
  virtual float Interval() const { return SnakeBuildData::Interval; }
  virtual float ForwardSpeed() const { return SnakeBuildData::Speed; }
  virtual float BackwardSpeed() const { return SnakeBuildData::BackSpeed; }
  // The index within its group of the segment that carries the group's label.
  virtual std::int32_t LabelIndex() const { return DisplayHpPartIndex; }
  virtual void CreateStep();
  void MoveStep();
  // Made from the package; a missing item or one of another class is logged and gives null.
  std::shared_ptr<SnakePart> MakePart(const std::string& item);
  std::shared_ptr<SnakeHp> MakeLabel();
  void Place(SnakePart& part);
  // Newer segments are drawn under older ones: the new one goes to the bottom, placed, appended.
  void Insert(const std::shared_ptr<SnakePart>& part);

  bool refused_ = false;  // the level's layout cannot be played: nothing grows or moves
};

class SnakeMovePanel8 : public SnakeMovePanel {
 public:
  ChainGameState& State() const override;

 protected:
  // The path through the children "n1", "n2", ... (missing ones skipped).
  std::shared_ptr<SnakeBuildData> MakeBuildData() override;
  std::string PackageName() const override { return "MiniGame8"; }
  std::string HeadItem() const override { return "SnakeHead_Two"; }
  std::string PartItem(std::int32_t group) const override;
};

class Snake44MovePanel : public SnakeMovePanel {
 public:
  ChainGameState& State() const override;

 protected:
  std::shared_ptr<SnakeBuildData> MakeBuildData() override;
  std::string PackageName() const override { return "MiniGame44"; }
  std::string HeadItem() const override { return "SnakeHead"; }
  std::string PartItem(std::int32_t group) const override { return group % 2 == 1 ? "SnakePart2" : "SnakePart1"; }
  bool HasLabels() const override { return false; }
};

// Steps a panel in its dialog's frame while it is on the stage; nothing once it is gone.
class ChainFrameHook : public ui::IUIUpdate {
 public:
  // The panel's Frame() among the dialog's per-frame children.
  template <class Dialog, class Panel>
  static void Attach(Dialog& dialog, const std::shared_ptr<Panel>& panel) {
    dialog.AddChild(std::make_shared<ChainFrameHook>(
        [weak = std::weak_ptr<Panel>(panel)] {
          if (auto p = weak.lock()) p->Frame();
        },
        panel));
  }

  explicit ChainFrameHook(std::function<void()> step, std::weak_ptr<platform::GObject> panel)
      : step_(std::move(step)), panel_(std::move(panel)) {}
  void Update() override;

 private:
  std::function<void()> step_;
  std::weak_ptr<platform::GObject> panel_;
};

// The component classes of the chain items of mini-games 4, 8 and 44.
void RegisterChainItems();

}  // namespace minigame
