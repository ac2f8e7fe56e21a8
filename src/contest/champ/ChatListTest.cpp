/*
 * Runs the chat panel inside the betting dialog: the fixture logs in to a local server, has it
 * push lines of player 2001 and steps the device clock itself, so that reveals can be checked to
 * within a few milliseconds. Lines pushed before Open are there from the first refresh; later ones
 * go through Update and its waits. The tests then read the list's counters, the items in view and
 * the requests that reached the server. Recorded tips and ChatInterval outlive a single test, so
 * the fixture clears the former and restores the latter.
 */
#include "contest/champ/ChatList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "config/DecorationTable.h"
#include "contest/champ/ChampGuessScreens.h"
#include "contest/testing/ChampTestBed.h"
#include "core/GameAgent.h"
#include "data/params/ContestChamp.h"
#include "home/DialogByName.h"
#include "item/testing/ItemTestBed.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatLines.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"

namespace contest {
namespace detail_ChatListTest {

// Lines of the championship channel on the betting screen, against the local server (which
// relays every chat request to the logged-in sessions).
class ChatListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"ChampGuess", "Chat", "CommonChat", "IconHead"}) {
      // Packages stay loaded between tests, so the file is read only when the name is not known
      // yet.
      ASSERT_TRUE(platform::UIPackage::GetByName(name) ||
                  platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"))
          << name;
    }
    // Registered before Open builds the dialog, as the tests look inside the rows for part classes
    // such as ChatItemTitle.
    social::UnitHead::Register();
    social::RegisterChatLineParts();
    ui::UITemplateRow& row = bed_.Items().Player().Rows()["ChampGuessDialog"];
    row.Name = "ChampGuessDialog";
    row.Package = {"ChampGuess", "Chat", "CommonChat", "IconHead"};
    row.Component = "ChampGuessDialog";
    row.Layer = ui::DialogLayer::Popop;
    bed_.Items().AddDialogTypes({ui::MakeDialogType<ChampGuessDialog>("ChampGuessDialog")});
    player::PlayerTestBed::LoadTexts("ChatTimeTip,Too fast\nServerName,S{0}\nSystemName,System\n");
    bed_.Agent().Get<social::ChatData>();
    bed_.LogIn("t-ann");
    // The record of tips is static; a ChatTimeTip left by an earlier test would satisfy Tipped at
    // once.
    item::RecordingTipDialog::Texts().clear();
  }
  // ChatInterval is static and would carry over into the next test. savedInterval_ is read when
  // the fixture is built, before a test body can change it.
  void TearDown() override { data::ClientParameterFields::ChatInterval = savedInterval_; }

  static std::string LineJson(const std::string& text, const std::string& uid, const std::string& name,
                              const std::string& kind = "ChatSpecNone", const std::string& extra = {}) {
    nlohmann::json info = {{"channel", "ChatChannelChamp"}, {"data", text}, {"time", 100}, {"SpecType", kind}};
    if (!extra.empty()) info["extraMessage"] = extra;
    return nlohmann::json{{"info", info}, {"sender", {{"playerUid", uid}, {"playerName", name}, {"Decoration", ""}}}}.dump();
  }
  // A line of another player that lands before the call returns.
  void Line(const std::string& text, const std::string& kind = "ChatSpecNone", const std::string& extra = {},
            const std::string& decoration = {}) {
    // The sender's name carries italic mark-up, which the drawing tests then look for in the
    // title.
    auto line = nlohmann::json::parse(LineJson(text, "2001", "<i>Cid</i>", kind, extra));
    line["sender"]["Decoration"] = decoration;
    bed_.Push("ChatNotify", line.dump());
  }
  // The same without waiting: lines sent together land in one frame.
  void SendLine(const std::string& text) { bed_.Items().Player().Send("ChatNotify", LineJson(text, "2001", "Cid")); }
  std::shared_ptr<ChampGuessDialog> Open() {
    home::DialogByName::Open("ChampGuessDialog").Forget();
    auto& dialogs = ui::UIDialogManager::Instance();
    // The dialog takes some frames to open, and one more step lets it run once before a test reads
    // it. A null result also covers a dialog whose chat parts are not bound, so each test asserts
    // on it first.
    if (!bed_.Loop().StepUntil([&] { return dialogs.GetDialog("ChampGuessDialog") != nullptr; })) return nullptr;
    bed_.Step();
    auto dialog = std::dynamic_pointer_cast<ChampGuessDialog>(dialogs.GetDialog("ChampGuessDialog"));
    return dialog && dialog->_chatList && dialog->_chatList->Content() && dialog->_chatComp ? dialog : nullptr;
  }
  // Frames of the device clock for that many milliseconds.
  void StepMs(int ms) { bed_.Loop().Player().Step(ms / 1000.0); }
  // The same clock and unit as _refreshListLastTime, so the two can be subtracted and compared.
  static std::int64_t NowMs() { return platform::Time::Clock().UnixTimeNs() / 1000000; }
  std::size_t Sent() { return bed_.Items().Game().ReceivedOf("ChatRequest").size(); }
  static bool Tipped(const std::string& key) {
    const auto& texts = item::RecordingTipDialog::Texts();
    return std::find(texts.begin(), texts.end(), key) != texts.end();
  }
  template <class T>
  static T* Part(ChatList& list, int index, std::string_view path) {
    // A row out of view may have no item; the result is then null, as it is for a path that leads
    // to another type.
    platform::GObject* item = list.Content()->GetItemAt(index);
    return item && item->AsCom() ? dynamic_cast<T*>(item->AsCom()->GetChildByPath(path)) : nullptr;
  }

  ChampTestBed bed_;
  const std::int64_t savedInterval_ = data::ClientParameterFields::ChatInterval;
};

TEST_F(ChatListTest, OthersLinesOfOneFrameShowOneEveryWaitAndTheOwnLineAtOnce) {
  for (const char* t : {"a", "b", "c"}) Line(t);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  ChatList& list = *dialog->_chatList;
  // Rows present at opening skip the waits, as Assign does a full refresh.
  EXPECT_EQ(list.Content()->NumItems(), 3);
  ASSERT_FALSE(list.IsScrolledUp());

  // No wait has started yet, so Update reveals row 4 in the frame the burst lands and holds back
  // rows 5 and 6.
  for (const char* t : {"d", "e", "f"}) SendLine(t);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return list._chatDataItems && list._chatDataItems->size() == 6; }));
  EXPECT_EQ(list._refreshListCount, 4) << "the first of the burst shows at once";
  // Steps to 5 ms before the due time, then 10 ms on, just past it. That reveal starts a new wait,
  // for which 290 ms are too few and 10 more are enough.
  StepMs(static_cast<int>(list._refreshListLastTime - NowMs()) - 5);
  EXPECT_EQ(list._refreshListCount, 4);
  StepMs(10);
  EXPECT_EQ(list._refreshListCount, 5);
  EXPECT_EQ(list.Content()->NumItems(), 5);
  StepMs(290);
  EXPECT_EQ(list._refreshListCount, 5);
  StepMs(10);
  EXPECT_EQ(list._refreshListCount, 6);
  EXPECT_FALSE(list.IsScrolledUp());

  // Another player's line opens a new wait; the player's own line inside it shows at once,
  // with everything before it, scrolled to the end.
  StepMs(300);
  // The wait after row 6 has run out, so g shows at once as row 7 and starts another, which holds
  // h back: 7 of 8 rows.
  for (const char* t : {"g", "h"}) SendLine(t);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return list._chatDataItems->size() == 8; }));
  EXPECT_EQ(list._refreshListCount, 7);
  dialog->_chatComp->_input->Type("mine");
  ASSERT_TRUE(dialog->_chatComp->_btnSend->FireClick());
  // The player's line is not added locally by the panel; it counts once the server has relayed it
  // and the lists are fetched again.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return list._chatDataItems->size() == 9; }));
  // This gives the count of 9 its meaning: once the wait is over, rows could also have come by the
  // ordinary reveals.
  EXPECT_LT(NowMs(), list._refreshListLastTime) << "still inside the wait";
  EXPECT_EQ(list._chatPlayers->back().playerUid, bed_.Agent().Get<player::PlayerData>().GetPlayerUID());
  EXPECT_EQ(list._refreshListCount, 9);
  EXPECT_EQ(list.Content()->NumItems(), 9);
  // At the end of the list the first row in view is the total less the rows made.
  EXPECT_EQ(list.Content()->FirstIndex(), 9 - list.Content()->NumChildren());
  EXPECT_NE(list.Content()->GetItemAt(8), nullptr) << "the own line is in view";
}

TEST_F(ChatListTest, ScrolledUpTheListGrowsInPlace) {
  for (int i = 0; i < 10; ++i) Line("line" + std::to_string(i));
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  ChatList& list = *dialog->_chatList;
  ASSERT_EQ(list.Content()->NumItems(), 10);
  // With row 1 first, the second item shows row 2, which counts as scrolled up while _minIndex is
  // at least 2. Ten lines are enough to overflow the view by that much.
  list.Content()->SetFirstIndex(1);  // the player drags down to older lines
  ASSERT_TRUE(list.IsScrolledUp());
  for (const char* t : {"new1", "new2"}) Line(t);
  EXPECT_EQ(list.Content()->NumItems(), 12) << "both at once";
  EXPECT_EQ(list.Content()->FirstIndex(), 1) << "the view stays";
  // Much longer than one wait. All 12 rows are shown already, so no late reveal may pull the view
  // to the end.
  StepMs(1000);
  EXPECT_EQ(list.Content()->FirstIndex(), 1);
}

TEST_F(ChatListTest, ASecondSendWithinTheIntervalGivesTheTipAndSendsNothing) {
  // Ten seconds is far more than passes between the two clicks, so the second one falls inside the
  // interval.
  data::ClientParameterFields::ChatInterval = 10;
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  ChatSendComp& comp = *dialog->_chatComp;
  comp._input->Type("  good luck  ");
  ASSERT_TRUE(comp._btnSend->FireClick());
  ASSERT_TRUE(bed_.WaitSent("ChatRequest", 1));
  const auto sent = bed_.Sent<pbproto::ChatRequest>("ChatRequest");
  EXPECT_EQ(sent[0].channel, pbproto::ChatChannelType::ChatChannelChamp);
  EXPECT_EQ(sent[0].data, "good luck");
  EXPECT_EQ(comp._input->Text(), "");

  comp._input->Type("again");
  ASSERT_TRUE(comp._btnSend->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return Tipped("ChatTimeTip"); }));
  // The tip proves that the second click was handled; settling then gives a stray request time to
  // arrive before the count is taken.
  bed_.Loop().Settle();
  EXPECT_EQ(Sent(), 1u);
  EXPECT_EQ(comp._input->Text(), "again") << "kept for a later send";
}

// Texts and names are plain text; a bet line is a text line; the panel leaves the draw,
// share and mobilisation kinds unfilled; long texts wrap at the panel's width.
TEST_F(ChatListTest, LinesAreDrawnAsPlainTextByTheirKind) {
  Line("<b>go</b> [url=1_1]x[/url]");
  Line("Bet placed", "ChampBet");
  Line("long");
  Line("drawn", "ChatSpecDraw");
  Line("help", "ChatSpecTechHelp", "9999|2");
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  ChatList& list = *dialog->_chatList;
  ASSERT_EQ(list.Content()->NumItems(), 5);
  // Opening leaves the view at the end, while the checks below need the items from row 0 on.
  list.Content()->SetFirstIndex(0);

  auto* first = Part<platform::GRichTextField>(list, 0, "content");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Text().find("<b>"), std::string::npos);
  EXPECT_TRUE(first->Links().empty());
  EXPECT_EQ(first->GetAutoSize(), platform::GTextField::AutoSize::Both);
  auto* name = Part<platform::GTextField>(list, 0, "title.playName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Text().find("<i>"), std::string::npos);

  EXPECT_EQ(Part<platform::GTextField>(list, 1, "content")->Text(), "Bet placed");
  // The text as wide as it measures: from the panel's width on it wraps.
  const struct {
    float width;
    float expected;
    platform::GTextField::AutoSize autoSize;
  } cases[] = {{500, 396, platform::GTextField::AutoSize::Height},
               {396, 396, platform::GTextField::AutoSize::Height},
               {395, 395, platform::GTextField::AutoSize::Both}};
  // The same row is drawn three times, its width set beforehand. 396 shows that the limit itself
  // wraps; 395 comes last and so also shows that a row left on Height returns to Both.
  for (const auto& c : cases) {
    auto* text = Part<platform::GTextField>(list, 2, "content");
    ASSERT_NE(text, nullptr);
    text->SetSize(c.width, 40);
    list.RenderItem(2, list.Content()->GetItemAt(2));
    EXPECT_EQ(text->Width(), c.expected) << c.width;
    EXPECT_EQ(text->GetAutoSize(), c.autoSize) << c.width;
  }
  // The kind falls to RenderItem's default case: the item is made visible but no text is set.
  EXPECT_EQ(Part<platform::GTextField>(list, 3, "content")->Text(), "") << "a draw line is not filled";
  // A research without a row: head and title, no text.
  auto* help = Part<platform::GTextField>(list, 4, "content");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->Text(), "");
  EXPECT_EQ(Part<platform::GTextField>(list, 4, "title.playName")->Text().find("<i>"), std::string::npos);
}

// Outside the clan channel a red-packet line's title goes without the sender's decoration; a text
// or research-help line keeps it (here: the warfare title of decoration item 3).
TEST_F(ChatListTest, TitlesLeaveTheDecorationOutOutsideTheClanChannel) {
  player::LoadCsvText(config::DecorationTable::Instance(),
                      "ID,Type,Desc,SeasonId,Icon\nint32,DecorationType,string,int32,string\na,b,c,d,e\n,,,,\n"
                      "300,7,War title,1,ui://Title/war\n");
  // The last field, 300, is the ID of the decoration row loaded above.
  const std::string decoration = "1;1;1;300";
  Line("hello", "ChatSpecNone", {}, decoration);
  Line("", "ChatSpecRedPacket", "p1", decoration);
  Line("", "ChatSpecTechHelp", "9999|1", decoration);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  ChatList& list = *dialog->_chatList;
  ASSERT_EQ(list.Content()->NumItems(), 3);
  // Text and red-packet lines pass on whether the channel is the clan's, which is false here, so
  // rows 0 and 1 show no icon. The help line is drawn without that flag and shows it.
  const int titlePages[] = {1, 1, 0};  // 0: the title icon shows, 1: none
  for (int i = 0; i < 3; ++i) {
    auto* title = Part<social::ChatItemTitle>(list, i, "title");
    ASSERT_TRUE(title && title->_title) << i;
    EXPECT_EQ(title->_title->SelectedIndex(), titlePages[i]) << i;
  }
  // The table is one shared instance, so row 300 is taken out again for the tests that follow.
  config::DecorationTable::Instance().Unload();
}

}  // namespace detail_ChatListTest
}  // namespace contest
