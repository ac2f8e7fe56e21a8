// The championship's betting screens: the betting screen over the pairing open for betting
// (ChampGuessDialog: both players, the share of bets on each side, the own bet, the countdowns and
// the championship chat panel),
// the bet-amount dialog for one side (GuessDialog), the settled bet (ChampGuessResultDialog) and the
// player cell they share (UnitPlayerInfo) and the pop-up announcing a new pairing (ChampGuessADDialog). A player backs one side
// per round; the server checks every bet and settles it after the fight.
//
//   home::DialogByName::Open("ChampGuessDialog").Forget();
//   social::ChatViewHelper::OpenGuessDialog(round.PlayerInfo2.value(), true);   // the right side
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/messages/champ.pb.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GComponent;
class GLoader;
class GLoader3D;
class GProgressBar;
class GTextField;
}  // namespace platform
namespace player {
class UnitRegionInfo;
}
namespace social {
class UnitHead;
}
namespace widget {
class IntSlider;
class MoneyResWidget;
class SystemFuncList;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace contest {

class ChatList;
class ChatSendComp;

// One player of a pairing: name, region, power and head; a tap on the head opens the profile.
class UnitPlayerInfo : public ui::UIObjectWrap<platform::GComponent> {
 public:
  std::string BindClassName() const override { return "UnitPlayerInfo"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void Assign(const pbproto::ChampPlayerInfo* info);

  platform::GTextField* _playerName = nullptr;
  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _force = nullptr;
  social::UnitHead* _player = nullptr;
  std::optional<pbproto::ChampPlayerInfo> _info;
};

class ChampGuessDialog : public ui::UIDialog {
 public:
  // The tab buttons' layout group (ChampGuessTab).
  static constexpr std::int32_t TabGroupId = 26;

  std::string BindClassName() const override { return "ChampGuessDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override { Show(); }
  void OnUpdate() override;

  // Redraws from the bet round: betting (page 0), not open yet (1) or closed (2).
  void Show();
  // The share of bets on each side.
  void ShowBar();
  // The two buttons' "support" pages from the own bet.
  void ShowSupport();
  // Opens the bet dialog for one side (right: isRedTeam), refused when the other side was backed.
  void Support(bool isRedTeam);

  platform::GComponent* _widget = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _timeBet;
  std::shared_ptr<widget::TimeFieldCountDown> _timeNoOpen;
  platform::GLoader3D* _leftLoader = nullptr;
  platform::GLoader3D* _rightLoader = nullptr;
  platform::GTextField* _leftSupport = nullptr;
  platform::GTextField* _rightSupport = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GProgressBar* _supportBar = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  std::shared_ptr<UnitPlayerInfo> _leftPlayerInfo;
  std::shared_ptr<UnitPlayerInfo> _rightPlayerInfo;
  platform::GButton* _btnSL = nullptr;
  platform::GButton* _btnSR = nullptr;
  platform::Controller* _state = nullptr;
  // The championship chat panel.
  std::shared_ptr<ChatList> _chatList;
  std::shared_ptr<ChatSendComp> _chatComp;
  std::shared_ptr<widget::SystemFuncList> _tabBtns;
  std::shared_ptr<widget::MoneyResWidget> _money;

  std::optional<pbproto::ChampRoundInfo> _betRoundInfo;

 private:
  void ShowPlayers();
};

// The bet amount for one side: at most the owned currency and what the round's cap leaves.
class GuessDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "GuessDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  // Opens the dialog (row "GuessDialog"), then points it at the side.
  static platform::Task<> Open(pbproto::ChampPlayerInfo info, bool isRedTeam);
  void Assign(const pbproto::ChampPlayerInfo* info, bool isRedTeam);
  // Sends the bet and closes.
  void OnOk();

  platform::GLoader3D* _modelLoader = nullptr;
  platform::Controller* _page = nullptr;
  std::shared_ptr<widget::IntSlider> _slider;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GButton* _cancelBtn = nullptr;
  player::UnitRegionInfo* _tribeName = nullptr;

  std::optional<pbproto::ChampPlayerInfo> _playerInfo;
  std::int32_t _betNum = 1;
  bool _isRedTeam = false;
};

// The settled bet: won or lost, the amount, and the pairing with its winner.
class ChampGuessResultDialog : public ui::UIDialog {
 public:
  // WinState: the pages of _state.
  enum class WinState : std::int32_t { Win = 0, Lose = 1 };

  std::string BindClassName() const override { return "ChampGuessResultDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override { Show(); }
  void OnClickMask() override { Close(); }
  void Show();

  platform::GButton* _closeBtn = nullptr;
  platform::GButton* _okBtn = nullptr;
  platform::GLoader* _moneyIcon = nullptr;
  platform::GTextField* _num = nullptr;
  std::shared_ptr<UnitPlayerInfo> _leftPlayerInfo;
  std::shared_ptr<UnitPlayerInfo> _rightPlayerInfo;
  platform::Controller* _state = nullptr;
};

// The pop-up announcing a newly opened pairing: both players once the qualifier is over; go opens
// the betting screen.
class ChampGuessADDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "ChampGuessADDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override { Show(); }
  void OnClickMask() override { Close(); }
  void Show();
  // Opens the betting screen and closes.
  void Go();

  platform::GButton* _close = nullptr;
  platform::GButton* _goBtn = nullptr;
  std::shared_ptr<UnitPlayerInfo> _leftPlayerInfo;
  std::shared_ptr<UnitPlayerInfo> _rightPlayerInfo;
  std::optional<pbproto::ChampRoundInfo> _betRoundInfo;
};

// The profile of a championship player, not awaited.
void OpenChampPlayerProfile(const pbproto::ChampPlayerInfo& info);

}  // namespace contest
