/*
 * Fills the wall's information screens from config rows and the player's wall state, and holds
 * small helpers the wall screens share. The dialogs with lists bind their controls, set the cell
 * renderers in InitComponent, then fill a vector and call SetNumItems. The renderers read that
 * vector by index, so the data has to be in place before the count is set. Attribute lists are
 * flat (id, value) sequences, either summed into totals or paired into before/after rows. Closing
 * the grade notice reports back to WallData, on which the upgrade screen's redraw depends.
 */
#include "home/wall/WallInfoDialogs.h"

#include <algorithm>
#include <any>

#include "camp/buildings/CampScreenControls.h"
#include "config/ItemTable.h"
#include "config/SkillTable.h"
#include "config/SystemUnlock.h"
#include "config/WallGradeTable.h"
#include "config/WallSkinStarTable.h"
#include "config/WallSkinTable.h"
#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "hero/ui/UnitSkill.h"
#include "home/wall/WallData.h"
#include "home/wall/WallHelper.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "widget/RankWarp.h"
#include "widget/SystemFuncList.h"

namespace home {

namespace detail_WallInfoDialogs {

using camp::ScreenAgent;
using platform::uitk::SelectPage;

// A missing cell, a cell that is no component, and a child that is absent or no text field all end
// quietly, so a layout may leave out any of these children.
void InfoChildText(platform::GObject* cell, const char* name, std::string text) {
  platform::GComponent* com = cell ? cell->AsCom() : nullptr;
  if (auto* field = com ? dynamic_cast<platform::GTextField*>(com->GetChild(name)) : nullptr) field->SetText(std::move(text));
}

// A double in its general text, the shortest form that reads back as it ("3", "0.5", "2000000").
std::string PlainNumber(double value) { return core::CompositeFormat::Format("{0}", value); }

std::string AttrLabel(std::int32_t id) {
  return player::UITextHelper::GetStr("MasterAttrName", player::UITextHelper::GetAttrName(id, false));
}

}  // namespace detail_WallInfoDialogs

using namespace detail_WallInfoDialogs;

void WallText(platform::GTextField* field, std::string text) {
  if (field) field->SetText(std::move(text));
}

void WallTap(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Walks the skin's rows for an exact star match. Null means that star has no row, so callers have
// to check before reading its lists.
const config::WallSkinStar* WallStarRow(std::int32_t wallId, std::int32_t star) {
  for (const config::WallSkinStar* row : config::WallSkinStarTable::Instance().Get(wallId)) {
    if (row && row->Star == star) return row;
  }
  return nullptr;
}

std::shared_ptr<platform::TimerHandle> PlayEffectOnce(platform::GLoader3D* loader, double seconds) {
  if (!loader) return nullptr;
  // The loader's custom data, when set, takes the place of its own url as the effect to load.
  ui::UIHelper::StartLoadVFX(loader, loader->CustomData().empty() ? loader->Url() : loader->CustomData());
  loader->SetVisible(true);
  // The screen may close, and its loader go, before the call runs.
  return platform::Timers::CallLater(seconds, [alive = loader->weak_from_this()] {
    if (const std::shared_ptr<platform::GObject> shown = alive.lock()) shown->SetVisible(false);
  });
}

void AddAttrPairs(const std::vector<double>& pairs, std::vector<player::AttriAdd>& totals) {
  // The bound is k + 1 < size() rather than k < size() - 1: size() is unsigned, so on an empty
  // list the subtraction would wrap to a huge number and the loop would read past the end.
  for (std::size_t k = 0; k + 1 < pairs.size(); k += 2) {
    const auto id = static_cast<std::int32_t>(pairs[k]);
    const auto value = static_cast<float>(pairs[k + 1]);
    // Totals keep the order in which ids first appear: {101, 50, 102, 10} followed by {101, 5}
    // gives 101 = 55, then 102 = 10.
    auto it = std::find_if(totals.begin(), totals.end(), [&](const player::AttriAdd& a) { return a.AdditionId == id; });
    if (it == totals.end()) {
      totals.push_back(player::AttriAdd{id, value});
    } else {
      it->AddititonVlaue = it->AddititonVlaue + value;
    }
  }
}

std::int64_t OwnedOnScreen(std::int32_t itemId) {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

void ShowAttrCell(platform::GObject* cell, const player::AttriAdd& attr) {
  InfoChildText(cell, "attr", AttrLabel(attr.AdditionId));
  InfoChildText(cell, "num", player::UITextHelper::GetAttrValue(attr.AdditionId, attr.AddititonVlaue));
}

// The position, not row.IsStar, picks both label and number format, so whoever builds the rows
// must put the grade first, the level cap second and the attributes after them.
void ShowGradeRow(int index, const StarUpData& row, platform::GObject* cell) {
  const double before = row.AdditionValueBefore;
  const double after = row.AdditionValueAfter;
  std::string label;
  if (index == 0) {
    label = player::UITextHelper::GetStr("GradeUpName");
  } else if (index == 1) {
    label = player::UITextHelper::GetStr("LevelMaxLimit");
  } else {
    label = AttrLabel(row.AdditionId);
  }
  InfoChildText(cell, "attr", label + ":");
  if (index < 2) {
    InfoChildText(cell, "num1", PlainNumber(before));
    // The rise is worked out here and not stored in the row: a cap going from 60 to 2000000 shows
    // 1999940.
    InfoChildText(cell, "num2", PlainNumber(after - before));
    InfoChildText(cell, "num3", PlainNumber(after));
  } else {
    InfoChildText(cell, "num1", player::UITextHelper::GetAttrValue(row.AdditionId, before));
    InfoChildText(cell, "num2", player::UITextHelper::GetAttrValue(row.AdditionId, after - before));
    InfoChildText(cell, "num3", player::UITextHelper::GetAttrValue(row.AdditionId, after));
  }
}

// Rows are appended without clearing, so a caller may put its own rows in front. Only ids in
// `next` get a row: {101, 10, 102, 2} against {101, 15, 105, 3} gives 101 from 10 to 15 and 105
// from 0 to 3, while 102 is left out.
void AddComparedPairs(const std::vector<double>& cur, const std::vector<double>& next, std::vector<StarUpData>& rows) {
  const auto valueOf = [&cur](std::int32_t id) {
    for (std::size_t k = 0; k < cur.size(); k += 2) {
      if (static_cast<std::int32_t>(cur[k]) == id) return k + 1 < cur.size() ? cur[k + 1] : 0.0;
    }
    return 0.0;
  };
  for (std::size_t k = 0; k < next.size(); k += 2) {
    const auto id = static_cast<std::int32_t>(next[k]);
    rows.emplace_back(false, id, valueOf(id), k + 1 < next.size() ? next[k + 1] : 0.0);
  }
}

// ---- WallLoader ----

void WallLoader::SetUseScene(std::int32_t useScene) {
  platform::GComponent* loaded = component();
  if (!loaded) return;
  // Looked up again on each call because the controller belongs to the loaded content, and a new
  // icon brings other content. Content without it leaves the field null.
  _useScene = loaded->GetController("useScene");
  SelectPage(_useScene, useScene);
}

// ---- WallDetailDialog ----

void WallDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_item", _item, "UnitItem");
  f.Wrap("_wallLoader", _wallLoader);
  f.Control("_name", _name, "GTextField");
  f.Control("_skillName", _skillName, "GTextField");
  f.Control("_skillDesc", _skillDesc, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_skill", _skill, "UnitSkill");
  f.Wrap("_rank", _rank);
}

platform::Task<bool> WallDetailDialog::WaitReady() {
  // Assign looks up the skin, star and skill rows without waiting, so these tables are awaited
  // here.
  co_await data::TableHelper::LoadTable<config::WallSkinTable, config::WallSkinStarTable, config::SkillTable>();
  co_return true;
}

void WallDetailDialog::InitComponent() {
  WallTap(_backBtn, [this] { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      // The list asks for cells by index at its own time, so the index is checked against the
      // vector as it stands then.
      if (index >= 0 && static_cast<std::size_t>(index) < _attrDataList.size())
        ShowAttrCell(cell, _attrDataList[static_cast<std::size_t>(index)]);
    });
  }
}

void WallDetailDialog::Assign(std::int32_t wallId) {
  _wallId = wallId;
  _skin = config::WallSkinTable::Instance().Get(wallId);
  // Only the first skill is shown: a SkillID list of 70, 71 gives 70, and an empty list gives 0.
  if (_skin) _skillId = _skin->SkillID.empty() ? 0 : _skin->SkillID.front();
  _attrDataList.clear();
  const auto rows = config::WallSkinStarTable::Instance().Get(wallId);
  // The last row is taken as the top star without comparing Star values, so this relies on the
  // table giving a skin's rows in rising star order. Rows for stars 0 and 5 give star 5.
  if (!rows.empty() && rows.back()) {
    _star = rows.back();
    // A top star without a full AttrList pair adds nothing, its AttrBuff included.
    if (_star->AttrList.size() >= 2) {
      AddAttrPairs(_star->AttrList, _attrDataList);
      AddAttrPairs(_star->AttrBuff, _attrDataList);
    }
  }
  _itemTable = config::ItemTable::Instance().Get(wallId);
  // Draw reads _skin unchecked, so this test is its precondition. For an id without a skin row,
  // what was drawn before stays on screen.
  if (_skin) Draw();
}

void WallDetailDialog::Draw() {
  WallText(_name, _skin->Name);
  if (_wallLoader) _wallLoader->SetIcon(_skin->ShowModel);
  if (_itemTable) {
    if (_item) _item->SetInfo(item::ItemWrapInfo(_itemTable->ID, 1));
    // The rank comes from the skin's quality, not the item's, yet it is set only when the item row
    // exists.
    if (_rank) _rank->SetRank(item::ItemHelper::GetQualityToRank(_skin->Quality));
  }
  if (const config::Skill* skill = hero::SkillRowOf(_skillId)) {
    WallText(_skillName, skill->Name);
    WallText(_skillDesc, skill->LongDesc);
    if (_skill) _skill->Assign(skill->ID, 1, "");
  }
  if (_list) {
    _list->SetNumItems(static_cast<int>(_attrDataList.size()));
    // Fitting comes after the count is set, since the height depends on the cells present.
    _list->ResizeToFit();
  }
}

// ---- WallTotalAddItem ----

void WallTotalAddItem::Register(const std::string& url) {
  // Must run before cells of this url are created. Otherwise they are not WallTotalAddItem
  // objects, and the cast in WallTotalAddDialog's renderer yields null and leaves the groups
  // unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<WallTotalAddItem>(); });
}

void WallTotalAddItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Controller("_state", _state);
}

void WallTotalAddItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index >= 0 && static_cast<std::size_t>(index) < _key.size()) ShowAttrCell(cell, _key[static_cast<std::size_t>(index)]);
    });
  }
}

void WallTotalAddItem::Assign(const std::vector<player::AttriAdd>* list, std::int32_t index) {
  // Copied before SetNumItems, because the renderer reads _key and not the caller's list.
  _key = list ? *list : std::vector<player::AttriAdd>{};
  if (!list) {
    if (_list) _list->SetNumItems(0);
    return;
  }
  // The group's position doubles as its page: 0 for the AttrList totals, 1 for the AttrBuff
  // totals.
  SelectPage(_state, index);
  if (_list) _list->SetNumItems(static_cast<int>(list->size()));
}

// ---- WallTotalAddDialog ----

void WallTotalAddDialog::DescribeFields(ui::BindFieldList& f) { f.Control("_addList", _addList, "GList"); }

void WallTotalAddDialog::InitComponent() {
  if (!_addList) return;
  _addList->SetItemRenderer([this](int index, platform::GObject* cell) {
    auto* group = dynamic_cast<WallTotalAddItem*>(cell);
    if (group && index >= 0 && static_cast<std::size_t>(index) < _list.size())
      group->Assign(_list[static_cast<std::size_t>(index)], index);
  });
}

void WallTotalAddDialog::OnOpen() {
  UIDialog::OnOpen();
  BuildData();
  if (_addList) _addList->SetNumItems(static_cast<int>(_list.size()));
}

void WallTotalAddDialog::BuildData() {
  // Cleared first, because AddAttrPairs adds to what is there and a second build would double the
  // totals.
  _attrDataList.clear();
  _advAttrDataList.clear();
  _list.clear();
  if (core::GameAgentBase* agent = ScreenAgent()) {
    for (const config::WallSkin& skin : config::WallSkinTable::Instance().RawData()) {
      if (!WallHelper::IsActive(*agent, skin.ID)) continue;
      const std::int32_t star = WallHelper::GetWallStar(*agent, skin.ID);
      for (const config::WallSkinStar* row : config::WallSkinStarTable::Instance().Get(skin.ID)) {
        if (!row || row->Star != star) continue;
        if (row->AttrList.size() >= 2) AddAttrPairs(row->AttrList, _attrDataList);
        // Each list is tested by its own length, so a buff counts here even when AttrList is
        // empty, unlike in WallDetailDialog.
        if (row->AttrBuff.size() >= 2) AddAttrPairs(row->AttrBuff, _advAttrDataList);
        break;
      }
    }
  }
  // These point at the dialog's own members, so they hold as long as the dialog does. They are set
  // without a player too, which shows two empty groups.
  _list = {&_attrDataList, &_advAttrDataList};
}

// ---- WallGradeUpSuccessTip ----

void WallGradeUpSuccessTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Controller("_noDesc", _noDesc);
  f.Wrap("_wallLoader", _wallLoader);
  f.Control("_desc", _desc, "GTextField");
  f.Control("_backBtn", _backBtn, "GButton");
}

void WallGradeUpSuccessTip::InitComponent() {
  WallTap(_backBtn, [this] { GoClose(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index >= 0 && static_cast<std::size_t>(index) < _attrDatas.size())
        ShowGradeRow(index, _attrDatas[static_cast<std::size_t>(index)], cell);
    });
  }
}

void WallGradeUpSuccessTip::OnOpen() {
  UIDialog::OnOpen();
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  _curWallId = WallHelper::CurWallId(*agent);
  _curGrade = WallHelper::CurWallGrade(*agent);
  _curWallSkin = config::WallSkinTable::Instance().Get(_curWallId);
  // The grade has already risen by now, so the "next" row is the present grade and the "cur" row
  // the one below. A jump from 2 to 4 therefore compares 3 with 4.
  _nextGradeTable = config::WallGradeTable::Instance().Get(_curGrade);
  // A plain _curGrade - 1 would overflow at the lowest int32, which is undefined behaviour.
  _curGradeTable = config::WallGradeTable::Instance().Get(core::ServerNumber::HeldDifference(_curGrade, 1));
  if (_nextGradeTable && _curGradeTable) {
    _attrDatas.clear();
    // ShowGradeRow expects these two rows first and in this order.
    _attrDatas.emplace_back(true, 0, _curGradeTable->Grade, _nextGradeTable->Grade);
    _attrDatas.emplace_back(true, 0, _curGradeTable->MaxLevel, _nextGradeTable->MaxLevel);
    const std::vector<double>& next = _nextGradeTable->AttrList;
    const std::vector<double>& prev = _curGradeTable->AttrList;
    // Unlike AddComparedPairs, an id without a value gets no row here. An attribute new at this
    // grade starts from 0, and one that only the lower grade has is not listed.
    for (std::size_t k = 0; k + 1 < next.size(); k += 2) {
      const auto id = static_cast<std::int32_t>(next[k]);
      double before = 0;
      for (std::size_t j = 0; j + 1 < prev.size(); j += 2) {
        if (static_cast<std::int32_t>(prev[j]) == id) {
          before = prev[j + 1];
          break;
        }
      }
      _attrDatas.emplace_back(false, id, before, next[k + 1]);
    }
  }
  if (_list) _list->SetNumItems(static_cast<int>(_attrDatas.size()));
  // The description needs only the present grade's row, so it can appear even when the comparison
  // has no rows.
  if (_nextGradeTable) {
    SelectPage(_noDesc, _nextGradeTable->Desc.empty() ? 1 : 0);
    WallText(_desc, _nextGradeTable->Desc);
  } else {
    SelectPage(_noDesc, 1);
    WallText(_desc, "");
  }
  if (_wallLoader) _wallLoader->SetIcon(_curWallSkin ? _curWallSkin->ShowModel : std::string());
}

void WallGradeUpSuccessTip::GoClose() {
  Close();
  // The back button and the mask both come through GoClose, so WallData's SuccessTipShow is
  // cleared either way. A bare Close() would leave it set.
  if (core::GameAgentBase* agent = ScreenAgent()) agent->Get<WallData>().OnSuccessTipClosed();
}

// ---- WallTabWidget ----

void WallTabWidget::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_tabList", _tabList);
}

void WallTabWidget::InitComponent() {
  WallTap(_backBtn, [this] {
    ui::UIHelper::CloseALLPopop();
    Close();
  });
  // The callback takes the selection from the dialog on top, not from a tapped index, so the
  // highlight follows the screen that is really open.
  if (_tabList) _tabList->Setup(kLayoutGroup, [this](widget::SystemFuncList&) { SelectOpenScreen(); });
}

void WallTabWidget::OnOpen() {
  UIDialog::OnOpen();
  // Only the first opening picks tab 0; later ones keep the current selection.
  if (_selected < 0) Select(0);
  RefreshTab();
}

void WallTabWidget::RefreshTab() {
  if (_tabList) _tabList->Refresh(false);
}

void WallTabWidget::Select(int index) {
  // Recorded even when there is no list to highlight, so SelectedIndex still answers.
  _selected = index;
  platform::GList* list = _tabList ? _tabList->Content() : nullptr;
  if (list) list->SetSelectedIndex(index);
}

void WallTabWidget::SelectOpenScreen() {
  const int index = _tabList ? _tabList->IndexOfTopDialog() : -1;
  // A negative index means no tab matches the top dialog, and the highlight stays where it was.
  if (index >= 0) Select(index);
}

}  // namespace home
