/*
 * Fills the hero bond screen: one owned hero, its bond partner, the attribute tiers and the two
 * skill panels. Assign stores the hero's uid and runs the full refresh; OnUpdate repeats that
 * refresh while the bond data is dirty. The refresh works out the partner state first, and the
 * list renderers then read it from shared members. The lists keep row indexes and look the table
 * rows up again at render time. A tap on the partner slot opens the select dialog, whose pick
 * comes back through a shared uid list and ends in a bond change request or a tip.
 */
#include "hero/ui/HeroBondsMainDialog.h"

#include <algorithm>

#include "config/CombatSkillTable.h"
#include "config/Hero.h"
#include "config/HeroBondAttributeTable.h"
#include "config/HeroBondConditionTable.h"
#include "config/HeroBondSkillTable.h"
#include "config/HeroBondTable.h"
#include "config/HeroTable.h"
#include "config/PlanTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "hero/data/HeroBondData.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/ui/HeroCollectionCells.h"
#include "hero/ui/HeroSelectBondDialog.h"
#include "net/messages/hero.pb.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace hero {

namespace detail_HeroBondsMainDialog {
// Looks the uid up afresh in heroDict on each call. No agent, an empty uid, an unknown uid and a
// null entry all give a default wrap, which callers tell apart with HasHero().
HeroWrapInfo OwnedWrap(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || uid.empty()) return {};
  auto it = agent->Get<HeroData>().heroDict.find(uid);
  if (it == agent->Get<HeroData>().heroDict.end() || !it->second) return {};
  return HeroWrapInfo(it->second);
}
// An index outside the controller's pages is ignored and the current page stays: asking for page 1
// of a one-page controller changes nothing.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// The hero's bond attribute row of that index as the table holds it now; none when gone.
const config::HeroBondAttribute* AttrRow(std::int32_t heroId, std::int32_t index) {
  const auto& table = config::HeroBondAttributeTable::Instance();
  if (!table.IsLoaded()) return nullptr;
  for (const config::HeroBondAttribute* row : table.GetRecords(heroId)) {
    if (row && row->Index == index) return row;
  }
  return nullptr;
}
// The hero's special (or ordinary) bond skill row of that index as the table holds it now; none
// when gone.
const config::HeroBondSkill* SkillRow(std::int32_t heroId, bool specific, std::int32_t index) {
  const auto& table = config::HeroBondSkillTable::Instance();
  if (!table.IsLoaded()) return nullptr;
  for (const config::HeroBondSkill* row : table.Get(heroId)) {
    // Both fields must match, since the special and ordinary rows of a hero come from the same
    // record list and an index alone does not tell which panel it belongs to.
    if (row && row->Specific == specific && row->Index == index) return row;
  }
  return nullptr;
}
// Keeps indexes instead of row pointers, so a table reload between counting the list and drawing a
// line leaves nothing dangling; SkillRow finds the row again. The order is kept, so list position
// i is out[i].
std::vector<std::int32_t> IndexesOf(const std::vector<const config::HeroBondSkill*>& rows) {
  std::vector<std::int32_t> out;
  for (const config::HeroBondSkill* row : rows) out.push_back(row->Index);
  return out;
}
}  // namespace detail_HeroBondsMainDialog

// ---- UnitBondsSlot ----

void UnitBondsSlot::DescribeFields(ui::BindFieldList& f) {
  f.Control("_role", _role, "GComponent");
  f.Controller("_hasBonds", _hasBonds);
  f.Controller("_slotRedDot", _slotRedDot);
}

void UnitBondsSlot::InitComponent() {
  // The slot shows no count.
  if (Content()) CollectionHeroCell(Content()).SetNumVisible(false);
  if (_role) CollectionHeroCell(_role).SetNumVisible(false);
}

// Takes the hero that owns the slot but draws its partner.
void UnitBondsSlot::Assign(const HeroWrapInfo& hero) {
  const std::string partnerUid = HeroBondHelper::GetHeroBondUid(hero.UID());
  const HeroWrapInfo partner = detail_HeroBondsMainDialog::OwnedWrap(partnerUid);
  // A partner uid that no longer resolves to an owned hero is shown the same way as no bond at
  // all.
  if (partnerUid.empty() || !partner.HasHero()) {
    SetHasBonds(0);
    return;
  }
  SetHasBonds(1);
  CollectionHeroCell cell(_role);
  cell.SetIsBonds(HeroBondHelper::GetBondIsSpecial(hero, partner));
  cell.SetInfo(partner);
  cell.SetHasLevelTag(false);
}

void UnitBondsSlot::SetHasBonds(int hasBonds) { detail_HeroBondsMainDialog::SelectIfPage(_hasBonds, hasBonds); }
void UnitBondsSlot::SetSlotRedDot(bool hasRedDot) { detail_HeroBondsMainDialog::SelectIfPage(_slotRedDot, hasRedDot ? 1 : 0); }

// ---- UnitBondSkillComponent ----

void UnitBondSkillComponent::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_bondSpecial", _bondSpecial);
  f.Control("_showName", _showName, "GTextField");
  f.Control("_showSkillDesc", _showSkillDesc, "GTextField");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_listSkill", _listSkill, "GList");
}
void UnitBondSkillComponent::SetSkillDesc(const std::string& text) {
  if (_showSkillDesc) _showSkillDesc->SetText(text);
}
void UnitBondSkillComponent::SetSkillIcon(const std::string& url) {
  if (_icon) _icon->SetUrl(url);
}
void UnitBondSkillComponent::SetSkillName(const std::string& name) {
  if (_showName) _showName->SetText(name);
}
// Page 1 is the special look and page 0 the ordinary one; a controller without the wanted page
// stays as it is.
void UnitBondSkillComponent::SetBondSpecial(bool special) {
  if (!_bondSpecial) return;
  if (special && _bondSpecial->PageCount() >= 2) _bondSpecial->SetSelectedIndex(1);
  if (!special && _bondSpecial->PageCount() >= 1) _bondSpecial->SetSelectedIndex(0);
}

// ---- UnitBondPropText ----

UnitBondPropText::UnitBondPropText(platform::GObject* item) : com_(item ? item->AsCom() : nullptr) {}

// com_ is null when the list item is missing or is not a component; the setters then do nothing.
void UnitBondPropText::Select(const char* controller, int index) {
  if (com_) detail_HeroBondsMainDialog::SelectIfPage(com_->GetController(controller), index);
}
void UnitBondPropText::SetText(const std::string& text) {
  if (!com_) return;
  if (auto* t = dynamic_cast<platform::GTextField*>(com_->GetChild("showText"))) t->SetText(text);
}
void UnitBondPropText::SetAdditionalText(const std::string& text) {
  if (!com_) return;
  if (auto* t = dynamic_cast<platform::GTextField*>(com_->GetChild("showText2"))) t->SetText(text);
}
// The pages run the other way round from the other switches here: page 0 is the lit state and page
// 1 the unlit one.
void UnitBondPropText::SetState(bool isShow) { Select("state", isShow ? 0 : 1); }
void UnitBondPropText::SetBgShow(int index) { Select("bgShow", index); }
void UnitBondPropText::SetIsBonds(bool isSpecial) { Select("isBond", isSpecial ? 1 : 0); }

// ---- HeroBondsMainDialog ----

platform::Task<bool> HeroBondsMainDialog::WaitReady() {
  // The renderers and headers read these tables without waiting, so they are awaited here.
  // PlanTable serves the plan name in the tip of OnSelectFinish.
  co_await data::TableHelper::LoadTable<config::HeroBondTable, config::HeroBondAttributeTable, config::HeroBondConditionTable,
                                        config::HeroBondSkillTable, config::PlanTable>();
  co_await data::TableHelper::LoadTable<config::CombatSkillTable>();
  co_return true;
}

void HeroBondsMainDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_tabBtn1", _tabBtn1, "GButton");
  f.Control("_tabBtn2", _tabBtn2, "GButton");
  f.Control("_bondRole1", _bondRole1, "GComponent");
  f.Wrap("_bondRole2", _bondRole2);
  f.Control("_propList", _propList, "GList");
  f.Wrap("_bond", _bond);
  f.Wrap("_notBond", _notBond);
  UIDialog::DescribeFields(f);
}

void HeroBondsMainDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_tabBtn1) {
    _tabBtn1->OnClick().Add([this](platform::EventContext&) {
      // The PvE/PvP choice affects the skill panels alone, so the partner and the attribute list
      // are not redrawn.
      isPvpSkill = false;
      RefreshSkills();
    });
  }
  if (_tabBtn2) {
    _tabBtn2->OnClick().Add([this](platform::EventContext&) {
      isPvpSkill = true;
      RefreshSkills();
    });
  }
  if (_bondRole2 && _bondRole2->Content()) {
    // The task is not awaited by the click handler, so the screen may be gone before it resumes;
    // OpenSelectBond guards against that with a weak pointer.
    _bondRole2->Content()->OnClick().Add([this](platform::EventContext&) { OpenSelectBond().Forget(); });
  }
  if (_propList) _propList->SetItemRenderer([this](int i, platform::GObject* item) { RenderAttr(i, item); });
  if (_bond && _bond->_listSkill) {
    // Both skill lists share RenderSkill; the flag picks the index list and the panel, so it must
    // match the list it is attached to.
    _bond->_listSkill->SetItemRenderer([this](int i, platform::GObject* item) { RenderSkill(true, i, item); });
  }
  if (_notBond && _notBond->_listSkill) {
    _notBond->_listSkill->SetItemRenderer([this](int i, platform::GObject* item) { RenderSkill(false, i, item); });
  }
}

void HeroBondsMainDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  // Until Assign has stored a uid there is no hero to show, so dirty bond data is passed over.
  if (agent && agent->Get<HeroBondData>().IsDirty() && !curHeroUId.empty()) RefreshAll();
}

void HeroBondsMainDialog::Assign(const std::string& heroUId) {
  curHeroUId = heroUId;
  curHeroWrapInfo = detail_HeroBondsMainDialog::OwnedWrap(heroUId);
  // An unowned hero is logged but not refused. The uid stays stored, so a later refresh can still
  // pick the hero up.
  if (!curHeroWrapInfo.HasHero()) {
    platform::Debug::LogError("[HeroBondsMainDialog] no owned hero " + heroUId);
  }
  if (_bondRole1) {
    CollectionHeroCell cell(_bondRole1);
    cell.SetInfo(curHeroWrapInfo);
  }
  RefreshAll();
}

void HeroBondsMainDialog::RefreshAll() {
  // A hero push replaces the records: read the shown hero afresh (kept when no longer owned).
  if (HeroWrapInfo fresh = detail_HeroBondsMainDialog::OwnedWrap(curHeroUId); fresh.HasHero()) curHeroWrapInfo = fresh;
  // Must come first: it sets the partner, isHaveBondHero, isSpecial and propIndex, which the
  // attribute and skill steps read. Run later, those steps would draw the previous bond's state.
  RefreshBondHero();
  RefreshAttrList();
  RefreshSkills();
}

platform::Controller* HeroBondsMainDialog::ActiveController() const {
  // Falls back to the dialog's own content when the _widget field is not bound. A missing child or
  // controller gives null, which the caller has to check.
  platform::GComponent* root = _widget ? _widget : Content.get();
  if (!root) return nullptr;
  auto* bondComponent = dynamic_cast<platform::GComponent*>(root->GetChild("bondComponent"));
  return bondComponent ? bondComponent->GetController("active") : nullptr;
}

void HeroBondsMainDialog::RefreshBondHero() {
  curBondHeroUId = HeroBondHelper::GetHeroBondUid(curHeroUId);
  // Emptied in place, not replaced, because OpenSelectBond hands this same list to the select
  // dialog.
  selectedUids->clear();
  platform::Controller* active = ActiveController();
  curBondHeroWrapInfo = detail_HeroBondsMainDialog::OwnedWrap(curBondHeroUId);
  if (curBondHeroUId.empty() || !curBondHeroWrapInfo.HasHero()) {
    isHaveBondHero = false;
    isSpecial = false;
    // Tiers count from 1, so 0 stands for none reached and no attribute line is lit.
    propIndex = 0;
    if (_bondRole2) _bondRole2->SetHasBonds(0);
    if (active && active->PageCount() >= 1) active->SetSelectedIndex(0);
    return;
  }
  isHaveBondHero = true;
  if (_bondRole2) _bondRole2->Assign(curHeroWrapInfo);
  if (active && active->PageCount() >= 2) active->SetSelectedIndex(1);
  propIndex = HeroBondHelper::GetBondPropGetIndex(curHeroWrapInfo, curBondHeroWrapInfo);
  isSpecial = HeroBondHelper::GetBondIsSpecial(curHeroWrapInfo, curBondHeroWrapInfo);
  // The list mirrors the current bond: empty without one, otherwise exactly the partner's uid.
  selectedUids->push_back(curBondHeroUId);
}

void HeroBondsMainDialog::RefreshAttrList() {
  const auto& rows = config::HeroBondAttributeTable::Instance().GetRecords(curHeroWrapInfo.ID());
  // A hero without attribute rows leaves the index list and the shown lines untouched.
  if (rows.empty()) return;
  heroBondAttributes.clear();
  for (const config::HeroBondAttribute* row : rows) heroBondAttributes.push_back(row->Index);
  // Puts the lines in tier order whatever the table order: indexes 3, 1, 2 become 1, 2, 3.
  // RenderAttr relies on this when it compares propIndex with a line's position.
  std::stable_sort(heroBondAttributes.begin(), heroBondAttributes.end());
  if (!_propList) return;
  _propList->SetNumItems(static_cast<int>(heroBondAttributes.size()));
  _propList->ScrollToView(std::max(propIndex - 1, 0));
}

void HeroBondsMainDialog::RenderAttr(int index, platform::GObject* item) {
  // The index is checked against both the list's item count and the stored indexes, so a render
  // call that arrives while the two differ reads nothing out of range.
  if (index < 0 || !_propList || index >= _propList->NumItems() || static_cast<std::size_t>(index) >= heroBondAttributes.size()) {
    return;
  }
  UnitBondPropText row(item);
  if (!row.Valid()) return;
  // A row a reload took away since the list was counted leaves its line as it is.
  const config::HeroBondAttribute* found =
      detail_HeroBondsMainDialog::AttrRow(curHeroWrapInfo.ID(), heroBondAttributes[static_cast<std::size_t>(index)]);
  if (!found) return;
  const config::HeroBondAttribute& attr = *found;
  row.SetText((isSpecial ? attr.AttrSpecificDesc : attr.AttrDesc) + "（" + attr.ConditionDesc + "）");
  if (isHaveBondHero && propIndex != 0 && propIndex == index + 1) {
    row.SetState(true);
    row.SetIsBonds(isSpecial);
  } else {
    row.SetState(false);
  }
}

void HeroBondsMainDialog::RefreshSkills() {
  if (isHaveBondHero) {
    const auto active = HeroBondHelper::GetBondActiveSkillIndex(curHeroWrapInfo, curBondHeroWrapInfo, isSpecial, isPvpSkill);
    // The first slot is the reached skill tier, counted from 1, and the second is the skill id; 0
    // in both means no active skill.
    activeSkillIndex = active[0];
    activeSkillId = active[1];
  } else {
    activeSkillIndex = 0;
    activeSkillId = 0;
  }
  // Has to follow the assignment of activeSkillId, which decides whether the special header shows
  // the active skill or the default one.
  RefreshSkillHeaders();
  bondSkills = detail_HeroBondsMainDialog::IndexesOf(HeroBondHelper::GetShowSkills(curHeroWrapInfo, true));
  notBondSkills = detail_HeroBondsMainDialog::IndexesOf(HeroBondHelper::GetShowSkills(curHeroWrapInfo, false));
  const int reached = std::max(activeSkillIndex - 1, 0);
  if (_bond) {
    _bond->SetBondSpecial(true);
    if (_bond->_listSkill) {
      _bond->_listSkill->SetNumItems(static_cast<int>(bondSkills.size()));
      _bond->_listSkill->ScrollToView(isHaveBondHero && isSpecial ? reached : 0);
    }
  }
  if (_notBond) {
    _notBond->SetBondSpecial(false);
    if (_notBond->_listSkill) {
      _notBond->_listSkill->SetNumItems(static_cast<int>(notBondSkills.size()));
      _notBond->_listSkill->ScrollToView(isHaveBondHero && !isSpecial ? reached : 0);
    }
  }
}

void HeroBondsMainDialog::RefreshSkillHeaders() {
  const std::int32_t heroId = curHeroWrapInfo.ID();
  const std::int32_t defaultSpecial = HeroBondHelper::GetDefautlSkillId(heroId, true, isPvpSkill);
  const std::int32_t defaultOrdinary = HeroBondHelper::GetDefautlSkillId(heroId, false, isPvpSkill);
  if (_bond) {
    // GetSkillInfoBySkillId returns three texts: slot 0 is the description, 1 the icon url and 2
    // the name.
    const auto fallback = HeroBondHelper::GetSkillInfoBySkillId(defaultSpecial, isPvpSkill);
    const auto shown = activeSkillId < 1 ? fallback : HeroBondHelper::GetSkillInfoBySkillId(activeSkillId, isPvpSkill);
    // The suffix names the special partner kind; a hero without a HeroBond row has none to name.
    std::string suffix;
    const std::int32_t specialKind = HeroBondHelper::GetBondHeroId(heroId);
    if (const config::Hero* partnerRow = specialKind > 0 ? config::HeroTable::Instance().GetRecord(specialKind) : nullptr) {
      suffix = player::UITextHelper::GetStr("HeroBondSpecialName", partnerRow->Name);
    }
    _bond->SetSkillDesc(shown[0]);
    // The icon is taken from the default special skill even while the description and name come
    // from the active one.
    _bond->SetSkillIcon(fallback[1]);
    _bond->SetSkillName(shown[2] + suffix);
  }
  if (_notBond) {
    const auto info = HeroBondHelper::GetSkillInfoBySkillId(defaultOrdinary, isPvpSkill);
    _notBond->SetSkillDesc(info[0]);
    _notBond->SetSkillIcon(info[1]);
    _notBond->SetSkillName(info[2]);
  }
}

void HeroBondsMainDialog::RenderSkill(bool specialPanel, int index, platform::GObject* item) {
  const auto& rows = specialPanel ? bondSkills : notBondSkills;
  const std::shared_ptr<UnitBondSkillComponent>& panel = specialPanel ? _bond : _notBond;
  if (index < 0 || !panel || !panel->_listSkill || index >= panel->_listSkill->NumItems() ||
      static_cast<std::size_t>(index) >= rows.size()) {
    return;
  }
  UnitBondPropText row(item);
  if (!row.Valid()) return;
  // A row a reload took away since the list was counted leaves its line as it is.
  const config::HeroBondSkill* found =
      detail_HeroBondsMainDialog::SkillRow(curHeroWrapInfo.ID(), specialPanel, rows[static_cast<std::size_t>(index)]);
  if (!found) return;
  const config::HeroBondSkill& skill = *found;
  // A skill row whose condition has no record still gets its line, with an empty condition text.
  const config::HeroBondCondition* condition = config::HeroBondConditionTable::Instance().GetRecord(skill.Condition);
  row.SetText(condition ? condition->ShowDesc : std::string());
  const std::int32_t skillId = isPvpSkill ? skill.PVPSkill : skill.PVESkill;
  // Skill id 0 means the row has no skill in the chosen mode. The empty text is still written, so
  // the line does not keep the text of the other mode.
  row.SetAdditionalText(skillId != 0 ? HeroBondHelper::GetSkillInfoBySkillId(skillId, isPvpSkill)[0] : std::string());
  row.SetBgShow(index % 2 == 0 ? 1 : 0);
  const bool panelOfBond = isHaveBondHero && specialPanel == isSpecial;
  row.SetState(panelOfBond && activeSkillIndex != 0 && index < activeSkillIndex);
}

platform::Task<> HeroBondsMainDialog::OpenSelectBond() {
  // Refilled from the current partner before each opening, because a pick that OnSelectFinish
  // turned down may still be in the list.
  selectedUids->clear();
  if (!curBondHeroUId.empty()) selectedUids->push_back(curBondHeroUId);
  std::weak_ptr<UIDialog> weak = weak_from_this();
  auto dialog = co_await ui::UIHelper::OpenDialog<HeroSelectBondDialog>();
  // The screen can close while the dialog is opening. Holding self keeps it alive to the end of
  // the coroutine, so the member reads below stay valid; if it is already gone, or no dialog
  // opened, nothing more happens.
  auto self = std::dynamic_pointer_cast<HeroBondsMainDialog>(weak.lock());
  if (!dialog || !self) co_return;
  // Copied by value so the filter does not depend on this screen's lifetime. It compares hero IDs,
  // not uids, which also rules out other copies of the shown hero.
  const std::int32_t shownId = curHeroWrapInfo.ID();
  dialog->Assign(1, selectedUids, HeroBondHelper::GetBondHeroId(shownId),
                 [shownId](const HeroWrapInfo& h) { return h.ID() != shownId; });
  // The weak pointer keeps the dialog's handler from extending this screen's life; a finish after
  // the screen is gone does nothing.
  dialog->OnFinish.push_back([weak] {
    if (auto me = std::dynamic_pointer_cast<HeroBondsMainDialog>(weak.lock())) me->OnSelectFinish();
  });
}

void HeroBondsMainDialog::OnSelectFinish() {
  // An empty selection sends an empty partner uid and skips the seat and plan checks, which
  // concern a chosen partner.
  if (selectedUids->empty()) {
    HeroBondHelper::DoHeroBondChangeRequest(curHeroUId, "");
    return;
  }
  // The records may have been replaced while the dialog was open, and the seat check below needs
  // the current seat.
  if (HeroWrapInfo fresh = detail_HeroBondsMainDialog::OwnedWrap(curHeroUId); fresh.HasHero()) curHeroWrapInfo = fresh;
  const std::string partnerUid = selectedUids->front();
  const HeroWrapInfo partner = detail_HeroBondsMainDialog::OwnedWrap(partnerUid);
  // Refused only when both heroes hold a seat; a bond with one of them seated goes on to the plan
  // check.
  if (curHeroWrapInfo.Seat() != 0 && partner.HasHero() && partner.Seat() != 0) {
    ui::UIHelper::ShowTipWithKey("HeroBondInSeatTip");
    return;
  }
  // A negative result means no conflicting plan. Zero or above is the plan's id, which blocks the
  // request and supplies the name for the tip.
  const std::int32_t plan = HeroPlanHelper::CheckInSameGroup(curHeroUId, partner.ID());
  if (plan < 0) {
    // Nothing is redrawn here: the new partner appears when HeroBondData turns dirty and OnUpdate
    // refreshes the screen.
    HeroBondHelper::DoHeroBondChangeRequest(curHeroUId, partnerUid);
    return;
  }
  const config::Plan* row = config::PlanTable::Instance().GetRecord(plan);
  ui::UIHelper::ShowTip(player::UITextHelper::GetStr("HeroBondInSamePlan", row ? row->Name : std::string())).Forget();
}

}  // namespace hero
