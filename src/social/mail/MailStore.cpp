/*
 * Builds the model for each mail record and supplies the matchers that pick out unread mails.
 * CreateElement chooses by the record's type: a normal mail has one model class, while a world-map
 * record goes through CreateSlgMailModel, where the MailType of its table row decides. The new
 * model is then filled by SetData, and a null result stands for a record that gets no model.
 */
#include "social/mail/MailStore.h"

#include <typeinfo>

#include "config/SlgMailTable.h"
#include "core/CompositeFormat.h"
#include "core/Log.h"

namespace social {

namespace detail_MailStore {

template <class T>
std::shared_ptr<const core::IModelMatcher<T>> NotRead() {
  return std::make_shared<core::ModelMatcher<T>>([](const T& mail) { return !mail.IsRead(); });
}

}  // namespace detail_MailStore

const std::shared_ptr<const core::IModelMatcher<NormalMailModel>>& MailMatchers::UnreadNormal() {
  // Built on first use and shared by all later callers, who receive a reference to the same
  // matcher.
  static const auto matcher = detail_MailStore::NotRead<NormalMailModel>();
  return matcher;
}

const std::shared_ptr<const core::IModelMatcher<SlgMailModel>>& MailMatchers::UnreadSlg() {
  static const auto matcher = detail_MailStore::NotRead<SlgMailModel>();
  return matcher;
}

const std::shared_ptr<const core::IModelMatcher<MailModel>>& MailMatchers::Unread() {
  static const auto matcher = detail_MailStore::NotRead<MailModel>();
  return matcher;
}

void MailStore::OnDataUpdate() {
  // The base step comes first, so the flag is raised only after it has finished.
  ModelStore::OnDataUpdate();
  _isDirty = true;
}

std::shared_ptr<SlgMailModel> MailStore::CreateSlgMailModel(const pbproto::SlgMailInfo& info) {
  const config::SlgMail* row = config::SlgMailTable::Instance().Get(info.MailID);
  if (!row) {
    core::Log::Error(core::CompositeFormat::Format("[MailStore.CreateSlgMailModel] 未知的SlgMail id：{0}", info.MailID));
    return nullptr;
  }
  using T = pbproto::SlgMailType;
  // There is no default branch: a kind not listed leaves the switch and reaches the log line
  // below.
  switch (row->MailType) {
    case T::SlgMailBattle:
      // The model is constructed from the table row alone; the record's own data follows in
      // CreateElement.
      return std::make_shared<SlgMailBattleModel>(*row);
    case T::SlgMailCollect:
      return std::make_shared<SlgMailCollectModel>(*row);
    case T::SlgMailSweepEnd:
      return std::make_shared<SlgMailSweepEndModel>(*row);
    case T::SlgMailScout:
      return std::make_shared<SlgMailScoutModel>(*row);
    case T::SlgMailFirstOccupyRank:
      return std::make_shared<SlgMailFirstOccupyModel>(*row);
    case T::SlgMailText:
      return std::make_shared<SlgMailTextModel>(*row);
    case T::SlgMailCombatReport:
      return std::make_shared<SlgMailCastleCombatModel>(*row);
  }
  core::Log::Error(core::CompositeFormat::Format("[MailStore.CreateSlgMailModel] 未知的SlgMailType：{0}",
                                                 static_cast<std::int32_t>(row->MailType)));
  return nullptr;
}

std::shared_ptr<MailModel> MailStore::CreateElement(const std::string&, const pbproto::IMailInfo& data) {
  std::shared_ptr<MailModel> model;
  if (const auto* slg = dynamic_cast<const pbproto::SlgMailInfo*>(&data)) {
    model = CreateSlgMailModel(*slg);
  } else if (dynamic_cast<const pbproto::MailInfo*>(&data)) {
    model = std::make_shared<NormalMailModel>();
  } else {
    core::Log::Error(std::string("[MailStore.CreateElement] 未知的数据类型：") + typeid(data).name());
  }
  // A model that refuses its data is dropped, so a half-filled mail is not returned.
  if (model && !model->SetData(data)) return nullptr;
  return model;
}

}  // namespace social
