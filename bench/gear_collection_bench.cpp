// The collection red dots against the 8.3 ms frame of the 120 fps target (the goal is under an
// eighth of it for all together): the pet feature entry's dot over 150 pets (none new, so every
// skill slot of every pet is looked at), the halidom entry's dot over four unlocked halidoms that
// can do nothing, the relic entry's dot over 120 relics none of which can rise, and every hero's
// artifact awakening dot over 150 artifacts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "HeroBenchWorld.h"
#include "config/ArtifactAwakeTable.h"
#include "config/HalidomLevelTable.h"
#include "config/HalidomStarTable.h"
#include "config/HeroTable.h"
#include "config/PetSkillAdditionTable.h"
#include "config/PetTable.h"
#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"
#include "config/RelicTable.h"
#include "config/rules/Gear.h"
#include "data/params/Commerce.h"
#include "data/params/GearRelics.h"
#include "gear/artifacts/ArtifactAwakeHelper.h"
#include "gear/artifacts/ArtifactData.h"
#include "gear/halidoms/HalidomData.h"
#include "gear/halidoms/HalidomHelper.h"
#include "gear/pets/PetData.h"
#include "gear/pets/PetHelper.h"
#include "gear/relics/RelicData.h"
#include "gear/relics/RelicHelper.h"
#include "hero/data/HeroData.h"
#include "net/messages/artifact.pb.h"
#include "net/messages/halidom.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/pet.pb.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/relic.pb.h"
#include "player/PlayerValueData.h"

namespace {

// Fills one player's data with heroes, pets, halidoms, relics and artifacts, then times the
// red-dot checks over it, one system at a time and all together. The world's constructor does the
// setup: for each system it loads small config tables from CSV text, sets the parameters it needs
// and hands a generated initial push to the data node on the agent. The world is built once and
// shared; the timed loops only call checks on it and push nothing further.
constexpr int kHeroes = 150;
constexpr int kPets = 150;
constexpr int kRelics = 120;

using bench::LoadCsv;

// Each CSV text has four rows ahead of its data: column names, column types and two more. A new
// column needs a cell in all four, and a list cell is quoted so that its commas do not split it.
// The tables and parameters are reached through Instance() or static members rather than the
// agent, so what is loaded here holds for the whole process.
struct CollectionWorld : bench::HeroBenchWorld {
  CollectionWorld() : HeroBenchWorld("GearCollectionBench") {
    std::string heroes = "ID,Race,Career\nint32,int32,int32\na,b,c\n,,\n";
    // Hero ids run from 101 to 150, the range that 101 + i % 50 draws from in the push below, so
    // each id is owned three times. Careers cycle through 1 to 4; id 101 gets 1 % 4 + 1 = 2.
    for (int id = 1; id <= 50; ++id) heroes += std::to_string(100 + id) + ",1," + std::to_string(id % 4 + 1) + "\n";
    LoadCsv(config::HeroTable::Instance(), heroes);
    std::string pets = "ID,Quality,MaxLevel,ExtraSkillCount\nint32,int32,int32,int32\na,b,c,d\n,,,\n";
    // Ids 1 to 20 are the ones 1 + i % 20 picks below, and MaxLevel 60 equals the highest level
    // given there, reached by p59 and p119.
    for (int id = 1; id <= 20; ++id) pets += std::to_string(id) + ",3,60,2\n";
    LoadCsv(config::PetTable::Instance(), pets);
    // Groups 1 to 4 suit careers 1 to 4.
    LoadCsv(config::PetSkillAdditionTable::Instance(),
            "ID,Addition\nint32,list<int32>\na,b\n,\n1,\"306,0,5\"\n2,\"307,0,5\"\n3,\"308,1,5\"\n4,\"309,1,5\"\n");
    // Nothing in this constructor gives the player items 8001 or 8002.
    config::ParameterTable::PetBaseTrainCostItemId = 8001;
    config::ParameterTable::PetHighLevelTrainCost = {8002, 1};

    pbproto::HeroNotify heroPush;
    heroPush.isInit = true;
    for (int i = 0; i < kHeroes; ++i) {
      pbproto::HeroInfo h;
      h.HeroUid = "u" + std::to_string(i);
      h.HeroID = 101 + i % 50;
      h.Star = 5;
      h.Level = 1;
      heroPush.infoList.push_back(std::move(h));
    }
    agent->Get<hero::HeroData>().HandleEvent(heroPush);

    pbproto::PetNotify petPush;
    petPush.Init = true;
    for (int i = 0; i < kPets; ++i) {
      pbproto::PetInfo p;
      p.ID = "p" + std::to_string(i);
      p.PetId = 1 + i % 20;
      p.Level = 1 + i % 60;
      // Even-numbered pets go to the hero with the same number, 75 in all; the others get an empty
      // HeroUid. This relies on kPets not exceeding kHeroes, or some pets would name a hero that
      // was never pushed.
      p.HeroUid = i % 2 == 0 ? "u" + std::to_string(i) : std::string();
      for (int k = 0; k < 3; ++k) {
        pbproto::PetSkillInfo s;
        s.ID = k + 1;
        // Takes three neighbouring groups of the four, so each pet lacks one. Pet p0 has groups 1,
        // 2 and 3, and its hero u0 has career 2, which group 2 suits. Pet p50 has groups 3, 4 and
        // 1, and its hero u50 also has career 2, so none of them suits. Both outcomes are
        // therefore among the worn pets.
        s.SkillGroupId = 1 + (i + k) % 4;
        s.SkillLevel = 1;
        s.BaseTrainCostNum = 10;
        p.BaseSkills.push_back(s);
      }
      petPush.Pets.push_back(std::move(p));
    }
    agent->Get<gear::PetData>().OnPetNotify(petPush);

    config::ParameterTable::HalidomStarLevel = 5;
    std::string levels = "ID,Level,NeedItems,IsKeyPoint\nint32,int32,list<int32>,int32\na,b,c,d\n,,,\n";
    std::string stars =
        "ID,Star,NormalDrawCost,AdvanceDrawCost,AttrLimit\n"
        "int32,int32,list<int32>,list<int32>,list<double>\na,b,c,d,e\n,,,,\n";
    for (int id = 1; id <= 4; ++id) {
      // Levels 1 to 100 leave room above the halidoms pushed below, which stand at levels 41 to
      // 44, so each has a row for its next level.
      for (int l = 1; l <= 100; ++l) levels += std::to_string(id) + "," + std::to_string(l) + ",\"900,5,901,3\",0\n";
      for (int s = 0; s <= 20; ++s)
        stars += std::to_string(id) + "," + std::to_string(s) + ",\"902,1\",\"903,1\",\"6,0.5,7,0.3\"\n";
    }
    LoadCsv(config::HalidomLevelTable::Instance(), levels);
    LoadCsv(config::HalidomStarTable::Instance(), stars);
    pbproto::HalidomNotify halidoms;
    halidoms.isInit = true;
    for (int id = 1; id <= 4; ++id) {
      pbproto::HalidomInfo h;
      h.ID = id;
      h.Level = 40 + id;
      pbproto::AttributeInfo a;
      a.Type = 6;
      // 0.1 lies under the 0.5 that follows type 6 in the AttrLimit cells above.
      a.Value = 0.1;
      h.StampAttributes.push_back(a);
      halidoms.infoList.push_back(std::move(h));
    }
    agent->Get<gear::HalidomData>().OnHalidomNotify(halidoms);

    // 120 relics of qualities 1 to 4, ten levels and six stars each, every cost out of reach.
    std::string relics = "ID,Quality,Suit\nint32,int32,int32\na,b,c\n,,\n";
    std::string relicStars = "RelicID,Star,NeedPiece,NeedItems\nint32,int32,int32,list<int32>\na,b,c,d\n,,,\n";
    for (int id = 1; id <= kRelics; ++id) {
      relics += std::to_string(id) + "," + std::to_string(id % 4 + 1) + "," + std::to_string(id % 10) + "\n";
      // Star rows 0 to 5 cover both the star a relic has (id % 5, at most 4) and the one after it.
      // Each asks for 50 pieces, and the push gives every relic 3.
      for (int s = 0; s < 6; ++s) relicStars += std::to_string(id) + "," + std::to_string(s) + ",50,\"910,99\"\n";
    }
    std::string relicLevels = "Quality,Level,NeedItems,NeedStar\nint32,int32,list<int32>,int32\na,b,c,d\n,,,\n";
    for (int q = 1; q <= 4; ++q) {
      // Level rows 0 to 9 likewise cover a relic's level (id % 9, at most 8) and the next, for
      // each quality that id % 4 + 1 can yield. A shorter range would leave some relics at the end
      // of the table.
      for (int l = 0; l < 10; ++l) relicLevels += std::to_string(q) + "," + std::to_string(l) + ",\"911,99\",0\n";
    }
    LoadCsv(config::RelicTable::Instance(), relics);
    LoadCsv(config::RelicStarTable::Instance(), relicStars);
    LoadCsv(config::RelicLevelTable::Instance(), relicLevels);
    config::ClientParameterTable::RelicDrawId = {1};
    config::ClientParameterTable::RelicDrawIdMoney = {912, 10};
    pbproto::RelicNotify relicPush;
    relicPush.isInit = true;
    for (int id = 1; id <= kRelics; ++id) {
      pbproto::RelicInfo r;
      r.RelicID = id;
      r.Star = id % 5;
      r.Level = id % 9;
      r.Piece = 3;
      relicPush.infoList.push_back(r);
    }
    agent->Get<gear::RelicData>().HandleEvent(relicPush);

    // Every hero has an artifact of star 20 with four awakening attributes half-way through step 0.
    LoadCsv(config::ArtifactAwakeTable::Instance(),
            "Step,AttrList,LvNeedItems,StepNeedItems\nint32,list<int32>,list<int32>,list<int32>\na,b,c,d\n,,,\n"
            "0,\"1,2,3,4\",\"920,99\",\n1,,\"920,99\",\"921,99\"\n");
    config::ParameterTable::ArtifactAwakeCount = 1;
    // The artifacts below have star 20, above this 10, and the player value pushed at the end is 5
    // against the count of 1.
    config::ParameterTable::ArtifactAwakeStarNeed = 10;
    pbproto::ArtifactNotify artifacts;
    artifacts.isInit = true;
    for (int i = 0; i < kHeroes; ++i) {
      pbproto::ArtifactInfo a;
      a.HeroUid = "u" + std::to_string(i);
      a.Level = 10;
      a.Star = 20;
      for (int attr = 1; attr <= 4; ++attr) {
        pbproto::ArtifactAwakeInfo info;
        info.AttrId = attr;
        info.AwakeLevel = 2;
        a.AwakeInfo.push_back(info);
      }
      artifacts.infoList.push_back(std::move(a));
    }
    agent->Get<gear::ArtifactData>().OnArtifactNotify(artifacts);
    // The awakening is open (the counter reached), so each hero's dot walks its attributes.
    pbproto::PlayerValueNotify values;
    values.isInit = true;
    pbproto::PlayerValueInfo awakeMax;
    awakeMax.Type = pbproto::PlayerValueType::PlayerValueArtifactAwakeMax;
    awakeMax.Value = 5;
    values.infoList.push_back(awakeMax);
    agent->Get<player::PlayerValueData>().HandlePlayerInfoNotify(values);
  }
};

CollectionWorld& World() {
  // Built on the first call and kept until the process ends. The benchmarks call World() before
  // their timed loop, so the setup is not measured.
  static CollectionWorld world;
  return world;
}

void BM_PetSystemRedDot(benchmark::State& state) {
  CollectionWorld& world = World();
  for (auto _ : state) benchmark::DoNotOptimize(gear::PetHelper::CheckPetSystemRedDot(*world.agent));
}
BENCHMARK(BM_PetSystemRedDot)->Unit(benchmark::kMicrosecond);

void BM_HalidomRedDot(benchmark::State& state) {
  CollectionWorld& world = World();
  for (auto _ : state) benchmark::DoNotOptimize(gear::HalidomHelper::CheckHalidomRedDot(*world.agent));
}
BENCHMARK(BM_HalidomRedDot)->Unit(benchmark::kMicrosecond);

void BM_RelicRedDot(benchmark::State& state) {
  CollectionWorld& world = World();
  for (auto _ : state) benchmark::DoNotOptimize(gear::RelicHelper::GetRelicRed(*world.agent));
}
BENCHMARK(BM_RelicRedDot)->Unit(benchmark::kMicrosecond);

void BM_EveryHerosArtifactRedDot(benchmark::State& state) {
  CollectionWorld& world = World();
  for (auto _ : state) {
    int dots = 0;
    // The uid strings are built inside the timed loop here, while BM_AllCollectionRedDots prepares
    // them beforehand, so this figure includes their cost and that one does not.
    for (int i = 0; i < kHeroes; ++i)
      dots += gear::ArtifactAwakeHelper::CheckShowArtifactRedDot(*world.agent, "u" + std::to_string(i));
    benchmark::DoNotOptimize(dots);
  }
}
BENCHMARK(BM_EveryHerosArtifactRedDot)->Unit(benchmark::kMicrosecond);

// All four, as one refresh asks them.
void BM_AllCollectionRedDots(benchmark::State& state) {
  CollectionWorld& world = World();
  std::vector<std::string> uids;
  for (int i = 0; i < kHeroes; ++i) uids.push_back("u" + std::to_string(i));
  for (auto _ : state) {
    // Adding the answers, rather than joining them with ||, makes all three checks run whatever
    // the first one returns.
    int dots = gear::PetHelper::CheckPetSystemRedDot(*world.agent) + gear::HalidomHelper::CheckHalidomRedDot(*world.agent) +
               gear::RelicHelper::GetRelicRed(*world.agent);
    for (const std::string& uid : uids) dots += gear::ArtifactAwakeHelper::CheckShowArtifactRedDot(*world.agent, uid);
    benchmark::DoNotOptimize(dots);
  }
}
BENCHMARK(BM_AllCollectionRedDots)->Unit(benchmark::kMicrosecond);

}  // namespace
