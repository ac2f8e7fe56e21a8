// The cooking contest's page: the current match window with its countdowns, the seats with the
// dishes entered so far, a picker to enter the player's finished dishes and the way to the
// player's records. A decided match in which the player had a dish is replayed on the seats round
// by round after a three-second countdown, then its ranking opens. Every outcome is the server's;
// the page asks for the state, enters dishes and asks for a match's bouts.
//
//   ui::UIHelper::OpenDialog<activity::StadiumDialog>("StadiumDialog", std::any(actParam)).Forget();
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "net/messages/cooking.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityDish;
class ActivitySeason;
}  // namespace config
namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class TimeFieldCountDown;
}  // namespace widget

namespace activity {

class CuisineMatchData;

// One seat: the entered dish's icon, whether it is the player's, and the replay's lit or greyed look.
class StadiumItem : public platform::GComponent, public ui::IBindable {
 public:
  // How long the winner's and loser's effects play.
  static constexpr double kEffectSeconds = 0.6;

  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  const char* TypeName() const override { return "StadiumItem"; }
  std::string BindClassName() const override { return "StadiumItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // With a row: its icon, shown; without: hidden.
  void Assign(const config::ActivityDish* info);
  void IsMe(bool isme);
  // 0 plain, 1 won (the light effect once), 2 lost (the grey effect once); negative: nothing.
  void SetState(std::int32_t state);

  platform::GLoader* _icon = nullptr;
  platform::GLoader3D* _light = nullptr;
  platform::GLoader3D* _grey = nullptr;
  platform::Controller* _isMe = nullptr;
  platform::Controller* _state = nullptr;
  // How often each effect was started (the effects leave no other trace headless).
  int _lightPlays = 0;
  int _greyPlays = 0;
};

// The countdown shown before a replay; its package plays it.
class CountdownDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "CountdownDialog"; }
};

class StadiumDialog : public ui::UIDialog {
 public:
  // One row of the picker: a finished dish, or one already seated in the match.
  struct dishinfo {
    pbproto::DishInfo info;
    bool isSelect = false;
  };
  // The countdown before a replay, in milliseconds of game time.
  static constexpr int kCountdownMs = 3000;

  std::string BindClassName() const override { return "StadiumDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnHide() override;
  void OnUpdate() override;

  bool startShow() const { return _startShow; }
  void startShow(bool value);

  void Refresh();
  void ShowTime();
  void ShowPlayer();
  void ShowDish();
  void ShowTips();
  void CloseTips();
  void UpDish();
  void ShowRecord();
  void StartCallMatch();
  void StartCallRecord();
  platform::Task<> ShowAni();

  platform::GComponent* _widget = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _raise = nullptr;
  platform::Controller* _tips = nullptr;
  platform::Controller* _showresult = nullptr;
  platform::GButton* _help = nullptr;
  platform::GButton* _join = nullptr;
  platform::GButton* _up = nullptr;
  platform::GButton* _closetip = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _collection;
  platform::GList* _list = nullptr;
  platform::GTextField* _index = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _num = nullptr;
  platform::GTextField* _times = nullptr;
  platform::GTextField* _score = nullptr;
  platform::GTextField* _score2 = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::shared_ptr<widget::TimeFieldCountDown> _nextTime;

  std::map<std::int32_t, StadiumItem*> _itemDic;
  std::vector<pbproto::CookPlayerInfo> _MeInEntrant;
  std::vector<dishinfo> dishData;
  // The picked dishes, by the Uid of their row.
  std::vector<pbproto::DishInfo> chooseData;
  CuisineMatchData* _data = nullptr;
  // The page's season row as the season table holds it now (none when gone): read on each use, so
  // the dishes, the help and the requests follow a reload of the season's tables.
  const config::ActivitySeason* Season() const;
  ActParam _actParam;
  float FlyInterval = 1.0f;
  // How many replays reached their ranking (tests read the replay's end).
  int _replays = 0;

 private:
  void SetTabBarVisible(bool visible);
  const config::ActivityDish* Dish(std::int32_t id) const;
  bool _startShow = false;
};

}  // namespace activity
