// The factory screens: SlgBuildingResourceDialog is a main factory's screen (workers and their
// hiring in SlgBuildingWorkComp, the child factories in SlgBuildingSubList with a tip per child,
// the hero slots, and the storage tip of the whole production chain); SlgBuildingSubResourceDialog
// is a child factory's screen with its production tip. Both are camp building screens opened by
// the Camp row's dialog name with the camp id as a boxed int.
//
//   camp::CampDialogs::Open("SlgBuildingResourceDialog", 10301).Forget();
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/SlgUpgradeDialog2.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GLoader3D;
class LongPressGesture;
}  // namespace platform
namespace pbproto {
class CampFactoryInfo;
class CampFactoryChildInfo;
}  // namespace pbproto
namespace widget {
class ButtonWithRedDot;
}

namespace camp {

class SlgAttrList;
class SlgBuildingHeroList;
class SlgHeroAttrList;

// The workers of a main factory and the hire button (tap or hold; one or five at once).
class SlgBuildingWorkComp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // Seconds between the repeats of a held hire button.
  static constexpr float HoldInterval = 0.02f;

  SlgBuildingWorkComp();
  ~SlgBuildingWorkComp() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingWorkComp"; }
  void InitComponent() override;

  void Assign(std::int32_t slgBuildingId);
  // The next worker's price (five times it with five selected) and whether the player holds it.
  void RefreshCost();
  // Hires one (or five) when the player holds the price, else opens the price item's source.
  void OnGet();
  void OnFive() { RefreshCost(); }

  platform::Controller* _enough = nullptr;
  platform::Controller* _number = nullptr;
  platform::GLoader* _costIcon = nullptr;
  platform::GTextField* _costNum = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _getBtn;
  platform::GTextField* _curNum = nullptr;
  platform::GTextField* _totalNum = nullptr;
  platform::GButton* _btnFive = nullptr;
  platform::Controller* _redDot = nullptr;
  std::unique_ptr<platform::LongPressGesture> _holder;
  std::int32_t _slgBuildingId = 0;

 private:
  std::int32_t HireCount() const;
  // The cost pair of the next worker, or none when no worker row names that count.
  const std::vector<std::int32_t>* NextWorkerCost() const;
};

// One child factory of the list: its model, name, the level-up mark and the lock.
class SlgBuildingSubItem : public platform::GButton, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingSubItem"; }
  void Assign(std::int32_t slgBuildingId);

  platform::GLoader3D* _icon = nullptr;
  platform::GTextField* _title = nullptr;
  platform::Controller* _level = nullptr;
  platform::Controller* _lock = nullptr;
  std::int32_t _slgBuildingId = 0;
};

// The child factories of a main factory; its items are SlgBuildingSubItem.
class SlgBuildingSubList : public ui::UIObjectWrap<platform::GList> {
 public:
  std::string BindClassName() const override { return "SlgBuildingSubList"; }
  void InitComponent() override;
  // The caller's list of child camp ids (not copied).
  void Assign(const std::vector<std::int32_t>* subList);

  const std::vector<std::int32_t>* _subList = nullptr;
};

// The popup about one child factory: its rows at its level and a button to go to it on the base.
class SlgResourceBuildTip : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgResourceBuildTip"; }
  void InitComponent() override;
  void Assign(std::int32_t slgBuildingId);
  void ClickUp();

  platform::GLoader3D* _tipIcon = nullptr;
  platform::GTextField* _tipName = nullptr;
  platform::GTextField* _tipLevel = nullptr;
  std::shared_ptr<SlgAttrList> _tipAttrList;
  std::shared_ptr<SlgHeroAttrList> _tipHeroAttrList;
  platform::GButton* _tipUpBtn = nullptr;
  std::int32_t _slgBuildingId = 0;
};

// The storage popup of a main factory (AssignMain) or the production popup of a child (Assign).
class SlgResourceResTip : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgResourceResTip"; }
  void InitComponent() override;

  void Assign(std::int32_t slgBuildingId, std::int32_t curSlgBuildingId);
  void AssignMain(std::int32_t slgBuildingId, const std::vector<std::string>& attrValueList,
                  const std::vector<std::string>& attrNameList);
  void RenderAddItem(int index, platform::GObject* item);

  // The storage total of a main factory and its children, with the bag and item-limit bonuses.
  static std::int64_t StorageTotal(std::int32_t mainId);

  platform::GTextField* _resTitle = nullptr;
  platform::GTextField* _resNum = nullptr;
  platform::GList* _resAddList = nullptr;
  platform::GLoader* _resIcon = nullptr;
  std::int32_t _slgBuildingId = 0;
  std::vector<std::string> _additionValList;
  std::vector<std::string> _additionNameList;
};

class SlgBuildingResourceDialog : public SlgUpgradeDialog2 {
 public:
  static constexpr std::size_t AttrRows = 6;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingResourceDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnShow() override;
  void OnUpdate() override;
  void InitComponent() override;

  void ShowResTip();
  void OnSubListClick(platform::EventContext& context);
  void RefreshRedDot();
  void RefreshResTip();
  void ShowNum();
  // The six storage rows: the main factory, up to three children, the item limit and the bag bonus.
  std::vector<std::string> GetAttrNameList() const;
  std::vector<std::string> GetAttrList() const;

  std::shared_ptr<SlgBuildingWorkComp> _workComp;
  std::shared_ptr<SlgBuildingSubList> _subList;
  std::shared_ptr<SlgBuildingHeroList> _heroList;
  std::shared_ptr<SlgResourceBuildTip> _buildTip;
  std::shared_ptr<SlgResourceResTip> _resTip;
  std::shared_ptr<widget::ButtonWithRedDot> _btnUpgrade;
  platform::GList* _btnList = nullptr;
  platform::GButton* _btnResTip = nullptr;
  platform::GButton* _btnInfo = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::Controller* _btnRedDot = nullptr;
  std::vector<std::int32_t> _subListData;
  std::int64_t _oldNum = -1;
};

class SlgBuildingSubResourceDialog : public SlgUpgradeDialog2 {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingSubResourceDialog"; }
  platform::Task<bool> WaitReady() override;
  void OnShow() override;
  void OnUpdate() override;
  void InitComponent() override;
  void ShowResTip();

  std::shared_ptr<SlgResourceResTip> _resTip;
};

}  // namespace camp
