// graphpack [--json] <blueprints folder> <out folder>
//
// Packs the behaviour-graph documents of the blueprints folder into the graph bundles the
// battle loads: every sub-folder is one bundle ("Common", "Wall1", "Hero07", ...), written as
// <out>/data_<bundle>, the asset a battle's scene start asks the asset package for. A bundle is
// a bundle body (files, then the file index, as packing::BundleBuilder writes it, not compressed
// as a whole); each "<Name>.json" of the folder becomes its file "<Name>", so that blueprint
// "Common/BurnTick" is file "BurnTick" of bundle "Common". The documents are kept as JSON text
// for reading and editing and packed in the form the client reads by default (the client
// parameter FSMUseBson, true unless a row says otherwise): BSON, not compressed. With
// --json they are packed as gzip-compressed JSON text instead, the other form the loader reads.
// Files directly in the blueprints folder belong to no bundle and are skipped.
//
// Exits 1, naming the file, when a document is not JSON, is not a state machine document
// ("_type" "Taskweave.StateMachines.FSM"), or its "_name" is not its blueprint name; whether
// its tasks are known is checked by the battle's tests, which read every document.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/ToolFiles.h"
#include "packing/BundleBuilder.h"
#include "packing/Gzip.h"

namespace fs = std::filesystem;

namespace {

using tools::ReadFile;
using tools::WriteFile;

// Empty when the document may be packed as `blueprint`, else what is wrong with it.
std::string CheckDocument(const nlohmann::json& doc, const std::string& blueprint) {
  if (doc.is_discarded()) return "not a JSON document";
  if (!doc.is_object() || doc.value("_type", std::string()) != "Taskweave.StateMachines.FSM") {
    return "not a state machine document (\"_type\" must be \"Taskweave.StateMachines.FSM\")";
  }
  if (doc.value("_name", std::string()) != blueprint) return "its \"_name\" is not \"" + blueprint + "\"";
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const bool json = argc == 4 && std::string(argv[1]) == "--json";
  if (argc != 3 && !json) {
    std::fprintf(stderr, "usage: graphpack [--json] <blueprints folder> <out folder>\n");
    return 2;
  }
  const fs::path source = argv[argc - 2];
  const fs::path out = argv[argc - 1];

  // Bundle name -> its documents, both in name order, so that the bytes do not depend on the
  // order the file system lists them in.
  std::map<std::string, std::vector<fs::path>> bundles;
  for (const auto& entry : fs::directory_iterator(source)) {
    if (!entry.is_directory()) continue;
    std::vector<fs::path>& files = bundles[entry.path().filename().string()];
    for (const auto& file : fs::directory_iterator(entry.path())) {
      if (file.is_regular_file() && file.path().extension() == ".json") files.push_back(file.path());
    }
    std::sort(files.begin(), files.end());
  }

  std::size_t graphs = 0;
  for (const auto& [bundle, files] : bundles) {
    packing::BundleBuilder builder;
    for (const fs::path& file : files) {
      const std::string name = file.stem().string();
      const std::string blueprint = bundle + "/" + name;
      const std::vector<std::uint8_t> text = ReadFile(file);
      const nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
      const std::string problem = CheckDocument(doc, blueprint);
      if (!problem.empty()) {
        std::fprintf(stderr, "graphpack: %s: %s\n", file.string().c_str(), problem.c_str());
        return 1;
      }
      builder.Add(name, json ? packing::Gzip(text) : nlohmann::json::to_bson(doc));
      ++graphs;
    }
    const fs::path target = out / ("data_" + bundle);
    if (!WriteFile(target, builder.Build())) {
      std::fprintf(stderr, "graphpack: cannot write %s\n", target.string().c_str());
      return 1;
    }
  }
  std::printf("graphpack: %zu graphs in %zu bundles -> %s\n", graphs, bundles.size(), out.string().c_str());
  return 0;
}
