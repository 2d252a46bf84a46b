#pragma once
// A loopback stand-in of the LED screens' control program: per screen a
// content listener and a running-time listener. A content connection answers
// "start" to a command line and "CountsOK" to a size line, then takes that
// many bytes as a picture. Everything received is kept for tests to read
// back; a folder, when set, gets every picture as a file. Fault switches
// make a screen silent, answer something else, or drop the connection.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace devserver {

class LedScreenPeer {
public:
    enum class Fault {
        None,
        Silent,            // reads, never answers
        OtherReply,        // answers "busy" to both lines
        CloseOnCommand,    // drops the connection when the command line arrives
        CloseDuringBytes,  // drops the connection after half the picture
        NotListening,      // both ports refuse connections (held on 127.0.0.1)
        RollNotListening,  // only the running-time port refuses
    };

    struct Received {
        std::string command;    // "jpgfile" or "jpgfile_time"
        std::string sizeLine;   // as sent
        std::string picture;    // the bytes that arrived
    };

    // host "127.0.0.1"; a port of 0 takes a free one.
    LedScreenPeer(const std::string& host, int contentPort, int runningTimePort, Fault fault = Fault::None);
    ~LedScreenPeer();
    LedScreenPeer(const LedScreenPeer&) = delete;
    LedScreenPeer& operator=(const LedScreenPeer&) = delete;

    bool listening() const;
    int contentPort() const;
    int runningTimePort() const;
    void setFault(Fault fault);
    // Writes every received picture into the folder as NNNN.jpg.
    void setPictureFolder(const std::string& folder);

    std::vector<Received> received() const;
    int contentConnections() const;      // accepted so far
    int runningTimeConnections() const;  // accepted so far
    // True once the peer holds no open content or running-time connection.
    bool allClosed() const;
    void clear();

    struct State;  // shared with the listener and connection threads

private:
    std::shared_ptr<State> state;
};

}  // namespace devserver
