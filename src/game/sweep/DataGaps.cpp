/*
 * Collects what the loaded data lacks into two string lists, then counts and logs them. Now()
 * reads the shared tables and the noted text keys at the moment of the call, so it belongs after
 * loading and after the screens have asked for their texts. Figure() and Log() work on that
 * snapshot alone.
 */
#include "game/sweep/DataGaps.h"

#include "config/ParameterRows.h"
#include "config/SystemTipTable.h"
#include "core/Log.h"
#include "data/ClientParameterFields.h"

namespace game {

DataGaps DataGaps::Now(const config::ParameterRows* rules) {
  DataGaps gaps;
  const config::ParameterRows& table = rules ? *rules : config::ParameterRows::Instance();
  if (table.IsLoaded()) {
    for (std::string_view name : table.NotGiven()) gaps.parameters.push_back("ParameterTable." + std::string(name));
  } else {
    // An unloaded table counts as one gap, so Empty() turns false even though no single name can
    // be listed.
    gaps.parameters.emplace_back("ParameterTable (not loaded)");
  }
  for (std::string_view name : data::ClientParameterFields::NotGiven()) {
    gaps.parameters.push_back("ClientParameterTable." + std::string(name));
  }
  const config::SystemTipTable& tips = config::SystemTipTable::Instance();
  for (const config::SystemTipTable::KeyNotFound& k : config::SystemTipTable::KeysNotFound()) {
    // A key asked before a reload that added its row is found now.
    if (tips.Has(k.key)) continue;
    // NoSuchText noted with 2 values becomes "NoSuchText (2 values)"; with 0 it stays the bare
    // key.
    gaps.textKeys.push_back(k.args == 0 ? k.key : k.key + " (" + std::to_string(k.args) + " values)");
  }
  return gaps;
}

std::string DataGaps::Figure() const {
  return std::to_string(parameters.size()) + " parameters without a value, " + std::to_string(textKeys.size()) +
         " text keys not found";
}

void DataGaps::Log() const {
  for (const std::string& p : parameters) core::Log::Warn("[Data] parameter without a value: " + p);
  for (const std::string& k : textKeys) core::Log::Warn("[Data] text key not found: " + k);
  core::Log::Info("[Data] " + Figure());
}

}  // namespace game
