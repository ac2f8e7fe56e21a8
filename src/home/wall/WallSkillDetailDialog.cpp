/*
 * Fills two dialogs that only display wall skills. In the detail dialog, Assign splits a skin's
 * skill list into the base skill and the star skills, then Show draws the PvE page, while a change
 * of the page controller picks Show or ShowPvp. Both read the same stored ids and set the item
 * count of their list, whose renderer then fills the star cells. The PvP side reaches its texts
 * through the patch table, which maps a skill id to a combat skill. The slot dialog turns a list
 * of wall skin ids into three buttons. Missing rows are tolerated throughout: what depends on them
 * is skipped.
 */
#include "home/wall/WallSkillDetailDialog.h"

#include "camp/buildings/CampScreenControls.h"
#include "config/CombatSkillTable.h"
#include "config/SkillPatchTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "hero/ui/UnitSkill.h"
#include "home/wall/WallHelper.h"
#include "home/wall/WallInfoDialogs.h"
#include "home/wall/WallSkillSelectDialog.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"

namespace home {

namespace detail_WallSkillDetailDialog {

using platform::uitk::SelectPage;

// Writes a text into a named child of a list cell; a child that is absent or is not a text field
// is skipped.
void SetChildText(platform::GComponent& cell, const char* name, std::string text) {
  if (auto* field = dynamic_cast<platform::GTextField*>(cell.GetChild(name))) field->SetText(std::move(text));
}

// Null means that the skill has no PvP form at the moment, either because the table is not loaded
// or because it has no row for the id. Both PvP drawing paths check for it.
const config::SkillPatch* PatchOf(std::int32_t skillId) {
  const auto& table = config::SkillPatchTable::Instance();
  return table.IsLoaded() ? table.Get(skillId) : nullptr;
}

}  // namespace detail_WallSkillDetailDialog

using namespace detail_WallSkillDetailDialog;

// ---- WallSkillDetailDialog ----

void WallSkillDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_skillName", _skillName, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_tip", _tip, "GTextField");
  f.Controller("_type", _type);
  f.Controller("_ultimate", _ultimate);
  f.Controller("_state", _state);
  f.Controller("_target", _target);
  f.Controller("_page", _page);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_skill", _skill, "UnitSkill");
  f.Control("_list", _list, "GList");
  f.Control("_list2", _list2, "GList");
}

// The result is true whatever the load brought, so the drawing code still has to check every row
// it looks up.
platform::Task<bool> WallSkillDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SkillShowTable, config::CombatSkillTable, config::SkillPatchTable>();
  co_return true;
}

void WallSkillDetailDialog::InitComponent() {
  // Binds the fields again with _widget as the root. This has to come before the handlers below,
  // which attach to the bound pointers.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderStarSkill(index, cell); });
  if (_list2) _list2->SetItemRenderer([this](int index, platform::GObject* cell) { RenderStarSkillPvp(index, cell); });
  if (_page) {
    _page->OnChanged().Add([this](platform::EventContext&) {
      // Any index below 1 counts as the PvE page. Each turn of the page draws it anew from the
      // stored ids, so nothing is cached between the pages.
      if (_page->SelectedIndex() < 1) {
        Show();
      } else {
        ShowPvp();
      }
    });
  }
}

// The list {501, 502, 503} with star 1 and isActive true stores 501 as the base skill and {502,
// 503} as star skills; cell 0 is then unlocked and cell 1 locked.
void WallSkillDetailDialog::Assign(std::int32_t, const std::vector<std::int32_t>& skillList, std::int32_t star, bool isActive) {
  if (skillList.empty()) {
    // A skin without skills has no base skill to explain: the dialog keeps what it showed.
    core::Log::Warn("[WallSkillDetailDialog] the wall skin has no SkillID entries; nothing to show");
    return;
  }
  // front() and begin() + 1 are valid only because an empty list has returned above. A list of one
  // skill leaves no star skills and so no cells.
  _skillId = skillList.front();
  _star = star;
  _isActive = isActive;
  _starSkills.assign(skillList.begin() + 1, skillList.end());
  Show();
}

// The skill row and the show row are looked up separately, and either may be missing. Without the
// skill row the name, description and target stay as they were; without the show row the type and
// ultimate marks do, and the target falls back to page 0.
void WallSkillDetailDialog::Show() {
  const config::Skill* skill = hero::SkillRowOf(_skillId);
  const config::SkillShow* show = hero::SkillShowRowOf(_skillId);
  if (skill) {
    WallText(_skillName, skill->Name);
    SelectPage(_target, show ? show->SkyType : 0);
    WallText(_desc, skill->LongDesc);
  }
  if (show) SelectPage(_type, show->SkillType);
  if (_skill) {
    _skill->Assign(_skillId, 1, "");
    _skill->ShowAsUnlock();
    _skill->ShowNotTag(true);
  }
  if (show) SelectPage(_ultimate, show->Tag);
  // Setting the count makes the list call RenderStarSkill for its cells, so the star skills, star
  // and active flag must be stored before this point.
  if (_list) _list->SetNumItems(static_cast<int>(_starSkills.size()));
}

// Goes from skill id to patch row to CombatID to combat row, for example 501 to 9501. If a step
// finds nothing, the base skill's texts and marks stay as they are, but the star list is still
// drawn.
void WallSkillDetailDialog::ShowPvp() {
  // Looked up on each showing: the tab's tap after a reload shows the new load's row.
  const config::SkillPatch* patch = PatchOf(_skillId);
  const config::CombatSkill* combatSkill = patch ? hero::CombatSkillRowOf(patch->CombatID) : nullptr;
  if (combatSkill) {
    WallText(_skillName, combatSkill->Name);
    SelectPage(_target, combatSkill->SkillType);
    WallText(_desc, combatSkill->LongDesc);
    SelectPage(_type, combatSkill->SkillType);
    if (_skill) {
      _skill->AssignPvp(combatSkill, 1, "");
      _skill->ShowAsUnlock();
      _skill->ShowNotTag(true);
    }
    SelectPage(_ultimate, combatSkill->ShowTag);
  }
  if (_list2) _list2->SetNumItems(static_cast<int>(_starSkills.size()));
}

void WallSkillDetailDialog::RenderStarSkill(int index, platform::GObject* object) {
  platform::GComponent* cell = object ? object->AsCom() : nullptr;
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _starSkills.size()) return;
  const config::Skill* skill = hero::SkillRowOf(_starSkills[static_cast<std::size_t>(index)]);
  if (!skill) return;
  // Cell index stands for star index + 1, so star 1 unlocks index 0 only. A skin that is not
  // active keeps every cell locked, whatever its star.
  SelectPage(cell->GetController("unlock"), _isActive && index < _star ? 1 : 0);
  SetChildText(*cell, "name", skill->Name);
  SetChildText(*cell, "desc", skill->Desc);
  SetChildText(*cell, "star", player::UITextHelper::GetStr("SkillUnlockTitle", index + 1));
}

void WallSkillDetailDialog::RenderStarSkillPvp(int index, platform::GObject* object) {
  platform::GComponent* cell = object ? object->AsCom() : nullptr;
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _starSkills.size()) return;
  const std::int32_t id = _starSkills[static_cast<std::size_t>(index)];
  // A PvP cell needs the plain skill row as well as the patch and combat rows. When one is missing
  // the cell is left untouched, its lock mark included.
  const config::SkillPatch* patch = hero::SkillRowOf(id) ? PatchOf(id) : nullptr;
  const config::CombatSkill* combat = patch ? hero::CombatSkillRowOf(patch->CombatID) : nullptr;
  if (!combat) return;
  SetChildText(*cell, "name", combat->Name);
  SetChildText(*cell, "desc", combat->Desc);
  SelectPage(cell->GetController("unlock"), _isActive && index < _star ? 1 : 0);
  SetChildText(*cell, "star", core::CompositeFormat::Format("({0}星激活)", index + 1));
}

// ---- WallSkillDialog ----

void WallSkillDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_skill1", _skill1);
  f.Wrap("_skill2", _skill2);
  f.Wrap("_skill3", _skill3);
  f.Control("_backBtn", _backBtn, "GButton");
}

void WallSkillDialog::InitComponent() {
  // Plain pointers for looping over the slots; the shared pointers keep the ownership. An entry
  // may be null, which Assgin checks.
  _skills = {_skill1.get(), _skill2.get(), _skill3.get()};
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

// The list {7, 3} fills slots 1 and 2 and empties slot 3; a null list or a missing agent empties
// all three.
void WallSkillDialog::Assgin(const std::vector<std::int32_t>* wallIds) {
  core::GameAgentBase* agent = camp::ScreenAgent();
  for (std::size_t i = 0; i < _skills.size(); ++i) {
    SkillBtn* button = _skills[i];
    if (!button) continue;
    const bool given = wallIds && i < wallIds->size() && agent;
    // The lookup goes through the viewer's own agent, so for a skin with several skills the
    // viewer's star decides which one is shown.
    const std::int32_t skill = given ? WallHelper::GetSkillIdByWallId(*agent, (*wallIds)[i]) : 0;
    button->Assign(skill);
    button->SetSlot(static_cast<std::int32_t>(i) + 1);
    button->SetRedDot(false);
    button->SetEmpty(skill == 0);
  }
}

}  // namespace home
