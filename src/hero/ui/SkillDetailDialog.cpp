/*
 * Fills three skill dialogs from config rows. WaitReady loads the tables a dialog reads,
 * InitComponent binds the controls and hooks up buttons and row renderers, and a later Assign
 * stores the skill and pushes texts and controller pages to the screen. Lists are drawn by
 * callback: Assign puts variant ids into _starSkills and _skills, and the renderers look up one
 * config row per index. Lock marks come from IsUnlocked, which reads the hero values Assign
 * stored, so storing has to come before drawing.
 */
#include "hero/ui/SkillDetailDialog.h"

#include <algorithm>

#include "config/CombatSkillTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitSkill.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace hero {

namespace detail_SkillDetailDialog {
constexpr float kMaxDescHeight = 342;
// A missing row, a missing child or a child of another kind is passed over silently, so a row
// layout may leave out some of these texts.
void RowText(platform::GObject* row, const char* child, const std::string& text) {
  auto* com = row ? row->AsCom() : nullptr;
  if (auto* t = com ? dynamic_cast<platform::GTextField*>(com->GetChild(child)) : nullptr) t->SetText(text);
}
void RowPage(platform::GObject* row, const char* controller, int page) {
  auto* com = row ? row->AsCom() : nullptr;
  platform::uitk::SelectPage(com ? com->GetController(controller) : nullptr, page);
}
// A sub-star below 1 means the star alone counts: star 5 with sub-star 0 gives the
// "SkillUnlockTitle" text with 5, while star 5 with sub-star 2 gives "SkillUnlockSubTitle" with
// both numbers.
std::string UnlockStarText(std::int32_t star, std::int32_t subStar) {
  return subStar < 1 ? player::UITextHelper::GetStr("SkillUnlockTitle", star)
                     : player::UITextHelper::GetStr("SkillUnlockSubTitle", star, subStar);
}
}  // namespace detail_SkillDetailDialog

// ---- SkillDetailBase ----

void SkillDetailBase::DescribeFields(ui::BindFieldList& f) {
  // One list covers the controls of three different dialogs. The fields start as null, which is
  // why the code below tests controls such as tip, list2 and infoBtn before it uses them.
  f.Control("skillName", skillName, "GTextField");
  f.Control("desc", desc, "GTextField");
  f.Control("desc2", desc2, "GTextField");
  f.Control("tip", tip, "GTextField");
  f.Controller("type", type);
  f.Controller("unlock", unlock);
  f.Controller("ultimate", ultimate);
  f.Controller("state", state);
  f.Controller("target", target);
  f.Controller("page", page);
  f.Control("backBtn", backBtn, "GButton");
  f.Control("infoBtn", infoBtn, "GButton");
  f.Control("skill", skill, "UnitSkill");
  f.Control("list", list, "GList");
  f.Control("list2", list2, "GList");
  f.Control("descList", descList, "GComponent");
  f.Control("descList2", descList2, "GComponent");
  f.Control("widget", widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void SkillDetailBase::BindWidget() {
  // Binding comes before the handlers, here and in InitComponent, because a button that sits
  // inside widget would still be null otherwise and get no click handler.
  if (widget) ui::UIControlBinding::BindFields(this, widget);
  if (infoBtn) {
    infoBtn->OnClick().Add([this](platform::EventContext&) {
      // Flips between pages 0 and 1; from any other page the button leads back to 0.
      if (state) platform::uitk::SelectPage(state, state->SelectedIndex() == 0 ? 1 : 0);
    });
  }
}

void SkillDetailBase::ShowDescriptions(const std::string& text) {
  for (auto [field, area] : {std::pair{desc, descList}, std::pair{desc2, descList2}}) {
    if (!field) continue;
    field->SetText(text);
    // The height is read after SetText so that the area follows the new text. A text 120 high
    // gives an area of 120, one of 500 is cut to 342 and the width stays as it was.
    if (area) area->SetSize(area->Width(), std::min(field->Height(), detail_SkillDetailDialog::kMaxDescHeight));
  }
}

// ---- SkillDetailDialog ----

platform::Task<bool> SkillDetailDialog::WaitReady() {
  // Its variant lists come from the Skill rows, whichever screen opened it.
  co_await data::TableHelper::LoadTable<config::SkillShowTable, config::SkillTable>();
  co_return true;
}

// Handlers and renderers are set once here, before Assign gives the lists their counts, so the
// rows find a renderer when they are first drawn.
void SkillDetailDialog::InitComponent() {
  BindWidget();
  if (backBtn) backBtn->OnClick().Add([](platform::EventContext&) { ui::UIHelper::CloseDialog<SkillDetailDialog>(); });
  if (list) list->SetItemRenderer([this](int i, platform::GObject* row) { OnRenderStarSkill(i, row); });
  if (list2) list2->SetItemRenderer([this](int i, platform::GObject* row) { OnRenderUpgradeSkill(i, row); });
  // The PvE dialog takes page 0 and the PvP dialog page 1 of the same controller.
  if (page && page->PageCount() > 0) page->SetSelectedIndex(0);
}

// _showUnlock overrides the hero check, so a caller can present a whole group as unlocked without
// passing a real hero's star, sub-star and grade.
bool SkillDetailDialog::IsUnlocked(std::int32_t skillId) const {
  return _showUnlock || HomeHeroHelper::IsUnlockSkill(skillId, _heroStar, _heroSubStar, _heroGrade);
}

void SkillDetailDialog::Assign(std::int32_t skillId, std::int32_t skillLevel, bool showUnlock, std::int32_t heroStar,
                               std::int32_t heroSubStar, std::int32_t heroGrade) {
  using namespace detail_SkillDetailDialog;
  // These are stored first because IsUnlocked, called below and again from the row renderers,
  // reads them instead of taking parameters.
  _skillId = skillId;
  _skillLevel = skillLevel;
  _showUnlock = showUnlock;
  _heroStar = heroStar;
  _heroSubStar = heroSubStar;
  _heroGrade = heroGrade;
  const auto& table = config::SkillTable::Instance();
  // An unloaded table gives empty vectors, so the lists end up with zero rows instead of keeping
  // the previous skill's ids.
  _starSkills = table.IsLoaded() ? table.GetStarSkill(skillId) : std::vector<std::int32_t>{};
  _skills = table.IsLoaded() ? table.GetUpgradeSkill(skillId) : std::vector<std::int32_t>{};
  const config::Skill* row = SkillRowOf(skillId);
  const config::SkillShow* show = SkillShowRowOf(skillId);
  if (row) {
    if (skillName) skillName->SetText(row->Name);
    platform::uitk::SelectPage(target, show ? show->SkyType : 0);
    ShowDescriptions(row->LongDesc);
    if (tip) {
      // A skill without a star condition is explained by its grade: UnlockStar 0 with UnlockGrade
      // 3 gives the grade tip with 3, while UnlockStar 5 gives the star tip with 5 and the grade
      // is not mentioned.
      tip->SetText(row->UnlockStar < 1 ? player::UITextHelper::GetStr("PvpSkillDetailGradeTip", row->UnlockGrade)
                                       : player::UITextHelper::GetStr("PvpSkillDetailTip", row->UnlockStar));
    }
  }
  if (show) platform::uitk::SelectPage(type, show->SkillType);
  platform::uitk::SelectPage(unlock, IsUnlocked(skillId) ? 1 : 0);
  if (skill) {
    skill->Assign(skillId, skillLevel, "");
    // The page is set after Assign so that page 2 stands whatever state the icon chose for itself.
    platform::uitk::SelectPage(skill->state, 2);
  }
  if (show) platform::uitk::SelectPage(ultimate, show->Tag);
  if (list) {
    // The vectors have already been replaced at this point. The renderers index them, so the
    // counts must not be raised before the ids are in place.
    list->SetNumItems(static_cast<int>(_starSkills.size()));
    list->RefreshVirtualList();
  }
  if (list2) {
    list2->SetNumItems(static_cast<int>(_skills.size()));
    list2->RefreshVirtualList();
  }
}

// Each variant gets its own lock check against the same hero, so one list can mix locked and
// unlocked rows.
void SkillDetailDialog::OnRenderStarSkill(int index, platform::GObject* item) {
  using namespace detail_SkillDetailDialog;
  if (index < 0 || static_cast<std::size_t>(index) >= _starSkills.size()) return;
  const std::int32_t id = _starSkills[static_cast<std::size_t>(index)];
  const config::Skill* row = SkillRowOf(id);
  if (!row) return;
  RowPage(item, "unlock", IsUnlocked(id) ? 1 : 0);
  RowText(item, "name", row->Name);
  RowText(item, "star", UnlockStarText(row->UnlockStar, row->UnlockSubStar));
  RowText(item, "desc", row->LongDesc);
}

// Sorts upgrades into three cases. A star-bound upgrade still locked shows its name with the
// needed star appended, a star-bound one already unlocked switches to page 1 and gets no text, and
// one without a star condition shows its plain name and description.
void SkillDetailDialog::OnRenderUpgradeSkill(int index, platform::GObject* item) {
  using namespace detail_SkillDetailDialog;
  if (index < 0 || static_cast<std::size_t>(index) >= _skills.size()) return;
  const std::int32_t id = _skills[static_cast<std::size_t>(index)];
  const config::Skill* row = SkillRowOf(id);
  if (!row) return;
  // Starting from page 0 matters when a row object is used again: it may still be on page 1 from
  // an unlocked upgrade.
  RowPage(item, "state", 0);
  if (row->UnlockStar > 0 && !IsUnlocked(id)) {
    RowText(item, "name", row->Name + player::UITextHelper::GetStr("SkillUnlockTitle", row->UnlockStar));
    RowText(item, "desc", row->LongDesc);
    return;
  }
  if (row->UnlockStar > 0) {
    RowPage(item, "state", 1);
    return;
  }
  RowText(item, "name", row->Name);
  RowText(item, "desc", row->LongDesc);
}

// ---- PvpSkillDetailDialog ----

platform::Task<bool> PvpSkillDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CombatSkillTable>();
  co_return true;
}

void PvpSkillDetailDialog::InitComponent() {
  BindWidget();
  if (backBtn) backBtn->OnClick().Add([](platform::EventContext&) { ui::UIHelper::CloseDialog<PvpSkillDetailDialog>(); });
  if (list) list->SetItemRenderer([this](int i, platform::GObject* row) { OnRenderStarSkill(i, row); });
  if (page && page->PageCount() >= 2) page->SetSelectedIndex(1);
}

// Unlike the PvE check, this one passes a hero uid and lets the helper find the hero. Without an
// agent the skill counts as locked, and an empty uid is handed over as no hero at all.
bool PvpSkillDetailDialog::IsUnlocked(std::int32_t skillId) const {
  if (_showUnlock) return true;
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && HomeHeroHelper::IsUnlockSkillPvp(*agent, skillId, _skillLevel,
                                                   _heroUid.empty() ? std::nullopt : std::optional(_heroUid));
}

// The PvP form needs no SkillShow row: type and tag come from the CombatSkill row itself. There is
// no upgrade list, so just the star variants are filled.
void PvpSkillDetailDialog::Assign(std::int32_t skillId, std::int32_t skillLevel, const std::string& heroUid, bool showUnlock) {
  using namespace detail_SkillDetailDialog;
  _skillId = skillId;
  _skillLevel = skillLevel;
  _heroUid = heroUid;
  _showUnlock = showUnlock;
  const auto& table = config::CombatSkillTable::Instance();
  _starSkills = table.IsLoaded() ? table.GetStarSkill(skillId) : std::vector<std::int32_t>{};
  const config::CombatSkill* row = CombatSkillRowOf(skillId);
  if (row) {
    if (skillName) skillName->SetText(row->Name);
    if (target && target->PageCount() > 0) target->SetSelectedIndex(0);
    ShowDescriptions(row->LongDesc);
    // The tip is written for star-bound skills alone; there is no grade text here as in the PvE
    // dialog.
    if (tip && row->UnlockStar > 0) tip->SetText(player::UITextHelper::GetStr("PvpSkillDetailTip", row->UnlockStar));
    platform::uitk::SelectPage(type, row->SkillType);
  }
  // This stands outside the row check, so the lock mark is set even when the skill has no
  // CombatSkill row.
  platform::uitk::SelectPage(unlock, IsUnlocked(skillId) ? 1 : 0);
  if (row) {
    if (skill) {
      // The icon takes a fixed level of 1; the level given to Assign goes into the unlock check
      // instead.
      skill->AssignPvp(row, 1, "");
      platform::uitk::SelectPage(skill->state, 2);
    }
    platform::uitk::SelectPage(ultimate, row->ShowTag);
  }
  if (list) {
    list->SetNumItems(static_cast<int>(_starSkills.size()));
    list->RefreshVirtualList();
  }
}

void PvpSkillDetailDialog::OnRenderStarSkill(int index, platform::GObject* item) {
  using namespace detail_SkillDetailDialog;
  if (index < 0 || static_cast<std::size_t>(index) >= _starSkills.size()) return;
  const std::int32_t id = _starSkills[static_cast<std::size_t>(index)];
  const config::CombatSkill* row = CombatSkillRowOf(id);
  if (!row) return;
  RowPage(item, "unlock", IsUnlocked(id) ? 1 : 0);
  RowText(item, "name", row->Name);
  // PvP rows name the star alone, without the sub-star the PvE rows can add.
  RowText(item, "star", player::UITextHelper::GetStr("SkillUnlockTitle", row->UnlockStar));
  RowText(item, "desc", row->LongDesc);
}

// ---- SkillDetailLessDialog ----

platform::Task<bool> SkillDetailLessDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SkillShowTable, config::SkillTable>();
  co_return true;
}

// Missing rows are written as empty texts and page 0, so nothing of an earlier skill stays on
// show. No hero is involved, hence no lock mark and no lists.
void SkillDetailLessDialog::Assign(std::int32_t skillId, std::int32_t skillLevel) {
  using namespace detail_SkillDetailDialog;
  const config::Skill* row = SkillRowOf(skillId);
  const config::SkillShow* show = SkillShowRowOf(skillId);
  if (skillName) skillName->SetText(row ? row->Name : std::string());
  ShowDescriptions(row ? row->LongDesc : std::string());
  platform::uitk::SelectPage(type, show ? show->SkillType : 0);
  if (skill) {
    skill->Assign(skillId, skillLevel, "");
    platform::uitk::SelectPage(skill->state, 2);
  }
  platform::uitk::SelectPage(ultimate, show ? show->Tag : 0);
  platform::uitk::SelectPage(target, show ? show->SkyType : 0);
}

}  // namespace hero
