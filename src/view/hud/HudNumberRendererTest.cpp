/*
 * Runs HudNumberRenderer inside a test player and checks what it lays out, animates, draws and
 * drops. The fixture registers a sprite atlas and a small style table, then builds a camera and a
 * renderer that points at both; Load() must step a few frames before numbers can appear. Tests
 * then add numbers, step time by hand and read the live entries, their sprites and the camera's
 * command buffers. The global new and delete are replaced here, and gate components placed around
 * the renderer in update order switch the counting on and off, so one test can demand zero
 * allocations per frame.
 */
#include "view/hud/HudNumberRenderer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/testing/TestPlayer.h"
#include "view/hud/CAtlasMng.h"
#include "view/hud/testing/HudAtlasFixture.h"

// Heap allocations counted while a test opens the gate (the whole test program
// allocates through these; counting is off unless a test turns it on).
namespace detail_HudNumberRendererTest {
// Atomic because any thread of the program may allocate through these; relaxed order is enough, as
// just the total matters.
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
void* Allocate(std::size_t n) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace detail_HudNumberRendererTest

// Memory from these forms comes from malloc, so the matching deletes below must hand it to free;
// replace them as a set or not at all.
void* operator new(std::size_t n) { return detail_HudNumberRendererTest::Allocate(n); }
void* operator new[](std::size_t n) { return detail_HudNumberRendererTest::Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The nothrow form has to report failure as null, so the bad_alloc thrown by Allocate is caught
// here.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return detail_HudNumberRendererTest::Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace view {
namespace {

using detail_HudNumberRendererTest::gAllocations;
using detail_HudNumberRendererTest::gCounting;

// Opens or closes the allocation gate in the per-frame phase; made before and
// after the renderer, so the gate spans exactly the renderer's frame work.
class HudNumberAllocGate : public platform::Component {
 public:
  // `open` is the state the gate sets, true to start counting and false to stop. Gates stay idle
  // until armed, so other tests never count.
  explicit HudNumberAllocGate(bool open) : open_(open) {}
  bool armed = false;
  void Update() override {
    if (armed) gCounting.store(open_);
  }

 private:
  bool open_;
};

// Style 0 is centred, style 1 is left-aligned and style 2 is a null cell, which stands for a
// missing style. Tests change the cells through `setting_`, the same object that is registered as
// the asset.
class HudNumberRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The atlas manager outlives a single test, so it is emptied here and in TearDown to keep one
    // test's atlas out of the next.
    CAtlasMng::instance().Clear();
    auto& assets = platform::AssetManager::Current();
    assets.RegisterText("assets_all", testing::HudTestAtlasBytes());
    assets.RegisterAsset("hud_atlas", std::make_shared<platform::Texture>("hud_atlas", 256, 128));
    setting_ = std::make_shared<HudFloatSetting>("style");
    setting_->cells.push_back(testing::MakeHudTestStyle(HUDAlignType::AlignCenter));
    setting_->cells.push_back(testing::MakeHudTestStyle(HUDAlignType::AlignLeft));
    setting_->cells.push_back(nullptr);
    assets.RegisterAsset("Hud/Style", setting_);

    camObj_ = platform::GameObject::Create("HudCamera");
    camera_ = camObj_->AddComponent<platform::Camera>();
    // Created before the renderer so that its Update comes first and the renderer's work falls
    // inside the count.
    gateOpen_ = camObj_->AddComponent<HudNumberAllocGate>(true);
    auto* go = platform::GameObject::Create("HudNumberRenderer");
    hud_ = go->AddComponent<HudNumberRenderer>();
    hud_->_settingLocation = "Hud/Style";
    hud_->_renderCamera = camera_;
    // A fixed seed makes the random draws repeat from run to run.
    platform::Random::InitState(7);
    gateClose_ = go->AddComponent<HudNumberAllocGate>(false);
  }
  void TearDown() override {
    // Stops counting even when a test ended early with the gate still open.
    gCounting = false;
    CAtlasMng::instance().Clear();
  }
  void Load() {
    // Loading is spread over frames; four short steps let the style table and the atlas arrive,
    // and the two assertions confirm it.
    for (int i = 0; i < 4; ++i) player_.Step(0.02);
    ASSERT_TRUE(hud_->SettingLoaded());
    ASSERT_TRUE(CAtlasMng::instance().IsInit());
  }
  // The newest number of a style: the list is circular, so the node before the first is the last
  // one added. The list must exist and hold at least one number.
  const HUDNumberEntry& Last(int type) const { return *hud_->LiveList(type)->First()->Prev(); }
  std::vector<std::int32_t> Ids(const HUDNumberEntry& e) const {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < e.MaSprite.size; ++i) ids.push_back(e.MaSprite[i]->SpriteID);
    return ids;
  }
  std::vector<HUDVertex*> Sprites(const HUDNumberEntry& e) const {
    // The buffer may be longer than the list, so `size` marks where the live sprites end.
    return {e.MaSprite.buffer.begin(), e.MaSprite.buffer.begin() + e.MaSprite.size};
  }
  bool BufferAttached() const { return !camera_->GetCommandBuffers(platform::CameraEvent::BeforeImageEffects).empty(); }

  platform::TestPlayer player_;
  std::shared_ptr<HudFloatSetting> setting_;
  platform::GameObject* camObj_ = nullptr;
  platform::Camera* camera_ = nullptr;
  HudNumberRenderer* hud_ = nullptr;
  HudNumberAllocGate* gateOpen_ = nullptr;
  HudNumberAllocGate* gateClose_ = nullptr;
};

TEST_F(HudNumberRendererTest, NegativeNumberCentredOnItsAnchor) {
  Load();
  hud_->AddHudNumber({3, 4, 5}, 0, -1, -1234, 0, -1, 0);
  const HUDNumberEntry& e = Last(0);
  using namespace testing;
  EXPECT_EQ(Ids(e), (std::vector<std::int32_t>{kHudMinus, kHudDigit0 + 1, kHudDigit0 + 2, kHudDigit0 + 3, kHudDigit0 + 4}));
  // minus 8 wide, digits 10, gap 2: 8 + 4 x 10 + 4 x 2 = 56, centred: shifted by 28.
  EXPECT_EQ(e.width, 56);
  EXPECT_EQ(e.height, 16);
  const auto s = Sprites(e);
  // Each step is the previous sprite's width plus the gap: -28 + 8 + 2 = -18, then 12 more per
  // digit; the last digit ends at 18 + 10 = 28.
  const float xs[] = {-28, -18, -6, 6, 18};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(s[i]->Offset.x, xs[i]) << i;
    EXPECT_EQ(s[i]->WorldPos, (platform::Vector3{3, 4, 5}));
  }
  EXPECT_FLOAT_EQ(s[0]->Offset.y, 6.0f);  // the 4-high minus centred on the 16-high digits
  EXPECT_FLOAT_EQ(s[1]->Offset.y, 0.0f);
  EXPECT_EQ(hud_->GetCount(0), 1);
  EXPECT_EQ(hud_->GetCount(), 1);
}

TEST_F(HudNumberRendererTest, DigitsSignsDecimalsHeadsAndUnits) {
  Load();
  using namespace testing;
  const std::int32_t d0 = kHudDigit0;
  struct Case {
    const char* what;
    std::int32_t number, decimals;
    int head, unit, factor;
    std::vector<std::int32_t> ids;
  };
  // `factor` sets the number of decimal places: 5 at factor 100 reads "05", at factor 10 it reads
  // "5". INT32_MIN has no positive counterpart in 32 bits, and the expected result is a plain 0.
  const Case cases[] = {
      {"zero has no sign", 0, 0, -1, -1, 0, {d0}},
      {"int min shows 0", INT32_MIN, 0, -1, -1, 0, {d0}},
      {"int max", INT32_MAX, 0, -1, -1, 0, {d0 + 2, d0 + 1, d0 + 4, d0 + 7, d0 + 4, d0 + 8, d0 + 3, d0 + 6, d0 + 4, d0 + 7}},
      {"no plus sprite", 7, 0, -1, -1, 0, {d0 + 7}},
      {"two decimals", 1, 5, -1, -1, 100, {d0 + 1, kHudDot, d0, d0 + 5}},
      {"one decimal", 1, 5, -1, -1, 10, {d0 + 1, kHudDot, d0 + 5}},
      {"other factor: point only", 1, 5, -1, -1, 3, {d0 + 1, kHudDot}},
      {"decimals 0", 1, 0, -1, -1, 100, {d0 + 1}},
      {"decimals too large for the factor", 1, 100, -1, -1, 100, {d0 + 1}},
      {"head and unit", 7, 0, 0, 0, 0, {kHudHead, d0 + 7, kHudUnit}},
      {"head and unit beyond their lists", 7, 0, 1, 1, 0, {d0 + 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hud_->AddHudNumber(platform::Vector3{}, 1, c.head, c.number, c.decimals, c.unit, c.factor);
    // No frame is stepped in this loop, so nothing expires and the newest entry belongs to the
    // current case.
    const HUDNumberEntry& e = Last(1);
    EXPECT_EQ(Ids(e), c.ids);
    // Integer digits sit on the line; decimal digits (after the point) jitter by up to one pixel.
    bool afterDot = false;
    for (HUDVertex* v : Sprites(e)) {
      afterDot = afterDot || v->SpriteID == kHudDot;
      // Only digits are checked, and only where the digits set the entry's height; next to a
      // taller sprite the zero line does not hold.
      if (v->SpriteID < d0 || v->SpriteID > d0 + 9 || e.height != kHudDigitHeight) continue;
      EXPECT_GE(v->Offset.y, afterDot ? -1.0f : 0.0f);
      EXPECT_LE(v->Offset.y, afterDot ? 1.0f : 0.0f);
    }
  }
  // Left alignment: the first sprite sits on the anchor, the trailing gap is gone.
  hud_->AddHudNumber(platform::Vector3{}, 1, -1, 42, 0, -1, 0);
  // Two digits: 10 + 2 + 10 = 22 wide, the second starting at 12.
  EXPECT_FLOAT_EQ(Sprites(Last(1))[0]->Offset.x, 0.0f);
  EXPECT_FLOAT_EQ(Sprites(Last(1))[1]->Offset.x, 12.0f);
  EXPECT_EQ(Last(1).width, 22);
}

TEST_F(HudNumberRendererTest, BadStylesAndUnknownSpritesAddNothingBroken) {
  hud_->AddHudNumber(platform::Vector3{}, 0, -1, 5, 0, -1, 0);  // before the style table has loaded
  EXPECT_EQ(hud_->GetCount(), 0);
  EXPECT_EQ(hud_->Trim(0, 0), 0);
  Load();
  // One index below the table, the null cell, the first index past the end and one far past it.
  for (int type : {-1, 2, 3, 1000}) hud_->AddHudNumber(platform::Vector3{}, type, -1, 5, 0, -1, 0);
  EXPECT_EQ(hud_->GetCount(), 0);
  EXPECT_EQ(hud_->Trim(-1, 0), 0);
  EXPECT_EQ(hud_->Trim(9, 0), 0);

  // The renderer works from this same cell, so a change made after loading shows in the next
  // number.
  setting_->cells[0]->minusId = 999;  // no such sprite
  setting_->cells[0]->numberIdList[3] = 12345;
  hud_->AddHudNumber(platform::Vector3{}, 0, -1, -35, 0, -1, 0);
  // Both the minus and the 3 are missing, so the 5 stands alone; its width of 10 shows that
  // skipped sprites leave no gap behind.
  EXPECT_EQ(Ids(Last(0)), (std::vector<std::int32_t>{testing::kHudDigit0 + 5}));
  EXPECT_EQ(Last(0).width, 10);
  for (HUDVertex* v : Sprites(Last(0))) EXPECT_EQ(v->AtlasID, 1);

  platform::Object::Destroy(camObj_);
  // The step lets the destruction of the camera object take effect before the next add, which must
  // then leave the count at 1.
  player_.Step(0.02);
  hud_->AddHudNumber(platform::Vector3{}, 0, -1, 5, 0, -1, 0);
  EXPECT_EQ(hud_->GetCount(), 1);
  player_.Step(0.02);  // inert without a camera
}

TEST_F(HudNumberRendererTest, ExpiryTrimAndTheCommandBuffer) {
  Load();
  for (int i = 0; i < 5; ++i) hud_->AddHudNumber({static_cast<float>(i), 0, 0}, 0, -1, i, 0, -1, 0);
  // Trim returns how many numbers remain, not how many it removed: five cut down to three gives 3.
  EXPECT_EQ(hud_->Trim(0, 3), 3);
  EXPECT_FLOAT_EQ(hud_->LiveList(0)->First()->pos.x, 2.0f);  // the two oldest went
  player_.Step(0.5);
  EXPECT_TRUE(BufferAttached());
  ASSERT_EQ(hud_->CommandBuffer()->Commands().size(), 1u);  // one atlas, one layer: one draw
  const auto& mesh = *hud_->CommandBuffer()->Commands()[0].mesh;
  // Three numbers of one digit each, four corners per sprite: 3 x 4 = 12.
  EXPECT_EQ(mesh.Vertices().size(), 12u);
  EXPECT_EQ(hud_->MeshRender().Drawn(0)->Mat()->MainTexture()->Name(), "hud_atlas");

  hud_->AddHudNumber(platform::Vector3{}, 1, -1, 9, 0, -1, 0);
  player_.Step(0.4);  // the first three are 0.9 s old
  EXPECT_EQ(hud_->GetCount(), 4);
  // The number of style 1 was added at 0.5 s, so it is 0.6 s old here and outlives the others.
  player_.Step(0.2);  // 1.1 s: past the 1 s life
  EXPECT_EQ(hud_->GetCount(0), 0);
  EXPECT_EQ(hud_->GetCount(1), 1);
  EXPECT_TRUE(BufferAttached());
  player_.Step(0.5);
  EXPECT_EQ(hud_->GetCount(), 0);
  // Once the last number is gone the buffer must leave the camera.
  EXPECT_FALSE(BufferAttached());
  EXPECT_FALSE(hud_->CommandBufferAttached());
  EXPECT_EQ(hud_->MeshRender().DrawnCount(), 0);
}

TEST_F(HudNumberRendererTest, AnimationFollowsCurvesAndStopsAtTimeScaleZero) {
  AnimSetting& anim = setting_->cells[0]->animSetting;
  anim.moveType = MoveType::Fixed;
  anim.fixedOffset = {0, 100};
  anim.moveCurve = HudCurve::Linear(0, 0, 1, 1);
  anim.alphaCurve = HudCurve::Linear(0, 1, 1, 0);
  anim.scaleCurve = HudCurve::Linear(0, 2, 1, 1);
  Load();
  // The screen scale is shared by the whole program; Y is set back to 1 at the end so that later
  // tests are not stretched.
  HUD::Instance().ScreenScaleX = 1.0f;
  HUD::Instance().ScreenScaleY = 2.0f;
  hud_->AddHudNumber(platform::Vector3{}, 0, -1, 8, 0, -1, 0);
  HUDVertex* v = Sprites(Last(0))[0];
  // The curves already apply when the number is added, before any frame has passed: scale starts
  // at 2.
  EXPECT_FLOAT_EQ(v->Scale, 2.0f);
  player_.Step(0.5);
  EXPECT_NEAR(v->Move.y, 0.5f * 100 * 2.0f, 1e-3);
  EXPECT_EQ(v->clrLU.a, 128);  // 0.5 x 255 + 0.5, truncated
  EXPECT_NEAR(v->Scale, 1.5f, 1e-5);

  platform::Time::SetTimeScale(0.0f);
  // Five seconds of steps, well past the life of 1 s, yet the number keeps its age of 0.5 s and
  // its move of 100 because scaled time stands still.
  for (int i = 0; i < 50; ++i) player_.Step(0.1);
  EXPECT_EQ(hud_->GetCount(), 1);
  EXPECT_NEAR(v->Move.y, 100.0f, 1e-3);
  platform::Time::SetTimeScale(1.0f);
  // 0.5 + 0.6 = 1.1 s of scaled time, past the end of its life.
  player_.Step(0.6);
  EXPECT_EQ(hud_->GetCount(), 0);
  HUD::Instance().ScreenScaleY = 1.0f;
}

TEST_F(HudNumberRendererTest, FollowsItsTarget) {
  Load();
  auto* target = platform::GameObject::Create("Target");
  target->GetTransform().SetLocalPosition({1, 1, 1});
  hud_->AddHudNumber(target, 0, -1, 3, 0, -1, 0);
  target->GetTransform().SetLocalPosition({4, 5, 6});
  player_.Step(0.1);
  EXPECT_EQ(Last(0).pos, (platform::Vector3{4, 5, 6}));
  EXPECT_EQ(Sprites(Last(0))[0]->WorldPos, (platform::Vector3{4, 5, 6}));
  platform::Object::Destroy(target);
  player_.Step(0.1);
  // With the target destroyed, the number stays at the last position it saw.
  EXPECT_EQ(Last(0).pos, (platform::Vector3{4, 5, 6}));
}

TEST_F(HudNumberRendererTest, NoHeapAllocationPerFrameInSteadyState) {
  AnimSetting& anim = setting_->cells[0]->animSetting;
  anim.moveType = MoveType::RandomUp;
  anim.minDistance = 50;
  anim.maxDistance = 150;
  anim.moveCurve = HudCurve::Linear(0, 0, 1, 1);
  anim.alphaCurve = HudCurve::Linear(0, 1, 1, 0);
  Load();
  struct HudNumberAdder : platform::Component {
    HudNumberRenderer* hud = nullptr;
    int frame = 0;
    void Update() override {
      // Ten numbers a frame with decimals and a unit, such as 1000.05 in the first frame, so
      // layout, pooling and drawing are all exercised.
      for (int i = 0; i < 10; ++i) hud->AddHudNumber({static_cast<float>(i), 0, 0}, 0, -1, 1000 + frame, 5, 0, 100);
      ++frame;
    }
  };
  // The adder runs between the gates, before the renderer's own frame step.
  auto* adder = camObj_->AddComponent<HudNumberAdder>();
  adder->hud = hud_;
  // Creation order puts the adder after the renderer; a second close gate after it.
  auto* lastGate = camObj_->AddComponent<HudNumberAllocGate>(false);
  // The gates do span the renderer's work: its first frame with numbers allocates.
  gAllocations = 0;
  gateOpen_->armed = true;
  lastGate->armed = true;
  player_.Step(0.05);
  gateOpen_->armed = false;
  gCounting = false;
  // Without this check a gate that never opened would let the zero count below pass for nothing.
  EXPECT_GT(gAllocations.load(), 0);
  // Three seconds of warm-up, three times a number's life, so pools and buffers reach their full
  // size before counting starts.
  for (int i = 0; i < 60; ++i) player_.Step(0.05);  // 10 a frame, 1 s life: about 200 live
  EXPECT_GE(hud_->GetCount(), 190);
  gAllocations = 0;
  gateOpen_->armed = true;
  lastGate->armed = true;
  // 40 x 0.05 = 2 s, so the whole set of live numbers is replaced twice while counting.
  for (int i = 0; i < 40; ++i) player_.Step(0.05);
  gateOpen_->armed = false;
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_GE(hud_->GetCount(), 190);
}

}  // namespace
}  // namespace view
