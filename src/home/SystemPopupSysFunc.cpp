/*
 * Opens pop-ups on the home screen one at a time, choosing them from the SystemPopup table.
 * UpdateRedPoint drives it: it waits for a quiet moment, forgets a pop-up that has closed, and
 * lets TryPopup open the row picked by CalCanPopupSystemID. The handler held in _popup blocks
 * further openings, while _popped, the daily records and _openAdCount limit repeats. The survey
 * helper at the end is separate; it sends a quest request and opens a web page.
 */
#include "home/SystemPopupSysFunc.h"

#include <limits>
#include <string>
#include <utility>

#include "config/PopupType.h"
#include "config/SystemPopup.h"
#include "config/SystemPopupTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgentBase.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "data/TableManager.h"
#include "data/params/Home.h"
#include "home/MainDialog.h"
#include "login/HomeTabHelper.h"
#include "net/LoginHelper.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/quest.pb.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/IPopup.h"
#include "unlock/SysFuncHelper.h"
#include "widget/AdBaseDialog.h"

namespace home {

// The outcome of the load is not looked at here; the functions that read the table test IsLoaded
// themselves.
platform::Task<bool> SystemPopupSysFunc::WaitReady() {
  co_await data::TableManager::Instance().LoadTable<config::SystemPopupTable>();
  co_return true;
}

bool SystemPopupSysFunc::TriggerUnlockCheck() { return _openAdCount < MaxOpenAdCount; }

// The cheap checks come first, so the walk over the other handlers runs only once this one is
// unlocked and configured.
bool SystemPopupSysFunc::CheckUnlock() { return CheckUnlockBase() && IsConfigLoaded() && OtherSystemCfgLoaded(); }

bool SystemPopupSysFunc::OtherSystemCfgLoaded() {
  const auto& table = config::SystemPopupTable::Instance();
  if (!table.IsLoaded()) return false;
  for (const config::SystemPopup& row : table.RawData()) {
    // A row naming this handler would look itself up, refreshing itself without end.
    if (Config() && row.Name == Config()->Name) continue;
    auto handler = unlock::SysFuncHelper::GetFuncImplt(std::string_view(row.Name));
    // A handler that fails its base unlock check does not hold the others back; only an unlocked
    // one still without its config does.
    if (handler && handler->CheckUnlockBase() && !handler->IsConfigLoaded()) return false;
  }
  return true;
}

void SystemPopupSysFunc::UpdateRedPoint(bool) {
  if (!core::ISceneHelper::Current().InScene(core::SceneType::Home) || ui::UIHelper::IsOpeningUI()) return;
  // With an interval of 2 s and a last close at 10 s, nothing more happens before 12 s.
  if (platform::Time::CurrentTime() - ui::UIDialogManager::LastCloseTime < config::ClientParameterTable::SystemPopupInterval)
    return;
  // Off the main tab adverts stop for the rest of the play period.
  if (login::HomeTabHelper::GetHomeTab() != config::SystemUnlockID::Main) _openAdCount = MaxOpenAdCount;
  // The closed pop-up is dropped before the next try, so its successor can open in this same call.
  if (IsClose()) _popup = nullptr;
  if (!_popup && TryPopup()) ++_openAdCount;
}

// A custom pop-up decides for itself when it is closed. Any other counts as closed once the main
// dialog passes the stack check. With no pop-up held the answer is false.
bool SystemPopupSysFunc::IsClose() {
  if (!_popup) return false;
  if (auto* custom = dynamic_cast<unlock::ICustomPopup*>(_popup.get())) return custom->IsClose();
  return ui::UIHelper::IsAcitveStackTopeast<MainDialog>(false);
}

// Picks the row with the lowest Sort among those that pass each filter. Equal values keep the
// earlier row: 5, 3, 3 gives the second. On null, selectCfg is null too; otherwise it points at
// the row without owning it.
std::shared_ptr<unlock::DefaultSysFunc> SystemPopupSysFunc::CalCanPopupSystemID(const config::SystemPopup*& selectCfg) {
  selectCfg = nullptr;
  const auto& table = config::SystemPopupTable::Instance();
  if (!table.IsLoaded()) return nullptr;
  std::shared_ptr<unlock::DefaultSysFunc> chosen;
  std::int32_t best = std::numeric_limits<std::int32_t>::max();
  const bool mainOnTop = ui::UIHelper::IsAcitveStackTopeast<MainDialog>(false);
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  for (const config::SystemPopup& row : table.RawData()) {
    if (Config() && row.Name == Config()->Name) continue;
    auto handler = unlock::SysFuncHelper::GetFuncImplt(std::string_view(row.Name));
    if (!handler) continue;
    auto* popup = dynamic_cast<unlock::IPopup*>(handler.get());
    if (!popup) continue;
    if (row.IsAd && _openAdCount >= MaxOpenAdCount) continue;
    // Only custom pop-ups may open while the main dialog is not on top.
    if (!dynamic_cast<unlock::ICustomPopup*>(handler.get()) && !mainOnTop) continue;
    if (!handler->IsUnlock() || !row.CheckInTime(now)) continue;
    const bool popped = _popped.contains(row.Name);
    if (row.PopupType == config::PopupType::EveryLogin && popped) continue;
    // The set covers this handler's lifetime, and the daily record is asked only when the set has
    // no entry.
    if (row.PopupType == config::PopupType::EveryDay && (popped || SysPopupHelper::HasDailyRecord(row.Name))) continue;
    if (row.ValidDay > 0) {
      // The difference is in seconds. An account 302400 s old gives 3.5 days, so a ValidDay of 3
      // skips the row, while exactly 3.0 days still passes. Zero or less turns the limit off.
      const double days = static_cast<double>(now - static_cast<std::int64_t>(net::LoginHelper::GetPlayerCreateTime())) / 86400.0;
      if (days > row.ValidDay) continue;
    }
    if (!popup->CanPop(row)) continue;
    if (row.Sort < best) {
      best = row.Sort;
      chosen = handler;
      selectCfg = &row;
    }
  }
  return chosen;
}

bool SystemPopupSysFunc::TryPopup() {
  const config::SystemPopup* row = nullptr;
  auto handler = CalCanPopupSystemID(row);
  if (!handler || !row) return false;
  _popup = handler;
  // Rows of other types are not recorded, so they may be chosen again later.
  if (row->PopupType == config::PopupType::EveryLogin) _popped.insert(row->Name);
  if (row->PopupType == config::PopupType::EveryDay) {
    _popped.insert(row->Name);
    SysPopupHelper::SetDailyRecord(row->Name);
  }
  core::Log::Info("[SystemPopup] " + row->Name);
  handler->OnClicked(row->Param);
  return true;
}

bool SysPopupHelper::HasDailyRecord(const std::string& name) { return widget::PopupDailyRecord::Has(name); }

void SysPopupHelper::SetDailyRecord(const std::string& name) { widget::PopupDailyRecord::Set(name); }

void SysPopupHelper::ResetDailyRecord(const std::string& name) { widget::PopupDailyRecord::Reset(name); }

bool SurveyHelper::IsWebAddress(const std::string& url) {
  auto startsWith = [&url](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      const char c = url[i];
      if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[i]) return false;
    }
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

void SurveyHelper::Open(core::GameAgentBase& agent) {
  pbproto::QuestRequest req;
  req.reqType = pbproto::QuestRequestType::QuestRequestGameClub;
  req.Setparam1(5);
  // Sent before the address is checked, so the server gets the request even when no page opens.
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, req);
  const std::string& url = config::ClientParameterTable::SurveyURL;
  if (!IsWebAddress(url)) {
    core::Log::Warn("[SurveyHelper] SurveyURL is not an http or https address; nothing opened");
    return;
  }
  platform::Application::OpenURL(url);
}

}  // namespace home
