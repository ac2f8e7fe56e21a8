// The line-up report of the node-path adventure: the player's heroes, one per hero id (the
// strongest copy), ordered by report force and filtered by race tab; the player chooses the
// required number (20, or all his distinct heroes when he has fewer) and the report sends the
// ids in the order chosen, then opens the adventure's main screen.
//
//   ui::UIHelper::OpenDialog<activity::SaveAQiuHeroSelectDialog>("SaveAQiuHeroSelectDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "hero/data/HeroWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace hero {
class UnitRoleSelect;
}
namespace platform {
class GList;
}

namespace activity {

// One hero of the line-up list.
class SaveAQiuChooseHero : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_ChooseHero";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SaveAQiuChooseHero"; }
  const char* TypeName() const override { return "SaveAQiuChooseHero"; }

  void Assign(const hero::HeroWrapInfo& hero, bool selected);
  void SetSelected(bool selected);

  hero::UnitRoleSelect* role = nullptr;
  platform::GTextField* force = nullptr;
};

class SaveAQiuHeroSelectDialog : public ui::UIDialog {
 public:
  static constexpr std::int32_t kMaxReport = 20;

  std::string BindClassName() const override { return "SaveAQiuHeroSelectDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;

  // Lists the heroes of race tab `tab` (0 all).
  void ShowTab(std::int32_t tab);
  void RefreshNum();

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _chooseBtn = nullptr;
  platform::GList* _list = nullptr;
  platform::GList* _tabList = nullptr;
  platform::GTextField* _num = nullptr;

  // One entry per hero id, in report-force order.
  std::vector<std::pair<std::int32_t, hero::HeroWrapInfo>> showHeroInfo;
  std::vector<hero::HeroWrapInfo> wrapInfos;
  std::vector<std::int32_t> ChooseHero;
  std::int32_t MaxNum = kMaxReport;
  std::int32_t curTab = 0;
  ActParam _actParam;

 private:
  void BuildHeroSet();
  void OnClickHero(int index);
  void OnChooseAll();
  void OnReport();
  void OnBack();
};

}  // namespace activity
