/*
 * Runs the tab bar against a real dialog stack with one locked and one open tab. The fixture
 * builds the dialog rows and a two-row unlock table, and fixes the last cleared section so that
 * the lock state is known. The test then follows the selection from the fallback tab to the tab of
 * the opened screen, through a tap on the locked tab, to a direct change of index.
 */
#include "gear/artifacts/ui/AltarTabWidget.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "config/SystemUnlockTable.h"
#include "gear/artifacts/ui/ArtifactDetailDialog.h"
#include "gear/artifacts/ui/ArtifactScreens.h"
#include "gear/testing/EquipScreenBed.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/UnlockServices.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace gear {
namespace detail_AltarTabWidgetTest {

std::string UiDir() {
  // Falls back to the working directory when the variable is unset.
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return std::string(src ? src : ".") + "/testdata/ui/";
}

// Group 27 holds a locked contract tab first and the open altar tab second; the altar tab's
// row names the artifact detail screen as its dialog.
class AltarTabWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widget::SysFuncButton::Register("ui://Widgets/FuncBtn");
    platform::UIPackage::AddPackageFromFile(UiDir() + "Widgets.json");
    platform::UIPackage::AddPackageFromFile(UiDir() + "Artifact.json");
    RegisterArtifactScreenWidgets();
    // Row name, component and bound class name are the same string here, so one loop fills both
    // rows.
    for (const char* name : {"AltarTabWidget", "ArtifactDetailDialog"}) {
      ui::UITemplateRow& row = bed_.Screens().Hero().Player().Rows()[name];
      row.Name = name;
      row.Package = {"Artifact", "Widgets", "Common"};
      row.Component = name;
      row.Layer = ui::DialogLayer::Popop;
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<AltarTabWidget>("AltarTabWidget"), ui::MakeDialogType<ArtifactDetailDialog>("ArtifactDetailDialog")});
    savedSection_ = unlock::UnlockServices::Get().lastSection;
    // With 1 as the last section, the row with Section 9 is locked and the row with Section 0 is
    // open.
    unlock::UnlockServices::Get().lastSection = [] { return 1; };
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        "Name,Section,LockWay,LayoutGroup,LayoutSort,PlatformTags,BtnName,Dialog,@Desc\n"
                        "string,int32,LockWay,List<int32>,int32,List<PlatformFlag>,string,string,string\n"
                        "name,section,lockway,layoutgroup,layoutsort,platformtags,btnname,dialog,desc\n"
                        ",,,,,,,,\n"
                        "ArtifactContract,9,Lock,27,0,All,Contract,ArtifactContractDialog,locked\n"
                        "HeroAltar,0,Lock,27,1,All,Altar,ArtifactDetailDialog,open\n");
    bed_.LogIn();
  }
  void TearDown() override {
    // Dialogs are closed and given two frames to go before the table and packages they use are
    // removed.
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
    bed_.StepFrames(2);
    unlock::SysFuncHelper::ClearALL();
    unlock::UnlockServices::Get().lastSection = savedSection_;
    config::SystemUnlockTable::Instance().Unload();
    platform::UIPackage::RemovePackage("Artifact");
    platform::UIPackage::RemovePackage("Widgets");
  }
  EquipScreenBed bed_;
  // The services object is shared by the process, so the replaced function is put back after each
  // test.
  std::function<std::int32_t()> savedSection_;
};

TEST_F(AltarTabWidgetTest, TheScreenOnTopKeepsItsTabAndALockedTabPutsTheSelectionBack) {
  auto tabs = bed_.Open<AltarTabWidget>();
  ASSERT_TRUE(tabs && tabs->_tabList);
  bed_.StepFrames(2);
  ASSERT_EQ(tabs->_tabList->Count(), 2);
  EXPECT_EQ(tabs->SelectedIndex(), 0);  // none on top yet: the first tab

  auto detail = bed_.Open<ArtifactDetailDialog>();
  ASSERT_TRUE(detail);
  bed_.StepFrames(2);
  // Row 1 names ArtifactDetailDialog, now on top, so IndexOfTopDialog gives 1 and the selection
  // moves from 0 to 1.
  tabs->RefreshTab();
  EXPECT_EQ(tabs->SelectedIndex(), 1);
  platform::GList* list = tabs->_tabList->Content();
  ASSERT_TRUE(list && list->NumChildren() == 2);
  auto* altar = dynamic_cast<platform::GButton*>(list->GetChildAt(1));
  ASSERT_TRUE(altar);
  EXPECT_TRUE(altar->Selected());

  // The contract tab is locked: the altar tab stays selected.
  EquipScreenBed::Tap(list->GetChildAt(0));
  // OnTabClick(0) finds the entry locked and goes to SelectOpenScreen, which finds 1 again.
  EXPECT_EQ(tabs->SelectedIndex(), 1);
  EXPECT_TRUE(altar->Selected());

  // RefreshIndex tests no lock, so even the locked tab can be selected this way and the altar
  // button is released.
  tabs->RefreshIndex(0);
  EXPECT_FALSE(altar->Selected());
}

}  // namespace detail_AltarTabWidgetTest
}  // namespace gear
