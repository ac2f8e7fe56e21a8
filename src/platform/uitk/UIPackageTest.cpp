#include <gtest/gtest.h>

#include <memory>

#include "core/testing/LogCapture.h"
#include "platform/uitk/UIPackage.h"

namespace platform {
namespace {

class UIPackageTestView : public GComponent {};

class UIPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pkg = UIPackage::AddPackage("UitkTestPkg");
    pkg->AddComponent("Panel", {"title", "icon"});
    pkg->AddItem("View", [] { return std::make_shared<UIPackageTestView>(); });
  }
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
  EXPECT_EQ(panel->AsCom()->GetChild("icon")->Parent(), panel->AsCom());

  auto view = UIPackage::CreateObjectFromURL("ui://UitkTestPkg/View");
  EXPECT_NE(std::dynamic_pointer_cast<UIPackageTestView>(view), nullptr);
  EXPECT_EQ(UIPackage::GetItemByURL("ui://UitkTestPkg/View")->URL(), "ui://UitkTestPkg/View");
}

TEST_F(UIPackageTest, UnknownResourcesAndMalformedURLsGiveNull) {
  core::LogCapture log;
  EXPECT_EQ(UIPackage::CreateObject("UitkTestPkg", "Missing"), nullptr);
  EXPECT_EQ(UIPackage::CreateObject("NoSuchPkg", "Panel"), nullptr);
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
  panel->Dispose();
  EXPECT_TRUE(panel->IsDisposed());
  EXPECT_EQ(root->NumChildren(), 0);
  EXPECT_EQ(panel->Parent(), nullptr);
  EXPECT_EQ(panel->AsCom()->NumChildren(), 0);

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
  pkg->ReleaseUse();
  EXPECT_EQ(pkg->UseCount(), 0);
}

}  // namespace
}  // namespace platform
