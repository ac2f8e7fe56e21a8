// The digit-slot lottery screen: seven digit slots, the draw button with the stake and the draws
// available, the advert widget for extra draws, the daily and cumulative recharge panels, the
// countdown, the history button and the ticker of other players' wins. A draw goes to the server
// through FlipDigitLotteryHelper; its payout rolls the slots, which stop one by one on its digits
// (units first), then a burst plays and coins fly to the stake's currency cell.
//
//   ui::UIHelper::OpenDialog<activity::FlipDigitLotteryDialog>("FlipDigitLotteryDialog", std::any(ActParam(seasonId))).Forget();
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "activity/draws/DreamTreeSkin.h"
#include "activity/draws/FlipDigitLotteryData.h"
#include "platform/engine/Event.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GProgressBar;
class Transition;
}  // namespace platform
namespace widget {
class MoneyResItem;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace activity {

class AdComponent;

// One digit slot: rolling (page 1) or stopped on its digit (page 0).
class FlipDigitLotterySlotItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1010_FlipDigitLottery/Unit_Num";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FlipDigitLotterySlotItem"; }
  const char* TypeName() const override { return "FlipDigitLotterySlotItem"; }

  void Play();
  void Stop(std::int32_t digit);

  platform::Controller* _state = nullptr;
  platform::GTextField* _digit = nullptr;
};

// The digit animator: every FlipDigitLotteryInterval seconds the next slot stops, from slot 0 (the
// units) to the last, then OnAnimationEnd is raised.
class FlipDigitLotterySlots {
 public:
  static constexpr int kMaxCount = 7;

  FlipDigitLotterySlots(FlipDigitLotteryActivityWrap wrap, platform::GComponent* content, int maxCount);

  // Starts every slot rolling towards the digits of `num`; a payout beyond the slots' digits
  // shows the largest number they hold (all nines), a negative one zero.
  void Play(std::int64_t num);
  void OnUpdate();
  // Idle, and OnAnimationEnd raised.
  void Stop();
  // Every slot stopped on 0.
  void Reset();
  void ClearVfx();
  bool IsPlaying() const { return _currentSlotIndex >= 0; }

  platform::GLoader3D* _slotVfx = nullptr;
  std::array<FlipDigitLotterySlotItem*, kMaxCount> _slotItems{};
  std::array<std::int32_t, kMaxCount> digits{};
  FlipDigitLotteryActivityWrap _wrap;
  int _maxCount = kMaxCount;
  int _currentSlotIndex = -1;
  float _time = 0;
  platform::Event<> OnAnimationEnd;
};

enum class BroadcastState : std::int32_t { In = 0, Out = 1, Show = 2 };

// The win ticker: the latest stored message, then each pushed message in arrival order, each
// shown at least its state's duration (FlipDigitLotteryBroadcastDuration, default 0.2, 0.2, 1 s).
class UnitBroadcast : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1010_FlipDigitLottery/Unit_Broadcast";
  static void Register(const std::string& url);
  ~UnitBroadcast() override;
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitBroadcast"; }
  const char* TypeName() const override { return "UnitBroadcast"; }
  void Dispose() override;

  void OnUpdate();
  void SetState(BroadcastState state);
  static float Duration(BroadcastState state);

  platform::GTextField* _content = nullptr;
  platform::GObject* _icon = nullptr;
  BroadcastState _state = BroadcastState::Show;
  platform::Transition* _in = nullptr;
  platform::Transition* _out = nullptr;
  FlipDigitLotteryData* _data = nullptr;
  std::deque<std::string> _msgQueue;
  float _time = 0;

 private:
  void ShowMessage(const std::string& msg);
  void Release();
  int _subscription = 0;
};

class FlipDigitLotteryDialog : public ui::UIDialog {
 public:
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "FlipDigitLotteryDialog"; }
  void InitComponent() override;
  void ReOpen(const Args& args) override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnHide() override;
  void OnClose() override;

  void Refresh();
  void SetMoney();
  void SetAd();
  void SetDailyCharge();
  void SetTotalCharge();
  void ClickDraw();
  void OnDrawResult(std::int64_t number);
  void OnAdFinished();
  void PlayPayout();
  void TimeOut();
  // The time the countdown runs to: the closing time, or the end time when the season's main
  // entry row carries DurationTime.
  std::int64_t EndTime() const;

  platform::GComponent* _broadcastCom = nullptr;
  UnitBroadcast* _broadcast = nullptr;
  std::unique_ptr<FlipDigitLotterySlots> _slots;
  std::shared_ptr<widget::TimeFieldCountDown> _txtTime;
  widget::MoneyResItem* _moneyRes = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _costDiamond;
  platform::GButton* _btnHelp = nullptr;
  platform::GButton* _btnDraw = nullptr;
  platform::GButton* _btnClose = nullptr;
  platform::GButton* _btnHistory = nullptr;
  platform::GTextField* _times = nullptr;
  platform::Controller* _drawRedDot = nullptr;
  platform::Controller* _adRedDot = nullptr;
  platform::GComponent* _adCom = nullptr;
  std::shared_ptr<AdComponent> _adComp;
  platform::GTextField* _txtDailyCharge = nullptr;
  platform::GProgressBar* _progressDailyCharge = nullptr;
  platform::Controller* _chargeCtrl = nullptr;
  platform::GTextField* _txtTotalCharge = nullptr;
  platform::GTextField* _dailyChargeTip = nullptr;
  platform::Controller* _dailyChargeState = nullptr;
  platform::GComponent* _dailyCharge = nullptr;
  platform::GLoader3D* _awardsVfx = nullptr;
  platform::GLoader3D* _adVfx = nullptr;

  FlipDigitLotteryData* _data = nullptr;
  FlipDigitLotteryActivityWrap _wrap;
  std::int32_t _seasonId = 0;
  bool _playingVfx = false;
  std::shared_ptr<platform::GTweener> _adTweener;

 private:
  // The payout sequence's and the advert effect's delayed steps, stopped on hide and close.
  DreamTreeTweens _tweens;
  int _animationEnd = 0;
  bool _closed = false;
};

}  // namespace activity
