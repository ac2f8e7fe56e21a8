/*
 * Turns a package's file list into JSON and back, and computes the size and MD5 entries that files
 * are compared with. Parse is the gate for text from outside: it checks every field before use and
 * returns a manifest only when all entries pass, so one bad entry refuses the whole list. Lookups
 * then walk the accepted list by address or file name, and the name helpers build the file names
 * under which a version and its manifest are stored.
 */
#include "platform/assets/PackageManifest.h"

#include <openssl/evp.h>

#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace platform {

namespace detail_PackageManifest {

// The error text is optional, so callers that need only the outcome may pass null.
bool Fail(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
  return false;
}

// Accepts exactly 32 lower-case hex digits, the form AssetFileHash writes. Upper-case digits are
// refused because a digest compared as text would not equal them.
bool IsHexDigest(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// Gives null both for a missing member and for one of another type, so callers need one check. The
// pointer leads into the given object and is valid only while that object lives unchanged.
const nlohmann::json* StringMember(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return nullptr;
  return &*it;
}

}  // namespace detail_PackageManifest

std::string AssetFileHash(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // An empty view may carry a null data pointer, so a valid pointer is passed with length 0; empty
  // input still gets a proper digest.
  if (EVP_Digest(bytes.empty() ? "" : bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 digest failed");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    // High half first, so the byte 0x3A becomes "3a" and the 16 bytes of an MD5 become 32
    // characters.
    text.push_back(kHex[digest[i] >> 4]);
    text.push_back(kHex[digest[i] & 0xF]);
  }
  return text;
}

std::string AssetFileHash(std::span<const std::uint8_t> bytes) {
  return AssetFileHash(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Accepts a single path component: with no separator and not "." or "..", the name cannot lead out
// of the folder it is joined to. Dots inside a name are fine, as in "a..b".
bool PackageManifest::IsSafeFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    // Where char is signed, bytes of 0x80 and above would be negative and count as control
    // characters. The cast lets UTF-8 names through.
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

std::string PackageManifest::VersionFileName(std::string_view packageName) { return std::string(packageName) + ".version"; }

// The package "main" in version "v1" gives "main_v1.manifest".
std::string PackageManifest::ManifestFileName(std::string_view packageName, std::string_view packageVersion) {
  return std::string(packageName) + "_" + std::string(packageVersion) + ".manifest";
}

PackageFile PackageManifest::Describe(std::string address, std::string fileName, std::span<const std::uint8_t> bytes) {
  return PackageFile{std::move(address), std::move(fileName), static_cast<std::int64_t>(bytes.size()), AssetFileHash(bytes)};
}

// A linear search. The pointer leads into the file list, so it must not be kept across a change to
// that list or beyond the manifest's life.
const PackageFile* PackageManifest::FindByAddress(std::string_view address) const {
  for (const PackageFile& f : files) {
    if (f.address == address) return &f;
  }
  return nullptr;
}

const PackageFile* PackageManifest::FindByFileName(std::string_view fileName) const {
  for (const PackageFile& f : files) {
    if (f.fileName == fileName) return &f;
  }
  return nullptr;
}

std::optional<PackageManifest> PackageManifest::Parse(std::string_view json, std::string* error) {
  using detail_PackageManifest::Fail;
  using detail_PackageManifest::StringMember;
  // The last argument turns exceptions off: malformed text comes back as a discarded value, which
  // the next line refuses together with JSON that is not an object.
  const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Fail(error, "manifest is not a JSON object");
    return std::nullopt;
  }
  PackageManifest manifest;
  const nlohmann::json* package = StringMember(root, "package");
  const nlohmann::json* version = StringMember(root, "version");
  if (package == nullptr || version == nullptr) {
    Fail(error, "manifest lacks its package or version text");
    return std::nullopt;
  }
  manifest.packageName = package->get<std::string>();
  manifest.packageVersion = version->get<std::string>();
  // Both texts become parts of file names through VersionFileName and ManifestFileName, so they
  // must meet the same rule as the files themselves.
  if (!IsSafeFileName(manifest.packageName) || !IsSafeFileName(manifest.packageVersion)) {
    Fail(error, "manifest names an unsafe package or version: " + manifest.packageName + " " + manifest.packageVersion);
    return std::nullopt;
  }
  auto files = root.find("files");
  if (files == root.end() || !files->is_array()) {
    Fail(error, "manifest lacks its file list");
    return std::nullopt;
  }
  // Addresses and file names are kept apart, since each must be unique by itself: two addresses
  // may not share a file, nor two files an address.
  std::set<std::string, std::less<>> addresses;
  std::set<std::string, std::less<>> fileNames;
  for (const nlohmann::json& entry : *files) {
    if (!entry.is_object()) {
      Fail(error, "manifest file entry is not an object");
      return std::nullopt;
    }
    const nlohmann::json* address = StringMember(entry, "address");
    const nlohmann::json* file = StringMember(entry, "file");
    const nlohmann::json* hash = StringMember(entry, "hash");
    auto size = entry.find("size");
    // The size must be written as an integer; 12.0 or "12" is refused.
    if (address == nullptr || file == nullptr || hash == nullptr || size == entry.end() || !size->is_number_integer()) {
      Fail(error, "manifest file entry lacks its address, file, size or hash");
      return std::nullopt;
    }
    PackageFile f;
    f.address = address->get<std::string>();
    f.fileName = file->get<std::string>();
    f.hash = hash->get<std::string>();
    // An unsigned number above the signed 64-bit range turns negative here, for example
    // 9223372036854775808, and is caught by the check for a negative size below.
    f.size = size->get<std::int64_t>();
    if (!IsSafeFileName(f.fileName)) {
      Fail(error, "manifest names an unsafe file: " + f.fileName);
      return std::nullopt;
    }
    // The address is a lookup key and only has to be non-empty here; unlike the file name it may
    // contain slashes.
    if (f.address.empty() || f.size < 0 || !detail_PackageManifest::IsHexDigest(f.hash)) {
      Fail(error, "manifest entry of " + f.fileName + " has an empty address, a negative size or a malformed hash");
      return std::nullopt;
    }
    // Inserting and testing are one step: second is false when the text was there already. The
    // sets take copies, so the entry can still be moved into the manifest afterwards.
    if (!addresses.insert(f.address).second || !fileNames.insert(f.fileName).second) {
      Fail(error, "manifest lists " + f.fileName + " (" + f.address + ") twice");
      return std::nullopt;
    }
    manifest.files.push_back(std::move(f));
  }
  // An empty file list is accepted and gives a manifest without files.
  return manifest;
}

// The ordered JSON type keeps members in the order they are set here, so equal manifests give
// equal text. Nothing is checked on the way out; the member names and types must stay in step with
// what Parse reads.
std::string PackageManifest::ToJson() const {
  nlohmann::ordered_json root;
  root["package"] = packageName;
  root["version"] = packageVersion;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const PackageFile& f : files) {
    nlohmann::ordered_json entry;
    entry["address"] = f.address;
    entry["file"] = f.fileName;
    entry["size"] = f.size;
    entry["hash"] = f.hash;
    list.push_back(std::move(entry));
  }
  root["files"] = std::move(list);
  return root.dump();
}

}  // namespace platform
