/*
 * Stores the value exactly as given, even when it is no picture address; the loader is touched
 * only when bound.
 */
#include "clan/ClanFlag.h"

#include "platform/uitk/GBasicControls.h"

namespace clan {

void ClanFlag::DescribeFields(ui::BindFieldList& f) { f.Control("_icon", _icon, "GLoader"); }

void ClanFlag::Assign(const std::string& decoration) {
  _decoration = decoration;
  if (_icon) _icon->SetUrl(decoration.starts_with("ui://") ? decoration : std::string());
}

}  // namespace clan
