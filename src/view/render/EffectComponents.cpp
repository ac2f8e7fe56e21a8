/*
 * Components for effect objects: they switch groups of objects on and off, stretch textures with
 * length, draw straight, jagged or shaking lines, and reset particles and trails. Each Clone
 * carries over settings, while renderers and running state are found or built again on the copy.
 * References to objects inside the copied hierarchy are turned into child-index paths, which the
 * copy follows once its own objects exist. The line effects take their two ends from shared start
 * and end points, which may follow objects.
 */
#include "view/render/EffectComponents.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/CopiedOriginal.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace view {

using platform::Vector3;

// Finds the copied objects first, because a copy can be asked to switch groups before its Awake
// has run. Objects already in the wanted state are not touched.
void ObjActiveSetuper::Match(bool includeSeparate) {
  FindCopiedObjects();
  for (auto& cell : objs) {
    if (cell.Separate && !includeSeparate) continue;
    platform::GameObject* o = cell.obj.Get();
    if (o != nullptr && o->ActiveSelf() != cell.cacheActive) o->SetActive(cell.cacheActive);
  }
}

// A cell is on exactly when its group is in the list, so an empty list turns all non-Separate
// cells off. Separate cells keep their state.
void ObjActiveSetuper::SetActiveID(const std::vector<int>& ids) {
  for (auto& cell : objs) {
    if (!cell.Separate) cell.cacheActive = std::find(ids.begin(), ids.end(), cell.groupID) != ids.end();
  }
  Match(false);
}

void ObjActiveSetuper::SetActiveGroups(const std::vector<std::string>& activeGroups) {
  for (auto& cell : objs) {
    if (!cell.Separate) {
      cell.cacheActive = std::find(activeGroups.begin(), activeGroups.end(), cell.strGroup) != activeGroups.end();
    }
  }
  Match(false);
}

// Changes just the Separate cells of this group. A cell whose object is gone keeps its cached
// state.
void ObjActiveSetuper::SetSeparateGroupDirect(const std::string& strGroup, bool isVisiable) {
  FindCopiedObjects();
  for (auto& cell : objs) {
    platform::GameObject* o = cell.obj.Get();
    if (!cell.Separate || o == nullptr || cell.strGroup != strGroup) continue;
    cell.cacheActive = isVisiable;
    if (o->ActiveSelf() != isVisiable) o->SetActive(isVisiable);
  }
}

void ObjActiveSetuper::SetActiveMask(std::uint32_t mask) {
  for (auto& cell : objs) {
    // Wraps the group into bits 0 to 31, negative numbers included: 33 uses bit 1, and -1 uses bit
    // 31. A plain remainder would leave -1 as an invalid shift.
    const int bit = ((cell.groupID % 32) + 32) % 32;
    cell.cacheActive = (mask >> bit & 1u) != 0;
  }
  // The mask has set the Separate cells as well, so they must be matched too.
  Match(true);
}

// Climbs from self towards the top of the copied hierarchy until it reaches an ancestor of obj, or
// obj itself. The result is how many levels to go up and which child to take at each level down.
// Example: if self is a child of R, and obj is child 1 of R's child 2, then up is 1 and path is
// {2, 1}.
CopiedObjectPath CopiedObjectPath::Of(const platform::Transform& self, const platform::GameObject* obj) {
  CopiedObjectPath copied;
  if (obj == nullptr) return copied;
  const platform::GameObject* original = platform::CopiedOriginal();
  // When no original is being copied, the search stays within self and its children.
  const platform::Transform* top = original != nullptr ? &original->GetTransform() : &self;
  int up = 0;
  for (const platform::Transform* holder = &self; holder != nullptr; holder = holder->Parent(), ++up) {
    std::vector<int> path;
    const platform::Transform* t = &obj->GetTransform();
    for (; t != nullptr && t != holder; t = t->Parent()) path.push_back(t->GetSiblingIndex());
    if (t == holder) {
      // The indexes were collected from the object upwards, but Find needs them from the holder
      // down.
      std::reverse(path.begin(), path.end());
      copied.inside = true;
      copied.up = up;
      copied.path = std::move(path);
      return copied;
    }
    if (holder == top) break;
  }
  return copied;  // an object outside the asset stays the same object
}

// Gives null when a level or child on the way does not exist. An empty path leads to the holder
// itself.
platform::GameObject* CopiedObjectPath::Find(platform::Transform& self) const {
  platform::Transform* t = &self;
  for (int i = 0; i < up && t != nullptr; ++i) t = t->Parent();
  if (t == nullptr) return nullptr;
  for (int index : path) {
    t = index >= 0 && index < t->ChildCount() ? t->GetChild(index) : nullptr;
    if (t == nullptr) return nullptr;
  }
  return &t->GetGameObject();
}

// Call it on the copy's list, since it clears the inside references in place. Outside objects also
// get an entry, which keeps paths and objects aligned by position for FindEach.
std::vector<CopiedObjectPath> CopiedObjectPath::OfEach(const platform::Transform& self,
                                                       std::vector<platform::Ref<platform::GameObject>>& objs) {
  std::vector<CopiedObjectPath> paths;
  for (auto& obj : objs) {
    paths.push_back(Of(self, obj.Get()));
    if (paths.back().inside) obj = nullptr;
  }
  return paths;
}

void CopiedObjectPath::FindEach(std::vector<CopiedObjectPath>& paths, platform::Transform& self,
                                std::vector<platform::Ref<platform::GameObject>>& objs) {
  for (std::size_t i = 0; i < paths.size() && i < objs.size(); ++i) {
    if (paths[i].inside) objs[i] = paths[i].Find(self);
  }
  // With the paths gone, a second call changes nothing and cannot overwrite references assigned
  // later.
  paths.clear();
}

// Runs on the source, so the paths are measured from the source's transform. The copy follows the
// same paths from its own.
std::unique_ptr<platform::Component> ObjActiveSetuper::Clone() const {
  auto copy = std::make_unique<ObjActiveSetuper>();
  copy->objs = objs;
  for (ObjActiveObjectCell& cell : copy->objs) {
    CopiedObjectPath copied = CopiedObjectPath::Of(GetTransform(), cell.obj.Get());
    // Until the copy finds its own object, the cell points at none rather than at the asset's.
    if (copied.inside) cell.obj = nullptr;
    copy->copiedPaths_.push_back(std::move(copied));
  }
  return copy;
}

void ObjActiveSetuper::Awake() { FindCopiedObjects(); }

// Does its work once: the paths are dropped afterwards, so later calls cost nothing and keep any
// object set since.
void ObjActiveSetuper::FindCopiedObjects() {
  for (std::size_t i = 0; i < copiedPaths_.size() && i < objs.size(); ++i) {
    if (copiedPaths_[i].inside) objs[i].obj = copiedPaths_[i].Find(GetTransform());
  }
  copiedPaths_.clear();
}

std::unique_ptr<platform::Component> AdjustTillingScaleX::Clone() const {
  auto copy = std::make_unique<AdjustTillingScaleX>();
  copy->ratio = ratio;
  copy->texName = texName;
  // Remembers only that the renderer was on this same object; the copy's Start then picks up the
  // renderer on its own object.
  copy->ownRenderer_ = render != nullptr && &render->GetGameObject() == &GetGameObject();
  return copy;
}

void AdjustTillingScaleX::Start() {
  if (render == nullptr && ownRenderer_) render = GetComponent<platform::Renderer>();
  if (render != nullptr) mat_ = render->GetMaterial();
  // An id of 0 stands for no texture name and makes Update do nothing.
  texID_ = texName.empty() ? 0 : platform::Shader::PropertyToID(texName);
}

void AdjustTillingScaleX::Update() {
  if (!mat_ || texID_ == 0) return;
  // Keeps the texture density steady as the object stretches: a scale of 4 with ratio 0.5 repeats
  // it 2 times.
  mat_->SetTextureScale(texID_, {GetTransform().LocalScale().x * ratio, 1.0f});
}

// With a start object the position is an offset from it in world axes; without one it is the point
// itself. EndPoint works alike.
Vector3 LineVFX::StartPoint() const {
  platform::GameObject* o = StartObject.Get();
  return o != nullptr ? o->GetTransform().Position() + StartPosition : StartPosition;
}

Vector3 LineVFX::EndPoint() const {
  platform::GameObject* o = EndObject.Get();
  return o != nullptr ? o->GetTransform().Position() + EndPosition : EndPosition;
}

// The start and end objects are not carried over, so they have to be set on the copy.
void LineVFX::CopyTo(LineVFX& copy) const {
  copy.StartPosition = StartPosition;
  copy.EndPosition = EndPosition;
  copy.OffSet = OffSet;
}

std::unique_ptr<platform::Component> LineVFX::Clone() const {
  auto copy = std::make_unique<LineVFX>();
  CopyTo(*copy);
  return copy;
}

std::unique_ptr<platform::Component> LineScaler::Clone() const {
  auto copy = std::make_unique<LineScaler>();
  CopyTo(*copy);
  return copy;
}

void LineScaler::OnEnable() {
  if (lineRenderer == nullptr) lineRenderer = GetComponent<platform::LineRenderer>();
  if (lineRenderer != nullptr) lineRenderer->SetPositionCount(2);
}

void LineScaler::Update() {
  const Vector3 start = StartPoint();
  const Vector3 end = EndPoint();
  if (lineRenderer != nullptr) {
    lineRenderer->SetPosition(0, start);
    lineRenderer->SetPosition(1, end);
  }
  // Called with the same two points even when there is no line renderer.
  OnUpdate(start, end);
}

std::unique_ptr<platform::Component> LineAdjustTillingScaleX::Clone() const {
  auto copy = std::make_unique<LineAdjustTillingScaleX>();
  CopyTo(*copy);
  copy->ratio = ratio;
  copy->texName = texName;
  copy->ownRenderer_ = render != nullptr && &render->GetGameObject() == &GetGameObject();
  return copy;
}

void LineAdjustTillingScaleX::Start() {
  if (render == nullptr && ownRenderer_) render = GetComponent<platform::Renderer>();
  if (render != nullptr) mat_ = render->GetMaterial();
  texID_ = texName.empty() ? 0 : platform::Shader::PropertyToID(texName);
}

void LineAdjustTillingScaleX::OnUpdate(Vector3 start, Vector3 end) {
  if (!mat_ || texID_ == 0) return;
  // Here the line's length sets the tiling: a distance of 6 with ratio 0.5 gives 3 repeats.
  mat_->SetTextureScale(texID_, {Vector3::Distance(start, end) * ratio, 1.0f});
}

// Returns a reference, so the source can be replaced for all bolts, for instance by a fixed
// sequence. It should give values from 0 to 1; an empty function is allowed and leaves bolts
// straight.
std::function<float()>& LightningBolt::RandomSource() {
  static std::function<float()> source = [] { return platform::Random::Value(); };
  return source;
}

std::unique_ptr<platform::Component> LightningBolt::Clone() const {
  auto copy = std::make_unique<LightningBolt>();
  CopyTo(*copy);
  copy->Generations = Generations;
  copy->Duration = Duration;
  copy->ChaosFactor = ChaosFactor;
  copy->ManualMode = ManualMode;
  copy->Rows = Rows;
  copy->Columns = Columns;
  copy->AnimationMode = AnimationMode;
  return copy;
}

void LightningBolt::OnEnable() {
  if (lineRenderer == nullptr) lineRenderer = GetComponent<platform::LineRenderer>();
  // Must come before Trigger, which picks the next cell from the range and direction set here.
  UpdateFromMaterialChange();
  // A bolt at once, and the next one Duration later.
  timer_ = 0.0f;
  if (!ManualMode) Trigger();
}

void LightningBolt::Update() {
  if (ManualMode) return;
  timer_ += platform::Time::DeltaTime();
  if (timer_ < Duration) return;
  // The overshoot is dropped, so a long frame gives one bolt: with Duration 0.05, a frame of 0.2 s
  // does not give four.
  timer_ = 0.0f;
  Trigger();
}

void LightningBolt::Trigger() {
  const Vector3 start = StartPoint();
  const Vector3 end = EndPoint();
  // The largest sideways shift grows with the bolt: a length of 10 and a ChaosFactor of 0.15 allow
  // 1.5 in the first split.
  GenerateLightningBolt(start, end, Generations, Vector3::Distance(start, end) * ChaosFactor);
  SelectOffsetFromAnimationMode();
  UpdateLineRenderer();
}

// Each pass puts a shifted midpoint into every segment and halves the allowed shift, so the bolt
// goes from coarse bends to fine ones. The point count runs 2, 3, 5, 9 and so on, and the two ends
// stay where they are.
void LightningBolt::GenerateLightningBolt(Vector3 start, Vector3 end, std::int32_t generations, float offsetAmount) {
  // Twelve splits already give 4097 points: an asset's larger count draws no finer.
  const std::int32_t splits = std::clamp(generations, 0, 12);
  std::vector<Vector3> points{start, end};
  // An infinite or NaN amount would spread into the points, so it becomes 0 and the bolt is
  // straight.
  float amount = std::isfinite(offsetAmount) ? std::fabs(offsetAmount) : 0.0f;
  const std::function<float()>& random = RandomSource();
  for (std::int32_t g = 0; g < splits; ++g) {
    std::vector<Vector3> next;
    next.reserve(points.size() * 2 - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const Vector3 a = points[i];
      const Vector3 b = points[i + 1];
      const Vector3 d = b - a;
      const float length = d.Magnitude();
      // Aside means across the segment in the drawing plane.
      const Vector3 across = length > 1e-6f ? Vector3(-d.y / length, d.x / length, 0.0f) : Vector3::Zero();
      // Maps 0..1 to -amount..amount: a random 0.75 with amount 2 shifts by 1.
      const float shift = amount > 0.0f && random ? (random() * 2.0f - 1.0f) * amount : 0.0f;
      next.push_back(a);
      next.push_back((a + b) * 0.5f + across * shift);
    }
    // The loop adds only the first point of each segment and its midpoint, so the end point is
    // added here.
    next.push_back(points.back());
    points = std::move(next);
    amount *= 0.5f;
  }
  points_ = std::move(points);
}

void LightningBolt::UpdateLineRenderer() {
  if (lineRenderer == nullptr) return;
  lineRenderer->SetPositionCount(static_cast<int>(points_.size()));
  for (std::size_t i = 0; i < points_.size(); ++i) lineRenderer->SetPosition(static_cast<int>(i), points_[i]);
}

std::int32_t LightningBolt::CellCount() const {
  // Multiplied in 64 bits, because two large settings could overflow 32. Rows or columns below 1
  // count as 1, so there is at least one cell.
  const std::int64_t cells = static_cast<std::int64_t>(std::max(Rows, 1)) * std::max(Columns, 1);
  return static_cast<std::int32_t>(std::min<std::int64_t>(cells, std::numeric_limits<std::int32_t>::max()));
}

void LightningBolt::SelectOffsetFromAnimationMode() {
  const std::int32_t cells = CellCount();
  switch (AnimationMode) {
    case LightningBoltAnimationMode::Random: {
      const float r = RandomSource() ? RandomSource()() : 0.0f;
      // With 8 cells, 0.5 picks cell 4. A random value of exactly 1 would give 8, so the clamp
      // brings it back to 7.
      cell_ = std::clamp(static_cast<std::int32_t>(std::floor(r * static_cast<float>(cells))), 0, cells - 1);
      break;
    }
    case LightningBoltAnimationMode::Loop:
      cell_ = cell_ + 1 >= cells ? 0 : cell_ + 1;
      break;
    case LightningBoltAnimationMode::PingPong:
      // With one cell a step in either direction leaves the range, so turning round would not
      // help.
      if (cells == 1) {
        cell_ = 0;
        break;
      }
      // Turns before stepping off an end, so the end cells are not shown twice in a row: four
      // cells run 0, 1, 2, 3, 2, 1, 0.
      if (cell_ + direction_ < 0 || cell_ + direction_ >= cells) direction_ = -direction_;
      cell_ += direction_;
      break;
    case LightningBoltAnimationMode::None:
    default:
      cell_ = 0;
      break;
  }
}

// Cells are numbered along a row first. With 4 columns and 2 rows, cell 5 is column 1 of row 1,
// which gives (0.25, 0.5).
platform::Vector2 LightningBolt::CellOffset() const {
  const std::int32_t columns = std::max(Columns, 1);
  const std::int32_t rows = std::max(Rows, 1);
  return {static_cast<float>(cell_ % columns) / static_cast<float>(columns),
          static_cast<float>(cell_ / columns) / static_cast<float>(rows)};
}

void LightningBolt::UpdateFromMaterialChange() {
  // Rows or Columns may have shrunk since the cell was chosen.
  cell_ = std::clamp(cell_, 0, CellCount() - 1);
  direction_ = 1;
  if (lineRenderer == nullptr) return;
  if (std::shared_ptr<platform::Material> mat = lineRenderer->GetMaterial()) {
    mat->SetTextureScale(platform::Shader::MainTex(),
                         {1.0f / static_cast<float>(std::max(Columns, 1)), 1.0f / static_cast<float>(std::max(Rows, 1))});
  }
}

std::unique_ptr<platform::Component> ShakeLight::Clone() const {
  auto copy = std::make_unique<ShakeLight>();
  copy->shakeInternal = shakeInternal;
  copy->noiseRange = noiseRange;
  copy->maxNoiseRange = maxNoiseRange;
  copy->maxLineCount = maxLineCount;
  copy->linePerDis = linePerDis;
  copy->lineCount = lineCount;
  return copy;
}

void ShakeLight::Start() { lineRender_ = GetComponent<platform::LineRenderer>(); }

// The first drawing waits for the countdown: with shakeInternal 3, three updates count down and
// the fourth draws.
void ShakeLight::StartLight(platform::GameObject* target) {
  target_ = target;
  isLighting_ = true;
  curShakeFrame_ = shakeInternal;
}

void ShakeLight::Update() {
  if (curShakeFrame_ > 0) {
    --curShakeFrame_;
    return;
  }
  if (!isLighting_) return;
  // Set again before the target is checked, so a missing target is looked for once per interval.
  curShakeFrame_ = shakeInternal;
  platform::GameObject* target = target_.Get();
  if (target == nullptr || lineRender_ == nullptr) return;
  const Vector3 own = GetTransform().Position();
  const Vector3 to = target->GetTransform().Position();
  const float d = Vector3::Distance(own, to);
  // A distance of 5 with spacing 2 needs 3 segments. Without a positive spacing the largest count
  // is used.
  const int steps = linePerDis > 0.0f ? static_cast<int>(std::ceil(d / linePerDis)) : maxLineCount;
  lineCount = std::min(maxLineCount, steps);
  // At the limit the spacing is fitted to the distance: 30 units over at most 10 segments makes it
  // 3, so the points span the whole line.
  if (steps >= maxLineCount && maxLineCount > 0) linePerDis = d / static_cast<float>(maxLineCount);
  lineRender_->SetPositionCount(lineCount + 1);
  // Guards the division when both ends are at the same place.
  const Vector3 dir = d > 0.00001f ? (to - own) / d : Vector3::Zero();
  // The noise grows with distance up to a limit: at 10 units a noiseRange of 0.1 gives 1, unless
  // maxNoiseRange is smaller.
  const float m = std::min(maxNoiseRange, d * noiseRange);
  for (int i = 0; i < lineCount; ++i) {
    const float nx = m > 0.0f ? platform::Random::Range(-m, m) : 0.0f;
    const float ny = m > 0.0f ? platform::Random::Range(-m, m) : 0.0f;
    lineRender_->SetPosition(i, own + dir * (linePerDis * static_cast<float>(i)) + Vector3(nx, ny, 0.0f));
  }
  // The last point gets no noise, so the line ends exactly on the target.
  lineRender_->SetPosition(lineCount, to);
}

std::unique_ptr<platform::Component> ParticleSpeedCtrler::Clone() const { return std::make_unique<ParticleSpeedCtrler>(); }

void ParticleSpeedCtrler::Awake() {
  // Collected once, inactive children included. Systems added later are not controlled.
  for (auto* p : GetGameObject().GetComponentsInChildren<platform::ParticleSystem>(true)) particles_.emplace_back(p);
}

void ParticleSpeedCtrler::SetPlaySpeed(float value) {
  for (auto& p : particles_) {
    if (p) p->simulationSpeed = value;
  }
}

// The speed is an absolute value, not a factor, so an object that is enabled again starts at 1
// whatever was set before.
void ParticleSpeedCtrler::OnDisable() { SetPlaySpeed(1.0f); }

std::unique_ptr<platform::Component> TrailReset::Clone() const { return std::make_unique<TrailReset>(); }

void TrailReset::Awake() {
  for (auto* p : GetGameObject().GetComponentsInChildren<platform::ParticleSystem>(true)) particles_.emplace_back(p);
  for (auto* t : GetGameObject().GetComponentsInChildren<platform::TrailRenderer>(true)) trs_.emplace_back(t);
}

void TrailReset::OnEnable() {
  for (auto& p : particles_) {
    // Particles left from the last use would otherwise draw their trails again at the new place.
    if (p && p->trailsEnabled) p->Clear();
  }
}

// Trail renderers are cleared on the way out, so a later enable does not join the old position to
// the new one.
void TrailReset::OnDisable() {
  for (auto& t : trs_) {
    if (t) t->Clear();
  }
}

// Acts on the particle systems only; the trail renderers carry on.
void TrailReset::SetTrailPause(bool pause) {
  for (auto& p : particles_) {
    if (!p) continue;
    if (pause) {
      p->Pause();
    } else {
      p->Play();
    }
  }
}

}  // namespace view
