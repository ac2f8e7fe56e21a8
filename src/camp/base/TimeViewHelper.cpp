/*
 * Turns a tick span into a short text in two steps: it is cut into whole days, hours, minutes and
 * seconds, and the span's size then picks the text key that receives those parts. Negative spans
 * are answered before the cut, so the parts are never negative. Each step truncates, so a text
 * never shows more time than the span holds.
 */
#include "camp/base/TimeViewHelper.h"

#include <cmath>

#include "player/UITextHelper.h"

namespace camp {

namespace {

constexpr std::int64_t kTicksPerMinute = TimeViewHelper::TicksPerSecond * 60;
constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;
constexpr const char* kNegative = "00:00:00";

struct Parts {
  std::int32_t days, hours, minutes, seconds;
  double totalHours;
};

// The hours are the remainder within a day, while totalHours covers the whole span: 47 h 59 min
// gives 1 day, 23 hours and a total of about 47.98.
Parts Split(std::int64_t ticks) {
  return {static_cast<std::int32_t>(ticks / kTicksPerDay), static_cast<std::int32_t>((ticks / kTicksPerHour) % 24),
          static_cast<std::int32_t>((ticks / kTicksPerMinute) % 60),
          static_cast<std::int32_t>((ticks / TimeViewHelper::TicksPerSecond) % 60),
          static_cast<double>(ticks) / static_cast<double>(kTicksPerHour)};
}

}  // namespace

std::string TimeViewHelper::GetTimeText(std::int64_t timeSpan) {
  if (timeSpan < 0) return kNegative;
  const Parts p = Split(timeSpan);
  if (p.days >= 2) return player::UITextHelper::GetStr("FormatTimeDayHourMinute", p.days, p.hours, p.minutes);
  if (p.totalHours < 1.0) return player::UITextHelper::GetStr("TextMinute", p.minutes);
  // Floors the total instead of using the day's remainder, so a span of 24 h 30 min reads 24 hours
  // and 30 minutes.
  return player::UITextHelper::GetStr("FormatTimeHourMinute", std::floor(p.totalHours), p.minutes);
}

std::string TimeViewHelper::GetTimeTextSec(std::int64_t timeSpan) {
  if (timeSpan < 0) return kNegative;
  const Parts p = Split(timeSpan);
  if (p.days >= 1) return player::UITextHelper::GetStr("FormatTimeDayHourMinute", p.days, p.hours, p.minutes);
  if (p.hours >= 1) return player::UITextHelper::GetStr("FormatTimeHourMinute", p.hours, p.minutes);
  return player::UITextHelper::GetStr("FormatTimeMinuteSecond", p.minutes, p.seconds);
}

std::string TimeViewHelper::GetTimeTextSec2(std::int64_t timeSpan) { return GetTimeTextSec(timeSpan); }

}  // namespace camp
