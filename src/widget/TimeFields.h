// Live clocks on a text field against the server time: TimeFieldCountDown counts
// down to an end time with a pattern (and colour) per size of the remaining time
// and fires its callback once at zero; TimeField counts up from a start time.
// The owner's per-frame update calls Update().
//
//   auto cd = ui::UIObjectWrap<platform::GTextField>::Create<widget::TimeFieldCountDown>(field);
//   cd->SetBaseFormat("");
//   cd->SetEndTime(endUnix, [] { Refresh(); });
//   cd->Update();   // each frame
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"
#include "widget/TimeType.h"

namespace widget {

// The clock the time fields read: the server's Unix seconds unless a caller
// (a test, a replay) sets its own; an empty function restores the server clock.
class TimeFieldClock {
 public:
  static std::int64_t Now();
  static void Set(std::function<std::int64_t()> clock);
};

class TimeFieldCountDown : public ui::UIObjectWrap<platform::GTextField> {
 public:
  TimeFieldCountDown() = default;
  explicit TimeFieldCountDown(platform::GTextField* field) { SetContent(field); }

  void SetEndTime(std::int64_t endTime, std::function<void()> callback);
  void SetStartEndTime(std::int64_t startTime, std::int64_t endTime, std::function<void()> callback);
  void SetFormat(const std::string& formatText, const std::string& strFormat);
  void SetFormat(TimeType type, const std::string& formatText, const std::string& strFormat);
  void SetColor(TimeType type, const std::string& color);
  void SetBaseFormat(const std::string& strFormat);
  void SetBaseFormatEx(const std::string& strFormat);
  void SetBaseColor();
  void SetBaseStrFormat(const std::string& baseformat) { baseStrFormat = baseformat; }
  void SetCustomRender(std::function<void(platform::GTextField*, std::int64_t)> render) { OnRender = std::move(render); }
  void Refresh(bool force);
  // Refresh(false), then the due callback, once.
  void Update() override;
  std::string BindClassName() const override { return "TimeFieldCountDown"; }

  std::string baseStrFormat;
  // Custom renderer: receives the field and the remaining seconds, owns the text.
  std::function<void(platform::GTextField*, std::int64_t)> OnRender;
  bool StopUpdate = false;

 private:
  void SetText(const std::string& text);

  std::map<TimeType, std::string> _timeTypeFormat;
  std::map<TimeType, std::string> _timeTypeColor;
  std::int64_t _endTime = 0;
  std::int64_t _startTime = 0;
  std::int64_t _cacheDifTime = 0;
  bool _triggerEnd = false;
  std::string _formatText;
  std::function<void()> _callback;
  std::string _strFormat;
};

class TimeField : public ui::UIObjectWrap<platform::GTextField> {
 public:
  TimeField() = default;
  explicit TimeField(platform::GTextField* field) { SetContent(field); }

  void SetTime(std::int64_t startTime, std::int64_t endTime);
  void SetFormat(TimeType type, const std::string& formatText, const std::string& strFormat);
  void SetFormatBase(TimeType type, const std::string& strFormat);
  void SetBaseFormatEx(const std::string& strFormat);
  void Refresh(bool force);
  void Update() override { Refresh(false); }
  // The elapsed seconds printed with the pattern of their size; empty (logged)
  // when no size has a pattern.
  std::string GetTimeStr(std::int64_t seconds);
  std::string BindClassName() const override { return "TimeField"; }

  bool StopUpdate = false;

 private:
  std::map<TimeType, std::string> _timeTypeFormat;
  std::string _strFormat;
  std::int64_t _startTime = 0;
  std::int64_t _endTime = 0;
  std::int64_t _cacheTime = -1;
  std::string _formatText;
};

}  // namespace widget
