/*
 * Builds the screens' test surroundings in the bed's constructor and drives them with simulated
 * taps and server pushes. A dialog needs two entries under the same name: a template row giving
 * its package and component, and a registered type giving its class; the constructor fills both,
 * then adds the screens' server scripts. After that a test logs in, opens a dialog while frames
 * are stepped, taps its controls and sends pushes. The item cell settings, the UI object factory
 * and the dialog manager are shared by the whole process, so the destructor closes the dialogs and
 * resets the first two for the next test.
 */
#include "modes/testing/ModeScreensBed.h"

#include <algorithm>

#include "item/ItemCells.h"
#include "ui/BlackMaskDialog.h"

#include <gtest/gtest.h>

#include "data/Record.h"
#include "devserver/GameScript.h"
#include "hero/ui/UnitRole.h"
#include "modes/ModeScreens.h"
#include "modes/chapter/MainSection.h"
#include "modes/lineup/GroupDialog.h"
#include "modes/lineup/GroupDialogs.h"
#include "modes/lineup/GroupTabs.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/lineup/HeroGroupDialog.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"
#include "ui/UITemplate.h"
#include "ui/testing/TapListItem.h"

namespace modes {

namespace detail_ModeScreensBed {

// Falls back to the working directory when the variable is unset, since building a string from a
// null pointer is undefined. The result ends in a slash, so callers append a relative path
// directly.
std::string SourceDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return std::string(dir ? dir : ".") + "/testdata/";
}

}  // namespace detail_ModeScreensBed

// Keeps just the id and the count, so a test can compare them without any drawn icon or text.
void RecordedItemCell::SetInfo(const item::ItemWrapInfo& info) {
  id = info.ID();
  num = info.Num();
}

// ---- SectionHostDialog ----

void SectionHostDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_mainSection", _mainSection);
  UIDialog::DescribeFields(f);
}

// Needs _mainSection bound already. Without that control `section` stays null, and the open,
// update and close hooks below all do nothing.
void SectionHostDialog::InitComponent() {
  if (_mainSection) section = ui::UIObjectWrap<platform::GComponent>::Create<MainSection>(_mainSection);
}

// The parent is set before Assign, so the widget already knows its host when it fills itself.
void SectionHostDialog::OnOpen() {
  if (!section) return;
  section->SetParent(this);
  section->Assign();
}

void SectionHostDialog::OnUpdate() {
  if (section) section->SectionUpdate();
}

void SectionHostDialog::OnClose() {
  if (section) section->Close();
}

// ---- ModeScreensBed ----

ModeScreensBed::ModeScreensBed() {
  // Clears what an earlier bed left before the cell url and the cast are set further down.
  item::ItemCells::Reset();
  const std::string dir = detail_ModeScreensBed::SourceDir();
  platform::UIPackage::AddPackageFromFile(dir + "ui/Chapter.json");
  platform::UIPackage::AddPackageFromFile(dir + "ui/Main.json");
  platform::UIPackage::AddPackageFromFile(dir + "ui/Group.json");
  platform::UIPackage::AddPackageFromFile(dir + "ui/Tower.json");
  platform::UIPackage::AddPackageFromFile(dir + "ui/SlgGroup.json");
  platform::UIPackage::AddPackageFromFile(dir + "ui/ModeDialogs.json");
  platform::UIPackage::AddPackageFromFile(dir + "ui/DailyDungeon.json");
  platform::UIPackage::AddPackageFromFile(dir + "ui/Temple.json");
  platform::UIPackage::AddPackageFromFile(dir + "ui/TowerOfBabel.json");
  auto test = platform::UIPackage::AddPackage("ModesTest");
  test->AddComponentDesc("Unit_Item", platform::ObjectDesc{});
  test->AddComponentDesc("Box", platform::ObjectDesc{});
  platform::ObjectDesc host;
  host.type = "component";
  platform::ObjectDesc section;
  section.name = "mainSection";
  section.src = "ui://Main/MainSection";
  host.children.push_back(section);
  // A second, plain child beside the section gives tests something to touch that is inside the
  // host but outside the widget.
  platform::ObjectDesc empty;
  empty.name = "empty";
  empty.type = "object";
  host.children.push_back(empty);
  test->AddComponentDesc("Host", host);
  platform::UIObjectFactory::SetPackageItemExtension("ui://ModesTest/Unit_Item",
                                                     [] { return std::make_shared<RecordedItemCell>(); });
  // The towers' reward cells hold the common item cell: recorded here like the others.
  if (!platform::UIPackage::GetItemByURL("ui://Common/Unit_Item")) {
    platform::UIPackage::AddPackage("Common")->AddComponentDesc("Unit_Item", platform::ObjectDesc{});
  }
  platform::UIObjectFactory::SetPackageItemExtension("ui://Common/Unit_Item",
                                                     [] { return std::make_shared<RecordedItemCell>(); });
  item::ItemCells::Get().urls[item::ItemCellKind::Item] = "ui://ModesTest/Unit_Item";
  // The cast gives null for a component that isn't an item cell.
  item::ItemCells::Get().cellOf = [](platform::GComponent* c) { return dynamic_cast<item::IItemCell*>(c); };
  RegisterModeScreenCells();
  hero::UnitRole::RegisterAll();

  auto& rows = modes_.Hero().Player().Rows();
  // Writes through a reference into the player bed's rows, so a repeated name overwrites its
  // earlier row. The dialog name and the component are separate because several dialogs share one
  // layout: HardChapterDetailDialog, for instance, is drawn with ChapterDetailDialog.
  auto row = [&rows](const std::string& name, const std::string& package, const std::string& component) {
    ui::UITemplateRow& r = rows[name];
    r.Name = name;
    r.Package = {package};
    r.Component = component;
    r.Layer = ui::DialogLayer::Popop;
  };
  for (const char* name : {"ChapterDetailDialog", "ChapterAwardDialog", "NextChapterDialog", "HardChapterPreviewDialog"}) {
    row(name, "Chapter", name);
  }
  row("HardChapterDetailDialog", "Chapter", "ChapterDetailDialog");
  row("HardChapterAwardDialog", "Chapter", "ChapterAwardDialog");
  row("GroupDialog", "Group", "GroupDialog");
  for (const char* name : {"TowerDialog", "TowerAwardDialog", "DailyAwardDialog", "TowerDetailDialog", "TowerVIPBuyDialog"}) {
    row(name, "Tower", name);
  }
  row("SlgGroupDialog", "SlgGroup", "SlgGroupDialog");
  row("BabelTowerDialog", "TowerOfBabel", "BabelTowerDialog");
  for (const char* name :
       {"TempleDialog", "TempleLevelDialog", "TempleMopUpDialog", "TempleProbabilityDialog", "TemplePrivilegeDialog"}) {
    row(name, "Temple", name);
  }
  for (const char* name : {"LodeGroupDialog", "BabelGroupDialog"}) row(name, "ModeDialogs", name);
  row("ChampGroupDialog", "ModeDialogs", "LodeGroupDialog");
  for (const char* name : {"ArenaGroupDialog", "ClanBossGroupDialog", "TempleGroupDialog"}) row(name, "Group", "HeroGroupDialog");
  row("SlgGatePresetDialog", "Group", "SlgGatePresetDialog");
  for (const char* name : {"BattleSkipDialog", "EnemyLineupDialog", "AssistNavDialog", "BattleExperienceDialog"}) {
    row(name, "ModeDialogs", name);
  }
  row("BlackMaskDialog", "ModesTest", "Box");
  for (const char* name : {"DailyDungeonDialog", "DailyDungeonDetailDialog", "SweepAllDialog", "SweepConfirmDialog"}) {
    row(name, "DailyDungeon", name);
  }
  row("GroupChangeDialog", "ModesTest", "Box");
  row("GroupAttributeAddDialog", "ModesTest", "Box");
  row("SectionHostDialog", "ModesTest", "Host");
  row("CoverDialog", "ModesTest", "Box");
  row("MsgDialog", "ModesTest", "Box");
  for (const char* name : {"GlacierGroupDialog", "HeroTestGroupDialog", "MiniGameGroupDialog", "TrialGroupDialog"}) {
    row(name, "Group", "GroupDialog");
  }
  for (const char* name : {"HeroGroupDialog", "OtherHeroGroupDialog", "OtherHeroWallGroupDialog"}) {
    row(name, "Group", "HeroGroupDialog");
  }
  // Starts from the screens' own list and adds the dialogs that only this bed supplies. Each name
  // has to match a row above; MsgDialog gets the recording class, so tests can read its texts and
  // run its actions.
  std::vector<ui::DialogType> types = ModeScreenTypes();
  types.push_back(ui::MakeDialogType<GroupChangeDialog>("GroupChangeDialog"));
  types.push_back(ui::MakeDialogType<GroupAttributeAddDialog>("GroupAttributeAddDialog"));
  types.push_back(ui::MakeDialogType<SectionHostDialog>("SectionHostDialog"));
  types.push_back(ui::MakeDialogType<CoverDialog>("CoverDialog"));
  types.push_back(ui::MakeDialogType<RecordedMsgBox>("MsgDialog"));
  types.push_back(ui::MakeDialogType<ui::BlackMaskDialog>("BlackMaskDialog"));
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
  InstallModeScreens();

  std::string error;
  for (const char* file : {"testdata/server/modes-screens.json", "testdata/server/team-screens.json"}) {
    // These scripts join the battle script that the inner bed has already added. EXPECT is used
    // because a fatal assertion can't return from a constructor; a failed load is reported with
    // its error and the other file is still tried.
    auto script = devserver::GameScript::LoadFile(file, &error);
    EXPECT_TRUE(script) << error;
    if (script) modes_.Hero().Player().Loop().Server().AddScript(*script);
  }
}

// The dialogs close first and two frames run while the loop still exists, since modes_ is
// destroyed only after this body. Only then are the cell settings and the factory cleared.
ModeScreensBed::~ModeScreensBed() {
  ui::UIHelper::CloseALLPopop();
  modes_.Step(2);
  item::ItemCells::Reset();
  platform::UIObjectFactory::Clear();
}

// Call it before opening the dialog. The row is stored under the type's own name, which ties the
// class to its layout, and replaces a row already there.
void ModeScreensBed::AddDialog(const ui::DialogType& type, const std::string& package, const std::string& component) {
  ui::UITemplateRow& r = modes_.Hero().Player().Rows()[type.name];
  r.Name = type.name;
  r.Package = {package};
  r.Component = component;
  r.Layer = ui::DialogLayer::Popop;
  ui::UIDialogManager::Instance().RegisterAllDialog({type});
}

std::shared_ptr<ui::UIDialog> ModeScreensBed::WaitOpen(const std::string& name) {
  std::shared_ptr<ui::UIDialog> found;
  StepUntil([&] {
    found = ui::UIDialogManager::Instance().GetDialog(name);
    return found && found->state == ui::State::Visible;
  });
  // The wait's result is ignored, so the state is checked again: after a timeout `found` may still
  // hold a dialog that exists but never became visible, and that counts as null.
  return found && found->state == ui::State::Visible ? found : nullptr;
}

// Looks at the present moment without stepping a frame, so a dialog still on its way to visible
// gives false.
bool ModeScreensBed::IsOpen(const std::string& name) const {
  auto d = ui::UIDialogManager::Instance().GetDialog(name);
  return d && d->state == ui::State::Visible;
}

// A failed ASSERT leaves only this function, and the calling test runs on. With three items the
// valid indexes are 0 to 2.
void ModeScreensBed::TapItem(platform::GList* list, int index) {
  ASSERT_NE(list, nullptr);
  ASSERT_GE(index, 0);
  ASSERT_LT(index, list->NumItems());
  // Scrolls before asking for the cell, so that an item outside the view has one to touch.
  list->ScrollToView(index);
  platform::GObject* cell = list->GetItemAt(index);
  ASSERT_NE(cell, nullptr) << "item " << index;
  Touch(cell);
  EXPECT_TRUE(ui::testkit::TapListItem(list, index)) << "item " << index << " took no tap";
}

// Matches the seat a cell carries, not its position among the five, and skips missing cells. A
// seat that no cell carries fails the test.
void ModeScreensBed::TapSeat(const HeroGroupOpeArea& area, std::int32_t seat) {
  for (int i = 0; i < 5; ++i) {
    RoleLevel* cell = area.Cell(i);
    if (!cell || cell->Seat != seat) continue;
    Tap(cell->select);
    return;
  }
  ADD_FAILURE() << "no seat cell of seat " << seat;
}

// SEAT_MAP is searched backwards, from seat to slot index: if entry 2 held seat 4, tapping seat 4
// would tap role 2.
void ModeScreensBed::TapSeat(const GroupOperateArea& area, std::int32_t seat) {
  for (std::size_t i = 0; i < GroupOperateArea::SEAT_MAP.size(); ++i) {
    if (GroupOperateArea::SEAT_MAP[i] != seat) continue;
    GroupRole* role = area.GetRole(static_cast<int>(i));
    ASSERT_TRUE(role && role->Content()) << "no seat slot of seat " << seat;
    Touch(role->Content());
    // The slot's own click: refused when the slot is hidden or takes no touch.
    EXPECT_TRUE(role->Content()->FireClick()) << "the slot of seat " << seat << " takes no tap";
    return;
  }
  ADD_FAILURE() << "no seat slot of seat " << seat;
}

void ModeScreensBed::Tap(platform::GObject* control) {
  ASSERT_NE(control, nullptr);
  // The stage touch comes first so that listeners for touches anywhere see it, as with a real tap;
  // the click then runs the control's own handler.
  Touch(control);
  EXPECT_TRUE(control->FireClick()) << control->Name() << " took no tap";
}

// The target must already be owned by a shared_ptr, or shared_from_this throws.
void ModeScreensBed::Touch(platform::GObject* target) {
  platform::Stage::Inst().Touch(target ? target->shared_from_this() : nullptr);
}

// Sends the push without stepping a frame, so step the bed before checking its effect. Profile(3,
// 1) sends section 3, season 1, hard section 0 and force 1000.
void ModeScreensBed::Profile(std::int32_t section, std::int32_t season, std::int32_t hard, std::int64_t force) {
  modes_.Push("PlayerInfoNotify", "{\"playerInfo\": {\"playerUid\": \"1001\", \"sectionID\": " + std::to_string(section) +
                                      ", \"seasonID\": " + std::to_string(season) + ", \"hardSectionID\": " +
                                      std::to_string(hard) + ", \"force\": " + std::to_string(force) + "}}");
}

// Sent as an update, not an initial list: Counter(7, 20) gives one entry with Type 7, SubType 0
// and Value 20.
void ModeScreensBed::Counter(std::int32_t type, std::int64_t value) {
  modes_.Push("PlayerValueNotify", "{\"isInit\": false, \"infoList\": [{\"Type\": " + std::to_string(type) +
                                       ", \"SubType\": 0, \"Value\": " + std::to_string(value) + "}]}");
}

}  // namespace modes
