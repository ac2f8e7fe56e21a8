/*
 * Fills the gem cells by turning gem data into controller pages, texts and icons. Data reaches a
 * gem cell as a GemWrapInfo through SetInfo or SetShopInfo, or as an item through OnSetInfo, which
 * picks between the two. The slot and the gem cell wrap nested cells, so their fields are bound a
 * second time with the nested cell as the place to look. Most setters write to one controller or
 * text, and several share a controller, so the last call decides what shows.
 */
#include "gear/gems/ui/UnitGemStone.h"

#include "config/GemstoneTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "gear/gems/GemHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "item/ItemHelper.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/VFXOneShot.h"

namespace gear {

namespace detail_UnitGemStone {
template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
// How long the slot's put-in effect plays.
constexpr float kEquipGemVfxSeconds = 1.0f;
}  // namespace detail_UnitGemStone

// A cell becomes one of these classes only if its address was registered before the cell is
// created.
void RegisterGemCells() {
  using detail_UnitGemStone::RegisterAt;
  RegisterAt<UnitGemStone>("ui://Common/Unit_GemStone");
  RegisterAt<UnitGemSlot>("ui://Common/Unit_GemSlot");
  RegisterAt<UnitGemItem>("ui://Common/Unit_GemItem");
  RegisterAt<UnitGemStoneQuality>("ui://Common/Unit_GemStoneQuality");
}

void UnitGemStoneQuality::SetQualityRank(std::int32_t value) { platform::uitk::SelectPage(_rank, value); }

// ---- UnitGemStone ----

void UnitGemStone::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitItem");
  f.Control("_level", _level, "GTextField");
  f.Controller("_hasQuality", _hasQuality);
  f.Controller("_c1", _c1);
  f.Controller("_c2", _c2);
  f.Controller("_c3", _c3);
  f.Controller("_altar", _altar);
  f.Control("_head", _head, "GLoader");
  f.Controller("_wear", _wear);
  f.Control("_role", _role, "UnitRole");
  f.Controller("_state", _state);
  // The base class adds its own fields to the same list, so one bind covers both.
  item::UnitItem::DescribeFields(f);
}

void UnitGemStone::ConstructFromXML() {
  item::UnitItem::ConstructFromXML();
  // _item starts out null and is filled during the base call, so that call has to come first. The
  // second bind searches inside the nested item cell for the same fields.
  if (_item) ui::UIControlBinding::BindFields(this, _item);
  SetHasNum(false);
}

// Gives null when there is no badge or it is of another type; callers have to check.
UnitGemStoneQuality* UnitGemStone::Quality() const { return dynamic_cast<UnitGemStoneQuality*>(_quality); }

void UnitGemStone::SetInfo(const GemWrapInfo& info, bool showOwner) {
  platform::uitk::SelectPage(_c2, info.Stage() > 0 ? 1 : 0);
  SetIcon(info.Icon().value_or(std::string()));
  gemstoneUid = info.UID();
  // Quality counts from 1 and ranks from 0, so quality 3 becomes rank 2.
  SetRank(info.Quality() - 1);
  SetStageNum(info.Stage());
  const pbproto::GemstoneInfo& record = info.Info();
  SetLevel(record.Level);
  SetQulityRank(record.GradeQuality);
  core::GameAgent* agent = core::GameAgent::Default();
  SetAltarIcon(agent ? info.GetAltarHeroIcon(*agent) : std::string());
  const bool wearer = showOwner && !info.OwnerUID().empty();
  // Set before the early return, so a cell reused for a gem without a shown wearer drops the
  // former one.
  platform::uitk::SelectPage(_wear, wearer ? 1 : 0);
  if (!wearer || !agent || !_role) return;
  if (auto hero = hero::HomeHeroHelper::GetHeroInfoHaveShadow(*agent, info.OwnerUID())) {
    _role->SetInfo(hero::HeroWrapInfo(hero));
  }
}

// Sets only what the configuration provides: icon, rank and stage. Level, grade badge, altar and
// wearer stay as they were.
void UnitGemStone::SetShopInfo(const GemWrapInfo& info) {
  platform::uitk::SelectPage(_c2, info.Stage() > 0 ? 1 : 0);
  SetIcon(info.Icon().value_or(std::string()));
  SetRank(info.Quality() - 1);
  SetStageNum(info.Stage());
}

void UnitGemStone::OnSetInfo(const item::ItemWrapInfo& itemWrapInfo) {
  core::GameAgent* agent = core::GameAgent::Default();
  // An owned gem is looked up first because its record has the level and grade that a configured
  // gem lacks.
  if (const pbproto::GemstoneInfo* owned = agent ? GemHelper::GetInfo(*agent, itemWrapInfo.UID()) : nullptr) {
    SetInfo(GemWrapInfo(owned, std::nullopt), false);
    return;
  }
  const config::Item* row = itemWrapInfo.ItemConfig();
  // Experience and stage items are no gems themselves, so the gem display is skipped. An item
  // without a row is not caught here and goes on to SetShopInfo.
  if (row &&
      (row->SubType == pbproto::ItemSubType::ItemSubGemstoneExp || row->SubType == pbproto::ItemSubType::ItemSubGemstoneGrade)) {
    return;
  }
  SetShopInfo(GemWrapInfo(itemWrapInfo));
}

void UnitGemStone::ShowGem(const std::string& stoneUid, bool showOwner, bool showNum) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::GemstoneInfo* info = agent ? GemHelper::GetInfo(*agent, stoneUid) : nullptr;
  // An unknown uid leaves the cell as it was.
  if (!info) return;
  SetInfo(GemWrapInfo(info, std::nullopt), showOwner);
  SetShowHasNum(showNum);
}

void UnitGemStone::SetLevel(std::int32_t level) {
  if (_level) _level->SetText(player::UITextHelper::GetStr("LevelText", level));
  platform::uitk::SelectPage(_c3, level > 0 ? 1 : 0);
}

void UnitGemStone::SetQulityRank(std::int32_t quality) {
  // Grade 0 means no badge; the badge's own rank is then left alone.
  if (quality == 0) {
    platform::uitk::SelectPage(_hasQuality, 0);
    return;
  }
  platform::uitk::SelectPage(_hasQuality, 1);
  if (UnitGemStoneQuality* badge = Quality()) badge->SetQualityRank(quality);
}

void UnitGemStone::SetStageNum(std::int32_t stage) { SetGemStageNum(_equipNum, stage); }

void UnitGemStone::SetAltarIcon(const std::string& icon) {
  // With an empty icon only the page changes; the head keeps its last picture.
  platform::uitk::SelectPage(_altar, icon.empty() ? 0 : 1);
  if (!icon.empty() && _head) _head->SetUrl(icon);
}

void UnitGemStone::SetShowHasNum(bool isShow) {
  // Acts on the number of the nested item cell, while SetHasNum called directly acts on this
  // cell's own.
  if (_item) _item->SetHasNum(isShow);
}

void UnitGemStone::SetCanUpgrade(bool canUpgrade) { platform::uitk::SelectPage(_c1, canUpgrade ? 1 : 0); }

void UnitGemStone::SetState(std::int32_t index) {
  // A negative index means no change.
  if (index >= 0) platform::uitk::SelectPage(_state, index);
}

// ---- UnitGemSlot ----

void UnitGemSlot::DescribeFields(ui::BindFieldList& f) {
  f.Control("_equip", _equip, "UnitGemStone");
  f.Controller("_hasEquip", _hasEquip);
  f.Controller("_select", _select);
  f.Controller("_slotRedDot", _slotRedDot);
  f.Control("_equipGemVfc", _equipGemVfc, "GLoader3D");
  UnitGemStone::DescribeFields(f);
}

void UnitGemSlot::ConstructFromXML() {
  UnitGemStone::ConstructFromXML();
  // The same second bind as in the gem cell, this time inside _equip, which the base call has to
  // fill first.
  if (_equip) ui::UIControlBinding::BindFields(this, _equip);
}

// Page 0 is empty, 1 the add mark and 2 a gem. ShowGemAdd drives the same controller, so calling
// it with false after SetHasGem(true) hides the gem again.
void UnitGemSlot::SetHasGem(bool value) { platform::uitk::SelectPage(_hasEquip, value ? 2 : 0); }
void UnitGemSlot::ShowGemAdd(bool value) { platform::uitk::SelectPage(_hasEquip, value ? 1 : 0); }
void UnitGemSlot::SetSlotRedDot(bool value) { platform::uitk::SelectPage(_slotRedDot, value ? 1 : 0); }
void UnitGemSlot::SetSelect(bool value) { platform::uitk::SelectPage(_select, value ? 1 : 0); }

void UnitGemSlot::PlayEffectVfx() { ui::PlayVFXOneShot(_equipGemVfc, detail_UnitGemStone::kEquipGemVfxSeconds); }

// ---- UnitGemItem ----

void UnitGemItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitGemStone");
  f.Control("_num", _num, "GTextField");
  f.Controller("_state", _state);
  f.Control("_btnMinus", _btnMinus, "GButton");
}

void UnitGemItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_btnMinus) {
    _btnMinus->OnClick().Add([this](platform::EventContext&) {
      // Calls a copy, so the running function stays valid even if it replaces the stored callback.
      // Since the callback is read at click time, it can be set or changed after construction.
      if (std::function<void()> call = OnBtnMinusClickedEvent) call();
    });
  }
}

void UnitGemItem::Assign(const GemWrapInfo& gem, bool showOwner) {
  if (_item) _item->SetInfo(gem, showOwner);
}

void UnitGemItem::Assign(const item::ItemWrapInfo& itemWrapInfo) {
  itemId = itemWrapInfo.ID();
  core::GameAgent* agent = core::GameAgent::Default();
  // Kept as the owned count that SetChooseMaterialNum shows after the slash, so this Assign has to
  // run before it.
  haveNum = agent ? item::ItemHelper::GetItemNumByID(*agent, itemId) : 0;
  if (!_item) return;
  _item->SetHasNum(false);
  // The qualified call goes straight to the plain item version in the base class, past the gem
  // overload.
  _item->::item::UnitItem::SetInfo(itemWrapInfo);
  _item->SetShowHasNum(true);
}

void UnitGemItem::ResetItemInfo() {
  if (!_item) return;
  _item->SetHasNum(false);
  platform::uitk::SelectPage(_item->_hasQuality, 0);
  _item->SetLevel(0);
  // Together with the lines above this clears number, badge, level and stage; icon and rank stay.
  item::UnitItem::SetGemStageNum(_item->_equipNum, 0);
}

void UnitGemItem::SetSelectState(bool select) {
  // Also remembers the choice in isSelect; SetSelect changes only the page.
  isSelect = select;
  platform::uitk::SelectPage(_state, select ? 1 : 0);
}

void UnitGemItem::SetSelect(bool select) { platform::uitk::SelectPage(_state, select ? 1 : 0); }

// Page 2 of the controller that SetSelect uses too, so a cell shows either a selection or a chosen
// material.
void UnitGemItem::SetChooseMaterialState(bool isChoose) { platform::uitk::SelectPage(_state, isChoose ? 2 : 0); }

void UnitGemItem::SetChooseMaterialNum(std::int64_t num) {
  // Chosen before owned: 2 chosen of 3 owned reads "2/3".
  if (_num) _num->SetText(core::CompositeFormat::Format("{0}/{1}", num, haveNum));
}

}  // namespace gear
