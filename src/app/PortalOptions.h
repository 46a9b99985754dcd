#pragma once
// PortalOptions: the command line of the `portal` program.
//
//   portal --deployment FILE [--data DIR] [--script FILE] [--assets DIR] [--trust-certificate FILE]
//          [--window [--size WxH]]
//   portal --help

#include <optional>
#include <string>
#include <vector>

struct PortalOptions {
    std::string deployment;  // required
    std::string data = "data";
    std::string script;      // empty: commands from the terminal
    std::string assets;      // empty: the built-in assets folder
    std::string trustCertificate;  // a PEM file of one more authority TLS connections trust
    bool window = false;     // draw in a desktop window and take its input
    int width = 1280, height = 720;  // the window's size
    bool help = false;

    // The options, or std::nullopt with the reason in `error`.
    static std::optional<PortalOptions> Parse(const std::vector<std::string>& args, std::string* error = nullptr);
    // The text of --help.
    static std::string Usage();
};
