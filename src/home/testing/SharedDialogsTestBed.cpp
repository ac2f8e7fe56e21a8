/*
 * Prepares and clears the state that tests of the shared dialogs run in. The constructor puts the
 * static slots back to fixed values, fills four config tables from fixture files, then registers
 * the session player, the entry handlers, the dialog types with their template rows and the cell
 * classes. A test opens a dialog by the row name added here. The destructor resets the same slots,
 * so a value one test leaves in them does not reach the next.
 */
#include "home/testing/SharedDialogsTestBed.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "config/OnlineAwardTable.h"
#include "config/QuestTable.h"
#include "config/SystemPopupTable.h"
#include "config/SystemUnlockTable.h"
#include "home/CommunityDialog.h"
#include "home/SharedDialogsModule.h"
#include "home/SystemPopupSysFunc.h"
#include "home/VIPServiceDialog.h"
#include "net/PacketHelper.h"
#include "net/SessionHooks.h"
#include "net/messages/Codec.h"
#include "platform/engine/Application.h"
#include "player/SessionPlayer.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/LoadingDialog.h"
#include "widget/SharedCells.h"

namespace home {

namespace detail_SharedDialogsTestBed {

// The component is passed apart from the name because the two can differ: the row LoadingDialog is
// built from the component Loading, while NameDialog uses its own name for both.
ui::UITemplateRow Row(const std::string& name, const std::string& component, ui::DialogLayer layer) {
  ui::UITemplateRow row;
  row.Name = name;
  row.Package = {"SharedDialogs"};
  row.Component = component;
  row.Layer = layer;
  // A pop-up lies over the stack's modal mask, whose tap reaches its mask handler.
  if (layer == ui::DialogLayer::Popop) row.MaskType = 1;
  return row;
}

// These slots are static and outlive a bed, so both the constructor and the destructor call this.
// A new static that tests change belongs here too, or its value carries over to later tests.
void ResetSlots() {
  widget::SharedCellServices::Reset();
  CommunityServices::Reset();
  SystemPopupSysFunc::MaxOpenAdCount = 2;
  VIPServiceDialog::QRServer.clear();
  VIPServiceDialog::TimeoutSeconds = 10;
  widget::LoadingDialog::BattleLoadEndTime = 0;
  platform::Application::ClearOpenedURLs();
}

}  // namespace detail_SharedDialogsTestBed

// The path is relative, so the tests must run from the directory that holds testdata. A file that
// cannot be opened throws out of the constructor, which stops the test instead of letting it go on
// with an empty table.
std::string SharedDialogsTestBed::Fixture(const std::string& name) {
  std::ifstream in("testdata/shared-dialogs/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read testdata/shared-dialogs/" + name);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The member home_ is complete before this body runs, which is why Agent() can be handed to the
// session player here.
SharedDialogsTestBed::SharedDialogsTestBed() {
  using detail_SharedDialogsTestBed::Row;
  detail_SharedDialogsTestBed::ResetSlots();
  player::LoadCsvText(config::SystemUnlockTable::Instance(), Fixture("SystemUnlock.csv"));
  player::LoadCsvText(config::SystemPopupTable::Instance(), Fixture("SystemPopup.csv"));
  player::LoadCsvText(config::QuestTable::Instance(), Fixture("Quest.csv"));
  player::LoadCsvText(config::OnlineAwardTable::Instance(), Fixture("OnlineAward.csv"));

  // The profile the session reads (season, creation time) is the player's, as at start-up.
  net::SessionHooks::SetPlayer(std::make_shared<player::SessionPlayer>(Agent()));
  RegisterSharedEntryHandlers();
  ui::UIDialogManager::Instance().RegisterAllDialog(SharedDialogTypes());
  login::LoginTestBed::AddRow(Row("NetworkMaskDialog", "NetworkMask", ui::DialogLayer::TopMost));
  login::LoginTestBed::AddRow(Row("MonsterSkillDialog", "MonsterSkillDialog", ui::DialogLayer::Popop));
  login::LoginTestBed::AddRow(Row("NameDialog", "NameDialog", ui::DialogLayer::Popop));
  login::LoginTestBed::AddRow(Row("CommonItemSpeedTip", "SpeedTip", ui::DialogLayer::Popop));
  login::LoginTestBed::AddRow(Row("LoadingDialog", "Loading", ui::DialogLayer::TopMost));
  login::LoginTestBed::AddRow(Row("CommunityDialog", "Community", ui::DialogLayer::Popop));
  login::LoginTestBed::AddRow(Row("VIPServiceDialog", "VIPService", ui::DialogLayer::Popop));

  widget::PlaycircleCampItem::Register("ui://SharedDialogs/PlaycircleCampItem");
  widget::SlgMonsterItem::Register("ui://SharedDialogs/SlgMonsterItem");
  widget::MonsterSkillListItem::Register("ui://SharedDialogs/MonsterSkillListItem");
  widget::Unit_OutPutList::Register("ui://SharedDialogs/Unit_OutPutList");
}

// The slots are reset while home_ still exists, since members are destroyed after this body.
SharedDialogsTestBed::~SharedDialogsTestBed() { detail_SharedDialogsTestBed::ResetSlots(); }

}  // namespace home
