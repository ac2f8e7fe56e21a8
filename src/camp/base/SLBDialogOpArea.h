// The base screen's work column: four short lists of what the camp is busy with (builder and wait
// queues, the two research lines, beast training, march teams with the town gate), built and
// refreshed by SLBDialogOpArea; UnitSlgBarTechItem is one research line's bar; SlgChapterPanel is
// the chapter progress panel the base, world-map and main screens show.
//
//   area.InitComponent(content);  area.OnShow();  area.Update();   // from the base screen
//   chapter->Assign(3);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/messages/camp.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GLoader3D;
}  // namespace platform
namespace widget {
class MoreExtList;
class TimeFieldCountDown;
}  // namespace widget

namespace camp {

class UnitSlgBarTechItem : public platform::GProgressBar, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Common/UnitSlgBarTechItem";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitSlgBarTechItem"; }

  void Assign(std::int64_t startTime, std::int64_t endTime, bool isMax);
  void SetProgress(std::int64_t startTime, std::int64_t endTime);
  void SetProgress(double value, double max);
  void SetTab(int index);
  void SetImage(const std::string& url);
  // The per-frame step: the bar advances once a second while both times are set.
  void OnUpdate(float deltaTime);

  platform::GLoader* _img = nullptr;
  platform::GTextField* _timeField = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::int64_t _startTime = 0;
  std::int64_t _endTime = 0;
  float countDownTime = 0;
  platform::Controller* _state = nullptr;
  platform::Controller* _tab = nullptr;
};

class SLBDialogOpArea : public ui::IBindable {
 public:
  SLBDialogOpArea();
  ~SLBDialogOpArea() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SLBDialogOpArea"; }

  void InitComponent(platform::GComponent* comp);
  void InitShowParam(bool showAll);
  void OnShow();
  // Each frame (the base screen's): refreshes what changed and steps the shown rows and bars.
  void Update();

  // The rows and research bars have no per-frame hook of their own: the area steps the shown ones.
  void StepRows();
  void InitWork();
  void ShowBuildQueue();
  void InitTech();
  void ShowTech();
  void SetCoachList();
  void InitTrainer();
  void RefreshTraingQueue();
  void RenderWorkItem(int index, platform::GObject* item);
  void OnTechItemRender(int index, platform::GObject* item);
  void RenderTraingItem(int index, platform::GObject* item);
  void OnCoachItemRender(int index, platform::GObject* item);
  std::string OnItemProvider(int index) const;
  std::string ItemProvider(int index) const;
  void DoAcademy(UnitSlgBarTechItem& item);
  void DoTalent(UnitSlgBarTechItem& item);

  widget::MoreExtList* _opList1 = nullptr;
  widget::MoreExtList* _opList2 = nullptr;
  widget::MoreExtList* _opList3 = nullptr;
  widget::MoreExtList* _opList4 = nullptr;
  platform::GObject* _opGroup = nullptr;
  std::array<widget::MoreExtList*, 4> _array{};
  std::int32_t searchCollegeLevel = 0;
  std::int32_t warCollegeLevel = 0;
  std::vector<std::int32_t> _workList;
  std::vector<pbproto::CampBuildQueue> _waitWorkList;
  std::int32_t _unlockCoachCount = 0;

  // The component URLs of the march-team and town-gate icons of the fourth list.
  static inline std::string CoachIconUrl = "ui://SlgHud/UnitCoachIcon";
  static inline std::string TownGateIconUrl = "ui://SlgHud/UnitTownGateIcon";

 private:
  void SetListShown(widget::MoreExtList* list, bool shown);
};

class SlgChapterPanel : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_Common/SlgChapterPanel";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgChapterPanel"; }
  void Assign(std::int32_t chapterId);

  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GLoader3D* _vfx = nullptr;
};

}  // namespace camp
