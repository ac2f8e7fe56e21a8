// Chat emojis are ordinary characters of a message: an emoji is its Unicode code point,
// which is also the key of its Emojis row. The emoji panel of the chat screen
// (ChatEmojiComp), the unlock rule of decoration emojis (EmojisHelper) and the parser that
// writes emojis as their names where plain text is shown (EmojiNameParser, the ticker).
//
//   if (social::EmojisHelper::IsUnlock(agent, 0x1F600)) ...
//   std::string plain = social::EmojiNameParser::inst.Parse(line.data);
//   panel->Init([&](std::uint32_t code) { Send(code); });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "widget/PopupWindow.h"

namespace core {
class GameAgentBase;
}

namespace social {

class EmojisHelper {
 public:
  // An emoji that is a Decoration row is open once the player owns it; any other always.
  static bool IsUnlock(core::GameAgentBase& agent, std::uint32_t id);
};

// Replaces the emojis of a text by their names. One shared instance; not re-entrant.
class EmojiNameParser {
 public:
  static EmojiNameParser inst;
  // Malformed UTF-8 is copied unchanged, byte by byte, and the walk goes on after it.
  std::string Parse(std::string_view text);

 private:
  std::string sb;
  std::string _text;
};

// The emoji panel: one tab per emoji group, one cell per emoji of the selected group.
class ChatEmojiComp : public widget::PopupWindow, public ui::IBindable {
 public:
  static constexpr const char* ComponentUrl = "ui://Chat/ChatEmojiComp";
  static void Register();
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChatEmojiComp"; }
  const char* TypeName() const override { return "ChatEmojiComp"; }

  void Init(std::function<void(std::uint32_t)> onSelectEmoji);
  void Refresh();
  void RenderItem(int index, platform::GObject* cell);
  void OnEmoji(int index);
  void OnSelectEmoji(int index);

  platform::GList* _emojiSelect = nullptr;
  platform::GList* _emojiList = nullptr;
  std::vector<std::int32_t> _emojisSelectData;
  std::vector<std::uint32_t> _emojisListData;
  std::int32_t _selectIndex = 0;
  std::function<void(std::uint32_t)> _onSelectEmoji;
};

}  // namespace social
