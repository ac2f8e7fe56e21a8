/*
 * Ties the Unit_Loader package component to its C++ class and hands out fresh cells; Register has
 * to come before Create, whose cast gives null for an object built as another class.
 */
#include "widget/UnitLoader.h"

#include "core/Log.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace widget {

void UnitLoader::Register() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Common/Unit_Loader", [] { return std::make_shared<UnitLoader>(); });
}

std::shared_ptr<UnitLoader> UnitLoader::Create() {
  auto cell = std::dynamic_pointer_cast<UnitLoader>(platform::UIPackage::CreateObject("Common", "Unit_Loader"));
  if (!cell) {
    core::Log::Error("[Widget] ui://Common/Unit_Loader is missing or not a UnitLoader");
    return nullptr;
  }
  // Flying icons are placed and scaled about their centre.
  cell->SetPivot(0.5f, 0.5f, true);
  return cell;
}

void UnitLoader::ConstructFromResource() {
  // A child of another type gives null just as a missing one does; the cell is still built, with
  // loader left null.
  loader = dynamic_cast<platform::GLoader*>(GetChild("loader"));
  if (!loader) core::Log::Error("[Widget] Unit_Loader has no loader child");
}

}  // namespace widget
