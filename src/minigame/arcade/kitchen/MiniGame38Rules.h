// The kitchen game's rules without its screen: the ingredient and dish values built from the
// level, food and order tables, the order draw by weight, the game and arrival clock, how a pot's
// contents match, rate and score against a dish, and a pot's cooking (gas, fire, temperature,
// progress, burning). The screen, the tickets, the work blocks and the tools drive these.
//
//   auto materials = mg38::LoadMaterials();              // keys 0, 1, 2 ... of MiniGame38_Food
//   auto dishes = mg38::LoadDishes(materials);           // keys 0, 1, 2 ... of MiniGame38_Order
//   mg38::PotCooking pot;  pot.Init(*levelRow);
//   pot.AddDishesMaterialToPot(materials[0]);
//   pot.FireButtonOnClick();
//   pot.update(dt, dishes);                              // every frame
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace config {
class MiniGame38Level;
class MiniGame38_Food;
class MiniGame38_Order;
}  // namespace config

namespace minigame::mg38 {

// One ingredient. Compares equal, and hashes, by its name alone.
struct DishesMaterial {
  std::string _name;
  bool CanWash = false;
  bool CanCut = false;
  float WashPoint = 1.0f;
  float CutPoint = 1.0f;
  std::string CutType;
  float HeatRate = 0.0f;

  friend bool operator==(const DishesMaterial& a, const DishesMaterial& b) { return a._name == b._name; }
  friend bool operator!=(const DishesMaterial& a, const DishesMaterial& b) { return !(a == b); }
};

struct DishesMaterialHash {
  std::size_t operator()(const DishesMaterial& m) const { return std::hash<std::string>()(m._name); }
};

struct ScoreShares {
  float right = 0.0f;
  float wrong = 0.0f;
};

// One dish. Compares equal, and hashes, by its name alone.
struct Dishes {
  std::string Name;
  // One row per ticket row, in the order in which the dish is put together.
  std::vector<std::pair<DishesMaterial, int>> Materials;
  std::vector<ScoreShares> TypeForMaterialScore;
  std::unordered_map<DishesMaterial, float, DishesMaterialHash> MaterialRatio;
  float NeedOil = 1.0f;
  float NeedSalt = 1.0f;
  int defualtScore = 0;
  int Time = 0;

  friend bool operator==(const Dishes& a, const Dishes& b) { return a.Name == b.Name; }
};

DishesMaterial MakeMaterial(const config::MiniGame38_Food& row);
// The ingredients of MiniGame38_Food from key 0 upwards, ending at the first missing key.
std::vector<DishesMaterial> LoadMaterials();
// False, with a logged error, when a row names an ingredient key that is not in `materials` or
// the lists are too short for the rows: such a dish is left out.
bool MakeDishes(const config::MiniGame38_Order& row, const std::vector<DishesMaterial>& materials, Dishes& out);
// The dishes of MiniGame38_Order from key 0 upwards, ending at the first missing key; index = key.
std::vector<Dishes> LoadDishes(const std::vector<DishesMaterial>& materials);

// One pair of OrderHeavy: the order key and the running total of the weights up to it.
struct OrderWeight {
  int orderKey = 0;
  int runningTotal = 0;
};
std::vector<OrderWeight> BuildOrderHeavy(const std::vector<int>& orderHeavy);
// The order key drawn by weight from the game's random source, −1 when the weights sum to 0.
int GenerateNextDishesIndex(const std::vector<OrderWeight>& orderHeavy);

// "{minutes}:{seconds}" of the whole seconds, neither padded: 65 reads "1:5".
std::string ClockText(float seconds);

// The game's clock and the order arrivals: `Step` takes one frame.
class KitchenClock {
 public:
  struct StepResult {
    bool timeUp = false;   // the game time fell below 0
    bool arrival = false;  // an order is due (the screen skips it with three tickets shown)
  };
  // False, with a logged error, when `orderCd` is empty (no arrivals then).
  bool Init(int time, const std::vector<int>& orderCd);
  StepResult Step(float dt);
  float TimeLeft() const { return _time; }

 private:
  std::vector<int> _menuRefreashTimes;
  int _menuRefreashIndex = 0;
  float _menuRefreashTime = 0.0f;
  float _time = 0.0f;
};

// Whether the pot's contents, in the order added, complete every row's count of the dish (an
// ingredient the dish lacks ends the walk; portions after the rows are complete do not matter).
bool MatchesDish(const Dishes& dish, const std::vector<DishesMaterial>& inPot);
// Per row, right (true) when the rows were filled in the dish's order and counts.
std::vector<bool> AssessRows(const Dishes& dish, const std::vector<DishesMaterial>& inPot);
// The sum over the rows of the row's share × base score × the mean CutPoint × WashPoint of the
// pot's portions of that ingredient, times NeedOil without oil and NeedSalt without salt.
float CalcFinalScore(const Dishes& dish, const std::vector<DishesMaterial>& inPot, const std::vector<bool>& rowsRight,
                     bool addOil, bool addSalt);
// The dish the contents are taken to be: among the dishes holding every ingredient of the pot
// (by name), the largest portions / portions-of-the-dish, the later one on a tie; −1 when none.
int InferenceDishes(const std::vector<Dishes>& dishes, const std::vector<DishesMaterial>& inPot);
// "perfect", "normal" or "No" for a cooked dish's score.
std::string RatingName(float score, int defualtScore);

// "ui://MiniGame38/" + name when the name is a plain item name of the loaded package; empty,
// with a logged error, for names from the tables that carry a scheme, "..", a slash, or that
// the package lacks.
std::string KitchenItemUrl(const std::string& name);

// A pot's cooking state.
class PotCooking {
 public:
  enum class TemperatureType { Increasing = 0, Decreasing = 1 };
  enum class GasType { Recoveing = 0, Constant = 1, Decreasing = 2 };
  enum class DishesProgressType { Constant = 0, Changed = 1 };
  static constexpr int kMaxCapacity = 6;

  void Init(const config::MiniGame38Level& level);

  void FireButtonOnClick();
  void OpenFire();
  void CloseFire();
  // False when the pot refuses it (cooked, full, or being served).
  bool AddDishesMaterialToPot(const DishesMaterial& material);
  // False when that spice is already in.
  bool AddSalt();
  bool AddOil();
  void ShovelUsed();
  // The per-frame step.
  void update(float dt, const std::vector<Dishes>& dishes);

  // Serving: the pot stays reserved for the ticket that took it until it is cleared.
  void ReserveForServing() { _reserved = true; }
  void ClearByServing();
  // Dumped into the garbage can.
  void ClearByDispose();

  bool Matchable() const { return _isDishesFinish && !_isDishesBurned && !_reserved; }

  bool _onFire = false;
  TemperatureType _temperatureType = TemperatureType::Decreasing;
  GasType _gasType = GasType::Constant;
  DishesProgressType _dishesProgressType = DishesProgressType::Changed;
  float _curGas = 0.0f;
  float _gasMax = 0.0f;
  float _curTemperature = 0.0f;
  float _temperatureMax = 0.0f;
  std::vector<DishesMaterial> _materialsInPots;
  std::vector<float> _materialProgressList;
  int _inferredDish = -1;
  float _dishesProgress = 0.0f;
  bool _isDishesFinish = false;
  bool _isDishesBurned = false;
  // The temperature stood at its top in the last step: the pot burns (again) in this frame.
  bool _burnsThisFrame = false;
  bool _addSalt = false;
  bool _addOil = false;
  bool _reserved = false;
  float _finishScore = 0.0f;
  std::string _rating;

 private:
  void ClearDishesInPots();
  void UpdateMaterialProgress(float dt, const std::vector<Dishes>& dishes);
  void ProgressUpdate(float dt, const std::vector<Dishes>& dishes);

  float _heatLow = 0.0f;
  float _heatHigh = 0.0f;
  float _temperatureUpRate = 0.0f;
  float _temperatureDownRate = 0.0f;
  float _temperatureDownByShovelRate = 0.0f;
  float _gasCostRate = 0.0f;
  float _gasRecoverRate = 0.0f;
};

// An order ticket's countdown, matching and serving, once it has reached its place.
class TicketState {
 public:
  explicit TicketState(Dishes dishes) : _dishes(std::move(dishes)) { _timeRemain = static_cast<float>(_dishes.Time); }

  // The ticket has reached its place: its countdown and matching run from now on.
  void Start() { _started = true; }
  // One frame: the countdown (a ticket whose time runs out finishes with a score of 0), then the
  // pot that matches (−1 for none), skipping burnt, uncooked and reserved pots.
  void update(float dt, const std::vector<PotCooking*>& pots);
  // Serves the matched pot: reserves it, rates the rows and adds the score. False without a match.
  bool Serving(const std::vector<PotCooking*>& pots);
  // The rows have played: the served pot is cleared and the ticket is finished.
  void ServingDone(const std::vector<PotCooking*>& pots);

  const Dishes& Dish() const { return _dishes; }
  float _timeRemain = 0.0f;
  bool _started = false;
  bool _waitResult = false;
  bool _finished = false;
  int _dishesInWhichPots = -1;
  float _finalScore = 0.0f;
  std::vector<bool> _rowsRight;

 private:
  Dishes _dishes;
  int _servedPot = -1;
};

}  // namespace minigame::mg38
