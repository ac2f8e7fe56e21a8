/*
 * Drives a mine through its per-frame step: while in the air it is placed by elapsed real time,
 * and on the landing step it reads its skill's flags, restarts its lifetime and links to its
 * neighbours. From then on each step tests the segments against the beams it owns. A link is
 * recorded as an entry in connectedMines, laserConnections and laserLines, plus one count on a
 * port at each end, so making and removing a link must touch them all. DestroyMine undoes this in
 * a fixed order, while the dying mine can still be reached through the weak pointers of the
 * others.
 */
#include "minigame/mg75/MiniGame75Bullet6.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/MiniGame75Skills.h"
#include "minigame/mg75/Snake75Chain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"

namespace minigame {

namespace detail_MiniGame75Bullet6 {

// Switches both the loader and the effect object wrapped in it. A null or disposed loader is
// accepted, because ports are counted even before their loaders have been looked up.
void ShowPort(platform::GLoader3D* loader, bool on) {
  if (!loader || loader->IsDisposed()) return;
  loader->SetVisible(on);
  if (platform::GameObject* effect = loader->WrapTarget()) effect->SetActive(on);
}

}  // namespace detail_MiniGame75Bullet6

void MiniGame75Bullet6::ConstructFromResource() { _color = GetController("color"); }

// Prefers the weak reference set from outside and looks the skill up by BaseSkillId only when that
// has expired. The raw pointer is not owned by the caller, and it is null when the found skill is
// of another class.
MiniGame75Skill6* MiniGame75Bullet6::Skill() const {
  if (auto s = cachedSkill6.lock()) return s.get();
  return dynamic_cast<MiniGame75Skill6*>(OwnerSkill());
}

// Position and Speed must be set before this call, since both are read here to fix the flight.
// From (400, 1800) to (400, 500) at speed 4000 the distance is 1300, so the flight lasts 0.325 s.
void MiniGame75Bullet6::SetTargetPosition(platform::Vector2 target) {
  targetPosition = target;
  startPosition = PosOf(*this);
  flyStartTime = platform::Time::RealtimeSinceStartup();
  if (Speed <= 0) {
    core::Log::Error("[MiniGame75] a mine of speed 0 cannot be thrown: it is taken away");
    DestroyMine();
    return;
  }
  flyDuration = platform::Vector2::Distance(startPosition, target) / Speed;
  _isFlying = true;
  hasLanded = false;
}

void MiniGame75Bullet6::SetSpecialSkillAction(std::function<void()> action) {
  if (action) specialSkillAction.push_back(std::move(action));
}

// The multiplier restarts at 1, so a second activation would throw away the growth gained so far.
void MiniGame75Bullet6::ActivateRedLaser() {
  isRedLaserActive = true;
  damageMultiplier = 1;
  SetRed();
}

// Page 1 is selected only if the controller has it; a graphic without a second page keeps its look
// while the damage still grows.
void MiniGame75Bullet6::SetRed() {
  if (_color && _color->PageCount() > 1) _color->SetSelectedIndex(1);
}

// Runs at landing, so a skill flag switched on while the mine is in the air still takes effect.
void MiniGame75Bullet6::CheckAndSetExplosiveProperty() {
  if (MiniGame75Skill6* s = Skill(); s && s->isExplosiveSkillActivated) SetExplosiveProperty();
}

void MiniGame75Bullet6::CheckAndSetRedProperty() {
  if (MiniGame75Skill6* s = Skill(); s && s->isRed) ActivateRedLaser();
}

void MiniGame75Bullet6::UpdateBullet() {
  // The end below lets go of the mine: it lives to the end of the step.
  const auto self = shared_from_this();
  // An expired mine ends before it can deal another round of beam damage. The hasLanded test is
  // needed because CreateTime gets its landing value only in UpdateFlying.
  if (hasLanded && ShouldDestroyByTime()) {
    DestroyMine();
    return;
  }
  if (_isFlying) {
    CachePortPositions();
    UpdateFlying();
  } else {
    UpdateLaserDamage();
  }
  if (!checkSpecialSkill) {
    // Either of the two lowest bits of SpecialSkill lets the hooks run. They are walked in a copy,
    // so a hook may add another without breaking the loop.
    if ((SpecialSkill & 3) != 0)
      for (const auto& action : std::vector(specialSkillAction)) action();
    // Set even when the bits were clear, so hooks added after the first step are not run.
    checkSpecialSkill = true;
  }
  // Tested again because time has passed and the hooks may have changed the lifetime during this
  // step.
  if (hasLanded && ShouldDestroyByTime()) DestroyMine();
}

// Looks up the children "port1" to "port4" and stores them at indexes 0 to 3. A missing port falls
// back to the mine's own position, so port numbers stay usable with an incomplete graphic.
void MiniGame75Bullet6::CachePortPositions() {
  for (std::int32_t n = 1; n <= PORT_COUNT; ++n) {
    auto* loader = dynamic_cast<platform::GLoader3D*>(GetChild("port" + std::to_string(n)));
    const auto i = static_cast<std::size_t>(n - 1);
    _portLoaders[i] = loader;
    // The mine lies on the play field itself: its coordinates plus the port's are the field's.
    cachedPortPositions[i] = loader ? platform::Vector2{X() + loader->X(), Y() + loader->Y()} : PosOf(*this);
    // Brings the display in line with the counts, which may have been raised while the loader was
    // still unknown.
    detail_MiniGame75Bullet6::ShowPort(loader, _portConnectionCounts[i] >= 1);
  }
  portPositionsCached = true;
}

// Progress comes from the clock and not from summed frame steps, so a slow frame cannot carry the
// mine past its target. Halfway from (400, 1800) to (400, 500), k is 0.5 and the mine stands at
// (400, 1150). A throw onto its own spot has duration 0 and lands at once, without a division by
// zero.
void MiniGame75Bullet6::UpdateFlying() {
  const float t = flyDuration > 0 ? (platform::Time::RealtimeSinceStartup() - flyStartTime) / flyDuration : 1.0f;
  if (t < 1) {
    const float k = std::max(t, 0.0f);
    SetXY(startPosition.x + (targetPosition.x - startPosition.x) * k, startPosition.y + (targetPosition.y - startPosition.y) * k);
    return;
  }
  SetXY(targetPosition.x, targetPosition.y);
  // Must be cleared before ConnectToNearestMines below, which returns at once for a flying mine
  // and also skips flying mines as targets.
  _isFlying = false;
  hasLanded = true;
  CheckAndSetExplosiveProperty();
  CheckAndSetRedProperty();
  // Restarts the lifetime clock, so the time spent in the air is not taken off it.
  CreateTime = platform::Time::RealtimeSinceStartup();
  ConnectToNearestMines();
}

// Takes the port number from 1 to 4, not the array index; other numbers give the mine's own
// position. The cache is filled here only if it is still empty.
platform::Vector2 MiniGame75Bullet6::GetPortWorldPosition(std::int32_t portIndex) {
  if (portIndex < 1 || portIndex > PORT_COUNT) return PosOf(*this);
  if (!portPositionsCached) CachePortPositions();
  return cachedPortPositions[static_cast<std::size_t>(portIndex - 1)];
}

// Compares all 16 port pairs. The start side of the result belongs to this mine and the end side
// to targetMine, an order that the port counting relies on.
PortConnection MiniGame75Bullet6::GetBestPortConnection(MiniGame75Bullet6& targetMine) {
  PortConnection best;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::int32_t i = 1; i <= PORT_COUNT; ++i) {
    for (std::int32_t j = 1; j <= PORT_COUNT; ++j) {
      const platform::Vector2 a = GetPortWorldPosition(i), b = targetMine.GetPortWorldPosition(j);
      const float d = platform::Vector2::Distance(a, b);
      // The strict comparison keeps the first of equal pairs, so ties go to the lowest port
      // numbers.
      if (d < bestDistance) {
        bestDistance = d;
        best = {a, b, i, j};
      }
    }
  }
  return best;
}

// Links are made only from the newly landed mine outward. The limit of three applies to the beams
// it creates, so an older mine can be the target of further beams later.
void MiniGame75Bullet6::ConnectToNearestMines() {
  MiniGame75Skill6* skill = Skill();
  if (!skill || _isFlying) return;
  // The scratch list is shared by all mines, so leftovers must go before it is filled.
  tempDistances.clear();
  for (const auto& b : skill->BulletList) {
    auto mine = std::dynamic_pointer_cast<MiniGame75Bullet6>(b);
    if (!mine || mine.get() == this || mine->IsDisposed() || mine->_isFlying) continue;
    tempDistances.push_back({mine, platform::Vector2::Distance(PosOf(*this), PosOf(*mine))});
  }
  std::sort(tempDistances.begin(), tempDistances.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  const std::size_t n = std::min<std::size_t>(3, tempDistances.size());
  const auto nearest = std::vector(tempDistances.begin(), tempDistances.begin() + static_cast<std::ptrdiff_t>(n));
  // The list is static and holds shared pointers: left filled, it would keep destroyed mines in
  // memory until the next landing.
  tempDistances.clear();
  for (const MineDistance& d : nearest) {
    const PortConnection c = GetBestPortConnection(*d.mine);
    laserConnections.emplace_back(d.mine, c);
    connectedMines.push_back(d.mine);
    CreateLaserLine(c.startPort, c.endPort, c.startPortIndex, c.endPortIndex, *d.mine);
  }
}

void MiniGame75Bullet6::CreateLaserLine(platform::Vector2 start, platform::Vector2 end, std::int32_t startPortIndex,
                                        std::int32_t endPortIndex, MiniGame75Bullet6& targetMine) {
  // The cast succeeds only if the beam class has been registered for this item, see
  // RegisterMiniGame75Mines.
  auto line = std::dynamic_pointer_cast<MiniGame75LaserLine>(
      platform::UIPackage::CreateObject(MiniGame75Helper::kPackage, "Unit_zidan6"));
  if (!line) {
    core::Log::Error("laserLine 为空");
    return;
  }
  UpdateLaserLine(*line, start, end);
  if (platform::GComponent* field = MiniGame75Helper::Get().resRoot) field->AddChild(line);
  laserLines.push_back(line);
  // Port numbers start at 1 and the count arrays at 0. Both ends are counted only once the beam
  // graphic exists.
  TurnOnPort(startPortIndex - 1);
  targetMine.TurnOnPort(endPortIndex - 1);
}

void MiniGame75Bullet6::UpdateLaserLine(MiniGame75LaserLine& laserLine, platform::Vector2 start, platform::Vector2 end) {
  laserLine.SetXY(start.x, start.y);
  // The angle is taken directly in field coordinates, without flipping y. A beam from (380, 500)
  // to (320, 500) gives atan2(0, -60), which is 180 degrees.
  laserLine.SetRotation(std::atan2(end.y - start.y, end.x - start.x) * 180.0f / 3.14159265358979f);
  auto* loader = dynamic_cast<platform::GLoader3D*>(laserLine.GetChild("loader"));
  if (!loader) return;
  const float length = platform::Vector2::Distance(start, end);
  // The callback holds the loader weakly, so it does nothing if the beam was disposed before the
  // effect is ready.
  std::weak_ptr<platform::GObject> weak = loader->weak_from_this();
  ui::UIHelper::LoadVFX(loader, loader->CustomData(), true, 0, [weak, length] {
    auto* l = dynamic_cast<platform::GLoader3D*>(weak.lock().get());
    platform::GameObject* effect = l && !l->IsDisposed() ? l->WrapTarget() : nullptr;
    if (!effect) return;
    platform::Transform& t = effect->GetTransform();
    platform::Vector3 s = t.LocalScale();
    // For a length of 60 the scale is about 5.1 and the shift below is 5.1 × 5.88 = 30. The shift
    // is always half the length, so the two constants must change together.
    s.x = length / 11.76f;
    t.SetLocalScale(s);
    t.SetLocalPosition({s.x * 5.88f, 0, 0});
    t.SetLocalRotation(platform::Quaternion::Identity());
  });
}

// Drops this mine's own beam toward targetMine, and does nothing if there is none. A beam running
// the other way belongs to targetMine and is left alone.
void MiniGame75Bullet6::RemoveConnectionTo(const MiniGame75Bullet6& targetMine) {
  std::ptrdiff_t index = -1;
  for (std::size_t i = connectedMines.size(); i-- > 0;)
    if (connectedMines[i].lock().get() == &targetMine) {
      index = static_cast<std::ptrdiff_t>(i);
      break;
    }
  if (index < 0) return;
  connectedMines.erase(connectedMines.begin() + index);
  // The same index addresses the beam graphic, because ConnectToNearestMines adds to both lists in
  // the same order.
  if (index < static_cast<std::ptrdiff_t>(laserLines.size())) {
    if (const auto line = laserLines[static_cast<std::size_t>(index)]) line->Dispose();
    laserLines.erase(laserLines.begin() + index);
  }
  // Walked from the back, so an erase does not shift entries still to be visited.
  for (std::size_t i = laserConnections.size(); i-- > 0;) {
    const LaserConnection& c = laserConnections[i];
    const auto target = c.targetMine.lock();
    if (target.get() != &targetMine) continue;
    TurnOffPort(c.startPortIndex - 1);
    if (!target->IsDisposed()) target->TurnOffPort(c.endPortIndex - 1);
    laserConnections.erase(laserConnections.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Several beams may end on one port, so it is counted: only the first beam lights it and only the
// last one to go darkens it. With two beams on a port, removing one lowers the count to 1 and the
// port stays lit.
void MiniGame75Bullet6::TurnOnPort(std::int32_t index) {
  if (index < 0 || index >= PORT_COUNT) return;
  auto& count = _portConnectionCounts[static_cast<std::size_t>(index)];
  if (count == 0) detail_MiniGame75Bullet6::ShowPort(_portLoaders[static_cast<std::size_t>(index)], true);
  ++count;
}

void MiniGame75Bullet6::TurnOffPort(std::int32_t index) {
  if (index < 0 || index >= PORT_COUNT) return;
  auto& count = _portConnectionCounts[static_cast<std::size_t>(index)];
  // The count never goes below zero, so switching off a port that is already dark is harmless.
  if (count < 1) return;
  if (--count == 0) detail_MiniGame75Bullet6::ShowPort(_portLoaders[static_cast<std::size_t>(index)], false);
}

// Drops the counts whatever their value, including those held for other mines' beams; DestroyMine
// therefore has the others remove their beams first.
void MiniGame75Bullet6::TurnOffAllPorts() {
  for (std::size_t i = 0; i < _portConnectionCounts.size(); ++i) {
    _portConnectionCounts[i] = 0;
    detail_MiniGame75Bullet6::ShowPort(_portLoaders[i], false);
  }
}

float MiniGame75Bullet6::PointToLineSegmentDistance(platform::Vector2 point, platform::Vector2 lineStart,
                                                    platform::Vector2 lineEnd) {
  const platform::Vector2 line = lineEnd - lineStart;
  const float len2 = line.SqrMagnitude();
  if (len2 <= 0) return platform::Vector2::Distance(point, lineStart);
  // The clamp keeps the nearest point on the segment itself. For the point (15, 0) and the segment
  // (0, 0) to (10, 0), t is 150 / 100 = 1.5, cut to 1, which gives a distance of 5 from the end.
  const float t = std::clamp(platform::Vector2::Dot(point - lineStart, line) / len2, 0.0f, 1.0f);
  return platform::Vector2::Distance(point, {lineStart.x + line.x * t, lineStart.y + line.y * t});
}

bool MiniGame75Bullet6::CheckLaserCollision(platform::Vector2 laserStart, platform::Vector2 laserEnd,
                                            const platform::GObject& part) {
  return PointToLineSegmentDistance(PosOf(part), laserStart, laserEnd) <= LASER_REACH;
}

// The part is ignored: one timestamp serves the whole mine. With an interval of 0.5 s, a hit on
// one segment blocks all other segments and beams of this mine for 0.5 s; with 0, every test
// passes.
bool MiniGame75Bullet6::CanDamageTarget(const platform::GObject&) const {
  return !(BulletTickTime > 0 && platform::Time::RealtimeSinceStartup() - LastHitTime < BulletTickTime);
}

void MiniGame75Bullet6::RecordHitTime(const platform::GObject&) { LastHitTime = platform::Time::RealtimeSinceStartup(); }

void MiniGame75Bullet6::HurtPart(Snake75Part& part, std::int32_t damage, bool critical) {
  part.Hurt(damage, 0);
  // The damage is shown and dealt even when no owning skill is found; only the statistics are
  // skipped.
  if (MiniGame75SkillBase* skill = OwnerSkill()) skill->AddDamage(damage);
  MiniGame75Helper::Get().ShowDamageText(PosOf(part), damage, critical);
  MiniGame75Helper::Get().ShowHitVfx(PosOf(part), 6, 0.333f);
}

void MiniGame75Bullet6::UpdateLaserDamage() {
  // A hurt removes no segment at once (a dead group leaves 200 ms later): the list is walked by
  // index, its length read anew each time.
  const auto& parts = MiniGame75Helper::Get().monsterList;
  for (std::size_t k = 0; k < laserConnections.size(); ++k) {
    const LaserConnection c = laserConnections[k];
    const auto target = c.targetMine.lock();
    // A beam whose target mine is gone deals no damage.
    if (!target || target->IsDisposed()) continue;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      SnakePart* p = parts[i].get();
      if (!p || !CheckLaserCollision(c.startPort, c.endPort, *p) || !CanDamageTarget(*p)) continue;
      // The critical chance is rolled anew for each segment hit.
      const bool critical = NextDouble() < static_cast<double>(CriticalHitRate);
      const float value = Attack * damageMultiplier * (critical ? CriticalHitDamage : 1.0f);
      // The cast drops the fraction: attack 10 at multiplier 1.05 deals 10, not 10.5. The
      // multiplier is raised only afterwards, so a hit never profits from its own growth, but the
      // next segment in the same step does.
      HurtPart(static_cast<Snake75Part&>(*p), static_cast<std::int32_t>(value), critical);
      if (isRedLaserActive && damageMultiplier < MAX_DAMAGE_MULTIPLIER)
        damageMultiplier = std::min(damageMultiplier + DAMAGE_INCREMENT, MAX_DAMAGE_MULTIPLIER);
      // Recorded inside the loop, so with an interval set the first segment hit uses up the whole
      // step.
      RecordHitTime(*p);
    }
  }
}

// Hurts every segment in range separately, not one per group. With attack 10 each takes 50; a
// segment exactly 120 away is hit, one at 121 is not.
void MiniGame75Bullet6::ExecuteExplosion() {
  MiniGame75Helper& h = MiniGame75Helper::Get();
  h.ShowHitVfx(PosOf(*this), 9, 0.333f);
  const auto damage = static_cast<std::int32_t>(Attack * EXPLOSION_DAMAGE_MULTIPLIER);
  const std::vector<std::shared_ptr<SnakePart>> parts = h.monsterList;
  // The true below only marks the shown number as critical; neither a roll nor CriticalHitDamage
  // enters the damage.
  for (const auto& p : parts)
    if (p && platform::Vector2::Distance(PosOf(*p), PosOf(*this)) <= EXPLOSION_RADIUS)
      HurtPart(static_cast<Snake75Part&>(*p), damage, true);
}

// Releases only what this mine owns: its beam graphics and the port counts they hold at the far
// ends. The connections must be read before they are cleared, since they name those ports.
void MiniGame75Bullet6::ClearInfo() {
  for (std::size_t i = laserLines.size(); i-- > 0;)
    if (laserLines[i]) laserLines[i]->Dispose();
  laserLines.clear();
  for (const LaserConnection& c : laserConnections) {
    TurnOffPort(c.startPortIndex - 1);
    if (const auto target = c.targetMine.lock(); target && !target->IsDisposed()) target->TurnOffPort(c.endPortIndex - 1);
  }
  laserConnections.clear();
  TurnOffAllPorts();
}

void MiniGame75Bullet6::DestroyMine() {
  // Holds the mine until the end of this method. Leaving the skill's list may drop the last other
  // reference, and the other mines must still be able to lock their weak pointers to recognise it.
  const auto self = std::static_pointer_cast<MiniGame75Bullet6>(shared_from_this());
  if (hasExplosiveProperty) ExecuteExplosion();
  MiniGame75SkillBase* skill = Skill();
  // The others drop their beams toward this mine while it is not yet disposed, so the ports at
  // both ends are counted down properly. Without a skill only this mine's own links are cleared.
  if (skill)
    for (const auto& b : std::vector(skill->BulletList))
      if (auto mine = std::dynamic_pointer_cast<MiniGame75Bullet6>(b); mine && mine != self && !mine->IsDisposed())
        mine->RemoveConnectionTo(*this);
  ClearInfo();
  connectedMines.clear();
  if (skill) std::erase_if(skill->BulletList, [this](const auto& b) { return b.get() == this; });
  Dispose();
}

// Must run before either item is created, or the created objects will not have these classes and
// the casts to them give null.
void RegisterMiniGame75Mines() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_bullet6", [] { return std::make_shared<MiniGame75Bullet6>(); });
  UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_zidan6", [] { return std::make_shared<MiniGame75LaserLine>(); });
}

}  // namespace minigame
