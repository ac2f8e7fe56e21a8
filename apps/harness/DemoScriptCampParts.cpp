// The tour's look at the compose panel of a coach camp's part before it composes: the show-case
// button opens the composition's case (three of the part and the next row), which a touch beside it
// closes; the panel's "next level" link opens the preview of the part's next row; the first
// material slot opens the material choice, whose first offered twin is chosen and confirmed into
// the slot.
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "camp/parts/PartCells.h"
#include "camp/parts/PartCompose.h"
#include "camp/parts/PartComposeDialogs.h"
#include "camp/parts/PartDetailDialog.h"
#include "camp/parts/SlgPart.h"
#include "config/AccessoryTable.h"
#include "core/Log.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "ui/UIDialogManager.h"

namespace client {

int detail_DemoScript::PageOf(const platform::Controller* controller) { return controller ? controller->SelectedIndex() : -1; }

namespace detail_DemoScriptCampParts {

using detail_DemoScript::Click;
using detail_DemoScript::PageOf;
using detail_DemoScript::WaitUntil;

bool Gone(const char* dialog) { return !ui::UIDialogManager::Instance().GetDialog(dialog); }

}  // namespace detail_DemoScriptCampParts

platform::Task<bool> DemoScript::LookAtComposePanel(camp::PartCompose& compose) {
  using namespace detail_DemoScriptCampParts;
  if (!compose._curChooseAccessoryinfo) co_return false;
  const pbproto::AccessoryInfo target = *compose._curChooseAccessoryinfo;
  const config::Accessory* row = config::AccessoryTable::Instance().Get(target.AccessoryID);
  const std::int32_t next = row ? row->NextID : 0;
  if (next == 0) {
    core::Log::Error("[Demo] the compose panel's part " + target.AccessoryUid + " has no next row");
    co_return false;
  }

  // The composition's case: three of the part become its next row.
  camp::PartComposeCase* showCase = compose._composeCase;
  if (!Click(compose._showCaseBtn, "the compose panel's show-case button")) co_return false;
  if (!co_await WaitUntil(
          [&] {
            return showCase && showCase->Visible() && showCase->_hasEvent && showCase->_item1 &&
                   showCase->_item1->shownId == target.AccessoryID && showCase->_item4 && showCase->_item4->shownId == next &&
                   PageOf(compose._showCase) == 1;
          },
          "the compose case with the part and its next row"))
    co_return false;
  const std::int32_t caseAfter = showCase->_item4->shownId;
  // A finger down beside the case (on the panel's worn part) hides it; the case ignores a touch in
  // the frame it started listening, so the finger comes a frame later.
  co_await platform::Yield();
  std::shared_ptr<platform::GObject> beside = compose._wearItem ? compose._wearItem->weak_from_this().lock() : nullptr;
  platform::Stage::Inst().Touch(beside);
  if (!co_await WaitUntil([&] { return !showCase->Visible() && PageOf(compose._showCase) == 0; }, "the compose case to hide"))
    co_return false;
  core::Log::Info("[Demo] the compose case showed row " + std::to_string(target.AccessoryID) + " becoming row " +
                  std::to_string(caseAfter) + " and hid at a touch beside it");

  // The panel's link previews the next row.
  const std::vector<std::string> links = compose._preView ? compose._preView->Links() : std::vector<std::string>{};
  const bool linked = !links.empty() && compose._preView->ClickLink(links.front());
  core::Log::Info("[Demo] tap the compose panel's preview link" + std::string(linked ? "" : " (not taken)"));
  if (!linked) co_return false;
  std::shared_ptr<camp::PartInheritResultDialog> preview;
  if (!co_await WaitUntil(
          [&] {
            preview = Visible<camp::PartInheritResultDialog>("PartInheritResultDialog");
            return preview && PageOf(preview->_page) == 1 && preview->_itemAfter && preview->_itemAfter->shownId == next;
          },
          "the preview of the part's next row"))
    co_return false;
  const std::int32_t previewed = preview->_itemAfter->shownId;
  // The preview's own mask comes up a frame after the preview shows.
  co_await platform::Yield();
  co_await platform::Yield();
  if (!detail_DemoScript::TapMaskUnder(*preview, "the preview")) co_return false;
  preview.reset();
  if (!co_await WaitUntil([] { return Gone("PartInheritResultDialog"); }, "the preview to close")) co_return false;

  // The first material slot: the choice offers the part's unworn twins; the first is chosen.
  if (!Click(compose._click1, "the compose panel's first material slot")) co_return false;
  std::shared_ptr<camp::PartItemChooseDialog> choice;
  if (!co_await WaitUntil(
          [&] {
            choice = Visible<camp::PartItemChooseDialog>("PartItemChooseDialog");
            return choice && choice->_list && choice->_list->NumChildren() > 0 && !choice->_offered.empty();
          },
          "the material choice with the part's twins"))
    co_return false;
  const std::size_t offered = choice->_offered.size();
  const std::string picked = choice->_offered.front().AccessoryUid;
  auto* first = choice->_list->GetChildAt(0)->AsCom();
  if (!Click(first ? first->GetChild("selectBtn") : nullptr, "the material choice's first twin")) co_return false;
  if (!Click(choice->_btnStrong, "the material choice's OK")) co_return false;
  choice.reset();
  if (!co_await WaitUntil(
          [&] {
            return Gone("PartItemChooseDialog") && compose._chooseInfo1 && compose._chooseInfo1->AccessoryUid == picked &&
                   compose._chooseItem1 && compose._chooseItem1->Visible() && compose._chooseItem1->shownId == target.AccessoryID;
          },
          "the chosen twin in the first material slot"))
    co_return false;
  core::Log::Info("[Demo] reach: camp part's compose panel: the case showed row " + std::to_string(target.AccessoryID) +
                  " becoming row " + std::to_string(caseAfter) + ", the preview link showed row " + std::to_string(previewed) +
                  ", the first material slot took twin " + picked + " of " + std::to_string(offered) + " offered");
  co_return true;
}

// On the part tab with a slot chosen: the first unworn part the list offers for that slot is
// tapped, which opens its detail (with its wear button), closed again.
platform::Task<bool> DemoScript::LookAtPartCandidate(camp::SlgPart& tab) {
  using namespace detail_DemoScriptCampParts;
  platform::GObject* first = tab._partList && !tab._candidates.empty() ? tab._partList->GetChildAt(0) : nullptr;
  const std::string uid = tab._candidates.empty() ? std::string() : tab._candidates.front().AccessoryUid;
  if (!detail_DemoScript::TapControl(first, "the part tab's first offered part")) co_return false;
  std::shared_ptr<camp::PartDetailDialog> detail;
  const auto shown = [&detail] {
    detail = Visible<camp::PartDetailDialog>("PartDetailDialog");
    return detail && detail->_curchoosePart;
  };
  if (!co_await WaitUntil(shown, "the offered part's detail")) co_return false;
  detail->Close();
  detail.reset();
  if (!co_await WaitUntil([] { return Gone("PartDetailDialog"); }, "the offered part's detail to close")) co_return false;
  core::Log::Info("[Demo] the part tab offered " + std::to_string(tab._candidates.size()) +
                  " unworn parts for the chosen slot; " + "the first, " + uid + ", showed its detail");
  co_return true;
}

}  // namespace client
