#include "config/ActivityRandomShop.h"

namespace config {

void ActivityRandomShop::Reset() const {
  _cost.clear();
  _refreshNum.clear();
  _totalNum = 0;
}

std::array<std::int32_t, 2> ActivityRandomShop::GetCost(std::int32_t refreshNum) const {
  if (!_isInit) {
    _isInit = true;
    Reset();
    for (std::size_t i = 0; i + 2 < RefreshCost.size(); i += 3) {
      // Wrapping like the table's own 32-bit sums; a schedule that long is broken data anyway.
      _totalNum =
          static_cast<std::int32_t>(static_cast<std::uint32_t>(_totalNum) + static_cast<std::uint32_t>(RefreshCost[i + 2]));
      _cost.push_back({RefreshCost[i], RefreshCost[i + 1]});
      _refreshNum.push_back(_totalNum);
    }
  }
  // x % -1 is 0 (and computing it for the smallest int32 would overflow).
  const std::int32_t r = _totalNum == 0 ? refreshNum : _totalNum == -1 ? 0 : refreshNum % _totalNum;
  if (r < 0) return {0, 0};
  for (std::size_t i = 0; i < _refreshNum.size(); ++i) {
    if (_refreshNum[i] > r) return _cost[i];
  }
  return {0, 0};
}

}  // namespace config
