// The battle configuration tables: buff and bullet tag sets, copies and the skills' links,
// replayed actions and bullet rotations, the star skills of replayed fights, battle levels, and
// float lists turned into vectors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BattleLevelTable.h"
#include "config/BuffTable.h"
#include "config/BulletTable.h"
#include "config/CombatAction.h"
#include "config/CombatBullet.h"
#include "config/CombatSkillTable.h"
#include "config/CommonConverter.h"
#include "config/MoveRotationSetting.h"
#include "config/testing/CsvPacked.h"
#include "platform/engine/Vector.h"

namespace {

// Puts three empty lines between the header and the rows, so data starts on the fifth line of the
// text.
std::string BattleCsv(const std::string& header, const std::vector<std::string>& rows) {
  std::string csv = header + "\n\n\n\n";
  for (const std::string& r : rows) csv += r + "\n";
  return csv;
}

// Keeps the order of the rows, so the tests can check order as well as content. Each pointer is
// dereferenced and must not be null.
std::vector<std::int32_t> BattleIds(const auto& rows) {
  std::vector<std::int32_t> ids;
  for (const auto* r : rows) ids.push_back(r->ID);
  return ids;
}

// Row 1 combines 2 and 4 into 6, and 1 and 64 into 65; row 2 leaves the lists empty and must give
// 0.
TEST(BattleTablesTest, BuffTagsAndAttackTypesAreTheOrOfTheirLists) {
  // BuffTag: Negative 2, Control 4. AttackType: Water 1, Physics 64.
  auto t =
      config::CsvPacked<config::BuffTable>(BattleCsv("ID,TagList,AtkTypeList,ExtendId", {"1,\"2,4\",\"1,64\",\"5,6\"", "2,,,"}));
  const config::Buff* buff = t->Get(1);
  ASSERT_NE(buff, nullptr);
  EXPECT_EQ(static_cast<int>(buff->Tags()), 6);
  EXPECT_EQ(static_cast<int>(buff->AtkType()), 65);
  EXPECT_EQ(static_cast<int>(t->Get(2)->Tags()), 0);
  EXPECT_EQ(buff->cachedAttribute, nullptr);  // table rows carry none

  config::Buff copy = buff->Clone();
  // Clone allocates the vector itself, so it is expected here although this test loads no
  // attribute table.
  ASSERT_NE(copy.cachedAttribute, nullptr);
  EXPECT_EQ(copy.cachedAttribute->SrcSkillID, 0);
  // Growing the copy's list must leave the table row as it was loaded.
  copy.ExtendId.push_back(9);
  EXPECT_EQ(buff->ExtendId, (std::vector<std::int32_t>{5, 6}));
  EXPECT_NE(buff->Clone().cachedAttribute, copy.cachedAttribute);  // each copy owns its vector
}

// The IDs are deliberately unsorted: 7 comes before 5 in the answer because its row comes first,
// not because of its value.
TEST(BattleTablesTest, SkillLinksListTheRowsOfEachSkillInTableOrder) {
  auto bullets = config::CsvPacked<config::BulletTable>(BattleCsv("ID,LinkSkills", {"7,\"3001\"", "4,", "5,\"3002,3001\""}));
  const auto linked = bullets->GetSkillLink(3001);
  ASSERT_TRUE(linked.has_value());
  EXPECT_EQ(BattleIds(*linked), (std::vector<std::int32_t>{7, 5}));
  EXPECT_FALSE(bullets->GetSkillLink(9999).has_value());
  // The two keys are 3001 and 3002; row 4 has no links and adds none.
  EXPECT_EQ(bullets->GetSkillLinkInfo().size(), 2u);

  auto buffs = config::CsvPacked<config::BuffTable>(BattleCsv("ID,LinkSkills", {"1,\"10\"", "2,\"10\""}));
  EXPECT_EQ(BattleIds(*buffs->GetSkillLink(10)), (std::vector<std::int32_t>{1, 2}));
}

// Merging 1 and 4 into the copy's 2 gives 7, while the row stays at 2. The list edits on the copy
// likewise must not show in the row.
TEST(BattleTablesTest, BulletCopiesTakeMergedTagsAndOwnTheirLists) {
  // BulletTag: Air 1, Block 2, MultiHit 4.
  auto t = config::CsvPacked<config::BulletTable>(
      BattleCsv("ID,TagList,Canvas,ExtraBullets,HitDebuffList,PushDebuffList", {"1,\"2\",a,\"8\",\"9\",\"10\""}));
  const config::Bullet* row = t->Get(1);
  ASSERT_NE(row, nullptr);
  config::Bullet copy = row->Clone();
  copy.MergeTagList({config::BulletTag::Air, config::BulletTag::MultiHit});
  copy.Canvas.push_back("b");
  copy.ExtraBullets.clear();
  EXPECT_EQ(static_cast<int>(copy.Tags()), 7);
  EXPECT_EQ(static_cast<int>(row->Tags()), 2);
  EXPECT_EQ(row->Canvas, (std::vector<std::string>{"a"}));
  EXPECT_EQ(row->ExtraBullets, (std::vector<std::int32_t>{8}));
}

// A time above zero turns looping on and sets the duration; zero, negative or unreadable times
// give no loop and 0. When the time is repeated the last one counts, so 2 then 3 gives 3.
TEST(BattleTablesTest, ActionTextsParseIntoNameLoopAndDuration) {
  const struct {
    const char* text;
    const char* name;
    bool loop;
    float duration;
  } cases[] = {
      {"attack#loop", "attack", true, 0.0f},    {"skill1#time:1.5", "skill1", true, 1.5f},
      {"skill1#time:0", "skill1", false, 0.0f}, {"idle", "idle", false, 0.0f},
      {"run#time:-2", "run", false, 0.0f},      {"run#time:x#other", "run", false, 0.0f},
      {"run#time:2#time:3", "run", true, 3.0f}, {"", "", false, 0.0f},
  };
  for (const auto& c : cases) {
    // All cases share the same expectations, so the trace is what names the failing text.
    SCOPED_TRACE(c.text);
    const auto list = config::CombatAction::ParseActionList({c.text});
    // Even an empty text yields one entry. This is an ASSERT because the lines below index element
    // 0.
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].Name, c.name);
    EXPECT_EQ((*list)[0].Loop, c.loop);
    EXPECT_FLOAT_EQ((*list)[0].Duration, c.duration);
  }
  EXPECT_TRUE(config::CombatAction::ParseActionList({})->empty());
  EXPECT_EQ(config::CombatAction::ParseActionList({}), config::CombatAction::ParseActionList({}));  // one shared empty list
}

TEST(BattleTablesTest, TopActionsFallBackToTheActionList) {
  config::CombatAction row;
  row.Action = {"idle", "attack#loop"};
  // ActionTop is still empty here, so the request for top actions gets the two entries of Action.
  EXPECT_EQ(row.GetActionList(true).size(), 2u);
  EXPECT_EQ(&row.GetActionList(true), &row.GetActionList(false));  // parsed once and kept
  row.ActionTop = {"fly"};
  // The row has already answered with its fallback before ActionTop was set. A copy taken
  // afterwards must answer from ActionTop and not from that earlier result.
  config::CombatAction withTop = row;
  EXPECT_EQ(withTop.GetActionList(true)[0].Name, "fly");
  EXPECT_EQ(withTop.GetActionList(false)[1].Name, "attack");
}

// Mode and value are read independently: an unknown mode gives None but keeps its 5, and an
// unreadable or absent value gives 0 but keeps the mode. A mode may also be written as a number,
// as 1 for Forward, and a third part is ignored.
TEST(BattleTablesTest, RotationTextsGiveModeAndValue) {
  const struct {
    const char* text;
    config::MoveDirectionMode mode;
    float value;
  } cases[] = {
      {"Rotate#90", config::MoveDirectionMode::Rotate, 90.0f}, {"Facing", config::MoveDirectionMode::Facing, 0.0f},
      {"abc#5", config::MoveDirectionMode::None, 5.0f},        {"", config::MoveDirectionMode::None, 0.0f},
      {"1#2.5#9", config::MoveDirectionMode::Forward, 2.5f},   {"Rotate#x", config::MoveDirectionMode::Rotate, 0.0f},
      {"Rotate#", config::MoveDirectionMode::Rotate, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto s = config::MoveRotationSetting::Parse(c.text);
    EXPECT_EQ(s.Mode, c.mode);
    EXPECT_FLOAT_EQ(s.Value, c.value);
  }
  config::CombatBullet bullet;
  bullet.Rotation = "Rotate#45";
  EXPECT_FLOAT_EQ(bullet.GetRotationSetting().Value, 45.0f);
  bullet.Rotation = "Facing";
  EXPECT_FLOAT_EQ(bullet.GetRotationSetting().Value, 45.0f);  // kept from the first request

  EXPECT_TRUE(config::RotationMode::IsFollowDir(-9999.0f));
  // Half a unit away from -9999 must already count as an ordinary angle.
  EXPECT_FALSE(config::RotationMode::IsFollowDir(-9998.5f));
  EXPECT_FALSE(config::RotationMode::IsFollowDir(30.0f));
}

// For base 100, skill 102 drops out because its UnlockStar is 0, and 103 because it belongs to
// hero 8 while the base belongs to hero 7. The base itself is not listed, and the others keep
// table order.
TEST(BattleTablesTest, CombatStarSkillsAreTheHerosUpgradesOfTheBase) {
  auto t = config::CsvPacked<config::CombatSkillTable>(
      BattleCsv("ID,HeroID,BaseID,UnlockStar",
                {"100,7,0,0", "101,7,100,1", "102,7,100,0", "103,8,100,2", "104,7,100,3", "100100,7,100,1"}));
  EXPECT_EQ(t->GetStarSkill(100), (std::vector<std::int32_t>{101, 104, 100100}));
  EXPECT_TRUE(t->GetStarSkill(555).empty());
}

// Level 2 stores a real 0, which must stay distinct from the -1 given for level 3, which has no
// row.
TEST(BattleTablesTest, BattleLevelsAnswerTheirUpgradeExperience) {
  auto t = config::CsvPacked<config::BattleLevelTable>(BattleCsv("Level,UpgradeExp", {"1,10", "2,0"}));
  EXPECT_EQ(t->GetUpgradeExp(1), 10);
  EXPECT_EQ(t->GetUpgradeExp(2), 0);
  EXPECT_EQ(t->GetUpgradeExp(3), -1);
}

TEST(BattleTablesTest, FloatListsFillVectorsAsFarAsTheyGo) {
  // Starting from 9 shows that a component the list does not reach is set to 0 instead of keeping
  // its old value.
  platform::Vector3 v3(9.0f, 9.0f, 9.0f);
  config::CommonConverter::CopyFrom(v3, std::vector<float>{1.0f, 2.0f});
  EXPECT_EQ(v3.x, 1.0f);
  EXPECT_EQ(v3.y, 2.0f);
  EXPECT_EQ(v3.z, 0.0f);
  // A null list acts like an empty one and zeroes the vector.
  config::CommonConverter::CopyFrom(v3, nullptr);
  EXPECT_EQ(v3.x, 0.0f);
  platform::Vector2 v2(5.0f, 5.0f);
  // The third number has no component to go to and is ignored.
  config::CommonConverter::CopyFrom(v2, std::vector<float>{3.0f, 4.0f, 8.0f});
  EXPECT_EQ(v2.x, 3.0f);
  EXPECT_EQ(v2.y, 4.0f);
  config::CommonConverter::CopyFrom(v2, std::vector<float>{});
  EXPECT_EQ(v2.x, 0.0f);
}

}  // namespace
