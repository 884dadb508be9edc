#pragma once

#include <httplib.h>

#include <thread>

// An HTTP server on a free loopback port for one test: set its routes on
// `routes`, then start() it; it stops when it goes. (Tests that use it link
// httplib::httplib.)
class LoopbackServer
{
public:
    LoopbackServer() = default;
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;
    ~LoopbackServer()
    {
        routes.stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    // Listens in a thread of its own; false when no port could be had.
    bool start()
    {
        port = routes.bind_to_any_port("127.0.0.1");
        if (port <= 0)
            return false;
        m_thread = std::thread([this] { routes.listen_after_bind(); });
        while (!routes.is_running())
            std::this_thread::yield();
        return true;
    }

    httplib::Server routes;
    int port = -1;

private:
    std::thread m_thread;
};
