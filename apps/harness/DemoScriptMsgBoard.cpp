// The tour's message board of another player's base: the visit button of Cid's profile opens the
// visit of his base, whose message board building's item opens his board with the messages the
// server keeps; the like button likes it once, the leave-message button opens the writing screen,
// whose OK sends the typed message, and the board lists it when the server's push brings it back.
// A second leave-message tap is refused: one message a day.
#include <memory>
#include <string>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/base/SLBVisitorDialog.h"
#include "camp/buildings/SlgBMsgBoardData.h"
#include "camp/buildings/SlgBMsgBoardDialog.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/params/CampBase.h"
#include "net/messages/msgboard.pb.h"
#include "net/messages/player.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "social/profile/PlayerInfoDialog.h"
#include "ui/UIDialogManager.h"

namespace client {

namespace detail_DemoScriptMsgBoard {

using detail_DemoScript::WaitUntil;

constexpr const char* kCid = "2002";  // the sample's other player, whose board the server keeps

// The board shown for `uid` while it lists `rows` messages; null otherwise.
std::shared_ptr<camp::SlgBMsgBoardDialog> BoardOf(const std::string& uid, int rows) {
  auto board = DemoScript::Visible<camp::SlgBMsgBoardDialog>("SlgBMsgBoardDialog");
  if (!board || board->_uid != uid || !board->_list || board->_list->NumItems() != rows) return nullptr;
  return board;
}

// The visited base's item of the message board building, once the visit shows it; null before.
platform::GObject* BoardItem() {
  auto visit = DemoScript::Visible<camp::SLBVisitorDialog>("SLBVisitorDialog");
  if (!visit || !visit->_panel || !visit->_detailInfo || visit->_detailInfo->PlayerUid != kCid) return nullptr;
  const auto it = visit->_panel->_dict.find(data::ClientParameterFields::MsgBoardID);
  return it != visit->_panel->_dict.end() ? it->second.get() : nullptr;
}

}  // namespace detail_DemoScriptMsgBoard

platform::Task<bool> DemoScript::LeaveMessageOnVisitedBoard() {
  using namespace detail_DemoScriptMsgBoard;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) co_return false;
  social::PlayerInfoDialog::Open(kCid, 2, pbproto::PlanDefine::PlaneDefineBattle, pbproto::SystemModuleType::SystemModuleSeason);
  std::shared_ptr<social::PlayerInfoDialog> profile;
  const auto profileShown = [&] {
    profile = Visible<social::PlayerInfoDialog>("PlayerInfoDialog");
    return profile && profile->_infoPanel && profile->_infoPanel->Info() && profile->_infoPanel->Info()->PlayerUid == kCid &&
           profile->_infoPanel->_btnVisit;
  };
  if (!co_await WaitUntil(profileShown, "Cid's profile")) co_return false;
  if (!TapButton(profile->_infoPanel->_btnVisit, "the profile's visit button")) co_return false;
  if (!co_await WaitUntil([] { return BoardItem() != nullptr; }, "the visited base's message board building")) co_return false;
  if (!detail_DemoScript::TapControl(BoardItem(), "the visited base's message board building")) co_return false;

  // Cid's board with the two messages the server keeps, the newest first.
  if (!co_await WaitUntil([] { return BoardOf(kCid, 2) != nullptr; }, "Cid's message board with its 2 messages")) co_return false;
  auto board = BoardOf(kCid, 2);
  const std::string announcement = board->_announcement ? board->_announcement->Text() : std::string();
  if (!TapButton(board->_likeBtn, "the board's like button")) co_return false;
  auto& node = agent->Get<camp::SlgBMsgBoardData>();
  const auto liked = [&node] {
    const pbproto::PlayerMsgBoardRecord* record = node.GetRecord(kCid);
    return record && record->IsLike;
  };
  if (!co_await WaitUntil(liked, "the board's like record")) co_return false;

  if (!TapButton(board->_msgBtn, "the board's leave-message button")) co_return false;
  std::shared_ptr<camp::SlgBWriteMsgDialog> write;
  const auto writing = [&] {
    write = Visible<camp::SlgBWriteMsgDialog>("SlgBWriteMsgDialog");
    return write && write->_input && write->_okBtn;
  };
  if (!co_await WaitUntil(writing, "the board's writing screen")) co_return false;
  write->_input->Type("Greetings from Ann");
  if (!TapButton(write->_okBtn, "the writing screen's OK button")) co_return false;
  write.reset();
  if (!co_await WaitUntil([] { return BoardOf(kCid, 3) != nullptr; }, "Cid's message board with the message left"))
    co_return false;
  board = BoardOf(kCid, 3);
  // One message a day: the record now says sent, so the button opens no writing screen.
  if (!TapButton(board->_msgBtn, "the board's leave-message button again")) co_return false;
  co_await platform::Yield();
  co_await platform::Yield();
  if (Visible<ui::UIDialog>("SlgBWriteMsgDialog")) {
    core::Log::Error("[Demo] the board opened its writing screen for a second message today");
    co_return false;
  }

  if (!TapButton(board->_backBtn, "the board's back button")) co_return false;
  board.reset();
  auto visit = Visible<camp::SLBVisitorDialog>("SLBVisitorDialog");
  if (!visit || !TapButton(visit->_backBtn, "the visit's back button")) co_return false;
  visit.reset();
  if (auto open = Visible<ui::UIDialog>("PlayerInfoDialog")) open->Close();
  profile.reset();
  auto home = detail_DemoScript::WaitHome({"SlgBMsgBoardDialog", "SlgBWriteMsgDialog", "SLBVisitorDialog", "PlayerInfoDialog"},
                                          "the visited base", {}, {});
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: message board of a visited base: Cid's board (\"" + announcement +
                  "\") opened from its building on the visit, liked, a message left and listed with the 2 before, a second "
                  "one refused");
  co_return true;
}

}  // namespace client
