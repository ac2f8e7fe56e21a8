// What the sample data lacks of what the running client reads: the parameters (game rules and
// client parameters) with neither a built-in value nor a row of the loaded table, and the text
// keys asked for a screen's text that have no SystemTip row. Logged after the tour and after the
// sweep, which fails on any.
//
//   const game::DataGaps gaps = game::DataGaps::Now();
//   gaps.Log();   // a Warning line each, then "[Data] 0 parameters without a value, 0 text keys not found"
#pragma once

#include <string>
#include <vector>

namespace config {
class ParameterRows;
}

namespace game {

struct DataGaps {
  std::vector<std::string> parameters;  // "ParameterTable.Name", "ClientParameterTable.Name"
  std::vector<std::string> textKeys;    // "Key" or "Key (2 values)"

  // From the loaded Parameter table (`rules`, the registered one when null), the client parameters
  // of the last load and the text keys noted so far.
  static DataGaps Now(const config::ParameterRows* rules = nullptr);
  bool Empty() const { return parameters.empty() && textKeys.empty(); }
  // "N parameters without a value, M text keys not found".
  std::string Figure() const;
  // One Warning line per parameter and per key, then the figure as an Info line.
  void Log() const;
};

}  // namespace game
