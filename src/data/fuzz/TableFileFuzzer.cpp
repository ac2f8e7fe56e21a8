// Feeds arbitrary bytes to the table file reader (plain and block layouts) of
// tables of every key kind. A file that does not load must leave the table
// unloaded and empty; one that loads must answer lookups, write back to a file
// that reads back the same, and agree with its rows in the other layout.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <vector>

#include "FuzzTables.h"
#include "data/RetiredRows.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  data::fuzzing::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Nothing holds the rows of the last input's tables: what their reloads kept goes now.
  data::RetiredRows::FreeAll();
  if (size == 0) return 0;
  const auto& kinds = data::fuzzing::TableKinds();
  const data::fuzzing::TableKind& kind = kinds[data[0] % kinds.size()];
  const std::span<const std::uint8_t> file(data + 1, size - 1);
  auto table = kind.make();
  try {
    table->LoadBinary(data::ReadStream::FromBytes(std::vector<std::uint8_t>(file.begin(), file.end())));
  } catch (const std::exception&) {
    if (table->IsLoaded() || table->Count() != 0) __builtin_trap();
    return 0;
  }
  data::fuzzing::CheckLoaded(kind, *table, file);
  return 0;
}
