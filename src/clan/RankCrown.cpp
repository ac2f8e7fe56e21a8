/*
 * Shows a ranking record on a podium frame: DescribeFields binds two controllers and a text by
 * name, and Assign sets them, skipping those that are null.
 */
#include "clan/RankCrown.h"

#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"

namespace clan {

namespace {
// An index outside the pages keeps the current page: with three pages, index 3 changes nothing.
void Page(platform::Controller* c, std::int32_t index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}
}  // namespace

void RankCrown::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_place", _place);
  f.Control("_num", _num, "GTextField");
}

void RankCrown::Assign(const pbproto::RankInfo* info, std::int32_t index, pbproto::RankType) {
  Page(_place, index);
  Page(_state, info ? 0 : 1);
  if (_num) _num->SetText(info ? player::UITextHelper::GetMoney(info->Value) : std::string());
}

}  // namespace clan
