/*
 * Runs the home tab bar: it binds the seven buttons, keeps one tab selected and shows the help,
 * lode and world-map states on UI controllers. Clicks and outside callers meet in RefreshTab, the
 * latter through the HomeTabHelper::refreshTab slot that OnOpen fills and that closing or
 * destruction releases. RefreshTab writes the choice to HomeData, from where a later bar can pick
 * it up again. After opening, OnUpdate polls the change slots each frame and redraws only the part
 * whose source has changed.
 */
#include "home/HomeTabWidget.h"

#include "config/SystemUnlockTable.h"
#include "config/rules/Camp.h"
#include "config/rules/Contest.h"
#include "core/EnumTraits.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/Log.h"
#include "home/HomeServices.h"
#include "home/building/BuildingHelper.h"
#include "login/HomeData.h"
#include "login/HomeTabHelper.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/mining.pb.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/talent.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "player/PlayerValueData.h"
#include "unlock/SystemUnlockHelper.h"
#include "unlock/UnlockServices.h"
#include "widget/SysFuncButton.h"

namespace home {

namespace detail_HomeTabWidget {

bool Slot(const std::function<bool()>& f) { return f && f(); }

bool Unlocked(config::SystemUnlockID id) {
  return unlock::SystemUnlockHelper::CheckUnlock(core::GameAgent::Default(), id, false);
}

// Used for log text; an id without an enumerator name is given as its number, so a nameless 37
// becomes "37".
std::string IdName(config::SystemUnlockID id) {
  const auto name = core::EnumName(id);
  return name ? std::string(*name) : std::to_string(static_cast<int>(id));
}

}  // namespace detail_HomeTabWidget

// Covers a bar that is destroyed without OnClose. After a normal close, current_ no longer points
// here and the call does nothing.
HomeTabWidget::~HomeTabWidget() { ReleaseRefreshSlot(); }

void HomeTabWidget::ReleaseRefreshSlot() {
  // The helper's slot must not outlive the bar it calls into, nor be taken from a newer bar.
  if (current_ != this) return;
  current_ = nullptr;
  login::HomeTabHelper::refreshTab = nullptr;
}

// The names are looked up inside the _tab component, but the pointers are written to the owning
// widget, so the temporary TabFields can go once binding is done.
void HomeTabWidget::TabFields::DescribeFields(ui::BindFieldList& f) {
  f.Control("mainBtn", owner.mainBtn);
  f.Control("equipBtn", owner.equipBtn);
  f.Control("assistBtn", owner.assistBtn);
  f.Control("shopBtn", owner.shopBtn);
  f.Control("challengeBtn", owner.challengeBtn);
  f.Control("evolutionBtn", owner.evolutionBtn);
  f.Control("slgWorldBtn", owner.slgWorldBtn);
}

void HomeTabWidget::DescribeFields(ui::BindFieldList& f) {
  f.Control("_tab", _tab);
  f.Control("_lodered", _lodered);
  f.Controller("_showFin", _showFin);
  f.Controller("_showSlg", _showSlg);
  f.Control("_isFin", _isFin);
  UIDialog::DescribeFields(f);
}

void HomeTabWidget::InitComponent() {
  UIDialog::InitComponent();
  if (_tab) {
    TabFields fields(*this);
    ui::UIControlBinding::BindFields(&fields, _tab);
  }
  // Copies the pointers, so it must follow the binding above; earlier it would store unbound
  // buttons. The order must match kTabIds, because OnOpen pairs the two by index. Buttons that
  // were not bound stay null, and the loops skip them.
  tabBtns = {mainBtn, equipBtn, assistBtn, shopBtn, challengeBtn, evolutionBtn, slgWorldBtn};
  // The tabs are bound inside `tab`, not as the dialog's own fields: the dialog's per-frame pass
  // steps them here, so that a tab whose feature locks again redraws.
  for (widget::SysFuncButton* button : tabBtns) {
    // The aliasing constructor shares ownership with the button while pointing at its IUIUpdate
    // side, so no second owner is created for the same object.
    if (button) AddChild(std::shared_ptr<ui::IUIUpdate>(button->shared_from_this(), button));
  }
  if (_isFin) _isFin->OnClick().Add([this](platform::EventContext&) { Finish(); });
}

void HomeTabWidget::OnOpen() {
  UIDialog::OnOpen();
  const config::SystemUnlockTable& rows = config::SystemUnlockTable::Instance();
  for (std::size_t i = 0; i < tabBtns.size(); ++i) {
    widget::SysFuncButton* button = tabBtns[i];
    if (!button) continue;
    const config::SystemUnlockID id = kTabIds[i];
    if (rows.Get(id)) {
      button->Assign(id);
    } else {
      // The id is set even without a row, because RefreshTab matches on SysID; the tab can thus
      // still be selected.
      button->SysID = id;
      core::Log::Warn("[HomeTabWidget] no SystemUnlock row for the tab " + detail_HomeTabWidget::IdName(id) +
                      ": the tab stays unbound");
    }
    button->SetSelected(false);
    button->SetMode(platform::GButton::Mode::Common);
    button->SetClickEnable(true, [this](widget::SysFuncButton& b) { OnClickBtn(b); });
  }
  std::weak_ptr<UIDialog> weak = weak_from_this();
  current_ = this;
  // The slot holds a weak pointer, so it does not keep a closed bar alive, and a call after the
  // bar's end does nothing.
  login::HomeTabHelper::refreshTab = [weak](config::SystemUnlockID id) {
    if (auto self = std::dynamic_pointer_cast<HomeTabWidget>(weak.lock())) self->RefreshTab(id);
  };
  // Runs after the loop has given the buttons their ids; before that no button would match and the
  // selection would fall back to the main tab.
  RefreshTab(login::HomeTabHelper::GetHomeTab());
  SetHelpBubbleState();
  LodeRedDot();
  SetLodeTime();
  RefreshStyle();
}

void HomeTabWidget::OnClose() {
  UIDialog::OnClose();
  ReleaseRefreshSlot();
}

// The recursion is at most one level deep, since the id Main skips the fallback. For an id on no
// button, the inner call stores Main and selects its button; the unknown id is never stored.
void HomeTabWidget::RefreshTab(config::SystemUnlockID id) {
  bool carried = false;
  for (widget::SysFuncButton* button : tabBtns) carried = carried || (button && button->SysID == id);
  if (!carried && id != config::SystemUnlockID::Main) {
    // Falls back to the main tab once; without a main tab the bar shows no selection.
    RefreshTab(config::SystemUnlockID::Main);
    return;
  }
  if (core::GameAgent* agent = core::GameAgent::Default()) agent->Get<login::HomeData>().SysID = id;
  // Every button is set, not just the chosen one, so the previous selection is cleared in the same
  // pass.
  for (widget::SysFuncButton* button : tabBtns) {
    if (button) button->SetSelected(carried && button->SysID == id);
  }
}

void HomeTabWidget::OnClickBtn(widget::SysFuncButton& button) { RefreshTab(button.SysID); }

void HomeTabWidget::Finish() {
  core::GameAgent* agent = core::GameAgent::Default();
  // Through the research helper, so the research notice's subscription prompt and today's mark
  // come with the help request as with every research request.
  if (agent) BuildingHelper::ReqTalent(*agent, pbproto::TalentRequestType::TalentRequestHelp, std::string());
  // The slot is optional and runs after the talent request; it is called even when there is no
  // agent to send that request.
  if (const auto& help = HomeServices::Get().buildings.reqCampHelp) help();
}

void HomeTabWidget::ShowRedDot() {
  SetHelpBubbleState();
  LodeRedDot();
}

void HomeTabWidget::SetHelpBubbleState() {
  platform::uitk::SelectPage(_showFin, detail_HomeTabWidget::Slot(HomeServices::Get().buildings.canAskHelp) ? 1 : 0);
}

// Page 1 begins with the opening season itself: with an opening season of 3, season 2 gives page 0
// and season 3 gives page 1.
void HomeTabWidget::RefreshStyle() {
  platform::uitk::SelectPage(_showSlg, net::LoginHelper::GetSeasonID() >= config::ParameterTable::SlgSystemOpenSeason ? 1 : 0);
}

void HomeTabWidget::SetLodeTime() {
  if (!detail_HomeTabWidget::Unlocked(config::SystemUnlockID::Lode)) return;
  const auto& startTime = HomeServices::Get().lode.startTime;
  // An empty slot gives 0, which the next check treats like a missing start time.
  const std::int64_t start = startTime ? startTime() : 0;
  if (start <= 0) {
    isStarDay = false;
    return;
  }
  const core::DateTimeOffset startDay = core::GameTime::FromUnixTimeSeconds(start);
  const core::DateTimeOffset today = core::GameTime::Now();
  // Compares calendar dates, not elapsed time: a start at 23:50 is no longer today at 00:10,
  // although only twenty minutes have passed.
  isStarDay = startDay.Year() == today.Year() && startDay.Month() == today.Month() && startDay.Day() == today.Day();
}

void HomeTabWidget::LodeRedDot() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const bool wanted = detail_HomeTabWidget::Slot(HomeServices::Get().lode.wanted);
  // The stored flag chooses between two pages while the lode wants attention: 1 gives page 1, any
  // other value gives page 2. In the remaining cases the page is 0.
  const std::uint64_t flag = agent->Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueRedPoint, 1);
  int page = 0;
  if (wanted && detail_HomeTabWidget::Unlocked(config::SystemUnlockID::Lode)) {
    page = flag == 1 ? 1 : 2;
  } else if (flag == 1) {
    // A flag of 1 is reset to 0 on the server once the dot no longer applies; other values cause
    // no message.
    player::PlayerValueDataHelper::SendPlayerValueSetRequest(*agent, pbproto::PlayerValueType::PlayerValueRedPoint, 1, 0);
  }
  if (_lodered) platform::uitk::SelectPage(_lodered->GetController("state"), page);
}

void HomeTabWidget::OnUpdate() {
  UIDialog::OnUpdate();
  const HomeServices& services = HomeServices::Get();
  const auto& playTime = config::ParameterTable::MiningPlayTime;
  // The emptiness check must come before front(), which is undefined on an empty container. Only
  // the hour is compared, so a first entry of 12 matches from 12:00 to 12:59.
  if (isStarDay && !callSer && !playTime.empty() && core::GameTime::Now().Hour() == playTime.front()) {
    // Set before sending, so the following frames of the same hour do not repeat the request.
    callSer = true;
    if (core::GameAgent* agent = core::GameAgent::Default()) {
      pbproto::MiningRequest req;
      req.reqType = pbproto::MiningReqType::MininReqRequest;
      net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
    }
  }
  if (detail_HomeTabWidget::Slot(services.lode.changed)) LodeRedDot();
  if (detail_HomeTabWidget::Slot(services.buildings.changed)) SetHelpBubbleState();
  if (unlock::UnlockServices::Get().SlgOpenInfoChanged()) RefreshStyle();
}

}  // namespace home
