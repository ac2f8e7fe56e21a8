/*
 * Checks the components that hold rendering, sound and animation state, without looking at any
 * drawn picture or played sound. Most tests create a TestPlayer first, add components to new game
 * objects, and advance time by explicit steps, so each expected result follows from the step
 * lengths. The noise test needs no player and samples a function directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/CullingGroup.h"
#include "platform/engine/Material.h"
#include "platform/engine/PerlinNoise.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/testing/TestPlayer.h"

namespace platform {
namespace {

TEST(RenderModelsTest, CullingGroupReportsChangesAgainstTheOrthographicViewAndErasesBySwap) {
  TestPlayer player;
  auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5;
  cam->aspect = 1;
  // Four spheres are allocated but only three are counted below, so the list may be longer than
  // the part the group looks at.
  auto spheres = std::make_shared<std::vector<BoundingSphere>>(4);
  (*spheres)[0] = {{0, 0, 0}, 1};
  (*spheres)[1] = {{20, 0, 0}, 1};
  (*spheres)[2] = {{5.5f, 0, 0}, 1};  // its edge reaches into the view
  // With size 5 and aspect 1 the view spans -5 to 5 in x. Sphere 2 covers 4.5 to 6.5 and so counts
  // as visible, while sphere 1 starts at 19 and does not.
  CullingGroup group;
  std::vector<CullingGroupEvent> events;
  group.onStateChanged = [&](const CullingGroupEvent& e) { events.push_back(e); };
  group.SetTargetCamera(cam);
  group.SetBoundingSpheres(spheres);
  group.SetBoundingSphereCount(3);
  group.Evaluate();
  // The first evaluation reports just the two visible spheres; one that starts out of view is no
  // change.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].index, 0);
  EXPECT_EQ(events[1].index, 2);
  EXPECT_TRUE(group.IsVisible(2));
  EXPECT_FALSE(group.IsVisible(1));

  events.clear();
  group.Evaluate();
  EXPECT_TRUE(events.empty());  // only changes are reported

  group.EraseSwapBack(0);  // the last sphere (index 2) moves into slot 0 with its visibility
  EXPECT_EQ(group.BoundingSphereCount(), 2);
  EXPECT_FLOAT_EQ((*spheres)[0].position.x, 5.5f);
  EXPECT_TRUE(group.IsVisible(0));

  // The view now spans 15 to 25 in x, so slot 0 at 5.5 leaves it and slot 1 at 20 enters: two
  // events, in index order.
  cam->GetTransform().SetPosition({20, 0, 0});
  group.Evaluate();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_FALSE(events[0].isVisible);
  EXPECT_TRUE(events[1].isVisible);

  // Moving the camera back would change both spheres again, so silence here shows that a disabled
  // group reports nothing.
  group.SetEnabled(false);
  cam->GetTransform().SetPosition({0, 0, 0});
  events.clear();
  group.Evaluate();
  EXPECT_TRUE(events.empty());
}

TEST(RenderModelsTest, AudioSourceStopsAtTheClipEndUnlessLooping) {
  TestPlayer player;
  auto* once = GameObject::Create("A")->AddComponent<AudioSource>();
  auto* looped = GameObject::Create("B")->AddComponent<AudioSource>();
  auto clip = std::make_shared<AudioClip>("fx", 0.1f);
  once->SetClip(clip);
  looped->SetClip(clip);
  looped->loop = true;
  once->Play();
  looped->Play();
  player.Step(0.05);
  EXPECT_TRUE(once->IsPlaying());
  // Total time is now 0.11, just past the clip's 0.1.
  player.Step(0.06);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(looped->IsPlaying());
  // Without a clip nothing plays.
  auto* empty = GameObject::Create("C")->AddComponent<AudioSource>();
  empty->Play();
  EXPECT_FALSE(empty->IsPlaying());
}

TEST(RenderModelsTest, LegacyAnimationPlaysCrossFadesAndEndsClipsThatDoNotLoop) {
  TestPlayer player;
  auto* anim = GameObject::Create("Hero")->AddComponent<Animation>();
  anim->AddClip(std::make_shared<AnimationClip>("attack", 0.5f, WrapMode::Once));
  anim->AddClip(std::make_shared<AnimationClip>("idle", 1.0f, WrapMode::Loop));
  EXPECT_FALSE(anim->Play("run"));
  EXPECT_TRUE(anim->CrossFade("attack", 0.2f));
  EXPECT_FLOAT_EQ(anim->LastFadeLength(), 0.2f);
  // At double speed the 0.5 clip lasts 0.25: after 0.2 it has played 0.4 and still runs, after 0.3
  // it would be at 0.6 and has ended.
  anim->GetState("attack")->speed = 2.0f;
  player.Step(0.2);
  EXPECT_TRUE(anim->IsPlaying("attack"));
  player.Step(0.1);
  EXPECT_FALSE(anim->IsPlaying());
  anim->Play("idle");
  player.StepFrames(10, 0.5);
  EXPECT_TRUE(anim->IsPlaying("idle"));
}

TEST(RenderModelsTest, PerlinNoiseIsSmoothBoundedAndRepeatable) {
  // Started at the opposite ends of the range, so the first samples pull both inwards.
  float lo = 1, hi = 0;
  for (int i = 0; i < 200; ++i) {
    const float x = static_cast<float>(i) * 0.37f, y = static_cast<float>(i) * 0.11f;
    const float n = PerlinNoise(x, y);
    lo = std::min(lo, n);
    hi = std::max(hi, n);
    EXPECT_EQ(n, PerlinNoise(x, y));
    EXPECT_LT(std::fabs(PerlinNoise(x + 0.001f, y) - n), 0.01f);
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  // The bounds alone would pass for a constant 0.5; these two require the samples to really
  // spread.
  EXPECT_LT(lo, 0.4f);
  EXPECT_GT(hi, 0.6f);
  // A NaN coordinate gives the middle value instead of spreading NaN to the caller.
  EXPECT_FLOAT_EQ(PerlinNoise(NAN, 1), 0.5f);
}

TEST(RenderModelsTest, MaterialsMeshesRenderersAndTemporaryTextures) {
  TestPlayer player;
  core::LogCapture log;
  Mesh mesh;
  mesh.SetUVs(0, {{0, 0}});
  mesh.SetUVs(1, {{1, 1}, {0, 1}});
  // Channels 0 and 1 are accepted; channel 2 is expected to log an error.
  mesh.SetUVs(2, {{1, 1}});
  EXPECT_EQ(mesh.UVs(0).size(), 1u);
  EXPECT_EQ(mesh.UVs(1).size(), 2u);
  EXPECT_TRUE(log.Contains(LogType::Error, "channel 2"));
  mesh.Clear();
  EXPECT_TRUE(mesh.UVs(1).empty());

  auto shared = std::make_shared<Material>("map");
  auto* renderer = GameObject::Create("R")->AddComponent<Renderer>();
  renderer->SetSharedMaterial(shared);
  auto own = renderer->GetMaterial();
  own->SetTextureScale(Shader::MainTex(), {2, 3});
  EXPECT_EQ(shared->GetTextureScale(Shader::MainTex()), Vector2(1, 1));  // the copy, not the shared one
  // A second request returns the same copy, so the scale set above is kept.
  EXPECT_EQ(renderer->GetMaterial(), own);
  EXPECT_EQ(Shader::PropertyToID("_PostRT"), Shader::PropertyToID("_PostRT"));
  EXPECT_NE(Shader::PropertyToID("_PostRT"), Shader::MainTex());

  const int before = RenderTexture::TemporaryCount();
  auto rt = RenderTexture::GetTemporary({.width = 864, .height = 1536, .msaaSamples = 4, .memorylessMsaa = true});
  EXPECT_EQ(RenderTexture::TemporaryCount(), before + 1);
  RenderTexture::ReleaseTemporary(rt);
  // Releasing the same texture twice must lower the count only once.
  RenderTexture::ReleaseTemporary(rt);
  EXPECT_EQ(RenderTexture::TemporaryCount(), before);
  EXPECT_TRUE(rt->Released());

  auto* line = GameObject::Create("L")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {0, 5, 0});
  // Index 7 lies outside the two positions: the write is dropped and the read below gives a
  // default vector.
  line->SetPosition(7, {9, 9, 9});
  EXPECT_EQ(line->GetPosition(1), Vector3(0, 5, 0));
  EXPECT_EQ(line->GetPosition(7), Vector3());
}

}  // namespace
}  // namespace platform
