// What the mail screens do with their controls, each a no-op on a control the component lacks:
// a controller page (when the controller has it), a text, the one tap action of a control, and a
// hero shown in a hero cell.
//
//   social::mail_controls::Page(_state, mails.empty() ? 1 : 0);
//   social::mail_controls::Tap(_backBtn, [this] { Close(); });
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"

namespace social::mail_controls {

inline void Page(platform::Controller* c, int page) { platform::uitk::SelectPage(c, page); }

inline void Text(platform::GTextField* t, std::string text) {
  if (t) t->SetText(std::move(text));
}

// Replaces the control's tap handlers: one tap gives one action.
inline void Tap(platform::GObject* o, std::function<void()> action) {
  if (!o) return;
  o->OnClick().Clear();
  o->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Shows the hero in the cell when the cell is a hero cell (UnitRole); any other cell is left as the
// package draws it.
inline void Hero(platform::GObject* cell, const hero::HeroWrapInfo& hero) {
  if (auto* role = dynamic_cast<hero::IUnitRole*>(cell)) role->SetInfo(hero);
}

// A hero view over a report's record that the caller keeps alive: no ownership taken.
inline hero::HeroWrapInfo Borrowed(const pbproto::IHeroInfo& info) {
  return hero::HeroWrapInfo(std::shared_ptr<const pbproto::IHeroInfo>(std::shared_ptr<const void>(), &info));
}

}  // namespace social::mail_controls
