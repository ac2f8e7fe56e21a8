/*
 * Shows the hero altar: brands for the heroes, equipment or gemstones behind the altar level, and
 * a list of cells where other heroes can be seated. HeroData holds the state; a refresh copies it
 * into the page on display, which fills its brands and has its list render a slot for each cell. A
 * tap on a slot sends a request after any needed confirmation and changes nothing itself: the
 * answer arrives in HeroData, whose dirty mark makes the dialog refresh. A second dialog shows the
 * result once a hero has taken a seat.
 */
#include "hero/ui/HeroAltarDialog.h"

#include <cmath>
#include <optional>

#include "config/AltarCellTable.h"
#include "config/rules/Hero.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HeroUi.h"
#include "data/params/ReplayUi.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroCollectionCells.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroCollectionServices.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace hero {

namespace detail_HeroAltarDialog {
// Null without an agent. The callbacks below call this again when they run instead of keeping the
// pointer, because the agent may be gone by the time a box is confirmed.
HeroData* Heroes() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<HeroData>() : nullptr;
}
// An index the controller has no page for leaves the current page standing, so a package with
// fewer pages does no harm.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
std::shared_ptr<pbproto::HeroInfo> OwnedRecord(const std::string& uid) {
  HeroData* heroes = Heroes();
  if (!heroes) return nullptr;
  auto it = heroes->heroDict.find(uid);
  return it == heroes->heroDict.end() ? nullptr : it->second;
}
// Starts a load only when the resource changes; refreshes come often and would otherwise restart
// the model each time. The name is stored at once, without waiting for the load, so a second call
// meanwhile does not start another.
void LoadModel(platform::GLoader3D* loader, std::string& shownRes, const std::string& res, float scale) {
  if (!loader || res.empty() || res == shownRes) return;
  ui::UIHelper::LoadSpineModel(loader, res, scale).Forget();
  shownRes = res;
}
}  // namespace detail_HeroAltarDialog

// ---- Brand ----

void HeroAltarDialog::Brand::DescribeFields(ui::BindFieldList& f) {
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_level", _level, "GTextField");
  f.Control("_equip", _equip, "GComponent");
  f.Control("_gemstone", _gemstone, "GComponent");
  f.Controller("_state", _state);
}

// Shows one hero with at most one piece: page 1 with equipment, 2 with a gemstone, 0 with neither.
// If both uids were given, the equipment would decide the page. For a hero that is not owned the
// brand keeps what it showed before.
void HeroAltarDialog::Brand::Assign(const std::string& uid, const std::string& equipUID, const std::string& GemstoneUID) {
  auto record = detail_HeroAltarDialog::OwnedRecord(uid);
  if (!record) {
    platform::Debug::LogError("[HeroAltarDialog] altar hero " + uid + " is not owned");
    return;
  }
  heroUID = uid;
  detail_HeroAltarDialog::SelectIfPage(_state, !equipUID.empty() ? 1 : !GemstoneUID.empty() ? 2 : 0);
  const HeroWrapInfo hero(record);
  detail_HeroAltarDialog::LoadModel(_modelLoader, _modelRes, HomeHeroHelper::GetShowModel(hero),
                                    config::ClientParameterTable::HeroAltarModelScale);
  if (_level) _level->SetText(player::UITextHelper::GetStr("LevelText", record->Level));
  BindCellTaps();
  // Stored even when empty: the handlers stay bound, and an empty uid is what makes a tap on an
  // unused cell do nothing.
  shown_->equip = equipUID;
  shown_->gemstone = GemstoneUID;
  // The cells are the equipment library's: they draw the record of the uid they are given.
  if (_equip && !equipUID.empty()) {
    _equip->SetCustomData(equipUID);
    if (auto* cell = CellOf<IUnitEquip>(_equip)) cell->ShowEquip(equipUID, false);
  }
  if (_gemstone && !GemstoneUID.empty()) {
    _gemstone->SetCustomData(GemstoneUID);
    if (auto* cell = CellOf<IUnitGemStone>(_gemstone)) cell->ShowGem(GemstoneUID, false, false);
  }
}

// Bound only once, because Assign runs at every refresh and each further handler would open the
// dialog one more time.
void HeroAltarDialog::Brand::BindCellTaps() {
  if (tapsBound_) return;
  tapsBound_ = true;
  // The taps read the uids the brand shows at the time of the tap.
  if (_equip) {
    // The handler shares ownership of the shown uids and does not hold the brand, so it stays
    // valid if the brand goes first.
    _equip->OnClick().Add([shown = shown_](platform::EventContext&) {
      if (shown->equip.empty()) return;
      const std::string uid = shown->equip;
      OpenDialogAs<IEquipDetailDialog>("EquipDetailDialog", [uid](IEquipDetailDialog& d) {
        d.SetBubble(1);
        d.Assign(uid, false);
      });
    });
  }
  if (_gemstone) {
    _gemstone->OnClick().Add([shown = shown_](platform::EventContext&) {
      if (shown->gemstone.empty()) return;
      const std::string uid = shown->gemstone;
      OpenDialogAs<IGemAltarDialog>("GemAltarDialog", [uid](IGemAltarDialog& d) { d.Assign(uid, 0, true); });
    });
  }
}

// ---- Slot ----

void HeroAltarDialog::Slot::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_redDot", _redDot);
  f.Controller("_state", _state);
  f.Control("_time", _time, "GTextField");
  f.Control("_role", _role, "GComponent");
}

void HeroAltarDialog::Slot::InitComponent() {
  if (_time) {
    _timer = std::make_shared<widget::TimeFieldCountDown>(_time);
    // Below one day the time is hours, minutes and seconds: 3661 gives 1, 1, 1. From one day on it
    // is days and hours: 90061 gives 1 and 1. An end time already past counts as 0.
    _timer->SetCustomRender([](platform::GTextField* field, std::int64_t remaining) {
      if (!field) return;
      const std::int64_t left = std::max<std::int64_t>(remaining, 0);
      const std::int64_t days = left / 86400;
      if (days < 1) {
        field->SetText(core::CompositeFormat::Format(config::ClientParameterTable::TimeFormat_TH_M_S, left / 3600,
                                                     left % 3600 / 60, left % 60));
      } else {
        field->SetText(core::CompositeFormat::Format(config::ClientParameterTable::LocalFormat_TD_Hs, days, left % 86400 / 3600));
      }
    });
  }
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OnClicked(); });
}

void HeroAltarDialog::Slot::Update() {
  if (_timer) _timer->Update();
}

// Shows a place without a cell. A positive id is the next cell the player may open and gets page 6
// and the red dot; 0 is a place still locked. Dropping _info is what makes OnClicked treat the
// slot this way.
void HeroAltarDialog::Slot::AssignClose(std::int32_t newClosetID) {
  _newClosetID = newClosetID;
  _info.reset();
  _heroInfo.reset();
  detail_HeroAltarDialog::SelectIfPage(_redDot, _newClosetID > 0 ? 1 : 0);
  detail_HeroAltarDialog::SelectIfPage(_state, _newClosetID != 0 ? 6 : 0);
}

void HeroAltarDialog::Slot::Assign(const pbproto::AltarCellInfo& cell, std::shared_ptr<pbproto::HeroInfo> hero,
                                   bool nodeChanged) {
  // Compares with the hero shown so far, so it has to come before _heroInfo is replaced below.
  if (nodeChanged && hero && !_heroInfo) {
    // Seated just now: the result opens one frame later.
    [](std::string uid) -> platform::Task<> {
      // The uid is a parameter and not a capture: the lambda object is gone once the statement
      // ends, while parameters live on in the coroutine.
      co_await platform::Yield();
      auto dialog = co_await ui::UIHelper::OpenDialog<HeroAltarSuccessDialog>();
      if (dialog) dialog->Assign(uid);
    }(hero->HeroUid)
                               .Forget();
  }
  _newClosetID = 0;
  _info = cell;
  _heroInfo = std::move(hero);
  const int state = static_cast<int>(cell.State);
  // Keeps the index inside the page map; for any other state the slot stays on its page.
  if (state >= 1 && state <= 4) {
    detail_HeroAltarDialog::SelectIfPage(_state, _stateToCtrlMap[static_cast<std::size_t>(state)]);
  }
  // State 2 waits for a tap that makes the cell valid, so it carries the red dot.
  detail_HeroAltarDialog::SelectIfPage(_redDot, state == 2 ? 1 : 0);
  // State 3 is a usable cell and overrides the page set above: 5 with a hero seated, 4 when empty.
  // The dot then appears only if the cell is empty and some hero could be seated.
  if (state == 3) {
    detail_HeroAltarDialog::SelectIfPage(_state, _heroInfo ? 5 : 4);
    core::GameAgent* agent = core::GameAgent::Default();
    detail_HeroAltarDialog::SelectIfPage(_redDot, !_heroInfo && agent && HomeHeroHelper::HasHeroForAltar(*agent) ? 1 : 0);
  }
  if (_heroInfo && _role) CollectionHeroCell(_role).SetInfo(HeroWrapInfo(_heroInfo));
  // States 1 and 4 are the timed ones, unlocking and cooling down; both count down to the same end
  // time field.
  if ((state == 4 || state == 1) && _timer) _timer->SetEndTime(cell.StateEndTime, nullptr);
}

void HeroAltarDialog::Slot::SendCellRequest(pbproto::AltarCellRequestType type) const {
  HeroData* heroes = detail_HeroAltarDialog::Heroes();
  if (!heroes) return;
  pbproto::AltarCellRequest req;
  req.reqType = type;
  // Uses the assigned cell, or the id offered for opening if the slot has none.
  req.cellID = _info ? _info->CellID : _newClosetID;
  heroes->SendReq(req);
}

// Asks for a payment that skips the remaining wait. The second cost entry is the amount per hour,
// so the callers make sure that there are at least two entries.
void HeroAltarDialog::Slot::ShowCostBox(const std::vector<std::int32_t>& cost, const char* title, const char* formatKey,
                                        pbproto::AltarCellRequestType type) const {
  std::vector<int> copy(cost.begin(), cost.end());
  const std::int64_t left = static_cast<std::int64_t>(_info ? _info->StateEndTime : 0) - widget::TimeFieldClock::Now();
  // A started hour counts in full: 5400 seconds left are 1.5 hours and become 2, so an hourly
  // amount of 10 costs 20.
  const auto hours = static_cast<std::int32_t>(std::ceil(static_cast<float>(static_cast<double>(left) / 3600.0)));
  // A far end time and a large hourly count would pass the count's range: held at its end.
  copy[1] = core::ServerNumber::HeldProduct(copy[1], hours);
  // Copied for the callback, since the list may give this slot another cell while the box is open.
  const int cellId = _info ? _info->CellID : _newClosetID;
  ui::UIHelper::ShowCostItemsMsgDialog(player::UITextHelper::GetStr(title), formatKey, std::move(copy), [type, cellId] {
    HeroData* heroes = detail_HeroAltarDialog::Heroes();
    if (!heroes) return;
    pbproto::AltarCellRequest req;
    req.reqType = type;
    req.cellID = cellId;
    heroes->SendReq(req);
  });
}

// Decides by the slot's content: without a cell it offers the unlock or says the place is locked,
// with a cell it follows the cell's state.
void HeroAltarDialog::Slot::OnClicked() {
  using Req = pbproto::AltarCellRequestType;
  // Only the next cell to open has such an id; its table row gives the unlock time that the box
  // announces.
  if (!_info && _newClosetID >= 1) {
    const config::AltarCell* row = config::AltarCellTable::Instance().GetRecord(_newClosetID);
    if (!row) {
      platform::Debug::LogError("[HeroAltarDialog] no AltarCell row " + std::to_string(_newClosetID));
      ui::UIHelper::ShowTipWithKey("AltarSlotUnlocking");
      return;
    }
    core::GameAgent* agent = core::GameAgent::Default();
    const double extra =
        agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionAltarExtraCD, 0) : 0;
    // The server's bonus may be no number or out of any duration's range: refused (logged), no box.
    const std::optional<std::int64_t> seconds =
        core::ServerNumber::To<std::int64_t>(row->UnlockTime - extra, "[HeroAltarDialog] altar cell unlock duration");
    if (!seconds) return;
    const std::int64_t duration = *seconds;
    const std::int32_t cellId = _newClosetID;
    ui::UIHelper::ShowMsgDialog(
        player::UITextHelper::GetStr("AltarMsgTitle1"),
        player::UITextHelper::GetStr("AltarUnlockSlot", player::UITextHelper::GetTimeStampWithDuration(duration)),
        [cellId] {
          HeroData* heroes = detail_HeroAltarDialog::Heroes();
          if (!heroes) return;
          pbproto::AltarCellRequest req;
          req.reqType = Req::AltarCellRequestUnlock;
          req.cellID = cellId;
          heroes->SendReq(req);
        })
        .Forget();
    return;
  }
  // Reached when the slot has neither a cell nor an id to open.
  if (!_info) {
    ui::UIHelper::ShowTipWithKey("AltarSlotUnlocking");
    return;
  }
  switch (static_cast<int>(_info->State)) {
    // Still unlocking: the player can pay to finish now, at a price from the row of this cell.
    case 1: {
      const config::AltarCell* row = config::AltarCellTable::Instance().GetRecord(_info->CellID);
      if (!row) {
        platform::Debug::LogError("[HeroAltarDialog] no AltarCell row " + std::to_string(_info->CellID));
        return;
      }
      // ShowCostBox reads the second entry, so a shorter list must stop here.
      if (row->ImmediateUnlockNeedItem.size() < 2) return;
      ShowCostBox(row->ImmediateUnlockNeedItem, "AltarMsgTitle2", "AltarSlotInstantUnlock", Req::AltarCellRequestImmediateUnlock);
      return;
    }
    // The wait is over and there is nothing to pay, so the request goes out without a box.
    case 2:
      SendCellRequest(Req::AltarCellRequestMakeValid);
      return;
    case 3:
      if (_heroInfo) {
        StartTakeOff();
      } else {
        StartHeroSelection();
      }
      return;
    // Cooling down: the price is one shared parameter for all cells, not a column of the cell's
    // row.
    case 4: {
      const auto& cost = config::ParameterTable::AltarCellCoolDownSpeedUpNeedItem;
      if (cost.size() < 2) return;
      ShowCostBox(cost, "AltarMsgTitle3", "AltarSlotInstantCD", Req::AltarCellRequestCoolDownSpeedUp);
      return;
    }
    default:
      return;
  }
}

// Opens the hero picker for an empty cell. The chosen uids sit in a shared list that both the
// picker and the finish callback hold; it is cleared first so an earlier choice does not come
// back. Needs _info, which the state switch guarantees.
void HeroAltarDialog::Slot::StartHeroSelection() {
  _selected->clear();
  const std::int32_t cellId = _info->CellID;
  [](std::shared_ptr<std::vector<std::string>> selected, std::int32_t cell) -> platform::Task<> {
    auto dialog = co_await OpenDialogByName("HeroSelectDialog2");
    auto* picker = dynamic_cast<IHeroSelectDialog2*>(dialog.get());
    // The cast gives null both when no dialog opened and when it is of another class.
    if (!picker) co_return;
    // Leaves out the heroes the altar itself lists, heroes that already sit in a cell, and any
    // without an owned record. While the altar data is absent no hero can be chosen.
    picker->Assign(1, selected, [](const HeroWrapInfo& hero) {
      HeroData* heroes = detail_HeroAltarDialog::Heroes();
      if (!heroes || !heroes->altarInfo) return false;
      const auto& own = heroes->altarInfo->Heroes;
      if (std::find(own.begin(), own.end(), hero.UID()) != own.end()) return false;
      const pbproto::HeroInfo* info = hero.OwnedInfo();
      return info && info->AltarCellID == 0;
    });
    picker->AddOnFinish([selected, cell] {
      HeroData* heroes = detail_HeroAltarDialog::Heroes();
      // Finishing with nothing chosen sends no request; otherwise the first uid is taken, as a
      // cell seats one hero.
      if (!heroes || selected->empty()) return;
      pbproto::HeroRequest req;
      req.reqType = pbproto::HeroRequestType::HeroReqAltarSet;
      req.heroUid = selected->front();
      req.Setparam1(cell);
      heroes->SendReq(req);
    });
  }(_selected, cellId)
                                                                                   .Forget();
}

// Asks before the seated hero leaves the cell. The uid and the cell id are copied up front, so the
// coroutine does not depend on the slot while the box opens. Both _heroInfo and _info must be set.
void HeroAltarDialog::Slot::StartTakeOff() {
  const std::string uid = _heroInfo->HeroUid;
  const std::int32_t cellId = _info->CellID;
  [](std::string heroUid, std::int32_t cell) -> platform::Task<> {
    auto dialog = co_await OpenDialogByName("HeroMsgDialog");
    auto* box = dynamic_cast<IHeroMsgBox*>(dialog.get());
    if (!box) {
      // Logs only when a dialog of the wrong class came; with no dialog at all it just ends.
      if (dialog) platform::Debug::LogError("[HeroAltarDialog] HeroMsgDialog is not the hero confirmation box");
      co_return;
    }
    // Before and after: the level the altar gives the hero, then the hero's own level.
    if (auto record = detail_HeroAltarDialog::OwnedRecord(heroUid)) {
      const HeroWrapInfo hero(record);
      CollectionHeroCell(box->Role1()).SetInfo(hero);
      CollectionHeroCell after(box->Role2());
      after.SetInfo(hero);
      // Has to follow SetInfo, which draws a level of its own that this one replaces.
      after.SetLevel(player::UITextHelper::GetLevel(record->Level, false));
    }
    // Only the confirmation sends the request; the second callback, for the refusal, does nothing.
    box->Setup(
        "", player::UITextHelper::GetStr("AltarTakeOffHero"),
        [heroUid, cell] {
          HeroData* heroes = detail_HeroAltarDialog::Heroes();
          if (!heroes) return;
          pbproto::HeroRequest req;
          req.reqType = pbproto::HeroRequestType::HeroReqAltarUnset;
          req.heroUid = heroUid;
          req.Setparam1(cell);
          heroes->SendReq(req);
        },
        [] {});
  }(uid, cellId)
                                                    .Forget();
}

// ---- pages ----

void HeroAltarDialog::AltarPage::DescribeFields(ui::BindFieldList& f) {
  f.Control("_level", _level, "GTextField");
  f.Control("_list", _list, "GList");
}

void HeroAltarDialog::AltarPage::InitComponent() {
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderItem(i, item); });
  platform::GComponent* root = Content();
  // The children are named from brand1 on. One that is absent leaves a null entry, which is why
  // later loops test each brand.
  for (std::size_t i = 0; i < _brands.size(); ++i) {
    platform::GObject* child = root ? root->GetChild("brand" + std::to_string(i + 1)) : nullptr;
    if (child && child->AsCom()) _brands[i] = ui::UIObjectWrap<platform::GComponent>::Create<Brand>(child);
  }
  // RefreshBrands shows brands on this page but hides none, so they start hidden. The other pages
  // hide their unused brands at each refresh.
  if (kind_ == Page::Role) {
    for (auto& brand : _brands) {
      if (brand) brand->SetVisible(false);
    }
  }
}

// Gives a list item its slot and creates it at first sight. Keeping the slot across draws matters:
// it holds the running countdown, and the hero that Assign compares with to notice a new seating.
std::shared_ptr<HeroAltarDialog::Slot> HeroAltarDialog::AltarPage::SlotOf(platform::GObject* item) {
  if (!item) return nullptr;
  auto it = slots_.find(item);
  // The key is a bare address, which a new item may get after an old one is freed. The weak
  // pointer tells the two apart, and a stale slot is then replaced.
  if (it != slots_.end() && it->second->_item.lock().get() == item) return it->second;
  auto slot = ui::UIObjectWrap<platform::GComponent>::Create<Slot>(item);
  slot->_item = item->weak_from_this();
  slots_[item] = slot;
  return slot;
}

// Drops the slots whose item is gone and returns shared copies, so a caller can walk them even if
// slots_ changes meanwhile.
std::vector<std::shared_ptr<HeroAltarDialog::Slot>> HeroAltarDialog::AltarPage::LiveSlots() {
  std::vector<std::shared_ptr<Slot>> live;
  for (auto it = slots_.begin(); it != slots_.end();) {
    if (it->second->_item.expired()) {
      it = slots_.erase(it);
    } else {
      live.push_back(it->second);
      ++it;
    }
  }
  return live;
}

// A step may render the list again: it walks the slots live when it began.
void HeroAltarDialog::AltarPage::Update() {
  ui::UIObjectWrap<platform::GComponent>::Update();
  for (const auto& slot : LiveSlots()) slot->Update();
}

void HeroAltarDialog::AltarPage::Dispose() {
  for (const auto& slot : LiveSlots()) slot->Dispose();
  ui::UIObjectWrap<platform::GComponent>::Dispose();
}

void HeroAltarDialog::AltarPage::Refresh() {
  // Fetched again at each refresh; RenderItem works with this pointer until the next one.
  _heroData = detail_HeroAltarDialog::Heroes();
  if (!_heroData || !_heroData->altarInfo) return;
  if (_level) _level->SetText(player::UITextHelper::GetStr("LevelText", HomeHeroHelper::GetHeroAltarLevel()));
  RefreshBrands();
  // A cell in state 1 or 2 blocks the next one, so only one cell is being unlocked at a time. This
  // must be set before the item count, because the rendering reads it.
  _nextCanOpen = std::none_of(_heroData->altarSlots.begin(), _heroData->altarSlots.end(), [](const auto& cell) {
    const int s = static_cast<int>(cell.State);
    return s == 1 || s == 2;
  });
  if (_list) _list->SetNumItems(HomeHeroHelper::GetHeroAltarSlotCnt());
}

// On the role page brand i shows the altar's hero i. The other pages pack their four pieces from
// the left: with only a weapon and pants, the first two brands are filled and the rest hidden.
void HeroAltarDialog::AltarPage::RefreshBrands() {
  const pbproto::AltarNotify& altar = *_heroData->altarInfo;
  if (kind_ == Page::Role) {
    for (std::size_t i = 0; i < _brands.size() && i < altar.Heroes.size(); ++i) {
      if (!_brands[i]) continue;
      _brands[i]->SetVisible(true);
      _brands[i]->Assign(altar.Heroes[i], "", "");
    }
    return;
  }
  std::size_t used = 0;
  const auto& services = HeroCollectionServices::Get();
  const bool equip = kind_ == Page::Equip;
  const std::vector<std::string> uids = equip ? std::vector<std::string>{altar.Weapon, altar.Clothes, altar.Pants, altar.Shoe}
                                              : std::vector<std::string>{altar.GemstoneSlot1(), altar.GemstoneSlot2(),
                                                                         altar.GemstoneSlot3(), altar.GemstoneSlot4()};
  for (const std::string& uid : uids) {
    if (uid.empty() || used >= _brands.size()) continue;
    const auto& lookup = equip ? services.equipOwner : services.gemOwner;
    // A piece whose owner is unknown, or for which no lookup is installed, is left out and takes
    // no brand.
    const std::optional<std::string> owner = lookup ? lookup(uid) : std::nullopt;
    if (!owner) continue;
    if (auto& brand = _brands[used++]) {
      brand->SetVisible(true);
      brand->Assign(*owner, equip ? uid : "", equip ? "" : uid);
    }
  }
  for (std::size_t i = used; i < _brands.size(); ++i) {
    if (_brands[i]) _brands[i]->SetVisible(false);
  }
}

void HeroAltarDialog::AltarPage::RenderItem(int index, platform::GObject* item) {
  auto slot = SlotOf(item);
  if (!slot || !_heroData) return;
  const auto& cells = _heroData->altarSlots;
  if (index < 0) return;
  if (static_cast<std::size_t>(index) >= cells.size()) {
    // The list can be longer than the known cells, and only the first place beyond them can be
    // opened. With 3 cells, index 3 may get the new id and index 4 gets 0.
    const bool next = static_cast<std::size_t>(index) == cells.size() && _nextCanOpen;
    slot->AssignClose(next ? HomeHeroHelper::GetNewClosetId() : 0);
    return;
  }
  const pbproto::AltarCellInfo& cell = cells[static_cast<std::size_t>(index)];
  std::shared_ptr<pbproto::HeroInfo> seated;
  // The seating is stored with the hero and not with the cell, so the hero list is searched for
  // the cell's id; none found means an empty cell.
  for (const auto& hero : _heroData->heroList) {
    if (hero && hero->AltarCellID == cell.CellID) {
      seated = hero;
      break;
    }
  }
  // The dirty mark tells the slot that the data has just changed, which it needs to open the
  // result of a seating.
  slot->Assign(cell, std::move(seated), _heroData->IsDirty());
}

// ---- HeroAltarDialog ----

platform::Task<bool> HeroAltarDialog::WaitReady() {
  // OnClicked reads this table without waiting, so it is loaded before the dialog counts as ready.
  co_await data::TableHelper::LoadTable<config::AltarCellTable>();
  co_return true;
}

void HeroAltarDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Controller("_page", _page);
  f.Controller("_unlockgem", _unlockgem);
  f.Wrap("_heroPage", _heroPage);
  f.Wrap("_equipPage", _equipPage);
  f.Wrap("_gemPage", _gemPage);
  UIDialog::DescribeFields(f);
}

void HeroAltarDialog::InitComponent() {
  if (_money) _money->SetShowList(config::ClientParameterTable::DefaultMoneyList);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  // A refresh fills only the page on display, so a switch has to fill the new one.
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
}

void HeroAltarDialog::OnOpen() {
  if (_money) _money->Refresh(true);
  Refresh();
  core::GameAgent* agent = core::GameAgent::Default();
  if (_unlockgem && _unlockgem->PageCount() > 1) {
    _unlockgem->SetSelectedIndex(unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Gemstone, false) ? 1 : 0);
  }
}

// Page 0 when there is no controller. The result can be null, for an unknown index or a page that
// was not bound, and Refresh then does nothing.
HeroAltarDialog::AltarPage* HeroAltarDialog::CurrentPage() const {
  switch (_page ? _page->SelectedIndex() : 0) {
    case 0:
      return _heroPage.get();
    case 1:
      return _equipPage.get();
    case 2:
      return _gemPage.get();
    default:
      return nullptr;
  }
}

void HeroAltarDialog::Refresh() {
  if (AltarPage* page = CurrentPage()) page->Refresh();
}

void HeroAltarDialog::OnUpdate() {
  HeroData* heroes = detail_HeroAltarDialog::Heroes();
  // Changes are noticed by looking at the dirty mark at each update, so no handler has to be
  // removed when the dialog closes.
  if (heroes && heroes->IsDirty()) Refresh();
}

// ---- HeroAltarSuccessDialog ----

void HeroAltarSuccessDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_list2", _list2, "GList");
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_level1", _level1, "GTextField");
  f.Control("_level2", _level2, "GTextField");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void HeroAltarSuccessDialog::InitComponent() {
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  // The items are the equipment library's cells: each draws the record of its uid.
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* item) {
      // The bounds check covers a draw for an index the present list no longer has.
      if (!item || i < 0 || static_cast<std::size_t>(i) >= _equips.size()) return;
      const std::string& uid = _equips[static_cast<std::size_t>(i)];
      item->SetCustomData(uid);
      if (auto* cell = CellOf<IUnitEquip>(item)) cell->ShowEquip(uid, false);
    });
  }
  if (_list2) {
    _list2->SetItemRenderer([this](int i, platform::GObject* item) {
      if (!item || i < 0 || static_cast<std::size_t>(i) >= _gemstrons.size()) return;
      const std::string& uid = _gemstrons[static_cast<std::size_t>(i)];
      item->SetCustomData(uid);
      if (auto* cell = CellOf<IUnitGemStone>(item)) cell->ShowGem(uid, false, false);
    });
  }
}

void HeroAltarSuccessDialog::Assign(const std::string& heroUID) {
  _heroUID = heroUID;
  Refresh();
}

// Without the owned record the dialog keeps its present content. The first level is the hero's
// own, the second the one computed for the hero with the altar.
void HeroAltarSuccessDialog::Refresh() {
  auto record = detail_HeroAltarDialog::OwnedRecord(_heroUID);
  if (!record) return;
  const HeroWrapInfo hero(record);
  detail_HeroAltarDialog::LoadModel(_modelLoader, _modelRes, HomeHeroHelper::GetShowModel(hero), 0);
  if (_level1) _level1->SetText(player::UITextHelper::GetStr("LevelText", record->Level));
  if (_level2) _level2->SetText(player::UITextHelper::GetStr("LevelText", HomeHeroHelper::GetLevel(*record)));
  // Both lists are filled before the item counts are set, because the renderers read them by
  // index.
  _equips = HomeHeroHelper::GetAltarEquips();
  _gemstrons = HomeHeroHelper::GetAltarGemStone();
  if (_list) _list->SetNumItems(static_cast<int>(_equips.size()));
  if (_list2) _list2->SetNumItems(static_cast<int>(_gemstrons.size()));
  // Equipment counts 2 and gemstones 1, so the four pages are: 0 neither, 1 gemstones only, 2
  // equipment only, 3 both.
  const int state = 2 * (_equips.empty() ? 0 : 1) + (_gemstrons.empty() ? 0 : 1);
  detail_HeroAltarDialog::SelectIfPage(_state, state);
}

}  // namespace hero
