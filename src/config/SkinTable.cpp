/*
 * Builds lookups from the skin rows while the table loads: skins by hero, heroes in order of first
 * appearance, and shoot points by skin and skill. The ShootPoint text is split at '|' into entries
 * and at ';' into numbers, each parsed strictly. Lookups afterwards read only these maps, never
 * the text.
 */
#include "config/SkinTable.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace config {

namespace detail_SkinTable {

// Empty pieces are kept and the result has at least one part, so fields[0] exists even for an
// empty entry. The parts are views into the caller's text.
std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t cut = text.find(separator, start);
    parts.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    if (cut == std::string_view::npos) return parts;
    start = cut + 1;
  }
}

template <class T>
T ParseNumber(std::string_view text, const Skin& row) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole trimmed text, so "1a", an empty field and an out-of-range
  // value all throw.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
    throw std::runtime_error("[SkinTable] skin " + std::to_string(row.ID) + ": bad number '" + std::string(text) +
                             "' in ShootPoint '" + row.ShootPoint + "'");
  }
  return value;
}

}  // namespace detail_SkinTable

// Indexing adds an empty list for an unknown hero, so this cannot be const; HeroIDs is not changed
// by it.
std::vector<std::int32_t>& SkinTable::GetHeroSkins(std::int32_t heroID) { return HeroSkins[heroID]; }

bool SkinTable::GetSkinShootPoint(std::int32_t skinId, std::int32_t skillId, Point& point) const {
  const auto skin = HeroSkinShotPoints.find(skinId);
  if (skin == HeroSkinShotPoints.end()) return false;
  const auto found = skin->second.find(skillId);
  if (found == skin->second.end()) return false;
  point = found->second;
  return true;
}

void SkinTable::Unload() {
  HeroSkins.clear();
  HeroIDs.clear();
  HeroSkinShotPoints.clear();
  SkinTableGen::Unload();
}

void SkinTable::OnLoaded() {
  SkinTableGen::OnLoaded();
  // Emptied before filling, since try_emplace below would otherwise let points from an earlier
  // load win over the new ones.
  HeroSkins.clear();
  HeroIDs.clear();
  HeroSkinShotPoints.clear();
  for (const Skin& row : _data) {
    std::vector<std::int32_t>& skins = HeroSkins[row.HeroID];
    if (std::ranges::find(skins, row.ID) == skins.end()) skins.push_back(row.ID);
    if (std::ranges::find(HeroIDs, row.HeroID) == HeroIDs.end()) HeroIDs.push_back(row.HeroID);
    if (row.ShootPoint.empty()) continue;
    auto& points = HeroSkinShotPoints[row.ID];
    for (std::string_view entry : detail_SkinTable::SplitText(row.ShootPoint, '|')) {
      const auto fields = detail_SkinTable::SplitText(entry, ';');
      const auto skillId = detail_SkinTable::ParseNumber<std::int32_t>(fields[0], row);
      // Coordinates left out stay 0: "1002;0;2" gives (0, 2, 0). Fields past the third coordinate
      // are not even parsed.
      float xyz[3] = {0.0f, 0.0f, 0.0f};
      for (std::size_t i = 1; i < fields.size() && i <= 3; ++i) xyz[i - 1] = detail_SkinTable::ParseNumber<float>(fields[i], row);
      points.try_emplace(skillId, Point{xyz[0], xyz[1], xyz[2]});
    }
  }
}

}  // namespace config
