/*
 * Hands back a buff's pooled blocks and attached effect before blanking the record, since blanking
 * drops the pointers needed to do so.
 */
#include "battle/core/BuffData.h"

#include "battle/core/Attribute.h"
#include "battle/core/BattleDisplay.h"

namespace battle {

void BuffData::Reset(BuffData& buff) {
  AttributeHelper::Release(buff.attribute);
  AttributeHelper::Release(buff.appliedAttribute);
  if (buff.vfx) {
    if (IModelObjectFactory* factory = buff.vfx->Factory()) factory->Destroy(buff.vfx, false);
  }
  buff = BuffData();
}

}  // namespace battle
