// The hand-written halves of feature records: change marks and what an update
// changed (pets, plans, travel houses), the mail, rank, relic and student
// views, the soldier lists and their totals, the money amounts, the skin star
// rows and the clan-boss damage table.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/SoldierListExtension.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/mail.pb.h"
#include "net/messages/pet.pb.h"
#include "net/messages/plan.pb.h"
#include "net/messages/rank.pb.h"
#include "net/messages/relic.pb.h"
#include "net/messages/saveaqiu.pb.h"
#include "net/messages/slgcentralcastle.pb.h"
#include "net/messages/slgscout.pb.h"
#include "net/messages/slgskin.pb.h"
#include "net/messages/slgwarning.pb.h"
#include "net/messages/slgworld.pb.h"
#include "net/messages/student.pb.h"
#include "net/messages/travel.pb.h"

namespace {

using HalvesPetFlag = pbproto::PetInfo::PetFlag;

// Training level and cost stay at their defaults, so the cases can alter one of them on a copy and
// know it is the only difference.
pbproto::PetSkillInfo HalvesSkill(std::int32_t id, std::int32_t group, std::int32_t level) {
  pbproto::PetSkillInfo s;
  s.ID = id;
  s.SkillGroupId = group;
  s.SkillLevel = level;
  return s;
}

// Every pet gets the same ID, so an old and a new record built here differ only in level and skill
// lists.
pbproto::PetInfo HalvesPet(std::int32_t level, std::vector<pbproto::PetSkillInfo> base,
                           std::vector<pbproto::PetSkillInfo> extra) {
  pbproto::PetInfo p;
  p.ID = "pet1";
  p.Level = level;
  p.BaseSkills = std::move(base);
  p.ExtraSkills = std::move(extra);
  return p;
}

// One before-and-after pair. A newSkillId of 0 means that no added skill is expected.
struct HalvesPetCase {
  const char* what;
  pbproto::PetInfo old;
  pbproto::PetInfo cur;
  std::int32_t mask;  // PetFlag bits expected
  std::int32_t newSkillId;
};

TEST(RecordHalvesTest, PetUpdateTellsWhatChanged) {
  const auto a = HalvesSkill(1, 10, 1);
  const auto b = HalvesSkill(2, 20, 1);
  const auto c = HalvesSkill(3, 30, 1);
  // The variants are copies that keep the skill's ID, so the comparison has to look at the other
  // fields to notice them.
  auto bTrained = b;
  bTrained.TrainedSkillLevel = 2;
  auto aRegrouped = a;
  aRegrouped.SkillGroupId = 11;
  auto bCostOnly = b;
  bCostOnly.BaseTrainCostNum = 99;  // the cost is no training change
  // Bit 1 stands for a risen level, 2 for an added extra skill, 4 for a changed training result.
  // The second row expects 2 and not 2 | 4: once a skill was added, the changed base skill is not
  // reported as well. The level bit combines with either. An extra base skill in the new record
  // counts as a training change, while a missing one or a fallen level sets nothing.
  const HalvesPetCase cases[] = {
      {"level 5 to 7, skills unchanged", HalvesPet(5, {a, b}, {a}), HalvesPet(7, {a, b}, {a}), 1, 0},
      {"third extra skill added, a base skill changed too", HalvesPet(5, {a, b}, {a, b}),
       HalvesPet(5, {aRegrouped, b}, {a, b, c}), 2, 3},
      {"level rose and a skill was added", HalvesPet(5, {a}, {}), HalvesPet(6, {a}, {c}), 1 | 2, 3},
      {"second base skill's training result", HalvesPet(5, {a, b}, {}), HalvesPet(5, {a, bTrained}, {}), 4, 0},
      {"level rose and an extra skill retrained", HalvesPet(5, {a}, {b}), HalvesPet(6, {a}, {bTrained}), 1 | 4, 0},
      {"only the training cost differs", HalvesPet(5, {a, b}, {}), HalvesPet(5, {a, bCostOnly}, {}), 0, 0},
      {"old record has fewer base skills", HalvesPet(5, {a}, {}), HalvesPet(5, {a, b}, {}), 4, 0},
      {"old record has more base skills", HalvesPet(5, {a, b}, {}), HalvesPet(5, {a}, {}), 0, 0},
      {"level fell", HalvesPet(7, {a}, {}), HalvesPet(5, {a}, {}), 0, 0},
  };
  // The update runs on the new record with the old one as its argument, so the marks land on the
  // record that is kept. Comparing the whole mask also catches bits that should not be set.
  for (const HalvesPetCase& tc : cases) {
    pbproto::PetInfo cur = tc.cur;
    cur.OnUpdate(&tc.old);
    EXPECT_EQ(cur.DirtyMask(), tc.mask) << tc.what;
    EXPECT_EQ(cur.NewSkillId, tc.newSkillId) << tc.what;
  }
}

TEST(RecordHalvesTest, PetMarksOnArrivalAndAfterClearing) {
  // A pet that arrives for the first time: marked by the merge, no bit set.
  pbproto::PetInfo first = HalvesPet(3, {}, {});
  // Null means there is no earlier record to compare with. The general dirty mark is kept apart
  // from the bits, so IsDirty() can be true while DirtyMask() is 0.
  first.OnUpdate(nullptr);
  first.SetIsDirty(true);
  EXPECT_TRUE(first.IsDirty());
  EXPECT_EQ(first.DirtyMask(), 0);
  // An old record of another class changes nothing.
  pbproto::PlanInfo plan;
  first.OnUpdate(&plan);
  EXPECT_EQ(first.DirtyMask(), 0);

  // Compared with `first`, the level goes from 3 to 4 and the extra skills from none to one, so
  // two bits are set and skill 9 is the new one.
  pbproto::PetInfo cur = HalvesPet(4, {}, {HalvesSkill(9, 1, 1)});
  cur.OnUpdate(&first);
  EXPECT_TRUE(cur.GetDirty(HalvesPetFlag::Upgrade));
  EXPECT_TRUE(cur.GetDirty(HalvesPetFlag::Awake));
  EXPECT_FALSE(cur.GetDirty(HalvesPetFlag::Train));
  EXPECT_EQ(cur.NewSkillId, 9);
  // Clearing drops the bits and the new skill's ID together, so a stale ID cannot outlast the bit
  // that announced it.
  cur.ClearDirty();
  for (HalvesPetFlag f : {HalvesPetFlag::Upgrade, HalvesPetFlag::Awake, HalvesPetFlag::Train}) {
    EXPECT_FALSE(cur.GetDirty(f));
  }
  EXPECT_EQ(cur.NewSkillId, 0);

  // A record fresh from the wire starts with no bit whatever it held before.
  pbproto::PetInfo read;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(cur), read));
  EXPECT_EQ(read.DirtyMask(), 0);
  EXPECT_FALSE(read.IsDirty());
}

TEST(RecordHalvesTest, PlanKeepsTheHeroesOfTheReplacedPlan) {
  pbproto::PlanInfo old;
  old.PlanID = 1;
  // The empty string in the middle is an unfilled slot that must be kept, so that the positions of
  // the other heroes do not shift.
  old.HeroUidList = {"h1", "", "h3"};
  pbproto::PlanInfo cur;
  cur.HeroUidList = {"h2"};
  cur.OnUpdate(&old);
  EXPECT_EQ(cur.oldHeroList, (std::vector<std::string>{"h1", "", "h3"}));
  // Unlike the pet's bits, the remembered heroes survive the clear pass.
  cur.ClearDirty();
  EXPECT_EQ(cur.oldHeroList.size(), 3u);
  pbproto::PlanInfo fresh;
  fresh.OnUpdate(nullptr);
  EXPECT_TRUE(fresh.oldHeroList.empty());
}

TEST(RecordHalvesTest, TravelHouseUpgradeMark) {
  pbproto::TravelHouseInfo lv2, lv3, lv3Again;
  lv2.Lv = 2;
  lv3.Lv = 3;
  lv3Again.Lv = 3;
  // The level went from 2 to 3, and that rise is what sets the mark.
  lv3.OnUpdate(&lv2);
  EXPECT_TRUE(lv3.IsUpgrade);
  // The mark travels with the record that the node keeps until the clear pass.
  lv3Again = lv3;
  // Both levels are 3 here, so this update finds no rise, yet it must not reset the mark that came
  // with the copy.
  lv3Again.OnUpdate(&lv3);
  EXPECT_TRUE(lv3Again.IsUpgrade);
  lv3Again.SetIsDirty(true);
  // The clear pass removes only the upgrade mark; the general dirty mark set just before stays.
  lv3Again.ClearDirty();
  EXPECT_FALSE(lv3Again.IsUpgrade);
  EXPECT_TRUE(lv3Again.IsDirty());
  pbproto::TravelHouseInfo first;
  first.Lv = 4;
  // A house that first arrives at level 4 is new, not upgraded, since there is no earlier level to
  // compare.
  first.OnUpdate(nullptr);
  EXPECT_FALSE(first.IsUpgrade);
}

TEST(RecordHalvesTest, PlainChangeMarksSurviveClearDirty) {
  pbproto::ItemInfo item;
  pbproto::CentralCastleRewardInfo reward;
  pbproto::StudentInfo student;
  pbproto::SlgSkinInfo skin;
  pbproto::SaveAQiuHeroInfo hero;
  // The calls go through the common base, as code that handles records of any type would make
  // them.
  pbproto::IDirtyInfo* marks[] = {&item, &reward, &student, &skin, &hero};
  for (pbproto::IDirtyInfo* m : marks) {
    EXPECT_FALSE(m->IsDirty());
    // The mark is set first, so the check after the next two calls shows that neither an update
    // without an old record nor a clear resets it.
    m->SetIsDirty(true);
    m->OnUpdate(nullptr);
    m->ClearDirty();
    EXPECT_TRUE(m->IsDirty());
  }
  // The mark is no wire field.
  EXPECT_TRUE(pbproto::Equals(item, pbproto::ItemInfo()));
}

TEST(RecordHalvesTest, MailViewsAnswerFromTheirFields) {
  pbproto::MailInfo mail;
  mail.MailUid = "m1";
  mail.CreateTime = 10;
  mail.ExpiredTime = 20;
  mail.MailState = pbproto::MailStateType::MailStateRead;
  mail.AttachmentList.emplace_back().ItemID = 5;
  pbproto::SlgMailInfo slgMail;
  slgMail.MailUid = "s1";
  slgMail.CreateTime = 30;
  slgMail.MailState = pbproto::MailStateType::MailStateTaken;
  // The records have fields with the same names as the view's methods, and those hide the methods
  // on the record itself. The calls therefore go through base pointers.
  const pbproto::IMailInfo* views[] = {&mail, &slgMail};
  EXPECT_EQ(views[0]->MailUid(), "m1");
  EXPECT_EQ(views[0]->ExpiredTime(), 20u);
  EXPECT_EQ(views[0]->MailState(), pbproto::MailStateType::MailStateRead);
  // Comparing addresses shows that the view hands out the record's own list and not a copy.
  EXPECT_EQ(&views[0]->AttachmentList(), &mail.AttachmentList);
  EXPECT_EQ(views[1]->MailUid(), "s1");
  EXPECT_EQ(views[1]->CreateTime(), 30u);
  EXPECT_EQ(views[1]->MailState(), pbproto::MailStateType::MailStateTaken);
}

TEST(RecordHalvesTest, RankRowsSeenAlike) {
  pbproto::RankInfo row;
  // 08 02 is the rank, 12 01 70 the one-letter uid "p", and 28 09 the value 9 in field 5.
  const std::vector<std::uint8_t> wire = {0x08, 0x02, 0x12, 0x01, 0x70, 0x28, 0x09};  // no tags 6 to 10
  ASSERT_TRUE(pbproto::Decode(wire, row));
  const pbproto::IRankInfo& view = row;
  EXPECT_EQ(view.Rank(), 2);
  EXPECT_EQ(view.PlayerUid(), "p");
  EXPECT_EQ(view.Value(), 9);
  EXPECT_EQ(view.Param1(), 0);
  EXPECT_EQ(view.Param2(), 0);
  EXPECT_EQ(view.Param3(), 0);
  EXPECT_EQ(view.RegionID(), 0);
  EXPECT_FALSE(view.HasExtraData());
  // `view` refers to `row` itself, so a change made to the record afterwards shows through it at
  // once.
  row.SetExtraData("");
  EXPECT_TRUE(view.HasExtraData());  // present and empty differs from absent
  EXPECT_EQ(view.ExtraData(), "");

  pbproto::MonsterNodeAttackRankInfo monsterRow;
  monsterRow.Rank = 1;
  monsterRow.PlayerName = "n";
  monsterRow.Value = 500;
  monsterRow.Force = 77;
  monsterRow.RegionID = 4;
  const pbproto::IRankInfo& other = monsterRow;
  EXPECT_EQ(other.Param1(), 0);
  EXPECT_EQ(other.Param2(), 77);  // the power as the second parameter
  EXPECT_EQ(other.Param3(), 0);
  EXPECT_EQ(other.Value(), 500);
  EXPECT_EQ(other.RegionID(), 4);
  EXPECT_FALSE(other.HasExtraData());
}

TEST(RecordHalvesTest, RelicAndStudentViews) {
  pbproto::RelicInfo relic;
  relic.RelicID = 3;
  relic.Star = 2;
  relic.Level = 9;
  relic.Piece = 40;
  relic.Mul = 1;
  const pbproto::IRelicInfo& r = relic;
  // The five values differ enough to be checked in one sum: 3 + 2 + 9 + 40 + 1 = 55.
  EXPECT_EQ(r.RelicID() + r.Star() + r.Level() + r.Piece() + r.Mul(), 55);

  pbproto::StudentInfo student;
  student.Season = 4;
  student.SeasonAttrList.emplace_back().AttrId = 8;
  pbproto::StudentAttrSumInfo sum;
  sum.Season = 5;
  sum.SetMarryType(pbproto::StudentMarryType::StudentMarryMarry);
  // Two record types answer the same view. The first never had its marriage type set and must read
  // as unmarried; the second has no attributes and must give an empty list.
  const pbproto::IStudentInfo* views[] = {&student, &sum};
  EXPECT_EQ(views[0]->Season(), 4);
  EXPECT_EQ(views[0]->MarryType(), pbproto::StudentMarryType::StudentMarryUnmarried);  // absent
  EXPECT_EQ(views[0]->SeasonAttrList().at(0).AttrId, 8);
  EXPECT_EQ(views[1]->Season(), 5);
  EXPECT_EQ(views[1]->MarryType(), pbproto::StudentMarryType::StudentMarryMarry);
  EXPECT_TRUE(views[1]->AttrList().empty());
}

TEST(RecordHalvesTest, SoldierListsAndTheirTotals) {
  pbproto::SlgMailCombatLogPlayerInfo side;
  side.PlayerName = "att";
  // This reference points into the hero list, so all writes through it come before the next hero
  // is added, which may move the elements.
  auto& h1 = side.Heroes.emplace_back();
  h1.HeroID = 101;
  h1.Level = 30;
  h1.Force = 900;
  h1.Soldiers.emplace_back().Num = 10;
  h1.Soldiers.emplace_back().Num = 5;
  side.Heroes.emplace_back().HeroID = 102;  // a hero without soldiers
  const pbproto::ISlgSoldierListPlayerInfo& player = side;
  EXPECT_EQ(player.PlayerName(), "att");
  ASSERT_EQ(player.GetHeroes().size(), 2u);
  // The list view yields the stored heroes themselves. The cast converts the hero's address to
  // that of its interface base, which need not be the same address.
  EXPECT_EQ(&player.GetHeroes()[0], static_cast<const pbproto::ISlgSoldierListHeroInfo*>(&side.Heroes[0]));
  // 10 + 5 from the first hero and nothing from the second give 15.
  EXPECT_EQ(pbproto::SoldierListExtension::GetTotalSoldierNum(player), 15);
  EXPECT_EQ(pbproto::SoldierListExtension::GetTotalSoldierNum(player.GetHeroes()[1]), 0);

  // A battle report's hero as a hero: no uid, grade 0, its own level.
  const pbproto::IHeroInfo& hero = side.Heroes[0];
  EXPECT_EQ(hero.HeroUid(), "");
  EXPECT_EQ(hero.GetGrade(), 0);
  EXPECT_EQ(hero.GetLevel(), 30);
  EXPECT_EQ(hero.Force(), 900);
  EXPECT_EQ(hero.Awake(), 0);

  // A line-up hero with only HeroID present, in a scout report and a warning.
  pbproto::SLGScoutMember scout;
  scout.PlayerName = "def";
  pbproto::SlgPlanHeroInfo& planHero = scout.Heroes.emplace_back();
  // Only the hero's ID is set. The other optional values must read as 0, and both lists as empty,
  // without the caller testing for presence.
  planHero.SetHeroID(7);
  const pbproto::ISlgSoldierListHeroInfo& ph = planHero;
  EXPECT_EQ(ph.HeroID(), 7);
  EXPECT_EQ(ph.Level() + ph.Star() + ph.Awake() + ph.Skin() + ph.SubStar(), 0);
  EXPECT_EQ(ph.Force(), 0);
  EXPECT_TRUE(ph.Attributes().empty());
  EXPECT_TRUE(ph.GetSoldiers().empty());
  EXPECT_EQ(ph.GetLevel(), 0);

  pbproto::SlgWarningMember warned;
  warned.Heroes.resize(2);
  // The maximum sits in one hero and the extra 1 in another, so the limit has to hold when adding
  // across heroes, not just within one hero's soldiers.
  warned.Heroes[0].Soldiers.emplace_back().Num = std::numeric_limits<std::int64_t>::max();
  warned.Heroes[1].Soldiers.emplace_back().Num = 1;
  // The total saturates instead of overflowing.
  EXPECT_EQ(pbproto::SoldierListExtension::GetTotalSoldierNum(warned), std::numeric_limits<std::int64_t>::max());

  pbproto::SlgCastlePlanShowInfo lineup;  // no player name, no heroes
  EXPECT_EQ(static_cast<const pbproto::ISlgSoldierListPlayerInfo&>(lineup).PlayerName(), "");
  EXPECT_EQ(pbproto::SoldierListExtension::GetTotalSoldierNum(lineup), 0);

  // The views follow the list, not a copy of it.
  const pbproto::ListView<pbproto::ISlgSoldierListHeroInfo> heroes = lineup.GetHeroes();
  lineup.Heroes.emplace_back().Soldiers.emplace_back().Num = 4;
  EXPECT_EQ(heroes.size(), 1u);
  EXPECT_EQ(pbproto::SoldierListExtension::GetTotalSoldierNum(lineup), 4);
}

TEST(RecordHalvesTest, SkinStarRowsAndWornSkills) {
  pbproto::SlgSkinInfo skin;
  // Plain strings serve as rows, since only the position matters: Star is used directly as the
  // index, and the result points into this table.
  const std::vector<std::string> rows = {"star0", "star1"};
  EXPECT_EQ(skin.GetSkinStarCfg(&rows), &rows[0]);  // star 0: the first row
  skin.Star = 1;
  EXPECT_EQ(skin.GetSkinStarCfg(&rows), &rows[1]);
  // With two rows the valid stars are 0 and 1. A star of 2 is one past the end and must give null,
  // as must a negative star, rather than a read outside the table.
  skin.Star = 2;
  EXPECT_EQ(skin.GetSkinStarCfg(&rows), nullptr);
  skin.Star = -1;
  EXPECT_EQ(skin.GetSkinStarCfg(&rows), nullptr);
  // A missing table also gives null, so callers have one result to test for all of these cases.
  EXPECT_EQ(skin.GetSkinStarCfg(static_cast<const std::vector<std::string>*>(nullptr)), nullptr);
  // These two were never assigned: a new skin belongs to the city by default.
  EXPECT_EQ(skin.SlgSkinUnitID, pbproto::SlgSkinUnitID::SlgSkinUnitIDCity);
  EXPECT_EQ(skin.SlgSkinType, pbproto::SlgSkinType::SlgSkinCity);

  pbproto::SlgSkillInfo skill;
  EXPECT_TRUE(skill.IsWear());  // a new skill is the city's
  // The value 0 names no unit, and a skill without a unit is not worn; city and coach units both
  // count as worn.
  skill.SlgSkinUnitID = static_cast<pbproto::SlgSkinUnitID>(0);
  EXPECT_FALSE(skill.IsWear());
  skill.SlgSkinUnitID = pbproto::SlgSkinUnitID::SlgSkinUnitIDCoach2;
  EXPECT_TRUE(skill.IsWear());
}

TEST(RecordHalvesTest, ClanBossDetailReadsOnlyTheDamageTable) {
  pbproto::RankClanBossDetailNotify notify;
  std::vector<pbproto::GameOverDamageEntry> table;
  EXPECT_FALSE(notify.ReadDamageTable(table).has_value());  // no ExtraData: nothing to show

  // The two entries fill different parts of the key, one a hero and the other a wall skill, so the
  // comparison below also covers key fields left at their defaults.
  std::vector<pbproto::GameOverDamageEntry> sent(2);
  sent[0].key.heroId = 1001;
  sent[0].key.name = "hero";
  sent[0].key.isHero = true;
  sent[0].damage = 12345.5;
  sent[1].key.wallSkillId = 7;
  sent[1].damage = 10;
  std::string bytes;
  ASSERT_TRUE(pbproto::EncodeGameOverDamage(sent, bytes));
  notify.SetExtraData(bytes);
  pbproto::RankClanBossDetailNotify received;
  // The table passes through two layers, its own encoding and then the message around it, and must
  // come back equal to what was sent.
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(notify), received));
  // The result has two levels: has_value() tells whether there were extra bytes at all, and the
  // inner result whether they decoded.
  auto result = received.ReadDamageTable(table);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(*result) << result->Describe();
  EXPECT_EQ(table, sent);

  // Bytes of any other shape are refused, and what was read stays.
  const std::string broken[] = {std::string(), bytes.substr(0, bytes.size() / 2), std::string(70 * 1024, '\0'), bytes + "x"};
  for (const std::string& b : broken) {
    // Even the empty string counts as present, so each case must give a failed result and not
    // nullopt. `table` still holds the entries from the good read, which shows that a failure
    // writes nothing to it.
    received.SetExtraData(b);
    result = received.ReadDamageTable(table);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_EQ(table, sent);
  }
}

}  // namespace
