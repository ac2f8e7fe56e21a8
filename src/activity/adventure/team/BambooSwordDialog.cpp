/*
 * Drives the page from two inputs, the clock and the dirty flags on the team data. OnShow draws
 * through Refresh, which records the phase and window in _actState and _isOpen. While the page is
 * shown, OnUpdate reacts to flags on each frame and about once a second runs CheckActivityTime,
 * which compares fresh values with those two fields and redraws through OnActStateChanged. The
 * explore, handbook, chest and team buttons read the phase anew at the tap rather than rely on the
 * drawn one. OnOpen and OnClose attach and detach a handler in a static slot, so they must stay
 * paired.
 */
#include "activity/adventure/team/BambooSwordDialog.h"

#include <any>
#include <cmath>

#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/BambooSwordTeamScreens.h"
#include "activity/adventure/team/BambooSwordViewParts.h"
#include "commerce/TimeGiftData.h"
#include "config/ActivitySeason.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "data/params/ActivityAdventure.h"
#include "data/params/IOSCloseFuncEnable.h"
#include "item/ItemData.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/SDKHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_BambooSwordDialog {

using namespace bamboo_sword_parts;

void SetRed(const std::shared_ptr<widget::ButtonWithRedDot>& btn, bool red) {
  if (btn) btn->SetMode(red);
}

// Keeps the server's Unix time as a decimal string. OnClickExplore follows each call with the
// ExploreEnterRed flag, on which OnUpdate recomputes the explore button's dot.
void StoreExploreTime() {
  player::UserLocalStorageHelper::SetString(BambooSwordHelper::kExploreTimeKey, std::to_string(net::ServerTimeHelper::unixTime()),
                                            core::DataValidityType::Permanent);
}

// `param` is taken by value because the coroutine can outlive its caller: ShowTeamNotice returns
// without awaiting it, so a reference could dangle after the suspension. The kind can be assigned
// only once the dialog exists, and a null result skips it.
platform::Task<> OpenNotice(ActParam param, std::int32_t kind) {
  auto dialog = co_await ui::UIHelper::OpenDialog<BambooSwordCreatedSuccessfullyDialog>("BambooSwordCreatedSuccessfullyDialog",
                                                                                        std::any(param));
  if (dialog) dialog->Assign(kind);
}

}  // namespace detail_BambooSwordDialog

using namespace bamboo_sword_parts;
using detail_BambooSwordDialog::OpenNotice;
using detail_BambooSwordDialog::SetRed;
using detail_BambooSwordDialog::StoreExploreTime;

// ---- BambooSwordGiftPackItem ----

void BambooSwordGiftPackItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("txtName", txtName, "GTextField");
  f.Wrap("txtTime", txtTime);
}

void BambooSwordGiftPackItem::InitComponent() {
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OnClick(); });
}

// The end time is set anew on each call, so an offer whose end moves is followed without a
// separate notification.
void BambooSwordGiftPackItem::Update(std::int64_t time) {
  if (!txtTime) return;
  txtTime->SetEndTime(time, nullptr);
  txtTime->Update();
}

void BambooSwordGiftPackItem::OnClick() {
  if (sdk::DeviceInfoHelper::Device() == sdk::DeviceInfo::IOS && config::ClientParameterTable::IOSCloseFuncEnable) return;
  commerce::TimeGiftHelper::OpenPopGiftDialog(pbproto::PopGiftType::PopGiftTeamAdv).Forget();
}

// ---- BambooSwordDialog ----

void BambooSwordDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_state", _state);
  f.Control("_rule", _rule, "GButton");
  f.Control("_serverbtn", _serverbtn, "GButton");
  f.Wrap("_refreshBtn", _refreshBtn);
  f.Wrap("_money", _money);
  f.Wrap("_stateTime", _stateTime);
  f.Control("_stateTimeBg", _stateTimeBg);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Controller("_pack", _pack);
  f.Wrap("_btnGift", _btnGift);
  TemplateDialog::DescribeFields(f);
}

void BambooSwordDialog::InitComponent() {
  TemplateDialog::InitComponent();
  // Binds the fields again with _widget as the root, to reach controls that sit inside it. This
  // needs _widget to be bound already; without it the right-hand buttons are not collected either.
  if (_widget) {
    ui::UIControlBinding::BindFields(this, _widget);
    // The controllers named on the content when the dialog itself has none of them.
    if (!_state) _state = _widget->GetController("state");
    if (!_pack) _pack = _widget->GetController("pack");
    // Child order gives the buttons their meaning: 0 is the handbook, 1 the chest, 2 the team.
    // Reordering the list in the layout would swap their taps and dots. A missing or shorter list
    // is tolerated, since each use of _rightBtns checks the size first.
    if (auto* list = dynamic_cast<platform::GComponent*>(_widget->GetChild("n285"))) {
      for (int i = 0; i < list->NumChildren(); ++i) {
        _rightBtns.push_back(ui::UIObjectWrap<platform::GButton>::Create<widget::ButtonWithRedDot>(list->GetChildAt(i)));
      }
    }
  }
  if (_money) _money->SetVisible(false);
  if (_stateTime) _stateTime->SetBaseFormat("");
  OnTap(_refreshBtn, [this] { OnClickExplore(); });
  if (_rightBtns.size() > 0) OnTap(_rightBtns[0], [this] { OnClickHandbook(); });
  if (_rightBtns.size() > 1) OnTap(_rightBtns[1], [this] { OnClickChest(); });
  if (_rightBtns.size() > 2) OnTap(_rightBtns[2], [this] { OnClickTeam(); });
  OnTap(_rule, [this] { ui::UIHelper::ShowHelp(*this); });
  OnTap(_serverbtn, [this] { OnClickServers(); });
  OnTap(_backBtn, [this] { Close(); });
}

void BambooSwordDialog::OnOpen() {
  TemplateDialog::OnOpen();
  // Attached once while the page lives.
  ActivityTemplateHelper::OnClickRankTips = nullptr;
  // The slot is static and the lambda holds a bare `this`, so it is valid only while this page
  // lives; OnClose empties it.
  ActivityTemplateHelper::OnClickRankTips = [this](const pbproto::RankInfo& info, platform::GObject* target) {
    OnClickRankItem(info, target);
  };
  BambooSwordData* data = Data();
  if (BambooSwordHelper::GetState(SeasonID()) == BambooSwordState::Team && !BambooSwordHelper::HasTeam()) {
    Open("BambooSwordTeamTipsDialog", actParam);
  }
  // Catches a team the player got into while this page was not open. With 0 stored and TeamId 42
  // the joined notice appears; with 42 stored it does not.
  if (data && data->TeamId > 0 && data->TeamId != player::UserLocalStorageHelper::GetInt(BambooSwordHelper::kCreatedKey, 0)) {
    ShowTeamNotice(1);
  }
  RefreshRedDots();
}

void BambooSwordDialog::OnShow() {
  TemplateDialog::OnShow();
  // OnUpdate does its work only while this is set, so flags and phase changes are not handled on a
  // hidden page; the Refresh below brings the drawing up to date when it returns.
  _shown = true;
  Refresh();
}

void BambooSwordDialog::OnHide() {
  TemplateDialog::OnHide();
  _shown = false;
}

void BambooSwordDialog::OnClose() {
  TemplateDialog::OnClose();
  ActivityTemplateHelper::OnClickRankTips = nullptr;
}

// Redraws everything that depends on the phase. Pages of _state: 1 for Team, 0 for Explore with
// the window open, 2 for Explore with it closed and for Show, 3 for the rest. Page 2 therefore
// serves two cases, which differ in the countdown's format.
void BambooSwordDialog::Refresh() {
  const std::int32_t season = actParam.seasonID;
  // The page is drawn from the phase and window taken here, so that from its first frame the
  // time check compares with what it shows.
  _actState = BambooSwordHelper::GetState(season);
  _isOpen = BambooSwordHelper::IsOpen(season);
  bool counting = true;
  switch (_actState) {
    case BambooSwordState::Team:
      platform::uitk::SelectPage(_state, 1);
      if (_stateTime) HourFormat(*_stateTime, config::ClientParameterTable::BambooSwordTeamTimeFormat);
      break;
    case BambooSwordState::Explore:
      platform::uitk::SelectPage(_state, _isOpen ? 0 : 2);
      if (_stateTime) {
        HourFormat(*_stateTime, _isOpen ? config::ClientParameterTable::BambooSwordOpenTimeFormat
                                        : config::ClientParameterTable::BambooSwordOpenTimeFormat2);
      }
      break;
    case BambooSwordState::Show:
      platform::uitk::SelectPage(_state, 2);
      if (_stateTime) HourFormat(*_stateTime, config::ClientParameterTable::BambooSwordShowTimeFormat);
      break;
    default:
      counting = false;
      // Layouts with fewer than four pages have no index 3, so they keep the page they are on.
      // With no phase to count down to, the countdown and its background are hidden below.
      if (_state && _state->PageCount() >= 4) _state->SetSelectedIndex(3);
      break;
  }
  if (_stateTime) {
    if (counting) _stateTime->SetEndTime(BambooSwordHelper::GetCurTime(season), nullptr);
    _stateTime->SetVisible(counting);
  }
  if (_stateTimeBg) _stateTimeBg->SetVisible(counting);
  RefreshRedDots();
}

void BambooSwordDialog::RefreshRedDots() {
  const std::int32_t season = actParam.seasonID;
  SetRed(_refreshBtn, BambooSwordHelper::CheckExploreEnterRedNum(season));
  if (_rightBtns.size() > 0) SetRed(_rightBtns[0], BambooSwordHelper::CheckMarkRedNum(season));
  if (_rightBtns.size() > 1) SetRed(_rightBtns[1], BambooSwordHelper::CheckTreasureBoxRedNum(season));
  if (_rightBtns.size() > 2) SetRed(_rightBtns[2], BambooSwordHelper::CheckTeamRedNum(season));
}

void BambooSwordDialog::OnUpdate() {
  TemplateDialog::OnUpdate();
  if (!_shown) return;
  const std::int32_t season = actParam.seasonID;
  BambooSwordData* data = Data();
  if (data) {
    // Leaving takes precedence: if OutTeam is set together with a create or join flag, only the
    // screens that need a team are closed and no notice is shown.
    if (data->IsDirty(BambooSwordDataFlag::OutTeam)) {
      ui::UIHelper::CloseDialog("BambooSwordMyTeamDialog");
      ui::UIHelper::CloseDialog("BambooSwordApplicationListDialog");
    } else {
      const bool created = data->IsDirty(BambooSwordDataFlag::CreateTeam);
      const bool joined = data->IsDirty(BambooSwordDataFlag::JoinTeam);
      if (created || joined) {
        ui::UIHelper::CloseDialog("BambooSwordTeamHallDialog");
        ui::UIHelper::CloseDialog("BambooSwordTeamInquiryDialog");
        // Prevents a second notice while one is opening or open. If both flags are set, created
        // wins and the kind is 0.
        if (!ui::UIDialogManager::Instance().IsOpeningOrOpend("BambooSwordCreatedSuccessfullyDialog"))
          ShowTeamNotice(created ? 0 : 1);
      }
    }
  }
  // The chest dot is recomputed on item changes as well as on the Box flag below, so either source
  // is enough to update it.
  if (core::GameAgent* agent = core::GameAgent::Default(); agent && agent->Get<item::ItemData>().IsDirty()) {
    if (_rightBtns.size() > 1) SetRed(_rightBtns[1], BambooSwordHelper::CheckTreasureBoxRedNum(season));
  }
  if (data) {
    if (data->IsDirty(BambooSwordDataFlag::ExploreEnterRed))
      SetRed(_refreshBtn, BambooSwordHelper::CheckExploreEnterRedNum(season));
    if (_rightBtns.size() > 2 && (data->IsDirty(BambooSwordDataFlag::Team) || data->IsDirty(BambooSwordDataFlag::Apply))) {
      SetRed(_rightBtns[2], BambooSwordHelper::CheckTeamRedNum(season));
    }
    if (_rightBtns.size() > 0 && data->IsDirty(BambooSwordDataFlag::Mark))
      SetRed(_rightBtns[0], BambooSwordHelper::CheckMarkRedNum(season));
    if (_rightBtns.size() > 1 && data->IsDirty(BambooSwordDataFlag::Box))
      SetRed(_rightBtns[1], BambooSwordHelper::CheckTreasureBoxRedNum(season));
  }
  const float now = platform::Time::RealtimeSinceStartup();
  // Measures from the last check, not from whole seconds: after a check at 5.9 the next comes at
  // 6.9 or later.
  if (now - _preTime >= 1) {
    _preTime = now;
    CheckActivityTime();
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // Without an agent the time is 0, which selects page 0 and leaves the gift countdown alone. Any
  // positive time selects page 1 and is passed on as the end time.
  const std::int64_t t = agent ? commerce::TimeGiftHelper::GetGiftMinTime(*agent, pbproto::PopGiftType::PopGiftTeamAdv) : 0;
  platform::uitk::SelectPage(_pack, t > 0 ? 1 : 0);
  if (t >= 1 && _btnGift) _btnGift->Update(t);
}

void BambooSwordDialog::CheckActivityTime() {
  const BambooSwordState s = BambooSwordHelper::GetState(actParam.seasonID);
  const bool open = BambooSwordHelper::IsOpen(SeasonID());
  // A window change counts only during Explore, the one phase whose drawing depends on it. In
  // Team, for example, an opening window updates _isOpen without a redraw.
  const bool changed = s != _actState || (s == BambooSwordState::Explore && open != _isOpen);
  _isOpen = open;
  if (changed) OnActStateChanged();
  _actState = s;
}

void BambooSwordDialog::OnActStateChanged() {
  // Must come first: it stores the new phase in _actState, which the test for clearing marks
  // reads. Marks are dropped when the page finds itself in Explore with the window closed, as at
  // the end of a day's window.
  Refresh();
  BambooSwordData* data = Data();
  if (!data) return;
  if (_actState == BambooSwordState::Explore && !BambooSwordHelper::IsOpen(actParam.seasonID)) data->ClearMarks();
  // Announces the change to whatever watches these flags; of the four, OnUpdate here tests
  // ExploreEnterRed and Box.
  for (BambooSwordDataFlag f : {BambooSwordDataFlag::EnterRed, BambooSwordDataFlag::ExploreEnterRed,
                                BambooSwordDataFlag::ExploreRed, BambooSwordDataFlag::Box}) {
    data->SetDirty(f);
  }
}

void BambooSwordDialog::ShowTeamNotice(std::int32_t kind) { OpenNotice(actParam, kind).Forget(); }

void BambooSwordDialog::OnClickExplore() {
  const BambooSwordState p = BambooSwordHelper::GetState(SeasonID());
  BambooSwordData* data = Data();
  switch (p) {
    case BambooSwordState::None:
      return;
    case BambooSwordState::Team:
    case BambooSwordState::Explore:
      // Having no team is tested before the window, so such a player gets the team tips at any
      // hour and the visit is still stored. A team member outside the window gets only a tip, and
      // nothing is stored.
      if (!BambooSwordHelper::HasTeam()) {
        Open("BambooSwordTeamTipsDialog", actParam);
        StoreExploreTime();
        if (data) data->SetDirty(BambooSwordDataFlag::ExploreEnterRed);
      } else if (BambooSwordHelper::IsOpen(actParam.seasonID)) {
        StoreExploreTime();
        if (data) data->SetDirty(BambooSwordDataFlag::ExploreEnterRed);
        Open("BambooSwordExploreDialog", actParam);
      } else {
        player::SystemTipHelper::Show(config::SystemTipID::BambooSwordExploreTips);
      }
      return;
    default:
      player::SystemTipHelper::Show(config::SystemTipID::ActivityFinish);
  }
}

void BambooSwordDialog::OnClickHandbook() {
  const BambooSwordState p = BambooSwordHelper::GetState(SeasonID());
  // None also gives the finished tip here, whereas the explore, chest and team buttons ignore the
  // tap in that phase.
  if (p != BambooSwordState::Team && p != BambooSwordState::Explore) {
    player::SystemTipHelper::Show(config::SystemTipID::ActivityFinish);
    return;
  }
  Open("BambooSwordHandbookDialog", actParam);
}

void BambooSwordDialog::OnClickChest() {
  const BambooSwordState p = BambooSwordHelper::GetState(SeasonID());
  if (p == BambooSwordState::None) return;
  // Show is let through, so the chest stays reachable after exploration has ended, unlike the
  // handbook and team screens.
  if (p == BambooSwordState::End) {
    player::SystemTipHelper::Show(config::SystemTipID::ActivityFinish);
    return;
  }
  Open("BambooSwordTreasureChestDialog", actParam);
}

void BambooSwordDialog::OnClickTeam() {
  const BambooSwordState p = BambooSwordHelper::GetState(SeasonID());
  if (p == BambooSwordState::None) return;
  if (p == BambooSwordState::Show || p == BambooSwordState::End) {
    player::SystemTipHelper::Show(config::SystemTipID::ActivityFinish);
    return;
  }
  Open(BambooSwordHelper::HasTeam() ? "BambooSwordMyTeamDialog" : "BambooSwordTeamTipsDialog", actParam);
}

void BambooSwordDialog::OnClickServers() {
  if (const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonID())) {
    ActivityTemplateHelper::GetServerList(season->ActivityID);
  }
}

void BambooSwordDialog::OnClickRankItem(const pbproto::RankInfo& info, platform::GObject* target) {
  std::int32_t teamId = info.Param3();
  if (teamId < 1) {
    // The player's own row may lack the team: it is the player's current one.
    BambooSwordData* data = Data();
    // The empty check keeps a row without a uid from matching a player whose own uid is not known.
    // For example, a row with team 0 and the player's uid opens the player's team 42, while
    // another player's row with team 0 does nothing.
    const bool own = !BambooSwordHelper::OwnUid().empty() && info.PlayerUid == BambooSwordHelper::OwnUid();
    if (!own || !data || data->TeamId < 1) return;
    teamId = data->TeamId;
  }
  OpenMembers(actParam, teamId, target).Forget();
}

}  // namespace activity
