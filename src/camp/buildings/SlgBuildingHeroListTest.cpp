/*
 * Drives the slot list of a resource building and the hero exchange dialog through a headless UI,
 * with small tables and server pushes as input. The fixture logs in, loads the tables, pushes
 * heroes and factories, and then builds the UI components and registers the dialogs. Tests build a
 * slot list for a factory, tap its cells and check the resulting pages, texts, dialogs and
 * requests. State changes arrive through pushes, so a test that changes an assignment pushes the
 * factories again and steps the loop before it looks at the dialog.
 */
#include "camp/buildings/SlgBuildingHeroList.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "camp/testing/CampTestBed.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampFactorySlotTable.h"
#include "config/CampTable.h"
#include "config/HeroStarTable.h"
#include "config/rules/Camp.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/campfactory.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace camp {
namespace hero_slots_test {

using platform::testkit::Node;

// The build queue dialog as it will be built: what it was opened with and the lock it shows.
class QueueLockDialog : public ui::UIDialog, public ISlgQueueDialog {
 public:
  void OnCreate(const Args& args) override {
    // The pointer form of any_cast yields null on a type mismatch, so an open with other arguments
    // is recorded as 0 instead of throwing.
    const auto* id = std::any_cast<std::int32_t>(&args);
    opened.push_back(id ? *id : 0);
  }
  // Packs both values into one number so a single comparison checks them: skill 8 at level 2
  // becomes 8 * 100 + 2 = 802.
  void AssignLock(std::int32_t skillId, std::int32_t skillLv) override { locks.push_back(skillId * 100 + skillLv); }
  // Both records are static because the dialog manager creates the instance; a test can read them
  // without holding the dialog. SetUp has to clear them, or calls from an earlier test would be
  // counted.
  static inline std::vector<std::int32_t> opened;
  static inline std::vector<std::int32_t> locks;
};

// Farm 10301: slot 1 holds A (power 500), slot 2 is open and empty, slot 3 has no server entry
// (its table row asks for war-college skill 8 at level 2). Mine 10302: D (800) in slot 1, slot 2
// locked at level 5. B (900) and C (700) work nowhere. Every hero's rate is 0.123456.
class HeroSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    using player::LoadCsvText;
    // Four header lines come before the data rows. Mine slot 1 has no row here, while farm slot 3
    // has a row but is left out of the factory push.
    LoadCsvText(config::CampFactorySlotTable::Instance(),
                "CampId,Slot,LvUnlock,Academy\nint32,int32,int32,list<int32>\na,b,c,d\n,,,\n"
                "10301,1,0,\n10301,2,5,\n10301,3,0,8;2\n10302,2,5,\n");
    LoadCsvText(config::CampAcademySkillTable::Instance(), "ID,Level,Name\nint32,int32,string\na,b,c\n,,\n8,2,Drill\n");
    LoadCsvText(config::CampTable::Instance(), "ID,Type,Name\nint32,CampType,string\na,b,c\n,,\n10301,3,Farm\n10302,3,Mine\n");
    // Every pushed hero is star 1, sub-star 0, so this one row supplies the rate: 0.123456 is
    // shown as 12.35%.
    LoadCsvText(config::HeroStarTable::Instance(),
                "Star,SubStar,CampOutputAddition,RareOutputAddition\nint32,int32,double,double\na,b,c,d\n,,,\n"
                "1,0,0.123456,0.5\n");
    // The parameter list is global to the process, so the old value is kept here and put back in
    // TearDown.
    savedParams_ = config::ParameterTable::CampFactorySlotEfficientCalculateParams;
    config::ParameterTable::CampFactorySlotEfficientCalculateParams = {1, 1, 2, 1, 0};  // no power bonus
    hero::HeroTestBed::LoadHeroes("101,2,0,1,5,0,,Ann,ann_icon,,\n");
    player::PlayerTestBed::LoadTexts("SlgMainCityStudyUnlock,Study to unlock\n");
    // The four powers differ, and the heroes are pushed out of power order, so a list sorted by
    // power cannot match by accident.
    bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("a", 101, 1, 0, 500) + "," +
                                hero::HeroTestBed::Hero("b", 101, 1, 0, 900) + "," +
                                hero::HeroTestBed::Hero("c", 101, 1, 0, 700) + "," +
                                hero::HeroTestBed::Hero("d", 101, 1, 0, 800) + "]}");
    Factories("");
    // Cleared after the pushes, so that the tests see just the tips and dialog calls they cause
    // themselves.
    CampTestBed::Tips().clear();
    QueueLockDialog::opened.clear();
    QueueLockDialog::locks.clear();

    auto slots = platform::UIPackage::AddPackage("Slb_ResourceBuilding");
    platform::ObjectDesc slot;
    // The tests compare page indexes, so the order of the names matters: locked is 0, empty is 1
    // and hero is 2.
    slot.controllers = {{"state", {"locked", "empty", "hero"}}, {"vipTip", {"0", "1"}}};
    slot.children = {Node("roleAddNum", "text"), Node("level", "text")};
    slots->AddComponentDesc("Unit_RoleCamp2", slot);
    SlgBuildingHeroItem::Register();
    auto pkg = platform::UIPackage::GetByName("CampTest");
    platform::ObjectDesc row;
    // Page order matters here as well: idle is 0, elsewhere is 1 and here is 2.
    row.controllers = {{"state", {"idle", "elsewhere", "here"}}};
    row.children = {Node("exchangeBtn", "button"), Node("upBtn", "button"), Node("offBtn", "button"),
                    Node("buildingName", "text"),  Node("name", "text"),    Node("num", "text")};
    pkg->AddComponentDesc("ExchangeRow", row);
    SlgBuildingExchangeRole::Register("ui://CampTest/ExchangeRow");
    platform::ObjectDesc dialog;
    platform::ObjectDesc workers = Node("workerList", "list");
    // The list creates its cells from this url, which is the one the exchange row class was
    // registered for just above.
    workers.url = "ui://CampTest/ExchangeRow";
    dialog.children = {Node("list", "list"), workers, Node("tab1", "button"), Node("tab2", "button"), Node("backBtn", "button")};
    pkg->AddComponentDesc("Exchange", dialog);
    platform::ObjectDesc host;
    host.children = {Node("list", "list")};
    pkg->AddComponentDesc("SlotHost", host);
    bed_.AddDialogRow("SlgBuildingHeroExchangeDialog", "Exchange");
    bed_.AddDialogRow("SlgQueueDialog", "Tip");
    // The queue dialog's name is bound to the recording class, so opening it by name creates a
    // QueueLockDialog.
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SlgBuildingHeroExchangeDialog>("SlgBuildingHeroExchangeDialog"),
         ui::MakeDialogType<QueueLockDialog>("SlgQueueDialog")});
  }
  // The dialogs are closed and the loop is stepped while the tables are still loaded; the
  // unloading comes last.
  void TearDown() override {
    for (const char* name : {"SlgBuildingHeroExchangeDialog", "SlgQueueDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    config::ParameterTable::CampFactorySlotEfficientCalculateParams = savedParams_;
    config::CampFactorySlotTable::Instance().Unload();
    config::CampAcademySkillTable::Instance().Unload();
    config::CampTable::Instance().Unload();
    config::HeroStarTable::Instance().Unload();
    hero::HeroTestBed::UnloadTables();
  }

  // Pushes the complete state of both factories, with the given hero in farm slot 2; an empty uid
  // leaves that slot open. A in farm slot 1 and D in mine slot 1 stay the same in each push.
  void Factories(const std::string& farmSlot2Hero) {
    bed_.Push("CampFactoryNotify", R"({"isInit": true, "mainList": [
        {"CampId": 10301, "Worker": 1, "HeroList": [{"HeroUid": "a", "SlotNo": 1, "Unlock": true},
                                                    {"HeroUid": ")" +
                                       farmSlot2Hero + R"(", "SlotNo": 2, "Unlock": true}]},
        {"CampId": 10302, "Worker": 1, "HeroList": [{"HeroUid": "d", "SlotNo": 1, "Unlock": true},
                                                    {"HeroUid": "", "SlotNo": 2, "Unlock": false}]}]})");
  }
  // The slot list of a factory on a host component.
  std::shared_ptr<SlgBuildingHeroList> SlotList(std::int32_t campId) {
    // The fixture holds one host at a time: a second call replaces the first factory's host, so
    // finish with one list before asking for the next.
    host_ = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("CampTest", "SlotHost"));
    auto list = ui::UIObjectWrap<platform::GList>::Create<SlgBuildingHeroList>(host_->GetChild("list"));
    list->Assign(campId);
    return list;
  }
  // Gives null when the list has no content or the cell is of another class, so callers can assert
  // on it before using it.
  static SlgBuildingHeroItem* Slot(const std::shared_ptr<SlgBuildingHeroList>& list, int index) {
    return list && list->Content() ? dynamic_cast<SlgBuildingHeroItem*>(list->Content()->GetItemAt(index)) : nullptr;
  }
  // Null also means that the dialog is not open, which the tests use to check that it stayed
  // closed or went away.
  std::shared_ptr<SlgBuildingHeroExchangeDialog> Exchange() {
    return std::dynamic_pointer_cast<SlgBuildingHeroExchangeDialog>(
        ui::UIDialogManager::Instance().GetDialog("SlgBuildingHeroExchangeDialog"));
  }
  static SlgBuildingExchangeRole* Row(const std::shared_ptr<SlgBuildingHeroExchangeDialog>& d, int index) {
    return d && d->_workerList ? dynamic_cast<SlgBuildingExchangeRole*>(d->_workerList->GetItemAt(index)) : nullptr;
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }
  // A tap on a slot cell, as the finger reaches it.
  static void TapSlot(const std::shared_ptr<SlgBuildingHeroList>& list, int index) {
    SlgBuildingHeroItem* slot = Slot(list, index);
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // statement.
    ASSERT_NE(slot, nullptr) << index;
    EXPECT_TRUE(slot->FireClick()) << index;
  }
  // A missing controller gives -1, which matches no real page and so fails the comparison instead
  // of crashing.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

  CampTestBed bed_;
  std::shared_ptr<platform::GComponent> host_;
  std::vector<float> savedParams_;
};

TEST_F(HeroSlotsTest, EachSlotShowsItsLockItsHerosRateAndWhatUnlocksIt) {
  auto list = SlotList(10301);
  ASSERT_EQ(list->Content()->NumItems(), 3);
  struct Case {
    int index;
    int state;
    const char* level;
    const char* rate;
  };
  // Slot 3 has a table row but no server entry: locked.
  for (const Case& c : {Case{0, 2, "", "12.35%"}, Case{1, 1, "Lv.5", ""}, Case{2, 0, "Study to unlock", ""}}) {
    SlgBuildingHeroItem* slot = Slot(list, c.index);
    ASSERT_NE(slot, nullptr) << c.index;
    // Cells count from 0 and slots from 1, so cell 0 edits slot 1.
    EXPECT_EQ(slot->_slotIndex, c.index + 1);
    EXPECT_EQ(Page(slot->_state), c.state) << c.index;
    // The open slot 2 still carries the text of its unlock level, 5, from the table; slot 1 has
    // level 0 there and shows nothing.
    EXPECT_EQ(slot->_level->Text(), c.level) << c.index;
    EXPECT_EQ(slot->_roleAddNum->Text(), c.rate) << c.index;
  }
  EXPECT_EQ(Slot(list, 0)->_heroUid, "a");
}

TEST_F(HeroSlotsTest, ALockedSlotOpensTheResearchThatUnlocksItOrTheUnlockTip) {
  auto farm = SlotList(10301);
  TapSlot(farm, 2);
  // The dialog opens asynchronously, so the loop runs until the lock has been handed over.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !QueueLockDialog::locks.empty(); }));
  EXPECT_EQ(QueueLockDialog::opened, std::vector<std::int32_t>{-1});
  EXPECT_EQ(QueueLockDialog::locks, std::vector<std::int32_t>{802});
  // The open queue dialog is reused.
  TapSlot(farm, 2);
  bed_.Loop().StepFrames(2);
  // OnCreate ran once while the lock was assigned twice, so the second tap reached the existing
  // instance.
  EXPECT_EQ(QueueLockDialog::opened.size(), 1u);
  EXPECT_EQ(QueueLockDialog::locks.size(), 2u);

  auto mine = SlotList(10302);
  // Mine slot 2 is locked by level and names no skill, so there is no research to open and a tip
  // appears instead.
  TapSlot(mine, 1);
  bed_.Loop().StepFrames(2);
  // The exact list also shows that the two farm taps raised no tip.
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>{"BuildingUnlockTip"});
  EXPECT_EQ(Exchange(), nullptr);
  EXPECT_TRUE(bed_.Sent<pbproto::CampFactoryRequest>("CampFactoryRequest").empty());
}

TEST_F(HeroSlotsTest, TheExchangeDialogListsTheSlotsHeroFirstThenByPowerAndFollowsThePush) {
  auto farm = SlotList(10301);
  TapSlot(farm, 0);
  // Waits for the building id and not just for the dialog, which can exist before it has been
  // given its slot.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Exchange() && Exchange()->_slgBuildingId == 10301; }));
  auto d = Exchange();
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->_slotIndex, 1);
  // A leads in spite of the lowest power, 500, because it holds the edited slot; the others follow
  // as 900, 800, 700.
  EXPECT_EQ(d->_allHeroUidList, (std::vector<std::string>{"a", "b", "d", "c"}));
  EXPECT_EQ(d->_list->Content()->SelectedIndex(), 0);
  EXPECT_EQ(d->_list->Content()->NumItems(), 3);
  struct RowCase {
    int index;
    int state;
    const char* building;
  };
  for (const RowCase& c : {RowCase{0, 2, "Farm"}, RowCase{1, 0, ""}, RowCase{2, 1, "Mine"}, RowCase{3, 0, ""}}) {
    SlgBuildingExchangeRole* row = Row(d, c.index);
    ASSERT_NE(row, nullptr) << c.index;
    EXPECT_EQ(Page(row->_state), c.state) << c.index;
    EXPECT_EQ(row->_buildingName->Text(), c.building) << c.index;
    EXPECT_EQ(row->_name->Text(), "Ann") << c.index;
    EXPECT_EQ(row->_num->Text(), "12.35%") << c.index;
  }
  // The second tab drops D, who works in the mine, and keeps the edited slot's hero and the two
  // idle ones.
  Tap(d->_tab2);
  EXPECT_EQ(d->_allHeroUidList, (std::vector<std::string>{"a", "b", "c"}));
  Tap(d->_tab1);
  EXPECT_EQ(d->_allHeroUidList.size(), 4u);

  // C moves into slot 2 of the same factory: the push rebuilds the rows, C's is page 1.
  Factories("c");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->_allHeroUidList, (std::vector<std::string>{"a", "b", "d", "c"}));
  // Page 1 covers another slot of the same factory too, since the dialog is editing slot 1 and C
  // now sits in slot 2.
  EXPECT_EQ(Page(Row(d, 3)->_state), 1);
  EXPECT_EQ(Row(d, 3)->_buildingName->Text(), "Farm");

  // Another open slot re-targets the open dialog, with all heroes again.
  Tap(d->_tab2);
  TapSlot(farm, 1);
  bed_.Loop().StepFrames(2);
  // The same instance is still open, so the tap changed its target and did not create a second
  // dialog.
  EXPECT_EQ(Exchange(), d);
  EXPECT_EQ(d->_slotIndex, 2);
  EXPECT_TRUE(d->_isAll);
  // C now leads as the hero of slot 2, followed by 900, 800 and 500.
  EXPECT_EQ(d->_allHeroUidList, (std::vector<std::string>{"c", "b", "d", "a"}));
  EXPECT_EQ(d->_list->Content()->SelectedIndex(), 1);
}

TEST_F(HeroSlotsTest, TheRowButtonsSendTheDispatchOfTheEditedSlot) {
  auto farm = SlotList(10301);
  TapSlot(farm, 0);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Exchange() != nullptr; }));
  auto d = Exchange();
  bed_.Loop().StepFrames(1);
  Tap(Row(d, 0)->_offBtn);       // A off
  Tap(Row(d, 1)->_upBtn);        // B in
  Tap(Row(d, 2)->_exchangeBtn);  // D moved here from the mine
  // The requests are sent as the loop runs, so all three must arrive before they are read.
  ASSERT_TRUE(bed_.WaitFor("CampFactoryRequest", 3));
  const auto sent = bed_.Sent<pbproto::CampFactoryRequest>("CampFactoryRequest");
  ASSERT_EQ(sent.size(), 3u);
  // An empty uid takes the hero off; placing a hero and moving one from another factory both send
  // that hero's uid, with the same target slot.
  const char* uids[] = {"", "b", "d"};
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].reqType, pbproto::CampFactoryRequestType::CampFactoryReqDispatch);
    EXPECT_EQ(sent[i].CampId, 10301);
    EXPECT_EQ(sent[i].SlotNo(), 1);
    EXPECT_EQ(sent[i].HeroUid(), uids[i]) << i;
  }
  // The client changes nothing itself: the slot still shows A until the push.
  EXPECT_EQ(d->_allHeroUidList.front(), "a");
  Tap(d->_backBtn);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Exchange(), nullptr);
}

}  // namespace hero_slots_test
}  // namespace camp
