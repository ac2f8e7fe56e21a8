// The gem cells: UnitGemStone shows an owned or configured gem over the item cell (stage, level,
// grade badge, the wearer or the head of the hero that wears it elsewhere); UnitGemSlot is a
// hero's gem slot with its one-shot effect; UnitGemItem a material cell with a chosen count and a
// minus button; UnitGemStoneQuality the grade badge. They only display what they are given.
//
//   gear::RegisterGemCells();
//   if (auto* cell = dynamic_cast<gear::UnitGemStone*>(obj)) cell->SetInfo(gear::GemWrapInfo(&gem, heroUid), false);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gear/gems/GemWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/UnitItem.h"

namespace hero {
class UnitRole;
}

namespace gear {

// Registers the gem cells for their package items.
void RegisterGemCells();

class UnitGemStoneQuality : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "UnitGemStoneQuality"; }
  std::string BindClassName() const override { return "UnitGemStoneQuality"; }
  void DescribeFields(ui::BindFieldList& f) override { f.Controller("_rank", _rank); }
  void SetQualityRank(std::int32_t value);

  platform::Controller* _rank = nullptr;
};

class UnitGemStone : public item::UnitItem, public hero::IUnitGemStone, public hero::IUnitOtherGem {
 public:
  const char* TypeName() const override { return "UnitGemStone"; }
  std::string BindClassName() const override { return "UnitGemStone"; }
  void DescribeFields(ui::BindFieldList& f) override;
  item::ItemCellKind Kind() const override { return item::ItemCellKind::GemStone; }
  void ConstructFromXML() override;
  // An owned gem (by the item's uid) shows as such; other gem items show the configured gem,
  // except experience and stage items, which keep the plain item display.
  void OnSetInfo(const item::ItemWrapInfo& itemWrapInfo) override;

  using item::UnitItem::SetInfo;
  void SetInfo(const GemWrapInfo& info, bool showOwner);
  void SetShopInfo(const GemWrapInfo& info);
  void SetLevel(std::int32_t level);
  void SetQulityRank(std::int32_t quality);
  void SetStageNum(std::int32_t stage);
  void SetAltarIcon(const std::string& icon);
  void SetShowHasNum(bool isShow);
  void SetCanUpgrade(bool canUpgrade);
  void SetState(std::int32_t index);
  void SetGemUID(const std::string& uid) { gemstoneUid = uid; }
  const std::string& GetGemUID() const { return gemstoneUid; }

  // hero::IUnitGemStone: the gem of that uid in GemData, for its own wearer.
  void ShowGem(const std::string& stoneUid, bool showOwner, bool showNum) override;
  // hero::IUnitOtherGem: another player's gem, without its owner.
  void ShowOtherGem(const pbproto::GemstoneInfo& gem) override { SetInfo(GemWrapInfo(&gem, std::nullopt), false); }

  item::UnitItem* _item = nullptr;
  platform::GTextField* _level = nullptr;
  platform::Controller* _hasQuality = nullptr;
  platform::Controller* _c1 = nullptr;
  platform::Controller* _c2 = nullptr;
  platform::Controller* _c3 = nullptr;
  platform::Controller* _altar = nullptr;
  platform::GLoader* _head = nullptr;
  platform::Controller* _wear = nullptr;
  hero::UnitRole* _role = nullptr;
  platform::Controller* _state = nullptr;
  std::string gemstoneUid;

 protected:
  bool IsGemStoneCell() const override { return true; }
  UnitGemStoneQuality* Quality() const;
};

class UnitGemSlot : public UnitGemStone {
 public:
  const char* TypeName() const override { return "UnitGemSlot"; }
  std::string BindClassName() const override { return "UnitGemSlot"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void ConstructFromXML() override;

  void SetHasGem(bool value);
  void ShowGemAdd(bool value);
  void SetSlotRedDot(bool value);
  void SetSelect(bool value);
  // Plays the slot's put-in effect once.
  void PlayEffectVfx();

  UnitGemStone* _equip = nullptr;
  platform::Controller* _hasEquip = nullptr;
  platform::Controller* _select = nullptr;
  platform::Controller* _slotRedDot = nullptr;
  platform::GLoader3D* _equipGemVfc = nullptr;
  std::int32_t chooseIndex = 0;
};

class UnitGemItem : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitGemItem"; }
  std::string BindClassName() const override { return "UnitGemItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(const GemWrapInfo& gem, bool showOwner);
  void Assign(const item::ItemWrapInfo& itemWrapInfo);
  void ResetItemInfo();
  void SetSelectState(bool select);
  void SetSelect(bool select);
  void SetChooseMaterialState(bool isChoose);
  void SetChooseMaterialNum(std::int64_t num);
  void SetBtnMinusClickedEvent(std::function<void()> action) { OnBtnMinusClickedEvent = std::move(action); }

  UnitGemStone* _item = nullptr;
  platform::GTextField* _num = nullptr;
  platform::Controller* _state = nullptr;
  platform::GButton* _btnMinus = nullptr;
  bool isSelect = false;
  std::int64_t chooseItemNum = 0;
  std::int32_t itemId = 0;
  std::int64_t haveNum = 0;
  std::function<void()> OnBtnMinusClickedEvent;
};

}  // namespace gear
