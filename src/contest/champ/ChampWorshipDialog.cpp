/*
 * Shows the finalists of a championship on a podium and sends a worship for the one whose button
 * is tapped. Opening or reopening requests the list and meanwhile draws whatever list the dialog
 * still holds. The answer replaces that list, and each place then copies its member, derives a
 * round from its position and redraws itself. Later changes to the championship or hot data redraw
 * from the stored list without a new request.
 */
#include "contest/champ/ChampWorshipDialog.h"

#include <memory>

#include "config/DecorationTable.h"
#include "config/rules/Contest.h"
#include "contest/champ/ChampData.h"
#include "contest/champ/ChampHelper.h"
#include "core/GameAgentBase.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"

namespace contest {

namespace detail_ChampWorshipDialog {

// May be null, so each caller here tests it before reading a data node.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Without an agent the data counts as unchanged, so the poll in OnUpdate draws nothing.
template <class Node>
bool Dirty() {
  core::GameAgentBase* agent = Agent();
  return agent && agent->Get<Node>().IsDirty();
}

using ui::SetText;

// One binding per control: a refresh binds again and must not add a second handler.
void BindOnce(platform::GObject* control, std::function<void()> action) {
  if (!control) return;
  // Clear drops every click handler on the control, not just the one bound here before, so a
  // control passed in cannot keep another click listener.
  control->OnClick().Clear();
  control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace detail_ChampWorshipDialog

using namespace detail_ChampWorshipDialog;

// ---- WorshipItem ----

void WorshipItem::Register(const std::string& url) {
  // Has to run before the podium's view is built. Otherwise the places are created as another
  // class, and the cast in InitComponent skips them.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<WorshipItem>(); });
}

void WorshipItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_headLoader", _headLoader, "GLoader");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_round", _round, "GTextField");
  f.Controller("_type", _type);
  f.Control("_btn", _btn, "GButton");
}

void WorshipItem::ConstructFromResource() {
  // Comes first because the lines below use the pointers it fills.
  ui::UIControlBinding::BindFields(this, this);
  // The head lives inside the loader. If the loaded component is not a UnitHead the cast gives
  // null, and ShowHead then does nothing.
  if (_headLoader) head = dynamic_cast<social::UnitHead*>(_headLoader->Component());
  if (_btn) _btn->OnClick().Add([this](platform::EventContext&) { OnClickWorship(); });
}

// Keeps a copy of the member, so the item does not depend on the dialog's list, which the next
// answer replaces. A negative index counts as the champion, and indexes 4 and up share 8.
void WorshipItem::Assign(const pbproto::ChampPlayerInfo* info, std::int32_t roundIndex) {
  if (!info) return;
  playerInfo = *info;
  if (roundIndex <= 0) {
    roundNum = 1;
  } else if (roundIndex == 1) {
    roundNum = 2;
  } else if (roundIndex <= 3) {
    roundNum = 4;
  } else {
    roundNum = 8;
  }
  Refresh();
}

// Can run before a member is assigned: text, model and head return early, and the round number 0
// selects no page.
void WorshipItem::Refresh() {
  ShowText();
  ShowState();
  ShowModel();
  ShowHead();
}

// Looks the member up by Pid in the hot data and stops at the first match. A member without an
// entry, or a missing agent, shows 0.
void WorshipItem::ShowText() {
  if (!playerInfo) return;
  std::int64_t worshipped = 0;
  if (core::GameAgentBase* agent = Agent()) {
    for (const pbproto::ChampPlayerHotData& hot : agent->Get<ChampHotData>().playerHoteDataList) {
      if (hot.Pid() == playerInfo->Pid()) {
        worshipped = hot.BeenWorshipNum();
        break;
      }
    }
  }
  SetText(_num, std::to_string(worshipped));
  SetText(_round, std::to_string(roundNum));
  SetText(_name, playerInfo->Name());
  SetText(_serviceName, player::UITextHelper::GetStr("ServerNameFormat", std::to_string(playerInfo->RegionId())));
}

// Each doubling of the round is one page further: 1, 2, 4 and 8 give pages 0, 1, 2 and 3. Other
// values leave the page as it is.
void WorshipItem::ShowState() {
  switch (roundNum) {
    case 1:
      platform::uitk::SelectPage(_type, 0);
      break;
    case 2:
      platform::uitk::SelectPage(_type, 1);
      break;
    case 4:
      platform::uitk::SelectPage(_type, 2);
      break;
    case 8:
      platform::uitk::SelectPage(_type, 3);
      break;
    default:
      break;
  }
}

void WorshipItem::ShowModel() {
  if (!playerInfo || !_modelLoader) return;
  if (playerInfo->Decoration().empty()) {
    _modelLoader->SetVisible(false);
    return;
  }
  const std::int32_t headId = social::DecorationHelper::GetHeadIconID(playerInfo->Decoration());
  const config::Decoration* row = config::DecorationTable::Instance().Get(headId);
  if (!row) return;
  // Undoes the hiding above, in case this place last showed a member without a decoration.
  _modelLoader->SetVisible(true);
  // The load is not awaited, so the loader may be visible before its model appears.
  ui::UIHelper::LoadSpineModel(_modelLoader, row->Param1, 1).Forget();
  BindOnce(_modelLoader, [this] { OnClickPlayer(); });
}

void WorshipItem::ShowHead() {
  if (!head || !playerInfo) return;
  head->Assign(playerInfo->Decoration(), true, false);
  BindOnce(head, [this] { OnClickPlayer(); });
}

// The limit is tested before the member, so at the limit even an empty place shows the tip. With a
// limit of 3, counts 0 to 2 send and 3 does not. The count is not raised here; it follows
// ChampData.
void WorshipItem::OnClickWorship() {
  core::GameAgentBase* agent = Agent();
  if (!agent) return;
  if (agent->Get<ChampData>().todayWorshipNum >= config::ParameterTable::ChampTodayWorshipMaxNum) {
    ui::UIHelper::ShowTipWithKey("ChampReachWorshipMaxNum");
    return;
  }
  if (playerInfo && !playerInfo->Pid().empty()) ChampHelper::SendWorshipRequest(playerInfo->Pid());
}

// Shared by the model and the head, so a tap on either opens the same profile.
void WorshipItem::OnClickPlayer() {
  if (!playerInfo) return;
  social::PlayerInfoDialog::Open(playerInfo->Pid(), playerInfo->RegionId(), pbproto::PlanDefine::PlaneDefineBattle,
                                 pbproto::SystemModuleType::SystemModuleChamp);
}

// ---- ChampWorshipDialog ----

void ChampWorshipDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_closeBtn", _closeBtn, "GButton");
  f.Control("_rankBtn", _rankBtn, "GButton");
  f.Control("_crossRankBtn", _crossRankBtn, "GButton");
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void ChampWorshipDialog::InitComponent() {
  // With a _widget the fields are bound with it as the root; without one, the places are looked up
  // in the dialog's content.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  platform::GComponent* root = _widget ? _widget : Content.get();
  // Empties the list so that running this again cannot collect a place twice.
  worshipList.clear();
  // The names count from 1 and the list from 0. A missing place is skipped and later ones move up:
  // without worshipItem3, worshipItem4 takes index 2.
  for (std::size_t i = 1; root && i <= Capacity; ++i) {
    if (auto* item = dynamic_cast<WorshipItem*>(root->GetChild("worshipItem" + std::to_string(i)))) worshipList.push_back(item);
  }
  if (_closeBtn) _closeBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void ChampWorshipDialog::Fetch() {
  // A weak reference keeps a waiting request from holding a closed dialog alive; once it is gone
  // the lock gives null and the answer is dropped.
  std::weak_ptr<UIDialog> self = weak_from_this();
  ChampHelper::SendGetWorshipInfoRequest([self](const std::vector<pbproto::ChampPlayerInfo>& list) {
    // A dialog closed before the answer may still be held while its view is gone: the answer
    // then has nothing to show.
    auto me = std::dynamic_pointer_cast<ChampWorshipDialog>(self.lock());
    if (me && me->Content && !me->Content->IsDisposed()) me->OnGetWorshipInfos(list);
  });
  // Draws without waiting for the answer: a first opening shows page 1, and a reopened dialog
  // shows its previous list.
  ShowAllWorshipInfo();
  ShowState();
}

void ChampWorshipDialog::OnOpen() { Fetch(); }
void ChampWorshipDialog::ReOpen(const Args&) { Fetch(); }

void ChampWorshipDialog::OnUpdate() {
  if (Dirty<ChampData>() || Dirty<ChampHotData>()) {
    ShowAllWorshipInfo();
    ShowState();
  }
}

void ChampWorshipDialog::OnGetWorshipInfos(const std::vector<pbproto::ChampPlayerInfo>& list) {
  // Once set, even an empty answer has a value, which tells it apart from no answer yet.
  champWorshipInfos = list;
  ShowAllWorshipInfo();
  ShowState();
}

void ChampWorshipDialog::ShowAllWorshipInfo() {
  if (!champWorshipInfos || champWorshipInfos->empty()) return;
  // Stops at the shorter of the two lists: two members fill the first two places and leave the
  // other six untouched.
  for (std::size_t i = 0; i < worshipList.size() && i < champWorshipInfos->size(); ++i) {
    worshipList[i]->Assign(&(*champWorshipInfos)[i], static_cast<std::int32_t>(i));
  }
}

void ChampWorshipDialog::ShowState() {
  // Page 1 covers both a list not yet received and an empty one; page 0 is the podium with
  // members.
  platform::uitk::SelectPage(_state, !champWorshipInfos || champWorshipInfos->empty() ? 1 : 0);
}

}  // namespace contest
