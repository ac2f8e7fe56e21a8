#include "view/render/EffectComponents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Material.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/testing/TestPlayer.h"

namespace view {
namespace {

class EffectComponentsTest : public ::testing::Test {
 protected:
  platform::GameObject* Part(const char* name, bool active = true) {
    auto* go = platform::GameObject::Create(name, root_);
    go->SetActive(active);
    return go;
  }

  platform::TestPlayer player;
  platform::GameObject* root_ = platform::GameObject::Create("Model");
};

TEST_F(EffectComponentsTest, GroupSwitchesByIdNameAndMaskRespectSeparateCells) {
  auto* setuper = root_->AddComponent<ObjActiveSetuper>();
  auto* g1 = Part("g1");
  auto* g2 = Part("g2", false);
  auto* g3 = Part("g3", false);
  auto* sep2 = Part("sep2", false);
  auto* g34 = Part("g34", false);
  setuper->objs = {
      {1, "body", g1, false}, {2, "wing", g2, false}, {3, "tail", g3, false}, {2, "glow", sep2, true}, {34, "crest", g34, false}};

  setuper->SetActiveID({2, 3});
  EXPECT_FALSE(g1->ActiveSelf());
  EXPECT_TRUE(g2->ActiveSelf());
  EXPECT_TRUE(g3->ActiveSelf());
  EXPECT_FALSE(sep2->ActiveSelf());  // separate cells keep their state

  setuper->SetActiveGroups({"body"});
  EXPECT_TRUE(g1->ActiveSelf());
  EXPECT_FALSE(g2->ActiveSelf());

  setuper->SetSeparateGroupDirect("body", true);  // "body" is no separate cell: untouched
  setuper->SetSeparateGroupDirect("glow", true);
  EXPECT_TRUE(sep2->ActiveSelf());
  EXPECT_TRUE(g1->ActiveSelf());

  setuper->SetActiveMask(0b101);  // groups 0 and 2 (and 32, 34); separate cells too
  EXPECT_FALSE(g1->ActiveSelf());
  EXPECT_TRUE(g2->ActiveSelf());
  EXPECT_FALSE(g3->ActiveSelf());
  EXPECT_TRUE(sep2->ActiveSelf());
  EXPECT_TRUE(g34->ActiveSelf());
  setuper->SetActiveMask(0);
  EXPECT_FALSE(sep2->ActiveSelf());

  // Components under the active objects of one group, inactive children included.
  setuper->SetActiveID({2});
  auto* hiddenChild = platform::GameObject::Create("inner", g2);
  hiddenChild->SetActive(false);
  hiddenChild->AddComponent<platform::SpriteRenderer>();
  g2->AddComponent<platform::SpriteRenderer>();
  g3->AddComponent<platform::SpriteRenderer>();
  std::vector<platform::SpriteRenderer*> list, cache;
  setuper->GetCompsInChildren(list, 2, cache);
  EXPECT_EQ(list.size(), 2u);
  setuper->GetCompsInChildren(list, 3, cache);
  EXPECT_TRUE(list.empty());  // group 3 is hidden
}

// An instance of an asset carries the asset's group switch, and the copy switches the instance's
// own parts (found again where they sit in it), never the asset's; an object outside the asset is
// the same object for both.
TEST_F(EffectComponentsTest, ACopyOfTheGroupSwitchSwitchesTheCopysOwnParts) {
  auto* setuper = root_->AddComponent<ObjActiveSetuper>();
  auto* g1 = Part("g1");
  auto* g2 = Part("g2", false);
  auto* g3 = platform::GameObject::Create("g3", g1);
  g3->SetActive(false);
  auto* outside = platform::GameObject::Create("outside");
  outside->SetActive(false);
  setuper->objs = {{1, "body", g1, false}, {2, "wing", g2, false}, {3, "tail", g3, false}, {3, "flag", outside, false}};

  platform::GameObject* copy = platform::GameObject::Instantiate(*root_);
  auto* copied = copy->GetComponent<ObjActiveSetuper>();
  ASSERT_NE(copied, nullptr);
  ASSERT_EQ(copied->objs.size(), 4u);
  ASSERT_EQ(copy->GetTransform().ChildCount(), 2);
  platform::GameObject& c1 = copy->GetTransform().GetChild(0)->GetGameObject();
  platform::GameObject& c2 = copy->GetTransform().GetChild(1)->GetGameObject();
  ASSERT_EQ(c1.GetTransform().ChildCount(), 1);
  platform::GameObject& c3 = c1.GetTransform().GetChild(0)->GetGameObject();

  copied->SetActiveID({2, 3});
  EXPECT_FALSE(c1.ActiveSelf());
  EXPECT_TRUE(c2.ActiveSelf());
  EXPECT_TRUE(c3.ActiveSelf());
  EXPECT_TRUE(outside->ActiveSelf());
  // The asset's parts are as they were.
  EXPECT_TRUE(g1->ActiveSelf());
  EXPECT_FALSE(g2->ActiveSelf());
  EXPECT_FALSE(g3->ActiveSelf());
  // The cells' groups came along.
  copied->SetActiveGroups({"body"});
  EXPECT_TRUE(c1.ActiveSelf());
  EXPECT_FALSE(c2.ActiveSelf());
  EXPECT_FALSE(c3.ActiveSelf());
  EXPECT_FALSE(g2->ActiveSelf());
}

// A group switch below the asset's root whose cells sit beside it: the copy switches the copy's own
// parts, found from the nearest object that holds them; an object outside the copied subtree, though
// under the same parent, stays the same object.
TEST_F(EffectComponentsTest, ACopyOfAGroupSwitchFindsPartsBesideItInTheCopy) {
  auto* holder = Part("holder");
  auto* setuper = holder->AddComponent<ObjActiveSetuper>();
  auto* wing = Part("wing", false);
  auto* scene = platform::GameObject::Create("Scene");
  root_->GetTransform().SetParent(&scene->GetTransform(), false);
  auto* beside = platform::GameObject::Create("beside", scene);
  beside->SetActive(false);
  setuper->objs = {{2, "wing", wing, false}, {2, "beside", beside, false}};

  platform::GameObject* copy = platform::GameObject::Instantiate(*root_);
  ASSERT_EQ(copy->GetTransform().ChildCount(), 2);
  auto* copied = copy->GetTransform().GetChild(0)->GetGameObject().GetComponent<ObjActiveSetuper>();
  ASSERT_NE(copied, nullptr);
  platform::GameObject& copiedWing = copy->GetTransform().GetChild(1)->GetGameObject();
  copied->SetActiveID({2});
  EXPECT_TRUE(copiedWing.ActiveSelf());
  EXPECT_FALSE(wing->ActiveSelf());
  EXPECT_TRUE(beside->ActiveSelf());
}

TEST_F(EffectComponentsTest, LinesFollowTheirEndsAndTilingFollowsLengthOrScale) {
  auto* start = platform::GameObject::Create("From");
  auto* end = platform::GameObject::Create("To");
  start->GetTransform().SetPosition({1, 0, 0});
  end->GetTransform().SetPosition({1, 0, 0});
  auto* lineObj = platform::GameObject::Create("Line");
  lineObj->SetActive(false);
  auto* line = lineObj->AddComponent<platform::LineRenderer>();
  auto* renderer = lineObj->AddComponent<platform::Renderer>();
  auto* scaler = lineObj->AddComponent<LineAdjustTillingScaleX>();
  scaler->StartObject = start;
  scaler->EndObject = end;
  scaler->EndPosition = {0, 4, 0};
  scaler->render = renderer;
  scaler->ratio = 0.5f;
  scaler->texName = "_MainTex";
  lineObj->SetActive(true);
  player.Step(0.02);
  EXPECT_EQ(line->PositionCount(), 2);
  EXPECT_EQ(line->GetPosition(0), platform::Vector3(1, 0, 0));
  EXPECT_EQ(line->GetPosition(1), platform::Vector3(1, 4, 0));
  EXPECT_EQ(renderer->GetMaterial()->GetTextureScale(platform::Shader::MainTex()), platform::Vector2(2, 1));

  // Without objects the line is fixed between its two points.
  auto* fixedObj = platform::GameObject::Create("Fixed");
  auto* fixedLine = fixedObj->AddComponent<platform::LineRenderer>();
  auto* fixed = fixedObj->AddComponent<LineScaler>();
  fixed->StartPosition = {0, 0, 0};
  fixed->EndPosition = {3, 3, 0};
  fixed->lineRenderer = fixedLine;
  fixedLine->SetPositionCount(2);
  player.Step(0.02);
  EXPECT_EQ(fixedLine->GetPosition(1), platform::Vector3(3, 3, 0));

  auto* scaled = platform::GameObject::Create("Scaled");
  scaled->GetTransform().SetLocalScale({3, 1, 1});
  auto* scaledRenderer = scaled->AddComponent<platform::Renderer>();
  auto* tiling = scaled->AddComponent<AdjustTillingScaleX>();
  tiling->render = scaledRenderer;
  tiling->ratio = 2;
  tiling->texName = "_MainTex";
  player.Step(0.02);
  EXPECT_EQ(scaledRenderer->GetMaterial()->GetTextureScale(platform::Shader::MainTex()), platform::Vector2(6, 1));
}

// An instance of a line asset carries its line: the copy draws the instance's own line renderer
// between the end the code gives it and the asset's end position, and tiles its own renderer.
TEST_F(EffectComponentsTest, ACopyOfALineDrawsTheCopysOwnLine) {
  auto* asset = platform::GameObject::Create("LineAsset");
  asset->SetActive(false);
  auto* assetLine = asset->AddComponent<platform::LineRenderer>();
  auto* tiling = asset->AddComponent<LineAdjustTillingScaleX>();
  tiling->EndPosition = {0, 4, 0};
  tiling->render = assetLine;
  tiling->ratio = 0.5f;
  tiling->texName = "_MainTex";

  platform::GameObject* copy = platform::GameObject::Instantiate(*asset);
  auto* copied = copy->GetComponent<LineAdjustTillingScaleX>();
  ASSERT_NE(copied, nullptr);
  auto* start = platform::GameObject::Create("From");
  copied->StartObject = start;
  copy->SetActive(true);
  player.Step(0.02);
  auto* copyLine = copy->GetComponent<platform::LineRenderer>();
  ASSERT_NE(copyLine, nullptr);
  ASSERT_EQ(copyLine->PositionCount(), 2);
  EXPECT_EQ(copyLine->GetPosition(0), platform::Vector3(0, 0, 0));
  EXPECT_EQ(copyLine->GetPosition(1), platform::Vector3(0, 4, 0));
  EXPECT_EQ(copyLine->GetMaterial()->GetTextureScale(platform::Shader::MainTex()), platform::Vector2(2, 1));
  EXPECT_EQ(assetLine->PositionCount(), 0) << "the asset's own line is not drawn";
}

// An instance of an effect asset keeps its tiling and its crackle: the tiling tiles the
// instance's own renderer by the instance's scale, and the crackle keeps its tuning and lights
// the instance's own line once started.
TEST_F(EffectComponentsTest, ACopyOfTheTilingAndTheCrackleKeepsTheirTuning) {
  auto* asset = platform::GameObject::Create("GlowAsset");
  asset->SetActive(false);
  auto* assetRenderer = asset->AddComponent<platform::SpriteRenderer>();
  assetRenderer->SetSharedMaterial(std::make_shared<platform::Material>("glow"));
  auto* tiling = asset->AddComponent<AdjustTillingScaleX>();
  tiling->render = assetRenderer;
  tiling->ratio = 2;
  tiling->texName = "_MainTex";
  auto* crackleAsset = platform::GameObject::Create("Crackle", asset);
  crackleAsset->AddComponent<platform::LineRenderer>();
  auto* assetLight = crackleAsset->AddComponent<ShakeLight>();
  assetLight->shakeInternal = 2;
  assetLight->maxLineCount = 4;

  platform::GameObject* copy = platform::GameObject::Instantiate(*asset);
  copy->GetTransform().SetLocalScale({3, 1, 1});
  ASSERT_NE(copy->GetComponent<AdjustTillingScaleX>(), nullptr);
  platform::GameObject* crackle = copy->GetTransform().GetChild(0) ? &copy->GetTransform().GetChild(0)->GetGameObject() : nullptr;
  ASSERT_NE(crackle, nullptr);
  auto* light = crackle->GetComponent<ShakeLight>();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->shakeInternal, 2);
  EXPECT_EQ(light->maxLineCount, 4);
  EXPECT_FALSE(light->IsLighting());
  copy->SetActive(true);
  player.Step(0.02);
  auto* copyRenderer = copy->GetComponent<platform::SpriteRenderer>();
  ASSERT_NE(copyRenderer, nullptr);
  EXPECT_EQ(copyRenderer->GetMaterial()->GetTextureScale(platform::Shader::MainTex()), platform::Vector2(6, 1));
  EXPECT_EQ(assetRenderer->GetMaterial()->GetTextureScale(platform::Shader::MainTex()), platform::Vector2(1, 1))
      << "the asset's own renderer is not tiled";

  auto* target = platform::GameObject::Create("Target");
  target->GetTransform().SetPosition({8, 0, 0});
  light->StartLight(target);
  player.StepFrames(3, 0.02);
  auto* line = crackle->GetComponent<platform::LineRenderer>();
  EXPECT_EQ(line->PositionCount(), 5) << "the copy's own line, in the asset's four steps";
  EXPECT_EQ(crackleAsset->GetComponent<platform::LineRenderer>()->PositionCount(), 0);
}

TEST_F(EffectComponentsTest, TheLightningLineRedrawsEveryFewFramesWithBoundedNoise) {
  auto* bolt = platform::GameObject::Create("Bolt");
  auto* line = bolt->AddComponent<platform::LineRenderer>();
  auto* light = bolt->AddComponent<ShakeLight>();
  platform::Random::InitState(3);
  auto* far = platform::GameObject::Create("Far");
  far->GetTransform().SetPosition({40, 0, 0});
  player.Step(0.02);
  light->StartLight(far);
  player.StepFrames(5, 0.02);  // counting down shakeInternal frames
  EXPECT_EQ(line->PositionCount(), 0);
  player.Step(0.02);
  ASSERT_EQ(line->PositionCount(), 31);
  EXPECT_EQ(light->lineCount, 30);
  EXPECT_NEAR(light->linePerDis, 40.0f / 30.0f, 1e-5f);
  EXPECT_EQ(line->GetPosition(30), platform::Vector3(40, 0, 0));
  for (int i = 0; i < 30; ++i) {
    const platform::Vector3 p = line->GetPosition(i);
    EXPECT_NEAR(p.x, light->linePerDis * static_cast<float>(i), 1.0001f);
    EXPECT_LE(std::fabs(p.y), 1.0f);  // capped at the largest noise
    EXPECT_EQ(p.z, 0.0f);
  }
  // A nearer target later keeps the widened step: 10 units in 8 steps.
  far->GetTransform().SetPosition({10, 0, 0});
  player.StepFrames(6, 0.02);
  EXPECT_EQ(light->lineCount, 8);
  EXPECT_EQ(line->PositionCount(), 9);
}

// The jagged lightning line: a bolt of 2^Generations + 1 points from one end to the other, each
// point at most ChaosFactor x length (halving per split: under twice that in all) off the
// straight line; a new bolt every Duration seconds, or only on Trigger in manual mode; the sheet
// cell walks by the animation mode. A copy keeps the settings and draws on its own renderer.
TEST_F(EffectComponentsTest, TheLightningBoltSplitsItsLineAndWalksItsSheet) {
  float next = 0.9f;
  const auto saved = LightningBolt::RandomSource();
  LightningBolt::RandomSource() = [&next] { return next = next > 0.5f ? 0.05f : 0.95f; };
  auto* asset = platform::GameObject::Create("BoltAsset");
  asset->SetActive(false);
  asset->AddComponent<platform::LineRenderer>()->SetSharedMaterial(std::make_shared<platform::Material>("bolt"));
  auto* assetBolt = asset->AddComponent<LightningBolt>();
  assetBolt->Generations = 3;
  assetBolt->Duration = 0.1f;
  assetBolt->ChaosFactor = 0.25f;
  assetBolt->Rows = 2;
  assetBolt->Columns = 2;
  assetBolt->AnimationMode = LightningBoltAnimationMode::Loop;
  assetBolt->EndPosition = {8, 0, 0};

  platform::GameObject* copy = platform::GameObject::Instantiate(*asset);
  auto* bolt = copy->GetComponent<LightningBolt>();
  ASSERT_NE(bolt, nullptr);
  EXPECT_EQ(bolt->Generations, 3);
  copy->SetActive(true);
  auto* line = copy->GetComponent<platform::LineRenderer>();
  ASSERT_EQ(line->PositionCount(), 9) << "a bolt as it wakes";
  EXPECT_EQ(line->GetPosition(0), platform::Vector3(0, 0, 0));
  EXPECT_EQ(line->GetPosition(8), platform::Vector3(8, 0, 0));
  bool bent = false;
  for (int i = 0; i < 9; ++i) {
    const platform::Vector3 p = line->GetPosition(i);
    EXPECT_LT(std::fabs(p.y), 2 * 0.25f * 8) << i;
    bent = bent || std::fabs(p.y) > 0.1f;
  }
  EXPECT_TRUE(bent);
  EXPECT_EQ(line->GetMaterial()->GetTextureScale(platform::Shader::MainTex()), platform::Vector2(0.5f, 0.5f));
  EXPECT_EQ(bolt->Cell(), 1);
  EXPECT_EQ(bolt->CellOffset(), platform::Vector2(0.5f, 0));
  player.StepFrames(3, 0.02);
  EXPECT_EQ(bolt->Cell(), 1) << "no new bolt before Duration";
  player.StepFrames(3, 0.02);
  EXPECT_EQ(bolt->Cell(), 2);
  EXPECT_EQ(bolt->CellOffset(), platform::Vector2(0, 0.5f));
  EXPECT_EQ(asset->GetComponent<platform::LineRenderer>()->PositionCount(), 0) << "the asset draws nothing";

  bolt->ManualMode = true;
  player.StepFrames(20, 0.02);
  EXPECT_EQ(bolt->Cell(), 2);
  bolt->Trigger();
  bolt->Trigger();
  EXPECT_EQ(bolt->Cell(), 0) << "Loop wraps after the last cell";

  struct Case {
    LightningBoltAnimationMode mode;
    std::vector<std::int32_t> cells;
  };
  const Case cases[] = {
      {LightningBoltAnimationMode::None, {0, 0, 0, 0}},
      {LightningBoltAnimationMode::PingPong, {1, 2, 1, 0}},
      {LightningBoltAnimationMode::Random, {0, 2, 0, 2}},
  };
  for (const Case& c : cases) {
    LightningBolt& b = *platform::GameObject::Create("Modes")->AddComponent<LightningBolt>();
    b.ManualMode = true;
    b.Rows = 1;
    b.Columns = 3;
    b.AnimationMode = c.mode;
    b.UpdateFromMaterialChange();
    next = 0.9f;
    std::vector<std::int32_t> cells;
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      b.SelectOffsetFromAnimationMode();
      cells.push_back(b.Cell());
    }
    EXPECT_EQ(cells, c.cells) << static_cast<int>(c.mode);
  }
  // An asset's huge split count draws no more than twelve splits.
  bolt->GenerateLightningBolt({0, 0, 0}, {1, 0, 0}, 1000, 0.1f);
  EXPECT_EQ(bolt->Points().size(), 4097u);
  LightningBolt::RandomSource() = saved;
}

TEST_F(EffectComponentsTest, ParticleSpeedsAndTrailResetsReachInactiveChildren) {
  auto* fx = platform::GameObject::Create("Fx");
  fx->SetActive(false);
  auto* a = fx->AddComponent<platform::ParticleSystem>();
  auto* childObj = platform::GameObject::Create("child", fx);
  childObj->SetActive(false);
  auto* b = childObj->AddComponent<platform::ParticleSystem>();
  b->trailsEnabled = true;
  auto* trail = childObj->AddComponent<platform::TrailRenderer>();
  auto* speed = fx->AddComponent<ParticleSpeedCtrler>();
  auto* reset = fx->AddComponent<TrailReset>();
  fx->SetActive(true);
  EXPECT_EQ(a->ClearCount(), 0);
  EXPECT_EQ(b->ClearCount(), 1);  // the trail module is on: cleared when enabled

  speed->SetPlaySpeed(0.0f);
  EXPECT_EQ(b->simulationSpeed, 0.0f);
  static_cast<IWorldPause*>(reset)->SetTrailPause(true);
  EXPECT_TRUE(a->IsPaused());
  EXPECT_TRUE(b->IsPaused());
  reset->SetTrailPause(false);
  EXPECT_TRUE(b->IsPlaying());

  fx->SetActive(false);
  EXPECT_EQ(a->simulationSpeed, 1.0f);
  EXPECT_EQ(trail->ClearCount(), 1);
}

// An instance of an effect asset carries its particle speed control and its trail reset, and the
// copies act on the instance's own particles, never on the asset's.
TEST_F(EffectComponentsTest, ACopyOfTheParticleControlsActsOnTheCopysOwnParticles) {
  auto* fx = platform::GameObject::Create("Fx");
  auto* childObj = platform::GameObject::Create("child", fx);
  auto* original = childObj->AddComponent<platform::ParticleSystem>();
  original->trailsEnabled = true;
  fx->AddComponent<ParticleSpeedCtrler>();
  fx->AddComponent<TrailReset>();

  platform::GameObject* copy = platform::GameObject::Instantiate(*fx);
  auto* speed = copy->GetComponent<ParticleSpeedCtrler>();
  auto* reset = copy->GetComponent<TrailReset>();
  ASSERT_NE(speed, nullptr);
  ASSERT_NE(reset, nullptr);
  ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
  auto* particles = copy->GetTransform().GetChild(0)->GetGameObject().GetComponent<platform::ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->ClearCount(), 1);  // the copy's trail module cleared as it was enabled

  speed->SetPlaySpeed(0.5f);
  reset->SetTrailPause(true);
  EXPECT_EQ(particles->simulationSpeed, 0.5f);
  EXPECT_TRUE(particles->IsPaused());
  EXPECT_EQ(original->simulationSpeed, 1.0f);
  EXPECT_FALSE(original->IsPaused());
}

}  // namespace
}  // namespace view
