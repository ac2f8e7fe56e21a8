/*
 * Draws the wall skin screen and turns its taps into wall requests or further dialogs. Opening
 * loads the tables, builds a sorted list of skin ids and selects the worn skin; from then on the
 * selected id is the shared state that drawing and taps start from. Show derives star, skill,
 * costs and button states from that id afresh, and runs again after a selection or when wall,
 * money or item data turns dirty. Requests change nothing here directly: their outcome appears
 * once the data they touch is dirty. List order is fixed until the screen opens again.
 */
#include "home/wall/WallSkinStarDialog.h"

#include <algorithm>

#include "camp/buildings/CampScreenControls.h"
#include "config/SkillTable.h"
#include "config/WallSkinStarTable.h"
#include "config/WallSkinTable.h"
#include "config/rules/Home.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HomeWall.h"
#include "hero/ui/UnitSkill.h"
#include "hero/ui/UnitStarQuality.h"
#include "home/wall/WallData.h"
#include "home/wall/WallHelper.h"
#include "home/wall/WallRefactor.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "home/wall/WallStarDialogs.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace home {

namespace detail_WallSkinStarDialog {

using camp::ScreenAgent;
using platform::uitk::SelectPage;

bool IsDefault(const config::WallSkin& skin) { return skin.ID == config::ParameterTable::DefaultWallSkin; }

// The row of the star after `star`; none for a star at the int's end, which has no next one.
const config::WallSkinStar* NextStarRow(std::int32_t wallId, std::int32_t star) {
  const std::int32_t next = core::ServerNumber::HeldSum(star, std::int32_t{1});
  return next == star ? nullptr : WallStarRow(wallId, next);
}

// The coroutine copies only the pointer in `name`, so pass a literal or a string that outlives the
// wait. The skin travels as an id, which stays usable even if the table is reloaded while the
// dialog opens.
template <class D>
platform::Task<> OpenAssigned(const char* name, std::int32_t wallId) {
  std::shared_ptr<D> dialog = co_await ui::UIHelper::OpenDialog<D>(name);
  if (dialog) dialog->Assign(wallId);
}

}  // namespace detail_WallSkinStarDialog

using namespace detail_WallSkinStarDialog;

// ---- WallSkinItem ----

void WallSkinItem::Register(const std::string& url) {
  // Must run before the list creates its cells: the list's renderer casts each cell to
  // WallSkinItem and skips one of another type, which would then stay unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<WallSkinItem>(); });
}

void WallSkinItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_name", _name, "GTextField");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_starQuality", _starQuality, "UnitStarQuality");
  f.Control("_rankStar", _rankStar, "UnitQualityLabel");
  f.Controller("_wear", _wear);
  f.Controller("_star", _star);
  f.Controller("_state", _state);
  f.Controller("_redDot", _redDot);
  f.Controller("_rank", _rank);
}

// Without a row or an agent the cell keeps what it showed before.
void WallSkinItem::Assign(const config::WallSkin* skin) {
  core::GameAgentBase* agent = ScreenAgent();
  if (!skin || !agent) return;
  WallText(_name, skin->Name);
  if (_icon) _icon->SetUrl(skin->Icon);
  if (_starQuality) _starQuality->SetStar(WallHelper::GetWallStar(*agent, skin->ID), 0, -1, 0, 0);
  SelectPage(_wear, WallHelper::IsWear(*agent, skin->ID) ? 1 : 0);
  SelectPage(_star, IsDefault(*skin) ? 0 : 1);
  // This page runs the other way round from the wear page: 0 is an owned skin, 1 one not owned
  // yet.
  SelectPage(_state, WallHelper::IsActive(*agent, skin->ID) ? 0 : 1);
  SelectPage(_redDot, WallHelper::CanActive(*agent, skin->ID) ? 1 : 0);
  SelectPage(_rank, skin->Quality);
  if (_rankStar) _rankStar->SetQuality(skin->Quality);
}

// ---- WallSkinStarDialog ----

void WallSkinStarDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_state", _state);
  f.Controller("_maxStar", _maxStar);
  f.Controller("_isDefault", _isDefault);
  f.Controller("_nextTip", _nextTip);
  f.Control("_attrList", _attrList, "GList");
  f.Control("_wallList", _wallList, "GList");
  f.Control("_leftBtn", _leftBtn, "GButton");
  f.Control("_rightBtn", _rightBtn, "GButton");
  // Wrap entries fill shared_ptr members, which the dialog shares in owning; Control and
  // Controller entries fill raw pointers, which it does not own.
  f.Wrap("_upBtn", _upBtn);
  f.Control("_useBtn", _useBtn, "GButton");
  f.Wrap("_activeBtn", _activeBtn);
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_infoBtn2", _infoBtn2, "GButton");
  f.Wrap("_wallLoader", _wallLoader);
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_skillName", _skillName, "GTextField");
  f.Wrap("_skill", _skill);
  f.Control("_rank", _rank, "UnitQualityLabel");
  f.Control("_stars", _stars, "UnitStarQuality");
  f.Wrap("_cost", _cost);
  f.Control("_active", _active, "GLoader3D");
  f.Wrap("_refactorBtn", _refactorBtn);
  f.Wrap("_money", _money);
  f.Control("_item", _item, "GLoader");
}

// BuildList walks the skin table without asking whether it is loaded, so this has to finish before
// OnOpen runs.
platform::Task<bool> WallSkinStarDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::WallSkinTable, config::WallSkinStarTable>();
  co_return true;
}

void WallSkinStarDialog::InitComponent() {
  // Binds the fields with the nested component as root, so `_widget` itself must be bound already.
  // It has to come before the handlers below, which attach to the controls found here.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_activeBtn && _activeBtn->Content()) _activeBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnActive(); });
  if (_upBtn && _upBtn->Content()) _upBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnStarUp(); });
  // The row is looked up at the moment of the tap, so no request goes out for a skin that has left
  // the table.
  WallTap(_useBtn, [this] {
    core::GameAgentBase* agent = ScreenAgent();
    if (agent && CurWallSkin()) WallHelper::WearWall(*agent, _curWallSkinId);
  });
  WallTap(_leftBtn, [this] {
    if (_selectIndex >= 1) Select(_selectIndex - 1);
  });
  WallTap(_rightBtn, [this] {
    // The size is cast to int before 1 is taken off, so an empty list gives -1 and the tap does
    // nothing; unsigned arithmetic would wrap to a huge bound.
    if (_selectIndex < static_cast<int>(_wallSkins.size()) - 1) Select(_selectIndex + 1);
  });
  WallTap(_infoBtn, [] { ui::UIHelper::OpenDialog<WallTotalAddDialog>("WallTotalAddDialog").Forget(); });
  WallTap(_infoBtn2, [this] {
    if (CurWallSkin()) OpenAssigned<WallStarActiveDialog>("WallStarActiveDialog", _curWallSkinId).Forget();
  });
  if (_wallList) {
    _wallList->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<WallSkinItem*>(cell);
      if (!item || index < 0 || static_cast<std::size_t>(index) >= _wallSkins.size()) return;
      // A skin a reload took away since the list was counted leaves its cell as it is.
      const auto& skins = config::WallSkinTable::Instance();
      if (const config::WallSkin* skin = skins.IsLoaded() ? skins.Get(_wallSkins[static_cast<std::size_t>(index)]) : nullptr) {
        item->Assign(skin);
      }
    });
    _wallList->OnClickItem().Add([this](platform::EventContext& context) {
      // The pointer form of any_cast gives null instead of throwing when the event carries
      // something other than an int, and such a tap is ignored.
      if (const int* index = std::any_cast<int>(&context.data)) Select(*index);
    });
  }
  if (_attrList) {
    _attrList->SetItemRenderer([this](int index, platform::GObject* cell) {
      if (index >= 0 && static_cast<std::size_t>(index) < _attrDataList.size())
        ShowAttrCell(cell, _attrDataList[static_cast<std::size_t>(index)]);
    });
  }
  if (_money) {
    _money->SetShowList(config::ClientParameterTable::WallMoneyList2);
    _money->Refresh(true);
  }
}

// The list comes first because Show draws whichever id BuildList selected.
void WallSkinStarDialog::OnOpen() {
  UIDialog::OnOpen();
  BuildList();
  Show();
}

// Redraws without rebuilding the list, so a skin that has just been activated keeps its place and
// `_selectIndex` still points at the same skin.
void WallSkinStarDialog::OnUpdate() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const bool items = agent->Get<item::ItemData>().IsDirty();
  if (agent->Get<WallData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty() || items) Show();
  if (items && _money) _money->Refresh(true);
}

void WallSkinStarDialog::BuildList() {
  core::GameAgentBase* agent = ScreenAgent();
  _wallSkins.clear();
  if (!agent) return;
  const std::int32_t season = agent->Get<player::PlayerData>().GetSeasonID();
  std::vector<const config::WallSkin*> rows;
  for (const config::WallSkin& skin : config::WallSkinTable::Instance().RawData()) {
    if (skin.Season <= season) rows.push_back(&skin);
  }
  // Owned skins come first, then lower quality before higher. For example, owned skins of quality
  // 5 and 3 and an unowned one of quality 2 end up as 3, 5, 2. The row pointers live only for this
  // sort; the ids are what is kept.
  std::stable_sort(rows.begin(), rows.end(), [agent](const config::WallSkin* a, const config::WallSkin* b) {
    const bool ownA = WallHelper::IsActive(*agent, a->ID);
    const bool ownB = WallHelper::IsActive(*agent, b->ID);
    if (ownA != ownB) return ownA;
    return a->Quality < b->Quality;
  });
  for (const config::WallSkin* skin : rows) _wallSkins.push_back(skin->ID);
  const std::int32_t worn = WallHelper::CurWallId(*agent);
  auto it = std::find(_wallSkins.begin(), _wallSkins.end(), worn);
  // A worn skin that is not listed falls back to the first entry. With an empty list the id
  // becomes 0, for which CurWallSkin finds no row and Show draws nothing.
  _selectIndex = it == _wallSkins.end() ? 0 : static_cast<int>(it - _wallSkins.begin());
  _curWallSkinId = _wallSkins.empty() ? 0 : _wallSkins[static_cast<std::size_t>(_selectIndex)];
  if (_wallList) {
    // The count is set before the selection, so that the selected index refers to an existing
    // entry.
    _wallList->SetNumItems(static_cast<int>(_wallSkins.size()));
    _wallList->SetSelectedIndex(_selectIndex);
  }
}

void WallSkinStarDialog::Select(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wallSkins.size()) return;
  _selectIndex = index;
  _curWallSkinId = _wallSkins[static_cast<std::size_t>(index)];
  Show();
}

// Id 0 stands for no selection. Look the row up again for each use instead of storing the pointer,
// since a reload may replace it.
const config::WallSkin* WallSkinStarDialog::CurWallSkin() const {
  const auto& skins = config::WallSkinTable::Instance();
  return _curWallSkinId != 0 && skins.IsLoaded() ? skins.Get(_curWallSkinId) : nullptr;
}

// Recomputes everything from the selected id; without its row or an agent the screen stays as it
// was.
void WallSkinStarDialog::Show() {
  core::GameAgentBase* agent = ScreenAgent();
  const config::WallSkin* cur = CurWallSkin();
  if (!cur || !agent) return;
  const config::WallSkin& skin = *cur;
  _attrDataList.clear();
  _curStarLevel = WallHelper::GetWallStar(*agent, skin.ID);
  const config::WallSkinStar* current = WallStarRow(skin.ID, _curStarLevel);
  // Points into the star table and is refreshed on each Show; null means there is no next star.
  // OnStarUp looks the row up again instead of relying on this pointer.
  _star = NextStarRow(skin.ID, _curStarLevel);
  if (current) AddAttrPairs(current->AttrList, _attrDataList);
  const std::vector<std::int32_t>& skills = skin.SkillID;
  // The star is the index into the skill list, and a star outside it takes the last skill. With
  // skills {11, 12, 13}, star 1 gives 12 and star 5 gives 13; an empty list gives 0, which shows
  // no skill.
  _skillId = skills.empty() ? 0
             : _curStarLevel >= 0 && static_cast<std::size_t>(_curStarLevel) < skills.size()
                 ? skills[static_cast<std::size_t>(_curStarLevel)]
                 : skills.back();
  const bool isDefault = IsDefault(skin);
  const bool owned = WallHelper::IsActive(*agent, skin.ID);
  // State controllers.
  SelectPage(_isDefault, isDefault ? 1 : 0);
  if (_cost) _cost->SetVisible(!isDefault);
  if (_upBtn) _upBtn->SetVisible(!isDefault);
  if (!owned) {
    SelectPage(_state, 0);
    SelectPage(_maxStar, 0);
  } else {
    const auto rows = config::WallSkinStarTable::Instance().Get(skin.ID);
    // Takes the last row as the highest star: if it holds star 5, a skin at star 5 is at the top
    // and one at star 4 is not.
    const bool atTop = !rows.empty() && rows.back() && _curStarLevel >= rows.back()->Star;
    SelectPage(_maxStar, !isDefault && atTop ? 1 : 0);
    // Being worn is tested first, so a worn default skin gets page 3 and page 1 is left for a
    // default skin that is owned but not worn. Page 2 is any other owned skin.
    SelectPage(_state, WallHelper::IsWear(*agent, skin.ID) ? 3 : isDefault ? 1 : 2);
  }
  // Model, skill, texts, quality and stars.
  if (_wallLoader) {
    _wallLoader->SetIcon(skin.ShowModel);
    _wallLoader->SetUseScene(1);
  }
  if (_skill) {
    _skill->Assign(_skillId);
    _skill->SetDefaultClick(cur);
  }
  if (const config::Skill* row = hero::SkillRowOf(_skillId)) WallText(_skillName, row->Name);
  WallText(_name, skin.Name);
  if (_rank) _rank->SetQuality(skin.Quality);
  if (_stars) _stars->SetStar(_curStarLevel, 0, -1, 0, 0);
  // Redraws the cells too, so their stars, worn marks and red dots follow the same change as the
  // details.
  if (_wallList) _wallList->RefreshVirtualList();
  // Setting the count makes the renderer read `_attrDataList`, so the list must be filled by now.
  if (_attrList) _attrList->SetNumItems(static_cast<int>(_attrDataList.size()));
  // Cost of the next star.
  const bool hasCost = _star && _star->NeedItems.size() >= 2;
  if (_cost) {
    if (hasCost) {
      // NeedItems holds the item id first and the amount second: {501, 20} asks for 20 of item
      // 501.
      const std::int32_t id = _star->NeedItems[0];
      _cost->SetItemCom(id, _star->NeedItems[1], OwnedOnScreen(id), false, true);
    }
    // This call settles the visibility: the cost shows only for a non-default skin whose next star
    // has an id and an amount.
    _cost->SetVisible(hasCost && !isDefault);
  }
  // The next star's tip.
  const bool tip = _star && !_star->BuffTip.empty();
  SelectPage(_nextTip, tip ? 1 : 0);
  if (tip) WallText(_desc, _star->BuffTip);
  // Arrows.
  if (_leftBtn) _leftBtn->SetVisible(_selectIndex > 0);
  if (_rightBtn) _rightBtn->SetVisible(_selectIndex < static_cast<int>(_wallSkins.size()) - 1);
  // Red dots, both from the next star's row.
  if (_star && !_star->NeedItems.empty()) {
    const std::vector<std::int32_t>& need = _star->NeedItems;
    // A row without an amount counts as affordable. With {501, 20}, owning 19 leaves the dot off
    // and owning 20 turns it on.
    const bool on = need.size() < 2 || OwnedOnScreen(need[0]) >= need[1];
    if (_upBtn) _upBtn->SetMode(on);
    if (_activeBtn) _activeBtn->SetMode(on);
  }
  if (_refactorBtn) _refactorBtn->Refresh();
}

void WallSkinStarDialog::OnActive() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!CurWallSkin() || !agent) return;
  // The price of activation is read from the row of star 0. A row without both id and amount ends
  // the tap here.
  const config::WallSkinStar* first = WallStarRow(_curWallSkinId, 0);
  if (!first || first->NeedItems.size() < 2) return;
  const std::int32_t id = first->NeedItems[0];
  const std::int32_t need = first->NeedItems[1];
  // When the item is short, the player is shown where to get it and no request is sent.
  if (OwnedOnScreen(id) < need) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, need).Forget();
    return;
  }
  WallHelper::ActiveWall(*agent, _curWallSkinId);
  ++activeEffects;
  // The effect starts along with the request and does not wait for its result. The returned handle
  // replaces the one from an earlier activation.
  _hideActive = PlayEffectOnce(_active, EffectSeconds);
}

void WallSkinStarDialog::OnStarUp() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!CurWallSkin() || !agent) return;
  // Uses the star level stored by the last Show, but reads the row anew by id.
  const config::WallSkinStar* next = NextStarRow(_curWallSkinId, _curStarLevel);
  if (!next || next->NeedItems.size() < 2) return;
  const std::int32_t id = next->NeedItems[0];
  const std::int32_t need = next->NeedItems[1];
  // An ExtraItemId below 1 means there is no substitute item. The 64-bit type keeps the sum below
  // from overflowing 32 bits when both counts are large.
  const std::int64_t extra = next->ExtraItemId >= 1 ? OwnedOnScreen(next->ExtraItemId) : 0;
  // The extra item fills the gap: with 20 needed, 15 of the main item and 5 of the extra one are
  // enough. Nothing is spent here; the star-up dialog takes over with the skin's id. If the sum
  // falls short, the source dialog opens for the main item.
  if (OwnedOnScreen(id) + extra >= need) {
    OpenAssigned<WallStarUpDialog>("WallStarUpDialog", _curWallSkinId).Forget();
  } else {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, need).Forget();
  }
}

}  // namespace home
