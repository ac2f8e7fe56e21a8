// The gravity snake's move: one step with its fall, the apple and growth steps, and the trapped
// test that follows, on the first built-in level (14 x 12, a snake of 4 stepping onto an apple)
// and on a level ten times those sizes (140 x 120 with terraces, a snake of 50). The goals are
// 1/80 of a 120 Hz frame (0.104 ms) for the built-in size and 1/8 (1.04 ms) at ten times it.
#include <benchmark/benchmark.h>

#include "minigame/arcade/snake/MiniGame68Logic.h"

namespace {

using minigame::mg68::Direction;
using minigame::mg68::GridPos;
using minigame::mg68::LevelConfig;
using minigame::mg68::MiniGame68GameConfig;
using minigame::mg68::MiniGame68Logic;

// A wide level: a solid floor, terraces every 7 columns and apples spread over it.
LevelConfig Large() {
  LevelConfig level;
  level.mapWidth = 140;
  level.mapHeight = 120;
  level.startPosition = {60, 1};
  level.finishPosition = {130, 1};
  level.initialSnakeLength = 50;
  for (int x = 0; x < level.mapWidth; ++x) {
    level.terrainHeights[{x, 0}] = 1;
    if (x % 7 == 0 && x > 70) level.terrainHeights[{x, 1}] = 2;
  }
  for (int i = 0; i < 70; ++i) level.apples.emplace_back(GridPos{61 + i % 70, 1 + (i % 3) * 30}, 1);
  return level;
}

// One move right with the trapped test, from the same prepared position each time.
void MoveWithTrappedTest(benchmark::State& state, const MiniGame68Logic& prepared) {
  MiniGame68Logic logic;
  for (auto _ : state) {
    state.PauseTiming();
    logic = prepared;
    state.ResumeTiming();
    benchmark::DoNotOptimize(logic.TryMoveSnake(Direction::Right));
    logic.CheckTrappedImmediately();
    benchmark::DoNotOptimize(logic.IsSnakeTrapped());
  }
}

void BM_SnakeMoveBuiltInLevel(benchmark::State& state) {
  MiniGame68Logic prepared;
  prepared.InitLevelConfig(MiniGame68GameConfig::CreateDefaultLevel());
  prepared.SetGameAreaSize(880, 1920);
  prepared.StartGame();
  for (int i = 0; i < 4; ++i) {  // two apples eaten: a snake of 4 on row 1; the measured move eats the third
    prepared.TryMoveSnake(Direction::Right);
    while (prepared.IsAnimating()) prepared.UpdateAnimation(0.05f);
  }
  MoveWithTrappedTest(state, prepared);
}
BENCHMARK(BM_SnakeMoveBuiltInLevel)->Unit(benchmark::kMicrosecond);

void BM_SnakeMoveTenTimesLarger(benchmark::State& state) {
  MiniGame68Logic prepared;
  prepared.InitLevelConfig(Large());
  prepared.SetGameAreaSize(880, 1920);
  prepared.StartGame();
  MoveWithTrappedTest(state, prepared);
}
BENCHMARK(BM_SnakeMoveTenTimesLarger)->Unit(benchmark::kMicrosecond);

}  // namespace
