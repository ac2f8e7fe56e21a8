// The world digest sees the units' graph value stores: a value a graph wrote
// changes it, the order in which names were first written does not.
#include <gtest/gtest.h>

#include "battle/core/BulletEntity.h"
#include "battle/core/StateDigest.h"
#include "battle/graph/BatFSMMapping.h"
#include "battle/testing/BattleWorldBuilder.h"

namespace battle {
namespace {

// Takes a pointer so that a null store can be digested too, and starts a fresh StateDigest each
// time so that two results compare directly.
std::uint64_t ValueStoreDigestOf(const BatFSMMapping* store) {
  StateDigest d;
  DigestValueStore(d, store);
  return d.Value();
}

TEST(ValueStoreDigestTest, NamesInAnyOrderValuesByTheirBits) {
  BatFSMMapping a;
  a.AddValue("hits", 2);
  a.AddValue("range", 1.5f);
  BatFSMMapping b;
  b.AddValue("range", 1.5f);
  b.AddValue("hits", 2);
  EXPECT_EQ(ValueStoreDigestOf(&a), ValueStoreDigestOf(&b));

  b.AddValue("range", 1e-7f);
  EXPECT_NE(ValueStoreDigestOf(&a), ValueStoreDigestOf(&b)) << "a tiny float change is seen";
  BatFSMMapping empty;
  EXPECT_NE(ValueStoreDigestOf(&empty), ValueStoreDigestOf(nullptr)) << "an empty store is not no store";
  BatFSMMapping sameNameOtherKind;
  sameNameOtherKind.AddValue("hits", 2.0f);
  sameNameOtherKind.AddValue("range", 1.5f);
  // The names and numbers match; only the kind of "hits" differs, int 2 against float 2.0, and
  // that alone must change the digest.
  EXPECT_NE(ValueStoreDigestOf(&a), ValueStoreDigestOf(&sameNameOtherKind));
}

TEST(ValueStoreDigestTest, TheWorldDigestFollowsABulletsStore) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();
  BulletEntity& bullet = h.world->heroBulletList.AddRef();
  bullet.id = 1;
  bullet.mapping = BatFSMMapping::Alloc();
  // Taken with the empty store already attached, so the change below can come only from the value
  // "n".
  const std::uint64_t before = h.world->ComputeDigest();
  bullet.mapping->AddValue("n", 1);
  EXPECT_NE(h.world->ComputeDigest(), before);
  // The store came from Alloc and is given back by hand, after the last digest that reads it.
  BatFSMMapping::Release(bullet.mapping);
}

}  // namespace
}  // namespace battle
