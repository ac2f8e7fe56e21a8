// Mini-game 75's hit sweeps of one frame against the 8.3 ms frame: 100 bullets tested against a
// chain of 200 segments 0.005 apart (the group hit test walks every listed segment), and the
// beams of 10 landed mines (3 each) tested against the same chain, compared with a uniform-grid
// broadphase over the same bullets and segments. The bullets fly below the chain, so that every
// frame pays the whole sweep and no hurt changes the state between iterations. The goal is under
// 1 ms (12 % of an 8.3 ms frame) for the bullets and the lasers together.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "minigame/chain/SnakeBuildData.h"
#include "minigame/mg75/MiniGame75Bullet.h"
#include "minigame/mg75/MiniGame75Bullet6.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/Snake75Chain.h"
#include "platform/engine/testing/TestPlayer.h"

namespace {

constexpr int kSegments = 200;
constexpr int kBullets = 100;

// 200 segments along a serpentine path of the field's grid cells, 0.005 of the path apart.
void FillChain() {
  minigame::MiniGame75Helper& h = minigame::MiniGame75Helper::Get();
  h.Close();
  h.MonstetGroupMaxCount = 10;
  const minigame::Snake75BuildData path(minigame::Snake75BuildData::GridPoints({1, 18, 36, 19, 37, 54, 72, 55}, 0));
  for (int i = 0; i < kSegments; ++i) {
    auto part = std::make_shared<minigame::Snake75Part>();
    part->nGroup = i / 10 + 1;
    part->value = 1.0f - 0.005f * static_cast<float>(i);
    const platform::Vector2 p = path.Evaluate(part->value);
    part->SetXY(p.x, p.y);
    h.monsterList.push_back(part);
  }
}

std::vector<std::shared_ptr<minigame::MiniGame75BulletBase>> Bullets() {
  std::vector<std::shared_ptr<minigame::MiniGame75BulletBase>> out;
  for (int i = 0; i < kBullets; ++i) {
    auto b = std::make_shared<minigame::MiniGame75BulletBase>();
    b->SetXY(static_cast<float>(i % 10) * 88.0f + 20.0f, 600.0f + static_cast<float>(i / 10) * 120.0f);
    b->ThroughCount = -1;
    out.push_back(b);
  }
  return out;
}

void BM_Mg75HitSweep100Bullets200Segments(benchmark::State& state) {
  platform::TestPlayer player;
  FillChain();
  const auto bullets = Bullets();
  for (auto _ : state) {
    int hits = 0;
    for (const auto& b : bullets) hits += b->CheckCollision(*b, 0, -1) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
  minigame::MiniGame75Helper::Get().Close();
}
BENCHMARK(BM_Mg75HitSweep100Bullets200Segments)->Unit(benchmark::kMicrosecond);

void BM_Mg75Lasers10Mines(benchmark::State& state) {
  platform::TestPlayer player;
  FillChain();
  std::vector<std::shared_ptr<minigame::MiniGame75Bullet6>> mines;
  for (int i = 0; i < 10; ++i) {
    auto m = std::make_shared<minigame::MiniGame75Bullet6>();
    m->SetXY(80.0f + static_cast<float>(i % 5) * 180.0f, 900.0f + static_cast<float>(i / 5) * 300.0f);
    m->_isFlying = false;
    m->hasLanded = true;
    m->checkSpecialSkill = true;
    m->BulletAliveTime = -1;
    mines.push_back(m);
  }
  for (std::size_t i = 0; i < mines.size(); ++i)
    for (std::size_t k = 1; k <= 3; ++k) {
      const auto& t = mines[(i + k) % mines.size()];
      minigame::PortConnection c{{mines[i]->X(), mines[i]->Y()}, {t->X(), t->Y()}, 1, 2};
      mines[i]->laserConnections.emplace_back(t, c);
    }
  for (auto _ : state) {
    for (const auto& m : mines) m->UpdateBullet();
    benchmark::DoNotOptimize(mines.front()->damageMultiplier);
  }
  minigame::MiniGame75Helper::Get().Close();
}
BENCHMARK(BM_Mg75Lasers10Mines)->Unit(benchmark::kMicrosecond);

// The comparison: the segments bucketed into cells of 100 each frame, each bullet testing the
// nine cells around it (the hit radius is 50).
void BM_Mg75UniformGridBroadphase(benchmark::State& state) {
  platform::TestPlayer player;
  FillChain();
  const auto bullets = Bullets();
  const auto& list = minigame::MiniGame75Helper::Get().monsterList;
  for (auto _ : state) {
    std::unordered_map<long long, std::vector<const platform::GObject*>> grid;
    grid.reserve(256);
    const auto key = [](int cx, int cy) { return (static_cast<long long>(cx) << 32) ^ static_cast<unsigned>(cy); };
    for (const auto& p : list)
      grid[key(static_cast<int>(std::floor(p->X() / 100)), static_cast<int>(std::floor(p->Y() / 100)))].push_back(p.get());
    int hits = 0;
    for (const auto& b : bullets) {
      const int cx = static_cast<int>(std::floor(b->X() / 100)), cy = static_cast<int>(std::floor(b->Y() / 100));
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const auto it = grid.find(key(cx + dx, cy + dy));
          if (it == grid.end()) continue;
          for (const platform::GObject* p : it->second)
            if (minigame::MiniGame75Helper::CheckCollision(*b, *p, 0)) ++hits;
        }
    }
    benchmark::DoNotOptimize(hits);
  }
  minigame::MiniGame75Helper::Get().Close();
}
BENCHMARK(BM_Mg75UniformGridBroadphase)->Unit(benchmark::kMicrosecond);

}  // namespace
