// The hero records' hand-written halves (plan mask, hold flags, star-up
// checks, hero views) and the hero requests on the wire.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/HeroRules.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/testing/WireHex.h"

namespace {

using pbproto::HeroHeldFlag;
using pbproto::PlanDefine;
using pbproto::testing::FromHex;
using pbproto::testing::ToHex;

// Holds a hero by a fixed set of flags (and by Lode when the record stands in
// a mining line-up without a mine, as the hero rules do), remembering what
// was asked.
class HeroFakeRules final : public pbproto::IHeroRules {
 public:
  // Constructing the fake installs it for the whole process, so a test only needs to keep it in
  // scope.
  explicit HeroFakeRules(std::set<HeroHeldFlag> held = {}) : held_(std::move(held)) { pbproto::SetHeroRules(this); }
  // Restores the neutral rules, not the ones installed before, so two fakes must not overlap in
  // lifetime.
  ~HeroFakeRules() { pbproto::SetHeroRules(nullptr); }

  bool IsHoledBy(const pbproto::IHeroInfo& hero, HeroHeldFlag flag) const override {
    // Logged before the answer is worked out, so the flag that stops a check is the last entry in
    // the list.
    asked.push_back(flag);
    if (flag == HeroHeldFlag::Lode && lodeFromRecord) {
      // A view that is not an owned hero gives null here and so counts as not held. In this mode
      // held_ is not consulted for Lode.
      const auto* record = dynamic_cast<const pbproto::HeroInfo*>(&hero);
      return record && record->IsLodeNoUp();
    }
    return held_.count(flag) != 0;
  }
  std::int32_t AltarLevel() const override { return altarLevel; }
  std::int32_t AltarGrade() const override { return altarGrade; }

  // Grows over every call until a test clears it; mutable because IsHoledBy() is const.
  mutable std::vector<HeroHeldFlag> asked;
  bool lodeFromRecord = false;
  std::int32_t altarLevel = 0;
  std::int32_t altarGrade = 0;

 private:
  std::set<HeroHeldFlag> held_;
};

// Runs each operation on a fresh hero and compares the whole mask, so a stray change to another
// bit fails too. The second half checks the two IsInPlan() overloads.
TEST(HeroProtoTest, PlanMaskOperations) {
  struct Case {
    const char* what;
    std::function<void(pbproto::HeroInfo&)> apply;
    std::int32_t mask;
  };
  // PlanDefine has a fixed underlying type, so values without an enumerator, such as 37 or -1, can
  // be cast to it and still be well defined.
  const auto plan = [](int n) { return static_cast<PlanDefine>(n); };
  const Case cases[] = {
      {"add", [](auto& h) { h.AddPlanToMask(PlanDefine::PlanDefineArena); }, 0x20},
      {"add a set bit",
       [](auto& h) {
         h.AddPlanToMask(PlanDefine::PlanDefineArena);
         h.AddPlanToMask(PlanDefine::PlanDefineArena);
       },
       0x20},
      {"remove a clear bit",
       [](auto& h) {
         h.AddPlanToMask(PlanDefine::PlanDefineArena);
         h.RemovePlanFromMask(PlanDefine::PlanDefineTrial);
       },
       0x20},
      {"remove",
       [](auto& h) {
         h.AddPlanToMask(PlanDefine::PlanDefineArena);
         h.RemovePlanFromMask(PlanDefine::PlanDefineArena);
       },
       0},
      {"define 37 is bit 5", [plan](auto& h) { h.AddPlanToMask(plan(37)); }, 0x20},
      {"bit 31", [plan](auto& h) { h.AddPlanToMask(plan(31)); }, std::numeric_limits<std::int32_t>::min()},
      {"define -1 is bit 31",
       [plan](auto& h) {
         // Starts with all 32 bits set, so the result shows that only bit 31 was cleared.
         h.SetMask(-1);
         h.RemovePlanFromMask(plan(-1));
       },
       0x7FFFFFFF},
      {"set the whole mask",
       [](auto& h) {
         h.AddPlanToMask(PlanDefine::PlanDefineMain);
         // SetMask() replaces the mask; the plan added before it is not merged in.
         h.SetMask(0x818);
       },
       0x818},
  };
  for (const Case& c : cases) {
    // A new hero per case, so each one starts from mask 0.
    pbproto::HeroInfo hero;
    c.apply(hero);
    EXPECT_EQ(hero.planMask1, c.mask) << c.what;
  }

  pbproto::HeroInfo hero;
  hero.AddPlanToMask(PlanDefine::PlanDefineArena);
  EXPECT_TRUE(hero.IsInPlan(PlanDefine::PlanDefineArena));
  // 69 & 31 is 5, the bit that PlanDefineArena set.
  EXPECT_TRUE(hero.IsInPlan(plan(5 + 64)));
  EXPECT_FALSE(hero.IsInPlan(PlanDefine::PlanDefineTrial));
  // A plain integer selects the mask overload, where one shared bit is enough: 0x20 & 0x30 is
  // 0x20.
  EXPECT_TRUE(hero.IsInPlan(0x30));  // shares bit 5
  EXPECT_FALSE(hero.IsInPlan(0x10));
  // An empty mask shares no bit with anything, so it is false for every hero.
  EXPECT_FALSE(hero.IsInPlan(0));
  EXPECT_TRUE(hero.CanOper());
}

// Both conditions are needed: a mining plan in the mask and no mine occupied. Arena is bit 5,
// 0x20, which lies outside kMiningPlanMask (0x818), so it gives false whatever the mine flag says.
TEST(HeroProtoTest, InAMiningLineUpWithoutAMine) {
  struct Case {
    PlanDefine plan;
    bool onMine;
    bool lodeNoUp;
  };
  const Case cases[] = {
      {PlanDefine::PlanDefineMining, false, true},  {PlanDefine::PlanDefineMining2, false, true},
      {PlanDefine::PlanDefineMining3, false, true}, {PlanDefine::PlanDefineMining, true, false},
      {PlanDefine::PlanDefineArena, false, false},  {PlanDefine::PlanDefineArena, true, false},
  };
  for (const Case& c : cases) {
    pbproto::HeroInfo hero;
    hero.AddPlanToMask(c.plan);
    // The mine flag is independent of the plan mask; adding a mining plan does not set it.
    hero.IsLodeUp = c.onMine;
    EXPECT_EQ(hero.IsLodeNoUp(), c.lodeNoUp) << static_cast<int>(c.plan) << " " << c.onMine;
  }
  EXPECT_FALSE(pbproto::HeroInfo().IsLodeNoUp());
}

// Checks the answers for different holds and also which flags were asked, since each check must
// stop at the first one that holds the hero.
TEST(HeroProtoTest, StarUpChecksAskTheHoldsInOrder) {
  using F = HeroHeldFlag;
  struct Case {
    std::set<F> held;
    bool can, select, can2;
    std::vector<F> selectAsks;
  };
  // The full sequence, expected whenever none of these four holds the hero, even if Artifact or
  // Lode does.
  const std::vector<F> all = {F::LodeUp, F::ArtifactContract, F::Coach, F::Rampart};
  const Case cases[] = {
      {{}, true, true, true, all},
      {{F::Rampart}, false, false, false, all},
      {{F::Coach, F::Rampart}, false, false, false, {F::LodeUp, F::ArtifactContract, F::Coach}},
      {{F::ArtifactContract}, false, false, false, {F::LodeUp, F::ArtifactContract}},
      {{F::LodeUp}, false, false, false, {F::LodeUp}},
      {{F::Artifact}, false, true, false, all},
      {{F::Lode}, true, true, false, all},
      {{F::Main, F::AltarCell, F::Arena, F::Champ, F::Trail}, true, true, true, all},  // not consulted
  };
  for (const Case& c : cases) {
    // Destroyed at the end of each round, which uninstalls it before the next round installs its
    // own.
    HeroFakeRules rules(c.held);
    pbproto::HeroInfo hero;
    EXPECT_EQ(hero.CallCanStarUpAndBreak(), c.can) << c.held.size();
    EXPECT_EQ(hero.CallCanStarUpAndBreak2(), c.can2) << c.held.size();
    // The two calls above have already logged flags; without the clear they would be mixed into
    // the sequence compared below.
    rules.asked.clear();
    EXPECT_EQ(hero.CallSelectCanStarUpAndBreak(), c.select) << c.held.size();
    EXPECT_EQ(rules.asked, c.selectAsks) << c.held.size();
  }

  // The first check asks Artifact first and stops there; the second asks Lode first.
  {
    HeroFakeRules rules({F::Artifact});
    pbproto::HeroInfo hero;
    EXPECT_FALSE(hero.CallCanStarUpAndBreak());
    EXPECT_EQ(rules.asked, std::vector<F>{F::Artifact});
    rules.asked.clear();
    // Lode does not hold this hero, so the check goes on to Artifact and stops there, which gives
    // the two entries expected next.
    EXPECT_FALSE(hero.CallCanStarUpAndBreak2());
    EXPECT_EQ(rules.asked, (std::vector<F>{F::Lode, F::Artifact}));
  }
  // A hero in a mining line-up without a mine may star up but not break through the second check.
  {
    HeroFakeRules rules;
    rules.lodeFromRecord = true;
    pbproto::HeroInfo hero;
    // The plan bit lies in kMiningPlanMask and IsLodeUp is still false, so the fake reports Lode
    // as holding. The first check passes because it never asks for Lode.
    hero.AddPlanToMask(PlanDefine::PlanDefineMining2);
    EXPECT_TRUE(hero.CallCanStarUpAndBreak());
    EXPECT_FALSE(hero.CallCanStarUpAndBreak2());
  }
  // Without installed rules nothing holds a hero.
  pbproto::HeroInfo free;
  // The fakes above have left scope and reset the rules to null, so the neutral rules answer here.
  EXPECT_TRUE(free.CallCanStarUpAndBreak());
  EXPECT_TRUE(free.CallSelectCanStarUpAndBreak());
  EXPECT_TRUE(free.CallCanStarUpAndBreak2());
}

// Reads one decoded record through its view, then moves it in and out of an altar cell, and
// finally does the same for another player's hero.
TEST(HeroProtoTest, HeroViewsTakeLevelAndGradeFromTheAltarCell) {
  pbproto::HeroInfo hero;
  // An ASSERT, because every expectation below depends on the decoded fields.
  ASSERT_TRUE(pbproto::Decode(FromHex("0A 02 68 31 10 E9 07 18 05 20 03 28 28 38 01 40 E8 07 50 64 58 00"), hero));
  const pbproto::IHeroInfo& view = hero;
  EXPECT_EQ(view.HeroUid(), "h1");
  EXPECT_EQ(view.HeroID(), 1001);
  EXPECT_EQ(view.Star(), 5);
  EXPECT_EQ(view.Grade(), 3);
  EXPECT_EQ(view.Level(), 40);
  EXPECT_EQ(view.Seat(), 1);
  EXPECT_EQ(view.Force(), 1000);
  EXPECT_EQ(view.CreateTime(), 100u);
  EXPECT_EQ(view.Skin(), 0);  // absent optional values read 0
  EXPECT_EQ(view.SubStar(), 0);
  EXPECT_EQ(view.Awake(), 0);
  // Comparing addresses proves that the view hands out the record's own list and not a copy.
  EXPECT_EQ(&view.Attributes(), &hero.Attributes);

  struct Case {
    std::int32_t cell;
    bool rulesInstalled;
    std::int32_t level, grade;
  };
  // In cell 2 the altar answers 120 and 7, or 0 and 0 without rules; in cell 0 the record's own 40
  // and 3 stand either way.
  const Case cases[] = {{0, true, 40, 3}, {2, true, 120, 7}, {2, false, 0, 0}, {0, false, 40, 3}};
  for (const Case& c : cases) {
    hero.AltarCellID = c.cell;
    // Optional, so that a case can run with no rules installed. emplace() builds the fake in
    // place, which matters because its constructor registers its own address.
    std::optional<HeroFakeRules> rules;
    if (c.rulesInstalled) {
      rules.emplace();
      rules->altarLevel = 120;
      rules->altarGrade = 7;
    }
    EXPECT_EQ(view.GetLevel(), c.level) << c.cell << " " << c.rulesInstalled;
    EXPECT_EQ(view.GetGrade(), c.grade) << c.cell << " " << c.rulesInstalled;
  }

  // The view was taken before these calls and still sees the new values, since it refers to the
  // record itself.
  hero.SetSkin(8);
  hero.SetSubStar(2);
  hero.SetAwake(1);
  EXPECT_EQ(view.Skin(), 8);
  EXPECT_EQ(view.SubStar(), 2);
  EXPECT_EQ(view.Awake(), 1);

  pbproto::HeroDetailInfo other;
  other.HeroUid = "o1";
  // This level must not show up below: with a cell set and no rules installed, GetLevel() gives 0
  // instead of 30.
  other.Level = 30;
  other.SetAltarCellID(1);
  other.SetSkin(4);
  const pbproto::IHeroInfo& otherView = other;
  EXPECT_EQ(otherView.HeroUid(), "o1");
  EXPECT_EQ(otherView.CreateTime(), 0u);
  EXPECT_EQ(otherView.AltarCellID(), 1);
  EXPECT_EQ(otherView.Skin(), 4);
  EXPECT_EQ(otherView.GetLevel(), 0);  // in a cell, with no altar known
  EXPECT_FALSE(other.IsLodeUp());
  EXPECT_FALSE(other.IsLodeNoUp());
}

// Encodes a hero before and after its client members change and expects identical bytes, then
// checks a decoded record's defaults.
TEST(HeroProtoTest, ClientMembersStayOffTheWire) {
  pbproto::HeroInfo hero;
  hero.HeroUid = "h";
  // The reference bytes must be taken before any client member is set.
  const std::vector<std::uint8_t> plain = pbproto::Encode(hero);
  hero.UpdateMask = 1;
  hero.AddPlanToMask(PlanDefine::PlanDefineMining);
  hero.IsHasArtifact = hero.IsArtifactCaptain = hero.IsArtifactFollower = true;
  hero.IsLodeUp = hero.IsBondRelation = hero.CanStarUpAndBreak = hero.CanStarUpAndBreak2 = true;
  hero.SetIsDirty(true);
  EXPECT_EQ(pbproto::Encode(hero), plain);

  // A record fresh from the wire has every client member at 0 or false.
  pbproto::HeroInfo fresh;
  ASSERT_TRUE(pbproto::Decode(plain, fresh));
  EXPECT_EQ(fresh.UpdateMask, 0);
  EXPECT_EQ(fresh.planMask1, 0);
  EXPECT_FALSE(fresh.IsHasArtifact || fresh.IsArtifactCaptain || fresh.IsArtifactFollower || fresh.IsLodeUp ||
               fresh.IsBondRelation || fresh.CanStarUpAndBreak || fresh.CanStarUpAndBreak2);
  EXPECT_FALSE(fresh.IsDirty());

  // The change mark's operations do nothing in a hero; the mark itself is kept.
  pbproto::IDirtyInfo& mark = fresh;
  mark.SetIsDirty(true);
  // Null stands for a new record, the next call for one that replaces a held record; neither may
  // disturb the mark or the wire fields.
  mark.OnUpdate(nullptr);
  mark.OnUpdate(&hero);
  // Leaves the mark set, as expected below; only SetIsDirty(false) takes it away.
  mark.ClearDirty();
  EXPECT_TRUE(mark.IsDirty());
  EXPECT_EQ(pbproto::Encode(fresh), plain);
}

// Compares each request's encoding byte for byte, which pins down the field order, the defaults of
// new requests and which optional values are written.
TEST(HeroProtoTest, RequestsWriteTheirOperationsParameters) {
  struct Case {
    const char* what;
    std::function<std::vector<std::uint8_t>()> encode;
    const char* hex;
  };
  const auto request = [](pbproto::HeroRequestType type, std::optional<std::int32_t> param1) {
    // Captures by value, because the returned function runs in the loop at the end, after the
    // arguments of request() are gone.
    return [type, param1] {
      pbproto::HeroRequest r;
      r.reqType = type;
      r.heroUid = "h1";
      // Set only when given, since presence matters: a 0 adds 18 00 to the expected bytes, while
      // nullopt adds nothing.
      if (param1) r.Setparam1(*param1);
      return pbproto::Encode(r);
    };
  };
  using T = pbproto::HeroRequestType;
  const Case cases[] = {
      {"a new hero request levels up", [] { return pbproto::Encode(pbproto::HeroRequest()); }, "08 01 12 00"},
      {"a grade-up has no param1", request(T::HeroReqGradeUp, std::nullopt), "08 02 12 02 68 31"},
      {"a level-up of 0 levels keeps it", request(T::HeroReqLevelUp, 0), "08 01 12 02 68 31 18 00"},
      {"a reset without the option", request(T::HeroReqStarReset, 0), "08 05 12 02 68 31 18 00"},
      {"an altar placement", request(T::HeroReqAltarSet, 3), "08 07 12 02 68 31 18 03"},
      {"a new seat request moves the hero alone", [] { return pbproto::Encode(pbproto::HeroSeatSetRequest()); },
       "0A 00 10 00 18 01"},
      {"a single star-up to the next star",
       [] {
         pbproto::HeroStarUpRequest r;
         pbproto::HeroStarUpParam& p = r.HeroParamList.emplace_back();
         p.heroUid = "h";
         p.SettargetStar(4);
         // Set explicitly to 0 so that it counts as present and is written.
         p.SettargetSubStar(0);
         return pbproto::Encode(r);
       },
       "0A 07 0A 01 68 28 04 30 00 10 00"},
      {"a batch with two cells of one card",
       [] {
         pbproto::HeroStarUpRequest r;
         r.IsBatch = true;
         pbproto::CardStarUpParam& c = r.CardParamList.emplace_back();
         c.cardUid = "c1";
         c.composeNum = 2;
         return pbproto::Encode(r);
       },
       "10 01 1A 06 0A 02 63 31 10 02"},
      {"handbook rewards of two heroes",
       [] {
         pbproto::HeroHandbookAwardRequest r;
         // Each id is expected behind its own 08, so the list is not packed: 1001 is written as E9
         // 07 and 1002 as EA 07.
         r.heroIDList = {1001, 1002};
         return pbproto::Encode(r);
       },
       "08 E9 07 08 EA 07"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToHex(c.encode()), c.hex) << c.what;
}

}  // namespace
