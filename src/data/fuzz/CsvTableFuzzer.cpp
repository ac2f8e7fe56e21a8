// Feeds arbitrary text to the CSV reader and to the CSV table load of tables of
// every key kind. The reader must end after at most one row per byte; a text
// that does not load must leave the table unloaded and empty; one that loads
// must keep the promises of a loaded table (see CheckLoaded).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTables.h"
#include "data/CsvReader.h"
#include "data/RetiredRows.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  data::fuzzing::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Nothing holds the rows of the last input's tables: what their reloads kept goes now.
  data::RetiredRows::FreeAll();
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  data::CsvReader csv(text);
  std::vector<std::string> cells;
  std::size_t rows = 0, bytes = 0;
  while (csv.ReadRow(cells)) {
    if (++rows > text.size() + 1) __builtin_trap();
    for (const std::string& c : cells) bytes += c.size();
  }
  if (!cells.empty() || bytes > text.size()) __builtin_trap();

  const auto& kinds = data::fuzzing::TableKinds();
  const data::fuzzing::TableKind& kind = kinds[data[0] % kinds.size()];
  auto table = kind.make();
  try {
    table->LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(data + 1, data + size)));
  } catch (const std::exception&) {
    if (table->IsLoaded() || table->Count() != 0) __builtin_trap();
    return 0;
  }
  if (!table->IsLoaded()) return 0;  // a text that ends inside its header rows
  data::fuzzing::CheckLoaded(kind, *table, std::span<const std::uint8_t>(data + 1, size - 1));
  return 0;
}
