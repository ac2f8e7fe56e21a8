// The type registry of grid files: which data grid class stores each cell type
// and which container class holds each extra type, by the numbers the files
// carry. Filled once per process by Init (safe when first loads race); the
// file reader and the grid create their data grids and containers through it.
//
//   gridlib::ReflectHelper::Init();
//   auto grid = gridlib::ReflectHelper::CreateDataGridType(gridlib::CellDataType::StaticBlock);
//   // a DynamicDataGrid<StaticBlockData>; null for a cell type without registration
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "gridlib/CellData.h"
#include "gridlib/CellType.h"
#include "gridlib/DataGrid.h"
#include "gridlib/ExtraData.h"
#include "gridlib/GridValues.h"

namespace gridlib {

// Settings of an extra type for the map-making tool; nothing here reads them.
struct ExtraConfig {
  CellType linkType;
  bool shouldResetBeforeBake = false;
  bool idAutoIncrement = false;
  bool isAutoClear = false;
};

class ReflectHelper {
 public:
  // A class as the registry knows it: its name and how to make one.
  template <class Base>
  struct ClassInfo {
    std::type_index type = typeid(void);
    std::string_view name;
    std::function<std::unique_ptr<Base>()> create;
  };

  // Sets the registry up once per process and logs "[ReflectHelper]  1 4 ".
  static void Init();
  static bool IsInited();

  static std::unique_ptr<IDataGrid> CreateDataGridType(CellType cellType);
  // For a data class without registration, a DynamicDataGrid<ICellData>.
  static std::unique_ptr<IDataGrid> CreateDataGridType(std::type_index dataType);
  static std::optional<std::type_index> GetCellType(CellType cellType);
  static std::optional<std::type_index> GetCellTypeOther(CellType) { return std::nullopt; }
  static std::unique_ptr<IExtraDataContainer> CreateExtraDataContainer(ExtraType extraType);
  // For an element class without registration, an ExtraDataContainer<IExtraData>.
  static std::unique_ptr<IExtraDataContainer> CreateExtraDataContainer(std::type_index dataType);
  static std::optional<std::type_index> GetExtraType(ExtraType extraType);
  // The element class carried under a sub-type field of the container base (11, 12, 13).
  static std::optional<std::type_index> GetExtraSubType(std::int32_t fieldNum);
  static std::optional<ExtraConfig> GetExtraConfig(ExtraType extraType);
  static std::size_t SchemeGridTypeCount();
  static std::size_t DataGridTypeCount();

  // Registrations; a repeated one replaces the earlier. Class kinds are
  // checked by the compiler (a data grid must derive IDataGrid, and so on).
  static void RegisterDataGrid(std::type_index dataType, ClassInfo<IDataGrid> gridClass);
  static void RegisterType(CellType cellType, std::type_index dataType);
  static void RegisterScheme(GridType gridType, std::type_index dataType, std::string_view schemeName);
  static void RegisterExtraDataContainer(std::type_index dataType, ClassInfo<IExtraDataContainer> containerClass);
  static void RegisterExtraType(ExtraType extraType, std::type_index dataType);
  static void AddExtraSubType(std::int32_t fieldNum, std::type_index dataType);
  static void InitExtraConfig(ExtraType extraType, CellType linkType, bool shouldResetBeforeBake, bool idAutoIncrement,
                              bool isAutoClear);

  template <class T>
  static void RegisterScheme() {
    RegisterScheme(GridType::Square, typeid(T), "SquareAdressingScheme");
  }
  template <class T>
  static void RegisterDynamic(CellType dataType) {
    RegisterDataGrid(typeid(T), {typeid(T), "DynamicDataGrid", [] { return std::make_unique<DynamicDataGrid<T>>(); }});
    RegisterType(dataType, typeid(T));
    RegisterScheme<T>();
  }
  template <class T>
  static void RegisterEndLess(CellType dataType) {
    RegisterDataGrid(typeid(T), {typeid(T), "EndlessDataGrid", [] { return std::make_unique<EndlessDataGrid<T>>(); }});
    RegisterType(dataType, typeid(T));
    RegisterScheme<T>();
  }
  template <class T>
  static void RegisterExtraType(ExtraType dataType) {
    RegisterExtraDataContainer(typeid(T),
                               {typeid(T), "ExtraDataContainer", [] { return std::make_unique<ExtraDataContainer<T>>(); }});
    RegisterExtraType(dataType, typeid(T));
  }
  // Adds ExtraDataContainer<T> under the container base's field fieldNum unless known.
  template <class T>
  static void AddExtraSubType(std::int32_t fieldNum) {
    AddExtraSubType(fieldNum, typeid(T));
  }
};

}  // namespace gridlib
