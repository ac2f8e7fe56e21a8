/*
 * Checks duration patterns and both time fields against a clock the tests move by hand. The
 * fixture builds a package component, takes two text fields from it and points the shared clock at
 * now_. A test then sets times, advances now_ and calls Update in place of a frame, reading the
 * result from the field's text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "widget/DurationFormat.h"
#include "widget/TimeFields.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

class TimeFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box_ = packages_.Create("TimeBox");
    ASSERT_TRUE(box_);
    countField_ = dynamic_cast<platform::GTextField*>(box_->GetChild("countdown"));
    upField_ = dynamic_cast<platform::GTextField*>(box_->GetChild("elapsed"));
    ASSERT_TRUE(countField_ && upField_);
    // The lambda holds a pointer to the fixture, so TearDown has to put the server clock back
    // before the fixture is destroyed.
    TimeFieldClock::Set([this] { return now_; });
  }
  void TearDown() override { TimeFieldClock::Set({}); }

  WidgetTestPackages packages_;
  std::shared_ptr<platform::GComponent> box_;
  platform::GTextField* countField_ = nullptr;
  platform::GTextField* upField_ = nullptr;
  std::int64_t now_ = 1'000'000;
};

TEST(DurationFormatTest, PatternsAtTheUnitEdges) {
  struct Case {
    std::int64_t seconds;
    const char* pattern;
    const char* text;
  } cases[] = {
      {0, "hh\\:mm\\:ss", "00:00:00"},
      {59, "hh\\:mm\\:ss", "00:00:59"},
      {60, "hh\\:mm\\:ss", "00:01:00"},
      {3599, "hh\\:mm\\:ss", "00:59:59"},
      {3600, "hh\\:mm\\:ss", "01:00:00"},
      {86399, "hh\\:mm\\:ss", "23:59:59"},
      // No day field: the hours are the total hours.
      {90000, "hh\\:mm\\:ss", "25:00:00"},
      {90000, "\\/hh\\:mm\\:ss", "/25:00:00"},
      // With a day field the hours stay the hour of the day.
      {93784, "d\\天hh\\时mm\\分", "1天02时03分"},
      {86400, "dd\\:hh\\:mm\\:ss", "01:00:00:00"},
      {-5, "mm\\:ss", "00:00"},
      {125, "mm\\分ss\\秒", "02分05秒"},
  };
  for (const Case& c : cases) EXPECT_EQ(DurationFormat::Format(c.seconds, c.pattern), c.text) << c.seconds << " " << c.pattern;
  EXPECT_EQ(DurationFormat::SizeOf(59), TimeType::Sec);
  EXPECT_EQ(DurationFormat::SizeOf(60), TimeType::Min);
  EXPECT_EQ(DurationFormat::SizeOf(3600), TimeType::Hour);
  EXPECT_EQ(DurationFormat::SizeOf(86400), TimeType::Day);
  // An escaped d is a literal, not a day field.
  EXPECT_FALSE(DurationFormat::HasDayField("hh\\d"));
}

TEST_F(TimeFieldsTest, BaseFormatPicksThePatternBySize) {
  TimeFieldCountDown cd(countField_);
  cd.SetBaseFormat("");
  // 93784 seconds are 86400 + 7384: one day, 2 hours, 3 minutes and 4 seconds. The Day pattern
  // prints no seconds.
  cd.SetEndTime(now_ + 93784, nullptr);
  EXPECT_EQ(countField_->Text(), "1天02时03分");
  now_ += 86400;
  cd.Update();
  EXPECT_EQ(countField_->Text(), "02:03:04");
  // Of the 7384 seconds left, all but 59 pass, which moves the size from Hour to Sec.
  now_ += 7384 - 59;
  cd.Update();
  EXPECT_EQ(countField_->Text(), "00:00:59");
}

TEST_F(TimeFieldsTest, PatternWithoutDayFieldShowsTotalHours) {
  TimeFieldCountDown cd(countField_);
  cd.SetFormat("hh\\:mm\\:ss", "");
  cd.SetEndTime(now_ + 25 * 3600, nullptr);
  EXPECT_EQ(countField_->Text(), "25:00:00");
  // The pattern is unchanged, so SetFormat stores the outer format without drawing; the forced
  // Refresh makes it visible.
  cd.SetFormat("hh\\:mm\\:ss", "Ends in {0}");
  cd.Refresh(true);
  EXPECT_EQ(countField_->Text(), "Ends in 25:00:00");
}

TEST_F(TimeFieldsTest, ColoursFollowTheSize) {
  TimeFieldCountDown cd(countField_);
  cd.SetBaseFormatEx("");
  cd.SetBaseColor();
  cd.SetEndTime(now_ + 3 * 86400, nullptr);
  EXPECT_EQ(countField_->Text(), "[color=#38e84d]3天00时[/color]");
  // Leaves 125 seconds, which is size Min: both pattern and colour change in one Update.
  now_ += 3 * 86400 - 125;
  cd.Update();
  EXPECT_EQ(countField_->Text(), "[color=#ff272b]02分05秒[/color]");
}

TEST_F(TimeFieldsTest, CallbackFiresOnceAndTheFirstCallbackStays) {
  TimeFieldCountDown cd(countField_);
  cd.SetBaseFormat("");
  int first = 0, second = 0;
  cd.SetEndTime(now_ + 2, [&] { ++first; });
  // The same end time again: the call returns early and the second callback is dropped.
  cd.SetEndTime(now_ + 2, [&] { ++second; });
  cd.Update();
  now_ += 2;
  cd.Update();
  cd.Update();
  // The remaining time stays at 0 past the end, so nothing is redrawn and the callback does not
  // run again.
  now_ += 10;
  cd.Update();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(countField_->Text(), "00:00:00");

  int past = 0;
  // An end already past marks the countdown as finished, but the callback waits for the next
  // Update.
  cd.SetEndTime(now_ - 100, [&] { ++past; });
  EXPECT_EQ(past, 0);
  cd.Update();
  cd.Update();
  EXPECT_EQ(past, 1);
}

TEST_F(TimeFieldsTest, StartTimeAndMissingPatternsKeepTheBaseText) {
  TimeFieldCountDown cd(countField_);
  cd.SetBaseStrFormat("soon");
  cd.Refresh(true);
  EXPECT_EQ(countField_->Text(), "soon");
  // An end time but nothing to render with: the base text, and no callback ever.
  int fired = 0;
  cd.SetEndTime(now_ - 1, [&] { ++fired; });
  cd.Update();
  EXPECT_EQ(countField_->Text(), "soon");
  EXPECT_EQ(fired, 0);

  TimeFieldCountDown later(countField_);
  later.SetBaseFormat("");
  // A marker text: it would be overwritten if anything were drawn before the start time.
  countField_->SetText("untouched");
  later.SetStartEndTime(now_ + 100, now_ + 500, nullptr);
  later.Update();
  EXPECT_EQ(countField_->Text(), "untouched");
  // The start is reached and 500 - 100 = 400 seconds remain, 6 minutes 40.
  now_ += 100;
  later.Update();
  EXPECT_EQ(countField_->Text(), "00:06:40");

  std::int64_t rendered = -1;
  // From here the renderer receives the seconds and the field's text is left to it.
  later.SetCustomRender([&](platform::GTextField*, std::int64_t left) { rendered = left; });
  later.Refresh(true);
  EXPECT_EQ(rendered, 400);
}

TEST_F(TimeFieldsTest, CountUpStopsAtAPastEnd) {
  TimeField up(upField_);
  up.SetFormat(TimeType::Sec, "hh\\:mm\\:ss", "");
  // 3600 seconds after the start is size Hour, while a pattern exists just for Sec. The upward
  // search finds none, so the last set pattern is used.
  now_ = 4600;
  up.SetTime(1000, 0);
  EXPECT_EQ(upField_->Text(), "01:00:00");
  up.SetTime(1000, 2000);
  EXPECT_EQ(upField_->Text(), "00:16:40");
  // The clock runs on, but the end at 2000 has passed and holds the count at 1000 seconds.
  now_ = 1000 + 25 * 3600;
  up.Update();
  EXPECT_EQ(upField_->Text(), "00:16:40");
  // Removing the end opens the count again: 90000 seconds, shown as total hours.
  up.SetTime(1000, 0);
  EXPECT_EQ(upField_->Text(), "25:00:00");

  TimeField empty(upField_);
  EXPECT_EQ(empty.GetTimeStr(10), "");
}

}  // namespace
}  // namespace widget
