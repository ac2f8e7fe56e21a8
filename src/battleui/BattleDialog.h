// The screen over every real-time battle: the clock, gold and kills, the map
// name, the speed and auto-battle buttons, the race badges of the heroes and
// the map's shown buffs; once the battle has a result (and no revive is
// offered) it opens the result screen of the battle's type, and through that
// screen's exit it leaves the battle: to the next-chapter dialog after a won
// last section of a chapter, to the mode's exit, or home.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<battle::BattleDialog>();
//   dialog->SetWorld(world);                    // the battle manager does it
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/WorldRef.h"
#include "platform/engine/Vector.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class Transition;
class GList;
class GLoader;
class GObject;
class GTextField;
}  // namespace platform

namespace modes {
class RaceAttrColor;
class UnitBuff;
}  // namespace modes

namespace widget {
class ButtonWithRedDot;
}  // namespace widget

namespace battle {

class BattleWorld;
class BossBar;
class BossBarSnake;
class DamageStats;
class GameOverDialog;
class GamePausePanel;
class GuideKunItem;
class LimitDropBtn;
class RevivePanel;
class LevelBar;
class PlayerHudPanel;
class RoundNotice;
class SkillBuildPanel;
class SkillListPanel;
class TowerSkillBuildPanel;
class UltimateListPanel;
class WallSkillPanel;

class BattleDialog : public ui::UIDialog {
 public:
  BattleDialog();
  ~BattleDialog() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BattleDialog"; }
  // Loads the tables the screen and its panels read: SkillShow, VipAddition, SystemUnlock,
  // Map and Npc together, then MapStyle and RegionRedPacket.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;

  void SetWorld(BattleWorld* world);
  BattleWorld* World() const { return _world.Get(); }
  // The result screen's exit: true when the player leaves normally, false to go home.
  void OnExit(bool isOk);
  void SwitchScene();
  void OnChangeSpeed();
  void SetSpeedBtn(std::int32_t index);
  void ClickOpenAttr();
  // The skill-list button: the list over the paused battle while it is undecided.
  void OnShowSkillList();
  // The pause button: the pause panel over the battle while it is undecided.
  void OnGamePause();
  // The damage statistics button: shows or hides the popup.
  void OnClickDamageStats();
  // The chat button: the chat screen on the lobby channel.
  void OnChatClick();
  // The report button: the report dialog.
  void FakeReport();
  // The region red packet cell: the list of drawable packets.
  void OnRedPacketShowClick();
  bool IsOpenedResult() const { return _isOpenedResult; }
  const std::vector<std::int32_t>& BuffList() const { return _buffList; }

  platform::GButton* _speedBtn = nullptr;
  platform::Controller* _speedTip = nullptr;
  platform::GButton* _auto = nullptr;
  platform::GObject* _autoBattleTip = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _timeNum = nullptr;
  platform::GTextField* _goldNum = nullptr;
  platform::GTextField* _killNum = nullptr;
  // The wave text ("round.round").
  platform::GTextField* _roundNum = nullptr;
  // The pause button and its `change` transition (played when the wall collects items).
  platform::GButton* _pauseBtn = nullptr;
  platform::Transition* _pauseChange = nullptr;
  platform::GButton* _dmgStatsBtn = nullptr;
  // The screen flash of a bomb.
  platform::Transition* _bomb = nullptr;
  // The groups fitted to the left and right screen edges when the dialog opens.
  platform::GObject* _left = nullptr;
  platform::GObject* _right = nullptr;
  platform::Controller* _battleType = nullptr;
  platform::Controller* _report = nullptr;
  platform::GButton* _btnGroupAttr = nullptr;
  platform::GList* _bufflist = nullptr;
  std::array<platform::GComponent*, 5> _addComs{};
  std::array<std::shared_ptr<modes::RaceAttrColor>, 5> _attrColors{};
  std::shared_ptr<SkillBuildPanel> _skillBuildPanel;
  std::shared_ptr<PlayerHudPanel> _hud;
  std::shared_ptr<BossBar> _bossBar;
  std::shared_ptr<BossBarSnake> _bossBarSnake;
  std::shared_ptr<LevelBar> _levelBar;
  std::shared_ptr<RoundNotice> _roundNotice;
  DamageStats* _damageStats = nullptr;
  std::shared_ptr<GamePausePanel> _gamePausePanel;
  std::shared_ptr<RevivePanel> _revivePanel;
  std::shared_ptr<SkillListPanel> _skillListPanel;
  platform::GButton* _skillInfoBtn = nullptr;
  std::shared_ptr<UltimateListPanel> _ultimateList;
  std::shared_ptr<WallSkillPanel> _wallskills;
  std::shared_ptr<TowerSkillBuildPanel> _towerSkillBuildPanel;
  // The guide's loaders (hero card, flying reward), the reward's slot and the limited-drop button.
  platform::GLoader* _heroAppearPanel = nullptr;
  platform::GLoader* _kunPanel = nullptr;
  std::shared_ptr<GuideKunItem> _kunItem;
  std::shared_ptr<LimitDropBtn> _limitDropTipBtn;
  platform::Controller* _state = nullptr;
  // The two range strips of a held skill: flat (ground-aimed skills) and reaching.
  platform::GObject* _range1 = nullptr;
  platform::GObject* _range2 = nullptr;
  // The chat entry: a button with a red dot, or the lobby ticker, as the player chose.
  platform::GButton* _btnChat = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _btnChatDot;
  platform::GObject* _chatItem = nullptr;
  // The region red packet cell and the page that shows it.
  platform::Controller* _redPacket = nullptr;
  platform::GObject* _redPacketShow = nullptr;
  platform::GButton* _reportBtn = nullptr;

 private:
  void CheckResult();
  void ShowAttrColor();
  void ShowBuffList();
  void SetAutoBtn();
  void SetChatBtn();
  void RefreshRegionRedPacketShow();
  void UpdateStatusBar();
  // The level bar and the boss bars, every frame (their tweens chase the real values).
  void UpdateBars();
  // The range of the skill named by the battle's showRangeUID, every frame.
  void UpdateSkillRange();
  // Shows one strip from the bottom edge of the screen to `range` world units beyond `worldPos`.
  void ShowSkillRange(platform::Vector3 worldPos, float range, bool flat);
  void HideSkillRange();
  // The battle-start notice, the boss and enemy alerts, the bomb flash and the wave countdown.
  void UpdateNotifications();
  platform::Task<> OpenNotice(std::int32_t noticeType);
  void OnAutoClick();
  // Opens the auto-battle dialog over this battle when auto battle is unlocked.
  platform::Task<> OpenAutoBattleDialog();
  void RenderBuff(int index, platform::GObject* cell);
  std::vector<std::int32_t> HeroIds() const;
  bool InGuideBattle() const;

  WorldRef _world;
  platform::Controller* _speedState = nullptr;
  platform::Controller* _autoController = nullptr;
  bool _isOpenedResult = false;
  // The result screen this battle opened (held, closed or not, until the battle's screen is given
  // another battle or closes), and whether its way out was asked: a screen of the root layer
  // opened over the battle (a combat a push started) closes every pop-up, the result screen among
  // them, and the battle then opens it again instead of staying without a way out.
  std::shared_ptr<GameOverDialog> _result;
  bool _exitAsked = false;
  bool ResultTakenByAnotherScreen() const;
  // The battle's scene is being left: a second way out (a second tap on the closing warning box)
  // leaves no second time.
  bool _leaving = false;
  std::int32_t _intGameTime = -1;
  std::vector<std::int32_t> _buffList;
  std::map<platform::GObject*, std::shared_ptr<modes::UnitBuff>> _buffCells;
  std::weak_ptr<modes::UnitBuff> _curShowItem;  // the buff cell shown open, gone with its cell
  // A notice dialog is up: no other notice, flash or countdown until it has finished.
  bool _showingNotice = false;
  bool _showedStart = false;
  // The dialogs alive, by serial number: a notice's finish finds its dialog here.
  static std::map<std::uint64_t, BattleDialog*>& LiveDialogs();
  static std::uint64_t NextSerial();
  std::uint64_t _serial = 0;
};

}  // namespace battle
