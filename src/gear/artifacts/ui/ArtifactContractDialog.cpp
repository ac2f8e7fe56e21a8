/*
 * Draws one cell for a contract slot and a link panel for the selected slot, and turns taps into a
 * selection, an appointment, a hint or a purchase prompt. Slot records come from
 * ArtifactContractHelper and are copied into the cells and into _curSoltInfo, so drawing works on
 * copies. OnShow pairs cells with table rows by position, fills the cells, selects one and then
 * refreshes. OnUpdate polls the contract data, and OnContractChanged compares the new record with
 * the held copy before replacing it, because that difference decides whether a result or an effect
 * is shown. OnContract stores the artifacts as they were at confirmation, for the result's before
 * and after.
 */
#include "gear/artifacts/ui/ArtifactContractDialog.h"

#include <algorithm>

#include "config/ArtifactContractTable.h"
#include "config/ArtifactTable.h"
#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/PayStoreTable.h"
#include "config/Skin.h"
#include "config/SkinTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearArtifacts.h"
#include "gear/artifacts/ArtifactAwakeHelper.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/AltarCellItem.h"
#include "gear/artifacts/ui/ArtifContResultDialog.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Timers.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"

namespace gear {

namespace detail_ArtifactContractDialog {
// A null controller or an index past the last page leaves the shown page as it is, so callers pass
// GetController results and optional pages unchecked.
void Page(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// Null means there is no agent or no record for the slot. BeforeOpen reads a null as "not open
// yet", so the mere presence of a record, even one without heroes, counts as open.
const pbproto::ArtifactContractInfo* Slot(std::int32_t no) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? ArtifactContractHelper::GetArtifactContractInfo(*agent, no) : nullptr;
}
// Looks the artifact up by its hero's uid and returns a copy, so a result kept by a caller keeps
// its old values when the artifact data changes later. An empty uid gives nullopt without a
// lookup.
std::optional<pbproto::ArtifactInfo> ArtifactOf(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::ArtifactInfo* info = agent && !uid.empty() ? agent->Get<ArtifactData>().Get(uid) : nullptr;
  return info ? std::optional<pbproto::ArtifactInfo>(*info) : std::nullopt;
}
// The pay table is keyed by text, so PayUnlock 9004 is looked up as "9004". While the table is not
// loaded the answer is false and the slot is not offered for purchase.
bool HasPayRow(std::int32_t payUnlock) {
  const auto& table = config::PayStoreTable::Instance();
  return table.IsLoaded() && table.Get(std::to_string(payUnlock)) != nullptr;
}
// The slot's earlier slot is open (or it has none).
bool BeforeOpen(const config::ArtifactContract& row) { return row.BeforeUnlock == 0 || Slot(row.BeforeUnlock) != nullptr; }
// Id 0 stands for no skin and gives null without touching the table; callers then take the hero's
// own row.
const config::Skin* SkinRow(std::int32_t id) {
  const auto& table = config::SkinTable::Instance();
  return id != 0 && table.IsLoaded() ? table.Get(id) : nullptr;
}
const config::Hero* HeroRow(std::int32_t id) {
  const auto& table = config::HeroTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
// A null parent, a missing child or a child that is not a text field is skipped silently.
void SetChildText(platform::GComponent* c, const char* child, const std::string& text) {
  if (auto* t = c ? dynamic_cast<platform::GTextField*>(c->GetChild(child)) : nullptr) t->SetText(text);
}
}  // namespace detail_ArtifactContractDialog

namespace acd = detail_ArtifactContractDialog;

// One instance is built on the first call and shared from then on. Its callbacks start empty, and
// calling an empty std::function throws, so OnUpdate tests each one before use.
ArtifactScreenServices& ArtifactScreenServices::Get() {
  static ArtifactScreenServices services;
  return services;
}

// ---- ArtifContItem ----

ArtifContItem::~ArtifContItem() = default;

void ArtifContItem::ConstructFromResource() {
  // Binding has to come first: the lines below read the pointers it fills, and unbound ones are
  // still null.
  ui::UIControlBinding::BindFields(this, this);
  // The mask and the icon both lead to the same OnClick. The cast gives the two pointers one
  // common type, which the braced list needs.
  for (platform::GObject* o : {_clickMask, static_cast<platform::GObject*>(_icon)}) {
    if (o) o->OnClick().Add([this](platform::EventContext&) { OnClick(); });
  }
  if (_vfx) _vfx->SetVisible(false);
}

void ArtifContItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Controller("_state", _state);
  f.Controller("_select", _select);
  f.Controller("_redDot", _redDot);
  f.Control("_level", _level, "GTextField");
  f.Control("_star", _star, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_clickMask", _clickMask);
  f.Control("_icon", _icon, "GComponent");
}

void ArtifContItem::Dispose() { GComponent::Dispose(); }

// Takes a fresh copy of the slot's record and redraws. It runs on each refresh of the dialog, so
// the previous _dataInfo is what a captain change is measured against.
void ArtifContItem::Assign(std::int32_t slotIndex, Click clickEvent) {
  _curSlotIndex = slotIndex;
  const pbproto::ArtifactContractInfo* record = acd::Slot(slotIndex);
  // Must run before _dataInfo is overwritten. Held captain "a" and new captain "d" gives true; a
  // first assignment, an unchanged captain or a removed captain gives false.
  _showVfx = record && _dataInfo && !record->CaptainHeroUid.empty() && record->CaptainHeroUid != _dataInfo->CaptainHeroUid;
  _dataInfo = record ? std::optional<pbproto::ArtifactContractInfo>(*record) : std::nullopt;
  _curSlotState = ArtifactContractHelper::CheckSlotState(record);
  _onClick = std::move(clickEvent);
  Refresh();
}

const config::ArtifactContract* ArtifContItem::Row() const { return ArtifactContractHelper::ContractRow(_curSlotIndex); }

// Maps the slot state to a page: Lock 0, Unlock 1, UnLink 2, Link 3. In the last two states the
// captain's data is drawn even when the layout has too few pages.
void ArtifContItem::Refresh() {
  const int pages = _state ? _state->PageCount() : 0;
  switch (_curSlotState) {
    case ContractSlotState::Lock:
      LockDisplay();
      break;
    case ContractSlotState::Unlock:
      acd::Page(_state, 1);
      break;
    case ContractSlotState::UnLink:
      if (pages >= 3) acd::Page(_state, 2);
      ContractDisplay();
      break;
    case ContractSlotState::Link:
      if (pages >= 4) acd::Page(_state, 3);
      ContractDisplay();
      break;
  }
  acd::Page(_redDot, _curSlotState == ContractSlotState::Unlock ? 1 : 0);
  // The icon's own dot is lit while the slot has no record or no member, independent of the cell's
  // dot above, which marks an open slot in the Unlock state.
  if (_icon) acd::Page(_icon->GetController("redDot"), !_dataInfo || _dataInfo->FollowerHeroUid.empty() ? 1 : 0);
}

void ArtifContItem::LockDisplay() {
  // The page is set before the row is looked up, so a slot whose row is gone still shows as
  // locked.
  acd::Page(_state, 0);
  const config::ArtifactContract* found = Row();
  if (!_text || !found) return;
  const config::ArtifactContract& row = *found;
  const bool before = acd::BeforeOpen(row);
  // A season condition takes precedence over a purchase. With season 3 after slot 2, the text
  // appears once slot 2 has a record and stays hidden before that.
  if (row.SeasonUnlock != 0) {
    if (before) _text->SetText(player::UITextHelper::GetStr("SeasonUnlock", row.SeasonUnlock));
    _text->SetVisible(before);
    return;
  }
  // Here the slot has no season condition. Slot 4 after slot 3 with PayUnlock 9004 hides its text
  // until slot 3 has a record, then shows the purchase text if the pay table has "9004".
  if (!before) {
    _text->SetVisible(false);
  } else if (acd::HasPayRow(row.PayUnlock)) {
    _text->SetText(player::UITextHelper::GetStr("BuyUnlockDoc"));
    _text->SetVisible(true);
  }
}

void ArtifContItem::ContractDisplay() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !_dataInfo) return;
  const pbproto::HeroInfo* captain = hero::HomeHeroHelper::GetHeroInfo(*agent, _dataInfo->CaptainHeroUid);
  _capHeroDataInfo = captain ? std::optional<pbproto::HeroInfo>(*captain) : std::nullopt;
  _heroArtifactInfo = acd::ArtifactOf(_dataInfo->CaptainHeroUid);
  if (captain && _modelLoader) {
    const config::Skin* skin = acd::SkinRow(captain->Skin());
    const config::Hero* heroRow = acd::HeroRow(captain->HeroID);
    // A non-zero skin whose row is missing yields an empty name, not the hero's default model; the
    // hero row is used for skin 0 alone. An empty name leaves the loader untouched.
    const std::string model =
        captain->Skin() != 0 ? (skin ? skin->ShowModel : std::string()) : (heroRow ? heroRow->ShowModel : std::string());
    if (!model.empty()) ui::UIHelper::LoadSpineModel(_modelLoader, model, 1.0f).Forget();
  }
  // A captain without an artifact, or a negative stored value, is shown as 0.
  const std::int32_t level = _heroArtifactInfo ? std::max(0, _heroArtifactInfo->Level) : 0;
  const std::int32_t star = _heroArtifactInfo ? std::max(0, _heroArtifactInfo->Star) : 0;
  if (_level) _level->SetText(player::UITextHelper::GetStr("LevelText", level));
  if (_star) _star->SetText(player::UITextHelper::GetStr("XStar", star));
  const pbproto::HeroInfo* member = hero::HomeHeroHelper::GetHeroInfo(*agent, _dataInfo->FollowerHeroUid);
  // The member's head is drawn when the slot also has a captain and the member's hero is known;
  // otherwise the loader keeps its last picture.
  if (!_dataInfo->CaptainHeroUid.empty() && member && _icon) {
    if (auto* head = dynamic_cast<platform::GLoader*>(_icon->GetChildByPath("uprole.head"))) {
      const config::Skin* skin = acd::SkinRow(member->Skin());
      const config::Hero* heroRow = acd::HeroRow(member->HeroID);
      head->SetUrl(member->Skin() != 0 ? (skin ? skin->SkinIcon : std::string()) : (heroRow ? heroRow->Icon : std::string()));
    }
  }
  // Clearing the flag makes one captain change play the effect once.
  if (_showVfx) {
    ui::PlayVFXOneShot(_vfx, 2.0f);
    _showVfx = false;
  }
}

void ArtifContItem::SetSelect(bool selected) { acd::Page(_select, selected ? 1 : 0); }

// The selection is stored nowhere but in the controller's page. A cell without _select, or with a
// single page, never reports itself selected, so a second tap on it would not open the
// appointment.
bool ArtifContItem::GetSelectedState() const { return _select && _select->SelectedIndex() == 1; }

// The row is looked up at the moment of the tap and may be null; the receiver has to check it.
void ArtifContItem::OnClick() {
  if (_onClick) _onClick(_dataInfo, Row(), *this, _curSlotState);
}

// ---- ArtifactContractDialog ----

ArtifactContractDialog::~ArtifactContractDialog() {
  // Covers a dialog destroyed while timers are still pending, since their callbacks hold a raw
  // `this`. After OnClose the list is empty and nothing is left to cancel.
  for (auto& h : later_) {
    if (h) h->Cancel();
  }
}

// Completes after the load of the tables used by the slots, hero pictures and purchase checks has
// been awaited. OnShow and the lookup helpers above still test IsLoaded themselves.
platform::Task<bool> ArtifactContractDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::PayStoreTable, config::ArtifactContractTable, config::HeroTable,
                                        config::SkinTable, config::ArtifactTable>();
  co_return true;
}

void ArtifactContractDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Controller("_state", _state);
  f.Control("_capAltar", _capAltar, "AltarCellItem");
  f.Control("_followerAltar", _followerAltar, "AltarCellItem");
  f.Control("_levelText", _levelText, "GComponent");
  f.Control("_starText", _starText, "GComponent");
  f.Control("_stageText", _stageText, "GComponent");
  f.Control("_linkVfx", _linkVfx, "GLoader3D");
  f.Control("_textVfx", _textVfx, "GLoader3D");
  f.Control("_formation", _formation, "GButton");
  f.Control("_text3", _text3, "GRichTextField");
  f.Control("_tips", _tips, "GComponent");
  f.Controller("_isOpenFormation", _isOpenFormation);
  f.Controller("_state2", _state2);
  // Adds the base dialog's own fields to the list; without this call they would not be described.
  UIDialog::DescribeFields(f);
}

void ArtifactContractDialog::InitComponent() {
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  platform::GComponent* root = Content.get();
  for (std::int32_t i = 1; i <= config::ClientParameterTable::ArtifactContractNum; ++i) {
    // A missing or differently typed child is skipped and the later cells move up. Without
    // "brand2", "brand3" would sit at index 1 and take the second table row, so an index here is
    // not a slot number.
    if (auto* cell = root ? dynamic_cast<ArtifContItem*>(root->GetChild("brand" + std::to_string(i))) : nullptr) {
      _artifContList.push_back(cell);
    }
  }
  if (_capAltar) _capAltar->SetType(0);
  if (_followerAltar) _followerAltar->SetType(1);
  _curSlotNo = 1;
  // These are the fixed captions in the "text" children; RefreshLinkPanel writes the values into
  // the "level" children of the same components.
  acd::SetChildText(_levelText, "text", player::UITextHelper::GetStr("ArtifactLevel"));
  acd::SetChildText(_starText, "text", player::UITextHelper::GetStr("ArtifactStar"));
  acd::SetChildText(_stageText, "text", player::UITextHelper::GetStr("ContractTips1"));
  if (_formation) {
    _formation->OnClick().Add(
        [](platform::EventContext&) { hero::OpenDialogByName("ArtifactContractFormationDialog", {}).Forget(); });
  }
  if (_text3) {
    _text3->OnClick().Add([this](platform::EventContext&) {
      if (_tips) _tips->SetVisible(!_tips->Visible());
    });
  }
  if (_textVfx) _textVfx->SetVisible(false);
}

void ArtifactContractDialog::OnClose() {
  for (auto& h : later_) {
    if (h) h->Cancel();
  }
  later_.clear();
}

void ArtifactContractDialog::OnShow() {
  // The list is rebuilt on each show; without the clear a second show would append the rows again.
  _tableList.clear();
  const auto& table = config::ArtifactContractTable::Instance();
  if (table.IsLoaded()) {
    for (const config::ArtifactContract& row : table.RawData()) _tableList.push_back(&row);
  }
  // Cells and rows are paired by position, up to the shorter list. Seven cells against nine rows
  // show the first seven rows, and the last two have no cell.
  const std::size_t n = std::min(_artifContList.size(), _tableList.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Compares the row's ID, not the position: with rows in the order 1, 3, 2, slot 3 is found at
    // index 1.
    if (_tableList[i]->ID != _curSlotNo) continue;
    // The cells need their records before Select, which copies the record and slot number out of
    // the chosen cell.
    AssignCells();
    const pbproto::ArtifactContractInfo* record = acd::Slot(_curSlotNo);
    _curSoltInfo = record ? std::optional<pbproto::ArtifactContractInfo>(*record) : std::nullopt;
    Select(*_artifContList[i]);
    RefreshLinkPanel(_curSoltInfo);
  }
  // Runs even when no row matched the selected slot, so the cells and the formation state are
  // still drawn.
  Refresh();
}

void ArtifactContractDialog::AssignCells() {
  const std::size_t n = std::min(_artifContList.size(), _tableList.size());
  for (std::size_t i = 0; i < n; ++i) {
    _artifContList[i]->Assign(_tableList[i]->ID, [this](const auto& record, const auto* row, ArtifContItem& cell,
                                                        ContractSlotState state) { OnClick(record, row, cell, state); });
  }
}

// Redraws from _curSoltInfo and does not fetch the selected record itself, so a caller with a
// newer record has to store it first.
void ArtifactContractDialog::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  acd::Page(_isOpenFormation, agent && ArtifactContractHelper::CheckArtifactContractFormationOpen(*agent) ? 1 : 0);
  AssignCells();
  RefreshLinkPanel(_curSoltInfo);
}

void ArtifactContractDialog::Select(ArtifContItem& cell) {
  const std::size_t n = std::min(_artifContList.size(), _tableList.size());
  // Deselecting the whole list comes first because the chosen cell is normally in it; the other
  // order would clear the new selection too.
  for (std::size_t i = 0; i < n; ++i) _artifContList[i]->SetSelect(false);
  cell.SetSelect(true);
  _curSoltInfo = cell._dataInfo;
  _curSlotNo = cell._curSlotIndex;
}

void ArtifactContractDialog::OnClick(const std::optional<pbproto::ArtifactContractInfo>& record,
                                     const config::ArtifactContract* row, ArtifContItem& cell, ContractSlotState state) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (state != ContractSlotState::Lock) {
    // The test has to precede Select, which marks the cell as selected; otherwise a first tap
    // would already open the appointment. On a second tap _curSoltInfo already belongs to this
    // slot.
    if (cell.GetSelectedState()) OpenAppoint(std::nullopt);
    Select(cell);
    RefreshLinkPanel(record);
    return;
  }
  if (!row) return;
  // The earlier slot is checked before season and purchase. Slot 4 after an unopened slot 3 gives
  // this tip and never reaches the purchase prompt.
  if (!acd::BeforeOpen(*row)) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("ContractFailDoc8")).Forget();
    return;
  }
  // A slot with a season condition shows its description and stops here, even if it also has a
  // PayUnlock.
  if (row->SeasonUnlock != 0) {
    ui::UIHelper::ShowTip(row->Desc).Forget();
    return;
  }
  // The slot opens when the server's contract push brings its record, not on the payment.
  if (acd::HasPayRow(row->PayUnlock)) ArtifactContractHelper::ShowBuySlotConfirm(*agent, *row);
}

void ArtifactContractDialog::RefreshLinkPanel(const std::optional<pbproto::ArtifactContractInfo>& record) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (_capAltar) _capAltar->SetType(0);
  if (_followerAltar) _followerAltar->SetType(1);
  acd::Page(_state2, agent && ArtifactAwakeHelper::CheckCanArtifactAwakeUp(*agent) ? 1 : 0);
  if (!record || !agent) return;
  const bool hasCaptain = !record->CaptainHeroUid.empty();
  const bool linked = hasCaptain && !record->FollowerHeroUid.empty();
  // Page 0 is no captain, 1 a captain alone, 2 a linked pair: ("", "") gives 0, ("c", "") gives 1
  // and ("a", "b") gives 2. A member without a captain would still count as 0.
  acd::Page(_state, !hasCaptain ? 0 : (linked ? 2 : 1));
  if (_linkVfx) _linkVfx->SetVisible(linked);
  if (hasCaptain) {
    for (platform::GComponent* c : {_levelText, _starText, _stageText}) {
      if (c) acd::Page(c->GetController("altar"), linked ? 1 : 0);
    }
  }
  if (const std::optional<pbproto::ArtifactInfo> art = acd::ArtifactOf(record->CaptainHeroUid)) {
    acd::SetChildText(_levelText, "level", player::UITextHelper::GetStr("LevelText", std::max(0, art->Level)));
    acd::SetChildText(_starText, "level", player::UITextHelper::GetStr("XStar", std::max(0, art->Star)));
    // The progress is scaled by 100 for the text, so 0.25 becomes 25.0, and a negative value is
    // raised to 0.
    const double progress = std::max(
        0.0, static_cast<double>(ArtifactAwakeHelper::GetGetArtifactAwakeLevelProgress(*agent, record->CaptainHeroUid)) * 100.0);
    acd::SetChildText(_stageText, "level",
                      player::UITextHelper::GetStr("ContractTips2", std::max(0, art->AwakeStep()), progress));
  }
  // The tap callbacks carry the side alone; OpenAppoint reads the selected slot's record when the
  // tap happens.
  if (_capAltar) _capAltar->Assign(record->CaptainHeroUid, [this] { OpenAppoint(true); });
  if (_followerAltar) _followerAltar->Assign(record->FollowerHeroUid, [this] { OpenAppoint(false); });
}

void ArtifactContractDialog::OpenAppoint(std::optional<bool> sideCaptain) {
  // The appointment may outlive this dialog, so its callbacks hold a weak pointer. The record is
  // captured by value and stays the one selected at the tap, even if the selection moves while the
  // dialog opens.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  const std::optional<pbproto::ArtifactContractInfo> info = _curSoltInfo;
  hero::OpenDialogAs<IArtifContAppointDialog>("ArtifContAppointDialog", [weak, sideCaptain, info](IArtifContAppointDialog& d) {
    // Tests whether a side was given, not its value: false still selects the member side, and
    // nullopt leaves the appointment's default.
    if (sideCaptain) d.SetSelected(*sideCaptain);
    d.Assign(2, info, &ArtifactContractHelper::CheckHeroLstScreenFunc,
             [weak](const std::string& capUid, const std::string& followerUid) {
               // If this dialog has been destroyed, lock gives null, the cast stays null and the
               // confirmation is not recorded here.
               if (auto self = std::dynamic_pointer_cast<ArtifactContractDialog>(weak.lock())) {
                 self->OnContract(capUid, followerUid);
               }
             });
  });
}

// Runs on confirmation and keeps the artifacts as they are before the link changes them. A member
// at level 12 here and level 20 after the push gives the result dialog both numbers. An empty or
// unknown uid stores nullopt.
void ArtifactContractDialog::OnContract(const std::string& capUid, const std::string& followerUid) {
  _capSelectArtifactInfo = acd::ArtifactOf(capUid);
  _followerSelectArtifactInfo = acd::ArtifactOf(followerUid);
}

void ArtifactContractDialog::OnContractChanged() {
  const pbproto::ArtifactContractInfo* found = acd::Slot(_curSlotNo);
  if (!found) {
    _curSoltInfo.reset();
    Refresh();
    return;
  }
  const pbproto::ArtifactContractInfo record = *found;
  // The held uids are read before _curSoltInfo is replaced below; afterwards the change could no
  // longer be seen.
  const std::string heldCaptain = _curSoltInfo ? _curSoltInfo->CaptainHeroUid : std::string();
  const std::string heldMember = _curSoltInfo ? _curSoltInfo->FollowerHeroUid : std::string();
  // A slot that opened while shown has no held record: it is taken as it comes, without result.
  const bool held = _curSoltInfo.has_value();
  // Both flags require a member in the new record. Going from ("a", "") to ("a", "c") sets
  // memberChanged, while ("a", "b") to ("a", "") sets neither, so removing a member shows no
  // result.
  const bool captainChanged = held && record.CaptainHeroUid != heldCaptain && !record.FollowerHeroUid.empty();
  const bool memberChanged = held && record.FollowerHeroUid != heldMember && !record.FollowerHeroUid.empty();
  const std::optional<pbproto::ArtifactInfo> member = acd::ArtifactOf(record.FollowerHeroUid);
  // _capSelectArtifactInfo is empty until a confirmation made through this screen, so a link
  // formed elsewhere before that updates the panel without a result.
  if ((captainChanged || memberChanged) && member && _capSelectArtifactInfo) {
    // The values are copied for the callback, which then needs nothing from this dialog when the
    // result opens.
    const auto oldInfo = _followerSelectArtifactInfo;
    const auto capInfo = _capSelectArtifactInfo;
    const pbproto::ArtifactInfo newInfo = *member;
    hero::OpenDialogByName("ArtifContResultDialog", [oldInfo, newInfo, capInfo](ui::UIDialog& d) {
      if (auto* result = dynamic_cast<ArtifContResultDialog*>(&d)) result->Assign(oldInfo, newInfo, capInfo);
    }).Forget();
  }
  // Depends on the captain alone: ("a", "") to ("d", "") plays the text effect although no result
  // opens.
  if (held && !record.CaptainHeroUid.empty() && record.CaptainHeroUid != heldCaptain && _textVfx) {
    // Cancelled with the screen (OnClose, destruction), so `this` is alive when it runs.
    later_.push_back(platform::Timers::CallLater(0.1, [this] { ui::PlayVFXOneShot(_textVfx, 2.0f); }));
  }
  // Stored before Refresh, which draws the link panel from it.
  _curSoltInfo = record;
  Refresh();
}

void ArtifactContractDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // A contract change is picked up by this per-update check, so a push shows on screen at the next
  // update.
  if (agent->Get<ArtifactContractData>().IsDirty()) OnContractChanged();
  const ArtifactScreenServices& services = ArtifactScreenServices::Get();
  if (services.payInfoChanged && services.payInfoChanged()) {
    player::PlayerData& me = agent->Get<player::PlayerData>();
    // The old level is passed on before it is overwritten: going from 2 to 3 reports (2, 3) and
    // then stores 3, so the same change is not reported again. The level is stored even when no
    // openVipLevelUp callback is set.
    if (me._curVipLv != me.info.vipLevel) {
      if (services.openVipLevelUp) services.openVipLevelUp(me._curVipLv, me.info.vipLevel);
      me._curVipLv = me.info.vipLevel;
    }
  }
}

}  // namespace gear
