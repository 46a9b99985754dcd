#pragma once
// A self-signed certificate for the sandbox's TLS listeners, made in memory at start (no key file
// lives in the tree). It names "localhost" and 127.0.0.1; a client that trusts its PEM as a
// certificate authority verifies the sandbox like any server.

#include <string>

namespace Sandbox {

struct TestCertificate {
    std::string certificatePem;
    std::string privateKeyPem;

    // A fresh key and certificate, valid for a day. Throws std::runtime_error when OpenSSL fails.
    static TestCertificate Generate();
};

}  // namespace Sandbox
