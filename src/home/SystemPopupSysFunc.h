// The main screen's automatic pop-ups: the entry handler of the unlock id SystemPopup
// opens, one at a time, the screens of features that want attention, chosen from the
// SystemPopup rows by order, frequency (none, once a day, once a play period), time
// window and account age; the candidates' own handlers say through unlock::IPopup
// whether they have something to show. A play period lasts as long as the handler
// (until the registry is cleared on the return to the boot scene).
//
//   home::RegisterSharedEntryHandlers();                 // start-up
//   home::SysPopupHelper::ResetDailyRecord("FirstPay");  // an advert dialog closed by the player
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "unlock/DefaultSysFunc.h"

namespace config {
class SystemPopup;
}

namespace home {

class SystemPopupSysFunc : public unlock::DefaultSysFunc {
 public:
  // Pop-ups of a play period before adverts stop (the client parameter SystemPopupMaxCount).
  static inline std::int32_t MaxOpenAdCount = 2;

  platform::Task<bool> WaitReady() override;
  // True while fewer than MaxOpenAdCount pop-ups were opened.
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;

  // Every unlocked candidate with a handler has loaded its configuration.
  bool OtherSystemCfgLoaded();
  bool IsClose();
  bool TryPopup();
  // The handler of the best eligible row (smallest Sort, earlier row on ties), or null.
  std::shared_ptr<unlock::DefaultSysFunc> CalCanPopupSystemID(const config::SystemPopup*& selectCfg);

  std::int32_t _openAdCount = 0;
  std::set<std::string> _popped;
  std::shared_ptr<unlock::DefaultSysFunc> _popup;
};

// Per-day shown marks of the advert dialogs (per-user storage under the row name).
class SysPopupHelper {
 public:
  static bool HasDailyRecord(const std::string& name);
  static void SetDailyRecord(const std::string& name);
  static void ResetDailyRecord(const std::string& name);
};

// The survey link: tells the server (QuestRequest, reqType QuestRequestGameClub, param1 5)
// and opens the client parameter SurveyURL in the system browser. Only http and https
// addresses are opened; any other is logged and left alone.
class SurveyHelper {
 public:
  static void Open(core::GameAgentBase& agent);
  static bool IsWebAddress(const std::string& url);
};

}  // namespace home
