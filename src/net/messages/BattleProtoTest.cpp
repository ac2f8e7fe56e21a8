// The battle messages on the wire: what the start, end, revive and report
// requests write, and how the pushes read their absent fields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/GameOverDamageCodec.h"
#include "net/messages/battle.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

// One row of the request table. The message is built and encoded only when the loop calls encode,
// so requests of different types share one array. The result is compared with hex as text, so
// spacing and letter case count.
struct BattleEncodeCase {
  const char* what;
  std::function<std::vector<std::uint8_t>()> encode;
  const char* hex;
};

// T has to be named at the call because it cannot be deduced from a lambda; it also fixes what
// auto& means in the fill passed in.
template <class T>
std::function<std::vector<std::uint8_t>()> BattleBuild(std::function<void(T&)> fill) {
  // Captured by copy, since the parameter is gone by the time the row runs. Each call fills a
  // fresh message, so nothing carries over between calls.
  return [fill] {
    T msg;
    fill(msg);
    return pbproto::Encode(msg);
  };
}

TEST(BattleProtoTest, RequestsWriteWhatTheBattleFlowSets) {
  using pbproto::BattleType;
  const BattleEncodeCase cases[] = {
      {"a new revive request revives paid", BattleBuild<pbproto::BattleRevivalRequest>([](auto&) {}), "08 01"},
      {"an advert revive",
       BattleBuild<pbproto::BattleRevivalRequest>([](auto& m) { m.revivalType = pbproto::BattleRevivalType::RevivalAd; }),
       "08 02"},
      // A mode that sends no line-up: no heroPlan entry; both parameters always set, 0 included.
      {"a start without line-up", BattleBuild<pbproto::BattleStartRequest>([](auto& m) {
         m.battleType = BattleType::BattleTemple;
         m.Setparam1(3);
         m.Setparam2(0);
       }),
       "08 08 10 03 18 00"},
      {"a start with its seated heroes", BattleBuild<pbproto::BattleStartRequest>([](auto& m) {
         m.battleType = BattleType::BattleSection;
         m.Setparam1(101);
         m.Setparam2(0);
         // Becomes 22 06: four bytes for the id (0A 02 68 31) and two for the star (10 05).
         m.heroPlan.emplace_back().heroID = "h1";
         m.heroPlan.back().star = 5;
       }),
       "08 01 10 65 18 00 22 06 0A 02 68 31 10 05"},
      // No items collected: no dropList entry; param3 and paramList stay absent.
      {"an end without items", BattleBuild<pbproto::BattleEndRequest>([](auto& m) {
         m.battleType = BattleType::BattleSection;
         m.battleUid = "b";
         m.passed = true;
         m.time = 30;
         m.SetcheckCode("c");
       }),
       "08 01 12 01 62 58 01 60 1E 72 01 63"},
      // The glacier's remaining wall health, and level and experience as two unpacked entries.
      {"a glacier end", BattleBuild<pbproto::BattleEndRequest>([](auto& m) {
         m.battleType = BattleType::BattleGlacier;
         m.battleUid = "g";
         // 9876 is 77 * 128 + 20, so the varint is 94 4D, low seven bits first.
         m.Setparam3(9876);
         m.time = 60;
         m.paramList = {12, 3400};
       }),
       "08 06 12 01 67 28 94 4D 58 00 60 3C 98 01 0C 98 01 C8 1A"},
      {"drops in item order", BattleBuild<pbproto::BattleEndRequest>([](auto& m) {
         // The fill leaves type, uid, passed and time alone, yet they are written as 08 00 12 00
         // 58 00 60 00 ahead of the drop.
         m.dropList.push_back({});
         m.dropList.back().itemID = 3;
         m.dropList.back().itemNum = 2;
       }),
       "08 00 12 00 58 00 60 00 6A 04 08 03 10 02"},
      {"a battle report", BattleBuild<pbproto::BattleReportRequest>([](auto& m) {
         // The entry is 0B, eleven bytes: two for heroID 0, which is written despite being zero,
         // and nine for the tagged double.
         m.reportHeroAttrList.emplace_back().attributes = {1.0};  // heroID 0: the wall
         m.extraList = {1.0};
       }),
       "2A 0B 08 00 11 00 00 00 00 00 00 F0 3F 49 00 00 00 00 00 00 F0 3F"},
      {"a guide battle's award",
       BattleBuild<pbproto::BattleAwardRequest>([](auto& m) { m.battleType = BattleType::BattleGuide; }), "08 63"},
  };
  for (const BattleEncodeCase& c : cases) EXPECT_EQ(ToHex(c.encode()), c.hex) << c.what;
}

TEST(BattleProtoTest, EndVerdictReadsItsAbsentFields) {
  // hex serves as both the input and the expected re-encoding. endTypeSet tells an absent field
  // from one that was sent.
  struct Case {
    const char* hex;
    pbproto::BattleEndNotifyType endType;
    bool endTypeSet;
    std::int64_t param1;
  };
  const Case cases[] = {
      {"08 01", pbproto::BattleEndNotifyType::BattleEndTimeDefault, false, 0},
      {"08 01 20 01", pbproto::BattleEndNotifyType::BattleEndTimeCheck, true, 0},
      {"08 00 10 05 20 07", static_cast<pbproto::BattleEndNotifyType>(7), true, 5},  // a future value stays
  };
  for (const Case& c : cases) {
    // A new message for each row, because Decode merges into its target and an endType from an
    // earlier row would remain.
    pbproto::BattleEndNotify notify;
    ASSERT_TRUE(pbproto::Decode(FromHex(c.hex), notify)) << c.hex;
    EXPECT_EQ(notify.endType(), c.endType) << c.hex;
    EXPECT_EQ(notify.ShouldSerializeendType(), c.endTypeSet) << c.hex;
    EXPECT_EQ(notify.param1(), c.param1) << c.hex;
    // Encoding again must give the same bytes: an absent endType is not filled in with its
    // default, and the unlisted 7 is kept.
    EXPECT_EQ(ToHex(pbproto::Encode(notify)), c.hex);
  }
}

TEST(BattleProtoTest, StartPushCarriesDropRulesAndAdditions) {
  pbproto::BattleStartNotify push;
  push.battleType = pbproto::BattleType::BattleSnake;
  push.battleUid = "s1";
  push.limitDrop = true;
  push.enemyDrop.emplace_back().Weight = 2500;
  push.bossDrop.emplace_back().Ratio = 3;
  push.SetdropRandSeed(-7);
  push.skillList = {11, 12};
  pbproto::AdditionInfo& addition = push.additionList.emplace_back();
  addition.additionType = static_cast<pbproto::AdditionType>(999999);  // a kind this client does not list
  addition.value = 0.5;

  pbproto::BattleStartNotify read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(push), read));
  // Compares the whole message; the checks below pin single values, so a failure names the field.
  EXPECT_TRUE(pbproto::Equals(push, read));
  EXPECT_EQ(read.dropRandSeed(), -7);
  EXPECT_FALSE(read.ShouldSerializebattleIndex());
  EXPECT_EQ(read.enemyDrop.at(0).Weight, 2500);
  EXPECT_EQ(static_cast<int>(read.additionList.at(0).additionType), 999999);
}

TEST(BattleProtoTest, ClanBossEndCarriesTheDamageTable) {
  std::vector<pbproto::GameOverDamageEntry> table(2);
  table[0].key.heroId = 1001;
  table[0].key.name = "Ann";
  table[0].key.isHero = true;
  table[0].damage = 2e11;
  table[1].key.wallSkillId = 5;
  // Small enough to vanish in the scaled total: 200000000010 / 100000000 truncates to 2000, the
  // param3 set below.
  table[1].damage = 10;

  pbproto::BattleEndRequest end;
  end.battleType = pbproto::BattleType::BattleSnake;
  end.Setparam3(2000);  // the total in units of param2
  end.Setparam2(100000000);
  std::string bytes;
  ASSERT_TRUE(pbproto::EncodeGameOverDamage(table, bytes));
  // The table is encoded separately and travels as one byte field, so reading it back takes two
  // decodes, the request first and then its ExtraDate.
  end.SetExtraDate(bytes);

  pbproto::BattleEndRequest read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(end), read));
  ASSERT_TRUE(read.ShouldSerializeExtraDate());
  std::vector<pbproto::GameOverDamageEntry> back;
  ASSERT_TRUE(pbproto::DecodeGameOverDamage(read.ExtraDate(), back));
  EXPECT_EQ(back, table);

  // Without a table the field is not written at all.
  pbproto::BattleEndRequest none;
  // Only the four fields that are written even when unset appear; param2 and param3 are left out
  // as well.
  EXPECT_EQ(ToHex(pbproto::Encode(none)), "08 00 12 00 58 00 60 00");
}

}  // namespace
