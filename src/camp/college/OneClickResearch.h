// One-click research: raise a skill by several levels at once with every prerequisite those levels
// need, paid with the summed one-click costs and speed-up items that must cover the summed time.
// OneClickResearchDialog picks the target with a slider and confirms; OneClickLearningSuccessDialog
// lists the skills raised, opened from the push that records the research. Both serve the war
// college (OneKeyResearchType::WarCollege) and the home base's research (StudyTech), whose rules
// come through WarCollegeServices and CampServices.
//
//   auto d = co_await ui::UIHelper::OpenDialog<camp::OneClickResearchDialog>("OneClickResearchDialog");
//   if (d) d->Assign(skillId, camp::OneKeyResearchType::WarCollege);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/UnitSlgLimitItem.h"
#include "net/messages/campacademy.pb.h"
#include "net/messages/talent.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace widget {
class IntSlider;
}

namespace camp {

class BuffSimpleItem;
class SlgItemSpeedTip;
class UnitWarCollegeStudyIcon;

enum class OneKeyResearchType : std::int32_t { StudyTech = 0, WarCollege = 1 };

// Registers the skill line for its package item.
void RegisterOneClickCells();

// One skill line: its icon of the mode, name, current and target level.
class UnitQuestCamp : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitQuestCamp"; }
  void Assgin(OneKeyResearchType type, std::int32_t id, std::int32_t toLevel);

  platform::Controller* state = nullptr;
  platform::GComponent* studyCom = nullptr;
  std::shared_ptr<BuffSimpleItem> study;
  UnitWarCollegeStudyIcon* warCollege = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* curLevel = nullptr;
  platform::GTextField* toLevel = nullptr;
};

// The cost cells of a flat list of (item, count) pairs.
class OneClickCostList : public SlgCostList {
 public:
  std::string BindClassName() const override { return "OneClickCostList"; }
  void Assign(std::vector<std::int64_t> levelUpCost);
};

class OneClickResearchDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "OneClickResearchDialog"; }
  // The war college's skill tree, which the slider's range and the lists read.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t id, OneKeyResearchType type);
  void ShowSlider();
  void OnSliderChange();
  void ShowLists();
  void ShowTimeAndItems();
  void ShowLevels();
  void ShowBaseInfo();
  void ShowFastTip();
  // The first building below its needed level shows "BuildingLevelNotEnough" and fails.
  bool CheckBuildings(const std::vector<std::int32_t>& buildings);
  void ClickOneKey();
  // The confirmed research: the request, then the result once its push arrives; closes.
  void Confirm();

  platform::Controller* state = nullptr;
  platform::Controller* timeEnough = nullptr;
  platform::Controller* haveCount = nullptr;
  platform::GList* list = nullptr;
  std::shared_ptr<widget::IntSlider> slider;
  SlgItemSpeedTip* fastTip = nullptr;
  platform::GButton* tipsBtn = nullptr;
  platform::GButton* backBtn = nullptr;
  platform::GButton* oneKeyBtn = nullptr;
  platform::GList* costListControl = nullptr;
  std::shared_ptr<OneClickCostList> costList;
  platform::GTextField* showName = nullptr;
  platform::GTextField* showLevel = nullptr;
  platform::GTextField* showToLevel = nullptr;
  platform::GTextField* needTime = nullptr;
  platform::GTextField* getLevel = nullptr;
  std::shared_ptr<BuffSimpleItem> study;
  UnitWarCollegeStudyIcon* warCollege = nullptr;

  std::int32_t talentId = 0;
  std::int32_t curLevel = 0;
  std::int32_t toLevel = 0;
  std::int32_t fixedMaxLevel = 0;
  OneKeyResearchType curType = OneKeyResearchType::WarCollege;
  bool IsWarCollege() const { return curType == OneKeyResearchType::WarCollege; }
  std::vector<std::int32_t> notHandleSkillList;
  std::vector<std::int32_t> skillList;
  std::vector<std::int32_t> showSkillList;
  std::vector<std::int32_t> buildingList;
  std::vector<std::int64_t> upgradeCostList;
  std::vector<std::int64_t> upgradeCostListFinal;
  std::int64_t oneKeyNeedTime = 0;
  std::vector<pbproto::AccelerateItem> accelerateItemList;
  std::int64_t itemCostTime = 0;
  std::vector<pbproto::CampAcademySkill> skillUpWarCollegeList;
  std::vector<pbproto::TalentInfo> skillUpStudyTechList;

 private:
  platform::GComponent* studyCom_ = nullptr;
};

class OneClickLearningSuccessDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "OneClickLearningSuccessDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // `list`: (skill, level) pairs.
  void Assign(OneKeyResearchType type, std::vector<std::int32_t> list);

  platform::GList* list = nullptr;
  platform::Controller* state = nullptr;
  platform::Controller* quantity = nullptr;
  OneKeyResearchType curType = OneKeyResearchType::WarCollege;
  std::vector<std::int32_t> skillList;
};

}  // namespace camp
