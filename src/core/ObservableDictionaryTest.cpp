/*
 * Checks what each write to the dictionary tells, when it is told, and what the map holds by then.
 * The fixture owns a test player, a dictionary and a recorder, and Attach hooks the recorder to
 * both element events and to the observers, so one log shows them in order. Handler entries appear
 * during the write itself, the observer entry only once the player steps. Tests that skip Attach
 * have no handlers, which the silent path of Clear depends on.
 */
#include "core/ObservableDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

using Dict = ObservableDictionary<int, std::string>;
using Pair = Dict::Pair;

class DictTestRecorder : public WeakReferenceable {
 public:
  // The trailing n is Count() read inside the handler, so the log proves that the map had already
  // changed: the first Add gives "+1=a n1", not n0.
  void Added(const Pair& p) {
    log.push_back("+" + std::to_string(p.first) + "=" + p.second + " n" + std::to_string(dict->Count()));
  }
  void Removed(const Pair& p) {
    log.push_back("-" + std::to_string(p.first) + "=" + p.second + " n" + std::to_string(dict->Count()));
    if (failOnRemove) throw std::runtime_error("removed handler failed");
  }
  void Refresh() { log.push_back("observer"); }
  std::vector<std::string> log;
  // Null until Attach sets it; both handlers dereference it.
  Dict* dict = nullptr;
  bool failOnRemove = false;
};

class ObservableDictionaryTest : public ::testing::Test {
 protected:
  void Attach() {
    rec_.dict = &dict_;
    dict_.ElementAddedEvent().Add(CollectionChanged<Pair>::Bind<&DictTestRecorder::Added>(&rec_));
    dict_.ElementRemovedEvent().Add(CollectionChanged<Pair>::Bind<&DictTestRecorder::Removed>(&rec_));
    dict_.Subscribe(Observer::Bind<&DictTestRecorder::Refresh>(&rec_));
  }
  // Declared first, so it is built before the dictionary and the recorder and destroyed after
  // them.
  platform::TestPlayer player_;
  Dict dict_;
  DictTestRecorder rec_;
};

TEST_F(ObservableDictionaryTest, ANewDictionaryReadsEmpty) {
  EXPECT_EQ(dict_.Count(), 0);
  EXPECT_FALSE(dict_.ContainsKey(1));
  EXPECT_FALSE(dict_.Contains(Pair(1, "a")));
  // Starts non-empty so that the check below shows a miss overwriting it with TValue{}.
  std::string value = "untouched";
  EXPECT_FALSE(dict_.TryGetValue(1, value));
  EXPECT_EQ(value, "");
  EXPECT_THROW(dict_.At(1), KeyNotFoundException);
  EXPECT_FALSE(dict_.Remove(1));
  dict_.Clear();
  EXPECT_EQ(dict_.DataVersion(), 0);
}

TEST_F(ObservableDictionaryTest, WritesTellHandlersAtOnceAndObserversOnceAtThePass) {
  Attach();
  dict_.Add(1, "a");
  dict_.Add(Pair(2, "b"));
  dict_.Set(1, "a");  // present: removed then added, even with the same value
  // Set swaps the value in place before it tells anyone, so both of its entries read n2; the count
  // never drops to 1.
  EXPECT_EQ(rec_.log, (std::vector<std::string>{"+1=a n1", "+2=b n2", "-1=a n2", "+1=a n2"}));
  // Two additions, plus a removal and an addition from Set: 1 + 1 + 2 = 4.
  EXPECT_EQ(dict_.DataVersion(), 4);
  rec_.log.clear();
  // The step runs the pass, which folds the four changes into one observer call.
  player_.Step(0.1);
  EXPECT_EQ(rec_.log, (std::vector<std::string>{"observer"}));

  // A duplicate key changes nothing and tells nobody.
  rec_.log.clear();
  EXPECT_THROW(dict_.Add(2, "x"), ArgumentException);
  EXPECT_EQ(dict_.At(2), "b");
  EXPECT_EQ(dict_.DataVersion(), 4);
  EXPECT_FALSE(dict_.Remove(Pair(2, "other")));  // the key with another value
  EXPECT_TRUE(rec_.log.empty());
  EXPECT_TRUE(dict_.Remove(Pair(2, "b")));
  EXPECT_EQ(rec_.log, (std::vector<std::string>{"-2=b n1"}));
}

TEST_F(ObservableDictionaryTest, ClearTellsEveryFormerPairOnlyToRemovedHandlers) {
  dict_.Add(1, "a");
  dict_.Add(2, "b");
  const int version = dict_.DataVersion();
  dict_.Clear();  // nobody listens for removals: silent
  EXPECT_EQ(dict_.Count(), 0);
  EXPECT_EQ(dict_.DataVersion(), version);

  Attach();
  dict_.Add(1, "a");
  dict_.Add(2, "b");
  rec_.log.clear();
  dict_.Clear(true);
  EXPECT_TRUE(rec_.log.empty());
  dict_.Add(1, "a");
  dict_.Add(2, "b");
  rec_.log.clear();
  dict_.Clear();
  // The order follows the unordered_map, so each entry is looked up instead of comparing the whole
  // log.
  ASSERT_EQ(rec_.log.size(), 2u);  // each former pair once, the dictionary already empty
  EXPECT_NE(std::find(rec_.log.begin(), rec_.log.end(), "-1=a n0"), rec_.log.end());
  EXPECT_NE(std::find(rec_.log.begin(), rec_.log.end(), "-2=b n0"), rec_.log.end());
}

TEST_F(ObservableDictionaryTest, AFailingHandlerReachesTheCallerAfterTheChange) {
  Attach();
  dict_.Add(1, "a");
  rec_.failOnRemove = true;
  // Remove erases the pair before it calls the handler, so the exception cannot bring the key
  // back.
  EXPECT_THROW(dict_.Remove(1), std::runtime_error);
  EXPECT_FALSE(dict_.ContainsKey(1));

  // RemoveAllEvents leaves the observers in place.
  dict_.RemoveAllEvents();
  EXPECT_FALSE(dict_.HasRemovedEvent());
  dict_.Add(3, "c");
  rec_.log.clear();
  player_.Step(0.1);
  EXPECT_EQ(rec_.log, (std::vector<std::string>{"observer"}));
}

TEST_F(ObservableDictionaryTest, CopyToChecksTheRoom) {
  dict_.Add(1, "a");
  dict_.Add(2, "b");
  std::vector<Pair> room(3);
  // From index 1, three slots leave 3 - 1 = 2, exactly enough for two pairs, and slot 0 stays as
  // it was.
  dict_.CopyTo(room, 1);
  EXPECT_EQ(room[0], Pair());
  std::vector<Pair> small(2);
  // Here 2 - 1 = 1 slot is left for two pairs.
  EXPECT_THROW(dict_.CopyTo(small, 1), std::out_of_range);
  EXPECT_EQ(dict_.Keys().size(), 2u);
}

}  // namespace
}  // namespace core
