/*
 * Checks the attribute sums, the percentage merge, the power and the upgrade previews against
 * small hand-made tables. The fixture loads seven shared config tables before each test and
 * unloads them afterwards, and a fake hero picks rows from them. Expected values can be worked out
 * by hand from the CSV text in SetUp, so changing a number there changes the results of several
 * tests.
 */
#include <gtest/gtest.h>

#include "config/AttributeTextTable.h"
#include "config/HeroAwakeTable.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroQualityTable.h"
#include "config/HeroStarTable.h"
#include "config/HeroTable.h"
#include "data/params/HeroData.h"
#include "item/ForceHelper.h"
#include "net/messages/hero.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace item {
namespace {

constexpr std::int32_t kForceAttack = static_cast<std::int32_t>(config::AttributeType::Attack);
constexpr std::int32_t kForceHp = static_cast<std::int32_t>(config::AttributeType::HPMax);
constexpr std::int32_t kForceAttackPct = static_cast<std::int32_t>(config::AttributeType::AttackPct);
// An attribute with a weight but no percentage partner in the merge list.
constexpr std::int32_t kForceDefense = static_cast<std::int32_t>(config::AttributeType::CombatDefenseFinal);

// The fixed id, level, grade and quality each match a loaded row. Awakening 0 matches none, so the
// default hero also covers a missing row.
class ForceTestHero : public IForceHero {
 public:
  std::int32_t HeroID() const override { return 7; }
  std::int32_t Star() const override { return star; }
  std::int32_t SubStar() const override { return subStar; }
  std::int32_t Level() const override { return 2; }
  std::int32_t Grade() const override { return 1; }
  std::int32_t Quality() const override { return 5; }
  std::int32_t AwakeLevel() const override { return awake; }
  std::int32_t star = 3, subStar = 1, awake = 0;
};

class ForceHelperTest : public ::testing::Test {
 protected:
  // Each CSV starts with four heading lines (column names, types, field names, an empty row); data
  // begins on the fifth.
  void SetUp() override {
    // AttackPct has no row here, so it can affect the power only by being merged into Attack.
    player::LoadCsvText(config::AttributeTextTable::Instance(),
                        "Attr,Index,ForceFactor\nstring,int32,double\nattr,index,forcefactor\n,,\n"
                        "Attack,0,2\nHPMax,1,0.3\nCombatDefenseFinal,124,10\n");
    // IsRare 1 leads to the quality row "5,1", and MaxStar 4 makes the star 4 rows the maximum.
    player::LoadCsvText(config::HeroTable::Instance(), "ID,IsRare,MaxStar\nint32,int32,int32\nid,israre,maxstar\n,,\n7,1,4\n");
    player::LoadCsvText(
        config::HeroStarTable::Instance(),
        "Star,SubStar,Attack,HPMax,AttackPct\nint32,int32,double,double,double\nstar,substar,attack,hpmax,attackpct\n,,,,\n"
        "3,0,80,500,0\n3,1,100,600,0\n4,0,150,900,0.5\n4,1,200,1000,0.5\n");
    player::LoadCsvText(config::HeroLevelTable::Instance(),
                        "Level,Attack,HPMax\nint32,double,double\nlevel,attack,hpmax\n,,\n1,10,100\n2,50,200\n9,70,300\n");
    // Grade 1 adds nothing, so a step to grade 2 shows exactly 30 Attack and 40 HPMax before
    // factors.
    player::LoadCsvText(config::HeroGradeTable::Instance(),
                        "Grade,Attack,HPMax\nint32,double,double\ngrade,attack,hpmax\n,,\n1,0,0\n2,30,40\n");
    // The HPMax factor of 0 is there to show that it does not wipe out HPMax.
    player::LoadCsvText(
        config::HeroQualityTable::Instance(),
        "Quality,IsRare,AttackFactor,HPMaxFactor\nint32,int32,double,double\nquality,israre,attackfactor,hpmaxfactor\n,,,\n"
        "5,1,1.2,0\n");
    player::LoadCsvText(
        config::HeroAwakeTable::Instance(),
        "Level,Attack,HPMax,AttackPct\nint32,double,double,double\nlevel,attack,hpmax,attackpct\n,,,\n1,20,20,0.1\n");
  }
  // Tables and limits outlive a test, so both are reset; otherwise the maxima set in one test
  // would carry over into the next.
  void TearDown() override {
    for (data::Table<>* t : std::initializer_list<data::Table<>*>{
             &config::AttributeTextTable::Instance(), &config::HeroTable::Instance(), &config::HeroStarTable::Instance(),
             &config::HeroLevelTable::Instance(), &config::HeroGradeTable::Instance(), &config::HeroQualityTable::Instance(),
             &config::HeroAwakeTable::Instance()}) {
      t->Unload();
    }
    ForceHelper::Limits() = {};
  }
};

// Base columns add up over the rows; the quality row's factors multiply them (a
// factor of 0 is ignored).
TEST_F(ForceHelperTest, AttributesSumTheGrowthRowsAndApplyTheQualityFactors) {
  ForceTestHero hero;  // star 3 sub 1 (100, 600), level 2 (50, 200), grade 1 (0, 0), quality factors 1.2 and 0
  auto attrs = ForceHelper::GetHeroAttrs(hero, ForceHelper::MergeFlag::None);
  // (100 + 50 + 0) x 1.2.
  EXPECT_DOUBLE_EQ(attrs.at(kForceAttack), 180.0);
  // 600 + 200 + 0, untouched by the factor of 0.
  EXPECT_DOUBLE_EQ(attrs.at(kForceHp), 800.0);
  EXPECT_DOUBLE_EQ(attrs.at(kForceAttackPct), 0.0);  // zero columns make keys too
  const config::HeroGrade* grade2 = config::HeroGradeTable::Instance().Get(2);
  // (100 + 50 + 30) x 1.2: the grade row passed in replaces the hero's own, and the factor covers
  // its 30 too.
  EXPECT_DOUBLE_EQ(ForceHelper::GetHeroAttrs(hero, grade2, ForceHelper::MergeFlag::None).at(kForceAttack), 216.0);

  // Power: Attack 180 x 2 + HPMax 800 x 0.3.
  EXPECT_EQ(ForceHelper::GetForce(attrs), 600);
  // The hero at every maximum: star 4's last row, level 9, grade 2, awakening 1.
  ForceHelper::Limits() = {9, 2, 1};
  // The limits above are in the order level, grade, awakening. They count only while limitsSource
  // is empty.
  auto max = ForceHelper::GetHeroMaxAttrs(hero);
  EXPECT_DOUBLE_EQ(max.at(kForceAttack), (200 + 70 + 30 + 20) * 1.2);
  // Percentages of different rows add up: 0.5 from the star and 0.1 from the awakening.
  EXPECT_DOUBLE_EQ(max.at(kForceAttackPct), 0.6);
  // 384 is the Attack above and 1360 is 1000 + 300 + 40 + 20 HPMax. The sum 1228.8 + 408 = 1636.8
  // is cut to 1636.
  EXPECT_EQ(ForceHelper::GetMaxForce(hero), static_cast<std::int64_t>(384.0 * 1.6 * 2 + 1360 * 0.3));
}

// Covers the four cases of a merge: percentage removed, percentage kept, percentage of 0, and
// percentage without its base. The last two must leave the dictionary unchanged although removal
// is asked for.
TEST_F(ForceHelperTest, PercentagesMergeIntoTheirBases) {
  using D = ForceHelper::AttrDict;
  D merge = {{kForceAttack, 200}, {kForceAttackPct, 0.5}};
  ForceHelper::MergeAttr(merge, true);
  EXPECT_EQ(merge, (D{{kForceAttack, 300}}));
  D keep = {{kForceAttack, 200}, {kForceAttackPct, 0.5}};
  ForceHelper::MergeAttr(keep, false);
  EXPECT_EQ(keep, (D{{kForceAttack, 300}, {kForceAttackPct, 0.5}}));
  D zero = {{kForceAttack, 200}, {kForceAttackPct, 0}};
  ForceHelper::MergeAttr(zero, true);
  EXPECT_EQ(zero, (D{{kForceAttack, 200}, {kForceAttackPct, 0}}));
  D alone = {{kForceAttackPct, 0.5}};
  ForceHelper::MergeAttr(alone, true);
  EXPECT_EQ(alone, (D{{kForceAttackPct, 0.5}}));

  // The HPMax factor has no base to scale and must not create one. Attack becomes 100 x (1 + 0.5),
  // and without cleaning both factors remain.
  D factors = {{kForceAttack, 0.5}, {kForceHp, 2}};
  D base = {{kForceAttack, 100}};
  ForceHelper::MultiplyAddOneFactor(base, factors, false);
  EXPECT_EQ(base, (D{{kForceAttack, 150}}));
  EXPECT_EQ(factors.size(), 2u);
}

TEST_F(ForceHelperTest, PowerWeighsEachAttributeAndTruncates) {
  using D = ForceHelper::AttrDict;
  D plain = {{kForceAttack, 300}, {kForceHp, 1000}};
  EXPECT_EQ(ForceHelper::GetForce(plain), 900);
  // 599.9 + 300 = 899.9, which rounding would turn into 900.
  D fraction = {{kForceAttack, 299.95}, {kForceHp, 1000}};
  EXPECT_EQ(ForceHelper::GetForce(fraction), 899);
  // The huge value under 9999 would dominate the sum if a type without a weight row were counted.
  D merged = {{kForceAttack, 100}, {kForceAttackPct, 0.5}, {kForceDefense, 1.5}, {9999, 1e9}};
  EXPECT_EQ(ForceHelper::GetForce(merged), 315);  // 150 x 2 + 1.5 x 10; no weight for 9999
  EXPECT_EQ(merged.count(kForceAttackPct), 0u);   // the caller's dictionary is merged
}

TEST_F(ForceHelperTest, DetailListsAndUpgradePreviews) {
  // The display list is a static shared by the whole process, so it is put back after the
  // FilterAttr checks.
  const auto saved = config::ClientParameterTable::HeroDetailShowAttr;
  config::ClientParameterTable::HeroDetailShowAttr = {kForceHp, kForceAttack};
  // Even an empty input gives one entry for each configured type, in the configured order and not
  // in that of the type numbers.
  const auto zeros = ForceHelper::FilterAttr({});
  ASSERT_EQ(zeros.size(), 2u);
  EXPECT_EQ(zeros[0].Type, kForceHp);
  EXPECT_EQ(zeros[1].Value, 0);
  pbproto::AttributeInfo attack;
  attack.Type = kForceAttack;
  attack.Value = 42;
  EXPECT_EQ(ForceHelper::FilterAttr({attack})[1].Value, 42);
  config::ClientParameterTable::HeroDetailShowAttr = saved;

  ForceTestHero hero;
  // The first row of star 4, its sub-star 0.
  const config::HeroStar* next = config::HeroStarTable::Instance().Get(4)[0];
  const auto lines = ForceHelper::CalHeroDiffStarAttrs(hero, next);  // 100/600/0 -> 150/900/0.5
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].name, "Attack");
  EXPECT_DOUBLE_EQ(lines[0].after.value, 150);
  EXPECT_TRUE(ForceHelper::CalHeroDiffStarAttrs(hero, nullptr).empty());
  EXPECT_TRUE(ForceHelper::CalHeroDiffAwakAttrs(hero, config::HeroAwakeTable::Instance().Get(1)).empty());  // no level-0 row
  // The grade preview works on totals: Attack goes from 150 x 1.2 to 180 x 1.2, and HPMax from 800
  // to 840.
  const auto grade = ForceHelper::CalHeroDiffGradeAttrs(hero, config::HeroGradeTable::Instance().Get(2));
  ASSERT_EQ(grade.size(), 2u);
  EXPECT_DOUBLE_EQ(grade[0].before.value, 180);
  EXPECT_DOUBLE_EQ(grade[0].after.value, 216);
}

}  // namespace
}  // namespace item
