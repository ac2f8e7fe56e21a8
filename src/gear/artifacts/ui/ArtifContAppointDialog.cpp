/*
 * Edits a pending captain and member pair for one contract slot and sends it when OK is tapped.
 * Assign copies the slot record into the pending uids, RefreshList filters and sorts the heroes
 * into _wrapInfos, and the list renderer draws from that vector by index. A tapped hero goes to
 * OnClickHero, which reads the selected side and the contract rules and then changes the pair,
 * shows a tip, or asks first. RefreshNums redraws marks and cells after each change, and nothing
 * reaches the server before OnClickContract.
 */
#include "gear/artifacts/ui/ArtifContAppointDialog.h"

#include <algorithm>

#include "config/Hero.h"
#include "core/GameAgent.h"
#include "data/params/HeroFakeStar.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/artifacts/ui/AltarCellItem.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/UnitRole.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/artifact.pb.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace gear {

namespace detail_ArtifContAppointDialog {
void Click(platform::GObject* o, std::function<void()> action) {
  if (o) o->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
void Tip(const char* key) { ui::UIHelper::ShowTip(player::UITextHelper::GetStr(key)).Forget(); }
// Without an agent the answer is false, the same as for a hero with no artifact record.
bool HasArtifact(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && agent->Get<ArtifactData>().Get(uid) != nullptr;
}
// Searches the hero list by uid; an empty or unknown uid, or no agent, gives a default wrap.
hero::HeroWrapInfo Wrap(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || uid.empty()) return {};
  for (const auto& h : agent->Get<hero::HeroData>().heroList) {
    if (h && h->HeroUid == uid) return hero::HeroWrapInfo(h);
  }
  return {};
}
}  // namespace detail_ArtifContAppointDialog

namespace aca = detail_ArtifContAppointDialog;

// ---- ArtifContRemoveDialog ----

void ArtifContRemoveDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_altar", _altar, "AltarCellItem");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void ArtifContRemoveDialog::InitComponent() {
  aca::Click(_okBtn, [this] { OnOk(); });
  aca::Click(_cancelBtn, [this] { Close(); });
  aca::Click(_backBtn, [this] { Close(); });
}

void ArtifContRemoveDialog::Assign(const std::string& followerSelectUid, std::function<void()> onClickOk) {
  _onClickOk = std::move(onClickOk);
  if (_altar) {
    // The cell gets no tap handler here, as it just shows who would be dropped.
    _altar->Assign(followerSelectUid, nullptr);
    _altar->SetType(1);
  }
}

void ArtifContRemoveDialog::OnOk() {
  // The action is taken out of the field before it runs, so a second OK finds nothing to run, even
  // if the action itself leads back here.
  std::function<void()> action = std::move(_onClickOk);
  _onClickOk = nullptr;
  if (action) action();
  Close();
}

// ---- ArtifContAppointDialog ----

void ArtifContAppointDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_tabList", _tabList, "GComponent");
  f.Control("_capAltar", _capAltar, "AltarCellItem");
  f.Control("_followerAltar", _followerAltar, "AltarCellItem");
  UIDialog::DescribeFields(f);
}

void ArtifContAppointDialog::InitComponent() {
  aca::Click(_backBtn, [this] { Close(); });
  aca::Click(_cancelBtn, [this] { Close(); });
  aca::Click(_okBtn, [this] { OnClickContract(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* cell = dynamic_cast<hero::UnitRole*>(obj);
      // The list may ask for an index that the vector no longer has, so the bound is tested before
      // reading.
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= _wrapInfos.size()) return;
      const hero::HeroWrapInfo& hero = _wrapInfos[static_cast<std::size_t>(index)];
      cell->SetInfo(hero);
      // The uid is copied into the tap handler because RefreshList rebuilds _wrapInfos, which
      // would leave a reference dangling.
      const std::string uid = hero.UID();
      cell->SetSelected(uid == _curCapSelectUid || uid == _curFollowerSelectUid ? 1 : 0);
      cell->SetClickEnable(true, [this, uid](item::UnitItem&) { OnClickHero(uid); });
    });
  }
}

bool ArtifContAppointDialog::CaptainSide() const { return _curAltarSelected == _capAltar; }

void ArtifContAppointDialog::SelectSide(AltarCellItem* cell) {
  for (AltarCellItem* c : {_capAltar, _followerAltar}) {
    // Both marks are cleared before one is set, so at most one cell shows as selected.
    if (c) c->SetSelect(0);
  }
  _curAltarSelected = cell;
  if (cell) cell->SetSelect(1);
}

void ArtifContAppointDialog::Assign(std::int32_t canSelectNum, const std::optional<pbproto::ArtifactContractInfo>& curSoltInfo,
                                    ScreenFunc screenFunc, OnContract onClickContract) {
  _canSelectNum = canSelectNum;
  // A slot without a record becomes a default one, so both pending uids start empty.
  _curSoltInfo = curSoltInfo.value_or(pbproto::ArtifactContractInfo{});
  _wrapInfoFunc = std::move(screenFunc);
  _onClickContract = std::move(onClickContract);
  if (_capAltar) _capAltar->SetType(0);
  if (_followerAltar) _followerAltar->SetType(1);
  // Reads the side given to SetSelected, so that call has to come before Assign to have an effect.
  SelectSide(_defaultSelectCap ? _capAltar : _followerAltar);
  if (_tabList) {
    for (int i = 0; i < _tabList->NumChildren(); ++i) {
      platform::GObject* tab = _tabList->GetChildAt(i);
      if (!tab) continue;
      // Assign can run more than once on the same dialog; without the clear, each run would add
      // another handler to every tab.
      tab->OnClick().Clear();
      tab->OnClick().Add([this, i](platform::EventContext&) {
        _page = i;
        RefreshList();
      });
    }
  }
  _curCapSelectUid = _curSoltInfo.CaptainHeroUid;
  _curFollowerSelectUid = _curSoltInfo.FollowerHeroUid;
  _curCapHeroWrapInfo = aca::Wrap(_curCapSelectUid);
  _curFollowerHeroWrapInfo = aca::Wrap(_curFollowerSelectUid);
  RefreshList();
}

void ArtifContAppointDialog::RefreshList() {
  core::GameAgent* agent = core::GameAgent::Default();
  _wrapInfos.clear();
  if (agent) {
    for (const auto& h : agent->Get<hero::HeroData>().heroList) {
      if (!h) continue;
      hero::HeroWrapInfo wrap(h);
      const config::Hero* row = wrap.Config();
      // Page 0 shows every race. On page 2 a hero stays if its Race value is 2, and a hero without
      // a config row appears on page 0 alone.
      if (_page != 0 && (!row || static_cast<int>(row->Race) != _page)) continue;
      // The limit itself is excluded: a hero whose star equals HeroFakeStar is left out.
      if (wrap.Star() <= config::ClientParameterTable::HeroFakeStar) continue;
      // The owner's screen function sees the slot's saved record, not the pending pair, so the
      // list does not change as heroes are tapped.
      if (_wrapInfoFunc && !_wrapInfoFunc(*agent, wrap, &_curSoltInfo)) continue;
      _wrapInfos.push_back(std::move(wrap));
    }
  }
  // Sort returns a signed order, negative when the first hero comes earlier, which is turned into
  // the less-than test std::sort needs.
  std::sort(_wrapInfos.begin(), _wrapInfos.end(),
            [](const hero::HeroWrapInfo& a, const hero::HeroWrapInfo& b) { return hero::HomeHeroHelper::Sort(a, b) < 0; });
  // Set after the vector is final, since the renderer indexes into it.
  if (_list) _list->SetNumItems(static_cast<int>(_wrapInfos.size()));
  RefreshNums();
}

void ArtifContAppointDialog::RefreshNums() {
  // Redraws the selection marks without filtering or sorting again, which is enough when just the
  // pending uids have changed.
  if (_list) _list->RefreshVirtualList();
  if (_capAltar) _capAltar->AssignWithSelected(_curCapSelectUid, [this](AltarCellItem& c) { SelectSide(&c); });
  if (_followerAltar) {
    _followerAltar->AssignWithSelected(_curFollowerSelectUid, [this](AltarCellItem& c) { SelectSide(&c); });
  }
}

void ArtifContAppointDialog::AskRemove(std::function<void()> onOk) {
  // Copied by value, so the opening callback does not have to read this dialog's fields later.
  const std::string member = _curFollowerSelectUid;
  hero::OpenDialogByName("ArtifContRemoveDialog", [member, onOk = std::move(onOk)](ui::UIDialog& d) {
    if (auto* remove = dynamic_cast<ArtifContRemoveDialog*>(&d)) remove->Assign(member, onOk);
  }).Forget();
}

void ArtifContAppointDialog::ShowActivationConfirm(const std::string& uid) {
  // The hero is not chosen here and the pending pair stays as it was. The confirm action captures
  // the uid alone, so it does not depend on this dialog still being open.
  ui::UIHelper::ShowCostItemsMsgDialog(player::UITextHelper::GetStr("ContractFailDoc9"), "ContractFailDoc10", dict, [uid] {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return;
    agent->Get<hero::HeroData>().JumpTo(uid);
    item::SystemJumpHelper::Jump(*agent, 115).Forget();
  });
}

void ArtifContAppointDialog::OnClickHero(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const bool chosen = uid == _curCapSelectUid || uid == _curFollowerSelectUid;
  const bool hasArtifact = aca::HasArtifact(uid);
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // The removal's OK runs after this dialog may have closed: it acts only on a live one.
  const auto onSelf = [weak](std::function<void(ArtifContAppointDialog&)> f) {
    return [weak, f = std::move(f)] {
      if (auto self = std::dynamic_pointer_cast<ArtifContAppointDialog>(weak.lock())) {
        f(*self);
        self->RefreshNums();
      }
    };
  };
  // Comes before all other cases, so it applies to both sides and also to a hero already chosen in
  // this slot.
  if (ArtifactContractHelper::CheckSameWithOtherContract(*agent, uid, &_curSoltInfo)) {
    aca::Tip("ContractSameHero");
  } else if (chosen && CaptainSide()) {
    // A member is not kept without a captain. With captain "a" and member "b", tapping "a" asks
    // and then clears both; with no member, "a" is cleared at once. Tapping "b" on this side
    // changes nothing.
    if (!_curFollowerSelectUid.empty() && _curFollowerSelectUid != uid) {
      AskRemove(onSelf([](ArtifContAppointDialog& d) {
        d._curCapSelectUid.clear();
        d._curFollowerSelectUid.clear();
      }));
    } else if (_curFollowerSelectUid.empty()) {
      _curCapSelectUid.clear();
    }
  } else if (chosen) {
    // Tapping the captain while the member side is selected matches no uid here and leaves the
    // pair alone.
    if (uid == _curFollowerSelectUid) _curFollowerSelectUid.clear();
  } else if (CaptainSide()) {
    // The artifact is tested before the question about the member, so nobody is asked to drop a
    // member for a hero who cannot be captain yet.
    if (!hasArtifact) {
      ShowActivationConfirm(uid);
    } else if (!_curFollowerSelectUid.empty()) {
      // With captain "a" and member "b", tapping "c" and confirming leaves captain "c" and no
      // member; cancelling keeps "a" and "b".
      AskRemove(onSelf([uid](ArtifContAppointDialog& d) {
        d._curCapSelectUid = uid;
        d._curFollowerSelectUid.clear();
      }));
    } else {
      _curCapSelectUid = uid;
    }
  } else if (_curCapSelectUid.empty()) {
    // The captain has to be chosen first, because the two tests that follow compare the tapped
    // hero with the captain.
    aca::Tip("ContractFailDoc2");
  } else if (ArtifactContractHelper::CheckSameHero(*agent, _curCapSelectUid, uid)) {
    aca::Tip("ContractFailDoc3");
  } else if (ArtifactContractHelper::IsInMainGroup(*agent, uid, _curCapSelectUid)) {
    ArtifactContractHelper::JumpMainGroupDialog(*agent);
  } else if (hasArtifact) {
    _curFollowerSelectUid = uid;
  } else {
    ShowActivationConfirm(uid);
  }
  // While a removal question is open this draws the unchanged pair; onSelf redraws once the answer
  // has been applied.
  RefreshNums();
}

void ArtifContAppointDialog::OnClickContract() {
  // The owner gets the pair before the request is sent, so it already knows what was confirmed
  // when a reply arrives. Cleared uids are passed on as empty strings.
  if (_onClickContract) _onClickContract(_curCapSelectUid, _curFollowerSelectUid);
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    ArtifactContractHelper::SendContractRequest(*agent, pbproto::ArtifactContractRequestType::ArtifactContractReqSetInfo,
                                                _curSoltInfo.No, _curCapSelectUid, _curFollowerSelectUid);
  }
  Close();
}

}  // namespace gear
