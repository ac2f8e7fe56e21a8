// Float lists of table columns turned into engine vectors: x, y (and z) from the list's first
// entries as far as it has them, the rest 0. Any vector type with float members x, y (z) serves.
//
//   platform::Vector3 p;
//   config::CommonConverter::CopyFrom(p, &row.Offset);   // [1, 2] -> (1, 2, 0)
#pragma once

#include <vector>

namespace config {

struct CommonConverter {
  // A null list leaves the zero vector.
  template <class V>
  static void CopyFrom(V& d, const std::vector<float>* list) {
    d = V{};
    if (list == nullptr) return;
    if (!list->empty()) d.x = (*list)[0];
    if (list->size() > 1) d.y = (*list)[1];
    if constexpr (requires { d.z; }) {
      if (list->size() > 2) d.z = (*list)[2];
    }
  }
  template <class V>
  static void CopyFrom(V& d, const std::vector<float>& list) {
    CopyFrom(d, &list);
  }
};

}  // namespace config
