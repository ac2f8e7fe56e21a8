// The mailbox: one observable store of mail models keyed by mail uid, holding normal
// mails and world-map reports alike, with live groups by kind and by read state.
// Screens and the main screen's mail button poll IsDirty (raised on every change of
// the store, lowered by MailData2 at the end of the frame) or observe the groups.
//
//   auto unread = store.GetGroup<social::MailModel>(social::MailMatchers::Unread());
//   if (store.IsDirty()) dot.visible = unread->Count() > 0;
//
// A world-map record whose MailID has no SlgMail row, or whose row names no known
// kind, gets no model: it is logged and left out of every list.
#pragma once

#include <memory>
#include <string>

#include "core/ModelStore.h"
#include "net/messages/IDirtyInfo.h"
#include "social/mail/MailModel.h"

namespace social {

// The read-state matchers of the store's groups; each accepts a model that is not read.
struct MailMatchers {
  static const std::shared_ptr<const core::IModelMatcher<NormalMailModel>>& UnreadNormal();
  static const std::shared_ptr<const core::IModelMatcher<SlgMailModel>>& UnreadSlg();
  static const std::shared_ptr<const core::IModelMatcher<MailModel>>& Unread();
};

class MailStore : public core::ModelStore<std::string, pbproto::IMailInfo, MailModel>, public pbproto::IDirtyInfo {
 public:
  bool IsDirty() const override { return _isDirty; }
  void SetIsDirty(bool dirty) override { _isDirty = dirty; }
  void OnUpdate(const pbproto::IDirtyInfo*) override {}
  void ClearDirty() override {}

  // The world-map model for a record: the kind named by its SlgMail row; null, logged,
  // when the row or the kind is unknown.
  static std::shared_ptr<SlgMailModel> CreateSlgMailModel(const pbproto::SlgMailInfo& info);

 protected:
  std::string GetPrimaryKey(const pbproto::IMailInfo& data) const override { return data.MailUid(); }
  std::shared_ptr<MailModel> CreateElement(const std::string& key, const pbproto::IMailInfo& data) override;
  std::shared_ptr<MailModel> CreateElement(const std::string&) override { return nullptr; }
  // Observers first (the base step), then the flag.
  void OnDataUpdate() override;

 private:
  bool _isDirty = false;
};

}  // namespace social
