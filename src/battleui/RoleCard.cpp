/*
 * Binds the card's two controllers and its picture loader by name when its package item is built,
 * then lets Assgin fill them, skipping whichever of them are null.
 */
#include "battleui/RoleCard.h"

#include <memory>

#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"

namespace battle {

void RoleCard::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<RoleCard>(); });
}

void RoleCard::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void RoleCard::DescribeFields(ui::BindFieldList& f) {
  f.Controller("ismvp", ismvp);
  f.Controller("line", line);
  f.Control("roleIcon", roleIcon);
}

void RoleCard::Assgin(const std::string& icon, bool isMvp) {
  const int page = isMvp ? 1 : 0;
  // A one-page controller keeps its selection for the best hero, since page 1 is out of its range.
  if (ismvp && page < ismvp->PageCount()) ismvp->SetSelectedIndex(page);
  if (line && page < line->PageCount()) line->SetSelectedIndex(page);
  if (roleIcon) roleIcon->SetUrl(icon);
}

}  // namespace battle
