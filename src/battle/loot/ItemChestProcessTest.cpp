// The lucky chest's sequence on the frame loop and the skill cards it throws.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/loot/InstallLoot.h"
#include "battle/loot/ItemChestProcess.h"
#include "battle/loot/ProcessScreenServices.h"
#include "battle/skill/SkillCard.h"
#include "battle/skill/SkillLuckyHelper.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/PlayerSystems.h"
#include "battle/units/UnitServices.h"
#include "platform/engine/testing/TestPlayer.h"

namespace battle {
namespace {

// Both ids get their rows in the fixture; the card's id also goes into SkillCardNpcId, which tells
// the chest what to throw.
constexpr std::int32_t kChestNpc = 8100;
constexpr std::int32_t kCardNpc = 8200;

// A chest model that keeps the animations it was told to play.
class ChestTestView final : public IModelObject, public IUnitModelView {
 public:
  const std::string& Res() const override { return res_; }
  std::int32_t ID() const override { return 1; }
  std::int32_t Tag() const override { return 0; }
  void SetTag(std::int32_t) override {}
  IModelObjectFactory* Factory() const override { return nullptr; }
  void SetPosition(platform::Vector3) override {}
  void SetScale(platform::Vector3) override {}
  void SetRotationZ(float) override {}
  void SetVisible(bool) override {}
  bool HasSpriteBody() const override { return true; }
  bool HasAction(std::string_view) const override { return true; }
  void PlayAnim(std::string_view name, bool, AniMode mode) override {
    // The mark separates forced from unforced plays, so "open!" in a check means the opening was
    // forced.
    anims.push_back(std::string(name) + (mode == AniMode::Force ? "!" : ""));
  }
  void SetFlipX(bool) override {}
  void PlayHit(std::int32_t, std::string_view) override {}
  void SetActiveID(std::int32_t) override {}
  float Duration() const override { return 0; }
  std::vector<std::string> anims;

 private:
  std::string res_ = "chest";
};

// Hands out the scripted cards one at a time, whatever was applied.
class ChestTestSimulation final : public ISkillBuildSimulation {
 public:
  // Holds a pointer to the fixture's queue, not a copy, so simulations made for later rolls go on
  // where the last one stopped and a test can refill it.
  explicit ChestTestSimulation(std::vector<SkillCard>* queue) : queue_(queue) {}
  std::vector<SkillCard> BuildAllSlotCards(bool) override {
    if (queue_->empty()) return {};
    // Offers the front card without removing it; ApplyCard takes it off, and so the next build
    // offers the next card. An empty queue offers nothing.
    return {queue_->front()};
  }
  void ApplyCard(BattleWorld&, const SkillCard&) override { queue_->erase(queue_->begin()); }

 private:
  std::vector<SkillCard>* queue_;
};

// The card window: it records what it shows and closes when the test says so.
class ChestTestDialog final : public ISkillBuildBoxDialog {
 public:
  void Assign(BattleWorld&, const std::vector<SkillCard>& shown) override {
    // Throws before storing the cards, as a window that breaks halfway through its set-up would.
    if (throwOnAssign) throw std::runtime_error("the window broke");
    cards = shown;
  }
  bool IsClosed() const override { return closed; }
  std::vector<SkillCard> cards;
  bool closed = false;
  bool throwOnAssign = false;
};

// Just the skill id and the hero differ between the cards of these tests; the other values are
// fixed.
SkillCard ChestTestCard(std::int32_t id, std::int32_t heroId) { return SkillCard(id, SkillCardSource::Add, 0, 1, 5, heroId, 0); }

class ItemChestProcessTest : public ::testing::Test {
 protected:
  // Leaves the world unbuilt, so that a test can still change parameters before calling Build.
  ItemChestProcessTest() {
    config::Npc chest;
    chest.ID = kChestNpc;
    chest.TagList = {config::UnitTag::Collection, config::UnitTag::Chest};
    chest.Canvas = "ItemChestProcess";
    // With three cards the sequence takes 0.5 + 3 * 0.2 + 0.3 = 1.4 seconds without a window. The
    // param names no sound, which leaves room for the chest's paramSFX.
    chest.CanvasParam = R"({"delay": 0.5, "interval": 0.2, "closeDelay": 0.3})";
    chest.Mass = 2.9995f;
    config::Npc card;
    card.ID = kCardNpc;
    card.TagList = {config::UnitTag::Collection, config::UnitTag::SkillCard};
    card.Canvas = "ItemSkillCardProcess";
    builder_.Tables().Add(chest).Add(card);
    builder_.Processes(ProcessRegistry::Installed());
    builder_.Parameters([](BattleClientParameters& p) {
      p.SkillCardNpcId = kCardNpc;
      p.LuckyChestShowCount = 6;
    });
    builder_.Hooks([this](BattleHooks& hooks) {
      hooks.AddOrUpgradeSkill = [this](BattleWorld&, Actor& owner, std::int32_t id, std::int32_t level, bool init) {
        // Writes a call as "uid:skill@level", for example "7:500@3" for hero unit 7, and adds "
        // init" if the flag is set.
        added.push_back(std::to_string(owner.uid.value) + ":" + std::to_string(id) + "@" + std::to_string(level) +
                        (init ? " init" : ""));
      };
    });
    // The factory is shared by the whole program, so it is kept here and put back by the
    // destructor; the one set below points into this fixture and must not outlive it.
    savedSimulation_ = SkillLuckyHelper::Simulation();
    SkillLuckyHelper::Simulation() = [this](BattleWorld&) { return std::make_unique<ChestTestSimulation>(&queue); };
    // Fills the scoped services, through which DropChest later reaches SetChestOnGround.
    InstallLootServices(*units_.operator->());
    AutoBattleData::IsOn = false;
  }
  ~ItemChestProcessTest() override {
    SkillLuckyHelper::Simulation() = savedSimulation_;
    AutoBattleData::IsOn = false;
  }

  void Build() {
    // Assigning the harness drops the previous world, so references and uids from before a Build
    // are no longer of use.
    h_ = builder_.Build();
    h_.world->skillBuildData = std::make_shared<SkillBuildDataBase>();
  }
  BattleWorld& World() { return *h_.world; }
  // A chest lying at rest at (2, 5) with its test model; answers its uid.
  UID DropChest(float mass = 2.9995f) {
    const UID uid = NpcHelper::CreateCollection(World().collectionList, World(), kChestNpc, {2, 5, 0});
    NpcEntity& chest = World().GetEntity<NpcEntity>(uid);
    // Overrides the row's mass, from which OnUpdate works out the lucky count.
    chest.actor.body.mass = mass;
    chest.paramSFX = "sfx_chest";
    chest.actor.model.SetObj(view_);
    // Stands in for the collect system, which reports a chest at rest; without this OnUpdate
    // returns early.
    UnitServices::Installed().SetChestOnGround(World(), chest);
    return uid;
  }
  NpcEntity& Chest(UID uid) { return World().GetEntity<NpcEntity>(uid); }
  void RunFor(double seconds) {
    // The slack keeps rounding in the summed steps from adding a frame: 0.1 seconds is two steps.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) player_.Step(0.05);
  }
  // The pointers lead into collectionList, so they are good only until that list changes.
  std::vector<const NpcEntity*> Cards() {
    std::vector<const NpcEntity*> cards;
    for (int i = 0; i < World().collectionList.Count(); ++i) {
      if (World().collectionList.Ref(i).npcId == kCardNpc) cards.push_back(&World().collectionList.Ref(i));
    }
    return cards;
  }

  // As the first member it is destroyed last, after the world whose sequences wait on its frames.
  platform::TestPlayer player_;
  ScopedUnitServices units_;
  ScopedProcessScreenServices screens_;
  testkit::BattleWorldBuilder builder_;
  testkit::BattleHarness h_;
  std::shared_ptr<ChestTestView> view_ = std::make_shared<ChestTestView>();
  std::vector<SkillCard> queue = {ChestTestCard(501, 81), ChestTestCard(502, 92), ChestTestCard(503, 81)};
  std::vector<std::string> added;

 private:
  SkillLuckyHelper::MakeSimulation savedSimulation_;
};

TEST_F(ItemChestProcessTest, AChestAtRestOpensOnceAndThrowsItsCardsWithoutAWindowWhenSkippedOrAuto) {
  struct Case {
    const char* name;
    bool autoBattle;
    bool skipWindow;
  };
  // Either reason alone must keep the window shut, so each case switches on one of them.
  for (const Case c : {Case{"auto battle", true, false}, Case{"window skipped today", false, true}}) {
    SCOPED_TRACE(c.name);
    // The first case's roll has used up the queue.
    queue = {ChestTestCard(501, 81), ChestTestCard(502, 92), ChestTestCard(503, 81)};
    view_->anims.clear();
    AutoBattleData::IsOn = c.autoBattle;
    bool asked = false;
    screens_->NeedShowBox = [&](BattleWorld&) { return c.skipWindow; };
    // Would record a request for the window; `asked` has to stay false in both cases.
    screens_->OpenSkillBuildBoxDialog = [&](BattleWorld&) -> platform::Task<std::shared_ptr<ISkillBuildBoxDialog>> {
      asked = true;
      co_return nullptr;
    };
    Build();
    const UID uid = DropChest();
    NpcEntity& chest = Chest(uid);
    // The test calls the update itself, as no system runs in this world.
    chest.process->OnUpdate(chest, 0.05f);
    chest.process->OnUpdate(chest, 0.05f);  // opened already: nothing more
    auto* bb = static_cast<ItemChestBlackBoard*>(chest.processBlackboard.get());
    EXPECT_TRUE(bb->IsOpend);
    EXPECT_EQ(bb->UID, uid.value);
    EXPECT_EQ(static_cast<const ItemChestData&>(*chest.processConfig).sound, "sfx_chest")
        << "the row left the sound empty: the chest's own fills it";
    player_.Step(0.05);
    EXPECT_EQ(view_->anims, std::vector<std::string>{"open!"});
    ASSERT_EQ(World().cacheCards->size(), 3u) << "mass 2.9995 gives a lucky count of 3";
    EXPECT_TRUE(Cards().empty()) << "cards come after the opening's delay";

    // Passes the opening's delay of 0.5, the point where a window would have been asked for.
    RunFor(0.55);
    EXPECT_FALSE(asked);
    EXPECT_EQ(World().pauseCount, 0);
    // Elapsed time is now 0.05 + 0.55 + 0.5 = 1.1 seconds, which equals the delay of 0.5 and three
    // intervals of 0.2, so the die animation has begun.
    RunFor(0.5);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    // Cards are thrown in the order of the roll, so the second unit carries the second card of the
    // queue.
    EXPECT_EQ(cards[1]->bbValue3, 92);
    EXPECT_EQ(cards[1]->bbValue4, 502);
    EXPECT_EQ(cards[0]->actor.body.pos, platform::Vector3(2, 5, 0));
    EXPECT_EQ(h_.audio->sounds.size(), 3u);
    EXPECT_EQ(view_->anims.back(), "die!");
    EXPECT_FALSE(Chest(uid).actor.status.IsDead());
    // Outlasts the closeDelay of 0.3, after which Close marks the chest Dead.
    RunFor(0.35);
    EXPECT_TRUE(Chest(uid).actor.status.IsDead()) << "closed: the collect system removes it";
    EXPECT_FALSE(SkillLuckyHelper::Result(World()).isOpening) << "the next chest may roll";
  }
}

TEST_F(ItemChestProcessTest, TheLuckyCountIsTheMassRoundedDownAfterATinyNudge) {
  struct Case {
    float mass;
    std::size_t cards;  // the roll always draws at least one card
  };
  AutoBattleData::IsOn = true;
  // With the 0.001 added, 2.9995 gives 3, 2.998 gives 2 and 1.0 gives 1; 0.0 gives a count of 0
  // and still draws one card.
  for (const Case c : {Case{2.9995f, 3}, Case{2.998f, 2}, Case{0.0f, 1}, Case{1.0f, 1}}) {
    SCOPED_TRACE(c.mass);
    // Four cards are more than the highest count here, so the size of the roll is set by the mass
    // and not by an empty queue.
    queue = {ChestTestCard(501, 81), ChestTestCard(502, 81), ChestTestCard(503, 81), ChestTestCard(504, 81)};
    Build();
    NpcEntity& chest = Chest(DropChest(c.mass));
    chest.process->OnUpdate(chest, 0.05f);
    player_.Step(0.05);
    EXPECT_EQ(World().cacheCards->size(), c.cards);
    // Longer than the 1.4 seconds of a three-card chest, so the sequence is over before the next
    // case rebuilds the world.
    RunFor(2);
  }
}

TEST_F(ItemChestProcessTest, TheWindowPausesTheBattleUntilClosedAndAFailingWindowStillReleasesThePause) {
  auto dialog = std::make_shared<ChestTestDialog>();
  int opened = 0;
  // Captures `dialog` by reference, so the second part can swap in a window that throws without
  // setting the callback again.
  screens_->OpenSkillBuildBoxDialog = [&](BattleWorld&) -> platform::Task<std::shared_ptr<ISkillBuildBoxDialog>> {
    ++opened;
    co_return dialog;
  };
  Build();
  const UID uid = DropChest();
  World().Pause();  // another screen holds the battle: the window waits for it
  NpcEntity& chest = Chest(uid);
  chest.process->OnUpdate(chest, 0.05f);
  // The opening's delay of 0.5 is long over, so the pause taken above is what holds the window
  // back.
  RunFor(1.0);
  EXPECT_EQ(opened, 0);
  World().Resume();
  RunFor(0.1);
  ASSERT_EQ(opened, 1);
  // The other screen has resumed, so the one pause left is the window's own.
  EXPECT_EQ(World().pauseCount, 1) << "the window holds the battle";
  EXPECT_EQ(dialog->cards.size(), 3u);
  RunFor(1.0);
  EXPECT_TRUE(Cards().empty()) << "no card while the window is open";
  dialog->closed = true;
  // The sequence checks IsClosed once a frame, so it notices the close within these two.
  RunFor(0.1);
  EXPECT_EQ(World().pauseCount, 0);
  // Three intervals and the closeDelay take 0.9 seconds, so the chest has finished by then.
  RunFor(1.5);
  EXPECT_EQ(Cards().size(), 3u);
  EXPECT_TRUE(Chest(uid).actor.status.IsDead());

  // The window throws as it is given the cards: the sequence ends there,
  // leaving the chest open, but the battle goes on.
  queue = {ChestTestCard(501, 81)};
  dialog = std::make_shared<ChestTestDialog>();
  dialog->throwOnAssign = true;
  Build();
  const UID second = DropChest();
  Chest(second).process->OnUpdate(Chest(second), 0.05f);
  RunFor(1.0);
  EXPECT_EQ(World().pauseCount, 0);
  EXPECT_TRUE(Cards().empty());
  // More than the rest of the sequence would need, so a chest that is still alive shows that Close
  // was not reached.
  RunFor(2.0);
  EXPECT_FALSE(Chest(second).actor.status.IsDead());

  // A window that does not open lets the cards come at once.
  queue = {ChestTestCard(501, 81)};
  screens_->OpenSkillBuildBoxDialog = [](BattleWorld&) -> platform::Task<std::shared_ptr<ISkillBuildBoxDialog>> {
    co_return nullptr;
  };
  Build();
  const UID third = DropChest();
  Chest(third).process->OnUpdate(Chest(third), 0.05f);
  // Covers the delay of 0.5 and no long wait after it: the card has to follow as soon as the
  // window fails to open.
  RunFor(0.7);
  EXPECT_EQ(World().pauseCount, 0);
  EXPECT_EQ(Cards().size(), 1u);
}

TEST_F(ItemChestProcessTest, AChestNotAtRestOrWithoutItsBoardStaysShutAndABattleEndingMidwayIsLeftAlone) {
  AutoBattleData::IsOn = true;
  Build();
  // Made without DropChest, so IsOnGround keeps its default of false.
  const UID uid = NpcHelper::CreateCollection(World().collectionList, World(), kChestNpc, {0, 0, 0});
  NpcEntity& chest = Chest(uid);
  chest.process->OnUpdate(chest, 0.05f);
  EXPECT_FALSE(static_cast<ItemChestBlackBoard*>(chest.processBlackboard.get())->IsOpend) << "not on the ground yet";
  // Without a blackboard both the service and OnUpdate get null from their casts and must leave
  // the chest alone.
  chest.processBlackboard.reset();
  UnitServices::Installed().SetChestOnGround(World(), chest);  // a data error: skipped
  chest.process->OnUpdate(chest, 0.05f);
  RunFor(2);
  EXPECT_TRUE(Cards().empty());

  // The battle goes while a chest is between its steps: nothing runs on.
  Build();
  NpcEntity& opening = Chest(DropChest());
  opening.process->OnUpdate(opening, 0.05f);
  // Past the delay of 0.5 and within the interval after the first card, so a wait is pending when
  // the world goes.
  RunFor(0.6);
  h_.world.reset();
  // No value is left to check: the test passes if the pending wait ends without using the
  // destroyed world.
  RunFor(2);
}

TEST_F(ItemChestProcessTest, APickedCardGivesItsHeroTheSkillOneLevelUpAndLeavesTheWaitingCards) {
  Build();
  const UID hero = testkit::AddHero(World(), 0, 81);
  testkit::AddSkills(World().heroList.Ref(0).actor, 2, 500);
  // Gives the held skill level 2, from which a pick-up must ask for level 3.
  World().heroList.Ref(0).actor.skilList->Ref(0).level = 2;
  // The pair to remove, skill 500 for hero 81, stands at both ends. Between them are a card with
  // the same skill and one with the same hero, so a match on a single field would erase too much.
  World().cacheCards = std::make_shared<std::vector<SkillCard>>(
      std::vector<SkillCard>{ChestTestCard(500, 81), ChestTestCard(500, 92), ChestTestCard(501, 81), ChestTestCard(500, 81)});
  struct Case {
    std::int32_t heroId;
    std::int32_t skillId;
    const char* added;  // empty: nothing happens
  };
  const std::string owner = std::to_string(hero.value) + ":";
  // In order: a held skill goes from 2 to 3, an unknown one starts at 1, hero 92 is not on the
  // wall, and a skill or hero id of 0 is refused.
  for (const Case c : {Case{81, 500, "500@3"}, Case{81, 777, "777@1"}, Case{92, 500, ""}, Case{81, 0, ""}, Case{0, 500, ""}}) {
    SCOPED_TRACE(std::to_string(c.heroId) + "/" + std::to_string(c.skillId));
    added.clear();
    const UID uid = NpcHelper::CreateCollection(World().collectionList, World(), kCardNpc, {0, 0, 0});
    NpcEntity& card = World().GetEntity<NpcEntity>(uid);
    card.bbValue3 = c.heroId;
    card.bbValue4 = c.skillId;
    // Called directly in place of a pick-up, so the unit itself stays in the collection list.
    card.process->OnDestroy(card);
    if (*c.added) {
      EXPECT_EQ(added, std::vector<std::string>{owner + c.added});
    } else {
      EXPECT_TRUE(added.empty());
    }
  }
  // The 500@3 case removed both copies in one go; the other cases match nothing in the list or
  // return before reaching it.
  ASSERT_EQ(World().cacheCards->size(), 2u) << "both cards of skill 500 for hero 81 are gone";
  EXPECT_EQ((*World().cacheCards)[0].heroId, 92);
  EXPECT_EQ((*World().cacheCards)[1].ID, 501);
}

TEST_F(ItemChestProcessTest, ThroughTheCollectSystemAChestAtRestEndsAsSkillsOfTheHeroesOnTheWall) {
  builder_.Parameters([](BattleClientParameters& p) {
    p.SkillCardNpcId = kCardNpc;
    p.DefaultPickupRange = 1;
    p.CollectionSpeedUp = 40;
  });
  AutoBattleData::IsOn = true;
  Build();
  const UID hero = testkit::AddHero(World(), 0, 81);
  // Not put at rest by hand: here the collect system has to find the chest on the ground and
  // report it.
  NpcEntity& chest = Chest(NpcHelper::CreateCollection(World().collectionList, World(), kChestNpc, {2, 5, 0}));
  chest.actor.model.SetObj(view_);
  PlayerCollectSystem collect(World());
  // A hundred frames are 5 seconds, against 1.4 for the chest's own sequence, which leaves time
  // for the cards to be collected.
  for (int frame = 0; frame < 100; ++frame) {
    player_.Step(0.05);
    collect.OnUpdate(0.05f);
  }
  EXPECT_EQ(World().collectionList.Count(), 0) << "the chest died and every card was picked up";
  const std::string owner = std::to_string(hero.value) + ":";
  EXPECT_EQ(added, (std::vector<std::string>{owner + "501@1", owner + "503@1"}))
      << "hero 92 is not on the wall: its card gives nothing";
  ASSERT_EQ(World().cacheCards->size(), 1u);
  // A pick-up without its hero returns before the cache is searched, so this card stays while the
  // two for hero 81 are gone.
  EXPECT_EQ((*World().cacheCards)[0].heroId, 92);
}

}  // namespace
}  // namespace battle
