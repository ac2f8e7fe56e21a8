/*
 * Shows one gem's tips with buttons that put it on, take it off, reset it or preview its star
 * bonus, and fills the two preview lists. Controls are bound and handlers attached once; each
 * Assign then stores the gem and redraws from that stored state. The renderers and button handlers
 * read the members when they run, so a new gem has to go through Assign. The put-on and take-off
 * requests combine the stored gem, slot and hero uid.
 */
#include "gear/gems/ui/GemBaseTipsDialog.h"

#include <memory>

#include "config/GemstoneTable.h"
#include "core/GameAgent.h"
#include "data/params/StarUpSpcBgLevel.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemDialog.h"
#include "gear/gems/ui/GemTipCells.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/UnitStarQuality.h"
#include "net/messages/gemstone.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace gear {

namespace detail_GemBaseTipsDialog {

// An index outside the controller's pages leaves the page as it is, so callers can pass a computed
// index unchecked.
void Select(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}

// Checks visibility first, because the panel can also sit in a dialog other than GemAddDialog.
void CloseAddDialog() {
  if (ui::UIHelper::IsDialogVisible("GemAddDialog")) ui::UIHelper::CloseDialog("GemAddDialog");
}

template <class T>
void RegisterAt(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

}  // namespace detail_GemBaseTipsDialog

// The list renderers dynamic_cast their rows to the registered classes and skip rows of another
// type, so this has to run before the lists build their items.
void RegisterGemTipWidgets() {
  using detail_GemBaseTipsDialog::RegisterAt;
  RegisterGemTipCells();
  RegisterAt<GemBaseTipsDialog>("ui://Gem/GemBaseTipsDialog");
  RegisterAt<GemActivatePreviewItem1>("ui://Gem/GemActivatePreviewItem1");
  RegisterAt<GemActivatePreviewItem2>("ui://Gem/GemActivatePreviewItem2");
}

// ---- GemBaseTipsDialog ----

void GemBaseTipsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_exchangeBtn", _exchangeBtn, "GButton");
  f.Control("_btnTips", _btnTips, "GButton");
  f.Control("_resetBtn", _resetBtn, "GButton");
  f.Control("_unLoadBtn", _unLoadBtn, "GButton");
  f.Control("_item", _item, "UnitGemStone");
  f.Control("_showDesc", _showDesc, "UnitGemStat");
  f.Control("_stageProp", _stageProp, "UnitGemAttrStats");
  f.Control("_itemName", _itemName, "GTextField");
  f.Controller("_rank", _rank);
  f.Controller("_state2", _state2);
  f.Controller("_page", _page);
  f.Control("_baseAttrList", _baseAttrList, "GList");
}

void GemBaseTipsDialog::ConstructFromXML() {
  // Binding comes first: the handlers below are attached to the bound pointers, and a control that
  // was not found stays null and is passed over.
  ui::UIControlBinding::BindFields(this, this);
  if (_exchangeBtn) _exchangeBtn->OnClick().Add([this](auto&) { OnExchangeBtnClicked(); });
  if (_btnTips) _btnTips->OnClick().Add([this](auto&) { OnBtnTipsClicked(); });
  if (_resetBtn) _resetBtn->OnClick().Add([this](auto&) { OnResetClicked(); });
  if (_unLoadBtn) _unLoadBtn->OnClick().Add([this](auto&) { OnUnloadClicked(); });
  if (_baseAttrList) {
    // Reads attrDatas when a row is drawn, not when the renderer is set, so the vector must be
    // replaced before the row count changes.
    _baseAttrList->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* row = dynamic_cast<UnitGemAttrStats*>(obj);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= attrDatas.size()) return;
      row->SetAttr(attrDatas[static_cast<std::size_t>(index)], 0);
    });
  }
}

// The chosen hero's uid and the star bonus text are updated when withOutHeroDesc is true. When it
// is false both keep their earlier values, and heroUID is what put-on and take-off send.
void GemBaseTipsDialog::Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool withOutHeroDesc) {
  using detail_GemBaseTipsDialog::Select;
  // The panel keeps a copy of the record: it stays open across pushes that move the node's records.
  std::shared_ptr<const pbproto::GemstoneInfo> record =
      gemWrapInfo.HasRecord() ? std::make_shared<const pbproto::GemstoneInfo>(gemWrapInfo.Info()) : nullptr;
  // Passing OwnerUID() on keeps the hero the gem is shown for, which can differ from the record's
  // Owner.
  wrapInfo = record ? GemWrapInfo(record.get(), gemWrapInfo.OwnerUID()) : gemWrapInfo;
  // Moved only after the wrap above has read the pointer; moving it earlier would pass null and
  // lose the record.
  heldRecord_ = std::move(record);
  slotIndex = slotChooseIndex;
  if (withOutHeroDesc) {
    const auto& chosen = GemHelper::GetCurChooseHeroWrapInfo();
    // With no chosen hero the uid is cleared, so one left from an earlier gem is not reused.
    heroUID = chosen ? chosen->UID() : std::string();
    if (_showDesc) _showDesc->SetDesc(wrapInfo);
  }
  const config::Gemstone* row = wrapInfo.Config();
  if (row && row->Quality <= 2 && _state2 && _state2->PageCount() == 2) _state2->SetSelectedIndex(1);
  // No attribute data becomes an empty vector, which brings the list down to zero rows instead of
  // keeping the previous gem's.
  attrDatas = GemHelper::GetAttrDataList(wrapInfo, 0).value_or(std::vector<player::AttriAdd>{});
  if (_baseAttrList) _baseAttrList->SetNumItems(static_cast<int>(attrDatas.size()));
  if (_item) _item->SetInfo(wrapInfo, false);
  if (_itemName) _itemName->SetText(wrapInfo.Name().value_or(""));
  // Quality counts from 1 and pages from 0: quality 3 selects page 2. A gem without a row has
  // quality 0, giving -1, which Select ignores.
  Select(_rank, wrapInfo.Quality() - 1);
  if (_stageProp) {
    if (auto stage = GemHelper::GetStagAttrDataList(wrapInfo, -1)) _stageProp->SetAttr(*stage, wrapInfo.Info().GradeQuality);
  }
}

// GemDialog passes false for a gem already in a slot, so the panel then offers take-off and reset.
void GemBaseTipsDialog::SetOnOrOff(bool isOn) { detail_GemBaseTipsDialog::Select(_page, isOn ? 0 : 1); }

void GemBaseTipsDialog::SetButtonState(bool showBtn) { detail_GemBaseTipsDialog::Select(_page, showBtn ? 0 : 2); }

void GemBaseTipsDialog::OnExchangeBtnClicked() {
  // Slots count from 1, so 0 means that no slot was picked and there is nowhere to put the gem.
  if (slotIndex < 1) {
    ui::UIHelper::ShowTipWithKey("SelectGemFirst");
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  GemHelper::RequestGemStonePutOn(*agent, heroUID, GemHelper::GetGemstoneActionInfo(wrapInfo, slotIndex));
  detail_GemBaseTipsDialog::CloseAddDialog();
}

void GemBaseTipsDialog::OnBtnTipsClicked() {
  // The gem is captured by value because the dialog may open after this panel has been given
  // another gem.
  hero::OpenDialogByName("GemActivatePreviewDialog", [gem = wrapInfo](ui::UIDialog& dialog) {
    if (auto* preview = dynamic_cast<GemActivatePreviewDialog*>(&dialog)) preview->Assign(gem);
  }).Forget();
}

void GemBaseTipsDialog::OnResetClicked() {
  // A configured gem has no uid, so there is nothing a reset request could name.
  if (wrapInfo.UID().empty()) return;
  const pbproto::GemstoneInfo& record = wrapInfo.Info();
  // Either value is enough: level 0 with 30 exp still sends the request, while 0 and 0 only shows
  // the tip.
  if (record.Level > 0 || record.Exp > 0) {
    if (core::GameAgent* agent = core::GameAgent::Default()) GemHelper::RequestGemstoneRest(*agent, wrapInfo.UID());
    detail_GemBaseTipsDialog::CloseAddDialog();
    return;
  }
  ui::UIHelper::ShowTipWithKey("GemNoExpReturn");
}

void GemBaseTipsDialog::OnUnloadClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // The screen drops its worn gem before the request goes out. The next update then has no earlier
  // gem to compare, so CheckLevelUp() stays quiet.
  if (auto screen = ui::UIHelper::GetDialog<GemDialog>()) screen->ResetWearGemWrapInfo(true);
  GemHelper::RequestGemStoneTakeOff(*agent, heroUID, GemHelper::GetGemstoneActionInfo(wrapInfo, slotIndex));
  detail_GemBaseTipsDialog::CloseAddDialog();
}

// ---- GemAddDialog ----

void GemAddDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GemBaseTipsDialog");
  UIDialog::DescribeFields(f);
}

// The three setters only pass on to the hosted panel and do nothing when it was not bound.
void GemAddDialog::Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool withOutHeroDesc) {
  if (_widget) _widget->Assign(gemWrapInfo, slotChooseIndex, withOutHeroDesc);
}

void GemAddDialog::SetOnOrOff(bool isOn) {
  if (_widget) _widget->SetOnOrOff(isOn);
}

void GemAddDialog::SetButtonState(bool showBtn) {
  if (_widget) _widget->SetButtonState(showBtn);
}

// ---- Previews ----

void GemActivatePreviewItem1::DescribeFields(ui::BindFieldList& f) {
  f.Control("_star", _star, "UnitStarQuality");
  f.Control("_name2", _name2, "GTextField");
  f.Controller("state", state);
}

void GemActivatePreviewItem2::DescribeFields(ui::BindFieldList& f) {
  f.Control("_star", _star, "UnitStarQuality");
  f.Control("_name2", _name2, "GTextField");
}

void GemActivatePreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_buffList", _buffList, "GList");
  UIDialog::DescribeFields(f);
}

void GemActivatePreviewDialog::InitComponent() {
  if (!_buffList) return;
  _buffList->SetItemRenderer([this](int index, platform::GObject* obj) {
    auto* row = dynamic_cast<GemActivatePreviewItem1*>(obj);
    if (!row || index < 0) return;
    // Rows count from 0 and stars from kFirstStar: row 0 shows star 4 and row 12, the last, star
    // 16.
    const std::int32_t star = index + kFirstStar;
    if (row->_star) row->_star->SetStar(star, 0, config::ClientParameterTable::StarUpSpcBgLevel, 0, 0);
    if (row->_name2) row->_name2->SetText(GemHelper::GetCurChooseHeroStarsAddPropTips(star, gemWrapInfo));
    const auto& chosen = GemHelper::GetCurChooseHeroWrapInfo();
    if (chosen && chosen->Star() == star && row->state && row->state->PageCount() == 2) row->state->SetSelectedIndex(1);
  });
}

void GemActivatePreviewDialog::Assign(const GemWrapInfo& gem) {
  // Stored before the row count is set, because the renderer takes the bonus text from this
  // member.
  gemWrapInfo = gem;
  if (_buffList) _buffList->SetNumItems(kRowCount);
}

void GemAllActivatePreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_buffList2", _buffList2, "GList");
  UIDialog::DescribeFields(f);
}

void GemAllActivatePreviewDialog::InitComponent() {
  if (!_buffList2) return;
  // Uses the same star range as GemActivatePreviewDialog, so changing kFirstStar or kRowCount
  // there alters both lists. These rows have no state controller, so no star is marked.
  _buffList2->SetItemRenderer([this](int index, platform::GObject* obj) {
    auto* row = dynamic_cast<GemActivatePreviewItem2*>(obj);
    if (!row || index < 0) return;
    const std::int32_t star = index + GemActivatePreviewDialog::kFirstStar;
    if (row->_star) row->_star->SetStar(star, 0, config::ClientParameterTable::StarUpSpcBgLevel, 0, 0);
    if (row->_name2) row->_name2->SetText(GemHelper::GetCurChooseHeroStarsAddNotSurePropTips(star, gemWrapInfo));
  });
}

void GemAllActivatePreviewDialog::Assign(const GemWrapInfo& gem) {
  gemWrapInfo = gem;
  if (_buffList2) _buffList2->SetNumItems(GemActivatePreviewDialog::kRowCount);
}

}  // namespace gear
