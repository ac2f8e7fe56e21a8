// Escaping of outside text for rich text fields: player-written names,
// notices and messages are shown as they were typed, never read as markup.
//
//   field->SetText("[color=#ff0000]" + platform::EscapeRichText(player.name) + "[/color]");
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Replaces the characters markup is made of ('<', '>', '&', '[', ']', '"',
// '\'') with entities, so the text shows literally in a rich text field.
std::string EscapeRichText(std::string_view text);

}  // namespace platform
