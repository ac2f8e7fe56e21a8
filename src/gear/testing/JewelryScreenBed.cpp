/*
 * Runs the jewelry screens on top of an equipment screen bed and gives tests a notice box they can
 * press. The constructor loads the UI package, adds a row for each dialog and registers the dialog
 * types; the destructor closes the dialogs before it removes that package. Jewel and Jewels build
 * the pushes that fill the screens, while the tap helpers go through the list's own cells and
 * report a missing cell or an ignored tap as a test failure.
 */
#include "gear/testing/JewelryScreenBed.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/ui/JewelryScreens.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapListItem.h"

namespace gear {

namespace detail_JewelryScreenBed {
// Without CLIENT_SOURCE_DIR the path is relative, so the test data is found only when the working
// directory holds testdata.
std::string SourceDir() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return src ? src : ".";
}
}  // namespace detail_JewelryScreenBed

JewelryScreenBed::JewelryScreenBed() {
  RegisterJewelryScreenWidgets();
  platform::UIPackage::AddPackageFromFile(detail_JewelryScreenBed::SourceDir() + "/testdata/ui/Jewelry.json");
  std::vector<ui::DialogType> types = JewelryDialogTypes();
  // The rows are added before the notice box joins `types`: AddRow ties a row to the jewelry
  // package, while the notice box gets its row straight from equip_.
  for (const ui::DialogType& type : types) AddRow(type.name, type.name);
  equip_.AddRow("NoticeDialog", "Empty");
  types.push_back(ui::MakeDialogType<JewelryTestNoticeBox>("NoticeDialog"));
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
  Agent().Get<JewelryData>();
}

JewelryScreenBed::~JewelryScreenBed() {
  // The package goes last, after the dialogs have been told to close and two frames have run.
  ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
  equip_.StepFrames(2);
  platform::UIPackage::RemovePackage("Jewelry");
}

void JewelryTestNoticeBox::Setup(const std::string& t, const std::string& c, bool isSelect, std::function<void()> ok,
                                 std::function<void()> cancel, std::function<void(bool)> select) {
  title = t;
  content = c;
  ticked = isSelect;
  ok_ = std::move(ok);
  cancel_ = std::move(cancel);
  select_ = std::move(select);
}

void JewelryTestNoticeBox::ClickOk() {
  // The handler is called through a copy, so it stays alive even if it calls Setup on this box and
  // replaces ok_. Close comes after it, so the box is still open while the handler runs.
  if (auto ok = ok_) ok();
  Close();
}

void JewelryTestNoticeBox::ClickCancel() {
  if (auto cancel = cancel_) cancel();
  Close();
}

void JewelryTestNoticeBox::Tick() {
  // The flip comes first, so the handler receives the new state; with no handler the box still
  // flips.
  ticked = !ticked;
  if (select_) select_(ticked);
}

// A failed ASSERT leaves only this helper, not the calling test, which goes on with the failure
// recorded.
void JewelryScreenBed::TapJewelIcon(platform::GList* list, int index) {
  ASSERT_NE(list, nullptr);
  auto* cell = dynamic_cast<UnitJewelry*>(list->GetItemAt(index));
  ASSERT_TRUE(cell && cell->_icon) << "no jewel cell at " << index;
  EXPECT_TRUE(cell->_icon->FireClick()) << "the icon of jewel cell " << index << " took no tap";
}

void JewelryScreenBed::TapItem(platform::GList* list, int index) {
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->GetItemAt(index), nullptr) << "no item at " << index;
  EXPECT_TRUE(ui::testkit::TapListItem(list, index)) << "item " << index << " took no tap";
}

std::shared_ptr<JewelryTestNoticeBox> JewelryScreenBed::NoticeBox() const {
  auto box = std::dynamic_pointer_cast<JewelryTestNoticeBox>(ui::UIDialogManager::Instance().GetDialog("NoticeDialog"));
  return box && box->state == ui::State::Visible ? box : nullptr;
}

void JewelryScreenBed::AddRow(const std::string& name, const std::string& component) {
  equip_.AddRow(name, component);
  // The package list is set after the row exists and replaces whatever list the row had.
  equip_.Hero().Player().Rows()[name].Package = {"Jewelry", "Common"};
}

void JewelryScreenBed::Jewels(const std::string& list, bool init) {
  Push("JewelryNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list + "]}");
}

std::string JewelryScreenBed::Jewel(std::string_view uid, std::int32_t itemId, std::string_view hero, std::int32_t index,
                                    bool locked, std::string_view extra) {
  std::string s = "{\"JewelryUid\": \"" + std::string(uid) + "\", \"ItemID\": " + std::to_string(itemId) + ", \"HeroUid\": \"" +
                  std::string(hero) + "\", \"Index\": " + std::to_string(index) + ", \"Locked\": " + (locked ? "true" : "false") +
                  ", \"RemakeCount\": 0";
  // `extra` is appended as further fields of the same object, so it must be given without a
  // leading comma and should not repeat a key already written.
  if (!extra.empty()) s += ", " + std::string(extra);
  return s + "}";
}

}  // namespace gear
