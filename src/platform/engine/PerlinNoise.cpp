/*
 * Computes two-dimensional gradient noise in the range 0 to 1. A point is split into its lattice
 * cell and its position inside that cell; the permutation table hashes the four corners, each hash
 * picks a gradient, and the four contributions are blended with faded weights. The result depends
 * on the coordinates alone, and the lattice repeats every 256 units along each axis.
 */
#include "platform/engine/PerlinNoise.h"

#include <array>
#include <cmath>

namespace platform {

namespace detail_PerlinNoise {
// Ken Perlin's reference permutation, repeated.
constexpr std::array<unsigned char, 256> kPerm = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142, 8,   99,
    37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203, 117, 35,  11,  32,
    57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166,
    77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,
    65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212,
    207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,
    221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104,
    218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107,
    49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask wraps the index, so 255 + 1 reads entry 0 and callers may pass sums beyond the table's
// end.
int P(int i) { return kPerm[static_cast<std::size_t>(i & 255)]; }
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
// The dot product of the offset (x, y) with one of eight gradients, four diagonal and four along
// an axis, chosen by the low three bits of the hash.
float Grad(int hash, float x, float y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace detail_PerlinNoise

float PerlinNoise(float x, float y) {
  using namespace detail_PerlinNoise;
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const float fx = std::floor(x), fy = std::floor(y);
  // Floor and mask together keep negative coordinates continuous: x = -0.25 gives fx = -1, xi =
  // 255 and xf = 0.75.
  const int xi = static_cast<int>(static_cast<long long>(fx) & 255);
  const int yi = static_cast<int>(static_cast<long long>(fy) & 255);
  const float xf = x - fx, yf = y - fy;
  const float u = Fade(xf), v = Fade(yf);
  // The first letter stands for the x side and the second for the y side, b being the far one:
  // `ab` is the corner at (x, y + 1).
  const int aa = P(P(xi) + yi), ab = P(P(xi) + yi + 1), ba = P(P(xi + 1) + yi), bb = P(P(xi + 1) + yi + 1);
  const float n =
      Lerp(Lerp(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u), Lerp(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u), v);
  // Shifts the signed noise to 0..1. At a lattice point both offsets are 0, so n is 0 and the
  // result 0.5, the same value non-finite input gets.
  const float r = (n + 1.0f) * 0.5f;
  return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
}

}  // namespace platform
