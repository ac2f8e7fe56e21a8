// The server's named texts (ServerTip rows by Name; registered as Tables::ServerTip). A name
// without a row is shown as itself, unformatted.
//
//   std::string t = config::ServerTipTable::Instance().Get("ArenaClosed");
//   std::string f = config::ServerTipTable::Instance().Get("RankReward", std::vector<int>{3});   // "{0}" filled
#pragma once

#include <ranges>
#include <string>
#include <string_view>

#include "config/TipFormat.h"
#include "config/gen/ServerTipTableGen.h"

namespace config {

class ServerTipTable : public ServerTipTableGen {
 public:
  std::string Get(std::string_view key) const;
  template <std::ranges::input_range Args>
  std::string Get(std::string_view key, const Args& args) const {
    const ServerTip* row = GetRecord(std::string(key));
    return row == nullptr ? std::string(key) : FormatTip(row->Content, args);
  }
  bool Has(std::string_view key) const { return GetRecord(std::string(key)) != nullptr; }
};

}  // namespace config
