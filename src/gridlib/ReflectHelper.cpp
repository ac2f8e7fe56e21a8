/*
 * Keeps the process-wide tables that turn the numbers of cell and extra types into C++ classes,
 * and creates data grids and containers from them. Init fills the tables once through the same
 * Register functions that other callers may use. Creation takes two steps, from number to data
 * class and from data class to factory. One mutex guards all the tables; it is held for a single
 * table access at a time, never while a factory runs.
 */
#include "gridlib/ReflectHelper.h"

#include <atomic>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/engine/Debug.h"

namespace gridlib {

namespace {

// The number-to-class maps and the class-to-factory maps are filled separately, so a number can
// point to a class that has no factory. SchemeMap is keyed by grid type first, then by data class.
struct Registry {
  std::mutex lockOjb;
  std::unordered_map<std::type_index, ReflectHelper::ClassInfo<IDataGrid>> DataGridMap;
  std::unordered_map<std::int32_t, std::type_index> CellTypeToDataMap;
  std::map<std::int32_t, std::unordered_map<std::type_index, std::string>> SchemeMap;
  std::unordered_map<std::type_index, ReflectHelper::ClassInfo<IExtraDataContainer>> ExtraDataContainerMap;
  std::unordered_map<std::int32_t, std::type_index> ExtraTypeToDataMap;
  std::unordered_map<std::int32_t, std::type_index> ExtraSubTypes;
  std::unordered_map<std::int32_t, ExtraConfig> extraConfigDict;
};

// A function-local static is built on first use, and thread-safely, so a registration made during
// static initialisation already finds the tables.
Registry& Tables() {
  static Registry registry;
  return registry;
}

std::once_flag gInitOnce;
std::atomic<bool> IsInitedFlag{false};

// Returns a copy made under the lock, so the result stays valid when another thread replaces the
// entry. The mutex is not recursive: a caller must not already hold it.
template <class Map, class Key>
auto Lookup(const Map& map, const Key& key) -> std::optional<typename Map::mapped_type> {
  std::lock_guard lock(Tables().lockOjb);
  const auto it = map.find(key);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

// Each call below takes the lock itself, so this must run without it.
void SetUp() {
  // The vector shapes (x 1, y 2, z 3) are messages of the file's schema.
  ReflectHelper::RegisterEndLess<EmptyData>(CellDataType::NONE);
  // Each such call fills three tables: the factory, the cell type number and the scheme under
  // GridType::Square.
  ReflectHelper::RegisterDynamic<StaticBlockData>(CellDataType::StaticBlock);
  ReflectHelper::RegisterDynamic<SquareFlowCell>(CellDataType::SquareFlow);
  ReflectHelper::RegisterDynamic<TemplateGrid>(CellDataType::TemplateGrid);

  // 11 to 13 are field numbers of the container base, kept apart from the extra type numbers
  // registered next.
  ReflectHelper::AddExtraSubType<SceneObject>(11);
  ReflectHelper::AddExtraSubType<EvilRoom>(12);
  ReflectHelper::AddExtraSubType<EvilBirth>(13);
  ReflectHelper::RegisterExtraType<SceneObject>(ExtraDataType::SceneObj);
  ReflectHelper::RegisterExtraType<EvilRoom>(ExtraDataType::EvilRoom);
  ReflectHelper::RegisterExtraType<EvilBirth>(ExtraDataType::EvilBirth);

  for (const ExtraDataType t : {ExtraDataType::SceneObj, ExtraDataType::EvilRoom, ExtraDataType::EvilBirth}) {
    ReflectHelper::InitExtraConfig(t, CellType(0), true, true, true);
  }
}

}  // namespace

// Threads that arrive during the first call wait until it ends. Should SetUp throw, the once flag
// stays unset and the next call tries again.
void ReflectHelper::Init() {
  std::call_once(gInitOnce, [] {
    SetUp();
    // Set after SetUp, so a thread that reads true also sees the built-in registrations.
    IsInitedFlag = true;
    platform::Debug::Log("[ReflectHelper]  " + std::to_string(SchemeGridTypeCount()) + " " + std::to_string(DataGridTypeCount()) +
                         " ");
  });
}

bool ReflectHelper::IsInited() { return IsInitedFlag.load(); }

// Counts grid types, not schemes: four data classes registered under Square count as 1.
std::size_t ReflectHelper::SchemeGridTypeCount() {
  std::lock_guard lock(Tables().lockOjb);
  return Tables().SchemeMap.size();
}

std::size_t ReflectHelper::DataGridTypeCount() {
  std::lock_guard lock(Tables().lockOjb);
  return Tables().DataGridMap.size();
}

// Gives null for an unknown number, but the fallback grid for a known number whose class has no
// factory.
std::unique_ptr<IDataGrid> ReflectHelper::CreateDataGridType(CellType cellType) {
  const auto dataType = GetCellType(cellType);
  return dataType ? CreateDataGridType(*dataType) : nullptr;
}

std::unique_ptr<IDataGrid> ReflectHelper::CreateDataGridType(std::type_index dataType) {
  // The factory runs from the copy after the lock is released, so a constructor may use the
  // registry itself.
  if (const auto info = Lookup(Tables().DataGridMap, dataType)) return info->create();
  return std::make_unique<DynamicDataGrid<ICellData>>();
}

std::optional<std::type_index> ReflectHelper::GetCellType(CellType cellType) {
  return Lookup(Tables().CellTypeToDataMap, cellType.mType);
}

// Works as for cell types: null for an unknown number, the fallback container for a class without
// a factory.
std::unique_ptr<IExtraDataContainer> ReflectHelper::CreateExtraDataContainer(ExtraType extraType) {
  const auto dataType = GetExtraType(extraType);
  return dataType ? CreateExtraDataContainer(*dataType) : nullptr;
}

std::unique_ptr<IExtraDataContainer> ReflectHelper::CreateExtraDataContainer(std::type_index dataType) {
  if (const auto info = Lookup(Tables().ExtraDataContainerMap, dataType)) return info->create();
  return std::make_unique<ExtraDataContainer<IExtraData>>();
}

std::optional<std::type_index> ReflectHelper::GetExtraType(ExtraType extraType) {
  return Lookup(Tables().ExtraTypeToDataMap, extraType.mType);
}

std::optional<std::type_index> ReflectHelper::GetExtraSubType(std::int32_t fieldNum) {
  return Lookup(Tables().ExtraSubTypes, fieldNum);
}

std::optional<ExtraConfig> ReflectHelper::GetExtraConfig(ExtraType extraType) {
  return Lookup(Tables().extraConfigDict, extraType.mType);
}

// The name in gridClass is a string_view that is stored without copying its text, so that text
// must outlive the registry; a literal does.
void ReflectHelper::RegisterDataGrid(std::type_index dataType, ClassInfo<IDataGrid> gridClass) {
  std::lock_guard lock(Tables().lockOjb);
  Tables().DataGridMap.insert_or_assign(dataType, std::move(gridClass));
}

void ReflectHelper::RegisterType(CellType cellType, std::type_index dataType) {
  std::lock_guard lock(Tables().lockOjb);
  // operator[] would not compile here, as std::type_index has no default constructor.
  Tables().CellTypeToDataMap.insert_or_assign(cellType.mType, dataType);
}

void ReflectHelper::RegisterScheme(GridType gridType, std::type_index dataType, std::string_view schemeName) {
  std::lock_guard lock(Tables().lockOjb);
  // The first scheme of a grid type creates its inner map. The name is copied, so the caller's
  // text may go away.
  Tables().SchemeMap[static_cast<std::int32_t>(gridType)].insert_or_assign(dataType, std::string(schemeName));
}

void ReflectHelper::RegisterExtraDataContainer(std::type_index dataType, ClassInfo<IExtraDataContainer> containerClass) {
  std::lock_guard lock(Tables().lockOjb);
  Tables().ExtraDataContainerMap.insert_or_assign(dataType, std::move(containerClass));
}

void ReflectHelper::RegisterExtraType(ExtraType extraType, std::type_index dataType) {
  std::lock_guard lock(Tables().lockOjb);
  Tables().ExtraTypeToDataMap.insert_or_assign(extraType.mType, dataType);
}

void ReflectHelper::AddExtraSubType(std::int32_t fieldNum, std::type_index dataType) {
  std::lock_guard lock(Tables().lockOjb);
  // Unlike the other registrations, emplace keeps an existing entry: a second class for field 11
  // changes nothing.
  Tables().ExtraSubTypes.emplace(fieldNum, dataType);
}

void ReflectHelper::InitExtraConfig(ExtraType extraType, CellType linkType, bool shouldResetBeforeBake, bool idAutoIncrement,
                                    bool isAutoClear) {
  std::lock_guard lock(Tables().lockOjb);
  Tables().extraConfigDict.insert_or_assign(extraType.mType,
                                            ExtraConfig{linkType, shouldResetBeforeBake, idAutoIncrement, isAutoClear});
}

}  // namespace gridlib
