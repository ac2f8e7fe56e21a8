// Babel tower, battle pass, chapter award, daily dungeon, decoration and draw
// messages on the wire: claims with and without indices, absent counters.
#include <gtest/gtest.h>

#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/babeltower.pb.h"
#include "net/messages/battlepass.pb.h"
#include "net/messages/chapter.pb.h"
#include "net/messages/dailysection.pb.h"
#include "net/messages/decoration.pb.h"
#include "net/messages/draw.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

// Each repeated value must go out under its own key rather than in one packed block, and a request
// without values must send no key for the list at all.
TEST(ProgressProtoTest, ClaimsCarryTheirIndicesOneEntryEach) {
  // A claim on a bought track that is not bought goes out without indices.
  pbproto::BattlePassRequest none;
  none.reqType = pbproto::BattlePassReqType::BattlePassLevel2;
  none.Id = 7;
  EXPECT_EQ(ToHex(pbproto::Encode(none)), "08 02 10 07");

  // reqType is left at its default, which goes out as 1. The levels share field 3, whose key is
  // 0x18, so {3, 4, 5} becomes 18 03 18 04 18 05.
  pbproto::BattlePassRequest three;
  three.Id = 7;
  three.level = {3, 4, 5};
  EXPECT_EQ(ToHex(pbproto::Encode(three)), "08 01 10 07 18 03 18 04 18 05");

  pbproto::BabelTowerRequest battle;
  battle.reqType = pbproto::BabelTowerRequestType::BabelTowerRequestBattle;
  battle.Id = 12;
  EXPECT_EQ(ToHex(pbproto::Encode(battle)), "08 01 10 0C");

  // The leading 08 00 is a field this test never sets: plain fields are written even when they
  // hold 0.
  pbproto::ChapterAwardRequest hard;
  hard.DrawType = pbproto::ChatperDrawType::ChatperDrawHardChapter;
  EXPECT_EQ(ToHex(pbproto::Encode(hard)), "08 00 10 04");

  pbproto::DailySectionRequest sweep;
  sweep.reqType = pbproto::DailySectionRequestType::DailySectionRequestDraw;
  sweep.Id = {1, 2};
  EXPECT_EQ(ToHex(pbproto::Encode(sweep)), "08 01 10 01 10 02");
}

TEST(ProgressProtoTest, AbsentCountersReadZero) {
  pbproto::BattlePassNotify passes;
  // The 0A 0C prefix opens a nested record of 12 bytes, ending with 20 02. That pair is the one
  // DrawLevel entry, and it follows fields 7 and 8, so decoding must not depend on ascending field
  // order.
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 0C 08 01 10 05 18 00 38 01 40 00 20 02 10 00"), passes));
  ASSERT_EQ(passes.info.size(), 1u);
  const pbproto::BattlePassInfo& pass = passes.info[0];
  EXPECT_EQ(pass.DrawLevel, (std::vector<std::int32_t>{2}));
  EXPECT_TRUE(pass.DrawLevel2.empty());
  EXPECT_TRUE(pass.Level2Unlock);
  EXPECT_FALSE(pass.Level3Unlock());

  pbproto::DailySectionNotify sections;
  // The nested record carries only fields 1 to 3. BattleCount is missing, so its accessor gives 0
  // while ShouldSerializeBattleCount still reports the absence.
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 06 08 03 10 02 18 01 10 00"), sections));
  ASSERT_EQ(sections.infoList.size(), 1u);
  EXPECT_EQ(sections.infoList[0].BattleCount(), 0);
  EXPECT_FALSE(sections.infoList[0].ShouldSerializeBattleCount());

  pbproto::DrawUpdateNotify draw;
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 0E 08 0B 10 01 18 05 20 00 28 00 30 09 38 01"), draw));
  ASSERT_TRUE(draw.info);
  EXPECT_EQ(draw.info->drawId, 11);
  EXPECT_EQ(draw.info->TotalNum, 9);
  EXPECT_EQ(draw.info->SelectIndex(), 0);

  // A decoration both listed and named for removal: both arrive.
  pbproto::DecorationNotify decorations;
  // 40 is 0x28. It appears once inside the nested record (08 28) and once as a removal entry (10
  // 28); encoding does not reconcile the two lists.
  decorations.infoList.emplace_back().DecorationID = 40;
  decorations.delList = {40};
  EXPECT_EQ(ToHex(pbproto::Encode(decorations)), "0A 06 08 28 10 00 18 00 10 28 18 00");
}

}  // namespace
