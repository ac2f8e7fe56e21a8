// The heroes screen of the home base: one row (HeorDialogItem) per seated hero with one-tap
// level-up (up to five levels) or the grade-up entry, the level total and the level cap, and
// the ways to the hero detail, the bag and handbook, the masters, quick line-up and star rise.
// The jump system may pass a row index, which opens that hero's detail.
//
//   co_await ui::UIHelper::OpenDialog<hero::HeroDialog>();
//   dialog->JumpIndex("2");                     // the detail of the third row
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UpgradePage.h"
#include "item/SystemJumpHelper.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GLoader3D;
class GProgressBar;
class GTextField;
}  // namespace platform
namespace widget {
class SysFuncButton;
}

namespace hero {

// One row of the hero list, the component class of the row's package item.
class HeorDialogItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr std::int32_t ONE_KEY_LEVEL_UP = HeroLevelState::ONE_KEY_LEVEL_UP;
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HeorDialogItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeorDialogItem"; }

  void SetInfo(const HeroWrapInfo& wrapInfo, std::function<void()> onClickHeroItem);
  void OpenResult();
  void OnClicked();
  void OnGoStarUp();
  // True when every cost entry is owned; otherwise false with the first short id.
  bool CheckItemOK(std::int32_t& itemID) const;

  platform::GObject* roleItem = nullptr;
  platform::GTextField* fight = nullptr;
  platform::GProgressBar* bar = nullptr;
  platform::GTextField* barNum = nullptr;
  platform::GTextField* heroName = nullptr;
  platform::GTextField* level = nullptr;
  platform::GTextField* _limitDesc = nullptr;
  platform::GButton* _upBtn = nullptr;
  platform::GObject* _cost = nullptr;
  platform::Controller* _isMax = nullptr;
  platform::Controller* _canUp = nullptr;
  platform::Controller* _limit = nullptr;
  platform::GLoader3D* _vfxlvup = nullptr;
  platform::GLoader3D* _vfxslider = nullptr;
  platform::GLoader* _gostarUp = nullptr;

  HeroLevelState state;
  std::string _heroUID;
  HeroWrapInfo _heroWrapInfo;

 private:
  void SetConsumeItems();
  std::function<void()> onClickHero_;
};

class HeroDialog : public ui::UIDialog, public item::IJumpIndexDialog {
 public:
  ~HeroDialog() override;
  platform::Task<bool> WaitReady() override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void OnUpdate() override;
  void InitComponent() override;
  void JumpIndex(const std::string& index) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroDialog"; }

  void Refresh();
  void SetMasterRedDot();
  void OnClickItem(int index);
  void OpenDetailDialog(int index);
  void OnShowInfo();
  // A tap anywhere on the stage.
  void OnStageClick();

  platform::GTextField* _totalLevel = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _bagBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _masterBtn;
  platform::GButton* _groupBtn = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _handbookBtn;
  widget::SysFuncButton* _embattleBtn = nullptr;
  widget::SysFuncButton* _starHRiseBtn = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _tips = nullptr;
  platform::Controller* _grade = nullptr;
  platform::GButton* _showinfo = nullptr;
  platform::GObject* _info = nullptr;
  platform::GTextField* _maxLevel = nullptr;
  platform::GObject* _bubble = nullptr;
  std::shared_ptr<std::vector<HeroWrapInfo>> _wrapInfos = std::make_shared<std::vector<HeroWrapInfo>>();
  int _visibleFrame = -1;

 private:
  void RenderItem(int index, platform::GObject* item);
  int stageClickId_ = 0;
};

// The money ids the hero screens show: HeroDialogMoneyList, or 2, 4, 7 when it lists none.
std::vector<std::int32_t> HeroDialogMoneyList();

}  // namespace hero
