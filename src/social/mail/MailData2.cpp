/*
 * Keeps the mails of both channels in one store and applies the incoming pushes to it. The two
 * list pushes go through Merge, and the store's groups carry the change to the channels' dirty
 * flags; the three detail pushes leave the store alone and go to the world-map channel. The flags
 * last until OnEndOfFrame lowers them.
 */
#include "social/mail/MailData2.h"

#include "core/GameAgentBase.h"
#include "net/ProtoEvent.h"

namespace social {

// The channels keep references to this node and its store, so the node must stay at its address
// while they live.
MailData2::MailData2() {
  _channels.emplace_back(MailChannelKey::Normal, std::make_unique<NormalMailChannel>(*this, MailStore));
  _channels.emplace_back(MailChannelKey::Slg, std::make_unique<SlgMailChannel>(*this, MailStore));
}

// Channels go first, while the store still exists, because their destructors unsubscribe from its
// groups.
MailData2::~MailData2() { _channels.clear(); }

IMailChannel* MailData2::GetChannel(MailChannelKey channelKey) const {
  for (const auto& [key, channel] : _channels) {
    if (key == channelKey) return channel.get();
  }
  return nullptr;
}

// An init push replaces the mails of its own model and spares the other channel's: with normal
// mails a and b and world-map mail c stored, a normal init listing a leaves a and c. Deletions run
// before updates, so a mail in both lists ends up stored.
template <class Model, class Push>
void MailData2::Merge(const Push& msg) {
  if (msg.isInit) MailStore.RemoveRange([](const MailModel& mail) { return dynamic_cast<const Model*>(&mail) != nullptr; });
  for (const auto& uid : msg.delList) MailStore.RemoveElement(uid);
  for (const auto& info : msg.infoList) MailStore.AddOrUpdateElement(info);
}

void MailData2::HandleNotify(const pbproto::MailNotify& msg) { Merge<NormalMailModel>(msg); }
void MailData2::HandleNotify(const pbproto::SlgMailNotify& msg) { Merge<SlgMailModel>(msg); }

void MailData2::HandleNotify(const pbproto::SlgMailRecordNotify& msg) {
  if (auto* c = GetChannel<SlgMailChannel>()) c->OnBattleReportNotify(msg);
}
void MailData2::HandleNotify(const pbproto::SlgMailScoutNotify& msg) {
  if (auto* c = GetChannel<SlgMailChannel>()) c->OnScoutReportNotify(msg);
}
void MailData2::HandleNotify(const pbproto::SlgMailFirstOccupyRankNotify& msg) {
  if (auto* c = GetChannel<SlgMailChannel>()) c->OnFirstOccupyRankNotify(msg);
}

void MailData2::OnReset() {
  core::GameDataNode::OnReset();
  // The store's reset drops the groups' subscriptions, so the channels must subscribe after it,
  // not before.
  MailStore.Reset();
  for (auto& [key, channel] : _channels) channel->Reset();
  if (auto* c = GetChannel<SlgMailChannel>()) c->ClearCallbacks();
}

void MailData2::OnEndOfFrame() {
  core::GameDataNode::OnEndOfFrame();
  MailStore.SetIsDirty(false);
  for (auto& [key, channel] : _channels) {
    // IMailChannel has no dirty flag of its own, so the cast crosses to the channel's other base.
    if (auto* dirty = dynamic_cast<pbproto::IDirtyInfo*>(channel.get())) {
      dirty->ClearDirty();
      dirty->SetIsDirty(false);
    }
  }
}

void RegisterMailNodes(core::AgentModule& module) { module.AddNode<MailData2>(); }

}  // namespace social

// Each cast picks one HandleNotify overload by its message type; a new push needs both an overload
// and an entry here.
NET_PROTO_EVENTS(
    social::MailData2, static_cast<void (social::MailData2::*)(const pbproto::MailNotify&)>(&social::MailData2::HandleNotify),
    static_cast<void (social::MailData2::*)(const pbproto::SlgMailNotify&)>(&social::MailData2::HandleNotify),
    static_cast<void (social::MailData2::*)(const pbproto::SlgMailRecordNotify&)>(&social::MailData2::HandleNotify),
    static_cast<void (social::MailData2::*)(const pbproto::SlgMailScoutNotify&)>(&social::MailData2::HandleNotify),
    static_cast<void (social::MailData2::*)(const pbproto::SlgMailFirstOccupyRankNotify&)>(&social::MailData2::HandleNotify))
