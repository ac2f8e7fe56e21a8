// The grid room mode's screens: the main screen (level, power, the boss pacing between its
// patrol points, the start and back buttons), the line-up screen (five seats filled from the
// offered heroes, the match button checking the level's smallest line-up), the matchmaking
// screen, which pretends to gather five more players one by one (0.3 to 1 s each) and then opens
// the match, and the in-game screen, which owns the match world and shows its stage, countdown,
// time bar and the joystick (only while the rooms are searched).
//
//   minigame::EvilScreens::RegisterItems();
//   co_await ui::UIHelper::OpenDialog<minigame::EvilMainDialog>();
//   ui::UIHelper::OpenDialog<minigame::EvilMatchDialog>(minigame::EvilMatchParam(false, lineUp)).Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "minigame/gridroom/EvilWorld.h"
#include "platform/engine/Object.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GLoader3D;
class GProgressBar;
class GTextField;
class GTweener;
}  // namespace platform

namespace widget {
class TimeFieldCountDown;
}

namespace config {
class Evil;
}

namespace minigame {

class EvilGroupOperateData;
class EvilHudPanel;
class EvilManager;
class Joystick;

// The matchmaking screen's argument: test mode (launched by id at login, no way back) and the
// line-up, or none (a fresh one is made).
struct EvilMatchParam {
  EvilMatchParam(bool isTestMode, std::shared_ptr<EvilGroupOperateData> groupData)
      : IsTestMode(isTestMode), GroupData(std::move(groupData)) {}
  bool IsTestMode = false;
  std::shared_ptr<EvilGroupOperateData> GroupData;
};

// The in-game screen's argument: the Evil row and one skin per player slot (the player's first).
struct EvilParam {
  EvilParam(std::int32_t id, std::vector<std::string> skins) : ID(id), Skins(std::move(skins)) {}
  std::int32_t ID = 0;
  std::vector<std::string> Skins;
};

struct EvilScreens {
  static constexpr const char* kPackage = "Evil_Entrance";
  // Binds the seat, card, slot and HUD classes to their package items.
  static void RegisterItems();
  // The mode's scene "Evil": its setup makes the mode's manager (and the model-object manager).
  static void RegisterScene();
  // The entrance's opening of the mode: its state from the stored pass level, then the main
  // screen; Join reported once it has opened.
  static platform::Task<> OpenFromEntrance();
  // The launch by id at login (tutorial mode): matchmaking at once, in test mode.
  static void OpenTestMatch();
};

class EvilMainDialog final : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  std::string BindClassName() const override { return "EvilMainDialog"; }
  void Refresh();
  platform::Task<> OnClickBack();
  // One patrol of the boss between the first and last point, the direction toggled for the next.
  void SetBossMoveAnimation();
  void StopBossAnimation();
  bool BossPatrolling() const { return _bossTween != nullptr; }

  platform::GButton* _startBtn = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GTextField* _levelTex = nullptr;
  platform::GTextField* _levelNameTex = nullptr;
  platform::GTextField* _totalLevel = nullptr;
  platform::GTextField* _powerLevel = nullptr;
  platform::GComponent* _head = nullptr;
  platform::GLoader3D* _headIcon = nullptr;
  platform::GLoader3D* _player = nullptr;
  platform::GLoader3D* _door = nullptr;
  platform::GLoader3D* _boss = nullptr;
  std::vector<platform::GObject*> _moveList;
  int _direction = 0;

 private:
  void OnBossArrived(platform::Vector2 end);
  void MoveBoss(platform::Vector2 from, platform::Vector2 to, double delay, std::function<void()> onArrive);
  std::shared_ptr<platform::GTweener> _bossTween;
  std::shared_ptr<platform::GTweener> _doorCall;
};

// A seat of the line-up screen: page 0 occupied, 1 empty.
class EvilGroupHeroComponent final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://Evil_Entrance/EvilGroupHero";
  void ConstructFromResource() override;
  // Without a hero: empty and not touchable; with one a tap on the model calls clickEvent.
  void SetInfo(const hero::HeroWrapInfo* info, std::int32_t powerLevel, std::function<void()> clickEvent);

  platform::Controller* _state = nullptr;
  platform::GLoader3D* _modelLoader = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _level = nullptr;
};

// A card of the line-up screen's list: page 0 not selected, 1 selected.
class EvilGroupCardComponent final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://Evil_Entrance/EvilGroupCard";
  void ConstructFromResource() override;
  void Assign(const hero::HeroWrapInfo& info, bool selected);
  void SetSelected(bool selected);

  platform::Controller* _state = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _level = nullptr;
  hero::HeroWrapInfo _info;
  bool _isSelected = false;
};

class EvilGroupDialog final : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "EvilGroupDialog"; }
  void RefreshLevel();
  void RefreshSeats();
  void RefreshList();
  void OnClickCard(int index);
  void OnClickMatch();
  void TakeOff(std::int32_t seatID);
  const std::shared_ptr<EvilGroupOperateData>& Data() const { return _data; }
  const std::vector<hero::HeroWrapInfo>& WrapInfos() const { return _wrapInfos; }

  platform::GButton* _backBtn = nullptr;
  platform::GButton* _matchBtn = nullptr;
  platform::GTextField* _levelNameTex = nullptr;
  platform::GTextField* _bossNameTex = nullptr;
  platform::GList* _list = nullptr;
  std::vector<EvilGroupHeroComponent*> _heros;
  std::vector<platform::GLoader3D*> _enemies;
  std::shared_ptr<EvilGroupOperateData> _data;
  std::vector<hero::HeroWrapInfo> _wrapInfos;
  // The level shown, the key of its Evil row; the row is looked up on each use, so a reload of the
  // table between the drawing and the match tap is read afresh.
  std::int32_t _level = 0;
  // The level's row as the Evil table holds it now; none when gone.
  const config::Evil* Info() const;
};

// A player slot of the matchmaking screen.
class EvilMatchUserComponent final : public platform::GComponent {
 public:
  static constexpr const char* kUrl = "ui://Evil_Entrance/EvilMatchUser";
  void ConstructFromResource() override;
  void Assign(const std::string& name, const std::string& skin);
  void SetShow();
  void SetReady();
  bool Shown() const;

  platform::Controller* _state = nullptr;
  platform::Controller* _ready = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GLoader3D* _icon = nullptr;
};

class EvilMatchDialog final : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override { OnCreate(args); }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "EvilMatchDialog"; }
  // Marks the game as being opened and opens it at once.
  void Finish();
  bool IsGoto() const { return _isGoto; }
  const std::vector<std::string>& UserSkinNames() const { return _userSkinNames; }

  platform::GButton* _btnBack = nullptr;
  platform::GTextField* _levelNameTex = nullptr;
  platform::GTextField* _bossNameTex = nullptr;
  platform::GTextField* _time = nullptr;
  platform::GLoader3D* _bossIcon = nullptr;
  std::vector<EvilMatchUserComponent*> _users;
  float _countdown = 0;
  std::int32_t _curLevel = 0;
  float _tempTime = 0;
  std::size_t _createIndex = 1;
  bool _isGoto = false;
  bool _isTestMode = false;
  std::shared_ptr<EvilGroupOperateData> _data;
  std::vector<std::string> _userSkinNames;

 private:
  void Init();
  void GotoGame();
  platform::Task<> GotoGameAsync();
};

// The in-game screen: builds the match world on the scene's manager when it opens, runs the
// systems while it shows and stops them when hidden.
class EvilDialog final : public ui::UIDialog {
 public:
  EvilDialog();
  ~EvilDialog() override;
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void ReOpen(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnShow() override;
  void OnHide() override;
  void OnClose() override;
  void OnUpdate() override;
  std::string BindClassName() const override { return "EvilDialog"; }
  const std::shared_ptr<EvilWorld>& World() const { return _world; }
  EvilGameStage DisplayedStage() const { return _stage; }

  platform::Controller* _c1 = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GComponent* _head = nullptr;
  platform::GLoader3D* _headIcon = nullptr;
  std::shared_ptr<Joystick> _joystick;
  std::shared_ptr<widget::TimeFieldCountDown> _cd;
  platform::Ref<EvilManager> _mgr;
  std::shared_ptr<EvilHudPanel> _panel;
  std::shared_ptr<EvilWorld> _world;
  EvilGameStage _stage = EvilGameStage::None;
  std::vector<std::uint8_t> _gridBytes;
  std::int32_t _curLevel = 0;
  std::vector<std::string> _skins;

 private:
  void BuildWorld();
  void SetCamera(bool initPos);
  void ShowStage(EvilGameStage stage);
  void RenderCountdown(platform::GTextField* field, std::int64_t remaining);
};

}  // namespace minigame
