/*
 * Runs the snake as two parallel lists, segments and explosion markers, whose entries each hold a
 * `value`, the fraction of the path covered. The panel's Frame updates buffs and poison markers,
 * adds at most one segment with its marker, then moves both lists. Damage takes another route:
 * Hurt only adds to a segment's total, and LifeCheck, run from the segment's Step, later reads the
 * group's blood and schedules the removal. Both sides meet in MiniGame75Helper, which holds the
 * shared lists, the game state and the timer behind Later. Delayed callbacks hold weak pointers,
 * because their target may be gone when they run.
 */
#include "minigame/mg75/Snake75Chain.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/ServerNumber.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/MiniGame75Hero.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"

namespace minigame {

namespace detail_Snake75Chain {

// A null controller or a page outside 0 to PageCount() - 1 is ignored, so the page shown before
// stays.
void SelectPage(platform::Controller* c, std::int32_t page) {
  if (c && page >= 0 && page < c->PageCount()) c->SetSelectedIndex(page);
}

}  // namespace detail_Snake75Chain

// ---- Small components ----

void Snake75Boom::ConstructFromResource() { _vfxBoom = dynamic_cast<platform::GLoader3D*>(GetChild("vfxBoom")); }

void Snake75Boom::PlayBoomVfx() {
  if (_vfxBoom) ui::PlayVFXOneShot(_vfxBoom, 0.1f);
}

void Snake75Hp::ConstructFromResource() {
  SnakeHp::ConstructFromResource();
  _showBox = GetController("showBox");
}

void Snake75Hp::SetBoxType(std::int32_t type) { detail_Snake75Chain::SelectPage(_showBox, type); }

void Snake75Debuff::ConstructFromResource() { _vfxDebuff = dynamic_cast<platform::GLoader3D*>(GetChild("vfxDebuff")); }

// A repeated call replaces the time left instead of adding to it: with 2 s left, a new duration of
// 5 gives 5, not 7.
void Snake75Debuff::ShowPoison(float duration) {
  isAlive = true;
  remainingTime = duration;
  if (_vfxDebuff) _vfxDebuff->SetVisible(true);
}

void Snake75Debuff::HidePoison() {
  isAlive = false;
  remainingTime = 0;
  if (_vfxDebuff) _vfxDebuff->SetVisible(false);
}

// Does nothing once hidden, so HidePoison runs once per countdown, on the call that brings the
// time to 0 or below.
void Snake75Debuff::UpdateTime(float dt) {
  if (!isAlive) return;
  remainingTime -= dt;
  if (remainingTime <= 0) HidePoison();
}

void Snake75Treasure::ConstructFromResource() { _buff = GetController("buff"); }

void Snake75Treasure::SetTrasure(MiniGame75TreasureType type) {
  isTreasure = true;
  addType = type;
  detail_Snake75Chain::SelectPage(_buff, static_cast<std::int32_t>(type));
}

void Snake75Treasure::DoDrop() {
  const MiniGame75Hero* hero = MiniGame75Helper::Get().Hero();
  if (!hero) return;
  // The tween keeps only a weak pointer, so it neither prolongs the item's life nor touches one
  // that was disposed during the second it runs.
  std::weak_ptr<platform::GObject> weak = shared_from_this();
  // A move with no easing of its own eases out, as the toolkit's moves do.
  platform::GTween::To({X(), Y()}, {X(), hero->Y() - 100.0f}, 1.0)
      ->SetEase(platform::EaseType::QuadOut)
      .OnUpdate([weak](platform::Vector2 p) {
        // Only y comes from the tween; x is read afresh, so a sideways move made meanwhile is
        // kept. The goal was fixed at the start and does not follow the hero.
        if (auto self = weak.lock(); self && !self->IsDisposed()) self->SetXY(self->X(), p.y);
      });
}

// ---- Segment ----

void Snake75Part::ConstructFromResource() {
  _showBox = GetController("showBox");
  _color = GetController("color");
  _vfxHurt = dynamic_cast<platform::GLoader3D*>(GetChild("vfxHurt"));
  _vfxBoom = dynamic_cast<platform::GLoader3D*>(GetChild("vfxBoom"));
  _part = dynamic_cast<platform::GLoader3D*>(GetChild("part"));
}

void Snake75Part::InitMonsterHp() {
  // Group 0 is the head's; body groups count from 1 and get their hit points in CreateStep.
  if (nGroup == 0) _curHp = MiniGame75Helper::Get().monsterHeadHp;
}

std::string Snake75Part::SkinRes() const {
  const MiniGame75Helper& h = MiniGame75Helper::Get();
  const auto& list = isHead ? h.SnakeHeadSpine : h.SnakePartSpine;
  // SnakeIndex counts from 1: skin 2 reads entry 1, while 0 or a number past the end yields an
  // empty string.
  const std::int32_t index = h.SnakeIndex - 1;
  return index >= 0 && index < static_cast<std::int32_t>(list.size()) ? list[static_cast<std::size_t>(index)] : std::string();
}

// Set isHead before calling this, since SkinRes picks the head or body list by it.
void Snake75Part::InitSnakeType() {
  const std::string res = SkinRes();
  if (res.empty()) {
    core::Log::Warn("[MiniGame75] no chain skin " + std::to_string(MiniGame75Helper::Get().SnakeIndex));
    return;
  }
  // The load is not awaited, so Skeleton() can be null for a while after creation, and its callers
  // test for that.
  if (_part) ui::UIHelper::LoadSpineModel(_part, res, 1.0f).Forget();
}

platform::SkeletonAnimation* Snake75Part::Skeleton() const {
  return _part && !_part->IsDisposed() ? _part->Animation() : nullptr;
}

// The whole group flashes, but the damage is stored on this segment alone and _curHp is left as it
// was. Nothing dies here; LifeCheck decides that from the group's blood.
void Snake75Part::Hurt(std::int32_t damage, std::int32_t skillId) {
  DoHitSameGroup();
  hurtDamage = core::ServerNumber::HeldSum(hurtDamage, damage);
  RefreshBloodShow(nGroup);
  MiniGame75Helper::PlaySound(MiniGame75Helper::Get().GetHitSound(skillId));
}

void Snake75Part::RefreshBloodShow(std::int32_t group) {
  Snake75MovePanel* panel = MiniGame75Helper::Get().Panel();
  if (!panel) return;
  // Damage beyond what was left would give a negative number; the label shows 0 instead, so -15
  // reads as 0.
  if (SnakeHp* label = panel->Label(group)) label->ShowBlood(std::max(MiniGame75Helper::Get().GetGroupBlood(group), 0));
}

void Snake75Part::DoHitSameGroup() {
  if (nGroup == 0) return;
  const MiniGame75Helper& h = MiniGame75Helper::Get();
  std::int32_t found = 0;
  // Walks a copy, so changes to monsterList during the loop cannot disturb it.
  for (const auto& p : std::vector(h.monsterList)) {
    // CreateStep starts a new group at this size, so once that many are found the rest of the list
    // need not be searched.
    if (found >= h.MonstetGroupMaxCount) break;
    if (!p || p->nGroup != nGroup) continue;
    ++found;
    DoPartAnimation(std::static_pointer_cast<Snake75Part>(p));
  }
}

void Snake75Part::DoPartAnimation(const std::shared_ptr<Snake75Part>& monster) {
  if (nGroup == 0 || !monster) return;
  // "hit" loops, so without the delayed switch to "idle" below it would go on playing.
  if (auto* anim = monster->Skeleton()) anim->state().SetAnimation(0, "hit", true);
  // The return to idle dies with the level, and does nothing to a segment gone meanwhile.
  std::weak_ptr<Snake75Part> weak = monster;
  MiniGame75Helper::Get().Later(0.3, [weak] {
    const auto m = weak.lock();
    if (!m || m->IsDisposed()) return;
    if (auto* anim = m->Skeleton()) anim->state().SetAnimation(0, "idle", true);
  });
}

// A body plays its own "dead" animation once, while the head uses the separate explosion loader.
// Either needs a loaded skeleton first.
void Snake75Part::PlayBoomVfx() {
  auto* anim = Skeleton();
  if (!anim) return;
  if (!isHead) {
    anim->state().SetAnimation(0, "dead", false);
  } else if (_vfxBoom) {
    ui::PlayVFXOneShot(_vfxBoom, 1.0f);
  }
}

// The poison state sits on this segment, while its marker is shown once for the group, at the
// centre segment; with no centre, nothing is applied. A new dose replaces the rate and the
// duration and restarts the tick clock, so its first damage comes a full second later.
void Snake75Part::ApplyPoison(float damagePerSecond, float duration) {
  const auto centre = MiniGame75Helper::Get().GetCenterPartOfGroup(nGroup);
  if (!centre) return;
  poisonDamagePerSecond = damagePerSecond;
  isPoisoned = true;
  poisonTimeRemaining = duration;
  lastPoisonTickTime = platform::Time::RealtimeSinceStartup();
  MiniGame75Helper::Get().ShowPoisonVfx(nGroup, {centre->X(), centre->Y()}, duration);
}

void Snake75Part::Step() {
  // A removal below lets go of this segment: it lives to the end of the step.
  const auto self = shared_from_this();
  // Poison goes first so that the life check of the same step already sees the tick's damage.
  PoisonTick();
  LifeCheck();
}

void Snake75Part::PoisonTick() {
  if (!isPoisoned || poisonTimeRemaining <= 0) return;
  const float now = platform::Time::RealtimeSinceStartup();
  // At most one tick per call. The clock restarts at `now`, so a late frame delays the following
  // ticks too: after one at 1.04 s, the next comes no sooner than 2.04 s.
  if (now - lastPoisonTickTime >= 1.0f) {
    // The fraction is cut off: 20.7 per second hits for 20.
    const auto damage = static_cast<std::int32_t>(poisonDamagePerSecond);
    Hurt(damage, 0);
    MiniGame75Helper::Get().ShowDamageText({X(), Y()}, damage, false);
    lastPoisonTickTime = now;
  }
  poisonTimeRemaining -= platform::Time::DeltaTime();
  if (poisonTimeRemaining <= 0) {
    isPoisoned = false;
    detail_Snake75Chain::SelectPage(_color, 0);
  }
}

// Runs for every segment of a group, so each one finds the empty blood itself and plays its own
// death.
void Snake75Part::LifeCheck() {
  MiniGame75Helper& h = MiniGame75Helper::Get();
  RefreshBloodShow(nGroup);
  if (h.GetGroupBlood(nGroup) <= 0 && !isDead) {
    // Blood stays at 0 or below until the removal, so without this flag each step would replay the
    // death and schedule another removal.
    isDead = true;
    PlayBoomVfx();
    h.HidePoisonVfx(nGroup);
    if (buffType > 0 && std::find(h.KillGroups.begin(), h.KillGroups.end(), nGroup) == h.KillGroups.end())
      h.DoChooseCard(buffType);
    // The removal runs once per group: the first segment's removes the group, and the others,
    // disposed with it, do nothing. It dies with the level.
    std::weak_ptr<Snake75Part> weak = std::static_pointer_cast<Snake75Part>(shared_from_this());
    const std::int32_t group = nGroup;
    h.Later(0.2, [weak, group] {
      const auto self = weak.lock();
      if (!self || self->IsDisposed()) return;
      MiniGame75Helper& s = MiniGame75Helper::Get();
      Snake75MovePanel* panel = s.Panel();
      if (!panel) return;
      panel->RemoveParts(group);
      panel->RemoveBooms(group);
      // Tested after RemoveParts, so the group just removed no longer counts as part of the chain.
      if (s.CheckIsWin() && s.GameState != MiniGame75State::Over) {
        // The state changes before End is called, so later checks that test for Over, here and in
        // the defeat branch below, cannot end the game a second time.
        s.GameState = MiniGame75State::Over;
        s.End(true);
      }
    });
  }
  Snake75MovePanel* panel = h.Panel();
  // PlayDeadAnim raises _gameOver. If a win has already set Over, the defeat is dropped.
  if (panel && panel->_gameOver && h.GameState != MiniGame75State::Over) {
    h.GameState = MiniGame75State::Over;
    h.End(false);
  }
}

// ---- Panel ----

ChainGameState& Snake75MovePanel::State() const { return MiniGame75Helper::Get(); }

void Snake75MovePanel::ConstructFromResource() {
  GroupCountMax = MiniGame75Helper::Get().MonstetGroupMaxCount;
  // Integer half, counted from 0: groups of 5 carry the label on index 2, the third segment. It is
  // set before the base is constructed, so LabelIndex() already returns it.
  DisplayHpPartIndex = GroupCountMax / 2;
  SnakeMovePanel::ConstructFromResource();
}

std::shared_ptr<SnakeBuildData> Snake75MovePanel::MakeBuildData() {
  const MiniGame75Helper& h = MiniGame75Helper::Get();
  auto data = std::make_shared<Snake75BuildData>(Snake75BuildData::GridPoints(h.nPathList, h.nSnakeMoveInitDir));
  if (!data->snakePath()) {
    core::Log::Error("[MiniGame75] the level's path has fewer than two cells: the chain does not move");
    // Frame returns at once while this is set, so nothing is created or moved.
    refused_ = true;
  }
  return data;
}

void Snake75MovePanel::Reset() {
  SnakeMovePanel::Reset();
  // Back to 0, the head's group; creating the head calls NextGroup, which makes the first body
  // group 1.
  _group = 0;
  _deathAnimPlayed = false;
  for (auto& boom : _snakeBooms)
    if (boom) boom->Dispose();
  _snakeBooms.clear();
  buffMgr_ = std::make_shared<MiniGame75BuffManager>();
}

void Snake75MovePanel::NextGroup() {
  _groupCount = 0;
  ++_group;
  // CurGroup only rises here; it keeps the highest group number reached.
  MiniGame75Helper::Get().CurGroup = std::max(MiniGame75Helper::Get().CurGroup, _group);
}

// The two lists are read in pairs by position, and the first match counts. With groups {3, 7} and
// types {2}, group 3 gives 2, while group 7 has no partner and gives 0.
std::int32_t Snake75MovePanel::CheckGroupIsTreasure(std::int32_t group) const {
  const MiniGame75Helper& h = MiniGame75Helper::Get();
  for (std::size_t i = 0; i < h.buffRefreshGroup.size(); ++i)
    if (h.buffRefreshGroup[i] == group) return i < h.buffRefreshType.size() ? h.buffRefreshType[i] : 0;
  return 0;
}

void Snake75MovePanel::Frame() {
  if (_gameOver || refused_ || MiniGame75Helper::Get().GameState != MiniGame75State::Gaming) return;
  // The buffs' removal effects may run the whole game's ending: the panel lives to the end.
  const auto self = shared_from_this();
  buffMgr_->Update();
  MiniGame75Helper::Get().UpdatePoisonVfx();
  // Creation comes before movement, so a new segment already moves in the frame it was made.
  CreateStep();
  Move75();
}

std::shared_ptr<Snake75Boom> Snake75MovePanel::MakeBoom(float value, std::int32_t group) {
  // The cast succeeds only if RegisterSnake75Items has tied the item to Snake75Boom; otherwise the
  // result is null and CreateStep adds nothing in that frame.
  auto boom = std::dynamic_pointer_cast<Snake75Boom>(platform::UIPackage::CreateObject(PackageName(), "SnakeBoom"));
  if (!boom) {
    core::Log::Error("[MiniGame75] no marker item MiniGame75/SnakeBoom");
    return nullptr;
  }
  boom->value = value;
  boom->nGroup = group;
  return boom;
}

// Adds one segment and its marker per call. With groups of 5 and a MonsterLength of 2, the calls
// make the head, five bodies of group 1 and five of group 2; then _group becomes 3 and creation
// ends. Move75 reads the same condition as "complete".
void Snake75MovePanel::CreateStep() {
  if (!_buildData || !_buildData->snakePath()) return;
  MiniGame75Helper& h = MiniGame75Helper::Get();
  if (_group > h.MonsterLength) return;
  std::shared_ptr<Snake75Part> part;
  std::shared_ptr<Snake75Boom> boom;
  if (_snakeParts.empty()) {
    // The unchecked cast relies on RegisterSnake75Items having tied the head and body items to
    // Snake75Part.
    part = std::static_pointer_cast<Snake75Part>(MakePart(HeadItem()));
    boom = MakeBoom(0, 0);
    if (!part || !boom) return;
    part->value = 0;
    part->isHead = true;
    part->partCount = DisplayHpPartIndex;
    part->InitMonsterHp();
    part->InitSnakeType();
    NextGroup();
  } else {
    if (_groupCount >= GroupCountMax) {
      NextGroup();
      if (_group > h.MonsterLength) return;
    }
    // Waits until the last segment and marker have reached the start of the path. With an Interval
    // of 0.02 and the tail at 0.005, the new entry starts at -0.015, and nothing more is added
    // until it reaches 0.
    if (_snakeBooms.empty() || _snakeBooms.back()->value < 0 || _snakeParts.back()->value < 0) return;
    boom = MakeBoom(_snakeBooms.back()->value - h.Interval, _group);
    part = std::static_pointer_cast<Snake75Part>(MakePart(PartItem(_group)));
    if (!part || !boom) return;
    part->value = _snakeParts.back()->value - h.Interval;
    part->nGroup = _group;
    part->isHead = false;
    part->partCount = _groupCount;
    part->InitSnakeType();
    // Groups count from 1 and the table from 0, so group 3 reads entry 2. Only a group's first
    // segment takes the value; the others get 0, so the group's total is that one entry.
    const auto hpIndex = static_cast<std::size_t>(part->nGroup - 1);
    part->_curHp = _groupCount == 0 && hpIndex < h.monsterFixedHpList.size() ? h.monsterFixedHpList[hpIndex] : 0;
    if (_groupCount == 0 && hpIndex >= h.monsterFixedHpList.size())
      core::Log::Warn("[MiniGame75] no MonsterBodyInitHp entry for group " + std::to_string(part->nGroup) + ": it has 0 HP");
    part->buffType = CheckGroupIsTreasure(_group);
    if (part->partCount == DisplayHpPartIndex) {
      if (auto label = std::dynamic_pointer_cast<Snake75Hp>(MakeLabel())) {
        label->SetBoxType(part->buffType > 0 ? part->buffType : 0);
        _hpDic[_group] = label;
        AddChild(label);
      }
    }
    // Raised after partCount was taken, so positions within a group run from 0 to GroupCountMax -
    // 1.
    ++_groupCount;
    h.monsterList.push_back(part);
  }
  AddChild(boom);
  const platform::Vector2 at = _buildData->Evaluate(boom->value);
  boom->SetXY(at.x, at.y);
  _snakeBooms.push_back(boom);
  h.BoomList.push_back(boom);
  Insert(part);
}

namespace detail_Snake75Chain {

// One step of a list from the tail to the head: `fraction(i)` read and written through the accessor.
template <class List, class OnMoved>
bool MoveList(List& list, float f, float b, float interval, bool complete, OnMoved onMoved) {
  // Going from tail to head, each item measures against a follower that has already moved in this
  // frame.
  for (std::size_t i = list.size(); i-- > 0;) {
    auto& item = *list[i];
    const bool tail = i + 1 == list.size();
    const float target = (tail ? 0.0f : list[i + 1]->value) + interval;
    const float old = item.value;
    // While growing, an item approaches its target from either side without passing it. With an
    // interval of 0.02 and the follower at 0.10, the target is 0.12: from 0.115 a step of 0.01
    // stops at 0.12, and from 0.15 a backward step of 0.01 gives 0.14.
    if (!complete) {
      item.value = item.value > target ? std::max(item.value - b, target) : std::min(item.value + f, target);
    } else if (item.value > target && !tail) {
      // A gap left by a removed group puts the items in front of it beyond their targets, so they
      // fall back while the rear advances.
      item.value = std::max(item.value - b, target);
    } else {
      // No cap here: the follower has already advanced by f, so an evenly spaced chain keeps its
      // distances.
      item.value += f;
    }
    // Stopping early leaves the items nearer the head unmoved in this frame.
    if (!onMoved(i, item, item.value < old)) return false;
  }
  return true;
}

}  // namespace detail_Snake75Chain

void Snake75MovePanel::Move75() {
  if (_snakeParts.empty() || !_buildData) return;
  const MiniGame75Helper& h = MiniGame75Helper::Get();
  const float dt = platform::Time::DeltaTime();
  const float f = dt * h.snakeMoveSpeed, b = dt * Snake75BuildData::BackSpeed;
  const bool complete = _group > h.MonsterLength;
  // Markers are spaced on their own, since a removed group's markers stay until their explosions
  // end while its segments are already gone.
  detail_Snake75Chain::MoveList(_snakeBooms, f, b, h.Interval, complete, [&](std::size_t, Snake75Boom& boom, bool) {
    const platform::Vector2 p = _buildData->Evaluate(boom.value);
    boom.SetXY(p.x, p.y);
    return true;
  });
  detail_Snake75Chain::MoveList(_snakeParts, f, b, h.Interval, complete, [&](std::size_t i, SnakePart& part, bool back) {
    const platform::Vector2 old{part.X(), part.Y()};
    Place(part);
    const platform::Vector2 now{part.X(), part.Y()};
    if (i == 0) {
      // The head faces its way of travel: mirrored when it runs to the right.
      const platform::Vector2 d = back ? old - now : now - old;
      // While the head is pushed back, `d` is reversed, so it keeps facing forward. Purely
      // vertical movement has d.x at 0 and counts as right.
      const bool left = d.x < 0;
      // Turning by 180 degrees alone would leave the head upside down; the y scale of -1 sets it
      // upright again.
      part.SetScale(part.ScaleX(), left ? 1.0f : -1.0f);
      part.SetRotation(left ? 0.0f : 180.0f);
      // Only y is shifted, so the direction taken from x in the next frame stays correct.
      if (part.PivotY() == 0) part.SetXY(now.x, left ? now.y + part.Height() : now.y - part.Height());
    }
    // The head carries the same partCount as a label holder, hence the test on i.
    if (part.partCount == DisplayHpPartIndex && i != 0)
      if (SnakeHp* label = Label(part.nGroup)) label->SetXY(now.x, now.y);
    if (part.value >= 1.0f) {
      // Frame keeps running for the second before _gameOver is set and comes back here; the flag
      // keeps the death to one.
      if (!_deathAnimPlayed) {
        if (MiniGame75Hero* hero = MiniGame75Helper::Get().Hero()) hero->PlayDeathAnimation();
        _deathAnimPlayed = true;
        PlayDeadAnim();
      }
      return false;
    }
    return true;
  });
}

void Snake75MovePanel::PlayDeadAnim() {
  std::weak_ptr<platform::GObject> weak = shared_from_this();
  MiniGame75Helper::Get().Later(1.0, [weak] {
    if (auto self = std::static_pointer_cast<Snake75MovePanel>(weak.lock())) self->_gameOver = true;
  });
}

void Snake75MovePanel::RemoveParts(std::int32_t group) {
  SnakeMovePanel::RemoveParts(group);
  auto& kills = MiniGame75Helper::Get().KillGroups;
  // Each group is listed once; LifeCheck consults the list before offering a card.
  if (std::find(kills.begin(), kills.end(), group) == kills.end()) kills.push_back(group);
}

// The markers stay in the list and keep moving while they explode. For five of them the explosions
// start at 0, 0.03, 0.06, 0.09 and 0.12 s, and all five leave at 0.15 s.
void Snake75MovePanel::RemoveBooms(std::int32_t group) {
  std::vector<std::shared_ptr<Snake75Boom>> mine;
  for (const auto& boom : _snakeBooms)
    if (boom && boom->nGroup == group) mine.push_back(boom);
  std::weak_ptr<platform::GObject> weak = shared_from_this();
  // Head side first, 30 ms apart; then every marker of the group leaves the panel.
  for (std::size_t k = 0; k < mine.size(); ++k) {
    std::weak_ptr<Snake75Boom> wb = mine[k];
    MiniGame75Helper::Get().Later(0.03 * static_cast<double>(k), [wb] {
      if (auto boom = wb.lock(); boom && !boom->IsDisposed()) boom->PlayBoomVfx();
    });
  }
  MiniGame75Helper::Get().Later(0.03 * static_cast<double>(mine.size()), [weak, group] {
    auto self = std::static_pointer_cast<Snake75MovePanel>(weak.lock());
    if (!self) return;
    auto& list = self->_snakeBooms;
    // Backwards, so erasing an entry does not shift those still to be visited.
    for (std::size_t i = list.size(); i-- > 0;) {
      // A copy, not a reference: the marker must outlive its erasure from both lists to be removed
      // and disposed.
      const auto boom = list[i];
      if (!boom || boom->nGroup != group) continue;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      std::erase(MiniGame75Helper::Get().BoomList, boom);
      self->RemoveChild(boom.get());
      boom->Dispose();
    }
  });
}

// Must run before the package builds any of these items, because the casts in this code expect the
// classes registered here. Head and body share one class and are told apart by isHead.
void RegisterSnake75Items() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/SnakeMovePanel", [] { return std::make_shared<Snake75MovePanel>(); });
  for (const char* item : {"SnakePart", "SnakeHead"})
    UIObjectFactory::SetPackageItemExtension(std::string("ui://MiniGame75/") + item,
                                             [] { return std::make_shared<Snake75Part>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/SnakeBoom", [] { return std::make_shared<Snake75Boom>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/SnakeHp", [] { return std::make_shared<Snake75Hp>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/SnakeDebuff", [] { return std::make_shared<Snake75Debuff>(); });
}

}  // namespace minigame
