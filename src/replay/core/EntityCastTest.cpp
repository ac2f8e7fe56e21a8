#include "replay/core/EntityCast.h"

#include <gtest/gtest.h>

#include <vector>

#include "replay/core/Context.h"

namespace entity_cast_test {

class IFirst : public virtual replay::IEntity {
 public:
  virtual int First() const = 0;
};

class ISecond : public virtual replay::IEntity {
 public:
  virtual int Second() const = 0;
};

template <int N>
class Padding {
 public:
  virtual ~Padding() = default;
  char bytes[N * 8] = {};
};

// Both interfaces, each at a place that differs with N.
template <int N>
class BothEntity : public replay::Entity, public Padding<N>, public virtual IFirst, public virtual ISecond {
 public:
  int First() const override { return N; }
  int Second() const override { return -N; }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {}; }
};

// The first interface only.
template <int N>
class FirstEntity : public Padding<N>, public replay::Entity, public virtual IFirst {
 public:
  int First() const override { return N; }

 protected:
  std::vector<replay::IComponent*> InitComponents() override { return {}; }
};

template <class T, class From>
void ExpectSameAsDynamicCast(From* from) {
  EXPECT_EQ(replay::EntityCast<T>(from), dynamic_cast<T*>(from));
}

// More entity classes than the cache keeps, cast round after round from one interface to
// the other and back: every answer is the dynamic_cast's, at the right place in the object.
TEST(EntityCastTest, AnswersAsDynamicCastAcrossManyClassesAndInterfaceOffsets) {
  replay::Context context;
  std::vector<replay::Entity*> all = {
      context.CreateEntity<BothEntity<1>>(),   context.CreateEntity<FirstEntity<2>>(), context.CreateEntity<BothEntity<3>>(),
      context.CreateEntity<FirstEntity<4>>(),  context.CreateEntity<BothEntity<5>>(),  context.CreateEntity<FirstEntity<6>>(),
      context.CreateEntity<BothEntity<7>>(),   context.CreateEntity<FirstEntity<8>>(), context.CreateEntity<BothEntity<9>>(),
      context.CreateEntity<FirstEntity<10>>(), context.CreateEntity<BothEntity<11>>(), context.CreateEntity<FirstEntity<12>>()};
  for (int round = 0; round < 3; ++round) {
    for (replay::Entity* e : all) {
      ExpectSameAsDynamicCast<IFirst>(e);
      ExpectSameAsDynamicCast<ISecond>(e);
      IFirst* first = replay::EntityCast<IFirst>(e);
      ASSERT_NE(first, nullptr);
      ExpectSameAsDynamicCast<ISecond>(first);
      if (ISecond* second = replay::EntityCast<ISecond>(first)) {
        EXPECT_EQ(second->Second(), -first->First());
        EXPECT_EQ(replay::EntityCast<IFirst>(second), first);
      }
    }
  }
  EXPECT_EQ(replay::EntityCast<IFirst>(static_cast<replay::IEntity*>(nullptr)), nullptr);
}

// An entity no longer alive (destroyed, back in its pool) is cast the plain way, and the
// object handed out again from the pool casts like the first time.
TEST(EntityCastTest, AnEntityNotAliveIsCastThePlainWay) {
  replay::Context context;
  auto* entity = context.CreateEntity<BothEntity<2>>();
  IFirst* first = replay::EntityCast<IFirst>(entity);
  ASSERT_NE(first, nullptr);
  entity->Destroy();
  EXPECT_FALSE(entity->Alive());
  EXPECT_EQ(replay::EntityCast<ISecond>(first), dynamic_cast<ISecond*>(first));
  auto* again = context.CreateEntity<BothEntity<2>>();
  EXPECT_EQ(replay::EntityCast<ISecond>(again)->Second(), -2);
}

}  // namespace entity_cast_test
