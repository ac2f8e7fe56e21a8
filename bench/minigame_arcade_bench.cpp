// The arcade games' per-frame and set-up work: one frame of the brick breaker's balls with 300
// balls and 200 blocks (the balls far from the blocks, and the balls in the gaps among them:
// none is hit), one frame of the
// drop-and-multiply game's 1,000 falling balls past two gates and a platform, and the fish map's point
// generation on its 4000 x 4000 map, and the tunnel runner's drawing of 30 platforms (eight
// corners projected, two polygons filled each); each at its sizes and at ten times them. The goals are
// 1/80 of a 120 Hz frame (0.104 ms) at the game's sizes and 1/8 (1.04 ms) at ten times them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "minigame/arcade/bricks/MiniGame41Dialog.h"
#include "minigame/arcade/droplike/DropLikeDialog.h"
#include "minigame/arcade/eaters/EaterMap.h"
#include "minigame/arcade/tunnel/MiniGame70Platforms.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GObject.h"

namespace {

using minigame::mg41::MiniGame41Block;
using minigame::mg41::MiniGame41Bullet;
using minigame::mg41::MiniGame41Helper;

// One frame of `range(0)` moving balls and `range(1)` blocks of the given sizes, the i-th block
// at `blockAt(i)` and the i-th ball at `ballAt(i)`, in a playfield `width` wide; the paddle far
// below.
template <class BlockAt, class BallAt>
void RunBrickFrame(benchmark::State& state, platform::Vector2 blockSize, platform::Vector2 ballSize, float width, BlockAt blockAt,
                   BallAt ballAt) {
  platform::TestPlayer player;
  const int balls = static_cast<int>(state.range(0));
  const int blocks = static_cast<int>(state.range(1));
  MiniGame41Helper::WidgetOffset = 0;
  MiniGame41Helper::WidgetWidth = width;
  MiniGame41Helper::WidgetHeight = 1e9f;
  MiniGame41Helper::IsGameOver = false;
  auto board = std::make_shared<platform::GObject>();
  board->SetSize(200, 30);
  board->SetXY(400, 1e8f);
  MiniGame41Helper::Board = board.get();
  std::vector<std::shared_ptr<MiniGame41Block>> cells;
  MiniGame41Helper::BlockList.clear();
  for (int i = 0; i < blocks; ++i) {
    auto block = std::make_shared<MiniGame41Block>();
    block->SetSize(blockSize.x, blockSize.y);
    const platform::Vector2 at = blockAt(i);
    block->SetXY(at.x, at.y);
    MiniGame41Helper::BlockList.push_back(block.get());
    cells.push_back(std::move(block));
  }
  MiniGame41Helper::BlocksChanged();
  MiniGame41Helper::BulletList.clear();
  for (int i = 0; i < balls; ++i) {
    auto ball = std::make_shared<MiniGame41Bullet>();
    ball->SetSize(ballSize.x, ballSize.y);
    const platform::Vector2 at = ballAt(i);
    ball->SetXY(at.x, at.y);
    ball->moveDirection = {0.6f, 0.8f};
    ball->isMove = true;
    MiniGame41Helper::BulletList.push_back(std::move(ball));
  }
  for (auto _ : state) {
    for (const auto& ball : MiniGame41Helper::BulletList) ball->Update();
    benchmark::DoNotOptimize(MiniGame41Helper::BulletList.front()->X());
  }
  MiniGame41Helper::BulletList.clear();
  MiniGame41Helper::BlockList.clear();
  MiniGame41Helper::BlocksChanged();
  MiniGame41Helper::Board = nullptr;
}

// Balls in the lower half and blocks in rows at the top, out of reach.
void BrickFrame(benchmark::State& state) {
  RunBrickFrame(
      state, {100, 50}, {20, 20}, 1000,
      [](int i) { return platform::Vector2(static_cast<float>(i % 10) * 100, -1e6f - static_cast<float>(i / 10) * 50); },
      [](int i) { return platform::Vector2(static_cast<float>(100 + i % 800), 1000); });
}
BENCHMARK(BrickFrame)->Args({300, 200})->Args({3000, 2000})->Unit(benchmark::kMicrosecond);

// Balls (they do not move: the test clock stands) in the gaps of a field of blocks (80 x 40
// cells 100 x 50 apart, ten a row): every ball lies among the blocks and touches none.
void BrickFrameAmongBlocks(benchmark::State& state) {
  const int rows = static_cast<int>((state.range(1) + 9) / 10);
  RunBrickFrame(
      state, {80, 40}, {10, 10}, 1e9f,
      [](int i) { return platform::Vector2(static_cast<float>(i % 10) * 100, 10 + static_cast<float>(i / 10) * 50); },
      [rows](int i) {
        return platform::Vector2(static_cast<float>(i % 10) * 100 + 85, 10 + static_cast<float>((i / 10) % rows) * 50 + 42);
      });
}
BENCHMARK(BrickFrameAmongBlocks)->Args({300, 200})->Args({3000, 2000})->Unit(benchmark::kMicrosecond);

// `balls` falling balls that every gate and the platform are tried against (none is met).
void DropFrame(benchmark::State& state) {
  platform::TestPlayer player;
  using minigame::droplike::Bullet;
  using minigame::droplike::DropLikeHelper;
  auto gateA = std::make_shared<minigame::droplike::BulletBuilder>();
  auto gateB = std::make_shared<minigame::droplike::BulletBuilder>();
  auto plat = std::make_shared<platform::GComponent>();
  for (const auto& o : {std::static_pointer_cast<platform::GObject>(gateA), std::static_pointer_cast<platform::GObject>(gateB),
                        std::static_pointer_cast<platform::GObject>(plat)}) {
    o->SetSize(200, 40);
    o->SetXY(-1e6f, -1e6f);
  }
  DropLikeHelper::builderList = {gateA.get(), gateB.get()};
  DropLikeHelper::platList = {plat.get()};
  DropLikeHelper::hero = nullptr;
  DropLikeHelper::resRoot = nullptr;
  DropLikeHelper::ClearAllBullets();
  for (int i = 0; i < state.range(0); ++i) Bullet::SpawnBullet({static_cast<float>(i % 1000), 0});
  for (auto _ : state) {
    for (const auto& b : DropLikeHelper::bulletList) b->Update();
    benchmark::DoNotOptimize(DropLikeHelper::bulletList.front()->Y());
  }
  DropLikeHelper::ClearAllBullets();
  DropLikeHelper::builderList.clear();
  DropLikeHelper::platList.clear();
}
BENCHMARK(DropFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The fish map (about 180 points), and a map holding ten times the points.
void FishMapPoints(benchmark::State& state) {
  const float side = 4000.0f * std::sqrt(static_cast<float>(state.range(0)));
  minigame::MiniGameRandom::Seed(26);
  for (auto _ : state) {
    auto points = minigame::eaters::MiniGame26Helper::GeneratePoints(250, {side, side}, 15);
    benchmark::DoNotOptimize(points.data());
  }
}
BENCHMARK(FishMapPoints)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// `n` tunnel platforms, all visible (the runner on the fifth from the end), projected and filled.
void TunnelDraw(benchmark::State& state) {
  platform::TestPlayer player;
  using namespace minigame::mg70;
  const int n = static_cast<int>(state.range(0));
  PlatformList platforms;
  for (int i = 0; i < n; ++i)
    platforms.push_back(std::make_shared<PlatformData>(4.0f * static_cast<float>(i - n + 5), i % 6, 0.0f, 3.0f));
  MiniGame70PlatformManager manager;
  manager.Initialize();
  manager.UpdatePlatforms(platforms);
  manager.OnPlayerMovedToPlatform(n - 5);
  platform::GComponent area;
  area.SetSize(1080, 1600);
  MiniGame70Renderer renderer;
  renderer.Initialize(&area, &manager);
  for (auto _ : state) {
    renderer.Update(0.008f);
    benchmark::DoNotOptimize(renderer.PlatformGraphics().back()->PolygonPoints().data());
  }
  renderer.Dispose();
  manager.Dispose();
}
BENCHMARK(TunnelDraw)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
