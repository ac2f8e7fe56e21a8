/*
 * Keeps one process-wide list of dialog types, looked up by name with a linear search.
 * Registration goes through Add, which keeps names unique.
 */
#include "game/DialogRegistry.h"

#include <algorithm>

namespace game {

namespace detail_DialogRegistry {
// Built on first call, so it is ready however early a caller registers.
std::vector<ui::DialogType>& Types() {
  static std::vector<ui::DialogType> types;
  return types;
}
}  // namespace detail_DialogRegistry

void DialogRegistry::Add(ui::DialogType type) {
  auto& types = detail_DialogRegistry::Types();
  auto it = std::find_if(types.begin(), types.end(), [&](const ui::DialogType& t) { return t.name == type.name; });
  // The last registration wins and keeps the earlier one's position in the list.
  if (it != types.end())
    *it = std::move(type);
  else
    types.push_back(std::move(type));
}

bool DialogRegistry::Has(std::string_view name) {
  const auto& types = detail_DialogRegistry::Types();
  return std::any_of(types.begin(), types.end(), [&](const ui::DialogType& t) { return t.name == name; });
}

// Returns a copy, which later Add or Clear calls leave unchanged.
std::vector<ui::DialogType> DialogRegistry::Types() { return detail_DialogRegistry::Types(); }

void DialogRegistry::Clear() { detail_DialogRegistry::Types().clear(); }

}  // namespace game
