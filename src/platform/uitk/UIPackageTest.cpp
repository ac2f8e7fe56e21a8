/*
 * Builds small packages in memory and checks how their items are found, made into objects and
 * disposed. Lookups go through static UIPackage calls, so the fixture registers its package before
 * each test and removes it afterwards. Where a call must be refused, the tests read the captured
 * error log as well as the result. The skeleton test registers a second package from JSON and
 * follows one loader through several addresses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/testing/LogCapture.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"

namespace platform {
namespace {

// Adds nothing to GComponent: being a type of its own lets a dynamic cast prove that the
// registered factory made the object.
class UIPackageTestView : public GComponent {};

class UIPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pkg = UIPackage::AddPackage("UitkTestPkg");
    pkg->AddComponent("Panel", {"title", "icon"});
    pkg->AddItem("View", [] { return std::make_shared<UIPackageTestView>(); });
  }
  // The registry outlives the fixture object, so without this the package would still be
  // registered when the next test starts.
  void TearDown() override { UIPackage::RemovePackage("UitkTestPkg"); }
};

TEST_F(UIPackageTest, CreatesComponentsWithNamedChildrenAndTheirItem) {
  auto panel = UIPackage::CreateObject("UitkTestPkg", "Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Name(), "Panel");
  ASSERT_NE(panel->GetPackageItem(), nullptr);
  EXPECT_EQ(panel->GetPackageItem()->owner, "UitkTestPkg");
  EXPECT_EQ(panel->GetPackageItem()->name, "Panel");
  ASSERT_NE(panel->AsCom(), nullptr);
  EXPECT_EQ(panel->AsCom()->NumChildren(), 2);
  // The child must point back to the very component that lists it, not merely have some parent.
  EXPECT_EQ(panel->AsCom()->GetChild("icon")->Parent(), panel->AsCom());

  auto view = UIPackage::CreateObjectFromURL("ui://UitkTestPkg/View");
  EXPECT_NE(std::dynamic_pointer_cast<UIPackageTestView>(view), nullptr);
  EXPECT_EQ(UIPackage::GetItemByURL("ui://UitkTestPkg/View")->URL(), "ui://UitkTestPkg/View");
}

TEST_F(UIPackageTest, UnknownResourcesAndMalformedURLsGiveNull) {
  core::LogCapture log;
  EXPECT_EQ(UIPackage::CreateObject("UitkTestPkg", "Missing"), nullptr);
  EXPECT_EQ(UIPackage::CreateObject("NoSuchPkg", "Panel"), nullptr);
  // One error for the missing item and one for the missing package. The count is read before the
  // loop below, so it says nothing about what GetItemByURL logs.
  EXPECT_EQ(log.Count(LogType::Error), 2u);
  for (const char* url : {"", "ui://", "ui://UitkTestPkg", "ui://UitkTestPkg/", "ui:///Panel", "http://UitkTestPkg/Panel",
                          "ui://UitkTestPkg/Missing"}) {
    EXPECT_EQ(UIPackage::GetItemByURL(url), nullptr) << url;
  }
}

TEST_F(UIPackageTest, DisposeLeavesTheParentAndDisposesChildren) {
  auto root = std::make_shared<GComponent>("root");
  auto panel = UIPackage::CreateObject("UitkTestPkg", "Panel");
  root->AddChild(panel);
  // The local shared_ptr keeps the panel alive once the root lets go of it, so its state can still
  // be read below.
  panel->Dispose();
  EXPECT_TRUE(panel->IsDisposed());
  EXPECT_EQ(root->NumChildren(), 0);
  EXPECT_EQ(panel->Parent(), nullptr);
  EXPECT_EQ(panel->AsCom()->NumChildren(), 0);

  // Capturing starts only after the disposal, so the two errors counted below belong to the two
  // refused AddChild calls.
  core::LogCapture log;
  root->AddChild(panel);  // disposed: refused
  EXPECT_EQ(root->NumChildren(), 0);
  root->AddChild(root);  // itself: refused
  EXPECT_EQ(root->NumChildren(), 0);
  EXPECT_EQ(log.Count(LogType::Error), 2u);
}

TEST_F(UIPackageTest, UseCountNeverGoesBelowZero) {
  auto pkg = UIPackage::GetByName("UitkTestPkg");
  pkg->AddUse();
  pkg->AddUse();
  pkg->ReleaseUse();
  EXPECT_EQ(pkg->UseCount(), 1);
  pkg->ReleaseUse();
  // Two uses were added and two released, 2 to 1 to 0; this third release must leave 0, not -1.
  pkg->ReleaseUse();
  EXPECT_EQ(pkg->UseCount(), 0);
}

// A package's skeletal models: a 3D loader whose address names one shows it as the package places
// it, and a broken model is refused on its own.
TEST_F(UIPackageTest, ALoaderNamingAPackageSkeletonShowsItAndTheNextAddressTakesItAway) {
  core::LogCapture log;
  auto pkg = UIPackage::AddPackageFromJson(R"({"name": "UitkSkeletonPkg",
    "skeletons": {"hero": {"bones": [{"name": "root"}], "skins": ["default"],
                           "animations": {"idle": {"duration": 1}, "attack": {"duration": 0.5}}},
                  "broken": {"bones": [{"name": "arm", "parent": "nowhere"}]}},
    "components": {"Hero": {"children": [{"name": "role", "type": "loader3d", "url": "ui://UitkSkeletonPkg/hero"},
                                         {"name": "plain", "type": "loader3d"}]}}})");
  ASSERT_NE(pkg, nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 1u);  // the broken model, named by its address
  EXPECT_TRUE(log.Contains(LogType::Error, "ui://UitkSkeletonPkg/broken"));
  EXPECT_EQ(UIPackage::GetItemByURL("ui://UitkSkeletonPkg/broken"), nullptr);

  auto hero = UIPackage::CreateObjectFromURL("ui://UitkSkeletonPkg/Hero");
  ASSERT_NE(hero, nullptr);
  auto* role = dynamic_cast<GLoader3D*>(hero->AsCom()->GetChild("role"));
  ASSERT_NE(role, nullptr);
  // No frame is stepped before this check: a model found in a package is loaded by the time the
  // object has been created.
  EXPECT_EQ(role->State(), GLoader3D::LoadState::Loaded);
  ASSERT_NE(role->Animation(), nullptr);
  EXPECT_TRUE(role->AnimationActive());
  role->Animation()->state().SetAnimation(0, "attack", true);
  ASSERT_NE(role->Animation()->state().GetCurrent(0), nullptr);
  auto* plain = dynamic_cast<GLoader3D*>(hero->AsCom()->GetChild("plain"));
  EXPECT_EQ(plain->Animation(), nullptr);
  EXPECT_EQ(plain->State(), GLoader3D::LoadState::None);

  // Two loaders of one model play apart.
  auto other = UIPackage::CreateObjectFromURL("ui://UitkSkeletonPkg/Hero");
  auto* role2 = dynamic_cast<GLoader3D*>(other->AsCom()->GetChild("role"));
  ASSERT_NE(role2->Animation(), nullptr);
  // Both components are still held here, so different pointers mean two live animations and not
  // one address used again.
  EXPECT_NE(role2->Animation(), role->Animation());

  // Another address takes the package's model away; a missing item waits as any address does.
  role->SetUrl("ui://UitkSkeletonPkg/broken");
  EXPECT_EQ(role->Animation(), nullptr);
  EXPECT_EQ(role->State(), GLoader3D::LoadState::Loading);
  role->SetUrl("ui://UitkSkeletonPkg/hero");
  ASSERT_NE(role->Animation(), nullptr);
  role->SetUrl("");
  EXPECT_EQ(role->Animation(), nullptr);
  EXPECT_EQ(role->State(), GLoader3D::LoadState::None);
  // TearDown removes only UitkTestPkg, so this test takes its own package out.
  UIPackage::RemovePackage("UitkSkeletonPkg");
}

}  // namespace
}  // namespace platform
