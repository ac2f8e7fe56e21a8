/*
 * Checks the placeholder rules on plain strings first, then on a real text field, where the
 * remembered template and values matter.
 */
#include "gear/GearTextVars.h"

#include <gtest/gtest.h>

#include "platform/uitk/GBasicControls.h"

namespace gear {
namespace detail_GearTextVarsTest {

TEST(GearTextVarsTest, TemplatesTakeValuesDefaultsAndKeepUnknownNames) {
  struct Case {
    const char* tmpl;
    const char* shown;
  };
  const TextVars::Vars vars{{"level", "5"}, {"name", "Puff"}};
  // The rows cover a plain value, a default for an unset name, an unknown name next to an unclosed
  // brace, a value winning over its default, text without placeholders and an empty template.
  for (const Case& c : std::vector<Case>{{"Lv.{level}", "Lv.5"},
                                         {"{name} {level}/{max=10}", "Puff 5/10"},
                                         {"{other} and {name", "{other} and {name"},
                                         {"{level=1}", "5"},
                                         {"plain", "plain"},
                                         {"", ""}}) {
    EXPECT_EQ(TextVars::Format(c.tmpl, vars), c.shown) << c.tmpl;
  }
}

TEST(GearTextVarsTest, AFieldKeepsItsTemplateUntilItsTextIsSetFromOutside) {
  platform::GTextField txt;
  txt.SetText("Lv.{level} {name}");
  TextVars::Apply(&txt, {{"level", "3"}});
  TextVars::Apply(&txt, {{"name", "Puff"}});
  // The second Apply passes only the name, so "Lv.3" shows that the level from the first call was
  // kept.
  EXPECT_EQ(txt.Text(), "Lv.3 Puff");
  TextVars::Apply(&txt, {{"level", "4"}});
  EXPECT_EQ(txt.Text(), "Lv.4 Puff");
  EXPECT_EQ(*TextVars::Var(&txt, "level"), "4");
  // This differs from the last shown text, so the next Apply takes it as a new template and drops
  // the old values; the later null for "name" proves that.
  txt.SetText("+{level}");
  TextVars::Apply(&txt, {{"level", "7"}});
  EXPECT_EQ(txt.Text(), "+7");
  EXPECT_EQ(TextVars::Var(&txt, "name"), nullptr);
  TextVars::Apply(nullptr, {{"level", "1"}});  // nothing to fill
}

}  // namespace detail_GearTextVarsTest
}  // namespace gear
