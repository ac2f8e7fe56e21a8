/*
 * Runs the skeletal display object and its helper components against an in-memory skeleton named
 * hero, with time moved by hand through the test bed. Loading is asynchronous: a test calls Load,
 * steps the bed twice and only then reads the skeleton, while calls made earlier are kept and
 * applied. The tests of the helper components build their game objects directly, without the
 * manager. Expected times follow from the animation lengths and event times in the test data, so a
 * change there also shifts the step counts.
 */
#include "view/model/SpineSpriteObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Renderer.h"
#include "view/model/testing/ModelTestBed.h"

namespace view {
namespace {

// The three lengths differ (1.0, 0.5 and 0.25 seconds), so a returned duration tells which
// animation was chosen. The attack events carry the effect in their text and the action and bone
// in their name. BindBone_short has no bone part, so it feeds the handler a name that doesn't fit
// the pattern.
std::shared_ptr<const platform::SkeletonData> SpineTestData() {
  std::vector<platform::SkeletonAnimationData> animations = {
      {"idle", 1.0f, {}},
      {"attack",
       0.5f,
       {{0.1f, "BindBone_attack_weapon", 0, 0, "spark"},
        {0.2f, "BindAction_attack", 0, 0, "flash"},
        {0.3f, "BindBone_short", 0, 0, "spark"}}},
      {"hit", 0.25f, {}},
  };
  return std::make_shared<const platform::SkeletonData>("hero",
                                                        std::vector<platform::SkeletonBoneData>{{"root", -1}, {"weapon", 0}},
                                                        std::vector<std::string>{"default", "gold"}, std::move(animations));
}

class SpineObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.AddSkeletonTemplate("hero", SpineTestData()); }
  // Returns a plain pointer to the object that obj_ keeps alive, so a second Load in the same test
  // can leave the earlier pointer dangling. The result is null if the address yields another type.
  SpineSpriteObject* Load(const char* raw = "SP:hero") {
    obj_ = bed_.Manager().Create(ModelResHelper::ParseRes(raw), InitFlag::None);
    auto* spine = dynamic_cast<SpineSpriteObject*>(obj_.get());
    return spine;
  }
  // Declared before obj_, so the object is destroyed first, while the manager that made it still
  // exists.
  ModelTestBed bed_;
  std::shared_ptr<IModelObject> obj_;
};

TEST_F(SpineObjectTest, LookSetBeforeTheLoadShowsAfterIt) {
  SpineSpriteObject* spine = Load();
  spine->SetFlipX(true);
  spine->SetColor(platform::Color(1, 0, 0, 1));
  spine->SetSkin("gold");
  // The duration is 0 because attack's 0.5 seconds can't be known until the skeleton is there.
  EXPECT_EQ(spine->Play("attack", AniMode::Force, false), 0.0f);  // remembered
  bed_.Step(2);
  ASSERT_NE(spine->Skeleton(), nullptr);
  // Mirroring shows as a negative skeleton scaleX, and green falling from white's 1 to 0 proves
  // that the tint arrived.
  EXPECT_FLOAT_EQ(spine->Skeleton()->skeleton().scaleX, -1.0f);
  EXPECT_FLOAT_EQ(spine->Skeleton()->color.g, 0.0f);
  EXPECT_EQ(spine->Skeleton()->skeleton().Skin(), "gold");
  EXPECT_EQ(spine->Skeleton()->AnimationName(), "attack");
}

TEST_F(SpineObjectTest, PlayModesAndTheIdleFallback) {
  SpineSpriteObject* spine = Load();
  bed_.Step(2);
  // Nothing has been played yet, so idle is what a freshly loaded skeleton starts with.
  ASSERT_EQ(spine->Skeleton()->AnimationName(), "idle");
  EXPECT_FLOAT_EQ(spine->Play("dance", AniMode::None, true), 1.0f);  // unknown: idle's duration
  // 0.3 seconds stays inside idle's 1.0, so the track time is above zero and has not reached a
  // loop.
  bed_.Step(3, 0.1f);
  platform::TrackEntry* entry = spine->Skeleton()->state().GetCurrent(0);
  const float played = entry->trackTime;
  EXPECT_GT(played, 0.0f);
  spine->Play("idle", AniMode::None, true);  // same animation, same loop: not restarted
  EXPECT_EQ(spine->Skeleton()->state().GetCurrent(0), entry);
  EXPECT_FLOAT_EQ(entry->trackTime, played);
  spine->Play("idle", AniMode::Force, true);
  // The entry is fetched again, since a restart may put a new one on the track.
  EXPECT_FLOAT_EQ(spine->Skeleton()->state().GetCurrent(0)->trackTime, 0.0f);
  spine->Play("idle", AniMode::Replace, true);
  EXPECT_TRUE(spine->Skeleton()->state().GetCurrent(0)->mixBlendReplace);
  EXPECT_FLOAT_EQ(spine->Skeleton()->state().GetCurrent(0)->mixDuration, 0.0f);
}

TEST_F(SpineObjectTest, AnimationsCompleteAndSpeedsFollowTheAction) {
  SpineSpriteObject* spine = Load();
  bed_.Step(2);
  int completions = 0;
  spine->Skeleton()->state().OnComplete = [&](platform::TrackEntry& e) {
    // Filtered by name so that other animations completing don't raise the count.
    if (e.Name() == "attack") ++completions;
  };
  EXPECT_FLOAT_EQ(spine->Play("attack", AniMode::Atomic, false), 0.5f);
  EXPECT_TRUE(spine->IsPlaying());
  // Refusal is reported as 0 instead of hit's 0.25; the same call succeeds below, once attack has
  // completed.
  EXPECT_EQ(spine->Play("hit", AniMode::None, false), 0.0f);  // an atomic action runs to its end
  // 0.6 seconds passes attack's 0.5, enough for exactly one completion without looping.
  bed_.Step(6, 0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(spine->IsPlaying());
  EXPECT_FLOAT_EQ(spine->Play("hit", AniMode::None, false), 0.25f);

  spine->Play("idle", AniMode::None, true);
  // The speed belongs to the action name: it applies at once because idle is playing, gives way to
  // 1 for hit, and returns when idle plays again.
  spine->SetTimeScale("idle", 2.0f);
  EXPECT_FLOAT_EQ(spine->Skeleton()->timeScale, 2.0f);
  spine->Play("hit", AniMode::None, false);
  EXPECT_FLOAT_EQ(spine->Skeleton()->timeScale, 1.0f);
  bed_.Step(3, 0.1f);
  spine->Play("idle", AniMode::None, true);
  EXPECT_FLOAT_EQ(spine->Skeleton()->timeScale, 2.0f);
}

// With t as the first hit, a call at t + 0.05 is refused and one at t + 0.15 is accepted, so the
// guard is shorter than the 0.2 second flash and flashes can overlap.
TEST_F(SpineObjectTest, HitsFlashAndRefuseWithinTheGuard) {
  SpineSpriteObject* spine = Load();
  bed_.Step(2);
  platform::Renderer* render = spine->Renderer();
  ASSERT_NE(render, nullptr);
  // An empty hit action selects the material flash, whose keyword ends in the style number.
  EXPECT_FLOAT_EQ(spine->PlayHit(0, ""), 0.2f);
  EXPECT_TRUE(render->GetMaterial()->IsKeywordEnabled("_HIT_VFX_0"));
  bed_.Step(1, 0.05f);
  EXPECT_EQ(spine->PlayHit(0, ""), 0.0f);
  bed_.Step(1, 0.1f);  // t + 0.15
  EXPECT_FLOAT_EQ(spine->PlayHit(0, ""), 0.2f);
  bed_.Step(1, 0.15f);  // t + 0.30: the second flash runs to t + 0.35
  // The first flash would have ended at t + 0.20, so a keyword still on here shows that its
  // delayed reset doesn't cut the second flash short.
  EXPECT_TRUE(render->GetMaterial()->IsKeywordEnabled("_HIT_VFX_0"));
  bed_.Step(2, 0.05f);
  EXPECT_FALSE(render->GetMaterial()->IsKeywordEnabled("_HIT_VFX_0"));
  // A hit action the skeleton has plays once, with no keyword.
  bed_.Step(1, 0.2f);
  // Here the return is the animation's own 0.25 seconds, not the flash time, and the style has no
  // effect on the material.
  EXPECT_FLOAT_EQ(spine->PlayHit(1, "hit"), 0.25f);
  EXPECT_FALSE(render->GetMaterial()->IsKeywordEnabled("_HIT_VFX_1"));
  EXPECT_EQ(spine->ActionParam().mode, AniMode::Atomic);
}

TEST_F(SpineObjectTest, EventsShowEffectsOnBonesUntilTheActionEnds) {
  auto* go = platform::GameObject::Create("Hero");
  auto* skeleton = go->AddComponent<platform::SkeletonComponent>(SpineTestData());
  // Moves the bone off the origin, where the spark starts, so that following it can be seen.
  skeleton->skeleton().FindBone("weapon")->x = 2;
  auto* spark = platform::GameObject::Create("spark");
  // Stopped first, so that playing later can only come from the handler.
  spark->AddComponent<platform::ParticleSystem>()->Stop();
  spark->SetActive(false);
  auto* flash = platform::GameObject::Create("flash");
  flash->SetActive(false);
  // While the object is inactive, adding the handler doesn't wake it, which leaves time to fill
  // its effects.
  go->SetActive(false);
  auto* handler = go->AddComponent<SpineEventHandler>();
  handler->effects = {spark, flash};
  go->SetActive(true);  // the handler wakes with its effects set

  skeleton->loop = false;
  skeleton->SetAnimationName("attack");
  // 0.3 seconds passes the events at 0.1 (spark) and 0.2 (flash) but not attack's end at 0.5, so
  // neither effect is hidden yet.
  bed_.Step(3, 0.1f);
  EXPECT_TRUE(spark->ActiveSelf());
  EXPECT_TRUE(flash->ActiveSelf());
  EXPECT_TRUE(spark->GetComponent<platform::ParticleSystem>()->IsPlaying());
  ASSERT_NE(spark->GetComponent<FollowBone>(), nullptr);
  // One more step lets the follower's update move the spark to the bone; at 0.4 seconds attack is
  // still running.
  bed_.Step(1, 0.1f);
  EXPECT_FLOAT_EQ(spark->GetTransform().Position().x, 2.0f);
  skeleton->loop = true;
  skeleton->SetAnimationName("idle");  // attack ends
  // No step lies between the change of animation and these checks, so the effects must be hidden
  // during the change itself.
  EXPECT_FALSE(spark->ActiveSelf());
  EXPECT_FALSE(flash->ActiveSelf());
}

// An instance of a skeleton asset carries its event handler, and the copy shows the instance's own
// effects, never the asset's; an effect outside the asset is the same object for both.
TEST_F(SpineObjectTest, ACopyOfTheEventHandlerShowsTheCopysOwnEffects) {
  auto* asset = platform::GameObject::Create("Hero");
  asset->AddComponent<platform::SkeletonComponent>(SpineTestData());
  // A child of the asset, so each instance gets its own spark; flash below has no parent and stays
  // shared.
  auto* spark = platform::GameObject::Create("spark", asset);
  spark->SetActive(false);
  auto* flash = platform::GameObject::Create("flash");
  flash->SetActive(false);
  asset->AddComponent<SpineEventHandler>()->effects = {spark, flash};

  platform::GameObject* copy = platform::GameObject::Instantiate(*asset);
  ASSERT_NE(copy->GetComponent<SpineEventHandler>(), nullptr);
  ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
  platform::GameObject& copiedSpark = copy->GetTransform().GetChild(0)->GetGameObject();
  auto* skeleton = copy->GetComponent<platform::SkeletonComponent>();
  ASSERT_NE(skeleton, nullptr);
  skeleton->loop = false;
  skeleton->SetAnimationName("attack");
  bed_.Step(3, 0.1f);
  EXPECT_TRUE(copiedSpark.ActiveSelf());
  EXPECT_NE(copiedSpark.GetComponent<FollowBone>(), nullptr);
  EXPECT_TRUE(flash->ActiveSelf());
  // The asset's spark stays hidden, although the copy's handler was made from a list that pointed
  // at it.
  EXPECT_FALSE(spark->ActiveSelf());
  skeleton->loop = true;
  skeleton->SetAnimationName("idle");  // attack ends
  EXPECT_FALSE(copiedSpark.ActiveSelf());
  EXPECT_FALSE(flash->ActiveSelf());
}

// In an instance of a skeleton asset, a child's mirroring follows the instance's own skeleton and
// the look switch shows the instance's own parts, never the asset's.
TEST_F(SpineObjectTest, CopiesOfTheMirroringAndTheLookSwitchFollowTheCopysOwnSkeleton) {
  auto* asset = platform::GameObject::Create("Hero");
  // Kept inactive so that the asset's own components don't run; the copy is then activated
  // explicitly, which wakes it and lets it find its parts.
  asset->SetActive(false);
  auto* assetSkeleton = asset->AddComponent<platform::SkeletonComponent>(SpineTestData());
  auto* fx = platform::GameObject::Create("fx", asset);
  fx->AddComponent<FollowSpineFlipX>()->anim = assetSkeleton;
  auto* looks = asset->AddComponent<SwitchVisibleOnSkeleton>();
  looks->skeleton = assetSkeleton;
  // Creation order fixes the child indices read from the copy: fx is 0, glow_idle 1 and
  // glow_attack 2.
  for (const char* name : {"glow_idle", "glow_attack"}) looks->targets.emplace_back(platform::GameObject::Create(name, asset));

  platform::GameObject* copy = platform::GameObject::Instantiate(*asset);
  copy->SetActive(true);
  auto* skeleton = copy->GetComponent<platform::SkeletonComponent>();
  ASSERT_NE(skeleton, nullptr);
  ASSERT_EQ(copy->GetTransform().ChildCount(), 3);
  platform::GameObject& copiedFx = copy->GetTransform().GetChild(0)->GetGameObject();
  platform::GameObject& idle = copy->GetTransform().GetChild(1)->GetGameObject();
  platform::GameObject& attack = copy->GetTransform().GetChild(2)->GetGameObject();
  ASSERT_NE(copiedFx.GetComponent<FollowSpineFlipX>(), nullptr);
  EXPECT_EQ(copiedFx.GetComponent<FollowSpineFlipX>()->anim.Get(), skeleton);
  EXPECT_EQ(copy->GetComponent<SwitchVisibleOnSkeleton>()->skeleton.Get(), skeleton);

  skeleton->SetAnimationName("attack");
  // Only the copy's skeleton is mirrored, so a negative scale on the copied fx must come from that
  // skeleton.
  skeleton->skeleton().scaleX = -1.0f;
  bed_.Step(3);
  EXPECT_FALSE(idle.ActiveSelf());
  EXPECT_TRUE(attack.ActiveSelf());
  EXPECT_LT(copiedFx.GetTransform().LocalScale().x, 0.0f);
  // The asset's parts and its own child are as they were.
  EXPECT_TRUE(asset->GetTransform().GetChild(2)->GetGameObject().ActiveSelf());
  EXPECT_GT(fx->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(SpineObjectTest, SwitchVisibleShowsTargetsNamedAfterTheAnimation) {
  auto* go = platform::GameObject::Create("Hero");
  auto* skeleton = go->AddComponent<platform::SkeletonComponent>(SpineTestData());
  skeleton->loop = true;
  skeleton->SetAnimationName("idle");
  auto* idleFx = platform::GameObject::Create("fx_idle");
  auto* runFx = platform::GameObject::Create("fx_attack");
  // The fields are filled after the component is added to an active object, so the first switch is
  // checked only after a step.
  auto* sw = go->AddComponent<SwitchVisibleOnSkeleton>();
  sw->skeleton = skeleton;
  sw->targets = {idleFx, runFx};
  bed_.Step();
  EXPECT_TRUE(idleFx->ActiveSelf());
  EXPECT_FALSE(runFx->ActiveSelf());
  skeleton->SetAnimationName("attack");
  bed_.Step();
  EXPECT_FALSE(idleFx->ActiveSelf());
  EXPECT_TRUE(runFx->ActiveSelf());
}

// The template loads through the same SP address but carries no skeleton. The load still counts as
// a success, so callers can't take that status as proof that an animation will play: calls return
// 0 or false instead.
TEST_F(SpineObjectTest, WithoutASkeletonEverythingIsANoOp) {
  bed_.AddClipTemplate("plain", {"plain_idle"});
  SpineSpriteObject* spine = Load("SP:plain");
  bed_.Step(2);
  EXPECT_EQ(spine->LoadedStatus(), LoadStatus::Success);
  EXPECT_EQ(spine->Play("idle", AniMode::None, true), 0.0f);
  EXPECT_EQ(spine->PlayHit(0, ""), 0.0f);
  EXPECT_FALSE(spine->IsPlaying());
  EXPECT_FALSE(spine->HasAction("idle"));
}

}  // namespace
}  // namespace view
