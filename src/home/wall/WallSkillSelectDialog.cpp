/*
 * Lets the player choose a wall skill for one of three slots and hands the choice to actions set
 * by the opener. Assign and Resign copy the candidates and the skins used elsewhere, and slot taps
 * and filter tabs change the selection state; all of them end in Show. Show redraws the slot
 * buttons, rebuilds the filtered and sorted list and sets the item count, upon which RenderCell
 * fills each cell from that list. Nothing is equipped here: a cell's buttons pass the skin and the
 * selected slot to the opener, who is expected to call Resign with fresh data afterwards. Slot
 * buttons can also be given a tap that opens the skill details.
 */
#include "home/wall/WallSkillSelectDialog.h"

#include <algorithm>

#include "camp/buildings/CampScreenControls.h"
#include "config/CombatSkillTable.h"
#include "config/SkillTable.h"
#include "config/WallSkinTable.h"
#include "data/params/HomeWall.h"
#include "gear/artifacts/ui/ArtifactSkillWidgets.h"
#include "home/wall/WallInfoDialogs.h"
#include "home/wall/WallSkillDetailDialog.h"
#include "modes/lineup/GroupOperateData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace home {

namespace detail_WallSkillSelectDialog {

using camp::ScreenAgent;
using platform::uitk::SelectPage;

// Null when the table is not loaded or has no such row; callers look the row up again at each use
// instead of keeping it.
const config::WallSkin* Skin(std::int32_t wallId) {
  const auto& table = config::WallSkinTable::Instance();
  return table.IsLoaded() ? table.Get(wallId) : nullptr;
}

// The filter value of tab `index` of a client parameter list; an unset list reads as its
// default.
std::int32_t FilterAt(const std::vector<std::int32_t>& values, int index) {
  // An index outside the list gives 0, which Show reads as no filter.
  if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return 0;
  return values[static_cast<std::size_t>(index)];
}

// Opens the skill details for a slot button's skin and fills them once they are up.
platform::Task<> OpenDetails(std::int32_t skillId, const config::WallSkin* skin) {
  std::shared_ptr<WallSkillDetailDialog> dialog =
      co_await ui::UIHelper::OpenDialog<WallSkillDetailDialog>("WallSkillDetailDialog");
  if (!dialog) co_return;
  core::GameAgentBase* agent = ScreenAgent();
  // Checked only once the dialog is open, so a missing skin or agent has to close it again, or an
  // unfilled dialog would stay up.
  if (!skin || !agent) {
    dialog->Close();
    co_return;
  }
  dialog->Assign(skillId, skin->SkillID, WallHelper::GetWallStar(*agent, skin->ID), WallHelper::IsActive(*agent, skin->ID));
}

}  // namespace detail_WallSkillSelectDialog

using namespace detail_WallSkillSelectDialog;

// ---- SkillBtn ----

void SkillBtn::DescribeFields(ui::BindFieldList& f) {
  f.Control("_skill", _skill, "ArtifactSkillIcon");
  f.Controller("_slot", _slot);
  f.Controller("_isEmpty", _isEmpty);
  f.Controller("_redDot", _redDot);
  f.Controller("_rank", _rank);
  f.Controller("_select", _select);
  f.Control("_title", _title, "GTextField");
}

// The rank frame comes from the skin that offers the skill: 72 leads to skin 7 and its quality 5.
// Skill 0, or one that no skin offers, gets rank 1.
void SkillBtn::Assign(std::int32_t skillId) {
  _skillId = skillId;
  if (_skill) _skill->Show(skillId);
  const config::WallSkin* skin = Skin(WallHelper::GetWallIdBySkill(skillId));
  SetQuality(skin ? skin->Quality : 1);
}

void SkillBtn::SetQuality(std::int32_t quality) { SelectPage(_rank, quality); }

// Slots count from 1 here. The number is written to the title even when it is not positive; only
// the controller page tells the two cases apart.
void SkillBtn::SetSlot(std::int32_t slot) {
  SelectPage(_slot, slot > 0 ? 1 : 0);
  WallText(_title, std::to_string(slot));
}

void SkillBtn::SetEmpty(bool isEmpty) { SelectPage(_isEmpty, isEmpty ? 1 : 0); }
void SkillBtn::SetRedDot(bool showRedDot) { SelectPage(_redDot, showRedDot ? 1 : 0); }
void SkillBtn::SetSelect(bool select) { SelectPage(_select, select ? 1 : 0); }

// Stores the skin's id and not the row pointer, because a table reload between this call and the
// tap replaces the rows.
void SkillBtn::SetDefaultClick(const config::WallSkin* skin) {
  _curWallSkinId = skin ? skin->ID : 0;
  platform::GComponent* content = Content();
  if (!content) return;
  // Clears every click handler on the content, so repeated calls do not open several dialogs. It
  // would also remove the slot tap that WallSkillSelectDialog adds, so do not call this on that
  // dialog's buttons.
  content->OnClick().Clear();
  content->OnClick().Add([this](platform::EventContext&) {
    const config::WallSkin* now = _curWallSkinId != 0 ? Skin(_curWallSkinId) : nullptr;
    // A skin that was set but has since lost its row makes the tap do nothing. With id 0 the call
    // goes on, and OpenDetails closes the dialog again.
    if (_curWallSkinId != 0 && !now) return;
    OpenDetails(_skillId, now).Forget();
  });
}

// ---- WallSkillItem ----

void WallSkillItem::Register(const std::string& url) {
  // Must run before the list creates its cells: RenderCell casts each one to WallSkillItem and
  // skips those of another class.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<WallSkillItem>(); });
}

void WallSkillItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_tag", _tag);
  f.Controller("_rank", _rank);
  f.Control("_skillName", _skillName, "GTextField");
  f.Control("_skillDesc", _skillDesc, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_starList", _starList, "GList");
  f.Control("_btnGet", _btnGet, "GButton");
  f.Control("_btnUnload", _btnUnload, "GButton");
}

// The tap handlers are added once and read the stored action at the time of the tap. A reused cell
// can thus be given new actions on each render without piling up handlers.
void WallSkillItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  WallTap(_btnGet, [this] {
    if (_getAction) _getAction();
  });
  WallTap(_btnUnload, [this] {
    if (_unloadAction) _unloadAction();
  });
}

// `index` is the slot the skill sits in, with 0 for none, and not the row in the list. With isPvp
// the id is looked up directly in the combat skill table. If the row is missing, Show is not
// called and the cell keeps its earlier look.
void WallSkillItem::Assign(std::int32_t skillId, std::int32_t index, std::int32_t state, std::int32_t teamId, bool isPvp) {
  _skillId = skillId;
  _index = index;
  _stateId = state;
  _teamId = teamId;
  _isPvp = isPvp;
  if (isPvp) {
    _combatSkill = config::CombatSkillTable::Instance().Get(skillId);
    if (_combatSkill) Show();
  } else {
    _skill = config::SkillTable::Instance().Get(skillId);
    if (_skill) Show();
  }
}

void WallSkillItem::Show() {
  WallText(_num, _index >= 1 ? std::to_string(_index) : std::string());
  SelectPage(_tag, _index > 0 ? 1 : 0);
  SelectPage(_state, _stateId);
  // Team 3 has the town gate's own text; other teams count from 0 and are shown from 1, so teamId
  // 0 reads as team 1.
  WallText(_desc, _teamId == 3 ? player::UITextHelper::GetStr("SlgGateWallSkillEquip")
                               : player::UITextHelper::GetStr("LodeWallSkillTeamDesc", _teamId + 1));
  std::string icon, name, desc;
  if (_isPvp && _combatSkill) {
    icon = _combatSkill->Icon, name = _combatSkill->Name, desc = _combatSkill->LongDesc;
  } else if (!_isPvp && _skill) {
    icon = _skill->Icon, name = _skill->Name, desc = _skill->LongDesc;
  }
  if (_icon) _icon->SetUrl(icon);
  WallText(_skillName, name);
  WallText(_skillDesc, desc);
}

void WallSkillItem::SetQuality(std::int32_t quality) { SelectPage(_rank, quality); }

void WallSkillItem::SetStar(std::int32_t star) {
  // A negative star, such as the -1 of a skin that is not active, becomes an empty list.
  if (_starList) _starList->SetNumItems(std::max(0, star));
}

// ---- WallSkillSelectDialog ----

void WallSkillSelectDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_skill1", _skill1);
  f.Wrap("_skill2", _skill2);
  f.Wrap("_skill3", _skill3);
  f.Control("_list", _list, "GList");
  f.Control("_btnL1", _btnL1, "GList");
  f.Control("_btnL2", _btnL2, "GList");
}

void WallSkillSelectDialog::InitComponent() {
  // Must follow the binding of the three wrappers; a slot that was not bound stays null and is
  // skipped by the loops.
  _skills = {_skill1.get(), _skill2.get(), _skill3.get()};
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderCell(index, cell); });
  for (std::size_t i = 0; i < _skills.size(); ++i) {
    if (!_skills[i] || !_skills[i]->Content()) continue;
    // Copied into the handler, so each button reports its own slot number, 1 to 3.
    const std::int32_t slot = static_cast<std::int32_t>(i) + 1;
    _skills[i]->Content()->OnClick().Add([this, slot](platform::EventContext&) { ClickRefreshIndex(slot); });
  }
  if (_btnL1) {
    _btnL1->OnClickItem().Add([this](platform::EventContext& c) { OnFilterTab(true, c); });
    _btnL1->SetSelectedIndex(0);
  }
  if (_btnL2) {
    _btnL2->OnClickItem().Add([this](platform::EventContext& c) { OnFilterTab(false, c); });
    _btnL2->SetSelectedIndex(0);
  }
  // Zero means no filter, in line with the first tab selected above.
  _wallSkillType = 0;
  _wallSkillQuality = 0;
}

void WallSkillSelectDialog::OnFilterTab(bool typeTab, platform::EventContext& context) {
  // The pointer form of any_cast gives null for data of another type instead of throwing, so such
  // an event is ignored.
  const int* index = std::any_cast<int>(&context.data);
  if (!index) return;
  // Each tab row changes its own filter and leaves the other, and Show applies both. Type 1
  // followed by quality 4 keeps only the skins that match the two.
  if (typeTab) {
    _wallSkillType = FilterAt(config::ClientParameterTable::WallSkillType, *index);
  } else {
    _wallSkillQuality = FilterAt(config::ClientParameterTable::WallSkillQuality, *index);
  }
  Show();
  // Returns to the top, since the new list may be shorter than the old scroll position; an empty
  // list has no item 0 to scroll to.
  if (_list && !_skillShowList.empty()) _list->ScrollToView(0);
}

void WallSkillSelectDialog::Assign(const std::vector<WallSkillWarp>* skillList, std::int32_t selectIndex,
                                   const OtherWalls* otherSkill, bool isPvp) {
  // A copy, because later taps redraw from this list when the caller's own may be gone. Null
  // stands for no candidates.
  _skillList = skillList ? *skillList : std::vector<WallSkillWarp>{};
  _isPvp = isPvp;
  _selectIndex = selectIndex;
  _otherWallList = otherSkill ? *otherSkill : OtherWalls{};
  Show();
}

// Takes new data while the dialog is in use: unlike Assign it keeps the selected slot and the PvP
// mode. The filters survive both calls.
void WallSkillSelectDialog::Resign(const std::vector<WallSkillWarp>* skillList, const OtherWalls* otherSkill) {
  _skillList = skillList ? *skillList : std::vector<WallSkillWarp>{};
  _otherWallList = otherSkill ? *otherSkill : OtherWalls{};
  Show();
}

// The whole dialog is redrawn, since the selected slot decides the slot highlight and also the
// state of each cell.
void WallSkillSelectDialog::ClickRefreshIndex(std::int32_t selectIndex) {
  _selectIndex = selectIndex;
  Show();
}

void WallSkillSelectDialog::ShowSlots() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // A line-up's own walls take the place of the player's. Only slots its list covers are drawn:
  // {8, 0} sets slots 1 and 2, the second as empty, and leaves slot 3 as it was. Red dots are not
  // touched here.
  if (operateData) {
    auto* wall = dynamic_cast<modes::IWallSkillGroupOperateData*>(operateData.get());
    if (!wall) return;
    const std::vector<std::int32_t> wallIds = wall->GetWallSkills();
    for (std::size_t i = 0; i < _skills.size() && i < wallIds.size(); ++i) {
      SkillBtn* button = _skills[i];
      if (!button) continue;
      const std::int32_t skill = WallHelper::GetSkillIdByWallId(*agent, wallIds[i]);
      const std::int32_t slot = static_cast<std::int32_t>(i) + 1;
      button->Assign(skill);
      button->SetSlot(slot);
      button->SetEmpty(skill == 0);
      button->SetSelect(_selectIndex == slot);
    }
    return;
  }
  for (std::size_t i = 0; i < _skills.size(); ++i) {
    SkillBtn* button = _skills[i];
    if (!button) continue;
    const std::int32_t slot = static_cast<std::int32_t>(i) + 1;
    // GetSkillId takes the index from 0, while HadEmptySlotSkill below takes the slot from 1;
    // mixing them up would shift the display by one slot.
    const std::int32_t skill = WallHelper::GetSkillId(*agent, static_cast<std::int32_t>(i));
    button->Assign(skill);
    button->SetSlot(slot);
    button->SetRedDot(WallHelper::HadEmptySlotSkill(*agent, slot));
    button->SetEmpty(skill == 0);
    button->SetSelect(_selectIndex == slot);
  }
}

void WallSkillSelectDialog::Show() {
  ShowSlots();
  _skillShowList.clear();
  for (const WallSkillWarp& c : _skillList) {
    const config::WallSkin* skin = Skin(c.WallId);
    // Candidates without a skin row are dropped, as there is no type or quality to filter by. With
    // skins 3, 9, 5 and 404, where 404 has no row, the list becomes 9, 5, 3.
    if (!skin) continue;
    if (_wallSkillType >= 1 && _wallSkillType != skin->Type) continue;
    if (_wallSkillQuality >= 1 && _wallSkillQuality != skin->Quality) continue;
    _skillShowList.push_back(c);
  }
  std::stable_sort(_skillShowList.begin(), _skillShowList.end(),
                   [](const WallSkillWarp& a, const WallSkillWarp& b) { return a.WallId > b.WallId; });
  // Has to come last, because the rendering it starts reads _skillShowList by index.
  if (_list) _list->SetNumItems(static_cast<int>(_skillShowList.size()));
}

void WallSkillSelectDialog::RenderCell(int index, platform::GObject* object) {
  auto* cell = dynamic_cast<WallSkillItem*>(object);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _skillShowList.size()) return;
  const WallSkillWarp c = _skillShowList[static_cast<std::size_t>(index)];
  const auto other = _otherWallList.find(c.WallId);
  // Use by another line-up wins over the selected slot: a skin in the selected slot 2 that is also
  // in _otherWallList gets state 2, not 1.
  const std::int32_t state = other != _otherWallList.end() ? 2 : c.Index == _selectIndex ? 1 : 0;
  const std::int32_t teamId = other != _otherWallList.end() ? other->second : 0;
  cell->Assign(c.Id, c.Index, state, teamId, _isPvp);
  // The cell keeps these actions, so they hold the dialog weakly: a strong pointer would let its
  // own cells keep it alive. Once the dialog is gone a tap does nothing.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  cell->SetUnloadAction([weak] {
    auto self = std::dynamic_pointer_cast<WallSkillSelectDialog>(weak.lock());
    if (self && self->_unloadAction) self->_unloadAction(self->_selectIndex);
  });
  cell->SetGetAction([weak, wallId = c.WallId] {
    auto self = std::dynamic_pointer_cast<WallSkillSelectDialog>(weak.lock());
    // The skin is fixed when the cell is drawn, but the slot is read at the tap, so the choice
    // goes to the slot selected at that moment.
    if (self && self->_getAction) self->_getAction(wallId, self->_selectIndex);
  });
  // One star picture per star: the server's star is drawn within the skin's star rows, so a
  // star past them never builds a list that long.
  if (core::GameAgentBase* agent = ScreenAgent()) {
    // With a top star of 5, a server star of 2147483647 draws 5 pictures and -1 draws none.
    // std::clamp requires the top star to be at least 0.
    cell->SetStar(std::clamp(WallHelper::GetWallStar(*agent, c.WallId), 0, WallHelper::GetWallTopStar(c.WallId)));
  }
  if (const config::WallSkin* skin = Skin(c.WallId)) cell->SetQuality(skin->Quality);
}

void RegisterWallSkillCells(const std::string& cellUrl) { WallSkillItem::Register(cellUrl); }

}  // namespace home
