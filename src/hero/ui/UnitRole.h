// The hero cells: UnitRole shows one hero (or a hero item) over the item cell: icon, stars,
// race icon, name, level and their marks; UnitRoleSelect adds a count, a choice mark, a custom
// name and a progress bar around an inner UnitRole; UnitItemSelect is a loader that holds a hero
// cell or an item cell; RoleCamp wraps a dialog's hero block. They hold no game state.
//
//   hero::UnitRole::RegisterAll();
//   if (auto* cell = dynamic_cast<hero::UnitRoleSelect*>(item)) { cell->SetInfo(hero); cell->SetNum(1, 2); }
#pragma once

#include <cstdint>
#include <string>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/UnitItem.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIHelper.h"
#include "ui/UIObjectWrap.h"

namespace hero {

class UnitStarQuality;

class UnitRole : public item::UnitItem, public IUnitRole {
 public:
  // Registers the hero cells for their package items.
  static void RegisterAll();
  // Registers the hero cell for one more package item (a screen package's own hero cell).
  static void Register(const std::string& url);

  const char* TypeName() const override { return "UnitRole"; }
  std::string BindClassName() const override { return "UnitRole"; }
  void DescribeFields(ui::BindFieldList& f) override;
  item::ItemCellKind Kind() const override { return item::ItemCellKind::Role; }
  void ConstructFromXML() override;
  void OnSetInfo(const item::ItemWrapInfo& info) override;

  using item::UnitItem::SetInfo;
  void SetInfo(const HeroWrapInfo& hero) override;
  void SetStar(std::int32_t star, std::int32_t subStar, std::int32_t awake);
  void SetRaceIcon(const std::string& url);
  void SetIslegend(bool isRare);
  void SetBeastcar(bool isBeastcar);
  void SetCoachName(const std::string& name);
  void CheckBeastCar() {}
  void ShowLevel(bool value);
  void SetName(const std::string& name);
  void SetHasName(bool value) override;
  void SetHasStar(std::int32_t star);
  void SetHasLevelTag(bool value);
  void SetLevel(std::int32_t lv, bool heroAltar);
  void SetGetd(std::int32_t index);
  void SetGetedTag(std::int32_t value);
  void SetIsCoreTag(std::int32_t value);
  void SetIsBonds(bool isShow);
  // IUnitRole.
  void SetNameText(const std::string& text) override;
  using item::UnitItem::SetRedPoint;
  void SetRedPoint(bool value) override { item::UnitItem::SetRedPoint(value ? 1 : 0); }
  using item::UnitItem::SetGemCanUpgrade;
  void SetGemCanUpgrade(bool value) override { item::UnitItem::SetGemCanUpgrade(value ? 1 : 0); }

  platform::Controller* geted = nullptr;
  platform::Controller* isCore = nullptr;
  platform::Controller* hasLevel = nullptr;
  platform::Controller* hasRace = nullptr;
  platform::Controller* hasStar = nullptr;
  platform::Controller* hasName = nullptr;
  platform::Controller* isfive = nullptr;
  platform::Controller* islegend = nullptr;
  platform::Controller* bonds = nullptr;
  platform::GLoader* raceIcon = nullptr;
  UnitStarQuality* stars = nullptr;
  platform::GTextField* heroName = nullptr;
  platform::GTextField* level = nullptr;
  platform::Controller* beastcar = nullptr;
  platform::GTextField* _coachName = nullptr;

 protected:
  bool IsRoleCell() const override { return true; }
  void SetRaceOf(std::int32_t race);
};

class UnitRoleSelect : public UnitRole {
 public:
  const char* TypeName() const override { return "UnitRoleSelect"; }
  std::string BindClassName() const override { return "UnitRoleSelect"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromXML() override;
  void SetSelected(std::int32_t value) override;

  using UnitRole::SetNum;
  void SetNum(const std::string& text) override;
  void SetNum(std::int32_t value, std::int32_t max) override;
  void SetCustomName(const std::string& name);
  void SetBar(std::int32_t value, std::int32_t max);
  void SetHasBar(std::int32_t value);
  void SetDonotHaveState();
  void SetState(std::int32_t value);
  void SetBgIconGray(bool value);

  UnitRole* _role = nullptr;
  platform::GTextField* _itemnum = nullptr;
  platform::Controller* _numstate = nullptr;
  platform::Controller* _choose = nullptr;
  platform::GTextField* _customName = nullptr;
  platform::Controller* _hasBar = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::Controller* _barnumstate = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _team = nullptr;
  platform::Controller* _team_Slg = nullptr;
  platform::GTextField* _itemnum2 = nullptr;
  platform::GTextField* _text = nullptr;
};

class UnitItemSelect : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitItemSelect"; }
  std::string BindClassName() const override { return "UnitItemSelect"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void SetUrl(const std::string& url);
  void SetInfo(const HeroWrapInfo& hero);
  void SetItem(const item::ItemWrapInfo& info, bool ShowNum, bool canClick);
  void SetHasName(bool value);
  void SetSelected(std::int32_t value);
  void SetCustomName(const std::string& name);
  void SetNum(std::int32_t value, std::int32_t max, bool show);
  void SetBgIconGray(bool value);
  // The hero cell in the loader, or null.
  UnitRole* Role() const;

  platform::GLoader* _role = nullptr;
  platform::GTextField* _itemnum = nullptr;
  platform::Controller* _numstate = nullptr;
  platform::Controller* _choose = nullptr;
  platform::GTextField* _customName = nullptr;
  platform::Controller* _hasBar = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::Controller* _barnumstate = nullptr;
};

// A dialog's hero block: the hero cell, its level, its stars and a state page; its user fills it.
class RoleCamp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RoleCamp"; }

  UnitRole* role = nullptr;
  platform::GTextField* roleLevel = nullptr;
  UnitStarQuality* stars = nullptr;
  platform::Controller* state = nullptr;
};

// Greys the children of `cell` whose name contains "bg", and the cell's icon loader.
void GreyRoleBackground(UnitRole* cell, bool value);

}  // namespace hero

template <>
struct ui::ComponentUrlOf<hero::UnitRole> {
  static constexpr const char* value = "ui://Common/Unit_Role";
};
