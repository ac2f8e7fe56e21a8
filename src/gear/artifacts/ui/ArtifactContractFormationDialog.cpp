/*
 * Runs a dialog that pairs two heroes, a captain and a member, in contract slots, by tapping or by
 * dragging. ShowUI sorts the slot ids, has the list draw them through RenderRow, and then
 * FreshHeroLst fills the hero list with candidates for the selected slot. A tap on a position or
 * the start of a drag copies that row's record into _curSoltInfo along with the uid held there,
 * and OnClickHero or OnDrop works out the new pairs from that copy. Those pairs go out through
 * ArtifactContractHelper, and OnUpdate redraws once the contract data reports itself dirty.
 */
#include "gear/artifacts/ui/ArtifactContractFormationDialog.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "config/ArtifactContractTable.h"
#include "config/ArtifactTable.h"
#include "config/Hero.h"
#include "config/PayStoreTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/HeroFakeStar.h"
#include "gear/artifacts/ArtifactAwakeHelper.h"
#include "gear/artifacts/ArtifactContractData.h"
#include "gear/artifacts/ArtifactContractHelper.h"
#include "gear/artifacts/ArtifactData.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/ArtifContItemDragDropManager.h"
#include "ui/UIHelper.h"

namespace gear {

namespace detail_ArtifactContractFormationDialog {
// An index outside the controller's pages leaves the current page showing: with two pages, index 2
// is ignored. A null controller is skipped too, so callers need no test of their own.
void Page(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
void Tip(const char* key) { ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key)).Forget(); }
core::GameAgent* Agent() { return core::GameAgent::Default(); }
// The artifact is looked up by its hero's uid. An empty uid gives null just like a hero without an
// artifact, and Assgin relies on this to treat a record with no captain as an open, empty slot.
const pbproto::ArtifactInfo* ArtifactOf(const std::string& uid) {
  core::GameAgent* agent = Agent();
  return agent && !uid.empty() ? agent->Get<ArtifactData>().Get(uid) : nullptr;
}
// Zero stands for an empty uid or an unknown hero. Two unknown heroes would therefore compare
// equal, which is why OnClickHero tests for an empty uid before comparing ids.
std::int32_t HeroIdOf(const std::string& uid) {
  core::GameAgent* agent = Agent();
  const pbproto::HeroInfo* hero = agent && !uid.empty() ? hero::HomeHeroHelper::GetHeroInfo(*agent, uid) : nullptr;
  return hero ? hero->HeroID : 0;
}
// The captain comes first and the member second; OnDrop swaps a pair simply by passing the two
// uids the other way round.
pbproto::ArtifactContractInfo Info(std::int32_t no, std::string captain, std::string member) {
  pbproto::ArtifactContractInfo info;
  info.No = no;
  info.CaptainHeroUid = std::move(captain);
  info.FollowerHeroUid = std::move(member);
  return info;
}
}  // namespace detail_ArtifactContractFormationDialog

namespace acf = detail_ArtifactContractFormationDialog;

// ---- head and row ----

void ArtifactContractFormationItemHead::SetHasAdd() { acf::Page(_state, 0); }
// Head pages are 0 for a position with a hero, 1 for one waiting to be filled and 2 for a locked
// slot. The numbers must follow the page order of the layout.
void ArtifactContractFormationItemHead::SetAdd() { acf::Page(_state, 1); }
void ArtifactContractFormationItemHead::SetLock() { acf::Page(_state, 2); }

// The other methods test these pointers before use, so a child that did not bind is passed over.
void ArtifactContractFormationItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_captain", _captain, "ArtifactContractFormationItemHead");
  f.Control("_member", _member, "ArtifactContractFormationItemHead");
  f.Control("_capEffect", _capEffect, "GLoader3D");
  f.Control("_memberEffect", _memberEffect, "GLoader3D");
  f.Control("_captainRole", _captainRole, "UnitRole");
  f.Control("_memberRole", _memberRole, "UnitRole");
  f.Control("_lv", _lv, "GTextField");
  f.Control("_star", _star, "GTextField");
  f.Control("_progress", _progress, "GTextField");
  f.Control("_lockDesc", _lockDesc, "GTextField");
  f.Controller("_state", _state);
  f.Control("_click", _click, "GButton");
  f.Controller("_link", _link);
  f.Controller("_choose", _choose);
  f.Controller("_state2", _state2);
}

// Choice pages are 0 for none, 1 for the captain and 2 for the member.
void ArtifactContractFormationItem::SetCapChoose() { acf::Page(_choose, 1); }
void ArtifactContractFormationItem::SetMemberChoose() { acf::Page(_choose, 2); }
void ArtifactContractFormationItem::SetNoChoose() { acf::Page(_choose, 0); }

// An alpha of 1 also marks the position as occupied: RenderRow and BeginDrag read it to decide
// whether the cell may be dragged.
void ArtifactContractFormationItem::SetRoleInfo(const std::string& uid, hero::UnitRole* role) {
  core::GameAgent* agent = acf::Agent();
  if (!role || !agent) return;
  role->SetAlpha(1.0f);
  for (const auto& h : agent->Get<hero::HeroData>().heroList) {
    if (h && h->HeroUid == uid) role->SetInfo(hero::HeroWrapInfo(h));
  }
}

void ArtifactContractFormationItem::SetDragEffectState(bool show) {
  if (_capEffect) _capEffect->SetVisible(show);
  if (_memberEffect) _memberEffect->SetVisible(show);
}

// Picks one of three looks. A record whose captain has an artifact gives page 0, a record without
// one gives page 1, and no record at all gives page 2, the locked slot. The same row can be drawn
// again with other data, so whatever an earlier draw left must be reset before the case is chosen.
void ArtifactContractFormationItem::Assgin(const config::ArtifactContract& cfg,
                                           const std::optional<pbproto::ArtifactContractInfo>& record,
                                           std::function<void()> unLockClick) {
  core::GameAgent* agent = acf::Agent();
  // The row keeps this copy for later taps and drops. It stays empty on a locked slot, which makes
  // OnClickPosition, BeginDrag and OnDrop return early.
  info = record;
  // Both heroes start invisible, and SetRoleInfo brings back just the filled positions.
  for (hero::UnitRole* role : {_captainRole, _memberRole}) {
    if (role) role->SetAlpha(0.0f);
  }
  acf::Page(_state2, agent && ArtifactAwakeHelper::CheckCanArtifactAwakeUp(*agent) ? 1 : 0);
  SetNoChoose();
  // Without this, every redraw would add one more handler to the same button.
  if (_click) _click->OnClick().Clear();
  const pbproto::ArtifactInfo* art = record ? acf::ArtifactOf(record->CaptainHeroUid) : nullptr;
  if (record && art && agent) {
    if (_lv) _lv->SetText(player::UITextHelper::GetStr("LevelText", std::max(0, art->Level)));
    if (_star) _star->SetText(player::UITextHelper::GetStr("XStar", std::max(0, art->Star)));
    if (_progress) {
      const std::int32_t stage = ArtifactAwakeHelper::GetArtifactAwakeStep(*agent, record->CaptainHeroUid);
      // The helper's value is scaled to a percentage: 0.25 becomes 25.
      const double prg = ArtifactAwakeHelper::GetGetArtifactAwakeLevelProgress(*agent, record->CaptainHeroUid) * 100.0;
      // The text's own template places the step and the progress ("stage", "prg").
      _progress->SetVar("stage", std::to_string(stage));
      _progress->SetVar("prg", core::CompositeFormat::Format("{0}", prg));
      _progress->FlushVars();
    }
    if (_captain) _captain->SetHasAdd();
    SetRoleInfo(record->CaptainHeroUid, _captainRole);
    acf::Page(_link, !record->CaptainHeroUid.empty() && !record->FollowerHeroUid.empty() ? 1 : 0);
    if (!record->FollowerHeroUid.empty()) {
      SetRoleInfo(record->FollowerHeroUid, _memberRole);
      if (_member) _member->SetHasAdd();
    } else if (_member) {
      _member->SetAdd();
    }
    acf::Page(_state, 0);
    if (_click)
      _click->OnClick().Add([unLockClick](platform::EventContext&) {
        if (unLockClick) unLockClick();
      });
  } else if (record) {
    if (_captain) _captain->SetAdd();
    if (_member) _member->SetAdd();
    acf::Page(_state, 1);
    if (_click)
      _click->OnClick().Add([unLockClick](platform::EventContext&) {
        if (unLockClick) unLockClick();
      });
  } else {
    if (_captain) _captain->SetLock();
    if (_member) _member->SetLock();
    if (_lockDesc) _lockDesc->SetText(cfg.Desc);
    acf::Page(_state, 2);
    // The tap looks the slot's row up again: a reload since the drawing is read afresh, and a
    // slot the reload took away does nothing.
    const std::int32_t slotNo = cfg.ID;
    if (_click) {
      _click->OnClick().Add([slotNo](platform::EventContext&) {
        core::GameAgent* a = acf::Agent();
        const config::ArtifactContract* row = ArtifactContractHelper::ContractRow(slotNo);
        if (!a || !row) return;
        // Zero in BeforeUnlock means no earlier slot is needed. Otherwise that slot must already
        // have a record: a row with BeforeUnlock 2 can be unlocked only once slot 2 is open.
        const bool before = row->BeforeUnlock == 0 || ArtifactContractHelper::GetArtifactContractInfo(*a, row->BeforeUnlock);
        if (!before) {
          acf::Tip("ContractFailDoc8");
        } else if (row->SeasonUnlock != 0) {
          // Desc is shown as it stands, unlike the keys that acf::Tip looks up first.
          ui::UIHelper::ShowTip(row->Desc).Forget();
        } else {
          const auto& pay = config::PayStoreTable::Instance();
          // The pay table is keyed by strings, hence the conversion. WaitReady does not load this
          // table, so it is tested here, and without a matching entry no purchase prompt opens.
          if (pay.IsLoaded() && pay.Get(std::to_string(row->PayUnlock))) ArtifactContractHelper::ShowBuySlotConfirm(*a, *row);
        }
      });
    }
  }
}

// ---- the screen ----

ArtifactContractFormationDialog::~ArtifactContractFormationDialog() {
  // The drag manager is shared and outlives the dialog, so the listener has to be taken off here.
  // Zero means InitComponent never registered one.
  if (dragEndListener_ != 0) ui::ArtifContItemDragDropManager::inst().OnDragEnd().Remove(dragEndListener_);
}

platform::Task<bool> ArtifactContractFormationDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ArtifactContractTable, config::ArtifactTable>();
  co_return true;
}

void ArtifactContractFormationDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_artifactList", _artifactList, "GList");
  f.Controller("_state", _state);
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_arrow", _arrow, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_heroList", _heroList, "GList");
  f.Control("_tabList", _tabList, "GComponent");
  UIDialog::DescribeFields(f);
}

// Meant to run once per dialog: the handlers are added without clearing, and a second call would
// overwrite dragEndListener_, leaving the first listener registered for good.
void ArtifactContractFormationDialog::InitComponent() {
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_arrow) _arrow->OnClick().Add([this](platform::EventContext&) { OnArrow(); });
  if (_artifactList) _artifactList->SetItemRenderer([this](int i, platform::GObject* o) { RenderRow(i, o); });
  if (_heroList) {
    _heroList->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* cell = dynamic_cast<hero::UnitRole*>(obj);
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size()) return;
      const hero::HeroWrapInfo& hero = _wrapInfos[static_cast<std::size_t>(index)];
      cell->SetInfo(hero);
      // Copied because the click handler outlives this reference: FreshHeroLst rebuilds
      // _wrapInfos, and a reference into it would dangle.
      const std::string uid = hero.UID();
      const bool marked = _curSoltInfo && (uid == _curSoltInfo->CaptainHeroUid || uid == _curSoltInfo->FollowerHeroUid);
      cell->SetSelected(marked ? 1 : 0);
      cell->SetClickEnable(true, [this, uid](item::UnitItem&) { OnClickHero(uid); });
    });
  }
  if (_tabList) {
    for (int i = 0; i < _tabList->NumChildren(); ++i) {
      if (platform::GObject* tab = _tabList->GetChildAt(i)) {
        tab->OnClick().Add([this, i](platform::EventContext&) {
          // The tab's position serves as the race number. Tab 0 shows all races, and tab 2 keeps
          // heroes whose Race is 2.
          _curChooseRace = i;
          FreshHeroLst();
        });
      }
    }
  }
  // The dragged cell turns opaque again when the drag ends, dropped or not.
  dragEndListener_ = ui::ArtifContItemDragDropManager::inst().OnDragEnd().Add([](platform::EventContext& ctx) {
    if (ctx.sender) ctx.sender->SetAlpha(1.0f);
  });
}

void ArtifactContractFormationDialog::OnShow() {
  // Set only while ShowUI runs, so rows drawn on opening hide their drag effects, while later
  // redraws leave a playing effect alone.
  _freshEffect = true;
  ShowUI();
  _freshEffect = false;
}

// Nothing redraws the rows right after a contract change is requested; the screen catches up here.
void ArtifactContractFormationDialog::OnUpdate() {
  core::GameAgent* agent = acf::Agent();
  if (agent && agent->Get<ArtifactContractData>().IsDirty()) ShowUI();
}

void ArtifactContractFormationDialog::ShowUI() {
  core::GameAgent* agent = acf::Agent();
  if (!agent) return;
  _isArrowUp = false;
  // The selection is a copy, so it is renewed by slot number, or the next tap would build its
  // request from old uids. For example, after hero A fills an empty captain position,
  // _curCapSelectUid goes from empty to A, and OnClickHero then treats another hero as a
  // replacement.
  if (_curSoltInfo) {
    if (const pbproto::ArtifactContractInfo* now = ArtifactContractHelper::GetArtifactContractInfo(*agent, _curSoltInfo->No)) {
      _curSoltInfo = *now;
      _curCapSelectUid = _isClickCaptain ? now->CaptainHeroUid : std::string();
      _curFollowerSelectUid = _isClickCaptain ? std::string() : now->FollowerHeroUid;
    }
  }
  _slotIds.clear();
  const auto& table = config::ArtifactContractTable::Instance();
  if (table.IsLoaded()) {
    for (const config::ArtifactContract& row : table.RawData()) _slotIds.push_back(row.ID);
  }
  // Open slots come first, each group in id order: ids 1 to 4 with 1 and 3 open give 1, 3, 2, 4.
  std::stable_sort(_slotIds.begin(), _slotIds.end(), [agent](std::int32_t a, std::int32_t b) {
    const bool openA = ArtifactContractHelper::GetArtifactContractInfo(*agent, a) != nullptr;
    const bool openB = ArtifactContractHelper::GetArtifactContractInfo(*agent, b) != nullptr;
    if (openA != openB) return openA;
    return a < b;
  });
  // Redrawing can hand a cell to another slot, so the old pointer is dropped; RenderRow sets it
  // again when it draws the selected slot.
  _curChooseItem = nullptr;
  if (_artifactList) _artifactList->SetNumItems(static_cast<int>(_slotIds.size()));
  if (_tabList && _tabList->NumChildren() > 0) {
    for (int i = 0; i < _tabList->NumChildren(); ++i) {
      if (auto* tab = dynamic_cast<platform::GButton*>(_tabList->GetChildAt(i))) tab->SetSelected(i == 0);
    }
  }
  FreshHeroLst();
}

ArtifactContractFormationItem* ArtifactContractFormationDialog::Row(std::int32_t no) const {
  if (!_artifactList) return nullptr;
  for (int i = 0; i < _artifactList->NumChildren(); ++i) {
    auto* row = dynamic_cast<ArtifactContractFormationItem*>(_artifactList->GetChildAt(i));
    if (row && row->info && row->info->No == no) return row;
  }
  return nullptr;
}

void ArtifactContractFormationDialog::RenderRow(int index, platform::GObject* obj) {
  auto* row = dynamic_cast<ArtifactContractFormationItem*>(obj);
  core::GameAgent* agent = acf::Agent();
  if (!row || !agent || index < 0 || static_cast<std::size_t>(index) >= _slotIds.size()) return;
  // A slot whose row a reload took away since the list was counted leaves its cell as it is.
  const config::ArtifactContract* slot = ArtifactContractHelper::ContractRow(_slotIds[static_cast<std::size_t>(index)]);
  if (!slot) return;
  const config::ArtifactContract& cfg = *slot;
  const pbproto::ArtifactContractInfo* found = ArtifactContractHelper::GetArtifactContractInfo(*agent, cfg.ID);
  // Copied so that the row holds its own record and no pointer into the contract data.
  const std::optional<pbproto::ArtifactContractInfo> record =
      found ? std::optional<pbproto::ArtifactContractInfo>(*found) : std::nullopt;
  // The callback is empty because taps on an open slot are handled per position, through the click
  // handlers set further down.
  row->Assgin(cfg, record, [] {});
  if (_freshEffect) row->SetDragEffectState(false);
  if (record && _curSoltInfo && record->No == _curSoltInfo->No) {
    _curChooseItem = row;
    if (_isClickCaptain) {
      row->SetCapChoose();
    } else {
      row->SetMemberChoose();
    }
  }
  for (const bool captain : {true, false}) {
    hero::UnitRole* cell = captain ? row->_captainRole : row->_memberRole;
    if (!cell) continue;
    // Cleared before adding, since a cell drawn twice would otherwise answer one drop twice.
    cell->OnDrop().Clear();
    cell->OnDragStart().Clear();
    cell->SetDraggable(false);
    if (record) {
      // SetRoleInfo has set the alpha to 1 if a hero stands here; the tolerance avoids an exact
      // float comparison.
      if (std::abs(cell->Alpha() - 1.0f) < 0.01f) {
        cell->SetDraggable(true);
        // The touch that starts the cell's drag carries the drag agent instead (its id rides in
        // the event's data).
        cell->OnDragStart().Add([this, row, captain](platform::EventContext& ctx) {
          // The pointer form of any_cast gives null instead of throwing when the data holds no
          // int, and 0 is passed in that case.
          const int* touch = std::any_cast<int>(&ctx.data);
          BeginDrag(*row, captain, touch ? *touch : 0);
        });
      }
      // Empty positions take taps too, because that is how one is chosen for filling.
      cell->SetClickEnable(true, [this, row, captain](item::UnitItem&) { OnClickPosition(*row, captain); });
    }
    // Locked rows get this handler as well, but OnDrop returns at once for a row without a record.
    cell->OnDrop().Add([this, row, captain](platform::EventContext&) { OnDrop(*row, captain); });
  }
}

void ArtifactContractFormationDialog::FreshHeroLst() {
  core::GameAgent* agent = acf::Agent();
  _wrapInfos.clear();
  if (agent) {
    // With no slot selected, -1 is passed in place of a slot number, and the slot's own screening
    // further down is skipped.
    const std::vector<std::string> excluded =
        ArtifactContractHelper::CanAllContractUidLst(*agent, _curSoltInfo ? _curSoltInfo->No : -1);
    for (const auto& h : agent->Get<hero::HeroData>().heroList) {
      if (!h) continue;
      hero::HeroWrapInfo wrap(h);
      const config::Hero* row = wrap.Config();
      // A hero without a config row passes only when no race is chosen.
      if (_curChooseRace != 0 && (!row || static_cast<int>(row->Race) != _curChooseRace)) continue;
      // The star must be above the limit; a hero exactly at it is left out.
      if (wrap.Star() <= config::ClientParameterTable::HeroFakeStar) continue;
      if (std::find(excluded.begin(), excluded.end(), wrap.UID()) != excluded.end()) continue;
      if (_curSoltInfo && !ArtifactContractHelper::CheckHeroLstScreenFunc(*agent, wrap, &*_curSoltInfo)) continue;
      _wrapInfos.push_back(std::move(wrap));
    }
  }
  // Sort gives a three-way result, and testing for below zero turns it into the strict ordering
  // std::sort needs.
  std::sort(_wrapInfos.begin(), _wrapInfos.end(),
            [](const hero::HeroWrapInfo& a, const hero::HeroWrapInfo& b) { return hero::HomeHeroHelper::Sort(a, b) < 0; });
  if (_heroList) {
    _heroList->SetNumItems(static_cast<int>(_wrapInfos.size()));
    // The count can stay the same while the heroes differ, so the list is refreshed as well.
    _heroList->RefreshVirtualList();
  }
}

void ArtifactContractFormationDialog::OnClickPosition(ArtifactContractFormationItem& row, bool captain) {
  if (!row.info) return;
  const std::string& uid = captain ? row.info->CaptainHeroUid : row.info->FollowerHeroUid;
  if (uid.empty()) {
    // The flag and the page change together, so the next OnArrow toggles from what is on screen.
    _isArrowUp = true;
    acf::Page(_state, 1);
  }
  // The old mark goes first: when the same row is tapped again, the reverse order would wipe the
  // new one.
  if (_curChooseItem) _curChooseItem->SetNoChoose();
  if (captain) {
    row.SetCapChoose();
  } else {
    row.SetMemberChoose();
  }
  _curChooseItem = &row;
  _curSoltInfo = row.info;
  // Only the tapped side keeps its uid. OnClickHero reads an empty uid on that side as a free
  // position.
  _curCapSelectUid = captain ? uid : std::string();
  _curFollowerSelectUid = captain ? std::string() : uid;
  _curDragEffect = captain ? row._capEffect : row._memberEffect;
  _isClickCaptain = captain;
  FreshHeroLst();
}

void ArtifactContractFormationDialog::PlayEffect(platform::GLoader3D* effect) {
  if (!effect) return;
  ui::UIHelper::LoadModelObject(effect, kEffect);
  // Hiding and then showing forces a visibility change even when the effect is already on.
  effect->SetVisible(false);
  effect->SetVisible(true);
}

void ArtifactContractFormationDialog::ShowCurDragEffect() { PlayEffect(_curDragEffect); }

void ArtifactContractFormationDialog::ShowActivationConfirm(const std::string& uid) {
  // The uid is captured by value because the confirmation comes after the tap handler has
  // returned.
  ui::UIHelper::ShowCostItemsMsgDialog(player::UITextHelper::GetStr("ContractFailDoc9"), "ContractFailDoc10", {}, [uid] {
    core::GameAgent* agent = acf::Agent();
    if (!agent) return;
    agent->Get<hero::HeroData>().JumpTo(uid);
    item::SystemJumpHelper::Jump(*agent, 115).Forget();
  });
}

// Two refusals hold for both positions and come first: a hero used in another contract, and one
// without an artifact. After that the tapped side and whether it was empty select one of four
// cases. Both heroes of the slot are sent each time, so the untouched side has to be passed along
// unchanged.
void ArtifactContractFormationDialog::OnClickHero(const std::string& uid) {
  core::GameAgent* agent = acf::Agent();
  if (!agent || !_curSoltInfo) return;
  const pbproto::ArtifactContractInfo& s = *_curSoltInfo;
  const std::string& captain = s.CaptainHeroUid;
  const std::string& member = s.FollowerHeroUid;
  if (ArtifactContractHelper::CheckSameWithOtherContract(*agent, uid, &s)) {
    acf::Tip("ContractSameHero");
  } else if (!acf::ArtifactOf(uid)) {
    ShowActivationConfirm(uid);
  } else if (_isClickCaptain && _curCapSelectUid.empty()) {
    ShowCurDragEffect();
    ArtifactContractHelper::SetContract(*agent, s.No, uid, "");
  } else if (!_isClickCaptain && _curFollowerSelectUid.empty()) {
    if (ArtifactContractHelper::IsInMainGroup(*agent, captain, uid)) {
      ArtifactContractHelper::JumpMainGroupDialog(*agent);
    } else if (captain.empty()) {
      acf::Tip("ContractFailDoc2");
    } else if (ArtifactContractHelper::CheckSameHero(*agent, captain, uid)) {
      acf::Tip("ContractFailDoc3");
    } else {
      ShowCurDragEffect();
      ArtifactContractHelper::SetContract(*agent, s.No, captain, uid);
    }
  } else if (_isClickCaptain) {
    // Tapping the current captain again removes it, and the member goes too, since a slot does not
    // keep a member alone.
    if (uid == _curCapSelectUid) {
      acf::Tip("ContractFailDoc18");
      ArtifactContractHelper::SetContract(*agent, s.No, "", "");
    } else if (ArtifactContractHelper::IsInMainGroup(*agent, member, uid)) {
      ArtifactContractHelper::JumpMainGroupDialog(*agent);
    } else if (member.empty() || acf::HeroIdOf(member) != acf::HeroIdOf(uid)) {
      ShowCurDragEffect();
      ArtifactContractHelper::SetContract(*agent, s.No, uid, member);
    }
  } else {
    if (uid == _curFollowerSelectUid) {
      // Removing the member keeps the captain: the pair C, D becomes C and empty.
      ArtifactContractHelper::SetContract(*agent, s.No, captain, "");
    } else if (ArtifactContractHelper::IsInMainGroup(*agent, captain, uid)) {
      ArtifactContractHelper::JumpMainGroupDialog(*agent);
    } else if (captain.empty() || acf::HeroIdOf(captain) != acf::HeroIdOf(uid)) {
      ShowCurDragEffect();
      ArtifactContractHelper::SetContract(*agent, s.No, captain, uid);
    }
  }
}

void ArtifactContractFormationDialog::OnArrow() {
  core::Log::Info(std::string("ArrowArrow:") + (_isArrowUp ? "True" : "False"));
  // With no slot selected the flag stays as it was, and the page set below simply confirms it.
  if (_curSoltInfo) {
    _isArrowUp = !_isArrowUp;
  } else {
    acf::Tip("ContractFailDoc17");
  }
  acf::Page(_state, _isArrowUp ? 1 : 0);
}

void ArtifactContractFormationDialog::BeginDrag(ArtifactContractFormationItem& row, bool captain, int touchId) {
  hero::UnitRole* cell = captain ? row._captainRole : row._memberRole;
  // A cell already at half alpha from a running drag is refused here.
  if (!cell || !row.info || !cell->Draggable() || std::abs(cell->Alpha() - 1.0f) > 0.01f) return;
  core::GameAgent* agent = acf::Agent();
  if (!agent) return;
  cell->SetAlpha(0.5f);
  cell->StopDrag();  // the agent is dragged, not the cell
  // A drag stores its source in the same fields as a tap. Only the dragged side keeps its uid, and
  // OnDrop tells captain from member by that.
  _curSoltInfo = row.info;
  _curCapSelectUid = captain ? row.info->CaptainHeroUid : std::string();
  _curFollowerSelectUid = captain ? std::string() : row.info->FollowerHeroUid;
  _curDragEffect = captain ? row._capEffect : row._memberEffect;
  const std::string& uid = captain ? row.info->CaptainHeroUid : row.info->FollowerHeroUid;
  hero::HeroWrapInfo wrap;
  for (const auto& h : agent->Get<hero::HeroData>().heroList) {
    if (h && h->HeroUid == uid) wrap = hero::HeroWrapInfo(h);
  }
  // Both values are copied into the drag data. OnDrop does not read them; it works from the fields
  // set above.
  ui::ArtifContItemDragDropManager::inst().StartDrag(cell, std::any(wrap), std::any(uid), touchId);
}

// Here t is the slot dropped on, s the slot dragged from and d the dragged hero. For a move
// between slots the list holds t's new pair first and s's second, so that the displaced hero takes
// the place left behind. The examples below use t as A, B and s as C, D.
void ArtifactContractFormationDialog::OnDrop(ArtifactContractFormationItem& target, bool captainCell) {
  core::GameAgent* agent = acf::Agent();
  if (!agent || !target.info || !_curSoltInfo) return;
  const pbproto::ArtifactContractInfo t = *target.info;
  const pbproto::ArtifactContractInfo s = *_curSoltInfo;
  const bool draggedCaptain = !_curCapSelectUid.empty();
  const std::string d = draggedCaptain ? _curCapSelectUid : _curFollowerSelectUid;
  const bool same = t.No == s.No;
  std::vector<pbproto::ArtifactContractInfo> list;
  if (captainCell) {
    if (same) {
      // Dropping the member on its own captain swaps them: C, D becomes D, C. A captain dropped on
      // its own cell leaves the list empty, and nothing is sent.
      if (!draggedCaptain) list.push_back(acf::Info(s.No, s.FollowerHeroUid, s.CaptainHeroUid));
    } else if (!draggedCaptain) {
      // Dragging member D onto captain A gives t as D, B and s as C, A.
      list.push_back(acf::Info(t.No, d, t.FollowerHeroUid));
      list.push_back(acf::Info(s.No, s.CaptainHeroUid, t.CaptainHeroUid));
      if (t.CaptainHeroUid.empty()) {
        list.back().FollowerHeroUid.clear();
        // No hero comes back to the source position, so no effect plays there.
        _curDragEffect = nullptr;
      }
    } else {
      // Dragging captain C onto captain A gives t as C, B and s as A, D.
      list.push_back(acf::Info(t.No, d, t.FollowerHeroUid));
      list.push_back(acf::Info(s.No, t.CaptainHeroUid, s.FollowerHeroUid));
      if (t.CaptainHeroUid.empty()) {
        // With no captain coming back, the source slot is emptied whole, and the tip appears if
        // that also removes a member.
        list.back() = acf::Info(s.No, "", "");
        _curDragEffect = nullptr;
        if (!s.FollowerHeroUid.empty()) acf::Tip("ContractFailDoc18");
      }
    }
    if (!list.empty()) {
      PlayEffect(target._capEffect);
      ShowCurDragEffect();
      ArtifactContractHelper::SendContractRequestChange(*agent, list);
    }
    AfterDrop();
    return;
  }
  if (same) {
    // A member dropped on its own cell changes nothing, and the selection is kept.
    if (!draggedCaptain) return;
    // Swapping with an empty member position would leave the slot without a captain, so it is
    // refused.
    if (s.FollowerHeroUid.empty()) {
      acf::Tip("ContractFailDoc19");
      return;
    }
    list.push_back(acf::Info(s.No, s.FollowerHeroUid, s.CaptainHeroUid));
  } else if (t.CaptainHeroUid.empty()) {
    acf::Tip("ContractFailDoc16");
    return;
  } else if (!draggedCaptain) {
    // Dragging member D onto member B gives t as A, D and s as C, B.
    list.push_back(acf::Info(t.No, t.CaptainHeroUid, d));
    list.push_back(acf::Info(s.No, s.CaptainHeroUid, t.FollowerHeroUid));
    if (t.FollowerHeroUid.empty()) {
      list.back().FollowerHeroUid.clear();
      _curDragEffect = nullptr;
    }
  } else {
    // Dragging captain C onto member B gives t as A, C and s as B, D.
    list.push_back(acf::Info(t.No, t.CaptainHeroUid, d));
    list.push_back(acf::Info(s.No, t.FollowerHeroUid, s.FollowerHeroUid));
    if (t.FollowerHeroUid.empty()) {
      // If t had no member to give back, s would have no captain, so it is emptied: A, empty and
      // C, D become A, C and an empty slot.
      list.back() = acf::Info(s.No, "", "");
      _curDragEffect = nullptr;
    }
  }
  PlayEffect(target._memberEffect);
  ShowCurDragEffect();
  ArtifactContractHelper::SendContractRequestChange(*agent, list);
  AfterDrop();
}

// With the selection gone, OnClickHero ignores taps until a position is chosen or dragged again.
void ArtifactContractFormationDialog::AfterDrop() {
  _curSoltInfo.reset();
  _curCapSelectUid.clear();
  _curFollowerSelectUid.clear();
  acf::Page(_state, 0);
}

}  // namespace gear
