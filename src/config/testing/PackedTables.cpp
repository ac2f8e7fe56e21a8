/*
 * Gives tests the registry's table objects, filled from the bundle that the build packed. The
 * constructor empties the shared tables, then stacks a file manager on the bundle and a table
 * manager on that; loads and byte reads go through this stack. The tables belong to the registry
 * and outlive this object, so the destructor empties them again for the next test.
 */
#include "config/testing/PackedTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/Tables.h"
#include "data/Table.h"

namespace config {

std::vector<std::uint8_t> PackedBundleBytes() {
  const char* bin = std::getenv("CLIENT_BINARY_DIR");
  // Without the variable the path starts at the working directory.
  std::ifstream in(std::filesystem::path(bin != nullptr ? bin : ".") / "testdata" / "data_data", std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

PackedTables::PackedTables() : bundle_("Default", true) {
  for (data::Table<>* t : Tables::Get().AllTables) t->Unload();
  const std::vector<std::uint8_t> raw = PackedBundleBytes();
  EXPECT_FALSE(raw.empty()) << "the build packs testdata/data_data";
  bundle_.LoadBin("data_data", raw, true);
  files_ = std::make_unique<data::BundleFilesManager>(bundle_);
  files_->Init("unused", true);
  manager_ = std::make_unique<data::TableManager>(*files_);
  manager_->Init(Tables::Get().AllTables);
}

PackedTables::~PackedTables() {
  for (data::Table<>* t : Tables::Get().AllTables) t->Unload();
}

void PackedTables::Load(std::type_index tableType) { manager_->TryLoadTable(tableType); }

std::vector<std::uint8_t> PackedTables::FileBytes(const std::string& name) { return files_->GetFileContent(name, false); }

}  // namespace config
