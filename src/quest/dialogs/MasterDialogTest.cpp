/*
 * Runs the master screen against a simulated home server and hand-built UI packages, from the
 * opening of the dialog to the upgrade answer. The fixture logs in, loads the tables and describes
 * the same component in two packages, so the normal dialog and its camp variant run on equal
 * layouts. Most tests push master data first, open the dialog, assign a master and then read its
 * controllers, texts and rows. The last one reaches the camp variant through its feature button
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <utility>

#include "config/MasterTable.h"
#include "config/SystemTipTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "hero/data/MasterData.h"
#include "home/sysfunc/DailySysFuncs.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/dialogs/MasterDialog.h"
#include "quest/testing/GuideTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/SysFuncButton.h"

namespace quest {
namespace {

std::string MasterFixture(const std::string& file) {
  // Opened as binary so that line ends arrive unchanged. A missing file is reported as a failure,
  // but the test goes on with an empty text.
  std::ifstream in("testdata/" + file, std::ios::binary);
  EXPECT_TRUE(in) << file;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

platform::ObjectDesc Bit(std::string name, std::string type) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

class MasterDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Agent().Get<hero::MasterData>();
    ASSERT_TRUE(bed_.LogInToHome());
    player::LoadCsvText(config::MasterTable::Instance(), MasterFixture("guide/Master.csv"));
    // The added rows follow the file's text directly, so the file has to end with a line break.
    // They give the tests a locked artifact master, which the third tab needs, and an open camp
    // master.
    player::LoadCsvText(config::SystemUnlockTable::Instance(), MasterFixture("home/SystemUnlock.csv") +
                                                                   "MasterArtifactLevel,,0,All,50,Artifact master,,\n" +
                                                                   "MasterSlgCampLevel,,0,All,0,Camp master,,\n");
    for (const char* pkgName : {"Master", "Slb_Master"}) {
      auto pkg = platform::UIPackage::AddPackage(pkgName);
      platform::ObjectDesc cell;
      cell.children = {Bit("txtTitle", "text"), Bit("txtBeforeValue", "text"), Bit("txtAfterValue", "text"),
                       Bit("vfxLevelUp", "loader3d")};
      pkg->AddComponentDesc("Unit_camp", cell);
      pkg->AddComponentDesc("Unit_camp1", cell);
      // Both cell urls need the renderer class, since OnItemProvider switches between them by
      // state and Row casts to that class.
      OnMasterItemRenderer::Register(std::string("ui://") + pkgName + "/Unit_camp");
      OnMasterItemRenderer::Register(std::string("ui://") + pkgName + "/Unit_camp1");
      platform::ObjectDesc upgrade = Bit("btnUpgrade", "button");
      upgrade.controllers = {{"redDot", {"off", "on"}}};
      platform::ObjectDesc widget = Bit("widget", "component");
      widget.children = {Bit("btnClose", "button"),     upgrade,
                         Bit("txtCondition", "text"),   Bit("txtLevel", "text"),
                         Bit("txtBeforeGrade", "text"), Bit("txtAfterGrade", "text"),
                         Bit("listAttr", "list")};
      // Named from 1, as InitComponent looks them up, so tab1 belongs to page 0.
      for (int i = 1; i <= 3; ++i) {
        platform::ObjectDesc tab = Bit("tab" + std::to_string(i), "component");
        tab.controllers = {{"redot", {"off", "on"}}};
        widget.children.push_back(tab);
      }
      // The positions count from 0 in the list above: 4 is txtBeforeGrade and 5 is txtAfterGrade.
      // Inserting a child before them shifts both.
      widget.children[4].text = "Lv.{grade}";
      widget.children[5].text = "Lv.{grade=0}";  // a variable with its default, as the toolkit writes one
      platform::ObjectDesc dialog;
      // The page order carries meaning: "page" follows the dialog's list of masters, "state" the
      // numbers of the master states, and "lock" has 0 for a met requirement and 1 for an unmet
      // one.
      dialog.controllers = {
          {"page", {"hero", "equip", "artifact"}}, {"state", {"none", "upgrade", "max"}}, {"lock", {"met", "unmet"}}};
      dialog.children = {widget};
      pkg->AddComponentDesc("MasterDialog", dialog);
      ui::UITemplateRow row;
      // The two rows differ in name and package but use the same component name, which each
      // package defines for itself.
      row.Name = std::string(pkgName) == "Master" ? "MasterDialog" : "SlbMasterDialog";
      row.Package = {pkgName};
      row.Component = "MasterDialog";
      row.Layer = ui::DialogLayer::Popop;
      login::LoginTestBed::AddRow(row);
    }
  }
  // The table is a shared instance, so it is emptied here to keep one test's grades out of the
  // next.
  void TearDown() override { config::MasterTable::Instance().Unload(); }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    // The opening runs on its own, so the test bed is stepped until the dialog is visible. If that
    // does not happen the expectation fails but the function still returns, which is why callers
    // check for null.
    ui::UIHelper::OpenDialog<T>(name).Forget();
    std::shared_ptr<T> dialog;
    EXPECT_TRUE(bed_.StepUntil([&] {
      dialog = bed_.Home().Dialog<T>(name);
      return dialog && dialog->state == ui::State::Visible;
    }));
    return dialog;
  }
  // `infos` is pasted in as a raw JSON array. The tests read the dialog straight after a push
  // without stepping the bed themselves.
  void Masters(const char* infos) { bed_.Push("MasterNotify", std::string(R"({"isInit": false, "infoList": )") + infos + "}"); }
  // Gives null when the cell is not of the renderer class.
  OnMasterItemRenderer* Row(MasterDialog& d, int i) { return dynamic_cast<OnMasterItemRenderer*>(d._listAttr->GetItemAt(i)); }

  GuideTestBed bed_;
};

TEST_F(MasterDialogTest, TheEquipmentMasterOpensOnTab2WithItsNextGradeAndRequirement) {
  Masters(R"([{"Type": 2, "Grade": 1, "Value": 12}, {"Type": 1, "Grade": 0, "Value": 3}])");
  auto dialog = Open<MasterDialog>("MasterDialog");
  ASSERT_NE(dialog, nullptr);
  // Goes through the interface, and so through the overload taking a number; 2 is the equipment
  // master, on page 1.
  static_cast<hero::IIdAssignDialog&>(*dialog).Assign(2);  // as the equipment tab opens it
  EXPECT_EQ(dialog->_page->SelectedIndex(), 1);
  ASSERT_NE(dialog->_model, nullptr);
  EXPECT_EQ(dialog->_model->Type, pbproto::MasterType::MasterEquip);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_lock->SelectedIndex(), 1);  // 12 of 20
  EXPECT_TRUE(dialog->_btnUpgrade->Grayed());
  EXPECT_EQ(dialog->_txtBeforeGrade->Text(), "Lv.1");
  EXPECT_EQ(dialog->_txtAfterGrade->Text(), "Lv.2");
  EXPECT_EQ(dialog->_redDotUpgrade->SelectedIndex(), 0);
  ASSERT_EQ(dialog->_attrs.size(), 1u);  // attack only: the rows whose new value is above 0
  EXPECT_EQ(dialog->_listAttr->NumItems(), 1);
  // An upgrade tap below the requirement only tips.
  home::HomeTestBed::Tips().clear();
  // Ungrayed by hand so that the tap reaches OnUpgrade, whose own requirement check is what is
  // tested here.
  dialog->_btnUpgrade->SetGrayed(false);
  dialog->_btnUpgrade->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return !home::HomeTestBed::Tips().empty(); }));
  EXPECT_EQ(home::HomeTestBed::Tips().back(), "MasterCanNotUpgrade");
  // Checked after the tip has arrived, when the tap has been handled.
  EXPECT_EQ(bed_.Home().Received("MasterUpgradeRequest"), 0);

  // The first tab picks the hero master, at grade 0: it shows the step from grade 0 to 1; its grade
  // texts stay as they were.
  platform::GObject* tab1 = dialog->_widget->GetChild("tab1");
  ASSERT_NE(tab1, nullptr);
  EXPECT_TRUE(tab1->FireClick());
  EXPECT_EQ(dialog->_page->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_model->Type, pbproto::MasterType::MasterHeroLevel);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_attrs.size(), 2u);
  // Still the equipment master's text: in state 0 Refresh writes neither grade field.
  EXPECT_EQ(dialog->_txtBeforeGrade->Text(), "Lv.1");

  // A locked tab shows the lock message and goes back.
  platform::GObject* tab3 = dialog->_widget->GetChild("tab3");
  ASSERT_NE(tab3, nullptr);
  EXPECT_TRUE(tab3->FireClick());
  // The tap moves the page to 2 and the failed unlock check moves it back to 0, all within the
  // click.
  EXPECT_EQ(dialog->_page->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_model->Type, pbproto::MasterType::MasterHeroLevel);
}

// A whole value past the int64 (2^63 is the double of its top) is shown held at its ends, NaN as 0.
TEST_F(MasterDialogTest, AWholeValuePastTheInt64IsShownHeld) {
  Masters(R"([{"Type": 2, "Grade": 1, "Value": 12}, {"Type": 1, "Grade": 0, "Value": 3}])");
  auto dialog = Open<MasterDialog>("MasterDialog");
  ASSERT_NE(dialog, nullptr);
  static_cast<hero::IIdAssignDialog&>(*dialog).Assign(2);
  ASSERT_GE(dialog->_listAttr->NumItems(), 1);
  OnMasterItemRenderer* row = Row(*dialog, 0);
  ASSERT_TRUE(row && row->_txtBeforeValue && row->_txtAfterValue);
  using L = std::numeric_limits<std::int64_t>;
  player::AttrCell cell;
  // A real attribute name, so that the value is formatted as on a shown row.
  cell.name = dialog->_attrs.at(0).name;
  // The first value is 2^63, one above the largest int64 9223372036854775807, which is the figure
  // expected for it.
  for (const auto& [value, shown] : std::initializer_list<std::pair<double, std::int64_t>>{
           {9223372036854775808.0, L::max()}, {1e300, L::max()}, {-1e300, L::min()}, {std::nan(""), 0}}) {
    SCOPED_TRACE(value);
    cell.before = player::AttrValue{player::AttrValue::Kind::Int, value};
    // The lowest int64 is -2^63, which a double holds exactly, so the other text shows that a
    // value right at the end passes unchanged.
    cell.after = player::AttrValue::Int(L::min());
    row->Assign(cell, false);
    // The expected text is built with the same formatter, which leaves the held number as the
    // thing compared.
    EXPECT_EQ(row->_txtBeforeValue->Text(), "+ " + player::UITextHelper::GetAttrValue(cell.name, core::FormatArg(shown)));
    EXPECT_EQ(row->_txtAfterValue->Text(), "+ " + player::UITextHelper::GetAttrValue(cell.name, core::FormatArg(L::min())));
  }
}

TEST_F(MasterDialogTest, AnUpgradeFlashesOnlyTheRaisedRowsOnceAndTheHighestGradeComparesThePreviousOne) {
  Masters(R"([{"Type": 1, "Grade": 1, "Value": 25}])");
  auto dialog = Open<MasterDialog>("MasterDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(pbproto::MasterType::MasterHeroLevel);
  EXPECT_EQ(dialog->_lock->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_redDotUpgrade->SelectedIndex(), 1);
  // The tab's dot comes from RefreshTabRedDots and the button's dot from Refresh, so both paths
  // are checked.
  EXPECT_EQ(dialog->_redDotTabs[0]->SelectedIndex(), 1);
  dialog->_btnUpgrade->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("MasterUpgradeRequest") == 1; }));
  // The request is out but no answer has been pushed, so no refresh has used up the flag yet.
  EXPECT_TRUE(dialog->_showUpgradeVFX);

  // The answer: grade 2, the highest. Attack rose (5 to 8), HP stayed (10): one flash, once.
  Masters(R"([{"Type": 1, "Grade": 2, "Value": 25}])");
  EXPECT_FALSE(dialog->_showUpgradeVFX);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 2);
  EXPECT_EQ(dialog->_lock->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_txtBeforeGrade->Text(), "Lv.2");
  ASSERT_EQ(dialog->_listAttr->NumItems(), 2);
  // Summed over both rows, so the test does not depend on which of them is attack.
  int flashes = Row(*dialog, 0)->vfxPlays + Row(*dialog, 1)->vfxPlays;
  EXPECT_EQ(flashes, 1);
  dialog->Refresh();
  // A second refresh draws the same raised values with the flag already cleared, so the count
  // stays at 1.
  EXPECT_EQ(Row(*dialog, 0)->vfxPlays + Row(*dialog, 1)->vfxPlays, 1);

  // The camp variant shows the camp master with its own cells, without a tab change.
  dialog->Close();
  auto camp = Open<SlbMasterDialog>("SlbMasterDialog");
  ASSERT_NE(camp, nullptr);
  camp->Assign(pbproto::MasterType::MasterSlgCampLevel);
  // The camp master is not among the three tab masters, so Assign leaves the page at 0 and shows
  // the model directly.
  EXPECT_EQ(camp->_page->SelectedIndex(), 0);
  ASSERT_NE(camp->_model, nullptr);
  EXPECT_EQ(camp->_model->Type, pbproto::MasterType::MasterSlgCampLevel);
  // No camp grade was pushed, so the state is not the upgrade one and the plain cell is chosen.
  EXPECT_EQ(camp->OnItemProvider(0), "ui://Slb_Master/Unit_camp");
  ASSERT_EQ(camp->_listAttr->NumItems(), 1);
  EXPECT_EQ(Row(*camp, 0)->ResourceURL(), "ui://Slb_Master/Unit_camp");
}

// The row title is the "MasterAttrName" text used as a format: every placeholder takes the name.
TEST_F(MasterDialogTest, TheRowTitleFormatsTheAttributeNameIntoTheTitleText) {
  player::PlayerTestBed::LoadTexts("MasterAttrName,{0} up ({0})\n");
  // The texts go with the test, so that the next bed loads its own.
  struct Unload {
    ~Unload() { config::SystemTipTable::Instance().Unload(); }
  } unload;
  Masters(R"([{"Type": 1, "Grade": 1, "Value": 25}])");
  auto dialog = Open<MasterDialog>("MasterDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(pbproto::MasterType::MasterHeroLevel);
  ASSERT_FALSE(dialog->_attrs.empty());
  OnMasterItemRenderer* row = Row(*dialog, 0);
  ASSERT_TRUE(row && row->_txtTitle);
  const std::string name = player::UITextHelper::GetAttrName(dialog->_attrs[0].name, false);
  // Two placeholders show that the name is filled in at both places, not just the first.
  EXPECT_EQ(row->_txtTitle->Text(), name + " up (" + name + ")");
}

TEST_F(MasterDialogTest, TheCampMasterEntryOpensTheCampVariantOnTheCampMaster) {
  // The entry opens the screen by name, through the class the quest module registers for it.
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlbMasterDialog>("SlbMasterDialog")});
  // Its feature button, bound to the entry, is what the player taps.
  auto entry = std::make_shared<home::MasterSlgCampLevelSysFunc>();
  entry->Assign(config::SystemUnlockTable::Instance().Get(config::SystemUnlockID::MasterSlgCampLevel));
  auto button = std::make_shared<widget::SysFuncButton>();
  button->ConstructFromResource();
  button->Bind(entry);
  ASSERT_TRUE(button->FireClick());
  auto camp = bed_.Home().Dialog<SlbMasterDialog>("SlbMasterDialog");
  // Waits for `_model` rather than for visibility, because the master is assigned apart from the
  // opening and a visible dialog alone would not prove it.
  ASSERT_TRUE(bed_.StepUntil([&] {
    camp = bed_.Home().Dialog<SlbMasterDialog>("SlbMasterDialog");
    return camp && camp->_model;
  }));
  EXPECT_EQ(camp->_model->Type, pbproto::MasterType::MasterSlgCampLevel);
  EXPECT_EQ(camp->_page->SelectedIndex(), 0) << "no tab change";
}

}  // namespace
}  // namespace quest
