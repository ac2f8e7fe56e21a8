/*
 * Tests ModelStore with a small castle store whose elements record their disposal and whose
 * creation can be switched off. The fixture writes each element event of a store or group to one
 * shared log as a short text, so a test can compare the exact order in which groups and store were
 * told. Take returns that log and empties it, so each check covers just the steps since the last
 * one. Later tests cover failing handlers, reset, duplicate keys and elements that outlive their
 * store.
 */
#include "core/ModelStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

struct CastleInfo {
  int id = 0;
  int faction = 0;
  // Starts below 10, so an element made from a key alone is a plain castle and not a capital.
  int level = 1;
};

class CastleElement : public ModelElement<CastleInfo> {
 public:
  bool SetData(const CastleInfo& info) override {
    // Stored before the update is announced, because matchers and handlers read Info() during that
    // call and must see the new record.
    info_ = info;
    OnDataUpdate();
    return true;
  }
  const CastleInfo& Info() const { return info_; }
  // Set by Dispose, so a test that kept a pointer can tell that the store disposed the element.
  bool disposed = false;
  void Dispose() override {
    disposed = true;
    ModelElement<CastleInfo>::Dispose();
  }

 private:
  CastleInfo info_;
};

// Castles of level 10 and up are capitals: a subclass, for the type groups.
class CapitalElement : public CastleElement {};

class CastleStore : public ModelStore<int, CastleInfo, CastleElement> {
 public:
  // Makes both element makers return null, to test that the store then adds nothing.
  bool refuseCreation = false;
  int newGroups = 0;

 protected:
  int GetPrimaryKey(const CastleInfo& info) const override { return info.id; }
  std::shared_ptr<CastleElement> CreateElement(const int& key, const CastleInfo& info) override {
    if (refuseCreation) return nullptr;
    // The class is chosen once, at creation. A castle made at level 3 and later updated to 12
    // stays a CastleElement, since the store updates elements in place, and so it never enters the
    // capitals' type group.
    std::shared_ptr<CastleElement> e = info.level >= 10 ? std::make_shared<CapitalElement>() : std::make_shared<CastleElement>();
    e->SetData(info);  // not in the store yet: tells nobody
    return e;
  }
  std::shared_ptr<CastleElement> CreateElement(const int& key) override {
    if (refuseCreation) return nullptr;
    CastleInfo info;
    info.id = key;
    return CreateElement(key, info);
  }
  // Counts matcher groups only; the store does not make this call for type groups.
  void OnNewGroup(const std::shared_ptr<const IModelMatcher<>>&) override { ++newGroups; }
};

using CastlePtr = std::shared_ptr<CastleElement>;
using Calls = std::vector<std::string>;

// The default faction 0 is not red: redMatcher_ accepts faction 1.
CastleInfo Castle(int id, int faction = 0, int level = 1) {
  CastleInfo c;
  c.id = id;
  c.faction = faction;
  c.level = level;
  return c;
}

class ModelStoreTest : public ::testing::Test, public WeakReferenceable {
 protected:
  // Records the element events of the store and of a group under a name.
  template <class T>
  void Watch(ObservableCollection<std::shared_ptr<T>>& c, const std::string& name) {
    using H = CollectionChanged<std::shared_ptr<T>>;
    // Copied into each handler along with the name, because the handlers outlive this call.
    // Entries read name, sign, id: "all+5" is an addition, "all~5" an update and "all-5" a
    // removal.
    auto text = [](const std::shared_ptr<T>& e) { return std::to_string(e->Info().id); };
    c.ElementAddedEvent().Add(
        H::Bind(this, [this, name, text](const std::shared_ptr<T>& e) { log_.push_back(name + "+" + text(e)); }));
    c.ElementUpdatedEvent().Add(
        H::Bind(this, [this, name, text](const std::shared_ptr<T>& e) { log_.push_back(name + "~" + text(e)); }));
    c.ElementRemovedEvent().Add(
        H::Bind(this, [this, name, text](const std::shared_ptr<T>& e) { log_.push_back(name + "-" + text(e)); }));
  }
  Calls Take() {
    Calls out = std::move(log_);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly before the next
    // events are recorded.
    log_.clear();
    return out;
  }

  platform::TestPlayer player_;
  CastleStore store_;
  Calls log_;
  // Kept as one object for the whole test, because the store finds a matcher group by the
  // matcher's address.
  std::shared_ptr<const IModelMatcher<CastleElement>> redMatcher_ =
      std::make_shared<ModelMatcher<CastleElement>>([](const CastleElement& c) { return c.Info().faction == 1; });
};

// The second request for key 5 must return the same element and log nothing, as it is found and
// not made.
TEST_F(ModelStoreTest, GetElementCreatesOnceAndTellsGroupsBeforeTheStore) {
  auto all = store_.GetGroup<CastleElement>();
  Watch(*all, "all");
  Watch(store_, "store");
  CastlePtr first = store_.GetElement(5);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Info().id, 5);
  EXPECT_EQ(Take(), (Calls{"all+5", "store+5"}));
  EXPECT_EQ(store_.GetElement(5), first);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(store_.FindElement(6), nullptr);  // never creates
  EXPECT_EQ(store_.Count(), 1);

  store_.refuseCreation = true;
  EXPECT_EQ(store_.GetElement(7), nullptr);
  // False here means that no element could be made, not that one was updated; the unchanged count
  // tells the two apart.
  EXPECT_FALSE(store_.AddOrUpdateElement(Castle(8)));
  EXPECT_EQ(store_.Count(), 1);
}

// Element events arrive at once, observers once per frame. Two updates therefore log four entries
// straight away, while each observer is called a single time after the step.
TEST_F(ModelStoreTest, AnUpdateGoesThroughTheElementAndObserversHearOnceAtThePass) {
  store_.AddOrUpdateElement(Castle(1));
  auto all = store_.GetGroup<CastleElement>();
  Watch(*all, "all");
  Watch(store_, "store");
  int elementCalls = 0, storeCalls = 0;
  CastlePtr castle = store_.FindElement(1);
  castle->Subscribe(Observer::Bind(this, [&elementCalls] { ++elementCalls; }));
  store_.Subscribe(Observer::Bind(this, [&storeCalls] { ++storeCalls; }));

  CastlePtr out;
  // This overload also hands back the element. It is the one already stored, because a present key
  // is updated in place and reported as false.
  EXPECT_FALSE(store_.AddOrUpdateElement(Castle(1, 0, 3), out));
  EXPECT_EQ(out, castle);
  EXPECT_EQ(castle->Info().level, 3);
  store_.AddOrUpdateElement(Castle(1, 0, 4));
  EXPECT_EQ(Take(), (Calls{"all~1", "store~1", "all~1", "store~1"}));
  player_.Step(0.1);
  EXPECT_EQ(elementCalls, 1);
  EXPECT_EQ(storeCalls, 1);
}

// Moves one castle into and out of a matcher group by changing its faction. The store logs an
// update each time, since it holds the castle throughout; only the group sees it join or leave.
TEST_F(ModelStoreTest, MatcherGroupsFollowAddsChangesAndRemovals) {
  auto red = store_.GetGroup(redMatcher_);
  Watch(*red, "red");
  Watch(store_, "store");
  store_.AddOrUpdateElement(Castle(1, 2));  // not red: the group is untouched
  // The group is offered this change too, but removing a non-member does nothing and tells nobody.
  store_.AddOrUpdateElement(Castle(1, 2, 2));
  EXPECT_EQ(red->Count(), 0);
  EXPECT_EQ(Take(), (Calls{"store+1", "store~1"}));

  store_.AddOrUpdateElement(Castle(1, 1));     // turns red: joins
  store_.AddOrUpdateElement(Castle(1, 1, 5));  // still red: updated
  store_.AddOrUpdateElement(Castle(1, 3));     // no longer red: leaves, then the store's update
  EXPECT_EQ(Take(), (Calls{"red+1", "store~1", "red~1", "store~1", "red-1", "store~1"}));
  EXPECT_EQ(red->Count(), 0);

  store_.AddOrUpdateElement(Castle(2, 1));
  // Removal does not ask the matcher: the group drops the element because it is a member.
  store_.RemoveElement(2);
  EXPECT_EQ(Take(), (Calls{"red+2", "store+2", "red-2", "store-2"}));
}

TEST_F(ModelStoreTest, AFullSnapshotAddsUpdatesThenDropsTheKeysItLacks) {
  store_.AddOrUpdateElement(Castle(2));
  store_.AddOrUpdateElement(Castle(3));
  // Kept so that the element can still be examined after the store has let it go.
  CastlePtr three = store_.FindElement(3);
  Watch(store_, "store");
  const std::vector<CastleInfo> snapshot = {Castle(1), Castle(2, 0, 7)};
  EXPECT_TRUE(store_.Replace(snapshot));
  // Records are merged in list order before anything is dropped: 1 is new, 2 is present and takes
  // level 7, and 3 goes last because the snapshot lacks it.
  EXPECT_EQ(Take(), (Calls{"store+1", "store~2", "store-3"}));
  EXPECT_TRUE(three->disposed);
  EXPECT_EQ(store_.FindElement(3), nullptr);
  EXPECT_EQ(store_.FindElement(2)->Info().level, 7);
  EXPECT_EQ(store_.Count(), 2);

  // A key given twice is updated twice; the later record wins.
  store_.Replace(std::vector<CastleInfo>{Castle(1, 0, 2), Castle(1, 0, 9)});
  // Castle 2 is missing from this snapshot, so it leaves after both updates of castle 1.
  EXPECT_EQ(Take(), (Calls{"store~1", "store~1", "store-2"}));
  EXPECT_EQ(store_.FindElement(1)->Info().level, 9);

  // An empty snapshot drops everything.
  EXPECT_TRUE(store_.Replace({}));
  EXPECT_EQ(Take(), (Calls{"store-1"}));
  EXPECT_EQ(store_.Count(), 0);
}

TEST_F(ModelStoreTest, TypeGroupsHoldTheElementsOfTheirClassFromTheStart) {
  store_.AddOrUpdateElement(Castle(1));
  store_.AddOrUpdateElement(Castle(2, 0, 12));
  store_.AddOrUpdateElement(Castle(3, 0, 15));
  // Requested after the castles were added, so the group is filled from the store at once. Levels
  // 12 and 15 made capitals; level 1 did not.
  auto capitals = store_.GetGroup<CapitalElement>();
  EXPECT_EQ(capitals->Count(), 2);
  EXPECT_EQ(store_.GetGroup<CapitalElement>(), capitals);
  EXPECT_EQ(store_.GetGroup<CastleElement>()->Count(), 3);
  // Starts with one null entry, so appending the two capitals gives 3.
  std::vector<std::shared_ptr<CapitalElement>> copy(1);
  capitals->CopyTo(copy);  // appends
  EXPECT_EQ(copy.size(), 3u);

  // Matcher groups are keyed by the matcher object, not by what it tests.
  auto sameTest = std::make_shared<ModelMatcher<CastleElement>>([](const CastleElement& c) { return c.Info().faction == 1; });
  EXPECT_NE(store_.GetGroup<CastleElement>(redMatcher_), store_.GetGroup<CastleElement>(sameTest));
  EXPECT_EQ(store_.GetGroup<CastleElement>(redMatcher_), store_.GetGroup<CastleElement>(redMatcher_));
  // One for redMatcher_ and one for sameTest; repeated requests and the type groups add none.
  EXPECT_EQ(store_.newGroups, 2);
}

TEST_F(ModelStoreTest, RemovalHandlersSeeAConsistentStoreAndFailuresAreContained) {
  // Odd ids get faction 1, so the predicate below accepts castles 1 and 3.
  for (int id = 1; id <= 4; ++id) store_.AddOrUpdateElement(Castle(id, id % 2));
  using H = CollectionChanged<CastlePtr>;
  std::vector<int> seenCounts;
  store_.ElementRemovedEvent().Add(H::Bind(this, [this, &seenCounts](const CastlePtr& removed) {
    seenCounts.push_back(store_.Count());
    // The key is already gone when the handler runs, yet the element can still be read, because it
    // is disposed only after the handlers.
    EXPECT_EQ(store_.FindElement(removed->Info().id), nullptr);
    // Walks the whole store during a removal. Taking 1 out of 1, 2, 3, 4 moves 4 into its slot
    // before the handlers are told, so no empty entry is seen.
    for (const auto& [key, element] : store_) EXPECT_NE(element, nullptr);
  }));
  store_.RemoveRange([](const CastleElement& c) { return c.Info().faction == 1; });
  // Each count is taken after its element has left: 4 becomes 3, then 2.
  EXPECT_EQ(seenCounts, (std::vector<int>{3, 2}));
  EXPECT_EQ(store_.Count(), 2);

  core::LogCapture capture;
  // The store catches and logs what a handler throws, then carries on to dispose the element, so
  // the removal still returns true.
  store_.ElementRemovedEvent().Add(H::Bind(this, [](const CastlePtr&) { throw std::runtime_error("removed handler broke"); }));
  CastlePtr two = store_.FindElement(2);
  EXPECT_TRUE(store_.RemoveElement(2));
  EXPECT_TRUE(two->disposed);
  EXPECT_EQ(store_.FindElement(2), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogType::Error, "removed handler broke"));
  EXPECT_FALSE(store_.RemoveElement(2));

  // Key 99 is absent and skipped. The throwing handler is still attached when 4 is removed, and
  // that does not stop the removal either.
  const std::vector<int> keys = {4, 99};
  store_.RemoveRange(keys);
  EXPECT_EQ(store_.Count(), 0);
}

TEST_F(ModelStoreTest, ResetEmptiesAndStripsTheGroupsButKeepsThem) {
  store_.AddOrUpdateElement(Castle(1, 1));
  store_.AddOrUpdateElement(Castle(2, 1));
  auto red = store_.GetGroup(redMatcher_);
  Watch(*red, "red");
  int groupObserverCalls = 0;
  red->Subscribe(Observer::Bind(this, [&groupObserverCalls] { ++groupObserverCalls; }));
  Watch(store_, "store");
  store_.Reset();
  Calls log = Take();
  // Two castles, each logged once by the group and once by the store. The removals come before the
  // handlers are stripped, which is why the group's entries are there.
  EXPECT_EQ(log.size(), 4u);  // each element removed from the group, then from the store
  EXPECT_EQ(red->Count(), 0);
  // The same group object comes back, so pointers to it taken before a reset remain usable.
  EXPECT_EQ(store_.GetGroup(redMatcher_), red);

  store_.AddOrUpdateElement(Castle(3, 1));
  EXPECT_EQ(red->Count(), 1);
  EXPECT_EQ(Take(), (Calls{"store+3"}));  // the group lost its handlers; the store kept its own
  player_.Step(0.1);
  // Reset dropped this observer before the next frame, so it hears neither of the removals nor of
  // castle 3.
  EXPECT_EQ(groupObserverCalls, 0);
}

// AddElement refuses a present key, where AddOrUpdateElement would merge the record. The check
// comes before any insertion, so the first element and the count stay as they were.
TEST_F(ModelStoreTest, AddingAPresentKeyFailsAndChangesNothing) {
  store_.AddOrUpdateElement(Castle(1));
  CastlePtr before = store_.FindElement(1);
  try {
    store_.AddElement(1, std::make_shared<CastleElement>());
    FAIL() << "expected the duplicate key to fail";
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Unable to add element because key(1) already exists");
  }
  EXPECT_EQ(store_.FindElement(1), before);
  EXPECT_EQ(store_.Count(), 1);
}

TEST_F(ModelStoreTest, AnElementOutlivingItsStoreNoLongerCallsIt) {
  CastlePtr kept;
  {
    // Lives only in this block; its destructor detaches the store's callback from the element that
    // is kept.
    CastleStore shortLived;
    shortLived.AddOrUpdateElement(Castle(1));
    // The returned pointer is dropped, but the store holds the group too, so a type group exists
    // when the store is destroyed.
    shortLived.GetGroup<CastleElement>();
    kept = shortLived.FindElement(1);
  }
  kept->SetData(Castle(1, 0, 2));  // ASan would flag a call into the freed store
  EXPECT_EQ(kept->Info().level, 2);
}

}  // namespace
}  // namespace core
