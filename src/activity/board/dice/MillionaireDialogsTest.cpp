// The dice board's dialogs on the activity test bed against the local game server
// (testdata/server/dicedialogs.json answers the chosen point 4 and any ban list): the bans and
// the choice with their throws, the roll animation's closing, the event texts, and the award
// cell's information and quality rise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/board/dice/MillionaireData.h"
#include "activity/board/dice/MillionaireDialogs.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/travel/BoardWidgets.h"
#include "config/ActivityMillionaire.h"
#include "config/ActivityMillionaireTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "config/rules/Activity.h"
#include "core/testing/LogCapture.h"
#include "item/ItemSourceDialog.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace activity {
namespace millionaire_dialogs_test {

constexpr std::int64_t kStart = 1750003200;
constexpr int kSeason = 71;
constexpr const char* kRows[] = {"MillionaireDiceDialog", "MillionaireAniDialog",     "MillionaireEventDialog",
                                 "MillionaireInfoDialog", "MillionaireUpgradeDialog", "ItemSourceDialog"};

class MillionaireDialogsTest : public ::testing::Test {
 protected:
  MillionaireDialogsTest() : bed_({"testdata/server/activity.json", "testdata/server/dicedialogs.json"}) {}
  void SetUp() override {
    saved_ = {config::ParameterTable::MillionaireDice1, config::ParameterTable::MillionaireDice2,
              config::ParameterTable::MillionaireDice3};
    config::ParameterTable::MillionaireDice1 = 3101;
    config::ParameterTable::MillionaireDice2 = 3102;
    config::ParameterTable::MillionaireDice3 = 3103;
    std::vector<ui::DialogType> types = MillionaireDialogTypes();
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    types.push_back(ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"));
    bed_.Home().UseDialogs(types);
    for (const char* name : {"MillionaireDialogs", "MillionaireBoard", "Common"}) {
      ASSERT_TRUE(platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"));
    }
    item::UnitItem::Register("ui://Common/Unit_Item");
    for (const char* name : kRows) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      const std::string n = name;
      row.Package = {"MillionaireDialogs", "MillionaireBoard", "Common"};
      // The item sources need no controls of their own here.
      row.Component = n == "ItemSourceDialog" ? "MillionaireEventDialog" : n;
      if (n == "MillionaireEventDialog") row.MaskType = 1;  // over the modal mask, as the sample table's row has it
    }
    item::RecordingTipDialog::Texts().clear();
    player::PlayerTestBed::LoadTexts(
        "MillionaireDiceChooseBan,{0} of {1}\nMillionaireGridTitle,Cell {0}\nMillionaireTriggerUpgradeDesc1,up {0}\n"
        "MillionaireTriggerUpgradeDesc2,up {0} and {1}\nMillionaireTriggerUpgradeTitle,title "
        "{0}\nMillionaireTriggerFreeTitle,free {0}\n"
        "MillionaireTriggerFreeText,free text {0}\nMillionaireTriggerDoubleExpTitle,double "
        "{0}\nMillionaireTriggerDoubleExpText,double text {0}\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type\nint32,int32\na,b\n,\n3101,1\n3102,1\n3103,1\n3201,1\n3202,1\n3203,1\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n71,1071,1\n");
    BanCount(2);
    // Cell 10: awards by quality, 100/200/400 experience for qualities 2 to 4; cell 11 has a
    // quality-3 award without its count.
    bed_.Nested(
        kSeason, &config::ActivitySeason::ActivityMillionaireTable,
        "ID,Type,Name,AwardLevel,InitQuality,QualityUpgrade,Awards,Awards2,Awards3,Awards4,Icon\n"
        "int32,MillionaireGridType,string,int32,int32,List<int32>,List<int32>,List<int32>,List<int32>,List<int32>,string\n"
        "a,b,c,d,e,f,g,h,i,j,k\n,,,,,,,,,,\n"
        "10,2,Chest,1,1,\"2,100,3,200,4,400\",\"3201,10\",\"3201,20\",\"3202,5\",\"3203,1\",\n"
        "11,2,Box,2,1,\"2,100,3,200,4,400\",\"3201,10\",\"3201,20\",3202,\"3203,1\",\n");
    ASSERT_TRUE(bed_.LogIn());
    bed_.Agent().Get<MillionaireData>();
    ActivityTemplateData::ActivitySeasonId = kSeason;
    bed_.SetNow(kStart);
  }
  void TearDown() override {
    for (const char* name : kRows) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    MillionaireDialogHooks::previewGrid = nullptr;
    ActivityTemplateData::ActivitySeasonId = -1;
    config::ParameterTable::MillionaireDice1 = saved_[0];
    config::ParameterTable::MillionaireDice2 = saved_[1];
    config::ParameterTable::MillionaireDice3 = saved_[2];
  }
  void BanCount(int n) {
    bed_.Nested(kSeason, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nMillionaireBanCount," + std::to_string(n) + "\n");
  }
  void Hold(int itemId, int num) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "u1", "ItemID": )" +
                                               std::to_string(itemId) + R"(, "Num": )" + std::to_string(num) +
                                               R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  static bool IsOpen(const char* name) { return ui::UIDialogManager::Instance().GetDialog(name) != nullptr; }
  static int Face(platform::GList* list, int i) {
    return dynamic_cast<platform::GComponent*>(list->GetChildAt(i))->GetController("state")->SelectedIndex();
  }
  static void Tap(platform::GList* list, int i) {
    ASSERT_TRUE(dynamic_cast<platform::GButton*>(list->GetChildAt(i))->FireClick());
  }
  static std::string Text(platform::GTextField* t) { return t ? t->Text() : "<none>"; }
  std::vector<pbproto::MillionaireRequest> Sent() { return bed_.Sent<pbproto::MillionaireRequest>("MillionaireRequest"); }

  ActivityTestBed bed_;
  std::vector<std::int32_t> saved_;
};

// Ban mode with two bans: a third ban flips back at once; a tapped ban comes off again. The throw
// waits for exactly two bans and sends them in tap order with the silver die, then closes.
TEST_F(MillionaireDialogsTest, BanModeOfTwoAndItsThrow) {
  Hold(3102, 1);
  auto dice = Open<MillionaireDiceDialog>("MillionaireDiceDialog");
  ASSERT_TRUE(dice);
  dice->Assign(false);
  EXPECT_EQ(dice->state->SelectedIndex(), 1);
  EXPECT_EQ(dice->btn->type->SelectedIndex(), static_cast<int>(DiceType::Silver));
  EXPECT_EQ(Text(dice->btn->num), "1");
  EXPECT_EQ(Text(dice->text), "0 of 2");
  for (int i : {0, 1, 2}) Tap(dice->list2, i);
  EXPECT_EQ(dice->selects, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Face(dice->list2, 0), 2);
  EXPECT_EQ(Face(dice->list2, 2), 0) << "over the limit: back to normal in the same tap";
  EXPECT_EQ(Text(dice->text), "2 of 2");
  Tap(dice->list2, 0);
  EXPECT_EQ(dice->selects, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(Face(dice->list2, 0), 0);
  EXPECT_EQ(Text(dice->text), "1 of 2");
  ASSERT_TRUE(dice->btn->Content()->FireClick());
  bed_.Loop().Settle();
  EXPECT_EQ(item::RecordingTipDialog::Texts(), (std::vector<std::string>{"MillionaireSelectNoFull"}));
  EXPECT_TRUE(IsOpen("MillionaireDiceDialog"));
  Tap(dice->list2, 5);
  ASSERT_TRUE(dice->btn->Content()->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return MillionaireHelper::GetCurGridID() == 7; }));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].channel, pbproto::MillionaireRequestType::MillionaireRequestIgnore);
  EXPECT_EQ(sent[0].points, (std::vector<std::int32_t>{2, 6}));
  EXPECT_EQ(MillionaireHelper::GetLastDiceID(), 3102);
  EXPECT_EQ(MillionaireHelper::GetLastDiceNum(), 6);
  EXPECT_FALSE(IsOpen("MillionaireDiceDialog"));
}

// Choose mode: a second tap on the chosen face keeps it chosen; another face takes the choice.
// Without the gold die the throw opens its item source and sends nothing; with it, point 4 goes out.
TEST_F(MillionaireDialogsTest, ChooseModeKeepsTheTappedPointAndThrowsIt) {
  auto dice = Open<MillionaireDiceDialog>("MillionaireDiceDialog");
  ASSERT_TRUE(dice);
  dice->Assign(true);
  EXPECT_EQ(dice->state->SelectedIndex(), 0);
  EXPECT_EQ(dice->btn->state->SelectedIndex(), 1) << "no gold die held";
  ASSERT_TRUE(dice->btn->Content()->FireClick());
  bed_.Loop().Settle();
  EXPECT_EQ(item::RecordingTipDialog::Texts(), (std::vector<std::string>{"MillionaireSelectNoFull"}));
  Tap(dice->list1, 3);
  Tap(dice->list1, 3);
  EXPECT_EQ(dice->selectPoint, 4);
  EXPECT_EQ(Face(dice->list1, 3), 1);
  Tap(dice->list1, 1);
  EXPECT_EQ(Face(dice->list1, 3), 0);
  EXPECT_EQ(Face(dice->list1, 1), 1);
  Tap(dice->list1, 3);
  ASSERT_TRUE(dice->btn->Content()->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return IsOpen("ItemSourceDialog"); }));
  EXPECT_TRUE(IsOpen("MillionaireDiceDialog"));
  EXPECT_TRUE(Sent().empty());
  // The die arrives: the button follows in that frame.
  Hold(3103, 2);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dice->btn->state->SelectedIndex(), 0);
  EXPECT_EQ(Text(dice->btn->num), "2");
  ASSERT_TRUE(dice->btn->Content()->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return MillionaireHelper::GetCurGridID() == 5; }));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].channel, pbproto::MillionaireRequestType::MillionaireRequestSelect);
  EXPECT_EQ(sent[0].selectPoint(), 4);
  EXPECT_EQ(MillionaireHelper::GetLastDiceNum(), 4);
  EXPECT_FALSE(IsOpen("MillionaireDiceDialog"));
}

// The season's ban count is held client-side so that one face stays rollable, and only the six
// faces count; a missing season asks for no ban.
TEST_F(MillionaireDialogsTest, TheBanCountAndThePointsAreHeldToTheDie) {
  core::LogCapture log;
  auto dice = Open<MillionaireDiceDialog>("MillionaireDiceDialog");
  ASSERT_TRUE(dice);
  struct Case {
    int asked, held;
  };
  for (const Case c : {Case{9, 5}, Case{-2, 0}, Case{5, 5}}) {
    BanCount(c.asked);
    dice->Assign(false);
    EXPECT_EQ(dice->banMaxCount, c.held) << c.asked;
  }
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[Millionaire] MillionaireBanCount 9 held to 5"));
  for (int i = 0; i < 6; ++i) Tap(dice->list2, i);
  EXPECT_EQ(dice->selects, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  dice->OnBan(6);
  dice->OnChoose(6);
  dice->OnChoose(-1);
  EXPECT_EQ(dice->selects.size(), 5u);
  EXPECT_EQ(dice->selectPoint, 0);
  ActivityTemplateData::ActivitySeasonId = 999;
  dice->Assign(false);
  EXPECT_EQ(dice->banMaxCount, 0);
  EXPECT_TRUE(dice->selects.empty()) << "a new assignment starts without bans";
}

// The roll animation: the die's model and the roll's action; an unknown die loads no model. Either
// way the dialog closes MillionaireDiceAniDura seconds after the load ended, and the screen's
// continuation runs then.
TEST_F(MillionaireDialogsTest, TheRollAnimationClosesAfterItsWaitEvenWithoutAModel) {
  struct Case {
    int dice, num;
    const char* model;
    const char* action;
  };
  for (const Case c :
       {Case{3103, 5, "SP:item_gold", "idle05"}, Case{3101, 1, "SP:item_wood", "idle01"}, Case{4444, 3, "", "idle03"}}) {
    auto ani = Open<MillionaireAniDialog>("MillionaireAniDialog");
    ASSERT_TRUE(ani);
    bool continued = false;
    ani->OnDispose = [&](ui::UIDialog&) { continued = true; };
    const double start = platform::Time::CurrentTimeAsDouble();
    ani->Assign(c.dice, c.num);
    EXPECT_EQ(ani->model, c.model);
    EXPECT_EQ(ani->action, c.action);
    ani.reset();
    bed_.Loop().StepFrames(50);
    EXPECT_TRUE(IsOpen("MillionaireAniDialog")) << c.dice;
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return continued; })) << c.dice;
    EXPECT_NEAR(platform::Time::CurrentTimeAsDouble() - start, 0.95, 0.1) << c.dice;
    EXPECT_FALSE(IsOpen("MillionaireAniDialog"));
  }
}

// The event texts by cell kind and trigger; a trigger outside the four leaves the package's texts.
TEST_F(MillionaireDialogsTest, TheEventTextsByCellKindAndTrigger) {
  using G = pbproto::MillionaireGridType;
  struct Case {
    G grid;
    int trigger;
    int page;
    const char* desc;
    const char* subTitle;
    const char* text;
  };
  const Case cases[] = {
      {G::MillionaireGridPoint, 1, 0, "up 3", "package subtitle", "package text"},
      {G::MillionaireGridPoint, 2, 0, "up 3 and 8", "package subtitle", "package text"},
      {G::MillionaireGridPoint, 3, 0, "package desc", "package subtitle", "package text"},
      {G::MillionaireGridAward, 1, 1, "package desc", "title 3", "up 3"},
      {G::MillionaireGridAward, 2, 1, "package desc", "title 3", "up 3 and 8"},
      {G::MillionaireGridNpc, 3, 1, "package desc", "free 3", "free text 3"},
      {G::MillionaireGridAward, 4, 1, "package desc", "double 3", "double text 3"},
      {G::MillionaireGridAward, 7, 1, "package desc", "package subtitle", "package text"},
  };
  for (const Case& c : cases) {
    auto dialog = Open<MillionaireEventDialog>("MillionaireEventDialog");
    ASSERT_TRUE(dialog);
    pbproto::MillionaireTriggerNotify notify;
    notify.ID = 10;
    notify.triggerType = static_cast<pbproto::MillionaireTriggerType>(c.trigger);
    notify.Param1 = 3;
    notify.Param2 = 8;
    dialog->Assign(c.grid, notify);
    EXPECT_EQ(dialog->type->SelectedIndex(), c.page) << c.trigger;
    EXPECT_EQ(Text(dialog->desc), c.desc) << c.trigger;
    EXPECT_EQ(Text(dialog->subTitle), c.subTitle) << c.trigger;
    EXPECT_EQ(Text(dialog->text), c.text) << c.trigger;
    EXPECT_EQ(Text(dialog->title), "Event");
    core::LogCapture log;
    EXPECT_TRUE(ui::testkit::TapMask());
    EXPECT_TRUE(log.Contains(platform::LogType::Log, "OnClickMask"));
    bed_.Loop().StepFrames(2);
    EXPECT_FALSE(IsOpen("MillionaireEventDialog"));
  }
}

// Cell 10 of initial quality 1 that gained one: quality 2 is current, quality 3 next with the
// cell's experience over what quality 3 needs; the previews get the row and the server's state.
TEST_F(MillionaireDialogsTest, TheInformationOfAnAwardCell) {
  ASSERT_TRUE(
      bed_.Deliver("MillionaireSlotNotify", R"({"isInit": true, "infoLit": [{"Id": 10, "ExtraQuality": 1, "Exp": 70}]})"));
  std::vector<std::pair<platform::GObject*, int>> previews;
  MillionaireDialogHooks::previewGrid = [&](platform::GObject* grid, const config::ActivityMillionaire& row,
                                            const pbproto::MillionaireInfo* info) {
    previews.emplace_back(grid, row.ID * 100 + (info ? info->Exp : -1));
  };
  auto dialog = Open<MillionaireInfoDialog>("MillionaireInfoDialog");
  ASSERT_TRUE(dialog);
  dialog->Assign(10);
  EXPECT_EQ(dialog->gridQuality, 2);
  EXPECT_EQ(Text(dialog->title), "Cell 10");
  EXPECT_EQ(dialog->quality->SelectedIndex(), 1);
  EXPECT_EQ(dialog->state->SelectedIndex(), 1) << "the row's award level";
  ASSERT_EQ(dialog->list->NumItems(), 4);
  struct Row {
    int state;
    const char* num;
    int item;
  };
  const Row rows[] = {{0, "0", 3201}, {1, "100", 3201}, {2, "70/200", 3202}, {0, "400", 3203}};
  for (int i = 0; i < 4; ++i) {
    auto* row = dialog->list->GetItemAt(i)->AsCom();
    EXPECT_EQ(row->GetController("quality")->SelectedIndex(), i) << i;
    EXPECT_EQ(row->GetController("state")->SelectedIndex(), rows[i].state) << i;
    EXPECT_EQ(Text(dynamic_cast<platform::GTextField*>(row->GetChild("num"))), rows[i].num) << i;
    auto* cell = dynamic_cast<item::UnitItem*>(row->GetChild("item"));
    ASSERT_TRUE(cell) << i;
    EXPECT_EQ(cell->itemId, rows[i].item) << i;
  }
  EXPECT_EQ(previews, (std::vector<std::pair<platform::GObject*, int>>{{dialog->grid1, 1070}, {dialog->grid2, 1070}}));
  // A cell the server never reported is of quality 1; a reward without its count leaves its row.
  dialog->Assign(11);
  EXPECT_EQ(dialog->gridQuality, 1);
  auto* third = dialog->list->GetItemAt(2)->AsCom();
  EXPECT_EQ(Text(dynamic_cast<platform::GTextField*>(third->GetChild("num"))), "70/200") << "left as it was";
  EXPECT_EQ(Text(dynamic_cast<platform::GTextField*>(dialog->list->GetItemAt(1)->AsCom()->GetChild("num"))), "0/100");
  // An id without a row shows nothing.
  core::LogCapture log;
  previews.clear();
  dialog->Assign(99);
  EXPECT_EQ(Text(dialog->title), "Cell 11");
  EXPECT_TRUE(previews.empty());
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Millionaire] no board row for cell 99"));
}

// The quality rise: the step's page, the new quality's reward, and the skip setting read on
// opening and stored on each change.
TEST_F(MillionaireDialogsTest, TheQualityRiseAndItsSkipSetting) {
  MillionaireHelper::SetSettingOnOfSkipUpgrade(true);
  ASSERT_TRUE(bed_.Deliver("MillionaireSlotNotify", R"({"isInit": true, "infoLit": [{"Id": 10, "ExtraQuality": 2, "Exp": 0}]})"));
  auto dialog = Open<MillionaireUpgradeDialog>("MillionaireUpgradeDialog");
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->skipBtn->Selected());
  dialog->Assign(10);
  EXPECT_EQ(dialog->gridQuality, 3);
  EXPECT_EQ(Text(dialog->title), "Cell 10");
  EXPECT_EQ(dialog->quality->SelectedIndex(), 1) << "the step from quality 2 to 3";
  EXPECT_EQ(dialog->state->SelectedIndex(), 1);
  EXPECT_EQ(dialog->item->itemId, 3202);
  EXPECT_EQ(Text(dialog->item->num), "5");
  ASSERT_TRUE(dialog->skipBtn->FireClick());
  EXPECT_FALSE(MillionaireHelper::GetSettingOnOfSkipUpgrade());
  ASSERT_TRUE(dialog->skipBtn->FireClick());
  EXPECT_TRUE(MillionaireHelper::GetSettingOnOfSkipUpgrade());
  MillionaireHelper::SetSettingOnOfSkipUpgrade(false);
}

// A quality gained at the int's ends: the cell's quality and the pages of the information and the
// rise screens are held at the ends instead of overflowing.
TEST_F(MillionaireDialogsTest, QualitiesGainedAtTheIntsEndsAreHeld) {
  struct Case {
    const char* extra;
    int quality;
  };
  for (const Case& c : {Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647}}) {
    SCOPED_TRACE(c.extra);
    ASSERT_TRUE(bed_.Deliver("MillionaireSlotNotify", std::string(R"({"isInit": true, "infoLit": [{"Id": 10, "ExtraQuality": )") +
                                                          c.extra + R"(, "Exp": 0}]})"));
    auto info = Open<MillionaireInfoDialog>("MillionaireInfoDialog");
    ASSERT_TRUE(info);
    info->Assign(10);
    EXPECT_EQ(info->gridQuality, c.quality);
    auto rise = Open<MillionaireUpgradeDialog>("MillionaireUpgradeDialog");
    ASSERT_TRUE(rise);
    rise->Assign(10);
    EXPECT_EQ(rise->gridQuality, c.quality);
    info->Close();
    rise->Close();
    bed_.Loop().StepFrames(2);
  }
}

}  // namespace millionaire_dialogs_test
}  // namespace activity
