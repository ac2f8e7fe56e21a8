// Mini-game 22, the weight runner: the figure is dragged across three lanes at a fixed height
// while waves of bricks (+1), ice creams (+3), barbells (-3) and arithmetic cards slide down.
// Play type 1 counts up from 0 to at least the target; any other play type is a body weight
// that starts at the level's weight and must end at most at the target. The figure's image
// follows the count. When every wave has spawned and every item has left the field, the game
// ends; the result a second later. Items move by linear tweens, tested in their updates.
//
//   minigame::mg22::MiniGame22Dialog::RegisterItems();
//   dialog->Assign(22, 0);          // MiniGame22Level row 1
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "platform/uitk/GObject.h"

namespace config {
class MiniGame22Level;
}

namespace platform {
class GLoader;
class GTextField;
class GTweener;
}  // namespace platform

namespace minigame::mg22 {

struct MGObjctInfo {
  std::int32_t type = 0;
  std::string doorParam;  // the card's formula; empty for every other type
  MGObjctInfo() = default;
  MGObjctInfo(std::int32_t t, std::string param) : type(t), doorParam(std::move(param)) {}
  bool operator==(const MGObjctInfo&) const = default;
};

enum class ItemType : std::int32_t { Brick = 1, Icecream = 2, Card = 3, Barbell = 4 };

// Expands a road ("type;count" segments, a card "3;count;formula", joined by "|") into one
// entry per wave, appended to `track`. False, with `track` unchanged, for an empty segment, a
// field that is no integer or a card without its formula (another item's third field is ignored).
bool ParseStr(std::string_view road, std::vector<MGObjctInfo>& track);

class MGCard final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame22_Run/Unit_Card";
  void ConstructFromResource() override;
  // Stores the formula and shows "x" or "÷" with the operand, or the formula as written.
  void SetType(std::string_view doorParam);
  std::int64_t Calculate(std::int64_t originValue) const { return Calculate(_type, originValue); }
  // The formula applied: "+" adds, "*" or "x" multiplies, "-" subtracts, "/" divides toward
  // zero (by 0 gives 0), anything else keeps the value. The operand is the formula's first run
  // of decimal digits (0 without one).
  static std::int64_t Calculate(std::string_view formula, std::int64_t originValue);
  // The first run of decimal digits; false when there is none or it does not fit 64 bits.
  static bool Operand(std::string_view formula, std::int64_t& operand);

  std::int32_t Num = 0;
  std::string _type;
  platform::GTextField* _txt = nullptr;
  std::shared_ptr<platform::GTweener> tweener;
};

class MGBrick final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame22_Run/Unit_Brick";
  std::shared_ptr<platform::GTweener> tweener;
};

class MGIcecream final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame22_Run/Unit_Icecream";
  std::shared_ptr<platform::GTweener> tweener;
};

class MGBarbell final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame22_Run/Unit_Barbell";
  std::shared_ptr<platform::GTweener> tweener;
};

enum class Player22State : std::int32_t {
  None = 0,
  WeightLv1 = 1,
  WeightLv2 = 2,
  WeightLv3 = 3,
  WeightLv4 = 4,
  Level1 = 5,
  Level2 = 6
};

class Player22 final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://MiniGame22_Run/Unit_Player";
  static std::string ImageOf(Player22State state);

  void ConstructFromResource() override;
  std::int64_t Count() const { return _count; }
  // Shows the count and switches the image by the play type's stages.
  void SetCount(std::int64_t count);
  void SetTargetWeight(std::int32_t weight) { _targetWeight = weight; }
  void SetPlaytype(std::int32_t type) { _playType = type; }
  Player22State State() const { return _curState; }

  platform::GTextField* _score = nullptr;
  platform::GLoader* img = nullptr;

 private:
  void SwitchState(Player22State newState);
  std::int64_t _count = 0;
  std::int32_t _targetWeight = 0;
  Player22State _curState = Player22State::None;
  std::int32_t _playType = 1;
};

class MiniGame22Dialog final : public ArcadeGameDialog {
 public:
  static void RegisterItems();
  static constexpr float kCardX[3] = {224, 663, 663};

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "MiniGame22Dialog"; }

  void OnDragMove();
  bool Started() const { return _started; }
  std::int32_t MaxWave() const { return _maxWave; }
  int ItemTweens() const { return static_cast<int>(_tweens.size()); }
  std::size_t CardsOnField() const;

  std::array<platform::GObject*, 3> _up{};
  std::array<platform::GObject*, 3> _down{};
  platform::GObject* _left = nullptr;
  platform::GObject* _right = nullptr;
  platform::GTextField* _level = nullptr;
  platform::GComponent* _widget = nullptr;
  Player22* _player = nullptr;

 private:
  void AddObjToScene(const MGObjctInfo& info, int tIdx);
  void ClearCard();
  void ForgetTween(const std::shared_ptr<platform::GTweener>& tween);
  void SetGameResult(bool isWin);
  // Whether a count on these roads can leave 64 bits (each wave taken whole, in order).
  bool MayOverflow() const;

  const config::MiniGame22Level* _levelCfg = nullptr;
  float _interval = 0.6f;
  std::int32_t _targetScore = 0;
  float _dt = 0;
  bool isFinish = false;
  bool haveCreate = true;
  std::int32_t _curWave = 1;
  std::int32_t _maxWave = 1;
  float _moveTime = 2;
  std::vector<std::shared_ptr<MGCard>> _cardList;
  std::array<std::vector<MGObjctInfo>, 3> _tracks;
  std::vector<std::shared_ptr<platform::GTweener>> _tweens;
  std::int32_t _gameType = 1;
  std::int32_t _initWeight = 0;
  float _initY = 0;
  bool _started = false;
  bool _dragWired = false;
};

}  // namespace minigame::mg22
