/*
 * Runs the home screen: it loads its tables, binds its controls, fills its panels when shown and
 * keeps them current on each update. Feature panels and the idle battle are reached through
 * HomeServices hooks, which may be unset, so a hook is tested before it is called. WaitReady loads
 * the tables, InitComponent attaches the handlers, OnShow does a full refresh, and OnUpdate then
 * redoes the parts whose source reports a change. Unlock events arrive through a process-wide
 * event, so the subscription has to end with the screen.
 */
#include "home/MainDialog.h"

#include "config/SlgChapterTable.h"
#include "core/Delegate.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/RealTime.h"
#include "core/ServerNumber.h"
#include "data/TableManager.h"
#include "data/params/Home.h"
#include "data/params/ReplayUi.h"
#include "home/DialogByName.h"
#include "home/HomeServices.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/PlayerValueData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SystemUnlockHelper.h"
#include "unlock/UnlockServices.h"
#include "widget/MoneyResWidget.h"
#include "widget/SystemFuncList.h"

namespace home {

namespace detail_MainDialog {

using SysFuncStateHandler = core::Delegate<void(const std::string&, bool)>;

// Sets the page when the controller has it; UI packages may leave a state out.
bool Unlocked(config::SystemUnlockID id) {
  return unlock::SystemUnlockHelper::CheckUnlock(core::GameAgent::Default(), id, false);
}

// An unset hook counts as a closed world map, which keeps the screen in its home style.
bool WorldMapOpen() {
  const auto& open = HomeServices::Get().worldMap.isSlgOpened;
  return open && open();
}

// The tables the screen and its panels read, in two groups loaded one after the other.
const std::vector<std::vector<std::string>>& ScreenTables() {
  static const std::vector<std::vector<std::string>> groups = {
      {"Chapter", "Decoration", "BattlePass", "SystemJump", "RegionRedPacket"},
      {"HardChapter", "SlgChapter", "Emojis", "InfoFlow", "Building"}};
  return groups;
}

}  // namespace detail_MainDialog

// The set is shared by all instances and nothing here clears it, so a text already posted stays
// posted when the screen is closed and opened again.
std::set<std::string>& MainDialog::PostedSysMessages() {
  static std::set<std::string> posted;
  return posted;
}

// Covers a dialog destroyed without OnClose. After a normal close this does nothing.
MainDialog::~MainDialog() { Unsubscribe(); }

// The names must match those in the UI package. Controls and lists can be null after binding, so
// the methods below test them before use.
void MainDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_chatItem", _chatItem);
  f.Control("_chest", _chest);
  f.Control("_mainTask", _mainTask);
  f.Wrap("_list1", _list1);
  f.Wrap("_list2", _list2);
  f.Wrap("_list3", _list3);
  f.Control("_bubble", _bubble);
  f.Controller("_redPacket", _redPacket);
  f.Controller("_showSlg", _showSlg);
  f.Control("_redPacketShow", _redPacketShow);
  f.Control("_slgChapter", _slgChapter);
  f.Control("_mainSection", _mainSection);
  HomeDialogBase::DescribeFields(f);
}

platform::Task<bool> MainDialog::WaitReady() {
  data::TableManager& tables = data::TableManager::Instance();
  // Each group is awaited before the next one starts, so the second group loads only after the
  // first has finished.
  for (const std::vector<std::string>& group : detail_MainDialog::ScreenTables()) co_await tables.LoadTables(group);
  co_return true;
}

void MainDialog::InitComponent() {
  HomeDialogBase::InitComponent();
  if (_chest) _chest->OnClick().Add([this](platform::EventContext&) { OnOpenTraining(); });
  if (_money) _money->SetShowList(data::ClientParameterFields::DefaultMoneyList);
  // The flag pairs one Add with one Remove. Without it, a second InitComponent would add a second
  // subscription that a single Unsubscribe does not match.
  if (!subscribed_) {
    unlock::DefaultSysFunc::OnSysFuncState().Add(detail_MainDialog::SysFuncStateHandler::Bind<&MainDialog::Register>(this));
    subscribed_ = true;
  }
  if (_redPacketShow) _redPacketShow->OnClick().Add([this](platform::EventContext&) { OnRedPacketShowClick(); });
  if (_list1) _list1->Setup(1, nullptr);
  if (_list2) _list2->Setup(2, nullptr);
  if (_list3) _list3->Setup(3, nullptr);
}

// Called from both OnClose and the destructor; the flag turns the later call into a no-op. Remove
// is given a delegate bound to the same method and object as the one added in InitComponent, which
// is how the entry is identified.
void MainDialog::Unsubscribe() {
  if (!subscribed_) return;
  // The event is process-wide and outlives every screen: a subscription left behind
  // would call into a destroyed dialog on the next unlock.
  unlock::DefaultSysFunc::OnSysFuncState().Remove(detail_MainDialog::SysFuncStateHandler::Bind<&MainDialog::Register>(this));
  subscribed_ = false;
}

void MainDialog::Register(const std::string& content, bool isUnlock) {
  // A feature that opens or closes changes what the columns list. The handlers' own change
  // flag lasts only for the home node's frame, which may end before this screen updates.
  listsDirty_ = true;
  // A feature that closes, or one without a chat text, changes the columns but posts nothing.
  if (!isUnlock || content.empty()) return;
  // insert reports false for a text already in the set, so a second "Mail is open" stops here. The
  // text is recorded before the hook is tested, so it counts as posted even while no hook is set.
  if (!PostedSysMessages().insert(content).second) return;
  if (const auto& send = HomeServices::Get().panels.sendSysMessage) send(content);
}

void MainDialog::OnShow() {
  HomeServices& services = HomeServices::Get();
  HomeDialogBase::OnOpen();
  // Starts the wait that OnUpdate applies before it calls trainingCheckup, so each showing begins
  // a new one.
  _openTime = static_cast<double>(core::RealTime::unixTime());
  if (_mainTask && services.panels.showMainTask) services.panels.showMainTask(*_mainTask);
  if (_list1) _list1->Refresh(false);
  if (_list2) _list2->Refresh(false);
  if (_list3) _list3->Refresh(false);
  if (_mainSection && services.panels.assignSection) services.panels.assignSection(*_mainSection, *this);
  // Forced, so the chest is redrawn on each showing even if its data did not change meanwhile.
  Refresh(true);
  if (services.idle.refresh) services.idle.refresh();
  if (services.idle.setGameVisible) services.idle.setGameVisible(true);
  if (_chatItem && services.panels.showLobbyChat) services.panels.showLobbyChat(*_chatItem);
  RefreshRegionRedPacketShow();
  RefreshSlgChapter();
  // The guide group is set only if the map has been opened and this player has unlocked it; either
  // one alone is not enough.
  if (detail_MainDialog::WorldMapOpen() && detail_MainDialog::Unlocked(config::SystemUnlockID::SlgWorld)) {
    unlock::UnlockServices::Get().SetGuideGroup(data::ClientParameterFields::SlgMainGuideId);
  }
}

void MainDialog::OnUpdate() {
  HomeServices& services = HomeServices::Get();
  HomeDialogBase::OnUpdate();
  if (listsDirty_) {
    // Cleared before the lists refresh, so an unlock event raised during the refresh sets the flag
    // again and is handled on the next update.
    listsDirty_ = false;
    if (_list1) _list1->Refresh(false);
    if (_list2) _list2->Refresh(false);
    if (_list3) _list3->Refresh(false);
  }
  auto top = ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
  // With an empty stack top is null, and the screen does not count as being on top.
  const bool onTop = top.get() == this;
  const bool opening = ui::UIHelper::IsOpeningUI();
  // Sets the pause on each update: covered by another dialog gives (true, false), on top or under
  // the reward dialog gives (false, false). The Visible test keeps a hidden screen from undoing
  // the (true, true) set by OnHide. While a dialog is still opening the last state is kept, since
  // the top of the stack is about to change.
  if (!opening && state == ui::State::Visible && services.idle.setGamePause) {
    const bool rewardOnTop = top && top->Params.GetCodeName() == "GetRewardDialog";
    services.idle.setGamePause(!onTop && !rewardOnTop, false);
  }
  if (onTop && !opening && services.panels.checkPopGift) services.panels.checkPopGift();
  if (services.panels.redPacketsChanged && services.panels.redPacketsChanged()) RefreshRegionRedPacketShow();
  Refresh(false);
  core::GameAgent* agent = core::GameAgent::Default();
  if (_bubble && agent) {
    const auto& values = agent->Get<player::PlayerValueData>();
    // Only the value 1 shows the bubble. A missing counter reads as 0 and hides it, and so does a
    // later value such as 2.
    _bubble->SetVisible(values.GetIntValue(pbproto::PlayerValueType::PlayerValueSeatGuideHeroState, 0) == 1);
  }
  // Holds back the checkup for the first second after showing. _openTime is not moved on, so from
  // then on the hook is called on each update.
  if (static_cast<double>(core::RealTime::unixTime()) - _openTime >= 1 && services.panels.trainingCheckup) {
    services.panels.trainingCheckup();
  }
  // Read into a variable first: inside the condition below, || would skip the hook whenever the
  // player values are dirty.
  const bool questsChanged = services.panels.questsChanged && services.panels.questsChanged();
  if ((agent && agent->Get<player::PlayerValueData>().IsDirty()) || questsChanged) RefreshSlgChapter();
  if (_mainSection && services.panels.updateSection) services.panels.updateSection(*_mainSection);
}

void MainDialog::OnHide() {
  HomeServices& services = HomeServices::Get();
  // Unlike the pause under a covering dialog, this one also passes true as the second argument,
  // and the game is then made invisible.
  if (services.idle.setGamePause) services.idle.setGamePause(true, true);
  if (services.idle.setGameVisible) services.idle.setGameVisible(false);
}

void MainDialog::OnClose() {
  HomeDialogBase::OnClose();
  if (_mainSection) {
    if (const auto& close = HomeServices::Get().panels.closeSection) close(*_mainSection);
  }
  Unsubscribe();
}

// Page 1 is the world-map style and page 0 the home style. The page is set either way; force
// reaches only the chest.
void MainDialog::Refresh(bool force) {
  platform::uitk::SelectPage(_showSlg, detail_MainDialog::WorldMapOpen() ? 1 : 0);
  RefreshTrainingBtn(force);
}

void MainDialog::RefreshTrainingBtn(bool force) {
  if (!_chest) return;
  if (const auto& refresh = HomeServices::Get().panels.refreshChest) refresh(*_chest, force);
}

void MainDialog::RefreshRegionRedPacketShow() {
  const HomeServices::Panels& panels = HomeServices::Get().panels;
  const int count = panels.drawableRedPackets ? panels.drawableRedPackets() : 0;
  // The entry's page needs both a packet to draw and the unlocked feature. With 2 packets and the
  // feature open the page is 1 and the widget gets the count 2; with no packets the page is 0 and
  // the widget is left as it was.
  const bool shown = count > 0 && detail_MainDialog::Unlocked(config::SystemUnlockID::RegionRedPacket);
  platform::uitk::SelectPage(_redPacket, shown ? 1 : 0);
  if (count > 0 && _redPacketShow && panels.showRedPacket) panels.showRedPacket(*_redPacketShow, count);
}

void MainDialog::RefreshSlgChapter() {
  if (!_slgChapter) return;
  core::GameAgent* agent = core::GameAgent::Default();
  // The current world-map chapter is the one after the last awarded; a chapter id
  // without a SlgChapter row means every chapter has been passed.
  const std::int32_t chapterId =
      agent ? core::ServerNumber::HeldSum(
                  agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueSlgChapterAwarded, 0),
                  std::int32_t{1})
            : 1;
  const config::SlgChapterTable& chapters = config::SlgChapterTable::Instance();
  // With rows 1 and 2, one awarded chapter gives id 2 and the panel shows it; two awarded give id
  // 3, which has no row, and the panel hides. A table that is not loaded hides it as well, as no
  // row could be looked up.
  const bool passedAll = !chapters.IsLoaded() || chapters.Get(chapterId) == nullptr;
  const bool shown = detail_MainDialog::Unlocked(config::SystemUnlockID::SlgChapter) && !passedAll;
  _slgChapter->SetVisible(shown);
  // A hidden panel is not assigned, so it keeps the chapter it last showed.
  if (!shown) return;
  if (const auto& assign = HomeServices::Get().panels.assignSlgChapter) assign(*_slgChapter, chapterId);
}

void MainDialog::OnRedPacketShowClick() { DialogByName::Open("RegionRedPacketListDialog").Forget(); }

void MainDialog::OnOpenTraining() {
  if (const auto& open = HomeServices::Get().panels.openTraining) open();
}

}  // namespace home
