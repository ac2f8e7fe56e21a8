/*
 * Runs the engine-object helpers and DontDestroy in an engine that a TestPlayer steps by hand.
 * Destruction and scene loads are checked only after a Step, since they do not take effect at the
 * call. Each test makes its player before any engine object.
 */
#include "core/UnityObjectUtils.h"

#include <gtest/gtest.h>

#include "core/DontDestroy.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

// Has no content, so the tests can look only at whether it is present and which instance it is.
class UnityObjectUtilsLabel : public platform::Component {};

TEST(UnityObjectUtilsTest, IsNullPtrIsTrueForADestroyedObjectWhileTheHandleIsSet) {
  platform::TestPlayer player;
  platform::Ref<platform::GameObject> none;
  EXPECT_TRUE(UnityObjectUtils::IsNullPtr(none));

  platform::Ref<platform::GameObject> cell(platform::GameObject::Create("Cell"));
  EXPECT_FALSE(UnityObjectUtils::IsNullPtr(cell));
  platform::Object::Destroy(cell.Get());
  EXPECT_FALSE(UnityObjectUtils::IsNullPtr(cell));  // destroyed at the end of the frame
  player.Step(0.1);
  EXPECT_TRUE(UnityObjectUtils::IsNullPtr(cell));
  // The handle is set but dead: the other two helpers must answer null too, without touching the
  // object.
  EXPECT_EQ(UnityObjectUtils::FindChild(cell, "A"), nullptr);
  EXPECT_EQ(UnityObjectUtils::GetOrAddComponent<UnityObjectUtilsLabel>(cell), nullptr);
}

TEST(UnityObjectUtilsTest, FindChildAndGetOrAddComponent) {
  platform::TestPlayer player;
  auto* root = platform::GameObject::Create("Root");
  auto* a = platform::GameObject::Create("A", root);
  auto* b = platform::GameObject::Create("B", a);
  EXPECT_EQ(UnityObjectUtils::FindChild(root, "A/B"), b);
  EXPECT_EQ(UnityObjectUtils::FindChild(root, "A"), a);
  EXPECT_EQ(UnityObjectUtils::FindChild(root, ""), nullptr);
  // "A" exists but has no child "C": a path that matches in part gives null, not the deepest
  // match.
  EXPECT_EQ(UnityObjectUtils::FindChild(root, "A/C"), nullptr);

  auto* label = UnityObjectUtils::GetOrAddComponent<UnityObjectUtilsLabel>(b);
  ASSERT_NE(label, nullptr);
  // The second call returns the same component, and the count below confirms that no other was
  // added.
  EXPECT_EQ(UnityObjectUtils::GetOrAddComponent<UnityObjectUtilsLabel>(b), label);
  EXPECT_EQ(b->GetComponents<UnityObjectUtilsLabel>().size(), 1u);
}

TEST(UnityObjectUtilsTest, DontDestroyKeepsItsObjectAcrossLoadsAndRemovesItself) {
  platform::TestPlayer player;
  platform::SceneManager::Register("UnityObjectUtilsNext");
  platform::Ref<platform::GameObject> kept(platform::GameObject::Create("Kept"));
  platform::Ref<platform::GameObject> dropped(platform::GameObject::Create("Dropped"));
  // This component is the only difference between the two objects, so it alone explains why one
  // survives.
  kept->AddComponent<DontDestroy>();
  platform::SceneManager::LoadScene("UnityObjectUtilsNext");
  player.Step(0.1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  // The component is gone by the end of the step, while the object it protected lives on.
  EXPECT_EQ(kept->GetComponent<DontDestroy>(), nullptr);
}

}  // namespace
}  // namespace core
