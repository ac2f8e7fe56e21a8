/*
 * Gathers the descriptor pointers of the given files into sorted vectors and answers name and id
 * lookups by binary search. The constructor does all the filling and sorting, and the lookups
 * change nothing afterwards. FindFrameMessage filters the result of FindById, and Create goes
 * through FindByName.
 */
#include "net/messages/MessageRegistry.h"

#include <algorithm>
#include <cstring>

#include "net/messages/Message.h"

namespace pbproto {

namespace detail {
// Written by the generator: the files of the schema.
extern const FileDescriptor* const kSchemaFiles[];
// The array is declared without a bound, so its length has to come from here.
extern const std::size_t kSchemaFilesCount;
}  // namespace detail

namespace detail_MessageRegistry {
bool NameLess(const MessageDescriptor* a, const MessageDescriptor* b) { return std::strcmp(a->name, b->name) < 0; }
// Equal ids fall back to the name, which gives FindById its name order within one id.
bool IdLess(const MessageDescriptor* a, const MessageDescriptor* b) { return a->id != b->id ? a->id < b->id : NameLess(a, b); }
}  // namespace detail_MessageRegistry

const MessageRegistry& MessageRegistry::Schema() {
  // Built on the first call and shared by later ones.
  static const MessageRegistry schema({detail::kSchemaFiles, detail::kSchemaFilesCount});
  return schema;
}

// Only pointers are copied, so the descriptors must outlive the registry.
MessageRegistry::MessageRegistry(std::span<const FileDescriptor* const> files) : files_(files.begin(), files.end()) {
  for (const FileDescriptor* f : files_) {
    byName_.insert(byName_.end(), f->messages, f->messages + f->messageCount);
    enums_.insert(enums_.end(), f->enums, f->enums + f->enumCount);
  }
  std::sort(byName_.begin(), byName_.end(), detail_MessageRegistry::NameLess);
  byId_ = byName_;
  std::sort(byId_.begin(), byId_.end(), detail_MessageRegistry::IdLess);
  std::sort(enums_.begin(), enums_.end(),
            [](const EnumDescriptor* a, const EnumDescriptor* b) { return std::strcmp(a->name, b->name) < 0; });
}

const MessageDescriptor* MessageRegistry::FindByName(std::string_view name) const {
  // lower_bound stops at the first name not less than the wanted one, which may be a different
  // name or the end; hence the check below.
  auto it = std::lower_bound(byName_.begin(), byName_.end(), name,
                             [](const MessageDescriptor* d, std::string_view n) { return d->name < n; });
  return it != byName_.end() && (*it)->name == name ? *it : nullptr;
}

const EnumDescriptor* MessageRegistry::FindEnum(std::string_view name) const {
  auto it = std::lower_bound(enums_.begin(), enums_.end(), name,
                             [](const EnumDescriptor* d, std::string_view n) { return d->name < n; });
  return it != enums_.end() && (*it)->name == name ? *it : nullptr;
}

std::span<const MessageDescriptor* const> MessageRegistry::FindById(std::uint16_t id) const {
  // equal_range compares element with value and value with element, so both overloads are needed.
  struct ById {
    bool operator()(const MessageDescriptor* d, std::uint16_t v) const { return d->id < v; }
    bool operator()(std::uint16_t v, const MessageDescriptor* d) const { return v < d->id; }
  };
  // With ids 5, 7, 7, 9, looking up 7 gives positions 1 to 3, a span of two; an absent id gives an
  // empty span.
  const auto [first, last] = std::equal_range(byId_.begin(), byId_.end(), id, ById{});
  return {byId_.data() + (first - byId_.begin()), static_cast<std::size_t>(last - first)};
}

const MessageDescriptor* MessageRegistry::FindFrameMessage(std::uint16_t id) const {
  for (const MessageDescriptor* d : FindById(id)) {
    if (d->role == MessageRole::kRequest || d->role == MessageRole::kNotify) return d;
  }
  return nullptr;
}

std::unique_ptr<Message> MessageRegistry::Create(std::string_view name) const {
  const MessageDescriptor* d = FindByName(name);
  return d ? d->create() : nullptr;
}

}  // namespace pbproto
