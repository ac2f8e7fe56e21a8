// A reward line of the world map's season end or central castle, as the reward screens show
// it: an id, a count, a name, the number the player has chosen (set by the screens) and the
// reward's item list.
//
//   for (const config::ISlgReward* r : rows) { r->SetChooseNum(1); show(r->GetName(), r->GetReward()); }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config {

class ISlgReward {
 public:
  virtual ~ISlgReward() = default;
  virtual std::int32_t GetID() const = 0;
  virtual std::int32_t GetCount() const = 0;
  virtual const std::string& GetName() const = 0;
  virtual std::int32_t GetChooseNum() const = 0;
  // Writes the chosen number only when it changes.
  virtual void SetChooseNum(std::int32_t value) const = 0;
  virtual const std::vector<std::int32_t>& GetReward() const = 0;
};

}  // namespace config
