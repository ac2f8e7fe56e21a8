/*
 * Turns each setter into a look-up by name on the wrapped component: Select sets a controller
 * page, Text a text field, and a few setters reach a child directly. A missing child, a child of
 * another type or a page out of range leaves the cell as it was. SetInfo writes the base look, so
 * SetGetd, SetLevel, SetCustomName, SetIcon and SetStar take effect only when called after it.
 */
#include "hero/ui/HeroCollectionCells.h"

#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"

namespace hero {

CollectionHeroCell::CollectionHeroCell(platform::GObject* item) : com_(item ? item->AsCom() : nullptr) {}

void CollectionHeroCell::Select(std::string_view controller, int index) {
  if (!com_) return;
  platform::Controller* c = com_->GetController(controller);
  // A controller with two pages ignores index 3 and stays on its present page, which in a reused
  // cell is the one from the previous render.
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}

void CollectionHeroCell::Text(std::string_view child, const std::string& text) {
  if (!com_) return;
  if (auto* t = dynamic_cast<platform::GTextField*>(com_->GetChild(child))) t->SetText(text);
}

void CollectionHeroCell::SetInfo(const HeroWrapInfo& hero) {
  if (!com_) return;
  Select("getd", 0);
  // ID 0 marks an empty wrapper. The blank text is still written, or a reused cell would go on
  // showing the previous hero's name.
  Text("name", hero.ID() != 0 ? hero.Name() : std::string());
  const pbproto::IHeroInfo* info = hero.Info();
  // Info() can be null, so the level is computed only from an existing record and is blank
  // otherwise.
  Text("level", info ? player::UITextHelper::GetLevel(HomeHeroHelper::GetLevel(*info), hero.HasAltar()) : std::string());
  SetIcon(hero.ID() != 0 ? HomeHeroHelper::GetIcon(hero) : std::string());
  SetStar(hero.Star());
}

void CollectionHeroCell::SetHasName(bool value) {
  if (!com_) return;
  if (platform::GObject* name = com_->GetChild("name")) name->SetVisible(value);
}

void CollectionHeroCell::SetHasLevelTag(bool value) {
  if (!com_) return;
  if (platform::GObject* level = com_->GetChild("level")) level->SetVisible(value);
}

void CollectionHeroCell::SetGetd(int index) { Select("getd", index); }
void CollectionHeroCell::SetRedDot(bool value) { Select("redDot", value ? 1 : 0); }
void CollectionHeroCell::SetBeastcar(bool value) { Select("beastcar", value ? 1 : 0); }
void CollectionHeroCell::SetCoachName(const std::string& name) { Text("coachName", name); }
void CollectionHeroCell::SetIsBonds(bool value) { Select("isBonds", value ? 1 : 0); }
void CollectionHeroCell::SetState(int value) { Select("state", value); }
void CollectionHeroCell::SetNum(const std::string& text) { Text("num", text); }
void CollectionHeroCell::SetLevel(const std::string& text) { Text("level", text); }
void CollectionHeroCell::SetCustomName(const std::string& name) { Text("name", name); }
void CollectionHeroCell::SetBgIconGray(bool value) { Select("bgGray", value ? 1 : 0); }
void CollectionHeroCell::SetLegend(bool value) { Select("legend", value ? 1 : 0); }
void CollectionHeroCell::SetStar(int star) { Text("star", std::to_string(star)); }

void CollectionHeroCell::SetSelected(bool value) {
  if (!com_) return;
  Select("selected", value ? 1 : 0);
  // A button also carries its own selected state, kept in step with the controller page.
  if (auto* button = dynamic_cast<platform::GButton*>(com_)) button->SetSelected(value);
}

void CollectionHeroCell::SetNumVisible(bool value) {
  if (!com_) return;
  if (platform::GObject* num = com_->GetChild("num")) num->SetVisible(value);
}

void CollectionHeroCell::SetIcon(const std::string& url) {
  if (!com_) return;
  if (auto* icon = dynamic_cast<platform::GLoader*>(com_->GetChild("icon"))) icon->SetUrl(url);
}

void CollectionHeroCell::SetOnClick(std::function<void()> action) {
  if (!com_) return;
  // Cells are driven again at every render; without the clear, handlers would pile up and one tap
  // would run them all. This also drops handlers that other code added to the component.
  com_->OnClick().Clear();
  if (action) com_->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace hero
