/*
 * Fills two skill strips from the live battle state, re-reading it on each update while the battle
 * result is 0. The ultimate strip has a fixed set of cells and a cache of the skills found so far,
 * and the cache order decides which cell a skill gets. The wall strip creates one cell per wall
 * skill when it first receives a world with a player, then only updates and rotates those cells.
 * RegisterAll has to run before cells are created, because both strips cast them to the classes it
 * registers. A press on a cell passes its skill's UID to ShowRangeHelper, and the release clears
 * it.
 */
#include "battleui/UltimateWallPanels.h"

#include <algorithm>

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleEnums.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/SkillData.h"
#include "battle/core/TimeHelper.h"
#include "battle/skill/SkillHelper.h"
#include "battleui/SkillBuildPanel.h"
#include "config/SkillTable.h"
#include "core/ServerNumber.h"
#include "data/params/BattleUi.h"
#include "data/params/BattleUi2.h"
#include "modes/lineup/GroupWidgets.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace battle {

namespace detail_UltimateWallPanels {

// Gives null while the table is not loaded, so callers test the row and fall back to an empty icon
// or leave the old one.
const config::Skill* SkillRow(std::int32_t id) {
  const auto& table = config::SkillTable::Instance();
  return table.IsLoaded() ? table.Get(id) : nullptr;
}

bool Has(std::int32_t tags, config::SkillTag tag) { return (tags & static_cast<std::int32_t>(tag)) != 0; }

// The wall's first skill of that id; null when it has none.
SkillData* WallSkillOf(PlayerEntity& wall, std::int32_t id) {
  if (!wall.actor.skilList) return nullptr;
  for (int i = 0; i < wall.actor.skilList->Count(); ++i) {
    // The pointer leads into the wall's own list. Refresh looks it up anew on each pass instead of
    // keeping it.
    if (wall.actor.skilList->Ref(i).id == id) return &wall.actor.skilList->Ref(i);
  }
  return nullptr;
}

}  // namespace detail_UltimateWallPanels

namespace uw = detail_UltimateWallPanels;
namespace CP = config::ClientParameterTable;

// ---- ultimates ------------------------------------------------------------------------------------

void UltimateSkillItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Assign passes fractions, so a full bar is 1. A bar the layout lacks stays null and is skipped.
  for (platform::GProgressBar* bar : {cdBar, energyBar}) {
    if (bar) bar->SetMax(1);
  }
  Reset();
}

void UltimateSkillItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("cdBar", cdBar);
  f.Control("energyBar", energyBar);
  f.Wrap("skillIcon", skillIcon);
}

void UltimateSkillItem::Assign(const UltimateInfo& info, float cd, float energy) {
  skillUID = info.skillUID;
  if (skillIcon && skillIcon->icon) skillIcon->icon->SetUrl(info.skillIcon);
  if (cdBar) cdBar->SetValue(cd);
  if (energyBar) energyBar->SetValue(energy);
  // A showCdStyle of 1 wins over energy and gives page 3. Otherwise the sign of energy decides:
  // 0.25 or an empty 0 gives page 2, and -1 (no energy at all) gives page 1. Page 0 is left for an
  // empty cell.
  modes::SetPage(state, info.showCdStyle == 1 ? 3 : (energy >= 0 ? 2 : 1));
}

void UltimateSkillItem::Reset() {
  // The UID is cleared along with the looks, because the touch handler reads it at the moment of a
  // press.
  skillUID = UID();
  if (skillIcon && skillIcon->icon) skillIcon->icon->SetUrl({});
  if (cdBar) cdBar->SetValue(0);
  if (energyBar) energyBar->SetValue(0);
  modes::SetPage(state, 0);
}

void UltimateListPanel::RegisterAll() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/Unit_Skill_Battle",
                                                     [] { return std::make_shared<UltimateSkillItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/Btn_WallSkill", [] { return std::make_shared<WallSkill>(); });
}

void UltimateListPanel::InitComponent() {
  // The toolkit's packages place no list items: the strip makes one cell per hero seat.
  if (Content() && Content()->NumChildren() == 0) Content()->SetNumItems(kCells);
  // A press on a cell shows its skill's range until the finger lifts.
  if (!Content()) return;
  for (int i = 0; i < Content()->NumChildren(); ++i) {
    auto* cell = dynamic_cast<UltimateSkillItem*>(Content()->GetChildAt(i));
    if (!cell) continue;
    // The UID is read when the press happens, not when the handler is added, since Refresh may
    // give the cell another skill later.
    cell->OnTouchBegin().Add(
        [this, cell](platform::EventContext&) { ShowRangeHelper::SetTarget(_world.Get(), cell->skillUID.value); });
    cell->OnTouchEnd().Add([this](platform::EventContext&) { ShowRangeHelper::Clear(_world.Get()); });
  }
}

void UltimateListPanel::SetWorld(BattleWorld* world) {
  _world = WorldRef(world);
  // Cached UIDs belong to the previous world, and Refresh would look them up in the new one.
  _cacheInfoList.clear();
  _cacheInfoList.reserve(8);
}

void UltimateListPanel::AddCache(UID skillUID, const std::string& heroIcon, const std::string& skillIcon,
                                 std::int32_t showCdStyle) {
  // The first entry for a UID stays and later ones are ignored, so Refresh can offer the same
  // skills on each pass without moving them to other cells.
  for (const UltimateInfo& info : _cacheInfoList) {
    if (info.skillUID == skillUID) return;
  }
  _cacheInfoList.push_back(UltimateInfo{skillUID, skillIcon, showCdStyle, heroIcon});
}

void UltimateListPanel::Update() {
  UIObjectWrap::Update();
  if (_world && _world->result == 0) Refresh();
}

void UltimateListPanel::Refresh() {
  if (!_world || !Content()) return;
  for (int h = 0; h < _world->heroList.Count(); ++h) {
    const HeroEntity& hero = _world->heroList.Ref(h);
    // Entries without a positive hero id or without a skill list have nothing to show.
    if (hero.heroId <= 0 || !hero.actor.skilList) continue;
    for (int i = 0; i < hero.actor.skilList->Count(); ++i) {
      const SkillData& skill = hero.actor.skilList->Ref(i);
      // A skill tagged both ultimate and passive is left out.
      if (!uw::Has(skill.tags, config::SkillTag::Ultimate) || uw::Has(skill.tags, config::SkillTag::Passive)) continue;
      const config::Skill* row = uw::SkillRow(skill.id);
      AddCache(skill.uid, {}, row ? row->Icon : std::string(), row ? row->ShowCdStyle : 0);
    }
  }
  platform::GList& list = *Content();
  int cell = 0;
  for (const UltimateInfo& info : _cacheInfoList) {
    // Skills beyond the last cell stay in the cache but are not drawn. With five cells, a sixth
    // ultimate is not shown.
    if (cell >= list.NumChildren()) break;
    auto* item = dynamic_cast<UltimateSkillItem*>(list.GetChildAt(cell));
    if (!item) {
      ++cell;
      continue;
    }
    SkillData& skill = _world->GetSkill(info.skillUID);
    Actor& owner = _world->GetActor(info.skillUID);
    float energy = -1;
    // A false return means the owner has no energy to show. The value goes back to -1 because
    // Assign picks the page by its sign.
    if (!SkillHelper::GetEnergyPct(owner, energy)) energy = -1;
    // The bar shows what remains, so the timing is inverted: a timing of 0.75 fills a quarter of
    // the bar, and 1 leaves it empty.
    item->Assign(info, 1 - SkillHelper::GetCDTiming(skill, owner), energy);
    ++cell;
  }
  // Cells the cache did not reach are emptied.
  for (; cell < list.NumChildren(); ++cell) {
    if (auto* item = dynamic_cast<UltimateSkillItem*>(list.GetChildAt(cell))) item->Reset();
  }
}

// ---- wall skills ----------------------------------------------------------------------------------

void WallSkill::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_select", _select);
  f.Control("_num", _num);
  f.Control("_id", _id);
  f.Control("_icon", _icon);
  f.Control("_cdBar", _cdBar);
}

void WallSkill::Init(std::int32_t i) {
  index = i;
  // The label counts from one, so index 0 reads "1". The index itself stays with the cell when the
  // stack rotates.
  if (_id) _id->SetText(std::to_string(i + 1));
  modes::SetPage(_state, 0);
  if (_cdBar) _cdBar->SetMax(1);
}

void WallSkill::Assign(std::int32_t id) {
  skillID = id;
  if (const config::Skill* row = uw::SkillRow(id); row && _icon) _icon->SetUrl(row->Icon);
}

void WallSkill::UpdateState(bool select, float energy, float cost, float cdPct) {
  // The text is rewritten only when the cost changes. energyMax starts at -1, so a first cost of 0
  // is still written. NaN equals nothing, itself included, so a NaN cost is written on each call.
  if (cost != energyMax) {
    energyMax = cost;
    // The cost grows with the wall's attributes from the server: a shown figure, held (NaN as 0).
    if (_num) _num->SetText(std::to_string(core::ServerNumber::HeldForDisplay<std::int64_t>(cost)));
  }
  // Exactly enough energy counts as ready: 50 against a cost of 50 gives page 2, and 10 against 50
  // gives page 1.
  modes::SetPage(_state, energy >= energyMax ? 2 : 1);
  if (_cdBar) _cdBar->SetValue(cdPct);
  modes::SetPage(_select, select ? 1 : 0);
}

// The tween callbacks hold raw cell pointers, so the tweens end before _skills releases the cells.
WallSkillPanel::~WallSkillPanel() { KillTweens(); }

void WallSkillPanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_bar", _bar);
  f.Control("_text", _text);
  f.Controller("_isEnergyFull", _isEnergyFull);
}

platform::Vector2 WallSkillPanel::GetSkillIconPos(int index) {
  const platform::Vector2 start = CP::CombatWallSKillIconStartPos;
  if (index <= 0) return start;
  const float h = CP::CombatWallSKillIconHeight;
  const float maxScale = CP::CombatWallSkillIconMaxScale;
  const float minScale = CP::CombatWallSkillIconMinScale;
  // The first step down is half a large icon plus half a small one, and each further step is a
  // whole small icon. With a height of 100 and scales 1 and 0.5, index 1 lies 50 + 25 = 75 below
  // the start and index 2 lies 125 below it.
  return {start.x, start.y + h / 2 * maxScale + h / 2 * minScale + static_cast<float>(index - 1) * h * minScale};
}

void WallSkillPanel::SetWorld(BattleWorld* world) {
  _world = WorldRef(world);
  _lastEenergy = 0;
  // Cells are built once, for the first world that has a player. A later call, with null or
  // another world, only replaces the reference and leaves the cells as they are.
  if (!world || _built || !Content() || world->playerList.Count() == 0) return;
  _built = true;
  PlayerEntity& wall = world->player();
  int i = 0;
  if (wall.actor.skilList) {
    for (int s = 0; s < wall.actor.skilList->Count(); ++s) {
      const SkillData& skill = wall.actor.skilList->Ref(s);
      if (!uw::Has(skill.tags, config::SkillTag::Wall)) continue;
      auto cell = std::dynamic_pointer_cast<WallSkill>(platform::UIPackage::CreateObject("Battle", "Btn_WallSkill"));
      // If a cell can't be created, building stops and the cells made so far are kept.
      if (!cell) break;
      Content()->AddChild(cell);
      _skills.push_back(cell);
      // i counts cells, not skills, so the first wall skill gets the large front place even when
      // other skills precede it in the list.
      const float scale = i == 0 ? CP::CombatWallSkillIconMaxScale : CP::CombatWallSkillIconMinScale;
      cell->SetScale(scale, scale);
      const platform::Vector2 pos = GetSkillIconPos(i);
      cell->SetXY(pos.x, pos.y);
      cell->Init(i);
      cell->Assign(skill.id);
      cell->UpdateState(wall.wallSkillIdx == skill.uid.Sub(), wall.actor.energy.val,
                        SkillHelper::GetCostEnergyTotal(skill, wall.actor), 0);
      // A press on the icon shows the skill's range until the finger lifts.
      const std::int32_t uid = skill.uid.value;
      cell->OnTouchBegin().Add([this, uid](platform::EventContext&) { ShowRangeHelper::SetTarget(_world.Get(), uid); });
      cell->OnTouchEnd().Add([this](platform::EventContext&) { ShowRangeHelper::Clear(_world.Get()); });
      cell->SetTouchable(true);
      ++i;
    }
  }
  SetVisible(i > 0);
}

void WallSkillPanel::Update() {
  UIObjectWrap::Update();
  if (_world && _world->result == 0) Refresh();
}

void WallSkillPanel::Refresh() {
  if (!_world || _world->playerList.Count() == 0) return;
  PlayerEntity& wall = _world->player();
  // Stays -1 when no shown skill is the next one, and TryDoSkillIconAnim then does nothing.
  std::int32_t front = -1;
  for (const auto& cell : _skills) {
    SkillData* skill = uw::WallSkillOf(wall, cell->skillID);
    // A cell whose skill is gone or no longer tagged as a wall skill keeps its last look.
    if (!skill || !uw::Has(skill->tags, config::SkillTag::Wall)) continue;
    // The next skill is matched by the sub part of its UID, while the animation gets the cell's
    // own index. The two numberings can differ.
    const bool select = wall.wallSkillIdx == skill->uid.Sub();
    cell->UpdateState(select, wall.actor.energy.val, SkillHelper::GetCostEnergyTotal(*skill, wall.actor),
                      1 - SkillHelper::GetCDTiming(*skill, wall.actor));
    if (select) front = cell->index;
  }
  if (_bar) {
    _bar->SetMax(wall.actor.energy.max);
    _bar->SetValue(wall.actor.energy.val);
  }
  modes::SetPage(_isEnergyFull, wall.actor.energy.val >= wall.actor.energy.max ? 1 : 0);
  // The text shows whole energy with the fraction dropped, so a rise from 10.2 to 10.9 rewrites
  // nothing.
  const auto energy = static_cast<std::int32_t>(wall.actor.energy.val);
  if (energy != _lastEenergy) {
    _lastEenergy = energy;
    if (_text) _text->SetText(std::to_string(energy));
  }
  TryDoSkillIconAnim(front);
}

void WallSkillPanel::KillTweens() {
  for (auto& t : _tweens) {
    if (t) t->Kill();
  }
  _tweens.clear();
}

void WallSkillPanel::TryDoSkillIconAnim(std::int32_t skillIdx) {
  if (skillIdx < 0 || skillIdx == _wallSkillIdx) return;
  // Stored before the next check, so the same index on the following frames returns early and one
  // change causes at most one rotation.
  _wallSkillIdx = skillIdx;
  if (_skills.size() < 2 || _skills.front()->index == _wallSkillIdx) return;
  // Moves by one position whatever the new index is: with 0, 1, 2 in the stack and 1 next, the
  // order becomes 1, 2, 0.
  std::rotate(_skills.begin(), _skills.begin() + 1, _skills.end());
  if (Content()) Content()->SetChildIndex(_skills.back().get(), Content()->NumChildren() - 1);
  // Running tweens would keep writing to the same cells. The new ones start from each cell's
  // present position and scale, so a rotation cut short carries on without a jump.
  KillTweens();
  const double duration = CP::CombatWallSkillAnimDuration;
  for (std::size_t p = 0; p < _skills.size(); ++p) {
    WallSkill* cell = _skills[p].get();
    const platform::Vector2 to = GetSkillIconPos(static_cast<int>(p));
    const float scale = p == 0 ? CP::CombatWallSkillIconMaxScale : CP::CombatWallSkillIconMinScale;
    auto move = platform::GTween::To(platform::Vector2{cell->X(), cell->Y()}, to, duration);
    move->OnUpdate([cell](platform::Vector2 v) { cell->SetXY(v.x, v.y); });
    auto grow =
        platform::GTween::To(platform::Vector2{cell->ScaleX(), cell->ScaleX()}, platform::Vector2{scale, scale}, duration);
    grow->OnUpdate([cell](platform::Vector2 v) { cell->SetScale(v.x, v.y); });
    _tweens.push_back(std::move(move));
    _tweens.push_back(std::move(grow));
  }
}

}  // namespace battle
