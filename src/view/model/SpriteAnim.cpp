/*
 * Plays a list of sprite frames on a renderer by clock time, and stretches a strike sprite towards
 * a target in step with such an animation. Play picks the first frame and the time it ends; Update
 * then moves on when that time has passed, with index -1 meaning stopped. The strike component
 * reads the animation's progress each update. Copies of it look up their own parts on waking.
 */
#include "view/model/SpriteAnim.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "view/render/EffectComponents.h"

namespace view {

// Returns a reference so that a caller can replace the source, for example with a fixed value for
// a repeatable start frame.
std::function<float()>& SpriteAnim::RandomSource() {
  static std::function<float()> source = [] { return platform::Random::Value(); };
  return source;
}

void SpriteAnim::Clear() {
  action.clear();
  index_ = -1;
}

// An index outside the list blanks the renderer; Update passes -1 for this at the end.
void SpriteAnim::Show(int index) {
  if (platform::SpriteRenderer* r = spriteRender.Get()) {
    r->sprite = index >= 0 && index < static_cast<int>(frames.size()) ? frames[static_cast<std::size_t>(index)] : nullptr;
  }
}

void SpriteAnim::Play(bool reversed) {
  if (frames.empty()) return;
  reverse = reversed;
  // Drawn once while negative, then kept, so later plays start at the same phase.
  if (random < 0) {
    random = RandomSource()();
    if (random < 0 || random >= 1) random = 0;
  }
  const int count = static_cast<int>(frames.size());
  int start = reverse ? count - 1 : 0;
  // With 8 frames and random 0.3 the offset is 2: forward play starts at frame 2, reversed play at
  // (7 + 2) % 8 = 1.
  if (isLoop) start = (start + static_cast<int>(std::floor(random * static_cast<float>(count)))) % count;
  if (intervals) {
    if (static_cast<int>(intervals->size()) != count) {
      platform::Debug::LogError("[SpriteAnim] 非线性动画，帧数与帧间隔数的配置要一致");
      return;
    }
    interval_ = (*intervals)[static_cast<std::size_t>(start)];
    // Zero marks per-frame timing: Update then loads each frame's own interval, and normailTime
    // reports 0.
    duraTime = 0;
  } else {
    // Speed multiplies the interval, so a larger value plays slower: 0.8 seconds over 8 frames
    // gives 0.1 at Speed 1 and 0.2 at Speed 2.
    interval_ = Speed * duraTime / static_cast<float>(count);
  }
  index_ = start;
  time_ = platform::Time::CurrentTime() + interval_;
  if (!spriteRender.Get()) spriteRender = GetComponent<platform::SpriteRenderer>();
  Show(start);
  // Enabling can run OnEnable, which would call Play again under playOnAwake; the flag stops that.
  // A single frame needs no updates, so the component is disabled.
  inPlay_ = true;
  SetEnabled(count > 1);
  inPlay_ = false;
  if (!playOnAwake) {
    if (platform::SpriteRenderer* r = spriteRender.Get()) r->sortingLayerID = layerID;
  }
  ApplyPivot();
}

float SpriteAnim::normailTime() const {
  if (!IsPlaying() || duraTime == 0) return 0.0f;
  // Forward from frame 0, with duraTime 0.8 and interval 0.1, frame 2 with 0.04 seconds left gives
  // (0.3 - 0.04) / 0.8 = 0.325.
  const float t = (interval_ * static_cast<float>(index_ + 1) - time_ + platform::Time::CurrentTime()) / duraTime;
  return t > 1.0f ? 1.0f : t;
}

// Overwrites the local position, so it runs after each frame change because extents can differ.
// Extents (2, 1) with pivot (0.5, -1) give (-1, 1). A near-zero pivot leaves the position alone.
void SpriteAnim::ApplyPivot() {
  if (pivot.SqrMagnitude() < 9.99999944e-11f) return;
  platform::SpriteRenderer* r = spriteRender.Get();
  if (!r) return;
  const platform::Vector3 e = r->localExtents;
  const float px = r->flipX ? -pivot.x : pivot.x;
  const float py = r->flipY ? -pivot.y : pivot.y;
  GetTransform().SetLocalPosition(platform::Vector3(-e.x * px, -e.y * py, 0.0f));
}

void SpriteAnim::OnEnable() {
  if (!spriteRender.Get()) spriteRender = GetComponent<platform::SpriteRenderer>();
  if (playOnAwake && !inPlay_) Play(false);
}

void SpriteAnim::Update() {
  if (index_ == -1 || platform::Time::CurrentTime() < time_) return;
  const int count = static_cast<int>(frames.size());
  if (count == 0) {
    index_ = -1;
    return;
  }
  const int next = NextIndex();
  if (isLoop) {
    // Wraps both ways: with 8 frames, 8 becomes 0 and -1 becomes 7.
    index_ = ((next % count) + count) % count;
    Show(index_);
    ApplyPivot();
  } else if (next < 0 || next >= count) {
    index_ = -1;
    if (nullOnEnd) Show(-1);
  } else {
    index_ = next;
    Show(index_);
    ApplyPivot();
  }
  // The index check matters because a finished animation has just set it to -1.
  if (duraTime <= 0 && intervals && index_ >= 0 && index_ < static_cast<int>(intervals->size())) {
    interval_ = (*intervals)[static_cast<std::size_t>(index_)];
  }
  // Adds to the old deadline rather than to the current time, so lateness isn't lost; after a
  // stall, each update catches up one frame.
  time_ += interval_;
}

// Playback position, random phase and renderer aren't carried over; the copy looks up the renderer
// on its own object.
std::unique_ptr<platform::Component> SpriteAnim::Clone() const {
  auto copy = std::make_unique<SpriteAnim>();
  copy->playOnAwake = playOnAwake;
  copy->nullOnEnd = nullOnEnd;
  copy->action = action;
  copy->frames = frames;
  copy->intervals = intervals;
  copy->isLoop = isLoop;
  copy->layerID = layerID;
  copy->duraTime = duraTime;
  copy->pivot = pivot;
  copy->Speed = Speed;
  return copy;
}

struct ThunderHitSprite::CopiedPart {
  CopiedObjectPath path;
};

std::unique_ptr<platform::Component> ThunderHitSprite::Clone() const {
  auto copy = std::make_unique<ThunderHitSprite>();
  copy->spriteRender = spriteRender;
  copy->anim = anim;
  copy->targetPosition = targetPosition;
  // A part inside the asset is found again in the copy by where its object lies; until then the
  // copy points at none rather than at the asset's.
  if (platform::SpriteRenderer* r = spriteRender.Get()) {
    CopiedObjectPath path = CopiedObjectPath::Of(GetTransform(), &r->GetGameObject());
    if (path.inside) {
      copy->spriteRender = nullptr;
      copy->copiedRender_ = std::make_shared<const CopiedPart>(CopiedPart{std::move(path)});
    }
  }
  if (SpriteAnim* a = anim.Get()) {
    CopiedObjectPath path = CopiedObjectPath::Of(GetTransform(), &a->GetGameObject());
    if (path.inside) {
      copy->anim = nullptr;
      copy->copiedAnim_ = std::make_shared<const CopiedPart>(CopiedPart{std::move(path)});
    }
  }
  return copy;
}

void ThunderHitSprite::Awake() { FindCopiedParts(); }

// Each path is tried once and then dropped, found or not, so the repeated call from Update costs
// little.
void ThunderHitSprite::FindCopiedParts() {
  if (copiedRender_) {
    if (platform::GameObject* o = copiedRender_->path.Find(GetTransform())) {
      spriteRender = o->GetComponent<platform::SpriteRenderer>();
    }
    copiedRender_.reset();
  }
  if (copiedAnim_) {
    if (platform::GameObject* o = copiedAnim_->path.Find(GetTransform())) anim = o->GetComponent<SpriteAnim>();
    copiedAnim_.reset();
  }
}

void ThunderHitSprite::Update() {
  FindCopiedParts();
  platform::SpriteRenderer* r = spriteRender.Get();
  SpriteAnim* a = anim.Get();
  if (!r || !a) return;
  const float height = r->localExtents.y * 2.0f;
  if (height <= 0) return;
  // A vertical distance of 6 and a sprite height of 3 give scale 2; at progress 0.5 the y scale is
  // 1. A stopped animation reports 0, which flattens the sprite.
  scale = std::fabs(GetTransform().Position().y - targetPosition.y) / height;
  normalizeTime = a->normailTime();
  platform::Vector3 s = GetTransform().LocalScale();
  s.y = normalizeTime * scale;
  GetTransform().SetLocalScale(s);
}

}  // namespace view
