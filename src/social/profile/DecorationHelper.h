// Reads packed decoration values and answers questions about owned decorations.
//
// A packed decoration value is the server's text of what a player (or clan) wears:
// decimal items separated by ";", one per slot (0 head icon, 1 head frame, 2 chat
// bubble, 3 title, 4 wall skin, 5 card, 6 warfare title, 7 season top marks, 12
// monster icon). Every icon getter returns the named column of the Decoration row of
// its item, and the empty text when no row has that id.
//
//   social::DecorationHelper::GetHeadIcon(player.decoration);     // "ui://Head/h3" or ""
//   social::DecorationHelper::PackValue("3;7", 1);                // 7
//   social::DecorationHelper::ReqRead(agent, {4001, 4002});       // marks them seen
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/messages/decoration.pb.h"
#include "net/messages/enums.pb.h"
#include "player/AttrConfigHelper.h"

namespace core {
class GameAgentBase;
}
namespace config {
class Decoration;
}

namespace social {

class DecorationHelper {
 public:
  // Item `index` as an int; 0 for an empty value, a value of fewer items, or an item that
  // is not a decimal int (logged).
  static std::int32_t PackValue(std::string_view value, std::int32_t index);
  // Item dType - 1; the warfare title is worn in the title's slot (item 3).
  static std::int32_t GetID(std::string_view value, pbproto::DecorationType dType);

  static std::int32_t GetHeadIconID(std::string_view v) { return PackValue(v, 0); }
  static std::int32_t GetHeadBoxID(std::string_view v) { return PackValue(v, 1); }
  static std::int32_t GetChatBubbleID(std::string_view v) { return PackValue(v, 2); }
  static std::int32_t GetTitleID(std::string_view v) { return PackValue(v, 3); }
  static std::int32_t GetWallId(std::string_view v) { return PackValue(v, 4); }
  static std::int32_t GetCardId(std::string_view v) { return PackValue(v, 5); }
  static std::int32_t GetWarfareTitleID(std::string_view v) { return PackValue(v, 6); }
  static std::int32_t GetSeasonTopMarksCount(std::string_view v) { return PackValue(v, 7); }
  static std::int32_t GetMonsterIconID(std::string_view v) { return PackValue(v, 12); }
  static std::int32_t GetClanSeasonTopMarksCount(std::string_view clanValue) { return PackValue(clanValue, 2); }

  static std::string GetHeadIcon(std::string_view v);
  static std::string GetHeadBoxIcon(std::string_view v);
  static std::string GetTitleIcon(std::string_view v);
  static std::string GetCardIcon(std::string_view v);
  static std::string GetMonsterIcon(std::string_view v);
  static std::string GetHeadIconStill(std::string_view v);
  static std::string GetHeadBoxIconStill(std::string_view v);
  // The title's Icon only when item 3 is a warfare title.
  static std::string GetWarfareTitleIcon(std::string_view v);
  static std::string GetCard2Icon(std::string_view v);
  static std::string GetCardFrame(std::string_view v);
  static std::string GetChatBg(std::string_view v, bool isSelf);
  static std::string GetChatTiny(std::string_view v);

  // (AdditionTypeDes, Icon) of the row; two empty texts without one.
  static std::pair<std::string, std::string> GetTitleDescInfo(std::int32_t id);
  static std::vector<player::AttrCell> GetAttrs(std::int32_t id, bool skipZero);
  static std::string GetDescription(std::int32_t id, bool withTime);
  // "TitleDurationDesc" with whole days of a period (0 for any other expiry type).
  static std::string GetExpireDesc(pbproto::DecorationExpireType expireType, std::int32_t value);

  // The owned entry with that id, or null.
  static const pbproto::DecorationInfo* GetInfo(core::GameAgentBase& agent, std::int32_t id);
  static bool HadDecoration(core::GameAgentBase& agent, std::int32_t id);
  // Order of the decoration screen: owned first, then ascending ID (agent: the owner).
  static bool Sort(core::GameAgentBase& agent, const config::Decoration& x, const config::Decoration& y);

  static void ReqRead(core::GameAgentBase& agent, std::int32_t id);
  static void ReqRead(core::GameAgentBase& agent, const std::vector<std::int32_t>& ids);

  // An owned entry still new whose row has that type and is not of a later season.
  static bool CheckRedPoint(core::GameAgentBase& agent, pbproto::DecorationType type);
  // The same over the types of the decoration screen's pages.
  static bool CheckRedPoint(core::GameAgentBase& agent);
};

}  // namespace social
