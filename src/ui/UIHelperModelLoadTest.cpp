/*
 * Drives UIHelper's loading of models and effects into UI loaders with objects that finish loading
 * only when a test says so. A load call passes its string through the parser and asks the factory
 * for an object; finishing that object runs its stored callbacks, which place the engine object in
 * the loader or give it back. The factory's lists of made and returned objects are what most
 * checks read. Loads started from custom data, and waiting for a model, also need the player
 * stepped. The geometry test at the end uses no loader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/ModelRes.h"
#include "ui/UIHelper.h"
#include "ui/UIModelSource.h"
#include "ui/VFXHandle.h"

namespace ui {
namespace {

// A display object that loads when the test says so (the manager lives in a later library).
class ModelLoadFakeObject final : public IUIModelObject {
 public:
  ModelLoadFakeObject(ModelRes r, UIModelFlag f) : res(std::move(r)), flag(f) {}
  platform::Vector3 Position() const override { return position; }
  void SetPosition(platform::Vector3 p) override { position = p; }
  // Stays at -1 until set, so a test can tell layer 0 from no call.
  void SetCustomLayerID(std::int32_t id) override { layerId = id; }
  bool SetBodyPivot(platform::Vector3 p) override {
    bodyPivot = p;
    return true;
  }
  // Adds to the earlier callbacks and never calls at once, even if the object has loaded. Only
  // Finish runs them.
  void SetLoadedCallBack(std::function<void(platform::GameObject*)> cb) override { callbacks.push_back(std::move(cb)); }
  UIModelLoadStatus LoadedStatus() const override { return status; }
  // Loads (or fails) and calls back; a second call stands for the instance coming back.
  void Finish(bool ok) {
    // Set before the callbacks run, so one that asks for the status sees the new value.
    status = ok ? UIModelLoadStatus::Success : UIModelLoadStatus::Fail;
    // A failure runs no callback, so a waiter can notice it only by looking at the status.
    if (!ok) return;
    // An engine object assigned beforehand is kept, which lets a test supply its own hierarchy,
    // and a second Finish reuses the first one.
    if (!go) go = platform::GameObject::Create("fx_" + res.res);
    // A callback may hand the object back, and Destroy clears this very list. Iterating over the
    // original would then run on a vector changed under the loop.
    auto copy = callbacks;
    for (auto& cb : copy) cb(go);
  }

  ModelRes res;
  UIModelFlag flag;
  platform::Vector3 position{};
  std::int32_t layerId = -1;
  // Empty until a pivot is set, so no pivot differs from a pivot of zero.
  std::optional<platform::Vector3> bodyPivot;
  std::vector<std::function<void(platform::GameObject*)>> callbacks;
  UIModelLoadStatus status = UIModelLoadStatus::Loading;
  platform::GameObject* go = nullptr;
};

class ModelLoadFakeFactory final : public IUIModelFactory {
 public:
  std::shared_ptr<IUIModelObject> Create(const ModelRes& res, UIModelFlag flag) override {
    auto obj = std::make_shared<ModelLoadFakeObject>(res, flag);
    made.push_back(obj);
    all.push_back(obj);
    return obj;
  }
  // As the manager does, a destroyed object forgets its loaded callbacks.
  void Destroy(const std::shared_ptr<IUIModelObject>& obj, bool tryClear) override {
    given.push_back({obj, tryClear});
    if (auto* fake = dynamic_cast<ModelLoadFakeObject*>(obj.get())) fake->callbacks.clear();
  }
  // The end of the scene: every object's callbacks go.
  void Shutdown() {
    // A callback that holds its own object's shared pointer would form a cycle and keep the object
    // alive. Emptying the lists breaks it.
    for (auto& obj : all) obj->callbacks.clear();
  }
  struct Given {
    // Shares ownership, so a returned object can still be inspected after the loader has let go of
    // it.
    std::shared_ptr<IUIModelObject> obj;
    bool tryClear;
  };
  // Tests clear this list to start again at index 0.
  std::vector<std::shared_ptr<ModelLoadFakeObject>> made;
  // Not cleared by tests, so Shutdown reaches every object and references from Made stay valid
  // after made is emptied.
  std::vector<std::shared_ptr<ModelLoadFakeObject>> all;
  std::vector<Given> given;
};

class UIHelperModelLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "name[*scale][@px,py][%x,y]" as an effect; "sp:name" a skeleton.
    ModelResSource::SetParser([](std::string_view raw, int) -> std::optional<ModelRes> {
      std::string s(raw);
      if (s == "bad") return std::nullopt;
      ModelRes r;
      // The whole string is kept here before the suffixes are cut off below.
      r.rawRes = s;
      r.provider = "ModelPrefabObjectProvider";
      if (s.rfind("sp:", 0) == 0) {
        r.provider = ModelRes::SpineSpriteObjectProvider;
        s = s.substr(3);
      }
      // Suffixes are cut from the back, position, pivot, then scale, so each step leaves the
      // earlier ones intact. "hero*2%10,20" gives position (10, 20), then scale 2, and leaves
      // "hero" as the resource.
      if (auto at = s.find('%'); at != std::string::npos) {
        float x = 0, y = 0;
        std::sscanf(s.c_str() + at + 1, "%f,%f", &x, &y);
        r.position = platform::Vector3{x, y, 0};
        s.resize(at);
      }
      if (auto at = s.find('@'); at != std::string::npos) {
        float x = 0, y = 0;
        std::sscanf(s.c_str() + at + 1, "%f,%f", &x, &y);
        r.pivot = platform::Vector3{x, y, 0};
        s.resize(at);
      }
      if (auto at = s.find('*'); at != std::string::npos) {
        r.scale = std::stof(s.substr(at + 1));
        s.resize(at);
      }
      r.res = s;
      return r;
    });
    // Reads factoryOn_ on each call, so a test can take the factory away and bring it back midway.
    UIModelSource::SetFactory([this]() -> IUIModelFactory* { return factoryOn_ ? &factory_ : nullptr; });
    loader_->SetSize(200, 100);
  }
  void TearDown() override {
    // The loader goes first, while the factory is still set and can take back what it holds. The
    // sources are cleared last, because their factory lambda captures this fixture.
    loader_->Dispose();
    factory_.Shutdown();
    UIModelSource::SetFactory(nullptr);
    ModelResSource::SetParser(nullptr);
  }
  // The index counts from the last time a test cleared made, and at() throws when no such object
  // exists.
  ModelLoadFakeObject& Made(std::size_t i) { return *factory_.made.at(i); }

  platform::TestPlayer player_;
  ModelLoadFakeFactory factory_;
  bool factoryOn_ = true;
  std::shared_ptr<platform::GLoader3D> loader_ = std::make_shared<platform::GLoader3D>("model");
};

TEST_F(UIHelperModelLoadTest, AModelIsMadeOnceOutOfViewAndPlacedInTheLoaderWhenLoaded) {
  std::vector<std::shared_ptr<IUIModelObject>> completed;
  auto done = [&](const std::shared_ptr<IUIModelObject>& o) { completed.push_back(o); };
  loader_->SetPivot(0.5f, 0.5f);
  UIHelper::LoadModelObject(loader_.get(), "hero*2%10,20", 1.5f, done);
  UIHelper::LoadModelObject(loader_.get(), "hero*2%10,20", 1.5f, done);  // loading already: nothing
  ASSERT_EQ(factory_.made.size(), 1u);
  EXPECT_EQ(loader_->State(), platform::GLoader3D::LoadState::Loading);
  ModelLoadFakeObject& obj = Made(0);
  // The string's scale times the argument: 2 * 1.5 = 3.
  EXPECT_FLOAT_EQ(obj.res.scale, 3.0f);
  EXPECT_EQ(obj.flag, UIModelFlag::None);
  // Parked far below the origin while it loads, so it is not seen before it is placed.
  EXPECT_FLOAT_EQ(obj.position.y, -1000.0f);
  EXPECT_EQ(obj.layerId, 0);  // "Default"
  EXPECT_FALSE(obj.bodyPivot);

  obj.Finish(true);
  EXPECT_EQ(loader_->State(), platform::GLoader3D::LoadState::Loaded);
  ASSERT_EQ(loader_->WrapTarget(), obj.go);
  EXPECT_EQ(obj.go->Layer(), platform::LayerMask::NameToLayer("UI"));
  EXPECT_TRUE(obj.go->ActiveSelf());
  const platform::Vector3 scale = obj.go->GetTransform().LocalScale();
  EXPECT_FLOAT_EQ(scale.x, UIHelper::UIScaleFactor * 3.0f);
  EXPECT_FLOAT_EQ(scale.z, UIHelper::UIScaleFactor * 3.0f);
  const platform::Vector3 pos = obj.go->GetTransform().LocalPosition();
  // The string's position plus the pivot's share of the 200 by 100 loader: x is 10 + 100 = 110.
  // The y share is subtracted, 20 - 50 = -30.
  EXPECT_FLOAT_EQ(pos.x, 10 + 0.5f * 200);
  EXPECT_FLOAT_EQ(pos.y, 20 - 0.5f * 100);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0].get(), &obj);

  // The instance coming back (culling, pools) calls back again: placed once only.
  obj.Finish(true);
  // The callback is still stored after the first load, so it must recognise a repeat itself.
  // Otherwise the caller's completion would run twice.
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_TRUE(factory_.given.empty());
  // Shown already: nothing more is made.
  UIHelper::LoadModelObject(loader_.get(), "hero*2%10,20", 1.5f, done);
  EXPECT_EQ(factory_.made.size(), 1u);
}

TEST_F(UIHelperModelLoadTest, APivotMakesARootedObjectWithItsBodyPivotBelow) {
  // Both loads go to the same loader. The second is not dropped as already loading, because it
  // asks for a different resource.
  UIHelper::LoadModelObject(loader_.get(), "tower@0,0.5");
  UIHelper::LoadModelObject(loader_.get(), "tree@0.00001,0");  // within the tolerance: no pivot
  ASSERT_EQ(factory_.made.size(), 2u);
  EXPECT_EQ(Made(0).flag, UIModelFlag::CreateRoot);
  ASSERT_TRUE(Made(0).bodyPivot);
  EXPECT_FLOAT_EQ(Made(0).bodyPivot->y, -1.0f);
  EXPECT_EQ(Made(1).flag, UIModelFlag::None);
  EXPECT_FALSE(Made(1).bodyPivot);
}

TEST_F(UIHelperModelLoadTest, ClearingHandsTheObjectBackWithTryClearUnlessTheEffectWasCached) {
  struct Case {
    const char* name;
    bool vfx;
    bool cache;
    bool tryClear;
  };
  // For an effect tryClear is the opposite of the cache flag; a model, which has no such flag, is
  // returned with it set.
  const Case cases[] = {
      {"effect cached", true, true, false}, {"effect not cached", true, false, true}, {"model", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so index 0 is always the current object. The same string can load
    // again because Clear put the loader back to None.
    factory_.made.clear();
    factory_.given.clear();
    if (c.vfx) {
      // The 9 must not enter the resource's scale, which stays 4. A model load would have
      // multiplied its scale argument in.
      UIHelper::LoadVFX(loader_.get(), "fx_glow*4", c.cache, 9.0f);
    } else {
      UIHelper::LoadModelObject(loader_.get(), "fx_glow*4");
    }
    ASSERT_EQ(factory_.made.size(), 1u);
    ModelLoadFakeObject& obj = Made(0);
    if (c.vfx) {
      EXPECT_FLOAT_EQ(obj.res.scale, 4.0f);  // the effect's own scale
    }
    obj.Finish(true);
    // Put under another parent on purpose, so the check for a null parent proves that clearing
    // detaches the object.
    obj.go->GetTransform().SetParent(&platform::GameObject::Create("holder")->GetTransform(), false);
    loader_->Clear();
    ASSERT_EQ(factory_.given.size(), 1u);
    EXPECT_EQ(factory_.given[0].obj.get(), &obj);
    EXPECT_EQ(factory_.given[0].tryClear, c.tryClear);
    EXPECT_EQ(loader_->State(), platform::GLoader3D::LoadState::None);
    EXPECT_EQ(loader_->WrapTarget(), nullptr);
    // Taken out of the UI.
    EXPECT_FALSE(obj.go->ActiveSelf());
    EXPECT_EQ(obj.go->GetTransform().Parent(), nullptr);
    EXPECT_EQ(obj.go->Layer(), 0);
    // Placing had scaled the object for the UI. It goes back with scale 1, on layer 0 and
    // inactive, so a later user does not inherit UI settings.
    EXPECT_FLOAT_EQ(obj.go->GetTransform().LocalScale().x, 1.0f);
  }
}

TEST_F(UIHelperModelLoadTest, ACachedEffectGetsItsOwnMaterials) {
  UIHelper::LoadVFX(loader_.get(), "fx_fire", true);
  ModelLoadFakeObject& obj = Made(0);
  // Assigned before Finish, which then keeps this hierarchy instead of creating a bare object.
  obj.go = platform::GameObject::Create("fx_fire");
  platform::GameObject* child = platform::GameObject::Create("flame", obj.go);
  // Inactive, so the test also covers renderers that a search of active objects alone would miss.
  child->SetActive(false);
  auto* renderer = child->AddComponent<platform::Renderer>();
  renderer->SetSharedMaterial(std::make_shared<platform::Material>("fire"));
  obj.Finish(true);
  // The renderer started with a shared material only. Its own instance keeps changes made for this
  // loader from showing on other users of "fire".
  EXPECT_TRUE(renderer->HasMaterialInstance());
  EXPECT_TRUE(loader_->WrapCache());
  EXPECT_FALSE(loader_->CloneMaterial());
}

TEST_F(UIHelperModelLoadTest, ReplacingTheContentGivesTheOldObjectBack) {
  UIHelper::LoadVFX(loader_.get(), "fx_a", true);
  Made(0).Finish(true);
  UIHelper::LoadVFX(loader_.get(), "fx_b", false);
  Made(1).Finish(true);
  // One return after two loads: the first object went back exactly once, and the second is still
  // shown.
  ASSERT_EQ(factory_.given.size(), 1u);
  EXPECT_EQ(factory_.given[0].obj.get(), &Made(0));
  EXPECT_EQ(loader_->WrapTarget(), Made(1).go);
  // An empty resource clears.
  UIHelper::LoadVFX(loader_.get(), "", false);
  ASSERT_EQ(factory_.given.size(), 2u);
  EXPECT_EQ(factory_.given[1].obj.get(), &Made(1));
  // fx_b was loaded without the cache, so it is returned with tryClear set.
  EXPECT_TRUE(factory_.given[1].tryClear);
}

TEST_F(UIHelperModelLoadTest, AnObjectArrivingTooLateGoesBackAndTheLoaderKeepsWhatItShows) {
  // Disposed while loading: handed back, nothing placed.
  int completed = 0;
  UIHelper::LoadModelObject(loader_.get(), "hero", 1, [&](const auto&) { ++completed; });
  // Disposed between request and arrival. The callback still runs, and has to notice the disposal
  // and return the object instead of placing it.
  loader_->Dispose();
  Made(0).Finish(true);
  ASSERT_EQ(factory_.given.size(), 1u);
  EXPECT_FALSE(factory_.given[0].tryClear);
  EXPECT_EQ(loader_->WrapTarget(), nullptr);

  // Asked for another resource meanwhile: the first object never replaces the second.
  loader_ = std::make_shared<platform::GLoader3D>("model2");
  // The factory still counts the "hero" object as 0, so fx_old is 1 and fx_new is 2.
  UIHelper::LoadVFX(loader_.get(), "fx_old", false);
  UIHelper::LoadVFX(loader_.get(), "fx_new", false);
  // The newer one finishes first, so when the older arrives the loader is already showing
  // something it could wrongly replace.
  Made(2).Finish(true);
  Made(1).Finish(true);
  EXPECT_EQ(loader_->WrapTarget(), Made(2).go);
  EXPECT_EQ(loader_->Resource(), "fx_new");
  ASSERT_EQ(factory_.given.size(), 2u);
  // Entry 0 is the "hero" object from the first half.
  EXPECT_EQ(factory_.given[1].obj.get(), &Made(1));
}

TEST_F(UIHelperModelLoadTest, NothingIsMadeWithoutAManagerOrForAnUnreadableString) {
  core::LogCapture logs;
  // The request must leave the loader at None. If it stayed at Loading, a later request for the
  // same resource would be ignored as already under way.
  factoryOn_ = false;
  UIHelper::LoadModelObject(loader_.get(), "hero");
  EXPECT_EQ(loader_->State(), platform::GLoader3D::LoadState::None);  // a later try loads
  factoryOn_ = true;
  UIHelper::LoadModelObject(loader_.get(), "bad");
  // A null loader is ignored, even though the string is readable and the factory is back.
  UIHelper::LoadModelObject(nullptr, "hero");
  EXPECT_TRUE(factory_.made.empty());
  EXPECT_TRUE(logs.Contains(platform::LogType::Error, "bad"));
  UIHelper::LoadModelObject(loader_.get(), "hero");
  EXPECT_EQ(factory_.made.size(), 1u);
}

TEST_F(UIHelperModelLoadTest, SetLoaderWithoutAnEngineObjectLetsTheSameResourceLoadAgain) {
  UIHelper::LoadVFX(loader_.get(), "fx_a", true);
  // Plays the arrival of an object that has no engine object. The loader falls back to None, so
  // the repeat below makes a second object instead of being dropped as already loading.
  UIHelper::SetLoader(loader_.get(), nullptr, factory_.made[0], true, 1, {});
  EXPECT_EQ(loader_->State(), platform::GLoader3D::LoadState::None);
  UIHelper::LoadVFX(loader_.get(), "fx_a", true);
  EXPECT_EQ(factory_.made.size(), 2u);
}

TEST_F(UIHelperModelLoadTest, WaitLoadModelYieldsTheObjectAtTheOriginOnceLoadingEnded) {
  // Both outcomes end the wait and yield the object. A null result means that none could be made,
  // so a caller has to ask the object's status to learn of a failure.
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    factory_.made.clear();
    auto task = UIHelper::WaitLoadModel("hero*2@0,1", 2);
    ASSERT_EQ(factory_.made.size(), 1u);
    ModelLoadFakeObject& obj = Made(0);
    EXPECT_EQ(obj.flag, UIModelFlag::CreateRoot);
    // The string's 2 times the argument 2.
    EXPECT_FLOAT_EQ(obj.res.scale, 4.0f);
    // Frames alone do not end the wait while the status is still Loading.
    player_.StepFrames(3, 0.02);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FLOAT_EQ(obj.position.y, -1000.0f);
    obj.Finish(ok);
    player_.StepFrames(2, 0.02);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().get(), &obj);
    // Moved up from its parking place at -1000 only when loading ended.
    EXPECT_FLOAT_EQ(obj.position.y, 0.0f);
  }
  factoryOn_ = false;
  auto none = UIHelper::WaitLoadModel("hero", 1);
  // With no factory there is nothing to wait for, so the task is complete without a single step.
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_EQ(none.Result(), nullptr);
}

TEST_F(UIHelperModelLoadTest, CustomDataEffectsLoadAtTheNextUpdateOfVisibleLoaders) {
  auto root = std::make_shared<platform::GComponent>("root");
  auto panel = std::make_shared<platform::GComponent>("panel");
  auto deep = std::make_shared<platform::GLoader3D>("deep");
  // The custom data names the effect to load. The plain loader has none and must be passed over.
  deep->SetCustomData("fx_deep");
  auto plain = std::make_shared<platform::GLoader3D>("plain");
  panel->AddChild(deep);
  root->AddChild(panel);
  root->AddChild(plain);
  // Starts at the root but has to reach a loader two levels down.
  UIHelper::StartLoadAllVFXs(root.get());
  EXPECT_TRUE(factory_.made.empty());  // at the next update
  EXPECT_FALSE(plain->HasEffectLoad());
  player_.Step(0.02);
  ASSERT_EQ(factory_.made.size(), 1u);
  EXPECT_EQ(Made(0).res.res, "fx_deep");
  EXPECT_EQ(deep->RawResource(), "fx_deep");
  Made(0).Finish(true);
  EXPECT_EQ(deep->WrapTarget(), Made(0).go);
  // Holding it already: a new trigger loads nothing.
  deep->TriggerEffectLoad();
  player_.Step(0.02);
  EXPECT_EQ(factory_.made.size(), 1u);

  // Bound controls: only live loaders with custom data; a hidden one waits.
  auto hidden = std::make_shared<platform::GLoader3D>("hidden");
  hidden->SetCustomData("fx_hidden");
  hidden->SetVisible(false);
  auto shown = std::make_shared<platform::GLoader3D>("shown");
  shown->SetCustomData("fx_shown");
  // Four kinds at once: a hidden loader, a visible one, one without custom data, and a component
  // that is no loader at all. Only the visible one with data may load at the next update.
  UIHelper::AutoLoadVFX({hidden.get(), shown.get(), plain.get(), panel.get()});
  UIHelper::AutoLoadVFX({shown.get()});  // triggered twice before the update: loads once
  player_.Step(0.02);
  // The fx_deep object plus a single fx_shown, despite the two triggers.
  ASSERT_EQ(factory_.made.size(), 2u);
  EXPECT_EQ(Made(1).res.res, "fx_shown");
  // The request of the hidden loader is kept pending, not dropped.
  EXPECT_TRUE(hidden->HasEffectLoad());

  // An empty resource hides the loader.
  UIHelper::StartLoadVFX(shown.get(), "");
  EXPECT_FALSE(shown->Visible());
  // TearDown disposes only loader_, so the loaders made here are disposed by hand while the
  // factory is still set.
  root->Dispose();
  hidden->Dispose();
  shown->Dispose();
}

TEST_F(UIHelperModelLoadTest, AnEffectLoadOfADisposedLoaderDoesNothing) {
  // The load waits for the next update, so the loader can be disposed in between. The pending
  // request must then make nothing.
  UIHelper::StartLoadVFX(loader_.get(), "fx_late");
  loader_->Dispose();
  player_.Step(0.02);
  EXPECT_TRUE(factory_.made.empty());
}

TEST(UIHelperGeometryTest, CentresPositionsAndContainment) {
  platform::GObject obj("box");
  obj.SetXY(10, 20);
  obj.SetSize(100, 50);
  // With false as the last argument the pivot does not move the origin: local points count from
  // the top left corner, so the centre is half the size, (50, 25).
  obj.SetPivot(0.2f, 0.4f, false);
  platform::Vector2 c = UIHelper::GetLocalCenter(obj);
  EXPECT_FLOAT_EQ(c.x, 50);
  EXPECT_FLOAT_EQ(c.y, 25);
  platform::Vector2 p = UIHelper::GetLocalPos(obj, {0.5f, 1});
  EXPECT_FLOAT_EQ(p.x, 50);
  EXPECT_FLOAT_EQ(p.y, 50);

  struct Case {
    float x, y;
    bool inside;
  };
  // The box spans 10 to 110 in x and 20 to 70 in y. Both edges count as inside, and 0.01 beyond
  // them is outside.
  const Case cases[] = {{10, 20, true},      {110, 70, true},    {110.01f, 40, false},
                        {50, 70.01f, false}, {9.99f, 40, false}, {60, 45, true}};
  for (const Case& k : cases) EXPECT_EQ(UIHelper::ContainsPos(obj, {k.x, k.y}), k.inside) << k.x << "," << k.y;

  // Now the pivot is also the origin, so its fraction is subtracted first. The centre is (0.5 -
  // 0.2) * 100 = 30 and (0.5 - 0.4) * 50 = 5, and the bottom y is (1 - 0.4) * 50 = 30.
  obj.SetPivot(0.2f, 0.4f, true);
  c = UIHelper::GetLocalCenter(obj);
  EXPECT_FLOAT_EQ(c.x, 0.3f * 100);
  EXPECT_FLOAT_EQ(c.y, 0.1f * 50);
  p = UIHelper::GetLocalPos(obj, {0.5f, 1});
  EXPECT_FLOAT_EQ(p.x, 0.3f * 100);
  EXPECT_FLOAT_EQ(p.y, 0.6f * 50);
  core::LogCapture logs;
  // The same point was inside before. With the pivot as origin the check is refused: it logs an
  // error and answers false, so false here does not mean outside.
  EXPECT_FALSE(UIHelper::ContainsPos(obj, {60, 45}));
  EXPECT_TRUE(logs.Contains(platform::LogType::Error, "not supported"));
}

}  // namespace
}  // namespace ui
