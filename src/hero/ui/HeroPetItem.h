// The pet slot of one of the player's heroes on the hero detail screen: the pet the hero wears,
// or an empty slot with a red dot while a free pet is waiting. A tap opens the pet's info or the
// pet choice. The detail screen assigns it when it shows a hero and when the pet node changes.
//
//   auto slot = ui::UIObjectWrap<platform::GComponent>::Create<hero::HeroPetItem>(component);
//   slot->Assign(heroUid);
#pragma once

#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace hero {

class HeroPetItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroPetItem"; }
  void InitComponent() override;
  void Assign(const std::string& heroId);
  void OnClick();

  platform::Controller* hasPet = nullptr;
  platform::Controller* slotRedDot = nullptr;
  platform::Controller* bg = nullptr;
  platform::Controller* quality = nullptr;
  platform::GTextField* level = nullptr;
  platform::GComponent* head = nullptr;
  platform::GObject* role = nullptr;
  platform::GObject* red = nullptr;
  std::string _heroId;
};

}  // namespace hero
