// Small components that model and effect assets carry: group switches that
// show parts of a model by id, name or bit mask; texture tiling that follows
// an object's scale or a line's length; two-point lines between objects; a
// jittering lightning line; particle speed control; trail resets for pooled
// effects. The assets set their fields; code reaches them through the display
// objects that own the assets.
//
//   setuper->SetActiveID({2, 3});          // groups 2 and 3 shown, the others hidden
//   fx->GetComponent<view::TrailReset>()->SetTrailPause(true);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Vector.h"

namespace view {

// Where an object that a component of an asset points at lies in an instance of that asset, when
// it is inside the asset (the original GameObject::Instantiate copies, platform::CopiedOriginal, or
// the component's own object and what is under it when no copy is being made): `up` parents from
// the component's own object to the nearest one that holds it, then the child indexes down to it;
// the instance's own object is found again by them once the whole copy exists. An object outside
// the asset has nothing to follow: the copy points at the same object.
struct CopiedObjectPath {
  bool inside = false;
  int up = 0;
  std::vector<int> path;

  static CopiedObjectPath Of(const platform::Transform& self, const platform::GameObject* obj);
  // The instance's object at this path from `self`; null when the copy has no such object.
  platform::GameObject* Find(platform::Transform& self) const;
  // For a copy's list of objects: where each lies (Of), those inside the asset cleared until the
  // copy finds its own; then, when the copy wakes, each found again (Find) and `paths` emptied.
  static std::vector<CopiedObjectPath> OfEach(const platform::Transform& self,
                                              std::vector<platform::Ref<platform::GameObject>>& objs);
  static void FindEach(std::vector<CopiedObjectPath>& paths, platform::Transform& self,
                       std::vector<platform::Ref<platform::GameObject>>& objs);
};

struct ObjActiveObjectCell {
  int groupID = 1;
  std::string strGroup;
  platform::Ref<platform::GameObject> obj;
  bool Separate = false;
  bool cacheActive = false;

  ObjActiveObjectCell() = default;
  ObjActiveObjectCell(int groupID_, std::string strGroup_, platform::GameObject* obj_, bool separate)
      : groupID(groupID_), strGroup(std::move(strGroup_)), obj(obj_), Separate(separate) {}
};

class ObjActiveSetuper : public platform::Component {
 public:
  std::vector<ObjActiveObjectCell> objs;

  void SetActiveID(const std::vector<int>& ids);
  void SetActiveGroups(const std::vector<std::string>& activeGroups);
  void SetSeparateGroupDirect(const std::string& strGroup, bool isVisiable);
  // Bit (groupID mod 32) of the mask, for every cell, separate ones included.
  void SetActiveMask(std::uint32_t mask);
  // The copy in an instance of its asset: the cells keep their groups and point at the instance's
  // own objects (a cell's object inside this one is found again by its path of child indexes once
  // the whole copy exists; one outside it stays the same object).
  std::unique_ptr<platform::Component> Clone() const override;
  // The components T under the active objects of group `id` (inactive children included).
  template <class T>
  void GetCompsInChildren(std::vector<T*>& list, int id, std::vector<T*>& cache) {
    FindCopiedObjects();
    list.clear();
    cache.clear();
    for (auto& cell : objs) {
      platform::GameObject* o = cell.obj.Get();
      if (cell.groupID != id || o == nullptr || !o->ActiveSelf()) continue;
      cache = o->GetComponentsInChildren<T>(true);
      list.insert(list.end(), cache.begin(), cache.end());
    }
  }

 protected:
  void Awake() override;

 private:
  void Match(bool includeSeparate);
  // In a copy, points the cells at the copy's own objects (once: at its waking or first use).
  void FindCopiedObjects();
  // Per cell of a copy: where its object lies in the copy.
  std::vector<CopiedObjectPath> copiedPaths_;
};

class AdjustTillingScaleX : public platform::Component {
 public:
  platform::Renderer* render = nullptr;
  float ratio = 1.0f;
  std::string texName;

  // The copy in an instance of its asset keeps `ratio` and `texName`; a renderer on its own
  // object is the instance's renderer of that object.
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  int texID_ = 0;
  std::shared_ptr<platform::Material> mat_;
  bool ownRenderer_ = false;
};

class LineVFX : public platform::Component {
 public:
  platform::Ref<platform::GameObject> StartObject;
  platform::Vector3 StartPosition;
  platform::Ref<platform::GameObject> EndObject;
  platform::Vector3 EndPosition;
  std::vector<platform::Vector3> OffSet;

  platform::Vector3 StartPoint() const;
  platform::Vector3 EndPoint() const;
  // The copy in an instance of its asset keeps the end positions and offsets; the end objects,
  // which code sets on the instance, start as none.
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void CopyTo(LineVFX& copy) const;
};

class LineScaler : public LineVFX {
 public:
  platform::LineRenderer* lineRenderer = nullptr;
  // The copy finds its line renderer on its own object when it is enabled.
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void OnEnable() override;
  void Update() override;
  virtual void OnUpdate(platform::Vector3 start, platform::Vector3 end) {}
};

class LineAdjustTillingScaleX : public LineScaler {
 public:
  platform::Renderer* render = nullptr;
  float ratio = 1.0f;
  std::string texName;
  // The copy tiles the renderer of its own object when the asset's tiled its own; one of another
  // object is not carried over.
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void Start() override;
  void OnUpdate(platform::Vector3 start, platform::Vector3 end) override;

 private:
  int texID_ = 0;
  std::shared_ptr<platform::Material> mat_;
  bool ownRenderer_ = false;
};

// How a lightning line walks through the cells of its texture sheet (Rows x Columns) at each new
// bolt: the first cell always, a random one, the next one round, or back and forth.
enum class LightningBoltAnimationMode : std::int32_t { None = 0, Random = 1, Loop = 2, PingPong = 3 };

// A jagged lightning line between its two ends (LineVFX), drawn on the line renderer of its own
// object: each bolt splits the straight line `Generations` times, every split moving the
// segment's middle aside by up to ChaosFactor of the length (halving at each generation). A new
// bolt comes every `Duration` seconds, unless `ManualMode` leaves that to Trigger.
//
//   bolt->EndObject = target;  bolt->Trigger();
class LightningBolt : public LineVFX {
 public:
  std::int32_t Generations = 6;
  float Duration = 0.05f;
  float ChaosFactor = 0.15f;
  bool ManualMode = false;
  std::int32_t Rows = 1;
  std::int32_t Columns = 1;
  LightningBoltAnimationMode AnimationMode = LightningBoltAnimationMode::PingPong;
  platform::LineRenderer* lineRenderer = nullptr;

  // A new bolt now: its points from the ends as they are, then the line and the sheet cell.
  void Trigger();
  // The bolt's points from `start` to `end` after `generations` splits (at most 12: 4097 points),
  // each split moving middles aside by up to `offsetAmount`, halved per generation.
  void GenerateLightningBolt(platform::Vector3 start, platform::Vector3 end, std::int32_t generations, float offsetAmount);
  // The line renderer shows the points.
  void UpdateLineRenderer();
  // The next sheet cell by the animation mode.
  void SelectOffsetFromAnimationMode();
  // The material shows one sheet cell: its texture scale becomes (1 / Columns, 1 / Rows), and the
  // cells are counted again (a sheet of fewer than one row or column counts as one).
  void UpdateFromMaterialChange();

  const std::vector<platform::Vector3>& Points() const { return points_; }
  // The sheet cell the current bolt shows, 0 to Rows x Columns - 1, and its texture offset.
  std::int32_t Cell() const { return cell_; }
  platform::Vector2 CellOffset() const;
  // Where the bolt's random sideways moves and cells come from (uniform in [0, 1)); tests replace it.
  static std::function<float()>& RandomSource();
  // The copy in an instance of its asset keeps its settings and end positions and draws on the
  // line renderer of its own object.
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::int32_t CellCount() const;

  std::vector<platform::Vector3> points_;
  float timer_ = 0.0f;
  std::int32_t cell_ = 0;
  std::int32_t direction_ = 1;
};

class ShakeLight : public platform::Component {
 public:
  int shakeInternal = 5;
  float noiseRange = 0.5f;
  float maxNoiseRange = 1.0f;
  int maxLineCount = 30;
  float linePerDis = 0.5f;
  int lineCount = 10;

  void StartLight(platform::GameObject* target);
  bool IsLighting() const { return isLighting_; }
  // The copy in an instance of its asset keeps the tuning; it lights nothing until started.
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  int curShakeFrame_ = 1;
  bool isLighting_ = false;
  platform::Ref<platform::GameObject> target_;
  platform::LineRenderer* lineRender_ = nullptr;
};

class ParticleSpeedCtrler : public platform::Component {
 public:
  void SetPlaySpeed(float value);
  // The copy in an instance of its asset gathers the instance's own particles when it wakes.
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::vector<platform::Ref<platform::ParticleSystem>> particles_;
};

class IWorldPause {
 public:
  virtual ~IWorldPause() = default;
  virtual void SetTrailPause(bool pause) = 0;
};

class TrailReset : public platform::Component, public IWorldPause {
 public:
  void SetTrailPause(bool pause) override;
  // The copy in an instance of its asset gathers the instance's own particles and trails when it
  // wakes.
  std::unique_ptr<platform::Component> Clone() const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<platform::Ref<platform::ParticleSystem>> particles_;
  std::vector<platform::Ref<platform::TrailRenderer>> trs_;
};

}  // namespace view
