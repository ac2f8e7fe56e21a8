/*
 * Turns a unit and action name into a sprite object with a filled animator. LoadSprite runs
 * LoadFramesImpl, which loads the configuration, replaces missing names, waits for add-on data and
 * atlases and collects the frames; SetupPrefab then hands them to a copy of the template object.
 * The coroutines share one state and use status flags as gates, yielding while another one loads
 * the same thing. Action data hold counted references to their atlases and add-ons and give them
 * back when disposed.
 */
#include "view/model/SpriteHelper.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "config/Anim.h"
#include "config/AnimTable.h"
#include "core/StringConvert.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Renderer.h"
#include "platform/tasks/Delay.h"
#include "view/model/SortLayerHelper.h"
#include "view/model/SpriteAnim.h"

namespace view {

// LoadConfig overwrites this name and Run; ResetAll restores them from literals of its own, which
// must be kept equal to these.
std::string SpriteHelper::Idle = "idle";
std::string SpriteHelper::Run = "walk";
const std::string SpriteHelper::DEFAULT_RES = "default";
bool SpriteHelper::UseDefaultIfNotFound = true;
std::vector<platform::Color> SpriteHelper::Colors;

namespace detail_SpriteHelper {

struct State {
  std::map<std::string, SpriteData, std::less<>> data;
  std::optional<std::map<std::string, SpriteActionGlobalValue, std::less<>>> globalValues;
  platform::Ref<platform::GameObject> tpltSpriteObj;
  std::shared_ptr<platform::AssetHandle> tpltHandle;
  std::shared_ptr<platform::Material> tpltMat;
  bool loadingConfig = false;
  // Set after a failed load too, so frame loads do not request the configuration again before
  // ResetAll.
  bool loadedConfig = false;
  // Which data's frame load waits for which add-on data's, to find cycles.
  std::unordered_map<const SpriteActionData*, const SpriteActionData*> waitsOn;
};

// A function-local static is built at its first use, so callers do not depend on the order in
// which static objects of different files are initialised.
State& S() {
  static State state;
  return state;
}

std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>>& Atlases() {
  static std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases;
  return atlases;
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
  // hence the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The pool's hold on one action data: dropping it (the pool disposing its
// handles) disposes the data.
class SpriteDataAssetHandle final : public platform::AssetHandle {
 public:
  // The base class is initialised before data_, so rawUnit is read while `data` still holds the
  // object; the move comes afterwards.
  explicit SpriteDataAssetHandle(std::shared_ptr<SpriteActionData> data)
      : AssetHandle({}, "sprite:" + data->rawUnit, std::shared_ptr<const platform::AssetObject>()), data_(std::move(data)) {}
  ~SpriteDataAssetHandle() override {
    if (data_) data_->Dispose();
  }

 private:
  std::shared_ptr<SpriteActionData> data_;
};

// Following the waits from `addOn` reaches `data`: waiting would never end.
bool WouldCycle(const SpriteActionData* data, const SpriteActionData* addOn) {
  const auto& waits = S().waitsOn;
  // Example: A adds B and B adds A. A is loading and waits on B; when B is about to wait on A, the
  // walk goes from A to B, meets `data` and returns true. Data that adds itself is found at the
  // first step. The walk ends because a wait that would close a ring is never entered in the map.
  for (const SpriteActionData* at = addOn; at;) {
    if (at == data) return true;
    auto it = waits.find(at);
    at = it == waits.end() ? nullptr : it->second;
  }
  return false;
}

}  // namespace detail_SpriteHelper

// ---- atlases ----

SpriteAtlas::SpriteAtlas(std::string address) : atlas(std::move(address)) {
  int id = 0;
  // An atlas whose name yields no sorting layer is put on layer 0.
  layer = SortLayerHelper::TryParse(atlas, id) ? id : 0;
}

platform::Task<std::shared_ptr<SpriteAtlas>> SpriteAtlas::LoadAtlas(std::shared_ptr<platform::Material> tpltMat) {
  // Keeps the atlas alive across the waits below. shared_from_this needs the atlas to be owned by
  // a shared_ptr already, as GetAtlas sees to.
  std::shared_ptr<SpriteAtlas> self = shared_from_this();
  while (self->isLoading) co_await platform::Yield();
  // The flag is set after a failed load as well, so later callers return at once and have to ask
  // Succeeded(). DropHandles clears it, which lets the next call load again.
  if (self->hasOperation_) co_return self;
  self->isLoading = true;
  // Makes up to three attempts; a handle that came back invalid is released before the next one.
  for (int attempt = 0; attempt < 3; ++attempt) {
    ++self->loadRequests_;
    platform::Task<std::shared_ptr<platform::AssetHandle>> load = platform::LoadAssetAsync(self->atlas);
    std::shared_ptr<platform::AssetHandle> handle = co_await load;
    if (handle && handle->IsValid()) {
      self->operation_ = std::move(handle);
      break;
    }
    if (handle) handle->Release();
  }
  self->hasOperation_ = true;
  if (!self->sharedMaterial) {
    // Each atlas gets a Material object of its own, copied from the template's, or a plain sprite
    // material when there is no template.
    self->sharedMaterial = std::make_shared<platform::Material>(tpltMat ? *tpltMat : platform::Material("spriteMat"));
  }
  self->isLoading = false;
  co_return self;
}

std::shared_ptr<const platform::Sprite> SpriteAtlas::GetSprite(const std::string& name) {
  if (!Succeeded()) return nullptr;
  auto it = spriteHandles_.find(name);
  if (it == spriteHandles_.end()) {
    std::shared_ptr<platform::AssetHandle> handle = platform::AssetManager::Current().LoadSprite(atlas, name);
    // A null handle is stored too, so a sprite that was not found is not looked up again until
    // DropHandles empties the map.
    it = spriteHandles_.emplace(name, std::move(handle)).first;
  }
  return it->second ? it->second->As<platform::Sprite>() : nullptr;
}

void SpriteAtlas::DropHandles() {
  for (auto& [name, handle] : spriteHandles_) {
    if (handle) handle->Release();
  }
  spriteHandles_.clear();
  if (operation_) operation_->Release();
  operation_.reset();
  hasOperation_ = false;
}

// Only the last reference frees anything. The atlas object itself stays in the table and can be
// loaded again through LoadAtlas.
void SpriteAtlas::Release() {
  --refCount;
  if (refCount > 0) return;
  sharedMaterial.reset();
  isLoading = false;
  DropHandles();
}

// Drops the handles however many references are still counted. Unlike Release it keeps
// sharedMaterial, which the next LoadAtlas then reuses.
void SpriteAtlas::Unload() {
  isLoading = false;
  refCount = 0;
  DropHandles();
}

std::shared_ptr<SpriteAtlas> SpriteAtlasHelper::GetAtlas(const std::string& atlas) {
  auto& atlases = detail_SpriteHelper::Atlases();
  auto it = atlases.find(atlas);
  if (it == atlases.end()) it = atlases.emplace(atlas, std::make_shared<SpriteAtlas>(atlas)).first;
  return it->second;
}

void SpriteAtlasHelper::UnloadAll() {
  for (auto& [address, atlas] : detail_SpriteHelper::Atlases()) atlas->Unload();
}

// ---- action data ----

void SpriteActionData::AddResHandle(const std::shared_ptr<ResHandle>& op) {
  // Each handle is held and counted once per data, even when many cells use the same atlas,
  // because Dispose releases each entry once.
  if (!op || std::find(ops.begin(), ops.end(), op) != ops.end()) return;
  op->AddRef();
  ops.push_back(op);
}

void SpriteActionData::Release() {
  --refCount;
  if (refCount <= 0) Dispose();
}

// May run more than once: a second call finds no prefab and no held handles. The status goes back
// to None, so the same data can be loaded again.
void SpriteActionData::Dispose() {
  refCount = 0;
  layerID = 0;
  frames.clear();
  status = LoadStatus::None;
  if (platform::GameObject* go = prefab.Get()) platform::Object::Destroy(go);
  prefab = nullptr;
  sharedMat.reset();
  // Releasing may dispose add-on data that releases further: work on a copy.
  std::vector<std::shared_ptr<ResHandle>> held = std::move(ops);
  ops.clear();
  for (auto& op : held) op->Release();
}

std::shared_ptr<platform::AssetHandle> SpriteActionData::PoolHandle() {
  // The data keeps only a weak reference to its handle while the handle owns the data; a strong
  // one here would form a ring that never frees itself. Callers share one handle as long as
  // somebody holds it.
  if (auto held = poolHandle_.lock()) return held;
  auto handle = std::make_shared<detail_SpriteHelper::SpriteDataAssetHandle>(shared_from_this());
  poolHandle_ = handle;
  return handle;
}

// ---- SpriteHelper ----

const std::shared_ptr<platform::Material>& SpriteHelper::TpltMat() { return detail_SpriteHelper::S().tpltMat; }

platform::Task<> SpriteHelper::LoadConfig() {
  auto& s = detail_SpriteHelper::S();
  // Guards only against an overlapping call, which returns at once without waiting. Callers have
  // to check loadedConfig first, since another full run would append the actions to the configs
  // again.
  if (s.loadingConfig) co_return;
  s.loadingConfig = true;
  const std::string address = "SpriteConfig";
  platform::Task<std::shared_ptr<platform::AssetHandle>> load = platform::LoadAssetAsync(address);
  std::shared_ptr<platform::AssetHandle> handle = co_await load;
  std::shared_ptr<const SpriteConfig> config = handle ? handle->As<SpriteConfig>() : nullptr;
  if (!config) {
    platform::Debug::LogError("[SpriteHelper] the sprite configuration \"SpriteConfig\" could not be loaded");
  } else {
    Idle = config->defaultActionName;
    Run = config->default2ActionName;
    Colors = config->colors;
    s.globalValues.emplace();
    for (const auto& value : config->globalValues) {
      // emplace keeps the first value of an action; a duplicate is logged and ignored.
      if (!s.globalValues->emplace(value.action, value).second) {
        platform::Debug::LogError("[SpriteHelper] the global value of " + value.action + " is configured twice");
      }
    }
    // The action is copied into the unit's list, so that the asset handle can be released below.
    for (const auto& action : config->actions) GetSpriteData(action.unit).configs.push_back(action);
  }
  s.loadingConfig = false;
  s.loadedConfig = true;
  if (handle) handle->Release();
  LoadTplt();
}

void SpriteHelper::LoadTplt() {
  auto& s = detail_SpriteHelper::S();
  // Does nothing while the template object exists, so GetSpriteObj can call this before each copy.
  if (s.tpltSpriteObj.Get()) return;
  auto& assets = platform::AssetManager::Current();
  std::shared_ptr<platform::AssetHandle> handle;
  if (assets.IsRegistered("tpltSpriteObj")) handle = assets.LoadTemplate("tpltSpriteObj");
  if (!handle || !handle->Template()) {
    throw std::runtime_error("[SpriteHelper] the sprite template object tpltSpriteObj is not among the built-in resources");
  }
  s.tpltHandle = handle;
  s.tpltSpriteObj = handle->Template();
  auto* renderer = handle->Template()->GetComponentInChildren<platform::SpriteRenderer>(true);
  s.tpltMat = renderer ? renderer->SharedMaterial() : nullptr;
  if (!s.tpltMat) {
    // The built-in sprite material.
    s.tpltMat = std::make_shared<platform::Material>("spriteMat");
    // Puts the fallback material on the template's renderer as well, so that the template and
    // TpltMat() refer to the same one.
    if (renderer) renderer->SetSharedMaterial(s.tpltMat);
  }
}

platform::GameObject* SpriteHelper::GetSpriteObj(const std::string& name) {
  LoadTplt();
  platform::GameObject* copy = platform::GameObject::Instantiate(*detail_SpriteHelper::S().tpltSpriteObj.Get());
  copy->SetName(name);
  return copy;
}

// Creates an empty entry for an unknown unit. From then on Contain(unit) is true even though the
// unit has no configured action. The reference stays valid while other units are added, as map
// nodes do not move.
SpriteData& SpriteHelper::GetSpriteData(const std::string& unit) { return detail_SpriteHelper::S().data[unit]; }

bool SpriteHelper::Contain(const std::string& unit) { return detail_SpriteHelper::S().data.count(unit) != 0; }

bool SpriteHelper::Contain(const std::string& unit, const std::string& action) {
  return GetActionConfig(unit, action) != nullptr;
}

bool SpriteHelper::CanFallbackUnit() { return UseDefaultIfNotFound && Contain(DEFAULT_RES); }

// The result points into the unit's configs vector, so adding a config can leave it dangling; do
// not keep it across a wait.
const SpriteSeqAction* SpriteHelper::GetActionConfig(const std::string& unit, const std::string& action) {
  auto& data = detail_SpriteHelper::S().data;
  auto it = data.find(unit);
  if (it == data.end()) return nullptr;
  for (const auto& config : it->second.configs) {
    if (config.action == action) return &config;
  }
  return nullptr;
}

std::shared_ptr<SpriteActionData> SpriteHelper::GetActionData(const std::string& unit, const std::optional<std::string>& action) {
  SpriteData& data = GetSpriteData(unit);
  for (const auto& d : data.actionDatas) {
    // Matches the action as it was requested, since Fallback may rewrite `action`. \"Walk\" and
    // \"walk\" therefore get separate data, and so do no action and an empty one.
    if (d->rawAction == action) return d;
  }
  auto created = std::make_shared<SpriteActionData>();
  created->rawUnit = created->unit = unit;
  created->rawAction = created->action = action;
  data.actionDatas.push_back(created);
  return created;
}

const SpriteActionGlobalValue* SpriteHelper::GetActionGlobalValue(const std::string& action) {
  auto& values = detail_SpriteHelper::S().globalValues;
  if (!values) return nullptr;
  auto it = values->find(action);
  return it == values->end() ? nullptr : &it->second;
}

// Looks the row up by the unit and action that Fallback has settled on, not by the requested ones;
// the first matching row wins.
const config::Anim* SpriteHelper::GetAnimConfig(const SpriteActionData& data) {
  const std::string action = data.action.value_or("");
  for (const config::Anim* row : config::AnimTable::Instance().GetRecords(data.unit)) {
    if (row && row->Action == action) return row;
  }
  return nullptr;
}

// Prefers the Idle action, then Run, and takes the first configured action only if `pickFirst` is
// set. A unit without configs gives no action.
std::optional<std::string> SpriteHelper::GetFallbackAction(const std::string& unit, bool pickFirst) {
  auto& data = detail_SpriteHelper::S().data;
  auto it = data.find(unit);
  if (it == data.end() || it->second.configs.empty()) return std::nullopt;
  for (const auto& config : it->second.configs) {
    if (config.action == Idle) return config.action;
  }
  for (const auto& config : it->second.configs) {
    if (config.action == Run) return config.action;
  }
  if (pickFirst) return it->second.configs.front().action;
  return std::nullopt;
}

// Rewrites both names in place to something that is configured. A missing unit becomes the default
// unit if that is allowed and present; a missing action becomes one of the unit's own; a unit with
// no actions at all ends as the default unit with Idle. That last pair is not checked here, so
// LoadFramesImpl looks the config up once more.
LoadStatus SpriteHelper::Fallback(std::string& unit, std::optional<std::string>& action) {
  bool substituted = false;
  if (!Contain(unit)) {
    if (!CanFallbackUnit()) {
      platform::Debug::LogError("[SpriteHelper] Not Found  " + unit + " ");
      return LoadStatus::Fail;
    }
    platform::Debug::LogWarning("[SpriteHelper] Not Found  " + unit + " Use default Instead!  ");
    unit = DEFAULT_RES;
    substituted = true;
  }
  const std::string requested = action.value_or("");
  // \"Walk\" is looked up as \"walk\"; `requested` keeps the caller's spelling for the log.
  if (action) action = detail_SpriteHelper::Lower(*action);
  if (!action || action->empty() || !Contain(unit, *action)) {
    action = GetFallbackAction(unit, true);
    if (!action) {
      if (CanFallbackUnit()) {
        platform::Debug::LogWarning("[SpriteHelper] Not Found  " + unit + "'s Anim " + requested + ". Use default Res! ");
        unit = DEFAULT_RES;
        action = Idle;
        return LoadStatus::Instead;
      }
      platform::Debug::LogError("[SpriteHelper] Not Found  " + unit + "'s Anim " + requested + ". Use default Instead! ");
      return LoadStatus::Fail;
    }
  }
  // Only a replaced unit is reported as Instead. Another action of the same unit still counts as
  // Success.
  return substituted ? LoadStatus::Instead : LoadStatus::Success;
}

platform::Task<> SpriteHelper::LoadSpriteFrames(std::shared_ptr<SpriteActionData> data) {
  platform::Task<> load = LoadFramesImpl(data);
  co_await load;
}

platform::Task<> SpriteHelper::LoadFramesImpl(std::shared_ptr<SpriteActionData> data) {
  auto& s = detail_SpriteHelper::S();
  if (!data) co_return;
  // One caller does the loading; the others wait for its result here. Data that is already
  // finished, failed or not, is left alone, so a reload needs the status set back to None first.
  if (data->status != LoadStatus::None) {
    while (data->status == LoadStatus::Loading) co_await platform::Yield();
    co_return;
  }
  data->status = LoadStatus::Loading;
  // If another load has already started the configuration, this call returns at once and the loop
  // below does the waiting.
  if (!s.loadedConfig) co_await LoadConfig();
  while (s.loadingConfig) co_await platform::Yield();

  LoadStatus loadStatus = Fallback(data->unit, data->action);
  if (loadStatus == LoadStatus::Fail) {
    data->status = LoadStatus::Fail;
    co_return;
  }
  const SpriteSeqAction* config = GetActionConfig(data->unit, data->action.value_or(""));
  if (!config) {
    platform::Debug::LogError("$[SpriteHelper] Not Found SpriteFrames " + data->unit + " " + data->action.value_or(""));
    data->status = LoadStatus::Fail;
    co_return;
  }
  // The configuration may grow while we wait: keep our own copy of the cells.
  const std::vector<SpriteSeqFrame> cells = config->frameCells;

  std::shared_ptr<SpriteActionData> addOn;
  if (const config::Anim* row = GetAnimConfig(*data)) {
    data->cfgDuraTime = row->DuraTime;
    // The row's strings are copied before the first wait, and the row is not read after it.
    const std::string addAni = row->AddAni;
    const std::string keyIntervals = row->KeyIntervals;
    if (!addAni.empty()) {
      // No action is named, so the add-on resolves to its unit's Idle, Run or first action.
      addOn = GetActionData(addAni, std::nullopt);
      if (detail_SpriteHelper::WouldCycle(data.get(), addOn.get())) {
        platform::Debug::LogError("[SpriteHelper] add-on cycle: " + data->unit + " " + data->action.value_or("") + " adds " +
                                  addAni + ", which waits for it; the add-on is left out");
        addOn.reset();
      } else {
        // The wait is entered before the add-on starts loading, because WouldCycle has to see it
        // from inside that nested load. It is erased as soon as the add-on is done.
        s.waitsOn[data.get()] = addOn.get();
        platform::Task<> addOnLoad = LoadFramesImpl(addOn);
        co_await addOnLoad;
        s.waitsOn.erase(data.get());
        data->AddResHandle(addOn);
      }
    }
    if (!keyIntervals.empty()) data->intervals = core::StringConvert::To<std::vector<float>>(keyIntervals);
  }

  const std::size_t addOnCount = addOn ? addOn->frames.size() : 0;
  // Own frames come first and add-on frames behind them: 4 cells and an add-on of 2 give 6 slots,
  // with the add-on in 4 and 5. Slots that get no sprite stay null.
  data->frames.assign(addOnCount + cells.size(), nullptr);
  const std::int32_t startIndex = cells.empty() ? 0 : cells.front().index;
  for (const SpriteSeqFrame& cell : cells) {
    std::shared_ptr<SpriteAtlas> atlas = SpriteAtlasHelper::GetAtlas(cell.atlas);
    // Layer and shared material are single values per data: the last cell sets the layer, and the
    // last cell with a stored frame sets the material.
    data->layerID = atlas->layer;
    platform::Task<std::shared_ptr<SpriteAtlas>> atlasLoad = atlas->LoadAtlas(s.tpltMat);
    co_await atlasLoad;
    if (!atlas->Succeeded()) {
      // One failed atlas makes the whole data fail, yet the loop goes on with the remaining cells.
      loadStatus = LoadStatus::Fail;
      data->status = LoadStatus::Fail;
      continue;
    }
    // Slots count from the first cell's index: with a first index of 5, index 7 goes to slot 2.
    // The subtraction is done in 64 bits, since two 32-bit indices can be too far apart for 32.
    const std::int64_t slot = static_cast<std::int64_t>(cell.index) - startIndex;
    if (slot < 0 || slot >= static_cast<std::int64_t>(data->frames.size())) {
      platform::Debug::LogError("[SpriteHelper] error load : " + data->unit + " " + data->action.value_or(""));
      continue;
    }
    data->frames[static_cast<std::size_t>(slot)] = atlas->GetSprite(cell.sprite);
    data->AddResHandle(atlas);
    data->sharedMat = atlas->sharedMaterial;
  }
  if (!cells.empty()) data->firstFrameName = cells.front().sprite;
  for (std::size_t i = 0; i < addOnCount; ++i) {
    data->frames[cells.size() + i] = addOn->frames[i];
  }
  data->status = loadStatus;
}

// Returns null if loading failed. Failed data without a prefab is set back to None below, so each
// new call tries again.
platform::Task<platform::GameObject*> SpriteHelper::LoadSprite(std::shared_ptr<SpriteActionData> data) {
  if (!data) co_return nullptr;
  // A disposed or never loaded data starts again; one loading now is waited for.
  if (!data->prefab.Get() && data->status != LoadStatus::Loading) data->status = LoadStatus::None;
  if (data->status == LoadStatus::Fail || data->status == LoadStatus::Success || data->status == LoadStatus::Instead) {
    co_return data->prefab.Get();
  }
  if (data->status == LoadStatus::None) {
    platform::Task<> frames = LoadSpriteFrames(data);
    co_await frames;
    if (data->status != LoadStatus::Fail) {
      // The object is named after the requested unit, even when the frames come from the default
      // one. The data owns it, and Dispose destroys it.
      if (!data->prefab.Get()) data->prefab = GetSpriteObj(data->rawUnit);
      SetupPrefab(data->prefab.Get(), *data);
    }
  }
  while (data->status == LoadStatus::Loading) co_await platform::Yield();
  co_return data->prefab.Get();
}

void SpriteHelper::SetupPrefab(platform::GameObject* go, const SpriteActionData& data) {
  if (!go) return;
  SpriteAnim* anim = go->GetComponentInChildren<SpriteAnim>(true);
  if (!anim) anim = go->AddComponent<SpriteAnim>();
  platform::SpriteRenderer* renderer = anim->GetComponent<platform::SpriteRenderer>();
  if (renderer) {
    if (!renderer->SharedMaterial()) renderer->SetSharedMaterial(detail_SpriteHelper::S().tpltMat);
    // The atlas material is used only when no action was requested; with a named action the
    // renderer keeps the material it has.
    if (!data.rawAction || data.rawAction->empty()) {
      if (data.sharedMat) renderer->SetSharedMaterial(data.sharedMat);
    }
    anim->spriteRender = renderer;
  }
  anim->action = data.rawAction.value_or("");
  anim->frames = data.frames;
  anim->layerID = data.layerID;
  anim->duraTime = data.cfgDuraTime;
  anim->intervals = data.intervals;
  // The duration comes from the animation row if it is above 0, then from the action's global
  // value, then 1 second. With intervals set, a duration of 0 is left as it is, because the
  // intervals do the timing.
  if (anim->duraTime <= 0 && !anim->intervals) {
    const SpriteActionGlobalValue* global = GetActionGlobalValue(data.action.value_or(""));
    anim->duraTime = global ? global->duraTime : 1.0f;
  }
}

void SpriteHelper::UnloadAll() {
  // The units and their configs stay, so GetActionData can create new data without loading the
  // configuration again.
  for (auto& [unit, data] : detail_SpriteHelper::S().data) data.actionDatas.clear();
}

void SpriteHelper::ResetAll() {
  auto& s = detail_SpriteHelper::S();
  for (auto& [unit, data] : s.data) {
    // Disposed before the maps are cleared, while the atlases are still in their table. An add-on
    // may be disposed here and again through the data that holds it, which Dispose allows.
    for (auto& d : data.actionDatas) d->Dispose();
  }
  s.data.clear();
  s.globalValues.reset();
  s.tpltSpriteObj = nullptr;
  s.tpltHandle.reset();
  s.tpltMat.reset();
  s.loadingConfig = false;
  s.loadedConfig = false;
  s.waitsOn.clear();
  Idle = "idle";
  Run = "walk";
  Colors.clear();
  UseDefaultIfNotFound = true;
  for (auto& [address, atlas] : detail_SpriteHelper::Atlases()) atlas->Unload();
  detail_SpriteHelper::Atlases().clear();
}

}  // namespace view
