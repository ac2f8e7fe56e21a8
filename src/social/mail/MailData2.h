// The player's mailbox as client state: the mail store and its two channels (normal
// mails, world-map reports). The MailNotify and SlgMailNotify pushes fill the store; the
// world-map detail pushes answer the world-map channel's requests. The node itself is
// never dirty: screens poll the store's and the channels' IsDirty, which it lowers at
// the end of every frame.
//
//   auto& mail = agent.Get<social::MailData2>();
//   std::vector<std::shared_ptr<social::MailModel>> list;
//   mail.GetChannel(social::MailChannelKey::Normal)->CopyTo(list);
//   if (mail.MailStore.IsDirty()) Refresh();
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameAgentNode.h"
#include "core/GameDataNode.h"
#include "net/messages/mail.pb.h"
#include "net/messages/slgscout.pb.h"
#include "social/mail/MailChannel.h"
#include "social/mail/MailStore.h"

namespace social {

class MailData2 : public core::GameDataNode, public core::IPreloadNode {
 public:
  MailData2();
  ~MailData2() override;

  // The channel under the key, or null.
  IMailChannel* GetChannel(MailChannelKey channelKey) const;
  // The first channel (Normal, then Slg) that is a T, or null.
  template <class T>
  T* GetChannel() const {
    for (const auto& [key, channel] : _channels) {
      if (auto* c = dynamic_cast<T*>(channel.get())) return c;
    }
    return nullptr;
  }

  void HandleNotify(const pbproto::MailNotify& msg);
  void HandleNotify(const pbproto::SlgMailNotify& msg);
  void HandleNotify(const pbproto::SlgMailRecordNotify& msg);
  void HandleNotify(const pbproto::SlgMailScoutNotify& msg);
  void HandleNotify(const pbproto::SlgMailFirstOccupyRankNotify& msg);

  // Before every game login: an empty store, the channels subscribed again and no
  // detail callback left for the next account.
  void OnReset() override;

  // Declared before the channels, which hold its groups.
  social::MailStore MailStore;

 protected:
  void OnEndOfFrame() override;

 private:
  template <class Model, class Push>
  void Merge(const Push& msg);

  std::vector<std::pair<MailChannelKey, std::unique_ptr<IMailChannel>>> _channels;
};

void RegisterMailNodes(core::AgentModule& module);

}  // namespace social
