/*
 * Checks how the columns of a row become attribute types, sums and display lines, with
 * config::ArtifactStar as the sample record class. The first test pins the mapping from column
 * name to type and suffix that the others rest on; the later ones sum rows into dictionaries, turn
 * them into lines and compare two sums or two rows. Rows come from one builder, so the expected
 * line counts follow from which of its arguments are zero.
 */
#include "player/AttrConfigHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "config/ArtifactStar.h"

namespace player {
namespace {

using Suffix = AttrConfigHelper::AttrSuffix;
using config::AttributeType;

// Star and NeedSeason get nonzero values, so either one wrongly taken for an attribute would add a
// line even where zeros are skipped. HPMaxPct is not set and reads zero, which the skipZero counts
// below depend on.
config::ArtifactStar AttrStar(double attack, double hp, double pct, double factor) {
  config::ArtifactStar s;
  s.Star = 3;
  s.Attack = attack;
  s.HPMax = hp;
  s.AttackPct = pct;
  s.AttackFactor = factor;
  s.NeedSeason = 9;
  return s;
}

std::vector<AttributeType> TypesOf(const std::vector<AttrConfigHelper::AttrField>& fields) {
  std::vector<AttributeType> out;
  for (const auto& f : fields) out.push_back(f.AttrType);
  return out;
}

TEST(AttrConfigHelperTest, ColumnsMapToAttributesBySuffix) {
  EXPECT_EQ(TypesOf(AttrConfigHelper::GenAttrFields<config::ArtifactStar>(Suffix::None)),
            (std::vector<AttributeType>{AttributeType::Attack, AttributeType::HPMax, AttributeType::AttackPct,
                                        AttributeType::HPMaxPct}));
  // A Factor column is reported under its plain type: AttackFactor gives Attack.
  EXPECT_EQ(TypesOf(AttrConfigHelper::GenAttrFields<config::ArtifactStar>(Suffix::Factor)),
            (std::vector<AttributeType>{AttributeType::Attack, AttributeType::HPMax}));
  EXPECT_TRUE(AttrConfigHelper::GenAttrFields<config::ArtifactStar>(Suffix::FactorShow).empty());
  // Star and NeedSeason are no attributes; Attack is listed once.
  EXPECT_EQ(AttrConfigHelper::GetAttrTypes<config::ArtifactStar>(),
            (std::vector<AttributeType>{AttributeType::Attack, AttributeType::HPMax, AttributeType::AttackPct,
                                        AttributeType::HPMaxPct}));
  EXPECT_EQ(AttrConfigHelper::GetAttrField<config::ArtifactStar>(Suffix::Factor, AttributeType::Attack)->Name(), "AttackFactor");
  EXPECT_EQ(AttrConfigHelper::GetAttrField<config::ArtifactStar>(Suffix::None, AttributeType::Dodge), nullptr);
  EXPECT_TRUE(AttrConfigHelper::GetAttrValue(Suffix::None, AttributeType::Dodge, AttrStar(1, 2, 3, 4)).IsNull());
  EXPECT_DOUBLE_EQ(AttrConfigHelper::GetAttrValue(Suffix::Factor, AttributeType::Attack, AttrStar(1, 2, 3, 4)).value, 4);
  EXPECT_EQ(AttrConfigHelper::GetAttrType("hpmax"), AttributeType::HPMax);
  EXPECT_THROW(AttrConfigHelper::GetAttrType("NoSuchAttribute"), std::invalid_argument);
}

TEST(AttrConfigHelperTest, SumsAndLines) {
  AttrConfigHelper::AttrDict keep, skip;
  const config::ArtifactStar row = AttrStar(100, 0, 0.5, 2);
  AttrConfigHelper::CombinAttrs(&row, &keep, Suffix::None, false);
  AttrConfigHelper::CombinAttrs(&row, &skip, Suffix::None, true);
  AttrConfigHelper::CombinAttrs(&row, &keep, Suffix::None, false);
  EXPECT_EQ(keep.count(static_cast<int>(AttributeType::HPMax)), 1u);  // a zero still makes its key
  // The same row was added twice without clearing: 100 + 100.
  EXPECT_DOUBLE_EQ(keep.at(static_cast<int>(AttributeType::Attack)), 200);
  EXPECT_EQ(skip.count(static_cast<int>(AttributeType::HPMax)), 0u);
  AttrConfigHelper::CombinAttrs<config::ArtifactStar>(nullptr, &keep, Suffix::None, false);  // nothing

  const auto lines = AttrConfigHelper::GetAttrs(row, true);
  // HPMax and HPMaxPct are zero and skipped, which leaves two of the four columns.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].name, "Attack");
  EXPECT_EQ(lines[0].after, AttrValue::Int(0));
  EXPECT_EQ(lines[1].name, "AttackPct");

  std::vector<AttrCell> sum;
  AttrConfigHelper::CumulationAttr(sum, AttrStar(100, 0, 0, 0), true);
  AttrConfigHelper::CumulationAttr(sum, AttrStar(50, 0, 0, 0), true);
  ASSERT_EQ(sum.size(), 1u);
  // Both rows land on the one Attack line, 100 + 50 in its before value; the zero columns make no
  // lines.
  EXPECT_DOUBLE_EQ(sum[0].before.value, 150);
}

TEST(AttrConfigHelperTest, DifferencesOfSumsAndOfRows) {
  // The keys are written out of order on purpose: the map sorts them, so the line of type 0 comes
  // first. Type 1 has no partner in the second sum, so its after value is none, not zero.
  const AttrConfigHelper::AttrDict before = {{1, 10.0}, {0, 5.0}};
  const AttrConfigHelper::AttrDict after = {{0, 6.0}, {6, 1.0}};
  auto diff = AttrConfigHelper::GenDiffAttrs(before, after, false);
  ASSERT_EQ(diff.size(), 2u);  // the key only in `after` makes no line
  EXPECT_EQ(diff[0].name, "Attack");
  EXPECT_DOUBLE_EQ(diff[0].after.value, 6);
  EXPECT_TRUE(diff[1].after.IsNull());

  const config::ArtifactStar next = AttrStar(1, 1, 1, 1);
  auto againstRow = AttrConfigHelper::GenDiffAttrs(before, after, &next, true);
  ASSERT_EQ(againstRow.size(), 2u);  // types of the row that `before` holds
  EXPECT_EQ(againstRow[0].type, 0);
  EXPECT_TRUE(againstRow[0].diffShow.IsNull());  // the row has no FactorShow column

  const config::ArtifactStar a = AttrStar(10, 20, 0, 0), b = AttrStar(10, 20, 0, 0), c = AttrStar(12, 20, 0, 0);
  // With the fourth argument true, columns of equal value are left out, so two identical rows give
  // nothing; with false all four columns make a line.
  EXPECT_TRUE(AttrConfigHelper::GenDiffAttrs(&a, &b, nullptr, true, false).empty());
  EXPECT_EQ(AttrConfigHelper::GenDiffAttrs(&a, &b, nullptr, false, false).size(), 4u);
  EXPECT_EQ(AttrConfigHelper::GenDiffAttrs(&a, &b, nullptr, false, true).size(), 2u);  // equal zeros left out
  auto changed = AttrConfigHelper::GenDiffAttrs(&a, &c, nullptr, true, false);
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].name, "Attack");
  const std::vector<std::string> filter = {"Attack"};
  // The filter names attributes to leave out: Attack is the only change, so no line remains.
  EXPECT_TRUE(AttrConfigHelper::GenDiffAttrs(&a, &c, &filter, true, false).empty());
  // No row before: integer zeros, never equal to a double.
  auto fresh = AttrConfigHelper::GenDiffAttrs<config::ArtifactStar>(nullptr, &a, nullptr, true, false);
  // AttackPct and HPMaxPct are 0 in the row, yet they count as changed, because Int(0) and
  // Double(0) differ in kind.
  ASSERT_EQ(fresh.size(), 4u);
  EXPECT_EQ(fresh[0].before, AttrValue::Int(0));
}

}  // namespace
}  // namespace player
