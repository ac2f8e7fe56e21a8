// The automatic node handlers and the war preparation screen on the activity test bed against
// the local game server: which handler the registry builds, what each handler answers, tips and
// sends (a beaten monster passed, a treasure tip, a buff to the strongest or weakest, a chest
// slot taken or none left), and the screen's switches before and after the purchase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/nodepath/PrepareForTheWar.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "config/ActivityAQiuPrepareForTheWarTable.h"
#include "core/testing/LogCapture.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace activity {
namespace prepare_for_the_war_test {

using Bed = NodePathTestBed;
using Switch = pbproto::AQiuSwitchType;
using Req = pbproto::ActivityNodeReqType;

// Gtest builds a new fixture, and so a new bed_, for each test. SaveAQiuHelper's statics are not
// part of it, so the monster and buff tests assign isBoss and HeroId themselves before the call
// that depends on them.
class PrepareForTheWarTest : public ::testing::Test {
 protected:
  NodePathTestBed bed_;
  SaveAQiuData& Data() { return bed_.Data(); }
  // The id must be in the season's table, since the pointer from Get is dereferenced directly. The
  // tests use 1 for the monster, 2 for the treasure, 3 and 4 for the add and reduce buffs, and 5
  // for the chest.
  const AQiuPrepareRow& Row(std::int32_t id) { return *bed_.Season()->ActivityAQiuPrepareForTheWarTable()->Get(id); }
  std::unique_ptr<IPrepareForTheWarData> Handler(std::int32_t id) { return PrepareForTheWarRegistry::Create(Row(id)); }
  // The list grows over a whole test and is not reset by reading it: the chest test counts 2
  // requests, then 3.
  std::vector<pbproto::ActivitySaveAQiuNodeRequest> NodeRequests() {
    return bed_.Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest");
  }
  // Step 2, Col 1 and monster 7 match the node the monster test puts on the path; a leftLife of 0
  // means beaten. A failed ASSERT in a void helper marks the test failed but only leaves the
  // helper, so the test body goes on.
  void Monster(std::int64_t leftLife) {
    ASSERT_TRUE(
        bed_.Deliver("MonsterNotify",
                     R"({"Step": 2, "Col": 1, "MonsterID": 7, "MaxLife": 100, "AttackInfo": [], "RankInfo": [], "LeftLife": )" +
                         std::to_string(leftLife) + "}"));
  }
  // Hero 102 carries buff 11, which lifts its force from 500 to 600. It stays the weakest either
  // way, so it is the recorded force of 600, not the choice of hero, that shows buffs are counted.
  void Heroes() {
    ASSERT_TRUE(bed_.Deliver("ActivitySaveAQiuHeroNotify", R"({"TplID": 23, "SetHeroID": 0, "IsInit": true,
        "infoList": [{"HeroID": 101, "Force": 1000, "BattleTimes": 0, "HeroUid": "a"}, {"HeroID": 102, "Force": 500, "BattleTimes": 0, "HeroUid": "b"},
                     {"HeroID": 103, "Force": 700, "BattleTimes": 0, "HeroUid": "c"}],
        "buffList": [{"ID": 11, "HeroID": 102}]})"));
  }
  // The candidates are raw JSON objects placed inside the array, so an empty string gives an offer
  // with nobody in it.
  void Offer(std::int32_t buffId, const std::string& candidates) {
    ASSERT_TRUE(bed_.Deliver("SaveAQiuBuffNotify", R"({"TplID": 23, "Step": 2, "Col": 2, "BuffID": )" + std::to_string(buffId) +
                                                       R"(, "InfoList": [)" + candidates + "]}"));
  }
};

TEST_F(PrepareForTheWarTest, TheRegistryBuildsOnlyTheFourHandlers) {
  struct Case {
    std::string className;
    bool built;
  };
  for (const Case& c : std::vector<Case>{{"AQiuMonster", true},
                                         {"AQiuBox", true},
                                         {"AQiuBuff", true},
                                         {"AQiuChest", true},
                                         {"PrepareForTheWarDialog", false},
                                         {"../AQiuBox", false},
                                         {"", false}}) {
    // A copy is changed, so the table's own row keeps its class name for the later cases.
    AQiuPrepareRow row = Row(1);
    row.ClassName = c.className;
    // Declared inside the loop so that an error line from one case cannot satisfy the check of the
    // next.
    core::LogCapture log;
    std::unique_ptr<IPrepareForTheWarData> h = PrepareForTheWarRegistry::Create(row);
    EXPECT_EQ(h != nullptr, c.built) << c.className;
    if (h) {
      EXPECT_EQ(h->Config().ClassName, c.className);
    }
    // Compared in both directions: a refused name must log the error, and a built one must not.
    EXPECT_EQ(log.Contains(platform::LogType::Error, "no handler class"), !c.built) << c.className;
  }
}

// The cases differ from the last one in one condition each: purchase, life left, or being the
// boss. The switch is on in all four, so a refusal cannot come from it.
TEST_F(PrepareForTheWarTest, ABeatenMonsterIsPassedWithATipAndAnAliveOneIsNot) {
  bed_.Path(2, 1, 20, false, true, Bed::Node(2, 1, 1, 7));
  struct Case {
    const char* name;
    bool vip;
    std::int64_t leftLife;
    bool boss, handled;
  };
  for (const Case& c : std::vector<Case>{{"not bought", false, 0, false, false},
                                         {"alive", true, 40, false, false},
                                         {"the boss", true, 0, true, false},
                                         {"beaten", true, 0, false, true}}) {
    bed_.Activity(c.vip, {Switch::AQiuSwitchMonster});
    Monster(c.leftLife);
    // Assigned on each pass because it is static: left alone, the true of the boss case would
    // carry over into the beaten case.
    SaveAQiuHelper::isBoss = c.boss;
    EXPECT_EQ(Handler(1)->Execute(ActParam(Bed::kSeason)), c.handled) << c.name;
  }
  // Checked after the loop, so exactly one tip and one request also prove that the three refused
  // cases showed and sent nothing.
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"SaveAQiuBossDie"});
  const auto sent = NodeRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ReqType, Req::ActivityNodeReqContinue);
  EXPECT_EQ(sent[0].Step, 2);
  EXPECT_EQ(sent[0].Col, 1);
}

// Purchase and switch are both in place, but no MonsterNotify has been delivered, so the handler
// must decline rather than count the monster as beaten.
TEST_F(PrepareForTheWarTest, AMonsterWithoutDetailIsNotHandled) {
  bed_.Activity(true, {Switch::AQiuSwitchMonster});
  EXPECT_FALSE(Handler(1)->Execute(ActParam(Bed::kSeason)));
}

TEST_F(PrepareForTheWarTest, ATreasureOnlyTipsWhenItsSwitchIsOn) {
  bed_.Activity(true, {});
  EXPECT_FALSE(Handler(2)->Execute(ActParam(Bed::kSeason)));
  bed_.Activity(true, {Switch::AQiuSwitchBox});
  EXPECT_TRUE(Handler(2)->Execute(ActParam(Bed::kSeason)));
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"SaveAQiuBox"});
  // Handled here means only that the tip replaces the screen; nothing goes to the server.
  EXPECT_TRUE(NodeRequests().empty());
}

TEST_F(PrepareForTheWarTest, AnAddBuffGoesToTheStrongestAndAReduceToTheWeakest) {
  bed_.Path(2, 2, 20, false, true, Bed::Node(2, 2, 2));
  Heroes();  // forces with buffs: 101 1000, 102 600, 103 700
  // Hero 101 stands second in the list, at position 1, with Index 2. Expecting 2 in the request
  // therefore tells the candidate's Index apart from its zero-based position and from its hero id.
  const std::string three = R"({"Index": 1, "HeroID": 102}, {"Index": 2, "HeroID": 101}, {"Index": 3, "HeroID": 103})";
  struct Case {
    const char* name;
    std::int32_t buff;
    std::int32_t handler;
    std::vector<Switch> on;
    std::int32_t index, hero;
    std::int64_t oldForce;
  };
  for (const Case& c : std::vector<Case>{{"add, the strongest", 11, 3, {Switch::AQiuSwitchBuff1}, 2, 101, 1000},
                                         {"reduce, the weakest", 12, 4, {Switch::AQiuSwitchBuff2}, 1, 102, 600}}) {
    bed_.Activity(true, c.on);
    Offer(c.buff, three);
    // Cleared so that the hero stored by the previous case cannot pass for this one's result.
    SaveAQiuHelper::HeroId = 0;
    ASSERT_TRUE(Handler(c.handler)->Execute(ActParam(Bed::kSeason))) << c.name;
    // The request is not expected within Execute itself, so frames are run before it is looked
    // for.
    bed_.Loop().StepFrames(2);
    EXPECT_EQ(SaveAQiuHelper::HeroId, c.hero) << c.name;
    EXPECT_EQ(SaveAQiuHelper::OldForce, c.oldForce) << c.name;
    const auto sent = NodeRequests();
    ASSERT_FALSE(sent.empty());
    // The first case's request is still in the list during the second case, so only the last entry
    // belongs to this one.
    EXPECT_EQ(sent.back().ReqType, Req::ActivityNodeReqSelect) << c.name;
    EXPECT_EQ(sent.back().Select(), c.index) << c.name;
  }
}

TEST_F(PrepareForTheWarTest, ABuffWithoutItsSwitchOrWithoutCandidatesOpensTheChoice) {
  Heroes();
  bed_.Activity(true, {Switch::AQiuSwitchBuff2});
  Offer(11, R"({"Index": 1, "HeroID": 102})");
  EXPECT_FALSE(Handler(3)->Execute(ActParam(Bed::kSeason))) << "an add buff wants the first buff switch";
  bed_.Activity(true, {Switch::AQiuSwitchBuff1});
  Offer(11, "");
  EXPECT_FALSE(Handler(3)->Execute(ActParam(Bed::kSeason))) << "nobody to give it to";
  // The first buff switch is still on and there is a candidate, so the missing row for buff 99 is
  // the only reason left to decline.
  Offer(99, R"({"Index": 1, "HeroID": 102})");
  EXPECT_FALSE(Handler(3)->Execute(ActParam(Bed::kSeason))) << "a buff without a row";
  // A request could still be waiting for a later frame, so the loop runs before the list is
  // expected to be empty.
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(NodeRequests().empty());
}

TEST_F(PrepareForTheWarTest, AChestTakesTheFreeSlotOrLeavesWhenNoneIsLeft) {
  bed_.Boss(100);
  bed_.Path(2, 1, 40, false, true, Bed::Node(2, 1, 4));
  bed_.Activity(true, {Switch::AQiuSwitchChest});
  auto chests = [&](const std::string& slots) {
    ASSERT_TRUE(bed_.Deliver(
        "AQiuChestNotify",
        R"({"TplID": 23, "Step": 2, "Col": 1, "TotalNum": 2, "IsInit": true, "GroupId": 1, "infoList": [)" + slots + "]}"));
  };
  // Slot 1 of 2 is taken, which leaves slot 2 as the lowest free one and as the value expected in
  // Select below.
  chests(R"({"Pid": "1002", "Slot": 1, "ChestID": 9, "Name": "Bob"})");
  EXPECT_TRUE(Handler(5)->Execute(ActParam(Bed::kSeason)));
  EXPECT_TRUE(bed_.Bed().Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest").empty())
      << "sent on the next frame";
  bed_.Loop().StepFrames(2);
  auto sent = NodeRequests();
  // The order matters: the chest is opened at the node first, and only then does the continue
  // request leave it.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].ReqType, Req::ActivityNodeReqOpenChest);
  EXPECT_EQ(sent[0].Select(), 2);
  EXPECT_EQ(sent[1].ReqType, Req::ActivityNodeReqContinue);

  // With both slots taken there is nothing to open, so the total grows by one, from 2 to 3: the
  // continue alone, along with the tip.
  chests(R"({"Pid": "1002", "Slot": 1, "ChestID": 9, "Name": "Bob"}, {"Pid": "1003", "Slot": 2, "ChestID": 9, "Name": "Cy"})");
  EXPECT_TRUE(Handler(5)->Execute(ActParam(Bed::kSeason)));
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"ChestNoAward"});
  sent = NodeRequests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2].ReqType, Req::ActivityNodeReqContinue);

  bed_.Path(10, 1, 100, false, true, Bed::Node(10, 1, 4));
  EXPECT_FALSE(Handler(5)->Execute(ActParam(Bed::kSeason))) << "at the boss the chest screen opens";
}

TEST(PrepareForTheWarPriceTest, ThePriceKeepsItsCents) {
  struct Case {
    std::int32_t price;
    const char* text;
  };
  // Trailing zeros are dropped and a leading one is kept: 650 becomes 6.5, 3000 loses its decimals
  // altogether, and 5 becomes 0.05.
  for (const Case& c : std::vector<Case>{{3000, "￥30"}, {699, "￥6.99"}, {650, "￥6.5"}, {5, "￥0.05"}, {0, "￥0"}}) {
    EXPECT_EQ(PrepareForTheWarPriceText(c.price), c.text) << c.price;
  }
}

TEST_F(PrepareForTheWarTest, TheScreenShowsTheSwitchesAndTurnsThemAtTheServer) {
  // The monster switch is on at the server but nothing is bought, so the loop below shows that the
  // purchase outranks the stored switch.
  bed_.Activity(false, {Switch::AQiuSwitchMonster});
  auto screen = bed_.Open<PrepareForTheWarDialog>("PrepareForTheWarDialog");
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->_list->NumItems(), 5);
  // Looks the button up again on each call, so a redraw between two checks cannot leave an old
  // pointer in use. The result is null when the row or its switchBtn is absent.
  auto button = [&](int i) {
    auto* row = dynamic_cast<platform::GComponent*>(screen->_list->GetChildAt(i));
    return row ? dynamic_cast<platform::GButton*>(row->GetChild("switchBtn")) : nullptr;
  };
  EXPECT_EQ(screen->_state->SelectedIndex(), 0);
  EXPECT_TRUE(screen->_PayBtn->Visible());
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(button(i));
    EXPECT_FALSE(button(i)->Selected()) << "off before the purchase";
    EXPECT_FALSE(button(i)->Touchable()) << "disabled before the purchase";
  }
  // The purchase arrives as a new activity push: the screen shows the switches.
  bed_.Activity(true, {Switch::AQiuSwitchMonster});
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(screen->_state->SelectedIndex(), 1);
  EXPECT_FALSE(screen->_PayBtn->Visible());
  EXPECT_TRUE(button(0)->Selected());
  EXPECT_TRUE(button(0)->Touchable());
  EXPECT_FALSE(button(1)->Selected());
  // The button is put in its new state before the tap, and the request is then expected to carry
  // that state as IsOpen.
  button(1)->SetSelected(true);
  Bed::Tap(button(1));
  const auto sent = bed_.Sent<pbproto::SaveAQiuSwitchRequest>("SaveAQiuSwitchRequest");
  ASSERT_EQ(sent.size(), 1u);
  // Only the tapped switch is sent, not the whole list, although the monster switch is on as well.
  ASSERT_EQ(sent[0].SwitchList.size(), 1u);
  EXPECT_EQ(sent[0].SwitchList[0].type, Switch::AQiuSwitchBox);
  EXPECT_TRUE(sent[0].SwitchList[0].IsOpen);
}

}  // namespace prepare_for_the_war_test
}  // namespace activity
