/*
 * Makes a P-256 key and a certificate signed with that same key, and returns both as PEM text.
 * Generate fills in the fields, adds the extensions, signs, and then writes each object through a
 * memory BIO that ToPem reads. Check turns a failed step into an exception, and the unique_ptr
 * aliases free the OpenSSL objects on each way out.
 */
#include "sandbox/hubs/TestCertificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace Sandbox {

namespace {
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate stands as both issuer and subject because it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    // Position -1 appends. The certificate keeps its own copy, so ext is still freed here.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

std::string ToPem(BIO* bio) {
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, so the text is copied while the BIO lives.
    const long n = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(n));
}
}  // namespace

TestCertificate TestCertificate::Generate() {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    CertPtr cert(X509_new());
    Check(cert != nullptr, "certificate");
    // The field counts from zero: 2 means X.509 version 3, which extensions need.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Portal sandbox"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // "hash" is computed from the public key, which must already be set.
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    // The signature covers all the fields, so a change after this line would break it.
    Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signing");

    TestCertificate out;
    BioPtr certBio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_X509(certBio.get(), cert.get()) == 1, "certificate PEM");
    out.certificatePem = ToPem(certBio.get());
    BioPtr keyBio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1, "key PEM");
    out.privateKeyPem = ToPem(keyBio.get());
    return out;
}

}  // namespace Sandbox
