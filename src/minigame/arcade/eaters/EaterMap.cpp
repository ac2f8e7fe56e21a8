#include "minigame/arcade/eaters/EaterMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "config/SystemTipTable.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/framework/MiniGameRandomEngine.h"
#include "minigame/gridroom/Joystick.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Transition.h"
#include "widget/TimeFields.h"

namespace minigame::eaters {

namespace detail_EaterMap {

// A uniform float in [min, max].
float Between(MiniGameRandomEngine& random, float min, float max) {
  return min + static_cast<float>(random.Fraction()) * (max - min);
}

// The placed points by cell, each cell holding the last point placed in it (a cell is at most
// `radius` across, so one point), with empty cells around the map (two before, three after)
// so that the 5 x 5 cells around a point inside the map, or just past its far edge, never
// leave the grid. An empty cell holds an endless point, farther than any reach.
class PointGrid {
 public:
  PointGrid(int columns, int rows, float cellSize)
      : stride_(static_cast<std::size_t>(columns) + 5),
        cellSize_(cellSize),
        inverseCellSize_(1 / cellSize),
        xs_(stride_ * (static_cast<std::size_t>(rows) + 5), std::numeric_limits<float>::infinity()),
        ys_(xs_) {}

  // Whether no point of the 5 x 5 cells around the candidate's lies closer than the reach
  // (squared): the same answer as a look at each of them. The inner 3 x 3 first, where most
  // refusing points lie, then the ring around them, each without a branch.
  bool Free(platform::Vector2 c, float reach) const {
    const std::size_t corner = Cell(c) - 2 * stride_ - 2;
    auto near = [this, c, reach](std::size_t at, std::size_t n) {
      int any = 0;
      for (std::size_t x = 0; x < n; ++x) {
        const float dx = c.x - xs_[at + x], dy = c.y - ys_[at + x];
        any |= static_cast<int>(dx * dx + dy * dy < reach);
      }
      return any;
    };
    const std::size_t inner = corner + stride_ + 1;
    if (near(inner, 3) | near(inner + stride_, 3) | near(inner + 2 * stride_, 3)) return false;
    const int ring = near(corner, 5) | near(corner + 4 * stride_, 5) | near(corner + stride_, 1) | near(corner + 2 * stride_, 1) |
                     near(corner + 3 * stride_, 1) | near(corner + stride_ + 4, 1) | near(corner + 2 * stride_ + 4, 1) |
                     near(corner + 3 * stride_ + 4, 1);
    return ring == 0;
  }

#if defined(__SSE2__)
  // Free's question for the point (x, y) in the low lanes, answered the other way round (true:
  // some point is nearer than the reach), four cells of a row at a time: the lanes compute
  // what Free computes, so for the same point the answers agree.
  bool Near(__m128 xy, float reach) const {
    return NearFrom(_mm_cvttps_epi32(_mm_div_ps(xy, _mm_set1_ps(cellSize_))), xy, _mm_set1_ps(reach));
  }
  // Near around the cell the product by the inverse cell size finds, which may be a neighbour
  // of Near's at a cell's edge: a point it finds nearer than the reach is one all the same, but
  // it can miss one. The point may lie up to a fraction of a cell outside the map; the reach
  // is in all four lanes.
  // Inline always: in the sampling's loop, its reach's lanes and the grid's fields stay put.
  __attribute__((always_inline)) bool NearAbout(__m128 xy, __m128 reach) const {
    return NearFrom(_mm_cvttps_epi32(_mm_mul_ps(xy, _mm_set1_ps(inverseCellSize_))), xy, reach);
  }
#endif

  void Place(platform::Vector2 p) {
    const std::size_t cell = Cell(p);
    xs_[cell] = p.x;
    ys_[cell] = p.y;
  }

 private:
#if defined(__SSE2__)
  // The corner row * stride + column in 32 bits (the row's product in the lanes): the cells
  // number fewer than 2^32 (the grid's floats fit in memory), and the point's column and row
  // are not negative (at most a fraction of a cell outside the map, truncated to 0).
  __attribute__((always_inline)) bool NearFrom(__m128i cell, __m128 xy, __m128 r) const {
    const __m128i row = _mm_mul_epu32(_mm_shuffle_epi32(cell, 1), _mm_cvtsi32_si128(static_cast<int>(stride_)));
    const auto corner = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_add_epi32(row, cell)));
    // From column -1 of row -1 around the point's cell.
    const float* xs = xs_.data() + corner + stride_ + 1;
    const float* ys = ys_.data() + corner + stride_ + 1;
    const __m128 x = _mm_shuffle_ps(xy, xy, 0x00), y = _mm_shuffle_ps(xy, xy, 0x55);
    const auto s = static_cast<std::ptrdiff_t>(stride_);
    // Each difference the other way round from Free's, its square the same.
    auto near = [xs, ys, x, y, r](std::ptrdiff_t at) {
      const __m128 dx = _mm_sub_ps(_mm_loadu_ps(xs + at), x), dy = _mm_sub_ps(_mm_loadu_ps(ys + at), y);
      return _mm_cmplt_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), r);
    };
    // Columns -1 to 2 of the inner rows, then columns -2 to 1 of those and all five of the outer.
    if (_mm_movemask_ps(_mm_or_ps(_mm_or_ps(near(0), near(s)), near(2 * s))) != 0) return true;
    const __m128 inner = _mm_or_ps(_mm_or_ps(near(-1), near(s - 1)), near(2 * s - 1));
    const __m128 outer = _mm_or_ps(_mm_or_ps(near(-s - 1), near(-s)), _mm_or_ps(near(3 * s - 1), near(3 * s)));
    return _mm_movemask_ps(_mm_or_ps(inner, outer)) != 0;
  }
#endif

  // The padded cell of a point inside the map. A point just short of the far edge can divide to
  // the column (row) count itself when the map is a whole number of cells: it lands in the first
  // padding cell, where its neighbours still find it.
  std::size_t Cell(platform::Vector2 p) const {
    const auto cx = static_cast<std::size_t>(p.x / cellSize_), cy = static_cast<std::size_t>(p.y / cellSize_);
    return (cy + 2) * stride_ + cx + 2;
  }

  std::size_t stride_;
  float cellSize_, inverseCellSize_;
  std::vector<float> xs_, ys_;
};

// Inside the map and, with the cross, 200 or more from both centre lines.
bool Inside(platform::Vector2 c, platform::Vector2 region, bool centreCross) {
  if (c.x < 0 || c.x >= region.x || c.y < 0 || c.y >= region.y) return false;
  return !centreCross || (std::fabs(c.x - region.x / 2) >= MiniGame26Helper::kCentreCross &&
                          std::fabs(c.y - region.y / 2) >= MiniGame26Helper::kCentreCross);
}

std::vector<platform::Vector2> GeneratePointsPlain(float radius, platform::Vector2 region, int rejects, bool centreCross) {
  std::vector<platform::Vector2> points;
  if (radius <= 0 || region.x <= 0 || region.y <= 0) return points;
  const float cellSize = radius / 1.4142135f;
  const int columns = static_cast<int>(std::ceil(region.x / cellSize));
  const int rows = static_cast<int>(std::ceil(region.y / cellSize));
  PointGrid grid(columns, rows, cellSize);
  const float reach = radius * radius;
  // Every fraction from the one generator, in the order of the draws: angle, then distance.
  MiniGameRandomEngine& random = MiniGameRandom::Engine();
  std::vector<platform::Vector2> active{platform::Vector2(region.x / 2, region.y / 2)};
  while (!active.empty()) {
    const int index = MiniGameRandom::Range(0, static_cast<int>(active.size()));
    const platform::Vector2 centre = active[static_cast<std::size_t>(index)];
    bool accepted = false;
    for (int i = 0; i < rejects; ++i) {
      const float angle = static_cast<float>(random.Fraction()) * 3.1415927f * 2;
      const float distance = Between(random, radius, 2 * radius);
      const platform::Vector2 candidate(centre.x + std::sin(angle) * distance, centre.y + std::cos(angle) * distance);
      if (!Inside(candidate, region, centreCross) || !grid.Free(candidate, reach)) continue;
      points.push_back(candidate);
      active.push_back(candidate);
      grid.Place(candidate);
      accepted = true;
      break;
    }
    if (!accepted) active.erase(active.begin() + index);
  }
  return points;
}

#if defined(__SSE2__)
namespace {

// Sine and cosine at 1024 even steps of a turn, in floats: (sin, cos, cos, -sin), the second
// pair the derivative. Two terms of the series from the nearest step (at most pi / 1024 away)
// leave an error under 4.8e-6. (A step is the top 10 bits of a 32-bit word of the angle's
// fraction.)
constexpr int kSteps = 1024;
constexpr double kTurn = 6.283185307179586;
struct StepTable {
  alignas(16) float at[kSteps][4];
  StepTable() {
    for (int k = 0; k < kSteps; ++k) {
      const double s = std::sin(kTurn * k / kSteps), c = std::cos(kTurn * k / kSteps);
      at[k][0] = static_cast<float>(s);
      at[k][1] = static_cast<float>(c);
      at[k][2] = static_cast<float>(c);
      at[k][3] = static_cast<float>(-s);
    }
  }
};

const StepTable& Steps() {
  static const StepTable table;
  return table;
}

}  // namespace

// MiniGameRandom::Range(0, n) inline: with libstdc++'s uniform_int_distribution (GCC 12 on) the
// word times n, its high half, a word drawn again only while the low half falls under 2^32 mod n
// (Lemire's method); elsewhere the call itself.
int PickBelow(MiniGameRandomEngine& random, int n) {
#if defined(__GLIBCXX__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 12
  if (n <= 1) return 0;
  const auto range = static_cast<std::uint32_t>(n);
  std::uint64_t product = static_cast<std::uint64_t>(random()) * range;
  if (static_cast<std::uint32_t>(product) < range) {
    const std::uint32_t threshold = -range % range;
    while (static_cast<std::uint32_t>(product) < threshold) product = static_cast<std::uint64_t>(random()) * range;
  }
  return static_cast<int>(product >> 32);
#else
  (void)random;
  return MiniGameRandom::Range(0, n);
#endif
}

// The sampling of GeneratePointsPlain, the same points and draws, with most candidates refused
// before the float sine and cosine that place them. Each candidate is first placed cheaply, in
// floats: the angle and the distance from the high words of their fractions, the sine and
// cosine from the table above, within `slack` of where the plain sampling puts it. When that
// point lies outside the map, or a placed point is nearer than the reach less the slack
// (`sure`), the exact candidate is refused too, and the next is drawn. Only the few left (those
// taken and those at the very edge of a refusal) are placed and tested as the plain sampling does.
//
// The slack bounds the error in a coordinate, with room to spare (twice over):
// - the plain sampling's sine or cosine, per unit of distance: the float one within 1.2e-7 of
//   the true value of its float angle (glibc's are within 1 ulp), that angle within 9.4e-7 of
//   the high word's (the float fraction, the float pi and the product rounded);
// - the cheap sine or cosine, per unit of distance: the table's two terms 4.8e-6, its floats,
//   the float way past the step and the sum 2e-7;
// - the plain distance within 4e-7 of the radius (the float fraction and the sum rounded), the
//   cheap one within 2e-7 (the word's float, the product and the sum rounded);
// - the roundings of the coordinates' products and sums, plain and cheap, at the map's scale.
std::vector<platform::Vector2> GeneratePointsFast(float radius, platform::Vector2 region, int rejects, bool centreCross) {
  std::vector<platform::Vector2> points;
  if (radius <= 0 || region.x <= 0 || region.y <= 0) return points;
  const float cellSize = radius / 1.4142135f;
  const int columns = static_cast<int>(std::ceil(region.x / cellSize));
  const int rows = static_cast<int>(std::ceil(region.y / cellSize));
  PointGrid grid(columns, rows, cellSize);
  const float reach = radius * radius;
  const double r = radius, scale = std::max(region.x, region.y);
  const double slack = 2 * (2 * r * (1.5e-6 + 5e-6) + r * (4e-7 + 2e-7) + (scale + 4 * r) * 2.4e-7);
  // Outside for sure: as far from the middle as half the map and the slack or farther (the
  // offset's rounding and the bound's within the 1e-6 added), or nearer a centre line than 200
  // less the slack and the rounding of the offset. In the lanes, one comparison:
  // (|x - middle|, |y - middle|, -|x - middle|, -|y - middle|) below (half x, half y, -cross, -cross).
  const float cross = centreCross ? static_cast<float>(MiniGame26Helper::kCentreCross * (1 - 1e-6) - slack) : -1.0f;
  const __m128 within = _mm_setr_ps(static_cast<float>((region.x / 2.0 + slack) * (1 + 1e-6)),
                                    static_cast<float>((region.y / 2.0 + slack) * (1 + 1e-6)), -cross, -cross);
  const __m128 negateHigh = _mm_setr_ps(0.0f, 0.0f, -0.0f, -0.0f);
  const __m128 middle = _mm_setr_ps(region.x / 2, region.y / 2, 0, 0);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  // Refused for sure: a squared distance below `sure` from the cheap point, in floats, means one
  // below the reach from the exact point in the plain test's floats (each side's float sums
  // and products within 3e-7 of the true squares).
  const double root = std::sqrt(reach / (1 + 3e-7)) - 1.5 * slack;
  const float sure = root > 0 ? std::nextafter(static_cast<float>(root * root * (1 - 3e-7)), 0.0f) : 0.0f;
  const __m128 sureLanes = _mm_set1_ps(sure);
  const StepTable& steps = Steps();
  MiniGameRandomEngine& random = MiniGameRandom::Engine();
  std::vector<platform::Vector2> active;
  // Four words across the state's renewal, one by one in their order.
  auto drawFour = [&random]() __attribute__((noinline, cold)) {
    const std::uint32_t a = random(), b = random(), c = random(), d = random();
    return _mm_setr_epi32(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
  };
  // The plain placement and test of a candidate the cheap one left, out of the loop's way.
  auto take = [&](__m128i four, platform::Vector2 centre) __attribute__((noinline, cold)) {
    alignas(16) std::uint32_t words[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(words), four);
    const float angle = static_cast<float>(MiniGameRandomEngine::FractionOf(words[0], words[1])) * 3.1415927f * 2;
    const float distance =
        radius + static_cast<float>(MiniGameRandomEngine::FractionOf(words[2], words[3])) * (2 * radius - radius);
    const platform::Vector2 candidate(centre.x + std::sin(angle) * distance, centre.y + std::cos(angle) * distance);
    if (!Inside(candidate, region, centreCross) || grid.Near(_mm_setr_ps(candidate.x, candidate.y, 0, 0), reach)) return false;
    points.push_back(candidate);
    grid.Place(candidate);
    return true;
  };
  // The words are (angle low, angle high, distance low, distance high). Half a step added to
  // the angle's high word gives the nearest step in its top 10 bits and the way past it in the
  // 22 below; the distance's high word is moved down by 2^31 for the signed conversion.
  const __m128i halfStep = _mm_setr_epi32(0, 1 << 21, 0, static_cast<int>(0x80000000u));
  const __m128i below = _mm_setr_epi32(0, 0x003fffff, 0, -1);
  const __m128i centred = _mm_setr_epi32(0, 1 << 21, 0, 0);
  const __m128 perWord = _mm_setr_ps(0, static_cast<float>(kTurn / 4294967296.0), 0, radius / 4294967296.0f);
  const __m128 start = _mm_setr_ps(0, 0, 0, radius + radius / 2);
  // Room for the points a map of this size takes, about one for every 1.9 r^2 (one for every
  // r^2 leaves room to spare), so that neither list grows as it fills.
  const double room = static_cast<double>(region.x) * region.y / (r * r) + 16;
  if (room < 1e7) {
    points.reserve(static_cast<std::size_t>(room));
    active.reserve(static_cast<std::size_t>(room));
  }
  active.push_back(platform::Vector2(region.x / 2, region.y / 2));
  while (!active.empty()) {
    const int index = PickBelow(random, static_cast<int>(active.size()));
    const platform::Vector2 centre = active[static_cast<std::size_t>(index)];
    const __m128 from = _mm_setr_ps(centre.x, centre.y, 0, 0);
    bool accepted = false;
    for (int i = 0; i < rejects; ++i) {
      __m128i four;
      if (!random.NextFour(four)) four = drawFour();
      const __m128i shifted = _mm_add_epi32(four, halfStep);
      const auto k = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(shifted, 1))) >> 22;
      const __m128i past = _mm_sub_epi32(_mm_and_si128(shifted, below), centred);
      // (_, d, _, distance): the angle's way past step k in radians, r + r * high / 2^32.
      const __m128 both = _mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(past), perWord), start);
      const __m128 d = _mm_shuffle_ps(both, both, 0x55), distance = _mm_shuffle_ps(both, both, 0xff);
      // (sin, cos) = v + d w at step k, with (v, w) the table's row.
      const __m128 at = _mm_load_ps(steps.at[k]);
      const __m128 turn = _mm_add_ps(at, _mm_mul_ps(d, _mm_movehl_ps(at, at)));
      const __m128 cheap = _mm_add_ps(from, _mm_mul_ps(turn, distance));
      const __m128 offset = _mm_and_ps(_mm_sub_ps(cheap, middle), magnitude);
      const __m128 bounds = _mm_xor_ps(_mm_movelh_ps(offset, offset), negateHigh);
      if (_mm_movemask_ps(_mm_cmplt_ps(bounds, within)) != 15) continue;
      if (grid.NearAbout(cheap, sureLanes) || !take(four, centre)) continue;
      active.push_back(points.back());
      accepted = true;
      break;
    }
    if (!accepted) active.erase(active.begin() + index);
  }
  return points;
}
#endif

}  // namespace detail_EaterMap

std::vector<platform::Vector2> MiniGame26Helper::GeneratePoints(float radius, platform::Vector2 region, int rejects,
                                                                bool centreCross) {
#if defined(__SSE2__)
  return detail_EaterMap::GeneratePointsFast(radius, region, rejects, centreCross);
#else
  return detail_EaterMap::GeneratePointsPlain(radius, region, rejects, centreCross);
#endif
}

bool MiniGame26Helper::CheckDistance(platform::Vector2 p, const platform::GObject* obj, float reach) {
  if (!obj) return false;
  const float dx = obj->X() - p.x, dy = obj->Y() - p.y;
  return std::sqrt(dx * dx + dy * dy) <= reach;
}

float MiniGame26Helper::GetRotation(platform::Vector2 dir) {
  const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  if (length < 1e-15f) return 0;
  const float cos = std::clamp(dir.y / length, -1.0f, 1.0f);
  const float degrees = std::acos(cos) * 57.29578f;
  return dir.x >= 0 ? -degrees : degrees;
}

int MiniGame26Helper::FindIntervalLinear(const std::vector<int>& arr, int target) {
  if (arr.empty()) return 0;
  const int last = static_cast<int>(arr.size()) - 1;
  if (target < arr[0]) return 0;
  if (arr.size() == 1 || target >= arr.back()) return last;
  for (int i = 0; i < last; ++i) {
    if (arr[static_cast<std::size_t>(i)] <= target && target < arr[static_cast<std::size_t>(i) + 1]) return i + 1;
  }
  return last;
}

std::vector<int> MiniGame26Helper::DrawKinds(std::size_t count, const std::vector<int>& weights) {
  std::vector<int> sums;
  sums.reserve(weights.size());
  for (const int w : weights) sums.push_back((sums.empty() ? 0 : sums.back()) + w);
  std::vector<int> kinds;
  kinds.reserve(count);
  const int total = sums.empty() ? 0 : sums.back();
  for (std::size_t i = 0; i < count; ++i) {
    const int r = total > 0 ? MiniGameRandom::Range(0, total) : 0;
    kinds.push_back(FindIntervalLinear(sums, r));
  }
  return kinds;
}

MoveBoundary MiniGame26Helper::BoundaryAround(platform::Vector2 p, platform::Vector2 mapSize) {
  return {p.x - mapSize.x / 2 - 500, p.y - mapSize.y / 2 - 500, p.x + mapSize.x / 2 + 500, p.y + mapSize.y / 2 + 500};
}

void MiniGame26Helper::Scroll(platform::GObject* root, platform::Vector2 direction, float speed, float deltaTime,
                              const MoveBoundary& bounds) {
  if (!root) return;
  const float x = std::clamp(root->X() + direction.x * -speed * deltaTime, bounds.minX, bounds.maxX);
  const float y = std::clamp(root->Y() + direction.y * -speed * deltaTime, bounds.minY, bounds.maxY);
  root->SetXY(x, y);
}

std::shared_ptr<widget::TimeFieldCountDown> MiniGame26Helper::MakeTimer(platform::GComponent* widget) {
  auto* field = widget ? dynamic_cast<platform::GTextField*>(widget->GetChild("timer")) : nullptr;
  if (!field) return nullptr;
  auto timer = std::make_shared<widget::TimeFieldCountDown>(field);
  timer->SetBaseFormat("");
  return timer;
}

std::shared_ptr<Joystick> MiniGame26Helper::AttachJoystick(platform::GComponent* widget, std::function<void()> onBegin,
                                                           std::function<void(float)> onMove, std::function<void()> onEnd) {
  platform::GObject* stick = widget ? widget->GetChild("joystick") : nullptr;
  if (!stick) return nullptr;
  auto joystick = ui::UIObjectWrap<platform::GComponent>::Create<Joystick>(stick);
  joystick->onBegin = std::move(onBegin);
  joystick->onMove = std::move(onMove);
  joystick->onEnd = std::move(onEnd);
  return joystick;
}

void MiniGame26Helper::ShowScore(platform::GTextField* label, platform::GProgressBar* bar, std::int32_t score,
                                 std::int32_t target) {
  if (label) label->SetText(config::SystemTipTable::Instance().Get("ScoreDesc", std::vector<int>{score, target}));
  if (bar) {
    bar->SetMax(target);
    bar->SetValue(score);
  }
}

bool MiniGame26Helper::RaiseStage(std::int32_t score, std::int32_t& stage, std::int32_t& stageTarget,
                                  const std::vector<int>& thresholds) {
  const auto count = static_cast<std::int32_t>(thresholds.size());
  if (score < stageTarget || stage >= count) return false;
  ++stage;
  stageTarget = thresholds[static_cast<std::size_t>(std::min(stage, count - 1))];
  return true;
}

void MiniGame26Helper::FloatScore(platform::GTextField* label, platform::Transition* floating, std::int32_t score) {
  if (!label) return;
  label->SetText("+" + std::to_string(score));
  label->SetAlpha(1);
  if (floating) floating->Play([label] { label->SetAlpha(0); });
}

void MiniGame26Helper::PlayThenDispose(const std::shared_ptr<platform::GComponent>& unit, platform::Transition* look) {
  if (!unit) return;
  auto gone = [unit] {
    unit->RemoveFromParent();
    unit->Dispose();
  };
  if (look) {
    look->Play(gone);
  } else {
    gone();
  }
}

std::string MiniGame26Helper::CheckLevel(const std::vector<int>& objectSize, const std::vector<int>& objectScore,
                                         const std::vector<int>& advanceScore, std::size_t maxThresholds) {
  if (advanceScore.empty()) return "AdvanceScore is empty";
  if (advanceScore.size() > maxThresholds)
    return "AdvanceScore has " + std::to_string(advanceScore.size()) + " thresholds, at most " + std::to_string(maxThresholds) +
           " are known";
  if (objectSize.empty()) return "ObjectSize is empty";
  if (objectScore.size() < objectSize.size())
    return "ObjectScore has " + std::to_string(objectScore.size()) + " entries for " + std::to_string(objectSize.size()) +
           " kinds";
  for (const int w : objectSize) {
    if (w < 0) return "ObjectSize holds a negative weight";
  }
  return {};
}

}  // namespace minigame::eaters
