/*
 * Answers GET and HEAD requests under a prefix with files from one folder. A request with another
 * method or prefix yields nullopt; once the prefix matches, a failure becomes a 404. The relative
 * path is checked as text first, then resolved through links and compared with the folder resolved
 * in the constructor.
 */
#include "sandbox/http/StaticFiles.h"

#include <fstream>
#include <sstream>

namespace Sandbox {

namespace fs = std::filesystem;

StaticFiles::StaticFiles(std::string prefix, fs::path folder) : prefix_(std::move(prefix)) {
    std::error_code ec;
    // Resolved once here because Handle compares it with resolved file paths; an unresolved link
    // in it would make them differ.
    folder_ = fs::weakly_canonical(folder, ec);
    if (ec) folder_ = folder;
}

std::string StaticFiles::ContentTypeFor(const fs::path& file) {
    auto ext = file.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

std::optional<SandboxAnswer> StaticFiles::Handle(const SandboxRequest& request) {
    if (request.method != "GET" && request.method != "HEAD") return std::nullopt;
    if (request.path.compare(0, prefix_.size(), prefix_) != 0) return std::nullopt;
    std::string rel = request.path.substr(prefix_.size());
    // A leading slash has to go: joining an absolute path to folder_ would replace the folder.
    if (rel.empty() || rel.find('\0') != std::string::npos || rel.find('\\') != std::string::npos || rel[0] == '/')
        return SandboxAnswer::Text(404, "not found");
    fs::path relPath(rel);
    for (const auto& part : relPath)
        if (part == "..") return SandboxAnswer::Text(404, "not found");
    std::error_code ec;
    fs::path file = fs::weakly_canonical(folder_ / relPath, ec);
    if (ec) return SandboxAnswer::Text(404, "not found");
    // Refuse anything that resolves outside the folder (a link pointing out of it).
    auto [end, _] = std::mismatch(folder_.begin(), folder_.end(), file.begin(), file.end());
    // The comparison goes by path component, so /data/files2 does not count as inside /data/files.
    if (end != folder_.end() || !fs::is_regular_file(file, ec)) return SandboxAnswer::Text(404, "not found");
    std::ifstream in(file, std::ios::binary);
    if (!in) return SandboxAnswer::Text(404, "not found");
    std::ostringstream data;
    data << in.rdbuf();
    SandboxAnswer a;
    a.status = 200;
    a.headers.emplace_back("Content-Type", ContentTypeFor(file));
    // HEAD gets the status and type of a GET, with an empty body.
    if (request.method == "GET") a.body = data.str();
    return a;
}

}  // namespace Sandbox
