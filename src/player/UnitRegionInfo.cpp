#include "player/UnitRegionInfo.h"

#include "platform/uitk/RichText.h"
#include "player/UITextHelper.h"

namespace player {

void UnitRegionInfo::Assign(const std::string& serviceName, const std::string& playerName) {
  if (_serviceName) _serviceName->SetText(UITextHelper::GetStr("ServerName", serviceName));
  if (_tribeName) {
    const bool rich = dynamic_cast<platform::GRichTextField*>(_tribeName) != nullptr;
    _tribeName->SetText(rich ? platform::EscapeRichText(playerName) : playerName);
  }
}

}  // namespace player
