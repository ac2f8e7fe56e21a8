/*
 * Drives the list of the player's pets and the handbook of pet kinds, and provides the table
 * loading and quality drop-down helpers for pet screens. In PetDialog the drop-down's value
 * filters the ids that UpdateList fetches, and the list is rebuilt on a new choice or a pet
 * change. PetHandbookDialog builds its entries once from the config table; list taps and arrow
 * buttons both end in UpdateSelectPet, which draws the chosen entry. Both dialogs wait for the pet
 * tables before they are ready.
 */
#include "gear/pets/ui/PetDialog.h"

#include <algorithm>
#include <any>

#include "config/PetSkillAdditionTable.h"
#include "config/PetSkillLevelTable.h"
#include "config/PetSkillUnlockTable.h"
#include "config/PetTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearPets.h"
#include "gear/GearUi.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetCells.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "net/LoginHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "view/model/ModelRes.h"
#include "widget/MoneyResWidget.h"

namespace gear {

namespace detail_PetDialog {

// The pointer form of any_cast gives null instead of throwing when the event carries something
// other than an int. The resulting -1 is turned away by the caller's range check.
int TappedIndex(platform::EventContext& ctx) {
  const int* index = std::any_cast<int>(&ctx.data);
  return index ? *index : -1;
}

}  // namespace detail_PetDialog

// Returns the task without awaiting it, so a caller must co_await it before reading the tables, as
// each WaitReady does.
platform::Task<> LoadPetScreenTables() {
  return data::TableHelper::LoadTable<config::PetTable, config::PetSkillLevelTable, config::PetSkillUnlockTable,
                                      config::PetSkillAdditionTable>();
}

// Builds texts and values in parallel, where position i of one belongs to position i of the other.
// Qualities appear once each, in the order the table first names them: rows of quality 3, 3, 5
// give the values "-1", "3", "5". While the table is not loaded, only the entry for all is
// offered.
void FillPetQualityFilter(platform::GComboBox* comboBox) {
  if (!comboBox) return;
  std::vector<std::string> values{"-1"};
  const std::string all = player::UITextHelper::GetStr("All");
  // Falls back to a fixed word so that the first entry is not blank when no text is found.
  std::vector<std::string> texts{all.empty() ? std::string("All") : all};
  std::vector<std::int32_t> seen;
  const auto& table = config::PetTable::Instance();
  for (int i = 0; table.IsLoaded() && i < table.Count(); ++i) {
    const config::Pet& row = table.GetRecordAt(i);
    if (std::find(seen.begin(), seen.end(), row.Quality) != seen.end()) continue;
    seen.push_back(row.Quality);
    values.push_back(std::to_string(row.Quality));
    texts.push_back(row.QualityName);
  }
  comboBox->SetItems(std::move(texts));
  comboBox->SetValues(std::move(values));
  comboBox->SetSelectedIndex(0);
}

// A missing drop-down or an empty value means no filter, so the list can be filled before any
// choice exists.
std::int32_t PetQualityFilterValue(const platform::GComboBox* comboBox) {
  if (!comboBox || comboBox->Value().empty()) return -1;
  // Every value is built from an integer; anything else reads as all.
  try {
    return std::stoi(comboBox->Value());
  } catch (const std::exception&) {
    return -1;
  }
}

// ---- PetDialog ----

void PetDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Controller("_empty", _empty);
  f.Control("_list", _list, "GList");
  f.Control("_comboBox", _comboBox, "GComboBox");
  f.Control("_btnRelease", _btnRelease, "GButton");
  f.Control("_btnHandBook", _btnHandBook, "GButton");
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnBack", _btnBack, "GButton");
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

void PetDialog::InitComponent() {
  using namespace detail_PetDialog;
  if (_comboBox) _comboBox->OnChanged().Add([this](auto&) { UpdateList(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderListItem(i, item); });
  OnGearTap(_btnRelease, [] { hero::OpenDialogByName("PetReleaseDialog", {}).Forget(); });
  OnGearTap(_btnHandBook, [] { hero::OpenDialogByName("PetHandbookDialog", {}).Forget(); });
  OnGearTap(_btnHelp, [this] { ui::UIHelper::ShowHelp(*this); });
  OnGearTap(_btnBack, [this] { Close(); });
}

platform::Task<bool> PetDialog::WaitReady() {
  co_await LoadPetScreenTables();
  co_return true;
}

// Needs the pet table to be loaded by now, or the drop-down ends up with its first entry only.
void PetDialog::InitComboBox() { FillPetQualityFilter(_comboBox); }

void PetDialog::OnShow() {
  UpdateList();
  if (_money) {
    // The kinds of money to show are set before the refresh that draws them.
    _money->SetShowList(config::ClientParameterTable::PetMoneyShow);
    _money->Refresh(true);
  }
}

void PetDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Only the Pet flag matters here, and the list is rebuilt in place, so the screen stays open.
  // Money follows the item data and is refreshed independently.
  if (agent->Get<PetData>().IsDirty(PetData::PetFlag::Pet)) UpdateList();
  if (_money && agent->Get<item::ItemData>().IsDirty()) _money->Refresh(true);
}

void PetDialog::UpdateList() {
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t quality = PetQualityFilterValue(_comboBox);
  // The ids are replaced before the list is sized, since RenderListItem looks them up by index.
  // The empty hero id asks for a list tied to no hero.
  _petIds = agent ? agent->Get<PetData>().GetPetIds(quality, PetSortType::DefSort, "") : std::vector<std::string>{};
  if (_list) _list->SetNumItems(static_cast<int>(_petIds.size()));
  SelectGearPage(_empty, _petIds.empty() ? 1 : 0);
}

void PetDialog::RenderListItem(int index, platform::GObject* item) {
  auto* card = dynamic_cast<PetListItem*>(item);
  core::GameAgent* agent = core::GameAgent::Default();
  // The index is checked against the current _petIds, and an item that is not a PetListItem is
  // left as it is.
  if (!card || !agent || index < 0 || index >= static_cast<int>(_petIds.size())) return;
  const PetData& data = agent->Get<PetData>();
  const std::string& id = _petIds[static_cast<std::size_t>(index)];
  // The card receives the whole filtered id list besides its own pet, in the order shown on this
  // screen.
  card->Assign(data.GetPetWrapByStrId(id), _petIds);
  const pbproto::PetInfo* pet = data.GetPetByStrId(id);
  // The awakening dot wins: a pet that passes both checks shows page 2, one that passes just the
  // second shows page 1, any other page 0.
  const int dot = PetHelper::CheckAwakeRedDot(*agent, pet) ? 2 : PetHelper::CheckPetRedDot(*agent, pet) ? 1 : 0;
  SelectGearPage(card->_redDot, dot);
}

// ---- PetHandbookDialog ----

void PetHandbookDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Controller("_quality", _quality);
  f.Controller("_showBtn", _showBtn);
  f.Control("_loaderSpine", _loaderSpine, "GLoader3D");
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtAptitude", _txtAptitude, "GTextField");
  f.Control("_comFame", _comFame, "PetFameCom");
  f.Control("_comLevel", _comLevel, "PetQuantityCom");
  f.Control("_comCareer", _comCareer, "PetQuantityCom");
  f.Control("_comSkill", _comSkill, "PetQuantityCom");
  f.Control("_list", _list, "GList");
  f.Control("_btnGet", _btnGet, "GButton");
  f.Control("_btnLeft", _btnLeft, "GButton");
  f.Control("_btnRight", _btnRight, "GButton");
  f.Control("_btnBack", _btnBack, "GButton");
  UIDialog::DescribeFields(f);
}

void PetHandbookDialog::InitComponent() {
  using namespace detail_PetDialog;
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderListItem(i, item); });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      const int index = TappedIndex(ctx);
      // The list may have changed size since the tap, and -1 means the event carried no index.
      if (index < 0 || !_list || index >= _list->NumItems()) return;
      _list->SetSelectedIndex(index);
      UpdateSelectPet();
    });
  }
  OnGearTap(_btnGet, [this] { OnClickGet(); });
  // The index may run one past either end here; SelectEntry wraps it round.
  OnGearTap(_btnLeft, [this] { SelectEntry(_index - 1); });
  OnGearTap(_btnRight, [this] { SelectEntry(_index + 1); });
  OnGearTap(_btnBack, [this] { Close(); });
}

platform::Task<bool> PetHandbookDialog::WaitReady() {
  co_await LoadPetScreenTables();
  co_return true;
}

// _pets is filled on the first call only. Later calls just size the list again, which keeps the
// order and the chosen entry, and the season is not read anew.
void PetHandbookDialog::UpdateList() {
  if (_pets) {
    if (_list) _list->SetNumItems(static_cast<int>(_pets->size()));
    return;
  }
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  std::vector<PetWrapInfo> pets;
  const auto& table = config::PetTable::Instance();
  for (int i = 0; table.IsLoaded() && i < table.Count(); ++i) {
    const config::Pet& row = table.GetRecordAt(i);
    // Kinds of a later season than the current one are left out of the handbook.
    if (row.Season <= season) pets.emplace_back(row.ID);
  }
  // Highest aptitude first, with a missing row counted as 0. The stable sort keeps table order
  // among equals, so aptitudes 500, 900, 500 become 900, then the two 500s as they stood.
  std::stable_sort(pets.begin(), pets.end(), [](const PetWrapInfo& a, const PetWrapInfo& b) {
    const config::Pet* ra = a.PetTable();
    const config::Pet* rb = b.PetTable();
    return (ra ? ra->Aptitude : 0) > (rb ? rb->Aptitude : 0);
  });
  // Must be stored before the list is sized and the selection drawn, because RenderListItem and
  // UpdateSelectPet both read _pets.
  _pets = std::move(pets);
  _index = 0;
  if (_list) {
    _list->SetNumItems(static_cast<int>(_pets->size()));
    _list->SetSelectedIndex(0);
  }
  UpdateSelectPet();
}

void PetHandbookDialog::RenderListItem(int index, platform::GObject* item) {
  auto* head = dynamic_cast<PetHandbookListItem*>(item);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!head || !_pets || index < 0 || index >= static_cast<int>(_pets->size())) return;
  const PetWrapInfo& entry = (*_pets)[static_cast<std::size_t>(index)];
  head->Assign(entry);
  // Ownership is looked up by pet kind, not by the id of a single pet. Without an agent the entry
  // counts as not owned and gets page 1.
  const bool owned = agent && agent->Get<PetData>().GetPetById(entry.PetId()) != nullptr;
  SelectGearPage(head->_unlock, owned ? 0 : 1);
}

void PetHandbookDialog::UpdateSelectPet() {
  // The list's selection overrides _index, so whoever changes the entry must set it on the list
  // first. Without a list, _index stands as it is.
  _index = _list ? _list->SelectedIndex() : _index;
  const bool inside = _pets && _index >= 0 && _index < static_cast<int>(_pets->size());
  _wrap = inside ? (*_pets)[static_cast<std::size_t>(_index)] : PetWrapInfo();
  const config::Pet* row = _wrap.PetTable();
  // Without a table row the details drawn earlier stay in place.
  if (!row) return;
  SelectGearPage(_quality, row->Quality);
  if (_loaderSpine) {
    const view::ModelResPtr parsed = view::ModelResHelper::ParseRes(row->ShowModel, 0);
    // If the model text cannot be parsed, it is used whole as the resource name at scale 1.
    ui::UIHelper::LoadSpineModel(_loaderSpine, parsed ? parsed->res : row->ShowModel, parsed ? parsed->scale : 1.0f, {}, {"idle"})
        .Forget();
  }
  if (_txtName) _txtName->SetText(_wrap.Name());
  if (_txtAptitude) _txtAptitude->SetText(player::UITextHelper::GetFight(static_cast<std::int64_t>(_wrap.GetAptitude())));
  if (_comFame) _comFame->Assign(_wrap);
  // An entry is built from a kind's ID, not from one of the player's pets, so level and career
  // show a dash.
  if (_comLevel && _comLevel->_txtCount) _comLevel->_txtCount->SetText("-");
  if (_comCareer && _comCareer->_txtCount) _comCareer->_txtCount->SetText("-");
  if (_comSkill && _comSkill->_txtCount) {
    // With pet data the text is valid over total skills; without it, the row's base count alone,
    // such as "2".
    _comSkill->_txtCount->SetText(_wrap.Info() ? std::to_string(PetHelper::GetValidSkillCount(_wrap, "")) + "/" +
                                                     std::to_string(_wrap.SkillCount())
                                               : std::to_string(row->BaseSkillCount));
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // Offered only for a kind the player does not have and whose row names an item, the same ItemId
  // limit OnClickGet checks.
  if (_btnGet) _btnGet->SetVisible(agent && !PetHelper::HasPetById(*agent, _wrap.PetId()) && row->ItemId > 0);
}

// Wraps at both ends: with 5 entries, -1 becomes 4 and 5 becomes 0. The early return for an empty
// handbook keeps the wrap from producing index -1.
void PetHandbookDialog::SelectEntry(int index) {
  const int count = _pets ? static_cast<int>(_pets->size()) : 0;
  if (count == 0) return;
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;
  _index = index;
  // Has to come before UpdateSelectPet, which reads the index back from the list and would
  // otherwise draw the old entry.
  if (_list) _list->SetSelectedIndex(index);
  UpdateSelectPet();
}

void PetHandbookDialog::OnClickGet() {
  const config::Pet* row = _wrap.PetTable();
  core::GameAgent* agent = core::GameAgent::Default();
  // Checked again here because _wrap may be empty when no entry is selected, and an ItemId below 1
  // names no item to look up.
  if (!row || row->ItemId < 1 || !agent) return;
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, row->ItemId, 0).Forget();
}

}  // namespace gear
