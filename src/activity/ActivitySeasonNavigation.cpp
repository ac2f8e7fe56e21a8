// Season page navigation: the main page of a season, the season's package replacements, closing
// all pages of a season and the server list of a cross-server activity.
#include <any>

#include "activity/ActParam.h"
#include "activity/ActivitySend.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/activity_params/Seasons.h"
#include "net/messages/activity.pb.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

namespace {
// The tab bar is no row of a season's table, so it has to be closed by this name. The name must
// match the one the bar is opened under.
constexpr const char* kTabHost = "ActivityTemplateTabWidget";
}

// For callers that don't care whether a page opened; the answer is dropped on purpose.
void ActivityTemplateHelper::ClickJump(std::int32_t seasonId) { (void)OpenTemplatePlay(seasonId); }

// Everything that can be missing is checked before ReplacePkg runs. A season without config, row
// or handler thus leaves the package replacements in place for the pages already open.
bool ActivityTemplateHelper::OpenTemplatePlay(std::int32_t seasonId) {
  if (seasonId < 1) return false;
  const config::ActivitySeason* season = GetSeasonConfig(seasonId);
  if (!season || !season->ActivitySystemUnlockTable()) return false;
  const config::ActivitySysTag tag = IsOutTime() ? config::ActivitySysTag::OutTimeMain : config::ActivitySysTag::Main;
  const config::ActivitySystemUnlock* row = season->ActivitySystemUnlockTable()->GetBySysTag(tag);
  if (!row) return false;
  unlock::SysFuncHelper::Handler handler = unlock::SysFuncHelper::GetFuncImplt(*row, seasonId);
  if (!handler) return false;
  const config::ActivityParameterTable* params = season->ActivityParameterTable();
  // Runs before the click so that the page opens with this season's packages. A null list still
  // clears the pairs left by the season opened before.
  ReplacePkg(params && params->IsLoaded() ? &params->Seasons().PkgReplace : nullptr);
  // The handler answers whether a page opened; a refused tap is not reported as opened.
  return handler->OnClicked(std::any(ActParam(seasonId, row->SubID, row->ExtraID)));
}

// The list is flat, source name then replacement. For {Act, ActSkin, Lone} only Act is mapped, as
// Lone has no partner. The bound i + 1 < size() also copes with an empty list, where size() - 1
// would wrap around.
void ActivityTemplateHelper::ReplacePkg(const std::vector<std::string>* list) {
  ui::UIPkgReplaceHelper::Clear();
  if (!list) return;
  for (std::size_t i = 0; i + 1 < list->size(); i += 2) ui::UIPkgReplaceHelper::ReplacePkg((*list)[i], (*list)[i + 1]);
}

// A subID below 1 means all groups. With skipHideTabMain the HideInTab pages and the tab bar stay
// open. Without it the bar closes too, even if subID names a single group.
void ActivityTemplateHelper::CloseAllDialog(std::int32_t seasonId, std::int32_t subID, bool skipHideTabMain) {
  const config::ActivitySeason* season = GetSeasonConfig(seasonId);
  if (!season || !season->ActivitySystemUnlockTable()) return;
  for (const config::ActivitySystemUnlock& row : season->ActivitySystemUnlockTable()->RawData()) {
    if (subID >= 1 && row.SubID != subID) continue;
    // Tags are bit flags and a row can carry several, so the bit is tested rather than the whole
    // value compared.
    if (skipHideTabMain &&
        (static_cast<std::int32_t>(row.Tags()) & static_cast<std::int32_t>(config::ActivitySysTag::HideInTab)) != 0)
      continue;
    if (!row.Dialog.empty()) ui::UIHelper::CloseDialog(row.Dialog);
  }
  if (!skipHideTabMain) ui::UIHelper::CloseDialog(kTabHost);
}

// Only the type and the activity are set; the request's other parameters stay unset and are not
// sent.
void ActivityTemplateHelper::GetServerList(std::int32_t activityId) {
  pbproto::ActivityLoopRequest req;
  req.reqType = pbproto::ActivityLoopRequestType::ActivityLoopRequestServerList;
  req.ActivityID = activityId;
  SendOnMain(req);
}

}  // namespace activity
