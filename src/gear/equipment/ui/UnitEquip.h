// The equipment cells: UnitEquip shows one piece over the item cell (star, awakening step, word
// race marks, the wearer's head for an altar hero); UnitEquipSlot stands for one of a hero's four
// slots, UnitEquipSelect is a cell of selection lists with reduce and lock buttons, UnitEquipCamp
// a row of the exchange screen with a candidate's power and put-on or take-off buttons. Each
// binds its controls by name and skips a control its package item lacks; they keep no state
// beyond what they were last given.
//
//   gear::RegisterEquipCells();
//   if (auto* cell = dynamic_cast<gear::UnitEquip*>(obj)) cell->SetInfo(gear::EquipWrapInfo(&piece, heroUid));
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gear/equipment/EquipWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/UnitItem.h"

namespace hero {
class HeroWrapInfo;
class UnitStarQuality;
}  // namespace hero
namespace pbproto {
class ArtifactInfo;
}
namespace widget {
class ButtonWithRedDot;
}

namespace gear {

// Registers the four cells for their package items.
void RegisterEquipCells();

class UnitEquip : public item::UnitItem, public hero::IUnitEquip, public hero::IUnitOtherEquip {
 public:
  const char* TypeName() const override { return "UnitEquip"; }
  std::string BindClassName() const override { return "UnitEquip"; }
  void DescribeFields(ui::BindFieldList& f) override;
  item::ItemCellKind Kind() const override { return item::ItemCellKind::Equip; }
  // The item cell's binding, then what is still unbound from inside the child "item"; no count.
  void ConstructFromXML() override;
  void OnSetInfo(const item::ItemWrapInfo& wrapInfo) override;
  void SetHasNum(bool value) override;
  using item::UnitItem::SetNum;
  void SetNum(const std::string& text) override;

  using item::UnitItem::SetInfo;
  // An owned or configured piece; words are matched against the race of the wrap's wearer.
  void SetInfo(const EquipWrapInfo& info);
  // Another player's piece on their hero: words matched against that hero's row race, no altar mark.
  void SetInfo(const EquipWrapInfo& equipInfo, const hero::HeroWrapInfo& heroInfo);
  void SetArtifactInfo(const pbproto::ArtifactInfo* info, std::int32_t heroId);
  void SetStar(std::int32_t star);
  void SetDegree(std::int32_t step);
  void SetRace(const std::optional<std::vector<std::int32_t>>& raceTypes, std::int32_t heroRace);
  void SetRace(std::int32_t raceType, std::int32_t heroRace);
  void SetAltarIcon(const std::string& icon);
  void SetEquipType(std::int32_t t);
  std::int32_t EqupType = 0;

  // hero::IUnitEquip: the record of that uid in EquipData, for its own wearer.
  void ShowEquip(const std::string& equipUid, bool showNum) override;
  // hero::IUnitOtherEquip: another player's piece on their hero, without a count.
  void ShowOtherEquip(const pbproto::EquipInfo& equip, const hero::HeroWrapInfo& hero) override;

  platform::GComponent* item = nullptr;
  platform::Controller* hasInfoTip = nullptr;
  platform::Controller* equipType = nullptr;
  platform::Controller* hasRace = nullptr;
  platform::Controller* degree = nullptr;
  platform::GLoader* raceIcon = nullptr;
  hero::UnitStarQuality* stars = nullptr;
  platform::Controller* hasStar = nullptr;
  platform::GLoader* head = nullptr;
  platform::Controller* altar = nullptr;
  platform::GTextField* equiplevel = nullptr;
  platform::GComponent* races = nullptr;

 protected:
  bool IsEquipCell() const override { return true; }
  void ShowWrap(const EquipWrapInfo& info, std::int32_t heroRace);
};

class UnitEquipSlot : public UnitEquip, public hero::IUnitEquipSlot {
 public:
  const char* TypeName() const override { return "UnitEquipSlot"; }
  std::string BindClassName() const override { return "UnitEquipSlot"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromXML() override;

  void SetSlotType(std::int32_t equipType) override;
  void SetHasEquip(bool value) override;
  void SetSlotRedDot(bool value);
  // hero::IUnitEquipSlot: the piece of that uid shown for the hero, without a count.
  void ShowEquip(const std::string& equipUid, const std::string& heroUid) override;
  using item::UnitItem::SetRedPoint;
  using UnitEquip::ShowEquip;
  void SetRedPoint(bool value) override { SetSlotRedDot(value); }

  platform::GComponent* equip = nullptr;
  platform::Controller* hasEquip = nullptr;
  platform::Controller* slotEquipType = nullptr;
  platform::Controller* slotRedDot = nullptr;
};

class UnitEquipSelect : public UnitEquip {
 public:
  using CellAction = std::function<void(UnitEquipSelect&)>;

  const char* TypeName() const override { return "UnitEquipSelect"; }
  std::string BindClassName() const override { return "UnitEquipSelect"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromXML() override;

  void SetLockState(std::int32_t show);
  void SetLockShow(bool isLock);
  void SetHasReduceBtn(bool value);
  // The last stored callback is called; the click handlers are registered once.
  void SetHasReduceBtnCallback(CellAction onClick);
  void SetCallback(CellAction onClick);

  platform::GComponent* equip = nullptr;
  platform::GButton* reduceBtn = nullptr;
  platform::GButton* lockBtn = nullptr;
  platform::Controller* lockState = nullptr;
  platform::Controller* hasReduce = nullptr;
  CellAction onReduceClick;
  CellAction onClick;

 private:
  bool reduceBound_ = false;
  bool clickBound_ = false;
};

class UnitEquipCamp : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ConstructFromXML(); }
  const char* TypeName() const override { return "UnitEquipCamp"; }
  std::string BindClassName() const override { return "UnitEquipCamp"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromXML();

  // The record is copied: the row keeps showing it after the push that replaced it.
  void Assign(const std::string& heroUid, const pbproto::EquipInfo* info, std::int64_t equipedForce);
  void Init();
  void Show();
  void ShowEquipItem();
  void ShowNum();
  void SetEquipState(bool isEquip);
  void SetIsSelf(bool isSelf, bool isEquip);
  void SetSlot(std::int32_t equipType);
  void ClickTakeOff();
  void ClickExchange();

  platform::Controller* state = nullptr;
  platform::Controller* type = nullptr;
  platform::Controller* own = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* num = nullptr;
  UnitEquipSlot* item = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> exchangeBtn;
  platform::GButton* takeOffBtn = nullptr;
  platform::GLoader* heroIcon = nullptr;
  platform::GTextField* heroName = nullptr;
  platform::GTextField* emptyDesc = nullptr;

  std::string heroUid;
  std::shared_ptr<const pbproto::EquipInfo> equipInfo;
  EquipWrapInfo wrapInfo;
  std::int32_t raceType = -1;
  std::int64_t equipedForce = 0;
  std::int64_t force = 0;
};

}  // namespace gear
