// One frame of the ricochet shot with 2,000 bullets in flight and at ten times that: every
// bullet moved, tried against the ten walls (none is met: the walls stand at the edges of a
// wide playfield) and its swept segment against the gunner and the enemy (both out of reach).
// The goals are 1/80 of a 120 Hz frame (0.104 ms) at 2,000 bullets and 1/8 (1.04 ms) at 20,000.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "minigame/arcade/ricochet/MiniGame69Dialog.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"

namespace {

using minigame::mg69::MiniGame69Dialog;

void RicochetFrame(benchmark::State& state) {
  platform::TestPlayer player;
  const int bullets = static_cast<int>(state.range(0));
  constexpr float kSide = 1e7f;
  auto game = std::make_shared<MiniGame69Dialog>();
  auto area = std::make_shared<platform::GComponent>();
  area->SetSize(kSide, kSide);
  auto gunner = std::make_shared<platform::GComponent>();
  gunner->SetSize(100, 100);
  gunner->SetXY(kSide - 500, kSide - 500);
  auto enemy = std::make_shared<platform::GGraph>();
  enemy->SetSize(80, 80);
  enemy->SetXY(500, kSide - 500);
  // Two top walls, three bottom walls, one left and four right walls along the edges.
  struct Place {
    platform::GObject** slot;
    float x, y, w, h;
  };
  const float q = kSide / 4, e = kSide - 20;
  const Place places[] = {{&game->_upWall, 0, 0, kSide / 2, 20},    {&game->_upWall1, kSide / 2, 0, kSide / 2, 20},
                          {&game->_downWall, 0, e, q, 20},          {&game->_downWall1, q, e, q, 20},
                          {&game->_downWall2, 2 * q, e, 2 * q, 20}, {&game->_leftWall, 0, 0, 20, kSide},
                          {&game->_rightWall1, e, 0, 20, q},        {&game->_rightWall2, e, q, 20, q},
                          {&game->_rightWall3, e, 2 * q, 20, q},    {&game->_rightWall4, e, 3 * q, 20, q}};
  std::vector<std::shared_ptr<platform::GGraph>> walls;
  for (const Place& p : places) {
    auto wall = std::make_shared<platform::GGraph>();
    wall->SetXY(p.x, p.y);
    wall->SetSize(p.w, p.h);
    area->AddChild(wall);
    *p.slot = wall.get();
    walls.push_back(std::move(wall));
  }
  area->AddChild(gunner);
  area->AddChild(enemy);
  game->_gameArea = area.get();
  game->_player = gunner.get();
  game->_enemy = enemy.get();
  game->InitGameConfig();
  game->InitGameElements();
  for (int i = 0; i < bullets; ++i) {
    game->OnMouseClick();
    auto& b = *game->Bullets().back();
    b.SetXY(kSide / 2 + static_cast<float>(i % 100) * 20, kSide / 2 + static_cast<float>(i / 100) * 20);
    b.Velocity = {300, 400};
    b.Speed = 500;
  }
  for (auto _ : state) {
    game->Step(1.0f / 120);
    benchmark::DoNotOptimize(game->Bullets().front()->X());
  }
  if (game->Bullets().size() != static_cast<std::size_t>(bullets) || game->IsGameOver())
    state.SkipWithError("a bullet met something");
}
BENCHMARK(RicochetFrame)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
