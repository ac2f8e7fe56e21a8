// tablepack <csv folder> <out folder>
//
// Reads every table of the CSV folder (its top level, files "<Record>.csv" in
// the tables' text form), converts each through its registered table class
// into the binary table file (plain or block form, with the table's own
// indexes) and packs them, with a file index, into the gzip data bundle
// <out>/data_data. The binary files are also written to <out>/tables/.
// Exits 1, naming the file, when a table has no class or does not load.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/Tables.h"
#include "core/BinaryWriter.h"
#include "data/BundleBuilder.h"
#include "data/LZ4Helper.h"
#include "data/ReadStream.h"
#include "data/TableManager.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

data::Table<>* FindTable(const std::string& recordName) {
  for (data::Table<>* t : config::Tables::Get().AllTables) {
    if (t->GetName() == recordName) return t;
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
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.is_regular_file() && entry.path().extension() == ".csv") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());

  data::BundleBuilder bundle;
  for (const fs::path& csv : files) {
    const std::string fileName = csv.filename().string();
    data::Table<>* table = FindTable(csv.stem().string());
    if (table == nullptr) {
      std::fprintf(stderr, "tablepack: %s: no registered table class\n", fileName.c_str());
      return 1;
    }
    try {
      table->LoadCsv(data::ReadStream::FromBytes(ReadFile(csv)));
      if (!table->IsLoaded()) throw std::runtime_error("fewer header rows than the table form has");
      core::BinaryWriter writer;
      table->SaveBinary(writer);
      table->Unload();
      const std::vector<std::uint8_t> bytes = writer.Release();
      if (!WriteFile(out / "tables" / fileName, bytes)) throw std::runtime_error("cannot write the binary file");
      bundle.Add(fileName, bytes);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "tablepack: %s: %s\n", fileName.c_str(), e.what());
      return 1;
    }
  }

  const std::vector<std::uint8_t> body = bundle.Build();
  if (!WriteFile(out / "data_data", data::LZ4Helper::Compress(body))) {
    std::fprintf(stderr, "tablepack: cannot write %s\n", (out / "data_data").string().c_str());
    return 1;
  }
  std::printf("tablepack: %zu tables, body %zu bytes -> %s\n", bundle.FileCount(), body.size(),
              (out / "data_data").string().c_str());
  return 0;
}
