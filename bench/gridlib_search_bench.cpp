// Path search on grids: SearchGrid.SearchPathSync (jump-point search through
// the grid's walkability test) against a plain A* over a flat array of the
// same cells (8 neighbours, no corner cutting, octile estimate, binary heap),
// on a 128 × 128 map of 16 × 16 rooms joined by doors and an open 64 × 64 map,
// over 64 seeded start-goal pairs. Reported per search: time, the ratio to the
// plain A* (measured on the same pairs), nodes expanded, walkability tests and
// heap allocations.
// Also the load of a grid file of 10,000 cells.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <random>
#include <vector>

#include "BenchAllocations.h"
#include "gridlib/GridFile.h"
#include "gridlib/SearchGrid.h"
#include "gridlib/testing/GridFileWriter.h"
#include "gridlib/wire/grid_file.pb.h"
#include "net/messages/Codec.h"

namespace {

using gridlib::Point;

// Compares the library's grid search with a plain A* on identical maps, and times the load of a
// grid file built in memory. A Map is the common source: GridOf copies its walls into a library
// grid, PlainAStar reads it directly, and Pairs draws the start and goal cells from it.
// SearchPathSync first counts nodes and walkability tests through the counting wrappers, then
// times the plain search, and last times the undecorated library search. Per-search figures divide
// by 64, the number of pairs, so that count must match in Pairs and in the divisors. Walkable
// checks the bounds before it indexes, so cells off the map count as walls.
struct Map {
  int w = 0;
  int h = 0;
  std::vector<std::uint8_t> open;  // row-major, 1 = walkable
  bool Walkable(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && open[y * w + x]; }
};

// Walls on every 16th row and column, one door in the middle of each wall
// segment between two rooms.
Map RoomsMap() {
  Map m{128, 128, std::vector<std::uint8_t>(128 * 128, 1)};
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      // Row 0 and column 0 stay open, so walls stand at 16, 32 up to 112 and make 8 × 8 rooms.
      // Cell (16, 8) is a door, while the crossing (16, 16) stays closed. The doors connect all
      // the rooms, which the check for missing paths relies on.
      const bool wall = (x % 16 == 0 && x > 0) || (y % 16 == 0 && y > 0);
      const bool door = (x % 16 == 0 && y % 16 == 8) || (y % 16 == 0 && x % 16 == 8);
      if (wall && !door) m.open[y * m.w + x] = 0;
    }
  }
  return m;
}

Map OpenMap() { return Map{64, 64, std::vector<std::uint8_t>(64 * 64, 1)}; }

std::vector<std::pair<Point, Point>> Pairs(const Map& m) {
  // A fixed seed gives both searches, and repeated runs of one build, the same pairs.
  std::mt19937 rng(20261228);
  std::uniform_int_distribution<int> x(0, m.w - 1), y(0, m.h - 1);
  const auto pick = [&] {
    // Draws again until the cell is walkable, so the map needs at least one open cell or this
    // never ends.
    for (;;) {
      const Point p(x(rng), y(rng));
      if (m.Walkable(p.X, p.Y)) return p;
    }
  };
  std::vector<std::pair<Point, Point>> pairs;
  for (int i = 0; i < 64; ++i) pairs.emplace_back(pick(), pick());
  return pairs;
}

std::unique_ptr<gridlib::Grid> GridOf(const Map& m) {
  auto grid = std::make_unique<gridlib::Grid>();
  grid->gridType = gridlib::GridType::Square;
  grid->unit = 0.5f;
  grid->planeSizeX = static_cast<float>(m.w);
  grid->planeSizeY = static_cast<float>(m.h);
  // Runs once type, unit and size are set, and before any cell data is written.
  grid->RefreshAll(false);
  auto blocks = grid->GetDataGrid<gridlib::StaticBlockData>(gridlib::CellDataType::StaticBlock);
  auto wall = std::make_shared<gridlib::StaticBlockData>();
  wall->IsBlock = true;
  for (int y = 0; y < m.h; ++y) {
    for (int x = 0; x < m.w; ++x) {
      // Only blocked cells get an entry, all from the one wall object. The test is the Map's own,
      // so both searches see the same walls.
      if (!m.Walkable(x, y)) blocks->SetData({x, y}, wall);
    }
  }
  return grid;
}

// The reference: textbook A* on the flat array, buffers reused between searches.
class PlainAStar {
 public:
  // Keeps a reference to the map, which must outlive this object. Stamps start at 0 and the first
  // search runs as generation 1, so no cell looks visited at first.
  explicit PlainAStar(const Map& m) : m_(m), g_(m.open.size()), stamp_(m.open.size(), 0), closed_(m.open.size(), 0) {}

  // Path length in cells of the found path (0 without one); counts expansions.
  std::size_t Search(Point s, Point t) {
    // A new generation makes all old stamps and closed marks stale at once, which avoids clearing
    // 16,384 entries per search on the rooms map.
    ++gen_;
    // A search that reaches its goal returns with entries still queued; they must not leak into
    // the next one.
    heap_ = {};
    const auto octile = [&](int x, int y) {
      const float dx = std::fabs(static_cast<float>(x - t.X));
      const float dy = std::fabs(static_cast<float>(y - t.Y));
      // Uses the same costs as the steps below, 1 straight and 1.4142135 diagonal. For dx 3 and dy
      // 5 the estimate is 0.414 × 3 + 5, about 6.24.
      return (1.4142135f - 1) * std::min(dx, dy) + std::max(dx, dy);
    };
    const int start = s.Y * m_.w + s.X;
    const int goal = t.Y * m_.w + t.X;
    // Must precede the assignment of 0, since Touch sets the cost of a new cell to infinity.
    Touch(start);
    g_[start] = 0;
    parent_.resize(m_.open.size());
    // The -1 ends the walk back from the goal. Other parents may be left from earlier searches,
    // but the walk only follows cells reached in this one.
    parent_[start] = -1;
    heap_.push({octile(s.X, s.Y), start});
    while (!heap_.empty()) {
      const auto [f, i] = heap_.top();
      heap_.pop();
      // A cell is queued again whenever its cost improves. The cheapest entry comes out first, and
      // later ones are dropped here without counting as expansions.
      if (closed_[i] == gen_) continue;
      closed_[i] = gen_;
      ++expanded;
      if (i == goal) {
        // Counts the goal itself, so a search whose start equals its goal returns 1.
        std::size_t n = 1;
        for (int p = i; parent_[p] >= 0; p = parent_[p]) ++n;
        return n;
      }
      const int x = i % m_.w;
      const int y = i / m_.w;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || !m_.Walkable(x + dx, y + dy)) continue;
          // A diagonal step needs both cells beside it open: from (1, 1) to (2, 2), both (2, 1)
          // and (1, 2).
          if (dx != 0 && dy != 0 && !(m_.Walkable(x + dx, y) && m_.Walkable(x, y + dy))) continue;
          const int j = (y + dy) * m_.w + x + dx;
          const float g = g_[i] + (dx != 0 && dy != 0 ? 1.4142135f : 1.0f);
          // Touch must come first: for a cell new to this search, g_[j] still holds a cost from an
          // earlier one.
          if (Touch(j) || g < g_[j]) {
            g_[j] = g;
            parent_[j] = i;
            heap_.push({g + octile(x + dx, y + dy), j});
          }
        }
      }
    }
    return 0;
  }

  std::int64_t expanded = 0;

 private:
  // True when the cell is new to this search.
  bool Touch(int i) {
    if (stamp_[i] == gen_) return false;
    stamp_[i] = gen_;
    g_[i] = INFINITY;
    return true;
  }

  struct Item {
    float f;
    int i;
    // Reversed because std::priority_queue puts the largest item on top; this way the smallest f
    // is popped first.
    bool operator<(const Item& o) const { return f > o.f; }
  };
  const Map& m_;
  std::vector<float> g_;
  std::vector<std::uint32_t> stamp_;
  std::vector<std::uint32_t> closed_;
  std::vector<int> parent_;
  std::priority_queue<Item> heap_;
  std::uint32_t gen_ = 0;
};

// Counts the nodes the jump-point search expands.
class CountingJPS final : public gridlib::JPSPathfinder {
 public:
  std::int64_t expanded = 0;

 protected:
  // Adds one per call and leaves the search itself to the base class.
  void IdentitySuccessors(gridlib::PathingNode& node) override {
    ++expanded;
    JPSPathfinder::IdentitySuccessors(node);
  }
};

// Counts the walkability tests of a search (the jump scans test cell by cell).
class CountingGrid final : public gridlib::IGrid {
 public:
  // Holds the wrapped grid by reference, so it must outlive the wrapper. Only IsWalkable is
  // counted; the other calls pass straight through.
  explicit CountingGrid(gridlib::IGrid& inner) : inner_(inner) {}
  std::int64_t tests = 0;
  bool IsWalkable(Point p) override {
    ++tests;
    return inner_.IsWalkable(p);
  }
  float Heuristic(Point a, Point b) override { return inner_.Heuristic(a, b); }
  float GetCellCost(Point to) override { return inner_.GetCellCost(to); }
  float GetMoveCost(Point a, Point b) override { return inner_.GetMoveCost(a, b); }
  void IterNeighbours(Point p, std::vector<Point>& out) override { inner_.IterNeighbours(p, out); }

 private:
  gridlib::IGrid& inner_;
};

// Each round must run 64 searches for the divisor to hold; 20 rounds average over 1,280.
double SecondsPerSearch(const std::function<void()>& round, int rounds) {
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) round();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / (rounds * 64.0);
}

void SearchPathSync(benchmark::State& state, const Map& map) {
  const auto pairs = Pairs(map);
  auto grid = GridOf(map);
  gridlib::SearchGrid search(1, *grid);
  PlainAStar plain(map);

  CountingJPS counting;
  CountingGrid tested(search);
  // Counted in a separate pass, so the wrappers add nothing to the timed loop.
  for (const auto& [s, t] : pairs) counting.FindPath(s, t, tested, nullptr, nullptr);
  for (const auto& [s, t] : pairs) plain.Search(s, t);
  // Read before the timing rounds, because expanded keeps growing with every later Search.
  const double plainNodes = static_cast<double>(plain.expanded) / 64.0;
  const double plainTime = SecondsPerSearch(
      [&] {
        for (const auto& [s, t] : pairs) benchmark::DoNotOptimize(plain.Search(s, t));
      },
      20);

  std::size_t found = 0;
  const std::int64_t before = bench::Allocations();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    for (const auto& [s, t] : pairs) {
      auto path = search.SearchPathSync(s, t, nullptr, nullptr);
      found += path.has_value();
      benchmark::DoNotOptimize(path);
    }
  }
  // One benchmark iteration runs all 64 pairs, so the library's own time column covers 64 searches
  // and this value covers one.
  const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                      (static_cast<double>(state.iterations()) * 64.0);
  const double allocations = bench::AllocationsPer(before, state.iterations() * 64);
  if (found != static_cast<std::size_t>(state.iterations()) * 64) state.SkipWithError("a search found no path");
  state.counters["allocs/search"] = allocations;
  state.counters["us/search"] = ours * 1e6;
  state.counters["plain_us/search"] = plainTime * 1e6;
  state.counters["ratio"] = ours / plainTime;
  state.counters["nodes/search"] = static_cast<double>(counting.expanded) / 64.0;
  state.counters["plain_nodes/search"] = plainNodes;
  state.counters["cells_tested/search"] = static_cast<double>(tested.tests) / 64.0;
}

// The temporary map lives until the call returns, long enough for the reference PlainAStar keeps.
void BM_SearchPathSync_Rooms128(benchmark::State& state) { SearchPathSync(state, RoomsMap()); }
void BM_SearchPathSync_Open64(benchmark::State& state) { SearchPathSync(state, OpenMap()); }
BENCHMARK(BM_SearchPathSync_Rooms128)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchPathSync_Open64)->Unit(benchmark::kMicrosecond);

// A 100 × 100 grid file: 10,000 cells (walls and open floor as static blocks,
// a square-flow cell on every wall cell), plus a few rooms.
std::vector<std::uint8_t> TenThousandCellFile() {
  gridlib::Grid grid;
  grid.id = 1;
  grid.gridType = gridlib::GridType::Square;
  grid.unit = 0.5f;
  grid.planeSizeX = 100;
  grid.planeSizeY = 100;
  auto blocks = grid.GetDataGrid<gridlib::StaticBlockData>(gridlib::CellDataType::StaticBlock);
  auto flows = grid.GetDataGrid<gridlib::SquareFlowCell>(gridlib::CellDataType::SquareFlow);
  int flowCells = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      const bool wall = x % 10 == 0 || y % 10 == 0;
      // Walls cover 1,000 + 1,000 - 100 = 1,900 cells, under the cap of 2,000. They all take a
      // flow entry, and the other 8,100 cells take an unblocked static entry, 10,000 in total.
      if (wall && flowCells < 2000) {
        auto f = std::make_shared<gridlib::SquareFlowCell>();
        f->rawDir = {0, 1, 0};
        f->dir = {1, 0, 0};
        f->neighbourCount = 1;
        flows->SetData({x, y}, f);
        ++flowCells;
      } else {
        auto b = std::make_shared<gridlib::StaticBlockData>();
        b->IsBlock = wall;
        blocks->SetData({x, y}, b);
      }
    }
  }
  // Must run after the cells are set and before mSerializerList is copied below.
  gridlib::testing::DataGridsBeforeSerialize(grid, true);
  gridlib::wire::GridBase root;
  // Repeats the id, unit and sizes set on grid above; change both together.
  root.Setid(1);
  root.SetgridType(1);
  root.Setunit(0.5f);
  root.SetplaneSizeX(100);
  root.SetplaneSizeY(100);
  auto& part = root.grid.emplace();
  for (const auto& s : grid.mSerializerList) {
    auto& e = part.mSerializerList.emplace_back();
    e.SetcellType(s.cellType);
    e.Setbytes(std::string(s.bytes.begin(), s.bytes.end()));
  }
  // Ten groups of one default room each, as the map-making tool writes them (key 0 left out).
  gridlib::wire::IExtraDataContainer container;
  auto& rooms = container.evilRooms.emplace();
  for (int i = 0; i < 10; ++i) {
    auto& group = rooms.dict.emplace_back();
    if (i != 0) group.Setkey(i);
    group.value.emplace_back();
  }
  auto& extra = part.mExtraSerializerList.emplace_back();
  extra.SetcellType(20);
  const auto payload = pbproto::Encode(container);
  extra.Setbytes(std::string(payload.begin(), payload.end()));
  return pbproto::Encode(root);
}

void BM_LoadGridFile_10000Cells(benchmark::State& state) {
  const auto file = TenThousandCellFile();
  // Done before the allocation baseline is taken, so its cost is not charged to the loads.
  gridlib::ReflectHelper::Init();
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    // The grid dies at the end of each iteration, so the time includes freeing it.
    auto grid = gridlib::GridHelper::Deserialize<gridlib::Grid>(file);
    benchmark::DoNotOptimize(grid);
  }
  state.counters["allocs/load"] = bench::AllocationsPer(before, state.iterations());
  state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_LoadGridFile_10000Cells)->Unit(benchmark::kMicrosecond);

}  // namespace
