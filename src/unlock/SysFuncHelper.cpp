/*
 * Keeps the feature handlers in one process-wide registry: a list that owns them and a dictionary
 * from key to the same objects. Look-ups by id, name or row end in one of two functions that find
 * or make the handler, give it its row and refresh it once its configuration is loaded. A listener
 * on the SystemUnlock table moves handlers to the new rows around a reload, because they point
 * into the table's storage. Red-point queries by id go through the look-ups and so may create
 * handlers; the group queries only scan the list.
 */
#include "unlock/SysFuncHelper.h"

#include <algorithm>
#include <unordered_map>

#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "data/params/Unlock.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncFrameNode.h"
#include "unlock/UnlockServices.h"

namespace unlock {

namespace detail_SysFuncHelper {

// The transparent hash, paired with std::equal_to<>, lets the dictionary be searched with a
// string_view without building a std::string.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The list holds the ownership and the dictionary borrows raw pointers from it, so both must be
// filled and cleared together.
struct Registry {
  std::vector<SysFuncHelper::Handler> list;
  std::unordered_map<std::string, DefaultSysFunc*, StringHash, std::equal_to<>> dict;
};

Registry& Handlers() {
  static Registry registry;
  return registry;
}

// Built on the first call, so a Register that runs during static initialisation finds the map
// ready.
std::map<std::string, SysFuncImplAttribute::Factory, std::less<>>& Classes() {
  static std::map<std::string, SysFuncImplAttribute::Factory, std::less<>> classes;
  return classes;
}

std::shared_ptr<DefaultSysFunc> Make(const SysFuncImplAttribute::Factory* factory) {
  // The handlers' marks last one frame in every scene, not only where the home node steps them.
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<SysFuncFrameNode>();
  // A null factory pointer, an empty factory and a factory that returns null all end in a plain
  // DefaultSysFunc, so callers can use the result unchecked.
  std::shared_ptr<DefaultSysFunc> made = factory && *factory ? (*factory)() : nullptr;
  return made ? made : std::make_shared<DefaultSysFunc>();
}

std::shared_ptr<DefaultSysFunc> Shared(DefaultSysFunc* handler) { return handler ? handler->shared_from_this() : nullptr; }

// The handlers whose rows belong to the SystemUnlock table's load being replaced: they are
// pointed at the row of the same name once the new rows are in (none when it is gone).
std::vector<DefaultSysFunc*>& Detached() {
  static std::vector<DefaultSysFunc*> detached;
  return detached;
}

// Runs in two passes: with replaced false it notes the handlers whose row lies in the current
// array, and with true it looks their keys up in the new rows. The old row pointers are not read
// in the second pass.
void OnSystemUnlockRows(const config::SystemUnlockTable& table, bool replaced) {
  Registry& r = Handlers();
  if (!replaced) {
    const auto& rows = table.RawData();
    if (rows.empty()) return;
    const config::SystemUnlock* first = rows.data();
    const config::SystemUnlock* last = first + rows.size();
    for (const auto& handler : r.list) {
      const config::SystemUnlock* row = handler ? handler->Config() : nullptr;
      // std::less orders unrelated pointers too, so a handler holding an activity entry's record
      // can be compared and simply falls outside the range [first, last).
      if (row != nullptr && std::less_equal<>{}(first, row) && std::less<>{}(row, last)) {
        Detached().push_back(handler.get());
      }
    }
    return;
  }
  std::vector<DefaultSysFunc*> detached = std::move(Detached());
  Detached().clear();
  for (const auto& [key, handler] : r.dict) {
    if (std::ranges::find(detached, handler) == detached.end()) continue;
    handler->Assign(table.Get(key));
  }
}

// Installed when the library loads: the table calls it around every reload.
const bool kListening = (config::SystemUnlockTable::rowsListener = &OnSystemUnlockRows, true);

void Add(const std::string& key, std::shared_ptr<DefaultSysFunc> handler) {
  Registry& r = Handlers();
  // The raw pointer is taken before the move on the next line empties the shared_ptr.
  r.dict.emplace(key, handler.get());
  r.list.push_back(std::move(handler));
}

}  // namespace detail_SysFuncHelper

namespace FH = detail_SysFuncHelper;

// Handlers already made keep their class; a replacement affects only those made afterwards.
void SysFuncImplAttribute::Register(const std::string& name, Factory factory) {
  FH::Classes().insert_or_assign(name, std::move(factory));
}

void SysFuncImplAttribute::Register(config::SystemUnlockID id, Factory factory) {
  Register(config::SystemUnlockTable::Instance().GetCacheName(id), std::move(factory));
}

// The pointer leads into the map and stays valid while other names are added, but not past Clear.
const SysFuncImplAttribute::Factory* SysFuncImplAttribute::GetType(std::string_view name) {
  auto& classes = FH::Classes();
  auto it = classes.find(name);
  return it == classes.end() ? nullptr : &it->second;
}

void SysFuncImplAttribute::Clear() { FH::Classes().clear(); }

// This is the live list: making a handler appends to it and may move its storage, so a loop that
// can create handlers needs a copy.
const std::vector<SysFuncHelper::Handler>& SysFuncHelper::List() { return FH::Handlers().list; }

const config::SystemUnlock* SysFuncHelper::SeasonEntry(std::int32_t seasonId, const std::string& name) {
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  const config::ActivitySeason* season = seasons.IsLoaded() ? seasons.Get(seasonId) : nullptr;
  const config::ActivitySystemUnlockTable* entries = season ? season->ActivitySystemUnlockTable() : nullptr;
  const config::ActivitySystemUnlock* entry = entries && entries->IsLoaded() ? entries->Get(name) : nullptr;
  return entry ? &entry->Unlock() : nullptr;
}

DefaultSysFunc* SysFuncHelper::Find(std::string_view key) {
  auto& dict = FH::Handlers().dict;
  auto it = dict.find(key);
  return it == dict.end() ? nullptr : it->second;
}

// A null config leaves an existing handler's row as it is, while a new handler starts without one.
SysFuncHelper::Handler SysFuncHelper::GetFuncImplt(const std::string& key, const config::SystemUnlock* config) {
  DefaultSysFunc* found = Find(key);
  if (!found) {
    Handler made = FH::Make(SysFuncImplAttribute::GetType(key));
    made->Assign(config);
    found = made.get();
    FH::Add(key, std::move(made));
  } else if (config != nullptr && found->Config() != config) {
    found->Assign(config);  // the row of a later load of the table
  }
  if (found->IsConfigLoaded()) found->RefreshState();
  return FH::Shared(found);
}

SysFuncHelper::Handler SysFuncHelper::GetFuncImplt(const config::SystemUnlock* config) {
  if (!config) return nullptr;
  return GetFuncImplt(config->Name, config);
}

SysFuncHelper::Handler SysFuncHelper::GetFuncImplt(std::string_view sysFuncName) {
  return GetFuncImplt(config::SystemUnlockTable::Instance().Get(std::string(sysFuncName)));
}

SysFuncHelper::Handler SysFuncHelper::GetFuncImplt(config::SystemUnlockID id, std::int32_t seasonId) {
  const config::SystemUnlockTable& table = config::SystemUnlockTable::Instance();
  const std::string& name = table.GetCacheName(id);
  // The SystemUnlock table wins; season entries are consulted only when it has no row of that
  // name.
  if (const config::SystemUnlock* row = table.Get(name)) return GetFuncImplt(row);
  const std::int32_t season = seasonId != 0 ? seasonId : UnlockServices::Get().ActivitySeasonId();
  const config::ActivitySeason* seasonRow = config::ActivitySeasonTable::Instance().Get(season);
  if (!seasonRow) return nullptr;
  const config::ActivitySystemUnlockTable* entries = seasonRow->ActivitySystemUnlockTable();
  if (!entries) return nullptr;
  const config::ActivitySystemUnlock* entry = entries->Get(name);
  if (!entry) return nullptr;
  return GetFuncImplt(*entry, seasonId);
}

SysFuncHelper::Handler SysFuncHelper::GetFuncImplt(const config::ActivitySystemUnlock& config, std::int32_t seasonId) {
  // The season is part of the key, so entry Draw in seasons 12 and 13 gets two handlers, Draw12
  // and Draw13.
  return GetFuncImpltReAssign(config.Name + std::to_string(seasonId), &config.Unlock(),
                              SysFuncImplAttribute::GetType(SysFuncImplAttribute::kActivityDefault), seasonId);
}

SysFuncHelper::Handler SysFuncHelper::GetFuncImplt(const config::ActivitySystemUnlock& config,
                                                   const SysFuncImplAttribute::Factory* defaultType, const std::string& newKey) {
  return GetFuncImpltReAssign(config.Name + newKey, &config.Unlock(), defaultType, 0);
}

// Unlike the look-up by key, this assigns config on every call, even when it is null, and also
// starts the configuration load.
SysFuncHelper::Handler SysFuncHelper::GetFuncImpltReAssign(const std::string& key, const config::SystemUnlock* config,
                                                           const SysFuncImplAttribute::Factory* defaultType,
                                                           std::int32_t seasonId) {
  DefaultSysFunc* found = Find(key);
  if (!found) {
    // A class registered for the row's own name takes precedence over defaultType.
    const SysFuncImplAttribute::Factory* type = config ? SysFuncImplAttribute::GetType(config->Name) : nullptr;
    Handler made = FH::Make(type ? type : defaultType);
    // The season is set once, at creation, and before the row is assigned and the load starts, so
    // the handler already knows it in both steps.
    if (auto* act = dynamic_cast<IActivitySysFunc*>(made.get()); act && seasonId != 0) act->SetActParam(seasonId, 0, 0);
    found = made.get();
    FH::Add(key, std::move(made));
  }
  found->Assign(config);
  // A record of the season's own entry table is looked up again by season and name on each use,
  // so a reload of the season's entries is read afresh; a record from elsewhere is kept.
  if (config && seasonId != 0 && SeasonEntry(seasonId, config->Name) == config) found->AssignEntry(seasonId, config->Name);
  // Loading comes before the check below, so a load that finishes at once is refreshed within the
  // same call.
  found->LoadConfig(data::ClientParameterFields::ActivityForceLoadConfig);
  if (found->IsConfigLoaded()) found->RefreshState();
  return FH::Shared(found);
}

// A handler still held elsewhere outlives this, but the next look-up of its key makes a new one.
// The detached list is emptied too, since its raw pointers could otherwise outlive their handlers.
void SysFuncHelper::ClearALL() {
  FH::Registry& r = FH::Handlers();
  FH::Detached().clear();
  r.dict.clear();
  r.list.clear();
}

void SysFuncHelper::FireClick(config::SystemUnlockID id) {
  // Find makes nothing, so a click on an id whose handler was never requested does nothing.
  if (DefaultSysFunc* handler = Find(config::SystemUnlockTable::Instance().GetCacheName(id))) handler->FireAction();
}

bool SysFuncHelper::CheckRedpointTrigger(config::SystemUnlockID id) {
  Handler handler = GetFuncImplt(id, 0);
  return handler && handler->RedPointDirty();
}

bool SysFuncHelper::CheckRedpointTrigger(std::span<const config::SystemUnlockID> list) {
  // The scan stops at the first hit, so handlers for the ids after it are not looked up or made.
  return std::ranges::any_of(list, [](config::SystemUnlockID id) { return CheckRedpointTrigger(id); });
}

bool SysFuncHelper::CheckGroupRedpointTrigger(std::span<const std::int32_t> groupIDs) {
  if (groupIDs.empty()) return false;
  for (const SysFuncHelper::Handler& handler : FH::Handlers().list) {
    const config::SystemUnlock* row = handler->Config();
    if (!row || !handler->RedPointDirty()) continue;
    for (std::int32_t g : groupIDs) {
      // One shared group is enough: a row in groups {1, 4} answers a query for {4, 9}.
      if (std::ranges::find(row->LayoutGroup, g) != row->LayoutGroup.end()) return true;
    }
  }
  return false;
}

bool SysFuncHelper::GetRedpointValue(config::SystemUnlockID id, std::int32_t seasonId) {
  Handler handler = GetFuncImplt(id, seasonId);
  // When the look-up yields nothing, for instance because a reload dropped the row, a handler made
  // earlier under that name is still asked.
  DefaultSysFunc* h = handler ? handler.get() : Find(config::SystemUnlockTable::Instance().GetCacheName(id));
  return h && h->RedPointValue();
}

bool SysFuncHelper::GetRedpointValue(std::span<const config::SystemUnlockID> list, std::int32_t seasonId) {
  return std::ranges::any_of(list, [seasonId](config::SystemUnlockID id) { return GetRedpointValue(id, seasonId); });
}

bool SysFuncHelper::GetGroupRedpointValue(std::span<const std::int32_t> groupIDs) {
  if (groupIDs.empty()) return false;
  for (const SysFuncHelper::Handler& handler : FH::Handlers().list) {
    const config::SystemUnlock* row = handler->Config();
    // Activity handlers are left out here, though the trigger query above counts them: a red
    // activity button in group 2 does not make {2} true.
    if (!row || !handler->RedPointValue() || dynamic_cast<const IActivitySysFunc*>(handler.get()) != nullptr) continue;
    for (std::int32_t g : groupIDs) {
      if (std::ranges::find(row->LayoutGroup, g) != row->LayoutGroup.end()) return true;
    }
  }
  return false;
}

}  // namespace unlock
