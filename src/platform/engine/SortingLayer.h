// The engine's sorting layers: named layers with ids that renderers draw in,
// in a project-wide list ("Default" with id 0 first). Tests and the start-up
// set the list the project's settings would hold.
//
//   platform::SortingLayer::SetLayers({{"Default", 0}, {"Battle", 7}});
//   int id = platform::SortingLayer::NameToID("Battle");   // 7; 0 for an unknown name
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SortingLayer {
 public:
  struct Layer {
    std::string name;
    int id = 0;
  };
  static const std::vector<Layer>& Layers();
  static void SetLayers(std::vector<Layer> layers);
  // The id of the layer with exactly that name; 0 when there is none.
  static int NameToID(std::string_view name);
};

}  // namespace platform
