/*
 * Exercises the emoji parser, the emoji panel, the ticker and the settings dialog against a
 * ChatBed, which supplies the agent, the chat lines and a loop to step. The ticker tests add lines
 * to the bed and then call SetListData and RefreshList themselves, in that order, in place of the
 * per-frame Update. Dialogs and tips are awaited by stepping the loop until a condition holds. The
 * settings tests also write statics of ChatSettingDialog and ChatViewHelper, which outlive a
 * single test's fixture.
 */
#include <gtest/gtest.h>

#include "config/EmojisTable.h"
#include "core/GameAgent.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatEmoji.h"
#include "social/chat/ChatHelper.h"
#include "social/chat/ChatSettingDialog.h"
#include "social/chat/ChatShowWarp.h"
#include "social/testing/ChatScreenKit.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgSeasonStageHelper.h"

namespace social {
namespace chat_screens_test {

using chat_kit::ChatBed;
using chat_kit::Tap;
using screen_kit::TipRecorder;

// Encodes one code point without validating it. 0x1F60F takes the four-byte branch and gives F0 9F
// 98 8F.
std::string Utf8(std::uint32_t cp) {
  std::string out;
  if (cp < 0x80) return std::string(1, static_cast<char>(cp));
  if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  }
  // The last six bits are the same for every multi-byte length, so the branches above stop one
  // byte short; ASCII has already returned.
  out += static_cast<char>(0x80 | (cp & 0x3F));
  return out;
}

class ChatScreensTest : public ::testing::Test {
 protected:
  // googletest builds a new fixture for each test, so each starts with its own bed. As a base
  // member it exists before SetUp of a derived fixture and is destroyed after that fixture's
  // members.
  ChatBed bed_;
};

TEST_F(ChatScreensTest, TheParserNamesEmojisOfBothPlanesAndCopiesEverythingElse) {
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"a" + Utf8(chat_kit::kGrin) + "b", "a[grin]b"},                      // above U+FFFF, text after it follows
      {Utf8(chat_kit::kSmile) + Utf8(chat_kit::kSmile), "[smile][smile]"},  // basic plane
      {Utf8(0x1F60F) + "x", Utf8(0x1F60F) + "x"},                           // no row: unchanged
      {"bad\xF0\x9F"
       "x",
       "bad\xF0\x9F"
       "x"},                                               // a cut sequence is copied
      {"\xFF\xFE" + Utf8(chat_kit::kOk), "\xFF\xFE[ok]"},  // stray bytes, then an emoji
      {"\xED\xA0\x80", "\xED\xA0\x80"},                    // an encoded surrogate
  };
  // EXPECT lets the remaining rows run after a failure, and the streamed text tells which row it
  // was.
  for (const Case& c : cases) EXPECT_EQ(EmojiNameParser::inst.Parse(c.text), c.expected) << c.text;
}

TEST_F(ChatScreensTest, ADecorationEmojiIsLockedUntilOwnedOthersAreOpen) {
  core::GameAgentBase& agent = bed_.Agent();
  EXPECT_TRUE(EmojisHelper::IsUnlock(agent, chat_kit::kGrin));     // no decoration row
  EXPECT_FALSE(EmojisHelper::IsUnlock(agent, chat_kit::kLocked));  // a decoration Ann lacks
  EXPECT_TRUE(EmojisHelper::IsUnlock(agent, chat_kit::kOwned));    // one she owns
}

TEST_F(ChatScreensTest, ThePanelShowsAGroupPerTabSizesAndLocksItsCellsAndSendsOnlyOpenEmojis) {
  auto object = platform::UIPackage::CreateObjectFromURL(ChatEmojiComp::ComponentUrl);
  auto* panel = dynamic_cast<ChatEmojiComp*>(object.get());
  ASSERT_NE(panel, nullptr);
  std::vector<std::uint32_t> chosen;
  panel->Init([&](std::uint32_t code) { chosen.push_back(code); });
  EXPECT_EQ(panel->_emojiSelect->NumItems(), 2);
  ASSERT_EQ(panel->_emojiList->NumItems(), 2);
  // Reads which page a cell's controller is on. The cell is dereferenced unchecked, so the item
  // count is asserted before each group of calls.
  auto page = [&](int i, const char* controller) {
    return panel->_emojiList->GetItemAt(i)->AsCom()->GetController(controller)->SelectedIndex();
  };
  // Stops the test before the next line would dereference a missing row.
  ASSERT_NE(config::EmojisTable::Instance().Get(chat_kit::kGrin), nullptr);
  EXPECT_EQ(config::EmojisTable::Instance().Get(chat_kit::kGrin)->Size, (std::vector<std::int32_t>{121, 80}));
  // The two cells sit on either side of the limit: 121 selects page 1, 120 still page 0.
  EXPECT_EQ(page(0, "state"), 1);  // width 121
  EXPECT_EQ(page(1, "state"), 0);  // width 120
  Tap(panel->_emojiList->GetItemAt(0));
  EXPECT_EQ(chosen, std::vector<std::uint32_t>{chat_kit::kGrin});

  // The second tab refills the same list, so cells from the first group are used again with
  // whatever state the renderer does not reset.
  Tap(panel->_emojiSelect->GetItemAt(1));
  ASSERT_EQ(panel->_emojiList->NumItems(), 3);
  EXPECT_EQ(page(0, "state"), 1);  // a single size value leaves the reused cell's page as the wide emoji set it
  EXPECT_EQ(page(1, "lock"), 1);
  EXPECT_EQ(page(2, "lock"), 0);
  // Emptied so that the check after the locked tap can only see codes sent by that tap.
  chosen.clear();
  Tap(panel->_emojiList->GetItemAt(1));
  EXPECT_TRUE(chosen.empty());
  EXPECT_TRUE(bed_.Bed().Loop().StepUntil([] { return TipRecorder::Shown("EmojiLockTip"); }));
  Tap(panel->_emojiList->GetItemAt(2));
  EXPECT_EQ(chosen, std::vector<std::uint32_t>{chat_kit::kOwned});
}

// The ticker over a component like the home screen's: a list of text rows and a tap area.
class ChatTickerTest : public ChatScreensTest {
 protected:
  // Builds the smallest host the ticker can bind to: child and controller names are the ticker's
  // field names without the underscore. There is no chat button, which InitComponent allows for,
  // and onlyBtn has two pages because page 1 is selected only when it exists.
  void SetUp() override {
    auto pkg = platform::UIPackage::AddPackage("Ticker");
    platform::ObjectDesc row;
    row.children = {screen_kit::Part("text", "richtext")};
    pkg->AddComponentDesc("Row", row);
    platform::ObjectDesc host;
    host.controllers = {{"onlyBtn", {"0", "1"}}};
    host.children = {screen_kit::Part("list", "list", {}, "ui://Ticker/Row"), screen_kit::Part("clickArea", "graph")};
    pkg->AddComponentDesc("Host", host);
    host_ = platform::UIPackage::CreateObject("Ticker", "Host");
    ticker_ = ui::UIObjectWrap<platform::GComponent>::Create<ChatShowWarp>(host_.get());
  }
  void TearDown() override { platform::UIPackage::RemovePackage("Ticker"); }
  // Takes the text the ticker computes, while Shown reads what the renderer put into the list
  // cell; the first ticker test compares both.
  std::vector<std::string> Rows() const { return {ticker_->RowText(0), ticker_->RowText(1), ticker_->RowText(2)}; }
  std::string Shown(int row) const {
    return dynamic_cast<platform::GTextField*>(ticker_->_list->GetChildAt(row)->AsCom()->GetChild("text"))->Text();
  }

  // Declared before ticker_, so the wrapper is destroyed first and the component it wraps last.
  std::shared_ptr<platform::GObject> host_;
  std::shared_ptr<ChatShowWarp> ticker_;
};

TEST_F(ChatTickerTest, OneLineFillsTheFirstRowFiveShowTheNewestThreeOldestFirst) {
  ticker_->Show(pbproto::ChatChannelType::ChatChannelLobby);
  // InitComponent has moved the controller to page 1.
  EXPECT_EQ(ticker_->_onlyBtn->SelectedIndex(), 1);
  bed_.Line("ChatChannelLobby", "one", "2001", "Cid");
  ticker_->SetListData();
  ticker_->RefreshList();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"[Lobby] Cid: one", "", ""}));
  EXPECT_EQ(Shown(0), "[Lobby] Cid: one");
  // Five lines now compete for three rows: row 0 counts back min(5, 3) - 0 = 3 from the end and
  // lands on "three".
  for (const char* t : {"two", "three", "four", "five"}) bed_.Line("ChatChannelLobby", t, "2001", "Cid");
  ticker_->SetListData();
  ticker_->RefreshList();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"[Lobby] Cid: three", "[Lobby] Cid: four", "[Lobby] Cid: five"}));
}

TEST_F(ChatTickerTest, IconLinesEmojiNamesAndPlayerMarkupAsTyped) {
  ticker_->Show(pbproto::ChatChannelType::ChatChannelLobby);
  // The type alone decides this row: the icon replaces the text "packet".
  bed_.Line("ChatChannelClan", "packet", "2001", "Cid", "p1", "ChatSpecRedPacket");
  bed_.Line("ChatChannelLobby", "hi " + Utf8(chat_kit::kGrin), "2001", "Cid");
  // Both the name and the text carry markup. Typed brackets come out as entities, while the
  // brackets of [grin] stay, because emoji names are inserted after escaping.
  bed_.Line("ChatChannelLobby", "<img src='x'/>[b]", "2002", "<b>Eve</b>");
  ticker_->SetListData();
  ticker_->RefreshList();
  EXPECT_EQ(ticker_->RowText(0), "[Clan] Cid: <img src='ui://Common/icon_RedPacket' width='45' height='45'/>");
  EXPECT_EQ(ticker_->RowText(1), "[Lobby] Cid: hi [grin]");
  EXPECT_EQ(ticker_->RowText(2), "[Lobby] &lt;b&gt;Eve&lt;/b&gt;: &lt;img src=&apos;x&apos;/&gt;&#91;b&#93;");
}

TEST_F(ChatTickerTest, AfterAMobilisationLineATapOpensTheUnionPageWithAlliancesElseTheClanPage) {
  ticker_->Show(pbproto::ChatChannelType::ChatChannelLobby);
  EXPECT_EQ(ticker_->_openType, pbproto::ChatChannelType::ChatChannelLobby);
  bed_.Line("ChatChannelClan", "rally!", "2001", "Cid", "", "ChatSpecMobilize");
  ticker_->SetListData();
  ticker_->RefreshList();
  // Taken from the same helper the ticker asks, so the test holds whether or not alliances are in
  // use.
  const bool alliances = worldmap::SlgSeasonStageHelper::UseUnion();
  const auto expected = alliances ? pbproto::ChatChannelType::ChatChannelSlgUnion : pbproto::ChatChannelType::ChatChannelClan;
  EXPECT_EQ(ticker_->_openType, expected);
  Tap(ticker_->_clickArea);
  std::shared_ptr<ChatDialog> dialog;
  // The dialog exists before its channel is assigned, so the wait covers the type as well. ASSERT
  // guards the dereference below.
  ASSERT_TRUE(bed_.Bed().Loop().StepUntil([&] {
    dialog = ui::UIHelper::GetDialog<ChatDialog>();
    return dialog && dialog->_type == expected;
  }));
  EXPECT_EQ(dialog->_page->SelectedIndex(), alliances ? 5 : 2);
}

class ChatSettingTest : public ChatScreensTest {
 protected:
  // Steps the loop until the open task completes and returns null if it does not, so callers
  // assert on the result. EXPECT is used because ASSERT needs a function returning void.
  std::shared_ptr<ChatSettingDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<ChatSettingDialog>("ChatSettingDialog");
    EXPECT_TRUE(bed_.Bed().Loop().StepUntil([&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static platform::GButton* Switch(ChatSettingDialog& d, int i) {
    return dynamic_cast<platform::GButton*>(d._list->GetItemAt(i));
  }
};

TEST_F(ChatSettingTest, WithZoneChatClosedThreeSwitchesAreOfferedAndSavingClearsZone) {
  // A static hook, set back to null at the end so that later tests do not inherit it.
  ChatViewHelper::arenaTurn = [] { return 1; };
  bed_.Bed().Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann", "seasonID": 1}})");
  // The expected count of three rests on this, so the test stops here if the turn and season above
  // do not keep zone chat closed.
  ASSERT_FALSE(ChatViewHelper::ZoneUnlock());
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_list->NumItems(), 3);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(Switch(*dialog, 2)->GetChild("title"))->Text(), "Clan");
  Tap(Switch(*dialog, 1));  // System off
  Tap(dialog->_startBtn);
  // Three switches start on, 1 | 2 | 4 = 7; turning System off leaves 5. Zone's 8 is absent
  // because no switch stood for it.
  EXPECT_EQ(ChatSettingDialog::ChatSetType, 1 | 4);
  // The fallback -1 tells a stored value from a missing one.
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("ChatSetting", -1), 5);
  EXPECT_TRUE(bed_.Bed().Loop().StepUntil([] { return ui::UIHelper::GetDialog<ChatSettingDialog>() == nullptr; }));
  ChatViewHelper::arenaTurn = nullptr;
}

TEST_F(ChatSettingTest, TheLastSwitchStaysOnRevertStoresTheDefaultsAndStaysOpen) {
  ChatViewHelper::arenaTurn = [] { return 2; };  // zone chat open: four switches
  // Set before Open, since the dialog fills its switches and mode from these statics when it
  // opens.
  ChatSettingDialog::ChatSetType = 1;
  ChatSettingDialog::ChatBtnType = 1;
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_list->NumItems(), 4);
  EXPECT_EQ(dialog->_list2->SelectedIndex(), 1);
  // The tap turns the switch off, then ClickItem finds none on and turns it back.
  Tap(Switch(*dialog, 0));  // the only one on
  EXPECT_TRUE(Switch(*dialog, 0)->Selected());
  EXPECT_TRUE(bed_.Bed().Loop().StepUntil([] { return TipRecorder::Shown("ChatNoEmptyTip"); }));
  auto& chat = bed_.Agent().Get<ChatData>();
  Tap(dialog->_revertBtn);
  // Checked straight after the tap, before the loop is stepped again.
  EXPECT_TRUE(chat.IsDirty(ChatDataFlag::Btn));
  EXPECT_EQ(ChatSettingDialog::ChatSetType, 15);
  EXPECT_EQ(ChatSettingDialog::ChatBtnType, 0);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("ChatSetting", -1), 15);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt("ChatBtnSetting", -1), 0);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Switch(*dialog, i)->Selected()) << i;
  // Gives a close, had one been requested, frames in which to take effect before the dialog is
  // looked up.
  bed_.Bed().Loop().StepFrames(2);
  EXPECT_NE(ui::UIHelper::GetDialog<ChatSettingDialog>(), nullptr);
  EXPECT_TRUE(TipRecorder::Shown("ChatRevert"));
  ChatViewHelper::arenaTurn = nullptr;
}

}  // namespace chat_screens_test
}  // namespace social
