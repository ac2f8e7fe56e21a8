/*
 * Stores the battle screens' choices through UserLocalStorageHelper and mirrors the chest-box one
 * in a static flag. Init fills that flag from storage, so it has to run once the user's storage
 * exists; without storage, reads give false or 0 and nothing is written.
 */
#include "battleui/BattleUIHelper.h"

#include <string>

#include "core/LocalStorage.h"
#include "net/LoginHelper.h"
#include "net/ServerTimeHelper.h"
#include "player/UserLocalStorageHelper.h"

namespace battle {

namespace detail_BattleUIHelper {

std::string ShowBoxKey() { return net::LoginHelper::GetWechatOpenIdOrAccount() + "_" + BattleUIHelper::ShowBox; }

bool HasStorage() { return player::UserLocalStorageHelper::Current() != nullptr; }

}  // namespace detail_BattleUIHelper

void BattleUIHelper::Init() { _NeedShowBox = GetShowBoxValue(); }

void BattleUIHelper::SetNeedShowBox(bool value) {
  if (value == _NeedShowBox) return;
  _NeedShowBox = value;
  SetShowBoxValue(value);
}

void BattleUIHelper::SetShowBoxValue(bool value) {
  if (!detail_BattleUIHelper::HasStorage()) return;
  // Day 0 stands for no choice, which GetShowBoxValue reads as false.
  const auto day = value ? static_cast<std::int32_t>(net::ServerTimeHelper::GetTotalDays()) : 0;
  player::UserLocalStorageHelper::SetInt(detail_BattleUIHelper::ShowBoxKey(), day, core::DataValidityType::Permanent);
}

bool BattleUIHelper::GetShowBoxValue() {
  if (!detail_BattleUIHelper::HasStorage()) return false;
  const std::int32_t stored = player::UserLocalStorageHelper::GetInt(detail_BattleUIHelper::ShowBoxKey(), 0);
  // A choice stored on day 20000 reads true on day 20000 and false on day 20001. The test against
  // 0 keeps the default of a missing key from matching.
  return stored != 0 && stored == static_cast<std::int32_t>(net::ServerTimeHelper::GetTotalDays());
}

void BattleUIHelper::SetSpeedBtnValue(std::int32_t index) {
  if (!detail_BattleUIHelper::HasStorage()) return;
  player::UserLocalStorageHelper::SetInt(SpeedBtn, index, core::DataValidityType::Permanent);
}

std::int32_t BattleUIHelper::GetSpeedBtnValue() {
  return detail_BattleUIHelper::HasStorage() ? player::UserLocalStorageHelper::GetInt(SpeedBtn, 0) : 0;
}

}  // namespace battle
