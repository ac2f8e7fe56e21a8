/*
 * Checks that a UI loader gets its object from the scene's manager, gives it back on clearing, and
 * makes nothing without a manager.
 */
#include "view/model/UIModelBridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/uitk/GBasicControls.h"
#include "ui/ModelRes.h"
#include "ui/UIHelper.h"
#include "view/model/ModelRes.h"
#include "view/model/testing/ModelTestBed.h"

namespace view {
namespace {

class UIModelBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddClipTemplate("fx_glow", {"fx_idle"});
    ModelResHelper::InstallUiParser();
    UIModelBridge::Install();
  }
  // The loader is disposed first, while the bed's manager and the factory still exist to take its
  // object back. The factory and parser are global and must be removed, or they would reach into
  // later tests.
  void TearDown() override {
    loader_->Dispose();
    ui::UIModelSource::SetFactory(nullptr);
    ui::ModelResSource::SetParser(nullptr);
  }
  // Tells whether the manager still lists the object, which is how the test sees it handed back.
  bool Started(const std::shared_ptr<IModelObject>& obj) {
    const auto& list = bed_.Manager().ModelList();
    return std::find(list.begin(), list.end(), obj) != list.end();
  }

  ModelTestBed bed_;
  std::shared_ptr<platform::GLoader3D> loader_ = std::make_shared<platform::GLoader3D>("fx");
};

TEST_F(UIModelBridgeTest, TheManagerMakesTheLoadersObjectAndTakesItBackOnClear) {
  std::shared_ptr<ui::IUIModelObject> shown;
  ui::UIHelper::LoadModelObject(loader_.get(), "M:fx_glow*2", 1.5f,
                                [&](const std::shared_ptr<ui::IUIModelObject>& o) { shown = o; });
  bed_.Step(2);
  ASSERT_NE(shown, nullptr);
  std::shared_ptr<IModelObject> inner = UIModelBridge::Inner(shown.get());
  ASSERT_NE(inner, nullptr);
  // The "*2" in the resource text and the loader's 1.5 multiply to 3, and the bridge must pass on
  // that product.
  EXPECT_FLOAT_EQ(inner->Res()->scale, 3.0f);
  EXPECT_EQ(inner->LoadedStatus(), LoadStatus::Success);
  ASSERT_NE(loader_->WrapTarget(), nullptr);
  EXPECT_EQ(loader_->WrapTarget(), inner->LoadedInstance());
  EXPECT_EQ(loader_->State(), platform::GLoader3D::LoadState::Loaded);
  EXPECT_TRUE(Started(inner));

  loader_->Clear();
  EXPECT_FALSE(Started(inner));
  EXPECT_EQ(loader_->WrapTarget(), nullptr);
}

TEST_F(UIModelBridgeTest, WithoutAManagerTheLoadersMakeNothing) {
  // Destroyed immediately, so the factory lookup on the next line already finds no manager.
  platform::Object::DestroyImmediate(bed_.ManagerObject());
  ASSERT_EQ(ui::UIModelSource::Factory(), nullptr);
  ui::UIHelper::LoadVFX(loader_.get(), "M:fx_glow", true);
  EXPECT_EQ(loader_->State(), platform::GLoader3D::LoadState::None);
}

}  // namespace
}  // namespace view
