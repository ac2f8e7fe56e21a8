// The mining contest's largest routine push against the 8.3 ms frame of the 120 fps target (the
// goal is under a tenth of it, 0.83 ms): a MiningSlotNotify that changes one pit while the node
// holds 6,000 pits (1,500 mine slots of four, most held, the clans mixed), so that each push
// merges the pit and rebuilds the occupant index, the defending heroes and every slot's dominant
// clan. A full init push of the same 6,000 pits is measured beside it.
#include <benchmark/benchmark.h>

#include <string>

#include "contest/mining/LodeData.h"
#include "net/messages/mining.pb.h"

namespace {

constexpr int kSlots = 1500;
constexpr int kPitsPerSlot = 4;

pbproto::MiningSlotInfo LodeBenchPit(int slot, int index, int round) {
  pbproto::MiningSlotInfo info;
  info.Id = 1 + slot % 20;
  info.slot = slot;
  info.index = index;
  auto& pit = info.playerInfo.emplace();
  pit.Index = index;
  // Three of four pits held, by 2,000 players in 300 clans; a few clanless.
  if ((slot + index + round) % 4 != 0) {
    const int player = (slot * kPitsPerSlot + index) % 2000;
    pit.playerID = std::to_string(100000 + player);
    pit.playerName = "P" + pit.playerID;
    if (player % 7 != 0) pit.clanUID = "c" + std::to_string((slot + index % 2) % 300);
    pit.SetStartTime(1798500000);
    pit.SetEndTime(1798507200);
    auto& plan = pit.battlePlan.emplace();
    plan.PlanID = 3;
    for (int h = 0; h < 5; ++h) {
      auto& hero = plan.heroList.emplace_back();
      hero.HeroUid = pit.playerID + "-" + std::to_string(h);
      hero.Force = 1000 + h;
    }
  }
  return info;
}

pbproto::MiningSlotNotify LodeBenchInit() {
  pbproto::MiningSlotNotify notify;
  notify.isInit = true;
  for (int s = 0; s < kSlots; ++s) {
    for (int i = 0; i < kPitsPerSlot; ++i) notify.infoList.push_back(LodeBenchPit(s, i, 0));
  }
  return notify;
}

void BM_LodeOnePitPush6000(benchmark::State& state) {
  contest::LodeData lode;
  lode.OnSlotNotify(LodeBenchInit());
  pbproto::MiningSlotNotify one[2];
  for (int r = 0; r < 2; ++r) {
    one[r].isInit = false;
    one[r].infoList.push_back(LodeBenchPit(kSlots / 2, 1, r + 1));
  }
  int r = 0;
  for (auto _ : state) {
    lode.OnSlotNotify(one[r]);
    r ^= 1;
    benchmark::DoNotOptimize(lode.SlotClanInfos.size());
  }
}
BENCHMARK(BM_LodeOnePitPush6000)->Unit(benchmark::kMicrosecond);

void BM_LodeInitPush6000(benchmark::State& state) {
  contest::LodeData lode;
  const pbproto::MiningSlotNotify init = LodeBenchInit();
  for (auto _ : state) {
    lode.OnSlotNotify(init);
    benchmark::DoNotOptimize(lode.Infos.size());
  }
}
BENCHMARK(BM_LodeInitPush6000)->Unit(benchmark::kMicrosecond);

}  // namespace
