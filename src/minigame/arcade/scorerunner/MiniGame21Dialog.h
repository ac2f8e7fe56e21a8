// Mini-game 21, the score runner: the runner carries a number (1 at the start) and is dragged
// across four lanes at a fixed height while waves of number gates, traps and walls slide down.
// A gate not above the number adds to it, a larger one kills, a wall kills, a trap lowers the
// number and kills below 1. After the last wave the finish line comes down with the level's
// target: reaching it with at least the target wins. Items move by linear tweens, are pooled,
// and are tested against the runner in their tweens' updates; the result a second later.
//
//   minigame::mg21::MiniGame21Dialog::RegisterItems();
//   dialog->Assign(21, 0);          // MiniGame21Level row 1
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/uitk/GObject.h"

namespace core {
class SinglePkgGUIPool;
}

namespace config {
class MiniGame21Level;
}

namespace platform {
class GTextField;
class GTweener;
class Transition;
}  // namespace platform

namespace minigame::mg21 {

// Expands a road ("value;count" segments joined by "|") into one value per wave, appended to
// `track`. False, with `track` unchanged, for an empty segment or a field that is no integer.
bool ParseStr(std::string_view road, std::vector<std::int32_t>& track);

// Strict overlap of the rectangles (x - width * pivot x, y - height * pivot y, width, height).
bool CheckCollision(float x1, float y1, float width1, float height1, float anchorX1, float anchorY1, float x2, float y2,
                    float width2, float height2, float anchorX2, float anchorY2);
bool CheckCollision(const platform::GObject* a, const platform::GObject* b);

class Player21 final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame21/Unit_Player";
  void ConstructFromResource() override;
  std::int32_t CurNum() const { return _num; }
  // Shows the number; below 1 (or already dead) the runner dies, otherwise it plays "upp".
  void SetCurNum(std::int32_t num);
  bool Dead() const { return _isDead; }
  void SetDead(bool dead);

  platform::GTextField* _score = nullptr;
  platform::Transition* _upp = nullptr;
  platform::Transition* _die = nullptr;

 private:
  std::int32_t _num = 0;
  bool _isDead = false;
};

class Score final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame21/Unit_Score";
  void ConstructFromResource() override;
  // The number in grey when the runner's number reaches it, in black when not.
  void EnoughScore(bool isEnough);

  std::int32_t Num = 0;
  platform::GTextField* _score = nullptr;
  std::shared_ptr<platform::GTweener> ScoreTweener;
};

class Wall final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame21/Unit_Wall";
  std::shared_ptr<platform::GTweener> WallTweener;
};

class Trap final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame21/Unit_Trap";
  std::shared_ptr<platform::GTweener> TrapTweener;
};

class MiniGame21Dialog final : public ArcadeGameDialog {
 public:
  static void RegisterItems();
  static constexpr std::int32_t kWallValue = -100;

  MiniGame21Dialog();
  ~MiniGame21Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  void Close() override;
  std::string BindClassName() const override { return "MiniGame21Dialog"; }

  void DragMove();
  // Items on the field, the finish tween among the tweens.
  int ItemTweens() const { return static_cast<int>(_itemTweenerLst.size()); }
  const std::vector<Score*>& Gates() const { return _itemScoreLst; }
  const std::array<std::vector<std::int32_t>, 4>& Tracks() const { return _tracks; }
  bool Started() const { return _started; }
  // The items' pool: components of the game's package, 30 kept per component name.
  const core::SinglePkgGUIPool& Pool() const { return *_pool; }

  platform::GComponent* _widget = nullptr;
  std::array<platform::GObject*, 4> _up{};
  std::array<platform::GObject*, 4> _down{};
  platform::GObject* _finishUp = nullptr;
  platform::GObject* _finishDown = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _finish = nullptr;
  Player21* _player = nullptr;
  platform::GObject* _left = nullptr;
  platform::GObject* _right = nullptr;

 private:
  void SpawnItem(std::int32_t num, int trackIdx);
  // Out of the tween list, into the pool and off the playfield.
  void ReleaseItem(const std::shared_ptr<platform::GObject>& item, const std::shared_ptr<platform::GTweener>& tween);
  void StartFinishLine();
  void Finsih(bool isWin);
  void RemoveAllTweeners();
  void ForgetTween(const std::shared_ptr<platform::GTweener>& tween);
  bool GateTouches(const Score& gate) const;

  std::unique_ptr<core::SinglePkgGUIPool> _pool;
  std::vector<std::shared_ptr<platform::GTweener>> _itemTweenerLst;
  std::vector<Score*> _itemScoreLst;
  std::array<std::vector<std::int32_t>, 4> _tracks;
  float _speedTime = 5;
  float _timer = 0;
  float _interval = 0.6f;
  bool _spawnFinish = false;
  std::size_t _wave = 0;
  float _initY = 0;
  bool _updateItem = false;
  bool _started = false;
  // The level's target, copied from its row when the round starts as the roads and the interval
  // are: the finish line frames later judges by the target the round showed, whatever a reload did.
  std::int32_t _targetScore = 0;
};

}  // namespace minigame::mg21
