// The plain table of Parameter rows, registered as Tables::Parameter (its descriptor and log
// lines name it "ParameterTable"). Loading it sets the game-rule settings of the whole client
// (counts, limits, costs, item ids, times): plain variables of namespace config::ParameterTable,
// declared by the headers of config/rules/ by the code that reads them, with their built-in
// defaults in config/ParameterList.inc; the loaded table keeps no rows.
//
//   #include "config/rules/Home.h"
//   std::int32_t times = config::ParameterTable::BuildProduceTimes;   // 10 unless a row names it
//
// Rows are matched loosely ("build_produce_times" sets BuildProduceTimes); a value that does
// not convert is logged and leaves its setting as it was.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "config/gen/ParameterTableGen.h"

namespace config {

struct SettingField;

class ParameterRows : public ParameterTableGen {
 public:
  // Every setting, in declaration order.
  static std::span<const SettingField> Settings();
  // The settings with neither a built-in default nor a row of the last load (each reads as zero,
  // false or empty), in declaration order.
  std::vector<std::string_view> NotGiven() const;

  // Named "ParameterTable" as the schema's class, so that the table manager, the catalogue and
  // the log lines know it by that name.
  const data::ClassDesc& GetTableClass() const override;
  void Unload() override;
  // Writes the rows of the last load, so that the packed file sets the settings again.
  void SaveBinary(core::BinaryWriter& writer) const override;

 protected:
  void OnLoaded() override;

 private:
  std::vector<Parameter> loadedRows_;
};

}  // namespace config
