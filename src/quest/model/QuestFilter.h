// Filters over lists of quest records, composable with AddFilter (every condition must hold).
// Each keeps the input order and returns a new list.
//
//   quest::AddFilter both({std::make_shared<quest::QuestTypeFilter>(pbproto::QuestType::QuestDaily),
//                          std::make_shared<quest::QuestGroupFilter>(3)});
//   auto kept = both.Filter(records);
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/messages/enums.pb.h"
#include "net/messages/quest.pb.h"

namespace quest {

class IQuestFilter {
 public:
  virtual ~IQuestFilter() = default;
  virtual std::vector<pbproto::QuestInfo> Filter(const std::vector<pbproto::QuestInfo>& quests) const = 0;
};

// Records whose Quest row exists and has that Type.
class QuestTypeFilter : public IQuestFilter {
 public:
  explicit QuestTypeFilter(pbproto::QuestType type) : _type(type) {}
  std::vector<pbproto::QuestInfo> Filter(const std::vector<pbproto::QuestInfo>& quests) const override;

 private:
  pbproto::QuestType _type;
};

// Records whose Quest row exists and has that Group.
class QuestGroupFilter : public IQuestFilter {
 public:
  explicit QuestGroupFilter(std::int32_t group) : _group(group) {}
  std::vector<pbproto::QuestInfo> Filter(const std::vector<pbproto::QuestInfo>& quests) const override;

 private:
  std::int32_t _group;
};

// Passes the list through each filter in turn, each taking the previous one's output.
class AddFilter : public IQuestFilter {
 public:
  explicit AddFilter(std::vector<std::shared_ptr<IQuestFilter>> filters) : _filters(std::move(filters)) {}
  std::vector<pbproto::QuestInfo> Filter(const std::vector<pbproto::QuestInfo>& quests) const override;

 private:
  std::vector<std::shared_ptr<IQuestFilter>> _filters;
};

}  // namespace quest
