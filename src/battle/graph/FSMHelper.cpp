/*
 * Keeps parsed graphs ready for reuse in one process-wide state behind one mutex. A graph is read
 * by name, its untouched variables are copied as the board asset, and it is handed out; on return
 * its variables are overwritten from that copy before it enters a pool. Reading happens outside
 * the lock, so a slow parse does not block other threads. The mutex is not recursive, so methods
 * that lock must be called before the caller takes its own guard.
 */
#include "battle/graph/FSMHelper.h"

#include <chrono>
#include <map>
#include <mutex>
#include <vector>

#include "battle/graph/GraphLoader.h"
#include "battle/graph/OwnerFinder.h"
#include "core/HashHelper.h"
#include "core/Log.h"
#include "data/BundleFilesManager.h"
#include "data/params/BattleGraph.h"

namespace battle {

namespace detail_FSMHelper {

// Everything below the mutex is read and written under it. The pools are keyed by the name a
// caller asks for, the assets by the name the graph itself carries. The transparent comparator
// lets both be searched with a string_view without building a string.
struct State {
  std::mutex lock;
  std::map<std::string, std::vector<std::unique_ptr<graph::FSM>>, std::less<>> pools;
  std::map<std::string, std::shared_ptr<const graph::Blackboard>, std::less<>> assets;
  bool enablePoolInBackground = true;
  bool inited = false;
  std::int32_t preLoadCount = 0;
  // The preload pause: its next allowed time (steady ms).
  std::int64_t nextAllowedMs = 0;
};

State& S() {
  // Built on the first call, which the language makes thread-safe, so there is no dependence on
  // static initialisation order.
  static State state;
  return state;
}

std::int64_t NowMs() {
  // The steady clock does not jump when the system time is changed, so the comparison with
  // nextAllowedMs stays valid.
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::shared_ptr<graph::Blackboard> CopyVariables(const graph::Blackboard& from) {
  auto asset = std::make_shared<graph::Blackboard>();
  asset->CopyNewVariableFrom(from);
  return asset;
}

// A graph read through the serializer's installed JSON system (the game's when none is).
std::unique_ptr<graph::FSM> LoadGraph(const std::string& graphName, std::int32_t select) {
  std::unique_ptr<graph::FSM> fsm;
  if (const std::shared_ptr<graph::IGraphJsonSystem> system = graph::JSONSerializer::JsonSystem())
    fsm = system->LoadJson(nullptr, graphName, select);
  else
    fsm = graph::RTGraphJsonSystem().LoadJson(nullptr, graphName, select);
  // A graph that cannot be read becomes an empty one under the requested name. The result is
  // therefore never null, and the callers dereference it unchecked.
  if (!fsm) {
    fsm = std::make_unique<graph::FSM>();
    fsm->name = graphName;
  }
  return fsm;
}

}  // namespace detail_FSMHelper

void FSMHelper::InitEnv() {
  auto& s = detail_FSMHelper::S();
  {
    // The guard ends with this block because the overload called below locks the same mutex;
    // holding it across the call would deadlock.
    std::lock_guard guard(s.lock);
    if (s.inited) return;
  }
  InitEnv(data::BundleFilesManager::Instance());
}

void FSMHelper::InitEnv(data::BundleFilesManager& files) {
  auto& s = detail_FSMHelper::S();
  graph::GraphLoader::SetProvider(std::make_shared<graph::BundleGraphLoader>(files));
  graph::RTGraphJsonSystem::FSMUseBson = data::ClientParameterFields::FSMUseBson;
  graph::JSONSerializer::SetJsonSystemProvider(std::make_shared<graph::RTGraphJsonSystem>());
  OwnerFinder::SetProvider(std::make_shared<BattleOwnerFinder>());
  // The flag is set after the providers are installed, so a thread that sees inited finds them in
  // place. The pools are emptied because their graphs came through the earlier loader.
  std::lock_guard guard(s.lock);
  s.pools.clear();
  s.preLoadCount = 0;
  s.inited = true;
}

// Not a pure query: once the count has reached the limit and the allowed time has come, asking
// sets the count back to 0 and moves the next allowed time on.
bool FSMHelper::CanPreLoad() {
  auto& s = detail_FSMHelper::S();
  std::lock_guard guard(s.lock);
  if (s.preLoadCount < data::ClientParameterFields::PreloadGraphNum) return true;
  const std::int64_t now = detail_FSMHelper::NowMs();
  if (now >= s.nextAllowedMs) {
    s.preLoadCount = 0;
    s.nextAllowedMs = now + data::ClientParameterFields::PreloadGraphMaxCd;
    return true;
  }
  return false;
}

void FSMHelper::PreloadGraphToPool(const std::string& graphName, bool createEmptyOnly) {
  auto& s = detail_FSMHelper::S();
  // Asked before the guard below, since CanPreLoad takes the same lock itself.
  if (!CanPreLoad()) return;
  {
    std::lock_guard guard(s.lock);
    // Cleared by the first pool miss in GetNewGraphFromPool; of the methods here, only
    // ResetProcessState sets it again.
    if (!s.enablePoolInBackground) return;
    if (createEmptyOnly) {
      auto it = s.pools.find(graphName);
      if (it != s.pools.end() && !it->second.empty()) return;
    }
  }
  std::unique_ptr<graph::FSM> fsm = detail_FSMHelper::LoadGraph(graphName, 1);
  SetupBoardAsset(*fsm);
  std::lock_guard guard(s.lock);
  s.pools[graphName].push_back(std::move(fsm));
  if (++s.preLoadCount == data::ClientParameterFields::PreloadGraphNum) s.nextAllowedMs = detail_FSMHelper::NowMs();
}

// Null until a graph of that name has been set up. The asset is shared and const, so holders see
// the same pristine variables.
std::shared_ptr<const graph::Blackboard> FSMHelper::GetBoardAsset(std::string_view graphName) {
  auto& s = detail_FSMHelper::S();
  std::lock_guard guard(s.lock);
  auto it = s.assets.find(graphName);
  return it == s.assets.end() ? nullptr : it->second;
}

// The first graph of a name decides its asset, and the variables are taken as they stand. The call
// must come before the graph runs, or changed values would become the ones later graphs are reset
// to.
void FSMHelper::SetupBoardAsset(const graph::FSM& fsm) {
  if (fsm.name.empty()) return;
  auto& s = detail_FSMHelper::S();
  std::lock_guard guard(s.lock);
  if (s.assets.count(fsm.name) != 0) return;
  s.assets.emplace(fsm.name, detail_FSMHelper::CopyVariables(*fsm.blackboard()));
}

std::unique_ptr<graph::FSM> FSMHelper::GetNewGraphFromPool(const std::string& graphName) {
  auto& s = detail_FSMHelper::S();
  {
    std::lock_guard guard(s.lock);
    // Operator [] leaves an empty pool behind for a new name; PoolCount reports it as 0 like an
    // unknown one.
    auto& pool = s.pools[graphName];
    if (!pool.empty()) {
      std::unique_ptr<graph::FSM> fsm = std::move(pool.back());
      pool.pop_back();
      return fsm;
    }
    // A miss means that graphs are now being read on demand, and this turns further preloading
    // off.
    s.enablePoolInBackground = false;
  }
  std::unique_ptr<graph::FSM> fsm = detail_FSMHelper::LoadGraph(graphName, 0);
  SetupBoardAsset(*fsm);
  return fsm;
}

void FSMHelper::ReturnToPool(const std::string& key, std::unique_ptr<graph::FSM> fsm, bool emptyOnly) {
  if (!fsm) return;
  // The reset uses the graph's own name, not the pool key, because that is how SetupBoardAsset
  // filed the copy. It runs before the guard, as GetBoardAsset locks too.
  if (auto asset = GetBoardAsset(fsm->name)) fsm->blackboard()->OverwriteFrom(*asset, true);
  fsm->blackboard()->UnBind();
  fsm->Clear();
  auto& s = detail_FSMHelper::S();
  std::lock_guard guard(s.lock);
  auto& pool = s.pools[key];
  // With emptyOnly and a graph already pooled, this one is destroyed with the parameter, so a pool
  // of 1 stays at 1.
  if (emptyOnly && !pool.empty()) return;
  pool.push_back(std::move(fsm));
}

std::shared_ptr<GraphOwner> FSMHelper::SetupAsTemplate(const std::string& graphFileName, BattleWorld* agent,
                                                       graph::IUpdateSystem* updateSystem) {
  InitEnv();
  auto owner = std::make_shared<GraphOwner>();
  std::unique_ptr<graph::FSM> fsm = GetNewGraphFromPool(graphFileName);
  fsm->updateSystem = updateSystem;
  // Copied before the move, after which fsm is null; the board asset is looked up by this name.
  const std::string name = fsm->name;
  owner->SetupGraph(std::move(fsm), core::HashHelper::GetHash32(graphFileName), agent, GetBoardAsset(name));
  return owner;
}

std::size_t FSMHelper::PoolCount(std::string_view graphName) {
  auto& s = detail_FSMHelper::S();
  std::lock_guard guard(s.lock);
  auto it = s.pools.find(graphName);
  return it == s.pools.end() ? 0 : it->second.size();
}

bool FSMHelper::EnablePoolInBackground() {
  auto& s = detail_FSMHelper::S();
  std::lock_guard guard(s.lock);
  return s.enablePoolInBackground;
}

std::int32_t FSMHelper::PreLoadCount() {
  auto& s = detail_FSMHelper::S();
  std::lock_guard guard(s.lock);
  return s.preLoadCount;
}

// Goes further than InitEnv: the board assets are dropped as well and preloading is allowed again.
// The installed loader and serializer providers stay until the next InitEnv.
void FSMHelper::ResetProcessState() {
  auto& s = detail_FSMHelper::S();
  std::lock_guard guard(s.lock);
  s.pools.clear();
  s.assets.clear();
  s.enablePoolInBackground = true;
  s.inited = false;
  s.preLoadCount = 0;
  s.nextAllowedMs = 0;
}

}  // namespace battle
