#pragma once

#include <string>

// This install's leaderboard id: 32 random hexadecimal digits made on first use and kept in
// the preferences store under "InstallId" (a stored value of another form is replaced).
std::string InstallId();
// `count` bytes from the system's secure random source, as lowercase hexadecimal.
std::string RandomHex(int count);
