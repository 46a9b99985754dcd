#pragma once
// Which certificate authorities TLS client streams trust: the system's roots, plus authorities
// added for servers with certificates of their own: by tests, and by the program only from its
// command line (--trust-certificate, for the sandbox's voice peer), never from what a server sends.

#include <string>
#include <vector>

namespace Platform::Net {

class TlsTrust {
public:
    // Trusts the PEM certificate (one or more) for streams made from now on. False
    // when the text holds no certificate.
    static bool AddTestAuthority(const std::string& pem);
    static void ClearTestAuthorities();
    static std::vector<std::string> TestAuthorities();
};

}  // namespace Platform::Net
