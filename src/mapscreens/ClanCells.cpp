/*
 * Binds the title bar's texts and controllers and fills them; a setter whose part is still null
 * does nothing.
 */
#include "mapscreens/ClanCells.h"

#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"

namespace mapscreens {

void ClanMemberItemTitle::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_oneself", _oneself);
}

void ClanMemberItemTitle::SetTitle(const std::string& title) {
  if (_title) _title->SetText(title);
}

void ClanMemberItemTitle::SetNum(const std::string& num) {
  if (_num) _num->SetText(num);
}

void ClanMemberItemTitle::SetState(int state) {
  if (_state) _state->SetSelectedIndex(state);
}

// The flag becomes a page index: true selects page 1, false page 0.
void ClanMemberItemTitle::SetOneself(bool isOneself) {
  if (_oneself) _oneself->SetSelectedIndex(isOneself ? 1 : 0);
}

}  // namespace mapscreens
