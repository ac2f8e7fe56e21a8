// Feature entry handlers of the home clan and the world-map union: the clan battle with its
// main, personal and rank pages, the clan boss and information dots, the clan pages without
// overrides, and the management buttons, whose unlock is exactly the member's permission
// (the row only gates the configuration load).
//
//   auto notice = unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::ClanNoticeEdit, 0);
//   notice->CheckUnlock();   // the player's clan title holds ClanPermissionNotice
#pragma once

#include <cstdint>

#include "unlock/DefaultSysFunc.h"

namespace home {

class ClanBattleSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool TriggerUnlockCheck() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class ClanBattleMainSysFunc : public unlock::DefaultSysFunc {
 public:
  bool CheckUnlock() override { return true; }
  void UpdateRedPoint(bool force) override;
};

class ClanBattlePersonSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class ClanBattleRankSysFunc : public unlock::DefaultSysFunc {
 public:
  bool CheckUnlock() override;
  void UpdateRedPoint(bool force) override;
};

class ClanBossSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

class ClanInfoSysFunc : public unlock::DefaultSysFunc {
 public:
  void UpdateRedPoint(bool force) override;
};

// The clan pages with the base behaviour.
class ClanQuestSysFunc : public unlock::DefaultSysFunc {};
class ClanEmptySysFunc : public unlock::DefaultSysFunc {};
class ClanTechSysFunc : public unlock::DefaultSysFunc {};
class ClanResearchSysFunc : public unlock::DefaultSysFunc {};
class ClanBargainingSysFunc : public unlock::DefaultSysFunc {};
class ClanMemberSysFunc : public unlock::DefaultSysFunc {};

// A management button: unlocked exactly while the member's clan (or union) title holds Permission.
template <bool Union, std::int32_t Permission>
class PermissionSysFunc : public unlock::DefaultSysFunc {
 public:
  bool CheckUnlock() override;
};

class ClanNoticeEditSysFunc : public PermissionSysFunc<false, 1> {};      // ClanPermissionNotice
class ClanRenameSysFunc : public PermissionSysFunc<false, 4> {};          // ClanPermissionNameChange
class ClanFlagSysFunc : public PermissionSysFunc<false, 5> {};            // ClanPermissionDecoration
class ClanPermissionEditSysFunc : public PermissionSysFunc<false, 6> {};  // ClanPermissionJoinVerify
class ClanContactEditSysFunc : public PermissionSysFunc<false, 9> {};     // ClanPermissionSetQQ
class UnionNoticeEditSysFunc : public PermissionSysFunc<true, 1> {};      // UnionPermissionNotice
class UnionRenameSysFunc : public PermissionSysFunc<true, 4> {};          // UnionPermissionNameChange
class UnionFlagSysFunc : public PermissionSysFunc<true, 5> {};            // UnionPermissionDecoration
class UnionContactEditSysFunc : public PermissionSysFunc<true, 6> {};     // UnionPermissionSetQQAndWechat

}  // namespace home
