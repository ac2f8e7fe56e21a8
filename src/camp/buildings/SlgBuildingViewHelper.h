// What the camp building screens show of a building: the display rows of its current
// and next level (SlgBuildingUpgradeAttr: label, value now, value after), the
// conditions and costs of the next level, whether a level's conditions are met (the
// camp rules use it for a building's display state), the storage capacity of
// factories and the help page of a building screen. No state: every call reads the
// tables, camp records and bonus values of the moment and returns new lists.
//
//   bool met = camp::SlgBuildingViewHelper::CheckUpLevelCondition(10301, level + 1);
//   auto rows = camp::SlgBuildingViewHelper::GetAttrList(10301, level, false, true, true);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config {
struct CampLevel;
struct CampCityLevel;
struct CampCityHouseLevel;
struct CampFactoryLevel;
struct CampFactoryChildLevel;
struct CampTrainerLevel;
struct CampHospitalLevel;
struct CampBarrackLevel;
struct CampRampartLevel;
struct CampIcuLevel;
}  // namespace config
namespace core {
class GameAgentBase;
}
namespace pbproto {
enum class CampType : std::int32_t;
}
namespace ui {
class UIDialog;
}

namespace camp {

// One display row: the cells "title", "cur" and "next" show Name, Before and After.
// AttrIdx is the attribute index or item id of rows merged from pairs, else 0.
struct SlgBuildingUpgradeAttr {
  std::string Name;
  std::string Before;
  std::string After;
  std::int32_t AttrIdx = 0;
  bool operator==(const SlgBuildingUpgradeAttr&) const = default;
};

class SlgBuildingViewHelper {
 public:
  using Attrs = std::vector<SlgBuildingUpgradeAttr>;

  // ---- Level rows (null when missing) ----
  static const config::CampLevel* TableCampLevel(std::int32_t slgBuildingId, std::int32_t level);
  static const config::CampCityLevel* TableCampCityLevel(std::int32_t level);
  static const config::CampCityHouseLevel* TableCampHouseLevel(std::int32_t campId, std::int32_t level);
  static const config::CampFactoryLevel* TableCampFactoryLevel(std::int32_t slgBuildingId, std::int32_t level);
  static const config::CampFactoryChildLevel* TableCampFactoryChildLevel(std::int32_t slgBuildingId, std::int32_t level);
  static const config::CampTrainerLevel* TableCampTrainerLevel(std::int32_t level);
  static const config::CampHospitalLevel* TableCampHospitalLevel(std::int32_t level);
  static const config::CampBarrackLevel* TableCampBarrackLevel(std::int32_t level);
  static const config::CampRampartLevel* TableCampRampartLevel(std::int32_t level);
  static const config::CampIcuLevel* TableCampIcuLevel(std::int32_t level);

  // ---- Conditions and costs ----
  // The UpgradeCondition pairs (camp id, level needed) of the CampLevel row; null without the row.
  static const std::vector<std::int32_t>* GetUpLevelConditionList(std::int32_t slgBuildingId, std::int32_t curLevel);
  // The CampLevel row of (building, level) exists and every (camp id, level) pair of its
  // UpgradeCondition is reached (an odd last entry is ignored); costs are not examined.
  static bool CheckUpLevelCondition(std::int32_t slgBuildingId, std::int32_t curLevel);
  // A copy of the UpgradeCost pairs of level curLevel + 1; empty without the row.
  static std::vector<std::int64_t> GetNextLvUpCostAttr(std::int32_t slgBuildingId, std::int32_t curLevel);
  // The same pairs, each cut to 32 bits.
  static std::vector<std::int32_t> GetNextLvUpCostAttrInt(std::int32_t slgBuildingId, std::int32_t curLevel);

  // ---- Display rows ----
  // needScore (upgrade confirmation, level-up result): the score row, the kind's rows and the
  // master rows, values without "+". needCur and needAdd (building screens): the kind's rows
  // in the building's present state, attribute values with "+".
  static Attrs GetAttrList(std::int32_t buildingId, std::int32_t level, bool needScore, bool needCur, bool needAdd);
  static Attrs GetAttrListByType(std::int32_t buildingId, std::int32_t level, pbproto::CampType type, bool needCur, bool needAdd,
                                 bool needScore);
  // The master attribute rows of CampLevelAttr at level and level + 1.
  static Attrs GetHeroAttrList(std::int32_t buildingId, std::int32_t level, bool needAdd);
  // Merges one level's (attribute index, value) pairs: the current pass (beforeOrAfter true)
  // sets Before, the next pass After; a row only the next level has goes from 0.
  static void FillCampSoldierAttrs(Attrs& list, const std::vector<double>* array, bool beforeOrAfter, bool needAdd);
  // Merges one level's (item id, weekly plunder limit) pairs; with needCur the current pass
  // shows "plundered/limit".
  static void FillCampBarrackAttrs(Attrs& list, const std::vector<std::int32_t>* array, bool beforeOrAfter, bool needCur);
  // The index of the first row with the AttrIdx, or -1.
  static std::int32_t GetSoldierAttrIndex(const Attrs& list, std::int32_t attrIdx);

  // ---- Factories, help, bubbles ----
  // The storage capacity of a factory or child factory at its current level; 0 (with an
  // error line) for any other kind or an unknown building.
  static double GetBuildingCurSaveMaxValue(std::int32_t buildingId);
  // Opens the help page of the dialog's row: its HelpKey, else its Name followed by the id.
  static void ShowSLBHelp(const ui::UIDialog& dialog, std::int32_t slgBuildingId);
  // The finish bubble of a building was tapped; the building's row is read, nothing else happens.
  static void OnBubbleFinishBuilding(core::GameAgentBase& agent, std::int32_t slgBuildingId);
};

}  // namespace camp
