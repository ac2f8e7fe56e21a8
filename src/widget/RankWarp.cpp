/*
 * Range-checks a quality before using it directly as a controller page index.
 */
#include "widget/RankWarp.h"

#include "platform/uitk/Controller.h"

namespace widget {

void RankWarp::SetRank(std::int32_t quality) {
  if (quality < 0 || !_rank || quality >= _rank->PageCount()) return;
  _rank->SetSelectedIndex(quality);
}

}  // namespace widget
