/*
 * Shows gem details in three settings: for a gem in a slot, for one in the bag, and for two gems
 * side by side before an exchange. Each dialog passes its gem to a tips panel, which adds its own
 * buttons and owner text to the shared base panel. Two heroes matter throughout: the wrapper's
 * OwnerUID and the Owner stored in the gem's record; when they differ, the gem counts as borrowed.
 * The hero chosen in GemHelper is state shared with other gem screens, and the altar dialog
 * changes it.
 */
#include "gear/gems/ui/GemTipDialogs.h"

#include <memory>

#include "battle/units/HeroHelper.h"
#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/GearGems.h"
#include "gear/gems/GemHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "item/SystemJumpHelper.h"
#include "login/HomeTabHelper.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace gear {

namespace detail_GemTipDialogs {

// Ignores a missing controller and an index it has no page for.
void Select(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}

// Gives no hero without an agent, for an empty uid or for a uid the player does not own. The
// hero's record is copied into a shared pointer, so the result stays valid when the node's record
// is replaced.
std::optional<hero::HeroWrapInfo> OwnedHero(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::HeroInfo* info = agent && !uid.empty() ? hero::HomeHeroHelper::GetHeroInfo(*agent, uid) : nullptr;
  if (!info) return std::nullopt;
  return hero::HeroWrapInfo(std::make_shared<const pbproto::HeroInfo>(*info));
}

// The hero page of the home tabs, as the home tab bar opens it.
void OpenHeroHomeTab() {
  // The tab is set before the dialog opens, so that it opens on the hero page.
  login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::Hero);
  login::HomeTabHelper::OpenDialog();
}

}  // namespace detail_GemTipDialogs

// With Owner "a" and a wrapper for hero "b" the gem is borrowed; with both "a", or with no Owner
// at all, it is not.
bool IsBorrowedGem(const GemWrapInfo& gem) {
  const std::string& owner = gem.Info().Owner;
  return !owner.empty() && owner != gem.OwnerUID();
}

// An owner who is not one of the player's heroes gives an empty text, which clears the label when
// it is set.
std::string GemOwnerText(const std::string& ownerUid) {
  const auto owner = detail_GemTipDialogs::OwnedHero(ownerUid);
  if (!owner) return {};
  return player::UITextHelper::GetStr("GemAltarOwnerDesc", owner->Name());
}

void RegisterGemTipDialogWidgets() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemAltarDetialTips",
                                                     [] { return std::make_shared<UnitGemAltarDetialTips>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemBagDetialTips",
                                                     [] { return std::make_shared<UnitGemBagDetialTips>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemChangeTips",
                                                     [] { return std::make_shared<UnitGemChangeTips>(); });
}

// ---- Altar ----

void UnitGemAltarDetialTips::DescribeFields(ui::BindFieldList& f) {
  GemBaseTipsDialog::DescribeFields(f);
  f.Control("_goBtn", _goBtn, "GButton");
  f.Control("_owner", _owner, "GTextField");
}

void UnitGemAltarDetialTips::ConstructFromXML() {
  GemBaseTipsDialog::ConstructFromXML();
  if (_goBtn) {
    // Added once at construction, but it reads `uId` at the time of the tap, so it follows later
    // SetHeroInfo calls. An empty `uId` makes the tap do nothing.
    _goBtn->OnClick().Add([this](auto&) {
      if (uId.empty()) return;
      battle::HeroHelper::JumpToHeroUpgradeDialog(uId);
      // The hero screen is requested first, then the altar dialog closes if it is showing.
      if (ui::UIHelper::IsDialogVisible("GemAltarDialog")) ui::UIHelper::CloseDialog("GemAltarDialog");
    });
  }
}

void UnitGemAltarDetialTips::Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool withOutHeroDesc) {
  GemBaseTipsDialog::Assign(gemWrapInfo, slotChooseIndex, withOutHeroDesc);
}

void UnitGemAltarDetialTips::OnExchangeBtnClicked() { detail_GemTipDialogs::OpenHeroHomeTab(); }

void UnitGemAltarDetialTips::SetHeroInfo(const std::string& ownerUid) {
  // Another player's gem (a viewed hero's) has an owner of that player's: no hero of the player's
  // to name or to go to.
  hasHero = detail_GemTipDialogs::OwnedHero(ownerUid).has_value();
  // Emptying the uid is what turns the go button's handler off for a hero the player does not own.
  uId = hasHero ? ownerUid : std::string();
  if (_owner) _owner->SetText(GemOwnerText(ownerUid));
}

void GemAltarDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "UnitGemAltarDetialTips");
  UIDialog::DescribeFields(f);
}

void GemAltarDialog::Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool withOutHeroDesc) {
  // Comes before the panel is filled, because hero-dependent gem texts read the chosen hero. If
  // the wrapper's hero is not owned, the earlier choice stays. The choice also outlasts this
  // dialog.
  if (auto shownFor = detail_GemTipDialogs::OwnedHero(gemWrapInfo.OwnerUID())) GemHelper::SetCurChooseHeroWrapInfo(*shownFor);
  if (!_widget) return;
  // Passes the record's Owner, not the OwnerUID used above: the label and the go button concern
  // the gem's real owner.
  _widget->SetHeroInfo(gemWrapInfo.Info().Owner);
  _widget->Assign(gemWrapInfo, slotChooseIndex, withOutHeroDesc);
}

// Looks the gem up in the default agent's data. An unknown uid is logged and the panel is left
// unfilled, though the dialog itself stays open.
void GemAltarDialog::Assign(const std::string& stoneUid, std::int32_t slotChooseIndex, bool withOutHeroDesc) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::GemstoneInfo* record = agent ? GemHelper::GetInfo(*agent, stoneUid) : nullptr;
  if (!record) {
    core::Log::Error("[GemAltarDialog] no gem " + stoneUid);
    return;
  }
  Assign(GemWrapInfo(record, std::nullopt), slotChooseIndex, withOutHeroDesc);
}

// Takes the record directly without a lookup by uid, so the gem need not be in the player's own
// data, as with a viewed hero's gem.
void GemAltarDialog::AssignRecord(const pbproto::GemstoneInfo& gem, std::int32_t slotChooseIndex, bool withOutHeroDesc) {
  Assign(GemWrapInfo(&gem, std::nullopt), slotChooseIndex, withOutHeroDesc);
}

// ---- Bag ----

void UnitGemBagDetialTips::ConstructFromXML() { GemBaseTipsDialog::ConstructFromXML(); }

void UnitGemBagDetialTips::Assign(const GemWrapInfo& gemWrapInfo, std::int32_t slotChooseIndex, bool) {
  GemBaseTipsDialog::Assign(gemWrapInfo, slotChooseIndex, false);
  // Taken after the base Assign, so the preview opened from the tips button gets the gem as the
  // base panel holds it.
  bagWrapInfo = wrapInfo;
}

void UnitGemBagDetialTips::OnExchangeBtnClicked() { detail_GemTipDialogs::OpenHeroHomeTab(); }

void UnitGemBagDetialTips::OnBtnTipsClicked() {
  // The preview opens later; capturing the held record with the wrapper keeps the gem's data alive
  // until the callback has run.
  hero::OpenDialogByName("GemAllActivatePreviewDialog", [gem = bagWrapInfo, held = HeldRecord()](ui::UIDialog& dialog) {
    if (auto* preview = dynamic_cast<GemAllActivatePreviewDialog*>(&dialog)) preview->Assign(gem);
  }).Forget();
}

void GemBagDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "UnitGemBagDetialTips");
  UIDialog::DescribeFields(f);
}

// Loads the gem and level tables before reporting ready, since the bag tip shows values from both.
platform::Task<bool> GemBagDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::GemstoneTable, config::GemstoneLevelTable>();
  co_return true;
}

void GemBagDetailDialog::Assign(const GemWrapInfo& gemWrapInfo) {
  if (_widget) _widget->Assign(gemWrapInfo, 0, true);
}

// ---- Exchange ----

void UnitGemChangeTips::DescribeFields(ui::BindFieldList& f) {
  GemBaseTipsDialog::DescribeFields(f);
  f.Controller("_state3", _state3);
  f.Controller("_isAltar", _isAltar);
  f.Control("_owner", _owner, "GTextField");
}

void UnitGemChangeTips::ConstructFromXML() { GemBaseTipsDialog::ConstructFromXML(); }

// The left panel is the worn gem, the right one the candidate. Left selects page 1 of `_state3`
// and page 0 of `_page`, right the reverse.
void UnitGemChangeTips::SetInfo(const GemWrapInfo& gemWrapInfo, bool isLeft, std::int32_t slot) {
  detail_GemTipDialogs::Select(_state3, isLeft ? 1 : 0);
  detail_GemTipDialogs::Select(_page, isLeft ? 0 : 1);
  const bool borrowed = IsBorrowedGem(gemWrapInfo);
  detail_GemTipDialogs::Select(_isAltar, borrowed ? 1 : 0);
  // The owner label is written for a borrowed gem only; otherwise its text is left alone and
  // `_isAltar` goes to page 0.
  if (borrowed && _owner) _owner->SetText(GemOwnerText(gemWrapInfo.Info().Owner));
  Assign(gemWrapInfo, slot, true);
  // Only the candidate's panel offers the exchange button.
  if (_exchangeBtn) _exchangeBtn->SetVisible(!isLeft);
}

// The base class carries out the exchange first, then the comparison closes, as the two gems shown
// no longer match the slot.
void UnitGemChangeTips::OnExchangeBtnClicked() {
  GemBaseTipsDialog::OnExchangeBtnClicked();
  ui::UIHelper::CloseDialog("GemChangeTipsDialog");
}

void GemChangeTipsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_left", _left, "UnitGemChangeTips");
  f.Control("_right", _right, "UnitGemChangeTips");
  UIDialog::DescribeFields(f);
}

void GemChangeTipsDialog::Assign(const GemWrapInfo& leftGemwrapInfo, const GemWrapInfo& rightGemwrapInfo,
                                 std::int32_t slotIndex) {
  if (_left) _left->SetInfo(leftGemwrapInfo, true, slotIndex);
  if (_right) _right->SetInfo(rightGemwrapInfo, false, slotIndex);
  // Only the worn gem decides this; a borrowed candidate on the right does not change the button.
  isAltar = IsBorrowedGem(leftGemwrapInfo);
  platform::GButton* exchange = _right ? _right->_exchangeBtn : nullptr;
  if (!exchange) return;
  // The title is written on each Assign, so the button names the action that fits the gem now
  // worn.
  exchange->SetTitle(player::UITextHelper::GetStr(isAltar ? "InviteGo" : "Replace"));
  if (!isAltar) return;
  // The worn gem is borrowed: the candidate cannot replace it here, the button goes to the
  // real owner's hero page instead.
  exchange->OnClick().Clear();
  // The old handlers were cleared first, otherwise the tap would also start an exchange. The
  // owner's uid is captured by value because the wrapper is only a reference parameter, and the
  // hero is looked up at the time of the tap, so a changed seat is taken into account.
  exchange->OnClick().Add([owner = leftGemwrapInfo.Info().Owner](auto&) {
    core::GameAgent* agent = core::GameAgent::Default();
    const pbproto::HeroInfo* info = agent ? hero::HomeHeroHelper::GetHeroInfo(*agent, owner) : nullptr;
    // Also covers a missing agent, so the dereference of `agent` below is reached only with a
    // valid one.
    if (!info) {
      core::Log::Error("[GemChangeTipsDialog] the worn gem's owner " + owner + " is no owned hero");
      return;
    }
    // A seat at the int's ends holds the jump id there: no jump row, nothing opens.
    const std::int32_t jump = core::ServerNumber::HeldSum(config::ClientParameterTable::HeroSlotJumpStar,
                                                          core::ServerNumber::HeldDifference(info->Seat, 1));
    // Seats count from 1: seat 1 jumps to HeroSlotJumpStar itself, seat 3 to that id plus 2. The
    // jump runs on its own and its result is not awaited.
    item::SystemJumpHelper::Jump(*agent, jump).Forget();
  });
}

}  // namespace gear
