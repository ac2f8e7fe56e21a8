/*
 * Draws the widgets tied to a battle's units, and writes the wall's HP text. Each frame OnUpdate
 * takes the live world and its camera, ages the pops already up, adds the numbers and memes the
 * world recorded, then refreshes the hero and enemy bars. A widget keeps a battle position in
 * worldPos, and SyncPos turns that into its parent's coordinates, so a camera move means placing
 * it again. The world is held through a WorldRef and the camera through a weak pointer, because
 * either can go while the layer is open. OnClose disposes the widgets made along the way.
 */
#include "battleui/BattleHudDialog.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/NpcEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/ShieldHelper.h"
#include "battle/core/TimeHelper.h"
#include "battle/result/MemeHelper.h"
#include "battle/skill/DamageHelper.h"
#include "battle/skill/SkillHelper.h"
#include "battle/units/CameraSystem.h"
#include "battle/units/HUDHelper.h"
#include "battle/units/ModelHelper.h"
#include "battleui/BuffDetailView.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/BattleUi.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/model/ModelRes.h"

namespace battle {

namespace detail_BattleHudDialog {

// The pops' scatter and colours are cosmetic: the engine's generator, not the battle's.
float RandomRange(float a, float b) {
  // The negated test also catches a NaN bound: an empty, reversed or unordered range gives back
  // `a` without asking the generator.
  if (!(b > a)) return a;
  return platform::Random::Range(a, b);
}

// Shifts `pos` by a random x in [-a, a] and y in [-b, b] when the offset has two values.
platform::Vector3 RandomShift(platform::Vector3 pos, const std::vector<float>& offset) {
  if (offset.size() < 2) return pos;
  // The sign of a configured offset is dropped, so {-2, 1} scatters like {2, 1}. With the sign
  // kept, x would ask for the range 2 to -2 and RandomRange would answer a fixed 2.
  const float a = std::fabs(offset[0]), b = std::fabs(offset[1]);
  pos.x += RandomRange(-a, a);
  pos.y += RandomRange(-b, b);
  return pos;
}

bool HasTag(std::int32_t tags, config::UnitTag tag) { return (tags & static_cast<std::int32_t>(tag)) != 0; }

// The top of a body: raised by its half height, or its radius for a circle.
platform::Vector3 HeadOf(const Body& body, float factor) {
  // With pos.y 3, halfHeight 2 and factor 1 the result is y 5; with halfHeight 0 and radius 0.5 it
  // is 3.5.
  platform::Vector3 pos = body.pos;
  pos.y += factor * (body.halfHeight > 0 ? body.halfHeight : body.radius);
  return pos;
}

}  // namespace detail_BattleHudDialog

namespace hud = detail_BattleHudDialog;
namespace CP = config::ClientParameterTable;

// ---- widgets ----------------------------------------------------------------------------------

bool HudItem::Build(HudItem& item, const std::string& pkg, const std::string& name) {
  std::shared_ptr<platform::GObject> object = platform::UIPackage::CreateObject(pkg, name);
  // Either failure ends here before the item holds anything, which lets the Create functions
  // answer null.
  if (!object || !object->AsCom()) {
    core::Log::Error("[BattleHud] no UI component " + pkg + "/" + name);
    return false;
  }
  // The shared pointer is stored first: SetPayload gets only a raw pointer, and `object` goes out
  // of scope with this call.
  item.object_ = object;
  return item.SetPayload(object.get());
}

// Widgets let touches through unless told otherwise; UpdateHeroList turns touch back on for the
// hero bars after Create.
void HudItem::InitComponent() {
  if (Content()) Content()->SetTouchable(false);
}

// The wrapper is released while the component still exists, then the component is disposed and
// forgotten. Content ends null, so later SyncPos, SetScale and BringToTop calls do nothing.
void HudItem::Dispose() {
  UIObjectWrap::Dispose();
  if (object_) object_->Dispose();
  object_.reset();
  SetContent(nullptr);
}

void HudItem::SetScale(float scale) {
  if (Content()) Content()->SetScale(scale, scale);
}

// orthographicSize is half the height of the view, which gives the pixels per battle unit. On a
// screen 1000 high with size 5 that is 100: with the camera at (6, -3), the point (8, 1) lies 200
// right of the centre and 100 below the top edge. A size or height of 0 or less falls back to one
// pixel per unit instead of dividing by zero.
platform::Vector2 BattlePointToLocal(const BattleCamera& camera, platform::Vector2 point, const platform::GComponent* parent) {
  const float w = static_cast<float>(platform::Screen::Width());
  const float h = static_cast<float>(platform::Screen::Height());
  const float unit = camera.orthographicSize > 0 && h > 0 ? h / (2.0f * camera.orthographicSize) : 1.0f;
  // Screen pixels from the bottom left (the render texture has the screen's size), then y from the top.
  const float sx = w / 2 + (point.x - camera.position.x) * unit;
  const float sy = h / 2 + (point.y - camera.position.y) * unit;
  float x = sx, y = h - sy;
  // Takes off the offset of the parent and of each ancestor up to the root. Only offsets are
  // subtracted, so the result holds for ancestors that are not scaled.
  for (const platform::GComponent* p = parent; p; p = p->Parent()) {
    x -= p->X();
    y -= p->Y();
  }
  return {x, y};
}

// The item needs its parent before this call, since the parent's offsets enter the result.
// worldPos.z plays no part.
void HudItem::SyncPos(const BattleCamera* camera) {
  platform::GComponent* content = Content();
  if (!content || !camera) return;
  const platform::Vector2 local = BattlePointToLocal(*camera, {worldPos.x, worldPos.y}, content->Parent());
  content->SetXY(local.x, local.y);
}

void HudItem::BringToTop() {
  platform::GComponent* content = Content();
  if (!content || !content->Parent()) return;
  platform::GComponent* parent = content->Parent();
  parent->SetChildIndex(content, parent->NumChildren() - 1);
}

void HeroHudItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("bar", bar);
  f.Control("num", num);
  f.Controller("level", level);
  f.Control("energy", energy);
}

void HeroHudItem::InitComponent() {
  HudItem::InitComponent();
  if (bar) bar->SetMax(1);
  if (energy) energy->SetMax(1);
}

std::shared_ptr<HeroHudItem> HeroHudItem::Create() {
  auto item = std::make_shared<HeroHudItem>();
  return Build(*item, CP::HeroHudPackageName, CP::HeroHudComponentName) ? item : nullptr;
}

void HeroHudItem::Update(const HeroEntity& hero) {
  SetVisible(!hero.actor.status.Has(config::StatusTag::Hide));
  // Text and colour are touched only when the level changes. _level begins at 0, so a hero still
  // at 0 keeps the text the component came with.
  if (hero.actor.skillLevelUp != _level) {
    _level = hero.actor.skillLevelUp;
    if (num) num->SetText(std::to_string(_level));
    const std::int32_t div = CP::HeroLevelColorDiv;
    // Each page covers `div` levels: with 5, levels 1 to 5 select page 0 and level 6 selects page
    // 1. The check on `div` keeps a zero setting from dividing.
    if (div > 0) platform::uitk::SelectPage(level, (_level - 1) / div);
  }
  if (bar) {
    const float pct = SkillHelper::GetCastingTimingPct(hero.actor);
    bar->SetValue(pct);
    bar->SetVisible(pct > 0);
  }
  if (energy) {
    float pct = 0;
    // Visibility follows the returned flag and not the share, so a hero whose energy is at 0 can
    // still show an empty bar.
    const bool hasEnergy = SkillHelper::GetEnergyPct(hero.actor, pct);
    energy->SetValue(pct);
    energy->SetVisible(hasEnergy);
  }
}

void EnemyHudItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("bar", bar);
  f.Controller("style", style);
}

void EnemyHudItem::InitComponent() {
  HudItem::InitComponent();
  if (bar) bar->SetMax(1);
}

std::shared_ptr<EnemyHudItem> EnemyHudItem::Create(std::int32_t hpStyle) {
  auto item = std::make_shared<EnemyHudItem>();
  if (!Build(*item, CP::EnemyHudPackageName, CP::EnemyHudComponentName)) return nullptr;
  if (hpStyle >= 0) platform::uitk::SelectPage(item->style, hpStyle);
  return item;
}

void EnemyHudItem::RefreshStyle(std::int32_t hpStyle) {
  // A negative style means no change, and a page already selected is not selected again.
  if (hpStyle < 0 || !style || hpStyle == style->SelectedIndex()) return;
  platform::uitk::SelectPage(style, hpStyle);
}

void HudPopItem::Dispose() {
  // Stop comes first, while `show` still belongs to a live component. The call is virtual, so a
  // meme also clears its icon and text here.
  Stop();
  HudItem::Dispose();
}

// May be called on an item that is still playing: its time starts over at `t`, which is how a ring
// overwrites a number.
void HudPopItem::Play(float t) {
  time = t;
  if (show) show->Play();
  SetVisible(true);
}

void HudPopItem::Stop() {
  // Time 0 marks the item as free, and hiding it lets a ring with an empty slot pick it up again.
  time = 0;
  if (show) show->Stop(false);
  SetVisible(false);
}

// With 0.5 left and frames of 0.2, two calls return true; the third reaches -0.1, stops the item
// and returns false. The rings count down by themselves, so this serves the player's single meme.
bool HudPopItem::Update(float dt) {
  if (time <= 0) return false;
  time -= dt;
  if (time > 0) return true;
  Stop();
  return false;
}

void DamageItem::DescribeFields(ui::BindFieldList& f) {
  f.Transition("show", show);
  f.Controller("state", state);
  f.Control("num", num);
}

std::shared_ptr<DamageItem> DamageItem::Create() {
  auto item = std::make_shared<DamageItem>();
  return Build(*item, CP::DamagePackageName, CP::DamageComponentName) ? item : nullptr;
}

void MemeItem::DescribeFields(ui::BindFieldList& f) {
  f.Transition("show", show);
  f.Control("icon", icon);
  f.Control("text", text);
  f.Controller("color", color);
  f.Controller("bg", bg);
}

std::shared_ptr<MemeItem> MemeItem::Create() {
  auto item = std::make_shared<MemeItem>();
  return Build(*item, CP::MemePackageName, CP::MemeComponentName) ? item : nullptr;
}

void MemeItem::Stop() {
  HudPopItem::Stop();
  // Emptied so that the next meme on this widget cannot start with the last one's picture, words
  // or background.
  if (icon) icon->SetUrl("");
  if (text) text->SetText("");
  platform::uitk::SelectPage(bg, 0);
}

// ---- the layer ----------------------------------------------------------------------------------

void BattleHudDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_damage", _damage);
  f.Control("_meme", _meme);
  f.Control("_hero", _hero);
  f.Control("_enemy", _enemy);
  UIDialog::DescribeFields(f);
}

void BattleHudDialog::InitComponent() {
  // The layer catches no taps of its own (the toolkit's components are see-through);
  // only the hero bars take them.
  if (_hero) _hero->SetTouchable(true);
  // The setting decides here whether the rings exist, and OnUpdate reads it again each frame. If
  // it is switched off after this point the rings are still null, and DoAddDamage drops the
  // numbers.
  if (!CP::NewHudEnable) {
    // Damage and heals share this ring. With maxima of 4 and 2, a seventh number overwrites the
    // first while all six are up.
    _damageList = std::make_unique<HudPopItemCircularList<DamageItem>>(_damage, CP::DamageCountMax + CP::DamageHealCountMax);
    _damageOnPlayerList = std::make_unique<HudPopItemCircularList<DamageItem>>(_damage, CP::DamagePlayerCountMax);
  }
  _memeList = std::make_unique<HudPopItemCircularList<MemeItem>>(_meme, CP::MemeCountMax);
  // The player's meme is a single widget outside the ring, placed directly under Content and
  // hidden until DoAddMeme plays it.
  _memeOnPlayer = MemeItem::Create();
  if (_memeOnPlayer && Content) {
    Content->AddChild(_memeOnPlayer->Object());
    _memeOnPlayer->Stop();
  }
}

void BattleHudDialog::SetWorld(BattleWorld* world) {
  // A freed world reads as null, so a new world differs from it even if it reuses the same
  // address, and the old camera is dropped. Setting the same live world again keeps its camera.
  if (world != _world.Get()) _mainCamera.reset();
  _world = WorldRef(world);
}

BattleWorld* BattleHudDialog::LiveWorld() {
  BattleWorld* world = _world.Get();
  if (!world) _mainCamera.reset();
  return world;
}

// The plain pointer does not keep the camera alive: use it within the call and do not store it.
const BattleCamera* BattleHudDialog::MainCamera() const { return _world.Get() ? _mainCamera.lock().get() : nullptr; }

void BattleHudDialog::OnUpdate() {
  BattleWorld* world = LiveWorld();
  if (!world) return;
  bool cameraChange = false;
  // This locked copy holds the camera until the update ends, so `moved` below stays valid.
  std::shared_ptr<const BattleCamera> camera = _mainCamera.lock();
  if (!camera) {
    if (world->camera) camera = world->camera->mainCamera;
    _mainCamera = camera;
    // A newly taken camera counts as a change, so the hero bars and the pops already up are placed
    // through it.
    cameraChange = true;
    if (camera) {
      _cacheCameraPos = camera->position;
      _cacheCameraDist = camera->orthographicSize;
    }
  } else {
    const platform::Vector3 d{camera->position.x - _cacheCameraPos.x, camera->position.y - _cacheCameraPos.y,
                              camera->position.z - _cacheCameraPos.z};
    // The squared distance 1e-10 stands for a move of 0.00001 units. Smaller drifts leave the
    // cached position alone, so they add up until they count.
    if (camera->orthographicSize != _cacheCameraDist || d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) {
      cameraChange = true;
      _cacheCameraPos = camera->position;
      _cacheCameraDist = camera->orthographicSize;
    }
  }
  const float dt = platform::Time::DeltaTime();
  const BattleCamera* moved = cameraChange ? camera.get() : nullptr;
  // The rings age before new pops are added. A new pop therefore keeps its full time this frame,
  // and the show count DoAddDamage reads covers only earlier pops.
  if (_damageList) _damageList->Update(dt, moved);
  if (_damageOnPlayerList) _damageOnPlayerList->Update(dt, moved);
  if (_memeList) _memeList->Update(dt, moved);
  UpdatePlayerItem(_memeOnPlayer.get(), dt, false, 1);
  if (!CP::NewHudEnable && world->damage) {
    const DamageData& damage = *world->damage;
    // The count is held between 0 and the list's size. Entries beyond it can be left from earlier
    // frames and must not be shown.
    const auto dn =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(damage.showDamageCount, 0)), damage.showDamageList.size());
    for (std::size_t i = 0; i < dn; ++i) DoAddDamage(damage.showDamageList[i]);
    const auto hn =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(damage.showHealCount, 0)), damage.showHealList.size());
    for (std::size_t i = 0; i < hn; ++i) DoAddDamage(damage.showHealList[i]);
  }
  if (world->meme) {
    const MemeData& meme = *world->meme;
    const auto mn = std::min<std::size_t>(static_cast<std::size_t>(std::max(meme.showCount, 0)), meme.showList.size());
    for (std::size_t i = 0; i < mn; ++i) DoAddMeme(meme.showList[i]);
  }
  UpdateHeroList(cameraChange);
  UpdateEnemyList(cameraChange);
}

void BattleHudDialog::DoAddDamage(const ShowDamageInfo& info) {
  const bool onPlayer = hud::HasTag(info.tags, config::UnitTag::Player);
  HudPopItemCircularList<DamageItem>* ring = onPlayer ? _damageOnPlayerList.get() : _damageList.get();
  if (!ring) return;
  // Overwriting is allowed, so a full ring gives up the item at its cursor. The cursor moves on
  // even when the number is dropped below.
  std::shared_ptr<DamageItem> item = ring->GetOrAdd(&DamageItem::Create, true);
  if (!item) return;
  // A player number stays up for at least DamageDisplayTimeMin. With a display time of 1 and a
  // minimum of 0.3, an item with 0.8 left has been up only 0.2, so the new number is dropped.
  if (onPlayer && item->time > CP::DamageDisplayTime - CP::DamageDisplayTimeMin) return;
  if (item->num)
    item->num->SetText(info.display == DamageDisplay::Miss ? "miss"
                                                           : player::UITextHelper::GetDamage(static_cast<double>(info.value)));
  platform::uitk::SelectPage(item->state, static_cast<int>(info.display));
  item->worldPos = info.worldPos;
  if (!onPlayer) {
    item->worldPos = hud::RandomShift(item->worldPos, CP::DamageRandomOffset);
  } else {
    // Numbers fan out left and right in growing steps. With a space of 2 around x 10, counts 0, 1,
    // 2 and 3 give 10, 8, 12 and 6. The count dates from the ring's last Update, so hits in one
    // frame get the same step.
    const int c = ring->GetShowCount();
    const int f = (c + 1) / 2;
    item->worldPos.x += (c % 2 == 1 ? -1.0f : 1.0f) * CP::DamagePlayerSpace * static_cast<float>(f);
    item->worldPos = hud::RandomShift(item->worldPos, CP::DamagePlayerOffset);
    item->SetScale(CP::DefaultEnemyDamageScale);
  }
  // Must be placed here: the ring's Update moves an item only when the camera changes.
  item->SyncPos(MainCamera());
  // Once this many numbers are up, reordering is skipped and a reused item keeps its old depth.
  if (ring->GetShowCount() < CP::DamageDisplaySortSkip) item->BringToTop();
  item->Play(CP::DamageDisplayTime);
}

void BattleHudDialog::DoAddMeme(const ShowMemeInfo& info) {
  const bool onPlayer = hud::HasTag(info.tags, config::UnitTag::Player);
  std::shared_ptr<MemeItem> item =
      onPlayer ? _memeOnPlayer : (_memeList ? _memeList->GetOrAdd(&MemeItem::Create, false) : nullptr);
  // Unlike damage numbers, memes do not replace one that is playing: a busy player item or ring
  // slot drops the new meme.
  if (!item || item->time > 0) return;
  if (item->text) item->text->SetText(info.text);
  if (item->icon) item->icon->SetUrl(info.icon);
  platform::uitk::SelectPage(item->bg, onPlayer ? 1 : 0);
  item->worldPos = info.worldPos;
  if (!onPlayer) {
    item->worldPos = hud::RandomShift(item->worldPos, CP::DamageRandomOffset);
    // Drawn anew for each meme, as the widget still has the scale of its last use.
    item->SetScale(hud::RandomRange(1 - CP::MemeRandomScale, 1 + CP::MemeRandomScale));
  }
  if (item->color && item->color->PageCount() > 0)
    platform::uitk::SelectPage(item->color, platform::Random::Range(0, item->color->PageCount()));
  item->SyncPos(MainCamera());
  item->BringToTop();
  item->Play(CP::MemeDisplayTime);
}

void BattleHudDialog::UpdatePlayerItem(MemeItem* item, float dt, bool, float headOffset) {
  BattleWorld* world = LiveWorld();
  if (!item || !world) return;
  // A playing meme only counts down and keeps the place DoAddMeme gave it; the idle item follows
  // the player's head.
  if (item->time > 0) {
    item->Update(dt);
    return;
  }
  if (world->playerList.Count() == 0) return;
  item->worldPos = hud::HeadOf(world->player().actor.body, headOffset);
  item->SyncPos(MainCamera());
}

void BattleHudDialog::UpdateHeroList(bool cameraChange) {
  BattleWorld* world = LiveWorld();
  if (!world) return;
  const int heroes = world->heroList.Count();
  // Bars are made once, when the world first has heroes. Their order matches heroList, which the
  // loop below relies on.
  if (_heroHudList.empty()) {
    for (int i = 0; i < heroes; ++i) {
      const HeroEntity& hero = world->heroList.Ref(i);
      std::shared_ptr<HeroHudItem> item = HeroHudItem::Create();
      if (item) {
        if (_hero) _hero->AddChild(item->Object());
        // The position is read only here; afterwards a bar is placed again only when the camera
        // changes.
        item->worldPos = hero.actor.body.pos;
        item->worldPos.y += CP::HeroHudOffset;
        item->SyncPos(MainCamera());
        // A press on the bar shows the hero's range until the finger lifts.
        const std::int32_t uid = hero.actor.uid.value;
        // The handlers keep the uid and read _world when they fire, so they hold neither a hero
        // reference nor a world pointer that could go stale.
        item->Content()->OnTouchBegin().Add(
            [this, uid](platform::EventContext&) { ShowRangeHelper::SetTarget(_world.Get(), uid); });
        item->Content()->OnTouchEnd().Add([this](platform::EventContext&) { ShowRangeHelper::Clear(_world.Get()); });
        item->Content()->SetTouchable(true);
      }
      // A failed bar is stored as null too. It keeps the indexes in step with the heroes and stops
      // a new attempt every frame.
      _heroHudList.push_back(item);
    }
  }
  const int n = std::min(heroes, static_cast<int>(_heroHudList.size()));
  for (int i = 0; i < n; ++i) {
    HeroHudItem* item = _heroHudList[static_cast<std::size_t>(i)].get();
    if (!item) continue;
    item->Update(world->heroList.Ref(i));
    if (cameraChange) item->SyncPos(MainCamera());
  }
}

void BattleHudDialog::UpdateEnemyList(bool) {
  BattleWorld* world = LiveWorld();
  if (!world) return;
  // Marks every bar as unused; living elites fill theirs again below, and the last loop frees
  // those still at 0.
  for (auto& bar : _enemyHudList) {
    if (bar) bar->percent = 0;
  }
  for (int i = 0; i < world->enemyList.Count(); ++i) {
    const NpcEntity& enemy = world->enemyList.Ref(i);
    const Actor& actor = enemy.actor;
    if (actor.uid.value <= 0 || !actor.IsElite() || actor.hp.val <= 0 || actor.status.Has(config::StatusTag::Dead)) continue;
    std::int32_t style = 0;
    if (actor.model.obj && !actor.model.obj->Res().empty())
      style = view::ModelResHelper::ParseRes(actor.model.obj->Res())->hpStyle;
    // The style takes effect only when a bar is made or claimed. A bar the unit already has keeps
    // a style set through SetEnemyHpStyle.
    EnemyHudItem* bar = GetOrAddEnemyHud(actor.uid.value, style);
    if (!bar) continue;
    bar->uid = actor.uid.value;
    // 25 of 100 HP gives 0.25. A maximum of 0 or less gives 0, so the loop below hides the bar
    // again in the same update.
    bar->percent = actor.hp.max > 0 ? static_cast<float>(actor.hp.val / actor.hp.max) : 0.0f;
    if (bar->bar) bar->bar->SetValue(bar->percent);
    bar->worldPos = hud::HeadOf(actor.body, 1);
    bar->SyncPos(MainCamera());
    bar->SetVisible(true);
  }
  for (auto& bar : _enemyHudList) {
    if (bar && bar->percent <= 0 && bar->uid > 0) {
      // Uid 0 puts the bar up for reuse by GetOrAddEnemyHud; the widget stays in the list.
      bar->uid = 0;
      bar->SetVisible(false);
    }
  }
}

// Looks for the unit's own bar, then a free one, then makes one. A free or new bar comes back
// without the uid, so the caller must set it before the next lookup, or two units would share a
// bar. The pointer outlasts growth of the list, which stores shared pointers.
EnemyHudItem* BattleHudDialog::GetOrAddEnemyHud(std::int64_t uid, std::int32_t initHpStyle) {
  for (auto& bar : _enemyHudList) {
    if (bar && bar->uid == uid) return bar.get();
  }
  for (auto& bar : _enemyHudList) {
    if (bar && bar->uid < 1) {
      bar->RefreshStyle(initHpStyle);
      return bar.get();
    }
  }
  std::shared_ptr<EnemyHudItem> bar = EnemyHudItem::Create(initHpStyle);
  if (!bar) return nullptr;
  if (_enemy) _enemy->AddChild(bar->Object());
  _enemyHudList.push_back(bar);
  return bar.get();
}

void BattleHudDialog::SetEnemyHpStyle(std::int64_t uid, std::int32_t hpStyle) {
  for (auto& bar : _enemyHudList) {
    if (bar && bar->uid == uid) bar->RefreshStyle(hpStyle);
  }
}

namespace detail_BattleHudDialog {

// The reference is taken by value so that it lives in the coroutine across the wait, when the
// caller's world may go.
platform::Task<> OpenBuffInspector(WorldRef world, std::int32_t index) {
  ui::UIConfig config = ui::UIHelper::GetConfig("DebugBuffDetailDialog");
  if (config.DialogName.empty()) co_return;  // the row look-up logged it
  std::shared_ptr<ui::UIDialog> dialog = co_await ui::UIDialogManager::Instance().Open(std::move(config), {});
  // Null both when no dialog was opened and when the opened one does not offer the view.
  auto* view = dynamic_cast<IBuffDetailView*>(dialog.get());
  if (!view) {
    core::Log::Warn("[BattleHud] no buff inspection dialog in this build (unit " + std::to_string(index) + ")");
    co_return;
  }
  // The battle may have ended while the dialog loaded.
  BattleWorld* live = world.Get();
  if (!live) {
    core::Log::Warn("[BattleHud] the battle went while its buff inspection loaded (unit " + std::to_string(index) + ")");
    co_return;
  }
  view->Assign(*live, index);
}

}  // namespace detail_BattleHudDialog

void BattleHudDialog::OpenDebugBuffDetailDialog(BattleWorld& world, std::int32_t index) {
  detail_BattleHudDialog::OpenBuffInspector(WorldRef(&world), index).Forget();
}

void BattleHudDialog::OnClose() {
  // The world goes first, so an update after this point finds none and makes no new widgets.
  _world.Reset();
  _mainCamera.reset();
  if (_damageList) _damageList->Dispose();
  if (_damageOnPlayerList) _damageOnPlayerList->Dispose();
  if (_memeList) _memeList->Dispose();
  if (_memeOnPlayer) _memeOnPlayer->Dispose();
  _memeOnPlayer.reset();
  for (auto& bar : _heroHudList) {
    if (bar) bar->Dispose();
  }
  _heroHudList.clear();
  for (auto& bar : _enemyHudList) {
    if (bar) bar->Dispose();
  }
  _enemyHudList.clear();
  UIDialog::OnClose();
}

// ---- the wall's HP ----------------------------------------------------------------------------

void PlayerHudPanel::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Control("hpBar", hpBar);
  f.Control("num", num);
  f.Control("dmgNum", dmgNum);
  f.Transition("change", change);
}

void PlayerHudPanel::InitComponent() {
  if (hpBar) hpBar->SetMax(1);
  // These match an empty wall: until HP or shield differs from 0, Update leaves the component's
  // own text alone.
  _lastHP = 0;
  _lastShield = 0;
}

void PlayerHudPanel::Update(BattleWorld& world) {
  if (world.time < CP::BattleStartShowHPTime) {
    SetVisible(false);
    return;
  }
  SetVisible(true);
  if (world.playerList.Count() == 0) return;
  const HP& wallHp = world.player().actor.hp;
  const double share = wallHp.max > 0 ? std::clamp(wallHp.val / wallHp.max, 0.0, 1.0) : 0.0;
  // The wall's HP and shield come from the server's attributes and may be anything: shown held, not below 0.
  const std::int64_t hp = std::max<std::int64_t>(0, core::ServerNumber::HeldForDisplay<std::int64_t>(wallHp.val + 0.01));
  const double shield = ShieldHelper::GetShieldRemain(wallHp, false, 0);
  // Compares the whole HP as shown, so a step from 300 to 300.4 rewrites nothing.
  if (hp == _lastHP && shield == _lastShield) return;
  _lastHP = hp;
  _lastShield = shield;
  if (num) {
    // The shield is rounded up, so a remainder of 0.2 reads as 1 and not as 0.
    num->SetText(shield > 0 ? core::CompositeFormat::Format(std::string(CP::FormatValue1PlusValue2), hp,
                                                            core::ServerNumber::HeldForDisplay<std::int64_t>(std::ceil(shield)))
                            : std::to_string(hp));
  }
  platform::uitk::SelectPage(state, share < CP::DefaultPlayerHPLowPercent ? 1 : 0);
}

}  // namespace battle
