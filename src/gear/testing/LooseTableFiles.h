// Table files of a test's own, read through the process's table loader as a screen's WaitReady
// reads them: the files go to a folder of their own, the loader reads that folder (loose mode) for
// the given tables only, and the loader is put back as it was when the object goes.
//
//   gear::LooseTableFiles files({{"Skill.csv", "ID,Desc\nint32,string\nid,desc\n,\n7,Burns\n"}},
//                               {&config::SkillTable::Instance()});
//   auto dialog = bed_.Open<RelicInfoDialog>();   // its WaitReady loads Skill.csv from the folder
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data/BundleFilesManager.h"
#include "data/Table.h"
#include "data/TableManager.h"

namespace gear {

class LooseTableFiles {
 public:
  LooseTableFiles(const std::vector<std::pair<std::string, std::string>>& files, std::vector<data::Table<>*> tables)
      : root_(data::BundleFilesManager::Instance().EditorRootPath()),
        useBin_(data::BundleFilesManager::Instance().UseBin()),
        dir_(std::filesystem::temp_directory_path() / ("gear_tables_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    for (const auto& [name, text] : files) std::ofstream(dir_ / name) << text;
    for (data::Table<>* table : tables) table->Unload();
    data::BundleFilesManager::Instance().Init(dir_.string(), false);
    data::TableManager::Instance().Init(std::move(tables));
  }
  ~LooseTableFiles() {
    data::BundleFilesManager::Instance().Init(root_, useBin_);
    data::TableManager::Instance().Init({});
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  LooseTableFiles(const LooseTableFiles&) = delete;
  LooseTableFiles& operator=(const LooseTableFiles&) = delete;

 private:
  std::string root_;
  bool useBin_;
  std::filesystem::path dir_;
};

}  // namespace gear
