/*
 * Shows one hero's worn pet, or an empty slot, and routes taps through the callbacks of
 * HeroCollectionServices. Assign keeps the hero id and draws from the worn pet; OnClick looks the
 * pet up again by that id, so a tap follows the current pet even if the slot was not redrawn. Each
 * callback may be unset: without wornPet the slot counts as empty.
 */
#include "hero/ui/HeroPetItem.h"

#include "data/Record.h"
#include "hero/ui/HeroCollectionServices.h"
#include "platform/uitk/Controller.h"

namespace hero {

namespace detail_HeroPetItem {
// A missing controller or an index without a page leaves the control as it is.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
}  // namespace detail_HeroPetItem

void HeroPetItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("hasPet", hasPet);
  f.Controller("slotRedDot", slotRedDot);
  f.Controller("bg", bg);
  f.Controller("quality", quality);
  f.Control("level", level, "GTextField");
  f.Control("head", head, "GComponent");
  f.Control("role", role);
  f.Control("red", red);
}

void HeroPetItem::InitComponent() {
  detail_HeroPetItem::SelectIfPage(bg, 0);
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OnClick(); });
}

void HeroPetItem::Assign(const std::string& heroId) {
  _heroId = heroId;
  const auto& services = HeroCollectionServices::Get();
  const auto pet = services.wornPet ? services.wornPet(heroId) : std::nullopt;
  detail_HeroPetItem::SelectIfPage(hasPet, pet ? 1 : 0);
  detail_HeroPetItem::SelectIfPage(slotRedDot, !pet && services.freePetWaiting && services.freePetWaiting() ? 1 : 0);
  if (quality) {
    // An empty slot takes page 0, and a quality beyond the last page keeps the page already shown.
    const int page = pet ? pet->quality : 0;
    if (page >= 0 && page < quality->PageCount()) quality->SetSelectedIndex(page);
  }
  // The level text carries the level in its variable "level": the text is the value here.
  if (level) level->SetText(std::to_string(pet ? pet->level : 0));
  // Only a loader as the first child takes the icon; an empty slot replaces the previous icon with
  // an empty URL.
  if (head && head->NumChildren() > 0) {
    if (auto* icon = dynamic_cast<platform::GLoader*>(head->GetChildAt(0))) icon->SetUrl(pet ? pet->icon : std::string());
  }
}

void HeroPetItem::OnClick() {
  const auto& services = HeroCollectionServices::Get();
  const auto pet = services.wornPet ? services.wornPet(_heroId) : std::nullopt;
  if (pet) {
    if (services.openPetInfo) services.openPetInfo(_heroId, pet->petId);
  } else if (services.openPetChoice) {
    services.openPetChoice(_heroId);
  }
}

}  // namespace hero
