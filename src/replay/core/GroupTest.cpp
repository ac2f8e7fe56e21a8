// Type and matcher groups, collectors and entity indexes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "replay/core/Collector.h"
#include "replay/core/Context.h"
#include "replay/core/EntityIndex.h"

namespace {

class Tile : public replay::Component {
 public:
  int Index = 0;
  std::vector<int> Units;
  void Clear() override {
    Index = 0;
    Units.clear();
  }
};

class TileEntity : public replay::Entity {
 public:
  Tile tile;

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&tile}; }
};

struct Events {
  std::vector<std::string> seen;
  void Watch(replay::Group<TileEntity>& g) {
    g.OnEntityAdded.Add([this](replay::Group<TileEntity>&, TileEntity*) { seen.push_back("added"); });
    g.OnEntityUpdated.Add([this](replay::Group<TileEntity>&, TileEntity*) { seen.push_back("updated"); });
    g.OnEntityRemoved.Add([this](replay::Group<TileEntity>&, TileEntity*) { seen.push_back("removed"); });
  }
};

const auto kEmpty = replay::Matcher<TileEntity>::Make([](const TileEntity& t) { return t.tile.Units.empty(); });

TEST(GroupTest, MatcherGroupFollowsEveryDirtWithinTheCall) {
  replay::Context context;
  auto& empty = context.GetGroup(kEmpty);
  EXPECT_EQ(&context.GetGroup(kEmpty), &empty);
  // Another matcher object of the same test is another group.
  auto other = replay::Matcher<TileEntity>::Make([](const TileEntity& t) { return t.tile.Units.empty(); });
  EXPECT_NE(&context.GetGroup(other), &empty);
  Events events;
  events.Watch(empty);

  TileEntity* t = context.CreateEntity<TileEntity>();
  t->SetDirty();
  EXPECT_EQ(events.seen, std::vector<std::string>{"added"});
  t->tile.Units.push_back(3);
  t->tile.SetDirty();
  EXPECT_FALSE(empty.Contains(t));
  t->tile.SetDirty();  // still not matching: nothing
  t->tile.Units.clear();
  t->SetDirty();
  EXPECT_TRUE(empty.Contains(t));
  t->tile.SetDirty();
  EXPECT_EQ(events.seen, (std::vector<std::string>{"added", "removed", "added", "updated"}));
  t->Destroy();
  EXPECT_EQ(events.seen.back(), "removed");
  EXPECT_EQ(empty.Count(), 0);
}

// A tile with a label beside its units: a matcher that names the component it reads.
class Label : public replay::Component {
 public:
  std::string Text;
  void Clear() override { Text.clear(); }
};

class LabelledTileEntity : public replay::Entity {
 public:
  Tile tile;
  Label label;

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {&tile, &label}; }
};

// A matcher group whose matcher names the class it reads tests an entity again at the dirt of a
// component of that class or of the entity itself, and at no other component's dirt; a matcher
// that names none follows every dirt.
TEST(GroupTest, AMatcherThatNamesItsComponentsIsTestedOnlyAtTheirDirt) {
  replay::Context context;
  const auto reading =
      replay::Matcher<LabelledTileEntity>::MakeReading<Tile>([](const LabelledTileEntity& t) { return t.tile.Units.empty(); });
  const auto every = replay::Matcher<LabelledTileEntity>::Make([](const LabelledTileEntity& t) { return t.tile.Units.empty(); });
  auto& byTile = context.GetGroup(reading);
  auto& byAny = context.GetGroup(every);
  std::vector<std::string> seen;
  byTile.OnEntityUpdated.Add([&](auto&, LabelledTileEntity*) { seen.push_back("tile group updated"); });
  byAny.OnEntityUpdated.Add([&](auto&, LabelledTileEntity*) { seen.push_back("any group updated"); });

  LabelledTileEntity* t = context.CreateEntity<LabelledTileEntity>();
  t->SetDirty();
  ASSERT_TRUE(byTile.Contains(t));
  t->label.SetDirty();
  EXPECT_EQ(seen, std::vector<std::string>{"any group updated"});
  t->tile.SetDirty();
  t->SetDirty();
  EXPECT_EQ(seen, (std::vector<std::string>{"any group updated", "tile group updated", "any group updated", "tile group updated",
                                            "any group updated"}));
  // Membership follows the read component's dirt.
  t->tile.Units.push_back(1);
  t->label.SetDirty();
  EXPECT_FALSE(byAny.Contains(t));
  t->tile.SetDirty();
  EXPECT_FALSE(byTile.Contains(t));
  // A group made later is told as the others are.
  const auto later =
      replay::Matcher<LabelledTileEntity>::MakeReading<Label>([](const LabelledTileEntity& t) { return t.label.Text == "x"; });
  auto& byLabel = context.GetGroup(later);
  t->label.Text = "x";
  t->tile.SetDirty();
  EXPECT_FALSE(byLabel.Contains(t));
  t->label.SetDirty();
  EXPECT_TRUE(byLabel.Contains(t));
}

TEST(GroupTest, EmptyGroupAnswersAnEmptyArrayAndNoSingleEntity) {
  replay::Context context;
  auto& tiles = context.GetGroup<TileEntity>();
  EXPECT_TRUE(tiles.GetEntities().empty());
  EXPECT_EQ(tiles.GetSingleEntity(), nullptr);
  TileEntity* t = context.CreateEntity<TileEntity>();
  t->SetDirty();
  EXPECT_EQ(tiles.GetSingleEntity(), t);
  std::vector<replay::IEntity*> buffer;
  tiles.CopyTo(buffer);
  ASSERT_EQ(buffer.size(), 1u);
  EXPECT_EQ(buffer[0], static_cast<replay::IEntity*>(t));
}

TEST(GroupTest, RemovedCollectorKeepsADestroyedEntityFromItsPoolUntilClear) {
  replay::Context context;
  auto& tiles = context.GetGroup<TileEntity>();
  replay::Collector<TileEntity> removed(tiles, replay::GroupEventType::Removed);
  TileEntity* t = context.CreateEntity<TileEntity>();
  t->tile.Index = 9;
  t->SetDirty();
  const std::uint32_t index = t->CreationIndex();
  t->Destroy();
  EXPECT_EQ(removed.Count(), 1);
  EXPECT_FALSE(t->Alive());
  EXPECT_EQ(t->tile.Index, 0);
  EXPECT_EQ(t->CreationIndex(), index);
  EXPECT_EQ(context.PooledCount<TileEntity>(), 0);
  EXPECT_NE(context.CreateEntity<TileEntity>(), t);  // a new object: the held one is not reused
  removed.Clear();
  EXPECT_EQ(context.PooledCount<TileEntity>(), 1);
  EXPECT_EQ(context.CreateEntity<TileEntity>(), t);
  removed.Dispose();
}

TEST(GroupTest, AddedAndUpdatedCollectorHoldsEachMemberOnce) {
  replay::Context context;
  auto& empty = context.GetGroup(kEmpty);
  TileEntity* before = context.CreateEntity<TileEntity>();
  before->SetDirty();
  replay::Collector<TileEntity> changed(empty, replay::GroupEventType::Added | replay::GroupEventType::Updated);
  EXPECT_EQ(changed.Count(), 0);  // present members are not collected
  TileEntity* t = context.CreateEntity<TileEntity>();
  t->SetDirty();
  t->tile.SetDirty();
  t->tile.SetDirty();
  EXPECT_EQ(changed.Count(), 1);
  EXPECT_EQ(t->RetainCount(), 3);  // context, group, collector
  int walked = 0;
  changed.ForEach([&](TileEntity* e) {
    ++walked;
    e->Destroy();  // acting on the world during the walk
  });
  EXPECT_EQ(walked, 1);
  changed.Clear();
  EXPECT_EQ(context.PooledCount<TileEntity>(), 1);
}

TEST(GroupTest, IndexRefusesASecondKeyAndFollowsTheGroup) {
  replay::Context context;
  auto& tiles = context.GetGroup<TileEntity>();
  TileEntity* a = context.CreateEntity<TileEntity>();
  a->tile.Index = 5;
  a->SetDirty();
  replay::EntityIndex<TileEntity, int> index(tiles, [](TileEntity& t) { return t.tile.Index; });
  EXPECT_EQ(index.GetEntity(5), a);  // present members are indexed at once

  core::LogCapture log;
  TileEntity* b = context.CreateEntity<TileEntity>();
  b->tile.Index = 5;
  b->SetDirty();
  EXPECT_TRUE(log.Contains("Entity for key '5' already exists! Only one entity for a primary key is allowed."));
  EXPECT_EQ(index.GetEntity(5), a);
  EXPECT_EQ(b->RetainCount(), 2);  // context and group: not the index

  a->Destroy();
  EXPECT_EQ(index.GetEntity(5), nullptr);
  EXPECT_FALSE(index.Contains(5));
  EXPECT_EQ(index.GetEntity(6), nullptr);
  index.Dispose();
  EXPECT_EQ(b->RetainCount(), 2);
}

TEST(GroupTest, SetRemovalKeepsEveryOtherMemberReachable) {
  replay::Context context;
  auto& tiles = context.GetGroup<TileEntity>();
  std::vector<TileEntity*> made;
  for (int i = 0; i < 200; ++i) {
    made.push_back(context.CreateEntity<TileEntity>());
    made.back()->SetDirty();
  }
  for (int i = 0; i < 200; i += 3) made[i]->Destroy();
  int members = 0;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(tiles.Contains(made[i]), i % 3 != 0) << i;
    EXPECT_EQ(context.GetEntity(made[i]->CreationIndex()) == made[i], i % 3 != 0) << i;
    members += i % 3 != 0;
  }
  EXPECT_EQ(tiles.Count(), members);
  EXPECT_EQ(static_cast<int>(tiles.GetEntities().size()), members);
}

// An index over many keys, a third of them removed (runs of neighbouring keys, whose probe runs
// overlap), finds every other key, for number and text keys alike.
TEST(GroupTest, IndexRemovalKeepsEveryOtherKeyReachable) {
  replay::Context context;
  auto& tiles = context.GetGroup<TileEntity>();
  replay::EntityIndex<TileEntity, int> byIndex(tiles, [](TileEntity& t) { return t.tile.Index; });
  replay::EntityIndex<TileEntity, std::string> byName(tiles, [](TileEntity& t) { return std::to_string(t.tile.Index); });
  std::vector<TileEntity*> made;
  for (int i = 0; i < 300; ++i) {
    made.push_back(context.CreateEntity<TileEntity>());
    made.back()->tile.Index = i < 150 ? i : -i * 64;  // small keys side by side, then spread ones
    made.back()->SetDirty();
  }
  for (int i = 0; i < 300; ++i) {
    if (i % 3 == 1 || (i >= 40 && i < 60)) made[i]->Destroy();
  }
  int kept = 0;
  for (int i = 0; i < 300; ++i) {
    const bool alive = !(i % 3 == 1 || (i >= 40 && i < 60));
    const int key = i < 150 ? i : -i * 64;
    EXPECT_EQ(byIndex.GetEntity(key), alive ? made[i] : nullptr) << key;
    EXPECT_EQ(byName.GetEntity(std::to_string(key)), alive ? made[i] : nullptr) << key;
    kept += alive;
  }
  EXPECT_EQ(byIndex.Count(), kept);
  EXPECT_EQ(byName.Count(), kept);
  EXPECT_EQ(byIndex.GetEntity(1000), nullptr);
  byIndex.Dispose();
  EXPECT_EQ(byIndex.Count(), 0);
  EXPECT_EQ(made[0]->RetainCount(), 3);  // context, group and the text index
}

}  // namespace

namespace {

// An interface that lies at a different place in each class below.
class ITagged : public virtual replay::IEntity {
 public:
  virtual ~ITagged() = default;
  virtual int Tag() const = 0;
};

template <int N>
class Padding {
 public:
  virtual ~Padding() = default;
  char bytes[N * 8] = {};
};

template <int N>
class TaggedEntity : public replay::Entity, public Padding<N>, public virtual ITagged {
 public:
  int Tag() const override { return N; }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {}; }
};

template <int N>
class PlainEntity : public replay::Entity, public Padding<N> {
 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {}; }
};

}  // namespace

// The interface group sees more entity classes than it keeps casts for: each change still
// lands its entity, at its own interface, and an entity without the interface never joins.
TEST(GroupTest, AnInterfaceGroupOverManyEntityClassesHoldsEachAtItsInterface) {
  replay::Context context;
  auto& tagged = context.GetGroup<ITagged>();
  std::vector<replay::Entity*> all = {context.CreateEntity<TaggedEntity<1>>(), context.CreateEntity<PlainEntity<2>>(),
                                      context.CreateEntity<TaggedEntity<3>>(), context.CreateEntity<TaggedEntity<4>>(),
                                      context.CreateEntity<PlainEntity<5>>(),  context.CreateEntity<TaggedEntity<6>>()};
  for (int round = 0; round < 3; ++round) {
    for (replay::Entity* e : all) e->SetDirty();
  }
  ASSERT_EQ(tagged.Count(), 4);
  std::vector<int> tags;
  for (ITagged* t : tagged.GetEntities()) tags.push_back(t->Tag());
  std::sort(tags.begin(), tags.end());
  EXPECT_EQ(tags, (std::vector<int>{1, 3, 4, 6}));
  for (replay::Entity* e : all) {
    auto* t = dynamic_cast<ITagged*>(e);
    EXPECT_EQ(t != nullptr && tagged.Contains(t), t != nullptr);
  }
  all[2]->Destroy();
  EXPECT_EQ(tagged.Count(), 3);
}
