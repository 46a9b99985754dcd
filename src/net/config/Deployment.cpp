/*
 * Reads deployment settings from JSON and holds the one set in force for the whole process.
 * LoadFile reads the file and leaves the parsing to Parse; neither puts the result in force, which
 * takes a call to Install. Until then, and after Reset, Current gives default settings.
 */
#include "net/config/Deployment.h"

#include <fstream>
#include <sstream>

namespace {

// Created on first use, so it is ready even for callers that run during static initialisation.
Deployment& Slot() {
    static Deployment current;
    return current;
}

void DropTrailingSlashes(std::string& address) {
    while (!address.empty() && address.back() == '/') address.pop_back();
}

}  // namespace

std::optional<Deployment> Deployment::Parse(std::string_view text, std::string* error) {
    std::string reason;
    auto deployment = Platform::Json::Read<Deployment>(text, &reason);
    if (!deployment) {
        if (error) *error = "deployment file: " + reason;
        return std::nullopt;
    }
    // Walks the JSON field list, so an address added there is trimmed too: "host/api//" becomes
    // "host/api".
    DeploymentBaseAddresses::PortalJsonFields(deployment->BaseAddresses,
                                              [](const char*, std::string& address) { DropTrailingSlashes(address); });
    for (auto& address : deployment->ConfigBaseAddresses) DropTrailingSlashes(address);
    DropTrailingSlashes(deployment->OrveloSiteAddress);
    return deployment;
}

std::optional<Deployment> Deployment::LoadFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "deployment file " + file.string() + " cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string reason;
    auto deployment = Parse(text.str(), &reason);
    // Parse knows only the text, so the path is added here.
    if (!deployment && error) *error = reason + " (" + file.string() + ")";
    return deployment;
}

// Parse accepts empty settings; this names them, as "BaseAddresses." plus the field name for an
// address.
std::vector<std::string> Deployment::MissingSettings() const {
    std::vector<std::string> missing;
    DeploymentBaseAddresses::PortalJsonFields(BaseAddresses, [&](const char* name, const std::string& address) {
        if (address.empty()) missing.push_back(std::string("BaseAddresses.") + name);
    });
    if (ConfigBaseAddresses.empty()) missing.emplace_back("ConfigBaseAddresses");
    if (ConfigKey.empty()) missing.emplace_back("ConfigKey");
    return missing;
}

const Deployment& Deployment::Current() { return Slot(); }

// Assigns into the same object, so a reference obtained from Current earlier sees the new
// settings.
void Deployment::Install(Deployment deployment) { Slot() = std::move(deployment); }

void Deployment::Reset() { Slot() = Deployment(); }
