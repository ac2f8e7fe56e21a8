// The hero list's gear red dots against the 8.3 ms frame of the 120 fps target (the goal is
// under an eighth of it): for 150 heroes the forge and enchantment mark, the stronger-piece
// mark, the gem red dot and the jewelry red dot, over 2,000 pieces, 800 gems and 300 jewels;
// and an initial equipment push of 2,000 pieces merged into the node, beside the codec's decode
// of the same bytes alone (the goal is at most twice the decode).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroBenchWorld.h"
#include "config/AttributeTextTable.h"
#include "config/EquipTable.h"
#include "config/GemstoneTable.h"
#include "config/HeroTable.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/gems/GemData.h"
#include "gear/gems/GemHelper.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/JewelryHelper.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "net/messages/Codec.h"
#include "net/messages/equip.pb.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/jewelry.pb.h"

namespace {

// Gives 150 heroes generated equipment, gems and jewels and times two things: the red-dot checks a
// hero list would ask for, together and one by one, and the handling of a large equipment push.
// The world's constructor loads the config tables, then sends the hero, equipment, gem and jewelry
// pushes to their nodes; it is built once and shared. The same generated equipment message also
// serves, in encoded form, as input for the decode and merge benchmarks, whose difference shows
// the cost of merging.
constexpr int kHeroes = 150;
constexpr int kPieces = 2000;
constexpr int kGems = 800;
constexpr int kJewels = 300;

pbproto::EquipNotify EquipPush() {
  pbproto::EquipNotify msg;
  msg.isInit = true;
  for (int i = 0; i < kPieces; ++i) {
    pbproto::EquipInfo e;
    e.EquipUid = "e" + std::to_string(i);
    // Ids cycle through 1 to 40, and EquipTable below gives an id the type (id - 1) % 4 + 1, so
    // the four pieces of a hero cover the four types. Hero u1 wears e4 to e7, which are ids 5 to 8
    // and types 1 to 4.
    e.EquipID = 1 + i % 40;
    e.Num = 1;
    // The first 600 pieces are worn, four per hero; the rest lie in the bag.
    if (i < kHeroes * 4) e.Owner = "u" + std::to_string(i / 4);
    e.Exp = i % 7;
    // One piece in five, 400 in all, carries a word; the others leave WordList empty.
    if (i % 5 == 0) {
      pbproto::EquipWordInfo w;
      w.Word = 1;
      w.Index = 1;
      e.WordList.push_back(w);
    }
    msg.infoList.push_back(std::move(e));
  }
  return msg;
}

using bench::LoadCsv;

struct GearWorld : bench::HeroBenchWorld {
  GearWorld() : HeroBenchWorld("GearBench") {
    LoadCsv(config::AttributeTextTable::Instance(),
            "Attr,Index,ForceFactor\nstring,int32,double\na,i,f\n,,\nAttack,0,1\nHPMax,1,0.1\n");
    std::string heroes = "ID,Race,IsRare\nint32,int32,int32\na,b,c\n,,\n";
    for (int id = 1; id <= 50; ++id) heroes += std::to_string(100 + id) + "," + std::to_string(id % 5 + 1) + ",0\n";
    LoadCsv(config::HeroTable::Instance(), heroes);
    // 40 pieces: ten of each type, rising in power; forging needs far more food than the bag holds.
    std::string equips =
        "ID,Type,Quality,Star,Attack,HPMax,EatExp,ForgeNeedExp\nint32,int32,int32,int32,double,double,int32,int32\n"
        "a,b,c,d,e,f,g,h\n,,,,,,,\n";
    for (int id = 1; id <= 40; ++id) {
      // Attack and HPMax both grow with the id. After the factors 1 and 0.1 loaded above they
      // weigh the same: id 10 has Attack 1000 and HPMax 10000, and 10000 * 0.1 is 1000 as well.
      // Type 1 covers ids 1, 5, 9 and so on up to 37.
      equips += std::to_string(id) + "," + std::to_string((id - 1) % 4 + 1) + ",5," + std::to_string(id % 6) + "," +
                std::to_string(100 * id) + "," + std::to_string(1000 * id) + ",1,1000000\n";
    }
    LoadCsv(config::EquipTable::Instance(), equips);
    std::string gems =
        "ID,Quality,Stage,MaxLevel,IsGradeUp,GradeItemID,LuckyPer,MaxLuckyPer,EatExp\n"
        "int32,int32,int32,int32,int32,int32,int32,int32,int32\na,b,c,d,e,f,g,h,i\n,,,,,,,,\n";
    for (int id = 1; id <= 20; ++id) gems += std::to_string(id) + "," + std::to_string(id % 4) + ",1,10,0,0,0,0,10\n";
    LoadCsv(config::GemstoneTable::Instance(), gems);
    // Reports 2^40 of whatever is asked for, so money does not hold a check back. The literal must
    // be 64-bit, since shifting a 32-bit int by 40 is undefined.
    hero::HeroServices::Get().moneyNum = [](std::int32_t) { return std::int64_t{1} << 40; };

    pbproto::HeroNotify heroPush;
    heroPush.isInit = true;
    for (int i = 0; i < kHeroes; ++i) {
      pbproto::HeroInfo h;
      h.HeroUid = "u" + std::to_string(i);
      h.HeroID = 101 + i % 50;
      h.Star = 5;
      h.Level = 1;
      // The first five heroes take seats 2 to 6; the rest have seat 0.
      h.Seat = i < 5 ? i + 2 : 0;
      heroPush.infoList.push_back(std::move(h));
    }
    agent->Get<hero::HeroData>().HandleEvent(heroPush);
    agent->Get<gear::EquipData>().HandleEvent(EquipPush());

    // Every hero wears four top gems; the bag holds weaker ones.
    pbproto::GemstoneNotify gemPush;
    gemPush.isInit = true;
    for (int i = 0; i < kGems; ++i) {
      pbproto::GemstoneInfo g;
      g.StoneUid = "g" + std::to_string(i);
      // Gems 0 to 599 are worn, four per hero in slots 1 to 4, all with id 20; g5 is in slot 2 of
      // u1. The 200 left have no owner and ids from 1 to 19, as i % 19 never reaches the id of the
      // worn ones.
      if (i < kHeroes * 4) {
        g.Owner = "u" + std::to_string(i / 4);
        g.Slot = i % 4 + 1;
        g.GemstoneID = 20;
      } else {
        g.GemstoneID = 1 + i % 19;
      }
      gemPush.infoList.push_back(std::move(g));
    }
    agent->Get<gear::GemData>().OnGemstoneNotify(gemPush);

    pbproto::JewelryNotify jewelPush;
    jewelPush.isInit = true;
    for (int i = 0; i < kJewels; ++i) {
      pbproto::JewelryInfo j;
      j.JewelryUid = "j" + std::to_string(i);
      j.ItemID = 500 + (i < kHeroes * 2 ? 50 : i % 50);
      // Two jewels per hero, at Index 1 and 2: j7 goes to u3 at Index 2. With 300 jewels for 150
      // heroes each one is worn.
      if (i < kHeroes * 2) {
        j.HeroUid = "u" + std::to_string(i / 2);
        j.Index = i % 2 + 1;
      }
      jewelPush.infoList.push_back(std::move(j));
    }
    agent->Get<gear::JewelryData>().OnJewelryNotify(jewelPush);
  }
};

GearWorld& World() {
  // The first benchmark to ask pays for the setup, before its timed loop starts; later ones get
  // the same object, with whatever earlier pushes left in it.
  static GearWorld world;
  return world;
}

void BM_HeroListGearRedDots(benchmark::State& state) {
  GearWorld& world = World();
  std::vector<std::string> uids;
  for (int i = 0; i < kHeroes; ++i) uids.push_back("u" + std::to_string(i));
  int marks = 0;
  for (auto _ : state) {
    // Reset in each iteration, so the counter reported after the loop is the result of one pass
    // over the heroes and not a running total. A change in that number means the checks now answer
    // differently.
    marks = 0;
    for (const std::string& uid : uids) {
      marks += gear::EquipHelper::CheckCanUpHeroEquips(*world.agent, uid);
      marks += gear::EquipHelper::CheckHasHighEquip(*world.agent, uid);
      marks += gear::GemHelper::CheckHeroGemstone(*world.agent, uid, false);
      marks += gear::JewelryHelper::HadEquipRed(*world.agent, uid);
    }
    benchmark::DoNotOptimize(marks);
  }
  state.counters["marks"] = marks;
}
BENCHMARK(BM_HeroListGearRedDots)->Unit(benchmark::kMillisecond);

// Each of the four marks alone over the 150 heroes, to see where the time goes.
template <bool (*Check)(core::GameAgentBase&, const std::string&)>
void BM_OneMark(benchmark::State& state) {
  GearWorld& world = World();
  std::vector<std::string> uids;
  for (int i = 0; i < kHeroes; ++i) uids.push_back("u" + std::to_string(i));
  for (auto _ : state) {
    int marks = 0;
    // Check is a template argument, so each instantiation calls a function fixed at compile time,
    // with no call through a run-time pointer.
    for (const std::string& uid : uids) marks += Check(*world.agent, uid);
    benchmark::DoNotOptimize(marks);
  }
}
// These four wrappers give the checks the one signature that BM_OneMark accepts. GemMark also
// fixes the third argument to false, the value BM_HeroListGearRedDots passes, so the separate
// figures measure the same calls as the combined one.
bool ForgeMark(core::GameAgentBase& a, const std::string& uid) { return gear::EquipHelper::CheckCanUpHeroEquips(a, uid); }
bool StrongerMark(core::GameAgentBase& a, const std::string& uid) { return gear::EquipHelper::CheckHasHighEquip(a, uid); }
bool GemMark(core::GameAgentBase& a, const std::string& uid) { return gear::GemHelper::CheckHeroGemstone(a, uid, false); }
bool JewelMark(core::GameAgentBase& a, const std::string& uid) { return gear::JewelryHelper::HadEquipRed(a, uid); }
BENCHMARK(BM_OneMark<ForgeMark>)->Name("BM_ForgeAndEnchantmentMark")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneMark<StrongerMark>)->Name("BM_StrongerPieceMark")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneMark<GemMark>)->Name("BM_GemMark")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneMark<JewelMark>)->Name("BM_JewelryMark")->Unit(benchmark::kMicrosecond);

// Encodes the message that the world was filled with; EquipPush uses no random input, so both
// calls produce the same pieces. Encoding happens once, and callers receive a copy, which they
// take before their timed loop.
std::vector<std::uint8_t> EquipBytes() {
  static const std::vector<std::uint8_t> bytes = pbproto::Encode(EquipPush());
  return bytes;
}

void BM_EquipPushDecodeOnly(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = EquipBytes();
  for (auto _ : state) {
    // A new message in each iteration keeps pieces from piling up. Its construction and
    // destruction are timed here just as in the merge benchmark, so they cancel out when the two
    // are compared.
    pbproto::EquipNotify msg;
    benchmark::DoNotOptimize(pbproto::Decode(bytes, msg));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_EquipPushDecodeOnly)->Unit(benchmark::kMicrosecond);

void BM_EquipPushDecodeAndMerge(benchmark::State& state) {
  GearWorld& world = World();
  const std::vector<std::uint8_t> bytes = EquipBytes();
  auto& node = world.agent->Get<gear::EquipData>();
  for (auto _ : state) {
    pbproto::EquipNotify msg;
    pbproto::Decode(bytes, msg);
    // The node already handled this same push when the world was built, so even the first
    // iteration meets a filled node; a first fill is not what is measured.
    node.HandleEvent(msg);
    benchmark::DoNotOptimize(node.infolist.size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_EquipPushDecodeAndMerge)->Unit(benchmark::kMicrosecond);

}  // namespace
