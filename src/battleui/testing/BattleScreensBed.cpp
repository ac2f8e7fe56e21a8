/*
 * Brings the process-wide battle, item and dialog registries into a known state for one test and
 * takes them down afterwards. The constructor loads the battle package, writes a table row per
 * dialog, registers the dialog types and installs the screens, and only then swaps in the
 * recording cell. A test builds a world, opens a dialog on it and steps frames until the dialog
 * shows, since opening finishes over later frames. As the registries are shared, a second bed
 * alive at the same time would have its setup reset by the first one's destructor.
 */
#include "battleui/testing/BattleScreensBed.h"

#include <gtest/gtest.h>

#include "battleui/BattleDialog.h"
#include "battleui/BattleScreenServices.h"
#include "battleui/BattleScreens.h"
#include "item/ItemCells.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "ui/testing/TapControl.h"

namespace battle {

namespace detail_BattleScreensBed {

std::string UiDir() {
  // Without the variable the path is relative to the working directory: "./testdata/ui/".
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return std::string(dir ? dir : ".") + "/testdata/ui/";
}

}  // namespace detail_BattleScreensBed

void RecordingItemCell::SetInfo(const item::ItemWrapInfo& info) {
  id = info.ID();
  num = info.Num();
}

BattleScreensBed::BattleScreensBed() {
  BattleScreenServices::Reset();
  item::ItemCells::Reset();
  platform::UIPackage::AddPackageFromFile(detail_BattleScreensBed::UiDir() + "Battle.json");
  // The message box's row below points at this empty component, as its texts are recorded in
  // fields and need no controls.
  platform::UIPackage::AddPackage("BattleTest")->AddComponentDesc("Box", platform::ObjectDesc{});
  item::ItemCells::Get().urls[item::ItemCellKind::Item] = "ui://Battle/Unit_Item";
  // Gives null for a component that is no item cell.
  item::ItemCells::Get().cellOf = [](platform::GComponent* c) { return dynamic_cast<item::IItemCell*>(c); };
  auto& rows = modes_.Hero().Player().Rows();
  auto row = [&rows](const std::string& name, const std::string& package, const std::string& component) {
    ui::UITemplateRow& r = rows[name];
    r.Name = name;
    r.Package = {package};
    r.Component = component;
    r.Layer = ui::DialogLayer::Popop;
    // The result and choice popups lie over the modal mask, as their rows of the game's data have
    // it, so that a tap on the mask reaches them; the battle screens themselves have none.
    r.MaskType = name == "BattleDialog" || name == "BattleHudDialog" || name == "MsgDialog" ? 0 : 1;
  };
  for (const char* name :
       {"BattleDialog", "BattleHudDialog", "GameOverDialog", "GroupAttributeAddDialog", "GroupChangeDialog",
        "SkillBuildBoxDialog", "AutoBattleDialog", "BattleStatDialog", "GameOverDamageDialog", "GameOverTribeDialog"}) {
    row(name, "Battle", name);
  }
  row("MsgDialog", "BattleTest", "Box");
  std::vector<ui::DialogType> types = BattleScreenTypes();
  // The recording box takes the MsgDialog name, so a screen that asks for a message box gets one
  // whose texts and OK action a test can read.
  types.push_back(ui::MakeDialogType<RecordingMsgBox>("MsgDialog"));
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
  InstallBattleScreens();
  // The bed's item cells record what they show, in place of the production cell the install
  // registered for the battle package.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/Unit_Item",
                                                     [] { return std::make_shared<RecordingItemCell>(); });
}

BattleScreensBed::~BattleScreensBed() {
  ui::UIHelper::CloseALLPopop();
  // These frames run while the slots and the factory are still filled, so work that closing leaves
  // to a later frame still finds them.
  modes_.Step(2);
  BattleScreenServices::Reset();
  item::ItemCells::Reset();
  platform::UIObjectFactory::Clear();
}

testkit::BattleHarness BattleScreensBed::World(pbproto::BattleType type, std::int32_t mapId,
                                               const std::function<void(testkit::InMemoryBattleTables&)>& tables) const {
  testkit::BattleWorldBuilder builder;
  // An empty std::function throws when called, hence the test.
  if (tables) tables(builder.Tables());
  builder.Type(type).Init([mapId](BattleInitData& d) {
    d.param1 = mapId;
    d.battleUid = "b-77";
  });
  testkit::BattleHarness h = builder.Build();
  // The id goes to the built world's map as well as to `param1`; with `mapId` 103 both read 103.
  h.world->map.mapId = mapId;
  return h;
}

std::shared_ptr<BattleDialog> BattleScreensBed::OpenBattleDialog(BattleWorld& world) {
  auto task = ui::UIHelper::OpenDialog<BattleDialog>();
  // Null when the steps run out before the dialog has opened. The dialog receives a pointer to the
  // caller's world, not a copy, so the world must outlive the dialog's use of it.
  if (!StepUntil([&] { return task.IsCompleted(); })) return nullptr;
  auto dialog = task.Result();
  if (dialog) dialog->SetWorld(&world);
  return dialog;
}

std::shared_ptr<ui::UIDialog> BattleScreensBed::WaitOpen(const std::string& name) {
  std::shared_ptr<ui::UIDialog> found;
  StepUntil([&] {
    found = ui::UIDialogManager::Instance().GetDialog(name);
    return found && found->state == ui::State::Visible;
  });
  // Checked again because `found` may hold a dialog that exists but had not become visible when
  // the wait ended.
  return found && found->state == ui::State::Visible ? found : nullptr;
}

// Steps no frames: the answer is for this moment, so a dialog still opening counts as closed.
bool BattleScreensBed::IsOpen(const std::string& name) const {
  auto d = ui::UIDialogManager::Instance().GetDialog(name);
  return d && d->state == ui::State::Visible;
}

void BattleScreensBed::Tap(platform::GObject* control) { ui::testkit::Tap(control); }

}  // namespace battle
