/*
 * Fills a hero's equipment slots and answers taps on them and on the one-key button. Binding comes
 * first, because it collects the slot views that a refresh fills. A refresh stores the hero, the
 * better spare pieces and the shown pieces, and the tap handlers work from that stored state. The
 * equipment rules are asked through HeroScreenServices, while changes go out as requests and show
 * only with a later refresh.
 */
#include "hero/ui/EquipPage.h"

#include "core/GameAgentBase.h"
#include "hero/data/HeroServices.h"
#include "hero/ui/HeroScreenCells.h"
#include "hero/ui/HeroScreenServices.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/equip.pb.h"
#include "net/messages/hero.pb.h"
#include "player/UITextHelper.h"

namespace hero {

// BindFields has to run before the button is touched, since it sets equipBtn. The handlers capture
// the page, so it must outlive the component's clicks, and a second call on the same component
// would add them twice.
void EquipPage::BintComponet(platform::GComponent* component) {
  if (!component) return;
  ui::UIControlBinding::BindFields(this, component);
  if (equipBtn && equipBtn->onClick()) equipBtn->onClick()->Add([this](platform::EventContext&) { OnOneKey(); });
  _slots.clear();
  // The bound is inclusive, so the names equipment1 to equipment5 are tried. A child that is
  // absent or is no slot cell is skipped, so a position in _slots need not be the type minus one.
  for (std::int32_t t = static_cast<std::int32_t>(EquipType::EquipWeapon); t <= static_cast<std::int32_t>(EquipType::Max); ++t) {
    platform::GObject* child = component->GetChild("equipment" + std::to_string(t));
    auto* view = CellOf<IUnitEquipSlot>(child);
    if (!view) continue;
    view->SetSlotType(t);
    // The tap keeps the position and not a reference, because a later push_back can move the
    // elements.
    const std::size_t index = _slots.size();
    _slots.push_back({child, view, t, {}});
    child->OnClick().Add([this, index](platform::EventContext&) { OnSlotClick(index); });
  }
}

// False as well for a hero without an owned record; cell id 0 means no altar cell.
bool EquipPage::InAltar() const {
  const pbproto::HeroInfo* record = _heroWrapInfo.OwnedInfo();
  return record && record->AltarCellID != 0;
}

void EquipPage::Refresh(const HeroWrapInfo& wrapInfo) {
  _heroWrapInfo = wrapInfo;
  _highEquips.clear();
  _slotEquips.clear();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const bool altar = InAltar();
  const std::string& heroUid = wrapInfo.UID();
  if (agent) {
    for (Slot& slot : _slots) {
      const std::optional<std::string> better = HeroScreenServices::HighEquip(*agent, heroUid, slot.type);
      const std::optional<HeroEquipPiece> shown =
          altar ? HeroScreenServices::AltarEquip(*agent, slot.type) : HeroScreenServices::OwnedEquip(*agent, heroUid, slot.type);
      if (better) _highEquips.push_back(*better);
      // An empty slot keeps the uid of its last piece; OnSlotClick therefore checks the owner
      // before it uses that uid.
      slot.view->SetHasEquip(shown.has_value());
      if (shown) {
        slot.uid = shown->uid;
        slot.view->ShowEquip(shown->uid, heroUid);
        _slotEquips.push_back(shown->uid);
        slot.view->SetRedPoint(!altar && (better.has_value() || HeroScreenServices::EquipCanImprove(*agent, shown->uid)));
      } else {
        slot.view->SetRedPoint(better.has_value() && !altar);
      }
    }
  }
  _hasHighEquip = !_highEquips.empty();
  if (equipBtn) {
    // With w1 worn and nothing better the button offers to take off; with a better piece, nothing
    // shown, or a hero in an altar it offers to equip.
    const bool equip = altar || _hasHighEquip || _slotEquips.empty();
    equipBtn->SetText(player::UITextHelper::GetStr(equip ? "OneKeyEquip" : "OneKeyUnEquip"));
    equipBtn->SetMode(_hasHighEquip && !altar);
    equipBtn->SetGrayed(altar);
  }
}

// Asks the rules anew instead of copying _highEquips, so the answer can be newer than the last
// refresh. The list is emptied first, also when there is no agent.
bool EquipPage::HasHighEquip(std::vector<std::string>& list) const {
  list.clear();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  for (std::int32_t t = static_cast<std::int32_t>(EquipType::EquipWeapon); t <= static_cast<std::int32_t>(EquipType::Max); ++t) {
    if (auto better = HeroScreenServices::HighEquip(*agent, _heroWrapInfo.UID(), t)) list.push_back(*better);
  }
  return !list.empty();
}

void EquipPage::OnOneKey() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  if (InAltar()) {
    HeroServices::ShowTip("EquipAltaringNoEquipAction");
    return;
  }
  net::NetConnection& main = agent->Get<net::NetClientNode>().mainConn;
  // Better pieces go first: taking off is reached only when the last refresh found none.
  if (_hasHighEquip) {
    pbproto::EquipPutOnRequest req;
    req.HeroUid = _heroWrapInfo.UID();
    req.EquipUidList = _highEquips;
    net::NetProtoBridge::Send(main, req);
    return;
  }
  if (_slotEquips.empty()) {
    HeroServices::ShowTip("NoCanEquip");
    return;
  }
  pbproto::EquipTakeOffRequest req;
  req.HeroUid = _heroWrapInfo.UID();
  req.EquipUidList = _slotEquips;
  net::NetProtoBridge::Send(main, req);
}

void EquipPage::OnSlotClick(std::size_t index) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || index >= _slots.size()) return;
  const Slot& slot = _slots[index];
  const std::string heroUid = _heroWrapInfo.UID();
  if (!InAltar()) {
    const std::optional<HeroEquipPiece> piece = HeroScreenServices::EquipInfo(*agent, slot.uid);
    // The piece is looked up again because it may have moved to another hero since the refresh. If
    // the owner differs or the piece is gone, the exchange list of the slot's type opens instead.
    if (piece && piece->owner == heroUid && piece->equipId != 0) {
      const std::string uid = slot.uid;
      OpenDialogAs<IEquipDetailDialog>("EquipDetailDialog", [uid](IEquipDetailDialog& d) { d.Assign(uid, false); });
    } else {
      const std::int32_t type = slot.type;
      OpenDialogAs<IHeroSlotDialog>("EquipExchangeDialog", [heroUid, type](IHeroSlotDialog& d) { d.Assign(heroUid, type); });
    }
    return;
  }
  // In an altar an empty type opens nothing, as there is no exchange there.
  if (const std::optional<HeroEquipPiece> piece = HeroScreenServices::AltarEquip(*agent, slot.type)) {
    const std::string uid = piece->uid;
    OpenDialogAs<IEquipDetailDialog>("EquipDetailDialog", [uid](IEquipDetailDialog& d) { d.Assign(uid, true); });
  }
}

}  // namespace hero
