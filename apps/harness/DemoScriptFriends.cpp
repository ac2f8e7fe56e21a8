// The tour's friends loop: the player opens the friends screen from the main screen's button, on
// the friend list draws the points Cid sent and gives Kim a point from their rows' hearts (the
// point given raises the multiplier of relic 3, which counts the points sent, and the relic tip
// shows it), turns to the search page (its first visit asks the server for players), asks Gus to
// be a friend from his row and the rest by the add-all button, waits out the search cool-down on
// the game clock and refreshes the list, then searches a name with the input and the search
// button; on the blacklist takes Eve off from her row's button and its question; then closes the
// screen.
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "quest/MsgDialog.h"
#include "quest/QuestCompleteTip.h"
#include "social/friends/FriendsData.h"
#include "social/friends/FriendsDialog.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptFriends {
using detail_DemoScript::WaitFor;

// The row of the screen's list that shows `uid`; null when none does.
social::FriendItem* Row(const social::FriendsDialog& screen, const std::string& uid) {
  if (!screen._friendList) return nullptr;
  for (int i = 0; i < screen._friendList->NumChildren(); ++i) {
    auto* row = dynamic_cast<social::FriendItem*>(screen._friendList->GetChildAt(i));
    if (row && row->_uid == uid) return row;
  }
  return nullptr;
}

// The friend record of `uid`; null when the player is no friend.
const pbproto::RelationInfo* Friend(const social::FriendsDialog& screen, const std::string& uid) {
  if (!screen._friendsData) return nullptr;
  std::vector<const pbproto::RelationInfo*> list;
  screen._friendsData->GetList(list, pbproto::RelationType::RelationFriend);
  for (const pbproto::RelationInfo* info : list) {
    if (info && info->info && info->info->PlayerUid == uid) return info;
  }
  return nullptr;
}

// The first row of the list; null when the list is empty.
social::FriendItem* FirstRow(const social::FriendsDialog& screen) {
  if (!screen._friendList || screen._friendList->NumChildren() == 0) return nullptr;
  return dynamic_cast<social::FriendItem*>(screen._friendList->GetChildAt(0));
}

// Taps the OK button of the question box the last tap opened.
platform::Task<bool> ConfirmQuestion(const char* what) {
  std::shared_ptr<quest::MsgDialog> ask;
  auto asked = [&] { return (ask = DemoScript::Visible<quest::MsgDialog>("MsgDialog")) != nullptr; };
  if (!co_await WaitFor(asked, what, {})) co_return false;
  platform::GObject* ok = ask->Content ? ask->Content->GetChildByPath("widget.okBtn") : nullptr;
  ask.reset();
  co_return detail_DemoScript::Click(ok, what);
}
}  // namespace detail_DemoScriptFriends

platform::Task<bool> DemoScript::VisitFriends() {
  using namespace detail_DemoScriptFriends;
  widget::SysFuncButton* entry = detail_DemoScript::MainScreenButton(config::SystemUnlockID::Friends);
  if (!detail_DemoScript::Click(entry, "the main screen's friends button")) co_return false;
  std::shared_ptr<social::FriendsDialog> screen;
  const auto opened = [&] { return (screen = DemoScript::Visible<social::FriendsDialog>("FriendsDialog")) != nullptr; };
  if (!co_await WaitFor(opened, "the friends screen", {})) co_return false;

  // The friend list: Cid's point drawn, Kim given one.
  if (!TapButton(screen->_tab1, "the friends screen's friend list tab")) co_return false;
  const auto rowOf = [&](const char* uid) { return [&screen, uid] { return Row(*screen, uid) != nullptr; }; };
  if (!co_await WaitFor(rowOf("2001"), "Cid's row on the friend list", {})) co_return false;
  if (!TapButton(Row(*screen, "2001")->_btnReceive, "Cid's receive heart")) co_return false;
  auto drawn = [&] {
    const pbproto::RelationInfo* cid = Friend(*screen, "2001");
    return cid && cid->isDraw();
  };
  if (!co_await WaitFor(drawn, "the server's answer to Cid's point drawn", {})) co_return false;
  if (!co_await WaitFor(rowOf("2002"), "Kim's row on the friend list", {})) co_return false;
  if (!TapButton(Row(*screen, "2002")->_btnGive, "Kim's give heart")) co_return false;
  auto given = [&] {
    const pbproto::RelationInfo* kim = Friend(*screen, "2002");
    return kim && kim->isSend();
  };
  if (!co_await WaitFor(given, "the server's answer to Kim's point given", {})) co_return false;
  // The point given raises the multiplier of the relic that counts the points sent (relic 3): the
  // relic tip opens on its multiplier page with that relic's banner, 2 of the 3 its star allows.
  auto tipped = [] {
    auto tip = std::dynamic_pointer_cast<quest::RelicCompleteTip>(ui::UIDialogManager::Instance().GetDialog("RelicCompleteTip"));
    platform::GList* list = tip ? tip->List() : nullptr;
    if (!list || list->NumChildren() != 1) return false;
    const quest::RelicCompleteItem* banner = tip->ItemOf(list->GetChildAt(0));
    return banner && banner->_relicId == 3 && banner->_level && banner->_level->Text() == "2/3";
  };
  if (!co_await WaitFor(tipped, "the relic tip of the multiplier the point given raised", {})) co_return false;

  // The search page: its first visit asks for players; Gus asked from his row, the rest by add-all.
  if (!TapButton(screen->_tab2, "the friends screen's search tab")) co_return false;
  auto found = [&] { return screen->_searchList && screen->_searchList->size() >= 3 && FirstRow(*screen); };
  if (!co_await WaitFor(found, "the search page's players", {})) co_return false;
  const std::string first = FirstRow(*screen)->_uid;
  if (!TapButton(FirstRow(*screen)->_btnAdd, "the first found player's add button")) co_return false;
  auto applied = [&] { return screen->_friendsData && screen->_friendsData->HasApplied(first); };
  if (!co_await WaitFor(applied, "the server's answer to the friend request", {})) co_return false;
  if (!TapButton(screen->_btnAddAll, "the search page's add-all button")) co_return false;
  auto cooled = [&] { return screen->RemainingSearchCD() < 1; };
  if (!co_await WaitFor(cooled, "the search cool-down to pass", {})) co_return false;
  if (!TapButton(screen->_btnRefresh, "the search page's refresh button")) co_return false;
  if (!co_await WaitFor(found, "the refreshed search page's players", {})) co_return false;
  if (!co_await WaitFor(cooled, "the search cool-down to pass again", {})) co_return false;
  if (!screen->_input) {
    core::Log::Error("[Demo] the friends screen's search page has no input");
    co_return false;
  }
  screen->_input->SetText("Jay");
  if (!TapButton(screen->_btnSearch, "the search page's search button")) co_return false;
  auto searched = [&] { return screen->_searchList && screen->_searchList->size() == 1 && Row(*screen, "4004"); };
  if (!co_await WaitFor(searched, "the player found by name", {})) co_return false;

  // The blacklist: Eve taken off from her row, after its question.
  if (!TapButton(screen->_tab4, "the friends screen's blacklist tab")) co_return false;
  if (!co_await WaitFor(rowOf("3001"), "Eve's row on the blacklist", {})) co_return false;
  if (!TapButton(Row(*screen, "3001")->_btnRemove, "Eve's remove button")) co_return false;
  if (!co_await ConfirmQuestion("the blacklist removal's question")) co_return false;

  if (!TapButton(screen->_backBtn, "the friends screen's back button")) co_return false;
  screen.reset();
  auto home = detail_DemoScript::WaitHome({"FriendsDialog"}, "the friends screen", {}, {});
  if (!co_await std::move(home)) co_return false;
  core::Log::Info(
      "[Demo] reach: the friends screen opened from the main screen's button: a point drawn and one "
      "given from the friend rows' hearts (the relic that counts the points sent shown raised on its "
      "tip), a found player asked from his row and the rest by add-all, "
      "the search refreshed after its cool-down and a name searched, a blacklisted player taken off");
  co_return true;
}

}  // namespace client
