#include "activity/board/game2048/CarrotMove.h"

#include <cstdlib>

namespace activity {

std::vector<pbproto::AsyncGame2048Tile> CarrotSlideResult::Tiles() const {
  std::vector<pbproto::AsyncGame2048Tile> out;
  out.reserve(asyncTiles.size());
  for (const auto& entry : asyncTiles) out.push_back(entry.second);
  return out;
}

CarrotSlide::CarrotSlide(std::function<std::int32_t(std::int32_t)> levelValue, std::int32_t maxValue)
    : _levelValue(std::move(levelValue)), _maxValue(maxValue) {}

Dir CarrotSlide::SwipeDir(float x, float y) {
  if (std::abs(x) > std::abs(y)) return x > 0 ? Dir::Right : Dir::Left;
  return y > 0 ? Dir::Down : Dir::Up;
}

pbproto::AsyncGame2048Tile CarrotSlide::Tile(std::int32_t value, std::int32_t index) const {
  pbproto::AsyncGame2048Tile tile;
  const auto [row, col] = CarrotViewHelper::Carrot2048Index2Pos(index);
  tile.Value = value;
  tile.Row = row;
  tile.Col = col;
  return tile;
}

const pbproto::AsyncGame2048Tile* CarrotSlide::Entry(std::int32_t index) const {
  for (const auto& entry : _pass.asyncTiles) {
    if (entry.first == index) return &entry.second;
  }
  return nullptr;
}

void CarrotSlide::Put(std::int32_t index, const pbproto::AsyncGame2048Tile& tile) {
  for (auto& entry : _pass.asyncTiles) {
    if (entry.first == index) {
      entry.second = tile;  // a replaced cell keeps its place
      return;
    }
  }
  _pass.asyncTiles.emplace_back(index, tile);
}

std::int32_t CarrotSlide::GetNewIndex(const Levels& levels, std::int32_t index, Dir dir, bool& merge) const {
  merge = false;
  auto [r, c] = CarrotViewHelper::Carrot2048Index2Pos(index);
  if (dir == Dir::None || index < 0 || index >= static_cast<std::int32_t>(levels.size())) return index;
  const std::int32_t value = _levelValue(levels[index]);
  const auto [dr, dc] = CarrotViewHelper::directions[static_cast<std::size_t>(dir)];
  while (true) {
    if (r + dr >= CarrotViewHelper::width || c + dc >= CarrotViewHelper::height || r + dr < 0 || c + dc < 0) break;
    const std::int32_t n = CarrotViewHelper::Carrot2048Pos2Index(r + dr, c + dc);
    const pbproto::AsyncGame2048Tile* held = Entry(n);
    if (!held) {
      r += dr;
      c += dc;
      continue;
    }
    if (_mergeLock.count(n) == 0 && held->Value == value && value != _maxValue) {
      merge = true;
      r += dr;
      c += dc;
    }
    break;
  }
  return CarrotViewHelper::Carrot2048Pos2Index(r, c);
}

CarrotSlideResult CarrotSlide::CarrotMove(const Levels& levels, Dir dir) {
  _pass = CarrotSlideResult();
  _mergeLock.clear();
  if (dir == Dir::None) return _pass;
  _pass.dir = dir;
  // The cells in visiting order, from the edge the carrots move to.
  std::vector<std::int32_t> order;
  for (std::int32_t outer = 0; outer < 4; ++outer) {
    for (std::int32_t inner = 0; inner < 4; ++inner) {
      switch (dir) {
        case Dir::Up:
        case Dir::Left: order.push_back(CarrotViewHelper::Carrot2048Pos2Index(inner, outer)); break;
        case Dir::Down: order.push_back(CarrotViewHelper::Carrot2048Pos2Index(3 - inner, 3 - outer)); break;
        case Dir::Right: order.push_back(CarrotViewHelper::Carrot2048Pos2Index(outer, 3 - inner)); break;
        case Dir::None: break;
      }
    }
  }
  for (std::int32_t s : order) {
    if (levels[s] < 0) continue;
    bool merge = false;
    const std::int32_t d = GetNewIndex(levels, s, dir, merge);
    if (d == s) {
      if (!Entry(s)) Put(s, Tile(_levelValue(levels[s]), s));
      continue;
    }
    if (merge) {
      _pass.mergeDict.insert(d);
      Put(d, Tile(_levelValue(levels[s] + 1), d));
      _mergeLock.insert(d);
    } else if (!Entry(d)) {
      Put(d, Tile(_levelValue(levels[s]), d));
    }
    _pass.moves.emplace_back(s, d, merge);
  }
  return _pass;
}

}  // namespace activity
