// Certificate making on OpenSSL's EVP and X509 calls.
#include "platform/net/NetCertificates.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

namespace platform {
namespace detail_NetCertificates {

// Deleters that let unique_ptr own OpenSSL objects, so that early returns release them. OpenSSL's
// free functions accept null.
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

// Takes the oldest entry of OpenSSL's error queue, usually the root cause, then empties the queue
// so that leftovers are not blamed for a later failure. With no entry the text is just
// "certificate: " and `what`.
std::string OpenSslError(const char* what) {
  char text[256] = {};
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code) ERR_error_string_n(code, text, sizeof text);
  return std::string("certificate: ") + what + (code ? std::string(": ") + text : std::string());
}

// Returns false so that it can end a bool function directly; functions returning an optional write
// `return Fail(...), std::nullopt`, where the comma operator discards the false.
bool Fail(std::string* error, const char* what) {
  if (error) *error = OpenSslError(what);
  return false;
}

// The result is empty when generation fails, so callers test it before use.
Key NewKey() { return Key(EVP_EC_gen("P-256")); }

// Builds an extension from OpenSSL's configuration syntax, where a leading "critical," sets the
// critical flag. `cert` must already hold its public key, because "hash" is computed from it, and
// `issuer` supplies the key identifier for "keyid". For a self-signed certificate both are the
// same object.
bool AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  if (!ext) return false;
  // X509_add_ext stores a copy, at the end because of the -1, so the local extension is freed
  // whether or not that worked.
  const bool ok = X509_add_ext(cert, ext, -1) == 1;
  X509_EXTENSION_free(ext);
  return ok;
}

// A certificate of `key` named `commonName`, valid in `window`, with a random serial.
Cert NewCertificate(EVP_PKEY* key, const std::string& commonName, NetCertificateWindow window) {
  // The certificate returned is unfinished: the caller still has to set the issuer name, add
  // extensions and sign it, in that order.
  Cert cert(X509_new());
  if (!cert) return nullptr;
  unsigned char serial[16];
  if (RAND_bytes(serial, sizeof serial) != 1) return nullptr;
  // The bytes are read most significant first. Clearing the top bit, say 0xc3 to 0x43, keeps the
  // DER integer within 16 bytes; with the bit set it would need a leading zero byte to stay
  // positive.
  serial[0] &= 0x7f;
  BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
  // Version numbers count from zero, so 2 means X.509 v3, which extensions require. The validity
  // offsets are seconds from now: -3600 gives a start one hour ago. The && chain stops at the
  // first failure, and `number` is freed below either way.
  const bool ok = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get())) &&
                  X509_set_version(cert.get(), 2) == 1 &&
                  X509_gmtime_adj(X509_getm_notBefore(cert.get()), static_cast<long>(window.notBefore.count())) &&
                  X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(window.notAfter.count())) &&
                  X509_set_pubkey(cert.get(), key) == 1 &&
                  X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_UTF8,
                                             reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0) == 1;
  BN_free(number);
  return ok ? std::move(cert) : nullptr;
}

std::string PemOf(X509* cert) {
  Bio bio(BIO_new(BIO_s_mem()));
  if (!bio || PEM_write_bio_X509(bio.get(), cert) != 1) return {};
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  // `data` points into the memory BIO's own buffer, so the text is copied out before `bio` is
  // destroyed on return.
  return std::string(data, static_cast<std::size_t>(size));
}

std::string PemOf(EVP_PKEY* key) {
  Bio bio(BIO_new(BIO_s_mem()));
  // No cipher and no passphrase are passed, so the private key comes out as unencrypted PEM.
  if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1) return {};
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

bool WriteText(const std::string& path, const std::string& text, bool secret, std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so the check that follows also catches write errors that surface
  // only then, such as a full disk.
  out.close();
  if (!out) {
    if (error) *error = "certificate: cannot write " + path;
    return false;
  }
  if (secret) ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
  return true;
}

// Lets OpenSSL's own parser decide, for IPv4 and IPv6 alike, so a name labelled "IP:" is one that
// it can also encode. The parsed address itself is not needed.
bool IsIpLiteral(const std::string& name) {
  ASN1_OCTET_STRING* ip = a2i_IPADDRESS(name.c_str());
  if (!ip) return false;
  ASN1_OCTET_STRING_free(ip);
  return true;
}

}  // namespace detail_NetCertificates

using namespace detail_NetCertificates;

// The authority's key signs what Issue makes, its certificate supplies the issuer name and key
// identifier, and the PEM text is made once in Create.
struct NetCertificateAuthority::Impl {
  Key key;
  Cert cert;
  std::string pem;
};

NetCertificateAuthority::NetCertificateAuthority(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// The moves and the destructor are defaulted here rather than in the header because unique_ptr
// needs the complete Impl to delete it. A moved-from authority has no Impl and must not be used
// except to assign to or destroy it.
NetCertificateAuthority::NetCertificateAuthority(NetCertificateAuthority&&) noexcept = default;
NetCertificateAuthority& NetCertificateAuthority::operator=(NetCertificateAuthority&&) noexcept = default;
NetCertificateAuthority::~NetCertificateAuthority() = default;

std::optional<NetCertificateAuthority> NetCertificateAuthority::Create(const std::string& commonName, std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->key = NewKey();
  if (!impl->key) return Fail(error, "key generation failed"), std::nullopt;
  NetCertificateWindow window{std::chrono::seconds(-3600), std::chrono::hours(24 * 365)};
  impl->cert = NewCertificate(impl->key.get(), commonName, window);
  // Stays owned by impl; the null test at the start of the condition covers a failed
  // NewCertificate.
  X509* cert = impl->cert.get();
  // Self-signed: the issuer name is the certificate's own subject, and its own key signs. Signing
  // comes last because the signature covers the name and the extensions. The subject key
  // identifier is what issued certificates later refer to. X509_sign returns the signature's size,
  // so zero or less means failure.
  if (!cert || X509_set_issuer_name(cert, X509_get_subject_name(cert)) != 1 ||
      !AddExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE") ||
      !AddExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign") ||
      !AddExtension(cert, cert, NID_subject_key_identifier, "hash") || X509_sign(cert, impl->key.get(), EVP_sha256()) <= 0) {
    return Fail(error, "the authority's certificate could not be made"), std::nullopt;
  }
  impl->pem = PemOf(cert);
  return NetCertificateAuthority(std::move(impl));
}

const std::string& NetCertificateAuthority::CertificatePem() const { return impl_->pem; }

bool NetCertificateAuthority::WriteCertificate(const std::string& path, std::string* error) const {
  return WriteText(path, impl_->pem, false, error);
}

std::optional<NetIssuedCertificate> NetCertificateAuthority::Issue(const std::vector<std::string>& names,
                                                                   NetCertificateWindow window, std::string* error) const {
  if (names.empty()) {
    if (error) *error = "certificate: no name to issue for";
    return std::nullopt;
  }
  // Each certificate gets a fresh key pair; the authority's key is used only to sign.
  Key key = NewKey();
  if (!key) return Fail(error, "key generation failed"), std::nullopt;
  Cert cert = NewCertificate(key.get(), names.front(), window);
  std::string altNames;
  for (const std::string& name : names) {
    if (!altNames.empty()) altNames += ",";
    altNames += (IsIpLiteral(name) ? "IP:" : "DNS:") + name;
  }
  X509* issuer = impl_->cert.get();
  // The issuer name must equal the authority's subject for a verifier to link the two.
  // "keyid:always" fails unless the authority has a subject key identifier, which Create adds. As
  // there, signing follows the last change.
  if (!cert || X509_set_issuer_name(cert.get(), X509_get_subject_name(issuer)) != 1 ||
      !AddExtension(cert.get(), issuer, NID_basic_constraints, "critical,CA:FALSE") ||
      !AddExtension(cert.get(), issuer, NID_key_usage, "critical,digitalSignature,keyEncipherment") ||
      !AddExtension(cert.get(), issuer, NID_ext_key_usage, "serverAuth") ||
      !AddExtension(cert.get(), issuer, NID_subject_alt_name, altNames) ||
      !AddExtension(cert.get(), issuer, NID_authority_key_identifier, "keyid:always") ||
      X509_sign(cert.get(), impl_->key.get(), EVP_sha256()) <= 0) {
    return Fail(error, "the server certificate could not be made"), std::nullopt;
  }
  return NetIssuedCertificate{PemOf(cert.get()), PemOf(key.get())};
}

std::optional<NetTlsServerFiles> NetCertificateAuthority::IssueFiles(const std::string& dir, const std::string& stem,
                                                                     const std::vector<std::string>& names,
                                                                     NetCertificateWindow window, std::string* error) const {
  // Issue has already filled *error when it fails, so the failure is just passed on.
  auto issued = Issue(names, window, error);
  if (!issued) return std::nullopt;
  NetTlsServerFiles files{dir + "/" + stem + ".pem", dir + "/" + stem + ".key"};
  // Existing files of the same names are overwritten, but `dir` must exist, since opening a file
  // does not create directories. The key is written only after the certificate succeeded.
  if (!WriteText(files.certificateFile, issued->certificatePem, false, error) ||
      !WriteText(files.privateKeyFile, issued->privateKeyPem, true, error)) {
    return std::nullopt;
  }
  return files;
}

}  // namespace platform
