// The hero bullets' broad phase over the enemies' bodies, read in place in
// their records (`stride` bytes apart): each enemy's cell in the held grid
// with the largest extent, and the listed enemies a bullet's shape touches.
// Where SSE2 is there (every x86-64) four bodies are taken at a time; the
// plain forms give the same answers one body at a time and are the reference.
//
//   bullet_scan::Bodies bodies{&raw[0].actor.body, sizeof(NpcEntity)};
//   int moved = bullet_scan::ScanCells(bodies, n, grid, cellOf, movedList, movedFrom, maxExtent);
//   count = bullet_scan::Touching(bodies, items, begin, end, shape, touching, count);
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "battle/core/Body.h"

namespace battle::bullet_scan {

// A bullet's shape as the hit test reads it, taken once for a whole grid query.
struct Shape {
  explicit Shape(const Body& b)
      : x(b.pos.x),
        y(b.pos.y),
        radius(b.radius),
        halfHeight(b.halfHeight),
        boxHalfHeight(b.halfHeight > 0 ? b.halfHeight : b.radius) {}
  float x;
  float y;
  float radius;
  float halfHeight;
  float boxHalfHeight;
};

// v != 0 (true for a NaN, false for -0) on the bits: an integer test, where the
// float comparison also tests for an unordered result.
inline bool NotZero(float v) { return (std::bit_cast<std::uint32_t>(v) & 0x7fffffffu) != 0; }

// A box test when either shape is a box, else a circle test.
inline bool Touches(const Shape& b, const Body& e) {
  const float dx = b.x - e.pos.x;
  const float dy = b.y - e.pos.y;
  const float r = b.radius + e.radius;
  if (NotZero(b.halfHeight) || NotZero(e.halfHeight)) {
    const float eh = e.halfHeight > 0 ? e.halfHeight : e.radius;
    return std::fabs(dx) <= r && std::fabs(dy) <= b.boxHalfHeight + eh;
  }
  return dx * dx + dy * dy <= r * r;
}

// Bodies `stride` bytes apart from the first one (an enemy list's raw buffer).
struct Bodies {
  const Body* first;
  std::size_t stride;
  const unsigned char* At(int i) const {
    return reinterpret_cast<const unsigned char*>(first) + static_cast<std::size_t>(i) * stride;
  }
  const Body& operator[](int i) const { return *reinterpret_cast<const Body*>(At(i)); }
};

// The held grid: cells of 1 / inv from (minX, minY), gridW by gridH, the edge
// cells also holding everything beyond them.
struct CellGrid {
  float minX = 0;
  float minY = 0;
  float inv = 0.5f;
  int gridW = 1;
  int gridH = 1;
};

// v truncated toward 0, and INT_MIN for a NaN or a value out of the int range:
// the x86 conversion's answer, which C++ leaves undefined (and which a
// compiler folding a known value may answer otherwise).
inline int Truncate(float v) {
#if defined(__SSE2__)
  return _mm_cvtt_ss2si(_mm_set_ss(v));
#else
  return v >= -2147483648.0f && v < 2147483648.0f ? static_cast<int>(v) : std::numeric_limits<int>::min();
#endif
}

inline int CellOf(const Body& b, const CellGrid& g) {
  // Truncation equals the floor here: every negative offset clamps to cell 0
  // (and so does an offset too large for an int, NaN or infinite).
  const int cx = std::clamp(Truncate((b.pos.x - g.minX) * g.inv), 0, g.gridW - 1);
  const int cy = std::clamp(Truncate((b.pos.y - g.minY) * g.inv), 0, g.gridH - 1);
  return cy * g.gridW + cx;
}

// The larger of the radius and the half height (the radius for a circle); a
// NaN radius gives a NaN, which never raises the running largest extent.
inline float ExtentOf(const Body& b) { return std::max(b.radius, b.GetHalfHeight()); }

// Bodies [begin, end): each one's cell into cellOf; those whose cell changed
// are listed in moved with their cell before, from movedCount on (the new
// count is returned); maxExtent is raised to their largest extent.
inline int ScanCellsPlain(Bodies bodies, int begin, int end, const CellGrid& g, int* cellOf, int* moved, int* movedFrom,
                          int movedCount, float& maxExtent) {
  float largest = maxExtent;
  for (int i = begin; i < end; ++i) {
    // The records are a kilobyte apart: ask for the bodies a few records ahead.
    if (i + 4 < end) __builtin_prefetch(bodies.At(i + 4));
    const Body& b = bodies[i];
    largest = std::max(largest, ExtentOf(b));
    const int c = CellOf(b, g);
    const int held = cellOf[i];
    if (held != c) {
      moved[movedCount] = i;
      movedFrom[movedCount] = held;
      ++movedCount;
      cellOf[i] = c;
    }
  }
  maxExtent = largest;
  return movedCount;
}

#if defined(__SSE2__)
namespace simd {
// Two floats at p (the rest 0).
inline __m128 Load2(const unsigned char* p) { return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))); }

// a ? x : y, lane by lane, for masks of all ones or all zeros.
inline __m128 Select(__m128 a, __m128 x, __m128 y) { return _mm_or_ps(_mm_and_ps(a, x), _mm_andnot_ps(a, y)); }
inline __m128i Select(__m128i a, __m128i x, __m128i y) { return _mm_or_si128(_mm_and_si128(a, x), _mm_andnot_si128(a, y)); }

// Four bodies' radius, half height and place, one lane each.
struct Four {
  __m128 radius;
  __m128 halfHeight;
  __m128 x;
  __m128 y;
};

// The radius and half height are side by side, and so are the place's x and y.
static_assert(offsetof(Body, halfHeight) == offsetof(Body, radius) + sizeof(float));
static_assert(offsetof(platform::Vector3, y) == offsetof(platform::Vector3, x) + sizeof(float));

inline Four Load(const unsigned char* p0, const unsigned char* p1, const unsigned char* p2, const unsigned char* p3) {
  constexpr std::size_t kShape = offsetof(Body, radius);
  constexpr std::size_t kPlace = offsetof(Body, pos) + offsetof(platform::Vector3, x);
  const __m128 s01 = _mm_unpacklo_ps(Load2(p0 + kShape), Load2(p1 + kShape));  // r0 r1 h0 h1
  const __m128 s23 = _mm_unpacklo_ps(Load2(p2 + kShape), Load2(p3 + kShape));  // r2 r3 h2 h3
  const __m128 p01 = _mm_unpacklo_ps(Load2(p0 + kPlace), Load2(p1 + kPlace));  // x0 x1 y0 y1
  const __m128 p23 = _mm_unpacklo_ps(Load2(p2 + kPlace), Load2(p3 + kPlace));  // x2 x3 y2 y3
  return Four{_mm_movelh_ps(s01, s23), _mm_movehl_ps(s23, s01), _mm_movelh_ps(p01, p23), _mm_movehl_ps(p23, p01)};
}

// Each lane's cell as CellOf takes it, from the offsets from the grid's
// corner: truncated to ints, saturated to 16 bits (which keeps every value
// below 0 below 0 and every one above the grid above it), clamped to the
// grid (last: its last column four times, then its last row four times),
// then row times the width plus column.
inline __m128i Cells(__m128 dx, __m128 dy, __m128 inv, __m128i last, __m128i rowStep) {
  const __m128i xy = _mm_packs_epi32(_mm_cvttps_epi32(_mm_mul_ps(dx, inv)), _mm_cvttps_epi32(_mm_mul_ps(dy, inv)));
  const __m128i clamped = _mm_min_epi16(_mm_max_epi16(xy, _mm_setzero_si128()), last);
  // Column and row side by side for each lane: one multiply-add gives the cell.
  return _mm_madd_epi16(_mm_unpacklo_epi16(clamped, _mm_srli_si128(clamped, 8)), rowStep);
}
}  // namespace simd
#endif

// ScanCellsPlain over bodies [0, n), four at a time where it can.
inline int ScanCells(Bodies bodies, int n, const CellGrid& g, int* cellOf, int* moved, int* movedFrom, float& maxExtent) {
  int movedCount = 0;
  int i = 0;
#if defined(__SSE2__)
  using namespace simd;
  const __m128 zero = _mm_setzero_ps();
  const __m128 minX = _mm_set1_ps(g.minX);
  const __m128 minY = _mm_set1_ps(g.minY);
  const __m128 inv = _mm_set1_ps(g.inv);
  // Both are at most 64, so the 16-bit lanes hold every cell coordinate and cell.
  const __m128i last =
      _mm_setr_epi16(static_cast<short>(g.gridW - 1), static_cast<short>(g.gridW - 1), static_cast<short>(g.gridW - 1),
                     static_cast<short>(g.gridW - 1), static_cast<short>(g.gridH - 1), static_cast<short>(g.gridH - 1),
                     static_cast<short>(g.gridH - 1), static_cast<short>(g.gridH - 1));
  const __m128i rowStep = _mm_set1_epi32(1 | (g.gridW << 16));
  // Each lane keeps the largest extent of its bodies; they start at +0 as the
  // running value does, and a lane's value replaces it only when larger, as
  // std::max does, so the lanes' largest is the one-by-one largest.
  __m128 largest = zero;
  const unsigned char* p = bodies.At(0);
  const std::size_t stride = bodies.stride;
  for (; i + 4 <= n; i += 4, p += 4 * stride) {
    // The records are a kilobyte apart: ask for the next four bodies.
    if (i + 8 <= n) {
      __builtin_prefetch(p + 4 * stride);
      __builtin_prefetch(p + 5 * stride);
      __builtin_prefetch(p + 6 * stride);
      __builtin_prefetch(p + 7 * stride);
    }
    const Four f = Load(p, p + stride, p + 2 * stride, p + 3 * stride);
    // GetHalfHeight, then std::max(radius, it): a NaN radius stays NaN.
    const __m128 half = Select(_mm_cmplt_ps(zero, f.halfHeight), f.halfHeight, f.radius);
    // maxps answers its second operand when the two are equal or either is
    // NaN: here that is std::max's answer (the radius; the running value).
    const __m128 extent = _mm_max_ps(half, f.radius);
    largest = _mm_max_ps(extent, largest);
    const __m128i cell = Cells(_mm_sub_ps(f.x, minX), _mm_sub_ps(f.y, minY), inv, last, rowStep);
    __m128i* held = reinterpret_cast<__m128i*>(cellOf + i);
    const __m128i before = _mm_loadu_si128(held);
    _mm_storeu_si128(held, cell);
    int changed = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(cell, before))) ^ 0xf;
    if (changed != 0) {
      alignas(16) int from[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(from), before);
      do {
        const int lane = std::countr_zero(static_cast<unsigned>(changed));
        moved[movedCount] = i + lane;
        movedFrom[movedCount] = from[lane];
        ++movedCount;
        changed &= changed - 1;
      } while (changed != 0);
    }
  }
  alignas(16) float lanes[4];
  _mm_store_ps(lanes, largest);
  for (const float v : lanes) maxExtent = std::max(maxExtent, v);
#endif
  return ScanCellsPlain(bodies, i, n, g, cellOf, moved, movedFrom, movedCount, maxExtent);
}

// Appends to touching (from count on) the entries of items[begin, end) whose
// body the shape touches, in that order; returns the new count. touching has
// room for end - begin more.
inline int TouchingPlain(Bodies bodies, const int* items, int begin, int end, const Shape& s, int* touching, int count) {
  for (int k = begin; k < end; ++k) {
    const int i = items[k];
    touching[count] = i;
    count += Touches(s, bodies[i]) ? 1 : 0;
  }
  return count;
}

#if defined(__SSE2__)
namespace simd {
// A bullet's shape in every lane.
struct Wide {
  explicit Wide(const Shape& s)
      : x(_mm_set1_ps(s.x)),
        y(_mm_set1_ps(s.y)),
        radius(_mm_set1_ps(s.radius)),
        boxHalfHeight(_mm_set1_ps(s.boxHalfHeight)),
        box(NotZero(s.halfHeight)) {}
  __m128 x;
  __m128 y;
  __m128 radius;
  __m128 boxHalfHeight;
  bool box;
};

// Touches on four bodies: a bit per lane.
inline int TouchBits(const Wide& s, const Four& f) {
  const __m128i magnitude = _mm_set1_epi32(0x7fffffff);
  const __m128 dx = _mm_sub_ps(s.x, f.x);
  const __m128 dy = _mm_sub_ps(s.y, f.y);
  const __m128 r = _mm_add_ps(s.radius, f.radius);
  const __m128 circle = _mm_cmple_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(r, r));
  // The lanes whose half height is 0 or -0 (circles).
  const __m128 round =
      _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(_mm_castps_si128(f.halfHeight), magnitude), _mm_setzero_si128()));
  if (!s.box && _mm_movemask_ps(round) == 0xf) return _mm_movemask_ps(circle);
  const __m128 abs = _mm_castsi128_ps(magnitude);
  const __m128 eh = Select(_mm_cmplt_ps(_mm_setzero_ps(), f.halfHeight), f.halfHeight, f.radius);
  const __m128 box =
      _mm_and_ps(_mm_cmple_ps(_mm_and_ps(dx, abs), r), _mm_cmple_ps(_mm_and_ps(dy, abs), _mm_add_ps(s.boxHalfHeight, eh)));
  if (s.box) return _mm_movemask_ps(box);
  return _mm_movemask_ps(Select(round, circle, box));
}

// Lists the entries of items from k whose lane bit is set.
inline int Append(const int* items, int k, int bits, int* touching, int count) {
  while (bits != 0) {
    touching[count++] = items[k + std::countr_zero(static_cast<unsigned>(bits))];
    bits &= bits - 1;
  }
  return count;
}
}  // namespace simd
#endif

// TouchingPlain, four entries at a time where it can (inline: it is taken for
// every row of every bullet's query).
[[gnu::always_inline]] inline int Touching(Bodies bodies, const int* items, int begin, int end, const Shape& s, int* touching,
                                           int count) {
#if defined(__SSE2__)
  using namespace simd;
  if (end - begin < 2) return TouchingPlain(bodies, items, begin, end, s, touching, count);
  const Wide wide(s);
  int k = begin;
  for (; k + 4 <= end; k += 4) {
    const Four f = Load(bodies.At(items[k]), bodies.At(items[k + 1]), bodies.At(items[k + 2]), bodies.At(items[k + 3]));
    count = Append(items, k, TouchBits(wide, f), touching, count);
  }
  const int left = end - k;
  if (left > 0) {
    // The last one fills the lanes past the end, which are not kept.
    const int last = items[end - 1];
    const int i1 = left > 1 ? items[k + 1] : last;
    const int i2 = left > 2 ? items[k + 2] : last;
    const Four f = Load(bodies.At(items[k]), bodies.At(i1), bodies.At(i2), bodies.At(last));
    count = Append(items, k, TouchBits(wide, f) & ((1 << left) - 1), touching, count);
  }
  return count;
#else
  return TouchingPlain(bodies, items, begin, end, s, touching, count);
#endif
}

}  // namespace battle::bullet_scan
