#include "item/ItemShowData.h"

#include "config/ItemTable.h"
#include "core/Log.h"
#include "net/ProtoEvent.h"
#include "ui/UIHelper.h"

namespace item {

bool ItemShowData::OpensRewardDialog(pbproto::ItemShowType type) {
  using T = pbproto::ItemShowType;
  switch (type) {
    case T::ItemShowNone:
    case T::ItemShowNormal:
    case T::ItemShowShop:
      return true;
    case T::ItemShowTreasure:
      return !(treasureAutoDig && treasureAutoDig());
    default:
      return false;
  }
}

void ItemShowData::OnItemShowNotify(const pbproto::ItemShowNotify& notify) {
  using T = pbproto::ItemShowType;
  ShowType = notify.showType;
  // The clan discount and the turntable show their rewards in their own screens.
  if (notify.showType != T::ItemShowClanDiscount && notify.showType != T::ItemShowTurnable) {
    LastShowInfos = notify.infoList;
  }
  // A hero among the rewards is new to the roster until the line-up screen shows it.
  const config::ItemTable& items = config::ItemTable::Instance();
  if (items.IsLoaded()) {
    for (const pbproto::ItemShowInfo& info : notify.infoList) {
      const config::Item* row = items.Get(info.ItemID);
      if (row && row->Type == pbproto::ItemType::ItemHero) {
        isNewRed = true;
        SetDirty(ItemShowDataFlag::NewHero);
        break;
      }
    }
  }
  SetDirty();
  if (OpensRewardDialog(notify.showType)) ui::UIHelper::OpenGetRewardDialog(notify.infoList, {}).Forget();
}

void ItemShowData::ClearNewRed() {
  isNewRed = false;
  SetDirty(ItemShowDataFlag::NewHero);
}

void ItemShowData::OnReset() {
  GameDataNode::OnReset();
  LastShowInfos.clear();
  ShowType = pbproto::ItemShowType::ItemShowNone;
  isNewRed = false;
}

}  // namespace item

NET_PROTO_EVENTS(item::ItemShowData, &item::ItemShowData::OnItemShowNotify)
