// The daily dungeon screens: DailyDungeonDialog lists every dungeon
// (DailyDungeonItem cells), counts down to the daily reset and sweeps all
// dungeons at once; DailyDungeonDetailDialog shows one dungeon level by level,
// challenges and sweeps and shows the auto-challenge countdown on its challenge
// button; SweepAllDialog and SweepConfirmDialog confirm sweeps. Every state
// comes from DailyDungeonData; requests go through DailyDungeonHelper::Sweep
// and BattleHelper::ReqStartBattle.
//
//   auto detail = co_await ui::UIHelper::OpenDialog<modes::DailyDungeonDetailDialog>();
//   if (detail) detail->Assign(agent.Get<modes::DailyDungeonData>().GetModel(3));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/modes/BattleSettingServices.h"
#include "config/ItemEntity.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GList;
class GLoader;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}

namespace modes {

class DailyDungeonData;
class DailyDungeonModel;

// One dungeon in the list. The factory creates it, BindFields fills its control pointers, and
// Assign may then run any number of times as the list is refreshed.
class DailyDungeonItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DailyDungeonItem"; }
  void Assign(DailyDungeonModel& model);
  // Runs on a tap of _btnEntry and does nothing until Assign has set a model.
  void OnEntry();
  // The level the cell shows.
  std::int32_t ShownLevel() const { return _shownLevel; }

  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtTimes = nullptr;
  platform::GTextField* _txtLevel = nullptr;
  platform::GTextField* _txtLockDesc = nullptr;
  platform::GTextField* _challengeTimes = nullptr;
  platform::GList* _list = nullptr;
  platform::GLoader* _imgPoster = nullptr;
  // Page 0 is locked, 1 unlocked with no level passed, 2 some levels passed, 3 the top level
  // passed.
  platform::Controller* _state = nullptr;
  platform::Controller* _page = nullptr;
  // Page 1 when no challenge is left, else 0.
  platform::Controller* _haveCount = nullptr;
  platform::GButton* _btnEntry = nullptr;
  platform::Controller* _redDot = nullptr;
  std::vector<config::ItemEntity> _awards;
  // Not owned; the model has to outlive its use by the cell.
  DailyDungeonModel* _model = nullptr;

 private:
  // Stays 0 until the first Assign, then is at least 1.
  std::int32_t _shownLevel = 0;
  // True once the entry button has its handler.
  bool _wired = false;
};

// Holds the models sorted by id, and one cell is drawn for each of them. OnOpen takes them from
// the data, and OnUpdate redraws when that data turns dirty.
class DailyDungeonDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "DailyDungeonDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  // Updates the formation button, the sweep page, the cells and the countdown, but does not
  // collect the models again.
  void Refresh();
  void SweepAll();

  platform::GButton* _btnBack = nullptr;
  platform::GButton* _btnSweep = nullptr;
  platform::GButton* _btnFormation = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _txtCountdown;
  platform::GList* _list = nullptr;
  // Page 1 when at least one dungeon has its sweep unlocked, else 0.
  platform::Controller* _state = nullptr;
  // Null until OnOpen runs, and still null after it if there is no data; the methods test for
  // that.
  DailyDungeonData* _dailyDungeonData = nullptr;
  std::vector<DailyDungeonModel*> _dungeons;
};

// One award in the detail dialog, with a mark for first-clear awards.
class DailyDungeonAwardItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DailyDungeonAwardItem"; }
  void Assign(const config::ItemEntity& entity, bool firstPassed);

  platform::GComponent* _unitItem = nullptr;
  platform::Controller* _state = nullptr;
};

// Moves between two levels at most, the passed one and the one after it, and keeps its place in
// _currentLevel. Assign must run before the buttons have an effect. The battle interface lets
// battle code reopen it by dungeon id.
class DailyDungeonDetailDialog : public ui::UIDialog, public battle::IDailyDungeonDetailDialog {
 public:
  // The way back from a daily dungeon battle: the dungeon's model from the node.
  void AssignDungeon(std::int32_t dungeonId) override;
  std::string BindClassName() const override { return "DailyDungeonDetailDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Assign(DailyDungeonModel& model);
  // Only stores the level; the page shows it at the next Redraw.
  void SetLevel(std::int32_t level) { _currentLevel = level; }
  void Redraw();
  // Called on each update; it starts the challenge at most once for each Assign.
  void AutoChallengeStep();
  void Challenge();
  void OnAutoChanged();
  void Previous();
  void Next();
  void OpenLineUp();
  void Sweep();

  // The component that holds the controls; InitComponent binds the fields a second time inside it.
  platform::GComponent* _widget = nullptr;
  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtLevel = nullptr;
  platform::GTextField* _txtTimes = nullptr;
  platform::GTextField* _txtCondition = nullptr;
  platform::GTextField* _challengeTimes = nullptr;
  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnPrevious = nullptr;
  platform::GButton* _btnNext = nullptr;
  platform::GButton* _btnSweep = nullptr;
  platform::GButton* _btnChallenge = nullptr;
  platform::GButton* _btnHeroGroup = nullptr;
  platform::GButton* _btnAuto = nullptr;
  // Page 0 when no level is passed, 1 when the shown level is above the passed one, 2 when it is
  // passed.
  platform::Controller* _state = nullptr;
  platform::Controller* _condition = nullptr;
  platform::Controller* _challenge = nullptr;
  platform::Controller* _showChallenge = nullptr;
  platform::GList* _listAwards = nullptr;
  // These two controllers live inside the sweep and challenge buttons, so InitComponent looks them
  // up there and they are not part of DescribeFields.
  platform::Controller* _redDot = nullptr;
  platform::Controller* _redDotChallenge = nullptr;
  std::string _challengeTitle;
  // Fetched again by Assign. While it is null the countdown does not run.
  DailyDungeonData* _data = nullptr;
  DailyDungeonModel* _model = nullptr;
  // The level on the page. Previous and Next change it only within the allowed range and redraw at
  // once.
  std::int32_t _currentLevel = 0;
  // Set when a battle request is sent and cleared by Assign. It blocks a second automatic start
  // and keeps auto-challenge on when the dialog closes.
  bool _clickedChallenge = false;
  // Sweep awards or first-clear awards, depending on the shown level; Redraw replaces them and the
  // list renderer reads them.
  std::vector<config::ItemEntity> _awards;

 private:
  // Turns auto-challenge off and shows the result on the toggle.
  void AutoOff();
};

// One dungeon in the sweep-all list, shown with the awards of its passed level.
class SweepAllItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SweepAllItem"; }
  void Assign(DailyDungeonModel& model);

  platform::GTextField* _txtName = nullptr;
  platform::GTextField* _txtLevel = nullptr;
  platform::GList* _list = nullptr;
  std::vector<config::ItemEntity> _awards;
};

// Works on ids alone. Closing it by the button or the mask sends nothing; only Sweep makes the
// request.
class SweepAllDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SweepAllDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(std::vector<std::int32_t> ids);
  void Sweep();

  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnSweep = nullptr;
  platform::GList* _list = nullptr;
  // Kept sorted in ascending order by Assign; the list and the request both use it as it is.
  std::vector<std::int32_t> _listData;
};

// Confirms the sweep of a single dungeon. It opens from a list cell at the top level and from the
// detail dialog when the level shown is not the passed one.
class SweepConfirmDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SweepConfirmDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void Assign(DailyDungeonModel& model);
  void Sweep();

  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnSweep = nullptr;
  platform::GList* _list = nullptr;
  // Null until Assign; Sweep then sends nothing.
  DailyDungeonModel* _model = nullptr;
  std::vector<config::ItemEntity> _awards;
};

}  // namespace modes
