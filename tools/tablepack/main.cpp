// tablepack <csv folder> <out folder>
//
// Reads every table of the CSV folder (files "<Record>.csv" in the tables' text form: the
// registered tables at the top level, nested tables in the folders their owning rows name,
// such as "Activity/1203-2/ActivityQuest.csv"), converts each through its table class into
// the binary table file (plain or block form, with the table's own indexes) and packs them,
// with a file index under the same relative names, into the gzip data bundle <out>/data_data.
// The binary files are also written to <out>/tables/.
//
// Exits 1, naming the file, when a table has no class, does not load, repeats a key of a
// one-row table or block table, or holds a two-part key whose second part does not stay below
// its multiplier (such keys would name two rows). A row with more or fewer cells than its
// header is left out of the packed file with an error line naming the file, row and column
// (the table loader's refusal); the suite's sample check fails on such rows.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/ToolFiles.h"
#include "config/Tables.h"
#include "core/BinaryWriter.h"
#include "data/ReadStream.h"
#include "data/Table.h"
#include "packing/BundleBuilder.h"
#include "packing/Gzip.h"
#include "packing/TableCatalogue.h"

namespace fs = std::filesystem;

namespace {

using tools::ReadFile;
using tools::WriteFile;

// The table object a file is read into: the registry's for a top-level file, a new object of
// the nested class for a file inside a nest folder. Null with `error` set otherwise.
std::shared_ptr<data::Table<>> TableFor(const fs::path& rel, const config::TableInfo*& info, std::string& error) {
  const std::string record = rel.stem().string();
  info = config::TableCatalogue::FindByRecord(record);
  const bool topLevel = !rel.has_parent_path();
  if (info == nullptr) {
    error = "no table class for the record " + record;
    return nullptr;
  }
  if (topLevel && info->place == config::TablePlace::Registered) {
    return std::shared_ptr<data::Table<>>(info->instance(), [](data::Table<>*) {});
  }
  if (!topLevel && info->place == config::TablePlace::Nested) return info->create();
  if (info->place == config::TablePlace::Unregistered) {
    error = record + " is a table that no code creates";
  } else if (topLevel) {
    error = record + " is nested in the rows of " + std::string(info->owner) + ": its file belongs in their folder";
  } else {
    error = record + " is a registered table: its file belongs at the top level";
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tablepack <csv folder> <out folder>\n");
    return 2;
  }
  const fs::path source = argv[1];
  const fs::path out = argv[2];
  std::error_code ec;
  fs::create_directories(out / "tables", ec);

  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (entry.is_regular_file() && entry.path().extension() == ".csv") {
      files.push_back(entry.path().lexically_relative(source));
    }
  }
  std::sort(files.begin(), files.end());

  packing::BundleBuilder bundle;
  for (const fs::path& rel : files) {
    const std::string name = rel.generic_string();
    const config::TableInfo* info = nullptr;
    std::string error;
    std::shared_ptr<data::Table<>> table = TableFor(rel, info, error);
    if (table == nullptr) {
      std::fprintf(stderr, "tablepack: %s: %s\n", name.c_str(), error.c_str());
      return 1;
    }
    try {
      table->LoadCsv(data::ReadStream::FromBytes(ReadFile(source / rel)).Named(name));
      if (!table->IsLoaded()) throw std::runtime_error("fewer header rows than the table form has");
      const std::string packing = config::TableCatalogue::CheckKeyPacking(*info, *table);
      if (!packing.empty()) throw std::runtime_error(packing);
      core::BinaryWriter writer;
      table->SaveBinary(writer);
      table->Unload();
      const std::vector<std::uint8_t> bytes = writer.Release();
      if (!WriteFile(out / "tables" / rel, bytes)) throw std::runtime_error("cannot write the binary file");
      bundle.Add(name, bytes);
    } catch (const std::exception& e) {
      table->Unload();
      std::fprintf(stderr, "tablepack: %s: %s\n", name.c_str(), e.what());
      return 1;
    }
  }

  const std::vector<std::uint8_t> body = bundle.Build();
  if (!WriteFile(out / "data_data", packing::Gzip(body))) {
    std::fprintf(stderr, "tablepack: cannot write %s\n", (out / "data_data").string().c_str());
    return 1;
  }
  std::printf("tablepack: %zu tables, body %zu bytes -> %s\n", bundle.FileCount(), body.size(),
              (out / "data_data").string().c_str());
  return 0;
}
