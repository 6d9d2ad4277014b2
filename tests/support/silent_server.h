// SPDX-License-Identifier: MIT
#pragma once
// A loopback TCP listener that takes connections and never says a word: a
// database server that has stopped answering, for tests and benchmarks.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace testdb {

class SilentServer {
 public:
  SilentServer() : listening_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listening_.get() < 0 || ::bind(listening_.get(), reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listening_.get(), 16) != 0 ||
        ::getsockname(listening_.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("no loopback listener");
    port_ = ntohs(address.sin_port);
  }

  int port() const { return port_; }

  // Takes the next client within `patience` and keeps it; false when none came.
  bool Accept(std::chrono::milliseconds patience) {
    pollfd ready{listening_.get(), POLLIN, 0};
    if (::poll(&ready, 1, int(patience.count())) != 1) return false;
    client_ = Descriptor(::accept(listening_.get(), nullptr, nullptr));
    return client_.get() >= 0;
  }

  // Closes the client taken: its connect fails then.
  void HangUp() { client_ = Descriptor(); }

 private:
  class Descriptor {
   public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
      if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
      std::swap(fd_, other.fd_);
      return *this;
    }
    int get() const { return fd_; }

   private:
    int fd_;
  };

  Descriptor listening_;
  Descriptor client_;
  int port_ = 0;
};

}  // namespace testdb
