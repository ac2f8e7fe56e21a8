// The bag's actions on its selected entry and its one-key lists.
#include <algorithm>
#include <set>

#include "camp/base/SLBBuffHelper.h"
#include "camp/base/TimeViewHelper.h"
#include "camp/parts/PartDetailDialog.h"
#include "clan/ClanBattleHelper.h"
#include "commerce/BagDialog.h"
#include "commerce/OnekeyItemDialog.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/Commerce.h"
#include "gear/equipment/ui/EquipDetailDialog.h"
#include "gear/equipment/ui/EquipTabWidget.h"
#include "gear/gems/GemData.h"
#include "gear/gems/GemWrapInfo.h"
#include "gear/gems/ui/GemTipDialogs.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemServices.h"
#include "item/ItemSourceDialog.h"
#include "item/ItemUseDialog.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/accessory.pb.h"
#include "net/messages/equip.pb.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/item.pb.h"
#include "player/UITextHelper.h"
#include "ui/LiveDialog.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgData.h"

namespace commerce {

namespace detail_BagDialogActions {

// May be null, so callers check it before use. Late callbacks call this again when they run and do
// not hold a pointer from the time of the tap.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Two caps on a one-key use: the boxes of all entries together, and the number of entries.
// SetOneKeyItem stops at whichever is reached first.
constexpr std::int64_t kOneKeyUseTotal = 1000;
constexpr std::size_t kOneKeyUseEntries = 10;

// Ids in the OneKeyBagFilterUse parameter stay out of both one-key lists, the use list and the
// compose list alike.
bool Filtered(std::int32_t id) {
  const auto& filter = config::ClientParameterTable::OneKeyBagFilterUse;
  return std::find(filter.begin(), filter.end(), id) != filter.end();
}

std::int32_t Sub(const config::Item& row) { return static_cast<std::int32_t>(row.SubType); }

// Opens a dialog of another feature by row name and fills it once it is there.
platform::Task<> OpenAndFill(std::string name, std::function<void(ui::UIDialog&)> fill) {
  // Both parameters are taken by value, so they live in the coroutine's frame across the await;
  // callers drop the task with Forget, and their own temporaries are gone by the time the dialog
  // is there. A null dialog skips the fill.
  auto dialog = co_await ui::UIHelper::OpenDialog<ui::UIDialog>(name);
  if (dialog && fill) fill(*dialog);
}

template <class T>
platform::Task<> OpenTyped(std::function<void(T&)> fill) {
  auto dialog = co_await ui::UIHelper::OpenDialog<T>();
  if (dialog && fill) fill(*dialog);
}

// A copy of the entry with another count.
item::ItemWrapInfo WithNum(const item::ItemWrapInfo& entry, std::int64_t num) {
  item::ItemWrapInfo copy = entry;
  copy.SetNum(num);
  return copy;
}

}  // namespace detail_BagDialogActions

// Chooses between a jump and a use. A row with a nonzero SysJump ends here even when it also has
// an open type; the rest goes to UseItem, and a false from it becomes the cannot-use tip. With an
// empty selection row is null, the jump is passed over and UseItem returns false, so the tip shows
// then too.
void BagDialog::OnUseBtnClicked() {
  const item::ItemWrapInfo entry = SelectInfo();
  const config::Item* row = entry.IsEmpty() ? nullptr : entry.ItemConfig();
  core::GameAgentBase* agent = detail_BagDialogActions::Agent();
  if (row && row->SysJump != 0 && agent) {
    item::SystemJumpHelper::Jump(*agent, row->SysJump).Forget();
    return;
  }
  if (!UseItem()) ui::UIHelper::ShowTipWithKey("ItemCannotUse");
}

// True means that the open type was handled, even if that just opened a dialog, asked a question
// or showed a tip; it does not mean that a request went out. False means an empty selection, no
// config row, no agent, an equip entry without its record, or an open type the switch does not
// list.
bool BagDialog::UseItem() {
  using namespace detail_BagDialogActions;
  const item::ItemWrapInfo entry = SelectInfo();
  if (entry.IsEmpty()) return false;
  const config::Item* row = entry.ItemConfig();
  core::GameAgentBase* agent = Agent();
  if (!row || !agent) return false;
  const std::int32_t id = row->ID;
  switch (static_cast<std::int32_t>(row->OpenType)) {
    case 1:  // Item
    case 3:  // Compose
      OpenUseItemDialog();
      return true;
    case 2:  // Equip
      if (!entry.GetInfo<pbproto::EquipInfo>()) return false;
      OpenForgeDialog(entry.UID());
      return true;
    case 5:  // RegionRedPacket
      // Outside the time window the tap still counts as handled: the player gets the specific tip,
      // and returning true keeps OnUseBtnClicked from adding the general one.
      if (item::ItemServices::Get().RegionRedPacketInTime()) {
        OpenRegionRedPacketDialog(id);
      } else {
        ui::UIHelper::ShowTipWithKey("RegionRedPacketNotInTimeTip");
      }
      return true;
    case 6:  // NewYearRedPacket
      OpenNewYearRedPacketDialog(id);
      return true;
    case 7: {  // ImmediateUse
      // The subtype is passed twice to BuffItemUseHandler: once as the buff to look up, once as
      // the kind that picks the wording.
      const std::int32_t sub = Sub(*row);
      // A shield used while the camp is already invincible asks first. Its OK goes on to
      // BuffItemUseHandler, which asks a second time if SLBBuffHelper reports that buff in effect.
      if (sub == static_cast<std::int32_t>(pbproto::ItemSubType::ItemSubSlgInvincible) &&
          agent->Get<worldmap::SlgData>().IsSelfCampInvincible()) {
        // The question can outlive the bag: its OK reads the selection of a live bag only.
        CheckSlgInvincible([weak = std::weak_ptr<ui::UIDialog>(weak_from_this()), sub] {
          if (auto self = ui::LiveDialog<BagDialog>(weak)) self->BuffItemUseHandler(self->SelectInfo().UID(), sub, sub);
        });
      } else {
        BuffItemUseHandler(entry.UID(), sub, sub);
      }
      return true;
    }
    case 8:  // TipsUse
      // With SkipTip true the item goes to ClickGetItem at once; otherwise the box asks first,
      // with the row's Desc as its text, and ClickGetItem waits for OK.
      if (item::ItemHelper::SkipTip(*agent)) {
        item::ItemHelper::ClickGetItem(*agent, entry.UID(), id, 1, -1);
      } else {
        ui::UIHelper::ShowNoticeDialog(
            player::UITextHelper::GetStr("GlacierGroupConfirmTitle"), row->Desc, false,
            // The box can outlive the bag: its OK uses the selection of a live bag only.
            [weak = std::weak_ptr<ui::UIDialog>(weak_from_this()), id] {
              auto self = ui::LiveDialog<BagDialog>(weak);
              core::GameAgentBase* a = Agent();
              if (self && a) item::ItemHelper::ClickGetItem(*a, self->SelectInfo().UID(), id, 1, -1);
            },
            {},
            [](bool on) {
              if (core::GameAgentBase* a = Agent()) item::ItemHelper::SetSelect(*a, on);
            })
            .Forget();
      }
      return true;
    default:
      return false;
  }
}

void BagDialog::CheckSlgInvincible(std::function<void()> callback) {
  core::GameAgentBase* agent = detail_BagDialogActions::Agent();
  // Without an agent the time left counts as 0. The value is in seconds and is turned into ticks
  // for the formatter below: 90 seconds go in as 90 * TicksPerSecond.
  const std::int64_t left = agent ? agent->Get<worldmap::SlgData>().InvincibleRemainTime() : 0;
  const std::string content = player::UITextHelper::GetStr(
      "SlgInvincibleReuse", camp::TimeViewHelper::GetTimeTextSec(left * camp::TimeViewHelper::TicksPerSecond));
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), content, std::move(callback)).Forget();
}

// Sends the use of one item at once when no buff of its kind is in effect; otherwise it asks, and
// OK does the sending. buffType decides whether a buff runs and which expiry time is shown, while
// type picks the text.
void BagDialog::BuffItemUseHandler(const std::string& itemUid, std::int32_t buffType, std::int32_t type) {
  // The confirmation can outlive the bag: its OK sends through a live bag only.
  auto send = [itemUid, weak = std::weak_ptr<ui::UIDialog>(weak_from_this())] {
    if (auto self = ui::LiveDialog<BagDialog>(weak))
      self->SendUse(static_cast<std::int32_t>(pbproto::ItemUseType::ItemUseOpen), {{itemUid, 1}});
  };
  const auto buff = static_cast<pbproto::ItemSubType>(buffType);
  if (!camp::SLBBuffHelper::IsEffect(buff)) {
    send();
    return;
  }
  std::string format;
  if (type == static_cast<std::int32_t>(pbproto::ItemSubType::ItemSubSlgBuffSpeed)) {
    format = player::UITextHelper::GetStr(config::SystemTipID::SpeedItemUseTip);
  } else if (type == static_cast<std::int32_t>(pbproto::ItemSubType::ItemSubSlgBuffCollect)) {
    format = player::UITextHelper::GetStr(config::SystemTipID::CollectItemUseTip);
  }
  const std::string content = core::CompositeFormat::Format(format, camp::SLBBuffHelper::GetExpireTimeWithFormat(buff));
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr(config::SystemTipID::CommonTip), content, send).Forget();
}

// Shared end of the buff uses and both one-key actions: one request with one info per pair. What
// num counts depends on useType: items for ItemUseOpen, compositions for ItemUseCompose. Without
// an agent nothing is sent and the caller is not told.
void BagDialog::SendUse(std::int32_t useType, const std::vector<std::pair<std::string, std::int64_t>>& infos) {
  core::GameAgentBase* agent = detail_BagDialogActions::Agent();
  if (!agent) return;
  pbproto::ItemUseRequest req;
  req.UseType = static_cast<pbproto::ItemUseType>(useType);
  for (const auto& [uid, num] : infos) {
    pbproto::ItemReqInfo& info = req.infoList.emplace_back();
    info.ItemUid = uid;
    info.Num = num;
  }
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

void BagDialog::OpenUseItemDialog() {
  const item::ItemWrapInfo entry = SelectInfo();
  const config::Item* row = entry.ItemConfig();
  // Stays empty except for the contribution-book subtype, so the use dialog gets a callback for
  // that one kind.
  item::ItemUseDialog::GetAction callback;
  if (row &&
      detail_BagDialogActions::Sub(*row) == static_cast<std::int32_t>(pbproto::ItemSubType::ItemSubClanBattleContriBookBuff))
    callback = clan::ClanBattleHelper::OnUseContriBook;
  // The entry is captured by value because the fill runs after an await; by then the selection may
  // have moved or the list may have been rebuilt.
  detail_BagDialogActions::OpenTyped<item::ItemUseDialog>([entry, callback](item::ItemUseDialog& dialog) {
    dialog.Assign(entry.UID(), entry.ID(), entry.Num(), false, callback);
  }).Forget();
}

void BagDialog::OpenForgeDialog(const std::string& equipUID) {
  detail_BagDialogActions::OpenTyped<gear::EquipTabWidget>([equipUID](gear::EquipTabWidget& dialog) {
    dialog.Assign(equipUID);
  }).Forget();
}

void BagDialog::OpenDetailDialog(const std::string& equipUID) {
  detail_BagDialogActions::OpenTyped<gear::EquipDetailDialog>([equipUID](gear::EquipDetailDialog& dialog) {
    dialog.SetBubble(1);
    dialog.Assign(equipUID, false);
  }).Forget();
}

void BagDialog::OpenGemBagDetailDialog(const std::string& gemStoneUid) {
  core::GameAgentBase* agent = detail_BagDialogActions::Agent();
  if (!agent) return;
  const auto& gems = agent->Get<gear::GemData>().infolist;
  auto it = std::find_if(gems.begin(), gems.end(), [&](const pbproto::GemstoneInfo& g) { return g.StoneUid == gemStoneUid; });
  if (it == gems.end()) return;
  // Copied out of the gem list because the fill runs later, when an iterator into infolist could
  // dangle. The lambda holds the shared pointer, so record.get() is valid during the fill.
  const auto record = std::make_shared<const pbproto::GemstoneInfo>(*it);
  detail_BagDialogActions::OpenTyped<gear::GemBagDetailDialog>([record](gear::GemBagDetailDialog& dialog) {
    dialog.Assign(gear::GemWrapInfo(record.get(), std::nullopt));
  }).Forget();
}

void BagDialog::OpenPartBagDetailDialog(const item::ItemWrapInfo& info) {
  // The owned part itself (its record), shown only: not the item tip of its kind.
  const auto part = info.GetInfo<pbproto::AccessoryInfo>();
  if (!part) return;
  // The lambda keeps its own reference to the record, so the pointer is still valid when OnlyShow
  // is called.
  detail_BagDialogActions::OpenTyped<camp::PartDetailDialog>([part](camp::PartDetailDialog& dialog) {
    dialog.OnlyShow(part.get());
  }).Forget();
}

void BagDialog::OpenRegionRedPacketDialog(std::int32_t redPacketId) {
  // Opened by row name and filled through IIdAssignDialog, so the concrete class need not be known
  // here. A dialog without that interface stays open with no id given, and the log records it.
  detail_BagDialogActions::OpenAndFill("RegionSendRedPacketDialog", [redPacketId](ui::UIDialog& dialog) {
    if (auto* box = dynamic_cast<hero::IIdAssignDialog*>(&dialog)) {
      box->Assign(redPacketId);
    } else {
      core::Log::Error("[BagDialog] RegionSendRedPacketDialog takes no red-packet id");
    }
  }).Forget();
}

void BagDialog::OpenNewYearRedPacketDialog(std::int32_t redPacketId) {
  detail_BagDialogActions::OpenAndFill("NewYearSendRedPacketDialog", [redPacketId](ui::UIDialog& dialog) {
    if (auto* box = dynamic_cast<hero::IIdAssignDialog*>(&dialog)) {
      box->Assign(redPacketId);
    } else {
      core::Log::Error("[BagDialog] NewYearSendRedPacketDialog takes no red-packet id");
    }
  }).Forget();
}

void BagDialog::OnGetBtnClicked() { OpenItemSourceDialog(); }

void BagDialog::OpenItemSourceDialog() {
  detail_BagDialogActions::OpenTyped<item::ItemSourceDialog>([this](item::ItemSourceDialog& dialog) {
    dialog.SetInfo(SelectInfo(), std::int64_t{0});
  }).Forget();
}

// Rebuilds the use list from the unfiltered random gift boxes, in the order of _itemWrapInfos.
// Counts of 600 and 700 give 600 and 400: the first is taken whole, then 600 + 700 passes 1000 and
// the second is cut to 1000 - 600.
void BagDialog::SetOneKeyItem() {
  using namespace detail_BagDialogActions;
  _oneKeyItem.clear();
  std::int64_t total = 0;
  for (const item::ItemWrapInfo& entry : _itemWrapInfos) {
    const config::Item* row = entry.ItemConfig();
    if (!row || Sub(*row) != static_cast<std::int32_t>(pbproto::ItemSubType::ItemSubRandomGift) || Filtered(row->ID)) continue;
    if (core::ServerNumber::HeldSum<std::int64_t>(total, entry.Num()) > kOneKeyUseTotal) {
      _oneKeyItem.push_back(WithNum(entry, kOneKeyUseTotal - total));
      break;
    }
    _oneKeyItem.push_back(entry);
    total = core::ServerNumber::HeldSum<std::int64_t>(total, entry.Num());
    // Checked after the push, so the list ends at ten entries, a cut one included. Stopping at
    // exactly 1000 matters as well: a following entry of 5 would otherwise be added with a count
    // of 0.
    if (total >= kOneKeyUseTotal || _oneKeyItem.size() >= kOneKeyUseEntries) break;
  }
}

// Keeps whole compositions and drops the remainder: at 10 a composition, 25 pieces give n = 2 and
// an entry of 20, while 9 give n = 0 and no entry. There is no cap on entries or total. The stored
// count is in pieces; RunOneKey divides it before sending.
void BagDialog::SetOneKeyComPoseItem() {
  _oneKeyItem.clear();
  for (const item::ItemWrapInfo& entry : _itemWrapInfos) {
    const config::Item* row = entry.ItemConfig();
    // Rows with Compose == 0 must be skipped before the division below.
    if (!row || detail_BagDialogActions::Filtered(row->ID) || row->Compose == 0) continue;
    const std::int64_t n = entry.Num() / row->Compose;
    if (n > 0) _oneKeyItem.push_back(detail_BagDialogActions::WithNum(entry, n * row->Compose));
  }
}

void BagDialog::OpenOneKey(const std::string& desc, std::function<void(bool)> select, std::function<void()> okAction) {
  std::vector<item::ItemWrapInfo> items = _oneKeyItem;
  detail_BagDialogActions::OpenTyped<OnekeyItemDialog>([items, desc, select, okAction](OnekeyItemDialog& dialog) {
    dialog.Assign(items, desc, select, okAction);
  }).Forget();
}

// Works on _oneKeyItem as filled by SetOneKeyItem or SetOneKeyComPoseItem; compose has to match
// the one that filled it, since the counts are read differently. An empty list or no agent does
// nothing.
void BagDialog::RunOneKey(bool compose) {
  core::GameAgentBase* agent = detail_BagDialogActions::Agent();
  if (!agent || _oneKeyItem.empty()) return;
  // The list is taken now: a refresh before the confirmation would build it anew.
  const std::vector<item::ItemWrapInfo> items = _oneKeyItem;
  // The confirmation can outlive the bag: its OK sends through a live bag only.
  auto send = [weak = std::weak_ptr<ui::UIDialog>(weak_from_this()), items, compose] {
    auto self = ui::LiveDialog<BagDialog>(weak);
    if (!self) return;
    std::vector<std::pair<std::string, std::int64_t>> infos;
    std::int64_t heroes = 0;
    for (const item::ItemWrapInfo& entry : items) {
      const config::Item* row = entry.ItemConfig();
      // Must come before the division below, which needs a row and a nonzero Compose.
      if (compose && (!row || row->Compose == 0)) continue;
      // A use sends the boxes' count, a compose the number of compositions.
      const std::int64_t num = compose ? entry.Num() / row->Compose : entry.Num();
      infos.emplace_back(entry.UID(), num);
      // Counted in the units sent: a use adds its boxes, while a compose of 20 pieces at 10 adds
      // 2.
      if (row && row->CheckHeroMax > 0) heroes += num;
    }
    // The request goes out whatever the hero check answers: the check only warns.
    if (heroes > 0) item::ItemHelper::CheckItemBoxHeroMax(heroes);
    self->SendUse(static_cast<std::int32_t>(compose ? pbproto::ItemUseType::ItemUseCompose : pbproto::ItemUseType::ItemUseOpen),
                  infos);
  };
  item::ItemData& data = agent->Get<item::ItemData>();
  // The two switches are separate, so with quick use turned on a compose still asks.
  if (compose ? data._oneKeyComposeQuick : data._oneKeyUseQuick) {
    send();
    return;
  }
  OpenOneKey(
      player::UITextHelper::GetStr(compose ? "OneKeyComposeItem" : "OneKeyUseItem"),
      [compose](bool on) {
        core::GameAgentBase* a = detail_BagDialogActions::Agent();
        if (!a) return;
        (compose ? a->Get<item::ItemData>()._oneKeyComposeQuick : a->Get<item::ItemData>()._oneKeyUseQuick) = on;
      },
      send);
}

void BagDialog::ClickOnekeyUse() { RunOneKey(false); }

void BagDialog::ClickOnekeyCompose() { RunOneKey(true); }

}  // namespace commerce
