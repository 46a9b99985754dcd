// portal: the game-portal client, headless. See PortalOptions::Usage (portal --help).
#include <iostream>
#include <string>
#include <vector>

#include "app/PortalApp.h"
#include "app/PortalOptions.h"

// Exit status is 2 when the options do not parse (the reason goes to stderr), 0 after printing the
// help text, and otherwise whatever PortalApp::Run returns. Parsing starts at argv + 1, past the
// program name.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = PortalOptions::Parse(args, &error);
    if (!options) {
        std::cerr << "portal: " << error << "\n(portal --help explains the options)" << std::endl;
        return 2;
    }
    if (options->help) {
        std::cout << PortalOptions::Usage();
        return 0;
    }
    return PortalApp::Run(*options, std::cout, std::cerr);
}
