// The tab bar of the hero detail screens: level and equipment (HeroUpgradeDialog), star-up,
// artifact and gemstone pages, each a dialog of its own, with their red dots and lock looks.
// A tab opens its page (a locked or missing page answers with its tip and the selection goes
// back); back closes every page and the bar. Jumps may name the tab by number.
//
//   auto bar = co_await ui::UIHelper::OpenDialog<hero::HeroDetailTabWidget>();
//   bar->JumpIndex("1");                         // the star-up page
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "item/SystemJumpHelper.h"
#include "ui/UIDialog.h"
#include "widget/ButtonWithRedDot.h"

namespace platform {
class GButton;
class GList;
}  // namespace platform

namespace hero {

class HeroDetailTabWidget : public ui::UIDialog, public item::IJumpIndexDialog {
 public:
  static constexpr int kTabs = 4;

  void OnShow() override;
  void OnUpdate() override;
  void InitComponent() override;
  void JumpIndex(const std::string& index) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroDetailTabWidget"; }

  void RefreshBtn();
  void ClickIndex(int index);
  void CloseAll();
  // The selected tab, or -1 when none is.
  int SelectedTab() const;
  void SelectTab(int index);

  std::shared_ptr<widget::ButtonWithRedDot> upgrade;
  std::shared_ptr<widget::ButtonWithRedDot> starup;
  std::shared_ptr<widget::ButtonWithRedDot> artifact;
  std::shared_ptr<widget::ButtonWithRedDot> gemstone;
  platform::GButton* _backBtn = nullptr;
  platform::GList* _tabList = nullptr;
  int curPage = 0;
  bool _artifactUnlock = false;
  bool _haveArtifact = false;
  bool _gemstoneUnlock = false;

 private:
  widget::ButtonWithRedDot* Tab(int index) const;
};

}  // namespace hero
