// The observable unit stores: events, snapshot passes and clearing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "worldmap/model/SlgUnitsStore.h"

namespace {

using Scout = pbproto::SlgScoutInfoNotify;
using Store = worldmap::SlgUnitsStore<std::string, pbproto::ISlgMovableUnitInfo>;
using Value = Store::Value;

// Writes each store event as a word and the unit's Id, so a test can compare kind, unit and order
// in one list.
struct Recorder {
  std::vector<std::string> events;
  // Starts at -1, so a removal handler that never ran cannot be mistaken for one that saw an empty
  // store.
  int countInside = -1;
  Store* store = nullptr;
  void OnAdded(const Value& v) { events.push_back("added " + v->Id()); }
  void OnUpdated(const Value& v) { events.push_back("updated " + v->Id()); }
  void OnRemoved(const Value& v) {
    events.push_back("removed " + v->Id());
    // Read inside the handler, because events are raised synchronously and the count at that
    // moment is what matters.
    if (store) countInside = store->Count();
  }
  // The handlers are bound to this recorder's address, so it must stay alive and in place while
  // the store can still raise events.
  void Watch(Store& s) {
    store = &s;
    using C = core::CollectionChanged<Value>;
    s.ElementAddedEvent().Add(C::Bind<&Recorder::OnAdded>(this));
    s.ElementUpdatedEvent().Add(C::Bind<&Recorder::OnUpdated>(this));
    s.ElementRemovedEvent().Add(C::Bind<&Recorder::OnRemoved>(this));
  }
};

std::shared_ptr<Scout> MakeScout(const std::string& id) {
  auto s = std::make_shared<Scout>();
  s->Id = id;
  return s;
}

TEST(SlgUnitsStoreTest, AnotherObjectUpdatesTheSameObjectDoesNot) {
  Store store(4);
  Recorder r;
  r.Watch(store);
  auto a = MakeScout("a");
  store.AddOrUpdate("a", a);
  store.AddOrUpdate("a", a);
  auto a2 = MakeScout("a");
  // Same key and Id but a new object: these units compare by identity, so it replaces the first
  // and raises an update.
  store.AddOrUpdate("a", a2);
  EXPECT_EQ(store.Get("a"), a2);
  store.Update("a");
  store.Update("zz");  // absent: nothing
  Value removed;
  EXPECT_TRUE(store.Remove("a", &removed));
  EXPECT_EQ(removed, a2);
  // The second removal finds nothing and must also overwrite the a2 left in removed with null.
  EXPECT_FALSE(store.Remove("a", &removed));
  EXPECT_EQ(removed, nullptr);
  // Seven calls leave four events: the repeated offer of the same object, the update of an absent
  // key and the second removal are silent.
  EXPECT_EQ(r.events, (std::vector<std::string>{"added a", "updated a", "updated a", "removed a"}));
}

TEST(SlgUnitsStoreTest, PassRemovesWhatWasNotOfferedAfterEveryOffer) {
  Store store;
  Recorder r;
  r.Watch(store);
  auto a = MakeScout("a");
  store.AddOrUpdate("a", a);
  store.AddOrUpdate("b", MakeScout("b"));
  store.AddOrUpdate("c", MakeScout("c"));
  // Drops the three additions of the setup, so the checks below see only what the passes raise.
  r.events.clear();

  store.BeforeTracking();
  store.EndTracking();  // nothing offered: nothing removed
  EXPECT_TRUE(r.events.empty());
  EXPECT_EQ(store.Count(), 3);

  store.BeforeTracking();
  store.AddOrUpdate("a", a);  // the same object: no event, but offered
  store.AddOrUpdate("d", MakeScout("d"));
  // Its event comes at once, and EndTracking looks only at keys still stored, so c is not
  // announced again.
  store.Remove("c");  // removed inside the pass and not offered again: stays removed, once
  store.EndTracking();
  ASSERT_EQ(r.events.size(), 3u);
  EXPECT_EQ(r.events[0], "added d");
  EXPECT_EQ(r.events[1], "removed c");
  // Key b comes last because leftovers are removed only in EndTracking. It is the single leftover,
  // so the unordered map's iteration order cannot affect this check.
  EXPECT_EQ(r.events[2], "removed b");
  EXPECT_TRUE(store.Contains("a"));
  EXPECT_FALSE(store.IsTracking());
}

TEST(SlgUnitsStoreTest, ClearTellsRemovalsOnlyWhenAsked) {
  Store store;
  store.AddOrUpdate("a", MakeScout("a"));
  store.AddOrUpdate("b", MakeScout("b"));
  Recorder r;
  r.Watch(store);
  store.Clear(true);
  EXPECT_TRUE(r.events.empty());
  store.AddOrUpdate("a", MakeScout("a"));
  store.AddOrUpdate("b", MakeScout("b"));
  r.events.clear();
  store.Clear(false);
  // Only the number is compared, since the order of removals follows the unordered map.
  EXPECT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.countInside, 0);  // handlers see the store already empty
}

TEST(SlgUnitsStoreTest, AreaUnitsCompareByTheirOwnEquality) {
  worldmap::SlgUnitsStore<int, pbproto::ISlgAoiUnitInfo> store;
  int updates = 0;
  store.ElementUpdatedEvent().Add(core::CollectionChanged<std::shared_ptr<pbproto::ISlgAoiUnitInfo>>::Bind(
      [&](const std::shared_ptr<pbproto::ISlgAoiUnitInfo>&) { ++updates; }));
  auto monster = std::make_shared<pbproto::SlgAoiMonsterUnitInfoNotify>();
  monster->TileIndex = 7;
  monster->UnitId = 3;
  store.AddOrUpdate(7, monster);
  // A copy has equal fields at another address, so comparing by identity would count an update
  // here, while Equals does not.
  auto same = std::make_shared<pbproto::SlgAoiMonsterUnitInfoNotify>(*monster);
  store.AddOrUpdate(7, same);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(store.Get(7), monster);  // the stored object stays
  auto other = std::make_shared<pbproto::SlgAoiMonsterUnitInfoNotify>(*monster);
  other->UnitId = 4;
  store.AddOrUpdate(7, other);
  EXPECT_EQ(updates, 1);
  // Another class on the same tile is another unit.
  auto resource = std::make_shared<pbproto::SlgAoiResourceUnitInfoNotify>();
  // The key is already present, so the different class shows up as an update, not as an addition.
  resource->TileIndex = 7;
  store.AddOrUpdate(7, resource);
  EXPECT_EQ(updates, 2);
}

}  // namespace
