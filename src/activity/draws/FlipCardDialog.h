// The card-flip board: the 6 x 6 cards of the current level over its background, the six row and
// six column rewards, the chosen grand prize, the cost of one and of ten flips and the countdown
// to the season's end. When a flip is pushed the turned cards flip, the reward dialog opens 0.8 s
// later and, once it is closed, the rows and columns the flip completed light up and the board is
// redrawn 1.3 s after that. Winning the grand prize plays its effect instead, opens the reward
// dialog at 2.8 s and shows the cleared board at 2.9 s. Every timed step belongs to the dialog and
// stops when it opens, hides or closes.
//
//   ui::UIHelper::OpenDialog<activity::FlipCardDialog>("FlipCardDialog", std::any(activity::ActParam(seasonId))).Forget();
//   for (const ui::DialogType& t : activity::FlipCardScreenTypes()) DialogRegistry::Add(t);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/draws/DreamTreeSkin.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GObject.h"
#include "ui/UIConfig.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace item {
class UnitItem;
}
namespace platform {
class Controller;
class GButton;
class GList;
class GLoader;
class GLoader3D;
class GMovieClip;
class GTweener;
}  // namespace platform
namespace widget {
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace activity {

// A card: "_state" page 0 face down, 1 turned; its flip effect and frame animation.
class FlipCardItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://ActivityFlipCard/FlipCardItem";
  static constexpr double kFadeTime = 1.0;
  static void Register(const std::string& url);
  ~FlipCardItem() override;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FlipCardItem"; }
  const char* TypeName() const override { return "FlipCardItem"; }

  void Assign(bool isFlip);
  // Shows the effect and the animation and turns the card; the effect hides kFadeTime later.
  void PlayEffectAndFade();
  void CloseEffect();

  platform::Controller* _state = nullptr;
  platform::GLoader3D* _loader = nullptr;
  platform::GMovieClip* _tween = nullptr;

 private:
  std::shared_ptr<platform::GTweener> fade_;
};

// A line reward: "_state" page 0 not complete, 1 claimable, 2 claimed. A tap claims a complete
// line not yet claimed, else shows the reward's tip.
class FlipCardRewardItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://ActivityFlipCard/FlipCardRewardItem";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FlipCardRewardItem"; }
  const char* TypeName() const override { return "FlipCardRewardItem"; }

  // n: the line's index from 0.
  void Assign(const item::ItemWrapInfo& info, bool isRow, std::int32_t n, std::int32_t seasonId);
  void OnTap();

  platform::Controller* _state = nullptr;
  item::UnitItem* _item = nullptr;
  std::int32_t _itemId = 0;
  bool _isRow = false;
  std::int32_t _index = 0;
  std::int32_t _seasonId = 0;
  bool _isClaimed = false;
  bool _isOpenAll = false;
};

class FlipCardDialog : public ui::UIDialog {
 public:
  static constexpr const char* kGrandPrizeEffect = "M:vfx_ui_cj_fanfanle02";
  static constexpr double kLineEffectTime = 1.2;
  static constexpr double kLineRefreshDelay = 1.3;
  static constexpr double kRefreshAfterGrandPrize = 0.1;

  std::string BindClassName() const override { return "FlipCardDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void ReOpen(const Args& args) override { Assign(); }
  void OnCreate(const Args& args) override;
  void OnOpen() override;
  // The board is a season's (its ActParam): opened bare by name it has none to show, and the
  // stack refuses it with one line.
  bool NeedsOpenArgument() const override { return true; }
  void OnHide() override;
  void OnClose() override;
  void OnUpdate() override;
  void InitComponent() override;

  // The full refresh: markers and effect hidden, the level's rewards, background, state page,
  // grand prize, lines, cards and costs; ends a running sequence.
  void Assign();
  void RefreshLines();
  void RefreshCost();
  // One or ten flips: refused while a sequence runs or after the season's end; a short cost opens
  // the cost item's sources.
  void Flip(std::int32_t count);
  // The sequence of a flip push; with the grand prize when the push also won it.
  void StartFlipSequence(bool grandPrize);
  // After the reward dialog: lights the lines the flip completed, or ends the sequence.
  void CheckLines();
  void OpenChoose();
  void OpenProbability();
  FlipCardItem* Card(std::int32_t index) const;

  ActParam _actParam;
  std::int32_t _seasonId = 0;
  std::int32_t _level = 0;
  std::vector<item::ItemWrapInfo> _rowRewards, _columnRewards;
  bool isDrawing = false;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnOnce = nullptr;
  platform::GButton* _btnTen = nullptr;
  platform::GButton* _award = nullptr;
  platform::GButton* _btnAward = nullptr;
  platform::GButton* _btnChoose = nullptr;
  item::UnitItem* _finalRewardItem = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _timeLabel;
  platform::Controller* _state = nullptr;
  platform::GLoader* _bg = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _onceCost, _tenCost;
  platform::GList* _rowList = nullptr;
  platform::GList* _columnList = nullptr;
  platform::GList* _gird = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::GComponent* _horizontal = nullptr;
  platform::GComponent* _vertical = nullptr;
  float _flipOnceInterval = 0.8f;
  float _finalRewardInterval = 2.0f;

 private:
  // Opens the reward dialog with the flip's rewards and clears them from the node, so that a
  // later sequence never shows them again; false when there were none.
  bool ShowRewards(std::function<void()> onClose);
  void PlayMarker(platform::GComponent* markers, int child);
  // Runs `call` after `seconds` unless the dialog opens, hides or closes first.
  void Later(double seconds, std::function<void()> call);

  DreamTreeTweens _tweens;
};

// The card flip's screens by row name (the board, the grand-prize choice, the odds) and the
// classes of their cells, for the start-up to register.
std::vector<ui::DialogType> FlipCardScreenTypes();
void RegisterFlipCardComponents();

}  // namespace activity
