/*
 * Runs a tabbed community dialog with game club, subscription and survey pages, and holds a few
 * small helpers for the home entries. The page controller drives the dialog: tab buttons change
 * it, and Show draws the selected page from the quest state. ShowClub, ShowSub and ShowQuest leave
 * their quests in _questList and _questSubType, and the latter two set _canGet; the click handlers
 * read all three. OnUpdate draws again when quests or player counters change. The helpers at the
 * end answer online-award, altar and contract questions for entries and red dots.
 */
#include "home/CommunityDialog.h"

#include <string>
#include <utility>

#include "config/AltarCellTable.h"
#include "config/OnlineAwardTable.h"
#include "config/Quest.h"
#include "config/QuestTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableManager.h"
#include "data/params/Home.h"
#include "hero/data/HeroData.h"
#include "hero/data/HomeHeroHelper.h"
#include "home/HomeServices.h"
#include "home/SystemPopupSysFunc.h"
#include "item/ItemHelper.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/enums.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/SDKHelper.h"
#include "sdk/TrackHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SharedCells.h"

namespace home {

namespace detail_CommunityDialog {

using pbproto::QuestSubType;
using pbproto::QuestType;

int Sub(QuestSubType t) { return static_cast<int>(t); }
int Type(QuestType t) { return static_cast<int>(t); }

using widget::detail_SharedCells::SetPage;

// A reward cell's state from a quest state: 2 claimable, 1 claimed, 0 otherwise.
int RewardState(int questState) { return questState == 1 ? 2 : questState == 2 ? 1 : 0; }

void Dot(const std::shared_ptr<widget::ButtonWithRedDot>& button, bool on) {
  if (button) button->SetMode(on ? widget::ButtonWithRedDot::RedDotType::Notice : widget::ButtonWithRedDot::RedDotType::None);
}

// A missing value reads as 0, which counts as not visited; OnClubVisited stores the 1.
bool VisitedToday() { return player::UserLocalStorageHelper::GetInt(CommunityDialog::Key, 0) != 0; }

}  // namespace detail_CommunityDialog

// One shared set of slots, built on the first call. A slot may be unset, so callers test it before
// calling.
CommunityServices& CommunityServices::Get() {
  static CommunityServices slots;
  return slots;
}

// The quest rows are needed for rewards and claims, so the table is awaited before the dialog
// reports ready.
platform::Task<bool> CommunityDialog::WaitReady() {
  co_await data::TableManager::Instance().LoadTable<config::QuestTable>();
  co_return true;
}

void CommunityDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_page", _page);
  f.Control("_clublist", _clublist, "GList");
  f.Control("_questlist", _questlist, "GList");
  f.Control("_item", _item, "GComponent");
  f.Control("_close", _close, "GButton");
  f.Control("_get", _get, "GButton");
  f.Wrap("_clubbtn", _clubbtn);
  f.Wrap("_subbtn", _subbtn);
  f.Wrap("_quesbtn", _quesbtn);
  f.Control("_getedimg", _getedimg);
  f.Control("_getedtext", _getedtext);
  UIDialog::DescribeFields(f);
}

void CommunityDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) {
    // Binds a second time with _widget as the root, so that the controls inside it are found. The
    // page controller is then also tried under its plain name.
    ui::UIControlBinding::BindFields(this, _widget);
    if (!_page) _page = _widget->GetController("page");
  }
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { ReClose(); });
  if (_get) {
    _get->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
    _getRedDot = _get->GetController("redDot");
  }
  if (_page) {
    _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
    // The tab buttons select their pages: club, subscription, survey.
    const std::pair<widget::ButtonWithRedDot*, int> tabs[] = {{_clubbtn.get(), 0}, {_subbtn.get(), 1}, {_quesbtn.get(), 2}};
    for (const auto& [tab, page] : tabs) {
      platform::EventListener* click = tab ? tab->onClick() : nullptr;
      // A tab moves the controller and nothing more; the change handler above does the redraw. The
      // page number is copied into the handler because the tabs array is gone by the time of a
      // click.
      if (click) click->Add([this, page = page](platform::EventContext&) { _page->SetSelectedIndex(page); });
    }
  }
  if (_clublist) _clublist->SetItemRenderer([this](int i, platform::GObject* cell) { RenderQuest(i, cell); });
  if (_questlist) {
    _questlist->SetItemRenderer([this](int i, platform::GObject* cell) { RenderReward(i, cell); });
    _questlist->OnClickItem().Add([this](platform::EventContext&) { ClaimOrTip(); });
  }
}

void CommunityDialog::OnOpen() {
  UIDialog::OnOpen();
  sdk::SDKHelper::GetWXGameClubData(nullptr);
  // When page 0 is already selected there is no page change to rely on, so Show is called
  // directly; the same holds when the controller is missing.
  if (_page && _page->SelectedIndex() != 0)
    _page->SetSelectedIndex(0);  // raises the page change, which shows the page
  else
    Show();
  Track("shequ");
}

// Polls for changes on each update. An unset questsChanged slot counts as no change, leaving the
// player counters as the trigger.
void CommunityDialog::OnUpdate() {
  UIDialog::OnUpdate();
  const auto& questsChanged = HomeServices::Get().panels.questsChanged;
  core::GameAgent* agent = core::GameAgent::Default();
  const bool countersChanged = agent && agent->Get<player::PlayerValueData>().IsDirty();
  if ((questsChanged && questsChanged()) || countersChanged) Show();
}

// The club button is created through the SDK, so it is hidden explicitly before the dialog closes.
void CommunityDialog::ReClose() {
  sdk::SDKHelper::HideWXGameClubBtn();
  Close();
}

void CommunityDialog::Track(const char* goodId) { sdk::TrackHelper::TrackDialog(dialogName, 1, goodId); }

// Draws the selected page and then the tab dots. It may run many times while the dialog is open,
// so each page has to set up the controls it shares with the others.
void CommunityDialog::Show() {
  using namespace detail_CommunityDialog;
  // Cleared first because the club page does not set it and the other pages return early without
  // quests. A value left from the previous page would let a click send a claim there.
  _canGet = false;
  const int page = _page ? _page->SelectedIndex() : -1;
  switch (page) {
    case 0: {
      if (_get) {
        const float x = _get->X(), y = _get->Y();
        // The SDK may call back after the dialog is gone. The weak pointer keeps the callback from
        // holding the dialog alive, and a failed lock drops the call.
        std::weak_ptr<ui::UIDialog> weak = weak_from_this();
        sdk::SDKHelper::CreatWXGameClub(x, y, 0, _get->Width(), _get->Height(), [weak] {
          if (auto self = std::dynamic_pointer_cast<CommunityDialog>(weak.lock())) self->OnClubVisited();
        });
      }
      ShowClub();
      // The survey page hides this button once its reward is claimed, so it is shown again here.
      if (_get) _get->SetVisible(true);
      break;
    }
    case 1:
      sdk::SDKHelper::HideWXGameClubBtn();
      ShowSub();
      break;
    case 2:
      sdk::SDKHelper::HideWXGameClubBtn();
      ShowQuest();
      break;
    case 3:
      sdk::SDKHelper::HideWXGameClubBtn();
      // The flag limits this tracking event to once per dialog object, however often the page is
      // redrawn.
      if (!_isTrack) {
        _isTrack = true;
        Track("guanfangqun");
      }
      break;
    default:
      sdk::SDKHelper::HideWXGameClubBtn();
      break;
  }
  ShowRedDot();
}

void CommunityDialog::ShowClub() {
  using namespace detail_CommunityDialog;
  _questSubType = Sub(QuestSubType::QuestSubGameClubMain);
  _questList = widget::SharedCellServices::QuestsBySubType(_questSubType);
  if (_clublist) _clublist->SetNumItems(static_cast<int>(_questList.size()));
  SetPage(_getRedDot, VisitedToday() ? 0 : 1);
  if (_get) _get->SetTitle(player::UITextHelper::GetStr("CommunityDialog_1"));
}

// Answers the first (item, count) pair of the first listed quest, so an Award of {11, 5, 12, 1}
// gives item 11 with count 5. No quest, no row or an Award shorter than two values gives nothing.
std::optional<item::ItemWrapInfo> CommunityDialog::FirstReward() const {
  if (_questList.empty()) return std::nullopt;
  const config::Quest* row = widget::SharedCellServices::QuestRow(_questList.front());
  if (!row) return std::nullopt;
  if (row->Award.size() < 2) {
    core::Log::Error("[CommunityDialog] quest " + std::to_string(row->ID) + ": Award holds no (item, count) pair");
    return std::nullopt;
  }
  return item::ItemWrapInfo(row->Award[0], row->Award[1]);
}

void CommunityDialog::ShowSub() {
  using namespace detail_CommunityDialog;
  _questSubType = Sub(QuestSubType::QuestSubGameClubPublish);
  _questList = widget::SharedCellServices::QuestsBySubType(_questSubType);
  if (_questList.empty()) return;
  const int state = widget::SharedCellServices::QuestState(_questList.front());
  _canGet = state == 1;
  const auto reward = FirstReward();
  const auto& show = CommunityServices::Get().showBonus;
  if (_item && reward && show) show(*_item, *reward, RewardState(state));
  if (_item) {
    // Show can reach this point repeatedly, and without the clear each redraw would add another
    // handler, so one tap would send several claims.
    _item->OnClick().Clear();
    _item->OnClick().Add([this](platform::EventContext&) { ClaimOrTip(); });
  }
  SetPage(_getRedDot, 0);
}

// The quest state picks the button's role: at 0 it opens the survey, at 1 it claims the reward,
// and at 2 it is hidden while the claimed image and text appear.
void CommunityDialog::ShowQuest() {
  using namespace detail_CommunityDialog;
  _questSubType = Sub(QuestSubType::QuestSubGameClubSurvey);
  _questList = widget::SharedCellServices::QuestsBySubType(_questSubType);
  if (_questList.empty()) return;
  const int state = widget::SharedCellServices::QuestState(_questList.front());
  _canGet = state == 1;
  if (_questlist) _questlist->SetNumItems(1);
  if (_getedimg) _getedimg->SetVisible(state == 2);
  if (_getedtext) _getedtext->SetVisible(state == 2);
  if (_get) {
    _get->SetVisible(state != 2);
    _get->SetTitle(player::UITextHelper::GetStr(state != 0 ? "CommunityDialog_3" : "CommunityDialog_2"));
  }
  SetPage(_getRedDot, state != 0 ? 1 : 0);
}

void CommunityDialog::RenderQuest(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<widget::PlaycircleCampItem*>(cell);
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _questList.size()) return;
  item->Assign(_questList[static_cast<std::size_t>(index)]);
}

// The index is ignored because ShowQuest gives this list a single cell, which stands for the first
// quest.
void CommunityDialog::RenderReward(int, platform::GObject* cell) {
  if (!cell || _questList.empty()) return;
  const int state = widget::SharedCellServices::QuestState(_questList.front());
  const auto reward = FirstReward();
  const auto& show = CommunityServices::Get().showBonus;
  if (reward && show) show(*cell, *reward, detail_CommunityDialog::RewardState(state));
}

// A claimable reward is claimed; otherwise the tap shows the tip of the reward item.
void CommunityDialog::ClaimOrTip() {
  if (_canGet) {
    ClickGet();
    return;
  }
  const auto reward = FirstReward();
  core::GameAgent* agent = core::GameAgent::Default();
  if (reward && agent) item::ItemHelper::ShowAwardTip(*agent, reward->ID());
}

// A claim takes precedence, and its branch returns even when the quest row is missing, so a
// claimable quest does not open the survey. On the club page _canGet is false and this does
// nothing; the visit is reported by the SDK callback instead.
void CommunityDialog::ClickGet() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (_canGet && !_questList.empty()) {
    // The claim names the sub-type of the quest shown (publish or survey).
    if (const config::Quest* row = widget::SharedCellServices::QuestRow(_questList.front())) {
      widget::SharedCellServices::SendQuestRequest(static_cast<std::int32_t>(row->Type), 0, _questSubType);
    }
    return;
  }
  const bool clubPage = _page && _page->SelectedIndex() == 0;
  if (!clubPage && agent) SurveyHelper::Open(*agent);
}

// The three tabs share one quest type, so each passes its own id list to tell its rewards apart.
// The club tab also lights up for daily quests, without an id list, and until the club has been
// visited today.
void CommunityDialog::ShowRedDot() {
  using namespace detail_CommunityDialog;
  using widget::SharedCellServices;
  const std::vector<std::int32_t> club = {3001}, sub = {3004}, survey = {3005};
  const int main = Type(QuestType::QuestGameClubMain);
  Dot(_clubbtn, SharedCellServices::HasReward(main, &club) ||
                    SharedCellServices::HasReward(Type(QuestType::QuestGameClubDaily), nullptr) || !VisitedToday());
  Dot(_subbtn, SharedCellServices::HasReward(main, &sub));
  Dot(_quesbtn, SharedCellServices::HasReward(main, &survey));
}

// The flag is stored before the redraw because Show reads it for the button's dot and the tab's
// dot. It is saved for today, so the dot can come back on another day.
void CommunityDialog::OnClubVisited() {
  player::UserLocalStorageHelper::SetInt(Key, 1, core::DataValidityType::Today);
  if (auto entry = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::GameClub, 0)) entry->UpdateRedPoint(true);
  Show();
}

// ---- OnlineRewardHelper ----

void OnlineRewardHelper::SendOnlineRewardRequest(core::GameAgentBase& agent, std::int32_t id) {
  pbproto::OnlineAwardRequest req;
  req.Id = id;
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
}

// One row whose counter is still 0 is enough: counters 1, 0, 1 answer true, and 1, 1, 1 answer
// false. An unloaded table answers false.
bool OnlineRewardHelper::CanShowOnlineAward(core::GameAgentBase& agent) {
  const auto& table = config::OnlineAwardTable::Instance();
  if (!table.IsLoaded()) return false;
  const auto& counters = agent.Get<player::PlayerValueData>();
  for (const config::OnlineAward* row : table.Get(1)) {
    if (row && counters.GetIntValue(pbproto::PlayerValueType::PlayerValueOnlineAward, row->ID) == 0) return true;
  }
  return false;
}

// ---- HeroAltarSysFunc ----

platform::Task<bool> HeroAltarSysFunc::WaitReady() {
  co_await data::TableManager::Instance().LoadTable<config::AltarCellTable>();
  co_return true;
}

void HeroAltarSysFunc::UpdateRedPoint(bool force) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Without force, the altar check runs again just when the hero node has changed, and otherwise
  // the dot keeps its state.
  if (!force && !agent->Get<hero::HeroData>().IsDirty()) return;
  SetRedDot(hero::HomeHeroHelper::CheckAltarRedPoint(*agent), false);
}

// ---- ArtifactContractSysFunc ----

bool ArtifactContractSysFunc::CheckUnlockBase() {
  // The unlock season itself counts: with a threshold of 3, season 3 unlocks and season 2 does
  // not.
  return net::LoginHelper::GetSeasonID() >= config::ClientParameterTable::ContractUnlockSeason;
}

// An unset contractChanged slot means unchanged, so an unforced call returns early. A forced call
// without a contractRedPoint slot turns the dot off.
void ArtifactContractSysFunc::UpdateRedPoint(bool force) {
  const CommunityServices& slots = CommunityServices::Get();
  if (!force && !(slots.contractChanged && slots.contractChanged())) return;
  SetRedDot(slots.contractRedPoint && slots.contractRedPoint(), false);
}

}  // namespace home
