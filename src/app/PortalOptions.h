#pragma once
// PortalOptions: the command line of the `portal` program.
//
//   portal --deployment FILE [--data DIR] [--script FILE] [--assets DIR] [--trust-certificate FILE]
//          [--window] [--size WxH] [--check-layout] [--layout-pending FILE] [--look-pending FILE]
//          [--capture-at-dump FOLDER] [--patience F] [--check-screens [--census-bundles DIR] [--census-new FILE]]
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
    int width = 1280, height = 720;  // the screen's size: the window's, or the headless screen's
    bool checkLayout = false;  // run the layout check after every dump; its findings fail the script
    std::string layoutPending;  // a file naming the screens the layout check passes over
    std::string lookPending;    // a file of whole findings the layout check passes over
    bool checkScreens = false;  // after the script (if any), the screen census instead of commands
    std::string censusBundles;  // bundle files the census loads first
    std::string censusNew;      // where the census writes its findings that are not pending
    std::string captureAtDump;  // with --window: a folder that gets a picture of the window at every dump
    double patience = 1;  // the factor of a script's waits for an object
    bool help = false;

    // The options, or std::nullopt with the reason in `error`.
    static std::optional<PortalOptions> Parse(const std::vector<std::string>& args, std::string* error = nullptr);
    // The text of --help.
    static std::string Usage();
};
