// The clan technology list (ClanTech rows, one per level, by ID; block form; registered as
// Tables::ClanTech), with the distinct technology ids stored in the file.
//
//   for (std::int32_t id : config::ClanTechTable::Instance().AllTalentIds) { ... }
#pragma once

#include "config/gen/ClanTechTableGen.h"

namespace config {

class ClanTechTable : public ClanTechTableGen {
 public:
  void Unload() override;

 protected:
  void OnLoaded() override;
};

}  // namespace config
