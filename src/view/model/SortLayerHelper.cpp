/*
 * Looks a text up in the cache first, then extracts its first run of a to z and compares that with
 * the engine's layer names, and stores the outcome. Because misses are stored too, a layer added
 * later is found for an already tried text only after ClearCache.
 */
#include "view/model/SortLayerHelper.h"

#include <cctype>
#include <map>

#include "platform/engine/SortingLayer.h"

namespace view {

namespace detail_SortLayerHelper {
std::map<std::string, int, std::less<>>& Cache() {
  static std::map<std::string, int, std::less<>> cache;
  return cache;
}
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}
}  // namespace detail_SortLayerHelper

bool SortLayerHelper::TryParse(const std::string& text, int& id) {
  auto& cache = detail_SortLayerHelper::Cache();
  if (auto it = cache.find(text); it != cache.end()) {
    id = it->second;
    return id != -1;
  }
  // The caller's id is overwritten even on failure. For "01battle_fx" the run is "battle", as
  // digits before it are skipped and '_' ends it.
  id = -1;
  std::size_t start = 0;
  while (start < text.size() && !(text[start] >= 'a' && text[start] <= 'z')) ++start;
  std::size_t end = start;
  while (end < text.size() && text[end] >= 'a' && text[end] <= 'z') ++end;
  if (end > start) {
    const std::string match = text.substr(start, end - start);
    for (const auto& layer : platform::SortingLayer::Layers()) {
      if (detail_SortLayerHelper::EqualsIgnoreCase(layer.name, match)) {
        id = platform::SortingLayer::NameToID(layer.name);
        break;
      }
    }
  }
  cache.emplace(text, id);
  return id != -1;
}

void SortLayerHelper::ClearCache() { detail_SortLayerHelper::Cache().clear(); }

}  // namespace view
