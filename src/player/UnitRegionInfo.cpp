/*
 * Fills the card's two text fields: the server name through the "ServerName" pattern, the player
 * name as plain text.
 */
#include "player/UnitRegionInfo.h"

#include "platform/uitk/RichText.h"
#include "player/UITextHelper.h"

namespace player {

void UnitRegionInfo::Assign(const std::string& serviceName, const std::string& playerName) {
  if (_serviceName) _serviceName->SetText(UITextHelper::GetStr("ServerName", serviceName));
  platform::SetPlainText(_tribeName, playerName);
}

}  // namespace player
