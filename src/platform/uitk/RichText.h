// Escaping of outside text for rich text fields: player-written names,
// notices and messages are shown as they were typed, never read as markup.
//
//   field->SetText("[color=#ff0000]" + platform::EscapeRichText(player.name) + "[/color]");
//   platform::SetPlainText(nameField, player.name);   // shown as typed, rich field or not
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Replaces the characters markup is made of ('<', '>', '&', '[', ']', '"',
// '\'') with entities, so the text shows literally in a rich text field.
std::string EscapeRichText(std::string_view text);

class GTextField;
// Puts outside text into a field as it was typed: escaped when the field renders markup
// (a GRichTextField), as is otherwise; nothing without a field.
void SetPlainText(GTextField* field, std::string_view text);

// The code point of the well-formed UTF-8 sequence that starts at `pos`: its length in
// bytes (1 to 4) with the code point in `codePoint`; 0 for a malformed or cut sequence.
std::size_t DecodeUtf8At(std::string_view text, std::size_t pos, std::uint32_t& codePoint);

// The UTF-8 form of a code point (empty above U+10FFFF or for a surrogate).
std::string EncodeUtf8(std::uint32_t codePoint);

}  // namespace platform
