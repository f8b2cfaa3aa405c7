#pragma once
#include <chrono>
#include <cstddef>

namespace server {

// Limits that keep slow, idle or numerous connections from holding the server for others.
struct ConnectionLimits {
    std::chrono::milliseconds headTimeout{5000};    // from a request's first byte to the end of its head
    std::chrono::milliseconds bodyTimeout{10000};   // from the end of the head to the end of the body
    std::chrono::milliseconds idleTimeout{5000};    // a connection waiting for its first or next request
    std::chrono::milliseconds writeTimeout{10000};  // writing one reply
    std::chrono::milliseconds lingerTimeout{1000};  // a refused request's connection, reading what still comes
    std::size_t maxPerAddress = 64;                 // open connections of one client address off this machine
    std::size_t maxConnections = 1024;              // open connections in all
    bool limitLoopbackPerAddress = false;           // hold each loopback address to maxPerAddress too
    std::size_t workers = 16;                       // threads that run the handlers
    std::size_t maxHeadBytes = 64u << 10;           // a longer request head closes the connection
};

}  // namespace server
