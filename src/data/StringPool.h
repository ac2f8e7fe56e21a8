// A thread-safe pool of texts: Intern returns one shared instance per text, the
// first one added. Table::StringPool keeps the pool of table texts.
//
//   const std::string& s = data::StringPool::Default().Intern("Gold");
//
// Pooled strings live as long as the pool; references to them stay valid.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace data {

class StringPool {
 public:
  static StringPool& Default();

  // The pooled string equal to `text`, added when absent.
  const std::string& Intern(std::string_view text);

  std::size_t Size() const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  mutable std::mutex mutex_;
  std::unordered_set<std::string, Hash, std::equal_to<>> pool_;
};

}  // namespace data
