/*
 * Turns a start or end time and the current clock into the text of a field, once per second of
 * change. Setters store their values and force a redraw, while the per-frame Update redraws when
 * the whole-second figure differs from the cached one. A duration is first given a size, the size
 * picks a pattern, and the printed time is then wrapped in an outer format; the countdown also
 * colours it. Both kinds of field read one replaceable clock. The countdown's end callback runs
 * from Update and not from a setter.
 */
#include "widget/TimeFields.h"

#include <algorithm>
#include <utility>

#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "data/params/Commerce.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/WorldmapWorld.h"
#include "net/ServerTimeHelper.h"
#include "player/UITextHelper.h"
#include "widget/DurationFormat.h"

namespace widget {

namespace detail_TimeFields {
// One slot serves the whole process, so a clock set here drives all time fields at once. Being a
// local static, it is built on first use and does not depend on the order of static
// initialisation.
std::function<std::int64_t()>& ClockSlot() {
  static std::function<std::int64_t()> clock;
  return clock;
}

// The pattern of the first registered size at or above `size`; none when no
// size up to Day has one (the size then stays Day).
const std::string* PatternFor(const std::map<TimeType, std::string>& formats, TimeType& size) {
  for (int s = static_cast<int>(size); s <= static_cast<int>(TimeType::Day); ++s) {
    auto it = formats.find(static_cast<TimeType>(s));
    if (it != formats.end()) {
      size = it->first;
      return &it->second;
    }
  }
  size = TimeType::Day;
  return nullptr;
}

// The finished time is argument 0 of the outer format: "Ends in {0}" with 25:00:00 gives "Ends in
// 25:00:00". An empty outer format leaves the time as it is.
std::string WrapOuter(const std::string& strFormat, const std::string& text) {
  return strFormat.empty() ? text : core::CompositeFormat::Format(strFormat, text);
}

void RegisterBase(std::map<TimeType, std::string>& formats) {
  formats[TimeType::Day] = config::ClientParameterTable::FormatTimeDayHourMinute;
  formats[TimeType::Hour] = config::ClientParameterTable::FormatTimeHourMinuteSecond;
  formats[TimeType::Min] = config::ClientParameterTable::FormatTimeHourMinuteSecond;
  formats[TimeType::Sec] = config::ClientParameterTable::FormatTimeHourMinuteSecond;
}

void RegisterBaseEx(std::map<TimeType, std::string>& formats) {
  formats[TimeType::Day] = config::ClientParameterTable::FormatTimeDayHour;
  formats[TimeType::Hour] = config::ClientParameterTable::LocalFormatTimeHourMinute;
  formats[TimeType::Min] = config::ClientParameterTable::LocalFormatTimeMinuteSecond;
  formats[TimeType::Sec] = config::ClientParameterTable::LocalFormatTimeSecond;
}
}  // namespace detail_TimeFields

std::int64_t TimeFieldClock::Now() {
  auto& clock = detail_TimeFields::ClockSlot();
  return clock ? clock() : net::ServerTimeHelper::unixTime();
}

void TimeFieldClock::Set(std::function<std::int64_t()> clock) { detail_TimeFields::ClockSlot() = std::move(clock); }

// ---- TimeFieldCountDown ----

void TimeFieldCountDown::SetEndTime(std::int64_t endTime, std::function<void()> callback) {
  _startTime = 0;
  if (endTime == _endTime) return;
  _endTime = endTime;
  _callback = std::move(callback);
  _cacheDifTime = 0;
  _triggerEnd = false;
  Refresh(true);
}

// The start time is taken over even when the end is unchanged; the callback and the redraw depend
// on a new end.
void TimeFieldCountDown::SetStartEndTime(std::int64_t startTime, std::int64_t endTime, std::function<void()> callback) {
  _startTime = startTime;
  if (endTime == _endTime) return;
  _endTime = endTime;
  _callback = std::move(callback);
  _cacheDifTime = 0;
  _triggerEnd = false;
  Refresh(true);
}

void TimeFieldCountDown::SetFormat(const std::string& formatText, const std::string& strFormat) {
  // The outer format is stored ahead of the comparison, so a change to it alone shows at the next
  // redraw and not from this call.
  _strFormat = strFormat;
  if (formatText == _formatText) return;
  _formatText = formatText;
  Refresh(true);
}

void TimeFieldCountDown::SetFormat(TimeType type, const std::string& formatText, const std::string& strFormat) {
  _timeTypeFormat[type] = formatText;
  _strFormat = strFormat;
  _formatText = formatText;
  Refresh(true);
}

void TimeFieldCountDown::SetColor(TimeType type, const std::string& color) {
  _timeTypeColor[type] = color;
  Refresh(true);
}

// The pattern strings are copied into the field now, so the parameter table must already be
// loaded. Each of the four calls redraws.
void TimeFieldCountDown::SetBaseFormat(const std::string& strFormat) {
  SetFormat(TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, strFormat);
  SetFormat(TimeType::Hour, config::ClientParameterTable::FormatTimeHourMinuteSecond, strFormat);
  SetFormat(TimeType::Min, config::ClientParameterTable::FormatTimeHourMinuteSecond, strFormat);
  SetFormat(TimeType::Sec, config::ClientParameterTable::FormatTimeHourMinuteSecond, strFormat);
}

void TimeFieldCountDown::SetBaseFormatEx(const std::string& strFormat) {
  SetFormat(TimeType::Day, config::ClientParameterTable::FormatTimeDayHour, strFormat);
  SetFormat(TimeType::Hour, config::ClientParameterTable::LocalFormatTimeHourMinute, strFormat);
  SetFormat(TimeType::Min, config::ClientParameterTable::LocalFormatTimeMinuteSecond, strFormat);
  SetFormat(TimeType::Sec, config::ClientParameterTable::LocalFormatTimeSecond, strFormat);
}

// Green for a day or more, red for the shorter sizes. The size is the one PatternFor settled on,
// so a short time that falls back to the Day pattern is green too.
void TimeFieldCountDown::SetBaseColor() {
  SetColor(TimeType::Day, "#38e84d");
  SetColor(TimeType::Hour, "#ff272b");
  SetColor(TimeType::Min, "#ff272b");
  SetColor(TimeType::Sec, "#ff272b");
}

void TimeFieldCountDown::SetText(const std::string& text) {
  if (Content()) Content()->SetText(text);
}

void TimeFieldCountDown::Refresh(bool force) {
  if (StopUpdate) return;
  // Without an end time, or with neither pattern nor renderer, the base text is shown and the end
  // is not marked as reached, so no callback becomes due here.
  if (_endTime < 1 || (_formatText.empty() && _timeTypeFormat.empty() && !OnRender)) {
    SetText(baseStrFormat);
    return;
  }
  const std::int64_t now = TimeFieldClock::Now();
  // Before the start the field keeps whatever text it has, and the cache stays untouched.
  if (now < _startTime) return;
  const std::int64_t remaining = std::max<std::int64_t>(0, _endTime - now);
  if (!force && remaining == _cacheDifTime) return;
  _cacheDifTime = remaining;
  // Set ahead of the custom renderer's return, so the callback works with OnRender as well. Update
  // clears it.
  _triggerEnd = _endTime - now < 1;
  if (OnRender) {
    OnRender(Content(), remaining);
    return;
  }
  // With no pattern per size, the size stays Day, so a colour registered for Day applies to the
  // single pattern at any remaining time.
  TimeType size = TimeType::Day;
  if (!_timeTypeFormat.empty()) {
    size = DurationFormat::SizeOf(remaining);
    if (const std::string* pattern = detail_TimeFields::PatternFor(_timeTypeFormat, size)) _formatText = *pattern;
  }
  std::string text = DurationFormat::Format(remaining, _formatText);
  // Colour goes on before the outer format, so the surrounding words keep the field's own colour.
  if (auto color = _timeTypeColor.find(size); color != _timeTypeColor.end())
    text = player::UITextHelper::ChangeColor(text, color->second);
  SetText(detail_TimeFields::WrapOuter(_strFormat, text));
}

void TimeFieldCountDown::Update() {
  Refresh(false);
  if (_triggerEnd) {
    _triggerEnd = false;
    // The callback is moved out before it runs, so it may call SetEndTime and install a successor
    // without losing it. A later forced Refresh can mark the end again, but finds no callback left
    // to run.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
  }
}

// ---- TimeField ----

void TimeField::SetTime(std::int64_t startTime, std::int64_t endTime) {
  if (startTime == _startTime && endTime == _endTime) return;
  _startTime = startTime;
  _endTime = endTime;
  _cacheTime = 0;
  Refresh(true);
}

void TimeField::SetFormat(TimeType type, const std::string& formatText, const std::string& strFormat) {
  _timeTypeFormat[type] = formatText;
  _formatText = formatText;
  _strFormat = strFormat;
  Refresh(true);
}

void TimeField::SetFormatBase(TimeType, const std::string& strFormat) {
  detail_TimeFields::RegisterBase(_timeTypeFormat);
  // Refresh needs a non-empty pattern before it calculates anything; GetTimeStr then replaces this
  // one with the pattern for the elapsed size.
  _formatText = _timeTypeFormat[TimeType::Sec];
  _strFormat = strFormat;
  Refresh(true);
}

void TimeField::SetBaseFormatEx(const std::string& strFormat) {
  detail_TimeFields::RegisterBaseEx(_timeTypeFormat);
  _formatText = _timeTypeFormat[TimeType::Sec];
  _strFormat = strFormat;
  Refresh(true);
}

void TimeField::Refresh(bool force) {
  if (StopUpdate) return;
  std::string text;
  if (_startTime > 0 && !_formatText.empty()) {
    const std::int64_t now = TimeFieldClock::Now();
    // An end of 0 leaves the count open, and an end still ahead does not matter yet. With start
    // 1000, end 2000 and now 4600, the count stands at 1000 seconds, 00:16:40.
    const std::int64_t until = (_endTime > 0 && _endTime < now) ? _endTime : now;
    // A start in the future counts as 0 instead of going negative.
    const std::int64_t elapsed = std::max<std::int64_t>(0, until - _startTime);
    if (!force && elapsed == _cacheTime) return;
    _cacheTime = elapsed;
    text = GetTimeStr(elapsed);
  }
  if (Content()) Content()->SetText(text);
}

// Besides returning the text, this leaves the chosen pattern in _formatText, which is the fallback
// for a later size without one.
std::string TimeField::GetTimeStr(std::int64_t seconds) {
  if (_timeTypeFormat.empty()) {
    core::Log::Error("TimeField: No time format set for TimeType.");
    return {};
  }
  TimeType size = DurationFormat::SizeOf(seconds);
  const std::string* pattern = detail_TimeFields::PatternFor(_timeTypeFormat, size);
  if (pattern) _formatText = *pattern;
  // Patterns without a day field print the total hours (DurationFormat), so 25
  // hours read 25:00:00 for "hh\:mm\:ss" and "\/hh\:mm\:ss" alike.
  return detail_TimeFields::WrapOuter(_strFormat, DurationFormat::Format(seconds, _formatText));
}

}  // namespace widget
