#pragma once
// A loopback port this process holds: bound to 127.0.0.1 on a port the system
// picks and never listened on. A connection to it is refused, and no other
// program can bind it while it is held: the system never hands it out for a
// port 0, and an explicit bind fails. A stand-in of this process that is given
// it (Config::heldPorts) listens on it beside the holder (SO_REUSEPORT), so
// that the port stays one across stand-ins started one after another.

namespace devserver {

class HeldPort {
public:
    HeldPort();
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    int port() const;  // 0 when no port could be bound

private:
    int fd = -1;
    int bound = 0;
};

}  // namespace devserver
