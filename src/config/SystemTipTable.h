// The named texts of every screen (SystemTip rows by Name, block form; registered as
// Tables::SystemTip). A text is named by a SystemTipID or by its key; a name without a row
// is shown as itself, so a missing text never breaks a screen; such a key is noted once
// (KeysNotFound), so that the running client can name the texts its data lacks.
//
//   std::string t = config::SystemTipTable::Instance().Get(config::SystemTipID::MailEmpty);
//   std::string f = config::SystemTipTable::Instance().Get("LevelText", std::vector<int>{12});  // "{0}" filled
//
// An id outside 0 to MAX - 1 is a programming error: std::out_of_range.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "config/SystemTipID.h"
#include "config/TipFormat.h"
#include "config/gen/SystemTipTableGen.h"

namespace config {

class SystemTipTable : public SystemTipTableGen {
 public:
  static constexpr std::size_t NameCount = static_cast<std::size_t>(SystemTipID::MAX);

  // The row's Content; the id's name when no row has it.
  std::string Get(SystemTipID id) const;
  std::string Get(std::string_view key) const;
  // The row's Content with its numbered placeholders ("{0}", ...) filled from `args`; the
  // bare name or key, unformatted, when no row has it.
  template <std::ranges::input_range Args>
  std::string Get(SystemTipID id, const Args& args) const {
    return Get(std::string_view(GetCacheName(id)), args);
  }
  template <std::ranges::input_range Args>
  std::string Get(std::string_view key, const Args& args) const {
    std::size_t count = 0;
    if constexpr (std::ranges::sized_range<const Args>) count = std::ranges::size(args);
    const SystemTip* row = Lookup(key, count);
    return row == nullptr ? std::string(key) : FormatTip(row->Content, args);
  }
  // A probe: notes nothing.
  bool Has(std::string_view key) const { return GetRecord(std::string(key)) != nullptr; }
  // The row of `key` for a text to be shown with `args` values; a key the loaded table has no row
  // for is noted (KeysNotFound).
  const SystemTip* Lookup(std::string_view key, std::size_t args = 0) const;

  struct KeyNotFound {
    std::string key;
    std::size_t args = 0;  // the most values it was asked with
  };
  // The keys asked for a text while the table was loaded that had no row, each once, in the order
  // first asked. Main thread only.
  static const std::vector<KeyNotFound>& KeysNotFound();
  // True when `text` is one of those keys (a screen showing it shows a bare key).
  static bool IsKeyNotFound(std::string_view text);
  static void ForgetKeysNotFound();
  // The name of `id`, made once per id and table object.
  const std::string& GetCacheName(SystemTipID id) const;

 private:
  mutable std::array<std::string, NameCount> names_;
};

}  // namespace config
