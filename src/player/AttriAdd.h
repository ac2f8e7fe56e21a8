// One attribute gain as the clan and skin screens list it: an attribute type and its value.
//
//   std::vector<player::AttriAdd> gains{{101, 2.5f}};
#pragma once

#include <cstdint>

namespace player {

struct AttriAdd {
  std::int32_t AdditionId = 0;  // the attribute type
  float AddititonVlaue = 0;     // its value
};

}  // namespace player
