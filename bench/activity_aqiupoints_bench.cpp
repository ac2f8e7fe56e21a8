// The placement of player heads around the stronghold (SaveAQiuHelper::GetRandomPoints) for the
// season's default head count (SaveAQiuCCU, 20) on a 1334 x 750 screen with a 334-wide central
// block, against a sampler of the same rules whose distance test looks only at the neighbouring
// cells of a grid of minDistance-sized cells. Both draw from the same generator in the same
// order, so before the clock starts they are checked to place the same points. Goals: ours within
// 2x of the grid peer, and under a tenth of an 8.3 ms frame (0.83 ms) per placement.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "BenchRatios.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"

namespace {

using activity::SaveAQiuPoint;

struct Scene {
  std::int32_t count;
  float bigX, bigY, bigW, bigH, blockX, blockW, minDistance, biasPower;
};

// 20 heads 60 apart and 20 heads 140 apart (a sparse placement, most candidates refused).
constexpr Scene kScenes[] = {{20, 0, 0, 1334, 750, 500, 334, 60, 2.0f}, {20, 0, 0, 1334, 750, 500, 334, 140, 2.0f}};

// ---- the peer: the same walk with a grid for the distance test ----

class GridSampler {
 public:
  std::vector<SaveAQiuPoint> Place(const Scene& s) {
    points_.clear();
    cell_ = s.minDistance > 0 ? s.minDistance : 1.0f;
    originX_ = s.bigX;
    originY_ = s.bigY;
    cols_ = static_cast<int>(std::ceil(s.bigW / cell_)) + 2;
    rows_ = static_cast<int>(std::ceil(s.bigH / cell_)) + 2;
    grid_.assign(static_cast<std::size_t>(cols_ * rows_), {});
    const float L = s.blockX - s.bigX;
    const float R = (s.bigX + s.bigW) - (s.blockX + s.blockW);
    const float la = L * s.bigH, ra = R * s.bigH;
    if (!(la + ra > 0.0f) || s.count < 1) return points_;
    const auto left = static_cast<std::int32_t>(std::nearbyint(static_cast<float>(s.count) * la / (la + ra)));
    Strip(left, s.bigY, L, s.bigH, s.minDistance, true, s.biasPower, s.blockX);
    Strip(s.count - left, s.bigY, R, s.bigH, s.minDistance, false, s.biasPower, s.blockX + s.blockW);
    return points_;
  }

 private:
  int CellOf(float v, float origin) const { return static_cast<int>(std::floor((v - origin) / cell_)) + 1; }

  bool Free(float x, float y, float minSq) const {
    const int cx = CellOf(x, originX_), cy = CellOf(y, originY_);
    for (int gy = cy - 1; gy <= cy + 1; ++gy) {
      if (gy < 0 || gy >= rows_) continue;
      for (int gx = cx - 1; gx <= cx + 1; ++gx) {
        if (gx < 0 || gx >= cols_) continue;
        for (std::size_t i : grid_[static_cast<std::size_t>(gy * cols_ + gx)]) {
          const float dx = points_[i].x - x, dy = points_[i].y - y;
          if (dx * dx + dy * dy < minSq) return false;
        }
      }
    }
    return true;
  }

  void Strip(std::int32_t count, float rectY, float rectW, float rectH, float minDistance, bool isLeft, float biasPower,
             float innerEdgeX) {
    if (count < 1) return;
    std::mt19937 random;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::int32_t remaining = count;
    std::int64_t attempts = 0, limit = static_cast<std::int64_t>(remaining) * 2000;
    const float minSq = minDistance * minDistance;
    while (attempts < limit) {
      const float u = std::pow(unit(random), biasPower);
      const float x = isLeft ? innerEdgeX - u * rectW : innerEdgeX + u * rectW;
      const float y = unit(random) * rectH + rectY;
      ++attempts;
      if (!Free(x, y, minSq)) continue;
      const int cx = std::clamp(CellOf(x, originX_), 0, cols_ - 1), cy = std::clamp(CellOf(y, originY_), 0, rows_ - 1);
      grid_[static_cast<std::size_t>(cy * cols_ + cx)].push_back(points_.size());
      points_.push_back({x, y});
      if (--remaining == 0) break;
      limit = static_cast<std::int64_t>(remaining) * 2000;
    }
  }

  std::vector<SaveAQiuPoint> points_;
  std::vector<std::vector<std::size_t>> grid_;
  float cell_ = 1, originX_ = 0, originY_ = 0;
  int cols_ = 0, rows_ = 0;
};

std::vector<SaveAQiuPoint> Ours(const Scene& s) {
  return activity::SaveAQiuHelper::GetRandomPoints(s.count, s.bigX, s.bigY, s.bigW, s.bigH, s.blockX, s.blockW, s.minDistance,
                                                   s.biasPower);
}

void CheckSame() {
  static const bool checked = [] {
    GridSampler peer;
    for (const Scene& s : kScenes) {
      if (Ours(s) != peer.Place(s)) {
        std::fprintf(stderr, "the grid peer places other points than GetRandomPoints\n");
        std::abort();
      }
    }
    return true;
  }();
  (void)checked;
}

void BM_GetRandomPoints(benchmark::State& state) {
  CheckSame();
  const Scene& s = kScenes[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(Ours(s).data());
}
BENCHMARK(BM_GetRandomPoints)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GridPeer(benchmark::State& state) {
  CheckSame();
  const Scene& s = kScenes[state.range(0)];
  GridSampler peer;
  for (auto _ : state) benchmark::DoNotOptimize(peer.Place(s).data());
}
BENCHMARK(BM_GridPeer)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_MAIN_WITH_RATIOS({"20 heads 60 apart, grid peer", "BM_GetRandomPoints/0", "BM_GridPeer/0"},
                       {"20 heads 140 apart, grid peer", "BM_GetRandomPoints/1", "BM_GridPeer/1"})
