// Floating HUD numbers: one engine frame with about 200 live numbers (every one
// moving, scaling and fading), measured against the 8.3 ms frame of 120 fps.
// Heap allocations during the measured frames (the whole engine frame) are
// counted and reported per frame; frame_budget_share is the frame's share of 8.3 ms.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "view/hud/CAtlasMng.h"
#include "view/hud/HudNumberRenderer.h"

namespace detail_view_hud_bench {
// Constant-initialized, so it is already valid for allocations made by other static initializers.
// Relaxed order is enough because only the total matters, not its order against other memory.
std::atomic<long> gAllocations{0};
void* Allocate(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure, so a request for zero bytes asks
  // for one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace detail_view_hud_bench

// These replacements apply to the whole program, not just this benchmark, which is how allocations
// inside the engine get counted. Memory comes from malloc, so each matching delete must release it
// with free; change the two sides together.
void* operator new(std::size_t n) { return detail_view_hud_bench::Allocate(n); }
void* operator new[](std::size_t n) { return detail_view_hud_bench::Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The nothrow form must report failure as null, so the exception from Allocate stops here. The
// failed attempt has still been counted.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return detail_view_hud_bench::Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
// Forwards to the single-object form, so a request is counted once.
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using detail_view_hud_bench::gAllocations;

void HudBenchAtlas(view::CAtlasMng& reg) {
  view::UITexAtlas atlas;
  atlas.m_szAtlasName = "hud_atlas";
  atlas.m_nAtlasID = 1;
  atlas.m_nTexWidth = 256;
  atlas.m_nTexHeight = 128;
  reg.TexAtlas().set("hud_atlas", atlas);
  // Thirteen sprites, each 10 wide and 16 high, lie side by side; the last spans 120 to 130,
  // within the 256 width. Their ids run from 1 to 13 and must agree with the ids in the style cell
  // below: digit 3 uses id 4, sprite s3.
  for (int d = 0; d < 13; ++d) {
    view::UISpriteInfo s;
    s.name = "s" + std::to_string(d);
    s.outer = {10.0f * d, 0, 10.0f * d + 10, 16};
    s.m_nNameID = d + 1;
    s.m_szAtlasName = "hud_atlas";
    reg.AllSprite().set(s.name, s);
  }
}

struct HudBenchAdder : platform::Component {
  view::HudNumberRenderer* hud = nullptr;
  // Stays 0 through the first steps, so the adder creates nothing until the benchmark sets it.
  int perFrame = 0;
  int frame = 0;
  void Update() override {
    // The value changes every frame but stays between -1000 and -9999, so each number always shows
    // a minus sign and four digits, and the work per number stays even.
    for (int i = 0; i < perFrame; ++i)
      hud->AddHudNumber({static_cast<float>(i), 0, 0}, 0, -1, -(1000 + frame % 9000), 25, 0, 100);
    ++frame;
  }
};

// perFrame 0: 200 long-lived numbers; otherwise that many new a frame, living long enough for 200 live.
void BM_HudNumberFrame(benchmark::State& state) {
  const int perFrame = static_cast<int>(state.range(0));
  platform::PlayerOptions options;
  options.clock = std::make_unique<platform::ManualDeviceClock>();
  options.store = platform::MakeMemoryKeyValueStore();
  platform::Player player(std::move(options));

  auto& reg = view::CAtlasMng::instance();
  // The registry is one shared instance and this function runs once per argument, possibly more,
  // so it is emptied here and again at the end.
  reg.Clear();
  {
    // The atlas is built in a separate registry and written out as bytes under "assets_all"; the
    // shared registry is not filled directly.
    view::CAtlasMng src;
    HudBenchAtlas(src);
    view::CSerialize ar(view::SerializeType::write, nullptr, 0);
    src.Serialize(ar);
    // The explicit size keeps any zero bytes in the serialized data, which would otherwise end the
    // string early.
    platform::AssetManager::Current().RegisterText(
        "assets_all", std::string(reinterpret_cast<const char*>(ar.GetBuffer()), ar.GetBufferSize()));
  }
  platform::AssetManager::Current().RegisterAsset("hud_atlas", std::make_shared<platform::Texture>("hud_atlas", 256, 128));
  auto setting = std::make_shared<view::HudFloatSetting>("style");
  auto cell = std::make_shared<view::HudFloatSettingCell>();
  cell->spriteGap = 1;
  cell->alignType = view::HUDAlignType::AlignCenter;
  cell->minusId = 11;
  cell->dotId = 12;
  cell->unitId = {13};
  for (int d = 0; d < 10; ++d) cell->numberIdList.push_back(d + 1);
  // With 2 new numbers a frame the lifetime is 200 / 240, about 0.83 s or 100 frames, which holds
  // about 200 alive. The test for 0 also avoids dividing by zero and gives a lifetime far longer
  // than the run.
  cell->animSetting.duration = perFrame == 0 ? 1e6f : 200.0f / (120.0f * static_cast<float>(perFrame));
  cell->animSetting.moveType = view::MoveType::RandomUp;
  cell->animSetting.minDistance = 50;
  cell->animSetting.maxDistance = 150;
  // The three curves run to 1e6, the same figure as the long lifetime, so the long-lived numbers
  // do not reach the end of their motion, fade or scaling.
  cell->animSetting.moveCurve = view::HudCurve::Linear(0, 0, 1e6f, 1);
  cell->animSetting.alphaCurve = view::HudCurve::Linear(0, 1, 1e6f, 0);
  cell->animSetting.scaleCurve = view::HudCurve::Linear(0, 2, 1e6f, 1);
  setting->cells.push_back(cell);
  platform::AssetManager::Current().RegisterAsset("Hud/Style", setting);

  auto* camObj = platform::GameObject::Create("Camera");
  auto* camera = camObj->AddComponent<platform::Camera>();
  auto* hud = platform::GameObject::Create("HudNumberRenderer")->AddComponent<view::HudNumberRenderer>();
  // Must equal the name the style was registered under above.
  hud->_settingLocation = "Hud/Style";
  hud->_renderCamera = camera;
  auto* adder = camObj->AddComponent<HudBenchAdder>();
  adder->hud = hud;
  for (int i = 0; i < 4; ++i) player.Step(1.0 / 120);
  if (perFrame == 0) {
    for (int i = 0; i < 200; ++i) hud->AddHudNumber({static_cast<float>(i), 0, 0}, 0, -1, -12345, 25, 0, 100);
  } else {
    adder->perFrame = perFrame;
    // 360 steps are 3 s, more than three lifetimes of 100 frames, so expiry has long since
    // balanced creation.
    for (int i = 0; i < 360; ++i) player.Step(1.0 / 120);  // until the churn is steady
  }
  // Gives the 200 numbers just added their first frame outside the measurement.
  player.Step(1.0 / 120);

  long frames = 0;
  // Read after all setup and warm-up, so their allocations are left out of the difference.
  const long before = gAllocations.load();
  for (auto _ : state) {
    player.Step(1.0 / 120);
    ++frames;
  }
  state.counters["live"] = hud->GetCount();
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(gAllocations.load() - before) / frames : 0.0;
  // Rate and invert together give elapsed time divided by frames * 0.0083. For example, 1,000
  // frames in 0.83 s report 0.1, a tenth of the budget.
  state.counters["frame_budget_share"] =
      benchmark::Counter(static_cast<double>(frames) * 0.0083, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  reg.Clear();
}
BENCHMARK(BM_HudNumberFrame)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
