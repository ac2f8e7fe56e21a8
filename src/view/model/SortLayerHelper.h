// Turns a text (a resource name, an atlas address, a layer parameter) into one
// of the engine's sorting layers: the first run of lower-case letters, compared
// with the layer names ignoring case. Every answer, failures included, is
// cached for the process.
//
//   int id;
//   if (view::SortLayerHelper::TryParse("battle_fx01", id)) renderer->sortingLayerID = id;
#pragma once

#include <string>

namespace view {

class SortLayerHelper {
 public:
  // True when `id` is a layer (not -1).
  static bool TryParse(const std::string& text, int& id);
  // Forgets the cached answers (after the layer list changed).
  static void ClearCache();
};

}  // namespace view
