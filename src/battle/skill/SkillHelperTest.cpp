/*
 * Checks the SkillHelper walks, figures and lookups against small hand-built skill lists. In the
 * dispatch tests one recorder serves as the process of a hero's skills, so the order of its
 * strings shows which skills a walk reached while the list changed under it. The figure test sets
 * fields of an Actor and a SkillData directly and compares the results with worked numbers. The
 * lookup test adds config rows and a hero, and depends on its order of calls, because two answers
 * change once a config has been cached.
 */
#include "battle/skill/SkillHelper.h"

#include <functional>

#include <gtest/gtest.h>

#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/Processes.h"
#include "battle/core/SkillData.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

// Records "<hook> <skill id>"; onUpdate runs inside OnUpdate (to remove or append skills).
class SkillDispatchRecorder final : public SkillProcess, public ISkillHandleBulletHit {
 public:
  using SkillProcess::SkillProcess;
  void OnUpdate(SkillData& s, Actor& owner, float) override {
    calls.push_back("update " + std::to_string(s.id));
    // The id is recorded before the callback runs, because the callback may remove the skill that
    // s refers to.
    if (onUpdate) onUpdate(s, owner);
  }
  void OnDead(SkillData& s, Actor&) override { calls.push_back("dead " + std::to_string(s.id)); }
  void OnShield(SkillData& s, Actor&) override { calls.push_back("shield " + std::to_string(s.id)); }
  void OnDestroy(SkillData& s, Actor&) override { calls.push_back("destroy " + std::to_string(s.id)); }
  void OnHit(SkillData& s, Actor&, BulletEntity&, Actor&) override { calls.push_back("hit " + std::to_string(s.id)); }
  std::vector<std::string> calls;
  std::function<void(SkillData&, Actor&)> onUpdate;
};

struct SkillDispatchBed {
  testkit::BulletTestBed bed;
  // Declared after bed, which must exist before the recorder takes its world and before owner is
  // added to it.
  SkillDispatchRecorder recorder{bed.World()};
  Actor& owner = bed.AddHero(5);

  SkillDispatchBed() {
    testkit::AddSkills(owner, 4, 1);  // ids 1, 2, 3, 4
    for (int i = 0; i < owner.skilList->Count(); ++i) owner.skilList->Ref(i).process = &recorder;
  }
  void Append(std::int32_t id) {
    testkit::AddSkills(owner, 1, id);
    // The new skill is the last record; without a process the walks would pass it by.
    owner.skilList->Ref(owner.skilList->Count() - 1).process = &recorder;
  }
  // Looks the index up afresh on each call, since a removal shifts the records behind it; -1 when
  // the id is not in the list.
  std::int32_t IndexOf(std::int32_t id) {
    for (int i = 0; i < owner.skilList->Count(); ++i) {
      if (owner.skilList->Ref(i).id == id) return i;
    }
    return -1;
  }
};

TEST(SkillDispatchTest, DescendingWalkSurvivesASkillRemovingItselfOrAnother) {
  struct Case {
    const char* name;
    std::int32_t remover;
    std::int32_t removed;
    std::vector<std::string> expected;
  };
  // Walking from the end, a removal shifts only records already visited: when id 3 at index 2
  // goes, id 4 slides from 3 to 2 and the walk goes on at index 1 with id 2. So all four updates
  // are expected in each case.
  const Case cases[] = {
      {"removes itself", 3, 3, {"update 4", "update 3", "update 2", "update 1"}},
      {"removes a later one", 2, 4, {"update 4", "update 3", "update 2", "update 1"}},
      {"first removes itself", 1, 1, {"update 4", "update 3", "update 2", "update 1"}},
  };
  for (const Case& c : cases) {
    SkillDispatchBed t;
    t.recorder.onUpdate = [&](SkillData& s, Actor& owner) {
      if (s.id == c.remover) owner.skilList->RemoveAt(t.IndexOf(c.removed));
    };
    SkillHelper::ProcessUpdateDescend(t.owner.skilList.get(), t.owner, 0.1f);
    EXPECT_EQ(t.recorder.calls, c.expected) << c.name;
    EXPECT_EQ(t.owner.skilList->Count(), 3) << c.name;
  }
  // A skill appended during the descending walk waits for the next frame.
  SkillDispatchBed t;
  t.recorder.onUpdate = [&](SkillData& s, Actor&) {
    // Id 4 is visited first, at index 3, so id 9 lands at index 4, behind the walk.
    if (s.id == 4) t.Append(9);
  };
  SkillHelper::ProcessUpdateDescend(t.owner.skilList.get(), t.owner, 0.1f);
  EXPECT_EQ(t.recorder.calls.size(), 4u);
}

TEST(SkillDispatchTest, ForwardWalksReachAppendedSkillsAndFilterTheirHooks) {
  SkillDispatchBed t;
  t.recorder.onUpdate = [&](SkillData& s, Actor&) {
    // Id 9 goes to the end, still ahead of a forward walk, and so gets its update in the same
    // call.
    if (s.id == 2) t.Append(9);
  };
  SkillHelper::ProcessUpdate(t.owner.skilList.get(), t.owner, 0.1f);
  EXPECT_EQ(t.recorder.calls, (std::vector<std::string>{"update 1", "update 2", "update 3", "update 4", "update 9"}));

  t.recorder.calls.clear();
  // Index 1 holds id 2, the one skill ProcessOnShield is expected to reach; the dead and hit hooks
  // do not need this tag.
  t.owner.skilList->Ref(1).tags = static_cast<std::int32_t>(config::SkillTag::PostShield);
  t.owner.skilList->Ref(2).process = nullptr;  // skipped everywhere
  SkillHelper::ProcessOnShield(t.owner.skilList.get(), t.owner);
  SkillHelper::ProcessOnDead(t.owner.skilList.get(), t.owner);
  // A null list is accepted and adds no call.
  SkillHelper::ProcessOnDead(nullptr, t.owner);
  BulletEntity bullet;
  Actor target;
  SkillHelper::HeroesOnBulletHit(t.bed.World(), bullet, target);
  EXPECT_EQ(t.recorder.calls,
            (std::vector<std::string>{"shield 2", "dead 1", "dead 2", "dead 4", "dead 9", "hit 1", "hit 2", "hit 4", "hit 9"}));

  t.recorder.calls.clear();
  SkillHelper::RemoveSkill(t.owner.skilList.get(), t.owner, 2);
  // Id 77 is not in the list, so no destroy hook runs and the two calls together take the count
  // from 5 to 4.
  SkillHelper::RemoveSkill(t.owner.skilList.get(), t.owner, 77);
  EXPECT_EQ(t.recorder.calls, (std::vector<std::string>{"destroy 2"}));
  EXPECT_EQ(t.IndexOf(2), -1);
  EXPECT_EQ(t.owner.skilList->Count(), 4);
}

TEST(SkillFiguresTest, CooldownCastingEnergyAndCharge) {
  Actor owner;
  SkillData s;
  // cd 10, share -0.95 floors at 0.1: the total is 1.
  s.cd = 10;
  s.cdPct = -0.95f;
  EXPECT_FLOAT_EQ(SkillHelper::GetCDTotal(s, owner), 1);
  struct TimingCase {
    float cdRemain;
    std::int32_t charge;
    float expected;
  };
  // With the total at 1, the expected values are 1 - cdRemain, held at 0 from below: 0.5 gives
  // 0.5, while 2 and 5 give 0.
  for (const TimingCase& c : {TimingCase{0, 1, 1}, TimingCase{2, 1, 0}, TimingCase{0.5f, 0, 0.5f}, TimingCase{5, 0, 0}}) {
    s.cdRemain = c.cdRemain;
    s.charge = c.charge;
    EXPECT_FLOAT_EQ(SkillHelper::GetCDTiming(s, owner), c.expected) << c.cdRemain;
  }

  // Allocated by hand and given back by Release at the end; the checks are all EXPECT, so a
  // failing one does not skip that.
  owner.attribute = AttributeHelper::Alloc();
  (*owner.attribute)[AttributeType::CostEnergy] = 0.2;
  (*owner.attribute)[AttributeType::CostEnergyPct] = 10;
  (*owner.attribute)[AttributeType::CastingPct] = 1;
  (*owner.attribute)[AttributeType::Casting] = 0.5;
  s.costEnergy = 100;
  // CostEnergyPct is the flat amount and CostEnergy the share here: (100 + 10) * (1 + 0.2) = 132.
  EXPECT_FLOAT_EQ(SkillHelper::GetCostEnergyTotal(s, owner), 132);
  s.castTime = 1;
  // (1 + 0.5) * (1 + 1) = 3.
  EXPECT_FLOAT_EQ(SkillHelper::GetCastingTotal(s, owner), 3);
  s.tags = static_cast<std::int32_t>(config::SkillTag::ConstCasting);
  // ConstCasting leaves both casting attributes out, so castTime comes back as it is.
  EXPECT_FLOAT_EQ(SkillHelper::GetCastingTotal(s, owner), 1);
  s.chargeMax = 3;
  s.chargePct = 0.5f;
  // 3 * (1 + 0.5) = 4.5 comes down to 4 whole charges.
  EXPECT_EQ(SkillHelper::GetChargeTotal(s), 4);

  // Starts at 9 to show that a call answering false, here with no energy maximum set, still writes
  // 0.
  float pct = 9;
  EXPECT_FALSE(SkillHelper::GetEnergyPct(owner, pct));
  EXPECT_EQ(pct, 0);
  owner.energy.max = 4;
  owner.energy.val = 1;
  EXPECT_TRUE(SkillHelper::GetEnergyPct(owner, pct));
  EXPECT_FLOAT_EQ(pct, 0.25f);

  // The casting ultimate's share still to run; a cast of length 0 gives 0, not a division by zero.
  testkit::AddSkills(owner, 2, 1);
  SkillData& ult = owner.skilList->Ref(1);
  // ConstCasting keeps the casting attributes set above out of the total, so the share is (4 - 1)
  // / 4 = 0.75.
  ult.tags = static_cast<std::int32_t>(config::SkillTag::Ultimate) | static_cast<std::int32_t>(config::SkillTag::ConstCasting);
  ult.rockState = 2;
  ult.castTime = 4;
  ult.cdRunTime = 1;
  EXPECT_FLOAT_EQ(SkillHelper::GetCastingTimingPct(owner), 0.75f);
  ult.castTime = 0;
  EXPECT_FLOAT_EQ(SkillHelper::GetCastingTimingPct(owner), 0);
  AttributeHelper::Release(owner.attribute);
}

TEST(SkillLookupTest, MissesGiveAFreshBlankAndHasSkillXAnswersFalseWithoutARow) {
  testkit::BulletTestBed bed([](auto& t) {
    config::Skill star;
    star.ID = 100;
    star.UnlockStar = 2;
    t.Add(star);
    config::Skill plain;
    plain.ID = 101;
    plain.TagList = {config::SkillTag::Ultimate};
    t.Add(plain);
    config::Skill extra;
    extra.ID = 102;
    extra.TagList = {config::SkillTag::Passive, config::SkillTag::Extra};
    t.Add(extra);
  });
  BattleWorld& w = bed.World();
  Actor& hero = bed.AddHero(7);
  testkit::AddSkills(hero, 1, 0);  // id 0 stops the tag search
  testkit::AddSkills(hero, 1, 101);
  hero.skilList->Ref(1).level = 2;

  SkillData& miss = SkillHelper::GetSkill(hero.skilList.get(), 55);
  EXPECT_EQ(miss.id, 0);
  miss.id = 99;  // a write through a miss does not reach the next miss
  EXPECT_EQ(SkillHelper::GetSkill(hero.skilList.get(), 56).id, 0);
  EXPECT_EQ(SkillHelper::GetSkill(w, 7, 101).level, 2);
  EXPECT_EQ(SkillHelper::GetSkill(w, 8, 101).id, 0);
  EXPECT_EQ(SkillHelper::GetSkills(w, 7), hero.skilList.get());
  // The level asked for is a minimum: a skill at level 2 satisfies 2 but not 3.
  EXPECT_TRUE(SkillHelper::HasSkill(hero.skilList.get(), 101, 2));
  EXPECT_FALSE(SkillHelper::HasSkill(hero.skilList.get(), 101, 3));
  EXPECT_EQ(SkillHelper::GetSkillLevel(hero.skilList.get(), 101), 2);
  EXPECT_TRUE(SkillHelper::HasSkillInHero(w, 101));
  EXPECT_FALSE(SkillHelper::HasTagSkill(w, hero, config::SkillTag::Ultimate));  // stopped by the id 0 record

  struct Case {
    std::int32_t skill;
    std::int32_t level;
    bool expected;
  };
  // GetCachedConfig has not been called for 100 and 102 at this point, and both answer false; 404
  // has no row at all.
  for (const Case& c : {Case{101, -1, true}, Case{101, 2, true}, Case{101, 3, false}, Case{100, 9, false}, Case{102, 0, false},
                        Case{404, 0, false}}) {
    EXPECT_EQ(SkillHelper::HasSkillX(w, hero.uid, c.skill, c.level), c.expected) << c.skill << " " << c.level;
  }
  // These calls have to come before the two checks below: they turn the answers for 100 and 102
  // from false, as in the loop above, to true.
  SkillHelper::GetCachedConfig(w, 100);
  SkillHelper::GetCachedConfig(w, 102);
  EXPECT_TRUE(SkillHelper::HasSkillX(w, 0, 100, 9));  // star skills ignore the unit and the level
  EXPECT_TRUE(SkillHelper::HasSkillX(w, 0, 102, 9));
}

}  // namespace
}  // namespace battle
