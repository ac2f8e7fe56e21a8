/*
 * Fills the buff inspector's rows and its attribute value for one unit. An Assign overload sets
 * the mode in isPvp and isMonster, remembers the unit by container, uid or hero id, and calls
 * RefreshListInfo. That copies the unit's buffs into a vector and sets the row count, and the list
 * then calls RenderBuffItem, which fills a row from the copy. OnUpdate repeats the refresh through
 * Tick and also steps the countdowns every frame. OnClose lets go of the battle, the container and
 * the attribute block.
 */
#include "replay/DebugBuffDetailDialog.h"

#include <cmath>

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/NpcEntity.h"
#include "config/AttributeType.h"
#include "config/Buff.h"
#include "config/BuffTable.h"
#include "config/CombatBuff.h"
#include "core/EnumTraits.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeMinuteSecond.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/UnitRole.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "replay/CombatEntities.h"
#include "ui/TextFields.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace replay {

namespace detail_DebugBuffDetailDialog {

// Leaves the controller alone when it is missing or has too few pages. Pages count from 0, so
// choosing page 1 needs 2 of them.
void Select(platform::Controller* c, int page, int pagesNeeded) {
  if (c && c->PageCount() >= pagesNeeded) c->SetSelectedIndex(page);
}

using ui::SetText;

// For example, "Shield" with id 12 gives "Shield(12)".
std::string NameWithId(const std::string& name, std::int32_t id) { return name + "(" + std::to_string(id) + ")"; }

}  // namespace detail_DebugBuffDetailDialog

// ---- UnitDebugBuffItem ----

void UnitDebugBuffItem::Register() {
  // Must run before a list creates its rows: without the extension they are not UnitDebugBuffItem,
  // and the cast in RenderBuffItem skips them.
  platform::UIObjectFactory::SetPackageItemExtension(Url, [] { return std::make_shared<UnitDebugBuffItem>(); });
}

// The format is set once here, after binding has filled time; Assign later moves only the end
// time.
void UnitDebugBuffItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (time) time->SetFormat(config::ClientParameterTable::FormatTimeMinuteSecond, "");
}

// The strings are the lookup names of the row's controls, so a rename in the UI package has to be
// repeated here.
void UnitDebugBuffItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("name", name);
  f.Control("desc", desc);
  f.Control("icon", icon);
  f.Control("existCount", existCount);
  f.Control("lastTime", lastTime);
  f.Wrap("time", time);
  f.Controller("pvp", pvp);
}

void UnitDebugBuffItem::Assign(const battle::BuffData& data) {
  using namespace detail_DebugBuffDetailDialog;
  // Page 0 shows a battle buff; the replay overload picks page 1.
  Select(pvp, 0, 1);
  const config::BuffTable& table = config::BuffTable::Instance();
  // An unloaded table or an unknown id skips the texts and icon, but the count and the countdown
  // are still set.
  if (const config::Buff* row = table.IsLoaded() ? table.Get(data.id) : nullptr) {
    SetText(desc, row->Desc);
    SetText(name, NameWithId(row->Name, data.id));
    if (icon) icon->SetUrl(row->Icon);
  }
  SetText(existCount, std::to_string(data.count) + "c");
  if (data.duration > 0 && time) {
    // What is left of the buff, in whole seconds (the fraction dropped), from the server's now; a
    // duration no int64 holds (an infinite one) is refused and shows no countdown.
    if (const auto left = core::ServerNumber::To<std::int64_t>(data.duration - data.time, "buff time left")) {
      // The end is an absolute time, so the row counts down by itself between refreshes. With 6.6
      // seconds left at server time 1000 the end is 1006.
      time->SetEndTime(core::ServerNumber::HeldSum(std::int64_t{net::ServerTimeHelper::unixTime()}, *left), nullptr);
    }
  }
}

void UnitDebugBuffItem::Assign(const BuffData& data) {
  using namespace detail_DebugBuffDetailDialog;
  Select(pvp, 1, 2);
  const config::CombatBuff* row = data.Config.get();
  // A buff without its config row gets the page switch and nothing else.
  if (!row) return;
  SetText(desc, row->Desc);
  SetText(name, NameWithId(row->Name, row->ID));
  if (icon) icon->SetUrl(row->Icon);
  // Durations are in milliseconds; below 1 the buff lasts until it is taken off.
  SetText(lastTime, row->Duration < 1 ? std::string("forever") : std::to_string(row->Duration / 1000) + "s");
  SetText(existCount, std::to_string(data.Count) + "c");
}

// ---- DebugBuffDetailDialog ----

platform::Task<bool> DebugBuffDetailDialog::WaitReady() {
  // Only the battle modes look rows up in this table; a replay buff carries its own Config.
  co_await data::TableHelper::LoadTable<config::BuffTable>();
  co_return true;
}

void DebugBuffDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("buffList", buffList, "GList");
  f.Control("roleHead", roleHead, "UnitRole");
  f.Control("addition", addition, "GComboBox");
  f.Control("value", value);
  f.Control("backBtn", backBtn, "GButton");
  f.Control("closeClick", closeClick);
  f.Control("widget", widget, "GComponent");
  // The base class binds its own fields through the same list, so this call has to stay.
  UIDialog::DescribeFields(f);
}

void DebugBuffDetailDialog::InitComponent() {
  UIDialog::InitComponent();
  if (backBtn) backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (closeClick) closeClick->OnClick().Add([this](platform::EventContext&) { OnClickMask(); });
  // Set before any Assign, because setting the row count is what makes the list call the renderer.
  if (buffList) buffList->SetItemRenderer([this](int i, platform::GObject* item) { RenderBuffItem(i, item); });
  if (addition) {
    // AttributeText uses the selected index directly as a slot number, so a name matches its value
    // only while the members are listed in slot order without gaps.
    std::vector<std::string> names;
    for (const auto& member : core::EnumTraits<config::AttributeType>::Members) names.emplace_back(member.name);
    addition->SetItems(std::move(names));
    // Selects the remembered choice before the change handler is attached, so this is not taken
    // for a user's choice.
    addition->SetSelectedIndex(_additionIndex);
    addition->OnChanged().Add([this](platform::EventContext&) { _additionIndex = addition->SelectedIndex(); });
  }
}

// A refresh after this finds neither a battle nor a container and works only with the rows already
// copied.
void DebugBuffDetailDialog::OnClose() {
  battleWorld = nullptr;
  buffContainer = nullptr;
  _attribute.reset();
}

void DebugBuffDetailDialog::Assign(battle::BattleWorld& world, std::int32_t index) {
  isPvp = false;
  isMonster = false;
  battleWorld = battle::WorldRef(&world);
  if (index < 0 || index >= world.heroList.Count()) {
    // Nothing to inspect: the list stays empty rather than reading past the heroes.
    core::Log::Error("[DebugBuffDetailDialog] no hero at index " + std::to_string(index) + " of " +
                     std::to_string(world.heroList.Count()));
    heroUId.clear();
    _attribute.reset();
    return;
  }
  const battle::HeroEntity& entity = world.heroList.Ref(index);
  // Kept by id rather than by index, since each refresh searches the hero list again.
  heroUId = entity.heroUId;
  _attribute = entity.actor.attribute;
  RefreshListInfo();
  // The head is drawn from the player's own hero data. Without an id, an agent or an entry for
  // this hero it stays as it was, while the buff list is already filled.
  if (heroUId.empty() || !roleHead) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const auto& heroes = agent->Get<hero::HeroData>().heroDict;
  if (auto it = heroes.find(heroUId); it != heroes.end() && it->second) roleHead->SetInfo(hero::HeroWrapInfo(it->second));
}

// Keeps the uid for later searches of the enemy list. The attribute block is fetched once here,
// and the role head is not touched.
void DebugBuffDetailDialog::Assign(battle::BattleWorld& world, battle::UID uID) {
  isPvp = false;
  isMonster = true;
  battleWorld = battle::WorldRef(&world);
  uid = uID;
  _attribute = world.GetActor(uID).attribute;
  RefreshListInfo();
}

// The container is held by plain pointer and read at each refresh, so it must live until the
// dialog closes or is given another unit. There is no attribute block in this mode, so Tick leaves
// the value text alone.
void DebugBuffDetailDialog::Assign(HeroEntity& hero, BuffContainer& buffData) {
  isPvp = true;
  isMonster = false;
  battleWorld = nullptr;
  buffContainer = &buffData;
  _attribute.reset();
  RefreshListInfo();
  if (roleHead && hero.Hero().Config) roleHead->SetInfo(hero::HeroWrapInfo(*hero.Hero().Config));
}

bool DebugBuffDetailDialog::FindUnitBuffs() {
  const battle::BattleWorld* world = battleWorld.Get();
  if (!world) return false;
  // Copies the actor's buffs. A null buff list counts as a found unit with no buffs: it empties
  // the rows and returns true, whereas false tells the caller to keep the old ones.
  auto take = [this](const battle::Actor& actor) {
    chooseBuffList.clear();
    if (actor.buffList) {
      for (int i = 0; i < actor.buffList->Count(); ++i) chooseBuffList.push_back(actor.buffList->Get(i));
    }
    return true;
  };
  if (isMonster) {
    for (int i = 0; i < world->enemyList.Count(); ++i) {
      const battle::NpcEntity& enemy = world->enemyList.Ref(i);
      // By kind and instance: the enemy moves up the list (and its uid's slot changes) when an
      // earlier one leaves.
      if (enemy.uid != 0 && battle::ActorHelper::IsActorEqual(enemy.uid, uid)) return take(enemy.actor);
    }
    return false;
  }
  for (int i = 0; i < world->heroList.Count(); ++i) {
    const battle::HeroEntity& entity = world->heroList.Ref(i);
    if (entity.heroUId == heroUId) return take(entity.actor);
  }
  return false;
}

void DebugBuffDetailDialog::RefreshListInfo() {
  if (isPvp) {
    // Works on a copy, so the rows drawn between two refreshes do not depend on changes in the
    // live container.
    if (buffContainer) buffDatas = buffContainer->Buffs();
    if (buffList) buffList->SetNumItems(static_cast<int>(buffDatas.size()));
    return;
  }
  // A unit that left the battle keeps the rows of the last refresh that found it.
  if (!FindUnitBuffs()) return;
  if (buffList) buffList->SetNumItems(static_cast<int>(chooseBuffList.size()));
}

// The index is checked against the current copy, and a row past its end is left as it is.
void DebugBuffDetailDialog::RenderBuffItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<UnitDebugBuffItem*>(item);
  if (!cell || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (isPvp) {
    if (i < buffDatas.size()) cell->Assign(buffDatas[i]);
  } else if (i < chooseBuffList.size()) {
    cell->Assign(chooseBuffList[i]);
  }
}

// Without an attribute block, or with a choice that is no valid slot, v stays 0 and is formatted
// like any other value.
std::string DebugBuffDetailDialog::AttributeText() const {
  double v = 0;
  if (_attribute && battle::Attribute::HasSlot(_additionIndex)) v = _attribute->values[static_cast<std::size_t>(_additionIndex)];
  return player::UITextHelper::GetFight(v, "{0:f0}");
}

// Starts again from 0 instead of carrying the excess: frames of 0.2 s refresh on the third, at
// 0.6, and the extra 0.1 is dropped. One long frame therefore causes a single refresh.
void DebugBuffDetailDialog::Tick(float deltaTime) {
  curTime += deltaTime;
  if (curTime < refreshTime) return;
  curTime = 0;
  RefreshListInfo();
  if (_attribute && value) value->SetText(AttributeText());
}

void DebugBuffDetailDialog::OnUpdate() {
  Tick(platform::Time::DeltaTime());
  // The rows' countdowns step with the dialog.
  if (!buffList) return;
  // Runs every frame, not just at a refresh, so the seconds do not move in half-second jumps.
  for (int i = 0; i < buffList->NumChildren(); ++i) {
    if (auto* cell = dynamic_cast<UnitDebugBuffItem*>(buffList->GetChildAt(i)); cell && cell->time) cell->time->Update();
  }
}

// Both arguments are used again after the dialog has opened, so the caller must keep the hero and
// its buffs alive until then.
platform::Task<> OpenDebugBuffDetailDialog(HeroEntity& hero, BuffContainer& buffContainer) {
  HeroEntity* target = &hero;
  BuffContainer* buffs = &buffContainer;
  ui::UIConfig config = ui::UIHelper::GetConfig("DebugBuffDetailDialog");
  // An empty name means there is no such dialog row, and the call ends without opening anything.
  if (config.DialogName.empty()) co_return;
  std::shared_ptr<ui::UIDialog> dialog = co_await ui::UIDialogManager::Instance().Open(std::move(config), {});
  // The cast gives null when the opening returned nothing or a dialog of another type, and then
  // nothing is assigned.
  if (auto* inspector = dynamic_cast<DebugBuffDetailDialog*>(dialog.get())) inspector->Assign(*target, *buffs);
}

}  // namespace replay
