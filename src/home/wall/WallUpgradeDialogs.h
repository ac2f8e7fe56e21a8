// The wall's level and grade upgrade: the main screen (WallSkinUpgradeDialog: the worn skin,
// the level, the attribute totals of the level and grade, the grade track of WallSkinUpItem
// cells, the three skill slots and the next step's cost; the level-up request) and, at the
// grade's level cap, the grade-up confirmation (WallSkinGradeUpTip). Both send only wall
// requests; the screen redraws from the wall node except while the grade-up notice is up.
//
//   ui::UIHelper::OpenDialog<home::WallSkinUpgradeDialog>("WallSkinUpgradeDialog").Forget();
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "home/wall/WallHelper.h"
#include "home/wall/WallInfoDialogs.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace config {
class WallGrade;
class WallLevel;
class WallSkin;
}  // namespace config
namespace hero {
class UnitQualityLabel;
}
namespace platform {
class TimerHandle;
}
namespace widget {
class ButtonWithRedDot;
class CommonCostList;
class IconLoader;
class MoneyResWidget;
}  // namespace widget

namespace home {

class SkillBtn;
class WallRefactorBtn;

// One grade of the track: attained (page 0) or ahead (page 1), its title and text.
class WallSkinUpItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "WallSkinUpItem"; }
  std::string BindClassName() const override { return "WallSkinUpItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  // A grade shown as ahead that is now attained flashes once.
  void Assign(const config::WallGrade& grade);

  platform::Controller* _state = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GLoader3D* _light = nullptr;
  int effectsPlayed = 0;

 private:
  std::shared_ptr<platform::TimerHandle> _hideLight;
};

class WallSkinUpgradeDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "WallSkinUpgradeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void Show();
  // The level-up, or at the level cap the grade-up tip; the first lacking cost item's source.
  void OnUpgrade();
  // Slot n (1 to 3): the skill selection on the player's wall, or the tip without skills.
  void OnSkillSlot(std::int32_t slot);

  platform::GComponent* _widget = nullptr;
  platform::Controller* _max = nullptr;
  platform::Controller* _isGrade = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _level = nullptr;
  std::shared_ptr<widget::IconLoader> _wallLoader;
  std::shared_ptr<WallRefactorBtn> _refactorBtn;
  hero::UnitQualityLabel* _rank = nullptr;
  std::shared_ptr<SkillBtn> _skill1;
  std::shared_ptr<SkillBtn> _skill2;
  std::shared_ptr<SkillBtn> _skill3;
  platform::GList* _attrList = nullptr;
  platform::GList* _upList = nullptr;
  std::shared_ptr<widget::CommonCostList> _costList;
  std::shared_ptr<widget::ButtonWithRedDot> _upBtn;
  platform::GButton* _helpBtn = nullptr;
  platform::GLoader3D* _lvup = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;

  std::array<SkillBtn*, 3> _skills{};
  std::int32_t _curWallId = 0;
  const config::WallSkin* _curWallSkin = nullptr;
  std::int32_t _curLevel = 0;
  std::int32_t _curGrade = 0;
  std::int32_t _gradeMaxLevel = 0;
  std::vector<const config::WallLevel*> _wallLevels;
  // The grades whose rows carry a text, in table order, made when the screen opens; the grade
  // track looks each row up by grade when it draws it, so a reload is read afresh.
  std::vector<std::int32_t> _wallBuffLevels;
  std::vector<player::AttriAdd> _attrDataList;
  const config::WallGrade* _curGradeTable = nullptr;
  const config::WallGrade* _nextGradeTable = nullptr;
  int levelUpEffects = 0;

  // The row of the level after the wall's, looked up on each use: a tap after a reload pays the
  // new load's cost, and does nothing when the reload took the row away.
  const config::WallLevel* NextWallLevel() const;

 private:
  void ChooseMoney();
  std::vector<WallSkillWarp> _warps;
  std::shared_ptr<platform::TimerHandle> _hideLvup;
};

class WallSkinGradeUpTip : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "WallSkinGradeUpTip"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }
  void Show();
  // The first lacking cost item's source, else the grade-up request and the tip closes.
  void OnGradeUp();

  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<widget::IconLoader> _wallLoader;
  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<widget::CommonCostList> _costList;
  platform::Controller* _noDesc = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _getBtn;
  std::shared_ptr<WallRefactorBtn> _refactorBtn;

  std::int32_t _curWallId = 0;
  std::int32_t _curGrade = 0;
  const config::WallSkin* _curWallSkin = nullptr;
  const config::WallGrade* _curGradeTable = nullptr;
  std::vector<StarUpData> _attrDatas;

  // The row of the grade after the wall's, looked up on each use as the upgrade screen's next level.
  const config::WallGrade* NextGrade() const;
};

}  // namespace home
