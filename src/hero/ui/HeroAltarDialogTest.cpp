/*
 * Drives the hero altar and its result dialog through a test bed: server pushes go in as JSON,
 * list items are tapped, and the checks read controllers, texts, boxes and the requests sent out.
 * The fixture loads the config and texts, fixes the clock, logs in and pushes three heroes and one
 * altar before each test, which then pushes its own cells and opens the altar. Dialogs and cells
 * of other screens are replaced by small doubles that record what the altar passed them. Since
 * requests and dialogs arrive over later frames, a test waits for a condition with StepUntil or
 * WaitRequests, and steps a few extra frames before checking that nothing happened.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "config/AltarCellTable.h"
#include "config/rules/Hero.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroAltarDialog.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "hero/ui/HeroCollectionServices.h"
#include "hero/ui/HeroGradeUpDialog.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/altar.pb.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/TimeFields.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// The hero picker as the growth screens will build it, reduced to what the altar calls.
class AltarTestPicker : public ui::UIDialog, public IHeroSelectDialog2 {
 public:
  std::string BindClassName() const override { return "HeroSelectDialog2"; }
  void Assign(std::int32_t needNum, std::shared_ptr<std::vector<std::string>> uids,
              std::function<bool(const HeroWrapInfo&)> func) override {
    // The three arguments are kept so that a test can read the count, run the filter on chosen
    // heroes and fill the selection itself.
    need = needNum;
    selected = std::move(uids);
    filter = std::move(func);
  }
  // Keeps just the latest callback. Nothing in this picker calls it: the test does so by hand,
  // which stands for the player closing the picker.
  void AddOnFinish(std::function<void()> f) override { onFinish = std::move(f); }
  std::int32_t need = 0;
  // The same vector the altar handed over, not a copy, so a uid pushed here is what the altar
  // reads when onFinish runs.
  std::shared_ptr<std::vector<std::string>> selected;
  std::function<bool(const HeroWrapInfo&)> filter;
  std::function<void()> onFinish;
};

// The equipment library's cells and detail dialogs, reduced to what the altar's brands call.
class AltarTestEquipCell : public platform::GButton, public IUnitEquip {
 public:
  // Folds the flag into the text, so one comparison checks both: "w1" means the count was off, "w1
  // with count" that it was on.
  void ShowEquip(const std::string& uid, bool showNum) override { shown = uid + (showNum ? " with count" : ""); }
  std::string shown;
};
class AltarTestGemCell : public platform::GButton, public IUnitGemStone {
 public:
  void ShowGem(const std::string& uid, bool owner, bool num) override {
    // Both flags add their own suffix, so a plain "g7" proves that owner and count were both off.
    shown = uid + (owner ? " with owner" : "") + (num ? " with count" : "");
  }
  std::string shown;
};
// The equipment library's cells at the common package's addresses, for one test.
struct AltarTestCells {
  // Declared at the top of a test, before a dialog opens, so that the cells are already created as
  // the recording classes when the brands and lists are built.
  AltarTestCells() {
    platform::UIObjectFactory::SetPackageItemExtension("ui://Common/Unit_Equip",
                                                       [] { return std::make_shared<AltarTestEquipCell>(); });
    platform::UIObjectFactory::SetPackageItemExtension("ui://Common/Unit_GemStone",
                                                       [] { return std::make_shared<AltarTestGemCell>(); });
  }
  ~AltarTestCells() {
    // The extensions are set through static calls and would outlast the test, so a null creator
    // takes each one back.
    for (const char* url : {"ui://Common/Unit_Equip", "ui://Common/Unit_GemStone"})
      platform::UIObjectFactory::SetPackageItemExtension(url, nullptr);
  }
};
class AltarTestEquipDetail : public ui::UIDialog, public IEquipDetailDialog {
 public:
  std::string BindClassName() const override { return "EquipDetailDialog"; }
  // The suffix appears only with inAltar set, so an assigned text of plain "w1" also shows that
  // the flag was false.
  void Assign(const std::string& uid, bool inAltar) override { assigned = uid + (inAltar ? " altar" : ""); }
  void SetBubble(std::int32_t type) override { bubble = type; }
  std::string assigned;
  std::int32_t bubble = 0;
};
class AltarTestGemDialog : public ui::UIDialog, public IGemAltarDialog {
 public:
  std::string BindClassName() const override { return "GemAltarDialog"; }
  void Assign(const std::string& uid, std::int32_t slot, bool withOutHeroDesc) override {
    // Uid, slot and flag in one text: gem "g7" with slot 0 and the flag set gives "g7 0 no hero".
    assigned = uid + " " + std::to_string(slot) + (withOutHeroDesc ? " no hero" : "");
  }
  void AssignRecord(const pbproto::GemstoneInfo& gem, std::int32_t slot, bool withOutHeroDesc) override {
    // Goes through Assign, so a gem given as a record leaves the same text as one given by uid.
    Assign(gem.StoneUid, slot, withOutHeroDesc);
  }
  std::string assigned;
};

// The clock's fixed time in seconds. End times are written relative to it, so kAltarNow + 7560 has
// exactly 2 h 6 min left however long the test runs.
constexpr std::int64_t kAltarNow = 1'700'000'000;

class HeroAltarScreenTest : public ::testing::Test {
 protected:
  // The order matters: tables, texts and the clock come first, then the login, then the pushes
  // that need a logged-in player. The cells are left out because each test pushes its own.
  void SetUp() override {
    HT::LoadHeroes("101,4,0,3,6,1,,Ann,,,\n102,2,1,3,6,1,,Bea,,,\n");
    // Cell 4 has no row: the table ends at 5 with a gap.
    player::LoadCsvText(config::AltarCellTable::Instance(),
                        "ID,InitValid,UnlockTime,ImmediateUnlockNeedItem\nint32,int32,int32,list<int32>\na,b,c,d\n,,,\n"
                        "1,1,3600,\"7,10\"\n2,0,7200,\"7,10\"\n3,0,7200,\"7\"\n5,0,90000,\"7,10\"\n");
    // Only texts with a placeholder are loaded. Other keys show up as the key itself, which is why
    // tests compare with "AltarSlotUnlocking" or "AltarTakeOffHero".
    player::PlayerTestBed::LoadTexts(
        "AltarUnlockSlot,unlock in {0}\nAltarSlotInstantUnlock,pay {0}\nLevelTextOfAltar,Altar Lv.{0}\n");
    widget::TimeFieldClock::Set([] { return kAltarNow; });
    bed_.LogIn();
    // Three roles the tests rely on: "a" sits in cell 1, "b" is free to be seated, and "own"
    // belongs to the altar itself through the Heroes list of the next push.
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 0, 0, "\"AltarCellID\": 1") + ", " +
                    HT::Hero("b", 102, 5) + ", " + HT::Hero("own", 102, 6) + "]}");
    // Only a weapon and a shoe are set, with two empty pieces between them and no gemstone, so
    // lists built from it must skip gaps: the pieces are w1 and s1.
    bed_.Push("AltarNotify", R"({"Heroes": ["own"], "Level": 80, "Weapon": "w1", "Clothes": "", "Pants": "",
                                 "Shoe": "s1", "Grade": 3})");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<AltarTestPicker>("HeroSelectDialog2")});
    bed_.AddRow("HeroSelectDialog2", "Empty");
  }
  // Sends the whole list with isInit set, so a cell left out of a later call is no longer one of
  // the player's cells.
  void PushCells(const std::string& cells) { bed_.Push("AltarCellNotify", "{\"isInit\": true, \"infoList\": [" + cells + "]}"); }
  std::shared_ptr<HeroAltarDialog> OpenAltar() {
    auto altar = bed_.Open<HeroAltarDialog>();
    // ASSERT macros return void and cannot be used in a function with a result, so this only
    // records the failure; the callers stop on a null altar themselves.
    EXPECT_TRUE(altar);
    return altar;
  }
  // Selected index of the named controller for each child, in list order. Each child has to be a
  // component that has this controller. For "state" the tests expect 0 closed, 2 unlocking, 3
  // unlocked, 4 active and empty, 5 with a hero, 6 the next cell that can be opened.
  static std::vector<int> States(platform::GList& list, const char* controller) {
    std::vector<int> out;
    for (int i = 0; i < list.NumChildren(); ++i)
      out.push_back(list.GetChildAt(i)->AsCom()->GetController(controller)->SelectedIndex());
    return out;
  }
  // The requests add up over the whole test, so back() is the newest one and a count of 1 means
  // the first since the start.
  std::vector<pbproto::AltarCellRequest> CellRequests() {
    return bed_.Hero().Requests<pbproto::AltarCellRequest>("AltarCellRequest");
  }
  // Server states as the tests use them: 1 unlocking, 2 unlocked, 3 active, 4 cooling down. They
  // differ from the controller's indices: state 3 is drawn as 4, or as 5 once a hero sits there.
  // The end time matters for 1 and 4, the states with a timer.
  static std::string Cell(int id, int state, std::int64_t end = 0) {
    return "{\"CellID\": " + std::to_string(id) + ", \"State\": " + std::to_string(state) +
           ", \"StateEndTime\": " + std::to_string(end) + "}";
  }

  HeroCollectionScreenBed bed_;
};

TEST_F(HeroAltarScreenTest, ClosedCellsOfferOnlyTheNextUnlockWhileNothingUnlocks) {
  PushCells(Cell(1, 3) + ", " + Cell(2, 3));
  auto altar = OpenAltar();
  ASSERT_TRUE(altar);
  platform::GList& list = *altar->_heroPage->_list;
  // Two pushed cells and three closed ones: the list is filled up to five items.
  ASSERT_EQ(list.NumItems(), 5);
  EXPECT_EQ(States(list, "state"), (std::vector<int>{5, 4, 6, 0, 0}));
  // The empty active cell: "b" (no seat, no cell, level 1) could take it.
  EXPECT_EQ(States(list, "redDot"), (std::vector<int>{0, 1, 1, 0, 0}));
  EXPECT_EQ(static_cast<platform::GTextField*>(altar->_heroPage->_level)->Text(), "Lv.80");
  // An entry is empty where the package has no such brand, so it is checked before use. The altar
  // has one hero, so the first brand shows and the second is hidden.
  ASSERT_TRUE(altar->_heroPage->brands()[0]);
  EXPECT_TRUE(altar->_heroPage->brands()[0]->visible());
  EXPECT_FALSE(altar->_heroPage->brands()[1]->visible());

  // Item 3 is cell 4, closed but not next in line: the tap gives a tip and no box.
  bed_.Tap(list.GetChildAt(3));
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "AltarSlotUnlocking");

  bed_.Tap(list.GetChildAt(2));
  std::shared_ptr<CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.MsgBox()) != nullptr; }));
  EXPECT_EQ(box->content, "unlock in 2 h ago");  // the coarse duration of cell 3's two hours
  // The open box alone must not send anything; the request belongs to its OK.
  EXPECT_EQ(bed_.RequestCount("AltarCellRequest"), 0u);
  box->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("AltarCellRequest", 1));
  EXPECT_EQ(CellRequests().back().reqType, pbproto::AltarCellRequestType::AltarCellRequestUnlock);
  EXPECT_EQ(CellRequests().back().cellID, 3);
}

TEST_F(HeroAltarScreenTest, UnlockingOrUnlockedCellsCloseEveryOtherAndActivateOnOneTap) {
  PushCells(Cell(1, 3) + ", " + Cell(2, 2));
  auto altar = OpenAltar();
  ASSERT_TRUE(altar);
  platform::GList& list = *altar->_heroPage->_list;
  // Cell 2 waits for activation, so even cell 3, the next in order, is drawn as plainly closed (0)
  // instead of 6 as in the test before.
  EXPECT_EQ(States(list, "state"), (std::vector<int>{5, 3, 0, 0, 0}));
  EXPECT_EQ(States(list, "redDot"), (std::vector<int>{0, 1, 0, 0, 0}));
  bed_.Tap(list.GetChildAt(1));  // no confirmation
  ASSERT_TRUE(bed_.WaitRequests("AltarCellRequest", 1));
  EXPECT_EQ(CellRequests().back().reqType, pbproto::AltarCellRequestType::AltarCellRequestMakeValid);
  EXPECT_EQ(CellRequests().back().cellID, 2);
  EXPECT_EQ(bed_.MsgBox(), nullptr);
}

TEST_F(HeroAltarScreenTest, InstantUnlockScalesTheCostByTheHoursLeft) {
  // 2.1 hours left: 10 per hour times 3.
  PushCells(Cell(1, 3) + ", " + Cell(2, 1, kAltarNow + 7560));
  auto altar = OpenAltar();
  ASSERT_TRUE(altar);
  platform::GList& list = *altar->_heroPage->_list;
  EXPECT_EQ(States(list, "state")[1], 2);
  // 7560 s is 2 x 3600 + 6 x 60, shown as 02:06:00. The price instead counts started hours, so the
  // same time costs three of them.
  EXPECT_EQ(static_cast<platform::GTextField*>(list.GetChildAt(1)->AsCom()->GetChild("time"))->Text(), "02:06:00");
  bed_.Tap(list.GetChildAt(1));
  std::shared_ptr<CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.MsgBox()) != nullptr; }));
  EXPECT_NE(box->content.find("30"), std::string::npos) << box->content;
  box->ClickOk();  // the player owns none: the source of the item instead of the request
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("AltarCellRequest"), 0u);

  // The end time has passed: nothing to pay, OK sends at once.
  PushCells(Cell(1, 3) + ", " + Cell(2, 1, kAltarNow - 10));
  bed_.Tap(list.GetChildAt(1));
  // Visible is asked for as well, because this test has already had a box open and OK must go to
  // one that is fully shown.
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.MsgBox()) != nullptr && box->state == ui::State::Visible; }));
  box->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("AltarCellRequest", 1));
  EXPECT_EQ(CellRequests().back().reqType, pbproto::AltarCellRequestType::AltarCellRequestImmediateUnlock);
  EXPECT_EQ(CellRequests().back().cellID, 2);

  // A cost of one number does nothing.
  PushCells(Cell(1, 3) + ", " + Cell(3, 1, kAltarNow + 60));
  bed_.StepFrames(2);
  // The item index follows the pushed cells, not their IDs: with cells 1 and 3 pushed, item 1 is
  // now cell 3, whose cost in the table is the single number 7.
  bed_.Tap(list.GetChildAt(1));
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.MsgBox(), nullptr);
}

// A push that shortens the list disposes the cells past its end, timers and all: the page's
// next steps leave their slots alone.
TEST_F(HeroAltarScreenTest, AShorterListLeavesTheTimersOfTheCellsItDropped) {
  // The bonus of 3 adds to the usual five items, which gives the eight checked below.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 723, "additionID": 0, "value": 3}]})");
  PushCells(Cell(1, 3) + ", " + Cell(7, 1, kAltarNow + 600) + ", " + Cell(8, 1, kAltarNow + 900));
  auto altar = OpenAltar();
  ASSERT_TRUE(altar);
  bed_.StepFrames(2);
  ASSERT_EQ(altar->_heroPage->_list->NumChildren(), 8);
  // Both pushes are needed to get back to five items: this one removes the bonus, the next one the
  // two cells with running timers.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": []})");
  PushCells(Cell(1, 3));
  // These frames are the real check: the page updates its slots here, and must not step the timers
  // of items the list has already disposed.
  bed_.StepFrames(3);
  EXPECT_EQ(altar->_heroPage->_list->NumChildren(), 5);
}

TEST_F(HeroAltarScreenTest, ServerNumbersOutOfRangeNeitherTrapNorWrap) {
  player::PlayerTestBed::LoadTexts(
      "AltarUnlockSlot,unlock in {0}\nAltarSlotInstantUnlock,pay {0}\nLevelTextOfAltar,Altar Lv.{0}\n"
      "AltarSlotInstantCD,cool for {0}\n");
  // A bonus that no duration holds: the unlock offer is refused with a logged line, no box.
  PushCells(Cell(1, 3) + ", " + Cell(2, 3));
  auto altar = OpenAltar();
  ASSERT_TRUE(altar);
  platform::GList& list = *altar->_heroPage->_list;
  // 1e300 fits a double but is far beyond a 64-bit integer, where a plain conversion would be
  // undefined behaviour.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 402, "additionID": 0, "value": 1e300}]})");
  bed_.StepFrames(2);
  bed_.Tap(list.GetChildAt(2));
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.MsgBox(), nullptr);
  EXPECT_EQ(bed_.RequestCount("AltarCellRequest"), 0u);

  // A cooling cell that ends at the last second of the clock with a large hourly count: the
  // scaled count is held at the largest count instead of wrapping.
  const std::vector<std::int32_t> saved = config::ParameterTable::AltarCellCoolDownSpeedUpNeedItem;
  config::ParameterTable::AltarCellCoolDownSpeedUpNeedItem = {7, 100000};
  // 4294967295 - 1700000000 leaves 2594967295 s, or 720825 started hours. Times 100000 that is
  // 72082500000, well over the 32-bit maximum of 2147483647 that the box must show.
  PushCells(Cell(1, 3) + ", " + Cell(2, 4, 4294967295LL));
  bed_.StepFrames(2);
  bed_.Tap(list.GetChildAt(1));
  std::shared_ptr<CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.MsgBox()) != nullptr; }));
  EXPECT_NE(box->content.find("2147483647"), std::string::npos) << box->content;
  config::ParameterTable::AltarCellCoolDownSpeedUpNeedItem = saved;
}

TEST_F(HeroAltarScreenTest, SeatingRedrawsFromThePushAndOpensTheResultOneFrameLater) {
  PushCells(Cell(1, 3) + ", " + Cell(2, 3));
  auto altar = OpenAltar();
  ASSERT_TRUE(altar);
  platform::GList& list = *altar->_heroPage->_list;
  bed_.Tap(list.GetChildAt(1));
  std::shared_ptr<AltarTestPicker> picker;
  ASSERT_TRUE(bed_.StepUntil([&] {
    picker = std::dynamic_pointer_cast<AltarTestPicker>(ui::UIDialogManager::Instance().GetDialog("HeroSelectDialog2"));
    // The dialog can be found before the altar has assigned it, so the wait also asks for the
    // filter.
    return picker && picker->filter;
  }));
  EXPECT_EQ(picker->need, 1);
  HeroData& heroes = bed_.Agent().Get<HeroData>();
  EXPECT_TRUE(picker->filter(HeroWrapInfo(heroes.heroDict.at("b"))));
  EXPECT_FALSE(picker->filter(HeroWrapInfo(heroes.heroDict.at("a"))));    // sits in a cell
  EXPECT_FALSE(picker->filter(HeroWrapInfo(heroes.heroDict.at("own"))));  // the altar's own hero
  picker->onFinish();                                                     // closed without a choice: nothing is sent
  // Written into the vector shared with the altar, as the real picker's choice would be; the next
  // onFinish finds it there.
  picker->selected->push_back("b");
  picker->onFinish();
  ASSERT_TRUE(bed_.WaitRequests("HeroRequest", 1));
  auto sent = bed_.Hero().Requests<pbproto::HeroRequest>("HeroRequest");
  // Exactly one request, although onFinish ran twice: the first run with an empty selection sent
  // nothing.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::HeroRequestType::HeroReqAltarSet);
  EXPECT_EQ(sent[0].heroUid, "b");
  // The parameter is the cell's ID, not its index in the list.
  EXPECT_EQ(sent[0].param1(), 2);
  EXPECT_EQ(States(list, "state")[1], 4);  // nothing before the server's push

  // -1 means not seen yet, so each of the two frames is recorded only the first time its condition
  // holds.
  int seatedFrame = -1, resultFrame = -1, frame = 0;
  // The callback refers to locals of this test, so watching has to stop before they go out of
  // scope.
  bed_.Hero().Player().WatchFrames([&] {
    ++frame;
    if (seatedFrame < 0 && States(list, "state")[1] == 5) seatedFrame = frame;
    if (resultFrame < 0 && ui::UIHelper::GetDialog<HeroAltarSuccessDialog>()) resultFrame = frame;
  });
  // isInit is false, so this updates "b" alone and leaves the other heroes as they were.
  bed_.PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("b", 102, 5, 0, 0, "\"AltarCellID\": 2") + "]}");
  ASSERT_TRUE(bed_.StepUntil([&] { return resultFrame > 0; }));
  bed_.Hero().Player().StopWatching();
  // Strictly greater: a result that opened in the same frame as the redraw would fail.
  EXPECT_GT(resultFrame, seatedFrame);
  auto result = ui::UIHelper::GetDialog<HeroAltarSuccessDialog>();
  // The dialog exists before its hero is assigned, so the texts are read only once the uid is
  // there.
  ASSERT_TRUE(bed_.StepUntil([&] { return result->_heroUID == "b"; }));
  // First the hero's own level, then the one the altar gives.
  EXPECT_EQ(result->_level1->Text(), "Lv.1");
  EXPECT_EQ(result->_level2->Text(), "Lv.80");
  EXPECT_EQ(result->_equips, (std::vector<std::string>{"w1", "s1"}));
  // 2 goes with equipment and no gemstones; the later test that has both expects 3.
  EXPECT_EQ(result->_state->SelectedIndex(), 2);
}

TEST_F(HeroAltarScreenTest, TakingOffHasNoResultAndGearPagesSkipUnknownRecords) {
  PushCells(Cell(1, 3) + ", " + Cell(2, 3));
  // Set before the altar opens. Only the shoe has a known owner, so the weapon w1 stands for a
  // piece without a record.
  HeroCollectionServices::Get().equipOwner = [](const std::string& uid) -> std::optional<std::string> {
    if (uid == "s1") return std::string("b");
    return std::nullopt;
  };
  auto altar = OpenAltar();
  ASSERT_TRUE(altar);
  altar->_page->SetSelectedIndex(1);
  const auto& brands = altar->_equipPage->brands();
  EXPECT_TRUE(brands[0]->visible());  // the shoe, with no gap for the unknown weapon
  EXPECT_EQ(brands[0]->heroUID, "b");
  EXPECT_EQ(brands[0]->_state->SelectedIndex(), 1);
  EXPECT_FALSE(brands[1]->visible());

  altar->_page->SetSelectedIndex(0);
  // Take-off: the hero box's OK sends the request; the redraw waits for the push.
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<CollectionTestMsgBox>("HeroMsgDialog")});
  bed_.AddRow("HeroMsgDialog", "HeroMsg");
  bed_.Tap(altar->_heroPage->_list->GetChildAt(0));
  std::shared_ptr<CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] {
    box = std::dynamic_pointer_cast<CollectionTestMsgBox>(ui::UIDialogManager::Instance().GetDialog("HeroMsgDialog"));
    // Waits for the OK handler too, since ClickOk has an effect only once the altar has set it.
    return box && box->onOk;
  }));
  EXPECT_EQ(box->content, "AltarTakeOffHero");
  EXPECT_EQ(box->title, "");
  // The box's two hero cells: the level the altar gives, then the hero's own level.
  auto levelOf = [](platform::GObject* role) {
    auto* text = role && role->AsCom() ? dynamic_cast<platform::GTextField*>(role->AsCom()->GetChild("level")) : nullptr;
    return text ? text->Text() : std::string("<none>");
  };
  EXPECT_EQ(levelOf(box->Role1()), "Altar Lv.80");
  EXPECT_EQ(levelOf(box->Role2()), "Lv.1");
  box->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("HeroRequest", 1));
  const auto off = bed_.Hero().Requests<pbproto::HeroRequest>("HeroRequest").back();
  EXPECT_EQ(off.reqType, pbproto::HeroRequestType::HeroReqAltarUnset);
  EXPECT_EQ(off.heroUid, "a");
  EXPECT_EQ(off.param1(), 1);
  // The request is out but cell 1 still shows its hero: the screen does not draw ahead of the
  // server.
  EXPECT_EQ(States(*altar->_heroPage->_list, "state")[0], 5);
  // The same hero without an AltarCellID is how the server reports the take-off; the cell then
  // goes from 5 to 4, active and empty.
  bed_.PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("a", 101, 5) + "]}");
  ASSERT_TRUE(bed_.StepUntil([&] { return States(*altar->_heroPage->_list, "state")[0] == 4; }));
  // A result would open one frame after a seating, so three frames are enough to show that a
  // take-off opens none.
  bed_.StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::GetDialog<HeroAltarSuccessDialog>());
}

// The gear pages' brands draw their piece in the equipment library's cells and open its detail.
TEST_F(HeroAltarScreenTest, GearBrandsShowTheirPieceAndOpenItsDetailWhenTapped) {
  AltarTestCells cellClasses;
  ui::UIDialogManager::Instance().RegisterAllDialog(
      {ui::MakeDialogType<AltarTestEquipDetail>("EquipDetailDialog"), ui::MakeDialogType<AltarTestGemDialog>("GemAltarDialog")});
  bed_.AddRow("EquipDetailDialog", "Empty");
  bed_.AddRow("GemAltarDialog", "Empty");
  // Replaces the altar from SetUp: one weapon, and a single gemstone in the second slot so that
  // the first one is a gap.
  bed_.Push("AltarNotify", R"({"Heroes": ["own"], "Level": 80, "Weapon": "w1", "Clothes": "", "Pants": "",
                               "Shoe": "", "Grade": 3, "GemstoneSlot2": "g7"})");
  PushCells(Cell(1, 3));
  HeroCollectionServices::Get().equipOwner = [](const std::string& uid) -> std::optional<std::string> {
    return uid == "w1" ? std::optional<std::string>("b") : std::nullopt;
  };
  HeroCollectionServices::Get().gemOwner = [](const std::string& uid) -> std::optional<std::string> {
    return uid == "g7" ? std::optional<std::string>("a") : std::nullopt;
  };
  auto altar = OpenAltar();
  ASSERT_TRUE(altar);
  altar->_page->SetSelectedIndex(1);
  const auto& equipBrand = altar->_equipPage->brands()[0];
  // The cast succeeds only if the brand's cell was created through the extension set above.
  auto* equipCell = dynamic_cast<AltarTestEquipCell*>(equipBrand->_equip);
  ASSERT_NE(equipCell, nullptr);
  EXPECT_EQ(equipCell->shown, "w1");  // without a count
  EXPECT_EQ(equipBrand->shown().equip, "w1");
  bed_.Tap(equipCell);
  std::shared_ptr<AltarTestEquipDetail> detail;
  ASSERT_TRUE(bed_.StepUntil([&] {
    detail = std::dynamic_pointer_cast<AltarTestEquipDetail>(ui::UIDialogManager::Instance().GetDialog("EquipDetailDialog"));
    // A non-empty text shows that Assign has run, not just that the dialog was created.
    return detail && !detail->assigned.empty();
  }));
  EXPECT_EQ(detail->assigned, "w1");
  EXPECT_EQ(detail->bubble, 1);

  altar->_page->SetSelectedIndex(2);
  // The gem lies in the altar's second slot but is drawn by the first brand, because the empty
  // slot is skipped.
  const auto& gemBrand = altar->_gemPage->brands()[0];
  auto* gemCell = dynamic_cast<AltarTestGemCell*>(gemBrand->_gemstone);
  ASSERT_NE(gemCell, nullptr);
  EXPECT_EQ(gemCell->shown, "g7");  // without owner or count
  EXPECT_EQ(gemBrand->heroUID, "a");
  bed_.Tap(gemCell);
  std::shared_ptr<AltarTestGemDialog> gem;
  ASSERT_TRUE(bed_.StepUntil([&] {
    gem = std::dynamic_pointer_cast<AltarTestGemDialog>(ui::UIDialogManager::Instance().GetDialog("GemAltarDialog"));
    return gem && !gem->assigned.empty();
  }));
  // The slot passed is 0, not the altar slot the gem lies in, and the hero description is switched
  // off.
  EXPECT_EQ(gem->assigned, "g7 0 no hero");
}

// The result screen lists the altar's pieces, in slot order, in the equipment library's cells:
// equipment without a count, gemstones without owner or count.
TEST_F(HeroAltarScreenTest, TheResultScreenDrawsTheAltarsPiecesInTheirCells) {
  AltarTestCells cellClasses;
  bed_.Push("AltarNotify", R"({"Heroes": ["own"], "Level": 80, "Weapon": "w1", "Clothes": "", "Pants": "",
                               "Shoe": "s1", "Grade": 3, "GemstoneSlot2": "g7"})");
  // Opened directly and assigned by hand, so the lists are checked without going through a
  // seating.
  auto result = bed_.Open<HeroAltarSuccessDialog>();
  ASSERT_TRUE(result);
  result->Assign("a");
  // The second argument is a null pointer that is never read; only its type matters, as it names
  // the class to cast to. One lambda thus serves both kinds of cell.
  auto shown = [](platform::GList& list, auto* cellType) {
    std::vector<std::string> out;
    for (int i = 0; i < list.NumChildren(); ++i) {
      auto* cell = dynamic_cast<std::remove_pointer_t<decltype(cellType)>*>(list.GetChildAt(i));
      // An item of another class is listed as "no cell", so the comparison fails with a readable
      // text and keeps the positions.
      out.push_back(cell ? cell->shown : "no cell");
    }
    return out;
  };
  ASSERT_NE(result->_list, nullptr);
  ASSERT_NE(result->_list2, nullptr);
  EXPECT_EQ(shown(*result->_list, static_cast<AltarTestEquipCell*>(nullptr)), (std::vector<std::string>{"w1", "s1"}));
  EXPECT_EQ(shown(*result->_list2, static_cast<AltarTestGemCell*>(nullptr)), (std::vector<std::string>{"g7"}));
  EXPECT_EQ(result->_state->SelectedIndex(), 3);
}

// The real hero box: cancel sends nothing, OK sends the take-off, and both close the box.
TEST_F(HeroAltarScreenTest, TheHeroBoxOfTheTakeOffCancelsOrSends) {
  PushCells(Cell(1, 3));
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<HeroMsgDialog>("HeroMsgDialog")});
  bed_.AddRow("HeroMsgDialog", "HeroMsg");
  auto altar = OpenAltar();
  ASSERT_TRUE(altar);
  // Called twice, so that the second round also shows that the box opens again after a cancel. It
  // returns a value, hence EXPECT inside and ASSERT at the callers.
  auto openBox = [&] {
    bed_.Tap(altar->_heroPage->_list->GetChildAt(0));
    std::shared_ptr<HeroMsgDialog> box;
    EXPECT_TRUE(bed_.StepUntil([&] {
      box = ui::UIHelper::GetDialog<HeroMsgDialog>();
      // Being found is not enough: the box must be fully shown and have its OK handler before a
      // button is tapped.
      return box && box->state == ui::State::Visible && box->onOkClick;
    }));
    return box;
  };
  auto box = openBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->_title->Text(), "Note");  // no title given: the package's stays
  EXPECT_EQ(box->_text->Text(), "AltarTakeOffHero");
  auto* level2 = dynamic_cast<platform::GTextField*>(box->_role2->AsCom()->GetChild("level"));
  ASSERT_NE(level2, nullptr);
  // The second cell shows the level "a" has without the altar, which is what the hero falls back
  // to.
  EXPECT_EQ(level2->Text(), "Lv.1");
  bed_.Tap(box->_cancelBtn);
  // Waits until the box is gone, so that the next openBox cannot pick up the one being closed.
  ASSERT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible<HeroMsgDialog>(); }));
  // Gives a request sent by mistake time to arrive before the count is taken.
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("HeroRequest"), 0u);

  box = openBox();
  ASSERT_TRUE(box);
  bed_.Tap(box->_okBtn);
  // The cancel sent nothing, so this first request can only come from the OK.
  ASSERT_TRUE(bed_.WaitRequests("HeroRequest", 1));
  const auto off = bed_.Hero().Requests<pbproto::HeroRequest>("HeroRequest").back();
  EXPECT_EQ(off.reqType, pbproto::HeroRequestType::HeroReqAltarUnset);
  EXPECT_EQ(off.heroUid, "a");
  EXPECT_EQ(off.param1(), 1);
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible<HeroMsgDialog>(); }));
}

TEST_F(HeroAltarScreenTest, AMissingAltarCellRowIsLoggedNotThrown) {
  // Cells 1 to 3 opened: the next closed cell is 4, which has no row.
  PushCells(Cell(1, 3) + ", " + Cell(2, 3) + ", " + Cell(3, 3));
  auto altar = OpenAltar();
  ASSERT_TRUE(altar);
  // Starts after the altar is open, so the captured lines come from the tap and not from building
  // the screen.
  core::LogCapture log;
  platform::GList& list = *altar->_heroPage->_list;
  // The cell is still offered as the next to open: drawing it does not depend on the row, which is
  // only missed at the tap.
  ASSERT_EQ(States(list, "state")[3], 6);
  bed_.Tap(list.GetChildAt(3));
  bed_.StepFrames(3);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "no AltarCell row 4"));
  EXPECT_EQ(bed_.MsgBox(), nullptr);
  EXPECT_EQ(bed_.RequestCount("AltarCellRequest"), 0u);
}

}  // namespace
}  // namespace hero
