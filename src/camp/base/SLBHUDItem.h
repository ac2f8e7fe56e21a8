// The floating labels of the base scene's buildings. SLBHUDBaseItem is the bare clickable label
// (configuration row, state record, tap callback); SLBHUDItem adds the lock, red dot, level-up,
// wait-queue and pointer states, refreshed from dirty data and ticked while unlocked. Kinds of
// building derive from SLBHUDItem and override its checks; the class of a building's item
// follows from the component URL its row names (RegisterSLBHud).
//
//   item->Init(config, info);  item->Refresh();   // SLBHudPanel does this when it makes one
//   item->Update();                               // each frame
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/IClear.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GTextField;
}  // namespace platform
namespace config {
class ISLBConfig;
}
namespace pbproto {
class ISLBInfo;
}
namespace core {
class GameAgentBase;
}

namespace camp {

class SLBHUDBaseItem : public platform::GButton, public ui::IBindable, public core::IClear {
 public:
  using ClickAction = std::function<void(SLBHUDBaseItem*)>;

  platform::GObject* _touch = nullptr;
  platform::GTextField* _buildName = nullptr;
  const config::ISLBConfig* Config = nullptr;
  // The map entity's copy of the record (shared: the entity replaces its copy at the next push).
  std::shared_ptr<const pbproto::ISLBInfo> SLBInfo;

  void ConstructFromResource() override;
  void Clear() override {}
  virtual void Init(const config::ISLBConfig* config, std::shared_ptr<const pbproto::ISLBInfo> slbInfo);
  virtual void Refresh() {}
  virtual void Update() {}
  // The item its building produces (the row's; a camp HUD item may answer its own), 0 for none.
  virtual std::int32_t ProduceItemID() const;

  void SetClickCallback(ClickAction clickAction);
  void OnClick();
  // The panel's award subscribers, for the producing kinds (home and camp factories); others drop it.
  virtual void SetAwardCallback(ClickAction /*action*/) {}

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SLBHUDBaseItem"; }

 protected:
  ClickAction _onClick;
  int clickOnSelf_ = 0;
  int clickOnTouch_ = 0;
};

class SLBHUDItem : public SLBHUDBaseItem {
 public:
  SLBHUDItem();
  ~SLBHUDItem() override;

  platform::Controller* _state = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _point = nullptr;
  platform::Controller* _canLvUp = nullptr;
  platform::Controller* _inWait = nullptr;
  platform::GComponent* _name = nullptr;
  platform::GButton* _levelUpBtn = nullptr;
  bool isLock = true;
  bool canUnlock = false;

  std::int32_t ID() const;
  bool IsBuilding() const;

  void ConstructFromResource() override;
  void Init(const config::ISLBConfig* config, std::shared_ptr<const pbproto::ISLBInfo> slbInfo) override;
  void Refresh() override;
  void Update() override;
  void OnClickLevelUp();
  void SetPointShow(bool value);

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SLBHUDItem"; }

  virtual void ResetAllControllers();
  virtual std::int32_t GetLevel() { return 0; }
  virtual bool CheckRefreshDirty(core::GameAgentBase&) { return false; }
  virtual void OnInit() {}
  virtual bool CheckRedpoint() { return false; }
  virtual bool CheckCanUpgrade() { return false; }
  virtual bool CheckInWaitQueue() { return false; }
  virtual bool CheckIsLock() { return true; }
  virtual bool CheckCanUnlock() { return false; }
  virtual void OnRefresh() {}
  virtual void OnTick() {}

  // Ticks run (OnTick calls), for the per-frame rule's tests.
  int ticks = 0;

 private:
  platform::Task<> PointSequence(bool value);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The component URLs of the panel and of the item classes built here.
void RegisterSLBHud();

}  // namespace camp
