// ledscreens: the stand-in LED screens for the demo, until SIGINT or SIGTERM.
// Each --screen HOST:CONTENT:RUNNINGTIME listens on its two ports and writes
// the pictures it receives into FOLDER/screenN. Prints "ready" once all listen;
// a port it cannot listen on ends it with status 1.
//
//   ledscreens --folder FOLDER --screen 127.0.0.1:6190:6180 [--screen ...]
#include "LedScreenPeer.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

volatile sig_atomic_t stopping = 0;

void stop(int)
{
    stopping = 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string folder = ".";
    std::vector<std::string> screens;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--folder")
            folder = argv[i + 1];
        else if (option == "--screen")
            screens.push_back(argv[i + 1]);
    }
    std::vector<std::unique_ptr<devserver::LedScreenPeer>> peers;
    for (const std::string& screen : screens) {
        const std::size_t a = screen.find(':'), b = screen.rfind(':');
        if (a == std::string::npos || a == b) {
            std::fprintf(stderr, "ledscreens: HOST:CONTENT:RUNNINGTIME expected, not %s\n", screen.c_str());
            return 1;
        }
        const std::string host = screen.substr(0, a);
        const int content = std::atoi(screen.substr(a + 1, b - a - 1).c_str());
        const int running = std::atoi(screen.substr(b + 1).c_str());
        auto peer = std::make_unique<devserver::LedScreenPeer>(host, content, running);
        if (!peer->listening() || peer->runningTimePort() == 0) {
            std::fprintf(stderr, "ledscreens: cannot listen on %s\n", screen.c_str());
            return 1;
        }
        const std::string pictures = folder + "/screen" + std::to_string(peers.size() + 1);
        std::filesystem::create_directories(pictures);
        peer->setPictureFolder(pictures);
        std::printf("LED screen %zu on %s, pictures in %s\n", peers.size() + 1, screen.c_str(), pictures.c_str());
        peers.push_back(std::move(peer));
    }
    signal(SIGINT, stop);
    signal(SIGTERM, stop);
    std::printf("ready\n");
    std::fflush(stdout);
    while (!stopping)
        pause();
    return 0;
}
