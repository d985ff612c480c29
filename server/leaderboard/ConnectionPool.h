#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <pqxx/connection>
#include <string>
#include <vector>

// A fixed number of PostgreSQL connections shared by the request threads. A connection
// found broken is replaced on its next lease.
class ConnectionPool {
 public:
  ConnectionPool(std::string conninfo, int size);

  // A leased connection, returned to the pool when the lease ends.
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<pqxx::connection> connection);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pqxx::connection& operator*() const { return *connection_; }
    // Drops the connection instead of returning it (after a broken-connection error).
    void Discard() { connection_.reset(); }

   private:
    ConnectionPool& pool_;
    std::unique_ptr<pqxx::connection> connection_;
  };

  // Waits for a free connection, opening it anew when needed; throws pqxx errors when the
  // database cannot be reached.
  Lease Acquire();

 private:
  void Return(std::unique_ptr<pqxx::connection> connection);

  std::string conninfo_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
  int available_;  // connections not leased (idle or not yet opened)
};
