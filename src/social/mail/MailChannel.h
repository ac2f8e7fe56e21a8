// The two mail channels over the one mail store: the normal channel (mails sent by the
// game) and the world-map channel (reports of the shared world map, with their detail
// requests). A screen reads one channel's mails, sends each mail operation through it,
// and polls its IsDirty, which a change of the channel's mails raises once per frame.
//
//   auto* slg = mailData.GetChannel<social::SlgMailChannel>();
//   slg->Request(pbproto::MailRequestType::MailReqDelete, mail->MailUid());
//   slg->RequestBattleReport(mail->RecordUid(), [weak](const social::SlgMailBattleReportInfo& r) { ... }, screen);
//
// A detail callback may name its holder (a screen): once the holder is gone the answer
// is dropped. A channel serves one waiting callback of each kind; a later request of
// the kind replaces it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ModelGroup.h"
#include "net/messages/IDirtyInfo.h"
#include "net/messages/mail.pb.h"
#include "net/messages/slgscout.pb.h"
#include "social/mail/MailModel.h"

namespace core {
class GameAgentBase;
class GameAgentNode;
}  // namespace core

namespace social {

class MailStore;

class IMailChannel {
 public:
  virtual ~IMailChannel() = default;
  virtual bool IsUnlock() const = 0;
  // Sends the channel's mail request; without param2 the field is left out of the message.
  virtual void Request(pbproto::MailRequestType type, const std::optional<std::string>& param2) = 0;
  // Appends the channel's mails in the group's own order (callers sort).
  virtual void CopyTo(std::vector<std::shared_ptr<MailModel>>& mails) const = 0;
  virtual bool HasUnread() const = 0;
  // Subscribes the channel to its group again (after the store's reset dropped it).
  virtual void Reset() = 0;
};

// A battle report as the battle report screen shows it: the player's side first.
struct SlgMailBattleReportInfo {
  std::string RecordUid;
  std::int32_t TileIndex = 0;
  pbproto::SlgMailCombatRecordInfo SelfInfo;
  // Soldier, Beat, Dead, SeriousInjury, Injury, Left.
  std::array<std::int32_t, 6> SelfNum{};
  pbproto::SlgMailCombatRecordInfo OpponentInfo;
  std::array<std::int32_t, 6> OpponentNum{};
  std::string WinPid;
  std::vector<pbproto::SlgMailCombatLogRoundInfo> RoundList;
  std::int32_t StartTileIndex = 0;
  bool IsAttacker = false;

  // The player's side is the defender when the defending side lists the player.
  static SlgMailBattleReportInfo From(const pbproto::SlgMailRecordNotify& push, const std::string& playerUid);
};

using SlgMailBattleReportEvent = std::function<void(const SlgMailBattleReportInfo& info)>;
using SlgMailScoutReportEvent = std::function<void(const pbproto::SlgMailScoutNotify& info)>;
using SlgMailFirstOccupyRankEvent = std::function<void(const pbproto::SlgMailFirstOccupyRankNotify& info)>;

class NormalMailChannel : public IMailChannel, public pbproto::IDirtyInfo {
 public:
  // `owner`: the node whose agent sends the requests.
  NormalMailChannel(const core::GameAgentNode& owner, MailStore& store);
  ~NormalMailChannel() override;

  bool IsUnlock() const override { return true; }
  void Request(pbproto::MailRequestType type, const std::optional<std::string>& param2) override;
  void CopyTo(std::vector<std::shared_ptr<MailModel>>& mails) const override;
  bool HasUnread() const override { return _unreadGroup->Count() > 0; }
  void Reset() override;

  bool IsDirty() const override { return _isDirty; }
  void SetIsDirty(bool dirty) override { _isDirty = dirty; }
  void OnUpdate(const pbproto::IDirtyInfo*) override {}
  void ClearDirty() override {}

 private:
  void OnGroupChange() { _isDirty = true; }

  const core::GameAgentNode& _owner;
  MailStore& _mailStore;
  std::shared_ptr<core::ModelGroup<NormalMailModel>> _group;
  std::shared_ptr<core::ModelGroup<NormalMailModel>> _unreadGroup;
  bool _isDirty = false;
};

class SlgMailChannel : public IMailChannel, public pbproto::IDirtyInfo {
 public:
  SlgMailChannel(const core::GameAgentNode& owner, MailStore& store);
  ~SlgMailChannel() override;

  // Open with the world-map mail feature (SystemUnlockID SlgMail).
  bool IsUnlock() const override;
  void Request(pbproto::MailRequestType type, const std::optional<std::string>& param2) override;
  void CopyTo(std::vector<std::shared_ptr<MailModel>>& mails) const override;
  bool HasUnread() const override { return _unreadGroup->Count() > 0; }
  void Reset() override;

  // Each stores its callback (replacing one still waiting) and asks for the record.
  // With a holder, the answer reaches the callback only while the holder lives.
  void RequestBattleReport(const std::string& recordUid, SlgMailBattleReportEvent callBack,
                           std::weak_ptr<const void> holder = {});
  void RequestScoutReport(const std::string& recordUid, SlgMailScoutReportEvent callBack, std::weak_ptr<const void> holder = {});
  void RequestFirstOccupyRank(const std::string& recordUid, SlgMailFirstOccupyRankEvent callBack,
                              std::weak_ptr<const void> holder = {});

  void OnBattleReportNotify(const pbproto::SlgMailRecordNotify& push);
  void OnScoutReportNotify(const pbproto::SlgMailScoutNotify& push);
  void OnFirstOccupyRankNotify(const pbproto::SlgMailFirstOccupyRankNotify& push);
  // Forgets every waiting callback (before another account logs in).
  void ClearCallbacks();

  bool IsDirty() const override { return _isDirty; }
  void SetIsDirty(bool dirty) override { _isDirty = dirty; }
  void OnUpdate(const pbproto::IDirtyInfo*) override {}
  void ClearDirty() override {}

 private:
  template <class F>
  struct Waiting {
    F callBack;
    std::weak_ptr<const void> holder;
    bool held = false;
    std::string recordUid;
    // Takes the callback out; null when none waits or its holder is gone.
    F Take();
  };
  template <class F>
  static void Hold(Waiting<F>& slot, const std::string& recordUid, F callBack, std::weak_ptr<const void> holder);

  void OnGroupChange() { _isDirty = true; }

  const core::GameAgentNode& _owner;
  MailStore& _mailStore;
  std::shared_ptr<core::ModelGroup<SlgMailModel>> _group;
  std::shared_ptr<core::ModelGroup<SlgMailModel>> _unreadGroup;
  Waiting<SlgMailBattleReportEvent> _onBattleReport;
  Waiting<SlgMailScoutReportEvent> _onScoutReport;
  Waiting<SlgMailFirstOccupyRankEvent> _onFirstOccupyRank;
  bool _isDirty = false;
};

}  // namespace social
