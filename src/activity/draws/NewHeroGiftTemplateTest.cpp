// The tier the new-hero gift page scrolls to when it opens: the first reached tier whose paid
// gift is still unbought; a reached but bought tier is skipped; none such: the top.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "activity/draws/NewHeroGiftTemplate.h"
#include "config/ActivityHeroGift.h"

namespace activity {
namespace new_hero_gift_template_test {

TEST(NewHeroGiftTemplateTest, FirstScrollTargetsTheFirstReachedUnboughtTier) {
  // Three tiers at 5, 10 and 20 stars; each group's second row is its paid gift (ids 12, 22, 32).
  std::vector<config::ActivityHeroGift> rows(6);
  const int stars[] = {5, 10, 20};
  for (int tier = 0; tier < 3; ++tier) {
    for (int k = 0; k < 2; ++k) {
      config::ActivityHeroGift& row = rows[static_cast<std::size_t>(tier * 2 + k)];
      row.Group = tier + 1;
      row.ID = (tier + 1) * 10 + k + 1;
      row.HeroStar = stars[tier];
    }
  }
  std::vector<std::vector<config::ActivityHeroGift>> groups;
  for (int tier = 0; tier < 3; ++tier)
    groups.push_back({rows[static_cast<std::size_t>(tier * 2)], rows[static_cast<std::size_t>(tier * 2 + 1)]});

  struct Case {
    std::int32_t star;
    std::map<std::int32_t, std::int32_t> bought;  // goods id -> count
    int want;
  };
  for (const Case& c : {Case{0, {}, 0}, Case{5, {}, 0}, Case{12, {{12, 1}}, 1}, Case{25, {{12, 1}, {22, 2}}, 2},
                        Case{25, {{12, 1}, {22, 1}, {32, 1}}, 0}, Case{9, {{12, 1}}, 0}, Case{25, {{11, 1}}, 0}}) {
    auto bought = [&](const config::ActivityHeroGift& row) {
      auto at = c.bought.find(row.ID);
      return at == c.bought.end() ? 0 : at->second;
    };
    EXPECT_EQ(NewHeroGiftTemplate::TargetTier(groups, c.star, bought), c.want)
        << "star " << c.star << ", bought " << c.bought.size();
  }
  // A tier without its second row is never the target.
  std::vector<std::vector<config::ActivityHeroGift>> partial = {{rows[0]}, groups[1]};
  EXPECT_EQ(NewHeroGiftTemplate::TargetTier(partial, 25, [](const config::ActivityHeroGift&) { return 0; }), 1);
}

}  // namespace new_hero_gift_template_test
}  // namespace activity
