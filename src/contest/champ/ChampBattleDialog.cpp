/*
 * Draws the qualifier screen from the championship, rank, item, money, hero and wall nodes, and
 * sends the player's requests. A change in one of those nodes makes OnUpdate run Show, which works
 * out score, rank and degree first and then fills the widgets through ShowReward, ShowRank and
 * ShowCost. The click handlers attached in InitComponent go through ChampHelper and change nothing
 * on the screen themselves; the new state comes back through the nodes. Pages that depend on time
 * change when Show runs, as it reads the server clock once per call.
 */
#include "contest/champ/ChampBattleDialog.h"

#include <algorithm>
#include <vector>

#include "config/ChampDegreeRewardTable.h"
#include "config/SystemTipID.h"
#include "config/rules/Contest.h"
#include "contest/champ/ChampHelper.h"
#include "contest/champ/ChampViewHelper.h"
#include "core/GameAgentBase.h"
#include "core/LocalStorage.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CampBuildings.h"
#include "data/params/ContestChamp.h"
#include "data/params/SubMessageKey_1.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "home/DialogByName.h"
#include "home/wall/WallData.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/plan.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "sdk/SubMsgSDKHelper.h"
#include "social/rank/RankData.h"
#include "ui/LiveDialog.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/IconLoader.h"
#include "widget/IdNumItemLists.h"
#include "widget/MoneyResWidget.h"
#include "widget/SystemFuncList.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {

namespace detail_ChampBattleDialog {

// Local storage key of the notice toggle; 1 means the line-up notice is skipped for today.
constexpr const char* kCheckPlanKey = "ChampViewCheckPlan";
constexpr float kVfxSeconds = 2.0f;

std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// False without an agent, so OnUpdate redraws nothing until there is one.
template <class Node>
bool Dirty() {
  core::GameAgentBase* agent = Agent();
  return agent && agent->Get<Node>().IsDirty();
}

// The qualifier line-up is incomplete.
bool PlanWanted() {
  // Without an agent this is false, and BattleStart then goes on without the notice.
  core::GameAgentBase* agent = Agent();
  return agent && hero::HeroPlanHelper::CheckGroupNum(*agent, {pbproto::PlanDefine::PlaneDefineChampQualifier});
}

// A null button is ignored, so a layout that lacks one of the buttons still loads. The action is
// moved into the listener, which owns it from then on.
void Click(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace detail_ChampBattleDialog

void ChampBattleDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Wrap("_time", _time);
  f.Wrap("_money", _money);
  f.Wrap("_tabBtns", _tabBtns);
  f.Wrap("_levelIcon", _levelIcon);
  f.Control("_curLevel", _curLevel);
  f.Control("_nextLevel", _nextLevel);
  f.Control("_freeBattleNum", _freeBattleNum);
  f.Control("_rankNum", _rankNum);
  f.Control("_rewardTip", _rewardTip);
  f.Control("_levelBar", _levelBar);
  f.Control("_battleBtn", _battleBtn);
  f.Control("_btnGet", _btnGet);
  f.Control("_serverBtn", _serverBtn);
  f.Control("_help", _help);
  f.Wrap("_btnSet", _btnSet);
  f.Control("_btnPreview", _btnPreview);
  f.Wrap("_rewardList", _rewardList);
  f.Controller("_state", _state);
  f.Controller("_rewardState", _rewardState);
  f.Controller("_battleMax", _battleMax);
  f.Controller("_rankMax", _rankMax);
  f.Controller("_over", _over);
  f.Wrap("_cost", _cost);
  f.Control("_vfx", _vfx);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> ChampBattleDialog::WaitReady() {
  // Show and ShowReward read the degree rows synchronously through Instance(), so the load is
  // awaited here.
  co_await data::TableHelper::LoadTable<config::ChampDegreeRewardTable>();
  co_return true;
}

void ChampBattleDialog::InitComponent() {
  // Binding with _widget as root must come before the handlers: Click skips a null button, so one
  // bound later would get no action.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  using detail_ChampBattleDialog::Click;
  Click(_battleBtn, [this] { BattleStart(); });
  Click(_btnGet, [this] { OnClickGet(); });
  Click(_serverBtn, [] { ChampHelper::ReqServerList(); });
  Click(_help, [this] { ui::UIHelper::ShowHelp(*this); });
  Click(_btnPreview, [] { home::DialogByName::Open("ChampDegreePreviewDialog").Forget(); });
  if (_btnSet) Click(_btnSet->Content(), [this] { OnSet(); });
  if (_money) _money->SetShowList(config::ClientParameterTable::ChampBattleMoneyList);
  if (_tabBtns) _tabBtns->Setup(TabGroupId, nullptr);
}

void ChampBattleDialog::OnShow() {
  core::GameAgentBase* agent = detail_ChampBattleDialog::Agent();
  if (!agent) return;
  social::RankHelper::ReqSelfRank(
      *agent, pbproto::RankType::RankChampScore,
      [this](const pbproto::RankInfo*) {
        // The agent is fetched again because the answer arrives later, when the one that sent the
        // request may be gone. The callback's argument goes unused; the rank is read from the rank
        // node, the same source Show uses.
        core::GameAgentBase* current = detail_ChampBattleDialog::Agent();
        if (!current) return;
        if (const auto mine = social::RankHelper::GetMyRank(*current, pbproto::RankType::RankChampScore)) {
          _rank = mine->Rank;
          ShowRank();
        }
      },
      _life);
}

void ChampBattleDialog::OnUpdate() {
  using detail_ChampBattleDialog::Dirty;
  // Show rebuilds the whole screen, so one dirty node is enough and the order of the checks has no
  // effect on the result.
  if (Dirty<ChampData>() || Dirty<item::ItemData>() || Dirty<player::MoneyData>() || Dirty<hero::HeroData>() ||
      Dirty<home::WallData>() || Dirty<social::RankData>()) {
    Show();
  }
}

void ChampBattleDialog::Show() {
  core::GameAgentBase* agent = detail_ChampBattleDialog::Agent();
  _score = ChampHelper::GetScore();
  const auto mine = agent ? social::RankHelper::GetMyRank(*agent, pbproto::RankType::RankChampScore) : nullptr;
  // 0 stands for no rank entry; ShowRank turns it into the no-rank text.
  _rank = mine ? mine->Rank : 0;

  // The season's degrees, last to first: the first reached is the current one, the row after it
  // the next one.
  const auto& rows = config::ChampDegreeRewardTable::Instance().GetBySeason(ChampHelper::SeasonId());
  _champDegree = nullptr;
  _nextDegree = nullptr;
  // Needs rows sorted by rising Score. With scores 0, 100 and 300 and a score of 150, 300 is too
  // high and 100 matches, so that row is current and 300 is next. The index is unsigned, hence the
  // test and decrement in one step, which ends cleanly at 0 and on an empty list.
  for (std::size_t i = rows.size(); i-- > 0;) {
    if (rows[i]->Score <= _score) {
      _champDegree = rows[i];
      if (i + 1 < rows.size()) _nextDegree = rows[i + 1];
      break;
    }
  }
  if (!_champDegree) {
    platform::Debug::LogWarning("_champDegree is null");
    // With no degree reached the widgets keep what they last showed, counters and countdown
    // included, while _score and _rank already hold the new values.
    return;
  }
  if (_levelIcon) _levelIcon->SetIcon(_champDegree->Icon);
  if (_curLevel) _curLevel->SetText(_champDegree->Title);
  // At the top degree this text stays as it was, and page 1 of _rankMax marks the case.
  if (_nextDegree && _nextLevel)
    _nextLevel->SetText(
        player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::ChampNextTip), _nextDegree->Title));
  platform::uitk::SelectPage(_rankMax, _nextDegree ? 0 : 1);

  ShowReward();

  if (_levelBar) {
    _levelBar->SetMin(0);
    // The bar runs from 0, not from the current degree's score: 150 on the way to 300 is half
    // full. At the top degree the maximum is that degree's own score, so the value may be larger,
    // such as 320 with a maximum of 300.
    _levelBar->SetMax(static_cast<double>((_nextDegree ? _nextDegree : _champDegree)->Score));
    _levelBar->SetValue(static_cast<double>(_score));
    // The caption is optional: a missing child, or one that is not a text field, gives null and is
    // skipped.
    if (auto* title = dynamic_cast<platform::GTextField*>(_levelBar->GetChild("title"))) {
      title->SetText(_nextDegree ? std::to_string(_score) + "/" + std::to_string(_nextDegree->Score) : std::to_string(_score));
    }
  }
  ShowRank();
  ShowCost();

  const std::int32_t fought = ChampHelper::BattleNum();
  const std::int32_t free = config::ParameterTable::ChampFreeMatchTimes;
  // HeldDifference keeps the result within int32. With 2 free fights and a count at the lowest
  // int32, plain subtraction would overflow; here the text shows 2147483647. With 3 fought the
  // difference is -1 and max makes it 0.
  if (_freeBattleNum) {
    // Never below 0, also after paid fights.
    _freeBattleNum->SetText(player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::ChampBattleFreeTip),
                                                         std::max(0, core::ServerNumber::HeldDifference(free, fought)), free));
  }
  // Page 1 means the next fight is paid for; with 2 free fights it starts at a count of 2.
  platform::uitk::SelectPage(_state, fought >= free ? 1 : 0);
  platform::uitk::SelectPage(_battleMax, fought >= config::ParameterTable::ChampDailyMaxQualifyCombatTimes ? 1 : 0);
  const std::int64_t now = detail_ChampBattleDialog::Now();
  const std::int64_t end = ChampHelper::QualityEndTime();
  // Strictly after the end here, but from the end second on for _over below: in that one second a
  // reward can still be claimed although the qualifier shows as over.
  platform::uitk::SelectPage(_rewardState, ChampHelper::GetRewardRank() < 1 || now > end ? 1 : 0);
  platform::uitk::SelectPage(_over, now >= end ? 1 : 0);
  // Must follow the daily-limit choice above, which would otherwise put the page back to 0 for a
  // player with fights left today.
  if (now >= end) platform::uitk::SelectPage(_battleMax, 1);

  if (_battleBtn) platform::uitk::SelectPage(_battleBtn->GetController("redDot"), fought < free ? 1 : 0);
  if (_btnSet) _btnSet->SetMode(detail_ChampBattleDialog::PlanWanted());
  if (_money) _money->Refresh(true);
  if (_tabBtns) _tabBtns->Refresh(false);
  if (_time) _time->SetEndTime(end, nullptr);
}

// Split from Show so that the rank answer can rewrite this one text without a full redraw.
void ChampBattleDialog::ShowRank() {
  if (!_rankNum) return;
  _rankNum->SetText(_rank < 1
                        ? player::UITextHelper::GetStr(config::SystemTipID::ChampNoRank)
                        : player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::GameOverRank), _rank));
}

void ChampBattleDialog::ShowReward() {
  // A degree id within the season, or below 1 when nothing is left to claim.
  std::int32_t id = ChampHelper::GetRewardRank();
  // Nothing to claim: the next degree, as a preview.
  if (id < 1) id = ChampHelper::GetMaxRank() + 1;
  const config::ChampDegreeRewardTable& table = config::ChampDegreeRewardTable::Instance();
  const std::int32_t season = ChampHelper::SeasonId();
  const config::ChampDegreeReward* row = table.GetBySeason(id, season);
  // Past the last degree there is no next row. With degrees 1 to 3 all claimed, id is 4, the
  // lookup fails and degree 3 is shown instead.
  if (!row) row = table.GetBySeason(ChampHelper::GetMaxRank(), season);
  if (!row) return;
  if (_rewardTip)
    _rewardTip->SetText(
        player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::ChampRewardTip), row->Title));
  if (_rewardList) _rewardList->Update(row->Awards, true);
}

void ChampBattleDialog::ShowCost() {
  const std::vector<std::int32_t>& cost = config::ParameterTable::ChampMatchCombatCost;
  const std::int32_t fought = ChampHelper::BattleNum();
  const std::int32_t free = config::ParameterTable::ChampFreeMatchTimes;
  // The list is flat pairs of item id and amount. Fewer than two entries make no pair, and the
  // size / 2 - 1 below would wrap around for them. While fights are free the cost widget is left
  // untouched.
  if (cost.size() < 2 || fought < free) return;
  // Counts paid fights from 0. With 2 free fights and the list 3, 10, 3, 20, the third fight gives
  // k = 0 and costs 10 of item 3. After 5 fights k is 3, entry 7 does not exist, and k falls back
  // to 4 / 2 - 1 = 1, so the cost is 20.
  std::size_t k = static_cast<std::size_t>(fought - free);
  // Past the list's end the last whole pair is used.
  if (2 * k + 1 >= cost.size()) k = cost.size() / 2 - 1;
  const std::int32_t itemId = cost[2 * k];
  const std::int64_t amount = cost[2 * k + 1];
  core::GameAgentBase* agent = detail_ChampBattleDialog::Agent();
  const std::int64_t owned = agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
  if (_cost) _cost->SetItem(itemId, amount, owned, false);
}

void ChampBattleDialog::BattleStart() {
  const std::int64_t now = detail_ChampBattleDialog::Now();
  // The lock includes its last second: set at 100 with a length of 1, it refuses a click at 101
  // and lets one through at 102.
  if (_cacheTime >= now) return;
  // Set before the notice opens, so a double tap cannot open two boxes.
  _cacheTime = now + config::ClientParameterTable::ChampGameBattleTime;
  if (sdk::SubMsgSDKHelper::RequestSubscribeMessage(config::ClientParameterTable::SubMessageTmpIds_1, true)) {
    player::UserLocalStorageHelper::SetInt(config::ClientParameterTable::SubMessageKey_1, 1, core::DataValidityType::Today);
  }
  // The toggle is looked up only when the line-up is incomplete.
  if (detail_ChampBattleDialog::PlanWanted() &&
      player::UserLocalStorageHelper::GetInt(detail_ChampBattleDialog::kCheckPlanKey, 0) != 1) {
    ui::UIHelper::ShowNoticeDialog(
        player::UITextHelper::GetStr("ArenaGroupConfirmTitle"), player::UITextHelper::GetStr("ArenaGroupConfirmContent"), false,
        [] { ChampHelper::ReqBattleStart(); },
        // The box can outlive this screen: its cancel reaches a live screen only.
        [weak = std::weak_ptr<ui::UIDialog>(weak_from_this())] {
          if (auto self = ui::LiveDialog<ChampBattleDialog>(weak)) self->OnSet();
        },
        [](bool on) {
          player::UserLocalStorageHelper::SetInt(detail_ChampBattleDialog::kCheckPlanKey, on ? 1 : 0,
                                                 core::DataValidityType::Today);
        })
        .Forget();
    // From here the request is sent by the box's OK action alone.
    return;
  }
  ChampHelper::ReqBattleStart();
}

void ChampBattleDialog::OnClickGet() {
  // The effect plays on the click and does not wait for the server's answer.
  ui::PlayVFXOneShot(_vfx, detail_ChampBattleDialog::kVfxSeconds);
  ChampHelper::ReqChampReceiveDegreeRewards(ChampHelper::GetRewardRank());
}

void ChampBattleDialog::OnSet() { ChampViewHelper::OpenChampGroupDialog(0, {pbproto::PlanDefine::PlaneDefineChampQualifier}); }

}  // namespace contest
