// The list cells that draw one attribute line: a name and a value (UnitAttrLine,
// UnitAttrLine2, UnitAttrLine3), a value before, its change and after an upgrade
// (UnitAttrUpLine, UnitAttrUpLine2, RelicUnitAttrUpLine), and an equipment star
// with its skill (UnitAttrUpStar2), and the race bonus row (UnitRaceAttr). Each wraps a list item component and finds its
// children by name; a child the package lacks is skipped. Values are AttrValue
// (none, integer or double); their texts come from the attribute's value style.
//
//   item::UnitAttrUpLine line(list->GetItemAt(i)->AsCom());
//   line.SetAttr(i - 1, cell.name, cell.before, cell.after, cell.diffShow);
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "player/AttrConfigHelper.h"

namespace platform {
class Controller;
class GComponent;
class GLoader3D;
class GTextField;
}  // namespace platform

namespace item {

using player::AttrValue;

class UnitAttrLine {
 public:
  explicit UnitAttrLine(platform::GComponent* component);
  // Selects page `index` of state when it has one.
  void SetAttr(int index, const std::string& attrname, const AttrValue& num);
  // By attribute type; page `index` of state (an index outside it is ignored).
  void SetAttr(int index, std::int32_t attrType, const AttrValue& num);

  platform::Controller* state = nullptr;
  platform::Controller* style = nullptr;
  platform::GTextField* attr = nullptr;
  platform::GTextField* num = nullptr;
};

class UnitAttrLine2 {
 public:
  explicit UnitAttrLine2(platform::GComponent* component);
  // CombatDefenseFinal is titled with the last four characters of its name.
  void SetAttr(int index, std::int32_t attrType, const AttrValue& num);

  platform::GTextField* title = nullptr;
  platform::GTextField* num = nullptr;
  platform::Controller* state = nullptr;
};

class UnitAttrLine3 {
 public:
  explicit UnitAttrLine3(platform::GComponent* component);
  void SetAttr(const std::string& attrname, const AttrValue& num);
  void SetState(int value);

  platform::Controller* state = nullptr;
  platform::GTextField* attr = nullptr;
  platform::GTextField* num = nullptr;
};

// A star widget (UnitStarQuality of the hero screens).
class IStarQuality {
 public:
  virtual ~IStarQuality() = default;
  virtual void SetStar(std::int32_t star, std::int32_t PreLine, std::int32_t spcStar, std::int32_t substar,
                       std::int32_t awake) = 0;
};

class UnitAttrUpLine {
 public:
  explicit UnitAttrUpLine(platform::GComponent* component);
  // state page index + 1; num2 is showValue as a whole percentage ("{0:p0}") when
  // given, else the difference when value2 is given, else left as it was.
  void SetAttr(int index, const std::string& attrname, const AttrValue& value1, const AttrValue& value2,
               const AttrValue& showValue);
  // state page 0; the two star widgets (bound by the owner) show star1 and star2.
  void SetStar(std::int32_t star1, std::int32_t star2, std::int32_t PreLine, std::int32_t spcStar, std::int32_t substar,
               std::int32_t awake);
  // state page 6; both star widgets show star1, with awakening awake1 and awake2.
  void SetAwake(std::int32_t star1, std::int32_t awake1, std::int32_t awake2, std::int32_t PreLine, std::int32_t spcStar,
                std::int32_t substar);
  void SetLvState(int lvState);
  void SetStyle(int style);
  void SetColor(int color);
  // The "up" effect loader plays once: shown now, hidden 2 seconds of game time later.
  void ShowEffect();
  static constexpr double kEffectSeconds = 2.0;

  IStarQuality* star1 = nullptr;
  IStarQuality* star2 = nullptr;

  platform::Controller* state = nullptr;
  platform::Controller* lv = nullptr;
  platform::Controller* style = nullptr;
  platform::Controller* color = nullptr;
  platform::GTextField* attr = nullptr;
  platform::GTextField* num1 = nullptr;
  platform::GTextField* num2 = nullptr;
  platform::GTextField* num3 = nullptr;
  platform::GLoader3D* up = nullptr;
};

class UnitAttrUpLine2 {
 public:
  explicit UnitAttrUpLine2(platform::GComponent* component);
  // As UnitAttrUpLine, the difference always written without showValue (none counts as 0).
  void SetAttr(int index, const std::string& attrname, const AttrValue& value1, const AttrValue& value2,
               const AttrValue& showValue);
  // A line that is no attribute (AttrCell::CreateNoAttr): the caption and integers as given.
  void SetNoAttr(const std::string& attrname, std::int64_t value1, std::int64_t value2);

  platform::Controller* state = nullptr;
  platform::GTextField* attr = nullptr;
  platform::GTextField* num1 = nullptr;
  platform::GTextField* num2 = nullptr;
  platform::GTextField* num3 = nullptr;
};

class RelicUnitAttrUpLine {
 public:
  explicit RelicUnitAttrUpLine(platform::GComponent* component);
  void SetAttr(const std::string& attrname, const AttrValue& value1, const AttrValue& value2);

  platform::GTextField* txtTitle = nullptr;
  platform::GTextField* txtBeforeValue = nullptr;
  platform::GTextField* txtAfterValue = nullptr;
};

class UnitAttrUpStar2 {
 public:
  explicit UnitAttrUpStar2(platform::GComponent* component);
  void SetAttr(std::int32_t Star, std::int32_t skillId);

  platform::GTextField* equipStar = nullptr;
  platform::GTextField* equipdesc = nullptr;
};

// One race slot of the race bonus row (RaceAttrColor of the line-up screens).
class IRaceAttrColor {
 public:
  virtual ~IRaceAttrColor() = default;
  virtual void Assign(std::int32_t race, bool active) = 0;
  virtual void AssignNull() = 0;
};

// The row of five race slots that shows which race bonuses a line-up has: a hero's
// slot is active when a GroupAddition row asks for as many heroes of its race as
// the line-up holds. The owner binds the slots add1 ... add5.
class UnitRaceAttr {
 public:
  void Assign(std::span<const std::int32_t> heroes);
  std::array<IRaceAttrColor*, 5> attrColors{};
};

}  // namespace item
