/*
 * Binds, fills and redraws the popups shown after a hero's star, sub-star or grade rises.
 * InitComponent looks up the controls and hooks taps and list renderers; Assgin then stores the
 * hero, puts the attribute differences into _attrDatas and sets the list count, and the renderers
 * read that vector back by index. So _attrDatas must be complete before SetNumItems, and a change
 * to the order of its cells must be matched in the renderer. For stars and sub-stars,
 * ClickExchange flips _page and RefreshSkill redraws the skill from the stored hero in its PvE or
 * PvP form.
 */
#include "hero/ui/RoleUpStarResultDialog.h"

#include <algorithm>

#include "config/CombatSkillTable.h"
#include "config/HeroGradeTable.h"
#include "config/HeroStarTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/HeroUi2.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "hero/data/HeroForceInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/Skill_HighLevel_Panel.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitSkill.h"
#include "item/AttrLines.h"
#include "item/ForceHelper.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace hero {

namespace detail_RoleUpStarResultDialog {
// Adds a listener without removing earlier ones, so a second call for the same control would run
// both actions on one tap. A null control is ignored, which lets InitComponent pass buttons the
// layout may lack.
void OnTap(platform::GObject* control, std::function<void()> action) {
  if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}
// The sub-star is the position within the star's rows: star 7, sub-star 1 reads rows[1], the
// second entry. A negative sub-star counts as 0. Null comes back while the table is not loaded or
// when the position lies past the end, so callers must test the result.
const config::HeroStar* StarRow(std::int32_t star, std::int32_t subStar) {
  const auto& table = config::HeroStarTable::Instance();
  if (!table.IsLoaded()) return nullptr;
  const auto& rows = table.Get(star);
  const auto sub = static_cast<std::size_t>(std::max(subStar, 0));
  return sub < rows.size() ? rows[sub] : nullptr;
}
// A child that is absent or does not implement IStarQuality leaves star1 or star2 null. A null
// item skips the child lookup and yields a line built on a null component.
item::UnitAttrUpLine Line(platform::GObject* item) {
  platform::GComponent* com = item ? item->AsCom() : nullptr;
  item::UnitAttrUpLine line(com);
  if (com) {
    line.star1 = dynamic_cast<item::IStarQuality*>(com->GetChild("star1"));
    line.star2 = dynamic_cast<item::IStarQuality*>(com->GetChild("star2"));
  }
  return line;
}
// The cast to size_t turns a negative index into a huge number, so the one comparison rejects both
// ends of the range: -1 and an index equal to the size both give an empty string.
std::string StarUpName(std::int32_t index) {
  const auto& list = config::ClientParameterTable::StarUpNames;
  return static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : std::string();
}
}  // namespace detail_RoleUpStarResultDialog

void RegisterGrowthResultItems() {
  // OnRenderSkill casts each row to SkillItem and leaves the row alone when the cast fails, so
  // this must run before the skill list creates its rows.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Role/Unit_SkillList",
                                                     [] { return std::make_shared<RoleUpGradeResultDialog::SkillItem>(); });
}

void OpenStarSkillDetail(std::int32_t skill, const HeroWrapInfo& hero) {
  // The id and the hero are coroutine parameters, not captures: parameters are copied into the
  // coroutine frame, while the lambda object dies at the end of this statement, before the awaited
  // dialog may be open. Turning them into captures would leave dangling reads after co_await.
  [](std::int32_t id, HeroWrapInfo h) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<SkillDetailDialog>();
    if (dialog) dialog->Assign(id, 1, false, h.Star(), h.SubStar(), h.Grade());
  }(skill, hero)
                                             .Forget();
}

void OpenPvpStarSkillDetail(std::int32_t skill, const std::string& heroUid) {
  // The uid is taken by value because the caller's string may be gone by the time the dialog has
  // opened.
  [](std::int32_t id, std::string uid) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<PvpSkillDetailDialog>();
    if (dialog) dialog->Assign(id, 1, uid, false);
  }(skill, heroUid)
                                              .Forget();
}

// ---- StarResultBase ----

platform::Task<bool> StarResultBase::WaitReady() {
  co_await data::TableHelper::LoadTable<config::SkillShowTable>();
  co_return true;
}

// Reached from the back button and from the mask, possibly both in one closing. The callback is
// moved out and the member emptied before the call, so a second tap, or a callback that itself
// leads back here, finds nothing to run. The explicit nullptr matters because a moved-from
// std::function is left in an unspecified state.
void StarResultBase::DoClose() {
  std::function<void()> callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback();
  Close();
}

void StarResultBase::ClickExchange() {
  // 1 - index swaps pages 0 and 1, so the controller is expected to use just those two. With no
  // second page the skill is still redrawn, on the page already shown.
  if (_page && _page->PageCount() > 1) _page->SetSelectedIndex(1 - _page->SelectedIndex());
  RefreshSkill();
}

// ---- RoleUpStarResultDialog ----

void RoleUpStarResultDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_role1", _role1, "UnitRole");
  f.Control("_role2", _role2, "UnitRole");
  f.Control("_skill1", _skill1, "UnitSkill");
  f.Control("_skill2", _skill2, "UnitSkill");
  f.Control("_list", _list, "GList");
  f.Controller("_page", _page);
  f.Control("_exchangeBtn", _exchangeBtn, "GButton");
  f.Control("_arrow", _arrow);
  UIDialog::DescribeFields(f);
}

void RoleUpStarResultDialog::InitComponent() {
  // Looks the described fields up inside _widget. This must come before the OnTap calls, which
  // silently skip a button that is still null.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  detail_RoleUpStarResultDialog::OnTap(_backBtn, [this] { DoClose(); });
  detail_RoleUpStarResultDialog::OnTap(_exchangeBtn, [this] { ClickExchange(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderAttrUpLine(i, item); });
}

void RoleUpStarResultDialog::Assgin(const HeroWrapInfo& wrapInfo, const HeroWrapInfo& newWrapInfo,
                                    std::function<void()> callback) {
  // The hero before the rise is the one kept: the attribute differences, the skill icons and
  // RefreshSkill all start from it, while the new hero is used only for its star, sub-star and
  // awake values.
  _callback = std::move(callback);
  _heroWrapInfo = wrapInfo;
  star1 = wrapInfo.Star();
  star2 = newWrapInfo.Star();
  if (_role1) _role1->SetInfo(wrapInfo);
  if (_role2) {
    // The right-hand unit is the old hero with new stars laid over it, so SetStar has to follow
    // SetInfo, which is given the old star count.
    _role2->SetInfo(wrapInfo);
    _role2->SetStar(star2, newWrapInfo.SubStar(), newWrapInfo.Awake());
  }
  const config::HeroStar* row = detail_RoleUpStarResultDialog::StarRow(star2, newWrapInfo.SubStar());
  // Compares the old hero with the row of the step reached. Without a row the vector is empty and
  // the star line stands alone.
  _attrDatas = row ? item::ForceHelper::CalHeroDiffStarAttrs(HeroForceInfo(_heroWrapInfo), row) : std::vector<player::AttrCell>{};
  if (_list) {
    // One extra item for the star line at index 0: three attributes give four items, and items 1
    // to 3 read cells 0 to 2.
    _list->SetNumItems(static_cast<int>(_attrDatas.size()) + 1);
    _list->ResizeToFit();
  }
  // The first drawing uses the skill of the step reached, star2 with its sub-star, whereas
  // RefreshSkill asks for star1 + 1 at sub-star 0. For a rise from 5 stars to 7 with sub-star 1
  // that is step (7, 1) here and step (6, 0) after an exchange.
  const std::int32_t baseID = HomeHeroHelper::GetUnlockStarBaseSkillID(wrapInfo.ID(), star2, newWrapInfo.SubStar());
  SetSkill(_skill1, wrapInfo.ID(), baseID, star1, wrapInfo.UID());
  SetSkill(_skill2, wrapInfo.ID(), baseID, star2, wrapInfo.UID());
}

void RoleUpStarResultDialog::RefreshSkill() {
  const HeroWrapInfo& hero = _heroWrapInfo;
  std::int32_t baseID = 0;
  // A layout without the page controller is treated like page 0 and shows the PvE skill.
  if (!_page || _page->SelectedIndex() < 1) {
    baseID = HomeHeroHelper::GetUnlockStarBaseSkillID(hero.ID(), star1 + 1, 0);
    SetSkill(_skill1, hero.ID(), baseID, star1, hero.UID());
    SetSkill(_skill2, hero.ID(), baseID, star2, hero.UID());
  } else {
    baseID = HomeHeroHelper::GetUnlockStarBaseSkillIDPvp(hero.ID(), star1 + 1, 0);
    SetSkillPvp(_skill1, hero.ID(), baseID, star1, hero.UID());
    SetSkillPvp(_skill2, hero.ID(), baseID, star2, hero.UID());
  }
  // baseID comes from whichever branch ran, so the arrow disappears together with the two icons
  // when the step has no skill.
  if (_arrow) _arrow->SetVisible(baseID > 0);
}

void RoleUpStarResultDialog::OnRenderAttrUpLine(int index, platform::GObject* item) {
  item::UnitAttrUpLine line = detail_RoleUpStarResultDialog::Line(item);
  if (index == 0) {
    line.SetStar(star1, star2, 0, config::ClientParameterTable::StarUpSpcBgLevel, 0, 0);
    line.SetColor(1);
    return;
  }
  // Indexes past the data are ignored, which leaves the item as it was last drawn.
  if (index < 1 || static_cast<std::size_t>(index - 1) >= _attrDatas.size()) return;
  const player::AttrCell& a = _attrDatas[static_cast<std::size_t>(index - 1)];
  line.SetAttr(index - 1, a.name, a.before, a.after, a.diffShow);
  line.SetColor(1);
}

void RoleUpStarResultDialog::SetSkill(UnitSkill* skill, std::int32_t heroID, std::int32_t baseID, std::int32_t star,
                                      const std::string& uid) {
  // A base id of 0 means the step has no star skill: the icon is hidden and the rest is skipped.
  // Visibility is set on every call, so an icon hidden for one step returns for the next.
  if (!skill) return;
  skill->SetVisible(baseID != 0);
  if (baseID == 0) return;
  // Counts the upgrades reached at this star with sub-star 0, and the level shown is one more.
  // With a single upgrade at (6, 0), 5 stars count 0 and show level 1, while 7 stars count 1 and
  // show level 2.
  const std::int32_t count = HomeHeroHelper::GetStarSkillUpCount(heroID, baseID, star, 0);
  skill->Assign(baseID, 1, uid);
  skill->SetLevel(count + 1);
  // The same icon is assigned again on each exchange; without Clear the listeners would pile up
  // and one tap would open several detail dialogs.
  skill->OnClick().Clear();
  const HeroWrapInfo hero = _heroWrapInfo;
  skill->OnClick().Add([baseID, hero](platform::EventContext&) { OpenStarSkillDetail(baseID, hero); });
}

void RoleUpStarResultDialog::SetSkillPvp(UnitSkill* skill, std::int32_t heroID, std::int32_t baseID, std::int32_t star,
                                         const std::string& uid) {
  if (!skill) return;
  skill->SetVisible(baseID != 0);
  if (baseID == 0) return;
  // Follows SetSkill step by step with the PvP count. The icon takes a config row here instead of
  // an id, null while the combat skill table is not loaded, and the tap needs only the uid.
  const std::int32_t count = HomeHeroHelper::GetStarSkillUpCountByPvp(heroID, baseID, star, 0);
  const auto& table = config::CombatSkillTable::Instance();
  skill->AssignPvp(table.IsLoaded() ? table.Get(baseID) : nullptr, 1, uid);
  skill->SetLevelPvp(count + 1);
  skill->OnClick().Clear();
  skill->OnClick().Add([baseID, uid](platform::EventContext&) { OpenPvpStarSkillDetail(baseID, uid); });
}

// ---- RoleUpSubStarResultDialog ----

void RoleUpSubStarResultDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_skillpanel", _skillpanel, "Skill_HighLevel_Panel");
  f.Control("_list", _list, "GList");
  f.Control("_exchangeBtn", _exchangeBtn, "GButton");
  f.Control("_name", _name, "GTextField");
  f.Controller("_page", _page);
  UIDialog::DescribeFields(f);
}

void RoleUpSubStarResultDialog::InitComponent() {
  // Here the second field lookup goes through the skill panel, not _widget. It comes before the
  // exchange button is hooked, so a button placed inside the panel can be found too.
  if (_skillpanel) ui::UIControlBinding::BindFields(this, _skillpanel);
  detail_RoleUpStarResultDialog::OnTap(_exchangeBtn, [this] { ClickExchange(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderAttrUpLine(i, item); });
}

void RoleUpSubStarResultDialog::Assgin(const HeroWrapInfo& wrapInfo, const HeroWrapInfo& newWrapInfo,
                                       std::function<void()> callback) {
  _callback = std::move(callback);
  // Unlike the star dialog this one keeps the new hero, because RefreshSkill takes the step just
  // reached from its star and sub-star. The differences below still start from wrapInfo, the hero
  // before the rise; passing the stored hero there would compare the new step with itself.
  _heroWrapInfo = newWrapInfo;
  if (_name) {
    _name->SetText(core::CompositeFormat::Format(detail_RoleUpStarResultDialog::StarUpName(0), newWrapInfo.SubStar()));
  }
  const config::HeroStar* row = detail_RoleUpStarResultDialog::StarRow(newWrapInfo.Star(), newWrapInfo.SubStar());
  _attrDatas = row ? item::ForceHelper::CalHeroDiffStarAttrs(HeroForceInfo(wrapInfo), row) : std::vector<player::AttrCell>{};
  // There is no star line in this list, so item index and cell index are the same.
  if (_list) _list->SetNumItems(static_cast<int>(_attrDatas.size()));
  RefreshSkill();
}

void RoleUpSubStarResultDialog::RefreshSkill() {
  if (!_skillpanel) return;
  const HeroWrapInfo& h = _heroWrapInfo;
  if (!_page || _page->SelectedIndex() < 1) {
    _skillpanel->SetSkill(h.ID(), HomeHeroHelper::GetUnlockStarBaseSkillID(h.ID(), h.Star(), h.SubStar()), h.Star(), h.SubStar(),
                          h.UID());
  } else {
    _skillpanel->SetSkillPvp(h.ID(), HomeHeroHelper::GetUnlockStarBaseSkillIDPvp(h.ID(), h.Star(), h.SubStar()), h.Star(),
                             h.SubStar(), h.UID());
  }
}

void RoleUpSubStarResultDialog::OnRenderAttrUpLine(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= _attrDatas.size()) return;
  const player::AttrCell& a = _attrDatas[static_cast<std::size_t>(index)];
  detail_RoleUpStarResultDialog::Line(item).SetAttr(index, a.name, a.before, a.after, a.diffShow);
}

// ---- RoleUpGradeResultDialog ----

void RoleUpGradeResultDialog::SkillItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_skill", _skill, "UnitSkill");
  f.Control("_skillName", _skillName, "GTextField");
}

platform::Task<bool> RoleUpGradeResultDialog::WaitReady() {
  // This dialog does not derive from StarResultBase, so it awaits the table itself; another table
  // needed by all three dialogs has to be added in both places.
  co_await data::TableHelper::LoadTable<config::SkillShowTable>();
  co_return true;
}

void RoleUpGradeResultDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Controller("_hasNewSkill", _hasNewSkill);
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_list", _list, "GList");
  f.Control("_skills", _skills, "GList");
  UIDialog::DescribeFields(f);
}

void RoleUpGradeResultDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  detail_RoleUpStarResultDialog::OnTap(_backBtn, [this] { Close(); });
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderAttrUpLine(i, item); });
  if (_skills) _skills->SetItemRenderer([this](int i, platform::GObject* item) { OnRenderSkill(i, item); });
}

void RoleUpGradeResultDialog::Assgin(const HeroWrapInfo& wrapInfo) {
  // Expects the hero as it was before the rise: the new grade is worked out below as g + 1, so
  // passing the already raised hero would show every line one grade too far.
  _heroWrapInfo = wrapInfo;
  // A loader that already has an animation keeps it, so calling Assgin again does not start
  // another load.
  if (_modelLoader && !_modelLoader->Animation()) {
    const auto& mini = config::ClientParameterTable::ModelMiniHeroId;
    // An empty setting falls back to a list holding the single id 92.
    const std::vector<std::int32_t> miniIds =
        mini.empty() ? std::vector<std::int32_t>{92} : std::vector<std::int32_t>(mini.begin(), mini.end());
    const bool isMini = std::find(miniIds.begin(), miniIds.end(), wrapInfo.ID()) != miniIds.end();
    ui::UIHelper::LoadSpineModel(_modelLoader, HomeHeroHelper::GetShowModel(wrapInfo),
                                 isMini ? config::ClientParameterTable::ModelMiniHeroScale : 0)
        .Forget();
  }
  const std::int32_t g = wrapInfo.Grade();
  const auto& grades = config::HeroGradeTable::Instance();
  const config::HeroGrade* before = grades.IsLoaded() ? grades.Get(g) : nullptr;
  const config::HeroGrade* after = grades.IsLoaded() ? grades.Get(core::ServerNumber::HeldSum(g, 1)) : nullptr;
  // A hero at the last grade has no next row: no attribute lines, the caps as far as known.
  _attrDatas =
      after ? item::ForceHelper::CalHeroDiffGradeAttrs(HeroForceInfo(_heroWrapInfo), after) : std::vector<player::AttrCell>{};
  using player::AttrValue;
  // Grade and level cap go in front after the attributes are computed, since the assignment above
  // replaces the whole vector. Attribute cells therefore start at index 2. A missing grade row
  // shows its cap as 0.
  _attrDatas.insert(_attrDatas.begin(), {player::AttrCell::CreateNoAttr(player::UITextHelper::GetStr("Grade"), AttrValue::Int(g),
                                                                        AttrValue::Int(g + 1)),
                                         player::AttrCell::CreateNoAttr(player::UITextHelper::GetStr("LevelMaxLimit"),
                                                                        AttrValue::Int(before ? before->MaxLevel : 0),
                                                                        AttrValue::Int(after ? after->MaxLevel : 0))});
  if (_list) _list->SetNumItems(static_cast<int>(_attrDatas.size()));
  // Emptied first so that a second Assgin does not add to the ids of the previous hero.
  _skillIds.clear();
  for (const config::Skill* skill : HomeHeroHelper::GetUnlockGradeSills(wrapInfo.ID(), g + 1)) {
    if (skill) _skillIds.push_back(skill->ID);
  }
  if (_skills) _skills->SetNumItems(static_cast<int>(_skillIds.size()));
  if (_hasNewSkill && _hasNewSkill->PageCount() > 1) _hasNewSkill->SetSelectedIndex(_skillIds.empty() ? 0 : 1);
}

void RoleUpGradeResultDialog::OnRenderAttrUpLine(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= _attrDatas.size()) return;
  const player::AttrCell& a = _attrDatas[static_cast<std::size_t>(index)];
  item::UnitAttrUpLine2 line(item ? item->AsCom() : nullptr);
  // The cells made by CreateNoAttr, grade and level cap, are drawn as plain whole numbers; the
  // rest go through the attribute formatting.
  if (a.notAttr) {
    line.SetNoAttr(a.name, static_cast<std::int64_t>(a.before.value), static_cast<std::int64_t>(a.after.value));
  } else {
    line.SetAttr(index - 1, a.name, a.before, a.after, a.diffShow);
  }
}

void RoleUpGradeResultDialog::OnRenderSkill(int index, platform::GObject* item) {
  auto* row = dynamic_cast<SkillItem*>(item);
  if (!row || index < 0 || static_cast<std::size_t>(index) >= _skillIds.size()) return;
  const config::Skill* found = SkillRowOf(_skillIds[static_cast<std::size_t>(index)]);
  // The id may have lost its row since Assgin; returning before anything is touched keeps the
  // earlier drawing.
  if (!found) return;
  const config::Skill& skill = *found;
  if (row->_skill) {
    row->_skill->Assign(skill.ID, 1, _heroWrapInfo.UID());
    row->_skill->OnClick().Clear();
    const HeroWrapInfo hero = _heroWrapInfo;
    // The listener keeps the id and a copy of the hero, not the row reference, because a table
    // reload can replace the row before the tap comes.
    const std::int32_t id = skill.ID;
    row->_skill->OnClick().Add([id, hero](platform::EventContext&) { OpenStarSkillDetail(id, hero); });
  }
  if (row->_skillName) row->_skillName->SetText(skill.Name);
}

}  // namespace hero
