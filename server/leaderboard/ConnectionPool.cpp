/*
 * Hands out connections by counting free slots: Acquire takes a slot and an idle connection if
 * there is one, and the end of the lease gives them back through Return. Connections are opened on
 * demand, so the constructor contacts no database.
 */
#include "server/leaderboard/ConnectionPool.h"

#include <utility>

ConnectionPool::ConnectionPool(std::string conninfo, int size)
    : conninfo_(std::move(conninfo)), available_(size) {}

ConnectionPool::Lease::Lease(ConnectionPool& pool, std::unique_ptr<pqxx::connection> connection)
    : pool_(pool), connection_(std::move(connection)) {}

ConnectionPool::Lease::~Lease() {
  // After Discard this passes null: the slot comes back, the connection does not.
  pool_.Return(std::move(connection_));
}

ConnectionPool::Lease ConnectionPool::Acquire() {
  std::unique_ptr<pqxx::connection> connection;
  {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [this] { return available_ > 0; });
    --available_;
    if (!idle_.empty()) {
      connection = std::move(idle_.back());
      idle_.pop_back();
    }
  }
  // Connecting happens outside the lock so that a slow one does not hold up other threads. If it
  // fails, the slot must be given back, or the pool would stay one smaller.
  try {
    if (!connection || !connection->is_open())
      connection = std::make_unique<pqxx::connection>(conninfo_);
  } catch (...) {
    Return(nullptr);
    throw;
  }
  return Lease(*this, std::move(connection));
}

void ConnectionPool::Return(std::unique_ptr<pqxx::connection> connection) {
  {
    std::lock_guard lock(mutex_);
    if (connection) idle_.push_back(std::move(connection));
    ++available_;
  }
  freed_.notify_one();
}
