// The game-rule constants of the whole client (counts, limits, costs, item ids, times),
// filled by name from the Parameter rows when the boot table loads and read directly as
// process-wide settings; the loaded table keeps no rows. The list with types and built-in
// defaults is ParameterList.inc. Registered as Tables::Parameter.
//
//   std::int32_t times = config::ParameterTable::BuildProduceTimes;   // 10 unless a row names it
//
// Rows are matched loosely ("build_produce_times" sets BuildProduceTimes); a value that does
// not convert is logged and leaves its setting as it was.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "config/gen/ParameterTableGen.h"

namespace config {

struct SettingField;

class ParameterTable : public ParameterTableGen {
 public:
#define PT_SETTING(T, Name, ...) static T Name;
#include "config/ParameterList.inc"
#undef PT_SETTING

  // Every setting, in declaration order.
  static std::span<const SettingField> Settings();

  void Unload() override;
  // Writes the rows of the last load, so that the packed file sets the settings again.
  void SaveBinary(core::BinaryWriter& writer) const override;

 protected:
  void OnLoaded() override;

 private:
  std::vector<Parameter> loadedRows_;
};

}  // namespace config
