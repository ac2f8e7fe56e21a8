// The 2048 play screen: the board of the selected cost (1 or 4) as carrot views on sixteen grid
// cells, the scores, the stamina with its recovery countdown and the activity and day countdowns,
// with buttons to switch boards, reshuffle, erase one carrot, open the score board and the book,
// and show the help and the stamina items. A swipe slides and merges the views at once and sends
// the result; every board push of Carrot2048Data then replaces the local result.
//
//   ui::UIHelper::OpenDialog<activity::Carrot2048MainPlayDialog>("Carrot2048MainPlayDialog", std::any(actParam)).Forget();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/board/game2048/Carrot2048Data.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class ActivityParameterTable;
class ActivitySeason;
}  // namespace config
namespace platform {
class Controller;
class GTweener;
class SwipeGesture;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
}

namespace activity {

class Unit_PowerTip;
class Carrot2048;

// The reshuffle and erase items (ItemDefine of the wire).
inline constexpr std::int32_t kGame2048ResetTileItem = 2517;
inline constexpr std::int32_t kGame2048RemoveTileItem = 2518;

enum class PlayMode : std::int32_t { Play = 0, Erase = 1, Final = 2 };
enum class Movement : std::int32_t { None = -1, OnMove = 0, Idle = 2 };

// The component of one carrot ("Unit_Square2"): its picture, level text, box mark, erase page and
// the up and vanish effects; a tap erases it while the screen is in erase mode.
class CarrotMainPlayItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1027_Space2048/Unit_Square2";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "CarrotMainPlayItem"; }
  std::string BindClassName() const override { return "CarrotMainPlayItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  // The look of level id of the season's Activity2048 table for the view.
  void Assign(std::int32_t id, std::int32_t seasonId, Carrot2048* view);
  void RefreshPlayMode(PlayMode mode);
  void PlayUpVfx();
  // In erase mode with an erase left: the carrot vanishes, then the server is told and the view
  // leaves the board.
  void ClickToErase();
  void Reset();

  platform::GComponent* _item = nullptr;
  platform::GObject* _background = nullptr;
  platform::GLoader* _icon = nullptr;
  platform::Controller* _box = nullptr;
  platform::Controller* _erase = nullptr;
  platform::GTextField* _text = nullptr;
  platform::GLoader3D* _upVfx = nullptr;
  platform::GLoader3D* _disVfx = nullptr;
  Carrot2048* _info = nullptr;
  // How often each effect was started (the effects leave no other trace).
  int _upVfxPlays = 0;
  int _disVfxPlays = 0;
};

// One carrot on the board: its cell, level and box, whether it slides, and its component.
class Carrot2048 : public std::enable_shared_from_this<Carrot2048> {
 public:
  explicit Carrot2048(std::function<void(Carrot2048*)> removeFun);

  // Nothing for a level above Carrot2048MaxLevel (the view keeps its look).
  void Parse(std::int32_t index, std::int32_t id, std::int32_t seasonId, bool box);
  // One level up, with the box mark and the up effect.
  void UpLevel();
  void RefreshPlayState(PlayMode mode);
  // Hidden, emptied and back in the pool.
  void Dispose();

  std::shared_ptr<CarrotMainPlayItem> Comp;
  std::int32_t Index = -1;
  std::int32_t Id = -1;
  bool Box = false;
  std::int32_t SeasonId = 0;
  Movement Type = Movement::Idle;
  PlayMode playMode = PlayMode::Play;
  std::function<void(Carrot2048*)> RemoveFun;
};

// The idle carrot views: one per cell is made when the screen is built.
class CarrotPool {
 public:
  static void Init(int size, const std::function<void(Carrot2048*)>& remove);
  // The last idle view; none when all are in use.
  static std::shared_ptr<Carrot2048> Get();
  static void Return(std::shared_ptr<Carrot2048> view);
  // Disposes every idle view's component and empties the pool.
  static void Dispose();
  static std::size_t Count();
};

// A button showing the owned count of its item.
class Carrot2048BtnWithNum : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Carrot2048BtnWithNum"; }
  void Assign(std::int32_t itemId);
  void Refresh();

  platform::GTextField* _num = nullptr;
  std::int32_t _itemId = 0;
};

// The x4 toggle: it flips only when the screen has allowed it (unlock).
class Carrot2048BtnWithSelectType : public ui::UIObjectWrap<platform::GButton> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Carrot2048BtnWithSelectType"; }
  void ClickBtn();
  void SetSelected(bool selected);

  bool isSelected = false;
  platform::Controller* _select = nullptr;
  bool unlock = false;
};

class Carrot2048MainPlayDialog : public ui::UIDialog {
 public:
  static constexpr const char* DialogName = "Carrot2048MainPlayDialog";
  static constexpr int kOverlayChildren = 9;

  Carrot2048MainPlayDialog();
  ~Carrot2048MainPlayDialog() override;

  std::string BindClassName() const override { return "Carrot2048MainPlayDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  // The season table, then the season row's nested tables.
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  // Both tell the server the selected board.
  void OnHide() override;
  void OnClose() override;

  // No view slides, not in erase mode, and the last request answered.
  bool CheckCanMove() const;
  bool IsMoveOver() const { return CheckCanMove(); }
  // The selected board's tiles onto the views: matching views stay, new carrots appear (with the
  // up effect when showVfx), views the board no longer holds leave.
  void RefreshGamePlayAdd(bool showVfx);
  // Every view rebuilt from the selected board, without effects.
  void RefreshGamePlayAll();
  void CheckCarrotPosition();
  void AddCarrot(std::int32_t index, std::int32_t id, bool box);
  void AddNewCarrot(std::int32_t index, std::int32_t id, bool box);
  void DisposeCarrot(Carrot2048* view);
  void ChangePlayMode(PlayMode mode);
  void RefreshScore();
  void RefreshCost();
  void RefreshBtn();
  void ClickCostX4Btn();
  void ChangeSelectCost(std::int32_t cost);
  void ClickEraseBtn();
  void ClickReorderBtn();
  bool CanSwipe();
  void GameOverOper();
  void EndGame();
  bool DailyCheck();

  // The slide: the swipe's direction, the pass and the views' slides.
  void OnSwipeEnd();
  void CarrotMove();
  bool IsLocalOccupied(std::int32_t index) const;
  Carrot2048* GetLocalCarrotByIndex(std::int32_t index) const;
  void MoveCarrotTo(Carrot2048& view, std::int32_t index, bool isMerge);
  void PlaceCarrotIn(Carrot2048& view, std::int32_t index);

  platform::GComponent* _widget = nullptr;
  platform::GObject* _touch = nullptr;
  platform::GButton* _tipsBtn = nullptr;
  std::shared_ptr<Carrot2048BtnWithNum> _reorderBtn;
  std::shared_ptr<Carrot2048BtnWithNum> _eraseBtn;
  platform::GButton* _quitEraseBtn = nullptr;
  platform::GButton* _scoreBoardBtn = nullptr;
  platform::GButton* _addBtn = nullptr;
  platform::GButton* _bookBtn = nullptr;
  std::shared_ptr<Carrot2048BtnWithSelectType> _costX4Btn;
  platform::Controller* _stateController = nullptr;
  platform::GTextField* _score = nullptr;
  platform::GTextField* _accScore = nullptr;
  platform::GTextField* _historyMaxScore = nullptr;
  platform::GTextField* _chargeText = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  std::shared_ptr<widget::TimeFieldCountDown> _time2;
  std::shared_ptr<widget::TimeFieldCountDown> _rechargeText;
  Unit_PowerTip* _powerTip = nullptr;
  platform::GLoader3D* _reorderVfx = nullptr;
  platform::GLoader3D* _changeVfx = nullptr;
  platform::GLoader* _costIcon = nullptr;

  ActParam _actParam;
  std::int32_t _seasonId = 0;
  std::vector<platform::GComponent*> _grids;
  std::unique_ptr<platform::SwipeGesture> _swipe;
  std::vector<std::shared_ptr<Carrot2048>> _carrots;
  std::int32_t _selectCost = 1;
  bool _isGameOver = false;
  PlayMode _playMode = PlayMode::Play;
  std::int64_t nextDay = 0;
  Dir _opDir = Dir::None;
  int _reorderVfxPlays = 0;
  int _changeVfxPlays = 0;

 private:
  const config::ActivityParameterTable* Params() const;
  std::int64_t Stamina() const;

  std::vector<std::shared_ptr<platform::GTweener>> _slides;
};

}  // namespace activity
