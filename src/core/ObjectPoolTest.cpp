#include "core/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ClassPool.h"
#include "core/MixedObjectPoolBase.h"
#include "core/ObjectPoolMgr.h"
#include "core/WeakReferencePool.h"
#include "core/testing/LogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

struct PoolTestItem : IClear {
  int value = 0;
  int clears = 0;
  void Clear() override {
    value = 0;
    ++clears;
  }
};
using ItemPtr = std::unique_ptr<PoolTestItem>;

// A pool of items of a chosen kind that counts what it destroyed.
class PoolTestPool : public ObjectPool<ItemPtr> {
 public:
  explicit PoolTestPool(PoolType type = PoolType::None, std::string name = "PoolTest")
      : ObjectPool<ItemPtr>(
            std::move(name), [] { return std::make_unique<PoolTestItem>(); }, nullptr,
            [this](ItemPtr& item) { destroyedValues.push_back(item->value); }),
        type_(type) {}
  // The destroy action writes into this object: empty the pool while it is whole.
  ~PoolTestPool() override { Clear(); }
  PoolType GetPoolType() const override { return type_; }
  // Releases n items numbered first, first + 1, ...
  void Fill(int n, int first = 1) {
    for (int i = 0; i < n; ++i) {
      auto item = std::make_unique<PoolTestItem>();
      item->value = first + i;
      Release(std::move(item));
    }
  }
  std::vector<int> destroyedValues;

 private:
  PoolType type_;
};

// Items keep their number past the Clear of Release, so that trims can be told apart.
struct PoolTestNumbered {
  int value = 0;
};

class PoolTestNumberedPool : public ObjectPool<std::unique_ptr<PoolTestNumbered>> {
 public:
  explicit PoolTestNumberedPool(PoolType type)
      : ObjectPool(
            "Numbered", [] { return std::make_unique<PoolTestNumbered>(); }, nullptr,
            [this](std::unique_ptr<PoolTestNumbered>& item) { destroyed.push_back(item->value); }),
        type_(type) {}
  ~PoolTestNumberedPool() override { Clear(); }
  PoolType GetPoolType() const override { return type_; }
  void Fill(int n) {
    for (int i = 1; i <= n; ++i) {
      auto item = std::make_unique<PoolTestNumbered>();
      item->value = i;
      Release(std::move(item));
    }
  }
  std::vector<int> destroyed;

 private:
  PoolType type_;
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pass clock is process-wide: start every test from a pass at 0.
    ObjectPoolMgr::Tick(0.0f);
    ObjectPoolMgr::trimStat().SetTrimPolicy(PercentTrimPolicy::Default());
    ObjectPoolMgr::trimStat().ModelEmptyAccCount = 0;
  }
  void TearDown() override { ObjectPoolMgr::trimStat().SetTrimPolicy(PercentTrimPolicy::Default()); }
};

TEST_F(ObjectPoolTest, ObjectsComeBackClearedAndAreReusedOldestFirst) {
  PoolTestPool pool;
  auto a = pool.Get();
  auto b = pool.Get();
  EXPECT_EQ(a->clears, 1);  // cleared when handed out
  a->value = 7;
  PoolTestItem* rawA = a.get();
  pool.Release(std::move(a));
  EXPECT_EQ(rawA->value, 0);  // and when it comes back
  EXPECT_EQ(rawA->clears, 2);
  pool.Release(std::move(b));
  EXPECT_EQ(pool.Count(), 2);
  auto again = pool.Get();
  EXPECT_EQ(again.get(), rawA);
  EXPECT_EQ(again->clears, 3);
}

TEST_F(ObjectPoolTest, CapacityNullsAndCreationFailures) {
  PoolTestPool unbounded;
  unbounded.Fill(100);
  EXPECT_EQ(unbounded.Count(), 100);
  EXPECT_TRUE(unbounded.destroyedValues.empty());

  PoolTestPool none;
  none.SetCapacity(0);
  none.Fill(3);
  EXPECT_EQ(none.Count(), 0);
  EXPECT_EQ(none.destroyedValues, (std::vector<int>{0, 0, 0}));  // cleared, then destroyed at once
  EXPECT_FALSE(none.Active());                                   // nothing was kept: not registered

  PoolTestPool ignoring;
  ignoring.Release(nullptr);
  EXPECT_FALSE(ignoring.Active());

  ObjectPool<ItemPtr> failing("Failing", [] { return ItemPtr(); });
  EXPECT_EQ(failing.Get(), nullptr);
  EXPECT_EQ(failing.UseDepth(), 0);

  try {
    ObjectPool<ItemPtr> missing("Missing", nullptr);
    FAIL();
  } catch (const ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "createFunc");
  }
}

TEST_F(ObjectPoolTest, EngineObjectsDestroyedWhileIdleAreDroppedWithoutDestroy) {
  platform::TestPlayer player;
  int destroyed = 0;
  ObjectPool<GameObjectRef> pool(
      "Objects", [] { return GameObjectRef(platform::GameObject::Create("made")); }, nullptr,
      [&destroyed](GameObjectRef&) { ++destroyed; });
  auto* a = platform::GameObject::Create("a");
  auto* b = platform::GameObject::Create("b");
  pool.Release(GameObjectRef(a));
  pool.Release(GameObjectRef(b));
  platform::Object::DestroyImmediate(a);
  GameObjectRef got = pool.Get();
  EXPECT_EQ(got.Get(), b);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(ObjectPoolTest, TheWorkedTrimSequence) {
  // A GUI pool with 50 idle objects that nobody needs, a pass every 10 s.
  PoolTestNumberedPool pool(PoolType::GUIObject);
  pool.Fill(51);
  pool.Get();  // the use depth becomes 50
  ObjectPoolMgr::Tick(10.0f);
  EXPECT_EQ(pool.destroyed.size(), 10u);
  EXPECT_EQ(pool.destroyed.front(), 2);  // the oldest go first
  EXPECT_EQ(pool.destroyed.back(), 11);
  EXPECT_EQ(ObjectPoolMgr::trimStat().ObjCount(), 10);
  EXPECT_EQ(ObjectPoolMgr::trimStat().GetStat(PoolType::GUIObject).ObjCount, 10);
  ObjectPoolMgr::Tick(20.0f);
  EXPECT_EQ(pool.destroyed.size(), 18u);  // 8 of the remaining 40
  ObjectPoolMgr::Tick(30.0f);
  EXPECT_EQ(pool.destroyed.size(), 24u);  // round(6.4) = 6
  EXPECT_EQ(pool.Count(), 26);
}

TEST_F(ObjectPoolTest, ALastIdleObjectGoesAtTheThirdOrFifthPass) {
  struct Case {
    PoolType type;
    int passWhereItGoes;
  };
  for (const Case& c : {Case{PoolType::GUIObject, 3}, Case{PoolType::ModelObject, 3}, Case{PoolType::None, 5}}) {
    ObjectPoolMgr::Tick(0.0f);
    PoolTestNumberedPool pool(c.type);
    pool.Fill(2);
    pool.Get();  // use depth 1
    int gonePass = 0;
    for (int pass = 1; pass <= 6 && gonePass == 0; ++pass) {
      ObjectPoolMgr::Tick(10.0f * static_cast<float>(pass));
      if (!pool.destroyed.empty()) gonePass = pass;
      if (pass < c.passWhereItGoes) {
        EXPECT_GT(pool.TrimAccTime(), 0.0f);  // carried into the next pass
      }
    }
    EXPECT_EQ(gonePass, c.passWhereItGoes) << static_cast<int>(c.type);
    EXPECT_EQ(pool.TrimAccTime(), 0.0f);
  }
}

TEST_F(ObjectPoolTest, UseDepthDecidesWhatIsSpare) {
  // Released before any Get: the use depth is still the maximum, so the first
  // trim with any accumulated time takes everything.
  PoolTestPool fresh(PoolType::GUIObject);
  fresh.Fill(5);
  EXPECT_EQ(fresh.UseDepth(), INT_MAX);
  ObjectPoolMgr::Tick(1.0f);
  EXPECT_EQ(fresh.Count(), 0);

  // A pool whose every idle object was needed has nothing spare: the
  // accumulated time starts again and nothing goes.
  PoolTestPool busy(PoolType::GUIObject);
  busy.Fill(1);
  auto item = busy.Get();  // use depth 0
  busy.Release(std::move(item));
  busy.SetTrimAccTime(5.0f);
  ObjectPoolMgr::Tick(11.0f);
  EXPECT_EQ(busy.Count(), 1);
  EXPECT_EQ(busy.TrimAccTime(), 0.0f);
  EXPECT_EQ(busy.UseDepth(), 1);  // set to the idle count by the trim
}

TEST_F(ObjectPoolTest, WithoutAPolicyATrimTakesAtLeastTwoOrAFifth) {
  ObjectPoolMgr::trimStat().SetTrimPolicy(nullptr);
  struct Case {
    int spare, destroyed;
  };
  for (const Case& c : {Case{1, 1}, Case{11, 3}, Case{20, 4}}) {
    PoolTestPool pool;
    pool.Fill(c.spare + 1);
    pool.Get();
    ObjectPoolMgr::Tick(1.0f);
    EXPECT_EQ(static_cast<int>(pool.destroyedValues.size()), c.destroyed) << c.spare;
  }
}

TEST_F(ObjectPoolTest, PolicyRounding) {
  struct Case {
    PoolType type;
    float accTime;  // seconds, at speed 2 and 1 spare object: x = accTime * 0.02 * spare
    int spare;
    int expected;
  };
  const Case cases[] = {
      {PoolType::None, 49.5f, 1, 0},                                                          // x = 0.99, rounded down
      {PoolType::None, 50.0f, 1, 1},         {PoolType::GUIObject, 25.0f, 1, 0},              // x = 0.5, to the even 0
      {PoolType::GUIObject, 75.0f, 1, 2},                                                     // x = 1.5, to the even 2
      {PoolType::ModelObject, 125.0f, 1, 2},                                                  // x = 2.5, to the even 2
      {PoolType::GUIObject, 10.0f, 50, 10},  {PoolType::None, 1e9f, 2147483647, 2147483647},  // saturated
  };
  ObjectPoolMgr::SetDelatTime(0.0f);
  for (const Case& c : cases) {
    PoolTestPool pool(c.type);
    pool.SetTrimAccTime(c.accTime);
    EXPECT_EQ(PercentTrimPolicy::Default()->CalTrimCount(pool, c.spare), c.expected) << c.accTime;
  }
  // The time since the last pass is added to the pool's accumulated time first.
  PoolTestPool pool;
  ObjectPoolMgr::SetDelatTime(3.0f);
  PercentTrimPolicy(2.0f).CalTrimCount(pool, 1);
  EXPECT_EQ(pool.TrimAccTime(), 3.0f);
}

TEST_F(ObjectPoolTest, TrimStatistics) {
  TrimStat stat;
  stat.AddRecord(PoolType::None, 5);
  EXPECT_EQ(stat.ObjCount(), 5);
  EXPECT_EQ(stat.GetStat(PoolType::GUIObject).ObjCount, 0);
  EXPECT_TRUE(stat.TrimTriggered);
  stat.AddEmptyRecord(PoolType::ModelObject);
  EXPECT_FALSE(stat.TrimTriggered);
  EXPECT_EQ(stat.GetPoolEmptyCount(PoolType::None), 1);
  stat.End();
  EXPECT_EQ(stat.ModelEmptyAccCount, 1);
  stat.ModelEmptyAccCount = 9;
  EXPECT_FALSE(stat.TryPopModelEmptyAccCount(10));
  EXPECT_EQ(stat.ModelEmptyAccCount, 9);
  stat.ModelEmptyAccCount = 10;
  EXPECT_TRUE(stat.TryPopModelEmptyAccCount(10));
  EXPECT_EQ(stat.ModelEmptyAccCount, 0);
  stat.Start();
  EXPECT_EQ(stat.ObjCount(), 0);
  EXPECT_EQ(stat.GetPoolEmptyCount(PoolType::ModelObject), 0);
}

TEST_F(ObjectPoolTest, PoolsRegisterWhenTheyHoldSomethingAndLeaveWhenEmpty) {
  const std::size_t before = ObjectPoolMgr::RegisteredCount();
  {
    PoolTestPool pool(PoolType::ModelObject);
    pool.Fill(1);
    EXPECT_TRUE(pool.Active());
    EXPECT_EQ(ObjectPoolMgr::RegisteredCount(), before + 1);
    ObjectPoolMgr::Tick(100.0f);  // use depth at its maximum: trimmed empty, counted as emptied
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(ObjectPoolMgr::trimStat().GetPoolEmptyCount(PoolType::ModelObject), 1);
    EXPECT_EQ(ObjectPoolMgr::trimStat().ModelEmptyAccCount, 1);
    EXPECT_TRUE(pool.Active());  // still listed until the next pass finds it empty
    ObjectPoolMgr::Tick(110.0f);
    EXPECT_FALSE(pool.Active());
    EXPECT_EQ(ObjectPoolMgr::RegisteredCount(), before);
    pool.Fill(1);
    EXPECT_TRUE(pool.Active());
  }
  // A pool destroyed while registered leaves the registry.
  EXPECT_EQ(ObjectPoolMgr::RegisteredCount(), before);
  ObjectPoolMgr::Tick(120.0f);
}

class PoolTestMixed : public MixedObjectPoolBase<std::string, ItemPtr> {
 protected:
  std::unique_ptr<IObjectPool<ItemPtr>> CreatePool(const std::string& key) override {
    return std::make_unique<PoolTestPool>(PoolType::GUIObject, key);
  }
};

TEST_F(ObjectPoolTest, MixedPoolsMakeSubPoolsWithTheirCapacity) {
  PoolTestMixed mixed;
  mixed.Release("a", std::make_unique<PoolTestItem>());  // an unknown key makes its sub-pool
  ASSERT_NE(mixed.GetPool("a", false), nullptr);
  EXPECT_EQ(mixed.GetPool("b", false), nullptr);
  EXPECT_TRUE(mixed.IsActive());
  mixed.SetCapacity(5);
  auto* b = static_cast<PoolTestPool*>(dynamic_cast<ObjectPoolBase<ItemPtr>*>(mixed.GetPool("b", true)));
  auto* a = static_cast<PoolTestPool*>(dynamic_cast<ObjectPoolBase<ItemPtr>*>(mixed.GetPool("a", false)));
  EXPECT_EQ(a->Capacity(), 5);
  EXPECT_EQ(b->Capacity(), 5);
  EXPECT_THROW(mixed.SetCapacity(0), ArgumentException);
  EXPECT_EQ(mixed.Capacity(), 5);

  // A sub-pool emptied by a trim while another still holds objects: no record for the mixed pool.
  b->Fill(1);
  auto kept = b->Get();  // b's idle object is needed: use depth 0
  b->Release(std::move(kept));
  TrimStat stat;
  ObjectPoolMgr::SetDelatTime(1000.0f);
  mixed.Trim(stat);
  EXPECT_EQ(a->Count(), 0);
  mixed.TrimEnd(stat);
  EXPECT_EQ(stat.PoolEmptyCount(), 0);  // nothing recorded for the mixed pool
  EXPECT_TRUE(mixed.IsActive());
}

struct PoolTestBase {
  virtual ~PoolTestBase() = default;
  int value = 0;
};
struct PoolTestDerived : PoolTestBase, IClear {
  void Clear() override { value = 0; }
};
struct PoolTestOther : PoolTestBase {};

TEST_F(ObjectPoolTest, ClassPoolsKeepOneSubPoolPerClass) {
  ClassPool pool("BattleClassPool", 30);
  auto d = pool.Get<PoolTestDerived>();
  d->value = 4;
  PoolTestDerived* raw = d.get();
  std::unique_ptr<PoolTestBase> asBase = std::move(d);
  pool.Release(std::move(asBase));  // finds the sub-pool of its run-time class
  EXPECT_EQ(raw->value, 0);         // cleared on the way in
  EXPECT_EQ(pool.Get<PoolTestDerived>().get(), raw);
  EXPECT_EQ(pool.FindPool<PoolTestDerived>()->Name, "BattleClassPool-PoolTestDerived");
  EXPECT_EQ(pool.FindPool<PoolTestDerived>()->Capacity(), 30);

  core::LogCapture capture;
  pool.Release(std::unique_ptr<PoolTestBase>(new PoolTestOther));  // no pool of that class yet: deleted
  EXPECT_TRUE(capture.Contains(platform::LogType::Warning, "PoolTestOther"));
  pool.Release(std::unique_ptr<PoolTestBase>());  // null: ignored
}

// ---- Weak-reference pools ----

class PoolTestHolder : public IObjHandle<GameObjectRef> {
 public:
  PoolTestHolder(WeakReferencePool<platform::GameObject>* pool, std::string rawRes) : pool_(pool), rawRes_(std::move(rawRes)) {}
  bool IsAlive(std::string_view rawRes) override { return shows && rawRes == rawRes_ && obj; }
  void RecycleObj() override {
    ++recycled;
    pool_->Release(std::move(obj));
    obj.Reset();
  }
  void Take() { obj = pool_->Get(this); }
  GameObjectRef obj;
  bool shows = true;
  int recycled = 0;

 private:
  WeakReferencePool<platform::GameObject>* pool_;
  std::string rawRes_;
};

class PoolTestInstances : public WeakReferencePool<platform::GameObject> {
 public:
  PoolTestInstances() : WeakReferencePool("Tree", "Tree") {}
  ~PoolTestInstances() override { Dispose(); }
  int cleared = 0;
  int made = 0;

 protected:
  GameObjectRef OnCreate() override {
    ++made;
    return GameObjectRef(platform::GameObject::Create("Tree"));
  }
  void OnRelease(GameObjectRef& obj) override { obj->SetActive(false); }
  void OnDestroy(GameObjectRef obj) override { platform::Object::Destroy(obj.Get()); }
  void OnClearReferences() override { ++cleared; }
};

class WeakReferencePoolTest : public ObjectPoolTest {
 protected:
  platform::TestPlayer player_;
  PoolTestInstances pool_;
};

TEST_F(WeakReferencePoolTest, WithACapacityTheOldestLiveHolderGivesItsObjectBack) {
  pool_.SetCapacity(2);
  PoolTestHolder h1(&pool_, "Tree"), h2(&pool_, "Tree"), h3(&pool_, "Tree"), h4(&pool_, "Tree");
  h1.Take();
  h2.Take();
  h3.Take();  // two out is not more than the capacity: a third is made
  EXPECT_EQ(pool_.made, 3);
  EXPECT_EQ(pool_.AliveCount(), 3u);
  h1.shows = false;  // the oldest shows something else now: skipped
  GameObjectRef second = h2.obj;
  h4.Take();
  EXPECT_EQ(h2.recycled, 1);
  EXPECT_EQ(h4.obj, second);  // the object given back is the one handed out
  EXPECT_EQ(pool_.made, 3);
  EXPECT_EQ(pool_.AliveCount(), 3u);

  PoolTestInstances unbounded;
  PoolTestHolder u1(&unbounded, "Tree"), u2(&unbounded, "Tree");
  u1.Take();
  u2.Take();
  EXPECT_EQ(u1.recycled, 0);
}

TEST_F(WeakReferencePoolTest, ATrimClearsEverythingOnceNoHolderIsLeft) {
  for (int i = 0; i < 4; ++i) pool_.Release(GameObjectRef(platform::GameObject::Create("idle")));
  auto holder = std::make_unique<PoolTestHolder>(&pool_, "Tree");
  holder->Take();  // use depth 3
  TrimStat stat;
  stat.SetTrimPolicy(nullptr);  // two per trim here
  EXPECT_TRUE(pool_.Trim(stat));
  EXPECT_EQ(pool_.Count(), 1);
  EXPECT_EQ(pool_.cleared, 0);  // a holder still exists: nothing further
  EXPECT_TRUE(pool_.IsActive());

  holder.reset();  // the holder is gone without giving its object back
  EXPECT_TRUE(pool_.IsAnyReference(false));
  EXPECT_FALSE(pool_.IsAnyReference(true));
  pool_.Release(GameObjectRef(platform::GameObject::Create("idle")));
  pool_.Release(GameObjectRef(platform::GameObject::Create("idle")));
  EXPECT_TRUE(pool_.Trim(stat));  // two go, and with no holder left the rest follows
  EXPECT_EQ(pool_.cleared, 1);
  EXPECT_EQ(pool_.Count(), 0);
  EXPECT_EQ(pool_.AliveCount(), 0u);
  EXPECT_FALSE(pool_.IsActive());
}

TEST_F(WeakReferencePoolTest, AnObjectIsRecordedOncePerHandOut) {
  PoolTestHolder h(&pool_, "Tree");
  h.Take();
  EXPECT_THROW(pool_.CreateWeakReference(h.obj, &h), ArgumentException);
  pool_.Release(h.obj);
  EXPECT_EQ(pool_.AliveCount(), 0u);
  pool_.ReleaseWeakReference(GameObjectRef());  // absent: nothing
}

}  // namespace
}  // namespace core
