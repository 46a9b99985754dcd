/*
 * Runs the voice server as a child process under `timeout` and takes it down again. Start makes up
 * to three tries, each of which picks a port, writes the ini file, forks and polls the port until
 * a TCP connection succeeds. The folder with the certificate and key is kept between tries. `pid_`
 * is above zero while there is a child to reap, so Stop can be called repeatedly: by a failed try,
 * by the owner and by the destructor.
 */
#include "voice/peer/MumbleServerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace Voice::Testing {

namespace {

namespace fs = std::filesystem;

// The free function is part of the type, so an Owned is built from the raw pointer alone, and null
// is never passed to Free.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

std::string BioText(BIO* bio) {
    char* data = nullptr;
    // The BIO owns this memory and adds no terminating zero, so the text is copied by its length
    // while the BIO still lives.
    long n = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(n));
}

// A self-signed certificate for "localhost" and 127.0.0.1 with its key, both in PEM.
bool MakeCertificate(std::string& certPem, std::string& keyPem) {
    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_RSA_gen(2048));
    Owned<X509, X509_free> cert(X509_new());
    if (!key || !cert) return false;
    // X.509 versions count from zero: 2 means v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Validity starts an hour back, so a clock set back slightly does not make the certificate
    // "not yet valid".
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
    // The host name check goes by the DNS entries when there are any and then ignores the CN, so
    // "localhost" must be listed here too.
    for (auto [nid, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                              std::pair{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        if (!ext) return false;
        // The certificate stores its own copy of the extension, so this one is freed right after.
        X509_add_ext(cert.get(), ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers all the fields and extensions set above.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return false;
    Owned<BIO, BIO_free_all> certBio(BIO_new(BIO_s_mem())), keyBio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(certBio.get(), cert.get());
    PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    certPem = BioText(certBio.get());
    keyPem = BioText(keyBio.get());
    return true;
}

// A loopback port free for both TCP and UDP at the moment of asking.
uint16_t FreePort() {
    for (int attempt = 0; attempt < 20; ++attempt) {
        int tcp = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        // The port in `addr` is still zero, so the kernel picks a free TCP port; getsockname then
        // writes it into `addr` for the UDP try.
        bind(tcp, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        getsockname(tcp, reinterpret_cast<sockaddr*>(&addr), &len);
        int udp = socket(AF_INET, SOCK_DGRAM, 0);
        // TCP and UDP ports are separate, so the number may be taken for UDP; then the loop asks
        // for another.
        bool udpFree = bind(udp, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        close(udp);
        close(tcp);
        if (udpFree) return ntohs(addr.sin_port);
    }
    return 0;
}

bool Accepts(uint16_t port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

void HandTo(const fs::path& path, uid_t uid, gid_t gid) {
    [[maybe_unused]] int rc = chown(path.c_str(), uid, gid);
}

}  // namespace

MumbleServerProcess::~MumbleServerProcess() {
    // The server has to be gone before its folder is removed, or it could still write there.
    Stop();
    if (!dir_.empty()) {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
}

bool MumbleServerProcess::Start(std::string* error) {
    if (access(kBinary, X_OK) != 0) {
        if (error) *error = std::string(kBinary) + " is missing: install the Debian package mumble-server";
        return false;
    }
    // Another process may take the port between asking and binding; a few tries cover that.
    for (int attempt = 0; attempt < 3; ++attempt)
        if (StartOnce(error)) return true;
    return false;
}

bool MumbleServerProcess::StartOnce(std::string* error) {
    // Every failed try ends here, so a child already forked is reaped before the next try; with no
    // child, Stop returns at once.
    auto fail = [&](std::string why) {
        if (error) *error = why + "\n" + Output();
        Stop();
        return false;
    };
    if (dir_.empty()) {
        char pattern[] = "/tmp/voice-server-XXXXXX";
        if (!mkdtemp(pattern)) return fail("mkdtemp failed");
        dir_ = pattern;
        std::string keyPem;
        if (!MakeCertificate(certPem_, keyPem)) return fail("could not make a certificate");
        std::ofstream(dir_ + "/cert.pem") << certPem_;
        std::ofstream(dir_ + "/key.pem") << keyPem;
    }
    port_ = FreePort();
    if (port_ == 0) return fail("no free loopback port");

    std::string serviceUser;
    if (geteuid() == 0) {
        passwd* user = getpwnam("mumble-server");
        if (!user) return fail("running as root, but the system user mumble-server does not exist");
        serviceUser = user->pw_name;
        // mkdtemp makes the folder for its owner alone, so the service user must own it to read
        // the key and create the database and log.
        for (const char* file : {"", "/cert.pem", "/key.pem"}) HandTo(dir_ + file, user->pw_uid, user->pw_gid);
    }
    std::ofstream ini(dir_ + "/murmur.ini");
    ini << "database=" << dir_ << "/murmur.sqlite\n"
        << "logfile=" << dir_ << "/murmur.log\n"
        << "host=127.0.0.1\n"
        << "port=" << port_ << "\n"
        << "sslCert=" << dir_ << "/cert.pem\n"
        << "sslKey=" << dir_ << "/key.pem\n"
        << "welcometext=\n"
        << "users=10\n"
        << "allowping=true\n"
        << "autobanAttempts=0\n"  // tests connect often from one address
        << "kdfIterations=1000\n"  // skips the start-up benchmark
        << "bonjour=false\n";
    if (!serviceUser.empty()) ini << "uname=" << serviceUser << "\n";
    // Closing flushes the text, so the child finds a complete ini file.
    ini.close();

    // Both paths are built before the fork, so the child allocates nothing between fork and exec.
    std::string out = dir_ + "/murmurd.out";
    std::string iniPath = dir_ + "/murmur.ini";
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) return fail("fork failed");
    if (pid == 0) {
        // The wrapper gets SIGTERM when the test process dies and passes it on to the server.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would ever come; a changed parent
        // id reveals that case.
        if (getppid() != parent) _exit(1);
        // Only the copies on 1 and 2 survive exec, and truncating drops the output of an earlier
        // try.
        int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        // After 600 s the wrapper sends SIGTERM, and SIGKILL 5 s later if the server is still
        // running.
        execl("/usr/bin/timeout", "timeout", "-k", "5", "600", kBinary, "-ini", iniPath.c_str(), "-fg", nullptr);
        // Reached only when execl fails; _exit keeps the child from flushing stdio buffers copied
        // from the test process.
        _exit(127);
    }
    pid_ = pid;

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Accepts(port_)) return true;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // waitpid has reaped the child, so its id may be reused; clearing it keeps Stop from
            // signalling a stranger.
            pid_ = -1;
            return fail("the server exited at start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fail("the server did not accept connections within 20 s");
}

void MumbleServerProcess::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    // Zero means the child still runs; its id or an error ends the loop.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-pid_, SIGKILL);  // the wrapper's process group holds the server too
            // Covers a wrapper that has not yet made its own process group, which the group signal
            // would miss.
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
}

std::string MumbleServerProcess::Output() const {
    if (dir_.empty()) return {};
    // The file stays until the destructor, so output can be read after Stop too; a missing file
    // gives an empty text.
    std::ifstream in(dir_ + "/murmurd.out");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Voice::Testing
