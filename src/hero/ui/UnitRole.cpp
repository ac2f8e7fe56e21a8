/*
 * Turns hero or item data into controller pages, texts and loader urls on cell components.
 * Registration ties package urls to cell classes; when a cell is built, its construct hook binds
 * the pointers listed in DescribeFields, and the setters write through them. SetInfo is the bulk
 * setter: it resets several pages that finer setters also drive, so those setters must be called
 * after it. The select variants add count, choice and bar pages around a hero cell, which one
 * binds directly and the other looks up in a loader on each call.
 */
#include "hero/ui/UnitRole.h"

#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "data/params/HeroData.h"
#include "data/params/HeroFakeStar.h"
#include "data/params/HeroRaceIconFormat.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace hero {

namespace detail_UnitRole {
// The factory keeps the creator and runs it per instance, so it captures nothing and returns a new
// object each time.
template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}
// Race 0 means no race and gives an empty url, which SetRaceIcon turns into page 0 of hasRace.
// SetInfo relies on this by passing 0 when the hero has no config row.
std::string RaceIconUrl(std::int32_t race) {
  return race != 0 ? core::CompositeFormat::Format(config::ClientParameterTable::HeroRaceIconFormat, race) : std::string();
}
// Null when the table is not loaded yet, so callers must check the row before reading it.
const config::Hero* HeroRow(std::int32_t id) {
  const auto& table = config::HeroTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}
// Looks at direct children only, and the match is a case-sensitive substring: "bg" and "bg2" are
// greyed, "Bg" is not.
void GreyBg(platform::GComponent* owner, bool value) {
  if (!owner) return;
  for (int i = 0; i < owner->NumChildren(); ++i) {
    platform::GObject* child = owner->GetChildAt(i);
    if (child && child->Name().find("bg") != std::string::npos) child->SetGrayed(value);
  }
}
}  // namespace detail_UnitRole

void UnitRole::RegisterAll() {
  using detail_UnitRole::RegisterAt;
  RegisterAt<UnitRole>("ui://Common/Unit_Role");
  for (const char* url : {"ui://Common/Unit_RoleSelect", "ui://Common/Unit_RoleSelect1", "ui://Main/Unit_RoleSelect",
                          "ui://Common/Unit_RoleRequire", "ui://ItemTip/Unit_RoleRequire"}) {
    RegisterAt<UnitRoleSelect>(url);
  }
  // Despite the url names, these two items hold a loader rather than a built-in hero cell, so they
  // get the loader class; a cast to UnitRoleSelect fails on them.
  RegisterAt<UnitItemSelect>("ui://Common/Unit_RoleSelect2");
  RegisterAt<UnitItemSelect>("ui://Common/Unit_RoleRequireHL");
}

void UnitRole::Register(const std::string& url) { detail_UnitRole::RegisterAt<UnitRole>(url.c_str()); }

void UnitRole::DescribeFields(ui::BindFieldList& f) {
  f.Controller("geted", geted);
  f.Controller("isCore", isCore);
  f.Controller("hasLevel", hasLevel);
  f.Controller("hasRace", hasRace);
  f.Controller("hasStar", hasStar);
  f.Controller("hasName", hasName);
  f.Controller("isfive", isfive);
  f.Controller("islegend", islegend);
  f.Controller("bonds", bonds);
  f.Control("raceIcon", raceIcon, "GLoader");
  f.Control("stars", stars, "UnitStarQuality");
  f.Control("heroName", heroName, "GTextField");
  f.Control("level", level, "GTextField");
  f.Controller("beastcar", beastcar);
  f.Control("_coachName", _coachName, "GTextField");
  item::UnitItem::DescribeFields(f);
}

void UnitRole::ConstructFromXML() { ui::UIControlBinding::BindFields(this, this); }

void UnitRole::SetRaceOf(std::int32_t race) { SetRaceIcon(detail_UnitRole::RaceIconUrl(race)); }

// The name text is written while hasName goes to page 0, so a caller that wants the name only
// needs SetHasName(true) afterwards; called before, it would be undone here. Without a config row
// the race, legend and level pages all fall to 0.
void UnitRole::SetInfo(const HeroWrapInfo& w) {
  platform::uitk::SelectPage(geted, 1);
  SetIcon(w.Icon());
  const config::Hero* row = w.Config();
  SetRaceOf(row ? static_cast<std::int32_t>(row->Race) : 0);
  SetStar(w.Star(), w.SubStar(), w.Awake());
  platform::uitk::SelectPage(hasName, 0);
  if (heroName) heroName->SetText(w.NameWithGrade());
  platform::uitk::SelectPage(islegend, row && row->IsRare == 1 ? 1 : 0);
  // Depends on the hero's initial star in the config, not its current star, and the comparison is
  // strict: an InitStar equal to HeroFakeStar gives page 0.
  platform::uitk::SelectPage(hasLevel, row && row->InitStar > config::ClientParameterTable::HeroFakeStar ? 1 : 0);
  if (level) level->SetText(player::UITextHelper::GetLevel(w.Level(), w.HasAltar()));
}

// A positive Param1 is the star count itself and ends the method; the race icon and legend mark
// are set only on the path through the item row. There Value2 is the star and Value1 the hero id.
// Stars are set before the hero lookup, so an unknown id still shows them.
void UnitRole::OnSetInfo(const item::ItemWrapInfo& info) {
  if (info.Param1() > 0) {
    SetStar(info.Param1(), 0, 0);
    return;
  }
  const config::Item* row = info.ItemConfig();
  if (!row || row->Type != pbproto::ItemType::ItemHero) return;
  SetStar(row->Value2, 0, 0);
  const config::Hero* hero = detail_UnitRole::HeroRow(row->Value1);
  if (!hero) return;
  SetRaceOf(static_cast<std::int32_t>(hero->Race));
  platform::uitk::SelectPage(islegend, hero->IsRare == 1 ? 1 : 0);
}

// Also sets the cell's rank, so every star change recolours through one place. With awake below 1
// the rank follows star, then quality, then rank; from awake 1 up the star no longer matters and
// the last entry of the rank map is taken.
void UnitRole::SetStar(std::int32_t star, std::int32_t subStar, std::int32_t awake) {
  platform::uitk::SelectPage(hasStar, star > 0 ? 1 : 0);
  if (stars) stars->SetStar(star, 0, config::ClientParameterTable::StarUpSpcBgLevel, subStar, awake);
  if (awake < 1) {
    SetRank(item::ItemHelper::GetQualityToRank(item::ItemHelper::GetQualityFromStar(star)));
  } else {
    const auto& map = config::ClientParameterTable::ItemQualityToRankMap;
    // back() on an empty container is undefined, hence the fallback to rank 0.
    SetRank(map.empty() ? 0 : map.back());
  }
}

void UnitRole::SetRaceIcon(const std::string& url) {
  platform::uitk::SelectPage(hasRace, url.empty() ? 0 : 1);
  if (raceIcon) raceIcon->SetUrl(url);
}

void UnitRole::SetIslegend(bool isRare) { platform::uitk::SelectPage(islegend, isRare ? 1 : 0); }
void UnitRole::SetBeastcar(bool isBeastcar) { platform::uitk::SelectPage(beastcar, isBeastcar ? 1 : 0); }
void UnitRole::SetCoachName(const std::string& name) {
  if (_coachName) _coachName->SetText(name);
}
void UnitRole::ShowLevel(bool value) {
  if (level) level->SetVisible(value);
}
// Selects page 1 of hasName as well as writing the text; SetNameText leaves the page as it is.
void UnitRole::SetName(const std::string& name) {
  platform::uitk::SelectPage(hasName, 1);
  if (heroName) heroName->SetText(name);
}
void UnitRole::SetNameText(const std::string& text) {
  if (heroName) heroName->SetText(text);
}
void UnitRole::SetHasName(bool value) { platform::uitk::SelectPage(hasName, value ? 1 : 0); }
void UnitRole::SetHasStar(std::int32_t value) { platform::uitk::SelectPage(hasStar, value); }
void UnitRole::SetHasLevelTag(bool value) { platform::uitk::SelectPage(hasLevel, value ? 1 : 0); }
void UnitRole::SetLevel(std::int32_t lv, bool heroAltar) {
  if (level) level->SetText(player::UITextHelper::GetLevel(lv, heroAltar));
}

// Only index 1 turns the five pages on, while geted takes the raw index: index 2 gives geted page
// 2 and the others page 0.
void UnitRole::SetGetd(std::int32_t index) {
  const int page = index == 1 ? 1 : 0;
  for (platform::Controller* c : {hasRace, hasStar, hasLevel, hasNum, hasName}) platform::uitk::SelectPage(c, page);
  platform::uitk::SelectPage(geted, index);
}

// Unlike SetGetd, any nonzero value turns the pages on, and hasName is left alone: value 2 gives
// geted page 2 and the four others page 1.
void UnitRole::SetGetedTag(std::int32_t value) {
  platform::uitk::SelectPage(geted, value);
  const int page = value != 0 ? 1 : 0;
  for (platform::Controller* c : {hasRace, hasStar, hasLevel, hasNum}) platform::uitk::SelectPage(c, page);
}

void UnitRole::SetIsCoreTag(std::int32_t value) { platform::uitk::SelectPage(isCore, value); }
void UnitRole::SetIsBonds(bool isShow) { platform::uitk::SelectPage(bonds, isShow ? 1 : 0); }

void GreyRoleBackground(UnitRole* cell, bool value) {
  if (!cell) return;
  detail_UnitRole::GreyBg(cell, value);
  if (cell->icon) cell->icon->SetGrayed(value);
}

// ---- UnitRoleSelect ----

void UnitRoleSelect::DescribeFields(ui::BindFieldList& f) {
  f.Control("_role", _role, "UnitRole");
  f.Control("_itemnum", _itemnum, "GTextField");
  f.Controller("_numstate", _numstate);
  f.Controller("_choose", _choose);
  f.Control("_customName", _customName, "GTextField");
  f.Controller("_hasBar", _hasBar);
  f.Control("_bar", _bar, "GProgressBar");
  f.Controller("_state", _state);
  f.Controller("_team", _team);
  f.Controller("_team_Slg", _team_Slg);
  f.Control("_itemnum2", _itemnum2, "GTextField");
  f.Control("_text", _text, "GTextField");
  UnitRole::DescribeFields(f);
}

// The first bind must run first, since it is what finds _role for the second. The bar's own
// controller sits inside _bar, so it is fetched by hand once _bar is bound.
void UnitRoleSelect::ConstructFromXML() {
  ui::UIControlBinding::BindFields(this, this);
  // The hero-cell fields still empty (controllers are a component's own) drive the inner cell.
  if (_role) ui::UIControlBinding::BindFields(this, _role);
  _barnumstate = _bar ? _bar->GetController("numstate") : nullptr;
}

void UnitRoleSelect::SetSelected(std::int32_t value) { platform::uitk::SelectPage(_choose, value); }

void UnitRoleSelect::SetNum(const std::string& text) {
  if (_itemnum) _itemnum->SetText(text);
}

// Page 1 means short, page 2 means enough: (1, 2) writes "1/2" on page 1, (2, 2) is page 2, and so
// is (0, 0). The text overload does not touch the page.
void UnitRoleSelect::SetNum(std::int32_t value, std::int32_t max) {
  if (_itemnum) _itemnum->SetText(core::CompositeFormat::Format("{0}/{1}", value, max));
  platform::uitk::SelectPage(_numstate, value < max ? 1 : 2);
}

void UnitRoleSelect::SetCustomName(const std::string& name) {
  if (_customName) _customName->SetText(name);
}

// Applies the same short or enough rule to the bar's own controller and puts the cell's _numstate
// on page 0. A later SetNum selects _numstate again but leaves the bar page on.
void UnitRoleSelect::SetBar(std::int32_t value, std::int32_t max) {
  platform::uitk::SelectPage(_barnumstate, value < max ? 1 : 2);
  platform::uitk::SelectPage(_numstate, 0);
  platform::uitk::SelectPage(_hasBar, 1);
  if (_bar) {
    _bar->SetMax(max);
    _bar->SetValue(value);
  }
}

void UnitRoleSelect::SetHasBar(std::int32_t value) { platform::uitk::SelectPage(_hasBar, value); }
void UnitRoleSelect::SetDonotHaveState() { platform::uitk::SelectPage(_numstate, 0); }
void UnitRoleSelect::SetState(std::int32_t value) { platform::uitk::SelectPage(_state, value); }

// The backgrounds are those of the inner cell, while the icon is reached through this cell's own
// field.
void UnitRoleSelect::SetBgIconGray(bool value) {
  detail_UnitRole::GreyBg(_role, value);
  if (icon) icon->SetGrayed(value);
}

// ---- UnitItemSelect ----

void UnitItemSelect::DescribeFields(ui::BindFieldList& f) {
  f.Control("_role", _role, "GLoader");
  f.Control("_itemnum", _itemnum, "GTextField");
  f.Controller("_numstate", _numstate);
  f.Controller("_choose", _choose);
  f.Control("_customName", _customName, "GTextField");
  f.Controller("_hasBar", _hasBar);
  f.Control("_bar", _bar, "GProgressBar");
}

void UnitItemSelect::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  _barnumstate = _bar ? _bar->GetController("numstate") : nullptr;
}

// Resolved on every call because the loader's content can change with its url. Null when there is
// no loader or it holds something other than a hero cell; the setters that go through here then do
// nothing, so the url of a hero cell must be set before SetInfo.
UnitRole* UnitItemSelect::Role() const { return _role ? dynamic_cast<UnitRole*>(_role->Component()) : nullptr; }

void UnitItemSelect::SetUrl(const std::string& url) {
  // An unchanged url is not assigned again, so a repeated call leaves the loaded cell alone.
  if (_role && _role->Url() != url) _role->SetUrl(url);
}

void UnitItemSelect::SetInfo(const HeroWrapInfo& hero) {
  if (UnitRole* role = Role()) role->SetInfo(hero);
}

void UnitItemSelect::SetItem(const item::ItemWrapInfo& info, bool ShowNum, bool canClick) {
  item::ItemUIHelper::SetGLoaderInfo(_role, info, ShowNum, canClick);
}

void UnitItemSelect::SetHasName(bool value) {
  if (UnitRole* role = Role()) role->SetHasName(value);
}

void UnitItemSelect::SetSelected(std::int32_t value) { platform::uitk::SelectPage(_choose, value); }

void UnitItemSelect::SetCustomName(const std::string& name) {
  if (_customName) _customName->SetText(name);
}

// `show` affects only the text: (0, 1, false) blanks the count yet still selects page 1.
void UnitItemSelect::SetNum(std::int32_t value, std::int32_t max, bool show) {
  if (_itemnum) _itemnum->SetText(show ? core::CompositeFormat::Format("{0}/{1}", value, max) : std::string());
  platform::uitk::SelectPage(_numstate, value < max ? 1 : 2);
}

void UnitItemSelect::SetBgIconGray(bool value) { GreyRoleBackground(Role(), value); }

// ---- RoleCamp ----

void RoleCamp::DescribeFields(ui::BindFieldList& f) {
  // `stars` is a field of the block itself: calling SetInfo on `role` fills the cell's own star
  // control, not this one.
  f.Control("role", role, "UnitRole");
  f.Control("roleLevel", roleLevel, "GTextField");
  f.Control("stars", stars, "UnitStarQuality");
  f.Controller("state", state);
}

}  // namespace hero
