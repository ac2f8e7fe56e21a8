// The frame animator on a sprite instance: it swaps the sprite renderer's
// picture through a list of frames at an even rate (duraTime over the frames,
// times Speed) or by per-frame intervals, looping or once, one frame per
// step at most with lateness carried over. Looping animators start at a random
// phase so that equal units run out of step. ThunderHitSprite stretches a
// lightning sprite towards a target height as its animator runs.
//
//   auto* anim = go->AddComponent<view::SpriteAnim>();
//   anim->frames = frames; anim->duraTime = 0.8f; anim->isLoop = true;
//   anim->Play();
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector.h"

namespace view {

class SpriteAnim : public platform::Component {
 public:
  bool playOnAwake = false;
  bool nullOnEnd = false;
  std::string action;
  std::vector<std::shared_ptr<const platform::Sprite>> frames;
  std::optional<std::vector<float>> intervals;
  bool isLoop = true;
  bool reverse = false;
  platform::Ref<platform::SpriteRenderer> spriteRender;
  int layerID = 0;
  float duraTime = 1.0f;
  platform::Vector3 pivot;
  // The start phase in [0, 1); below 0 until drawn at the first play.
  float random = -1.0f;
  float Speed = 1.0f;

  void Play() { Play(false); }
  void Play(bool reverse);
  void Stop() { Clear(); }
  void Clear();
  bool IsPlaying() const { return Enabled() && index_ >= 0; }
  int NextIndex() const { return reverse ? index_ - 1 : index_ + 1; }
  // How far the current run is, 0 to 1.
  float normailTime() const;
  void ApplyPivot();
  int Index() const { return index_; }
  float Interval() const { return interval_; }

  // Where the random start phases come from (uniform in [0, 1)); tests replace it.
  static std::function<float()>& RandomSource();

  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Show(int index);

  int index_ = -1;
  float time_ = 0.0f;
  float interval_ = 0.0f;
  bool inPlay_ = false;
};

class ThunderHitSprite : public platform::Component {
 public:
  platform::Ref<platform::SpriteRenderer> spriteRender;
  platform::Ref<SpriteAnim> anim;
  platform::Vector3 targetPosition;
  float normalizeTime = 0.0f;
  float scale = 0.0f;

  // The copy in an instance of its asset keeps the target and stretches the instance's own
  // renderer by the instance's own animator (found again once the whole copy exists); a
  // renderer or animator outside the asset stays the same one.
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // In a copy, points at the copy's own renderer and animator (once: at its waking or first step).
  void FindCopiedParts();
  struct CopiedPart;
  std::shared_ptr<const CopiedPart> copiedRender_;
  std::shared_ptr<const CopiedPart> copiedAnim_;
};

}  // namespace view
