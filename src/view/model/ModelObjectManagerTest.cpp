/*
 * Drives a real manager through a test bed: each test makes objects from resource strings, steps
 * frames, and checks ids, lists, load states and instances. Frame counts matter, because an object
 * starts in one frame and its first template load ends in a later one, so many tests step twice
 * before they look at an instance. The per-frame and tiny limits are global parameters that tests
 * change and TearDown puts back.
 */
#include "view/model/ModelObjectManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/params/ViewModel.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "view/model/ModelGameObject.h"
#include "view/model/ModelPrefabObject.h"
#include "view/model/SpineSpriteObject.h"
#include "view/model/testing/ModelTestBed.h"

namespace view {
namespace {

using ObjPtr = std::shared_ptr<IModelObject>;

class ModelManagerTest : public ::testing::Test {
 protected:
  // Registers the templates the resource strings name: two with a single clip, and one skeleton
  // whose root bone has parent -1.
  void SetUp() override {
    bed_.AddClipTemplate("tree", {"tree_idle"});
    bed_.AddClipTemplate("fx", {"fx_idle"});
    auto data = std::make_shared<const platform::SkeletonData>("hero", std::vector<platform::SkeletonBoneData>{{"root", -1}},
                                                               std::vector<std::string>{"default"},
                                                               std::vector<platform::SkeletonAnimationData>{{"idle", 1.0f, {}}});
    bed_.AddSkeletonTemplate("hero", data);
  }
  // The parameters are static and outlive the fixture, so a test that lowers them would otherwise
  // change the ones that run after it.
  void TearDown() override {
    data::ClientParameterFields::ModelClonePerFrame = 15;
    data::ClientParameterFields::ModelTinyMaxSize = 50;
  }
  // Gives null when the manager refuses the resource, so tests can check for that directly.
  ObjPtr Make(const char* raw, InitFlag flag = InitFlag::None) {
    return bed_.Manager().Create(ModelResHelper::ParseRes(raw), flag);
  }
  // The cast is to a reference, so a wrong class throws instead of giving a null pointer.
  static ModelGameObject& G(const ObjPtr& obj) { return dynamic_cast<ModelGameObject&>(*obj); }

  ModelTestBed bed_;
};

TEST_F(ModelManagerTest, StartsAreSpreadOverFramesInCreationOrder) {
  data::ClientParameterFields::ModelClonePerFrame = 15;
  std::vector<ObjPtr> objs;
  for (int i = 0; i < 40; ++i) objs.push_back(Make("M:tree"));
  EXPECT_EQ(objs.front()->ID(), 1);
  EXPECT_EQ(objs.back()->ID(), 40);
  EXPECT_EQ(bed_.Manager().GetObject(40), objs.back());  // created, not started yet
  // Running totals after each frame with 15 starts allowed: 15, then 30, then the last 10 make 40.
  const std::size_t expected[] = {15, 30, 40};
  for (std::size_t started : expected) {
    bed_.Step();
    ASSERT_EQ(bed_.Manager().ModelList().size(), started);
    for (std::size_t i = 0; i < started; ++i) EXPECT_EQ(bed_.Manager().ModelList()[i], objs[i]);
  }
  // One more frame, for the objects started in the last step to finish loading.
  bed_.Step();
  for (const auto& obj : objs) EXPECT_EQ(obj->LoadedStatus(), LoadStatus::Success);
  // The starts of the first frame each loaded the template; the later ones came from its pool.
  EXPECT_EQ(platform::AssetManager::Current().LoadCount("tree"), 15);
}

TEST_F(ModelManagerTest, TheOldestTinyObjectGivesBackItsInstanceAndStaysStarted) {
  data::ClientParameterFields::ModelTinyMaxSize = 3;
  std::vector<ObjPtr> tiny;
  for (int i = 0; i < 3; ++i) tiny.push_back(Make("M:fx", InitFlag::Tiny));
  // One frame starts the objects and the next brings in their template.
  bed_.Step(2);
  for (const auto& obj : tiny) EXPECT_TRUE(G(obj).IsAlive());
  ObjPtr fourth = Make("M:fx", InitFlag::Tiny);
  bed_.Step(2);
  EXPECT_FALSE(G(tiny[0]).IsAlive());
  // Losing the instance puts the load state back to None, while the lookup by id below still finds
  // the object.
  EXPECT_EQ(tiny[0]->LoadedStatus(), LoadStatus::None);
  EXPECT_TRUE(G(fourth).IsAlive());
  EXPECT_EQ(bed_.Manager().TinyQueue().size(), 3u);
  EXPECT_EQ(bed_.Manager().GetObject(tiny[0]->ID()), tiny[0]);  // still started
}

// Counted from the first start, first runs from 0 to 1. With one start per frame, late starts at
// 0.5 and ends at 1.5. The step of 0.6 reaches 1.1, past the first end only, and the last step
// reaches 1.6, past the second.
TEST_F(ModelManagerTest, OneShotsExpireADurationAfterTheirStart) {
  data::ClientParameterFields::ModelClonePerFrame = 1;
  ObjPtr first = Make("M:fx#time:1");
  ObjPtr late = Make("M:fx#time:1");
  EXPECT_EQ(bed_.Manager().GetOneShotObject(late->ID()), late);
  // Both objects have this string; the search goes in list order, so the earlier one is returned.
  EXPECT_EQ(bed_.Manager().GetOneShotObjectByRes("M:fx#time:1"), first);
  bed_.Step(1, 0.5f);  // first starts
  const float firstEnd = first->EndTime();
  bed_.Step(1, 0.5f);  // late starts half a second later and was not expired while it waited
  EXPECT_EQ(bed_.Manager().GetObject(late->ID()), late);
  EXPECT_FLOAT_EQ(late->EndTime(), firstEnd + 0.5f);
  bed_.Step(1, 0.6f);
  EXPECT_EQ(bed_.Manager().GetObject(first->ID()), nullptr);
  // Destroy resets the id to 0, which later tests also use as the sign that an object was
  // destroyed.
  EXPECT_EQ(first->ID(), 0);
  EXPECT_NE(bed_.Manager().GetObject(late->ID()), nullptr);
  bed_.Step(1, 0.5f);
  EXPECT_EQ(bed_.Manager().GetObject(late->ID()), nullptr);
  EXPECT_TRUE(bed_.Manager().OneShotList().empty());
}

TEST_F(ModelManagerTest, DestroyIgnoresASecondCallAndAnotherManagersObjects) {
  ObjPtr obj = Make("M:tree");
  bed_.Step(2);
  ASSERT_TRUE(G(obj).IsAlive());
  bed_.Manager().Destroy(obj, false);
  EXPECT_EQ(obj->ID(), 0);
  EXPECT_EQ(bed_.Manager().ClassPool().IdleCount(), 1u);
  bed_.Manager().Destroy(obj, false);  // nothing the second time
  EXPECT_EQ(bed_.Manager().ClassPool().IdleCount(), 1u);
  bed_.Manager().Destroy(nullptr, true);

  auto* other = platform::GameObject::Create("Other")->AddComponent<ModelObjectManager>();
  ObjPtr foreign = other->Create(ModelResHelper::ParseRes("M:tree"), InitFlag::None);
  bed_.Manager().Destroy(foreign, false);
  // The id is still 1, so the foreign object was left alone. Each manager counts its own ids,
  // which is why this one starts at 1 again.
  EXPECT_EQ(foreign->ID(), 1);
  EXPECT_EQ(other->GetObject(1), foreign);
  // The class pool hands the returned object out again with a new id.
  ObjPtr again = Make("M:tree");
  EXPECT_EQ(again, obj);
  // The counter goes on after a reuse: the same object had id 1 and now has 2.
  EXPECT_EQ(again->ID(), 2);
}

// Nothing provides for the prefix xx, so a normal Create gives null, while a dry run gives an
// object that stores its transform but loads nothing. A null resource is refused in both cases, as
// it is checked first.
TEST_F(ModelManagerTest, ADryRunMakesAFakeObjectEvenWithoutProvider) {
  EXPECT_EQ(Make("xx:tree"), nullptr);
  ObjPtr fake = Make("xx:tree", InitFlag::DryRun);
  ASSERT_NE(dynamic_cast<FakeObject*>(fake.get()), nullptr);
  fake->SetPosition({1, 2, 3});
  bed_.Step(3);
  EXPECT_EQ(fake->LoadedStatus(), LoadStatus::None);
  EXPECT_EQ(fake->Body(), nullptr);
  EXPECT_EQ(fake->Position(), platform::Vector3(1, 2, 3));
  EXPECT_EQ(bed_.Manager().Create(nullptr, InitFlag::DryRun), nullptr);
}

TEST_F(ModelManagerTest, NoManagerMeansNoInstanceAndNothingMade) {
  EXPECT_EQ(ModelObjectManager::GetInstance(), &bed_.Manager());
  ObjPtr obj = Make("M:tree");
  bed_.Step(2);
  platform::Object::Destroy(bed_.ManagerObject());
  bed_.Step();
  EXPECT_EQ(ModelObjectManager::GetInstance(), nullptr);
  // The test still holds the object, so it can see that Shutdown reset it rather than just
  // dropping it.
  EXPECT_EQ(obj->ID(), 0);  // destroyed with the manager
  EXPECT_FALSE(G(obj).IsAlive());
  bed_.Step();
  // Unused assets went with the manager.
  EXPECT_FALSE(platform::AssetManager::Current().IsLoaded("tree"));
}

TEST_F(ModelManagerTest, StoredTransformReachesEveryNewInstance) {
  ObjPtr obj = Make("M:tree");
  // Set before there is an instance, so the values are stored and written when the load ends.
  obj->SetPosition({2, 3, 0});
  obj->SetScale({2, 2, 2});
  bed_.Step(2);
  ModelGameObject& g = G(obj);
  ASSERT_TRUE(g.IsAlive());
  EXPECT_EQ(g.Instance()->GetTransform().Position(), platform::Vector3(2, 3, 0));
  EXPECT_EQ(g.Instance()->GetTransform().LocalScale(), platform::Vector3(2, 2, 2));
  obj->SetPosition({5, 0, 0});
  g.DestroyObj();
  EXPECT_EQ(obj->Position(), platform::Vector3(5, 0, 0));
  // Moved while no instance exists; the next one has to appear at 6, not at the 5 held before.
  obj->SetPosition({6, 0, 0});
  g.CreateObj();  // the pool has the template: at once
  ASSERT_TRUE(g.IsAlive());
  EXPECT_EQ(g.Instance()->GetTransform().Position(), platform::Vector3(6, 0, 0));
  // A tiny move is stored but not written to the instance.
  obj->SetPosition({6.000001f, 0, 0});
  EXPECT_FLOAT_EQ(g.Instance()->GetTransform().Position().x, 6.0f);
  // A step of about 0.0001 is large enough to be written to the instance.
  obj->SetPosition({6.0001f, 0, 0});
  EXPECT_FLOAT_EQ(g.Instance()->GetTransform().Position().x, 6.0001f);
}

TEST_F(ModelManagerTest, LoadedCallbacksRunAtEveryLoadUntilDestroy) {
  ObjPtr obj = Make("M:tree");
  int before = 0, after = 0;
  obj->SetLoadedCallBack([&](platform::GameObject* shown) {
    EXPECT_NE(shown, nullptr);
    ++before;
  });
  bed_.Step(2);
  EXPECT_EQ(before, 1);
  // The object is already loaded, so this callback runs inside the call, whereas the first one was
  // given before the load and is kept for later loads.
  obj->SetLoadedCallBack([&](platform::GameObject*) { ++after; });
  EXPECT_EQ(after, 1);  // called at once
  G(obj).DestroyObj();
  G(obj).CreateObj();
  EXPECT_EQ(before, 2);
  EXPECT_EQ(after, 1);  // a call-at-once callback is not kept
  bed_.Manager().Destroy(obj, false);
  ObjPtr reused = Make("M:tree");
  // The last check means something only if the pool returned the same object, with any callback
  // left on it.
  ASSERT_EQ(reused, obj);
  bed_.Step(2);
  // Still 2 after the new load, so Destroy dropped the kept callback.
  EXPECT_EQ(before, 2);
}

TEST_F(ModelManagerTest, ALoadFinishingAfterDestroyOrReuseIsDropped) {
  ObjPtr obj = Make("M:tree");
  bed_.Step();  // started; the template arrives next frame
  ASSERT_EQ(obj->LoadedStatus(), LoadStatus::Loading);
  // Destroyed while its load is pending; when the load ends it must not give the idle object an
  // instance.
  bed_.Manager().Destroy(obj, false);
  bed_.Step();
  EXPECT_EQ(obj->LoadedStatus(), LoadStatus::None);
  EXPECT_FALSE(G(obj).IsAlive());

  // Reused before the first load ends: only the second one shows.
  ObjPtr second = Make("M:fx");
  bed_.Step();
  bed_.Manager().Destroy(second, false);
  ObjPtr reused = Make("M:tree");
  ASSERT_EQ(reused, second);
  int loads = 0;
  reused->SetLoadedCallBack([&](platform::GameObject* shown) {
    ++loads;
    EXPECT_EQ(shown->Name(), "tree");
  });
  bed_.Step(3);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(reused->Res()->res, "tree");
}

// Without a custom order, the order is the height times -1000, so lower objects are drawn in
// front: 1.5 gives -1500 and -2.25 gives 2250. The fixed one would get -4000 from its height, but
// its custom 7 wins.
TEST_F(ModelManagerTest, SortOrderIsCustomOrFollowsHeight) {
  ObjPtr low = Make("SP:hero");
  ObjPtr high = Make("SP:hero");
  ObjPtr fixed = Make("SP:hero");
  low->SetPosition({0, 1.5f, 0});
  high->SetPosition({0, -2.25f, 0});
  fixed->SetPosition({0, 4, 0});
  fixed->SetCustomSortOrder(7);
  bed_.Step(2);
  auto order = [&](const ObjPtr& o) { return dynamic_cast<SpineSpriteObject&>(*o).Renderer()->sortingOrder; };
  EXPECT_EQ(order(low), -1500);
  EXPECT_EQ(order(high), 2250);
  EXPECT_EQ(order(fixed), 7);
  // Moving a loaded object updates its order at once, with no frame step between.
  low->SetPosition({0, 0.5f, 0});
  EXPECT_EQ(order(low), -500);
}

TEST_F(ModelManagerTest, PartsFollowTheirParentAndDieWithIt) {
  ObjPtr parent = Make("M:tree");
  ObjPtr follower = Make("M:fx");
  ObjPtr full = Make("M:fx");
  bed_.Step(2);
  follower->SetOffsetPosition({0, 1, 0});
  follower->SetScale({3, 3, 3});
  // The mask picks what is passed on. With Position alone, the follower gets the parent's (4, 0,
  // 0) plus its own offset (0, 1, 0) and keeps its scale of 3; with ALL, the scale of 2 is passed
  // on too.
  parent->SetPart(follower, PartUpMask::Position);
  parent->SetPart(full, PartUpMask::ALL);
  parent->SetPosition({4, 0, 0});
  parent->SetScale({2, 2, 2});
  EXPECT_EQ(follower->Position(), platform::Vector3(4, 1, 0));
  EXPECT_EQ(follower->Scale(), platform::Vector3(3, 3, 3));
  EXPECT_EQ(full->Position(), platform::Vector3(4, 0, 0));
  EXPECT_EQ(full->Scale(), platform::Vector3(2, 2, 2));
  EXPECT_EQ(full->ParentPart(), parent.get());

  bed_.Manager().Destroy(full, false);  // a destroyed part leaves its parent
  EXPECT_EQ(G(parent).Parts().size(), 1u);
  // Destroying the parent also destroys the part it still has, so no started object is left.
  bed_.Manager().Destroy(parent, false);
  EXPECT_EQ(follower->ID(), 0);
  EXPECT_EQ(bed_.Manager().GetObject(follower->ID()), nullptr);
  EXPECT_TRUE(bed_.Manager().ModelList().empty());
}

TEST_F(ModelManagerTest, SetObjectRenderHidesAndShowsByTag) {
  ObjPtr battle = Make("M:tree");
  ObjPtr other = Make("M:tree");
  battle->SetTag(static_cast<int>(ModelTag::Battle));
  battle->SetPosition({1, 1, 0});
  bed_.Step(2);
  // The mask 1 matches the Battle tag. Hiding takes the instance away but keeps the stored
  // position, which the new instance gets when shown again.
  bed_.Manager().SetObjectRender(1, false);
  EXPECT_FALSE(G(battle).IsAlive());
  EXPECT_TRUE(G(other).IsAlive());
  EXPECT_EQ(battle->Position(), platform::Vector3(1, 1, 0));
  bed_.Manager().SetObjectRender(1, true);
  ASSERT_TRUE(G(battle).IsAlive());
  EXPECT_EQ(G(battle).Instance()->GetTransform().Position(), platform::Vector3(1, 1, 0));
}

TEST_F(ModelManagerTest, RootsCarryTheTransformAndGoBackToTheirPool) {
  ObjPtr obj = Make("M:tree", InitFlag::CreateRoot);
  obj->SetPosition({3, 0, 0});
  bed_.Step(2);
  ModelGameObject& g = G(obj);
  ASSERT_NE(g.Root(), nullptr);
  // With CreateRoot the instance hangs under a root object, and the root is what carries the
  // position.
  EXPECT_EQ(&g.Instance()->GetTransform().Parent()->GetGameObject(), g.Root());
  EXPECT_EQ(g.Root()->GetTransform().Position(), platform::Vector3(3, 0, 0));
  // The pool is static and may already hold roots, so the check compares with the size before.
  const std::size_t pooled = ModelGameObject::StaticPoolSize();
  bed_.Manager().Destroy(obj, false);
  EXPECT_EQ(ModelGameObject::StaticPoolSize(), pooled + 1);
}

TEST_F(ModelManagerTest, CulledObjectsWaitForTheCullerAndLeaveItWhenDestroyed) {
  ObjPtr culled = Make("M:tree", InitFlag::UseCuller);
  bed_.Step(2);
  ASSERT_NE(bed_.Manager().Culler(), nullptr);
  EXPECT_EQ(bed_.Manager().Culler()->Count(), 1);
  EXPECT_EQ(culled->LoadedStatus(), LoadStatus::None);  // shown only when the culler says it is visible
  // Does by hand what the culler would do once the object is in view.
  culled->SetRendering(true, false);
  bed_.Step(2);
  EXPECT_TRUE(G(culled).IsAlive());
  bed_.Manager().Destroy(culled, false);
  // Destroy has to take the object out of the culler, which was given a raw pointer to it.
  EXPECT_EQ(bed_.Manager().Culler()->Count(), 0);
}

}  // namespace
}  // namespace view
