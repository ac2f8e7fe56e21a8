/*
 * Turns the world-map version's search table into a list of kinds, works out the level range the
 * player may choose for the selected kind, and sends the search. OnOpen restores the stored choice
 * and goes through ShowKind and SetupKind to SetLevel; later taps, slider moves and addition
 * changes enter that same chain further along. Only ids are kept between calls, and each step
 * looks its row up again, so a missing row ends the step early. InitComponent has to run before a
 * level is shown, because it saves the power pattern that SetLevel restores.
 */
#include "mapscreens/SlgSearchDialog.h"

#include <algorithm>
#include <any>
#include <limits>
#include <utility>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBSumData.h"
#include "config/SlgUnitMonster.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgUnitSearch.h"
#include "config/SlgUnitSearchTable.h"
#include "config/SlgVersion.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "core/ServerNumber.h"
#include "data/params/HomeHousekeeper.h"
#include "data/params/WorldmapScreens.h"
#include "mapscreens/ListRows.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GSlider.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/model/SlgSearchData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace mapscreens {

namespace detail_SlgSearchDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// An unbound button is skipped, so callers can register handlers without testing each control.
void Tapped(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

bool IsResource(pbproto::SlgUnitType type) {
  return type == pbproto::SlgUnitType::SlgUnitGoldMine || type == pbproto::SlgUnitType::SlgUnitStoneQuarry ||
         type == pbproto::SlgUnitType::SlgUnitFarmland;
}

// The key is built from the position in the list, not the kind's id: position 2 gives
// "SlgSearchSelectedLevel_2".
std::string LevelKey(int index) { return std::string(SlgSearchDialog::SelectedLevelKey) + std::to_string(index); }

// The version's search kind of that id as its table holds it now; none when gone.
const config::SlgUnitSearch* KindRow(std::int32_t id) {
  // A missing version, a missing table and a table not yet loaded all count as no row. Use the
  // pointer at once and keep the id instead, since a reload can replace the rows.
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnitSearchTable* table = version ? version->SlgUnitSearchTable() : nullptr;
  return table && table->IsLoaded() ? table->Get(id) : nullptr;
}

}  // namespace detail_SlgSearchDialog

namespace searchscreen = detail_SlgSearchDialog;

// ---- SlgSearchItem ----

void SlgSearchItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_unitIcon", _unitIcon, "GLoader");
}

void SlgSearchItem::Assign(const config::SlgUnitSearch& config) {
  if (_name) _name->SetText(config.Name);
  if (_unitIcon) _unitIcon->SetUrl(config.Icon);
}

// ---- SlgSearchDialog ----

SlgSearchDialog::SlgSearchDialog() {
  // Without an agent both pointers stay null, so SetupKind and OnUpdate test them before use.
  if (core::GameAgentBase* agent = searchscreen::Agent()) {
    _additionData = &agent->Get<player::AdditionData>();
    _slgData = &agent->Get<worldmap::SlgData>();
  }
}

void SlgSearchDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_slider", _slider, "GSlider");
  f.Control("_btnMinus", _btnMinus, "GButton");
  f.Control("_btnAdd", _btnAdd, "GButton");
  f.Control("_btnSearch", _btnSearch, "GButton");
  f.Control("_btnResource", _btnResource, "GButton");
  f.Control("_txtLevel", _txtLevel, "GTextField");
  f.Control("_txtMaxLevel", _txtMaxLevel, "GTextField");
  f.Control("_txtLimit", _txtLimit, "GTextField");
  f.Control("_powerDesc", _powerDesc, "GTextField");
  f.Controller("_hasTimes", _hasTimes);
  f.Controller("_hasPower", _hasPower);
  f.Controller("_c2", _c2);
  f.Controller("_c3", _c3);
  f.Controller("_seasonCardTips", _seasonCardTips);
  f.Control("_seasonCard", _seasonCard, "GButton");
  f.Control("_widget", _widget);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgSearchDialog::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  if (!ready) co_return false;
  // The search kinds are a table of the current world-map version.
  if (!worldmap::SlgTableHelper::Version()) {
    platform::Task<bool> tables = worldmap::SlgTableHelper::LoaTables();
    co_await std::move(tables);
  }
  // The table load's result is not looked at. If there is still no version, OnOpen finds no table
  // and shows an empty list.
  co_return true;
}

void SlgSearchDialog::InitComponent() {
  UIDialog::InitComponent();
  // The power text keeps its package pattern, also after it was emptied.
  if (_powerDesc) powerPattern_ = _powerDesc->Text();
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* item) {
      if (!item || i < 0 || static_cast<std::size_t>(i) >= _kindIds.size()) return;
      // A row a reload took away since the list was counted leaves its cell as it is.
      if (const config::SlgUnitSearch* kind = searchscreen::KindRow(_kindIds[static_cast<std::size_t>(i)])) {
        camp::CellWrapper(items_, item).Assign(*kind);
      }
    });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null for event data of another type, so such an event
      // is ignored instead of throwing.
      if (const int* index = std::any_cast<int>(&ctx.data)) OnClickKind(*index);
    });
  }
  if (_slider) {
    _slider->OnChanged().Add([this](platform::EventContext&) {
      // The slider's value is cut to a whole level, so a drag from 3.2 to 3.9 stays at level 3 and
      // redraws nothing. The comparison also stops a change that merely repeats the current level.
      const auto value = static_cast<std::int32_t>(_slider->Value());
      if (value != _level) SetLevel(value);
    });
  }
  searchscreen::Tapped(_btnAdd, [this] {
    // For a kind with a maximum below 2 the slider rests at 1, so neither this test nor the one
    // for minus passes and both buttons do nothing.
    if (_slider && _slider->Value() < _maxLevel) {
      _slider->SetValue(_slider->Value() + 1);
      SetLevel(static_cast<std::int32_t>(_slider->Value()));
    }
  });
  searchscreen::Tapped(_btnMinus, [this] {
    if (_slider && _slider->Value() > 1) {
      _slider->SetValue(_slider->Value() - 1);
      SetLevel(static_cast<std::int32_t>(_slider->Value()));
    }
  });
  searchscreen::Tapped(_btnResource, [this] {
    // Stored at the tap itself, unlike the kind and level, which wait for OnClose. SetupKind reads
    // it back when a resource kind is shown.
    player::UserLocalStorageHelper::SetInt(data::ClientParameterFields::SearchDepleted, _btnResource->Selected() ? 1 : 0,
                                           core::DataValidityType::Permanent);
  });
  searchscreen::Tapped(_btnSearch, [this] { OnClickSearch(); });
  searchscreen::Tapped(_seasonCard, [] {
    ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("SeasonCardDialog"), ui::UIDialog::Args{}).Forget();
  });
}

bool SlgSearchDialog::HasSeasonCard() const {
  core::GameAgentBase* agent = searchscreen::Agent();
  // The card shows up as an addition value of at least 1; without an agent the player counts as
  // having none.
  return agent &&
         player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionSlgSearchMonsterUnlimited, 0) >= 1;
}

// One answer serves three places: the narrower range and the power page in SetupKind, and the
// lowering of the level in OnClickSearch. A kind whose row is gone is not capped.
bool SlgSearchDialog::IsCapped() const {
  const config::SlgUnitSearch* current = Current();
  return current && current->UnitType == pbproto::SlgUnitType::SlgUnitMonster &&
         current->Tag != data::ClientParameterFields::MonsterTagSnowMonster;
}

const config::SlgUnitSearch* SlgSearchDialog::Current() const {
  // Id 0 stands for no kind shown, so it is never looked up.
  return _currentId != 0 ? searchscreen::KindRow(_currentId) : nullptr;
}

void SlgSearchDialog::OnOpen() {
  _kindIds.clear();
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnitSearchTable* table = version ? version->SlgUnitSearchTable() : nullptr;
  if (table && table->IsLoaded()) {
    for (std::int32_t i = 0; i < table->Count(); ++i) {
      // Records of another type are passed over, so a position in _kindIds need not equal the
      // table's record index.
      if (const auto* row = dynamic_cast<const config::SlgUnitSearch*>(&table->GetRecordAt(i))) _kindIds.push_back(row->ID);
    }
  }
  ListRows::SetNumItems(_list, items_, static_cast<int>(_kindIds.size()));
  platform::uitk::SelectPage(_hasTimes, 0);
  platform::uitk::SelectPage(_seasonCardTips, HasSeasonCard() ? 0 : 1);
  // Without a kind there is nothing to select, show or send.
  if (_kindIds.empty()) return;
  const int last = static_cast<int>(_kindIds.size()) - 1;
  // The stored index may come from a longer list: with four kinds, 9 becomes 3 and -2 becomes 0.
  const int index = std::clamp(player::UserLocalStorageHelper::GetInt(SelectedIndexKey, 0), 0, last);
  if (_list) {
    _list->SetSelectedIndex(index);
    _list->ScrollToView(index);
  }
  ShowKind(index);
}

std::int32_t SlgSearchDialog::StoredLevel() const {
  return player::UserLocalStorageHelper::GetInt(searchscreen::LevelKey(selectedIndex_), 1);
}

void SlgSearchDialog::OnClickKind(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _kindIds.size()) return;
  // Setting the same kind up again would replace the level being chosen with the stored one. If
  // its row is gone, the tap goes on.
  if (_kindIds[static_cast<std::size_t>(index)] == _currentId && Current()) return;
  if (_list) _list->SetSelectedIndex(index);
  ShowKind(index);
}

void SlgSearchDialog::ShowKind(int index) {
  // Both fields must be set before SetupKind runs: StoredLevel reads selectedIndex_ and Current
  // reads _currentId. The index is not checked here; OnOpen clamps it and OnClickKind tests it.
  selectedIndex_ = index;
  _currentId = _kindIds[static_cast<std::size_t>(index)];
  SetupKind();
}

void SlgSearchDialog::SetupKind() {
  const config::SlgUnitSearch* current = Current();
  if (!current) return;
  if (searchscreen::IsResource(current->UnitType)) {
    platform::uitk::SelectPage(_c3, 0);
    if (_btnResource && player::UserLocalStorageHelper::GetInt(data::ClientParameterFields::SearchDepleted, 0) == 1) {
      _btnResource->SetSelected(true);
    }
  } else {
    platform::uitk::SelectPage(_c3, 1);
  }
  const std::vector<std::int32_t>& levels = HasSeasonCard() ? current->SeasonCardMaxLv : current->MaxLv;
  const std::int32_t stage = _slgData ? _slgData->Info.CurrentStage.Value() : 0;
  // Stages count from 1: stage 2 reads entry 1, while stage 0 or less reads entry 0 as stage 1
  // does. The subtraction is done in 64 bits so that it cannot overflow.
  const auto entry =
      static_cast<std::size_t>(std::max<std::int64_t>(std::int64_t{stage} - 1, 0));  // the server's stage may be the int's least
  // A stage past the end of the list gives 0, which ends up as level 1 on a fixed slider.
  _maxLevel = entry < levels.size() ? levels[entry] : 0;
  const bool capped = IsCapped();
  // The range ends at the next multiple of _searchGap above the challenge level, unless the
  // table's maximum is lower. With a gap of 5, level 8 gives 8 / 5 * 5 + 5 = 10 and level 10 gives
  // 15; level 41 gives 45, which a table maximum of 30 holds at 30. The slider can therefore offer
  // levels above the challenge level, and OnClickSearch lowers those.
  if (capped) {
    core::GameAgentBase* agent = searchscreen::Agent();
    if (agent) {
      agent->Get<worldmap::SlgSearchData>().GetMaxChallengeLevelByMonsterTag(current->Tag, _maxClgLevel,
                                                                             std::numeric_limits<std::int32_t>::max());
    }
    // The server's best level may be the int's last: the next gap's end is held there, as the
    // search data's own step is.
    _maxLevel = std::min(_maxLevel, core::ServerNumber::HeldSum(_maxClgLevel / _searchGap * _searchGap, _searchGap));
  }
  // A maximum below 1 leaves no level range: level 1 is the least that is ever offered.
  _level = std::clamp(StoredLevel(), 1, std::max(1, _maxLevel));
  if (_txtMaxLevel) _txtMaxLevel->SetText(core::CompositeFormat::Format(current->MaxLvTips, _maxLevel));
  platform::uitk::SelectPage(_hasPower, capped ? 1 : 0);
  if (_slider) {
    // With one level there is nothing to slide over, so the range becomes 0 to 1 with the value
    // fixed at 1 and dragging switched off.
    if (_maxLevel < 2) {
      _slider->SetMin(0);
      _slider->SetMax(1);
      _slider->SetValue(1);
      _slider->SetTouchable(false);
    } else {
      _slider->SetMin(1);
      _slider->SetMax(_maxLevel);
      _slider->SetValue(_level);
      _slider->SetTouchable(true);
    }
  }
  // Called outright because the slider's handler ignores a value equal to _level, which would
  // leave the texts of the previous kind standing.
  SetLevel(_level);
  if (_txtLimit) {
    _txtLimit->SetVar("level", std::to_string(std::min(_maxClgLevel, _maxLevel)));
    _txtLimit->FlushVars();
  }
}

// Neither clamps the level nor moves the slider; callers pass a level in range and set the slider
// themselves.
void SlgSearchDialog::SetLevel(std::int32_t level) {
  _level = level;
  if (_txtLevel) {
    _txtLevel->SetVar("level", std::to_string(level));
    _txtLevel->FlushVars();
  }
  const config::SlgUnitSearch* current = Current();
  // Only the unit type is tested, so snow monsters go through the power comparison as well,
  // although they are not capped.
  if (!current || current->UnitType != pbproto::SlgUnitType::SlgUnitMonster) return;
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnitMonsterTable* monsters = version ? version->SlgUnitMonsterTable() : nullptr;
  const config::SlgUnitMonster* row = monsters ? monsters->Get(current->Tag, level) : nullptr;
  // A level without a monster row empties the power text, and its pattern with it; the page of _c2
  // stays as it was.
  if (!row) {
    if (_powerDesc) _powerDesc->SetText("");
    return;
  }
  core::GameAgentBase* agent = searchscreen::Agent();
  const std::int64_t history = agent ? agent->Get<camp::SlgBSumData>().HistoryMaxCoachPower : 0;
  // A best power of 1000 reaches a monster of 1500 but not one of 1501. Without an agent the best
  // power is 0.
  if (static_cast<double>(history) * 1.5 >= static_cast<double>(row->Power)) {
    platform::uitk::SelectPage(_c2, 0);
    if (_powerDesc) {
      // The variables below need the pattern in place. Going from a level without a row back to
      // one with a row passes through here.
      if (_powerDesc->Text().empty()) _powerDesc->SetText(powerPattern_);
      _powerDesc->SetVar("power", player::UITextHelper::GetFight(row->Power));
      _powerDesc->SetVar("team", std::to_string(row->CombatGroupId.size()));
      _powerDesc->FlushVars();
    }
  } else {
    platform::uitk::SelectPage(_c2, 1);
  }
}

void SlgSearchDialog::OnClickSearch() {
  // A kind a reload took away searches nothing.
  const config::SlgUnitSearch* current = Current();
  if (!current) return;
  const std::int64_t now = core::GameTime::UnixTimeSeconds();
  // With an interval of 1, a search at second 100 leaves 1 for another tap in that second and 0 at
  // second 101, which may search. A refused tap returns before _lastSearchTime is written, so it
  // does not lengthen the wait.
  const std::int64_t remaining = _lastSearchTime + data::ClientParameterFields::SlgSearchInterval - now;
  if (remaining >= 1) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("SlgSearchCooling", remaining)).Forget();
    return;
  }
  // The offered range can exceed the challenge level: with a challenge level of 3 the slider may
  // stand at 5. The level then drops to 3, the player gets a tip, and the search still goes out
  // with 3.
  if (IsCapped() && _maxClgLevel < _level) {
    if (_slider) _slider->SetValue(_maxClgLevel);
    SetLevel(_maxClgLevel);
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("SlgSearchMaxLevel", _maxClgLevel)).Forget();
  }
  // The flag is the reverse of the button: true while it is not selected, false when there is no
  // button. It is passed on for every kind, not just resources.
  const bool depleted = _btnResource && !_btnResource->Selected();
  worldmap::SlgDataHelper::Search(current->ID, _level, depleted);
  _lastSearchTime = now;
}

void SlgSearchDialog::OnUpdate() {
  // The levels depend on the season card.
  if (_additionData && _additionData->IsDirty()) {
    // Does nothing when no kind is shown, so the tip page is updated separately afterwards.
    SetupKind();
    platform::uitk::SelectPage(_seasonCardTips, HasSeasonCard() ? 0 : 1);
  }
}

void SlgSearchDialog::OnClose() {
  // Still -1 if no kind was ever shown; storing would then write a meaningless index and a level
  // under a key ending in -1.
  if (selectedIndex_ < 0) return;
  player::UserLocalStorageHelper::SetInt(SelectedIndexKey, selectedIndex_, core::DataValidityType::Permanent);
  player::UserLocalStorageHelper::SetInt(searchscreen::LevelKey(selectedIndex_), _level, core::DataValidityType::Permanent);
}

}  // namespace mapscreens
