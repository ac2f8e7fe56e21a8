// The two dialogs around one research: the start confirmation (SlgBuildingWarCollegeUpgradeDialog:
// the skill cell, the effect now and next, the level and score gain, the cost and effective time,
// the learn button) and the result (SlgBuildingWarCollegeSuccessDialog: the effect and gain before
// and after, for a war-college skill or a home talent), with their small cells UnitWarCollegeEffect
// and UnitWarCollegePromote. The result opens from the push that records the research
// (WarCollegeResultWatch), so that a refused collect never shows as a success.
//
//   auto up = co_await ui::UIHelper::OpenDialog<camp::SlgBuildingWarCollegeUpgradeDialog>(
//       "SlgBuildingWarCollegeUpgradeDialog");
//   if (up) up->Assign(skillId);
//   camp::WarCollegeResultWatch::CollectAndExpect(agent, skillId);   // sends the collect
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameAgentBase.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class Talent;
}
namespace platform {
class Controller;
}
namespace widget {
class MoneyResWidget;
}

namespace camp {

class SlgCostList;
class WarCollegeBuffCamp;

// Registers the effect and gain cells for their package items.
void RegisterWarCollegeResearchCells();
// The home talent's row of a level (the home research's table); null without one.
const config::Talent* HomeTalentRow(std::int32_t talentId, std::int32_t level);
// At the first (item, count) pair the player owns fewer of, opens that item's source dialog and
// answers true; false when every cost is covered.
bool OpenSourceOfShortCost(core::GameAgentBase& agent, const std::vector<std::int64_t>& cost);
// Opens the time-effect dialog on a research time at study rate 1 (its `pos` 0 for the skill bar,
// 1 for the confirmation).
void OpenResearchTimeDetail(std::int32_t costTime, std::int32_t pos);
// The currencies the war-college screens show (SlgBuildingWarCollegeMoneyList; 921, 920 and 2 when unset).
std::vector<std::int32_t> WarCollegeMoneyList();

class UnitWarCollegeEffect : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitWarCollegeEffect"; }
  void SetTextShow(bool showNext);
  // The Desc of the level's row (war college, or the home talent), else "WarCollegeNoLevelText".
  void Assign(std::int32_t id, std::int32_t level, bool isWarCollege);

  platform::GTextField* desc = nullptr;
  platform::Controller* textShow = nullptr;
};

class UnitWarCollegePromote : public platform::GComponent, public ui::IBindable {
 public:
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitWarCollegePromote"; }
  // Index 0 the level, 1 the study score; other indexes have no caption.
  void Assign(std::int32_t index, std::int64_t cur, std::int64_t next);

  platform::GTextField* name = nullptr;
  platform::GTextField* value1 = nullptr;
  platform::GTextField* value2 = nullptr;
};

// Gain rows (before, after) of the level and, for the war college, the score.
std::vector<std::pair<std::int64_t, std::int64_t>> WarCollegeGainRows(std::int32_t id, std::int32_t level, bool isWarCollege);

class SlgBuildingWarCollegeUpgradeDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingWarCollegeUpgradeDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  void Assign(std::int32_t id);
  // The first short cost item opens its source; otherwise the start request, and the dialog closes.
  void Learn();
  void Detail();

  platform::GList* costList = nullptr;
  platform::GButton* btnLearn = nullptr;
  platform::GButton* detailBtn = nullptr;
  platform::GButton* backBtn = nullptr;
  platform::GTextField* costTime = nullptr;
  std::shared_ptr<widget::MoneyResWidget> money;
  WarCollegeBuffCamp* buffCamp = nullptr;
  platform::GList* upList = nullptr;
  UnitWarCollegeEffect* effect1 = nullptr;
  UnitWarCollegeEffect* effect2 = nullptr;

  std::int32_t curLearningId = 0;
  std::vector<std::int64_t> _levelUpCost;

 private:
  std::shared_ptr<SlgCostList> costs_;
  std::vector<std::pair<std::int64_t, std::int64_t>> gains_;
};

class SlgBuildingWarCollegeSuccessDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgBuildingWarCollegeSuccessDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  // The player's current level is the level before the research (opened before the collect).
  void Assign(std::int32_t id, bool isWarCollege);
  // The level before the research given: opened from the push that raised it.
  void Assign(std::int32_t id, bool isWarCollege, std::int32_t levelBefore);

  WarCollegeBuffCamp* buffCamp = nullptr;
  platform::GObject* studyBuffCamp = nullptr;
  platform::GList* upList = nullptr;
  UnitWarCollegeEffect* effect1 = nullptr;
  UnitWarCollegeEffect* effect2 = nullptr;
  platform::Controller* isWarCollegeCtrl = nullptr;

  bool isWarCollege = true;
  std::int32_t curLearningId = 0;

 private:
  void AssignCell();
  std::vector<std::pair<std::int64_t, std::int64_t>> gains_;
};

// Opens a research's result from the push that records it, not as the request leaves (a refused
// request would otherwise show as a success). A newer expectation replaces an older one; one that
// no push meets within kWaitSeconds of server time is given up.
class WarCollegeResultWatch {
 public:
  static constexpr std::int64_t kWaitSeconds = 60;
  // Sends the collect of the finished research (reqType 2) and expects its result: the skill's
  // level above the level it has now.
  static void CollectAndExpect(core::GameAgentBase& agent, std::int32_t skillId);
  // Runs `open` in the first frame in which `arrived` holds.
  static void Expect(std::function<bool()> arrived, std::function<void()> open);
  static void Clear();
  static bool Pending();
};

}  // namespace camp
