// The test tables as the build packed them (testdata/tables into the build tree's data
// bundle), opened through a loader of their own over the registry's table objects.
//
//   config::PackedTables packed;                      // fails the test when the bundle is missing
//   packed.Load(typeid(config::ItemTable));
//   std::vector<std::uint8_t> file = packed.FileBytes("Item.csv");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "data/BinaryBundle.h"
#include "data/BundleFilesManager.h"
#include "data/TableManager.h"

namespace config {

// The packed bundle's bytes (empty when the build has not packed it).
std::vector<std::uint8_t> PackedBundleBytes();

class PackedTables {
 public:
  // Unloads every registered table first, so that each test reads the files afresh.
  PackedTables();
  ~PackedTables();
  PackedTables(const PackedTables&) = delete;
  PackedTables& operator=(const PackedTables&) = delete;

  // Loads a registered table from its packed file (synchronously; no frame loop needed).
  void Load(std::type_index tableType);
  // A packed table file's bytes ("Item.csv", "Activity/1203-2/ActivityChicken.csv").
  std::vector<std::uint8_t> FileBytes(const std::string& name);

  data::TableManager& Manager() { return *manager_; }

 private:
  data::BinaryBundle bundle_;
  std::unique_ptr<data::BundleFilesManager> files_;
  std::unique_ptr<data::TableManager> manager_;
};

}  // namespace config
