/*
 * Shows one camp's parts and turns taps into requests. Assign is the single refresh path: it
 * re-reads the chosen slot, power, model, candidates and slots from the helpers, so it can run
 * again after each push. Between refreshes, the taps share two pieces of state: the chosen slot
 * type, which picks the candidates, and the chosen worn part, which feeds the compose panel.
 * Wearing and taking off by the one-key button only send requests, and the lists follow with the
 * next Assign. Callbacks given to the detail dialog can outlive the tab, so they check a weak flag
 * first.
 */
#include "camp/parts/SlgPart.h"

#include <algorithm>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/parts/PartCompose.h"
#include "camp/parts/PartDetailDialog.h"
#include "camp/parts/PartWorkShopDialog.h"
#include "config/Accessory.h"
#include "config/AccessoryTable.h"
#include "config/Camp.h"
#include "config/CampTable.h"
#include "config/SlgSkin.h"
#include "config/SystemJumpTable.h"
#include "data/TableHelper.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/campcoach.pb.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace camp {

namespace detail_SlgPart {

// The part shop's jump row: the jump table is loaded first, since no screen before the part tab
// needs to have loaded it.
platform::Task<> JumpToShop() {
  co_await data::TableHelper::LoadTable<config::SystemJumpTable>();
  // The agent is looked up after the load, not before it, because the await may span frames and an
  // earlier pointer might no longer be valid.
  if (core::GameAgentBase* agent = ScreenAgent()) co_await item::SystemJumpHelper::Jump(*agent, SlgPart::kShopJump);
}

// Slot types run from 1 to 5 and match the child names slot1 to slot5, which leaves 0 free to mean
// no type.
constexpr std::int32_t kSlots = 5;

// Gives 0 for a part without a config row, which FillSlots takes as a part that has no slot.
std::int32_t TypeOf(const pbproto::AccessoryInfo& part) {
  const config::Accessory* row = config::AccessoryTable::Instance().Get(part.AccessoryID);
  return row ? static_cast<std::int32_t>(row->Type) : 0;
}

// A part without a config row scores 0, so it sorts behind all parts with a positive score.
std::int32_t ScoreOf(const pbproto::AccessoryInfo& part) {
  const config::Accessory* row = config::AccessoryTable::Instance().Get(part.AccessoryID);
  return row ? row->Score : 0;
}

bool PageIs(platform::Controller* c, int page) { return c && c->SelectedIndex() == page; }

// Opens the detail; its Assign runs once the dialog is ready, while the tab still lives.
platform::Task<> OpenDetail(std::weak_ptr<bool> alive, pbproto::AccessoryInfo part, std::int32_t campId,
                            std::function<void()> wearDo, std::function<void()> putOffDo) {
  // `part` is a by-value parameter and so lives in the coroutine frame. That keeps its address
  // valid for Assign after the wait, whatever happened to the caller's copy.
  auto dialog = co_await ui::UIHelper::OpenDialog<PartDetailDialog>();
  if (!dialog || alive.expired()) co_return;
  dialog->Assign(&part, campId, std::move(wearDo), std::move(putOffDo));
}

}  // namespace detail_SlgPart

// ---- PartSlotItem ----

void PartSlotItem::Register(const std::string& url) {
  // The factory makes this class for components built from `url`, so registration has to come
  // before the first one is created.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PartSlotItem>(); });
}

void PartSlotItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void PartSlotItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_equip", _equip, "PartItemComp");
  f.Controller("hasEquip", _hasEquip);
  f.Controller("wear", _wear);
  f.Controller("select", _select);
}

void PartSlotItem::Assign(const pbproto::AccessoryInfo* info, std::int32_t campID) {
  _campId = campID;
  if (info) {
    // The part is copied, so the slot doesn't depend on a pointer into the part node, whose
    // contents change with pushes.
    _info = *info;
    if (_equip) _equip->Assign(info->AccessoryID);
  } else {
    _info.reset();
  }
  platform::uitk::SelectPage(_hasEquip, info ? 2 : 0);
}

void PartSlotItem::WearState(bool wear) {
  // Page 0 comes first so that going to 1 is a real page change even when the slot was already on
  // 1; selecting the current page again would not restart the effect.
  platform::uitk::SelectPage(_wear, 0);
  if (wear) platform::uitk::SelectPage(_wear, 1);
}

void PartSlotItem::SelectState(bool select) { platform::uitk::SelectPage(_select, select ? 1 : 0); }

// The part and camp are passed as parameters, not captured. Parameters are copied into the
// coroutine frame, while captures would die with the temporary lambda at the first suspension.
void PartSlotItem::Click() {
  [](std::optional<pbproto::AccessoryInfo> info, std::int32_t campId) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<PartDetailDialog>();
    if (dialog && info) dialog->Assign(&*info, campId, nullptr, nullptr);
  }(_info, _campId)
                                                                             .Forget();
}

// ---- PartAllAttr ----

void PartAllAttr::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PartAllAttr>(); });
}

void PartAllAttr::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void PartAllAttr::DescribeFields(ui::BindFieldList& f) {
  f.Controller("type", _type);
  f.Control("_baseAttrsLst", _baseAttrsLst, "GList");
  f.Control("_advAttrsLst", _advAttrsLst, "GList");
}

void PartAllAttr::Assign(std::int32_t campId) {
  const auto base = SlgBuildingHelper::GetAccessoryInfoAllAttrByID(campId, 0);
  const auto adv = SlgBuildingHelper::GetAccessoryInfoAllAttrByID(campId, 1);
  FillPartAttrList(_baseAttrsLst, base);
  FillPartAttrList(_advAttrsLst, adv);
  // Page 0 shows both lists, 1 only the advanced one, 2 only the base one and 3 neither. With
  // three base attributes and no advanced ones, for example, the result is page 2.
  const int page = !base.empty() && !adv.empty() ? 0 : !adv.empty() ? 1 : !base.empty() ? 2 : 3;
  platform::uitk::SelectPage(_type, page);
}

// ---- SlgPart ----

void SlgPart::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgPart>(); });
}

void SlgPart::ConstructFromResource() {
  // Binding must come first: the handlers below are attached to the pointers it fills in.
  ui::UIControlBinding::BindFields(this, this);
  AddPartTap(_composeTab, [this] {
    // Without a chosen worn part, the panel keeps what it last showed.
    if (_curChooseInfo && _compose) _compose->Assign(0, *_curChooseInfo);
  });
  AddPartTap(_oneKeyPutOn, [this] { OnOneKey(); });
  AddPartTap(_onExtend, [this] { OnExtend(); });
  AddPartTap(_allAttrsBtn, [this] { OnAllAttrs(); });
  AddPartTap(_leftBtn, [this] { StepCamp(-1); });
  AddPartTap(_rightBtn, [this] { StepCamp(1); });
  AddPartTap(_shop, [] { detail_SlgPart::JumpToShop().Forget(); });
  // The renderer has to be in place before FillCandidates sets the item count, which is what makes
  // the list ask for its cells.
  if (_partList) _partList->SetItemRenderer([this](int i, platform::GObject* cell) { RenderCandidate(i, cell); });
}

void SlgPart::DescribeFields(ui::BindFieldList& f) {
  f.Control("_wearTab", _wearTab, "GButton");
  f.Control("_composeTab", _composeTab, "GButton");
  f.Control("_oneKeyPutOn", _oneKeyPutOn, "GButton");
  f.Control("_onExtend", _onExtend, "GButton");
  f.Control("_allAttrsBtn", _allAttrsBtn, "GButton");
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  f.Control("_shop", _shop, "GButton");
  f.Control("_partList", _partList, "GList");
  f.Control("_fight", _fight, "GTextField");
  f.Control("_coachSpine", _coachSpine, "GLoader3D");
  f.Control("_upShow", _upShow, "GLoader3D");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_compose", _compose, "PartCompose");
  f.Control("_allPartAttr", _allPartAttr, "PartAllAttr");
  f.Controller("stateTips", _stateTips);
  f.Controller("stateButton", _stateButton);
  f.Controller("page", _page);
  f.Controller("page2", _page2);
  f.Controller("viewType", _viewType);
  f.Controller("showUpEffect", _showUpEffect);
  f.Controller("skinType", _skinType);
}

// Returns null when the child is missing or of another class, so each caller checks the result.
PartSlotItem* SlgPart::Slot(std::int32_t type) const {
  return dynamic_cast<PartSlotItem*>(GetChild("slot" + std::to_string(type)));
}

// A non-zero `freshShowState` stops running effects, while 0 lets them play on through a push. A
// null `changeBtnDone` keeps the earlier callback, which StepCamp relies on. The order of the
// steps counts: ShowPower loads the camp row that ShowModel needs for its icon.
void SlgPart::Assign(std::int32_t buildingID, std::int32_t freshShowState, std::function<void(std::int32_t)> changeBtnDone) {
  _campId = buildingID;
  if (changeBtnDone) _changeBtnDone = std::move(changeBtnDone);
  if (freshShowState != 0) ClearAllSlotEffects();
  RestoreChosenSlot();
  ShowPower();
  ShowModel();
  FillCandidates();
  FillSlots();
  // Uses the same test as OnOneKey, so the button's look and its action agree: page 0 puts parts
  // on, page 1 takes them off.
  platform::uitk::SelectPage(_stateButton, PutOnMode() ? 0 : 1);
}

// The slot type survives a refresh but the part in it is read again, as a push may have replaced,
// raised or removed it. With type 0 no slot is chosen and nothing is restored.
void SlgPart::RestoreChosenSlot() {
  if (_curChooseAccessoryType == 0) return;
  if (PartSlotItem* slot = Slot(_curChooseAccessoryType)) slot->SelectState(true);
  const pbproto::AccessoryInfo* worn = SlgBuildingHelper::GetAccessoryInfoByOnwerAndType(_campId, _curChooseAccessoryType);
  if (worn) {
    _curChooseInfo = *worn;
  } else {
    _curChooseInfo.reset();
  }
  platform::uitk::SelectPage(_page2, worn ? 1 : 0);
  // The compose panel is refreshed only while its page is open; otherwise a tap on the compose tab
  // fills it.
  if (worn && detail_SlgPart::PageIs(_page, 1) && _compose) _compose->Assign(0, *_curChooseInfo);
}

void SlgPart::ShowPower() {
  _campCfg = config::CampTable::Instance().Get(_campId);
  if (_campCfg) {
    // Other camp types leave the view page as it was.
    if (_campCfg->Type == pbproto::CampType::CampRampart) platform::uitk::SelectPage(_viewType, 0);
    if (_campCfg->Type == pbproto::CampType::CampCoach) platform::uitk::SelectPage(_viewType, 1);
  }
  core::GameAgentBase* agent = ScreenAgent();
  const pbproto::CampCoachInfo* coach = agent ? SlgBuildingHelper::GetCoachInfo(*agent, _campId) : nullptr;
  _curPower = coach ? coach->Power : 0;
  if (_fight) _fight->SetText(player::UITextHelper::GetFight(_curPower));
  const auto power = static_cast<double>(_curPower);
  // Plays the effect only on a rise from a known value. Going from 0 to 1200 is the first show and
  // stays quiet, 1200 to 1500 plays it, and 1500 to 1300 does not.
  if (_curScore > 0 && _curScore < power) {
    ui::UIHelper::LoadVFX(_upShow, kUpEffect, true, 0);
    platform::uitk::SelectPage(_showUpEffect, 0);
    platform::uitk::SelectPage(_showUpEffect, 1);
  }
  _curScore = power;
}

void SlgPart::ShowModel() {
  core::GameAgentBase* agent = ScreenAgent();
  const config::SlgSkin* skin = agent ? SlgBuildingHelper::GetSlgCurUnitSkinResCfgByCampID(*agent, _campId) : nullptr;
  if (skin) {
    ui::UIHelper::LoadModelObject(_coachSpine, skin->UIShowModelRes, 0);
    platform::uitk::SelectPage(_skinType, 1);
    return;
  }
  // Without a skin row the camp's static icon stands in for the model. It needs _campCfg, which
  // ShowPower has just set.
  if (_icon && _campCfg) _icon->SetUrl("ui://Slb_Common/" + _campCfg->IconStatic);
  platform::uitk::SelectPage(_skinType, 0);
}

void SlgPart::FillCandidates() {
  // Each part's Score is looked up once, then the parts are ordered by it.
  std::vector<std::pair<std::int32_t, const pbproto::AccessoryInfo*>> scored;
  for (const pbproto::AccessoryInfo* part : SlgBuildingHelper::GetNoWearAccessoryInfo(_curChooseAccessoryType)) {
    scored.emplace_back(detail_SlgPart::ScoreOf(*part), part);
  }
  // The stable sort keeps the helper's order among equal scores, so cells don't swap places
  // between refreshes: 30, 50, 30 becomes 50, then the first 30, then the second.
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  _candidates.clear();
  _candidates.reserve(scored.size());
  // Stored as copies because the cells are drawn from _candidates after this call, when the node's
  // pointers may be stale. The vector must be complete before the item count is set, as
  // RenderCandidate indexes into it.
  for (const auto& [score, part] : scored) _candidates.push_back(*part);
  if (_partList) _partList->SetNumItems(static_cast<int>(_candidates.size()));
  platform::uitk::SelectPage(_stateTips, _candidates.empty() ? 1 : 0);
}

void SlgPart::RenderCandidate(int index, platform::GObject* cell) {
  auto* row = cell ? cell->AsCom() : nullptr;
  if (!row || index < 0 || static_cast<std::size_t>(index) >= _candidates.size()) return;
  // A copy, since the click handler below captures it and may run after _candidates has been
  // refilled.
  const pbproto::AccessoryInfo part = _candidates[static_cast<std::size_t>(index)];
  if (auto* item = dynamic_cast<PartItemComp*>(row->GetChild("item"))) item->Assign(part.AccessoryID);
  if (auto* name = dynamic_cast<platform::GTextField*>(row->GetChild("name"))) {
    name->SetText(item::ItemHelper::GetItemName(part.AccessoryID).value_or(std::string()));
  }
  if (auto* desc = dynamic_cast<platform::GTextField*>(row->GetChild("desc"))) {
    desc->SetText(std::to_string(detail_SlgPart::ScoreOf(part)));
  }
  platform::uitk::SelectPage(row->GetController("redDot"), SlgBuildingHelper::CheckPartUnitIsBetter(_campId, part) ? 1 : 0);
  // Cells are drawn again on each refresh. Without this, old handlers would pile up and one tap
  // would open several details, some for parts shown earlier.
  row->OnClick().Clear();
  row->OnClick().Add([this, part](platform::EventContext&) {
    const std::int32_t type = detail_SlgPart::TypeOf(part);
    // The detail dialog may call this after the tab is gone, hence the weak flag. The callback
    // itself only plays the slot's effect.
    auto wearDo = [this, alive = std::weak_ptr<bool>(alive_), type] {
      if (!alive.expired()) PlayWear(type);
    };
    detail_SlgPart::OpenDetail(alive_, part, _campId, wearDo, nullptr).Forget();
  });
}

// Works in two passes: all slots are first set up as empty, then the worn parts turn theirs into
// filled ones. A slot whose part was taken off therefore needs no handling of its own.
void SlgPart::FillSlots() {
  for (std::int32_t type = 1; type <= detail_SlgPart::kSlots; ++type) {
    PartSlotItem* slot = Slot(type);
    if (!slot) continue;
    slot->OnClick().Clear();
    // The handler's id is kept so that the second pass can remove just this one and leave the slot
    // choice handler attached.
    slot->emptyHandler = slot->OnClick().Add([this](platform::EventContext&) { EmptySlotDo(); });
    slot->OnClick().Add([this, type](platform::EventContext&) { SlotChoiceDo(type); });
    slot->Assign(nullptr, _campId);
  }
  for (const pbproto::AccessoryInfo* worn : SlgBuildingHelper::GetAccessoryInfoByOnwer(_campId)) {
    const std::int32_t type = detail_SlgPart::TypeOf(*worn);
    PartSlotItem* slot = type == 0 ? nullptr : Slot(type);
    if (!slot) continue;
    slot->Assign(worn, _campId);
    // The empty handler has to go from a filled slot: it resets _curChooseInfo, so WornSlotDo
    // could never recognise a second tap on the same part.
    slot->OnClick().Remove(slot->emptyHandler);
    // Captured by value because the node's pointer may not last until the tap.
    const pbproto::AccessoryInfo part = *worn;
    slot->OnClick().Add([this, part](platform::EventContext&) { WornSlotDo(part); });
  }
}

// Returns to the wear page and forgets the chosen part, but leaves _curChooseAccessoryType alone.
// Callers that want no slot chosen set it to 0 themselves.
void SlgPart::EmptySlotDo() {
  platform::uitk::SelectPage(_page, 0);
  platform::uitk::SelectPage(_page2, 0);
  if (_wearTab) _wearTab->FireClick();
  _curChooseInfo.reset();
}

void SlgPart::SlotChoiceDo(std::int32_t type) {
  // All highlights are cleared first so that at most one slot stays lit.
  ClearSlotHighlights();
  if (PartSlotItem* slot = Slot(type)) slot->SelectState(true);
  _curChooseAccessoryType = type;
  FillCandidates();
}

void SlgPart::WornSlotDo(const pbproto::AccessoryInfo& part) {
  platform::uitk::SelectPage(_page2, 1);
  // The first tap on a worn part only chooses it; a second tap on the same uid opens its detail.
  // The comparison must come before _curChooseInfo is overwritten below, or the first tap would
  // match as well.
  if (_curChooseInfo && _curChooseInfo->AccessoryUid == part.AccessoryUid) {
    auto putOffDo = [this, alive = std::weak_ptr<bool>(alive_)] {
      if (!alive.expired()) EmptySlotDo();
    };
    detail_SlgPart::OpenDetail(alive_, part, _campId, nullptr, putOffDo).Forget();
  }
  _curChooseInfo = part;
  if (detail_SlgPart::PageIs(_page, 1) && _compose) _compose->Assign(0, part);
}

// True when a spare beats a worn part or when nothing is worn. A bare camp is thus in put-on mode
// even without spares, and OnOneKey then answers with a tip.
bool SlgPart::PutOnMode() const {
  return SlgBuildingHelper::HasPartUnitIsBetterByID(_campId) || SlgBuildingHelper::GetAccessoryInfoByOnwer(_campId).empty();
}

void SlgPart::OnOneKey() {
  if (PutOnMode()) {
    const std::vector<std::string> uids = SlgBuildingHelper::OnKeyWearLst(_campId);
    if (uids.empty()) {
      ui::UIHelper::ShowTipWithKey("PartTips6");
      return;
    }
    // The choice is dropped before the request goes out, so the Assign that follows the push finds
    // type 0 and lights no slot.
    _curChooseAccessoryType = 0;
    EmptySlotDo();
    ClearSlotHighlights();
    SlgBuildingHelper::RequestCellWearPart(_campId, uids);
    // The effects start right away instead of waiting for the push. The parts are looked up by uid
    // because their type decides which slot plays.
    for (const std::string& uid : uids) {
      if (const pbproto::AccessoryInfo* part = SlgBuildingHelper::GetAccessoryInfoByUid(uid)) {
        PlayWear(detail_SlgPart::TypeOf(*part));
      }
    }
    return;
  }
  std::vector<std::string> uids;
  for (const pbproto::AccessoryInfo* part : SlgBuildingHelper::GetAccessoryInfoByOnwer(_campId)) {
    uids.push_back(part->AccessoryUid);
  }
  if (uids.empty()) return;
  // Stops the wear effects first, so none keeps playing on a slot that is about to be emptied.
  ClearAllSlotEffects();
  EmptySlotDo();
  ClearSlotHighlights();
  _curChooseAccessoryType = 0;
  SlgBuildingHelper::RequestCellPutOffPart(_campId, uids);
}

void SlgPart::OnExtend() {
  // The limit of -1 covers every quality, so the tip appears only when no set of three exists at
  // all.
  if (SlgBuildingHelper::GetOnKeyCanComposeMap(-1).empty()) {
    ui::UIHelper::ShowTipWithKey("PartTips5");
    return;
  }
  ui::UIHelper::OpenDialog<PartWorkShopDialog>().Forget();
}

void SlgPart::OnAllAttrs() {
  if (!_allPartAttr) return;
  _allPartAttr->SetVisible(true);
  StepPopupWhileShown(*_allPartAttr);
  _allPartAttr->Assign(_campId);
}

void SlgPart::StepCamp(int by) {
  // _campCfg is set by ShowPower, so stepping does nothing before the first Assign. Camps of
  // another type have no neighbours to step to.
  if (!_campCfg || _campCfg->Type != pbproto::CampType::CampCoach) return;
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  std::vector<std::int32_t> camps;
  SlgBuildingHelper::GetCampsByID(*agent, pbproto::CampType::CampCoach, &camps);
  if (camps.empty()) return;
  const int n = static_cast<int>(camps.size());
  const auto it = std::find(camps.begin(), camps.end(), _campId);
  // A camp not in the list steps to the last (left) or the first (right) one.
  int index = it == camps.end() ? (by < 0 ? 0 : n - 1) : static_cast<int>(it - camps.begin());
  // In C++ the remainder of a negative number is negative, so n is added before the second one.
  // With three camps, a left step from 0 gives -1, then 2; a right step from 2 gives 3, then 0.
  index = ((index + by) % n + n) % n;
  _campId = camps[static_cast<std::size_t>(index)];
  // The host learns of the new camp before the tab refreshes itself for it.
  if (_changeBtnDone) _changeBtnDone(_campId);
  ClearSlotHighlights();
  EmptySlotDo();
  _curChooseAccessoryType = 0;
  // Power is compared with the last value shown, so it is zeroed here; otherwise moving to a
  // stronger camp would look like a rise and play the effect.
  _curScore = 0;
  // The 1 stops effects left from the previous camp, and the null callback keeps the host's.
  Assign(_campId, 1, nullptr);
}

// Also resets the power-up effect, so both kinds stop together when a tab opens or the camp
// changes.
void SlgPart::ClearAllSlotEffects() {
  for (std::int32_t type = 1; type <= detail_SlgPart::kSlots; ++type) {
    if (PartSlotItem* slot = Slot(type)) platform::uitk::SelectPage(slot->_wear, 0);
  }
  platform::uitk::SelectPage(_showUpEffect, 0);
}

// Changes only the look. As long as _curChooseAccessoryType is set, the next Assign lights that
// slot again through RestoreChosenSlot.
void SlgPart::ClearSlotHighlights() {
  for (std::int32_t type = 1; type <= detail_SlgPart::kSlots; ++type) {
    if (PartSlotItem* slot = Slot(type)) slot->SelectState(false);
  }
}

// A type that has no slot is ignored.
void SlgPart::PlayWear(std::int32_t type) {
  if (PartSlotItem* slot = Slot(type)) slot->WearState(true);
}

}  // namespace camp
