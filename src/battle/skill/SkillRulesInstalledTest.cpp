/*
 * Checks that the installed hooks connect the skill rules to the battle world and to the model
 * display. The first test builds a world from tables with one plain skill and one card skill, then
 * follows the card from set-up through the offer to the hero's skill list. The second fills the
 * service slots through InstallSkillHooks and calls them on a hero whose model is a recording
 * view.
 */
#include <gtest/gtest.h>

#include "battle/core/Attribute.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleInitData.h"
#include "battle/core/BattleSystemRegistry.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/skill/BuiltInSkillRules.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/skill/SkillBuildHelper.h"
#include "battle/skill/SkillServices.h"
#include "battle/testing/SkillTestKit.h"
#include "battle/units/InstallUnits.h"
#include "battle/units/ModelHelper.h"

namespace battle {
namespace {

TEST(SkillRulesInstalledTest, SetUpAssemblesHeroSkillsStartsThemAndBuildsTheCardState) {
  testkit::SkillTestBed bed(
      [](testkit::InMemoryBattleTables& t) {
        // Skill 1001 has no SkillBuild row, so the hero gets it at set-up.
        config::Skill basic = testkit::SkillRowOf(1001, 1, "RecordingSkill");
        basic.HeroID = 7;
        basic.CD = 2;
        t.Add(basic);
        // Belongs to the same hero, but the SkillBuild row below makes it a card skill.
        config::Skill card = testkit::SkillRowOf(1002, 1, "RecordingSkill");
        card.HeroID = 7;
        t.Add(card);
        config::SkillBuild build;
        build.ID = 1002;
        // The slot carries the hero's ID; GetSlotIndex(7) further down finds it as the first slot,
        // index 0.
        build.SlotID = 7;
        build.MaxLevel = 2;
        build.HeroLevel = 1;  // offered, not given at set-up
        t.Add(build);
        config::Hero row;
        row.ID = 7;
        t.Add(row);
      },
      [](testkit::BattleWorldBuilder& b) {
        // Both sets of hooks have to be in place before the world is set up, since the hero, its
        // skills and the card state are expected right after construction.
        b.Hooks([](BattleHooks& hooks) {
          InstallUnitHooks(hooks);
          InstallSkillHooks(hooks);
        });
        b.Init([](BattleInitData& d) {
          BattleHeroInfo hero;
          hero.heroId = 7;
          hero.attribute = AttributeHelper::Alloc();
          d.heroList = {hero};
        });
      });
  BattleWorld& w = bed.World();
  ASSERT_GE(w.heroList.Count(), 1);
  Actor& hero = w.heroList.Ref(0).actor;
  ASSERT_TRUE(hero.skilList);
  ASSERT_EQ(hero.skilList->Count(), 1) << "the card skill waits for its card";
  EXPECT_EQ(hero.skilList->Ref(0).id, 1001);
  // The skill's uid is the hero's uid with the skill's list index, 0, as its sub part.
  EXPECT_EQ(hero.skilList->Ref(0).uid, hero.uid.WithSub(0));
  // The order matters: the config blackboard exists before OnStart, and OnCardChange comes last.
  // No entry for 1002 shows that the card skill was not started.
  EXPECT_EQ(bed.SkillLog(), (std::vector<std::string>{"RecordingSkill.GenConfigBlackboard 1001", "RecordingSkill.OnStart 1001",
                                                      "RecordingSkill.OnCardChange 1001"}));

  // The world holds the build data through a base type, so the cast also proves that the skill
  // rules supplied it.
  auto* data = dynamic_cast<SkillBuildData*>(w.skillBuildData.get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetSlotIndex(7), 0);
  ASSERT_TRUE(data->intputIDs.has_value());
  EXPECT_EQ(*data->intputIDs, std::vector<std::int32_t>{1002});

  // The card offer and its choice through the installed rules.
  SkillBuildHelper::BuildSkillCards(w, false);
  ASSERT_TRUE(w.skillCardResult);
  ASSERT_EQ(w.skillCardResult->Count(), 1);
  // Applying the only card offered adds skill 1002 to the hero at level 1.
  SkillBuildHelper::ApplyCard(w, w.skillCardResult->Cards[0]);
  EXPECT_EQ(SkillHelper::GetSkillLevel(hero.skilList.get(), 1002), 1);

  // DamageSystem is a registered system.
  BattleSystemRegistry registry;
  InstallSkillSystems(registry);
  EXPECT_NE(registry.Find("DamageSystem"), nullptr);
}

// A display object that records what the skill rules make it do.
class SkillRulesModelView final : public IModelObject, public IUnitModelView {
 public:
  const std::string& Res() const override { return res_; }
  std::int32_t ID() const override { return 1; }
  std::int32_t Tag() const override { return tag_; }
  void SetTag(std::int32_t tag) override { tag_ = tag; }
  IModelObjectFactory* Factory() const override { return nullptr; }
  void SetPosition(platform::Vector3 p) override { pos = p; }
  void SetScale(platform::Vector3) override {}
  void SetRotationZ(float) override {}
  void SetVisible(bool) override {}
  bool HasSpriteBody() const override { return true; }
  // Answers true for every name, so no animation is dropped for want of an action and anims shows
  // each request.
  bool HasAction(std::string_view) const override { return true; }
  void PlayAnim(std::string_view name, bool, AniMode mode) override { anims.emplace_back(std::string(name), mode); }
  void SetFlipX(bool) override {}
  void PlayHit(std::int32_t, std::string_view) override {}
  void SetActiveID(std::int32_t) override {}
  float Duration() const override { return 1; }

  platform::Vector3 pos;
  std::vector<std::pair<std::string, AniMode>> anims;

 private:
  std::string res_ = "hero";
  std::int32_t tag_ = 0;
};

TEST(SkillRulesInstalledTest, CastAnimationsAndFacingReachTheOwnersModel) {
  // Starts from empty slots and puts the former ones back at the end of the test. It must come
  // before InstallSkillHooks, which fills the program-wide slots.
  ScopedSkillServices scoped{SkillServices{}};
  BattleHooks hooks;
  InstallSkillHooks(hooks);
  testkit::SkillTestBed bed;
  Actor& hero = bed.AddHero(7);
  auto view = std::make_shared<SkillRulesModelView>();
  hero.model.obj = view;
  hero.body.pos = platform::Vector3(2, 3, 0);
  SkillServices& s = SkillServices::Installed();
  ASSERT_TRUE(s.PlayAnim && s.Sync);
  // The two modes are passed on one after the other to show that each SkillAnimMode reaches the
  // view as the AniMode of the same name.
  s.PlayAnim(bed.World(), hero, "attack", false, SkillAnimMode::Force);
  s.PlayAnim(bed.World(), hero, "attack2", false, SkillAnimMode::Atomic);
  EXPECT_EQ(view->anims,
            (std::vector<std::pair<std::string, AniMode>>{{"attack", AniMode::Force}, {"attack2", AniMode::Atomic}}));
  // The view's position is still unset here; Sync copies the body's (2, 3) to it.
  s.Sync(bed.World(), hero);
  EXPECT_FLOAT_EQ(view->pos.x, 2);
  EXPECT_FLOAT_EQ(view->pos.y, 3);
  // Drops only the hero's reference; the test passes if the call below returns without a model to
  // play on.
  hero.model.obj.reset();
  s.PlayAnim(bed.World(), hero, "attack", false, SkillAnimMode::Force);  // no model: nothing
}

}  // namespace
}  // namespace battle
