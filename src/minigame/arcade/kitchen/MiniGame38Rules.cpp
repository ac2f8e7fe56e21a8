/*
 * Holds the kitchen game's rules apart from the drawing: loading ingredients and dishes from the
 * config tables, choosing orders, timing arrivals, cooking, and scoring. Ingredient and dish lists
 * are indexed by table key, and later steps rely on that. Each frame PotCooking infers a dish from
 * its contents, cooks them while the temperature is in range, and fixes a score and rating when
 * progress reaches 100. A TicketState looks for a pot that matches its dish; Serving then reserves
 * that pot and scores it, and ServingDone empties it. Update must therefore find a pot before
 * Serving can succeed, and ServingDone has an effect only after Serving.
 */
#include "minigame/arcade/kitchen/MiniGame38Rules.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "config/MiniGame38Level.h"
#include "config/MiniGame38_FoodTable.h"
#include "config/MiniGame38_OrderTable.h"
#include "core/Log.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/uitk/UIPackage.h"

namespace minigame::mg38 {

namespace detail_MiniGame38Rules {

// Drops the fraction towards zero, so 99.9 counts as 99 in the comparisons for full gas, burning,
// completion and rating.
int Whole(float v) { return static_cast<int>(std::trunc(v)); }

// The mean CutPoint × WashPoint of the pot's portions named like `name`, 0 without any.
float MeanQuality(const std::vector<DishesMaterial>& inPot, const std::string& name) {
  float sum = 0.0f;
  int n = 0;
  for (const DishesMaterial& m : inPot) {
    if (m._name != name) continue;
    sum += m.CutPoint * m.WashPoint;
    ++n;
  }
  return n == 0 ? 0.0f : sum / static_cast<float>(n);
}

}  // namespace detail_MiniGame38Rules

// Operation is read by position: washable, wash factor, cuttable, cut factor. When the row is
// short, missing flags read as no and missing factors as 1, which leaves the product in
// MeanQuality unchanged.
DishesMaterial MakeMaterial(const config::MiniGame38_Food& row) {
  DishesMaterial m;
  m._name = row.FoodName;
  const auto op = [&row](std::size_t i) { return i < row.Operation.size() ? row.Operation[i] : 0.0f; };
  m.CanWash = op(0) != 0.0f;
  m.WashPoint = row.Operation.size() > 1 ? op(1) : 1.0f;
  m.CanCut = op(2) != 0.0f;
  m.CutPoint = row.Operation.size() > 3 ? op(3) : 1.0f;
  if (row.Operation.size() < 4) {
    core::Log::Error("[MiniGame38] MiniGame38_Food " + std::to_string(row.ID) + ": Operation holds " +
                     std::to_string(row.Operation.size()) + " of 4 values");
  }
  m.CutType = row.FoodOnPlate;
  m.HeatRate = static_cast<float>(row.HeatRate);
  return m;
}

std::vector<DishesMaterial> LoadMaterials() {
  std::vector<DishesMaterial> out;
  const config::MiniGame38_FoodTable& table = config::MiniGame38_FoodTable::Instance();
  // Keys must run from 0 without gaps, since the first missing one ends the load. Each
  // ingredient's position then equals its key, which MakeDishes uses as an index.
  for (int key = 0;; ++key) {
    const config::MiniGame38_Food* row = table.Get(key);
    if (!row) break;
    out.push_back(MakeMaterial(*row));
  }
  return out;
}

// Food holds pairs of ingredient key and portion count: {2, 3, 5, 1} means three portions of
// ingredient 2, then one of ingredient 5. Those two rows need four values in FoodScore and two in
// FoodRadio. The dish is built in a local, so `out` stays untouched on failure.
bool MakeDishes(const config::MiniGame38_Order& row, const std::vector<DishesMaterial>& materials, Dishes& out) {
  const std::string where = "[MiniGame38] MiniGame38_Order " + std::to_string(row.ID);
  const std::size_t rows = row.Food.size() / 2;
  if (row.Food.size() % 2 != 0 || row.FoodScore.size() < rows * 2 || row.FoodRadio.size() < rows) {
    core::Log::Error(where + ": Food, FoodScore and FoodRadio do not describe the same rows; the dish is left out");
    return false;
  }
  Dishes d;
  d.Name = row.OrderName;
  for (std::size_t i = 0; i < rows; ++i) {
    const int key = row.Food[2 * i];
    if (key < 0 || static_cast<std::size_t>(key) >= materials.size()) {
      core::Log::Error(where + ": no ingredient " + std::to_string(key) + "; the dish is left out");
      return false;
    }
    d.Materials.emplace_back(materials[static_cast<std::size_t>(key)], row.Food[2 * i + 1]);
    d.TypeForMaterialScore.push_back(ScoreShares{row.FoodScore[2 * i], row.FoodScore[2 * i + 1]});
    d.MaterialRatio[materials[static_cast<std::size_t>(key)]] = row.FoodRadio[i];
  }
  // A missing spice factor becomes 1, so leaving out that spice costs nothing in CalcFinalScore.
  d.NeedOil = row.Spices.size() > 0 ? row.Spices[0] : 1.0f;
  d.NeedSalt = row.Spices.size() > 1 ? row.Spices[1] : 1.0f;
  d.defualtScore = row.Score;
  d.Time = row.Time;
  out = std::move(d);
  return true;
}

std::vector<Dishes> LoadDishes(const std::vector<DishesMaterial>& materials) {
  std::vector<Dishes> out;
  const config::MiniGame38_OrderTable& table = config::MiniGame38_OrderTable::Instance();
  for (int key = 0;; ++key) {
    const config::MiniGame38_Order* row = table.Get(key);
    if (!row) break;
    Dishes d;
    // A broken dish keeps its place with no rows, so that order keys still equal positions;
    // it is never matched (a pot always holds some ingredient when it is cooked).
    if (!MakeDishes(*row, materials, d)) d.Name = row->OrderName;
    out.push_back(std::move(d));
  }
  return out;
}

// Turns pairs of order key and weight into running totals: {0, 3, 1, 0, 2, 5} gives totals 3, 3
// and 8. A negative weight counts as 0, so the totals never fall, and an unpaired last value is
// ignored.
std::vector<OrderWeight> BuildOrderHeavy(const std::vector<int>& orderHeavy) {
  std::vector<OrderWeight> out;
  int sum = 0;
  for (std::size_t i = 0; i + 1 < orderHeavy.size(); i += 2) {
    sum += std::max(0, orderHeavy[i + 1]);
    out.push_back(OrderWeight{orderHeavy[i], sum});
  }
  return out;
}

int GenerateNextDishesIndex(const std::vector<OrderWeight>& orderHeavy) {
  const int total = orderHeavy.empty() ? 0 : orderHeavy.back().runningTotal;
  if (total <= 0) return -1;
  const int r = MiniGameRandom::Range(0, total);
  // Picks the first entry whose total exceeds the draw. With totals 3, 3 and 8, draws 0 to 2 take
  // the first key and 3 to 7 the third; the second has weight 0 and can't be chosen.
  for (const OrderWeight& w : orderHeavy) {
    if (w.runningTotal > r) return w.orderKey;
  }
  return -1;
}

std::string ClockText(float seconds) {
  // Fractions are dropped first: 125.9 seconds becomes 125 and reads "2:5".
  const int whole = detail_MiniGame38Rules::Whole(seconds);
  return std::to_string(whole / 60) + ":" + std::to_string(whole % 60);
}

bool KitchenClock::Init(int time, const std::vector<int>& orderCd) {
  // Set before the check for an empty list, so the game time still counts down when no orders will
  // arrive.
  _time = static_cast<float>(time);
  _menuRefreashTimes = orderCd;
  _menuRefreashIndex = 0;
  if (orderCd.empty()) {
    core::Log::Error("[MiniGame38] the level has no OrderCd: no order arrives");
    _menuRefreashTime = 0.0f;
    return false;
  }
  _menuRefreashTime = static_cast<float>(orderCd[0]);
  return true;
}

KitchenClock::StepResult KitchenClock::Step(float dt) {
  StepResult r;
  _time -= dt;
  r.timeUp = _time < 0.0f;
  if (_menuRefreashTimes.empty()) return r;
  _menuRefreashTime -= dt;
  if (_menuRefreashTime < 0.0f) {
    // The index stops at the last entry, whose interval then repeats: with {5, 10} the first order
    // comes after about 5 seconds and the later ones about 10 apart. The wait restarts from the
    // full interval, so one step reports at most one arrival, however long it was.
    _menuRefreashIndex = std::min(_menuRefreashIndex + 1, static_cast<int>(_menuRefreashTimes.size()) - 1);
    _menuRefreashTime = static_cast<float>(_menuRefreashTimes[static_cast<std::size_t>(_menuRefreashIndex)]);
    r.arrival = true;
  }
  return r;
}

// Order doesn't matter here, unlike in AssessRows. For a dish of two A and one B, a pot with A, B,
// A brings B's count to 0 at the second portion and A's at the third, leaving no row open. An
// ingredient foreign to the dish ends the search while rows are still open.
bool MatchesDish(const Dishes& dish, const std::vector<DishesMaterial>& inPot) {
  if (dish.Materials.empty()) return false;
  std::unordered_map<DishesMaterial, int, DishesMaterialHash> counts;
  for (const auto& [material, count] : dish.Materials) counts[material] = count;
  int open = static_cast<int>(dish.Materials.size());
  for (const DishesMaterial& m : inPot) {
    auto it = counts.find(m);
    if (it == counts.end()) break;
    if (--it->second == 0) --open;
    if (open == 0) return true;
  }
  return open == 0;
}

// Compares the pot with the dish's rows in the order the portions went in. For two A then one B,
// the pot A, A, B gets both rows right, while A, B, A stops at the B with neither right. Rows
// after the first mismatch stay false.
std::vector<bool> AssessRows(const Dishes& dish, const std::vector<DishesMaterial>& inPot) {
  std::vector<bool> right(dish.Materials.size(), false);
  std::size_t row = 0;
  int left = dish.Materials.empty() ? 0 : dish.Materials[0].second;
  for (const DishesMaterial& m : inPot) {
    if (row >= dish.Materials.size()) break;
    if (m != dish.Materials[row].first) break;
    if (--left == 0) {
      right[row] = true;
      ++row;
      if (row < dish.Materials.size()) left = dish.Materials[row].second;
    }
  }
  return right;
}

// Each row adds share × dish score × mean quality. With a score of 100, a right share of 0.5 and a
// quality of 0.8, the row adds 40. A row whose ingredient isn't in the pot has quality 0 and adds
// nothing. Each missing spice then multiplies the whole sum by its factor.
float CalcFinalScore(const Dishes& dish, const std::vector<DishesMaterial>& inPot, const std::vector<bool>& rowsRight,
                     bool addOil, bool addSalt) {
  float score = 0.0f;
  for (std::size_t i = 0; i < dish.Materials.size(); ++i) {
    const ScoreShares shares = i < dish.TypeForMaterialScore.size() ? dish.TypeForMaterialScore[i] : ScoreShares{};
    const float share = (i < rowsRight.size() && rowsRight[i]) ? shares.right : shares.wrong;
    score +=
        share * static_cast<float>(dish.defualtScore) * detail_MiniGame38Rules::MeanQuality(inPot, dish.Materials[i].first._name);
  }
  if (!addOil) score *= dish.NeedOil;
  if (!addSalt) score *= dish.NeedSalt;
  return score;
}

int InferenceDishes(const std::vector<Dishes>& dishes, const std::vector<DishesMaterial>& inPot) {
  int best = -1;
  float bestRatio = -1.0f;
  for (std::size_t i = 0; i < dishes.size(); ++i) {
    const Dishes& d = dishes[i];
    int portions = 0;
    for (const auto& row : d.Materials) portions += row.second;
    // Checks kinds only, not counts: a dish stays a candidate as long as each portion in the pot
    // belongs to one of its rows. An empty pot passes for every dish.
    const bool holdsAll = std::all_of(inPot.begin(), inPot.end(), [&d](const DishesMaterial& m) {
      return std::any_of(d.Materials.begin(), d.Materials.end(), [&m](const auto& row) { return row.first == m; });
    });
    if (!holdsAll || portions <= 0) continue;
    const float ratio = static_cast<float>(inPot.size()) / static_cast<float>(portions);
    // The fullest dish wins: two portions fill 2/3 of a three-portion dish but only half of a
    // four-portion one. On a tie the later dish is taken, so an empty pot, with ratio 0
    // everywhere, yields the last dish that has portions.
    if (ratio >= bestRatio) {
      bestRatio = ratio;
      best = static_cast<int>(i);
    }
  }
  return best;
}

std::string RatingName(float score, int defualtScore) {
  // For a dish worth 100, 100.7 is still "perfect", while 99.9 is cut to 99 and rated "normal", as
  // is anything else from 50 up.
  if (detail_MiniGame38Rules::Whole(score) == defualtScore) return "perfect";
  if (score >= 0.5f * static_cast<float>(defualtScore)) return "normal";
  return "No";
}

std::string KitchenItemUrl(const std::string& name) {
  const bool plain = !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                     name.find("..") == std::string::npos && name.find(':') == std::string::npos;
  if (!plain) {
    core::Log::Error("[MiniGame38] refused picture name \"" + name + "\": not a plain item name");
    return {};
  }
  std::string url = "ui://MiniGame38/" + name;
  if (!platform::UIPackage::GetItemByURL(url)) {
    core::Log::Error("[MiniGame38] no item " + url + " in the loaded package");
    return {};
  }
  return url;
}

void PotCooking::Init(const config::MiniGame38Level& level) {
  *this = PotCooking();
  // Bounds of the cooking range; a missing one reads as 0 and is logged.
  _heatLow = level.HeatInterval.size() > 0 ? level.HeatInterval[0] : 0.0f;
  _heatHigh = level.HeatInterval.size() > 1 ? level.HeatInterval[1] : 0.0f;
  if (level.HeatInterval.size() < 2) {
    core::Log::Error("[MiniGame38] MiniGame38Level " + std::to_string(level.ID) + ": HeatInterval holds " +
                     std::to_string(level.HeatInterval.size()) + " of 2 values");
  }
  _temperatureMax = level.TopTem;
  _temperatureUpRate = level.TemUpRate;
  _temperatureDownRate = level.DownRate;
  _temperatureDownByShovelRate = level.ShovelTemDown;
  _gasMax = level.GasMax;
  _gasCostRate = level.GasCost;
  _gasRecoverRate = level.GasRecoverRate;
  _curGas = level.GasMax;
}

void PotCooking::FireButtonOnClick() {
  if (_onFire) {
    CloseFire();
    return;
  }
  // Gas that ran dry must refill completely before the fire can be lit again. A fire put out by
  // hand leaves the gas Constant, so it can be relit at once with what is left.
  if (_gasType == GasType::Constant ||
      (_gasType == GasType::Recoveing && detail_MiniGame38Rules::Whole(_curGas) == detail_MiniGame38Rules::Whole(_gasMax))) {
    OpenFire();
  }
}

void PotCooking::OpenFire() {
  if (_onFire) return;
  _onFire = true;
  _temperatureType = TemperatureType::Increasing;
  _gasType = GasType::Decreasing;
}

void PotCooking::CloseFire() {
  if (!_onFire) return;
  _onFire = false;
  _temperatureType = TemperatureType::Decreasing;
  _gasType = GasType::Constant;
}

bool PotCooking::AddDishesMaterialToPot(const DishesMaterial& material) {
  if (_isDishesFinish || _reserved || static_cast<int>(_materialsInPots.size()) >= kMaxCapacity) return false;
  // The two lists run in parallel: entry i of the progress list belongs to portion i, so they must
  // grow and be cleared together.
  _materialsInPots.push_back(material);
  _materialProgressList.push_back(0.0f);
  return true;
}

bool PotCooking::AddSalt() {
  if (_addSalt) return false;
  _addSalt = true;
  return true;
}

bool PotCooking::AddOil() {
  if (_addOil) return false;
  _addOil = true;
  return true;
}

void PotCooking::ShovelUsed() {
  // The inner max keeps the upper bound from falling below 0, since std::clamp needs its bounds in
  // order.
  _curTemperature = std::clamp(_curTemperature - _temperatureDownByShovelRate, 0.0f, std::max(0.0f, _temperatureMax));
}

void PotCooking::update(float dt, const std::vector<Dishes>& dishes) {
  // Cooking comes before the heat changes, so it uses the temperature left by the previous frame.
  // A finished dish cooks no further, but gas and temperature go on changing.
  if (!_isDishesFinish) UpdateMaterialProgress(dt, dishes);
  _temperatureType = _onFire ? TemperatureType::Increasing : TemperatureType::Decreasing;
  ProgressUpdate(dt, dishes);
}

void PotCooking::UpdateMaterialProgress(float dt, const std::vector<Dishes>& dishes) {
  _inferredDish = InferenceDishes(dishes, _materialsInPots);
  _dishesProgressType = DishesProgressType::Changed;
  if (_inferredDish < 0) return;  // contents of no dish: no share to cook
  // Outside the range, bounds excluded, progress stands still and isn't lost.
  if (_curTemperature < _heatLow || _curTemperature > _heatHigh) return;
  const Dishes& dish = dishes[static_cast<std::size_t>(_inferredDish)];
  for (std::size_t i = 0; i < _materialsInPots.size(); ++i) {
    auto it = dish.MaterialRatio.find(_materialsInPots[i]);
    const float ratio = it == dish.MaterialRatio.end() ? 0.0f : it->second;
    // Each portion can contribute at most its ratio of the 100. With ratio 0.25 and HeatRate 20, a
    // step of 0.1 s adds 0.5 until the portion stops at 25. While portions are missing, the sum
    // therefore stays below 100 if the dish's ratios add up to 1. If a new portion changes the
    // inferred dish, the clamp also cuts progress to the new cap.
    const float top = std::max(0.0f, ratio * 100.0f);
    _materialProgressList[i] = std::clamp(_materialProgressList[i] + ratio * _materialsInPots[i].HeatRate * dt, 0.0f, top);
  }
}

void PotCooking::ProgressUpdate(float dt, const std::vector<Dishes>& dishes) {
  if (_gasType == GasType::Recoveing) _curGas += _gasRecoverRate * dt;
  if (_gasType == GasType::Decreasing) _curGas -= _gasCostRate * dt;
  _curGas = std::clamp(_curGas, 0.0f, std::max(0.0f, _gasMax));
  if (_curGas <= 0.0f) {
    // CloseFire leaves the gas Constant, so the refill state has to be set after it. It also turns
    // the temperature downwards, so the pot already cools in this frame.
    CloseFire();
    _gasType = GasType::Recoveing;
  } else if (_curGas >= _gasMax && _gasType == GasType::Recoveing) {
    // Only a refill ends at the top: a lit fire in a frame of no time keeps using its gas.
    _gasType = GasType::Constant;
  }

  const float change = _temperatureType == TemperatureType::Increasing ? _temperatureUpRate * dt : -_temperatureDownRate * dt;
  _curTemperature = std::clamp(_curTemperature + change, 0.0f, std::max(0.0f, _temperatureMax));
  _burnsThisFrame = detail_MiniGame38Rules::Whole(_curTemperature) == detail_MiniGame38Rules::Whole(_temperatureMax);
  // Unlike _burnsThisFrame, this flag stays set when the pot cools; ClearByDispose resets it.
  if (_burnsThisFrame) _isDishesBurned = true;

  // A finished dish leaves here each frame, so its score and rating are worked out only once.
  if (_dishesProgressType != DishesProgressType::Changed) return;
  float sum = 0.0f;
  for (float p : _materialProgressList) sum += p;
  if (detail_MiniGame38Rules::Whole(sum) > 100) {
    core::Log::Error("Dishes progress value out of range " + std::to_string(_materialsInPots.size()));
  }
  _dishesProgress = std::min(sum, 100.0f);
  // Cooked once the whole part reaches 100 or more: a frame stepping past 100 still completes.
  if (detail_MiniGame38Rules::Whole(sum) >= 100 && _inferredDish >= 0 && !_materialsInPots.empty()) {
    _dishesProgressType = DishesProgressType::Constant;
    _isDishesFinish = true;
    const Dishes& dish = dishes[static_cast<std::size_t>(_inferredDish)];
    _finishScore = CalcFinalScore(dish, _materialsInPots, AssessRows(dish, _materialsInPots), _addOil, _addSalt);
    _rating = RatingName(_finishScore, dish.defualtScore);
  }
}

// Shared by serving and dumping. Fire, gas and temperature carry on, and the burnt flag is left to
// the caller.
void PotCooking::ClearDishesInPots() {
  _materialsInPots.clear();
  _materialProgressList.clear();
  _addSalt = false;
  _addOil = false;
  _isDishesFinish = false;
  _dishesProgressType = DishesProgressType::Changed;
  _dishesProgress = 0.0f;
  _rating.clear();
  _finishScore = 0.0f;
}

void PotCooking::ClearByServing() {
  ClearDishesInPots();
  _reserved = false;
}

void PotCooking::ClearByDispose() {
  if (_reserved) return;  // being served: the ticket clears it when its rows have played
  ClearDishesInPots();
  _isDishesBurned = false;
  _burnsThisFrame = false;
}

void TicketState::update(float dt, const std::vector<PotCooking*>& pots) {
  // The ticket's time stops while its dish is being served, so it can't expire before ServingDone.
  if (_waitResult || !_started || _finished) return;
  _timeRemain -= dt;
  if (_timeRemain <= 0.0f) {
    _finished = true;  // leaves with the score it has: 0
    _dishesInWhichPots = -1;
    return;
  }
  // The match is found anew each frame because contents change; the first matching pot in the list
  // wins, and -1 means none.
  _dishesInWhichPots = -1;
  for (std::size_t i = 0; i < pots.size(); ++i) {
    if (!pots[i] || !pots[i]->Matchable()) continue;
    if (MatchesDish(_dishes, pots[i]->_materialsInPots)) {
      _dishesInWhichPots = static_cast<int>(i);
      return;
    }
  }
}

bool TicketState::Serving(const std::vector<PotCooking*>& pots) {
  if (_waitResult || _finished || _dishesInWhichPots < 0 || static_cast<std::size_t>(_dishesInWhichPots) >= pots.size()) {
    return false;
  }
  PotCooking* pot = pots[static_cast<std::size_t>(_dishesInWhichPots)];
  // The index dates from the last update, and the pot may have been reserved or emptied since, so
  // its state is checked again.
  if (!pot || !pot->Matchable()) return false;
  pot->ReserveForServing();
  // Kept apart from the match index so that ServingDone clears the pot that was actually served.
  _servedPot = _dishesInWhichPots;
  // Scored now, while the contents are still there; the reservation keeps them from being dumped
  // or added to until ServingDone.
  _rowsRight = AssessRows(_dishes, pot->_materialsInPots);
  _finalScore += CalcFinalScore(_dishes, pot->_materialsInPots, _rowsRight, pot->_addOil, pot->_addSalt);
  _waitResult = true;
  return true;
}

void TicketState::ServingDone(const std::vector<PotCooking*>& pots) {
  if (!_waitResult || _finished) return;
  // A pot that is gone from the list is skipped, but the ticket still finishes.
  if (_servedPot >= 0 && static_cast<std::size_t>(_servedPot) < pots.size() && pots[static_cast<std::size_t>(_servedPot)]) {
    pots[static_cast<std::size_t>(_servedPot)]->ClearByServing();
  }
  _finished = true;
}

}  // namespace minigame::mg38
