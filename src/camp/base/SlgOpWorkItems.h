// The rows of the base screen's work area: a camp builder (SlgOpWorkItem), a wait-queue slot
// (SlgOpWaitWorkItem) and the beast trainer's training (SlgOpTraingItem). Each is a UI component
// registered for its URL; the area's lists assign them and its update steps the shown rows. A row
// holds nothing beyond its last assignment: a recycled row re-reads the slot it was last given.
//
//   camp::SlgOpWorkItem::Register();
//   row->Assign(queueId);
//   row->OnUpdate();     // each frame while shown
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/messages/camp.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}
namespace pbproto {
class CampBuilderInfo;
}  // namespace pbproto

namespace camp {

// What the three rows share: the selection mark, the whole-row tap and a token that their
// delayed finish steps check, so that a finish never outlives its row.
class SlgOpRowBase : public platform::GButton, public ui::IBindable {
 public:
  ~SlgOpRowBase() override;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void SetSelect(int page);
  virtual void OnClickRow() = 0;

  platform::Controller* _state = nullptr;
  platform::Controller* _select = nullptr;

 protected:
  // Waits 1000 ms, then runs `finish` unless the row has gone.
  void FinishLater(std::function<void()> finish);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class SlgOpWorkItem : public SlgOpRowBase {
 public:
  static constexpr const char* Url = "ui://Slb_Common/bar_Slg_Work";
  static void Register(const std::string& url = Url);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgOpWorkItem"; }
  void ConstructFromResource() override;

  void Assign(std::int32_t slotIndex);
  void RefreshState();
  void OnClickRow() override;
  void OnUpdate();

  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  // The bar's fill in [0, 1] (its value; the maximum is 1).
  platform::GProgressBar* _bar = nullptr;
  std::int32_t _slotIndex = 0;
  std::int64_t _durationTime = 0;
  std::int64_t _endTime = 0;
  std::int64_t _startTime = 0;
};

class SlgOpWaitWorkItem : public SlgOpRowBase {
 public:
  static constexpr const char* Url = "ui://Slb_Common/bar_Slg_WaitWork";
  static void Register(const std::string& url = Url);
  std::string BindClassName() const override { return "SlgOpWaitWorkItem"; }

  void Assign(const pbproto::CampBuildQueue* info);
  void OnClickRow() override;

  // A copy of the row's record as last drawn: the record lives in a list the next refresh
  // replaces.
  std::optional<pbproto::CampBuildQueue> _info;
};

class SlgOpTraingItem : public SlgOpRowBase {
 public:
  static constexpr const char* Url = "ui://Slb_Common/bar_Slg_Traing";
  static void Register(const std::string& url = Url);
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgOpTraingItem"; }
  void ConstructFromResource() override;

  void Assign();
  void Refreshstate();
  void OnClickRow() override;
  void OnUpdate();

  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GProgressBar* _bar = nullptr;
  std::int32_t _stateValue = 0;
  std::int64_t _durationTime = 0;
};

// The bar's fill of a job of `duration` seconds ending at `end`: a job of no duration is full.
double SlgOpFill(std::int64_t end, std::int64_t now, std::int64_t duration);

}  // namespace camp
