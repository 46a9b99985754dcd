/*
 * Keeps a process-wide list of extra authorities as PEM text behind one mutex; additions are
 * parsed first, and readers get a copy.
 */
#include "platform/net/TlsTrust.h"

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <mutex>

namespace Platform::Net {

namespace {

std::mutex& TrustMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::string>& Authorities() {
    static std::vector<std::string> list;
    return list;
}

}  // namespace

bool TlsTrust::AddTestAuthority(const std::string& pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio) return false;
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!cert) return false;
    // The parse only proves that the text holds a readable certificate; the PEM text itself is
    // what the list keeps.
    X509_free(cert);
    std::lock_guard lock(TrustMutex());
    Authorities().push_back(pem);
    return true;
}

void TlsTrust::ClearTestAuthorities() {
    std::lock_guard lock(TrustMutex());
    Authorities().clear();
}

std::vector<std::string> TlsTrust::TestAuthorities() {
    std::lock_guard lock(TrustMutex());
    return Authorities();
}

}  // namespace Platform::Net
