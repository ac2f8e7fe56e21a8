// The battle screen's own value displays: the staged boss HP bar, the clan
// boss's damage bar of the snake battle, the wall's experience bar, the
// next-wave countdown and the damage statistics popup with its hero rows.
// The battle screen decides when and with which values each is driven.
//
//   _bossBar->SetProgress(boss.actor.hp.percent(), true);   // every frame
//   _damageStats->Init(world); _damageStats->Show();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/core/WorldRef.h"
#include "ui/UIObjectWrap.h"
#include "widget/PopupWindow.h"

namespace platform {
class Controller;
class GButton;
class GImage;
class GList;
class GProgressBar;
class GTextField;
class GTweener;
class Transition;
}  // namespace platform

namespace config {
class ClanBossAward;
}

namespace battle {

class UnitClanBossAwardPreview;

class BattleWorld;

// The boss's HP share as a stack of coloured bars: "x{n}" stages left below the current one.
class BossBar : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // The running tween writes into this bar: it stops with it.
  ~BossBar() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BossBar"; }
  void InitComponent() override;
  void Reset();
  // Tweens the shown value from the last one to `value` (the flag has no effect).
  void SetProgress(float value, bool showChangeFx);
  void SetValue(float v);

  platform::Transition* change = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* num = nullptr;
  platform::GProgressBar* bar = nullptr;
  platform::Controller* color = nullptr;
  platform::GObject* bg = nullptr;
  std::int32_t _colorLoop = 5;
  std::int32_t _cfgTotalStage = 1;
  float _perStage = 1;
  float _toValue = -1;
  float _lastValue = 1;
  std::int32_t _lastIndex = 0;
  // The colour `bg` took when the last stage came to lie beneath (empty before).
  std::string bgColor;

 private:
  std::shared_ptr<platform::GTweener> _tween;
};

// The clan boss's damage towards the next award, restarting at each award.
class BossBarSnake : public ui::UIObjectWrap<platform::GComponent> {
 public:
  ~BossBarSnake() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BossBarSnake"; }
  void InitComponent() override;
  void SetProgress(float value);
  void SetValue(float value);
  // The target award goes into the preview while it is shown.
  void RefreshBox(const config::ClanBossAward* award);
  // The box opens or closes the award preview.
  void OnClickBox();

  platform::GTextField* name = nullptr;
  platform::GTextField* num = nullptr;
  platform::GTextField* count = nullptr;
  UnitClanBossAwardPreview* _awardPreview = nullptr;
  platform::GButton* _btnBox = nullptr;
  platform::GProgressBar* bar = nullptr;
  platform::Controller* color = nullptr;
  platform::Controller* change = nullptr;

 private:
  std::shared_ptr<platform::GTweener> _tween;
};

// The wall's experience bar.
class LevelBar : public ui::UIObjectWrap<platform::GProgressBar> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "LevelBar"; }
  void InitComponent() override;
  void SetFull();
  void SetProgress(float value, bool showChangeFx);

  platform::Transition* full = nullptr;
  platform::Transition* change = nullptr;
  platform::Controller* state = nullptr;
};

// The seconds before the next wave, shown for the last BattleRoundNoticeTime seconds.
class RoundNotice : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RoundNotice"; }
  void Reset();
  void Show(std::int32_t countDown);

  platform::Controller* state = nullptr;
  platform::Transition* show = nullptr;
  std::int32_t lastCountDown = 0;
};

// One hero's row of the damage statistics ("ui://Battle/UnitRoleInjury").
class UnitRoleInjury : public platform::GComponent, public ui::IBindable {
 public:
  static void RegisterAll();
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitRoleInjury"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitRoleInjury"; }
  void Assign(std::int32_t heroId, double percent, double value, double progessValue, BattleWorld* world);

  platform::GTextField* _name = nullptr;
  platform::GTextField* _damage = nullptr;
  platform::GTextField* _percent = nullptr;
  platform::GProgressBar* _bar = nullptr;
};

// The damage each hero of the battle dealt to enemies, refreshed every 3 s of server time while shown.
class DamageStats : public widget::PopupWindow, public ui::IBindable {
 public:
  static void RegisterAll();
  void ConstructFromResource() override;
  const char* TypeName() const override { return "DamageStats"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DamageStats"; }
  void Update() override;

  void Init(BattleWorld* world);
  void Show() { IsShow = true; }
  void Hide() { IsShow = false; }
  void Refresh();
  void HandleData();
  void RenderItem(int index, platform::GObject* cell);

  platform::GList* _list = nullptr;
  bool IsShow = false;
  double _lastRefreshTime = 0;
  // Hero id, share of the total, share of the best, damage; largest first.
  std::vector<std::tuple<std::int32_t, double, double, double>> _infos;

 private:
  WorldRef _world;
};

}  // namespace battle
