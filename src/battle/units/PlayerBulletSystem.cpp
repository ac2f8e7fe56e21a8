#include "battle/units/PlayerBulletSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "battle/core/BattleWorld.h"
#include "battle/core/Processes.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/MoveHelper.h"
#include "battle/units/PlayerBulletScan.h"
#include "battle/units/UnitRules.h"
#include "battle/units/UnitServices.h"

namespace battle {

namespace detail_PlayerBulletSystem {
inline bool Touches(const Actor& bullet, const Actor& enemy) {
  return bullet_scan::Touches(bullet_scan::Shape(bullet.body), enemy.body);
}

inline bullet_scan::Bodies BodiesOf(const NpcEntity* raw) { return {&raw->actor.body, sizeof(NpcEntity)}; }
}  // namespace detail_PlayerBulletSystem

PlayerBulletSystem::PlayerBulletSystem(BattleWorld& world) : world_(&world), enemyStride_(sizeof(NpcEntity)) {}

bool PlayerBulletSystem::ProcessCheckHitCD(BulletEntity& bullet, float deltaTime) {
  if (bullet.interval <= 0) return true;
  if (bullet.timeIntv > 0) {
    bullet.timeIntv -= deltaTime;
    if (bullet.timeIntv > 0) return false;
  }
  bullet.timeIntv = 0;
  return true;
}

bool PlayerBulletSystem::TryHit(BulletEntity& bullet, core::RefStructList<NpcEntity>& enemyList, int i, bool& any) {
  Actor& enemy = enemyList.GetRawBuffer()[i].actor;
  if (UnitRules::StatusOf(enemy, config::StatusTag::Dead) > 0 || UnitRules::StatusOf(enemy, config::StatusTag::NpcOnly) > 0 ||
      enemy.hp.val <= 0) {
    return false;
  }
  if (!HasFlag(bullet.tags, config::BulletTag::HitAll)) {
    if (!HasFlag(bullet.tags, config::BulletTag::Air) && enemy.IsAir()) return false;
    if (HasFlag(bullet.tags, config::BulletTag::CustomHit) && !bullet.processList.empty()) {
      bool hit = false;
      for (BulletProcess* p : bullet.processList) {
        auto* custom = dynamic_cast<IBulletCustomHit*>(p);
        if (custom && custom->CheckHit(bullet, enemy)) {
          hit = true;
          break;
        }
      }
      if (!hit) return false;
    } else if (HasFlag(bullet.tags, config::BulletTag::CustomHit)) {
      return false;
    } else if (!detail_PlayerBulletSystem::Touches(bullet.actor, enemy)) {
      return false;
    }
  }
  any = true;
  if (enemy.status.Get(config::StatusTag::NoBulletHit) <= 0) bullet.hitCount += 1;
  // A hit may add bullets and move the list: the record is found again after each call.
  const UID uid = bullet.uid;
  BulletEntity* b = &bullet;
  for (std::size_t k = 0; k < b->processList.size(); ++k) {
    BulletProcess* p = b->processList[k];
    if (!p || i >= enemyList.Count()) continue;
    p->OnHit(*b, enemyList.Ref(i).actor);
    b = &UnitRules::BulletAgain(*world_, bullet, uid);
  }
  UnitRules::PlaySound(*world_, b->hitSfx);
  if (!HasFlag(b->tags, config::BulletTag::MultiHit)) return true;
  return b->hitMax > 0 && b->hitCount >= b->hitMax;
}

void PlayerBulletSystem::BuildEnemyGrid() {
  auto& enemies = world_->enemyList;
  const int n = enemies.Count();
  gridCount_ = n;
  maxExtent_ = 0;
  if (n == 0) return;
  // The grid spans the field; enemies off it share the edge cells.
  const platform::Vector2 size = world_->map.mapSize;
  const float w = size.x > 0 ? size.x : 40.0f;
  const float h = size.y > 0 ? size.y : 80.0f;
  const float minX = -w / 2;
  const float minY = -h / 2;
  const int gridW = std::clamp(static_cast<int>(w / gridCell_) + 1, 1, 64);
  const int gridH = std::clamp(static_cast<int>(h / gridCell_) + 1, 1, 64);
  // The cells held from the last build are brought up to date when they are
  // for as many enemies on the same grid; else every cell is made again.
  const bool keep = heldCount_ == n && gridMinX_ == minX && gridMinY_ == minY && gridW_ == gridW && gridH_ == gridH;
  gridMinX_ = minX;
  gridMinY_ = minY;
  gridW_ = gridW;
  gridH_ = gridH;
  for (int k = 0; k < 4; ++k) {
    rangeCorner_[k] = k < 2 ? minX : minY;
    rangeScale_[k] = invCell_;
    rangeLast_[k] = static_cast<std::int16_t>((k < 2 ? gridW : gridH) - 1);
  }
  heldCount_ = n;
  cellOf_.resize(static_cast<std::size_t>(n));
  moved_.resize(static_cast<std::size_t>(n));
  movedFrom_.resize(static_cast<std::size_t>(n));
  int* cellOf = cellOf_.data();
  int* moved = moved_.data();
  int* movedFrom = movedFrom_.data();
  // One pass over the records: each enemy's cell, and the enemies whose cell
  // changed (an enemy walking at the wall changes cell every few hundred steps).
  const bullet_scan::CellGrid grid{minX, minY, invCell_, gridW, gridH};
  float maxExtent = 0;
  const int movedCount = bullet_scan::ScanCells(detail_PlayerBulletSystem::BodiesOf(enemies.GetRawBuffer()), n, grid, cellOf,
                                                moved, movedFrom, maxExtent);
  maxExtent_ = maxExtent;
  // A query touches at most every enemy: room for all, so that queries never allocate.
  touching_.resize(static_cast<std::size_t>(n));
  candidates_.reserve(static_cast<std::size_t>(n));
  candidates_.clear();
  candidateBits_.assign((static_cast<std::size_t>(n) + 63) / 64, 0);
  // The cells' lists are sets: the queries list their candidates in enemy
  // order whatever the order inside a cell, so moving a few enemies between
  // held cells gives the same answers as making every cell again.
  if (keep && movedCount <= n / 8) {
    for (int k = 0; k < movedCount; ++k) MoveInGrid(moved[k], movedFrom[k], cellOf[moved[k]]);
    return;
  }
  const int cells = gridW * gridH;
  // Counts per cell (cellStart_[c] counts cell c), then running totals that
  // the fill below counts down to each cell's start.
  cellStart_.assign(static_cast<std::size_t>(cells) + 1, 0);
  int* cellStart = cellStart_.data();
  for (int i = 0; i < n; ++i) cellStart[cellOf[i]] += 1;
  for (int c = 1; c < cells; ++c) cellStart[c] += cellStart[c - 1];
  cellStart[cells] = n;
  cellItems_.resize(static_cast<std::size_t>(n));
  int* items = cellItems_.data();
  // From the last enemy down: each cell's total counts down to its start, and
  // its enemies come out ascending.
  for (int i = n - 1; i >= 0; --i) items[--cellStart[cellOf[i]]] = i;
}

void PlayerBulletSystem::MoveInGrid(int enemy, int from, int to) {
  int* start = cellStart_.data();
  int* items = cellItems_.data();
  int p = start[from];
  while (items[p] != enemy) ++p;
  if (from < to) {
    // To the last slot of its cell; then each cell up to `to` takes the slot
    // in front of it (the enemy becomes its first) and, short of `to`, swaps
    // the enemy to its last slot.
    std::swap(items[p], items[start[from + 1] - 1]);
    for (int c = from + 1;; ++c) {
      start[c] -= 1;
      if (c == to) break;
      std::swap(items[start[c]], items[start[c + 1] - 1]);
    }
  } else {
    // The same downwards: to the first slot, and each cell down to `to` takes
    // the slot behind it (the enemy becomes its last).
    std::swap(items[p], items[start[from]]);
    for (int c = from;; --c) {
      start[c] += 1;
      if (c - 1 == to) break;
      std::swap(items[start[c] - 1], items[start[c - 1]]);
    }
  }
}

// Inline: it is taken once or twice for every bullet of every step.
inline void PlayerBulletSystem::CellRange(float x, float y, float halfWidth, float halfHeight, int& x0, int& x1, int& y0,
                                          int& y1) const {
  // Truncation equals the floor here, as in the build: a negative offset
  // truncates to 0 or below and clamps to cell 0 either way.
#if defined(__SSE2__)
  // The four at once, as the build's cells: x + -r is x - r exactly; the
  // grid's corner, scale and last cells are laid out for it at the build.
  const __m128 reach = _mm_add_ps(_mm_setr_ps(halfWidth, halfWidth, halfHeight, halfHeight), _mm_set1_ps(maxExtent_));
  const __m128 ends = _mm_add_ps(_mm_setr_ps(x, x, y, y), _mm_xor_ps(reach, _mm_setr_ps(-0.0f, 0.0f, -0.0f, 0.0f)));
  const __m128 offsets = _mm_sub_ps(ends, _mm_load_ps(rangeCorner_));
  const __m128i c = _mm_cvttps_epi32(_mm_mul_ps(offsets, _mm_load_ps(rangeScale_)));
  const __m128i clamped = _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(c, c), _mm_setzero_si128()),
                                        _mm_load_si128(reinterpret_cast<const __m128i*>(rangeLast_)));
  x0 = _mm_extract_epi16(clamped, 0);
  x1 = _mm_extract_epi16(clamped, 1);
  y0 = _mm_extract_epi16(clamped, 2);
  y1 = _mm_extract_epi16(clamped, 3);
#else
  const float rx = halfWidth + maxExtent_;
  const float ry = halfHeight + maxExtent_;
  const float inv = invCell_;
  x0 = std::clamp(bullet_scan::Truncate((x - rx - gridMinX_) * inv), 0, gridW_ - 1);
  x1 = std::clamp(bullet_scan::Truncate((x + rx - gridMinX_) * inv), 0, gridW_ - 1);
  y0 = std::clamp(bullet_scan::Truncate((y - ry - gridMinY_) * inv), 0, gridH_ - 1);
  y1 = std::clamp(bullet_scan::Truncate((y + ry - gridMinY_) * inv), 0, gridH_ - 1);
#endif
}

void PlayerBulletSystem::GridCandidates(float x, float y, float halfWidth, float halfHeight) {
  candidates_.clear();
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  CellRange(x, y, halfWidth, halfHeight, x0, x1, y0, y1);
  // The candidates are listed in enemy order: marked in a bit set, then read
  // back word by word (cheaper than sorting the cells' lists together).
  std::size_t lo = candidateBits_.size();
  std::size_t hi = 0;
  // The cells x0 to x1 of a row follow one another, and so do their enemies.
  const int* cellStart = cellStart_.data();
  const int* cellItems = cellItems_.data();
  std::uint64_t* bitWords = candidateBits_.data();
  for (int cy = y0; cy <= y1; ++cy) {
    const int row = cy * gridW_;
    const int end = cellStart[row + x1 + 1];
    for (int k = cellStart[row + x0]; k < end; ++k) {
      const auto i = static_cast<std::size_t>(cellItems[k]);
      const std::size_t word = i >> 6;
      bitWords[word] |= std::uint64_t{1} << (i & 63);
      lo = std::min(lo, word);
      hi = std::max(hi, word);
    }
  }
  for (std::size_t word = lo; word <= hi && word < candidateBits_.size(); ++word) {
    std::uint64_t bits = candidateBits_[word];
    candidateBits_[word] = 0;
    while (bits != 0) {
      candidates_.push_back(static_cast<int>(word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))));
      bits &= bits - 1;
    }
  }
}

// Inline in its one caller, the hit test of every bullet of every step.
[[gnu::always_inline]] inline void PlayerBulletSystem::HitFromGrid(BulletEntity& bullet,
                                                                   core::RefStructList<NpcEntity>& enemyList, bool& any) {
  const UID uid = bullet.uid;
  const Body& b = bullet.actor.body;
  const float x = b.pos.x;
  const float y = b.pos.y;
  const float halfWidth = b.radius;
  const float halfHeight = b.GetHalfHeight();
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  CellRange(x, y, halfWidth, halfHeight, x0, x1, y0, y1);
  // Until the first hit a try changes nothing, and an enemy the bullet does
  // not touch is never hit: so the touching ones are found first (a plain
  // shape test, no try), then tried in list order.
  // The stride from the member: a multiply by it is one instruction for each
  // candidate, where the constant record size is spelled out in shifts and adds.
  const bullet_scan::Bodies bodies{&enemyList.GetRawBuffer()->actor.body, enemyStride_};
  const bullet_scan::Shape shape(b);
  const int* cellStart = cellStart_.data();
  const int* cellItems = cellItems_.data();
  const int gridW = gridW_;
  // The list has room for every enemy (the build sized it), a candidate is listed once.
  int* touching = touching_.data();
  int count = 0;
  // The cells x0 to x1 of a row follow one another, and so do their enemies:
  // each row is the run from its cell x0's start to the start after its x1.
  // A negative reach (a negative radius) may give no rows at all.
  const int span = x1 - x0 + 1;
  const int* first = cellStart + y0 * gridW + x0;
  for (int r = 0, rows = y1 - y0 + 1; r < rows; ++r) {
    const int* row = first + r * gridW;
    count = bullet_scan::Touching(bodies, cellItems, row[0], row[span], shape, touching, count);
  }
  if (count == 0) return;
  // Tried in list order. The first try usually ends the test, so the least
  // is picked out for it alone; only when it misses are the rest sorted (once:
  // picking the least again for every miss would be quadratic).
  int least = 0;
  for (int u = 1; u < count; ++u) least = touching[u] < touching[least] ? u : least;
  std::swap(touching[0], touching[least]);
  for (int t = 0; t < count; ++t) {
    if (t == 1) std::sort(touching + 1, touching + count);
    const int i = touching[t];
    if (TryHit(bullet, enemyList, i, any)) return;
    if (!any) continue;
    // The hit may have moved the bullet list: the record as it stands now.
    BulletEntity* current = &UnitRules::BulletAgain(*world_, bullet, uid);
    // A hit ran the bullet's processes, which may have changed any enemy: the
    // rest of the walk tries every candidate after this one, as it stands now.
    GridCandidates(x, y, halfWidth, halfHeight);
    for (const int j : candidates_) {
      if (j <= i) continue;
      if (j >= enemyList.Count()) break;
      bool hit = false;
      const bool ends = TryHit(*current, enemyList, j, hit);
      if (!hit) continue;
      current = &UnitRules::BulletAgain(*world_, bullet, uid);
      if (ends) break;
    }
    return;
  }
}

bool PlayerBulletSystem::CheckHit(BulletEntity& bullet, core::RefStructList<NpcEntity>& enemyList) {
  const UID uid = bullet.uid;
  const bool noHit = HasFlag(bullet.tags, config::BulletTag::NoHit);
  bool any = false;
  if (!noHit) {
    // Shape-tested bullets against the world's enemies look only at the enemies
    // whose grid cell can touch them, still in list order.
    const bool shapeTest =
        !HasFlag(bullet.tags, config::BulletTag::HitAll) && !HasFlag(bullet.tags, config::BulletTag::CustomHit);
    if (shapeTest && &enemyList == &world_->enemyList && gridCount_ == enemyList.Count()) {
      if (gridCount_ > 0) HitFromGrid(bullet, enemyList, any);
    } else {
      BulletEntity* current = &bullet;
      for (int i = 0; i < enemyList.Count(); ++i) {
        bool hit = false;
        const bool ends = TryHit(*current, enemyList, i, hit);
        if (!hit) continue;
        any = true;
        // The hit may have moved the bullet list: the record as it stands now.
        current = &UnitRules::BulletAgain(*world_, bullet, uid);
        if (ends) break;
      }
    }
  }
  // A hit may have moved the bullet list: the record as it stands now.
  BulletEntity& b = any ? UnitRules::BulletAgain(*world_, bullet, uid) : bullet;
  if (any && b.interval > 0) b.timeIntv += b.interval;
  if (!noHit && b.hitMax >= 1 && b.hitCount >= b.hitMax) UnitRules::MarkDead(b.actor);
  return any;
}

bool PlayerBulletSystem::CheckBlock(BulletEntity& bullet, core::RefStructList<BulletEntity>& enemyBulletList) {
  bool any = false;
  const Body& own = bullet.actor.body;
  for (int i = 0; i < enemyBulletList.Count(); ++i) {
    Actor& other = enemyBulletList.Ref(i).actor;
    if (other.status.IsDead() || !(other.body.mass < own.mass)) continue;
    const float r = other.body.radius + own.radius;
    if ((other.body.pos - own.pos).SqrMagnitude() <= r * r) {
      UnitRules::MarkDead(other);
      any = true;
    }
  }
  return any;
}

bool PlayerBulletSystem::StepBullet(int index, float dt, const UnitServices& services) {
  BattleWorld& world = *world_;
  auto& bullets = world.heroBulletList;
  // The bullet's record, read again after every call out of the step: a process or a hit
  // may add bullets and so move the list's storage. Its one caller steps the bullets below
  // the list's count (a checked Ref divides by the record size).
  const auto at = [&bullets, index]() -> BulletEntity& { return bullets.GetRawBuffer()[index]; };
  BulletEntity* bullet = &at();
  ModelHelper::SetModelHide(world, bullet->actor, UnitRules::VfxLordHides(world, bullet->caster));
  if (UnitRules::LordBlocks(world, bullet->caster)) return true;
  float d = dt;
  if (bullet->precast > 0) {
    bullet->time += dt;
    if (bullet->precast > bullet->time) return true;
    d = bullet->time - bullet->precast;
    bullet->precast = 0;
    bullet->time = 0;
    UnitRules::StartBullet(world, *bullet, true);
    bullet = &at();
  }
  if (bullet->duration >= 0 && !HasFlag(bullet->tags, config::BulletTag::StopTime)) {
    bullet->time += d;
    if (bullet->duration <= bullet->time) UnitRules::MarkDead(bullet->actor);
  }
  if (services.UpdateBulletPath) {
    services.UpdateBulletPath(world, *bullet, bullet->time, d);
    bullet = &at();
  }
  // By position: the list of the record as it stands after each call.
  const auto eachProcess = [&](auto&& call) {
    for (std::size_t k = 0; k < bullet->processList.size(); ++k) {
      if (BulletProcess* p = bullet->processList[k]) {
        call(*p, *bullet);
        bullet = &at();
      }
    }
  };
  eachProcess([d](BulletProcess& p, BulletEntity& b) { p.OnUpdate(b, d); });
  if (!bullet->actor.status.IsDead()) {
    const bool ready = ProcessCheckHitCD(*bullet, d);
    if (ready && bullet->interval > 0 && HasFlag(bullet->tags, config::BulletTag::Interval)) {
      eachProcess([](BulletProcess& p, BulletEntity& b) { p.OnInterval(b); });
      bullet->timeIntv += bullet->interval;
    } else if (ready && !HasFlag(bullet->tags, config::BulletTag::NoHit)) {
      CheckHit(*bullet, world.enemyList);
      bullet = &at();
    }
    if (HasFlag(bullet->tags, config::BulletTag::Block)) CheckBlock(*bullet, world.enemyBulletList);
  }
  if (bullet->actor.status.IsDead()) {
    if (bullet->interval > 0 && HasFlag(bullet->tags, config::BulletTag::Interval) && ProcessCheckHitCD(*bullet, d)) {
      eachProcess([](BulletProcess& p, BulletEntity& b) { p.OnInterval(b); });
    }
    eachProcess([](BulletProcess& p, BulletEntity& b) { p.OnDead(b); });
    if (bullets.Ref(index).actor.status.IsDead()) {
      bullets.RemoveAt(index);
      return false;
    }
    return true;
  }
  Actor& actor = bullet->actor;
  MoveHelper::SetBulletTrace(world, *bullet, bullet->trace);
  MoveHelper::SetFollowStatus(world, actor, actor.followStatus);
  const bool follows = MoveHelper::SetFollow(world, actor, actor.follow);
  const bool redirected = MoveHelper::SetRedirect(world, actor, actor.redirect);
  if (!follows && !redirected) {
    MoveHelper::SetMoveAround(world, actor, actor.moveAround, dt);
    MoveHelper::SetMoveTo(world, actor, actor.moveTo);
    MoveHelper::Forward(d, actor.body, actor.move);
    if (bullet->rotation != 0) {
      if (bullet->rotation < MoveHelper::kFaceMovement) {
        actor.body.rotation = MoveHelper::GetRotation(actor.move.dir);
      } else {
        actor.body.rotation -= bullet->rotation * d;
      }
    }
    MoveHelper::Accelerate(d, actor.move);
  }
  ModelHelper::Sync(world, actor, true);
  return true;
}

void PlayerBulletSystem::OnFixedUpdate(float deltaTime) {
  gridCount_ = -1;
  if (world_->heroBulletList.Count() > 0) BuildEnemyGrid();
  auto& bullets = world_->heroBulletList;
  // The installed services are one object for the process: looked up once a step.
  const UnitServices& services = UnitServices::Installed();
  for (int i = 0; i < bullets.Count();) {
    // A removed bullet's slot now holds the list's last one, handled next.
    if (StepBullet(i, deltaTime, services)) ++i;
  }
}

void PlayerBuffSystem::OnUpdate(float deltaTime) {
  BattleWorld& world = *world_;
  const bool noTimeLord = TimeLordHelper::IsNull(world.timeLord);
  const bool noVfxLord = VfxLordHelper::IsNull(world.vfxLord);
  UnitRules::TickBuffs(world, world.player().actor, deltaTime, true, true);
  UnitRules::TickBuffs(world, world.dummyActor, deltaTime, true, true);
  for (int i = 0; i < world.heroList.Count(); ++i) {
    HeroEntity& hero = world.heroList.Ref(i);
    const bool runAll = !UnitRules::LordBlocks(world, hero.uid);
    UnitRules::TickBuffs(world, hero.actor, deltaTime, runAll, noVfxLord);
  }
  for (int i = 0; i < world.petList.Count(); ++i) {
    UnitRules::TickBuffs(world, world.petList.Ref(i).actor, deltaTime, noTimeLord, noVfxLord);
  }
  for (int i = 0; i < world.heroBulletList.Count(); ++i) {
    BulletEntity& bullet = world.heroBulletList.GetRawBuffer()[i];  // in range by the loop's test
    const bool runAll = !UnitRules::LordBlocks(world, bullet.caster);
    UnitRules::TickBuffs(world, bullet.actor, deltaTime, runAll, !UnitRules::VfxLordHides(world, bullet.caster));
  }
}

}  // namespace battle
