/*
 * Fills the small line-up widgets from the config tables: race icons, buff texts with a
 * percentage, and a hero's level and race. DescribeFields must have bound the controls before
 * InitComponent builds on them, and the setters come after that. A control that was not bound is
 * skipped, and a missing table row leaves the previous content in place. SetPage also serves the
 * tabs and seat cells.
 */
#include "modes/lineup/GroupWidgets.h"

#include <cmath>

#include "config/AttribTable.h"
#include "config/BuffTable.h"
#include "config/HeroTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/ModesLineup.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"

namespace modes {

void SetPage(platform::Controller* controller, int page) { platform::uitk::SelectPage(controller, page); }

namespace detail_GroupWidgets {

std::string RaceIcon(const std::string& format, std::int32_t race) { return core::CompositeFormat::Format(format, race); }

// Null covers both a table that is not loaded yet and an id without a row.
const config::Buff* BuffRow(std::int32_t buffId) {
  const config::BuffTable& t = config::BuffTable::Instance();
  return t.IsLoaded() ? t.Get(buffId) : nullptr;
}

}  // namespace detail_GroupWidgets

void RaceAttrColor::DescribeFields(ui::BindFieldList& f) {
  f.Control("iconD", iconD);
  f.Control("iconL", iconL);
  f.Controller("state", state);
}

// Both icons are set whatever the state, so active and inactive differ only in the page, 0 or 1.
void RaceAttrColor::Assign(std::int32_t raceId, bool isActive) {
  if (iconD) iconD->SetUrl(detail_GroupWidgets::RaceIcon(config::ClientParameterTable::HeroRaceDarkFormat, raceId));
  if (iconL) iconL->SetUrl(detail_GroupWidgets::RaceIcon(config::ClientParameterTable::HeroRaceLightFormat, raceId));
  SetPage(state, isActive ? 0 : 1);
}

void RaceAttrColor::AssignNull() {
  if (iconD) iconD->SetUrl("");
  if (iconL) iconL->SetUrl("");
  SetPage(state, 1);
}

void BuffDesc::DescribeFields(ui::BindFieldList& f) { f.Control("_desc", _desc); }

void BuffDesc::SetInfo(std::int32_t buffId) {
  const config::Buff* row = detail_GroupWidgets::BuffRow(buffId);
  if (row && _desc) _desc->SetText(row->Desc);
}

void UnitBuff::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon);
  f.Control("_name", _name);
  f.Control("_desc", _descCom);
  f.Controller("_upordown", _upordown);
  f.Control("_upvalue", _upvalue);
  f.Control("_downvalue", _downvalue);
  f.Controller("_button", _button);
}

// The nested description exists only if its component was bound; otherwise _desc stays null and
// SetInfo passes over it.
void UnitBuff::InitComponent() {
  if (_descCom) {
    _desc = std::make_shared<BuffDesc>();
    _desc->SetPayload(_descCom);
  }
}

void UnitBuff::SetInfo(std::int32_t buffId) {
  const config::Buff* row = detail_GroupWidgets::BuffRow(buffId);
  if (!row) return;
  if (_icon) _icon->SetUrl(row->Icon);
  if (_name) _name->SetText(row->Name);
  if (_desc) _desc->SetInfo(buffId);
  // The sign of the effect: ValueAbs without its "%" marks, as a number over 100.
  std::string text = row->ValueAbs;
  while (!text.empty() && text.back() == '%') text.pop_back();
  // Only the sign matters later: "-15%" becomes -0.15 and selects page 1, "20%" becomes 0.2 and
  // selects page 0. Empty or unreadable text leaves 0, which counts as up.
  double sign = 0;
  if (!text.empty()) {
    try {
      sign = std::stod(text) / 100.0;
    } catch (const std::exception&) {
      core::Log::Warn("[UnitBuff] buff " + std::to_string(buffId) + " has no number in ValueAbs: " + row->ValueAbs);
    }
  }
  const config::AttribTable& attribs = config::AttribTable::Instance();
  if (!attribs.IsLoaded()) return;
  const auto rows = attribs.Get(config::BattleRefType::Buff, buffId);
  if (rows.empty()) return;
  SetPage(_upordown, sign >= 0 ? 0 : 1);
  // The number comes from the first attribute row, not from ValueAbs, and loses its sign because
  // the page already shows the direction. A Value1 of -0.125 gives 12.5, which lround takes away
  // from zero to "13%".
  const float value = std::fabs(static_cast<float>(rows.front()->Value1));
  const std::string percent = std::to_string(static_cast<long long>(std::lround(value * 100.0f))) + "%";
  if (_downvalue) _downvalue->SetText(percent);
  if (_upvalue) _upvalue->SetText(percent);
}

void GroupRole::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num", _num);
  f.Control("_icon", _icon);
  f.Controller("_hide", _hide);
}

void GroupRole::InitComponent() {
  if (Content()) Content()->SetDraggable(true);
}

// An empty seat only switches to page 1; the old level and icon remain set underneath until the
// next hero replaces them.
void GroupRole::SetInfo(const HeroRef& info) {
  SetPage(_hide, info ? 0 : 1);
  if (!info) return;
  if (_num) _num->SetText(player::UITextHelper::GetLevel(hero::HomeHeroHelper::GetLevel(*info), info->AltarCellID != 0));
  const config::HeroTable& heroes = config::HeroTable::Instance();
  const config::Hero* row = heroes.IsLoaded() ? heroes.Get(info->HeroID) : nullptr;
  if (row && _icon) {
    _icon->SetUrl(
        detail_GroupWidgets::RaceIcon(config::ClientParameterTable::HeroRaceIconFormat, static_cast<std::int32_t>(row->Race)));
  }
}

}  // namespace modes
