#pragma once
// Which certificate authorities TLS client streams trust: the system's roots, plus authorities
// that tests add for servers they start with certificates of their own. Nothing in the program
// adds one; the hook exists so tests can exercise real certificate checks on loopback.

#include <string>
#include <vector>

namespace Platform::Net {

class TlsTrust {
public:
    // Test only: trusts the PEM certificate (one or more) for streams made from now on. False
    // when the text holds no certificate.
    static bool AddTestAuthority(const std::string& pem);
    static void ClearTestAuthorities();
    static std::vector<std::string> TestAuthorities();
};

}  // namespace Platform::Net
