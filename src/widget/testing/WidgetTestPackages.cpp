/*
 * Sets up the widget classes and two test packages for one scope and takes them down again. The
 * constructor registers each class for its package URL before it loads the files, so objects are
 * built as those classes. The destructor removes both packages and then clears the factory.
 */
#include "widget/testing/WidgetTestPackages.h"

#include <cstdlib>

#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "widget/MoneyResWidget.h"
#include "widget/MoreExtList.h"
#include "widget/SysFuncButton.h"
#include "widget/UnitLoader.h"
#include "widget/VerticalAsset.h"

namespace widget {

// Without CLIENT_SOURCE_DIR the path is relative to the working directory: ./testdata/ui/.
std::string WidgetTestPackages::DataDir() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return std::string(src ? src : ".") + "/testdata/ui/";
}

WidgetTestPackages::WidgetTestPackages() {
  UnitLoader::Register();
  SysFuncButton::Register("ui://Widgets/FuncBtn");
  MoreBtn::Register("ui://Common/Btn_More");
  MoneyResItem::Register("ui://Widgets/MoneyCell");
  VerticalAsset::Register("ui://Widgets/VerticalCost");
  MoreExtList::Register("ui://Widgets/ExtList");
  BtnHeroItemUpLevel::Register("ui://Widgets/UpLevelBtn");
  platform::UIPackage::AddPackageFromFile(DataDir() + "Widgets.json");
  platform::UIPackage::AddPackageFromFile(DataDir() + "WidgetsCommon.json");
}

WidgetTestPackages::~WidgetTestPackages() {
  platform::UIPackage::RemovePackage("Widgets");
  platform::UIPackage::RemovePackage("Common");
  // The call names no class, so registrations a test made elsewhere are not spared either.
  platform::UIObjectFactory::Clear();
}

std::shared_ptr<platform::GComponent> WidgetTestPackages::Create(std::string_view component) const {
  auto obj = platform::UIPackage::CreateObject("Widgets", component);
  return obj ? std::dynamic_pointer_cast<platform::GComponent>(obj) : nullptr;
}

}  // namespace widget
