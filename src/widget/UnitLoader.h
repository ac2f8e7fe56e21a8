// The smallest cell of the item animations: the common package's "Unit_Loader"
// component holding one loader, made on demand for each flying icon.
//
//   widget::UnitLoader::Register();                 // once, before packages build objects
//   if (auto cell = widget::UnitLoader::Create()) cell->loader->SetUrl(iconUrl);
#pragma once

#include <memory>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"

namespace widget {

class UnitLoader : public platform::GComponent {
 public:
  // Registers the class for "ui://Common/Unit_Loader".
  static void Register();
  // A new cell; none (logged) when the package object is missing or not a UnitLoader.
  static std::shared_ptr<UnitLoader> Create();
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitLoader"; }

  platform::GLoader* loader = nullptr;
};

}  // namespace widget
