/*
 * Registers the classes behind the arena's package items; both reward box items share one class,
 * so they behave alike.
 */
#include "contest/arena/ArenaScreens.h"

#include "contest/arena/ArenaChallengeListDialog.h"
#include "contest/arena/CommonRewardCamp.h"
#include "widget/MoneyResWidget.h"

namespace contest {

void RegisterArenaScreens() {
  ArenaChallengeListItem::Register();
  widget::MoneyResItem::Register("ui://Arena/MoneyCell");
  CommonRewardBox::Register("ui://Common/Btn_CommonRewardBox");
  CommonRewardBox::Register("ui://Common/Btn_CommonRewardBox2");
}

}  // namespace contest
