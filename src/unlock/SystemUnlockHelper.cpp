/*
 * Decides whether a feature is open by passing its config row through a chain of gates. The id,
 * name and list overloads of CheckUnlock lead to the one that takes a row, which reads progress
 * and world-map time from UnlockServices, the opening time from PlayerData and day overrides from
 * SystemUnlockData. The time conditions compare Unix seconds, or Monday-based week indexes built
 * from them. An open row may start a guide and a locked one may show a tip, so a check can have
 * side effects.
 */
#include "unlock/SystemUnlockHelper.h"

#include <algorithm>

#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/params/IOSCloseFuncEnable.h"
#include "net/LoginHelper.h"
#include "net/ServerTimeHelper.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "sdk/SDKHelper.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "unlock/PlatformTagHelper.h"
#include "unlock/SystemUnlockData.h"
#include "unlock/UnlockServices.h"

namespace unlock {

namespace detail_SystemUnlockHelper {

// Without an agent this and ServerOpenTime both give 0, so a positive day count stays locked while
// open week 1 passes.
std::int64_t Now(core::GameAgentBase* agent) { return agent ? net::ServerTimeHelper::GetUnixTime(agent) : 0; }

std::int64_t ServerOpenTime(core::GameAgentBase* agent) {
  // Signed 64 bits let a clock before the opening give a negative age instead of wrapping.
  return agent ? static_cast<std::int64_t>(agent->Get<player::PlayerData>().serverOpenTime) : 0;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // Division truncates toward zero: -1 / 7 gives 0 with remainder -1, and this step makes it -1.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Weeks since the Monday 1970-01-05 of the local day that holds `unixTime`.
std::int64_t MondayWeekIndex(std::int64_t unixTime, std::int64_t zoneSeconds) {
  const std::int64_t day = FloorDiv(unixTime + zoneSeconds, 86400);  // 1970-01-01 was a Thursday
  // Adding 3 puts the week edge on Monday: Sunday 1970-01-04 is day 3 and gives 6 / 7 = 0, the
  // next day gives 7 / 7 = 1.
  return FloorDiv(day + 3, 7);
}

}  // namespace detail_SystemUnlockHelper

namespace UH = detail_SystemUnlockHelper;

bool SystemUnlockHelper::CheckUnlock(core::GameAgentBase* agent, config::SystemUnlockID id, bool showLockMsg) {
  const config::SystemUnlock* row = config::SystemUnlockTable::Instance().Get(id);
  if (!row) return true;
  return CheckUnlock(agent, row, showLockMsg);
}

bool SystemUnlockHelper::CheckUnlock(core::GameAgentBase* agent, std::string_view name, bool showLockMsg) {
  const config::SystemUnlock* row = config::SystemUnlockTable::Instance().Get(std::string(name));
  if (!row) return true;
  return CheckUnlock(agent, row, showLockMsg);
}

bool SystemUnlockHelper::CheckUnlock(core::GameAgentBase* agent, std::span<const config::SystemUnlockID> systems,
                                     bool showLockMsg) {
  for (config::SystemUnlockID id : systems) {
    if (!CheckUnlock(agent, id, showLockMsg)) return false;
  }
  return true;
}

bool SystemUnlockHelper::CheckUnlock(core::GameAgentBase* agent, const config::SystemUnlock* config, bool showLockMsg) {
  if (!config) return true;
  // Closes without a tip, even with showLockMsg set.
  if (data::ClientParameterFields::IOSCloseFuncEnable &&
      PlatformTagHelper::CheckPlatformTag(static_cast<std::int32_t>(config->IosCheck()), false) &&
      sdk::DeviceInfoHelper::Device() == sdk::DeviceInfo::IOS) {
    return false;
  }
  if (!PlatformTagHelper::CheckPlatformTag(static_cast<std::int32_t>(config->Tag()), true)) return false;
  // A negative Section stays locked whatever the progress is.
  const bool open = config->Section >= 0 && UnlockServices::Get().LastSection() >= config->Section &&
                    CheckOpenDays(agent, config) && CheckSeason(config) && CheckSlgDays(agent, config) &&
                    CheckOpenWeeks(agent, config);
  if (open) {
    // Runs on a successful check even when showLockMsg is false.
    ShowGuide(config->GuideId);
    return true;
  }
  if (showLockMsg) ShowLockMessage(config->Desc);
  return false;
}

bool SystemUnlockHelper::CheckChapter(core::GameAgentBase* agent, const config::SystemUnlock* config) {
  if (!config) return false;
  return config->Section >= 0 && UnlockServices::Get().LastSection() >= config->Section;
}

bool SystemUnlockHelper::CheckOpenDays(core::GameAgentBase* agent, const config::SystemUnlock* config) {
  if (!config) return false;
  std::int32_t days = config->ServerOpenDays;
  if (agent) {
    const auto& overrides = agent->Get<SystemUnlockData>().SystemNameValue;
    // An override wins over the row's own count even when it is 0, which opens the condition at
    // once.
    if (auto it = overrides.find(config->Name); it != overrides.end()) {
      days = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(it->second.Value)));
    }
  }
  if (days == 0) return true;
  // The count is widened before the product: 30000 days are 2,592,000,000 seconds, more than an
  // int32 holds.
  return UH::Now(agent) - UH::ServerOpenTime(agent) >= static_cast<std::int64_t>(days) * 86400;
}

bool SystemUnlockHelper::CheckSeason(const config::SystemUnlock* config) {
  if (!config || config->SeasonID < 1) return true;
  return net::LoginHelper::GetSeasonID() >= config->SeasonID;
}

bool SystemUnlockHelper::CheckSlgDays(core::GameAgentBase* agent, const config::SystemUnlock* config) {
  if (!config) return false;
  if (config->SlgDay == 0) return true;
  const std::int64_t openTime = UnlockServices::Get().SlgOpenTime();
  // An open time of 0 stands for a closed world map, so even day 1 stays locked.
  if (openTime == 0) return false;
  // Both sides in single precision, as the world map's day counts are.
  const float need = static_cast<float>(static_cast<std::int64_t>(std::max(config->SlgDay - 1, 0)) * 24 * 60 * 60);
  // Day 1 needs 0 seconds and day 2 needs 86400. A float holds whole seconds exactly up to
  // 16,777,216, about 194 days; beyond that both sides are rounded.
  const float passed = static_cast<float>(UH::Now(agent) - openTime);
  return need <= passed;
}

std::int64_t SystemUnlockHelper::WeeksBetween(std::int64_t openTime, std::int64_t now, std::int64_t zoneSeconds) {
  return UH::MondayWeekIndex(now, zoneSeconds) - UH::MondayWeekIndex(openTime, zoneSeconds);
}

bool SystemUnlockHelper::CheckOpenWeeks(core::GameAgentBase* agent, const config::SystemUnlock* config) {
  if (!config) return false;
  if (config->ServerOpenWeek == 0) return true;
  const std::int64_t zone = core::GameTime::TimeZone().Ticks() / core::TimeSpan::TicksPerSecond;
  const std::int64_t weeks = WeeksBetween(UH::ServerOpenTime(agent), UH::Now(agent), zone);
  // Open weeks count from 1: week 2 needs one Monday passed, and a clock in the week before the
  // opening fails week 1, as -1 < 0.
  return weeks >= static_cast<std::int64_t>(config->ServerOpenWeek) - 1;
}

void SystemUnlockHelper::ShowGuide(std::int32_t guideId) {
  if (guideId <= 0) return;
  auto main = ui::UIDialogManager::Instance().GetDialog("MainDialog");
  // When the main screen is absent or hidden the guide is dropped, not queued; a later successful
  // check can still set it.
  if (!main || main->state != ui::State::Visible) return;
  UnlockServices::Get().SetGuideGroup(guideId);
}

void SystemUnlockHelper::ShowLockMessage(const std::string& msg) {
  // With no hook set the message is dropped.
  if (player::SystemTipHelper::ShowTip) player::SystemTipHelper::ShowTip(msg);
}

const config::SystemUnlockTable::RowList& SystemUnlockHelper::GetLayoutGroupDatas(std::int32_t groupID) {
  return config::SystemUnlockTable::Instance().GetGroupsSorted(groupID);
}

}  // namespace unlock
