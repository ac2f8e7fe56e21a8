/*
 * Turns a graph's name into a filled graph object and holds the exchangeable providers behind
 * that. RTGraphJsonSystem::LoadJson asks the installed loader whether the name exists, then has
 * JSONSerializer fetch the bytes, parse them and read the document into the graph. Parsed
 * documents are kept in a cache shared by the whole process, so later loads of a name skip the
 * fetch and the parse until FlushMem. A provider has to be set before content is requested,
 * because GetFileContent throws without one, whereas the yes-or-no questions just answer false.
 */
#include "battle/graph/GraphLoader.h"

#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "battle/graph/Graph.h"
#include "battle/graph/GraphReader.h"
#include "battle/graph/GraphWriter.h"
#include "battle/graph/ProviderSlot.h"
#include "battle/graph/TaskRegistry.h"
#include "core/Log.h"
#include "data/BundleFilesManager.h"

namespace battle::graph {

namespace detail_GraphLoader {

// The slot is a function-local static, built on first use, so a provider can be set during static
// initialisation of another source file without depending on the order.
ProviderSlot<IGraphLoader>& Slot() {
  static ProviderSlot<IGraphLoader> slot;
  return slot;
}

ProviderSlot<IGraphJsonSystem>& JsonSystemSlot() {
  static ProviderSlot<IGraphJsonSystem> slot;
  return slot;
}

// The lock guards the map and not the documents. These are const and shared, so a reader can go on
// using one after it has released the lock.
struct DocumentCache {
  std::mutex lock;
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> documents;
};
DocumentCache& Cache() {
  static DocumentCache cache;
  return cache;
}

// The file of graph `name` in the manager: a bundle stores it under its name, the loose folder as
// the document the graph editor writes ("Hero08/FrostShot" is "Blueprints/Hero08/FrostShot.json").
std::string GraphFileName(const data::BundleFilesManager& files, std::string_view name) {
  constexpr std::string_view kDocument = ".json";
  // The size is compared first because the subtraction is unsigned and would wrap round for names
  // shorter than the suffix.
  const bool hasSuffix = name.size() >= kDocument.size() && name.substr(name.size() - kDocument.size()) == kDocument;
  if (files.UseBin() || name.empty() || hasSuffix) return std::string(name);
  return std::string(name) + std::string(kDocument);
}

}  // namespace detail_GraphLoader

// ---- GraphLoader -------------------------------------------------------------

void GraphLoader::SetProvider(std::shared_ptr<IGraphLoader> provider) { detail_GraphLoader::Slot().Set(std::move(provider)); }

std::shared_ptr<IGraphLoader> GraphLoader::Provider() { return detail_GraphLoader::Slot().Get(); }

bool GraphLoader::Contains(std::string_view name) {
  auto p = Provider();
  return p && p->Contains(name);
}

bool GraphLoader::UseBin() {
  auto p = Provider();
  return p && p->UseBin();
}

// Unlike Contains and UseBin, this throws when no provider is set, since an empty result could not
// be told from an empty file. Deserialize catches it and reports a failed read.
std::vector<std::uint8_t> GraphLoader::GetFileContent(std::string_view name) {
  auto p = Provider();
  if (!p) throw std::runtime_error("no graph loader installed");
  return p->GetFileContent(name);
}

std::string GraphLoader::GetJson(std::string_view name) {
  const std::vector<std::uint8_t> bytes = GetFileContent(name);
  return std::string(bytes.begin(), bytes.end());
}

// ---- BundleGraphLoader -------------------------------------------------------

std::vector<std::uint8_t> BundleGraphLoader::GetFileContent(std::string_view name) {
  return files_.GetFileContent(detail_GraphLoader::GraphFileName(files_, name), !RTGraphJsonSystem::FSMUseBson);
}

bool BundleGraphLoader::Contains(std::string_view name) {
  // A graph of a bundle that never loaded is simply not there (the battle reports it once, with
  // the row that names it: FSMManager::GetFSM).
  try {
    return files_.Contains(detail_GraphLoader::GraphFileName(files_, name));
  } catch (const std::exception&) {
    return false;
  }
}

bool BundleGraphLoader::UseBin() { return files_.UseBin(); }

// ---- JSONSerializer ----------------------------------------------------------

void JSONSerializer::FlushMem() {
  auto& cache = detail_GraphLoader::Cache();
  std::lock_guard guard(cache.lock);
  // Only the cache's own references are dropped. A Deserialize that already holds a document
  // finishes with it, and the next one reads the file again.
  cache.documents.clear();
}

// Returns true only when the graph was filled. An empty name returns early and leaves the graph
// untouched; every later failure is logged and sets _haltSerialization.
bool JSONSerializer::Deserialize(Graph& graph, const std::string& fileName, bool validate, std::int32_t flag) {
  (void)validate;
  if (fileName.empty()) return false;
  graph.IsThreadClone = (flag & kThreadCloneFlag) != 0;
  graph._serializedGraph = fileName;
  const TaskRegistry& registry = TaskRegistry::Installed();
  try {
    std::shared_ptr<const nlohmann::json> doc;
    {
      auto& cache = detail_GraphLoader::Cache();
      // The lock is held through reading and parsing, so two threads asking for the same file
      // parse it once; requests for other files wait too. If parsing throws, the guard unlocks and
      // nothing is stored, so the next call tries again.
      std::lock_guard guard(cache.lock);
      if (auto it = cache.documents.find(fileName); it != cache.documents.end()) {
        doc = it->second;
      } else {
        // The cache key is the file name alone, so the flag matters only for a document that is
        // not cached yet.
        if ((flag & kBsonFlag) != 0) {
          doc = std::make_shared<const nlohmann::json>(nlohmann::json::from_bson(GraphLoader::GetFileContent(fileName)));
        } else {
          doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(GraphLoader::GetJson(fileName)));
        }
        cache.documents.emplace(fileName, doc);
      }
    }
    const auto type = doc->is_object() ? doc->find("_type") : doc->end();
    // The checks run in this order because the iterator may be read only once it is known not to
    // be the end, and get<std::string> would throw on another kind of value.
    if (type == doc->end() || !type->is_string() || type->get<std::string>() != graph.graphTypeName()) {
      core::Log::Error("[JSONSerializer] " + fileName + " is not a document of " + graph.graphTypeName());
      graph.ClearContent();
      graph._haltSerialization = true;
      return false;
    }
    std::string error;
    if (!ReadGraphDocument(graph, *doc, registry, error)) {
      core::Log::Error("[JSONSerializer] " + fileName + " refused: " + error);
      graph._haltSerialization = true;
      return false;
    }
    graph._haltSerialization = false;
    return true;
  } catch (const std::exception& e) {
    core::Log::Error("[JSONSerializer] " + fileName + " could not be read: " + e.what());
  }
  // Reached only after an exception, which may have left the graph partly filled, so its content
  // is cleared before the failure is returned.
  graph.ClearContent();
  graph._haltSerialization = true;
  return false;
}

std::string JSONSerializer::Serialize(Graph& graph) { return WriteGraphDocument(graph).dump(); }

void JSONSerializer::SetJsonSystemProvider(std::shared_ptr<IGraphJsonSystem> provider) {
  detail_GraphLoader::JsonSystemSlot().Set(std::move(provider));
}

std::shared_ptr<IGraphJsonSystem> JSONSerializer::JsonSystem() { return detail_GraphLoader::JsonSystemSlot().Get(); }

std::optional<std::string> JSONSerializer::SaveJson(Graph& graph, const std::string& name, std::int32_t select) {
  const std::shared_ptr<IGraphJsonSystem> system = JsonSystem();
  if (!system) return std::nullopt;
  return system->SaveJson(graph, name, select);
}

void JSONSerializer::SetJsonFolder(const std::string& folder) {
  if (const std::shared_ptr<IGraphJsonSystem> system = JsonSystem()) system->SetJsonFolder(folder);
}

// ---- RTGraphJsonSystem -------------------------------------------------------

std::optional<std::string> RTGraphJsonSystem::SaveJson(Graph& graph, const std::string& name, std::int32_t select) {
  (void)graph, (void)name, (void)select;
  // This system has no way to save: it returns nullopt, the same answer JSONSerializer::SaveJson
  // gives when no system is installed.
  return std::nullopt;
}

void RTGraphJsonSystem::SetJsonFolder(const std::string& folder) { (void)folder; }

bool RTGraphJsonSystem::FSMUseBson = false;

std::unique_ptr<FSM> RTGraphJsonSystem::LoadJson(std::unique_ptr<FSM> loader, const std::string& name, std::int32_t select) {
  (void)select;
  // A graph passed in is filled and returned, otherwise a new one is made. The result is therefore
  // never null, whatever happens to the file.
  std::unique_ptr<FSM> graph = loader ? std::move(loader) : std::make_unique<FSM>();
  if (name.empty()) return graph;
  // A missing file is an empty graph; the battle reports it once with the row that names it
  // (FSMManager::GetFSM), so preloads and pool refills stay quiet about it here.
  if (!GraphLoader::Contains(name)) {
    graph->name = name;
    return graph;
  }
  graph->name = name;
  // Both conditions are needed: with FSMUseBson on and a provider whose UseBin is false, the flag
  // stays 2.
  const std::int32_t flag = FSMUseBson && GraphLoader::UseBin() ? 18 : 2;
  JSONSerializer::Deserialize(*graph, name, true, flag);
  return graph;
}

}  // namespace battle::graph
