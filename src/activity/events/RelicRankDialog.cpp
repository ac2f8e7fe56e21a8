/*
 * Adds a close button to the inherited gift page. Binding must fill the button before
 * InitComponent can attach its click handler.
 */
#include "activity/events/RelicRankDialog.h"

#include "platform/uitk/GBasicControls.h"

namespace activity {

void RelicRankDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_close", _close, "GButton");
  NewHeroGiftTemplate::DescribeFields(f);
}

void RelicRankDialog::InitComponent() {
  NewHeroGiftTemplate::InitComponent();
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
}

}  // namespace activity
