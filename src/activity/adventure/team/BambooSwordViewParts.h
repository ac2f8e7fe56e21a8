// The small steps the team adventure's screens share: the node, the season's settings, pages,
// texts, taps, countdown formats and opening a screen by name with the page argument.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "core/GameAgent.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace config {
class ActivityTeamAdvBuff;
class ActivityTeamAdvLayer;
}  // namespace config

namespace activity::bamboo_sword_parts {

inline BambooSwordData* Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<BambooSwordData>() : nullptr;
}

inline const config::ActivityParameterTable* Params(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  return season ? season->ActivityParameterTable() : nullptr;
}

// A page only when the controller has it.
using ui::SetText;

inline void OnTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

inline void OnTap(const std::shared_ptr<widget::ButtonWithRedDot>& btn, std::function<void()> f) {
  if (btn && btn->onClick()) btn->onClick()->Add([f = std::move(f)](platform::EventContext&) { f(); });
}

// Every unit of the countdown in hours, minutes and seconds, inside `text`.
inline void HourFormat(widget::TimeFieldCountDown& time, const std::string& text) {
  for (widget::TimeType t : {widget::TimeType::Day, widget::TimeType::Hour, widget::TimeType::Min, widget::TimeType::Sec}) {
    time.SetFormat(t, config::ClientParameterTable::FormatTimeHourMinuteSecond, text);
  }
}

// Opens the screen of that row name (its class as registered) with the page argument.
inline void Open(const char* name, const ActParam& param) {
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig(name), std::any(param)).Forget();
}

// The season's rows of the team adventure's tables; null when missing.
const config::ActivityTeamAdvLayer* LayerRow(std::int32_t seasonId, std::int32_t layer);
const config::ActivityTeamAdvBuff* BuffRow(std::int32_t seasonId, std::int32_t buffId);

// The item tip of a reward cell: the player's holding, or the tribute held for the tribute item.
void ShowRewardTip(std::int32_t itemId);
// Item cells `cells` of a list show the flat pairs (item id, count), their own tap off and the
// reward tip on a tap instead.
void ShowRewardCells(platform::GList* list, const std::vector<std::int32_t>& pairs);
// The same for pairs whose counts are 64-bit (a history's awards); item ids are 32-bit values.
void ShowRewardCells(platform::GList* list, const std::vector<std::int64_t>& pairs);

// The member popup of a team beside `target` (BambooSwordTeamScreens.cpp).
platform::Task<> OpenMembers(ActParam param, std::int32_t teamId, platform::GObject* target);

}  // namespace activity::bamboo_sword_parts
