#include "game/HomeTabsWiring.h"

#include "game/DialogRegistry.h"
#include "home/sysfunc/EntryCommon.h"
#include "home/ui/HomeUiScreens.h"
#include "home/ui/InfoFlowDialog.h"
#include "home/ui/WorldDialog.h"
#include "net/messages/mining.pb.h"
#include "quest/dialogs/CombatRecordDialog.h"
#include "social/feed/InfoFlowData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

void HomeTabsWiring::Install() {
  for (const ui::DialogType& type : home::RegisterHomeUiScreens()) DialogRegistry::Add(type);
  // The contests' combat records (testdata/ui/CombatRecord.json).
  DialogRegistry::Add(ui::MakeDialogType<quest::CombatRecordDialog>("CombatRecordDialog"));
  quest::CombatRecordItemView::Register("ui://CombatRecord/Unit_Record");
  // LodeHelper.CallMiningInfoSer: the contest's state, asked for on the main connection.
  home::WorldTabServices::Get().callMiningInfo = [] {
    pbproto::MiningRequest req;
    req.reqType = pbproto::MiningReqType::MininReqRequest;
    home::entry::Send(req);
  };
  // The open feed redraws at once when the private chats change.
  social::InfoFlowHelper::refreshFeed = [] {
    auto feed = ui::UIHelper::GetDialog<home::InfoFlowDialog>();
    if (feed && feed->_list && !feed->_isClose) feed->_list->Refresh(true);
  };
}

}  // namespace game
