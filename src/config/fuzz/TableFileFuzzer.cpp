// Feeds arbitrary bytes, as plain table files, to tables of the game's generated record
// classes, whose rows the load reads with the reader compiled for each class
// (data/CompiledRows.h): texts, numbers, floats and lists running past the file's end, counts
// out of range, members read the general way between them. The load must read what the general
// record reader (BinarySerialization::ReadRecord, member by member) reads from the same bytes: the
// same rows when it reads them whole, and its error when it does not. A file that does not load
// leaves the table unloaded and empty; one that loads writes back a file that loads the same rows.
// The first byte picks the table.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "config/AttributeTextTable.h"
#include "config/CombatSkillTable.h"
#include "config/GuideTable.h"
#include "config/SkinTable.h"
#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "data/BinarySerialization.h"
#include "data/ReadStream.h"
#include "data/RetiredRows.h"
#include "data/fuzz/FuzzTables.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Tables of plain layout whose records hold every member kind the compiled reader reads itself
// (32-bit numbers, texts, floats, lists of 32-bit numbers) and some it leaves to the general
// reader (lists of floats and of texts, doubles, flags, enumerations).
using MakeTable = std::shared_ptr<data::Table<>> (*)();
constexpr MakeTable kTables[] = {&config::MakeSkinTable, &config::MakeCombatSkillTable, &config::MakeAttributeTextTable,
                                 &config::MakeGuideTable};

// What the general record reader reads from `file`: the rows' bytes, or its error.
struct Reference {
  std::string error;
  std::vector<Bytes> rows;
};

Reference ReadByRecordReader(const data::ClassDesc& type, const Bytes& file) {
  Reference out;
  try {
    core::BinaryReader reader(file);
    const std::int32_t n = data::BinarySerialization::ReadCount(reader, type.MinEncodedSize());
    for (std::int32_t i = 0; i < n; ++i) {
      const std::unique_ptr<data::Record> row = data::BinarySerialization::ReadRecord(reader, type);
      out.rows.push_back(data::fuzzing::RowBytes(*row));
    }
  } catch (const std::exception& e) {
    out.error = e.what();
    if (out.error.empty()) out.error = "(an error without a message)";
  }
  return out;
}

bool SameRows(const data::Table<>& table, const std::vector<Bytes>& rows) {
  if (table.Count() != static_cast<std::int32_t>(rows.size())) return false;
  for (std::int32_t i = 0; i < table.Count(); ++i) {
    if (data::fuzzing::RowBytes(table.GetRecordAt(i)) != rows[static_cast<std::size_t>(i)]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  data::fuzzing::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Nothing holds the rows of the last input's tables: what their reloads kept goes now.
  data::RetiredRows::FreeAll();
  if (size == 0) return 0;
  const MakeTable make = kTables[data[0] % std::size(kTables)];
  const Bytes file(data + 1, data + size);
  const std::shared_ptr<data::Table<>> table = make();
  const Reference reference = ReadByRecordReader(table->GetRecordType(), file);

  std::string error;
  try {
    table->LoadBinary(data::ReadStream::FromBytes(file));
  } catch (const std::exception& e) {
    error = e.what();
    if (error.empty()) error = "(an error without a message)";
  }
  if (!error.empty()) {
    if (table->IsLoaded() || table->Count() != 0) __builtin_trap();
    // Rows the record reader cannot read fail the load with its error; rows it reads whole
    // can still fail the table's own checks after the read (a repeated key, a bad cell).
    if (!reference.error.empty() && error != reference.error) __builtin_trap();
    return 0;
  }
  if (!reference.error.empty() || !table->IsLoaded() || !SameRows(*table, reference.rows)) __builtin_trap();

  core::BinaryWriter writer;
  table->SaveBinary(writer);
  const std::shared_ptr<data::Table<>> back = make();
  back->LoadBinary(data::ReadStream::FromBytes(writer.Release()));
  if (!SameRows(*back, reference.rows)) __builtin_trap();
  return 0;
}
