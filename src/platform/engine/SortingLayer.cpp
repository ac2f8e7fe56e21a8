/*
 * Keeps one process-wide list of sorting layers, starting with "Default", and looks ids up in it
 * by name.
 */
#include "platform/engine/SortingLayer.h"

namespace platform {

namespace detail_SortingLayer {
std::vector<SortingLayer::Layer>& List() {
  static std::vector<SortingLayer::Layer> layers{{"Default", 0}};
  return layers;
}
}  // namespace detail_SortingLayer

const std::vector<SortingLayer::Layer>& SortingLayer::Layers() { return detail_SortingLayer::List(); }

void SortingLayer::SetLayers(std::vector<Layer> layers) { detail_SortingLayer::List() = std::move(layers); }

// Searches in list order, so the first of two layers with the same name wins.
int SortingLayer::NameToID(std::string_view name) {
  for (const auto& layer : detail_SortingLayer::List()) {
    if (layer.name == name) return layer.id;
  }
  return 0;
}

}  // namespace platform
