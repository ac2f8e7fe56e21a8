/*
 * Draws the hero slots of a camp factory and lets the player change who sits in them.
 * SlgBuildingHeroList stores the factory id and its renderer hands each cell a slot number; the
 * cell then asks SlgBuildingHelper for the slot's lock state and hero. A tap on an open slot
 * passes slot and factory to the exchange dialog, whose rows send the change through
 * ReqChangeHero. Nothing here edits slot data locally: the dialog polls dirty flags in OnUpdate
 * and rebuilds its lists when one is set. Slot numbers count from 1, list indexes from 0.
 */
#include "camp/buildings/SlgBuildingHeroList.h"

#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/SlgBFactoryData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampFactorySlotTable.h"
#include "config/CampTable.h"
#include "config/HeroTable.h"
#include "core/GameAgentBase.h"
#include "data/params/CampBuildings.h"
#include "hero/ui/UnitRole.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {

namespace detail_SlgBuildingHeroList {

// May return null when the table has no row for the pair, so both callers test the result before
// reading it.
const config::CampFactorySlot* HslSlotRow(std::int32_t campId, std::int32_t slot) {
  return config::CampFactorySlotTable::Instance().Get(campId, slot);
}

}  // namespace detail_SlgBuildingHeroList

using namespace detail_SlgBuildingHeroList;

// ---- SlgBuildingHeroItem ----

void SlgBuildingHeroItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgBuildingHeroItem>(); });
}

// The cell is both the source of the controls and the target of the binding; DescribeFields
// supplies the name-to-member pairs.
void SlgBuildingHeroItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SlgBuildingHeroItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_role", _role, "UnitRole");
  f.Control("_roleAddNum", _roleAddNum, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_vipTip", _vipTip);
}

void SlgBuildingHeroItem::Assign(std::int32_t slgBuildingId, std::int32_t slotIndex) {
  _slgBuildingId = slgBuildingId;
  _slotIndex = slotIndex;
  // Assign runs again whenever the list renders this cell, so the handler is added once only;
  // otherwise one tap would run OnClick several times. The handler reads the slot fields at tap
  // time, so it follows later assignments.
  if (!clickHooked_) {
    clickHooked_ = true;
    platform::GButton::OnClick().Add([this](platform::EventContext&) { OnClick(); });
  }
  ShowItem();
}

void SlgBuildingHeroItem::ShowItem() {
  const bool unlocked = SlgBuildingHelper::ResourceSlotUnlock(_slgBuildingId, _slotIndex);
  _heroUid = SlgBuildingHelper::GetSlotHeroUid(_slgBuildingId, _slotIndex);
  // Page 0 is a locked slot, 1 an open slot without a hero, 2 a slot with one. The lock is tested
  // first, so a locked slot shows page 0 whatever _heroUid holds.
  platform::uitk::SelectPage(_state, !unlocked ? 0 : (_heroUid.empty() ? 1 : 2));
  ShowNum();
  ShowLevel();
}

void SlgBuildingHeroItem::ShowNum() {
  // Relies on ShowItem having refreshed _heroUid first.
  if (_heroUid.empty()) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (_roleAddNum) _roleAddNum->SetText(HeroRateText(agent ? SlgBuildingHelper::CalcHeroAddRate(*agent, _heroUid) : 0.0));
  if (agent) ShowOwnedHero(*agent, _role, _heroUid);
}

void SlgBuildingHeroItem::ShowLevel() {
  if (!_level) return;
  std::string text;
  const config::CampFactorySlot* row = HslSlotRow(_slgBuildingId, _slotIndex);
  if (row && row->Slot >= _slotIndex) {
    // A level requirement wins over a research one. A row with LvUnlock 5 shows "LevelText" with 5
    // even if Academy is filled; Academy is read only when LvUnlock is 0 or less, and needs two
    // entries, skill id and skill level.
    if (row->LvUnlock > 0) {
      text = player::UITextHelper::GetStr("LevelText", row->LvUnlock);
    } else if (row->Academy.size() >= 2 &&
               SlgBuildingHelper::GetCampAcademySkillConfig(row->Academy[0], row->Academy[1]) != nullptr) {
      text = player::UITextHelper::GetStr("SlgMainCityStudyUnlock");
    }
  }
  // Set even when no rule matched, so that a reused cell loses the text of its former slot.
  _level->SetText(text);
}

void SlgBuildingHeroItem::OnClick() {
  // The lock is asked again at tap time, because the slot may have opened since the cell was
  // drawn.
  if (SlgBuildingHelper::ResourceSlotUnlock(_slgBuildingId, _slotIndex)) {
    ClickIndex();
    return;
  }
  const config::CampFactorySlot* row = HslSlotRow(_slgBuildingId, _slotIndex);
  if (row && row->Academy.size() >= 2) {
    OpenAcademyDialog(row->Academy[0], row->Academy[1]).Forget();
    return;
  }
  ui::UIHelper::ShowTipWithKey("BuildingUnlockTip");
}

void SlgBuildingHeroItem::ClickIndex() { ShowExchangeDialog().Forget(); }

platform::Task<> SlgBuildingHeroItem::ShowExchangeDialog() {
  // Slot and factory are copied before the co_await, since the list may give this cell another
  // slot while the dialog loads. After the wait only these locals are used.
  const std::int32_t slot = _slotIndex;
  const std::int32_t id = _slgBuildingId;
  std::shared_ptr<SlgBuildingHeroExchangeDialog> dialog = ui::UIHelper::GetDialog<SlgBuildingHeroExchangeDialog>();
  if (!dialog) dialog = co_await ui::UIHelper::OpenDialog<SlgBuildingHeroExchangeDialog>("SlgBuildingHeroExchangeDialog");
  if (dialog) dialog->Assign(slot, id);
}

platform::Task<> SlgBuildingHeroItem::OpenAcademyDialog(std::int32_t skillId, std::int32_t skillLv) {
  // A queue dialog that is already open is reused, and only its lock page is reassigned.
  std::shared_ptr<ui::UIDialog> dialog = ui::UIDialogManager::Instance().GetDialog("SlgQueueDialog");
  if (!dialog) dialog = co_await CampDialogs::Open("SlgQueueDialog", -1);
  if (auto* queue = dynamic_cast<ISlgQueueDialog*>(dialog.get())) queue->AssignLock(skillId, skillLv);
}

// ---- SlgBuildingHeroList ----

void SlgBuildingHeroList::InitComponent() {
  platform::GList* list = Content();
  if (!list) return;
  list->SetItemProvider([](int) { return std::string(SlgBuildingHeroItem::Url); });
  list->SetItemRenderer([this](int index, platform::GObject* cell) {
    // Index 0 shows slot 1, index 1 slot 2. The factory id is read when the cell is drawn, not
    // when the renderer is set.
    if (auto* item = dynamic_cast<SlgBuildingHeroItem*>(cell)) item->Assign(_slgBuildingId, index + 1);
  });
}

void SlgBuildingHeroList::Assign(std::int32_t slgBuildingId) {
  // Stored before the list is refreshed, because the renderer reads it for each cell.
  _slgBuildingId = slgBuildingId;
  if (platform::GList* list = Content()) {
    list->SetNumItems(data::ClientParameterFields::SlgResourceHeroCount);
    list->RefreshVirtualList();
  }
}

// ---- SlgBuildingExchangeRole ----

void SlgBuildingExchangeRole::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgBuildingExchangeRole>(); });
}

void SlgBuildingExchangeRole::Assign(std::int32_t slotIndex, std::int32_t slgBuildingId, const std::string& heroUid) {
  _slotIndex = slotIndex;
  _slgBuildingId = slgBuildingId;
  ShowRow(slotIndex, slgBuildingId, heroUid);
}

// The target is always the slot this row was assigned, not the one the hero now works in. ClickOff
// passes an empty uid to clear the slot.
void SlgBuildingExchangeRole::RequestSlot(const std::string& heroUid) {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    SlgBuildingHelper::ReqChangeHero(*agent, _slgBuildingId, _slotIndex, heroUid);
  }
}

double SlgBuildingExchangeRole::AddRate(core::GameAgentBase& agent, const std::string& heroUid) const {
  return SlgBuildingHelper::CalcHeroAddRate(agent, heroUid);
}

std::int32_t SlgBuildingExchangeRole::WorkplaceOf(core::GameAgentBase& agent, const std::string& heroUid) const {
  return SlgBuildingHelper::GetBuildIdByHeroUid(agent, heroUid);
}

std::int32_t SlgBuildingExchangeRole::SlotOf(core::GameAgentBase& agent, const std::string& heroUid) const {
  return SlgBuildingHelper::GetIndexByHeroUid(agent, heroUid);
}

// An id without a camp row gives an empty name.
std::string SlgBuildingExchangeRole::WorkplaceName(std::int32_t campId) const {
  const config::Camp* camp = config::CampTable::Instance().Get(campId);
  return camp ? camp->Name : std::string();
}

// ---- SlgBuildingHeroExchangeDialog ----

void SlgBuildingHeroExchangeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_list", _list);
  BuildingHeroExchangeDialogBase::DescribeFields(f);
}

void SlgBuildingHeroExchangeDialog::InitComponent() {
  // The list's own item is the candidate row.
  if (_workerList && !_workerList->DefaultItem().empty()) SlgBuildingExchangeRole::Register(_workerList->DefaultItem());
  BuildingHeroExchangeDialogBase::InitComponent();
}

void SlgBuildingHeroExchangeDialog::AssignRow(platform::GObject* cell, const std::string& heroUid) {
  if (auto* row = dynamic_cast<SlgBuildingExchangeRole*>(cell)) row->Assign(_slotIndex, _slgBuildingId, heroUid);
}

void SlgBuildingHeroExchangeDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // Either flag is enough: the factory data or this building's resource data. Show then rereads
  // the slot's hero, so the lists match the new state.
  if (agent->Get<SlgBFactoryData>().IsDirty() || SlgBuildingHelper::IsResourceDirty(*agent, _slgBuildingId)) Show();
}

void SlgBuildingHeroExchangeDialog::Assign(std::int32_t slotIndex, std::int32_t slgBuildingId) {
  _slotIndex = slotIndex;
  _slgBuildingId = slgBuildingId;
  // Goes back to listing all heroes on every assignment, even when an open dialog is reused; it
  // must precede Show, which passes it to GetAllHeroUid.
  _isAll = true;
  if (_list) _list->Assign(slgBuildingId);
  Show();
  // Slot 3 selects index 2. Done last, after Show has refilled the slot list.
  if (_list && _list->Content()) _list->Content()->SetSelectedIndex(slotIndex - 1);
}

void SlgBuildingHeroExchangeDialog::Show() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Read afresh on each call, as the slot's hero may have changed since the dialog was assigned.
  // Without an agent the candidate list is emptied rather than left stale.
  const std::string current = SlgBuildingHelper::GetSlotHeroUid(_slgBuildingId, _slotIndex);
  _allHeroUidList = agent ? SlgBuildingHelper::GetAllHeroUid(*agent, _isAll, current) : std::vector<std::string>{};
  ShowWorkerList();
  ShowList();
}

void SlgBuildingHeroExchangeDialog::ShowList() {
  if (_list) _list->Assign(_slgBuildingId);
}

void SlgBuildingHeroExchangeDialog::UpdateList() { ShowList(); }

}  // namespace camp
