/*
 * Shows a hero's career, attributes and skills in two panel layouts, and a full attribute sheet
 * with an explanation per attribute. Both panels first store the hero and the preview flag, then
 * fill their controls; the skill lists get only a count, and their renderers look up the stored
 * ids, the hero and the flag by themselves. That state must therefore be in place before a count
 * is set. Taps on a skill, the info button or a sheet row start a detached task that waits for the
 * dialog and then hands it the data.
 */
#include "hero/ui/HeroStats.h"

#include "config/AttributeText.h"
#include "config/AttributeTextTable.h"
#include "config/CombatSkill.h"
#include "config/CombatSkillTable.h"
#include "config/Hero.h"
#include "config/Skill.h"
#include "config/SkillTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/HeroRaceIconFormat.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/SkillDetailDialog.h"
#include "hero/ui/UnitSkill.h"
#include "item/AttrLines.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AttrConfigHelper.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace hero {

namespace detail_HeroStats {
// Ignores a null controller and an index the controller has no page for: with two pages, -1 and 2
// both leave the selection as it was. Callers rely on this and don't check their indices.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
// Without a game agent the result is empty, so the panels show no attribute instead of failing.
// Both panels ask with the filter on; the sheet makes its own call with it off.
std::vector<pbproto::AttributeInfo> Attrs(const HeroWrapInfo& hero, bool preview, bool filter) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? HomeHeroHelper::GetHeroAttrs(*agent, hero.UID(), hero.ID(), preview, filter)
               : std::vector<pbproto::AttributeInfo>{};
}
}  // namespace detail_HeroStats

// ---- HeroStatsBase ----

std::vector<const config::Skill*> HeroStatsBase::GetSills(std::int32_t heroID) {
  std::vector<const config::Skill*> out;
  const auto rows = config::SkillTable::Instance().GetHeroSkills(heroID);
  if (!rows) return out;
  for (const config::Skill* row : *rows) {
    // A skill group is represented by the row whose ID is the group's own number. If rows 11, 12
    // and 13 share ShowGroup 11, only row 11 is listed.
    if (row && row->ID == row->ShowGroup) out.push_back(row);
  }
  return out;
}

// Walks the whole table and keeps the hero's base rows, those whose ID equals BaseID. The loop
// variable has to stay a reference, because the returned pointers are the addresses of the table's
// rows and not of copies.
std::vector<const config::CombatSkill*> HeroStatsBase::GetCombatSkills(std::int32_t heroID) {
  std::vector<const config::CombatSkill*> out;
  for (const config::CombatSkill& row : config::CombatSkillTable::Instance().RawData()) {
    if (row.HeroID == heroID && row.ID == row.BaseID) out.push_back(&row);
  }
  return out;
}

// A hero without a config row leaves both controls showing what they showed before.
void HeroStatsBase::ShowCareer(platform::GLoader* careerIcon, platform::GTextField* career) {
  const config::Hero* row = _wrapInfo.Config();
  if (!row) return;
  if (career) career->SetText(player::UITextHelper::GetCareerName(static_cast<std::int32_t>(row->Career)));
  if (careerIcon) careerIcon->SetUrl(row->CareerIcon);
}

// Each id vector is filled before its list's count is set, since the renderers index into it. Ids
// are kept rather than row pointers, and the row is looked up again on drawing. Either list may be
// null; its ids are collected all the same.
void HeroStatsBase::FillSkills(platform::GList* pve, platform::GList* pvp) {
  _skillIds.clear();
  for (const config::Skill* row : GetSills(_wrapInfo.ID())) _skillIds.push_back(row->ID);
  if (pve) pve->SetNumItems(static_cast<int>(_skillIds.size()));
  _combatSkillIds.clear();
  for (const config::CombatSkill* row : GetCombatSkills(_wrapInfo.ID())) _combatSkillIds.push_back(row->ID);
  if (pvp) pvp->SetNumItems(static_cast<int>(_combatSkillIds.size()));
}

// A cell of another class, an index past the stored ids or an id without a row leaves the cell
// untouched.
void HeroStatsBase::OnRenderSkill(int index, platform::GObject* cell) {
  auto* skill = dynamic_cast<UnitSkill*>(cell);
  if (!skill || index < 0 || static_cast<std::size_t>(index) >= _skillIds.size()) return;
  const config::Skill* row = SkillRowOf(_skillIds[static_cast<std::size_t>(index)]);
  if (!row) return;
  const config::Hero* hero = _wrapInfo.Config();
  // A preview shows the skill as it is at the hero's highest star; otherwise, or when the config
  // row is missing, the hero's own star counts.
  const std::int32_t star = _previewMode && hero ? hero->MaxStar : _wrapInfo.Star();
  // The count of star upgrades starts at zero while levels start at one: no upgrade gives level 1,
  // two upgrades give level 3.
  const std::int32_t level = HomeHeroHelper::GetStarSkillUpCount(row->HeroID, row->ID, star, _wrapInfo.SubStar()) + 1;
  skill->Assign(row->ID, 1, _wrapInfo.UID());
  skill->SetLevel(level);
  if (showBonds_) skill->SetShowBonds(isBond);
  if (_previewMode) detail_HeroStats::SelectIfPage(skill->state, 1);
  // Cells are drawn repeatedly, so the old handler goes first; otherwise one tap would open the
  // dialog once per earlier drawing.
  skill->OnClick().Clear();
  const std::int32_t id = row->ID;
  // The id is captured by value because the cell may later stand for another skill. The preview
  // flag is read at the tap, not at the drawing.
  skill->OnClick().Add([this, id](platform::EventContext&) { OpenSkillDetailDialog(id, 0, _previewMode); });
}

// Works as OnRenderSkill does, but over the PvP ids, with the PvP upgrade count and the PvP
// setters of the cell.
void HeroStatsBase::OnRenderPvpSkill(int index, platform::GObject* cell) {
  auto* skill = dynamic_cast<UnitSkill*>(cell);
  if (!skill || index < 0 || static_cast<std::size_t>(index) >= _combatSkillIds.size()) return;
  const config::CombatSkill* row = CombatSkillRowOf(_combatSkillIds[static_cast<std::size_t>(index)]);
  if (!row) return;
  const config::Hero* hero = _wrapInfo.Config();
  const std::int32_t star = _previewMode && hero ? hero->MaxStar : _wrapInfo.Star();
  const std::int32_t level = HomeHeroHelper::GetStarSkillUpCountByPvp(row->HeroID, row->ID, star, _wrapInfo.SubStar()) + 1;
  skill->AssignPvp(row, 1, _wrapInfo.UID());
  skill->SetLevelPvp(level);
  if (showBonds_) skill->SetShowBonds(isBond);
  if (_previewMode) detail_HeroStats::SelectIfPage(skill->state, 1);
  skill->OnClick().Clear();
  const std::int32_t id = row->ID;
  skill->OnClick().Add([this, id](platform::EventContext&) { OpenPvpSkillDetailDialog(id, 1, _previewMode); });
}

void HeroStatsBase::OpenSkillDetailDialog(std::int32_t skill, std::int32_t skillLevel, bool showUnlock) {
  // The lambda captures nothing and takes its data as by-value parameters. Parameters are copied
  // into the coroutine frame, while captures would die with the temporary lambda at the end of
  // this statement, before the dialog has opened. The dialog thus gets the hero as it was at the
  // tap, even if the panel has moved on to another.
  [](std::int32_t id, std::int32_t lv, bool unlock, HeroWrapInfo hero) -> platform::Task<> {
    auto dialog = co_await OpenDialogByName("SkillDetailDialog");
    // The cast also covers a dialog that did not open: a null pointer casts to null and nothing is
    // assigned.
    if (auto* detail = dynamic_cast<ISkillDetailDialog*>(dialog.get())) {
      detail->Assign(id, lv, unlock, hero.Star(), hero.SubStar(), hero.Grade());
    }
  }(skill, skillLevel, showUnlock, _wrapInfo)
                                                                              .Forget();
}

void HeroStatsBase::OpenPvpSkillDetailDialog(std::int32_t skill, std::int32_t skillLevel, bool showUnlock) {
  // By-value parameters for the same reason as above; here the hero travels as its uid only.
  [](std::int32_t id, std::int32_t lv, bool unlock, std::string uid) -> platform::Task<> {
    auto dialog = co_await OpenDialogByName("PvpSkillDetailDialog");
    if (auto* detail = dynamic_cast<PvpSkillDetailDialog*>(dialog.get())) detail->Assign(id, lv, uid, unlock);
  }(skill, skillLevel, showUnlock, _wrapInfo.UID())
                                                                            .Forget();
}

void HeroStatsBase::OpenStatsDialog() {
  [](HeroWrapInfo hero, bool preview) -> platform::Task<> {
    auto dialog = co_await OpenDialogByName("StatsDialog");
    if (auto* sheet = dynamic_cast<StatsDialog*>(dialog.get())) sheet->Assign(hero.UID(), hero.ID(), preview);
  }(_wrapInfo, _previewMode)
                                             .Forget();
}

// ---- HeroStats ----

void HeroStats::Register() {
  // Ties the package item to this class, so that creating the item builds a HeroStats.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Role/Unit_Stats", [] { return std::make_shared<HeroStats>(); });
}

void HeroStats::DescribeFields(ui::BindFieldList& f) {
  f.Control("raceIcon", raceIcon, "GLoader");
  f.Control("careerIcon", careerIcon, "GLoader");
  f.Control("level", level, "GTextField");
  f.Control("career", career, "GTextField");
  f.Control("infoBtn", infoBtn, "GButton");
  f.Control("exchangeBtn", exchangeBtn, "GButton");
  f.Controller("state", state);
  f.Controller("page", page);
  f.Control("attr1", attr1, "GComponent");
  f.Control("attr2", attr2, "GComponent");
  f.Control("attr3", attr3, "GComponent");
  f.Control("attr4", attr4, "GComponent");
  f.Control("list", list, "GList");
  f.Control("list2", list2, "GList");
}

void HeroStats::ConstructFromResource() {
  // Binding comes first: the lines below test and use the fields that it fills.
  ui::UIControlBinding::BindFields(this, this);
  if (list) list->SetItemRenderer([this](int i, platform::GObject* c) { OnRenderSkill(i, c); });
  if (list2) list2->SetItemRenderer([this](int i, platform::GObject* c) { OnRenderPvpSkill(i, c); });
  if (infoBtn) infoBtn->OnClick().Add([this](platform::EventContext&) { OpenStatsDialog(); });
  if (exchangeBtn) {
    exchangeBtn->OnClick().Add([this](platform::EventContext&) {
      // Flips between pages 0 and 1. From a page 2 the result would be -1, which SelectIfPage
      // ignores.
      if (page) detail_HeroStats::SelectIfPage(page, 1 - page->SelectedIndex());
    });
  }
}

// The hero and the flag are stored before anything is drawn, because ShowCareer and the skill
// renderers read the members and not the arguments.
void HeroStats::SetInfo(const HeroWrapInfo& wrapInfo, bool preview) {
  _wrapInfo = wrapInfo;
  _previewMode = preview;
  const config::Hero* row = wrapInfo.Config();
  if (raceIcon && row) {
    raceIcon->SetUrl(
        core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, static_cast<std::int32_t>(row->Race)));
  }
  // The altar mark is left out in a preview, whatever the hero record says.
  if (level) level->SetText(player::UITextHelper::GetLevel(wrapInfo.Level(), !preview && wrapInfo.HasAltar()));
  ShowCareer(careerIcon, career);
  const std::vector<pbproto::AttributeInfo> attrs = detail_HeroStats::Attrs(wrapInfo, preview, true);
  platform::GComponent* lines[] = {attr1, attr2, attr3, attr4};
  // There are four fixed lines. With two attributes, lines three and four are hidden; a fifth
  // attribute is not shown.
  for (std::size_t i = 0; i < 4; ++i) {
    if (!lines[i]) continue;
    lines[i]->SetVisible(attrs.size() > i);
    if (attrs.size() > i) {
      item::UnitAttrLine(lines[i]).SetAttr(static_cast<int>(i), attrs[i].Type, player::AttrValue::Double(attrs[i].Value));
    }
  }
  FillSkills(list, list2);
}

// Applies one index to the panel's own state and to the style of each attribute line, so that they
// change together. A line without a style controller is skipped by the null test in SelectIfPage.
void HeroStats::SetState(int index) {
  detail_HeroStats::SelectIfPage(state, index);
  for (platform::GComponent* line : {attr1, attr2, attr3, attr4}) {
    if (line) detail_HeroStats::SelectIfPage(line->GetController("style"), index);
  }
}

// ---- HeroStats2 ----

void HeroStats2::Register() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Role/Unit_Stats2", [] { return std::make_shared<HeroStats2>(); });
}

void HeroStats2::DescribeFields(ui::BindFieldList& f) {
  f.Control("careerIcon", careerIcon, "GLoader");
  f.Control("career", career, "GTextField");
  f.Control("infoBtn", infoBtn, "GButton");
  f.Control("pveList", pveList, "GList");
  f.Control("pvpLlist", pvpLlist, "GList");
  f.Control("attribList", attribList, "GList");
  f.Control("skillTabList", skillTabList, "GList");
  f.Controller("page", page);
}

void HeroStats2::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Turns on the bond display that the shared skill renderers leave out by default; the value they
  // show is set in Assign.
  showBonds_ = true;
  _tabName = {player::UITextHelper::GetStr("PveSkillTabName"), player::UITextHelper::GetStr("PvpSkillTabName")};
  if (pveList) pveList->SetItemRenderer([this](int i, platform::GObject* c) { OnRenderSkill(i, c); });
  if (pvpLlist) pvpLlist->SetItemRenderer([this](int i, platform::GObject* c) { OnRenderPvpSkill(i, c); });
  if (attribList) {
    attribList->SetItemRenderer([this](int i, platform::GObject* c) {
      if (!c || !c->AsCom() || i < 0 || static_cast<std::size_t>(i) >= _infoAttrs.size()) return;
      const pbproto::AttributeInfo& a = _infoAttrs[static_cast<std::size_t>(i)];
      item::UnitAttrLine2(c->AsCom()).SetAttr(i, a.Type, player::AttrValue::Double(a.Value));
    });
  }
  if (skillTabList) {
    skillTabList->SetItemRenderer([this](int i, platform::GObject* c) {
      if (!c || i < 0 || static_cast<std::size_t>(i) >= _skillTabInfo.size()) return;
      // The entry in _skillTabInfo picks the title, and a value beyond the known names gives an
      // empty one. The tap handler uses the position i instead, which is also the page index.
      const auto tab = static_cast<std::size_t>(_skillTabInfo[static_cast<std::size_t>(i)]);
      if (auto* button = dynamic_cast<platform::GButton*>(c)) button->SetTitle(tab < _tabName.size() ? _tabName[tab] : "");
      c->OnClick().Clear();
      c->OnClick().Add([this, i](platform::EventContext&) { SelectTab(i); });
    });
  }
  if (infoBtn) infoBtn->OnClick().Add([this](platform::EventContext&) { OpenStatsDialog(); });
}

// Keeps the tab buttons and the page controller in step, so the page should be changed through
// here.
void HeroStats2::SelectTab(int index) {
  // The list selects by its buttons: the tapped tab is selected, the other not.
  if (skillTabList) {
    for (int i = 0; i < skillTabList->NumItems(); ++i) {
      if (auto* tab = dynamic_cast<platform::GButton*>(skillTabList->GetItemAt(i))) tab->SetSelected(i == index);
    }
  }
  detail_HeroStats::SelectIfPage(page, index);
}

void HeroStats2::Assign(const HeroWrapInfo& wrapInfo, bool preview) {
  _wrapInfo = wrapInfo;
  _previewMode = preview;
  // Has to be set before FillSkills, whose renderers pass it to the cells.
  isBond = HeroBondHelper::GetHeroBondId(wrapInfo) > 0;
  ShowCareer(careerIcon, career);
  _infoAttrs = detail_HeroStats::Attrs(wrapInfo, preview, true);
  // At most four attributes are shown: six give four rows, three give three.
  if (attribList) attribList->SetNumItems(static_cast<int>(std::min<std::size_t>(_infoAttrs.size(), 4)));
  FillSkills(pveList, pvpLlist);
  // The tabs must exist before SelectTab walks them. Each Assign goes back to the PvE tab, even if
  // the player had opened the other.
  if (skillTabList) skillTabList->SetNumItems(2);
  SelectTab(static_cast<int>(SkillTab::Pve));
}

// ---- StatsDialog ----

platform::Task<bool> StatsDialog::WaitReady() {
  // InitComponent takes its key lists from this table, so the table has to be loaded by then.
  co_await data::TableHelper::LoadTable<config::AttributeTextTable>();
  co_return true;
}

void StatsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("list1", list1, "GList");
  f.Control("list2", list2, "GList");
  f.Control("list3", list3, "GList");
  f.Control("backBtn", backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void StatsDialog::InitComponent() {
  const config::AttributeTextTable& table = config::AttributeTextTable::Instance();
  // The key lists decide which rows the sheet has and in what order. They are fetched once; a
  // later Assign changes only the values.
  _baseAttr = table.GetList(true);
  _advAttr = table.GetList(false);
  _pvpAttr = table.GetPvpList();
  if (list1) list1->SetItemRenderer([this](int i, platform::GObject* r) { RenderRow(_baseAttr, i, r); });
  if (list2) list2->SetItemRenderer([this](int i, platform::GObject* r) { RenderRow(_advAttr, i, r); });
  if (list3) list3->SetItemRenderer([this](int i, platform::GObject* r) { RenderRow(_pvpAttr, i, r); });
  if (backBtn) backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void StatsDialog::Assign(const std::string& heroUID, std::int32_t heroId, bool preview) {
  core::GameAgent* agent = core::GameAgent::Default();
  // The filter is off here, so the sheet gets the unfiltered attributes.
  Assign(agent ? HomeHeroHelper::GetHeroAttrs(*agent, heroUID, heroId, preview, false) : std::vector<pbproto::AttributeInfo>{});
}

void StatsDialog::Assign(std::vector<pbproto::AttributeInfo> attrs) {
  _attrs = std::move(attrs);
  Show();
}

// The counts come from the key lists and not from the hero's attributes, so a hero without
// attributes still gets every row.
void StatsDialog::Show() {
  if (list1) list1->SetNumItems(static_cast<int>(_baseAttr.size()));
  if (list2) list2->SetNumItems(static_cast<int>(_advAttr.size()));
  if (list3) list3->SetNumItems(static_cast<int>(_pvpAttr.size()));
}

void StatsDialog::RenderRow(const std::vector<std::string>& keys, int index, platform::GObject* row) {
  platform::GComponent* com = row ? row->AsCom() : nullptr;
  if (!com || index < 0 || static_cast<std::size_t>(index) >= keys.size()) return;
  const std::string& key = keys[static_cast<std::size_t>(index)];
  config::AttributeType type{};
  // A key that names no attribute type leaves the row as it is, with no text set and no new
  // handler.
  if (!player::AttrConfigHelper::TryGetAttrType(key, type)) return;
  // An attribute the hero lacks shows as 0. If a type occurs twice, the first entry counts and the
  // values are not added up.
  double value = 0;
  for (const pbproto::AttributeInfo& a : _attrs) {
    if (a.Type == static_cast<std::int32_t>(type)) {
      value = a.Value;
      break;
    }
  }
  if (auto* stats = dynamic_cast<platform::GTextField*>(com->GetChild("stats"))) {
    stats->SetText(player::UITextHelper::GetAttrName(std::string_view(key), false));
  }
  if (auto* num = dynamic_cast<platform::GTextField*>(com->GetChild("num"))) {
    num->SetText(player::UITextHelper::GetAttrValue(std::string_view(key), value));
  }
  com->OnClick().Clear();
  com->OnClick().Add([this, key](platform::EventContext&) {
    // Must be set before the call below, which reads the key from this member.
    _currentAttrShow = key;
    OpenRoleStats().Forget();
  });
}

platform::Task<bool> StatsDialog::OpenRoleStats() {
  const config::AttributeTextTable& table = config::AttributeTextTable::Instance();
  const config::AttributeText* row = table.IsLoaded() ? table.Get(_currentAttrShow) : nullptr;
  if (!row) co_return false;
  // The texts are copied before the wait. After it neither the table row nor _currentAttrShow is
  // used, so a tap on another row meanwhile can't mix up name and description.
  const std::string name = row->Name;
  const std::string desc = row->Desc;
  auto dialog = co_await OpenDialogByName("RoleStatsDialog");
  if (auto* explain = dynamic_cast<RoleStatsDialog*>(dialog.get())) explain->Assign(name, desc);
  co_return true;
}

void RoleStatsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("name", name, "GTextField");
  f.Control("desc", desc, "GTextField");
  UIDialog::DescribeFields(f);
}

// The parameters have short names because name and desc are the text fields themselves.
void RoleStatsDialog::Assign(const std::string& n, const std::string& d) {
  if (name) name->SetText(n);
  if (desc) desc->SetText(d);
}

}  // namespace hero
