// The attribute vector: 64 slots by type, reads and writes of types without a slot, the
// helper's copy, sum and origin rules and the wire list form; the per-object vectors of the
// Attrib rows and the display lists of the AttributeText rows.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "config/AttribTable.h"
#include "config/Attribute.h"
#include "config/AttributeHelper.h"
#include "config/AttributeTextTable.h"
#include "config/testing/PackedTables.h"
#include "core/BinaryRWUtils.h"
#include "core/BinaryWriter.h"
#include "core/testing/LogCapture.h"
#include "data/BinarySerialization.h"
#include "data/ReadStream.h"
#include "net/messages/hero.pb.h"

namespace {

using AtType = config::AttributeType;

TEST(AttributeTest, OnlyTypesZeroToSixtyThreeHaveSlots) {
  config::Attribute a;
  a.SetValue(AtType::DamageLimitValue, 7);
  a.AddValue(AtType::DamageLimitValue, 1);
  a.SetValue(AtType::Attack, 3);
  EXPECT_EQ(a.GetValue(63), 8);
  EXPECT_EQ(a.GetValue(AtType::Attack), 3);
  // Types without a slot: reads answer 0, writes change nothing.
  for (const std::int32_t outside : {64, -1, 70, 100, 306, 1 << 30}) {
    SCOPED_TRACE(outside);
    a.SetValue(static_cast<AtType>(outside), 5);
    a.AddValue(static_cast<AtType>(outside), 5);
    EXPECT_EQ(a.GetValue(outside), 0);
  }
  EXPECT_EQ(a.GetValue(AtType::CombatDamage), 0);
  double sum = 0;
  for (double v : a.GetRawBuffer()) sum += v;
  EXPECT_EQ(sum, 11);  // nothing else was written
  EXPECT_EQ(static_cast<int>(AtType::DogeFinal), 30);
  EXPECT_EQ(static_cast<int>(AtType::CombatDogeFinal), 126);
}

TEST(AttributeTest, ViewsWriteThroughAndElementsFollowTheAttackType) {
  config::Attribute a;
  a.GetRawBuffer()[static_cast<std::size_t>(AtType::HPMax)] = 900;
  EXPECT_EQ(a.GetValue(AtType::HPMax), 900);
  auto damage = a.GetDamageElementals();
  auto defense = a.GetDefenseElementals();
  for (std::size_t i = 0; i < 5; ++i) {
    damage[i] = 10.0 + static_cast<double>(i);
    defense[i] = 20.0 + static_cast<double>(i);
  }
  EXPECT_EQ(a.GetValue(AtType::DamageFire), 10);
  EXPECT_EQ(a.GetValue(AtType::DamageDark), 14);
  EXPECT_EQ(a.GetValue(AtType::DefenseWater), 21);
  const struct {
    config::AttackType type;
    double damage, defense;
  } cases[] = {
      {config::AttackType::Water, 11, 21},   {config::AttackType::Dark, 14, 24},
      {config::AttackType::Physics, 10, 20},                                                     // no element bits: the Fire slot
      {config::AttackType::Magic, 10, 20},   {static_cast<config::AttackType>(64 | 3), 13, 23},  // physical light
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(a.GetDamageElemental(c.type), c.damage);
    EXPECT_EQ(a.GetDefenseElemental(c.type), c.defense);
  }
}

TEST(AttributeTest, HelperCopiesSlotsButNotTheOrigin) {
  config::Attribute src;
  src.SetValue(AtType::Attack, 1);
  src.SetValue(AtType::Crit, 2);
  src.SetValue(AtType::DamageLimitValue, 3);
  src.SrcSkillID = 9;
  src.WaveID = 4;

  auto clone = config::AttributeHelper::Clone(&src);
  EXPECT_EQ(clone->GetValue(AtType::Crit), 2);
  EXPECT_EQ(clone->SrcSkillID, 0);
  EXPECT_EQ(clone->WaveID, 0);
  EXPECT_EQ(config::AttributeHelper::Clone(nullptr)->GetValue(AtType::Attack), 0);

  config::Attribute dest;
  dest.SrcSkillID = 5;
  config::AttributeHelper::CopyFrom(&dest, &src);
  EXPECT_EQ(dest.GetValue(AtType::DamageLimitValue), 3);
  EXPECT_EQ(dest.SrcSkillID, 5);
  config::AttributeHelper::CopyFrom(&dest, static_cast<const config::Attribute*>(nullptr));  // ignored
  config::AttributeHelper::CopyFrom(nullptr, &src);

  config::Attribute ranged;
  config::AttributeHelper::CopyFrom(&ranged, &src, AtType::HPMax, AtType::Crit);
  EXPECT_EQ(ranged.GetValue(AtType::Attack), 0);
  EXPECT_EQ(ranged.GetValue(AtType::Crit), 2);
  config::AttributeHelper::CopyFrom(&ranged, &src, AtType::Crit, AtType::Attack);  // end below start: nothing
  EXPECT_EQ(ranged.GetValue(AtType::Attack), 0);

  config::AttributeHelper::AddFrom(&ranged, &src);
  EXPECT_EQ(ranged.GetValue(AtType::Crit), 4);
  config::AttributeHelper::AddFrom(&ranged, &src, AtType::Attack, AtType::Attack);
  EXPECT_EQ(ranged.GetValue(AtType::Attack), 2);
  config::AttributeHelper::SubstractFrom(ranged, src);
  EXPECT_EQ(ranged.GetValue(AtType::Attack), 1);
  EXPECT_EQ(ranged.GetValue(AtType::DamageLimitValue), 0);

  config::AttributeHelper::Reset(&src);
  EXPECT_EQ(src.GetValue(AtType::Crit), 0);
  EXPECT_EQ(src.SrcSkillID, 0);
  EXPECT_EQ(src.WaveID, 0);
}

TEST(AttributeTest, OriginKeepsTheSourcesSkillOrTakesTheGivenOne) {
  const struct {
    const char* what;
    std::int32_t srcSkill, skillID;
    std::int32_t wantSkill, wantCaster;
  } cases[] = {
      {"no skill given: the source's", 0, 0, 0, 31},
      {"no skill given, source has one", 8, 0, 8, 31},
      {"source has one: it stays", 8, 12, 8, 31},
      {"source has none: the given one", 0, 12, 12, 77},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    config::Attribute src;
    src.SrcSkillID = c.srcSkill;
    src.SrcCasterUID = 31;
    src.WaveID = 6;
    config::Attribute dest;
    dest.MidCasterUID = 40;
    dest.WaveID = 1;
    config::AttributeHelper::CopySrcID(dest, src, 77, c.skillID);
    EXPECT_EQ(dest.SrcSkillID, c.wantSkill);
    EXPECT_EQ(dest.SrcCasterUID, c.wantCaster);
    EXPECT_EQ(dest.WaveID, 6);
    EXPECT_EQ(dest.MidCasterUID, 40);
  }
}

// The range calls touch exactly the slots startIndex to endIndex; a bound without a slot is
// logged and changes nothing, an end below the start changes nothing quietly.
TEST(AttributeTest, RangeCallsTouchOnlyTheirSlots) {
  struct Case {
    const char* name;
    std::int32_t start;
    std::int32_t end;
    std::int32_t firstTouched;  // -1: none
    std::int32_t lastTouched;
    bool logged;
  };
  const Case cases[] = {
      {"inner range", 1, 14, 1, 14, false},        {"one slot", 7, 7, 7, 7, false},
      {"every slot", 0, 63, 0, 63, false},         {"end below start", 14, 1, -1, -1, false},
      {"end past the slots", 0, 64, -1, -1, true}, {"start past the slots", 64, 63, -1, -1, true},
      {"negative start", -1, 3, -1, -1, true},
  };
  config::Attribute src;
  for (std::int32_t i = 0; i < config::Attribute::FieldCount; ++i) src.SetValue(static_cast<AtType>(i), 100 + i);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = static_cast<AtType>(c.start);
    const auto end = static_cast<AtType>(c.end);
    const auto touched = [&c](std::int32_t i) { return c.firstTouched >= 0 && i >= c.firstTouched && i <= c.lastTouched; };

    core::LogCapture log;
    config::Attribute copied;
    copied.values.fill(1);
    config::Attribute summed = copied;
    config::AttributeHelper::CopyFrom(&copied, &src, start, end);
    config::AttributeHelper::AddFrom(&summed, &src, start, end);
    for (std::int32_t i = 0; i < config::Attribute::FieldCount; ++i) {
      EXPECT_EQ(copied.GetValue(i), touched(i) ? 100 + i : 1) << "slot " << i;
      EXPECT_EQ(summed.GetValue(i), touched(i) ? 101 + i : 1) << "slot " << i;
    }
    EXPECT_EQ(log.Count(core::LogLevel::Error, "[AttributeHelper] CopyFrom: the range"), c.logged ? 1u : 0u);
    EXPECT_EQ(log.Count(core::LogLevel::Error, "[AttributeHelper] AddFrom: the range"), c.logged ? 1u : 0u);
  }
  config::AttributeHelper::CopyFrom(nullptr, &src, AtType::Attack, AtType::Crit);  // ignored
  config::AttributeHelper::AddFrom(nullptr, &src, AtType::Attack, AtType::Crit);
}

// Takes every idle vector out of the process-wide pool (other tests may have left some), so
// that the next Release and Alloc meet an empty pool.
std::vector<std::shared_ptr<config::Attribute>> DrainPool() {
  std::vector<std::shared_ptr<config::Attribute>> held;
  while (config::AttributeHelper::PooledCount() > 0) held.push_back(config::AttributeHelper::Alloc());
  return held;
}

bool SameObject(const std::weak_ptr<config::Attribute>& a, const std::shared_ptr<config::Attribute>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

TEST(AttributeTest, PooledVectorsComeBackCleared) {
  auto held = DrainPool();
  auto a = config::AttributeHelper::Alloc();
  a->SetValue(AtType::Attack, 50);
  a->SetValue(AtType::DamageLimitValue, 2);
  a->SrcSkillID = 8;
  a->SrcCasterUID = 3;
  a->MidCasterUID = 4;
  a->WaveID = 5;
  const std::weak_ptr<config::Attribute> given = a;
  config::AttributeHelper::Release(a);
  EXPECT_EQ(a, nullptr);  // the holder is emptied
  EXPECT_EQ(config::AttributeHelper::PooledCount(), 1u);
  std::shared_ptr<config::Attribute> none;
  config::AttributeHelper::Release(none);  // ignored
  EXPECT_EQ(config::AttributeHelper::PooledCount(), 1u);

  auto again = config::AttributeHelper::Alloc();
  EXPECT_TRUE(SameObject(given, again));  // the idle vector is reused
  EXPECT_EQ(config::AttributeHelper::PooledCount(), 0u);
  EXPECT_EQ(config::AttributeHelper::GetBuffer(*again, 64), std::vector<double>(64, 0.0));
  EXPECT_EQ(again->SrcSkillID, 0);
  EXPECT_EQ(again->SrcCasterUID, 0);
  EXPECT_EQ(again->MidCasterUID, 0);
  EXPECT_EQ(again->WaveID, 0);

  auto fresh = config::AttributeHelper::Alloc();  // the pool is empty: a new, all-zero vector
  EXPECT_FALSE(SameObject(given, fresh));
  EXPECT_EQ(config::AttributeHelper::GetBuffer(*fresh, 64), std::vector<double>(64, 0.0));
  config::AttributeHelper::Release(again);
  config::AttributeHelper::Release(fresh);
  for (auto& h : held) config::AttributeHelper::Release(h);
}

// A vector that another holder still shares is let go, not pooled: the other holder keeps its
// values and Alloc never hands it out while it is held. The last holder's Release pools it.
TEST(AttributeTest, ASharedVectorIsNotPooled) {
  auto held = DrainPool();
  auto a = config::AttributeHelper::Alloc();
  a->SetValue(AtType::Crit, 0.5);
  a->WaveID = 2;
  std::shared_ptr<config::Attribute> other = a;
  const std::weak_ptr<config::Attribute> watch = a;
  config::AttributeHelper::Release(a);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(config::AttributeHelper::PooledCount(), 0u);
  EXPECT_EQ(other->GetValue(AtType::Crit), 0.5);  // not cleared under its holder
  EXPECT_EQ(other->WaveID, 2);
  auto next = config::AttributeHelper::Alloc();
  EXPECT_FALSE(SameObject(watch, next));

  config::AttributeHelper::Release(next);
  config::AttributeHelper::Release(other);
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(config::AttributeHelper::PooledCount(), 2u);
  auto first = config::AttributeHelper::Alloc();
  auto second = config::AttributeHelper::Alloc();
  EXPECT_TRUE(SameObject(watch, first) || SameObject(watch, second));
  EXPECT_EQ(first->GetValue(AtType::Crit), 0);
  EXPECT_EQ(second->GetValue(AtType::Crit), 0);
  EXPECT_EQ(first->WaveID + second->WaveID, 0);
  config::AttributeHelper::Release(first);
  config::AttributeHelper::Release(second);
  for (auto& h : held) config::AttributeHelper::Release(h);
}

TEST(AttributeTest, WireListForm) {
  config::Attribute zero;
  std::vector<pbproto::AttributeInfo> list(3);
  config::AttributeHelper::CopyTo(zero, list);
  ASSERT_EQ(list.size(), 64u);
  for (std::int32_t i = 0; i < 64; ++i) {
    EXPECT_EQ(list[static_cast<std::size_t>(i)].Type, i);
    EXPECT_EQ(list[static_cast<std::size_t>(i)].Value, 0);
  }

  auto info = [](std::int32_t type, double value) {
    pbproto::AttributeInfo i;
    i.Type = type;
    i.Value = value;
    return i;
  };
  // 100 is a list-only type (no slot); -1 and 999 are no attribute type at all.
  const std::vector<pbproto::AttributeInfo> wire = {info(1, 900),   info(100, 5), info(-1, 5),
                                                    info(14, 0.25), info(999, 3), info(1, 950)};
  config::Attribute a;
  a.SetValue(AtType::Attack, 7);
  {
    core::LogCapture log;
    config::AttributeHelper::CopyFrom(&a, &wire);
    // The two entries of no type are dropped with one error; the list-only one is no error.
    EXPECT_EQ(log.Count(core::LogLevel::Error, "[AttributeHelper]"), 1u);
    EXPECT_TRUE(log.Contains("CopyFrom: 2 attribute entries of no attribute type (the first -1)"));
  }
  {
    core::LogCapture log;
    config::Attribute clean;
    config::AttributeHelper::CopyFrom(&clean, &list);  // the 64 entries of CopyTo, all with a slot
    const std::vector<pbproto::AttributeInfo> listOnly = {info(70, 1), info(100, 2), info(101, 3)};
    config::AttributeHelper::CopyFrom(&clean, &listOnly);
    EXPECT_EQ(config::AttributeHelper::GetBuffer(clean, 64), std::vector<double>(64, 0.0));
    EXPECT_EQ(log.Count(core::LogLevel::Error, "[AttributeHelper]"), 0u);
    config::AttributeHelper::CopyFrom(&clean, static_cast<const std::vector<pbproto::AttributeInfo>*>(nullptr));
    config::AttributeHelper::CopyFrom(nullptr, &wire);  // both ignored
    EXPECT_EQ(log.Count(core::LogLevel::Error, "[AttributeHelper]"), 0u);
  }
  EXPECT_EQ(a.GetValue(AtType::HPMax), 950);  // entries in order: the later one stays
  EXPECT_EQ(a.GetValue(AtType::Crit), 0.25);
  EXPECT_EQ(a.GetValue(AtType::Attack), 7);                                 // untouched
  EXPECT_EQ(config::AttributeHelper::GetValue(&wire, AtType::HPMax), 900);  // the first entry
  EXPECT_EQ(config::AttributeHelper::GetValue(&wire, AtType::CombatDamage), 5);
  EXPECT_EQ(config::AttributeHelper::GetValue(&wire, AtType::Dodge), 0);
  EXPECT_EQ(config::AttributeHelper::GetValue(nullptr, AtType::HPMax), 0);

  EXPECT_EQ(config::AttributeHelper::GetBuffer(a, 100).size(), 64u);
  EXPECT_EQ(config::AttributeHelper::GetBuffer(a, 3), (std::vector<double>{7, 950, 0}));
  EXPECT_TRUE(config::AttributeHelper::GetBuffer(a, -2).empty());
}

// Attrib rows with the empty pairs of real tables: type -1 (skipped) or type 0 with value 0
// (written into Attack like any other pair). The text form reads unnamed numbers as 0, so the
// rows are packed from records, as the binary form keeps any number.
struct AtPair {
  std::int32_t type;
  double value;
};
using AtRows = std::vector<std::tuple<config::BattleRefType, std::int32_t, std::vector<AtPair>>>;
std::vector<std::uint8_t> AtPackedBytes(const AtRows& rows) {
  core::BinaryWriter writer;
  core::BinaryRWUtils::WriteIntV(writer, static_cast<std::int32_t>(rows.size()));
  for (const auto& [refType, refId, pairs] : rows) {
    config::Attrib row;
    row.RefType = refType;
    row.RefID = refId;
    config::AttributeType* types[] = {&row.Type1, &row.Type2, &row.Type3, &row.Type4};
    double* values[] = {&row.Value1, &row.Value2, &row.Value3, &row.Value4};
    for (std::size_t i = 0; i < 4; ++i) {
      *types[i] = static_cast<config::AttributeType>(pairs[i].type);
      *values[i] = pairs[i].value;
    }
    data::BinarySerialization::WriteRecord(writer, row);
  }
  return writer.Release();
}
std::unique_ptr<config::AttribTable> AtPacked(const AtRows& rows) {
  auto table = std::make_unique<config::AttribTable>();
  table->LoadBinary(data::ReadStream::FromBytes(AtPackedBytes(rows)));
  return table;
}

TEST(AttributeTest, AttribRowsSetTheirPairsInOrderAndAreCached) {
  using R = config::BattleRefType;
  auto table = AtPacked({
      {R::Hero, 7, {{0, 100}, {-1, 0}, {-1, 0}, {-1, 0}}},
      {R::Hero, 7, {{0, 150}, {1, 900}, {-1, 0}, {64, 3}}},
      {R::Npc, 3, {{14, 0.5}, {0, 0}, {0, 0}, {0, 0}}},
      {R::Npc, 4, {{0, 0}, {0, 0}, {14, 0.2}, {0, 60}}},
      {R::Npc, 5, {{2, 1}, {-2147483647 - 1, 9}, {300, 9}, {63, 4}}},
  });
  ASSERT_TRUE(table->IsLoaded());
  const config::Attribute& hero = table->GetAttrib(config::BattleRefType::Hero, 7);
  EXPECT_EQ(hero.GetValue(AtType::Attack), 150);  // set, not added
  EXPECT_EQ(hero.GetValue(AtType::HPMax), 900);
  EXPECT_EQ(&table->GetAttrib(config::BattleRefType::Hero, 7), &hero);  // the same object

  // Zero pairs after a real one overwrite Attack with 0, in pair order.
  EXPECT_EQ(table->GetAttrib(config::BattleRefType::Npc, 3).GetValue(AtType::Attack), 0);
  EXPECT_EQ(table->GetAttrib(config::BattleRefType::Npc, 3).GetValue(AtType::Crit), 0.5);
  EXPECT_EQ(table->GetAttrib(config::BattleRefType::Npc, 4).GetValue(AtType::Attack), 60);
  const config::Attribute& npc5 = table->GetAttrib(config::BattleRefType::Npc, 5);
  EXPECT_EQ(npc5.GetValue(AtType::Radius), 1);
  EXPECT_EQ(npc5.GetValue(AtType::DamageLimitValue), 4);
  EXPECT_EQ(npc5.GetValue(AtType::Attack), 0);

  const config::Attribute& none = table->GetAttrib(config::BattleRefType::Buff, 1);
  for (double v : none.GetRawBuffer()) EXPECT_EQ(v, 0);
  EXPECT_EQ(&table->GetAttrib(config::BattleRefType::Buff, 1), &none);
}

TEST(AttributeTest, AttribBlocksAreBuiltAgainAfterAReload) {
  using R = config::BattleRefType;
  auto table = AtPacked({{R::Hero, 7, {{0, 100}, {-1, 0}, {-1, 0}, {-1, 0}}}});
  EXPECT_EQ(table->GetAttrib(R::Hero, 7).GetValue(AtType::Attack), 100);
  EXPECT_EQ(table->GetAttrib(R::Npc, 3).GetValue(AtType::Attack), 0);

  // A hot update changes the values: the same table object answers the new rows.
  table->Unload();
  table->LoadBinary(data::ReadStream::FromBytes(AtPackedBytes({
      {R::Hero, 7, {{0, 250}, {-1, 0}, {-1, 0}, {-1, 0}}},
      {R::Npc, 3, {{1, 40}, {-1, 0}, {-1, 0}, {-1, 0}}},
  })));
  ASSERT_TRUE(table->IsLoaded());
  EXPECT_EQ(table->GetAttrib(R::Hero, 7).GetValue(AtType::Attack), 250);
  EXPECT_EQ(table->GetAttrib(R::Npc, 3).GetValue(AtType::HPMax), 40);
}

TEST(AttributeTest, AttributeTextListsFromThePackedTable) {
  config::PackedTables packed;
  packed.Load(typeid(config::AttributeTextTable));
  const auto& t = config::AttributeTextTable::Instance();
  ASSERT_TRUE(t.IsLoaded());
  EXPECT_EQ(t.GetList(true), (std::vector<std::string>{"Attack", "HPMax"}));
  EXPECT_EQ(t.GetList(false), (std::vector<std::string>{"Crit", "Dodge"}));
  EXPECT_EQ(t.GetPvpList(), (std::vector<std::string>{"Attack", "Crit"}));  // Radius is ShowOnly
  ASSERT_NE(t.GetByType(14), nullptr);
  EXPECT_EQ(t.GetByType(14)->Attr, "Crit");
  EXPECT_EQ(t.GetByType(99), nullptr);

  // Unloading empties the lists; loading again builds them afresh instead of adding to them.
  config::AttributeTextTable::Instance().Unload();
  EXPECT_TRUE(t.GetList(true).empty());
  EXPECT_TRUE(t.GetPvpList().empty());
  packed.Load(typeid(config::AttributeTextTable));
  EXPECT_EQ(t.GetList(true), (std::vector<std::string>{"Attack", "HPMax"}));
}

}  // namespace
