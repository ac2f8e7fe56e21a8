// Two small effect components. SpriteColorTweener shows a number of stack
// indicators (group = stack count) and tints each stack's sprites by its
// progress along a colour gradient, showing `vfx` when stack 1 is almost full
// (the battle's buff monitor). TrailWidthScaler keeps trail widths
// proportional to the world x scale of a reference object.
//
//   tweener->AssignCount(2);
//   tweener->AssignDura(1, 0.5f);   // stack 1 half done
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Renderer.h"
#include "view/render/EffectComponents.h"

namespace view {

// A component of an asset's object, as its copy in an instance finds it again: the object's place
// in the asset and which of that object's components of its kind it is.
struct CopiedComponentPlace {
  CopiedObjectPath path;
  std::size_t index = 0;
};

class SpriteColorTweener : public platform::Component {
 public:
  platform::Gradient color;
  ObjActiveSetuper* objsByCount = nullptr;
  ObjActiveSetuper* objsByID = nullptr;
  platform::Ref<platform::GameObject> vfx;

  void AssignCount(int count);
  void AssignDura(int id, float normalTime);
  // Debug actions of the effect's author.
  void Test();
  void Test2();
  int Count() const { return count_; }
  // The copy in an instance of its asset keeps the gradient; its switches and effect are the
  // instance's own, found again by their place in the asset when the copy wakes (until then none).
  std::unique_ptr<platform::Component> Clone() const override;

  float testTime = 0.0f;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void FindCopiedObjects();

  CopiedComponentPlace byCount_;
  CopiedComponentPlace byID_;
  CopiedObjectPath vfxPath_;
  int count_ = -1;
  bool test_ = false;
  std::vector<platform::SpriteRenderer*> sprites_;
  std::vector<platform::SpriteRenderer*> cache_;
};

class TrailWidthScaler : public platform::Component {
 public:
  std::vector<platform::Ref<platform::TrailRenderer>> lineRenderers;
  float lineWidth = 1.0f;
  platform::Ref<platform::GameObject> stdTrans;

  // The copy in an instance of its asset keeps the width; its trails and reference object are the
  // instance's own, found again by their place in the asset when the copy wakes (until then none).
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<CopiedComponentPlace> trailPaths_;
  CopiedObjectPath stdPath_;
};

}  // namespace view
