// Decode and encode of a 1 KB push and of a 5,000-record snapshot with the
// table-driven codec, against the classes protoc generates for C++ from the
// same .proto files (the peer: a new message on an arena, and one message
// cleared and read again), against libprotobuf's dynamic messages (no generated
// code, read from the schema's descriptor set) on the same bytes, and against
// a plain copy of those bytes. Counters: bytes per second, and heap
// allocations per operation in steady state. The ratios against the generated
// classes close the output.
#include <benchmark/benchmark.h>

#include <google/protobuf/arena.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchAllocations.h"
#include "BenchRatios.h"
#include "net/messages/Codec.h"
#include "net/messages/hero.pb.h"
#include "net/messages/player.pb.h"
#include "pbproto_ref/player.pb.h"

namespace {

namespace gp = google::protobuf;
using Bytes = std::vector<std::uint8_t>;

pbproto::HeroDetailInfo BenchHero(int i) {
  pbproto::HeroDetailInfo hero;
  hero.HeroUid = "hero-uid-" + std::to_string(100000 + i);
  hero.HeroID = 1000 + i % 300;
  hero.Star = i % 7;
  hero.Grade = i % 12;
  hero.Level = 1 + i % 200;
  hero.Rank = i % 5;
  hero.Force = 123456789LL + i;
  hero.Seat = i % 6;
  hero.SetSkin(i % 3);
  for (int a = 0; a < 4; ++a) {
    pbproto::AttributeInfo& attr = hero.Attributes.emplace_back();
    attr.Type = a;
    attr.Value = 1000.5 * (a + 1) + i;
  }
  return hero;
}

// A profile push of about 1 KB: a player with six heroes, one of them geared.
pbproto::PlayerDetailInfoNotify BenchSmallPush() {
  pbproto::PlayerDetailInfoNotify push;
  pbproto::PlayerDetailInfo& d = push.playerDetailInfo.emplace();
  d.PlayerUid = "player-000000123";
  d.PlayerName = "Somebody";
  d.decoration = "{\"head\":3,\"box\":7}";
  d.RegionName = "S12";
  d.Force = 98765432;
  d.ClanUid = "clan-0000042";
  d.ClanName = "The Clan";
  for (int i = 0; i < 6; ++i) d.Heroes.push_back(BenchHero(i));
  pbproto::HeroDetailInfo& geared = d.Heroes[0];
  for (int e = 0; e < 4; ++e) {
    pbproto::EquipInfo& equip = geared.Equips.emplace_back();
    equip.EquipUid = "equip-" + std::to_string(e);
    equip.EquipID = 500 + e;
    equip.Owner = geared.HeroUid;
    equip.WordList.emplace_back().Word = e + 1;
  }
  geared.Artifact.emplace().Skills.emplace_back().SkillID = 9;
  geared.Jewelries.emplace_back().SkillIdList = {1, 2, 3};
  geared.GemStoneList.emplace_back().StoneUid = "gem-1";
  push.info.emplace().range.push_back({});
  return push;
}

// A snapshot of 5,000 records.
pbproto::PlayerDetailInfoNotify BenchSnapshot() {
  pbproto::PlayerDetailInfoNotify push;
  pbproto::PlayerDetailInfo& d = push.playerDetailInfo.emplace();
  d.PlayerUid = "player-000000123";
  d.Heroes.reserve(5000);
  for (int i = 0; i < 5000; ++i) d.Heroes.push_back(BenchHero(i));
  return push;
}

struct BenchLibprotobuf {
  gp::DescriptorPool pool;
  std::unique_ptr<gp::DynamicMessageFactory> factory;
  const gp::Message* prototype = nullptr;

  BenchLibprotobuf() {
    std::ifstream in(PBPROTO_DESCRIPTOR_SET, std::ios::binary);
    gp::FileDescriptorSet set;
    if (!set.ParseFromIstream(&in)) throw std::runtime_error("cannot read " PBPROTO_DESCRIPTOR_SET);
    for (const auto& file : set.file()) pool.BuildFile(file);
    factory = std::make_unique<gp::DynamicMessageFactory>(&pool);
    prototype = factory->GetPrototype(pool.FindMessageTypeByName("pbproto.PlayerDetailInfoNotify"));
  }
};

BenchLibprotobuf& Lib() {
  static BenchLibprotobuf lib;
  return lib;
}

const Bytes& BenchBytes(bool snapshot) {
  static const Bytes small = pbproto::Encode(BenchSmallPush());
  static const Bytes big = pbproto::Encode(BenchSnapshot());
  return snapshot ? big : small;
}

void BenchFinish(benchmark::State& state, std::size_t bytes, std::int64_t allocationsBefore) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["allocs/op"] = benchmark::Counter(bench::AllocationsPer(allocationsBefore, state.iterations()));
}

// Encoding a libprotobuf message that holds `bytes`, checked to write them again.
void BenchEncodeLibprotobuf(benchmark::State& state, const gp::Message& msg, const Bytes& bytes) {
  std::string out;
  out.reserve(bytes.size());
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    out.clear();
    msg.AppendToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
  if (out.size() != bytes.size() || std::memcmp(out.data(), bytes.data(), bytes.size()) != 0) {
    state.SkipWithError("libprotobuf wrote other bytes");
  }
  BenchFinish(state, bytes.size(), before);
}

// Decoding into a new message each time, as the dispatcher does.
void BM_DecodeOurs(benchmark::State& state) {
  const Bytes& bytes = BenchBytes(state.range(0) != 0);
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    pbproto::PlayerDetailInfoNotify msg;
    if (!pbproto::Decode(bytes, msg)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(msg);
  }
  BenchFinish(state, bytes.size(), before);
}

// Decoding again into one message, which keeps its embedded messages, entries
// and strings for the next read.
void BM_DecodeOursReused(benchmark::State& state) {
  const Bytes& bytes = BenchBytes(state.range(0) != 0);
  pbproto::PlayerDetailInfoNotify msg;
  pbproto::Decode(bytes, msg);
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    if (!pbproto::DecodeReusing(bytes, msg)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(msg);
  }
  BenchFinish(state, bytes.size(), before);
}

// Decoding into one message cleared first (as DecodeReusing did before it kept
// the message's parts: each entry and string made anew).
void BM_DecodeOursCleared(benchmark::State& state) {
  const Bytes& bytes = BenchBytes(state.range(0) != 0);
  pbproto::PlayerDetailInfoNotify msg;
  pbproto::Decode(bytes, msg);
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    pbproto::Clear(msg);
    if (!pbproto::Decode(bytes, msg)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(msg);
  }
  BenchFinish(state, bytes.size(), before);
}

// protoc's generated classes: a new message on an arena each time (the arena
// keeps its first block between rounds, as a server loop would).
void BM_DecodeGeneratedArena(benchmark::State& state) {
  const Bytes& bytes = BenchBytes(state.range(0) != 0);
  gp::ArenaOptions options;
  options.start_block_size = 4096;
  gp::Arena arena(options);
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    auto* msg = gp::Arena::CreateMessage<pbproto_ref::PlayerDetailInfoNotify>(&arena);
    if (!msg->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(msg);
    arena.Reset();
  }
  BenchFinish(state, bytes.size(), before);
}

// protoc's generated classes: one message on the heap, cleared and read again
// (its repeated fields keep their cleared elements).
void BM_DecodeGeneratedReused(benchmark::State& state) {
  const Bytes& bytes = BenchBytes(state.range(0) != 0);
  pbproto_ref::PlayerDetailInfoNotify msg;
  msg.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    if (!msg.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(msg);
  }
  BenchFinish(state, bytes.size(), before);
}

// Encoding a message of protoc's generated classes held on the heap (argument
// 0/1) or on an arena (2/3).
void BM_EncodeGenerated(benchmark::State& state) {
  const Bytes& bytes = BenchBytes(state.range(0) % 2 != 0);
  gp::Arena arena;
  pbproto_ref::PlayerDetailInfoNotify heap;
  pbproto_ref::PlayerDetailInfoNotify* msg =
      state.range(0) >= 2 ? gp::Arena::CreateMessage<pbproto_ref::PlayerDetailInfoNotify>(&arena) : &heap;
  msg->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
  BenchEncodeLibprotobuf(state, *msg, bytes);
}

void BM_EncodeOurs(benchmark::State& state) {
  const bool snapshot = state.range(0) != 0;
  pbproto::PlayerDetailInfoNotify msg;
  pbproto::Decode(BenchBytes(snapshot), msg);
  Bytes out;
  out.reserve(BenchBytes(snapshot).size());
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    out.clear();
    pbproto::Encode(msg, out);
    benchmark::DoNotOptimize(out.data());
  }
  BenchFinish(state, out.size(), before);
}

void BM_DecodeLibprotobufDynamic(benchmark::State& state) {
  const Bytes& bytes = BenchBytes(state.range(0) != 0);
  const gp::Message* prototype = Lib().prototype;
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    std::unique_ptr<gp::Message> msg(prototype->New());
    if (!msg->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(msg.get());
  }
  BenchFinish(state, bytes.size(), before);
}

void BM_EncodeLibprotobufDynamic(benchmark::State& state) {
  const Bytes& bytes = BenchBytes(state.range(0) != 0);
  std::unique_ptr<gp::Message> msg(Lib().prototype->New());
  msg->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
  BenchEncodeLibprotobuf(state, *msg, bytes);
}

void BM_MemoryCopy(benchmark::State& state) {
  const Bytes& bytes = BenchBytes(state.range(0) != 0);
  Bytes copy(bytes.size());
  const std::int64_t before = bench::Allocations();
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  BenchFinish(state, bytes.size(), before);
}

}  // namespace

// Argument 0: the 1 KB push; 1: the 5,000-record snapshot.
BENCHMARK(BM_DecodeOurs)->Arg(0)->Arg(1);
BENCHMARK(BM_DecodeOursReused)->Arg(0)->Arg(1);
BENCHMARK(BM_DecodeOursCleared)->Arg(0)->Arg(1);
BENCHMARK(BM_DecodeLibprotobufDynamic)->Arg(0)->Arg(1);
BENCHMARK(BM_EncodeOurs)->Arg(0)->Arg(1);
BENCHMARK(BM_EncodeLibprotobufDynamic)->Arg(0)->Arg(1);
BENCHMARK(BM_MemoryCopy)->Arg(0)->Arg(1);
BENCHMARK(BM_DecodeGeneratedArena)->Arg(0)->Arg(1);
BENCHMARK(BM_DecodeGeneratedReused)->Arg(0)->Arg(1);
// Arguments 2 and 3: the push and the snapshot held on an arena.
BENCHMARK(BM_EncodeGenerated)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

BENCH_MAIN_WITH_RATIOS({"decode 1 KB push, new message / arena", "BM_DecodeOurs/0", "BM_DecodeGeneratedArena/0"},
                       {"decode 5,000 records, new message / arena", "BM_DecodeOurs/1", "BM_DecodeGeneratedArena/1"},
                       {"decode 1 KB push, reused message", "BM_DecodeOursReused/0", "BM_DecodeGeneratedReused/0"},
                       {"decode 5,000 records, reused message", "BM_DecodeOursReused/1", "BM_DecodeGeneratedReused/1"},
                       {"encode 1 KB push", "BM_EncodeOurs/0", "BM_EncodeGenerated/0"},
                       {"encode 5,000 records", "BM_EncodeOurs/1", "BM_EncodeGenerated/1"},
                       {"encode 1 KB push, peer on an arena", "BM_EncodeOurs/0", "BM_EncodeGenerated/2"},
                       {"encode 5,000 records, peer on an arena", "BM_EncodeOurs/1", "BM_EncodeGenerated/3"},
                       {"decode 5,000 records against dynamic messages", "BM_DecodeOurs/1", "BM_DecodeLibprotobufDynamic/1"})
