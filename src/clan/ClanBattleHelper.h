// The clan battle's rules that other screens call. Until the clan battle's own screens
// exist, using a contribution book does nothing beyond a log line.
//
//   useDialog->Assign(uid, id, count, false, clan::ClanBattleHelper::OnUseContriBook);
#pragma once

#include <cstdint>
#include <string>

namespace clan {

class ClanBattleHelper {
 public:
  // The use action of a clan battle contribution book (uid, item id, count, picked id).
  static void OnUseContriBook(const std::string& itemUid, std::int32_t itemId, std::int32_t num, std::int32_t picked);
};

}  // namespace clan
