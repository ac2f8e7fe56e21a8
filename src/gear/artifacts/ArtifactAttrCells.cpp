// The artifact attribute previews of ArtifactHelper: level and star rows as attribute cells.
#include "config/ArtifactLevelTable.h"
#include "config/ArtifactStarTable.h"
#include "gear/artifacts/ArtifactHelper.h"

namespace gear {

namespace detail_ArtifactAttrCells {
// Null stands for both an unloaded table and a missing row, so callers have one case to handle.
const config::ArtifactLevel* ArtifactLevelRow(std::int32_t level) {
  const auto& table = config::ArtifactLevelTable::Instance();
  return table.IsLoaded() ? table.Get(level) : nullptr;
}
const config::ArtifactStar* ArtifactStarRow(std::int32_t star) {
  const auto& table = config::ArtifactStarTable::Instance();
  return table.IsLoaded() ? table.Get(star) : nullptr;
}
// The factor is a share added on top: 200 with a factor of 0.1 becomes 220. The result is stored
// as a Double value.
void Raise(player::AttrValue& v, double factor) { v = player::AttrValue::Double(v.value * (1 + factor)); }
}  // namespace detail_ArtifactAttrCells

std::vector<player::AttrCell> ArtifactHelper::GetArtifactLevelAttrCell(std::int32_t curLv, std::int32_t nextLv,
                                                                       std::int32_t curStar) {
  namespace d = detail_ArtifactAttrCells;
  // A missing row is replaced by this all-default one, so the comparison still has two sides, for
  // example when there is no current level yet.
  const config::ArtifactLevel zero{};
  const config::ArtifactLevel* before = d::ArtifactLevelRow(curLv);
  const config::ArtifactLevel* after = d::ArtifactLevelRow(nextLv);
  std::vector<player::AttrCell> cells =
      player::AttrConfigHelper::GenDiffAttrs(before ? before : &zero, after ? after : &zero, nullptr, false, false);
  // The current star scales both sides of the comparison, so the difference shown is what the hero
  // gains at that star. Without a star row the cells keep their unscaled values.
  if (const config::ArtifactStar* star = d::ArtifactStarRow(curStar)) {
    for (player::AttrCell& cell : cells) {
      const double factor = cell.name == "Attack" ? star->AttackFactor : cell.name == "HPMax" ? star->HPMaxFactor : 0;
      // Other attributes are skipped rather than raised by 0, because Raise would still rewrite
      // them as Double values.
      if (cell.name != "Attack" && cell.name != "HPMax") continue;
      d::Raise(cell.before, factor);
      d::Raise(cell.after, factor);
    }
  }
  return cells;
}

// A missing level row gives an empty list, unlike the star version below, which reads a default
// row instead.
std::vector<player::AttrCell> ArtifactHelper::GetArtifactLevelAttrCell(std::int32_t level) {
  const config::ArtifactLevel* row = detail_ArtifactAttrCells::ArtifactLevelRow(level);
  return row ? player::AttrConfigHelper::GetAttrs(*row, true) : std::vector<player::AttrCell>{};
}

std::vector<player::AttrCell> ArtifactHelper::GetArtifactStarAttrCell(std::int32_t star) {
  const config::ArtifactStar zero{};
  const config::ArtifactStar* row = detail_ArtifactAttrCells::ArtifactStarRow(star);
  return player::AttrConfigHelper::GetAttrs(row ? *row : zero, true);
}

// Compares two stars, with a default row for a missing side. The two percentage names are passed
// along as a separate list, which the level comparison leaves null.
std::vector<player::AttrCell> ArtifactHelper::GetArtifactStarAttrCell(std::int32_t curStar, std::int32_t nextStar) {
  namespace d = detail_ArtifactAttrCells;
  const config::ArtifactStar zero{};
  const config::ArtifactStar* before = d::ArtifactStarRow(curStar);
  const config::ArtifactStar* after = d::ArtifactStarRow(nextStar);
  static const std::vector<std::string> kLeftOut = {"AttackPct", "HPMaxPct"};
  return player::AttrConfigHelper::GenDiffAttrs(before ? before : &zero, after ? after : &zero, &kLeftOut, false, false);
}

}  // namespace gear
