// The tab bar of the activity pages. UnitActivityTab is the bar component: one button per entry
// row of its layout group (group 15, or the page's sub id when that is 1 or more), the tab of the
// page being shown selected (ActivityTabData), that page's currencies, a playing / claim-only
// state, and a back button. Once the season's close time passes it closes the season's pages
// and itself, once. ActivityTemplateTabWidget is the widget dialog that carries the bar: the
// activity pages whose UITemplate row lists it among its Widgets open it with their argument;
// a page sharing an open bar points it at itself with ReOpen.
//
//   ui::UIHelper::OpenDialog<ActivityTemplateTabWidget>("ActivityTemplateTabWidget", std::any(ActParam(11, 0)));
//   tabWidget->ReOpen(std::any(actParam));   // a page that shows under the open bar
//
// The bar's component name is table text (TabItem: "Component" of "ActivityCommon" or
// "Package|Component"); it is made by name from the package registry, never from a path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivitySystemFuncList.h"
#include "config/SystemUnlockID.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace widget {
class MoneyResWidget;
}

namespace activity {

class UnitActivityTab : public platform::GComponent, public ui::IBindable {
 public:
  // Makes the class the component class of the package item.
  static void Register(const std::string& url);

  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitActivityTab"; }
  const char* TypeName() const override { return "UnitActivityTab"; }

  // Points the bar at a page: its group (sub id when 1 or more, else 15), season and sub id;
  // rebuilds and notes the season's close time.
  void Assign(ActParam actParam);
  void Refresh();
  void RefreshTab();
  void RefreshMoney();
  void RefreshState();
  void OnBackBtnClick();
  // The index among the shown rows of the page (unlock id or dialog name, and extra id); unlock
  // id None picks the Main row; -1 when no row matches.
  std::int32_t GetTabIndex(config::SystemUnlockID id, const std::string& dialogName, std::int32_t extraID) const;
  // The cover over the bar shows while the treasure dig runs on auto.
  void LockDialogWhenAutoDig();
  // The carrying dialog's per-frame step.
  void Step();

  const ActParam& actParam() const { return _actParam; }
  std::int64_t EndTime() const { return _endTime; }

  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<ActivitySystemFuncList> _tabList;
  std::shared_ptr<widget::MoneyResWidget> _money;
  std::vector<std::int32_t> _moneyList;
  platform::Controller* _state = nullptr;
  platform::GObject* _lock = nullptr;
  std::weak_ptr<ui::UIDialog> uidialog;

 private:
  bool ListGroupShown() const;

  ActParam _actParam;
  std::int64_t _endTime = 0;
};

class ActivityTemplateTabWidget : public ui::UIDialog {
 public:
  static constexpr const char* DefaultPkg = "ActivityCommon";
  static constexpr const char* DefaultComp = "Unit_TabWidget";

  std::string BindClassName() const override { return "ActivityTemplateTabWidget"; }
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnShow() override;
  void ReOpen(const Args& args) override;
  void OnUpdate() override;

  // Package and component of the bar: the TabItem of the season's first Main or SubMain row (of
  // SubID when 1 or more), else of its ActivityLoop row; two names split at "," ";" "|", one
  // name in ActivityCommon, none: ActivityCommon/Unit_TabWidget.
  virtual std::vector<std::string> GetPaths() const;

  std::int32_t SeasonID() const;
  std::int32_t SubID() const { return _actParam.subID; }
  const std::shared_ptr<UnitActivityTab>& Tab() const { return ins; }

  platform::GLoader* loader = nullptr;

 private:
  platform::Task<bool> LoadPackage();
  void CreateTab();

  std::shared_ptr<UnitActivityTab> ins;
  ActParam _actParam;
};

}  // namespace activity
