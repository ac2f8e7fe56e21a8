/*
 * Writes the Error lines for rows whose CanvasParam cannot be parsed, one function per record
 * family, each passed by pointer to Gen in ProcessOf.h. The text carries the row ID, the raw JSON
 * and the exception message.
 */
#include "battle/core/ProcessOf.h"

#include "core/Log.h"

namespace battle::detail_ProcessOf {

void LogSkillConfigError(const config::Skill& row, const std::string& error) {
  core::Log::Error("[SkillProcess] GenConfigBlackboard fail Skill表CanvasParam错误：" + std::to_string(row.ID) + " " + row.Name +
                   " ErrorJson :" + row.CanvasParam + " ex:" + error);
}

// An empty CanvasParam lands here too: buffs pass emptyIsDefault as false, and empty text is not
// valid JSON.
void LogBuffConfigError(const config::Buff& row, const std::string& error) {
  core::Log::Error("[BuffProcess] GenConfigBlackboard fail Buff表CanvasParam错误：" + std::to_string(row.ID) + " " + row.Name +
                   "  ErrorJson :" + row.CanvasParam + " ex:" + error);
}

void LogBulletConfigError(const config::Bullet& row, const std::string& error) {
  core::Log::Error("[BulletProcess] GenConfigBlackboard fail Buff表CanvasParam错误：" + std::to_string(row.ID) +
                   "  ErrorJson :" + row.CanvasParam + " ex:" + error);
}

void LogNpcConfigError(const config::Npc& row, const std::string& error) {
  core::Log::Error("[NpcProcess] GenConfigBlackboard fail Npc表CanvasParam错误：" + std::to_string(row.ID) + " " + row.Name +
                   " ErrorJson :" + row.CanvasParam + " ex:" + error);
}

}  // namespace battle::detail_ProcessOf
