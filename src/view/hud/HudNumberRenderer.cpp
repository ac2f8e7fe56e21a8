/*
 * Shows floating numbers: it builds each one from digit sprites, animates it by the curves of its
 * style and draws the lot through one command buffer on a camera. AddHudNumber takes an entry from
 * a free list, lays out its quads, aligns them and pushes them into meshes; Update then animates
 * the live entries, recycles those that have run out and refreshes the buffer. Numbers can be
 * added only once the style table has loaded and a camera is set. Entries live in one list per
 * style, oldest first, while a separate vector owns them.
 */
#include "view/hud/HudNumberRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "core/Log.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "view/hud/CAtlasMng.h"

namespace view {

// ---- HudCurve ----

float HudCurve::Evaluate(float t) const {
  // Linear between keys and constant outside them: keys (0, 1) and (0.5, 3) give 2 at t 0.25. Keys
  // must be sorted by time; a curve without keys is 0.
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    if (t > b.time) continue;
    const Key& a = keys[i - 1];
    const float span = b.time - a.time;
    // Keeps the division below from meeting a span of zero or less.
    if (span <= 0.0f) return b.value;
    return a.value + (b.value - a.value) * ((t - a.time) / span);
  }
  return keys.back().value;
}

// ---- HUDNumberEntry ----

void HUDNumberEntry::Reset() {
  // Leaves type and the list link alone, because AcquireHudNumber sets both before AddHudNumber
  // calls this.
  tf = nullptr;
  CamInitPos = {};
  pos = {};
  initOffset = {};
  move = {};
  aniScale = 1.0f;
  scale = 1.0f;
  alpha = 1.0f;
  ReleaseVertex();
  width = 0;
  height = 0;
  spriteGap = 0;
  stop = false;
  layer = 0;
}

void HUDNumberEntry::ReleaseVertex() {
  for (int i = MaSprite.size - 1; i >= 0; --i) {
    HUDVertex* v = MaSprite[i];
    if (!v) continue;
    // Erase first: a quad returned to the pool while its mesh still listed it would be drawn there
    // again with its next owner's contents.
    if (v->hudMesh) v->hudMesh->EraseHUDVertex(v);
    v->hudMesh = nullptr;
    HUDVertex::ReleaseVertex(v);
  }
  MaSprite.ClearAnSetNull();
}

bool HUDNumberEntry::UpdateScreenPos(const platform::Camera* renderCamera) {
  platform::GameObject* target = tf.Get();
  // No target, either because the number was given a bare position or because the object is gone:
  // it stays where it is.
  if (!target) return false;
  const platform::Vector3 p = target->GetTransform().Position();
  // Depth follows the target at once, but a change in z alone does not count as movement.
  pos.z = p.z;
  const float dx = p.x - pos.x, dy = p.y - pos.y;
  // The limit is a squared distance, so about 0.003 units.
  bool moved = dx * dx + dy * dy > 1e-5f;
  if (!moved && renderCamera) {
    const platform::Vector3 c = renderCamera->GetTransform().Position();
    // Compared with the camera position at spawn, which is not updated here: while the camera is
    // away from it, each call reports movement.
    const float cx = c.x - CamInitPos.x, cy = c.y - CamInitPos.y, cz = c.z - CamInitPos.z;
    moved = cx * cx + cy * cy + cz * cz > 1e-5f;
  }
  if (moved) pos = p;
  return moved;
}

void HUDNumberEntry::PushSprite(float y, std::int32_t nSpriteID, platform::Color color) {
  // An id the registry does not know would draw whatever the pooled quad held last.
  if (!CAtlasMng::instance().GetSpriteByID(nSpriteID)) {
    core::Log::Warn([&] { return "[HudNumberRenderer] unknown sprite id " + std::to_string(nSpriteID); });
    return;
  }
  HUDVertex* v = HUDVertex::QueryVertex();
  v->WorldPos = pos;
  v->SpriteID = nSpriteID;
  // width is the running pen position. Three sprites 10 wide with gap 2 land at 0, 12 and 24 and
  // leave width at 36.
  v->Offset = {static_cast<float>(width), y};
  v->InitSprite(color, 0, 0);
  MaSprite.Add(v);
  width += v->width + spriteGap;
  height = std::max<std::int32_t>(height, v->height);
}

// Shifts the row left by fMoveX and centres lower sprites on the tallest: height 8 in a row of 16
// moves by 4. It adds to Offset, so run it once, after the last sprite.
void HUDNumberEntry::MoveAll(float fMoveX) {
  for (int i = 0; i < MaSprite.size; ++i) {
    HUDVertex* v = MaSprite[i];
    v->Offset.x -= fMoveX;
    v->Offset.y += static_cast<float>(height - v->height) / 2.0f;
  }
}

void HUDNumberEntry::MakeLeft() {
  // Drops the gap that PushSprite added after the last sprite, as do the two methods below.
  width -= spriteGap;
  MoveAll(0.0f);
}

void HUDNumberEntry::MakeCenter() {
  width -= spriteGap;
  // For the row 10, 10, 10 with gap 2, width is 34 and the sprites start at -17, -5 and 7.
  MoveAll(static_cast<float>(width) / 2.0f);
}

void HUDNumberEntry::MakeRight() {
  width -= spriteGap;
  MoveAll(static_cast<float>(width));
}

// ---- HudNumberRenderer ----

HudNumberRenderer* HudNumberRenderer::CreateWhereStyled(const std::string& objectName) {
  // Checked first so that no game object is created when the style table is not registered.
  if (!platform::AssetManager::Current().IsRegistered(kStyleTableAddress)) return nullptr;
  auto* numbers = platform::GameObject::Create(objectName)->AddComponent<HudNumberRenderer>();
  // Start reads the location, so it has to be set before Start runs.
  numbers->_settingLocation = kStyleTableAddress;
  return numbers;
}

HudNumberRenderer::HudNumberRenderer() = default;
HudNumberRenderer::~HudNumberRenderer() = default;

void HudNumberRenderer::Awake() {
  _tempNumb.fill(0);
  _meshRender = std::make_unique<HUDRender>();
  _cmdBuffer = std::make_shared<platform::CommandBuffer>("HudNumberRenderer");
}

void HudNumberRenderer::Start() {
  CAtlasMng::instance().InitCfg();
  // Loading runs on as a task; until it finishes, Cell returns null and AddHudNumber drops its
  // numbers.
  settingLoad_ = InitSetting(_settingLocation);
  const platform::Camera* cam = _renderCamera.Get();
  HUD::Instance().UpdateScreenScale(cam ? cam->TargetTexture().get() : nullptr);
}

void HudNumberRenderer::SetCamera(platform::Camera* c) {
  // The buffer must not stay on the camera that is left behind.
  ReleaseCommandBuffer();
  // Only now, since the release above finds the old camera through this field.
  _renderCamera = c;
  // Forces recording and attaching on the new camera even if no mesh has changed.
  _meshDirty = true;
  HUD::Instance().UpdateScreenScale(c ? c->TargetTexture().get() : nullptr);
}

// The location is passed by value so that the coroutine owns its text while it is suspended.
platform::Task<> HudNumberRenderer::InitSetting(std::string location) {
  auto handle = co_await platform::LoadAssetAsync(location);
  if (!handle) {
    core::Log::Error("[HudNumberRenderer] style table " + location + " did not load");
    co_return;
  }
  // Stored before the type check, so ReleaseSetting can give the asset back even when it is no
  // style table.
  _settingHandle = handle;
  auto setting = handle->As<HudFloatSetting>();
  if (!setting) {
    core::Log::Error("[HudNumberRenderer] " + location + " is no style table");
    co_return;
  }
  _setting = std::move(setting);
  _validList.clear();
  // One slot per style, empty until the first number of that style is acquired.
  _validList.resize(_setting->cells.size());
}

void HudNumberRenderer::ReleaseSetting() {
  if (_settingHandle) _settingHandle->Release();
  _settingHandle.reset();
  _setting.reset();
}

const HudFloatSettingCell* HudNumberRenderer::Cell(int type) const {
  // The negative check comes before the cast, which would turn -1 into a huge index.
  if (!_setting || type < 0 || static_cast<std::size_t>(type) >= _setting->cells.size()) return nullptr;
  return _setting->cells[static_cast<std::size_t>(type)].get();
}

const core::ManualLinkedList<HUDNumberEntry>* HudNumberRenderer::LiveList(int type) const {
  if (type < 0 || static_cast<std::size_t>(type) >= _validList.size()) return nullptr;
  return _validList[static_cast<std::size_t>(type)].get();
}

// Reuses a finished entry or makes one. type must already be checked against the table, as
// AddHudNumber does through Cell, since _validList is indexed without a test.
HUDNumberEntry* HudNumberRenderer::AcquireHudNumber(int type) {
  HUDNumberEntry* entry = _invalidList.RemoveFirst();
  if (!entry) {
    entries_.push_back(std::make_unique<HUDNumberEntry>());
    entry = entries_.back().get();
  }
  auto& list = _validList[static_cast<std::size_t>(type)];
  if (!list) list = std::make_unique<core::ManualLinkedList<HUDNumberEntry>>();
  // Appending keeps the oldest number first, the order in which Trim removes them.
  list->AddLast(entry);
  entry->type = type;
  _meshDirty = true;
  return entry;
}

void HudNumberRenderer::AddHudNumber(platform::Vector3 pos, int type, int headType, std::int32_t number, std::int32_t decimals,
                                     int unitType, int factor) {
  AddHudNumber(nullptr, pos, type, headType, number, decimals, unitType, factor);
}

void HudNumberRenderer::AddHudNumber(platform::GameObject* tf, int type, int headType, std::int32_t number, std::int32_t decimals,
                                     int unitType, int factor) {
  // A missing target drops the number; only the overload with a position shows one without a
  // target.
  if (!tf) return;
  AddHudNumber(tf, tf->GetTransform().Position(), type, headType, number, decimals, unitType, factor);
}

void HudNumberRenderer::AddHudNumber(platform::GameObject* tf, platform::Vector3 pos, int type, int headType, std::int32_t number,
                                     std::int32_t decimals, int unitType, int factor) {
  const HudFloatSettingCell* cell = Cell(type);
  platform::Camera* cam = _renderCamera.Get();
  if (!cell || !cam) return;

  HUDNumberEntry* entry = AcquireHudNumber(type);
  // A recycled entry still holds the layout of its last number, so it is cleared before the style
  // is applied.
  entry->Reset();
  entry->spriteGap = cell->spriteGap;
  entry->startTime = platform::Time::CurrentTime();
  entry->tf = tf;
  entry->pos = pos;
  entry->CamInitPos = cam->GetTransform().Position();
  entry->scale = cell->scale;

  const AnimSetting& anim = cell->animSetting;
  switch (anim.moveType) {
    case MoveType::Fixed:
      entry->initOffset = anim.fixedOffset;
      break;
    case MoveType::RandomUp: {
      const int a = platform::Random::Range(-90, 90);
      int d = anim.minDistance;
      // Without a real range the distance is simply minDistance.
      if (anim.maxDistance > anim.minDistance) {
        d = platform::Random::Range(anim.minDistance, anim.maxDistance);
      }
      const double rad = a * std::numbers::pi / 180.0;
      // The angle is measured from straight up, so x takes the sine and y the cosine: 30 degrees
      // at distance 100 gives (50, 86.6). Staying within 90 degrees either way keeps the direction
      // from pointing down.
      entry->initOffset = {static_cast<float>(std::sin(rad) * d), static_cast<float>(std::cos(rad) * d)};
      break;
    }
    case MoveType::None:
      break;
  }

  // INT32_MIN has no positive counterpart in 32 bits, so negating it below would overflow; it is
  // shown as 0.
  if (number == INT32_MIN) number = 0;
  const platform::Color color = cell->color;
  // An index outside the list, such as -1, means no head sprite.
  if (headType >= 0 && static_cast<std::size_t>(headType) < cell->headIdList.size()) {
    entry->PushSprite(0.0f, cell->headIdList[static_cast<std::size_t>(headType)], color);
  }
  if (!cell->numberIdList.empty()) {
    // Zero gets no sign, and an ID of 0 in the style means the sign is not drawn.
    if (number > 0 && cell->plusId != 0) entry->PushSprite(0.0f, cell->plusId, color);
    if (number < 0 && cell->minusId != 0) entry->PushSprite(0.0f, cell->minusId, color);
    AnalysisNumber(0, *cell, entry, number < 0 ? -number : number, color, 0);
    if (decimals >= 1) {
      // Factor 100 stands for two decimal places and accepts up to 99, factor 10 for one place and
      // up to 9.
      const bool fits = (factor == 100 && decimals < 100) || (factor == 10 && decimals < 10) || (factor != 100 && factor != 10);
      if (fits) {
        entry->PushSprite(0.0f, cell->dotId, color);
        AnalysisNumber(1, *cell, entry, decimals, color, factor);
      } else {
        core::Log::Warn([&] {
          return "[HudNumberRenderer] decimals " + std::to_string(decimals) + " do not fit factor " + std::to_string(factor);
        });
      }
    }
    if (unitType >= 0 && static_cast<std::size_t>(unitType) < cell->unitId.size()) {
      entry->PushSprite(0.0f, cell->unitId[static_cast<std::size_t>(unitType)], color);
    }
  }

  // Alignment needs the final width, so it follows the last sprite.
  switch (cell->alignType) {
    case HUDAlignType::AlignLeft:
      entry->MakeLeft();
      break;
    case HUDAlignType::AlignCenter:
      entry->MakeCenter();
      break;
    case HUDAlignType::AlignRight:
      entry->MakeRight();
      break;
  }
  // Pushing comes before the first animation step so that the step can mark the meshes dirty
  // through hudMesh.
  OnPush(entry);
  PlayAnimation(entry, true);
}

void HudNumberRenderer::AnalysisNumber(int offset, const HudFloatSettingCell& settingCell, HUDNumberEntry* pNode,
                                       std::int32_t value, platform::Color color, int factor) {
  const auto& ids = settingCell.numberIdList;
  auto push = [&](std::int32_t digit) {
    if (digit < 0 || static_cast<std::size_t>(digit) >= ids.size()) return;
    // Whole digits sit on the line, while decimals are shifted at random by up to offset.
    const float y = offset == 0 ? 0.0f : platform::Random::Range(static_cast<float>(-offset), static_cast<float>(offset));
    pNode->PushSprite(y, ids[static_cast<std::size_t>(digit)], color);
  };
  // offset 1 selects the decimals. With factor 100 the leading zero is kept: 5 is drawn as 0 and
  // 5.
  if (offset == 1) {
    if (factor == 100) {
      push(value / 10);
      push(value % 10);
    } else if (factor == 10) {
      push(value);
    }
    return;
  }
  if (value < 0) return;
  int count = 0;
  // Digits come out lowest first, 305 as 5, 0, 3, and are pushed in reverse. The do loop makes 0
  // yield one digit.
  do {
    _tempNumb[static_cast<std::size_t>(count++)] = value % 10;
    value /= 10;
  } while (value > 0 && count < static_cast<int>(_tempNumb.size()));
  for (int i = count - 1; i >= 0; --i) push(_tempNumb[static_cast<std::size_t>(i)]);
}

void HudNumberRenderer::OnPush(HUDNumberEntry* pNode) {
  for (int i = 0; i < pNode->MaSprite.size; ++i) {
    HUDVertex* v = pNode->MaSprite[i];
    // Looked up per quad, because the sprites of one number may lie in different atlases.
    HUDMesh* mesh = _meshRender->QueryMesh(v->AtlasID, pNode->layer);
    mesh->PushHUDVertex(v);
    v->hudMesh = mesh;
  }
}

void HudNumberRenderer::PlayAnimation(HUDNumberEntry* pNode, bool bFirst) {
  const HudFloatSettingCell* cell = Cell(pNode->type);
  if (!cell) return;
  const AnimSetting& anim = cell->animSetting;
  const float t = platform::Time::CurrentTime() - pNode->startTime;
  const float newAlpha = anim.alphaCurve.Evaluate(t);
  const float newScale = anim.scaleCurve.Evaluate(t);
  const float m = anim.moveCurve.Evaluate(t);
  const HUD& hud = HUD::Instance();
  const platform::Vector2 newMove{m * pNode->initOffset.x * hud.ScreenScaleX, m * pNode->initOffset.y * hud.ScreenScaleY};
  // Set before the early return below, so a number whose animation stands still is ended in time
  // as well.
  pNode->stop = t > anim.duration;
  const float alphaBits = std::trunc(newAlpha * 255.0f + 0.5f);
  const auto opacity = static_cast<std::uint8_t>(std::clamp(alphaBits, 0.0f, 255.0f));

  // The first step has to write the quads in any case: Reset leaves alpha and scale at 1 and move
  // at 0, and a curve starting there would look unchanged, leaving the style's own scale
  // unapplied.
  if (!bFirst) {
    const bool moved = pNode->UpdateScreenPos(_renderCamera.Get());
    const bool same = std::fabs(newAlpha - pNode->alpha) <= 1e-4f && std::fabs(newScale - pNode->aniScale) <= 1e-4f &&
                      std::fabs(newMove.x - pNode->move.x) <= 1e-4f && std::fabs(newMove.y - pNode->move.y) <= 1e-4f;
    if (!moved && same) return;
  }
  // Stored only when applied, so small steps add up against the last written value until they pass
  // the tolerance.
  pNode->alpha = newAlpha;
  pNode->aniScale = newScale;
  pNode->move = newMove;
  for (int i = 0; i < pNode->MaSprite.size; ++i) {
    HUDVertex* v = pNode->MaSprite[i];
    v->Move = pNode->move;
    v->Scale = pNode->aniScale * pNode->scale;
    // Only alpha is replaced; the colour channels stay as InitSprite set them.
    v->clrRD.a = v->clrRU.a = v->clrLU.a = v->clrLD.a = opacity;
    v->WorldPos = pNode->pos;
    if (v->hudMesh) v->hudMesh->VertexDirty();
  }
}

void HudNumberRenderer::ReleaseHudNumber(HUDNumberEntry* node) {
  if (!node) return;
  // The entry must leave its live list before it can be linked into the free one.
  if (node->List()) node->List()->Remove(node);
  node->ReleaseVertex();
  _invalidList.AddLast(node);
  _meshDirty = true;
}

int HudNumberRenderer::Trim(int type, int maxCount) {
  if (type < 0 || !_setting || static_cast<std::size_t>(type) >= _validList.size()) return 0;
  auto& list = _validList[static_cast<std::size_t>(type)];
  if (!list) return 0;
  // A negative limit clears the style. With five live numbers and a limit of 3, the two oldest go,
  // and 3 is returned.
  const int keep = std::max(maxCount, 0);
  while (list->Count() > keep) ReleaseHudNumber(list->First());
  return list->Count();
}

int HudNumberRenderer::GetCount(int type) const {
  // Without a style table the count is 0.
  const auto* list = _setting ? LiveList(type) : nullptr;
  return list ? list->Count() : 0;
}

int HudNumberRenderer::GetCount() const {
  int total = 0;
  for (std::size_t i = 0; i < _validList.size(); ++i) total += GetCount(static_cast<int>(i));
  return total;
}

void HudNumberRenderer::Update() {
  if (!_setting || !CameraAlive()) return;
  int live = 0;
  for (auto& list : _validList) {
    if (!list) continue;
    HUDNumberEntry* node = list->First();
    int kept = 0;
    while (node && kept < list->Count()) {
      PlayAnimation(node, false);
      // Read before a possible release, which relinks the node into the free list.
      HUDNumberEntry* next = node->Next();
      if (node->stop) {
        ReleaseHudNumber(node);
      } else {
        ++kept;
      }
      node = list->Count() > 0 ? next : nullptr;
    }
    live += list->Count();
  }
  // Runs after the animation, so quads moved or erased in this frame are already in the meshes.
  FillMeshRender();
  if (live == 0) CleanAllMeshRender();
}

void HudNumberRenderer::FillMeshRender() {
  platform::Camera* cam = _renderCamera.Get();
  if (!cam) return;
  _meshRender->FillMesh();
  if (_meshRender->MeshDirty() || _meshDirty) {
    // Detached before it is recorded again, so the camera does not hold the buffer twice; an empty
    // one stays detached.
    cam->RemoveCommandBuffer(platform::CameraEvent::BeforeImageEffects, _cmdBuffer);
    _cmdBuffer->Clear();
    _meshRender->RenderTo(*_cmdBuffer);
    _addCommandBuffer = !_cmdBuffer->Commands().empty();
    if (_addCommandBuffer) cam->AddCommandBuffer(platform::CameraEvent::BeforeImageEffects, _cmdBuffer);
  }
  _meshDirty = false;
}

void HudNumberRenderer::CleanAllMeshRender() {
  // Called when no number is live, so no entry still has quads in the meshes being emptied.
  _meshRender->FastClearVertex();
  ReleaseCommandBuffer();
}

void HudNumberRenderer::ReleaseCommandBuffer() {
  if (!_cmdBuffer) return;
  if (_addCommandBuffer) {
    // The camera may be gone already; then only the flag and the commands are cleared.
    if (platform::Camera* cam = _renderCamera.Get()) {
      cam->RemoveCommandBuffer(platform::CameraEvent::BeforeImageEffects, _cmdBuffer);
    }
    _addCommandBuffer = false;
  }
  _cmdBuffer->Clear();
}

void HudNumberRenderer::OnDestroy() {
  for (auto& list : _validList) {
    if (!list) continue;
    // Takes the first node afresh each time, because each one leaves the list inside the loop.
    for (HUDNumberEntry* node = list->First(); node; node = list->First()) {
      list->Remove(node);
      node->ReleaseVertex();
      _invalidList.AddLast(node);
    }
  }
  ReleaseCommandBuffer();
  // Comes after the entries are emptied, since they erase their quads through mesh pointers that
  // this call invalidates.
  if (_meshRender) _meshRender->Release();
  ReleaseSetting();
}

}  // namespace view
