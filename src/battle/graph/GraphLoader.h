// Where graph files come from and how they are read. `GraphLoader` holds the
// one file provider (the game's reads the data bundle manager: the graph
// bundles, by the bundle index only); `JSONSerializer` reads a file into a
// graph, as JSON text or, with flag bit 16, as BSON, caching each parsed
// document by file name under one lock, and writes a graph back as its
// document (`Serialize`); its JSON system (`IGraphJsonSystem`, the game's is
// `RTGraphJsonSystem`) makes a graph from a file name as the hosting asks for it.
//
//   battle::graph::GraphLoader::SetProvider(std::make_shared<battle::graph::BundleGraphLoader>(files));
//   auto fsm = battle::graph::RTGraphJsonSystem().LoadJson(nullptr, "Hero01/Skill1", 1);
//   std::string text = battle::graph::JSONSerializer::Serialize(*fsm);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {
class BundleFilesManager;
}

namespace battle::graph {

class FSM;
class Graph;

class IGraphLoader {
 public:
  virtual ~IGraphLoader() = default;
  // Throws std::runtime_error for a file it cannot give.
  virtual std::vector<std::uint8_t> GetFileContent(std::string_view name) = 0;
  virtual bool Contains(std::string_view name) = 0;
  virtual bool UseBin() = 0;
};

class GraphLoader {
 public:
  static void SetProvider(std::shared_ptr<IGraphLoader> provider);
  static std::shared_ptr<IGraphLoader> Provider();
  // False without a provider.
  static bool Contains(std::string_view name);
  static bool UseBin();
  static std::vector<std::uint8_t> GetFileContent(std::string_view name);
  // The content decoded as UTF-8 text.
  static std::string GetJson(std::string_view name);
};

// The game's provider: files of the data bundle manager, the graph bundles
// reached by the folder part of a name ("Hero01/Skill1" is file "Skill1" of
// bundle "Hero01"). JSON files in bundles are gzip-compressed, BSON files not. In the loose-folder
// mode a graph is its JSON document under the folder's "Blueprints" ("Hero01/Skill1.json").
class BundleGraphLoader final : public IGraphLoader {
 public:
  explicit BundleGraphLoader(data::BundleFilesManager& files) : files_(files) {}
  std::vector<std::uint8_t> GetFileContent(std::string_view name) override;
  bool Contains(std::string_view name) override;
  bool UseBin() override;

 private:
  data::BundleFilesManager& files_;
};

// Makes graphs from files and, where the system writes files, files from graphs.
class IGraphJsonSystem {
 public:
  virtual ~IGraphJsonSystem() = default;
  // A graph for `name`, read into `loader` (a new FSM when null).
  virtual std::unique_ptr<FSM> LoadJson(std::unique_ptr<FSM> loader, const std::string& name, std::int32_t select) = 0;
  // Writes `graph` as the file `name` of the folder; the written text, or none when nothing is written.
  virtual std::optional<std::string> SaveJson(Graph& graph, const std::string& name, std::int32_t select) = 0;
  // The folder SaveJson writes into.
  virtual void SetJsonFolder(const std::string& folder) = 0;
};

class JSONSerializer {
 public:
  // Flag bits: 8 a thread clone, 16 the binary (BSON) form.
  static constexpr std::int32_t kThreadCloneFlag = 8;
  static constexpr std::int32_t kBsonFlag = 16;

  // Reads `fileName` through the GraphLoader into `graph`. False (graph
  // empty, `_haltSerialization` set, the reason logged) for an empty name, a
  // file that cannot be read or parsed, a document of another graph type or
  // one the reader refuses.
  static bool Deserialize(Graph& graph, const std::string& fileName, bool validate, std::int32_t flag);
  // Drops the cached documents.
  static void FlushMem();

  // The graph's document as JSON text: Deserialize of that text gives the same graph.
  static std::string Serialize(Graph& graph);
  // The JSON system the hosting loads graphs through (null until one is installed).
  static void SetJsonSystemProvider(std::shared_ptr<IGraphJsonSystem> provider);
  static std::shared_ptr<IGraphJsonSystem> JsonSystem();
  // Through the installed system; none without one.
  static std::optional<std::string> SaveJson(Graph& graph, const std::string& name, std::int32_t select);
  static void SetJsonFolder(const std::string& folder);
};

class RTGraphJsonSystem final : public IGraphJsonSystem {
 public:
  // Whether graph files are BSON: false until the client parameters are applied.
  static bool FSMUseBson;

  // A graph for `name` (a new FSM when `loader` is null): empty when the name
  // is empty or the loader has no such file (logged), else read from the file.
  std::unique_ptr<FSM> LoadJson(std::unique_ptr<FSM> loader, const std::string& name, std::int32_t select) override;
  // The running game writes no graph files: nothing is written and none is returned.
  std::optional<std::string> SaveJson(Graph& graph, const std::string& name, std::int32_t select) override;
  void SetJsonFolder(const std::string& folder) override;
};

}  // namespace battle::graph
