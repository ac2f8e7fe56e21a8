// The two small dialogs of one queue: SlgQueueDialog shows what a build queue builds or the
// war-college research that unlocks it (opened with a boxed queue id, or -1 followed by
// AssignLock for a locked factory hero slot); SlgWaitQueueDialog shows a building waiting in the
// wait queue (opened with its boxed camp id). Both can jump to the building on the base map.
//
//   camp::CampDialogs::Open("SlgQueueDialog", 2).Forget();
#pragma once

#include <cstdint>
#include <string>

#include "camp/buildings/SlgBuildingHeroList.h"
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GLoader;
class GLoader3D;
class GTextField;
}  // namespace platform
namespace widget {
class MoneyResWidget;
}

namespace camp {

enum class SlgQueueState : std::int32_t { Use = 0, Lock = 1, Wait = 2 };

// The controls and the go-to-building step both queue dialogs share.
class SlgQueueDialogBase : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override { OnCreate(args); }
  void InitComponent() override;
  void OnShow() override;
  void OnClickMask() override { Close(); }
  virtual void Show() = 0;
  virtual void OnGo() = 0;

  // The model, name, level and the formatted text of a building.
  void ShowBuilding(std::int32_t campId, const char* descKey);
  // Centres the open and visible base screen on the building.
  static void PointToBuilding(std::int32_t campId);

  platform::GButton* _btnInfo = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _btnCancel = nullptr;
  platform::GButton* _btnGo = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
  platform::GTextField* _buildName = nullptr;
  platform::GTextField* _buildLevel = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _lockDesc = nullptr;
  platform::GTextField* _lockName = nullptr;
  platform::GLoader* _lockIcon = nullptr;
  platform::Controller* _state = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;

  SlgQueueState _queueState = SlgQueueState::Use;
  std::int32_t _index = 0;
};

class SlgQueueDialog : public SlgQueueDialogBase, public ISlgQueueDialog {
 public:
  std::string BindClassName() const override { return "SlgQueueDialog"; }
  platform::Task<bool> WaitReady() override;
  void Show() override;
  void OnGo() override;
  void AssignLock(std::int32_t skillId, std::int32_t level) override;

  // Opens the research of the skill unless its building types are too low (a tip then).
  static platform::Task<> OpenResearch(std::int32_t skillId);

  std::int32_t _curSkillId = 0;

 private:
  void ShowLock();
  void ShowLockConfig(std::int32_t skillId, std::int32_t level);
  void CloseBoth();
};

class SlgWaitQueueDialog : public SlgQueueDialogBase {
 public:
  std::string BindClassName() const override { return "SlgWaitQueueDialog"; }
  platform::Task<bool> WaitReady() override;
  void Show() override;
  void OnGo() override;
};

}  // namespace camp
