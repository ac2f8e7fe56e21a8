/*
 * Turns the championship data held by the game agent into the betting screens, and the player's
 * taps into a bet request. ChampGuessDialog checks dirty marks in OnUpdate and redraws what
 * changed, working from its own copy of the bet round. A tap on a side runs through Support and
 * social::ChatViewHelper to GuessDialog, whose OnOk sends the amount; the outcome comes back as
 * ChampBetData, on which OnUpdate opens ChampGuessResultDialog. Click handlers are attached in
 * InitComponent, before Show or Assign has filled in a round or player, so they test that optional
 * data first.
 */
#include "contest/champ/ChampGuessScreens.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "config/DecorationTable.h"
#include "config/rules/Contest.h"
#include "contest/champ/ChampData.h"
#include "contest/champ/ChampHelper.h"
#include "contest/champ/ChampViewHelper.h"
#include "contest/champ/ChatList.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/ContestChamp.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "home/DialogByName.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/enums.pb.h"
#include "net/messages/player.pb.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/RichText.h"
#include "player/UITextHelper.h"
#include "player/UnitRegionInfo.h"
#include "social/chat/ChatData.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIHelper.h"
#include "widget/IntSlider.h"
#include "widget/MoneyResWidget.h"
#include "widget/SystemFuncList.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {

namespace detail_ChampGuessScreens {

// The server's clock, because the window limits it is compared with in Show come from the
// championship's own times.
std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

template <class Node>
bool Dirty() {
  // Without an agent nothing counts as dirty, so OnUpdate does no work.
  core::GameAgentBase* agent = Agent();
  return agent && agent->Get<Node>().IsDirty();
}

// Skips a control the layout did not bind. The callers capture a raw this, so the dialog or cell
// has to live as long as its control can still be clicked.
void Click(platform::GObject* target, std::function<void()> action) {
  if (target) target->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Another player's own text: escaped where the field reads mark-up.
void PlainText(platform::GTextField* field, const std::string& text) { platform::SetPlainText(field, text); }

// The Param1 of the Decoration row of the player's head icon; empty without a row.
std::string DecorationParam(const std::string& decoration) {
  // Yields an empty string while the table is not loaded and when the id has no row; both callers
  // test for empty and then load no effect or model.
  const config::DecorationTable& table = config::DecorationTable::Instance();
  if (!table.IsLoaded()) return {};
  const config::Decoration* row = table.Get(social::DecorationHelper::GetHeadIconID(decoration));
  return row ? row->Param1 : std::string();
}

void SetCountdownFormats(widget::TimeFieldCountDown* time) {
  if (!time) return;
  // The day unit gets the day-hour-minute format, while hours, minutes and seconds share the
  // hour-minute-second one, so the shape of the text changes once less than a day is left.
  time->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
  for (widget::TimeType t : {widget::TimeType::Hour, widget::TimeType::Min, widget::TimeType::Sec})
    time->SetFormat(t, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
}

std::string Percent(double value) { return core::CompositeFormat::Format("{0:f0}%", value); }

}  // namespace detail_ChampGuessScreens

// Shared by the head in UnitPlayerInfo and the model in GuessDialog, so both open the profile with
// the same plane and module.
void OpenChampPlayerProfile(const pbproto::ChampPlayerInfo& info) {
  social::PlayerInfoDialog::Open(info.Pid(), info.RegionId(), pbproto::PlanDefine::PlaneDefineBattle,
                                 pbproto::SystemModuleType::SystemModuleChamp);
}

// ---- UnitPlayerInfo ----

void UnitPlayerInfo::DescribeFields(ui::BindFieldList& f) {
  f.Control("_playerName", _playerName);
  f.Control("_serviceName", _serviceName);
  f.Control("_force", _force);
  f.Control("_player", _player);
}

// The handler is attached once and reads _info at the moment of the tap. A cell assigned again
// therefore opens the newer player, and a tap before the first Assign does nothing.
void UnitPlayerInfo::InitComponent() {
  detail_ChampGuessScreens::Click(_player, [this] {
    if (_info) OpenChampPlayerProfile(*_info);
  });
}

// A null player leaves the cell as it was, including the player a tap opens.
void UnitPlayerInfo::Assign(const pbproto::ChampPlayerInfo* info) {
  if (!info) return;
  // Kept as a copy because callers pass pointers into data they own, such as the bet result held
  // by the agent, while the tap comes later.
  _info = *info;
  detail_ChampGuessScreens::PlainText(_playerName, info->Name());
  if (_serviceName) _serviceName->SetText(player::UITextHelper::GetStr("ServerName", info->RegionId()));
  if (_force) _force->SetText(player::UITextHelper::GetFight(info->Force()));
  if (_player) _player->Assign(info->Decoration(), true, false);
}

// ---- ChampGuessDialog ----

void ChampGuessDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Wrap("_timeBet", _timeBet);
  f.Wrap("_timeNoOpen", _timeNoOpen);
  f.Control("_leftLoader", _leftLoader);
  f.Control("_rightLoader", _rightLoader);
  f.Control("_leftSupport", _leftSupport);
  f.Control("_rightSupport", _rightSupport);
  f.Control("_title", _title);
  f.Control("_supportBar", _supportBar);
  f.Wrap("_cost", _cost);
  f.Wrap("_leftPlayerInfo", _leftPlayerInfo);
  f.Wrap("_rightPlayerInfo", _rightPlayerInfo);
  f.Control("_btnSL", _btnSL);
  f.Control("_btnSR", _btnSR);
  f.Controller("_state", _state);
  f.Wrap("_chatList", _chatList);
  f.Wrap("_chatComp", _chatComp);
  f.Wrap("_tabBtns", _tabBtns);
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

void ChampGuessDialog::InitComponent() {
  // Binds this dialog's fields a second time with _widget as the root, for controls that sit
  // inside that nested component. It has to come first, since the lines below use the bound
  // fields.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  using detail_ChampGuessScreens::Click;
  detail_ChampGuessScreens::SetCountdownFormats(_timeBet.get());
  detail_ChampGuessScreens::SetCountdownFormats(_timeNoOpen.get());
  if (_chatComp) _chatComp->Assign(pbproto::ChatChannelType::ChatChannelChamp);
  if (_chatList) _chatList->Assign(pbproto::ChatChannelType::ChatChannelChamp);
  if (_tabBtns) _tabBtns->Setup(TabGroupId, nullptr);
  if (_money) _money->SetShowList(config::ClientParameterTable::ChampGuessMoneyList);
  // False stands for the left side (PlayerInfo1) and true for the right side (PlayerInfo2);
  // Support and GuessDialog rely on the same meaning.
  Click(_btnSL, [this] { Support(false); });
  Click(_btnSR, [this] { Support(true); });
}

void ChampGuessDialog::OnUpdate() {
  using detail_ChampGuessScreens::Dirty;
  // Handled before the other marks because Show replaces _betRoundInfo, which ShowSupport and
  // ShowBar read. The later calls in the same update then work on the new round.
  if (Dirty<ChampPlayerData>()) {
    Show();
    // The reset follows Show, so the round has been copied and drawn before the mark is cleared.
    if (ChampHelper::IsBetOpen()) {
      if (core::GameAgentBase* agent = detail_ChampGuessScreens::Agent()) agent->Get<ChampPlayerData>().ResetBetOpen();
    }
  }
  if (Dirty<ChampData>()) ShowSupport();
  if (Dirty<ChampHotData>()) ShowBar();
  // The result opens only while this screen is topmost. With GuessDialog above it, for example, a
  // settled bet brings up no result dialog.
  if (Dirty<ChampBetData>() && ui::UIHelper::IsAcitveStackTopeast<ChampGuessDialog>(false)) {
    home::DialogByName::Open("ChampGuessResultDialog").Forget();
  }
}

void ChampGuessDialog::Show() {
  core::GameAgentBase* agent = detail_ChampGuessScreens::Agent();
  // The pointer leads into the agent's data, so the round is copied. ShowBar, ShowSupport and
  // Support run in later frames and use the copy; after a reset they return early instead of
  // acting on an old pairing.
  const pbproto::ChampRoundInfo* round = agent ? agent->Get<ChampPlayerData>().BetRoundInfo() : nullptr;
  if (round) {
    _betRoundInfo = *round;
  } else {
    _betRoundInfo.reset();
  }
  if (_money) _money->Refresh(true);
  if (_tabBtns) _tabBtns->Refresh(false);
  if (_timeBet) _timeBet->SetEndTime(ChampHelper::ChampTime(), nullptr);

  const std::int64_t now = detail_ChampGuessScreens::Now();
  // Both a round and the end of the qualifier are needed to leave page 1. Without a round the
  // screen counts as not open yet, whatever the time.
  if (_betRoundInfo && now >= ChampHelper::QualityEndTime()) {
    // Betting closes one fight's duration before the finish, and the limit itself already counts
    // as closed. With a duration of 300, page 0 still shows 301 seconds before the finish and page
    // 2 shows from 300 seconds on.
    if (now < ChampHelper::ChampFinishTime() - config::ParameterTable::ChampCombatDuration) {
      platform::uitk::SelectPage(_state, 0);
      ShowPlayers();
      if (_title) _title->SetText(ChampViewHelper::GetTitleName(_betRoundInfo->RoundType()));
      ShowBar();
      ShowSupport();
    } else {
      platform::uitk::SelectPage(_state, 2);
    }
    return;
  }
  platform::uitk::SelectPage(_state, 1);
  if (_timeNoOpen) _timeNoOpen->SetEndTime(ChampHelper::RoundStartTime(), nullptr);
}

// Needs _betRoundInfo to be set, as it is read here without a test; Show, its caller, checks it
// first. Either player may still be null, which both the cells and the loop below accept.
void ChampGuessDialog::ShowPlayers() {
  const pbproto::ChampPlayerInfo* left = _betRoundInfo->PlayerInfo1.get();
  const pbproto::ChampPlayerInfo* right = _betRoundInfo->PlayerInfo2.get();
  if (_leftPlayerInfo) _leftPlayerInfo->Assign(left);
  if (_rightPlayerInfo) _rightPlayerInfo->Assign(right);
  const struct {
    platform::GLoader3D* loader;
    const pbproto::ChampPlayerInfo* player;
  } sides[] = {{_leftLoader, left}, {_rightLoader, right}};
  for (const auto& side : sides) {
    if (!side.loader || !side.player) continue;
    // Param1 of the head icon's row names the effect to load. With no row or an empty value the
    // loader is left alone.
    const std::string effect = detail_ChampGuessScreens::DecorationParam(side.player->Decoration());
    if (!effect.empty()) ui::UIHelper::StartLoadVFX(side.loader, effect);
  }
}

void ChampGuessDialog::ShowBar() {
  // Reached when hot data turns dirty while no bet round is held; the bar then keeps its last
  // state and a warning is logged.
  if (!_betRoundInfo) {
    platform::Debug::LogWarning("没有找到下注信息");
    return;
  }
  const pbproto::ChampPlayerInfo* leftPlayer = _betRoundInfo->PlayerInfo1.get();
  const pbproto::ChampPlayerInfo* rightPlayer = _betRoundInfo->PlayerInfo2.get();
  const std::int64_t left = leftPlayer ? ChampHelper::GetBetNum(leftPlayer->Pid()) : 0;
  const std::int64_t right = rightPlayer ? ChampHelper::GetBetNum(rightPlayer->Pid()) : 0;
  // Server counts: their sum is held at the int64 ends instead of overflowing.
  const std::int64_t total = core::ServerNumber::HeldSum(left, right);
  // A total below 1 means no usable counts, and both shares become 0 instead of dividing by zero.
  // With 1 bet on the left and 2 on the right the total is 3 and the shares are about 0.33 and
  // 0.67.
  const double leftShare = total < 1 ? 0.0 : static_cast<double>(left) / static_cast<double>(total);
  const double rightShare = total < 1 ? 0.0 : static_cast<double>(right) / static_cast<double>(total);
  if (_supportBar) {
    // With a maximum of 1 the bar takes the left share directly; the percent texts need the factor
    // 100 instead.
    _supportBar->SetMax(1);
    _supportBar->SetValue(leftShare);
  }
  if (_leftSupport) _leftSupport->SetText(detail_ChampGuessScreens::Percent(leftShare * 100));
  if (_rightSupport) _rightSupport->SetText(detail_ChampGuessScreens::Percent(rightShare * 100));
  const std::int64_t mine = ChampHelper::MyBetNum();
  if (_cost) _cost->SetItem(config::ParameterTable::ChampBetCoinId, mine, mine, false);
}

void ChampGuessDialog::ShowSupport() {
  if (!_betRoundInfo) return;
  // The two buttons number their "support" pages differently: 0 is the neutral page on both, but
  // the backed page is 2 on the left button and 1 on the right.
  platform::Controller* left = _btnSL ? _btnSL->GetController("support") : nullptr;
  platform::Controller* right = _btnSR ? _btnSR->GetController("support") : nullptr;
  const std::string mine = ChampHelper::MyBetPid();
  // An empty pid means no bet in this round, so both buttons go back to neutral.
  if (mine.empty()) {
    platform::uitk::SelectPage(left, 0);
    platform::uitk::SelectPage(right, 0);
    return;
  }
  const pbproto::ChampPlayerInfo* leftPlayer = _betRoundInfo->PlayerInfo1.get();
  const pbproto::ChampPlayerInfo* rightPlayer = _betRoundInfo->PlayerInfo2.get();
  if (leftPlayer && leftPlayer->Pid() == mine) platform::uitk::SelectPage(left, 2);
  if (rightPlayer && rightPlayer->Pid() == mine) platform::uitk::SelectPage(right, 1);
}

void ChampGuessDialog::Support(bool isRedTeam) {
  if (!_betRoundInfo) return;
  const pbproto::ChampPlayerInfo* side = isRedTeam ? _betRoundInfo->PlayerInfo2.get() : _betRoundInfo->PlayerInfo1.get();
  if (!side) return;
  const std::string mine = ChampHelper::MyBetPid();
  // Compares pids, so the side already backed can be tapped again to add to the bet. After a bet
  // on the left player, a tap on the right one ends here with the tip.
  if (!mine.empty() && mine != side->Pid()) {
    ui::UIHelper::ShowTipWithKey("ChampNoBetTwo");
    return;
  }
  // The owned currency is not looked at in this method; a refusal for lack of it has to come from
  // beyond this call.
  social::ChatViewHelper::OpenGuessDialog(*side, isRedTeam);
}

// ---- GuessDialog ----

void GuessDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_modelLoader", _modelLoader);
  f.Controller("_page", _page);
  f.Wrap("_slider", _slider);
  f.Control("_backBtn", _backBtn);
  f.Control("_okBtn", _okBtn);
  f.Control("_cancelBtn", _cancelBtn);
  f.Control("_tribeName", _tribeName);
  UIDialog::DescribeFields(f);
}

void GuessDialog::InitComponent() {
  using detail_ChampGuessScreens::Click;
  Click(_okBtn, [this] { OnOk(); });
  Click(_backBtn, [this] { Close(); });
  Click(_cancelBtn, [this] { Close(); });
  Click(_modelLoader, [this] {
    if (_playerInfo) OpenChampPlayerProfile(*_playerInfo);
  });
  // Keeps the chosen amount at 1 or more even if the slider reports 0. OnOk reads _betNum, not the
  // slider, so this handler is what carries the choice over.
  if (_slider) _slider->SetChange([this] { _betNum = std::max(1, _slider->GetNum()); });
}

// Takes the player by value because the coroutine is suspended while the dialog loads and a
// reference to the caller's object could end before that. Assign makes its own copy, so passing
// the address of the local is enough.
platform::Task<> GuessDialog::Open(pbproto::ChampPlayerInfo info, bool isRedTeam) {
  auto dialog = co_await ui::UIHelper::OpenDialog<GuessDialog>("GuessDialog");
  if (dialog) dialog->Assign(&info, isRedTeam);
}

void GuessDialog::Assign(const pbproto::ChampPlayerInfo* info, bool isRedTeam) {
  if (!info) return;
  _playerInfo = *info;
  _isRedTeam = isRedTeam;
  if (_modelLoader) {
    // A player without a decoration gets no model and the loader is hidden; one whose decoration
    // has no table row merely skips the load.
    if (info->Decoration().empty()) {
      _modelLoader->SetVisible(false);
    } else {
      const std::string model = detail_ChampGuessScreens::DecorationParam(info->Decoration());
      if (!model.empty()) ui::UIHelper::LoadSpineModel(_modelLoader, model, 1.0f).Forget();
    }
  }
  if (_tribeName) _tribeName->Assign(std::to_string(info->RegionId()), info->Name());

  core::GameAgentBase* agent = detail_ChampGuessScreens::Agent();
  const std::int64_t owned = agent ? item::BuyHelper::GetMoneyNum(*agent, config::ParameterTable::ChampBetCoinId) : 0;
  // What the cap still allows after earlier bets of this round. With a cap of 200, 150 already bet
  // and 500 owned, 50 is left and the slider's maximum is 50. If the cap is used up or exceeded,
  // the outer max holds the result at 0.
  const std::int64_t left = static_cast<std::int64_t>(config::ParameterTable::ChampBetMaxNum) - ChampHelper::MyBetNum();
  const std::int64_t maximum = std::max<std::int64_t>(std::min(owned, left), 0);
  _betNum = 1;
  if (_slider) {
    // The limit is held at INT32_MAX before the cast, because the amount is computed in 64 bits
    // and a larger value would not survive the narrowing. The second argument is the slider's
    // lower end.
    _slider->SetMax(static_cast<std::int32_t>(std::min<std::int64_t>(maximum, INT32_MAX)), 1);
    _slider->SetNum(1);
    _slider->ShowText();
  }
  platform::uitk::SelectPage(_page, isRedTeam ? 1 : 0);
}

void GuessDialog::OnOk() {
  // At least 1 is sent even when the slider had no room left, and the server decides on it. A
  // dialog that was not given a player just closes.
  if (_playerInfo) ChampHelper::SendChampBetRequest(_playerInfo->Pid(), _playerInfo->Name(), std::max(1, _betNum));
  Close();
}

// ---- ChampGuessResultDialog ----

void ChampGuessResultDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_closeBtn", _closeBtn);
  f.Control("_okBtn", _okBtn);
  f.Control("_moneyIcon", _moneyIcon);
  f.Control("_num", _num);
  f.Wrap("_leftPlayerInfo", _leftPlayerInfo);
  f.Wrap("_rightPlayerInfo", _rightPlayerInfo);
  f.Controller("_state", _state);
  UIDialog::DescribeFields(f);
}

void ChampGuessResultDialog::InitComponent() {
  using detail_ChampGuessScreens::Click;
  Click(_closeBtn, [this] { Close(); });
  Click(_okBtn, [this] { Close(); });
  if (_moneyIcon) {
    // Set once here and not in Show, since the betting currency does not depend on the bet.
    // Without an icon the loader keeps its content.
    if (auto icon = item::ItemHelper::GetIcon(config::ParameterTable::ChampBetCoinId)) _moneyIcon->SetUrl(*icon);
  }
}

void ChampGuessResultDialog::Show() {
  core::GameAgentBase* agent = detail_ChampGuessScreens::Agent();
  if (!agent) return;
  const ChampBetData& bet = agent->Get<ChampBetData>();
  const std::shared_ptr<UnitPlayerInfo> cells[] = {_leftPlayerInfo, _rightPlayerInfo};
  // Stops at two cells or at the number of players, whichever is smaller, so a result with one
  // player fills just the left cell.
  for (std::size_t i = 0; i < 2 && i < bet.playerInfos.size(); ++i) {
    if (!cells[i]) continue;
    cells[i]->Assign(&bet.playerInfos[i]);
    if (cells[i]->Content()) {
      // Page 0 marks the winner's cell and page 1 the other one, matched by pid and not by
      // position.
      platform::uitk::SelectPage(cells[i]->Content()->GetController("state"), bet.playerInfos[i].Pid() == bet.winnerPid ? 0 : 1);
    }
  }
  // With no players in the result the win or lose page stays as it is; the amount below is still
  // written.
  if (!bet.playerInfos.empty()) {
    platform::uitk::SelectPage(_state, static_cast<int>(bet.betSuccess ? WinState::Win : WinState::Lose));
  }
  // A plus sign is added from 0 upwards, while a negative number brings its own minus: 0 reads
  // "+0" and -5 reads "-5".
  if (_num) _num->SetText(bet.valueDelta >= 0 ? "+" + std::to_string(bet.valueDelta) : std::to_string(bet.valueDelta));
}

// ---- ChampGuessADDialog ----

void ChampGuessADDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_close", _close);
  f.Control("_goBtn", _goBtn);
  f.Wrap("_leftPlayerInfo", _leftPlayerInfo);
  f.Wrap("_rightPlayerInfo", _rightPlayerInfo);
  UIDialog::DescribeFields(f);
}

void ChampGuessADDialog::InitComponent() {
  using detail_ChampGuessScreens::Click;
  Click(_close, [this] { Close(); });
  Click(_goBtn, [this] { Go(); });
}

void ChampGuessADDialog::Show() {
  core::GameAgentBase* agent = detail_ChampGuessScreens::Agent();
  const pbproto::ChampRoundInfo* round = agent ? agent->Get<ChampPlayerData>().BetRoundInfo() : nullptr;
  if (!round) {
    _betRoundInfo.reset();
    return;
  }
  _betRoundInfo = *round;
  // The round is stored before this return, so before the qualifier ends _betRoundInfo is set
  // while the cells are not filled. This dialog has no update of its own, so the names appear on
  // the next Show.
  if (detail_ChampGuessScreens::Now() < ChampHelper::QualityEndTime()) return;
  if (_leftPlayerInfo) _leftPlayerInfo->Assign(_betRoundInfo->PlayerInfo1.get());
  if (_rightPlayerInfo) _rightPlayerInfo->Assign(_betRoundInfo->PlayerInfo2.get());
}

void ChampGuessADDialog::Go() {
  // The opening is started but not awaited, so the pop-up closes without waiting for the betting
  // screen.
  home::DialogByName::Open("ChampGuessDialog").Forget();
  Close();
}

}  // namespace contest
