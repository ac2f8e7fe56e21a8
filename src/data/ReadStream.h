// A read-only view on the bytes of one data file: a range of a bundle's body
// (no copy; the stream shares ownership of the body, so it stays valid however
// long it is kept) or the content of a loose file read from disk.
//
//   std::optional<data::ReadStream> s = bundle.GetFileSteam("Item.csv");
//   core::BinaryReader reader(s->Bytes());
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace data {

class ReadStream {
 public:
  ReadStream() = default;
  // A view on `bytes`, which `owner` keeps alive: whatever holds them (a bundle's body, which
  // need not be a vector, or a buffer of the stream's own), never read through.
  ReadStream(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes) : owner_(std::move(owner)), bytes_(bytes) {}
  // A stream over a buffer of its own.
  static ReadStream FromBytes(std::vector<std::uint8_t> bytes) {
    auto owner = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    std::span<const std::uint8_t> view(*owner);
    return ReadStream(std::move(owner), view);
  }

  // The file the bytes come from, for error lines ("Item.csv", "Activity/1203-2/ActivityQuest.csv");
  // empty when the stream was made without one.
  ReadStream Named(std::string name) && {
    name_ = std::move(name);
    return std::move(*this);
  }
  const std::string& Name() const { return name_; }

  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  const std::uint8_t* Data() const { return bytes_.data(); }
  std::size_t Length() const { return bytes_.size(); }

 private:
  std::shared_ptr<const void> owner_;
  std::span<const std::uint8_t> bytes_;
  std::string name_;
};

}  // namespace data
