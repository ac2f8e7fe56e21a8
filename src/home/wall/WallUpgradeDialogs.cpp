/*
 * Runs the wall's upgrade flow, from drawing the current level and grade to sending the request
 * for the next step. The main screen copies the wall's state into its fields in Show, and the tap
 * handlers later decide from those copies, so Show has to run before a tap can be judged. Below
 * the grade's level cap a tap pays for a level; at the cap it opens the grade-up tip, which prices
 * and requests the next grade. No handler changes the wall itself: the screen polls the data nodes
 * in OnUpdate and redraws once they are dirty. Costs are flat lists of item id and count pairs
 * throughout.
 */
#include "home/wall/WallUpgradeDialogs.h"

#include <algorithm>

#include "camp/buildings/CampScreenControls.h"
#include "config/WallGradeTable.h"
#include "config/WallLevelTable.h"
#include "config/WallSkinTable.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HomeWall.h"
#include "hero/ui/UnitStarQuality.h"
#include "home/wall/WallData.h"
#include "home/wall/WallRefactor.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/CommonCostList.h"
#include "widget/IconLoader.h"
#include "widget/MoneyResWidget.h"

namespace home {

namespace detail_WallUpgradeDialogs {

using camp::ScreenAgent;
using platform::uitk::SelectPage;

// The cost list of a step: shown with its items when it has a pair, else hidden.
void ShowCost(widget::CommonCostList* list, const std::vector<std::int32_t>* needs) {
  if (!list) return;
  // One pair takes two numbers, so an empty list or a lone id hides the control rather than
  // drawing a broken entry.
  const bool shown = needs && needs->size() >= 2;
  list->SetVisible(shown);
  if (shown) list->Assign(needs);
}

// The first pair the player cannot pay opens its item's source; true when every pair is paid.
bool PaysAll(core::GameAgentBase& agent, const std::vector<std::int32_t>& needs) {
  // Comparing k + 1 with the size keeps an empty list out of the loop and skips an unpaired last
  // number. With 60 of item 40 and none of item 41, {40, 50, 41, 5} passes at k = 0 and stops at k
  // = 2, opening the source of item 41 for 5.
  for (std::size_t k = 0; k + 1 < needs.size(); k += 2) {
    if (OwnedOnScreen(needs[k]) < needs[k + 1]) {
      item::SystemJumpHelper::OpenItemSourceDialog(agent, needs[k], needs[k + 1]).Forget();
      return false;
    }
  }
  return true;
}

// Grade and level cap come first, then the attributes. From grade 2 to 3 with caps 5 and 10, {0,
// 100} against {0, 150, 8, 1} gives four rows: 2 to 3, 5 to 10, 100 to 150, and 0 to 1 for
// attribute 8, which the old grade lacks. If either row is missing the result is empty, never the
// rows of an earlier call.
void GradeRows(const config::WallGrade* cur, const config::WallGrade* next, std::vector<StarUpData>& rows) {
  rows.clear();
  if (!cur || !next) return;
  rows.emplace_back(true, 0, cur->Grade, next->Grade);
  rows.emplace_back(true, 0, cur->MaxLevel, next->MaxLevel);
  AddComparedPairs(cur->AttrList, next->AttrList, rows);
}

// Shared by the track cell's flash and the level-up effect.
constexpr double kEffectSeconds = 2.0;

}  // namespace detail_WallUpgradeDialogs

using namespace detail_WallUpgradeDialogs;

// ---- WallSkinUpItem ----

void WallSkinUpItem::Register(const std::string& url) {
  // The track's renderer casts its cells to this type and skips others, so the cells stay undrawn
  // unless this factory is set before the list creates them.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<WallSkinUpItem>(); });
}

void WallSkinUpItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_title", _title, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_light", _light, "GLoader3D");
}

void WallSkinUpItem::Assign(const config::WallGrade& grade) {
  core::GameAgentBase* agent = ScreenAgent();
  const std::int32_t current = agent ? WallHelper::CurWallGrade(*agent) : 0;
  // The page left by the previous draw serves as the memory of what the cell showed, so it must be
  // read before SelectPage overwrites it. A grade 3 cell drawn at grade 2 is on page 1; the draw
  // at grade 3 flashes it and moves it to page 0, and later draws stay quiet.
  if (current >= grade.Grade && _state && _state->SelectedIndex() == 1) {
    ++effectsPlayed;
    _hideLight = PlayEffectOnce(_light, kEffectSeconds);
  }
  SelectPage(_state, current < grade.Grade ? 1 : 0);
  WallText(_title, player::UITextHelper::GetStr("RelicLv", grade.Grade));
  WallText(_desc, grade.Desc);
}

// ---- WallSkinUpgradeDialog ----

void WallSkinUpgradeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_max", _max);
  f.Controller("_isGrade", _isGrade);
  f.Control("_name", _name, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Wrap("_wallLoader", _wallLoader);
  f.Wrap("_refactorBtn", _refactorBtn);
  f.Control("_rank", _rank, "UnitQualityLabel");
  f.Wrap("_skill1", _skill1);
  f.Wrap("_skill2", _skill2);
  f.Wrap("_skill3", _skill3);
  f.Control("_attrList", _attrList, "GList");
  f.Control("_upList", _upList, "GList");
  f.Wrap("_costList", _costList);
  f.Wrap("_upBtn", _upBtn);
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_lvup", _lvup, "GLoader3D");
  f.Wrap("_money", _money);
}

platform::Task<bool> WallSkinUpgradeDialog::WaitReady() {
  // OnOpen and Show read these three tables without asking whether they are loaded.
  co_await data::TableHelper::LoadTable<config::WallSkinTable, config::WallLevelTable, config::WallGradeTable>();
  co_return true;
}

void WallSkinUpgradeDialog::InitComponent() {
  // The fields are bound with _widget as the root, so _widget itself must already have been bound
  // by then.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // Borrowed pointers, owned by the three shared members; filling the array before the binding
  // above would miss the buttons it creates.
  _skills = {_skill1.get(), _skill2.get(), _skill3.get()};
  if (_upBtn && _upBtn->Content()) _upBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnUpgrade(); });
  for (std::size_t i = 0; i < _skills.size(); ++i) {
    if (!_skills[i] || !_skills[i]->Content()) continue;
    // Slots count from 1 while the array counts from 0. The number is captured by value because
    // the handler outlives the loop.
    const std::int32_t slot = static_cast<std::int32_t>(i) + 1;
    _skills[i]->Content()->OnClick().Add([this, slot](platform::EventContext&) { OnSkillSlot(slot); });
  }
  WallTap(_helpBtn, [this] { ui::UIHelper::ShowHelp(*this); });
  if (_upList) {
    _upList->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<WallSkinUpItem*>(cell);
      if (!item || index < 0 || static_cast<std::size_t>(index) >= _wallBuffLevels.size()) return;
      // A grade a reload took away since the list was counted leaves its cell as it is.
      const auto& grades = config::WallGradeTable::Instance();
      const std::int32_t grade = _wallBuffLevels[static_cast<std::size_t>(index)];
      if (const config::WallGrade* row = grades.IsLoaded() ? grades.Get(grade) : nullptr) item->Assign(*row);
    });
  }
  if (_attrList) {
    _attrList->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index >= 0 && static_cast<std::size_t>(index) < _attrDataList.size())
        ShowAttrCell(cell, _attrDataList[static_cast<std::size_t>(index)]);
    });
  }
  // The currency list is picked before the refresh, so the first draw already shows the right one.
  ChooseMoney();
  if (_money) _money->Refresh(true);
}

void WallSkinUpgradeDialog::ChooseMoney() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!_money || !agent) return;
  // A wall exactly at WallLockLevel already takes the second list.
  const bool below = WallHelper::CurWallLevel(*agent) < config::ClientParameterTable::WallLockLevel;
  _money->SetShowList(below ? config::ClientParameterTable::WallMoneyList : config::ClientParameterTable::WallMoneyLevel500List);
}

void WallSkinUpgradeDialog::OnOpen() {
  UIDialog::OnOpen();
  // Both lists must be filled before Show, which takes the last level and the number of track
  // cells from them.
  _wallLevels.clear();
  for (const config::WallLevel& row : config::WallLevelTable::Instance().RawData()) _wallLevels.push_back(&row);
  _wallBuffLevels.clear();
  for (const config::WallGrade& row : config::WallGradeTable::Instance().RawData()) {
    // A grade without a text gets no cell in the track, though it can still be reached and priced.
    if (!row.Desc.empty()) _wallBuffLevels.push_back(row.Grade);
  }
  Show();
}

void WallSkinUpgradeDialog::OnUpdate() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const WallData& wall = agent->Get<WallData>();
  if (wall.SuccessTipShow) return;
  const bool items = agent->Get<item::ItemData>().IsDirty();
  if (wall.IsDirty() || agent->Get<player::MoneyData>().IsDirty() || items) {
    // An open skill selection is given a freshly collected list, so a skin gained meanwhile
    // appears in it without reopening.
    std::shared_ptr<WallSkillSelectDialog> select = ui::UIHelper::GetDialog<WallSkillSelectDialog>();
    if (select && select->state == ui::State::Visible) {
      _warps = WallHelper::GetAllActiveSkillWarp(*agent);
      select->Resign(&_warps, nullptr);
    }
    // The new level may have crossed WallLockLevel.
    ChooseMoney();
    Show();
  }
  if (items && _money) _money->Refresh(true);
}

void WallSkinUpgradeDialog::Show() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  _curWallId = WallHelper::CurWallId(*agent);
  _curLevel = WallHelper::CurWallLevel(*agent);
  _curGrade = WallHelper::CurWallGrade(*agent);
  _curWallSkin = config::WallSkinTable::Instance().Get(_curWallId);
  // HeldSum stays at the int maximum instead of overflowing, which matters because the grade comes
  // from the server.
  _nextGradeTable = config::WallGradeTable::Instance().Get(core::ServerNumber::HeldSum(_curGrade, 1));
  _curGradeTable = config::WallGradeTable::Instance().Get(_curGrade);
  // A grade without a row keeps the cap of the last grade that had one.
  if (_curGradeTable) _gradeMaxLevel = _curGradeTable->MaxLevel;
  // Attack, maximum HP, attack percent and maximum HP percent always lead the totals.
  _attrDataList = {{0, 0}, {1, 0}, {6, 0}, {7, 0}};
  // Searched by level, since a level is not an index: the table may start at level 5.
  const auto levelAt = [this](std::int32_t level) -> const config::WallLevel* {
    auto it =
        std::find_if(_wallLevels.begin(), _wallLevels.end(), [level](const config::WallLevel* r) { return r->Level == level; });
    return it == _wallLevels.end() ? nullptr : *it;
  };
  // Values of the same attribute are summed into one entry: 10 from the level and 100 from the
  // grade show as 110. The list is reset above on each call, so repeated draws don't add up.
  if (const config::WallLevel* level = levelAt(_curLevel)) AddAttrPairs(level->AttrList, _attrDataList);
  if (_curGradeTable) AddAttrPairs(_curGradeTable->AttrList, _attrDataList);
  const config::WallLevel* nextWallLevel = NextWallLevel();
  // Skin and level.
  WallText(_name, _curWallSkin ? _curWallSkin->Name : std::string());
  if (_wallLoader) _wallLoader->SetIcon(_curWallSkin ? _curWallSkin->ShowModel : std::string());
  if (_rank) _rank->SetQuality(_curWallSkin ? _curWallSkin->Quality : 0);
  WallText(_level, player::UITextHelper::GetStr("LevelText", _curLevel));
  // A level beyond the last row counts as the maximum too; an empty table does not. This relies on
  // the highest level being the table's last row.
  SelectPage(_max, !_wallLevels.empty() && _curLevel >= _wallLevels.back()->Level ? 1 : 0);
  if (_attrList) _attrList->SetNumItems(static_cast<int>(_attrDataList.size()));
  // The grade track: the grades reached and one ahead, at least three.
  if (_upList) {
    const auto reached =
        std::count_if(_wallBuffLevels.begin(), _wallBuffLevels.end(), [this](std::int32_t grade) { return grade <= _curGrade; });
    // With grades 2 to 5 in the track, grade 2 has reached one and shows 3 cells, and grade 4 has
    // reached three and shows 4. At grade 5 the sum is 5, which the next line cuts back to the 4
    // that exist.
    int count = reached <= 2 ? 3 : static_cast<int>(reached) + 1;
    count = std::min(count, static_cast<int>(_wallBuffLevels.size()));
    _upList->SetNumItems(count);
    if (count > 0) _upList->ScrollToView(count - 1);
  }
  // The skill slots of the player's wall.
  for (std::size_t i = 0; i < _skills.size(); ++i) {
    SkillBtn* button = _skills[i];
    if (!button) continue;
    // GetSkillId takes the slot from 0, while SetSlot and HadEmptySlotSkill below take it from 1.
    const std::int32_t skill = WallHelper::GetSkillId(*agent, static_cast<std::int32_t>(i));
    button->Assign(skill);
    button->SetSlot(static_cast<std::int32_t>(i) + 1);
    button->SetRedDot(WallHelper::HadEmptySlotSkill(*agent, static_cast<std::int32_t>(i) + 1));
    button->SetEmpty(skill == 0);
  }
  // Decides both the cost and the page. Level 5 at grade 2, cap 5, is priced by grade 3's row; the
  // same level at grade 3, cap 10, is priced by level 6's row.
  const bool atCap = _curLevel == _gradeMaxLevel;
  ShowCost(_costList.get(), atCap ? (_nextGradeTable ? &_nextGradeTable->NeedItems : nullptr)
                                  : (nextWallLevel ? &nextWallLevel->NeedItems : nullptr));
  SelectPage(_isGrade, atCap ? 1 : 0);
  if (_upBtn) _upBtn->SetMode(WallHelper::CanUpgrade(*agent, false));
  if (_refactorBtn) _refactorBtn->Refresh();
}

const config::WallLevel* WallSkinUpgradeDialog::NextWallLevel() const {
  const std::int32_t next = core::ServerNumber::HeldSum(_curLevel, 1);  // the server's level: any int
  // Needs an exact match, so both the last level and a gap in the table give null. The table is
  // walked afresh instead of using _wallLevels, which dates from the opening.
  for (const config::WallLevel& row : config::WallLevelTable::Instance().RawData()) {
    if (row.Level == next) return &row;
  }
  return nullptr;
}

void WallSkinUpgradeDialog::OnUpgrade() {
  core::GameAgentBase* agent = ScreenAgent();
  const config::WallLevel* nextWallLevel = NextWallLevel();
  // Comes before the cap check, so at the last level a tap opens neither the tip nor an item
  // source.
  if (!agent || !nextWallLevel || nextWallLevel->NeedItems.size() < 2) return;
  if (_curLevel == _gradeMaxLevel) {
    ui::UIHelper::OpenDialog<WallSkinGradeUpTip>("WallSkinGradeUpTip").Forget();
    return;
  }
  if (!PaysAll(*agent, nextWallLevel->NeedItems)) return;
  WallHelper::LevelUpWall(*agent);
  // The effect starts with the request and does not wait for the server's answer.
  ++levelUpEffects;
  _hideLvup = PlayEffectOnce(_lvup, kEffectSeconds);
}

void WallSkinUpgradeDialog::OnSkillSlot(std::int32_t slot) {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  if (WallHelper::GetAllActiveSkill(*agent).empty()) {
    ui::UIHelper::ShowTipWithKey("NoSkillTip");
    return;
  }
  // Kept in a member, since the selection opens later and is handed this list's address.
  _warps = WallHelper::GetAllActiveSkillWarp(*agent);
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // The values are passed as parameters, which the coroutine copies into its frame. Captures would
  // live in the temporary lambda, which is gone by the time the coroutine resumes.
  [](std::weak_ptr<ui::UIDialog> weak, std::int32_t slot) -> platform::Task<> {
    std::shared_ptr<WallSkillSelectDialog> select =
        co_await ui::UIHelper::OpenDialog<WallSkillSelectDialog>("WallSkillSelectDialog");
    // The screen may have been closed while the selection was opening; the lock then yields null
    // and nothing is assigned.
    auto self = std::dynamic_pointer_cast<WallSkinUpgradeDialog>(weak.lock());
    if (!select || !self) co_return;
    select->Assign(&self->_warps, slot, nullptr, false);
    // Both actions fetch the agent when they run and hold nothing of the screen.
    select->SetUnloadAction([](std::int32_t index) {
      if (core::GameAgentBase* a = ScreenAgent()) WallHelper::UnloadSkill(*a, index);
    });
    select->SetGetAction([](std::int32_t wallId, std::int32_t index) {
      if (core::GameAgentBase* a = ScreenAgent()) WallHelper::EquipSkill(*a, wallId, index);
    });
  }(weak, slot)
                                                                 .Forget();
}

// ---- WallSkinGradeUpTip ----

void WallSkinGradeUpTip::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Wrap("_wallLoader", _wallLoader);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_costList", _costList);
  f.Controller("_noDesc", _noDesc);
  f.Control("_desc", _desc, "GTextField");
  f.Control("_list", _list, "GList");
  f.Wrap("_getBtn", _getBtn);
  f.Wrap("_refactorBtn", _refactorBtn);
}

void WallSkinGradeUpTip::InitComponent() {
  if (_list) {
    // GradeRows gives rows 0 and 1 the same flag and id, so the index is passed along to tell
    // grade from level cap.
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index >= 0 && static_cast<std::size_t>(index) < _attrDatas.size())
        ShowGradeRow(index, _attrDatas[static_cast<std::size_t>(index)], cell);
    });
  }
  WallTap(_backBtn, [this] { Close(); });
  if (_getBtn && _getBtn->Content()) _getBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnGradeUp(); });
  if (_money) _money->SetShowList(config::ClientParameterTable::WallMoneyList);
}

void WallSkinGradeUpTip::OnOpen() {
  UIDialog::OnOpen();
  Show();
}

void WallSkinGradeUpTip::Show() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  _curWallId = WallHelper::CurWallId(*agent);
  _curGrade = WallHelper::CurWallGrade(*agent);
  _curWallSkin = config::WallSkinTable::Instance().Get(_curWallId);
  // NextGrade reads _curGrade, so it has to follow the assignment above.
  const config::WallGrade* next = NextGrade();
  _curGradeTable = config::WallGradeTable::Instance().Get(_curGrade);
  GradeRows(_curGradeTable, next, _attrDatas);
  if (_wallLoader) _wallLoader->SetIcon(_curWallSkin ? _curWallSkin->ShowModel : std::string());
  ShowCost(_costList.get(), next ? &next->NeedItems : nullptr);
  if (_list) _list->SetNumItems(static_cast<int>(_attrDatas.size()));
  // Page 1 covers both a next grade without a text and no next grade at all.
  SelectPage(_noDesc, next && !next->Desc.empty() ? 0 : 1);
  WallText(_desc, next ? next->Desc : std::string());
  if (_getBtn) _getBtn->SetMode(WallHelper::CanUpgrade(*agent, false));
  if (_money) _money->Refresh(true);
  if (_refactorBtn) _refactorBtn->Refresh();
}

const config::WallGrade* WallSkinGradeUpTip::NextGrade() const {
  return config::WallGradeTable::Instance().Get(core::ServerNumber::HeldSum(_curGrade, 1));
}

void WallSkinGradeUpTip::OnGradeUp() {
  core::GameAgentBase* agent = ScreenAgent();
  const config::WallGrade* next = NextGrade();
  if (!agent || !next) return;
  // A grade whose cost holds no pair is free and goes straight to the request, unlike a level-up,
  // which stops there. When an item is lacking the tip stays open behind its source.
  if (next->NeedItems.size() >= 2 && !PaysAll(*agent, next->NeedItems)) return;
  WallHelper::GradeUpWall(*agent);
  Close();
}

}  // namespace home
