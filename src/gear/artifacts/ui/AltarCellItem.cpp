/*
 * Shows one hero in a cell and reports clicks on it. The fields are bound once, when the cell is
 * built from its resource; after that, each assignment stores the hero id and a click handler and
 * redraws through Refresh, which reads the hero from the default agent.
 */
#include "gear/artifacts/ui/AltarCellItem.h"

#include <memory>

#include "core/GameAgent.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"

namespace gear {

namespace detail_AltarCellItem {
// A missing controller or an index outside its pages leaves the current page as it is.
void SelectIfPage(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
}  // namespace detail_AltarCellItem

void AltarCellItem::ConstructFromResource() {
  // Binding must come first, because the next line reads _clickMask. Without a mask the whole cell
  // takes the click.
  ui::UIControlBinding::BindFields(this, this);
  platform::GObject* area = _clickMask ? static_cast<platform::GObject*>(_clickMask) : this;
  area->OnClick().Add([this](platform::EventContext&) { OnClicked(); });
}

void AltarCellItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_role", _role, "UnitRole");
  f.Control("_clickMask", _clickMask, "GComponent");
  f.Controller("_state", _state);
  f.Controller("_type", _type);
  f.Controller("_select", _select);
  f.Controller("_redDot", _redDot);
}

void AltarCellItem::Assign(const std::string& heroUid, std::function<void()> click) {
  _heroUid = heroUid;
  _click = std::move(click);
  Refresh();
}

void AltarCellItem::AssignWithSelected(const std::string& heroUid, std::function<void(AltarCellItem&)> click) {
  _heroUid = heroUid;
  _clickWithSelected = std::move(click);
  Refresh();
}

void AltarCellItem::SetType(int index) { detail_AltarCellItem::SelectIfPage(_type, index); }
void AltarCellItem::SetState(int index) { detail_AltarCellItem::SelectIfPage(_state, index); }
void AltarCellItem::SetSelect(int index) { detail_AltarCellItem::SelectIfPage(_select, index); }

void AltarCellItem::OnClicked() {
  // The plain handler runs before the one that receives the cell.
  if (_click) _click();
  if (_clickWithSelected) _clickWithSelected(*this);
}

void AltarCellItem::Refresh() {
  using detail_AltarCellItem::SelectIfPage;
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::HeroInfo* hero = agent && !_heroUid.empty() ? hero::HomeHeroHelper::GetHeroInfo(*agent, _heroUid) : nullptr;
  // Without an agent, an id or a hero record, only the two pages change; _role is left untouched.
  if (!hero) {
    SelectIfPage(_state, 0);
    SelectIfPage(_redDot, 1);
    return;
  }
  SelectIfPage(_state, 1);
  SelectIfPage(_redDot, 0);
  // The role view gets its own copy of the record, so it does not point into the player's data.
  if (_role) _role->SetInfo(hero::HeroWrapInfo(std::make_shared<pbproto::HeroInfo>(*hero)));
}

}  // namespace gear
