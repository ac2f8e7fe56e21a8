// The battle HUD layer's frame: 200 damage and 50 heal numbers, 20 memes and 50
// elite HP bars in one frame, with the camera still and moving, measured against the
// 8.3 ms frame of 120 fps (goal: at most a tenth of it). The frame runs over full
// rings: widgets_made counts the pop widgets and elite bars made during the measured
// frames, which must stay 0. frame_budget_share is the frame's share of 8.3 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/core/BattleWorld.h"
#include "battle/core/NpcEntity.h"
#include "battle/result/MemeHelper.h"
#include "battle/skill/DamageHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/units/CameraSystem.h"
#include "battle/units/HUDHelper.h"
#include "battleui/BattleHudDialog.h"
#include "data/params/BattleUi.h"
#include "net/messages/battle.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Player.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIControlBinding.h"

namespace {

namespace CP = config::ClientParameterTable;
constexpr double kFrameMs = 8.3;

// The clock is a manual one that nothing here advances, and the store lives in memory, so a run
// depends neither on real time passing nor on data saved by an earlier run.
platform::PlayerOptions EngineOptions() {
  platform::PlayerOptions options;
  options.clock = std::make_unique<platform::ManualDeviceClock>();
  options.store = platform::MakeMemoryKeyValueStore();
  return options;
}

// Members are destroyed in reverse order of declaration, so the layer goes before the world it
// draws and the player goes last. Keep that order when adding a member.
struct HudBench {
  HudBench() : player(EngineOptions()) {
#ifdef CLIENT_BENCH_SOURCE_DIR
    // An outer setting of the variable wins. The fallback must be set before the getenv below,
    // which builds the path of the UI package.
    if (!std::getenv("CLIENT_SOURCE_DIR")) setenv("CLIENT_SOURCE_DIR", CLIENT_BENCH_SOURCE_DIR, 0);
#endif
    CP::HeroHudPackageName = CP::EnemyHudPackageName = CP::DamagePackageName = CP::MemePackageName = "Battle";
    CP::HeroHudComponentName = "HudHero";
    CP::EnemyHudComponentName = "HudEnemy";
    CP::DamageComponentName = "HudDamage";
    CP::MemeComponentName = "HudMeme";
    CP::NewHudEnable = false;
    // These three caps equal what Frame supplies: 200 hits, 50 heals and 20 memes. Change a cap
    // and its list together, or the frame no longer runs over exactly full rings.
    CP::DamageCountMax = 200;
    CP::DamageHealCountMax = 50;
    CP::MemeCountMax = 20;
    CP::DamageDisplayTime = 1000;  // numbers stay up: every ring slot is live
    CP::MemeDisplayTime = 1000;
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Battle.json");
    h = battle::testkit::BattleWorldBuilder().Type(pbproto::BattleType::BattleSection).Build();
    battle::BattleWorld& w = *h.world;
    // Frame writes through w.damage without a test, so the data must exist whatever the builder
    // made.
    if (!w.damage) w.damage = std::make_shared<battle::DamageData>();
    // Frame writes showList entries 0 to 19 by index, so the 20 here and the 20 there belong
    // together.
    w.meme = std::make_shared<battle::MemeData>(20);
    w.camera = std::make_shared<battle::CameraEntity>();
    w.camera->mainCamera = std::make_shared<battle::BattleCamera>();
    w.camera->mainCamera->orthographicSize = 5;
    for (int i = 0; i < 50; ++i) {
      battle::NpcEntity& npc = w.enemyList.AddRef();
      npc.uid = npc.actor.uid = 0x10000800 + i;
      npc.actor.tags = static_cast<std::int32_t>(config::UnitTag::Enemy) | static_cast<std::int32_t>(config::UnitTag::Elite);
      // The bars differ in fill: 50 of 200 for the first unit up to 99 of 200 for the last.
      npc.actor.hp.val = 50 + i;
      npc.actor.hp.max = 200;
    }
    // The values run from 100 to 299. The x positions repeat every 20 hits, so ten hits share each
    // of the positions 0 to 19.
    for (int i = 0; i < 200; ++i) {
      hits.push_back(battle::ShowDamageInfo{static_cast<std::int32_t>(config::UnitTag::Enemy),
                                            100 + i,
                                            battle::DamageDisplay::Damage0,
                                            {static_cast<float>(i % 20), 1, 0}});
    }
    for (int i = 0; i < 50; ++i) {
      heals.push_back(battle::ShowDamageInfo{0, 10 + i, battle::DamageDisplay::Heal, {static_cast<float>(i % 5), 0, 0}});
    }
    // The layer as the dialog framework builds it: its component, bound, then made ready.
    std::shared_ptr<platform::GObject> made = platform::UIPackage::CreateObject("Battle", "BattleHudDialog");
    auto content = std::dynamic_pointer_cast<platform::GComponent>(made);
    // An early return leaves hud null. The destructor, Widgets and BM_HudFrame test for that, and
    // the benchmark then reports an error instead of running a frame.
    if (!content) return;
    hud = std::make_shared<battle::BattleHudDialog>();
    hud->dialogName = "BattleHudDialog";
    ui::UIControlBinding::BindFields(hud.get(), content.get());
    hud->SetUIReady(content);
    hud->SetWorld(&w);
    // Warm up until every ring has made its widgets.
    for (int i = 0; i < 3; ++i) Frame(false, i);
  }
  ~HudBench() {
    // The layer was given the bare address of the world, so it is detached while that world still
    // exists.
    if (hud) hud->SetWorld(nullptr);
  }
  // Refills the show lists and their counts before the update, so each frame presents the same 270
  // entries whatever the last update left behind. The copying is part of the measured time.
  void Frame(bool moving, int frame) {
    battle::BattleWorld& w = *h.world;
    w.damage->showDamageList = hits;
    w.damage->showDamageCount = static_cast<std::int32_t>(hits.size());
    w.damage->showHealList = heals;
    w.damage->showHealCount = static_cast<std::int32_t>(heals.size());
    for (int i = 0; i < 20; ++i) {
      w.meme->showList[static_cast<std::size_t>(i)] = battle::ShowMemeInfo{static_cast<std::int32_t>(config::UnitTag::Enemy),
                                                                           battle::MemeType::OnKill,
                                                                           "",
                                                                           "Got you",
                                                                           {static_cast<float>(i), 2, 0}};
    }
    w.meme->showCount = 20;
    // The camera steps 0.05 a frame from 0 to 4.95 and then jumps back: frame 99 gives 4.95, frame
    // 100 gives 0. When not moving, the position is left as it was.
    if (moving) w.camera->mainCamera->position.x = static_cast<float>(frame % 100) * 0.05f;
    hud->OnUpdate();
  }
  // The widgets the layer holds now: a new pointer is a widget made.
  std::set<const void*> Widgets() const {
    std::set<const void*> out;
    if (!hud) return out;
    if (hud->_damageList)
      for (const auto& item : hud->_damageList->Items()) out.insert(item.get());
    if (hud->_memeList)
      for (const auto& item : hud->_memeList->Items()) out.insert(item.get());
    for (const auto& item : hud->_enemyHudList) out.insert(item.get());
    return out;
  }

  platform::Player player;
  battle::testkit::BattleHarness h;
  std::shared_ptr<battle::BattleHudDialog> hud;
  std::vector<battle::ShowDamageInfo> hits, heals;
};

// Built on the first call and kept, so both camera cases and repeated runs share one warmed-up
// layer and no setup falls inside the timed loop.
HudBench& Bench() {
  static HudBench bench;
  return bench;
}

void BM_HudFrame(benchmark::State& state) {
  HudBench& b = Bench();
  if (!b.hud) {
    state.SkipWithError("the HUD layer did not open");
    return;
  }
  const bool moving = state.range(0) != 0;
  // Both snapshots of the widgets are taken outside the loop, so building the sets costs the frame
  // nothing.
  const std::set<const void*> before = b.Widgets();
  int frame = 0;
  for (auto _ : state) b.Frame(moving, ++frame);
  std::size_t made = 0;
  // Only addresses missing from the first snapshot count. A widget that was replaced counts once,
  // and one that merely went away does not count.
  for (const void* w : b.Widgets()) made += before.count(w) ? 0 : 1;
  state.counters["widgets_made"] = static_cast<double>(made);
  state.counters["numbers_shown"] = b.hud->_damage ? b.hud->_damage->NumChildren() : 0;
  state.counters["elite_bars"] = static_cast<double>(b.hud->_enemyHudList.size());
  // The rate divides the budgeted seconds by the time taken, and the inversion turns that into
  // time over budget. For example, 1000 frames in 0.83 s give 8.3 / 0.83 = 10, inverted 0.1, a
  // tenth of the frame.
  state.counters["frame_budget_share"] = benchmark::Counter(static_cast<double>(state.iterations()) * (kFrameMs / 1000.0),
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HudFrame)->ArgName("camera_moving")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
