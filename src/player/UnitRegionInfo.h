// A small card with a server name and a player name (rank lists, chat lines,
// other players' details). Built from its package description, it binds its
// own text children "serviceName" and "tribeName". The player name is another
// player's own text: a rich-text field receives it escaped.
//
//   platform::UIObjectFactory::SetPackageItemExtension(player::UnitRegionInfo::URL,
//                                                      [] { return std::make_shared<player::UnitRegionInfo>(); });
//   card->Assign("S12", detail.PlayerName);   // "ServerName" formatted with "S12"
#pragma once

#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace player {

class UnitRegionInfo : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  static constexpr const char* URL = "ui://Common/Unit_RegionInfo";

  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override {
    f.Control("_serviceName", _serviceName, "GTextField");
    f.Control("_tribeName", _tribeName, "GTextField");
  }
  std::string BindClassName() const override { return "UnitRegionInfo"; }

  // A missing child is skipped.
  void Assign(const std::string& serviceName, const std::string& playerName);

  platform::GTextField* _serviceName = nullptr;
  platform::GTextField* _tribeName = nullptr;
};

}  // namespace player
