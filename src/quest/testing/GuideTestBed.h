// A test bed for the tutorial runner and its screens: the home test bed (local front and game
// servers, the real dialog framework, the login played as a player would) with the guide script
// (testdata/server/guide.json, answering the step values of group 1 with their echo), the tutorial
// steps of testdata/guide/Guide.csv, the "GuideTest" package (the overlay "GuideStrong" and a
// target dialog "GuideTestDialog" with a 200 x 80 button "btn" and a list of three "roleItem"
// cells), a recording analytics back end and a way to read the step values the client sent.
//
//   quest::GuideTestBed bed;
//   ASSERT_TRUE(bed.LogInToHome());
//   quest::GuideUIHelper::SetGuideGroup(1);
//   auto target = bed.OpenTarget();
//   ASSERT_TRUE(bed.StepUntil([&] { return bed.Overlay() && bed.Overlay()->assigned; }));
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/testing/HomeTestBed.h"
#include "net/messages/playervalue.pb.h"
#include "platform/analytics/RecordingEventTracking.h"
#include "quest/guide/GuideUIHelper.h"
#include "ui/UIDialog.h"

namespace quest {

// The dialog the test steps point into.
class GuideTestDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "GuideTestDialog"; }
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void DescribeFields(ui::BindFieldList& f) override;
  platform::GButton* _btn = nullptr;
  platform::GComponent* _list = nullptr;
  int taps = 0;
  std::string arg;
};

// An overlay that records what the runner told it; the test ends a step with Tap().
class GuideTestOverlay : public ui::UIDialog, public IGuideOverlay {
 public:
  std::string BindClassName() const override { return "GuideTestOverlay"; }
  void Assign(const std::shared_ptr<platform::GObject>& t, const std::shared_ptr<platform::GObject>& s, std::int32_t isStrong,
              float, config::GuideOpenActionType type) override {
    target = t, source = s, strong = isStrong, kind = type, assigned = true, ++assigns;
  }
  void AssignEmpty(std::int32_t isStrong, float tweenTime, config::GuideOpenActionType type) override {
    Assign(nullptr, nullptr, isStrong, tweenTime, type);
  }
  void SetStrongType(std::int32_t s) override { strongType = s; }
  void SetText(const std::string& content, std::int32_t guideType, const std::vector<float>& pos) override {
    text = content, textKind = guideType, textPos = pos;
  }
  void SetTransparency(float t) override { transparency = t; }
  // The player's tap on the shown step.
  void Tap() {
    assigned = false;
    GuideUIHelper::FinishGuide();
  }
  std::weak_ptr<platform::GObject> target, source;
  std::int32_t strong = -1, strongType = -1, textKind = -1;
  config::GuideOpenActionType kind{};
  std::string text;
  std::vector<float> textPos;
  float transparency = -1;
  bool assigned = false;
  int assigns = 0;
};

// Loads testdata/guide/Guide.csv into the Guide table.
void LoadGuideTable();
// The "GuideTest" package.
void AddGuidePackage();

class GuideTestBed {
 public:
  // With `realOverlay` the row "GuideStrong" opens the tutorial overlay's own class, else the
  // recording GuideTestOverlay.
  explicit GuideTestBed(bool realOverlay = false);
  ~GuideTestBed();
  GuideTestBed(const GuideTestBed&) = delete;
  GuideTestBed& operator=(const GuideTestBed&) = delete;

  home::HomeTestBed& Home() { return *home_; }
  core::GameAgent& Agent() { return home_->Agent(); }
  bool LogInToHome() { return home_->LogInToHome() != nullptr; }
  // Plays the login screens and steps until the player's record has arrived, wherever the entry
  // goes next.
  bool LogIn();
  bool StepUntil(const std::function<bool()>& done) { return home_->StepUntil(done); }
  void StepFrames(int frames) { home_->StepFrames(frames); }
  void Push(std::string_view message, std::string_view fieldsJson) { home_->Push(message, fieldsJson); }

  // Opens "GuideTestDialog" (with `arg`) and steps until it is visible.
  std::shared_ptr<GuideTestDialog> OpenTarget(std::string arg = {});
  std::shared_ptr<GuideTestOverlay> Overlay() const;
  // The tutorial step values the server received, in order.
  std::vector<pbproto::PlayerValueSetRequest> GuideSets() const;
  // The "node_value" of every "guide_log" sent.
  std::vector<int> GuideLogs() const;
  // Steps until the server holds `count` step values.
  bool WaitGuideSets(std::size_t count);

  std::shared_ptr<platform::RecordingEventTracking> tracking = std::make_shared<platform::RecordingEventTracking>();

 private:
  std::unique_ptr<home::HomeTestBed> home_;
};

}  // namespace quest
