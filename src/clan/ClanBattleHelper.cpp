/*
 * Logs the used book's item id, uid and count; the fourth argument is unnamed because it is not
 * read.
 */
#include "clan/ClanBattleHelper.h"

#include "core/Log.h"

namespace clan {

void ClanBattleHelper::OnUseContriBook(const std::string& itemUid, std::int32_t itemId, std::int32_t num, std::int32_t) {
  core::Log::Info("[ClanBattleHelper] contribution book " + std::to_string(itemId) + " (" + itemUid + ") x" +
                  std::to_string(num) + ": no clan battle to use it in");
}

}  // namespace clan
