/*
 * Tests the way from a unit and action name to frames on a renderer: the configuration picks an
 * action, an atlas load fills the shared action data, and animators or display objects play its
 * frames. The SpriteConfigTest cases fill the bed's configuration, register it, ask for data and
 * step the player until the load task ends. Sharing is checked through the reference counts on
 * data and atlas, which fall again when the manager destroys the objects. The SpriteAnimTest cases
 * skip loading and hand made-up frames straight to an animator.
 */
#include "view/model/SpriteHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/assets/AssetManager.h"
#include "view/model/FrameSpriteObject.h"
#include "view/model/SpriteAnim.h"
#include "view/model/testing/ModelTestBed.h"

namespace view {
namespace {

using platform::LogType;

// Numbers from zero, so ("s", 3) gives s0, s1 and s2. The expected frame names and counts in the
// cases below rest on this.
std::vector<std::string> SpriteTestNames(const std::string& prefix, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// Runs the frame load of a data to its end.
void SpriteTestLoadFrames(ModelTestBed& bed, const std::shared_ptr<SpriteActionData>& data) {
  platform::Task<> load = SpriteHelper::LoadSpriteFrames(data);
  // The load only advances while the player steps, so it is driven by hand. The limit of 20 steps
  // turns a load that never ends into a failed assertion instead of a hang. That assertion leaves
  // only this helper, and the calling test runs on.
  for (int i = 0; i < 20 && load.Status() == platform::TaskStatus::Pending; ++i) bed.Step();
  ASSERT_EQ(load.Status(), platform::TaskStatus::Succeeded);
}

class SpriteConfigTest : public ::testing::Test {
 protected:
  // The three units differ in what they can fall back to: soldier has idle, runner has walk but no
  // idle, and flyer has neither. Runner lists fly before walk, so choosing walk can't be mistaken
  // for taking the first entry. Each action has its own frame count, which shows in the cases
  // which one was loaded.
  void SetUp() override {
    bed_.AddAtlas("atlas_units", SpriteTestNames("s", 20));
    bed_.AddUnitAction("soldier", "idle", "atlas_units", SpriteTestNames("s", 2));
    bed_.AddUnitAction("soldier", "attack", "atlas_units", SpriteTestNames("s", 5));
    bed_.AddUnitAction("runner", "fly", "atlas_units", SpriteTestNames("s", 1));
    bed_.AddUnitAction("runner", "walk", "atlas_units", SpriteTestNames("s", 3));
    bed_.AddUnitAction("flyer", "fly", "atlas_units", SpriteTestNames("s", 4));
  }
  ModelTestBed bed_;
};

TEST_F(SpriteConfigTest, MissingActionsFallBackToIdleRunOrTheFirst) {
  bed_.InstallSpriteConfig();
  struct Case {
    const char* unit;
    const char* action;
    const char* expected;
    // The frame count backs up the action name: for runner, 3 frames mean walk, while its first
    // entry, fly, would give 1. "ATTACK" finds "attack" despite its case, and an empty action ends
    // at idle like an unknown one.
    std::size_t frames;
  } cases[] = {{"soldier", "ATTACK", "attack", 5},
               {"soldier", "dance", "idle", 2},
               {"runner", "dance", "walk", 3},
               {"flyer", "dance", "fly", 4},
               {"soldier", "", "idle", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " " + c.action);
    auto data = SpriteHelper::GetActionData(c.unit, std::string(c.action));
    SpriteTestLoadFrames(bed_, data);
    // A fallback within the same unit still counts as Success; Instead is the status for frames
    // borrowed from the "default" unit.
    EXPECT_EQ(data->status, LoadStatus::Success);
    EXPECT_EQ(data->action, c.expected);
    EXPECT_EQ(data->frames.size(), c.frames);
  }
}

TEST_F(SpriteConfigTest, AnUnknownUnitUsesTheDefaultUnitOrFails) {
  bed_.AddUnitAction("default", "idle", "atlas_units", SpriteTestNames("s", 3));
  bed_.InstallSpriteConfig();
  core::LogCapture log;
  auto data = SpriteHelper::GetActionData("ghost", std::string("attack"));
  SpriteTestLoadFrames(bed_, data);
  // The data keeps its identity but its unit and action now name what was really loaded. Attack is
  // missing from "default" too, so its idle with 3 frames is used.
  EXPECT_EQ(data->status, LoadStatus::Instead);
  EXPECT_EQ(data->unit, "default");
  EXPECT_EQ(data->action, "idle");
  EXPECT_EQ(data->frames.size(), 3u);
  EXPECT_TRUE(log.Contains(LogType::Warning, "[SpriteHelper] Not Found  ghost's Anim attack. Use default Res! "));

  // With the switch off, the "default" unit is ignored even though it is configured. A new name,
  // ghost2, is asked for so that the data already resolved for ghost plays no part.
  SpriteHelper::UseDefaultIfNotFound = false;
  auto lost = SpriteHelper::GetActionData("ghost2", std::string("attack"));
  SpriteTestLoadFrames(bed_, lost);
  EXPECT_EQ(lost->status, LoadStatus::Fail);
  EXPECT_TRUE(log.Contains(LogType::Error, "[SpriteHelper] Not Found  ghost2's Anim attack. Use default Instead! "));
}

TEST_F(SpriteConfigTest, AddOnFramesFollowTheUnitsOwnAndCellsOutsideAreSkipped) {
  bed_.AddUnitAction("bomb", "idle", "atlas_units", SpriteTestNames("s", 3));
  SpriteSeqAction numbered{"tower", "attack", {}};
  // Sprite names and cell indices run together from s10 at 10 to s14 at 14, so a frame taken from
  // the wrong cell would show by its name.
  for (int i = 0; i < 5; ++i) numbered.frameCells.push_back({"s" + std::to_string(10 + i), "atlas_units", 10 + i});
  // The atlas holds s0 to s19, so the sprite s19 exists; it is the index 20, one past the last,
  // that makes this cell fall outside.
  numbered.frameCells.push_back({"s19", "atlas_units", 20});
  bed_.Config().actions.push_back(numbered);
  bed_.InstallSpriteConfig();
  // The row gives a duration of 0.6, leaves the intervals empty and names bomb as the add-on unit.
  bed_.LoadAnimRows("tower,attack,0.6,,bomb\n");
  core::LogCapture log;
  auto data = SpriteHelper::GetActionData("tower", std::string("attack"));
  SpriteTestLoadFrames(bed_, data);
  ASSERT_EQ(data->frames.size(), 9u);  // six cells, three add-on frames
  EXPECT_EQ(data->frames[0]->Name(), "s10");
  EXPECT_EQ(data->frames[4]->Name(), "s14");
  EXPECT_EQ(data->frames[5], nullptr);  // the slot of the skipped cell
  // The skipped cell keeps its place, so the add-on frames start at 6, after all six cells, and
  // not at 5.
  EXPECT_EQ(data->frames[6]->Name(), "s0");
  EXPECT_EQ(data->frames[8]->Name(), "s2");
  EXPECT_FLOAT_EQ(data->cfgDuraTime, 0.6f);
  EXPECT_EQ(data->firstFrameName, "s10");
  EXPECT_TRUE(log.Contains(LogType::Error, "[SpriteHelper] error load : tower attack"));
  // Asking without an action gives bomb's default data, the same object the add-on load used.
  // Asking takes no reference, so the count of 1 comes from tower's data alone.
  auto addOn = SpriteHelper::GetActionData("bomb", std::nullopt);
  EXPECT_EQ(addOn->refCount, 1);  // held by the unit's data
}

TEST_F(SpriteConfigTest, AnAddOnCycleEndsWithALogLine) {
  bed_.AddUnitAction("ping", "idle", "atlas_units", SpriteTestNames("s", 2));
  bed_.AddUnitAction("pong", "idle", "atlas_units", SpriteTestNames("s", 3));
  bed_.InstallSpriteConfig();
  // Ping adds pong and pong adds ping. Loading ping must therefore stop when pong asks for ping
  // again, or the load would wait on itself.
  bed_.LoadAnimRows("ping,idle,1,,pong\npong,idle,1,,ping\nself,idle,1,,self\n");
  bed_.AddUnitAction("self", "idle", "atlas_units", SpriteTestNames("s", 1));
  core::LogCapture log;
  auto ping = SpriteHelper::GetActionData("ping", std::nullopt);
  SpriteTestLoadFrames(bed_, ping);
  EXPECT_EQ(ping->status, LoadStatus::Success);
  EXPECT_EQ(ping->frames.size(), 5u);  // its own two and pong's three (pong left ping out)
  EXPECT_TRUE(log.Contains(LogType::Error, "[SpriteHelper] add-on cycle: pong idle adds ping"));
}

TEST_F(SpriteConfigTest, AnAtlasFailingThreeTimesFailsTheDataAndIsNotAskedAgain) {
  bed_.InstallSpriteConfig();
  // Three failures use up the three attempts of a single LoadAtlas call, so the first data already
  // sees the final failure.
  platform::AssetManager::Current().FailNextLoads("atlas_units", 3);
  auto data = SpriteHelper::GetActionData("soldier", std::string("idle"));
  SpriteTestLoadFrames(bed_, data);
  EXPECT_EQ(data->status, LoadStatus::Fail);
  auto atlas = SpriteAtlasHelper::GetAtlas("atlas_units");
  EXPECT_EQ(atlas->LoadRequests(), 3);
  auto other = SpriteHelper::GetActionData("soldier", std::string("attack"));
  SpriteTestLoadFrames(bed_, other);
  // Attack lies in the same atlas. The ended load is remembered, so this data fails at once and
  // the request count stays at 3.
  EXPECT_EQ(other->status, LoadStatus::Fail);
  EXPECT_EQ(atlas->LoadRequests(), 3);
  // Unload forgets the failed result, which allows a new attempt. The three planned failures are
  // spent, so the fourth request succeeds.
  atlas->Unload();
  auto third = SpriteHelper::GetActionData("flyer", std::string("fly"));
  SpriteTestLoadFrames(bed_, third);
  EXPECT_EQ(third->status, LoadStatus::Success);
  EXPECT_EQ(atlas->LoadRequests(), 4);
}

TEST_F(SpriteConfigTest, ObjectsShareActionDataAndAtlasReferencesGoBackToZero) {
  bed_.InstallSpriteConfig();
  auto& assets = platform::AssetManager::Current();
  auto a = bed_.Manager().Create(ModelResHelper::ParseRes("soldier"), InitFlag::None);
  auto b = bed_.Manager().Create(ModelResHelper::ParseRes("soldier"), InitFlag::None);
  bed_.Step(6);
  ASSERT_EQ(a->LoadedStatus(), LoadStatus::Success);
  ASSERT_EQ(b->LoadedStatus(), LoadStatus::Success);
  // This is the data both objects already use, since equal unit and action share one object.
  // Holding it here also keeps it alive, so its status can still be read after the objects are
  // gone.
  auto data = SpriteHelper::GetActionData("soldier", std::nullopt);
  EXPECT_EQ(data->frames.size(), 2u);
  auto atlas = SpriteAtlasHelper::GetAtlas("atlas_units");
  // The atlas counts the action data that use it, not the display objects: two soldiers playing
  // the same action add up to one reference.
  EXPECT_EQ(atlas->refCount, 1);  // one reference for the one data
  EXPECT_EQ(atlas->LoadRequests(), 1);
  EXPECT_GT(assets.LoadCount("atlas_units"), 0);

  auto* body = dynamic_cast<ISpriteBody*>(a->Body());
  // The bound of -1 lets an answer of 0 pass, because the attack frames are not loaded yet. The
  // steps that follow give them time to arrive, and the second data then adds its own atlas
  // reference.
  EXPECT_GT(body->Play("attack", AniMode::None, false), -1.0f);
  bed_.Step(3);
  auto attack = SpriteHelper::GetActionData("soldier", std::string("attack"));
  EXPECT_EQ(attack->status, LoadStatus::Success);
  EXPECT_EQ(atlas->refCount, 2);

  // The instance pool's disposal disposes the data it held; the atlas goes once nobody holds it.
  bed_.Manager().Destroy(a, true);
  // Both objects must be gone before the checks, as they share the data. Disposal then sets each
  // status back to None, gives back both atlas references and lets the loaded asset go.
  bed_.Manager().Destroy(b, true);
  EXPECT_EQ(data->status, LoadStatus::None);
  EXPECT_EQ(attack->status, LoadStatus::None);
  EXPECT_EQ(atlas->refCount, 0);
  EXPECT_EQ(assets.LoadCount("atlas_units"), 0);
}

TEST_F(SpriteConfigTest, ActionsAskedBeforeTheLoadPlayAtTheLoad) {
  bed_.InstallSpriteConfig();
  bed_.LoadAnimRows("soldier,attack,0.5,,\n");
  auto obj = bed_.Manager().Create(ModelResHelper::ParseRes("soldier"), InitFlag::None);
  auto* body = dynamic_cast<FrameSpriteObject*>(obj->Body());
  ASSERT_NE(body, nullptr);
  // No step has run since Create, so there are no frames and the answer is 0, yet the request is
  // kept and plays after the load.
  EXPECT_EQ(body->Play("attack", AniMode::Atomic, false), 0.0f);
  // Frames of a new action arrive later; play it once they are there.
  for (int i = 0; i < 10 && !(body->Animator() && body->Animator()->action == "attack"); ++i) bed_.Step();
  ASSERT_NE(body->Animator(), nullptr);
  EXPECT_EQ(body->Animator()->action, "attack");
  EXPECT_FALSE(body->Animator()->isLoop);
  EXPECT_EQ(body->ActionParam().mode, AniMode::Atomic);
  EXPECT_EQ(body->Animator()->frames.size(), 5u);
  // While the atomic action runs nothing else plays; after it, Atomic of it again still refuses.
  EXPECT_EQ(body->Play("idle", AniMode::None, true), 0.0f);
  // These steps must outlast the 0.5 second attack so that the refusal below comes from repeating
  // an Atomic action and not from one still running.
  bed_.Step(8);
  EXPECT_FALSE(body->IsPlaying());
  EXPECT_EQ(body->Play("attack", AniMode::Atomic, false), 0.0f);
  // Mode None may start the finished action again, and the answer is the table's duration of 0.5.
  EXPECT_FLOAT_EQ(body->Play("attack", AniMode::None, false), 0.5f);
}

TEST_F(SpriteConfigTest, HitFlashesRefuseWithinTheirGuard) {
  bed_.InstallSpriteConfig();
  auto obj = bed_.Manager().Create(ModelResHelper::ParseRes("soldier"), InitFlag::None);
  bed_.Step(6);
  auto* body = dynamic_cast<FrameSpriteObject*>(obj->Body());
  ASSERT_NE(body->Renderer(), nullptr);
  EXPECT_FLOAT_EQ(body->PlayHit(1, ""), 0.3f);
  EXPECT_TRUE(body->Renderer()->CurrentMaterial()->IsKeywordEnabled("_HIT_VFX_1"));
  bed_.Step(1, 0.1f);
  // Only 0.1 s has passed since the first flash. The next step brings it to 0.25 s, past the 0.2 s
  // guard, so the following flash is accepted.
  EXPECT_EQ(body->PlayHit(1, ""), 0.0f);  // refused for 0.2 s
  bed_.Step(1, 0.15f);
  EXPECT_FLOAT_EQ(body->PlayHit(0, ""), 0.2f);
  // Three steps of 0.1 s outlast both the flash of 0.2 s, which must switch its keyword off, and
  // the guard before the next call.
  bed_.Step(3, 0.1f);
  EXPECT_FALSE(body->Renderer()->CurrentMaterial()->IsKeywordEnabled("_HIT_VFX_0"));
  // The custom guard replaces 0.2 s with 0.05 s, so a second flash after 0.06 s is accepted
  // although the first, 0.3 s long, is still running.
  body->SetCustomHitHard(0.05f);
  EXPECT_FLOAT_EQ(body->PlayHit(2, ""), 0.3f);
  bed_.Step(1, 0.06f);
  EXPECT_FLOAT_EQ(body->PlayHit(2, ""), 0.3f);
}

class SpriteAnimTest : public ::testing::Test {
 protected:
  SpriteAnim* MakeAnim(int frames) {
    auto* go = platform::GameObject::Create("Sprite");
    // Extents are half sizes, so the picture is 1 wide and 2 high. The stretching and pivot cases
    // calculate with this height.
    go->AddComponent<platform::SpriteRenderer>()->localExtents = {0.5f, 1.0f, 0};
    auto* anim = go->AddComponent<SpriteAnim>();
    auto texture = std::make_shared<platform::Texture>("t", 8, 8);
    for (int i = 0; i < frames; ++i) anim->frames.push_back(std::make_shared<platform::Sprite>("f" + std::to_string(i), texture));
    return anim;
  }
  ModelTestBed bed_;
};

TEST_F(SpriteAnimTest, FrameTimesFollowDurationSpeedAndPhase) {
  SpriteAnim* anim = MakeAnim(8);
  anim->duraTime = 0.8f;
  anim->random = 0;
  anim->Play();
  // 0.8 s over 8 frames gives 0.1 s per frame. Speed multiplies that time, so a value of 2 plays
  // at half the pace, with 0.2 s per frame.
  EXPECT_FLOAT_EQ(anim->Interval(), 0.1f);
  anim->Speed = 2;
  anim->Play();
  EXPECT_FLOAT_EQ(anim->Interval(), 0.2f);
  // The phase is a share of the frame count: 0.5 of 8 frames starts at index 4.
  anim->random = 0.5f;
  anim->Play();
  EXPECT_EQ(anim->Index(), 4);
  EXPECT_EQ(anim->spriteRender->sprite->Name(), "f4");
}

TEST_F(SpriteAnimTest, OnceEndsAndMismatchedIntervalsPlayNothing) {
  SpriteAnim* anim = MakeAnim(3);
  anim->isLoop = false;
  anim->nullOnEnd = true;
  anim->duraTime = 0.3f;
  anim->Play();
  // Five steps of 0.1 s run past the 0.3 s of a single pass. The index then becomes -1, and
  // nullOnEnd clears the picture instead of leaving the last frame up.
  bed_.Step(5, 0.1f);
  EXPECT_EQ(anim->Index(), -1);
  EXPECT_EQ(anim->spriteRender->sprite, nullptr);

  core::LogCapture log;
  SpriteAnim* odd = MakeAnim(5);
  // Four intervals for five frames: each frame needs its own, so Play logs the mismatch and never
  // sets an index.
  odd->intervals = std::vector<float>{0.1f, 0.1f, 0.1f, 0.1f};
  odd->Play();
  EXPECT_TRUE(log.Contains(LogType::Error, "[SpriteAnim] 非线性动画，帧数与帧间隔数的配置要一致"));
  EXPECT_EQ(odd->Index(), -1);
}

// A copy of an effect that carries the stretching lightning sprite keeps it, and it stretches the
// copy's own picture by the copy's own animator towards the target height.
TEST_F(SpriteAnimTest, ACopiedThunderSpriteStretchesTheCopysOwnPicture) {
  SpriteAnim* anim = MakeAnim(4);
  anim->duraTime = 0.4f;
  anim->isLoop = false;
  platform::GameObject& asset = anim->GetGameObject();
  // An inactive asset gives an inactive copy, so the copy can be placed before it starts, and the
  // asset itself doesn't animate during the steps.
  asset.SetActive(false);
  auto* thunder = asset.AddComponent<ThunderHitSprite>();
  thunder->spriteRender = asset.GetComponent<platform::SpriteRenderer>();
  thunder->anim = anim;
  thunder->targetPosition = {0, 6, 0};

  platform::GameObject* copy = platform::GameObject::Instantiate(asset);
  auto* copied = copy->GetComponent<ThunderHitSprite>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->targetPosition, platform::Vector3(0, 6, 0));
  copy->GetTransform().SetPosition({0, 2, 0});
  copy->SetActive(true);
  auto* copyAnim = copy->GetComponent<SpriteAnim>();
  // References inside the asset must point to the copy's own components, or the copy would stretch
  // by the asset's animator.
  EXPECT_EQ(copied->anim.Get(), copyAnim);
  EXPECT_EQ(copied->spriteRender.Get(), copy->GetComponent<platform::SpriteRenderer>());
  copyAnim->Play();
  bed_.Step(2, 0.1f);
  EXPECT_FLOAT_EQ(copied->scale, 2.0f);  // 4 units up over a picture 2 high
  EXPECT_GT(copied->normalizeTime, 0.0f);
  // Height follows the progress of the animation: halfway through, a scale of 2 would give a y of
  // 1. The width stays at 1.
  EXPECT_FLOAT_EQ(copy->GetTransform().LocalScale().y, copied->normalizeTime * 2.0f);
  EXPECT_FLOAT_EQ(copy->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(SpriteAnimTest, APivotAnchorsThePictureAndFlipsWithIt) {
  SpriteAnim* anim = MakeAnim(2);
  anim->pivot = {0, -1, 0};
  anim->ApplyPivot();
  // With a half height of 1, a pivot of -1 moves the picture up by 1; flipping it in y mirrors the
  // offset to -1.
  EXPECT_EQ(anim->GetTransform().LocalPosition(), platform::Vector3(0, 1, 0));
  anim->spriteRender->flipY = true;
  anim->ApplyPivot();
  EXPECT_EQ(anim->GetTransform().LocalPosition(), platform::Vector3(0, -1, 0));
}

}  // namespace
}  // namespace view
