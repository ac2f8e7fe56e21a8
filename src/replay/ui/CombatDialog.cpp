/*
 * Draws the fight screen, its wall-skill panel and the information dialog from the state of a
 * combat world. A round begins with Assign, which stores the world as a plain pointer; OnUpdate
 * then polls it for the clock and the skip countdown, and Shutdown drops it. The click handlers
 * that wait for another dialog to open check on return that the same world is still set. The
 * information dialog pauses the world while it is open and fills its lists from the frame and the
 * live entities. RegisterCombatScreens ties the control classes to their package resources, so
 * that created controls have the types the casts here expect.
 */
#include "replay/ui/CombatDialog.h"

#include <algorithm>
#include <cmath>

#include "config/CombatBuff.h"
#include "config/CombatMap.h"
#include "config/CombatSkill.h"
#include "config/Hero.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "core/TimeSpan.h"
#include "data/params/BattleUi.h"
#include "data/params/BattleUi2.h"
#include "data/params/FormatTimeMinuteSecond.h"
#include "data/params/ReplayUi.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "item/AttrLines.h"
#include "modes/lineup/GroupDialogs.h"
#include "modes/lineup/GroupWidgets.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "replay/CombatEntities.h"
#include "replay/CombatProvider.h"
#include "replay/CombatProviders.h"
#include "ui/TextFields.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace replay {

namespace detail_CombatDialog {

namespace Params = config::ClientParameterTable;

// Pages a controller lacks are not selected.
void Select(platform::Controller* c, int page) {
  if (c && page < c->PageCount()) c->SetSelectedIndex(page);
}

using ui::SetText;

// Null for a missing parent, a missing child and a child of another class alike, so callers need a
// single test.
template <class T>
T* Child(platform::GComponent* parent, std::string_view name) {
  return parent ? dynamic_cast<T*>(parent->GetChild(name)) : nullptr;
}

}  // namespace detail_CombatDialog

// ---- CombatWallSkillIcon ----

CombatWallSkillIcon::~CombatWallSkillIcon() { StopMoving(); }

void CombatWallSkillIcon::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void CombatWallSkillIcon::DescribeFields(ui::BindFieldList& f) {
  f.Control("icon", icon);
  f.Control("id", id);
  f.Control("num", num);
  f.Control("cdBar", cdBar);
  f.Controller("state", state);
  f.Controller("select", select);
}

// The tweens' callbacks capture this, so they are stopped before the component is taken apart.
void CombatWallSkillIcon::Dispose() {
  StopMoving();
  GComponent::Dispose();
}

// Puts the icon in its starting look: no cooldown, the page for too little energy, not selected.
// The panel then sends the current energy and cast index. Index stays zero-based for lookups,
// while the label counts from 1.
void CombatWallSkillIcon::Init(int index, const SkillData& skill) {
  using namespace detail_CombatDialog;
  Index = index;
  _config = skill.Config;
  if (icon) icon->SetUrl(_config ? _config->Icon : std::string());
  SetText(id, std::to_string(index + 1));
  SetText(num, std::to_string(skill.Cost));
  if (cdBar) cdBar->SetValue(0);
  Select(state, 1);
  Select(select, 0);
}

// A skill without a cooldown has Max 0; the bar then gets the range 0 to 1 and stands empty,
// rather than a range of no length.
void CombatWallSkillIcon::UpdateCooldown(const SkillProgress& progress) {
  if (!cdBar) return;
  if (progress.Max != 0) {
    cdBar->SetMax(progress.Max);
    cdBar->SetValue(progress.Value);
  } else {
    cdBar->SetMax(1);
    cdBar->SetValue(0);
  }
}

// Page 1 means too little energy, page 2 enough. With NeedEnergy 50, an energy of 49 selects page
// 1 and 50 selects page 2. The unchanged value returns early, so the controller is touched only on
// a change.
void CombatWallSkillIcon::UpdateEnergy(std::int32_t energy) {
  if (!_config || energy == _energy) return;
  _energy = energy;
  detail_CombatDialog::Select(state, energy < _config->NeedEnergy ? 1 : 2);
}

void CombatWallSkillIcon::UpdateCastIndex(int index) { detail_CombatDialog::Select(select, index == Index ? 1 : 0); }

// Moving out of the member leaves it null before Kill runs, so calling this again, or with no
// tween under way, does nothing.
void CombatWallSkillIcon::StopMoving() {
  if (auto t = std::move(_move)) t->Kill();
  if (auto t = std::move(_scale)) t->Kill();
}

// Glides the icon to a place and size. Tweens still running are killed first, otherwise the old
// and the new would both write the position and scale.
void CombatWallSkillIcon::MoveTo(platform::Vector2 position, float scale, float duration) {
  StopMoving();
  _move = platform::GTween::To(platform::Vector2{X(), Y()}, position, duration);
  _move->OnUpdate([this](platform::Vector2 p) { SetXY(p.x, p.y); });
  _move->OnComplete([this, position] {
    // Sets the exact target, so the icon rests there whatever value the last update gave.
    SetXY(position.x, position.y);
    _move.reset();
  });
  _scale = platform::GTween::To(ScaleX(), scale, duration);
  // A single-number tween also reports through a Vector2; the number is in x and serves both axes.
  _scale->OnUpdate([this](platform::Vector2 s) { SetScale(s.x, s.x); });
  _scale->OnComplete([this, scale] {
    SetScale(scale, scale);
    _scale.reset();
  });
}

// ---- CombatWallSkillPanel ----

void CombatWallSkillPanel::ConstructFromResource() {
  // Binding comes first: until then the controller and the bar used below are not set.
  ui::UIControlBinding::BindFields(this, this);
  detail_CombatDialog::Select(isEnergyFull, 1);
  UpdateEnergy(0);
}

void CombatWallSkillPanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("energyBar", energyBar);
  f.Control("txtEnergy", txtEnergy);
  f.Controller("isEnergyFull", isEnergyFull);
  f.Controller("state", state);
}

// Place of the icon at a position in the column, 0 being the enlarged one at the top. The step
// from 0 to 1 is half a large icon plus half a small one, and each later step is one small icon.
// With height 100 and scales 1.2 and 0.8, the offsets are 0, 60 + 40 = 100, then 180.
platform::Vector2 CombatWallSkillPanel::GetSkillIconPos(int index) {
  namespace P = detail_CombatDialog::Params;
  const platform::Vector2 start = P::CombatWallSKillIconStartPos;
  if (index <= 0) return start;
  const float h = P::CombatWallSKillIconHeight;
  return {start.x, start.y + h / 2 * P::CombatWallSkillIconMaxScale + h / 2 * P::CombatWallSkillIconMinScale +
                       h * static_cast<float>(index - 1) * P::CombatWallSkillIconMinScale};
}

// Rebuilds the column for a skill set and makes the panel visible, which the dialog's
// InitComponent had hidden.
void CombatWallSkillPanel::Init(const Skills& skills, std::int32_t energyMax) {
  namespace P = detail_CombatDialog::Params;
  SetVisible(true);
  _energyMax = energyMax;
  if (energyBar) energyBar->SetMax(energyMax);
  // The list holds plain pointers, so it is emptied right after its icons are disposed.
  for (auto it = _list.rbegin(); it != _list.rend(); ++it) (*it)->Dispose();
  _list.clear();
  for (int i = 0; i < skills.Count(); ++i) {
    const SkillData* skill = skills.Get(i);
    auto icon = std::dynamic_pointer_cast<CombatWallSkillIcon>(platform::UIPackage::CreateObject("Combat", "Btn_WallSkill"));
    // A skipped entry leaves its slot in the column unused, because the position is worked out
    // from i and not from the list's length.
    if (!icon || !skill) continue;
    AddChild(icon);
    icon->Init(i, *skill);
    // Given to the new icon directly, since the panel's own UpdateEnergy passes nothing on when
    // the value has not changed.
    icon->UpdateEnergy(_energy);
    icon->UpdateCastIndex(_nextCastIndex);
    const float scale = i == 0 ? P::CombatWallSkillIconMaxScale : P::CombatWallSkillIconMinScale;
    icon->SetScale(scale, scale);
    const platform::Vector2 pos = GetSkillIconPos(i);
    icon->SetXY(pos.x, pos.y);
    _list.push_back(icon.get());
  }
  UpdateEnergy(0);
}

// Spreads a new energy value to the bar, the number and the icons. Without a bar nothing is
// updated, the icons included.
void CombatWallSkillPanel::UpdateEnergy(std::int32_t energy) {
  if (!energyBar || energy == _energy) return;
  _energy = energy;
  energyBar->SetValue(energy);
  detail_CombatDialog::Select(isEnergyFull, energy >= _energyMax ? 1 : 0);
  detail_CombatDialog::SetText(txtEnergy, std::to_string(energy));
  for (CombatWallSkillIcon* icon : _list) icon->UpdateEnergy(energy);
}

// Searches by the icon's Index because the list order changes with every rotation and no longer
// matches the skill order.
void CombatWallSkillPanel::UpdateSkillCooldown(int index, const SkillData& skillData) {
  for (CombatWallSkillIcon* icon : _list) {
    if (icon->Index == index) icon->UpdateCooldown(skillData.Progress);
  }
}

// Takes the skill just cast and marks the one after it, wrapping at the end: of 5 skills, index 1
// gives 2 and index 4 gives 0. A repeated report of the same cast changes nothing.
void CombatWallSkillPanel::UpdateCastIndex(int index, int count) {
  const int next = index + 1 < count ? index + 1 : 0;
  if (next == _nextCastIndex) return;
  _nextCastIndex = next;
  Rotate();
}

// Sends the top icon to the bottom and moves the others up one place. Nothing happens with fewer
// than two icons, or when the next skill is already on top.
void CombatWallSkillPanel::Rotate() {
  namespace P = detail_CombatDialog::Params;
  if (_list.size() < 2 || _list.front()->Index == _nextCastIndex) return;
  CombatWallSkillIcon* first = _list.front();
  _list.erase(_list.begin());
  _list.push_back(first);
  SetChildIndex(first, NumChildren() - 1);
  // Here k is the place in the column, not the skill: with three icons, order 0 1 2 becomes 1 2 0,
  // so skill 1 takes place 0 and grows to the large scale.
  for (std::size_t k = 0; k < _list.size(); ++k) {
    const float scale = k == 0 ? P::CombatWallSkillIconMaxScale : P::CombatWallSkillIconMinScale;
    _list[k]->MoveTo(GetSkillIconPos(static_cast<int>(k)), scale, P::CombatWallSkillAnimDuration);
    _list[k]->UpdateCastIndex(_nextCastIndex);
  }
}

// ---- UnitCombatPlayerInfo ----

void UnitCombatPlayerInfo::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitCombatPlayerInfo::DescribeFields(ui::BindFieldList& f) {
  f.Control("head", head);
  f.Control("playerName", playerName);
  f.Control("serverName", serverName);
}

void UnitCombatPlayerInfo::Assign(const pbproto::CombatRecordPlayerInfo& info) {
  // Other players' names are shown as they are: plain text fields render no markup.
  detail_CombatDialog::SetText(playerName, info.PlayerName);
  detail_CombatDialog::SetText(serverName, info.RegionName);
}

// ---- CombatDialog ----

void CombatDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("btnSkip", btnSkip);
  f.Control("btnInfo", btnInfo);
  f.Control("btnChat", btnChat);
  f.Control("time", time);
  f.Control("skipTime", skipTime);
  f.Controller("skipTimeCtrl", skipTimeCtrl);
  f.Control("title", title);
  f.Control("btnGroupAttr", btnGroupAttr);
  f.Control("wallskillsPanel", wallskillsPanel);
}

// Wires the buttons once for the dialog's life. The handlers read _world when clicked, so they
// need no new wiring for each round.
void CombatDialog::InitComponent() {
  if (btnInfo) btnInfo->OnClick().Add([this](platform::EventContext&) { OnClickInfo(); });
  if (btnSkip) btnSkip->OnClick().Add([this](platform::EventContext&) { OnClickSkip(); });
  if (btnGroupAttr) {
    btnGroupAttr->OnClick().Add([this](platform::EventContext&) { OnClickGroupAttr(); });
    // The children are named add1 to add5 while the slots count from 0. _groupAttrSlots owns each
    // wrapper and _groupAttr gets only a plain pointer to it; a missing child leaves both null.
    for (int i = 0; i < 5; ++i) {
      const auto slot = static_cast<std::size_t>(i);
      auto* child = dynamic_cast<platform::GComponent*>(btnGroupAttr->GetChild("add" + std::to_string(i + 1)));
      _groupAttrSlots[slot] = child ? ui::UIObjectWrap<platform::GComponent>::Create<modes::RaceAttrColor>(child) : nullptr;
      _groupAttr.attrColors[slot] = _groupAttrSlots[slot].get();
    }
  }
  // The chat set-up is an optional service; with none installed the button is left as it is.
  if (btnChat && ReplayServices::Get().initChatBtn) ReplayServices::Get().initChatBtn(btnChat, false);
  if (wallskillsPanel) wallskillsPanel->SetVisible(false);
  UpdateTime(0);
  UpdateSkipTime(0);
}

// Attaches the screen to a world for one round. The world is not owned, so Shutdown has to run
// before it goes away.
void CombatDialog::Assign(ICombatWorld& world) {
  if (!Content || Content->IsDisposed()) return;
  _world = &world;
  // Zero makes the next OnUpdate write the clock at once instead of waiting for the refresh
  // interval.
  _updateTime = 0;
  _updateSkipSeconds = 0;
  const MapEntity* map = nullptr;
  // Only the first map entity of the group is used; with none, the title is empty.
  for (MapEntity* m : world.Context().GetGroup<MapEntity>().GetEntities()) {
    map = m;
    break;
  }
  detail_CombatDialog::SetText(title, map && map->Config() ? map->Config()->Title : std::string());
  UpdateGroupAttr();
  UpdatePlayerInfo();
}

// Config ids of the heroes in camp A, in the group's order. Heroes without a config are left out,
// and without a world the list is empty.
std::vector<std::int32_t> CombatDialog::AttackerHeroIds() const {
  std::vector<std::int32_t> ids;
  ids.reserve(5);
  if (!_world) return ids;
  for (HeroEntity* hero : _world->Context().GetGroup<HeroEntity>().GetEntities()) {
    if (hero->Camp().CampId == CombatDefines::CampA && hero->Hero().Config) ids.push_back(hero->Hero().Config->ID);
  }
  return ids;
}

void CombatDialog::UpdateGroupAttr() {
  const std::vector<std::int32_t> ids = AttackerHeroIds();
  _groupAttr.Assign(ids);
}

// Shows the two players' plates when the provider has a record to display and hides them
// otherwise. The panel is created at the first need and reused in later rounds.
void CombatDialog::UpdatePlayerInfo() {
  CombatProvider* provider = _world ? _world->Provider() : nullptr;
  const pbproto::CombatRecordInfo* record = provider ? provider->GetDisplayedPlayerInfo() : nullptr;
  if (!record) {
    if (_playerInfoPanel) _playerInfoPanel->SetVisible(false);
    return;
  }
  if (!_playerInfoPanel) {
    // The holder keeps the object alive; _playerInfoPanel is only a plain pointer into it.
    _playerInfoHolder = platform::UIPackage::CreateObject("Combat", "Unit_Player");
    _playerInfoPanel = _playerInfoHolder ? _playerInfoHolder->AsCom() : nullptr;
    if (!_playerInfoPanel) return;
    _playerInfoPanel->MakeFullScreen();
    if (Content) Content->AddChild(_playerInfoHolder);
  }
  // A round with records shows the plates again after one without.
  _playerInfoPanel->SetVisible(true);
  if (auto* attack = detail_CombatDialog::Child<UnitCombatPlayerInfo>(_playerInfoPanel, "attack");
      attack && record->AttackPlayerInfo) {
    attack->Assign(*record->AttackPlayerInfo);
  }
  if (auto* defense = detail_CombatDialog::Child<UnitCombatPlayerInfo>(_playerInfoPanel, "defense");
      defense && record->DefensePlayerInfo) {
    defense->Assign(*record->DefensePlayerInfo);
  }
}

// Takes milliseconds and drops any fraction: 65000.7 becomes a span of 1 minute 5 seconds, then
// laid out by the format from the parameter table.
void CombatDialog::UpdateTime(float t) {
  _updateTime = t;
  const core::TimeSpan span = core::TimeSpan::FromMilliseconds(static_cast<std::int64_t>(t));
  detail_CombatDialog::SetText(time,
                               core::CompositeFormat::FormatSpan(span, detail_CombatDialog::Params::FormatTimeMinuteSecond));
}

// A positive number is shown as, say, "3S" on page 1; zero or less switches to page 0 and leaves
// the text alone.
void CombatDialog::UpdateSkipTime(int second) {
  _updateSkipSeconds = second;
  if (second > 0) {
    detail_CombatDialog::Select(skipTimeCtrl, 1);
    detail_CombatDialog::SetText(skipTime, std::to_string(second) + "S");
  } else {
    detail_CombatDialog::Select(skipTimeCtrl, 0);
  }
}

void CombatDialog::OnUpdate() {
  if (!_world || !Content || Content->IsDisposed()) return;
  const float now = _world->Time().Time();
  // The clock is rewritten only once per refresh interval, or at once while no positive time has
  // been shown yet.
  if (_updateTime <= 0 || now - _updateTime >= detail_CombatDialog::Params::CombatTimeRefreshInterval) UpdateTime(now);
  CombatProvider* provider = _world->Provider();
  const float skip = provider ? provider->GetSkipTime() : 0;
  // Milliseconds left, rounded to whole seconds: 3600 left gives 3.6 + 0.5 = 4.1, so 4, and 3400
  // gives 3.9, so 3. From 1500 past the skip time the result is negative and ignored.
  const int s = static_cast<int>((skip - now) / 1000.0f + 0.5f);
  if (s != _updateSkipSeconds && s >= 0) UpdateSkipTime(s);
}

// Ends the fight early, but not while it is being prepared nor before the provider's skip time.
// Without a provider that time is 0, so there is no wait.
void CombatDialog::OnClickSkip() {
  if (!_world || _world->State().Value() == CombatState::Preparing) return;
  CombatProvider* provider = _world->Provider();
  const float skip = provider ? provider->GetSkipTime() : 0;
  // Compares the exact times and not the rounded countdown: with 400 ms left the countdown gives
  // 0, yet the click has no effect.
  if (skip - _world->Time().Time() > 0) return;
  _world->GameOver();
}

void CombatDialog::OnClickInfo() {
  if (!_world) return;
  ICombatWorld* world = _world;
  std::weak_ptr<UIDialog> self = weak_from_this();
  // The lambda captures nothing and takes its values as parameters, because a coroutine copies
  // parameters into its frame, while captures would die with the temporary lambda at the end of
  // this statement. The weak pointer lets the screen go while the dialog opens.
  [](ICombatWorld* world, std::weak_ptr<UIDialog> self) -> platform::Task<> {
    std::shared_ptr<ui::UIDialog> dialog = co_await OpenCombatView("CombatInfoDialog");
    auto owner = self.lock();
    auto* info = dynamic_cast<CombatInfoDialog*>(dialog.get());
    if (!info) co_return;
    // The screen's round may have ended while the dialog opened.
    auto* screen = dynamic_cast<CombatDialog*>(owner.get());
    // The old world is only compared by address, never read, unless the screen still holds it.
    // Otherwise null is passed: the dialog shows empty lists and pauses nothing.
    info->Assign(screen && screen->_world == world ? world : nullptr);
  }(world, self)
                                                               .Forget();
}

void CombatDialog::OnClickGroupAttr() {
  if (!_world) return;
  _groupAttrList.clear();
  _groupAttrList.reserve(5);
  ICombatWorld* world = _world;
  std::weak_ptr<UIDialog> self = weak_from_this();
  // Parameters instead of captures, for the same reason as in OnClickInfo.
  [](ICombatWorld* world, std::weak_ptr<UIDialog> self) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<modes::GroupAttributeAddDialog>();
    auto owner = self.lock();
    auto* screen = dynamic_cast<CombatDialog*>(owner.get());
    // Unlike the information dialog, this one is left unfilled when the screen is gone or has
    // another world.
    if (!dialog || !screen || screen->_world != world) co_return;
    // Collected after the wait, so the list reflects the heroes present when the dialog is filled.
    screen->_groupAttrList = screen->AttackerHeroIds();
    dialog->Assign(std::optional<std::vector<std::int32_t>>(screen->_groupAttrList));
  }(world, self)
                                                               .Forget();
}

void CombatDialog::Shutdown() {
  // A scene switch may have taken the screen's controls down before the round's end.
  if (!Content || Content->IsDisposed()) {
    _world = nullptr;
    return;
  }
  _groupAttr.Assign(std::vector<std::int32_t>{});
  UpdateTime(0);
  UpdateSkipTime(0);
  // From here on OnUpdate and the clicks return at once, and a dialog still opening finds that its
  // world no longer matches.
  _world = nullptr;
}

// ---- CombatInfoBuffItem ----

void CombatInfoBuffItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void CombatInfoBuffItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("name", name);
  f.Control("desc", desc);
  f.Control("count", count);
  f.Control("icon", icon);
}

// A buff without a config row clears the icon and texts, so a reused cell shows nothing of its
// former buff. The count is written either way.
void CombatInfoBuffItem::Assign(const BuffData& buff) {
  using namespace detail_CombatDialog;
  const config::CombatBuff* row = buff.Config.get();
  if (icon) icon->SetUrl(row ? row->Icon : std::string());
  SetText(desc, row ? row->Desc : std::string());
  SetText(name, row ? row->Name : std::string());
  SetText(count, std::to_string(buff.Count));
}

// ---- CombatInfoDialog ----

void CombatInfoDialog::DescribeFields(ui::BindFieldList& f) { f.Control("widget", widget); }

// Looks the controls up by hand inside widget; if that is missing they all stay null and the parts
// below are skipped.
void CombatInfoDialog::InitComponent() {
  using detail_CombatDialog::Child;
  // The controls lie inside the guide wrapper's component.
  btnClose = Child<platform::GButton>(widget, "btnClose");
  heroList = Child<platform::GList>(widget, "heroList");
  buffList = Child<platform::GList>(widget, "buffList");
  page = widget ? widget->GetController("page") : nullptr;
  ctrlEmpty = widget ? widget->GetController("ctrlEmpty") : nullptr;
  if (btnClose) btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (heroList) {
    heroList->SetItemRenderer([this](int index, platform::GObject* cell) { RenderHero(index, cell); });
    heroList->OnClickItem().Add([this](platform::EventContext& e) {
      // The click event carries the item's index as an int; any other payload is ignored.
      if (const int* index = std::any_cast<int>(&e.data)) OnHeroClick(*index);
    });
  }
  if (buffList) {
    buffList->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* item = dynamic_cast<CombatInfoBuffItem*>(cell);
      if (item && index >= 0 && index < static_cast<int>(_buffs.size())) item->Assign(_buffs[static_cast<std::size_t>(index)]);
    });
  }
  if (page) page->OnChanged().Add([this](platform::EventContext&) { OnPageChanged(); });
}

// Pauses the world under this dialog's own tag, which OnClose uses again to resume. A null world
// gives an empty dialog, and the first hero starts out selected.
void CombatInfoDialog::Assign(ICombatWorld* world) {
  if (world) world->Time().Pause(CombatPauseTag::InfoDialog);
  _world = world;
  _selectedHero = 0;
  Refresh();
}

// Clearing the world afterwards means a second call cannot resume it again.
void CombatInfoDialog::OnClose() {
  if (_world) _world->Time().Resume(CombatPauseTag::InfoDialog);
  _world = nullptr;
}

// The order matters: the buffs are those of the selected entry in _heroes, and the empty page
// depends on both lists.
void CombatInfoDialog::Refresh() {
  ++refreshCount;
  RefreshHeroes();
  RefreshBuffs();
  RefreshEmpty();
}

// The index belonged to the other side's list, so the selection returns to the first hero.
void CombatInfoDialog::OnPageChanged() {
  _selectedHero = 0;
  Refresh();
}

void CombatInfoDialog::OnHeroClick(int index) {
  if (index == _selectedHero) return;
  _selectedHero = index;
  Refresh();
}

void CombatInfoDialog::RefreshHeroes() {
  _heroes.clear();
  // Page 0 shows camp 1 and page 1 shows camp 2; without a page controller it is camp 1.
  const int side = page ? page->SelectedIndex() + 1 : 1;
  const pbproto::CombatFrameInfo* frame = _world ? _world->FrameInfo() : nullptr;
  if (frame) {
    for (const pbproto::CombatHero& hero : frame->Heroes) {
      if (hero.Camp == side) _heroes.push_back(hero);
    }
  }
  // The count is set after the list is filled, since the renderer reads _heroes by index.
  if (heroList) heroList->SetNumItems(static_cast<int>(_heroes.size()));
}

// Finds the selected hero's living entity through the Uid in its frame record and copies the buffs
// meant for this dialog. An index out of range, or an entity that is missing or no hero, gives an
// empty list.
void CombatInfoDialog::RefreshBuffs() {
  _buffs.clear();
  if (_world && _selectedHero >= 0 && _selectedHero < static_cast<int>(_heroes.size())) {
    IIdentity* entity = _world->UidEntityIndex().GetEntity(_heroes[static_cast<std::size_t>(_selectedHero)].Uid);
    if (auto* hero = dynamic_cast<HeroEntity*>(entity)) {
      for (const BuffData& buff : hero->BuffContainer().Buffs()) {
        if (!buff.Config) continue;
        // One entry in DisplayMode with all bits of Info set is enough; other bits in the same
        // entry do not matter.
        const bool info = std::any_of(buff.Config->DisplayMode.begin(), buff.Config->DisplayMode.end(), [](auto m) {
          return (m & config::CombatBuffDisplayMode::Info) == config::CombatBuffDisplayMode::Info;
        });
        if (info) _buffs.push_back(buff);
      }
    }
  }
  if (buffList) buffList->SetNumItems(static_cast<int>(_buffs.size()));
}

// Page 1 stands for no heroes, page 2 for a hero without buffs to show, page 0 for both lists
// filled. Heroes are tested first, because without them the buff list is empty too.
void CombatInfoDialog::RefreshEmpty() {
  if (!ctrlEmpty) return;
  if (_heroes.empty()) {
    detail_CombatDialog::Select(ctrlEmpty, 1);
  } else if (_buffs.empty()) {
    detail_CombatDialog::Select(ctrlEmpty, 2);
  } else {
    detail_CombatDialog::Select(ctrlEmpty, 0);
  }
}

void CombatInfoDialog::RenderHero(int index, platform::GObject* cell) {
  if (!cell) return;
  if (index >= 0 && index < static_cast<int>(_heroes.size())) {
    if (auto* role = dynamic_cast<hero::IUnitRole*>(cell)) {
      // The cell's value only points at the dialog's copy of the record, which outlives the rendering.
      const pbproto::CombatHero& record = _heroes[static_cast<std::size_t>(index)];
      // The aliasing constructor with an empty owner gives a non-null pointer that counts no
      // references and deletes nothing, so the record stays the property of _heroes.
      std::shared_ptr<const pbproto::IHeroInfo> view(std::shared_ptr<void>{}, &record);
      role->SetInfo(hero::HeroWrapInfo(view));
    }
  }
  auto* com = cell->AsCom();
  if (platform::Controller* select = com ? com->GetController("select") : nullptr) {
    // Set both ways, so a cell that was selected before loses its mark when drawn again.
    detail_CombatDialog::Select(select, index == _selectedHero ? 1 : 0);
  }
}

// ---- registration ----

void RegisterCombatScreens() {
  using F = platform::UIObjectFactory;
  // These have to be registered before the screens are created: CombatWallSkillPanel::Init, for
  // one, skips each icon that does not come out as a CombatWallSkillIcon.
  F::SetPackageItemExtension(CombatWallSkillPanel::Url, [] { return std::make_shared<CombatWallSkillPanel>(); });
  F::SetPackageItemExtension(CombatWallSkillIcon::Url, [] { return std::make_shared<CombatWallSkillIcon>(); });
  F::SetPackageItemExtension(CombatInfoBuffItem::Url, [] { return std::make_shared<CombatInfoBuffItem>(); });
  // The information dialog's hero cell is the common hero cell.
  F::SetPackageItemExtension(CombatInfoDialog::HeroCellUrl, [] { return std::make_shared<hero::UnitRole>(); });
  // Both sides share one class; UpdatePlayerInfo tells them apart by the child names "attack" and
  // "defense".
  F::SetPackageItemExtension("ui://Combat/Unit_PlayerAttack", [] { return std::make_shared<UnitCombatPlayerInfo>(); });
  F::SetPackageItemExtension("ui://Combat/Unit_PlayerDefense", [] { return std::make_shared<UnitCombatPlayerInfo>(); });
}

}  // namespace replay
