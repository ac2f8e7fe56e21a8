// What the battle's end and reports need of the session, the PvE modes, the
// tutorial and analytics. Each slot is filled at start-up by the part that
// owns it; an empty slot gives the neutral answer beside it. Tests swap in
// their own with ScopedBattleResultServices.
//
//   battle::BattleResultServices::Installed().SendReport = [&](auto&, auto&
//   req) { net.Send(req); };
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pbproto {
class BattleReportRequest;
}

namespace battle {

class BattleWorld;

struct BattleResultServices {
  // Sends a periodic report on the main connection. Empty: the report is
  // dropped.
  std::function<void(BattleWorld&, const pbproto::BattleReportRequest&)> SendReport;
  // The end request of a battle with its real collection
  // (BattleHelper.ReqEndBattle). Empty: nothing.
  std::function<void(BattleWorld&, bool passed, std::uint32_t time, const std::map<std::int32_t, std::int32_t>& items)>
      ReqEndBattle;
  // The offline end of the evil mode with its static awards. Empty: nothing.
  std::function<void(BattleWorld&, bool passed, std::uint32_t time, const std::map<std::int32_t, std::int32_t>& awards)>
      ReqOfflineEnd;
  // Marks a tutorial group finished (type 1, group 99 for the tutorial map).
  // Empty: nothing.
  std::function<void(BattleWorld&, std::int32_t type, std::int32_t group)> SetGuideFinish;
  // The tutorial map's end for analytics. Empty: nothing.
  std::function<void(BattleWorld&)> ReportEndGuideMap;
  // Remembers the section just passed for the idle-reward screen. Empty:
  // nothing.
  std::function<void(BattleWorld&, std::int32_t section)> RememberPassedSection;
  // Analytics milestone of a passed section (type 0 main and hard sections, 1
  // others). Empty: nothing.
  std::function<void(BattleWorld&, std::int32_t sectionType, std::int32_t mapId)> TrackMPCompleteSection;
  // An analytics event with its properties as text. Empty: nothing.
  std::function<void(BattleWorld&, const std::string& name, const std::map<std::string, std::string>& properties)> TrackEvent;
  // Shows a tip; the text is the SystemTip entry of `key` formatted with
  // `value`. Empty: nothing.
  std::function<void(BattleWorld&, const std::string& key, float value)> ShowTip;

  static BattleResultServices& Installed();
};

class ScopedBattleResultServices {
 public:
  ScopedBattleResultServices() : saved_(BattleResultServices::Installed()) {}
  ~ScopedBattleResultServices() { BattleResultServices::Installed() = saved_; }
  ScopedBattleResultServices(const ScopedBattleResultServices&) = delete;
  ScopedBattleResultServices& operator=(const ScopedBattleResultServices&) = delete;
  BattleResultServices* operator->() { return &BattleResultServices::Installed(); }

 private:
  BattleResultServices saved_;
};

}  // namespace battle
