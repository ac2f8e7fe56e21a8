/*
 * Runs the static Register of the mining screens' cell and panel classes in one pass and keeps no
 * state here. A package object built before this call misses the registration.
 */
#include "contest/mining/LodeScreens.h"

#include "contest/mining/LodeBuffDialog.h"
#include "contest/mining/LodeCashDialog.h"
#include "contest/mining/LodeDialog.h"
#include "contest/mining/LodeFightDialog.h"
#include "contest/mining/PitDialog.h"

namespace contest {

void RegisterLodeScreens() {
  LodeList::Register();
  LodeItem::Register();
  EnemyInfo::Register();
  MeInfo::Register();
  PitItem::Register();
  PitList::Register();
  LodeTeamItem::Register();
  LodeTeamInfoItem::Register();
  LodeBuffItem::Register();
  LodeCashDialogItem::Register();
}

}  // namespace contest
