/*
 * Ties entry handler classes to unlock ids and dialog classes to the names they are opened by.
 */
#include "home/SharedDialogsModule.h"

#include "config/SystemUnlockID.h"
#include "home/CommunityDialog.h"
#include "home/SystemPopupSysFunc.h"
#include "home/VIPServiceDialog.h"
#include "ui/TextDialog.h"
#include "unlock/SysFuncHelper.h"
#include "widget/LoadingDialog.h"
#include "widget/SharedDialogs.h"

namespace home {

void RegisterSharedEntryHandlers() {
  using config::SystemUnlockID;
  unlock::SysFuncImplAttribute::Register<SystemPopupSysFunc>({SystemUnlockID::SystemPopup});
  // Both ids lead to the same handler class, so a change to HeroAltarSysFunc affects either entry.
  unlock::SysFuncImplAttribute::Register<HeroAltarSysFunc>({SystemUnlockID::HeroAltar, SystemUnlockID::HeroAltar2});
  unlock::SysFuncImplAttribute::Register<ArtifactContractSysFunc>({SystemUnlockID::ArtifactContract});
}

// Builds a new list on each call and registers nothing itself. The strings are lookup keys: code
// that opens a dialog must use exactly the same name, so rename both together.
std::vector<ui::DialogType> SharedDialogTypes() {
  return {ui::MakeDialogType<widget::NetworkMaskDialog>("NetworkMaskDialog"),
          ui::MakeDialogType<widget::MonsterSkillDialog>("MonsterSkillDialog"),
          ui::MakeDialogType<widget::CommonItemSpeedTip>("CommonItemSpeedTip"),
          ui::MakeDialogType<widget::NameDialog>("NameDialog"),
          ui::MakeDialogType<widget::LoadingDialog>("LoadingDialog"),
          ui::MakeDialogType<ui::ExplainDialog>("ExplainDialog"),
          ui::MakeDialogType<CommunityDialog>("CommunityDialog"),
          ui::MakeDialogType<VIPServiceDialog>("VIPServiceDialog")};
}

}  // namespace home
