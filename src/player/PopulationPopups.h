// The camp's number pop-ups, built like the power pop-up (FightTipDialog.h): a
// rolling count over FightUpTipTime seconds with quadratic ease-out, written
// only while the dialog is visible. PopulationDialog shows the population
// moving from one value to another and closes; PopulationGrowthTipDialog a gain
// flowing from the "before" label to the "after" one and closes;
// TownRatingTipDialog the town rating rising or falling and then hides its
// content, staying open for the next Assign. Labels are two-colour rich texts.
//
//   auto tip = co_await ui::UIHelper::OpenDialog<player::TownRatingTipDialog>();
//   if (tip) tip->Assign(10, 25);   // "10" and "+15", a second's pause, then 10 rolls to 25
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "ui/UIDialog.h"

namespace player {

// What the three share: the label formats, the second binding inside "widget"
// and the tweens that a new Assign stops.
class CampNumberPopup : public ui::UIDialog {
 public:
  CampNumberPopup();
  ~CampNumberPopup() override;
  void InitComponent() override;

  std::string BEFORE_TEXT_COLOR;
  std::string AFTER_UP_TEXT_COLOR;
  std::string AFTER_DOWN_TEXT_COLOR;
  platform::Transition* _in = nullptr;
  platform::GComponent* _widget = nullptr;

 protected:
  void KillTweens();
  static void SetText(platform::GTextField* field, const std::string& format, const std::string& value);
  // Rolls from `from` to `to`; `write` gets the eased value while the dialog is visible;
  // `end` runs 0.25 s after the roll.
  void Roll(float from, float to, std::function<void(float)> write, std::function<void()> end);

  std::shared_ptr<platform::GTweener> roll_;
  std::shared_ptr<platform::GTweener> end_;
  int generation_ = 0;  // a new Assign ends the pause of an older one
};

class PopulationDialog : public CampNumberPopup {
 public:
  void Assign(std::int64_t before, std::int64_t after);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PopulationDialog"; }

  bool _isUp = false;
  platform::GTextField* _beforeRating = nullptr;
  platform::GTextField* _afterRatingUp = nullptr;
  platform::GTextField* _afterRatingDown = nullptr;
  platform::GTextField* _finish = nullptr;
  platform::Controller* _state = nullptr;
  std::int64_t beforeNum = 0;
  std::int64_t afterNum = 0;

 private:
  platform::Task<> Run(int generation);
};

class PopulationGrowthTipDialog : public CampNumberPopup {
 public:
  void Assign(std::int64_t count);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "PopulationGrowthTipDialog"; }

  platform::GTextField* _beforeLabel = nullptr;
  platform::GTextField* _afterLabel = nullptr;
  std::int64_t _count = 0;
};

class TownRatingTipDialog : public CampNumberPopup {
 public:
  // Runs as a task of its own: the caller does not wait for the pause.
  void Assign(std::int64_t before, std::int64_t after);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TownRatingTipDialog"; }

  std::int64_t _before = 0;
  bool _isUp = false;
  platform::GTextField* _beforeRating = nullptr;
  platform::GTextField* _afterRatingUp = nullptr;
  platform::GTextField* _afterRatingDown = nullptr;
  platform::Controller* _state = nullptr;

 private:
  platform::Task<> Run(int generation, std::int64_t after);
};

}  // namespace player
