/*
 * Lets a player pick a march team, a monster level and a number of challenges. Binding fills the
 * control pointers and adds the listeners; the Assign methods then load a team and a setting, and
 * may run again on the same object. Input passes a flag that Assign or SetEnable keeps, then goes
 * to the owner's callback, and a bar redraws its texts last. The stamina colour comes from the
 * agent's shared plan, so the callback has to store the new value before that redraw.
 */
#include "home/housekeeper/HouseKeeperCoachWidgets.h"

#include <algorithm>

#include "config/SlgCoachBehaviorCostTable.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgVersion.h"
#include "config/rules/Home.h"
#include "core/GameAgentBase.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperBaseItem.h"
#include "home/housekeeper/HouseKeeperHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace home {

namespace detail_HouseKeeperCoachWidgets {

std::shared_ptr<worldmap::SlgCoachModel> StoredCoach(std::int32_t index) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? agent->Get<worldmap::SlgData>().CoachStore.FindElement(index) : nullptr;
}

}  // namespace detail_HouseKeeperCoachWidgets

using namespace detail_HouseKeeperCoachWidgets;

// ---- HouseKeeperCoachChoose ----

void HouseKeeperCoachChoose::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperCoachChoose>(); });
}

void HouseKeeperCoachChoose::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_c1", _c1);
  f.Control("_title", _title, "GTextField");
  f.Control("_chooseItem", _chooseItem, "GButton");
  f.Control("_power", _power, "GTextField");
}

void HouseKeeperCoachChoose::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_chooseItem) {
    _chooseItem->SetMode(platform::GButton::Mode::Check);
    // The listener is added once and tests _tapAttached at click time, so Assign can lock or
    // unlock the team repeatedly without a second listener that would report a click twice.
    _chooseItem->OnClick().Add([this](platform::EventContext&) {
      if (_tapAttached) OnClickBtn();
    });
  }
}

void HouseKeeperCoachChoose::Assign(std::int64_t power, std::int32_t index, bool isUnlock) {
  platform::uitk::SelectPage(_c1, isUnlock ? 1 : 0);
  if (_power) _power->SetText(player::UITextHelper::GetFight(power));
  if (_title) {
    _title->SetVar("index", std::to_string(index));
    _title->FlushVars();
  }
  _coachIndex = index;
  _tapAttached = isUnlock;
  if (_chooseItem) _chooseItem->SetTouchable(isUnlock);
}

// The check button has already flipped when this runs, so Selected() is the state the player asks
// for. A refusal clears the mark and returns before the callback, which leaves the owner's setting
// unchanged. Unselecting needs no check and is reported at once.
void HouseKeeperCoachChoose::OnClickBtn() {
  if (!_chooseItem) return;
  if (_chooseItem->Selected()) {
    if (auto coach = StoredCoach(_coachIndex)) {
      // The busy test comes first, so a busy team that also lacks soldiers gets the busy tip.
      if (!coach->IsFree()) {
        _chooseItem->SetSelected(false);
        ui::UIHelper::ShowTipWithKey("HouseKeeperBattleReport2");
        return;
      }
      if (coach->GetSoldiersCount() < 1) {
        _chooseItem->SetSelected(false);
        ui::UIHelper::ShowTipWithKey("HouseKeeperBattleReport3");
        return;
      }
    }
  }
  if (_onSettingChanged) _onSettingChanged();
}

// ---- HouseKeeperCoachBar ----

void HouseKeeperCoachBar::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperCoachBar>(); });
}

void HouseKeeperCoachBar::DescribeFields(ui::BindFieldList& f) {
  f.Control("_slider", _slider, "GSlider");
  f.Control("_addBtn", _addBtn, "GButton");
  f.Control("_minusBtn", _minusBtn, "GButton");
  f.Control("_level", _level, "GTextField");
  f.Control("_power", _power, "GTextField");
  f.Control("_txtTimes", _txtTimes, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Controller("_c1", _c1);
  f.Control("_widget", _widget, "GComponent");
}

void HouseKeeperCoachBar::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_addBtn)
    _addBtn->OnClick().Add([this](platform::EventContext&) {
      if (_enabled) OnAdd();
    });
  if (_minusBtn)
    _minusBtn->OnClick().Add([this](platform::EventContext&) {
      if (_enabled) OnMinus();
    });
  if (_slider)
    _slider->OnChanged().Add([this](platform::EventContext&) {
      if (_enabled) OnSliderChanged();
    });
}

// Type and tag must be stored before Refresh, which chooses its texts by them. SetSlider puts the
// value back to 1, so a saved value has to be applied with SetBarValue afterwards.
void HouseKeeperCoachBar::Assign(std::int32_t max, std::int32_t monsterTag, std::int32_t type, IHouseKeeperSlgSetting* setting) {
  _tag = monsterTag;
  _type = type;
  _setting = setting;
  SetSlider(max);
  Refresh();
}

void HouseKeeperCoachBar::AssignStamina(IHouseKeeperSlgSetting* setting, std::int32_t monsterTag,
                                        std::shared_ptr<worldmap::SlgCoachModel> coach) {
  _type = TimesBar;
  _setting = setting;
  _tag = monsterTag;
  _model = std::move(coach);
  const std::int32_t left = setting ? setting->ChallengeLeftTime() : 0;
  std::int32_t top = 10;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // A mission without a daily limit (-1) ranges 1 to 10 as the rhino's does.
  if (agent && left >= 0 && monsterTag != config::ClientParameterTable::MonsterTagRhino) {
    const auto& slg = agent->Get<worldmap::SlgData>();
    const std::int32_t cap = monsterTag == config::ClientParameterTable::MonsterTagSnowMonster
                                 ? slg.GetAssembleMonsterMaxTimesByTag(monsterTag)
                                 : slg.GetSelfTeamDailyChallengeMaxTimesByTag(monsterTag);
    // With 3 challenges left and a daily maximum of 5 the bar runs from 1 to 3.
    top = std::min(left, cap);
  }
  SetSlider(top);
  Refresh();
}

// A top above 1 gives the range 1 to max; a top of 1 or less gives 0 to 1, so the two ends are
// never equal. The value starts at 1 either way. A minimum of 0 also marks a bar with nothing to
// choose, which OnAdd and OnMinus test.
void HouseKeeperCoachBar::SetSlider(std::int32_t max) {
  if (!_slider) return;
  _slider->SetMin(max > 1 ? 1 : 0);
  _slider->SetMax(max > 1 ? max : 1);
  _slider->SetValue(1);
}

void HouseKeeperCoachBar::SetBarValue(std::int32_t value) {
  // A saved value above the top is cut to it: 9 on a bar that ends at 5 becomes 5.
  if (_slider) _slider->SetValue(std::min(static_cast<double>(value), _slider->Max()));
  Refresh();
}

std::int32_t HouseKeeperCoachBar::GetSettingValue() const { return _slider ? static_cast<std::int32_t>(_slider->Value()) : 0; }

// A leftTimes of -1 means no daily limit. Page 1 is shown only for a disabled bar with 0 or 1
// challenges left. With (true, 1) the bar stays on page 0 and _enabled is on, yet its controls
// take no touch, since touch needs -1 or at least 2.
void HouseKeeperCoachBar::SetEnable(bool enable, std::int32_t leftTimes) {
  platform::uitk::SelectPage(_c1, !enable && (leftTimes == 0 || leftTimes == 1) ? 1 : 0);
  _enabled = enable;
  const bool touch = enable && (leftTimes == -1 || leftTimes >= 2);
  for (platform::GObject* control : {static_cast<platform::GObject*>(_slider), static_cast<platform::GObject*>(_addBtn),
                                     static_cast<platform::GObject*>(_minusBtn)}) {
    if (control) control->SetTouchable(touch);
  }
}

void HouseKeeperCoachBar::OnAdd() {
  if (!_slider || _slider->Min() == 0 || GetSettingValue() + 1 > _slider->Max()) return;
  _slider->SetValue(GetSettingValue() + 1);
  // The callback must run before Refresh: the owner stores the new value there, which changes the
  // stamina planned for the team, and Refresh colours the cost from that plan. In the other order
  // the colour would lag one step behind.
  if (_onSettingChanged) _onSettingChanged();
  Refresh();
}

void HouseKeeperCoachBar::OnMinus() {
  if (!_slider || _slider->Min() == 0 || GetSettingValue() - 1 < _slider->Min()) return;
  _slider->SetValue(GetSettingValue() - 1);
  if (_onSettingChanged) _onSettingChanged();
  Refresh();
}

void HouseKeeperCoachBar::OnSliderChanged() {
  if (_onSettingChanged) _onSettingChanged();
  Refresh();
}

void HouseKeeperCoachBar::Refresh() {
  if (_type == LevelBar) {
    const std::int32_t lv = GetSettingValue();
    const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
    const config::SlgUnitMonsterTable* monsters = version ? version->SlgUnitMonsterTable() : nullptr;
    const config::SlgUnitMonster* monster =
        monsters && monsters->IsLoaded() ? monsters->GetMonsterConfigByTagLv(_tag, lv) : nullptr;
    // Without a loaded table or a monster for this tag and level, the texts keep what they showed
    // before.
    if (!monster) return;
    if (_power) {
      _power->SetVar("power", player::UITextHelper::GetFight(monster->Power));
      _power->SetVar("n", std::to_string(monster->CombatGroupId.size()));
      _power->FlushVars();
    }
    if (_level) {
      _level->SetVar("level", std::to_string(lv));
      _level->FlushVars();
    }
    return;
  }
  // A mission with no challenges left reads 0/0, because its slider still runs from 0 to 1 and
  // stands at 1.
  const bool none = _setting && _setting->ChallengeLeftTime() == 0;
  if (_txtTimes && _slider) {
    _txtTimes->SetText(
        none ? "0/0" : std::to_string(GetSettingValue()) + "/" + std::to_string(static_cast<std::int32_t>(_slider->Max())));
  }
  SetStamina(_model);
}

// Three tags take their cost from the behavior table and other tags use the general parameter. A
// table that is not loaded, or has no such row, gives 0.
std::int64_t HouseKeeperCoachBar::StaminaOfTag(std::int32_t tag) {
  pbproto::CoachBehaviorCostType behavior{};
  if (tag == config::ClientParameterTable::MonsterTagSnake) {
    behavior = pbproto::CoachBehaviorCostType::CoachBehaviorCostAttackSnake;
  } else if (tag == config::ClientParameterTable::MonsterTagSnowMonster) {
    behavior = pbproto::CoachBehaviorCostType::CoachBehaviorCostMobilizeMonster;
  } else if (tag == config::ClientParameterTable::MonsterTagRhino) {
    behavior = pbproto::CoachBehaviorCostType::CoachBehaviorCostAttackRhino;
  } else {
    return config::ParameterTable::SlgCoachStaminaCost;
  }
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgCoachBehaviorCostTable* costs = version ? version->SlgCoachBehaviorCostTable() : nullptr;
  const config::SlgCoachBehaviorCost* row = costs && costs->IsLoaded() ? costs->Get(behavior) : nullptr;
  return row ? row->Stamina : 0;
}

void HouseKeeperCoachBar::SetStamina(std::shared_ptr<worldmap::SlgCoachModel> coach) {
  _model = std::move(coach);
  if (_type == LevelBar) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Zero counts as enough, so a bar without an agent or a coach keeps the normal colour.
  const std::int64_t left = agent && _model ? HouseKeeperHelper::GetCoachPrecostValue(*agent, *_model) : 0;
  const std::int32_t times = _setting && _setting->ChallengeLeftTime() == 0 ? 0 : GetSettingValue();
  if (_desc) {
    // The number is this bar's own cost, 2 times 10 giving 20, while the colour depends on
    // everything planned for the coach. The same 20 can therefore appear in either colour.
    _desc->SetVar("n", HouseKeeperBaseItem::Colored(std::to_string(times * StaminaOfTag(_tag)), left >= 0));
    _desc->SetVar("m", std::to_string(times));
    _desc->FlushVars();
  }
}

// ---- HouseKeeperUnitCoach ----

void HouseKeeperUnitCoach::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HouseKeeperUnitCoach>(); });
}

// The type strings equal what the children return from TypeName, so both child classes should be
// registered before a row is created.
void HouseKeeperUnitCoach::DescribeFields(ui::BindFieldList& f) {
  f.Control("_choose", _choose, "HouseKeeperCoachChoose");
  f.Control("_bar1", _bar1, "HouseKeeperCoachBar");
  f.Control("_bar2", _bar2, "HouseKeeperCoachBar");
}

void HouseKeeperUnitCoach::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void HouseKeeperUnitCoach::Assign(std::shared_ptr<worldmap::SlgCoachModel> coach, std::int32_t coachIndex, std::int32_t maxLv,
                                  std::int32_t monsterTag, HouseKeeperRhinoSetting* setting) {
  _model = coach;
  _monsterTag = monsterTag;
  _setting = setting;
  const bool unlocked = coach && coach->IsUnLock();
  // The lambda reads _onSettingChanged when it runs, so the owner may set its callback before or
  // after Assign.
  auto changed = [this] {
    if (_onSettingChanged) _onSettingChanged();
  };
  if (_choose) {
    _choose->Assign(coach ? coach->Power() : 0, coachIndex, unlocked);
    _choose->SetCallBack(changed);
  }
  if (_bar1) {
    _bar1->Assign(maxLv, monsterTag, HouseKeeperCoachBar::LevelBar, setting);
    _bar1->SetCallBack(changed);
    // Passing -1 makes touch depend on the lock alone, not on a count of challenges left.
    _bar1->SetEnable(unlocked, -1);
  }
  if (_bar2) {
    _bar2->AssignStamina(setting, monsterTag, coach);
    _bar2->SetCallBack(changed);
    _bar2->SetEnable(unlocked, -1);
  }
  // The saved list is keyed by the team index as text and holds the selected flag, the level and
  // the times. It is applied last because setting up the bars has put them back to 1. The list [1,
  // 3, 4] selects the team at level 3 with 4 challenges; entries missing from a short list read as
  // 0.
  const std::vector<std::int32_t>* list = setting ? setting->Get(std::to_string(coachIndex)) : nullptr;
  if (list && !list->empty()) {
    auto at = [list](std::size_t i) { return i < list->size() ? (*list)[i] : 0; };
    if (_choose) _choose->SetSelect(at(0) > 0);
    if (_bar1) _bar1->SetBarValue(at(1));
    if (_bar2) _bar2->SetBarValue(at(2));
  }
}

// The order matches what Assign reads, so the result can be stored as it is. If a child is not
// bound, the answer is an unselected team at level 1 with one challenge.
std::vector<std::int32_t> HouseKeeperUnitCoach::GetSetting() const {
  if (!_choose || !_bar1 || !_bar2) return {0, 1, 1};
  return {_choose->GetSettingValue() ? 1 : 0, _bar1->GetSettingValue(), _bar2->GetSettingValue()};
}

}  // namespace home
