/*
 * Shows a gem that is on offer and not yet owned. SetInfo combines the gem's configured row with
 * the rolled values of the item into a record the panel owns, then hands a wrapper over that
 * record to the base tips panel. The same wrapper later feeds the star-bonus preview.
 */
#include "gear/gems/ui/GemShopDetailDialog.h"

#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "config/ItemTable.h"
#include "data/TableHelper.h"
#include "gear/gems/GemHelper.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"

namespace gear {

void UnitGemShopDetialTips::DescribeFields(ui::BindFieldList& f) {
  GemBaseTipsDialog::DescribeFields(f);
  f.Controller("_state3", _state3);
}

void UnitGemShopDetialTips::ConstructFromXML() { GemBaseTipsDialog::ConstructFromXML(); }

void UnitGemShopDetialTips::SetInfo(const GemWrapInfo& gem, const config::Item& item) {
  // Inborn gem items take page 1 and plain gem items page 0; any other type gives -1, which leaves
  // the page unchanged.
  const int page = item.Type == pbproto::ItemType::ItemGemstoneInborn ? 1 : item.Type == pbproto::ItemType::ItemGemstone ? 0 : -1;
  if (_state3 && page >= 0 && page < _state3->PageCount()) _state3->SetSelectedIndex(page);
  // A configured gem stands on a blank record: give it one of its own with the rolled values.
  record_ = std::make_shared<pbproto::GemstoneInfo>(gem.Info());
  record_->GemstoneID = gem.ID();
  record_->GradeQuality = item.Value3;
  record_->InitAttrIndex = item.Value2;
  // The wrapper is built on a raw pointer, so `record_` has to live as long as the wrapper is in
  // use.
  GemWrapInfo shown(record_.get(), gem.OwnerUID());
  shown.SetConfig(gem.Config());
  curGemWrapInfo = shown;
  Assign(shown, 0, true);
}

void UnitGemShopDetialTips::Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool) {
  GemBaseTipsDialog::Assign(gemWrapInfo, slotChooseIndex, false);
}

void UnitGemShopDetialTips::OnBtnTipsClicked() {
  // The dialog opens later, and a further SetInfo may replace `record_` before then; the captured
  // `held` keeps the record behind `gem` alive for the callback.
  hero::OpenDialogByName("GemAllActivatePreviewDialog", [gem = curGemWrapInfo, held = record_](ui::UIDialog& dialog) {
    if (auto* preview = dynamic_cast<GemAllActivatePreviewDialog*>(&dialog)) preview->Assign(gem);
  }).Forget();
}

void GemShopDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "UnitGemShopDetialTips");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> GemShopDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::GemstoneTable, config::GemstoneLevelTable>();
  co_return true;
}

void GemShopDetailDialog::SetInfo(const GemWrapInfo& gemWrapInfo, const config::Item& item) {
  if (_widget) _widget->SetInfo(gemWrapInfo, item);
}

}  // namespace gear
