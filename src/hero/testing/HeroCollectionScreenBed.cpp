/*
 * Sets up the hero collection dialogs on a scripted server so that tests can open, tap and inspect
 * them. The constructor loads the server script and UI packages, writes one template row per
 * dialog and registers the dialog types, with test doubles for the tip and message boxes.
 * AddGrowthScreens adds the star-rise, skill and skin dialogs on top when a test needs them. Much
 * of this goes into process-wide hooks and registries, so the destructor clears them again before
 * the next test. The remaining methods step the loop, count server requests and read the open
 * message box.
 */
#include "hero/testing/HeroCollectionScreenBed.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "config/SystemTipTable.h"
#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "hero/data/HeroData.h"
#include "hero/ui/HeroCollectionScreens.h"
#include "hero/ui/HeroCollectionServices.h"
#include "hero/ui/HeroGrowthScreens.h"
#include "hero/ui/UnitStarQuality.h"
#include "item/ItemCells.h"
#include "item/ItemData.h"
#include "item/ItemUIRules.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapControl.h"
#include "widget/TimeFields.h"

namespace hero {

namespace detail_HeroCollectionScreenBed {
// Test data is found below CLIENT_SOURCE_DIR, or below the working directory when the variable is
// not set.
std::string SourceDir() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return src ? src : ".";
}
}  // namespace detail_HeroCollectionScreenBed

void CollectionTestMsgBox::Setup(const std::string& t, const std::string& c, std::function<void()> ok,
                                 std::function<void()> cancel) {
  title = t;
  content = c;
  onOk = std::move(ok);
  onCancel = std::move(cancel);
}

namespace detail_HeroCollectionScreenBed {
// Returns null at whichever level is absent: no content, no "widget" child, a widget that is not a
// component, or no child of that name.
platform::GObject* BoxRole(const platform::GComponent* content, const char* name) {
  platform::GObject* widget = content ? content->GetChild("widget") : nullptr;
  return widget && widget->AsCom() ? widget->AsCom()->GetChild(name) : nullptr;
}
}  // namespace detail_HeroCollectionScreenBed

platform::GObject* CollectionTestMsgBox::Role1() const { return detail_HeroCollectionScreenBed::BoxRole(Content.get(), "role1"); }
platform::GObject* CollectionTestMsgBox::Role2() const { return detail_HeroCollectionScreenBed::BoxRole(Content.get(), "role2"); }

// The handler is copied first, so it stays alive even if it sets this box up again while it runs.
// It runs before Close and so still sees the box open.
void CollectionTestMsgBox::ClickOk() {
  auto ok = onOk;
  if (ok) ok();
  Close();
}

void CollectionTestMsgBox::ClickCancel() {
  auto cancel = onCancel;
  if (cancel) cancel();
  Close();
}

HeroCollectionScreenBed::HeroCollectionScreenBed() {
  using namespace detail_HeroCollectionScreenBed;
  // The texts are static and would otherwise carry over from an earlier bed.
  CollectionTestTips::texts.clear();
  std::string error;
  auto script = devserver::GameScript::LoadFile(SourceDir() + "/testdata/server/hero-collection.json", &error);
  // A constructor cannot use the fatal ASSERT form, which returns from the function. The failure
  // is recorded here and the rest of the set-up goes on without a script.
  EXPECT_TRUE(script.has_value()) << error;
  if (script) hero_.Player().Loop().Server().AddScript(*script);
  hero_.Agent().Get<item::ItemData>();
  ui::IUIItemRules::Install(std::make_shared<item::ItemUIRules>());
  // The dialog services read the SystemTip rows the tests load, as the start-up makes them.
  ui::UITextSource::SetLookup([](std::string_view key) -> const std::string* {
    auto& tips = config::SystemTipTable::Instance();
    // The lookup runs per text, so a test may load its tips after the bed is built. Until then,
    // and for a key without a row, it gives null.
    if (!tips.IsLoaded()) return nullptr;
    const config::SystemTip* row = tips.GetRecord(std::string(key));
    return row ? &row->Content : nullptr;
  });
  // The star-up tab and the hero info dialog show their stars and quality in the shared star
  // widgets of the Common package, registered as the start-up registers them.
  platform::UIPackage::AddPackageFromFile(SourceDir() + "/testdata/ui/Common.json");
  UnitStarQuality::RegisterAll();
  platform::UIPackage::AddPackageFromFile(SourceDir() + "/testdata/ui/HeroCollection.json");
  // These two names get the empty component because their types are the test doubles registered
  // below.
  AddRow("SystemTipDialog", "Empty");
  AddRow("MsgDialog", "Empty");
  AddRow("HeroBondsMainDialog", "HeroBondsMainDialog");
  AddRow("HeroSelectBondDialog", "HeroSelectBondDialog");
  for (const char* name : {"HeroBagDialog1", "HeroBagMaxDialog", "HeroBagMaxtipDialog", "HeroAltarDialog",
                           "HeroAltarSuccessDialog", "HeroStarUpDialog", "HeroInfoDialog", "EquipOtherDetailDialog"})
    AddRow(name, name);
  hero_.Player().Rows()["HeroBagMaxDialog"].MaskType = 1;  // closed by a tap on the mask
  // The doubles are added to the real types so that one registration covers both, after the rows
  // they refer to are written.
  std::vector<ui::DialogType> types = HeroCollectionDialogTypes();
  types.push_back(ui::MakeDialogType<CollectionTestTips>("SystemTipDialog"));
  types.push_back(ui::MakeDialogType<CollectionTestMsgBox>("MsgDialog"));
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
}

void HeroCollectionScreenBed::AddGrowthScreens() {
  using namespace detail_HeroCollectionScreenBed;
  // Tells the destructor that there are growth hooks and packages to undo.
  growth_ = true;
  for (const char* file : {"Common.json", "Role.json", "Skin.json"}) {
    platform::UIPackage::AddPackageFromFile(SourceDir() + "/testdata/ui/" + file);
  }
  RegisterHeroGrowthCells();
  for (const char* name :
       {"StarHRiseDialog", "StarHBatchRiseDialog", "HeroSelectDialog", "HeroSelectDialog2", "RoleUpStarResultDialog",
        "RoleUpSubStarResultDialog", "RoleUpGradeResultDialog", "StarReturnDialog", "StarVRiseDialog", "RoleComprehendDialog",
        "StatsDialog", "RoleStatsDialog", "PreviewDialog", "NewHeroDialog"}) {
    AddRow(name, name);
  }
  // Three dialogs share one component, so the row name and the component name differ here.
  for (const char* name : {"SkillDetailDialog", "PvpSkillDetailDialog", "SkillDetailLessDialog"}) AddRow(name, "SkillDetail");
  for (const char* name : {"SkinDialog", "SkinPreviewDialog", "NewSkinDialog", "SkinForgDialog", "HeroSkinDetailDialog"}) {
    AddRow(name, name);
    // Has to follow AddRow, which sets Package back to HeroCollection alone.
    hero_.Player().Rows()[name].Package = {"Skin", "Role", "Common"};
  }
  for (const char* name : {"StarHRiseDialog", "StarHBatchRiseDialog", "HeroSelectDialog", "HeroSelectDialog2",
                           "RoleUpStarResultDialog", "RoleUpSubStarResultDialog", "RoleUpGradeResultDialog", "SkillDetailDialog",
                           "PvpSkillDetailDialog", "SkillDetailLessDialog", "StarReturnDialog", "StarVRiseDialog",
                           "RoleComprehendDialog", "StatsDialog", "RoleStatsDialog", "PreviewDialog", "NewHeroDialog"}) {
    // These seventeen rows are the fourteen of the first list and the three skill dialogs; the
    // skin dialogs already have their packages.
    hero_.Player().Rows()[name].Package = {"Role", "Common"};
  }
  // The pop-ups a tap on the mask closes stand over the dark mask, as their rows of the sample
  // UITemplate table have them.
  for (const char* name : {"HeroSelectDialog", "HeroSelectDialog2", "RoleUpStarResultDialog", "RoleUpSubStarResultDialog"}) {
    hero_.Player().Rows()[name].MaskType = 1;
  }
  ui::UIDialogManager::Instance().RegisterAllDialog(HeroGrowthDialogTypes());
  // The hook returns nothing, so the task that ShowTip starts is let go instead of awaited. The
  // hook is static and outlives the bed, which is why the destructor clears it.
  player::SystemTipHelper::ShowTip = [](const std::string& text) { ui::UIHelper::ShowTip(text).Forget(); };
}

// Hooks go first, then the dialogs, then the packages the dialogs were built from. hero_ is a
// member, so it is destroyed after this body and its loop can still be stepped here.
HeroCollectionScreenBed::~HeroCollectionScreenBed() {
  if (growth_) {
    player::SystemTipHelper::ShowTip = nullptr;
    item::ItemCells::Reset();
  }
  HeroCollectionServices::Reset();
  ui::UITextSource::SetLookup(nullptr);
  // The bed never sets this clock itself; a test that did would otherwise pass it on to the next
  // one.
  widget::TimeFieldClock::Set(nullptr);
  ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
  // Gives the closing dialogs two frames to finish while their packages are still loaded.
  hero_.Player().Loop().StepFrames(2);
  platform::UIPackage::RemovePackage("HeroCollection");
  platform::UIPackage::RemovePackage("Common");
  // Role and Skin are loaded by AddGrowthScreens only.
  if (growth_) {
    for (const char* name : {"Role", "Skin"}) platform::UIPackage::RemovePackage(name);
  }
  CollectionTestTips::texts.clear();
}

// Creates the row or overwrites these fields of an existing one. Other fields, such as MaskType,
// keep their value.
void HeroCollectionScreenBed::AddRow(const std::string& name, const std::string& component) {
  ui::UITemplateRow& row = hero_.Player().Rows()[name];
  row.Name = name;
  row.Package = {"HeroCollection"};
  row.Component = component;
  row.Layer = ui::DialogLayer::Popop;
}

bool HeroCollectionScreenBed::StepUntil(const std::function<bool()>& done) { return hero_.Player().Loop().StepUntil(done); }

void HeroCollectionScreenBed::StepFrames(int frames) { hero_.Player().Loop().StepFrames(frames); }

void HeroCollectionScreenBed::Tap(platform::GObject* control) { ui::testkit::Tap(control); }

// Null when no message dialog is there, or when it is not the test double.
std::shared_ptr<CollectionTestMsgBox> HeroCollectionScreenBed::MsgBox() const {
  return std::dynamic_pointer_cast<CollectionTestMsgBox>(ui::UIDialogManager::Instance().GetDialog("MsgDialog"));
}

// Waits for at least count requests of that name in total, not for new ones: after a first
// request, a test that expects a second passes 2.
bool HeroCollectionScreenBed::WaitRequests(std::string_view name, std::size_t count) {
  return StepUntil([&] { return RequestCount(name) >= count; });
}

std::size_t HeroCollectionScreenBed::RequestCount(std::string_view name) {
  return hero_.Player().Loop().Server().ReceivedOf(name).size();
}

// Hands the hero list to HeroData as the one being browsed, in heroList order, with the given hero
// selected.
void HeroCollectionScreenBed::BrowseHeroes(const std::string& selectUid) {
  HeroData& data = Agent().Get<HeroData>();
  auto list = std::make_shared<std::vector<HeroWrapInfo>>();
  int index = 0;
  for (const auto& h : data.heroList) {
    // The size before the append is the hero's own position: for a, b, c and uid c it is 2. An
    // unknown uid leaves 0, the first hero.
    if (h->HeroUid == selectUid) index = static_cast<int>(list->size());
    list->emplace_back(h);
  }
  data.SetUID(list, index);
}

}  // namespace hero
