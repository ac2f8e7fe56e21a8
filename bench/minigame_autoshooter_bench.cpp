// One frame step (OnUpdate) of the auto-shooter of game 3 with 100 monsters and 200 bullets in
// flight, and with ten times both: every bullet is tried against the monsters and none hits,
// every monster steers at the nearest of two heroes. The goals are 1/80 of a 120 Hz frame
// (0.104 ms) at the game's sizes and 1/8 (1.04 ms) at ten times them.
#include <benchmark/benchmark.h>

#include <memory>

#include "minigame/shooters/autoshooter/AutoShooterGames.h"
#include "platform/engine/testing/TestPlayer.h"

namespace {

using minigame::AutoShooterHelper;
using minigame::Mini3Helper;

void AutoShooterStep(benchmark::State& state) {
  platform::TestPlayer player;
  player.Step(1.0 / 120);
  AutoShooterHelper& h = Mini3Helper::Get();
  h.heroList.clear();
  h.monsterList.clear();
  h.bulletList.clear();
  h.resRoot = nullptr;
  h.isGaming = true;
  h.monsterHP = 1e9f;
  h.monsterSpeed = 0;  // the monsters steer but stay: the load is the same every step
  for (int i = 0; i < 2; ++i) {
    auto hero = std::make_shared<minigame::Mini3Hero>();
    hero->SetSize(80, 80);
    hero->SetXY(100.0f + 700.0f * static_cast<float>(i), 1e7f);
    hero->_lastAttackTime = 1e9f;  // no shots: the bullets in flight are the load
    h.heroList.push_back(hero);
  }
  const int monsters = static_cast<int>(state.range(0));
  const int bullets = static_cast<int>(state.range(1));
  for (int i = 0; i < monsters; ++i) {
    auto m = std::make_shared<minigame::Mini3Monster>();
    m->SetSize(60, 60);
    m->SetXY(static_cast<float>((i * 37) % 1000), static_cast<float>((i * 53) % 600));
    m->_curHp = 1e9f;
    h.monsterList.push_back(m);
  }
  for (int i = 0; i < bullets; ++i) {
    auto b = std::make_shared<minigame::Mini3Bullet>();
    b->SetSize(20, 20);
    b->SetXY(static_cast<float>((i * 41) % 1000), 1000.0f + static_cast<float>((i * 29) % 700));
    b->_creatTime = 1e9f;
    h.bulletList.push_back(b);
  }
  auto dialog = std::make_shared<minigame::MiniGame3Dialog>();
  for (auto _ : state) {
    dialog->OnUpdate();
    benchmark::DoNotOptimize(h.monsterList.front()->X());
  }
  h.heroList.clear();
  h.monsterList.clear();
  h.bulletList.clear();
  h.monsterSpeed = 20;
}
BENCHMARK(AutoShooterStep)->Args({100, 200})->Args({1000, 2000})->Unit(benchmark::kMicrosecond);

}  // namespace
