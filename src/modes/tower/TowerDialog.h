// The trial tower's screen: a window of five floors (climbing one floor after
// a floor was cleared, once, however many were gained), the award nodes of the
// chapter being climbed, the hearts with their recovery countdown, the top-three
// ranking and the auto-challenge toggle with the countdown that fires the next
// floor; a tap anywhere else stops auto-challenge.
//
//   co_await ui::UIHelper::OpenDialog<modes::TowerDialog>();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GTextField;
class Transition;
}  // namespace platform

namespace widget {
class CountDownButton;
class TimeFieldCountDown;
}  // namespace widget

namespace modes {

class TowerData;
class TowerRankComponent;

// One floor of the tower.
class TowerItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerItem"; }
  // The reward cell the floor's award list shows (an item with a received mark).
  static constexpr const char* kAwardCellUrl = "ui://Tower/Unit_Award";
  void Assign(std::int32_t id);
  // The island tap, by the floor's state.
  void OnClickIcon();

  platform::Controller* _pos = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _buildName = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GLoader* _icon = nullptr;
  std::int32_t _id = 0;
  std::vector<std::int32_t> _awardList;
};

// One award node of the chapter being climbed.
class TowerChapterItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerChapterItem"; }
  // The node's TrailState page; 1 (claimable) plays the award transition without end.
  void Assign(std::int32_t state);

  platform::Controller* _state = nullptr;
  platform::Transition* _award = nullptr;
  std::int32_t floor = 0;
};

// One heart of the tower package: page 1 with a heart, 0 without.
class TowerHeart : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerHeart"; }
  void Assign(bool hasHp);
  // Selects the page of the kept flag again.
  void Show();

  platform::Controller* _state = nullptr;
  bool _hasHp = false;
};

// The top marker of a chapter's award nodes: one page per place.
class TowerChapterTopItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerChapterTopItem"; }
  void Assign(int index);

  platform::Controller* _state = nullptr;
};

class TowerDialog : public ui::UIDialog {
 public:
  static constexpr std::int32_t ConsumeId = 2001;
  // The TrialId seen at the last refresh, shared by every tower screen for the process.
  static inline std::int32_t _currentAwardId = -1;

  ~TowerDialog() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TowerDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClose() override;
  void OnClickMask() override { Close(); }

  void Refresh();
  void OnAutoToggle();
  void BreakAuto(platform::GObject* touched);
  void OnClickAward();
  void OnClickDaily();
  void OnClickBuyHeart();
  void OnClickChapter(std::int32_t floor);
  const std::vector<std::int32_t>& Levels() const { return _levels; }
  const std::vector<std::int32_t>& Chapters() const { return _chapters; }

  platform::Controller* _showtime = nullptr;
  platform::GButton* _infoBtn = nullptr;
  platform::GButton* _startBtn = nullptr;
  platform::GButton* _dailyAwardBtn = nullptr;
  platform::GButton* _formation = nullptr;
  std::shared_ptr<widget::CountDownButton> _giftBtn;
  platform::GButton* _buypsbtn = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _pstime;
  platform::GTextField* _ps = nullptr;
  platform::GButton* _btnAuto = nullptr;
  platform::GTextField* _autoTime = nullptr;
  platform::Controller* _autoState = nullptr;
  platform::GButton* _TowerPrivilege = nullptr;
  platform::GButton* _TowerVIPCard = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _awardBtn = nullptr;
  platform::GList* _chapterList = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<TowerRankComponent> _rank;
  platform::Transition* _moveTower = nullptr;
  platform::Transition* _reset = nullptr;
  platform::Transition* _final = nullptr;
  bool _needPlay = false;

 private:
  void DrawHearts();
  void DrawButtons();
  // The trial-pass and tower-card buttons, redrawn also when the pass or card node changes.
  void DrawPassAndCard();
  void DrawGift();
  // The player-value, month-card or battle-pass node changed in this frame.
  static bool SideNodesChanged();
  void DrawChapters();
  void SetAuto(bool selected, bool autoBuy);
  void TryFire();
  platform::Task<> PlayClimb();

  TowerData* _data = nullptr;
  std::vector<std::int32_t> _levels;
  std::vector<std::int32_t> _chapters;
  int _stageTouch = 0;
};

}  // namespace modes
