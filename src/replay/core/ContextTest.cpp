// Contexts, entities and components: numbering, activation, destruction,
// pooling and the misuse reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "replay/core/Context.h"

namespace {

class Health : public replay::Component {
 public:
  int Value = 0;
  void Clear() override { Value = 0; }
};

class Name : public replay::Component {
 public:
  std::string Text;
  void Clear() override { Text.clear(); }
};

// Implemented by both Unit and Wall, so one type group of this interface can hold entities of
// either class.
class IHasHealth : public virtual replay::IEntity {
 public:
  virtual Health& GetHealth() = 0;
};

class Unit : public replay::Entity, public IHasHealth {
 public:
  Health health;
  Name name;
  Health& GetHealth() override { return health; }

 protected:
  // The order fixes the component indexes: health is 0 and name is 1.
  std::vector<replay::IComponent*> InitComponents() override { return {&health, &name}; }
};

class Wall : public replay::Entity, public IHasHealth {
 public:
  Health health;
  int Height = 0;
  Health& GetHealth() override { return health; }
  void Clear() override {
    // Clears the components; without this call a pooled Wall would come back with its old health.
    Entity::Clear();
    Height = 0;
  }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&health}; }
};

TEST(ContextTest, NumbersFromOneAndAgainAfterReset) {
  replay::Context context;
  EXPECT_EQ(context.CreateEntity<Unit>()->CreationIndex(), 1u);
  EXPECT_EQ(context.CreateEntity<Unit>()->CreationIndex(), 2u);
  // Neither entity was ever flagged, yet both are destroyed, as Reset walks the live entities and
  // not the groups.
  context.Reset();
  EXPECT_EQ(context.Count(), 0);
  Unit* again = context.CreateEntity<Unit>();
  EXPECT_EQ(again->CreationIndex(), 1u);
  EXPECT_EQ(context.GetEntity(1), again);
  // Only one entity is alive after the reset, so number 2 finds nothing although it was in use
  // before.
  EXPECT_EQ(context.GetEntity(2), nullptr);
}

TEST(ContextTest, ResetKeepsNumberingWhileAnEntitySurvives) {
  replay::Context context;
  auto& units = context.GetGroup<Unit>();
  Unit* keeper = nullptr;
  bool made = false;
  // The handler runs inside Reset, after the snapshot was taken, so the entity it creates is not
  // destroyed with the rest.
  units.OnEntityRemoved.Add([&](replay::Group<Unit>&, Unit*) {
    if (!made) {
      made = true;
      keeper = context.CreateEntity<Unit>();  // born during the destruction
    }
  });
  // Must be flagged: an entity outside the group would not raise the removal handler.
  context.CreateEntity<Unit>()->SetDirty();
  core::LogCapture log;
  context.Reset();
  EXPECT_TRUE(log.Contains("After all entities are destroyed, there are still entities in the context."));
  ASSERT_NE(keeper, nullptr);
  EXPECT_TRUE(keeper->Alive());
  EXPECT_EQ(keeper->CreationIndex(), 2u);
  // The next one must not take a number that is still in use.
  EXPECT_EQ(context.CreateEntity<Wall>()->CreationIndex(), 3u);
}

TEST(ContextTest, UnflaggedEntityIsOutsideOlderGroupsButInNewerOnes) {
  replay::Context context;
  auto& older = context.GetGroup<Unit>();
  Unit* u = context.CreateEntity<Unit>();
  EXPECT_TRUE(u->Alive());
  EXPECT_FALSE(u->IsActive());
  EXPECT_EQ(older.Count(), 0);
  // The single hold is the context's own; the older group has not taken the entity yet.
  EXPECT_EQ(u->RetainCount(), 1);

  // A new group is offered the live entities whether active or not, so it takes this one at once
  // and adds the second hold.
  auto& newer = context.GetGroup<IHasHealth>();
  EXPECT_TRUE(newer.Contains(u));
  EXPECT_EQ(u->RetainCount(), 2);

  u->SetDirty();
  EXPECT_TRUE(older.Contains(u));
  EXPECT_TRUE(u->isDirty());
  EXPECT_TRUE(u->health.isDirty());
}

TEST(ContextTest, ComponentDirtBeforeActivationLeavesTheEntityAlone) {
  replay::Context context;
  auto& units = context.GetGroup<Unit>();
  Unit* u = context.CreateEntity<Unit>();
  // OnComponentDirty returns early for an inactive entity, so the flag stays on the component and
  // nothing enters the context's dirty list.
  u->health.SetDirty();
  EXPECT_FALSE(u->IsActive());
  EXPECT_FALSE(u->isDirty());
  EXPECT_EQ(units.Count(), 0);
  EXPECT_TRUE(u->health.isDirty());
  // The entity's flag is not set, so the frame end leaves the component's.
  context.ClearDirty();
  EXPECT_TRUE(u->health.isDirty());
  // Flags the entity with the full mask, which lets the next frame end reach the component flag
  // left over from before.
  u->SetDirty();
  context.ClearDirty();
  EXPECT_FALSE(u->isDirty());
  EXPECT_FALSE(u->health.isDirty());
  EXPECT_FALSE(u->name.isDirty());
}

// The frame end clears every live entity that turned dirty, however it did, with the components
// that turned dirty through it; a destroyed entity keeps its flags until it is handed out again,
// and the frame end after that clears them.
TEST(ContextTest, TheFrameEndClearsEveryLiveDirtyEntityHoweverItTurnedDirty) {
  struct Case {
    const char* how;
    void (*dirty)(Unit& u);
  };
  // The rows leave different part masks for the frame end: all parts, 1 for health, 0 for the
  // silent flag, and 2 + 1 = 3 for both components.
  const Case cases[] = {
      {"its own SetDirty", [](Unit& u) { u.SetDirty(); }},
      {"a component's SetDirty", [](Unit& u) { u.health.SetDirty(); }},
      {"its flag alone", [](Unit& u) { u.SetDirtySilently(); }},
      {"two components",
       [](Unit& u) {
         u.name.SetDirty();
         u.health.SetDirty();
       }},
  };
  for (const Case& c : cases) {
    replay::Context context;
    Unit* u = context.CreateEntity<Unit>();
    // A second entity that the case does not touch, to show that dirt stays with its own entity.
    Unit* still = context.CreateEntity<Unit>();
    u->SetDirty();
    still->SetDirty();
    // Each case starts from an active and clean entity; without the activation above, component
    // dirt would not reach the entity.
    context.ClearDirty();
    c.dirty(*u);
    EXPECT_TRUE(u->isDirty()) << c.how;
    EXPECT_FALSE(still->isDirty()) << c.how;
    context.ClearDirty();
    EXPECT_FALSE(u->isDirty()) << c.how;
    EXPECT_FALSE(u->health.isDirty()) << c.how;
    EXPECT_FALSE(u->name.isDirty()) << c.how;
  }
  replay::Context context;
  Unit* u = context.CreateEntity<Unit>();
  u->SetDirty();
  u->Destroy();
  context.ClearDirty();
  EXPECT_TRUE(u->isDirty());  // not live: left as it was
  EXPECT_TRUE(u->health.isDirty());
  // Needs the very same object back: Reuse finds its kept flag and lists it again, so the next
  // frame end clears it without a new SetDirty.
  ASSERT_EQ(context.CreateEntity<Unit>(), u);
  context.ClearDirty();
  EXPECT_FALSE(u->isDirty());
  EXPECT_FALSE(u->health.isDirty());
  EXPECT_FALSE(u->name.isDirty());
}

TEST(ContextTest, SecondDestroyIsReportedOnceAndChangesNothing) {
  replay::Context context;
  auto& units = context.GetGroup<Unit>();
  Unit* u = context.CreateEntity<Unit>();
  u->SetDirty();
  u->health.Value = 7;
  int removed = 0;
  units.OnEntityRemoved.Add([&](replay::Group<Unit>&, Unit* e) {
    ++removed;
    // Groups are left before the components are cleared, so the value is 7 here and 0 once Destroy
    // has returned.
    EXPECT_EQ(e->health.Value, 7);  // handlers see the components intact
  });
  core::LogCapture log;
  u->Destroy();
  u->Destroy();
  EXPECT_EQ(log.Count("Entity is already destroyed"), 1u);
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(u->Alive());
  EXPECT_EQ(u->health.Value, 0);
  // One and not two: the second Destroy stops at the alive check and does not release again.
  EXPECT_EQ(context.PooledCount<Unit>(), 1);
  u->SetDirty();  // nothing on a destroyed entity
  EXPECT_EQ(units.Count(), 0);
}

TEST(ContextTest, PoolsReuseOldestFirstAndOnlyForTheirOwnClass) {
  replay::Context context;
  Unit* a = context.CreateEntity<Unit>();
  Unit* b = context.CreateEntity<Unit>();
  a->name.Text = "a";
  a->Destroy();
  b->Destroy();
  EXPECT_EQ(context.PooledCount<Unit>(), 2);
  // The Unit pool holds two objects, but a Wall is looked up under its own class, so a new object
  // is made.
  Wall* w = context.CreateEntity<Wall>();
  EXPECT_NE(static_cast<replay::Entity*>(w), static_cast<replay::Entity*>(a));
  Unit* first = context.CreateEntity<Unit>();
  Unit* second = context.CreateEntity<Unit>();
  EXPECT_EQ(first, a);
  EXPECT_EQ(second, b);
  EXPECT_TRUE(first->name.Text.empty());
  EXPECT_FALSE(first->IsActive());
  // a, b and w took the numbers 1 to 3; a reused object gets a fresh number rather than its old
  // one.
  EXPECT_EQ(first->CreationIndex(), 4u);
  EXPECT_EQ(first->RetainCount(), 1);
}

TEST(ContextTest, SnapshotIsSharedUntilMembershipChanges) {
  replay::Context context;
  context.CreateEntity<Unit>();
  const std::vector<replay::Entity*>* first = &context.GetEntities();
  std::vector<replay::Entity*> copy = *first;
  EXPECT_EQ(&context.GetEntities(), first);
  EXPECT_EQ(context.GetEntities().size(), 1u);
  // A walk over the array survives a change made during it.
  for (replay::Entity* e : context.GetEntities()) {
    // The snapshot holds just the one Unit, so the body runs once: a Wall is added, the Unit goes,
    // and one live entity remains.
    context.CreateEntity<Wall>();
    e->Destroy();
  }
  EXPECT_EQ(copy.size(), 1u);
  EXPECT_EQ(context.GetEntities().size(), 1u);
  // Filled beforehand to show that the buffer is emptied first; appending to the two nulls would
  // give 3.
  std::vector<replay::Entity*> buffer{nullptr, nullptr};
  context.GetEntities(buffer);
  EXPECT_EQ(buffer.size(), 1u);
}

TEST(ContextTest, DestroyAllGoesOnPastEntitiesAHandlerDestroyed) {
  replay::Context context;
  auto& units = context.GetGroup<Unit>();
  std::vector<Unit*> made;
  for (int i = 0; i < 3; ++i) {
    made.push_back(context.CreateEntity<Unit>());
    made.back()->SetDirty();
  }
  // Whichever comes first takes every other one with it.
  bool swept = false;
  units.OnEntityRemoved.Add([&](replay::Group<Unit>&, Unit* removed) {
    if (swept) return;
    // Set before the nested calls, since each of those destructions raises this handler again.
    swept = true;
    for (Unit* u : made) {
      // The removed entity is skipped because its own Destroy is still running.
      if (u != removed) u->Destroy();
    }
  });
  core::LogCapture log;
  context.DestroyAllEntities();
  EXPECT_EQ(context.Count(), 0);
  // The first Destroy takes the other two with it; the walk then calls Destroy on both again,
  // which gives two reports.
  EXPECT_EQ(log.Count("Entity is already destroyed"), 2u);
  EXPECT_FALSE(log.Contains("still entities"));
}

TEST(ContextTest, WorldsCountHoldersThroughTheirOwnCounter) {
  int made = 0;
  // Called from Initialize when an object is made. The second creation takes the pooled object, so
  // the count stays at 1.
  replay::Context context([&](replay::Entity&) {
    ++made;
    return std::make_unique<replay::UnsafeAERC>();
  });
  Unit* u = context.CreateEntity<Unit>();
  u->Destroy();
  context.CreateEntity<Unit>();
  EXPECT_EQ(made, 1);  // one counter per object, kept across reuse
}

}  // namespace
