// The direct advert page and the information page on the activity test bed: the entry's row names
// the daily pop-up record, which closing deletes unless "do not show again today" is ticked; the go
// button closes without a jump; a tap outside closes either page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/events/Day7EventsModule.h"
#include "activity/events/DirectAdvDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/SystemUnlockTable.h"
#include "home/sysfunc/EntryViews.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"
#include "widget/AdBaseDialog.h"
#include "widget/TimeFields.h"

namespace activity {
namespace direct_adv_test {

// Loads two unlock rows that share one dialog, so the record name the tests see must come from the
// assigned row and not from the dialog. OpenAdvert plays the part of the feature entry, and the
// daily record is read back after the page has closed.
class DirectAdvDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Home().UseDialogs(Day7EventTypes());
    for (const char* name : {"DirectAdvDialog", "DirectTipsDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {"DirectAdv"};
      row.Component = name;
      row.MaskType = 1;  // over the modal mask, as the sample table's row has it
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/DirectAdv.json"));
    player::LoadCsvText(config::SystemUnlockTable::Instance(),
                        "Name,Section,PlatformTags,@Desc,Dialog\nstring,int32,List<PlatformFlag>,string,string\na,b,c,d,e\n,,,,\n"
                        "DirectAdv,0,All,,DirectAdvDialog\nDirectAdv2,0,All,,DirectAdvDialog\n");
    ASSERT_TRUE(bed_.LogIn());
  }
  void TearDown() override {
    // The ticked case leaves its record in place, and records do not belong to the fixture, so
    // this one is removed before another test can see it.
    widget::PopupDailyRecord::Reset("DirectAdv2");
    config::SystemUnlockTable::Instance().Unload();
  }
  // As the advert entry opens it: the dialog named in its row, assigned the row and the window's end.
  std::shared_ptr<DirectAdvDialog> OpenAdvert(config::SystemUnlockID id, std::int64_t endTime) {
    auto task = ui::UIHelper::OpenDialog<DirectAdvDialog>("DirectAdvDialog");
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    std::shared_ptr<DirectAdvDialog> dialog = task.IsCompleted() ? task.Result() : nullptr;
    ui::UIDialog* opened = dialog.get();
    // IDirectAdvView and UIDialog are separate bases of the page, so going from one to the other
    // takes a dynamic_cast. It also turns a null dialog into a null view, which skips Assign and
    // leaves the null for the caller to assert on.
    if (auto* view = dynamic_cast<home::IDirectAdvView*>(opened))
      view->Assign(endTime, config::SystemUnlockTable::Instance().Get(id));
    return dialog;
  }
  static bool IsOpen(const char* name) { return ui::UIDialogManager::Instance().IsOpeningOrOpend(name); }

  ActivityTestBed bed_;
};

// The three cases share one record name and differ in the tick and in the way of closing. The tap
// outside has to go through the same record handling as the close button, so unticked it deletes
// the record too.
TEST_F(DirectAdvDialogTest, ClosingUntickedDeletesTheEntrysDailyRecordAndTickedKeepsIt) {
  struct Case {
    const char* what;
    bool ticked;
    bool byMask;
    bool recordKept;
  };
  for (const Case& c : std::vector<Case>{{"close button, unticked", false, false, false},
                                         {"close button, ticked", true, false, true},
                                         {"tap outside, unticked", false, true, false}}) {
    // Set anew for each case, because an unticked case before it has deleted the record.
    widget::PopupDailyRecord::Set("DirectAdv2");
    auto d = OpenAdvert(config::SystemUnlockID::DirectAdv2, 1900000000);
    ASSERT_TRUE(d) << c.what;
    EXPECT_EQ(d->_unlockID, config::SystemUnlockID::DirectAdv2);
    EXPECT_EQ(d->EndTime(), 1900000000);
    EXPECT_EQ(d->DailyRecordName(), "DirectAdv2");
    d->_selectBtn->SetSelected(c.ticked);
    if (c.byMask) {
      EXPECT_TRUE(ui::testkit::TapMask());
    } else {
      d->_close->FireClick();
    }
    // Two frames let the close finish; IsOpen also counts a dialog that is still opening.
    bed_.Loop().StepFrames(2);
    EXPECT_FALSE(IsOpen("DirectAdvDialog")) << c.what;
    EXPECT_EQ(widget::PopupDailyRecord::Has("DirectAdv2"), c.recordKept) << c.what;
  }
}

TEST_F(DirectAdvDialogTest, TheGoButtonOnlyClosesThePageAndTheTipsPageClosesOnATapOutside) {
  widget::PopupDailyRecord::Set("DirectAdv2");
  // The end time 0 and the jump id 0 leave the page with nothing to count down to and nowhere to
  // go.
  auto d = OpenAdvert(config::SystemUnlockID::DirectAdv2, 0);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->JumpId(), 0);
  EXPECT_EQ(d->_time->Content()->Text(), "") << "no countdown of its own";
  d->_goBtn->FireClick();
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(IsOpen("DirectAdvDialog"));
  // The go button treats the record like the close button does: the box is unticked here, so the
  // record is gone.
  EXPECT_FALSE(widget::PopupDailyRecord::Has("DirectAdv2"));

  auto task = ui::UIHelper::OpenDialog<DirectTipsDialog>("DirectTipsDialog");
  bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
  auto tips = task.Result();
  // A bound _list shows that InitComponent found the fields through _widget.
  ASSERT_TRUE(tips && tips->_list);
  EXPECT_EQ(tips->_list->NumItems(), 0) << "the code fills nothing";
  EXPECT_TRUE(ui::testkit::TapMask());
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(IsOpen("DirectTipsDialog"));
}

}  // namespace direct_adv_test
}  // namespace activity
