// The hero slots of a camp factory and the dialog that puts a hero into one: SlgBuildingHeroList
// shows the factory's slots (SlgBuildingHeroItem each, "ui://Slb_ResourceBuilding/Unit_RoleCamp2"),
// a tap on an open slot opens SlgBuildingHeroExchangeDialog, which lists the candidate heroes
// (SlgBuildingExchangeRole rows) with buttons to put a hero in, move it here or take it off. The
// server owns the slots: every action is a CampFactoryRequest, and the screens follow the push.
//
//   auto list = ui::UIObjectWrap<platform::GList>::Create<camp::SlgBuildingHeroList>(listControl);
//   list->Assign(10301);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/BuildingHeroExchange.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
}
namespace hero {
class UnitRole;
}

namespace camp {

// The build queue dialog's page naming the war-college research that unlocks something; the
// queue dialog implements it and opens by its row name "SlgQueueDialog".
class ISlgQueueDialog {
 public:
  virtual ~ISlgQueueDialog() = default;
  virtual void AssignLock(std::int32_t skillId, std::int32_t skillLv) = 0;
};

// One hero slot of a factory: locked, open and empty, or holding a hero with its output rate.
class SlgBuildingHeroItem : public platform::GButton, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Slb_ResourceBuilding/Unit_RoleCamp2";
  static void Register(const std::string& url = Url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingHeroItem"; }

  // Draws slot `slotIndex` (from 1) of the factory.
  void Assign(std::int32_t slgBuildingId, std::int32_t slotIndex);
  void ShowItem();
  void ShowNum();
  void ShowLevel();
  // An open slot opens the exchange dialog; a locked one the research that unlocks it or a tip.
  void OnClick();
  void ClickIndex();
  platform::Task<> ShowExchangeDialog();
  platform::Task<> OpenAcademyDialog(std::int32_t skillId, std::int32_t skillLv);

  hero::UnitRole* _role = nullptr;
  platform::GTextField* _roleAddNum = nullptr;
  platform::GTextField* _level = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _vipTip = nullptr;
  std::int32_t _slotIndex = 0;
  std::int32_t _slgBuildingId = 0;
  std::string _heroUid;

 private:
  bool clickHooked_ = false;
};

// The slot list of a factory: SlgResourceHeroCount items, item i showing slot i + 1.
class SlgBuildingHeroList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "SlgBuildingHeroList"; }
  void InitComponent() override;
  void Assign(std::int32_t slgBuildingId);

  std::int32_t _slgBuildingId = 0;
};

// One candidate hero of the exchange dialog: put in (or move here), or take off.
class SlgBuildingExchangeRole : public BuildingHeroExchangeRow {
 public:
  static void Register(const std::string& url);
  std::string BindClassName() const override { return "SlgBuildingExchangeRole"; }

  void Assign(std::int32_t slotIndex, std::int32_t slgBuildingId, const std::string& heroUid);
  void ClickUp() { RequestSlot(_heroUid); }
  void ClickOff() { RequestSlot(std::string()); }

  std::int32_t _slotIndex = 0;
  std::int32_t _slgBuildingId = 0;

 protected:
  void RequestSlot(const std::string& heroUid) override;
  double AddRate(core::GameAgentBase& agent, const std::string& heroUid) const override;
  std::int32_t WorkplaceOf(core::GameAgentBase& agent, const std::string& heroUid) const override;
  std::int32_t SlotOf(core::GameAgentBase& agent, const std::string& heroUid) const override;
  std::string WorkplaceName(std::int32_t campId) const override;
};

class SlgBuildingHeroExchangeDialog : public BuildingHeroExchangeDialogBase {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingHeroExchangeDialog"; }
  void InitComponent() override;
  void OnUpdate() override;

  // Edits slot `slotIndex` of the factory, listing all heroes.
  void Assign(std::int32_t slotIndex, std::int32_t slgBuildingId);
  void Show() override;
  void ShowWorkerList() { BuildingHeroExchangeDialogBase::ShowWorkerList(); }
  void ShowList();
  void UpdateList();

  std::shared_ptr<SlgBuildingHeroList> _list;
  std::int32_t _slgBuildingId = 0;
  std::int32_t _slotIndex = 0;

 protected:
  void AssignRow(platform::GObject* cell, const std::string& heroUid) override;
};

}  // namespace camp
