// The kitchen game (class 38): order tickets for dishes slide in at the top, at most three at a
// time, each with its own countdown; the player puts ingredients from the menu into the work
// blocks, washes and cuts them, cooks them in one or two pots and serves a cooked pot to a
// ticket it matches. Served tickets add their score; reaching the level's target wins, the
// clock running out first loses. The screen creates and ticks the tickets and the pots.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "minigame/arcade/ArcadeGameDialog.h"
#include "minigame/arcade/kitchen/MiniGame38Parts.h"
#include "minigame/arcade/kitchen/MiniGame38Rules.h"
#include "minigame/arcade/kitchen/MiniGame38Tools.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GTween.h"

namespace platform {
class GButton;
class GList;
class GProgressBar;
class GTextField;
}  // namespace platform

namespace minigame::mg38 {

class MiniGame38Pot;

// An order ticket ("ui://MiniGame38/dishes"): slides to its place, counts down once there,
// shows its serving button while a cooked pot matches, and on serving rates its rows, plays
// them and leaves with its score; a ticket whose time runs out leaves with 0.
class MiniGame38DishesTable : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://MiniGame38/dishes";
  static constexpr float InitX = 1000;
  static constexpr float InitY = 218;
  // Seconds of sliding per pixel: 1.3 s over 886 px.
  static constexpr float SlideSecondsPerPixel = 1.3f / 886.0f;

  ~MiniGame38DishesTable() override;
  // A new ticket for the dish at (1000, 218); null when the package lacks "dishes".
  static std::shared_ptr<MiniGame38DishesTable> CreateDishesTable(const Dishes& dishes, const PotList* pots);

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MiniGame38DishesTable"; }
  const char* TypeName() const override { return "MiniGame38DishesTable"; }
  void Dispose() override;

  void Init();
  void update(float dt);
  void MoveToPosition(float x, float y);
  void Serving();
  void LeaveFromGamePos();

  const Dishes& Dish() const { return state_->Dish(); }
  float TimeRemain() const { return state_ ? state_->_timeRemain : 0.0f; }
  bool Started() const { return state_ && state_->_started; }
  bool IsMoving() const { return _isMoving; }
  bool WaitResult() const { return state_ && state_->_waitResult; }
  bool Finished() const { return _finished; }
  float FinalScore() const { return state_ ? state_->_finalScore : 0.0f; }
  int DishesInWhichPots() const { return state_ ? state_->_dishesInWhichPots : -1; }
  bool ServingButtonAppear() const { return _isServingButtonAppear; }
  const std::vector<platform::Controller*>& MaterialsTypeControllers() const { return _materialsTypeControllers; }

  platform::GList* _materialsList = nullptr;
  platform::GTextField* _dishesname = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GButton* _servingButton = nullptr;
  platform::GList* _spices = nullptr;
  platform::Transition* _out = nullptr;
  platform::Transition* _buttonIn = nullptr;
  platform::Transition* _buttonOut = nullptr;

 private:
  std::vector<PotCooking*> Cookings() const;
  void ChangeButtonType();
  void PlayTicketTrans(std::size_t row, std::function<void()> done);
  void ShowTime();

  std::optional<TicketState> state_;
  const PotList* _pots = nullptr;
  bool _isMoving = false;
  bool _isServingButtonAppear = false;
  bool _leaving = false;
  bool _finished = false;
  std::vector<platform::Controller*> _materialsTypeControllers;
  std::vector<platform::Transition*> _tickOutList;
  std::shared_ptr<platform::GTweener> moveTween_;
};

class MiniGame38Dialog : public ArcadeGameDialog {
 public:
  static constexpr int MaxTickets = 3;
  static constexpr int BlockSize = 3;
  static constexpr float RoleX = 812.4f;
  static constexpr float RoleY = 1225;
  static constexpr float RoleScale = 0.8f;
  static constexpr const char* ScoreText = "分数 {0}/{1}";

  ~MiniGame38Dialog() override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void OnClose() override;
  void OnUpdate() override;
  void Assign(std::int32_t gameId, std::int32_t level) override;
  std::string BindClassName() const override { return "MiniGame38Dialog"; }

  void SetGameResult(bool isWin);
  void CreateDishes();
  // A tap on a menu icon: its ingredient goes to the first empty block.
  void IconOnClick(platform::EventContext& context);
  void DistributeMaterialBlock(const std::string& name);

  // Every ingredient name seen by a kitchen screen, with its ingredient (the first one seen).
  static const std::unordered_map<std::string, DishesMaterial>& NameToMaterials() { return _nameToMaterials; }

  // The game has its level, pots and clock and plays in its per-frame step.
  bool Playing() const { return started_ && !IsFinished(); }
  float CurrentScore() const { return _currentScore; }
  float TimeLeft() const { return clock_.TimeLeft(); }
  const std::vector<std::shared_ptr<MiniGame38DishesTable>>& Tickets() const { return _dishesTableList; }
  const PotList& Pots() const { return _pots; }
  const std::vector<MiniGame38DishesMaterial*>& Blocks() const { return _blocksList; }
  const std::vector<Dishes>& DishesList() const { return _dishesList; }

  platform::GComponent* _widget = nullptr;
  platform::GTextField* _levelLabel = nullptr;
  platform::GTextField* _scoreLabel = nullptr;
  platform::GProgressBar* _scoreBar = nullptr;
  platform::GTextField* _timer = nullptr;
  platform::GObject* _garbageCan = nullptr;
  MiniGame38Knife* _knife = nullptr;
  MiniGame38Rag* _rag = nullptr;
  MiniGame38Shovel* _shovel = nullptr;
  platform::GComponent* _role = nullptr;

 private:
  void RefreshScore();
  void TimeUpdate(float dt);
  void RefreshDishesTablePosition();
  void ShowScore();

  static inline std::unordered_map<std::string, DishesMaterial> _nameToMaterials;

  std::vector<DishesMaterial> _materialsList;
  std::vector<Dishes> _dishesList;
  std::vector<OrderWeight> _orderHeavy;
  KitchenClock clock_;
  int _purposeScore = 0;
  float _currentScore = 0;
  int _potsNumber = 1;
  PotList _pots;
  std::vector<MiniGame38DishesMaterial*> _blocksList;
  std::vector<std::shared_ptr<MiniGame38DishesTable>> _dishesTableList;
  std::unordered_set<platform::GObject*> wiredIcons_;
  bool started_ = false;
};

// Binds the game's classes to their package items (once, at start-up).
void RegisterMiniGame38Items();

}  // namespace minigame::mg38
