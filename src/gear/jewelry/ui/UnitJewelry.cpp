/*
 * Draws jewelry pieces, hero jewelry slots and jewelry skills by turning a record or an id into
 * controller pages, icon urls and texts. Binding fills the raw widget pointers first, and an
 * Assign call then pushes data into them; most widget uses test for null. A hero slot hands its
 * piece's item id to a nested cell, while the bag cell looks a piece up by uid and adds the
 * wearer. Records found through JewelryHelper are copied wherever they must outlast the call that
 * found them.
 */
#include "gear/jewelry/ui/UnitJewelry.h"

#include "config/CombatSkillTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/GearJewelry.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "item/ItemHelper.h"
#include "net/messages/hero.pb.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"

namespace gear {

namespace detail_UnitJewelry {
template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
// Gives null for id 0 and while the item table is not loaded, so Assign treats both like an id
// without a row. The && binds tighter than the ?:, so both tests guard the Get.
const config::Item* ItemRow(std::int32_t id) {
  const auto& table = config::ItemTable::Instance();
  return id != 0 && table.IsLoaded() ? table.Get(id) : nullptr;
}
}  // namespace detail_UnitJewelry

// Covers only the classes that are components themselves. JewelSkillName and JewelSkillIcon are
// wraps that JewelrySkillItem binds through Wrap, so they need no url here.
void RegisterJewelryCells() {
  using detail_UnitJewelry::RegisterAt;
  RegisterAt<UnitJewelry>("ui://Common/Unit_Jewelry");
  RegisterAt<BagUnitJewel>("ui://Common/BagUnitJewel");
  RegisterAt<JewelrySlot>("ui://Common/JewelrySlot");
  RegisterAt<JewelrySkillItem>("ui://Common/JewelrySkillItem");
}

// ---- UnitJewelry ----

void UnitJewelry::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_rank", _rank);
  f.Controller("_select", _select);
  f.Controller("_check", _check);
  f.Controller("_state", _state);
  f.Controller("_state2", _state2);
  f.Control("_btnSearch", _btnSearch, "GLoader");
  f.Control("_icon", _icon, "GLoader");
  item::UnitItem::DescribeFields(f);
}

// The base call must come first: the loaders are null until binding has filled them, and the null
// tests below would then skip both click handlers.
void UnitJewelry::ConstructFromXML() {
  item::UnitItem::ConstructFromXML();
  if (_btnSearch) _btnSearch->OnClick().Add([this](platform::EventContext&) { OnClickSearch(); });
  if (_icon) _icon->OnClick().Add([this](platform::EventContext&) { OnClickIcon(); });
}

// Stores the id and uid before the row lookup, so a tap on the icon reports the new uid even when
// the cell is drawn empty. The lock page is not touched here; callers set it with IsLock after
// assigning.
void UnitJewelry::Assign(std::int32_t id, const std::string& uid) {
  _id = id;
  _uid = uid;
  const config::Item* row = detail_UnitJewelry::ItemRow(id);
  if (!row) {
    IsEmpty(true);
    if (_icon) _icon->SetUrl(std::string());
    return;
  }
  IsEmpty(false);
  // Draws the plain item cell with a count of 1; the rank page, effect and icon of this class
  // follow on top of it.
  item::UnitItem::SetInfo(item::ItemWrapInfo(id, 1));
  platform::uitk::SelectPage(_rank, row->Quality);
  ui::UIHelper::StartLoadVFX(vfx, item::ItemHelper::GetRankVFX(row->Quality));
  if (_icon) _icon->SetUrl(row->Icon);
  // Page 1 needs a uid. A bare item, or a piece shown by JewelrySlot, passes an empty one and gets
  // page 0.
  platform::uitk::SelectPage(_check, uid.empty() ? 0 : 1);
}

void UnitJewelry::IsEmpty(bool isEmpty) { platform::uitk::SelectPage(_state, isEmpty ? 1 : 0); }
void UnitJewelry::IsSelect(bool isSelect) { platform::uitk::SelectPage(_select, isSelect ? 1 : 0); }
void UnitJewelry::IsLock(bool isLock) { platform::uitk::SelectPage(_state2, isLock ? 1 : 0); }

void UnitJewelry::OnClickIcon() {
  // Calls a copy of the action, because the action may itself replace or clear _selectAction,
  // which would destroy the function while it runs.
  if (std::function<void(const std::string&)> action = _selectAction) action(_uid);
}

void UnitJewelry::OnClickSearch() {
  core::GameAgent* agent = core::GameAgent::Default();
  // Looks the piece up at the time of the tap, not at Assign. The record is then copied into the
  // dialog callback, so the callback does not depend on this pointer staying valid.
  const pbproto::JewelryInfo* jewel = agent ? JewelryHelper::GetInfo(*agent, _uid) : nullptr;
  if (!jewel) return;
  // The tip shows the record as the cell had it (page 1 of its state).
  hero::OpenDialogByName("JewelryDetailTip", [record = *jewel](ui::UIDialog& dialog) {
    if (auto* tip = dynamic_cast<JewelryDetailTip*>(&dialog)) tip->AssignFromDetail(record);
  }).Forget();
}

// ---- BagUnitJewel ----

void BagUnitJewel::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state2", _state2);
  f.Controller("_lock", _lock);
  f.Control("_role", _role, "UnitRole");
  item::UnitItem::DescribeFields(f);
}

void BagUnitJewel::OnSetInfo(const item::ItemWrapInfo& wrapInfo) { Assign(wrapInfo.UID()); }

void BagUnitJewel::Assign(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  // A non-null jewel implies a non-null agent, which is why *agent is used further down without
  // another test.
  const pbproto::JewelryInfo* jewel = agent && !uid.empty() ? JewelryHelper::GetInfo(*agent, uid) : nullptr;
  if (!jewel) {
    platform::uitk::SelectPage(_state2, 0);
    return;
  }
  platform::uitk::SelectPage(_lock, jewel->Locked ? 1 : 0);
  const bool worn = !jewel->HeroUid.empty();
  platform::uitk::SelectPage(_state2, worn ? 1 : 0);
  // The worn page is chosen before this return, so an unworn piece still clears the mark of the
  // piece shown before it. The hero cell keeps its former content.
  if (!worn || !_role) return;
  if (const pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(*agent, jewel->HeroUid)) {
    // The wrap gets its own copy of the hero record, independent of the pointer the helper
    // returned.
    _role->SetInfo(hero::HeroWrapInfo(std::make_shared<const pbproto::HeroInfo>(*hero)));
  }
}

// ---- JewelrySlot ----

void JewelrySlot::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_hasEquip", _hasEquip);
  f.Controller("_slotEquipType", _slotEquipType);
  f.Controller("_slotRedDot", _slotRedDot);
  f.Control("_item", _item, "UnitJewelry");
}

// Keeps the index even for an empty slot, since CheckRedPoint asks about the slot by that number.
void JewelrySlot::Assign(const pbproto::JewelryInfo* info, std::int32_t index) {
  _info = info ? std::make_shared<const pbproto::JewelryInfo>(*info) : nullptr;
  _index = index;
  platform::uitk::SelectPage(_hasEquip, _info ? 1 : 0);
  if (!_info || !_item) return;
  // The uid is left out on purpose of display: the nested cell shows check page 0, and its icon
  // tap passes an empty string to the select action.
  _item->Assign(_info->ItemID, std::string());
  _item->IsLock(_info->Locked);
}

// Resolves the uid and forwards to the other overload, with the slot number as its index. The item
// id is ignored, because the record brings its own; an empty uid or no agent gives an empty slot.
void JewelrySlot::Assign(const std::string& jewelryUid, std::int32_t, std::int32_t slot) {
  core::GameAgent* agent = core::GameAgent::Default();
  Assign(agent && !jewelryUid.empty() ? JewelryHelper::GetInfo(*agent, jewelryUid) : nullptr, slot);
}

// The pages run opposite to UnitJewelry::IsLock: here locked is page 0 and unlocked is page 1.
void JewelrySlot::IsLock(bool isLock) { platform::uitk::SelectPage(_slotEquipType, isLock ? 0 : 1); }

// Uses the index of the last Assign, so assign the slot first; before that the index is 0. Without
// an agent the dot is off. The answer stays in red_ until the next check.
void JewelrySlot::CheckRedPoint(const hero::HeroWrapInfo& wrap) {
  core::GameAgent* agent = core::GameAgent::Default();
  red_ = agent && JewelryHelper::HadEquipRed(*agent, wrap.UID(), _index);
  platform::uitk::SelectPage(_slotRedDot, red_ ? 1 : 0);
}

// ---- Skill widgets ----

void JewelSkillName::DescribeFields(ui::BindFieldList& f) {
  f.Control("_nameSkill", _nameSkill, "GTextField");
  f.Control("_nameSkill2", _nameSkill2, "GTextField");
  f.Controller("_quality", _quality);
}

void JewelSkillName::Assign(const config::CombatSkill& row) {
  platform::uitk::SelectPage(_quality, JewelryHelper::GetSkillRank(row.ID));
  // The same name goes to both text fields; this one receives it through the RingFontColor format,
  // the other as plain text.
  if (_nameSkill2) _nameSkill2->SetText(core::CompositeFormat::Format(config::ClientParameterTable::RingFontColor, row.Name));
  if (_nameSkill) _nameSkill->SetText(row.Name);
}

void JewelSkillIcon::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Controller("_rank", _rank);
}

void JewelSkillIcon::Assign(const config::CombatSkill& row) {
  if (_icon) _icon->SetUrl(row.Icon);
  platform::uitk::SelectPage(_rank, JewelryHelper::GetSkillRank(row.ID));
}

void JewelrySkillItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_select", _select);
  f.Control("_onlyName", _onlyName, "GTextField");
  f.Wrap("_skillName", _skillName);
  f.Control("_skillDesc", _skillDesc, "GTextField");
  f.Wrap("_skillIcon", _skillIcon);
}

void JewelrySkillItem::Assign(std::int32_t skillId) {
  const auto& table = config::CombatSkillTable::Instance();
  // An unloaded table counts as a missing row, so the widgets keep the skill they showed before.
  const config::CombatSkill* row = table.IsLoaded() ? table.Get(skillId) : nullptr;
  if (!row) return;
  if (_skillName) _skillName->Assign(*row);
  if (_skillDesc) _skillDesc->SetText(row->LongDesc);
  if (_skillIcon) _skillIcon->Assign(*row);
  if (_onlyName) _onlyName->SetText(row->Name);
}

void JewelrySkillItem::IsSelect(bool isSelect) { platform::uitk::SelectPage(_select, isSelect ? 1 : 0); }

}  // namespace gear
