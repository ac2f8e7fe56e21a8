/*
 * Plays mini-game 37's chain level on top of the shared chain state: segments, their drops and two
 * kinds of timed gates all read and change the one MiniGame37Helper. The panel's CreateStep feeds
 * in a head and then groups of three segments, whose hit points count as one sum. When that sum is
 * used up, each segment schedules its own removal step, and the group leaves one sun or treasure
 * that a hero collects by touch. Number gates and treasures raise the shooting values up to the
 * level's limits; the head's death wins the game.
 */
#include "minigame/chain/MiniGame37Chain.h"
#include "core/ServerNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Log.h"
#include "minigame/framework/MiniGameRandom.h"
#include "platform/engine/Time.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "view/audio/AudioHelper.h"

namespace minigame {

namespace detail_MiniGame37Chain {

// A timetable entry; a missing list or an index past its end never comes.
float Entry(const std::vector<float>& list, std::int32_t index) {
  // The largest float keeps every "curTime >= Entry(...)" test false, so a gate simply stops
  // coming once its timetable runs out.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return std::numeric_limits<float>::max();
  return list[static_cast<std::size_t>(index)];
}

MiniGame37Helper& S() { return MiniGame37Helper::Get(); }

}  // namespace detail_MiniGame37Chain

using detail_MiniGame37Chain::S;

// ---- Static state ----

MiniGame37Helper& MiniGame37Helper::Get() {
  static MiniGame37Helper state;
  return state;
}

void MiniGame37Helper::Close() {
  sunList.clear();
  addBuffList.clear();
  changeBuffList.clear();
  heroList.clear();
  bulletList.clear();
  towerList.clear();
  gameDialog = nullptr;
  ChainGameState::Close();
}

// Damage is booked on the segment that was hit and may exceed its own hit points, so only the sum
// tells whether the group lives. Segments of 38, 1 and 1 with 5 damage on the second give 38 - 4 +
// 1 = 35. A group with no listed segments gives 0 and so counts as dead.
std::int32_t MiniGame37Helper::GetGroupBlood(std::int32_t group) const {
  // Summed in 64 bits and held at the ends of the result.
  std::int64_t sum = 0;
  std::int32_t found = 0;
  for (const auto& part : monsterList) {
    if (!part || part->nGroup != group) continue;
    sum += std::int64_t{part->_curHp} - part->hurtDamage;
    // CreateStep never puts more than three segments in a group, so the search can stop here.
    if (++found == 3) break;
  }
  return core::ServerNumber::HeldForDisplay<std::int32_t>(sum);
}

bool MiniGame37Helper::CheckBuffCollision(const platform::GObject& item, const platform::GObject& other) {
  // Measured from the middle of the item to the other's position; the other checks here compare
  // the two positions as they are.
  const float dx = item.X() + item.Width() / 2 - other.X(), dy = item.Y() + item.Height() / 2 - other.Y();
  return std::sqrt(dx * dx + dy * dy) <= 100.0f;
}

bool MiniGame37Helper::CheckAddBuffCollision(const platform::GObject& gate, const platform::GObject& other) {
  const float dx = gate.X() - other.X(), dy = gate.Y() - other.Y();
  return std::sqrt(dx * dx + dy * dy) <= 200.0f;
}

// Has to run after each change of the speed values, since attackTime is stored and not derived on
// use. With attackCD 1, an extra speed of 1 and no other speed, the time is 1 / 2 = 0.5.
void MiniGame37Helper::RefreshHeroAttackTime() { attackTime = attackCD / (attackCDSpeed + attackCDExtraSpeed + 1); }

bool MiniGame37Helper::CheckCollision(const platform::GObject& a, const platform::GObject& b) {
  const float dx = a.X() - b.X(), dy = a.Y() - b.Y();
  return std::sqrt(dx * dx + dy * dy) <= 100.0f;
}

bool MiniGame37Helper::CheckBffAttackCollision(const platform::GObject& a, const platform::GObject& b) {
  const float dx = a.X() - b.X(), dy = a.Y() - b.Y();
  return std::sqrt(dx * dx + dy * dy) <= 150.0f;
}

void MiniGame37Helper::PlaySound(const std::string& name) {
  if (!name.empty()) view::AudioHelper::PlaySound(name, 0.0f);
}

// ---- Number gate ----

void BulletAddBuff::ConstructFromResource() {
  _buff = GetController("buff");
  _showNum = dynamic_cast<platform::GTextField*>(GetChild("showNum"));
  _hit = GetTransition("hit");
  _vfxGetHurt = dynamic_cast<platform::GLoader3D*>(GetChild("vfxGetHurt"));
}

// One round of a gate: wait for the born time, drop, stand at the hero's height, return to rest.
// numGateCount is the round's index into all the gate tables and moves on only when the round is
// over.
void BulletAddBuff::Step() {
  MiniGame37Helper& h = S();
  for (const auto& hero : h.heroList) {
    // isEnd is set by the drop's completion, so a gate still falling can't be collected.
    if (!hero || !isEnd || !MiniGame37Helper::CheckAddBuffCollision(*this, *hero)) continue;
    // The tween goes before the return to rest, as a running one would write Y again.
    if (tweener) tweener->Kill(true);
    tweener.reset();
    isDropping = false;
    ResetToRestY();
    DoHeroGetTreasure(curType);
    MiniGame37Helper::PlaySound(h.levelUpSound);
    // One pickup pays once, even with two heroes in reach.
    break;
  }
  // The gate's clock stands still while isDropping is set.
  if (isDropping) return;
  curTime += platform::Time::DeltaTime();
  if (!isEnd) {
    if (curTime >= detail_MiniGame37Chain::Entry(h.numberGateBornTime, numGateCount)) {
      curTime = 0;
      isDropping = true;
      // The type and number are chosen before the move, so the gate shows them while it falls.
      ChooseBuffType(nId);
      DoDrop();
    }
    return;
  }
  if (curTime >= detail_MiniGame37Chain::Entry(h.numberGateExistTime, numGateCount)) {
    isEnd = false;
    ++numGateCount;
    ResetToRestY();
  }
}

// Raises the gate's number by one, up to bloodMax. A gate that starts at -2 shows 0 after two
// calls and +1 after the third.
void BulletAddBuff::AddBuffCount() {
  addCount = std::min(addCount + 1, bloodMax);
  PlayHit();
  RefreshShowCount(addCount, false);
}

void BulletAddBuff::PlayHit() {
  if (_hit) _hit->Play();
  PlayVfxGetHurt();
}

void BulletAddBuff::PlayVfxGetHurt() {
  if (_vfxGetHurt) ui::PlayVFXOneShot(_vfxGetHurt, 0.2f);
}

// Sets up round k of this gate. The start numbers lie in pairs, gate 1 first: in round 2 gate 1
// reads entry 4 and gate 2 entry 5, and a missing entry counts as 0. Past the end of the type
// table, or at an unknown type, the gate keeps its last type and number.
void BulletAddBuff::ChooseBuffType(std::int32_t id) {
  const MiniGame37Helper& h = S();
  const auto k = static_cast<std::size_t>(numGateCount);
  if (h.numberGateType.size() < k + 1) return;
  if (k < h.numberGateMax.size()) bloodMax = h.numberGateMax[k];
  const auto init = [&](std::size_t i) { return i < h.numberGateInit.size() ? h.numberGateInit[i] : 0; };
  const std::int32_t number = id == 1 ? init(2 * k) : init(2 * k + 1);
  AddBulletBuffType type;
  switch (h.numberGateType[k]) {
    case 1:
      type = id == 1 ? AddBulletBuffType::BulletSpeed : AddBulletBuffType::BulletDamage;
      break;
    case 2:
      type = id == 1 ? AddBulletBuffType::BulletCount : AddBulletBuffType::BulletDamage;
      break;
    case 3:
      type = id == 1 ? AddBulletBuffType::BulletSpeed : AddBulletBuffType::BulletCount;
      break;
    default:
      return;
  }
  SetBuffType(type);
  RefreshShowCount(number, true);
}

void BulletAddBuff::DoDrop() {
  const MiniGame37Helper& h = S();
  if (h.heroList.empty() || !h.heroList.front()) return;
  // The target is taken once, 100 short of the first hero's height at this moment; later movement
  // of the hero doesn't change it.
  const float to = h.heroList.front()->Y() - 100;
  // The tween's callbacks hold the gate weakly, so a drop still running neither keeps a removed
  // gate alive nor touches a destroyed one.
  std::weak_ptr<BulletAddBuff> weak = std::static_pointer_cast<BulletAddBuff>(shared_from_this());
  tweener = platform::GTween::To(Y(), to, static_cast<double>(h.numberGateMoveTime));
  tweener->OnUpdate([weak](platform::Vector2 v) {
    // A tween of a single number reports it in x, although here it drives the gate's Y.
    if (auto g = weak.lock()) g->SetXY(g->X(), v.x);
  });
  tweener->OnComplete([weak] {
    if (auto g = weak.lock()) g->isEnd = true;
  });
}

// Applies the gate's number, which may be negative, to the value the gate stands for. A value
// already at its limit ignores the gate and shows no tip; otherwise the result is held between a
// floor of 1 and the limit. A bullet count of 4 with a gate of -6 gives -2 and is raised to 1.
void BulletAddBuff::DoHeroGetTreasure(AddBulletBuffType type) {
  MiniGame37Helper& h = S();
  if (h.heroList.empty()) return;
  const std::int32_t n = addCount;
  switch (type) {
    case AddBulletBuffType::BulletCount:
      if (h.bulletCount >= h.bulletLimittCount) return;
      h.bulletCount += n;
      if (h.bulletCount >= h.bulletLimittCount) h.bulletCount = h.bulletLimittCount;
      if (h.bulletCount < 1) h.bulletCount = 1;
      if (n >= 1) ui::UIHelper::ShowTipWithKey("MiniGame37BulletCountUpTips");
      if (n < 0) ui::UIHelper::ShowTipWithKey("MiniGame37BulletCountDownTips");
      break;
    case AddBulletBuffType::BulletSpeed:
      if (h.attackCDExtraSpeed >= h.maxSpeedUpValue) return;
      h.attackCDExtraSpeed += static_cast<float>(n);
      if (h.attackCDExtraSpeed >= h.maxSpeedUpValue) h.attackCDExtraSpeed = h.maxSpeedUpValue;
      // The floor also keeps a large negative gate from driving the divisor in
      // RefreshHeroAttackTime towards zero.
      if (h.attackCDExtraSpeed <= 0) h.attackCDExtraSpeed = 1;
      h.RefreshHeroAttackTime();
      if (n > 0) ui::UIHelper::ShowTipWithKey("MiniGame37BulletSpeedUpTips");
      if (n < 0) ui::UIHelper::ShowTipWithKey("MiniGame37BulletSpeedDownTips");
      break;
    case AddBulletBuffType::BulletDamage:
      if (h.damage >= h.maxAttackUpValue) return;
      h.damage += n;
      if (h.damage >= h.maxAttackUpValue) h.damage = h.maxAttackUpValue;
      if (h.damage < 1) h.damage = 1;
      // Bullets already in the list are told of the new damage here; the treasure of the same type
      // does the same.
      for (const auto& b : h.bulletList)
        if (b) b->RefreshBulletDamage();
      if (n > 0) ui::UIHelper::ShowTipWithKey("MiniGame37LevelUpTips");
      if (n < 0) ui::UIHelper::ShowTipWithKey("MiniGame37LevelDownTips");
      break;
    case AddBulletBuffType::BulletTower:
      break;
  }
}

void BulletAddBuff::RefreshShowCount(std::int32_t count, bool isInit) {
  // Only an initial call takes over count; otherwise the text comes from addCount as it stands,
  // which the caller has already updated.
  if (isInit) addCount = count;
  if (_showNum) _showNum->SetText(addCount >= 1 ? "+" + std::to_string(addCount) : std::to_string(addCount));
}

void BulletAddBuff::SetBuffType(AddBulletBuffType type) {
  curType = type;
  SetBuffController(static_cast<std::int32_t>(type));
}

void BulletAddBuff::SetBuffController(std::int32_t type) { platform::uitk::SelectPage(_buff, type); }

// ---- Effect gate ----

void BulletChangeBuff::ConstructFromResource() {
  _state = GetController("state");
  isShow = false;
  SetVisible(false);
}

void BulletChangeBuff::SetBulletType(BulletType type) {
  curType = type;
  SetBuffType(type);
}

// The pages start at 0 and the types used here at 1, hence the shift.
void BulletChangeBuff::SetBuffType(BulletType type) { platform::uitk::SelectPage(_state, static_cast<int>(type) - 1); }

// Alternates between hidden and shown. The clock restarts at both switches, so each born time
// counts from the last disappearance: with a born time of 5 and an exist time of 3 the gate shows
// at about 5 s and goes at about 8 s. Both times of a round use the same index, so it advances
// only on hiding.
void BulletChangeBuff::Step() {
  const MiniGame37Helper& h = S();
  curTime += platform::Time::DeltaTime();
  if (!isShow) {
    if (curTime >= detail_MiniGame37Chain::Entry(h.effectGateBornTime, effectGateCount)) {
      curTime = 0;
      isShow = true;
      SetVisible(true);
    }
    if (!isShow) return;
  }
  if (curTime >= detail_MiniGame37Chain::Entry(h.effectGateExistTime, effectGateCount)) {
    curTime = 0;
    isShow = false;
    ++effectGateCount;
    SetVisible(false);
  }
}

// ---- Segments ----

void Snake37Part::ConstructFromResource() {
  _buff = GetController("buff");
  _color = GetController("color");
  _hit = GetTransition("hit");
  _vfxHurt = dynamic_cast<platform::GLoader3D*>(GetChild("vfxHurt"));
  _vfxBoom = dynamic_cast<platform::GLoader3D*>(GetChild("vfxBoom"));
}

// Gives the start hit points by group: the head has its own value, group n reads fixed entry n -
// 1, and groups beyond the fixed list add a random amount to its last entry. On an empty fixed
// list, or a roll that no row covers, _curHp stays as it was.
void Snake37Part::InitMonsterHp() {
  const MiniGame37Helper& h = S();
  if (nGroup == 0) {
    _curHp = h.monsterHeadHp;
    return;
  }
  if (h.monsterFixedHpList.empty()) {
    core::Log::Error("[MiniGame37] the level has no monsterFixedHpList");
    return;
  }
  if (static_cast<std::size_t>(nGroup) <= h.monsterFixedHpList.size()) {
    _curHp = h.monsterFixedHpList[static_cast<std::size_t>(nGroup - 1)];
    return;
  }
  std::int32_t r = MiniGameRandom::Range(0, 101);
  const auto& t = h.monsterRandomHpList;
  // The table holds rows of three: low end, high end, weight. The roll is reduced by each weight
  // it passes. With rows 10, 20, 30 and 50, 60, 70, a roll of 45 passes the first row, leaves 15
  // and draws from 50 to 60 in the second. An incomplete last row is ignored.
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    if (t[i + 2] >= r) {
      // Table numbers: the random range's end and the sum are held at the int's ends.
      _curHp = core::ServerNumber::HeldSum(h.monsterFixedHpList.back(),
                                           MiniGameRandom::Range(t[i], core::ServerNumber::HeldSum(t[i + 1], 1)));
      return;
    }
    r -= t[i + 2];
  }
}

// Books the damage and refreshes the display; _curHp keeps the start value. Death isn't decided
// here: Step finds it from the group's sum, so a killing hit takes effect when a segment next
// steps.
void Snake37Part::Hurt(std::int32_t damage) {
  DoHitSameGroup();
  PlayHurtVfx();
  hurtDamage = core::ServerNumber::HeldSum(hurtDamage, damage);
  RefreshBloodShow(nGroup);
  MiniGame37Helper::PlaySound(S().knifeHitSound);
}

void Snake37Part::DoHitSameGroup() {
  std::int32_t found = 0;
  for (const auto& part : S().monsterList) {
    if (!part || part->nGroup != nGroup) continue;
    if (auto* p = dynamic_cast<Snake37Part*>(part.get()); p && p->_hit) p->_hit->Play();
    if (++found == 3) break;
  }
}

void Snake37Part::RefreshBloodShow(std::int32_t group) {
  const MiniGame37Helper& h = S();
  if (!h.snakeMovePanel) return;
  // Treasure groups get no label in CreateStep, so a null label is ordinary. The floor of 0 hides
  // damage beyond the group's hit points.
  if (SnakeHp* label = h.snakeMovePanel->Label(group)) label->ShowBlood(std::max(h.GetGroupBlood(group), 0));
}

void Snake37Part::SetDiffColor(bool isRed) { platform::uitk::SelectPage(_color, isRed ? 0 : 1); }

// The segment's pages lie one later than those of the dropped item: type 0 is page 1 here and page
// 0 in SetTrasure.
void Snake37Part::InitPartTreasure() { platform::uitk::SelectPage(_buff, static_cast<int>(addBuff) + 1); }

void Snake37Part::PlayHurtVfx() {
  if (_vfxHurt) ui::PlayVFXOneShot(_vfxHurt, 0.2f);
}

void Snake37Part::PlayBoomVfx() {
  if (_vfxBoom) ui::PlayVFXOneShot(_vfxBoom, 0.2f);
}

// Runs for each segment, so each one of a dead group finds the death for itself; isDead makes it
// schedule AfterDeath once and not again in the frames of the delay.
void Snake37Part::Step() {
  MiniGame37Helper& h = S();
  const auto self = std::static_pointer_cast<Snake37Part>(shared_from_this());
  RefreshBloodShow(nGroup);
  if (!(h.GetGroupBlood(nGroup) > 0 || isDead)) {
    isDead = true;
    // Index 1 is the middle segment, and the head also carries 1, so a group shows one explosion.
    if (partCount == 1) PlayBoomVfx();
    // The step holds the segment by shared pointer because the group is taken off the panel by
    // whichever segment's step comes first, and the others still have to run theirs.
    h.Later(0.2, [self] { self->AfterDeath(); });
  }
  if (h.snakeMovePanel && h.snakeMovePanel->_gameOver) h.End(false);
}

// Each segment of the group comes here, yet one item falls: the treasure mark is set only on index
// 1, and DoDropSun passes over the other indexes. The removal may be repeated for the same group.
void Snake37Part::AfterDeath() {
  MiniGame37Helper& h = S();
  if (h.snakeMovePanel) h.snakeMovePanel->RemoveParts(nGroup);
  if (isTreasure) {
    DoDropTreasure();
  } else {
    DoDropSun();
  }
  // With the head gone from the list its group sums to 0, so this holds whether or not its segment
  // is still listed. The rest of the chain needn't be destroyed to win.
  if (nGroup == 0 && h.GetGroupBlood(0) < 1) h.End(true);
}

// Puts a sun or treasure into play. The group number becomes the item's id, by which RemoveSuns
// finds it again, and sunList holds both kinds.
void Snake37Part::Drop(const std::shared_ptr<Snake37Treasure>& item) {
  MiniGame37Helper& h = S();
  if (!item || !h.snakeMovePanel) return;
  h.snakeMovePanel->AddChild(item);
  h.sunList.push_back(item);
  item->SetId(nGroup);
  // An item from a segment at 740 or further right is moved in to 700. The position must be set
  // before DoDrop, whose tween starts from the current Y.
  item->SetXY(X() >= 740 ? 700 : X(), Y());
  item->DoDrop();
}

void Snake37Part::DoDropSun() {
  if (partCount != 1) return;
  Drop(std::dynamic_pointer_cast<Snake37Treasure>(platform::UIPackage::CreateObject("MiniGame37", "Unit_sun")));
}

void Snake37Part::DoDropTreasure() {
  auto item = std::dynamic_pointer_cast<Snake37Treasure>(platform::UIPackage::CreateObject("MiniGame37", "Unit_Treasure"));
  // The type is set before the item enters the panel, so it appears with the right picture.
  if (item) item->SetTrasure(addBuff);
  Drop(item);
}

// ---- Drops ----

void Snake37Treasure::ConstructFromResource() { _buff = GetController("buff"); }

void Snake37Treasure::SetTrasure(AddBulletBuffType type) {
  isTreasure = true;
  addType = type;
  platform::uitk::SelectPage(_buff, static_cast<int>(type));
}

// Falls in one second to 100 short of the first hero's height and keeps its X, so a hero must move
// to the item to collect it.
void Snake37Treasure::DoDrop() {
  const MiniGame37Helper& h = S();
  if (h.heroList.empty() || !h.heroList.front()) return;
  std::weak_ptr<Snake37Treasure> weak = std::static_pointer_cast<Snake37Treasure>(shared_from_this());
  // A move with no easing of its own eases out, as the toolkit's moves do.
  drop_ = platform::GTween::To(Y(), h.heroList.front()->Y() - 100, 1.0);
  drop_->SetEase(platform::EaseType::QuadOut).OnUpdate([weak](platform::Vector2 v) {
    if (auto t = weak.lock()) t->SetXY(t->X(), v.x);
  });
}

void Snake37Treasure::Step() {
  MiniGame37Helper& h = S();
  // RemoveSuns takes the item off the panel and the list and disposes of it; this reference keeps
  // the object alive until Step has returned.
  const auto self = shared_from_this();
  for (const auto& hero : h.heroList) {
    if (!hero || !MiniGame37Helper::CheckBuffCollision(*this, *hero)) continue;
    if (isTreasure) {
      DoHeroGetTreasure(addType);
      MiniGame37Helper::PlaySound(h.levelUpSound);
    } else {
      // A full skill bar takes no more suns, but the item is still collected with its sound and
      // effect.
      if (h.mySkillHaveCount < h.mySkillNeedCount) {
        ++h.mySkillHaveCount;
        if (h.gameDialog) h.gameDialog->RefreshProgressBar();
      }
      MiniGame37Helper::PlaySound(h.getSunSound);
    }
    hero->PlayGetThingsVfx();
    // The move is stopped before the item is disposed of, and the return below keeps a second hero
    // from collecting it.
    if (drop_) drop_->Kill();
    if (auto* panel = dynamic_cast<Snake37MovePanel*>(h.snakeMovePanel.get())) panel->RemoveSuns(nId);
    return;
  }
}

// Raises one value by the level's fixed step, in contrast to the gates, which add their shown
// number. A step past the limit is cut to it: extra speed 2.5 plus a step of 1 under a limit of 3
// gives 3. At the limit the treasure has no effect.
void Snake37Treasure::DoHeroGetTreasure(AddBulletBuffType type) {
  MiniGame37Helper& h = S();
  if (h.heroList.empty()) return;
  switch (type) {
    case AddBulletBuffType::BulletCount:
      if (h.bulletCount >= h.bulletLimittCount) return;
      ++h.bulletCount;
      ui::UIHelper::ShowTipWithKey("MiniGame4BulletCountTips");
      break;
    case AddBulletBuffType::BulletSpeed:
      if (h.attackCDExtraSpeed >= h.maxSpeedUpValue) return;
      h.attackCDExtraSpeed = std::min(h.attackCDExtraSpeed + h.speedUpValue, h.maxSpeedUpValue);
      h.RefreshHeroAttackTime();
      ui::UIHelper::ShowTipWithKey("MiniGame4BulletSpeedTips");
      break;
    case AddBulletBuffType::BulletDamage:
      if (h.damage >= h.maxAttackUpValue) return;
      h.damage = std::min(h.damage + h.attackUpValue, h.maxAttackUpValue);
      ui::UIHelper::ShowTipWithKey("MiniGame4LevelUpTips");
      for (const auto& b : h.bulletList)
        if (b) b->RefreshBulletDamage();
      break;
    case AddBulletBuffType::BulletTower:
      for (const auto& tower : h.towerList) {
        if (!tower) continue;
        // A tower that is already out gets more time; one that isn't is brought out.
        if (tower->canShow) {
          h.towerExtraAddTime += h.towerLastTime;
        } else {
          tower->SetCanShow(true);
        }
      }
      break;
  }
}

// ---- Panel ----

ChainGameState& Snake37MovePanel::State() const { return MiniGame37Helper::Get(); }

float Snake37MovePanel::ForwardSpeed() const { return S().snakeMoveSpeed; }

// Collects the path from the markers named "n" plus the number, in the order of nPathList; a name
// without a marker is skipped. The first point is shifted sideways by 200 per unit of the start
// direction, so direction -1 turns an x of 100 into -100.
std::shared_ptr<SnakeBuildData> Snake37MovePanel::MakeBuildData() {
  const MiniGame37Helper& h = S();
  std::vector<platform::Vector2> points;
  for (std::int32_t k : h.nPathList)
    if (platform::GObject* marker = GetChild("n" + std::to_string(k))) points.push_back({marker->X(), marker->Y()});
  if (!points.empty()) points.front().x += static_cast<float>(h.nSnakeMoveInitDir) * 200.0f;
  return std::make_shared<Snake37BuildData>(points);
}

void Snake37MovePanel::ConstructFromResource() {
  MiniGame37Helper& h = S();
  hpRecord.clear();
  // The first gap is already used up as showCount, so the next one to read is entry 1.
  treasureCount = 1;
  showCount = h.buffRefreshGroup.empty() ? -1 : h.buffRefreshGroup.front();
  _buildData = MakeBuildData();
  // Faults are gathered before the level is refused, so one load logs all of them.
  std::vector<std::string> faults;
  if (!_buildData->snakePath()) faults.push_back("fewer than two path points");
  if (h.buffRefreshGroup.empty()) faults.push_back("no buffRefreshGroup");
  for (int i = 1; i <= 2; ++i) {
    auto gate = std::dynamic_pointer_cast<BulletAddBuff>(
        GetChild("addBuff" + std::to_string(i)) ? GetChild("addBuff" + std::to_string(i))->shared_from_this() : nullptr);
    // A missing gate is stored as null too, which keeps gate i at index i - 1.
    h.addBuffList.push_back(gate);
    if (gate) {
      gate->SetId(i);
      // The placed height is recorded before any drop moves the gate; ResetToRestY depends on it.
      gate->SetRestY(gate->Y());
    } else {
      faults.push_back("no number gate addBuff" + std::to_string(i));
    }
  }
  for (int i = 1; i <= 2; ++i) {
    auto gate = std::dynamic_pointer_cast<BulletChangeBuff>(
        GetChild("changeBuff" + std::to_string(i)) ? GetChild("changeBuff" + std::to_string(i))->shared_from_this() : nullptr);
    if (gate) {
      gate->SetBulletType(i == 1 ? BulletType::Ice : BulletType::Fire);
      gate->SetVisible(gate->isShow);  // hidden until its timetable shows it
    } else {
      faults.push_back("no effect gate changeBuff" + std::to_string(i));
    }
    h.changeBuffList.push_back(gate);
  }
  for (const std::string& f : faults) core::Log::Error("[MiniGame37] the level is refused: " + f);
  refused_ = !faults.empty();
  Reset();
}

void Snake37MovePanel::Reset() {
  SnakeMovePanel::Reset();
  // Group 0 belongs to the head, which CreateStep builds first.
  _group = 0;
  hpRecord.clear();
}

// Tells whether this segment carries a treasure and, if so, moves the schedule on, so it must be
// asked once per new segment. With gaps 3, 2, 4 the treasures fall on groups 3, 5, 9, and then
// every 4 groups as the last gap repeats.
bool Snake37MovePanel::CheckGroupIsTreasure(std::int32_t group, std::int32_t groupIndex) {
  const auto& gaps = S().buffRefreshGroup;
  if (gaps.empty()) return false;
  const std::int32_t gap = gaps[std::min(static_cast<std::size_t>(treasureCount), gaps.size() - 1)];
  if (groupIndex != 1 || group != showCount) return false;
  showCount = group + gap;
  ++treasureCount;
  return true;
}

// Picks a treasure type among the values still below their limits, called open. With one open that
// one is certain, and with none the result is damage; towers come up only when two or more are
// open.
AddBulletBuffType ChooseGroupBuffType(std::int32_t r, const std::function<std::int32_t(std::int32_t)>& roll2, bool speedOpen,
                                      bool bulletOpen, bool damageOpen, GateRates w) {
  using T = AddBulletBuffType;
  const int open = int{speedOpen} + int{bulletOpen} + int{damageOpen};
  if (open == 1) return speedOpen ? T::BulletSpeed : bulletOpen ? T::BulletCount : T::BulletDamage;
  if (open == 0) return T::BulletDamage;
  // The roll r runs through the weights added up in turn. With damage 40, speed 30, bullet 20 and
  // tower 10, a roll of 75 lies above 70 and within 90, so it gives BulletCount. A roll beyond the
  // total falls back to damage.
  if (open == 3) {
    if (r <= w.damage) return T::BulletDamage;
    if (r <= w.damage + w.speed) return T::BulletSpeed;
    if (r <= w.damage + w.speed + w.bullet) return T::BulletCount;
    if (r <= w.damage + w.speed + w.bullet + w.tower) return T::BulletTower;
    return T::BulletDamage;
  }
  // With two open, a new roll covers only their weights and the tower's, so the closed value can't
  // come up. In the same example with speed closed the roll runs to 70, and 55 lies within 40 +
  // 20: BulletCount.
  if (!speedOpen) {
    const std::int32_t r2 = roll2(w.bullet + w.damage + w.tower);
    return r2 <= w.damage ? T::BulletDamage : r2 <= w.damage + w.bullet ? T::BulletCount : T::BulletTower;
  }
  if (!bulletOpen) {
    const std::int32_t r2 = roll2(w.speed + w.damage + w.tower);
    return r2 <= w.damage ? T::BulletDamage : r2 <= w.damage + w.speed ? T::BulletSpeed : T::BulletTower;
  }
  const std::int32_t r2 = roll2(w.bullet + w.speed + w.tower);
  return r2 <= w.bullet ? T::BulletCount : r2 <= w.bullet + w.speed ? T::BulletSpeed : T::BulletTower;
}

AddBulletBuffType Snake37MovePanel::GetGroupBuffType() const {
  const MiniGame37Helper& h = S();
  const std::int32_t r = MiniGameRandom::Range(0, 101);
  // The added 1 lets the second roll reach the sum of the weights itself.
  return ChooseGroupBuffType(r, [](std::int32_t max) { return MiniGameRandom::Range(0, max + 1); },
                             h.attackCDExtraSpeed < h.maxSpeedUpValue, h.bulletCount < h.bulletLimittCount,
                             h.damage < h.maxAttackUpValue,
                             {h.speedUpRate, h.bulletAddRate, h.levelUpAddAttackRate, h.towerRate});
}

void Snake37MovePanel::RemoveSuns(std::int32_t id) {
  auto& list = S().sunList;
  // Walking backwards lets an entry be erased without skipping the next one; the copied pointer
  // keeps the item alive until Dispose.
  for (std::size_t i = list.size(); i-- > 0;) {
    const auto item = list[i];
    if (!item || item->nId != id) continue;
    RemoveChild(item.get());
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    item->Dispose();
  }
}

// Adds at most one segment per call: the head first, then groups numbered from 1 with segment
// indexes 0 to 2. Without a path nothing is built.
void Snake37MovePanel::CreateStep() {
  if (!_buildData || !_buildData->snakePath()) return;
  MiniGame37Helper& h = S();
  std::shared_ptr<Snake37Part> part;
  if (_snakeParts.empty()) {
    part = std::dynamic_pointer_cast<Snake37Part>(MakePart(HeadItem()));
    if (!part) return;
    part->value = 0;
    h.monsterList.push_back(part);
    // Index 1 makes the head act as a middle segment, with its own explosion.
    part->partCount = 1;
    part->nGroup = _group;
    part->InitMonsterHp();
    if (auto label = MakeLabel()) {
      _hpDic[_group] = label;
      AddChild(label);
    }
    _groupCount = 0;
    _group = 1;
  } else {
    if (_groupCount > 2) {
      _groupCount = 0;
      ++_group;
    }
    const float tail = _snakeParts.back()->value;
    // The next segment waits until the last one has reached the start of the path, then joins one
    // interval behind it. A group change made just above survives this return, since the count is
    // already back at 0.
    if (tail < 0) return;
    part = std::dynamic_pointer_cast<Snake37Part>(MakePart(PartItem(_group)));
    if (!part) return;
    part->value = tail - Interval();
    part->nGroup = _group;
    part->partCount = _groupCount;
    const auto record = [this](std::int32_t g) {
      const auto it = hpRecord.find(g);
      return it == hpRecord.end() ? 0 : it->second;
    };
    // Hit points go by pairs: an odd group sets them and the even group after it copies them. The
    // first segment carries the bulk and the other two 1 each, so hpRecord keeps the group's
    // total, the bulk plus 2. If groups 1 and 3 start from 10 and 20, group 1 records 12, group 2
    // gets 10 again, and group 3 gets 20 + 12 - 2 = 30 and records 32.
    if (_group % 2 == 1) {
      part->SetDiffColor(true);
      if (part->partCount == 0) {
        part->InitMonsterHp();
        // On top of the pair before: table numbers, held at the int's ends.
        using core::ServerNumber;
        if (_group > 2) part->_curHp = ServerNumber::HeldSum(part->_curHp, ServerNumber::HeldDifference(record(_group - 2), 2));
        hpRecord[_group] = ServerNumber::HeldSum(part->_curHp, 2);
      } else {
        part->_curHp = 1;
      }
    } else {
      part->SetDiffColor(false);
      part->_curHp = part->partCount == 0 ? record(_group - 1) - 2 : 1;
    }
    part->isTreasure = CheckGroupIsTreasure(_group, part->partCount);
    if (part->isTreasure) {
      part->addBuff = GetGroupBuffType();
      part->InitPartTreasure();
    } else if (part->partCount == 1) {
      // An ordinary group gets one label, made with its middle segment.
      if (auto label = MakeLabel()) {
        _hpDic[_group] = label;
        AddChild(label);
      }
    }
    ++_groupCount;
    h.monsterList.push_back(part);
  }
  Insert(part);
}

// Must run before the panel is created from its package: the casts in ConstructFromResource and
// CreateStep find the gates and segments only when the toolkit builds them as these classes.
void RegisterMiniGame37Items() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame37/SnakeMovePanel", [] { return std::make_shared<Snake37MovePanel>(); });
  // Head and body share one class, as CreateStep casts both to Snake37Part.
  for (const char* item : {"SnakeHead", "SnakePart"})
    UIObjectFactory::SetPackageItemExtension(std::string("ui://MiniGame37/") + item,
                                             [] { return std::make_shared<Snake37Part>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame37/SnakeHp", [] { return std::make_shared<SnakeHp>(); });
  for (const char* item : {"Unit_sun", "Unit_Treasure"})
    UIObjectFactory::SetPackageItemExtension(std::string("ui://MiniGame37/") + item,
                                             [] { return std::make_shared<Snake37Treasure>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame37/Unit_kapai", [] { return std::make_shared<BulletAddBuff>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame37/Unit_portal", [] { return std::make_shared<BulletChangeBuff>(); });
}

}  // namespace minigame
