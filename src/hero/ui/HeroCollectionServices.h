// What the altar screens need of the equipment and gem records, which later libraries own: the
// owner hero of an equipment or gemstone uid. Those libraries fill the slots at start-up; an
// empty slot finds no record, so the altar's equipment and gem pages show no brand.
//
//   hero::HeroCollectionServices::Get().equipOwner = [](const std::string& uid) { return Owner(uid); };
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hero {

struct HeroCollectionServices {
  // The record's owner hero uid; nullopt without a record.
  std::function<std::optional<std::string>(const std::string& equipUid)> equipOwner;
  std::function<std::optional<std::string>(const std::string& gemUid)> gemOwner;

  static HeroCollectionServices& Get();
  static void Reset();
};

}  // namespace hero
