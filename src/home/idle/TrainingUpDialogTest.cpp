#include "home/idle/TrainingUpDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/SectionTable.h"
#include "home/MainDialog.h"
#include "home/idle/TrainingData.h"
#include "home/testing/HomeTestBed.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace home {
namespace training_up_test {

// A screen that covers the main screen.
class CoverDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "CoverDialog"; }
};

ui::UITemplateRow Row(const std::string& name, const std::string& package, const std::string& component) {
  ui::UITemplateRow row;
  row.Name = name;
  row.Package = {package};
  row.Component = component;
  row.Layer = ui::DialogLayer::Popop;
  return row;
}

// The rate notice over the main screen of the home test bed. Sections 101 and 102 have
// the same rates (12 gold, 5 experience), 103 raises them to 30 and 20000; 201 starts
// chapter 2 with the rates of 103.
class TrainingUpDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TrainingUpHelper::Reset();
    player::LoadCsvText(config::SectionTable::Instance(),
                        "ID,Chapter,TrainingGold,TrainingExp\nint32,int32,int32,int32\na,b,c,d\n,,,\n"
                        "101,1,12,5\n102,1,12,5\n103,1,30,20000\n201,2,30,20000\n");
    player::PlayerTestBed::LoadTexts("TextPerMinute,{0}/min\n");
    login::LoginTestBed::AddRow(Row("TrainingUpDialog", "Training", "TrainingUpDialog"));
    login::LoginTestBed::AddRow(Row("CoverDialog", "Common", "Cell"));
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<TrainingUpDialog>("TrainingUpDialog"), ui::MakeDialogType<CoverDialog>("CoverDialog")});
    TrainingUpItem::Register();
    ASSERT_TRUE(bed_.LogInToHome());
  }
  void TearDown() override {
    TrainingUpHelper::Reset();
    config::SectionTable::Instance().Unload();
  }

  bool OpenCover() {
    auto task = ui::UIHelper::OpenDialog<CoverDialog>("CoverDialog");
    return bed_.StepUntil([&] { return task.IsCompleted(); }) && task.Result();
  }
  std::shared_ptr<TrainingUpDialog> Notice() {
    return std::dynamic_pointer_cast<TrainingUpDialog>(ui::UIHelper::GetDialog<TrainingUpDialog>());
  }
  bool NoticeShown() { return ui::UIHelper::IsDialogVisible("TrainingUpDialog"); }

  HomeTestBed bed_;
};

TEST_F(TrainingUpDialogTest, TheLastOfTwoWinsIsCheckedAndItsRowsAppearOneAfterTheOther) {
  TrainingUpHelper::SetSectionId(102);  // no change of rates
  TrainingUpHelper::SetSectionId(103);  // replaces it
  TrainingUpHelper::Checkup();
  EXPECT_EQ(TrainingUpHelper::SectionId(), 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return NoticeShown() && Notice() && Notice()->_goldItem; }));
  auto notice = Notice();
  ASSERT_TRUE(notice->_goldItem && notice->_expItem);
  EXPECT_EQ(notice->_goldItem->_num1->Text(), "12/min");
  EXPECT_EQ(notice->_goldItem->_num2->Text(), "30/min");
  EXPECT_EQ(notice->_expItem->_num1->Text(), "5/min");
  EXPECT_EQ(notice->_expItem->_num2->Text(), player::UITextHelper::GetMoneyUnitConversion(20000) + "/min");
  EXPECT_NE(notice->_expItem->_num2->Text(), "20000/min");  // large rates in the short format
  // Frames of 1/60 s: the gold row at 500 ms, the experience row at 700 ms, then its entrance closes the notice.
  bed_.StepFrames(24);
  EXPECT_FALSE(notice->_goldItem->Visible());
  bed_.StepFrames(12);
  EXPECT_TRUE(notice->_goldItem->Visible());
  EXPECT_FALSE(notice->_expItem->Visible());
  bed_.StepFrames(12);
  EXPECT_TRUE(notice->_expItem->Visible());
  EXPECT_TRUE(NoticeShown());
  EXPECT_TRUE(bed_.StepUntil([&] { return !NoticeShown(); }));
}

TEST_F(TrainingUpDialogTest, ACoveringScreenPostponesTheCheckAndEqualRatesShowNothing) {
  TrainingUpHelper::SetSectionId(201);  // the first of chapter 2: its previous section is 103
  ASSERT_TRUE(OpenCover());
  TrainingUpHelper::Checkup();
  bed_.StepFrames(3);
  EXPECT_EQ(TrainingUpHelper::SectionId(), 201);
  EXPECT_FALSE(NoticeShown());
  ui::UIHelper::CloseDialog("CoverDialog");
  ASSERT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("CoverDialog"); }));
  TrainingUpHelper::Checkup();
  EXPECT_EQ(TrainingUpHelper::SectionId(), 0);
  bed_.StepFrames(5);
  EXPECT_FALSE(NoticeShown());  // 103 and 201 pay the same

  TrainingUpHelper::SetSectionId(102);
  TrainingUpHelper::Checkup();
  bed_.StepFrames(5);
  EXPECT_FALSE(NoticeShown());
  EXPECT_EQ(TrainingUpHelper::SectionId(), 0);
  TrainingUpHelper::Checkup();
  bed_.StepFrames(5);
  EXPECT_FALSE(NoticeShown());
}

TEST_F(TrainingUpDialogTest, TheLoginResetDropsThePendingSection) {
  bed_.Agent().Get<TrainingData>();  // a preload node of the game's module
  TrainingUpHelper::SetSectionId(103);
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(TrainingUpHelper::SectionId(), 0);
  TrainingUpHelper::Checkup();
  bed_.StepFrames(5);
  EXPECT_FALSE(NoticeShown());
}

}  // namespace training_up_test
}  // namespace home
