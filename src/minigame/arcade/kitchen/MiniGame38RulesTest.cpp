// The kitchen game's rules on their own: the values read from the three tables, the clock and
// the order arrivals, the order draw by weight, matching, rating and scoring a pot against a
// dish, a pot's gas, fire, temperature, cooking and burning, and the picture name check.
#include "minigame/arcade/kitchen/MiniGame38Rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/MiniGame38Level.h"
#include "config/MiniGame38_FoodTable.h"
#include "config/MiniGame38_OrderTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg38 {
namespace test_mg38_rules {

// Both wash and cut points default to 1, so a portion counts in full unless a test lowers one.
// Equality and hash look at the name alone, so a fresh Mat("A") also serves as a key for any other
// "A".
DishesMaterial Mat(const std::string& name, float wash = 1.0f, float cut = 1.0f, float heatRate = 100.0f) {
  DishesMaterial m;
  m._name = name;
  m.WashPoint = wash;
  m.CutPoint = cut;
  m.HeatRate = heatRate;
  return m;
}

// A dish of rows (name, count), each row's shares (1 right, 0.25 wrong) and an even cooking share.
Dishes Dish(const std::string& name, const std::vector<std::pair<std::string, int>>& rows, int score = 100) {
  // With two rows and a score of 100, a right row is worth 0.5 × 100 = 50 and a wrong one 0.125 ×
  // 100 = 12.5. NeedOil and NeedSalt keep their 1, so a missing spice costs nothing until a test
  // changes them, and Time stays 0.
  Dishes d;
  d.Name = name;
  for (const auto& [n, count] : rows) {
    d.Materials.emplace_back(Mat(n), count);
    d.TypeForMaterialScore.push_back(
        ScoreShares{1.0f / static_cast<float>(rows.size()), 0.25f / static_cast<float>(rows.size())});
    d.MaterialRatio[Mat(n)] = 1.0f / static_cast<float>(rows.size());
  }
  d.defualtScore = score;
  return d;
}

// One portion per character, in the order added: "AAB" is A, A, B. That order matters to matching
// and row rating, but not to inference.
std::vector<DishesMaterial> Pot(const std::string& names) {
  std::vector<DishesMaterial> out;
  for (char c : names) out.push_back(Mat(std::string(1, c)));
  return out;
}

// In seconds, a full default tank lasts 10 / 2 = 5, refills at 1 unit each, and the heat reaches
// the 40 to 70 cooking range after 4 and the top of 100 after 10. A gas cost of 0 keeps the fire
// from ever running out, which the heat tests rely on.
config::MiniGame38Level Level(float gasMax = 10.0f, float gasCost = 2.0f) {
  config::MiniGame38Level l;
  l.ID = 1;
  l.GasMax = gasMax;
  l.GasCost = gasCost;
  l.GasRecoverRate = 1.0f;
  l.TopTem = 100.0f;
  l.TemUpRate = 10.0f;
  l.DownRate = 10.0f;
  l.ShovelTemDown = 25.0f;
  l.HeatInterval = {40.0f, 70.0f};
  return l;
}

// Runs whole frames, rounding a part frame up; 0.25 seconds is two updates. The default step of
// 0.125 is exact in binary, so temperatures and gas land on the quoted values, and the small
// margin guards against an extra frame for steps that are not exact. Without dishes, the pot has
// nothing to infer.
void Cook(PotCooking& pot, float seconds, const std::vector<Dishes>& dishes = {}, float dt = 0.125f) {
  for (float t = 0.0f; t < seconds - 1e-4f; t += dt) pot.update(dt, dishes);
}

TEST(MiniGame38Rules, TheTablesMakeIngredientsAndDishesFromKeyZeroUpwards) {
  core::LogCapture log;
  // Operation reads as wash flag, wash point, cut flag, cut point: "0,1,1,0.6" is meat that needs
  // no washing but must be cut, worth 0.6 until it is. Key 2 is left out on purpose to make a gap.
  player::LoadCsvText(config::MiniGame38_FoodTable::Instance(),
                      "ID,FoodName,Operation,FoodOnPlate,HeatRate\nint32,string,list<float>,string,int32\nid,n,o,p,h\n,,,,\n"
                      "0,tomato,\"1,0.5,0,1\",tomato_cut,20\n1,meat,\"0,1,1,0.6\",meat_cut,10\n3,fish,\"0,1,0,1\",fish_cut,5\n");
  // Food is pairs of ingredient key and count, so "0,1,1,2" is one tomato and two meat. FoodScore
  // holds a right and a wrong share per row, FoodRadio one cooking share per row. The second dish
  // asks for key 3, which exists in the table but not in the loaded list.
  player::LoadCsvText(config::MiniGame38_OrderTable::Instance(),
                      "ID,OrderName,Food,Spices,Score,Time,FoodScore,FoodRadio\n"
                      "int32,string,list<int32>,list<float>,int32,int32,list<float>,list<float>\nid,n,f,s,sc,t,fs,fr\n,,,,,,,\n"
                      "0,stew,\"0,1,1,2\",\"0.5,1\",80,30,\"0.6,0.1,0.4,0.1\",\"0.3,0.7\"\n"
                      "1,broken,\"0,1,3,1\",\"1,1\",50,30,\"1,0,1,0\",\"0.5,0.5\"\n");
  const std::vector<DishesMaterial> materials = LoadMaterials();
  ASSERT_EQ(materials.size(), 2u);  // key 3 lies after the gap
  EXPECT_TRUE(materials[0].CanWash);
  EXPECT_FALSE(materials[0].CanCut);
  EXPECT_FLOAT_EQ(materials[0].WashPoint, 0.5f);
  EXPECT_TRUE(materials[1].CanCut);
  EXPECT_FLOAT_EQ(materials[1].CutPoint, 0.6f);
  EXPECT_EQ(materials[1].CutType, "meat_cut");
  EXPECT_FLOAT_EQ(materials[0].HeatRate, 20.0f);

  const std::vector<Dishes> dishes = LoadDishes(materials);
  // The failed dish must still take up a slot, because an order key is used as the index into this
  // list.
  ASSERT_EQ(dishes.size(), 2u);
  const Dishes& stew = dishes[0];
  ASSERT_EQ(stew.Materials.size(), 2u);
  EXPECT_EQ(stew.Materials[1].first._name, "meat");
  EXPECT_EQ(stew.Materials[1].second, 2);
  EXPECT_FLOAT_EQ(stew.TypeForMaterialScore[1].right, 0.4f);
  // The key built here differs from the loaded meat in every point, and is found all the same by
  // its name.
  EXPECT_FLOAT_EQ(stew.MaterialRatio.at(Mat("meat")), 0.7f);
  EXPECT_FLOAT_EQ(stew.NeedOil, 0.5f);
  EXPECT_EQ(stew.defualtScore, 80);
  EXPECT_EQ(stew.Time, 30);
  // The dish naming the missing ingredient keeps its place, with no rows, and is logged.
  EXPECT_EQ(dishes[1].Name, "broken");
  EXPECT_TRUE(dishes[1].Materials.empty());
  // A dish without rows has nothing left to complete, so an empty pot could pass for it; this pins
  // down that it never matches.
  EXPECT_FALSE(MatchesDish(dishes[1], Pot("")));
  EXPECT_TRUE(log.Contains("no ingredient 3"));
  // The tables are shared instances, so rows left in them would be visible to tests that run
  // later.
  config::MiniGame38_FoodTable::Instance().Unload();
  config::MiniGame38_OrderTable::Instance().Unload();
}

TEST(MiniGame38Rules, TheClockReadsMinutesAndSecondsAndEndsBelowZero) {
  // Seconds are cut off, not rounded: 59.9 stays at 59 and does not turn into a minute.
  EXPECT_EQ(ClockText(65.0f), "1:5");
  EXPECT_EQ(ClockText(59.9f), "0:59");
  EXPECT_EQ(ClockText(130.0f), "2:10");
  KitchenClock clock;
  ASSERT_TRUE(clock.Init(65, {100}));
  EXPECT_EQ(ClockText(clock.TimeLeft()), "1:5");
  // The 65 steps of one second end exactly on 0, which still counts as playing time. Only the half
  // second after them takes the clock below 0 and ends the game.
  for (int i = 0; i < 65; ++i) EXPECT_FALSE(clock.Step(1.0f).timeUp) << i;
  EXPECT_TRUE(clock.Step(0.5f).timeUp);
}

TEST(MiniGame38Rules, OrdersArriveAfterEachWaitAndTheLastWaitRepeats) {
  KitchenClock clock;
  // The waits add up: 3, then 3 + 5 = 8, then the last wait again for 13. The next would be due at
  // 18, beyond the 14 seconds run here, so exactly three are expected.
  ASSERT_TRUE(clock.Init(100, {3, 5}));
  const float dt = 1.0f / 64.0f;
  std::vector<float> arrivals;
  for (int frame = 1; frame <= 14 * 64; ++frame) {
    if (clock.Step(dt).arrival) arrivals.push_back(static_cast<float>(frame) * dt);
  }
  ASSERT_EQ(arrivals.size(), 3u);
  // The tolerance is about six frames of 1/64 second, so an arrival may come a few frames after
  // its exact time.
  EXPECT_NEAR(arrivals[0], 3.0f, 0.1f);
  EXPECT_NEAR(arrivals[1], 8.0f, 0.1f);
  EXPECT_NEAR(arrivals[2], 13.0f, 0.1f);

  core::LogCapture log;
  KitchenClock none;
  EXPECT_FALSE(none.Init(10, {}));
  // The step is longer than the whole game, yet with no waits to count nothing may arrive.
  EXPECT_FALSE(none.Step(20.0f).arrival);
  EXPECT_TRUE(log.Contains("no OrderCd"));
}

TEST(MiniGame38Rules, OrdersAreDrawnByTheirWeights) {
  // The flat list is pairs of key and weight: key 0 weighs 1 and key 2 weighs 3, giving running
  // totals of 1 and 4. Key 0 should get a quarter of the draws and key 2 the rest.
  const std::vector<OrderWeight> heavy = BuildOrderHeavy({0, 1, 2, 3});
  ASSERT_EQ(heavy.size(), 2u);
  EXPECT_EQ(heavy[1].orderKey, 2);
  EXPECT_EQ(heavy[1].runningTotal, 4);
  // A fixed seed makes the draws repeatable, so the ratio check cannot pass on one run and fail on
  // the next.
  MiniGameRandom::Seed(11);
  std::map<int, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[GenerateNextDishesIndex(heavy)];
  EXPECT_EQ(seen.count(1), 0u);
  EXPECT_EQ(seen.count(-1), 0u);
  // About 1000 draws of key 0 against 3000 of key 2. Keys 1 and −1 must not show up at all, since
  // 1 is only a weight here and −1 is kept for weights that sum to 0.
  EXPECT_NEAR(static_cast<double>(seen[2]) / seen[0], 3.0, 0.4);
  EXPECT_EQ(GenerateNextDishesIndex(BuildOrderHeavy({0, 0, 1, 0})), -1);
  EXPECT_EQ(GenerateNextDishesIndex({}), -1);
}

TEST(MiniGame38Rules, APotMatchesAndRatesRowsByOrderAndCount) {
  const Dishes ab = Dish("ab", {{"A", 1}, {"B", 1}});
  const Dishes aab = Dish("aab", {{"A", 2}, {"B", 1}});
  struct Case {
    const Dishes* dish;
    std::string pot;
    bool matches;
    std::vector<bool> rows;
  };
  // Matching and rating are separate questions. "BA" holds all that ab needs, so it matches, but
  // neither portion is where its row expects it. "AAB" for ab fills the A row, then has a second A
  // where B is due. "CAB" fails because the foreign C ends the walk before A is reached, while in
  // "ABC" the rows are complete before C comes up.
  const std::vector<Case> cases = {
      {&ab, "AB", true, {true, true}},     {&ab, "BA", true, {false, false}},   {&ab, "ABC", true, {true, true}},
      {&ab, "CAB", false, {false, false}}, {&ab, "A", false, {true, false}},    {&ab, "AAB", true, {true, false}},
      {&aab, "AAB", true, {true, true}},   {&aab, "ABA", true, {false, false}}, {&aab, "AB", false, {false, false}},
      {&ab, "", false, {false, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesDish(*c.dish, Pot(c.pot)), c.matches) << c.dish->Name << " / " << c.pot;
    EXPECT_EQ(AssessRows(*c.dish, Pot(c.pot)), c.rows) << c.dish->Name << " / " << c.pot;
  }
}

TEST(MiniGame38Rules, TheScoreWeighsRowsPortionsAndSpices) {
  Dishes ab = Dish("ab", {{"A", 1}, {"B", 1}});
  ab.NeedOil = 0.5f;
  // Two right rows give 50 + 50 = 100; leaving out the oil halves that through NeedOil. In the
  // third case two wrong rows give 12.5 + 12.5 = 25, and the missing salt takes nothing off
  // because NeedSalt is still 1.
  EXPECT_FLOAT_EQ(CalcFinalScore(ab, Pot("AB"), {true, true}, true, true), 100.0f);
  EXPECT_FLOAT_EQ(CalcFinalScore(ab, Pot("AB"), {true, true}, false, true), 50.0f);
  EXPECT_FLOAT_EQ(CalcFinalScore(ab, Pot("BA"), {false, false}, true, false), 25.0f);
  // An unwashed A (0.5) and an uncut B (0.6 and 1 → mean 0.8).
  const std::vector<DishesMaterial> pot = {Mat("A", 0.5f), Mat("B", 1.0f, 0.6f), Mat("B")};
  // The two B portions are averaged, not added, so an extra portion cannot raise a score: 25 + 40
  // = 65.
  EXPECT_FLOAT_EQ(CalcFinalScore(ab, pot, {true, true}, true, true), 50.0f * 0.5f + 50.0f * 0.8f);
  EXPECT_EQ(RatingName(100.4f, 100), "perfect");
  // Exactly half the base score still rates as normal; anything below that is a "No".
  EXPECT_EQ(RatingName(50.0f, 100), "normal");
  EXPECT_EQ(RatingName(49.9f, 100), "No");
}

TEST(MiniGame38Rules, TheInferredDishHoldsEveryIngredientWithTheLargestShare) {
  const std::vector<Dishes> dishes = {Dish("ab", {{"A", 1}, {"B", 1}}), Dish("abc", {{"A", 1}, {"B", 1}, {"C", 1}}),
                                      Dish("a", {{"A", 2}})};
  EXPECT_EQ(InferenceDishes(dishes, Pot("A")), 2);   // 1/2 each for ab and a: the later wins
  EXPECT_EQ(InferenceDishes(dishes, Pot("AB")), 0);  // 2/2 beats 2/3
  // Only abc holds both C and B. The order in the pot plays no part in the inference.
  EXPECT_EQ(InferenceDishes(dishes, Pot("CB")), 1);
  EXPECT_EQ(InferenceDishes(dishes, Pot("")), 2);     // every dish at 0: the last
  EXPECT_EQ(InferenceDishes(dishes, Pot("AD")), -1);  // no dish holds D
}

TEST(MiniGame38Rules, TheFireBurnsItsGasOutAndRelightsOnlyWhenFull) {
  for (float gasMax : {10.0f, 10.5f}) {
    PotCooking pot;
    pot.Init(Level(gasMax));
    pot.FireButtonOnClick();
    ASSERT_TRUE(pot._onFire);
    // Burns all but 0.25 of the gas: 4.875 seconds × 2 = 9.75 of 10. One more frame uses 0.25, so
    // the next call empties the tank whichever size it has.
    Cook(pot, (gasMax - 0.25f) / 2.0f);
    EXPECT_TRUE(pot._onFire) << gasMax;
    Cook(pot, 0.25f);
    EXPECT_FALSE(pot._onFire) << gasMax;
    EXPECT_EQ(pot._gasType, PotCooking::GasType::Recoveing);
    pot.FireButtonOnClick();
    EXPECT_FALSE(pot._onFire) << "refilling";
    Cook(pot, 9.75f);  // 9.75 units back: not yet 10
    pot.FireButtonOnClick();
    EXPECT_FALSE(pot._onFire) << gasMax;
    Cook(pot, 0.25f);  // 10 units: the whole parts of 10 and 10.5 agree
    pot.FireButtonOnClick();
    EXPECT_TRUE(pot._onFire) << gasMax;
  }
  // Closed by hand with gas left: it keeps it and lights again at once.
  PotCooking pot;
  pot.Init(Level());
  pot.FireButtonOnClick();
  // Burns 7 of 10 units. The 3 left must stay unchanged over the next two seconds: a pot closed by
  // hand neither loses gas nor refills, which is why it may light again without being full.
  Cook(pot, 3.5f);
  pot.FireButtonOnClick();
  EXPECT_FALSE(pot._onFire);
  Cook(pot, 2.0f);
  EXPECT_FLOAT_EQ(pot._curGas, 3.0f);
  pot.FireButtonOnClick();
  EXPECT_TRUE(pot._onFire);
}

TEST(MiniGame38Rules, APotCooksOnlyInsideTheRangeAndBurnsAtTheTop) {
  const std::vector<Dishes> dishes = {Dish("a", {{"A", 1}})};
  PotCooking pot;
  pot.Init(Level(1000.0f, 0.0f));
  // The low heat rate of 10 keeps the dish far from done for the whole test, so progress stops
  // only because of the temperature.
  ASSERT_TRUE(pot.AddDishesMaterialToPot(Mat("A", 1.0f, 1.0f, 10.0f)));
  pot.FireButtonOnClick();
  Cook(pot, 3.875f, dishes);  // 38.75 degrees
  EXPECT_FLOAT_EQ(pot._materialProgressList[0], 0.0f);
  Cook(pot, 3.0f, dishes);  // through 40 to 68.75
  EXPECT_GT(pot._materialProgressList[0], 0.0f);
  Cook(pot, 0.5f, dishes);  // frames starting at 68.75 and 70 still cook; 73.75 after
  const float cooked = pot._materialProgressList[0];
  Cook(pot, 1.0f, dishes);  // to 83.75: holds
  EXPECT_FLOAT_EQ(pot._materialProgressList[0], cooked);
  EXPECT_FALSE(pot._isDishesBurned);
  pot.ShovelUsed();  // 58.75: cooking again
  Cook(pot, 0.125f, dishes);
  EXPECT_GT(pot._materialProgressList[0], cooked);

  PotCooking empty;
  empty.Init(Level(1000.0f, 0.0f));
  empty.FireButtonOnClick();
  // 9.875 seconds bring it to 98.75, one frame short of the top. Burning depends on the
  // temperature alone, so a pot with nothing in it burns as well.
  Cook(empty, 9.875f, dishes);
  EXPECT_FALSE(empty._isDishesBurned);
  Cook(empty, 0.125f, dishes);
  EXPECT_TRUE(empty._isDishesBurned);
  EXPECT_FLOAT_EQ(empty._curTemperature, 100.0f);
  EXPECT_FALSE(empty.Matchable());
}

TEST(MiniGame38Rules, APotCompletesAtOneHundredOrMoreAndRefusesAFullOrCookedLoad) {
  core::LogCapture log;
  const std::vector<Dishes> dishes = {Dish("a", {{"A", 1}})};
  PotCooking pot;
  pot.Init(Level(1000.0f, 0.0f));
  // Sets the heat directly instead of lighting the fire. Even cooling at 10 a second, the three
  // frames below cannot take it from 50 down to the lower limit of 40.
  pot._curTemperature = 50.0f;
  // Two portions for a dish of one: each cooks to the full share, so the sum passes 100 at once.
  ASSERT_TRUE(pot.AddDishesMaterialToPot(Mat("A", 1.0f, 1.0f, 300.0f)));
  ASSERT_TRUE(pot.AddDishesMaterialToPot(Mat("A", 1.0f, 1.0f, 300.0f)));
  Cook(pot, 0.125f, dishes);
  EXPECT_FALSE(pot._isDishesFinish);
  Cook(pot, 0.25f, dishes);
  EXPECT_TRUE(pot._isDishesFinish);
  EXPECT_TRUE(log.Contains("Dishes progress value out of range 2"));
  // The surplus portion does not spoil the rating, and neither do the missing spices, as this dish
  // has factors of 1 for both.
  EXPECT_EQ(pot._rating, "perfect");
  EXPECT_TRUE(pot.Matchable());
  EXPECT_FALSE(pot.AddDishesMaterialToPot(Mat("A")));

  PotCooking full;
  // This pot is never updated, so it cannot be cooked, and the seventh portion is refused for
  // capacity alone. Spices take no slot: the full pot still accepts salt once and oil once.
  full.Init(Level());
  for (int i = 0; i < PotCooking::kMaxCapacity; ++i) EXPECT_TRUE(full.AddDishesMaterialToPot(Mat("A")));
  EXPECT_FALSE(full.AddDishesMaterialToPot(Mat("B")));
  EXPECT_EQ(full._materialsInPots.size(), 6u);
  EXPECT_TRUE(full.AddSalt());
  EXPECT_FALSE(full.AddSalt());
  EXPECT_TRUE(full.AddOil());
}

TEST(MiniGame38Rules, APotBeingServedIsReservedUntilItIsCleared) {
  const std::vector<Dishes> dishes = {Dish("a", {{"A", 1}})};
  PotCooking pot;
  pot.Init(Level(1000.0f, 0.0f));
  pot._curTemperature = 50.0f;
  // At this heat rate a single frame adds 125, enough to finish the dish.
  pot.AddDishesMaterialToPot(Mat("A", 1.0f, 1.0f, 1000.0f));
  Cook(pot, 0.25f, dishes);
  ASSERT_TRUE(pot.Matchable());
  pot.ReserveForServing();
  EXPECT_FALSE(pot.Matchable());  // a second ticket cannot take the same dish
  // Dumping a reserved pot has no effect, otherwise the ticket would lose the dish it is serving.
  // Only ClearByServing empties the pot and lifts the reservation, as the accepted portion at the
  // end shows.
  pot.ClearByDispose();
  EXPECT_EQ(pot._materialsInPots.size(), 1u);
  pot.ClearByServing();
  EXPECT_TRUE(pot._materialsInPots.empty());
  EXPECT_FALSE(pot._isDishesFinish);
  EXPECT_FALSE(pot.Matchable());
  EXPECT_TRUE(pot.AddDishesMaterialToPot(Mat("A")));
}

TEST(MiniGame38Rules, TicketsCountDownMatchAndServeOnePotOnce) {
  std::vector<Dishes> dishes = {Dish("ab", {{"A", 1}, {"B", 1}})};
  // Must be set before the tickets are built: each copies the dish and reads its Time in the
  // constructor.
  dishes[0].Time = 10;
  PotCooking pot;
  pot.Init(Level(1000.0f, 0.0f));
  pot._curTemperature = 50.0f;
  pot.AddDishesMaterialToPot(Mat("A", 1.0f, 1.0f, 1000.0f));
  pot.AddDishesMaterialToPot(Mat("B", 1.0f, 1.0f, 1000.0f));
  pot.AddOil();
  pot.AddSalt();
  const std::vector<PotCooking*> pots = {&pot};

  TicketState first(dishes[0]), second(dishes[0]), late(dishes[0]);
  first.update(20.0f, pots);  // not yet in its place: no countdown
  EXPECT_FALSE(first._finished);
  EXPECT_FLOAT_EQ(first._timeRemain, 10.0f);
  first.Start();
  second.Start();
  late.Start();
  first.update(0.25f, pots);
  EXPECT_EQ(first._dishesInWhichPots, -1);  // not cooked yet
  Cook(pot, 0.25f, dishes);
  ASSERT_TRUE(pot._isDishesFinish);
  first.update(0.25f, pots);
  second.update(0.25f, pots);
  // Finding a match reserves nothing, so two tickets can point at the same pot until one of them
  // serves.
  EXPECT_EQ(first._dishesInWhichPots, 0);
  EXPECT_EQ(second._dishesInWhichPots, 0);

  ASSERT_TRUE(first.Serving(pots));
  EXPECT_FLOAT_EQ(first._finalScore, 100.0f);
  EXPECT_EQ(first._rowsRight, (std::vector<bool>{true, true}));
  // The pot is held for the first ticket: the second neither matches nor serves it.
  EXPECT_FALSE(second.Serving(pots));
  second.update(0.25f, pots);
  EXPECT_EQ(second._dishesInWhichPots, -1);
  first.ServingDone(pots);
  EXPECT_TRUE(first._finished);
  EXPECT_TRUE(pot._materialsInPots.empty());

  // Running out of time: finished with 0.
  late.update(9.0f, pots);
  EXPECT_FALSE(late._finished);
  // 9 + 1 uses up exactly the 10 seconds, and the ticket finishes at 0, unlike the game clock,
  // which runs until it is below 0.
  late.update(1.0f, pots);
  EXPECT_TRUE(late._finished);
  EXPECT_FLOAT_EQ(late._finalScore, 0.0f);
  EXPECT_FALSE(late.Serving(pots));
}

TEST(MiniGame38Rules, PictureNamesFromTheTablesArePlainItemsOfTheLoadedPackage) {
  // The name check looks items up in the loaded package, so it needs one; "tomato" is its only
  // item.
  auto pkg = platform::UIPackage::AddPackage("MiniGame38");
  pkg->AddComponent("tomato");
  core::LogCapture log;
  EXPECT_EQ(KitchenItemUrl("tomato"), "ui://MiniGame38/tomato");
  // All but the last name are refused for their form, whether or not such an item exists. "onion"
  // is well formed and fails only on the lookup, hence the two different messages.
  for (const std::string name : {"", "../tomato", "a/b", "ui://Other/x", "file:tomato", "a\\b", "onion"}) {
    EXPECT_EQ(KitchenItemUrl(name), "") << name;
  }
  EXPECT_TRUE(log.Contains("refused picture name \"a/b\""));
  EXPECT_TRUE(log.Contains("no item ui://MiniGame38/onion"));
  platform::UIPackage::RemovePackage("MiniGame38");
}

}  // namespace test_mg38_rules
}  // namespace minigame::mg38
