/*
 * Fills the battle's skill list and the detail of one skill from the world and the config tables.
 * SkillListPanel turns the chosen page into a list of positions or enemy ids and sets the row
 * count; the list then calls back to draw each row, and SkillListItem looks up the config rows for
 * it. Drawing relies on the lists built by the last refresh, so a change of hero, page or state
 * has to go through RefreshSkills. SetWorld comes before DoOpen, which does nothing without a
 * world. The panel holds at most one pause level on the world and gives it back on closing or when
 * the world is taken away.
 */
#include "battleui/SkillListPanel.h"

#include <algorithm>
#include <any>
#include <charconv>

#include "battle/core/BattleEnums.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/SkillData.h"
#include "battle/core/SkillStats.h"
#include "config/HeroTable.h"
#include "config/NpcTable.h"
#include "config/SkillShowTable.h"
#include "config/SkillTable.h"
#include "config/SkinTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/BattleUi2.h"
#include "data/params/Commerce2.h"
#include "data/params/DialogSounds.h"
#include "modes/chapter/MonsterItem.h"
#include "modes/lineup/GroupWidgets.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"
#include "widget/SharedDialogs.h"

namespace battle {

namespace detail_SkillListPanel {

void PlaySound(const std::string& sound) {
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
}

void OnlyTap(platform::GObject* control, std::function<void()> action) {
  if (!control) return;
  // Clearing first makes the action the sole click handler, so setting up the same control twice
  // still runs it once per tap.
  control->OnClick().Clear();
  control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

template <class Table>
const auto* Row(const Table& table, std::int32_t id) {
  // An unloaded table gives the same null as a failed lookup, so callers need a single check.
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

const config::Skill* SkillRow(std::int32_t id) { return Row(config::SkillTable::Instance(), id); }
const config::SkillShow* SkillShowRow(std::int32_t id) { return Row(config::SkillShowTable::Instance(), id); }

// A missing controller reads as page 0, which the list treats as the hero page.
int Page(const platform::Controller* c) { return c ? c->SelectedIndex() : 0; }

// A statistic kind by its name; none for a name that is no kind.
std::optional<std::int32_t> StatKind(const std::string& name) {
  // The position is the number handed to GetTotalNum, so the order matters: "Kill" is 0 and
  // "Damage" is 5. The match is exact, including case.
  static const char* const names[] = {"Kill", "Cast", "Buffs", "Npcs", "Bullets", "Damage"};
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(names)); ++i) {
    if (name == names[i]) return i;
  }
  return std::nullopt;
}

// A whole number of a CountType entry; empty reads 0, anything else that is no number is none.
std::optional<std::int64_t> Number(const std::string& text) {
  if (text.empty()) return 0;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Both checks are needed: from_chars reads "12x" as 12 without an error and merely stops at the
  // x, while a number too large for 64 bits sets ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// The ids are taken by value because the coroutine outlives the click that started it, and the row
// may be given another enemy before the dialog has opened.
platform::Task<> OpenMonsterSkills(std::vector<std::int32_t> skills) {
  auto dialog = co_await ui::UIHelper::OpenDialog<widget::MonsterSkillDialog>();
  if (dialog) dialog->Assign(std::move(skills));
}

}  // namespace detail_SkillListPanel

namespace sl = detail_SkillListPanel;

// ---- the enemy's head -----------------------------------------------------------------------------

void MonsterHead::DescribeFields(ui::BindFieldList& f) { f.Control("_icon", _icon); }

void MonsterHead::Assign(std::int32_t npcId) {
  const config::Npc* row = sl::Row(config::NpcTable::Instance(), npcId);
  // An unknown enemy clears the icon, so a reused head does not keep the previous one.
  if (_icon) _icon->SetUrl(row ? row->Icon : std::string());
}

// ---- one row --------------------------------------------------------------------------------------

void SkillListItem::RegisterAll() {
  // Has to run before the list creates its cells: a cell built without the extension is no
  // SkillListItem, and OnRenderSkill skips it.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/Unit_MonsterCamp",
                                                     [] { return std::make_shared<SkillListItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/Unit_MonsterHead",
                                                     [] { return std::make_shared<MonsterHead>(); });
  modes::Tagskillaim::Register("ui://Battle/Tagskillaim");
}

void SkillListItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_tag", _tag);
  f.Controller("_state", _state);
  f.Controller("_skillCheck", _skillCheck);
  f.Controller("_state2", _state2);
  f.Control("_skill", _skill);
  f.Control("_monster", _monster);
  f.Control("_desc", _desc);
  f.Control("_name", _name);
  f.Control("_curLevel", _curLevel);
  f.Control("_maxLevel", _maxLevel);
  f.Control("_skillInfoBtn", _skillInfoBtn);
  f.Control("_anitag", _anitag, "GList");
}

void SkillListItem::ConstructFromResource() {
  // Binding comes first because the lines below use the bound pointers.
  ui::UIControlBinding::BindFields(this, this);
  // This controller belongs to a nested component, so it is fetched by hand and not through
  // DescribeFields.
  if (auto* holder = GetChild("skilltag")) {
    if (auto* com = holder->AsCom()) _skilltag = com->GetController("skilltag");
  }
  if (_anitag) _anitag->SetItemRenderer([this](int index, platform::GObject* item) { OnRender(index, item); });
  if (_skillInfoBtn) _skillInfoBtn->OnClick().Add([this](platform::EventContext&) { OnSkillInfoBtnClick(); });
}

void SkillListItem::Assign(std::int32_t id, std::int32_t state, std::int32_t page, const SkillData* skillData, BattleWorld* world,
                           UID herouid_value) {
  // The page decides what the arguments mean. On a nonzero page id is an Npc id and skillData is
  // not read; on page 0 skillData names the skill and id is not read.
  modes::SetPage(_tag, page != 0 ? 0 : 1);
  if (page != 0) {
    modes::SetPage(_state, 2);
    modes::SetPage(_state2, 0);
    // Set before the tag count below, since OnRender finds the tags through this id.
    monsterId = id;
    const config::Npc* monsterConfig = sl::Row(config::NpcTable::Instance(), id);
    // Emptied before the row is checked, so a reused cell drops the last enemy's skills even when
    // the new id has no row.
    monsterSkillList.clear();
    if (monsterConfig) {
      if (_name) _name->SetText(monsterConfig->Name);
      if (_anitag) _anitag->SetNumItems(static_cast<int>(monsterConfig->ShowTag.size()));
      if (_desc) _desc->SetText(monsterConfig->Desc);
      if (_monster) _monster->Assign(id);
      // Both the enemy and the skill must allow it. With SkillList {5, 6} and only skill 6 marked,
      // the list becomes {6} and the info page is switched on; an unmarked enemy offers none.
      if (monsterConfig->ShowSkillInfo > 0) {
        for (std::int32_t skillId : monsterConfig->SkillList) {
          const config::Skill* skill = sl::SkillRow(skillId);
          if (skill && skill->ShowSkillInfo > 0) monsterSkillList.push_back(skillId);
        }
      }
      modes::SetPage(_skillCheck, monsterSkillList.empty() ? 0 : 1);
    }
    return;
  }
  modes::SetPage(_state, state);
  const config::Skill* row = skillData ? sl::SkillRow(skillData->id) : nullptr;
  if (!row) return;
  if (_skill) {
    if (auto* icon = dynamic_cast<platform::GLoader*>(_skill->GetChild("icon"))) icon->SetUrl(row->Icon);
  }
  if (_name) {
    // Levels 0 and 1 show the bare name. With a format of "x{0}", level 3 would add " x3".
    _name->SetText(skillData->level < 2
                       ? row->Name
                       : row->Name + " " +
                             core::CompositeFormat::Format(config::ClientParameterTable::FormatXNumber, skillData->level));
  }
  if (_desc) _desc->SetText(state != 0 ? row->LongDesc : row->Desc);
  const config::SkillShow* show = sl::SkillShowRow(skillData->id);
  // Tags and counters depend on this row, so a skill without one gets just its icon, name and text
  // here.
  if (!show) return;
  modes::SetPage(_skilltag, show->Tag);
  modes::SetPage(_tag, show->SkyType);
  modes::SetPage(_skillCheck, 0);
  if (world) SetSkillTotalNum(*row, *world, herouid_value);
}

void SkillListItem::SetSkillTotalNum(const config::Skill& config, BattleWorld& world, UID herouid_value) {
  // CountType is a flat run of three strings per entry: kind, sub id, divisor. For "Kill", "",
  // "10" with 57 kills the kind is 0, the empty sub id reads 0, and the entry adds 57 / 10 = 5.
  // Each entry is divided before it is added, so remainders do not combine: 57 / 10 plus 8 / 10
  // gives 5, not 6.
  std::int64_t sum = 0;
  const std::vector<std::string>& counts = config.CountType;
  // The i + 2 bound drops an incomplete tail: seven strings make two entries.
  for (std::size_t i = 0; i + 2 < counts.size(); i += 3) {
    const std::optional<std::int32_t> kind = sl::StatKind(counts[i]);
    const std::optional<std::int64_t> sub = sl::Number(counts[i + 1]);
    const std::optional<std::int64_t> divisor = sl::Number(counts[i + 2]);
    // An entry that names no statistic or holds no number counts nothing.
    if (!kind || !sub || !divisor) {
      core::Log::Error("[SkillList] skill " + std::to_string(config.ID) + ": CountType entry " + std::to_string(i / 3) +
                       " is no (kind, sub id, divisor)");
      continue;
    }
    // An empty divisor also reads 0, so such an entry is passed over without a log line and
    // without dividing by zero.
    if (*divisor == 0) continue;
    // A shown count: a total past the int64 (from the server's attributes) is held at its ends, NaN as 0.
    const auto value = core::ServerNumber::HeldForDisplay<std::int64_t>(
        SkillStatsHelper::GetTotalNum(world, herouid_value, *kind, static_cast<std::int32_t>(*sub)));
    sum = core::ServerNumber::HeldSum(sum, value / *divisor);
  }
  // Page 0 is a skill that counts nothing, 1 is progress below the target, 2 is a target reached.
  // With a TargetCount of 10, a sum of 9 gives page 1 and 10 gives page 2.
  modes::SetPage(_state2, counts.empty() ? 0 : (sum < config.TargetCount ? 1 : 2));
  if (_curLevel) _curLevel->SetText(std::to_string(sum));
  if (_maxLevel) _maxLevel->SetText("/" + std::to_string(config.TargetCount));
}

void SkillListItem::OnRender(int index, platform::GObject* item) {
  const config::Npc* monsterConfig = monsterId != 0 ? sl::Row(config::NpcTable::Instance(), monsterId) : nullptr;
  // The row is looked up afresh at each draw, so its tag list may be shorter than when the count
  // was set; the bound covers that.
  if (!monsterConfig || index < 0 || static_cast<std::size_t>(index) >= monsterConfig->ShowTag.size()) return;
  if (auto* tag = dynamic_cast<modes::Tagskillaim*>(item)) tag->Assign(monsterConfig->ShowTag[static_cast<std::size_t>(index)]);
}

// The list is read at click time, so the one handler added at construction serves whichever enemy
// the cell shows now.
void SkillListItem::OnSkillInfoBtnClick() { sl::OpenMonsterSkills(monsterSkillList).Forget(); }

// ---- the skill detail -----------------------------------------------------------------------------

void SkillInfoPanel::DescribeFields(ui::BindFieldList& f) {
  f.Transition("_in", _in);
  f.Transition("_out", _out);
  f.Control("_widget", _widget);
}

void SkillInfoPanel::InitComponent() {
  sl::OnlyTap(Content(), [this] { DoClose(); });
  SetVisible(false);
}

void SkillInfoPanel::DoOpen(std::int32_t heroIndex, std::int32_t skillIndex) {
  // Both indexes are stored before Refresh, which reads them. skillIndex is a position in the
  // hero's full skill list, not a row number: if the second of three skills is hidden, the second
  // visible row stands for index 2.
  _heroIndex = heroIndex;
  _skillIndex = skillIndex;
  SetVisible(true);
  if (_in) _in->Play();
  sl::PlaySound(config::ClientParameterTable::SoundClick);
  Refresh();
}

void SkillInfoPanel::Refresh() {
  // The stored indexes are checked on each call because the hero and skill lists can change
  // between opening and refreshing.
  if (!_world || !_widget || _heroIndex < 0 || _heroIndex >= _world->heroList.Count()) return;
  const HeroEntity& hero = _world->heroList.Ref(_heroIndex);
  if (!hero.actor.skilList || _skillIndex < 0 || _skillIndex >= hero.actor.skilList->Count()) return;
  const SkillData& skill = hero.actor.skilList->Ref(_skillIndex);
  const config::Skill* row = sl::SkillRow(skill.id);
  if (!row) return;
  if (auto* icon = _widget->GetChild("skill") ? _widget->GetChild("skill")->AsCom() : nullptr) {
    platform::Controller* state = icon->GetController("state");
    // Page 1 exists only when the controller has at least two pages.
    if (state && state->PageCount() > 1) state->SetSelectedIndex(1);
    if (auto* loader = dynamic_cast<platform::GLoader*>(icon->GetChild("icon"))) loader->SetUrl(row->Icon);
  }
  if (auto* name = dynamic_cast<platform::GTextField*>(_widget->GetChild("name"))) name->SetText(row->Name);
  if (auto* desc = dynamic_cast<platform::GTextField*>(_widget->GetChild("desc"))) desc->SetText(row->Desc);
  const config::SkillShow* show = sl::SkillShowRow(skill.id);
  if (show) modes::SetPage(_widget->GetController("ultimate"), show->Tag);
  // Tags are bit flags, so a skill counts as passive whatever other bits are set.
  modes::SetPage(_widget->GetController("type"), (skill.tags & static_cast<std::int32_t>(config::SkillTag::Passive)) ? 1 : 0);
  modes::SetPage(_widget->GetController("target"), show ? show->SkyType : 0);
}

void SkillInfoPanel::DoClose() {
  sl::PlaySound(config::ClientParameterTable::SoundClick);
  SetVisible(false);
}

// ---- the list -------------------------------------------------------------------------------------

void SkillListPanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("heroList", heroList);
  f.Control("skillList", skillList);
  f.Wrap("_infoPanel", _infoPanel);
  f.Control("_closeBtn", _closeBtn);
  f.Control("_backBtn", _backBtn);
  f.Control("_backBgBtn", _backBgBtn);
  f.Controller("_state", _state);
  f.Controller("_page", _page);
  f.Transition("_in", _in);
  f.Transition("_out", _out);
}

void SkillListPanel::InitComponent() {
  for (platform::GButton* b : {_closeBtn, _backBtn, _backBgBtn}) sl::OnlyTap(b, [this] { DoClose(); });
  if (heroList) {
    heroList->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderHero(index, item); });
    heroList->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null for an event that carries no int, where the value
      // form would throw.
      if (const int* index = std::any_cast<int>(&ctx.data)) OnSelectHero(*index);
    });
  }
  if (skillList) {
    // Each row is given a quarter of the list's height, so a height of 400 passes 100. The floor
    // of 1 keeps an unsized list from passing zero.
    if (!skillList->IsVirtual()) skillList->SetVirtual(std::max(1.0f, skillList->Height() / 4));
    skillList->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderSkill(index, item); });
  }
  for (platform::Controller* c : {_state, _page}) {
    // Either controller changes what the rows show: _state picks the short or long text, _page
    // picks heroes or enemies.
    if (c) c->OnChanged().Add([this](platform::EventContext&) { RefreshSkills(); });
  }
  SetVisible(false);
}

void SkillListPanel::SetWorld(BattleWorld* world) {
  // Must come before _world is replaced, since the pause level belongs to the old world.
  if (!world && _paused && _world) _world->Resume();
  // With the flag cleared, a later DoClose does not resume a second time.
  if (!world) _paused = false;
  _world = WorldRef(world);
  if (_infoPanel) _infoPanel->SetWorld(world);
}

void SkillListPanel::DoOpen() {
  if (!_world) return;
  // Pauses are counted, so opening an already open panel must not add a level that the single
  // Resume in DoClose would leave behind.
  if (!_paused) {
    _world->Pause();
    _paused = true;
  }
  SetVisible(true);
  if (_in) _in->Play();
  sl::PlaySound(config::ClientParameterTable::SoundOpenDialog);
  // Reset before the two refreshes, which both read it.
  _selectedHeroIndex = 0;
  RefreshHeros();
  RefreshSkills();
}

void SkillListPanel::DoClose() {
  sl::PlaySound(config::ClientParameterTable::SoundCloseDialog);
  SetVisible(false);
  // Resumes only a level this panel took, so a second close leaves pauses held by others alone.
  if (_paused && _world) _world->Resume();
  _paused = false;
}

void SkillListPanel::RefreshHeros() {
  if (heroList) heroList->SetNumItems(_world ? _world->heroList.Count() : 0);
}

void SkillListPanel::OnRenderHero(int index, platform::GObject* item) {
  if (!_world || !item || index < 0 || index >= _world->heroList.Count()) return;
  const HeroEntity& hero = _world->heroList.Ref(index);
  std::string icon;
  // A worn skin's icon wins; a hero with no skin, or with a skin that has no row, falls back to
  // the Hero row's icon.
  const config::Skin* skin = hero.skin > 0 ? sl::Row(config::SkinTable::Instance(), hero.skin) : nullptr;
  if (skin) {
    icon = skin->HeroIcon;
  } else {
    const auto& heroes = config::HeroTable::Instance();
    if (const config::Hero* row = heroes.IsLoaded() ? heroes.GetRecord(hero.heroId) : nullptr) icon = row->Icon;
  }
  if (auto* com = item->AsCom()) {
    if (auto* loader = dynamic_cast<platform::GLoader*>(com->GetChild("icon"))) loader->SetUrl(icon);
  }
  // Set on every draw, for both outcomes, so redrawing the heroes also removes the mark from the
  // one selected before.
  if (auto* button = dynamic_cast<platform::GButton*>(item)) button->SetSelected(index == _selectedHeroIndex);
}

void SkillListPanel::OnSelectHero(int index) {
  // An index outside the hero list selects the first hero.
  _selectedHeroIndex = _world && index >= 0 && index < _world->heroList.Count() ? index : 0;
  RefreshHeros();
  RefreshSkills();
}

void SkillListPanel::RefreshSkills() {
  if (!_world || !skillList) return;
  if (sl::Page(_page) != 0) {
    const config::Map* map = _world->Tables().GetMap(_world->map.mapId);
    // Copied so that rows drawn later match the count set here; a map without a row gives an empty
    // list.
    _enemyList = map ? map->EnemyList : std::vector<std::int32_t>{};
    skillList->SetNumItems(static_cast<int>(_enemyList.size()));
    return;
  }
  if (_world->heroList.Count() == 0) return;
  // The hero list may have shrunk since the selection was made.
  if (_selectedHeroIndex < 0 || _selectedHeroIndex >= _world->heroList.Count()) _selectedHeroIndex = 0;
  _heroSkillIndexs.clear();
  const HeroEntity& hero = _world->heroList.Ref(_selectedHeroIndex);
  if (hero.actor.skilList) {
    for (int i = 0; i < hero.actor.skilList->Count(); ++i) {
      // Hidden skills are left out, but the stored values stay positions in the full list. Three
      // skills with the second hidden give {0, 2} and two rows, and row 1 then draws skill 2.
      if ((hero.actor.skilList->Ref(i).tags & static_cast<std::int32_t>(config::SkillTag::HideInUI)) == 0) {
        _heroSkillIndexs.push_back(i);
      }
    }
  }
  skillList->SetNumItems(static_cast<int>(_heroSkillIndexs.size()));
}

void SkillListPanel::OnRenderSkill(int index, platform::GObject* item) {
  auto* row = dynamic_cast<SkillListItem*>(item);
  if (!_world || !row || index < 0) return;
  if (sl::Page(_page) != 0) {
    if (index >= static_cast<int>(_enemyList.size())) return;
    // The enemy branch of Assign reads neither a skill nor a hero, so null and an empty UID are
    // enough.
    row->Assign(_enemyList[static_cast<std::size_t>(index)], sl::Page(_state), sl::Page(_page), nullptr, _world.Get(), UID());
    return;
  }
  if (_selectedHeroIndex < 0 || _selectedHeroIndex >= _world->heroList.Count()) return;
  if (index >= static_cast<int>(_heroSkillIndexs.size())) return;
  HeroEntity& hero = _world->heroList.Ref(_selectedHeroIndex);
  if (!hero.actor.skilList) return;
  const int skillIndex = _heroSkillIndexs[static_cast<std::size_t>(index)];
  // The skill list can be shorter now than at the last refresh, so a stored position is checked
  // again before use.
  if (skillIndex >= hero.actor.skilList->Count()) return;
  // The row number only fills the id parameter, which the hero branch ignores; hero.uid selects
  // whose statistics are counted.
  row->Assign(index, sl::Page(_state), sl::Page(_page), &hero.actor.skilList->Ref(skillIndex), _world.Get(), hero.uid);
}

}  // namespace battle
