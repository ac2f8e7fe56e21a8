/*
 * Fills the pet change screen and its list cells from pet data and turns a tap on a cell's button
 * into an equip request. Assign stores the hero and the pet, then UpdatePet draws the top part,
 * rebuilds _petIds and sizes the list, whose renderer reads _petIds back by index. A new choice in
 * the drop-down runs UpdatePet again. Sending a request alters nothing on the screen itself;
 * OnUpdate reacts once PetData reports a change.
 */
#include "gear/pets/ui/PetChangeDialog.h"

#include <algorithm>

#include "config/HeroTable.h"
#include "core/GameAgent.h"
#include "gear/GearTextVars.h"
#include "gear/GearUi.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetCells.h"
#include "gear/pets/ui/PetDialog.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/messages/hero.pb.h"
#include "net/messages/pet.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"

namespace gear {

namespace detail_PetChangeDialog {

// The name, with "+awakening" once the pet has awakened.
std::string NameText(const PetWrapInfo& pet) {
  return pet.AwakeLevel() > 0 ? pet.Name() + "+" + std::to_string(pet.AwakeLevel()) : pet.Name();
}
// Skills valid for this hero over all skills of the pet: one skill that does not suit the hero
// reads "0/1".
std::string SkillCountText(const PetWrapInfo& pet, const std::string& heroUid) {
  return std::to_string(PetHelper::GetValidSkillCount(pet, heroUid)) + "/" + std::to_string(pet.SkillCount());
}
std::string AptitudeText(const PetWrapInfo& pet) {
  return player::UITextHelper::GetMoney(static_cast<std::int64_t>(pet.GetAptitude()));
}
// The Career of the hero's Hero row; 0 without hero or row.
std::int32_t HeroCareer(const std::string& heroUid) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::HeroInfo* hero = agent ? hero::HomeHeroHelper::GetHeroInfo(*agent, heroUid) : nullptr;
  const config::Hero* row = hero ? config::HeroTable::Instance().Get(hero->HeroID) : nullptr;
  return row ? static_cast<std::int32_t>(row->Career) : 0;
}

}  // namespace detail_PetChangeDialog

// ---- PetChangeListItem ----

void PetChangeListItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Both buttons share one handler because the request carries just the hero and pet ids, whether
  // the pet is free or worn by someone else.
  OnGearTap(_btnUse, [this] { OnClickEquip(); });
  OnGearTap(_btnReplace, [this] { OnClickEquip(); });
}

void PetChangeListItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_use", _use);
  f.Control("_head", _head, "PetHandbookListItem");
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtHeroName", _txtHeroName, "GTextField");
  f.Control("_txtAdd1", _txtAdd1, "GTextField");
  f.Control("_txtAdd2", _txtAdd2, "GTextField");
  f.Control("_txtAptitude", _txtAptitude, "GTextField");
  f.Control("_txtSkillCount", _txtSkillCount, "GTextField");
  f.Control("_btnUse", _btnUse, "GButton");
  f.Control("_btnReplace", _btnReplace, "GButton");
}

void PetChangeListItem::Assign(const PetWrapInfo& info, const std::string& heroUid) {
  using namespace detail_PetChangeDialog;
  // Kept for a later tap: OnClickEquip sends whatever pet and hero were assigned to this cell
  // last.
  _info = info;
  _heroUid = heroUid;
  const bool onHero = !info.HeroUid().empty();
  // Page 1 means some hero wears the pet, page 0 that it is free.
  SelectGearPage(_use, onHero ? 1 : 0);
  if (_head) _head->Assign(info);
  if (_txtName) _txtName->SetText(NameText(info));
  TextVars::Apply(_txtAptitude, {{"value", AptitudeText(info)}});
  std::vector<pbproto::AttributeInfo> attrs;
  // No result and an empty result are treated alike, and both fall back to the default attributes
  // below.
  if (auto given = PetHelper::GetPetAttributeInfos(info, heroUid); given && !given->empty()) attrs = std::move(*given);
  if (attrs.empty()) attrs = PetHelper::GetPetDefAttributeInfos();
  PetHelper::SetPetAttrText(attrs, HeroCareer(heroUid), _txtAdd1, _txtAdd2);
  TextVars::Apply(_txtSkillCount, {{"count", SkillCountText(info, heroUid)}});
  if (onHero) TextVars::Apply(_txtHeroName, {{"hero", info.GetHeroName()}});
}

void PetChangeListItem::OnClickEquip() {
  // _heroUid is the hero being equipped, not the one who may be wearing the pet now. Without an
  // agent the tap does nothing.
  if (core::GameAgent* agent = core::GameAgent::Default()) PetHelper::SendPetEquipRequest(*agent, _heroUid, _info.Id());
}

// ---- PetChangeDialog ----

void PetChangeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Controller("_state", _state);
  f.Controller("_empty", _empty);
  f.Control("_headItem", _headItem, "PetHandbookListItem");
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtAdd1", _txtAdd1, "GTextField");
  f.Control("_txtAdd2", _txtAdd2, "GTextField");
  f.Control("_txtAptitude", _txtAptitude, "GTextField");
  f.Control("_txtSkillCount", _txtSkillCount, "GTextField");
  f.Control("_comboBox", _comboBox, "GComboBox");
  f.Control("_list", _list, "GList");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void PetChangeDialog::InitComponent() {
  if (_comboBox) _comboBox->OnChanged().Add([this](auto&) { UpdatePet(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderListItem(i, item); });
  OnGearTap(_backBtn, [this] { Close(); });
}

platform::Task<bool> PetChangeDialog::WaitReady() {
  // The dialog is not ready until the shared pet tables have loaded.
  co_await LoadPetScreenTables();
  co_return true;
}

void PetChangeDialog::Assign(const std::string& heroUid, const std::string& petId) {
  _heroUid = heroUid;
  _petId = petId;
  core::GameAgent* agent = core::GameAgent::Default();
  // Fetched once per Assign and reused by UpdatePet on each new sort choice. For an empty petId
  // the result goes unused, since UpdatePet tests _petId first.
  _wrapInfo = agent ? agent->Get<PetData>().GetPetWrapByStrId(petId) : PetWrapInfo();
  UpdatePet();
}

void PetChangeDialog::UpdatePet() {
  using namespace detail_PetChangeDialog;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!_petId.empty()) {
    SelectGearPage(_state, 0);
    if (_headItem) _headItem->Assign(_wrapInfo);
    if (_txtName) _txtName->SetText(NameText(_wrapInfo));
    TextVars::Apply(_txtAptitude, {{"value", AptitudeText(_wrapInfo)}});
    // Asks with an empty hero id and takes the career from the pet itself, unlike the list cells,
    // which use the hero being equipped. A missing result becomes an empty list, without the
    // cells' default attributes.
    PetHelper::SetPetAttrText(PetHelper::GetPetAttributeInfos(_wrapInfo, "").value_or(std::vector<pbproto::AttributeInfo>{}),
                              _wrapInfo.GetCareer(), _txtAdd1, _txtAdd2);
    TextVars::Apply(_txtSkillCount, {{"count", SkillCountText(_wrapInfo, _heroUid)}});
  } else {
    SelectGearPage(_state, 1);
  }
  // A negative index, meaning no choice, counts as entry 0. Entry 0 then gives PetSortType 2 and
  // entry 1 gives 3, so the order of the drop-down must stay in step with the numbers of that
  // enum.
  const int entry = _comboBox ? std::max(_comboBox->SelectedIndex(), 0) : 0;
  const auto sortType = static_cast<PetSortType>(entry + 2);
  // Quality -1 stands for all qualities, as in PetQualityFilterValue.
  _petIds = agent ? agent->Get<PetData>().GetPetIds(-1, sortType, _heroUid) : std::vector<std::string>{};
  // The pet shown at the top must leave _petIds before the list is sized, because the item count
  // and the renderer's indexes both come from this vector.
  if (auto it = std::find(_petIds.begin(), _petIds.end(), _petId); it != _petIds.end()) _petIds.erase(it);
  if (_list) _list->SetNumItems(static_cast<int>(_petIds.size()));
  SelectGearPage(_empty, _petIds.empty() ? 1 : 0);
}

void PetChangeDialog::RenderListItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<PetChangeListItem*>(item);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!cell || !agent || index < 0 || index >= static_cast<int>(_petIds.size())) return;
  cell->Assign(agent->Get<PetData>().GetPetWrapByStrId(_petIds[static_cast<std::size_t>(index)]), _heroUid);
}

void PetChangeDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  // IsDirty without a flag is wider than the Pet flag PetDialog checks. Closing instead of
  // redrawing means _wrapInfo and _petIds never have to be brought up to date while the screen is
  // open.
  if (agent && agent->Get<PetData>().IsDirty()) Close();
}

}  // namespace gear
