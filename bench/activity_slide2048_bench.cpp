// The 2048 slide pass (CarrotSlide::Slide) over 10^5 boards, each swiped one of the four ways,
// against the classic bitboard move of a 4 x 4 board: a 64-bit board of 4-bit levels moved by
// lookups in 16-bit row tables built once. The peer is built here, and before the clock starts
// both are checked to give the same board for every case. Goal: ours within 4x of the peer.
// The pass with its lists (CarrotMove, what the play screen sends) and its allocations is shown
// beside them.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "BenchAllocations.h"
#include "BenchRatios.h"
#include "activity/board/game2048/CarrotMove.h"

namespace {

using activity::CarrotSlide;
using activity::Dir;

constexpr std::size_t kBoards = 100000;
constexpr std::int32_t kMaxLevel = 11;  // level L is worth 2^L; the largest never merges

std::int32_t ValueOf(std::int32_t level) { return level > 0 && level <= kMaxLevel ? 1 << level : 0; }

// ---- the peer: the bitboard with its row tables ----

class Bitboard {
 public:
  Bitboard() {
    for (std::uint32_t row = 0; row < 65536; ++row) {
      std::array<std::uint32_t, 4> line{row & 0xf, (row >> 4) & 0xf, (row >> 8) & 0xf, (row >> 12) & 0xf};
      // Towards nibble 0: a level merges once, into the last placed equal level, never the largest.
      std::array<std::uint32_t, 4> out{};
      std::array<bool, 4> merged{};
      int k = 0;
      for (std::uint32_t v : line) {
        if (v == 0) continue;
        if (k > 0 && !merged[k - 1] && out[k - 1] == v && v < static_cast<std::uint32_t>(kMaxLevel)) {
          out[k - 1] = v + 1;
          merged[k - 1] = true;
        } else {
          out[k++] = v;
        }
      }
      const std::uint16_t result = static_cast<std::uint16_t>(out[0] | (out[1] << 4) | (out[2] << 8) | (out[3] << 12));
      const std::uint16_t r = static_cast<std::uint16_t>(row);
      const std::uint16_t revRow = Reverse(r);
      const std::uint16_t revResult = Reverse(result);
      left_[r] = r ^ result;
      right_[revRow] = revRow ^ revResult;
      up_[r] = UnpackCol(r) ^ UnpackCol(result);
      down_[revRow] = UnpackCol(revRow) ^ UnpackCol(revResult);
    }
  }

  std::uint64_t Move(std::uint64_t board, Dir dir) const {
    std::uint64_t out = board;
    switch (dir) {
      case Dir::Left:
        for (int r = 0; r < 4; ++r) out ^= std::uint64_t{left_[(board >> (16 * r)) & 0xffff]} << (16 * r);
        break;
      case Dir::Right:
        for (int r = 0; r < 4; ++r) out ^= std::uint64_t{right_[(board >> (16 * r)) & 0xffff]} << (16 * r);
        break;
      case Dir::Up: {
        const std::uint64_t t = Transpose(board);
        for (int c = 0; c < 4; ++c) out ^= up_[(t >> (16 * c)) & 0xffff] << (4 * c);
        break;
      }
      case Dir::Down: {
        const std::uint64_t t = Transpose(board);
        for (int c = 0; c < 4; ++c) out ^= down_[(t >> (16 * c)) & 0xffff] << (4 * c);
        break;
      }
      case Dir::None:
        break;
    }
    return out;
  }

 private:
  static std::uint16_t Reverse(std::uint16_t row) {
    return static_cast<std::uint16_t>((row >> 12) | ((row >> 4) & 0x00f0) | ((row << 4) & 0x0f00) | (row << 12));
  }
  // A row's four nibbles down a column: nibble i to bits 16 i.
  static std::uint64_t UnpackCol(std::uint16_t row) {
    const std::uint64_t t = row;
    return (t | (t << 12) | (t << 24) | (t << 36)) & 0x000f000f000f000fULL;
  }
  static std::uint64_t Transpose(std::uint64_t x) {
    const std::uint64_t a1 = x & 0xf0f00f0ff0f00f0fULL;
    const std::uint64_t a2 = x & 0x0000f0f00000f0f0ULL;
    const std::uint64_t a3 = x & 0x0f0f00000f0f0000ULL;
    const std::uint64_t a = a1 | (a2 << 12) | (a3 >> 12);
    const std::uint64_t b1 = a & 0xff00ff0000ff00ffULL;
    const std::uint64_t b2 = a & 0x00ff00ff00000000ULL;
    const std::uint64_t b3 = a & 0x00000000ff00ff00ULL;
    return b1 | (b2 >> 24) | (b3 << 24);
  }

  std::vector<std::uint16_t> left_ = std::vector<std::uint16_t>(65536);
  std::vector<std::uint16_t> right_ = std::vector<std::uint16_t>(65536);
  std::vector<std::uint64_t> up_ = std::vector<std::uint64_t>(65536);
  std::vector<std::uint64_t> down_ = std::vector<std::uint64_t>(65536);
};

// ---- the cases ----

struct Cases {
  std::vector<CarrotSlide::Levels> levels;  // -1 empty
  std::vector<std::uint64_t> bits;          // nibble = cell index, 0 empty
  std::vector<Dir> dirs;
};

const Cases& TheCases() {
  static const Cases cases = [] {
    Cases c;
    std::mt19937 random(115);
    std::uniform_int_distribution<std::int32_t> cell(-5, kMaxLevel);  // about a third empty
    std::uniform_int_distribution<int> dir(0, 3);
    for (std::size_t b = 0; b < kBoards; ++b) {
      CarrotSlide::Levels levels{};
      std::uint64_t bits = 0;
      for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::int32_t level = cell(random);
        levels[i] = level > 0 ? level : -1;
        if (level > 0) bits |= std::uint64_t(level) << (4 * i);
      }
      c.levels.push_back(levels);
      c.bits.push_back(bits);
      c.dirs.push_back(static_cast<Dir>(dir(random)));
    }
    return c;
  }();
  return cases;
}

const Bitboard& ThePeer() {
  static const Bitboard peer;
  return peer;
}

std::uint64_t BitsOf(const activity::CarrotSlidePass& pass) {
  std::uint64_t bits = 0;
  for (std::int32_t cell = 0; cell < activity::CarrotSlidePass::kCells; ++cell) {
    if (pass.Held(cell)) bits |= std::uint64_t(std::countr_zero(static_cast<std::uint32_t>(pass.Value(cell)))) << (4 * cell);
  }
  return bits;
}

// Both sides give the same board for every case.
bool Agree() {
  static const bool agree = [] {
    const Cases& c = TheCases();
    CarrotSlide slide(&ValueOf, ValueOf(kMaxLevel));
    for (std::size_t i = 0; i < kBoards; ++i) {
      if (BitsOf(slide.Slide(c.levels[i], c.dirs[i])) != ThePeer().Move(c.bits[i], c.dirs[i])) return false;
    }
    return true;
  }();
  return agree;
}

void BM_CarrotSlidePass(benchmark::State& state) {
  const Cases& c = TheCases();
  if (!Agree()) {
    state.SkipWithError("the pass and the bitboard disagree");
    return;
  }
  CarrotSlide slide(&ValueOf, ValueOf(kMaxLevel));
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kBoards; ++i) {
      const activity::CarrotSlidePass& pass = slide.Slide(c.levels[i], c.dirs[i]);
      benchmark::DoNotOptimize(pass.lines);
      benchmark::DoNotOptimize(pass.after);
    }
    benchmark::ClobberMemory();
  }
  state.counters["allocs/board"] = bench::AllocationsPer(before, state.iterations() * static_cast<std::int64_t>(kBoards));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBoards));
}
BENCHMARK(BM_CarrotSlidePass)->Unit(benchmark::kMillisecond);

void BM_BitboardPeer(benchmark::State& state) {
  const Cases& c = TheCases();
  const Bitboard& peer = ThePeer();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kBoards; ++i) benchmark::DoNotOptimize(peer.Move(c.bits[i], c.dirs[i]));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBoards));
}
BENCHMARK(BM_BitboardPeer)->Unit(benchmark::kMillisecond);

// The pass with the lists the screen animates and sends.
void BM_CarrotMoveLists(benchmark::State& state) {
  const Cases& c = TheCases();
  CarrotSlide slide(&ValueOf, ValueOf(kMaxLevel));
  for (auto _ : state) {
    for (std::size_t i = 0; i < kBoards; ++i) {
      activity::CarrotSlideResult result = slide.CarrotMove(c.levels[i], c.dirs[i]);
      benchmark::DoNotOptimize(result.moves.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBoards));
}
BENCHMARK(BM_CarrotMoveLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_MAIN_WITH_RATIOS({"slide pass over 10^5 boards, bitboard peer", "BM_CarrotSlidePass", "BM_BitboardPeer"},
                       {"pass with its lists, bitboard peer", "BM_CarrotMoveLists", "BM_BitboardPeer"})
