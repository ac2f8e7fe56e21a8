// The clan boss's target award as a small preview: the damage it needs and its
// items. The snake battle's damage bar shows it while its box is opened.
//
//   preview->Assign(world.clanBossBuildData->GetTargetAward());
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ItemEntity.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace config {
class ClanBossAward;
}
namespace platform {
class GList;
class GTextField;
}  // namespace platform

namespace battle {

class UnitClanBossAwardPreview : public platform::GComponent, public ui::IBindable {
 public:
  static void RegisterAll();
  void ConstructFromResource() override;
  const char* TypeName() const override { return "UnitClanBossAwardPreview"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitClanBossAwardPreview"; }
  // Null clears the preview.
  void Assign(const config::ClanBossAward* award);
  void OnRenderItem(int index, platform::GObject* cell);

  platform::GList* _list = nullptr;
  platform::GTextField* _value = nullptr;
  std::vector<config::ItemEntity> _items;
};

}  // namespace battle
