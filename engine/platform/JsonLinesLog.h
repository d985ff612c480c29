#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Appends one JSON document per line to a file in the app's data folder. Without a data
// folder nothing is written; a failed write is logged once and later writes are skipped.
class JsonLinesLog {
 public:
  explicit JsonLinesLog(std::string fileName) : fileName_(std::move(fileName)) {}
  void Append(const nlohmann::json& record);
  // The file's path; empty without a data folder.
  std::string path() const;

 private:
  std::string fileName_;
  bool failed_ = false;
};

}  // namespace engine
