/*
 * Runs the beast training dialog: page 0 trains or upgrades beasts of a chosen level, page 1
 * upgrades the building, and two popups list the forces and the level attributes. The dialog reads
 * the building level and hands it to the train panel, which reports its selected level back
 * through a callback so that the main item can follow. The dialog's update polls the page on show.
 * The panel keeps its own state and level for the running batch, taken from the server's records
 * at first and set directly after a request, and the end of its countdown leads to the receive
 * request.
 */
#include "camp/buildings/SlgBuildingBeastTrainingDialog.h"

#include <algorithm>
#include <cmath>

#include "camp/buildings/BeastItem.h"
#include "camp/buildings/SlgBBeastTrainingData.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/buildings/SlgSpeedHelper.h"
#include "camp/buildings/SlgUpgradeDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "config/CampLevelAttrTable.h"
#include "config/CampLevelTable.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTrainerLevelTable.h"
#include "config/rules/Home.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CampBuildings.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/UIHelper.h"
#include "widget/DurationFormat.h"
#include "widget/IntSlider.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace camp {

namespace detail_SlgBuildingBeastTrainingDialog {

// Hours, minutes and seconds below a day, the day format from a day on.
std::string TimeFormatFor(std::int64_t seconds) {
  return seconds < 86400 ? data::ClientParameterFields::FormatTimeHourMinuteSecond
                         : data::ClientParameterFields::FormatTimeDayHourMinute;
}

// A level without a record counts as 0, the same as a level whose beasts are all busy elsewhere.
std::int64_t IdleCount(std::int32_t level) {
  const pbproto::CampTrainerSoldier* idle = SlgBuildingHelper::GetTrainBeastInfoByLevel(level);
  return idle ? idle->Count : 0;
}

// The number goes into the holder's child called "num"; a holder without such a text child is left
// unchanged.
void ShowNum(platform::GComponent* holder, std::int64_t value) {
  if (!holder) return;
  if (auto* text = dynamic_cast<platform::GTextField*>(holder->GetChild("num"))) {
    text->SetText(player::UITextHelper::GetMoney(value));
  }
}

// Passes an Int value on as a 64-bit integer and other kinds in their stored type, so that the
// formatter can tell them apart; a null value becomes an empty argument.
core::FormatArg AttrArg(const player::AttrValue& v) {
  if (v.IsNull()) return core::FormatArg();
  return v.kind == player::AttrValue::Kind::Int ? core::FormatArg(static_cast<std::int64_t>(v.value)) : core::FormatArg(v.value);
}

}  // namespace detail_SlgBuildingBeastTrainingDialog

using player::UITextHelper;

// ---- BeastTrainPanel ----

void BeastTrainPanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_left", _left, "GButton");
  f.Control("_right", _right, "GButton");
  f.Control("_trainingName", _trainingName, "GTextField");
  f.Control("_trainingNum", _trainingNum, "GTextField");
  f.Control("_trainingMax", _trainingMax, "GTextField");
  f.Wrap("_trainingTime", _trainingTime);
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_speedUpBtn", _speedUpBtn, "GButton");
  f.Control("_trainBtn", _trainBtn, "GButton");
  f.Control("_costTime", _costTime, "UnitSlgCostTime");
  f.Control("_helpTimes", _helpTimes, "UnitSlgCostTime");
  f.Wrap("_slider", _slider);
  f.Control("_soldierList", _soldierList, "GList");
  f.Control("_condition", _condition, "GList");
  f.Wrap("_trainCost", _trainCost);
  f.Control("_tipMask", _tipMask, "GGraph");
  f.Control("_speedTip", _speedTip, "GComponent");
  f.Control("_selectDesc", _selectDesc, "GTextField");
  f.Control("_timeTitle", _timeTitle, "GTextField");
  f.Control("_speedName", _speedName, "GTextField");
  f.Control("_value1", _value1, "GTextField");
  f.Control("_value2", _value2, "GTextField");
  f.Control("_value3", _value3, "GTextField");
  f.Controller("_progress", _progress);
  f.Controller("_state", _state);
  f.Controller("_type", _type);
}

void BeastTrainPanel::InitComponent() {
  if (_trainBtn) _trainBtn->OnClick().Add([this](platform::EventContext&) { OnClickTrainBtn(); });
  if (_speedUpBtn) _speedUpBtn->OnClick().Add([this](platform::EventContext&) { OnClickSpeedUp(); });
  if (_left) _left->OnClick().Add([this](platform::EventContext&) { OnClickleft(); });
  if (_right) _right->OnClick().Add([this](platform::EventContext&) { OnClickright(); });
  if (_tipMask) _tipMask->OnClick().Add([this](platform::EventContext&) { OnCliskTipMask(); });
  if (_slider) {
    _slider->SetChange([this] { OnSelectCountChange(); });
    _slider->SetShowMaxTip(UITextHelper::GetStr("SlgTrainingMax"));
  }
  if (_trainingTime) _trainingTime->SetBaseFormat("");
  if (_costTime) _costTime->SetAction([this] { ClickTipCallBack(); });
  if (_soldierList) _soldierList->SetItemRenderer([this](int i, platform::GObject* cell) { OnBeastItemRender(i, cell); });
  if (_condition) _condition->SetItemRenderer([this](int i, platform::GObject* cell) { OnCondItemRender(i, cell); });
  // The arrows' laid-out places, kept so that ResetPos can put them back after a page change.
  if (_left) leftPos = {_left->X(), _left->Y()};
  if (_right) rightPos = {_right->X(), _right->Y()};
  if (_tipMask) _tipMask->SetVisible(false);
  if (_speedTip) _speedTip->SetVisible(false);
}

// Without a trainer row both this and MaxSoldierLv are 0, which no real level matches.
std::int32_t BeastTrainPanel::TrainerLevel() const { return trainerCfg ? trainerCfg->Level : 0; }

std::int32_t BeastTrainPanel::MaxSoldierLv() const { return trainerCfg ? trainerCfg->MaxSoldierLv : 0; }

// True when the button raises beasts of the selected level instead of training new ones. The
// button title, the tip texts, the count limit on show and the request sent all depend on this
// answer.
bool BeastTrainPanel::UpgradeMode() const { return SlgBuildingHelper::CheckCanLevelUp(TrainerLevel(), selectLv); }

void BeastTrainPanel::Assign(std::int32_t buildingId, std::int32_t buildLv) {
  buildId = buildingId;
  // The list has a cell for each row of the soldier table, whatever the trainer's level, so locked
  // levels can be looked at too.
  ui::ListRows::SetNumItems(_soldierList, cells_, static_cast<int>(config::CampSoldierLevelTable::Instance().Count()));
  // Looked up before Refresh, which takes the trainer level and the highest beast level from this
  // row.
  trainerCfg = config::CampTrainerLevelTable::Instance().Get(buildLv);
  Refresh();
}

void BeastTrainPanel::Refresh() {
  // A negative selectLv means that nothing has been chosen yet. A running batch then decides both
  // the followed state and the selected level; without one the highest level the trainer allows is
  // taken. Once a level is chosen, later calls keep it and leave traingState alone.
  if (selectLv < 0) {
    traingState = TraingState::none;
    const pbproto::CampTrainerSoldier* batch = SlgBuildingHelper::GetTrainingBeast();
    if (!SlgBuildingHelper::IsRelax() && batch && batch->Count >= 1) {
      // An upgrade is followed under the level being upgraded, not the batch's Lv. OnClickTrainBtn
      // does likewise when it stores the selected level in traingLv.
      const bool up = SlgBuildingHelper::GetIsUp();
      traingLv = up ? SlgBuildingHelper::GetUpgradingSoldierLv() : batch->Lv;
      traingState = up ? TraingState::levelUp : TraingState::traning;
      selectLv = traingLv;
    }
    if (selectLv < 0) selectLv = MaxSoldierLv();
    // Levels count from 1 and list rows from 0, so level 5 scrolls to row 4.
    if (_soldierList && selectLv >= 1) _soldierList->ScrollToView(selectLv - 1);
  }
  if (selectLv < 1) return;
  // Pages of _type: 0 lists the unlock conditions, 1 is the training form, 2 a running batch with
  // help requests left, 3 a running batch without them. OnClickSpeedUp relies on the same numbers.
  int page = 0;
  const bool unlocked = SlgBuildingHelper::CheckBeastUnlock(selectLv);
  if (unlocked) {
    RefreshTrainInfo();
    page = 1;
    if (SlgBuildingHelper::LevelBeastIsTraining(TrainerLevel(), selectLv)) {
      const std::int32_t help = SlgBuildingHelper::GetAskHelpTimes();
      page = help >= 1 ? 2 : 3;
      if (help >= 1 && _helpTimes) {
        core::GameAgentBase* agent = core::GameAgentBase::Default();
        // The total is the configured base plus the player's addition: with a base of 5, an
        // addition of 2 and 3 requests left, the text is given 3 and 7.
        const std::int32_t total =
            config::ParameterTable::HelpTrainTimes +
            (agent ? player::AdditionHelper::GetAdditionCount(*agent, pbproto::AdditionType::AdditionSlgHelp, 0) : 0);
        _helpTimes->SetHelpTimeStr(UITextHelper::GetStr("LastHelpedTimes", help, total));
      }
    }
    if (_trainBtn) _trainBtn->SetTitle(UITextHelper::GetStr(UpgradeMode() ? "LevelUp" : "Training"));
  } else {
    // Filled before the list is sized, because OnCondItemRender reads it. A level without
    // conditions gives an empty list, which also removes the rows of the level shown before.
    curConds = SlgBuildingHelper::GetBeastConds(selectLv).value_or(std::vector<SlgBuildingHelper::CondData>{});
    if (_condition) _condition->SetNumItems(static_cast<int>(curConds.size()));
  }
  RefreshTrainingProgress();
  platform::uitk::SelectPage(_type, page);
  platform::uitk::SelectPage(_state, unlocked ? 1 : 0);
  // The cells' selected mark depends on selectLv, so they are drawn again after it may have
  // changed.
  if (_soldierList) _soldierList->RefreshVirtualList();
  if (actionInfo) actionInfo(selectLv);
}

void BeastTrainPanel::RefreshTrainInfo() {
  const std::int64_t def = SlgBuildingHelper::DefualtTrainingBeastCount(TrainerLevel(), selectLv);
  const std::int32_t limit = SlgBuildingHelper::GetEachMaxTrainingCount(TrainerLevel(), selectLv);
  if (_selectDesc) _selectDesc->SetVisible(limit > 0);
  // The starting count is at least 1: a default of 0 is passed as 1, a default of 40 as 40.
  if (_slider) _slider->SetMax(limit, def < 2 ? 1 : def);
  // Comes after the slider's new range, since the cost is worked out from the slider's count.
  RefreshTrainCost();
}

void BeastTrainPanel::RefreshTrainCost() {
  std::int32_t time = 0;
  // Fills costItemList for the count now on the slider. OnClickTrainBtn checks this same list, so
  // each change of level or count has to pass through here before a click.
  SlgBuildingHelper::CalcSelectCountBeastCost(TrainerLevel(), selectLv, _slider ? _slider->GetNum() : 0, costItemList, time);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The costs lie flat as id, amount, id, amount. The widget shows the first pair; the click tests
  // every complete pair.
  if (costItemList.size() >= 2 && _trainCost && agent) {
    _trainCost->SetItem(costItemList[0], costItemList[1], item::BuyHelper::GetMoneyNum(*agent, costItemList[0]), false);
  }
  if (_costTime) _costTime->SetTimeTrain(time);
}

void BeastTrainPanel::OnSelectCountChange() { RefreshTrainCost(); }

void BeastTrainPanel::ClickTipCallBack() {
  const bool up = UpgradeMode();
  if (_timeTitle) _timeTitle->SetText(UITextHelper::GetStr(up ? "SlbLevelUpTimeDesc" : "SlbTrainingTimeDesc"));
  if (_speedName) _speedName->SetText(UITextHelper::GetStr(up ? "SlbLevelUpSpeedDesc" : "SlbTrainingSpeedDesc"));
  // P0 turns a fraction into a whole percentage, so 0.25 reads as 25 percent.
  if (_value1) _value1->SetText(core::CompositeFormat::Format("{0:P0}", SlgBuildingHelper::GetTrainingEfficient()));
  const std::int64_t n = _slider ? _slider->GetNum() : 0;
  // Time without the speed bonus: 20 beasts at 30 seconds each give 600. A product too large for
  // the int64 is held at its limit, not wrapped.
  const std::int64_t base = core::ServerNumber::HeldProduct(
      n,
      core::ServerNumber::Or<std::int64_t>(SlgBuildingHelper::GetTrainOriginTime(TrainerLevel(), selectLv), 0, "training time"));
  // Chosen once from the base time and used for both values, so that they can be compared: with
  // 90000 seconds base and 80000 real, both appear in the day format.
  const std::string format = detail_SlgBuildingBeastTrainingDialog::TimeFormatFor(base);
  if (_value2) _value2->SetText(widget::DurationFormat::Format(base, format));
  // The batch's own time per unit is the server's: one past the int64 (or NaN) shows 0.
  const std::int64_t real = core::ServerNumber::Or<std::int64_t>(
      SlgBuildingHelper::GetTrainTime(TrainerLevel(), selectLv, true) * static_cast<double>(n), 0, "beast speed tip time");
  if (_value3) _value3->SetText(widget::DurationFormat::Format(real, format));
  if (_tipMask) _tipMask->SetVisible(true);
  if (_speedTip) _speedTip->SetVisible(true);
}

void BeastTrainPanel::OnCliskTipMask() {
  if (_tipMask) _tipMask->SetVisible(false);
  if (_speedTip) _speedTip->SetVisible(false);
}

void BeastTrainPanel::OnClickTrainBtn() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // The first cost the player can't pay ends the click and opens the dialog for that item. With a
  // price of 100 and 60 held, the dialog is given the full 100, not the missing 40.
  for (std::size_t i = 0; i + 1 < costItemList.size(); i += 2) {
    if (item::BuyHelper::GetMoneyNum(*agent, costItemList[i]) < costItemList[i + 1]) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, costItemList[i], costItemList[i + 1]).Forget();
      return;
    }
  }
  const std::int32_t limit = SlgBuildingHelper::GetEachMaxTrainingCount(TrainerLevel(), selectLv);
  const std::int32_t count = _slider ? _slider->GetNum() : 0;
  // The first matching test wins. A running training blocks an upgrade, and so does an upgrade of
  // another level, but more beasts of the level already being upgraded may follow while the limit
  // is above 0.
  if (UpgradeMode()) {
    if (traingState == TraingState::traning) {
      ui::UIHelper::ShowTipWithKey("SlgIsTraining");
    } else if (traingState == TraingState::levelUp && traingLv != selectLv) {
      ui::UIHelper::ShowTipWithKey("SlgIsOtherLevelUp");
    } else if (limit <= 0 && traingLv == selectLv) {
      ui::UIHelper::ShowTipWithKey("SlgTrainingMax");
    } else if (detail_SlgBuildingBeastTrainingDialog::IdleCount(selectLv) <= 0) {
      // Nothing to upgrade.
    } else {
      SlgBuildingHelper::RequestlevelUp(selectLv, count);
      ui::UIHelper::ShowTipWithKey("LevelUpStart");
      // Set at once, without waiting for the server, so that a second click already meets the
      // tests above and the progress view follows the batch as soon as its record arrives.
      traingState = TraingState::levelUp;
      traingLv = selectLv;
    }
    return;
  }
  // A running upgrade blocks training. A running training does not, unless the limit for its own
  // level is used up.
  if (limit < 1 && traingLv == selectLv) {
    ui::UIHelper::ShowTipWithKey("SlgTrainingMax");
  } else if (traingState == TraingState::levelUp) {
    ui::UIHelper::ShowTipWithKey("SlgIsLevelUp");
  } else {
    SlgBuildingHelper::RequestTrain(selectLv, count);
    ui::UIHelper::ShowTipWithKey("TrainingStart");
    traingState = TraingState::traning;
    traingLv = selectLv;
  }
}

platform::Task<> BeastTrainPanel::OpenItemSpeedDetailDialog() {
  // Copied before the wait, since traingLv can change while the dialog opens. The code after the
  // wait then uses no member of the panel.
  const std::int32_t level = traingLv;
  auto dialog = co_await ui::UIHelper::OpenDialog<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
  if (dialog) dialog->Assign(level, SpeedUpType::Beast);
}

void BeastTrainPanel::OnClickSpeedUp() {
  // Acts on the page Refresh selected: 3 opens the speed-up items, and 2 asks for help if requests
  // are still left. Elsewhere the click does nothing.
  const int page = _type ? _type->SelectedIndex() : -1;
  if (page == 3) {
    OpenItemSpeedDetailDialog().Forget();
  } else if (page == 2 && SlgBuildingHelper::GetAskHelpTimes() > 0) {
    SlgBuildingHelper::RequestAskHelp();
  }
}

// Takes a step, not a target: going from level 3 to level 7 passes 4. The speed tip is hidden at
// the end because its times belong to the level left behind.
void BeastTrainPanel::LookAtSelectItem(std::int32_t change) {
  selectLv += change;
  if (_soldierList && selectLv >= 1) _soldierList->ScrollToView(selectLv - 1);
  Refresh();
  OnCliskTipMask();
}

void BeastTrainPanel::OnBeastItemClick(int index) {
  const std::int32_t level = index + 1;
  // Refuses a level below the trainer's maximum that has no idle beasts and is not in the running
  // batch. With a maximum of 5, an empty level 3 gets the tip, while 5 and the higher 6 open even
  // when empty.
  if (level != traingLv && detail_SlgBuildingBeastTrainingDialog::IdleCount(level) < 1 && level < MaxSoldierLv()) {
    ui::UIHelper::ShowTipWithKey("SlgNotCanTraining");
    return;
  }
  if (level != selectLv) LookAtSelectItem(level - selectLv);
}

void BeastTrainPanel::OnClickleft() {
  const std::int32_t target = selectLv - 1;
  if (selectLv <= 1) return;
  // Testing selectLv <= maximum is the same as testing target < maximum, so this arrow refuses the
  // same levels as a click in the list.
  if (selectLv <= MaxSoldierLv() && detail_SlgBuildingBeastTrainingDialog::IdleCount(target) < 1 && target != traingLv) {
    ui::UIHelper::ShowTipWithKey("SlgNotCanTraining");
    return;
  }
  LookAtSelectItem(-1);
}

void BeastTrainPanel::OnClickright() {
  // Levels match list positions counted from 1, so the item count is also the last level.
  if (_soldierList && selectLv < _soldierList->NumItems()) LookAtSelectItem(1);
}

void BeastTrainPanel::OnBeastItemRender(int index, platform::GObject* item) {
  auto* component = dynamic_cast<platform::GComponent*>(item);
  if (!component) return;
  // One wrapper is kept for each cell object, not for each row. The list reuses cells while
  // scrolling, and the wrapper is made anew when it isn't bound to this component.
  std::shared_ptr<BeastItem>& cell = cells_[item];
  if (!ui::ListRows::BoundTo(cell, component)) cell = ui::ListRows::Bound<BeastItem>(component);
  cell->SetInfo(index + 1, detail_SlgBuildingBeastTrainingDialog::IdleCount(index + 1));
  cell->SetNameState(1);
  cell->SetBeastState();
  cell->SetSelectState(selectLv == index + 1 ? 1 : 0);
  // A reused cell still has the handler of its former row; without clearing, one click would
  // select both levels.
  item->OnClick().Clear();
  item->OnClick().Add([this, index](platform::EventContext&) { OnBeastItemClick(index); });
}

void BeastTrainPanel::OnCondItemRender(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<UnitSlgConditionItem*>(cell);
  // A row outside the current conditions leaves its cell untouched.
  if (!item || index < 0 || static_cast<std::size_t>(index) >= curConds.size()) return;
  const auto& cond = curConds[static_cast<std::size_t>(index)];
  item->Assign(cond.isOK, cond.desc);
}

void BeastTrainPanel::RefreshTrainingProgress() {
  const pbproto::CampTrainerSoldier* batch = SlgBuildingHelper::GetTrainingBeast();
  // Needs both the panel's own state and a server record with beasts in it. Just after a request
  // the state is set while the record may still be on its way, so the progress stays hidden until
  // then.
  const bool followed = traingState != TraingState::none && batch && batch->Count > 0;
  platform::uitk::SelectPage(_progress, followed ? 1 : 0);
  if (!followed) return;
  const bool up = SlgBuildingHelper::GetIsUp();
  if (_trainingName) _trainingName->SetText(UITextHelper::GetStr("SlgTrainingName", traingLv, up ? "升级" : "训练"));
  std::int64_t max = 0;
  if (UpgradeMode()) {
    max = trainerCfg ? trainerCfg->EachMaxUpgradeSoldier : 0;
  } else {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    const double addition =
        agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionCampTrainingCountLimit, 0) : 0.0;
    // Server numbers: an addition no count holds adds nothing, and the sums are held at the int64 ends.
    const std::int64_t added = core::ServerNumber::Or<std::int64_t>(addition, 0, "beast training count addition");
    // The smaller of the room left and the size of one batch. With 1000 allowed, 950 already
    // counted, a batch size of 80 and an addition of 20, it is min(50, 100) = 50.
    max = std::min<std::int64_t>(core::ServerNumber::HeldDifference<std::int64_t>(SlgBuildingHelper::GetLevelTrainerMaxCount(),
                                                                                  SlgBuildingHelper::GetBeastAllCount()),
                                 core::ServerNumber::HeldSum<std::int64_t>(added, trainerCfg ? trainerCfg->EachMaxSoldier : 0));
  }
  if (_trainingNum) _trainingNum->SetText(std::to_string(batch->Count));
  if (_trainingMax) _trainingMax->SetText("/" + std::to_string(max));
  const std::int64_t end = SlgBuildingHelper::GetEndTime();
  // The whole length of the batch, kept for RefreshBar, so it must be set before that runs. An end
  // before the start counts as 0.
  _durationTime = std::max<std::int64_t>(0, end - SlgBuildingHelper::GetStartTime());
  if (_trainingTime) {
    _trainingTime->SetFormat(detail_SlgBuildingBeastTrainingDialog::TimeFormatFor(end - net::ServerTimeHelper::unixTime()), "");
    // The countdown can end after the panel is gone. The callback therefore checks a weak token
    // before it touches the panel.
    std::weak_ptr<bool> alive = alive_;
    _trainingTime->SetEndTime(end, [this, alive] {
      if (alive.lock()) TrainingFinishFunc().Forget();
    });
  }
  if (_bar) _bar->SetMax(static_cast<double>(_durationTime));
  RefreshBar();
}

void BeastTrainPanel::RefreshBar() {
  if (!_bar) return;
  // The bar shows the time passed: of 600 seconds with 150 left it stands at 450. If more time is
  // left than the batch is long, it stays at 0.
  const std::int64_t left = SlgBuildingHelper::GetEndTime() - net::ServerTimeHelper::unixTime();
  _bar->SetValue(static_cast<double>(std::max<std::int64_t>(0, _durationTime - left)));
}

void BeastTrainPanel::ListeningChange() {
  // Changed data is taken in first, so that the bar and the countdown below already work with the
  // new end time.
  if (SlgBuildingHelper::BeastTrainerDataDirty()) Refresh();
  if (traingState != TraingState::none) {
    RefreshBar();
    if (_trainingTime) _trainingTime->Update();
  }
}

platform::Task<> BeastTrainPanel::TrainingFinishFunc() {
  // Taken before the wait, because the members may no longer exist after it.
  std::weak_ptr<bool> alive = alive_;
  co_await platform::Delay(1.0);
  // The receive is due even when the dialog closed meanwhile; the panel itself is left alone then.
  SlgBuildingHelper::RequestReceive();
  if (!alive.lock()) co_return;
  // The tip depends on traingState, so it has to be shown before the state is cleared.
  if (traingState == TraingState::traning) ui::UIHelper::ShowTipWithKey("TrainingFinish");
  if (traingState == TraingState::levelUp) ui::UIHelper::ShowTipWithKey("LevelUpFinish");
  // Refresh doesn't derive the state again once a level is selected. Left set, it would keep the
  // finished batch on show for as long as its record remains.
  traingState = TraingState::none;
  Refresh();
}

// Collects a batch that is already finished when the page is shown, for which no countdown would
// run here. Call it after Assign, which sets the trainer level and, for a running batch, traingLv.
void BeastTrainPanel::CheckHasReciveBeast() {
  const pbproto::CampTrainerSoldier* done = SlgBuildingHelper::GetTrainedBeast();
  if ((done && done->Count > 0) || SlgBuildingHelper::CheckHasBeastCanReceive(TrainerLevel(), traingLv))
    SlgBuildingHelper::RequestReceive();
}

platform::Task<> BeastTrainPanel::ResetPos() {
  std::weak_ptr<bool> alive = alive_;
  // The arrows are put back one frame later, so that a move made by the page change in the current
  // frame doesn't undo it.
  co_await platform::DelayFrames(1);
  if (!alive.lock()) co_return;
  if (_left) _left->SetXY(leftPos.first, leftPos.second);
  if (_right) _right->SetXY(rightPos.first, rightPos.second);
}

// ---- BeastForceInfoItem, BeastLevelInfoItem, BeastLevelInfoList ----

void BeastForceInfoItem::Register(const std::string& url) {
  // Makes the factory build this class for the given resource. The dialog's renderer casts its
  // cells to it and skips those of another type, so this has to run before the cells are created.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BeastForceInfoItem>(); });
}

void BeastForceInfoItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void BeastForceInfoItem::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_item", _item);
  f.Control("_allCount", _allCount, "GComponent");
  f.Control("_coacohCount", _coacohCount, "GComponent");
  f.Control("_gateCount", _gateCount, "GComponent");
  f.Control("_lastCount", _lastCount, "GComponent");
  f.Control("_hospitalCount", _hospitalCount, "GComponent");
}

void BeastForceInfoItem::Assign(const SlgBuildingHelper::BeastForceData& data) {
  if (_item) _item->SetInfo(data.beastLv, data.lastCount);
  detail_SlgBuildingBeastTrainingDialog::ShowNum(_allCount, data.allCount);
  detail_SlgBuildingBeastTrainingDialog::ShowNum(_coacohCount, data.coacohCount);
  detail_SlgBuildingBeastTrainingDialog::ShowNum(_gateCount, data.gateCount);
  detail_SlgBuildingBeastTrainingDialog::ShowNum(_lastCount, data.lastCount);
  detail_SlgBuildingBeastTrainingDialog::ShowNum(_hospitalCount, data.hospitalCount);
}

void BeastLevelInfoItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BeastLevelInfoItem>(); });
}

void BeastLevelInfoItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void BeastLevelInfoItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_attr", _attr, "GTextField");
  f.Control("_num", _num, "GTextField");
}

void BeastLevelInfoItem::Assign(const std::string& attrname, const std::string& num) {
  if (_attr) _attr->SetText(attrname);
  if (_num) _num->SetText(num);
}

void BeastLevelInfoList::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BeastLevelInfoList>(); });
}

void BeastLevelInfoList::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (!_list) return;
  _list->SetItemRenderer([this](int index, platform::GObject* cell) {
    auto* item = dynamic_cast<BeastLevelInfoItem*>(cell);
    // Cells can be asked for at any index the list holds; one without a stored attribute stays as
    // it is.
    if (!item || index < 0 || static_cast<std::size_t>(index) >= _attrDatas.size()) return;
    const player::AttrCell& attr = _attrDatas[static_cast<std::size_t>(index)];
    // Just the "before" value is shown, since this list describes one level and compares it with
    // no other.
    item->Assign(UITextHelper::GetAttrName(attr.name, false),
                 UITextHelper::GetAttrValue(attr.name, detail_SlgBuildingBeastTrainingDialog::AttrArg(attr.before)));
  });
}

void BeastLevelInfoList::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_count", _count, "GTextField");
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
}

void BeastLevelInfoList::Assign(const SlgBuildingHelper::LevelInfoData& data) {
  if (_title) _title->SetText(UITextHelper::GetStr("BeastTitle", data.beastLv, data.name));
  if (_count) _count->SetText(UITextHelper::GetStr("BeastLastCount", data.lastCount));
  // Page 0 is the look of an unlocked level, page 1 of a locked one.
  platform::uitk::SelectPage(_state, data.unlock ? 0 : 1);
  // Copied in before the list is sized, because the renderer reads _attrDatas by row.
  _attrDatas = data.attrs;
  if (_list) {
    _list->SetNumItems(static_cast<int>(_attrDatas.size()));
    _list->ResizeToFit();
  }
}

// ---- SlgBuildingBeastTrainingDialog ----

void SlgBuildingBeastTrainingDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_mainItem", _mainItem);
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_train", _train);
  f.Wrap("_upgrand", _upgrand);
  f.Control("_forceInfoPanel", _forceInfoPanel, "GComponent");
  f.Control("_forceInfoList", _forceInfoList, "GList");
  f.Control("_levelInfoPanel", _levelInfoPanel, "GComponent");
  f.Control("_leveInfoList", _leveInfoList, "GList");
  f.Control("_mask", _mask, "GGraph");
  f.Wrap("_money", _money);
  f.Controller("_page", _page);
  UIDialog::DescribeFields(f);
}

void SlgBuildingBeastTrainingDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The building id is expected as an int32. Arguments that are empty or of another type leave
  // slgBuildingId as it was.
  if (const auto* id = std::any_cast<std::int32_t>(&args)) slgBuildingId = *id;
}

platform::Task<bool> SlgBuildingBeastTrainingDialog::WaitReady() {
  // The panels look up rows in these tables as soon as they are assigned, so the tables are loaded
  // before the dialog reports itself ready.
  co_await data::TableHelper::LoadTable<config::CampLevelAttrTable, config::CampLevelTable, config::CampSoldierLevelTable,
                                        config::CampTrainerLevelTable>();
  platform::Task<bool> panel = SlgUpgradePanel::WaitReady();
  co_await std::move(panel);
  co_return true;
}

void SlgBuildingBeastTrainingDialog::InitComponent() {
  UIDialog::InitComponent();
  // Fields can also lie inside these three containers, so each is searched with the same field
  // list. This comes before the handlers below, which are attached just to controls already found.
  for (platform::GComponent* child : {_widget, _forceInfoPanel, _levelInfoPanel}) {
    if (child) ui::UIControlBinding::BindFields(this, child);
  }
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  if (_page) {
    // Set silently and before the listener is added, so that RefreshPage doesn't run yet: the
    // building level is first read when OnOpen refreshes.
    _page->SetSelectedIndexSilently(0);
    _page->OnChanged().Add([this](platform::EventContext&) { RefreshPage(); });
  }
  if (_mask) _mask->OnClick().Add([this](platform::EventContext&) { OnCliskTipMask(); });
  if (_forceInfoList) _forceInfoList->SetItemRenderer([this](int i, platform::GObject* cell) { OnForceItemRender(i, cell); });
  if (_leveInfoList) _leveInfoList->SetItemRenderer([this](int i, platform::GObject* cell) { OnLevelInfoItemRender(i, cell); });
  if (_money) {
    std::vector<std::int32_t> shown = data::ClientParameterFields::SlgBuildingBeastTrainerMoneyList;
    // An empty configured list falls back to the single entry 920, so that the widget has
    // something to show.
    if (shown.empty()) shown = {920};
    _money->SetShowList(std::move(shown));
  }
  if (_upgrand) _upgrand->SetCloseActionInfo([this] { DoClose(); });
  OnCliskTipMask();
}

void SlgBuildingBeastTrainingDialog::OnOpen() {
  UIDialog::OnOpen();
  Refresh();
  if (_money) _money->Refresh(true);
}

void SlgBuildingBeastTrainingDialog::Refresh() {
  // Has to come first, because it reads buildLv, which RefreshPage passes on to the panels.
  RefreshBaseInfo();
  RefreshPage();
}

void SlgBuildingBeastTrainingDialog::RefreshBaseInfo() {
  buildLv = SlgBuildingHelper::GetCampLevel(slgBuildingId);
  if (!_mainItem) return;
  _mainItem->Assign(slgBuildingId, buildLv);
  if (_mainItem->_detailBtn) {
    // Refresh runs again on the same item whenever the camp data changes. Without clearing, one
    // click would open the popup once for each refresh so far.
    _mainItem->_detailBtn->OnClick().Clear();
    _mainItem->_detailBtn->OnClick().Add([this](platform::EventContext&) { ShowDetailInfo(); });
  }
  if (_mainItem->_forceLookBtn) {
    _mainItem->_forceLookBtn->OnClick().Clear();
    _mainItem->_forceLookBtn->OnClick().Add([this](platform::EventContext&) { ShowForceInfo(); });
  }
}

void SlgBuildingBeastTrainingDialog::RefreshPage() {
  const int page = _page ? _page->SelectedIndex() : 0;
  if (page == 0) {
    if (_train) {
      // Set before Assign, whose refresh already reports the selected level through it.
      _train->SetActionInfo([this](std::int32_t level) {
        if (_mainItem) _mainItem->BeastTainerRefresh(level);
      });
      _train->Assign(slgBuildingId, buildLv);
      _train->CheckHasReciveBeast();
    }
    return;
  }
  if (_upgrand) _upgrand->Assign(slgBuildingId);
  if (_mainItem) {
    // Assigned again because the train panel's callback may have left the item showing a beast
    // level; the call after it then switches to the building view.
    _mainItem->Assign(slgBuildingId, buildLv);
    _mainItem->BeastTainerBuildRefresh();
  }
  if (_train) _train->ResetPos().Forget();
}

void SlgBuildingBeastTrainingDialog::OnUpdate() {
  UIDialog::OnUpdate();
  const int page = _page ? _page->SelectedIndex() : 0;
  // Polls just the page on show. The hidden one catches up when RefreshPage assigns it on the next
  // page change.
  if (page == 0 && _train) _train->ListeningChange();
  if (page == 1 && _upgrand) _upgrand->ListeningChange();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (_money && agent->Get<item::ItemData>().IsDirty()) _money->Refresh(true);
  // Refreshes everything, including the building level, which an upgrade finished on page 1 can
  // have raised.
  if (SlgBuildingHelper::IsCampDirty(*agent, slgBuildingId)) Refresh();
}

void SlgBuildingBeastTrainingDialog::ShowForceInfo() {
  // Stored before the list is sized, since the renderer reads it by row. With no forces a tip
  // appears and the popup stays closed.
  forceData = SlgBuildingHelper::GetBeastForceData(buildLv);
  if (forceData.empty()) {
    ui::UIHelper::ShowTipWithKey("SlgNotSolider");
    return;
  }
  if (_forceInfoList) {
    _forceInfoList->SetNumItems(static_cast<int>(forceData.size()));
    _forceInfoList->ResizeToFit();
  }
  if (_forceInfoPanel) _forceInfoPanel->SetVisible(true);
  if (_mask) _mask->SetVisible(true);
}

void SlgBuildingBeastTrainingDialog::ShowDetailInfo() {
  levelInfoData = SlgBuildingHelper::GetAllLevelInfoData();
  if (_leveInfoList) _leveInfoList->SetNumItems(static_cast<int>(levelInfoData.size()));
  if (_levelInfoPanel) _levelInfoPanel->SetVisible(true);
  if (_mask) _mask->SetVisible(true);
  // Last, because it needs the rows to be in the list before it can scroll to one.
  LookAtCurLevelMax();
}

void SlgBuildingBeastTrainingDialog::LookAtCurLevelMax() {
  const config::CampTrainerLevel* row = config::CampTrainerLevelTable::Instance().Get(buildLv);
  // Brings the highest beast level this building allows into view: a maximum of 6 scrolls to index
  // 5. A maximum below 1 would give a negative index, so it is skipped.
  if (!row || levelInfoData.empty() || !_leveInfoList || row->MaxSoldierLv < 1) return;
  _leveInfoList->ScrollToView(row->MaxSoldierLv - 1);
}

// Closes both popups, whichever is open, since they share one mask. InitComponent calls it as
// well, to start with them hidden.
void SlgBuildingBeastTrainingDialog::OnCliskTipMask() {
  if (_forceInfoPanel) _forceInfoPanel->SetVisible(false);
  if (_levelInfoPanel) _levelInfoPanel->SetVisible(false);
  if (_mask) _mask->SetVisible(false);
}

void SlgBuildingBeastTrainingDialog::OnForceItemRender(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<BeastForceInfoItem*>(item);
  if (cell && index >= 0 && static_cast<std::size_t>(index) < forceData.size()) {
    cell->Assign(forceData[static_cast<std::size_t>(index)]);
  }
}

void SlgBuildingBeastTrainingDialog::OnLevelInfoItemRender(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<BeastLevelInfoList*>(item);
  if (cell && index >= 0 && static_cast<std::size_t>(index) < levelInfoData.size()) {
    cell->Assign(levelInfoData[static_cast<std::size_t>(index)]);
  }
}

}  // namespace camp
