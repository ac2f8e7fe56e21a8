/*
 * Tests the two kinds of GUI pool against a small package that is registered before each test and
 * removed after it. Components are taken, released and taken again, and pointer identity,
 * visibility and the disposed flag tell whether one was reused, hidden or dropped. The tests keep
 * their own shared pointers, so a component can still be inspected after its pool has disposed of
 * it. Refusals are checked through the captured log.
 */
#include "core/GUIPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ObjectPoolMgr.h"
#include "core/SinglePkgGUIPool.h"
#include "core/testing/LogCapture.h"
#include "platform/uitk/UIPackage.h"

namespace core {
namespace {

// A distinct type, so that a typed Get can succeed on "Tile" and fail on "HpBar".
class GUIPoolTestTile : public platform::GComponent {};

class GUIPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ObjectPoolMgr::Tick(0.0f);
    auto pkg = platform::UIPackage::AddPackage("GUIPoolTestHud");
    pkg->AddComponent("HpBar", {"bar"});
    pkg->AddItem("Tile", [] { return std::make_shared<GUIPoolTestTile>(); });
  }
  void TearDown() override { platform::UIPackage::RemovePackage("GUIPoolTestHud"); }
  core::LogCapture log_;
};

TEST_F(GUIPoolTest, ComponentsAreReusedAndHiddenWhileIdle) {
  GUIPool pool("SLBHudPanel", nullptr);
  GComponentPtr bar = pool.Get("ui://GUIPoolTestHud/HpBar", false);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->Visible());
  // Shown first, so that the hidden state checked below can only come from the release.
  bar->SetVisible(true);
  pool.Release(bar);
  EXPECT_FALSE(bar->Visible());  // hidden when idle
  // The pair finds the component released under the URL, and the short Get makes it visible.
  EXPECT_EQ(pool.Get(PkgAndRes("GUIPoolTestHud", "HpBar")), bar);
  EXPECT_TRUE(bar->Visible());

  auto* sub = dynamic_cast<ObjectPoolBase<GComponentPtr>*>(pool.GetPool(PkgAndRes("GUIPoolTestHud", "HpBar"), false));
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->Name, "GUIPool(SLBHudPanel)-GUIPoolTestHud/HpBar");
  EXPECT_EQ(sub->GetPoolType(), PoolType::GUIObject);
}

TEST_F(GUIPoolTest, AReleaseCallbackReplacesTheHiding) {
  // Declared before the pool, so it outlives the callback that refers to it.
  std::vector<std::string> released;
  GUIPool pool("EvilHudPanel", [&](const std::string& pkg, const std::string& res, const GComponentPtr&) {
    released.push_back(pkg + "/" + res);
  });
  GComponentPtr bar = pool.Get("ui://GUIPoolTestHud/HpBar", true);
  pool.Release(bar);
  EXPECT_TRUE(bar->Visible());
  EXPECT_EQ(released, (std::vector<std::string>{"GUIPoolTestHud/HpBar"}));
}

TEST_F(GUIPoolTest, UnknownURLsAndDisposedComponentsAreRefused) {
  GUIPool pool("SLBHudPanel", nullptr);
  EXPECT_EQ(pool.Get("ui://GUIPoolTestHud/Nothing", true), nullptr);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "[GUIPool] ui://GUIPoolTestHud/Nothing not found"));

  GComponentPtr bar = pool.Get("ui://GUIPoolTestHud/HpBar", true);
  bar->Dispose();
  pool.Release(bar);
  EXPECT_TRUE(
      log_.Contains(platform::LogType::Warning, "[GUIPool(SLBHudPanel)] HpBar has been disposed. but you still release it."));
  // The test still holds the old component, so its address cannot be reused and the comparison is
  // reliable.
  EXPECT_NE(pool.Get(PkgAndRes("GUIPoolTestHud", "HpBar")), bar);  // not pooled: a new one
  pool.Release(nullptr);
}

TEST_F(GUIPoolTest, TheTrimPassDisposesIdleComponents) {
  GUIPool pool("SLBHudPanel", nullptr);
  std::vector<GComponentPtr> out;
  // All three are out at the same time, which forces three separate components.
  for (int i = 0; i < 3; ++i) out.push_back(pool.Get("ui://GUIPoolTestHud/HpBar", true));
  for (auto& c : out) pool.Release(c);
  ObjectPoolMgr::Tick(10.0f);  // they were all needed a moment ago: nothing is spare
  for (auto& c : out) EXPECT_FALSE(c->IsDisposed());
  ObjectPoolMgr::Tick(1000.0f);  // idle through a long interval: all of them go
  for (auto& c : out) EXPECT_TRUE(c->IsDisposed());
}

TEST_F(GUIPoolTest, SinglePackagePoolsKeepTheirCapacity) {
  SinglePkgGUIPool pool("GUIPoolTestHud", nullptr, 30);
  std::vector<GComponentPtr> out;
  // One more than the capacity of 30, all taken before any is released, so the last release meets
  // a full pool.
  for (int i = 0; i < 31; ++i) out.push_back(pool.Get("HpBar"));
  for (auto& c : out) pool.Release(c);
  int disposed = 0;
  for (auto& c : out) disposed += c->IsDisposed() ? 1 : 0;
  EXPECT_EQ(disposed, 1);  // the 31st release has no room
  auto* sub = dynamic_cast<ObjectPoolBase<GComponentPtr>*>(pool.GetPool("HpBar", false));
  EXPECT_EQ(sub->Name, "GUIPool-GUIPoolTestHud/HpBar");
  // Unlike the sub-pools of a GUIPool, these do not count as GUI pools.
  EXPECT_EQ(sub->GetPoolType(), PoolType::None);
}

TEST_F(GUIPoolTest, SinglePackagePoolsCheckTheTypeAsked) {
  SinglePkgGUIPool pool("GUIPoolTestHud", nullptr, -1);
  auto tile = pool.Get<GUIPoolTestTile>("Tile", false);
  ASSERT_NE(tile, nullptr);
  EXPECT_FALSE(tile->Visible());

  GComponentPtr bar = pool.Get("HpBar");
  // Made idle so that the typed Get below receives this very component and bar can show that it
  // was disposed.
  pool.Release(bar);
  EXPECT_EQ(pool.Get<GUIPoolTestTile>("HpBar", true), nullptr);  // the wrong type: disposed and logged
  EXPECT_TRUE(bar->IsDisposed());
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "[SinglePkgGUIPool] HpBar not match GUIPoolTestTile"));
  EXPECT_EQ(pool.Get<GUIPoolTestTile>("Nothing", true), nullptr);  // nothing at all
  // Two spaces in a row: with no component, the message has an empty name, not the one asked for.
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "[SinglePkgGUIPool]  not match GUIPoolTestTile"));

  // A new component, since the previous one was disposed above.
  bar = pool.Get("HpBar");
  bar->Dispose();
  pool.Release(bar);
  EXPECT_TRUE(log_.Contains(platform::LogType::Warning,
                            "[SinglePkgGUIPool(GUIPoolTestHud)] HpBar has been disposed. but you still release it."));
}

}  // namespace
}  // namespace core
